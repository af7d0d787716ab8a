/*
 * Routes every message box and beep through one replaceable Dialogs object, which starts as a
 * quiet one that answers each message with its first button and makes no sound; a null replacement
 * puts the quiet one back. RecordingDialogs keeps each message shown and returns its queued
 * answers in order, then the first button once they run out. ScopedDialogs swaps in other dialogs
 * for its lifetime.
 */
#include "platform/Dialogs.h"

namespace marovin {
namespace dialogs {
namespace {

class QuietDialogs final : public Dialogs {
public:
    MsgResult Show(const Message& message) override { return FirstButton(message.buttons); }
    void Beep() override {}
};

Dialogs& quietDialogs() {
    static QuietDialogs quiet;
    return quiet;
}

// A function-local static, so the pointer already holds the quiet dialogs on first use, whatever
// order other statics start in.
Dialogs*& current() {
    static Dialogs* dialogs = &quietDialogs();
    return dialogs;
}

} // namespace
} // namespace dialogs

MsgResult FirstButton(MsgButtons buttons) {
    switch (buttons) {
    case MsgButtons::Ok:
    case MsgButtons::OkCancel:
        return MsgResult::Ok;
    case MsgButtons::AbortRetryIgnore:
        return MsgResult::Abort;
    case MsgButtons::YesNoCancel:
    case MsgButtons::YesNo:
        return MsgResult::Yes;
    case MsgButtons::RetryCancel:
        return MsgResult::Retry;
    }
    // Reached only by a value outside the listed button sets.
    return MsgResult::Ok;
}

MsgResult RecordingDialogs::Show(const Message& message) {
    m_shown.push_back(message);
    if (m_answers.empty()) {
        return FirstButton(message.buttons);
    }
    const MsgResult answer = m_answers.front();
    m_answers.pop_front();
    return answer;
}

std::vector<std::string> RecordingDialogs::Texts() const {
    std::vector<std::string> texts;
    texts.reserve(m_shown.size());
    for (const Message& m : m_shown) {
        texts.push_back(m.text);
    }
    return texts;
}

void RecordingDialogs::Clear() {
    m_shown.clear();
    m_answers.clear();
    m_beeps = 0;
}

MsgResult MsgBox(const std::string& text, MsgButtons buttons, MsgIcon icon,
                 const std::string& caption) {
    return CurrentDialogs().Show(Message{text, caption, buttons, icon});
}

void ProgramNotice(const std::string& text, const std::string& caption) {
    CurrentDialogs().Show(
        Message{text, caption, MsgButtons::Ok, MsgIcon::Exclamation, MsgBoxKind::Program});
}

void Beep() {
    CurrentDialogs().Beep();
}

void SetDialogs(Dialogs* dialogs) {
    // Null restores the quiet dialogs, so CurrentDialogs never dereferences null.
    dialogs::current() = dialogs ? dialogs : &dialogs::quietDialogs();
}

Dialogs& CurrentDialogs() {
    return *dialogs::current();
}

// Nested scopes unwind in reverse, each destructor restoring what its constructor found.
ScopedDialogs::ScopedDialogs(Dialogs& dialogs) : m_previous(&CurrentDialogs()) {
    SetDialogs(&dialogs);
}

ScopedDialogs::~ScopedDialogs() {
    SetDialogs(m_previous);
}

} // namespace marovin
