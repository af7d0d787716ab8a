#include "shell/frmMain.h"

#include "core/Globals.h"
#include "shell/frmAbout.h"
#include "shell/ShellCommands.h"
#include "support/MarovinTest.h"
#include "support/SettingsFolder.h"
#include "support/TempFolder.h"
#include "widgets/ButtonBar.h"
#include "widgets/Pause.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QScrollBar>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QLabel>
#include <QToolButton>

#include <algorithm>
#include <map>
#include <memory>
#include <set>

namespace marovin::frmmain_test {
namespace {

// A child window that records what the main window asks of it and answers from a script.
class FakeChild : public QWidget, public ChildForm {
public:
    bool MenuClick(std::int16_t menuIdx) override {
        calls.push_back("MenuClick " + std::to_string(menuIdx));
        if (pauses) {
            PauseFor(1000); // as every child but the title window does
        }
        return handles.count(menuIdx) > 0;
    }
    bool TBClick(std::int16_t btn) override {
        calls.push_back("TBClick " + std::to_string(btn));
        return false;
    }
    bool TBMessage(std::int16_t btn) override {
        calls.push_back("TBMessage " + std::to_string(btn));
        return false;
    }
    void UpdateStatBar() override { calls.push_back("UpdateStatBar"); }
    void SBClick(std::int16_t button, QWidget* frm) override {
        calls.push_back("SBClick " + std::to_string(button) + (frm == this ? " self" : ""));
    }
    void FormPrev() override { calls.push_back("FormPrev"); }
    void FormNext() override { calls.push_back("FormNext"); }
    void MenuClickSelectAll(std::int16_t valueVal) override {
        calls.push_back("MenuClickSelectAll " + std::to_string(valueVal));
    }

    std::set<int> handles;
    std::vector<std::string> calls;
    bool pauses = true;
};

class RecordingCommands : public ShellCommands {
public:
    bool OpenSaveFile(QWidget*, std::int16_t mode) override {
        calls.push_back("OpenSaveFile " + std::to_string(mode));
        return false;
    }
    void OpenReviewFile(QWidget*, std::int16_t number) override {
        calls.push_back("OpenReviewFile " + std::to_string(number));
    }
    void CloseProblemFile(QWidget*, bool save) override {
        calls.push_back(std::string("CloseProblemFile ") + (save ? "save" : "nosave"));
    }
    bool ExitProgram(QWidget*) override {
        calls.push_back("ExitProgram");
        return false;
    }
    void ShowCalculator() override { calls.push_back("ShowCalculator"); }
    void ShowHelp() override { calls.push_back("ShowHelp"); }
    void ShowAbout() override { calls.push_back("ShowAbout"); }
    void ShowTitle() override { calls.push_back("ShowTitle"); }
    void ShowIntroduction(QWidget*) override { calls.push_back("ShowIntroduction"); }
    void ShowModeWindow() override { calls.push_back("ShowModeWindow"); }
    std::vector<std::string> calls;
};

class MainWindow : public test::MarovinTest {
protected:
    MainWindow() {
        test::KeepSettingsIn(folder.path());
        G().runMode = RunMode::Practice;
        main.Load();
        auto* sub = main.MdiArea()->addSubWindow(child);
        sub->show();
        main.SetActiveChild(child);
        commands.calls.clear();
    }
    ~MainWindow() override { G().runMode = RunMode::Practice; }

