#include "widgets/ToolWindows.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QVariant>
#include <QWidget>
#include <QWindow>

#if MAROVIN_WITH_XCB && QT_CONFIG(xcb)
#include <qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <utility>
#endif

namespace marovin {
namespace tool_windows {
namespace {

// The kind a window asked for, as a property of the window, so that the watch over every dialog
// leaves it as asked.
constexpr const char* kKindProperty = "marovinWindowKind";
enum class Kind { AsQtMakesIt = 0, NoMinimiseOrMaximise, NoMinimise, InFrontOfTheProgram };

void MarkKind(QWidget& window, Kind kind) {
    window.setProperty(kKindProperty, static_cast<int>(kind));
}

// Shows a minimised window again, in front and in the state it had beside the minimise, once the
// window system has finished minimising it; the window manager restores with it the windows it
// took along. `bringing` belongs to `watcher`: one return waits at a time, and none runs once the
// watcher is gone.
void ShowAgain(QObject& watcher, QWidget& window, bool& bringing) {
    if (bringing) {
        return;
    }
    bringing = true;
    QTimer::singleShot(0, &watcher, [&bringing, window = QPointer<QWidget>(&window)] {
        bringing = false;
        if (!window || !window->isVisible() || !window->isMinimized()) {
            return;
        }
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
        window->show();
        window->raise();
        window->activateWindow();
    });
}

// Shows the window again whenever it is minimised.
class ShownAgainWhenMinimised final : public QObject {
public:
    explicit ShownAgainWhenMinimised(QWidget& window) : QObject(&window), m_window(window) {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &m_window && event->type() == QEvent::WindowStateChange &&
            m_window.isMinimized()) {
            ShowAgain(*this, m_window, m_bringing);
        }
        return false;
    }

private:
    QWidget& m_window;
    bool m_bringing = false;
};

} // namespace
} // namespace tool_windows

void NeverLeftMinimised(QWidget& window) {
    new tool_windows::ShownAgainWhenMinimised(window);
}

