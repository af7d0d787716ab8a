#include "shell/frmTitle.h"

#include "core/Globals.h"
#include "platform/Dialogs.h"
#include "platform/Random.h"
#include "shell/ShellCommands.h"
#include "shell/frmMain.h"
#include "widgets/ButtonBar.h"
#include "widgets/DesktopLook.h"
#include "widgets/FormServices.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>
#include <QToolButton>

#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>

// The pictures live in a static library. Nothing else refers to the object file that rcc makes
// of them, so without this reference the linker would leave them out of the program.
// (Q_INIT_RESOURCE may not stand inside a namespace.)
static void InitTitleResources() {
    Q_INIT_RESOURCE(title);
}

namespace marovin {
namespace frm_title {
namespace {

const QString kButtonKey = QStringLiteral("Button1");

// The colours of the button pictures and the title picture: deep blue, gold, grey. The button
// with the keyboard wears a gold ring.
const char* const kButtonStyle =
    "QToolButton { background: #F7F9FC; color: #2B4C7E; border: 1px solid #A9B8CE;"
    " border-radius: 4px; padding: 0px 6px; font-weight: bold; }"
    "QToolButton:hover { background: #FFF5DA; border-color: #E0A526; }"
    "QToolButton:focus { border: 2px solid #E0A526; }"
    "QToolButton:pressed { background: #F2DDA4; border-color: #C58F16; }"
    "QToolButton:disabled { background: #E3E7ED; color: #5F6B7A; }";

// The title pictures' own size: the buttons' places are given on it.
constexpr QSizeF kPictureSize{802.0, 604.0};
// The buttons grow with the picture, but no more than this.
constexpr qreal kMostButtonScale = 1.6;

// The title picture over whatever size the window has. It keeps its proportions: drawn as large
// as the window allows and centred, with its edges drawn out to the window's edges, so a wide
// window neither distorts the title nor shows bars. It is drawn from the vector picture at the
// window's own size, so it stays crisp on any screen, and kept until the size changes. It takes
// no mouse events: the pointer moving over it is the pointer moving over the window.
class StretchedPicture : public QWidget {
public:
    explicit StretchedPicture(QWidget* parent) : QWidget(parent) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

    void SetPicture(const QString& path) {
        m_renderer.load(path);
        m_cache = QPixmap();
        update();
    }

    // Where the picture itself stands in the window.
    QRect PictureRect() const {
        const QSizeF scaled = kPictureSize.scaled(QSizeF(size()), Qt::KeepAspectRatio);
        const QPointF corner((width() - scaled.width()) / 2, (height() - scaled.height()) / 2);
        return QRectF(corner, scaled).toRect();
    }

protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        QPainter painter(this);
        if (!m_renderer.isValid()) {
            painter.fillRect(rect(), palette().button());
            return;
        }
        const QRect target = PictureRect();
        const qreal ratio = devicePixelRatioF();
        const QSize pixels = (QSizeF(target.size()) * ratio).toSize();
        if (m_cache.size() != pixels) {
            m_cache = QPixmap(pixels);
            m_cache.fill(palette().button().color());
            QPainter picture(&m_cache);
            picture.setRenderHint(QPainter::Antialiasing);
            picture.setRenderHint(QPainter::TextAntialiasing);
            picture.setRenderHint(QPainter::SmoothPixmapTransform);
            m_renderer.render(&picture, QRectF(QPointF(0, 0), QSizeF(pixels)));
            m_cache.setDevicePixelRatio(ratio);
        }
        // The picture's outermost columns (or rows) drawn out over the rest of the window.
        const int w = m_cache.width();
        const int h = m_cache.height();
        if (target.left() > 0) {
            painter.drawPixmap(QRect(0, 0, target.left(), height()), m_cache, QRect(0, 0, 1, h));
            painter.drawPixmap(QRect(target.right() + 1, 0, width() - target.right() - 1, height()),
                               m_cache, QRect(w - 1, 0, 1, h));
        }
        if (target.top() > 0) {
            painter.drawPixmap(QRect(0, 0, width(), target.top()), m_cache, QRect(0, 0, w, 1));
            painter.drawPixmap(
                QRect(0, target.bottom() + 1, width(), height() - target.bottom() - 1), m_cache,
                QRect(0, h - 1, w, 1));
        }
        painter.drawPixmap(target.topLeft(), m_cache);
    }

private:
    QSvgRenderer m_renderer;
    QPixmap m_cache;
};

struct TitleButton {
    const char* text;
    const char* picture;
    QPointF high;
    QPointF low;
};

constexpr TitleButton kIntro{"Intro", "intro", {70, 410}, {75, 310}};
constexpr TitleButton kRun{"Run", "run", {100, 440}, {85, 335}};
constexpr TitleButton kExit{"Exit", "exit", {130, 470}, {95, 360}};

// The rows of each picture free for the buttons: below the subtitle and above the lines of
// topics at the foot.
struct ButtonBand {
    qreal top;
    qreal bottom;
};
constexpr ButtonBand kHighBand{288, 562};
constexpr ButtonBand kLowBand{306, 598};
// The least room between two buttons, in the window's pixels.
constexpr int kLeastButtonGap = 4;

QString ProgramTitle() {
    return QString::fromLatin1(kProgramTitle);
}

} // namespace
} // namespace frm_title

