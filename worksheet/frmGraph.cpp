#include "worksheet/frmGraph.h"

#include "core/AxisTicks.h"
#include "core/Globals.h"
#include "core/NumberText.h"
#include "core/TemplateClass.h"
#include "platform/Dialogs.h"
#include "platform/Numbers.h"
#include "shell/frmMain.h"
#include "widgets/CBound.h"
#include "widgets/FormServices.h"
#include "widgets/Pause.h"
#include "widgets/Resources.h"
#include "worksheet/frmWork.h"
#include "worksheet/frmGraphParameters.h"

#include <QApplication>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QPushButton>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QScatterSeries>
#include <QScrollArea>
#include <QScrollBar>
#include <QSvgRenderer>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace marovin {
namespace {

constexpr const char* kInternalError = "Marovin internal error";
constexpr const char* kStatus = "Graphing a relationship between 2 variables";
// The share of the line's height kept between the problem's own mark and the plot's frame.
constexpr double kMarkRoom = 0.04;
// How far a chord of the line may stray from the formula, as a share of the value axis: well
// under a pixel on any screen.
constexpr double kChordShare = 1.0 / 4000.0;
// The rounding a figure reported as a single may carry, as a share of it.
constexpr double kSingleNoise = 1e-6;
// A mark further than this many pixels from the drawn line is visibly off it.
constexpr double kMarkOff = 2.0;
// The note under the graph keeps at least this share of the window's letter size.
constexpr double kSmallestNote = 0.8;
// Outlines measure one em as 1000 units of their view box; the variable pictures are drawn
// the size the worksheet draws them.
constexpr double kUnitsPerEm = 1000.0;
constexpr double kSymbolEm = 21.0;
constexpr int kMargin = 12;
constexpr int kGap = 12;
constexpr int kEditWidth = 80;
constexpr int kEditHeight = 32;
// Ticks on an axis: at most this many steps, fewer when the labels need the room. The chart
// gives each label of the x axis an equal share of its width (its frame takes about
// kChartFrame pixels), and cuts a label wider than that; the y axis loses about kAxisRoom
// pixels of its height to the x axis and the frame.
constexpr std::int32_t kMaxAxisIntervals = 8;
constexpr int kChartFrame = 40;
constexpr int kAxisRoom = 90;
constexpr int kLabelSpacing = 12;
// The chart's own margin on each side.
constexpr int kChartMargin = 20;
// The smallest plot still worth reading; a smaller window scrolls.
constexpr QSize kChartMinimum(240, 180);
// Room between two options, so their pictures never touch.
constexpr int kOptionGap = 8;
// Room between an option's button and its picture.
constexpr int kOptionSpacing = 4;

QString ResourceName(const Variant& id) {
    if (const auto* s = std::get_if<std::string>(&id)) {
        return QString::fromStdString(*s);
    }
    if (IsEmpty(id)) {
        return {};
    }
    return QString::number(std::llround(VariantToDouble(id)));
}

// A single as the text it prints as (7 significant digits), read back in double precision, so
// 0.1 counts as 0.1 and not as the single nearest to it.
double SingleAsDecimal(float value) {
    return QString::number(static_cast<double>(value), 'g', 7).toDouble();
}

// How far `at` lies from the nearest of the polylines, all in the chart's pixels.
double Distance(const QPointF& at, const std::vector<std::vector<QPointF>>& lines) {
    double nearest = std::numeric_limits<double>::infinity();
    for (const std::vector<QPointF>& line : lines) {
        for (std::size_t k = 0; k < line.size(); ++k) {
            const QPointF a = line[k];
            const QPointF ab = (k + 1 < line.size() ? line[k + 1] : a) - a;
            const double length = QPointF::dotProduct(ab, ab);
            const double t =
                length > 0.0 ? std::clamp(QPointF::dotProduct(at - a, ab) / length, 0.0, 1.0) : 0.0;
            const QPointF off = at - (a + t * ab);
            nearest = std::min(nearest, std::hypot(off.x(), off.y()));
        }
    }
    return nearest;
}

// "2 decimal places", "1 decimal place", "a whole number".
std::string PlacesText(std::int16_t decimals) {
    if (decimals <= 0) {
        return "a whole number";
    }
    return std::to_string(decimals) + (decimals == 1 ? " decimal place" : " decimal places");
}

} // namespace

