// What the graphsheet shows for drawn problems: where each graph starts, which inputs it offers
// and the line it draws, for the sub-topics whose graphs put the problem's own figures in a
// corner, plotted rounding noise, drew flat lines or let portfolio weights drift from 100.

#include "worksheet/frmGraph.h"
#include "worksheet/frmWork.h"

#include "core/TemplateClass.h"
#include "support/DrawnGraphsheet.h"
#include "support/Sweeps.h"
#include "templates/GetClassFromTemplate.h"
#include "templates/WorksheetLayout.h"
#include "platform/Numbers.h"
#include "widgets/CBound.h"

#include <QCategoryAxis>
#include <QChart>
#include <QGraphicsLayout>
#include <QLineF>
#include <QLineSeries>
#include <QScatterSeries>
#include <QPointer>
#include <QRadioButton>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace marovin {
namespace {

class GraphRanges : public test::DrawnGraphsheet {
protected:
    static double ValueOf(const frmGraph& g, const std::string& name) {
        for (const CForVar& v : g.Vars()) {
            if (v.varName() == name) {
                return VariantToDouble(v.varVal());
            }
        }
        ADD_FAILURE() << name << " not declared";
        return 0.0;
    }
};

struct Served {
    std::int16_t id;
    std::int16_t wordings;
    // The default range starts around the problem's own figures (not over the whole bounds).
    bool aroundOwnValues;
};

// The sub-topics whose graphs were looked at, each in every wording.
const Served kServed[] = {
    {2500, 2, true},  {2501, 2, true},  {2502, 2, true},  {2503, 2, true},  {2504, 2, true},
    {2505, 2, true},  {2506, 2, true},  {2507, 2, true},  {2508, 2, true},  {2509, 2, true},
    {2510, 2, true},  {2511, 2, true},  {2301, 3, true},  {2302, 3, true},  {2303, 3, true},
    {2304, 3, true},  {2309, 6, true},  {1802, 5, true},  {1803, 5, true},  {2401, 5, false},
    {2408, 5, false}, {2410, 5, false}, {2208, 5, false}, {2211, 5, false}, {2212, 5, false},
    {1431, 5, true},  {1432, 5, true},
};

constexpr std::uint32_t kSeeds[] = {test::kSeed, test::kSeed + 7, test::kSeed + 4242};

// Every offered input moves the plotted result over its default range, but the one the result
// does not read; where the range is the problem's own, the problem's figure lies inside it,
// neither in its first nor in its last tenth unless it lies on a bound of its box.
TEST_F(GraphRanges, EveryOfferedInputMovesTheResultAroundTheProblemsOwnFigure) {
    for (const Served& s : kServed) {
        for (std::int16_t wording = 1; wording <= s.wordings; ++wording) {
            if (!test::SweepVisits(s.id, wording, s.wordings)) {
                continue;
            }
            for (const std::uint32_t seed : std::span(kSeeds).first(
                     test::SweptDraws(static_cast<std::uint32_t>(std::size(kSeeds))))) {
                SCOPED_TRACE(testing::Message()
                             << s.id << " wording " << wording << " seed " << seed);
                frmGraph& g = Open(s.id, wording, seed);
                ASSERT_GT(g.OptionCount(), 0);
                for (std::size_t i = 0; i < static_cast<std::size_t>(g.OptionCount()); ++i) {
                    const CForVar& v = g.Vars()[g.OptionVar(i)];
                    SCOPED_TRACE(v.varName());
                    const double own = VariantToDouble(v.varVal());
                    g.optVar(i)->click();
                    const std::vector<float>& xs = g.RowX();
                    ASSERT_GE(xs.size(), 2u);
                    std::vector<double> ys;
                    for (const std::optional<double>& y : g.RowValues()) {
                        if (y) {
                            ys.push_back(*y);
                        }
                    }
                    ASSERT_GE(ys.size(), 2u);
                    const auto [low, high] = std::minmax_element(ys.begin(), ys.end());
                    // A rate of return does not read the discount rate: against it the line is
                    // level, and it is offered all the same.
                    if ((s.id == 2408 || s.id == 2410) && v.varName() == "Rate") {
                        EXPECT_EQ(*high, *low);
                    } else {
                        EXPECT_GT(*high - *low, 1e-6 * std::max(1.0, std::abs(*high)))
                            << "a flat line at " << *low;
                    }
                    // A figure on a bound of its box (a shift of the most basis points the box
                    // takes) starts its range there.
                    const bool onBound = own == VariantToDouble(v.varLBound()) ||
                                         own == VariantToDouble(v.varUBound());
                    if (s.aroundOwnValues && !onBound) {
                        const double from = xs.front();
                        const double to = xs.back();
                        const double tenth = (to - from) / 10.0;
                        EXPECT_GT(own, from + tenth) << from << " to " << to;
                        EXPECT_LT(own, to - tenth) << from << " to " << to;
                    }
                }
                EXPECT_TRUE(dialogs.Shown().empty()) << dialogs.Texts().front();
                dialogs.Clear();
            }
        }
    }
}

// The graph starts around the statement's own sales, half to twice them, while the parameters
// still reach the whole bounds a student may try (from $0 to $50 million).
TEST_F(GraphRanges, TheStartingRangeLeavesTheWholeBoundsToTheParameters) {
    frmGraph& g = Open(2503, 1, test::kSeed);
    // The sales are the sheet's first input.
    const double sales = ValueOf(g, Offered(g).front());
    ASSERT_GT(sales, 0.0);
    g.optVar(0)->click();
    EXPECT_NEAR(g.RowX().front(), sales / 2.0, 0.5);
    EXPECT_NEAR(g.RowX().back(), sales * 2.0, 0.5);
    for (const CBound* bound : {g.LowerBound(), g.UpperBound()}) {
        EXPECT_DOUBLE_EQ(VariantToDouble(bound->Var()->varLBound()), 0.0);
        EXPECT_DOUBLE_EQ(VariantToDouble(bound->Var()->varUBound()), 50000000.0);
    }
}

// Gamma is a small difference of two slopes: over the range each graph of it starts with, it runs
// about its answer, so the y axis's ticks lie no further apart than the answer is from nothing
// and carry the digits that tell the answer from its neighbours (not 0.000 for 0.00068).
TEST_F(GraphRanges, GammaReadsApartFromItsNeighbours) {
    for (const std::uint32_t seed : kSeeds) {
        for (std::int16_t wording = 1; wording <= 2; ++wording) {
            SCOPED_TRACE(testing::Message() << "wording " << wording << " seed " << seed);
            frmGraph& g = Open(1805, wording, seed);
            ASSERT_GT(g.OptionCount(), 0);
            for (std::size_t i = 0; i < static_cast<std::size_t>(g.OptionCount()); ++i) {
                SCOPED_TRACE(g.Vars()[g.OptionVar(i)].varName());
                g.optVar(i)->click();
                ASSERT_TRUE(g.OwnY().has_value());
                const double answer = std::abs(*g.OwnY());
                ASSERT_GT(answer, 0.0);
                QCategoryAxis* y = nullptr;
                for (QAbstractAxis* axis : g.Chart()->axes()) {
                    if (axis->orientation() == Qt::Vertical) {
                        y = qobject_cast<QCategoryAxis*>(axis);
                    }
                }
                ASSERT_NE(y, nullptr);
                const QStringList labels = y->categoriesLabels();
                ASSERT_GE(labels.size(), 2);
                const double step = y->endValue(labels[1]) - y->endValue(labels[0]);
                EXPECT_LE(step, answer * (1.0 + 1e-9))
                    << "ticks " << step << " apart for an answer of " << answer;
                // The labels say the ticks apart: as many decimals as the step needs.
                EXPECT_NE(labels[0], labels[1]);
                EXPECT_NEAR(labels[1].toDouble() - labels[0].toDouble(), step, step * 1e-6)
                    << labels.join(" ").toStdString();
            }
        }
    }
}

// The cost of equity over every offered input's default range: always a figure, and one a
// share could have (above nothing and below 100 %), so the line is not squashed under a spike.
TEST_F(GraphRanges, CostOfEquityStaysFiniteAndSensible) {
    for (std::int16_t id = 2301; id <= 2304; ++id) {
        for (std::int16_t wording = 1; wording <= 3; ++wording) {
            for (const std::uint32_t seed : kSeeds) {
                SCOPED_TRACE(testing::Message()
                             << id << " wording " << wording << " seed " << seed);
                frmGraph& g = Open(id, wording, seed);
                for (std::size_t i = 0; i < static_cast<std::size_t>(g.OptionCount()); ++i) {
                    SCOPED_TRACE(g.Vars()[g.OptionVar(i)].varName());
                    g.optVar(i)->click();
                    for (const std::optional<double>& y : g.RowValues()) {
                        ASSERT_TRUE(y.has_value());
                        EXPECT_TRUE(std::isfinite(*y));
                        EXPECT_GT(*y, 0.0);
                        EXPECT_LT(*y, 100.0);
                    }
                }
            }
        }
    }
}

// A graph of one weight of a two-stock portfolio moves the other with it: every plotted point is
// the portfolio whose weights add to 100, worked here from the sheet's other figures.
TEST_F(GraphRanges, TwoStockWeightsAddToAHundredAtEveryPoint) {
    for (const std::int16_t id : {std::int16_t{2208}, std::int16_t{2211}, std::int16_t{2212}}) {
        for (const std::uint32_t seed : kSeeds) {
            SCOPED_TRACE(testing::Message() << id << " seed " << seed);
            frmGraph& g = Open(id, 1, seed);
            const std::vector<std::string> offered = Offered(g);
            // The weights are the first two inputs of each sheet, by position.
            const std::string first = g.Vars()[0].varName();
            const std::string second = g.Vars()[1].varName();
            const double third = VariantToDouble(g.Vars()[2].varVal());
            const double fourth = VariantToDouble(g.Vars()[3].varVal());
            const double fifth = id == 2208 ? 0.0 : VariantToDouble(g.Vars()[4].varVal());
            for (std::size_t i = 0; i < offered.size(); ++i) {
                if (offered[i] != first && offered[i] != second) {
                    continue;
                }
                SCOPED_TRACE(offered[i]);
                g.optVar(i)->click();
                const std::vector<float>& xs = g.RowX();
                for (std::size_t k = 0; k < xs.size(); ++k) {
                    SCOPED_TRACE(xs[k]);
                    ASSERT_TRUE(g.RowValues()[k].has_value());
                    const double x = static_cast<double>(xs[k]);
                    // 2208 and 2211 take whole percents; 2212 the weights as they stand.
                    const double moved = id == 2212 ? x : std::nearbyint(x);
                    const double w1 = (offered[i] == first ? moved : 100.0 - moved) / 100.0;
                    const double w2 = 1.0 - w1;
                    double expected = 0.0;
                    if (id == 2208) { // expected returns 1 and 2, in percent
                        expected = w1 * third + w2 * fourth;
                    } else if (id == 2211) { // variances 1 and 2, covariance
                        expected = w1 * w1 * third + w2 * w2 * fourth + 2.0 * w1 * w2 * fifth;
                    } else { // variances 1 and 2, correlation
                        expected = w1 * w1 * third + w2 * w2 * fourth +
                                   2.0 * w1 * w2 * std::sqrt(third * fourth) * fifth;
                    }
                    EXPECT_NEAR(*g.RowValues()[k], expected, 1e-4 * std::max(1.0, expected));
                }
            }
        }
    }
}

// The weights of the capital structure make up the whole of it: a graph of one moves another
// with it (equity and debt against each other, preferred stock against equity), and every point
// is the WACC of weights adding to 100 and none below 1 %, worked here from the sheet's costs
// (the wordings taken state the after-tax cost of debt).
TEST_F(GraphRanges, CapitalWeightsAddToAHundredAtEveryPoint) {
    struct Case {
        std::int16_t id;
        std::int16_t wording;
        int weights; // offered on the graph
    };
    const Case cases[] = {{2308, 4, 2}, {2308, 5, 2}, {2308, 6, 2},
                          {2309, 4, 3}, {2309, 5, 3}, {2309, 6, 3}};
    for (const Case& c : cases) {
        for (const std::uint32_t seed : kSeeds) {
            SCOPED_TRACE(testing::Message()
                         << c.id << " wording " << c.wording << " seed " << seed);
            frmGraph& g = Open(c.id, c.wording, seed);
            const std::vector<std::string> offered = Offered(g);
            const double costE = ValueOf(g, "CostE");
            const double costD = ValueOf(g, "CostD");
            const bool preferred = c.id == 2309;
            const double costP = preferred ? ValueOf(g, "CostP") : 0.0;
            const double drawnD = ValueOf(g, "CapD");
            const double drawnP = preferred ? ValueOf(g, "CapP") : 0.0;
            int weights = 0;
            for (std::size_t i = 0; i < offered.size(); ++i) {
                if (offered[i] != "CapE" && offered[i] != "CapD" && offered[i] != "CapP") {
                    continue;
                }
                ++weights;
                SCOPED_TRACE(offered[i]);
                g.optVar(i)->click();
                const std::vector<float>& xs = g.RowX();
                ASSERT_FALSE(xs.empty());
                for (std::size_t k = 0; k < xs.size(); ++k) {
                    SCOPED_TRACE(xs[k]);
                    ASSERT_TRUE(g.RowValues()[k].has_value());
                    const double x = static_cast<double>(xs[k]);
                    double e = 100.0 - drawnD - x;
                    double d = drawnD;
                    double p = drawnP;
                    if (offered[i] == "CapE") {
                        e = x;
                        d = 100.0 - drawnP - x;
                    } else if (offered[i] == "CapD") {
                        d = x;
                        e = 100.0 - drawnP - x;
                    } else {
                        p = x;
                    }
                    EXPECT_GE(std::min({e, d, preferred ? p : 1.0}), 1.0 - 1e-4);
                    const double expected = (e * costE + d * costD + p * costP) / 100.0;
                    EXPECT_NEAR(*g.RowValues()[k], expected, 1e-3);
                }
            }
            EXPECT_EQ(weights, c.weights);
        }
    }
}

} // namespace
} // namespace marovin

