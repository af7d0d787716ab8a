#include "practice/ProblemRun.h"

#include "calculator/frmCalc.h"
#include "core/CFile.h"
#include "platform/BinaryFile.h"
#include "core/CNameList.h"
#include "core/NumberText.h"
#include "core/ProblemRunner.h"
#include "core/Globals.h"
#include "core/EquationForm.h"
#include "shell/FileCommands.h"
#include "shell/HelpViewer.h"
#include "shell/PageBrowser.h"
#include "widgets/DataFolder.h"
#include "shell/frmMain.h"
#include "support/FakeTemplate.h"
#include "support/Fakes.h"
#include "support/MarovinTest.h"
#include "support/ProblemFiles.h"
#include "support/SettingsFolder.h"
#include "support/TempFolder.h"
#include "support/UnwritablePaths.h"
#include "practice/GenerateTest.h"
#include "practice/frmPrintToFile.h"
#include "templates/GetClassFromTemplate.h"
#include "templates/TestableCAlg3.h"
#include "templates/TestableCAlg4.h"
#include "templates/TestableCBV.h"
#include "templates/TestableCCAPM.h"
#include "templates/TestableCCC.h"
#include "templates/TestableCDCF.h"
#include "templates/TestableCFSA.h"
#include "templates/TestableCIR.h"
#include "templates/TestableCPD.h"
#include "templates/TestableCPV.h"
#include "templates/TestableCSV.h"
#include "widgets/ButtonBar.h"
#include "widgets/FileDialogs.h"
#include "widgets/FormServices.h"
#include "widgets/Pause.h"
#include "widgets/TextPrinter.h"
#include "widgets/TextWindow.h"
#include "widgets/frmGuage.h"
#include "worksheet/frmWork.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>
#include <QUrl>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTest>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRadioButton>
#include <QTextEdit>

#include <algorithm>
#include <cstring>
#include <deque>
#include <filesystem>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace marovin::problemrun_test {
namespace {

const std::string kExerciseQuestion =
    "You have already attempted all problems from the exercise you originally selected.  Click "
    "'Yes' to allow Marovin to generate additional problems from the same selection, or click "
    "'No' to go back to the sub-topics selection screen.";
const std::string kTestQuestion =
    "This is the last problem in the test.  Do you wish to stop taking the test?  Click 'Yes' to "
    "quit the test and see a test summary or click 'No' to review the test.";
// The save question, whether the problems or the program are left.
const std::string kSaveQuestion = "Save file before exiting?";
const std::string kExitQuestion = "Do you want to exit Marovin?";

class ScriptedFiles final : public FileDialogs {
public:
    std::optional<FileChoice> ShowSave(QWidget*, const QString&, bool) override { return Next(); }
    std::optional<FileChoice> ShowOpen(QWidget*, const QString&) override { return Next(); }
    void Choose(const std::string& path) {
        answers.push_back(FileChoice{QString::fromStdString(path), QStringLiteral("file.zav")});
    }
    void Cancel() { answers.push_back(std::nullopt); }
    void Clear() {
        answers.clear();
        afterChoice = nullptr;
    }

    // What happens once the student has chosen a file, before the command goes on.
    std::function<void()> afterChoice;

private:
    std::optional<FileChoice> Next() {
        if (answers.empty()) {
            return std::nullopt;
        }
        auto a = answers.front();
        answers.pop_front();
        if (a && afterChoice) {
            afterChoice();
        }
        return a;
    }
    std::deque<std::optional<FileChoice>> answers;
};

// A window of a later part of the program, known by its caption.
class FakeWindow final : public QWidget {
public:
    explicit FakeWindow(const QString& caption) {
        setWindowTitle(caption);
        WindowRegistry::Instance().Register(this);
    }
    ~FakeWindow() override { WindowRegistry::Instance().Unregister(this); }
};

class FakeEquationWindows final : public EquationWindows {
public:
    EquationWindow NewWorksheet(std::int16_t mode, const QString& question,
                                std::function<frmProb*()> problemWindow) override {
        questions.push_back(question);
        return Make(mode == 1   ? QStringLiteral("ZavAide")
                    : mode == 2 ? QStringLiteral("ZavDoc")
                                : QStringLiteral("Worksheet"),
                    std::move(problemWindow));
    }
    EquationWindow NewGraphsheet(std::function<frmProb*()> problemWindow) override {
        return Make(QStringLiteral("Graphsheet"), std::move(problemWindow));
    }
    EquationWindow Make(const QString& caption, std::function<frmProb*()> problemWindow) {
        auto* window = new FakeWindow(caption);
        windows.emplace_back(window);
        getters.push_back(std::move(problemWindow));
        forms.push_back(std::make_unique<test::RecordingEquationForm>());
        return {window, forms.back().get()};
    }
    std::vector<QPointer<QWidget>> windows;
    std::vector<std::function<frmProb*()>> getters;
    std::vector<std::unique_ptr<test::RecordingEquationForm>> forms;
    std::vector<QString> questions;
};

class FakeTestInfo final : public TestInformation {
public:
    explicit FakeTestInfo(std::vector<std::string>* log) : m_log(log) {
        window = new FakeWindow(QStringLiteral("Test Information"));
    }
    ~FakeTestInfo() override { delete window.data(); }
    QWidget* Window() override { return window; }
    void setMode(std::int16_t mode) override {
        m_log->push_back("mode " + std::to_string(mode));
        m_mode = mode;
    }
    std::int16_t Result() const override { return result; }
    void ShowModal() override {
        m_log->push_back("ShowModal");
        if (m_mode == 1 && onSummary) {
            onSummary();
        }
    }
    void setNumberAttempted(std::int16_t n) override {
        m_log->push_back("attempted " + std::to_string(n));
    }
    void setNumberCorrect(std::int16_t) override {}
    void setZavCalcState(bool) override {}
    void setZavAideState(bool) override {}
    void setZavHelpState(bool) override {}
    void setZavTextState(bool) override {}
    void setProbForm(frmProb* form) override { probForm = form; }
    void AddSubTopic(const std::string&, const std::string&) override {
        m_log->push_back("AddSubTopic");
    }

    QPointer<QWidget> window;
    std::int16_t result = 1;
    frmProb* probForm = nullptr;
    // What the student does in the summary.
    std::function<void()> onSummary;

private:
    std::vector<std::string>* m_log;
    std::int16_t m_mode = 0;
};

void Flush() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Passes every box on to `inner`, first looking at what stands behind it.
class LookingDialogs final : public Dialogs {
public:
    LookingDialogs(Dialogs& inner, std::function<void()> look)
        : m_inner(inner), m_look(std::move(look)) {}
    MsgResult Show(const Message& message) override {
        m_look();
        return m_inner.Show(message);
    }
    void Beep() override { m_inner.Beep(); }

private:
    Dialogs& m_inner;
    std::function<void()> m_look;
};

class ProblemRunTest : public test::MarovinTest {
protected:
    ProblemRunTest() {
        test::KeepSettingsIn(folder.path());
        test::ResetGlobals();
        main.SetCommands(&commands);
        main.Load();
        main.show();
    }
    ~ProblemRunTest() override {
        if (frmProb* w = CurrentProblemWindow()) {
            delete w->parentWidget();
        }
        Flush();
        test::ResetGlobals();
    }

    ProblemRunServices Services() {
        ProblemRunServices services;
        services.commands = &commands;
        services.equationWindows = &equations;
        services.newTestInfo = [this]() -> std::unique_ptr<TestInformation> {
            auto info = std::make_unique<FakeTestInfo>(&infoLog);
            testInfo = info.get();
            return info;
        };
        services.returnToSelection = [this](bool subTopics) {
            returns.push_back(subTopics ? "sub-topics" : "topics");
        };
        return services;
    }

    frmProb* Start(std::initializer_list<std::int16_t> ids) {
        CTemplate list;
        for (std::int16_t id : ids) {
            list.AddTemplate(id);
        }
        list.NextTemplate();
        G().ProblemList = std::move(list);
        window = ShowProblemWindow(main, Services());
        run = CurrentProblemRun();
        return window;
    }

    // Clicks the problem's correct answer, or the first wrong one.
    void Answer(bool right) {
        const std::int16_t correct = window->ProbTemplate()->CorrectIdx();
        window->optAnswer(right ? correct : (correct == 0 ? 1 : 0))->click();
    }

    // A run of `ids` saved to `path`, each problem answered as `answers` says ('r' right, 'w'
    // wrong, anything else not at all), then left through Exit, which writes the last problem
    // and closes the save file.
    void SaveRun(const std::string& path, std::initializer_list<std::int16_t> ids,
                 std::string_view answers) {
        Start(ids);
        files.Choose(path);
        ASSERT_TRUE(commands.OpenSaveFile(window, 1));
        for (std::size_t i = 0; i < ids.size(); ++i) {
            if (i > 0) {
                run->ProbNext();
            }
            if (i < answers.size() && (answers[i] == 'r' || answers[i] == 'w')) {
                Answer(answers[i] == 'r');
            }
        }
        window->MenuClick(6);
        Flush();
    }

    // The three result flags of every record of a problem file, in file order.
    static std::vector<std::vector<std::int16_t>> Markers(const std::string& path) {
        class Results final : public AnswerMarkers {
        public:
            explicit Results(std::int16_t answers) : m_answers(answers) {}
            void FileOutFormState(CFile&) override {}
            void FileInFormState(CFile& file, bool) override {
                for (std::int16_t a = 0; a < m_answers; ++a) {
                    file.Skip(8);
                    file.GetDouble();
                }
                for (int k = 0; k < 3; ++k) {
                    flags.push_back(file.GetInteger());
                }
            }
            std::vector<std::int16_t> flags;

        private:
            std::int16_t m_answers;
        };
        std::vector<std::vector<std::int16_t>> all;
        CFile file;
        file.setName(path);
        CTemplate ids;
        if (!file.OpenFileReview(ids)) {
            return all;
        }
        for (std::int16_t i = 0; i < ids.count(); ++i) {
            std::string code;
            if (!file.ReadProblemFileFormName(code)) {
                break;
            }
            std::unique_ptr<TemplateClass> problem = GetClassFromTemplate(ids.GetTemplateID(i));
            problem->SetListObject(&G().NameList());
            problem->setTemplateId(ids.GetTemplateID(i));
            Results results(problem->numAns());
            std::int16_t number = 0;
            file.FileInProblemBinary(&results, *problem, true, number);
            all.push_back(results.flags);
        }
        file.CloseFile();
        return all;
    }

    // Between the runs of one test: the program as at its start, the main window shown.
    void StartOver() {
        test::ResetGlobals();
        main.show();
        files.Clear();
        dialogs.Clear();
        returns.clear();
        programEnded = false;
    }
    static void CloseSaveFile() {
        if (G().Files.SaveFile().IsFileOpen()) {
            G().Files.SaveFile().CloseFile();
            G().Files.SaveFile().ResetFile();
        }
    }
    // The run's window gone, whether the run ended or not, and the save file closed.
    void EndRun() {
        CloseSaveFile();
        if (window) {
            delete window->parentWidget();
        }
        Flush();
    }

    // Reviews the file at `path`, whose records between the first and `last` (the last record)
    // are damaged: each says the one damaged-record message and shows nothing, the walk arrives
    // at `last` as written, and the file keeps its bytes.
    void ExpectDamagedRecordsPassedOver(const std::string& path, std::size_t records,
                                        TemplateClass& last) {
        const std::string bytes = test::ReadBytes(path);
        // What the problem area shows while each box is up: nothing of the problem before.
        std::vector<std::string> behindBoxes;
        LookingDialogs looking(dialogs, [&] {
            std::string shown = window->txtQuestion()->toPlainText().toStdString();
            for (int i = 0; i < frmProb::kMaxAnswers; ++i) {
                shown += window->lblAnswer(i)->text().toStdString();
            }
            behindBoxes.push_back(shown);
        });
        const ScopedDialogs scoped(looking);
        files.Choose(path);
        commands.OpenReviewFile(nullptr, 2);
        ASSERT_TRUE(window);
        ASSERT_NE(window->ProbTemplate(), nullptr);
        std::vector<std::string> said;
        for (std::size_t i = 2; i < records; ++i) {
            run->ProbNext();
            EXPECT_EQ(window->ProbTemplate(), nullptr);
            EXPECT_TRUE(window->txtQuestion()->toPlainText().isEmpty());
            said.push_back("Problem " + std::to_string(i) +
                           " of the file 'file.zav' contains invalid data and cannot be shown.");
        }
        run->ProbNext();
        ASSERT_NE(window->ProbTemplate(), nullptr) << "the walk goes on past them";
        EXPECT_EQ(window->lblNumber()->text(), QString::number(records));
        std::string question = last.GenerateQuestion();
        std::erase(question, '\r'); // the question box keeps a line break as one character
        EXPECT_EQ(window->txtQuestion()->toPlainText().toStdString(), question);
        EXPECT_EQ(dialogs.Texts(), said) << "one message each, and no other box";
        EXPECT_EQ(behindBoxes, std::vector<std::string>(said.size()));
        EndRun();
        EXPECT_EQ(test::ReadBytes(path), bytes);
    }

    int Button5() const { return main.barTop()->State(QStringLiteral("5")); }
    int Count(const std::string& text) const {
        int n = 0;
        for (const std::string& t : dialogs.Texts()) {
            n += t == text ? 1 : 0;
        }
        return n;
    }