frmGraph::frmGraph(frmMain& main, std::function<TemplateClass*()> problemTemplate,
                   std::function<ChildForm*()> problemWindow, QWidget* parent)
    : QWidget(parent), m_main(main), m_problemTemplate(std::move(problemTemplate)),
      m_problemWindow(std::move(problemWindow)) {
    setAttribute(Qt::WA_DeleteOnClose);
    setAutoFillBackground(true);
    QPalette back = palette();
    back.setColor(QPalette::Window, QColor(0xE8, 0xEE, 0xF4));
    setPalette(back);

    m_picTitle = new QLabel(this);
    m_picTitle->setTextFormat(Qt::RichText);
    m_picTitle->setText(QStringLiteral(
        "<b style='font-size:x-large'>Graphsheet</b><br>The dependent variable on the y axis "
        "against the selected independent variable on the x axis"));
    m_picTitle->setWordWrap(true);

    auto* chart = new QChart();
    chart->legend()->hide();
    // How far the mark stands from the line in pixels changes with the plot's size.
    connect(chart, &QChart::plotAreaChanged, this, [this] { UpdateNote(); });
    m_graMain = new QChartView(chart, this);
    m_graMain->setRenderHint(QPainter::Antialiasing);

    // The chart's own size decides how many ticks its labels leave room for.
    m_graMain->installEventFilter(this);
    m_graMain->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_graMain->setMinimumSize(kChartMinimum);

    m_imaDependent = new QLabel(this);
    m_imaIndependent = new QLabel(this);

    m_cmdGraph = new QPushButton(QStringLiteral("Edit"), this);
    // The designed size, or what the word needs in the desktop's font.
    m_cmdGraph->setMinimumSize(m_cmdGraph->sizeHint().expandedTo(QSize(kEditWidth, kEditHeight)));
    connect(m_cmdGraph, &QPushButton::clicked, this, [this] { EditParameters(); });

    // The options column scrolls when the window is too low for all of its options.
    auto* options = new QWidget;
    options->setAutoFillBackground(false);
    m_options = new QVBoxLayout(options);
    m_options->setContentsMargins(0, 0, 0, 0);
    m_options->setSpacing(kOptionGap);
    m_options->addStretch(1);
    m_optionScroll = new QScrollArea(this);
    m_optionScroll->setFrameShape(QFrame::NoFrame);
    m_optionScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_optionScroll->setWidgetResizable(true);
    // However many options there are, the column takes only the height the plot leaves it.
    m_optionScroll->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Ignored);
    m_optionScroll->viewport()->setAutoFillBackground(false);
    m_optionScroll->setWidget(options);
    // The column widens for its scroll bar only while the bar is shown.
    m_optionScroll->verticalScrollBar()->installEventFilter(this);

    // The title over everything, the options beside the plot; the y variable's picture over the
    // plot's y axis, the x variable's centred under the plot with the Edit button at its right.
    // The plot takes whatever room the rest leaves.
    auto* under = new QHBoxLayout;
    // Mirrors the button, so the picture stands under the plot's middle while there is room.
    under->addItem(new QSpacerItem(m_cmdGraph->minimumWidth(), 0, QSizePolicy::Maximum));
    under->addStretch(1);
    under->addWidget(m_imaIndependent);
    under->addStretch(1);
    under->addWidget(m_cmdGraph);
    // Said only where the problem's mark stands visibly off the line, on one line under it. It
    // never widens the window, and its room stays when it goes, so the plot keeps its size
    // whether it is said or not.
    m_note = new QLabel(this);
    m_note->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QSizePolicy noteRoom(QSizePolicy::Ignored, QSizePolicy::Fixed);
    noteRoom.setRetainSizeWhenHidden(true);
    m_note->setSizePolicy(noteRoom);
    m_note->setMinimumHeight(m_note->fontMetrics().lineSpacing());
    m_note->hide();
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    grid->setHorizontalSpacing(kGap);
    grid->setVerticalSpacing(kGap);
    grid->addWidget(m_picTitle, 0, 0, 1, 2);
    grid->addWidget(m_imaDependent, 1, 0, Qt::AlignLeft | Qt::AlignBottom);
    grid->addWidget(m_graMain, 2, 0);
    grid->addLayout(under, 3, 0);
    grid->addWidget(m_note, 4, 0);
    grid->addWidget(m_optionScroll, 1, 1, 4, 1);
    grid->setColumnStretch(0, 1);
    grid->setRowStretch(2, 1);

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
    const double y = VariantToDouble(varVal);
    const std::optional<double> point = std::isfinite(y) ? std::optional<double>(y) : std::nullopt;
    if (m_sink) {
        *m_sink = point;
        return;
    }
    // The report is the current row's point whether or not a variable has the name.
    if (m_CurrentRow < m_RowValues.size()) {
        m_RowValues[m_CurrentRow] = point;
        if (!m_plotting) {
            for (GraphPoint& p : m_Line) {
                if (m_CurrentRow < m_RowAt.size() && p.x == m_RowAt[m_CurrentRow]) {
                    p.y = point;
                }
            }
            RedrawSeries();
        }
    }
}

