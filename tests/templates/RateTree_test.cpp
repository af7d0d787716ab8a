#include "templates/options/RateTree.h"

#include "platform/MarovinError.h"
#include "platform/Random.h"
#include "support/MarovinTest.h"
#include "templates/CallableBondChecks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace marovin::ratetree_test {
namespace {

using namespace callable;
using test::HandTree;
using test::LognormalRates;
using test::ValueAt;
using test::WorkBack;

// Makes the trees `steps` steps long with the rates of `rate` (maturity, where no rate is
// read, left out).
void FillRates(RateTrees& trees, int steps, const std::function<double(int, int)>& rate) {
    ASSERT_TRUE(trees.SetSteps(steps));
    for (int i = 0; i < steps; ++i) {
        for (int j = 0; j <= i; ++j) {
            trees.Rate(i, j) = rate(i, j);
        }
    }
}

// --- Tree factors -----------------------------------------------------------------------------

struct FactorCase {
    float volatility;
    float growthRate;
    double up, down, growth, probability;
};

TEST(RateTreeFactors, HalfYearFactorsToFourDecimals) {
    // Worked by hand: u = e^(sigma sqrt(0.5)), d = 1/u, a = e^(g/2), p = (a - d)/(u - d), each
    // to four decimals, p from the rounded factors.
    const std::vector<FactorCase> cases = {
        {50.0f, 5.0f, 1.4241, 0.7022, 1.0253, 0.4476},
        {49.0f, 4.5f, 1.4141, 0.7072, 1.0228, 0.4465},
        {51.0f, 5.5f, 1.4342, 0.6972, 1.0279, 0.4487},
        {20.0f, 3.0f, 1.1519, 0.8681, 1.0151, 0.5180},
        {10.0f, 0.0f, 1.0733, 0.9317, 1.0000, 0.4823},
    };
    for (const FactorCase& c : cases) {
        SCOPED_TRACE("volatility " + std::to_string(c.volatility));
        const double u = CalcUpFactor(c.volatility);
        const double d = CalcDownFactor(c.volatility);
        const double a = CalcGrowthFactor(c.growthRate);
        EXPECT_NEAR(u, c.up, 1e-6);
        EXPECT_NEAR(d, c.down, 1e-6);
        EXPECT_NEAR(a, c.growth, 1e-6);
        EXPECT_NEAR(CalcUpProbability(u, d, a).value(), c.probability, 1e-6);
    }
}

TEST(RateTreeFactors, TheMovesCarryTheAnnualVolatilityAndTheGrowth) {
    for (float sigma = 5.0f; sigma <= 80.0f; sigma += 2.5f) {
        for (float g = 0.0f; g <= 6.0f; g += 1.5f) {
            SCOPED_TRACE(std::to_string(sigma) + "% volatility, " + std::to_string(g) + "% growth");
            const double u = CalcUpFactor(sigma);
            const double d = CalcDownFactor(sigma);
            const double a = CalcGrowthFactor(g);
            // Half a year of log-rate variance sigma^2 / 2 is one step up or down.
            EXPECT_NEAR(std::log(u) * std::log(u) / 0.5, std::pow(sigma / 100.0, 2), 2e-4);
            EXPECT_NEAR(u * d, 1.0, 2e-4);
            const std::optional<double> p = CalcUpProbability(u, d, a);
            if (a > u) {
                // The growth outruns an up move: no probability reaches it.
                EXPECT_FALSE(p);
                continue;
            }
            ASSERT_TRUE(p);
            // The expected next rate is the growth factor times this one.
            EXPECT_NEAR(*p * u + (1 - *p) * d, a, 1e-4);
        }
    }
}

TEST(RateTreeFactors, ProbabilityOnlyWhereTheGrowthLiesBetweenTheMoves) {
    EXPECT_NEAR(CalcUpProbability(1.4241f, 0.7022f, 1.4241f).value(), 1.0, 1e-7);
    EXPECT_NEAR(CalcUpProbability(1.4241f, 0.7022f, 0.7022f).value(), 0.0, 1e-7);
    EXPECT_FALSE(CalcUpProbability(1.4241f, 0.7022f, 1.5f));
    EXPECT_FALSE(CalcUpProbability(1.4241f, 0.7022f, 0.6f));
    // No volatility: the rate cannot move, and any probability values the tree alike.
    EXPECT_EQ(CalcUpFactor(0.0f), 1.0f);
    EXPECT_EQ(CalcDownFactor(0.0f), 1.0f);
    EXPECT_EQ(CalcUpProbability(1.0f, 1.0f, CalcGrowthFactor(0.0f)), 0.5f);
    // ... but it cannot grow either.
    EXPECT_FALSE(CalcUpProbability(1.0f, 1.0f, CalcGrowthFactor(5.0f)));
    EXPECT_FALSE(CalcUpProbability(0.0f, 0.0f, 1.0f));
}

// --- Worked trees -----------------------------------------------------------------------------

TEST(RateTree, HandWorkedThreeStepTree) {
    // u = 1.2840, d = 0.7788, p = 0.4879, a 10% initial rate, $50 coupons, called at $1010, three
    // half-year steps; worked by hand. At the down child the call is exercised at once.
    RateTrees trees;
    FillRates(trees, 3, LognormalRates(1.2840, 0.7788, 10.0));
    ValueBondOnTree(50.0f, 0.4879f, trees);
    ValueCallOnTree(1010.0f, 0.4879f, trees);
    EXPECT_NEAR(trees.Bond(0, 0), 993.42, 0.005);
    EXPECT_NEAR(trees.Bond(1, 1), 1018.51, 0.005);
    EXPECT_NEAR(trees.Call(0, 0), 4.15, 0.005);
    EXPECT_NEAR(trees.Call(1, 1), trees.Bond(1, 1) - 1010.0, 1e-9);
    EXPECT_EQ(trees.Call(2, 0), 0.0);
    EXPECT_EQ(trees.Call(2, 1), 0.0);
}

// The calibrated tree of a textbook example (Fabozzi, Bond Markets, Analysis and Strategies:
// issuer yields 3.5, 4.2, 4.7 and 5.2 % on 1- to 4-year par bonds, 10% volatility, annual steps,
// each rate discounting by 1/(1 + r), up and down equally likely).
const std::vector<std::vector<double>> kCalibrated = {
    {0.035},
    {0.054289, 0.044448},
    {0.070053, 0.057354, 0.046958},
    {0.091987, 0.075312, 0.061660, 0.050483},
};

double CalibratedRate(int i, int j) {
    // Discounting by e^-rate, a rate of ln(1 + r) discounts by 1 / (1 + r).
    return std::log1p(kCalibrated[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)]);
}

