#include "widgets/QtDialogs.h"

#include "widgets/FormServices.h"
#include "widgets/ToolWindows.h"
#include "widgets/frmDialog.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>

#include <vector>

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

// A question of Yes and No has no other answer: Escape, which the box would take for No, and the
// window manager's close request change nothing, and the question waits for Yes or No. (A box's
// own Yes or No closes it by a close event of its own, which the dialog keeps to itself.)
class OnlyYesOrNo final : public QObject {
public:
    explicit OnlyYesOrNo(QMessageBox& box) : QObject(&box) { box.installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Close) {
            event->ignore();
            return true;
        }
        if (event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent*>(event)->matches(QKeySequence::Cancel)) {
            return true;
        }
        return false;
    }
};

// The window a box stands over: the active one, or the program's main window while none is
// active (just after another box has closed, when the window system has not yet handed the
// activation back). A box without an owner is placed by the window manager alone, which may put
// it in a corner of the screen, far from the program.
QWidget* OwnerOfABox() {
    if (QWidget* active = QApplication::activeWindow()) {
        return active;
    }
    const std::vector<QWidget*> loaded = WindowRegistry::Instance().Loaded();
    QWidget* main = loaded.empty() ? nullptr : loaded.front();
    return main != nullptr && main->isWindow() && main->isVisible() ? main : nullptr;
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

std::int16_t zavButtonsOf(MsgButtons buttons) {
    switch (buttons) {
    case MsgButtons::OkCancel:
        return kZavButtonsOkCancel;
    case MsgButtons::YesNoCancel:
        return kZavButtonsYesNoCancel;
    case MsgButtons::YesNo:
        return kZavButtonsYesNo;
    default:
        return kZavButtonsOk;
    }
}

std::int16_t zavIconOf(MsgIcon icon) {
    switch (icon) {
    case MsgIcon::Critical:
        return kZavIconCritical;
    case MsgIcon::Exclamation:
        return kZavIconExclamation;
    case MsgIcon::Information:
        return kZavIconInformation;
    default:
        return 0;
    }
}

MsgResult resultOfZav(std::int16_t result) {
    switch (result) {
    case kZavResultCancel:
        return MsgResult::Cancel;
    case kZavResultYes:
        return MsgResult::Yes;
    case kZavResultNo:
        return MsgResult::No;
    default:
        return MsgResult::Ok;
    }
}

} // namespace
} // namespace qt_dialogs

MsgResult QtDialogs::Show(const Message& message) {
    if (message.box == MsgBoxKind::Program) {
        return qt_dialogs::resultOfZav(ZavMsgBox(
            QString::fromLatin1(message.caption), QString::fromLatin1(message.text),
            qt_dialogs::zavButtonsOf(message.buttons), 312, qt_dialogs::zavIconOf(message.icon)));
    }
    // The core's texts are single-byte; they cross into Qt here and nowhere else.
    QMessageBox box(qt_dialogs::iconOf(message.icon), QString::fromLatin1(message.caption),
                    QString::fromLatin1(message.text), qt_dialogs::buttonsOf(message.buttons),
                    qt_dialogs::OwnerOfABox());
    OfferNoMinimiseOrMaximise(box);
    if (message.buttons == MsgButtons::YesNo) {
        new qt_dialogs::OnlyYesOrNo(box);
    }
    return qt_dialogs::resultOf(box.exec(), message.buttons);
}

void QtDialogs::Beep() {
    QApplication::beep();
}

} // namespace marovin
