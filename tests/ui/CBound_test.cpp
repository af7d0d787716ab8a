/*
 * Tests CBound, which ties a numeric variable to a QLineEdit and an UpDown and keeps that
 * variable's bounds, step, decimals, prefix and suffix. The fixture lays out the bound box, its
 * UpDown and a second line edit in one window. Init configures and attaches the bound before each
 * case. Keys, pastes, drops, steps and focus changes then go to the real widgets. The tests check
 * the box's text, the variable's value and what the dialogs recorder from MarovinTest caught as
 * messages and beeps. One table-driven suite replays editing keystrokes against three kinds of
 * box.
 */
#include "widgets/CBound.h"

#include "core/CForVar.h"
#include "core/Variant.h"
#include "platform/Dialogs.h"
#include "support/EditSteps.h"
#include "support/MarovinTest.h"
#include "widgets/UpDown.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace marovin::cbound_test {
namespace {

using I16 = std::int16_t;

// This is the whole message LostFocus shows for a count box out of range; tests compare text,
// title, buttons and icon at once.
const Message kCountOutOfBounds{"Value out of bounds [0, 999]", "Marovin", MsgButtons::Ok,
                                MsgIcon::Exclamation};

class CBoundTest : public test::MarovinTest {
protected:
    // The widgets are already children of window; the layout gives them real sizes, which the drop
    // and context-menu tests use to place their points inside the box.
    CBoundTest() {
        auto* layout = new QHBoxLayout(&window);
        layout->addWidget(box);
        layout->addWidget(upDown);
        layout->addWidget(other);
    }

    // The sub-topic window's count box: whole numbers 0 to 999, step 1.
    void InitCount(I16 start = 0) { Init(CForVar::kWhole, start, I16{0}, I16{999}, I16{1}); }

    // The graphsheet's number of points: 2 to 100, step 1, shown with " points".
    void InitPoints() { Init(CForVar::kWhole, I16{30}, I16{2}, I16{100}, I16{1}, "", " points"); }

    // The order matters: InitVar sets the variable named "x" with its type, bounds, step and
    // affixes; Attach hooks the box and the arrows; Refresh writes the start value into the box.
    // That way every test begins with the box showing the value.
    void Init(I16 type, const Variant& value, const Variant& lower, const Variant& upper,
              const Variant& step, const std::string& prefix = "", const std::string& suffix = "",
              I16 decimals = 0) {
        bound.InitVar("x", value, type, decimals, false, lower, upper, step, prefix, suffix, box);
        bound.Attach(box, upDown);
        bound.Refresh();
    }

    // Focus changes need an active window, even offscreen.
    void ShowAndFocusBox() {
        // Making the window active before showing it, then waiting until it really is, lets
        // setFocus take effect under the offscreen platform.
        QApplication::setActiveWindow(&window);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        box->setFocus();
        ASSERT_TRUE(box->hasFocus());
    }

    // selectAll first, so the typed keys replace the box's whole text instead of being inserted at
    // the caret.
    void Type(const char* keys) {
        box->selectAll();
        QTest::keyClicks(box, QString::fromLatin1(keys));
    }

    // Reads the bound variable rather than the box, so tests can check that text and value agree.
    double Value() const { return VariantToDouble(bound.Var()->varVal()); }
    std::string Text() const { return box->text().toStdString(); }
    std::string Selected() const { return box->selectedText().toStdString(); }

