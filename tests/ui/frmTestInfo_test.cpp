#include "practice/frmTestInfo.h"

#include "practice/TestSummary.h"
#include "practice/frmProb.h"
#include "shell/frmMain.h"
#include "support/MarovinTest.h"
#include "support/SettingsFolder.h"
#include "support/TempFolder.h"
#include "widgets/FormServices.h"

#include <QApplication>
#include <QDate>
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

namespace marovin {
namespace {

const std::string kLeaveQuestion = "You have neither successfully e-mailed the results nor "
                                   "printed the test.  Are you sure that you wish to exit?";
const std::string kSendFromDesktop =
    "Please check your mail setup and try again, or send the results from your desktop's mail "
    "program: do you want to open the message there now?";
const std::string kMailProblem = "There was a problem sending mail.\n\n" + kSendFromDesktop;
const std::string kNoMailProgram =
    "Marovin could not open your desktop's mail program.  Please set one up and try again, or "
    "print the test.";
const std::string kInvalidAddress = "Please enter a valid address";

// --- The results text -----------------------------------------------------------------------

std::string CrLfLines(std::initializer_list<std::string> lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line + "\r\n";
    }
    return text;
}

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

TEST(BuildResultsText, ListsDetailsAidsAndEachTopicChange) {
    TestSummary summary;
    summary.details = {
        "Ann", "B",        "Lee",      "S-17", "FIN 300", "02",  "Dr. Moss",
        "Tom", "10:02:03", "10:45:00", "3",    "2",       "67%", "Tuesday, 3 March 2026"};
    summary.zavCalc = true;
    summary.zavHelp = true;
    summary.entries = {{"Bonds", "Yield"}, {"Equity", "Dividends"}, {"Bonds", "Price"}};

    EXPECT_EQ(BuildResultsText(summary), CrLfLines({
                                             "Student Name:    Ann B. Lee",
                                             "Student ID:      S-17",
                                             "Class #:         FIN 300",
                                             "Prof. Name:      Dr. Moss",
                                             "Section #:       02",
                                             "TA Name:         Tom",
                                             "Date:            Tuesday, 3 March 2026",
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

TEST(BuildResultsText, EndsAfterTheAidsWithoutProblems) {
    TestSummary summary;
    summary.details.firstName = "Ann";
    summary.details.lastName = "Lee";
    summary.zavAide = true;
    summary.zavText = true;

    EXPECT_EQ(BuildResultsText(summary), CrLfLines({
                                             "Student Name:    Ann . Lee",
                                             "Student ID:      ",
                                             "Class #:         ",
                                             "Prof. Name:      ",
                                             "Section #:       ",
                                             "TA Name:         ",
                                             "Date:            ",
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
    for (const Case& c : {Case{"Q", "Ana Q. Student", "Ana Q Student"},
                          Case{"Q.", "Ana Q.. Student", "Ana Q. Student"},
                          Case{"", "Ana . Student", "Ana  Student"}}) {
        SCOPED_TRACE(std::string("middle '") + c.middle + "'");
        TestSummary summary;
        summary.details.firstName = "Ana";
        summary.details.middleInitial = c.middle;
        summary.details.lastName = "Student";
        const std::string text = BuildResultsText(summary);
        EXPECT_EQ(text.substr(0, text.find("\r\n")), std::string("Student Name:    ") + c.mailed);
        EXPECT_EQ(PrintedStudentName(summary.details), c.printed);
    }
}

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
    MailResult Send(const MailMessage& message) override {
        sent.push_back(message);
        EXPECT_NE(QApplication::overrideCursor(), nullptr) << "no busy pointer while sending";
        return result;
    }
    bool HandsOver() const override { return handsOver; }
    std::vector<MailMessage> sent;
    MailResult result{MailOutcome::Sent, 0, {}};
    bool handsOver = false;
};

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

struct Detail {
    const char* key;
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
    TestInfoWindow() {
        // A pointer an earlier test left busy must not pass for ours.
        while (QApplication::overrideCursor()) {
            QApplication::restoreOverrideCursor();
        }
        test::KeepSettingsIn(folder.path());
    }

    std::unique_ptr<frmTestInfo> Make() {
        auto transport = std::make_unique<FakeMail>();
        mail = transport.get();
        auto info = std::make_unique<frmTestInfo>(std::move(transport));
        auto handOver = std::make_unique<FakeMail>();
        handOver->handsOver = true;
        handOver->result = {MailOutcome::HandedOver, 0, {}};
        desktopMail = handOver.get();
        info->SetHandOver(std::move(handOver));
        return info;
    }

    static void Type(frmTestInfo& info) {
        for (const Detail& d : kDetails) {
            (info.*d.box)()->setText(QString::fromLatin1(d.value));
        }
    }

    // The details before the test, then the summary after 7 of 9, as a test run shows them;
    // shown without the modal loop, so the test goes on while it is up.
    std::unique_ptr<frmTestInfo> Summary() {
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
        info->show();
        return info;
    }

    static QColor Base(const QWidget* box) { return box->palette().color(QPalette::Base); }

    test::TempFolder folder;
    FakeMail* mail = nullptr;
    // The desktop's mail program, which a failed mail may be handed to.
    FakeMail* desktopMail = nullptr;
};

TEST_F(TestInfoWindow, OkBeforeTheTestStoresTheDetailsForTheNextTest) {
    std::unique_ptr<frmTestInfo> first = Make();
    first->setMode(0);
    EXPECT_EQ(first->Result(), 2);
    EXPECT_TRUE(first->isModal());
    first->show();
    Type(*first);
    first->cmdOk()->click();
    EXPECT_FALSE(first->isVisible());
    EXPECT_EQ(first->Result(), 1);
    EXPECT_FALSE(first->txtStartTime()->text().isEmpty());
    EXPECT_TRUE(dialogs.Shown().empty());

    QSettings settings(QStringLiteral("Marovin"), QStringLiteral("Marovin"));
    settings.beginGroup(QStringLiteral("frmTestInfo"));
    EXPECT_EQ(settings.childKeys().size(), 8);
    for (const Detail& d : kDetails) {
        EXPECT_EQ(settings.value(QLatin1String(d.key)).toString(), QLatin1String(d.value)) << d.key;
    }
    settings.endGroup();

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
    EXPECT_EQ(next->txtEmailAddress()->palette().color(QPalette::Disabled, QPalette::Base),
              QApplication::palette().color(QPalette::Disabled, QPalette::Base));
    EXPECT_TRUE(next->cmdCancel()->isEnabled());
    EXPECT_FALSE(next->cmdCancel()->isHidden()) << "the student may still not take the test";
}

TEST_F(TestInfoWindow, CancelLeavesWithoutKeepingAnything) {
    std::unique_ptr<frmTestInfo> info = Make();
    info->setMode(0);
    info->show();
    EXPECT_TRUE(info->txtFirstName()->text().isEmpty()); // nothing stored yet
    Type(*info);
    info->cmdCancel()->click();
    EXPECT_FALSE(info->isVisible());
    EXPECT_EQ(info->Result(), 2);
    EXPECT_TRUE(info->txtStartTime()->text().isEmpty());
    QSettings settings(QStringLiteral("Marovin"), QStringLiteral("Marovin"));
    EXPECT_TRUE(settings.allKeys().isEmpty());
}

// The close button and Escape leave as Cancel before the test, and as OK after it, with OK's
// question while the results have been neither mailed nor printed.
TEST_F(TestInfoWindow, TheCloseButtonAndEscapeLeaveAsCancelBeforeAndAsOkAfter) {
    for (const bool escape : {false, true}) {
        SCOPED_TRACE(escape ? "Escape" : "close button");
        const auto leave = [escape](frmTestInfo& info) {
            if (escape) {
                QTest::keyClick(&info, Qt::Key_Escape);
            } else {
                info.close();
            }
        };
        std::unique_ptr<frmTestInfo> before = Make();
        EXPECT_TRUE(before->windowFlags().testFlag(Qt::WindowCloseButtonHint));
        before->setMode(0);
        before->show();
        Type(*before);
        leave(*before);
        EXPECT_FALSE(before->isVisible());
        EXPECT_EQ(before->Result(), 2);
        EXPECT_TRUE(before->txtStartTime()->text().isEmpty()) << "no test started";

        dialogs.Clear();
        std::unique_ptr<frmTestInfo> after = Summary();
        EXPECT_FALSE(after->cmdCancel()->isVisible()) << "the test has been taken";
        dialogs.Answer(MsgResult::No);
        leave(*after);
        EXPECT_TRUE(after->isVisible()) << "the student chose to stay";
        leave(*after);
        EXPECT_FALSE(after->isVisible());
        EXPECT_EQ(dialogs.Texts(), std::vector<std::string>(2, kLeaveQuestion));
    }
}

TEST_F(TestInfoWindow, EnterAnswersOkAndTheRunSparesTheWindowWhileItIsLoaded) {
    std::unique_ptr<frmTestInfo> info = Make();
    info->show();
    EXPECT_EQ(info->Result(), 2);

    // The run spares it while it is loaded; destroying it, shown or not, unloads it.
    const QPointer<frmTestInfo> watched = info.get();
    const auto loaded = [&watched] {
        const std::vector<QWidget*> all = WindowRegistry::Instance().Loaded();
        return std::find(all.begin(), all.end(), watched.data()) != all.end();
    };
    EXPECT_TRUE(loaded());
    // Enter in a box answers OK.
    QTest::keyClick(info->txtFirstName(), Qt::Key_Return);
    EXPECT_FALSE(info->isVisible());
    EXPECT_EQ(info->Result(), 1);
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
    EXPECT_EQ(info->txtScore()->text(), QStringLiteral("78%"));
    EXPECT_EQ(info->Score(), 78);
    EXPECT_TRUE(info->ResultsPending());
    EXPECT_TRUE(info->cmdSend()->isEnabled());
    EXPECT_TRUE(info->cmdPrint()->isEnabled());
    EXPECT_FALSE(info->cmdCancel()->isEnabled());
    EXPECT_TRUE(info->txtEmailAddress()->isEnabled());
    EXPECT_EQ(Base(info->txtEmailAddress()), QApplication::palette().color(QPalette::Base));
    for (const QLineEdit* box : {info->txtDate(), info->txtStartTime(), info->txtEndTime(),
                                 info->txtAttempted(), info->txtCorrect(), info->txtScore()}) {
        EXPECT_TRUE(box->isReadOnly());
        EXPECT_NE(Base(box), QApplication::palette().color(QPalette::Base));
    }

    // Shown again, the end of the test stays where it was.
    info->txtEndTime()->setText(QStringLiteral("10:45:00"));
    info->hide();
    info->show();
    EXPECT_EQ(info->txtEndTime()->text(), QStringLiteral("10:45:00"));
}

// The boxes take the desktop's colours, whatever they are: the boxes the student fills in its
// text background, the read-only ones the background of a box that takes no input.
TEST_F(TestInfoWindow, TheBoxesTakeTheDesktopsColours) {
    const QPalette desktop = QApplication::palette();
    QPalette dark = desktop;
    const QColor typed(0x20, 0x24, 0x2B);
    const QColor notTyped(0x3A, 0x40, 0x4A);
    dark.setColor(QPalette::Base, typed);
    dark.setColor(QPalette::Disabled, QPalette::Base, notTyped);
    QApplication::setPalette(dark);
    std::unique_ptr<frmTestInfo> info = Summary();
    QApplication::setPalette(desktop);

    for (const QLineEdit* box : {info->txtDate(), info->txtStartTime(), info->txtEndTime(),
                                 info->txtAttempted(), info->txtCorrect(), info->txtScore()}) {
        SCOPED_TRACE(box->text().toStdString());
        EXPECT_EQ(box->palette().color(QPalette::Active, QPalette::Base), notTyped);
        EXPECT_EQ(box->palette().color(QPalette::Inactive, QPalette::Base), notTyped);
    }
    for (const Detail& d : kDetails) {
        EXPECT_EQ(Base((info.get()->*d.box)()), typed) << d.key;
    }
    EXPECT_EQ(Base(info->txtEmailAddress()), typed);
}

// The summary says which day the test was taken, and no longer asks for the details as the
// window did before the test.
TEST_F(TestInfoWindow, TheSummaryShowsTheDateAndNoLongerAsksForTheDetails) {
    const QString asking = QStringLiteral("Please provide the following information");
    std::unique_ptr<frmTestInfo> before = Make();
    before->setMode(0);
    before->show();
    EXPECT_TRUE(before->TitleLine().startsWith(asking));
    EXPECT_TRUE(before->txtDate()->text().isEmpty());

    const QDate today = QDate::currentDate();
    std::unique_ptr<frmTestInfo> info = Summary();
    EXPECT_FALSE(info->TitleLine().contains(asking));
    EXPECT_FALSE(info->TitleLine().isEmpty());
    const QString date = info->txtDate()->text();
    EXPECT_TRUE(date.contains(QString::number(today.year()))) << date.toStdString();
    EXPECT_TRUE(date.contains(QString::number(today.day()))) << date.toStdString();
    EXPECT_EQ(QLocale::system().toDate(date, QLocale::LongFormat), today) << date.toStdString();
    // Whole in its box: the frame and the text margins take 4 pixels on each side.
    const QLineEdit* box = info->txtDate();
    EXPECT_GE(box->width() - 8, box->fontMetrics().horizontalAdvance(date));
    EXPECT_TRUE(info->rect().contains(box->geometry()));

    info->txtEmailAddress()->setText(QStringLiteral("prof@example.edu"));
    info->cmdSend()->click();
    ASSERT_EQ(mail->sent.size(), 1u);
    EXPECT_NE(mail->sent[0].body.find("Date:            " + date.toStdString() + "\r\n"),
              std::string::npos);
}

TEST_F(TestInfoWindow, LeavingUnsentResultsAsksFirst) {
    std::unique_ptr<frmTestInfo> info = Summary();
    dialogs.Answer(MsgResult::No);
    info->cmdOk()->click();
    ASSERT_EQ(dialogs.Shown().size(), 1u);
    EXPECT_EQ(dialogs.Shown()[0],
              (Message{kLeaveQuestion, "Marovin", MsgButtons::YesNo, MsgIcon::Question}));
    EXPECT_TRUE(info->isVisible());
    EXPECT_EQ(info->Result(), 1); // from the OK before the test

    // A detail corrected in the summary is the one kept for the next test.
    info->txtFirstName()->setText(QStringLiteral("Anne"));
    dialogs.Answer(MsgResult::Yes);
    info->cmdOk()->click();
    EXPECT_FALSE(info->isVisible());
    EXPECT_EQ(info->Result(), 1);
    QSettings settings(QStringLiteral("Marovin"), QStringLiteral("Marovin"));
    EXPECT_EQ(settings.value(QStringLiteral("frmTestInfo/firstName")).toString(),
              QStringLiteral("Anne"));
}

// Escape puts the summary away as it puts away Help and the generated test: as OK does, asking
// first while the results are neither mailed nor printed.
TEST_F(TestInfoWindow, EscapeClosesTheSummaryAsOkDoes) {
    std::unique_ptr<frmTestInfo> info = Summary();
    dialogs.Answer(MsgResult::No);
    QTest::keyClick(info.get(), Qt::Key_Escape);
    ASSERT_EQ(dialogs.Shown().size(), 1u);
    EXPECT_EQ(dialogs.Shown()[0].text, kLeaveQuestion);
    EXPECT_TRUE(info->isVisible());
    dialogs.Answer(MsgResult::Yes);
    QTest::keyClick(info.get(), Qt::Key_Escape);
    EXPECT_FALSE(info->isVisible());
    EXPECT_EQ(info->Result(), 1);
}

TEST_F(TestInfoWindow, MailCarriesTheSummary) {
    std::unique_ptr<frmTestInfo> info = Summary();
    info->txtEmailAddress()->setText(QStringLiteral("prof@example.edu"));
    info->cmdSend()->click();

    TestSummary expected;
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
                        "78%",
                        info->txtDate()->text().toStdString()};
    expected.zavCalc = true;
    expected.zavText = true;
    expected.entries = {{"Bonds", "Yield"}, {"Equity", "Dividends"}};
    ASSERT_EQ(mail->sent.size(), 1u);
    EXPECT_EQ(mail->sent[0].to, "prof@example.edu");
    EXPECT_EQ(mail->sent[0].subject, "From Marovin");
    EXPECT_EQ(mail->sent[0].body, BuildResultsText(expected) + "\r ");
}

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
         {{"no route\n\n" + kSendFromDesktop, "Marovin", MsgButtons::YesNo, MsgIcon::Question}}},
        {"failed without a number",
         {MailOutcome::Failed, 0, "no route"},
         {{kMailProblem, "Marovin", MsgButtons::YesNo, MsgIcon::Question}}},
        {"failed without a reason",
         {MailOutcome::Failed, 75, {}},
         {{kMailProblem, "Marovin", MsgButtons::YesNo, MsgIcon::Question}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dialogs.Clear();
        std::unique_ptr<frmTestInfo> info = Summary();
        mail->result = c.result;
        dialogs.Answer(MsgResult::No); // not from the desktop's mail program
        info->txtEmailAddress()->setText(QStringLiteral("prof@example.edu"));
        info->cmdSend()->click();

        EXPECT_EQ(dialogs.Shown(), c.shown);
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        const bool sent = c.result.outcome == MailOutcome::Sent;
        EXPECT_EQ(info->ResultsPending(), !sent);
        if (c.result.outcome == MailOutcome::Failed) {
            // Ready for the student to correct the address.
            EXPECT_EQ(info->focusWidget(), info->txtEmailAddress());
            EXPECT_EQ(info->txtEmailAddress()->selectedText(), QStringLiteral("prof@example.edu"));
        }

        dialogs.Clear();
        info->cmdOk()->click();
        EXPECT_EQ(dialogs.Texts(),
                  sent ? std::vector<std::string>{} : std::vector<std::string>{kLeaveQuestion});
        EXPECT_FALSE(info->isVisible());
    }
}

// A mail that failed says what the student can do: send the results from the desktop's mail
// program, which opens with the same message, or print the test. Where the desktop's mail program
// was the way already, or cannot be opened either, the student is told so and to print.
TEST_F(TestInfoWindow, AFailedMailOffersTheDesktopsMailProgram) {
    struct Case {
        const char* name;
        bool transportHandsOver;
        MailOutcome handOver;
        std::vector<std::string> said;
        std::size_t handedOver;
    };
    const Case cases[] = {
        {"sendmail failed, handed over", false, MailOutcome::HandedOver, {kMailProblem}, 1},
        {"sendmail failed, no mail program",
         false,
         MailOutcome::Failed,
         {kMailProblem, kNoMailProgram},
         1},
        {"no mail program", true, MailOutcome::HandedOver, {kNoMailProgram}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dialogs.Clear();
        std::unique_ptr<frmTestInfo> info = Summary();
        mail->result = {MailOutcome::Failed, 0, {}};
        mail->handsOver = c.transportHandsOver;
        desktopMail->result = {c.handOver, 0, {}};
        info->txtEmailAddress()->setText(QStringLiteral("prof@example.edu"));
        dialogs.Answer(MsgResult::Yes);
        info->cmdSend()->click();
        EXPECT_EQ(dialogs.Texts(), c.said);
        ASSERT_EQ(desktopMail->sent.size(), c.handedOver);
        if (c.handedOver > 0) {
            ASSERT_EQ(mail->sent.size(), 1u);
            EXPECT_EQ(desktopMail->sent[0].to, mail->sent[0].to);
            EXPECT_EQ(desktopMail->sent[0].subject, mail->sent[0].subject);
            EXPECT_EQ(desktopMail->sent[0].body, mail->sent[0].body);
        }
        EXPECT_TRUE(info->ResultsPending()) << "only the student knows whether it went";
    }
}

TEST_F(TestInfoWindow, RefusedAddressesAreNeverSent) {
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
        EXPECT_EQ(info->focusWidget(), info->txtEmailAddress());
    }
}

TEST_F(TestInfoWindow, OnlyAPrintedTestEndsThePending) {
    frmMain main;
    frmProb problems(main, nullptr);
    PrintingAids aids;
    problems.SetAids(&aids);
    for (const bool succeeds : {true, false}) {
        SCOPED_TRACE(succeeds ? "printed" : "cancelled or failed");
        aids.printed.clear();
        aids.succeeds = succeeds;
        std::unique_ptr<frmTestInfo> info = Summary();
        info->setProbForm(&problems);
        info->cmdPrint()->click();

        ASSERT_EQ(aids.printed.size(), 1u);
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

    std::unique_ptr<frmTestInfo> alone = Summary();
    alone->cmdPrint()->click();
    EXPECT_TRUE(alone->ResultsPending());
    EXPECT_TRUE(dialogs.Shown().empty());
}

} // namespace
} // namespace marovin
