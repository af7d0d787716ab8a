#include "widgets/frmGuage.h"

#include "widgets/ToolWindows.h"
#include "widgets/frmDialog.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QHideEvent>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QTimer>
#include <QWindow>

#include <algorithm>

namespace marovin {
namespace frm_guage {
namespace {

// The window as designed, in twips: the bar, and the text under it.
constexpr QSize kSize(4680, 1815);
constexpr QRect kBar(480, 480, 3615, 495);
constexpr QRect kText(480, 1080, 3615, 255);

// How long the window system may take to put the window on the screen before the task starts
// all the same.
constexpr int kOnScreenWaitMs = 1000;

QRect Pixels(const QRect& twips) {
    return {window_frame::Pixels(twips.x()), window_frame::Pixels(twips.y()),
            window_frame::Pixels(twips.width()), window_frame::Pixels(twips.height())};
}

// Ends a wait once the window it watches is on the screen.
class OnScreen final : public QObject {
public:
    OnScreen(QWindow& window, QEventLoop& wait) : m_window(&window), m_wait(wait) {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == m_window && event->type() == QEvent::Expose && m_window->isExposed()) {
            // After the window's own handling, which paints it.
            QTimer::singleShot(0, &m_wait, &QEventLoop::quit);
        }
        return false;
    }

private:
    QPointer<QWindow> m_window;
    QEventLoop& m_wait;
};

} // namespace
} // namespace frm_guage

// Drops, for as long as it lives, every input event the program receives and every request to
// close a window. A box the task itself puts up (a fault it reports) still takes its answer: it
// waits for one.
class frmGuage::InputDrop final : public QObject {
public:
    InputDrop() { QCoreApplication::instance()->installEventFilter(this); }
    ~InputDrop() override { QCoreApplication::instance()->removeEventFilter(this); }
    InputDrop(const InputDrop&) = delete;
    InputDrop& operator=(const InputDrop&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (InTheBoxUpNow(watched)) {
            return false;
        }
        if (event->type() == QEvent::ShortcutOverride) {
            // Taken, so that no menu command's shortcut runs on it either.
            event->accept();
            return true;
        }
        if (event->isInputEvent()) {
            return true;
        }
        if (event->type() == QEvent::Close) {
            // A top-level window's close, whoever asks for it, reaches the program as the window
            // system's: the window manager's close button and a close of the program's own are
            // alike. The task ends by hiding this window.
            event->ignore();
            return true;
        }
        return false;
    }

private:
    // Whether `watched` is a modal window waiting for its answer, or part of one.
    static bool InTheBoxUpNow(QObject* watched) {
        const QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr) {
            return false;
        }
        if (const auto* widget = qobject_cast<const QWidget*>(watched)) {
            return widget->window() == modal;
        }
        return watched == modal->windowHandle();
    }
};

frmGuage::frmGuage(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmGuage"));
    // A tool window keeps out of the task bar; a bare title bar offers no close, minimise or
    // maximise button, so the student cannot stop the task half-way through.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    m_progressBar = new QProgressBar(this);
    m_progressBar->setObjectName(QStringLiteral("ProgressBar1"));
    m_progressBar->setRange(0, 100);
    m_progressBar->setValue(0);
    // The text under the bar says how far the task has come; the bar itself shows no figure.
    m_progressBar->setTextVisible(false);
    m_progressBar->setGeometry(frm_guage::Pixels(frm_guage::kBar));

    m_lblProgress = new QLabel(this);
    m_lblProgress->setObjectName(QStringLiteral("lblProgress"));
    m_lblProgress->setAlignment(Qt::AlignCenter);
    QRect text = frm_guage::Pixels(frm_guage::kText);
    // Tall enough for the desktop's font, should that be larger than designed.
    text.setHeight(std::max(text.height(), m_lblProgress->fontMetrics().height()));
    m_lblProgress->setGeometry(text);

    setFixedSize(window_frame::Pixels(frm_guage::kSize.width()),
                 window_frame::Pixels(frm_guage::kSize.height()));
    OfferNoMinimiseOrMaximise(*this);
}

frmGuage::~frmGuage() = default;

void frmGuage::setFormTitle(const QString& titleStr) {
    setWindowTitle(titleStr);
}

void frmGuage::setProgressText(const QString& progressStr) {
    m_lblProgress->setText(progressStr);
}

void frmGuage::setProgressValue(std::int16_t progressVal) {
    m_progressBar->setValue(progressVal);
}

void frmGuage::ShowWhileBusy() {
    m_inputDrop = std::make_unique<InputDrop>();
    show();
    QWindow* handle = windowHandle();
    if (handle != nullptr && !handle->isExposed()) {
        QEventLoop wait;
        const frm_guage::OnScreen watch(*handle, wait);
        QTimer::singleShot(frm_guage::kOnScreenWaitMs, &wait, &QEventLoop::quit);
        wait.exec();
    }
    m_paintedValue = -1;
    Refresh();
}

void frmGuage::Refresh() {
    if (m_progressBar->value() != m_paintedValue || m_lblProgress->text() != m_paintedText) {
        m_paintedValue = m_progressBar->value();
        m_paintedText = m_lblProgress->text();
        m_progressBar->repaint();
        m_lblProgress->repaint();
    }
    QCoreApplication::processEvents();
}

void frmGuage::hideEvent(QHideEvent* event) {
    // The window system hiding it (with the main window minimised) does not end the task.
    if (!event->spontaneous()) {
        m_inputDrop.reset();
    }
    QDialog::hideEvent(event);
}

} // namespace marovin
