#include "widgets/TextPrinter.h"
#include "widgets/TextWindow.h"

#include "core/CTemplate.h"
#include "practice/TextExport.h"
#include "templates/GetClassFromTemplate.h"

#include "support/MarovinTest.h"
#include "support/Sweeps.h"
#include "support/TempFolder.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCursor>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QPointer>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QPushButton>
#include <QStandardPaths>
#include <QAbstractTextDocumentLayout>
#include <QPageLayout>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <numeric>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace marovin::textwindow_test {
namespace {

using namespace marovin::test;

const QByteArray kText("Problem 1\r\nWhat is $1,000 worth in two years at 10% (\xE9t\xE9)?\r\n"
                       "1.  $1,210\r\n2.  $1,100\r\n\r\nAnswers:\r\n\r\n1.  1\r\n");

class TextWindowTest : public MarovinTest {
protected:
    TempFolder folder;
};

TEST_F(TextWindowTest, ShowsTheTextReadOnlyAndSavesItsExactBytes) {
    QString chosen = QString::fromStdString(folder / "problems.txt");
    TextWindow window(QStringLiteral("Problems"), kText, nullptr,
                      [&chosen](QWidget*, const QString&) { return chosen; });
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Problems"));
    EXPECT_TRUE(window.txtView()->isReadOnly());
    EXPECT_EQ(window.txtView()->toPlainText(),
              QString::fromLatin1(kText).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));

    ASSERT_TRUE(window.SaveAs());
    EXPECT_EQ(ReadBytes(chosen.toStdString()), kText.toStdString());

    // Cancelling the dialog writes nothing.
    chosen.clear();
    EXPECT_FALSE(window.SaveAs());
    EXPECT_TRUE(dialogs.Shown().empty());

    // A folder that cannot take the file: the student is told.
    chosen = QString::fromStdString(folder / "missing/problems.txt");
    EXPECT_FALSE(window.SaveAs());
    ASSERT_EQ(dialogs.Shown().size(), 1U);
    EXPECT_EQ(dialogs.Shown()[0].icon, MsgIcon::Critical);
}

class RecordingPrinter final : public TextPrinter {
public:
    PrintOutcome Print(QWidget*, const QString& name, const QString& text) override {
        names.push_back(name);
        texts.push_back(text);
        const QCursor* pointer = QApplication::overrideCursor();
        busy.push_back(pointer != nullptr && pointer->shape() == Qt::WaitCursor);
        return outcome;
    }
    PrintOutcome outcome = PrintOutcome::Printed;
    // Whether the hourglass showed when the printer was given each text: the printer's dialog
    // still waits for the student then.
    std::vector<bool> busy;
    QStringList names;
    QStringList texts;
};

