#include "widgets/FormServices.h"

#include "widgets/frmDialog.h"
#include "platform/Dialogs.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QScreen>
#include <QStyle>

#include <algorithm>

namespace marovin {

WindowRegistry& WindowRegistry::Instance() {
    static WindowRegistry registry;
    return registry;
}

void WindowRegistry::Register(QWidget* window) {
    Unregister(window);
    m_windows.emplace_back(window);
}

void WindowRegistry::Unregister(QWidget* window) {
    std::erase_if(m_windows,
                  [window](const QPointer<QWidget>& w) { return w.isNull() || w == window; });
}

std::vector<QWidget*> WindowRegistry::Loaded() const {
    std::vector<QWidget*> loaded;
    for (const QPointer<QWidget>& w : m_windows) {
        if (!w.isNull()) {
            loaded.push_back(w.data());
        }
    }
    return loaded;
}

bool IsFormOpen(const QString& caption) {
    const std::vector<QWidget*> loaded = WindowRegistry::Instance().Loaded();
    return std::any_of(loaded.begin() + std::min<std::ptrdiff_t>(1, std::ssize(loaded)),
                       loaded.end(),
                       [&caption](const QWidget* w) { return w->windowTitle() == caption; });
}

QWidget* FindLoadedForm(const QString& caption) {
    const std::vector<QWidget*> loaded = WindowRegistry::Instance().Loaded();
    for (std::size_t i = loaded.size(); i > 1; --i) {
        if (loaded[i - 1]->windowTitle() == caption) {
            return loaded[i - 1];
        }
    }
    return nullptr;
}

QMdiSubWindow* SubWindowOf(QWidget* window) {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(window)) {
        return sub;
    }
    return window ? qobject_cast<QMdiSubWindow*>(window->parentWidget()) : nullptr;
}

QWidget* HostOf(QWidget* window) {
    QMdiSubWindow* sub = SubWindowOf(window);
    return sub ? static_cast<QWidget*>(sub) : window;
}

void UnloadWindow(QWidget* window) {
    WindowRegistry::Instance().Unregister(window);
    QWidget* host = HostOf(window);
    // Taken out of the area at once: the area counts a subwindow just added as the last one
    // activated, and one that went away by itself would hand the activation on (with its
    // maximised state) to the next in creation order, the title screen waiting minimised.
    if (QMdiSubWindow* sub = SubWindowOf(window); sub && sub->mdiArea()) {
        sub->mdiArea()->removeSubWindow(sub);
    }
    host->hide();
    host->deleteLater();
}

void RefreshFileState(FileStateView& mainWindow) {
    mainWindow.StatBarInitialize();
    mainWindow.InitMenu();
}

void CenterForm(QWidget& window) {
    window_frame::CenterOnScreen(window);
}

namespace form_services {
namespace {

std::int16_t Metric(QStyle::PixelMetric metric) {
    return static_cast<std::int16_t>(QApplication::style()->pixelMetric(metric));
}

// A thin border is one pixel; a sizing frame is the style's frame width.
std::int16_t FrameSize(BorderStyle style, bool height) {
    switch (style) {
    case BorderStyle::None:
        return 0;
    case BorderStyle::FixedSingle:
    case BorderStyle::FixedDialog:
        return 1;
    case BorderStyle::Sizable:
        break;
    default:
        if (height) {
            ZavMsgNotice("Error", "Encountered Error #11", kZavButtonsOk, 312, kZavIconExclamation);
        } else {
            MsgBox("Encountered Error #10", MsgButtons::Ok, MsgIcon::None, "Error");
        }
        break;
    }
    return std::max<std::int16_t>(Metric(QStyle::PM_MdiSubWindowFrameWidth), 1);
}

} // namespace
} // namespace form_services

std::int16_t BorderHeight(BorderStyle style) {
    return form_services::FrameSize(style, true);
}
std::int16_t BorderWidth(BorderStyle style) {
    return form_services::FrameSize(style, false);
}
std::int16_t CaptionHeight() {
    return form_services::Metric(QStyle::PM_TitleBarHeight);
}

void UseButtonFace(QWidget& widget) {
    QPalette face = widget.palette();
    face.setBrush(QPalette::Window, face.button());
    widget.setPalette(face);
    widget.setAutoFillBackground(true);
}

QPixmap BackgroundBitmap(qreal devicePixelRatio) {
    const QSize size(800, 600);
    const qreal ratio = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
    QPixmap tile((QSizeF(size) * ratio).toSize());
    tile.setDevicePixelRatio(ratio);
    QPainter p(&tile);
    p.fillRect(QRect(QPoint(0, 0), size), QColor(0xE8, 0xEC, 0xF2));
    // Graph paper: a fine grid every 20 pixels and a firmer one every 100, crisp at any density,
    // which repeats without a seam since the tile's sides are whole multiples of both.
    for (const int step : {20, 100}) {
        p.setPen(QPen(step == 20 ? QColor(0xDF, 0xE4, 0xEB) : QColor(0xD4, 0xDB, 0xE5), 0));
        for (int x = 0; x < size.width(); x += step) {
            p.drawLine(x, 0, x, size.height() - 1);
        }
        for (int y = 0; y < size.height(); y += step) {
            p.drawLine(0, y, size.width() - 1, y);
        }
    }
    return tile;
}

TiledBackground::TiledBackground(const QPixmap& tile, std::int32_t heightTwips,
                                 std::int32_t widthTwips, QWidget* parent)
    : QWidget(parent), m_tile(tile),
      m_grid(TileGridFor(heightTwips, widthTwips, tile.height() * kTwipsPerPixel,
                         tile.width() * kTwipsPerPixel)) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    resize((m_grid.columns + 1) * tile.width(), (m_grid.rows + 1) * tile.height());
}

void TiledBackground::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    for (std::int32_t r = 0; r <= m_grid.rows; ++r) {
        for (std::int32_t c = 0; c <= m_grid.columns; ++c) {
            painter.drawPixmap(c * m_tile.width(), r * m_tile.height(), m_tile);
        }
    }
}

void TileBackground(QWidget& window) {
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    const QSize pixels = screen ? screen->size() : QSize(1024, 768);
    auto* tiles = new TiledBackground(BackgroundBitmap(), pixels.height() * kTwipsPerPixel,
                                      pixels.width() * kTwipsPerPixel, &window);
    tiles->setObjectName(QStringLiteral("imaBack"));
    tiles->move(0, 0);
    tiles->lower();
}

QString VersionText() {
    return QStringLiteral("Version " MAROVIN_VERSION);
}

void MinimiseWindow(QWidget* window) {
    QMdiSubWindow* sub = SubWindowOf(window);
    QMdiArea* area = sub ? sub->mdiArea() : nullptr;
    if (!area) {
        window->showMinimized();
        return;
    }
    // The MDI area activates a subwindow as it minimises it, and maximises it instead when the
    // window in front was maximised; so it is made the active one first, minimised, and the
    // window that was in front is put back.
    QMdiSubWindow* front = area->activeSubWindow();
    const bool other = front && front != sub;
    const bool frontMaximised = other && front->isMaximized();
    if (other) {
        area->setActiveSubWindow(sub);
    }
    sub->showMinimized();
    if (other) {
        area->setActiveSubWindow(front);
        if (frontMaximised) {
            front->showMaximized();
        }
    }
}

} // namespace marovin
