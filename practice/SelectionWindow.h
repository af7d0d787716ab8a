#pragma once

// What the selection windows (mode, topics, sub-topics) have in common: their place in the main
// window's MDI area as frameless, maximised children over a tiled background, the child-window
// protocol, and the picture controls they are built from. Also what they need from the rest of
// the program, gathered in SelectionServices.

#include "practice/SelectionPictures.h"
#include "shell/ChildForm.h"
#include "widgets/FormServices.h"

#include <QAbstractButton>
#include <QPixmap>
#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <optional>

class QFrame;
class QMdiSubWindow;
class QScrollBar;

namespace marovin {

class ShellCommands;
class frmMain;
class frmTitle;

// The width of the scroll bar beside a list that does not fit, in pixels.
inline constexpr int kListScrollBarPixels = 15;
// The single border of the picture box that holds a list of boxes, in pixels.
inline constexpr int kFrameBorderPixels = 1;

// The main window's menu commands the selection windows answer (ChildForm's menu indices).
inline constexpr std::int16_t kMenuPrevForm = 7;
inline constexpr std::int16_t kMenuNextForm = 8;
inline constexpr std::int16_t kMenuSelectAll = 16;

// What the selection windows reach outside themselves. The program fills it once; each window
// hands it on to the window it opens.
struct SelectionServices {
    // The page window's Help button (the mode window's Reference page); may be null.
    ShellCommands* commands = nullptr;
    // Where the mode window's Previous returns.
    QPointer<frmTitle> title;
    // The problem window of the coming run, created when there is none yet and not shown: in
    // Test mode the preferences are asked for it. Without it they are asked for the sub-topic
    // window, whose set the test works through.
    std::function<QWidget*()> problemWindow;
    // Shows the problem window, modeless; ProblemList's cursor stands on its first id.
    std::function<void()> showProblemWindow;
    // The sub-topic window's Generate Test command, from the problem set the window has just
    // built; without it the command is not offered.
    std::function<void()> generateTest;
};

// A picture box without a border of its own, as large as its picture. It can show a fixed single
// border over the picture's edge: the border that blinks while a selection stands.
class PictureBox : public QWidget {
public:
    PictureBox(QSize size, QWidget* parent = nullptr);

    void SetPicture(PictureSource picture);
    void SetBorder(bool shown);
    bool HasBorder() const { return m_border; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    PictureSource m_picture;
    QPixmap m_cache;
    bool m_border = false;
};

// A command button or a check box in graphical style: a face picture on a raised button, pressed
// in while held down or checked. A checkable button shows its down picture while checked. The
// pointer moving over it is reported and stops there: it never counts as moving over the window.
class PictureButton : public QAbstractButton {
    Q_OBJECT

public:
    PictureButton(QSize size, QWidget* parent = nullptr);

    void SetPicture(PictureSource picture);
    void SetDownPicture(PictureSource picture);

    QSize sizeHint() const override { return size(); }

signals:
    void mouseMoved();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QPixmap Face(bool down);

    PictureSource m_picture;
    PictureSource m_downPicture;
    QPixmap m_cache;
    QPixmap m_downCache;
};

// A selection window: a child of the main window's MDI area, maximised and without a frame,
// caption bar or control box, over copies of the background picture.
class SelectionWindow : public QWidget, public ChildForm {
    Q_OBJECT

public:
    SelectionWindow(frmMain& main, const QString& caption, QWidget* parent = nullptr);
    ~SelectionWindow() override;

    // Puts the window into the main window's MDI area, maximised and active (which activates it).
    void Open();
    // Minimised, as an MDI child or as a window of its own.
    bool IsMinimised() const;
    // While a window opened from this one is up.
    void MinimiseAndDisable();
    // Enabled, maximised and the active child again; activation then sets the bars afresh.
    void RestoreMaximised();
    // The same, unless the window is in front already.
    void EnsureInFront();
    // Closes the window; it is deleted.
    void Unload();

protected:
    // Another child window became the active one.
    virtual void Deactivate() {}

    // A row of `content` (the part of a list that the bar moves) that the keyboard moves to is
    // scrolled into view; one unit of the bar moves the content `pixelsPerUnit` pixels. Call
    // once the rows are built.
    void FollowTheKeyboard(QWidget& content, QScrollBar& bar, double pixelsPerUnit);

    bool event(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool focusNextPrevChild(bool next) override;

    frmMain& m_main;

private:
    QMdiSubWindow* SubWindow() const;

    QPointer<QMdiSubWindow> m_adopted;
    // The list that FollowTheKeyboard keeps the keyboard's row in view of.
    QPointer<QWidget> m_followed;
    QPointer<QScrollBar> m_followedBar;
    double m_followedPixelsPerUnit = 1;
};

// Minimises a window (an MDI subwindow) without taking the activation from the window in front.
void MinimiseQuietly(QWidget& window);

// The single border of a panel (a list frame): a plain black line, one pixel wide, and
// `content`, everything inside it, in the usual colours.
void UsePanelFrame(QFrame& frame, QWidget& content);

// Until every family of templates is part of the program, the selection windows offer only what
// a class serves: a sub-topic whose id one serves, and a topic with such a sub-topic. The
// catalogue keeps every entry.
bool IsSubTopicOffered(std::int16_t templateId);
bool IsTopicOffered(std::int16_t topicNumber);

// The mouse wheel over a list, its rows included, scrolls the list's bar while the bar shows.
// Call once the rows are built.
void ScrollOnWheel(QWidget& list, QScrollBar& bar);

} // namespace marovin
