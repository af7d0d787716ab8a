// The menu bar of the main window: 29 items named by a fixed index, the members with which the
// child windows switch them, and the dispatch of a click to the active child and then to the
// main window's default.

#include "shell/frmMain.h"

#include "core/Globals.h"
#include "platform/Dialogs.h"
#include "shell/CommandKeys.h"
#include "shell/ShellCommands.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

#include <algorithm>

namespace marovin {
namespace frm_main_menus {
namespace {

// Index 16, Select All, is the only item whose caption MenuCaption may change. Indices 14 and 15,
// the two Worksheet Mode items, are the only checkable ones. MenuState and MenuStateReset leave
// these two alone; only MenuStateChecked sets them.
constexpr std::int16_t kSelectAll = 16;
constexpr std::int16_t kNormal = 14;
constexpr std::int16_t kSpreadsheet = 15;
// ToggleSelectAll compares the item's text with this caption to tell which state it is in. It must
// match the Entry caption given for index 16 character for character, ampersand included.
const QString kSelectAllCaption = QStringLiteral("Select A&ll");

// An entry of a menu: an item with its index, or a separator (index -1).
struct Entry {
    // Index -1 marks a separator. Any other index is the item's slot in m_menu, and so the menuIdx
    // the child windows use.
    int index;
    const char* caption;
    // An empty string means no shortcut. Any other string is parsed as a QKeySequence text, such
    // as "Ctrl+A" or "F5".
    const char* shortcut;
    // False hides the entry. A hidden item still fills its slot and can still be enabled, but
    // MenuItemForKey never matches its key.
    bool shown;
};

// Valid indices are 0 to 28. For example, 29 and -1 both fail, so MenuItem returns null for them.
bool InRange(std::int16_t menuIdx) {
    return menuIdx >= 0 && menuIdx < kMenuItems;
}

// The setters show this box, and change nothing, when given an index they do not handle.
void UnknownMenuIndex() {
    MsgBox("Unknown Menu Index", MsgButtons::Ok, MsgIcon::Exclamation);
}

} // namespace
} // namespace frm_main_menus

// The order items appear in each menu is not their index order: File lists Review (2) before
// Append (1). Between them, the fill calls and the direct assignment of slot 13 set all 29 slots,
// so MenuItem never returns null for an in-range index once this has run.
void frmMain::BuildMenus() {
    QMenuBar* bar = menuBar();
    const auto fill = [this](QMenu* menu, std::initializer_list<frm_main_menus::Entry> entries) {
        for (const frm_main_menus::Entry& e : entries) {
            QAction* action = e.index < 0 ? menu->addSeparator()
                                          : menu->addAction(QString::fromLatin1(e.caption));
            // Separators take `shown` as well, so the second File separator stays hidden along
            // with the two Print items.
            action->setVisible(e.shown);
            if (e.index < 0) {
                continue;
            }
            // Reads the first character: an empty shortcut string leaves the action without one.
            if (*e.shortcut) {
                action->setShortcut(QKeySequence(QString::fromLatin1(e.shortcut)));
            }
            // A command takes its second; a key held down would pile up a command for every
            // repeat the keyboard sends.
            action->setAutoRepeat(false);
            const auto index = static_cast<std::int16_t>(e.index);
            m_menu[static_cast<std::size_t>(index)] = action;
            // A click does not run at once; MenuClick queues it through Dispatch.
            connect(action, &QAction::triggered, this, [this, index] { MenuClick(index); });
        }
    };

    fill(bar->addMenu(QStringLiteral("&File")), {{0, "New", "", true},
                                                 {2, "Review", "", true},
                                                 {1, "Append", "", true},
                                                 {3, "Close", "", true},
                                                 {-1, "", "", true},
                                                 {4, "Print Set&up", "", false},
                                                 {5, "&Print To Editor", "Ctrl+P", false},
                                                 {-1, "", "", false},
                                                 {6, "E&xit", "", true}});
    fill(bar->addMenu(QStringLiteral("&Navigation")), {{7, "Prev Form", "", true},
                                                       {8, "Next Form", "", true},
                                                       {9, "Backward", "", true},
                                                       {10, "Forward", "", true}});

    QMenu* misc = bar->addMenu(QStringLiteral("&Misc"));
    fill(misc, {{11, "Zav&Calc", "F5", true}, {12, "Solve", "", true}});
    QMenu* mode = misc->addMenu(QStringLiteral("Worksheet Mode"));
    // Slot 13 is the submenu's own action. It can be enabled like any item, but it is not
    // connected to MenuClick.
    m_menu[13] = mode->menuAction();
    fill(mode, {{frm_main_menus::kNormal, "Normal", "", true},
                {frm_main_menus::kSpreadsheet, "Spreadsheet", "", true}});
    // The two mode items are not grouped, so checking one never unchecks the other; callers set
    // each through MenuStateChecked.
    m_menu[frm_main_menus::kNormal]->setCheckable(true);
    m_menu[frm_main_menus::kNormal]->setChecked(true);
    m_menu[frm_main_menus::kSpreadsheet]->setCheckable(true);
    fill(misc, {{-1, "", "", true}, {frm_main_menus::kSelectAll, "Select A&ll", "Ctrl+A", true}});

    fill(bar->addMenu(QStringLiteral("&Tools")), {{17, "&Editor", "", false},
                                                  {18, "&Generate Test", "", true},
                                                  {19, "&Practitioner Applications", "", true}});
    fill(bar->addMenu(QStringLiteral("&Window")), {{20, "Problem", "", true},
                                                   {21, "Worksheet", "F6", true},
                                                   {22, "Graphsheet", "F7", true},
                                                   {23, "ZavAide", "F3", true},
                                                   {24, "ZavDoc", "F4", true},
                                                   {25, "ZavHelp", "", true},
                                                   {26, "ZavText", "F8", true},
                                                   {-1, "", "", true},
                                                   {27, "&Help", "", true},
                                                   {-1, "", "", true},
                                                   {28, "&About", "", true}});
}

QAction* frmMain::MenuItem(std::int16_t menuIdx) const {
    return frm_main_menus::InRange(menuIdx) ? m_menu[static_cast<std::size_t>(menuIdx)] : nullptr;
}

void frmMain::MenuState(std::int16_t menuIdx, bool menuEnabled) {
    if (!frm_main_menus::InRange(menuIdx) || menuIdx == frm_main_menus::kNormal ||
        menuIdx == frm_main_menus::kSpreadsheet) {
        frm_main_menus::UnknownMenuIndex();
        return;
    }
    // MenuItem cannot return null here: the index was range-checked above, and BuildMenus filled
    // every slot.
    MenuItem(menuIdx)->setEnabled(menuEnabled);
}

void frmMain::MenuStateChecked(std::int16_t menuIdx, bool checkedVal) {
    if (menuIdx != frm_main_menus::kNormal && menuIdx != frm_main_menus::kSpreadsheet) {
        frm_main_menus::UnknownMenuIndex();
        return;
    }
    MenuItem(menuIdx)->setChecked(checkedVal);
}

void frmMain::MenuCaption(std::int16_t menuIdx, const QString& strCaption) {
    if (menuIdx != frm_main_menus::kSelectAll) {
        frm_main_menus::UnknownMenuIndex();
        return;
    }
    MenuItem(menuIdx)->setText(strCaption);
}

void frmMain::MenuStateTextFileOpen() {
    MenuState(0, false);
    MenuState(3, true);
}

// Every item except 14 and 15 is switched off. That includes 13, so the submenu holding 14 and 15
// can't be opened until 13 is enabled again.
void frmMain::MenuStateReset() {
    for (std::int16_t i = 0; i < kMenuItems; ++i) {
        if (i != frm_main_menus::kNormal && i != frm_main_menus::kSpreadsheet) {
            MenuItem(i)->setEnabled(false);
        }
    }
    // The hidden Editor item stays enabled; nobody can reach it.
    MenuItem(17)->setEnabled(true);
}

// Only items 0, 1, 2, 3, 5 and 27 are touched. Outside a test, when a file is under review or the
// save file is open, New, Append and Review go off and Close comes on; with neither, it is the
// reverse.
void frmMain::InitMenu() {
    const Globals& g = G();
    if (g.runMode == RunMode::Test) {
        // In a test no problem file can be opened, saved or closed from the menu.
        for (int i : {0, 1, 2, 3, 5}) {
            MenuItem(static_cast<std::int16_t>(i))->setEnabled(false);
        }
    } else {
        const bool fileOpen = g.Files.Reviewing() || g.Files.SaveFile().IsFileOpen();
        for (int i : {0, 1, 2}) {
            MenuItem(static_cast<std::int16_t>(i))->setEnabled(!fileOpen);
        }
        MenuItem(3)->setEnabled(fileOpen);
    }
    MenuItem(27)->setEnabled(true);
}

void frmMain::MenuClick(std::int16_t menuIdx) {
    Dispatch([this, menuIdx] { RunMenuClick(menuIdx); });
}

// The active child sees every index, in range or not. Returning true means it handled the command.
// Only an in-range index that the child declined reaches the main window's default.
void frmMain::RunMenuClick(std::int16_t menuIdx) {
    ChildForm* child = ActiveChild();
    if (child && child->MenuClick(menuIdx)) {
        return;
    }
    if (frm_main_menus::InRange(menuIdx)) {
        ApplyMenuDefault(menuIdx);
    }
}

// Items are searched in index order, and the first visible one whose whole shortcut equals the
// one-key sequence wins. Items without a shortcut are skipped.
QAction* frmMain::MenuItemForKey(QKeyCombination key) const {
    const QKeySequence pressed(key);
    for (QAction* item : m_menu) {
        if (item && item->isVisible() && !item->shortcut().isEmpty() &&
            item->shortcut() == pressed) {
            return item;
        }
    }
    return nullptr;
}

void frmMain::RunMenuKey(QKeyCombination key) {
    // The item is looked up when the queued command runs, not when the key was pressed, so earlier
    // queued commands that switch items decide the outcome. For example, F6 finds item 21, and
    // RunMenuClick(21) runs only if it is enabled by then.
    Dispatch([this, key] {
        QAction* item = MenuItemForKey(key);
        if (!item || !item->isEnabled()) {
            return; // as the key pressed now would do nothing
        }
        // The index is recovered as the item's position in m_menu; item is known to be in the
        // array because MenuItemForKey took it from there.
        const auto found = std::find(m_menu.begin(), m_menu.end(), item);
        RunMenuClick(static_cast<std::int16_t>(found - m_menu.begin()));
    });
}

void frmMain::Dispatch(std::function<void()> command) {
    // A child waits a second before it acts, with the event loop running: a command that
    // arrives meanwhile must neither run inside the one that waits nor be lost, so it waits
    // its turn and goes, in the order given, to whichever window is in front by then (Window
    // Problem and then Forward steps the problem that Problem brought forward).
    m_pending.push_back(std::move(command));
    // A call made while a command is running, from inside next(), only queues its command; the
    // outer loop below picks it up.
    if (m_dispatching) {
        return;
    }
    m_dispatching = true;
    const QPointer<frmMain> self(this);
    while (!m_pending.empty()) {
        std::function<void()> next = std::move(m_pending.front());
        m_pending.pop_front();
        next();
        // `self` becomes null if the frame was destroyed by the command; the loop then stops
        // without touching any member.
        if (!self) {
            return; // the program ended with the command
        }
    }
    m_dispatching = false;
}

void frmMain::ApplyMenuDefault(std::int16_t menuIdx) {
    QWidget* frm = ActiveChildWindow();
    ShellCommands* c = m_commands;
    // Without ShellCommands set, these commands do nothing. New passes 1 to OpenSaveFile and
    // Append passes 3. Indices without a case (4, 5, 7 to 10, 12, 13, 18 to 26) show the "not
    // active" message.
    switch (menuIdx) {
    case 0:
    case 1:
        if (c) {
            c->OpenSaveFile(frm, menuIdx == 0 ? 1 : 3);
        }
        break;
    case 2:
        if (c) {
            c->OpenReviewFile(frm, 1);
        }
        break;
    case 3:
        if (c) {
            c->CloseProblemFile(frm, false);
        }
        break;
    case 6:
        if (c) {
            c->ExitProgram(frm);
        }
        break;
    case 11:
        if (c) {
            c->ShowCalculator();
        }
        break;
    case frm_main_menus::kNormal:
    case frm_main_menus::kSpreadsheet:
        break;
    case frm_main_menus::kSelectAll:
        ToggleSelectAll();
        break;
    case 17:
        QApplication::setOverrideCursor(Qt::WaitCursor);
        break;
    case 27:
        if (c) {
            c->ShowHelp();
        }
        break;
    case 28:
        if (c) {
            c->ShowAbout();
        }
        break;
    default:
        MsgBox("Menu option not active for this form");
        break;
    }
}

// The caption holds the toggle state. Starting from "Select A&ll", the child gets 1 and the
// caption becomes "Unselect A&ll"; the next click sends 0 and puts the caption back.
void frmMain::ToggleSelectAll() {
    QAction* item = MenuItem(frm_main_menus::kSelectAll);
    const bool selecting = item->text() == frm_main_menus::kSelectAllCaption;
    if (ChildForm* child = ActiveChild()) {
        child->MenuClickSelectAll(selecting ? 1 : 0);
    }
    // The text is read again after the child's call, so a caption the child set through
    // MenuCaption decides which way this flips.
    item->setText(item->text() == frm_main_menus::kSelectAllCaption
                      ? QStringLiteral("Unselect A&ll")
                      : frm_main_menus::kSelectAllCaption);
}

} // namespace marovin
