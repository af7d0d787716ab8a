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

// Appends `plain` to the empty `document`, paginated, paragraph by paragraph (lines between blank
// ones: a problem, the score): each with its tables lined up, and started on the next page where
// it would run over the foot of one but fits on a page. Appending lays out only what is
// appended, so a printout of thousands of problems costs one layout, not one a page.
void AppendKeepingParagraphsWhole(QTextDocument& document, const QString& plain) {
    const qreal pageHeight = document.pageSize().height();
    const auto pageOf = [pageHeight](qreal y) {
        return static_cast<int>(std::floor(y / pageHeight));
    };
    // The page's own top and bottom margin (the document's) take a little of each page.
    const qreal room = pageHeight - 2 * document.documentMargin();
    const QStringList lines = plain.split(QLatin1Char('\n'));
    const auto blank = [&lines](qsizetype i) { return lines[i].trimmed().isEmpty(); };
    QTextCursor end(&document);
    // Lines i to next - 1, the first in a block of its own: not in the previous block's format,
    // which may carry a table's stops or a page break.
    const auto append = [&](qsizetype i, qsizetype next) {
        if (i > 0) {
            end.insertBlock(QTextBlockFormat(), QTextCharFormat());
        }
        end.insertText(lines.mid(i, next - i).join(QLatin1Char('\n')));
    };
    for (qsizetype i = 0; i < lines.size();) {
        if (blank(i)) {
            append(i, i + 1);
            ++i;
            continue;
        }
        qsizetype next = i + 1;
        while (next < lines.size() && !blank(next)) {
            ++next;
        }
        const int start = end.position();
        append(i, next);
        const QTextBlock first = document.findBlock(i > 0 ? start + 1 : start);
        LineUpTables(document, first);
        const QTextBlock last = end.block();
        document.documentLayout()->blockBoundingRect(last);
        const qreal top = LinesTop(first);
        const qreal bottom = LinesBottom(last);
        if (pageOf(top) != pageOf(bottom - 1) && bottom - top <= room) {
            QTextBlockFormat format;
            format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            QTextCursor(first).mergeBlockFormat(format);
        }
        i = next;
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
    // Laid out on the printer itself, so the font keeps its size on paper.
    document->documentLayout()->setPaintDevice(&printer);
    document->setPageSize(printer.pageLayout().paintRectPixels(printer.resolution()).size());
    // Even in a fixed pitch, a cell as long as the fixed tab distance moves its row's later cells
    // one column on: the tables are measured on the printer, as the page lays the text out.
    AppendKeepingParagraphsWhole(*document, plain);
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
