#include "worksheet/frmWork.h"

#include "core/CNameList.h"
#include "core/CWorkGrid.h"
#include "core/Globals.h"
#include "core/ProblemRunner.h"
#include "core/TemplateClass.h"
#include "platform/Numbers.h"
#include "platform/Random.h"
#include "shell/frmMain.h"
#include "support/EditSteps.h"
#include "support/FakeTemplate.h"
#include "support/MarovinTest.h"
#include "support/Sweeps.h"
#include "support/SettingsFolder.h"
#include "support/TableColumns.h"
#include "support/TempFolder.h"
#include "templates/bonds/CIR.h"
#include "templates/mortgages/CAlg3.h"
#include "templates/GetClassFromTemplate.h"
#include "templates/tvm/CDCF.h"
#include "widgets/CBound.h"
#include "widgets/DesktopLook.h"
#include "widgets/Pause.h"
#include "widgets/Resources.h"
#include "widgets/UpDown.h"

#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QSvgRenderer>
#include <QTest>
#include <QTableWidget>
#include <QTextEdit>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace marovin::frmwork_test {
namespace {

// The template that serves `id`, ready for a problem to be drawn (empty for an id none serves).
std::unique_ptr<TemplateClass> TemplateOf(std::int16_t id) {
    auto t = GetClassFromTemplate(id);
    if (t) {
        t->SetListObject(&G().NameList());
        t->setTemplateId(id);
    }
    return t;
}

// A template whose declarations and solution a test writes: DisplayEquation declares `vars`,
// SolveEquation reports `results` by name.
class ScriptedTemplate final : public test::StubTemplate {
public:
    struct Var {
        std::string name;
        Variant value;
        std::int16_t type;
        std::int16_t decimals;
        bool solve;
        Variant lower;
        Variant upper;
        Variant step;
        std::string prefix;
        std::string suffix;
        Variant picture;
    };

    std::string Name() const override { return "FAKE"; }
    std::string GenerateQuestion() override { return "A question?"; }
    void DisplayEquation(EquationForm& frm) override {
        frm.SetFormulaResourceId(formula);
        for (const Var& v : vars) {
            frm.AddVarAndResource(v.name, v.value, v.type, v.decimals, v.solve, v.lower, v.upper,
                                  v.step, v.prefix, v.suffix, v.picture, 1);
        }
        if (grid) {
            frm.SetGrid(*grid);
        }
        frm.Titles("", "");
        frm.Show();
    }
    void SolveEquation(EquationForm& frm, std::vector<CForVar>& given) override {
        seen = given;
        for (const auto& [name, value] : results) {
            frm.AssignVal(name, value);
        }
    }

    Variant formula = std::string("XDCF_SFV1");
    std::vector<Var> vars;
    std::vector<std::pair<std::string, Variant>> results;
    std::vector<CForVar> seen;
    const CWorkGrid* grid = nullptr;
};

class Worksheet : public test::MarovinTest {
protected:
    Worksheet() {
        test::KeepSettingsIn(folder.path());
        G().runMode = RunMode::Practice;
        main.resize(1000, 700);
        main.show();
        fake.vars = {
            {"5", 1500.0f, 1, 2, false, 1.0, 100000.0, 1.0, "$", "", 102},
            {"0", 8.456f, 1, 2, false, 0.1, 30.0, 0.1, "", "%", 105},
            {"4", std::int16_t{29}, 0, 0, false, 1.0, 30.0, 1.0, "", " years", 103},
            {"6", 0.0f, 1, 2, true, 1.0, 1000000.0, 0.0, "$", "", 101},
        };
        fake.results = {{"6", 2000.125}};
    }
    ~Worksheet() override {
        delete work.data();
        G().runMode = RunMode::Practice;
    }

    frmWork& Open(TemplateClass& t, std::int16_t mode = frmWork::kModeWorksheet) {
        work = new frmWork(
            main, [&t] { return &t; }, [] { return nullptr; });
        work->SetMode(mode);
        work->setQuestionText("What is it worth?");
        t.DisplayEquation(*work);
        return *work;
    }

    static void Focus(QLineEdit* box, bool in) {
        QFocusEvent e(in ? QEvent::FocusIn : QEvent::FocusOut, Qt::OtherFocusReason);
        QApplication::sendEvent(box, &e);
    }
    static void Key(QWidget* w, int key, const QString& text) {
        QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(w, &e);
    }
    QString Status() const { return main.txtStatMessage()->text(); }

