/*
 * Builds and runs the topic selection window. The constructor fills a fixed table of topics,
 * BuildTopicList turns each row into a checkable picture box inside nested widgets (frame,
 * wrapper, inner panel moved by a scroll bar), and LayoutTopicFrame places them once. Every resize
 * goes through LayOut, which measures the widgets in twips, hands the figures to the free function
 * LayoutTopicList and applies what it returns, so the arithmetic needs no widgets. Toggling any
 * box re-evaluates whether Next is allowed and starts or stops the title's blinking border; Next
 * copies the checked rows into the global TopicList before opening the sub-topic window.
 */
#include "practice/frmTopic.h"

#include "core/Globals.h"
#include "platform/Dialogs.h"
#include "practice/frmStudent.h"
#include "practice/frmSubTopic.h"
#include "shell/frmMain.h"
#include "widgets/FormServices.h"
#include "widgets/Pause.h"
#include "widgets/frmDialog.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>

namespace marovin {
namespace frm_topic {
namespace {

// The QPointer becomes null when the window is destroyed, so Instance returns nullptr rather than
// a dangling pointer.
QPointer<frmTopic>& TheTopicWindow() {
    static QPointer<frmTopic> instance;
    return instance;
}

// The face that a checked box shows: one after the plain face for Practice, two for
// Practitioner, three for Test.
std::int16_t FaceOffset(RunMode mode) {
    switch (mode) {
    case RunMode::Test:
        return 3;
    case RunMode::Practitioner:
        return 2;
    case RunMode::Practice:
        break;
    }
    // Practice, and any value the switch does not list, get an offset of one.
    return 1;
}

} // namespace
} // namespace frm_topic

std::optional<TopicListLayout> LayoutTopicList(const TopicListFrame& f) {
    // A layout is refused when the client is not taller than the title's bottom plus 2880 twips,
    // not wider than the frame, or there are no boxes; the caller then leaves every widget where
    // it was.
    if (f.clientHeight <= f.titleTop + f.titleHeight + 2880 || f.clientWidth <= f.frameWidth ||
        f.boxCount < 1) {
        return std::nullopt;
    }
    TopicListLayout l;
    const std::int32_t mid = f.clientWidth / 2;
    l.frameWidth = f.frameWidth;
    // The frame runs from its current top down to 600 twips above the client's bottom.
    l.frameHeight = f.clientHeight - (f.frameTop + 600);
    const std::int32_t frameInnerHeight = l.frameHeight - 2 * f.frameBorder;
    l.wrapperHeight = frameInnerHeight;
    // In 16 bits, as the topic table's sums are.
    l.needed = static_cast<std::int16_t>(f.totalHeight + 100 * f.boxCount + 150);
    l.scrollShown = f.scrollShown;
    if (l.wrapperHeight > l.needed) {
        // Room to spare: the boxes spread over the whole height, the remainder dropped.
        l.natureHeight = l.wrapperHeight;
        // Worked case: wrapper 5000, needed 4000, five boxes gives a gap of (5000 - 4000) / 4 +
        // 100 = 350; a single box keeps the plain gap of 100.
        l.gap = f.boxCount > 1 ? (l.natureHeight - l.needed) / (f.boxCount - 1) + 100 : 100;
        if (f.scrollShown) {
            // Hiding the bar gives its width back, so the frame narrows to fit the boxes.
            l.frameWidth -= f.scrollWidth;
            l.scrollShown = false;
        }
    } else {
        // Worked case: wrapper 3000, needed 4000 gives a range of 0 to 1000, a small step of 100
        // and a large step of 333.
        l.scrollMax = l.needed - l.wrapperHeight;
        // A tenth and a third of the range; a range too short for that still moves by a twip.
        l.scrollSmallChange = std::max(l.scrollMax / 10, 1);
        l.scrollLargeChange = std::max(l.scrollMax / 3, 1);
        if (!f.scrollShown) {
            // Showing the bar widens the frame so the bar does not cover the boxes.
            l.frameWidth += f.scrollWidth;
            l.scrollShown = true;
        }
        l.natureHeight = l.needed;
        l.gap = 100;
    }
    // Measured from the frame's inner left edge; ApplyLayout adds the border back when it places
    // the bar.
    l.scrollLeft = l.frameWidth - 2 * f.frameBorder - f.scrollWidth;
    l.scrollHeight = frameInnerHeight;
    std::int32_t top = 150;
    // Tops are in the inner panel's coordinates, starting 150 twips down and each one box height
    // plus the gap below the last; with a box height of 420 and a gap of 100 they run 150, 670,
    // 1190.
    for (std::int16_t i = 0; i < f.boxCount; ++i) {
        l.boxTops.push_back(top);
        top += f.boxHeight + l.gap;
    }
    // Title and frame are both centred on the client's midline, using the frame width already
    // adjusted for the scroll bar.
    l.titleLeft = mid - f.titleWidth / 2;
    l.frameLeft = mid - l.frameWidth / 2;
    return l;
}

frmTopic* frmTopic::Show(frmMain& main, SelectionServices services) {
    // Each call builds a new window, whose constructor makes it the one that Instance returns.
    auto* window = new frmTopic(main, std::move(services));
    window->Open();
    // The keyboard starts at the first topic.
    if (window->chkTopicCount() > 0) {
        window->chkTopic(0)->setFocus();
    }
    return window;
}

frmTopic* frmTopic::Return(frmMain& main, const SelectionServices& services) {
    // An existing window is reused with its widgets as they are; either way it is restored and
    // every box is unchecked.
    frmTopic* window = Instance();
    if (window == nullptr) {
        window = Show(main, services);
    }
    window->RestoreMaximised();
    window->ResetTopic();
    return window;
}

frmTopic* frmTopic::Instance() {
    return frm_topic::TheTopicWindow();
}

frmTopic::frmTopic(frmMain& main, SelectionServices services, QWidget* parent)
    : SelectionWindow(main, QStringLiteral("Choose One or More Topics"), parent),
      m_services(std::move(services)) {
    // Registered here, so Instance returns this window from construction until closeEvent clears
    // it.
    frm_topic::TheTopicWindow() = this;
    // Rows must be added before BuildTopicList, which reads m_TopicCount rows. Face numbers step
    // by four because each topic has four consecutive faces.
    AddTopicEntry(1, "Single Cash Flows", 101);
    AddTopicEntry(2, "Finite Cash Flows", 105);
    AddTopicEntry(3, "Infinite Cash Flows", 109);
    AddTopicEntry(4, "Bond Valuation", 113);
    AddTopicEntry(5, "Stock Valuation", 117);
    AddTopicEntry(6, "Portfolio Diversification", 121);
    AddTopicEntry(7, "CAPM", 125);
    AddTopicEntry(8, "Cost of Capital", 129);
    AddTopicEntry(9, "Project Valuation", 133);
    AddTopicEntry(10, "Financial Statement Analysis", 137);
    BuildTopicList();
}

frmTopic::~frmTopic() = default;

void frmTopic::AddTopicEntry(std::int16_t topicNumber, const char* title, std::int16_t faceId) {
    // at() throws std::out_of_range once more rows are added than the table's twelve slots.
    TopicEntry& entry = m_Topics.at(static_cast<std::size_t>(m_TopicCount));
    entry.title = QString::fromLatin1(title);
    entry.topicNumber = topicNumber;
    entry.faceId = faceId;
    ++m_TopicCount;
}

// --- Load -----------------------------------------------------------------------------------

void frmTopic::BuildTopicList() {
    // The wrapper sits inside the frame and the inner panel inside the wrapper; the scroll bar
    // shifts only the inner panel. The bar is the wrapper's sibling, so it stays put while the
    // panel moves.
    m_picTitle = new PictureBox(QSize(400, 80), this);
    m_picTopic = new QFrame(this);
    m_picTopic->installEventFilter(this);
    m_picNatureWrapper = new QWidget(m_picTopic);
    m_picNature = new QWidget(m_picNatureWrapper);
    m_vsbNature = new QScrollBar(Qt::Vertical, m_picTopic);
    // The bar stays hidden until a layout finds the boxes taller than the wrapper.
    m_vsbNature->hide();
    m_timerAnimate = new QTimer(this);
    m_timerAnimate->setInterval(kBlinkMs);
    for (QWidget* w : {static_cast<QWidget*>(m_picTopic), m_picNatureWrapper, m_picNature}) {
        UseButtonFace(*w);
    }
    UsePanelFrame(*m_picTopic, *m_picNatureWrapper);
    m_main.StatBarInitialize();

    // Read once here, so the checked faces follow the run mode the window was built under.
    m_faceOffset = frm_topic::FaceOffset(G().runMode);
    bool first = true;
    for (std::int16_t row = 0; row < m_TopicCount; ++row) {
        const TopicEntry& entry = m_Topics.at(static_cast<std::size_t>(row));
        // Every row gets a box, offered or not, so indexes into m_chkTopic match rows of m_Topics;
        // CollectTopics relies on this.
        auto* box = new PictureButton(kBoxPixels, m_picNature);
        box->setCheckable(true);
        box->setAccessibleName(entry.title);
        box->SetPicture(SelectionBitmapSource(entry.faceId));
        box->SetDownPicture(SelectionBitmapSource(entry.faceId + m_faceOffset));
        // This fires on every change of state, whether from a click, Select All or ResetTopic, and
        // re-checks whether Next is allowed.
        connect(box, &QAbstractButton::toggled, this, &frmTopic::UpdateTopicNext);
        connect(box, &PictureButton::mouseMoved, this, [this] {
            m_main.StatBarMessage(QStringLiteral("Click here to select this topic"));
        });
        m_chkTopic.push_back(box);
        // A topic without a problem the program can set keeps its row in the table but has no
        // box on the screen; the list closes up without it.
        if (!IsTopicOffered(entry.topicNumber)) {
            box->setEnabled(false);
            box->hide();
            continue;
        }
        m_offered.push_back(box);
        // Only offered boxes count toward the widest box and the summed height that the layout
        // uses; both are kept in 16-bit twips.
        const auto width = static_cast<std::int16_t>(box->width() * kTwipsPerPixel);
        const auto height = static_cast<std::int16_t>(box->height() * kTwipsPerPixel);
        // The first offered box sets both figures; later boxes widen the maximum and add to the
        // total.
        m_MaxWidth = first ? width : std::max(m_MaxWidth, width);
        m_TotalHeight = static_cast<std::int16_t>(first ? height : m_TotalHeight + height);
        first = false;
    }
    m_vsbNature->resize(kListScrollBarPixels, m_vsbNature->height());
    connect(m_vsbNature, &QScrollBar::valueChanged, this, [this](int value) {
        // The bar's value is in twips, and the panel moves up by that many twips, converted to
        // pixels.
        m_picNature->move(m_picNature->x(), window_frame::Pixels(-value));
    });
    connect(m_timerAnimate, &QTimer::timeout, this,
            [this] { m_picTitle->SetBorder(!m_picTitle->HasBorder()); });

    // LayoutTopicFrame reads the title's position and the widest box found above, so it runs after
    // both.
    SetTitlePicture();
    LayoutTopicFrame();
    ScrollOnWheel(*m_picTopic, *m_vsbNature);
    // One unit of the bar is a twip.
    FollowTheKeyboard(*m_picNature, *m_vsbNature, 1.0 / kTwipsPerPixel);
}

void frmTopic::SetTitlePicture() {
    m_titlePicture = TopicTitleBitmap(G().runMode);
    m_picTitle->SetPicture(SelectionBitmapSource(m_titlePicture));
}

void frmTopic::LayoutTopicFrame() {
    m_picTitle->move(m_picTitle->x(), window_frame::Pixels(kTitleTop));
    // The title's bottom in twips. The frame starts 400 twips below it and is 20 pixels wider than
    // the widest box.
    const std::int32_t titleBottom = (m_picTitle->y() + m_picTitle->height()) * kTwipsPerPixel;
    m_picTopic->setGeometry(m_picTopic->x(), window_frame::Pixels(titleBottom + 400),
                            window_frame::Pixels(m_MaxWidth) + 20, m_picTopic->height());
    const int inner = m_picTopic->width() - 2 * kFrameBorderPixels;
    m_picNatureWrapper->setGeometry(kFrameBorderPixels + window_frame::Pixels(1),
                                    kFrameBorderPixels + window_frame::Pixels(1), inner,
                                    m_picNatureWrapper->height());
    m_picNature->setGeometry(window_frame::Pixels(1), window_frame::Pixels(1),
                             m_picNatureWrapper->width(), m_picNature->height());
    // This left offset centres the widest box in the inner panel; every box shares it, so narrower
    // boxes line up on their left edges.
    const std::int32_t left = (m_picNature->width() * kTwipsPerPixel) / 2 - m_MaxWidth / 2;
    for (PictureButton* box : m_chkTopic) {
        box->move(window_frame::Pixels(left), box->y());
    }
}

// --- Resize layout --------------------------------------------------------------------------

void frmTopic::resizeEvent(QResizeEvent* event) {
    // The base class handles the resize first, then the list is laid out for the new size.
    SelectionWindow::resizeEvent(event);
    LayOut();
}

void frmTopic::LayOut() {
    // Nothing is laid out while the window is minimised.
    if (IsMinimised()) {
        return;
    }
    TopicListFrame f;
    f.clientWidth = width() * kTwipsPerPixel;
    f.clientHeight = height() * kTwipsPerPixel;
    f.titleTop = m_picTitle->y() * kTwipsPerPixel;
    f.titleWidth = m_picTitle->width() * kTwipsPerPixel;
    f.titleHeight = m_picTitle->height() * kTwipsPerPixel;
    f.frameTop = m_picTopic->y() * kTwipsPerPixel;
    f.frameWidth = m_picTopic->width() * kTwipsPerPixel;
    f.frameBorder = kFrameBorderPixels * kTwipsPerPixel;
    f.totalHeight = m_TotalHeight;
    // Only offered boxes take part, so hidden rows leave no gap.
    f.boxCount = static_cast<std::int16_t>(m_offered.size());
    f.boxHeight = kBoxPixels.height() * kTwipsPerPixel;
    // Passed in so that LayoutTopicList knows whether the frame width already includes the bar.
    f.scrollShown = !m_vsbNature->isHidden();
    f.scrollWidth = m_vsbNature->width() * kTwipsPerPixel;
    // m_layout keeps the last layout applied; a refused layout leaves both it and the widgets
    // unchanged.
    if (const std::optional<TopicListLayout> layout = LayoutTopicList(f)) {
        ApplyLayout(*layout);
        m_layout = layout;
    }
}

void frmTopic::ApplyLayout(const TopicListLayout& l) {
    constexpr int b = kFrameBorderPixels;
    m_picTopic->setGeometry(window_frame::Pixels(l.frameLeft), m_picTopic->y(),
                            window_frame::Pixels(l.frameWidth),
                            window_frame::Pixels(l.frameHeight));
    m_picNatureWrapper->resize(m_picNatureWrapper->width(), window_frame::Pixels(l.wrapperHeight));
    m_picNature->resize(m_picNature->width(), window_frame::Pixels(l.natureHeight));
    // While the bar shows, its range and steps come from the layout, and it spans the frame's
    // inner height.
    if (l.scrollShown) {
        m_vsbNature->setRange(0, l.scrollMax);
        m_vsbNature->setSingleStep(l.scrollSmallChange);
        m_vsbNature->setPageStep(l.scrollLargeChange);
        m_vsbNature->setGeometry(b + window_frame::Pixels(l.scrollLeft),
                                 b + window_frame::Pixels(1), m_vsbNature->width(),
                                 window_frame::Pixels(l.scrollHeight));
        m_vsbNature->show();
    } else if (!m_vsbNature->isHidden()) {
        m_vsbNature->hide();
        // Back at the top, with the bar's value to match.
        m_vsbNature->setValue(0);
        m_picNature->move(m_picNature->x(), window_frame::Pixels(1));
    }
    // The loop is bounded by both sizes; they match whenever the box count was taken from
    // m_offered.
    for (std::size_t i = 0; i < m_offered.size() && i < l.boxTops.size(); ++i) {
        m_offered[i]->move(m_offered[i]->x(), window_frame::Pixels(l.boxTops[i]));
    }
    m_picTitle->move(window_frame::Pixels(l.titleLeft), m_picTitle->y());
}

// --- Activation -----------------------------------------------------------------------------

void frmTopic::Activate() {
    // The toolbar, menus and status bar are set up only when the window is not minimised; the
    // controls are shown and laid out either way.
    if (!IsMinimised()) {
        RefreshFileState(m_main);
        TBInit();
        m_main.MenuStateReset();
        MenuInit();
        m_main.MenuCaption(kMenuSelectAll, QStringLiteral("Select A&ll"));
        UpdateStatBar();
        // Brings Next and the blink in line with any boxes that were already checked.
        UpdateTopicNext();
    }
    ShowControls(true);
    LayOut();
}

void frmTopic::Deactivate() {
    ShowControls(false);
}

void frmTopic::ShowControls(bool shown) {
    m_picTitle->setVisible(shown);
    m_picTopic->setVisible(shown);
}

void frmTopic::TBInit() {
    // These are the states of toolbar buttons 0 to 5 in order. Button 5 starts disabled and
    // UpdateTopicNext enables it once a box is checked.
    constexpr std::int16_t kStates[] = {BtnStateEnabled, BtnStateDisabled, BtnStateEnabled,
                                        BtnStateEnabled, BtnStateDisabled, BtnStateDisabled};
    for (std::int16_t i = 0; i < 6; ++i) {
        m_main.TBBtnState(i, kStates[i]);
    }
    m_main.TBSetButtonToolTip(0, QStringLiteral("Back to Mode Form"));
    m_main.TBSetButtonToolTip(5, QStringLiteral("Go to Sub-topics Form"));
}

void frmTopic::MenuInit() {
    constexpr std::int16_t kItems[] = {0, 2, 1, 3, 6, 7, 11, kMenuSelectAll, 27, 28};
    for (const std::int16_t item : kItems) {
        m_main.MenuState(item, true);
    }
    m_main.InitMenu();
}

// --- Selection ------------------------------------------------------------------------------

void frmTopic::UpdateTopicNext() {
    // One checked box anywhere in the table is enough to allow Next.
    const bool selection = std::any_of(m_chkTopic.begin(), m_chkTopic.end(),
                                       [](const PictureButton* box) { return box->isChecked(); });
    if (selection) {
        m_main.TBBtnState(5, BtnStateEnabled);
        m_main.MenuState(kMenuNextForm, true);
        // A running timer keeps its rhythm.
        if (!m_timerAnimate->isActive()) {
            m_timerAnimate->start();
        }
    } else {
        m_main.TBBtnState(5, BtnStateDisabled);
        m_main.MenuState(kMenuNextForm, false);
        m_timerAnimate->stop();
        m_picTitle->SetBorder(false);
    }
}

void frmTopic::MenuClickSelectAll(std::int16_t valueVal) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Only offered boxes change, so hidden topics stay unchecked. Any value other than 1 clears
    // the boxes, and each box that changes fires toggled.
    for (PictureButton* box : m_offered) {
        box->setChecked(valueVal == 1);
    }
    QApplication::restoreOverrideCursor();
}

