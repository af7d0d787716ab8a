#include "widgets/TextPrinter.h"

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

// Qt lays text out in 26.6 fixed-point numbers, so a document can be at most 2^31 / 64 device
// pixels tall: about 2,660 A4 pages at a printer's 1200 dpi. Past that its positions wrap round
// and it reports one page, or pages that start far into the text. A printout is therefore laid
// out in parts of a few dozen pages, each its own document; every part but the last ends where
// a page of the whole printout ends, so the parts printed one after another are the pages of one
// layout of the whole text.
constexpr qreal kLayoutLimit = 33554431.0;
constexpr int kPartPages = 64;
// A paragraph this long is longer than any page: it is laid out in pieces of this many lines,
// so a part never grows by more than a piece before it is cut.
constexpr qsizetype kPieceLines = 1024;

// One part of a printout on its way to the printer: lines are appended a group at a time (a
// problem, the score), each with its tables lined up, and started on the next page where it
// would run over the foot of one but fits on a page. Every line of the
// text is one block of the document, so block n is line first + n of the text. Appending lays
// out only what is appended, so a part costs one layout, not one a page.
class PrintoutPart {
public:
    PrintoutPart(QPrinter& printer, const QFont& font, QSizeF pageSize, qsizetype firstLine)
        : m_firstLine(firstLine) {
        m_document.setDefaultFont(font);
        // Laid out on the printer itself, so the font keeps its size on paper.
        m_document.documentLayout()->setPaintDevice(&printer);
        m_document.setPageSize(pageSize);
        m_end = QTextCursor(&m_document);
    }

    QTextDocument& Document() { return m_document; }

    // Lines i to next - 1 of `lines`, the first in a block of its own: not in the previous
    // block's format, which may carry a table's stops or a page break.
    void Append(const QStringList& lines, qsizetype i, qsizetype next, bool keepWhole) {
        const bool first = m_empty;
        m_empty = false;
        const int start = m_end.position();
        if (!first) {
            m_end.insertBlock(QTextBlockFormat(), QTextCharFormat());
        }
        m_end.insertText(lines.mid(i, next - i).join(QLatin1Char('\n')));
        const QTextBlock head = m_document.findBlock(first ? start : start + 1);
        LineUpTables(m_document, head);
        const QTextBlock last = m_end.block();
        m_document.documentLayout()->blockBoundingRect(last);
        const qreal top = LinesTop(head);
        const qreal bottom = LinesBottom(last);
        m_bottom = bottom;
        if (keepWhole && PageOf(top) != PageOf(bottom - 1) && bottom - top <= Room()) {
            QTextBlockFormat format;
            format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            QTextCursor(head).mergeBlockFormat(format);
            m_document.documentLayout()->blockBoundingRect(last);
            m_bottom = LinesBottom(last);
        }
    }

    // The page the text laid so far ends on, from 0.
    int LastPage() const { return PageOf(m_bottom - 1); }
    // Whether the layout is still well inside what its numbers can hold.
    bool Sound() const { return m_bottom >= 0 && m_bottom < kLayoutLimit / 2; }

    // Ends the part before the first line that has anything on page `page` or a later one, and
    // gives the number of that line in the whole text; -1 when the part's first line is on it
    // already (the part cannot end there).
    qsizetype CutBefore(int page) {
        const qreal foot = page * m_document.pageSize().height();
        QTextBlock block = m_document.lastBlock();
        while (block.previous().isValid() && LinesBottom(block.previous()) > foot) {
            block = block.previous();
        }
        if (block.blockNumber() == 0) {
            return -1;
        }
        QTextCursor rest(&m_document);
        rest.setPosition(block.position() - 1);
        rest.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        const qsizetype line = m_firstLine + block.blockNumber();
        rest.removeSelectedText();
        return line;
    }

private:
    int PageOf(qreal y) const {
        return static_cast<int>(std::floor(y / m_document.pageSize().height()));
    }
    // The page's own top and bottom margin (the document's) take a little of each page.
    qreal Room() const { return m_document.pageSize().height() - 2 * m_document.documentMargin(); }

    QTextDocument m_document;
    QTextCursor m_end;
    qsizetype m_firstLine;
    bool m_empty = true;
    qreal m_bottom = 0;
};

bool IsBlank(const QString& line) {
    return line.trimmed().isEmpty();
}

// A problem's heading as the exports write it: "Problem 12".
bool IsProblemHeading(const QString& line) {
    static const QString heading = QStringLiteral("Problem ");
    if (!line.startsWith(heading) || line.size() == heading.size()) {
        return false;
    }
    return std::all_of(line.begin() + heading.size(), line.end(),
                       [](QChar c) { return c.isDigit(); });
}