    // Declared before bound, so bound is destroyed first and window afterwards; as their parent,
    // window deletes box, upDown and other, whose raw pointers own nothing.
    QWidget window;
    QLineEdit* box = new QLineEdit(&window);
    UpDown* upDown = new UpDown(&window);
    QLineEdit* other = new QLineEdit(&window);
    CBound bound;
};

// Each accepted digit updates the variable at once, with no wait for the focus to leave: "5" gives
// 5, then "50" gives 50.
TEST_F(CBoundTest, TypedDigitsBecomeTheValue) {
    InitCount();
    box->clear();
    QTest::keyClick(box, Qt::Key_5);
    EXPECT_EQ(Value(), 5);
    QTest::keyClick(box, Qt::Key_0);
    EXPECT_EQ(Text(), "50");
    EXPECT_EQ(Value(), 50);
}

// In a whole-number box a point or minus is dropped without a sound, while a letter costs one
// beep; none of them shows a message. Texts().front() is only printed when Shown() is not empty,
// that is, on failure.
TEST_F(CBoundTest, CountBoxDropsPointAndMinusSilentlyAndLettersWithABeep) {
    struct Case {
        Qt::Key key;
        int beeps;
    };
    for (const Case& c : {Case{Qt::Key_Period, 0}, Case{Qt::Key_Minus, 0}, Case{Qt::Key_A, 1}}) {
        SCOPED_TRACE(c.key);
        InitCount(12);
        dialogs.Clear();
        QTest::keyClick(box, c.key);
        EXPECT_EQ(Text(), "12");
        EXPECT_EQ(Value(), 12);
        EXPECT_EQ(dialogs.Beeps(), c.beeps);
        EXPECT_TRUE(dialogs.Shown().empty()) << dialogs.Texts().front();
    }
}

// Tracing from "12": Home and Delete remove the "1", End and Backspace remove the "2", and 7 then
// gives "7". The keys are neither filtered nor beeped.
TEST_F(CBoundTest, CursorAndDeleteKeysPassUnfiltered) {
    InitCount(12);
    QTest::keyClick(box, Qt::Key_Home);
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClick(box, Qt::Key_End);
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClick(box, Qt::Key_7);
    EXPECT_EQ(Text(), "7");
    EXPECT_EQ(Value(), 7);
    EXPECT_EQ(dialogs.Beeps(), 0);
}

// At a bound, stepping further returns false and leaves 999 or 0 as it is; one step short of a
// bound, it returns true and reaches the bound exactly.
TEST_F(CBoundTest, StepsStayWithinTheBounds) {
    struct Case {
        I16 start;
        bool up;
        bool result;
        const char* text;
    };
    for (const Case& c : {Case{999, true, false, "999"}, Case{0, false, false, "0"},
                          Case{998, true, true, "999"}, Case{1, false, true, "0"}}) {
        SCOPED_TRACE(c.start);
        InitCount(c.start);
        EXPECT_EQ(c.up ? bound.Increment() : bound.Decrement(), c.result);
        EXPECT_EQ(Text(), c.text);
        EXPECT_EQ(Value(), std::stod(c.text));
    }
}

TEST_F(CBoundTest, UpDownArrowsStepTheValue) {
    InitCount(5);
    EXPECT_EQ(upDown->UpButton()->arrowType(), Qt::UpArrow);
    EXPECT_EQ(upDown->DownButton()->arrowType(), Qt::DownArrow);
    EXPECT_TRUE(upDown->UpButton()->autoRepeat());
    upDown->UpButton()->click();
    EXPECT_EQ(Text(), "6");
    upDown->DownButton()->click();
    upDown->DownButton()->click();
    EXPECT_EQ(Text(), "4");
    EXPECT_EQ(Value(), 4);
}

// Both a zero step and an empty Variant step count as success but move nothing, so 5 stays 5.
TEST_F(CBoundTest, NoStepLeavesTheValueAlone) {
    for (const Variant& step : {Variant{I16{0}}, Variant{}}) {
        SCOPED_TRACE(step.index());
        Init(CForVar::kWhole, I16{5}, I16{0}, I16{999}, step);
        EXPECT_TRUE(bound.Increment());
        EXPECT_TRUE(bound.Decrement());
        EXPECT_EQ(Text(), "5");
        EXPECT_EQ(Value(), 5);
    }
}

// LostFocus returns false only when it had to clamp: "1500" becomes 999, selected, with the
// warning. An empty box reads as 0, which is inside [0, 999], so it passes silently. "500" is left
// alone.
TEST_F(CBoundTest, LeavingPutsAValueOutsideTheBoundsBackToTheNearerBound) {
    struct Case {
        const char* typed;
        bool result;
        const char* shown;
    };
    for (const Case& c :
         {Case{"1500", false, "999"}, Case{"", true, "0"}, Case{"500", true, "500"}}) {
        SCOPED_TRACE(c.typed);
        InitCount();
        dialogs.Clear();
        box->setText(QString::fromLatin1(c.typed));
        EXPECT_EQ(bound.LostFocus(), c.result);
        EXPECT_EQ(Text(), c.shown);
        EXPECT_EQ(Value(), std::stod(c.shown));
        EXPECT_EQ(Selected(), c.result ? "" : c.shown);
        EXPECT_EQ(dialogs.Shown(),
                  c.result ? std::vector<Message>{} : std::vector<Message>{kCountOutOfBounds});
    }
}

// Tab runs the same range check as LostFocus. The focus stays on the box so the student can
// correct the selected bound.
TEST_F(CBoundTest, TabbingAwayFromATooLargeCountKeepsTheFocusOnTheBound) {
    InitCount();
    ShowAndFocusBox();
    Type("1500");
    EXPECT_EQ(Value(), 1500);
    QTest::keyClick(box, Qt::Key_Tab);
    EXPECT_TRUE(box->hasFocus());
    EXPECT_EQ(Text(), "999");
    EXPECT_EQ(Selected(), "999");
    EXPECT_EQ(Value(), 999);
    EXPECT_EQ(dialogs.Shown(), std::vector<Message>{kCountOutOfBounds});
}

// The bound the range check puts in is one step of the box's undo history: Undo brings back the
// figure the student typed, to correct it.
TEST_F(CBoundTest, UndoAfterTheRangeCheckBringsBackTheFigureTyped) {
    // The clamp to 999 is pushed as its own undo step, so Ctrl+Z brings back "1500", and the value
    // follows the text again.
    InitCount();
    ShowAndFocusBox();
    Type("1500");
    QTest::keyClick(box, Qt::Key_Tab);
    ASSERT_EQ(Text(), "999");
    ASSERT_TRUE(box->hasFocus());
    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Text(), "1500");
    EXPECT_EQ(Value(), 1500);
}