namespace marovin {
namespace {

// The served ids of one family, by the hundreds of their id (17202 with the perpetuities).
std::vector<std::int16_t> FamilyIds(int hundreds) {
    std::vector<std::int16_t> ids;
    for (const std::int16_t id : ServedTemplateIds()) {
        const int family = id > 9999 ? 17 : id / 100;
        if (family == hundreds) {
            ids.push_back(id);
        }
    }
    return ids;
}

// What the chart shows of a graph, read off the chart at its size: the pieces of the line (a
// point without a value splits it) in values and in the plot's pixels, the problem's own mark in
// pixels with the radius of its disc (half of its outline included), the plot, and the ends of
// both axes.
struct DrawnGraph {
    std::vector<std::vector<QPointF>> pieces;
    std::vector<std::vector<QPointF>> piecesAt;
    std::optional<QPointF> markAt;
    double markRadius = 0.0;
    QRectF plot;
    double xLow = 0.0;
    double xHigh = 0.0;
    double yLow = 0.0;
    double yHigh = 0.0;
};

DrawnGraph Drawn(const frmGraph& g) {
    // The chart lays itself out at its size (its labels take their room) without a paint.
    g.Chart()->layout()->activate();
    DrawnGraph drawn;
    QChart* chart = g.Chart();
    for (QAbstractSeries* s : chart->series()) {
        auto* xy = static_cast<QXYSeries*>(s);
        if (s->type() == QAbstractSeries::SeriesTypeLine) {
            drawn.pieces.emplace_back();
            drawn.piecesAt.emplace_back();
            for (const QPointF& p : xy->points()) {
                drawn.pieces.back().push_back(p);
                drawn.piecesAt.back().push_back(chart->mapToPosition(p, s));
            }
        } else if (s->type() == QAbstractSeries::SeriesTypeScatter && xy->count() == 1) {
            drawn.markAt = chart->mapToPosition(xy->at(0), s);
            const auto* disc = static_cast<QScatterSeries*>(s);
            drawn.markRadius = (disc->markerSize() + std::max(disc->pen().widthF(), 1.0)) / 2.0;
        }
    }
    drawn.plot = chart->plotArea();
    for (QAbstractAxis* axis : chart->axes()) {
        const auto* ticks = qobject_cast<QCategoryAxis*>(axis);
        if (!ticks) {
            continue;
        }
        (axis->orientation() == Qt::Horizontal ? drawn.xLow : drawn.yLow) = ticks->min();
        (axis->orientation() == Qt::Horizontal ? drawn.xHigh : drawn.yHigh) = ticks->max();
    }
    return drawn;
}

// How far, in pixels, `at` lies from the nearest piece of the drawn line: from the nearest of its
// points, or, where `at` stands beside a segment (square to it from a point between its ends),
// the height of the triangle `at` makes with the segment.
double PixelsFromTheLine(const QPointF& at, const DrawnGraph& drawn) {
    double nearest = std::numeric_limits<double>::infinity();
    for (const std::vector<QPointF>& piece : drawn.piecesAt) {
        for (const QPointF& p : piece) {
            nearest = std::min(nearest, QLineF(at, p).length());
        }
        for (std::size_t k = 1; k < piece.size(); ++k) {
            const QPointF& a = piece[k - 1];
            const QPointF& b = piece[k];
            // Acute at both ends of the segment: the foot of the height lies between them.
            if (QPointF::dotProduct(at - a, b - a) > 0.0 &&
                QPointF::dotProduct(at - b, a - b) > 0.0) {
                const QPointF ab = b - a;
                const QPointF aAt = at - a;
                const double twiceTheArea = std::abs(ab.x() * aAt.y() - ab.y() * aAt.x());
                nearest = std::min(nearest, twiceTheArea / QLineF(a, b).length());
            }
        }
    }
    return nearest;
}

// The smallest swing of a piece of line between two changes of direction, or at an end after
// one: none where the piece never turns.
std::optional<double> SmallestTurn(const std::vector<QPointF>& piece) {
    std::vector<double> runs;
    double run = 0.0;
    int direction = 0;
    for (std::size_t k = 1; k < piece.size(); ++k) {
        const double step = piece[k].y() - piece[k - 1].y();
        const int d = step > 0.0 ? 1 : (step < 0.0 ? -1 : 0);
        if (d == 0) {
            continue;
        }
        if (direction != 0 && d != direction) {
            runs.push_back(run);
            run = 0.0;
        }
        direction = d;
        run += std::abs(step);
    }
    if (runs.empty()) {
        return std::nullopt;
    }
    runs.push_back(run);
    return *std::min_element(runs.begin(), runs.end());
}

// The value of a bond of `n` half-years paying `coupon` each half-year and 1000 at the end, at
// the half-year rate `i`.
double BondValue(double coupon, double n, double i) {
    const double discount = std::pow(1.0 + i, -n);
    return coupon * (1.0 - discount) / i + 1000.0 * discount;
}

class EveryGraph : public GraphRanges, public testing::WithParamInterface<int> {
protected:
    EveryGraph() { main.resize(kMainSize); }