TEST(RateTree, CalibratedTreePricesTheParBondsAtPar) {
    const std::vector<double> couponRates = {3.5, 4.2, 4.7, 5.2};
    for (int years = 1; years <= 4; ++years) {
        SCOPED_TRACE(std::to_string(years) + "-year par bond");
        RateTrees trees;
        FillRates(trees, years, CalibratedRate);
        ValueBondOnTree(static_cast<float>(couponRates[static_cast<std::size_t>(years) - 1]), 0.5f,
                        trees, 100.0f);
        EXPECT_NEAR(trees.Bond(0, 0), 100.0, 0.001);
    }
}

TEST(RateTree, TextbookCallableBond) {
    // A 4-year 6.5% bond, callable at par from the first year on: option-free 104.643, callable
    // 102.899 (the textbook's figures).
    RateTrees trees;
    FillRates(trees, 4, CalibratedRate);
    ValueBondOnTree(6.5f, 0.5f, trees, 100.0f);
    ValueCallOnTree(100.0f, 0.5f, trees, 1);
    EXPECT_NEAR(trees.Bond(0, 0), 104.643, 0.0005);
    EXPECT_NEAR(trees.Bond(0, 0) - trees.Call(0, 0), 102.899, 0.0005);

    // The option-free value is the average over the eight equally likely rate paths.
    double average = 0.0;
    for (int path = 0; path < 8; ++path) {
        double discount = 1.0;
        double value = 0.0;
        int downs = 0;
        for (int year = 0; year < 4; ++year) {
            discount /=
                1.0 + kCalibrated[static_cast<std::size_t>(year)][static_cast<std::size_t>(downs)];
            value += (year == 3 ? 106.5 : 6.5) * discount;
            downs += (path >> year) & 1;
        }
        average += value / 8.0;
    }
    EXPECT_NEAR(trees.Bond(0, 0), average, 1e-9);

    // Callable from today, the bond is called at once, at par.
    ValueCallOnTree(100.0f, 0.5f, trees);
    EXPECT_NEAR(trees.Bond(0, 0) - trees.Call(0, 0), 100.0, 1e-9);
}

