/*
 * Tests the window that collects a student's details before a test and shows the summary after it.
 * The pure helpers TestScore, BuildResultsText and PrintedStudentName are checked first on plain
 * TestSummary values. Then the window is driven through both modes with a fake mail transport and
 * fake printing aids, so nothing is really sent or printed. Mode 0 takes the details and stores
 * them in settings when OK is clicked. Mode 1 shows the kept details with times and score, and the
 * results stay pending until a mail is reported sent or a print succeeds. Dialogs go through the
 * base fixture's recorder, which notes each message and answers from scripted replies.
 */
#include "practice/frmTestInfo.h"

#include "practice/TestSummary.h"
#include "practice/frmProb.h"
#include "shell/frmMain.h"
#include "support/MarovinTest.h"
#include "support/SettingsFolder.h"
#include "support/TempFolder.h"
#include "widgets/FormServices.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include "practice/SelectionWindow.h"
#include <QSettings>
#include <QTest>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

namespace marovin::frmtestinfo_test {
namespace {

// Compared word for word with what the window shows when the student leaves while results are
// pending, so both texts must change together.
const std::string kLeaveQuestion = "You haven't successfully e-mailed the results nor printed "
                                   "the test.  Are you sure that you wish to exit?";
// The generic failure text, expected whenever a failed send lacks either a number or a reason.
const std::string kMailProblem =
    "There was a problem sending mail.  Please check your mail setup and try again.";
// Expected for every address the window refuses before handing anything to the transport.
const std::string kInvalidAddress = "Please enter a valid address";

// --- The results text -----------------------------------------------------------------------

std::string CrLfLines(std::initializer_list<std::string> lines) {
    // Puts CR LF after every line, the last one too, so an expected text ends in "\r\n" and an
    // empty entry gives a bare "\r\n".
    std::string text;
    for (const std::string& line : lines) {
        text += line + "\r\n";
    }
    return text;
}

// Ties round to even: 1 of 8 is 12.5 and gives 12, 3 of 8 is 37.5 and gives 38, 5 of 8 gives 62, 7
// of 8 gives 88. Seven of nine is 77.8 and gives 78. Zero attempted gives 0 rather than a division
// by zero.
TEST(TestScore, IsTheRoundedPercentageWithHalvesToEven) {
    const struct {
        std::int16_t attempted;
        std::int16_t correct;
        std::int16_t score;
    } cases[] = {{0, 0, 0},  {1, 1, 100}, {8, 1, 12}, {8, 3, 38},
                 {8, 5, 62}, {8, 7, 88},  {9, 7, 78}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.correct) + " of " + std::to_string(c.attempted));
        EXPECT_EQ(TestScore(c.attempted, c.correct), c.score);
    }
}

// The thirteen details in aggregate order. Their order puts the section ("02") before the
// professor, yet the text lists the professor first.
TEST(BuildResultsText, ListsDetailsAidsAndEachTopicChange) {
    TestSummary summary;
    summary.details = {"Ann", "B",        "Lee",      "S-17", "FIN 300", "02", "Dr. Moss",
                       "Tom", "10:02:03", "10:45:00", "3",    "2",       "67%"};
    summary.zavCalc = true;
    summary.zavHelp = true;
    // A topic heading is printed each time the topic differs from the entry before, so Bonds
    // appears again after Equity.
    summary.entries = {{"Bonds", "Yield"}, {"Equity", "Dividends"}, {"Bonds", "Price"}};

    // Labels are padded to a 17-character column. The four aids are always listed in the order
    // Calc, Aide, Help, Text, whichever are on. The problems heading has a blank line before and
    // after it.
    EXPECT_EQ(BuildResultsText(summary), CrLfLines({
                                             "Student Name:    Ann B. Lee",
                                             "Student ID:      S-17",
                                             "Class #:         FIN 300",
                                             "Prof. Name:      Dr. Moss",
                                             "Section #:       02",
                                             "TA Name:         Tom",
                                             "Start Time:      10:02:03",
                                             "End Time:        10:45:00",
                                             "Q. Attempted:    3",
                                             "Number Correct:  2",
                                             "Score:           67%",
                                             "Help Chosen Under Preferences:",
                                             "  ZavCalc = On",
                                             "  ZavAide = Off",
                                             "  ZavHelp = On",
                                             "  ZavText = Off",
                                             "",
                                             "Problems Attempted from the Following Templates:",
                                             "",
                                             "    Bonds",
                                             "        Yield",
                                             "    Equity",
                                             "        Dividends",
                                             "    Bonds",
                                             "        Price",
                                         }));
}