TEST_F(TextWindowTest, PrintHandsTheTextToThePrinterAndReportsAFailure) {
    RecordingPrinter printer;
    ScopedTextPrinter scoped(printer);
    TextWindow window(QStringLiteral("Generated Test"), kText);
    window.cmdPrint()->click();
    ASSERT_EQ(printer.texts.size(), 1);
    EXPECT_EQ(printer.names[0], QStringLiteral("Generated Test"));
    EXPECT_EQ(printer.texts[0], QString::fromLatin1(kText));
    EXPECT_TRUE(dialogs.Shown().empty());

    printer.outcome = PrintOutcome::Cancelled;
    window.cmdPrint()->click();
    EXPECT_TRUE(dialogs.Shown().empty());
    printer.outcome = PrintOutcome::Failed;
    window.cmdPrint()->click();
    EXPECT_EQ(dialogs.Shown().size(), 1U);

    // Printed, cancelled or failed, the window leaves the pointer to the printer, whose dialog
    // waits for the student under the default one, and the default pointer is there afterwards.
    EXPECT_EQ(printer.busy, std::vector<bool>(3, false));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(TextWindowTest, PrintingToAPdfFileGivesAReadablePdf) {
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty()) {
        GTEST_SKIP() << "pdftotext is not installed";
    }
    const QString pdf = QString::fromStdString(folder / "test.pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    // Long enough for a second page.
    QString text = QStringLiteral("\r\nStudent Name: Ada B Lovelace\r\n");
    for (int i = 1; i <= 120; ++i) {
        text += QStringLiteral("Problem %1\r\n").arg(i);
    }
    text += QStringLiteral("Percentage Score: 78%\r\n");
    ASSERT_TRUE(PrintPlainText(printer, QStringLiteral("Test Results"), text));

    QProcess reader;
    reader.start(pdftotext, {pdf, QStringLiteral("-")});
    ASSERT_TRUE(reader.waitForFinished(30000));
    const QString read = QString::fromUtf8(reader.readAllStandardOutput());
    EXPECT_TRUE(read.contains(QStringLiteral("Student Name: Ada B Lovelace")));
    EXPECT_TRUE(read.contains(QStringLiteral("Problem 120")));
    EXPECT_TRUE(read.contains(QStringLiteral("Percentage Score: 78%")));
    EXPECT_GE(read.count(QLatin1Char('\f')), 2); // pages end in a form feed
}

TEST_F(TextWindowTest, EscapeClosesTheWindow) {
    for (const char* caption : {"Generated Test", "Problems"}) {
        SCOPED_TRACE(caption);
        const QPointer<TextWindow> window =
            ShowTextWindow(nullptr, QString::fromLatin1(caption), kText);
        ASSERT_TRUE(window);
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        QTest::keyClick(window->txtView(), Qt::Key_Escape);
        // The window deletes itself once closed.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(window.isNull());
        delete window.data();
    }
}

// However narrow the printer's own margins, the text keeps 15 mm from every edge of the paper;
// wider margins stay as they were.
TEST_F(TextWindowTest, PrintedPagesKeepMarginsOfAtLeast15Mm) {
    const struct {
        const char* name;
        QMarginsF given;
        QMarginsF printed;
    } cases[] = {
        {"no margins", {0, 0, 0, 0}, {15, 15, 15, 15}},
        {"narrow margins", {5, 10, 12, 6}, {15, 15, 15, 15}},
        {"wide margins on two sides", {25, 5, 15, 30}, {25, 15, 15, 30}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(folder / "margins.pdf"));
        printer.setFullPage(false);
        ASSERT_TRUE(printer.setPageMargins(c.given, QPageLayout::Millimeter));
        const auto pages = PrintedPages(printer, QStringLiteral("Marovin Test Results\r\n"));
        ASSERT_EQ(pages.size(), 1U);
        const QTextDocument* document = pages.front().get();
        const QMarginsF margins = printer.pageLayout().margins(QPageLayout::Millimeter);
        EXPECT_NEAR(margins.left(), c.printed.left(), 0.01);
        EXPECT_NEAR(margins.top(), c.printed.top(), 0.01);
        EXPECT_NEAR(margins.right(), c.printed.right(), 0.01);
        EXPECT_NEAR(margins.bottom(), c.printed.bottom(), 0.01);
        // The pages the text is laid on are the paper less those margins.
        const QSizeF paper = printer.pageLayout().fullRectPoints().size();
        const qreal pointsPerPixel = 72.0 / printer.resolution();
        const qreal mmPerPoint = 25.4 / 72.0;
        EXPECT_NEAR(document->pageSize().width() * pointsPerPixel * mmPerPoint,
                    paper.width() * mmPerPoint - c.printed.left() - c.printed.right(), 0.5);
        EXPECT_NEAR(document->pageSize().height() * pointsPerPixel * mmPerPoint,
                    paper.height() * mmPerPoint - c.printed.top() - c.printed.bottom(), 0.5);
    }
}

// Wherever the problems before it end on the page, the three lines of the score are printed
// together on one page.
TEST_F(TextWindowTest, TheScoreIsNeverSplitAcrossPages) {
    const QStringList score{QStringLiteral("Questions Attempted: 2"),
                            QStringLiteral("Questions Correct: 1"),
                            QStringLiteral("Percentage Score: 50%")};
    int keptTogether = 0;
    // From under a page of lines before the score to well over one, so that some count puts the
    // page's foot inside the score.
    for (int lines = 30; lines <= 110; ++lines) {
        SCOPED_TRACE(lines);
        QString text = QStringLiteral("Marovin Test Results\r\n\r\n");
        for (int i = 1; i <= lines; ++i) {
            text += QStringLiteral("%1.  2\r\n").arg(i);
        }
        text +=
            QStringLiteral("\r\n") + score.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(folder / "score.pdf"));
        const auto pages = PrintedPages(printer, text);
        std::vector<std::size_t> found;
        for (std::size_t p = 0; p < pages.size(); ++p) {
            QTextDocument& page = *pages[p];
            const qreal pageHeight = page.pageSize().height();
            EXPECT_EQ(page.pageCount(), 1);
            for (QTextBlock block = page.begin(); block.isValid(); block = block.next()) {
                if (!score.contains(block.text())) {
                    continue;
                }
                page.documentLayout()->blockBoundingRect(block);
                const QTextLayout* layout = block.layout();
                ASSERT_EQ(layout->lineCount(), 1);
                const QRectF line = layout->lineAt(0).rect().translated(layout->position());
                EXPECT_LE(line.bottom(), pageHeight)
                    << block.text().toStdString() << " runs over the foot of a page";
                found.push_back(p);
            }
        }
        ASSERT_EQ(found.size(), 3U);
        EXPECT_EQ(found.front(), found.back());
        // The score begins a page although the page before had room for its first line.
        const std::size_t on = found.front();
        if (on > 0 && pages[on]->begin().text() == score.front()) {
            QTextDocument& before = *pages[on - 1];
            before.documentLayout()->blockBoundingRect(before.lastBlock());
            const QTextLayout* last = before.lastBlock().layout();
            const qreal bottom =
                last->position().y() + last->lineAt(last->lineCount() - 1).rect().bottom();
            const qreal lineHeight = last->lineAt(0).height();
            // The document's margin stands above a page's first line and below its last.
            const qreal margin = before.begin().layout()->position().y();
            if (bottom + lineHeight <= before.pageSize().height() - margin) {
                ++keptTogether;
            }
        }
    }
    // Some count did bring the score to the foot of a page.
    EXPECT_GT(keptTogether, 0);
}