    test::TempFolder folder;
    ScopedPause noWait{[](int) {}};
    ScriptedFiles files;
    frmMain main;
    FileCommands commands{main, files, [this] {
                              WindowHooks hooks;
                              hooks.showProblemWindow = [this] {
                                  window = ShowProblemWindow(main, Services());
                                  run = CurrentProblemRun();
                              };
                              // As the program wires them.
                              hooks.leaveRun = [](const std::function<bool()>& askExit) {
                                  ProblemRun* going = CurrentProblemRun();
                                  return going ? going->LeaveForProgramEnd(askExit) : askExit();
                              };
                              hooks.endProgram = [this] { programEnded = true; };
                              return hooks;
                          }()};
    FakeEquationWindows equations;
    std::vector<std::string> infoLog;
    std::vector<std::string> returns;
    FakeTestInfo* testInfo = nullptr;
    QPointer<frmProb> window;
    ProblemRun* run = nullptr;
    bool programEnded = false;
};

const std::initializer_list<std::int16_t> kTen = {1500, 1501, 1502, 1503, 1504,
                                                  1505, 1506, 1600, 1601, 1602};

TEST_F(ProblemRunTest, TenProblemRunMovesBackAndSkipsToTheLastRecord) {
    ASSERT_NE(Start(kTen), nullptr);
    Globals& g = G();
    for (int i = 0; i < 5; ++i) {
        run->ProbNext();
    }
    EXPECT_EQ(g.Files.TempProblemFile().count(), 5);
    EXPECT_EQ(g.ProblemNumber, 6);
    EXPECT_TRUE(g.Files.TempProblemFile().NewProb());
    Answer(false);
    for (int i = 0; i < 3; ++i) {
        run->ProbPrev();
    }
    EXPECT_EQ(g.ProblemNumber, 3);
    EXPECT_EQ(window->lblNumber()->text(), QStringLiteral("3"));
    EXPECT_EQ(window->ProbTemplate()->templateId(), 1502);
    EXPECT_EQ(Button5(), ButtonBar::Normal);
    run->SkipToLastProblem();
    EXPECT_EQ(g.ProblemNumber, 6);
    EXPECT_TRUE(g.Files.TempProblemFile().LastProblem());
    EXPECT_EQ(Button5(), ButtonBar::Disabled);
    // Problem 6 was written when it was left: its wrong answer came back with it.
    EXPECT_TRUE(window->lblResult(1)->isVisibleTo(window));
    run->ProbNext();
    EXPECT_EQ(g.ProblemNumber, 7);
    EXPECT_EQ(g.Files.TempProblemFile().count(), 6);
    EXPECT_EQ(window->ProbTemplate()->templateId(), 1506);
    EXPECT_TRUE(dialogs.Texts().empty());
}

// A click that arrives while Next waits its second was made on the problem on display. It never
// answers the next problem, which the student has not seen yet, and the problem it was made on
// is left as it was: in Practice and in Test mode, on screen and in the run's file.
TEST_F(ProblemRunTest, AClickWhileNextWaitsAnswersNeitherProblem) {
    for (const RunMode mode : {RunMode::Practice, RunMode::Test}) {
        SCOPED_TRACE(mode == RunMode::Test ? "test" : "practice");
        StartOver();
        G().runMode = mode;
        ASSERT_NE(Start({1500, 1501, 1502}), nullptr);
        Answer(true);
        std::vector<AnswerMark> first;
        for (int i = 0; i < 4; ++i) {
            first.push_back(window->Session().Mark(i));
        }
        const int other = window->ProbTemplate()->CorrectIdx() == 3 ? 2 : 3;
        bool clicked = false;
        {
            ScopedPause meanwhile([&](int) {
                if (clicked) {
                    return;
                }
                clicked = true;
                window->optAnswer(other)->click();
                EXPECT_FALSE(window->optAnswer(other)->isChecked()) << "nothing moves meanwhile";
                EXPECT_FALSE(window->picIncorrect(other)->isVisibleTo(window));
            });
            main.MenuClick(10);
        }
        ASSERT_TRUE(clicked);
        ASSERT_EQ(window->lblNumber()->text(), QStringLiteral("2"));
        EXPECT_FALSE(window->Session().Scored());
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(window->Session().Mark(i), AnswerMark{}) << i;
            EXPECT_FALSE(window->optAnswer(i)->isChecked()) << i;
        }
        EXPECT_FALSE(window->lblResult(0)->isVisibleTo(window));
        EXPECT_FALSE(window->lblResult(1)->isVisibleTo(window));
        EXPECT_EQ(window->NumberCorrect(), 1);

        // Back on problem 1 (problem 2 is written as it stands), then on problem 2 as stored.
        run->ProbPrev();
        ASSERT_EQ(window->lblNumber()->text(), QStringLiteral("1"));
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(window->Session().Mark(i), first[static_cast<std::size_t>(i)]) << i;
        }
        run->ProbNext();
        ASSERT_EQ(window->lblNumber()->text(), QStringLiteral("2"));
        EXPECT_FALSE(window->Session().Scored());
        EXPECT_EQ(window->NumberCorrect(), 1);
        EndRun();
    }
}

// What the student does in the last moment of a command's wait, arriving only once the wait is
// over: a click on an option, Space on another (the one with the keyboard) and the keys 1 to 4.
void PostLateInput(frmProb& w) {
    QRadioButton* clicked = w.optAnswer(1);
    const QPointF at = QRectF(clicked->rect()).center();
    const QPointF global = clicked->mapToGlobal(at);
    QCoreApplication::postEvent(clicked,
                                new QMouseEvent(QEvent::MouseButtonPress, at, global,
                                                Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(clicked,
                                new QMouseEvent(QEvent::MouseButtonRelease, at, global,
                                                Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
    QRadioButton* focused = w.optAnswer(2);
    focused->setFocus();
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QCoreApplication::postEvent(
            focused, new QKeyEvent(type, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" ")));
    }
    for (int k = 0; k < 4; ++k) {
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QCoreApplication::postEvent(focused, new QKeyEvent(type, Qt::Key_1 + k, Qt::NoModifier,
                                                               QString::number(k + 1)));
        }
    }
}

// Input belongs to the problem that was on screen when it was made. Made in the last moment of
// the wait, it arrives once the command has shown the next problem, which the student has not
// seen: it answers nothing there, in Practice, in a test and in a review (whose file keeps its
// bytes), whether the command was Forward, Backward or one passed on from the worksheet.
TEST_F(ProblemRunTest, InputMadeBeforeAProblemIsShownNeverActsOnIt) {
    enum class Kind { Practising, Testing, Reviewing };
    struct Command {
        const char* name;
        std::int16_t menuIdx;
        bool passedOn;
    };
    const Command kCommands[] = {{"Forward", 10, false},
                                 {"Backward", 9, false},
                                 {"Forward passed on from the worksheet", 10, true},
                                 {"Backward passed on from the worksheet", 9, true}};
    const std::string path = folder / "reviewed.zav";
    for (const Kind kind : {Kind::Practising, Kind::Testing, Kind::Reviewing}) {
        for (const Command& command : kCommands) {
            SCOPED_TRACE(testing::Message() << command.name << " in "
                                            << (kind == Kind::Practising ? "practice"
                                                : kind == Kind::Testing  ? "a test"
                                                                         : "a review"));
            StartOver();
            std::string bytes;
            if (kind == Kind::Reviewing) {
                ASSERT_NO_FATAL_FAILURE(SaveRun(path, {1500, 1501, 1502}, ""));
                bytes = test::ReadBytes(path);
                files.Choose(path);
                commands.OpenReviewFile(nullptr, 2);
            } else {
                G().runMode = kind == Kind::Testing ? RunMode::Test : RunMode::Practice;
                Start({1500, 1501, 1502});
            }
            ASSERT_TRUE(window);
            run->ProbNext(); // Backward has a problem to go back to
            const QString before = window->lblNumber()->text();
            const std::int16_t correct = window->NumberCorrect();
            main.SetActiveChild(window);
            QApplication::setActiveWindow(&main);
            window->txtQuestion()->setFocus();
            dialogs.Clear();
            {
                ScopedPause lastMoment([this](int) { PostLateInput(*window); });
                if (command.passedOn) {
                    PauseFor(1000); // the worksheet's own wait, then the problem window's
                    window->MenuClick(command.menuIdx);
                } else {
                    main.MenuClick(command.menuIdx);
                }
            }
            for (int i = 0; i < 3; ++i) {
                QCoreApplication::processEvents();
            }
            ASSERT_TRUE(window);
            ASSERT_NE(window->lblNumber()->text(), before) << "the command showed a problem";
            EXPECT_FALSE(window->Session().Scored());
            EXPECT_FALSE(window->AnswerAreaChanged());
            for (int i = 0; i < 4; ++i) {
                EXPECT_EQ(window->Session().Mark(i), AnswerMark{}) << i;
                EXPECT_FALSE(window->optAnswer(i)->isChecked()) << i;
                EXPECT_FALSE(window->optAnswer(i)->isDown()) << i;
            }
            EXPECT_FALSE(window->lblResult(0)->isVisibleTo(window));
            EXPECT_FALSE(window->lblResult(1)->isVisibleTo(window));
            EXPECT_EQ(window->NumberCorrect(), correct);
            EXPECT_TRUE(dialogs.Texts().empty());
            if (kind == Kind::Reviewing) {
                EXPECT_EQ(test::ReadBytes(path), bytes);
            }
            // Input made once the problem is on screen is the student's answer to it.
            window->optAnswer(3)->click();
            EXPECT_TRUE(window->Session().Scored());
            EndRun();
            if (kind == Kind::Reviewing) {
                std::filesystem::remove(path);
            }
        }
    }
}

// A command made in the last moment of a wait is no answer: it keeps its turn and runs once the
// command before it has shown its problem, with its own wait.
TEST_F(ProblemRunTest, ACommandMadeInTheLastMomentOfAWaitRunsAfterIt) {
    Start({1500, 1501, 1502});
    main.SetActiveChild(window);
    QApplication::setActiveWindow(&main);
    window->txtQuestion()->setFocus();
    std::vector<int> waits;
    {
        ScopedPause lastMoment([&](int ms) {
            waits.push_back(ms);
            if (waits.size() == 1) {
                // Forward chosen again, arriving once the wait is over.
                QMetaObject::invokeMethod(
                    &main, [this] { main.MenuClick(10); }, Qt::QueuedConnection);
            }
        });
        main.MenuClick(10);
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::processEvents();
        }
    }
    EXPECT_EQ(window->lblNumber()->text(), QStringLiteral("3"));
    EXPECT_EQ(waits, (std::vector<int>{1000, 1000}));
    EXPECT_FALSE(window->Session().Scored());
}

// A test's rules hold in a help window opened before it: once the test has begun, a topic help
// page or a text page left on display gives way to how to use the program unless the test
// allows that kind of page, as Help asked for again would do; a page the test allows stays.
// Once the test is over, its page is the student's to go back to.
TEST_F(ProblemRunTest, AHelpWindowOpenBeforeATestKeepsTheTestsRules) {
    const auto page = [](const char* name) {
        return QUrl::fromLocalFile(FindDataFile(DataFolder(), QString::fromLatin1(name)));
    };
    const QUrl index = page("zavhelp/index.htm");
    for (const char* const shown : {"zavhelp/bv.htm", "zavtext/index.htm"}) {
        for (const bool aids : {false, true}) {
            SCOPED_TRACE(testing::Message() << shown << (aids ? ", aids on" : ", aids off"));
            StartOver();
            ShowHelpViewer(&main);
            QPointer<HelpViewer> viewer;
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (auto* help = qobject_cast<HelpViewer*>(w)) {
                    viewer = help;
                }
            }
            ASSERT_TRUE(viewer);
            viewer->Browser()->setSource(page(shown));
            ASSERT_EQ(viewer->Browser()->source(), page(shown));
            G().runMode = RunMode::Test;
            G().ZavHelpAllowed = G().ZavTextAllowed = aids;
            Start({1500, 1501});
            ASSERT_TRUE(window);
            EXPECT_EQ(viewer->Browser()->source(), aids ? page(shown) : index);
            EXPECT_EQ(viewer->Browser()->isBackwardAvailable(), aids)
                << "nothing of a closed page stays in the history";
            EXPECT_EQ(
                viewer->Browser()->toPlainText().contains("closed, as the test's preferences say"),
                !aids);
            EXPECT_TRUE(dialogs.Texts().empty());
            // The test over, the index no longer speaks of closed pages.
            dialogs.Answer(MsgResult::Yes);
            window->MenuClick(6);
            EXPECT_TRUE(run->Ended());
            EXPECT_FALSE(
                viewer->Browser()->toPlainText().contains("closed, as the test's preferences say"));
            delete viewer.data();
            EndRun();
        }
    }
}

// With a save file open the status bar's count box gives the number the problem on display will
// have in it: the problems the file holds, plus one. Without one it stays as the file fields left
// it, empty.
TEST_F(ProblemRunTest, TheCountIsTheNumberTheProblemWillHaveInTheSaveFile) {
    Start({1500, 1501, 1502});
    const auto count = [this] { return main.txtStatCount()->text().toStdString(); };
    EXPECT_EQ(count(), "");
    run->ProbNext();
    EXPECT_EQ(count(), "");
    files.Choose(folder / "kept.zav");
    ASSERT_TRUE(commands.OpenSaveFile(window, 1));
    window->ShowSaveCount();
    const CFile& save = G().Files.SaveFile();
    ASSERT_EQ(save.count(), 1) << "problem 1 went into the new file";
    EXPECT_EQ(count(), "2");
    run->ProbNext();
    ASSERT_EQ(save.count(), 2);
    EXPECT_EQ(count(), "3");
    run->ProbPrev();
    ASSERT_EQ(save.count(), 3) << "problem 3 was written as it was left";
    EXPECT_EQ(count(), "4");
    run->ProbNext();
    run->ProbNext(); // past the set, which a save file lets go on
    EXPECT_EQ(count(), std::to_string(save.count() + 1));
    CloseSaveFile();
}

TEST_F(ProblemRunTest, PreviousOnTheFirstProblemSaysSoAndWritesItOnce) {
    Start({1500, 1501});
    run->ProbPrev();
    run->ProbPrev();
    EXPECT_EQ(Count("No more previous problems."), 2);
    run->ProbNext();
    run->ProbPrev();
    EXPECT_EQ(G().ProblemNumber, 1);
    EXPECT_EQ(window->ProbTemplate()->templateId(), 1500);
}

