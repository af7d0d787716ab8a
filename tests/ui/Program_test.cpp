#include "app/Program.h"

#include "calculator/frmCalc.h"

#include "core/Globals.h"
#include "core/CFile.h"
#include "templates/GetClassFromTemplate.h"
#include "core/ProblemSession.h"
#include "practice/ProblemRun.h"
#include "practice/frmProb.h"
#include "practice/frmStudent.h"
#include "practice/frmSubTopic.h"
#include "practice/frmTopic.h"
#include "practice/frmConfigureTestMode.h"
#include "practice/frmTestInfo.h"
#include "app/AidWindows.h"
#include "shell/FileCommands.h"
#include "shell/frmMain.h"
#include "shell/frmTitle.h"
#include "support/MarovinTest.h"
#include "support/ProblemFiles.h"
#include "support/SettingsFolder.h"
#include "support/TempFolder.h"
#include "widgets/ButtonBar.h"
#include "widgets/FileDialogs.h"
#include "widgets/FormServices.h"
#include "widgets/Pause.h"
#include "widgets/QtDialogs.h"
#include "worksheet/frmWork.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QWindow>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextEdit>
#include <QCoreApplication>
#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPointer>
#include <QToolButton>
#include <QTimer>

#include <functional>
#include <tuple>
#include <vector>

namespace marovin::program_test {
namespace {

class NoFileDialogs : public FileDialogs {
public:
    std::optional<FileChoice> ShowSave(QWidget*, const QString&, bool) override { return {}; }
    std::optional<FileChoice> ShowOpen(QWidget*, const QString&) override {
        if (reviewPath.empty()) {
            return {};
        }
        return FileChoice{QString::fromStdString(reviewPath), QStringLiteral("review.zav")};
    }
    // The file the Open dialog answers with, when there is one.
    std::string reviewPath;
};

// A problem file of one new problem for each id, as a run writes them; the first one answered
// with option `firstAnswer` when it is one.
void WriteProblemFile(const std::string& path, std::initializer_list<std::int16_t> ids,
                      std::int16_t firstAnswer = -1) {
    CFile file;
    file.setName(path);
    ASSERT_TRUE(file.OpenFileSave());
    RunTally tally;
    ProblemSession session(tally);
    std::int16_t number = 0;
    for (const std::int16_t id : ids) {
        session.Start(GetClassFromTemplate(id), &G().NameList(), id);
        session.New();
        if (number == 0 && firstAnswer >= 0) {
            session.Select(firstAnswer);
            session.Check(firstAnswer);
        }
        session.Save(file, ++number);
    }
    file.CloseFile();
}

// The whole program, started offscreen and left through File > Exit.
TEST(ProgramSmoke, ExitThroughTheFileMenuLeavesNoTemporaryFile) {
    test::TempFolder folder;
    test::KeepSettingsIn(folder.path());
    RecordingDialogs dialogs;
    ScopedDialogs guard(dialogs);
    NoFileDialogs files;
    {
        Program program(files);
        program.StartWithoutSplash();
        ASSERT_NE(program.Title(), nullptr);
        EXPECT_EQ(program.Main().ActiveChild(), program.Title());

        // A run of problems registers its temporary problem file.
        Globals& g = G();
        g.Files.TempProblemFile().SetFileList(&g.TempFileList);
        g.Files.TempProblemFile().OpenFileTempSave();
        ASSERT_TRUE(g.Files.TempProblemFile().IsFileOpen());

        dialogs.Answer(MsgResult::Yes);
        program.Main().MenuItem(6)->trigger();
        EXPECT_NE(std::find(dialogs.Texts().begin(), dialogs.Texts().end(),
                            "Do you want to exit Marovin?"),
                  dialogs.Texts().end());
        g.Files.TempProblemFile().ResetFile();
    }
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()),
                            std::filesystem::directory_iterator()),
              1)
        << "only the settings are left";
}

// The child windows in the main window's area have no control box: no close, minimise or
// restore button on their frames or, maximised, at the ends of the menu bar. A close that still
// reaches one (a window manager's shortcut) leaves the window the way its own commands do.

constexpr Qt::WindowFlags kButtonHints = Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                         Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint;

QMdiSubWindow* SubOf(QWidget* window) {
    return window ? qobject_cast<QMdiSubWindow*>(window->parentWidget()) : nullptr;
}

QWidget* Loaded(const QString& caption) {
    for (QWidget* w : WindowRegistry::Instance().Loaded()) {
        if (w->windowTitle() == caption) {
            return w;
        }
    }
    return nullptr;
}

void Settle() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

class ChildFrames : public test::MarovinTest {
protected:
    ChildFrames() {
        test::KeepSettingsIn(folder.path());
        program.StartWithoutSplash();
        G().runMode = RunMode::Practice;
    }
    ~ChildFrames() override {
        // A run still going when the test ends leaves its files open: the next test's run
        // would read them.
        test::CloseProblemFiles();
        G().runMode = RunMode::Practice;
    }

    frmMain& Main() { return program.Main(); }

    // What the window system would show of a maximised child in the menu bar.
    bool MenuBarHasChildButtons() {
        for (Qt::Corner corner : {Qt::TopLeftCorner, Qt::TopRightCorner}) {
            const QWidget* w = Main().menuBar()->cornerWidget(corner);
            if (w && w->isVisibleTo(Main().menuBar())) {
                return true;
            }
        }
        return false;
    }