// Problems 1 to `count` as Print To Editor writes them with the answers inline: a heading, a
// question of two short lines, four options, then the answer.
QString PrintedProblems(int count) {
    QString text;
    text.reserve(static_cast<qsizetype>(count) * 200);
    for (int n = 1; n <= count; ++n) {
        text += QStringLiteral("Problem %1\r\n"
                               "What is the present value of $1,000 received in %2 years\r\n"
                               "if the discount rate is 8% a year?\r\n"
                               "1.  $680.58\r\n2.  $630.17\r\n3.  $583.49\r\n4.  $540.27\r\n"
                               "\r\nAnswer = %3\r\n\r\n\r\n")
                    .arg(n)
                    .arg(n % 30 + 1)
                    .arg(n % 4 + 1);
    }
    return text;
}

// How many lines a printed page holds: the lines of a one-paragraph text that the layout puts on
// its first page.
int LinesPerPage(QPrinter& printer) {
    QString text;
    for (int i = 0; i < 300; ++i) {
        text += QStringLiteral("line\r\n");
    }
    const auto pages = PrintedPages(printer, text);
    const QTextDocument* document = pages.front().get();
    const qreal pageHeight = document->pageSize().height();
    int lines = 0;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        document->documentLayout()->blockBoundingRect(block);
        const QTextLayout* layout = block.layout();
        if (layout->position().y() + layout->lineAt(0).rect().bottom() <= pageHeight) {
            ++lines;
        }
    }
    return lines;
}

