// What the window manager does with the program's windows, seen where it acts: on a real X
// server with openbox, through the properties and the stacking order it keeps on the root
// window, after a real click.

#include "app/AidWindows.h"
#include "app/Program.h"
#include "calculator/frmCalc.h"
#include "core/Globals.h"
#include "practice/ProblemRun.h"
#include "practice/frmProb.h"
#include "practice/frmConfigureTestMode.h"
#include "practice/SelectionWindow.h"
#include "practice/frmStudent.h"
#include "practice/frmSubTopic.h"
#include "practice/frmTopic.h"
#include "practice/frmPrintToFile.h"
#include "practice/frmTestInfo.h"
#include "practice/frmTopic.h"
#include "practice/frmSubTopic.h"
#include "practice/frmStudent.h"
#include "shell/HelpViewer.h"
#include "shell/frmAbout.h"
#include "shell/FileCommands.h"
#include "shell/frmMain.h"
#include "shell/frmTitle.h"
#include "practice/GenerateTest.h"
#include "support/FakeTemplate.h"
#include "support/MarovinTest.h"
#include "support/ProblemFiles.h"
#include "support/SettingsFolder.h"
#include "support/TempFolder.h"
#include "support/X11Session.h"
#include "widgets/ButtonBar.h"
#include "widgets/FileDialogs.h"
#include "widgets/Pause.h"
#include "widgets/QtDialogs.h"
#include "widgets/TextPrinter.h"
#include "widgets/TextWindow.h"
#include "widgets/UpDown.h"
#include "widgets/frmDialog.h"
#include "widgets/frmGuage.h"
#include "worksheet/frmGraph.h"
#include "worksheet/frmGraphParameters.h"
#include "worksheet/frmWork.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTextEdit>
#include <QMessageBox>
#include <QAbstractButton>
#include <QCheckBox>
#include <QCursor>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>
#include <QImage>
#include <QPointer>
#include <QScreen>
#include <QStyleHints>
#include <QStyleOptionSlider>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace marovin::windowmanager_test {
namespace {

// The window ids an xprop line lists after its "#", in order.
std::vector<unsigned long> WindowIds(const std::string& line) {
    std::vector<unsigned long> ids;
    const std::size_t hash = line.find('#');
    if (hash == std::string::npos) {
        return ids;
    }
    std::size_t at = line.find("0x", hash);
    while (at != std::string::npos) {
        std::size_t end = 0;
        ids.push_back(std::stoul(line.substr(at), &end, 16));
        at = line.find("0x", at + end);
    }
    return ids;
}

std::string Hex(WId id) {
    char text[32];
    std::snprintf(text, sizeof text, "0x%lx", static_cast<unsigned long>(id));
    return text;
}

// The managed windows, bottom to top, as the window manager stacks them.
std::vector<unsigned long> Stacking() {
    return WindowIds(test::Run("xprop", {"-root", "_NET_CLIENT_LIST_STACKING"}));
}

// The window a window is transient for, 0 when it carries no such hint.
unsigned long TransientFor(const QWidget& window) {
    const std::vector<unsigned long> ids =
        WindowIds(test::Run("xprop", {"-id", Hex(window.winId()), "WM_TRANSIENT_FOR"}));
    return ids.empty() ? 0 : ids.front();
}

unsigned long ActiveWindow() {
    const std::vector<unsigned long> ids =
        WindowIds(test::Run("xprop", {"-root", "_NET_ACTIVE_WINDOW"}));
    return ids.empty() ? 0 : ids.front();
}

unsigned long RootWindow() {
    const std::string info = test::Run("xwininfo", {"-root"});
    const std::size_t id = info.find("Window id: 0x");
    return id == std::string::npos ? 0 : std::stoul(info.substr(id + 11), nullptr, 16);
}

// The actions the window manager offers on a window (_NET_WM_ACTION_MINIMIZE, ...).
std::string AllowedActions(const QWidget& window) {
    return test::Run("xprop", {"-id", Hex(window.winId()), "_NET_WM_ALLOWED_ACTIONS"});
}

// Whether `actions` (as AllowedActions gives them) hold `action` ("MINIMIZE", ...).
bool Offers(const std::string& actions, const std::string& action) {
    const std::size_t at = actions.find("_NET_WM_ACTION_" + action);
    const std::size_t end = at + std::string("_NET_WM_ACTION_").size() + action.size();
    return at != std::string::npos &&
           (end == actions.size() || actions[end] == ',' || actions[end] == '\n');
}

// A window that must not minimise: the window manager offers to move it, to resize it only
// where its size may change, and neither to minimise nor (openbox keeps the two together) to
// maximise it.
void ExpectNoMinimise(const QWidget& window) {
    const std::string actions = AllowedActions(window);
    EXPECT_TRUE(Offers(actions, "MOVE")) << actions;
    EXPECT_EQ(Offers(actions, "RESIZE"), window.minimumSize() != window.maximumSize()) << actions;
    for (const char* action : {"MAXIMIZE_HORZ", "MAXIMIZE_VERT", "MINIMIZE"}) {
        EXPECT_FALSE(Offers(actions, action)) << action;
    }
}

// A window of one fixed size: the window manager offers to move and close it, and nothing else.
void ExpectOnlyMoveAndClose(const QWidget& window) {
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
    EXPECT_TRUE(Offers(AllowedActions(window), "CLOSE"));
    ExpectNoMinimise(window);
}

// Whether the window is on the screen (mapped, with every window it stands in), not minimised.
bool Viewable(const QWidget& window) {
    return test::Run("xwininfo", {"-id", Hex(window.winId())}).find("Map State: IsViewable") !=
           std::string::npos;
}

bool Iconic(const QWidget& window) {
    return test::Run("xprop", {"-id", Hex(window.winId()), "WM_STATE"})
               .find("window state: Iconic") != std::string::npos;
}

// Lets the program and the window manager work until `done` holds, at most `ms` milliseconds.
bool Until(const std::function<bool()>& done, int ms) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (!done()) {
        if (std::chrono::steady_clock::now() > until) {
            return false;
        }
        QTest::qWait(50);
    }
    return true;
}

// Counts the mouse releases the program hands to the widgets of one window.
class ReleaseCounter final : public QObject {
public:
    explicit ReleaseCounter(const QWidget& window) : m_window(window) {
        qApp->installEventFilter(this);
    }
    ~ReleaseCounter() override { qApp->removeEventFilter(this); }
    int Count() const { return m_count; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonRelease && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window() == &m_window) {
            ++m_count;
        }
        return false;
    }

private:
    const QWidget& m_window;
    int m_count = 0;
};

// A click of the first button at `where` (global), in `window`: done once the window manager has
// made the window the active one and the program has the whole click. The window manager hands
// the press on only after it has acted on it, at times long after; a press the program takes up
// later still asks for its window to be active, and undoes whatever the test did in between
// (minimising the window, for one).
bool ClickIn(const QWidget& window, const QPoint& where) {
    const ReleaseCounter released(window);
    test::Run("xdotool",
              {"mousemove", std::to_string(where.x()), std::to_string(where.y()), "click", "1"});
    return Until([&] { return ActiveWindow() == window.winId() && released.Count() > 0; }, 5000);
}

// A test on the X server and window manager the binary started, its settings in a folder of its
// own. Only a machine where no X server can run at all is spared; the window manager and the
// tools come with the project's packages.
class OnTheXServer : public test::MarovinTest {
protected:
    void SetUp() override {
        const test::X11Session* session = test::CurrentSession();
        ASSERT_NE(session, nullptr);
        if (!session->ServerRuns()) {
            GTEST_SKIP() << "no X server can run here: " << session->Why();
        }
        ASSERT_TRUE(session->Ready()) << session->Why();
        folder = std::make_unique<test::TempFolder>();
        test::KeepSettingsIn(folder->path());
    }
    // Whether the rest of a fixture's set-up goes on: not after a skip or a failure here.
    bool Started() const { return !IsSkipped() && !HasFatalFailure(); }

    std::unique_ptr<test::TempFolder> folder;
};

class UnderAWindowManager : public OnTheXServer {
protected:
    void SetUp() override {
        OnTheXServer::SetUp();
        if (!Started()) {
            return;
        }
        main = std::make_unique<frmMain>();
        main->Load();
    }
    void TearDown() override {
        if (frmCalc* open = OpenCalculator()) {
            open->close();
        }
        if (help) {
            help->close();
        }
        main.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The main window maximised, with the calculator and Help open over it and managed by the
    // window manager.
    void OpenToolsOverTheMaximisedMainWindow() {
        main->showMaximized();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(main.get()));
        ASSERT_TRUE(Until([this] { return main->isMaximized(); }, 5000));
        ShowCalculator(main.get());
        ShowHelpViewer(main.get());
        calculator = OpenCalculator();
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (qobject_cast<HelpViewer*>(w) && w->isVisible()) {
                help = w;
            }
        }
        ASSERT_TRUE(calculator);
        ASSERT_TRUE(help);
        ASSERT_TRUE(Managed({calculator.data(), help.data()}));
    }

    static bool Managed(const std::vector<const QWidget*>& windows) {
        return Until(
            [&] {
                const std::vector<unsigned long> order = Stacking();
                return std::all_of(windows.begin(), windows.end(), [&order](const QWidget* w) {
                    return std::find(order.begin(), order.end(), w->winId()) != order.end() &&
                           Viewable(*w);
                });
            },
            5000);
    }

    // Whether the window manager stacks `upper` above `lower`.
    static bool Above(const QWidget& upper, const QWidget& lower) {
        const std::vector<unsigned long> order = Stacking();
        const auto up = std::find(order.begin(), order.end(), upper.winId());
        const auto low = std::find(order.begin(), order.end(), lower.winId());
        return up != order.end() && low != order.end() && up > low;
    }

    // The windows the program keeps in front of its main window, each opened over the middle of
    // the main window (where the dialogs come up), Help and a generated test at `size`.
    struct KeptWindow {
        const char* name;
        std::function<QWidget*()> open;
    };
    std::vector<KeptWindow> KeptWindows(QSize size) {
        const auto centred = [this](QWidget* kept) {
            kept->move(main->geometry().center() - QPoint(kept->width() / 2, kept->height() / 2));
            return kept;
        };
        return {
            {"the calculator",
             [this, centred] {
                 ShowCalculator(main.get());
                 return centred(OpenCalculator());
             }},
            {"Help",
             [this, centred, size] {
                 ShowHelpViewer(main.get());
                 for (QWidget* w : QApplication::topLevelWidgets()) {
                     if (qobject_cast<HelpViewer*>(w) && w->isVisible()) {
                         w->resize(size);
                         return centred(w);
                     }
                 }
                 return static_cast<QWidget*>(nullptr);
             }},
            {"a generated test",
             [this, centred, size] {
                 TextWindow* generated =
                     ShowTextWindow(main.get(), QStringLiteral("Generated Test"), "Problem 1\r\n");
                 generated->resize(size);
                 return centred(generated);
             }},
        };
    }

    std::unique_ptr<frmMain> main;
    QPointer<frmCalc> calculator;
    QPointer<QWidget> help;
};

