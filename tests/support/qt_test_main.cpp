// Window tests need one QApplication for the whole binary. They run headless unless
// QT_QPA_PLATFORM says otherwise (test discovery at build time runs the binary too).
#include "widgets/DesktopLook.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    // The windows are tested in the style the program gives them.
    marovin::UseDesktopLook(app);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
