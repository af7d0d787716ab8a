#pragma once

// A read-only window on an exported text (printed problems, a generated test): the student
// reads it, saves it as a text file or prints it. The text keeps the bytes it was written with
// (one byte per character, lines ending in CR LF), and Save As writes exactly those bytes.

#include <QByteArray>
#include <QString>
#include <QWidget>

#include <functional>

class QTextEdit;
class QPushButton;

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
    QTextEdit* txtView() const { return m_txtView; }
    QPushButton* cmdSaveAs() const { return m_cmdSaveAs; }
    QPushButton* cmdPrint() const { return m_cmdPrint; }
    QPushButton* cmdClose() const { return m_cmdClose; }

    // True when the text was written whole to a file the student chose.
    bool SaveAs();
    void Print();

private:
    QByteArray m_text;
    SavePathChooser m_chooseSavePath;
    QTextEdit* m_txtView = nullptr;
    QPushButton* m_cmdSaveAs = nullptr;
    QPushButton* m_cmdPrint = nullptr;
    QPushButton* m_cmdClose = nullptr;
};

// Opens a text window beside the main window; it deletes itself when closed.
TextWindow* ShowTextWindow(QWidget* parent, const QString& caption, const QByteArray& text);

} // namespace marovin