std::string frmGraph::PlottedVariable() const {
    if (!Plotting() || m_OptionCount == 0) {
        return {};
    }
    return m_Vars[m_OptionVar[static_cast<std::size_t>(m_ChosenOption)]].varName();
}

void frmGraph::PlotRange(const std::string& varName, const Variant& lower, const Variant& upper) {
    if (CForVar* v = VarNamed(varName)) {
        v->setPlotRange(lower, upper);
    }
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
    // The graph starts from the figures the worksheet shows, not from the digits behind them.
    for (CForVar& v : m_Vars) {
        if (!v.varSolve()) {
            v.setVarVal(ShownValue(v));
        }
    }
    BuildVariableOptions();
    InitSampleBound();
}

QLabel* frmGraph::MakePicture(std::size_t position, QWidget* parent) const {
    auto* label = new QLabel(parent);
    // Only variables declared with a resource picture have one; a picture file is not shown.
    if (m_ResourceIds.size() != m_Vars.size() || position >= m_ResourceIds.size()) {
        return label;
    }
    const QString name = ResourceName(m_ResourceIds[position]);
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
        RenderPicture(name, std::ceil(box.height() / kUnitsPerEm * kSymbolEm), ratio);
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
            delete picture;
            continue;
        }
        if (v.varDisplayMode() == CForVar::kNotPlottable ||
            static_cast<std::size_t>(m_OptionCount) >= kMaxOptions) {
            continue;
        }
        const std::size_t i = static_cast<std::size_t>(m_OptionCount);
        auto* option = new QRadioButton;
        QLabel* picture = MakePicture(k, nullptr);
        picture->installEventFilter(this);
        auto* row = new QHBoxLayout;
        row->setSpacing(kOptionSpacing);
        row->addWidget(option);
        row->addWidget(picture, 1, Qt::AlignLeft | Qt::AlignVCenter);
        m_options->insertLayout(m_options->count() - 1, row);
        connect(option, &QRadioButton::clicked, this, [this, i] { OptionClick(i); });
        m_optVar.push_back(option);
        m_imaVar.push_back(picture);
        m_OptionVar[i] = k;
        ++m_OptionCount;
    }
    FitOptionColumn();
    m_optionScroll->setVisible(m_OptionCount > 0);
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

