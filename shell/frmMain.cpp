#include "shell/frmMain.h"

#include "core/Globals.h"
#include "core/ProgramFolders.h"
#include "core/WindowPlacement.h"
#include "platform/Dialogs.h"
#include "platform/Numbers.h"
#include "shell/CommandKeys.h"
#include "shell/ShellCommands.h"
#include "widgets/ButtonBar.h"
#include "widgets/DataFolder.h"
#include "widgets/ToolWindows.h"
#include "widgets/frmDialog.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QResizeEvent>
#include <QScreen>
#include <QPointer>
#include <QSettings>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace marovin {
namespace frm_main {
namespace {

struct BarButton {
    std::int16_t key;
    const char* picture;
    int left;
    int top;
    const char* toolTip;
};

// Toolbar buttons stand 50 pixels apart in a row, sidebar buttons 50 apart in a column.
constexpr BarButton kToolbar[] = {
    {0, "dprev", 15, 6, "Previous Form"}, {1, "prev", 65, 6, "Previous Problem"},
    {2, "calc", 115, 6, "ZavCalc"},       {3, "help", 165, 6, "Help"},
    {4, "next", 215, 6, "Next Problem"},  {5, "dnext", 265, 6, "Next Form"},
};
constexpr BarButton kSidebar[] = {
    {10, "prob", 4, 5, "Problem"},       {11, "work", 4, 55, "Worksheet"},
    {12, "graph", 4, 105, "Graphsheet"}, {13, "zavaide", 4, 155, "ZavAide"},
    {14, "zavdoc", 4, 205, "ZavDoc"},    {15, "zavhelp", 4, 255, "ZavHelp"},
    {16, "zavtext", 4, 305, "ZavText"},
};

constexpr int kToolbarHeight = 60;
constexpr int kSidebarWidth = 76;
// The status bar along the bottom edge and its three single-line boxes at its top: the message
// takes what the file box and the count box, 5 pixels apart at the right end, leave it.
constexpr int kStatBarHeight = 25;
constexpr int kStatBoxTop = 3;
constexpr int kStatBoxHeight = 19;
constexpr int kFileBoxWidth = 153;
constexpr int kCountBoxWidth = 81;
constexpr int kStatGap = 5;
constexpr const char* kNoFile = "NO FILE SPECIFIED";
constexpr QSize kMinimumWindow{kMinimumWindowWidth, kMinimumWindowHeight};

QSettings Settings() {
    return QSettings(QStringLiteral("Marovin"), QStringLiteral("Marovin"));
}

// Marks on a child's subwindow: adopted by the main window, and being closed by the program.
constexpr const char* kAdopted = "marovinChildWindow";
constexpr const char* kUnloading = "marovinUnloading";

// A read-only status box; the whole of a text too long for it stays within reach as its tooltip.
QLineEdit* StatusBox(QWidget* parent, const QString& name, int width) {
    auto* box = new QLineEdit(parent);
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
    box->setAccessibleName(name);
    box->setGeometry(0, kStatBoxTop, width, kStatBoxHeight);
    return box;
}

void SetStatusText(QLineEdit& box, const QString& text) {
    box.setText(text);
    box.setCursorPosition(0);
    box.setToolTip(text);
}

// The area that holds the child windows, without the keys Qt gives it: Ctrl+Tab and Ctrl+Shift+Tab
// would bring any child window forward, the ones a run has minimised and disabled among them, and
// start from there what the run does not allow. The program's own keys are those of its menus.
class ChildWindowArea final : public QMdiArea {
public:
    using QMdiArea::QMdiArea;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
            const auto* key = static_cast<const QKeyEvent*>(event);
            if (key->key() == Qt::Key_Control) {
                return false;
            }
            if (key->modifiers() & Qt::ControlModifier) {
                const bool switching = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
                return switching && Inside(watched);
            }
        }
        return QMdiArea::eventFilter(watched, event);
    }

private:
    bool Inside(const QObject* watched) const {
        const auto* widget = qobject_cast<const QWidget*>(watched);
        return widget && (widget == this || isAncestorOf(widget));
    }
};

} // namespace
} // namespace frm_main

