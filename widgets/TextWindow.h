#pragma once

// A read-only window on an exported text (printed problems, a generated test): the student
// reads it, saves it as a text file or prints it. The text keeps the bytes it was written with
// (one byte per character, lines ending in CR LF), and Save As writes exactly those bytes.

#include <QByteArray>
#include <QString>
#include <QWidget>

#include <functional>

class QPlainTextEdit;
class QPushButton;
class QTimer;

namespace marovin {

class TextWindow final : public QWidget {
    Q_OBJECT

public:
    // Where Save As writes; empty when the student cancels. The desktop's save dialog unless
    // given.
    using SavePathChooser = std::function<QString(QWidget* parent, const QString& caption)>;

    TextWindow(const QString& caption, QByteArray text, QWidget* parent = nullptr,
               SavePathChooser chooseSavePath = {});

    const QByteArray& Text() const { return m_text; }
    QPlainTextEdit* txtView() const { return m_txtView; }
    QPushButton* cmdSaveAs() const { return m_cmdSaveAs; }
    QPushButton* cmdPrint() const { return m_cmdPrint; }
    QPushButton* cmdClose() const { return m_cmdClose; }

    // True when the text was written whole to a file the student chose.
    bool SaveAs();
    void Print();

    // Whether the view holds the whole text. A long one goes in a part at a time: the first
    // pages before the window is shown, the rest once they are drawn, while the student reads.
    // What is left goes in at once when the caret or the selection reaches the end of what is in
    // (Select All, a click or a drag below the last line), so the student never selects or copies
    // less than was meant.
    bool Whole() const { return m_shown == m_text.size(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The text up to byte `end` added to the view; returns the width of its widest table row, as
    // LineUpTables gives it.
    qreal AddText(qsizetype end);
    // Adds the next parts of the text, for a moment's work.
    void FillSome();
    // Adds the rest of the text at once, when the caret or the selection has reached the end of
    // what is in; an end of the selection there moves on to the text's end.
    void FillToTheEnd();
    // After a fill: the filling stops once the text is whole, and the window widens for a table
    // `widestRow` wide.
    void Filled(qreal widestRow);
    // The window's width that shows a table row `widestRow` wide on one line.
    int WidthFor(qreal widestRow) const;

    QByteArray m_text;
    // The bytes of the text in the view.
    qsizetype m_shown = 0;
    QTimer* m_fill = nullptr;
    SavePathChooser m_chooseSavePath;
    QPlainTextEdit* m_txtView = nullptr;
    QPushButton* m_cmdSaveAs = nullptr;
    QPushButton* m_cmdPrint = nullptr;
    QPushButton* m_cmdClose = nullptr;
};

// Opens a text window beside the main window; it deletes itself when closed.
TextWindow* ShowTextWindow(QWidget* parent, const QString& caption, const QByteArray& text);

} // namespace marovin