    // As after Run and the selection windows: the title screen waits minimised behind.
    frmProb* StartProblems() {
        SubOf(program.Title())->showMinimized();
        G().ProblemList = CTemplate();
        for (int i = 0; i < 3; ++i) {
            G().ProblemList.AddTemplate(1501);
        }
        G().ProblemList.NextTemplate();
        ProblemRunServices services;
        services.commands = &program.Commands();
        services.equationWindows = &aids;
        return ShowProblemWindow(Main(), std::move(services));
    }

    test::TempFolder folder;
    NoFileDialogs files;
    Program program{files};
    AidWindows aids{program.Main()};
    ScopedPause noWait{[](int) {}};
};

TEST_F(ChildFrames, TheIntroductionClosedFromOutsideGivesTheTitleScreenBack) {
    frmTitle* title = program.Title();
    ASSERT_NE(title, nullptr);
    title->barIntro()->Button(QStringLiteral("Button1"))->click();
    QPointer<QWidget> intro = Loaded(QStringLiteral("Introduction"));
    ASSERT_NE(intro, nullptr);
    QMdiSubWindow* sub = SubOf(intro);
    ASSERT_NE(sub, nullptr);
    EXPECT_TRUE(sub->isMaximized());
    EXPECT_FALSE(MenuBarHasChildButtons());
    EXPECT_FALSE(sub->windowFlags() & kButtonHints);

    sub->close();
    Settle();
    EXPECT_TRUE(intro.isNull());
    EXPECT_TRUE(title->isEnabled());
    EXPECT_TRUE(SubOf(title)->isMaximized());
    EXPECT_EQ(Main().ActiveChild(), title);
    for (const std::int16_t item :
         {std::int16_t{6}, std::int16_t{11}, std::int16_t{27}, std::int16_t{28}}) {
        SCOPED_TRACE(item);
        EXPECT_TRUE(Main().MenuItem(item)->isEnabled());
    }
    EXPECT_TRUE(dialogs.Shown().empty());
}

TEST_F(ChildFrames, AHelpPageClosedFromOutsideGivesTheProblemBack) {
    frmProb* problem = StartProblems();
    ASSERT_NE(problem, nullptr);
    Main().SBClick(15);
    QPointer<QWidget> page = Loaded(QStringLiteral("ZavHelp"));
    ASSERT_NE(page, nullptr);
    QMdiSubWindow* sub = SubOf(page);
    ASSERT_NE(sub, nullptr);
    EXPECT_TRUE(sub->isMaximized());
    EXPECT_FALSE(MenuBarHasChildButtons());

    sub->close();
    Settle();
    EXPECT_TRUE(page.isNull());
    EXPECT_FALSE(IsFormOpen(QStringLiteral("ZavHelp")));
    EXPECT_EQ(Main().ActiveChild(), problem);
    EXPECT_TRUE(SubOf(problem)->isMaximized());
    EXPECT_TRUE(SubOf(program.Title())->isMinimized());
    // The sidebar answers again: the page opens anew.
    Main().SBClick(15);
    EXPECT_TRUE(IsFormOpen(QStringLiteral("ZavHelp")));
    EXPECT_TRUE(dialogs.Shown().empty());
}

