#include "widgets/QtDialogs.h"

#include "widgets/ToolWindows.h"

#include <QApplication>
#include <QMessageBox>

namespace marovin {
namespace qt_dialogs {
namespace {

QMessageBox::StandardButtons buttonsOf(MsgButtons buttons) {
    switch (buttons) {
    case MsgButtons::Ok:
        return QMessageBox::Ok;
    case MsgButtons::OkCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case MsgButtons::AbortRetryIgnore:
        return QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore;
    case MsgButtons::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MsgButtons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case MsgButtons::RetryCancel:
        return QMessageBox::Retry | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

QMessageBox::Icon iconOf(MsgIcon icon) {
    switch (icon) {
    case MsgIcon::None:
        return QMessageBox::NoIcon;
    case MsgIcon::Critical:
        return QMessageBox::Critical;
    case MsgIcon::Question:
        return QMessageBox::Question;
    case MsgIcon::Exclamation:
        return QMessageBox::Warning;
    case MsgIcon::Information:
        return QMessageBox::Information;
    }
    return QMessageBox::NoIcon;
}

MsgResult resultOf(int button, MsgButtons offered) {
    switch (button) {
    case QMessageBox::Ok:
        return MsgResult::Ok;
    case QMessageBox::Cancel:
        return MsgResult::Cancel;
    case QMessageBox::Abort:
        return MsgResult::Abort;
    case QMessageBox::Retry:
        return MsgResult::Retry;
    case QMessageBox::Ignore:
        return MsgResult::Ignore;
    case QMessageBox::Yes:
        return MsgResult::Yes;
    case QMessageBox::No:
        return MsgResult::No;
    default:
        // Closed with Escape or the title bar: the answer a box without Cancel gives.
        return FirstButton(offered);
    }
}

} // namespace
} // namespace qt_dialogs

MsgResult QtDialogs::Show(const Message& message) {
    // The core's texts are single-byte; they cross into Qt here and nowhere else.
    QMessageBox box(qt_dialogs::iconOf(message.icon), QString::fromLatin1(message.caption),
                    QString::fromLatin1(message.text), qt_dialogs::buttonsOf(message.buttons),
                    QApplication::activeWindow());
    OfferNoMinimiseOrMaximise(box);
    return qt_dialogs::resultOf(box.exec(), message.buttons);
}

void QtDialogs::Beep() {
    QApplication::beep();
}

} // namespace marovin