// The calculator, Help and the generated test are kept in front of the main window (as About
// is), each by the hint that it belongs to the program: About to the main window, the others to
// the program's whole group of windows. None of them goes behind when the student clicks in the
// maximised main window, nor when the program brings the main window forward.
TEST_F(UnderAWindowManager, ToolWindowsStayInFrontOfTheMaximisedMainWindow) {
    OpenToolsOverTheMaximisedMainWindow();
    frmAbout about(main.get());
    about.show();
    const QPointer<TextWindow> generated =
        ShowTextWindow(main.get(), QStringLiteral("Generated Test"), "Problem 1\r\n");
    generated->resize(300, 200);
    generated->move(main->mapToGlobal(QPoint(main->width() - 320, 40)));
    const std::vector<const QWidget*> tools = {calculator.data(), help.data(), &about,
                                               generated.data()};
    ASSERT_TRUE(Managed(tools)) << "the window manager manages them";
    EXPECT_EQ(TransientFor(*calculator), RootWindow());
    EXPECT_EQ(TransientFor(about), main->winId());
    EXPECT_EQ(TransientFor(*help), RootWindow());
    EXPECT_EQ(TransientFor(*generated), RootWindow());

    // A click where none of them covers the main window: low in its left corner.
    const QPoint click = main->mapToGlobal(QPoint(6, main->height() - 6));
    for (const QWidget* tool : tools) {
        ASSERT_FALSE(tool->frameGeometry().contains(click)) << tool->windowTitle().toStdString();
    }
    // The generated test, shown last, has asked for the keyboard; the click comes once the
    // window manager has settled the windows it placed.
    ASSERT_TRUE(Until([&] { return ActiveWindow() == generated->winId(); }, 5000));
    QTest::qWait(700);
    EXPECT_TRUE(ClickIn(*main, click)) << "the click reached the main window";
    QTest::qWait(200);
    for (const QWidget* tool : tools) {
        SCOPED_TRACE(tool->windowTitle().toStdString());
        EXPECT_TRUE(Above(*tool, *main)) << "after the click";
        EXPECT_TRUE(tool->isVisible());
    }

    // The program bringing the main window forward.
    main->raise();
    main->activateWindow();
    QTest::qWait(300);
    for (const QWidget* tool : tools) {
        SCOPED_TRACE(tool->windowTitle().toStdString());
        EXPECT_TRUE(Above(*tool, *main)) << "after the main window was brought forward";
    }
    about.close();
    generated->close();
}

// Minimising a window beside the main window never takes the main window with it: the calculator
// and Help each minimise by themselves, and the program's command for each (ZavCalc's F5 and
// toolbar key, Help) brings it back, the calculator with its registers and cash flows as they
// were. Before, either took the maximised main window and every other window of the program off
// the screen.
TEST_F(UnderAWindowManager, MinimisingAToolWindowLeavesTheProgramOnTheScreen) {
    OpenToolsOverTheMaximisedMainWindow();
    // 12 in PV, 5 as CF0, and 7 being typed as the next cash flow.
    for (const KeyId key : {KeyId::Digit1, KeyId::Digit2, KeyId::PV, KeyId::CF, KeyId::Digit5,
                            KeyId::Enter, KeyId::Ins, KeyId::Digit7}) {
        calculator->KeyButton(key)->click();
    }
    const QString readout = calculator->readout()->text();
    const QString element = calculator->lblElement()->text();

    // Whether any of these has left the screen. The window manager marks a window minimised at
    // once and takes it off the screen after a short animation.
    const auto anyGone = [](const std::vector<const QWidget*>& windows) {
        return Until(
            [&windows] {
                return std::any_of(windows.begin(), windows.end(),
                                   [](const QWidget* w) { return Iconic(*w) || !Viewable(*w); });
            },
            1500);
    };
    EXPECT_TRUE(Offers(AllowedActions(*calculator), "MINIMIZE"));
    test::Run("xdotool", {"windowminimize", std::to_string(calculator->winId())});
    EXPECT_TRUE(Until([this] { return Iconic(*calculator) && !Viewable(*calculator); }, 5000))
        << "the calculator minimises";
    EXPECT_FALSE(anyGone({main.get(), help.data()})) << "the calculator minimises by itself";
    ShowCalculator(main.get());
    EXPECT_TRUE(Until([this] { return Viewable(*calculator) && !Iconic(*calculator); }, 5000));
    EXPECT_TRUE(Until([this] { return Above(*calculator, *main); }, 5000));
    EXPECT_EQ(OpenCalculator(), calculator.data()) << "the same calculator";
    EXPECT_EQ(calculator->readout()->text(), readout);
    EXPECT_EQ(calculator->lblElement()->text(), element);
    EXPECT_EQ(calculator->Engine().TvmRegisters().pv, 12.0);
    calculator->KeyButton(KeyId::CF)->click();
    EXPECT_EQ(calculator->lblElement()->text().trimmed(), QStringLiteral("CF0"));
    EXPECT_TRUE(calculator->readout()->text().trimmed().startsWith(QLatin1Char('5')))
        << calculator->readout()->text().toStdString();

    test::Run("xdotool", {"windowminimize", std::to_string(help->winId())});
    EXPECT_TRUE(Until([this] { return Iconic(*help) && !Viewable(*help); }, 5000))
        << "Help minimises";
    EXPECT_FALSE(anyGone({main.get(), calculator.data()})) << "Help minimises by itself";
    // The main window still takes the student's click.
    const QPoint click = main->mapToGlobal(QPoint(6, main->height() - 6));
    ASSERT_FALSE(calculator->frameGeometry().contains(click));
    EXPECT_TRUE(ClickIn(*main, click));

    // Help, from the program, shows the minimised help again, in front of the main window.
    ShowHelpViewer(main.get());
    EXPECT_TRUE(Until([this] { return Viewable(*help) && !Iconic(*help); }, 5000));
    EXPECT_TRUE(Until([this] { return Above(*help, *main); }, 5000));
}

// About has one fixed size: the window manager offers neither maximise nor minimise on it, so its
// title bar carries only the close button (openbox draws a maximise button, which does nothing,
// wherever a minimise button stands beside it). The calculator, of one fixed size too, offers
// minimise and no maximise. Help can be resized, minimised and maximised as any window.
TEST_F(UnderAWindowManager, FixedSizeWindowsOfferNoMaximise) {
    OpenToolsOverTheMaximisedMainWindow();
    frmAbout about(main.get());
    about.show();
    ASSERT_TRUE(Managed({&about}));
    ExpectOnlyMoveAndClose(about);
    const std::string calculatorActions = AllowedActions(*calculator);
    EXPECT_EQ(calculator->minimumSize(), calculator->maximumSize());
    for (const char* action : {"MINIMIZE", "CLOSE", "MOVE"}) {
        EXPECT_TRUE(Offers(calculatorActions, action)) << action << " on the calculator";
    }
    for (const char* action : {"MAXIMIZE_HORZ", "MAXIMIZE_VERT", "RESIZE"}) {
        EXPECT_FALSE(Offers(calculatorActions, action)) << action << " on the calculator";
    }
    const std::string helpActions = AllowedActions(*help);
    for (const char* action : {"MAXIMIZE_HORZ", "MAXIMIZE_VERT", "MINIMIZE", "RESIZE", "CLOSE"}) {
        EXPECT_TRUE(Offers(helpActions, action)) << action << " on Help";
    }
    about.close();
}

// A managed window's place on the screen, its frame included.
QRect FrameOnTheScreen(unsigned long id) {
    char text[32];
    std::snprintf(text, sizeof text, "0x%lx", id);
    const std::string info = test::Run("xwininfo", {"-frame", "-id", text});
    const auto field = [&info](const std::string& name) {
        const std::size_t at = info.find(name);
        return at == std::string::npos ? 0 : std::stoi(info.substr(at + name.size()));
    };
    return {field("Absolute upper-left X:"), field("Absolute upper-left Y:"), field("Width:"),
            field("Height:")};
}

// The managed windows stacked above `window` that cover the point `where` of the screen.
std::vector<unsigned long> CoveringAt(const QWidget& window, const QPoint& where) {
    const std::vector<unsigned long> order = Stacking();
    std::vector<unsigned long> covering;
    auto it = std::find(order.begin(), order.end(), window.winId());
    if (it == order.end()) {
        return {0};
    }
    for (++it; it != order.end(); ++it) {
        if (FrameOnTheScreen(*it).contains(where)) {
            covering.push_back(*it);
        }
    }
    return covering;
}