// With no entries, the text stops right after the ZavText line, with no blank line or heading.
TEST(BuildResultsText, EndsAfterTheAidsWithoutProblems) {
    TestSummary summary;
    summary.details.firstName = "Ann";
    summary.details.lastName = "Lee";
    summary.zavAide = true;
    summary.zavText = true;

    // Empty details leave only the padded label, and the ". " after the middle initial is written
    // even when the initial is empty.
    EXPECT_EQ(BuildResultsText(summary), CrLfLines({
                                             "Student Name:    Ann . Lee",
                                             "Student ID:      ",
                                             "Class #:         ",
                                             "Prof. Name:      ",
                                             "Section #:       ",
                                             "TA Name:         ",
                                             "Start Time:      ",
                                             "End Time:        ",
                                             "Q. Attempted:    ",
                                             "Number Correct:  ",
                                             "Score:           ",
                                             "Help Chosen Under Preferences:",
                                             "  ZavCalc = Off",
                                             "  ZavAide = On",
                                             "  ZavHelp = Off",
                                             "  ZavText = On",
                                         }));
}

// The mailed results name the student by the boxes as typed, with a full stop and a blank after
// the middle initial, an empty one too; the printed test puts one blank between the three boxes.
TEST(BuildResultsText, NamesTheStudentByTheBoxesAsTyped) {
    struct Case {
        const char* middle;
        const char* mailed;
        const char* printed;
    };
    // Traced through: "Q" gives "Q." when mailed and stays "Q" when printed. "Q." gets a second
    // full stop when mailed. An empty middle leaves " . " when mailed and two blanks when printed.
    for (const Case& c : {Case{"Q", "Ana Q. Student", "Ana Q Student"},
                          Case{"Q.", "Ana Q.. Student", "Ana Q. Student"},
                          Case{"", "Ana . Student", "Ana  Student"}}) {
        SCOPED_TRACE(std::string("middle '") + c.middle + "'");
        TestSummary summary;
        summary.details.firstName = "Ana";
        summary.details.middleInitial = c.middle;
        summary.details.lastName = "Student";
        const std::string text = BuildResultsText(summary);
        // Only the first line is compared, cut at the first CR LF.
        EXPECT_EQ(text.substr(0, text.find("\r\n")), std::string("Student Name:    ") + c.mailed);
        EXPECT_EQ(PrintedStudentName(summary.details), c.printed);
    }
}

// The same topic three times running gets one heading and three sub-topic lines.
TEST(BuildResultsText, NamesARepeatedTopicOnceAndEverySubTopic) {
    TestSummary summary;
    summary.entries = {{"Bonds", "Yield"}, {"Bonds", "Yield"}, {"Bonds", "Yield"}};
    const std::string text = BuildResultsText(summary);
    EXPECT_TRUE(text.ends_with(
        CrLfLines({"Problems Attempted from the Following Templates:", "", "    Bonds",
                   "        Yield", "        Yield", "        Yield"})));
}

// --- The window -----------------------------------------------------------------------------

class FakeMail final : public MailTransport {
public:
    // Records each message and checks that the busy pointer is set while the send is under way. It
    // then returns the scripted result.
    MailResult Send(const MailMessage& message) override {
        sent.push_back(message);
        EXPECT_NE(QApplication::overrideCursor(), nullptr) << "no busy pointer while sending";
        return result;
    }
    bool HandsOver() const override { return handsOver; }
    std::vector<MailMessage> sent;
    // Defaults to a successful send, so tests that do not set a result see the mail reported sent.
    MailResult result{MailOutcome::Sent, 0, {}};
    bool handsOver = false;
};

