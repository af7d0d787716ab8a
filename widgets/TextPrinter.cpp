#include "widgets/TextPrinter.h"

#include "widgets/TextTables.h"
#include "widgets/ToolWindows.h"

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
#include <vector>

namespace marovin {
namespace {

TextPrinter*& Installed() {
    static TextPrinter* printer = nullptr;
    return printer;
}

// Paper is bound, punched and held at its edges: no line nearer to one than this.
constexpr qreal kLeastMarginMm = 15;

// A paragraph this long is longer than any page: it is laid out in pieces of this many lines,
// so a page never takes more than a piece before it is full.
constexpr qsizetype kPieceLines = 1024;
// Qt keeps a layout's positions in 26.6 fixed-point numbers, so a document can be at most
// 2^31 / 64 device pixels tall; a page that grows past half of that is not laid out.
constexpr qreal kLayoutLimit = 33554431.0;

// Qt's fixed-point number of a position or height, cut toward zero as Qt cuts it.
qint64 Fixed(qreal value) {
    return static_cast<qint64>(value * 64);
}

// One page of a printout on its way to the printer, a document of its own: lines are appended a
// group at a time (a problem, the score), each with its tables lined up, until the page is full.
// A group that would run over its foot and fits on a page begins the next page; any other text
// runs on to the next page line by line. Every line of the text is one block of the document,
// so block n is line first + n of the text.
//
// Where the page ends is worked out here, from the heights of its lines, by the rule Qt's page
// layout follows: a line goes where all of it fits above the page's foot, and moves the next one
// down by its height rounded up to a whole pixel. What does not fit is taken off again and begins
// the next page, so what stays lies on the one page, where Qt's layout put it as the page filled:
// the finished page is not laid out again. Qt's own breaking of a long document into pages now
// and then leaves a line standing across the foot of a page, cut there and printed again at the
// top of the next one, or starts a page one page too late.
class PrintedPage {
public:
    PrintedPage(QPrinter& printer, const QFont& font, QSizeF pageSize, qsizetype firstLine)
        : m_firstLine(firstLine), m_page(Fixed(pageSize.height())) {
        m_document.setDefaultFont(font);
        // Laid out on the printer itself, so the font keeps its size on paper.
        m_document.documentLayout()->setPaintDevice(&printer);
        m_document.setPageSize(pageSize);
        m_end = QTextCursor(&m_document);
    }

    // Lines i to next - 1 of `lines`, the first in a block of its own: not in the previous
    // block's format, which may carry a table's stops.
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
        m_document.documentLayout()->blockBoundingRect(m_end.block());
        if (first) {
            // The document's margin, in the printer's pixels, stands above the page's first line
            // and below its last.
            m_y = Fixed(head.layout()->position().y());
            m_foot = m_page - m_y;
        }

        // The group's lines, block by block.
        std::vector<std::vector<Line>> blocks;
        for (QTextBlock block = head; block.isValid(); block = block.next()) {
            const QTextLayout* layout = block.layout();
            std::vector<Line>& blockLines = blocks.emplace_back();
            for (int k = 0; k < layout->lineCount(); ++k) {
                const QTextLine line = layout->lineAt(k);
                blockLines.push_back(
                    {Fixed(std::ceil(line.ascent() + line.descent() + line.leading())),
                     Fixed(line.height())});
            }
        }
        // Kept on one page: begun on the next one where it would run over the foot of this
        // one, when it fits on a page at all.
        if (keepWhole && !first && !Fits(blocks, m_y, m_foot) &&
            Fits(blocks, m_page - m_foot, m_foot)) {
            m_full = true;
        }
        for (const std::vector<Line>& blockLines : blocks) {
            for (const Line& line : blockLines) {
                if (m_y + line.height > m_foot) {
                    m_full = true;
                }
                m_y += line.advance;
            }
            m_blockFits.push_back(!m_full);
        }
    }

