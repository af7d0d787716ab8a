#include "widgets/NumberBoxInput.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>

#include <string>

namespace marovin {
namespace number_box_input {
namespace {

// The box's text crosses into the core as single-byte text: one byte for each character, so
// positions in the box stay positions in the text.
std::string latin1(const QString& text) {
    return text.toLatin1().toStdString();
}

QString clipboardText(QClipboard::Mode mode = QClipboard::Clipboard) {
    return QGuiApplication::clipboard()->text(mode);
}

// The line edit's Paste in its standard menu: the action whose text is the line edit's own
// "&Paste" (in whatever language), with or without the shortcut after a tab. Named as later Qt
// versions name it, so that the menu can be driven by name.
QAction* PasteAction(const QMenu& menu) {
    const QString paste = QLineEdit::tr("&Paste");
    for (QAction* action : menu.actions()) {
        if (action->text().section(QLatin1Char('\t'), 0, 0) == paste) {
            action->setObjectName(QStringLiteral("edit-paste"));
            return action;
        }
    }
    return nullptr;
}

// The box's own menu, with Paste going through the check.
void ShowContextMenu(QLineEdit& box, const QContextMenuEvent& event, const NumberBoxRules& rules) {
    QMenu* menu = box.createStandardContextMenu();
    if (menu == nullptr) {
        return;
    }
    if (QAction* paste = PasteAction(*menu)) {
        QObject::disconnect(paste, &QAction::triggered, &box, nullptr);
        QObject::connect(paste, &QAction::triggered, &box,
                         [box = QPointer<QLineEdit>(&box), rules] {
                             if (box != nullptr) {
                                 PasteNumber(*box, clipboardText(), rules);
                             }
                         });
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event.globalPos());
}

void Drop(QLineEdit& box, QDropEvent& drop, const NumberBoxRules& rules) {
    box.setCursorPosition(box.cursorPositionAt(drop.position().toPoint()));
    if (PasteNumber(box, drop.mimeData()->text(), rules)) {
        drop.acceptProposedAction();
    } else {
        drop.ignore();
    }
    // Ends the drag's cursor in the box as the box's own drop would.
    QDragLeaveEvent leave;
    QCoreApplication::sendEvent(&box, &leave);
}

} // namespace
} // namespace number_box_input

bool IsEditingCommand(const QKeyEvent& key) {
    const Qt::KeyboardModifiers held = key.modifiers();
    // Ctrl with Alt is AltGr on some keyboards, which types characters.
    return held.testAnyFlags(Qt::ControlModifier | Qt::MetaModifier) &&
           !held.testFlag(Qt::AltModifier);
}

void ReplaceTextUndoably(QLineEdit& box, const QString& text) {
    if (box.text() == text) {
        return;
    }
    box.selectAll();
    box.insert(text);
}

bool PasteNumber(QLineEdit& box, const QString& text, const NumberBoxRules& rules) {
    const int from = box.hasSelectedText() ? box.selectionStart() : box.cursorPosition();
    const auto length = static_cast<std::size_t>(box.selectedText().size());
    const PastedText pasted =
        ReadPastedText(number_box_input::latin1(box.text()), static_cast<std::size_t>(from), length,
                       number_box_input::latin1(text), rules);
    if (pasted.fault != EntryFault::None) {
        ReportPasteFault(pasted, rules);
        return false;
    }
    if (pasted.typed.empty()) {
        return false;
    }
    box.insert(QString::fromLatin1(pasted.typed));
    return true;
}

bool TakePastedText(QLineEdit& box, QEvent& event, const NumberBoxRules& rules) {
    if (box.isReadOnly()) {
        return false; // the box takes nothing in; its own handling says so
    }
    switch (event.type()) {
    case QEvent::KeyPress:
        if (!static_cast<QKeyEvent&>(event).matches(QKeySequence::Paste)) {
            return false;
        }
        PasteNumber(box, number_box_input::clipboardText(), rules);
        return true;
    case QEvent::ContextMenu:
        number_box_input::ShowContextMenu(box, static_cast<QContextMenuEvent&>(event), rules);
        return true;
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent&>(event).button() != Qt::MiddleButton ||
            !QGuiApplication::clipboard()->supportsSelection()) {
            return false;
        }
        box.deselect();
        PasteNumber(box, number_box_input::clipboardText(QClipboard::Selection), rules);
        return true;
    case QEvent::Drop: {
        auto& drop = static_cast<QDropEvent&>(event);
        if (!drop.mimeData()->hasText()) {
            return false;
        }
        number_box_input::Drop(box, drop, rules);
        return true;
    }
    default:
        return false;
    }
}

} // namespace marovin