// A modal dialog of the program comes above the windows kept in front of it: with the calculator,
// Help or a generated test already open over the middle of the maximised main window, Test Mode
// Preferences, Test Information and the test summary each stack above it, and every box of
// theirs the student fills in or presses shows on the screen. Before, the window kept in front
// covered the four aid check boxes and most of the detail boxes.
TEST_F(UnderAWindowManager, ModalDialogsComeAboveTheWindowsKeptInFront) {
    main->showMaximized();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main.get()));
    ASSERT_TRUE(Until([this] { return main->isMaximized(); }, 5000));

    // Runs the dialog as the program does, and calls `whileUp` from inside its loop.
    using WhileUp = std::function<void(QDialog&)>;
    using Dialog = std::function<void(QWidget & owner, const WhileUp& whileUp)>;
    const auto modal = [](QDialog& dialog, const WhileUp& whileUp) {
        QTimer::singleShot(0, &dialog, [&dialog, &whileUp] {
            whileUp(dialog);
            dialog.done(QDialog::Accepted);
        });
    };
    struct DialogRow {
        const char* name;
        Dialog run;
    };
    const std::vector<DialogRow> modalDialogs = {
        {"Test Mode Preferences",
         [modal](QWidget& owner, const WhileUp& whileUp) {
             frmConfigureTestMode preferences(&owner);
             preferences.SetDisplayForm(&owner);
             modal(preferences, whileUp);
             preferences.exec();
         }},
        // The program makes the test information without an owner, as here.
        {"Test Information",
         [modal](QWidget&, const WhileUp& whileUp) {
             frmTestInfo info;
             info.setMode(0);
             modal(info, whileUp);
             info.ShowModal();
         }},
        {"the test summary",
         [modal](QWidget&, const WhileUp& whileUp) {
             frmTestInfo info;
             info.setMode(0);
             QTimer::singleShot(0, [&info] { info.cmdOk()->click(); });
             info.ShowModal();
             info.setMode(1);
             modal(info, whileUp);
             info.ShowModal();
         }},
    };

    for (const KeptWindow& tool : KeptWindows(QSize(700, 500))) {
        SCOPED_TRACE(tool.name);
        const QPointer<QWidget> window = tool.open();
        ASSERT_TRUE(window);
        ASSERT_TRUE(Managed({window.data()}));
        ASSERT_TRUE(Until([&] { return Above(*window, *main); }, 5000));
        for (const DialogRow& dialog : modalDialogs) {
            SCOPED_TRACE(dialog.name);
            bool looked = false;
            dialog.run(*main, [&](QDialog& up) {
                looked = true;
                ASSERT_TRUE(Managed({&up}));
                ASSERT_TRUE(up.frameGeometry().intersects(window->frameGeometry()))
                    << "the window kept in front stands where the dialog comes up";
                EXPECT_TRUE(Until([&] { return Above(up, *window); }, 5000))
                    << "the dialog stacks above it";
                int boxes = 0;
                for (QWidget* box : up.findChildren<QWidget*>()) {
                    if (!box->isVisible() ||
                        !(qobject_cast<QCheckBox*>(box) || qobject_cast<QLineEdit*>(box) ||
                          qobject_cast<QAbstractButton*>(box))) {
                        continue;
                    }
                    ++boxes;
                    const QPoint centre = box->mapToGlobal(box->rect().center());
                    EXPECT_EQ(CoveringAt(up, centre), std::vector<unsigned long>{})
                        << box->metaObject()->className() << " " << box->objectName().toStdString()
                        << " " << box->accessibleName().toStdString() << " is covered";
                }
                EXPECT_GT(boxes, 0);
            });
            EXPECT_TRUE(looked);
            EXPECT_TRUE(Until([&] { return Above(*window, *main); }, 5000))
                << "still in front of the main window";
        }
        window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The window of the program titled `title` that another client shows, 0 while there is none.
unsigned long OtherClientsWindow(const std::string& title) {
    const std::string found = test::Run("xdotool", {"search", "--name", "^" + title + "$"});
    return found.empty() ? 0 : std::stoul(found);
}

// Whether the window manager stacks the window `upper` above the window `lower`.
bool StackedAbove(unsigned long upper, unsigned long lower) {
    const std::vector<unsigned long> order = Stacking();
    const auto up = std::find(order.begin(), order.end(), upper);
    const auto low = std::find(order.begin(), order.end(), lower);
    return up != order.end() && low != order.end() && up > low;
}

// With a window kept in front of the program on the screen, the test summary stacks above it and
// above the main window, and yet a window another program maps while the summary is up (the mail
// program E-Mail starts) comes above the summary when the student clicks it. Before, the summary
// stood in the window manager's layer above the ordinary one, and the other program's window
// stayed under it whatever the student did.
TEST_F(UnderAWindowManager, AnotherProgramsWindowComesAboveTheSummaryWhenClicked) {
    main->showMaximized();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main.get()));
    ASSERT_TRUE(Until([this] { return main->isMaximized(); }, 5000));
    const std::string title = "Another program's window";
    for (const KeptWindow& tool : KeptWindows(QSize(500, 400))) {
        SCOPED_TRACE(tool.name);
        const QPointer<QWidget> window = tool.open();
        ASSERT_TRUE(window);
        ASSERT_TRUE(Managed({window.data()}));
        ASSERT_TRUE(Until([&] { return Above(*window, *main); }, 5000));
        bool looked = false;
        frmTestInfo info;
        info.setMode(0);
        QTimer::singleShot(0, &info, [&info] { info.cmdOk()->click(); });
        info.ShowModal();
        info.setMode(1);
        QTimer::singleShot(0, &info, [&] {
            looked = true;
            const auto putAway = [&info] { info.done(QDialog::Accepted); };
            if (!Managed({&info})) {
                ADD_FAILURE() << "the summary is not on the screen";
                return putAway();
            }
            EXPECT_TRUE(Until([&] { return Above(info, *window) && Above(info, *main); }, 5000))
                << "the summary stacks above the program's windows";
            // The other program's window overlaps the summary's right edge, where the student
            // can reach it.
            const QRect summary = info.frameGeometry();
            const QRect other(summary.right() - 150, summary.top() + 20, 400, 300);
            test::OtherProgram mail(
                "xmessage",
                {"-title", title, "-geometry",
                 std::to_string(other.width()) + "x" + std::to_string(other.height()) + "+" +
                     std::to_string(other.left()) + "+" + std::to_string(other.top()),
                 "The mail program"});
            if (!mail.Started()) {
                ADD_FAILURE() << "xmessage cannot be started";
                return putAway();
            }
            unsigned long id = 0;
            EXPECT_TRUE(Until(
                [&] {
                    id = OtherClientsWindow(title);
                    const std::vector<unsigned long> order = Stacking();
                    return id != 0 && std::find(order.begin(), order.end(), id) != order.end();
                },
                10000))
                << "the other program's window is managed";
            if (id != 0) {
                const QRect placed = FrameOnTheScreen(id);
                const QPoint beside(std::max(placed.left(), summary.right() + 1) + 60,
                                    placed.center().y());
                test::Run("xdotool", {"mousemove", std::to_string(beside.x()),
                                      std::to_string(beside.y()), "click", "1"});
                EXPECT_TRUE(Until([&] { return StackedAbove(id, info.winId()); }, 5000))
                    << "the other program's window comes above the summary";
                EXPECT_TRUE(Above(info, *window)) << "the summary stays above " << tool.name;
            }
            putAway();
        });
        info.ShowModal();
        EXPECT_TRUE(looked);
        window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// --- The topic and sub-topic lists --------------------------------------------------------

// Where a part of a scroll bar (an arrow, the trough on either side of the slider, the slider,
// the groove) stands on the screen.
QRect OnTheScreen(const QScrollBar& bar, QStyle::SubControl part) {
    QStyleOptionSlider option;
    option.initFrom(&bar);
    option.orientation = bar.orientation();
    option.minimum = bar.minimum();
    option.maximum = bar.maximum();
    option.sliderPosition = bar.sliderPosition();
    option.sliderValue = bar.value();
    option.singleStep = bar.singleStep();
    option.pageStep = bar.pageStep();
    option.subControls = QStyle::SC_All;
    const QRect at = bar.style()->subControlRect(QStyle::CC_ScrollBar, &option, part, &bar);
    return {bar.mapToGlobal(at.topLeft()), at.size()};
}

std::vector<std::string> PointerTo(const char* command, const QPoint& at) {
    return {command, std::to_string(at.x()), std::to_string(at.y())};
}

// A real click of the first button at `where` (global) in `window`, which the window manager has
// active already: done once the program has the release.
bool ClickInTheActive(const QWidget& window, const QPoint& where) {
    const ReleaseCounter released(window);
    std::vector<std::string> click = PointerTo("mousemove", where);
    click.insert(click.end(), {"mousedown", "1", "mouseup", "1"});
    test::Run("xdotool", click);
    return QTest::qWaitFor([&] { return released.Count() > 0; }, 5000);
}

// A real drag with the first button from `from` to `to` (global) in `window`: done once the
// program has the release.
bool DragIn(const QWidget& window, const QPoint& from, const QPoint& to) {
    const ReleaseCounter released(window);
    std::vector<std::string> press = PointerTo("mousemove", from);
    press.insert(press.end(), {"mousedown", "1"});
    test::Run("xdotool", press);
    QTest::qWait(100);
    test::Run("xdotool", PointerTo("mousemove", (from + to) / 2));
    QTest::qWait(100);
    std::vector<std::string> release = PointerTo("mousemove", to);
    release.insert(release.end(), {"mouseup", "1"});
    test::Run("xdotool", release);
    return Until([&] { return released.Count() > 0; }, 5000);
}

// A real key: done once the keyboard has reached `row`.
bool KeyTo(const char* key, const QWidget* row) {
    test::Run("xdotool", {"key", "--delay", "0", key});
    return QTest::qWaitFor([row] { return row->hasFocus(); }, 5000);
}

// A selection window's list as the test drives it.
struct ListParts {
    SelectionWindow* window = nullptr;
    QScrollBar* bar = nullptr;
    // What the bar moves.
    QWidget* content = nullptr;
    // Every row that takes the keyboard, in the keyboard's order.
    std::vector<QWidget*> rows;
};

// The main window at 800x600, where neither the topic list nor the sub-topic list of three
// topics fits, with the selection road open to it.
class ListsUnderAWindowManager : public UnderAWindowManager {
protected:
    void SetUp() override {
        UnderAWindowManager::SetUp();
        if (!Started()) {
            return;
        }
        test::ResetGlobals();
        main->resize(800, 600);
        main->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(main.get()));
        ASSERT_TRUE(Until([this] { return ActiveWindow() == main->winId(); }, 5000));
    }
    void TearDown() override {
        UnderAWindowManager::TearDown();
        test::ResetGlobals();
    }

    frmTopic& Topics() {
        if (frmTopic::Instance() == nullptr) {
            frmStudent::Show(*main, services)->cmdPractice()->click();
        }
        return *frmTopic::Instance();
    }
    ListParts TopicList() {
        frmTopic& topic = Topics();
        ListParts list{&topic, topic.vsbNature(), topic.picNature(), {}};
        for (std::size_t i = 0; i < topic.chkTopicCount(); ++i) {
            if (topic.chkTopic(i)->isVisibleTo(&topic)) {
                list.rows.push_back(topic.chkTopic(i));
            }
        }
        return list;
    }
    // Single Cash Flows, Finite Cash Flows and Bond Valuation.
    ListParts SubTopicList() {
        frmTopic& topic = Topics();
        for (const std::size_t number : {1U, 2U, 4U}) {
            topic.chkTopic(number - 1)->setChecked(true);
        }
        main->TBClick(5);
        frmSubTopic& sub = *frmSubTopic::Instance();
        ListParts list{&sub, sub.vsbNature(), sub.picNature(), {}};
        for (std::size_t i = 0; i < static_cast<std::size_t>(sub.SubTopicRows()); ++i) {
            list.rows.push_back(sub.chkSubTopic(i));
            list.rows.push_back(sub.txtNum(i));
        }
        return list;
    }

    SelectionServices services;
};

