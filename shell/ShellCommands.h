#pragma once

// The commands behind the File and Help menus, the calculator and the title screen, as the main
// window's defaults reach them. The program wires the real commands; tests record the calls.

#include <cstdint>

class QWidget;

namespace marovin {

class ShellCommands {
public:
    virtual ~ShellCommands() = default;

    // mode 1 a new save file, 3 appending to an existing one; true when a file was opened.
    virtual bool OpenSaveFile(QWidget* frm, std::int16_t mode) = 0;
    // 1 minimises the calling window afterwards, 2 unloads it.
    virtual void OpenReviewFile(QWidget* frm, std::int16_t number) = 0;
    virtual void CloseProblemFile(QWidget* frm, bool saveCurrent) = 0;
    virtual bool ExitProgram(QWidget* frm) = 0;
    virtual void ShowCalculator() = 0;
    virtual void ShowHelp() = 0;
    virtual void ShowAbout() = 0;
    virtual void ShowTitle() = 0;
    // The title screen's Intro and Run: the introduction page (the title window is the window to
    // come back to) and the mode window.
    virtual void ShowIntroduction(QWidget* backForm) = 0;
    virtual void ShowModeWindow() = 0;
};

} // namespace marovin
