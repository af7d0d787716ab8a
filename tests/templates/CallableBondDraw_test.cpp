#include "templates/options/CallableBondDraw.h"

#include "core/CNameList.h"
#include "platform/Random.h"
#include "support/MarovinTest.h"
#include "templates/CallableBondChecks.h"
#include "templates/DrawTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace marovin::callablebonddraw_test {
namespace {

using namespace callable;
using test::BondValue;
using test::Cell;
using test::CountingRandom;
using test::HandTree;
using test::LognormalRates;
using test::OnGrid;
using test::ValueAt;
using test::WorkBack;

constexpr double kHalfCent = 0.005 + 2e-4;

// A figure as the question prints it with `decimals` decimals, halves rounded up (a single above
// 1024 is a multiple of 2^-13, so 1418.78125 is one such half), read back exactly.
double Printed(float value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    // Exact: a single times a power of ten up to 10^4 fits a double's mantissa.
    return std::floor(value * scale + 0.5) / scale;
}

double At(const std::vector<std::vector<double>>& tree, int i, int j) {
    return tree[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
}

class CallableBondDraw : public test::MarovinTest {
protected:
    // Problems drawn one after another from the fixture's seed.
    std::vector<CallableBondProblem> DrawMany(int count) {
        std::vector<CallableBondProblem> problems;
        for (int k = 0; k < count; ++k) {
            const std::optional<CallableBondProblem> b = DrawCallableBondProblem(&names);
            EXPECT_TRUE(b);
            if (b) {
                problems.push_back(*b);
            }
        }
        return problems;
    }

    // One problem from exactly these draws: every one of them taken, none more.
    std::optional<CallableBondProblem> DrawScripted(const std::vector<float>& draws) {
        ScriptedRandom script;
        for (float draw : draws) {
            script.Push(draw);
        }
        const ScopedRandomSource scope(script);
        std::optional<CallableBondProblem> b = DrawCallableBondProblem(&names);
        EXPECT_EQ(script.Remaining(), 0u);
        return b;
    }

    CNameList names;
};

TEST_F(CallableBondDraw, EveryDrawnFigureLiesOnItsLattice) {
    for (const CallableBondProblem& b : DrawMany(300)) {
        EXPECT_GE(b.years, 10);
        EXPECT_LE(b.years, 12);
        EXPECT_TRUE(b.treeYears == 4 || b.treeYears == 5);
        EXPECT_TRUE(OnGrid(b.couponRate, 8.0, 12.0, 0.01)) << b.couponRate;
        EXPECT_TRUE(OnGrid(b.yield, 8.0, 12.0, 0.01)) << b.yield;
        EXPECT_EQ(b.parValue, 1000.0f);
        EXPECT_TRUE(OnGrid(b.callPrice, 1005.0, 1025.0, 1.0)) << b.callPrice;
        EXPECT_TRUE(OnGrid(b.yearsToCall, 2.0, b.years == 10 ? 6.0 : 7.0, 1.0)) << b.yearsToCall;
        EXPECT_GE(b.rateShift, 2);
        EXPECT_LE(b.rateShift, 10);
        EXPECT_TRUE(OnGrid(b.growthRate, 4.5, 5.5, 0.01)) << b.growthRate;
        EXPECT_TRUE(OnGrid(b.volatility, 49.0, 51.0, 0.01)) << b.volatility;
        EXPECT_TRUE(OnGrid(b.yieldDropPoints, 0.0, 400.0, 1.0)) << b.yieldDropPoints;
        EXPECT_EQ(b.yieldDropPoints, std::round(b.yieldDropPoints));
        EXPECT_GE(b.nameIdx, 0);
        EXPECT_LT(b.nameIdx, 146);
        EXPECT_GE(b.corpIdx, 0);
        EXPECT_LT(b.corpIdx, 141);
        EXPECT_GE(b.femaleIdx, 0);
        EXPECT_LT(b.femaleIdx, 104);
        EXPECT_GE(b.maleIdx, 0);
        EXPECT_LT(b.maleIdx, 87);
        // Every answer a problem can ask for is usable.
        EXPECT_GT(b.marketConvexity, 0.0f);
        EXPECT_GT(b.callValue, 0.0f);
        EXPECT_GT(b.intrinsicValue, 0.0f);
        EXPECT_GT(b.timeValue, 0.0f);
        EXPECT_GT(b.deltaUp, 0.0f);
        EXPECT_GT(b.gamma, 0.0f);
    }
}

// The closed-form figures, worked again from the drawn inputs cash flow by cash flow.
void ExpectBondFollowsFromInputs(const CallableBondProblem& b) {
    const double c = b.coupon;
    const double y = b.yield;
    EXPECT_NEAR(c, 5.0 * b.couponRate, 1e-4);
    EXPECT_NEAR(b.price, BondValue(b.years, y, c), kHalfCent);
    EXPECT_NEAR(b.treePrice, BondValue(b.treeYears, y, c), kHalfCent);
    // Priced at the yield to the cent, the bond yields the yield to the hundredth.
    EXPECT_NEAR(b.yieldToMaturity, y, 1e-4);
    const auto toCall = [&](double ytc) {
        return ValueAt(2 * static_cast<int>(b.yearsToCall), ytc / 200.0, c, b.callPrice);
    };
    EXPECT_GE(toCall(b.yieldToCall - 0.0051), b.price);
    EXPECT_LE(toCall(b.yieldToCall + 0.0051), b.price);
    EXPECT_EQ(b.yieldToWorst, std::min(b.yieldToMaturity, b.yieldToCall));

    // Durations in years and convexity per year squared, from derivatives in the annual yield.
    const double h = 1e-3;
    const double value = BondValue(b.years, y, c);
    const double up = BondValue(b.years, y + h, c);
    const double down = BondValue(b.years, y - h, c);
    const double modified = (down - up) / (2 * h / 100.0) / value;
    const double convexity = (up + down - 2 * value) / std::pow(h / 100.0, 2) / value;
    EXPECT_NEAR(b.macaulayDuration, modified * (1 + y / 200.0), 0.0052);
    EXPECT_NEAR(b.modifiedDuration, b.macaulayDuration / (1 + y / 200.0), 0.0051);
    EXPECT_NEAR(b.convexity, convexity, 0.0052 + 1e-4 * convexity);

    const double dy = b.rateShift / 100.0;
    EXPECT_NEAR(b.priceYieldDown, BondValue(b.years, y - dy, c), kHalfCent);
    EXPECT_NEAR(b.priceYieldUp, BondValue(b.years, y + dy, c), kHalfCent);
    // From the three prices as the question quotes them, in cents.
    const double p0 = Printed(b.price, 2);
    const double pDown = Printed(b.priceYieldDown, 2);
    const double pUp = Printed(b.priceYieldUp, 2);
    const double shift = b.rateShift / 10000.0;
    EXPECT_NEAR(b.marketDuration, (pDown - pUp) / (2 * p0 * shift), 1e-6 * b.marketDuration);
    EXPECT_NEAR(b.marketConvexity, (pDown + pUp - 2 * p0) / (p0 * shift * shift),
                1e-6 * b.marketConvexity);
}

// The trees, built again by hand from the factors as the question shows them (four decimals).
void ExpectTreesFollowFromInputs(const CallableBondProblem& b) {
    const double s = b.volatility / 100.0;
    EXPECT_NEAR(b.upFactor, std::exp(s * std::sqrt(0.5)), 5e-5 + 1e-7);
    EXPECT_NEAR(b.downFactor, std::exp(-s * std::sqrt(0.5)), 5e-5 + 1e-7);
    EXPECT_NEAR(b.growthFactor, std::exp(b.growthRate / 200.0), 5e-5 + 1e-7);
    const double u = Printed(b.upFactor, 4);
    const double d = Printed(b.downFactor, 4);
    const double a = Printed(b.growthFactor, 4);
    const double p = Printed(b.upProbability, 4);
    EXPECT_NEAR(p, (a - d) / (u - d), 5e-5 + 1e-7);

    // The option tree: the short bond, read at the root and its children.
    const HandTree option =
        WorkBack(LognormalRates(u, d, b.yield), 2 * b.treeYears, p, b.coupon, 1000.0, b.callPrice);
    EXPECT_NEAR(b.callValue, At(option.call, 0, 0), 1e-3);
    EXPECT_NEAR(b.callValueUp, At(option.call, 1, 0), 1e-3);
    EXPECT_NEAR(b.callValueDown, At(option.call, 1, 1), 1e-3);
    EXPECT_NEAR(b.bondValue, At(option.bond, 0, 0), 1e-3);
    EXPECT_NEAR(b.bondValueUp, At(option.bond, 1, 0), 1e-3);
    EXPECT_NEAR(b.bondValueDown, At(option.bond, 1, 1), 1e-3);
    EXPECT_NEAR(b.callableValue, At(option.bond, 0, 0) - At(option.call, 0, 0), 1e-3);
    // The intrinsic and time values from the bond and call values as printed, in cents.
    const double intrinsic =
        std::max(Printed(b.bondValue, 2) - static_cast<double>(b.callPrice), 0.0);
    EXPECT_NEAR(b.intrinsicValue, intrinsic, 1e-4);
    EXPECT_NEAR(b.timeValue, Printed(b.callValue, 2) - intrinsic, 1e-4);

    // The maturity trees at the yield and the yield moved either way, read at their roots: the
    // bond's and the call's values today.
    const auto maturity = [&](double r0) {
        return WorkBack(LognormalRates(u, d, r0), 2 * b.years, p, b.coupon, 1000.0, b.callPrice);
    };
    const double shift = b.rateShift / 100.0;
    const HandTree at = maturity(b.yield);
    const HandTree raised = maturity(b.yield + shift);
    const HandTree lowered = maturity(b.yield - shift);
    const double relative = 2e-6;
    EXPECT_NEAR(b.optCallValue, At(at.call, 0, 0), 1e-3);
    EXPECT_NEAR(b.optBondValue, At(at.bond, 0, 0), relative * b.optBondValue);
    EXPECT_NEAR(b.optCallableValue, At(at.bond, 0, 0) - At(at.call, 0, 0),
                relative * b.optBondValue);
    EXPECT_NEAR(b.optCallValueUp, At(raised.call, 0, 0), 1e-3);
    EXPECT_NEAR(b.optBondValueUp, At(raised.bond, 0, 0), relative * b.optBondValue);
    EXPECT_NEAR(b.optCallValueDown, At(lowered.call, 0, 0), 1e-3);
    EXPECT_NEAR(b.optBondValueDown, At(lowered.bond, 0, 0), relative * b.optBondValue);

    // The gamma of the unrounded trees, which the shown figures must carry.
    const double deltaUp =
        (At(raised.call, 0, 0) - At(at.call, 0, 0)) / (At(raised.bond, 0, 0) - At(at.bond, 0, 0));
    const double deltaDown =
        (At(lowered.call, 0, 0) - At(at.call, 0, 0)) / (At(lowered.bond, 0, 0) - At(at.bond, 0, 0));
    const double gamma =
        (deltaDown - deltaUp) / ((At(lowered.bond, 0, 0) - At(raised.bond, 0, 0)) / 2);
    EXPECT_NEAR(b.gamma, gamma, 0.0101 * gamma);
}

// Delta and gamma as a student works them from the question's figures, and the option-adjusted
// measures from the noncallable bond's.
void ExpectMeasuresFollowFromShownFigures(const CallableBondProblem& b) {
    const int n = kOptionValueDecimals;
    const double bond = Printed(b.optBondValue, n);
    const double bondUp = Printed(b.optBondValueUp, n);
    const double bondDown = Printed(b.optBondValueDown, n);
    const double call = Printed(b.optCallValue, n);
    const double deltaUp = (Printed(b.optCallValueUp, n) - call) / (bondUp - bond);
    const double deltaDown = (Printed(b.optCallValueDown, n) - call) / (bondDown - bond);
    const double gamma = (deltaDown - deltaUp) / ((bondDown - bondUp) / 2.0);
    EXPECT_NEAR(b.deltaUp, deltaUp, 1e-6 * deltaUp);
    EXPECT_NEAR(b.deltaDown, deltaDown, 1e-6 * std::abs(deltaDown));
    EXPECT_NEAR(b.gamma, gamma, 1e-6 * gamma);

    // A worksheet starts from the singles themselves, and reaches the same gamma.
    const double heldUp = (b.optCallValueUp - static_cast<double>(b.optCallValue)) /
                          (b.optBondValueUp - static_cast<double>(b.optBondValue));
    const double heldDown = (b.optCallValueDown - static_cast<double>(b.optCallValue)) /
                            (b.optBondValueDown - static_cast<double>(b.optBondValue));
    const double heldGamma =
        (heldDown - heldUp) / ((b.optBondValueDown - static_cast<double>(b.optBondValueUp)) / 2);
    EXPECT_NEAR(heldGamma, b.gamma, 0.0101 * heldGamma);

    // The option-adjusted measures from the figures of their questions: bond and callable bond
    // with four decimals, duration and convexity with two, delta with five, gamma with seven.
    const double ratio = bond / Printed(b.optCallableValue, n);
    const double duration = Printed(b.modifiedDuration, 2);
    const double convexity = Printed(b.convexity, 2);
    const double delta = Printed(b.deltaUp, 5);
    const double shownGamma = Printed(b.gamma, 7);
    const double adjDuration = ratio * duration * (1 - delta);
    const double adjConvexity =
        ((1 - delta) * convexity - duration * duration * bond * shownGamma) * ratio;
    EXPECT_NEAR(b.optionAdjDuration, adjDuration, 1e-6 * std::abs(adjDuration));
    EXPECT_NEAR(b.optionAdjConvexity, adjConvexity, 1e-6 * std::abs(adjConvexity) + 1e-6);
}

TEST_F(CallableBondDraw, AnswersFollowFromTheDrawnFigures) {
    for (const CallableBondProblem& b : DrawMany(150)) {
        SCOPED_TRACE(std::to_string(b.years) + " years, coupon " + std::to_string(b.couponRate) +
                     ", yield " + std::to_string(b.yield));
        ExpectBondFollowsFromInputs(b);
        ExpectTreesFollowFromInputs(b);
        ExpectMeasuresFollowFromShownFigures(b);
    }
}

TEST_F(CallableBondDraw, ShownValuesAreTheFourDecimalFigures) {
    for (float v : {1397.05444f, 1418.78125f, 0.03125f, 12.5f, 1029.99995f, 394.91653f, 1000.0f}) {
        SCOPED_TRACE(std::to_string(v));
        EXPECT_EQ(AsShown(v, kOptionValueDecimals), Printed(v, kOptionValueDecimals));
        EXPECT_EQ(AsShown(v, kPriceDecimals), Printed(v, kPriceDecimals));
    }
}

// The draws of a problem that passes at once: a 4-year short bond and a 10-year bond paying
// 10.50 % at a 9 % yield, called at $1010 in 3 years, an 8-point shift, 5 % growth and 50 %
// volatility, a 215-point fall of the yield; then the four name indices.
std::vector<float> PassingDraws() {
    return {Cell(0, 2),    Cell(0, 3),    Cell(250, 401), Cell(100, 401), Cell(5, 21),
            Cell(1, 5),    Cell(6, 9),    Cell(50, 101),  Cell(100, 201), Cell(215, 401),
            Cell(17, 146), Cell(40, 141), Cell(3, 104),   Cell(80, 87)};
}

TEST_F(CallableBondDraw, DrawsInTheProblemsOrder) {
    const std::optional<CallableBondProblem> b = DrawScripted(PassingDraws());
    ASSERT_TRUE(b);
    EXPECT_EQ(b->treeYears, 4);
    EXPECT_EQ(b->years, 10);
    EXPECT_NEAR(b->couponRate, 10.5, 1e-5);
    EXPECT_NEAR(b->yield, 9.0, 1e-5);
    EXPECT_EQ(b->callPrice, 1010.0f);
    EXPECT_EQ(b->yearsToCall, 3.0f);
    EXPECT_EQ(b->rateShift, 8);
    EXPECT_NEAR(b->growthRate, 5.0, 1e-6);
    EXPECT_NEAR(b->volatility, 50.0, 1e-6);
    EXPECT_EQ(b->yieldDropPoints, 215.0f);
    EXPECT_EQ(b->nameIdx, 17);
    EXPECT_EQ(b->corpIdx, 40);
    EXPECT_EQ(b->femaleIdx, 3);
    EXPECT_EQ(b->maleIdx, 80);
    // Worked by hand on the hand tree: 1033.36 and 67.93 at the root of the 8-step tree.
    EXPECT_NEAR(b->bondValue, 1033.36, 0.005);
    EXPECT_NEAR(b->callValue, 67.93, 0.005);
    EXPECT_NEAR(b->intrinsicValue, 23.36, 0.005);
}

TEST_F(CallableBondDraw, AFailedPassIsDrawnAgainWhole) {
    // An 8 % coupon at a 12 % yield leaves the short bond below its call price: no intrinsic
    // value, so the pass ends after its tenth draw and the next pass starts from the first.
    std::vector<float> draws = {Cell(0, 2),     Cell(0, 3),    Cell(0, 401), Cell(400, 401),
                                Cell(5, 21),    Cell(1, 5),    Cell(6, 9),   Cell(50, 101),
                                Cell(100, 201), Cell(215, 401)};
    const std::vector<float> passing = PassingDraws();
    draws.insert(draws.end(), passing.begin(), passing.end());
    const std::optional<CallableBondProblem> b = DrawScripted(draws);
    ASSERT_TRUE(b);
    EXPECT_NEAR(b->couponRate, 10.5, 1e-5);
    EXPECT_NEAR(b->yield, 9.0, 1e-5);
    EXPECT_EQ(b->nameIdx, 17);
}

// Gives a pass that always fails, again and again.
class FailingForever final : public RandomSource {
public:
    float Next() override {
        const float draw = kCycle[static_cast<std::size_t>(draws % 10)];
        ++draws;
        return draw;
    }
    long draws = 0;

private:
    const std::vector<float> kCycle = {Cell(0, 2),     Cell(0, 3),    Cell(0, 401), Cell(400, 401),
                                       Cell(5, 21),    Cell(1, 5),    Cell(6, 9),   Cell(50, 101),
                                       Cell(100, 201), Cell(215, 401)};
};

TEST_F(CallableBondDraw, GivesUpAfterBoundedPasses) {
    FailingForever source;
    const ScopedRandomSource scope(source);
    EXPECT_FALSE(DrawCallableBondProblem(&names));
    EXPECT_EQ(source.draws, 10L * kMaxDrawPasses);
}

TEST_F(CallableBondDraw, WithoutNameTablesTheIndicesStayZero) {
    const std::optional<CallableBondProblem> b = DrawCallableBondProblem(nullptr);
    ASSERT_TRUE(b);
    EXPECT_EQ(b->nameIdx, 0);
    EXPECT_EQ(b->corpIdx, 0);
    EXPECT_EQ(b->femaleIdx, 0);
    EXPECT_EQ(b->maleIdx, 0);
}

TEST_F(CallableBondDraw, APassSucceedsOftenEnoughForTheBound) {
    // About one pass in nineteen passes every test. The bound of kMaxDrawPasses is safe while
    // more than one in thirty do: a thousand passes then all fail with a chance below 1e-14.
    CountingRandom counter(test::kSeed);
    const ScopedRandomSource scope(counter);
    const int problems = 500;
    for (int k = 0; k < problems; ++k) {
        ASSERT_TRUE(DrawCallableBondProblem(nullptr));
    }
    // Ten draws a pass that reaches the trees, seven one that does not.
    EXPECT_LT(counter.draws, problems * 30 * 10);
}

} // namespace
} // namespace marovin::callablebonddraw_test