void frmGraph::OptionClick(std::size_t i) {
    const CForVar& v = m_Vars[m_OptionVar[i]];
    auto editor = [&v](const Variant& value, QLineEdit* box) {
        auto bound = std::make_unique<CBound>();
        bound->InitVar(v.varName(), value, v.varType(), v.varDecimal(), v.varSolve(), v.varLBound(),
                       v.varUBound(), v.varIncrement(), v.varPrefix(), v.varSuffix(), box);
        return bound;
    };
    const bool ranged = !IsEmpty(v.plotLower()) && !IsEmpty(v.plotUpper());
    m_LowerBound = editor(ranged ? v.plotLower() : v.varLBound(), m_txtLB);
    m_UpperBound = editor(ranged ? v.plotUpper() : v.varUBound(), m_txtUB);
    // The values become those shown, rounded to the variable's decimals.
    m_LowerBound->Refresh();
    m_UpperBound->Refresh();
    m_ChosenOption = static_cast<std::int16_t>(i);
    PlotGraph(static_cast<float>(VariantToDouble(m_LowerBound->Var()->varVal())),
              static_cast<float>(VariantToDouble(m_UpperBound->Var()->varVal())),
              static_cast<std::int16_t>(VariantToDouble(m_SampleCount->Var()->varVal())));
    QLabel* picture = MakePicture(m_OptionVar[i], this);
    m_imaIndependent->setPixmap(picture->pixmap());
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
        // Cancelled, the parameters are those of the graph on display.
        if (dialog.exec() != QDialog::Accepted) {
            return;
        }
    }
    PlotGraph(static_cast<float>(VariantToDouble(m_LowerBound->Var()->varVal())),
              static_cast<float>(VariantToDouble(m_UpperBound->Var()->varVal())),
              static_cast<std::int16_t>(VariantToDouble(m_SampleCount->Var()->varVal())));
}

// --- Plotting -------------------------------------------------------------------------------

void frmGraph::SolvePoint(std::size_t position, std::optional<double> x,
                          std::optional<double>& result, bool asWorked) {
    result.reset();
    TemplateClass* problem = m_problemTemplate ? m_problemTemplate() : nullptr;
    if (!problem) {
        return;
    }
    CForVar& chosen = m_Vars[position];
    // A share moves its partner with it, so that the two still make up their whole.
    CForVar* partner = chosen.plotPartner().empty() ? nullptr : VarNamed(chosen.plotPartner());
    if (partner == &chosen) {
        partner = nullptr;
    }
    const Variant remembered = chosen.varVal();
    const Variant partnerRemembered = partner ? partner->varVal() : Variant();
    if (x) {
        chosen.setVarVal(*x);
        if (partner) {
            partner->setVarVal(chosen.plotTotal() - *x);
        }
    }
    const bool plotting = m_plotting;
    m_plotting = true;
    m_asWorked = asWorked;
    m_sink = &result;
    try {
        problem->SolveEquation(*this, m_Vars);
    } catch (...) {
        // A point the template could not compute stays a gap; the rest is still drawn.
        result.reset();
    }
    m_sink = nullptr;
    m_plotting = plotting;
    m_asWorked = true;
    // The solver's reports may have moved the chosen variable as well.
    chosen.setVarVal(remembered);
    if (partner) {
        partner->setVarVal(partnerRemembered);
    }
}

