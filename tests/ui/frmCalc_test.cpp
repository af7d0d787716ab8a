#include "calculator/frmCalc.h"

#include "shell/frmMain.h"
#include "shell/ShellCommands.h"
#include "support/MarovinTest.h"
#include "widgets/FormServices.h"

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

namespace marovin {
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
    EXPECT_FALSE(calc.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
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

// A palette no desktop ships, so that no colour can match it by chance.
QPalette UnusualPalette(const QColor& keys) {
    QPalette palette = QApplication::palette();
    palette.setColor(QPalette::Window, QColor(0x31, 0x27, 0x1d));
    palette.setColor(QPalette::Button, keys);
    palette.setColor(QPalette::ButtonText, QColor(0xe9, 0xd7, 0xc5));
    palette.setColor(QPalette::Highlight, QColor(0xd2, 0x5a, 0x13));
    palette.setColor(QPalette::Base, QColor(0x0e, 0x2b, 0x16));
    palette.setColor(QPalette::Text, QColor(0xc8, 0xf5, 0xd2));
    return palette;
}

TEST_F(Calculator, KeysAndDisplayTakeTheDesktopsColours) {
    const QPalette saved = QApplication::palette();
    QApplication::setPalette(UnusualPalette(QColor(0x24, 0x3b, 0x52)));
    frmCalc& calc = Open();
    const auto colour = [](const QWidget* w, QPalette::ColorRole role) {
        return w->palette().color(QPalette::Active, role);
    };
    EXPECT_EQ(colour(&calc, calc.backgroundRole()), QColor(0x31, 0x27, 0x1d));
    for (const QWidget* display : {static_cast<const QWidget*>(calc.panDisplay()),
                                   static_cast<const QWidget*>(calc.readout())}) {
        EXPECT_EQ(colour(display, display->backgroundRole()), QColor(0x0e, 0x2b, 0x16));
        EXPECT_EQ(colour(display, display->foregroundRole()), QColor(0xc8, 0xf5, 0xd2));
    }
    // The financial keys in the accent, every other key as a button is lettered.
    std::set<std::string> accented;
    for (const CalcKey* key : calc.findChildren<CalcKey*>()) {
        SCOPED_TRACE(key->objectName().toStdString());
        const QColor ink = key->ink();
        EXPECT_TRUE(ink == QColor(0xe9, 0xd7, 0xc5) || ink == QColor(0xd2, 0x5a, 0x13));
        if (ink == QColor(0xd2, 0x5a, 0x13)) {
            accented.insert(key->text().toStdString());
        }
    }
    EXPECT_EQ(accented, (std::set<std::string>{"PV", "PMT", "FV", "N", "r%", "CPT", "Quit", "NPV",
                                               "IRR", "CF", "Ins", "Del", "2nd", "Enter"}));
    // The face is painted in the button colour, just inside the key's rim.
    auto* digit = calc.findChild<CalcKey*>(QStringLiteral("Digit0"));
    ASSERT_NE(digit, nullptr);
    EXPECT_EQ(digit->grab().toImage().pixelColor(4, 4), QColor(0x24, 0x3b, 0x52));

    // A new desktop palette reaches the open calculator.
    QApplication::setPalette(UnusualPalette(QColor(0x5e, 0x1f, 0x47)));
    QCoreApplication::processEvents();
    EXPECT_EQ(digit->grab().toImage().pixelColor(4, 4), QColor(0x5e, 0x1f, 0x47));
    EXPECT_EQ(colour(calc.readout(), calc.readout()->backgroundRole()), QColor(0x0e, 0x2b, 0x16));
    QApplication::setPalette(saved);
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

// The sign key and the minus key read differently, and every key says in its tooltip what it
// does: no two keys say the same.
TEST_F(Calculator, EveryKeySaysWhatItDoesAndTheSignKeyIsNoSecondMinus) {
    frmCalc& calc = Open();
    CalcKey* sign = calc.KeyButton(KeyId::Neg);
    CalcKey* minus = calc.KeyButton(KeyId::Minus);
    EXPECT_NE(sign->glyph(), minus->glyph());
    EXPECT_NE(sign->grab().toImage(), minus->grab().toImage()) << "they look different";
    EXPECT_TRUE(sign->toolTip().startsWith("Change sign")) << sign->toolTip().toStdString();
    EXPECT_EQ(minus->toolTip(), "Subtract");
    std::set<QString> said;
    for (std::size_t i = 0; i < kKeyCount; ++i) {
        const CalcKey* key = calc.KeyButton(static_cast<KeyId>(i));
        SCOPED_TRACE(key->objectName().toStdString());
        EXPECT_FALSE(key->toolTip().isEmpty());
        const bool digit = key->objectName().startsWith("Digit");
        EXPECT_TRUE(digit || said.insert(key->toolTip()).second) << key->toolTip().toStdString();
    }
}

// Escape puts the calculator away, as its close box does.
TEST_F(Calculator, EscapeClosesIt) {
    frmCalc& calc = Open();
    QApplication::setActiveWindow(&calc);
    calc.KeyButton(KeyId::Digit1)->setFocus();
    QTest::keyClick(calc.KeyButton(KeyId::Digit1), Qt::Key_Escape);
    EXPECT_EQ(OpenCalculator(), nullptr);
}

} // namespace
} // namespace marovin
