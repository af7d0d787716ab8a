#pragma once

// What the program's windows beside the main window ask of an X11 window manager, beyond what
// Qt's window flags can say.
//
// A dialog made for the main window is transient for it: the window manager keeps it in front of
// that window, and many window managers (openbox among them) minimise the main window with
// everything transient for it when the student minimises any one of them, so the whole program
// vanishes from a desktop that has no task bar to bring it back. And a window manager may draw a
// minimise button on any dialog, and beside it a maximise button that does nothing on a window
// of one fixed size. Each window therefore says which of two kinds it is. Where the program does
// not run on X11 (the tests' offscreen screen) these do nothing.

class QWidget;

namespace marovin {

// A window of one fixed size over the main window (the calculator, About, the message boxes, the
// progress window and every dialog of the program's own): kept in front of its owner and offered
// neither minimise nor maximise, so its title bar holds the close button only. It is put away
// by closing it, or with the buttons it holds. Holds at every showing of the window; call before
// the window is first shown.
void OfferNoMinimiseOrMaximise(QWidget& window);

// A window that serves the whole program rather than one window of it (Help): kept in front of
// every window of the program, and minimised by itself, leaving the program's other windows where
// they are. Call once, before the window is first shown.
void KeepInFrontOfTheProgram(QWidget& window);

} // namespace marovin