TEST_F(ProblemRunTest, SaveAndTemporaryFilesAdvanceTogether) {
    Start({1500, 1501, 1502, 1503});
    files.Choose(folder / "saved.zav");
    ASSERT_TRUE(commands.OpenSaveFile(window, 1));
    Globals& g = G();
    run->ProbNext();
    run->ProbNext();
    run->ProbNext();
    EXPECT_EQ(g.Files.SaveFile().count(), 3);
    run->ProbPrev();
    run->ProbPrev();
    EXPECT_FALSE(g.Files.SaveFile().NewProb());
    EXPECT_FALSE(g.Files.TempProblemFile().NewProb());
    EXPECT_EQ(window->ProbTemplate()->templateId(), 1501);
    run->ProbPrev();
    run->ProbPrev(); // on the first: no more
    run->SkipToLastProblem();
    run->ProbNext();
    EXPECT_TRUE(g.Files.SaveFile().NewProb());
    EXPECT_TRUE(g.Files.TempProblemFile().NewProb());
    EXPECT_EQ(g.Files.SaveFile().count(), 4);
    EXPECT_EQ(g.Files.TempProblemFile().count(), 4);
    // Leaving with a save file open asks nothing and writes the problem on display.
    window->TBClick(0);
    EXPECT_EQ(g.Files.SaveFile().count(), 5);
    EXPECT_TRUE(dialogs.Texts() == std::vector<std::string>{"No more previous problems."});
    EXPECT_TRUE(g.Files.SaveFile().NewProb());
}

TEST_F(ProblemRunTest, EndOfSetQuestionsHaveTheirTexts) {
    Start({1500, 1501});
    run->ProbNext();
    dialogs.Answer(MsgResult::Yes);
    run->ProbNext();
    EXPECT_EQ(Count(kExerciseQuestion), 1);
    EXPECT_EQ(G().ProblemNumber, 3);
    EXPECT_EQ(window->ProbTemplate()->templateId(), 1500);
    ASSERT_FALSE(dialogs.Shown().empty());
    EXPECT_EQ(dialogs.Shown().back().icon, MsgIcon::Question);
    EXPECT_EQ(dialogs.Shown().back().buttons, MsgButtons::YesNo);
}

TEST_F(ProblemRunTest, CancelAfterTheEndOfSetQuestionLeavesEverythingAsItWas) {
    Start({1500, 1501});
    Globals& g = G();
    run->ProbNext();
    Answer(true);
    dialogs.Answer(MsgResult::No);
    dialogs.Answer(MsgResult::Cancel);
    run->ProbNext();
    EXPECT_EQ(Count(kSaveQuestion), 1);
    ASSERT_TRUE(window);
    EXPECT_FALSE(run->Ended());
    EXPECT_EQ(g.Files.TempProblemFile().count(), 1);
    EXPECT_TRUE(g.ProblemList.IsLastTemplate());
    EXPECT_EQ(g.ProblemNumber, 2);
    EXPECT_EQ(g.NewProblemCount, 1);
    // Going on writes problem 2 once, and both problems read back with their own classes.
    dialogs.Answer(MsgResult::Yes);
    run->ProbNext();
    EXPECT_EQ(g.Files.TempProblemFile().count(), 2);
    run->ProbPrev();
    EXPECT_EQ(g.ProblemNumber, 2);
    EXPECT_EQ(window->ProbTemplate()->templateId(), 1501);
    EXPECT_TRUE(window->lblResult(0)->isVisibleTo(window));
    run->ProbPrev();
    EXPECT_EQ(g.ProblemNumber, 1);
    EXPECT_EQ(window->ProbTemplate()->templateId(), 1500);
    run->ProbPrev();
    EXPECT_EQ(Count("No more previous problems."), 1);
}

TEST_F(ProblemRunTest, SavingOnLeavingKeepsEveryProblemSeenTheLastIncluded) {
    Start({1500, 1501, 1502});
    Answer(true); // work to keep
    run->ProbNext();
    run->ProbNext();
    dialogs.Answer(MsgResult::Yes);
    files.Choose(folder / "kept.zav");
    window->TBClick(0);
    EXPECT_EQ(Count(kSaveQuestion), 1);
    EXPECT_TRUE(run == nullptr || CurrentProblemWindow() == nullptr);
    ASSERT_TRUE(G().Files.SaveFile().IsFileOpen());
    EXPECT_EQ(G().Files.SaveFile().count(), 3);
    EXPECT_TRUE(returns == std::vector<std::string>{"topics"});
}

TEST_F(ProblemRunTest, SavingOnLeavingAfterGoingBackKeepsTheLaterProblems) {
    Start({1500, 1501, 1502, 1503});
    run->ProbNext();
    run->ProbNext();
    Answer(false); // problem 3 wrong
    run->ProbNext();
    Answer(true); // problem 4 right
    run->ProbPrev();
    run->ProbPrev();
    dialogs.Answer(MsgResult::Yes);
    files.Choose(folder / "kept.zav");
    window->TBClick(0);
    ASSERT_TRUE(G().Files.SaveFile().IsFileOpen());
    EXPECT_EQ(G().Files.SaveFile().count(), 4);
    // Read back in order as a review: every record with its own class.
    G().Files.SaveFile().CloseFile();
    G().Files.SaveFile().ResetFile();
    CFile review;
    review.setName(folder / "kept.zav");
    CTemplate ids;
    ASSERT_TRUE(review.OpenFileReview(ids));
    ASSERT_EQ(ids.count(), 4);
    for (std::int16_t i = 0; i < 4; ++i) {
        EXPECT_EQ(ids.GetTemplateID(i), 1500 + i);
    }
    review.CloseFile();
    // The later problems, stored only in the run's own file when the student left, keep the
    // answers given on them.
    const std::vector<std::vector<std::int16_t>> results = Markers(folder / "kept.zav");
    const std::vector<std::vector<std::int16_t>> expected{
        {0, 0, 0}, {0, 0, 0}, {0, -1, 0}, {-1, 0, 0}};
    EXPECT_EQ(results, expected);
}

TEST_F(ProblemRunTest, SaveQuestionCancelAndCancelledDialogStay) {
    Start({1500, 1501, 1502});
    Answer(false); // work to keep
    run->ProbNext();
    dialogs.Answer(MsgResult::Cancel);
    window->TBClick(0);
    ASSERT_TRUE(window);
    EXPECT_FALSE(run->Ended());
    dialogs.Answer(MsgResult::Yes);
    files.Cancel();
    window->TBClick(0);
    EXPECT_FALSE(run->Ended());
    dialogs.Answer(MsgResult::No);
    window->TBClick(0);
    EXPECT_TRUE(run->Ended());
    EXPECT_EQ(Count(kSaveQuestion), 3);
}

// The ways a student leaves a run of problems, each through the main window as the menus, the
// toolbar and the window manager reach it.
struct WayOut {
    const char* name;
    std::function<void(frmMain&)> leave;
    bool endsProgram;
};

const std::vector<WayOut>& WaysOut() {
    static const std::vector<WayOut> ways = {
        {"File > Exit", [](frmMain& m) { m.MenuClick(6); }, false},
        {"Prev Form", [](frmMain& m) { m.MenuClick(7); }, false},
        {"toolbar back", [](frmMain& m) { m.TBClick(0); }, false},
        {"main window closed", [](frmMain& m) { m.close(); }, true},
    };
    return ways;
}

// Every way out of a Practice run, with and without an open save file, after 0, 1 or 2
// answered problems: the student is asked before answered problems that no file holds are lost
// (the answered problem on display counts), and the file afterwards holds every problem shown
// with the answers given.
TEST_F(ProblemRunTest, EveryWayOutAsksBeforeAnsweredProblemsAreLost) {
    const std::string exitQuestion = "Do you want to exit Marovin?";
    for (const WayOut& way : WaysOut()) {
        for (const bool saveOpen : {false, true}) {
            for (const int answered : {0, 1, 2}) {
                SCOPED_TRACE(testing::Message() << way.name << (saveOpen ? ", save file" : "")
                                                << ", answered " << answered);
                StartOver();
                const std::string path =
                    folder / (std::string(saveOpen ? "open" : "chosen") + std::to_string(answered) +
                              "-" + std::to_string(&way - WaysOut().data()) + ".zav");
                Start({1500, 1501, 1502});
                if (saveOpen) {
                    files.Choose(path);
                    ASSERT_TRUE(commands.OpenSaveFile(window, 1));
                }
                for (int i = 0; i < answered; ++i) {
                    if (i > 0) {
                        run->ProbNext();
                    }
                    Answer(true);
                }
                // Yes to whatever is asked; a save question's file dialog takes the path.
                files.Choose(path);
                way.leave(main);

                const bool unsaved = !saveOpen && answered > 0;
                // The end of the program asks its own question first, then about the problems.
                std::vector<std::string> asked;
                if (way.endsProgram) {
                    asked.push_back(exitQuestion);
                }
                if (unsaved) {
                    asked.push_back(kSaveQuestion);
                }
                EXPECT_EQ(dialogs.Texts(), asked);
                if (way.endsProgram) {
                    EXPECT_TRUE(programEnded);
                } else {
                    EXPECT_EQ(returns, std::vector<std::string>{"topics"});
                }
                if (saveOpen || unsaved) {
                    // Left open by Prev Form, as a save file stays open across runs.
                    CloseSaveFile();
                    std::vector<std::vector<std::int16_t>> expected(
                        static_cast<std::size_t>(std::max(answered, 1)),
                        std::vector<std::int16_t>{static_cast<std::int16_t>(answered > 0 ? -1 : 0),
                                                  0, 0});
                    EXPECT_EQ(Markers(path), expected);
                } else {
                    EXPECT_FALSE(std::filesystem::exists(path));
                }
                EndRun();
            }
        }
    }
}

// Back, Prev Form and Exit end a test with the summary of the results so far, with no question
// first. The end of the program asks its own exit question only: No stays in the test as it was;
// Yes shows the summary before the program ends. The last problem's own question ends the test
// without a second one.
TEST_F(ProblemRunTest, LeavingATestEndsItWithItsSummaryUnasked) {
    const auto summaries = [this] { return std::count(infoLog.begin(), infoLog.end(), "mode 1"); };
    for (const WayOut& way : WaysOut()) {
        for (const bool leave : {false, true}) {
            SCOPED_TRACE(testing::Message() << way.name << (leave ? ", Yes" : ", No"));
            StartOver();
            infoLog.clear();
            G().runMode = RunMode::Test;
            Start({1500, 1501, 1502});
            Answer(true);
            if (way.endsProgram) {
                dialogs.Answer(leave ? MsgResult::Yes : MsgResult::No);
            }
            way.leave(main);
            const bool ends = leave || !way.endsProgram;
            EXPECT_EQ(dialogs.Texts(), way.endsProgram ? std::vector<std::string>{kExitQuestion}
                                                       : std::vector<std::string>{});
            EXPECT_EQ(summaries(), ends ? 1 : 0);
            if (way.endsProgram) {
                EXPECT_EQ(programEnded, leave);
            } else {
                EXPECT_FALSE(returns.empty());
            }
            if (!ends) {
                ASSERT_TRUE(window);
                EXPECT_FALSE(run->Ended());
                EXPECT_TRUE(window->Session().Scored());
                EXPECT_EQ(window->lblNumber()->text(), QStringLiteral("1"));
            }
            EndRun();
        }
    }

    StartOver();
    infoLog.clear();
    G().runMode = RunMode::Test;
    Start({1500, 1501});
    run->ProbNext();
    dialogs.Answer(MsgResult::Yes);
    run->ProbNext();
    EXPECT_EQ(dialogs.Texts(), std::vector<std::string>{kTestQuestion});
    EXPECT_EQ(summaries(), 1);
    EXPECT_TRUE(run->Ended());
}

// New problems that no file holds are the student's to keep or drop, answered or only looked
// at: every way out asks about them. Only a run whose first problem is still on display, never
// left and never answered, has nothing to ask about.
TEST_F(ProblemRunTest, NewProblemsOnlyLookedAtAreAskedAboutToo) {
    for (const WayOut& way : WaysOut()) {
        for (const int left : {0, 1, 2}) {
            for (const bool answeredFirst : {false, true}) {
                SCOPED_TRACE(testing::Message() << way.name << ", left " << left
                                                << (answeredFirst ? ", first answered" : ""));
                StartOver();
                Start({1500, 1501, 1502});
                if (answeredFirst) {
                    Answer(true);
                }
                for (int i = 0; i < left; ++i) {
                    run->ProbNext();
                }
                const bool unsaved = left > 0 || answeredFirst;
                // Yes to the exit question; No to the save question leaves without saving.
                std::vector<std::string> asked;
                if (way.endsProgram) {
                    dialogs.Answer(MsgResult::Yes);
                    asked.push_back(kExitQuestion);
                }
                if (unsaved) {
                    dialogs.Answer(MsgResult::No);
                    asked.push_back(kSaveQuestion);
                }
                way.leave(main);
                EXPECT_EQ(dialogs.Texts(), asked);
                EXPECT_TRUE(way.endsProgram ? programEnded : !returns.empty());
                EndRun();
            }
        }
    }
}

// The save question on the way out: Yes with a file chosen and No leave, Cancel and a cancelled
// file dialog stay with the run as it was.
TEST_F(ProblemRunTest, TheSaveQuestionOnEveryWayOutDecidesWhetherTheStudentLeaves) {
    struct Reply {
        const char* name;
        MsgResult answer;
        bool chooseFile;
        bool leaves;
    };
    const Reply replies[] = {
        {"Yes", MsgResult::Yes, true, true},
        {"Yes, dialog cancelled", MsgResult::Yes, false, false},
        {"No", MsgResult::No, false, true},
        {"Cancel", MsgResult::Cancel, false, false},
    };
    for (const WayOut& way : WaysOut()) {
        for (const Reply& reply : replies) {
            SCOPED_TRACE(testing::Message() << way.name << ", " << reply.name);
            StartOver();
            const std::string path = folder / "kept.zav";
            std::filesystem::remove(path);
            Start({1500, 1501});
            Answer(false);
            std::vector<std::string> asked{kSaveQuestion};
            if (way.endsProgram) {
                dialogs.Answer(MsgResult::Yes);
                asked.insert(asked.begin(), kExitQuestion);
            }
            dialogs.Answer(reply.answer);
            if (reply.chooseFile) {
                files.Choose(path);
            } else {
                files.Cancel();
            }
            way.leave(main);
            EXPECT_EQ(dialogs.Texts(), asked);
            const bool left = way.endsProgram ? programEnded : !returns.empty();
            EXPECT_EQ(left, reply.leaves);
            EXPECT_EQ(std::filesystem::exists(path), reply.chooseFile);
            if (!reply.leaves) {
                // Nothing moved: the answered problem is still on display, unwritten.
                ASSERT_TRUE(window);
                EXPECT_FALSE(run->Ended());
                EXPECT_TRUE(G().Files.TempProblemFile().IsFileOpen());
                EXPECT_TRUE(G().Files.TempProblemFile().NewProb());
                EXPECT_TRUE(window->Session().Scored());
                EXPECT_TRUE(main.isVisible());
            }
            EndRun();
        }
    }
}