    // The worksheet of the problem drawn last, solved as the student would solve it: the
    // unknown's value and its box's text (the unknown kept as `asked`); none without a
    // worksheet.
    std::optional<std::pair<double, std::string>> SolvedOnTheWorksheet() {
        TemplateClass* t = problem.get();
        QPointer<frmWork> work = new frmWork(
            main, [t] { return t; }, [] { return nullptr; });
        work->SetMode(frmWork::kModeWorksheet);
        problem->DisplayEquation(*work);
        std::optional<std::pair<double, std::string>> solved;
        if (work && work->IsLoaded()) {
            work->Solve();
            for (const CForVar& v : work->Vars()) {
                if (v.varSolve()) {
                    solved = {VariantToDouble(v.varVal()),
                              frmWork::FormatValue(v.varVal(), v.varType(), v.varDecimal())};
                    asked = v;
                }
            }
        }
        delete work.data();
        return solved;
    }

    // The graph on display, drawn against an input whose own figure is `own`. A whole-number
    // input (years of a table) may move the answer by a jump from one whole point to the next:
    // only the line of a continuous one is held to having no wall.
    void ExpectALineThroughTheAnswer(const frmGraph& g, std::int16_t id, double own,
                                     bool continuous,
                                     const std::pair<double, std::string>& solved) {
        const std::vector<float>& xs = g.RowX();
        ASSERT_GE(xs.size(), 2u);
        EXPECT_LE(xs.front(), own);
        EXPECT_GE(xs.back(), own);
        if (own != 0.0) {
            EXPECT_LE(xs.back() - xs.front(), 4.0 * std::abs(own))
                << "a range far wider than the figure: " << xs.front() << " to " << xs.back();
        }
        ASSERT_TRUE(g.OwnY().has_value()) << "no point at the problem's own figure";
        EXPECT_EQ(frmWork::FormatValue(*g.OwnY(), asked.varType(), asked.varDecimal()),
                  solved.second)
            << "the graph marks " << *g.OwnY() << " where the worksheet solves " << solved.first;
        // The line runs without a hole: where it stops, it stops for good.
        const std::vector<std::optional<double>>& rows = g.RowValues();
        const auto first = std::find_if(rows.begin(), rows.end(), [](const auto& y) { return y; });
        const auto last = std::find_if(rows.rbegin(), rows.rend(), [](const auto& y) { return y; });
        ASSERT_NE(first, rows.end()) << "no line";
        std::vector<double> ys;
        for (auto it = first; it != last.base(); ++it) {
            EXPECT_TRUE(it->has_value()) << "a hole in the line";
            if (*it) {
                ys.push_back(**it);
            }
        }
        ASSERT_GE(ys.size(), 2u);
        // One unit of the answer's last printed digit.
        const double unit =
            asked.varType() == CForVar::kDecimal ? std::pow(10.0, -asked.varDecimal()) : 1.0;
        const auto [low, high] = std::minmax_element(ys.begin(), ys.end());
        const double span = *high - *low;
        if (span > 1e-6 * std::max(1.0, std::abs(*high))) {
            // The formula's line, not the rounding of figures: a line may rest on one level once
            // (a payoff's floor), a staircase does again and again. A landing is a run of two
            // points or more at one level; a line that moves by less than a unit of the
            // answer's last digit in all is flat to those digits anyway.
            int landings = 0;
            for (std::size_t k = 1; span >= unit && k < ys.size(); ++k) {
                if (ys[k] == ys[k - 1] && (k < 2 || ys[k - 2] != ys[k])) {
                    ++landings;
                }
            }
            EXPECT_LT(landings, 2) << "a staircase of " << landings << " steps";
            for (std::size_t k = 2; continuous && k + 1 < ys.size(); ++k) {
                const double step = ys[k] - ys[k - 1];
                SCOPED_TRACE(testing::Message() << "at point " << k);
                EXPECT_LE(std::abs(step), span / 2.0) << "a wall inside the range";
                const double before = ys[k - 1] - ys[k - 2];
                EXPECT_FALSE(before * step < 0.0 && std::abs(before) > span / 4.0 &&
                             std::abs(step) > span / 4.0)
                    << "a spike";
            }
        }

        // What the chart shows at its size.
        const DrawnGraph drawn = Drawn(g);
        ASSERT_FALSE(drawn.pieces.empty());
        // The y axis is never zoomed in past the answer's digits, and the line never turns by
        // less than one of them.
        EXPECT_GE(drawn.yHigh - drawn.yLow, 20.0 * unit * (1.0 - 1e-9))
            << "an axis from " << drawn.yLow << " to " << drawn.yHigh;
        for (const std::vector<QPointF>& piece : drawn.pieces) {
            if (const std::optional<double> turn = SmallestTurn(piece)) {
                EXPECT_GE(*turn, unit * (1.0 - 1e-6)) << "the line turns by " << *turn;
            }
        }
        // The problem's own mark shows whole. The x axis runs from where the line starts to where
        // it ends, and past an end only where the mark stands there, as far as it needs: its
        // edge meets the plot's frame.
        ASSERT_TRUE(drawn.markAt.has_value());
        const double markLeft = drawn.markAt->x() - drawn.markRadius;
        const double markRight = drawn.markAt->x() + drawn.markRadius;
        EXPECT_GE(markLeft, drawn.plot.left() - 0.5) << "the frame cuts the mark";
        EXPECT_LE(markRight, drawn.plot.right() + 0.5) << "the frame cuts the mark";
        EXPECT_GE(drawn.markAt->y() - drawn.markRadius, drawn.plot.top() - 0.5);
        EXPECT_LE(drawn.markAt->y() + drawn.markRadius, drawn.plot.bottom() + 0.5);
        const double lineFrom = drawn.pieces.front().front().x();
        const double lineTo = drawn.pieces.back().back().x();
        const double width = std::max(lineTo - lineFrom, 1e-9);
        if (std::abs(drawn.xLow - lineFrom) > width * 1e-6) {
            EXPECT_LT(drawn.xLow, lineFrom);
            EXPECT_NEAR(markLeft, drawn.plot.left(), 0.5) << "the axis starts before the line";
        }
        if (std::abs(drawn.xHigh - lineTo) > width * 1e-6) {
            EXPECT_GT(drawn.xHigh, lineTo);
            EXPECT_NEAR(markRight, drawn.plot.right(), 0.5) << "the axis runs on past the line";
        }
        // The problem's own figure is a point of the line.
        EXPECT_TRUE(std::any_of(drawn.pieces.begin(), drawn.pieces.end(), [own](const auto& piece) {
            return std::any_of(piece.begin(), piece.end(),
                               [own](const QPointF& p) { return p.x() == own; });
        })) << "the line leaves out the problem's own figure";
        const double off = PixelsFromTheLine(*drawn.markAt, drawn);
        // The note stands exactly where the mark is visibly off the line, on one line, and says
        // why: the figures the answer is worked from, or the answer itself, are rounded.
        const bool noted = g.Note()->isVisibleTo(&g);
        const std::string note = g.Note()->text().toStdString();
        EXPECT_EQ(noted, off > 2.0) << "the mark stands " << off << " px from the line";
        if (noted && g.OwnLineY()) {
            // Whole, and on one line.
            EXPECT_EQ(g.Note()->text(), g.Note()->toolTip());
            EXPECT_LE(g.Note()->fontMetrics().horizontalAdvance(g.Note()->text()),
                      g.Note()->width())
                << note;
            const std::string lineText =
                frmWork::FormatValue(*g.OwnLineY(), asked.varType(), asked.varDecimal());
            if (lineText == solved.second) {
                // The line reads as the answer: the answer's own rounding sets them apart.
                EXPECT_NE(note.find("rounded to"), std::string::npos) << note;
            } else {
                // The figures the answer is worked from, as printed, set them apart; prices a
                // few basis points apart far.
                EXPECT_NE(note.find("worked from"), std::string::npos) << note;
                if (id == 1212 || id == 1213) {
                    EXPECT_NE(note.find("basis points"), std::string::npos) << note;
                }
            }
        }
    }

