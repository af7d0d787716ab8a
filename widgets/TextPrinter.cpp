#include "widgets/TextPrinter.h"

#include "widgets/TextTables.h"
#include "widgets/ToolWindows.h"

#include <QAbstractTextDocumentLayout>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QPainter>
#include <QPalette>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

namespace marovin {
namespace text_printer {
namespace {

TextPrinter*& Installed() {
    static TextPrinter* printer = nullptr;
    return printer;
}

// Paper is bound, punched and held at its edges: no line nearer to one than this.
constexpr qreal kLeastMarginMm = 15;

// A paragraph this long is longer than any page: it is not kept whole, and goes onto the pages
// in pieces of this many lines, or more where a table runs on, so that each page lays out little
// more than it holds, and a table's columns are lined up as one.
constexpr qsizetype kWholeLines = 1024;
constexpr qsizetype kPieceLines = 32;
// Qt keeps a layout's positions in 26.6 fixed-point numbers, so a document can be at most
// 2^31 / 64 device pixels tall; a text that grows past half of that is not laid out.
constexpr qreal kLayoutLimit = 33554431.0;
// A printout's document holds this many pages' lines at most before it begins again with the
// next page: far from the limit, and a few dozen pages' layouts in memory, not the whole text's.
constexpr int kDocumentPages = 64;

// Qt's fixed-point number of a position or height, cut toward zero as Qt cuts it.
qint64 Fixed(qreal value) {
    return static_cast<qint64>(value * 64);
}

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

bool IsTableRow(const QString& line) {
    return line.contains(QLatin1Char('\t'));
}

// Where the piece of a paragraph too long to be kept whole that begins at line i ends, the
// paragraph ending before `end`.
qsizetype PieceEnd(const QStringList& lines, qsizetype i, qsizetype end) {
    qsizetype piece = std::min(end, i + kPieceLines);
    while (piece < end && piece < i + kWholeLines && IsTableRow(lines[piece - 1]) &&
           IsTableRow(lines[piece])) {
        ++piece;
    }
    return piece;
}

void SetPrintMargins(QPrinter& printer) {
    QMarginsF margins = printer.pageLayout().margins(QPageLayout::Millimeter);
    margins = QMarginsF(
        std::max(margins.left(), kLeastMarginMm), std::max(margins.top(), kLeastMarginMm),
        std::max(margins.right(), kLeastMarginMm), std::max(margins.bottom(), kLeastMarginMm));
    printer.setPageMargins(margins, QPageLayout::Millimeter);
}

// A printout's text laid out for its pages, a page at a time. The lines go into one document in
// a single column, without Qt's pages, a group at a time (a problem, the score), each with its
// tables lined up: every line of the text is one block, so block n is line first + n of the
// text. Each line is laid out once; the pages are worked out here, from where the lines lie: a
// line goes on the page while all of it fits above the page's foot, a group that would run over
// the foot and fits on a page begins the next page, and any other text runs on to the next page
// line by line. Each page then draws its own lines, moved up to the top of the paper. Qt's own
// breaking of a long document into pages now and then leaves a line standing across the foot of
// a page, cut there and printed again at the top of the next one, or starts a page one page too
// late; and a document of its own for each page lays out again each line that did not fit.
class Printout {
public:
    Printout(QPrinter& printer, const QFont& font, QSizeF pageSize, const QStringList& lines)
        : m_lines(lines), m_page(Fixed(pageSize.height())) {
        m_document.setDefaultFont(font);
        // Laid out on the printer itself, so the font keeps its size on paper.
        m_document.documentLayout()->setPaintDevice(&printer);
        m_document.setTextWidth(pageSize.width());
        Restart(0);
    }