    test::TempFolder folder;
    frmMain main;
    ScriptedTemplate fake;
    QPointer<frmWork> work;
    ScopedPause noWait{[](int) {}};
};

TEST_F(Worksheet, DeclarationsAreStoredInOrderAndNamesAreFoundExactly) {
    frmWork w(
        main, [] { return nullptr; }, [] { return nullptr; });
    w.AssignVal("5", 1.0); // no variables: nothing happens
    w.AddVarAndResource("5", 1.0f, 1, 0, false, 1.0, 9.0, 1.0, "$", "", 102, 1);
    w.AddVarAndResource("5", 2.0f, 1, 0, false, 1.0, 9.0, 1.0, "$", "", 103, 3);
    w.AddVarAndImage("x", 3.0f, 1, 0, true, 1.0, 9.0, 0.0, "", "", "pic.gif", 1);
    w.SetFormulaResourceId(std::string("XDCF_SPV1"));
    w.SetFormulaResourceId(std::string("XDCF_SFV1"));
    ASSERT_EQ(w.Vars().size(), 3u);
    EXPECT_EQ(w.ResourceIds().size(), 2u);
    EXPECT_EQ(w.ImageFiles(), std::vector<std::string>{"pic.gif"});
    EXPECT_EQ(std::get<std::string>(w.FormulaResourceId()), "XDCF_SFV1");
    EXPECT_EQ(w.Vars()[1].varDisplayMode(), 3);
    w.AssignVal("5", 7.0);
    w.AssignVal("X", 8.0);
    EXPECT_EQ(VariantToDouble(w.Vars()[0].varVal()), 7.0);
    EXPECT_EQ(VariantToDouble(w.Vars()[1].varVal()), 2.0);
    EXPECT_EQ(VariantToDouble(w.Vars()[2].varVal()), 3.0);
}

TEST_F(Worksheet, SetModeRefusesOtherValuesAndKeepsTheMode) {
    frmWork w(
        main, [] { return nullptr; }, [] { return nullptr; });
    EXPECT_EQ(w.Mode(), 0);
    w.SetMode(2);
    w.SetMode(4);
    EXPECT_EQ(w.Mode(), 2);
    ASSERT_EQ(dialogs.Shown().size(), 1u);
    EXPECT_EQ(dialogs.Shown()[0].text, "frmWork:SetMode:  invalid mode value");
    EXPECT_EQ(dialogs.Shown()[0].icon, MsgIcon::Critical);
}

TEST_F(Worksheet, AWindowWithoutVariablesIsReportedAndNeverShown) {
    fake.vars.clear();
    Open(fake);
    EXPECT_EQ(dialogs.Texts(), std::vector<std::string>{"No variables assigned to m_Vars"});
    EXPECT_EQ(dialogs.Shown()[0].caption, "Marovin internal error");
    EXPECT_FALSE(work->isVisible());
}

TEST_F(Worksheet, LoadShowsDisplayTextsAndRedQuestionMarksInDisabledSolveBoxes) {
    frmWork& w = Open(fake);
    EXPECT_EQ(w.windowTitle(), "Worksheet");
    EXPECT_EQ(w.txtValue(0)->text(), "$1,500.00");
    EXPECT_EQ(w.txtValue(1)->text(), "8.46%");
    EXPECT_EQ(w.txtValue(2)->text(), "29 years");
    EXPECT_EQ(w.txtValue(3)->text(), "?");
    EXPECT_FALSE(w.txtValue(3)->isEnabled());
    // The figure to find reads in red, disabled as it is.
    EXPECT_EQ(w.txtValue(3)->palette().color(QPalette::Disabled, QPalette::Text),
              QColor(255, 0, 0));
    EXPECT_FALSE(w.txtValue(3)->font().bold());
    EXPECT_TRUE(w.txtValue(0)->isEnabled());
    // The value is the one shown: 8.456 declared, 8.46 held.
    EXPECT_DOUBLE_EQ(VariantToDouble(w.Vars()[1].varVal()), 8.46);
    EXPECT_DOUBLE_EQ(VariantToDouble(w.Vars()[3].varVal()), 0.0);
    EXPECT_TRUE(w.updVar(0)->isVisibleTo(&w));
    EXPECT_FALSE(w.updVar(3)->isVisibleTo(&w));
    EXPECT_TRUE(w.cmdSolve()->isVisibleTo(&w));
    EXPECT_FALSE(w.cmdGrid()->isVisibleTo(&w));
    EXPECT_FALSE(w.txtQuestion()->isVisibleTo(&w));
    EXPECT_FALSE(w.FormulaLabel()->pixmap().isNull());
    EXPECT_FALSE(w.imaVar(0)->pixmap().isNull());
    EXPECT_FALSE(w.IsSolved());
    EXPECT_TRUE(dialogs.Shown().empty());
}

TEST_F(Worksheet, SolveShowsTheResultRoundedAndTheStatusText) {
    frmWork& w = Open(fake);
    w.UpdateStatBar();
    EXPECT_EQ(Status(), "Click the 'Solve' button to display a solution");
    w.cmdSolve()->click();
    EXPECT_EQ(w.txtValue(3)->text(), "$2,000.13");
    EXPECT_DOUBLE_EQ(VariantToDouble(w.Vars()[3].varVal()), 2000.13);
    EXPECT_EQ(Status(), "Problem solved!");
    ASSERT_EQ(fake.seen.size(), 4u);
    EXPECT_DOUBLE_EQ(VariantToDouble(fake.seen[0].varVal()), 1500.0);
    // A digit typed into a given box clears the result again.
    Key(w.txtValue(0), Qt::Key_1, QStringLiteral("1"));
    EXPECT_EQ(w.txtValue(3)->text(), "?");
    EXPECT_EQ(Status(), "Click the 'Solve' button to display a solution");
}

// Money with a sign in the boxes that show it: a bound box (the graph's parameters, the counts)
// and a worksheet box, given and solved. The dollar sign comes first and the figure keeps its
// sign behind it, as the questions and options write a sum; what a box shows reads back to the
// sum, and so does the form earlier versions wrote ("-$67.00").
TEST_F(Worksheet, MoneyWithASignInBoundAndWorksheetBoxes) {
    const struct {
        float value;
        std::int16_t decimals;
        const char* bound;   // the bound box: the figure as it stands
        const char* sheet;   // the worksheet box: grouped in thousands
        const char* earlier; // the sign before the dollar sign
    } cases[] = {
        {-67.0f, 2, "$-67.00", "$-67.00", "-$67.00"},
        {-1500.0f, 2, "$-1500.00", "$-1,500.00", "-$1,500.00"},
        {-0.5f, 2, "$-0.50", "$-0.50", "-$0.50"},
        {-1250.0f, 0, "$-1250", "$-1,250", "-$1,250"},
        {67.0f, 2, "$67.00", "$67.00", "$67.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sheet);
        {
            QLineEdit box;
            CBound bound;
            bound.InitVar("x", c.value, CForVar::kDecimal, c.decimals, false, -100000.0, 100000.0,
                          1.0, "$", "", &box);
            bound.Attach(&box);
            bound.Refresh();
            EXPECT_EQ(box.text().toStdString(), c.bound);
            EXPECT_DOUBLE_EQ(VariantToDouble(bound.Var()->varVal()), c.value);
            box.setText(QString::fromLatin1(c.earlier));
            EXPECT_DOUBLE_EQ(VariantToDouble(bound.Var()->varVal()), c.value);
        }

        fake.vars[0] = {"5", c.value, 1, c.decimals, false, -100000.0, 100000.0, 1.0, "$", "", 102};
        fake.vars[3].decimals = c.decimals;
        fake.results = {{"6", static_cast<double>(c.value)}};
        frmWork& w = Open(fake);
        EXPECT_EQ(w.txtValue(0)->text().toStdString(), c.sheet);
        w.cmdSolve()->click();
        EXPECT_EQ(w.txtValue(3)->text().toStdString(), c.sheet);
        EXPECT_DOUBLE_EQ(VariantToDouble(w.Vars()[3].varVal()), c.value);
        Focus(w.txtValue(0), true);
        Focus(w.txtValue(0), false);
        EXPECT_EQ(w.txtValue(0)->text().toStdString(), c.sheet);
        EXPECT_DOUBLE_EQ(VariantToDouble(w.Vars()[0].varVal()), c.value);
        w.txtValue(0)->setText(QString::fromLatin1(c.earlier));
        EXPECT_DOUBLE_EQ(VariantToDouble(w.Vars()[0].varVal()), c.value);
        delete work.data();
    }
    EXPECT_TRUE(dialogs.Shown().empty());
}

// A solved figure lying on a half of its last decimal reads as the option rounds it, up, whether
// it was worked in single or in double precision (a single 12.775 holds 12.7749996).
TEST_F(Worksheet, ASolvedHalfRoundsUpAsTheOptionDoes) {
    const struct {
        Variant result;
        std::int16_t decimals;
        const char* shown;
    } cases[] = {
        {12.775f, 2, "12.78%"},
        {1.005, 2, "1.01%"},
        {0.0945, 3, "0.095%"},
        {-3.125f, 2, "-3.13%"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        fake.vars[3] = {"6", 0.0f, 1, c.decimals, true, -100.0, 100.0, 0.0, "", "%", 101};
        fake.results = {{"6", c.result}};
        frmWork& w = Open(fake);
        w.cmdSolve()->click();
        EXPECT_EQ(w.txtValue(3)->text().toStdString(), c.shown);
        delete work.data();
    }
}

TEST_F(Worksheet, AssignValOfAGivenVariableReadsBackAndClearsTheResults) {
    frmWork& w = Open(fake);
    w.Solve();
    w.AssignVal("0", 8.4567);
    EXPECT_EQ(w.txtValue(1)->text(), "8.46%");
    EXPECT_DOUBLE_EQ(VariantToDouble(w.Vars()[1].varVal()), 8.46);
    EXPECT_EQ(w.txtValue(3)->text(), "?");
}

TEST_F(Worksheet, FocusShowsThePlainValueAndLeavingShowsTheDisplayText) {
    frmWork& w = Open(fake);
    QLineEdit* box = w.txtValue(0);
    Focus(box, true);
    EXPECT_EQ(box->text(), "1500");
    Focus(box, false);
    EXPECT_EQ(box->text(), "$1,500.00");
    // Typed 8.456 shows 8.46% and keeps 8.456 for solving.
    Focus(w.txtValue(1), true);
    w.txtValue(1)->setText("8.456");
    Focus(w.txtValue(1), false);
    EXPECT_EQ(w.txtValue(1)->text(), "8.46%");
    EXPECT_DOUBLE_EQ(VariantToDouble(w.Vars()[1].varVal()), 8.456);
    // The solve box keeps its question mark through focus changes.
    Focus(w.txtValue(3), true);
    Focus(w.txtValue(3), false);
    EXPECT_EQ(w.txtValue(3)->text(), "?");
}

TEST_F(Worksheet, AValuePastABoundTakesTheBoundWithAMessage) {
    fake.vars[2] = {"4", std::int16_t{50}, 0, 0, false, 1.0, 100.0, 1.0, "", "", 103};
    frmWork& w = Open(fake);
    QLineEdit* box = w.txtValue(2);
    Focus(box, true);
    box->setText("150");
    Focus(box, false);
    EXPECT_EQ(box->text(), "100");
    EXPECT_DOUBLE_EQ(VariantToDouble(w.Vars()[2].varVal()), 100.0);
    ASSERT_EQ(dialogs.Shown().size(), 1u);
    EXPECT_EQ(dialogs.Shown()[0].text, "Value out of bounds [1, 100]");
    EXPECT_EQ(dialogs.Shown()[0].icon, MsgIcon::Exclamation);
    box->setText("-5");
    Focus(box, false);
    EXPECT_EQ(box->text(), "1");
    EXPECT_EQ(dialogs.Texts().back(), "Value out of bounds [1, 100]");
    // Decimal bounds are written as their plain numbers.
    box = w.txtValue(1);
    box->setText("31");
    Focus(box, false);
    EXPECT_EQ(dialogs.Texts().back(), "Value out of bounds [0.1, 30]");
    EXPECT_EQ(box->text(), "30");
}

// A value past its bound left for another box, by Tab or by the program, keeps the keyboard in
// its box with the bound chosen, to be typed over. Before, the box's own leaving ran after the
// range check and dropped the choice.
TEST_F(Worksheet, AValuePastABoundLeftKeepsTheBoundChosen) {
    fake.vars[2] = {"4", std::int16_t{50}, 0, 0, false, 1.0, 100.0, 1.0, "", "", 103};
    frmWork& w = Open(fake);
    QApplication::setActiveWindow(&main);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    QLineEdit* box = w.txtValue(2);
    const std::vector<std::pair<const char*, std::function<void()>>> leavings = {
        {"by Tab", [box] { QTest::keyClick(box, Qt::Key_Tab); }},
        {"by the program", [&w] { w.txtValue(0)->setFocus(); }},
    };
    for (const auto& [how, leave] : leavings) {
        SCOPED_TRACE(how);
        box->setFocus();
        ASSERT_TRUE(box->hasFocus());
        box->selectAll();
        QTest::keyClicks(box, "150");
        ASSERT_EQ(box->text(), "150");
        leave();
        EXPECT_EQ(dialogs.Texts().back(), "Value out of bounds [1, 100]");
        EXPECT_TRUE(box->hasFocus());
        EXPECT_EQ(box->text(), "100");
        EXPECT_EQ(box->selectedText(), "100");
    }
}

// The bound the range check puts in is one step of the box's undo history: Undo brings back the
// figure the student typed, to correct it.
TEST_F(Worksheet, UndoAfterTheRangeCheckBringsBackTheFigureTyped) {
    fake.vars[2] = {"4", std::int16_t{50}, 0, 0, false, 1.0, 100.0, 1.0, "", "", 103};
    frmWork& w = Open(fake);
    QLineEdit* box = w.txtValue(2);
    Focus(box, true);
    box->selectAll();
    QTest::keyClicks(box, QStringLiteral("150"));
    Focus(box, false);
    ASSERT_EQ(box->text(), "100");
    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(box->text(), "150");
    EXPECT_DOUBLE_EQ(VariantToDouble(w.Vars()[2].varVal()), 150.0);
}

TEST_F(Worksheet, TheKeyFilterFollowsItsTableRowByRow) {
    frmWork& w = Open(fake);
    QLineEdit* money = w.txtValue(0); // "$1,500.00", decimal
    QLineEdit* rate = w.txtValue(1);  // "8.46%", decimal
    QLineEdit* years = w.txtValue(2); // "29 years", whole
    auto typed = [&](QLineEdit* box, int caret, int key, const QString& text) {
        box->setCursorPosition(caret);
        const QString before = box->text();
        const int beeps = dialogs.Beeps();
        Key(box, key, text);
        return std::make_pair(box->text() != before, dialogs.Beeps() - beeps);
    };
    // "-": after a leading "$" only.
    EXPECT_EQ(typed(money, 1, Qt::Key_Minus, "-"), std::make_pair(true, 0));
    EXPECT_EQ(money->text().left(2), "$-");
    money->setText("$1,500.00");
    EXPECT_EQ(typed(money, 3, Qt::Key_Minus, "-"), std::make_pair(false, 1));
    // "-" first in a box without "$"; then a second is refused unless the first is selected.
    years->setText("29");
    EXPECT_EQ(typed(years, 0, Qt::Key_Minus, "-"), std::make_pair(true, 0));
    EXPECT_EQ(typed(years, 0, Qt::Key_Minus, "-"), std::make_pair(false, 1));
    years->setSelection(0, 1);
    const int beeps = dialogs.Beeps();
    Key(years, Qt::Key_Minus, "-");
    EXPECT_EQ(years->text(), "-29");
    EXPECT_EQ(dialogs.Beeps(), beeps);
    // ".": refused in a whole-number box.
    EXPECT_EQ(typed(years, 1, Qt::Key_Period, "."), std::make_pair(false, 1));
    // ".": refused behind a trailing "%", accepted once elsewhere.
    rate->setText("8%");
    EXPECT_EQ(typed(rate, 2, Qt::Key_Period, "."), std::make_pair(false, 1));
    EXPECT_EQ(typed(rate, 1, Qt::Key_Period, "."), std::make_pair(true, 0));
    EXPECT_EQ(rate->text(), "8.%");
    // "8.%" reads back as 8: no point in the value, so a second "." passes too.
    EXPECT_EQ(typed(rate, 2, Qt::Key_Period, "."), std::make_pair(true, 0));
    rate->setText("8.5");
    EXPECT_EQ(typed(rate, 3, Qt::Key_Period, "."), std::make_pair(false, 1));
    rate->setSelection(1, 1);
    const int beforeSelected = dialogs.Beeps();
    Key(rate, Qt::Key_Period, ".");
    EXPECT_EQ(rate->text(), "8.5");
    EXPECT_EQ(dialogs.Beeps(), beforeSelected);
    // Other keys: dropped in front of "$" and behind "%", without a beep.
    money->setText("$1,500.00");
    EXPECT_EQ(typed(money, 0, Qt::Key_1, "1"), std::make_pair(false, 0));
    rate->setText("8%");
    EXPECT_EQ(typed(rate, 2, Qt::Key_1, "1"), std::make_pair(false, 0));
    // Digits and Backspace pass; letters and "," are refused with a beep.
    EXPECT_EQ(typed(money, 2, Qt::Key_7, "7"), std::make_pair(true, 0));
    EXPECT_EQ(typed(money, 3, Qt::Key_Backspace, "\b"), std::make_pair(true, 0));
    EXPECT_EQ(typed(money, 2, Qt::Key_A, "a"), std::make_pair(false, 1));
    EXPECT_EQ(typed(money, 2, Qt::Key_Comma, ","), std::make_pair(false, 1));
}

// The value boxes take the editing keys of every line edit; what is typed or pasted into them
// goes in as a number or is refused with the reason, never read as another number.
TEST_F(Worksheet, ValueBoxesTakeTheEditingKeysAndOnlyNumbersGoIn) {
    using QKS = QKeySequence;
    using test::EditStep;
    struct Case {
        const char* what;
        std::size_t box;   // 0 money ("$", 2 decimals), 1 rate ("%", 2 decimals), 2 years (whole)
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
    const char* const none = nullptr;
    const char* const kMinusInFront = "A minus sign can only go in front of the number";
    const char* const kWhole = "Only whole numbers can be entered here";
    const char* const kSecondMinus = "The number already has a minus sign";
    const char* const kSecondPoint = "The number already has a decimal point";
    // A paste that is no number the box takes says what the box takes.
    const char* const kNoAmount = "'abc' is not a number this box takes: it takes an amount in "
                                  "dollars, such as 1,500.00 or $1,500.00";
    const char* const kAmountNoRate = "'$1,500.00' is not a number this box takes: it takes a "
                                      "percentage, such as 8.5 or 8.5%";
    // clang-format off
    const Case cases[] = {
        // what, box, text, caret or selection, steps;
        //     then the clipboard before them, and the text, the value, the clipboard, the
        //     warning and the beeps after them
        {"select all, then typing",  0, "1500",    4, 0, {QKS::SelectAll, "42"},
             "",          "42",      42,      "",          none,                    0},
        {"copy, paste at the end",   0, "1500",    0, 2, {QKS::Copy, Qt::Key_End, QKS::Paste},
             "",          "150015",  150015,  "15",        none,                    0},
        {"cut",                      2, "29",      0, 1, {QKS::Cut},
             "",          "9",       9,       "2",         none,                    0},
        {"cut, then undo",           2, "29",      0, 1, {QKS::Cut, QKS::Undo},
             "",          "29",      29,      "2",         none,                    0},
        {"undo and redo a digit",    0, "1500",    4, 0, {"7", QKS::Undo, QKS::Redo},
             "",          "15007",   15007,   "",          none,                    0},
        {"shift+home selects",       0, "1500",    2, 0, {Qt::SHIFT | Qt::Key_Home, "9"},
             "",          "900",     900,     "",          none,                    0},
        {"a minus typed first",      1, "0.5",     0, 0, {"-"},
             "",          "-0.5",    -0.5,    "",          none,                    0},
        {"a minus typed mid-text",   1, "0.15769", 2, 0, {"-"},
             "",          "0.15769", 0.15769, "",          kMinusInFront,           1},
        {"a second minus",           1, "-0.5",    0, 0, {"-"},
             "",          "-0.5",    -0.5,    "",          kSecondMinus,            1},
        {"a second point",           1, "8.46",    4, 0, {"."},
             "",          "8.46",    8.46,    "",          kSecondPoint,            1},
        {"a point in whole years",   2, "29",      2, 0, {"."},
             "",          "29",      29,      "",          kWhole,                  1},
        {"a letter is beeped at",    0, "1500",    4, 0, {"a"},
             "",          "1500",    1500,    "",          none,                    1},
        {"pasting letters",          0, "1500",    0, 4, {QKS::Paste},
             "abc",       "1500",    1500,    "abc",       kNoAmount,               0},
        {"pasting an amount into a rate", 1, "8.46", 0, 4, {QKS::Paste},
             "$1,500.00", "8.46",    8.46,    "$1,500.00", kAmountNoRate,           0},
        {"pasting a grouped amount", 0, "1500",    0, 4, {QKS::Paste},
             "1,234.5",   "1234.5",  1234.5,  "1,234.5",   none,                    0},
        {"pasting it into years",    2, "29",      0, 2, {QKS::Paste},
             "1,234.5",   "29",      29,      "1,234.5",   kWhole,                  0},
        {"pasting a shown amount",   0, "1500",    0, 4, {QKS::Paste},
             "$2,000.50", "2000.50", 2000.5,  "$2,000.50", none,                    0},
        {"pasting a shown rate",     1, "8.46",    0, 4, {QKS::Paste},
             "8.5%",      "8.5",     8.5,     "8.5%",      none,                    0},
        {"pasting a minus in front", 0, "1500",    0, 0, {QKS::Paste},
             "-5",        "-51500",  -51500,  "-5",        none,                    0},
        {"pasting a minus mid-text", 0, "1500",    2, 0, {QKS::Paste},
             "-5",        "1500",    1500,    "-5",        kMinusInFront,           0},
    };
    // clang-format on
    frmWork& w = Open(fake);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QLineEdit* box = w.txtValue(c.box);
        Focus(box, true);
        dialogs.Clear();
        EditFrom(box, c.start, c.from, c.length, c.clipboard, c.steps);
        EXPECT_EQ(box->text().toStdString(), c.after);
        EXPECT_NEAR(VariantToDouble(w.Vars()[c.box].varVal()), c.value, 1e-9);
        EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), c.clipboardAfter);
        const std::vector<Message> warned =
            c.message == nullptr ? std::vector<Message>{}
                                 : std::vector<Message>{{c.message, "Marovin", MsgButtons::Ok,
                                                         MsgIcon::Exclamation}};
        EXPECT_EQ(dialogs.Shown(), warned);
        EXPECT_EQ(dialogs.Beeps(), c.beeps);
        Focus(box, false);
    }
}

TEST_F(Worksheet, UpDownsStepWithinTheBoundsAndBeepPastThem) {
    fake.vars[1].step = 0.0;
    frmWork& w = Open(fake);
    w.Solve();
    w.updVar(2)->UpButton()->click();
    EXPECT_EQ(w.txtValue(2)->text(), "30 years");
    EXPECT_EQ(w.txtValue(3)->text(), "?");
    EXPECT_EQ(dialogs.Beeps(), 0);
    w.updVar(2)->UpButton()->click();
    EXPECT_EQ(dialogs.Beeps(), 1);
    EXPECT_EQ(w.txtValue(2)->text(), "30 years");
    w.updVar(2)->DownButton()->click();
    EXPECT_EQ(w.txtValue(2)->text(), "29 years");
    // No increment: two beeps.
    w.updVar(1)->UpButton()->click();
    EXPECT_EQ(dialogs.Beeps(), 3);
    // Money in whole steps keeps its two decimals in the text.
    w.updVar(0)->UpButton()->click();
    EXPECT_EQ(w.txtValue(0)->text(), "$1,501.00");
}

TEST_F(Worksheet, TwoColumnLayoutPlacesBoxesPicturesAndUpDowns) {
    fake.vars.push_back({"9", 2.0f, 1, 0, false, 1.0, 9.0, 1.0, "", "", 104});
    frmWork& w = Open(fake);
    const QLineEdit* b1 = w.txtValue(0);
    const QLineEdit* b2 = w.txtValue(1);
    int maxWidth = 0;
    for (std::size_t i = 0; i < 5; ++i) {
        maxWidth = std::max(maxWidth, w.imaVar(i)->width());
    }
    // Rows touch: each box stands directly below the one above it.
    constexpr int kGap = 0;
    EXPECT_EQ(b1->pos(), QPoint(4 + maxWidth, 3));
    EXPECT_EQ(b2->x(), b1->x() + b1->width() + 50 + maxWidth + 1);
    EXPECT_EQ(b2->y(), 3);
    EXPECT_EQ(w.txtValue(2)->pos(), QPoint(b1->x(), b1->y() + b1->height() + kGap));
    EXPECT_EQ(w.txtValue(3)->pos(), QPoint(b2->x(), b2->y() + b2->height() + kGap));
    EXPECT_EQ(w.txtValue(4)->pos(), QPoint(b1->x(), w.txtValue(2)->y() + b1->height() + kGap));
    const QLabel* p1 = w.imaVar(0);
    EXPECT_EQ(p1->x() + p1->width() + 1, b1->x());
    EXPECT_EQ(p1->y(), b1->y() + b1->height() / 2 - p1->height() / 2);
    const UpDown* u2 = w.updVar(1);
    EXPECT_EQ(w.updVar(0)->geometry(), QRect(b1->x() + b1->width() + 1, 3,
                                             std::max(15, b1->height() * 2 / 3), b1->height()));
    EXPECT_EQ(w.updVar(4)->x(), w.updVar(0)->x());
    EXPECT_EQ(w.picData(1)->width(), u2->x() + u2->width() + 4);
    EXPECT_EQ(w.picData(1)->height(), w.txtValue(4)->y() + w.txtValue(4)->height() + 15);
}

// Where one content stands in its pane: centred in each direction in which the pane is larger,
// reached by the pane's own scroll bar in each direction in which it is not.
void ExpectCentredOrScrolled(const frmWork& w, std::size_t content) {
    const QWidget* c = w.picData(content);
    const QWidget* pane = w.picSplit(content == 0 ? 0 : 1);
    const QScrollBar* h = w.hsbData(content);
    const QScrollBar* v = w.vsbData(content);
    if (c->width() <= pane->width()) {
        EXPECT_EQ(c->x(), (pane->width() - c->width()) / 2) << "centred across";
        EXPECT_FALSE(h->isVisibleTo(&w));
    } else {
        ASSERT_TRUE(h->isVisibleTo(&w)) << c->width() << " wide in a pane " << pane->width();
        EXPECT_EQ(h->maximum(), c->width() - pane->width());
    }
    if (c->height() <= pane->height()) {
        EXPECT_EQ(c->y(), (pane->height() - c->height()) / 2) << "centred down";
        EXPECT_FALSE(v->isVisibleTo(&w));
    } else {
        ASSERT_TRUE(v->isVisibleTo(&w)) << c->height() << " high in a pane " << pane->height();
        EXPECT_EQ(v->maximum(), c->height() - pane->height());
    }
}

// A worksheet of two and one of eight variables in a large and a small window: the formula at
// its natural size (its outline's height at 34 pixels to the em) whatever the window, centred in
// the top pane or scrolled; the boxes two to a row, left column for odd variables and right for
// even ones, each row directly under the one before; the panel laid out once, so that neither
// the window's size nor a changed value moves anything inside it; the panel centred in the
// bottom pane or scrolled.
TEST_F(Worksheet, PanesShowTheFormulaAtItsNaturalSizeAndTheBoxesInTwoColumns) {
    // A formula wider than a small window's pane.
    const QString formulaName = QStringLiteral("XCAPM_CPP2");
    fake.formula = formulaName.toStdString();
    const QSvgRenderer outline(FindPictureResource(formulaName));
    ASSERT_TRUE(outline.isValid());
    const int naturalHeight =
        static_cast<int>(std::ceil(outline.viewBoxF().height() / 1000.0 * 34.0));
    const std::vector<ScriptedTemplate::Var> eight = [this] {
        std::vector<ScriptedTemplate::Var> vars = fake.vars;
        vars.push_back({"1", 12.0f, 1, 2, false, 1.0, 100.0, 1.0, "", "", 106});
        vars.push_back({"2", 3.0f, 1, 2, false, 1.0, 100.0, 1.0, "", "", 107});
        vars.push_back({"3", 4.0f, 1, 2, false, 1.0, 100.0, 1.0, "", "", 108});
        vars.push_back({"7", 5.0f, 1, 2, false, 1.0, 100.0, 1.0, "", "", 1003}); // words
        return vars;
    }();
    const std::vector<ScriptedTemplate::Var> two = {fake.vars[0], eight[7]};
    main.show();
    for (const auto& vars : {two, eight}) {
        SCOPED_TRACE(testing::Message() << vars.size() << " variables");
        fake.vars = vars;
        main.resize(1280, 1000);
        QCoreApplication::processEvents();
        frmWork& w = Open(fake);
        QCoreApplication::processEvents();
        const std::size_t n = vars.size();
        ASSERT_EQ(w.Vars().size(), n);
        const QSize panel = w.picData(1)->size();
        std::vector<QRect> boxes;
        for (std::size_t i = 0; i < n; ++i) {
            boxes.push_back(w.txtValue(i)->geometry());
        }
        // Two to a row: odd variables on the left, even ones on the right, rows touching.
        for (std::size_t i = 2; i < n; ++i) {
            EXPECT_EQ(boxes[i].left(), boxes[i % 2].left()) << "box " << i + 1;
            EXPECT_EQ(boxes[i].top(), boxes[i - 2].bottom() + 1) << "box " << i + 1;
        }
        EXPECT_EQ(boxes[1].top(), boxes[0].top());
        EXPECT_GT(boxes[1].left(), boxes[0].right() + 50);
        EXPECT_EQ(panel.height(), boxes[n - 1].bottom() + 1 + 15);
        for (const QSize size : {QSize(1280, 1000), QSize(560, 420)}) {
            SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height());
            main.resize(size);
            QCoreApplication::processEvents();
            EXPECT_EQ(w.FormulaLabel()->height(), naturalHeight) << "at its natural size";
            EXPECT_EQ(w.picData(0)->size(), w.FormulaLabel()->size());
            ExpectCentredOrScrolled(w, 0);
            EXPECT_EQ(w.picData(1)->size(), panel) << "the panel keeps its size";
            for (std::size_t i = 0; i < n; ++i) {
                EXPECT_EQ(w.txtValue(i)->geometry(), boxes[i]) << "box " << i + 1 << " stays";
            }
            ExpectCentredOrScrolled(w, 1);
        }
        // A value far wider than the one the box was laid out with moves nothing either.
        w.AssignVal("5", 99999.0f);
        w.Solve();
        QCoreApplication::processEvents();
        EXPECT_EQ(w.picData(1)->size(), panel);
        for (std::size_t i = 0; i < n; ++i) {
            EXPECT_EQ(w.txtValue(i)->geometry(), boxes[i]) << "box " << i + 1 << " stays";
        }
        delete work.data();
    }
}

