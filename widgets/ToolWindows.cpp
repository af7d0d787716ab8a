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
#include <memory>
#endif

namespace marovin {

#if MAROVIN_WITH_XCB && QT_CONFIG(xcb)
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

// Writes the window's kind as a window the window manager neither minimises nor maximises.
void WriteNoMinimiseKind(xcb_connection_t* connection, QWidget& window) {
    // The window's title bar asks for neither button already (its flags), but a window manager
    // may draw a minimise button on any dialog, and openbox then keeps a maximise button beside
    // it that does nothing. A toolbar torn off the main window is the kind of window that no
    // window manager minimises or maximises; it stays transient for its owner, so it is still
    // kept in front of it, and minimised and restored with it. The dialog kind follows for a
    // window manager that does not know toolbars.
    const auto id = static_cast<xcb_window_t>(window.winId());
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
// at every showing, before the window reaches the screen.
class NoMinimiseAtEveryShowing final : public QObject {
public:
    static constexpr const char* kName = "noMinimiseAtEveryShowing";

    explicit NoMinimiseAtEveryShowing(QWidget& window) : QObject(&window), m_window(window) {
        setObjectName(QString::fromLatin1(kName));
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &m_window && event->type() == QEvent::Show) {
            if (xcb_connection_t* connection = X11Connection()) {
                WriteNoMinimiseKind(connection, m_window);
            }
        }
        return false;
    }

private:
    QWidget& m_window;
};

} // namespace

void OfferNoMinimiseOrMaximise(QWidget& window) {
    xcb_connection_t* connection = X11Connection();
    if (!connection) {
        return;
    }
    WriteNoMinimiseKind(connection, window);
    if (window.findChild<QObject*>(QString::fromLatin1(NoMinimiseAtEveryShowing::kName),
                                   Qt::FindDirectChildrenOnly) == nullptr) {
        new NoMinimiseAtEveryShowing(window);
    }
}

void KeepInFrontOfTheProgram(QWidget& window) {
    xcb_connection_t* connection = X11Connection();
    if (!connection) {
        return;
    }
    // Transient for the root window means transient for the program's whole group of windows:
    // the window manager keeps the window in front of all of them, and minimises it alone,
    // where a window transient for the main window would take the main window down with it.
    // Qt writes the hint each time the window is shown, from its transient parent.
    const auto id = static_cast<xcb_window_t>(window.winId());
    const xcb_window_t root = RootOf(connection, id);
    if (root == XCB_WINDOW_NONE) {
        return;
    }
    QWindow* desktop = QWindow::fromWinId(root);
    // Released with the window, before the application.
    static_cast<QObject*>(desktop)->setParent(&window);
    window.windowHandle()->setTransientParent(desktop);
}

#else

void OfferNoMinimiseOrMaximise(QWidget&) {}
void KeepInFrontOfTheProgram(QWidget&) {}

#endif

} // namespace marovin
