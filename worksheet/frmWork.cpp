#include "worksheet/frmWork.h"

#include "core/Globals.h"
#include "core/TemplateClass.h"
#include "platform/Dialogs.h"
#include "platform/Numbers.h"
#include "shell/frmMain.h"
#include "widgets/DesktopLook.h"
#include "widgets/FormServices.h"
#include "widgets/LeavingCheck.h"
#include "widgets/NumberBoxInput.h"
#include "widgets/Pause.h"
#include "widgets/Resources.h"
#include "widgets/TextTables.h"
#include "widgets/UpDown.h"

#include <QApplication>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRubberBand>
#include <QScrollBar>
#include <QSvgRenderer>
#include <QTableWidget>
#include <QTextEdit>

#include <algorithm>
#include <cmath>

namespace marovin {
namespace frm_work {
namespace {

constexpr const char* kLookingAtFormula = "Looking at the formula needed to solve this problem";
constexpr const char* kSolved = "Problem solved!";
constexpr const char* kNotSolved = "Click the 'Solve' button to display a solution";

// The value boxes all share one size: at least that of the designed box, and room for a
// figure such as "$1,000,000.00" in the desktop's font.
constexpr int kBoxWidth = 104;
constexpr int kBoxHeight = 22;
constexpr int kBoxChars = 14;
// Pictures are drawn from their vector outlines at these sizes of one em, so a formula reads
// as comfortably as a line of the question text and the symbols a little smaller. Each is shown
// at that natural size; a pane too small for it scrolls.
constexpr double kFormulaEm = 34.0;
// What stands in for a picture the program does not have: an empty frame.
constexpr int kMissingSymbolSide = 24;
constexpr int kWordLabelGap = 5;
constexpr int kMissingFormulaWidth = 240;
constexpr int kMissingFormulaHeight = 48;
constexpr int kButtonHeight = 30;
constexpr int kButtonWidth = 96;

// The box of the figure to solve for cannot be typed into and reads in red: "?" until Solve
// fills it. Red in every state, the disabled one included, where the desktop would grey it.
void ShowAsSolveBox(QLineEdit& box) {
    box.setEnabled(false);
    QPalette palette = box.palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Text, QColor(255, 0, 0));
    }
    box.setPalette(palette);
}
constexpr int kSplitBarHeight = 5;

} // namespace
} // namespace frm_work