frmMain::frmMain(ShellCommands* commands, QWidget* parent)
    : QMainWindow(parent), m_commands(commands) {
    setWindowTitle(QString::fromLatin1(kProgramTitle));
    WatchTheProgramsDialogs(*this);

    auto* central = new QWidget(this);
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    m_picToolbar = new QWidget(central);
    m_barTop = new ButtonBar(m_picToolbar);
    column->addWidget(m_picToolbar);

    auto* row = new QHBoxLayout;
    row->setSpacing(0);
    m_picSidebar = new QWidget(central);
    m_barSide = new ButtonBar(m_picSidebar);
    row->addWidget(m_picSidebar);
    m_mdiArea = new frm_main::ChildWindowArea(central);
    m_mdiArea->setBackground(palette().brush(QPalette::Dark));
    connect(m_mdiArea, &QMdiArea::subWindowActivated, this, &frmMain::SubWindowActivated);
    row->addWidget(m_mdiArea, 1);
    column->addLayout(row, 1);

    // The status bar: three boxes; StatBarResize places them.
    m_picStatBar = new QWidget(central);
    m_picStatBar->setFixedHeight(frm_main::kStatBarHeight);
    m_txtStatMessage = frm_main::StatusBox(m_picStatBar, QStringLiteral("Status"), 0);
    m_txtStatFileName =
        frm_main::StatusBox(m_picStatBar, QStringLiteral("File"), frm_main::kFileBoxWidth);
    m_txtStatCount =
        frm_main::StatusBox(m_picStatBar, QStringLiteral("Problems"), frm_main::kCountBoxWidth);
    column->addWidget(m_picStatBar);
    setCentralWidget(central);

    BuildMenus();
    // Owned by this window as its parent; it watches the keys from now on.
    new CommandKeys(*this);

    connect(m_barTop, &ButtonBar::ButtonClick, this,
            [this](const QString& key) { TBClick(static_cast<std::int16_t>(key.toInt())); });
    connect(m_barTop, &ButtonBar::MouseMove, this,
            [this](const QString& key) { TBMouseMove(static_cast<std::int16_t>(key.toInt())); });
    connect(m_barTop, &ButtonBar::MouseExit, this, &frmMain::BarsMouseExit);
    connect(m_barSide, &ButtonBar::ButtonClick, this,
            [this](const QString& key) { SBClick(static_cast<std::int16_t>(key.toInt())); });
    connect(m_barSide, &ButtonBar::MouseExit, this, &frmMain::BarsMouseExit);

    WindowRegistry::Instance().Register(this);
}

frmMain::~frmMain() {
    // The child windows go now, while this window is whole: they leave word with it as they go
    // (the problem window withdraws its aid windows, its run unloads them from the area), which
    // after this destructor would reach a window that is no longer there. None of them is
    // activated on the way out.
    disconnect(m_mdiArea, nullptr, this, nullptr);
    std::vector<QPointer<QWidget>> going;
    const QList<QMdiSubWindow*> open = m_mdiArea->subWindowList(QMdiArea::CreationOrder);
    going.assign(open.rbegin(), open.rend());
    for (QObject* child : children()) {
        if (auto* window = qobject_cast<QWidget*>(child); window && window->isWindow()) {
            going.emplace_back(window);
        }
    }
    // One child's going can take others with it (a run its aid windows).
    for (const QPointer<QWidget>& window : going) {
        delete window.data();
    }
    WindowRegistry::Instance().Unregister(this);
}

void frmMain::Load() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize size = screen ? screen->size() : QSize(1024, 768);
    InitWindowPosition(size);
    // Whether the screen is large enough is a question of the pixels it really has: a
    // full-HD screen scaled by two is not a small screen.
    InitGlobals(screen ? (QSizeF(size) * screen->devicePixelRatio()).toSize() : size);
    InitToolbar();
    InitSidebar();
    // The program starts with neither bar: the windows that use them show them.
    TBHide();
    SBHide();
    StatBarResize();
    if (m_commands) {
        m_commands->ShowTitle();
    }
}

