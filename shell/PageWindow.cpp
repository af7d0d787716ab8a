/*
 * Base window for pages shown in the main window's MDI area. It holds a PageBrowser inside a fixed
 * margin and reports the browser's Back and Forward availability to the main toolbar's buttons 1
 * and 4, which TBClick maps back to the browser. The window stays registered in WindowRegistry for
 * its whole lifetime, and subclasses show pages through Navigate.
 */
#include "shell/PageWindow.h"

#include "shell/frmMain.h"
#include "shell/PageBrowser.h"
#include "shell/ShellCommands.h"
#include "widgets/DataFolder.h"
#include "widgets/DesktopLook.h"
#include "widgets/FormServices.h"
#include "widgets/TextTables.h"

#include <QApplication>
#include <QEvent>
#include <QFileInfo>
#include <QMdiSubWindow>
#include <QResizeEvent>
#include <QTextBrowser>
#include <QUrl>

namespace marovin {
namespace page_window {
namespace {

constexpr int kMargin = 10;

} // namespace
} // namespace page_window

PageWindow::PageWindow(frmMain& main, ShellCommands* commands, QWidget* parent)
    : QWidget(parent), m_main(main), m_commands(commands), m_browser(new PageBrowser(this)) {
    // Hidden until the first Navigate, so an empty browser never shows.
    m_browser->hide();
    m_browser->move(page_window::kMargin, page_window::kMargin);
    m_browser->setOpenLinks(true);
    // Pages are read like the problems: the desktop's face, a little larger.
    m_browser->setFont(ProblemTextFont());
    // Columns of words in a page's tables read from the left, columns of figures from the right.
    connect(m_browser, &QTextBrowser::sourceChanged, this,
            [this] { AlignTableColumns(*m_browser->document()); });
    // Button indexes 1 and 4 match the back and forward cases in TBClick.
    connect(m_browser, &QTextBrowser::backwardAvailable, this, [this](bool available) {
        m_main.TBBtnState(1, available ? BtnStateEnabled : BtnStateDisabled);
    });
    connect(m_browser, &QTextBrowser::forwardAvailable, this, [this](bool available) {
        m_main.TBBtnState(4, available ? BtnStateEnabled : BtnStateDisabled);
    });
    WindowRegistry::Instance().Register(this);
}

PageWindow::~PageWindow() {
    // Pairs with the Register call in the constructor.
    WindowRegistry::Instance().Unregister(this);
}

void PageWindow::Navigate(const QString& address) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QUrl url(address);
    // A lookup is tried only when the exact file is missing; if none is found, the address is used
    // as given.
    if (url.isLocalFile() && !QFileInfo::exists(url.toLocalFile())) {
        const QFileInfo info(url.toLocalFile());
        const QString found = FindDataFile(info.absolutePath(), info.fileName());
        if (!found.isEmpty()) {
            const QString fragment = url.fragment();
            url = QUrl::fromLocalFile(found);
            // A URL built from a path has no fragment, so the anchor is copied over to keep the
            // jump within the page.
            url.setFragment(fragment);
        }
    }
    m_browser->setSource(url);
    m_browser->show();
    QApplication::restoreOverrideCursor();
}

bool PageWindow::event(QEvent* event) {
    if (event->type() == QEvent::ParentChange) {
        // qobject_cast gives null when the new parent is not a QMdiSubWindow.
        m_main.AdoptChildWindow(qobject_cast<QMdiSubWindow*>(parentWidget()));
    }
    return QWidget::event(event);
}

void PageWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // While minimised, the browser keeps its last geometry until the window is restored.
    if (!isMinimized()) {
        // A 10-pixel margin on every side.
        m_browser->setGeometry(page_window::kMargin, page_window::kMargin,
                               width() - 2 * page_window::kMargin,
                               height() - 2 * page_window::kMargin);
    }
}

bool PageWindow::TBClick(std::int16_t btn) {
    switch (btn) {
    case 0:
        MenuClick(7);
        return true;
    case 1:
        m_browser->backward();
        return true;
    case 3:
        if (m_commands) {
            m_commands->ShowHelp();
        }
        return true;
    case 4:
        m_browser->forward();
        return true;
    // False reports the button as not handled here.
    default:
        return false;
    }
}

} // namespace marovin
