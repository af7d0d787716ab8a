#include "widgets/TextWindow.h"

#include "platform/Dialogs.h"
#include "widgets/DesktopLook.h"
#include "widgets/FileDialogs.h"
#include "widgets/TextPrinter.h"
#include "widgets/TextTables.h"
#include "widgets/ToolWindows.h"
#include "widgets/frmDialog.h"

#include <QApplication>
#include <QByteArrayView>
#include <QElapsedTimer>
#include <QEvent>
#include <QFileDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSaveFile>
#include <QShortcut>
#include <QScrollBar>
#include <QStyle>
#include <QTextBlock>
#include <QTextCursor>
#include <QTimer>
#include <QTextDocument>
#include <QPlainTextEdit>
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

// The view takes a long text a part at a time: a first part, for the first pages, before the
// window is shown, and the rest in parts of about kPart bytes, as many as fit in kFillSliceMs at
// a time, once the first page is drawn, while the window takes the student's input.
constexpr qsizetype kFirstPart = 64 * 1024;
constexpr qsizetype kPart = 16 * 1024;
constexpr int kFillSliceMs = 10;

// Where the part of `text` from `from` of at least `size` bytes ends: after the first empty line
// from there, so that no table (a run of lines without an empty one among them) is cut in two;
// the text's end when there is none.
qsizetype PartEnd(const QByteArray& text, qsizetype from, qsizetype size) {
    for (qsizetype at = text.indexOf('\n', from + size); at >= 0; at = text.indexOf('\n', at + 1)) {
        const QByteArrayView next = QByteArrayView(text).sliced(at + 1);
        if (next.startsWith('\n')) {
            return at + 2;
        }
        if (next.startsWith("\r\n")) {
            return at + 3;
        }
    }
    return text.size();
}

// The room a text window may take on the screen it stands on.
QSize Room(const QWidget& window) {
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry().size() * 0.85
                  : QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

} // namespace
} // namespace text_window

TextWindow::TextWindow(const QString& caption, QByteArray text, QWidget* parent,
                       SavePathChooser chooseSavePath)
    : QWidget(parent, Qt::Window), m_text(std::move(text)),
      m_chooseSavePath(chooseSavePath ? std::move(chooseSavePath) : text_window::DesktopSavePath) {
    setWindowTitle(caption);
    // The plain-text view lays out only the lines it shows, so that the window is up at once on
    // a test of thousands of problems; its layout keeps each table on its own column stops.
    m_txtView = new QPlainTextEdit(this);
    m_txtView->setReadOnly(true);
    m_txtView->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // The problems read in the face of the question box.
    m_txtView->setFont(ProblemTextFont());
    auto* document = new QTextDocument(m_txtView);
    document->setDocumentLayout(new PlainTextTableLayout(document));
    document->setDefaultFont(m_txtView->font());
    // Nothing in the view is ever undone.
    document->setUndoRedoEnabled(false);
    m_txtView->setDocument(document);
    const qreal widestRow = AddText(text_window::PartEnd(m_text, 0, text_window::kFirstPart));
    // The caret starts at the top: the first part took it along to its end, where each part
    // after it would take it on.
    m_txtView->setTextCursor(QTextCursor(document));
    if (!Whole()) {
        m_fill = new QTimer(this);
        connect(m_fill, &QTimer::timeout, this, &TextWindow::FillSome);
        m_txtView->viewport()->installEventFilter(this);
        // Every way of selecting or copying goes through the view's cursor: the keys, the mouse,
        // the context menu's Select All, a copy or a drag of the selection.
        connect(m_txtView, &QPlainTextEdit::cursorPositionChanged, this, &TextWindow::FillToTheEnd);
        connect(m_txtView, &QPlainTextEdit::selectionChanged, this, &TextWindow::FillToTheEnd);
    }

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

    const QFontMetrics metrics(m_txtView->font());
    resize(std::max(metrics.averageCharWidth() * 90, WidthFor(widestRow)),
           metrics.lineSpacing() * 36);
}

