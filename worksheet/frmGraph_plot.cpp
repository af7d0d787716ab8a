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

namespace marovin {
namespace frm_graph_plot {
namespace {

// A single as the text it prints as (7 significant digits), read back in double precision, so
// 0.1 counts as 0.1 and not as the single nearest to it.
double SingleAsDecimal(float value) {
    return QString::number(static_cast<double>(value), 'g', 7).toDouble();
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
    try {
        problem->SolveEquation(*this, m_Vars);
    } catch (...) {
        // A point the template could not compute is left out; the rest is still drawn.
        m_RowValues[m_CurrentRow].reset();
    }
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
    // Both axes as the chart scales them: round ends around the values.
    axisX->setRange(m_RowX.front(), m_RowX.back());
    axisX->applyNiceNumbers();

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
    // A flat line still gets a value axis of some height.
    if (!(high > low)) {
        const double margin = std::max(std::abs(low), 1.0) / 10.0;
        low -= margin;
        high += margin;
    }
    axisY->setRange(low, high);
    axisY->applyNiceNumbers();
}

} // namespace marovin