TEST_F(Worksheet, OneVariableUsesTheOneRowLayoutAfterAMessage) {
    fake.vars = {{"6", 0.0f, 1, 0, true, 1.0, 9.0, 0.0, "$", "", 101}};
    frmWork& w = Open(fake, frmWork::kModeZavDoc);
    EXPECT_EQ(dialogs.Texts(), std::vector<std::string>{"Not enough variables for 2 column mode"});
    EXPECT_EQ(w.txtValue(0)->pos(), QPoint(4, w.imaVar(0)->height() + 3));
    EXPECT_EQ(w.imaVar(0)->y(), w.txtValue(0)->y() - w.imaVar(0)->height() - 1);
    EXPECT_EQ(w.windowTitle(), "ZavDoc");
    EXPECT_TRUE(w.txtQuestion()->isVisibleTo(&w));
    EXPECT_EQ(w.txtQuestion()->toPlainText(), "What is it worth?");
}

TEST_F(Worksheet, ZavAideShowsTheQuestionAndTheFormulaOnly) {
    frmWork& w = Open(fake, frmWork::kModeZavAide);
    EXPECT_EQ(w.windowTitle(), "ZavAide");
    EXPECT_FALSE(w.txtValue(0)->isVisibleTo(&w));
    EXPECT_FALSE(w.cmdSolve()->isVisibleTo(&w));
    EXPECT_EQ(w.FormulaLabel()->parentWidget(), w.picData(1));
    EXPECT_EQ(w.picData(1)->size(), w.FormulaLabel()->size());
    w.UpdateStatBar();
    EXPECT_EQ(Status(), "Looking at the formula needed to solve this problem");
}

