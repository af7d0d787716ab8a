#include "widgets/TextTables.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>
#include <QRegularExpression>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>

#include <algorithm>
#include <vector>

namespace marovin {
namespace text_tables {
namespace {

constexpr QChar kTab = QLatin1Char('\t');

bool IsTableRow(const QTextBlock& block) {
    return block.text().contains(kTab);
}

// Widths of text in the units of tab positions: pixels at the resolution of a font on no device,
// which the layout scales to its device. On a printer the text is measured on the printer: the
// screen's advances, fitted to whole pixels, can be a few percent narrower than the printed ones,
// and over a long column that runs a printed cell past its stop.
class CellWidths {
public:
    explicit CellWidths(const QTextDocument& document)
        : m_metrics(Metrics(document)), m_scale(Scale(document)) {}

    qreal operator()(const QString& text) const {
        return m_metrics.horizontalAdvance(text) * m_scale;
    }

private:
    static const QPaintDevice* Device(const QTextDocument& document) {
        const QAbstractTextDocumentLayout* layout = document.documentLayout();
        return layout ? layout->paintDevice() : nullptr;
    }
    static QFontMetricsF Metrics(const QTextDocument& document) {
        const QPaintDevice* device = Device(document);
        return device ? QFontMetricsF(document.defaultFont(), device)
                      : QFontMetricsF(document.defaultFont());
    }
    static qreal Scale(const QTextDocument& document) {
        const QPaintDevice* device = Device(document);
        return device ? QFontMetricsF(document.defaultFont()).fontDpi() / device->logicalDpiY()
                      : 1.0;
    }

    QFontMetricsF m_metrics;
    qreal m_scale;
};

// One stop after the widest cell of each column of `rows` (a row's last cell needs none).
QList<QTextOption::Tab> ColumnTabs(const QStringList& rows, const CellWidths& width) {
    std::vector<qreal> widths;
    for (const QString& row : rows) {
        const QStringList cells = row.split(kTab);
        for (qsizetype k = 0; k + 1 < cells.size(); ++k) {
            const auto column = static_cast<std::size_t>(k);
            if (widths.size() <= column) {
                widths.resize(column + 1, 0.0);
            }
            widths[column] = std::max(widths[column], width(cells[k]));
        }
    }
    const qreal gap = width(QStringLiteral("MM"));
    QList<QTextOption::Tab> tabs;
    qreal position = 0.0;
    for (const qreal column : widths) {
        position += column + gap;
        tabs.append(QTextOption::Tab(position, QTextOption::LeftTab));
    }
    return tabs;
}

} // namespace
} // namespace text_tables

qreal LineUpTables(QTextDocument& document) {
    return LineUpTables(document, document.begin());
}

qreal LineUpTables(QTextDocument& document, QTextBlock from) {
    const text_tables::CellWidths width(document);
    qreal widest = 0.0;
    QTextBlock block = from;
    while (block.isValid()) {
        if (!text_tables::IsTableRow(block)) {
            block = block.next();
            continue;
        }
        QTextCursor table(block);
        QStringList rows;
        for (; block.isValid() && text_tables::IsTableRow(block); block = block.next()) {
            rows.append(block.text());
            table.setPosition(block.position(), QTextCursor::KeepAnchor);
        }
        const QList<QTextOption::Tab> tabs = text_tables::ColumnTabs(rows, width);
        // The layout takes a block's own tab positions over the document's, so they go on the
        // table's blocks, and another table's widths never move these columns.
        QTextBlockFormat columns;
        columns.setTabPositions(tabs);
        table.mergeBlockFormat(columns);
        for (const QString& row : rows) {
            const qsizetype lastTab = row.lastIndexOf(text_tables::kTab);
            const auto stop = static_cast<qsizetype>(row.left(lastTab).count(text_tables::kTab));
            widest = std::max(widest, tabs[stop].position + width(row.mid(lastTab + 1)));
        }
    }
    return widest;
}

namespace text_tables {
namespace {

// Lays a table row out again on its own stops, as the plain-text layout laid it out on the
// document's: at the same place, in lines of the same width. Returns whether its number of
// lines changed.
bool LayOutOnItsStops(const QTextBlock& row, const QList<QTextOption::Tab>& tabs) {
    QTextLayout& layout = *row.layout();
    const QTextLine first = layout.lineAt(0);
    const qreal width = first.width();
    const QPointF origin = first.position();
    const bool leading = first.leadingIncluded();
    const int lines = layout.lineCount();
    QTextOption option = layout.textOption();
    option.setTabs(tabs);
    layout.setTextOption(option);
    layout.beginLayout();
    qreal y = origin.y();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLeadingIncluded(leading);
        line.setLineWidth(width);
        line.setPosition(QPointF(origin.x(), y));
        y += line.height();
    }
    layout.endLayout();
    if (layout.lineCount() == lines) {
        return false;
    }
    QTextBlock(row).setLineCount(layout.lineCount());
    return true;
}

} // namespace
} // namespace text_tables