// The save question on the way out answered Yes, and a place chosen where no file can be
// written: one box names the file and the system's reason, nothing there changes, and the
// student stays on the problem on display with the run as it was.
TEST_F(ProblemRunTest, SavingOnLeavingWhereNoFileCanBeWrittenSaysWhyAndStays) {
    const std::string sound = test::ReadBytes(test::DataPath("runs/practice-run.zav"));
    ASSERT_FALSE(sound.empty());
    for (const WayOut& way : WaysOut()) {
        const std::filesystem::path root =
            folder.path() / ("way" + std::to_string(&way - WaysOut().data()));
        std::filesystem::create_directories(root);
        const test::UnwritablePaths places(root, sound);
        for (const test::UnwritablePath& place : places.all()) {
            SCOPED_TRACE(testing::Message() << way.name << ", " << place.kind);
            StartOver();
            Start({1500, 1501, 1502});
            run->ProbNext();
            Answer(false);
            const std::string question = window->QuestionText();
            std::map<std::string, std::string> before;
            files.afterChoice = [&] {
                if (place.afterDialog) {
                    place.afterDialog();
                }
                before = test::FolderContents(root);
            };
            std::vector<std::string> asked;
            if (way.endsProgram) {
                dialogs.Answer(MsgResult::Yes);
                asked.push_back(kExitQuestion);
            }
            dialogs.Answer(MsgResult::Yes);
            files.Choose(place.path);
            way.leave(main);

            asked.push_back(kSaveQuestion);
            asked.push_back("The problems cannot be saved in the file '" + place.path +
                            "': " + place.reason + ".  Please choose another file.");
            EXPECT_EQ(dialogs.Texts(), asked);
            EXPECT_EQ(test::FolderContents(root), before);
            EXPECT_FALSE(G().Files.SaveFile().IsFileOpen());
            EXPECT_FALSE(programEnded);
            EXPECT_TRUE(returns.empty());
            ASSERT_TRUE(window);
            EXPECT_FALSE(run->Ended());
            EXPECT_EQ(G().ProblemNumber, 2);
            EXPECT_EQ(window->QuestionText(), question);
            EXPECT_TRUE(window->Session().Scored());
            EXPECT_TRUE(G().Files.TempProblemFile().IsFileOpen());
            EXPECT_TRUE(G().Files.TempProblemFile().NewProb());
            EXPECT_EQ(G().Files.TempProblemFile().count(), 1);
            EXPECT_EQ(G().NewProblemCount, 1);
            EXPECT_TRUE(main.isVisible());
            EndRun();
        }
    }
}

// A disk that fills up during a run. The save file that cannot take the problem the student
// leaves is closed with every problem saved in it before, one box says which file and why, and
// the run goes on; the program never ends.
TEST_F(ProblemRunTest, AFullDiskUnderTheSaveFileClosesItWithItsProblemsAndTheRunGoesOn) {
    const std::string path = folder / "saved.zav";
    Start({1500, 1501, 1502, 1503});
    files.Choose(path);
    ASSERT_TRUE(commands.OpenSaveFile(window, 1));
    Answer(true);
    run->ProbNext();
    run->ProbNext();
    ASSERT_EQ(G().Files.SaveFile().count(), 2);
    const std::string saved = test::ReadBytes(path);
    dialogs.Clear();

    BinaryFile::SetWriteBudget(10, path);
    run->ProbNext();
    BinaryFile::SetWriteBudget(std::nullopt);

    EXPECT_EQ(dialogs.Texts(), std::vector<std::string>{
                                   "This problem cannot be saved in the file 'file.zav': No space "
                                   "left on device.  The file is closed and keeps the 2 problems "
                                   "saved in it before."});
    EXPECT_FALSE(G().Files.SaveFile().IsFileOpen());
    ASSERT_TRUE(window);
    EXPECT_FALSE(run->Ended());
    EXPECT_EQ(G().ProblemNumber, 4);
    EXPECT_EQ(G().Files.TempProblemFile().count(), 3);
    EXPECT_EQ(test::ReadBytes(path), saved);
    EXPECT_EQ(Markers(path).size(), 2u);
    EndRun();
}

// Another copy's File > New puts its own file under the save file's name during the run. The
// problem the student leaves is not written into that file, one box says that another file has
// taken the name and holds none of the problems saved before, the save file is closed, and the
// run goes on.
TEST_F(ProblemRunTest, ASaveFileReplacedUnderTheRunIsClosedAndSaidSo) {
    const std::string path = folder / "saved.zav";
    Start({1500, 1501, 1502, 1503});
    files.Choose(path);
    ASSERT_TRUE(commands.OpenSaveFile(window, 1));
    run->ProbNext();
    ASSERT_EQ(G().Files.SaveFile().count(), 1);
    // The other copy's file: a copy of this one, renamed over the name as New renames.
    const std::string other = folder / ".saved.zav.1";
    std::filesystem::copy_file(path, other);
    std::filesystem::rename(other, path);
    const std::string theirs = test::ReadBytes(path);
    dialogs.Clear();

    run->ProbNext();

    EXPECT_EQ(dialogs.Texts(),
              std::vector<std::string>{
                  "This problem cannot be saved in the file 'file.zav': Replaced by another "
                  "file while Marovin had it open.  The file is closed: another file has taken "
                  "its name, and holds none of the problems saved in it before."});
    EXPECT_FALSE(G().Files.SaveFile().IsFileOpen());
    ASSERT_TRUE(window);
    EXPECT_FALSE(run->Ended());
    EXPECT_EQ(G().ProblemNumber, 3);
    EXPECT_EQ(test::ReadBytes(path), theirs);
    EndRun();
}

// The run's own file cannot take the problem on display (a full temporary folder): one box
// says why, the save question follows where answered work would be lost, and the run ends (a
// test with its summary) instead of showing a problem that was never kept.
TEST_F(ProblemRunTest, AFullTemporaryFolderEndsTheRunCleanly) {
    for (const RunMode mode : {RunMode::Practice, RunMode::Test}) {
        SCOPED_TRACE(mode == RunMode::Test ? "test" : "practice");
        StartOver();
        G().runMode = mode;
        Start({1500, 1501, 1502});
        Answer(true);
        const std::string temp = G().Files.TempProblemFile().Name();
        dialogs.Answer(MsgResult::No);
        BinaryFile::SetWriteBudget(0, temp);
        run->ProbNext();
        BinaryFile::SetWriteBudget(std::nullopt);

        std::vector<std::string> expected = {"This problem cannot be written to the temporary "
                                             "file '" +
                                             temp +
                                             "': No space left on device.  The run ends here."};
        if (mode == RunMode::Practice) {
            expected.push_back(kSaveQuestion);
        }
        EXPECT_EQ(dialogs.Texts(), expected);
        EXPECT_TRUE(run == nullptr || run->Ended());
        EXPECT_EQ(returns.size(), 1u);
        if (mode == RunMode::Test) {
            EXPECT_NE(std::find(infoLog.begin(), infoLog.end(), "mode 1"), infoLog.end());
        }
        EXPECT_FALSE(G().Files.TempProblemFile().IsFileOpen());
        Flush();
    }
}

// File > Append on a disk that fills up while the run's problems go in: one box says which file
// and why, and the file is exactly as it was, every problem in it reviewed as before.
TEST_F(ProblemRunTest, AppendingOnAFullDiskLeavesTheFileAsItWas) {
    const std::string path = folder / "earlier.zav";
    std::filesystem::copy_file(test::DataPath("runs/practice-run.zav"), path);
    const std::string earlier = test::ReadBytes(path);
    const std::size_t records = Markers(path).size();
    ASSERT_GT(records, 0u);
    Start({1500, 1501, 1502});
    run->ProbNext();
    run->ProbNext();
    for (const std::int64_t room : {std::int64_t{0}, std::int64_t{300}}) {
        SCOPED_TRACE(room);
        dialogs.Clear();
        files.Choose(path);
        BinaryFile::SetWriteBudget(room, path);
        EXPECT_FALSE(commands.OpenSaveFile(window, 2));
        BinaryFile::SetWriteBudget(std::nullopt);
        EXPECT_EQ(dialogs.Texts(), std::vector<std::string>{
                                       "The problems cannot be saved in the file '" + path +
                                       "': No space left on device.  Please choose another file."});
        EXPECT_FALSE(G().Files.SaveFile().IsFileOpen());
        EXPECT_EQ(test::ReadBytes(path), earlier);
        EXPECT_EQ(Markers(path).size(), records);
    }
    // With room again, the same append takes the run's problems after the file's own.
    files.Choose(path);
    ASSERT_TRUE(commands.OpenSaveFile(window, 2));
    EXPECT_EQ(G().Files.SaveFile().count(), static_cast<std::int16_t>(records + 2));
    EndRun();
}

// No temporary file can be made: one box says so, and no problem is drawn.
TEST_F(ProblemRunTest, WithoutATemporaryFolderNoRunStarts) {
    const std::string missing = folder / "missing";
    ::setenv("TMPDIR", missing.c_str(), 1);
    Start({1500, 1501});
    ::setenv("TMPDIR", folder.path().c_str(), 1);
    EXPECT_EQ(dialogs.Texts(),
              std::vector<std::string>{"I am having trouble opening a temporary file."});
    EXPECT_EQ(CurrentProblemWindow(), nullptr);
    EXPECT_EQ(returns, std::vector<std::string>{"topics"});
    Flush();
}

TEST_F(ProblemRunTest, ReviewRunWritesTheAnswersBackInPlace) {
    const std::string path = folder / "review.zav";
    ASSERT_NO_FATAL_FAILURE(SaveRun(path, {1500, 1501, 1502}, ""));
    EXPECT_FALSE(G().Files.SaveFile().IsFileOpen());
    const std::size_t size = test::ReadBytes(path).size();
    EXPECT_EQ(Markers(path).size(), 3u);

    // Review it, answering the first problem right and the last one wrong.
    files.Choose(path);
    commands.OpenReviewFile(nullptr, 2);
    ASSERT_TRUE(window);
    EXPECT_EQ(G().ProblemNumber, 1);
    Answer(true);
    run->ProbNext();
    run->ProbNext();
    run->ProbNext();
    EXPECT_EQ(Count("This is the last problem in the review file."), 1);
    EXPECT_EQ(G().ProblemNumber, 3);
    Answer(false);
    dialogs.Answer(MsgResult::Yes);
    window->TBClick(0);
    EXPECT_EQ(
        Count("You are about to close the review file '" + path + "'.  Do you wish to proceed?"),
        1);
    Flush();
    EXPECT_FALSE(G().Files.ReviewFile().IsFileOpen());
    EXPECT_EQ(test::ReadBytes(path).size(), size) << "written in place";
    std::vector<std::vector<std::int16_t>> results = Markers(path);
    ASSERT_EQ(results.size(), 3u);
    EXPECT_EQ(results[0], (std::vector<std::int16_t>{-1, 0, 0}));
    EXPECT_EQ(results[1], (std::vector<std::int16_t>{0, 0, 0}));
    EXPECT_EQ(results[2], (std::vector<std::int16_t>{0, -1, 0}));

    // File > Close of a review keeps the answers given to the problem on display as well.
    files.Choose(path);
    commands.OpenReviewFile(nullptr, 2);
    ASSERT_TRUE(window);
    run->ProbNext();
    Answer(true);
    window->MenuClick(3);
    Flush();
    EXPECT_FALSE(window);
    results = Markers(path);
    ASSERT_EQ(results.size(), 3u);
    EXPECT_EQ(results[1], (std::vector<std::int16_t>{-1, 0, 0}));
}

// A problem of `id` as a run draws it, in its first wording.
void DrawAsARun(TemplateClass& t, std::int16_t id) {
    t.SetListObject(&G().NameList());
    t.setTemplateId(id);
    RunNewProblem(t, 1);
}

// A new file at `path` holding `problems` unanswered, numbered from 1; its bytes.
std::string WriteUnanswered(const std::string& path, const std::vector<TemplateClass*>& problems) {
    CFile file;
    file.setName(path);
    EXPECT_TRUE(file.OpenFileSave());
    std::int16_t number = 0;
    for (TemplateClass* t : problems) {
        test::RecordingAnswerMarkers unanswered(t->numAns());
        file.FileOutProblemBinary(&unanswered, *t, ++number);
    }
    file.CloseFile();
    return test::ReadBytes(path);
}

// A new file at `path` of problems of `ids` drawn as a run draws them, unanswered; 2009, an id
// no family serves, stands for a record the program cannot show.
void WriteWithUnserved(const std::string& path, std::initializer_list<std::int16_t> ids) {
    test::FakeTemplate unserved(2009, "no class serves me");
    std::vector<std::unique_ptr<TemplateClass>> served;
    std::vector<TemplateClass*> records;
    for (const std::int16_t id : ids) {
        if (id == 2009) {
            records.push_back(&unserved);
            continue;
        }
        served.push_back(GetClassFromTemplate(id));
        DrawAsARun(*served.back(), id);
        records.push_back(served.back().get());
    }
    WriteUnanswered(path, records);
}

// Lets the deferred steps of a review (a record passed over, the next one shown) run.
void Settle() {
    for (int i = 0; i < 4; ++i) {
        QCoreApplication::processEvents();
    }
}

// --- What a review leaves in the file ------------------------------------------------------

// Where each record of a problem file begins and ends (0-based, the end excluded), found by
// following the next pointers, which stand 8 bytes after each record's start.
std::vector<std::pair<std::size_t, std::size_t>> RecordSpans(const std::string& bytes) {
    std::vector<std::pair<std::size_t, std::size_t>> spans;
    std::int32_t p = bytes.empty() ? -1 : 1;
    while (p != -1 && spans.size() < 100) {
        std::int32_t next = -1;
        std::memcpy(&next, bytes.data() + (p - 1) + 8, 4);
        spans.emplace_back(static_cast<std::size_t>(p - 1),
                           next == -1 ? bytes.size() : static_cast<std::size_t>(next - 1));
        p = next;
    }
    return spans;
}