// The suffix appears only while another widget has the focus; with the box focused it shows the
// bare number.
TEST_F(CBoundTest, PointsBoxShowsItsSuffixOnlyWhenTheFocusIsElsewhere) {
    InitPoints();
    EXPECT_EQ(Text(), "30 points");
    EXPECT_EQ(Value(), 30);
    ShowAndFocusBox();
    EXPECT_EQ(Text(), "30");
    other->setFocus();
    EXPECT_EQ(Text(), "30 points");
    EXPECT_EQ(Value(), 30);
    EXPECT_TRUE(dialogs.Shown().empty());

    box->setFocus();
    // "1" is below the lower bound 2, so moving the focus away clamps it to 2 and pulls the focus
    // back (checked at 611). The message names the points box's own bounds.
    Type("1");
    other->setFocus();
    EXPECT_TRUE(box->hasFocus());
    EXPECT_EQ(Selected(), "2");
    EXPECT_EQ(Value(), 2);
    EXPECT_EQ(dialogs.Texts(), std::vector<std::string>{"Value out of bounds [2, 100]"});
}

// Stand-ins for the message box, which takes the focus while it shows.
class FocusTakingDialogs final : public Dialogs {
public:
    // otherWindow picks how the message steals the focus: true activates a separate window and
    // then restores the owner; false only moves the focus to another box in the same window.
    explicit FocusTakingDialogs(bool otherWindow, QLineEdit* otherBox)
        : m_otherWindow(otherWindow), m_otherBox(otherBox) {}

    MsgResult Show(const Message& message) override {
        shown.push_back(message);
        if (!m_otherWindow) {
            m_otherBox->setFocus(); // as if the check ran again from inside the box
            return MsgResult::Ok;
        }
        // Kept so that the activation can be handed back after the message window closes, as a
        // real modal box would.
        QWidget* owner = QApplication::activeWindow();
        QWidget messageWindow;
        QApplication::setActiveWindow(&messageWindow);
        messageWindow.show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&messageWindow));
        messageWindow.close();
        QApplication::setActiveWindow(owner);
        EXPECT_TRUE(QTest::qWaitForWindowActive(owner));
        return MsgResult::Ok;
    }
    void Beep() override {}

    std::vector<Message> shown;

