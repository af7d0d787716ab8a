#include "widgets/TextWindow.h"

#include "platform/Dialogs.h"
#include "widgets/DesktopLook.h"
#include "widgets/FileDialogs.h"
#include "widgets/TextPrinter.h"
#include "widgets/TextTables.h"
#include "widgets/ToolWindows.h"
#include "widgets/frmDialog.h"

#include <QApplication>
#include <QFileDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSaveFile>
#include <QShortcut>
#include <QScrollBar>
#include <QStyle>
#include <QTextDocument>
#include <QTextEdit>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace marovin {
namespace text_window {
namespace {

QString DesktopSavePath(QWidget* parent, const QString& caption) {
    const QString path = QFileDialog::getSaveFileName(
        parent, caption, FileDialogFolder(), QObject::tr("Text files (*.txt);;All files (*)"));
    RememberFileDialogFolder(path);
    return path;
}

} // namespace
} // namespace text_window

TextWindow::TextWindow(const QString& caption, QByteArray text, QWidget* parent,
                       SavePathChooser chooseSavePath)
    : QWidget(parent, Qt::Window), m_text(std::move(text)),
      m_chooseSavePath(chooseSavePath ? std::move(chooseSavePath) : text_window::DesktopSavePath) {
    setWindowTitle(caption);
    // The rich-text view, as the question box: the plain-text one ignores a block's own tab
    // stops, which each table of the problems needs for its columns.
    m_txtView = new QTextEdit(this);
    m_txtView->setReadOnly(true);
    m_txtView->setAcceptRichText(false);
    m_txtView->setLineWrapMode(QTextEdit::WidgetWidth);
    // The problems read in the face of the question box.
    m_txtView->setFont(ProblemTextFont());
    QString shown = QString::fromLatin1(m_text);
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    m_txtView->setPlainText(shown);
    const qreal widestRow = LineUpTables(*m_txtView->document());

    m_cmdSaveAs = new QPushButton(tr("&Save As..."), this);
    m_cmdPrint = new QPushButton(tr("&Print..."), this);
    m_cmdClose = new QPushButton(tr("&Close"), this);
    connect(m_cmdSaveAs, &QPushButton::clicked, this, [this] { SaveAs(); });
    connect(m_cmdPrint, &QPushButton::clicked, this, [this] { Print(); });
    connect(m_cmdClose, &QPushButton::clicked, this, &QWidget::close);
    // Escape closes the window, as Close does: there is nothing in it to lose.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WindowShortcut);
    connect(escape, &QShortcut::activated, this, &QWidget::close);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_cmdSaveAs);
    buttons->addWidget(m_cmdPrint);
    buttons->addStretch();
    buttons->addWidget(m_cmdClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_txtView);
    layout->addLayout(buttons);

    // Room for the widest line of a problem, and for every table row on one line: a row that
    // wraps puts its last cells under the first column.
    const QFontMetrics metrics(m_txtView->font());
    const QMargins margins = layout->contentsMargins();
    const int chrome =
        margins.left() + margins.right() + 2 * m_txtView->frameWidth() +
        style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_txtView->verticalScrollBar());
    const int rows =
        static_cast<int>(std::ceil(widestRow + 2 * m_txtView->document()->documentMargin()));
    resize(std::max(metrics.averageCharWidth() * 90, rows + chrome), metrics.lineSpacing() * 36);
}

bool TextWindow::SaveAs() {
    const QString path = m_chooseSavePath(this, tr("Save %1 As").arg(windowTitle()));
    if (path.isEmpty()) {
        return false;
    }
    // Written beside the old file and renamed over it, so a failed save leaves it whole.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(m_text) != m_text.size() || !file.commit()) {
        MsgBox("Unable to save the file '" + path.toStdString() + "'.", MsgButtons::Ok,
               MsgIcon::Critical);
        return false;
    }
    return true;
}

void TextWindow::Print() {
    // The printer shows the hourglass only once the student has chosen in its dialog.
    const PrintOutcome outcome =
        CurrentTextPrinter().Print(this, windowTitle(), QString::fromLatin1(m_text));
    if (outcome == PrintOutcome::Failed) {
        MsgBox("Unable to print '" + windowTitle().toStdString() + "'.", MsgButtons::Ok,
               MsgIcon::Critical);
    }
}

TextWindow* ShowTextWindow(QWidget* parent, const QString& caption, const QByteArray& text) {
    auto* window = new TextWindow(caption, text, parent);
    window->setAttribute(Qt::WA_DeleteOnClose);
    // As Help: kept in front of the program's windows, which the student clicks in while reading
    // it (a plain window went behind the maximised main window at the first click, with nothing
    // to bring it forward again). Unlike Help it is never left minimised: nothing in the program
    // would bring it back, and its problems are drawn once.
    window->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                           Qt::WindowCloseButtonHint);
    KeepInFrontOfTheProgram(*window);
    NeverLeftMinimised(*window);
    // Whole on the screen, frame included, over the middle of the program's window.
    if (const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen()) {
        const QSize room = screen->availableGeometry().size() * 0.85;
        window->resize(window->size().boundedTo(room));
    }
    window_frame::CenterOnWindow(*window, parent ? parent->window() : nullptr);
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

} // namespace marovin
