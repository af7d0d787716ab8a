/*
 * Drives a problem's help or text page window. The mode is set once through setZavHelp or
 * setZavText, the page through setPage, and Show then sets the caption, maximises the window and
 * navigates to the page. Each activation rebuilds the toolbar, sidebar and menu states from the
 * run mode and the aids the globals allow. Commands that are not about this page go to the problem
 * window that the constructor's function returns. When that function is empty or returns null, the
 * command is dropped.
 */
#include "shell/frmWeb.h"

#include "core/Globals.h"
#include "platform/Dialogs.h"
#include "shell/frmMain.h"
#include "widgets/frmDialog.h"
#include "widgets/Pause.h"

#include <QApplication>

namespace marovin {

frmWeb::frmWeb(frmMain& main, ShellCommands* commands, std::function<ChildForm*()> problemWindow,
               QWidget* parent)
    : PageWindow(main, commands, parent), m_problemWindow(std::move(problemWindow)) {}

// The mode can be assigned only once. A second setZavHelp or setZavText reports an internal error
// and keeps the first mode, so a page window never switches between help and text.
void frmWeb::SetMode(Mode mode, const char* member) {
    if (m_Mode != kNoMode) {
        InternalError(std::string("frmWeb:") + member + ":  Already assigned a value.");
        return;
    }
    m_Mode = mode;
}

// The bool argument is ignored; the call alone picks the mode.
void frmWeb::setZavHelp(bool) {
    SetMode(kHelp, "ZavHelp");
}
void frmWeb::setZavText(bool) {
    SetMode(kText, "ZavText");
}
void frmWeb::setPage(const std::string& fName) {
    // fromLatin1 maps each byte to one character, so page names are read as Latin-1.
    m_Page = QString::fromLatin1(fName);
}

void frmWeb::Show() {
    // Without a mode or a page, the window is still shown after the internal error, but not
    // maximised, and no page is navigated to.
    if (m_Mode == kNoMode) {
        InternalError("frmWeb:EventLoad:  m_Mode has no value.");
        show();
        return;
    }
    if (m_Page.isEmpty()) {
        InternalError("frmWeb:EventLoad:  m_Page has no value.");
        show();
        return;
    }
    setWindowTitle(m_Mode == kHelp ? QStringLiteral("ZavHelp") : QStringLiteral("ZavText"));
    showMaximized();
    Navigate(m_Page);
    UpdateStatBar();
}

void frmWeb::CloseRequested() {
    // The problem window is passed along with this window when the function yields one; otherwise
    // null is passed.
    frmMain::CloseAidWindow(*this, m_problemWindow ? m_problemWindow() : nullptr);
}

void frmWeb::Activate() {
    TBInit();
    SBInit();
    m_main.MenuStateReset();
    MenuInit();
    // The menu states are reset before MenuInit sets this window's own. restoreOverrideCursor pops
    // one application override cursor.
    QApplication::restoreOverrideCursor();
}

void frmWeb::TBInit() {
    const Globals& g = G();
    m_main.TBBtnState(0, BtnStateEnabled);
    m_main.TBSetButtonToolTip(0, QStringLiteral("Back to Sub-topics Form"));
    m_main.TBBtnState(1, BtnStateDisabled);
    m_main.TBSetButtonToolTip(1, QStringLiteral("Previous Page"));
    // The calculator is off only in a test that does not allow it. For example, Test with
    // ZavCalcAllowed false disables button 2, while Practice always enables it.
    const bool calculator = !(g.runMode == RunMode::Test && !g.ZavCalcAllowed);
    m_main.TBBtnState(2, calculator ? BtnStateEnabled : BtnStateDisabled);
    m_main.TBBtnState(3, BtnStateEnabled);
    m_main.TBBtnState(4, BtnStateDisabled);
    m_main.TBSetButtonToolTip(4, QStringLiteral("Next Page"));
    m_main.TBBtnState(5, BtnStateDisabled);
}

void frmWeb::SBInit() {
    const Globals& g = G();
    const auto state = [](bool enabled) { return enabled ? BtnStateEnabled : BtnStateDisabled; };
    struct Row {
        std::int16_t key;
        bool practice;
        bool practitioner;
        bool test;
    };
    // Each row gives one sidebar key's state for each run mode. For example, key 13 is disabled in
    // Practitioner and follows ZavAideAllowed in Test.
    const Row rows[] = {
        {10, true, g.ProblemViewShown(), true},
        {11, true, true, false},
        {12, true, true, false},
        {13, true, false, g.ZavAideAllowed},
        {14, true, false, false},
        {15, true, true, g.ZavHelpAllowed},
        {16, true, true, g.ZavTextAllowed},
    };
    for (const Row& r : rows) {
        switch (g.runMode) {
        case RunMode::Practice:
            m_main.SBBtnState(r.key, state(r.practice));
            break;
        case RunMode::Practitioner:
            m_main.SBBtnState(r.key, state(r.practitioner));
            break;
        case RunMode::Test:
            m_main.SBBtnState(r.key, state(r.test));
            break;
        }
    }
    // The sidebar button of the page this window shows is marked active; with no mode set, an
    // error box shows instead.
    if (m_Mode == kHelp) {
        m_main.SBBtnActive(15);
    } else if (m_Mode == kText) {
        m_main.SBBtnActive(16);
    } else {
        MsgBox("frmWeb:SBInit:  unknown mode", MsgButtons::Ok, MsgIcon::Critical);
    }
}

void frmWeb::MenuInit() {
    const Globals& g = G();
    // These entries are enabled in every run mode. Entry 11 is only ever enabled here, never
    // disabled, so otherwise it keeps the state the reset left.
    for (int i : {0, 1, 2, 3, 6, 7}) {
        m_main.MenuState(static_cast<std::int16_t>(i), true);
    }
    const bool calculator = !(g.runMode == RunMode::Test && !g.ZavCalcAllowed);
    if (calculator) {
        m_main.MenuState(11, true);
    }
    switch (g.runMode) {
    case RunMode::Practice:
        for (int i = 20; i <= 26; ++i) {
            m_main.MenuState(static_cast<std::int16_t>(i), true);
        }
        break;
    case RunMode::Test:
        m_main.MenuState(20, true);
        m_main.MenuState(21, false);
        m_main.MenuState(22, false);
        m_main.MenuState(24, false);
        m_main.MenuState(23, g.ZavAideAllowed);
        m_main.MenuState(25, g.ZavHelpAllowed);
        m_main.MenuState(26, g.ZavTextAllowed);
        break;
    case RunMode::Practitioner:
        m_main.MenuState(20, g.ProblemViewShown());
        for (int i : {23, 24}) {
            m_main.MenuState(static_cast<std::int16_t>(i), false);
        }
        for (int i : {21, 22, 25, 26}) {
            m_main.MenuState(static_cast<std::int16_t>(i), true);
        }
        break;
    }
    // Entries 27 and 28 are on in every mode; InitMenu applies all the states set above.
    m_main.MenuState(27, true);
    m_main.MenuState(28, true);
    m_main.InitMenu();
}

void frmWeb::PassOn(std::int16_t sidebarKey, std::int16_t menuIdx) {
    if (ChildForm* problem = m_problemWindow ? m_problemWindow() : nullptr) {
        PassOnToTheProblemWindow(*problem, this, sidebarKey, menuIdx);
    }
}

bool frmWeb::MenuClick(std::int16_t menuIdx) {
    // The pause runs before the index is examined, even for an index that ends up returning false.
    PauseFor(1000);
    switch (menuIdx) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 4:
        PassOn(0, menuIdx);
        return true;
    case 6:
    case 7:
    case 20:
        PassOn(10, menuIdx);
        return true;
    case 21:
    case 22:
    case 23:
    case 24:
        // Menu 21 to 24 map to sidebar keys 11 to 14; for example, menu 23 passes key 13.
        PassOn(static_cast<std::int16_t>(menuIdx - 10), menuIdx);
        return true;
    case 25:
        // Asking for the page already shown is consumed with no effect. In help mode, menu 26
        // becomes PassOn(16, 26).
        if (m_Mode != kHelp) {
            PassOn(15, menuIdx);
        }
        return true;
    case 26:
        if (m_Mode != kText) {
            PassOn(16, menuIdx);
        }
        return true;
    default:
        // Returning false leaves the index to the caller.
        return false;
    }
}

bool frmWeb::TBMessage(std::int16_t btn) {
    // Only toolbar button 0 has a status-bar message of its own.
    if (btn != 0) {
        return false;
    }
    m_main.StatBarMessage(QStringLiteral("Go back to the sub-topic selection screen"));
    return true;
}

void frmWeb::UpdateStatBar() {
    if (m_Mode == kHelp) {
        m_main.StatBarMessage(QStringLiteral("ZavHelp"));
    } else if (m_Mode == kText) {
        m_main.StatBarMessage(QStringLiteral("ZavText"));
    } else {
        m_main.StatBarMessageReset();
    }
}

void frmWeb::SBClick(std::int16_t Button, QWidget*) {
    if ((Button == 15 && m_Mode == kHelp) || (Button == 16 && m_Mode == kText)) {
        return; // this window already shows that page
    }
    // Other sidebar buttons go to the problem window, with this window as the sender.
    if (ChildForm* problem = m_problemWindow ? m_problemWindow() : nullptr) {
        problem->SBClick(Button, this);
    }
}

} // namespace marovin