    // The sub-topics' own checks on a line: 1811's time value runs to where it reaches nothing,
    // and 1200's price value of a basis point, and 1201's percent change, is the bond's at every
    // point of the line.
    void ExpectTheTemplatesLine(const frmGraph& g, std::int16_t id, const std::string& input) {
        const DrawnGraph drawn = Drawn(g);
        if (id == 1811 && !g.RowValues().back()) {
            ASSERT_FALSE(drawn.pieces.empty());
            EXPECT_NEAR(drawn.pieces.back().back().y(), 0.0, 0.005)
                << "the time value stops at " << drawn.pieces.back().back().x();
        }
        if (id == 1200 || id == 1201) {
            // Every point is a bond priced at its own yield: the price moves with the coupon, the
            // term and the yield, and the yield with the price.
            const double coupon = ValueOf(g, "Coupon");
            const double years = ValueOf(g, "Maturity");
            const double rate = ValueOf(g, "Rate");
            const double shift = id == 1201 ? ValueOf(g, "SmallChangeInBasisPoints") : 0.0;
            double worst = 0.0;
            double worstAt = 0.0;
            for (std::size_t k = 0; k < g.RowX().size(); ++k) {
                const double x = g.RowX()[k];
                const std::optional<double>& y = g.RowValues()[k];
                ASSERT_TRUE(y.has_value());
                const double c = input == "Coupon" ? x : coupon;
                const double n = 2.0 * (input == "Maturity" ? x : years);
                double i = (input == "Rate" ? x : rate) / 200.0;
                if (input == "MarkVal") {
                    // The yield at which the bond is worth that price.
                    double lo = 1e-6;
                    double hi = 1.0;
                    for (int step = 0; step < 200; ++step) {
                        const double mid = (lo + hi) / 2.0;
                        (BondValue(c, n, mid) > x ? lo : hi) = mid;
                    }
                    i = (lo + hi) / 2.0;
                }
                const double at = BondValue(c, n, i);
                double apart = 0.0;
                if (id == 1200) {
                    // A basis point either way: the problem's direction is its own.
                    const double up = std::abs(BondValue(c, n, i + 0.0001 / 2.0) - at);
                    const double down = std::abs(BondValue(c, n, i - 0.0001 / 2.0) - at);
                    apart = std::min(std::abs(*y - up), std::abs(*y - down));
                } else {
                    const double k2 = input == "SmallChangeInBasisPoints" ? x : shift;
                    const double moved = BondValue(c, n, i + k2 / 20000.0);
                    apart = std::abs(*y - (moved - at) / at * 100.0);
                }
                if (apart > worst) {
                    worst = apart;
                    worstAt = x;
                }
            }
            // To the answer's last digit, at every point.
            EXPECT_LE(worst, id == 1200 ? 0.01 : 0.001) << input << " at " << worstAt;
        }
    }