    // Works out the next page: false when the text has no more, or cannot be laid out (Failed).
    bool NextPage() {
        if (m_failed || m_next >= LineCount()) {
            return false;
        }
        m_pageStart = m_next;
        if (!m_top.empty() && m_pageStart == BlockStart(BlockOfLine(m_pageStart)) &&
            Top(m_pageStart) > kDocumentPages * m_page) {
            Restart(m_firstLine + BlockOfLine(m_pageStart));
            m_pageStart = m_next = 0;
        }
        if (m_top.empty()) {
            bool keepWhole = true;
            if (!LayOut(GroupEnd(m_firstLine, keepWhole))) {
                return false;
            }
        }
        m_pageTop = Top(m_pageStart);
        if (m_pageStart != BlockStart(BlockOfLine(m_pageStart))) {
            // The rest of a line of text taller than a page: it goes on by itself.
            const qsizetype end = BlockStart(BlockOfLine(m_pageStart) + 1);
            m_next = std::max(Cut(m_pageStart, end), m_pageStart + 1);
            return true;
        }
        const qsizetype firstLine = m_firstLine + BlockOfLine(m_pageStart);
        for (qsizetype i = firstLine; i < m_lines.size();) {
            bool keepWhole = true;
            const qsizetype next = GroupEnd(i, keepWhole);
            if (!LayOut(next)) {
                return false;
            }
            const qsizetype from = BlockStart(static_cast<int>(i - m_firstLine));
            const qsizetype to = BlockStart(static_cast<int>(next - m_firstLine));
            // Kept on one page: begun on the next one where it would run over the foot of this
            // one, when it fits on a page at all.
            if (keepWhole && i != firstLine && Cut(from, to) < to &&
                Cut(from, to, Top(from)) == to) {
                m_next = from;
                return true;
            }
            m_next = Cut(from, to);
            if (m_next < to) {
                // A line taller than a page has the page to itself, as does the rest of a line of
                // text whose first line is the page's first: anything else goes to the next
                // page from the start of its line of text.
                const int cutBlock = BlockOfLine(m_next);
                if (cutBlock != BlockOfLine(m_pageStart)) {
                    m_next = BlockStart(cutBlock);
                }
                if (m_next == m_pageStart) {
                    ++m_next;
                }
                return true;
            }
            i = next;
        }
        return true;
    }

    bool Failed() const { return m_failed; }

    // The lines of the text the page holds, from its first to its last line with anything on it,
    // and whether it goes on with a line of text begun on the page before.
    qsizetype FirstTextLine() const { return m_firstLine + BlockOfLine(m_pageStart); }
    qsizetype EndTextLine() const { return m_firstLine + BlockOfLine(m_next - 1) + 1; }
    bool GoesOn() const { return m_pageStart != BlockStart(BlockOfLine(m_pageStart)); }

    // Draws the page's lines where the page puts them, in the text's colour as a document would.
    void Draw(QPainter& painter) const {
        const qreal shift = m_topMargin - static_cast<qreal>(m_pageTop) / 64;
        const QPalette palette;
        painter.setPen(palette.color(QPalette::Text));
        for (int block = BlockOfLine(m_pageStart); block <= BlockOfLine(m_next - 1); ++block) {
            const QTextLayout* layout = m_blocks[static_cast<std::size_t>(block)].layout();
            const qsizetype from = std::max(BlockStart(block), m_pageStart);
            const qsizetype to = std::min(BlockStart(block + 1), m_next);
            if (from == BlockStart(block) && to == BlockStart(block + 1)) {
                layout->draw(&painter, QPointF(0, shift));
                continue;
            }
            // Part of a line of text taller than a page: only its lines on this page.
            for (qsizetype k = from; k < to; ++k) {
                layout->lineAt(static_cast<int>(k - BlockStart(block)))
                    .draw(&painter, layout->position() + QPointF(0, shift));
            }
        }
    }

private:
    // Empties the document for the lines from `firstLine` on.
    void Restart(qsizetype firstLine) {
        m_document.clear();
        m_end = QTextCursor(&m_document);
        m_firstLine = firstLine;
        m_blocks.clear();
        m_blockLine.assign(1, 0);
        m_top.clear();
        m_height.clear();
    }