    test::TempFolder folder;
    RecordingCommands commands;
    frmMain main{&commands};
    FakeChild* child = new FakeChild;
    std::vector<int> pauses;
    ScopedPause noWait{[this](int ms) { pauses.push_back(ms); }};
};

TEST_F(MainWindow, LoadPlacesTheWindowAndShowsTheTitleWithBothBarsHidden) {
    RecordingCommands fresh;
    frmMain other(&fresh);
    other.Load();
    EXPECT_EQ(fresh.calls, std::vector<std::string>{"ShowTitle"});
    EXPECT_EQ(other.windowTitle(), "Marovin");
    EXPECT_TRUE(other.barTop()->parentWidget()->isHidden());
    EXPECT_TRUE(other.barSide()->parentWidget()->isHidden());
}

TEST_F(MainWindow, AHandledCommandGetsNoDefault) {
    child->handles = {28};
    main.MenuClick(28);
    EXPECT_EQ(child->calls, std::vector<std::string>{"MenuClick 28"});
    EXPECT_TRUE(commands.calls.empty());
}

TEST_F(MainWindow, ADeclinedCommandGetsTheDefaultAfterTheChildsPause) {
    struct Case {
        std::int16_t index;
        std::vector<std::string> commands;
        const char* message;
    };
    const Case cases[] = {
        {0, {"OpenSaveFile 1"}, ""},
        {1, {"OpenSaveFile 3"}, ""},
        {2, {"OpenReviewFile 1"}, ""},
        {3, {"CloseProblemFile nosave"}, ""},
        {6, {"ExitProgram"}, ""},
        {11, {"ShowCalculator"}, ""},
        {27, {"ShowHelp"}, ""},
        {28, {"ShowAbout"}, ""},
        {4, {}, "Menu option not active for this form"},
        {21, {}, "Menu option not active for this form"},
        {14, {}, ""},
        {29, {}, ""},
        {-1, {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        commands.calls.clear();
        dialogs.Clear();
        pauses.clear();
        main.MenuClick(c.index);
        EXPECT_EQ(commands.calls, c.commands);
        EXPECT_EQ(pauses, std::vector<int>{1000});
        if (*c.message) {
            EXPECT_EQ(dialogs.Shown(), (std::vector<Message>{
                                           {c.message, "Marovin", MsgButtons::Ok, MsgIcon::None}}));
        } else {
            EXPECT_TRUE(dialogs.Shown().empty());
        }
    }
}

TEST_F(MainWindow, TheMainWindowAddsNoPauseOfItsOwn) {
    child->pauses = false; // as the title window
    main.MenuClick(28);
    EXPECT_EQ(commands.calls, std::vector<std::string>{"ShowAbout"});
    EXPECT_TRUE(pauses.empty());
}

TEST_F(MainWindow, CommandsGivenDuringThePauseRunAfterItInTheirOrder) {
    // As Window Problem followed at once by Forward and a click on the toolbar's previous-form
    // button: nothing is lost, nothing runs inside the command that waits.
    std::size_t callsDuringPause = 0;
    bool first = true;
    ScopedPause meanwhile([&](int) {
        if (first) {
            first = false;
            main.MenuClick(10);
            main.TBClick(0);
            main.MenuClick(28);
            callsDuringPause = child->calls.size();
        }
    });
    child->handles = {20, 10};
    main.MenuClick(20);
    EXPECT_EQ(callsDuringPause, 1U);
    EXPECT_EQ(child->calls, (std::vector<std::string>{"MenuClick 20", "MenuClick 10", "TBClick 0",
                                                      "FormPrev", "MenuClick 28"}));
    EXPECT_EQ(commands.calls, std::vector<std::string>{"ShowAbout"});
    // The queue is empty again: the next command runs at once.
    child->calls.clear();
    main.MenuClick(10);
    EXPECT_EQ(child->calls, std::vector<std::string>{"MenuClick 10"});
}

TEST_F(MainWindow, AHeldKeyGivesOneCommandNotOneARepeat) {
    for (const std::int16_t i : {std::int16_t{7}, std::int16_t{8}, std::int16_t{9},
                                 std::int16_t{10}, std::int16_t{11}, std::int16_t{20}}) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(main.MenuItem(i)->autoRepeat());
    }
}

// Run by ctest a second time with QT_SCALE_FACTOR=2 (tests/CMakeLists.txt): the offscreen
// screen of 800 x 600 device pixels is then 400 x 300 of the desktop's pixels. The settings go to
// a folder of the test's own.
class ScaledScreen : public testing::Test {
protected:
    void SetUp() override {
        screen = QGuiApplication::primaryScreen();
        ASSERT_NE(screen, nullptr);
        if (screen->devicePixelRatio() < 2) {
            GTEST_SKIP() << "needs a screen scaled by two";
        }
        test::KeepSettingsIn(folder.path());
    }

    const QScreen* screen = nullptr;
    test::TempFolder folder;
};

TEST_F(ScaledScreen, IsJudgedByItsDevicePixels) {
    const QSize device = (QSizeF(screen->size()) * screen->devicePixelRatio()).toSize();
    ASSERT_TRUE(screen->size().width() < 800 || screen->size().height() < 600);
    frmMain main;
    main.Load();
    EXPECT_EQ(G().HighResolution, device.width() >= 800 && device.height() >= 600 ? 1 : 0);
}

// A window closed while the desktop scales its pixels by two is stored in the screen's own
// pixels, so that it comes back in the same place at any scale: the whole of this screen is
// 400 x 300 of the desktop's pixels, 800 x 600 of its own, 12000 x 9000 twips.
TEST_F(ScaledScreen, APlacementIsStoredInTheScreensOwnPixels) {
    const QRect whole(QPoint(0, 0), screen->size());
    {
        frmMain closing;
        closing.InitWindowPosition(screen->size());
        closing.resize(whole.size());
        closing.move(whole.topLeft());
        closing.SaveState();
    }
    QSettings settings(QStringLiteral("Marovin"), QStringLiteral("Marovin"));
    const double ratio = screen->devicePixelRatio();
    EXPECT_EQ(settings.value("frmMain/width").toInt(), std::lround(whole.width() * ratio * 15));
    EXPECT_EQ(settings.value("frmMain/height").toInt(), std::lround(whole.height() * ratio * 15));
    frmMain next;
    next.InitWindowPosition(screen->size());
    EXPECT_EQ(next.geometry(), whole);
}

TEST_F(MainWindow, SelectAllSelectsThenClears) {
    main.MenuClick(16);
    EXPECT_EQ(main.MenuItem(16)->text(), "Unselect A&ll");
    main.MenuClick(16);
    EXPECT_EQ(main.MenuItem(16)->text(), "Select A&ll");
    EXPECT_EQ(child->calls, (std::vector<std::string>{"MenuClick 16", "MenuClickSelectAll 1",
                                                      "MenuClick 16", "MenuClickSelectAll 0"}));
}

// The menu bar as the student finds it: five menus, and in each its items in display order with
// their menu index, caption, shortcut and whether they show; -1 is a separator line, and the
// items of the Worksheet Mode submenu follow it.
TEST_F(MainWindow, TheMenuBarItemByItem) {
    struct Row {
        const char* menu;
        int index;
        const char* caption;
        const char* key;
        bool visible;
    };
    const std::vector<Row> expected = {
        {"&File", 0, "New", "", true},
        {"&File", 2, "Review", "", true},
        {"&File", 1, "Append", "", true},
        {"&File", 3, "Close", "", true},
        {"&File", -1, "", "", true},
        {"&File", 4, "Print Set&up", "", false},
        {"&File", 5, "&Print To Editor", "Ctrl+P", false},
        {"&File", -1, "", "", false},
        {"&File", 6, "E&xit", "", true},
        {"&Navigation", 7, "Prev Form", "", true},
        {"&Navigation", 8, "Next Form", "", true},
        {"&Navigation", 9, "Backward", "", true},
        {"&Navigation", 10, "Forward", "", true},
        {"&Misc", 11, "Zav&Calc", "F5", true},
        {"&Misc", 12, "Solve", "", true},
        {"&Misc", 13, "Worksheet Mode", "", true},
        {"&Misc", 14, "Normal", "", true},
        {"&Misc", 15, "Spreadsheet", "", true},
        {"&Misc", -1, "", "", true},
        {"&Misc", 16, "Select A&ll", "Ctrl+A", true},
        {"&Tools", 17, "&Editor", "", false},
        {"&Tools", 18, "&Generate Test", "", true},
        {"&Tools", 19, "&Practitioner Applications", "", true},
        {"&Window", 20, "Problem", "", true},
        {"&Window", 21, "Worksheet", "F6", true},
        {"&Window", 22, "Graphsheet", "F7", true},
        {"&Window", 23, "ZavAide", "F3", true},
        {"&Window", 24, "ZavDoc", "F4", true},
        {"&Window", 25, "ZavHelp", "", true},
        {"&Window", 26, "ZavText", "F8", true},
        {"&Window", -1, "", "", true},
        {"&Window", 27, "&Help", "", true},
        {"&Window", -1, "", "", true},
        {"&Window", 28, "&About", "", true},
    };
    struct Found {
        std::string menu;
        int index;
        std::string caption;
        std::string key;
        bool visible;
    };
    const auto indexOf = [this](const QAction* action) {
        for (std::int16_t i = 0; i < kMenuItems; ++i) {
            if (main.MenuItem(i) == action) {
                return static_cast<int>(i);
            }
        }
        return action->isSeparator() ? -1 : -2;
    };
    std::vector<QString> titles;
    std::vector<Found> found;
    for (QAction* top : main.menuBar()->actions()) {
        titles.push_back(top->text());
        QList<QAction*> items = top->menu()->actions();
        for (qsizetype i = 0; i < items.size(); ++i) {
            const QAction* a = items[i];
            found.push_back({top->text().toStdString(), indexOf(a),
                             a->isSeparator() ? std::string() : a->text().toStdString(),
                             a->shortcut().toString().toStdString(), a->isVisible()});
            if (a->menu()) {
                const QList<QAction*> sub = a->menu()->actions();
                for (qsizetype j = 0; j < sub.size(); ++j) {
                    items.insert(i + 1 + j, sub[j]);
                }
            }
        }
    }
    EXPECT_EQ(titles, (std::vector<QString>{"&File", "&Navigation", "&Misc", "&Tools", "&Window"}));
    ASSERT_EQ(found.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "row " << i << ": " << expected[i].caption);
        EXPECT_EQ(found[i].menu, expected[i].menu);
        EXPECT_EQ(found[i].index, expected[i].index);
        EXPECT_EQ(found[i].caption, expected[i].caption);
        EXPECT_EQ(found[i].key, expected[i].key);
        EXPECT_EQ(found[i].visible, expected[i].visible);
    }
    EXPECT_TRUE(main.MenuItem(14)->isChecked());
    EXPECT_FALSE(main.MenuItem(15)->isChecked());
}

TEST_F(MainWindow, MenuStatesFollowTheModeAndTheOpenFiles) {
    main.MenuStateReset();
    for (std::int16_t i = 0; i < kMenuItems; ++i) {
        // Hidden items (4, 5, 17) cannot be reached whatever their state.
        if (main.MenuItem(i)->isVisible() && i != 14 && i != 15) {
            EXPECT_FALSE(main.MenuItem(i)->isEnabled()) << i;
        }
    }
    main.InitMenu();
    EXPECT_TRUE(main.MenuItem(0)->isEnabled());
    EXPECT_TRUE(main.MenuItem(1)->isEnabled());
    EXPECT_TRUE(main.MenuItem(2)->isEnabled());
    EXPECT_FALSE(main.MenuItem(3)->isEnabled());
    EXPECT_TRUE(main.MenuItem(27)->isEnabled());

    CFile& save = G().Files.SaveFile();
    save.setName(folder / "run.zav");
    save.settitle("run.zav");
    ASSERT_TRUE(save.OpenFileSave());
    main.InitMenu();
    EXPECT_FALSE(main.MenuItem(0)->isEnabled());
    EXPECT_FALSE(main.MenuItem(2)->isEnabled());
    EXPECT_TRUE(main.MenuItem(3)->isEnabled());

    G().runMode = RunMode::Test;
    main.MenuItem(5)->setEnabled(true);
    main.InitMenu();
    for (int i : {0, 1, 2, 3, 5}) {
        EXPECT_FALSE(main.MenuItem(static_cast<std::int16_t>(i))->isEnabled()) << i;
    }
    save.CloseFile();
    save.ResetFile();
    main.InitMenu();
    EXPECT_FALSE(main.MenuItem(0)->isEnabled()) << "in a test whether a file is open or not";
}

TEST_F(MainWindow, MenuMembersRefuseUnknownIndices) {
    main.MenuState(14, true);
    main.MenuState(29, true);
    main.MenuCaption(15, "x");
    main.MenuStateChecked(16, true);
    const Message unknown{"Unknown Menu Index", "Marovin", MsgButtons::Ok, MsgIcon::Exclamation};
    EXPECT_EQ(dialogs.Shown(), (std::vector<Message>{unknown, unknown, unknown, unknown}));
    main.MenuStateChecked(14, false);
    EXPECT_FALSE(main.MenuItem(14)->isChecked());
    main.MenuState(12, true);
    EXPECT_TRUE(main.MenuItem(12)->isEnabled());
}

TEST_F(MainWindow, StatusBarNamesTheOpenFile) {
    main.resize(800, 600);
    main.show();
    main.StatBarInitialize();
    QApplication::processEvents();
    EXPECT_EQ(main.txtStatFileName()->text(), "NO FILE SPECIFIED");
    EXPECT_EQ(main.txtStatCount()->text(), "") << "no file: empty, not 0";

    CFile& save = G().Files.SaveFile();
    save.setName(folder / "save.zav");
    save.settitle("save.zav");
    ASSERT_TRUE(save.OpenFileSave());
    main.StatBarInitialize();
    EXPECT_EQ(main.txtStatFileName()->text(), "Save: save.zav");
    EXPECT_EQ(main.txtStatCount()->text(), "0");
    save.CloseFile();
    save.ResetFile();

    main.StatBarMessage("Choose a mode");
    EXPECT_EQ(main.txtStatMessage()->text(), "Choose a mode");
    main.StatBarMessageReset();
    EXPECT_EQ(main.txtStatMessage()->text(), "");
}

// The status bar, 25 pixels high along the bottom edge, holds three single-line, read-only text
// boxes 19 pixels high at its top: the count box (81 pixels wide) 5 pixels from the right edge,
// the file box (153 pixels) 5 pixels left of it, and the message box 5 pixels from the left edge
// taking the rest up to 5 pixels before the file box. A window narrower than the two right boxes
// with their gaps leaves the boxes where they were.
TEST_F(MainWindow, StatusBarHoldsThreeTextBoxesAtTheirPlaces) {
    main.show();
    struct Case {
        int width;
        QRect message;
        QRect file;
        QRect count;
    };
    const Case cases[] = {
        {800, {5, 3, 546, 19}, {556, 3, 153, 19}, {714, 3, 81, 19}},
        {1280, {5, 3, 1026, 19}, {1036, 3, 153, 19}, {1194, 3, 81, 19}},
    };
    QWidget* bar = main.txtStatMessage()->parentWidget();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        main.resize(c.width, 600);
        QApplication::processEvents();
        ASSERT_EQ(main.width(), c.width);
        EXPECT_EQ(bar->height(), 25);
        EXPECT_EQ(bar->width(), c.width);
        EXPECT_EQ(bar->mapTo(&main, QPoint(0, bar->height())).y(), main.height())
            << "along the bottom edge";
        EXPECT_EQ(main.txtStatMessage()->geometry(), c.message);
        EXPECT_EQ(main.txtStatFileName()->geometry(), c.file);
        EXPECT_EQ(main.txtStatCount()->geometry(), c.count);
    }
    for (const QLineEdit* box :
         {main.txtStatMessage(), main.txtStatFileName(), main.txtStatCount()}) {
        EXPECT_EQ(box->parentWidget(), bar);
        EXPECT_TRUE(box->isReadOnly());
        EXPECT_TRUE(box->hasFrame());
    }
    EXPECT_EQ(bar->findChildren<QLabel*>().size(), 0) << "no caption beside the boxes";
    // A message longer than its box stays one line, shown from its start.
    const QString longText = QStringLiteral("Begins here ") + QString(400, QLatin1Char('x'));
    main.StatBarMessage(longText);
    EXPECT_EQ(main.txtStatMessage()->text(), longText);
    EXPECT_EQ(main.txtStatMessage()->height(), 19);
    EXPECT_EQ(main.width(), 1280) << "a long message does not widen the window";
}

TEST_F(MainWindow, ButtonStates) {
    main.TBBtnState(3, 102);
    EXPECT_EQ(dialogs.Texts(), std::vector<std::string>{"TBBtnState:  Unknown Button State"});
    EXPECT_EQ(main.barTop()->State("3"), 0);
    main.TBBtnState(3, BtnStateDisabled);
    EXPECT_EQ(main.barTop()->State("3"), 1);
    main.SBBtnState(12, 0);
    EXPECT_EQ(dialogs.Texts().back(), "SBBtnState:  Unknown Button State");
    main.SBBtnActive(12);
    EXPECT_EQ(main.barSide()->State("12"), 2);
    // Only the window in front shows checked: the one before goes back to normal.
    main.SBBtnActive(11);
    EXPECT_EQ(main.barSide()->State("11"), 2);
    EXPECT_EQ(main.barSide()->State("12"), 0);
    EXPECT_TRUE(main.barSide()->Button("11")->isChecked());
    EXPECT_FALSE(main.barSide()->Button("12")->isChecked());
    main.TBSetButtonToolTip(0, "Back to the topics");
    EXPECT_EQ(main.barTop()->Button("0")->toolTip(), "Back to the topics");
}

TEST_F(MainWindow, ToolbarAndSidebarEventsGoToTheChildFirst) {
    main.TBClick(0);
    main.TBClick(2);
    main.TBClick(3);
    main.TBClick(5);
    main.TBClick(1);
    EXPECT_EQ(commands.calls, (std::vector<std::string>{"ShowCalculator", "ShowHelp"}));
    EXPECT_EQ(child->calls,
              (std::vector<std::string>{"TBClick 0", "FormPrev", "TBClick 2", "TBClick 3",
                                        "TBClick 5", "FormNext", "TBClick 1"}));
    child->calls.clear();
    struct Hover {
        std::int16_t btn;
        const char* text;
    };
    for (const Hover& h : {Hover{0, "Go to the previous form"},
                           {2, "Open the calculator"},
                           {3, "Start Marovin help"},
                           {5, "Go to the next form"}}) {
        main.TBMouseMove(h.btn);
        EXPECT_EQ(main.txtStatMessage()->text(), h.text);
    }
    child->calls.clear();
    main.TBMouseMove(1);
    EXPECT_EQ(child->calls, (std::vector<std::string>{"TBMessage 1", "UpdateStatBar"}));
    child->calls.clear();
    main.BarsMouseExit();
    main.SBClick(11);
    EXPECT_EQ(child->calls, (std::vector<std::string>{"UpdateStatBar", "SBClick 11 self"}));
}

TEST_F(MainWindow, PlacementIsStoredAndComesBack) {
    main.InitWindowPosition(QSize(1024, 768));
    EXPECT_EQ(main.geometry(), QRect(112, 84, 800, 600));
    main.move(40, 30);
    main.SaveState();
    QSettings settings(QStringLiteral("Marovin"), QStringLiteral("Marovin"));
    EXPECT_EQ(settings.value("frmMain/windowstate").toString(), "0");
    EXPECT_EQ(settings.value("frmMain/left").toString(), "600");
    EXPECT_EQ(settings.value("frmMain/top").toString(), "450");
    EXPECT_EQ(settings.value("frmMain/width").toString(), "12000");

    frmMain next(&commands);
    next.InitWindowPosition(QSize(1024, 768));
    EXPECT_EQ(next.geometry(), QRect(40, 30, 800, 600));
    next.InitWindowPosition(QSize(640, 480));
    EXPECT_EQ(next.geometry(), QRect(40, 30, 640, 480))
        << "on a smaller screen, where the window runs over its edges";
}

// The window is placed on a screen of the size given, closed (its placement stored) and made
// again: only the place comes back, never the size or the maximised state; pixels here are 15
// twips each in the settings.
TEST_F(MainWindow, OnlyThePlaceComesBackAtTheStartingSize) {
    struct Case {
        const char* name;
        QSize screen;
        QRect closedAt;
        QRect expected;
    };
    const Case cases[] = {
        {"1200 x 800 at 40, 30: 800 x 600 there", QSize(1920, 1080), QRect(40, 30, 1200, 800),
         QRect(40, 30, 800, 600)},
        {"off every screen: centred, (1920 - 800) / 2, (1080 - 600) / 2", QSize(1920, 1080),
         QRect(2500, 1500, 1000, 700), QRect(560, 240, 800, 600)},
        {"a left of 900 on a 1280-pixel screen: kept, 800 x 600 over the right edge",
         QSize(1280, 1024), QRect(900, 200, 600, 500), QRect(900, 200, 800, 600)},
        {"a small screen: 640 x 480 at the corner", QSize(640, 480), QRect(0, 0, 600, 400),
         QRect(0, 0, 640, 480)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        {
            frmMain closing(&commands);
            closing.InitWindowPosition(c.screen);
            closing.setGeometry(c.closedAt);
            closing.SaveState();
        }
        QSettings settings(QStringLiteral("Marovin"), QStringLiteral("Marovin"));
        EXPECT_EQ(settings.value("frmMain/windowstate").toString(), "0");
        EXPECT_EQ(settings.value("frmMain/width").toInt(), c.closedAt.width() * 15);
        EXPECT_EQ(settings.value("frmMain/left").toInt(), c.closedAt.x() * 15);

        frmMain next(&commands);
        next.InitWindowPosition(c.screen);
        EXPECT_FALSE(next.isMaximized());
        EXPECT_EQ(next.geometry(), c.expected);
    }
}

// A window closed maximised stores "2" and, as its bounds, the maximised ones it had when last
// resized; it comes back normal, at the starting size.
TEST_F(MainWindow, AWindowClosedMaximisedStoresTheMaximisedBounds) {
    QRect maximised;
    {
        frmMain closing(&commands);
        closing.InitWindowPosition(QSize(1920, 1080));
        closing.setGeometry(QRect(100, 50, 700, 500));
        closing.showMaximized();
        QApplication::processEvents();
        ASSERT_TRUE(closing.isMaximized());
        maximised = closing.geometry();
        ASSERT_NE(maximised.size(), QSize(700, 500)) << "the platform maximised it";
        closing.SaveState();
    }
    QSettings settings(QStringLiteral("Marovin"), QStringLiteral("Marovin"));
    EXPECT_EQ(settings.value("frmMain/windowstate").toString(), "2");
    EXPECT_EQ(settings.value("frmMain/left").toInt(), maximised.x() * 15);
    EXPECT_EQ(settings.value("frmMain/top").toInt(), maximised.y() * 15);
    EXPECT_EQ(settings.value("frmMain/width").toInt(), maximised.width() * 15);
    EXPECT_EQ(settings.value("frmMain/height").toInt(), maximised.height() * 15);

    frmMain next(&commands);
    next.InitWindowPosition(QSize(1920, 1080));
    EXPECT_FALSE(next.isMaximized());
    EXPECT_EQ(next.size(), QSize(800, 600));
}

// A child that records, where the test can still read it once the child is gone, each time it
// is activated and whether its main window was still whole when it went (the problem window
// leaves word with the main window as it goes).
class LeavingChild : public QWidget, public ChildForm {
public:
    LeavingChild(QWidget& main, std::vector<std::string>& log) : m_main(main), m_log(log) {}
    ~LeavingChild() override {
        m_log.push_back(qobject_cast<frmMain*>(&m_main) ? "gone, main whole" : "gone, main not");
    }
    bool MenuClick(std::int16_t) override { return false; }
    bool TBClick(std::int16_t) override { return false; }
    bool TBMessage(std::int16_t) override { return false; }
    void UpdateStatBar() override {}
    void Activate() override { m_log.push_back("Activate"); }

private:
    QWidget& m_main;
    std::vector<std::string>& m_log;
};

// The main window goes with its children open, as it does when the program ends: each child goes
// while the main window is still whole, and none is activated on the way out.
TEST_F(MainWindow, ItsChildrenGoWhileItIsWholeAndNoneIsActivated) {
    std::vector<std::string> log;
    auto closing = std::make_unique<frmMain>(&commands);
    closing->Load();
    for (int i = 0; i < 3; ++i) {
        auto* form = new LeavingChild(*closing, log);
        closing->MdiArea()->addSubWindow(form)->show();
        closing->SetActiveChild(form);
    }
    // One outside the area, as the calculator stands.
    auto* outside = new LeavingChild(*closing, log);
    outside->setParent(closing.get(), Qt::Window);
    closing->SetActiveChild(outside);
    EXPECT_EQ(closing->ActiveChild(), static_cast<ChildForm*>(outside));
    closing->show();
    ASSERT_FALSE(log.empty());
    log.clear();
    closing.reset();
    EXPECT_EQ(log, std::vector<std::string>(4, "gone, main whole"));
}

// A child outside the area that goes leaves the area's active child in front.
TEST_F(MainWindow, AChildOutsideTheAreaThatGoesLeavesTheAreasChildInFront) {
    std::vector<std::string> log;
    auto* outside = new LeavingChild(main, log);
    outside->setParent(&main, Qt::Window);
    main.SetActiveChild(outside);
    EXPECT_EQ(main.ActiveChild(), static_cast<ChildForm*>(outside));
    delete outside;
    EXPECT_EQ(main.ActiveChild(), static_cast<ChildForm*>(child));
}

TEST(AboutBox, TitleLineCreditsAndSystemInfo) {
    RecordingDialogs dialogs;
    ScopedDialogs guard(dialogs);
    frmAbout about;
    EXPECT_EQ(about.windowTitle(), "About Marovin");
    EXPECT_EQ(about.lblTitle()->text(), "Marovin, Version 2.0.0");
    EXPECT_TRUE(about.txtCredit()->isReadOnly());
    EXPECT_FALSE(about.txtCredit()->toPlainText().isEmpty());
    // The worksheet solves for the value a problem asks for, not for a variable of one's choice.
    EXPECT_FALSE(about.txtCredit()->toPlainText().contains("any of its variables"));
    EXPECT_TRUE(about.cmdOK()->isDefault());
    about.show();
    QApplication::processEvents();
    EXPECT_FALSE(about.windowFlags().testFlag(Qt::WindowMinMaxButtonsHint));
    about.cmdSysInfo()->click();
    EXPECT_EQ(dialogs.Shown(),
              (std::vector<Message>{{"System Information Is Unavailable At This Time", "Marovin",
                                     MsgButtons::Ok, MsgIcon::None}}));
}

// The box as designed, 5730 x 4215 twips, fixed; from top to bottom the icon with the title
// right of it, the separator across the window, OK at the right, System Info under it, and the
// credits across the lower part: a read-only text box with a vertical scroll bar.
TEST(AboutBox, LaysOutItsControlsFromTopToBottom) {
    frmAbout about;
    about.show();
    QApplication::processEvents();
    EXPECT_EQ(about.size(), QSize(382, 281));
    EXPECT_EQ(about.minimumSize(), about.maximumSize());
    const QRect title = about.lblTitle()->geometry();
    const QRect ok = about.cmdOK()->geometry();
    const QRect sysInfo = about.cmdSysInfo()->geometry();
    const QRect credits = about.txtCredit()->geometry();
    const QFrame* separator = nullptr;
    for (const QFrame* frame : about.findChildren<QFrame*>(Qt::FindDirectChildrenOnly)) {
        if (frame->frameShape() == QFrame::HLine) {
            separator = frame;
        }
    }
    ASSERT_NE(separator, nullptr);
    const QRect line = separator->geometry();
    EXPECT_GE(title.height(), 2 * about.lblTitle()->fontMetrics().lineSpacing()) << "two lines";
    EXPECT_GT(line.top(), title.bottom()) << "the separator under the title";
    EXPECT_GE(line.width(), about.width() * 9 / 10) << "across the window";
    EXPECT_GT(ok.top(), line.bottom()) << "OK under the separator";
    EXPECT_GE(ok.left(), about.width() / 2) << "OK at the right";
    EXPECT_GT(sysInfo.top(), ok.bottom()) << "System Info under OK";
    EXPECT_EQ(sysInfo.left(), ok.left());
    EXPECT_GE(ok.width(), 84);
    EXPECT_GE(ok.height(), 23);
    EXPECT_GT(credits.top(), sysInfo.bottom()) << "the credits across the lower part";
    EXPECT_GE(credits.width(), about.width() * 9 / 10);
    EXPECT_LE(credits.bottom(), about.height() - 1);
    EXPECT_TRUE(about.txtCredit()->isReadOnly());
    EXPECT_EQ(about.txtCredit()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_TRUE(about.txtCredit()->verticalScrollBar()->isVisible());
}

} // namespace
} // namespace marovin::frmmain_test