frmWork::frmWork(frmMain& main, std::function<TemplateClass*()> problemTemplate,
                 std::function<ChildForm*()> problemWindow, QWidget* parent)
    : QWidget(parent), m_main(main), m_problemTemplate(std::move(problemTemplate)),
      m_problemWindow(std::move(problemWindow)) {
    setAttribute(Qt::WA_DeleteOnClose);
    setMouseTracking(true);
    // The panes and their contents are picture boxes, each with a ground of its own: the
    // button face until the load tiles the background behind some of them.
    UseButtonFace(*this);
    for (std::size_t i = 0; i < m_picSplit.size(); ++i) {
        m_picSplit[i] = new QWidget(this);
        UseButtonFace(*m_picSplit[i]);
        m_picSplit[i]->setMouseTracking(true);
        m_picSplit[i]->installEventFilter(this);
    }
    for (std::size_t i = 0; i < m_picData.size(); ++i) {
        m_picData[i] = new QWidget(m_picSplit[i == 0 ? 0 : 1]);
        UseButtonFace(*m_picData[i]);
        m_picData[i]->setMouseTracking(true);
        m_picData[i]->installEventFilter(this);
        m_hsbData[i] = new QScrollBar(Qt::Horizontal, this);
        m_vsbData[i] = new QScrollBar(Qt::Vertical, this);
        m_hsbData[i]->hide();
        m_vsbData[i]->hide();
        QWidget* content = m_picData[i];
        // Each content keeps its own bars, so its scroll position survives a view switch.
        connect(m_hsbData[i], &QScrollBar::valueChanged, content,
                [content](int value) { content->move(-value, content->y()); });
        connect(m_vsbData[i], &QScrollBar::valueChanged, content,
                [content](int value) { content->move(content->x(), -value); });
    }
    m_picData[2]->hide();

    m_picSplitBar = new QWidget(this);
    m_picSplitBar->setAutoFillBackground(true);
    QPalette bar = m_picSplitBar->palette();
    bar.setColor(QPalette::Window, bar.color(QPalette::Button));
    m_picSplitBar->setPalette(bar);
    m_picSplitBar->setCursor(Qt::SplitVCursor);
    m_picSplitBar->setFixedHeight(frm_work::kSplitBarHeight);
    m_picSplitBar->installEventFilter(this);
    m_splitOutline = new QRubberBand(QRubberBand::Line, this);

    m_txtQuestion = new QTextEdit(m_picData[0]);
    m_txtQuestion->setReadOnly(true);
    m_txtQuestion->setAcceptRichText(false);
    m_txtQuestion->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_txtQuestion->setFont(ProblemTextFont());
    m_txtQuestion->hide();

    m_grdData = new QTableWidget(m_picData[2]);
    m_grdData->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grdData->installEventFilter(this);
    m_grdData->hide();

    auto button = [this](const QString& text) {
        auto* b = new QPushButton(text, this);
        // The designed size, or what the words need in the desktop's font.
        b->resize(b->sizeHint().expandedTo(QSize(frm_work::kButtonWidth, frm_work::kButtonHeight)));
        b->hide();
        return b;
    };
    m_cmdSolve = button(QStringLiteral("Solve"));
    m_cmdSolve->setMouseTracking(true);
    m_cmdSolve->installEventFilter(this);
    m_cmdGrid = button(QStringLiteral("Grid"));
    m_cmdNormal = button(QStringLiteral("Normal"));
    connect(m_cmdSolve, &QPushButton::clicked, this, [this] { Solve(); });
    connect(m_cmdGrid, &QPushButton::clicked, this, [this] {
        m_cmdNormal->show();
        m_cmdGrid->hide();
        m_View = 1;
        ArrangePanes();
    });
    connect(m_cmdNormal, &QPushButton::clicked, this, [this] {
        m_cmdGrid->show();
        m_cmdNormal->hide();
        m_View = 0;
        ArrangePanes();
    });
    WindowRegistry::Instance().Register(this);
}

frmWork::~frmWork() {
    WindowRegistry::Instance().Unregister(this);
}

// --- Declarations ---------------------------------------------------------------------------

void frmWork::SetMode(std::int16_t modeVal) {
    if (modeVal >= kModeZavAide && modeVal <= kModeWorksheet) {
        m_Mode = modeVal;
        return;
    }
    MsgBox("frmWork:SetMode:  invalid mode value", MsgButtons::Ok, MsgIcon::Critical);
}

void frmWork::SetFormulaResourceId(const Variant& resourceId) {
    m_FormulaResourceId = resourceId;
}

void frmWork::SetFormulaImage(const std::string& Filename) {
    m_FormulaImageFile = Filename;
}

void frmWork::SetGrid(const CWorkGrid& gridObj) {
    m_GridCopy = gridObj;
    m_Grid = &*m_GridCopy;
}

void frmWork::Titles(const std::string& /*title*/, const std::string& /*titleY*/) {}

void frmWork::AssignVal(const std::string& varName, const Variant& varVal) {
    for (std::size_t pos = 0; pos < m_Vars.size(); ++pos) {
        if (m_Vars[pos].varName() == varName) {
            m_Vars[pos].setVarVal(varVal);
            if (pos < m_txtValue.size()) {
                const QString text = QString::fromStdString(FormatVarText(pos + 1));
                if (m_txtValue[pos]->text() == text) {
                    // The same text raises no change of its own, yet the value must still
                    // take the precision it is shown with.
                    ValueChanged(pos);
                } else {
                    m_txtValue[pos]->setText(text);
                }
            }
            return;
        }
    }
}

void frmWork::Show() {
    const bool loading = !m_loaded;
    if (!m_loaded) {
        m_loaded = true;
        if (m_Mode == 0) {
            MsgBox("frmWork:EventLoad:  m_Mode needs a value", MsgButtons::Ok, MsgIcon::Critical,
                   kInternalError);
        }
        if (m_Vars.empty()) {
            MsgBox("No variables assigned to m_Vars", MsgButtons::Ok, MsgIcon::Critical,
                   kInternalError);
            // Never shown: the window goes as soon as control returns to the event loop.
            deleteLater();
            return;
        }
        EventLoad();
    }
    m_main.ShowAidWindow(*this);
    ArrangePanes();
    if (loading) {
        // Shown before its pane had its size, the question scrolled to keep its caret in a view
        // of no height: a question longer than its pane is read from its first line.
        m_txtQuestion->verticalScrollBar()->setValue(0);
    }
}