// Stands in for the problem form's aids. The Show calls do nothing, and PrintTest records the
// summary it was given and returns `succeeds`, which stands for the print going through or being
// cancelled or failing.
class PrintingAids final : public ProblemAids {
public:
    void ShowWorksheet(QWidget*) override {}
    void ShowGraphsheet(QWidget*) override {}
    void ShowZavAide(QWidget*) override {}
    void ShowZavDoc(QWidget*) override {}
    void ShowZavHelp(QWidget*) override {}
    void ShowZavText(QWidget*) override {}
    void PrintToEditor() override {}
    bool PrintTest(const TestSummary& summary) override {
        printed.push_back(summary);
        return succeeds;
    }
    std::vector<TestSummary> printed;
    bool succeeds = true;
};

// One detail box: its settings key, the window's accessor for the box, and the text typed into it.
struct Detail {
    const char* key;
    // A pointer to a const accessor, called as (info.*d.box)() to reach the same box on any
    // window.
    QLineEdit* (frmTestInfo::*box)() const;
    const char* value;
};
// In the order they are stored.
const std::array<Detail, 8> kDetails{{
    {"firstName", &frmTestInfo::txtFirstName, "Ann"},
    {"middleInitial", &frmTestInfo::txtMiddle, "B"},
    {"lastName", &frmTestInfo::txtLastName, "Lee"},
    {"studentId", &frmTestInfo::txtStudentId, "S-17"},
    {"classId", &frmTestInfo::txtClassId, "FIN 300"},
    {"profName", &frmTestInfo::txtProfName, "Dr. Moss"},
    {"sectionId", &frmTestInfo::txtSectionId, "02"},
    {"taName", &frmTestInfo::txtTaName, "Tom"},
}};

class TestInfoWindow : public test::MarovinTest {
protected:
    // The loop pops every pointer override still stacked, so the busy-pointer checks see only what
    // the window under test sets.
    TestInfoWindow() {
        // A pointer an earlier test left busy must not pass for ours.
        while (QApplication::overrideCursor()) {
            QApplication::restoreOverrideCursor();
        }
        // Points settings at this fixture's own temporary folder; the check for exactly eight
        // stored keys relies on this.
        test::KeepSettingsIn(folder.path());
    }

    // Keeps a raw pointer to the fake before ownership moves into the window. `mail` is valid only
    // while that window lives and is replaced by each call.
    std::unique_ptr<frmTestInfo> Make() {
        auto transport = std::make_unique<FakeMail>();
        mail = transport.get();
        return std::make_unique<frmTestInfo>(std::move(transport));
    }

    // Fills all eight detail boxes with the values from kDetails.
    static void Type(frmTestInfo& info) {
        for (const Detail& d : kDetails) {
            (info.*d.box)()->setText(QString::fromLatin1(d.value));
        }
    }

    // The details before the test, then the summary after 7 of 9, as a test run shows them;
    // shown without the modal loop, so the test goes on while it is up.
    std::unique_ptr<frmTestInfo> Summary() {
        // Builds the usual after-test state. OK in mode 0 records the start time and stores the
        // details, then mode 1 gets 9 attempted and 7 correct (78%), the Calc and Text aids, and
        // two sub-topics.
        std::unique_ptr<frmTestInfo> info = Make();
        info->setMode(0);
        info->show();
        Type(*info);
        info->cmdOk()->click();
        info->setMode(1);
        info->setNumberAttempted(9);
        info->setNumberCorrect(7);
        info->setZavCalcState(true);
        info->setZavTextState(true);
        info->AddSubTopic("Bonds", "Yield");
        info->AddSubTopic("Equity", "Dividends");
        // Shown again after switching to mode 1, so the summary fills in from the kept details and
        // the counts.
        info->show();
        return info;
    }

    test::TempFolder folder;
    FakeMail* mail = nullptr;
};