// The answer-marker block of a four-option record: the 70 bytes before its end mark.
constexpr std::size_t kFourOptionMarkers = 16 * 4 + 6;

// Records that may differ between two copies of a file, and only in their answer-marker
// blocks; every other byte must be the same.
void ExpectSameBytesOutsideMarkers(const std::string& after, const std::string& before,
                                   const std::set<std::size_t>& answered) {
    ASSERT_EQ(after.size(), before.size()) << "written in place";
    const auto spans = RecordSpans(before);
    for (std::size_t k = 0; k < spans.size(); ++k) {
        SCOPED_TRACE(testing::Message() << "record " << k + 1);
        const auto [start, end] = spans[k];
        if (!answered.count(k)) {
            EXPECT_EQ(after.substr(start, end - start), before.substr(start, end - start));
            continue;
        }
        const std::size_t markers = end - 1 - kFourOptionMarkers;
        EXPECT_EQ(after.substr(start, markers - start), before.substr(start, markers - start))
            << "the problem itself is kept";
        EXPECT_EQ(after[end - 1], '@');
    }
}

struct ReviewWalk {
    const char* name;
    // n Next, p Previous, r the right answer, w a wrong one; then the review is left.
    const char* moves;
    std::set<std::size_t> answered; // 0-based records the student answered during the walk
    std::vector<std::vector<std::int16_t>> results; // each record's three result flags after
};

void PrintTo(const ReviewWalk& w, std::ostream* os) {
    *os << w.name;
}

class ReviewWalkTest : public ProblemRunTest, public testing::WithParamInterface<ReviewWalk> {};

TEST_P(ReviewWalkTest, ChangesOnlyTheAnswersGivenDuringTheWalk) {
    // A file of four problems answered right, wrong, not at all and right.
    const std::string path = folder / "answered.zav";
    ASSERT_NO_FATAL_FAILURE(SaveRun(path, {1500, 1501, 1502, 1503}, "rw-r"));
    const std::string before = test::ReadBytes(path);
    ASSERT_EQ(Markers(path), (std::vector<std::vector<std::int16_t>>{
                                 {-1, 0, 0}, {0, -1, 0}, {0, 0, 0}, {-1, 0, 0}}));

    files.Choose(path);
    commands.OpenReviewFile(nullptr, 2);
    ASSERT_TRUE(window);
    // The first showing already brings the student's answer back.
    EXPECT_TRUE(window->lblResult(0)->isVisibleTo(window));
    for (const char* m = GetParam().moves; *m; ++m) {
        switch (*m) {
        case 'n':
            run->ProbNext();
            break;
        case 'p':
            run->ProbPrev();
            break;
        default:
            Answer(*m == 'r');
        }
    }
    dialogs.Answer(MsgResult::Yes);
    window->TBClick(0);
    Flush();
    EXPECT_FALSE(G().Files.ReviewFile().IsFileOpen());
    const std::string after = test::ReadBytes(path);
    ExpectSameBytesOutsideMarkers(after, before, GetParam().answered);
    EXPECT_EQ(Markers(path), GetParam().results);
}

INSTANTIATE_TEST_SUITE_P(
    Walks, ReviewWalkTest,
    testing::Values(
        ReviewWalk{"LookingOnly", "nnnppp", {}, {{-1, 0, 0}, {0, -1, 0}, {0, 0, 0}, {-1, 0, 0}}},
        ReviewWalk{
            "ToTheEndAndLeaving", "nnnn", {}, {{-1, 0, 0}, {0, -1, 0}, {0, 0, 0}, {-1, 0, 0}}},
        ReviewWalk{"AnsweringTheUnanswered",
                   "nnrnpp",
                   {2},
                   {{-1, 0, 0}, {0, -1, 0}, {-1, 0, 0}, {-1, 0, 0}}},
        ReviewWalk{"FindingTheRightAnswerLater",
                   "nrn",
                   {1},
                   {{-1, 0, 0}, {0, -1, 0}, {0, 0, 0}, {-1, 0, 0}}},
        ReviewWalk{"AnsweringOnTheWayBack",
                   "nnnpw",
                   {2},
                   {{-1, 0, 0}, {0, -1, 0}, {0, -1, 0}, {-1, 0, 0}}}),
    [](const auto& tp) { return std::string(tp.param.name); });

TEST_F(ProblemRunTest, ARecordWithNumbersNoDrawGivesIsPassedOverWithAMessage) {
    const std::string path = folder / "odd.zav";
    ASSERT_NO_FATAL_FAILURE(SaveRun(path, {1500, 1501, 1502}, ""));
    const std::string sound = test::ReadBytes(path);
    // The second record's rate, the Single after the template id: 14 bytes of header and 2 of
    // id into the record.
    const std::size_t rate = RecordSpans(sound)[1].first + 14 + 2;
    for (const float odd : {std::numeric_limits<float>::quiet_NaN(),
                            std::numeric_limits<float>::infinity(), -3e38f}) {
        SCOPED_TRACE(odd);
        dialogs.Clear();
        std::string bytes = sound;
        std::memcpy(bytes.data() + rate, &odd, 4);
        test::WriteBytes(path, bytes);

        files.Choose(path);
        commands.OpenReviewFile(nullptr, 2);
        ASSERT_TRUE(window);
        ASSERT_NE(window->ProbTemplate(), nullptr);
        run->ProbNext();
        EXPECT_EQ(
            dialogs.Texts(),
            std::vector<std::string>{
                "Problem 2 of the file 'file.zav' contains invalid data and cannot be shown."});
        EXPECT_EQ(window->ProbTemplate(), nullptr);
        EXPECT_TRUE(window->txtQuestion()->toPlainText().isEmpty());
        run->ProbNext();
        ASSERT_NE(window->ProbTemplate(), nullptr) << "the walk goes on past it";
        EXPECT_EQ(window->ProbTemplate()->templateId(), 1502);
        EXPECT_EQ(window->lblNumber()->text(), QStringLiteral("3"));
        Answer(true);
        run->ProbPrev();
        run->ProbPrev();
        dialogs.Answer(MsgResult::Yes);
        window->TBClick(0);
        Flush();
        ExpectSameBytesOutsideMarkers(test::ReadBytes(path), bytes, {2});
    }
}

// A damaged record that holds the student's answers: while its message is up, the problem area
// shows nothing of them, no "Correct" or "Incorrect", no marker and no chosen option, as it shows
// nothing of the question.
TEST_F(ProblemRunTest, NothingOfADamagedRecordsAnswersStandsBehindItsMessage) {
    const std::string path = folder / "answered.zav";
    ASSERT_NO_FATAL_FAILURE(SaveRun(path, {1500, 1501, 1502}, "rwr"));

    // What the answer area shows: each result label, each marker, each chosen option.
    const auto answerArea = [this] {
        std::vector<bool> shown;
        if (!window) {
            return shown;
        }
        for (int k = 0; k < 3; ++k) {
            shown.push_back(window->lblResult(k)->isVisibleTo(window));
        }
        for (int i = 0; i < frmProb::kMaxAnswers; ++i) {
            shown.push_back(window->picCorrect(i)->isVisibleTo(window));
            shown.push_back(window->optAnswer(i)->isChecked());
        }
        return shown;
    };
    const std::vector<bool> nothing(3 + 2 * frmProb::kMaxAnswers, false);

    // Sound, the second record shows its answer: a result and the chosen option.
    const std::string sound = test::ReadBytes(path);
    files.Choose(path);
    commands.OpenReviewFile(nullptr, 2);
    ASSERT_TRUE(window);
    run->ProbNext();
    ASSERT_NE(window->ProbTemplate(), nullptr);
    ASSERT_NE(answerArea(), nothing) << "the sound record shows the answer it holds";
    EndRun();
    StartOver();

    // Its rate, the Single after the template id, as no drawn problem has it.
    std::string bytes = sound;
    const float notANumber = std::numeric_limits<float>::quiet_NaN();
    std::memcpy(bytes.data() + RecordSpans(bytes)[1].first + 14 + 2, &notANumber, 4);
    test::WriteBytes(path, bytes);
    std::vector<std::vector<bool>> behindBoxes;
    LookingDialogs looking(dialogs, [&] { behindBoxes.push_back(answerArea()); });
    const ScopedDialogs scoped(looking);
    dialogs.Clear();
    files.Choose(path);
    commands.OpenReviewFile(nullptr, 2);
    ASSERT_TRUE(window);
    run->ProbNext();
    EXPECT_EQ(dialogs.Texts(),
              std::vector<std::string>{
                  "Problem 2 of the file 'file.zav' contains invalid data and cannot be shown."});
    EXPECT_EQ(behindBoxes, std::vector<std::vector<bool>>{nothing});
    EXPECT_EQ(answerArea(), nothing);
    EndRun();
    EXPECT_EQ(test::ReadBytes(path), bytes);
}

// A problem of each family drawn as a run draws it, and the ways to spoil it that no writer
// takes: an option text, an option far larger than the family's answers, a wording number and a
// name index.
struct HostileFamily {
    std::int16_t id;
    std::unique_ptr<TemplateClass> (*make)();
    void (*setOption)(TemplateClass&, const std::string&);
    void (*setCorp)(TemplateClass&, std::int16_t); // null where the family names no corporation
};

template <typename Testable> std::unique_ptr<TemplateClass> MakeOpen() {
    return std::make_unique<Testable>();
}
template <typename Testable> void SetFirstOption(TemplateClass& t, const std::string& text) {
    dynamic_cast<Testable&>(t).m_Answers[0] = text;
}
template <typename Testable> void SetCorp(TemplateClass& t, std::int16_t index) {
    dynamic_cast<Testable&>(t).m_CorpIdx = index;
}
template <typename Testable> HostileFamily Hostile(std::int16_t id) {
    return {id, &MakeOpen<Testable>, &SetFirstOption<Testable>, &SetCorp<Testable>};
}
template <typename Testable> HostileFamily HostileWithoutCorp(std::int16_t id) {
    return {id, &MakeOpen<Testable>, &SetFirstOption<Testable>, nullptr};
}

TEST_F(ProblemRunTest, ARecordOfAnyFamilyThatNoWriterWritesIsPassedOverWithOneMessageEach) {
    const HostileFamily families[] = {
        Hostile<test::TestableCBV>(1000),
        Hostile<test::TestableCIR>(1300),
        Hostile<test::TestableCCAPM>(2000),
        Hostile<test::TestableCPD>(2200),
        Hostile<test::TestableCSV>(2105),
        Hostile<test::TestableCCC>(2300),
        Hostile<test::TestableCFSA>(2500),
        Hostile<test::TestableCPV>(2401),
        HostileWithoutCorp<test::TestableCDCF>(1500),
        HostileWithoutCorp<test::TestableCAlg3>(1400),
        HostileWithoutCorp<test::TestableCAlg4>(1800),
    };
    const std::string path = folder / "hostile.zav";
    for (const HostileFamily& f : families) {
        SCOPED_TRACE(f.id);
        StartOver();
        std::filesystem::remove(path);
        const auto drawn = [&f] {
            std::unique_ptr<TemplateClass> t = f.make();
            DrawAsARun(*t, f.id);
            return t;
        };
        std::vector<std::unique_ptr<TemplateClass>> problems;
        problems.push_back(drawn());
        problems.push_back(drawn());
        f.setOption(*problems.back(), "nan");
        problems.push_back(drawn());
        f.setOption(*problems.back(), "999999995904");
        problems.push_back(drawn());
        problems.back()->setProblemChoice(99);
        if (f.setCorp) {
            problems.push_back(drawn());
            f.setCorp(*problems.back(), 32767);
        }
        problems.push_back(drawn());
        std::vector<TemplateClass*> records;
        for (const auto& p : problems) {
            records.push_back(p.get());
        }
        WriteUnanswered(path, records);
        ExpectDamagedRecordsPassedOver(path, records.size(), *records.back());
    }
}

// A figure no drawn problem of its family holds, or figures in range that rebuild a table no
// problem shows, as a damaged file brought them: the record is passed over with the one
// damaged-record message, and the records on either side show as ever.
struct OddFigure {
    const char* name;
    std::function<std::unique_ptr<TemplateClass>()> problem;
};

void PrintTo(const OddFigure& c, std::ostream* os) {
    *os << c.name;
}

// A new problem of `id` with `odd` done to its figures.
template <typename T>
std::function<std::unique_ptr<TemplateClass>()> Odd(std::int16_t id, std::function<void(T&)> odd) {
    return [id, odd] {
        auto t = std::make_unique<T>();
        DrawAsARun(*t, id);
        odd(*t);
        return std::unique_ptr<TemplateClass>(std::move(t));
    };
}

class OddFigureTest : public ProblemRunTest, public testing::WithParamInterface<OddFigure> {};

TEST_P(OddFigureTest, IsPassedOverWithOneMessage) {
    const std::string path = folder / "odd.zav";
    test::TestableCDCF before;
    test::TestableCDCF after;
    DrawAsARun(before, 1500);
    DrawAsARun(after, 1502);
    const std::unique_ptr<TemplateClass> odd = GetParam().problem();
    WriteUnanswered(path, {&before, odd.get(), &after});
    ExpectDamagedRecordsPassedOver(path, 3, after);
}

INSTANTIATE_TEST_SUITE_P(
    Figures, OddFigureTest,
    testing::Values(
        OddFigure{"ProjectGrowingTwentyThousandPercent",
                  Odd<test::TestableCPV>(2401, [](auto& p) { p.m_GrowthRate = 20000.0f; })},
        OddFigure{"ProjectGrowthNearTheReadersLimit",
                  Odd<test::TestableCPV>(2409, [](auto& p) { p.m_GrowthRate = 9.99e11f; })},
        OddFigure{"ProjectFlowsGrowingPastAnyDraw",
                  Odd<test::TestableCPV>(2402,
                                         [](auto& p) {
                                             // $4 million a year growing 70 % for nine years.
                                             p.m_Years = 9;
                                             p.m_GrowthRate = 70.0f;
                                             p.m_OperatingCashFlow = 4.0f;
                                             p.m_FirstCashFlow = 4.0f;
                                         })},
        OddFigure{
            "PoolOfNearlyATrillionMillion",
            Odd<test::TestableCAlg3>(1400, [](auto& p) { p.m_Model.m_PoolBalance = 9.99e11f; })},
        OddFigure{
            "LoanPaymentOfMinusNearlyATrillion",
            Odd<test::TestableCAlg3>(1410, [](auto& p) { p.m_Model.m_LoanPayment = -9.99e11f; })},
        OddFigure{"CallAfterATinyFractionOfAYear",
                  Odd<test::TestableCAlg4>(1801, [](auto& p) { p.m_Bond.yearsToCall = 1e-40f; })},
        OddFigure{"StateReturnOfMinusNearlyATrillion",
                  Odd<test::TestableCPD>(2200, [](auto& p) { p.m_StockRet1 = -9.99e11f; })}),
    [](const auto& tp) { return std::string(tp.param.name); });