// The background bitmap tiled behind the problem window, behind the worksheet's window, bottom
// pane and variable panel, and behind the graphsheet: where no control stands, each shows the
// tile's own pixel at that place. The top pane, the split bar between the panes and ZavAide keep
// the button face, so that the bar stands out against the bottom pane's tiles.
TEST_F(ChildFrames, TheBackgroundIsTiledBehindTheProblemWorksheetAndGraphsheet) {
    frmProb* problem = StartProblems();
    ASSERT_NE(problem, nullptr);
    Main().resize(1280, 1024);
    Settle();
    const QImage tile = BackgroundBitmap().toImage();
    const QColor face = QApplication::palette().color(QPalette::Button);
    // A place of one widget and what shows there: the tile that widget holds, or the face.
    struct Spot {
        const char* what;
        std::function<QWidget*(QWidget& window)> widget;
        std::function<QPoint(const QWidget& widget)> at;
        bool tiled;
    };
    struct Row {
        const char* name;
        std::int16_t sidebarKey; // 10 the problem
        QString caption;
        std::vector<Spot> spots;
    };
    const auto itself = [](QWidget& w) { return &w; };
    const auto work = [](QWidget& w, auto member) {
        return static_cast<QWidget*>((static_cast<frmWork&>(w).*member)(1));
    };
    const auto bottomLeft = [](const QWidget& w) { return QPoint(3, w.height() - 3); };
    const std::vector<Row> rows = {
        {"the problem window",
         10,
         QStringLiteral("Problem"),
         {{"left of the question", itself,
           [](const QWidget& w) { return QPoint(5, w.height() / 2); }, true},
          {"under the answers", itself,
           [](const QWidget& w) { return QPoint(w.width() / 2, w.height() - 5); }, true}}},
        {"the worksheet",
         11,
         QStringLiteral("Worksheet"),
         {{"the window, beside the buttons", itself, bottomLeft, true},
          {"the bottom pane, beside the panel",
           [&](QWidget& w) { return work(w, &frmWork::picSplit); },
           [](const QWidget&) { return QPoint(3, 3); }, true},
          {"the variable panel, between its columns",
           [&](QWidget& w) { return work(w, &frmWork::picData); },
           [](const QWidget& w) { return QPoint(w.width() / 2, w.height() - 3); }, true},
          {"the split bar", [](QWidget& w) { return static_cast<frmWork&>(w).picSplitBar(); },
           [](const QWidget& w) { return QPoint(w.width() / 2, 2); }, false},
          {"the top pane", [](QWidget& w) { return static_cast<frmWork&>(w).picSplit(0); },
           [](const QWidget&) { return QPoint(3, 3); }, false}}},
        {"the graphsheet",
         12,
         QStringLiteral("Graphsheet"),
         {{"left of the y picture", itself,
           [](const QWidget& w) { return QPoint(5, w.height() / 2); }, true},
          {"above the title", itself, [](const QWidget& w) { return QPoint(w.width() / 2, 5); },
           true}}},
        {"ZavAide",
         13,
         QStringLiteral("ZavAide"),
         {{"the window, beside the buttons", itself, bottomLeft, false},
          {"the bottom pane, beside the formula",
           [&](QWidget& w) { return work(w, &frmWork::picSplit); },
           [](const QWidget&) { return QPoint(3, 3); }, false}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Main().SBClick(row.sidebarKey);
        Settle();
        QWidget* window = Loaded(row.caption);
        ASSERT_NE(window, nullptr);
        ASSERT_EQ(dynamic_cast<QWidget*>(Main().ActiveChild()), window);
        for (const Spot& spot : row.spots) {
            SCOPED_TRACE(spot.what);
            QWidget* widget = spot.widget(*window);
            ASSERT_NE(widget, nullptr);
            const QPoint at = spot.at(*widget);
            const QColor shown = widget->grab().toImage().pixelColor(at);
            EXPECT_EQ(shown, spot.tiled
                                 ? tile.pixelColor(at.x() % tile.width(), at.y() % tile.height())
                                 : face)
                << at.x() << ", " << at.y();
        }
    }
}

// Closing the program asks the program's exit question first; No keeps everything. Once the
// student means to exit, the answered problem that no file holds is offered a save file, and
// Cancel there keeps the program and the run as they were.
TEST_F(ChildFrames, ClosingTheProgramDuringARunAsksToExitThenOffersToSaveTheAnsweredProblem) {
    frmProb* problem = StartProblems();
    ASSERT_NE(problem, nullptr);
    problem->optAnswer(0)->click();
    Main().show();
    const Message exitQuestion{"Do you want to exit Marovin?", "Marovin", MsgButtons::YesNo,
                               MsgIcon::Question};
    dialogs.Answer(MsgResult::No);
    EXPECT_FALSE(Main().close());
    EXPECT_EQ(dialogs.Shown(), std::vector<Message>{exitQuestion});
    dialogs.Clear();
    dialogs.Answer(MsgResult::Yes);
    dialogs.Answer(MsgResult::Cancel);
    EXPECT_FALSE(Main().close());
    EXPECT_EQ(dialogs.Texts(),
              (std::vector<std::string>{exitQuestion.text, "Save file before exiting?"}));
    EXPECT_TRUE(Main().isVisible());
    EXPECT_EQ(CurrentProblemWindow(), problem);
    EXPECT_TRUE(G().Files.TempProblemFile().IsFileOpen());
}

// The toolbar belongs to every window but the title screen: whichever way a window is reached,
// it arrives with the toolbar shown (the selection windows' headers point at its buttons).
TEST_F(ChildFrames, EveryWayIntoAWindowArrivesWithTheToolbarShown) {
    const std::string review = folder / "review.zav";
    WriteProblemFile(review, {1501, 1800});
    files.reviewPath = review;
    const auto toolbarShown = [this] { return Main().barTop()->parentWidget()->isVisible(); };
    const auto front = [this] {
        QWidget* w = dynamic_cast<QWidget*>(Main().ActiveChild());
        return w ? w->metaObject()->className() : "";
    };
    Main().show();
    Settle();
    EXPECT_FALSE(toolbarShown()) << "the title screen has none";

    struct Step {
        const char* way;
        std::function<void()> go;
        const char* arrives;
    };
    const std::vector<Step> steps = {
        {"title -> Review", [this] { Main().MenuClick(2); }, "marovin::frmProb"},
        {"Next in the review", [this] { Main().MenuClick(10); }, "marovin::frmProb"},
        {"a not-available box closed", [this] { Main().SBClick(16); }, "marovin::frmProb"},
        {"Review -> Close", [this] { Main().MenuClick(3); }, "marovin::frmTopic"},
        {"Topics -> Back", [this] { Main().TBClick(0); }, "marovin::frmStudent"},
        {"Mode -> Back", [this] { Main().TBClick(0); }, "marovin::frmTitle"},
        {"title -> Run",
         [this] { program.Title()->barRun()->Button(QStringLiteral("Button1"))->click(); },
         "marovin::frmStudent"},
        {"Mode -> File > Review", [this] { Main().MenuClick(2); }, "marovin::frmProb"},
        {"Review -> Back",
         [this] {
             dialogs.Answer(MsgResult::Yes); // close the review file
             Main().TBClick(0);
         },
         "marovin::frmTopic"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.way);
        dialogs.Clear();
        step.go();
        Settle();
        EXPECT_STREQ(front(), step.arrives);
        EXPECT_EQ(toolbarShown(), std::string(step.arrives) != "marovin::frmTitle");
    }
}

// A practitioner works each problem on its worksheet, a reviewed one as a new one: the problem
// window waits minimised behind it, the Window menu's Problem and the worksheet's sidebar Problem
// are off, and the toolbar steps through the problems from the worksheet.
TEST_F(ChildFrames, APractitionerWorksEachReviewedProblemOnItsWorksheet) {
    const std::string review = folder / "review.zav";
    WriteProblemFile(review, {1501, 1502}, 1);
    files.reviewPath = review;
    G().runMode = RunMode::Practitioner;
    Main().show();
    Settle();
    const auto sideState = [this](int key) {
        return Main().barSide()->State(QString::number(key));
    };

    Main().MenuClick(2);
    Settle();
    frmProb* problem = CurrentProblemWindow();
    ASSERT_NE(problem, nullptr);
    EXPECT_TRUE(SubOf(problem)->isMinimized());
    ASSERT_NE(dynamic_cast<frmWork*>(Main().ActiveChild()), nullptr);
    EXPECT_EQ(sideState(10), ButtonBar::Disabled);
    EXPECT_EQ(sideState(11), ButtonBar::Active);
    EXPECT_FALSE(Main().MenuItem(20)->isEnabled());
    EXPECT_FALSE(Main().MenuItem(23)->isEnabled()) << "no ZavAide for a practitioner";
    EXPECT_NE(Main().barTop()->State(QStringLiteral("4")), ButtonBar::Disabled);

    // The next reviewed problem opens on its worksheet as well.
    Main().TBClick(4);
    Settle();
    problem = CurrentProblemWindow();
    ASSERT_NE(problem, nullptr);
    EXPECT_EQ(problem->lblNumber()->text(), QStringLiteral("2"));
    EXPECT_TRUE(SubOf(problem)->isMinimized());
    ASSERT_NE(dynamic_cast<frmWork*>(Main().ActiveChild()), nullptr);
    EXPECT_EQ(sideState(10), ButtonBar::Disabled);
}

// A run that ends before its first problem (the test details left by their Cancel, which lies
// hidden under OK; no temporary file to keep the problems in) gives the sub-topic window back as
// any run's end does: shown, enabled and in front, with no run going on, Prev Form leading back,
// and the rows reset to no choice and no count.
TEST_F(ChildFrames, ARunEndedBeforeItsFirstProblemGivesTheSubTopicsBack) {
    program.Title()->barRun()->Button(QStringLiteral("Button1"))->click();
    Settle();
    auto* mode = dynamic_cast<frmStudent*>(Main().ActiveChild());
    ASSERT_NE(mode, nullptr);
    mode->cmdTest()->click();
    Settle();
    auto* topics = dynamic_cast<frmTopic*>(Main().ActiveChild());
    ASSERT_NE(topics, nullptr);
    topics->chkTopic(0)->click();
    Main().MenuClick(8);
    Settle();
    QPointer<frmSubTopic> subTopics = dynamic_cast<frmSubTopic*>(Main().ActiveChild());
    ASSERT_NE(subTopics, nullptr);

    struct Way {
        const char* name;
        std::function<void(frmTestInfo&)> leave;
        bool noTemporaryFolder;
    };
    const Way ways[] = {
        {"Cancel", [](frmTestInfo& d) { d.cmdCancel()->click(); }, false},
        {"no temporary file", [](frmTestInfo& d) { d.cmdOk()->click(); }, true},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        ASSERT_TRUE(subTopics);
        if (!subTopics->chkSubTopic(0)->isChecked()) {
            subTopics->chkSubTopic(0)->click();
        }
        Settle();
        // The test's dialogs, answered as they come: the preferences with OK, the details the
        // way this case leaves them.
        QTimer answer;
        answer.setInterval(5);
        QObject::connect(&answer, &QTimer::timeout, [&way] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* prefs = qobject_cast<frmConfigureTestMode*>(modal)) {
                prefs->cmdOK()->click();
            } else if (auto* info = qobject_cast<frmTestInfo*>(modal)) {
                way.leave(*info);
            }
        });
        answer.start();
        const std::string missing = folder / "missing";
        if (way.noTemporaryFolder) {
            ::setenv("TMPDIR", missing.c_str(), 1);
        }
        Main().MenuClick(8);
        ::setenv("TMPDIR", folder.path().c_str(), 1);
        answer.stop();
        Settle();
        EXPECT_EQ(CurrentProblemWindow(), nullptr) << "the run is over";
        ASSERT_TRUE(subTopics);
        EXPECT_EQ(Main().ActiveChild(), subTopics.data());
        EXPECT_TRUE(subTopics->isEnabled());
        EXPECT_TRUE(subTopics->isVisible());
        EXPECT_FALSE(SubOf(subTopics)->isMinimized());
        EXPECT_TRUE(Main().MenuItem(7)->isEnabled()) << "Prev Form leads back";
        EXPECT_FALSE(subTopics->chkSubTopic(0)->isChecked()) << "the rows start again";
        EXPECT_EQ(subTopics->txtNum(0)->text(), QStringLiteral("0"));
        dialogs.Clear();
    }
}