// With a row holding the keyboard, every real click on an arrow of the topic list or the
// sub-topic list moves the bar one small change until it stops at the end, a click beside the
// slider one large change, and an arrow after a drag of the slider to the end one small change;
// the list's top follows the bar (a unit is a twip of the topic list, two twips of the
// sub-topic list). Another program's window taking the activation and giving it back, and the
// window put away and brought back as the program does, leave the list where it is. Tab and the
// arrow keys still bring each row they move to into view. Before, the press on the bar gave the
// keyboard to the MDI subwindow, which handed it straight back to the row, and the list was
// pulled back to that row: after a few clicks the arrows moved nothing, a click after a drag
// brought the list back near its top, and coming back to the window did the same.
TEST_F(ListsUnderAWindowManager, TheArrowsMoveTheListOneSmallChangeAClick) {
    struct Case {
        const char* name;
        std::function<ListParts()> open;
        // The program's way back to the window.
        std::function<void()> comeBack;
        // The bar's small and large change are its maximum divided by these, and at least 1.
        int smallDivisor;
        int largeDivisor;
        int twipsPerUnit;
        // The key that moves back up the rows.
        const char* upKey;
    };
    const std::vector<Case> cases = {
        {"topics", [this] { return TopicList(); }, [this] { frmTopic::Return(*main, services); },
         10, 3, 1, "Up"},
        {"sub-topics", [this] { return SubTopicList(); },
         [this] { frmSubTopic::Return(*main, services); }, 20, 5, 2, "shift+Tab"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ListParts list = c.open();
        QScrollBar& bar = *list.bar;
        ASSERT_TRUE(Until([&] { return list.window->isVisible() && !bar.isHidden(); }, 5000))
            << "the rows do not fit";
        ASSERT_TRUE(Until([&] { return list.rows.front()->hasFocus(); }, 5000))
            << "the keyboard starts at the first row";
        const int max = bar.maximum();
        const int small = std::max(max / c.smallDivisor, 1);
        const int large = std::max(max / c.largeDivisor, 1);
        ASSERT_EQ(bar.value(), 0);
        EXPECT_EQ(bar.singleStep(), small);
        EXPECT_EQ(bar.pageStep(), large);
        const auto top = [&c](int value) {
            return static_cast<int>(
                std::lround(-value * c.twipsPerUnit / static_cast<double>(kTwipsPerPixel)));
        };
        const auto click = [&](QStyle::SubControl part) {
            EXPECT_TRUE(ClickInTheActive(*main, OnTheScreen(bar, part).center()));
            return bar.value();
        };

        std::vector<int> seen;
        std::vector<int> expected;
        for (int n = 1; n <= (max + small - 1) / small + 1; ++n) {
            seen.push_back(click(QStyle::SC_ScrollBarAddLine));
            expected.push_back(std::min(n * small, max));
            EXPECT_EQ(list.content->y(), top(seen.back())) << "after click " << n;
        }
        EXPECT_EQ(seen, expected) << "the bar after each click on the lower arrow";
        bar.setValue(max);
        EXPECT_EQ(click(QStyle::SC_ScrollBarSubPage), max - large) << "a click above the slider";

        const QRect slider = OnTheScreen(bar, QStyle::SC_ScrollBarSlider);
        ASSERT_TRUE(DragIn(
            *main, slider.center(),
            QPoint(slider.center().x(), OnTheScreen(bar, QStyle::SC_ScrollBarGroove).bottom())));
        EXPECT_EQ(bar.value(), max) << "the slider dragged to the end";
        EXPECT_EQ(click(QStyle::SC_ScrollBarAddLine), max) << "the lower arrow at the end";
        EXPECT_EQ(click(QStyle::SC_ScrollBarSubLine), max - small) << "the upper arrow";
        EXPECT_EQ(list.content->y(), top(max - small));

        // Another program's window takes the activation and gives it back.
        bar.setValue(max - small);
        const std::string title = "Another program";
        {
            const test::OtherProgram other("xmessage",
                                           {"-title", title, "-geometry", "300x80+900+40", title});
            ASSERT_TRUE(other.Started());
            unsigned long id = 0;
            ASSERT_TRUE(Until([&] { return (id = OtherClientsWindow(title)) != 0; }, 10000));
            test::Run("xdotool", {"windowactivate", std::to_string(id)});
            ASSERT_TRUE(Until(
                [&] { return ActiveWindow() == id && QApplication::activeWindow() == nullptr; },
                5000));
            test::Run("xdotool", {"windowactivate", std::to_string(main->winId())});
            ASSERT_TRUE(Until(
                [&] {
                    return ActiveWindow() == main->winId() &&
                           QApplication::activeWindow() == main.get();
                },
                5000));
            QTest::qWait(200);
        }
        EXPECT_EQ(bar.value(), max - small) << "after the program's window was active again";

        // Another child window in front, as while a window opened from this one is up, and the
        // program's way back.
        bar.setValue(max - small);
        list.window->MinimiseAndDisable();
        auto* elsewhere = new QWidget;
        QMdiSubWindow* away = main->MdiArea()->addSubWindow(elsewhere);
        away->setAttribute(Qt::WA_DeleteOnClose);
        away->showMaximized();
        main->MdiArea()->setActiveSubWindow(away);
        QTest::qWait(200);
        c.comeBack();
        ASSERT_TRUE(
            Until([&] { return main->MdiArea()->activeSubWindow() == list.window->parentWidget(); },
                  5000));
        away->close();
        QTest::qWait(200);
        EXPECT_EQ(bar.value(), max - small) << "after coming back to the window";
        EXPECT_EQ(list.content->y(), top(max - small));

        // The keyboard down the rows and back up: each row it reaches shows whole.
        const QWidget* view = list.content->parentWidget();
        const auto shown = [view](const QWidget* row) {
            return view->rect().contains(QRect(row->mapTo(view, QPoint(0, 0)), row->size()));
        };
        list.rows.front()->setFocus();
        ASSERT_TRUE(Until([&] { return list.rows.front()->hasFocus(); }, 5000));
        for (std::size_t i = 1; i < list.rows.size(); ++i) {
            ASSERT_TRUE(KeyTo("Tab", list.rows[i])) << "row " << i;
            EXPECT_TRUE(shown(list.rows[i])) << "row " << i << " by Tab";
        }
        for (std::size_t i = list.rows.size() - 1; i-- > 0;) {
            ASSERT_TRUE(KeyTo(c.upKey, list.rows[i])) << "row " << i;
            EXPECT_TRUE(shown(list.rows[i])) << "row " << i << " by " << c.upKey;
        }
    }
}

// --- A value out of its bounds, left by a press ---------------------------------------------

// How the student says OK to a warning that came at a press.
enum class Answer {
    Return,
    Mouse,
    // Return with the pressed button still held, let go once the warning has gone.
    ReturnHeld,
};

std::string Describe(Answer answer) {
    switch (answer) {
    case Answer::Return:
        return ", OK by Return";
    case Answer::Mouse:
        return ", OK by the mouse";
    case Answer::ReturnHeld:
        return ", OK by Return with the button held";
    }
    return {};
}

constexpr std::array<Answer, 3> kAnswers{Answer::Return, Answer::Mouse, Answer::ReturnHeld};

// A real press and release of the first button at `at` (global) that leaves a box out of its
// bounds. The warning comes while the press is being delivered, in an event loop of its own; once
// the window manager has made it the active window, the student says OK as `answer` says. Its
// text, once it has come and gone; empty when it did not.
QString AnsweredWarningAtPress(const QPoint& at, Answer answer) {
    const bool byMouse = answer == Answer::Mouse;
    QString warned;
    QElapsedTimer since;
    since.start();
    QTimer answering;
    answering.setInterval(50);
    QObject::connect(&answering, &QTimer::timeout, [&] {
        auto* warning = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (warning == nullptr) {
            return;
        }
        if (since.elapsed() > 15000) {
            ADD_FAILURE() << "still up: " << warning->text().toStdString();
            warning->accept();
            return;
        }
        if (!warned.isEmpty() || ActiveWindow() != warning->winId()) {
            return;
        }
        warned = warning->text();
        if (byMouse) {
            const QAbstractButton* ok = warning->button(QMessageBox::Ok);
            std::vector<std::string> click =
                PointerTo("mousemove", ok->mapToGlobal(ok->rect().center()));
            click.insert(click.end(), {"click", "1"});
            test::Run("xdotool", click);
        } else {
            test::Run("xdotool", {"key", "Return"});
        }
    });
    answering.start();
    std::vector<std::string> press = PointerTo("mousemove", at);
    press.insert(press.end(), {"mousedown", "1"});
    if (answer != Answer::ReturnHeld) {
        press.insert(press.end(), {"mouseup", "1"});
    }
    test::Run("xdotool", press);
    const bool cameAndWent = Until(
        [&] { return !warned.isEmpty() && QApplication::activeModalWidget() == nullptr; }, 20000);
    if (answer == Answer::ReturnHeld) {
        test::Run("xdotool", {"mouseup", "1"});
    }
    return cameAndWent ? warned : QString();
}

// --- A count out of its bounds, left by a press ---------------------------------------------

// The sub-topic list of ListsUnderAWindowManager, its warnings in the desktop's message box.
class CountWarningUnderAWindowManager : public ListsUnderAWindowManager {};

// A count typed beyond its bound and left by a real press, on the list's scroll bar (an arrow,
// the trough beside the slider, the slider) or on another row, brings the warning, and the box
// holds the bound. Once the student has said OK, by Return or by the mouse (or by Return with the
// button still held, let go after), the list stands where it stood or where the press's one
// change puts it, nothing is left held, and a wheel notch, Tab and a later click move the list as
// ever; the keyboard is back in the box with the bound chosen,
// and the total waits until the box is left. Before, the warning came up during the press and
// took its release, and the press went on to its widget after OK: the bar, held for good, ran on
// by itself to the end of the list (from a click in the trough too) and pulled the list back
// there after every wheel notch and key until it was clicked again; the slider and a check box
// stayed held down.
TEST_F(CountWarningUnderAWindowManager, OkLeavesTheListWhereThePressPutItAndNothingHeld) {
    QtDialogs boxes;
    const ScopedDialogs speaking(boxes);
    const ListParts list = SubTopicList();
    frmSubTopic& sub = *frmSubTopic::Instance();
    QScrollBar& bar = *list.bar;
    ASSERT_TRUE(Until([&] { return sub.isVisible() && !bar.isHidden(); }, 5000))
        << "the rows do not fit";
    const int max = bar.maximum();
    const int small = std::max(max / 20, 1);
    const int large = std::max(max / 5, 1);
    // A notch scrolls the lines the desktop asks for, never more than a page.
    const int notch = std::min(QApplication::wheelScrollLines() * small, large);
    QLineEdit* count = sub.txtNum(0);
    const QWidget* next = sub.chkSubTopic(1);
    const QCheckBox* other = sub.chkSubTopic(2);
    const QWidget* view = list.content->parentWidget();
    const auto shown = [view](const QWidget* row) {
        return view->rect().contains(QRect(row->mapTo(view, QPoint(0, 0)), row->size()));
    };

    struct Case {
        const char* name;
        // Where the press comes (on the screen), the list at its top.
        std::function<QPoint()> at;
        // The one change of the bar the press asks for.
        int change;
        // Whether what was pressed is held down.
        std::function<bool()> held;
    };
    const auto onTheBar = [&bar](QStyle::SubControl part) {
        return OnTheScreen(bar, part).center();
    };
    const auto sliderDown = [&bar] { return bar.isSliderDown(); };
    const std::vector<Case> cases = {
        {"the lower arrow", [&] { return onTheBar(QStyle::SC_ScrollBarAddLine); }, small,
         sliderDown},
        // Next to the lower arrow, pages away from the slider.
        {"the trough",
         [&] {
             const QRect trough = OnTheScreen(bar, QStyle::SC_ScrollBarAddPage);
             return QPoint(trough.center().x(), trough.bottom() - 2);
         },
         large, sliderDown},
        {"the slider", [&] { return onTheBar(QStyle::SC_ScrollBarSlider); }, 0, sliderDown},
        {"another row's check box",
         [&] {
             QStyleOptionButton option;
             option.initFrom(other);
             const QRect box =
                 other->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, other);
             return other->mapToGlobal(box.center());
         },
         0, [&] { return other->isDown(); }},
    };
    for (const Case& c : cases) {
        for (const Answer answer : kAnswers) {
            SCOPED_TRACE(c.name + Describe(answer));
            // The list at its top and the keyboard in the first count, which held 0.
            count->setText(QStringLiteral("0"));
            bar.setValue(0);
            count->setFocus();
            ASSERT_TRUE(Until([&] { return count->hasFocus(); }, 5000));
            count->selectAll();
            test::Run("xdotool", {"type", "1234"});
            ASSERT_TRUE(Until([&] { return count->text() == QStringLiteral("1234"); }, 5000));
            const QString total = sub.lblTotal()->text();
            // A press of its own, not the second of a double click with the click before.
            QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval());

            const QString warned = AnsweredWarningAtPress(c.at(), answer);
            ASSERT_FALSE(warned.isEmpty()) << "the warning came and went";
            EXPECT_EQ(warned, QStringLiteral("Value out of bounds [0, 999]"));

            // Time for a bar still held to move: it repeats after half a second.
            QTest::qWait(1000);
            const int afterOk = bar.value();
            EXPECT_TRUE(afterOk == 0 || afterOk == c.change)
                << "after OK the bar stands at " << afterOk << ", not at 0 or " << c.change;
            EXPECT_FALSE(c.held()) << "after OK";
            EXPECT_FALSE(other->isChecked());
            EXPECT_TRUE(count->hasFocus());
            EXPECT_EQ(count->text(), QStringLiteral("999"));
            EXPECT_EQ(count->selectedText(), QStringLiteral("999"));
            EXPECT_EQ(sub.lblTotal()->text(), total) << "the total while the box is not left";

            // A notch of the wheel over the rows, down the list.
            test::Run("xdotool", PointerTo("mousemove", view->mapToGlobal(view->rect().center())));
            test::Run("xdotool", {"click", "5"});
            Until([&] { return bar.value() != afterOk; }, 2000);
            QTest::qWait(700);
            EXPECT_EQ(bar.value(), std::min(afterOk + notch, max)) << "after a wheel notch";

            // Tab leaves the box for the next row, above the rows in view now.
            EXPECT_FALSE(shown(next)) << "before Tab";
            ASSERT_TRUE(KeyTo("Tab", next));
            QTest::qWait(700);
            EXPECT_TRUE(shown(next)) << "the next row, after Tab";
            EXPECT_EQ(sub.lblTotal()->text(), QStringLiteral("999")) << "the box left";

            const int afterTab = bar.value();
            EXPECT_TRUE(
                ClickInTheActive(*main, OnTheScreen(bar, QStyle::SC_ScrollBarAddLine).center()));
            EXPECT_EQ(bar.value(), std::min(afterTab + small, max)) << "a later click on the arrow";
        }
    }
}

// The function hints a window carries (_MOTIF_WM_HINTS): the functions it asks the window
// manager to offer, or nothing when it carries none.
std::optional<unsigned long> MotifFunctions(const QWidget& window) {
    const std::string line = test::Run("xprop", {"-id", Hex(window.winId()), "_MOTIF_WM_HINTS"});
    const std::size_t equals = line.find('=');
    if (equals == std::string::npos) {
        return std::nullopt;
    }
    std::size_t end = 0;
    const unsigned long flags = std::stoul(line.substr(equals + 1), &end, 0);
    const std::size_t comma = line.find(',', equals);
    if ((flags & 1U) == 0 || comma == std::string::npos) {
        return std::nullopt;
    }
    return std::stoul(line.substr(comma + 1), nullptr, 0);
}