private:
    bool m_otherWindow;
    QLineEdit* m_otherBox;
};

// Both ways of taking the focus must leave exactly one message. The box shows the clamped "100"
// without " points", which proves no second check ran while the message was up. The focus and
// selection check only applies when a separate window took the focus.
TEST_F(CBoundTest, TheOutOfBoundsMessageTakingTheFocusDoesNotCheckAgain) {
    for (const bool otherWindow : {true, false}) {
        SCOPED_TRACE(otherWindow);
        FocusTakingDialogs messages(otherWindow, other);
        const ScopedDialogs useThem(messages);
        InitPoints();
        ShowAndFocusBox();
        Type("500");
        other->setFocus();
        EXPECT_EQ(messages.shown.size(), 1U);
        EXPECT_EQ(Text(), "100"); // not rewritten with the suffix by a second check
        EXPECT_EQ(Value(), 100);
        if (otherWindow) {
            EXPECT_TRUE(box->hasFocus());
            EXPECT_EQ(Selected(), "100");
        }
    }
}

TEST_F(CBoundTest, DecimalBoxKeyRules) {
    struct Case {
        const char* text;
        int selectFrom; // the cursor when nothing is selected
        int selectLength;
        Qt::Key key;
        const char* after;
    };
    const Case cases[] = {
        {"1.5", 3, 0, Qt::Key_Period, "1.5"}, // one point only
        {"1.5", 0, 3, Qt::Key_Period, "."},   // unless the selection holds it
        {"15", 2, 0, Qt::Key_Period, "15."},
        {"5%", 2, 0, Qt::Key_Period, "5%"}, // nothing after the percent sign
        {"5%", 2, 0, Qt::Key_7, "5%"},
        {"5%", 1, 0, Qt::Key_7, "57%"},
        {"5%", 1, 0, Qt::Key_Period, "5.%"},
        {"$12", 0, 0, Qt::Key_3, "$12"}, // nothing before the dollar sign
        {"$12", 0, 2, Qt::Key_3, "$12"},
        {"$12", 0, 2, Qt::Key_Backspace, "$12"},
        {"$12", 1, 0, Qt::Key_3, "$312"},
        {"$12", 3, 0, Qt::Key_Minus, "$12"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " key " + std::to_string(c.key));
        // Re-initialised in every case, so one case's text or undo history cannot reach the next.
        Init(CForVar::kDecimal, 0.0F, 0.0F, 1000.0F, 0.5F, "", "", 2);
        box->setText(QString::fromLatin1(c.text));
        if (c.selectLength > 0) {
            box->setSelection(c.selectFrom, c.selectLength);
        } else {
            box->setCursorPosition(c.selectFrom);
        }
        QTest::keyClick(box, c.key);
        EXPECT_EQ(Text(), c.after);
    }
    EXPECT_EQ(dialogs.Beeps(), 0);
}

using test::EditStep;

// Chooses which Init the table-driven test runs before replaying a case.
enum class Box {
    Decimal, // a plotted range's end: 2 decimals, 0 to 1000
    Count,   // the sub-topic window's count: whole numbers, 0 to 999
    Points,  // the graphsheet's number of points: whole numbers with the suffix " points"
};

// One row of kEditCases: the start state, the steps to replay, then every expected outcome after
// them.
struct EditCase {
    const char* what;
    Box box;
    const char* start; // the text while the box has the focus
    int from;          // the caret, or where the selection starts
    int length;        // the selection's length
    std::vector<EditStep> steps;
    const char* clipboard;
    const char* after;
    double value;
    const char* clipboardAfter;
    const char* message; // the warning shown, if any
    int beeps;
};

