#pragma once

// The program's one top-level frame: an MDI area in which every working window opens, the
// toolbar along the top (keys 0-5), the sidebar along the left (keys 10-16), the three-box status
// bar along the bottom and the menu bar with its 29 items by fixed index. Child windows never
// touch these directly; they call the members below. Every command goes to the active child
// first (ChildForm) and gets the main window's default only when the child declines.

#include "shell/ChildForm.h"
#include "widgets/FormServices.h"

#include <QKeyCombination>
#include <QMainWindow>
#include <QPointer>

#include <array>
#include <deque>
#include <functional>
#include <cstdint>

class QAction;
class QLineEdit;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QSettings;

namespace marovin {

class ButtonBar;
class ShellCommands;

inline constexpr std::int16_t BtnStateEnabled = 100;
inline constexpr std::int16_t BtnStateDisabled = 101;
inline constexpr int kMenuItems = 29;

class frmMain : public QMainWindow, public FileStateView {
    Q_OBJECT

public:
    explicit frmMain(ShellCommands* commands = nullptr, QWidget* parent = nullptr);
    ~frmMain() override;

    // The start-up sequence: placement, global state, bars (hidden), status bar, title window.
    void Load();
    // The screen the placement is worked out for, in the desktop's (scaled) pixels.
    void InitWindowPosition(QSize screenPixels);
    // The screen's size in device pixels decides whether it counts as a high-resolution one.
    void InitGlobals(QSize screenPixels);

    void SetCommands(ShellCommands* commands) { m_commands = commands; }
    QMdiArea* MdiArea() const { return m_mdiArea; }
    // The child window that commands go to: the active MDI child, or a top-level child window
    // that said it became active.
    ChildForm* ActiveChild() const;
    void SetActiveChild(QWidget* child);

    // Every child window stands in a subwindow without a control box: no close, minimise or
    // restore button on its frame nor, while it is maximised, at the ends of the menu bar. A
    // captioned one shows its caption while minimised; a bare one has no frame at all. A close
    // that reaches the subwindow from outside the program's own commands becomes the child's
    // CloseRequested.
    void AdoptChildWindow(QMdiSubWindow* sub, bool captioned = true);
    // For a bare child window (the title screen, the selection windows) whose parent changed:
    // a subwindow it now stands in other than `adopted` is adopted bare and becomes `adopted`.
    // Restored while the area still counts it as the active subwindow, the child is activated,
    // as by any other activation.
    void AdoptBareChildWindow(QWidget& window, ChildForm& child, QPointer<QMdiSubWindow>& adopted);
    // A bare child window enabled again, maximised (its subwindow when it has one) and made the
    // active child.
    void RestoreBareChildWindow(QWidget& window);
    // An aid window (the worksheet, the graphsheet) maximised; on its first showing it is put in
    // a subwindow with a caption but no control box: the problem window decides when it goes.
    void ShowAidWindow(QWidget& window);
    // The program's own closing of a child window (of its subwindow when it has one); false
    // when the window refused (the title screen asks first). It is no longer found open.
    static bool UnloadChildWindow(QWidget* window);
    // An aid window of a problem closed from outside: the problem window comes forward as by
    // its sidebar Problem button, and the aid window goes.
    static void CloseAidWindow(QWidget& aid, ChildForm* problem);

    // Placement. The settings keep the window's bounds in twips of the screen's own pixels.
    void SaveState();

    // Toolbar and sidebar.
    void TBBtnState(std::int16_t btnIdx, std::int16_t btnState);
    void TBSetButtonToolTip(std::int16_t btnIdx, const QString& btnToolTip);
    void TBHide();
    void TBShow();
    void SBBtnState(std::int16_t btnIdx, std::int16_t btnState);
    void SBBtnActive(std::int16_t btnIdx);
    void SBHide();
    void SBReset();
    ButtonBar* barTop() const { return m_barTop; }
    ButtonBar* barSide() const { return m_barSide; }

    // Status bar.
    void StatBarShow();
    void StatBarHide();
    std::int32_t StatBarHeight() const;
    void StatBarMessage(const QString& message);
    void StatBarMessageReset();
    void StatBarFileName(const QString& Filename);
    void StatBarCount(const QString& count);
    void StatBarInitialize() override;
    void StatBarResize();
    QLineEdit* txtStatMessage() const { return m_txtStatMessage; }
    QLineEdit* txtStatFileName() const { return m_txtStatFileName; }
    QLineEdit* txtStatCount() const { return m_txtStatCount; }

    // Menus.
    void MenuClick(std::int16_t menuIdx);
    void MenuState(std::int16_t menuIdx, bool menuEnabled);
    void MenuStateChecked(std::int16_t menuIdx, bool checkedVal);
    void MenuCaption(std::int16_t menuIdx, const QString& strCaption);
    void MenuStateReset();
    // While a text file of an export is open: File > New off, File > Close on.
    void MenuStateTextFileOpen();
    void InitMenu() override;
    QAction* MenuItem(std::int16_t menuIdx) const;

    // Keys of the menu commands (CommandKeys). The item whose key `key` is now, enabled or not;
    // null when no shown item has it.
    QAction* MenuItemForKey(QKeyCombination key) const;
    // Runs the command of a key pressed where its shortcut could not run it: after the commands
    // before it, and only if the item that has the key then is enabled, as the key pressed then
    // would.
    void RunMenuKey(QKeyCombination key);

    // Toolbar and sidebar events as the bars report them.
    void TBClick(std::int16_t btn);
    void TBMouseMove(std::int16_t btn);
    void BarsMouseExit();
    void SBClick(std::int16_t btn);

protected:
    // Closing the frame is leaving the program: the exit question decides.
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    void BuildMenus();
    void InitToolbar();
    void InitSidebar();
    void RememberBounds();
    void ToggleSelectAll();
    void RunMenuClick(std::int16_t menuIdx);
    void ApplyMenuDefault(std::int16_t menuIdx);
    void ApplyToolbarCommand(std::int16_t btn);
    QWidget* ActiveChildWindow() const;
    void SubWindowActivated(QMdiSubWindow* sub);
    void ShowToolbarFor(const ChildForm& child);

    ShellCommands* m_commands;
    QMdiArea* m_mdiArea = nullptr;
    QWidget* m_picToolbar = nullptr;
    QWidget* m_picSidebar = nullptr;
    QWidget* m_picStatBar = nullptr;
    ButtonBar* m_barTop = nullptr;
    ButtonBar* m_barSide = nullptr;
    QLineEdit* m_txtStatMessage = nullptr;
    QLineEdit* m_txtStatFileName = nullptr;
    QLineEdit* m_txtStatCount = nullptr;
    std::array<QAction*, kMenuItems> m_menu{};
    // A child window outside the area; it leaves no trace when it goes.
    QPointer<QWidget> m_topLevelChild;
    // The remembered bounds of a normal window, in the desktop's pixels.
    QRect m_bounds;
    // Device pixels to a pixel of the desktop's.
    qreal PixelRatio() const;
    // Runs a menu or toolbar command now, or after the commands before it when one of them is
    // still waiting its second.
    void Dispatch(std::function<void()> command);

    bool m_dispatching = false;
    std::deque<std::function<void()>> m_pending;
};

} // namespace marovin
