#include "widgets/ButtonBar.h"

#include <QCursor>
#include <QEvent>
#include <QFile>
#include <QToolButton>

#include <algorithm>
#include <climits>

// The pictures live in a static library. Nothing else refers to the object file that rcc makes
// of them, so without this reference the linker would leave them out of the program.
// (Q_INIT_RESOURCE may not stand inside a namespace.)
static void InitButtonResources() {
    Q_INIT_RESOURCE(buttons);
}

namespace marovin {

QIcon ButtonIcon(const QString& name) {
    [[maybe_unused]] static const bool initialised = [] {
        InitButtonResources();
        return true;
    }();
    // Every button picture is stored under a lower-case name; callers may write any case.
    const QString path = QStringLiteral(":/buttons/%1.svg").arg(name.toLower());
    if (name.isEmpty() || !QFile::exists(path)) {
        return {};
    }
    return QIcon(path);
}

ButtonBar::ButtonBar(QWidget* parent) : QWidget(parent) {}

void ButtonBar::AddButton(const QString& key, const QString& picture, QPoint position,
                          const QString& toolTip) {
    Entry& entry = m_buttons[key];
    if (entry.button == nullptr) {
        entry.button = new QToolButton(this);
        entry.button->setAutoRaise(true);
        entry.button->setToolButtonStyle(Qt::ToolButtonIconOnly);
        entry.button->setIconSize(QSize(kIconSize, kIconSize));
        entry.button->setFixedSize(kButtonSize, kButtonSize);
        // Like a toolbar's: a click must not pull the focus out of the form below, which would
        // run that box's checks before the command does.
        entry.button->setFocusPolicy(Qt::NoFocus);
        entry.button->installEventFilter(this);
        connect(entry.button, &QToolButton::clicked, this, [this, key] { OnClicked(key); });
    }
    entry.button->setIcon(ButtonIcon(picture));
    entry.button->setToolTip(toolTip);
    entry.button->move(position);
    entry.button->show();
    ApplyState(entry);
    updateGeometry();
}

void ButtonBar::SetToolTip(const QString& key, const QString& toolTip) {
    if (QToolButton* button = Button(key)) {
        button->setToolTip(toolTip);
    }
}

void ButtonBar::SetState(const QString& key, int state) {
    const auto it = m_buttons.find(key);
    if (it == m_buttons.end()) {
        return;
    }
    it->state = std::clamp(state, static_cast<int>(Normal), static_cast<int>(Active));
    ApplyState(*it);
}

int ButtonBar::State(const QString& key) const {
    const auto it = m_buttons.constFind(key);
    return it == m_buttons.constEnd() ? Normal : it->state;
}

QToolButton* ButtonBar::Button(const QString& key) const {
    const auto it = m_buttons.constFind(key);
    return it == m_buttons.constEnd() ? nullptr : it->button;
}

// The buttons' extent with the same margin again on the far sides, so a row placed 7 px from
// the top of the bar is centred in it.
QSize ButtonBar::sizeHint() const {
    if (m_buttons.isEmpty()) {
        return {0, 0};
    }
    int left = INT_MAX;
    int top = INT_MAX;
    int right = 0;
    int bottom = 0;
    for (const Entry& entry : m_buttons) {
        const QRect box = entry.button->geometry();
        left = std::min(left, box.x());
        top = std::min(top, box.y());
        right = std::max(right, box.x() + box.width());
        bottom = std::max(bottom, box.y() + box.height());
    }
    return {right + std::max(left, 0), bottom + std::max(top, 0)};
}

QSize ButtonBar::minimumSizeHint() const {
    return sizeHint();
}

bool ButtonBar::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Enter || event->type() == QEvent::Leave) {
        auto* button = qobject_cast<QToolButton*>(watched);
        if (const std::optional<QString> key = KeyOf(button)) {
            if (event->type() == QEvent::Enter) {
                m_hovered = button;
                emit MouseMove(*key);
            } else if (m_hovered == button && !PointerOverAnotherButton(button)) {
                // Straight onto a neighbour: its Enter follows, and the hint just changes.
                m_hovered = nullptr;
                emit MouseExit();
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void ButtonBar::leaveEvent(QEvent* event) {
    // A button at the edge may hand the pointer straight out of the bar.
    if (m_hovered != nullptr) {
        m_hovered = nullptr;
        emit MouseExit();
    }
    QWidget::leaveEvent(event);
}

std::optional<QString> ButtonBar::KeyOf(const QObject* button) const {
    for (auto it = m_buttons.constBegin(); it != m_buttons.constEnd(); ++it) {
        if (it->button == button) {
            return it.key();
        }
    }
    return std::nullopt;
}

bool ButtonBar::PointerOverAnotherButton(const QToolButton* left) const {
    const QPoint pointer = QCursor::pos();
    return std::any_of(m_buttons.cbegin(), m_buttons.cend(), [&](const Entry& entry) {
        return entry.button != left && entry.button->isVisible() &&
               entry.button->rect().contains(entry.button->mapFromGlobal(pointer));
    });
}

void ButtonBar::ApplyState(const Entry& entry) {
    entry.button->setEnabled(entry.state != Disabled);
    // Checkable only while active, so a click on a normal button never latches it. Unchecked
    // before it stops being checkable: that way the button repaints as released.
    const bool active = entry.state == Active;
    if (!active) {
        entry.button->setChecked(false);
    }
    entry.button->setCheckable(active);
    entry.button->setChecked(active);
}

void ButtonBar::OnClicked(const QString& key) {
    const auto it = m_buttons.constFind(key);
    if (it == m_buttons.constEnd() || it->state == Disabled) {
        return;
    }
    // The click toggled an active button off; it stays pressed in while its window is in front.
    ApplyState(*it);
    emit ButtonClick(key);
}

} // namespace marovin