// Return is no key of a value box: it is refused with a beep like any control key but
// Backspace, and it does not solve.
TEST_F(Worksheet, ReturnInAValueBoxIsRefusedAndSolvesNothing) {
    frmWork& w = Open(fake);
    const int beeps = dialogs.Beeps();
    for (const int key : {Qt::Key_Return, Qt::Key_Enter}) {
        Key(w.txtValue(0), key, QStringLiteral("\r"));
    }
    EXPECT_EQ(w.txtValue(0)->text(), "$1,500.00");
    EXPECT_EQ(w.txtValue(3)->text(), "?");
    EXPECT_TRUE(fake.seen.empty()) << "nothing solved";
    EXPECT_EQ(dialogs.Beeps(), beeps + 2);
}

// In ZavAide and ZavDoc the question box fills the top pane exactly, however wide the window.
TEST_F(Worksheet, TheQuestionFillsTheTopPaneExactly) {
    for (const std::int16_t mode : {frmWork::kModeZavAide, frmWork::kModeZavDoc}) {
        for (const int width : {600, 1900}) {
            SCOPED_TRACE(testing::Message() << "mode " << mode << " width " << width);
            main.resize(width, 800);
            frmWork& w = Open(fake, mode);
            EXPECT_EQ(w.txtQuestion()->geometry(), QRect(QPoint(0, 0), w.picSplit(0)->size()));
            EXPECT_EQ(w.picData(0)->geometry(), QRect(QPoint(0, 0), w.picSplit(0)->size()));
            EXPECT_EQ(w.picSplit(0)->width(), w.width());
            EXPECT_FALSE(w.hsbData(0)->isVisibleTo(&w));
            EXPECT_FALSE(w.vsbData(0)->isVisibleTo(&w));
            delete work.data();
        }
    }
}

