/*
 * Runs the sub-topic window, which has one row per catalogue entry: a check box, a count box bound
 * to a CBound range of 0 to kMaxCount, and an up-down control. Checking and counting are kept in
 * step: a newly checked row gets a positive count, and a positive count checks its row. Every
 * change recomputes the total, which is held at kMaxProblemTotal by lowering counts, with one
 * message per change or per Select All. The total drives the blinking title, the total label and
 * whether Next is offered. Next and Generate Test turn the checked rows into the global problem
 * list, and Return brings the one registered window back, reset, after a run.
 */
#include "practice/frmSubTopic.h"

#include "core/Globals.h"
#include "platform/Dialogs.h"
#include "platform/Numbers.h"
#include "practice/frmConfigureTestMode.h"
#include "practice/frmTopic.h"
#include "shell/frmMain.h"
#include "widgets/CBound.h"
#include "widgets/FormServices.h"
#include "widgets/Pause.h"
#include "widgets/UpDown.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QTimer>

#include <algorithm>
#include <string>
#include <vector>

namespace marovin {
namespace frm_sub_topic {
namespace {

// The one registered sub-topic window. As a QPointer, it reads null once the window is destroyed.
QPointer<frmSubTopic>& TheSubTopicWindow() {
    static QPointer<frmSubTopic> instance;
    return instance;
}

constexpr std::int16_t kMenuGenerateTest = 18;

// Returns the box text as Latin-1, for Val.
std::string TextOf(const QLineEdit* box) {
    return box->text().toLatin1().toStdString();
}

// Formats with US English thousands separators whatever the user's locale, so 1000 becomes 1,000.
QString Grouped(std::int32_t value) {
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(value);
}

} // namespace
} // namespace frm_sub_topic

frmSubTopic* frmSubTopic::Show(frmMain& main, SelectionServices services) {
    auto* window = new frmSubTopic(main, std::move(services));
    window->Open();
    // The keyboard starts at the first row.
    if (!window->m_rows.empty()) {
        window->m_rows.front().check->setFocus();
    }
    return window;
}

frmSubTopic* frmSubTopic::Return(frmMain& main, const SelectionServices& services) {
    frmSubTopic* window = Instance();
    // A new window is made only if none is registered.
    if (window == nullptr) {
        window = Show(main, services);
    }
    window->RestoreMaximised();
    window->ResetSubTopic();
    // Counts the returns. FormNext compares this count before and after showProblemWindow to tell
    // that a run ended before its first problem.
    ++window->m_returns;
    return window;
}

frmSubTopic* frmSubTopic::Instance() {
    return frm_sub_topic::TheSubTopicWindow();
}

void ReturnToSelection(frmMain& main, const SelectionServices& services, bool subTopics) {
    // Picks the window a run goes back to: the sub-topics or the topics.
    if (subTopics) {
        frmSubTopic::Return(main, services);
    } else {
        frmTopic::Return(main, services);
    }
}

frmSubTopic::frmSubTopic(frmMain& main, SelectionServices services, QWidget* parent)
    : SelectionWindow(main, QStringLiteral("Choose One or More Sub-Topics"), parent),
      m_services(std::move(services)) {
    frm_sub_topic::TheSubTopicWindow() = this;
    // The catalogue is emptied and rebuilt from the topic list before InitSubTopicForm runs.
    G().SubTopicList = CSubTopic();
    G().SubTopicList.InitFromTopic(G().TopicList);
    InitSubTopicForm();

    // Each tick flips the title's border, so the title blinks while the timer runs;
    // TotalProblemCount starts and stops the timer.
    connect(m_timerAnimate, &QTimer::timeout, this,
            [this] { m_picTitle->SetBorder(!m_picTitle->HasBorder()); });
    connect(m_cmdSelectAll, &QAbstractButton::clicked, this, [this] {
        // The click is routed through the main window's menu handler, with a wait cursor around
        // it.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        m_main.MenuClick(kMenuSelectAll);
        QApplication::restoreOverrideCursor();
    });
}

frmSubTopic::~frmSubTopic() = default;

// --- Rows and counts ------------------------------------------------------------------------

void frmSubTopic::BindCountBox(std::size_t row) {
    const Row& r = m_rows[row];
    auto* bound = new CBound(this);
    // Bounds the count box to whole values between 0 and kMaxCount.
    bound->InitVar("", std::int16_t{0}, CForVar::kWhole, 0, false, std::int16_t{0},
                   std::int16_t{kMaxCount}, std::int16_t{1}, "", "", r.count);
    bound->Attach(r.count, r.upDown);
    bound->Refresh();
    m_CountBounds.push_back(bound);

    // After the bound's own handlers: the value has been read, or stepped, by then.
    connect(r.count, &QLineEdit::textChanged, this, [this, row] { CountChanged(row); });
    // A step changes the text, but CountChanged recomputes nothing unless the check state flips,
    // so the total for a stepped row is recomputed here straight away.
    connect(r.upDown, &UpDown::upClicked, this, [this, row] { TotalProblemCount(row); });
    connect(r.upDown, &UpDown::downClicked, this, [this, row] { TotalProblemCount(row); });
    // Each handler captures its row's index, so the row that changed can be the one to give way.
    connect(r.check, &QCheckBox::toggled, this, [this, row] { CheckClicked(row); });
    // Ahead of the bound's filter, which ends a focus-out once it has checked the range.
    r.count->installEventFilter(this);
}

std::int32_t frmSubTopic::RowCount(std::size_t row) const {
    const double value = Val(frm_sub_topic::TextOf(m_rows.at(row).count));
    // Digits only reach the box; a long run of them is still far beyond any limit here.
    if (!(value > 0)) {
        // Empty, zero, negative and not-a-number values all count as 0; the test !(value > 0) also
        // catches NaN.
        return 0;
    }
    // Values are capped at 1,000,000,000 so the cast to 32 bits cannot overflow; for example, 12
    // stays 12.
    return value >= 1e9 ? 1'000'000'000 : static_cast<std::int32_t>(value);
}

void frmSubTopic::CheckClicked(std::size_t row) {
    const Row& r = m_rows[row];
    if (r.check->isChecked()) {
        // Checking a row whose count is 0 gives it a count of 1, so a newly checked row adds at
        // least one problem.
        if (RowCount(row) == 0) {
            r.count->setText(QStringLiteral("1"));
        }
    } else {
        // Unchecking sets the count to 0. That text change calls CountChanged, which finds the box
        // already unchecked and does nothing more.
        r.count->setText(QStringLiteral("0"));
    }
    // The row is passed so that, if this change pushes the total over the limit, this row gives
    // way first.
    TotalProblemCount(row);
}

void frmSubTopic::CountChanged(std::size_t row) {
    const Row& r = m_rows[row];
    const bool wanted = Val(frm_sub_topic::TextOf(r.count)) > 0;
    // Setting the box raises its click, which recomputes the total; a count typed into a row
    // that stays checked shows in the total once the box is left.
    if (r.check->isChecked() != wanted) {
        // For example, typing 5 into an unchecked row checks it, and CheckClicked then sees 5 and
        // totals; typing 0 into a checked row unchecks it.
        r.check->setChecked(wanted);
    }
}

std::int64_t frmSubTopic::CheckedSum() const {
    // The sum is 64 bits because each row may hold up to a billion after RowCount's cap.
    std::int64_t sum = 0;
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        if (m_rows[i].check->isChecked()) {
            sum += RowCount(i);
        }
    }
    return sum;
}

