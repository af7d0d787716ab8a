#pragma once

// The Qt side of a number box's input beyond its key filter (core/NumberEntry.h): the standard
// editing commands reach the line edit untouched, and every way of pasting into it (the paste
// keys, Paste in its context menu, the middle button's selection, a drop) goes through one check
// that puts the figure in as typed digits or tells the student why not.
//
// The window that filters the box's events calls TakePastedText first and IsEditingCommand before
// its own key filter:
//
//     if (TakePastedText(*box, *event, rules)) return true;
//     if (key && IsEditingCommand(*key)) return false; // select all, copy, cut, undo, ...

#include "core/NumberEntry.h"

class QEvent;
class QKeyEvent;
class QLineEdit;
class QString;

namespace marovin {

// A key held with Ctrl (Command) or Meta: a command to the box, never a typed character, whatever
// text the platform attaches to it (Ctrl+A comes as "\x01" on X11 and as "a" from QTest).
bool IsEditingCommand(const QKeyEvent& key);

// Puts `text` into the box in place of its selection when the box then still holds one number;
// otherwise shows why and leaves the box alone. True when the text went in. The insert is one
// step of the box's undo history.
bool PasteNumber(QLineEdit& box, const QString& text, const NumberBoxRules& rules);

// Handles an event of the box that pastes or drops text, through PasteNumber; true when it did
// (the caller's filter then stops the event), false for any other event.
bool TakePastedText(QLineEdit& box, QEvent& event, const NumberBoxRules& rules);

// Puts `text` in place of the box's whole text as one step of its undo history: a value the
// range check puts back to a bound leaves the student's own figure one Undo away.
void ReplaceTextUndoably(QLineEdit& box, const QString& text);

} // namespace marovin