// --- Loading --------------------------------------------------------------------------------

void frmWork::EventLoad() {
    if (m_Mode != kModeZavAide) {
        // Behind the window, the bottom pane and the variable panel; the question or formula
        // of the top pane and the grid keep their plain ground.
        TileBackground(*this);
        TileBackground(*m_picSplit[1]);
        TileBackground(*m_picData[1]);
    }
    InitFromMode();
    const std::size_t n = m_Vars.size();
    m_HasDecimalPoint.assign(n, false);
    m_HasMinus.assign(n, false);
    for (std::size_t i = 0; i < n; ++i) {
        const double value = VariantToDouble(m_Vars[i].varVal());
        m_HasDecimalPoint[i] = GeneralText(value).find('.') != std::string::npos;
        m_HasMinus[i] = value < 0;
    }
    setWindowTitle(m_Caption);
    BuildVariableControls();
    LayoutTwoColumns();
    ShowVariableControls();
}

void frmWork::InitFromMode() {
    switch (m_Mode) {
    case kModeZavAide:
        m_Caption = QStringLiteral("ZavAide");
        break;
    case kModeZavDoc:
        m_Caption = QStringLiteral("ZavDoc");
        break;
    case kModeWorksheet:
        m_Caption = QStringLiteral("Worksheet");
        break;
    default:
        MsgBox("frmWork:InitFromMode:  m_Mode has invalid value", MsgButtons::Ok, MsgIcon::Critical,
               kInternalError);
        return;
    }
    m_SplitPercent = 50;
    m_picSplitBar->setEnabled(true);
}

QLabel* frmWork::MakePicture(const Variant& resourceId, double emPixels, QWidget* parent) const {
    auto* label = new QLabel(parent);
    const QString name = PictureName(resourceId);
    const QString path = name.isEmpty() ? QString() : FindPictureResource(name);
    // A label of words ("Cost of Goods") heads its box in the desktop's face, as the box's
    // figure is set; only symbols and formulas are drawn from their pictures.
    const QString words =
        emPixels == frm_work::kFormulaEm || path.isEmpty() ? QString() : PictureWords(name);
    if (!words.isEmpty()) {
        label->setFont(ProblemTextFont());
        label->setText(words);
        // A little apart from the box the words stand beside.
        label->setContentsMargins(0, 0, frm_work::kWordLabelGap, 0);
        label->resize(label->sizeHint());
        return label;
    }
    QPixmap pixmap;
    if (!path.isEmpty()) {
        const QSvgRenderer renderer(path);
        const QRectF box = renderer.viewBoxF();
        if (renderer.isValid() && !box.isEmpty()) {
            // Drawn for the screen's pixel density, so the outlines stay crisp.
            const qreal ratio = std::max<qreal>(1.0, qApp->devicePixelRatio());
            pixmap =
                RenderPicture(name, std::ceil(box.height() / kPictureUnitsPerEm * emPixels), ratio);
        }
    }
    if (pixmap.isNull()) {
        // A picture the program does not have still leaves its place: an empty frame.
        label->setFrameShape(QFrame::Box);
        const bool formula = emPixels == frm_work::kFormulaEm;
        label->resize(formula ? frm_work::kMissingFormulaWidth : frm_work::kMissingSymbolSide,
                      formula ? frm_work::kMissingFormulaHeight : frm_work::kMissingSymbolSide);
        return label;
    }
    label->setPixmap(pixmap);
    label->resize(pixmap.deviceIndependentSize().toSize());
    return label;
}