// The problem numbers whose heading each page of a printout shows, worked line by line: a
// problem, from its heading to its answer, goes whole onto the next page when it would run over
// the foot of this one, and a blank line between problems takes a line of its own.
std::vector<std::vector<int>> ExpectedPages(const QString& text, int linesPerPage) {
    QString plain = text;
    // The blank lines after the last answer print nothing.
    const QStringList lines = plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
                                  .trimmed()
                                  .split(QLatin1Char('\n'));
    std::vector<std::vector<int>> pages(1);
    int used = 0;
    for (qsizetype i = 0; i < lines.size();) {
        qsizetype next = i + 1;
        if (lines[i].startsWith(QStringLiteral("Problem "))) {
            next = i;
            while (!lines[next].startsWith(QStringLiteral("Answer = "))) {
                ++next;
            }
            ++next;
        }
        const int height = static_cast<int>(next - i);
        if (used + height > linesPerPage) {
            pages.emplace_back();
            used = 0;
        }
        used += height;
        if (lines[i].startsWith(QStringLiteral("Problem "))) {
            pages.back().push_back(lines[i].mid(8).toInt());
        }
        i = next;
    }
    return pages;
}

// The pages of a printed PDF file as pdftotext reads them, each with its text; empty when it
// cannot be read. `asLaidOut` keeps each line of a page as one line (a table's rows as rows),
// where pdftotext otherwise reads a table column by column.
QStringList PdfPages(const QString& pdftotext, const QString& pdf, bool asLaidOut = false) {
    QStringList arguments{pdf, QStringLiteral("-")};
    if (asLaidOut) {
        arguments.prepend(QStringLiteral("-layout"));
    }
    QProcess reader;
    reader.start(pdftotext, arguments);
    if (!reader.waitForFinished(300000)) {
        return {};
    }
    QStringList pages = QString::fromUtf8(reader.readAllStandardOutput()).split(QLatin1Char('\f'));
    // Every page ends in a form feed; nothing follows the last one.
    if (!pages.last().trimmed().isEmpty()) {
        return {};
    }
    pages.removeLast();
    return pages;
}

// The numbers of the problem headings a printed page shows, in order.
std::vector<int> Headings(const QString& page) {
    static const QRegularExpression heading(QStringLiteral("^Problem (\\d+)[ \\t]*$"),
                                            QRegularExpression::MultilineOption);
    std::vector<int> numbers;
    for (QRegularExpressionMatchIterator it = heading.globalMatch(page); it.hasNext();) {
        numbers.push_back(it.next().captured(1).toInt());
    }
    return numbers;
}

// A test of `count` problems as Tools > Generate Test writes it for its Print button: new
// problems drawn by the templates, every served id in turn, with their questions, tables and
// options as the program words them, then "Answers:" and one answer line per problem.
QString GeneratedTest(int count) {
    const std::vector<std::int16_t> ids = ServedTemplateIds();
    CTemplate set;
    for (int n = 0; n < count; ++n) {
        set.AddTemplate(ids[static_cast<std::size_t>(n) % ids.size()]);
    }
    const std::optional<ExportedText> text = GenerateTestText(set, GetClassFromTemplate, {});
    if (!text) {
        return {};
    }
    const std::string joined = text->Joined();
    return QString::fromLatin1(joined.data(), static_cast<qsizetype>(joined.size()));
}

// The letters of a text without its white space and hyphens: as pdftotext reads a page, a line
// broken at a word's hyphen comes back joined without it.
QString Letters(const QString& text) {
    static const QRegularExpression spaceOrHyphen(QStringLiteral("[\\s-]"));
    return QString(text).remove(spaceOrHyphen);
}

// Each problem's block of a generated test, from its heading to the next one (or the answers),
// as its Letters.
std::vector<QString> ProblemBlocks(const QString& text) {
    static const QRegularExpression heading(QStringLiteral("^Problem \\d+$"),
                                            QRegularExpression::MultilineOption);
    std::vector<qsizetype> starts;
    for (QRegularExpressionMatchIterator it = heading.globalMatch(text); it.hasNext();) {
        starts.push_back(it.next().capturedStart());
    }
    starts.push_back(text.indexOf(QStringLiteral("\nAnswers:\n")));
    std::vector<QString> blocks;
    for (std::size_t k = 0; k + 1 < starts.size(); ++k) {
        blocks.push_back(Letters(text.mid(starts[k], starts[k + 1] - starts[k])));
    }
    return blocks;
}

