/*
 * A plain-text status label that elides long text in the middle or, in two-line mode, splits it at
 * a blank into two lines that both fit. m_lines holds the number of lines currently shown; setting
 * the text, switching modes or resizing recounts them and asks the layout for a new height only
 * when the count changes. The full text is also kept as the tooltip.
 */
#include "shell/StatusLabel.h"

#include <QPainter>
#include <QStyle>

#include <algorithm>

namespace marovin {

StatusLabel::StatusLabel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

void StatusLabel::setStatusText(const QString& text) {
    setText(text);
    setToolTip(text);
    if (ShownLines() != m_lines) {
        m_lines = ShownLines();
        updateGeometry();
    }
}

void StatusLabel::setTwoLines(bool twoLines) {
    m_twoLines = twoLines;
    m_lines = ShownLines();
    updateGeometry();
}

QString StatusLabel::shownText() const {
    const QFontMetrics metrics = fontMetrics();
    const int width = contentsRect().width();
    const QString whole = text();
    if (!m_twoLines || metrics.horizontalAdvance(whole) <= width) {
        return metrics.elidedText(whole, Qt::ElideMiddle, width);
    }
    // The last blank that leaves a first line that fits, so long as the rest fits the second.
    for (qsizetype at = whole.lastIndexOf(QLatin1Char(' ')); at > 0;
         at = whole.lastIndexOf(QLatin1Char(' '), at - 1)) {
        const QString first = whole.left(at);
        if (metrics.horizontalAdvance(first) > width) {
            continue;
        }
        const QString rest = whole.mid(at + 1);
        if (metrics.horizontalAdvance(rest) <= width) {
            return first + QLatin1Char('\n') + rest;
        }
        break;
    }
    // Reached when no split fits, such as a single long word; the text is shown elided on one
    // line.
    return metrics.elidedText(whole, Qt::ElideMiddle, width);
}

int StatusLabel::ShownLines() const {
    return static_cast<int>(shownText().count(QLatin1Char('\n'))) + 1;
}

QSize StatusLabel::minimumSizeHint() const {
    // A minimum width of zero lets the label shrink beside other widgets.
    return {0, sizeHint().height()};
}

QSize StatusLabel::sizeHint() const {
    const QSize hint = QLabel::sizeHint();
    const QMargins margins = contentsMargins();
    // The height grows to fit m_lines lines plus the top and bottom margins.
    return {hint.width(), std::max(hint.height(), fontMetrics().lineSpacing() * m_lines +
                                                      margins.top() + margins.bottom())};
}

void StatusLabel::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    // Paints shownText instead of QLabel's own text, so the split or elided form is what appears.
    style()->drawItemText(&painter, contentsRect(), static_cast<int>(alignment()), palette(),
                          isEnabled(), shownText(), foregroundRole());
}

void StatusLabel::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    if (ShownLines() != m_lines) {
        m_lines = ShownLines();
        updateGeometry();
    }
}

} // namespace marovin