// Every dialog over the main window (the program's dialogs, the test summary at its second
// showing, Qt's print dialog over it and the warning box that one opens, Qt's file dialog, the
// standard message box, the progress window) is offered neither minimise nor maximise, and a
// request to minimise it anyway leaves it and the main window on the screen. Before, minimising
// any of them took the maximised main window with it, and a box waiting for its answer then left
// nothing of the program on a desktop without a task bar. The program's own message box may be
// maximised and asks for no minimise (openbox offers minimise on it all the same, ignoring that
// hint; the box then comes back with the main window). Each that answers keys still takes the
// keyboard when it comes up (the progress window has none to answer).
TEST_F(UnderAWindowManager, NoDialogTakesTheProgramOffTheScreen) {
    main->showMaximized();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main.get()));
    ASSERT_TRUE(Until([this] { return main->isMaximized(); }, 5000));

    using WhileUp = std::function<void(QDialog&)>;
    // Shows the window over the main window, calls `whileUp` while it is up, and puts it away.
    using Opener = std::function<void(QWidget & owner, const WhileUp& whileUp)>;
    const auto shown = [](auto make) {
        return Opener([make](QWidget& owner, const WhileUp& whileUp) {
            const std::unique_ptr<QDialog> dialog = make(owner);
            dialog->show();
            whileUp(*dialog);
            dialog->close();
        });
    };
    // A box that waits for its answer: looked at from inside its own event loop.
    const auto waiting = [](std::function<void(QWidget&)> run) {
        return Opener([run](QWidget& owner, const WhileUp& whileUp) {
            QTimer::singleShot(0, [&whileUp] {
                auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
                if (!box) {
                    ADD_FAILURE() << "the box is not up";
                    return;
                }
                whileUp(*box);
                box->reject();
            });
            run(owner);
        });
    };
    // The test information before the test, left with OK, then shown again as the summary, as a
    // test run shows the one window twice; `over` is called from inside the summary's own loop.
    const auto summary = [](std::function<void(frmTestInfo&, const WhileUp&)> over) {
        return Opener([over](QWidget&, const WhileUp& whileUp) {
            frmTestInfo info;
            info.setMode(0);
            QTimer::singleShot(0, [&info] { info.cmdOk()->click(); });
            info.ShowModal();
            info.setMode(1);
            QTimer::singleShot(0, [&] {
                over(info, whileUp);
                info.done(QDialog::Accepted);
            });
            info.ShowModal();
        });
    };
    // Qt's print dialog, from the summary's Print, over the summary; `inside` is called from
    // inside the print dialog's own loop.
    const auto printing = [](std::function<void(QDialog&, const WhileUp&)> inside) {
        return [inside](frmTestInfo& info, const WhileUp& whileUp) {
            QTimer::singleShot(0, [&whileUp, inside] {
                auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
                if (!dialog) {
                    ADD_FAILURE() << "the print dialog is not up";
                    return;
                }
                inside(*dialog, whileUp);
                dialog->reject();
            });
            EXPECT_EQ(DialogTextPrinter().Print(&info, QStringLiteral("Test Results"),
                                                QStringLiteral("Answers:")),
                      PrintOutcome::Cancelled);
        };
    };
    // The print dialog's warning for a file it cannot write to (here a folder's name), looked at
    // from inside the warning's own loop.
    const auto warningOver = [this](QDialog& dialog, const WhileUp& whileUp) {
        auto* file = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
        if (!file || !file->isEnabled()) {
            ADD_FAILURE() << "the print dialog offers no file to print to";
            return;
        }
        file->setText(QString::fromStdString(folder->path().string()));
        bool warned = false;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) {
                return;
            }
            warned = true;
            whileUp(*box);
            box->reject();
        });
        // Print: the dialog checks the file before it closes.
        auto* buttons = dialog.findChild<QDialogButtonBox*>();
        QAbstractButton* print = nullptr;
        for (QAbstractButton* button : buttons ? buttons->buttons() : QList<QAbstractButton*>{}) {
            if (buttons->buttonRole(button) == QDialogButtonBox::AcceptRole) {
                print = button;
            }
        }
        ASSERT_TRUE(print);
        print->click();
        EXPECT_TRUE(warned) << "the print dialog warned";
    };
    struct Row {
        const char* name;
        bool answersKeys;
        Opener open;
        bool maximises = false;
    };
    const std::vector<Row> windows = {
        {"test options", true,
         shown([](QWidget& o) { return std::make_unique<frmConfigureTestMode>(&o); })},
        {"test information", true,
         shown([](QWidget& o) { return std::make_unique<frmTestInfo>(nullptr, &o); })},
        {"the summary, the test information's second showing", true,
         summary([](frmTestInfo& info, const WhileUp& whileUp) { whileUp(info); })},
        {"the print dialog over the summary", true,
         summary(printing([](QDialog& dialog, const WhileUp& whileUp) { whileUp(dialog); }))},
        {"the print dialog's warning over the summary", true, summary(printing(warningOver))},
        {"print to file", true,
         shown([](QWidget& o) { return std::make_unique<frmPrintToFile>(&o); })},
        {"graph bounds", true,
         shown([](QWidget& o) { return std::make_unique<frmGraphParameters>(&o); })},
        {"progress", false, shown([](QWidget& o) { return std::make_unique<frmGuage>(&o); })},
        {"the file dialog of File > New", true, waiting([](QWidget& o) {
             EXPECT_FALSE(
                 QtFileDialogs().ShowSave(&o, QStringLiteral("Save to a New File"), false));
         })},
        {"the standard message box", true, waiting([](QWidget&) {
             QtDialogs().Show({"A message.", "Marovin", MsgButtons::YesNo, MsgIcon::Question});
         })},
        {"the program's message box", true, waiting([](QWidget&) {
             frmDialog::ZavMsgBoxShow(QStringLiteral("Marovin"), QStringLiteral("A message."),
                                      kZavButtonsOkCancel, kZavIconExclamation);
         }),
         true},
    };
    for (const auto& [name, answersKeys, open, maximises] : windows) {
        SCOPED_TRACE(name);
        main->activateWindow();
        ASSERT_TRUE(Until([this] { return ActiveWindow() == main->winId(); }, 5000));
        bool looked = false;
        open(*main, [&, answersKeys = answersKeys, maximises = maximises](QDialog& window) {
            looked = true;
            ASSERT_TRUE(Managed({&window}));
            if (answersKeys) {
                EXPECT_TRUE(Until([&window] { return ActiveWindow() == window.winId(); }, 5000))
                    << "it takes the keyboard";
            }
            if (!maximises) {
                ExpectNoMinimise(window);
                test::Run("xdotool", {"windowminimize", std::to_string(window.winId())});
                EXPECT_FALSE(
                    Until([this, &window] { return Iconic(*main) || Iconic(window); }, 1500))
                    << "a request to minimise it takes nothing off the screen";
                EXPECT_TRUE(Viewable(*main) && Viewable(window));
                return;
            }
            const std::string actions = AllowedActions(window);
            for (const char* action : {"MAXIMIZE_HORZ", "MAXIMIZE_VERT", "RESIZE", "CLOSE"}) {
                EXPECT_TRUE(Offers(actions, action)) << action;
            }
            const std::optional<unsigned long> functions = MotifFunctions(window);
            ASSERT_TRUE(functions.has_value()) << "it names the functions it asks for";
            constexpr unsigned long kMinimise = 8;
            constexpr unsigned long kMaximise = 16;
            EXPECT_EQ(*functions & kMinimise, 0U) << "no minimise";
            EXPECT_NE(*functions & kMaximise, 0U) << "maximise";
            test::Run("xdotool", {"windowminimize", std::to_string(window.winId())});
            EXPECT_TRUE(Until(
                [this, &window] {
                    return Viewable(*main) && Viewable(window) && !Iconic(*main) && !Iconic(window);
                },
                5000))
                << "a request to minimise it leaves it and the main window on the screen";
            // Maximised, it keeps its place in front of the main window.
            window.showMaximized();
            EXPECT_TRUE(Until([&window] { return window.isMaximized(); }, 5000));
            EXPECT_TRUE(Above(window, *main));
        });
        EXPECT_TRUE(looked);
        main->showMaximized();
        QTest::qWait(100);
    }
}

// Counts the times the program sees a window minimised.
class MinimiseCounter final : public QObject {
public:
    explicit MinimiseCounter(QWidget& window) : m_window(window) {
        window.installEventFilter(this);
    }
    ~MinimiseCounter() override { m_window.removeEventFilter(this); }
    int Count() const { return m_count; }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::WindowStateChange && m_window.isMinimized()) {
            ++m_count;
        }
        return false;
    }

private:
    QWidget& m_window;
    int m_count = 0;
};

// A generated test asks for no minimise, and when the window manager minimises it all the same
// (openbox offers minimise on every window of a dialog's kind) it is shown again at once, as it
// was and in front of the maximised main window. Before, minimised it waited where nothing in
// the program could bring it back, its problems lost unless they had been saved.
TEST_F(UnderAWindowManager, AGeneratedTestIsNeverLeftMinimised) {
    main->showMaximized();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main.get()));
    ASSERT_TRUE(Until([this] { return main->isMaximized(); }, 5000));
    const QPointer<TextWindow> generated =
        ShowTextWindow(main.get(), QStringLiteral("Generated Test"), "Problem 1\r\n");
    ASSERT_TRUE(Managed({generated.data()}));
    const std::optional<unsigned long> functions = MotifFunctions(*generated);
    ASSERT_TRUE(functions.has_value()) << "it names the functions it asks for";
    constexpr unsigned long kMinimise = 8;
    EXPECT_EQ(*functions & kMinimise, 0U) << "no minimise";

    for (const bool maximised : {false, true}) {
        SCOPED_TRACE(maximised ? "maximised" : "at its own size");
        if (maximised) {
            generated->showMaximized();
            ASSERT_TRUE(Until([&] { return generated->isMaximized(); }, 5000));
        }
        const MinimiseCounter minimised(*generated);
        // Asked again while unanswered: on a busy machine openbox may still be settling the
        // window it has just mapped or maximised, and pass over the first request.
        for (int ask = 0; ask < 5 && minimised.Count() == 0; ++ask) {
            test::Run("xdotool", {"windowminimize", std::to_string(generated->winId())});
            Until([&] { return minimised.Count() > 0; }, 1000);
        }
        ASSERT_GT(minimised.Count(), 0) << "the window manager minimised it";
        EXPECT_TRUE(Until(
            [&] {
                return Viewable(*generated) && !Iconic(*generated) && !generated->isMinimized() &&
                       Above(*generated, *main);
            },
            5000))
            << "it is shown again in front of the main window";
        QTest::qWait(500);
        EXPECT_TRUE(Viewable(*generated) && !Iconic(*generated)) << "and stays";
        EXPECT_EQ(generated->isMaximized(), maximised);
        EXPECT_TRUE(Viewable(*main) && !Iconic(*main));
    }
    generated->close();
}

// The pixels of `area` (in the window's coordinates) that differ between two pictures of a
// window.
int Differing(const QImage& one, const QImage& other, const QRect& area) {
    int differing = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            differing += one.pixel(x, y) != other.pixel(x, y) ? 1 : 0;
        }
    }
    return differing;
}