void frmWork::BuildVariableControls() {
    const std::size_t n = m_Vars.size();
    QWidget* panel = m_picData[1];
    for (std::size_t i = 0; i < n; ++i) {
        auto* box = new QLineEdit(panel);
        box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The figures of the problem, in the face and size of its question.
        box->setFont(ProblemTextFont());
        const QFontMetrics metrics = box->fontMetrics();
        box->resize(std::max(frm_work::kBoxWidth, metrics.averageCharWidth() * frm_work::kBoxChars),
                    std::max(frm_work::kBoxHeight, box->sizeHint().height()));
        box->hide();
        box->installEventFilter(this);
        m_txtValue.push_back(box);
        connect(box, &QLineEdit::textChanged, this, [this, i] { ValueChanged(i); });

        const Variant id = i < m_ResourceIds.size() ? m_ResourceIds[i] : Variant{};
        QLabel* picture = MakePicture(id, kSymbolEm, panel);
        picture->hide();
        picture->raise();
        m_imaVar.push_back(picture);
        m_MaxPictureHeight = std::max(m_MaxPictureHeight, picture->height());
        m_MaxPictureWidth = std::max(m_MaxPictureWidth, picture->width());

        if (i == 0 || m_Mode == kModeWorksheet) {
            auto* upDown = new UpDown(panel);
            upDown->hide();
            connect(upDown, &UpDown::upClicked, this, [this, i] { StepValue(i, true); });
            connect(upDown, &UpDown::downClicked, this, [this, i] { StepValue(i, false); });
            m_updVar.push_back(upDown);
        }

        // Setting the text reads it back: from here on the value is the one shown.
        if (m_Vars[i].varSolve()) {
            frm_work::ShowAsSolveBox(*box);
            SetBoxText(i, "?");
        } else {
            SetBoxText(i, FormatVarText(i + 1));
        }
    }

    FitBoxWidths();

    m_formula = MakePicture(m_FormulaResourceId, frm_work::kFormulaEm,
                            m_Mode == kModeZavAide ? m_picData[1] : m_picData[0]);
    m_formula->move(0, 0);
    m_formula->setMouseTracking(true);
    if (m_Mode != kModeZavAide) {
        m_picData[0]->resize(m_formula->size());
    }
    m_txtQuestion->setPlainText(QString::fromStdString(m_QuestionText));
    // The question's tables in columns, as the problem window shows them.
    LineUpTables(*m_txtQuestion->document());
    if (m_Grid) {
        FillGrid();
    }
    // The keyboard goes through the values in their order, then to the buttons under them.
    QWidget* previous = m_txtQuestion;
    for (QLineEdit* box : m_txtValue) {
        setTabOrder(previous, box);
        previous = box;
    }
    for (QWidget* button : {static_cast<QWidget*>(m_cmdSolve), static_cast<QWidget*>(m_cmdGrid),
                            static_cast<QWidget*>(m_cmdNormal)}) {
        setTabOrder(previous, button);
        previous = button;
    }
}

void frmWork::ShowVariableControls() {
    const bool boxes = m_Mode == kModeZavDoc || m_Mode == kModeWorksheet;
    for (std::size_t i = 0; i < m_txtValue.size(); ++i) {
        m_txtValue[i]->setVisible(boxes);
        m_imaVar[i]->setVisible(boxes);
    }
    for (std::size_t i = 0; i < m_updVar.size(); ++i) {
        m_updVar[i]->setVisible(m_Mode == kModeWorksheet && !m_Vars[i].varSolve());
    }
    m_cmdSolve->setVisible(boxes);
    m_txtQuestion->setVisible(m_Mode == kModeZavAide || m_Mode == kModeZavDoc);
    m_formula->setVisible(m_Mode != kModeZavDoc && m_Mode != 0);
    m_cmdGrid->setVisible(m_Grid != nullptr);
}

QLineEdit* frmWork::txtValue(std::size_t i) const {
    return i < m_txtValue.size() ? m_txtValue[i] : nullptr;
}

QLabel* frmWork::imaVar(std::size_t i) const {
    return i < m_imaVar.size() ? m_imaVar[i] : nullptr;
}

UpDown* frmWork::updVar(std::size_t i) const {
    return i < m_updVar.size() ? m_updVar[i] : nullptr;
}

// --- Frame ----------------------------------------------------------------------------------