void frmTopic::ResetTopic() {
    // Unchecking fires toggled for each box that was checked, and the last of those leaves Next
    // disabled.
    m_timerAnimate->stop();
    m_picTitle->SetBorder(false);
    for (PictureButton* box : m_chkTopic) {
        box->setChecked(false);
    }
}

void frmTopic::CollectTopics() {
    // The list is emptied first, then filled in table order, because i indexes m_chkTopic and
    // m_Topics alike: checking the second and fifth rows adds topic numbers 2 and 5.
    G().TopicList = CTopic();
    for (std::size_t i = 0; i < m_chkTopic.size(); ++i) {
        if (m_chkTopic[i]->isChecked()) {
            G().TopicList.Add(m_Topics.at(i).topicNumber);
        }
    }
}

// --- Child-window protocol ------------------------------------------------------------------

bool frmTopic::MenuClick(std::int16_t menuIdx) {
    // Every menu command waits its second, including commands this window then declines.
    PauseFor(1000);
    switch (menuIdx) {
    case kMenuPrevForm:
        FormPrev();
        return true;
    case kMenuNextForm:
        FormNext();
        return true;
    default:
        return false;
    }
}

// Every toolbar click is declined, which leaves buttons 0 and 5 to the main window's defaults.
bool frmTopic::TBClick(std::int16_t /*btn*/) {
    return false;
}

