#pragma once

// What the two page windows share: a browser of local HTML pages with a 10-pixel margin, the
// toolbar's Previous Page and Next Page buttons following its history, and the busy pointer
// while a page loads.

#include "shell/ChildForm.h"

#include <QWidget>

class QTextBrowser;

namespace marovin {

class frmMain;
class ShellCommands;

class PageWindow : public QWidget, public ChildForm {
    Q_OBJECT

public:
    PageWindow(frmMain& main, ShellCommands* commands, QWidget* parent = nullptr);
    ~PageWindow() override;

    QTextBrowser* WebBrowser1() const { return m_browser; }

    // 1 back, 3 help, 4 forward; 0 is the window's own Prev Form.
    bool TBClick(std::int16_t btn) override;

protected:
    // Taken into a subwindow of the main window: a captioned frame without a control box.
    bool event(QEvent* event) override;
    // Shows the page (an address "file://<path>#anchor"; the file name is found without regard
    // to case) and sets the pointer busy until it is there.
    void Navigate(const QString& address);
    void resizeEvent(QResizeEvent* event) override;

    frmMain& m_main;
    ShellCommands* m_commands;

private:
    QTextBrowser* m_browser;
};

} // namespace marovin