    // Whether a line has been appended that does not fit on the page.
    bool Full() const { return m_full; }
    // Whether the layout is still well inside what its numbers can hold.
    bool Sound() const { return m_y >= 0 && m_y < Fixed(kLayoutLimit / 2); }

    // Ends the page before the first line that does not fit on it, and gives the number of that
    // line in the whole text; -1 when nothing follows the page's lines. A first line taller than
    // a page has the page to itself.
    qsizetype CutAtFoot() {
        auto from = std::find(m_blockFits.begin(), m_blockFits.end(), false);
        if (from == m_blockFits.begin()) {
            ++from;
        }
        if (from >= m_blockFits.end()) {
            return -1;
        }
        const auto blockNumber = static_cast<int>(from - m_blockFits.begin());
        const QTextBlock block = m_document.findBlockByNumber(blockNumber);
        // Taking the line break before the block away joins the last line kept with the rest,
        // which gives it the rest's format: it keeps its own.
        const QTextBlockFormat kept = block.previous().blockFormat();
        QTextCursor rest(&m_document);
        rest.setPosition(block.position() - 1);
        rest.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        rest.removeSelectedText();
        rest.setBlockFormat(kept);
        m_blockFits.erase(from, m_blockFits.end());
        return m_firstLine + blockNumber;
    }

    QTextDocument& Document() { return m_document; }

private:
    struct Line {
        qint64 advance; // to the next line
        qint64 height;  // of the line itself
    };

    // Whether the lines all go on the page, from `y` above a foot at `foot`.
    static bool Fits(const std::vector<std::vector<Line>>& blocks, qint64 y, qint64 foot) {
        for (const std::vector<Line>& blockLines : blocks) {
            for (const Line& line : blockLines) {
                if (y + line.height > foot) {
                    return false;
                }
                y += line.advance;
            }
        }
        return true;
    }

    QTextDocument m_document;
    QTextCursor m_end;
    qsizetype m_firstLine;
    bool m_empty = true;
    // Where the lines fall, in Qt's fixed-point numbers: the page's height, where the next line
    // starts and the page's foot, whether the page is full, and whether each block fits on it.
    qint64 m_page;
    qint64 m_y = 0;
    qint64 m_foot = 0;
    bool m_full = false;
    std::vector<bool> m_blockFits;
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
    qsizetype i = 0;
    do {
        auto page = std::make_unique<PrintedPage>(printer, font, pageSize, i);
        qsizetype cut = -1;
        while (i < lines.size()) {
            qsizetype next = KeptTogetherEnd(lines, i);
            // A paragraph longer than any page is not kept whole: it goes on in pieces.
            const bool keepWhole = next - i <= kPieceLines;
            next = std::min(next, i + kPieceLines);
            page->Append(lines, i, next, keepWhole);
            i = next;
            if (!page->Sound()) {
                return false;
            }
            if (page->Full()) {
                cut = page->CutAtFoot();
                break;
            }
        }
        QTextDocument& document = page->Document();
        if (!handle(document, document.pageCount())) {
            return true;
        }
        if (cut >= 0) {
            i = cut;
        }
    } while (i < lines.size());
    return true;
}

std::vector<std::unique_ptr<QTextDocument>> PrintedPages(QPrinter& printer, const QString& text) {
    std::vector<std::unique_ptr<QTextDocument>> pages;
    LayOutPrintout(printer, text, [&pages](QTextDocument& document, int) {
        std::unique_ptr<QTextDocument>& page = pages.emplace_back(document.clone());
        page->documentLayout()->setPaintDevice(document.documentLayout()->paintDevice());
        page->setPageSize(document.pageSize());
        return true;
    });
    return pages;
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
    // Over a modal window (the test summary) a minimised print dialog would take that window
    // with it and leave the program waiting for an answer nothing on the screen can give.
    OfferNoMinimiseOrMaximise(dialog);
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