using QKS = QKeySequence;
// A null message means no warning is expected; the test then compares against an empty vector.
constexpr const char* kNone = nullptr;
constexpr const char* kNegative = "Negative numbers cannot be entered here";
constexpr const char* kWhole = "Only whole numbers can be entered here";
constexpr const char* kSecondPoint = "The number already has a decimal point";
// A paste that is no number the box takes says what the box takes.
constexpr const char* kNoDecimal =
    "'abc' is not a number this box takes: it takes a number, such as 12.5";
constexpr const char* kNoCount =
    "'abc' is not a number this box takes: it takes a whole number, such as 12";
constexpr const char* kCommaNoDecimal =
    "'12,5' is not a number this box takes: it takes a number, such as 12.5";

// Lets gtest print only the case's name when a parameterised case fails, instead of its raw bytes.
void PrintTo(const EditCase& c, std::ostream* out) {
    *out << c.what;
}

class CBoundEditing : public CBoundTest, public testing::WithParamInterface<EditCase> {};

// Each case sets up its kind of box and focuses it, then replays its steps from the given text,
// caret or selection and clipboard. It checks text, value, clipboard, warning and beeps. The box
// must keep the focus even after a refused paste.
TEST_P(CBoundEditing, EditingKeysWorkAndWhatGoesInIsANumber) {
    const EditCase& c = GetParam();
    switch (c.box) {
    case Box::Decimal:
        Init(CForVar::kDecimal, 0.0F, 0.0F, 1000.0F, 0.5F, "", "", 2);
        break;
    case Box::Count:
        InitCount();
        break;
    case Box::Points:
        InitPoints();
        break;
    }
    ShowAndFocusBox();
    dialogs.Clear();
    EditFrom(box, c.start, c.from, c.length, c.clipboard, c.steps);

    EXPECT_EQ(Text(), c.after);
    // A tolerance, because values such as 12.512 come from parsing the text into a double.
    EXPECT_NEAR(Value(), c.value, 1e-9);
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), c.clipboardAfter);
    const std::vector<Message> warned =
        c.message == nullptr
            ? std::vector<Message>{}
            : std::vector<Message>{{c.message, "Marovin", MsgButtons::Ok, MsgIcon::Exclamation}};
    EXPECT_EQ(dialogs.Shown(), warned);
    EXPECT_EQ(dialogs.Beeps(), c.beeps);
    EXPECT_TRUE(box->hasFocus());
}