bool frmTopic::TBMessage(std::int16_t btn) {
    switch (btn) {
    case 0:
        m_main.StatBarMessage(QStringLiteral("Go back to the mode selection screen"));
        return true;
    case 5:
        m_main.StatBarMessage(QStringLiteral("Go forward to the sub-topic selection screen"));
        return true;
    default:
        return false;
    }
}

void frmTopic::UpdateStatBar() {
    m_main.StatBarMessage(
        QStringLiteral("Choose One or More Topics and then Click the Double-Forward Button"));
}

void frmTopic::FormPrev() {
    // The mode window is restored if it still exists and built anew otherwise; this window unloads
    // in both cases.
    if (frmStudent* mode = frmStudent::Instance()) {
        mode->RestoreMaximised();
    } else {
        frmStudent::Show(m_main, m_services);
    }
    Unload();
}

void frmTopic::FormNext() {
    CollectTopics();
    // An empty selection stops here with a message, and this window stays as it is.
    if (G().TopicList.count() == 0) {
        MsgBox("Please make one or more topic selections", MsgButtons::Ok, MsgIcon::Information);
        return;
    }
    frmSubTopic::Show(m_main, m_services);
    // This window is minimised and disabled, not unloaded, so Return can bring it back.
    MinimiseAndDisable();
}

bool frmTopic::eventFilter(QObject* watched, QEvent* event) {
    // A click on the frame's background puts this window's status text back.
    if (watched == m_picTopic && event->type() == QEvent::MouseButtonPress) {
        UpdateStatBar();
    }
    return SelectionWindow::eventFilter(watched, event);
}

void frmTopic::closeEvent(QCloseEvent* event) {
    // The pointer is cleared only while it still names this window, so closing an older window
    // leaves a newer one registered.
    if (frm_topic::TheTopicWindow() == this) {
        frm_topic::TheTopicWindow() = nullptr;
    }
    // The blink stops and the border comes off, so the title does not stay half-blinked.
    m_timerAnimate->stop();
    m_picTitle->SetBorder(false);
    SelectionWindow::closeEvent(event);
}

} // namespace marovin