void frmMain::InitWindowPosition(QSize screenPixels) {
    QSettings settings = frm_main::Settings();
    settings.beginGroup(QStringLiteral("frmMain"));
    // Stored in twips of the screen's own pixels; placed in the desktop's (scaled) ones.
    const qreal ratio = PixelRatio();
    const auto stored = [&settings, ratio](const char* key) -> std::optional<double> {
        bool ok = false;
        const double value = settings.value(QString::fromLatin1(key)).toDouble(&ok);
        return ok ? std::optional<double>(value / ratio) : std::nullopt;
    };
    // Only the place comes back; the size is the starting size, and the window opens normal.
    const WindowPlacement p = InitialPlacement(screenPixels.width(), screenPixels.height(),
                                               stored("left"), stored("top"));
    // Smaller than this, the working windows would be cut off; never more than the screen.
    setMinimumSize(frm_main::kMinimumWindow.boundedTo(screenPixels));
    setWindowState(windowState() & ~(Qt::WindowMaximized | Qt::WindowMinimized));
    setGeometry(window_frame::Pixels(p.left), window_frame::Pixels(p.top),
                window_frame::Pixels(p.width), window_frame::Pixels(p.height));
    RememberBounds();
}

void frmMain::InitGlobals(QSize screenPixels) {
    Globals& g = G();
    g.SubTopicList = CSubTopic();
    g.runMode = RunMode::Practice;
    g.HighResolution = HighResolutionFlag(screenPixels.width(), screenPixels.height());
    g.ZavCalcAllowed = g.ZavAideAllowed = g.ZavHelpAllowed = g.ZavTextAllowed = true;
    const std::string dataFolder = DataFolder().toStdString();
    Folders().ZavAidePath = JoinPath(dataFolder, "/zavaide/");
    Folders().ZavHelpPath = JoinPath(dataFolder, "/zavhelp/");
    Folders().ZavTextPath = JoinPath(dataFolder, "/zavtext/");
}

void frmMain::RememberBounds() {
    // A minimised window keeps the bounds it had; a maximised one remembers the maximised ones.
    if (windowState() & Qt::WindowMinimized) {
        return;
    }
    m_bounds = geometry();
}

qreal frmMain::PixelRatio() const {
    const QScreen* shown = screen();
    return shown ? shown->devicePixelRatio() : 1.0;
}

void frmMain::SaveState() {
    QSettings settings = frm_main::Settings();
    settings.beginGroup(QStringLiteral("frmMain"));
    const int state = isMinimized() ? 1 : (isMaximized() ? 2 : 0);
    settings.setValue(QStringLiteral("windowstate"), QString::number(state));
    // A window closed maximised or minimised stores the bounds it had when last resized or
    // moved: a maximised window its maximised bounds.
    const QRect bounds = state == 0 ? geometry() : m_bounds;
    // In twips of the screen's own pixels: a window closed while the desktop scaled its pixels
    // comes back as large on the screen at any other scale.
    const qreal twips = PixelRatio() * kTwipsPerPixel;
    const auto stored = [twips](int pixels) {
        return static_cast<int>(std::lround(pixels * twips));
    };
    const QRect r(stored(bounds.x()), stored(bounds.y()), stored(bounds.width()),
                  stored(bounds.height()));
    settings.setValue(QStringLiteral("width"), QString::number(r.width()));
    settings.setValue(QStringLiteral("height"), QString::number(r.height()));
    settings.setValue(QStringLiteral("left"), QString::number(r.x()));
    settings.setValue(QStringLiteral("top"), QString::number(r.y()));
    settings.sync();
}

