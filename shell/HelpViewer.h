#pragma once

#include <QWidget>

class QTextBrowser;
class QToolButton;

namespace marovin {

// The program's help in a window of its own beside the program, as a desktop help viewer: the
// pages with Back, Forward and Contents above them (Alt+Left and Alt+Right step as in a
// browser).
class HelpViewer : public QWidget {
    Q_OBJECT

public:
    explicit HelpViewer(QWidget* parent = nullptr);

    QTextBrowser* Browser() const { return m_browser; }
    QToolButton* BackButton() const { return m_back; }
    QToolButton* ForwardButton() const { return m_forward; }
    QToolButton* ContentsButton() const { return m_contents; }

private:
    QTextBrowser* m_browser;
    QToolButton* m_back;
    QToolButton* m_forward;
    QToolButton* m_contents;
};

// Opens the help index in its window; a second request brings the open one forward.
void ShowHelpViewer(QWidget* parent);

} // namespace marovin
