#include "widgets/frmDialog.h"

#include "core/WindowPlacement.h"
#include "platform/Dialogs.h"
#include "widgets/ToolWindows.h"

#include <QApplication>
#include <QEvent>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>
#include <utility>

namespace marovin {

namespace window_frame {

QMargins Margins(const QWidget& window) {
    if (window.windowFlags().testFlag(Qt::FramelessWindowHint)) {
        return {};
    }
    if (const QWindow* handle = window.windowHandle(); handle != nullptr) {
        const QMargins margins = handle->frameMargins();
        if (!margins.isNull()) {
            return margins;
        }
    }
    if (window.isVisible()) {
        const QRect inner = window.geometry();
        const QRect outer = window.frameGeometry();
        if (outer != inner) {
            return {inner.left() - outer.left(), inner.top() - outer.top(),
                    outer.right() - inner.right(), outer.bottom() - inner.bottom()};
        }
    }
    const QStyle* style = window.style();
    const int border = style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &window);
    const int caption = style->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window);
    return {border, border + caption, border, border};
}

void CenterOnScreen(QWidget& window) {
    CenterOnWindow(window, nullptr);
}

void CenterOnWindow(QWidget& window, const QWidget* anchor) {
    const bool around = anchor != nullptr && anchor->isVisible();
    const QScreen* screen =
        around ? QGuiApplication::screenAt(anchor->frameGeometry().center()) : window.screen();
    if (screen == nullptr) {
        screen = around ? anchor->screen() : QGuiApplication::primaryScreen();
    }
    if (screen == nullptr) {
        return;
    }
    const auto rect = [](const QRect& r) {
        return ScreenRect{r.x(), r.y(), r.width(), r.height()};
    };
    const QRect area = screen->availableGeometry();
    QMargins frame = Margins(window);
    if (around && !window.isVisible() && !window.windowFlags().testFlag(Qt::FramelessWindowHint)) {
        // Not on the screen yet, so its frame is not known: the window system will draw the one
        // it draws around the anchor.
        if (const QMargins anchorFrame = Margins(*anchor); !anchorFrame.isNull()) {
            frame = anchorFrame;
        }
    }
    const ScreenRect place =
        CentredInside(rect(area), window.width() + frame.left() + frame.right(),
                      window.height() + frame.top() + frame.bottom(),
                      rect(around ? anchor->frameGeometry() : area));
    // For a top-level window move() places the frame's corner, which is what is placed.
    window.move(place.left, place.top);
}

} // namespace window_frame

namespace frm_dialog {
namespace {

// The colour of the message's text by its kind: red, yellow, green.
const QColor kKindColours[3] = {QColor(255, 0, 0), QColor(255, 255, 0), QColor(0, 255, 0)};

// The image places hold no picture; the one of the message's kind is placed and shown.
QLabel* makeIcon(QWidget* parent, int index) {
    auto* icon = new QLabel(parent);
    icon->setObjectName(QStringLiteral("imaIcon%1").arg(index));
    icon->setFixedSize(window_frame::Pixels(495), window_frame::Pixels(375));
    icon->hide();
    return icon;
}

QPushButton* makeButton(QWidget* parent, int index) {
    auto* button = new QPushButton(parent);
    button->setObjectName(QStringLiteral("cmd%1").arg(index + 1));
    button->hide();
    return button;
}

ZavMsgBoxPresenter& presenter() {
    static ZavMsgBoxPresenter current = &frmDialog::ZavMsgBoxShow;
    return current;
}

} // namespace
} // namespace frm_dialog

frmDialog::frmDialog() : QDialog(nullptr) {
    setObjectName(QStringLiteral("frmDialog"));
    // A sizable frame with the control box and a maximise button. No minimise: a minimised box
    // would take the main window with it and leave the program waiting for an answer that
    // nothing on the screen can give.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                   Qt::WindowCloseButtonHint);

    m_lblMessage = new QLabel(this);
    m_lblMessage->setObjectName(QStringLiteral("lblMessage"));
    // One line of large bold text, centred in a single-line border.
    m_lblMessage->setAlignment(Qt::AlignCenter);
    m_lblMessage->setFrameStyle(QFrame::Box | QFrame::Plain);
    QFont large = m_lblMessage->font();
    large.setPointSizeF(12);
    large.setBold(true);
    m_lblMessage->setFont(large);
    // A long message wraps; the box grows to show all of it.
    m_lblMessage->setWordWrap(true);
    m_lblMessage->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_lblMessage->installEventFilter(this);

    for (int i = 0; i < 3; ++i) {
        m_imaIcon.at(static_cast<std::size_t>(i)) = frm_dialog::makeIcon(this, i);
    }
    m_cmd1 = frm_dialog::makeButton(this, 0);
    m_cmd2 = frm_dialog::makeButton(this, 1);
    m_cmd3 = frm_dialog::makeButton(this, 2);
    connect(m_cmd1, &QPushButton::clicked, this, [this] { press(QStringLiteral("1")); });
    connect(m_cmd2, &QPushButton::clicked, this, [this] { press(QStringLiteral("2")); });
    connect(m_cmd3, &QPushButton::clicked, this, [this] { press(QStringLiteral("3")); });

    m_lblButtonClicked = new QLabel(this);
    m_lblButtonClicked->setObjectName(QStringLiteral("lblButtonClicked"));
    m_lblButtonClicked->hide();

    // As a standard message box: the icon beside the text, the buttons under both in the
    // desktop's order.
    m_buttons = new QDialogButtonBox(this);
    auto* icons = new QVBoxLayout;
    for (QLabel* icon : m_imaIcon) {
        icons->addWidget(icon);
    }
    icons->addStretch();
    auto* body = new QHBoxLayout;
    body->addLayout(icons);
    body->addWidget(m_lblMessage, 1);
    auto* column = new QVBoxLayout(this);
    column->addLayout(body, 1);
    column->addWidget(m_buttons);
    // At least the size its text, image place and buttons need; the student may make it larger.
    column->setSizeConstraint(QLayout::SetMinimumSize);
    // As wide as designed (6135 twips), wider for a font that needs it; a long message wraps.
    const int em = m_lblMessage->fontMetrics().averageCharWidth();
    m_lblMessage->setMinimumWidth(std::max(window_frame::Pixels(6135), em * 30));
    // Where the window system can tell the frame before the window is shown, it tells it to a
    // created window only; the box is centred frame and all.
    create();
    OfferNoMinimise(*this);
}