TEST_F(ChildFrames, NoChildWindowOffersWindowButtons) {
    frmProb* problem = StartProblems();
    ASSERT_NE(problem, nullptr);
    // Every aid window of the problem, each brought to the front maximised in turn.
    for (const int key : {11, 12, 13, 14, 15, 16}) {
        SCOPED_TRACE(key);
        problem->SBClick(static_cast<std::int16_t>(key), problem);
        Settle();
        EXPECT_FALSE(MenuBarHasChildButtons());
    }
    const QList<QMdiSubWindow*> subs = Main().MdiArea()->subWindowList();
    EXPECT_GE(subs.size(), 8) << "title, problem and six aid windows";
    for (QMdiSubWindow* sub : subs) {
        SCOPED_TRACE(sub->widget()->windowTitle().toStdString());
        EXPECT_FALSE(sub->windowFlags() & kButtonHints);
    }
}

// --- The questions of Yes and No -----------------------------------------------------------------

// Every question of Yes and No the program asks, as the desktop's box asks it: Escape and the
// window manager's close request each leave the question up and the run as it was, and the
// question goes only with Yes or No, whose answer then acts. Before, either of them answered No
// (Escape on the end-of-exercise question ended a run at once).
class YesNoQuestions : public ChildFrames {
protected:
    YesNoQuestions() {
        // A test before may have ended the program (File > Exit answered Yes) while no loop ran:
        // every loop started after that ends at once, a box's too, until the application's own
        // loop has run. It runs once here, and ends at once.
        QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        QCoreApplication::exec();
    }