TEST_F(TestInfoWindow, OkBeforeTheTestStoresTheDetailsForTheNextTest) {
    std::unique_ptr<frmTestInfo> first = Make();
    first->setMode(0);
    // Result is 2 until OK is clicked and 1 afterwards.
    EXPECT_EQ(first->Result(), 2);
    EXPECT_TRUE(first->isModal());
    first->show();
    Type(*first);
    first->cmdOk()->click();
    EXPECT_FALSE(first->isVisible());
    EXPECT_EQ(first->Result(), 1);
    EXPECT_FALSE(first->txtStartTime()->text().isEmpty());
    // OK before the test asks nothing.
    EXPECT_TRUE(dialogs.Shown().empty());

    // The details live under organisation and application "Marovin", in the group frmTestInfo, one
    // key per box.
    QSettings settings(QStringLiteral("Marovin"), QStringLiteral("Marovin"));
    settings.beginGroup(QStringLiteral("frmTestInfo"));
    EXPECT_EQ(settings.childKeys().size(), 8);
    for (const Detail& d : kDetails) {
        EXPECT_EQ(settings.value(QLatin1String(d.key)).toString(), QLatin1String(d.value)) << d.key;
    }
    settings.endGroup();

    // A fresh window in mode 0 fills its boxes from the stored details when shown.
    std::unique_ptr<frmTestInfo> next = Make();
    next->setMode(0);
    next->show();
    for (const Detail& d : kDetails) {
        EXPECT_EQ((next.get()->*d.box)()->text(), QLatin1String(d.value)) << d.key;
    }
    // Before the test there is nothing to send or print.
    EXPECT_FALSE(next->cmdSend()->isEnabled());
    EXPECT_FALSE(next->cmdPrint()->isEnabled());
    EXPECT_FALSE(next->txtEmailAddress()->isEnabled());
    // Cancel lies under OK and nothing shows it.
    EXPECT_TRUE(next->cmdCancel()->isEnabled());
    EXPECT_TRUE(next->cmdCancel()->isHidden());
}

// The window has no control box and OK is the only way out: the window system's close and
// Escape leave it up, before the test and after it, and ask nothing.
TEST_F(TestInfoWindow, NoControlBoxOkIsTheOnlyWayOut) {
    // Runs the same checks once with the window system's close and once with Escape.
    for (const bool escape : {false, true}) {
        SCOPED_TRACE(escape ? "Escape" : "close");
        const auto leave = [escape](frmTestInfo& info) {
            if (escape) {
                QTest::keyClick(&info, Qt::Key_Escape);
            } else {
                info.close();
            }
        };
        std::unique_ptr<frmTestInfo> before = Make();
        // Neither the close button nor the system menu is offered.
        EXPECT_FALSE(before->windowFlags().testFlag(Qt::WindowCloseButtonHint));
        EXPECT_FALSE(before->windowFlags().testFlag(Qt::WindowSystemMenuHint));
        before->setMode(0);
        before->show();
        leave(*before);
        EXPECT_TRUE(before->isVisible());
        // Result stays 2: leaving this way is not taken as OK.
        EXPECT_EQ(before->Result(), 2);

        // Cleared so that the empty check below covers only the summary window.
        dialogs.Clear();
        std::unique_ptr<frmTestInfo> after = Summary();
        EXPECT_TRUE(after->cmdCancel()->isHidden());
        leave(*after);
        EXPECT_TRUE(after->isVisible());
        EXPECT_TRUE(dialogs.Shown().empty());
        // Still pending and nothing asked: the close or Escape is ignored rather than treated as
        // leaving.
        EXPECT_TRUE(after->ResultsPending());
    }
}

TEST_F(TestInfoWindow, ReturnPressesNothingAndTheRunSparesTheWindowWhileItIsLoaded) {
    // No mode is set, and Result still starts at 2.
    std::unique_ptr<frmTestInfo> info = Make();
    info->show();
    EXPECT_EQ(info->Result(), 2);

    // The run spares it while it is loaded; destroying it, shown or not, unloads it.
    const QPointer<frmTestInfo> watched = info.get();
    const auto loaded = [&watched] {
        // Looks the window up in the registry's list of loaded windows.
        const std::vector<QWidget*> all = WindowRegistry::Instance().Loaded();
        return std::find(all.begin(), all.end(), watched.data()) != all.end();
    };
    EXPECT_TRUE(loaded());
    // The window has no default button: Return while typing the details starts nothing, and
    // the window is left through OK.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        QTest::keyClick(info->txtFirstName(), key);
        EXPECT_TRUE(info->isVisible());
        EXPECT_EQ(info->Result(), 2);
    }
    info->cmdOk()->click();
    EXPECT_FALSE(info->isVisible());
    EXPECT_EQ(info->Result(), 1);
    // Destroying the window is enough to drop it from the registry.
    info.reset();
    EXPECT_TRUE(watched.isNull());
    EXPECT_FALSE(loaded());
}

