#include "widgets/DesktopLook.h"

#include "widgets/ButtonBar.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QIcon>
#include <QKeyEvent>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>

namespace marovin {
namespace desktop_look {
namespace {

// The desktop's style with two corrections. Without an icon theme that has them, Qt falls back
// to small bitmaps from another era for the message boxes; and some desktops put pictures on
// OK and Cancel, which our dialogs do not want: the words say it.
class DesktopStyle final : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option,
                       const QWidget* widget) const override {
        const auto themed = [](const char* themeName, const char* ownName) {
            const QString name = QString::fromLatin1(themeName);
            return QIcon::hasThemeIcon(name) ? QIcon::fromTheme(name)
                                             : ButtonIcon(QString::fromLatin1(ownName));
        };
        switch (icon) {
        case SP_MessageBoxInformation:
            return themed("dialog-information", "information");
        case SP_MessageBoxWarning:
            return themed("dialog-warning", "warning");
        case SP_MessageBoxCritical:
            return themed("dialog-error", "critical");
        case SP_MessageBoxQuestion:
            return themed("dialog-question", "question");
        default:
            return QProxyStyle::standardIcon(icon, option, widget);
        }
    }

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons) {
            return 0;
        }
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

// The mark of a window whose buttons Return leaves alone.
constexpr const char* kReturnPressesNothing = "marovinReturnPressesNothing";

// Return and Enter press the button that has the keyboard, as Space does, in every window: a
// dialog's push buttons already do (the default button), but the program's windows are not
// dialogs and its picture buttons are not push buttons. Check boxes and option buttons keep
// Space alone, so that Return never changes a choice by accident.
class ReturnPressesButtons final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) {
            return false;
        }
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) ||
            (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
            return false;
        }
        auto* button = qobject_cast<QAbstractButton*>(watched);
        if (!button || !button->isEnabled() || qobject_cast<QCheckBox*>(button) ||
            qobject_cast<QRadioButton*>(button)) {
            return false;
        }
        if (button->window()->property(kReturnPressesNothing).toBool()) {
            return false; // the window's own handling, which presses nothing
        }
        if (const auto* push = qobject_cast<QPushButton*>(button);
            push && (push->autoDefault() || push->isDefault())) {
            return false; // the push button's own handling
        }
        button->click();
        return true;
    }
};

} // namespace
} // namespace desktop_look

void UseDesktopLook(QApplication& app) {
    // The proxy takes the style the platform chose, so the desktop's look is kept.
    app.setStyle(new desktop_look::DesktopStyle);
    app.installEventFilter(new desktop_look::ReturnPressesButtons(&app));
}

void KeepReturnFromButtons(QWidget& window) {
    window.setProperty(desktop_look::kReturnPressesNothing, true);
}

QFont UiFont() {
    return QApplication::font();
}

QFont ScaledUiFont(qreal factor, bool bold) {
    QFont font = UiFont();
    if (font.pointSizeF() > 0) {
        font.setPointSizeF(font.pointSizeF() * factor);
    } else {
        font.setPixelSize(qRound(font.pixelSize() * factor));
    }
    font.setBold(bold);
    return font;
}

QFont ProblemTextFont() {
    return ScaledUiFont(1.2);
}

} // namespace marovin
