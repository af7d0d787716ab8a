/*
 * The introduction page window: Load shows it maximised, navigates it to the URL given by setURL
 * and puts a welcome on the status bar. Activate sets the main window's toolbar and menus each
 * time the page comes forward, and the main window passes clicks, toolbar button 0 and hover
 * events to it. Leaving by FormPrev re-enables and maximises the window given by setBackForm, when
 * it still exists, and then closes this one.
 */
#include "shell/frmIntro.h"

#include "platform/Dialogs.h"
#include "shell/frmMain.h"
#include "widgets/Pause.h"

#include <QApplication>

namespace marovin {

frmIntro::frmIntro(frmMain& main, ShellCommands* commands, QWidget* parent)
    : PageWindow(main, commands, parent) {
    setWindowTitle(QStringLiteral("Introduction"));
    setAttribute(Qt::WA_DeleteOnClose);
    // Mouse tracking sends mouseMoveEvent without a button held, so hovering alone refreshes the
    // welcome.
    setMouseTracking(true);
}

void frmIntro::Load() {
    showMaximized();
    Navigate(m_url);
    UpdateStatBar();
}

void frmIntro::FormPrev() {
    if (m_backForm) {
        QWidget* back = m_backForm;
        // A window in a subwindow is maximised through that frame.
        QWidget* frame = back->parentWidget() ? back->parentWidget() : back;
        back->setEnabled(true);
        frame->showMaximized();
        back->showMaximized();
        m_main.SetActiveChild(back);
    }
    // This runs even when the back window is gone; with WA_DeleteOnClose, closing deletes this
    // window.
    frmMain::UnloadChildWindow(this);
}

void frmIntro::Activate() {
    m_main.TBBtnState(0, BtnStateEnabled);
    m_main.TBSetButtonToolTip(0, QStringLiteral("Back to Title Form"));
    m_main.TBBtnState(1, BtnStateDisabled);
    m_main.TBSetButtonToolTip(1, QStringLiteral("Previous Page"));
    m_main.TBBtnState(2, BtnStateEnabled);
    m_main.TBBtnState(3, BtnStateEnabled);
    m_main.TBBtnState(4, BtnStateDisabled);
    m_main.TBSetButtonToolTip(4, QStringLiteral("Next Page"));
    m_main.TBBtnState(5, BtnStateDisabled);
    m_main.MenuStateReset();
    // The File menu is set here after InitMenu: the introduction opens no problem file.
    m_main.InitMenu();
    for (int i : {0, 1, 2, 3}) {
        m_main.MenuState(static_cast<std::int16_t>(i), false);
    }
    for (int i : {6, 7, 11, 27, 28}) {
        m_main.MenuState(static_cast<std::int16_t>(i), true);
    }
    QApplication::restoreOverrideCursor();
}

bool frmIntro::MenuClick(std::int16_t menuIdx) {
    // Every menu click waits a second, including those this window passes on by returning false.
    PauseFor(1000);
    if (menuIdx == 7) {
        FormPrev();
        return true;
    }
    return false;
}

bool frmIntro::TBMessage(std::int16_t btn) {
    // Only button 0 gets its own hover text; the main window writes the rest.
    if (btn != 0) {
        return false;
    }
    m_main.StatBarMessage(QStringLiteral("Go back to the title screen"));
    return true;
}

void frmIntro::UpdateStatBar() {
    m_main.StatBarMessage(QStringLiteral("Welcome to ") + QString::fromLatin1(kProgramTitle));
}

void frmIntro::mouseMoveEvent(QMouseEvent* event) {
    UpdateStatBar();
    PageWindow::mouseMoveEvent(event);
}

} // namespace marovin