// clang-format off
const EditCase kEditCases[] = {
    // name, box, text, caret or selection,
    //     steps,
    //     then the clipboard before them, and the text, the value, the clipboard, the warning and
    //     the beeps after them
    // The editing keys of every line edit.
    {"SelectAllThenTyping",                Box::Decimal, "12.5",    4, 0,
         {QKS::SelectAll, "42"},
         "",          "42",      42,      "",          kNone,                    0},
    {"CopyAndPasteAtTheEnd",               Box::Decimal, "12.5",    0, 2,
         {QKS::Copy, Qt::Key_End, QKS::Paste},
         "",          "12.512",  12.512,  "12",        kNone,                    0},
    {"CopyAllAndPasteOverIt",              Box::Count,   "345",     0, 0,
         {QKS::SelectAll, QKS::Copy, Qt::Key_Delete, "9", QKS::SelectAll, QKS::Paste},
         "",          "345",     345,     "345",       kNone,                    0},
    {"Cut",                                Box::Decimal, "12.5",    2, 2,
         {QKS::Cut},
         "",          "12",      12,      ".5",        kNone,                    0},
    {"CutAndPasteElsewhere",               Box::Decimal, "12.5",    0, 1,
         {QKS::Cut, Qt::Key_End, QKS::Paste},
         "",          "2.51",    2.51,    "1",         kNone,                    0},
    {"UndoATypedDigit",                    Box::Decimal, "12.5",    4, 0,
         {"7", QKS::Undo},
         "",          "12.5",    12.5,    "",          kNone,                    0},
    {"RedoIt",                             Box::Decimal, "12.5",    4, 0,
         {"7", QKS::Undo, QKS::Redo},
         "",          "12.57",   12.57,   "",          kNone,                    0},
    {"UndoACut",                           Box::Count,   "345",     0, 2,
         {QKS::Cut, QKS::Undo},
         "",          "345",     345,     "34",        kNone,                    0},
    {"UndoAPaste",                         Box::Decimal, "12.5",    0, 4,
         {QKS::Paste, QKS::Undo},
         "3",         "12.5",    12.5,    "3",         kNone,                    0},
    {"HomeAndEnd",                         Box::Decimal, "12.5",    2, 0,
         {Qt::Key_Home, "9", Qt::Key_End, "3"},
         "",          "912.53",  912.53,  "",          kNone,                    0},
    {"Arrows",                             Box::Decimal, "12.5",    0, 0,
         {Qt::Key_Right, Qt::Key_Right, "0", Qt::Key_Left, Qt::Key_Left, "4"},
         "",          "1420.5",  1420.5,  "",          kNone,                    0},
    {"ShiftArrowsSelect",                  Box::Decimal, "12.5",    0, 0,
         {Qt::SHIFT | Qt::Key_Right, Qt::SHIFT | Qt::Key_Right, "7"},
         "",          "7.5",     7.5,     "",          kNone,                    0},
    {"ShiftEndSelectsToTheEnd",            Box::Count,   "345",     1, 0,
         {Qt::SHIFT | Qt::Key_End, Qt::Key_Backspace},
         "",          "3",       3,       "",          kNone,                    0},
    {"Backspace",                          Box::Decimal, "12.5",    2, 0,
         {Qt::Key_Backspace},
         "",          "1.5",     1.5,     "",          kNone,                    0},
    {"Delete",                             Box::Decimal, "12.5",    0, 0,
         {Qt::Key_Delete},
         "",          "2.5",     2.5,     "",          kNone,                    0},
    // Typed characters the box refuses: dropped silently, a letter with a beep.
    {"MinusTypedMidText",                  Box::Decimal, "0.15769", 2, 0,
         {"-"},
         "",          "0.15769", 0.15769, "",          kNone,                    0},
    {"MinusTypedFirst",                    Box::Count,   "5",       0, 1,
         {"-"},
         "",          "5",       5,       "",          kNone,                    0},
    {"SecondPointTyped",                   Box::Decimal, "12.5",    4, 0,
         {"."},
         "",          "12.5",    12.5,    "",          kNone,                    0},
    {"PointTypedInACount",                 Box::Count,   "12",      2, 0,
         {"."},
         "",          "12",      12,      "",          kNone,                    0},
    {"LetterBeepedAway",                   Box::Decimal, "12.5",    4, 0,
         {"a"},
         "",          "12.5",    12.5,    "",          kNone,                    1},
    // Pasted text.
    {"PasteLetters",                       Box::Decimal, "12.5",    0, 4,
         {QKS::Paste},
         "abc",       "12.5",    12.5,    "abc",       kNoDecimal,               0},
    {"PasteLettersAfterSelectAll",         Box::Count,   "12",      2, 0,
         {QKS::SelectAll, QKS::Paste},
         "abc",       "12",      12,      "abc",       kNoCount,                 0},
    {"PasteAGroupedDecimal",               Box::Decimal, "",        0, 0,
         {QKS::Paste},
         "1,234.5",   "1234.5",  1234.5,  "1,234.5",   kNone,                    0},
    {"PasteAGroupedDecimalIntoACount",     Box::Count,   "12",      0, 2,
         {QKS::Paste},
         "1,234.5",   "12",      12,      "1,234.5",   kWhole,                   0},
    {"PasteAGroupedWholeNumberIntoACount", Box::Count,   "",        0, 0,
         {QKS::Paste},
         "1,234",     "1234",    1234,    "1,234",     kNone,                    0},
    {"PasteADecimalComma",                 Box::Decimal, "",        0, 0,
         {QKS::Paste},
         "12,5",      "",        0,       "12,5",      kCommaNoDecimal,          0},
    {"PasteANegative",                     Box::Decimal, "12.5",    0, 4,
         {QKS::Paste},
         "-5",        "12.5",    12.5,    "-5",        kNegative,                0},
    {"PasteASecondPoint",                  Box::Decimal, "12.5",    4, 0,
         {QKS::Paste},
         ".25",       "12.5",    12.5,    ".25",       kSecondPoint,             0},
    {"PasteWithTheSuffix",                 Box::Points,  "30",      0, 2,
         {QKS::Paste},
         "45 points", "45",      45,      "45 points", kNone,                    0},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Table, CBoundEditing, testing::ValuesIn(kEditCases),
                         [](const testing::TestParamInfo<EditCase>& param) {
                             // The row's `what` becomes the test name, so every entry needs a
                             // unique name that is a valid identifier.
                             return std::string(param.param.what);
                         });