    // Calls `ask`, which asks the question `text`; from inside the question's own loop tries
    // Escape and then the close request, checks `asItWas` after each, and answers `answer`.
    void Ask(const std::string& text, const std::function<void()>& ask,
             const std::function<void()>& asItWas, QMessageBox::StandardButton answer) {
        bool asked = false;
        // Watches for the question, and answers it from inside its own loop once it is up.
        QTimer watch;
        watch.setInterval(5);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || asked) {
                return;
            }
            asked = true;
            watch.stop();
            EXPECT_EQ(box->text().toStdString(), text);
            const QPointer<QMessageBox> up(box);
            struct Way {
                const char* name;
                std::function<void()> press;
            };
            const Way ways[] = {
                {"Escape",
                 [box] {
                     QWidget* keyboard = box->focusWidget() ? box->focusWidget() : box;
                     QTest::keyClick(keyboard, Qt::Key_Escape);
                 }},
                {"the window manager's close request", [box] { box->windowHandle()->close(); }},
            };
            for (const Way& way : ways) {
                SCOPED_TRACE(way.name);
                way.press();
                Settle();
                if (!up || !up->isVisible() || QApplication::activeModalWidget() != up) {
                    ADD_FAILURE() << "the question went";
                    return;
                }
                asItWas();
            }
            box->button(answer)->click();
        });
        watch.start();
        ask();
        watch.stop();
        Settle();
        EXPECT_TRUE(asked) << "no question";
    }

    // A run of `count` problems of one sub-topic in `mode`, on its first problem.
    frmProb* Run(RunMode mode, int count) {
        G().runMode = mode;
        SubOf(program.Title())->showMinimized();
        G().ProblemList = CTemplate();
        for (int i = 0; i < count; ++i) {
            G().ProblemList.AddTemplate(1501);
        }
        G().ProblemList.NextTemplate();
        ProblemRunServices services;
        services.commands = &program.Commands();
        services.equationWindows = &aids;
        frmProb* problem = ShowProblemWindow(Main(), std::move(services));
        Settle();
        return problem;
    }

    QtDialogs desktop;
    ScopedDialogs asking{desktop};
};

TEST_F(YesNoQuestions, TheExitQuestionStaysUntilYesOrNo) {
    Settle();
    ASSERT_NE(program.Title(), nullptr);
    Ask(
        "Do you want to exit Marovin?", [this] { Main().MenuClick(6); },
        [this] { EXPECT_EQ(Main().ActiveChild(), program.Title()); }, QMessageBox::No);
    EXPECT_EQ(Main().ActiveChild(), program.Title()) << "No: the program goes on";
}

TEST_F(YesNoQuestions, TheEndOfExerciseQuestionStaysUntilYesOrNo) {
    for (const RunMode mode : {RunMode::Practice, RunMode::Practitioner}) {
        SCOPED_TRACE(static_cast<int>(mode));
        const QPointer<frmProb> problem = Run(mode, 1);
        ASSERT_TRUE(problem);
        Ask(
            "You have already attempted all problems from the exercise you originally selected.  "
            "Click 'Yes' to allow Marovin to generate additional problems from the same "
            "selection, or click 'No' to go back to the sub-topics selection screen.",
            [this] { Main().TBClick(4); },
            [&] {
                ASSERT_TRUE(problem);
                EXPECT_EQ(CurrentProblemWindow(), problem.data());
                EXPECT_EQ(problem->lblNumber()->text(), QStringLiteral("1"));
            },
            QMessageBox::Yes);
        ASSERT_TRUE(problem) << "Yes: the run goes on";
        EXPECT_EQ(problem->lblNumber()->text(), QStringLiteral("2"));
        delete SubOf(problem);
        test::CloseProblemFiles();
        Settle();
    }
}

TEST_F(YesNoQuestions, TheTestsLastQuestionStaysUntilYesOrNo) {
    const QPointer<frmProb> problem = Run(RunMode::Test, 1);
    ASSERT_TRUE(problem);
    Ask(
        "This is the last problem in the test.  Do you wish to stop taking the test?  Click "
        "'Yes' to quit the test and see a test summary or click 'No' to review the test.",
        [this] { Main().TBClick(4); },
        [&] {
            ASSERT_TRUE(problem);
            EXPECT_EQ(CurrentProblemWindow(), problem.data());
            EXPECT_EQ(problem->lblNumber()->text(), QStringLiteral("1"));
        },
        QMessageBox::No);
    ASSERT_TRUE(problem) << "No: the test goes on";
    EXPECT_EQ(CurrentProblemWindow(), problem.data());
    EXPECT_EQ(problem->lblNumber()->text(), QStringLiteral("1"));
}