// --- Zero volatility and convergence ----------------------------------------------------------

TEST(RateTree, WithoutVolatilityTheTreeIsTheClosedForm) {
    const double u = CalcUpFactor(0.0);
    const double d = CalcDownFactor(0.0);
    const double p = CalcUpProbability(u, d, CalcGrowthFactor(0.0)).value();
    RateTrees trees;
    for (std::int16_t years = 1; years <= kMaxTreeYears; ++years) {
        for (double r0 : {6.0, 10.0, 14.0}) {
            SCOPED_TRACE(std::to_string(years) + " years at " + std::to_string(r0));
            const int steps = 2 * years;
            // A flat rate of r0/200 per half-year, continuously: a half-year factor of e^(r0/200).
            const double perStep = std::expm1(r0 / 200.0);
            const std::optional<CallableBondValues> v =
                ValueCallableBond(u, d, p, static_cast<float>(r0), years, 50.0f, 1010.0f, trees);
            ASSERT_TRUE(v);
            const double closed = ValueAt(steps, perStep, 50.0, 1000.0);
            EXPECT_NEAR(v->root.bond, closed, closed * 1e-12);
            // The same figure as the bond's price at the equivalent semi-annual yield.
            EXPECT_NEAR(
                v->root.bond,
                CalcBondPrice(years, static_cast<float>(200.0 * perStep), 50.0f, 1000.0f).value(),
                0.006);
            EXPECT_NEAR(v->up.bond, v->down.bond, closed * 1e-12);
            // On a certain path the call is worth its best exercise date, discounted.
            double best = 0.0;
            for (int t = 0; t < steps; ++t) {
                const double bondThen = ValueAt(steps - t, perStep, 50.0, 1000.0);
                best = std::max(best, (bondThen - 1010.0) / std::pow(1.0 + perStep, t));
            }
            EXPECT_NEAR(v->root.call, best, 1e-9);
        }
    }
}

TEST(RateTree, ConvergesToTheClosedFormAsVolatilityVanishes) {
    // With no drift in the expected rate (a = 1) the tree's straight bond exceeds the closed form
    // at the initial rate by the rates' spread alone (a discount factor is convex in the rates),
    // a gap of the order of sigma^2: a quarter each time sigma halves.
    RateTrees trees;
    for (std::int16_t years : {std::int16_t{4}, std::int16_t{12}, std::int16_t{30}}) {
        const double closed = ValueAt(2 * years, std::expm1(0.05), 50.0, 1000.0);
        double previousGap = std::numeric_limits<double>::infinity();
        for (double sigma : {0.10, 0.05, 0.025, 0.0125}) {
            SCOPED_TRACE(std::to_string(years) + " years, sigma " + std::to_string(sigma));
            const auto u = static_cast<float>(std::exp(sigma * std::sqrt(0.5)));
            const auto d = static_cast<float>(1.0 / u);
            const auto p = static_cast<float>((1.0 - d) / (static_cast<double>(u) - d));
            const double gap =
                ValueCallableBond(u, d, p, 10.0f, years, 50.0f, 1.0e6f, trees).value().root.bond -
                closed;
            EXPECT_GT(gap, 0.0);
            EXPECT_LT(gap, previousGap);
            if (sigma <= 0.025) {
                EXPECT_NEAR(previousGap / gap, 4.0, 0.15);
            }
            previousGap = gap;
        }
    }
}

// --- Properties over many trees ---------------------------------------------------------------

class RateTreeProperties : public test::MarovinTest {};

TEST_F(RateTreeProperties, CallNeverNegativeAndCallableNeverAboveStraight) {
    RateTrees trees;
    for (int trial = 0; trial < 300; ++trial) {
        const auto years = static_cast<std::int16_t>(1 + static_cast<int>(Rnd() * kMaxTreeYears));
        const float sigma = Rnd() * 80.0f;
        const double u = CalcUpFactor(sigma);
        const double d = CalcDownFactor(sigma);
        const double p = sigma == 0.0f ? 0.5 : Rnd();
        const float r0 = Rnd() * 20.0f;
        const float coupon = Rnd() * 80.0f;
        const float strike = 900.0f + Rnd() * 300.0f;
        SCOPED_TRACE("trial " + std::to_string(trial) + ": " + std::to_string(years) + " years");
        ASSERT_TRUE(ValueCallableBond(u, d, p, r0, years, coupon, strike, trees));

        const HandTree hand =
            WorkBack(LognormalRates(u, d, r0), 2 * years, p, coupon, 1000.0, strike);
        for (int i = 0; i <= 2 * years; ++i) {
            for (int j = 0; j <= i; ++j) {
                const double bond = trees.Bond(i, j);
                const double call = trees.Call(i, j);
                // A call is never worth less than nothing, so the callable bond never exceeds
                // the straight one.
                ASSERT_GE(call, 0.0);
                if (i < 2 * years) {
                    // Where it can be called, the callable bond is worth no more than the price.
                    ASSERT_LE(bond - call, strike + 1e-9);
                    ASSERT_NEAR(call,
                                hand.call[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)],
                                1e-9 * std::max(1.0, call));
                }
                ASSERT_NEAR(bond,
                            hand.bond[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)],
                            1e-9 * bond);
            }
        }
    }
}

