// The graphsheet's graph: the samples evenly spread over the range, each solved by the template,
// and the chart that joins them.

#include "worksheet/frmGraph.h"

#include "core/NumberText.h"
#include "core/TemplateClass.h"
#include "platform/Dialogs.h"

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QLineSeries>
#include <QString>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <exception>

namespace marovin {
namespace frm_graph_plot {
namespace {

// A single as the text it prints as (7 significant digits), read back in double precision, so
// 0.1 counts as 0.1 and not as the single nearest to it.
double SingleAsDecimal(float value) {
    return QString::number(static_cast<double>(value), 'g', 7).toDouble();
}

// The y axis spans at least this many of the units the unknown is printed in: a line that moves
// by less than one of them, which the sheet prints alike or one unit apart, keeps within a tenth
// of the plot's height, and the noise of a figure that does not move at all is far below a pixel.
constexpr double kLeastUnits = 10.0;
// About as many steps between the labels of an axis.
constexpr double kLabelSteps = 5.0;

// The step of 1, 2 or 5 times a power of ten nearest to `rough`, by ratio.
double RoundStep(double rough) {
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    double best = power;
    for (const double m : {2.0, 5.0, 10.0}) {
        if (std::abs(std::log(m * power / rough)) < std::abs(std::log(best / rough))) {
            best = m * power;
        }
    }
    return best;
}

// The decimals a label needs to show a multiple of such a step.
int StepDecimals(double step) {
    return std::max(0, static_cast<int>(-std::floor(std::log10(step) + 1e-9)));
}

// The labels of an axis at the multiples of `step` within its range, to the step's decimals.
void LabelEvery(QValueAxis& axis, double step) {
    axis.setTickType(QValueAxis::TicksDynamic);
    axis.setTickAnchor(0.0);
    axis.setTickInterval(step);
    axis.setLabelFormat(QStringLiteral("%.%1f").arg(StepDecimals(step)));
}

// One unit of the last decimal the unknown's box prints (a whole number's is 1); the y axis shows
// the last unknown, as its picture does.
double PrintedUnit(const std::vector<CForVar>& vars) {
    int decimals = 0;
    for (const CForVar& v : vars) {
        if (v.varSolve()) {
            decimals = v.varType() == CForVar::kDecimal ? std::clamp<int>(v.varDecimal(), 0, 9) : 0;
        }
    }
    return std::pow(10.0, -decimals);
}

} // namespace
} // namespace frm_graph_plot

QChart* frmGraph::Chart() const {
    return m_graMain->chart();
}

void frmGraph::SolvePoint(std::size_t position, float x) {
    TemplateClass* problem = m_problemTemplate ? m_problemTemplate() : nullptr;
    if (!problem) {
        return;
    }
    CForVar& chosen = m_Vars[position];
    chosen.setVarVal(x);
    // A share moves its partner with it, so that the two still make up their whole.
    CForVar* partner = chosen.plotPartner().empty() ? nullptr : VarNamed(chosen.plotPartner());
    if (partner && partner != &chosen) {
        partner->setVarVal(static_cast<float>(chosen.plotTotal() - static_cast<double>(x)));
    }
    // A template reports a point it cannot compute as a value (or not at all); an exception out
    // of a solve is a fault in it. The point is left out and the rest still drawn, so a student
    // keeps the graph, and the fault goes to the log, where a tester sees it.
    try {
        problem->SolveEquation(*this, m_Vars);
    } catch (const std::exception& e) {
        LeaveOutFaultyPoint(x, e.what());
    } catch (...) {
        LeaveOutFaultyPoint(x, "an exception of no standard type");
    }
}

void frmGraph::LeaveOutFaultyPoint(float x, const char* fault) {
    m_RowValues[m_CurrentRow].reset();
    qWarning("Graphsheet: the solve at x = %s failed and its point is left out: %s",
             qUtf8Printable(QString::number(static_cast<double>(x), 'g', 7)), fault);
}

bool frmGraph::PlotGraph(float lower, float upper, std::int16_t samples) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The sample editor keeps the count from 2 up; fewer leave no step either.
    const auto step = static_cast<float>(
        (frm_graph_plot::SingleAsDecimal(upper) - frm_graph_plot::SingleAsDecimal(lower)) /
        static_cast<double>(std::max<int>(samples - 1, 0)));
    if (samples < 2 || !(step > 0.0f) || !std::isfinite(step)) {
        MsgBox("Unable to graph data.  0 increment.");
        QApplication::restoreOverrideCursor();
        return false;
    }
    const std::size_t position = m_OptionVar[static_cast<std::size_t>(m_ChosenOption)];
    CForVar& chosen = m_Vars[position];
    CForVar* partner = chosen.plotPartner().empty() ? nullptr : VarNamed(chosen.plotPartner());
    const Variant remembered = chosen.varVal();
    const Variant partnerRemembered = partner ? partner->varVal() : Variant();

