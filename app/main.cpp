#include "platform/Dialogs.h"
#include "app/Program.h"
#include "widgets/ButtonBar.h"
#include "widgets/DesktopLook.h"
#include "widgets/FileDialogs.h"
#include "widgets/QtDialogs.h"

#include <QApplication>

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
        rc = QApplication::exec();
    }
    marovin::SetDialogs(nullptr);
    return rc;
}
