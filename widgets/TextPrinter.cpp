#include "TextPrinter.h"

#include "widgets/TextTables.h"

#include <QAbstractTextDocumentLayout>
#include <QFontDatabase>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextDocument>

namespace marovin {
namespace {

TextPrinter*& Installed() {
    static TextPrinter* printer = nullptr;
    return printer;
}

} // namespace

bool PrintPlainText(QPrinter& printer, const QString& documentName, const QString& text) {
    printer.setDocName(documentName);
    QTextDocument document;
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSizeF(10);
    document.setDefaultFont(font);
    QString plain = text;
    plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    document.setPlainText(plain);

    QPainter painter;
    if (!painter.begin(&printer)) {
        return false;
    }
    // Laid out on the printer itself, so the font keeps its size on paper.
    document.documentLayout()->setPaintDevice(&printer);
    // Even in a fixed pitch, a cell as long as the fixed tab distance moves its row's later cells
    // one column on. Measured on the printer, as the page lays the text out.
    LineUpTables(document);
    const QRectF page(QPointF(0, 0),
                      printer.pageLayout().paintRectPixels(printer.resolution()).size());
    document.setPageSize(page.size());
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
