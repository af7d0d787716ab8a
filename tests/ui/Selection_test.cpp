// The selection road: the mode window, the topic window, the sub-topic window with its problem
// set, and the test preferences, driven through the main window as the student would, with the
// problem window as a recording hook.

#include "core/CFile.h"
#include "core/Globals.h"
#include "core/ProblemSession.h"
#include "practice/frmConfigureTestMode.h"
#include "practice/frmStudent.h"
#include "practice/frmSubTopic.h"
#include "practice/frmTopic.h"
#include "app/Program.h"
#include "shell/ShellCommands.h"
#include "shell/frmMain.h"
#include "shell/frmTitle.h"
#include "support/MarovinTest.h"
#include "support/ProblemFiles.h"
#include "templates/GetClassFromTemplate.h"
#include "support/SettingsFolder.h"
#include "support/TempFolder.h"
#include "widgets/ButtonBar.h"
#include "widgets/CBound.h"
#include "widgets/FileDialogs.h"
#include "widgets/FormServices.h"
#include "widgets/Pause.h"
#include "widgets/UpDown.h"
#include "widgets/frmDialog.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFrame>
#include <QHelpEvent>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPointer>
#include <QProxyStyle>
#include <QScrollBar>
#include <QTest>
#include <QStyleOptionSlider>
#include <QWheelEvent>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>
#include <QStyleOptionButton>

#include <cstdlib>
#include <functional>
#include <map>
#include <numeric>
#include <set>
#include <span>
#include <string>
#include <vector>