void frmMain::closeEvent(QCloseEvent* event) {
    if (m_commands && !m_commands->ExitProgram(this)) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

bool frmMain::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Close && watched->property(frm_main::kAdopted).toBool() &&
        !watched->property(frm_main::kUnloading).toBool()) {
        // Not one of the program's own commands: the child leaves its own way, once this close
        // is over (it may well close the subwindow itself).
        event->ignore();
        QPointer<QWidget> child = static_cast<QMdiSubWindow*>(watched)->widget();
        QTimer::singleShot(0, this, [this, child] {
            if (auto* form = child ? dynamic_cast<ChildForm*>(child.data()) : nullptr) {
                SetActiveChild(child);
                form->CloseRequested();
            }
        });
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void frmMain::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    if (isMinimized()) {
        return;
    }
    if (width() * kTwipsPerPixel >= 4000 && height() * kTwipsPerPixel >= 3000) {
        StatBarResize();
    }
    RememberBounds();
}

void frmMain::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    RememberBounds();
}

// --- Bars -----------------------------------------------------------------------------------

void frmMain::InitToolbar() {
    for (const frm_main::BarButton& b : frm_main::kToolbar) {
        m_barTop->AddButton(QString::number(b.key), QString::fromLatin1(b.picture),
                            QPoint(b.left, b.top), QString::fromLatin1(b.toolTip));
    }
    m_barTop->setFixedHeight(frm_main::kToolbarHeight);
    m_picToolbar->setFixedHeight(frm_main::kToolbarHeight + 4);
    m_barTop->move(0, 0);
    m_barTop->resize(window_frame::Pixels(15360 * 2), frm_main::kToolbarHeight);
}

void frmMain::InitSidebar() {
    for (const frm_main::BarButton& b : frm_main::kSidebar) {
        m_barSide->AddButton(QString::number(b.key), QString::fromLatin1(b.picture),
                             QPoint(b.left, b.top), QString::fromLatin1(b.toolTip));
    }
    m_barSide->setFixedWidth(frm_main::kSidebarWidth);
    m_picSidebar->setFixedWidth(frm_main::kSidebarWidth + 4);
    m_barSide->move(0, 0);
    m_barSide->resize(frm_main::kSidebarWidth, window_frame::Pixels(11520 * 2));
}

namespace frm_main {
namespace {

// 100 and 101 are the states the windows speak of; the bar itself knows 0 normal, 1 disabled.
bool BarState(std::int16_t btnState, int& state) {
    if (btnState == BtnStateEnabled) {
        state = 0;
    } else if (btnState == BtnStateDisabled) {
        state = 1;
    } else {
        return false;
    }
    return true;
}

} // namespace
} // namespace frm_main

void frmMain::TBBtnState(std::int16_t btnIdx, std::int16_t btnState) {
    int state = 0;
    if (!frm_main::BarState(btnState, state)) {
        MsgBox("TBBtnState:  Unknown Button State");
        return;
    }
    m_barTop->SetState(QString::number(btnIdx), state);
}

void frmMain::TBSetButtonToolTip(std::int16_t btnIdx, const QString& btnToolTip) {
    m_barTop->SetToolTip(QString::number(btnIdx), btnToolTip);
}

void frmMain::TBHide() {
    m_picToolbar->hide();
}
void frmMain::TBShow() {
    m_picToolbar->show();
}

void frmMain::SBBtnState(std::int16_t btnIdx, std::int16_t btnState) {
    int state = 0;
    if (!frm_main::BarState(btnState, state)) {
        MsgBox("SBBtnState:  Unknown Button State");
        return;
    }
    m_barSide->SetState(QString::number(btnIdx), state);
}

void frmMain::SBBtnActive(std::int16_t btnIdx) {
    // One window is in front: its button alone shows checked.
    for (const frm_main::BarButton& b : frm_main::kSidebar) {
        const QString key = QString::number(b.key);
        if (b.key != btnIdx && m_barSide->State(key) == ButtonBar::Active) {
            m_barSide->SetState(key, ButtonBar::Normal);
        }
    }
    m_barSide->SetState(QString::number(btnIdx), ButtonBar::Active);
}
void frmMain::SBHide() {
    m_picSidebar->hide();
}
void frmMain::SBReset() {
    m_picSidebar->show();
}

// --- Status bar -----------------------------------------------------------------------------