TEST(RateTree, ACallableBondIsValuedAlikeWhateverTheTreesHeldBefore) {
    struct Figures {
        float up, down, p, rate;
        std::int16_t years;
        float coupon, call;
    };
    const Figures longBond{1.1052f, 0.9048f, 0.5123f, 10.25f, 12, 50.0f, 1010.0f};
    const auto value = [](const Figures& f, RateTrees& trees) {
        return ValueCallableBond(f.up, f.down, f.p, f.rate, f.years, f.coupon, f.call, trees);
    };
    const auto with = [&longBond](std::int16_t years, float rate, float up) {
        Figures f = longBond;
        f.years = years;
        f.rate = rate;
        f.up = up;
        return f;
    };
    struct Case {
        const char* history;
        std::function<void(RateTrees&)> before;
    };
    const Case cases[] = {
        {"nothing", [](RateTrees&) {}},
        {"a shorter bond on the same figures",
         [&](RateTrees& t) { value(with(4, longBond.rate, longBond.up), t); }},
        {"a longer bond on the same figures",
         [&](RateTrees& t) { value(with(30, longBond.rate, longBond.up), t); }},
        {"the same bond", [&](RateTrees& t) { value(longBond, t); }},
        {"a shorter bond at another rate",
         [&](RateTrees& t) { value(with(5, longBond.rate + 0.01f, longBond.up), t); }},
        {"a shorter bond on another up factor",
         [&](RateTrees& t) { value(with(5, longBond.rate, 1.2f), t); }},
        {"a shorter bond, then a plain bond on rates set by hand",
         [&](RateTrees& t) {
             value(with(4, longBond.rate, longBond.up), t);
             ASSERT_TRUE(BuildRateTree(longBond.up, longBond.down, longBond.rate, 4, t));
             t.Rate(1, 0) *= 2.0;
             t.Rate(3, 2) = 0.0;
             ValueBondOnTree(longBond.coupon, longBond.p, t);
         }},
    };
    RateTrees fresh;
    const std::optional<CallableBondValues> expected = value(longBond, fresh);
    ASSERT_TRUE(expected);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.history);
        RateTrees trees;
        c.before(trees);
        const std::optional<CallableBondValues> got = value(longBond, trees);
        ASSERT_TRUE(got);
        for (const auto& [node, want] :
             {std::pair{got->root, expected->root}, std::pair{got->up, expected->up},
              std::pair{got->down, expected->down}}) {
            EXPECT_EQ(node.bond, want.bond);
            EXPECT_EQ(node.call, want.call);
        }
    }
}

// A node's rate is r0 / 200 x u^(i - j) x d^j with each power the one std::pow gives, whatever
// factors the trees were built on before and however many: more than are kept (the powers of
// both factors of one tree then worked out each time), a longer tree on factors seen before, and
// the first factors again at the end.
TEST(RateTree, RatesTakeTheirOwnFactorsPowersWhateverCameBefore) {
    struct Build {
        float up, down;
        std::int16_t years;
    };
    std::vector<Build> builds = {{1.4219f, 0.7033f, 5}};
    for (int k = 1; k <= 2100; ++k) {
        builds.push_back(
            {1.0f + static_cast<float>(k) * 1e-4f, 1.0f - static_cast<float>(k) * 1e-4f, 2});
    }
    builds.push_back({1.0001f, 0.9999f, 12});
    builds.push_back({1.4219f, 0.7033f, 12});
    const float initialRate = 10.25f;
    RateTrees trees;
    for (const Build& b : builds) {
        ASSERT_TRUE(BuildRateTree(b.up, b.down, initialRate, b.years, trees));
        const int n = trees.Steps();
        for (int i = 0; i <= n; ++i) {
            for (int j = 0; j <= i; ++j) {
                const double expected = initialRate / 200.0 *
                                        std::pow(static_cast<double>(b.up), i - j) *
                                        std::pow(static_cast<double>(b.down), j);
                ASSERT_EQ(trees.Rate(i, j), expected)
                    << "u " << b.up << ", d " << b.down << ", node (" << i << ", " << j << ")";
            }
        }
    }
}

