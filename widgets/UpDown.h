#pragma once

// A widget of our own rather than a QSpinBox: the value, its bounds and its step belong to the
// bound box beside it (CBound, or the worksheet's own variable), so the buttons only report
// clicks, and the text box keeps the focus while the student steps.

#include <QWidget>

class QToolButton;

namespace marovin {

// The small up-down button that stands beside a bound text box: two arrow buttons stacked, each
// repeating while held down. It only reports the clicks; the CBound it is wired to does the
// stepping. Its buttons never take the focus, so a click steps the value without making the box
// lose the focus (which would run the box's range check and swap its text).
class UpDown : public QWidget {
    Q_OBJECT

public:
    explicit UpDown(QWidget* parent = nullptr);

    QToolButton* UpButton() const { return m_up; }
    QToolButton* DownButton() const { return m_down; }

signals:
    void upClicked();
    void downClicked();

private:
    QToolButton* m_up;
    QToolButton* m_down;
};

} // namespace marovin
