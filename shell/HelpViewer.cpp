#include "shell/HelpViewer.h"

#include "platform/Dialogs.h"
#include "shell/PageBrowser.h"
#include "widgets/DataFolder.h"
#include "widgets/DesktopLook.h"
#include "widgets/TextTables.h"
#include "widgets/ToolWindows.h"
#include "widgets/frmDialog.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QPointer>
#include <QShortcut>
#include <QStyle>
#include <QTextBrowser>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace marovin {
namespace help_viewer {
namespace {

// The page keeps a 10-pixel margin on every side, as the page windows do.
constexpr int kMargin = 10;

QToolButton* NavigationButton(QWidget* parent, const QString& text, QStyle::StandardPixmap icon,
                              const QKeySequence& key) {
    auto* button = new QToolButton(parent);
    auto* action = new QAction(parent->style()->standardIcon(icon), text, button);
    action->setShortcut(key);
    action->setShortcutContext(Qt::WindowShortcut);
    action->setToolTip(key.isEmpty()
                           ? text
                           : text + QStringLiteral(" (") + key.toString(QKeySequence::NativeText) +
                                 QLatin1Char(')'));
    button->setDefaultAction(action);
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setAutoRaise(true);
    return button;
}

} // namespace
} // namespace help_viewer

HelpViewer::HelpViewer(QWidget* parent) : QWidget(parent, Qt::Dialog) {
    // A dialog's type makes the window system keep the help in front of the program's windows,
    // which the student may click in while reading; it is modeless, and can be minimised and
    // maximised as any window. It belongs to the whole program (see ToolWindows.h), so that
    // minimising it leaves the main window where it is.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(QString::fromLatin1(kProgramTitle) + QStringLiteral(" Help"));
    m_browser = new PageBrowser(this);
    // Pages are read like the problems: the desktop's face, a little larger.
    m_browser->setFont(ProblemTextFont());
    m_back =
        help_viewer::NavigationButton(this, tr("&Back"), QStyle::SP_ArrowBack, QKeySequence::Back);
    m_forward = help_viewer::NavigationButton(this, tr("&Forward"), QStyle::SP_ArrowForward,
                                              QKeySequence::Forward);
    m_contents = help_viewer::NavigationButton(this, tr("&Contents"), QStyle::SP_DirHomeIcon,
                                               QKeySequence());
    // Columns of words in a page's tables read from the left, columns of figures from the right.
    connect(m_browser, &QTextBrowser::sourceChanged, this,
            [this] { AlignTableColumns(*m_browser->document()); });
    connect(m_back->defaultAction(), &QAction::triggered, m_browser, &QTextBrowser::backward);
    connect(m_forward->defaultAction(), &QAction::triggered, m_browser, &QTextBrowser::forward);
    connect(m_contents->defaultAction(), &QAction::triggered, m_browser, &QTextBrowser::home);
    // Back and Forward are offered only where the history has somewhere to go.
    m_back->defaultAction()->setEnabled(false);
    m_forward->defaultAction()->setEnabled(false);
    connect(m_browser, &QTextBrowser::backwardAvailable, m_back->defaultAction(),
            &QAction::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, m_forward->defaultAction(),
            &QAction::setEnabled);

    auto* bar = new QHBoxLayout;
    bar->addWidget(m_back);
    bar->addWidget(m_forward);
    bar->addWidget(m_contents);
    bar->addStretch(1);
    auto* column = new QVBoxLayout(this);
    column->addLayout(bar);
    column->addWidget(m_browser, 1);
    column->setContentsMargins(help_viewer::kMargin, help_viewer::kMargin, help_viewer::kMargin,
                               help_viewer::kMargin);
    column->setSpacing(help_viewer::kMargin);
    m_browser->setFocus();
    // Escape puts the help away, as in the desktop's own help viewers.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WindowShortcut);
    connect(escape, &QShortcut::activated, this, &QWidget::close);

    // About 80 characters of text to a line, and a good part of a page.
    const QFontMetrics metrics = m_browser->fontMetrics();
    resize(metrics.averageCharWidth() * 100, metrics.lineSpacing() * 36);
    KeepInFrontOfTheProgram(*this);
}

void HelpViewer::ReturnFocusOnClose(QWidget* widget) {
    if (widget && widget->window() != this) {
        m_returnFocus = widget;
    }
}

void HelpViewer::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    // The student goes on where they were before asking for help, not wherever the window
    // system puts the focus next.
    if (event->isAccepted() && m_returnFocus && m_returnFocus->isVisible()) {
        m_returnFocus->window()->activateWindow();
        m_returnFocus->setFocus(Qt::ActiveWindowFocusReason);
    }
}

namespace help_viewer {
namespace {

QPointer<HelpViewer>& OpenViewer() {
    static QPointer<HelpViewer> viewer;
    return viewer;
}

// The page on display again under the rules that hold now: a page they close gives way to the
// index, with nothing of it left in the history; any other page shows with the links it may
// show now.
void KeepRulesIn(HelpViewer& viewer) {
    if (viewer.Browser()->ShowsClosedPage()) {
        const QString index = FindDataFile(DataFolder(), QStringLiteral("zavhelp/index.htm"));
        viewer.Browser()->setSource(QUrl::fromLocalFile(index));
        viewer.Browser()->clearHistory();
    } else {
        viewer.Browser()->reload();
    }
}

} // namespace
} // namespace help_viewer

void KeepPageRulesInOpenHelp() {
    if (HelpViewer* viewer = help_viewer::OpenViewer()) {
        help_viewer::KeepRulesIn(*viewer);
    }
}

void ShowHelpViewer(QWidget* parent) {
    QPointer<HelpViewer>& viewer = help_viewer::OpenViewer();
    if (!viewer) {
        viewer = new HelpViewer(parent);
        viewer->setAttribute(Qt::WA_DeleteOnClose);
        // Over the program's window and whole on the screen, wherever the window system would
        // have put it.
        if (const QWidget* top = parent ? parent->window() : nullptr) {
            viewer->resize(viewer->size().boundedTo(top->size() * 0.9).expandedTo(QSize(480, 360)));
        }
        window_frame::CenterOnWindow(*viewer, parent ? parent->window() : nullptr);
        const QString index = FindDataFile(DataFolder(), QStringLiteral("zavhelp/index.htm"));
        viewer->Browser()->setSource(QUrl::fromLocalFile(index));
    } else {
        help_viewer::KeepRulesIn(*viewer);
    }
    viewer->ReturnFocusOnClose(QApplication::focusWidget());
    // A minimised help comes back as the student left it.
    if (viewer->isMinimized()) {
        viewer->showNormal();
    }
    viewer->show();
    viewer->raise();
    viewer->activateWindow();
}

} // namespace marovin
