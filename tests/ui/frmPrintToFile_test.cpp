/*
 * Checks the print-to-file dialog's range choice: how it opens, how picking an option fills and
 * enables the two range boxes, what OK and Cancel leave in StartProblem and EndProblem, and that
 * the boxes accept only digits. Options are addressed by index: 0 prints every problem, 1 the
 * current one and 2 a typed range. The fixture shows one dialog with 12 problems and problem 5
 * current; the table test builds a fresh dialog for each case instead.
 */
#include "practice/frmPrintToFile.h"

#include "support/MarovinTest.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace marovin::frmprinttofile_test {
namespace {

using namespace marovin::test;

// Every fixture test starts from the same shown dialog: 12 problems in all and problem 5 current.
class PrintRangeDialog : public MarovinTest {
protected:
    PrintRangeDialog() {
        // The total appears in the range frame's title and is the upper bound that the range
        // option fills in; the current number is what option 1 reports.
        dialog.setTotalProblems(12);
        dialog.setCurrentProblem(5);
        dialog.show();
    }
    frmPrintToFile dialog;
};

// Until a choice is confirmed both results read -1, the same value that Cancel leaves.
TEST_F(PrintRangeDialog, OpensWithNothingChosenAndTheRangeBoxesOff) {
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Print To File"));
    EXPECT_EQ(dialog.fraRange()->title(), QStringLiteral("Print range (12 total problems)"));
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(dialog.optPrintRange(i)->isChecked()) << i;
    }
    EXPECT_FALSE(dialog.txtPrintRangeLower()->isEnabled());
    EXPECT_FALSE(dialog.txtPrintRangeUpper()->isEnabled());
    EXPECT_TRUE(dialog.txtPrintRangeLower()->text().isEmpty());
    EXPECT_FALSE(dialog.chkAnswersAtBottom()->isChecked());
    EXPECT_EQ(dialog.StartProblem(), -1);
    EXPECT_EQ(dialog.EndProblem(), -1);
}

// Choosing the range option always refills the boxes with 1 and the total, so the 4 typed before
// switching to option 0 is lost.
TEST_F(PrintRangeDialog, TheRangeBoxesStartFromTheWholeRunEachTime) {
    dialog.optPrintRange(2)->click();
    EXPECT_TRUE(dialog.txtPrintRangeLower()->isEnabled());
    EXPECT_EQ(dialog.txtPrintRangeLower()->text(), QStringLiteral("1"));
    EXPECT_EQ(dialog.txtPrintRangeUpper()->text(), QStringLiteral("12"));
    dialog.txtPrintRangeLower()->setText(QStringLiteral("4"));
    dialog.optPrintRange(0)->click();
    EXPECT_FALSE(dialog.txtPrintRangeLower()->isEnabled());
    EXPECT_FALSE(dialog.txtPrintRangeUpper()->isEnabled());
    dialog.optPrintRange(2)->click();
    EXPECT_EQ(dialog.txtPrintRangeLower()->text(), QStringLiteral("1"));
}

// Each row picks an option, types the range if it is option 2, and presses OK or Cancel. The
// expected results show that the boxes are read without checks: From above To is kept as typed, an
// empty From gives 0, 999999 stops at 32767 (the int16 maximum), and OK with no option gives 0 and
// 0.
TEST(PrintRangeChoice, OkAndCancelRecordTheRange) {
    struct Case {
        const char* what;
        int option; // -1 none
        std::string from;
        std::string to;
        bool cancel;
        std::int16_t start;
        std::int16_t end;
    };
    const std::vector<Case> cases{
        {"all", 0, "", "", false, 1, 12},
        {"current", 1, "", "", false, 5, 5},
        {"range", 2, "3", "7", false, 3, 7},
        {"from above to", 2, "9", "2", false, 9, 2},
        {"empty from", 2, "", "7", false, 0, 7},
        {"more digits than a problem number", 2, "1", "999999", false, 1, 32767},
        {"nothing chosen", -1, "", "", false, 0, 0},
        {"cancel", 0, "", "", true, -1, -1},
    };
    for (const Case& c : cases) {
        // Each case gets its own recorder and dialog, so nothing from one case carries into the
        // next.
        RecordingDialogs dialogs;
        ScopedDialogs scoped(dialogs);
        frmPrintToFile dialog;
        dialog.setTotalProblems(12);
        dialog.setCurrentProblem(5);
        dialog.show();
        if (c.option >= 0) {
            dialog.optPrintRange(c.option)->click();
        }
        // Only the range option enables the boxes, so text is typed only for that case.
        if (c.option == 2) {
            dialog.txtPrintRangeLower()->setText(QString::fromStdString(c.from));
            dialog.txtPrintRangeUpper()->setText(QString::fromStdString(c.to));
        }
        (c.cancel ? dialog.CancelButton() : dialog.OKButton())->click();
        EXPECT_EQ(dialog.StartProblem(), c.start) << c.what;
        EXPECT_EQ(dialog.EndProblem(), c.end) << c.what;
        // OK and Cancel both hide the dialog.
        EXPECT_FALSE(dialog.isVisible()) << c.what;
    }
}

TEST_F(PrintRangeDialog, TheRangeBoxesTakeDigitsOnly) {
    dialog.optPrintRange(2)->click();
    QLineEdit* box = dialog.txtPrintRangeLower();
    box->clear();
    box->setFocus();
    // Each character is sent as a separate key press, so the box's own filter sees it: "2a-.5"
    // keeps only the 2 and the 5.
    for (const QChar c : QStringLiteral("2a-.5")) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(box, &press);
    }
    EXPECT_EQ(box->text(), QStringLiteral("25"));
    // The answers-at-bottom check box is read back through AnswersAtBottom.
    dialog.chkAnswersAtBottom()->click();
    EXPECT_TRUE(dialog.AnswersAtBottom());
}

} // namespace
} // namespace marovin::frmprinttofile_test
