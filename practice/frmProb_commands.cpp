// The problem window's side of the child-window protocol: the menu, toolbar and sidebar
// commands it takes over, the states it gives the menus, the toolbar and the sidebar in each run
// mode (where the test permissions act), and its status texts.

#include "practice/frmProb.h"

#include "core/Globals.h"
#include "platform/Dialogs.h"
#include "shell/ShellCommands.h"
#include "shell/frmMain.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPageSetupDialog>
#include <QPointer>
#include <QPrinter>

namespace marovin {
namespace frm_prob_commands {
namespace {

std::int16_t State(bool enabled) {
    return enabled ? BtnStateEnabled : BtnStateDisabled;
}

bool CalculatorAllowed() {
    const Globals& g = G();
    return !(g.runMode == RunMode::Test && !g.ZavCalcAllowed);
}

// What each sidebar key (and the Window menu item ten above it) offers in each run mode.
struct ModeRow {
    std::int16_t key;
    bool practice;
    bool practitioner;
    bool test;
};

std::array<ModeRow, 7> ModeRows() {
    const Globals& g = G();
    return {{{10, true, true, true},
             {11, true, true, false},
             {12, true, true, false},
             {13, true, false, g.ZavAideAllowed},
             {14, true, false, false},
             {15, true, true, g.ZavHelpAllowed},
             {16, true, true, g.ZavTextAllowed}}};
}

} // namespace
} // namespace frm_prob_commands

// --- Activation -----------------------------------------------------------------------------

void frmProb::Activate() {
    TBInit();
    SBInit();
    m_main.MenuStateReset();
    MenuInit();
    UpdateStatBar();
    // The aid-window commands showed the busy pointer; the window in front ends it.
    QApplication::restoreOverrideCursor();
}

void frmProb::TBInit() {
    for (const int btn : {0, 1, 3, 4}) {
        m_main.TBBtnState(static_cast<std::int16_t>(btn), BtnStateEnabled);
    }
    m_main.TBBtnState(2, frm_prob_commands::State(frm_prob_commands::CalculatorAllowed()));
    // Each problem shown sets Skip afresh.
    m_main.TBBtnState(5, BtnStateDisabled);
    m_main.TBSetButtonToolTip(0, QStringLiteral("Back to Sub-topics Form"));
    m_main.TBSetButtonToolTip(1, QStringLiteral("Previous Problem"));
    m_main.TBSetButtonToolTip(4, QStringLiteral("Next Problem"));
    m_main.TBSetButtonToolTip(5, QStringLiteral("Skip Ahead to Last Problem"));
}

void frmProb::SBInit() {
    const RunMode mode = G().runMode;
    if (mode != RunMode::Practice && mode != RunMode::Practitioner && mode != RunMode::Test) {
        MsgBox("Unknown run mode", MsgButtons::Ok, MsgIcon::Critical);
    } else {
        for (const frm_prob_commands::ModeRow& row : frm_prob_commands::ModeRows()) {
            const bool enabled = mode == RunMode::Practice       ? row.practice
                                 : mode == RunMode::Practitioner ? row.practitioner
                                                                 : row.test;
            m_main.SBBtnState(row.key, frm_prob_commands::State(enabled));
        }
    }
    m_main.SBBtnActive(10);
}

void frmProb::MenuInit() {
    for (std::int16_t i = 0; i <= 10; ++i) {
        m_main.MenuState(i, true);
    }
    m_main.MenuState(11, frm_prob_commands::CalculatorAllowed());
    const RunMode mode = G().runMode;
    for (const frm_prob_commands::ModeRow& row : frm_prob_commands::ModeRows()) {
        // The Problem item is no way back for a practitioner, whose problem waits minimised
        // behind the worksheet; the sidebar's Problem button still is.
        const bool enabled = mode == RunMode::Practice       ? row.practice
                             : mode == RunMode::Practitioner ? row.practitioner && row.key != 10
                             : mode == RunMode::Test         ? row.test
                                                             : false;
        m_main.MenuState(static_cast<std::int16_t>(row.key + 10), enabled);
    }
    m_main.MenuState(27, true);
    m_main.MenuState(28, true);
    // The File items follow the open files, and are off in a test.
    m_main.InitMenu();
}

void frmProb::UpdateStatBar() {
    // The file panels may have been set for the selection windows meanwhile.
    ShowSaveCount();
    const Globals& g = G();
    if (g.runMode == RunMode::Test) {
        m_main.StatBarMessage(QStringLiteral("Taking a test"));
    } else if (g.Files.Reviewing()) {
        m_main.StatBarMessage(QStringLiteral("Practicing problems from a file"));
    } else {
        m_main.StatBarMessage(QStringLiteral("Practicing new problems"));
    }
}

// --- Menus ----------------------------------------------------------------------------------

bool frmProb::IsOwnMenuCommand(std::int16_t menuIdx) const {
    return (menuIdx >= 0 && menuIdx <= 10) || (menuIdx >= 20 && menuIdx <= 26);
}

bool frmProb::MenuClick(std::int16_t menuIdx) {
    return MenuCommand(menuIdx);
}

bool frmProb::MenuCommand(std::int16_t menuIdx) {
    const bool own = IsOwnMenuCommand(menuIdx);
    if (m_waiting) {
        if (own) {
            Hold([this, menuIdx] { MenuCommand(menuIdx); });
        }
        return own;
    }
    const QPointer<frmProb> self(this);
    Wait(1000);
    if (!self) {
        return own;
    }
    if (own) {
        RunCommand([this, menuIdx] { RunMenuCommand(menuIdx); });
    }
    if (self) {
        RunHeld();
    }
    return own;
}

void frmProb::RunMenuCommand(std::int16_t menuIdx) {
    Globals& g = G();
    switch (menuIdx) {
    case 0:
    case 1:
        if (m_commands && m_commands->OpenSaveFile(this, menuIdx == 0 ? 1 : 3)) {
            ShowSaveCount();
        }
        break;
    case 2:
        // The review opens only once the run has ended; a student who chose to stay keeps the
        // problems on display.
        if (m_navigation && m_navigation->QuitProblems() && m_commands) {
            // The window is on its way out with the run it belonged to.
            m_commands->OpenReviewFile(nullptr, 2);
        }
        break;
    case 3: {
        const bool reviewing = g.Files.Reviewing();
        if (m_commands) {
            m_commands->CloseProblemFile(this, true);
        }
        if (reviewing && m_navigation) {
            m_navigation->EndProblemSession();
        }
        break;
    }
    case 4:
        MenuPrintSetup();
        break;
    case 5:
        if (m_aids) {
            m_aids->PrintToEditor();
        }
        break;
    case 6:
        if (m_navigation) {
            m_navigation->ExitRun();
        }
        break;
    case 7:
        LeaveProblems();
        break;
    case 8:
        if (m_navigation) {
            m_navigation->SkipToLastProblem();
        }
        break;
    case 9:
        if (m_navigation) {
            m_navigation->ProbPrev();
        }
        break;
    case 10:
        if (m_navigation) {
            m_navigation->ProbNext();
        }
        break;
    default:
        // 20 to 26: the Window menu does what the sidebar button ten below it does.
        SBClick(static_cast<std::int16_t>(menuIdx - 10), this);
        break;
    }
}

void frmProb::LeaveProblems() {
    if (!m_navigation) {
        return;
    }
    if (G().Files.SaveFile().IsFileOpen()) {
        m_navigation->SaveProblemState();
    }
    m_navigation->QuitProblems();
}

void frmProb::MenuPrintSetup() {
    if (m_printSetup) {
        m_printSetup(this);
        return;
    }
    if (!m_printer) {
        // Kept, so the choices made stay for the rest of the session.
        m_printer = std::make_unique<QPrinter>();
    }
    QPageSetupDialog dialog(m_printer.get(), this);
    // A cancelled setup changes nothing and says nothing.
    dialog.exec();
}

// --- Toolbar --------------------------------------------------------------------------------

bool frmProb::TBClick(std::int16_t btn) {
    const bool own = btn == 0 || btn == 1 || btn == 3 || btn == 4 || btn == 5;
    if (!own) {
        return false; // the main window opens the calculator for 2
    }
    if (m_waiting) {
        Hold([this, btn] { TBClick(btn); });
        return true;
    }
    RunCommand([this, btn] { RunToolbarCommand(btn); });
    return true;
}

void frmProb::RunToolbarCommand(std::int16_t btn) {
    switch (btn) {
    case 0:
        LeaveProblems();
        break;
    case 1:
        if (m_navigation) {
            m_navigation->ProbPrev();
        }
        break;
    case 3:
        if (m_commands) {
            m_commands->ShowHelp();
        }
        break;
    case 4:
        if (m_navigation) {
            m_navigation->ProbNext();
        }
        break;
    default:
        if (m_navigation) {
            m_navigation->SkipToLastProblem();
        }
        break;
    }
}

bool frmProb::TBMessage(std::int16_t btn) {
    switch (btn) {
    case 0:
        m_main.StatBarMessage(QStringLiteral("Go back to the sub-topic selection screen"));
        return true;
    case 1:
        m_main.StatBarMessage(QStringLiteral("Go back to the previous problem"));
        return true;
    case 4:
        m_main.StatBarMessage(QStringLiteral("Go forward to the next problem"));
        return true;
    default:
        return false;
    }
}

// --- Sidebar --------------------------------------------------------------------------------

void frmProb::SBClick(std::int16_t Button, QWidget* frm) {
    if (m_waiting) {
        const QPointer<QWidget> from(frm);
        Hold([this, Button, from] { SBClick(Button, from); });
        return;
    }
    if (Button == 10) {
        ShowProblemWindow(frm);
        return;
    }
    if (Button < 10 || Button > 16) {
        MsgBox("Not implemented yet", MsgButtons::Ok, MsgIcon::Information);
        return;
    }
    if (!m_aids) {
        return;
    }
    switch (Button) {
    case 11:
        m_aids->ShowWorksheet(frm);
        break;
    case 12:
        m_aids->ShowGraphsheet(frm);
        break;
    case 13:
        m_aids->ShowZavAide(frm);
        break;
    case 14:
        m_aids->ShowZavDoc(frm);
        break;
    case 15:
        m_aids->ShowZavHelp(frm);
        break;
    default:
        m_aids->ShowZavText(frm);
        break;
    }
}

void frmProb::ShowProblemWindow(QWidget* frm) {
    if (frm == this) {
        return;
    }
    QWidget* host = Host();
    if (!host->isMaximized()) {
        host->showMaximized();
    }
    if (auto* sub = qobject_cast<QMdiSubWindow*>(host)) {
        m_main.MdiArea()->setActiveSubWindow(sub);
    }
    setFocus();
    QApplication::restoreOverrideCursor();
    // A practitioner keeps the worksheet as it is beside the problem.
    if (frm && frm != &m_main && G().runMode != RunMode::Practitioner) {
        MinimiseWindow(frm);
    }
}

} // namespace marovin