void frmGraph::PlotGraph(float lower, float upper, std::int16_t samples) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    CForVar& chosen = m_Vars[m_OptionVar[static_cast<std::size_t>(m_ChosenOption)]];
    int count = std::max<int>(samples, 2);
    double lowerValue = SingleAsDecimal(lower);
    double upperValue = SingleAsDecimal(upper);
    // A variable without decimals (years, periods, a count) is plotted at whole numbers only,
    // each at most once: a year and a half of a whole-year formula is no point of its line.
    const bool whole = chosen.varType() == CForVar::kWhole || chosen.varDecimal() == 0;
    if (whole) {
        lowerValue = std::ceil(lowerValue);
        upperValue = std::floor(upperValue);
        if (upperValue > lowerValue) {
            count = static_cast<int>(std::min<double>(count, upperValue - lowerValue + 1.0));
        }
    }
    const auto step =
        static_cast<float>((upperValue - lowerValue) / static_cast<double>(count - 1));
    if (!(step > 0.0f)) {
        MsgBox("Unable to graph data.  0 increment.");
        QApplication::restoreOverrideCursor();
        return;
    }
    const std::size_t rows = static_cast<std::size_t>(count);
    m_RowLabels.clear();
    m_RowX.assign(rows, 0.0f);
    m_RowAt.assign(rows, 0.0);
    m_RowValues.assign(rows, std::nullopt);
    const std::size_t position = m_OptionVar[static_cast<std::size_t>(m_ChosenOption)];
    const double own = VariantToDouble(chosen.varVal());
    // The problem's own point, where the range holds the problem's own figure: solved as the
    // worksheet solves it, from the figures as printed, so the mark is the problem's own answer.
    // The line through it is worked from unrounded figures; where the two read apart, a note
    // says why. Both are solved first, while every figure is still the problem's.
    m_OwnX.reset();
    m_OwnY.reset();
    m_OwnLineY.reset();
    if (own >= lowerValue && own <= upperValue) {
        m_OwnX = static_cast<float>(own);
        m_OwnAt = own;
        SolvePoint(position, std::nullopt, m_OwnY, false);
        SolvePoint(position, std::nullopt, m_OwnLineY);
    }
    for (std::size_t i = 0; i < rows; ++i) {
        const double offset = static_cast<double>(i) * static_cast<double>(step);
        // At least one apart, whole points rounded to the nearest stay apart; the last is the
        // upper bound itself, whatever the step's rounding. The template works from the point in
        // double precision; the row keeps it as a single.
        const double at =
            i + 1 == rows ? upperValue : lowerValue + (whole ? std::round(offset) : offset);
        const auto x = static_cast<float>(at);
        m_CurrentRow = i;
        m_RowX[i] = x;
        m_RowAt[i] = at;
        m_RowLabels.append(QString::fromStdString(FormatDecimals(x, 0)));
        SolvePoint(position, at, m_RowValues[i]);
    }
    // The unknowns keep what the last row reported, however the line is traced between rows.
    std::vector<Variant> reported;
    for (const CForVar& v : m_Vars) {
        reported.push_back(v.varVal());
    }
    TraceTheLine(position, whole);
    for (std::size_t k = 0; k < m_Vars.size(); ++k) {
        m_Vars[k].setVarVal(reported[k]);
    }
    RedrawSeries();
    QApplication::restoreOverrideCursor();
}

void frmGraph::TraceTheLine(std::size_t position, bool whole) {
    std::vector<GraphPoint> samples;
    for (std::size_t i = 0; i < m_RowAt.size(); ++i) {
        samples.push_back({m_RowAt[i], m_RowValues[i]});
    }
    // The problem's own figure is a point of its line.
    if (m_OwnX) {
        const auto after = std::lower_bound(samples.begin(), samples.end(), m_OwnAt,
                                            [](const GraphPoint& p, double x) { return p.x < x; });
        if (after == samples.end() || after->x != m_OwnAt) {
            samples.insert(after, {m_OwnAt, m_OwnLineY});
        }
    }
    std::optional<double> low = OwnY();
    std::optional<double> high = OwnY();
    for (const GraphPoint& p : samples) {
        if (p.y) {
            low = std::min(low.value_or(*p.y), *p.y);
            high = std::max(high.value_or(*p.y), *p.y);
        }
    }
    if (!low || !high) {
        m_Line = std::move(samples);
        return;
    }
    const auto [below, above] = ValueAxisSpan(*low, *high, AnswerUnit());
    TraceLimits limits;
    limits.whole = whole;
    // Never finer than the figures a template reports, singles: their rounding is no bend.
    limits.tolerance = std::max((above - below) * kChordShare,
                                kSingleNoise * std::max(std::abs(below), std::abs(above)));
    m_Line = TraceLine(
        std::move(samples),
        [this, position](double x) {
            std::optional<double> y;
            SolvePoint(position, x, y);
            return y;
        },
        limits);
}

