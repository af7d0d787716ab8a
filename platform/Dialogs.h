#pragma once

// How the core speaks to the student: message boxes and the beep. The core calls MsgBox() and
// Beep(); the program installs the Qt implementation at start, and tests install a
// RecordingDialogs that keeps every message and answers from a script, so nothing waits for a
// click.

#include <deque>
#include <string>
#include <vector>

namespace marovin {

// The caption of every standard box that names none of its own.
inline constexpr const char* kProgramTitle = "Marovin";
// The caption of the box that says the program met a state it was not written for.
inline constexpr const char* kInternalError = "Marovin internal error";

enum class MsgButtons { Ok, OkCancel, AbortRetryIgnore, YesNoCancel, YesNo, RetryCancel };
enum class MsgIcon { None, Critical, Question, Exclamation, Information };
enum class MsgResult { Ok, Cancel, Abort, Retry, Ignore, Yes, No };
// Which box shows the message: the desktop's standard one, or the program's own (one line of
// large bold text coloured by the icon's kind), which the calculator's errors use.
enum class MsgBoxKind { Standard, Program };

struct Message {
    std::string text;
    std::string caption;
    MsgButtons buttons = MsgButtons::Ok;
    MsgIcon icon = MsgIcon::None;
    MsgBoxKind box = MsgBoxKind::Standard;

    bool operator==(const Message&) const = default;
};

class Dialogs {
public:
    virtual ~Dialogs() = default;
    virtual MsgResult Show(const Message& message) = 0;
    virtual void Beep() = 0;
};

// The button a box returns when nobody chooses: the first one it offers.
MsgResult FirstButton(MsgButtons buttons);

// Keeps every message and beep; answers each box with the next scripted result, or with its
// first button when the script is empty.
class RecordingDialogs final : public Dialogs {
public:
    MsgResult Show(const Message& message) override;
    void Beep() override { ++m_beeps; }

    void Answer(MsgResult result) { m_answers.push_back(result); }
    const std::vector<Message>& Shown() const { return m_shown; }
    std::vector<std::string> Texts() const;
    int Beeps() const { return m_beeps; }
    void Clear();

private:
    std::vector<Message> m_shown;
    std::deque<MsgResult> m_answers;
    int m_beeps = 0;
};

// Shows a box through the current implementation.
MsgResult MsgBox(const std::string& text, MsgButtons buttons = MsgButtons::Ok,
                 MsgIcon icon = MsgIcon::None, const std::string& caption = kProgramTitle);
void Beep();
// A notice in the program's own box: one OK button and the warning icon.
void ProgramNotice(const std::string& text, const std::string& caption = kProgramTitle);

// The program installs its implementation once; `nullptr` goes back to the built-in one, which
// shows nothing and answers with the first button.
void SetDialogs(Dialogs* dialogs);
Dialogs& CurrentDialogs();

class ScopedDialogs {
public:
    explicit ScopedDialogs(Dialogs& dialogs);
    ~ScopedDialogs();
    ScopedDialogs(const ScopedDialogs&) = delete;
    ScopedDialogs& operator=(const ScopedDialogs&) = delete;

private:
    Dialogs* m_previous;
};

} // namespace marovin
