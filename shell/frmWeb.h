#pragma once

// The page window of a problem: the help page (ZavHelp) or the text page (ZavText) of the
// problem's sub-topic. The problem's template sets its mode and page and shows it; apart from
// paging and help it hands every menu and sidebar command to the problem window.

#include "core/ReferencePage.h"
#include "shell/PageWindow.h"

#include <functional>

namespace marovin {

class frmWeb final : public PageWindow, public ReferencePage {
    Q_OBJECT

public:
    // `problemWindow` gives the problem window the commands go to.
    frmWeb(frmMain& main, ShellCommands* commands, std::function<ChildForm*()> problemWindow,
           QWidget* parent = nullptr);

    void setZavHelp(bool junk) override;
    void setZavText(bool junk) override;
    void setPage(const std::string& fName) override;
    // Loads the window: caption, maximised, the page.
    void Show() override;

    void Activate() override;
    bool MenuClick(std::int16_t menuIdx) override;
    bool TBMessage(std::int16_t btn) override;
    void UpdateStatBar() override;
    void SBClick(std::int16_t Button, QWidget* frm) override;
    // Closed from outside: back to the problem window, and this window goes.
    void CloseRequested() override;

    enum Mode : std::int16_t { kNoMode = 0, kHelp = 1, kText = 2 };
    Mode mode() const { return m_Mode; }

private:
    void SetMode(Mode mode, const char* member);
    void TBInit();
    void SBInit();
    void MenuInit();
    // The sidebar command on the problem window, then its menu command.
    void PassOn(std::int16_t sidebarKey, std::int16_t menuIdx);

    std::function<ChildForm*()> m_problemWindow;
    Mode m_Mode = kNoMode;
    QString m_Page;
};

} // namespace marovin
