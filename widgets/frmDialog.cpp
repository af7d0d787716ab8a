#include "widgets/frmDialog.h"

#include "core/WindowPlacement.h"
#include "platform/Dialogs.h"
#include "widgets/ToolWindows.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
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

// The box as designed, in twips.
constexpr int kWidth = 7155;
constexpr int kLabelLeft = 720;
constexpr int kLabelTop = 600;
constexpr int kLabelWidth = 6135;
constexpr int kLabelHeight = 375;
constexpr int kIconWidth = 495;
constexpr int kIconHeight = 375;
constexpr int kIconLeft = 120;
constexpr int kIconTops[3] = {120, 600, 1080};
// The image place in use stands this far left of the label's left edge.
constexpr int kIconBeforeLabel = 500;
constexpr int kButtonWidth = 1215;
constexpr int kButtonHeight = 375;
constexpr int kButtonLefts[3] = {840, 2400, 3960};
constexpr int kButtonTop = 1200;
// Between the message and the buttons, and under the buttons.
constexpr int kSpacing = 240;

// The image places hold no picture; the one of the message's kind is placed and shown.
QLabel* makeIcon(QWidget* parent, int index) {
    auto* icon = new QLabel(parent);
    icon->setObjectName(QStringLiteral("imaIcon%1").arg(index));
    icon->setGeometry(window_frame::Pixels(kIconLeft),
                      window_frame::Pixels(kIconTops[static_cast<std::size_t>(index)]),
                      window_frame::Pixels(kIconWidth), window_frame::Pixels(kIconHeight));
    icon->hide();
    return icon;
}

QPushButton* makeButton(QWidget* parent, int index) {
    auto* button = new QPushButton(parent);
    button->setObjectName(QStringLiteral("cmd%1").arg(index + 1));
    button->setGeometry(window_frame::Pixels(kButtonLefts[static_cast<std::size_t>(index)]),
                        window_frame::Pixels(kButtonTop), window_frame::Pixels(kButtonWidth),
                        window_frame::Pixels(kButtonHeight));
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
    // A long message wraps inside the label, which grows to show all of it.
    m_lblMessage->setWordWrap(true);
    m_lblMessage->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_lblMessage->installEventFilter(this);
    // As wide as designed, wider for a font that needs it.
    const int em = m_lblMessage->fontMetrics().averageCharWidth();
    m_lblMessage->setGeometry(window_frame::Pixels(frm_dialog::kLabelLeft),
                              window_frame::Pixels(frm_dialog::kLabelTop),
                              std::max(window_frame::Pixels(frm_dialog::kLabelWidth), em * 30),
                              window_frame::Pixels(frm_dialog::kLabelHeight));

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

    // The designed width: as much room right of the label as designed; a wider label widens the
    // box. The height follows the buttons (layOut).
    resize(m_lblMessage->x() + m_lblMessage->width() +
               window_frame::Pixels(frm_dialog::kWidth - frm_dialog::kLabelLeft -
                                    frm_dialog::kLabelWidth),
           window_frame::Pixels(frm_dialog::kButtonTop + frm_dialog::kButtonHeight +
                                frm_dialog::kSpacing));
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
    // The image place in use stands at the label's top, left of it.
    QLabel* icon = imaIcon(m_iconIndex);
    icon->move(m_lblMessage->x() - window_frame::Pixels(frm_dialog::kIconBeforeLabel),
               m_lblMessage->y());
    icon->show();

    const auto offer = [](QPushButton* button, const char* text) {
        button->setText(QString::fromLatin1(text));
        // The designed size, wider where the desktop's font needs it.
        button->resize(std::max(button->width(), button->sizeHint().width()), button->height());
        button->show();
    };
    QPushButton* first = m_cmd2;
    switch (buttonType) {
    case kZavButtonsOk:
        offer(m_cmd2, "&OK");
        break;
    case kZavButtonsOkCancel:
        offer(m_cmd1, "&OK");
        offer(m_cmd3, "Cancel");
        first = m_cmd1;
        break;
    case kZavButtonsYesNoCancel:
        offer(m_cmd1, "&Yes");
        offer(m_cmd2, "&No");
        offer(m_cmd3, "Cancel");
        first = m_cmd1;
        break;
    case kZavButtonsYesNo:
        offer(m_cmd1, "&Yes");
        offer(m_cmd3, "&No");
        first = m_cmd1;
        break;
    default:
        offer(m_cmd2, "&OK");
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
    // A message longer than the label holds: the label grows down to show all of it. The
    // buttons go under the lower of the message and its image place, the window's height under
    // them; the width stays.
    m_lblMessage->resize(m_lblMessage->width(),
                         std::max(window_frame::Pixels(frm_dialog::kLabelHeight),
                                  m_lblMessage->heightForWidth(m_lblMessage->width())));
    const QLabel* icon = imaIcon(m_iconIndex);
    const int bottom =
        std::max(m_lblMessage->y() + m_lblMessage->height(), icon->y() + icon->height());
    const int top = bottom + window_frame::Pixels(frm_dialog::kSpacing);
    for (QPushButton* button : {m_cmd1, m_cmd2, m_cmd3}) {
        button->move(button->x(), top);
    }
    const int height = top + m_cmd1->height() + window_frame::Pixels(frm_dialog::kSpacing);
    // Never smaller than what shows the whole message and the buttons.
    setMinimumSize(width(), height);
    resize(width(), height);
}

void frmDialog::press(const QString& number) {
    // The recorded number tells run() which button ended the modal wait.
    m_lblButtonClicked->setText(number);
    accept();
}

bool frmDialog::eventFilter(QObject* watched, QEvent* event) {
    // A click on the message lays the buttons and the window's height out again.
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
           MsgButtons::Ok, MsgIcon::Critical, kInternalError);
}

} // namespace marovin