// Pasting through the line edit's standard context menu goes through the same check: "abc" is
// refused with the decimal box's warning, and "1,234.5" goes in as 1234.5 with no second message.
TEST_F(CBoundTest, PasteFromTheContextMenuIsCheckedAsWell) {
    Init(CForVar::kDecimal, 0.0F, 0.0F, 1000.0F, 0.5F, "", "", 2);
    ShowAndFocusBox();
    auto pasteFromMenu = [this](const char* clipboard) {
        box->setText(QStringLiteral("12.5"));
        box->selectAll();
        QGuiApplication::clipboard()->setText(QString::fromLatin1(clipboard));
        const QPoint at(5, box->height() / 2);
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, box->mapToGlobal(at));
        QApplication::sendEvent(box, &event);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        // Qt's standard line-edit context menu names its paste action "edit-paste", which lets the
        // test find and trigger it.
        auto* paste = menu->findChild<QAction*>(QStringLiteral("edit-paste"));
        ASSERT_NE(paste, nullptr);
        paste->trigger();
        menu->close();
    };
    pasteFromMenu("abc");
    EXPECT_EQ(Text(), "12.5");
    EXPECT_EQ(dialogs.Texts(), std::vector<std::string>{kNoDecimal});
    pasteFromMenu("1,234.5");
    EXPECT_EQ(Text(), "1234.5");
    EXPECT_EQ(Value(), 1234.5);
    EXPECT_EQ(dialogs.Shown().size(), 1U);
}