// The pointer over Solve and over the formula's pane shows what they are for, and over the
// values pane the window's own text; a move that reaches the window as well leaves it so.
TEST_F(Worksheet, ThePointerOverSolveAndTheFormulaPaneSaysWhatTheyAreFor) {
    const QString overSolve = QStringLiteral("Click this button to solve the problem");
    const QString overFormula =
        QStringLiteral("Looking at the formula needed to solve this problem");
    const QString toSolve = QStringLiteral("Click the 'Solve' button to display a solution");
    const struct {
        std::int16_t mode;
        QString overValues; // the bottom pane: the window's own status text
    } modes[] = {
        {frmWork::kModeZavAide, overFormula},
        {frmWork::kModeZavDoc, toSolve},
        {frmWork::kModeWorksheet, toSolve},
    };
    main.show();
    for (const auto& m : modes) {
        SCOPED_TRACE(m.mode);
        frmWork& w = Open(fake, m.mode);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
        const auto moveOver = [&](QWidget* target, QPoint at) {
            main.StatBarMessage(QStringLiteral("elsewhere"));
            QTest::mouseMove(target, at);
            QCoreApplication::processEvents();
            return Status();
        };
        if (m.mode != frmWork::kModeZavAide) {
            EXPECT_EQ(moveOver(w.cmdSolve(), w.cmdSolve()->rect().center()), overSolve);
        }
        if (m.mode == frmWork::kModeWorksheet) {
            // The top pane holds the formula: its picture and the pane's ground beside it.
            EXPECT_EQ(moveOver(w.FormulaLabel(), w.FormulaLabel()->rect().center()), overFormula);
            EXPECT_EQ(moveOver(w.picSplit(0), QPoint(1, 1)), overFormula);
        } else if (m.mode == frmWork::kModeZavAide) {
            // The formula stands in the bottom pane, whose text says so too.
            EXPECT_EQ(moveOver(w.FormulaLabel(), w.FormulaLabel()->rect().center()), overFormula);
        }
        // The bottom pane's own ground.
        EXPECT_EQ(moveOver(w.picSplit(1), QPoint(1, 1)), m.overValues);
        delete work.data();
    }
}

