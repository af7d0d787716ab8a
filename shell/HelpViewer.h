#pragma once

// The help is a window apart from the main window's MDI area, so that a student can read it
// beside the problem or worksheet it explains. The Help menu reaches it through the file
// commands' help hook (ShowHelpViewer); its pages come from the data folder's zavhelp/, and
// closing it hands the focus back to where the student was working.

#include "shell/PageBrowser.h"

#include <QPointer>
#include <QWidget>

class QToolButton;

namespace marovin {

// The program's help in a window of its own beside the program, as a desktop help viewer: the
// pages with Back, Forward and Contents above them (Alt+Left and Alt+Right step as in a
// browser). Escape closes it, and the focus goes back to the widget that had it when the help
// was asked for. During a test it keeps the test's rules (PageBrowser): it shows how to use the
// program, and the topic help and text pages only as far as the test allows them.
class HelpViewer : public QWidget {
    Q_OBJECT

public:
    explicit HelpViewer(QWidget* parent = nullptr);

    PageBrowser* Browser() const { return m_browser; }
    QToolButton* BackButton() const { return m_back; }
    QToolButton* ForwardButton() const { return m_forward; }
    QToolButton* ContentsButton() const { return m_contents; }

    // Where the focus goes back to when the help closes; a widget of the help window itself is
    // no place to return to.
    void ReturnFocusOnClose(QWidget* widget);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QPointer<QWidget> m_returnFocus;
    PageBrowser* m_browser;
    QToolButton* m_back;
    QToolButton* m_forward;
    QToolButton* m_contents;
};

// Opens the help index in its window; a second request brings the open one forward, back on the
// index if the page it shows is closed now (a test has begun). Either way the widget that has
// the focus now gets it back when the help closes.
void ShowHelpViewer(QWidget* parent);

// A test has begun or ended: the help window, when it is open, keeps the rules that hold now.
// A page they close gives way to the index (how to use the program), as when Help is asked for
// again; any other page shows again with the links it may show now.
void KeepPageRulesInOpenHelp();

} // namespace marovin