// A printout of many thousands of problems holds every one of them, in order, on the pages a
// layout of the whole text gives it: the first page starts with problem 1, the last one ends
// with the last problem, and no page in between is cut short or left out. A test generated from
// every template prints each heading and each answer line exactly once, as its text holds them,
// no line cut at a page's foot and printed again at the top of the next one, and each problem
// whole on one page.
TEST_F(TextWindowTest, APrintoutOfThousandsOfProblemsHoldsEveryProblemInOrder) {
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty()) {
        GTEST_SKIP() << "pdftotext is not installed";
    }
    // The sanitizer build prints a few thousand: the pages' arithmetic is the same.
    const std::vector<int> counts =
        test::kWholeSweeps ? std::vector<int>{12000, 32760} : std::vector<int>{4000};
    const QString pdf = QString::fromStdString(folder / "problems.pdf");
    for (const int count : counts) {
        SCOPED_TRACE(count);
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        const QString text = PrintedProblems(count);
        ASSERT_TRUE(PrintPlainText(printer, QStringLiteral("Problems"), text));
        const std::vector<std::vector<int>> expected = ExpectedPages(text, LinesPerPage(printer));

        const QStringList printed = PdfPages(pdftotext, pdf);
        ASSERT_EQ(printed.size(), static_cast<qsizetype>(expected.size())) << "pages";
        int last = 0;
        int answers = 0;
        for (qsizetype p = 0; p < printed.size(); ++p) {
            const std::vector<int> numbers = Headings(printed[p]);
            for (const int n : numbers) {
                EXPECT_EQ(n, last + 1) << "page " << p + 1;
                last = n;
            }
            EXPECT_EQ(numbers, expected[static_cast<std::size_t>(p)]) << "page " << p + 1;
            answers += static_cast<int>(printed[p].count(QStringLiteral("Answer = ")));
        }
        EXPECT_EQ(last, count);
        EXPECT_EQ(answers, count);
        EXPECT_TRUE(printed.first().trimmed().startsWith(QStringLiteral("Problem 1\n")));
        EXPECT_TRUE(printed.last().contains(QStringLiteral("Problem %1\n").arg(count)));
    }

    // The real thing: problems of every served template, as the program prints a generated test.
    for (const int count : std::vector<int>{test::kWholeSweeps ? 32760 : 4000}) {
        SCOPED_TRACE("generated test of " + std::to_string(count));
        const QString text = GeneratedTest(count);
        const std::vector<QString> blocks = ProblemBlocks(QString(text).remove(QLatin1Char('\r')));
        ASSERT_EQ(blocks.size(), static_cast<std::size_t>(count))
            << "the text holds each heading once";
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        ASSERT_TRUE(PrintPlainText(printer, QStringLiteral("Generated Test"), text));
        const QStringList printed = PdfPages(pdftotext, pdf, true);
        ASSERT_FALSE(printed.isEmpty());
        std::vector<int> headings(static_cast<std::size_t>(count) + 1, 0);
        std::vector<int> answerLines(static_cast<std::size_t>(count) + 1, 0);
        static const QRegularExpression answerLine(
            QStringLiteral("^[ \\t]*(\\d+)\\.[ \\t]+\\d[ \\t]*$"),
            QRegularExpression::MultilineOption);
        bool answers = false;
        int last = 0;
        for (qsizetype p = 0; p < printed.size(); ++p) {
            SCOPED_TRACE("page " + std::to_string(p + 1));
            const QString& page = printed[p];
            const QString words = Letters(page);
            const std::vector<int> numbers = Headings(page);
            EXPECT_FALSE(words.isEmpty()) << "an empty page";
            for (const int n : numbers) {
                ASSERT_GE(n, 1);
                ASSERT_LE(n, count);
                ++headings[static_cast<std::size_t>(n)];
                EXPECT_GT(n, last);
                last = n;
                // The problem whole on this page, every line of it.
                EXPECT_TRUE(words.contains(blocks[static_cast<std::size_t>(n) - 1]))
                    << "problem " << n;
            }
            const qsizetype answersFrom = page.indexOf(QStringLiteral("Answers:"));
            answers = answers || answersFrom >= 0;
            if (answers) {
                for (QRegularExpressionMatchIterator it =
                         answerLine.globalMatch(page, std::max<qsizetype>(answersFrom, 0));
                     it.hasNext();) {
                    const int n = it.next().captured(1).toInt();
                    ASSERT_GE(n, 1);
                    ASSERT_LE(n, count);
                    ++answerLines[static_cast<std::size_t>(n)];
                }
            }
        }
        EXPECT_EQ(std::count(headings.begin() + 1, headings.end(), 1), count)
            << "every heading printed exactly once";
        EXPECT_EQ(std::count(answerLines.begin() + 1, answerLines.end(), 1), count)
            << "every answer line printed exactly once";
    }
}