PlainTextTableLayout::PlainTextTableLayout(QTextDocument* document)
    : QPlainTextDocumentLayout(document) {}

QRectF PlainTextTableLayout::blockBoundingRect(const QTextBlock& block) const {
    // Every line is laid out through here before it is drawn; a table row laid out on the
    // document's stops (as the plain-text layout lays out each line the view asks of it) is laid
    // out again on its own.
    if (block.isValid() && block.isVisible() &&
        block.blockFormat().hasProperty(QTextFormat::TabPositions)) {
        ensureBlockLayout(block);
        const QList<QTextOption::Tab> tabs = block.blockFormat().tabPositions();
        if (block.layout()->lineCount() > 0 && block.layout()->textOption().tabs() != tabs &&
            text_tables::LayOutOnItsStops(block, tabs)) {
            auto& self = const_cast<PlainTextTableLayout&>(*this);
            emit self.documentSizeChanged(documentSize());
        }
    }
    return QPlainTextDocumentLayout::blockBoundingRect(block);
}

namespace text_tables {
namespace {

bool IsFigure(const QString& text) {
    static const QRegularExpression figure(QStringLiteral(
        R"(^[+\-\x{2212}\x{2013}]?\s*[$\x{20AC}\x{00A3}]?\s*[0-9][0-9.,]*\s*%?(\s+[A-Za-z-]+)?$)"));
    return figure.match(text.trimmed()).hasMatch();
}

void AlignColumns(QTextTable& table) {
    for (int column = 0; column < table.columns(); ++column) {
        // The data cells of the column: those the page's style right-aligns.
        std::vector<QTextTableCell> cells;
        bool words = false;
        for (int row = 0; row < table.rows(); ++row) {
            const QTextTableCell cell = table.cellAt(row, column);
            if (!cell.isValid() || cell.column() != column || cell.row() != row) {
                continue; // a cell spanning from another row or column
            }
            QTextCursor first = cell.firstCursorPosition();
            if (!(first.blockFormat().alignment() & Qt::AlignRight)) {
                continue;
            }
            QTextCursor all = first;
            all.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
            const QString text = all.selectedText();
            if (!text.trimmed().isEmpty() && !IsFigure(text)) {
                words = true;
            }
            cells.push_back(cell);
        }
        if (!words) {
            continue;
        }
        for (const QTextTableCell& cell : cells) {
            QTextCursor cursor = cell.firstCursorPosition();
            cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
            QTextBlockFormat format;
            format.setAlignment(Qt::AlignLeft);
            cursor.mergeBlockFormat(format);
        }
    }
}

void AlignFrame(QTextFrame& frame) {
    if (auto* table = qobject_cast<QTextTable*>(&frame)) {
        AlignColumns(*table);
    }
    for (QTextFrame* child : frame.childFrames()) {
        AlignFrame(*child);
    }
}

} // namespace
} // namespace text_tables

void AlignTableColumns(QTextDocument& document) {
    if (QTextFrame* root = document.rootFrame()) {
        text_tables::AlignFrame(*root);
    }
}

} // namespace marovin