// Where the lines that go onto one page together, from line i, end. A problem runs from its
// heading to its last line before the next problem or the answer list: its question, the table
// under it after an empty line, its options and an answer printed with it, so that no question
// stands at the foot of a page with its figures or options on the next. Any other text goes by
// runs of lines between blank ones (the score), and a blank line by itself.
qsizetype KeptTogetherEnd(const QStringList& lines, qsizetype i) {
    if (IsBlank(lines[i])) {
        return i + 1;
    }
    qsizetype end = i + 1;
    if (IsProblemHeading(lines[i])) {
        for (qsizetype next = i + 1; next < lines.size() && !IsProblemHeading(lines[next]) &&
                                     lines[next] != QStringLiteral("Answers:");
             ++next) {
            if (!IsBlank(lines[next])) {
                end = next + 1;
            }
        }
        return end;
    }
    while (end < lines.size() && !IsBlank(lines[end])) {
        ++end;
    }
    return end;
}

void SetPrintMargins(QPrinter& printer) {
    QMarginsF margins = printer.pageLayout().margins(QPageLayout::Millimeter);
    margins = QMarginsF(
        std::max(margins.left(), kLeastMarginMm), std::max(margins.top(), kLeastMarginMm),
        std::max(margins.right(), kLeastMarginMm), std::max(margins.bottom(), kLeastMarginMm));
    printer.setPageMargins(margins, QPageLayout::Millimeter);
}

} // namespace

bool LayOutPrintout(QPrinter& printer, const QString& text, const PrintoutPartHandler& handle) {
    SetPrintMargins(printer);
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSizeF(10);
    const QSizeF pageSize = printer.pageLayout().paintRectPixels(printer.resolution()).size();
    // Even in a fixed pitch, a cell as long as the fixed tab distance moves its row's later cells
    // one column on: the tables are measured on the printer, as the page lays the text out.
    QString plain = text;
    plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // A lone carriage return ends a block of the document too: as a line end, block n stays line n.
    plain.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList lines = plain.split(QLatin1Char('\n'));
    // Blank lines after the last one with words print nothing, and start no page of their own.
    while (lines.size() > 1 && IsBlank(lines.last())) {
        lines.removeLast();
    }
    // Pages of a part: well inside the layout's reach whatever the paper.
    const int partPages =
        std::clamp(static_cast<int>(kLayoutLimit / 4 / pageSize.height()), 1, kPartPages);

    qsizetype i = 0;
    do {
        auto part = std::make_unique<PrintoutPart>(printer, font, pageSize, i);
        qsizetype cut = -1;
        while (i < lines.size()) {
            qsizetype next = KeptTogetherEnd(lines, i);
            // A paragraph longer than any page is not kept whole: it goes on in pieces.
            const bool keepWhole = next - i <= kPieceLines;
            next = std::min(next, i + kPieceLines);
            part->Append(lines, i, next, keepWhole);
            i = next;
            if (!part->Sound()) {
                return false;
            }
            if (part->LastPage() >= partPages) {
                cut = part->CutBefore(partPages);
                if (cut >= 0) {
                    break;
                }
            }
        }
        QTextDocument& document = part->Document();
        const int pages = cut >= 0 ? partPages : document.pageCount();
        if (!handle(document, pages)) {
            return true;
        }
        if (cut >= 0) {
            i = cut;
        }
    } while (i < lines.size());
    return true;
}

std::unique_ptr<QTextDocument> PrintedDocument(QPrinter& printer, const QString& text) {
    std::unique_ptr<QTextDocument> first;
    LayOutPrintout(printer, text, [&first](QTextDocument& document, int) {
        first.reset(document.clone());
        first->documentLayout()->setPaintDevice(document.documentLayout()->paintDevice());
        first->setPageSize(document.pageSize());
        return false;
    });
    return first;
}

bool PrintPlainText(QPrinter& printer, const QString& documentName, const QString& text) {
    printer.setDocName(documentName);
    QPainter painter;
    bool started = false;
    bool failed = false;
    const bool laidOut = LayOutPrintout(printer, text, [&](QTextDocument& document, int pages) {
        const QRectF page(QPointF(0, 0), document.pageSize());
        for (int p = 0; p < pages; ++p) {
            if (!started) {
                if (!painter.begin(&printer)) {
                    failed = true;
                    return false;
                }
                started = true;
            } else if (!printer.newPage()) {
                failed = true;
                return false;
            }
            painter.save();
            painter.translate(0, -p * page.height());
            document.drawContents(&painter, page.translated(0, p * page.height()));
            painter.restore();
        }
        return true;
    });
    if (!started) {
        return false;
    }
    const bool ended = painter.end();
    return laidOut && !failed && ended && printer.printerState() != QPrinter::Error;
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