QString StartupPicturePath(const QString& name) {
    [[maybe_unused]] static const bool initialised = [] {
        InitTitleResources();
        return true;
    }();
    return QStringLiteral(":/title/%1.svg").arg(name);
}

frmTitle::frmTitle(frmMain& main, ShellCommands& commands, QWidget* parent)
    : QWidget(parent), m_main(main), m_commands(commands) {
    m_imaMain = new frm_title::StretchedPicture(this);
    m_barIntro = new ButtonBar(this);
    m_barRun = new ButtonBar(this);
    m_barExit = new ButtonBar(this);
    // The status bar follows the pointer over the picture, not only while a button is held.
    setMouseTracking(true);

    connect(m_barIntro, &ButtonBar::ButtonClick, this, &frmTitle::ShowIntroduction);
    connect(m_barRun, &ButtonBar::ButtonClick, this, &frmTitle::RunProgram);
    connect(m_barExit, &ButtonBar::ButtonClick, this, &frmTitle::Unload);
    connect(m_barIntro, &ButtonBar::MouseMove, this, [this] {
        m_main.StatBarMessage("Click here to see an introduction to " + frm_title::ProgramTitle());
    });
    connect(m_barRun, &ButtonBar::MouseMove, this,
            [this] { m_main.StatBarMessage("Click here to run " + frm_title::ProgramTitle()); });
    connect(m_barExit, &ButtonBar::MouseMove, this,
            [this] { m_main.StatBarMessage("Click here to exit " + frm_title::ProgramTitle()); });
    for (ButtonBar* bar : {m_barIntro, m_barRun, m_barExit}) {
        connect(bar, &ButtonBar::MouseExit, this, &frmTitle::UpdateStatBar);
    }

    // The area tells every child which one is now in front; only this window's turn matters.
    connect(m_main.MdiArea(), &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* active) {
        if (m_adopted.isNull()) {
            return;
        }
        if (active == m_adopted) {
            Activate();
        } else {
            Deactivate();
        }
    });

    WindowRegistry::Instance().Register(this);
    InitTitle();
}

frmTitle::~frmTitle() {
    WindowRegistry::Instance().Unregister(this);
}

// --- Load -----------------------------------------------------------------------------------

void frmTitle::InitTitle() {
    setWindowTitle(QString());
    setAutoFillBackground(true);
    QPalette face = palette();
    face.setBrush(QPalette::Window, face.button());
    setPalette(face);

    InitTitleButtons();
    InitSaveDefault();
    // The only seeding in the program: every problem drawn later follows from it.
    RandomizeFromClock();
    // Relative file names of the program (the help file, for one) are taken from here. On a
    // system with drive letters, setting the folder sets its drive too.
    QDir::setCurrent(QString::fromStdString(G().DefaultDir));

    if (G().HighResolution != 0) {
        m_picturePath = StartupPicturePath(QStringLiteral("title"));
    } else {
        m_picturePath = StartupPicturePath(QStringLiteral("title-low"));
    }
    static_cast<frm_title::StretchedPicture*>(m_imaMain)->SetPicture(m_picturePath);
    if (G().HighResolution == 0) {
        MsgBox("This application is designed for screen resolution of 800 X 600 and above.",
               MsgButtons::Ok, MsgIcon::Information);
    }
}

void frmTitle::InitTitleButtons() {
    m_imaMain->move(0, 0);
    const std::pair<ButtonBar*, const frm_title::TitleButton*> bars[] = {
        {m_barIntro, &frm_title::kIntro},
        {m_barRun, &frm_title::kRun},
        {m_barExit, &frm_title::kExit}};
    QToolButton* previous = nullptr;
    for (const auto& [bar, design] : bars) {
        bar->AddButton(frm_title::kButtonKey, QString::fromLatin1(design->picture), QPoint(0, 0),
                       QString());
        // One button fills its bar: a small picture with the word beside it, drawn as a light
        // push button so it reads as one on top of the dark title picture.
        bar->setStyleSheet(QString::fromLatin1(frm_title::kButtonStyle));
        QToolButton* button = bar->Button(frm_title::kButtonKey);
        button->setText(QString::fromLatin1(design->text));
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        button->setAutoRaise(false);
        // The title screen is worked from the keyboard too: Tab and the arrows go from button
        // to button, Space and Return press the one with the ring.
        button->setFocusPolicy(Qt::StrongFocus);
        button->installEventFilter(this);
        if (previous) {
            setTabOrder(previous, button);
        }
        previous = button;
    }
    PlaceTitleButtons();
}

