#include "frmMain.h"

#include "platform/Dialogs.h"

namespace marovin {

frmMain::frmMain(QWidget* parent) : QMainWindow(parent) {
    setWindowTitle(QString::fromLatin1(kProgramTitle));
    resize(800, 600);
}

} // namespace marovin
