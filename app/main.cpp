#include "platform/Dialogs.h"
#include "platform/Random.h"
#include "shell/frmMain.h"
#include "widgets/ButtonBar.h"
#include "widgets/QtDialogs.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromLatin1(marovin::kProgramTitle));
    QApplication::setOrganizationName(QString::fromLatin1(marovin::kProgramTitle));

    QApplication::setWindowIcon(marovin::ButtonIcon(QStringLiteral("marovin")));

    marovin::QtDialogs dialogs;
    marovin::SetDialogs(&dialogs);
    marovin::RandomizeFromClock();

    marovin::frmMain mainWindow;
    mainWindow.Load();
    mainWindow.show();
    const int rc = QApplication::exec();
    marovin::SetDialogs(nullptr);
    return rc;
}
