#pragma once

// A number box's range check run as the focus leaves it, shared by every box that warns when it
// is left out of its bounds. The box ends its own focus-out first: it drops the selection, which
// would otherwise undo the check's selecting of the bound it writes back. A mouse press moves the
// focus before it reaches the widget pressed, so a warning the check shows then is up when the
// button goes up and takes the release; delivered after the warning, the press would leave its
// widget held with no release to come.

#include <functional>

class QFocusEvent;
class QWidget;

namespace marovin {

// Called by the event filter of `box` with the focus-out `leaving` it. Hands `leaving` to the box
// itself, then runs `check`, the box's range check (true when the value stands, false when the
// check warned and kept the student in the box). A press that moved the focus and brought the
// warning acts on nothing, whether its button is up or still held once the warning is answered;
// a box left by a key or by the program is checked alone. Returns what the filter returns: true,
// the event taken, and false for the box's own focus-out on its way to the box, which the filter
// lets pass.
bool LeaveBox(QWidget& box, QFocusEvent& leaving, const std::function<bool()>& check);

} // namespace marovin