#if MAROVIN_WITH_XCB && QT_CONFIG(xcb)
namespace tool_windows {
namespace {

Kind KindOf(const QWidget& window) {
    return static_cast<Kind>(window.property(kKindProperty).toInt());
}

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
// window, a dialog) or that has none is given its native window at once. One owned by a widget
// inside a window (a dialog of a child window in the main window's area) waits for Qt to make it
// as it first shows the window, before mapping it, so the window manager still reads what
// `apply` writes. The id is never asked for (winId): asking marks the window native,
// and Qt then gives a native window to every widget of its owner, and through them to every
// widget between the owner and the main window (a box over a dialog of a child window in the
// main window's area made 25). Native subwindows in the main window's area each take the
// activation back whenever the main window is exposed, so the child window the box came from
// would come forward again after every command that put another one in front.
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
    if (!window.testAttribute(Qt::WA_WState_Created) && (owner == nullptr || owner->isWindow())) {
        window.createWinId();
    }
    if (window.testAttribute(Qt::WA_WState_Created) && window.internalWinId() != 0) {
        apply(static_cast<xcb_window_t>(window.internalWinId()));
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

// The Motif window manager hints (the property's five numbers, as the window managers read them):
// which functions the window manager offers on the window and which buttons it draws.
constexpr std::uint32_t kMwmFlagFunctions = 1;
constexpr std::uint32_t kMwmFlagDecorations = 2;
constexpr std::uint32_t kMwmFunctionResize = 2;
constexpr std::uint32_t kMwmFunctionMove = 4;
constexpr std::uint32_t kMwmFunctionMaximise = 16;
constexpr std::uint32_t kMwmFunctionClose = 32;
constexpr std::uint32_t kMwmDecorBorder = 2;
constexpr std::uint32_t kMwmDecorResizeHandles = 4;
constexpr std::uint32_t kMwmDecorTitle = 8;
constexpr std::uint32_t kMwmDecorMenu = 16;
constexpr std::uint32_t kMwmDecorMaximise = 64;

// Writes the function hints of a window that may be moved, resized, maximised and closed, and
// not minimised: the one hint that can drop minimise alone (a window's kind cannot), for the
// window managers that honour it; openbox reads only resize and move from it.
void WriteNoMinimiseFunctions(xcb_connection_t* connection, xcb_window_t id) {
    const xcb_atom_t hints = Atom(connection, "_MOTIF_WM_HINTS");
    const std::array<std::uint32_t, 5> values{
        kMwmFlagFunctions | kMwmFlagDecorations,
        kMwmFunctionResize | kMwmFunctionMove | kMwmFunctionMaximise | kMwmFunctionClose,
        kMwmDecorBorder | kMwmDecorResizeHandles | kMwmDecorTitle | kMwmDecorMenu |
            kMwmDecorMaximise,
        0, 0};
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, hints, hints, 32,
                        static_cast<std::uint32_t>(values.size()), values.data());
    xcb_flush(connection);
}

// Writes the plain dialog kind, and no other. A modal window shown while a window kept in front
// of the program is on the screen is stacked among those windows, and the window manager keeps
// a window of the toolbar kind (one of its helper windows) under them whenever it raises the
// program: that window stays a dialog, whose minimise the watch over the program's dialogs
// undoes.
void WriteDialogKind(xcb_connection_t* connection, xcb_window_t id) {
    const xcb_atom_t kind = Atom(connection, "_NET_WM_WINDOW_TYPE_DIALOG");
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id,
                        Atom(connection, "_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM, 32, 1, &kind);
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
    tool_windows::MarkKind(window, tool_windows::Kind::NoMinimiseOrMaximise);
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

void OfferNoMinimise(QWidget& window) {
    tool_windows::MarkKind(window, tool_windows::Kind::NoMinimise);
    xcb_connection_t* connection = tool_windows::X11Connection();
    if (!connection) {
        return;
    }
    // Written at every showing by the watch over the program's dialogs; once now for a window
    // shown before the watch began.
    tool_windows::OnceNative(window, [connection](xcb_window_t id) {
        tool_windows::WriteNoMinimiseFunctions(connection, id);
    });
}

void KeepInFrontOfTheProgram(QWidget& window) {
    tool_windows::MarkKind(window, tool_windows::Kind::InFrontOfTheProgram);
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

namespace tool_windows {
namespace {

// Whether a window kept in front of the program is on the screen.
bool AWindowInFrontIsShown() {
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::any_of(windows.begin(), windows.end(), [](const QWidget* w) {
        return w->isVisible() && !w->isMinimized() && KindOf(*w) == Kind::InFrontOfTheProgram;
    });
}

class DialogWatch final : public QObject {
public:
    explicit DialogWatch(QWidget& main) : QObject(&main), m_main(main) {
        qApp->installEventFilter(this);
    }
    ~DialogWatch() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if ((type != QEvent::Show && type != QEvent::WindowStateChange) ||
            !watched->isWidgetType()) {
            return false;
        }
        auto* window = static_cast<QWidget*>(watched);
        if (!window->isWindow()) {
            return false;
        }
        if (type == QEvent::WindowStateChange) {
            BringBackAMinimisedModal();
        } else if (window->internalWinId() != 0) {
            OwnedByTheMainWindow(*window);
            Showing(*window);
        }
        return false;
    }

private:
    // A modal window made without an owner (the test information) would be transient for the
    // program's whole group, as the windows kept in front are; the window manager then stacks
    // it among them by the order they came up, whatever its layer, and the calculator covered
    // its boxes. Over the main window it stands above them. Qt writes the hint from the window's
    // transient parent as it maps the window, after this showing.
    void OwnedByTheMainWindow(QWidget& window) const {
        QWindow* handle = window.windowHandle();
        if (&window == &m_main || window.parentWidget() != nullptr || !window.isModal() ||
            handle == nullptr || handle->transientParent() != nullptr ||
            m_main.windowHandle() == nullptr || !m_main.isVisible()) {
            return;
        }
        handle->setTransientParent(m_main.windowHandle());
    }

    void Showing(QWidget& window) {
        xcb_connection_t* connection = X11Connection();
        if (!connection) {
            return;
        }
        const auto id = static_cast<xcb_window_t>(window.internalWinId());
        const Kind kind = KindOf(window);
        const bool amongTheWindowsInFront =
            window.isModal() && kind != Kind::InFrontOfTheProgram && AWindowInFrontIsShown();
        StackAmongTheWindowsInFront(window, amongTheWindowsInFront, connection, id);
        if (window.windowType() == Qt::Dialog) {
            if (kind == Kind::NoMinimise) {
                WriteNoMinimiseFunctions(connection, id);
            } else if (amongTheWindowsInFront) {
                WriteDialogKind(connection, id);
            } else if (kind != Kind::InFrontOfTheProgram) {
                WriteNoMinimiseKind(connection, id);
            }
        }
    }

    // A modal window shown while a window kept in front of the program is on the screen belongs,
    // as that window does, to the program's whole group: the window manager keeps a modal window
    // of the group above the group's other windows, those kept in front included, whichever of
    // the program's windows it raises, and stacks it in the ordinary layer with every other
    // program's windows, so that a window the student brings up from another program (the mail
    // program E-Mail starts) comes above it. Transient for the main window only, it went under
    // the windows kept in front each time the main window came up; put in the layer above the
    // ordinary one, it covered every other program's windows. Shown again with none of them on
    // the screen, it is its owner's again. Qt writes the hint from the window's transient parent
    // as it maps the window, after this showing.
    void StackAmongTheWindowsInFront(QWidget& window, bool among, xcb_connection_t* connection,
                                     xcb_window_t id) {
        QWindow* handle = window.windowHandle();
        if (handle == nullptr) {
            return;
        }
        if (among) {
            if (!m_desktop) {
                const xcb_window_t root = RootOf(connection, id);
                if (root == XCB_WINDOW_NONE) {
                    return;
                }
                m_desktop = QWindow::fromWinId(root);
                // Released with the watch, before the application.
                static_cast<QObject*>(m_desktop)->setParent(this);
            }
            handle->setTransientParent(m_desktop);
            return;
        }
        if (m_desktop && handle->transientParent() == m_desktop) {
            const QWidget* owner = window.parentWidget() ? window.parentWidget()->window()
                                   : &window != &m_main && m_main.isVisible() ? &m_main
                                                                              : nullptr;
            handle->setTransientParent(owner ? owner->windowHandle() : nullptr);
        }
    }

    // A window manager that minimises a modal window anyway takes the main window with it; the
    // program waits for an answer nothing on the screen can give. Showing the modal window again
    // has the window manager restore it with every window it took along.
    void BringBackAMinimisedModal() {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal->isVisible() && modal->isMinimized()) {
            ShowAgain(*this, *modal, m_bringing);
        }
    }

    QWidget& m_main;
    // The root window, as the transient parent that stands for the program's whole group.
    QPointer<QWindow> m_desktop;
    bool m_bringing = false;
};

} // namespace
} // namespace tool_windows

void WatchTheProgramsDialogs(QWidget& main) {
    if (tool_windows::X11Connection() != nullptr) {
        new tool_windows::DialogWatch(main);
    }
}

#else

void OfferNoMinimiseOrMaximise(QWidget& window) {
    tool_windows::MarkKind(window, tool_windows::Kind::NoMinimiseOrMaximise);
}
void OfferNoMinimise(QWidget& window) {
    tool_windows::MarkKind(window, tool_windows::Kind::NoMinimise);
}
void KeepInFrontOfTheProgram(QWidget& window) {
    tool_windows::MarkKind(window, tool_windows::Kind::InFrontOfTheProgram);
}
void WatchTheProgramsDialogs(QWidget&) {}

#endif

} // namespace marovin