int TextWindow::WidthFor(qreal widestRow) const {
    // Room for the widest line of a problem, and for every table row on one line: a row that
    // wraps puts its last cells under the first column.
    const QMargins margins = layout()->contentsMargins();
    const int chrome =
        margins.left() + margins.right() + 2 * m_txtView->frameWidth() +
        style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_txtView->verticalScrollBar());
    return static_cast<int>(std::ceil(widestRow + 2 * m_txtView->document()->documentMargin())) +
           chrome;
}

qreal TextWindow::AddText(qsizetype end) {
    QString part = QString::fromLatin1(m_text.constData() + m_shown, end - m_shown);
    part.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // Counted in before it goes in: the view reports a move of its caret made since the last
    // insert (a Select All) again at the end of this one, and the rest must not go in twice.
    m_shown = end;
    QTextDocument& document = *m_txtView->document();
    // The text so far ends with an empty line, whose block takes the part's first line.
    const int first = document.blockCount() - 1;
    QTextCursor cursor(&document);
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(part);
    return LineUpTables(document, document.findBlockByNumber(first));
}

void TextWindow::FillSome() {
    QElapsedTimer slice;
    slice.start();
    qreal widestRow = 0;
    while (!Whole() && slice.elapsed() < text_window::kFillSliceMs) {
        widestRow =
            std::max(widestRow, AddText(text_window::PartEnd(m_text, m_shown, text_window::kPart)));
    }
    Filled(widestRow);
}

void TextWindow::FillToTheEnd() {
    if (Whole()) {
        return;
    }
    const QTextCursor cursor = m_txtView->textCursor();
    const int anchor = cursor.anchor();
    const int position = cursor.position();
    // The end of what is in: the place after its last character.
    const int end = m_txtView->document()->characterCount() - 1;
    if (anchor != end && position != end) {
        return;
    }
    // The rest of a long test takes a moment to go in.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    Filled(AddText(m_text.size()));
    QApplication::restoreOverrideCursor();
    const int wholeEnd = m_txtView->document()->characterCount() - 1;
    QTextCursor selection(m_txtView->document());
    selection.setPosition(anchor == end ? wholeEnd : anchor);
    selection.setPosition(position == end ? wholeEnd : position, QTextCursor::KeepAnchor);
    // The view stays where the student had it: Select All leaves it there, and a click or a drag
    // is made where the student looks.
    const int top = m_txtView->verticalScrollBar()->value();
    const int left = m_txtView->horizontalScrollBar()->value();
    m_txtView->setTextCursor(selection);
    m_txtView->verticalScrollBar()->setValue(top);
    m_txtView->horizontalScrollBar()->setValue(left);
}

void TextWindow::Filled(qreal widestRow) {
    if (Whole()) {
        m_fill->stop();
    }
    // A table further on wider than the window: the window widens about its middle, within the
    // screen, unless the student has made it fill the screen.
    const int wanted = std::min(WidthFor(widestRow), text_window::Room(*this).width());
    if (wanted > width() && !isMaximized() && !isFullScreen()) {
        const int grow = wanted - width();
        QRect frame = frameGeometry().adjusted(-grow / 2, 0, grow - grow / 2, 0);
        if (const QScreen* on = screen()) {
            const QRect available = on->availableGeometry();
            frame.moveLeft(std::max(available.left(),
                                    std::min(frame.left(), available.right() + 1 - frame.width())));
        }
        resize(wanted, height());
        move(frame.topLeft());
    }
}

bool TextWindow::eventFilter(QObject* watched, QEvent* event) {
    // The rest of the text goes in once the first page is drawn.
    if (watched == m_txtView->viewport() && event->type() == QEvent::Paint) {
        watched->removeEventFilter(this);
        m_fill->start(0);
    }
    return QWidget::eventFilter(watched, event);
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
    window->resize(window->size().boundedTo(text_window::Room(parent ? *parent : *window)));
    window_frame::CenterOnWindow(*window, parent ? parent->window() : nullptr);
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

} // namespace marovin