TEST_F(YesNoQuestions, TheReviewsCloseQuestionStaysUntilYesOrNo) {
    const std::string review = folder / "review.zav";
    WriteProblemFile(review, {1501, 1502});
    files.reviewPath = review;
    Main().show();
    Settle();
    Main().MenuClick(2);
    Settle();
    const QPointer<frmProb> problem = CurrentProblemWindow();
    ASSERT_TRUE(problem);
    ASSERT_TRUE(G().Files.Reviewing());
    Ask(
        "You are about to close the review file '" + G().Files.ReviewFile().Name() +
            "'.  Do you wish to proceed?",
        [this] { Main().MenuClick(7); },
        [&] {
            EXPECT_TRUE(G().Files.Reviewing());
            EXPECT_EQ(CurrentProblemWindow(), problem.data());
        },
        QMessageBox::No);
    EXPECT_TRUE(G().Files.Reviewing()) << "No: the review goes on";
    EXPECT_EQ(CurrentProblemWindow(), problem.data());
}

TEST_F(YesNoQuestions, TheSummarysLeaveQuestionStaysUntilYesOrNo) {
    frmTestInfo info;
    info.setMode(0);
    QTimer::singleShot(0, &info, [&info] { info.cmdOk()->click(); });
    info.ShowModal();
    info.setMode(1);
    bool stayed = false;
    QTimer::singleShot(0, &info, [&] {
        Ask(
            "You haven't successfully e-mailed the results nor printed the test.  Are you sure "
            "that you wish to exit?",
            [&info] { info.cmdOk()->click(); },
            [&info] {
                EXPECT_TRUE(info.isVisible());
                EXPECT_TRUE(info.ResultsPending());
            },
            QMessageBox::No);
        stayed = info.isVisible() && QApplication::activeModalWidget() == &info;
        QTimer::singleShot(0, [] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                box->button(QMessageBox::Yes)->click();
            }
        });
        info.cmdOk()->click();
    });
    info.ShowModal();
    EXPECT_TRUE(stayed) << "No: the summary stays";
    EXPECT_FALSE(info.isVisible());
}

// The keys and the menus take a student from the title screen to a solved worksheet and back: after
// a click on Run (the title screen is worked by clicks), Return on the mode screen, Space on a
// topic and a sub-topic, Next Form to go on, Tab and Space to answer, F6 for the worksheet,
// Return to solve, Window Problem for the problem and Prev Form back through every screen to the
// title.
class KeyboardOnly : public ChildFrames {
protected:
    KeyboardOnly() { QApplication::setActiveWindow(&Main()); }

    // A key to whatever has the keyboard, as the window system would deliver it.
    void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* target = QApplication::focusWidget();
        ASSERT_NE(target, nullptr) << "nothing has the keyboard";
        QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
        Settle();
    }

    // A menu item chosen.
    void Choose(std::int16_t menuIdx) {
        QAction* item = Main().MenuItem(menuIdx);
        ASSERT_TRUE(item->isEnabled()) << item->text().toStdString();
        item->trigger();
        Settle();
    }

    template <typename T> T* Front() { return dynamic_cast<T*>(Main().ActiveChild()); }
};

TEST_F(KeyboardOnly, FromTheTitleToASolvedWorksheetAndBack) {
    Settle();
    ASSERT_NE(Front<frmTitle>(), nullptr);
    Front<frmTitle>()->barRun()->Button(QStringLiteral("Button1"))->click();
    Settle();
    auto* mode = Front<frmStudent>();
    ASSERT_NE(mode, nullptr) << "Run opens the mode window";
    EXPECT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(mode->cmdPractice()));
    Press(Qt::Key_Return);
    auto* topics = Front<frmTopic>();
    ASSERT_NE(topics, nullptr) << "Practice opens the topics";
    EXPECT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(topics->chkTopic(0)));
    Press(Qt::Key_Space);
    EXPECT_TRUE(topics->chkTopic(0)->isChecked());
    Choose(8);
    auto* subTopics = Front<frmSubTopic>();
    ASSERT_NE(subTopics, nullptr) << "Next Form opens the sub-topics";
    EXPECT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(subTopics->chkSubTopic(0)));
    Press(Qt::Key_Space);
    EXPECT_EQ(subTopics->txtNum(0)->text(), "1");
    Choose(8);
    auto* problem = Front<frmProb>();
    ASSERT_NE(problem, nullptr) << "Next Form starts the problems";

    // Tab reaches the answers; Space chooses one, which is marked.
    EXPECT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(problem->txtQuestion()));
    Press(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(problem->optAnswer(0)));
    Press(Qt::Key_Space);
    EXPECT_TRUE(problem->picCorrect(0)->isVisibleTo(problem) ||
                problem->picIncorrect(0)->isVisibleTo(problem));

    Press(Qt::Key_F6);
    auto* sheet = Front<frmWork>();
    ASSERT_NE(sheet, nullptr) << "F6 opens the worksheet";
    EXPECT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(sheet->cmdSolve()));
    // Into the first value: Return there is no key of the box and solves nothing; back on
    // Solve, Space solves the problem.
    Press(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(sheet->txtValue(0)));
    Press(Qt::Key_Return);
    EXPECT_FALSE(sheet->IsSolved());
    Press(Qt::Key_Backtab);
    ASSERT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(sheet->cmdSolve()));
    Press(Qt::Key_Space);
    EXPECT_TRUE(sheet->IsSolved());
    for (std::size_t i = 0; i < sheet->Vars().size(); ++i) {
        EXPECT_NE(sheet->txtValue(i)->text(), "?") << i;
    }

    Choose(20);
    EXPECT_EQ(Front<frmProb>(), problem) << "Window Problem brings the problem back";
    // The answered problem is in no file yet: leaving offers to save it first.
    dialogs.Clear();
    dialogs.Answer(MsgResult::No);
    Choose(7);
    EXPECT_EQ(dialogs.Texts(), std::vector<std::string>{"Save file before exiting?"});
    ASSERT_NE(Front<frmSubTopic>(), nullptr) << "Prev Form leaves the problems";
    dialogs.Clear();
    Choose(7);
    ASSERT_NE(Front<frmTopic>(), nullptr);
    Choose(7);
    ASSERT_NE(Front<frmStudent>(), nullptr);
    Choose(7);
    EXPECT_EQ(Front<frmTitle>(), program.Title()) << "and back on the title screen";
    EXPECT_TRUE(program.Title()->isEnabled());
    EXPECT_TRUE(dialogs.Shown().empty()) << dialogs.Texts().front();
}