TEST_F(TestInfoWindow, SummaryShowsTheKeptDetailsTimesAndScore) {
    std::unique_ptr<frmTestInfo> info = Make();
    info->setMode(0);
    info->show();
    Type(*info);
    info->cmdOk()->click();
    // Kept so that showing the summary can be checked not to restamp the start.
    const QString started = info->txtStartTime()->text();
    // Whatever the boxes hold now, the summary shows what was given before the test.
    info->txtFirstName()->setText(QStringLiteral("changed"));
    info->setMode(1);
    info->setNumberAttempted(9);
    info->setNumberCorrect(7);
    info->show();

    for (const Detail& d : kDetails) {
        EXPECT_EQ((info.get()->*d.box)()->text(), QLatin1String(d.value)) << d.key;
    }
    EXPECT_EQ(info->txtStartTime()->text(), started);
    EXPECT_FALSE(info->txtEndTime()->text().isEmpty());
    EXPECT_EQ(info->txtAttempted()->text(), QStringLiteral("9"));
    EXPECT_EQ(info->txtCorrect()->text(), QStringLiteral("7"));
    // 7 of 9 is 77.8%, shown rounded to 78%.
    EXPECT_EQ(info->txtScore()->text(), QStringLiteral("78%"));
    EXPECT_EQ(info->Score(), 78);
    EXPECT_TRUE(info->ResultsPending());
    EXPECT_TRUE(info->cmdSend()->isEnabled());
    EXPECT_TRUE(info->cmdPrint()->isEnabled());
    // Cancel is enabled before the test and disabled in the summary.
    EXPECT_FALSE(info->cmdCancel()->isEnabled());
    EXPECT_TRUE(info->txtEmailAddress()->isEnabled());
    for (const QLineEdit* box : {info->txtStartTime(), info->txtEndTime(), info->txtAttempted(),
                                 info->txtCorrect(), info->txtScore()}) {
        EXPECT_TRUE(box->isReadOnly());
    }

    // Shown again, the end of the test stays where it was.
    info->txtEndTime()->setText(QStringLiteral("10:45:00"));
    info->hide();
    info->show();
    EXPECT_EQ(info->txtEndTime()->text(), QStringLiteral("10:45:00"));
}

// The colour a box is painted in, away from its frame and its text.
QColor Ground(QLineEdit* box) {
    // Samples the middle of the box's width at row 3, below the top frame and above the text.
    const QImage painted = box->grab().toImage();
    return painted.pixelColor(painted.width() / 2, 3);
}

// Before the test and in the summary: the five boxes the student reads and cannot type in are
// light grey (0xC0C0C0), the e-mail box white while it takes an address and light grey while
// there is nothing to send; the details the student types keep the desktop's own ground.
TEST_F(TestInfoWindow, TheReadOnlyBoxesAreLightGreyAndTheMailBoxWhiteWhileItTakesAnAddress) {
    const QColor lightGrey(0xC0, 0xC0, 0xC0);
    const QColor white(0xFF, 0xFF, 0xFF);
    std::unique_ptr<frmTestInfo> before = Make();
    before->setMode(0);
    before->show();
    const std::unique_ptr<frmTestInfo> after = Summary();
    struct Showing {
        const char* name;
        frmTestInfo* info;
        QColor mail;
    };
    // The mail box is the one box whose colour depends on the mode: grey before the test and white
    // in the summary.
    for (const Showing& showing : {Showing{"before the test", before.get(), lightGrey},
                                   Showing{"summary", after.get(), white}}) {
        SCOPED_TRACE(showing.name);
        frmTestInfo& info = *showing.info;
        for (QLineEdit* box : {info.txtStartTime(), info.txtEndTime(), info.txtAttempted(),
                               info.txtCorrect(), info.txtScore()}) {
            EXPECT_EQ(Ground(box), lightGrey) << box->text().toStdString();
        }
        EXPECT_EQ(Ground(info.txtEmailAddress()), showing.mail);
        for (const Detail& d : kDetails) {
            // The detail boxes are compared with the application palette's Base colour, not a
            // fixed value.
            EXPECT_EQ(Ground((info.*d.box)()), QApplication::palette().color(QPalette::Base))
                << d.key;
        }
    }
}