void frmMain::StatBarShow() {
    m_picStatBar->show();
}
void frmMain::StatBarHide() {
    m_picStatBar->hide();
}
std::int32_t frmMain::StatBarHeight() const {
    return m_picStatBar->height() * kTwipsPerPixel;
}
void frmMain::StatBarMessage(const QString& message) {
    frm_main::SetStatusText(*m_txtStatMessage, message);
}
void frmMain::StatBarMessageReset() {
    frm_main::SetStatusText(*m_txtStatMessage, QString());
}
void frmMain::StatBarFileName(const QString& Filename) {
    frm_main::SetStatusText(*m_txtStatFileName, Filename);
}
void frmMain::StatBarCount(const QString& count) {
    frm_main::SetStatusText(*m_txtStatCount, count);
}

void frmMain::StatBarInitialize() {
    const Globals& g = G();
    if (g.Files.SaveFile().IsFileOpen()) {
        StatBarFileName("Save: " + QString::fromLatin1(g.Files.SaveFile().title()));
        StatBarCount(QString::number(g.Files.SaveFile().count()));
    } else if (g.Files.ReviewFile().IsFileOpen()) {
        StatBarFileName("Review: " + QString::fromLatin1(g.Files.ReviewFile().title()));
        StatBarCount(QString::number(g.Files.ReviewFile().count()));
    } else {
        StatBarFileName(QString::fromLatin1(frm_main::kNoFile));
        StatBarCount(QString());
    }
}

void frmMain::StatBarResize() {
    if (isMinimized()) {
        return;
    }
    // The bar spans the window's inner width. A window too narrow for the count and file boxes
    // leaves the boxes not yet placed where they were.
    const int inner = width();
    const int countLeft = inner - frm_main::kCountBoxWidth - frm_main::kStatGap;
    if (countLeft <= 0) {
        return;
    }
    m_txtStatMessage->move(frm_main::kStatGap, frm_main::kStatBoxTop);
    m_txtStatCount->move(countLeft, frm_main::kStatBoxTop);
    const int fileLeft = countLeft - frm_main::kFileBoxWidth - frm_main::kStatGap;
    if (fileLeft <= 0) {
        return;
    }
    m_txtStatFileName->move(fileLeft, frm_main::kStatBoxTop);
    m_txtStatMessage->resize(fileLeft - 2 * frm_main::kStatGap, frm_main::kStatBoxHeight);
}

// --- Commands -------------------------------------------------------------------------------

QWidget* frmMain::ActiveChildWindow() const {
    if (m_topLevelChild) {
        return m_topLevelChild;
    }
    const QMdiSubWindow* sub = m_mdiArea->currentSubWindow();
    return sub ? sub->widget() : nullptr;
}

ChildForm* frmMain::ActiveChild() const {
    return dynamic_cast<ChildForm*>(ActiveChildWindow());
}

void frmMain::AdoptChildWindow(QMdiSubWindow* sub, bool captioned) {
    if (!sub) {
        return;
    }
    // No button hint at all: the subwindow then offers no close, minimise, restore or system
    // menu, neither on its frame nor in the menu bar when it is maximised.
    sub->setWindowFlags(captioned ? Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                                  : Qt::FramelessWindowHint);
    if (!sub->property(frm_main::kAdopted).toBool()) {
        sub->setProperty(frm_main::kAdopted, true);
        sub->installEventFilter(this);
    }
}

void frmMain::AdoptBareChildWindow(QWidget& window, ChildForm& child,
                                   QPointer<QMdiSubWindow>& adopted) {
    auto* sub = qobject_cast<QMdiSubWindow*>(window.parentWidget());
    if (!sub || sub == adopted) {
        return;
    }
    adopted = sub;
    AdoptChildWindow(sub, false);
    connect(sub, &QMdiSubWindow::windowStateChanged, &window,
            [this, &child, sub](Qt::WindowStates oldState, Qt::WindowStates newState) {
                if ((oldState & Qt::WindowMinimized) && !(newState & Qt::WindowMinimized) &&
                    MdiArea()->activeSubWindow() == sub) {
                    child.Activate();
                }
            });
}