void frmTitle::PlaceTitleButtons() {
    // The places are given on the picture; the picture is drawn as large as the window
    // allows, and the buttons follow it, growing with it up to a point. They never shrink below
    // their designed size, so in a small window (or with a large text scale) their places come
    // closer than the buttons are high: there each button stands below the one before, and the
    // column moves up as far as the subtitle where it would run past the picture's foot.
    const QRect picture = static_cast<frm_title::StretchedPicture*>(m_imaMain)->PictureRect();
    const qreal scale = picture.width() / frm_title::kPictureSize.width();
    const qreal grow = std::clamp(scale, 1.0, frm_title::kMostButtonScale);
    const bool high = G().HighResolution != 0;
    const frm_title::ButtonBand band = high ? frm_title::kHighBand : frm_title::kLowBand;
    const int bandTop = picture.top() + qRound(band.top * scale);
    const int bandBottom = std::min(picture.top() + qRound(band.bottom * scale), height());
    const std::array<std::pair<ButtonBar*, const frm_title::TitleButton*>, 3> bars = {
        {{m_barIntro, &frm_title::kIntro},
         {m_barRun, &frm_title::kRun},
         {m_barExit, &frm_title::kExit}}};
    std::array<QRect, 3> places;
    int below = bandTop;
    for (std::size_t i = 0; i < bars.size(); ++i) {
        const auto& [bar, design] = bars[i];
        QToolButton* button = bar->Button(frm_title::kButtonKey);
        button->setFont(ScaledUiFont(grow, true));
        const int iconSide = qRound(16 * grow);
        button->setIconSize(QSize(iconSide, iconSide));
        // The designed size, grown with the picture, or what the word needs.
        const QSize size = QSize(qRound(kButtonWidth * grow), qRound(kButtonHeight * grow))
                               .expandedTo(button->sizeHint());
        button->setFixedSize(size);
        const QPoint place =
            picture.topLeft() + ((high ? design->high : design->low) * scale).toPoint();
        places[i] = QRect(QPoint(place.x(), std::max(place.y(), below)), size);
        below = places[i].bottom() + 1 + frm_title::kLeastButtonGap;
    }
    const int over = places.back().bottom() + 1 - bandBottom;
    const int room = places.front().top() - bandTop;
    if (over > 0) {
        for (QRect& r : places) {
            r.translate(0, -std::min(over, room));
        }
    }
    for (std::size_t i = 0; i < bars.size(); ++i) {
        bars[i].first->setGeometry(places[i]);
    }
}

QRect frmTitle::PictureRect() const {
    return static_cast<const frm_title::StretchedPicture*>(m_imaMain)->PictureRect();
}

void frmTitle::InitSaveDefault() {
    G().DefaultDir = ProgramFolder().toStdString();
}

QString frmTitle::ProgramFolder() {
    return QCoreApplication::applicationDirPath();
}

// --- The MDI subwindow ----------------------------------------------------------------------

QMdiSubWindow* frmTitle::SubWindow() const {
    return qobject_cast<QMdiSubWindow*>(parentWidget());
}

bool frmTitle::IsMinimised() const {
    const QMdiSubWindow* sub = SubWindow();
    return sub ? sub->isMinimized() : isMinimized();
}

bool frmTitle::event(QEvent* event) {
    if (event->type() == QEvent::ParentChange) {
        // No caption bar, no control box: the title screen is left by its own buttons and
        // menus, and a restore by the window it handed over to activates it.
        m_main.AdoptBareChildWindow(*this, *this, m_adopted);
    }
    return QWidget::event(event);
}

void frmTitle::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    QMdiSubWindow* sub = SubWindow();
    if (sub && !sub->isMaximized() && !sub->isMinimized()) {
        sub->showMaximized();
    }
    Activate();
}

void frmTitle::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    m_imaMain->resize(size());
    PlaceTitleButtons();
}