    const auto rows = static_cast<std::size_t>(samples);
    m_RowLabels.clear();
    m_RowX.assign(rows, 0.0f);
    m_RowValues.assign(rows, std::nullopt);
    m_RowsFrom = frm_graph_plot::SingleAsDecimal(lower);
    m_RowsTo = frm_graph_plot::SingleAsDecimal(upper);
    m_plotting = true;
    for (std::size_t i = 0; i < rows; ++i) {
        const auto x = static_cast<float>(static_cast<double>(lower) +
                                          static_cast<double>(i) * static_cast<double>(step));
        m_CurrentRow = i;
        m_RowX[i] = x;
        m_RowLabels.append(QString::fromStdString(FormatDecimals(x, 0)));
        SolvePoint(position, x);
    }
    m_plotting = false;
    chosen.setVarVal(remembered);
    if (partner) {
        partner->setVarVal(partnerRemembered);
    }
    RedrawSeries();
    QApplication::restoreOverrideCursor();
    return true;
}

void frmGraph::RedrawSeries() {
    QChart* chart = Chart();
    chart->removeAllSeries();
    for (QAbstractAxis* axis : chart->axes()) {
        chart->removeAxis(axis);
        delete axis;
    }
    auto* axisX = new QValueAxis();
    auto* axisY = new QValueAxis();
    chart->addAxis(axisX, Qt::AlignBottom);
    chart->addAxis(axisY, Qt::AlignLeft);
    if (m_RowX.empty()) {
        return;
    }
    // The x axis spans exactly the bounds the samples were spread over.
    axisX->setRange(m_RowsFrom, m_RowsTo);
    frm_graph_plot::LabelEvery(
        *axisX, frm_graph_plot::RoundStep((m_RowsTo - m_RowsFrom) / frm_graph_plot::kLabelSteps));

    // A row without a value splits the line: each run of values is a piece of its own.
    const QColor colour(0x1F, 0x5F, 0xAF);
    QLineSeries* piece = nullptr;
    double low = 0.0;
    double high = 0.0;
    bool any = false;
    for (std::size_t i = 0; i < m_RowX.size(); ++i) {
        if (!m_RowValues[i]) {
            piece = nullptr;
            continue;
        }
        const double y = *m_RowValues[i];
        if (!piece) {
            piece = new QLineSeries();
            piece->setColor(colour);
            piece->setPointsVisible(true);
            chart->addSeries(piece);
            piece->attachAxis(axisX);
            piece->attachAxis(axisY);
        }
        piece->append(static_cast<double>(m_RowX[i]), y);
        low = any ? std::min(low, y) : y;
        high = any ? std::max(high, y) : y;
        any = true;
    }
    if (!any) {
        return;
    }
    // A line that moves by more than the least height reaches from round value to round value;
    // a shorter one stands in the middle of an axis of the least height.
    const double least = frm_graph_plot::kLeastUnits * frm_graph_plot::PrintedUnit(m_Vars);
    if (high - low >= least) {
        const double step = frm_graph_plot::RoundStep((high - low) / frm_graph_plot::kLabelSteps);
        // The slack keeps a bound that is a multiple of the step from gaining a step; a bound
        // that then cuts off a point by a trace of float noise (near zero) gains it after all.
        double from = std::floor(low / step + 1e-9) * step;
        double to = std::ceil(high / step - 1e-9) * step;
        from -= from > low ? step : 0.0;
        to += to < high ? step : 0.0;
        axisY->setRange(from, to);
        frm_graph_plot::LabelEvery(*axisY, step);
    } else {
        const double middle = (low + high) / 2.0;
        axisY->setRange(middle - least / 2.0, middle + least / 2.0);
        frm_graph_plot::LabelEvery(*axisY,
                                   frm_graph_plot::RoundStep(least / frm_graph_plot::kLabelSteps));
    }
}

} // namespace marovin
