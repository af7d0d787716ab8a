#pragma once

// The progress window shown while a long task (the generation of a test) runs: a caption, a bar
// from 0 to 100 and a line of text. The caller shows it without making it modal, feeds it after
// each finished step and closes it at the end.

#include <QDialog>
#include <QString>

#include <cstdint>

class QLabel;
class QProgressBar;

namespace marovin {

class frmGuage final : public QDialog {
    Q_OBJECT

public:
    explicit frmGuage(QWidget* parent = nullptr);

    void setFormTitle(const QString& titleStr);
    void setProgressText(const QString& progressStr);
    // 0..100; the bar ignores anything outside that range.
    void setProgressValue(std::int16_t progressVal);

    QProgressBar* ProgressBar1() const { return m_progressBar; }
    QLabel* lblProgress() const { return m_lblProgress; }

private:
    QProgressBar* m_progressBar = nullptr;
    QLabel* m_lblProgress = nullptr;
};

} // namespace marovin