// The words a damaged file was seen to show as they stood: "If yield nan by one basis point",
// "... at 8.4% for nan?", "... for?", "... probability that nan will occur ...", "... a new
// project in the nan.", a word of 32,766 letters.
INSTANTIATE_TEST_SUITE_P(
    Words, OddFigureTest,
    testing::Values(
        OddFigure{"BondDirection",
                  Odd<test::TestableCBV>(1100, [](auto& b) { b.m_DirectionWord = "nan"; })},
        OddFigure{"CashFlowPeriod",
                  Odd<test::TestableCDCF>(1501, [](auto& d) { d.m_PeriodWord = "nan"; })},
        OddFigure{"CashFlowItem", Odd<test::TestableCDCF>(1500, [](auto& d) { d.m_Item = "nan"; })},
        OddFigure{"CashFlowYearsInWords",
                  Odd<test::TestableCDCF>(1500, [](auto& d) { d.m_YearsWords = "nan"; })},
        OddFigure{"CashFlowWithoutYearsInWords",
                  Odd<test::TestableCDCF>(1500, [](auto& d) { d.m_YearsWords.clear(); })},
        OddFigure{"PortfolioState",
                  Odd<test::TestableCPD>(2201, [](auto& p) { p.m_StateName3 = "nan"; })},
        OddFigure{"PortfolioIndex",
                  Odd<test::TestableCPD>(2207, [](auto& p) { p.m_IndexName = "nan"; })},
        OddFigure{"ProjectIndustry",
                  Odd<test::TestableCPV>(2401, [](auto& p) { p.m_Industry = "nan"; })},
        OddFigure{
            "ProjectIndustryOf32766Letters",
            Odd<test::TestableCPV>(2401, [](auto& p) { p.m_Industry = std::string(32766, 'x'); })},
        OddFigure{"ArbitrageAction",
                  Odd<test::TestableCIR>(1308, [](auto& r) { r.m_ArbitrageAnswer = "nan"; })}),
    [](const auto& tp) { return std::string(tp.param.name); });

TEST_F(ProblemRunTest, AStoredTextThatReadsOtherwiseThanRebuiltIsWrittenBackAsStored) {
    // A years text the template would write otherwise ("15.0" where it writes "15").
    const std::string path = folder / "years.zav";
    CNameList names;
    test::TestableCDCF problem;
    problem.SetListObject(&names);
    problem.setTemplateId(1601);
    problem.InitForm();
    problem.InitForVars();
    problem.setProblemChoice(1);
    problem.FormatForVars();
    problem.BuildAnswers();
    problem.m_YearsText = FormatDecimals(problem.m_Years, 0) + ".0";
    {
        CFile file;
        file.setName(path);
        ASSERT_TRUE(file.OpenFileSave());
        test::RecordingAnswerMarkers unanswered;
        file.FileOutProblemBinary(&unanswered, problem, 1);
        file.CloseFile();
    }
    const std::string before = test::ReadBytes(path);
    files.Choose(path);
    commands.OpenReviewFile(nullptr, 2);
    ASSERT_TRUE(window);
    Answer(true);
    dialogs.Answer(MsgResult::Yes);
    window->TBClick(0);
    Flush();
    EXPECT_EQ(Count("The answers to this problem cannot be written back into the file 'file.zav' "
                    "without damaging it.  The file is left as it was."),
              0);
    ExpectSameBytesOutsideMarkers(test::ReadBytes(path), before, {0});
    EXPECT_EQ(Markers(path), (std::vector<std::vector<std::int16_t>>{{-1, 0, 0}}));
}

// A chain of n bare records (a header, the template id, the end mark), as the file check sees
// a problem file.
std::string BareChain(int n) {
    constexpr std::int32_t kLength = 4 + 4 + 4 + 2 + 2 + 1;
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(n) * kLength);
    for (int k = 0; k < n; ++k) {
        const std::int32_t at = 1 + k * kLength;
        const std::int32_t prev = k == 0 ? -1 : at - kLength;
        const std::int32_t next = k == n - 1 ? -1 : at + kLength;
        const std::int16_t number = static_cast<std::int16_t>(k + 1);
        const std::int16_t id = 1500;
        bytes += "DCF#";
        bytes.append(reinterpret_cast<const char*>(&prev), 4);
        bytes.append(reinterpret_cast<const char*>(&next), 4);
        bytes.append(reinterpret_cast<const char*>(&number), 2);
        bytes.append(reinterpret_cast<const char*>(&id), 2);
        bytes += "@";
    }
    return bytes;
}

TEST_F(ProblemRunTest, AppendingToAFullFileSaysSoAndTheRunKeepsItsProblems) {
    const std::string path = folder / "full.zav";
    const std::string full = BareChain(CFile::kMaxRecords);
    test::WriteBytes(path, full);
    Start({1500, 1501});
    Answer(true);
    files.Choose(path);
    EXPECT_FALSE(commands.OpenSaveFile(window, 3));
    EXPECT_EQ(dialogs.Texts(),
              std::vector<std::string>{"The file 'file.zav' already holds 32,760 problems, as many "
                                       "as a problem file can hold and a review can open.  No "
                                       "more problems can be saved in it."});
    EXPECT_FALSE(G().Files.SaveFile().IsFileOpen());
    run->ProbNext();
    EXPECT_EQ(G().Files.TempProblemFile().count(), 1);
    EXPECT_EQ(G().NewProblemCount, 1) << "leaving will still offer to save it";
    EXPECT_EQ(test::ReadBytes(path), full);
}

TEST_F(ProblemRunTest, AFileWithMoreRecordsThanASetHoldsIsNotReviewed) {
    const std::string path = folder / "big.zav";
    test::WriteBytes(path, BareChain(CTemplate::kMaxIds + 1));
    files.Choose(path);
    commands.OpenReviewFile(nullptr, 2);
    EXPECT_FALSE(window);
    EXPECT_FALSE(G().Files.ReviewFile().IsFileOpen());
    EXPECT_EQ(dialogs.Texts(),
              std::vector<std::string>{"The file 'file.zav' holds 32,761 problems, more than the "
                                       "32,760 that can be reviewed at one time.  This file will "
                                       "not be opened."});
}

// A review file may hold problems of a family the program does not serve yet: the student hears
// of it once, and the review passes over them the way it was going.
TEST_F(ProblemRunTest, AReviewedProblemWithoutAClassIsReportedOnceAndPassedOver) {
    const std::string path = folder / "review.zav";
    // An id of no family at all, so the test holds whichever families the program serves.
    WriteWithUnserved(path, {2009, 1501, 2009, 1502});
    const auto expectShown = [this](std::int16_t id, const char* number) {
        ASSERT_NE(window->ProbTemplate(), nullptr);
        EXPECT_EQ(window->ProbTemplate()->templateId(), id);
        EXPECT_EQ(window->lblNumber()->text(), number);
        EXPECT_FALSE(window->txtQuestion()->toPlainText().isEmpty());
    };
    files.Choose(path);
    commands.OpenReviewFile(nullptr, 2);
    ASSERT_TRUE(window);
    Settle();
    expectShown(1501, "2");
    run->ProbNext();
    Settle();
    expectShown(1502, "4");
    run->ProbPrev();
    Settle();
    expectShown(1501, "2");
    EXPECT_EQ(Count("GetClassFromTemplate:  No class exists for this template"), 1);
    EXPECT_TRUE(G().Files.ReviewFile().IsFileOpen());
}

// Print walks a file's records as a review does: a record that cannot be shown costs only
// itself. Every problem the review shows is printed, and the student hears once which were not.
TEST_F(ProblemRunTest, PrintingAReviewedFileGoesPastTheRecordsItCannotShow) {
    const std::string path = folder / "review.zav";
    WriteWithUnserved(path, {1000, 2009, 1501, 1502, 2005});
    // The fourth record's rate, the Single after its template id, no drawn problem has.
    std::string bytes = test::ReadBytes(path);
    const float notANumber = std::numeric_limits<float>::quiet_NaN();
    std::memcpy(bytes.data() + RecordSpans(bytes)[3].first + 14 + 2, &notANumber, 4);
    test::WriteBytes(path, bytes);

    // What the review shows, by problem number.
    files.Choose(path);
    commands.OpenReviewFile(nullptr, 2);
    ASSERT_TRUE(window);
    std::map<int, std::string> shown;
    for (int step = 0; step < 4; ++step) {
        Settle();
        if (window->ProbTemplate()) {
            shown[window->lblNumber()->text().toInt()] = window->QuestionText();
        }
        if (G().Files.ReviewFile().LastProblem()) {
            break;
        }
        run->ProbNext();
    }
    ASSERT_EQ(shown.size(), 3U);
    ASSERT_TRUE(shown.contains(1) && shown.contains(3) && shown.contains(5));

    dialogs.Clear();
    run->PrintProblem(1, 5, true);
    TextWindow* printed = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* t = qobject_cast<TextWindow*>(w); t && t->isVisible()) {
            printed = t;
        }
    }
    ASSERT_NE(printed, nullptr);
    const std::string text = printed->Text().toStdString();
    delete printed;
    // Each block is headed by the number the review showed it under, as its answer line and
    // the message naming the others number them.
    std::size_t from = 0;
    for (const auto& [number, question] : shown) {
        const std::size_t at =
            text.find("Problem " + std::to_string(number) + "\r\n" + question + "\r\n1.  ", from);
        EXPECT_NE(at, std::string::npos) << "problem " << number;
        from = at == std::string::npos ? from : at;
    }
    EXPECT_EQ(text.find("Problem 4\r\n"), std::string::npos);
    const std::size_t answers = text.find("Answers:\r\n\r\n1.  ");
    ASSERT_NE(answers, std::string::npos);
    for (const char* line : {"\r\n3.  ", "\r\n5.  "}) {
        EXPECT_NE(text.find(line, answers), std::string::npos) << line;
    }
    for (const char* line : {"\r\n2.  ", "\r\n4.  "}) {
        EXPECT_EQ(text.find(line, answers), std::string::npos) << line;
    }
    EXPECT_EQ(dialogs.Texts(), std::vector<std::string>{"Problems 2 and 4 of the file 'file.zav' "
                                                        "cannot be shown and are not printed."});
    EXPECT_EQ(test::ReadBytes(path), bytes);
}

// However a save file grows, through Append, the problems a run writes into it or the file
// made when the student leaves, it stops where a review still opens it.
enum class Filling { Append, RunWrites, LeavingWithSave };

struct FillCase {
    const char* name;
    Filling filling;
    int before; // records the file, or for a new file the run, holds before
};

TEST_F(ProblemRunTest, ASaveFileIsNeverWrittenPastWhatAReviewOpens) {
    constexpr int kReviewed = 32760; // the ids a problem set holds
    const std::string full = "The file 'file.zav' already holds 32,760 problems, as many as a "
                             "problem file can hold and a review can open.  No more problems can "
                             "be saved in it.";
    for (const FillCase c :
         {FillCase{"AppendingToAFullFile", Filling::Append, kReviewed},
          FillCase{"ARunFillingTheFile", Filling::RunWrites, kReviewed - 1},
          FillCase{"LeavingWithARunLongerThanAFileHolds", Filling::LeavingWithSave, kReviewed}}) {
        SCOPED_TRACE(c.name);
        StartOver();
        const std::string path = folder / "fill.zav";
        std::filesystem::remove(path);
        Start({1500, 1501, 1502});
        ASSERT_TRUE(window);
        switch (c.filling) {
        case Filling::Append: {
            const std::string bytes = BareChain(c.before);
            test::WriteBytes(path, bytes);
            Answer(true);
            files.Choose(path);
            EXPECT_FALSE(commands.OpenSaveFile(window, 3));
            EXPECT_EQ(test::ReadBytes(path), bytes);
            break;
        }
        case Filling::RunWrites:
            test::WriteBytes(path, BareChain(c.before));
            files.Choose(path);
            ASSERT_TRUE(commands.OpenSaveFile(window, 3));
            run->ProbNext(); // the last record the file takes
            run->ProbNext(); // one more
            break;
        case Filling::LeavingWithSave: {
            // The problems a long run has stored before the one on display: the new file takes
            // them all, and then has no room for that one.
            test::FakeTemplate earlier(1500, "earlier");
            test::RecordingAnswerMarkers markers;
            for (int k = 0; k < c.before; ++k) {
                G().Files.TempProblemFile().FileOutProblemBinary(&markers, earlier,
                                                                 static_cast<std::int16_t>(k + 1));
            }
            ASSERT_EQ(G().Files.TempProblemFile().count(), c.before);
            Answer(true);
            dialogs.Answer(MsgResult::Yes);
            files.Choose(path);
            EXPECT_TRUE(run->QuitProblems());
            EXPECT_EQ(Count(kSaveQuestion), 1);
            break;
        }
        }
        EndRun();
        EXPECT_EQ(Count(full), 1);

        CFile review;
        review.setName(path);
        CTemplate ids;
        EXPECT_TRUE(review.OpenFileReview(ids));
        EXPECT_EQ(review.count(), kReviewed);
        if (review.IsFileOpen()) {
            review.CloseFile();
        }
    }
}

