#pragma once

// The program's first window: the splash picture, alone on the screen for three seconds. A
// character key or a click on the picture cuts it short. Whichever comes first hands over to the
// title screen and takes the splash away; the others then find nothing left to do.

#include <QWidget>

#include <functional>

class QLabel;
class QTimer;

namespace marovin {

class frmSplash : public QWidget {
    Q_OBJECT

public:
    static constexpr int kIntervalMs = 3000;

    // `showTitle` brings up the main window and the title screen. Tests shorten `intervalMs`.
    explicit frmSplash(std::function<void()> showTitle, int intervalMs = kIntervalMs,
                       QWidget* parent = nullptr);
    ~frmSplash() override;

    QLabel* Picture1() const { return m_picture; }
    QTimer* Timer1() const { return m_timer; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void CloseSplash();

    std::function<void()> m_showTitle;
    QLabel* m_picture = nullptr;
    QTimer* m_timer = nullptr;
    bool m_closing = false;
};

} // namespace marovin
