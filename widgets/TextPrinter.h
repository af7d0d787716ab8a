#pragma once

// Plain text on paper or into a PDF file: the printed test and the text windows' Print button.
// The desktop's print dialog chooses the printer (Qt's dialog offers a PDF file too); tests put
// a printer of their own in its place.

#include <QString>

#include <functional>
#include <memory>

class QPrinter;
class QTextDocument;
class QWidget;

namespace marovin {

enum class PrintOutcome { Printed, Cancelled, Failed };

// The text as it goes on the printer's pages: in a fixed-pitch font, within margins of at least
// 15 mm (wider ones the printer has are kept), each problem (heading, question, table, options
// and an answer printed with it) and each other paragraph that fits on a page kept on one.
// A long printout is laid out in parts, each a document of its own: `handle` receives them in
// order with the number of their first pages to print (the rest of a part's text begins the
// next one), and stops the layout by returning false. False when the text cannot be laid out:
// nothing of it is to be printed then.
using PrintoutPartHandler = std::function<bool(QTextDocument& document, int pages)>;
bool LayOutPrintout(QPrinter& printer, const QString& text, const PrintoutPartHandler& handle);

// The first part of the printout of `text`, which is the whole of a text of a few dozen pages.
std::unique_ptr<QTextDocument> PrintedDocument(QPrinter& printer, const QString& text);

// Prints the parts of LayOutPrintout page after page, the whole text in order. False
// when the printer could not be started or reported an error, or the text could not be laid out.
bool PrintPlainText(QPrinter& printer, const QString& documentName, const QString& text);

class TextPrinter {
public:
    virtual ~TextPrinter() = default;
    virtual PrintOutcome Print(QWidget* parent, const QString& documentName,
                               const QString& text) = 0;
};

// The desktop's print dialog, then PrintPlainText on the printer chosen.
class DialogTextPrinter final : public TextPrinter {
public:
    PrintOutcome Print(QWidget* parent, const QString& documentName, const QString& text) override;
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