TEST_F(ProblemRunTest, EveryWayOutClosesTheAidWindowsButNotTheCalculator) {
    FakeWindow calculator(QStringLiteral("ZavCalc"));
    struct Exit {
        const char* name;
        std::function<void()> leave;
    };
    const std::vector<Exit> exits = {
        {"menu exit", [this] { window->MenuClick(6); }},
        {"toolbar back", [this] { window->TBClick(0); }},
        {"review",
         [this] {
             files.Cancel();
             window->MenuClick(2);
         }},
        {"next and previous", [this] { run->ProbNext(); }},
    };
    for (const Exit& exit : exits) {
        test::ResetGlobals();
        Start({1500, 1501, 1502});
        window->SBClick(11, window);
        window->SBClick(12, window);
        window->SBClick(13, window);
        ASSERT_TRUE(IsFormOpen(QStringLiteral("Worksheet"))) << exit.name;
        ASSERT_TRUE(IsFormOpen(QStringLiteral("Graphsheet"))) << exit.name;
        const std::size_t first = equations.windows.size() - 3;
        exit.leave();
        EXPECT_FALSE(IsFormOpen(QStringLiteral("Worksheet"))) << exit.name;
        EXPECT_FALSE(IsFormOpen(QStringLiteral("Graphsheet"))) << exit.name;
        EXPECT_FALSE(IsFormOpen(QStringLiteral("ZavAide"))) << exit.name;
        Flush();
        for (std::size_t i = first; i < equations.windows.size(); ++i) {
            EXPECT_FALSE(equations.windows[i]) << exit.name;
        }
        EXPECT_TRUE(IsFormOpen(QStringLiteral("ZavCalc"))) << exit.name;
        if (window) {
            delete window->parentWidget();
            Flush();
        }
    }
}

// A test closes the tools it does not allow: a calculator opened before a test without it goes
// as the test starts; one the test allows, or a practice run, keeps it.
TEST_F(ProblemRunTest, ATestClosesACalculatorItDoesNotAllow) {
    struct Case {
        RunMode mode;
        bool allowed;
        bool stays;
    };
    const Case cases[] = {{RunMode::Test, false, false},
                          {RunMode::Test, true, true},
                          {RunMode::Practice, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.mode) << " allowed " << c.allowed);
        test::ResetGlobals();
        ShowCalculator();
        ASSERT_NE(OpenCalculator(), nullptr);
        G().runMode = c.mode;
        G().ZavCalcAllowed = c.allowed;
        Start({1500, 1501});
        EXPECT_EQ(OpenCalculator() != nullptr, c.stays);
        EXPECT_EQ(IsFormOpen(QStringLiteral("ZavCalc")), c.stays);
        delete window->parentWidget();
        if (frmCalc* calculator = OpenCalculator()) {
            calculator->close();
        }
        Flush();
    }
}

// A problem without a window still offers its sidebar button and Window menu item, as every
// problem does; choosing one answers with the problem's own box: the callable
// bonds have no text page, the mortgage-backed measures 1433-1436 no worksheet (nor graphsheet,
// ZavAide or ZavDoc).
TEST_F(ProblemRunTest, AWindowTheProblemLacksIsOfferedAndAnswersWithItsOwnBox) {
    struct Case {
        std::int16_t id;
        std::int16_t key;
        Message said;
    };
    const Message page{kNotAvailable, kProgramTitle, MsgButtons::Ok, MsgIcon::None};
    const Message sheet{kWorksheetNotAvailable, kProgramTitle, MsgButtons::Ok,
                        MsgIcon::Information};
    const Case cases[] = {{1800, 16, page},  {1813, 16, page},  {1433, 11, sheet},
                          {1433, 12, sheet}, {1436, 13, sheet}, {1436, 14, sheet}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " key " << c.key);
        test::ResetGlobals();
        Start({c.id});
        window->Activate();
        for (std::int16_t key = 10; key <= 16; ++key) {
            EXPECT_NE(main.barSide()->State(QString::number(key)), ButtonBar::Disabled) << key;
            EXPECT_TRUE(main.MenuItem(static_cast<std::int16_t>(key + 10))->isEnabled()) << key;
        }
        dialogs.Clear();
        window->SBClick(c.key, window);
        EXPECT_EQ(dialogs.Shown(), std::vector<Message>{c.said});
        EXPECT_NE(main.barSide()->State(QString::number(c.key)), ButtonBar::Disabled);
        delete window->parentWidget();
        Flush();
    }
}

// A practitioner's problem without a worksheet says so, and its window waits minimised as every
// practitioner's problem does; it stays the window the toolbar works for, which leads on to the
// next problem (on its worksheet) and back to the sub-topics.
TEST_F(ProblemRunTest, APractitionersProblemWithoutAWorksheetLeavesTheToolbarToGoOn) {
    G().runMode = RunMode::Practitioner;
    dialogs.Clear();
    Start({1433, 1500});
    Flush();
    EXPECT_EQ(dialogs.Texts(), std::vector<std::string>{kWorksheetNotAvailable});
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->parentWidget()->isMinimized());
    EXPECT_EQ(main.ActiveChild(), static_cast<ChildForm*>(window.data()));
    for (const char* key : {"0", "1", "4"}) {
        EXPECT_NE(main.barTop()->State(QString::fromLatin1(key)), ButtonBar::Disabled) << key;
    }
    main.TBClick(4);
    Flush();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->lblNumber()->text(), QStringLiteral("2"));
}

// One command, one box: a Window menu command an aid window passes on for a window the problem
// lacks says so once, not once for the sidebar key and again for the menu item.
TEST_F(ProblemRunTest, AWindowTheProblemLacksIsSaidMissingOncePerCommand) {
    struct Case {
        std::int16_t id;
        std::int16_t menuIdx;
        const char* said;
    };
    const Case cases[] = {{1800, 26, kNotAvailable},
                          {1433, 21, kWorksheetNotAvailable},
                          {1433, 22, kWorksheetNotAvailable},
                          {1433, 23, kWorksheetNotAvailable},
                          {1433, 24, kWorksheetNotAvailable}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " menu " << c.menuIdx);
        test::ResetGlobals();
        Start({c.id});
        QWidget aid;
        dialogs.Clear();
        EXPECT_TRUE(PassProblemCommand(window, &aid, c.menuIdx));
        EXPECT_EQ(dialogs.Texts(), std::vector<std::string>{c.said});
        delete window->parentWidget();
        Flush();
    }
}

TEST_F(ProblemRunTest, ClosingAReviewThroughFileCloseClosesItsAidWindows) {
    Start({1500, 1501});
    files.Choose(folder / "r.zav");
    ASSERT_TRUE(commands.OpenSaveFile(window, 1));
    window->MenuClick(6);
    Flush();
    files.Choose(folder / "r.zav");
    commands.OpenReviewFile(nullptr, 2);
    ASSERT_TRUE(window);
    window->SBClick(11, window);
    ASSERT_TRUE(IsFormOpen(QStringLiteral("Worksheet")));
    window->MenuClick(3);
    EXPECT_FALSE(IsFormOpen(QStringLiteral("Worksheet")));
    Flush();
    EXPECT_FALSE(window);
    EXPECT_FALSE(equations.windows.back());
}

TEST_F(ProblemRunTest, AidWindowsNeverReachAProblemWindowThatIsGone) {
    Start({1500, 1501});
    window->SBClick(11, window);
    ASSERT_FALSE(equations.getters.empty());
    EXPECT_EQ(equations.getters.back()(), window.data());
    // A second click brings the same worksheet forward instead of opening another.
    window->SBClick(11, window);
    EXPECT_EQ(equations.windows.size(), 1u);
    const QPointer<QWidget> worksheet = equations.windows.back();
    delete window->parentWidget();
    EXPECT_EQ(equations.getters.back()(), nullptr);
    Flush();
    EXPECT_FALSE(worksheet);
}

// The aide and the document take the question from the problem itself, as its template wrote
// it (a table's line ends included), and their question box shows it as the problem's does.
TEST_F(ProblemRunTest, TheAideAndTheDocumentTakeTheProblemsOwnQuestion) {
    Start({1706});
    const std::string question = window->QuestionText();
    ASSERT_NE(question.find("\r\n"), std::string::npos) << "a question with a table";
    run->ShowZavAide(window);
    run->ShowZavDoc(window);
    run->ShowWorksheet(window);
    ASSERT_EQ(equations.questions.size(), 3u);
    EXPECT_EQ(equations.questions[0], QString::fromLatin1(question));
    EXPECT_EQ(equations.questions[1], QString::fromLatin1(question));
    EXPECT_TRUE(equations.questions[2].isEmpty()) << "the worksheet shows no question";
    QTextEdit box;
    box.setPlainText(equations.questions[0]);
    EXPECT_EQ(box.toPlainText(), window->txtQuestion()->toPlainText());
}

TEST_F(ProblemRunTest, PageWindowsGoWithTheirProblem) {
    Start({1500, 1501});
    window->SBClick(15, window);
    if (!IsFormOpen(QStringLiteral("ZavHelp"))) {
        GTEST_SKIP() << "no help page for this template here";
    }
    run->ProbNext();
    EXPECT_FALSE(IsFormOpen(QStringLiteral("ZavHelp")));
    window->SBClick(15, window);
    ASSERT_TRUE(IsFormOpen(QStringLiteral("ZavHelp")));
    dialogs.Answer(MsgResult::No); // leaves problem 1 unsaved
    window->MenuClick(6);
    EXPECT_FALSE(IsFormOpen(QStringLiteral("ZavHelp")));
    Flush();
}

TEST_F(ProblemRunTest, TestInformationSurvivesTheSweepAndGivesTheSummary) {
    G().runMode = RunMode::Test;
    Start({1500, 1501});
    ASSERT_NE(testInfo, nullptr);
    const QPointer<QWidget> infoWindow = testInfo->Window();
    run->ProbNext();
    Flush();
    EXPECT_TRUE(infoWindow) << "the sweep of the aid windows spares the test details";
    dialogs.Answer(MsgResult::No);
    run->ProbNext();
    EXPECT_EQ(Count(kTestQuestion), 1);
    EXPECT_FALSE(run->Ended());
    dialogs.Answer(MsgResult::Yes);
    run->ProbNext();
    EXPECT_TRUE(run->Ended());
    EXPECT_EQ(std::count(infoLog.begin(), infoLog.end(), "AddSubTopic"), 2);
    EXPECT_NE(std::find(infoLog.begin(), infoLog.end(), "attempted 2"), infoLog.end());
    EXPECT_NE(std::find(infoLog.begin(), infoLog.end(), "mode 1"), infoLog.end());
}

TEST_F(ProblemRunTest, TestWithASaveFileOpenStillEndsThroughItsQuestion) {
    files.Choose(folder / "open.zav");
    ASSERT_TRUE(commands.OpenSaveFile(nullptr, 1));
    G().runMode = RunMode::Test;
    Start({1500, 1501});
    run->ProbNext();
    dialogs.Answer(MsgResult::Yes);
    run->ProbNext();
    EXPECT_EQ(Count(kTestQuestion), 1);
    EXPECT_TRUE(run->Ended());
    EXPECT_NE(std::find(infoLog.begin(), infoLog.end(), "mode 1"), infoLog.end());
    EXPECT_EQ(G().Files.SaveFile().count(), 2);
}

TEST_F(ProblemRunTest, CancelledTestDetailsEndTheRunWithoutSummary) {
    G().runMode = RunMode::Test;
    CTemplate list;
    list.AddTemplate(1500);
    list.NextTemplate();
    G().ProblemList = std::move(list);
    ProblemRunServices services = Services();
    services.newTestInfo = [this]() -> std::unique_ptr<TestInformation> {
        auto info = std::make_unique<FakeTestInfo>(&infoLog);
        info->result = 2;
        return info;
    };
    EXPECT_EQ(ShowProblemWindow(main, std::move(services)), nullptr);
    EXPECT_EQ(std::find(infoLog.begin(), infoLog.end(), "mode 1"), infoLog.end());
    EXPECT_FALSE(G().Files.TempProblemFile().IsFileOpen());
}

TEST_F(ProblemRunTest, SkipEndsWhenTheStudentStaysAtTheEndOfTheSet) {
    Start({1500, 1501});
    Answer(true); // work to keep: leaving asks the save question
    run->ProbNext();
    dialogs.Answer(MsgResult::Yes);
    run->ProbNext(); // past the end of the set: problem 3
    run->ProbPrev();
    run->ProbPrev();
    EXPECT_EQ(G().ProblemNumber, 1);
    for (int i = 0; i < 20; ++i) {
        dialogs.Answer(MsgResult::No);
        dialogs.Answer(MsgResult::Cancel);
    }
    run->SkipToLastProblem();
    EXPECT_EQ(Count(kExerciseQuestion), 2);
    EXPECT_EQ(G().ProblemNumber, 2);
    EXPECT_FALSE(run->Ended());
}

TEST_F(ProblemRunTest, PractitionerLeavesWithoutAskingAndReviewBeforeSelectionGoesToTopics) {
    G().runMode = RunMode::Practitioner;
    Start({1500, 1501});
    run->ProbNext();
    window->TBClick(0);
    EXPECT_EQ(Count(kSaveQuestion), 0);
    EXPECT_TRUE(run == nullptr || run->Ended());
    EXPECT_TRUE(returns == std::vector<std::string>{"topics"});
    EXPECT_EQ(G().ProblemNumber, 0);
    EXPECT_FALSE(G().Files.TempProblemFile().IsFileOpen());
}

TEST_F(ProblemRunTest, OneProblemWindowAtATime) {
    frmProb* first = Start({1500, 1501});
    EXPECT_EQ(ShowProblemWindow(main, Services()), first);
    run->EndProblemSession();
    EXPECT_EQ(CurrentProblemWindow(), nullptr);
    Flush();
    EXPECT_FALSE(window);
}

// --- Problems as text -----------------------------------------------------------------------

class RecordingPrinter final : public TextPrinter {
public:
    PrintOutcome Print(QWidget*, const QString&, const QString& text) override {
        texts.push_back(text.toLatin1().toStdString());
        return outcome;
    }
    PrintOutcome outcome = PrintOutcome::Printed;
    std::vector<std::string> texts;
};

// What the student saw of the problem on display: its question and its correct option.
struct Seen {
    std::string question;
    std::int16_t correct;
};

Seen SeenOn(const frmProb& window) {
    return {window.QuestionText(), window.ProbTemplate()->CorrectIdx()};
}

