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

// A window over the main window (About, the standard message box, the progress window and every
// dialog of the program's own): kept in front of its owner and offered
// neither minimise nor maximise, so its title bar holds the close button only. It is put away
// by closing it, or with the buttons it holds. Holds at every showing of the window; call before
// the window is first shown.
void OfferNoMinimiseOrMaximise(QWidget& window);

// A window over the main window that the student may resize and maximise (the program's message
// box): offered maximise and no minimise, by the window manager's function hints written at
// every showing. A window manager that does not honour those hints for minimise (openbox keeps
// the minimise button of every window of a dialog's kind) may minimise it all the same; it is
// then shown again at once, and with it the main window the window manager took along. Call
// before the window is first shown.
void OfferNoMinimise(QWidget& window);

// A window that serves the whole program rather than one window of it (Help, the calculator, a
// generated test): kept in front of every window of the program, and minimised by itself, leaving
// the program's other windows where they are. A modal dialog of the program still comes above it
// (see WatchTheProgramsDialogs). Call once, before the window is first shown.
void KeepInFrontOfTheProgram(QWidget& window);

// A window kept in front of the program that no command of the program brings back (a generated
// test, whose problems a second Generate Test would not draw again): its flags ask for no
// minimise button (set them before the window is made native), and where a window manager minimises
// it all the same (openbox offers minimise on every window of a dialog's kind), it is shown again
// at once as it was, in front of the program. Minimised, it would wait where only a task bar finds
// it, and a desktop without one would lose it. Call once, after KeepInFrontOfTheProgram.
void NeverLeftMinimised(QWidget& window);

// For as long as `main` lives, every dialog any part of the program shows, Qt's own included
// (its file dialogs, the print dialog and the warning boxes it opens), is offered no minimise at
// any showing, as OfferNoMinimiseOrMaximise does, unless the window asked for a kind of its own
// above. A modal window shown while a window kept in front of the program is on the screen joins
// the program's whole group as those windows do, so that the window manager stacks it above
// every window of the program, the calculator or a generated test included, and never above
// another program's windows. And a modal window minimised anyway (a window manager that ignores
// the hints) is brought back with the windows it took along, so that no answer is left waiting
// on an empty screen. Call once, for the main window.
void WatchTheProgramsDialogs(QWidget& main);

} // namespace marovin