    // Where the lines that go onto one page together from line i of the text end, and whether
    // they are kept whole. A paragraph longer than any page is not: it goes on in pieces.
    qsizetype GroupEnd(qsizetype i, bool& keepWhole) const {
        const qsizetype end = KeptTogetherEnd(m_lines, i);
        keepWhole = end - i <= kWholeLines;
        return keepWhole ? end : PieceEnd(m_lines, i, end);
    }

    // Lays the text out up to line `end` of the text, the lines not yet in the document in a
    // group whose first line is a block of its own: not in the previous block's format, which
    // may carry a table's stops.
    bool LayOut(qsizetype end) {
        const qsizetype from = m_firstLine + static_cast<qsizetype>(m_blocks.size());
        if (end <= from) {
            return true;
        }
        const bool first = m_blocks.empty();
        const int start = m_end.position();
        if (!first) {
            m_end.insertBlock(QTextBlockFormat(), QTextCharFormat());
        }
        m_end.insertText(m_lines.mid(from, end - from).join(QLatin1Char('\n')));
        const QTextBlock head = m_document.findBlock(first ? start : start + 1);
        LineUpTables(m_document, head);
        m_document.documentLayout()->blockBoundingRect(m_end.block());
        if (first) {
            // The document's margin, in the printer's pixels, stands above the page's first line
            // and below its last.
            m_topMargin = head.layout()->position().y();
        }
        for (QTextBlock block = head; block.isValid(); block = block.next()) {
            const QTextLayout* layout = block.layout();
            const qreal y = layout->position().y();
            for (int k = 0; k < layout->lineCount(); ++k) {
                const QTextLine line = layout->lineAt(k);
                m_top.push_back(Fixed(y + line.y()));
                m_height.push_back(Fixed(line.height()));
            }
            m_blocks.push_back(block);
            m_blockLine.push_back(static_cast<qsizetype>(m_top.size()));
        }
        const qint64 bottom = m_top.empty() ? 0 : m_top.back() + m_height.back();
        if (bottom < 0 || bottom >= Fixed(kLayoutLimit / 2)) {
            m_failed = true;
            return false;
        }
        return true;
    }

    // The first of the document's lines `from` to `to` that does not go on the page, when line
    // `from` is at `y` on it and the page's first line at its top; `to` when they all go on it.
    qsizetype Cut(qsizetype from, qsizetype to) const { return Cut(from, to, m_pageTop); }
    qsizetype Cut(qsizetype from, qsizetype to, qint64 pageTop) const {
        const qint64 top = Fixed(m_topMargin);
        const qint64 foot = m_page - top;
        for (qsizetype k = from; k < to; ++k) {
            if (top + Top(k) - pageTop + Height(k) > foot) {
                return k;
            }
        }
        return to;
    }

    qsizetype LineCount() const {
        if (m_firstLine + static_cast<qsizetype>(m_blocks.size()) < m_lines.size()) {
            return std::numeric_limits<qsizetype>::max();
        }
        return static_cast<qsizetype>(m_top.size());
    }
    qint64 Top(qsizetype line) const { return m_top[static_cast<std::size_t>(line)]; }
    qint64 Height(qsizetype line) const { return m_height[static_cast<std::size_t>(line)]; }
    qsizetype BlockStart(int block) const { return m_blockLine[static_cast<std::size_t>(block)]; }
    // The block that holds the document's line `line`.
    int BlockOfLine(qsizetype line) const {
        const auto after = std::upper_bound(m_blockLine.begin(), m_blockLine.end(), line);
        return static_cast<int>(after - m_blockLine.begin()) - 1;
    }

