// The tests of what a window manager does with the program's windows: the binary starts its
// own X server and window manager (support/X11Session), then the application on them. Where no
// X server can run, every test is skipped and says why.
#include "support/X11Session.h"
#include "widgets/DesktopLook.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <memory>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    marovin::test::X11Session session;
    marovin::test::CurrentSession() = &session;
    std::unique_ptr<QApplication> app;
    if (session.Ready()) {
        qputenv("QT_QPA_PLATFORM", "xcb");
        qunsetenv("QT_SCALE_FACTOR");
        app = std::make_unique<QApplication>(argc, argv);
        marovin::UseDesktopLook(*app);
    }
    const int result = RUN_ALL_TESTS();
    app.reset();
    return result;
}