std::int16_t frmDialog::ZavMsgBoxShow(const QString& titleStr, const QString& message,
                                      std::int16_t buttonType, std::int16_t iconType) {
    frmDialog box;
    return box.run(titleStr, message, buttonType, iconType);
}

std::int16_t frmDialog::run(const QString& titleStr, const QString& message,
                            std::int16_t buttonType, std::int16_t iconType) {
    setWindowTitle(titleStr);
    m_lblMessage->setText(message);

    // The kind of message names its image place and colours the text; an unknown kind keeps the
    // first image place and the label's own colour.
    bool known = true;
    switch (iconType) {
    case kZavIconCritical:
        m_iconIndex = 0;
        break;
    case kZavIconExclamation:
        m_iconIndex = 1;
        break;
    case kZavIconInformation:
        m_iconIndex = 2;
        break;
    default:
        known = false;
        break;
    }
    if (known) {
        QPalette colours = m_lblMessage->palette();
        colours.setColor(QPalette::WindowText, frm_dialog::kKindColours[m_iconIndex]);
        m_lblMessage->setPalette(colours);
    }
    imaIcon(m_iconIndex)->show();

    using Role = QDialogButtonBox::ButtonRole;
    const auto offer = [this](QPushButton* button, const char* text, Role role) {
        button->setText(QString::fromLatin1(text));
        m_buttons->addButton(button, role);
        button->show();
    };
    QPushButton* first = m_cmd2;
    switch (buttonType) {
    case kZavButtonsOk:
        offer(m_cmd2, "&OK", QDialogButtonBox::AcceptRole);
        break;
    case kZavButtonsOkCancel:
        offer(m_cmd1, "&OK", QDialogButtonBox::AcceptRole);
        offer(m_cmd3, "Cancel", QDialogButtonBox::RejectRole);
        first = m_cmd1;
        break;
    case kZavButtonsYesNoCancel:
        offer(m_cmd1, "&Yes", QDialogButtonBox::YesRole);
        offer(m_cmd2, "&No", QDialogButtonBox::NoRole);
        offer(m_cmd3, "Cancel", QDialogButtonBox::RejectRole);
        first = m_cmd1;
        break;
    case kZavButtonsYesNo:
        offer(m_cmd1, "&Yes", QDialogButtonBox::YesRole);
        offer(m_cmd3, "&No", QDialogButtonBox::NoRole);
        first = m_cmd1;
        break;
    default:
        offer(m_cmd2, "&OK", QDialogButtonBox::AcceptRole);
        m_lblMessage->setText(QStringLiteral("Invalid Button Type Argument!"));
        break;
    }
    // Return presses the first button; Escape closes the box, which presses none.
    first->setDefault(true);
    first->setFocus();

    layOut();
    window_frame::CenterOnScreen(*this);
    exec();

    const QString pressed = m_lblButtonClicked->text();
    switch (buttonType) {
    case kZavButtonsOkCancel:
        return pressed == QLatin1String("1") ? kZavResultOk : kZavResultCancel;
    case kZavButtonsYesNoCancel:
        if (pressed == QLatin1String("1")) {
            return kZavResultYes;
        }
        if (pressed == QLatin1String("2")) {
            return kZavResultNo;
        }
        return kZavResultCancel;
    case kZavButtonsYesNo:
        return pressed == QLatin1String("1") ? kZavResultYes : kZavResultNo;
    default:
        return kZavResultOk;
    }
}

void frmDialog::layOut() {
    // The box takes the size its text, icon and buttons need.
    layout()->activate();
    adjustSize();
}

void frmDialog::press(const QString& number) {
    // The recorded number tells run() which button ended the modal wait.
    m_lblButtonClicked->setText(number);
    accept();
}

bool frmDialog::eventFilter(QObject* watched, QEvent* event) {
    // A click on the message fits the window to it again.
    if (watched == m_lblMessage && event->type() == QEvent::MouseButtonRelease) {
        layOut();
    }
    return QDialog::eventFilter(watched, event);
}

ScopedZavMsgBoxPresenter::ScopedZavMsgBoxPresenter(ZavMsgBoxPresenter replacement)
    : m_previous(std::exchange(frm_dialog::presenter(), std::move(replacement))) {}

ScopedZavMsgBoxPresenter::~ScopedZavMsgBoxPresenter() {
    frm_dialog::presenter() = std::move(m_previous);
}

std::int16_t ZavMsgBox(const QString& title, const QString& message, std::int16_t buttonType,
                       int unused, std::int16_t iconType) {
    Q_UNUSED(unused);
    return frm_dialog::presenter()(title, message, buttonType, iconType);
}

void ZavMsgNotice(const QString& title, const QString& message, std::int16_t buttonType, int unused,
                  std::int16_t iconType) {
    ZavMsgBox(title, message, buttonType, unused, iconType);
}

void InternalError(const std::string& text) {
    MsgBox(text + "  Please make a record of this message and call technical support.",
           MsgButtons::Ok, MsgIcon::Critical, "Marovin internal error");
}

} // namespace marovin
