// The graphsheet window: its controls, the inputs it offers, their bounds and its place among
// the program's windows. The graph is sampled and drawn in frmGraph_plot.cpp.

#include "worksheet/frmGraph.h"

#include "core/Globals.h"
#include "platform/Dialogs.h"
#include "shell/frmMain.h"
#include "widgets/CBound.h"
#include "widgets/FormServices.h"
#include "widgets/Pause.h"
#include "widgets/Resources.h"
#include "worksheet/frmWork.h"
#include "worksheet/frmGraphParameters.h"

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSvgRenderer>

#include <algorithm>
#include <cmath>
#include <string>

namespace marovin {
namespace frm_graph {
namespace {

constexpr const char* kStatus = "Graphing a relationship between 2 variables";

// The title picture, 30 pixels from the top and centred; the chart 15 pixels under it, with the
// y picture 30 pixels from the left edge and the options 30 pixels from the right one, each 15
// pixels from the chart. The chart ends 45 pixels above the bottom edge, leaving room under it
// for the x picture, 15 pixels down, and the Edit button, 5 pixels down at its right end.
constexpr QSize kTitleSize(400, 80);
constexpr int kTitleTop = 30;
constexpr int kSide = 30;
constexpr int kChartGap = 15;
constexpr int kChartBottom = 45;
constexpr int kEditGap = 5;
constexpr int kEditWidth = 80;
constexpr int kEditHeight = 32;
// The first option's top.
constexpr int kOptionsTop = 30;

// The title picture: the window's name and what the graph shows, drawn in the desktop's face.
QPixmap TitlePicture(const QWidget& window) {
    const qreal ratio = std::max<qreal>(1.0, window.devicePixelRatioF());
    QPixmap picture(kTitleSize * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setPen(window.palette().color(QPalette::WindowText));
    QFont name = window.font();
    name.setPointSizeF(name.pointSizeF() * 1.8);
    name.setBold(true);
    painter.setFont(name);
    const QRect whole(QPoint(0, 0), kTitleSize);
    QRect nameRect;
    painter.drawText(whole, Qt::AlignHCenter | Qt::AlignTop, QStringLiteral("Graphsheet"),
                     &nameRect);
    painter.setFont(window.font());
    painter.drawText(whole.adjusted(0, nameRect.height(), 0, 0),
                     Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap,
                     QStringLiteral("The dependent variable on the y axis against the selected "
                                    "independent variable on the x axis"));
    return picture;
}

} // namespace
} // namespace frm_graph

frmGraph::frmGraph(frmMain& main, std::function<TemplateClass*()> problemTemplate,
                   std::function<ChildForm*()> problemWindow, QWidget* parent)
    : QWidget(parent), m_main(main), m_problemTemplate(std::move(problemTemplate)),
      m_problemWindow(std::move(problemWindow)) {
    setAttribute(Qt::WA_DeleteOnClose);
    UseButtonFace(*this);
    TileBackground(*this);
    m_picTitle = new QLabel(this);
    m_picTitle->setPixmap(frm_graph::TitlePicture(*this));
    m_picTitle->resize(frm_graph::kTitleSize);
    m_picTitle->move(0, frm_graph::kTitleTop);

    auto* chart = new QChart();
    chart->legend()->hide();
    m_graMain = new QChartView(chart, this);
    m_graMain->setRenderHint(QPainter::Antialiasing);

    // Sized to their pictures; no room taken while a picture is missing.
    m_imaDependent = new QLabel(this);
    m_imaDependent->resize(0, 0);
    m_imaIndependent = new QLabel(this);
    m_imaIndependent->resize(0, 0);

    m_cmdGraph = new QPushButton(QStringLiteral("Edit"), this);
    // The designed size, or what the word needs in the desktop's font.
    m_cmdGraph->resize(
        m_cmdGraph->sizeHint().expandedTo(QSize(frm_graph::kEditWidth, frm_graph::kEditHeight)));
    connect(m_cmdGraph, &QPushButton::clicked, this, [this] { EditParameters(); });

    auto hiddenBox = [this] {
        auto* box = new QLineEdit(this);
        box->setAlignment(Qt::AlignRight);
        box->hide();
        return box;
    };
    m_txtLB = hiddenBox();
    m_txtUB = hiddenBox();
    m_txtSample = hiddenBox();
    WindowRegistry::Instance().Register(this);
}

frmGraph::~frmGraph() {
    WindowRegistry::Instance().Unregister(this);
}

// --- Declarations ---------------------------------------------------------------------------

void frmGraph::Titles(const std::string& title, const std::string& titleY) {
    m_title = title;
    m_titleY = titleY;
}

CForVar* frmGraph::VarNamed(const std::string& name) {
    const auto found = std::find_if(m_Vars.begin(), m_Vars.end(),
                                    [&name](const CForVar& v) { return v.varName() == name; });
    return found == m_Vars.end() ? nullptr : &*found;
}

void frmGraph::AssignVal(const std::string& varName, const Variant& varVal) {
    if (CForVar* v = VarNamed(varName)) {
        v->setVarVal(static_cast<float>(VariantToDouble(varVal)));
    }
    // The report is the current row's point whether or not a variable has the name; a later
    // report for the same row replaces it. A figure without a value leaves the row out of the
    // line.
    if (m_CurrentRow < m_RowValues.size()) {
        const auto y = static_cast<double>(static_cast<float>(VariantToDouble(varVal)));
        m_RowValues[m_CurrentRow] = std::isfinite(y) ? std::optional<double>(y) : std::nullopt;
        if (!m_plotting) {
            RedrawSeries();
        }
    }
}

std::string frmGraph::PlottedVariable() const {
    if (!m_plotting || m_OptionCount == 0) {
        return {};
    }
    return m_Vars[m_OptionVar[static_cast<std::size_t>(m_ChosenOption)]].varName();
}

void frmGraph::PlotPartner(const std::string& varName, const std::string& partnerName,
                           double total) {
    if (CForVar* v = VarNamed(varName)) {
        v->setPlotPartner(partnerName, total);
    }
}

void frmGraph::Show() {
    if (!m_loaded) {
        m_loaded = true;
        if (m_Vars.empty()) {
            MsgBox("No variables assigned to m_Vars", MsgButtons::Ok, MsgIcon::Critical,
                   kInternalError);
            // Never shown: the window goes as soon as control returns to the event loop.
            deleteLater();
            return;
        }
        InitGraphsheet();
    }
    m_main.ShowAidWindow(*this);
    LayoutGraphsheet();
}

// --- Loading --------------------------------------------------------------------------------

void frmGraph::InitGraphsheet() {
    setWindowTitle(QStringLiteral("Graphsheet"));
    TBInit();
    m_main.MenuStateReset();
    MenuInit();
    Chart()->setTitle(QString::fromStdString(m_title));
    BuildVariableOptions();
    InitSampleBound();
}

QLabel* frmGraph::MakePicture(std::size_t position, QWidget* parent) const {
    auto* label = new QLabel(parent);
    // Only variables declared with a resource picture have one; a picture file is not shown.
    if (m_ResourceIds.size() != m_Vars.size() || position >= m_ResourceIds.size()) {
        return label;
    }
    const QString name = PictureName(m_ResourceIds[position]);
    const QString path = name.isEmpty() ? QString() : FindPictureResource(name);
    if (path.isEmpty()) {
        return label;
    }
    const QSvgRenderer renderer(path);
    const QRectF box = renderer.viewBoxF();
    if (!renderer.isValid() || box.isEmpty()) {
        return label;
    }
    const qreal ratio = std::max<qreal>(1.0, qApp->devicePixelRatio());
    const QPixmap pixmap =
        RenderPicture(name, std::ceil(box.height() / kPictureUnitsPerEm * kSymbolEm), ratio);
    if (!pixmap.isNull()) {
        label->setPixmap(pixmap);
        label->resize(pixmap.deviceIndependentSize().toSize());
    }
    return label;
}

void frmGraph::BuildVariableOptions() {
    for (std::size_t k = 0; k < m_Vars.size(); ++k) {
        const CForVar& v = m_Vars[k];
        if (v.varSolve()) {
            // With several unknowns the last one's picture stays.
            QLabel* picture = MakePicture(k, this);
            m_imaDependent->setPixmap(picture->pixmap());
            m_imaDependent->resize(picture->size());
            delete picture;
            continue;
        }
        if (v.varDisplayMode() == CForVar::kNotPlottable ||
            static_cast<std::size_t>(m_OptionCount) >= kMaxOptions) {
            continue;
        }
        const std::size_t i = static_cast<std::size_t>(m_OptionCount);
        auto* option = new QRadioButton(this);
        option->resize(option->sizeHint());
        QLabel* picture = MakePicture(k, this);
        picture->raise();
        picture->installEventFilter(this);
        connect(option, &QRadioButton::clicked, this, [this, i] { OptionClick(i); });
        m_optVar.push_back(option);
        m_imaVar.push_back(picture);
        m_OptionVar[i] = k;
        m_MaxPictureWidth = std::max(m_MaxPictureWidth, picture->width());
        ++m_OptionCount;
    }
    // Each option as tall as the tallest picture, so that a picture centred on its option never
    // reaches into the next one's.
    int tallest = 0;
    for (const QLabel* picture : m_imaVar) {
        tallest = std::max(tallest, picture->height());
    }
    int top = frm_graph::kOptionsTop;
    for (std::size_t i = 0; i < m_optVar.size(); ++i) {
        QRadioButton* option = m_optVar[i];
        option->setGeometry(option->x(), top, option->width(), std::max(option->height(), tallest));
        QLabel* picture = m_imaVar[i];
        picture->move(picture->x(), top + (option->height() / 2 - picture->height() / 2));
        top += option->height();
    }
    m_imaDependent->move(frm_graph::kSide, m_imaDependent->y());
    m_graMain->move(m_imaDependent->x() + m_imaDependent->width() + frm_graph::kChartGap,
                    m_picTitle->y() + m_picTitle->height() + frm_graph::kChartGap);
}

void frmGraph::InitSampleBound() {
    m_SampleCount = std::make_unique<CBound>();
    m_SampleCount->InitVar("Samples", std::int16_t{30}, CForVar::kWhole, 0, false, std::int16_t{2},
                           std::int16_t{100}, std::int16_t{1}, "", " points", m_txtSample);
    m_SampleCount->Refresh();
    if (m_OptionCount > 0) {
        m_optVar[0]->setChecked(true);
        OptionClick(0);
    }
}

void frmGraph::ChooseBounds(std::size_t i, const Variant& lower, const Variant& upper) {
    const CForVar& v = m_Vars[m_OptionVar[i]];
    auto editor = [&v](const Variant& value, QLineEdit* box) {
        auto bound = std::make_unique<CBound>();
        bound->InitVar(v.varName(), value, v.varType(), v.varDecimal(), v.varSolve(), v.varLBound(),
                       v.varUBound(), v.varIncrement(), v.varPrefix(), v.varSuffix(), box);
        return bound;
    };
    // The values become those shown, rounded to the variable's decimals: written into boxes
    // emptied first, since a box whose text stays as it was leaves the value as it is.
    m_LowerBound.reset();
    m_UpperBound.reset();
    m_txtLB->clear();
    m_txtUB->clear();
    m_LowerBound = editor(lower, m_txtLB);
    m_UpperBound = editor(upper, m_txtUB);
    m_LowerBound->Refresh();
    m_UpperBound->Refresh();
    m_ChosenOption = static_cast<std::int16_t>(i);
}

bool frmGraph::PlotTheBounds() {
    return PlotGraph(static_cast<float>(VariantToDouble(m_LowerBound->Var()->varVal())),
                     static_cast<float>(VariantToDouble(m_UpperBound->Var()->varVal())),
                     static_cast<std::int16_t>(VariantToDouble(m_SampleCount->Var()->varVal())));
}

void frmGraph::OptionClick(std::size_t i) {
    // The graph on display, with the input and the bounds it was drawn for.
    const bool drawn = !m_RowX.empty();
    const auto shown = static_cast<std::size_t>(m_ChosenOption);
    const Variant shownLower = m_LowerBound ? m_LowerBound->Var()->varVal() : Variant();
    const Variant shownUpper = m_UpperBound ? m_UpperBound->Var()->varVal() : Variant();

    // Every choice starts over the chosen input's whole bounds.
    const CForVar& v = m_Vars[m_OptionVar[i]];
    ChooseBounds(i, v.varLBound(), v.varUBound());
    if (!PlotTheBounds() && drawn && shown != i) {
        // An input its bounds fix has no range to plot, as the message said. The graph on
        // display stays, and so do the input it was drawn against, that input's picture under
        // the axis and its bounds for Edit: nothing claims the line for the input that could
        // not be plotted.
        ChooseBounds(shown, shownLower, shownUpper);
        m_optVar[shown]->setChecked(true);
        return;
    }
    QLabel* picture = MakePicture(m_OptionVar[i], this);
    m_imaIndependent->setPixmap(picture->pixmap());
    m_imaIndependent->resize(picture->size());
    delete picture;
    LayoutGraphsheet();
}

void frmGraph::EditParameters() {
    if (!m_SampleCount || !m_LowerBound || !m_UpperBound) {
        return;
    }
    {
        frmGraphParameters dialog(this);
        dialog.SetVars(*m_SampleCount, *m_LowerBound, *m_UpperBound);
        dialog.exec();
    }
    // OK or Cancel: the values entered are plotted either way.
    PlotTheBounds();
}

// --- Frame ----------------------------------------------------------------------------------

bool frmGraph::MenuClick(std::int16_t menuIdx) {
    PauseFor(1000);
    if (menuIdx == 22) {
        return true; // the graphsheet is on display already
    }
    return PassProblemCommand(m_problemWindow ? m_problemWindow() : nullptr, this, menuIdx);
}

bool frmGraph::TBClick(std::int16_t btn) {
    return ProblemToolbarClick(*this, btn);
}

bool frmGraph::TBMessage(std::int16_t btn) {
    return ProblemToolbarMessage(m_main, btn);
}

void frmGraph::UpdateStatBar() {
    m_main.StatBarMessage(QString::fromLatin1(frm_graph::kStatus));
}

void frmGraph::Activate() {
    TBInit();
    SBInit();
    m_main.MenuStateReset();
    MenuInit();
    UpdateStatBar();
    // The problem window shows the hourglass while it opens the graphsheet.
    if (QApplication::overrideCursor()) {
        QApplication::restoreOverrideCursor();
    }
}

void frmGraph::CloseRequested() {
    frmMain::CloseAidWindow(*this, m_problemWindow ? m_problemWindow() : nullptr);
}

void frmGraph::SBClick(std::int16_t Button, QWidget* /*frm*/) {
    if (Button == 12) {
        return;
    }
    if (ChildForm* problem = m_problemWindow ? m_problemWindow() : nullptr) {
        problem->SBClick(Button, this);
    }
}

void frmGraph::MenuInit() {
    const Globals& g = G();
    for (const int i : {0, 2, 1, 3, 4, 5, 6, 7, 9, 10, 11}) {
        m_main.MenuState(static_cast<std::int16_t>(i), true);
    }
    switch (g.runMode) {
    case RunMode::Practice:
        for (std::int16_t i = 20; i <= 26; ++i) {
            m_main.MenuState(i, true);
        }
        break;
    case RunMode::Practitioner:
        m_main.MenuState(20, g.ProblemViewShown());
        m_main.MenuState(21, true);
        m_main.MenuState(22, true);
        m_main.MenuState(23, false);
        m_main.MenuState(24, false);
        m_main.MenuState(25, true);
        m_main.MenuState(26, true);
        break;
    case RunMode::Test:
        m_main.MenuState(20, true);
        m_main.MenuState(21, false);
        m_main.MenuState(22, false);
        m_main.MenuState(23, g.ZavAideAllowed);
        m_main.MenuState(24, false);
        m_main.MenuState(25, g.ZavHelpAllowed);
        m_main.MenuState(26, g.ZavTextAllowed);
        break;
    default:
        break;
    }
    m_main.MenuState(27, true);
    m_main.MenuState(28, true);
    m_main.InitMenu();
}

void frmGraph::SBInit() {
    ProblemSidebarStates(m_main);
    m_main.SBBtnActive(12);
}

void frmGraph::TBInit() {
    const Globals& g = G();
    const bool practitioner = g.runMode == RunMode::Practitioner;
    m_main.TBBtnState(0, BtnStateEnabled);
    m_main.TBBtnState(1, practitioner ? BtnStateDisabled : BtnStateEnabled);
    m_main.TBBtnState(2, g.runMode == RunMode::Test && !g.ZavCalcAllowed ? BtnStateDisabled
                                                                         : BtnStateEnabled);
    m_main.TBBtnState(3, BtnStateEnabled);
    m_main.TBBtnState(4, practitioner ? BtnStateDisabled : BtnStateEnabled);
    m_main.TBBtnState(5, BtnStateDisabled);
    m_main.TBSetButtonToolTip(0, QStringLiteral("Back to Sub-topics Form"));
    m_main.TBSetButtonToolTip(1, QStringLiteral("Previous Page"));
    m_main.TBSetButtonToolTip(4, QStringLiteral("Next Page"));
}

// --- Layout ---------------------------------------------------------------------------------

QRadioButton* frmGraph::optVar(std::size_t i) const {
    return i < m_optVar.size() ? m_optVar[i] : nullptr;
}

QLabel* frmGraph::imaVar(std::size_t i) const {
    return i < m_imaVar.size() ? m_imaVar[i] : nullptr;
}

bool frmGraph::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease) {
        // A click on an input's picture chooses its option.
        const auto it = std::find(m_imaVar.begin(), m_imaVar.end(), watched);
        if (it != m_imaVar.end()) {
            m_optVar[static_cast<std::size_t>(it - m_imaVar.begin())]->click();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void frmGraph::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    LayoutGraphsheet();
}

void frmGraph::LayoutGraphsheet() {
    if (isMinimized() || m_main.isMinimized()) {
        return;
    }
    const int W = width();
    const int H = height();
    // The options column, its pictures right of the options.
    const int optionsLeft = W - frm_graph::kSide - m_MaxPictureWidth;
    for (std::size_t i = 0; i < m_optVar.size(); ++i) {
        m_optVar[i]->move(optionsLeft, m_optVar[i]->y());
        m_imaVar[i]->move(optionsLeft + m_optVar[i]->width(), m_imaVar[i]->y());
    }
    // The chart between the y picture and the options, from under the title to 45 pixels above
    // the bottom edge.
    const int chartWidth =
        W - m_imaDependent->width() - frm_graph::kSide - (W - optionsLeft) - frm_graph::kSide;
    const int chartHeight = H - (frm_graph::kTitleTop + frm_graph::kChartGap +
                                 frm_graph::kChartBottom + m_picTitle->height());
    m_graMain->resize(std::max(chartWidth, 0), std::max(chartHeight, 0));
    const QRect chart = m_graMain->geometry();
    m_imaDependent->move(m_imaDependent->x(),
                         chart.top() + (chart.height() - m_imaDependent->height()) / 2);
    m_imaIndependent->move(chart.left() + (chart.width() - m_imaIndependent->width()) / 2,
                           chart.top() + chart.height() + frm_graph::kChartGap);
    m_picTitle->move((W - m_picTitle->width()) / 2, frm_graph::kTitleTop);
    m_cmdGraph->move(chart.left() + chart.width() - m_cmdGraph->width(),
                     chart.top() + chart.height() + frm_graph::kEditGap);
}

} // namespace marovin
