#pragma once

// A panel of the main window's status bar: plain text on the bar, as the desktop's status bars
// show it. A text longer than the panel is shortened in the middle, where a file name or a
// message loses least; text() keeps the whole of it, and so does the tooltip.

#include <QLabel>

namespace marovin {

class StatusLabel final : public QLabel {
public:
    explicit StatusLabel(QWidget* parent = nullptr);

    // The text shown (shortened to fit) and, whole, as the tooltip.
    void setStatusText(const QString& text);
    // The text as it fits the panel now.
    QString shownText() const;

    // Any width will do: the text is shortened, never the window held wide by it.
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace marovin
