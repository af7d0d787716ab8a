#include "shell/CommandKeys.h"

#include "shell/frmMain.h"
#include "widgets/Pause.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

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

bool CommandKeys::IsRepeat(const QKeyEvent& key) const {
    return key.isAutoRepeat() ||
           (key.timestamp() != 0 && key.timestamp() == m_releasedAt && key.key() == m_releasedKey);
}

bool CommandKeys::InTheMainWindow(QObject* watched) const {
    auto* widget = qobject_cast<QWidget*>(watched);
    return widget && widget->window() == &m_main;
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
    if (!InTheMainWindow(watched) || m_main.MenuItemForKey(combination) == nullptr) {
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
    if (Pausing()) {
        m_main.RunMenuKey(combination);
        return take();
    }
    return false;
}

} // namespace marovin
