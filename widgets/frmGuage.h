#pragma once

// The progress window shown while a long task (the generation of a test) runs: a caption, a bar
// from 0 to 100 and a line of text under it. The task holds the event loop from start to end, so
// the window is shown and painted before the task's first step and painted again after each
// step, while nothing the student clicks or types acts on the program until the window is put
// away.

#include <QDialog>
#include <QString>

#include <cstdint>
#include <memory>

class QLabel;
class QProgressBar;

namespace marovin {

class frmGuage final : public QDialog {
    Q_OBJECT

public:
    explicit frmGuage(QWidget* parent = nullptr);
    ~frmGuage() override;

    void setFormTitle(const QString& titleStr);
    void setProgressText(const QString& progressStr);
    // 0..100; the bar ignores anything outside that range.
    void setProgressValue(std::int16_t progressVal);

    // Shows the window, modeless, and returns once the window system has put it on the screen
    // and it has been painted (or after a second, where the window system never says so). From
    // then until the window is hidden or destroyed, the student's clicks, keys and wheel and
    // every request to close a window are dropped, whichever window they are aimed at: they
    // would otherwise wait and act once the task is over, on whatever window is in front by
    // then. A box the task itself puts up still takes its answer. The task ends with hide().
    void ShowWhileBusy();
    // Paints the bar and the text now where they changed, and lets the window system's own
    // requests through (a window uncovered, to be painted again); the student's input is dropped
    // as above. The task calls it after each step.
    void Refresh();
    // After the task's last step, when it has shown the window with what it made: keeps this
    // window up and the input dropped as above, the window system's own requests let through,
    // until `result` is on the screen and takes the student's input (or after a few seconds,
    // where the window system never says so). A click or a key made after the last step would
    // otherwise act once `result` is up, on whatever window it was aimed at. The task then ends
    // with hide().
    void WaitUntilUp(QWidget& result);

    QProgressBar* ProgressBar1() const { return m_progressBar; }
    QLabel* lblProgress() const { return m_lblProgress; }

protected:
    void hideEvent(QHideEvent* event) override;

private:
    class InputDrop;

    QProgressBar* m_progressBar = nullptr;
    QLabel* m_lblProgress = nullptr;
    std::unique_ptr<InputDrop> m_inputDrop;
    // What was last painted, so that a step that changes nothing paints nothing.
    int m_paintedValue = -1;
    QString m_paintedText;
};

} // namespace marovin