QChart* frmGraph::Chart() const {
    return m_graMain->chart();
}

void frmGraph::RedrawSeries() {
    QChart* chart = Chart();
    chart->removeAllSeries();
    for (QAbstractAxis* axis : chart->axes()) {
        chart->removeAxis(axis);
        delete axis;
    }
    // Category axes carry labels of the program's own making: each tick reads like the
    // variable it measures.
    auto* axisX = new QCategoryAxis();
    auto* axisY = new QCategoryAxis();
    for (QCategoryAxis* axis : {axisX, axisY}) {
        axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
        axis->setTruncateLabels(false);
    }
    // The y variable is named once: by its picture beside the plot, or, without one, by the
    // axis title.
    if (m_imaDependent->pixmap().isNull()) {
        axisY->setTitleText(QString::fromStdString(m_titleY));
    }
    chart->addAxis(axisX, Qt::AlignBottom);
    chart->addAxis(axisY, Qt::AlignLeft);
    if (m_RowX.empty()) {
        return;
    }

    // A point without a value splits the line: each run of values is a piece of its own. Only
    // the rows the student asked for are marked; the points between them follow the formula.
    m_Drawn = LinePieces(m_Line);
    const double unit = AnswerUnit();
    const QColor colour(0x1F, 0x5F, 0xAF);
    for (std::vector<LinePoint>& piece : m_Drawn) {
        // A piece flat to the answer's digits is drawn at the figure they print: through the
        // problem's own point, or halfway up the piece.
        const auto [lowest, highest] =
            std::minmax_element(piece.begin(), piece.end(),
                                [](const LinePoint& a, const LinePoint& b) { return a.y < b.y; });
        double level = (lowest->y + highest->y) / 2.0;
        if (m_OwnX && m_OwnLineY && piece.front().x <= m_OwnAt && m_OwnAt <= piece.back().x) {
            level = *m_OwnLineY;
        }
        SmoothSmallTurns(piece, unit, Printed(level));
        auto* segment = new QLineSeries();
        segment->setColor(colour);
        segment->setPointsVisible(true);
        for (const LinePoint& p : piece) {
            if (!std::binary_search(m_RowAt.begin(), m_RowAt.end(), p.x)) {
                segment->setPointConfiguration(segment->count(),
                                               QXYSeries::PointConfiguration::Visibility, false);
            }
            segment->append(p.x, p.y);
        }
        chart->addSeries(segment);
        segment->attachAxis(axisX);
        segment->attachAxis(axisY);
    }
    // The problem's own point stands out on the line: where the problem itself lies.
    if (OwnY()) {
        auto* ownPoint = new QScatterSeries();
        ownPoint->setName(QStringLiteral("The problem's own figures"));
        ownPoint->setColor(QColor(0xD0, 0x5A, 0x1E));
        ownPoint->setBorderColor(QColor(0xD0, 0x5A, 0x1E));
        ownPoint->setMarkerSize(11.0);
        ownPoint->append(static_cast<double>(*m_OwnX), *OwnY());
        chart->addSeries(ownPoint);
        ownPoint->attachAxis(axisX);
        ownPoint->attachAxis(axisY);
    }
    TickAxes();
}

const CForVar* frmGraph::Answer() const {
    const CForVar* solved = nullptr;
    for (const CForVar& v : m_Vars) {
        if (v.varSolve()) {
            solved = &v; // the last one, whose picture the y axis shows
        }
    }
    return solved;
}

double frmGraph::Printed(double value) const {
    const CForVar* answer = Answer();
    if (!answer || answer->varType() != CForVar::kDecimal) {
        return std::round(value);
    }
    std::string text = frmWork::FormatValue(value, answer->varType(), answer->varDecimal());
    std::erase(text, ',');
    return Val(text);
}

double frmGraph::AnswerUnit() const {
    const CForVar* answer = Answer();
    if (!answer || answer->varType() != CForVar::kDecimal) {
        return 1.0;
    }
    return std::pow(10.0, -std::clamp<int>(answer->varDecimal(), 0, 9));
}

