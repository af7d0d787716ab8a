#pragma once

// Plain text on paper or into a PDF file: the printed test and the text windows' Print button.
// The desktop's print dialog chooses the printer (Qt's dialog offers a PDF file too); tests put
// a printer of their own in its place.

#include <QString>

#include <memory>

class QPrinter;
class QTextDocument;
class QWidget;

namespace marovin {

enum class PrintOutcome { Printed, Cancelled, Failed };

// The text as it goes on the printer's pages: in a fixed-pitch font, within margins of at least
// 15 mm (wider ones the printer has are kept), each paragraph that fits on a page kept on one.
std::unique_ptr<QTextDocument> PrintedDocument(QPrinter& printer, const QString& text);

// Prints PrintedDocument page after page. False when the printer could not be started or
// reported an error.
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