    static constexpr QSize kMainSize{1600, 1000};
    CForVar asked;
};

// Every graph of every served sub-topic, in every wording and from more than one seed: the
// graphsheet opens and offers every input the sheet declares plottable, each starting around the
// problem's own figure. The problem's own point reads as the worksheet's solved box, and the line
// is worked from unrounded figures: flat where the answer does not move with the input, else the
// formula's curve rather than the rounding of figures (no staircase), kept away from poles (no
// step inside the range as high as half the line, no spike), and stopping, if at all, only at
// an end of its range. At a fixed size of the chart, the y axis spans at least twenty of the
// answer's last digits and the line turns by no less than one; the x axis ends where the line
// does, or where the mark at its end shows whole; the mark stands on the line, or a note says
// why it does not.
TEST_P(EveryGraph, MeetsTheWorksheetAroundTheProblemsOwnFigures) {
    const std::vector<std::int16_t> ids = FamilyIds(GetParam());
    ASSERT_FALSE(ids.empty());
    int graphs = 0;
    for (const std::int16_t id : ids) {
        std::unique_ptr<TemplateClass> probe = GetClassFromTemplate(id);
        probe->setTemplateId(id);
        const std::int16_t wordings = probe->NumProbs();
        for (std::int16_t wording = 1; wording <= wordings; ++wording) {
            if (!test::SweepVisits(id, wording, wordings)) {
                continue;
            }
            for (std::size_t draw = 0; draw < test::SweptDraws(2); ++draw) {
                const std::uint32_t seed =
                    kSeeds[(static_cast<std::size_t>(id + wording) + draw) % 3];
                SCOPED_TRACE(testing::Message()
                             << id << " wording " << wording << " seed " << seed);
                Draw(id, wording, seed);
                const auto solved = SolvedOnTheWorksheet();
                dialogs.Clear();
                if (!solved) {
                    // No worksheet for this sub-topic, and so no graph.
                    continue;
                }
                frmGraph& g = OpenGraph();
                EXPECT_TRUE(dialogs.Shown().empty()) << dialogs.Texts().front();
                ASSERT_TRUE(g.isVisible()) << "the graphsheet did not open";
                std::vector<std::string> declared;
                for (const CForVar& v : g.Vars()) {
                    if (!v.varSolve() && v.varDisplayMode() != CForVar::kNotPlottable) {
                        declared.push_back(v.varName());
                    }
                }
                EXPECT_EQ(Offered(g), declared);
                ++graphs;
                for (std::size_t i = 0; i < static_cast<std::size_t>(g.OptionCount()); ++i) {
                    const CForVar& v = g.Vars()[g.OptionVar(i)];
                    SCOPED_TRACE(v.varName());
                    const double own = VariantToDouble(v.varVal());
                    g.optVar(i)->click();
                    if (VariantToDouble(v.varLBound()) == VariantToDouble(v.varUBound())) {
                        // A figure its bounds fix (a bond's face of $1,000) has no range to plot.
                        EXPECT_EQ(dialogs.Texts(),
                                  std::vector<std::string>{"Unable to graph data.  0 increment."});
                        dialogs.Clear();
                        // The graph on display keeps its own input chosen.
                        if (i > 0) {
                            EXPECT_NE(g.ChosenOption(), static_cast<std::int16_t>(i));
                            EXPECT_TRUE(
                                g.optVar(static_cast<std::size_t>(g.ChosenOption()))->isChecked());
                            EXPECT_FALSE(g.optVar(i)->isChecked());
                        }
                        continue;
                    }
                    const bool continuous = v.varType() == CForVar::kDecimal && v.varDecimal() > 0;
                    ExpectALineThroughTheAnswer(g, id, own, continuous, *solved);
                    ExpectTheTemplatesLine(g, id, v.varName());
                }
                EXPECT_TRUE(dialogs.Shown().empty()) << dialogs.Texts().front();
                dialogs.Clear();
            }
        }
    }
    EXPECT_GT(graphs, 0);
}

INSTANTIATE_TEST_SUITE_P(Families, EveryGraph,
                         testing::Values(10, 11, 12, 13, 14, 15, 16, 17, 18, 20, 21, 22, 23, 24,
                                         25),
                         [](const testing::TestParamInfo<int>& family) {
                             return "ids" + std::to_string(family.param) + "xx";
                         });

} // namespace
} // namespace marovin
