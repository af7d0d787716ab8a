#pragma once

// The title screen: the first child window of the main window, the title picture over the whole
// window and three buttons on it (Intro, Run, Exit). It stays loaded for as long as the program
// runs; while the student works elsewhere it is minimised (and, after Intro or Run, disabled),
// and closing it is the program's regular way out: it asks the exit question first.
//
// Whoever creates it puts it into the main window's MDI area; the window then takes off its
// subwindow's frame and maximises it itself, and it follows the area's activation on its own.

#include "shell/ChildForm.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <cstdint>

class QMdiSubWindow;

namespace marovin {

class ButtonBar;
class ShellCommands;
class frmMain;

// The path of a start-up picture in the program's resources ("title", "title-low", "splash").
QString StartupPicturePath(const QString& name);

class frmTitle : public QWidget, public ChildForm {
    Q_OBJECT

public:
    // The size of each title button, in pixels.
    static constexpr int kButtonWidth = 96;
    static constexpr int kButtonHeight = 24;

    // Loads the window (InitTitle): reads HighResolution, which the main window's load has set.
    frmTitle(frmMain& main, ShellCommands& commands, QWidget* parent = nullptr);
    ~frmTitle() override;

    // DefaultDir := the program folder.
    static void InitSaveDefault();

    // The window became the active one: status bar, file state, toolbar states and menus set
    // afresh, unless it is minimised; the picture and buttons show in any case. The window calls
    // it itself when its MDI subwindow is activated and when it is shown.
    void Activate();
    // Another window became active: the picture and buttons hide.
    void Deactivate();
    // For the window the title screen handed over to (introduction, mode window): brings it
    // back enabled, maximised and active, which activates it afresh.
    void Restore();

    bool UsesToolbar() const override { return false; }
    bool MenuClick(std::int16_t menuIdx) override;
    bool TBClick(std::int16_t btn) override;
    // Closing the title screen from outside is leaving the program: the exit question decides.
    void CloseRequested() override { Unload(); }
    bool TBMessage(std::int16_t btn) override;
    void UpdateStatBar() override;

    QWidget* imaMain() const { return m_imaMain; }
    ButtonBar* barIntro() const { return m_barIntro; }
    ButtonBar* barRun() const { return m_barRun; }
    ButtonBar* barExit() const { return m_barExit; }
    // The resource path of the picture the window shows.
    QString PicturePath() const { return m_picturePath; }
    // Minimised, as a maximised MDI child or as a window of its own.
    bool IsMinimised() const;

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void InitTitle();
    void InitTitleButtons();
    void ShowTitleControls();
    void HideTitleControls();
    static QString ProgramFolder();
    void ShowIntroduction();
    void RunProgram();
    void TBInit();
    void MenuInit();
    // The subwindow gets no frame, no caption bar and no buttons, and fills the area.
    void HandOver();
    void Unload();
    QMdiSubWindow* SubWindow() const;

    frmMain& m_main;
    ShellCommands& m_commands;
    QWidget* m_imaMain = nullptr;
    ButtonBar* m_barIntro = nullptr;
    ButtonBar* m_barRun = nullptr;
    ButtonBar* m_barExit = nullptr;
    QString m_picturePath;
    QPointer<QMdiSubWindow> m_adopted;
    // Set once the student has answered Yes: the program is ending, and a second close (the
    // exit path unloading every window) must not ask again.
    bool m_exiting = false;
};

} // namespace marovin
