#pragma once

// A number box's range check run as the focus leaves it, shared by every box that warns when it
// is left out of its bounds. A mouse press moves the focus before it reaches the widget pressed,
// so a warning the check shows then is up when the button goes up and takes the release;
// delivered after the warning, the press would leave its widget held with no release to come.

#include <functional>

class QFocusEvent;

namespace marovin {

// Runs `check`, the range check of the box the focus is `leaving` (true when the value stands,
// false when the check warned and kept the student in the box), and returns what it returns. A
// press that moved the focus and brought the warning acts on nothing, whether its button is up or
// still held once the warning is answered; a box left by a key or by the program is checked alone.
bool RunLeavingCheck(const QFocusEvent& leaving, const std::function<bool()>& check);

} // namespace marovin
