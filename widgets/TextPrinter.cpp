#include "TextPrinter.h"

#include "widgets/TextTables.h"

#include <QAbstractTextDocumentLayout>
#include <QFontDatabase>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace marovin {
namespace {

TextPrinter*& Installed() {
    static TextPrinter* printer = nullptr;
    return printer;
}

// Paper is bound, punched and held at its edges: no line nearer to one than this.
constexpr qreal kLeastMarginMm = 15;

// The top of a block's first line and the bottom of its last, where the page layout put them.
qreal LinesTop(const QTextBlock& block) {
    const QTextLayout* layout = block.layout();
    return layout->position().y() + (layout->lineCount() > 0 ? layout->lineAt(0).y() : 0);
}

qreal LinesBottom(const QTextBlock& block) {
    const QTextLayout* layout = block.layout();
    const int lines = layout->lineCount();
    return layout->position().y() + (lines > 0 ? layout->lineAt(lines - 1).rect().bottom()
                                               : layout->boundingRect().bottom());
}

// A paragraph (lines between blank ones: a problem, the score) that would run over the foot of
// a page starts on the next one, if it fits on a page at all.
void KeepParagraphsOnOnePage(QTextDocument& document) {
    const qreal pageHeight = document.pageSize().height();
    const auto pageOf = [pageHeight](qreal y) {
        return static_cast<int>(std::floor(y / pageHeight));
    };
    const auto blank = [](const QTextBlock& b) { return b.text().trimmed().isEmpty(); };
    // Asking for a block's place lays the document out as far as that block.
    document.documentLayout()->documentSize();
    for (QTextBlock first = document.begin(); first.isValid();) {
        if (blank(first)) {
            first = first.next();
            continue;
        }
        QTextBlock last = first;
        while (last.next().isValid() && !blank(last.next())) {
            last = last.next();
        }
        document.documentLayout()->blockBoundingRect(last);
        const qreal top = LinesTop(first);
        const qreal bottom = LinesBottom(last);
        // The page's own top and bottom margin (the document's) take a little of each page.
        const qreal room = pageHeight - 2 * document.documentMargin();
        if (pageOf(top) != pageOf(bottom - 1) && bottom - top <= room) {
            QTextBlockFormat format;
            format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            QTextCursor(first).mergeBlockFormat(format);
        }
        first = last.next();
    }
}

} // namespace

std::unique_ptr<QTextDocument> PrintedDocument(QPrinter& printer, const QString& text) {
    QMarginsF margins = printer.pageLayout().margins(QPageLayout::Millimeter);
    margins = QMarginsF(
        std::max(margins.left(), kLeastMarginMm), std::max(margins.top(), kLeastMarginMm),
        std::max(margins.right(), kLeastMarginMm), std::max(margins.bottom(), kLeastMarginMm));
    printer.setPageMargins(margins, QPageLayout::Millimeter);

    auto document = std::make_unique<QTextDocument>();
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSizeF(10);
    document->setDefaultFont(font);
    QString plain = text;
    plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    document->setPlainText(plain);
    // Laid out on the printer itself, so the font keeps its size on paper.
    document->documentLayout()->setPaintDevice(&printer);
    // Even in a fixed pitch, a cell as long as the fixed tab distance moves its row's later cells
    // one column on. Measured on the printer, as the page lays the text out.
    LineUpTables(*document);
    document->setPageSize(printer.pageLayout().paintRectPixels(printer.resolution()).size());
    KeepParagraphsOnOnePage(*document);
    return document;
}

bool PrintPlainText(QPrinter& printer, const QString& documentName, const QString& text) {
    printer.setDocName(documentName);
    const std::unique_ptr<QTextDocument> printed = PrintedDocument(printer, text);
    QTextDocument& document = *printed;

    QPainter painter;
    if (!painter.begin(&printer)) {
        return false;
    }
    const QRectF page(QPointF(0, 0), document.pageSize());
    const int pages = document.pageCount();
    for (int p = 0; p < pages; ++p) {
        if (p > 0 && !printer.newPage()) {
            painter.end();
            return false;
        }
        painter.save();
        painter.translate(0, -p * page.height());
        document.drawContents(&painter, page.translated(0, p * page.height()));
        painter.restore();
    }
    return painter.end() && printer.printerState() != QPrinter::Error;
}

PrintOutcome DialogTextPrinter::Print(QWidget* parent, const QString& documentName,
                                      const QString& text) {
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QObject::tr("Print %1").arg(documentName));
    if (dialog.exec() != QDialog::Accepted) {
        return PrintOutcome::Cancelled;
    }
    return PrintPlainText(printer, documentName, text) ? PrintOutcome::Printed
                                                       : PrintOutcome::Failed;
}

TextPrinter& CurrentTextPrinter() {
    static DialogTextPrinter desktop;
    return Installed() ? *Installed() : desktop;
}

ScopedTextPrinter::ScopedTextPrinter(TextPrinter& printer) : m_previous(Installed()) {
    Installed() = &printer;
}

ScopedTextPrinter::~ScopedTextPrinter() {
    Installed() = m_previous;
}

} // namespace marovin
