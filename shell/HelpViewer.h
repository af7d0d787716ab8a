#pragma once

class QWidget;

namespace marovin {

// Opens the help index in a window of its own beside the program, as a desktop help viewer
// would; a second request brings the open one forward.
void ShowHelpViewer(QWidget* parent);

} // namespace marovin
