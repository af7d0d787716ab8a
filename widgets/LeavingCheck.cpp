#include "widgets/LeavingCheck.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QObject>
#include <QPointer>
#include <QScopedValueRollback>
#include <QWidget>

namespace marovin {
namespace leaving_check {
namespace {

// Takes the mouse press now on its way to a widget, so that it acts on nothing: the press that
// moved the focus out of a box whose warning then took its release. Delivered after the warning,
// the press would leave its widget held with no release to come (a scroll bar's arrow running on
// by itself to the end of its list, a check box left down). It lives until the event loop runs
// again, so no later press is touched.
class PressWithoutRelease final : public QObject {
public:
    PressWithoutRelease() : QObject(QCoreApplication::instance()) {
        QCoreApplication::instance()->installEventFilter(this);
        deleteLater();
    }

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        // A press Qt counts as the second of a double click reaches the widget as the double
        // click alone.
        if (event->type() != QEvent::MouseButtonPress &&
            event->type() != QEvent::MouseButtonDblClick) {
            return false;
        }
        QCoreApplication::instance()->removeEventFilter(this);
        return true;
    }
};

// The focus-out on its way to its own box, which the box's filter lets pass.
const QEvent* handingOn = nullptr;

} // namespace
} // namespace leaving_check

bool LeaveBox(QWidget& box, QFocusEvent& leaving, const std::function<bool()>& check) {
    if (leaving_check::handingOn == &leaving) {
        return false;
    }
    const QPointer<QWidget> alive = &box;
    {
        const QScopedValueRollback<const QEvent*> handing(leaving_check::handingOn, &leaving);
        QCoreApplication::sendEvent(&box, &leaving);
    }
    if (alive == nullptr) {
        return true;
    }
    // The buttons as the check begins are the press's.
    const bool pressed =
        leaving.reason() == Qt::MouseFocusReason && QGuiApplication::mouseButtons() != Qt::NoButton;
    // Even a button still held once the warning is answered has lost its widget: the window the
    // warning blocked forgot the press, and the release finds no widget to take it.
    if (!check() && pressed) {
        new leaving_check::PressWithoutRelease; // deletes itself
    }
    return true;
}

} // namespace marovin