void frmSubTopic::TotalProblemCount() {
    TotalProblemCount(std::nullopt);
}

void frmSubTopic::TotalProblemCount(std::optional<std::size_t> changedRow) {
    std::int64_t sum = CheckedSum();
    // m_limiting stops the nested calls raised by LowerToLimit's own text changes from lowering
    // counts again.
    if (sum > kMaxProblemTotal && !m_limiting) {
        LowerToLimit(changedRow, sum);
        sum = CheckedSum();
    }
    // Only while counts are being lowered can the sum stand above the limit for a moment.
    m_total = static_cast<std::int16_t>(std::min<std::int64_t>(sum, kMaxProblemTotal));
    // A zero total stops the blinking and clears the border; a positive total starts the timer if
    // it is not already running.
    if (m_total <= 0) {
        m_timerAnimate->stop();
        m_picTitle->SetBorder(false);
    } else if (!m_timerAnimate->isActive()) {
        m_timerAnimate->start();
    }
    // The label is set before UpdateSubTopicNext runs, because that method reads it.
    m_lblTotal->setText(QString::number(m_total));
    UpdateSubTopicNext();
}

// The row that pushed the total over gives way first; then rows from the last upwards.
void frmSubTopic::LowerToLimit(std::optional<std::size_t> preferredRow, std::int64_t sum) {
    m_limiting = true;
    std::vector<std::size_t> order;
    // A row index out of range is ignored, and the order is then simply last row to first.
    if (preferredRow && *preferredRow < m_rows.size()) {
        order.push_back(*preferredRow);
    }
    for (std::size_t i = m_rows.size(); i-- > 0;) {
        if (!preferredRow || i != *preferredRow) {
            order.push_back(i);
        }
    }
    // Worked example, with L as the limit: at sum L+30, a changed row at 20 drops to 0 (sum L+10),
    // then the last checked row at 50 drops by 10 to 40 and the loop stops.
    for (const std::size_t row : order) {
        if (sum <= kMaxProblemTotal) {
            break;
        }
        if (!m_rows[row].check->isChecked()) {
            continue;
        }
        const std::int32_t count = RowCount(row);
        const auto lower =
            static_cast<std::int32_t>(std::min<std::int64_t>(count, sum - kMaxProblemTotal));
        // Setting the text raises CountChanged. A row lowered to 0 is unchecked, and its
        // CheckClicked recomputes the total without lowering anything again.
        SetRowCount(row, count - lower);
        sum -= lower;
        // Each lowering is remembered, with its row and new count, for the message.
        m_lowered.emplace_back(row, count - lower);
    }
    m_limiting = false;
    // During Select All the message waits, so that one message covers every row.
    if (!m_bulk) {
        ShowLimitMessage();
    }
}

