// The sampling of the graphsheet's line: the rows the student asked for, the problem's own
// point, and the points between them where the formula bends or stops.

#include "worksheet/frmGraph.h"

#include "core/NumberText.h"
#include "core/TemplateClass.h"
#include "platform/Dialogs.h"

#include <QApplication>
#include <QString>

#include <algorithm>
#include <cmath>

namespace marovin {
namespace {

// How far a chord of the line may stray from the formula, as a share of the value axis: well
// under a pixel on any screen.
constexpr double kChordShare = 1.0 / 4000.0;
// The rounding a figure reported as a single may carry, as a share of it.
constexpr double kSingleNoise = 1e-6;

// A single as the text it prints as (7 significant digits), read back in double precision, so
// 0.1 counts as 0.1 and not as the single nearest to it.
double SingleAsDecimal(float value) {
    return QString::number(static_cast<double>(value), 'g', 7).toDouble();
}

} // namespace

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

bool frmGraph::PlotGraph(float lower, float upper, std::int16_t samples) {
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
        return false;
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
    return true;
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

} // namespace marovin
