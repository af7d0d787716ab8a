#include "widgets/TextPrinter.h"
#include "widgets/TextWindow.h"

#include "support/MarovinTest.h"
#include "support/TempFolder.h"

#include <QPointer>
#include <QPrinter>
#include <QProcess>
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

#include <string>
#include <vector>

namespace marovin::test {
namespace {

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
        return outcome;
    }
    PrintOutcome outcome = PrintOutcome::Printed;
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
        const auto document = PrintedDocument(printer, QStringLiteral("Marovin Test Results\r\n"));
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
    int splitWithoutKeeping = 0;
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
        const auto document = PrintedDocument(printer, text);
        const qreal pageHeight = document->pageSize().height();
        std::vector<int> pages;
        for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
            if (!score.contains(block.text())) {
                continue;
            }
            document->documentLayout()->blockBoundingRect(block);
            const QTextLayout* layout = block.layout();
            ASSERT_EQ(layout->lineCount(), 1);
            const QRectF line = layout->lineAt(0).rect().translated(layout->position());
            EXPECT_EQ(static_cast<int>(line.top() / pageHeight),
                      static_cast<int>((line.bottom() - 1) / pageHeight))
                << block.text().toStdString() << " runs over the foot of a page";
            pages.push_back(static_cast<int>(line.top() / pageHeight));
            if (block.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore) {
                ++splitWithoutKeeping;
            }
        }
        ASSERT_EQ(pages.size(), 3U);
        EXPECT_EQ(pages.front(), pages.back());
    }
    // Some count did bring the score to the foot of a page.
    EXPECT_GT(splitWithoutKeeping, 0);
}

TEST_F(TextWindowTest, APrinterThatCannotStartIsAFailure) {
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(folder / "no/such/folder/test.pdf"));
    EXPECT_FALSE(PrintPlainText(printer, QStringLiteral("Test Results"), QStringLiteral("x")));
}

} // namespace
} // namespace marovin::test