void frmSubTopic::SetRowCount(std::size_t row, std::int32_t count) {
    m_rows[row].count->setText(QString::number(count));
}

void frmSubTopic::ShowLimitMessage() {
    // If nothing was lowered since the last message, there is no message.
    if (m_lowered.empty()) {
        return;
    }
    QString text = QStringLiteral("The total number of problems cannot exceed ") +
                   frm_sub_topic::Grouped(kMaxProblemTotal) + QStringLiteral(": ");
    // A single row is named with its new count; when several rows were lowered, they are only
    // counted.
    if (m_lowered.size() == 1) {
        const auto& [row, count] = m_lowered.front();
        text += QStringLiteral("the count of \"") + m_rows[row].check->text() +
                QStringLiteral("\" has been lowered to ") + QString::number(count) + '.';
    } else {
        text += QStringLiteral("the counts of ") + QString::number(m_lowered.size()) +
                QStringLiteral(" sub-topics have been lowered.");
    }
    // The list is cleared before the box is shown, so the next message starts afresh.
    m_lowered.clear();
    MsgBox(text.toLatin1().toStdString(), MsgButtons::Ok, MsgIcon::Exclamation);
}

void frmSubTopic::UpdateSubTopicNext() {
    const bool any = m_lblTotal->text().toInt() > 0;
    // Forward button 5 and the Next menu item are on only while the total is above 0.
    m_main.TBBtnState(5, any ? BtnStateEnabled : BtnStateDisabled);
    m_main.MenuState(kMenuNextForm, any);
}

void frmSubTopic::MenuClickSelectAll(std::int16_t valueVal) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // m_bulk holds back the per-row limit messages while every row toggles; the single call below
    // reports them together.
    m_bulk = true;
    for (const Row& r : m_rows) {
        r.check->setChecked(valueVal == 1);
    }
    m_bulk = false;
    ShowLimitMessage();
    // After checking every row the face becomes kUnselectAllFace; after clearing them it becomes
    // kSelectAllFace.
    m_selectAllPicture = valueVal == 1 ? kUnselectAllFace : kSelectAllFace;
    m_cmdSelectAll->SetPicture(SelectionBitmapSource(m_selectAllPicture));
    QApplication::restoreOverrideCursor();
}

void frmSubTopic::ResetSubTopic() {
    m_timerAnimate->stop();
    m_picTitle->SetBorder(false);
    for (const Row& r : m_rows) {
        // Each uncheck sets its count to 0 through CheckClicked.
        r.check->setChecked(false);
    }
    // The final total, 0 once every row is unchecked, stops the blinking and turns Next off.
    TotalProblemCount();
}

// --- The problem set ------------------------------------------------------------------------

std::int16_t frmSubTopic::BuildProblemList(CTemplate& list) {
    // The list starts empty, so each build replaces the previous one.
    list = CTemplate();
    const CSubTopic& catalogue = G().SubTopicList;
    std::int16_t contributing = 0;
    // The rows stand in catalogue order.
    for (std::size_t row = 0; row < m_rows.size(); ++row) {
        if (!m_rows[row].check->isChecked()) {
            continue;
        }
        const std::int32_t count = RowCount(row);
        // Next and Generate Test check the total first; this only keeps a full set quiet.
        for (std::int32_t k = 0; k < count && list.count() < CTemplate::kMaxIds; ++k) {
            list.AddTemplate(catalogue.ID(m_rows[row].entry));
        }
        if (count > 0) {
            // Only rows with a positive count are counted, so a result of 0 means nothing was
            // selected.
            ++contributing;
        }
    }
    return contributing;
}