// --- The keys of the commands -----------------------------------------------------------------

// A key as the X11 window system delivers it, with its time stamp: the toolkit's shortcut
// request first, then the press itself unless a shortcut took the key; the release.
void XPress(Qt::Key key, Qt::KeyboardModifiers modifiers, ulong at, bool markedRepeat = false,
            const QString& text = {}) {
    QWidget* target = QApplication::focusWidget();
    ASSERT_NE(target, nullptr) << "nothing has the keyboard";
    if (qt_sendShortcutOverrideEvent(target, at, key, modifiers, text, markedRepeat)) {
        return;
    }
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text, markedRepeat);
    press.setTimestamp(at);
    // From the window system: the toolkit has asked about shortcuts already.
    QSpontaneKeyEvent::setSpontaneous(&press);
    QApplication::sendEvent(target, &press);
}

void XRelease(Qt::Key key, Qt::KeyboardModifiers modifiers, ulong at, bool markedRepeat = false,
              const QString& text = {}) {
    QWidget* target = QApplication::focusWidget();
    ASSERT_NE(target, nullptr) << "nothing has the keyboard";
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text, markedRepeat);
    release.setTimestamp(at);
    QSpontaneKeyEvent::setSpontaneous(&release);
    QApplication::sendEvent(target, &release);
}

// A key held down from `at` for `ms` milliseconds: after the keyboard's delay of 660 ms it
// repeats every 40 ms, each repeat a release and a press with one time stamp. The toolkit marks
// them as repeats only when both have arrived before it looks (`marked`).
void XHold(Qt::Key key, Qt::KeyboardModifiers modifiers, ulong at, ulong ms, bool marked,
           const QString& text = {}) {
    XPress(key, modifiers, at, false, text);
    for (ulong t = at + 660; t < at + ms; t += 40) {
        XRelease(key, modifiers, t, marked, text);
        XPress(key, modifiers, t, marked, text);
    }
    XRelease(key, modifiers, at + ms, false, text);
    Settle();
}

TEST_F(KeyboardOnly, AKeyHeldDownRunsItsCommandOnceAndAHeldDigitStillRepeats) {
    frmProb* problem = StartProblems();
    ASSERT_NE(problem, nullptr);
    Settle();
    problem->txtQuestion()->setFocus();
    // Every command waits its second once: the waits count the commands.
    std::vector<int> waits;
    {
        ScopedPause counting([&waits](int ms) { waits.push_back(ms); });
        XHold(Qt::Key_F6, Qt::NoModifier, 1000, 1500, false);
        EXPECT_EQ(waits.size(), 1u) << "repeats as X11 sends them";
        ASSERT_NE(Front<frmWork>(), nullptr);
        XHold(Qt::Key_F6, Qt::NoModifier, 5000, 1500, true);
        EXPECT_EQ(waits.size(), 2u) << "repeats the toolkit marks";
        // A second press is a command of its own.
        XPress(Qt::Key_F6, Qt::NoModifier, 9000);
        XRelease(Qt::Key_F6, Qt::NoModifier, 9100);
        Settle();
        EXPECT_EQ(waits.size(), 3u);
    }

    // Other keys repeat as they always did: a digit held in a worksheet box.
    auto* sheet = Front<frmWork>();
    ASSERT_NE(sheet, nullptr);
    QLineEdit* box = sheet->txtValue(0);
    box->setFocus();
    box->setCursorPosition(static_cast<int>(box->text().size()));
    const qsizetype before = box->text().count(QLatin1Char('5'));
    XHold(Qt::Key_5, Qt::NoModifier, 12000, 1000, false, QStringLiteral("5"));
    EXPECT_GE(box->text().count(QLatin1Char('5')) - before, 5) << box->text().toStdString();
}

