#pragma once

// The running program's side of platform/Dialogs: main() installs it, so every MsgBox and Beep
// of the core reaches the student as the desktop's message box. Tests install a
// RecordingDialogs instead and answer from a script.

#include "platform/Dialogs.h"

namespace marovin {

// The standard message box and the beep, for the running program.
class QtDialogs final : public Dialogs {
public:
    MsgResult Show(const Message& message) override;
    void Beep() override;
};

} // namespace marovin
