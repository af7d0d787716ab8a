#include "widgets/ToolWindows.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#if MAROVIN_WITH_XCB && QT_CONFIG(xcb)
#include <qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <utility>
#endif

namespace marovin {

#if MAROVIN_WITH_XCB && QT_CONFIG(xcb)
namespace tool_windows {
namespace {

// The program's connection to the X server, or null where it does not run on X11.
xcb_connection_t* X11Connection() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

template <typename Reply> using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
    const ReplyPtr<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(
            connection,
            xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
            nullptr),
        &std::free);
    return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

// The root window of the screen `window` stands on.
xcb_window_t RootOf(xcb_connection_t* connection, xcb_window_t window) {
    const ReplyPtr<xcb_query_tree_reply_t> reply(
        xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr), &std::free);
    return reply ? reply->root : static_cast<xcb_window_t>(XCB_WINDOW_NONE);
}

// Calls `apply` with the window's X11 id. A window whose owner is itself a window (the main
// window) or that has none is given its native window at once. One owned by a widget inside a
// window (a dialog of a child window in the main window's area) waits for Qt to make it as it
// first shows the window, before mapping it, so the window manager still reads what `apply`
// writes: asking for the id earlier (winId) would have Qt make native windows for the owner and
// every widget between it and the main window besides, and native subwindows in the main
// window's area each take the activation back whenever the main window is exposed, so the child
// window the dialog came from would come forward again after every command that put another one
// in front.
class WhenNative final : public QObject {
public:
    WhenNative(QWidget& window, std::function<void(xcb_window_t)> apply)
        : QObject(&window), m_apply(std::move(apply)) {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* window = static_cast<QWidget*>(watched);
        if (event->type() == QEvent::WinIdChange && window->internalWinId() != 0) {
            window->removeEventFilter(this);
            m_apply(static_cast<xcb_window_t>(window->internalWinId()));
            deleteLater();
        }
        return false;
    }

private:
    std::function<void(xcb_window_t)> m_apply;
};

void OnceNative(QWidget& window, std::function<void(xcb_window_t)> apply) {
    const QWidget* owner = window.parentWidget();
    const bool created = window.testAttribute(Qt::WA_WState_Created) && window.internalWinId() != 0;
    if (created || owner == nullptr || owner->isWindow()) {
        apply(static_cast<xcb_window_t>(window.winId()));
        return;
    }
    new WhenNative(window, std::move(apply));
}

// Writes the kind of window the window manager neither minimises nor maximises.
void WriteNoMinimiseKind(xcb_connection_t* connection, xcb_window_t id) {
    // The window's title bar asks for neither button already (its flags), but a window manager
    // may draw a minimise button on any dialog, and openbox then keeps a maximise button beside
    // it that does nothing. A toolbar torn off the main window is the kind of window that no
    // window manager minimises or maximises; it stays transient for its owner, so it is still
    // kept in front of it, and minimised and restored with it. The dialog kind follows for a
    // window manager that does not know toolbars.
    const std::array<xcb_atom_t, 2> kinds{Atom(connection, "_NET_WM_WINDOW_TYPE_TOOLBAR"),
                                          Atom(connection, "_NET_WM_WINDOW_TYPE_DIALOG")};
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id,
                        Atom(connection, "_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM, 32,
                        static_cast<std::uint32_t>(kinds.size()), kinds.data());
    xcb_flush(connection);
}

// Qt writes a window's kind again from its flags when it shows the window after a change of
// modality (a modal dialog shown a second time, a box shown over it), and the window manager
// reads the kind each time the window comes on the screen. The kind is therefore written again
// at every showing, before the window reaches the screen. Qt has made the native window by the
// time it sends the show event; the filter never asks for one itself (see OnceNative).
class NoMinimiseAtEveryShowing final : public QObject {
public:
    static constexpr const char* kName = "noMinimiseAtEveryShowing";

    explicit NoMinimiseAtEveryShowing(QWidget& window) : QObject(&window), m_window(window) {
        setObjectName(QString::fromLatin1(kName));
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &m_window && event->type() == QEvent::Show &&
            m_window.internalWinId() != 0) {
            if (xcb_connection_t* connection = X11Connection()) {
                WriteNoMinimiseKind(connection,
                                    static_cast<xcb_window_t>(m_window.internalWinId()));
            }
        }
        return false;
    }

private:
    QWidget& m_window;
};

} // namespace
} // namespace tool_windows

void OfferNoMinimiseOrMaximise(QWidget& window) {
    xcb_connection_t* connection = tool_windows::X11Connection();
    if (!connection) {
        return;
    }
    tool_windows::OnceNative(window, [connection](xcb_window_t id) {
        tool_windows::WriteNoMinimiseKind(connection, id);
    });
    if (window.findChild<QObject*>(
            QString::fromLatin1(tool_windows::NoMinimiseAtEveryShowing::kName),
            Qt::FindDirectChildrenOnly) == nullptr) {
        new tool_windows::NoMinimiseAtEveryShowing(window);
    }
}

void KeepInFrontOfTheProgram(QWidget& window) {
    xcb_connection_t* connection = tool_windows::X11Connection();
    if (!connection) {
        return;
    }
    // Transient for the root window means transient for the program's whole group of windows:
    // the window manager keeps the window in front of all of them, and minimises it alone,
    // where a window transient for the main window would take the main window down with it.
    // Qt writes the hint each time the window is shown, from its transient parent.
    tool_windows::OnceNative(window, [connection, &window](xcb_window_t id) {
        const xcb_window_t root = tool_windows::RootOf(connection, id);
        if (root == XCB_WINDOW_NONE || !window.windowHandle()) {
            return;
        }
        QWindow* desktop = QWindow::fromWinId(root);
        // Released with the window, before the application.
        static_cast<QObject*>(desktop)->setParent(&window);
        window.windowHandle()->setTransientParent(desktop);
    });
}

#else

void OfferNoMinimiseOrMaximise(QWidget&) {}
void KeepInFrontOfTheProgram(QWidget&) {}

#endif

} // namespace marovin