bool frmSubTopic::CountsReady() {
    // A count still being typed may stand outside its bounds: the bound's own check puts it
    // right, says so and keeps the student in the box.
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        const double value = Val(frm_sub_topic::TextOf(m_rows[i].count));
        if (value < 0 || value > kMaxCount) {
            // Only the first out-of-range row is handled; Next and Generate Test stop there.
            m_CountBounds[i]->LostFocus();
            return false;
        }
    }
    // ... or push the total beyond the limit before the box was left.
    if (CheckedSum() > kMaxProblemTotal) {
        // The row being typed in is passed so that it gives way first. The student sees the
        // lowered counts and the limit message before trying again.
        TotalProblemCount(m_focusRow);
        return false;
    }
    // Totals any counts typed but not yet left, then lets the caller go on.
    TotalProblemCount(m_focusRow);
    return true;
}

void frmSubTopic::ShowTestConfiguration(QWidget* form) {
    // The dialog is modal and parented to the main window, and its result is not read.
    frmConfigureTestMode dialog(&m_main);
    dialog.SetDisplayForm(form);
    dialog.exec();
}

void frmSubTopic::ResetProblemNumber() {
    G().ProblemNumber = 0;
}

void frmSubTopic::FormNext() {
    if (!CountsReady()) {
        return;
    }
    Globals& g = G();
    // The list is built straight into the global problem list; if nothing is checked, no run
    // starts.
    if (BuildProblemList(g.ProblemList) == 0) {
        MsgBox("Please make one or more sub-topic selections", MsgButtons::Ok,
               MsgIcon::Information);
        return;
    }
    if (g.runMode == RunMode::Test) {
        // However the dialog closes, the run goes on.
        ShowTestConfiguration(m_services.problemWindow ? m_services.problemWindow() : this);
    }
    ResetProblemNumber();
    // Before the problem window opens, the number is set to 0 and NextTemplate is called once on
    // the new list.
    g.ProblemList.NextTemplate();
    // m_returns is read before the problem window opens, so a Return during it shows up as a
    // change.
    const std::uint32_t returns = m_returns;
    if (m_services.showProblemWindow) {
        m_services.showProblemWindow();
    }
    // A run that ends before its first problem (test details cancelled, no temporary file) has
    // brought this window back already, shown, enabled and reset like any run's end.
    if (m_returns == returns) {
        MinimiseAndDisable();
    }
}

void frmSubTopic::GenerateTestCommand() {
    if (!CountsReady()) {
        return;
    }
    if (BuildProblemList(G().ProblemList) == 0) {
        MsgBox("Please make one or more sub-topic selections", MsgButtons::Ok);
        return;
    }
    // The built list stays in G().ProblemList for generateTest.
    m_services.generateTest();
}

void frmSubTopic::FormPrev() {
    // The topic window comes back before this one unloads.
    frmTopic::Return(m_main, m_services);
    Unload();
}

// --- Activation -----------------------------------------------------------------------------

void frmSubTopic::Activate() {
    // m_Activated means the toolbar, menu and title are set only once across repeated activations,
    // until Deactivate clears the flag.
    if (!IsMinimised() && !m_Activated) {
        RefreshFileState(m_main);
        TBInit();
        m_main.MenuStateReset();
        MenuInit();
        SetTitlePicture();
        m_main.MenuCaption(kMenuSelectAll, QStringLiteral("Select A&ll"));
        // The button's face follows the caption it now stands for.
        m_selectAllPicture = kSelectAllFace;
        m_cmdSelectAll->SetPicture(SelectionBitmapSource(m_selectAllPicture));
        UpdateStatBar();
        // This runs after TBInit, which turns button 5 off, so the forward button follows the
        // current total.
        UpdateSubTopicNext();
        m_Activated = true;
    }
    ShowControls(true);
    // Pops one override cursor if any is set; Qt does nothing when none is.
    QApplication::restoreOverrideCursor();
}

void frmSubTopic::Deactivate() {
    ShowControls(false);
    m_Activated = false;
}