// Picks the action of the view's context menu that Qt names `name` ("select-all", "edit-copy"),
// the menu opened over the middle of the text as a right click opens it.
void PickFromTheContextMenu(QPlainTextEdit& view, const char* name) {
    const QPoint at = view.viewport()->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, view.viewport()->mapToGlobal(at));
    QApplication::sendEvent(view.viewport(), &event);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    auto* action = menu->findChild<QAction*>(QString::fromLatin1(name));
    ASSERT_NE(action, nullptr);
    action->trigger();
    menu->close();
}

// What a copy of a generated test holds, in a line: its problems (the headings in it), whether the
// answer list is in it, and its length.
std::string Holds(const QString& copied) {
    static const QRegularExpression heading(QStringLiteral("^Problem \\d+$"),
                                            QRegularExpression::MultilineOption);
    int problems = 0;
    for (QRegularExpressionMatchIterator it = heading.globalMatch(copied); it.hasNext();
         it.next()) {
        ++problems;
    }
    return std::to_string(problems) + " problems, " +
           (copied.contains(QStringLiteral("\nAnswers:\n")) ? "with" : "without") +
           " the answers, " + std::to_string(copied.size()) + " characters";
}

// Straight after the Generated Test window is up, most of a long test has yet to go into its
// view. Whatever way the student selects it all and copies, the copy holds all that was
// selected: every problem and the answer list.
TEST_F(TextWindowTest, ACopyMadeWhileTheTextStillGoesInHoldsAllThatWasSelected) {
    constexpr int kProblems = 4000;
    const QString text = GeneratedTest(kProblems);
    ASSERT_FALSE(text.isEmpty());
    const QString whole = QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));

    using Step = std::function<void(QPlainTextEdit&)>;
    const auto keys = [](Qt::Key key, Qt::KeyboardModifiers modifiers) {
        return [key, modifiers](QPlainTextEdit& view) { QTest::keyClick(&view, key, modifiers); };
    };
    const auto menu = [](const char* name) {
        return [name](QPlainTextEdit& view) { PickFromTheContextMenu(view, name); };
    };
    const Step ctrlC = keys(Qt::Key_C, Qt::ControlModifier);
    // A click on the text's first line, then a Shift+click below the last line in, the view
    // scrolled to its foot.
    const Step clickThenShiftClickAtTheFoot = [](QPlainTextEdit& view) {
        QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(1, 5));
        view.verticalScrollBar()->setValue(view.verticalScrollBar()->maximum());
        QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::ShiftModifier,
                          QPoint(1, view.viewport()->height() - 2));
    };
    // The same the other way: the selection's anchor at the foot of what is in.
    const Step clickAtTheFootThenShiftClick = [](QPlainTextEdit& view) {
        view.verticalScrollBar()->setValue(view.verticalScrollBar()->maximum());
        QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier,
                          QPoint(1, view.viewport()->height() - 2));
        view.verticalScrollBar()->setValue(0);
        QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::ShiftModifier, QPoint(1, 5));
    };
    const struct {
        const char* name;
        Step select;
        Step copy;
    } cases[] = {
        {"Ctrl+A, Ctrl+C", keys(Qt::Key_A, Qt::ControlModifier), ctrlC},
        {"the context menu's Select All and Copy", menu("select-all"), menu("edit-copy")},
        {"Ctrl+A, Ctrl+Insert", keys(Qt::Key_A, Qt::ControlModifier),
         keys(Qt::Key_Insert, Qt::ControlModifier)},
        {"a click on the first line, a Shift+click below the last line in, Ctrl+C",
         clickThenShiftClickAtTheFoot, ctrlC},
        {"a click below the last line in, a Shift+click on the first line, Ctrl+C",
         clickAtTheFootThenShiftClick, ctrlC},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QGuiApplication::clipboard()->clear();
        const std::unique_ptr<TextWindow> window(
            ShowTextWindow(nullptr, QStringLiteral("Generated Test"), text.toLatin1()));
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        QPlainTextEdit& view = *window->txtView();
        ASSERT_TRUE(QTest::qWaitFor([&view] { return view.hasFocus(); }));
        ASSERT_FALSE(window->Whole()) << "the text has all gone in before the student acts";
        c.select(view);
        c.copy(view);
        const QString copied = QGuiApplication::clipboard()->text();
        EXPECT_EQ(Holds(copied), Holds(whole));
        EXPECT_TRUE(copied == whole);
    }
}