TEST_F(Worksheet, AMissingPictureLeavesAnEmptyFrame) {
    fake.formula = std::string("C:\\aide\\nothing.wmf");
    fake.vars[0].picture = 9999;
    frmWork& w = Open(fake);
    EXPECT_TRUE(w.FormulaLabel()->pixmap().isNull());
    EXPECT_GT(w.FormulaLabel()->width(), 0);
    EXPECT_TRUE(w.imaVar(0)->pixmap().isNull());
    w.Solve();
    EXPECT_EQ(w.txtValue(3)->text(), "$2,000.13");
}

TEST_F(Worksheet, AFormulaWiderThanThePaneLeavesTheVariablesCentredInTheirOwnPane) {
    fake.formula = std::string("XBV_AI2"); // several lines of text
    main.resize(360, 700);                 // narrower than the formula can be drawn
    frmWork& w = Open(fake);
    ASSERT_GT(w.picData(0)->width(), w.picSplit(1)->width());
    EXPECT_TRUE(w.hsbData(0)->isVisibleTo(&w));
    EXPECT_EQ(w.picData(1)->x(), (w.picSplit(1)->width() - w.picData(1)->width()) / 2);
    EXPECT_LE(w.picData(1)->x() + w.picData(1)->width(), w.picSplit(1)->width());
}

// The sums of the average-life sheet are set in running-text size, so each label stays within its
// own row and does not reach into the next one.
TEST_F(Worksheet, SumLabelsStayWithinTheirRows) {
    CAlg3 problem;
    problem.SetListObject(&G().NameList());
    problem.setTemplateId(1432);
    problem.InitForm();
    problem.InitForVars();
    problem.setProblemChoice(1);
    problem.FormatForVars();
    frmWork& w = Open(problem);
    ASSERT_GE(w.Vars().size(), 5u);
    // Two columns: the third box stands one row below the first.
    const int pitch = w.txtValue(2)->y() - w.txtValue(0)->y();
    ASSERT_GT(pitch, 0);
    for (std::size_t i = 0; i < w.Vars().size(); ++i) {
        SCOPED_TRACE(w.Vars()[i].varName());
        const QPixmap picture = w.imaVar(i)->pixmap();
        ASSERT_FALSE(picture.isNull());
        EXPECT_LE(picture.deviceIndependentSize().height(), pitch);
    }
}

// In the window Marovin first opens on an 800 x 600 screen, and in the one it first opens on a
// 1920 x 1080 screen whose desktop draws everything twice as large (960 x 540 of its pixels),
// every served sub-topic's worksheet shows each box's whole figure, given and solved.
// (On a sample of the sweep the two screens share the ids between them: see kSplitSweeps.)
class EveryFormula : public Worksheet, public testing::WithParamInterface<QSize> {};

// The screens the formula sweeps run on, one instance of each sweep per screen.
const std::vector<QSize> kScreens = {QSize(800, 600), QSize(960, 540)};

// The served ids a sweep over the screens takes on `screen`: every one in the whole sweep; on a
// sample, the screens share them, each taking every so many ids from its own place in kScreens.
std::vector<std::int16_t> EachScreenItsShare(const QSize& screen) {
    const auto at = std::find(kScreens.begin(), kScreens.end(), screen);
    const auto part = static_cast<std::size_t>(at - kScreens.begin());
    const std::vector<std::int16_t> ids = ServedTemplateIds();
    std::vector<std::int16_t> taken;
    for (std::size_t n = 0; n < ids.size(); ++n) {
        if (at != kScreens.end() && test::SweepTakes(n, part, kScreens.size())) {
            taken.push_back(ids[n]);
        }
    }
    return taken;
}

// Every sweep of EveryFormula, with the rule that gives the ids it takes on one screen. A sweep
// asks for its ids here by its own name, so one missing from the table fails, and
// SplitSweeps.TakeEveryServedIdBetweenTheirScreens proves each rule reaches every id.
using SweepRule = std::vector<std::int16_t> (*)(const QSize& screen);
const std::map<std::string, SweepRule> kSplitSweeps = {
    {"EveryBoxShowsItsWholeFigure", &EachScreenItsShare},
};

// The ids the running instance of a sweep of EveryFormula takes on its screen.
std::vector<std::int16_t> IdsThisSweepTakes(const QSize& screen) {
    const std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
    return kSplitSweeps.at(name.substr(0, name.find('/')))(screen);
}

// What of box's text the box shows: its whole text fits inside the frame and the margins a line
// edit keeps either side of its text.
void ExpectTheWholeFigure(const QLineEdit* box, const std::string& name) {
    const int frame = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, box);
    const int needed = box->fontMetrics().horizontalAdvance(box->text()) + 2 * frame + 4;
    EXPECT_LE(needed, box->width())
        << "box " << name << " cuts \"" << box->text().toStdString() << "\"";
}

// The worksheet of each sub-topic of `ids`, solved as drawn in the window Marovin first opens:
// each box shows its whole figure.
void ExpectEverySheetShowsItsFigures(frmMain& main, QPointer<frmWork>& work,
                                     const std::vector<std::int16_t>& ids) {
    int sheets = 0;
    for (const std::int16_t id : ids) {
        SCOPED_TRACE(id);
        const auto t = TemplateOf(id);
        ASSERT_NE(t, nullptr);
        RunNewProblem(*t, 1);
        work = new frmWork(
            main, [&t] { return t.get(); }, [] { return nullptr; });
        work->SetMode(frmWork::kModeWorksheet);
        t->DisplayEquation(*work);
        if (!work || !work->IsLoaded()) {
            delete work.data();
            continue; // no worksheet for this sub-topic
        }
        frmWork& w = *work;
        QCoreApplication::processEvents();
        w.Solve();
        QCoreApplication::processEvents();
        for (std::size_t i = 0; i < w.Vars().size(); ++i) {
            ExpectTheWholeFigure(w.txtValue(i), w.Vars()[i].varName());
        }
        ++sheets;
        delete work.data();
    }
    // More than 100 of every served id's sheets, and as many in proportion of a share of them.
    EXPECT_GT(sheets,
              100 * static_cast<int>(ids.size()) / static_cast<int>(ServedTemplateIds().size()));
}

TEST_P(EveryFormula, EveryBoxShowsItsWholeFigure) {
    main.Load();
    main.SBReset();
    main.InitWindowPosition(GetParam());
    ExpectEverySheetShowsItsFigures(main, work, IdsThisSweepTakes(GetParam()));
    dialogs.Clear();
}

