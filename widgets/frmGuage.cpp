#include "widgets/frmGuage.h"

#include "widgets/ToolWindows.h"
#include "widgets/frmDialog.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QHideEvent>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <functional>
#include <utility>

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
// How long it may take to put up the window with the task's result and make it the active one
// before the student's input is let through all the same.
constexpr int kResultUpWaitMs = 5000;

QRect Pixels(const QRect& twips) {
    return {window_frame::Pixels(twips.x()), window_frame::Pixels(twips.y()),
            window_frame::Pixels(twips.width()), window_frame::Pixels(twips.height())};
}

// Whether a shown window is on the screen.
bool Exposed(const QWidget& window) {
    const QWindow* handle = window.windowHandle();
    return handle != nullptr && handle->isExposed();
}

// Whether a shown window is on the screen and takes the student's input: the active window, or
// on the screen while the student is in another program, where no window of this one becomes
// active.
bool TakesInput(const QWidget& window) {
    return Exposed(window) && (window.isActiveWindow() ||
                               QGuiApplication::applicationState() != Qt::ApplicationActive);
}

// Calls `changed` after each change of a window's place on the screen or of the active window,
// once the window has handled it (and painted itself).
class ChangeWatch final : public QObject {
public:
    ChangeWatch(QWidget& window, std::function<void()> changed) : m_changed(std::move(changed)) {
        window.installEventFilter(this);
        if (QWindow* handle = window.windowHandle()) {
            handle->installEventFilter(this);
        }
        connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this] { Later(); });
    }

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() == QEvent::Expose || event->type() == QEvent::WindowActivate) {
            Later();
        }
        return false;
    }

private:
    void Later() { QTimer::singleShot(0, this, m_changed); }

    std::function<void()> m_changed;
};

// Runs a wait on the event loop until a shown window is as `ready` says, or `timeoutMs` have
// passed.
void WaitFor(QWidget& window, bool (*ready)(const QWidget&), int timeoutMs) {
    if (ready(window)) {
        return;
    }
    QEventLoop wait;
    const QPointer<QWidget> watched(&window);
    const ChangeWatch watch(window, [&wait, watched, ready] {
        if (!watched || ready(*watched)) {
            wait.quit();
        }
    });
    QTimer::singleShot(timeoutMs, &wait, &QEventLoop::quit);
    wait.exec();
}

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
    frm_guage::WaitFor(*this, frm_guage::Exposed, frm_guage::kOnScreenWaitMs);
    m_paintedValue = -1;
    Refresh();
}

void frmGuage::WaitUntilUp(QWidget& result) {
    frm_guage::WaitFor(result, frm_guage::TakesInput, frm_guage::kResultUpWaitMs);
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