// A drop is judged like a paste at the drop point: "abc" is refused, with the count box's warning
// and the event not accepted, while "5" dropped after "12" gives 125.
TEST_F(CBoundTest, ADroppedTextIsCheckedAsAPasteAtTheDropPosition) {
    InitCount(12);
    ShowAndFocusBox();
    box->setText(QStringLiteral("12"));
    auto drop = [this](const char* text) {
        QMimeData data;
        data.setText(QString::fromLatin1(text));
        // Behind the text, which stands on the left of the box.
        const QPoint at(box->width() - 4, box->height() / 2);
        // The drag-enter comes first, so the line edit is in a drag before it receives the drop.
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(box, &enter);
        QDropEvent event(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(box, &event);
        return event.isAccepted();
    };
    EXPECT_FALSE(drop("abc"));
    EXPECT_EQ(Text(), "12");
    EXPECT_EQ(dialogs.Texts(), std::vector<std::string>{kNoCount});
    EXPECT_TRUE(drop("5"));
    EXPECT_EQ(Text(), "125");
    EXPECT_EQ(Value(), 125);
}

// Reading strips the "$" prefix and the commas: "$12,5.5" is 125.5, a minus before or after the
// "$" makes the value negative, and "$" alone reads as 0.
TEST_F(CBoundTest, TypedTextIsReadWithoutPrefixAndCommas) {
    struct Case {
        const char* text;
        double value;
    };
    for (const Case& c : {Case{"$12,5.5", 125.5}, Case{"12,5", 125}, Case{"$", 0},
                          Case{"-$12.5", -12.5}, Case{"$-12.5", -12.5}, Case{"-$1,250", -1250}}) {
        SCOPED_TRACE(c.text);
        Init(CForVar::kDecimal, 0.0F, -2000.0F, 1000.0F, 0.5F, "$", "", 1);
        box->setText(QString::fromLatin1(c.text));
        EXPECT_EQ(Value(), c.value);
    }
}

TEST_F(CBoundTest, RefreshLeavesADecimalValueAtWhatTheBoxShows) {
    box->setText(QStringLiteral("other text"));
    // Uses one decimal and no Attach, so only Refresh's formatting is under test: the text the box
    // held before is replaced.
    bound.InitVar("r", 0.25, CForVar::kDecimal, 1, false, 0.0, 1.0, 0.1, "", "", box);
    bound.Refresh();
    // 0.25 shown with one decimal is "0.3", and Refresh stores that shown 0.3 back as a double, so
    // the value matches the text.
    EXPECT_EQ(Text(), "0.3");
    ASSERT_TRUE(std::holds_alternative<double>(bound.Var()->varVal()));
    EXPECT_EQ(std::get<double>(bound.Var()->varVal()), 0.3);
}

TEST_F(CBoundTest, WholeNumberBoundBeyondSixteenBitsNeitherWrapsNorOverflows) {
    // The upper bound is a 32-bit 100000, but the value is a 16-bit whole number, so stepping
    // stops at 32767 and reports false instead of wrapping.
    Init(CForVar::kWhole, I16{32766}, I16{0}, std::int32_t{100000}, I16{1});
    EXPECT_TRUE(bound.Increment());
    EXPECT_EQ(Text(), "32767");
    EXPECT_FALSE(bound.Increment()); // 32768 is no 16-bit whole number
    EXPECT_EQ(Text(), "32767");
    EXPECT_EQ(Value(), 32767);

    box->setText(QStringLiteral("50000"));
    // "50000" cannot be stepped as a 16-bit value, yet LostFocus accepts it because it lies within
    // [0, 100000].
    EXPECT_FALSE(bound.Decrement());
    EXPECT_TRUE(bound.LostFocus());
    EXPECT_EQ(Text(), "50000");

    box->setText(QStringLiteral("150000"));
    // 150000 is above the upper bound, so it is clamped to 100000 and the message quotes the
    // 32-bit bound exactly.
    EXPECT_FALSE(bound.LostFocus());
    EXPECT_EQ(Text(), "100000");
    EXPECT_EQ(Value(), 100000);
    EXPECT_EQ(dialogs.Texts(), std::vector<std::string>{"Value out of bounds [0, 100000]"});
}

// A box that goes while the rules still watch it, the focus in it, sends its last events as it
// goes: the rules take none of them for the student's leaving the box (no check against the
// bounds, no message), and the value stays the one the box last held.
TEST_F(CBoundTest, ABoxThatGoesWhileWatchedPassesItsLastEventsBy) {
    InitCount(5);
    ShowAndFocusBox();
    box->setText(QStringLiteral("1234"));
    // Deleting the focused box fires its last events, a focus-out among them, while the bound
    // still watches it. Setting the pointer to null keeps the rest of the fixture from touching
    // the freed widget.
    delete box;
    box = nullptr;
    EXPECT_EQ(Value(), 1234);
    EXPECT_TRUE(dialogs.Texts().empty());
}

// A second CBound shares the first one's variable. UpdateTextBox only binds a box without writing
// to it; a step through either bound changes the one shared value.
TEST_F(CBoundTest, AnotherBoxAndASharedVariable) {
    InitCount(5);
    CBound second;
    second.setVar(bound.Var());
    second.UpdateTextBox(other);
    EXPECT_EQ(second.Var(), bound.Var());
    EXPECT_EQ(other->text(), QString()); // binding writes nothing
    EXPECT_TRUE(second.Increment());
    EXPECT_EQ(other->text(), QStringLiteral("6"));
    EXPECT_EQ(Value(), 6);

    // Rebinding the first CBound to `other` detaches `box`: edits to `box` no longer reach the
    // variable, while edits to `other` do.
    bound.UpdateTextBox(other);
    box->setText(QStringLiteral("77")); // no longer bound
    EXPECT_EQ(Value(), 6);
    other->setText(QStringLiteral("12"));
    EXPECT_EQ(Value(), 12);
}

} // namespace
} // namespace marovin::cbound_test