// A line of text that wraps onto more lines than a page holds goes on over as many pages as it
// needs: each of its words printed once, in order, none cut at a page's foot and printed again
// at the top of the next, and the line after it printed too.
TEST_F(TextWindowTest, ALineTallerThanAPageGoesOnOverPagesWithEachWordOnce) {
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty()) {
        GTEST_SKIP() << "pdftotext is not installed";
    }
    constexpr int kWords = 6000;
    QStringList words;
    for (int n = 1; n <= kWords; ++n) {
        words.append(QStringLiteral("w%1").arg(n, 5, 10, QLatin1Char('0')));
    }
    const QString text = QStringLiteral("Marovin Test Results\r\n\r\n") +
                         words.join(QLatin1Char(' ')) + QStringLiteral("\r\nThe end\r\n");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString pdf = QString::fromStdString(folder / "tall.pdf");
    printer.setOutputFileName(pdf);
    ASSERT_TRUE(PrintPlainText(printer, QStringLiteral("Tall"), text));
    const QStringList printed = PdfPages(pdftotext, pdf);
    ASSERT_GT(printed.size(), 2) << "the line takes more than a page";
    static const QRegularExpression word(QStringLiteral("\\bw(\\d{5})\\b"));
    std::vector<int> numbers;
    for (const QString& page : printed) {
        EXPECT_FALSE(page.trimmed().isEmpty()) << "an empty page";
        for (QRegularExpressionMatchIterator it = word.globalMatch(page); it.hasNext();) {
            numbers.push_back(it.next().captured(1).toInt());
        }
    }
    std::vector<int> expected(kWords);
    std::iota(expected.begin(), expected.end(), 1);
    EXPECT_EQ(numbers, expected);
    EXPECT_TRUE(printed.last().contains(QStringLiteral("The end")));
}

// The blank lines that end a text print nothing: a text that fills its last page to the foot
// ends there, without an empty page after it.
TEST_F(TextWindowTest, BlankLinesAtTheEndStartNoPage) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(folder / "full.pdf"));
    QString text;
    for (int i = 0; i < 2 * LinesPerPage(printer); ++i) {
        text += QStringLiteral("%1.  2\r\n").arg(i + 1);
    }
    EXPECT_EQ(PrintedPages(printer, text + QStringLiteral("\r\n\r\n\r\n")).size(), 2U);
}

TEST_F(TextWindowTest, APrinterThatCannotStartIsAFailure) {
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(folder / "no/such/folder/test.pdf"));
    EXPECT_FALSE(PrintPlainText(printer, QStringLiteral("Test Results"), QStringLiteral("x")));
}

} // namespace
} // namespace marovin::textwindow_test
