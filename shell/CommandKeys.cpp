#include "shell/CommandKeys.h"

#include "shell/frmMain.h"
#include "widgets/Pause.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

#include <algorithm>

namespace marovin {
namespace command_keys {
namespace {

QKeyCombination CombinationOf(const QKeyEvent& key) {
    // A key of the number pad stands for the same command as its twin.
    return QKeyCombination(key.modifiers() & ~Qt::KeypadModifier, Qt::Key(key.key()));
}

} // namespace
} // namespace command_keys

CommandKeys::CommandKeys(frmMain& main) : QObject(&main), m_main(main) {
    QCoreApplication::instance()->installEventFilter(this);
}

CommandKeys::~CommandKeys() = default;

void CommandKeys::TakeKeysFrom(QWidget* window) {
    std::erase_if(m_toolWindows, [](const QPointer<QWidget>& w) { return w.isNull(); });
    if (window &&
        std::find(m_toolWindows.begin(), m_toolWindows.end(), window) == m_toolWindows.end()) {
        m_toolWindows.emplace_back(window);
    }
}

bool CommandKeys::IsRepeat(const QKeyEvent& key) const {
    return key.isAutoRepeat() ||
           (key.timestamp() != 0 && key.timestamp() == m_releasedAt && key.key() == m_releasedKey);
}

bool CommandKeys::InToolWindow(QObject* watched) const {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget) {
        return false;
    }
    const QWidget* window = widget->window();
    return std::any_of(m_toolWindows.begin(), m_toolWindows.end(),
                       [window](const QPointer<QWidget>& w) { return w == window; });
}

bool CommandKeys::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::ShortcutOverride && type != QEvent::KeyPress &&
        type != QEvent::KeyRelease) {
        return false;
    }
    auto* key = static_cast<QKeyEvent*>(event);
    if (type == QEvent::KeyRelease) {
        m_releasedKey = key->key();
        m_releasedAt = key->timestamp();
        return false;
    }
    if (type == QEvent::KeyPress) {
        if (m_swallowPress != 0 && key->key() == m_swallowPress) {
            m_swallowPress = 0;
            return true;
        }
        return false;
    }

    // A request for a shortcut: the toolkit asks the focus widget first, and runs the shortcut
    // only when the widget leaves the key alone. Taking the request here keeps the shortcut from
    // running now; the press that follows is taken too.
    const QKeyCombination combination = command_keys::CombinationOf(*key);
    const bool tool = InToolWindow(watched);
    const bool command = m_main.MenuItemForKey(combination) != nullptr;
    const bool menuAccess = tool && !command && m_main.HasMenuAccessKey(combination);
    if (!command && !menuAccess) {
        return false;
    }
    const auto take = [this, key] {
        key->accept();
        m_swallowPress = key->key();
        m_takenKey = key->key();
        m_takenAt = key->timestamp();
        return true;
    };
    // A press asked about twice (a press sent from the program itself asks again) is one press.
    const bool askedAgain = key->timestamp() != 0 && key->timestamp() == m_takenAt &&
                            key->key() == m_takenKey && m_swallowPress == key->key();
    if (askedAgain || IsRepeat(*key)) {
        return take();
    }
    if (menuAccess) {
        m_main.OpenMenuForAccessKey(combination);
        return take();
    }
    if (tool) {
        m_main.RunMenuKey(combination, true);
        return take();
    }
    if (Pausing()) {
        m_main.RunMenuKey(combination, false);
        return take();
    }
    return false;
}

} // namespace marovin