bool frmWork::MenuClick(std::int16_t menuIdx) {
    PauseFor(1000);
    switch (menuIdx) {
    case 12: {
        if (TemplateClass* t = m_problemTemplate ? m_problemTemplate() : nullptr) {
            t->SolveEquation(*this, m_Vars);
        }
        return true;
    }
    case 14:
        if (m_View == 1) {
            m_View = 0;
            UpdateModeMenuChecks();
            ArrangePanes();
        }
        return true;
    case 15:
        if (m_View == 0) {
            m_View = 1;
            UpdateModeMenuChecks();
            ArrangePanes();
        }
        return true;
    // This window already shows what was asked for.
    case 21:
        if (m_Mode == kModeWorksheet) {
            return true;
        }
        break;
    case 23:
        if (m_Mode == kModeZavAide) {
            return true;
        }
        break;
    case 24:
        if (m_Mode == kModeZavDoc) {
            return true;
        }
        break;
    default:
        break;
    }
    return PassProblemCommand(m_problemWindow ? m_problemWindow() : nullptr, this, menuIdx);
}

bool frmWork::TBClick(std::int16_t btn) {
    if (btn == 5) {
        MenuClick(8);
        return true;
    }
    return ProblemToolbarClick(*this, btn);
}

bool frmWork::TBMessage(std::int16_t btn) {
    return ProblemToolbarMessage(m_main, btn);
}

bool PassProblemCommand(ChildForm* problem, QWidget* self, std::int16_t menuIdx) {
    std::int16_t show = 0; // the sidebar key to show first; 0 for none
    if ((menuIdx >= 6 && menuIdx <= 10) || menuIdx == 20) {
        show = 10;
    } else if (menuIdx >= 21 && menuIdx <= 26) {
        show = static_cast<std::int16_t>(menuIdx - 10);
    } else if (menuIdx < 0 || menuIdx > 5) {
        return false;
    }
    if (problem) {
        PassOnToTheProblemWindow(*problem, self, show, menuIdx);
    }
    return true;
}

bool ProblemToolbarClick(ChildForm& self, std::int16_t btn) {
    switch (btn) {
    case 0:
        self.MenuClick(7);
        return true;
    case 1:
        self.MenuClick(9);
        return true;
    case 4:
        self.MenuClick(10);
        return true;
    default:
        return false;
    }
}

void ProblemSidebarStates(frmMain& main) {
    const Globals& g = G();
    auto state = [&main](std::int16_t btn, bool enabled) {
        main.SBBtnState(btn, enabled ? BtnStateEnabled : BtnStateDisabled);
    };
    switch (g.runMode) {
    case RunMode::Practice:
        for (std::int16_t b = 10; b <= 16; ++b) {
            state(b, true);
        }
        break;
    case RunMode::Practitioner:
        state(10, g.ProblemViewShown());
        state(11, true);
        state(12, true);
        state(13, false);
        state(14, false);
        state(15, true);
        state(16, true);
        break;
    case RunMode::Test:
        state(10, true);
        state(11, false);
        state(12, false);
        state(13, g.ZavAideAllowed);
        state(14, false);
        state(15, g.ZavHelpAllowed);
        state(16, g.ZavTextAllowed);
        break;
    default:
        MsgBox("Unknown run mode", MsgButtons::Ok, MsgIcon::Critical);
        break;
    }
}

bool ProblemToolbarMessage(frmMain& main, std::int16_t btn) {
    switch (btn) {
    case 0:
        main.StatBarMessage(QStringLiteral("Go back to the sub-topic selection screen"));
        break;
    case 1:
        main.StatBarMessage(QStringLiteral("Go back to the previous problem"));
        break;
    case 4:
        main.StatBarMessage(QStringLiteral("Go forward to the next problem"));
        break;
    default:
        return false;
    }
    return true;
}

void frmWork::UpdateStatBar() {
    if (m_Mode == kModeZavAide) {
        m_main.StatBarMessage(QString::fromLatin1(frm_work::kLookingAtFormula));
        return;
    }
    m_main.StatBarMessage(
        QString::fromLatin1(IsSolved() ? frm_work::kSolved : frm_work::kNotSolved));
}

void frmWork::Activate() {
    TBInit();
    SBInit();
    m_main.MenuStateReset();
    MenuInit();
    UpdateStatBar();
    // The keyboard starts on Solve, the worksheet's default button (Tab reaches the values),
    // or on the question where there is nothing to solve.
    const QWidget* focus = focusWidget();
    if (!focus || !focus->isVisibleTo(this)) {
        if (m_cmdSolve->isVisibleTo(this)) {
            m_cmdSolve->setFocus(Qt::OtherFocusReason);
        } else if (m_txtQuestion->isVisibleTo(this)) {
            m_txtQuestion->setFocus(Qt::OtherFocusReason);
        }
    }
    // The problem window shows the hourglass while it opens the worksheet.
    if (QApplication::overrideCursor()) {
        QApplication::restoreOverrideCursor();
    }
}