// Both showings carry the heading and the line that asks for the details; no row, mailed line or
// detail holds a date.
TEST_F(TestInfoWindow, BothShowingsAskForTheDetailsUnderTheHeading) {
    const QString asking =
        QStringLiteral("Please provide the following information about yourself");
    std::unique_ptr<frmTestInfo> before = Make();
    before->setMode(0);
    before->show();
    EXPECT_EQ(before->TitleLine(), asking);
    std::unique_ptr<frmTestInfo> info = Summary();
    EXPECT_EQ(info->TitleLine(), asking);
    // Every label in the summary window is searched, not just the heading.
    for (const QLabel* label : info->findChildren<QLabel*>()) {
        EXPECT_FALSE(label->text().contains(QStringLiteral("Date"))) << label->text().toStdString();
    }
    info->txtEmailAddress()->setText(QStringLiteral("prof@example.edu"));
    info->cmdSend()->click();
    ASSERT_EQ(mail->sent.size(), 1u);
    // The mailed body carries no "Date" either.
    EXPECT_EQ(mail->sent[0].body.find("Date"), std::string::npos);
}

TEST_F(TestInfoWindow, LeavingUnsentResultsAsksFirst) {
    std::unique_ptr<frmTestInfo> info = Summary();
    // With No scripted, the window stays up after the question.
    dialogs.Answer(MsgResult::No);
    info->cmdOk()->click();
    ASSERT_EQ(dialogs.Shown().size(), 1u);
    EXPECT_EQ(dialogs.Shown()[0],
              (Message{kLeaveQuestion, "Marovin", MsgButtons::YesNo, MsgIcon::Question}));
    EXPECT_TRUE(info->isVisible());
    EXPECT_EQ(info->Result(), 1); // from the OK before the test

    // A detail corrected in the summary is the one kept for the next test.
    info->txtFirstName()->setText(QStringLiteral("Anne"));
    // With Yes scripted, the window closes and the details in the boxes at that moment are stored.
    dialogs.Answer(MsgResult::Yes);
    info->cmdOk()->click();
    EXPECT_FALSE(info->isVisible());
    EXPECT_EQ(info->Result(), 1);
    QSettings settings(QStringLiteral("Marovin"), QStringLiteral("Marovin"));
    EXPECT_EQ(settings.value(QStringLiteral("frmTestInfo/firstName")).toString(),
              QStringLiteral("Anne"));
}

TEST_F(TestInfoWindow, MailCarriesTheSummary) {
    std::unique_ptr<frmTestInfo> info = Summary();
    info->txtEmailAddress()->setText(QStringLiteral("prof@example.edu"));
    info->cmdSend()->click();

    TestSummary expected;
    // The times are taken from the boxes, since they come from the clock when the test runs.
    expected.details = {"Ann",
                        "B",
                        "Lee",
                        "S-17",
                        "FIN 300",
                        "02",
                        "Dr. Moss",
                        "Tom",
                        info->txtStartTime()->text().toStdString(),
                        info->txtEndTime()->text().toStdString(),
                        "9",
                        "7",
                        "78%"};
    expected.zavCalc = true;
    expected.zavText = true;
    expected.entries = {{"Bonds", "Yield"}, {"Equity", "Dividends"}};
    ASSERT_EQ(mail->sent.size(), 1u);
    EXPECT_EQ(mail->sent[0].to, "prof@example.edu");
    EXPECT_EQ(mail->sent[0].subject, "From Marovin");
    // The body must be exactly the results text followed by "\r ".
    EXPECT_EQ(mail->sent[0].body, BuildResultsText(expected) + "\r ");
}

