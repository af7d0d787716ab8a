#pragma once

// The keys of the main window's menu commands (F3 to F8, Ctrl+A) as the student presses them,
// wherever the keyboard is:
// - a key held down runs its command once: the keyboard's repeats of it are dropped, also where
//   the window system does not mark them as repeats (X11 sends each repeat as a release and a
//   press with one time stamp, and the toolkit sees that only when both have arrived);
// - a key pressed in the main window while a command waits its second runs its command after that
//   one, as the menus stand then (Select All and then F5 opens the calculator once Select All has
//   chosen).
// Every other key goes where it always went; in a window of its own beside the main window (the
// calculator, Help) the commands' keys are no keys of that window and do nothing.

#include <QKeyCombination>
#include <QObject>

class QKeyEvent;

namespace marovin {

class frmMain;

class CommandKeys final : public QObject {
    Q_OBJECT

public:
    // Watches every key of the program from now on.
    explicit CommandKeys(frmMain& main);
    ~CommandKeys() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A press the keyboard repeats for a key held down.
    bool IsRepeat(const QKeyEvent& key) const;
    bool InTheMainWindow(QObject* watched) const;

    frmMain& m_main;
    // The last release: a press of the same key with its time stamp is the keyboard's repeat.
    int m_releasedKey = 0;
    unsigned long long m_releasedAt = 0;
    // The press that follows a shortcut request this filter took: it goes nowhere else.
    int m_swallowPress = 0;
    // The last request taken.
    int m_takenKey = 0;
    unsigned long long m_takenAt = 0;
};

} // namespace marovin
