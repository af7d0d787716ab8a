#pragma once

// The program as a whole: the main window, the file commands and the windows they open, wired
// together. main() makes one and starts it; the smoke test does the same.

#include <functional>
#include <memory>

namespace marovin {

class AidWindows;
class FileCommands;
class FileDialogs;
class frmMain;
class frmTitle;
struct SelectionServices;

class Program {
public:
    // `dialogs` answers the file dialogs (the desktop's own in the running program).
    explicit Program(FileDialogs& dialogs);
    ~Program();

    // Shows the splash, which gives way to the main window and the title screen.
    void Start();
    // The same without the splash, at once.
    void StartWithoutSplash();

    frmMain& Main() { return *m_main; }
    FileCommands& Commands() { return *m_commands; }
    frmTitle* Title() const { return m_title; }

private:
    void ShowTitle();
    // What the selection windows need, as it stands now (the title window comes later).
    SelectionServices SelectionServicesNow() const;

    std::unique_ptr<frmMain> m_main;
    std::unique_ptr<AidWindows> m_aids;
    std::unique_ptr<FileCommands> m_commands;
    frmTitle* m_title = nullptr;
    std::function<void()> m_showProblemWindow;
};

} // namespace marovin