void frmGraph::UpdateNote() {
    const std::optional<double> mark = OwnY();
    const CForVar* answer = Answer();
    QChart* chart = Chart();
    const QList<QAbstractSeries*> series = chart->series();
    if (!mark || !m_OwnLineY || !answer || series.isEmpty()) {
        m_note->hide();
        return;
    }
    std::vector<std::vector<QPointF>> drawn;
    for (QAbstractSeries* s : series) {
        if (s->type() == QAbstractSeries::SeriesTypeLine) {
            drawn.emplace_back();
            for (const QPointF& p : static_cast<QLineSeries*>(s)->points()) {
                drawn.back().push_back(chart->mapToPosition(p, s));
            }
        }
    }
    const QPointF at = chart->mapToPosition(QPointF(m_OwnAt, *mark), series.front());
    if (Distance(at, drawn) <= kMarkOff) {
        m_note->hide();
        return;
    }
    const std::int16_t decimals =
        answer->varType() == CForVar::kDecimal ? answer->varDecimal() : std::int16_t{0};
    std::string why;
    if (frmWork::FormatValue(*mark, answer->varType(), answer->varDecimal()) ==
        frmWork::FormatValue(*m_OwnLineY, answer->varType(), answer->varDecimal())) {
        why = "The answer is rounded to " + PlacesText(decimals) + "; the line is not.";
    } else if (!m_roundedFigures.empty()) {
        why = "The answer is worked from " + m_roundedFigures + "; the line is not.";
    } else {
        why = "The answer is worked from the question's rounded figures; the line is not.";
    }
    // On one line: a narrow window takes a smaller letter, and only at the smallest one the end
    // of the sentence.
    const QString text = QString::fromStdString(why);
    QFont font = this->font();
    const qreal full = font.pointSizeF();
    // The note stands under the plot, as wide as it.
    const int room = m_graMain->width();
    for (qreal size = full; full > 0.0 && size >= full * kSmallestNote; size -= 0.5) {
        font.setPointSizeF(size);
        if (QFontMetrics(font).horizontalAdvance(text) <= room) {
            break;
        }
    }
    m_note->setFont(font);
    m_note->setText(QFontMetrics(font).elidedText(text, Qt::ElideRight, room));
    m_note->setToolTip(text);
    m_note->show();
}

