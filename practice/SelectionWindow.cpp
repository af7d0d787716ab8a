#include "practice/SelectionWindow.h"

#include "core/CSubTopic.h"
#include "shell/frmMain.h"
#include "templates/GetClassFromTemplate.h"
#include "widgets/FormServices.h"

#include <QApplication>
#include <QFrame>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <span>

namespace marovin {
namespace selection_window {
namespace {

// Pictures are drawn for the screen they are shown on and drawn again when that changes.
QPixmap& Refreshed(QPixmap& cache, const PictureSource& source, qreal ratio) {
    if (source && (cache.isNull() || !qFuzzyCompare(cache.devicePixelRatio(), ratio))) {
        cache = source(ratio);
    }
    return cache;
}

} // namespace
} // namespace selection_window

// --- PictureBox -----------------------------------------------------------------------------

PictureBox::PictureBox(QSize size, QWidget* parent) : QWidget(parent) {
    setFixedSize(size);
    // The pointer over the picture is the pointer over the window beneath it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void PictureBox::SetPicture(PictureSource picture) {
    m_picture = std::move(picture);
    m_cache = QPixmap();
    update();
}

void PictureBox::SetBorder(bool shown) {
    if (m_border != shown) {
        m_border = shown;
        update();
    }
}

void PictureBox::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    const QPixmap& picture = selection_window::Refreshed(m_cache, m_picture, devicePixelRatioF());
    if (!picture.isNull()) {
        painter.drawPixmap(0, 0, picture);
    }
    if (m_border) {
        // A fixed single line around the picture, in the text colour.
        painter.setPen(QPen(palette().color(QPalette::WindowText), 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRect(0, 0, width() - 1, height() - 1));
    }
}

// --- PictureButton --------------------------------------------------------------------------

PictureButton::PictureButton(QSize size, QWidget* parent) : QAbstractButton(parent) {
    setFixedSize(size);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
}

void PictureButton::SetPicture(PictureSource picture) {
    m_picture = std::move(picture);
    m_cache = QPixmap();
    update();
}

void PictureButton::SetDownPicture(PictureSource picture) {
    m_downPicture = std::move(picture);
    m_downCache = QPixmap();
    update();
}

QPixmap PictureButton::Face(bool down) {
    const qreal ratio = devicePixelRatioF();
    if (down && m_downPicture) {
        return selection_window::Refreshed(m_downCache, m_downPicture, ratio);
    }
    return selection_window::Refreshed(m_cache, m_picture, ratio);
}

void PictureButton::paintEvent(QPaintEvent* /*event*/) {
    // The desktop's push button, raised, or pressed in while held down or checked, with the face
    // picture on it.
    QStylePainter painter(this);
    QStyleOptionButton button;
    button.initFrom(this);
    const bool pressed = isDown() || isChecked();
    button.state |= pressed ? QStyle::State_Sunken : QStyle::State_Raised;
    if (isChecked()) {
        button.state |= QStyle::State_On;
    }
    painter.drawControl(QStyle::CE_PushButtonBevel, button);

    QPixmap face = Face(isChecked());
    if (!face.isNull()) {
        if (!isEnabled()) {
            face = style()->generatedIconPixmap(QIcon::Disabled, face, &button);
        }
        const QSizeF faceSize = face.deviceIndependentSize();
        QPointF at((width() - faceSize.width()) / 2, (height() - faceSize.height()) / 2);
        if (pressed) {
            at += QPointF(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &button, this),
                          style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &button, this));
        }
        painter.drawPixmap(at, face);
    }
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = style()->subElementRect(QStyle::SE_PushButtonFocusRect, &button, this);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

void PictureButton::mouseMoveEvent(QMouseEvent* event) {
    QAbstractButton::mouseMoveEvent(event);
    emit mouseMoved();
    event->accept();
}

// --- SelectionWindow ------------------------------------------------------------------------

SelectionWindow::SelectionWindow(frmMain& main, const QString& caption, QWidget* parent)
    : QWidget(parent), m_main(main) {
    setWindowTitle(caption);
    setAttribute(Qt::WA_DeleteOnClose);
    setMouseTracking(true);
    UseButtonFace(*this);
    TileBackground(*this);

    connect(m_main.MdiArea(), &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* active) {
        // No active child at all is the program losing the focus, which leaves the child as it is.
        if (active != nullptr && !m_adopted.isNull() && active != m_adopted) {
            Deactivate();
        }
    });
    WindowRegistry::Instance().Register(this);
}

SelectionWindow::~SelectionWindow() {
    WindowRegistry::Instance().Unregister(this);
}

void SelectionWindow::Open() {
    QMdiSubWindow* sub = m_main.MdiArea()->addSubWindow(this);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->showMaximized();
    m_main.SetActiveChild(this);
}

QMdiSubWindow* SelectionWindow::SubWindow() const {
    return qobject_cast<QMdiSubWindow*>(parentWidget());
}

bool SelectionWindow::IsMinimised() const {
    const QMdiSubWindow* sub = SubWindow();
    return sub ? sub->isMinimized() : isMinimized();
}

void SelectionWindow::MinimiseAndDisable() {
    setEnabled(false);
    MinimiseQuietly(SubWindow() ? *static_cast<QWidget*>(SubWindow()) : *this);
}

