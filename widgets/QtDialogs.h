#pragma once

#include "platform/Dialogs.h"

namespace marovin {

// The standard message box and the beep, for the running program.
class QtDialogs final : public Dialogs {
public:
    MsgResult Show(const Message& message) override;
    void Beep() override;
};

} // namespace marovin
