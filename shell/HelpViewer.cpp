#include "HelpViewer.h"

#include "platform/Dialogs.h"
#include "widgets/DataFolder.h"
#include "widgets/frmDialog.h"

#include <QPointer>
#include <QTextBrowser>
#include <QUrl>

namespace marovin {

void ShowHelpViewer(QWidget* parent) {
    static QPointer<QTextBrowser> viewer;
    if (!viewer) {
        viewer = new QTextBrowser(parent);
        viewer->setWindowFlag(Qt::Window);
        viewer->setAttribute(Qt::WA_DeleteOnClose);
        viewer->setWindowTitle(QString::fromLatin1(kProgramTitle) + QStringLiteral(" Help"));
        viewer->resize(720, 560);
        // Over the program's window and whole on the screen, wherever the window system would
        // have put it.
        window_frame::CenterOnWindow(*viewer, parent ? parent->window() : nullptr);
        const QString index = FindDataFile(DataFolder(), QStringLiteral("zavhelp/index.htm"));
        viewer->setSource(QUrl::fromLocalFile(index));
    }
    viewer->show();
    viewer->raise();
    viewer->activateWindow();
}

} // namespace marovin
