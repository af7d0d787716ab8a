#include "core/GraphLine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <vector>

namespace marovin {
namespace {

std::vector<GraphPoint> Samples(double from, double to, int count, const GraphFormula& formula) {
    std::vector<GraphPoint> samples;
    for (int i = 0; i < count; ++i) {
        const double x = from + (to - from) * i / (count - 1);
        samples.push_back({x, formula(x)});
    }
    return samples;
}

// The line's value at x, read off its chords; none outside its pieces.
std::optional<double> OnTheLine(const std::vector<GraphPoint>& line, double x) {
    for (std::size_t k = 0; k + 1 < line.size(); ++k) {
        const GraphPoint& a = line[k];
        const GraphPoint& b = line[k + 1];
        if (a.x <= x && x <= b.x && a.y && b.y) {
            return *a.y + (*b.y - *a.y) * (x - a.x) / (b.x - a.x);
        }
    }
    return std::nullopt;
}

// Formulas whose chords between ten samples miss them: a kink between two samples, a bend, a
// step's corner. Traced, the line meets each everywhere to within the tolerance.
TEST(GraphLine, TheLineMeetsTheFormulaBetweenItsSamples) {
    struct Case {
        const char* name;
        GraphFormula formula;
    };
    const Case cases[] = {
        {"a payoff's kink at 3.3", [](double x) { return std::max(x - 3.3, 0.0); }},
        {"a valley at 6.75", [](double x) { return std::abs(x - 6.75); }},
        {"a bend", [](double x) { return 1.0 / (x + 0.5); }},
    };
    constexpr double kTolerance = 1e-3;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<GraphPoint> samples = Samples(0.0, 10.0, 11, c.formula);
        const std::vector<GraphPoint> line = TraceLine(samples, c.formula, {false, kTolerance});
        // Every sample stays a point of the line.
        for (const GraphPoint& s : samples) {
            EXPECT_TRUE(std::any_of(line.begin(), line.end(),
                                    [&s](const GraphPoint& p) { return p.x == s.x; }));
        }
        for (double x = 0.0; x <= 10.0; x += 0.001) {
            const std::optional<double> y = OnTheLine(line, x);
            ASSERT_TRUE(y.has_value()) << x;
            EXPECT_NEAR(*y, *c.formula(x), 2 * kTolerance) << "at " << x;
        }
    }
}

TEST(GraphLine, AStraightLineIsLeftAsSampled) {
    const GraphFormula formula = [](double x) { return 2.0 * x + 1.0; };
    int worked = 0;
    const std::vector<GraphPoint> samples = Samples(1.0, 100.0, 30, formula);
    const std::vector<GraphPoint> line = TraceLine(samples,
                                                   [&](double x) {
                                                       ++worked;
                                                       return formula(x);
                                                   },
                                                   {false, 1e-3});
    ASSERT_EQ(line.size(), samples.size());
    for (std::size_t k = 0; k < line.size(); ++k) {
        EXPECT_EQ(line[k].x, samples[k].x);
    }
    // One look between each two samples.
    EXPECT_EQ(worked, 29);
}

// Where the formula has values on one side only, the line runs to the last input that has one,
// as near as the input's precision tells; a gap inside keeps one point without a value.
TEST(GraphLine, TheLineRunsToTheEdgesOfItsValues) {
    const GraphFormula formula = [](double x) -> std::optional<double> {
        if (x > 7.25 || (x > 4.1 && x < 5.7)) {
            return std::nullopt;
        }
        return 10.0 - x;
    };
    const std::vector<GraphPoint> line =
        TraceLine(Samples(0.0, 10.0, 11, formula), formula, {false, 1e-9});
    const std::vector<std::vector<LinePoint>> pieces = LinePieces(line);
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(pieces[0].front().x, 0.0);
    EXPECT_NEAR(pieces[0].back().x, 4.1, 1e-8);
    EXPECT_NEAR(pieces[1].front().x, 5.7, 1e-8);
    EXPECT_NEAR(pieces[1].back().x, 7.25, 1e-8);
    EXPECT_NEAR(pieces[1].back().y, 2.75, 1e-8);
    // Of the points tried on the way to the edges, only those the line needs stay: without a
    // value, the four samples (5, 8, 9, 10) and beside each of the three edges the first input.
    const auto empty =
        std::count_if(line.begin(), line.end(), [](const GraphPoint& p) { return !p.y; });
    EXPECT_EQ(empty, 7);
    EXPECT_LT(line.size(), 11u + 3u * 2u + 2u);
}

// A whole-number input has its points at whole numbers only: the valley at 13 is found there.
TEST(GraphLine, AWholeNumberInputIsTracedAtWholeNumbers) {
    const GraphFormula formula = [](double x) { return std::abs(x - 13.0); };
    const std::vector<GraphPoint> line =
        TraceLine(Samples(0.0, 20.0, 5, formula), formula, {true, 1e-6});
    for (const GraphPoint& p : line) {
        EXPECT_EQ(p.x, std::round(p.x));
    }
    EXPECT_TRUE(
        std::any_of(line.begin(), line.end(), [](const GraphPoint& p) { return p.x == 13.0; }));
}

TEST(GraphLine, TheFormulaIsWorkedNoMoreOftenThanTheBudget) {
    int worked = 0;
    const GraphFormula formula = [&worked](double x) {
        ++worked;
        return std::sin(1.0 / (x + 0.01));
    };
    const std::vector<GraphPoint> samples = Samples(0.0, 1.0, 30, formula);
    worked = 0;
    TraceLine(samples, formula, {false, 1e-9, 100});
    EXPECT_EQ(worked, 100);
}

// A line that moves by less than a unit of the answer's last digit is drawn level; else every
// turn of less than a unit is taken out, and no point moves by as much as a unit.
TEST(GraphLine, ALineTurnsByNoLessThanAUnit) {
    const auto piece = [](std::vector<double> ys) {
        std::vector<LinePoint> points;
        for (std::size_t k = 0; k < ys.size(); ++k) {
            points.push_back({static_cast<double>(k), ys[k]});
        }
        return points;
    };
    struct Case {
        const char* name;
        std::vector<double> ys;
        std::optional<double> level;
        std::vector<double> drawn;
    };
    const Case cases[] = {
        {"noise on a flat line", {5.0001, 4.9999, 5.0002, 5.0}, 5.0, {5, 5, 5, 5}},
        {"flat without a level: halfway", {5.1, 5.4}, std::nullopt, {5.25, 5.25}},
        {"a rise with a dip", {1, 2, 1.5, 3, 4}, std::nullopt, {1, 2, 2, 3, 4}},
        {"a small turn at the end", {1, 2, 3, 2.5}, std::nullopt, {1, 2, 3, 3}},
        {"a small turn at the start", {1.5, 1, 2, 3}, std::nullopt, {1, 1, 2, 3}},
        {"a valley of two units", {3, 1, 3}, std::nullopt, {3, 1, 3}},
        {"a wiggle on the way down", {9, 7, 7.5, 5, 5.2, 3}, std::nullopt, {9, 7, 7, 5, 5, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<LinePoint> points = piece(c.ys);
        SmoothSmallTurns(points, 1.0, c.level);
        ASSERT_EQ(points.size(), c.drawn.size());
        for (std::size_t k = 0; k < points.size(); ++k) {
            EXPECT_DOUBLE_EQ(points[k].y, c.drawn[k]) << "point " << k;
            EXPECT_EQ(points[k].x, static_cast<double>(k));
        }
    }
}

TEST(GraphLine, AValueAxisSpansTwentyUnitsAtLeast) {
    struct Case {
        const char* name;
        double low;
        double high;
        double unit;
        double below;
        double above;
    };
    const Case cases[] = {
        {"a line taller than twenty units keeps its own span", 2.0, 9.0, 0.01, 2.0, 9.0},
        {"a flat line gets ten units either side", 18.857, 18.857, 0.01, 18.757, 18.957},
        {"a short line is centred", 10.0, 10.06, 0.01, 9.93, 10.13},
        {"from zero rather than below it", 0.05, 0.07, 0.01, 0.0, 0.2},
        {"a negative line up to zero", -0.07, -0.05, 0.01, -0.2, 0.0},
        {"whole units, from zero", 3.0, 3.0, 1.0, 0.0, 20.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto [below, above] = ValueAxisSpan(c.low, c.high, c.unit);
        EXPECT_NEAR(below, c.below, 1e-12);
        EXPECT_NEAR(above, c.above, 1e-12);
        EXPECT_GE(above - below, kAxisUnits * c.unit - 1e-12);
    }
}

} // namespace
} // namespace marovin
