// What the window manager does with the program's windows, seen where it acts: on a real X
// server with openbox, through the properties and the stacking order it keeps on the root
// window, after a real click.

#include "calculator/frmCalc.h"
#include "shell/HelpViewer.h"
#include "shell/frmAbout.h"
#include "shell/frmMain.h"
#include "support/MarovinTest.h"
#include "support/SettingsFolder.h"
#include "support/TempFolder.h"
#include "support/X11Session.h"

#include <QApplication>
#include <QPointer>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace marovin {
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

class UnderAWindowManager : public test::MarovinTest {
protected:
    void SetUp() override {
        const test::X11Session* session = test::CurrentSession();
        ASSERT_NE(session, nullptr);
        // Only a machine where no X server can run at all is spared; the window manager and
        // the tools come with the project's packages.
        if (!session->ServerRuns()) {
            GTEST_SKIP() << "no X server can run here: " << session->Why();
        }
        ASSERT_TRUE(session->Ready()) << session->Why();
        folder = std::make_unique<test::TempFolder>();
        test::KeepSettingsIn(folder->path());
        main = std::make_unique<frmMain>();
        main->Load();
    }
    void TearDown() override {
        if (frmCalc* calculator = OpenCalculator()) {
            calculator->close();
        }
        main.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Whether the window manager stacks `upper` above `lower`.
    static bool Above(const QWidget& upper, const QWidget& lower) {
        const std::vector<unsigned long> order = Stacking();
        const auto up = std::find(order.begin(), order.end(), upper.winId());
        const auto low = std::find(order.begin(), order.end(), lower.winId());
        return up != order.end() && low != order.end() && up > low;
    }

    std::unique_ptr<test::TempFolder> folder;
    std::unique_ptr<frmMain> main;
};

// The calculator and Help are windows of the main window's, which the window manager keeps in
// front of it (as it keeps About): each carries the hint that it belongs to the main window,
// and neither goes behind when the student clicks in the maximised main window, nor when a
// program key passed on from the calculator brings the main window forward.
TEST_F(UnderAWindowManager, TheCalculatorAndHelpStayInFrontOfTheMaximisedMainWindow) {
    main->showMaximized();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main.get()));
    ASSERT_TRUE(Until([this] { return main->isMaximized(); }, 5000));
    ShowCalculator(main.get());
    ShowHelpViewer(main.get());
    frmAbout about(main.get());
    about.show();
    const QPointer<frmCalc> calculator = OpenCalculator();
    QPointer<QWidget> help;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (qobject_cast<HelpViewer*>(w) && w->isVisible()) {
            help = w;
        }
    }
    ASSERT_TRUE(calculator);
    ASSERT_TRUE(help);
    const std::vector<const QWidget*> tools = {calculator.data(), help.data(), &about};
    ASSERT_TRUE(Until(
        [&] {
            const std::vector<unsigned long> order = Stacking();
            return std::all_of(tools.begin(), tools.end(), [&order](const QWidget* w) {
                return std::find(order.begin(), order.end(), w->winId()) != order.end();
            });
        },
        5000))
        << "the window manager manages them";
    for (const QWidget* tool : tools) {
        SCOPED_TRACE(tool->windowTitle().toStdString());
        EXPECT_EQ(TransientFor(*tool), main->winId());
    }

    // A click where none of them covers the main window: low in its left corner.
    const QPoint click = main->mapToGlobal(QPoint(6, main->height() - 6));
    for (const QWidget* tool : tools) {
        ASSERT_FALSE(tool->frameGeometry().contains(click)) << tool->windowTitle().toStdString();
    }
    test::Run("xdotool",
              {"mousemove", std::to_string(click.x()), std::to_string(click.y()), "click", "1"});
    EXPECT_TRUE(Until([this] { return ActiveWindow() == main->winId(); }, 5000))
        << "the click reached the main window";
    QTest::qWait(200);
    for (const QWidget* tool : tools) {
        SCOPED_TRACE(tool->windowTitle().toStdString());
        EXPECT_TRUE(Above(*tool, *main)) << "after the click";
        EXPECT_TRUE(tool->isVisible());
    }

    // What a program key passed on from the calculator does to the main window.
    main->raise();
    main->activateWindow();
    QTest::qWait(300);
    for (const QWidget* tool : tools) {
        SCOPED_TRACE(tool->windowTitle().toStdString());
        EXPECT_TRUE(Above(*tool, *main)) << "after the main window was brought forward";
    }
    about.close();
    help->close();
}

} // namespace
} // namespace marovin
