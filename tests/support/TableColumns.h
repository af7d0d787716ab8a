#pragma once

// Whether a text view's tables read as columns, measured where the student sees them: a table
// is a run of consecutive lines with tabs, and each of its rows must stay on one line with the
// first character of its k-th cell at the same x as in every other row of that table.

#include <QAbstractTextDocumentLayout>
#include <QRect>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

#include <map>

namespace marovin::test {

inline bool IsTableRow(const QTextBlock& block) {
    return block.text().contains(QLatin1Char('\t'));
}

// The x of the caret before the character at `position` of the view's document (a QTextEdit or
// a QPlainTextEdit).
template <typename View> int CaretX(const View& view, int position) {
    QTextCursor caret(view.document());
    caret.setPosition(position);
    return view.cursorRect(caret).x();
}

// Checks every table of the view; returns how many it found.
template <typename View> int ExpectTablesLinedUp(const View& view) {
    int tables = 0;
    QTextBlock block = view.document()->begin();
    while (block.isValid()) {
        if (!IsTableRow(block)) {
            block = block.next();
            continue;
        }
        ++tables;
        std::map<qsizetype, int> columnX; // column -> x of its cells, from the first row with it
        for (; block.isValid() && IsTableRow(block); block = block.next()) {
            const QString row = block.text();
            SCOPED_TRACE(row.toStdString());
            // Laid out before its lines are counted: a long document is laid out as it is read.
            view.document()->documentLayout()->blockBoundingRect(block);
            EXPECT_EQ(block.layout()->lineCount(), 1) << "the row wraps";
            qsizetype cellStart = 0;
            for (qsizetype column = 0; cellStart <= row.size(); ++column) {
                const int x = CaretX(view, block.position() + static_cast<int>(cellStart));
                const auto [known, first] = columnX.emplace(column, x);
                if (!first) {
                    EXPECT_EQ(x, known->second) << "cell " << column;
                }
                const qsizetype tab = row.indexOf(QLatin1Char('\t'), cellStart);
                if (tab < 0) {
                    break;
                }
                cellStart = tab + 1;
            }
        }
    }
    return tables;
}

} // namespace marovin::test