// A command the worksheet or a page window passes on to the problem window waits the aid window's
// second and then the problem window's own, whose Window items (20-26) give the sidebar command
// again as their own: the window asked for ends in front. A worksheet asked for itself (21) and a
// page window for a page it shows pass nothing on. Before, the Window items 21-26 waited one
// second and went no further than the sidebar command.
TEST_F(KeyboardOnly, ACommandPassedOnFromAnAidWindowWaitsBothSeconds) {
    struct Row {
        std::int16_t menuIdx;
        const char* inFront; // the caption in front after it, "" for the end of the run
        int fromWorksheet;   // the seconds waited from the worksheet
    };
    const Row rows[] = {{7, "", 2},           {10, "Problem", 2},    {20, "Problem", 2},
                        {21, "Worksheet", 1}, {22, "Graphsheet", 2}, {25, "ZavHelp", 2}};
    struct From {
        const char* name;
        std::int16_t sidebarKey;
        const char* caption;
    };
    for (const From from :
         {From{"the worksheet", 11, "Worksheet"}, From{"the text page", 16, "ZavText"}}) {
        for (const Row& row : rows) {
            SCOPED_TRACE(testing::Message() << from.name << ", menu item " << row.menuIdx);
            const QPointer<frmProb> problem = StartProblems();
            ASSERT_TRUE(problem);
            Settle();
            problem->SBClick(from.sidebarKey, problem);
            Settle();
            ASSERT_EQ(Main().ActiveChild(), dynamic_cast<ChildForm*>(Loaded(from.caption)));
            if (from.sidebarKey == 16 && row.menuIdx == 10) {
                // A page window offers no Forward of its own to pass on.
                EXPECT_FALSE(Main().MenuItem(10)->isEnabled());
            } else {
                std::vector<int> waits;
                {
                    ScopedPause counting([&waits](int ms) { waits.push_back(ms); });
                    Choose(row.menuIdx);
                }
                const int seconds = from.sidebarKey == 11 ? row.fromWorksheet : 2;
                EXPECT_EQ(waits, std::vector<int>(static_cast<std::size_t>(seconds), 1000));
                if (std::string(row.inFront).empty()) {
                    // The problem window's Prev Form: the run ends, or first offers to keep the
                    // problems in a file (which none is chosen for here).
                    EXPECT_TRUE(CurrentProblemWindow() == nullptr ||
                                dialogs.Texts() ==
                                    std::vector<std::string>{"Save file before exiting?"});
                } else {
                    auto* front = dynamic_cast<QWidget*>(Main().ActiveChild());
                    ASSERT_NE(front, nullptr);
                    EXPECT_EQ(front->windowTitle().toStdString(),
                              std::string(row.inFront) == "Problem"
                                  ? problem->windowTitle().toStdString()
                                  : std::string(row.inFront));
                }
            }
            if (problem) {
                delete SubOf(problem);
            }
            test::CloseProblemFiles();
            dialogs.Clear();
            Settle();
        }
    }
}

// The calculator handles no key, the program's keys included: from the active calculator the
// commands' keys (F5 to F8, Ctrl+A) and Alt with a menu's access letter change neither the child
// windows nor the menus, and Escape leaves it open. Before, F6 opened the worksheet and Alt+F the
// main window's File menu from it.
TEST_F(KeyboardOnly, TheCalculatorTakesNoKeysOfTheProgram) {
    frmProb* problem = StartProblems();
    ASSERT_NE(problem, nullptr);
    Settle();
    Main().MenuClick(11);
    Settle();
    frmCalc* calculator = OpenCalculator();
    ASSERT_NE(calculator, nullptr);
    // What a key may not change: the child windows, the one in front, and every menu item.
    const auto children = [this] { return Main().MdiArea()->subWindowList(); };
    const auto items = [this] {
        std::vector<std::tuple<std::string, bool, bool>> states;
        for (std::int16_t i = 0; i <= 28; ++i) {
            if (const QAction* item = Main().MenuItem(i)) {
                states.emplace_back(item->text().toStdString(), item->isEnabled(),
                                    item->isChecked());
            }
        }
        return states;
    };
    const QList<QMdiSubWindow*> childrenBefore = children();
    const auto itemsBefore = items();
    struct Key {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    const Key keys[] = {
        {"F5", Qt::Key_F5, Qt::NoModifier},        {"F6", Qt::Key_F6, Qt::NoModifier},
        {"F7", Qt::Key_F7, Qt::NoModifier},        {"F8", Qt::Key_F8, Qt::NoModifier},
        {"Alt+F", Qt::Key_F, Qt::AltModifier},     {"Ctrl+A", Qt::Key_A, Qt::ControlModifier},
        {"Escape", Qt::Key_Escape, Qt::NoModifier}};
    ulong at = 100;
    for (const Key& key : keys) {
        SCOPED_TRACE(key.name);
        QApplication::setActiveWindow(calculator);
        calculator->KeyButton(KeyId::Digit5)->setFocus();
        XPress(key.key, key.modifiers, at);
        XRelease(key.key, key.modifiers, at + 80);
        at += 500;
        Settle();
        EXPECT_EQ(OpenCalculator(), calculator) << "the calculator stays open";
        EXPECT_EQ(children(), childrenBefore) << "no child window opened or closed";
        EXPECT_EQ(Main().ActiveChild(), static_cast<ChildForm*>(problem)) << "the problem in front";
        EXPECT_EQ(Main().menuBar()->activeAction(), nullptr) << "no menu opened";
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "no menu opened";
        EXPECT_EQ(items(), itemsBefore) << "the menu items as they were";
    }
}

} // namespace
} // namespace marovin::program_test