TEST_F(ProblemRunTest, PrintedTestHoldsEachProblemOnceWithTheScore) {
    G().runMode = RunMode::Test;
    Start({1500, 1501});
    ASSERT_NE(testInfo, nullptr);
    std::vector<Seen> seen{SeenOn(*window)};
    // Problem 1 answered wrong first, then right: the first answer is the one printed.
    const std::int16_t wrong = seen[0].correct == 0 ? 1 : 0;
    window->optAnswer(wrong)->click();
    window->optAnswer(seen[0].correct)->click();
    run->ProbNext();
    seen.push_back(SeenOn(*window));

    RecordingPrinter printer;
    ScopedTextPrinter scoped(printer);
    TestSummary summary;
    summary.details = {"Ada", "B",       "Lovelace",   "S-1815",     "FIN 301",
                       "02",  "Babbage", "Somerville", "9:00:00 AM", "9:45:10 AM",
                       "2",   "0",       "0%"};
    summary.zavHelp = true;
    std::vector<bool> printed;
    testInfo->onSummary = [&] {
        for (const PrintOutcome outcome :
             {PrintOutcome::Printed, PrintOutcome::Cancelled, PrintOutcome::Failed}) {
            printer.outcome = outcome;
            printed.push_back(testInfo->probForm->PrintTest(summary));
        }
    };
    dialogs.Answer(MsgResult::Yes);
    run->ProbNext();
    ASSERT_TRUE(run->Ended());

    EXPECT_EQ(printed, (std::vector<bool>{true, false, false}));
    EXPECT_EQ(Count("Unable to print test results"), 1);
    ASSERT_EQ(printer.texts.size(), 3U);
    const std::string& text = printer.texts[0];
    EXPECT_EQ(text.rfind("\r\nStudent Name: Ada B Lovelace\r\nStudent ID: S-1815\r\n", 0), 0U);
    EXPECT_NE(text.find("Finish Time: 9:45:10 AM\r\n\r\nProblem 1\r\n"), std::string::npos);
    for (std::size_t i = 0; i < seen.size(); ++i) {
        EXPECT_NE(
            text.find("Problem " + std::to_string(i + 1) + "\r\n" + seen[i].question + "\r\n1.  "),
            std::string::npos)
            << i;
    }
    // The last problem was written when the test ended: it is printed once.
    EXPECT_EQ(text.find("Problem 3"), std::string::npos);
    const std::string answers = "Answers:\r\n\r\n1.  " + std::to_string(seen[0].correct + 1) +
                                "\r\n2.  " + std::to_string(seen[1].correct + 1) +
                                "\r\n\r\nQuestions Attempted: 2\r\nQuestions Correct: 0\r\n"
                                "Percentage Score: 0%\r\n";
    EXPECT_TRUE(text.ends_with(answers)) << text;
}

TEST_F(ProblemRunTest, PrintToEditorShowsTheChosenProblemsAndLeavesTheRunAsItWas) {
    Start({1500, 1501, 1502});
    std::vector<Seen> seen{SeenOn(*window)};
    run->ProbNext();
    seen.push_back(SeenOn(*window));
    const std::int32_t position = G().Files.TempProblemFile().Position();
    const std::int16_t cursor = G().ProblemList.cursor();
    const std::int16_t number = G().ProblemNumber;

    // All problems, answers at the bottom.
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<frmPrintToFile*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->fraRange()->title(), QStringLiteral("Print range (3 total problems)"));
        dialog->optPrintRange(0)->click();
        dialog->chkAnswersAtBottom()->click();
        dialog->OKButton()->click();
    });
    run->PrintToEditor();

    TextWindow* shown = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* t = qobject_cast<TextWindow*>(w); t && t->isVisible()) {
            shown = t;
        }
    }
    ASSERT_NE(shown, nullptr);
    const std::string text = shown->Text().toStdString();
    for (std::size_t i = 0; i < seen.size(); ++i) {
        EXPECT_NE(
            text.find("Problem " + std::to_string(i + 1) + "\r\n" + seen[i].question + "\r\n1.  "),
            std::string::npos)
            << i;
    }
    EXPECT_NE(text.find("Problem 3\r\n"), std::string::npos); // new, not yet seen
    EXPECT_EQ(text.find("Problem 4"), std::string::npos);
    EXPECT_NE(text.find("Answers:\r\n\r\n1.  " + std::to_string(seen[0].correct + 1) + "\r\n2.  " +
                        std::to_string(seen[1].correct + 1) + "\r\n3.  "),
              std::string::npos);
    delete shown;
    // While an export's text file is open, New is off and Close on, as they stay afterwards.
    EXPECT_FALSE(main.MenuItem(0)->isEnabled());
    EXPECT_TRUE(main.MenuItem(3)->isEnabled());

    EXPECT_EQ(G().Files.TempProblemFile().Position(), position);
    EXPECT_EQ(G().ProblemList.cursor(), cursor);
    EXPECT_EQ(G().ProblemNumber, number);
    EXPECT_EQ(window->QuestionText(), seen[1].question);
}

TEST_F(ProblemRunTest, GenerateTestShowsTheWholeSetAndReleasesIt) {
    Globals& g = G();
    for (const std::int16_t id : std::initializer_list<std::int16_t>{1500, 1500, 1501, 1502}) {
        g.ProblemList.AddTemplate(id);
    }
    g.ProblemNumber = 7;
    GenerateTestCommand(main);

    TextWindow* shown = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* t = qobject_cast<TextWindow*>(w); t && t->isVisible()) {
            shown = t;
        }
        EXPECT_EQ(qobject_cast<frmGuage*>(w) && w->isVisible(), false) << "progress left open";
    }
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->windowTitle(), QStringLiteral("Generated Test"));
    const std::string text = shown->Text().toStdString();
    EXPECT_EQ(text.rfind("Problem 1\r\n", 0), 0U);
    EXPECT_NE(text.find("\r\n\r\nProblem 4\r\n"), std::string::npos);
    const std::size_t answers = text.find("Answers:\r\n\r\n1.  ");
    ASSERT_NE(answers, std::string::npos);
    EXPECT_NE(text.find("\r\n4.  ", answers), std::string::npos);
    EXPECT_EQ(text.find("\r\n5.  ", answers), std::string::npos);
    delete shown;
    EXPECT_EQ(g.ProblemList.count(), 0);
    EXPECT_EQ(g.ProblemNumber, 0);
}

// --- The files a run writes -------------------------------------------------------------------

// A whole run played with scripted clicks over problems of every family, and a review of such a
// run's file. The review starts from a run file kept in tests/data/runs and must leave exactly
// the reviewed file kept beside it: both were written by the program as it stood before the
// problem window's answers moved into a session object of the core, so any change to how a
// stored problem is read, shown, answered or written back (the template blocks, the answer
// markers, the chain, the numbering) shows as the first byte that differs. A fresh run writes
// the problems it draws, whose options follow the templates of the day: its file is read back
// and must hold each problem as it was shown and answered.
class RunFileBytes : public ProblemRunTest {
protected:
    // A problem as the window showed it when the student left it.
    struct Played {
        std::int16_t id = 0;
        ProblemText shown;
        std::vector<AnswerMark> marks;
        std::vector<bool> results;
        bool operator==(const Played&) const = default;
    };

    static Played PlayedOf(const ProblemSession& session, std::int16_t id) {
        Played p{id, session.Shown(), {}, {}};
        for (int i = 0; i < session.AnswerCount(); ++i) {
            p.marks.push_back(session.Mark(i));
        }
        for (int k = 0; k < ProblemSession::kResults; ++k) {
            p.results.push_back(session.Result(k));
        }
        return p;
    }

    // Plays `moves`: n Next, p Previous, s Skip to the last problem, r the right answer, w the
    // first wrong one, v the last wrong one. After every move the problem on display is noted
    // under its number, so each number ends with the state its problem was left in.
    void Play(const char* moves) {
        for (const char* m = moves; *m; ++m) {
            ASSERT_TRUE(window) << "the run ended before move " << (m - moves);
            switch (*m) {
            case 'n':
                run->ProbNext();
                break;
            case 'p':
                run->ProbPrev();
                break;
            case 's':
                run->SkipToLastProblem();
                break;
            case 'v':
                ClickLastWrong();
                break;
            default:
                Answer(*m == 'r');
            }
            const ProblemSession& session = window->Session();
            played[session.Number()] = PlayedOf(session, window->ProbTemplate()->templateId());
        }
    }

    void ClickLastWrong() {
        const TemplateClass& problem = *window->ProbTemplate();
        auto index = static_cast<std::int16_t>(problem.numAns() - 1);
        if (index == problem.CorrectIdx()) {
            --index;
        }
        window->optAnswer(index)->click();
    }

    // Every record of a problem file read back as the window reads it: the problem shown and
    // its answer area.
    std::vector<Played> ReadBack(const std::string& path) {
        std::vector<Played> records;
        CFile file;
        file.setName(path);
        CTemplate ids;
        if (!file.OpenFileReview(ids)) {
            return records;
        }
        for (std::int16_t i = 0; i < ids.count(); ++i) {
            std::string code;
            if (!file.ReadProblemFileFormName(code)) {
                break;
            }
            const std::int16_t id = ids.GetTemplateID(i);
            RunTally tally;
            ProblemSession session(tally);
            session.Start(GetClassFromTemplate(id), &G().NameList(), id);
            std::int16_t number = 0;
            EXPECT_TRUE(session.Load(file, number)) << "record " << i;
            records.push_back(PlayedOf(session, id));
        }
        file.CloseFile();
        return records;
    }

    static void ExpectSameAs(const std::string& path, const std::string& golden) {
        const std::string actual = test::ReadBytes(path);
        const std::string expected = test::ReadBytes(test::DataPath("runs/" + golden));
        ASSERT_FALSE(expected.empty()) << golden;
        std::size_t at = 0;
        while (at < actual.size() && at < expected.size() && actual[at] == expected[at]) {
            ++at;
        }
        EXPECT_TRUE(actual == expected) << golden << ": sizes " << actual.size() << " and "
                                        << expected.size() << ", first difference at byte " << at;
    }

    // The problems by their number in the run.
    std::map<std::int16_t, Played> played;
};

TEST_F(RunFileBytes, AStoredRunReviewedWritesTheFileItAlwaysWrote) {
    // The kept run: every family, two-option sub-topics (2005, 1309) among them, answered wrong
    // then right, right, two wrong ones, wrong of two, not at all, and right.
    const std::string path = folder / "run.zav";
    std::filesystem::copy_file(test::DataPath("runs/practice-run.zav"), path);

    // A review: answers on an answered, an unanswered and a two-option problem.
    files.Choose(path);
    commands.OpenReviewFile(nullptr, 2);
    ASSERT_TRUE(window);
    Play("nvnnnrnppwn");
    dialogs.Answer(MsgResult::Yes);
    window->TBClick(0);
    Flush();
    EXPECT_FALSE(G().Files.ReviewFile().IsFileOpen());
    ExpectSameAs(path, "reviewed-run.zav");
}

TEST_F(RunFileBytes, AReviewOfAFileThatCannotBeWrittenShowsItAndLeavesItAsItWas) {
    if (test::RunningAsRoot()) {
        GTEST_SKIP() << "root writes a read-only file";
    }
    const std::string path = folder / "run.zav";
    std::filesystem::copy_file(test::DataPath("runs/practice-run.zav"), path);
    std::filesystem::permissions(path, std::filesystem::perms::owner_read);

    // The moves of the review that writes reviewed-run.zav.
    files.Choose(path);
    commands.OpenReviewFile(nullptr, 2);
    ASSERT_TRUE(window);
    Play("nvnnnrnppwn");
    dialogs.Answer(MsgResult::Yes);
    window->TBClick(0);
    Flush();
    EXPECT_FALSE(G().Files.ReviewFile().IsFileOpen());
    EXPECT_EQ(Count("The file '" + path +
                    "' cannot be written: Permission denied.  It is opened for review, but the "
                    "answers you give will not be saved in it."),
              1);
    EXPECT_EQ(played.size(), 5u) << "problems 2 to 6 were shown";
    ExpectSameAs(path, "practice-run.zav");
}

TEST_F(RunFileBytes, APracticeRunWritesEveryProblemAsItWasShownAndAnswered) {
    // Every family, two-option sub-topics (2005, 1309) among them.
    Start({1500, 1000, 2005, 1309, 1706, 1305, 2100});
    ASSERT_TRUE(window);
    const std::string path = folder / "run.zav";
    files.Choose(path);
    ASSERT_TRUE(commands.OpenSaveFile(window, 1));

    // Wrong then right; right; two wrong ones; wrong of two; none; right, then back to change
    // an answer on a stored problem, forward again, skip to the last and one new problem more.
    Play("wrnrnwvnwnnrpprnnsnw");
    ASSERT_TRUE(window);
    window->TBClick(0); // writes the problem on display and leaves
    Flush();
    ASSERT_FALSE(window);
    G().Files.SaveFile().CloseFile();
    G().Files.SaveFile().ResetFile();

    // One record a problem, in the order of their numbers, each as it was left.
    const std::vector<Played> records = ReadBack(path);
    ASSERT_EQ(records.size(), played.size());
    std::size_t i = 0;
    for (const auto& [number, problem] : played) {
        SCOPED_TRACE(testing::Message() << "problem " << number);
        const Played& record = records[i++];
        EXPECT_EQ(record.id, problem.id);
        EXPECT_EQ(record.shown.question, problem.shown.question);
        EXPECT_EQ(record.shown.options, problem.shown.options);
        EXPECT_EQ(record.shown.correctIdx, problem.shown.correctIdx);
        EXPECT_EQ(record.marks, problem.marks);
        EXPECT_EQ(record.results, problem.results);
    }
    // The run the moves make: seven problems, the first answered wrong then right (scored
    // wrong), the second right, the fourth wrong, the fifth not at all, the sixth right, the
    // last wrong.
    ASSERT_EQ(played.size(), 7u);
    const std::vector<std::vector<bool>> results{
        {false, true, false},  {true, false, false}, {false, true, false}, {false, true, false},
        {false, false, false}, {true, false, false}, {false, true, false}};
    i = 0;
    for (const auto& [number, problem] : played) {
        SCOPED_TRACE(testing::Message() << "problem " << number);
        EXPECT_EQ(problem.results, results[i++]);
    }
}

} // namespace
} // namespace marovin::problemrun_test