void frmSubTopic::TBInit() {
    constexpr std::int16_t kStates[] = {BtnStateEnabled, BtnStateDisabled, BtnStateEnabled,
                                        BtnStateEnabled, BtnStateDisabled, BtnStateDisabled};
    for (std::int16_t i = 0; i < 6; ++i) {
        m_main.TBBtnState(i, kStates[i]);
    }
    m_main.TBSetButtonToolTip(0, QStringLiteral("Back to Topics Form"));
    // The forward tooltip depends on the run mode.
    m_main.TBSetButtonToolTip(5, G().runMode == RunMode::Test
                                     ? QStringLiteral("Start the Test")
                                     : QStringLiteral("Go to Practice Problems"));
}

void frmSubTopic::MenuInit() {
    constexpr std::int16_t kItems[] = {0, 2, 1, 3, 6, 7, 11, kMenuSelectAll, 27, 28};
    for (const std::int16_t item : kItems) {
        m_main.MenuState(item, true);
    }
    // Generate Test is no Practitioner's tool, and is offered only where the program has it.
    if (G().runMode != RunMode::Practitioner && m_services.generateTest) {
        m_main.MenuState(frm_sub_topic::kMenuGenerateTest, true);
    }
    m_main.InitMenu();
}

// --- Child-window protocol ------------------------------------------------------------------

bool frmSubTopic::MenuClick(std::int16_t menuIdx) {
    PauseFor(1000);
    switch (menuIdx) {
    case kMenuPrevForm:
        FormPrev();
        return true;
    case kMenuNextForm:
        FormNext();
        return true;
    case frm_sub_topic::kMenuGenerateTest:
        // Without the service, the item is left to the caller.
        if (!m_services.generateTest) {
            return false;
        }
        GenerateTestCommand();
        return true;
    default:
        return false;
    }
}

bool frmSubTopic::TBClick(std::int16_t /*btn*/) {
    // No toolbar click is handled here; the caller gets false for every button.
    return false;
}

bool frmSubTopic::TBMessage(std::int16_t btn) {
    switch (btn) {
    case 0:
        m_main.StatBarMessage(QStringLiteral("Go back to the title selection screen"));
        return true;
    case 5:
        m_main.StatBarMessage(
            G().runMode == RunMode::Test
                ? QStringLiteral("Go forward to take a test based on the currently selected "
                                 "problems")
                : QStringLiteral("Go forward to work on problems based on current selection"));
        return true;
    default:
        return false;
    }
}

void frmSubTopic::UpdateStatBar() {
    m_main.StatBarMessage(
        QStringLiteral("Choose One or More Sub-Topics and then Click the Double-Forward Button"));
}

bool frmSubTopic::eventFilter(QObject* watched, QEvent* event) {
    // A click on the sub-topic picture brings back this window's status text.
    if (watched == m_picSubTopic && event->type() == QEvent::MouseButtonPress) {
        UpdateStatBar();
        return SelectionWindow::eventFilter(watched, event);
    }
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        const Row& r = m_rows[i];
        // Hovering over a row's check box shows that sub-topic's adjusted difficulty level.
        if (watched == r.check && event->type() == QEvent::MouseMove) {
            m_main.StatBarMessage(QStringLiteral("Difficulty level ") +
                                  QString::number(G().SubTopicList.LevelAdjusted(r.subTopic)));
            break;
        }
        if (watched != r.count) {
            continue;
        }
        if (event->type() == QEvent::FocusIn) {
            // m_focusRow tracks the count box being edited; CountsReady passes it on as the row to
            // lower first.
            m_focusRow = i;
        } else if (event->type() == QEvent::FocusOut && m_focusRow == i) {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            // Another window or a menu taking the focus for a while is no leaving of the box.
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
                m_focusRow.reset();
                // The bound's value, not the box text, decides whether the total is recomputed.
                const double value = VariantToDouble(m_CountBounds[i]->Var()->varVal());
                // Out of bounds, the bound puts the nearer bound back, warns and keeps the
                // focus there; the total waits until the box is left again.
                if (value >= 0 && value <= kMaxCount) {
                    TotalProblemCount(i);
                }
            }
        }
        break;
    }
    // No event is consumed here; every event goes on to the base class's filter.
    return SelectionWindow::eventFilter(watched, event);
}

void frmSubTopic::closeEvent(QCloseEvent* event) {
    if (frm_sub_topic::TheSubTopicWindow() == this) {
        frm_sub_topic::TheSubTopicWindow() = nullptr;
    }
    // The problem list is emptied when the window closes.
    G().ProblemList = CTemplate();
    m_timerAnimate->stop();
    m_picTitle->SetBorder(false);
    SelectionWindow::closeEvent(event);
}

} // namespace marovin
