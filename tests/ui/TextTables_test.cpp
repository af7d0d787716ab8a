// The tables of exported problems read as columns: in the text window (each table on its own
// column widths, every row on one line, ordinary text still wrapping) and on the printed page,
// for a generated test over every id the program serves.

#include "widgets/TextTables.h"

#include "core/CTemplate.h"
#include "practice/TextExport.h"
#include "support/MarovinTest.h"
#include "support/TableColumns.h"
#include "support/TempFolder.h"
#include "templates/GetClassFromTemplate.h"
#include "widgets/DesktopLook.h"
#include "widgets/TextPrinter.h"
#include "widgets/TextWindow.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTextBlock>
#include <QTextDocument>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QTextLayout>
#include <QTextTable>
#include <QTextFrame>
#include <QTextCursor>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace marovin::texttables_test {
namespace {

using namespace marovin::test;

// A generated test with a problem of every served id, each in a wording the seed draws.
std::string GeneratedTestOfEveryId(std::uint32_t seed) {
    SeedRandom(seed);
    CTemplate set;
    for (const std::int16_t id : ServedTemplateIds()) {
        set.AddTemplate(id);
    }
    const std::optional<ExportedText> text =
        GenerateTestText(set, GetClassFromTemplate, [](std::int16_t) {});
    return text ? text->Joined() : std::string();
}

class TextTablesTest : public MarovinTest {
protected:
    // `text` printed to a PDF file of the folder, as pdftotext reads it back with `options`;
    // empty when it could not be printed or read.
    QString PrintedAndRead(const QString& pdftotext, const QString& text,
                           const QStringList& options = {}) {
        const QString pdf = QString::fromStdString(folder / "test.pdf");
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        if (!PrintPlainText(printer, QStringLiteral("Generated Test"), text)) {
            return {};
        }
        QProcess reader;
        reader.start(pdftotext, options + QStringList{pdf, QStringLiteral("-")});
        return reader.waitForFinished(60000) ? QString::fromUtf8(reader.readAllStandardOutput())
                                             : QString();
    }