void frmWork::CloseRequested() {
    frmMain::CloseAidWindow(*this, m_problemWindow ? m_problemWindow() : nullptr);
}

void frmWork::SBClick(std::int16_t Button, QWidget* /*frm*/) {
    if ((Button == 11 && m_Mode == kModeWorksheet) || (Button == 13 && m_Mode == kModeZavAide) ||
        (Button == 14 && m_Mode == kModeZavDoc)) {
        return;
    }
    if (ChildForm* problem = m_problemWindow ? m_problemWindow() : nullptr) {
        problem->SBClick(Button, this);
    }
}

void frmWork::MenuInit() {
    const Globals& g = G();
    for (std::int16_t i = 0; i <= 7; ++i) {
        m_main.MenuState(i, true);
    }
    if (g.runMode != RunMode::Practitioner) {
        m_main.MenuState(9, true);
        m_main.MenuState(10, true);
    }
    if (!(g.runMode == RunMode::Test && !g.ZavCalcAllowed)) {
        m_main.MenuState(11, true);
    }
    m_main.MenuState(12, true);
    if (m_Grid) {
        m_main.MenuState(13, true);
        UpdateModeMenuChecks();
    } else {
        m_main.MenuState(13, false);
    }
    const bool practice = g.runMode == RunMode::Practice;
    const bool test = g.runMode == RunMode::Test;
    m_main.MenuState(20, g.ProblemViewShown());
    m_main.MenuState(21, !test);
    m_main.MenuState(22, !test);
    m_main.MenuState(23, practice || (test && g.ZavAideAllowed));
    m_main.MenuState(24, practice);
    m_main.MenuState(25, !test || g.ZavHelpAllowed);
    m_main.MenuState(26, !test || g.ZavTextAllowed);
    m_main.MenuState(27, true);
    m_main.MenuState(28, true);
    m_main.InitMenu();
}

void frmWork::UpdateModeMenuChecks() {
    m_main.MenuStateChecked(14, m_View == 0);
    m_main.MenuStateChecked(15, m_View == 1);
}

void frmWork::SBInit() {
    ProblemSidebarStates(m_main);
    switch (m_Mode) {
    case kModeZavAide:
        m_main.SBBtnActive(13);
        break;
    case kModeZavDoc:
        m_main.SBBtnActive(14);
        break;
    case kModeWorksheet:
        m_main.SBBtnActive(11);
        break;
    default:
        break;
    }
}

void frmWork::TBInit() {
    const Globals& g = G();
    for (const std::int16_t b :
         {std::int16_t{0}, std::int16_t{1}, std::int16_t{3}, std::int16_t{4}}) {
        m_main.TBBtnState(b, BtnStateEnabled);
    }
    m_main.TBBtnState(2, g.runMode == RunMode::Test && !g.ZavCalcAllowed ? BtnStateDisabled
                                                                         : BtnStateEnabled);
    m_main.TBBtnState(5, BtnStateDisabled);
    m_main.TBSetButtonToolTip(0, QStringLiteral("Back to Sub-topics Form"));
    m_main.TBSetButtonToolTip(1, QStringLiteral("Previous Problem"));
    m_main.TBSetButtonToolTip(4, QStringLiteral("Next Problem"));
}

void frmWork::mouseMoveEvent(QMouseEvent* event) {
    QWidget::mouseMoveEvent(event);
    // A move over a control that lets it pass (Solve, a pane) reaches the window as well; only
    // the window's own background shows the window's status text, so the control's stays.
    if (childAt(event->position().toPoint()) == nullptr) {
        UpdateStatBar();
    }
}

bool frmWork::eventFilter(QObject* watched, QEvent* event) {
    for (std::size_t i = 0; i < m_txtValue.size(); ++i) {
        if (watched == m_txtValue[i]) {
            return ValueBoxEvent(i, *event);
        }
    }
    if (watched == m_grdData) {
        return GridEvent(*event);
    }
    if (watched == m_picSplitBar) {
        return SplitBarEvent(*event);
    }
    if (event->type() == QEvent::MouseMove) {
        HoverHint(*watched);
    }
    return QWidget::eventFilter(watched, event);
}