void frmMain::RestoreBareChildWindow(QWidget& window) {
    window.setEnabled(true);
    if (auto* sub = qobject_cast<QMdiSubWindow*>(window.parentWidget())) {
        sub->showMaximized();
    } else {
        window.showMaximized();
    }
    SetActiveChild(&window);
}

void frmMain::ShowAidWindow(QWidget& window) {
    QWidget* host = &window;
    if (!window.parentWidget() && MdiArea()) {
        QMdiSubWindow* sub = MdiArea()->addSubWindow(&window);
        AdoptChildWindow(sub);
        sub->setAttribute(Qt::WA_DeleteOnClose);
        host = sub;
    } else if (auto* sub = qobject_cast<QMdiSubWindow*>(window.parentWidget())) {
        host = sub;
    }
    host->showMaximized();
    if (host != &window) {
        window.show();
    }
}

bool frmMain::UnloadChildWindow(QWidget* window) {
    if (!window) {
        return false;
    }
    auto* sub = qobject_cast<QMdiSubWindow*>(window->parentWidget());
    QWidget* host = sub ? static_cast<QWidget*>(sub) : window;
    host->setProperty(frm_main::kUnloading, true);
    const bool closed = host->close();
    if (!closed) {
        host->setProperty(frm_main::kUnloading, false);
        return false;
    }
    WindowRegistry::Instance().Unregister(window);
    return true;
}

void frmMain::CloseAidWindow(QWidget& aid, ChildForm* problem) {
    if (problem) {
        problem->SBClick(10, &aid);
    }
    UnloadChildWindow(&aid);
}

void frmMain::SubWindowActivated(QMdiSubWindow* sub) {
    if (auto* child = sub ? dynamic_cast<ChildForm*>(sub->widget()) : nullptr) {
        child->Activate();
        ShowToolbarFor(*child);
    }
}

void frmMain::ShowToolbarFor(const ChildForm& child) {
    m_picToolbar->setVisible(child.UsesToolbar());
}

void frmMain::SetActiveChild(QWidget* child) {
    for (QMdiSubWindow* sub : m_mdiArea->subWindowList()) {
        if (sub->widget() == child) {
            m_topLevelChild = nullptr;
            m_mdiArea->setActiveSubWindow(sub);
            return;
        }
    }
    m_topLevelChild = child;
    if (auto* form = dynamic_cast<ChildForm*>(child)) {
        ShowToolbarFor(*form);
    }
}

void frmMain::TBClick(std::int16_t btn) {
    Dispatch([this, btn] { ApplyToolbarCommand(btn); });
}

void frmMain::ApplyToolbarCommand(std::int16_t btn) {
    ChildForm* child = ActiveChild();
    if (child && child->TBClick(btn)) {
        return;
    }
    switch (btn) {
    case 0:
        if (child) {
            child->FormPrev();
        }
        break;
    case 2:
        if (m_commands) {
            m_commands->ShowCalculator();
        }
        break;
    case 3:
        if (m_commands) {
            m_commands->ShowHelp();
        }
        break;
    case 5:
        if (child) {
            child->FormNext();
        }
        break;
    default:
        break;
    }
}

void frmMain::TBMouseMove(std::int16_t btn) {
    ChildForm* child = ActiveChild();
    if (child && child->TBMessage(btn)) {
        return;
    }
    switch (btn) {
    case 0:
        StatBarMessage(QStringLiteral("Go to the previous form"));
        break;
    case 2:
        StatBarMessage(QStringLiteral("Open the calculator"));
        break;
    case 3:
        StatBarMessage(QStringLiteral("Start ") + QString::fromLatin1(kProgramTitle) +
                       QStringLiteral(" help"));
        break;
    case 5:
        StatBarMessage(QStringLiteral("Go to the next form"));
        break;
    default:
        if (child) {
            child->UpdateStatBar();
        }
        break;
    }
}

void frmMain::BarsMouseExit() {
    if (ChildForm* child = ActiveChild()) {
        child->UpdateStatBar();
    }
}

void frmMain::SBClick(std::int16_t btn) {
    if (ChildForm* child = ActiveChild()) {
        child->SBClick(btn, ActiveChildWindow());
    }
}

} // namespace marovin