namespace marovin::selection_test {
namespace {

// Stands in for the shell's commands. The file and exit commands do nothing or return false. Only
// the calculator, help and mode-window commands write their name into `calls`, so a test can tell
// which command a menu click reached.
class RecordingCommands : public ShellCommands {
public:
    bool OpenSaveFile(QWidget*, std::int16_t) override { return false; }
    void OpenReviewFile(QWidget*, std::int16_t) override {}
    void CloseProblemFile(QWidget*, bool) override {}
    bool ExitProgram(QWidget*) override { return false; }
    void ShowCalculator() override { calls.emplace_back("ShowCalculator"); }
    void ShowHelp() override { calls.emplace_back("ShowHelp"); }
    void ShowAbout() override {}
    void ShowTitle() override {}
    void ShowIntroduction(QWidget*) override {}
    void ShowModeWindow() override { calls.emplace_back("ShowModeWindow"); }
    // Names in call order. OtherMenuCommandsWaitAndGoToTheMainWindow expects exactly one entry
    // after item 11.
    std::vector<std::string> calls;
};

// Once anything has called QCoreApplication::exit() (the program's tests end the program that
// way), every modal loop returns at once; one turn of the application's own loop clears that.
void AllowModalLoops() {
    // The exit is queued on a zero-delay timer, so exec() runs the loop just long enough for the
    // timer to fire and then returns. Without the queued exit this call would block for good.
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
}

// The topic boxes on the screen.
int OfferedTopics(const frmTopic& topic) {
    int offered = 0;
    // isVisibleTo asks whether the box would show within the topic window. The count therefore
    // does not depend on whether the window is on screen yet.
    for (std::size_t i = 0; i < topic.chkTopicCount(); ++i) {
        offered += topic.chkTopic(i)->isVisibleTo(&topic) ? 1 : 0;
    }
    return offered;
}

void MoveOver(QWidget* widget) {
    // Sends the move straight to the widget at (4, 4) without moving the real pointer. The
    // widget's move handling, which sets the status text, runs before sendEvent returns.
    QMouseEvent move(QEvent::MouseMove, QPointF(4, 4), widget->mapToGlobal(QPointF(4, 4)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

// Each test runs with settings in a temporary folder, the globals reset, modal loops freed and the
// main window shown. The selection hooks in `services` record their calls in `calls` and never
// open a problem window.
class Selection : public test::MarovinTest {
protected:
    Selection() {
        // Settings are pointed at the temporary folder before main.Load() runs.
        test::KeepSettingsIn(folder.path());
        test::ResetGlobals();
        // Must come before any test opens a modal dialog; otherwise exec() could return at once.
        AllowModalLoops();
        main.Load();
        main.show();
        services.commands = &commands;
        // Returns the bare `problemWindow` widget. The recorded order of "problem window" against
        // the other entries is what TestModeAsksThePreferencesBeforeTheProblemWindow checks.
        services.problemWindow = [this] {
            calls.emplace_back("problem window");
            return &problemWindow;
        };
        services.showProblemWindow = [this] { calls.emplace_back("show problem window"); };
    }
    ~Selection() override {
        // Windows released with deleteLater are destroyed here, before the globals they use are
        // reset.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        test::ResetGlobals();
    }

    bool ToolbarEnabled(int btn) const {
        // Toolbar buttons are keyed by their number as a string. Only the Normal state counts as
        // enabled.
        return main.barTop()->State(QString::number(btn)) == ButtonBar::Normal;
    }
    std::set<int> EnabledMenuItems() const {
        std::set<int> enabled;
        for (std::int16_t i = 0; i < kMenuItems; ++i) {
            // Items 14, 15 and 17 are left out of every comparison. The test's sets cover the
            // remaining items.
            if (i != 14 && i != 15 && i != 17 && main.MenuItem(i)->isEnabled()) {
                enabled.insert(i);
            }
        }
        return enabled;
    }
    QString Status() const { return main.txtStatMessage()->text(); }
    static QMdiSubWindow* Sub(QWidget* window) {
        // A form shown in the MDI area has its QMdiSubWindow as parent. For any other parent the
        // cast gives nullptr.
        return qobject_cast<QMdiSubWindow*>(window->parentWidget());
    }
    QWidget* Active() const {
        // Returns nullptr when no sub-window is active.
        QMdiSubWindow* sub = main.MdiArea()->activeSubWindow();
        return sub ? sub->widget() : nullptr;
    }

    frmStudent& OpenModeWindow() {
        frmStudent* mode = frmStudent::Show(main, services);
        // Lets queued show and activation events run, so the mode window is active and maximised
        // by the time the test looks at it.
        QCoreApplication::processEvents();
        return *mode;
    }
    frmTopic& OpenTopics(RunMode mode) {
        frmStudent& student = OpenModeWindow();
        // The mode button's click is what loads the topic window, so frmTopic::Instance() is read
        // only after the switch.
        switch (mode) {
        case RunMode::Test:
            student.cmdTest()->click();
            break;
        case RunMode::Practitioner:
            student.cmdPractitioner()->click();
            break;
        case RunMode::Practice:
            student.cmdPractice()->click();
            break;
        }
        return *frmTopic::Instance();
    }
    // Checks the topics (numbers 1-10) and goes on with the toolbar's Next Form.
    frmSubTopic& OpenSubTopics(std::initializer_list<int> topics,
                               RunMode mode = RunMode::Practice) {
        frmTopic& topic = OpenTopics(mode);
        for (const int number : topics) {
            // Topic numbers start at 1 but the boxes are indexed from 0. Toolbar button 5 then
            // moves on to the sub-topic window.
            topic.chkTopic(static_cast<std::size_t>(number - 1))->setChecked(true);
        }
        main.TBClick(5);
        return *frmSubTopic::Instance();
    }
    // The template ids of topic n's sub-topics, in catalogue order.
    static std::vector<std::int16_t> IdsOf(int topic) {
        std::vector<std::int16_t> ids;
        for (const CatalogueEntry& e :
             CSubTopic::TopicLists()[static_cast<std::size_t>(topic - 1)].subTopics) {
            ids.push_back(e.id);
        }
        return ids;
    }
    static std::vector<std::int16_t> Set(const CTemplate& list) {
        std::vector<std::int16_t> ids;
        // Reads the list by position, so the vector holds the set's ids in order with duplicates
        // kept.
        for (std::int16_t i = 0; i < list.count(); ++i) {
            ids.push_back(list.GetTemplateID(i));
        }
        return ids;
    }
    void FocusTheMainWindow() {
        // Key clicks and focus changes need the main window active. The wait returns false, and
        // the assertion fails, if it never becomes active.
        QApplication::setActiveWindow(&main);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    }

    test::TempFolder folder;
    // Declared before `main`, which is built with a pointer to it. Members are built in
    // declaration order, so moving this below `main` would hand it an object not yet constructed.
    RecordingCommands commands;
    frmMain main{&commands};
    std::vector<int> pauses;
    // Records the length of each requested pause instead of waiting. Tests compare `pauses` with
    // {1000} to tell menu commands, which pause, from toolbar clicks, which do not.
    ScopedPause noWait{[this](int ms) { pauses.push_back(ms); }};
    // The widget the problemWindow hook hands back in place of a real problem window.
    QWidget problemWindow;
    SelectionServices services;
    std::vector<std::string> calls;
};

// --- Mode window ----------------------------------------------------------------------------

TEST_F(Selection, RunOpensTheModeWindowWithItsBarsMenusAndStatusText) {
    frmStudent& mode = OpenModeWindow();
    EXPECT_EQ(frmStudent::Instance(), &mode);
    EXPECT_EQ(mode.windowTitle(), "Choose a Mode");
    EXPECT_EQ(Active(), &mode);
    EXPECT_TRUE(Sub(&mode)->isMaximized());
    EXPECT_TRUE(Sub(&mode)->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(Status(), "Choose Either the 'Practice Mode' or the 'Test Mode'");
    // Back, and buttons 2 and 3, work on the mode window. Buttons 1, 4 and 5, Next among them,
    // stay disabled.
    for (int btn : {0, 2, 3}) {
        EXPECT_TRUE(ToolbarEnabled(btn)) << btn;
    }
    for (int btn : {1, 4, 5}) {
        EXPECT_FALSE(ToolbarEnabled(btn)) << btn;
    }
    EXPECT_EQ(main.barTop()->Button("0")->toolTip(), "Back to Title Form");
    // Compared as a whole set, so an item enabled by mistake fails the test just as a missing one
    // does.
    EXPECT_EQ(EnabledMenuItems(), (std::set<int>{0, 1, 2, 3, 6, 7, 11, 19, 27, 28}));
    EXPECT_EQ(mode.picTitle()->size(), QSize(400, 80));
    EXPECT_EQ(mode.cmdPractice()->size(), QSize(244, 65));
}

TEST_F(Selection, ModeWindowStatusTextsFollowThePointer) {
    frmStudent& mode = OpenModeWindow();
    MoveOver(mode.cmdPractice());
    EXPECT_EQ(Status(), "Click this button to practice problems");
    MoveOver(mode.cmdTest());
    EXPECT_EQ(Status(), "Click this button to take a test");
    // Practitioner and Reference leave the text as it was.
    MoveOver(mode.cmdPractitioner());
    EXPECT_EQ(Status(), "Click this button to take a test");
    MoveOver(mode.cmdReference());
    EXPECT_EQ(Status(), "Click this button to take a test");
    MoveOver(&mode);
    EXPECT_EQ(Status(), "Choose Either the 'Practice Mode' or the 'Test Mode'");
    // TBMessage returns true for the buttons it has a status text for (0 and 5) and false for
    // button 2. The form's own TBClick(0) is also expected to return false.
    EXPECT_TRUE(mode.TBMessage(0));
    EXPECT_EQ(Status(), "Go back to the title screen");
    EXPECT_TRUE(mode.TBMessage(5));
    EXPECT_EQ(Status(), "Go forward to the topic selection screen");
    EXPECT_FALSE(mode.TBMessage(2));
    EXPECT_FALSE(mode.TBClick(0));
}

// A test keeps no problem file: a save file left open from practice is closed when the student
// chooses Test mode, with the problems saved in it, and the student is told. Its problems never
// mix with the test's.
TEST_F(Selection, ChoosingTestModeClosesAnOpenSaveFileWithItsProblems) {
    const std::string path = folder / "practice.zav";
    CFile& save = G().Files.SaveFile();
    save.setName(path);
    save.settitle("practice.zav");
    // The file must be open for saving, as during a practice run, before Test mode is chosen.
    ASSERT_TRUE(save.OpenFileSave());
    RunTally tally;
    ProblemSession session(tally);
    // Two problems of template 1500 are started, generated and saved as numbers 1 and 2. The file
    // therefore holds two problems before the mode changes.
    for (std::int16_t number = 1; number <= 2; ++number) {
        session.Start(GetClassFromTemplate(1500), &G().NameList(), 1500);
        session.New();
        session.Save(save, number);
    }
    // Lets the main window show the open file before the mode window loads.
    RefreshFileState(main);
    frmStudent& mode = OpenModeWindow();
    mode.cmdTest()->click();
    EXPECT_EQ(G().runMode, RunMode::Test);
    EXPECT_FALSE(save.IsFileOpen());
    EXPECT_EQ(dialogs.Shown(),
              (std::vector<Message>{{"A test keeps no problem file.  The problem file "
                                     "'practice.zav' has been closed with the problems saved in "
                                     "it.",
                                     "Marovin", MsgButtons::Ok, MsgIcon::Information}}));
    EXPECT_EQ(main.txtStatFileName()->text().toLower(), "no file specified");
    // A separate CFile opened for review fills `ids` from what the closed file really holds,
    // independent of the first object's state.
    CFile reread;
    reread.setName(path);
    CTemplate ids;
    ASSERT_TRUE(reread.OpenFileReview(ids));
    EXPECT_EQ(ids.count(), 2) << "the problems saved before stay in the file";
    reread.CloseFile();
}

TEST_F(Selection, TestModeIsSetBeforeTheTopicWindowLoads) {
    frmStudent& mode = OpenModeWindow();
    mode.cmdTest()->click();
    EXPECT_EQ(G().runMode, RunMode::Test);
    // The click loads the topic window before it returns, so the instance exists right after it.
    frmTopic* topic = frmTopic::Instance();
    ASSERT_NE(topic, nullptr);
    EXPECT_EQ(topic->TitlePicture(), 305);
    EXPECT_EQ(topic->Picture(0), 101);
    EXPECT_EQ(topic->DownPicture(0), 104) << "checked: the red face";
    EXPECT_EQ(Active(), topic);
    // The mode window stays open but minimised and disabled while the topic window is active.
    EXPECT_TRUE(Sub(&mode)->isMinimized());
    EXPECT_FALSE(mode.isEnabled());
}

TEST_F(Selection, EachModeButtonPicksItsPictures) {
    const std::pair<RunMode, std::pair<int, int>> expected[] = {{RunMode::Practice, {303, 102}},
                                                                {RunMode::Practitioner, {304, 103}},
                                                                {RunMode::Test, {305, 104}}};
    // Each pass leaves through Back twice, so the next pass builds a new mode window and topic
    // window for its own mode.
    for (const auto& [runMode, pictures] : expected) {
        frmTopic& topic = OpenTopics(runMode);
        EXPECT_EQ(G().runMode, runMode);
        EXPECT_EQ(topic.TitlePicture(), pictures.first);
        EXPECT_EQ(topic.DownPicture(0), pictures.second);
        main.TBClick(0); // back to the mode window
        main.TBClick(0); // and to the title screen, which the test has none of
    }
}

TEST_F(Selection, PractitionerApplicationsWaitsASecondAndOpensTheTopicWindow) {
    frmStudent& mode = OpenModeWindow();
    // The main window hands item 19 to the active mode window. It pauses for 1000 ms, which is
    // recorded rather than waited, before switching to Practitioner mode.
    main.MenuClick(19);
    EXPECT_EQ(pauses, std::vector<int>{1000});
    EXPECT_EQ(G().runMode, RunMode::Practitioner);
    ASSERT_NE(frmTopic::Instance(), nullptr);
    EXPECT_TRUE(Sub(&mode)->isMinimized());
}

TEST_F(Selection, OtherMenuCommandsWaitAndGoToTheMainWindow) {
    frmStudent& mode = OpenModeWindow();
    // The mode window pauses and then declines item 11 by returning false. Sent through the main
    // window, the same item reaches the shell's calculator command.
    EXPECT_FALSE(mode.MenuClick(11));
    EXPECT_EQ(pauses, std::vector<int>{1000});
    main.MenuClick(11);
    EXPECT_EQ(commands.calls, std::vector<std::string>{"ShowCalculator"});
}

TEST_F(Selection, ReferenceOpensTheTextIndexAndComesBack) {
    frmStudent& mode = OpenModeWindow();
    // The mode is set by hand first, to show that Reference leaves it unchanged.
    G().runMode = RunMode::Practitioner;
    mode.cmdReference()->click();
    EXPECT_EQ(G().runMode, RunMode::Practitioner) << "the mode stays";
    EXPECT_TRUE(IsFormOpen("Introduction"));
    EXPECT_EQ(Status(), "Welcome to Marovin") << "the introduction's own";
    EXPECT_TRUE(Sub(&mode)->isMinimized());
    EXPECT_FALSE(mode.isEnabled());
    ChildForm* page = main.ActiveChild();
    ASSERT_NE(page, nullptr);
    EXPECT_NE(dynamic_cast<QWidget*>(page), &mode);

    // Going back from the introduction page deletes it with deleteLater. The posted deletes run
    // first, so IsFormOpen sees it gone.
    page->FormPrev();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(mode.isEnabled());
    EXPECT_TRUE(Sub(&mode)->isMaximized());
    EXPECT_EQ(Active(), &mode);
    EXPECT_FALSE(IsFormOpen("Introduction"));
}

TEST_F(Selection, PreviousReturnsToTheTitleScreenAndReleasesTheWindow) {
    // The title screen works from the program's folder; the test's own stays as it was.
    const QString cwd = QDir::currentPath();
    auto* title = new frmTitle(main, commands);
    QMdiSubWindow* titleSub = main.MdiArea()->addSubWindow(title);
    titleSub->show();
    services.title = title;
    frmStudent& mode = OpenModeWindow();
    titleSub->showMinimized();
    title->setEnabled(false);
    // The QPointer turns null only once the deferred delete has run, which is checked after
    // sendPostedEvents.
    const QPointer<frmStudent> gone = &mode;

    main.TBClick(0);
    EXPECT_EQ(frmStudent::Instance(), nullptr);
    EXPECT_TRUE(title->isEnabled());
    EXPECT_TRUE(titleSub->isMaximized());
    EXPECT_EQ(Active(), title);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(gone.isNull());
    // Deleting the sub-window deletes the title form it holds.
    delete titleSub;
    // Puts back the working folder that the title screen may have changed, and clears the default
    // folder it may have set.
    QDir::setCurrent(cwd);
    G().DefaultDir.clear();
}

TEST_F(Selection, ModeGridRowsAndColumns) {
    // 3660 x 975-twip buttons: the upper row at (h - 2100) div 2, the lower 1125 below it.
    for (const std::int32_t h : {6000, 9000, 9001, 11520}) {
        const std::optional<ModeLayout> layout = LayoutModeWindow(12000, h);
        ASSERT_TRUE(layout);
        // Integer division drops the half. For example, h = 9001 gives (9001 - 2100) / 2 = 3450.
        EXPECT_EQ(layout->upperRow, (h - 2100) / 2);
        EXPECT_EQ(layout->lowerRow, layout->upperRow + 1125);
    }
    // With a width of 12001 the centre is 6000 after integer division. The left column then sits
    // at 6000 - 3810 = 2190 and the right at 2190 + 3660 + 150 = 6000.
    const std::optional<ModeLayout> layout = LayoutModeWindow(12001, 9000);
    ASSERT_TRUE(layout);
    EXPECT_EQ(layout->titleLeft, 6000 - 3000);
    EXPECT_EQ(layout->leftColumn, 6000 - 3810);
    EXPECT_EQ(layout->rightColumn, 6000 - 3810 + 3660 + 150);
}

TEST_F(Selection, ModeGridKeepsItsPlaceInASmallArea) {
    // The width threshold is 7470 twips, which fails, against 7471, which works. For height the
    // threshold is 4680 (600 + 1200 + 2880) against 4681. A result of nullopt is what leaves the
    // window's layout as it was.
    EXPECT_FALSE(LayoutModeWindow(7470, 9000));
    EXPECT_TRUE(LayoutModeWindow(7471, 9000));
    EXPECT_FALSE(LayoutModeWindow(9000, 600 + 1200 + 2880));
    EXPECT_TRUE(LayoutModeWindow(9000, 600 + 1200 + 2881));
    // Never over the heading (600 + 1200 twips), however low the area: a gap of 150 under it.
    for (const std::int32_t h : {4681, 5000, 5549}) {
        SCOPED_TRACE(h);
        // At h = 5549, centring would give (5549 - 2100) / 2 = 1724, which lies above the floor of
        // 1950, so the floor is used. At 6200 the centred 2050 is already below it.
        EXPECT_EQ(LayoutModeWindow(7471, h)->upperRow, 600 + 1200 + 150);
    }
    EXPECT_EQ(LayoutModeWindow(7471, 6200)->upperRow, (6200 - 2100) / 2);
}

TEST_F(Selection, TheModeWindowPlacesItsGridByTheLayout) {
    frmStudent& mode = OpenModeWindow();
    // The window's size is turned into twips and given to the same layout function. The buttons
    // must then stand where that layout says, converted back to pixels.
    const std::optional<ModeLayout> layout =
        LayoutModeWindow(mode.width() * kTwipsPerPixel, mode.height() * kTwipsPerPixel);
    ASSERT_TRUE(layout);
    EXPECT_EQ(mode.cmdPractice()->pos(), QPoint(window_frame::Pixels(layout->leftColumn),
                                                window_frame::Pixels(layout->upperRow)));
    EXPECT_EQ(mode.cmdReference()->pos(), QPoint(window_frame::Pixels(layout->rightColumn),
                                                 window_frame::Pixels(layout->lowerRow)));
    EXPECT_EQ(mode.picTitle()->y(), 40);
}

// --- Topic window ---------------------------------------------------------------------------

TEST_F(Selection, TheTopicTableHoldsTenTopicsInTwelveSlots) {
    frmTopic& topic = OpenTopics(RunMode::Practice);
    EXPECT_EQ(topic.windowTitle(), "Choose One or More Topics");
    // Twelve topic slots of which ten are topics, and ten boxes.
    EXPECT_EQ(topic.Topics().size(), 12u);
    EXPECT_EQ(topic.TopicCount(), 10);
    EXPECT_EQ(topic.chkTopicCount(), 10u);
    EXPECT_EQ(topic.Topics()[6].title, "CAPM");
    EXPECT_EQ(topic.Topics()[6].topicNumber, 7);
    EXPECT_EQ(topic.Topics()[9].faceId, 137);
    // The widest box is 246 pixels, expressed in twips.
    EXPECT_EQ(topic.MaxWidth(), 246 * kTwipsPerPixel);
    // The boxes on the screen: the topics whose problems the program can set.
    EXPECT_EQ(topic.TotalHeight(), OfferedTopics(topic) * 28 * kTwipsPerPixel);
    EXPECT_EQ(topic.chkTopic(0)->size(), QSize(246, 28));
    // The frame is 266 pixels wide, plus 15 when the list's scroll bar shows.
    EXPECT_EQ(topic.picTopic()->width(), 266 + (topic.vsbNature()->isHidden() ? 0 : 15));
}

TEST_F(Selection, FirstActivationOfTheTopicWindow) {
    frmTopic& topic = OpenTopics(RunMode::Practice);
    EXPECT_EQ(Status(), "Choose One or More Topics and then Click the Double-Forward Button");
    // With nothing checked, Next stays off on both the toolbar and menu item 8.
    EXPECT_FALSE(ToolbarEnabled(5));
    EXPECT_FALSE(main.MenuItem(8)->isEnabled());
    EXPECT_FALSE(topic.picTitle()->HasBorder());
    EXPECT_EQ(EnabledMenuItems(), (std::set<int>{0, 1, 2, 6, 7, 11, 16, 27, 28}))
        << "Close follows the open files";
    EXPECT_EQ(main.MenuItem(16)->text(), "Select A&ll");
    EXPECT_EQ(main.barTop()->Button("5")->toolTip(), "Go to Sub-topics Form");
    EXPECT_TRUE(topic.TBMessage(0));
    EXPECT_EQ(Status(), "Go back to the mode selection screen");
    EXPECT_TRUE(topic.TBMessage(5));
    EXPECT_EQ(Status(), "Go forward to the sub-topic selection screen");
    // A box gives its own status text when the pointer moves over it.
    MoveOver(topic.chkTopic(3));
    EXPECT_EQ(Status(), "Click here to select this topic");
}

TEST_F(Selection, ASelectionEnablesNextAndBlinksTheTitle) {
    frmTopic& topic = OpenTopics(RunMode::Practice);
    // One checked box is enough to enable Next and start the title's 700 ms blink timer.
    topic.chkTopic(0)->click();
    EXPECT_TRUE(ToolbarEnabled(5));
    EXPECT_TRUE(main.MenuItem(8)->isEnabled());
    EXPECT_TRUE(topic.timerAnimate()->isActive());
    EXPECT_EQ(topic.timerAnimate()->interval(), 700);
    EXPECT_FALSE(topic.picTitle()->HasBorder()) << "the border shows 700 ms later";
    // After 200 ms about 500 ms remain. A second click that restarted the timer would put the
    // remaining time back near 700, above the 650 limit.
    QTest::qWait(200);
    topic.chkTopic(1)->click();
    EXPECT_LT(topic.timerAnimate()->remainingTime(), 650) << "a second box keeps the rhythm";
    // Waits up to 1500 ms, long enough for the first 700 ms tick to draw the border.
    EXPECT_TRUE(QTest::qWaitFor([&] { return topic.picTitle()->HasBorder(); }, 1500));

    // Once both boxes are unchecked, the border goes and the timer stops at once, without waiting
    // for a tick.
    topic.chkTopic(0)->click();
    topic.chkTopic(1)->click();
    EXPECT_FALSE(topic.picTitle()->HasBorder()) << "removed at once";
    EXPECT_FALSE(topic.timerAnimate()->isActive());
    EXPECT_FALSE(ToolbarEnabled(5));
    EXPECT_FALSE(main.MenuItem(8)->isEnabled());
}

TEST_F(Selection, TopicsCheckedSevenTwoFiveGiveTwoFiveSeven) {
    frmTopic& topic = OpenTopics(RunMode::Practice);
    // Boxes 6, 1 and 4 are topics 7, 2 and 5. TopicList comes out in ascending topic order
    // whatever order they were clicked in.
    for (std::size_t i : {6u, 1u, 4u}) {
        topic.chkTopic(i)->click();
    }
    main.TBClick(5);
    ASSERT_EQ(G().TopicList.count(), 3);
    EXPECT_EQ(G().TopicList.GetElement(0), 2);
    EXPECT_EQ(G().TopicList.GetElement(1), 5);
    EXPECT_EQ(G().TopicList.GetElement(2), 7);
    frmSubTopic* sub = frmSubTopic::Instance();
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(Active(), sub);
    EXPECT_TRUE(Sub(&topic)->isMinimized());
    EXPECT_FALSE(topic.isEnabled());
    // One header row per chosen topic, and one row per sub-topic of each.
    EXPECT_EQ(sub->HeaderRows(), 3);
    EXPECT_EQ(static_cast<std::size_t>(sub->SubTopicRows()),
              IdsOf(2).size() + IdsOf(5).size() + IdsOf(7).size());
}

TEST_F(Selection, NextWithoutATopicSaysSoAndStays) {
    frmTopic& topic = OpenTopics(RunMode::Practice);
    // Calls FormNext directly, bypassing the disabled toolbar button, to reach the no-selection
    // message.
    topic.FormNext();
    const Message expected{"Please make one or more topic selections", "Marovin", MsgButtons::Ok,
                           MsgIcon::Information};
    EXPECT_EQ(dialogs.Shown(), std::vector<Message>{expected});
    EXPECT_EQ(frmSubTopic::Instance(), nullptr);
    EXPECT_EQ(Active(), &topic);
}

TEST_F(Selection, SelectAllChecksEveryTopicAndFlipsTheCaption) {
    frmTopic& topic = OpenTopics(RunMode::Practice);
    main.MenuClick(16);
    EXPECT_EQ(pauses, std::vector<int>{1000}) << "the window is asked first, and declines";
    for (std::size_t i = 0; i < 10; ++i) {
        // Every topic on offer; one without a box is not chosen behind the student's back.
        EXPECT_EQ(topic.chkTopic(i)->isChecked(), topic.chkTopic(i)->isVisibleTo(&topic)) << i;
    }
    EXPECT_TRUE(ToolbarEnabled(5));
    EXPECT_TRUE(topic.timerAnimate()->isActive());
    EXPECT_EQ(main.MenuItem(16)->text(), "Unselect A&ll");
    main.MenuClick(16);
    for (std::size_t i = 0; i < 10; ++i) {
        EXPECT_FALSE(topic.chkTopic(i)->isChecked()) << i;
    }
    EXPECT_EQ(main.MenuItem(16)->text(), "Select A&ll");
    // The third click turns the caption back to "Unselect A&ll". Activate is then expected to
    // reset it to "Select A&ll".
    main.MenuClick(16);
    topic.Activate();
    EXPECT_EQ(main.MenuItem(16)->text(), "Select A&ll") << "activation resets it";
}

TEST_F(Selection, MenuNextAndPreviousWaitASecond) {
    frmTopic& topic = OpenTopics(RunMode::Practice);
    topic.chkTopic(4)->click();
    // Menu item 8 is Next here. Like every menu command on these forms, it pauses 1000 ms before
    // acting.
    main.MenuClick(8);
    EXPECT_EQ(pauses, std::vector<int>{1000});
    ASSERT_NE(frmSubTopic::Instance(), nullptr);
    main.TBClick(0);
    EXPECT_EQ(Active(), &topic);
    EXPECT_EQ(pauses, std::vector<int>{1000}) << "toolbar clicks do not wait";
    // Menu item 7, Previous, pauses again. It releases the topic window and brings the mode window
    // back, enabled.
    main.MenuClick(7);
    EXPECT_EQ(pauses, (std::vector<int>{1000, 1000}));
    EXPECT_EQ(frmTopic::Instance(), nullptr);
    EXPECT_EQ(Active(), frmStudent::Instance());
    EXPECT_TRUE(frmStudent::Instance()->isEnabled());
}

// Builds fixed frame figures in twips around a chosen wrapper height. The client height adds the
// frame's top (2205), the 600 left below it and both borders (2 × 15). For example, a wrapper of
// 5000 gives a client height of 7835.
TopicListFrame TopicFrame(std::int32_t wrapperHeight) {
    TopicListFrame f;
    f.clientWidth = 12000;
    f.titleTop = 600;
    f.titleWidth = 6000;
    f.titleHeight = 1200;
    f.frameTop = 2205;
    f.frameWidth = 3990;
    f.frameBorder = 15;
    f.totalHeight = 4200;
    f.boxCount = 10;
    f.boxHeight = 420;
    f.scrollWidth = 225;
    f.clientHeight = wrapperHeight + f.frameTop + 600 + 2 * f.frameBorder;
    return f;
}

TEST_F(Selection, TopicListNeedsFiftyThreeHundredFiftyTwips) {
    for (const std::int32_t wrapper : {5350, 5000}) {
        const std::optional<TopicListLayout> l = LayoutTopicList(TopicFrame(wrapper));
        ASSERT_TRUE(l);
        // Ten boxes of 420 twips, each followed by a gap of 100, plus 150 above the first: 150 +
        // 10 × 520 = 5350.
        EXPECT_EQ(l->needed, 5350);
        EXPECT_TRUE(l->scrollShown);
        // The scroll maximum is what the boxes need less the wrapper height. A wrapper of 5000
        // leaves 350; one of 5350 leaves 0.
        EXPECT_EQ(l->scrollMax, 5350 - wrapper);
        EXPECT_EQ(l->natureHeight, 5350);
        EXPECT_EQ(l->gap, 100);
        EXPECT_EQ(l->frameWidth, 3990 + 225) << "the frame widens by the bar";
        // The bar sits inside the widened frame: frame width less both borders (30) less the bar's
        // own 225.
        EXPECT_EQ(l->scrollLeft, 3990 + 225 - 30 - 225);
    }
    const std::optional<TopicListLayout> l = LayoutTopicList(TopicFrame(5000));
    EXPECT_EQ(l->scrollSmallChange, 35) << "a tenth of the range of 350";
    EXPECT_EQ(l->scrollLargeChange, 116) << "a third of it";
    // The first box stands 150 below the top, and each next one 420 + 100 = 520 further down.
    EXPECT_EQ(l->boxTops[0], 150);
    EXPECT_EQ(l->boxTops[1], 150 + 420 + 100);
}

// Taller than the ten boxes need, the list spreads them over the whole frame: the 5350 twips
// they need leave the spare height to the nine gaps, each 100 twips and a ninth of the spare
// height, the remainder dropped. The frame reaches 600 twips above the window's bottom edge.
TEST_F(Selection, ATallTopicListSpreadsItsBoxesOverTheFrame) {
    struct Case {
        std::int32_t spare;
        std::int32_t gap;
    };
    // The gap is 100 plus a ninth of the spare height, truncated. So 1/9 gives 0 and a gap of 100,
    // 900/9 gives 200, 909/9 gives 201, and 20000/9 = 2222 gives 2322.
    for (const Case c : {Case{1, 100}, Case{900, 200}, Case{909, 201}, Case{20000, 2322}}) {
        SCOPED_TRACE(c.spare);
        TopicListFrame f = TopicFrame(5350 + c.spare);
        // Starting with the bar shown and the frame widened checks that the layout hides the bar
        // and narrows the frame back.
        f.scrollShown = true;
        f.frameWidth = 3990 + 225;
        const std::optional<TopicListLayout> l = LayoutTopicList(f);
        ASSERT_TRUE(l);
        EXPECT_FALSE(l->scrollShown);
        EXPECT_EQ(l->frameWidth, 3990) << "the bar goes, the frame narrows";
        // The frame runs from its top at 2205 to 600 twips above the client's bottom edge.
        EXPECT_EQ(l->frameHeight, f.clientHeight - (2205 + 600));
        EXPECT_EQ(l->wrapperHeight, 5350 + c.spare);
        EXPECT_EQ(l->natureHeight, l->wrapperHeight);
        EXPECT_EQ(l->gap, c.gap);
        EXPECT_EQ(l->boxTops.front(), 150);
        for (std::size_t i = 1; i < l->boxTops.size(); ++i) {
            EXPECT_EQ(l->boxTops[i] - l->boxTops[i - 1], 420 + c.gap);
        }
    }
}

TEST_F(Selection, ATopicWindowTooSmallKeepsItsLayout) {
    TopicListFrame f = TopicFrame(5000);
    // 4680 twips (600 + 1200 + 2880) is too low and 4681 is enough. A client no wider than the
    // frame is refused too.
    f.clientHeight = 600 + 1200 + 2880;
    EXPECT_FALSE(LayoutTopicList(f));
    f.clientHeight += 1;
    EXPECT_TRUE(LayoutTopicList(f));
    f.clientWidth = f.frameWidth;
    EXPECT_FALSE(LayoutTopicList(f));
}

TEST_F(Selection, TheTopicWindowAppliesItsLayout) {
    frmTopic& topic = OpenTopics(RunMode::Practice);
    const std::optional<TopicListLayout>& l = topic.Layout();
    ASSERT_TRUE(l);
    // Computed from the boxes actually offered, each 420 + 100, plus 150 above the first.
    EXPECT_EQ(l->needed, OfferedTopics(topic) * (420 + 100) + 150);
    EXPECT_EQ(topic.vsbNature()->isHidden(), !l->scrollShown);
    EXPECT_EQ(topic.picTopic()->y(), 147) << "400 twips below the title";
    EXPECT_EQ(topic.chkTopic(0)->y(), 10);
    // Each box is centred across the list: (list width − 246) / 2.
    EXPECT_EQ(topic.chkTopic(0)->x(), (topic.picNature()->width() - 246) / 2);
    if (l->scrollShown) {
        EXPECT_EQ(topic.vsbNature()->maximum(), l->scrollMax);
        // A bar value of 150 lifts the list 10 pixels, so one unit of this bar is one twip.
        topic.vsbNature()->setValue(150);
        EXPECT_EQ(topic.picNature()->y(), -10);
    }
}

// The topic window at two heights, each taller than its boxes need: the frame ends 600 twips
// above the window's bottom edge and the boxes spread over it, 150 twips under the frame's top
// and 100 twips and an equal share of the spare height apart, as the layout's figures give them.
TEST_F(Selection, TheTopicWindowSpreadsItsBoxesAtEveryHeight) {
    frmTopic& topic = OpenTopics(RunMode::Practice);
    std::vector<const QWidget*> boxes;
    for (std::size_t i = 0; i < topic.chkTopicCount(); ++i) {
        if (topic.chkTopic(i)->isVisibleTo(&topic)) {
            boxes.push_back(topic.chkTopic(i));
        }
    }
    ASSERT_GE(boxes.size(), 2U);
    const auto n = static_cast<std::int32_t>(boxes.size());
    const int windowHeights[] = {700, 1000};
    for (const int height : windowHeights) {
        SCOPED_TRACE(height);
        // Resizing the main window resizes the maximised topic window. processEvents lets the
        // resize, and the layout it triggers, run before the measurements.
        main.resize(1000, height);
        QCoreApplication::processEvents();
        // Measurements are taken in twips so the arithmetic below matches the layout function's
        // own.
        const std::int32_t client = topic.height() * kTwipsPerPixel;
        const std::int32_t frameTop = topic.picTopic()->y() * kTwipsPerPixel;
        const std::int32_t frame = client - (frameTop + 600);
        EXPECT_EQ(topic.picTopic()->height(), window_frame::Pixels(frame));
        // The frame's inner height less the 150 above the first box, the boxes of 28 pixels and
        // 100 under each, shared by the gaps.
        const std::int32_t inner = frame - 2 * kTwipsPerPixel;
        const std::int32_t needed = 150 + n * (28 * kTwipsPerPixel + 100);
        ASSERT_GT(inner, needed) << "the boxes fit with room to spare";
        EXPECT_TRUE(topic.vsbNature()->isHidden());
        // The spare height is shared over n − 1 gaps and the remainder dropped. Each gap also
        // keeps its minimum of 100 twips.
        const std::int32_t gap = (inner - needed) / (n - 1) + 100;
        for (std::int32_t i = 0; i < n; ++i) {
            EXPECT_EQ(boxes[static_cast<std::size_t>(i)]->y(),
                      window_frame::Pixels(150 + i * (28 * kTwipsPerPixel + gap)))
                << "box " << i;
        }
    }
    // Both heights leave spare room, so the gap exceeds the 100 twips of a list with no room to
    // spare.
    EXPECT_GT(topic.Layout()->gap, 100) << "the boxes stand further apart than in a short list";
}

// The desktop's style, noting the marks of choices it is asked to draw.
class MarkRecordingStyle : public QProxyStyle {
public:
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        if (element == PE_IndicatorCheckBox || element == PE_IndicatorRadioButton) {
            marks.emplace_back(element, option->state & (State_On | State_Off));
        }
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
    mutable std::vector<std::pair<PrimitiveElement, QStyle::State>> marks;
};

// The boxes are a choice of several, check boxes for the keyboard and screen readers too, drawn
// as pictures pressed in or raised, without a check mark.
TEST_F(Selection, TheTopicsAreCheckBoxesWithoutCheckMarksAndSeveralAreCheckedAtOnce) {
    frmTopic& topic = OpenTopics(RunMode::Practice);
    std::vector<QAbstractButton*> offered;
    for (std::size_t i = 0; i < topic.chkTopicCount(); ++i) {
        QAbstractButton* box = topic.chkTopic(i);
        if (!box->isVisibleTo(&topic)) {
            continue;
        }
        offered.push_back(box);
        SCOPED_TRACE(i);
        // A screen reader should see each offered box as a check box named by its topic's title.
        QAccessibleInterface* seen = QAccessible::queryAccessibleInterface(box);
        ASSERT_NE(seen, nullptr);
        EXPECT_EQ(seen->role(), QAccessible::CheckBox);
        EXPECT_EQ(seen->text(QAccessible::Name), topic.Topics()[i].title);
    }
    ASSERT_GE(offered.size(), 3u);
    // None draws a check mark, chosen or not.
    MarkRecordingStyle style;
    // The style is set on the first offered box only. grab() paints that box, so any indicator it
    // draws lands in `marks`.
    offered[0]->setStyle(&style);
    for (const bool checked : {false, true}) {
        offered[0]->setChecked(checked);
        style.marks.clear();
        offered[0]->grab();
        EXPECT_TRUE(style.marks.empty()) << checked;
    }
    offered[0]->setChecked(false);
    // The box goes back to the application's style before the click and key tests.
    offered[0]->setStyle(nullptr);
    offered[0]->click();
    offered[2]->click();
    offered[1]->setFocus();
    // Space toggles the focused box. Three boxes checked at once show the boxes are not exclusive.
    QTest::keyClick(offered[1], Qt::Key_Space);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(offered[i]->isChecked()) << i;
    }
    QTest::keyClick(offered[1], Qt::Key_Space);
    EXPECT_FALSE(offered[1]->isChecked()) << "Space takes it back";
    EXPECT_TRUE(offered[0]->isChecked());
    EXPECT_TRUE(offered[2]->isChecked());
}

// --- Sub-topic window -----------------------------------------------------------------------

TEST_F(Selection, TheSubTopicWindowListsTheChosenTopics) {
    frmSubTopic& sub = OpenSubTopics({1});
    EXPECT_EQ(sub.windowTitle(), "Choose One or More Sub-Topics");
    EXPECT_EQ(sub.HeaderRows(), 1);
    // Topic 1 gives one header row and seven sub-topic rows.
    EXPECT_EQ(sub.SubTopicRows(), 7);
    EXPECT_EQ(sub.lblSubTopic(0)->text(), "Single Cash Flows");
    EXPECT_EQ(sub.chkSubTopic(0)->text(), "Future Value of a Single Cash Flow I");
    // Every count starts at 0, and so does the total.
    EXPECT_EQ(sub.txtNum(0)->text(), "0");
    EXPECT_EQ(sub.lblTotal()->text(), "0");
    EXPECT_EQ(sub.TitlePicture(), 306);
    EXPECT_EQ(sub.SelectAllPicture(), 300);
    EXPECT_EQ(Status(), "Choose One or More Sub-Topics and then Click the Double-Forward Button");
    EXPECT_EQ(main.barTop()->Button("0")->toolTip(), "Back to Topics Form");
    EXPECT_EQ(main.barTop()->Button("5")->toolTip(), "Go to Practice Problems");
    EXPECT_FALSE(ToolbarEnabled(5));
    EXPECT_FALSE(main.MenuItem(8)->isEnabled());
    EXPECT_TRUE(sub.TBMessage(0));
    EXPECT_EQ(Status(), "Go back to the title selection screen");
    EXPECT_TRUE(sub.TBMessage(5));
    EXPECT_EQ(Status(), "Go forward to work on problems based on current selection");
    // The status text gives the sub-topic's level as a number (1504 level 3, 1500 level 1, 1506
    // level 4).
    MoveOver(sub.chkSubTopic(4));
    // Sub-topic rows 4, 0 and 6 hold templates 1504, 1500 and 1506, whose levels are named in the
    // comment above.
    EXPECT_EQ(Status(), "Difficulty level 3");
    MoveOver(sub.chkSubTopic(0));
    EXPECT_EQ(Status(), "Difficulty level 1");
    MoveOver(sub.chkSubTopic(6));
    EXPECT_EQ(Status(), "Difficulty level 4");
    // The count box's bound: 0 to 999 in whole steps.
    const CForVar& count = *sub.CountBound(0)->Var();
    EXPECT_EQ(VariantToDouble(count.varUBound()), 999);
    EXPECT_EQ(VariantToDouble(count.varLBound()), 0);
    EXPECT_EQ(count.varType(), CForVar::kWhole);
}

TEST_F(Selection, CheckAndCountKeepInStep) {
    frmSubTopic& sub = OpenSubTopics({1});
    // Checking a row sets its count to 1 and adds it to the total; unchecking puts both back to 0.
    sub.chkSubTopic(0)->click();
    EXPECT_EQ(sub.txtNum(0)->text(), "1");
    EXPECT_EQ(sub.lblTotal()->text(), "1");
    EXPECT_TRUE(ToolbarEnabled(5));
    EXPECT_TRUE(main.MenuItem(8)->isEnabled());
    EXPECT_TRUE(sub.timerAnimate()->isActive());
    sub.chkSubTopic(0)->click();
    EXPECT_EQ(sub.txtNum(0)->text(), "0");
    EXPECT_EQ(sub.lblTotal()->text(), "0");
    EXPECT_FALSE(ToolbarEnabled(5));
    EXPECT_FALSE(sub.timerAnimate()->isActive());

    // Setting a count directly also checks or unchecks the row to match: non-zero checks it and 0
    // unchecks it.
    sub.txtNum(1)->setText("5");
    EXPECT_TRUE(sub.chkSubTopic(1)->isChecked());
    EXPECT_EQ(sub.lblTotal()->text(), "5");
    sub.txtNum(1)->setText("0");
    EXPECT_FALSE(sub.chkSubTopic(1)->isChecked());
    EXPECT_EQ(sub.lblTotal()->text(), "0");
    sub.txtNum(1)->setText("7");
    // An emptied count box reads back "0" and leaves its row unchecked.
    sub.txtNum(1)->setText("");
    EXPECT_FALSE(sub.chkSubTopic(1)->isChecked());
    EXPECT_EQ(sub.txtNum(1)->text(), "0");
}

TEST_F(Selection, ATypedCountReachesTheTotalWhenTheBoxIsLeft) {
    frmSubTopic& sub = OpenSubTopics({1});
    FocusTheMainWindow();
    sub.txtNum(2)->setFocus();
    ASSERT_TRUE(sub.txtNum(2)->hasFocus());
    sub.txtNum(2)->selectAll();
    // The first key changes the check state, and that change alone updates the total at once, to
    // 5.
    QTest::keyClicks(sub.txtNum(2), "5");
    EXPECT_EQ(sub.lblTotal()->text(), "5");
    // "57" leaves the row checked as it was, so the total waits until focus leaves the box.
    QTest::keyClicks(sub.txtNum(2), "7");
    EXPECT_EQ(sub.lblTotal()->text(), "5") << "the check state did not change";
    sub.txtNum(3)->setFocus();
    EXPECT_EQ(sub.lblTotal()->text(), "57");

    sub.txtNum(3)->selectAll();
    // The typed "1" checks row 3 and lifts the total to 57 + 1 = 58. The rest of "1000" waits for
    // the box to be left.
    QTest::keyClicks(sub.txtNum(3), "1000");
    EXPECT_EQ(sub.lblTotal()->text(), "58");
    // On leaving, the bound check lowers 1000 to 999, shows the bounds message and returns focus
    // to the box.
    sub.txtNum(4)->setFocus();
    EXPECT_EQ(sub.txtNum(3)->text(), "999");
    EXPECT_TRUE(sub.txtNum(3)->hasFocus()) << "back in the box";
    ASSERT_FALSE(dialogs.Shown().empty());
    EXPECT_EQ(dialogs.Shown().back().text, "Value out of bounds [0, 999]");
    EXPECT_EQ(sub.lblTotal()->text(), "58") << "not until the box is left again";
    sub.txtNum(4)->setFocus();
    // Leaving the box a second time brings the total to 57 + 999.
    EXPECT_EQ(sub.lblTotal()->text(), QString::number(57 + 999));
}

TEST_F(Selection, TheUpDownStaysWithinItsBounds) {
    frmSubTopic& sub = OpenSubTopics({1});
    // Down at 0 stays at 0. Up then makes the count 1 and checks the row.
    sub.updNum(0)->DownButton()->click();
    EXPECT_EQ(sub.txtNum(0)->text(), "0");
    sub.updNum(0)->UpButton()->click();
    EXPECT_EQ(sub.txtNum(0)->text(), "1");
    EXPECT_TRUE(sub.chkSubTopic(0)->isChecked());
    EXPECT_EQ(sub.lblTotal()->text(), "1");
    sub.txtNum(0)->setText("999");
    // Up at 999 stays at the upper bound. Down then lowers the total to 998.
    sub.updNum(0)->UpButton()->click();
    EXPECT_EQ(sub.txtNum(0)->text(), "999");
    EXPECT_EQ(sub.lblTotal()->text(), "999");
    sub.updNum(0)->DownButton()->click();
    EXPECT_EQ(sub.lblTotal()->text(), "998");
}

TEST_F(Selection, SelectAllKeepsCountsAndUnselectAllClearsThem) {
    frmSubTopic& sub = OpenSubTopics({1});
    sub.txtNum(2)->setText("3");
    // Select All pauses 1000 ms, as the menu commands do.
    sub.cmdSelectAll()->click();
    EXPECT_EQ(pauses, std::vector<int>{1000});
    for (std::size_t i = 0; i < 7; ++i) {
        EXPECT_TRUE(sub.chkSubTopic(i)->isChecked()) << i;
        EXPECT_EQ(sub.txtNum(i)->text(), i == 2 ? "3" : "1") << i;
    }
    // Six rows at 1 and row 2 kept at 3 give 6 + 3 = 9.
    EXPECT_EQ(sub.lblTotal()->text(), "9");
    EXPECT_EQ(sub.SelectAllPicture(), 301);
    EXPECT_EQ(main.MenuItem(16)->text(), "Unselect A&ll");

    // With the caption flipped, menu item 16 unselects all rows and sets every count to 0.
    main.MenuClick(16);
    for (std::size_t i = 0; i < 7; ++i) {
        EXPECT_FALSE(sub.chkSubTopic(i)->isChecked()) << i;
        EXPECT_EQ(sub.txtNum(i)->text(), "0") << i;
    }
    EXPECT_EQ(sub.lblTotal()->text(), "0");
    EXPECT_FALSE(sub.timerAnimate()->isActive());
    EXPECT_FALSE(sub.picTitle()->HasBorder());
    EXPECT_FALSE(ToolbarEnabled(5));
    EXPECT_EQ(sub.SelectAllPicture(), 300);
}

TEST_F(Selection, TwoOfOneSubTopicAndOneOfAnotherMakeTheSetInRowOrder) {
    // The sub-topic list takes topics in number order, so topic 2's rows come before topic 7's.
    frmSubTopic& sub = OpenSubTopics({7, 2});
    const std::vector<std::int16_t> finite = IdsOf(2);
    const std::vector<std::int16_t> capm = IdsOf(7);
    // Rows are in catalogue order: the third row first, then a row of the next topic.
    sub.txtNum(16 + 1)->setText("1");
    sub.txtNum(0)->setText("2");
    sub.txtNum(2)->setText("1");
    main.TBClick(5);
    EXPECT_EQ(Set(G().ProblemList),
              (std::vector<std::int16_t>{finite[0], finite[0], finite[2], capm[1]}));
    // The list's cursor stands on its first id, ready for the problem window.
    EXPECT_EQ(G().ProblemList.cursor(), 0) << "on the first id";
    EXPECT_EQ(G().ProblemList.ID(), finite[0]);
    EXPECT_EQ(calls, std::vector<std::string>{"show problem window"});
    EXPECT_TRUE(Sub(&sub)->isMinimized());
    EXPECT_FALSE(sub.isEnabled());
}

TEST_F(Selection, NextWithoutAProblemSaysSo) {
    frmSubTopic& sub = OpenSubTopics({1});
    G().ProblemNumber = 4;
    // Checking then unchecking leaves the total at 0.
    sub.chkSubTopic(0)->click();
    sub.chkSubTopic(0)->click();
    main.TBClick(5);
    const Message expected{"Please make one or more sub-topic selections", "Marovin",
                           MsgButtons::Ok, MsgIcon::Information};
    EXPECT_EQ(dialogs.Shown(), std::vector<Message>{expected});
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(G().ProblemList.count(), 0);
    // A refused Next leaves the problem number as it was.
    EXPECT_EQ(G().ProblemNumber, 4);
    EXPECT_EQ(Active(), &sub);
}

TEST_F(Selection, NextSetsTheProblemNumberBackToZero) {
    frmSubTopic& sub = OpenSubTopics({1});
    G().ProblemNumber = 4;
    // Row 6 with a count of 2 gives two problems. The Next that builds them sets the problem
    // number back to 0.
    sub.txtNum(6)->setText("2");
    main.TBClick(5);
    EXPECT_EQ(G().ProblemNumber, 0);
    EXPECT_EQ(G().ProblemList.count(), 2);
}

TEST_F(Selection, TestModeAsksThePreferencesBeforeTheProblemWindow) {
    frmSubTopic& sub = OpenSubTopics({1}, RunMode::Test);
    EXPECT_EQ(main.barTop()->Button("5")->toolTip(), "Start the Test");
    EXPECT_TRUE(sub.TBMessage(5));
    EXPECT_EQ(Status(), "Go forward to take a test based on the currently selected problems");
    sub.chkSubTopic(3)->click();
    QPointer<frmConfigureTestMode> asked;
    // The timer is queued before the click. It fires inside the preferences dialog's modal loop,
    // answers the dialog and lets exec() return.
    QTimer::singleShot(0, [&] {
        asked = qobject_cast<frmConfigureTestMode*>(QApplication::activeModalWidget());
        calls.emplace_back("preferences");
        if (asked) {
            EXPECT_FALSE(asked->chkZavCalc()->isChecked());
            asked->cmdOK()->click();
        }
    });
    main.TBClick(5);
    // The problemWindow hook runs before the preferences are asked, and showProblemWindow runs
    // after them.
    EXPECT_EQ(calls,
              (std::vector<std::string>{"problem window", "preferences", "show problem window"}));
    // OK with nothing ticked turns every aid off.
    EXPECT_FALSE(G().ZavCalcAllowed);
    EXPECT_FALSE(G().ZavAideAllowed);
    EXPECT_FALSE(G().ZavHelpAllowed);
    EXPECT_FALSE(G().ZavTextAllowed);
}

TEST_F(Selection, WithoutTheProblemWindowThePreferencesAreAskedForTheSubTopicWindow) {
    // With no problem window offered, the preferences are still asked, now on behalf of the
    // sub-topic window. No message is shown.
    services.problemWindow = nullptr;
    frmSubTopic& sub = OpenSubTopics({1}, RunMode::Test);
    sub.chkSubTopic(0)->click();
    QTimer::singleShot(0, [this] {
        if (auto* asked = qobject_cast<frmConfigureTestMode*>(QApplication::activeModalWidget())) {
            calls.emplace_back("preferences");
            // Ticking only the help box allows help and leaves the calculator off.
            asked->chkZavHelp()->click();
            asked->cmdOK()->click();
        }
    });
    main.TBClick(5);
    EXPECT_EQ(calls, (std::vector<std::string>{"preferences", "show problem window"}));
    EXPECT_TRUE(dialogs.Shown().empty());
    EXPECT_TRUE(G().ZavHelpAllowed);
    EXPECT_FALSE(G().ZavCalcAllowed);
}

TEST_F(Selection, PracticeAndPractitionerModesAskNoPreferences) {
    for (const RunMode mode : {RunMode::Practice, RunMode::Practitioner}) {
        // Each pass starts with empty `calls`. It ends by closing every window and running the
        // deferred deletes, so the next mode starts with none open.
        calls.clear();
        frmSubTopic& sub = OpenSubTopics({1}, mode);
        sub.chkSubTopic(0)->click();
        main.TBClick(5);
        EXPECT_EQ(calls, std::vector<std::string>{"show problem window"});
        // No preferences were asked, so the calculator stays allowed.
        EXPECT_TRUE(G().ZavCalcAllowed);
        main.MdiArea()->closeAllSubWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(Selection, GenerateTestIsNoPractitionerTool) {
    services.generateTest = [this] { calls.emplace_back("generate test"); };
    frmSubTopic& practitioner = OpenSubTopics({1}, RunMode::Practitioner);
    // Menu item 18 is off in Practitioner mode.
    EXPECT_FALSE(main.MenuItem(18)->isEnabled());
    // The practitioner window is unloaded and every window closed, so the Practice pass below
    // loads its own.
    practitioner.Unload();
    main.MdiArea()->closeAllSubWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    frmSubTopic& practice = OpenSubTopics({1}, RunMode::Practice);
    EXPECT_TRUE(main.MenuItem(18)->isEnabled());
    // Nothing chosen: the student is told and nothing is generated.
    main.MenuClick(18);
    EXPECT_TRUE(calls.empty());
    const Message expected{"Please make one or more sub-topic selections", "Marovin",
                           MsgButtons::Ok, MsgIcon::None};
    EXPECT_EQ(dialogs.Shown(), std::vector<Message>{expected});

    practice.chkSubTopic(0)->click();
    // Once a row is checked, item 18 fills the problem list and calls the generateTest hook.
    main.MenuClick(18);
    EXPECT_EQ(calls, std::vector<std::string>{"generate test"});
    EXPECT_GT(G().ProblemList.count(), 0);
}

TEST_F(Selection, BackClearsTheTopicWindowAndReleasesTheSet) {
    frmSubTopic& sub = OpenSubTopics({3, 5});
    frmTopic* topic = frmTopic::Instance();
    sub.chkSubTopic(0)->click();
    // An id added by hand shows that Back empties the whole problem list, not only what the window
    // put there.
    G().ProblemList.AddTemplate(1500);
    main.TBClick(0);
    EXPECT_EQ(frmSubTopic::Instance(), nullptr);
    EXPECT_EQ(G().ProblemList.count(), 0);
    EXPECT_EQ(Active(), topic);
    EXPECT_TRUE(topic->isEnabled());
    EXPECT_TRUE(Sub(topic)->isMaximized());
    // Returning from the sub-topic window clears every topic box, disables Next and stops the
    // blink.
    for (std::size_t i = 0; i < 10; ++i) {
        EXPECT_FALSE(topic->chkTopic(i)->isChecked()) << i;
    }
    EXPECT_FALSE(ToolbarEnabled(5));
    EXPECT_FALSE(topic->timerAnimate()->isActive());
}

TEST_F(Selection, AfterARunTheSubTopicWindowComesBackCleared) {
    frmSubTopic& sub = OpenSubTopics({1});
    sub.txtNum(1)->setText("4");
    main.TBClick(5);
    // Next minimised the sub-topic window. ReturnToSelection is called as a finished run would
    // call it.
    ASSERT_TRUE(Sub(&sub)->isMinimized());
    // With sub-topics chosen, the sub-topic window is brought back with its checks and counts
    // cleared.
    ReturnToSelection(main, services, G().SubTopicList.count() > 0);
    EXPECT_EQ(Active(), &sub);
    EXPECT_TRUE(sub.isEnabled());
    EXPECT_TRUE(Sub(&sub)->isMaximized());
    EXPECT_FALSE(sub.chkSubTopic(1)->isChecked());
    EXPECT_EQ(sub.txtNum(1)->text(), "0");
    EXPECT_EQ(sub.lblTotal()->text(), "0");
    EXPECT_FALSE(ToolbarEnabled(5));
}

TEST_F(Selection, AfterARunWithoutASelectionTheTopicWindowComesBack) {
    ASSERT_EQ(G().SubTopicList.count(), 0);
    // With no sub-topic chosen, the topic window is loaded and activated.
    ReturnToSelection(main, services, G().SubTopicList.count() > 0);
    frmTopic* topic = frmTopic::Instance();
    ASSERT_NE(topic, nullptr) << "loaded for the purpose";
    EXPECT_EQ(Active(), topic);
    EXPECT_FALSE(ToolbarEnabled(5));
}

// The title's blink flips a fixed single line around the picture on and off, in the text
// colour, the picture itself untouched.
TEST_F(Selection, TheTitlesBlinkIsAFixedSingleBorder) {
    frmTopic& topic = OpenTopics(RunMode::Practice);
    PictureBox* title = topic.picTitle();
    // Grabs the picture once without the border and once with it. The two images are compared at
    // the edges and just inside them.
    title->SetBorder(false);
    const QImage bare = title->grab().toImage();
    title->SetBorder(true);
    const QImage framed = title->grab().toImage();
    const int w = title->width();
    const int h = title->height();
    const QColor line = title->palette().color(QPalette::WindowText);
    for (const QPoint edge :
         {QPoint(0, 0), QPoint(w - 1, 0), QPoint(0, h - 1), QPoint(w - 1, h - 1), QPoint(w / 2, 0),
          QPoint(w / 2, h - 1), QPoint(0, h / 2), QPoint(w - 1, h / 2)}) {
        // Every edge pixel, corners and midpoints alike, is drawn in the palette's WindowText
        // colour.
        EXPECT_EQ(framed.pixelColor(edge), line) << edge.x() << ", " << edge.y();
    }
    // One pixel in from each edge, and at the centre, the framed image matches the bare one. The
    // border is therefore exactly one pixel wide.
    for (const QPoint inside : {QPoint(1, 1), QPoint(w / 2, 1), QPoint(w - 2, h / 2),
                                QPoint(w / 2, h - 2), QPoint(w / 2, h / 2)}) {
        EXPECT_EQ(framed.pixelColor(inside), bare.pixelColor(inside))
            << inside.x() << ", " << inside.y();
    }
}

// A topic box is a button with its face and nothing else on it: no caption text and no check
// mark; checked, it shows the face of the run mode, pressed in. The pointer over it draws no
// edge of a colour.
TEST_F(Selection, ATopicBoxShowsOnlyItsFaceRaisedOrPressedIn) {
    frmTopic& topic = OpenTopics(RunMode::Test);
    PictureButton* box = topic.chkTopic(0);
    ASSERT_TRUE(box->isVisibleTo(&topic));
    EXPECT_EQ(box->text(), QString());
    EXPECT_EQ(box->cursor().shape(), Qt::ArrowCursor);
    // The face (240 x 24) centred on the box (246 x 28), at points of its left end.
    const QPoint face(3, 2);
    const QPoint points[] = {QPoint(13, 12), QPoint(6, 6), QPoint(20, 16)};
    const QImage plain = SelectionBitmap(101).toImage();
    const QImage raised = box->grab().toImage();
    for (const QPoint at : points) {
        EXPECT_EQ(raised.pixelColor(face + at), plain.pixelColor(at)) << at.x() << ", " << at.y();
    }
    // A synthetic enter event puts the box in its hover state without moving the real pointer.
    QEnterEvent enter(QPointF(5, 5), box->mapTo(box->window(), QPointF(5, 5)),
                      box->mapToGlobal(QPointF(5, 5)));
    QCoreApplication::sendEvent(box, &enter);
    // The pointer over it: the desktop's button as the desktop draws one under the pointer, with
    // no coloured edge of its own around the face.
    const QImage over = box->grab().toImage();
    const QRect faceRect(face, QSize(240, 24));
    int coloured = 0;
    for (int y = 0; y < over.height(); ++y) {
        for (int x = 0; x < over.width(); ++x) {
            const QColor c = over.pixelColor(x, y);
            // Outside the face, a pixel counts as coloured when its red or green differs from its
            // blue by more than 40. Greys and near-greys pass.
            if (!faceRect.contains(x, y) &&
                (std::abs(c.red() - c.blue()) > 40 || std::abs(c.green() - c.blue()) > 40)) {
                ++coloured;
            }
        }
    }
    EXPECT_EQ(coloured, 0) << "the pointer over it";
    // The matching leave event ends the hover before the click.
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(box, &leave);

    // Checked in Test mode: the red face, pressed in as the desktop presses a button.
    box->click();
    ASSERT_TRUE(box->isChecked());
    QStyleOptionButton option;
    option.initFrom(box);
    // The style's own button-shift metrics say how far a pressed face moves. The checked face is
    // looked for at that offset.
    const QPoint shift(box->style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, box),
                       box->style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, box));
    const QImage testFace = SelectionBitmap(104).toImage();
    const QImage pressed = box->grab().toImage();
    for (const QPoint at : points) {
        EXPECT_EQ(pressed.pixelColor(face + shift + at), testFace.pixelColor(at))
            << at.x() << ", " << at.y();
    }
}

// Each sub-topic row's dot: radius 3 pixels, drawn and filled in its level's own colour, with no
// tooltip; header rows have none.
TEST_F(Selection, EverySubTopicRowHasADotOfRadiusThreeInItsLevelsColour) {
    frmSubTopic& sub = OpenSubTopics({2, 4});
    const CSubTopic& catalogue = G().SubTopicList;
    // Exactly one dot per sub-topic row.
    ASSERT_EQ(sub.LevelDots().size(), static_cast<std::size_t>(sub.SubTopicRows()));
    const QImage list = sub.picNature()->grab().toImage();
    const QColor ground = sub.picNature()->palette().color(QPalette::Window);
    struct Offset {
        QPoint by;
        bool inside;
    };
    // Inside the circle of radius 3 about the centre, and two pixels beyond it.
    const Offset offsets[] = {{{0, 0}, true},   {{2, 0}, true},    {{-2, 0}, true},
                              {{0, 2}, true},   {{0, -2}, true},   {{5, 0}, false},
                              {{-5, 0}, false}, {{0, 5}, false},   {{0, -5}, false},
                              {{4, 4}, false},  {{-4, -4}, false}, {{3, -3}, false}};
    // Maps each level colour as a packed RGB value to its QColor, for the pixel comparisons.
    const std::map<std::int32_t, QColor> levels = {{RGB(0, 255, 0), QColor(0, 255, 0)},
                                                   {RGB(255, 255, 0), QColor(255, 255, 0)},
                                                   {RGB(255, 0, 0), QColor(255, 0, 0)}};
    std::size_t row = 0;
    std::set<std::int32_t> seen;
    for (std::int16_t e = 0; e < catalogue.count(); ++e) {
        // Entries whose id is −1 get no dot and no check-box row, so `row` advances only past the
        // other entries.
        if (catalogue.ID(e) == -1) {
            continue;
        }
        SCOPED_TRACE(e);
        const frmSubTopic::LevelDot& dot = sub.LevelDots()[row];
        QCheckBox* check = sub.chkSubTopic(row);
        EXPECT_EQ(dot.color, catalogue.LevelColor(e));
        // The dot is centred halfway across the space left of its check box and at the box's
        // vertical middle.
        EXPECT_EQ(dot.centre.x(), check->x() / 2);
        EXPECT_EQ(dot.centre.y(), check->y() + check->height() / 2);
        EXPECT_EQ(check->toolTip(), QString());
        ASSERT_EQ(levels.count(dot.color), 1u);
        seen.insert(dot.color);
        // Points two pixels from the centre fall inside radius 3. Points five pixels away along an
        // axis fall outside, as do (4, 4) and (3, −3), which lie about 5.7 and 4.2 pixels away.
        for (const Offset& at : offsets) {
            const QColor pixel = list.pixelColor(dot.centre + at.by);
            EXPECT_EQ(pixel, at.inside ? levels.at(dot.color) : ground)
                << at.by.x() << ", " << at.by.y();
        }
        ++row;
    }
    EXPECT_EQ(seen.size(), 3u) << "every level drawn";
    // No tooltip over a dot either.
    QHelpEvent help(QEvent::ToolTip, sub.LevelDots()[0].centre,
                    sub.picNature()->mapToGlobal(sub.LevelDots()[0].centre));
    QCoreApplication::sendEvent(sub.picNature(), &help);
    EXPECT_FALSE(QToolTip::isVisible());
}

TEST_F(Selection, SubTopicColoursFollowTheMode) {
    frmSubTopic& sub = OpenSubTopics({1}, RunMode::Practitioner);
    EXPECT_EQ(sub.TitlePicture(), 307);
    // In Practitioner mode the header labels and the total are drawn in the practitioner colour.
    const QColor green = ColorFromRgb(PractitionerColor());
    EXPECT_EQ(sub.lblSubTopic(0)->palette().color(QPalette::WindowText), green);
    EXPECT_EQ(sub.lblTotal()->palette().color(QPalette::WindowText), green);
    // (1200 - 1095) / 2 twips across, 50 pixels down.
    EXPECT_EQ(sub.lblTotal()->pos(), QPoint(3, 50));
    EXPECT_EQ(sub.cmdSelectAll()->size(), QSize(81, 33));
}

// --- The total's limit ----------------------------------------------------------------------

TEST_F(Selection, ATotalBeyondTheSetsCapacityIsRefusedNotWrapped) {
    frmSubTopic& sub = OpenSubTopics({2, 4});
    // Topics 2 and 4 must give at least 33 rows for the 32 full rows and the one beyond.
    ASSERT_GE(sub.SubTopicRows(), 33);
    for (std::size_t i = 0; i < 32; ++i) {
        sub.txtNum(i)->setText("999");
    }
    // 32 × 999 = 31968 is still under the limit, so no message is shown.
    EXPECT_EQ(sub.Total(), 32 * 999);
    EXPECT_TRUE(dialogs.Shown().empty());
    // 33 rows at 999 would be 32,967, past what 16 bits hold: the row is lowered to fit.
    sub.txtNum(32)->setText("999");
    // 31968 + 999 = 32967 exceeds 32760, so the row is lowered to 32760 − 31968 = 792. The row
    // stays checked.
    EXPECT_EQ(sub.txtNum(32)->text(), QString::number(kMaxProblemTotal - 32 * 999));
    EXPECT_TRUE(sub.chkSubTopic(32)->isChecked());
    EXPECT_EQ(sub.Total(), kMaxProblemTotal);
    EXPECT_EQ(sub.lblTotal()->text(), "32760");
    ASSERT_EQ(dialogs.Shown().size(), 1u);
    EXPECT_EQ(dialogs.Shown()[0].text,
              "The total number of problems cannot exceed 32,760: the count of \"" +
                  sub.chkSubTopic(32)->text().toStdString() + "\" has been lowered to 792.");
    EXPECT_EQ(dialogs.Shown()[0].icon, MsgIcon::Exclamation);

    // A further row cannot add a single problem.
    sub.chkSubTopic(33)->click();
    // With the total at the limit, checking a further row is refused. The row stays unchecked at 0
    // and a second message is shown.
    EXPECT_FALSE(sub.chkSubTopic(33)->isChecked());
    EXPECT_EQ(sub.txtNum(33)->text(), "0");
    EXPECT_EQ(sub.Total(), kMaxProblemTotal);
    EXPECT_EQ(dialogs.Shown().size(), 2u);

    main.TBClick(5);
    // A set exactly at the limit is accepted whole, with no further message.
    EXPECT_EQ(G().ProblemList.count(), kMaxProblemTotal);
    EXPECT_EQ(calls, std::vector<std::string>{"show problem window"});
    EXPECT_EQ(dialogs.Shown().size(), 2u) << "no word from a full set";
}

TEST_F(Selection, SelectAllAtTheLimitSaysSoOnce) {
    frmSubTopic& sub = OpenSubTopics({2, 4});
    for (std::size_t i = 0; i < 32; ++i) {
        sub.txtNum(i)->setText("999");
    }
    sub.txtNum(32)->setText("792");
    ASSERT_EQ(sub.Total(), kMaxProblemTotal);
    // Select All would give every row still at zero a count of 1, but none fits. A single message
    // covers every row lowered, worded in the plural.
    sub.MenuClickSelectAll(1);
    EXPECT_EQ(sub.Total(), kMaxProblemTotal);
    ASSERT_EQ(dialogs.Shown().size(), 1u);
    EXPECT_EQ(dialogs.Shown()[0].text.rfind("The total number of problems cannot exceed 32,760: "
                                            "the counts of ",
                                            0),
              0u);
}

TEST_F(Selection, NextRefusesATotalStillBeingTyped) {
    frmSubTopic& sub = OpenSubTopics({2, 4});
    for (std::size_t i = 0; i < 32; ++i) {
        sub.txtNum(i)->setText("999");
    }
    sub.txtNum(32)->setText("1");
    FocusTheMainWindow();
    sub.txtNum(32)->setFocus();
    sub.txtNum(32)->selectAll();
    // The typed count has not been applied yet, because the box still has focus.
    QTest::keyClicks(sub.txtNum(32), "999");
    EXPECT_EQ(sub.Total(), 32 * 999 + 1) << "not yet left";
    // Next applies the typed count first, lowers it to 792 and stops there. No problem window is
    // opened.
    main.TBClick(5);
    EXPECT_TRUE(calls.empty()) << "no problem window";
    EXPECT_EQ(sub.txtNum(32)->text(), "792");
    EXPECT_EQ(sub.Total(), kMaxProblemTotal);
    ASSERT_EQ(dialogs.Shown().size(), 1u);

    // A count out of its bounds is put right by the box's own check first.
    sub.txtNum(32)->selectAll();
    // A count of 1000 fails the box's own 0 to 999 check before the total is looked at, so the
    // bounds message comes last.
    QTest::keyClicks(sub.txtNum(32), "1000");
    main.TBClick(5);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(dialogs.Shown().back().text, "Value out of bounds [0, 999]");
}

// --- Sub-topic layout -----------------------------------------------------------------------

SubTopicListFrame SubTopicFrame(std::int32_t clientHeight) {
    SubTopicListFrame f;
    f.clientWidth = 15000;
    f.clientHeight = clientHeight;
    f.titleTop = 600;
    f.titleWidth = 6000;
    f.titleHeight = 1200;
    f.listTop = 2205;
    f.listWidth = 6000;
    f.frameBorder = 15;
    // Two topics of 7 and 16 sub-topics: 25 rows.
    f.rowHeights.push_back(345);
    f.rowHeights.insert(f.rowHeights.end(), 7, 315);
    f.rowHeights.push_back(345);
    f.rowHeights.insert(f.rowHeights.end(), 16, 315);
    f.scrollWidth = 225;
    f.legendWidth = 1200;
    f.legendHeight = 1500;
    f.totalWidth = 1200;
    f.totalHeight = 1500;
    return f;
}

TEST_F(Selection, TwentyFiveRowsSpreadEvenlyInATallWindow) {
    const SubTopicListFrame f = SubTopicFrame(14000);
    const std::optional<SubTopicListLayout> l = LayoutSubTopicList(f);
    ASSERT_TRUE(l);
    EXPECT_FALSE(l->scrollShown);
    // 24 gaps of 100, two headers of 345, 23 rows of 315 and 250 more: 2400 + 690 + 7245 + 250 =
    // 10585.
    EXPECT_EQ(l->contentHeight, 24 * 100 + 2 * 345 + 23 * 315 + 250);
    // The list runs from its top at 2205 to 650 twips above the client's bottom: 14000 − 2855 =
    // 11145.
    EXPECT_EQ(l->listHeight, 14000 - (2205 + 650));
    EXPECT_GE(l->gap, 100);
    // The spare height is shared over the 24 gaps and the remainder dropped, on top of the minimum
    // gap of 100.
    EXPECT_EQ(l->gap, (l->wrapperHeight - l->contentHeight) / 24 + 100);
    EXPECT_EQ(l->rowTops[0], 150);
    for (std::size_t i = 1; i < l->rowTops.size(); ++i) {
        // Each row starts one gap below the end of the row above it.
        EXPECT_EQ(l->rowTops[i] - (l->rowTops[i - 1] + f.rowHeights[i - 1]), l->gap) << i;
    }
}

TEST_F(Selection, RowsThatDoNotFitGetTheScrollBar) {
    // A client height of 12000 leaves a list of 12000 − 2855 = 9145 twips, below the 10585 the
    // rows need, so the bar shows.
    SubTopicListFrame f = SubTopicFrame(12000);
    std::optional<SubTopicListLayout> l = LayoutSubTopicList(f);
    ASSERT_TRUE(l);
    EXPECT_TRUE(l->scrollShown);
    EXPECT_EQ(l->gap, 100);
    EXPECT_EQ(l->listWidth, 6000 + 225);
    EXPECT_EQ(l->scrollLeft, 6000 + 225 - 30 - 225);
    EXPECT_EQ(l->natureHeight, l->contentHeight);
    const std::int32_t overflow = l->contentHeight - l->wrapperHeight;
    // One unit of this bar is two twips, so the maximum is half the overflow.
    EXPECT_EQ(l->scrollMax, overflow / 2);
    EXPECT_EQ(l->scrollSmallChange, l->scrollMax / 20);
    EXPECT_EQ(l->scrollLargeChange, l->scrollMax / 5);

    // Growing until they fit: the bar goes and the frame shrinks back.
    f.scrollShown = true;
    // Starts from the widened, scrolling state. The larger height must hide the bar and narrow the
    // list back.
    f.listWidth = 6000 + 225;
    f.clientHeight = 14000;
    l = LayoutSubTopicList(f);
    ASSERT_TRUE(l);
    EXPECT_FALSE(l->scrollShown);
    EXPECT_EQ(l->listWidth, 6000);
}

TEST_F(Selection, ASmallOverflowStillScrolls) {
    // The maximum is half the overflow: 38 / 2 = 19. The small change, 19 / 20 = 0, is raised to
    // 1, and the large change is 19 / 5 = 3.
    EXPECT_EQ(SubTopicScrollRange(38).maximum, 19);
    EXPECT_EQ(SubTopicScrollRange(38).smallChange, 1) << "a twentieth of 19, at least 1";
    EXPECT_EQ(SubTopicScrollRange(38).largeChange, 3);
    // Half of 39 is 19.5, which rounds to the even 20.
    EXPECT_EQ(SubTopicScrollRange(39).maximum, 20) << "halves to even";
    EXPECT_EQ(SubTopicScrollRange(8).smallChange, 1);
    EXPECT_EQ(SubTopicScrollRange(8).largeChange, 1);
    // An overflow of 4000 gives a maximum of 2000, a small change of 2000 / 20 = 100 and a large
    // change of 2000 / 5 = 400.
    EXPECT_EQ(SubTopicScrollRange(4000).smallChange, 100);
    EXPECT_EQ(SubTopicScrollRange(4000).largeChange, 400);
    // Half of 100000 is capped at 32767, so the small change is 32767 / 20 = 1638.
    EXPECT_EQ(SubTopicScrollRange(100000).maximum, 32767);
    EXPECT_EQ(SubTopicScrollRange(100000).smallChange, 1638);
}

TEST_F(Selection, ASubTopicWindowTooSmallKeepsItsLayout) {
    // A height of 3960 twips (600 + 1200 + 2160) is refused and 3961 is accepted. A client no
    // wider than the list is refused too.
    SubTopicListFrame f = SubTopicFrame(600 + 1200 + 2160);
    EXPECT_FALSE(LayoutSubTopicList(f));
    f.clientHeight += 1;
    EXPECT_TRUE(LayoutSubTopicList(f));
    f.clientWidth = f.listWidth;
    EXPECT_FALSE(LayoutSubTopicList(f));
}

TEST_F(Selection, LegendAndTotalKeepClearOfTheEdgesAndTheList) {
    struct Case {
        std::int32_t width;
        std::int32_t legend;
        std::int32_t total;
    };
    // Wide; narrow enough to pin both to the edges; so narrow that they end at the list.
    for (const Case& c : {Case{10000, 350, 8450}, Case{8600, 45, 7355}, Case{6100, -1150, 6050}}) {
        SubTopicListFrame f = SubTopicFrame(14000);
        f.clientWidth = c.width;
        const std::optional<SubTopicListLayout> l = LayoutSubTopicList(f);
        ASSERT_TRUE(l) << c.width;
        EXPECT_EQ(l->legendLeft, c.legend) << c.width;
        EXPECT_EQ(l->totalLeft, c.total) << c.width;
        // The legend is centred on the client's height: 14000 / 2 − 1500 / 2 = 6250.
        EXPECT_EQ(l->legendTop, 7000 - 750);
        EXPECT_EQ(l->selectAllLeft, l->totalLeft);
        // Select All sits under the total, its 1500 twips of height plus 75 lower.
        EXPECT_EQ(l->selectAllTop, l->totalTop + 1500 + 75);
    }
}

TEST_F(Selection, TheSubTopicWindowScrollsByTwoTwipsAUnit) {
    frmSubTopic& sub = OpenSubTopics({2, 4});
    const std::optional<SubTopicListLayout>& l = sub.Layout();
    ASSERT_TRUE(l);
    // Topics 2 and 4 give 46 rows, more than the test's window can show without scrolling.
    ASSERT_TRUE(l->scrollShown) << "46 rows never fit the test's window";
    EXPECT_FALSE(sub.vsbNature()->isHidden());
    EXPECT_EQ(sub.vsbNature()->maximum(), l->scrollMax);
    // A bar width of 15 pixels.
    EXPECT_EQ(sub.vsbNature()->width(), 15);
    // A value of 75 lifts the list 10 pixels, against 150 for the topic list, since each unit here
    // is two twips.
    sub.vsbNature()->setValue(75);
    EXPECT_EQ(sub.picNature()->y(), -10);
}

// A click on the bar's lower arrow, where the student's pointer would press it.
void ClickLowerArrow(QScrollBar* bar) {
    // Fills a slider option from the bar's own state. subControlRect then returns where the bar's
    // style draws its add-line arrow, and the click lands on that arrow's centre.
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = bar->orientation();
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    option.subControls = QStyle::SC_All;
    const QRect arrow = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option,
                                                     QStyle::SC_ScrollBarAddLine, bar);
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, arrow.center());
}

// One notch of the wheel down, with the pointer over `widget`.
void WheelDown(QWidget* widget) {
    const QPointF at(4, 4);
    // An angle delta of −120 is one standard notch of the wheel downward.
    QWheelEvent wheel(at, widget->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &wheel);
}

// An arrow of the sub-topic list's bar moves it a twentieth of its range (two twips a unit), and
// the wheel scrolls it over any of its rows.
TEST_F(Selection, AnArrowMovesTheSubTopicListATwentiethOfItsRangeAndTheWheelScrollsIt) {
    frmSubTopic& sub = OpenSubTopics({2, 4});
    ASSERT_TRUE(sub.Layout() && sub.Layout()->scrollShown);
    QScrollBar* bar = sub.vsbNature();
    // The arrow's single step is a twentieth of the bar's maximum, and the page step a fifth.
    const int step = bar->maximum() / 20;
    EXPECT_EQ(bar->singleStep(), step);
    EXPECT_EQ(bar->pageStep(), bar->maximum() / 5);
    const int top = sub.picNature()->y();
    ClickLowerArrow(bar);
    EXPECT_EQ(bar->value(), step);
    // One step of the bar moves the list two twips per unit.
    EXPECT_EQ(sub.picNature()->y(), top - window_frame::Pixels(2 * step));
    for (QWidget* over :
         {static_cast<QWidget*>(sub.chkSubTopic(2)), static_cast<QWidget*>(sub.txtNum(2)),
          static_cast<QWidget*>(sub.lblSubTopic(1)), sub.picNature()}) {
        SCOPED_TRACE(over->metaObject()->className());
        const int before = bar->value();
        WheelDown(over);
        EXPECT_GT(bar->value(), before) << "a notch scrolls the list";
        bar->setValue(0);
    }
}

// The list follows the keyboard: Tab, Shift+Tab and the arrow keys bring the row they move to
// into view. The focus given to a row any other way leaves the list where it is: the program's
// own, and one with Tab's reason that no key brings (a window hidden or disabled passes the focus
// on so).
TEST_F(Selection, TheSubTopicListScrollsToTheRowThatTheKeyboardMovesTo) {
    frmSubTopic& sub = OpenSubTopics({2, 4});
    ASSERT_TRUE(sub.Layout() && sub.Layout()->scrollShown);
    QApplication::setActiveWindow(&main);
    QScrollBar* bar = sub.vsbNature();
    const QWidget* view = sub.picNature()->parentWidget();
    // A row counts as shown only when its whole rectangle, mapped into the list's view, lies
    // inside the view.
    const auto shown = [view](const QWidget* row) {
        const QRect at(row->mapTo(view, QPoint(0, 0)), row->size());
        return view->rect().contains(at);
    };
    const auto last = static_cast<std::size_t>(sub.SubTopicRows() - 1);
    struct Move {
        const char* name;
        QWidget* from;
        Qt::Key key;
        QWidget* to;
        int barAt;
    };
    // Tab and Down start from the last row with the bar at the top. Shift+Tab and Up start from
    // the first rows with the bar at the bottom. Both the starting row and the target row start
    // out of view.
    for (const Move& m : {
             Move{"Tab", sub.chkSubTopic(last), Qt::Key_Tab, sub.txtNum(last), 0},
             Move{"Down", sub.chkSubTopic(last), Qt::Key_Down, sub.txtNum(last), 0},
             Move{"Shift+Tab", sub.txtNum(0), Qt::Key_Backtab, sub.chkSubTopic(0), bar->maximum()},
             Move{"Up", sub.chkSubTopic(1), Qt::Key_Up, sub.txtNum(0), bar->maximum()},
         }) {
        SCOPED_TRACE(m.name);
        bar->setValue(m.barAt);
        ASSERT_FALSE(shown(m.from));
        ASSERT_FALSE(shown(m.to));
        for (const Qt::FocusReason reason : {Qt::OtherFocusReason, Qt::TabFocusReason}) {
            bar->setValue(m.barAt);
            // Clearing the focus first means each setFocus really moves the focus. Neither reason
            // may scroll the list.
            m.from->clearFocus();
            m.from->setFocus(reason);
            ASSERT_TRUE(m.from->hasFocus());
            EXPECT_EQ(bar->value(), m.barAt) << "no key moved the focus, reason " << reason;
        }
        // Only the key press is expected to scroll the list, bringing the target row into view.
        QTest::keyClick(m.from, m.key);
        EXPECT_TRUE(m.to->hasFocus());
        EXPECT_TRUE(shown(m.to));
    }
}

// Too low for its boxes, the topic list scrolls over the twips it lacks: an arrow by a tenth of
// them, a click beside the slider by a third; the wheel over a box scrolls it too.
TEST_F(Selection, AnArrowMovesTheTopicListATenthOfItsRangeAndTheWheelScrollsIt) {
    frmTopic& topic = OpenTopics(RunMode::Practice);
    // A height of 600 pixels leaves the window tall enough to lay out but too short for its boxes.
    main.resize(main.width(), 600);
    QCoreApplication::processEvents();
    ASSERT_GT(topic.height(), 40 + 80 + 2880 / kTwipsPerPixel) << "tall enough to lay out";
    QScrollBar* bar = topic.vsbNature();
    ASSERT_FALSE(bar->isHidden()) << "the boxes do not fit";
    const std::int32_t client = topic.height() * kTwipsPerPixel;
    const std::int32_t frame = client - (topic.picTopic()->y() * kTwipsPerPixel + 600);
    // The twips the boxes lack are what they need, 150 plus each box's 28 pixels and 100 below it,
    // less the frame's inner height, which is the frame less two pixels.
    const std::int32_t lacking =
        150 + OfferedTopics(topic) * (28 * kTwipsPerPixel + 100) - (frame - 2 * kTwipsPerPixel);
    EXPECT_EQ(bar->maximum(), lacking);
    // An arrow moves a tenth of the lacking twips and a page a third, both truncated.
    EXPECT_EQ(bar->singleStep(), lacking / 10);
    EXPECT_EQ(bar->pageStep(), lacking / 3);
    const int top = topic.picNature()->y();
    ClickLowerArrow(bar);
    EXPECT_EQ(bar->value(), lacking / 10);
    EXPECT_EQ(topic.picNature()->y(), top - window_frame::Pixels(lacking / 10));
    bar->setValue(0);
    WheelDown(topic.chkTopic(3));
    EXPECT_GT(bar->value(), 0);
}

// The catalogue keeps every entry, but the selection windows offer only what a class serves:
// the catalogue is walked entry by entry and each id put to the factory itself.
TEST_F(Selection, OnlyTopicsAndSubTopicsThatAClassServesAreOffered) {
    const std::span<const CatalogueList> lists = CSubTopic::TopicLists();
    std::set<std::int16_t> served;
    std::set<int> topicsServed;
    {
        // The recording dialogs hold only for this walk, so any message raised while the factory
        // is asked is recorded rather than shown.
        RecordingDialogs quiet;
        ScopedDialogs guard(quiet);
        for (std::size_t t = 0; t < lists.size(); ++t) {
            for (const CatalogueEntry& e : lists[t].subTopics) {
                if (GetClassFromTemplate(e.id)) {
                    served.insert(e.id);
                    topicsServed.insert(static_cast<int>(t) + 1);
                }
            }
        }
    }
    // Every topic of the catalogue is served now; the checks below still compare what the
    // windows offer with what the factory serves, entry by entry.
    ASSERT_FALSE(topicsServed.empty());

    frmTopic& topic = OpenTopics(RunMode::Practice);
    ASSERT_EQ(topic.chkTopicCount(), lists.size());
    for (std::size_t i = 0; i < lists.size(); ++i) {
        SCOPED_TRACE(i + 1);
        // Visible within the list means the topic has at least one sub-topic the factory serves.
        EXPECT_EQ(topic.chkTopic(i)->isVisibleTo(topic.picNature()),
                  topicsServed.count(static_cast<int>(i) + 1) > 0);
    }
    // MenuClickSelectAll(1) selects every offered box; MenuClickSelectAll(0) clears them again.
    topic.MenuClickSelectAll(1);
    for (std::size_t i = 0; i < lists.size(); ++i) {
        EXPECT_EQ(topic.chkTopic(i)->isChecked(), topicsServed.count(static_cast<int>(i) + 1) > 0);
    }
    topic.MenuClickSelectAll(0);

    // Every topic chosen, as a problem file's topics could be: the catalogue has them all, the
    // list only what is served.
    CTopic all;
    for (std::int16_t n = 1; n <= static_cast<std::int16_t>(lists.size()); ++n) {
        all.Add(n);
    }
    G().TopicList = all;
    // The sub-topic window is opened straight from the services, with every topic in TopicList, as
    // a problem file's topics could put there.
    frmSubTopic* sub = frmSubTopic::Show(main, services);
    ASSERT_NE(sub, nullptr);
    CSubTopic catalogue;
    catalogue.InitFromTopic(all);
    // SubTopicList keeps every catalogue entry, served or not. Only the window's rows are
    // filtered.
    EXPECT_EQ(G().SubTopicList.count(), catalogue.count());
    QStringList expectedHeaders;
    QStringList expectedRows;
    for (std::size_t t = 0; t < lists.size(); ++t) {
        if (topicsServed.count(static_cast<int>(t) + 1) > 0) {
            expectedHeaders << QString::fromLatin1(lists[t].header.data(),
                                                   static_cast<qsizetype>(lists[t].header.size()));
        }
        for (const CatalogueEntry& e : lists[t].subTopics) {
            if (served.count(e.id) > 0) {
                expectedRows << QString::fromLatin1(e.title.data(),
                                                    static_cast<qsizetype>(e.title.size()));
            }
        }
    }
    QStringList headers;
    for (std::size_t i = 0; i < static_cast<std::size_t>(expectedHeaders.size()); ++i) {
        headers << sub->lblSubTopic(i)->text();
    }
    EXPECT_EQ(headers, expectedHeaders);
    // Asking for a label past the last served header throws. No further label is built, hidden or
    // not.
    EXPECT_THROW(sub->lblSubTopic(static_cast<std::size_t>(expectedHeaders.size())),
                 std::out_of_range);
    QStringList rows;
    for (std::size_t i = 0; i < static_cast<std::size_t>(expectedRows.size()); ++i) {
        rows << sub->chkSubTopic(i)->text();
    }
    EXPECT_EQ(rows, expectedRows);
    EXPECT_THROW(sub->chkSubTopic(static_cast<std::size_t>(expectedRows.size())),
                 std::out_of_range);

    // Every row offered makes problems of its own id.
    sub->MenuClickSelectAll(1);
    sub->FormNext();
    std::set<std::int16_t> set;
    for (const std::int16_t id : Set(G().ProblemList)) {
        set.insert(id);
    }
    EXPECT_EQ(set, served);
    EXPECT_TRUE(dialogs.Shown().empty());
}

// --- Test preferences -----------------------------------------------------------------------

class TestPreferences : public test::MarovinTest {
protected:
    // Each test starts and ends with the globals reset. Modal loops are freed so the dialogs'
    // exec() runs.
    TestPreferences() {
        test::ResetGlobals();
        AllowModalLoops();
    }
    ~TestPreferences() override { test::ResetGlobals(); }

    // Ticks the named boxes once the dialog shows, then presses OK.
    int Answer(frmConfigureTestMode& dialog, std::vector<QCheckBox*> ticks) {
        // The boxes are captured by value and the dialog by reference. The timer is queued before
        // exec() and runs inside the dialog's loop, which the OK click ends.
        QTimer::singleShot(0, [&dialog, ticks] {
            for (QCheckBox* box : ticks) {
                box->click();
            }
            dialog.cmdOK()->click();
        });
        return dialog.exec();
    }

    QWidget displayForm;
};

TEST_F(TestPreferences, OkWithNothingCheckedTurnsEveryAidOff) {
    frmConfigureTestMode dialog;
    dialog.SetDisplayForm(&displayForm);
    // exec() returns Accepted once OK is clicked with no box ticked.
    EXPECT_EQ(Answer(dialog, {}), QDialog::Accepted);
    EXPECT_FALSE(G().ZavCalcAllowed);
    EXPECT_FALSE(G().ZavAideAllowed);
    EXPECT_FALSE(G().ZavHelpAllowed);
    EXPECT_FALSE(G().ZavTextAllowed);
}

TEST_F(TestPreferences, TheCheckedAidsAreAllowed) {
    frmConfigureTestMode dialog;
    dialog.SetDisplayForm(&displayForm);
    Answer(dialog, {dialog.chkZavCalc(), dialog.chkZavText()});
    EXPECT_TRUE(G().ZavCalcAllowed);
    EXPECT_FALSE(G().ZavAideAllowed);
    EXPECT_FALSE(G().ZavHelpAllowed);
    EXPECT_TRUE(G().ZavTextAllowed);

    frmConfigureTestMode second;
    // A new dialog starts with every box unticked, whatever the last dialog left in the globals.
    EXPECT_FALSE(second.chkZavCalc()->isChecked()) << "every test asks afresh";
    EXPECT_FALSE(second.chkZavText()->isChecked());
}

TEST_F(TestPreferences, WithoutADisplayFormNothingIsAsked) {
    frmConfigureTestMode dialog;
    G().ZavAideAllowed = false;
    // Without a display form, exec() returns Rejected at once with a message. The globals keep the
    // values they held before.
    EXPECT_EQ(dialog.exec(), QDialog::Rejected);
    ASSERT_EQ(dialogs.Shown().size(), 1u);
    EXPECT_EQ(dialogs.Shown()[0].text, "Display Form Not Initialized");
    EXPECT_TRUE(G().ZavCalcAllowed);
    EXPECT_FALSE(G().ZavAideAllowed);
}

// No default button: Return and Enter leave the dialog up with the student's ticks; OK ends it.
TEST_F(TestPreferences, ReturnPressesNothingAndOkEndsIt) {
    frmConfigureTestMode dialog;
    dialog.SetDisplayForm(&displayForm);
    bool stillUp = false;
    QTimer::singleShot(0, [&dialog, &stillUp] {
        dialog.chkZavAide()->click();
        for (QWidget* target :
             {static_cast<QWidget*>(&dialog), static_cast<QWidget*>(dialog.chkZavAide())}) {
            QTest::keyClick(target, Qt::Key_Return);
            QTest::keyClick(target, Qt::Key_Enter);
        }
        stillUp = dialog.isVisible();
        dialog.cmdOK()->click();
    });
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_TRUE(stillUp);
    EXPECT_TRUE(G().ZavAideAllowed);
    EXPECT_FALSE(G().ZavCalcAllowed);
}

// OK is the only way out: the dialog has no Cancel and no control box, and Escape and the window
// system's close leave it up, the student's ticks as they were.
TEST_F(TestPreferences, OkIsTheOnlyWayOut) {
    frmConfigureTestMode dialog;
    EXPECT_EQ(dialog.windowTitle(), "Test Mode Preferences");
    // No close button, system menu, or minimise and maximise buttons in the window's flags.
    EXPECT_FALSE(dialog.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(dialog.windowFlags().testFlag(Qt::WindowSystemMenuHint));
    EXPECT_FALSE(dialog.windowFlags().testFlag(Qt::WindowMinMaxButtonsHint));
    // OK is the dialog's only picture button.
    const QList<PictureButton*> buttons = dialog.findChildren<PictureButton*>();
    ASSERT_EQ(buttons.size(), 1);
    EXPECT_EQ(buttons[0], dialog.cmdOK());
    EXPECT_EQ(dialog.cmdOK()->accessibleName(), "OK");

    Globals& g = G();
    g.ZavAideAllowed = false;
    dialog.SetDisplayForm(&displayForm);
    bool stayed = false;
    QTimer::singleShot(0, [&dialog, &stayed] {
        dialog.chkZavAide()->click();
        // Both Escape and a close() request are tried. Visibility and the tick are then read
        // before OK ends the dialog.
        QTest::keyClick(&dialog, Qt::Key_Escape);
        dialog.close();
        stayed = dialog.isVisible() && dialog.chkZavAide()->isChecked();
        dialog.cmdOK()->click();
    });
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_TRUE(stayed);
    EXPECT_TRUE(g.ZavAideAllowed);
}

// The heading, Test Mode Preferences, in red capitals.
TEST(SelectionPictures, TheTestPreferencesHeadingIsInRed) {
    const QImage title = TestPreferencesTitlePicture(1.0).toImage();
    int red = 0;
    for (int y = 0; y < title.height(); ++y) {
        for (int x = 0; x < title.width(); ++x) {
            // Only pixels exactly (255, 0, 0) are counted. More than 50 of them shows the heading
            // is drawn in red.
            red += title.pixelColor(x, y) == QColor(255, 0, 0) ? 1 : 0;
        }
    }
    EXPECT_GT(red, 50);
}

TEST_F(TestPreferences, TheTitleTheBoxesInTheirFrameAndOkBelow) {
    frmConfigureTestMode dialog;
    EXPECT_EQ(dialog.cmdOK()->size(), QSize(82, 36));
    EXPECT_EQ(dialog.picTitle()->size(), QSize(400, 80));
    EXPECT_EQ(dialog.chkZavCalc()->text(), "ZavCalc");
    // The frame centred under the title, the four boxes whole inside it in order, OK at the
    // bottom right under the frame.
    const QRect frame = dialog.fraDisplay()->geometry();
    EXPECT_GT(frame.top(), dialog.picTitle()->geometry().bottom());
    // Centred under the title to within one pixel, allowing for integer rounding.
    EXPECT_NEAR(frame.center().x(), dialog.picTitle()->geometry().center().x(), 1);
    int above = -1;
    // Each box must lie wholly inside the frame, be wide enough for its caption's size hint, and
    // start below the box before it.
    for (const QCheckBox* box :
         {dialog.chkZavCalc(), dialog.chkZavAide(), dialog.chkZavHelp(), dialog.chkZavText()}) {
        EXPECT_TRUE(dialog.fraDisplay()->rect().contains(box->geometry()));
        EXPECT_GE(box->width(), box->sizeHint().width()) << "the caption shows whole";
        EXPECT_GT(box->y(), above);
        above = box->geometry().bottom();
    }
    EXPECT_GT(dialog.cmdOK()->y(), frame.bottom());
    EXPECT_GT(dialog.cmdOK()->x(), frame.right());
    EXPECT_LE(dialog.cmdOK()->geometry().right(), dialog.width());
}

// --- Pictures -------------------------------------------------------------------------------

TEST(SelectionPictures, EveryNumberedPictureHasItsSize) {
    // Every topic face is 240 × 24 and every title picture 400 × 80. Picture 302 is null.
    for (int id = kFirstTopicFace; id <= kLastTopicFace; ++id) {
        EXPECT_EQ(SelectionBitmap(id).size(), QSize(240, 24)) << id;
    }
    for (int id = 303; id <= 308; ++id) {
        EXPECT_EQ(SelectionBitmap(id).size(), QSize(400, 80)) << id;
    }
    EXPECT_EQ(SelectionBitmap(202).size(), QSize(800, 600));
    EXPECT_EQ(SelectionBitmap(300).size(), QSize(80, 32));
    EXPECT_EQ(SelectionBitmap(301).size(), QSize(80, 32));
    EXPECT_TRUE(SelectionBitmap(302).isNull());
    // At a density of 2.0 the picture is drawn at twice its size in device pixels.
    EXPECT_EQ(SelectionBitmap(303, 2.0).size(), QSize(800, 160)) << "drawn for the density";
    EXPECT_EQ(ModeButtonPicture(ModeFace::Reference, 1.0).size(), QSize(240, 60));
    EXPECT_EQ(ModeTitlePicture(1.0).size(), QSize(400, 80));
    EXPECT_EQ(TestPreferencesTitlePicture(1.0).size(), QSize(400, 80));
    EXPECT_EQ(TotalPicture(1.0).size(), QSize(80, 100));
    EXPECT_EQ(LegendPicture(1.0).size(), QSize(80, 100));
}

TEST(SelectionPictures, ACheckedFaceWritesInTheModesColour) {
    // Count the pixels near each mode colour: the mode's face has some, the plain face none.
    const auto pixelsNear = [](const QImage& image, const QColor& color) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                if (std::abs(c.red() - color.red()) + std::abs(c.green() - color.green()) +
                        std::abs(c.blue() - color.blue()) <
                    20) {
                    ++n;
                }
            }
        }
        return n;
    };
    const QColor red = ColorFromRgb(TestColor());
    const QColor blue = ColorFromRgb(PracticeColor());
    EXPECT_GT(pixelsNear(SelectionBitmap(104).toImage(), red), 20);
    EXPECT_EQ(pixelsNear(SelectionBitmap(101).toImage(), red), 0);
    EXPECT_GT(pixelsNear(SelectionBitmap(102).toImage(), blue), 20);
    EXPECT_EQ(pixelsNear(SelectionBitmap(101).toImage(), blue), 0);
}

// --- The program ----------------------------------------------------------------------------

class NoFileDialogs : public FileDialogs {
public:
    // Every file dialog returns no choice, as a cancelled dialog would.
    std::optional<FileChoice> ShowSave(QWidget*, const QString&, bool) override { return {}; }
    std::optional<FileChoice> ShowOpen(QWidget*, const QString&) override { return {}; }
};

TEST(SelectionProgram, TheTitleScreensRunOpensTheModeWindow) {
    test::TempFolder folder;
    test::KeepSettingsIn(folder.path());
    RecordingDialogs dialogs;
    ScopedDialogs guard(dialogs);
    NoFileDialogs files;
    test::ResetGlobals();
    {
        // The program starts without its splash screen; the block ends by destroying it before the
        // globals are reset.
        Program program(files);
        program.StartWithoutSplash();
        ASSERT_NE(program.Title(), nullptr);
        // The title screen's run bar button opens the mode window, which becomes the active child
        // while the title is minimised and disabled.
        program.Title()->barRun()->Button(QStringLiteral("Button1"))->click();
        QCoreApplication::processEvents();
        frmStudent* mode = frmStudent::Instance();
        ASSERT_NE(mode, nullptr);
        EXPECT_EQ(program.Main().ActiveChild(), mode);
        EXPECT_TRUE(program.Title()->IsMinimised());
        EXPECT_FALSE(program.Title()->isEnabled());
        EXPECT_FALSE(program.Main().barTop()->parentWidget()->isHidden());

        // Back from the mode window releases it and restores the title screen, enabled and not
        // minimised.
        program.Main().TBClick(0);
        EXPECT_EQ(frmStudent::Instance(), nullptr);
        EXPECT_EQ(program.Main().ActiveChild(), program.Title());
        EXPECT_TRUE(program.Title()->isEnabled());
        EXPECT_FALSE(program.Title()->IsMinimised());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    test::ResetGlobals();
}

} // namespace
} // namespace marovin::selection_test