bool frmWork::ValueBoxEvent(std::size_t i, QEvent& event) {
    const QEvent::Type type = event.type();
    if (i < m_Vars.size() && TakePastedText(*m_txtValue[i], event, ValueRules(i))) {
        return true;
    }
    if (type == QEvent::KeyPress) {
        const auto& key = static_cast<QKeyEvent&>(event);
        // Select all, copy, cut, undo and redo work as in any line edit.
        if (IsEditingCommand(key)) {
            return false;
        }
        const QString text = key.text();
        // Keys without a character (arrows, Delete, Tab) never reach the filter.
        if (text.size() != 1 || key.key() == Qt::Key_Delete || key.key() == Qt::Key_Tab ||
            key.key() == Qt::Key_Backtab) {
            return false;
        }
        return !ValueKeyPress(i, text.front());
    }
    if (type == QEvent::FocusIn || type == QEvent::FocusOut) {
        // Another window taking the activation (a message box, another program) is neither
        // leaving the box nor coming back to it.
        auto& focus = static_cast<QFocusEvent&>(event);
        const Qt::FocusReason reason = focus.reason();
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) {
            return false;
        }
        if (type == QEvent::FocusIn) {
            ValueGotFocus(i);
            return false;
        }
        QLineEdit* box = m_txtValue[i];
        return LeaveBox(*box, focus, [this, i, box] {
            return i >= m_txtValue.size() || m_txtValue[i] != box || ValueLostFocus(i);
        });
    }
    return false;
}

bool frmWork::GridEvent(QEvent& event) {
    if (event.type() != QEvent::KeyPress) {
        return false;
    }
    const QString text = static_cast<QKeyEvent&>(event).text();
    if (text.size() == 1 && (text.front() == u'<' || text.front() == u'>')) {
        GridKey(text.front());
        return true;
    }
    return false;
}

bool frmWork::SplitBarEvent(QEvent& event) {
    const QEvent::Type type = event.type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove &&
        type != QEvent::MouseButtonRelease) {
        return false;
    }
    const auto& mouse = static_cast<QMouseEvent&>(event);
    const int y = m_picSplitBar->mapTo(this, mouse.position().toPoint()).y();
    const std::array<QWidget*, 5> held{m_picData[0], m_picData[1], m_picData[2], m_txtQuestion,
                                       txtValue(0)};
    if (type == QEvent::MouseButtonPress && mouse.button() == Qt::LeftButton) {
        m_draggingSplit = true;
        for (QWidget* w : held) {
            if (w) {
                w->setEnabled(false);
            }
        }
        m_splitOutline->setGeometry(0, m_picSplitBar->y(), width(), frm_work::kSplitBarHeight);
        m_splitOutline->show();
        m_splitOutline->raise();
    } else if (type == QEvent::MouseMove && m_draggingSplit) {
        m_splitOutline->move(0, y);
    } else if (type == QEvent::MouseButtonRelease && m_draggingSplit) {
        m_draggingSplit = false;
        m_splitOutline->hide();
        for (QWidget* w : held) {
            if (w) {
                // The solve boxes stay disabled: only the first box is a given one.
                w->setEnabled(w != txtValue(0) || !m_Vars[0].varSolve());
            }
        }
        const QPoint at = m_picSplitBar->mapTo(this, mouse.position().toPoint());
        // Only a drop inside one of the panes moves the split.
        if (at.x() >= 0 && at.x() < width() &&
            (m_picSplit[0]->geometry().contains(at) || m_picSplit[1]->geometry().contains(at))) {
            DropSplitBar(at.y());
        }
    }
    return true;
}

void frmWork::HoverHint(const QObject& watched) {
    if (&watched == m_cmdSolve) {
        m_main.StatBarMessage(QStringLiteral("Click this button to solve the problem"));
        return;
    }
    for (std::size_t i = 0; i < m_picData.size(); ++i) {
        if (&watched == m_picData[i] || (i < m_picSplit.size() && &watched == m_picSplit[i])) {
            if (i == 0) {
                m_main.StatBarMessage(QString::fromLatin1(frm_work::kLookingAtFormula));
            } else {
                UpdateStatBar();
            }
            return;
        }
    }
}

} // namespace marovin