    TempFolder folder;
};

TEST_F(TextTablesTest, EachTableLinesUpOnItsOwnColumnsAndOtherLinesKeepTheirStops) {
    QTextEdit view;
    view.setFont(ProblemTextFont());
    view.resize(900, 400);
    view.setPlainText(QStringLiteral("A line of ordinary text before the tables.\n"
                                     "Year\tCash flow\n"
                                     "1\t$3.60\n"
                                     "10\t$12.25\n"
                                     "A line between them\n"
                                     "Cash\t$25\t\n"
                                     "Marketable Securities\t$1,000\tmore\n"
                                     "Receivables\t\t$7"));
    const qreal widest = LineUpTables(*view.document());
    view.show();
    QCoreApplication::processEvents();

    EXPECT_EQ(ExpectTablesLinedUp(view), 2);
    const QTextDocument& document = *view.document();
    const auto cellX = [&view, &document](int line, int cell) {
        const QTextBlock block = document.findBlockByNumber(line);
        qsizetype at = 0;
        for (int k = 0; k < cell; ++k) {
            at = block.text().indexOf(QLatin1Char('\t'), at) + 1;
        }
        return CaretX(view, block.position() + static_cast<int>(at));
    };
    // The first table's second column is not pushed out by the second table's long name.
    EXPECT_LT(cellX(1, 1), cellX(5, 1));
    // In the second, the long name's row sets the column for the shorter ones.
    EXPECT_GT(cellX(5, 1),
              CaretX(view, document.findBlockByNumber(6).position() +
                               static_cast<int>(QStringLiteral("Marketable Securities").size())));
    for (const int line : {0, 4}) {
        EXPECT_TRUE(document.findBlockByNumber(line).blockFormat().tabPositions().isEmpty())
            << line;
    }

    // The width given back is the widest row as it is laid out.
    int laidOut = 0;
    for (QTextBlock row = document.begin(); row.isValid(); row = row.next()) {
        if (IsTableRow(row)) {
            laidOut = std::max(laidOut, CaretX(view, row.position() + row.length() - 1) -
                                            CaretX(view, row.position()));
        }
    }
    EXPECT_NEAR(widest, laidOut, 1.0);
}

TEST_F(TextTablesTest, EveryTableOfAGeneratedTestLinesUpInTheTextWindow) {
    int tables = 0;
    for (const std::uint32_t seed : {1U, 2U, 3U}) {
        SCOPED_TRACE(seed);
        const std::string text = GeneratedTestOfEveryId(seed);
        ASSERT_FALSE(text.empty());
        // At the size and place the program opens it with.
        const std::unique_ptr<TextWindow> window(ShowTextWindow(
            nullptr, QStringLiteral("Generated Test"), QByteArray::fromStdString(text)));
        // The text goes into the view a part at a time once its first page is drawn.
        ASSERT_TRUE(QTest::qWaitFor([&window] { return window->Whole(); }, 20000));
        EXPECT_EQ(window->txtView()->toPlainText().toStdString(),
                  QString::fromStdString(text)
                      .replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
                      .toStdString());
        QPlainTextEdit& view = *window->txtView();
        tables += ExpectTablesLinedUp(view);
        // Ordinary text wraps within the view rather than running past its edge, every line
        // laid out (the view lays out a line when it is shown).
        bool wraps = false;
        for (QTextBlock b = view.document()->begin(); b.isValid(); b = b.next()) {
            view.document()->documentLayout()->blockBoundingRect(b);
            wraps = wraps || b.layout()->lineCount() > 1;
        }
        QCoreApplication::processEvents();
        EXPECT_EQ(view.horizontalScrollBar()->maximum(), 0);
        EXPECT_TRUE(wraps);
    }
    // Every id with a table gave one in each test (the tables of 22 ids at the time of writing).
    EXPECT_GE(tables, 3 * 20);
}

TEST_F(TextTablesTest, ATableWiderThanTheTextWindowWidensItSoEveryRowStaysOnOneLine) {
    const QByteArray text(
        "Problem 1\r\nThe states of nature and the returns expected in each are given "
        "below.\r\n\r\n"
        "State of Nature\tProbability\tAmberton Optical and Precision Instruments Holdings "
        "Corp. Return\tIndex Return\r\n"
        "the normal state\t50%\t9.94%\t9.37%\r\n");
    TextWindow window(QStringLiteral("Generated Test"), text);
    const int ordinary = TextWindow(QStringLiteral("Generated Test"), "Problem 1\r\n").width();
    window.show();
    QCoreApplication::processEvents();
    EXPECT_GT(window.width(), ordinary);
    EXPECT_EQ(ExpectTablesLinedUp(*window.txtView()), 1);
}

// A long test goes into the text window a part at a time once its first page is drawn, or all at
// once when the student selects to its end: a wide table further on widens the window when it
// goes in, about the window's middle, to the width it would have opened at with the table on its
// first page, and lines up as one that was there from the first.
TEST_F(TextTablesTest, AWideTableFurtherOnWidensTheWindowWhenItGoesIn) {
    const QByteArray table(
        "Problem 1\r\nThe states of nature and the returns expected in each are given "
        "below.\r\n\r\n"
        "State of Nature\tProbability\tAmberton Optical Instruments Return\tIndex Return\r\n"
        "the normal state\t50%\t9.94%\t9.37%\r\n");
    // 200 KB of problems without a table before it.
    QByteArray problems;
    while (problems.size() < 200 * 1024) {
        problems += "Problem 1\r\nWhat is the future value of $1,000 invested for 10 years at 8% "
                    "compounded annually?\r\n1.  $2,158.92\r\n2.  $1,999.00\r\n\r\n";
    }
    const auto shown = [](const QByteArray& text) {
        return std::unique_ptr<TextWindow>(
            ShowTextWindow(nullptr, QStringLiteral("Generated Test"), text));
    };
    const int ordinary = shown("Problem 1\r\n")->width();
    const int wide = shown(table)->width();
    ASSERT_GT(wide, ordinary);

    const struct {
        const char* name;
        std::function<void(TextWindow&)> fill;
    } ways[] = {
        {"a part at a time",
         [](TextWindow& window) {
             ASSERT_TRUE(QTest::qWaitFor([&window] { return window.Whole(); }, 20000));
         }},
        {"at a Select All",
         [](TextWindow& window) {
             QTest::keyClick(window.txtView(), Qt::Key_A, Qt::ControlModifier);
             ASSERT_TRUE(window.Whole()) << "the rest goes in before the text is selected";
         }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        const std::unique_ptr<TextWindow> window = shown(problems + table);
        EXPECT_EQ(window->width(), ordinary) << "before the table goes in";
        const int middle = window->frameGeometry().center().x();
        way.fill(*window);
        QCoreApplication::processEvents();
        EXPECT_EQ(window->width(), wide);
        EXPECT_NEAR(window->frameGeometry().center().x(), middle, 1);
        EXPECT_EQ(ExpectTablesLinedUp(*window->txtView()), 1);
    }
}

// A word of the printed page, where pdftotext read it (points from the page's top left).
struct PrintedWord {
    int page;
    double left;
    double right;
    double top;
    QString text;
};
using PrintedLine = std::vector<PrintedWord>;

// The document's lines, page after page and top to bottom, each its words from left to right.
std::vector<PrintedLine> PrintedLines(const QString& bbox) {
    static const QRegularExpression word(QStringLiteral(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)"[^>]*>([^<]*)</word>)re"));
    std::vector<PrintedWord> words;
    int page = 0;
    for (const QString& line : bbox.split(QLatin1Char('\n'))) {
        if (line.contains(QStringLiteral("<page "))) {
            ++page;
        }
        const QRegularExpressionMatch m = word.match(line);
        if (m.hasMatch()) {
            QString text = m.captured(4);
            text.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
                .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
                .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
                .replace(QStringLiteral("&apos;"), QStringLiteral("'"))
                .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
            words.push_back({page, m.captured(1).toDouble(), m.captured(3).toDouble(),
                             m.captured(2).toDouble(), text});
        }
    }
    std::stable_sort(words.begin(), words.end(), [](const PrintedWord& a, const PrintedWord& b) {
        return a.page != b.page ? a.page < b.page : a.top + 0.5 < b.top;
    });
    std::vector<PrintedLine> lines;
    for (const PrintedWord& w : words) {
        if (lines.empty() || lines.back().front().page != w.page ||
            std::abs(lines.back().front().top - w.top) > 0.5) {
            lines.emplace_back();
        }
        lines.back().push_back(w);
    }
    for (PrintedLine& line : lines) {
        std::sort(line.begin(), line.end(),
                  [](const PrintedWord& a, const PrintedWord& b) { return a.left < b.left; });
    }
    return lines;
}

// The tables of a text: runs of consecutive lines with tabs.
std::vector<QStringList> Tables(const QString& text) {
    std::vector<QStringList> tables;
    bool inTable = false;
    for (const QString& line : text.split(QStringLiteral("\r\n"))) {
        const bool row = line.contains(QLatin1Char('\t'));
        if (row && !inTable) {
            tables.emplace_back();
        }
        if (row) {
            tables.back().append(line);
        }
        inTable = row;
    }
    return tables;
}

// Where a printed row's cells start and end: the first word's left and the last word's right
// edge of each cell that has a word.
struct PrintedCell {
    std::size_t column;
    double left;
    double right;
};

// The printed line at or after `next` that reads as the row, whole, and its cells; `next` moves
// past it. Nothing when no line does (the row wrapped, or is missing).
std::optional<std::vector<PrintedCell>> FindRow(const std::vector<PrintedLine>& lines,
                                                std::size_t& next, const QString& row) {
    QStringList words;
    std::vector<std::pair<std::size_t, qsizetype>> firstWords; // column, its first word
    std::vector<qsizetype> lastWords;
    const QStringList cells = row.split(QLatin1Char('\t'));
    for (qsizetype k = 0; k < cells.size(); ++k) {
        const QStringList cellWords = cells[k].split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (!cellWords.isEmpty()) {
            firstWords.emplace_back(static_cast<std::size_t>(k), words.size());
            words += cellWords;
            lastWords.push_back(words.size() - 1);
        }
    }
    for (; next < lines.size(); ++next) {
        const PrintedLine& line = lines[next];
        QStringList read;
        for (const PrintedWord& w : line) {
            read.append(w.text);
        }
        if (read == words) {
            std::vector<PrintedCell> found;
            for (std::size_t c = 0; c < firstWords.size(); ++c) {
                found.push_back({firstWords[c].first,
                                 line[static_cast<std::size_t>(firstWords[c].second)].left,
                                 line[static_cast<std::size_t>(lastWords[c])].right});
            }
            ++next;
            return found;
        }
    }
    return std::nullopt;
}

TEST_F(TextTablesTest, EveryTableOfAGeneratedTestLinesUpInPrint) {
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty()) {
        GTEST_SKIP() << "pdftotext is not installed";
    }
    const QString text = QString::fromStdString(GeneratedTestOfEveryId(1));
    ASSERT_FALSE(text.isEmpty());
    const QString read = PrintedAndRead(pdftotext, text, {QStringLiteral("-bbox")});
    ASSERT_FALSE(read.isEmpty());
    const std::vector<PrintedLine> lines = PrintedLines(read);
    // The printed face has a fixed pitch: the width of one character, from a word of the page.
    ASSERT_FALSE(lines.empty());
    const PrintedWord& sample = lines.front().front();
    const double pitch = (sample.right - sample.left) / static_cast<double>(sample.text.size());