void SelectionWindow::RestoreMaximised() {
    m_main.RestoreBareChildWindow(*this);
}

void SelectionWindow::EnsureInFront() {
    const QMdiSubWindow* sub = SubWindow();
    if (sub && (m_main.MdiArea()->activeSubWindow() != sub || !sub->isMaximized())) {
        RestoreMaximised();
    }
}

void SelectionWindow::Unload() {
    frmMain::UnloadChildWindow(this);
}

bool SelectionWindow::event(QEvent* event) {
    if (event->type() == QEvent::ParentChange) {
        // No caption bar and no control box: the window is left through its own commands.
        m_main.AdoptBareChildWindow(*this, *this, m_adopted);
    }
    return QWidget::event(event);
}

void SelectionWindow::mouseMoveEvent(QMouseEvent* event) {
    UpdateStatBar();
    QWidget::mouseMoveEvent(event);
}

void SelectionWindow::FollowTheKeyboard(QWidget& content, QScrollBar& bar, double pixelsPerUnit) {
    m_followed = &content;
    m_followedBar = &bar;
    m_followedPixelsPerUnit = pixelsPerUnit;
}

// Tab, Shift+Tab and the arrow keys between the boxes of a list all move the focus through here,
// from whichever widget of the window holds it. The focus also comes to a row in ways that are
// no move of the student's, and the list stays where it is then: a press on the scroll bar, or
// anywhere else that takes no focus, gives the focus to the MDI subwindow, which hands it
// straight back to the row that had it; the window's activation gives it back too; a window
// hidden or disabled passes it on along the chain with Tab's own reason. Taking the row into
// view on its focus-in, whatever brought it, pulled the list back on every arrow click.
bool SelectionWindow::focusNextPrevChild(bool next) {
    if (!QWidget::focusNextPrevChild(next)) {
        return false;
    }
    QWidget* row = QApplication::focusWidget();
    const QWidget* view = m_followed ? m_followed->parentWidget() : nullptr;
    if (row == nullptr || view == nullptr || !m_followedBar || m_followedBar->isHidden() ||
        !m_followed->isAncestorOf(row)) {
        return true;
    }
    const int top = row->mapTo(view, QPoint(0, 0)).y();
    const int bottom = top + row->height();
    double move = 0;
    if (top < 0) {
        move = std::floor(top / m_followedPixelsPerUnit);
    } else if (bottom > view->height()) {
        move = std::ceil((bottom - view->height()) / m_followedPixelsPerUnit);
    }
    if (move != 0) {
        m_followedBar->setValue(m_followedBar->value() + static_cast<int>(move));
    }
    return true;
}

// --- Shared services ------------------------------------------------------------------------

void MinimiseQuietly(QWidget& window) {
    // A subwindow that minimises gives itself the focus, and with the focus the activation,
    // which a disabled one cannot take from the window in front.
    const bool enabled = window.isEnabled();
    window.setEnabled(false);
    window.showMinimized();
    window.setEnabled(enabled);
}

void UsePanelFrame(QFrame& frame, QWidget& content) {
    frame.setFrameStyle(QFrame::Box | QFrame::Plain);
    frame.setLineWidth(kFrameBorderPixels);
    // The frame's line is drawn in the text colour: black for the line, the usual colour again
    // for everything inside it.
    QPalette line = frame.palette();
    line.setColor(QPalette::WindowText, Qt::black);
    frame.setPalette(line);
    QPalette inside = content.palette();
    inside.setColor(QPalette::WindowText, QApplication::palette().color(QPalette::WindowText));
    content.setPalette(inside);
}

bool IsSubTopicOffered(std::int16_t templateId) {
    return IsTemplateServed(templateId);
}

bool IsTopicOffered(std::int16_t topicNumber) {
    const std::span<const CatalogueList> lists = CSubTopic::TopicLists();
    if (topicNumber < 1 || static_cast<std::size_t>(topicNumber) > lists.size()) {
        return false;
    }
    const std::span<const CatalogueEntry> entries =
        lists[static_cast<std::size_t>(topicNumber - 1)].subTopics;
    return std::any_of(entries.begin(), entries.end(),
                       [](const CatalogueEntry& e) { return IsSubTopicOffered(e.id); });
}

namespace selection_window {
namespace {

// Hands the wheel over a list to the list's scroll bar. The rows stop the pointer's events from
// reaching the list (they keep their own hover texts), so it watches every one of them.
class WheelToScrollBar final : public QObject {
public:
    WheelToScrollBar(QScrollBar& bar, QObject* parent) : QObject(parent), m_bar(&bar) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Wheel && m_bar && m_bar->isVisible()) {
            QCoreApplication::sendEvent(m_bar, event);
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QPointer<QScrollBar> m_bar;
};

} // namespace
} // namespace selection_window

void ScrollOnWheel(QWidget& list, QScrollBar& bar) {
    auto* filter = new selection_window::WheelToScrollBar(bar, &list);
    list.installEventFilter(filter);
    for (QWidget* w : list.findChildren<QWidget*>()) {
        if (w != &bar) {
            w->installEventFilter(filter);
        }
    }
}

} // namespace marovin
