#include "widgets/frmDialog.h"

#include "core/WindowPlacement.h"
#include "platform/Dialogs.h"

#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QLabel>
#include <QPalette>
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

void CenterOnScreen(QWidget& window) { CenterOnWindow(window, nullptr); }

void CenterOnWindow(QWidget& window, const QWidget* anchor) {
    const bool around = anchor != nullptr && anchor->isVisible();
    const QScreen* screen = around ? QGuiApplication::screenAt(anchor->frameGeometry().center())
                                   : window.screen();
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

namespace {

using window_frame::Pixels;

// The design, in twips.
constexpr int kFormWidth = 7155;
constexpr int kFormHeight = 1710;
constexpr int kLabelLeft = 720;
constexpr int kLabelTop = 600;
constexpr int kLabelWidth = 6135;
constexpr int kLabelHeight = 375;
constexpr int kIconLeft = 120;
constexpr int kIconTops[3] = {120, 600, 1080};
constexpr int kIconWidth = 495;
constexpr int kIconHeight = 375;
constexpr int kIconGap = 500; // from the icon's left edge to the label's
constexpr int kButtonLefts[3] = {840, 2400, 3960};
constexpr int kButtonTop = 1200;
constexpr int kButtonWidth = 1215;
constexpr int kButtonHeight = 375;
constexpr int kButtonMargin = 240; // above the buttons and below them

QLabel* makeIcon(QWidget* parent, int index) {
    auto* icon = new QLabel(parent);
    icon->setObjectName(QStringLiteral("imaIcon%1").arg(index));
    icon->setGeometry(Pixels(kIconLeft), Pixels(kIconTops[index]), Pixels(kIconWidth),
                      Pixels(kIconHeight));
    icon->hide();
    return icon;
}

QPushButton* makeButton(QWidget* parent, int index) {
    auto* button = new QPushButton(parent);
    button->setObjectName(QStringLiteral("cmd%1").arg(index + 1));
    button->setGeometry(Pixels(kButtonLefts[index]), Pixels(kButtonTop), Pixels(kButtonWidth),
                        Pixels(kButtonHeight));
    button->hide();
    return button;
}

ZavMsgBoxPresenter& presenter() {
    static ZavMsgBoxPresenter current = &frmDialog::ZavMsgBoxShow;
    return current;
}

} // namespace

frmDialog::frmDialog() : QDialog(nullptr) {
    setObjectName(QStringLiteral("frmDialog"));
    // A sizable top-level window with the system menu, minimise and maximise buttons.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);

    m_lblMessage = new QLabel(this);
    m_lblMessage->setObjectName(QStringLiteral("lblMessage"));
    m_lblMessage->setGeometry(Pixels(kLabelLeft), Pixels(kLabelTop), Pixels(kLabelWidth),
                              Pixels(kLabelHeight));
    m_lblMessage->setFrameStyle(QFrame::Box | QFrame::Plain);
    m_lblMessage->setLineWidth(1);
    m_lblMessage->setAlignment(Qt::AlignCenter);
    // A long message wraps inside the fixed label; what does not fit its height is cut off.
    m_lblMessage->setWordWrap(true);
    // The design's "MS Sans Serif" is the Windows default sans face: take the platform's own.
    QFont font = QApplication::font();
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(12);
    font.setBold(true);
    m_lblMessage->setFont(font);
    m_lblMessage->installEventFilter(this);

    for (int i = 0; i < 3; ++i) {
        m_imaIcon.at(static_cast<std::size_t>(i)) = makeIcon(this, i);
    }
    m_cmd1 = makeButton(this, 0);
    m_cmd2 = makeButton(this, 1);
    m_cmd3 = makeButton(this, 2);
    connect(m_cmd1, &QPushButton::clicked, this, [this] { press(QStringLiteral("1")); });
    connect(m_cmd2, &QPushButton::clicked, this, [this] { press(QStringLiteral("2")); });
    connect(m_cmd3, &QPushButton::clicked, this, [this] { press(QStringLiteral("3")); });

    m_lblButtonClicked = new QLabel(this);
    m_lblButtonClicked->setObjectName(QStringLiteral("lblButtonClicked"));
    m_lblButtonClicked->hide();

    // Where the window system can tell the frame before the window is shown, it tells it to a
    // created window only.
    create();
    // The design size is the outer size; Qt sizes the client area inside the frame.
    const QMargins frame = window_frame::Margins(*this);
    resize(Pixels(kFormWidth) - frame.left() - frame.right(),
           Pixels(kFormHeight) - frame.top() - frame.bottom());
    window_frame::CenterOnScreen(*this);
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

    QColor colour;
    switch (iconType) {
    case kZavIconCritical:
        m_iconIndex = 0;
        colour = QColor(255, 0, 0);
        break;
    case kZavIconExclamation:
        m_iconIndex = 1;
        colour = QColor(255, 255, 0);
        break;
    case kZavIconInformation:
        m_iconIndex = 2;
        colour = QColor(0, 255, 0);
        break;
    default:
        break;
    }
    if (colour.isValid()) {
        QPalette palette = m_lblMessage->palette();
        palette.setColor(QPalette::WindowText, colour);
        m_lblMessage->setPalette(palette);
    }

    QLabel* icon = imaIcon(m_iconIndex);
    icon->move(m_lblMessage->x() - Pixels(kIconGap), m_lblMessage->y());
    icon->show();

    layOut();

    switch (buttonType) {
    case kZavButtonsOk:
        m_cmd2->setText(QStringLiteral("&OK"));
        m_cmd2->show();
        break;
    case kZavButtonsOkCancel:
        m_cmd1->setText(QStringLiteral("&OK"));
        m_cmd3->setText(QStringLiteral("Cancel"));
        m_cmd1->show();
        m_cmd3->show();
        break;
    case kZavButtonsYesNoCancel:
        m_cmd1->setText(QStringLiteral("&Yes"));
        m_cmd2->setText(QStringLiteral("&No"));
        m_cmd3->setText(QStringLiteral("Cancel"));
        m_cmd1->show();
        m_cmd2->show();
        m_cmd3->show();
        break;
    case kZavButtonsYesNo:
        m_cmd1->setText(QStringLiteral("&Yes"));
        m_cmd3->setText(QStringLiteral("&No"));
        m_cmd1->show();
        m_cmd3->show();
        break;
    default:
        m_cmd2->setText(QStringLiteral("&OK"));
        m_cmd2->show();
        m_lblMessage->setText(QStringLiteral("Invalid Button Type Argument!"));
        break;
    }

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
    const QLabel* icon = imaIcon(m_iconIndex);
    const int bottom =
        std::max(m_lblMessage->y() + m_lblMessage->height(), icon->y() + icon->height());
    const int buttonTop = bottom + Pixels(kButtonMargin);
    for (QPushButton* button : {m_cmd1, m_cmd2, m_cmd3}) {
        button->move(button->x(), buttonTop);
    }
    // The outer height is the buttons' bottom, a margin and the frame; Qt adds the frame itself.
    // The outer width stays that of the design, and the top edge stays where it is.
    const QMargins frame = window_frame::Margins(*this);
    const int outerHeight =
        Pixels(kButtonHeight) + buttonTop + Pixels(kButtonMargin) + frame.top() + frame.bottom();
    resize(Pixels(kFormWidth) - frame.left() - frame.right(),
           outerHeight - frame.top() - frame.bottom());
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
    : m_previous(std::exchange(presenter(), std::move(replacement))) {}

ScopedZavMsgBoxPresenter::~ScopedZavMsgBoxPresenter() {
    presenter() = std::move(m_previous);
}

std::int16_t ZavMsgBox(const QString& title, const QString& message, std::int16_t buttonType,
                       int unused, std::int16_t iconType) {
    Q_UNUSED(unused);
    return presenter()(title, message, buttonType, iconType);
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