    const std::vector<QStringList> tables = Tables(text);
    EXPECT_GE(tables.size(), 20u);
    std::size_t next = 0;
    for (const QStringList& table : tables) {
        SCOPED_TRACE(table.join(QLatin1Char('\n')).toStdString());
        std::map<std::size_t, double> start; // column -> where its cells start
        std::map<std::size_t, double> end;   // column -> where its widest cell ends
        for (const QString& row : table) {
            const std::optional<std::vector<PrintedCell>> cells = FindRow(lines, next, row);
            ASSERT_TRUE(cells) << "not on one printed line: " << row.toStdString();
            for (const PrintedCell& cell : *cells) {
                const auto [known, first] = start.emplace(cell.column, cell.left);
                if (!first) {
                    EXPECT_NEAR(cell.left, known->second, 0.1) << "cell " << cell.column;
                }
                end[cell.column] = std::max(end[cell.column], cell.right);
            }
        }
        // Each column stands clear of the one before it, by about two characters at least.
        for (auto column = std::next(start.begin()); column != start.end(); ++column) {
            EXPECT_GE(column->second - end[std::prev(column)->first], 1.9 * pitch)
                << "column " << column->first;
        }
    }
}

// A generated test on paper keeps each problem on one page: every page until the answers starts
// with a problem's heading, so that no question stands at the foot of a page with its table or
// its options on the next.
TEST_F(TextTablesTest, EveryPageOfAGeneratedTestStartsWithAProblem) {
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty()) {
        GTEST_SKIP() << "pdftotext is not installed";
    }
    const QRegularExpression heading(QStringLiteral("^Problem \\d+$"));
    int tables = 0;
    for (const std::uint32_t seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        const QString text = QString::fromStdString(GeneratedTestOfEveryId(seed));
        ASSERT_FALSE(text.isEmpty());
        tables += static_cast<int>(Tables(text).size());
        const QStringList pages = PrintedAndRead(pdftotext, text).split(QLatin1Char('\f'));
        ASSERT_GT(pages.size(), 20);
        // The answer list, after the last problem, runs on over as many pages as it needs.
        const QRegularExpression answers(QStringLiteral("^Answers:$"),
                                         QRegularExpression::MultilineOption);
        for (qsizetype p = 1; p < pages.size() && !answers.match(pages[p - 1]).hasMatch(); ++p) {
            const QString first = pages[p].trimmed().section(QLatin1Char('\n'), 0, 0);
            EXPECT_TRUE(heading.match(first).hasMatch() || first == QStringLiteral("Answers:"))
                << "page " << p + 1 << " starts with: " << first.toStdString();
        }
    }
    EXPECT_GE(tables, 60) << "problems with tables were printed";
}

} // namespace
// The reference pages' style right-aligns every data cell; a column with words in it reads from
// the left, a column of figures stays right-aligned, and the headers keep their own alignment.
TEST(PageTables, ColumnsOfWordsReadFromTheLeftAndFiguresFromTheRight) {
    QTextDocument document;
    document.setHtml(QStringLiteral(
        "<html><head><style type='text/css'>table.data td { text-align: right; }</style></head>"
        "<body><table class='data' border='1'>"
        "<tr><th>Unknown</th><th>Working</th><th>Result</th><th>Stock</th></tr>"
        "<tr><td>above 1</td><td>4.50 + 1.18 &times; 8.50</td><td>14.53%</td><td>A</td></tr>"
        "<tr><td>1</td><td>10.03 / 8.50</td><td>&minus;1.19</td><td>B</td></tr>"
        "<tr><td>between 0 and 1</td><td>1.18</td><td>$1,250.50</td><td>C</td></tr>"
        "</table>"
        "<table class='data'><tr><td>5 years</td><td>12.5</td></tr>"
        "<tr><td>10 years</td><td>-3</td></tr></table>"
        "</body></html>"));
    std::vector<QTextTable*> tables;
    for (QTextFrame* frame : document.rootFrame()->childFrames()) {
        if (auto* table = qobject_cast<QTextTable*>(frame)) {
            tables.push_back(table);
        }
    }
    ASSERT_EQ(tables.size(), 2u);
    const auto alignment = [](QTextTable* table, int row, int column) {
        return table->cellAt(row, column).firstCursorPosition().blockFormat().alignment() &
               Qt::AlignHorizontal_Mask;
    };
    // As the style leaves them: every data cell to the right.
    ASSERT_EQ(alignment(tables[0], 1, 0), Qt::AlignRight);
    const Qt::Alignment header = alignment(tables[0], 0, 0);
    AlignTableColumns(document);
    struct Column {
        int table;
        int column;
        Qt::Alignment expected;
    };
    const Column columns[] = {{0, 0, Qt::AlignLeft},  {0, 1, Qt::AlignLeft},
                              {0, 2, Qt::AlignRight}, {0, 3, Qt::AlignLeft},
                              {1, 0, Qt::AlignRight}, {1, 1, Qt::AlignRight}};
    for (const Column& c : columns) {
        SCOPED_TRACE(testing::Message() << "table " << c.table << " column " << c.column);
        QTextTable* table = tables[static_cast<std::size_t>(c.table)];
        for (int row = c.table == 0 ? 1 : 0; row < table->rows(); ++row) {
            EXPECT_EQ(alignment(table, row, c.column), c.expected) << "row " << row;
        }
    }
    for (int column = 0; column < 4; ++column) {
        EXPECT_EQ(alignment(tables[0], 0, column), header);
    }
}

} // namespace marovin::texttables_test
