#pragma once

// The commands behind the File and Help menus and the program's exit: a new or appended save
// file, a problem file to review, closing the open file, the calculator, help, About and the
// exit question. They open and close the run's files (core/RunFiles) and report through message
// boxes; a cancelled dialog ends a command without a word, a file that cannot be opened ends it
// with one box that names the file and the system's reason.

#include "shell/ShellCommands.h"

#include <functional>

namespace marovin {

class FileDialogs;
class frmMain;

// The problem window's hidden "save the current problem" button, pressed by Close while a save
// file is open.
class CurrentProblemSaver {
public:
    virtual ~CurrentProblemSaver() = default;
    virtual void PressSaveProblem() = 0;
};

// The windows of later parts of the program, opened through these hooks so the commands can be
// built and tested before those windows exist.
struct WindowHooks {
    std::function<void()> showProblemWindow;
    std::function<void()> showCalculator;
    std::function<void()> showModeWindow;
    std::function<void(QWidget* backForm)> showIntroduction;
    std::function<void()> showTitle;
    std::function<void()> showHelp;
    std::function<void()> showAbout;
    // Ends the program at once, once the exit question was answered Yes.
    std::function<void()> endProgram;
    // Before the program ends: the run of problems going on, if any, lets go of its problems.
    // It asks the exit question through the function it is given, or a question of its own
    // that stands for it (whether to save the new problems no file holds yet), and writes
    // what it has not written; false when the student stays. Without it, or without a run,
    // the exit question alone decides.
    std::function<bool(const std::function<bool()>& askExit)> leaveRun;
};

class FileCommands final : public ShellCommands {
public:
    FileCommands(frmMain& main, FileDialogs& dialogs, WindowHooks hooks);

    bool OpenSaveFile(QWidget* frm, std::int16_t mode) override;
    void OpenReviewFile(QWidget* frm, std::int16_t number) override;
    void CloseProblemFile(QWidget* frm, bool saveCurrent) override;
    bool ExitProgram(QWidget* frm) override;
    // Asks "Do you want to exit Marovin?" (or lets the run going on ask whether to save its
    // problems first); on leaving saves the placement, closes every open problem file, deletes
    // the temporary files and ends the program.
    bool ConfirmExit(QWidget* frm);
    void ShowCalculator() override;
    void ShowHelp() override;
    void ShowAbout() override;
    void ShowTitle() override;
    void ShowIntroduction(QWidget* backForm) override;
    void ShowModeWindow() override;

private:
    frmMain& m_main;
    FileDialogs& m_dialogs;
    WindowHooks m_hooks;
};

} // namespace marovin
