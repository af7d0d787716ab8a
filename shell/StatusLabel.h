#pragma once

// A panel of the main window's status bar: plain text on the bar, as the desktop's status bars
// show it. A panel that may take two lines breaks a sentence too long for one at a blank, so the
// whole of it is read; a text that fits neither way is shortened in the middle, where a file name
// or a message loses least. text() keeps the whole of it, and so does the tooltip.

#include <QLabel>

namespace marovin {

class StatusLabel final : public QLabel {
public:
    explicit StatusLabel(QWidget* parent = nullptr);

    // The text shown (shortened to fit) and, whole, as the tooltip.
    void setStatusText(const QString& text);
    // The text as it fits the panel now, its lines apart by a line feed.
    QString shownText() const;
    // Up to two lines rather than one.
    void setTwoLines(bool twoLines);

    // Any width will do: the text is shortened, never the window held wide by it.
    QSize minimumSizeHint() const override;
    // As high as the lines the text takes at the panel's width.
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int ShownLines() const;

    bool m_twoLines = false;
    int m_lines = 1;
};

} // namespace marovin