// Only MailOutcome::Sent ends the pending state. A handed-over mail shows nothing and stays
// pending. A failure with both a number and a reason shows the reason alone, with an empty caption
// and no icon. A failure missing either shows the generic text.
TEST_F(TestInfoWindow, OnlyMailKnownToBeSentEndsThePending) {
    const struct {
        const char* name;
        MailResult result;
        std::vector<Message> shown;
    } cases[] = {
        {"sent",
         {MailOutcome::Sent, 0, {}},
         {{"Mail sent!", "Marovin", MsgButtons::Ok, MsgIcon::Information}}},
        {"handed over", {MailOutcome::HandedOver, 0, {}}, {}},
        {"failed with its reason",
         {MailOutcome::Failed, 75, "no route"},
         {{"no route", "", MsgButtons::Ok, MsgIcon::None}}},
        {"failed without a number",
         {MailOutcome::Failed, 0, "no route"},
         {{kMailProblem, "Marovin", MsgButtons::Ok, MsgIcon::Exclamation}}},
        {"failed without a reason",
         {MailOutcome::Failed, 75, {}},
         {{kMailProblem, "Marovin", MsgButtons::Ok, MsgIcon::Exclamation}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dialogs.Clear();
        std::unique_ptr<frmTestInfo> info = Summary();
        mail->result = c.result;
        info->txtEmailAddress()->setText(QStringLiteral("prof@example.edu"));
        info->cmdSend()->click();

        EXPECT_EQ(dialogs.Shown(), c.shown);
        // The busy pointer is gone again after every outcome.
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        const bool sent = c.result.outcome == MailOutcome::Sent;
        EXPECT_EQ(info->ResultsPending(), !sent);
        if (c.result.outcome == MailOutcome::Failed) {
            // Ready for the student to correct the address.
            EXPECT_EQ(info->focusWidget(), info->txtEmailAddress());
            // The whole address is selected, so the next keystroke replaces it.
            EXPECT_EQ(info->txtEmailAddress()->selectedText(), QStringLiteral("prof@example.edu"));
        }

        dialogs.Clear();
        info->cmdOk()->click();
        // Leaving asks only while results are pending. With no answer scripted, the question does
        // not keep the window up.
        EXPECT_EQ(dialogs.Texts(),
                  sent ? std::vector<std::string>{} : std::vector<std::string>{kLeaveQuestion});
        EXPECT_FALSE(info->isVisible());
    }
}

TEST_F(TestInfoWindow, RefusedAddressesAreNeverSent) {
    // An empty address, one holding a line break followed by a further header line, and one
    // starting with a hyphen.
    for (const char* address : {"", "a@b\nBcc: x", "-oQ/tmp"}) {
        SCOPED_TRACE(address);
        dialogs.Clear();
        std::unique_ptr<frmTestInfo> info = Summary();
        info->txtEmailAddress()->setText(QString::fromLatin1(address));
        info->cmdSend()->click();
        EXPECT_EQ(dialogs.Shown(), (std::vector<Message>{{kInvalidAddress, "Marovin",
                                                          MsgButtons::Ok, MsgIcon::Information}}));
        EXPECT_TRUE(mail->sent.empty());
        EXPECT_TRUE(info->ResultsPending());
        // Focus goes back to the address box after the refusal.
        EXPECT_EQ(info->focusWidget(), info->txtEmailAddress());
    }
}

TEST_F(TestInfoWindow, OnlyAPrintedTestEndsThePending) {
    // The print goes through the problem form's aids, so a real frmProb under a frmMain is set up
    // with the fake aids.
    frmMain main;
    frmProb problems(main, nullptr);
    PrintingAids aids;
    problems.SetAids(&aids);
    for (const bool succeeds : {true, false}) {
        SCOPED_TRACE(succeeds ? "printed" : "cancelled or failed");
        aids.printed.clear();
        aids.succeeds = succeeds;
        std::unique_ptr<frmTestInfo> info = Summary();
        // Connects the summary window to the problem form, through whose aids the print goes.
        info->setProbForm(&problems);
        info->cmdPrint()->click();

        ASSERT_EQ(aids.printed.size(), 1u);
        // The printed summary carries the kept details and the computed score.
        EXPECT_EQ(aids.printed[0].details.lastName, "Lee");
        EXPECT_EQ(aids.printed[0].details.score, "78%");
        // The aids the test allowed go to paper too.
        EXPECT_TRUE(aids.printed[0].zavCalc);
        EXPECT_FALSE(aids.printed[0].zavAide);
        EXPECT_FALSE(aids.printed[0].zavHelp);
        EXPECT_TRUE(aids.printed[0].zavText);
        EXPECT_EQ(info->ResultsPending(), !succeeds);
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }

    // Without a problem form, Print does nothing: the results stay pending and no message is
    // shown.
    std::unique_ptr<frmTestInfo> alone = Summary();
    alone->cmdPrint()->click();
    EXPECT_TRUE(alone->ResultsPending());
    EXPECT_TRUE(dialogs.Shown().empty());
}

} // namespace
} // namespace marovin::frmtestinfo_test