void frmGraph::TickAxes() {
    QCategoryAxis* axisX = nullptr;
    QCategoryAxis* axisY = nullptr;
    for (QAbstractAxis* axis : Chart()->axes()) {
        (axis->orientation() == Qt::Horizontal ? axisX : axisY) =
            qobject_cast<QCategoryAxis*>(axis);
    }
    if (!axisX || !axisY || m_RowX.empty()) {
        return;
    }
    const CForVar& chosen = m_Vars[m_OptionVar[static_cast<std::size_t>(m_ChosenOption)]];
    // As many ticks as the labels leave room for: none may be cut or hidden.
    const QFontMetrics metrics(axisX->labelsFont());
    const int axisWidth = std::max(m_graMain->width() - kChartFrame, kAxisRoom);
    const int plotHeight = std::max(m_graMain->height() - kAxisRoom, kAxisRoom);
    // `within`: the axis ends at low and high, its ticks the round values between them; else
    // its ticks cover the two and the axis ends on them.
    const auto fit = [&metrics](QCategoryAxis* axis, double low, double high, const CForVar* v,
                                int length, bool across, bool within) {
        const auto decimals =
            static_cast<std::int16_t>(v && v->varType() == CForVar::kDecimal ? v->varDecimal() : 0);
        const std::string prefix = v ? v->varPrefix() : std::string();
        const std::string suffix = v ? v->varSuffix() : std::string();
        AxisTicks ticks;
        QStringList labels;
        const auto labelTicks = [&](const AxisTicks& candidate) {
            labels.clear();
            int widest = 0;
            const TickForm form = AxisTickForm(candidate, decimals, prefix, suffix);
            for (std::int32_t i = 0; i < candidate.count; ++i) {
                labels.append(QString::fromStdString(TickLabel(candidate.At(i), form)));
                widest = std::max(widest, metrics.horizontalAdvance(labels.back()));
            }
            ticks = candidate;
            return widest;
        };
        for (std::int32_t intervals = kMaxAxisIntervals; intervals >= 1; --intervals) {
            AxisTicks candidate = NiceTicks(low, high, intervals, decimals);
            // An axis too short for two round values within it, at the steps its labels leave
            // room for, covers them after all.
            if (within && TicksWithin(candidate, low, high).count >= 2) {
                candidate = TicksWithin(candidate, low, high);
            } else {
                within = false;
            }
            const int widest = labelTicks(candidate);
            const int room = length / (ticks.count + 1);
            if ((across ? widest : metrics.height()) + kLabelSpacing <= room) {
                break;
            }
        }
        for (const QString& label : axis->categoriesLabels()) {
            axis->remove(label);
        }
        // The category before the first tick ends on it, so the first tick has its label too.
        axis->setStartValue(std::min(low, ticks.first) - ticks.step);
        for (std::int32_t i = 0; i < ticks.count; ++i) {
            axis->append(labels[i], ticks.At(i));
        }
        if (within) {
            axis->setRange(low, high);
        } else {
            axis->setRange(ticks.first, ticks.At(ticks.count - 1));
        }
        return metrics.horizontalAdvance(labels.back());
    };
    // The x axis ends where the line does.
    double from = static_cast<double>(m_RowX.front());
    double to = static_cast<double>(m_RowX.back());
    if (!m_Drawn.empty()) {
        from = m_Drawn.front().front().x;
        to = m_Drawn.back().back().x;
    }
    const int lastX = fit(axisX, from, to, &chosen, axisWidth, true, to > from);
    // The last label stands centred on the right end of the axis: the chart keeps room for its
    // right half.
    QMargins margins = Chart()->margins();
    margins.setRight(std::max(kChartMargin, lastX / 2 + kLabelSpacing / 2));
    Chart()->setMargins(margins);

    std::optional<double> low = OwnY();
    std::optional<double> high = OwnY();
    for (const std::vector<LinePoint>& piece : m_Drawn) {
        for (const LinePoint& p : piece) {
            low = std::min(low.value_or(p.y), p.y);
            high = std::max(high.value_or(p.y), p.y);
        }
    }
    if (!low || !high) {
        UpdateNote();
        return;
    }
    // Never zoomed in past the answer's digits: a line flat to them is drawn flat.
    auto [below, above] = ValueAxisSpan(*low, *high, AnswerUnit());
    // The problem's own mark stands inside the plot, not half over its frame.
    if (const std::optional<double> y = OwnY()) {
        const double room = (above - below) * kMarkRoom;
        if (*y - below < room) {
            below -= room;
        }
        if (above - *y < room) {
            above += room;
        }
    }
    fit(axisY, below, above, Answer(), plotHeight, false, false);
    UpdateNote();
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
    m_main.StatBarMessage(QString::fromLatin1(kStatus));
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

void frmGraph::FitOptionColumn() {
    const QScrollBar* bar = m_optionScroll->verticalScrollBar();
    m_optionScroll->setFixedWidth(m_optionScroll->widget()->sizeHint().width() +
                                  (bar->isVisibleTo(m_optionScroll) ? bar->sizeHint().width() : 0));
}

bool frmGraph::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_optionScroll->verticalScrollBar() &&
        (event->type() == QEvent::Show || event->type() == QEvent::Hide)) {
        FitOptionColumn();
    }
    if (watched == m_graMain && event->type() == QEvent::Resize) {
        TickAxes();
    }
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
    // A chart the layout resizes ticks its axes again (eventFilter); one it leaves alone keeps
    // the ticks RedrawSeries gave it.
    if (layout()) {
        layout()->activate();
    }
}

} // namespace marovin