// Generating a test holds the event loop from the first problem to the last, and all the while
// the progress window stands on the screen as it paints itself: grabbed from the X server in the
// middle of the generation, its bar and its line "40% complete" under the bar show there pixel
// for pixel as the window draws them. A click on the main window meanwhile reaches nothing, then
// or later. Before, the window showed its title bar over the stale pixels of what lay beneath
// it, no bar and no text, for the whole generation.
TEST_F(UnderAWindowManager, TheProgressWindowShowsItsBarAndTextWhileATestIsGenerated) {
    main->showMaximized();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main.get()));
    ASSERT_TRUE(Until([this] { return main->isMaximized(); }, 5000));
    const ReleaseCounter released(*main);
    G().ProblemList = CTemplate();
    for (int i = 0; i < 10; ++i) {
        G().ProblemList.AddTemplate(1500);
    }
    const QPoint click = main->mapToGlobal(QPoint(6, main->height() - 6));
    int made = 0;
    QString text;
    QRect bar;
    QRect line;
    QImage onScreen;
    QImage drawn;
    GenerateTestCommand(*main, [&](std::int16_t id) {
        ++made;
        frmGuage* gauge = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* g = qobject_cast<frmGuage*>(w); g && g->isVisible()) {
                gauge = g;
            }
        }
        if (gauge && made == 3) {
            test::Run("xdotool", {"mousemove", std::to_string(click.x()), std::to_string(click.y()),
                                  "click", "1"});
        }
        if (gauge && made == 6) {
            // Problems 1 to 5 are written: the window says 40% (4 of 10 before the fifth).
            text = gauge->lblProgress()->text();
            bar = gauge->ProgressBar1()->geometry();
            line = gauge->lblProgress()->geometry();
            onScreen = gauge->screen()->grabWindow(gauge->winId()).toImage();
            drawn = gauge->grab().toImage();
        }
        return std::make_unique<test::FakeTemplate>(id, "A question?");
    });
    ASSERT_EQ(made, 10);
    EXPECT_EQ(text, QStringLiteral("40% complete"));
    ASSERT_FALSE(onScreen.isNull()) << "the progress window was up";
    ASSERT_EQ(onScreen.size(), drawn.size());
    EXPECT_EQ(Differing(onScreen, drawn, bar), 0) << "the bar";
    EXPECT_EQ(Differing(onScreen, drawn, line), 0) << "the text";
    QTest::qWait(500);
    EXPECT_EQ(released.Count(), 0) << "the click made during the generation";
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (qobject_cast<TextWindow*>(w) && w->isVisible()) {
            w->close();
        }
    }
}

// The file dialogs a run of problems never opens here.
class NoFileDialogs final : public FileDialogs {
public:
    std::optional<FileChoice> ShowSave(QWidget*, const QString&, bool) override { return {}; }
    std::optional<FileChoice> ShowOpen(QWidget*, const QString&) override { return {}; }
};

// The whole program on the screen, its main window maximised and active, without its files'
// dialogs.
class TheProgramUnderAWindowManager : public OnTheXServer {
protected:
    void SetUp() override {
        OnTheXServer::SetUp();
        if (!Started()) {
            return;
        }
        program = std::make_unique<Program>(files);
        program->StartWithoutSplash();
        Main().showMaximized();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&Main()));
        ASSERT_TRUE(Until([this] { return Main().isMaximized(); }, 5000));
        ASSERT_TRUE(Until([this] { return ActiveWindow() == Main().winId(); }, 5000));
    }
    void TearDown() override {
        program.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    frmMain& Main() { return program->Main(); }

    NoFileDialogs files;
    std::unique_ptr<Program> program;
};

// The whole program on the screen with a practice run on its first problem.
class AProblemUnderAWindowManager : public TheProgramUnderAWindowManager {
protected:
    void SetUp() override {
        TheProgramUnderAWindowManager::SetUp();
        if (!Started()) {
            return;
        }
        G().runMode = RunMode::Practice;
        aids = std::make_unique<AidWindows>(Main());

        // Single cash flows, as after the selection windows.
        if (QWidget* title = program->Title()) {
            qobject_cast<QMdiSubWindow*>(title->parentWidget())->showMinimized();
        }
        G().ProblemList = CTemplate();
        for (int i = 0; i < 3; ++i) {
            G().ProblemList.AddTemplate(1501);
        }
        G().ProblemList.NextTemplate();
        ProblemRunServices services;
        services.commands = &program->Commands();
        services.equationWindows = aids.get();
        problem = ShowProblemWindow(Main(), std::move(services));
        ASSERT_TRUE(problem);
        ASSERT_TRUE(Until([this] { return InFront() == problem; }, 5000));
        // The bars the problem window shows settle the main window's layout.
        QTest::qWait(500);
    }
    void TearDown() override {
        test::CloseProblemFiles();
        G().runMode = RunMode::Practice;
        aids.reset();
        TheProgramUnderAWindowManager::TearDown();
    }

    // The child window in front: the area's active one, maximised and on the screen, with the
    // main window the one the window manager has active.
    QWidget* InFront() {
        const QMdiSubWindow* sub = Main().MdiArea()->activeSubWindow();
        if (!sub || !sub->isMaximized() || !sub->isVisible() || ActiveWindow() != Main().winId()) {
            return nullptr;
        }
        return sub->widget();
    }
    QWidget* Loaded(const QString& caption) {
        for (QMdiSubWindow* sub : Main().MdiArea()->subWindowList()) {
            if (sub->widget() && sub->widget()->windowTitle() == caption) {
                return sub->widget();
            }
        }
        return nullptr;
    }
    // A real click on a sidebar button.
    bool ClickSidebar(int key) {
        const QWidget* button = Main().barSide()->Button(QString::number(key));
        return button && ClickIn(Main(), button->mapToGlobal(button->rect().center()));
    }
    // Waits the one second a command passed on from an aid window waits, and a little more.
    static void AfterTheCommandsSecond() { QTest::qWait(1300); }
    // Whether `window` comes in front and stays there while the program and the window manager
    // settle.
    bool ComesAndStaysInFront(const QWidget* window) {
        if (!Until([&] { return InFront() == window; }, 5000)) {
            return false;
        }
        QTest::qWait(700);
        return InFront() == window;
    }
    // The widgets inside the main window that have a native window of their own.
    static std::vector<std::string> NativeChildren() {
        std::vector<std::string> natives;
        for (const QWidget* w : QApplication::allWidgets()) {
            if (!w->isWindow() && w->internalWinId() != 0) {
                natives.emplace_back(w->metaObject()->className());
            }
        }
        return natives;
    }

    std::unique_ptr<AidWindows> aids;
    QPointer<frmProb> problem;
};

// The pointer the program asks for over all its windows: the shape it overrides with, or none
// (each window's own, the default arrow over a dialog).
std::optional<Qt::CursorShape> OverridePointer() {
    const QCursor* cursor = QGuiApplication::overrideCursor();
    return cursor ? std::optional<Qt::CursorShape>(cursor->shape()) : std::nullopt;
}

// The pointer the program asked for at a moment of the printing.
struct PointerSeen {
    std::string when;
    std::optional<Qt::CursorShape> pointer;
    bool operator==(const PointerSeen&) const = default;
    friend void PrintTo(const PointerSeen& seen, std::ostream* out) {
        *out << seen.when << ": "
             << (seen.pointer ? "shape " + std::to_string(*seen.pointer) : std::string("default"));
    }
};

// The print dialog's button that prints.
QAbstractButton* PrintButton(const QDialog& dialog) {
    auto* buttons = dialog.findChild<QDialogButtonBox*>();
    for (QAbstractButton* button : buttons ? buttons->buttons() : QList<QAbstractButton*>{}) {
        if (buttons->buttonRole(button) == QDialogButtonBox::AcceptRole) {
            return button;
        }
    }
    return nullptr;
}