INSTANTIATE_TEST_SUITE_P(Screens, EveryFormula, testing::ValuesIn(kScreens),
                         [](const testing::TestParamInfo<QSize>& screen) {
                             return "screen" + std::to_string(screen.param.width()) + "x" +
                                    std::to_string(screen.param.height());
                         });

// Between their screens the sweeps of EveryFormula take every served id, on a sample too; each
// sweep of the suite has its rule in kSplitSweeps and runs on each screen of kScreens.
TEST(SplitSweeps, TakeEveryServedIdBetweenTheirScreens) {
    const std::vector<std::int16_t> served = ServedTemplateIds();
    for (const auto& [sweep, rule] : kSplitSweeps) {
        SCOPED_TRACE(sweep);
        std::set<std::int16_t> taken;
        for (const QSize& screen : kScreens) {
            const std::vector<std::int16_t> ids = rule(screen);
            EXPECT_FALSE(ids.empty()) << "on " << screen.width() << "x" << screen.height();
            taken.insert(ids.begin(), ids.end());
        }
        EXPECT_EQ(taken, std::set<std::int16_t>(served.begin(), served.end()));
    }
    std::map<std::string, std::size_t> instances;
    const testing::UnitTest& tests = *testing::UnitTest::GetInstance();
    for (int i = 0; i < tests.total_test_suite_count(); ++i) {
        const testing::TestSuite& suite = *tests.GetTestSuite(i);
        if (std::string(suite.name()) != "Screens/EveryFormula") {
            continue;
        }
        for (int j = 0; j < suite.total_test_count(); ++j) {
            const std::string name = suite.GetTestInfo(j)->name();
            ++instances[name.substr(0, name.find('/'))];
        }
    }
    ASSERT_FALSE(instances.empty());
    for (const auto& [sweep, count] : instances) {
        EXPECT_TRUE(kSplitSweeps.count(sweep)) << sweep << " has no rule";
        EXPECT_EQ(count, kScreens.size()) << sweep;
    }
}

// Boxes headed by words (the statement sheets) carry them as text in the desktop's face; symbols
// stay pictures.
TEST_F(Worksheet, WordHeadingsAreSetInTheDesktopsFace) {
    const auto t = TemplateOf(2501);
    ASSERT_NE(t, nullptr);
    RunNewProblem(*t, 1);
    frmWork& w = Open(*t);
    std::set<std::string> headings;
    for (std::size_t i = 0; i < w.Vars().size(); ++i) {
        const QLabel* heading = w.imaVar(i);
        SCOPED_TRACE(w.Vars()[i].varName());
        EXPECT_TRUE(heading->pixmap().isNull());
        EXPECT_EQ(heading->font().family(), QApplication::font().family());
        EXPECT_LT(heading->x() + heading->width(), w.txtValue(i)->x()) << "beside its box";
        headings.insert(heading->text().toStdString());
    }
    EXPECT_EQ(headings, (std::set<std::string>{"Sales", "Cost of Goods", "GA Expenses",
                                               "Depreciation", "Interest", "Taxes", "Gross Profit",
                                               "EBDIT", "EBIT", "EBT", "Net Income"}));
    delete work.data();
    fake.vars[0].picture = 1003; // "Cost of Goods"
    frmWork& symbols = Open(fake);
    EXPECT_EQ(symbols.imaVar(0)->text(), "Cost of Goods");
    EXPECT_FALSE(symbols.imaVar(1)->pixmap().isNull()) << "a symbol stays a picture";
}

// In a small window (the first start on a screen at twice the scale), the box the problem asks
// for is in sight or the values pane scrolls far enough to bring it there.
TEST_F(Worksheet, TheAskedBoxIsReachableInASmallWindow) {
    main.show();
    for (const std::int16_t id : {std::int16_t{2501}, std::int16_t{1432}, std::int16_t{2401}}) {
        SCOPED_TRACE(id);
        const auto t = TemplateOf(id);
        ASSERT_NE(t, nullptr);
        RunNewProblem(*t, 1);
        main.resize(700, 480);
        frmWork& w = Open(*t);
        QCoreApplication::processEvents();
        int asked = 0;
        for (std::size_t i = 0; i < w.Vars().size(); ++i) {
            if (!w.Vars()[i].varSolve()) {
                continue;
            }
            ++asked;
            const QWidget* box = w.txtValue(i);
            const int bottom = box->mapTo(w.picData(1), QPoint(0, box->height())).y();
            const int seen = w.picSplit(1)->height();
            const QScrollBar* bar = w.vsbData(1);
            const int reach = seen + (bar->isVisibleTo(&w) ? bar->maximum() : 0);
            EXPECT_LE(bottom, reach) << w.Vars()[i].varName();
            EXPECT_GT(seen, box->height()) << "a pane too low to show a box";
        }
        EXPECT_GT(asked, 0);
        delete work.data();
    }
}

// ZavAide shows the question's table in columns, as the problem window does.
TEST_F(Worksheet, ZavAideLinesUpTheQuestionsTable) {
    const auto t = TemplateOf(2501);
    ASSERT_NE(t, nullptr);
    const ProblemText text = RunNewProblem(*t, 1);
    work = new frmWork(
        main, [&t] { return t.get(); }, [] { return nullptr; });
    work->SetMode(frmWork::kModeZavAide);
    work->setQuestionText(text.question);
    t->DisplayEquation(*work);
    ASSERT_TRUE(work->IsLoaded());
    EXPECT_EQ(test::ExpectTablesLinedUp(*work->txtQuestion()), 1);
}

// The sub-topics whose question gives a table of yearly flows show that table under Grid, year
// by year as the question prints it; Grid and Solve stand side by side, apart.
TEST_F(Worksheet, TableSubTopicsShowTheirTableUnderGrid) {
    for (const std::int16_t id : {std::int16_t{2401}, std::int16_t{2409}, std::int16_t{2414}}) {
        SCOPED_TRACE(id);
        const auto t = TemplateOf(id);
        ASSERT_NE(t, nullptr);
        const ProblemText text = RunNewProblem(*t, 1);
        // The question's table rows: a year, a tab, the flow in dollars.
        std::vector<double> printed;
        const QStringList lines =
            QString::fromLatin1(text.question).split(QRegularExpression(QStringLiteral("\\r?\\n")));
        for (const QString& line : lines) {
            const QStringList cells = line.split(QLatin1Char('\t'));
            bool year = false;
            if (cells.size() == 2 && (cells[0].toInt(&year), year)) {
                QString amount = cells[1];
                amount.remove(QLatin1Char('$')).remove(QLatin1Char(','));
                printed.push_back(Val(amount.toStdString()));
            }
        }
        ASSERT_FALSE(printed.empty()) << text.question;
        frmWork& w = Open(*t);
        ASSERT_TRUE(w.cmdGrid()->isVisibleTo(&w));
        ASSERT_EQ(w.grdData()->rowCount(), static_cast<int>(printed.size()));
        for (std::size_t r = 0; r < printed.size(); ++r) {
            const auto row = static_cast<int>(r);
            EXPECT_EQ(w.grdData()->verticalHeaderItem(row)->text(), QString::number(row + 1));
            EXPECT_NEAR(Val(w.grdData()->item(row, 0)->text().toStdString()), printed[r], 5e-4);
        }
        const QRect grid = w.cmdGrid()->geometry();
        const QRect solve = w.cmdSolve()->geometry();
        EXPECT_EQ(grid.top(), solve.top());
        EXPECT_EQ(grid.right() + 1, solve.left()) << "Grid stands right against Solve";
        EXPECT_EQ(solve.left(),
                  w.picSplit(1)->width() / 2 - (grid.width() + solve.width()) / 2 + grid.width());
        w.cmdGrid()->click();
        EXPECT_EQ(w.cmdNormal()->x() + w.cmdNormal()->width(), w.cmdSolve()->x());
        delete work.data();
    }
}