    const QStringList& m_lines;
    QTextDocument m_document;
    QTextCursor m_end;
    bool m_failed = false;
    // The text's line in the document's first block; the blocks; for each block, the number of
    // its first line among the document's lines; for each of those, its top and height in Qt's
    // fixed-point numbers.
    qsizetype m_firstLine = 0;
    std::vector<QTextBlock> m_blocks;
    std::vector<qsizetype> m_blockLine;
    std::vector<qint64> m_top;
    std::vector<qint64> m_height;
    // The page's height, the document's top margin, and the page worked out last: its first
    // line, that line's top, and the line after its last.
    qint64 m_page;
    qreal m_topMargin = 0;
    qsizetype m_pageStart = 0;
    qint64 m_pageTop = 0;
    qsizetype m_next = 0;
};

QStringList PrintedLines(QPrinter& printer, const QString& text) {
    SetPrintMargins(printer);
    QString plain = text;
    plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // A lone carriage return ends a block of the document too: as a line end, block n stays line n.
    plain.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList lines = plain.split(QLatin1Char('\n'));
    // Blank lines after the last one with words print nothing, and start no page of their own.
    while (lines.size() > 1 && IsBlank(lines.last())) {
        lines.removeLast();
    }
    return lines;
}

QFont PrintedFont() {
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSizeF(10);
    return font;
}

QSizeF PageSize(const QPrinter& printer) {
    return printer.pageLayout().paintRectPixels(printer.resolution()).size();
}

} // namespace
} // namespace text_printer

std::vector<std::unique_ptr<QTextDocument>> PrintedPages(QPrinter& printer, const QString& text) {
    const QStringList lines = text_printer::PrintedLines(printer, text);
    const QFont font = text_printer::PrintedFont();
    const QSizeF pageSize = text_printer::PageSize(printer);
    text_printer::Printout printout(printer, font, pageSize, lines);
    std::vector<std::unique_ptr<QTextDocument>> pages;
    while (printout.NextPage()) {
        if (printout.GoesOn()) {
            continue;
        }
        auto& page = pages.emplace_back(std::make_unique<QTextDocument>());
        page->setDefaultFont(font);
        page->documentLayout()->setPaintDevice(&printer);
        page->setPageSize(pageSize);
        QTextCursor(page.get())
            .insertText(lines
                            .mid(printout.FirstTextLine(),
                                 printout.EndTextLine() - printout.FirstTextLine())
                            .join(QLatin1Char('\n')));
        LineUpTables(*page);
    }
    if (printout.Failed()) {
        pages.clear();
    }
    return pages;
}

bool PrintPlainText(QPrinter& printer, const QString& documentName, const QString& text) {
    printer.setDocName(documentName);
    const QStringList lines = text_printer::PrintedLines(printer, text);
    text_printer::Printout printout(printer, text_printer::PrintedFont(),
                                    text_printer::PageSize(printer), lines);
    QPainter painter;
    bool started = false;
    while (printout.NextPage()) {
        if (!started) {
            if (!painter.begin(&printer)) {
                return false;
            }
            started = true;
        } else if (!printer.newPage()) {
            painter.end();
            return false;
        }
        printout.Draw(painter);
    }
    if (!started) {
        return false;
    }
    const bool ended = painter.end();
    return !printout.Failed() && ended && printer.printerState() != QPrinter::Error;
}

DialogTextPrinter::DialogTextPrinter(PaperPrint print)
    : m_print(print ? std::move(print) : PaperPrint(PrintPlainText)) {}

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
    // A long text holds the program for seconds while it goes to the printer: the hourglass says
    // so from the student's choice on, and the default pointer is back before anything else
    // asks for the student (a box saying the printing failed).
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const bool printed = m_print(printer, documentName, text);
    QGuiApplication::restoreOverrideCursor();
    return printed ? PrintOutcome::Printed : PrintOutcome::Failed;
}

TextPrinter& CurrentTextPrinter() {
    static DialogTextPrinter desktop;
    return text_printer::Installed() ? *text_printer::Installed() : desktop;
}

ScopedTextPrinter::ScopedTextPrinter(TextPrinter& printer) : m_previous(text_printer::Installed()) {
    text_printer::Installed() = &printer;
}

ScopedTextPrinter::~ScopedTextPrinter() {
    text_printer::Installed() = m_previous;
}

} // namespace marovin
