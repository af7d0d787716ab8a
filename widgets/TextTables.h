#pragma once

// Tables in plain text: a question's table is a run of consecutive lines whose cells are
// separated by tab characters. Tab stops a fixed distance apart line a column up only while
// every cell before it is shorter than that distance; in a proportional face, or with a long
// corporation name in a header, a cell runs past a stop and its row's later cells move one
// column on. Here the stops come after the widest cell of each column instead, with a gap of two
// wide letters before the next, so every table reads as columns in whatever face shows it: the
// question box, the text window and the printed page all lay their tables out through this.

#include <QPlainTextDocumentLayout>
#include <QtGlobal>

class QTextBlock;
class QTextDocument;
class QTextFrame;

namespace marovin {

// Gives each table of the document its own column stops, measured in the document's default
// font on the device the document is laid out on (a printer's, once set, or the screen); lines
// without a tab keep the document's stops. Returns the width of the widest table row in the
// units of tab positions, 0 when the document has no table.
qreal LineUpTables(QTextDocument& document);
// The same for the tables from `from` to the document's end.
qreal LineUpTables(QTextDocument& document, QTextBlock from);

// The layout of a plain-text view (QPlainTextEdit), which lays a line out only when it is shown,
// so that a view on a long text is up at once, keeping the column stops LineUpTables gives each
// table: the plain-text layout on its own lays every line out on the document's stops.
class PlainTextTableLayout final : public QPlainTextDocumentLayout {
public:
    explicit PlainTextTableLayout(QTextDocument* document);

    QRectF blockBoundingRect(const QTextBlock& block) const override;
};

// Tables of a page: a page's style right-aligns every data cell so that columns of figures line
// up by their last digit; a column with words in it ("above 1", a worked line) reads from the
// left instead. A figure is a number with its sign, currency, percent and at most a one-word
// unit ("-$1,250.50", "14.53%", "12 years"). Header cells keep their own alignment.
void AlignTableColumns(QTextDocument& document);

} // namespace marovin
