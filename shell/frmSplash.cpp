#include "shell/frmSplash.h"

#include "shell/frmTitle.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QSvgRenderer>
#include <QTimer>

namespace marovin {
namespace frm_splash {
namespace {

constexpr QSize kSplashSize{675, 388};
// The picture sits inside a one-pixel frame, the dialog border of a window without a caption.
constexpr int kBorder = 1;

QPixmap SplashPicture(qreal ratio) {
    QSvgRenderer renderer(StartupPicturePath(QStringLiteral("splash")));
    QPixmap pixmap((QSizeF(kSplashSize) * ratio).toSize());
    pixmap.fill(QColor(0x2B, 0x4C, 0x7E));
    if (renderer.isValid()) {
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(pixmap.size())));
    }
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

} // namespace
} // namespace frm_splash

frmSplash::frmSplash(std::function<void()> showTitle, int intervalMs, QWidget* parent)
    : QWidget(parent), m_showTitle(std::move(showTitle)) {
    // A splash screen: no caption, no buttons, not in the task bar.
    setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_DeleteOnClose);
    setFocusPolicy(Qt::StrongFocus);

    m_picture = new QLabel(this);
    m_picture->setPixmap(frm_splash::SplashPicture(devicePixelRatioF()));
    m_picture->setGeometry(
        QRect(QPoint(frm_splash::kBorder, frm_splash::kBorder), frm_splash::kSplashSize));
    m_picture->installEventFilter(this);
    setFixedSize(frm_splash::kSplashSize + QSize(2 * frm_splash::kBorder, 2 * frm_splash::kBorder));

    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect box = rect();
        box.moveCenter(screen->geometry().center());
        move(box.topLeft());
    }

    m_timer = new QTimer(this);
    m_timer->setSingleShot(true);
    m_timer->setInterval(intervalMs);
    connect(m_timer, &QTimer::timeout, this, &frmSplash::CloseSplash);
    m_timer->start();
}

frmSplash::~frmSplash() = default;

bool frmSplash::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_picture && event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton &&
            m_picture->rect().contains(mouse->position().toPoint())) {
            CloseSplash();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// The window sees every key before its picture does; only keys that type a character count,
// so a lone Shift or an arrow does not cut the splash short.
void frmSplash::keyPressEvent(QKeyEvent* event) {
    if (!event->text().isEmpty()) {
        CloseSplash();
        return;
    }
    QWidget::keyPressEvent(event);
}

void frmSplash::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0x1B, 0x30, 0x52));
}

void frmSplash::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Window managers do not give a splash screen the keyboard by themselves; without it, a key
    // could not cut the splash short.
    activateWindow();
    raise();
}

void frmSplash::CloseSplash() {
    // The timer, a key and a click may all arrive; the title screen is shown once.
    if (m_closing) {
        return;
    }
    m_closing = true;
    m_timer->stop();
    if (m_showTitle) {
        m_showTitle();
    }
    close();
}

} // namespace marovin
