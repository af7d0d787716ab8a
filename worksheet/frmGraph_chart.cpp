// The graphsheet's chart: the line and the problem's own mark drawn, and the axes ticked at
// round values labelled like their variables, as many as the chart has room for.

#include "worksheet/frmGraph.h"

#include "core/AxisTicks.h"
#include "core/NumberText.h"

#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QFontMetrics>
#include <QLabel>
#include <QLineSeries>
#include <QScatterSeries>

#include <algorithm>
#include <cmath>
#include <string>

namespace marovin {
namespace {

// The share of the line's height kept between the problem's own mark and the plot's frame.
constexpr double kMarkRoom = 0.04;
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
// The problem's own mark: a disc this many pixels across.
constexpr double kMarkSize = 11.0;

// The series of the problem's own mark, if the chart shows it.
QScatterSeries* OwnMark(const QChart& chart) {
    for (QAbstractSeries* s : chart.series()) {
        if (s->type() == QAbstractSeries::SeriesTypeScatter) {
            return static_cast<QScatterSeries*>(s);
        }
    }
    return nullptr;
}

} // namespace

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
        ownPoint->setMarkerSize(kMarkSize);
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
    return DecimalsValue(static_cast<float>(value),
                         static_cast<std::int16_t>(std::clamp<int>(answer->varDecimal(), 0, 9)));
}

double frmGraph::AnswerUnit() const {
    const CForVar* answer = Answer();
    if (!answer || answer->varType() != CForVar::kDecimal) {
        return 1.0;
    }
    return std::pow(10.0, -std::clamp<int>(answer->varDecimal(), 0, 9));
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
    m_axisFrom = axisX->min();
    m_axisTo = axisX->max();
    MakeRoomForTheMark();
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

void frmGraph::MakeRoomForTheMark() {
    QChart* chart = Chart();
    QCategoryAxis* axisX = nullptr;
    for (QAbstractAxis* axis : chart->axes(Qt::Horizontal)) {
        axisX = qobject_cast<QCategoryAxis*>(axis);
    }
    if (!axisX || !(m_axisTo > m_axisFrom)) {
        return;
    }
    double from = m_axisFrom;
    double to = m_axisTo;
    const QScatterSeries* mark = OwnMark(*chart);
    // Half the disc and its outline, which the plot's frame would cut at an end of the axis.
    const double radius =
        mark ? (mark->markerSize() + std::max(mark->pen().widthF(), 1.0)) / 2.0 : 0.0;
    const double width = chart->plotArea().width();
    if (mark && mark->count() == 1 && width > 2.0 * radius) {
        // The axis end at which the mark's edge just meets the frame: the mark stands `radius`
        // pixels in from it on a plot `width` pixels wide.
        const double x = mark->at(0).x();
        to = std::max(to, (x * width - radius * from) / (width - radius));
        from = std::min(from, (x * width - radius * to) / (width - radius));
    }
    if (axisX->min() != from || axisX->max() != to) {
        axisX->setRange(from, to);
    }
}

} // namespace marovin