TEST_F(Worksheet, SplitBarStartsHalfWayAndSolveStandsCentredOnTheBottomEdge) {
    frmWork& w = Open(fake);
    const int H = w.height();
    EXPECT_EQ(w.picSplitBar()->y(), (H - 5 / 2) * 50 / 100);
    const QPushButton* solve = w.cmdSolve();
    EXPECT_EQ(solve->y(), H - solve->height());
    EXPECT_EQ(solve->x(), (w.picSplit(1)->width() - solve->width()) / 2);
    w.DropSplitBar(0);
    EXPECT_EQ(w.SplitPercent(), 0);
    EXPECT_EQ(w.picSplit(0)->height(), 0);
    EXPECT_FALSE(w.hsbData(0)->isVisibleTo(&w));
}

TEST_F(Worksheet, TheWindowKeepsItsOwnGrid) {
    // A template may make a new grid when another window of the same problem asks: this
    // window must not keep pointing at the one it was given.
    auto grid = std::make_unique<CWorkGrid>();
    grid->setRows(2);
    grid->setCols(1);
    const std::vector<float> col{4.5f, 5.1f};
    grid->AssignColumnVal(0, col, 2, "Dn");
    fake.grid = grid.get();
    frmWork& w = Open(fake);
    grid.reset();
    ASSERT_NE(w.Grid(), nullptr);
    EXPECT_FLOAT_EQ(w.Grid()->GetVal(1, 0), 5.1f);
    EXPECT_EQ(w.Grid()->Rows(), 2);
}

TEST_F(Worksheet, TheGridViewWidensAndNarrowsColumnsByFiftyTwips) {
    CWorkGrid grid;
    grid.setRows(3);
    grid.setCols(3);
    const std::vector<float> col{1.5f, 2.0f, 2.5f};
    for (std::int16_t c = 0; c < 3; ++c) {
        grid.AssignColumnVal(c, col, 3, "Col" + std::to_string(c));
    }
    fake.grid = &grid;
    frmWork& w = Open(fake);
    EXPECT_TRUE(w.cmdGrid()->isVisibleTo(&w));
    ASSERT_EQ(w.grdData()->columnCount(), 3);
    EXPECT_EQ(w.grdData()->item(0, 0)->text(), "1.5");
    w.cmdGrid()->click();
    EXPECT_EQ(w.View(), 1);
    EXPECT_TRUE(w.cmdNormal()->isVisibleTo(&w));
    EXPECT_TRUE(w.picData(2)->isVisibleTo(&w));
    EXPECT_FALSE(w.picData(1)->isVisibleTo(&w));
    w.grdData()->setCurrentCell(0, 0);
    w.grdData()->setRangeSelected(QTableWidgetSelectionRange(0, 0, 0, 2), true);
    for (int i = 0; i < 3; ++i) {
        Key(w.grdData(), Qt::Key_Greater, ">");
    }
    for (int c = 1; c <= 3; ++c) {
        EXPECT_EQ(w.GridColumnTwips(c), 720 + 150);
    }
    w.grdData()->clearSelection();
    w.grdData()->setCurrentCell(0, 1);
    Key(w.grdData(), Qt::Key_Less, "<");
    EXPECT_EQ(w.GridColumnTwips(2), 720 + 100);
    EXPECT_EQ(w.GridColumnTwips(1), 720 + 150);
    w.cmdNormal()->click();
    EXPECT_EQ(w.View(), 0);
    EXPECT_TRUE(w.picData(1)->isVisibleTo(&w));
}

class CashFlowWorksheetWindow : public Worksheet {
protected:
    CNameList names;
};

// The number a student reads in an answer option or a box, and its count of decimals.
std::pair<double, int> ReadNumber(std::string text) {
    std::erase(text, ',');
    std::erase(text, '$');
    const std::size_t point = text.find('.');
    int decimals = 0;
    if (point != std::string::npos) {
        while (point + 1 + static_cast<std::size_t>(decimals) < text.size() &&
               std::isdigit(static_cast<unsigned char>(
                   text[point + 1 + static_cast<std::size_t>(decimals)]))) {
            ++decimals;
        }
    }
    return {Val(text), decimals};
}

TEST_F(CashFlowWorksheetWindow, SolvingWithoutEditsShowsTheCorrectAnswerForEveryProblem) {
    const std::vector<std::int16_t> ids = {1500, 1501, 1502, 1503, 1504, 1505, 1506, 1600, 1601,
                                           1602, 1603, 1604, 1605, 1606, 1607, 1608, 1609, 1610,
                                           1611, 1612, 1613, 1700, 1701, 1703, 1704, 17202};
    for (const std::int16_t id : ids) {
        CDCF probe;
        probe.setTemplateId(id);
        for (std::int16_t wording = 1; wording <= probe.NumProbs(); ++wording) {
            SCOPED_TRACE(testing::Message() << "id " << id << ", wording " << wording);
            SeedRandom(test::kSeed + static_cast<std::uint32_t>(id * 10 + wording));
            CDCF t;
            t.SetListObject(&names);
            t.setTemplateId(id);
            t.InitForm();
            t.InitForVars();
            t.setProblemChoice(wording);
            t.FormatForVars();
            t.BuildAnswers();
            frmWork& w = Open(t);
            ASSERT_TRUE(dialogs.Shown().empty()) << dialogs.Texts().front();
            std::size_t solve = w.Vars().size();
            for (std::size_t i = 0; i < w.Vars().size(); ++i) {
                if (w.Vars()[i].varSolve()) {
                    solve = i;
                }
            }
            ASSERT_LT(solve, w.Vars().size());
            EXPECT_EQ(w.txtValue(solve)->text(), "?");
            w.cmdSolve()->click();
            const std::string shown = w.txtValue(solve)->text().toStdString();
            ASSERT_NE(shown, "?");
            const auto [answer, answerDecimals] = ReadNumber(t.FormatAnswer(t.CorrectIdx()));
            const auto [value, boxDecimals] = ReadNumber(shown);
            // Both texts round the same result, each to its own decimals.
            const double tolerance = 0.5 * std::pow(10.0, -boxDecimals) +
                                     0.5 * std::pow(10.0, -answerDecimals) +
                                     std::abs(answer) * 2e-6;
            EXPECT_NEAR(value, answer, tolerance)
                << shown << " vs " << t.FormatAnswer(t.CorrectIdx());
            EXPECT_EQ(Status(), "Problem solved!");
            delete work.data();
            dialogs.Clear();
        }
    }
}

// A question longer than ZavAide's pane shows from its first line, in the window Marovin first
// opens on a screen scaled by two.
TEST_F(Worksheet, ZavAideShowsALongQuestionFromItsFirstLine) {
    main.Load();
    main.SBReset();
    main.InitWindowPosition(QSize(960, 540));
    const auto t = TemplateOf(2401);
    ASSERT_NE(t, nullptr);
    RunNewProblem(*t, 1);
    std::string question = "What is the project worth?\n\nYear\tCash inflow";
    for (int year = 1; year <= 30; ++year) {
        question += "\n" + std::to_string(year) + "\t$1.000";
    }
    work = new frmWork(
        main, [&t] { return t.get(); }, [] { return nullptr; });
    work->SetMode(frmWork::kModeZavAide);
    work->setQuestionText(question);
    t->DisplayEquation(*work);
    QApplication::processEvents();
    const QScrollBar* bar = work->txtQuestion()->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0) << "the question is longer than its pane";
    EXPECT_EQ(bar->value(), 0);
}

// Run by ctest with QT_SCALE_FACTOR=2 (tests/CMakeLists.txt), as on a 1920 x 1080 desktop that
// draws everything twice as large, in the window Marovin first opens there.
class ScaledScreenWorksheet : public Worksheet {};

TEST_F(ScaledScreenWorksheet, EveryBoxShowsItsWholeFigure) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr || screen->devicePixelRatio() < 2) {
        GTEST_SKIP() << "needs a screen scaled by two";
    }
    main.Load();
    main.SBReset();
    main.InitWindowPosition(QSize(960, 540));
    ExpectEverySheetShowsItsFigures(main, work, ServedTemplateIds());
    dialogs.Clear();
}

} // namespace
} // namespace marovin::frmwork_test
