/*
 * Runs the mode window. One instance is registered in a file-local pointer while it is open. Show
 * builds the window and opens it; once the event loop turns, the title screen is minimised and
 * this window is brought forward. On every resize, LayoutModeWindow computes the layout in twips,
 * which is converted to pixels for the picture and the two-by-two grid of buttons. Practice, Test
 * and Practitioner set the global run mode and open the topic window, while Reference opens the
 * text pages in a new subwindow; either way this window is then minimised and disabled. Activation
 * sets the main window's toolbar, menu and status bar, and deactivation hides the controls.
 */
#include "practice/frmStudent.h"

#include "core/CFile.h"
#include "core/Globals.h"
#include "platform/Dialogs.h"
#include "practice/frmTopic.h"
#include "shell/frmIntro.h"
#include "shell/frmMain.h"
#include "shell/frmTitle.h"
#include "widgets/DataFolder.h"
#include "widgets/FormServices.h"
#include "widgets/Pause.h"
#include "widgets/frmDialog.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QResizeEvent>
#include <QTimer>
#include <QUrl>

#include <algorithm>

namespace marovin {
namespace frm_student {
namespace {

// The registered mode window. As a QPointer, it reads null once the window is destroyed.
QPointer<frmStudent>& TheStudentWindow() {
    static QPointer<frmStudent> instance;
    return instance;
}

// The menu item that picks Practitioner mode; MenuInit enables it among its tools.
constexpr std::int16_t kMenuPractitioner = 19;

// The size every mode button is built with: the design constants in twips, converted to pixels.
QSize ButtonPixels() {
    return {window_frame::Pixels(frmStudent::kButtonWidth),
            window_frame::Pixels(frmStudent::kButtonHeight)};
}

} // namespace
} // namespace frm_student

std::optional<ModeLayout> LayoutModeWindow(std::int32_t clientWidth, std::int32_t clientHeight) {
    constexpr std::int32_t kTitleBottom = frmStudent::kTitleTop + frmStudent::kTitleHeight;
    constexpr std::int32_t kGridWidth = 2 * frmStudent::kButtonWidth + frmStudent::kButtonGap;
    // The area is too small when the height leaves no more than 2880 twips under the heading, or
    // when the width does not exceed the wider of the title and the grid (2 * 3660 + 150 = 7470
    // twips).
    if (clientHeight <= kTitleBottom + 2880 ||
        clientWidth <= std::max(frmStudent::kTitleWidth, kGridWidth)) {
        return std::nullopt;
    }
    const std::int32_t mid = clientWidth / 2;
    ModeLayout layout;
    layout.titleLeft = mid - frmStudent::kTitleWidth / 2;
    // The left column starts 3810 twips left of the middle, which puts the right column exactly at
    // the middle (mid - 3810 + 3660 + 150 = mid). When mid is under 3810 the left edge would be
    // negative and is held at 1; for example, mid 3750 gives -60, which becomes 1.
    layout.leftColumn = std::max(mid - (2 * frmStudent::kButtonWidth + 300) / 2, 1);
    layout.rightColumn = layout.leftColumn + frmStudent::kButtonWidth + frmStudent::kButtonGap;
    // Centred in the height, but never over the heading: in a low window (a large screen scale)
    // the grid starts a gap under it.
    layout.upperRow =
        std::max((clientHeight - (2 * frmStudent::kButtonHeight + frmStudent::kButtonGap)) / 2,
                 kTitleBottom + frmStudent::kButtonGap);
    // The rows stand one button height plus a gap apart: 975 + 150 = 1125 twips.
    layout.lowerRow = layout.upperRow + frmStudent::kButtonHeight + frmStudent::kButtonGap;
    return layout;
}

frmStudent* frmStudent::Show(frmMain& main, SelectionServices services) {
    auto* window = new frmStudent(main, std::move(services));
    window->Open();
    // The title screen minimises itself once this window is open; but a subwindow that
    // minimises takes the focus, and with it the activation, and in the area's maximised mode
    // it comes back maximised. Once the title screen is done, it goes down for good and this
    // window comes to the front again, unless it has handed over itself meanwhile.
    QTimer::singleShot(0, window, [window] { window->SettleAfterTitle(); });
    // The deferred call has been queued by now, but it runs only after control returns to the
    // event loop.
    return window;
}

frmStudent* frmStudent::Instance() {
    return frm_student::TheStudentWindow();
}

frmStudent::frmStudent(frmMain& main, SelectionServices services, QWidget* parent)
    : SelectionWindow(main, QStringLiteral("Choose a Mode"), parent),
      m_services(std::move(services)), m_picTitle(new PictureBox(QSize(400, 80), this)),
      m_cmdPractice(MakeButton(ModeFace::Practice)), m_cmdTest(MakeButton(ModeFace::Test)),
      m_cmdPractitioner(MakeButton(ModeFace::Practitioner)),
      m_cmdReference(MakeButton(ModeFace::Reference)) {
    // Registers this as the window that Instance returns; closeEvent undoes this.
    frm_student::TheStudentWindow() = this;
    m_picTitle->SetPicture(ModeTitlePicture);
    // The title starts at x 0 on the design top; LayOut centres it once the window has a usable
    // size.
    m_picTitle->move(0, window_frame::Pixels(kTitleTop));

    // Each of the three mode buttons passes its own mode to ChooseMode; Reference opens the text
    // pages instead.
    connect(m_cmdPractice, &QAbstractButton::clicked, this,
            [this] { ChooseMode(RunMode::Practice); });
    connect(m_cmdTest, &QAbstractButton::clicked, this, [this] { ChooseMode(RunMode::Test); });
    connect(m_cmdPractitioner, &QAbstractButton::clicked, this,
            [this] { ChooseMode(RunMode::Practitioner); });
    connect(m_cmdReference, &QAbstractButton::clicked, this, &frmStudent::ShowReference);
    // Hovering over Practice or Test puts a hint in the main window's status bar.
    connect(m_cmdPractice, &PictureButton::mouseMoved, this, [this] {
        m_main.StatBarMessage(QStringLiteral("Click this button to practice problems"));
    });
    connect(m_cmdTest, &PictureButton::mouseMoved, this,
            [this] { m_main.StatBarMessage(QStringLiteral("Click this button to take a test")); });
}

frmStudent::~frmStudent() = default;

PictureButton* frmStudent::MakeButton(ModeFace face) {
    auto* button = new PictureButton(frm_student::ButtonPixels(), this);
    // The face is produced on demand for whatever pixel ratio the button asks for.
    button->SetPicture([face](qreal ratio) { return ModeButtonPicture(face, ratio); });
    return button;
}

// --- Activation and layout ------------------------------------------------------------------

void frmStudent::Activate() {
    // While minimised, the window leaves the main window's toolbar, menu and status bar as they
    // are; its controls are shown either way.
    if (!IsMinimised()) {
        RefreshFileState(m_main);
        TBInit();
        m_main.MenuStateReset();
        MenuInit();
        UpdateStatBar();
    }
    ShowControls(true);
}

void frmStudent::Deactivate() {
    // Deactivation only hides the controls; the toolbar and menu are not touched.
    ShowControls(false);
}

void frmStudent::ShowControls(bool shown) {
    for (QWidget* w : {static_cast<QWidget*>(m_picTitle), static_cast<QWidget*>(m_cmdPractice),
                       static_cast<QWidget*>(m_cmdTest), static_cast<QWidget*>(m_cmdPractitioner),
                       static_cast<QWidget*>(m_cmdReference)}) {
        w->setVisible(shown);
    }
}

void frmStudent::TBInit() {
    // Back (0) is on and Forward (5) is off: from here, the only way forward is through the mode
    // buttons.
    constexpr std::int16_t kStates[] = {BtnStateEnabled, BtnStateDisabled, BtnStateEnabled,
                                        BtnStateEnabled, BtnStateDisabled, BtnStateDisabled};
    for (std::int16_t i = 0; i < 6; ++i) {
        m_main.TBBtnState(i, kStates[i]);
    }
    m_main.TBSetButtonToolTip(0, QStringLiteral("Back to Title Form"));
}

void frmStudent::MenuInit() {
    m_main.InitMenu();
    // New, Review, Append, Close, Exit, Prev Form and the calculator whatever the run mode and
    // the open problem files: the mode is still to be chosen here.
    constexpr std::int16_t kAlwaysHere[] = {0, 2, 1, 3, 6, 7, 11};
    for (const std::int16_t item : kAlwaysHere) {
        m_main.MenuState(item, true);
    }
    m_main.MenuState(16, false);
    // Item 19 is the Practitioner item that MenuClick handles.
    constexpr std::int16_t kTools[] = {19, 27, 28};
    for (const std::int16_t item : kTools) {
        m_main.MenuState(item, true);
    }
}

void frmStudent::resizeEvent(QResizeEvent* event) {
    // The base class handles the resize first; the controls are then placed for the new size.
    SelectionWindow::resizeEvent(event);
    LayOut();
}

void frmStudent::LayOut() {
    if (IsMinimised()) {
        return;
    }
    // The layout and the design constants are in twips, so the size goes in as twips and each
    // result goes back to pixels for the moves.
    const std::optional<ModeLayout> layout =
        LayoutModeWindow(width() * kTwipsPerPixel, height() * kTwipsPerPixel);
    if (!layout) {
        // If the area is too small, every control stays where it was.
        return;
    }
    const auto px = window_frame::Pixels;
    m_picTitle->move(px(layout->titleLeft), px(kTitleTop));
    m_cmdPractice->move(px(layout->leftColumn), px(layout->upperRow));
    m_cmdTest->move(px(layout->rightColumn), px(layout->upperRow));
    m_cmdPractitioner->move(px(layout->leftColumn), px(layout->lowerRow));
    m_cmdReference->move(px(layout->rightColumn), px(layout->lowerRow));
}

// --- Child-window protocol ------------------------------------------------------------------

bool frmStudent::MenuClick(std::int16_t menuIdx) {
    // Every menu click, handled here or not, first goes through PauseFor(1000).
    PauseFor(1000);
    switch (menuIdx) {
    case kMenuPrevForm:
        FormPrev();
        return true;
    case frm_student::kMenuPractitioner:
        ChooseMode(RunMode::Practitioner);
        return true;
    // Returning false tells the caller this window did not handle the item.
    default:
        return false;
    }
}

bool frmStudent::TBClick(std::int16_t /*btn*/) {
    // No toolbar click is handled here; the caller gets false for every button.
    return false;
}

bool frmStudent::TBMessage(std::int16_t btn) {
    switch (btn) {
    case 0:
        m_main.StatBarMessage(QStringLiteral("Go back to the title screen"));
        return true;
    case 5:
        m_main.StatBarMessage(QStringLiteral("Go forward to the topic selection screen"));
        return true;
    default:
        return false;
    }
}

void frmStudent::UpdateStatBar() {
    m_main.StatBarMessage(QStringLiteral("Choose Either the 'Practice Mode' or the 'Test Mode'"));
}

void frmStudent::SettleAfterTitle() {
    // A disabled or minimised window means a mode or Reference was chosen before this deferred
    // call ran, so the title screen and the focus are left alone.
    if (!isEnabled() || IsMinimised()) {
        return;
    }
    if (m_services.title) {
        // The title screen lives in a subwindow. That host is what gets minimised, and only if it
        // is not minimised already.
        QWidget* host = m_services.title->parentWidget();
        if (host != nullptr && !host->isMinimized()) {
            MinimiseQuietly(*host);
        }
    }
    EnsureInFront();
    // The keyboard starts at the first choice.
    m_cmdPractice->setFocus();
}

void frmStudent::FormPrev() {
    // The title screen is restored before this window unloads.
    if (m_services.title) {
        m_services.title->Restore();
    }
    Unload();
}

void frmStudent::closeEvent(QCloseEvent* event) {
    // The pointer is cleared only when it still names this window, so a window registered later is
    // kept.
    if (frm_student::TheStudentWindow() == this) {
        frm_student::TheStudentWindow() = nullptr;
    }
    SelectionWindow::closeEvent(event);
}

// --- Commands -------------------------------------------------------------------------------

void frmStudent::ChooseMode(RunMode mode) {
    if (mode == RunMode::Test) {
        CloseSaveFileForTest();
    }
    G().runMode = mode;
    // The topic window is given the same services.
    frmTopic::Show(m_main, m_services);
    MinimiseAndDisable();
}

void frmStudent::CloseSaveFileForTest() {
    RunFiles& files = G().Files;
    if (!files.SaveFile().IsFileOpen()) {
        // With no save file open there is nothing to close and no message.
        return;
    }
    // The title is read before the close, for use in the message.
    const std::string title = files.SaveFile().title();
    // Every problem reached it as the student left it; closing loses nothing.
    files.CloseSaveFile();
    RefreshFileState(m_main);
    MsgBox("A test keeps no problem file.  The problem file '" + title +
               "' has been closed with the problems saved in it.",
           MsgButtons::Ok, MsgIcon::Information);
}

void frmStudent::ShowReference() {
    // The page window is built with the main window's commands, and setBackForm makes this window
    // the one it goes back to.
    auto* intro = new frmIntro(m_main, m_services.commands);
    intro->setBackForm(this);
    // The index of the text pages; the page window finds the file whatever the case of its name.
    intro->setURL(
        QUrl::fromLocalFile(DataFolder() + QStringLiteral("zavtext/index.htm")).toString());
    // Added as a subwindow of the main area, and deleted when it is closed.
    QMdiSubWindow* sub = m_main.MdiArea()->addSubWindow(intro);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    // The page window loads before it is made the active child; this window then steps aside, as
    // it does for a mode.
    intro->Load();
    m_main.SetActiveChild(intro);
    MinimiseAndDisable();
}

} // namespace marovin
