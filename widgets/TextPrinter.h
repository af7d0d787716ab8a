#pragma once

// Plain text on paper or into a PDF file: the printed test and the text windows' Print button.
// The desktop's print dialog chooses the printer (Qt's dialog offers a PDF file too); tests put
// a printer of their own in its place.

#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QPrinter;
class QTextDocument;
class QWidget;

namespace marovin {

enum class PrintOutcome { Printed, Cancelled, Failed };

// The pages of the printout of `text`, for a text of a few dozen pages: each a document of its
// own, in the printer's pixels, as PrintPlainText puts the text on paper. The text is in a
// fixed-pitch font, within margins of at least 15 mm (wider ones the printer has are kept), each
// problem (heading, question, table, options and an answer printed with it) and each other
// paragraph that fits on a page kept on one, no line standing across the foot of a page. A
// document holds one page, or more where a line of the text is taller than a page. None when
// the text cannot be laid out.
std::vector<std::unique_ptr<QTextDocument>> PrintedPages(QPrinter& printer, const QString& text);

// Prints the pages of PrintedPages one after another, the whole text in order. False when the
// printer could not be started or reported an error, or the text could not be laid out.
bool PrintPlainText(QPrinter& printer, const QString& documentName, const QString& text);

class TextPrinter {
public:
    virtual ~TextPrinter() = default;
    virtual PrintOutcome Print(QWidget* parent, const QString& documentName,
                               const QString& text) = 0;
};

// The desktop's print dialog, then PrintPlainText on the printer chosen. The dialog and the boxes
// it opens wait for the student under the default pointer; from the student's Print until the
// text has gone to the printer the pointer is the hourglass.
class DialogTextPrinter final : public TextPrinter {
public:
    // What puts the text on the chosen printer: PrintPlainText unless given.
    using PaperPrint =
        std::function<bool(QPrinter&, const QString& documentName, const QString& text)>;
    explicit DialogTextPrinter(PaperPrint print = {});

    PrintOutcome Print(QWidget* parent, const QString& documentName, const QString& text) override;

private:
    PaperPrint m_print;
};

// The program's printer: DialogTextPrinter unless a test has put another in its place.
TextPrinter& CurrentTextPrinter();

class ScopedTextPrinter {
public:
    explicit ScopedTextPrinter(TextPrinter& printer);
    ~ScopedTextPrinter();
    ScopedTextPrinter(const ScopedTextPrinter&) = delete;
    ScopedTextPrinter& operator=(const ScopedTextPrinter&) = delete;

private:
    TextPrinter* m_previous;
};

} // namespace marovin
