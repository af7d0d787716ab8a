#pragma once

// The child-window protocol: the main window hands every menu, toolbar and sidebar command to
// the active child window first and applies its own default only when the child declines.
// Menu indices run 0-28, toolbar keys 0-5 and sidebar keys 10-16.

#include <cstdint>

class QWidget;

namespace marovin {

class ChildForm {
public:
    virtual ~ChildForm() = default;

    // True when the child has handled the command. A child but the title window waits a second
    // before it acts.
    virtual bool MenuClick(std::int16_t menuIdx) = 0;
    virtual bool TBClick(std::int16_t btn) = 0;
    // True when the child has written the button's status text itself.
    virtual bool TBMessage(std::int16_t btn) = 0;
    // Puts the child's own text back into the status bar.
    virtual void UpdateStatBar() = 0;

    // The window became the active child: it brings the toolbar, sidebar, menus and status bar
    // into its own state.
    virtual void Activate() {}

    // Whether the main window's toolbar shows while the window is in front: it does for every
    // window but the title screen.
    virtual bool UsesToolbar() const { return true; }

    // Answered by the windows that can be active while the sidebar shows.
    virtual void SBClick(std::int16_t /*Button*/, QWidget* /*frm*/) {}
    // Answered by the windows that leave toolbar buttons 0 and 5 to the defaults.
    virtual void FormPrev() {}
    virtual void FormNext() {}
    // Answered by the windows that leave Select All to the default: 1 selects, 0 clears.
    virtual void MenuClickSelectAll(std::int16_t /*valueVal*/) {}

    // A close that reaches the window from outside the program's own commands (a window
    // manager's shortcut; the windows show no close button): the window leaves the way its own
    // command would, most of them back to the window they came from.
    virtual void CloseRequested() { FormPrev(); }
};

// A command an aid window beside the problem (a worksheet, a page window) hands to the problem
// window: the sidebar command `sidebarKey` first (0 for none) with `self` as the calling window,
// then the problem window's own MenuClick(menuIdx), which waits its second and, for the Window
// menu's items (20-26), gives the same sidebar command again as the calling window. Where the
// problem lacks the window asked for, the sidebar command has said so and the command ends there:
// one box for one command. The problem window may unload `self` meanwhile.
void PassOnToTheProblemWindow(ChildForm& problem, QWidget* self, std::int16_t sidebarKey,
                              std::int16_t menuIdx);

} // namespace marovin
