#include "calculator/frmCalc.h"

#include "shell/frmMain.h"
#include "shell/ShellCommands.h"
#include "support/CalcKeys.h"
#include "support/MarovinTest.h"
#include "widgets/FormServices.h"
#include "widgets/QtDialogs.h"
#include "widgets/frmDialog.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QPalette>
#include <QTest>

#include <algorithm>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace marovin::frmcalc_test {
namespace {

// Commands whose calculator is the real one and whose other commands do nothing.
class CalculatorCommands : public ShellCommands {
public:
    bool OpenSaveFile(QWidget*, std::int16_t) override { return false; }
    void OpenReviewFile(QWidget*, std::int16_t) override {}
    void CloseProblemFile(QWidget*, bool) override {}
    bool ExitProgram(QWidget*) override { return false; }
    void ShowCalculator() override { marovin::ShowCalculator(); }
    void ShowHelp() override {}
    void ShowAbout() override {}
    void ShowTitle() override {}
    void ShowIntroduction(QWidget*) override {}
    void ShowModeWindow() override {}
};

class Calculator : public test::MarovinTest {
protected:
    ~Calculator() override {
        delete OpenCalculator();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    static frmCalc& Open() {
        ShowCalculator();
        return *OpenCalculator();
    }

    // Clicks the keys named in `names`, separated by blanks, in the open calculator.
    static void Click(const std::string& names) {
        std::istringstream in(names);
        for (std::string name; in >> name;) {
            auto* key = OpenCalculator()->findChild<QAbstractButton*>(QString::fromStdString(name));
            ASSERT_NE(key, nullptr) << name;
            QTest::mouseClick(key, Qt::LeftButton);
        }
    }

    static bool Loaded(const QWidget* window) {
        const std::vector<QWidget*> loaded = WindowRegistry::Instance().Loaded();
        return std::find(loaded.begin(), loaded.end(), window) != loaded.end();
    }

    static int CalculatorCount() {
        int count = 0;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            count += qobject_cast<frmCalc*>(w) != nullptr && !w->isHidden() ? 1 : 0;
        }
        return count;
    }
};

TEST_F(Calculator, OpensInTheLoadStateAsATopLevelWindow) {
    frmCalc& calc = Open();
    EXPECT_TRUE(calc.isWindow());
    EXPECT_TRUE(calc.isVisible());
    EXPECT_EQ(calc.windowTitle(), "ZavCalc");
    EXPECT_FALSE(calc.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(calc.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(calc.windowIcon().isNull());
    EXPECT_EQ(calc.readout()->text(), "0.0000");
    EXPECT_EQ(calc.Engine().FixDecimals(), 4);
    for (QLabel* hint : {calc.lblElement(), calc.lbl2nd(), calc.lblenter(), calc.lblassgn()}) {
        EXPECT_TRUE(hint->isHidden()) << hint->objectName().toStdString();
    }
    EXPECT_TRUE(Loaded(&calc));
    EXPECT_EQ(calc.findChildren<CalcKey*>().size(), 47);
}

TEST_F(Calculator, KeysLieInTheirBlocksAndTheWindowEndsBeyondClr) {
    frmCalc& calc = Open();
    const auto at = [&calc](const char* name) {
        return calc.findChild<QAbstractButton*>(QString::fromLatin1(name))->geometry();
    };
    EXPECT_EQ(at("Digit0"), QRect(10, 74, 46, 26));
    EXPECT_EQ(calc.panDisplay()->geometry(), QRect(10, 10, 184, 54));
    EXPECT_EQ(at("cmdZavRator0").topLeft(), QPoint(204, 10));
    EXPECT_EQ(at("cmdNPV").topLeft(), QPoint(204, 36));
    EXPECT_EQ(at("cmdEnter").topLeft(), QPoint(480, 36));
    EXPECT_EQ(at("cmdDecimal").topLeft(), QPoint(148, 126));
    EXPECT_EQ(at("Rator0").topLeft(), QPoint(204, 74));  // "+"
    EXPECT_EQ(at("Rator4").topLeft(), QPoint(342, 126)); // "x^y"
    EXPECT_EQ(at("Rator14").topLeft(), QPoint(398, 74)); // "("
    EXPECT_EQ(at("cmdClr"), QRect(490, 126, 46, 26));
    EXPECT_EQ(calc.size(), QSize(546, 162));
    EXPECT_EQ(calc.minimumSize(), calc.maximumSize());
    const QRect readout = calc.readout()->geometry();
    EXPECT_EQ(calc.lblassgn()->geometry().right(), readout.right());
    EXPECT_EQ(calc.lblenter()->geometry().right(), readout.right());
}

// Whether the picture holds a pixel of exactly this colour.
bool Holds(const QImage& picture, const QColor& colour) {
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (picture.pixelColor(x, y) == colour) {
                return true;
            }
        }
    }
    return false;
}

// The calculator's own colours, whatever the desktop's: a grey window and grey key faces, a white
// display, red glyphs on the financial keys, purple on the digits, the memory, bracket and
// clearing keys, black on the operators and the sign key, each over a dark grey shadow.
TEST_F(Calculator, KeysAndDisplayHaveTheirOwnColours) {
    frmCalc& calc = Open();
    const QColor grey(192, 192, 192);
    const QColor white(255, 255, 255);
    const QColor red(255, 0, 0);
    const QColor purple(128, 0, 128);
    const QColor black(0, 0, 0);
    EXPECT_EQ(calc.palette().color(calc.backgroundRole()), grey);
    for (const QWidget* display : {static_cast<const QWidget*>(calc.panDisplay()),
                                   static_cast<const QWidget*>(calc.readout())}) {
        EXPECT_EQ(display->palette().color(display->backgroundRole()), white);
    }
    EXPECT_EQ(calc.lblenter()->palette().color(calc.lblenter()->foregroundRole()), red);
    EXPECT_EQ(calc.lblassgn()->palette().color(calc.lblassgn()->foregroundRole()), purple);

    const std::set<std::string> redKeys = {"PV",  "PMT", "FV", "N",   "r%",  "CPT", "Quit",
                                           "NPV", "IRR", "CF", "Ins", "Del", "2nd", "Enter"};
    const std::set<std::string> purpleKeys = {"0",   "1",   "2",  "3",  "4", "5",  "6",
                                              "7",   "8",   "9",  ".",  "(", ")",  "Mem",
                                              "Rcl", "Fix", "->", "CE", "C", "Clr"};
    for (const CalcKey* key : calc.findChildren<CalcKey*>()) {
        const std::string caption = key->text().toStdString();
        SCOPED_TRACE(caption);
        const QColor expected = redKeys.contains(caption)      ? red
                                : purpleKeys.contains(caption) ? purple
                                                               : black;
        EXPECT_EQ(key->ink(), expected);
    }
    // The face: grey just inside the rim, the glyph and its shadow in their colours.
    for (const KeyId id : {KeyId::PV, KeyId::Digit8, KeyId::Times}) {
        const QImage face = calc.KeyButton(id)->grab().toImage();
        SCOPED_TRACE(calc.KeyButton(id)->text().toStdString());
        EXPECT_EQ(face.pixelColor(4, 4), grey);
        EXPECT_TRUE(Holds(face, calc.KeyButton(id)->ink()));
        EXPECT_TRUE(Holds(face, QColor(128, 128, 128)));
    }
}

// What a press of the program's own box was asked to show.
struct ShownBox {
    QString title;
    QString message;
    std::int16_t buttonType;
    std::int16_t iconType;
};

struct MessageCase {
    const char*
        keys; // as on the keypad, separated by blanks; a word of digits is typed digit by digit
    const char* message;
};

// Every kind of failure the keypad can run into, each with the words the student reads.
const MessageCase kMessageCases[] = {
    {"1 / 0 =", "Error! Division By zero Attempted"},
    {"10 x^y 200 = Mem * Rcl =", "Range Error!  Overflow!"},
    {"9 +/- sqrt", "Domain Error!  Square Root Of A Negative Number Attempted"},
    {"0 ln", "Domain Error! Logarithm Of A Non Positive Number Attempted"},
    {"10 x^y 200 = x^2", "Range Error! Sorry, OverFlow!"},
    {"0 1/x", "Domain Error! Inverse Of Zero Does Not Exist!"},
    {"0 x^y 0 =", "Domain error!"},
    {"8 +/- x^y . 5 =", "Error!  Fractional power not allowed for a negative number"},
    {"701 exp", "ZavCalc Error"},
    {"( ( ( ( ( ( ( ( ( ( ( (", "Stack overflow, Too many Pending Operations!"},
    {"( 5 =", "Stack Underflow"},
    {"10 Fix", "Please provide a positive integer less than 10"},
    {"CPT PMT", "Unanticipated Error"},
    {"IRR", "Error Occurred In The Evaluation Of IRR"},
};

// The calculator's messages reach the student through the program's own box (not the desktop's
// standard one), under the program's title, with one OK button and the warning icon.
TEST_F(Calculator, EveryMessageGoesToTheProgramsOwnBoxAsAWarning) {
    QtDialogs desktop;
    ScopedDialogs throughTheProgram(desktop);
    std::vector<ShownBox> shown;
    ScopedZavMsgBoxPresenter recorder([&shown](const QString& title, const QString& message,
                                               std::int16_t buttonType, std::int16_t iconType) {
        shown.push_back({title, message, buttonType, iconType});
        return kZavResultOk;
    });
    frmCalc& calc = Open();
    for (const MessageCase& c : kMessageCases) {
        SCOPED_TRACE(c.keys);
        shown.clear();
        QTest::mouseClick(calc.KeyButton(KeyId::C), Qt::LeftButton);
        ASSERT_EQ(test::PressCalcKeys(c.keys,
                                      [&calc](KeyId key) {
                                          QTest::mouseClick(calc.KeyButton(key), Qt::LeftButton);
                                      }),
                  "");
        ASSERT_EQ(shown.size(), 1U);
        EXPECT_EQ(shown[0].title, QString::fromLatin1(kProgramTitle));
        EXPECT_EQ(shown[0].message, QString::fromLatin1(c.message));
        EXPECT_EQ(shown[0].buttonType, kZavButtonsOk);
        EXPECT_EQ(shown[0].iconType, kZavIconExclamation);
    }
    EXPECT_TRUE(dialogs.Shown().empty());
}

TEST_F(Calculator, KeysReachTheEngineAndTheDisplayFollows) {
    frmCalc& calc = Open();
    Click("Digit1 Digit0 Rator10 cmdCE Rator11"); // 1 0 Mem CE Rcl
    EXPECT_EQ(calc.readout()->text(), " 10.0000");

    Click("cmdCF");
    EXPECT_FALSE(calc.lblElement()->isHidden());
    EXPECT_EQ(calc.lblElement()->text().trimmed(), "CF0");
    EXPECT_EQ(calc.lblenter()->text(), "Enter");
    Click("Digit5 cmdEnter cmd2nd");
    EXPECT_EQ(calc.lbl2nd()->text(), "2 nd");
    EXPECT_FALSE(calc.lbl2nd()->isHidden());
    Click("cmdC");
    EXPECT_TRUE(calc.lblElement()->isHidden());
    EXPECT_TRUE(calc.lbl2nd()->isHidden());
}

TEST_F(Calculator, ASecondShowingBringsTheSameWindowForward) {
    frmCalc& calc = Open();
    Click("Digit7");
    calc.showMinimized();
    EXPECT_EQ(&Open(), &calc);
    EXPECT_FALSE(calc.isMinimized());
    EXPECT_EQ(calc.readout()->text(), " 7");
    EXPECT_EQ(CalculatorCount(), 1);
}

TEST_F(Calculator, QuitUnloadsAndTheNextShowingStartsAfresh) {
    frmCalc* first = &Open();
    Click("Digit2 cmdFix cmdCF Digit5 cmdEnter cmdInsert Digit3 cmdEnter");
    ASSERT_EQ(first->Engine().FixDecimals(), 2);
    Click("cmdQuit");
    EXPECT_EQ(OpenCalculator(), nullptr);
    EXPECT_FALSE(Loaded(first));

    // Through the main window's ZavCalc command, which no child window handles.
    CalculatorCommands commands;
    frmMain main(&commands);
    main.MenuItem(11)->trigger();
    frmCalc* second = OpenCalculator();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_EQ(CalculatorCount(), 1);
    EXPECT_EQ(second->readout()->text(), "0.0000");
    EXPECT_EQ(second->Engine().FixDecimals(), 4);
    // The list holds only CF0, at 0: Ins comes back to it.
    Click("cmdCF");
    EXPECT_EQ(second->readout()->text(), "0.0000");
    Click("cmdEnter cmdInsert");
    EXPECT_EQ(second->lblElement()->text(), "CF0");
    EXPECT_EQ(second->readout()->text(), "0.0000");
    EXPECT_TRUE(dialogs.Shown().empty());
}

TEST_F(Calculator, TheCloseBoxUnloadsToo) {
    Open().close();
    EXPECT_EQ(OpenCalculator(), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(CalculatorCount(), 0);
}

// Every action is a click: no key takes the keyboard, none has a tooltip, and Escape leaves the
// calculator open. The sign key and the minus key both show the long dash.
TEST_F(Calculator, EveryActionIsAClick) {
    frmCalc& calc = Open();
    for (std::size_t i = 0; i < kKeyCount; ++i) {
        const CalcKey* key = calc.KeyButton(static_cast<KeyId>(i));
        SCOPED_TRACE(key->objectName().toStdString());
        EXPECT_TRUE(key->toolTip().isEmpty());
        EXPECT_EQ(key->focusPolicy(), Qt::NoFocus);
    }
    EXPECT_EQ(calc.KeyButton(KeyId::Neg)->glyph(), CalcKey::Glyph::Dash);
    EXPECT_EQ(calc.KeyButton(KeyId::Minus)->glyph(), CalcKey::Glyph::Dash);
    QApplication::setActiveWindow(&calc);
    QTest::keyClick(&calc, Qt::Key_Escape);
    QTest::keyClick(&calc, Qt::Key_1);
    EXPECT_EQ(OpenCalculator(), &calc);
    EXPECT_EQ(calc.readout()->text(), "0.0000");
}

} // namespace
} // namespace marovin::frmcalc_test