// The text window's Print and the test summary's Print: Qt's print dialog, and the warning it
// opens for a file it cannot write to (a folder's name), wait for the student under the default
// pointer; the hourglass shows from the student's Print in the dialog until the text has gone to
// the printer, and the default pointer is back after. Before, both Prints set the hourglass
// before the dialog came up, and it stood over the dialog and the warning while they waited.
TEST_F(AProblemUnderAWindowManager, ThePointerIsBusyOnlyWhileTheTextGoesToThePrinter) {
    std::vector<std::optional<Qt::CursorShape>> printing;
    DialogTextPrinter printer(
        [&printing](QPrinter& paper, const QString& name, const QString& text) {
            printing.push_back(OverridePointer());
            return PrintPlainText(paper, name, text);
        });
    const ScopedTextPrinter installed(printer);
    const std::string pdf = (folder->path() / "printed.pdf").string();

    std::vector<PointerSeen> seen;
    // From inside the print dialog's own loop: Print to the folder, the warning, Print to a file.
    const auto throughTheDialog = [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        QLineEdit* file =
            dialog ? dialog->findChild<QLineEdit*>(QStringLiteral("filename")) : nullptr;
        QAbstractButton* print = dialog ? PrintButton(*dialog) : nullptr;
        if (!dialog || !file || !file->isEnabled() || !print) {
            ADD_FAILURE() << "no print dialog that prints to a file";
            if (dialog) {
                dialog->reject();
            }
            return;
        }
        EXPECT_TRUE(Until([&] { return ActiveWindow() == dialog->winId(); }, 5000));
        seen.push_back({"the print dialog waits", OverridePointer()});
        file->setText(QString::fromStdString(folder->path().string()));
        QTimer::singleShot(0, dialog, [&seen] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) {
                ADD_FAILURE() << "no warning";
                return;
            }
            EXPECT_TRUE(Until([box] { return ActiveWindow() == box->winId(); }, 5000));
            seen.push_back({"its warning waits", OverridePointer()});
            box->reject();
        });
        print->click();
        seen.push_back({"the print dialog waits again", OverridePointer()});
        file->setText(QString::fromStdString(pdf));
        print->click();
    };

    struct Row {
        const char* name;
        std::function<void()> print;
    };
    const std::vector<Row> rows = {
        {"the text window's Print",
         [&] {
             const QPointer<TextWindow> text = ShowTextWindow(
                 &Main(), QStringLiteral("Generated Test"), "Problem 1\r\nA question.\r\n");
             ASSERT_TRUE(Until([&] { return ActiveWindow() == text->winId(); }, 5000));
             QTimer::singleShot(0, throughTheDialog);
             text->cmdPrint()->click();
             seen.push_back({"after", OverridePointer()});
             text->close();
         }},
        {"the summary's Print",
         [&] {
             frmTestInfo info;
             info.setMode(0);
             QTimer::singleShot(0, &info, [&info] { info.cmdOk()->click(); });
             info.ShowModal();
             info.setMode(1);
             info.setProbForm(problem);
             QTimer::singleShot(0, &info, [&] {
                 EXPECT_TRUE(Until([&] { return ActiveWindow() == info.winId(); }, 5000));
                 QTimer::singleShot(0, throughTheDialog);
                 info.cmdPrint()->click();
                 seen.push_back({"after", OverridePointer()});
                 info.done(QDialog::Accepted);
             });
             info.ShowModal();
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        seen.clear();
        printing.clear();
        std::filesystem::remove(pdf);
        row.print();
        const std::vector<PointerSeen> expected = {{"the print dialog waits", std::nullopt},
                                                   {"its warning waits", std::nullopt},
                                                   {"the print dialog waits again", std::nullopt},
                                                   {"after", std::nullopt}};
        EXPECT_EQ(seen, expected);
        EXPECT_EQ(printing, (std::vector<std::optional<Qt::CursorShape>>{Qt::WaitCursor}))
            << "the hourglass while the text goes to the printer";
        EXPECT_TRUE(std::filesystem::exists(pdf)) << "printed";
    }
}

// The graphsheet's parameters dialog, shown and closed with OK, leaves every way between the
// windows of a problem as it was: the sidebar's Problem, Graphsheet and Worksheet buttons and the
// Window menu's Problem each bring their window forward. Before, once the dialog had closed, none
// of them did.
TEST_F(AProblemUnderAWindowManager, WindowsStillComeForwardAfterTheGraphParameters) {
    ASSERT_TRUE(ClickSidebar(12));
    ASSERT_TRUE(Until([this] { return Loaded(QStringLiteral("Graphsheet")) != nullptr; }, 5000));
    auto* graph = qobject_cast<frmGraph*>(Loaded(QStringLiteral("Graphsheet")));
    ASSERT_TRUE(graph);
    ASSERT_TRUE(Until([&] { return InFront() == graph; }, 5000)) << "the graphsheet opened";

    // Edit; once the dialog is up and has the keyboard, a click on OK closes it.
    bool clickedOk = false;
    QTimer watch;
    watch.setInterval(50);
    QObject::connect(&watch, &QTimer::timeout, [&clickedOk] {
        auto* dialog = qobject_cast<frmGraphParameters*>(QApplication::activeModalWidget());
        if (clickedOk || !dialog || ActiveWindow() != dialog->winId()) {
            return;
        }
        clickedOk = true;
        const QPoint ok = dialog->cmdOK()->mapToGlobal(dialog->cmdOK()->rect().center());
        test::Run("xdotool",
                  {"mousemove", std::to_string(ok.x()), std::to_string(ok.y()), "click", "1"});
    });
    watch.start();
    EXPECT_TRUE(
        ClickIn(Main(), graph->cmdGraph()->mapToGlobal(graph->cmdGraph()->rect().center())));
    watch.stop();
    ASSERT_TRUE(clickedOk) << "the parameters dialog came up with the keyboard";
    ASSERT_TRUE(Until([] { return QApplication::activeModalWidget() == nullptr; }, 5000));
    EXPECT_TRUE(ComesAndStaysInFront(graph)) << "the graph after the dialog";
    // The dialog's own window made none for the child windows in the main window's area: a
    // native subwindow takes the activation back whenever the main window is exposed.
    EXPECT_EQ(NativeChildren(), std::vector<std::string>{});

    ASSERT_TRUE(ClickSidebar(10));
    AfterTheCommandsSecond();
    EXPECT_TRUE(ComesAndStaysInFront(problem)) << "Problem";

    ASSERT_TRUE(ClickSidebar(12));
    AfterTheCommandsSecond();
    EXPECT_TRUE(ComesAndStaysInFront(graph)) << "Graphsheet";

    ASSERT_TRUE(ClickSidebar(11));
    AfterTheCommandsSecond();
    QWidget* worksheet = Loaded(QStringLiteral("Worksheet"));
    ASSERT_NE(worksheet, nullptr);
    EXPECT_TRUE(ComesAndStaysInFront(worksheet)) << "Worksheet";

    // The Window menu opened from the keyboard, its first item Problem.
    test::Run("xdotool", {"key", "alt+w", "Return"});
    AfterTheCommandsSecond();
    EXPECT_TRUE(ComesAndStaysInFront(problem)) << "Window > Problem from the worksheet";

    // And back to the graphsheet from the problem, with the worksheet still the only one.
    ASSERT_TRUE(ClickSidebar(12));
    AfterTheCommandsSecond();
    EXPECT_TRUE(ComesAndStaysInFront(graph)) << "Graphsheet again";
    EXPECT_EQ(Loaded(QStringLiteral("Worksheet")), worksheet);
}

// The keys Qt gives the area of child windows and the child windows themselves (Ctrl+Tab and
// Ctrl+Shift+Tab to step between them, Ctrl+F4 and Ctrl+W to close one, Ctrl+F6 to step) act
// on nothing during a run: the problem stays in front, and the window the run minimised and
// disabled stays so. Before, Ctrl+Tab brought the disabled selection window forward, and from
// there a second selection started while the first run was open.
TEST_F(AProblemUnderAWindowManager, QtsKeysForChildWindowsChangeNothing) {
    QWidget* title = program->Title();
    ASSERT_TRUE(title);
    auto* titleSub = qobject_cast<QMdiSubWindow*>(title->parentWidget());
    ASSERT_TRUE(titleSub);
    // As the run leaves the selection windows: minimised and disabled.
    title->setEnabled(false);
    ASSERT_TRUE(Until([&] { return titleSub->isMinimized(); }, 5000));
    ASSERT_TRUE(ComesAndStaysInFront(problem));
    const QList<QMdiSubWindow*> subs = Main().MdiArea()->subWindowList();

    for (const char* keys : {"ctrl+Tab", "ctrl+shift+Tab", "ctrl+Tab ctrl+Tab", "ctrl+F6",
                             "ctrl+shift+F6", "ctrl+F4", "ctrl+w"}) {
        SCOPED_TRACE(keys);
        std::vector<std::string> args;
        std::string key;
        for (const char c : std::string(keys) + ' ') {
            if (c != ' ') {
                key += c;
            } else if (!key.empty()) {
                args.push_back(key);
                key.clear();
            }
        }
        args.insert(args.begin(), "key");
        test::Run("xdotool", args);
        QTest::qWait(700);
        EXPECT_TRUE(ComesAndStaysInFront(problem)) << "the problem stays in front";
        EXPECT_EQ(Main().MdiArea()->subWindowList(), subs) << "no window closed";
        EXPECT_TRUE(titleSub->isMinimized()) << "the selection window stays minimised";
        EXPECT_FALSE(title->isEnabled());
    }
}

// On the 1280 x 1024 screen, in the main window openbox has maximised, the problem window
// stands as designed: the question box 40 pixels in from both sides at its designed top and
// height, the answers' rows at their designed tops. A real click on an answer's text chooses
// it; one beside the text, or between the rows, chooses nothing.
TEST_F(AProblemUnderAWindowManager, TheProblemStandsAsDesignedAndOnlyItsAnswersTakeAClick) {
    ASSERT_TRUE(ComesAndStaysInFront(problem));
    const int W = problem->width();
    ASSERT_GT(W, 1000);
    EXPECT_EQ(problem->txtQuestion()->geometry(), QRect(40, 24, W - 80, 153));
    EXPECT_EQ(problem->lblNumber()->geometry(), QRect(0, 24, 40, 25));
    for (int i = 0; i < frmProb::kMaxAnswers; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(problem->optAnswer(i)->y(), i % 2 == 0 ? 232 : 288);
        EXPECT_EQ(problem->picCorrect(i)->y(), i % 2 == 0 ? 224 : 280);
        EXPECT_EQ(problem->optAnswer(i)->x(), i < 2 ? 81 : W - 40 - 161);
    }
    const auto clickAt = [this](QPoint where) {
        return ClickIn(Main(), problem->mapToGlobal(where));
    };
    const QRect text = problem->lblAnswer(0)->geometry();
    ASSERT_TRUE(clickAt(QPoint(text.right() + 30, text.center().y())));
    ASSERT_TRUE(clickAt(QPoint(text.left() + 4, 262)));
    QTest::qWait(300);
    for (int i = 0; i < frmProb::kMaxAnswers; ++i) {
        EXPECT_FALSE(problem->optAnswer(i)->isChecked()) << i;
    }
    ASSERT_TRUE(clickAt(problem->lblAnswer(3)->geometry().center()));
    EXPECT_TRUE(Until([this] { return problem->optAnswer(3)->isChecked(); }, 3000));
}

// A warning of the graph parameters dialog's boxes (a sample count of 150, a lower bound of 0)
// makes no native window of any widget inside the main window, and every way between the
// problem's windows still works once the dialog has closed, by OK or by Cancel. Before, the
// warning made 25 of them, and the sidebar's Problem and Graphsheet then did nothing.
TEST_F(AProblemUnderAWindowManager, AWarningOverTheGraphParametersMakesNoNativeChildren) {
    QtDialogs boxes;
    const ScopedDialogs speaking(boxes);
    ASSERT_TRUE(ClickSidebar(12));
    ASSERT_TRUE(Until([this] { return Loaded(QStringLiteral("Graphsheet")) != nullptr; }, 5000));
    auto* graph = qobject_cast<frmGraph*>(Loaded(QStringLiteral("Graphsheet")));
    ASSERT_TRUE(graph);
    ASSERT_TRUE(Until([&] { return InFront() == graph; }, 5000)) << "the graphsheet opened";

    struct Row {
        const char* name;
        const char* typed;
        bool sampleBox;
        bool byOk;
    };
    for (const Row& row : {Row{"150 samples, OK", "150", true, true},
                           Row{"a lower bound of 0, Cancel", "0", false, false}}) {
        SCOPED_TRACE(row.name);
        std::vector<std::string> nativesWhileWarned;
        bool typed = false;
        bool warned = false;
        bool closed = false;
        QElapsedTimer since;
        since.start();
        QTimer watch;
        watch.setInterval(50);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            QWidget* up = QApplication::activeModalWidget();
            if (since.elapsed() > 20000) {
                if (auto* dialog = qobject_cast<QDialog*>(up)) {
                    ADD_FAILURE() << "still up: " << dialog->windowTitle().toStdString();
                    dialog->reject();
                }
                return;
            }
            auto* dialog = qobject_cast<frmGraphParameters*>(up);
            if (dialog && !typed && ActiveWindow() == dialog->winId()) {
                // The box, its text chosen, takes the student's figure; leaving it warns.
                QLineEdit* box = row.sampleBox ? dialog->txtSample() : dialog->txtLB();
                box->setFocus();
                box->selectAll();
                typed = true;
                test::Run("xdotool", {"type", row.typed});
                test::Run("xdotool", {"key", "Tab"});
                return;
            }
            if (auto* warning = qobject_cast<QMessageBox*>(up);
                warning && !warned && ActiveWindow() == warning->winId()) {
                warned = true;
                nativesWhileWarned = NativeChildren();
                warning->accept();
                return;
            }
            if (dialog && warned && !closed && ActiveWindow() == dialog->winId()) {
                closed = true;
                QTest::mouseClick(row.byOk ? dialog->cmdOK() : dialog->cmdCancel(), Qt::LeftButton);
            }
        });
        watch.start();
        EXPECT_TRUE(
            ClickIn(Main(), graph->cmdGraph()->mapToGlobal(graph->cmdGraph()->rect().center())));
        ASSERT_TRUE(Until([] { return QApplication::activeModalWidget() == nullptr; }, 15000));
        watch.stop();
        ASSERT_TRUE(warned && closed) << "the dialog warned and closed";
        EXPECT_EQ(nativesWhileWarned, std::vector<std::string>{}) << "while the warning was up";
        EXPECT_EQ(NativeChildren(), std::vector<std::string>{});
        EXPECT_TRUE(ComesAndStaysInFront(graph)) << "the graph after the dialog";

        ASSERT_TRUE(ClickSidebar(10));
        AfterTheCommandsSecond();
        EXPECT_TRUE(ComesAndStaysInFront(problem)) << "Problem";
        test::Run("xdotool", {"key", "alt+w", "Return"});
        AfterTheCommandsSecond();
        EXPECT_TRUE(ComesAndStaysInFront(problem)) << "Window > Problem";
        ASSERT_TRUE(ClickSidebar(12));
        AfterTheCommandsSecond();
        EXPECT_TRUE(ComesAndStaysInFront(graph)) << "Graphsheet";
    }
}

// --- A worksheet value out of its bounds, left by a press -----------------------------------

// The worksheet of the run's first problem in front: the future value of a present value (from
// $1 to $100,000) at a rate compounded m times a year for a number of years (one decimal, a
// year a step), FV the box to solve.
class WorksheetWarningUnderAWindowManager : public AProblemUnderAWindowManager {
protected:
    void SetUp() override {
        AProblemUnderAWindowManager::SetUp();
        if (!Started()) {
            return;
        }
        ASSERT_TRUE(ClickSidebar(11));
        AfterTheCommandsSecond();
        sheet = qobject_cast<frmWork*>(Loaded(QStringLiteral("Worksheet")));
        ASSERT_TRUE(sheet);
        ASSERT_TRUE(ComesAndStaysInFront(sheet));
    }

    QPointer<frmWork> sheet;
};

