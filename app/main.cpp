#include "platform/Dialogs.h"
#include "app/Program.h"
#include "widgets/ButtonBar.h"
#include "widgets/DesktopLook.h"
#include "widgets/FileDialogs.h"
#include "widgets/QtDialogs.h"
#include "shell/frmMain.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>

namespace app_main {
namespace {

// With MAROVIN_START_REPORT set, the program says from its event loop, once a second, that its
// main window is shown, naming the window: "marovin: main window 0x1e00007 shown". The start
// check (tools/start-check.sh) reads it to tell the program's own main window from any window of
// its title, and a program that has stopped answering from one that runs.
void ReportTheMainWindow(QTimer& timer, const QWidget& main) {
    if (!qEnvironmentVariableIsSet("MAROVIN_START_REPORT")) {
        return;
    }
    QObject::connect(&timer, &QTimer::timeout, &main, [&main] {
        if (main.isVisible()) {
            std::printf("marovin: main window 0x%llx shown\n",
                        static_cast<unsigned long long>(main.winId()));
            std::fflush(stdout);
        }
    });
    timer.start(1000);
}

} // namespace
} // namespace app_main

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    marovin::UseDesktopLook(app);
    QApplication::setApplicationName(QString::fromLatin1(marovin::kProgramTitle));
    QApplication::setOrganizationName(QString::fromLatin1(marovin::kProgramTitle));
    QApplication::setWindowIcon(marovin::ButtonIcon(QStringLiteral("marovin")));

    marovin::QtDialogs dialogs;
    marovin::SetDialogs(&dialogs);
    marovin::QtFileDialogs files;
    int rc = 0;
    {
        marovin::Program program(files);
        program.Start();
        QTimer report;
        app_main::ReportTheMainWindow(report, program.Main());
        rc = QApplication::exec();
    }
    marovin::SetDialogs(nullptr);
    return rc;
}