// --- Refusals ---------------------------------------------------------------------------------

TEST(RateTree, RefusesMaturitiesBeyondTheTree) {
    RateTrees trees;
    ASSERT_TRUE(BuildRateTree(1.2f, 0.8f, 10.0f, 4, trees));
    const double rootRate = trees.Rate(0, 0);
    for (std::int16_t years : {std::int16_t{-1}, std::int16_t{0}, std::int16_t{31},
                               std::int16_t{100}, std::numeric_limits<std::int16_t>::max()}) {
        SCOPED_TRACE(std::to_string(years) + " years");
        EXPECT_FALSE(FitsTree(years));
        EXPECT_FALSE(BuildRateTree(1.1f, 0.9f, 12.0f, years, trees));
        EXPECT_FALSE(ValueCallableBond(1.1f, 0.9f, 0.5f, 12.0f, years, 50.0f, 1010.0f, trees));
        // Nothing was written: the earlier tree stands.
        EXPECT_EQ(trees.Steps(), 8);
        EXPECT_EQ(trees.Rate(0, 0), rootRate);
    }
    EXPECT_TRUE(FitsTree(kMaxTreeYears));
    EXPECT_TRUE(ValueCallableBond(1.1f, 0.9f, 0.5f, 12.0f, kMaxTreeYears, 50.0f, 1010.0f, trees));
    EXPECT_EQ(trees.Steps(), 2 * kMaxTreeYears);
    EXPECT_FALSE(trees.SetSteps(kMaxTreeSteps + 1));
    EXPECT_FALSE(trees.SetSteps(-1));
}

TEST(RateTree, NodesOutsideTheTreeAreAFault) {
    RateTrees trees;
    ASSERT_TRUE(trees.SetSteps(4));
    EXPECT_NO_THROW(trees.Bond(4, 4));
    EXPECT_THROW(trees.Bond(5, 0), MarovinError);
    EXPECT_THROW(trees.Rate(3, 4), MarovinError);
    EXPECT_THROW(trees.Call(-1, 0), MarovinError);
    EXPECT_THROW(trees.Call(2, -1), MarovinError);
}

TEST(RateTree, RefusesFiguresThatMakeNoTree) {
    RateTrees trees;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        float u, d, p, r0, coupon, strike;
        const char* what;
    };
    const std::vector<Case> cases = {
        {0.0f, 0.0f, 0.5f, 10.0f, 50.0f, 1010.0f, "no factors"},
        {1.4f, 0.0f, 0.5f, 10.0f, 50.0f, 1010.0f, "no down factor"},
        {-1.4f, 0.7f, 0.5f, 10.0f, 50.0f, 1010.0f, "a negative factor"},
        {1.4f, 0.7f, 1.2f, 10.0f, 50.0f, 1010.0f, "a probability above 1"},
        {1.4f, 0.7f, -0.1f, 10.0f, 50.0f, 1010.0f, "a negative probability"},
        {1.4f, 0.7f, nan, 10.0f, 50.0f, 1010.0f, "no probability"},
        {1.4f, 0.7f, 0.5f, nan, 50.0f, 1010.0f, "no rate"},
        {1.4f, 0.7f, 0.5f, 10.0f, inf, 1010.0f, "an endless coupon"},
        {1.4f, 0.7f, 0.5f, 10.0f, 50.0f, nan, "no call price"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(ValueCallableBond(c.u, c.d, c.p, c.r0, 10, c.coupon, c.strike, trees));
    }
    // Rates that overflow come back as no value or as finite values, never as NaN.
    const std::optional<CallableBondValues> wild =
        ValueCallableBond(1.0e30f, 1.0e-30f, 0.5f, 10.0f, kMaxTreeYears, 50.0f, 1010.0f, trees);
    if (wild) {
        EXPECT_TRUE(std::isfinite(wild->root.bond) && std::isfinite(wild->root.call));
    }
}

} // namespace
} // namespace marovin::ratetree_test
