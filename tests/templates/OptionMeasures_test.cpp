#include "templates/options/OptionMeasures.h"

#include "templates/CallableBondChecks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace marovin::optionmeasures_test {
namespace {

using namespace callable;
using test::BondValue;

TEST(OptionMeasures, DeltaIsTheCallsMoveOverTheBondsMove) {
    EXPECT_NEAR(CalcDelta(1000.0, 996.0, 10.0, 7.0).value(), 0.75, 1e-12);
    EXPECT_NEAR(CalcDelta(1012.3456, 1015.8766, 21.0021, 23.1207).value(), 2.1186 / 3.531, 1e-12);
    // A bond that does not move gives no delta, rather than a division by nothing.
    EXPECT_FALSE(CalcDelta(1000.0, 1000.0, 10.0, 7.0));
    EXPECT_FALSE(CalcDelta(1000.0, 1000.00005, 10.0, 7.0));
}

// A call worth k (B - K)^2 has slope 2k (B - K) and gamma 2k everywhere. Between two bond
// values the slope of a parabola is exactly its slope at their midpoint, so the gamma worked from
// the two deltas is exactly 2k wherever the three bond values lie, evenly spaced or not.
TEST(OptionMeasures, GammaOfAParabolaIsItsCurvature) {
    struct Case {
        double k, strike, bond, bondUp, bondDown;
    };
    const std::vector<Case> cases = {
        {0.0004, 950.0, 1000.0, 996.2, 1003.9},
        {0.0004, 950.0, 1000.0, 990.0, 1002.0},
        {0.00135, 1010.0, 1320.5, 1316.1, 1322.4},
        {0.01, 1000.0, 1012.0, 1011.0, 1015.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.bond));
        const auto call = [&](double b) { return c.k * (b - c.strike) * (b - c.strike); };
        const double up = CalcDelta(c.bond, c.bondUp, call(c.bond), call(c.bondUp)).value();
        const double down = CalcDelta(c.bond, c.bondDown, call(c.bond), call(c.bondDown)).value();
        EXPECT_NEAR(CalcGamma(c.bondUp, c.bondDown, up, down).value(), 2 * c.k, 2 * c.k * 1e-6);
    }
    EXPECT_FALSE(CalcGamma(1000.0, 1000.0, 0.5, 0.6));
    EXPECT_FALSE(CalcGamma(1000.0, 1000.00015, 0.5, 0.6));
}

// The callable bond CB(y) = B(y) - C(B(y)), with a smooth call C on a 12-year 10% bond: its
// duration -CB'/CB and convexity CB''/CB, read off by central differences in the yield, against
// the formulas from the bond's own duration and convexity and the call's delta and gamma.
TEST(OptionMeasures, OptionAdjustedMeasuresAreTheCallableBondsDerivatives) {
    for (double yield : {8.0, 10.0, 12.0}) {
        SCOPED_TRACE(std::to_string(yield));
        const double k = 0.0004;
        const double slope = 0.3;
        const auto call = [&](double b) {
            return slope * (b - 950.0) + k * (b - 950.0) * (b - 950.0);
        };
        const auto bond = [&](double y) { return BondValue(12, y, 50.0); };
        const auto callable = [&](double y) { return bond(y) - call(bond(y)); };
        const double h = 0.01; // percent
        const double dy = h / 100.0;
        const double b = bond(yield);
        const double duration = -(bond(yield + h) - bond(yield - h)) / (2 * dy) / b;
        const double convexity = (bond(yield + h) + bond(yield - h) - 2 * b) / (dy * dy) / b;
        const double delta = slope + 2 * k * (b - 950.0);
        const double gamma = 2 * k;
        const double cb = callable(yield);
        const double adjDuration = -(callable(yield + h) - callable(yield - h)) / (2 * dy) / cb;
        const double adjConvexity =
            (callable(yield + h) + callable(yield - h) - 2 * cb) / (dy * dy) / cb;

        EXPECT_NEAR(
            CalcOptionAdjDuration(b, static_cast<float>(duration), cb, static_cast<float>(delta))
                .value(),
            adjDuration, 1e-4 * adjDuration);
        EXPECT_NEAR(CalcOptionAdjConvexity(b, static_cast<float>(duration),
                                           static_cast<float>(convexity), cb,
                                           static_cast<float>(delta), static_cast<float>(gamma))
                        .value(),
                    adjConvexity, 1e-3 * std::abs(adjConvexity));
    }
}

TEST(OptionMeasures, AFullDeltaLeavesNoDuration) {
    EXPECT_NEAR(CalcOptionAdjDuration(1050.0, 7.2f, 1040.0, 1.0f).value(), 0.0, 1e-7);
    EXPECT_FALSE(CalcOptionAdjDuration(1050.0, 7.2f, 0.0, 0.4f));
    EXPECT_FALSE(CalcOptionAdjConvexity(1050.0, 7.2f, 60.0f, 0.0, 0.4f, 0.001f));
}

} // namespace
} // namespace marovin::optionmeasures_test