// A present value typed beyond its bound and left by a real press, on Solve, on the up arrow of
// the years' box or on the split bar between the panes, brings the warning, and the box holds
// the bound. Once the student has said OK, by Return or by the mouse (or by Return with the
// button still held, let go after), nothing is left held and nothing has been solved, stepped or
// dragged; the keyboard is back in the box with the bound chosen, and a later click on the same
// place acts once, as ever. Before, the warning came up during the press and took its
// release, and the press went on to its widget after OK: Solve stayed drawn down, the years'
// arrow ran the years up by itself a year every tenth of a second to their bound, and the split
// bar, held in a drag, left both panes and every box disabled, the keyboard gone from the box.
TEST_F(WorksheetWarningUnderAWindowManager, OkLeavesNothingHeldAndNothingDone) {
    QtDialogs boxes;
    const ScopedDialogs speaking(boxes);
    // PV, r, n, m and FV, in the order the template declares them.
    QLineEdit* present = sheet->txtValue(0);
    const QLineEdit* years = sheet->txtValue(2);
    const QLineEdit* future = sheet->txtValue(4);
    const QToolButton* yearsUp = sheet->updVar(2)->UpButton();
    const QPushButton* solve = sheet->cmdSolve();
    const QWidget* splitBar = sheet->picSplitBar();
    ASSERT_EQ(future->text(), QStringLiteral("?"));
    // The years as the box shows them.
    const auto yearsShown = [](double n) { return QString::number(n, 'f', 1) + " years"; };
    const auto unsolved = [future] { return future->text() == QStringLiteral("?"); };

    struct Case {
        const char* name;
        // Where the press comes (on the screen).
        std::function<QPoint()> at;
        // Whether what was pressed is held down.
        std::function<bool()> held;
        // Whether a later click at the same place did what a click there does, given the years
        // shown before it.
        std::function<bool(const QString&)> clicked;
    };
    const auto centre = [](const QWidget* w) { return w->mapToGlobal(w->rect().center()); };
    const std::vector<Case> cases = {
        {"Solve", [&] { return centre(solve); }, [&] { return solve->isDown(); },
         [&](const QString&) { return !unsolved(); }},
        {"the years' up arrow", [&] { return centre(yearsUp); }, [&] { return yearsUp->isDown(); },
         [&](const QString& before) {
             return years->text() == yearsShown(before.section(' ', 0, 0).toDouble() + 1.0);
         }},
        // The bar held disables both panes for the drag.
        {"the split bar", [&] { return centre(splitBar); },
         [&] { return !sheet->picData(0)->isEnabled() || !sheet->picData(1)->isEnabled(); },
         [&](const QString&) {
             return sheet->picData(0)->isEnabled() && sheet->picData(1)->isEnabled() &&
                    present->isEnabled();
         }},
    };
    for (const Case& c : cases) {
        for (const Answer answer : kAnswers) {
            SCOPED_TRACE(c.name + Describe(answer));
            present->setFocus();
            ASSERT_TRUE(Until([&] { return present->hasFocus(); }, 5000));
            present->selectAll();
            test::Run("xdotool", {"type", "99999999"});
            ASSERT_TRUE(Until([&] { return present->text() == QStringLiteral("99999999"); }, 5000));
            const QString yearsBefore = years->text();
            // A press of its own, not the second of a double click with the click before.
            QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval());

            const QString warned = AnsweredWarningAtPress(c.at(), answer);
            ASSERT_FALSE(warned.isEmpty()) << "the warning came and went";
            EXPECT_EQ(warned, QStringLiteral("Value out of bounds [1, 100000]"));

            // Time for an arrow still held to step: it repeats after a third of a second.
            QTest::qWait(1000);
            EXPECT_FALSE(c.held()) << "after OK";
            EXPECT_TRUE(unsolved()) << "after OK";
            EXPECT_EQ(years->text(), yearsBefore) << "after OK";
            EXPECT_TRUE(present->isEnabled());
            EXPECT_TRUE(present->hasFocus());
            EXPECT_EQ(present->text(), QStringLiteral("100000"));
            EXPECT_EQ(present->selectedText(), QStringLiteral("100000"));

            // Within its bounds now, the box lets the press through: a click acts once.
            QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval());
            const QString yearsBeforeClick = years->text();
            EXPECT_TRUE(ClickInTheActive(Main(), c.at()));
            QTest::qWait(700);
            EXPECT_TRUE(c.clicked(yearsBeforeClick)) << "a later click";
            EXPECT_FALSE(c.held()) << "after a later click";
            sheet->ClearSolvedValues();
        }
    }
}

// The frame of the standard message box up now, once the window manager has placed it.
std::optional<QRect> PlacedBox() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !Viewable(*box)) {
        return std::nullopt;
    }
    return FrameOnTheScreen(box->winId());
}

// With the calculator open, No to the question at the end of the exercise brings "Save file
// before exiting?", and that question stands centred over the main window as the first did. No
// window is active between the two (the first has closed, the window manager has not yet given
// the activation back). Before, the second question came up at the screen's top left corner.
TEST_F(AProblemUnderAWindowManager, TheSaveQuestionStandsOverTheMainWindowWithTheCalculatorOpen) {
    QtDialogs boxes;
    const ScopedDialogs speaking(boxes);
    ShowCalculator(&Main());
    const QPointer<frmCalc> calculator = OpenCalculator();
    ASSERT_TRUE(calculator);
    ASSERT_TRUE(Until([&] { return Viewable(*calculator); }, 5000));
    ProblemRun* run = CurrentProblemRun();
    ASSERT_NE(run, nullptr);
    run->ProbNext();
    run->ProbNext();

    const QRect mainFrame = FrameOnTheScreen(Main().winId());
    std::vector<std::string> asked;
    std::optional<QRect> savePlaced;
    QTimer watch;
    watch.setInterval(50);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || ActiveWindow() != box->winId()) {
            return;
        }
        const std::string text = box->text().toStdString();
        if (!asked.empty() && asked.back() == text) {
            return;
        }
        asked.push_back(text);
        if (box->button(QMessageBox::Cancel) == nullptr) {
            // The end of the exercise: the student's real click on No.
            QAbstractButton* no = box->button(QMessageBox::No);
            const QPoint at = no->mapToGlobal(no->rect().center());
            test::Run("xdotool",
                      {"mousemove", std::to_string(at.x()), std::to_string(at.y()), "click", "1"});
            return;
        }
        savePlaced = PlacedBox();
        box->button(QMessageBox::Cancel)->click();
    });
    watch.start();
    run->ProbNext();
    ASSERT_TRUE(
        Until([&] { return asked.size() == 2 && !QApplication::activeModalWidget(); }, 15000));
    watch.stop();
    ASSERT_EQ(asked.back(), "Save file before exiting?");
    ASSERT_TRUE(savePlaced.has_value());
    const QPoint off = savePlaced->center() - mainFrame.center();
    EXPECT_LE(std::abs(off.x()), 30) << savePlaced->x() << ", " << savePlaced->y();
    EXPECT_LE(std::abs(off.y()), 30) << savePlaced->x() << ", " << savePlaced->y();
    EXPECT_TRUE(calculator->isVisible());
    calculator->close();
}

// Counts the key presses the program hands to any of its widgets.
class KeyCounter final : public QObject {
public:
    KeyCounter() { qApp->installEventFilter(this); }
    ~KeyCounter() override { qApp->removeEventFilter(this); }
    int Count() const { return m_count; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        m_count += event->type() == QEvent::KeyPress && watched->isWidgetType() ? 1 : 0;
        return false;
    }

private:
    int m_count = 0;
};

// Makes the student's input with xdotool `args` at the moment the program shows the text window
// captioned `caption`: before the window system has put the window on the screen.
class InputWhenShown final : public QObject {
public:
    InputWhenShown(QString caption, std::vector<std::string> args)
        : m_caption(std::move(caption)), m_args(std::move(args)) {
        qApp->installEventFilter(this);
    }
    ~InputWhenShown() override { qApp->removeEventFilter(this); }
    // The window, once shown and the input made.
    TextWindow* Window() const { return m_window; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* window = qobject_cast<TextWindow*>(watched);
        if (event->type() == QEvent::Show && !m_window && window &&
            window->windowTitle() == m_caption) {
            m_window = window;
            test::Run("xdotool", m_args);
        }
        return false;
    }

private:
    QString m_caption;
    std::vector<std::string> m_args;
    QPointer<TextWindow> m_window;
};

// The running program on the screen at the sub-topic window, with 30 and 20 problems of the
// first topic's first two sub-topics chosen.
class ASelectionUnderAWindowManager : public TheProgramUnderAWindowManager {
protected:
    void SetUp() override {
        TheProgramUnderAWindowManager::SetUp();
        if (!Started()) {
            return;
        }
        // Each window of the road in front before the student goes on from it.
        ASSERT_TRUE(Settled(program->Title()));
        program->Commands().ShowModeWindow();
        ASSERT_TRUE(Settled(frmStudent::Instance()));
        frmStudent::Instance()->cmdPractice()->click();
        topic = frmTopic::Instance();
        ASSERT_TRUE(Settled(topic));
        topic->chkTopic(0)->setChecked(true);
        Main().TBClick(5);
        sub = frmSubTopic::Instance();
        ASSERT_TRUE(Settled(sub));
        sub->txtNum(0)->setText(QStringLiteral("30"));
        sub->txtNum(1)->setText(QStringLiteral("20"));
        ASSERT_EQ(sub->lblTotal()->text(), QStringLiteral("50"));
        ASSERT_EQ(Main().barTop()->State(QStringLiteral("0")), ButtonBar::Normal);
        QTest::qWait(500);
    }
    void TearDown() override {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (qobject_cast<TextWindow*>(w)) {
                delete w;
            }
        }
        TheProgramUnderAWindowManager::TearDown();
        test::ResetGlobals();
    }

    // Whether `window` comes in front, the main window active, and the program settles.
    bool Settled(const QWidget* window) {
        const bool inFront = window && Until(
                                           [&] {
                                               const QMdiSubWindow* active =
                                                   Main().MdiArea()->activeSubWindow();
                                               return active && active->widget() == window &&
                                                      ActiveWindow() == Main().winId();
                                           },
                                           5000);
        QTest::qWait(300);
        return inFront;
    }
    std::vector<std::size_t> CheckedTopics() const {
        std::vector<std::size_t> checked;
        for (std::size_t i = 0; i < topic->chkTopicCount(); ++i) {
            if (topic->chkTopic(i)->isChecked()) {
                checked.push_back(i);
            }
        }
        return checked;
    }

    QPointer<frmTopic> topic;
    QPointer<frmSubTopic> sub;
};

// Generate Test holds the event loop to its last problem, and after it the Generated Test window
// still has to come up: a click on the toolbar's back button and a Return made then, before the
// window is on the screen, act on nothing. The selection stays, no topic is checked, and the
// Generated Test window comes up and takes the input that follows. Before, the progress window
// went and the input was let through as soon as the last problem was written: once the window
// was up, the click took the student back to the topics and the selection was lost.
TEST_F(ASelectionUnderAWindowManager, AClickAndAKeyMadeBeforeTheGeneratedTestIsUpActOnNothing) {
    const QWidget* back = Main().barTop()->Button(QStringLiteral("0"));
    ASSERT_TRUE(back);
    const QPoint click = back->mapToGlobal(back->rect().center());
    const InputWhenShown input(QStringLiteral("Generated Test"),
                               {"mousemove", std::to_string(click.x()), std::to_string(click.y()),
                                "click", "1", "key", "Return"});
    const ReleaseCounter released(Main());
    const KeyCounter keys;
    Main().MenuClick(18);

    const QPointer<TextWindow> generated = input.Window();
    ASSERT_TRUE(generated) << "the input was made as the window was shown";
    EXPECT_TRUE(generated->isVisible());
    EXPECT_TRUE(Until([&] { return ActiveWindow() == generated->winId(); }, 5000))
        << "the Generated Test window takes input";
    // Time for a click let through to act: the back button waits a second before it goes back.
    QTest::qWait(1500);
    EXPECT_EQ(released.Count(), 0) << "the click on the back button";
    EXPECT_EQ(keys.Count(), 0) << "the Return";
    ASSERT_TRUE(topic);
    EXPECT_EQ(CheckedTopics(), std::vector<std::size_t>{0});
    ASSERT_TRUE(sub) << "the sub-topic window stays";
    EXPECT_EQ(frmSubTopic::Instance(), sub.data());
    EXPECT_EQ(sub->txtNum(0)->text(), QStringLiteral("30"));
    EXPECT_EQ(sub->txtNum(1)->text(), QStringLiteral("20"));
    EXPECT_EQ(sub->lblTotal()->text(), QStringLiteral("50"));
    EXPECT_TRUE(generated && generated->isVisible());
}

} // namespace
} // namespace marovin::windowmanager_test
