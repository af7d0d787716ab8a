#include "shell/frmTitle.h"

#include "core/Globals.h"
#include "platform/Dialogs.h"
#include "platform/Random.h"
#include "shell/ShellCommands.h"
#include "shell/frmMain.h"
#include "widgets/ButtonBar.h"
#include "widgets/FormServices.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>
#include <QToolButton>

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

// The title picture over the whole window, drawn out to the window's size whatever its
// proportions. It is drawn from the vector picture at the window's own size, so it stays crisp
// on any screen, and kept until the size changes. It takes no mouse events: the pointer moving
// over it is the pointer moving over the window.
class StretchedPicture : public QWidget {
public:
    explicit StretchedPicture(QWidget* parent) : QWidget(parent) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_OpaquePaintEvent);
        // Stretched: the picture's own proportions give way to the window's.
        m_renderer.setAspectRatioMode(Qt::IgnoreAspectRatio);
    }

    void SetPicture(const QString& path) {
        m_renderer.load(path);
        m_cache = QPixmap();
        update();
    }

protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        QPainter painter(this);
        if (!m_renderer.isValid()) {
            painter.fillRect(rect(), palette().button());
            return;
        }
        const qreal ratio = devicePixelRatioF();
        const QSize pixels = (QSizeF(size()) * ratio).toSize();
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
        painter.drawPixmap(0, 0, m_cache);
    }

private:
    QSvgRenderer m_renderer;
    QPixmap m_cache;
};

struct TitleButton {
    const char* text;
    const char* picture;
    // The bar's place, in pixels from the window's top left corner, on a screen of at least
    // 800 x 600 pixels and on a smaller one.
    QPoint high;
    QPoint low;
};

constexpr TitleButton kIntro{"Intro", "intro", {70, 410}, {75, 310}};
constexpr TitleButton kRun{"Run", "run", {100, 440}, {85, 335}};
constexpr TitleButton kExit{"Exit", "exit", {130, 470}, {95, 360}};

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
    const bool high = G().HighResolution != 0;
    for (const auto& [bar, design] : bars) {
        bar->setGeometry(
            QRect(high ? design->high : design->low, QSize(kButtonWidth, kButtonHeight)));
        bar->AddButton(frm_title::kButtonKey, QString::fromLatin1(design->picture), QPoint(0, 0),
                       QString());
        // One button fills its bar: a small picture with the word beside it, on a push button
        // so it reads as one on top of the title picture.
        QToolButton* button = bar->Button(frm_title::kButtonKey);
        button->setText(QString::fromLatin1(design->text));
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        button->setIconSize(QSize(16, 16));
        button->setAutoRaise(false);
        button->setFixedSize(kButtonWidth, kButtonHeight);
    }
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