bool frmTitle::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        // Up and Left go to the button before, Down and Right to the one after.
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Left) {
            focusNextPrevChild(false);
            return true;
        }
        if (key == Qt::Key_Down || key == Qt::Key_Right) {
            focusNextPrevChild(true);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

bool frmTitle::focusNextPrevChild(bool next) {
    // The keyboard goes round the three buttons and stays on the title screen.
    const std::array<QToolButton*, 3> buttons = {m_barIntro->Button(frm_title::kButtonKey),
                                                 m_barRun->Button(frm_title::kButtonKey),
                                                 m_barExit->Button(frm_title::kButtonKey)};
    const auto at = std::find(buttons.begin(), buttons.end(), focusWidget());
    const std::size_t index =
        at == buttons.end() ? 0 : static_cast<std::size_t>(at - buttons.begin());
    const std::size_t to =
        at == buttons.end() ? 0 : (index + (next ? 1 : buttons.size() - 1)) % buttons.size();
    buttons[to]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

// --- Activation -----------------------------------------------------------------------------

void frmTitle::Activate() {
    if (!IsMinimised()) {
        m_main.StatBarShow();
        RefreshFileState(m_main);
        // The title screen shows no toolbar, but its buttons are set for the windows after it.
        m_main.TBHide();
        TBInit();
        m_main.MenuStateReset();
        MenuInit();
        // Its own words, not those of the window it comes back from.
        UpdateStatBar();
    }
    ShowTitleControls();
    // The keyboard starts on the first button.
    if (!IsMinimised() && isEnabled()) {
        if (QWidget* focus = focusWidget(); !focus || !focus->isVisible()) {
            m_barIntro->Button(frm_title::kButtonKey)->setFocus(Qt::OtherFocusReason);
        }
    }
}

void frmTitle::Deactivate() {
    HideTitleControls();
}

void frmTitle::Restore() {
    m_main.RestoreBareChildWindow(*this);
    Activate();
}

void frmTitle::ShowTitleControls() {
    for (QWidget* w : {m_imaMain, static_cast<QWidget*>(m_barIntro),
                       static_cast<QWidget*>(m_barRun), static_cast<QWidget*>(m_barExit)}) {
        w->setVisible(true);
    }
}

void frmTitle::HideTitleControls() {
    for (QWidget* w : {m_imaMain, static_cast<QWidget*>(m_barIntro),
                       static_cast<QWidget*>(m_barRun), static_cast<QWidget*>(m_barExit)}) {
        w->setVisible(false);
    }
}

void frmTitle::TBInit() {
    // Only the calculator (2) and help (3) serve on the title screen.
    constexpr std::int16_t kStates[] = {BtnStateDisabled, BtnStateDisabled, BtnStateEnabled,
                                        BtnStateEnabled,  BtnStateDisabled, BtnStateDisabled};
    for (std::int16_t i = 0; i < 6; ++i) {
        m_main.TBBtnState(i, kStates[static_cast<std::size_t>(i)]);
    }
}

void frmTitle::MenuInit() {
    // New, Review, Append, Close, Exit, ZavCalc, Help, About.
    constexpr std::int16_t kItems[] = {0, 2, 1, 3, 6, 11, 27, 28};
    for (const std::int16_t item : kItems) {
        m_main.MenuState(item, true);
    }
    m_main.InitMenu();
}

// --- Child-window protocol ------------------------------------------------------------------

bool frmTitle::MenuClick(std::int16_t menuIdx) {
    // Unlike the other windows, the title screen has nothing on it worth a second's wait.
    if (menuIdx == 6) {
        Unload();
        return true;
    }
    return false;
}

bool frmTitle::TBClick(std::int16_t /*btn*/) {
    return false;
}

bool frmTitle::TBMessage(std::int16_t /*btn*/) {
    return false;
}

void frmTitle::UpdateStatBar() {
    m_main.StatBarMessage("Welcome to " + frm_title::ProgramTitle() + "!");
}

void frmTitle::mouseMoveEvent(QMouseEvent* event) {
    UpdateStatBar();
    QWidget::mouseMoveEvent(event);
}

// --- Commands -------------------------------------------------------------------------------

void frmTitle::ShowIntroduction() {
    m_commands.ShowIntroduction(this);
    HandOver();
}

void frmTitle::RunProgram() {
    m_commands.ShowModeWindow();
    HandOver();
}

void frmTitle::HandOver() {
    // Disabled first: a subwindow that minimises takes the focus, and with it the activation,
    // back from the window just opened unless it cannot.
    setEnabled(false);
    QWidget* frame = SubWindow() ? static_cast<QWidget*>(SubWindow()) : this;
    const bool frameEnabled = frame->isEnabled();
    frame->setEnabled(false);
    frame->showMinimized();
    frame->setEnabled(frameEnabled);
    m_main.TBShow();
}

void frmTitle::Unload() {
    // Closing the subwindow closes this window first, which asks the exit question.
    frmMain::UnloadChildWindow(this);
}

void frmTitle::closeEvent(QCloseEvent* event) {
    if (!m_exiting && !m_commands.ExitProgram(this)) {
        // No: the title screen stays exactly as it was.
        event->ignore();
        return;
    }
    m_exiting = true;
    event->accept();
}

} // namespace marovin
