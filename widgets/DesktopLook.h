#pragma once

// How every window of the program looks, set once before the first window: the desktop's own
// style and font, the message-box icons of the desktop's icon theme (pictures of our own where
// the theme has none), and dialog buttons that carry words, not pictures. Windows take their
// fonts from here so that the whole program speaks in one typeface whose size follows the
// desktop's setting.

#include <QFont>

class QApplication;
class QWidget;

namespace marovin {

// Installs the style, and Return as a key that presses the focused button in every window; call
// once, after the QApplication exists.
void UseDesktopLook(QApplication& app);

// A window where Return presses none of its buttons, the focused one included (a dialog that is
// left only by a click on its buttons). Space still presses the focused button.
void KeepReturnFromButtons(QWidget& window);

// The desktop's font, as every control uses it.
QFont UiFont();
// The same face scaled, for headings and large figures; `bold` as asked.
QFont ScaledUiFont(qreal factor, bool bold = false);
// The question of a problem: the desktop's face, a little larger, since it is what the student
// reads most.
QFont ProblemTextFont();

} // namespace marovin
