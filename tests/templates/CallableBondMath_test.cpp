#include "templates/options/BondMath.h"

#include "templates/CallableBondChecks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace marovin::callablebondmath_test {
namespace {

using namespace callable;
using test::BondValue;
using test::ValueAt;

// A price in cents against the exact figure: half a cent, and the error of single precision.
constexpr double kHalfCent = 0.005 + 2e-4;

// Modified duration (years) and convexity (per year squared) of a bond as the derivatives of its
// value in the annual yield, read off the value by central differences.
double SlopeDuration(int years, double yieldPercent, double coupon) {
    const double h = 1e-4; // in percent
    const double slope =
        (BondValue(years, yieldPercent + h, coupon) - BondValue(years, yieldPercent - h, coupon)) /
        (2 * h / 100.0);
    return -slope / BondValue(years, yieldPercent, coupon);
}

double CurvatureConvexity(int years, double yieldPercent, double coupon) {
    const double h = 1e-2;
    const double bend = BondValue(years, yieldPercent + h, coupon) +
                        BondValue(years, yieldPercent - h, coupon) -
                        2 * BondValue(years, yieldPercent, coupon);
    return bend / std::pow(h / 100.0, 2) / BondValue(years, yieldPercent, coupon);
}

// --- Coupon and price ---------------------------------------------------------------------

TEST(CallableBondMath, CouponIsHalfTheAnnualRateOfTheFace) {
    EXPECT_NEAR(CalcCoupon(9.87f), 49.35, 1e-4);
    EXPECT_NEAR(CalcCoupon(12.0f), 60.0, 1e-5);
    EXPECT_EQ(GetParValue(), 1000.0f);
}

struct PriceCase {
    std::int16_t years;
    float yield;
    float coupon;
    double expected;
    const char* source;
};

TEST(CallableBondMath, PriceMatchesWorkedFigures) {
    const std::vector<PriceCase> cases = {
        {20, 12.0f, 45.0f, 774.31, "textbook: 20-year 9% bond at a 12% yield"},
        {10, 9.0f, 50.0f, 1065.04, "hand-worked: 10% coupon at 9%"},
        {10, 10.0f, 50.0f, 1000.00, "coupon rate equal to the yield sells at par"},
        {25, 9.0f, 30.0f, 703.57, "textbook: 25-year 6% bond at 9%"},
        {5, 0.0f, 40.0f, 1400.00, "no discounting: face plus ten coupons"},
        {0, 9.0f, 50.0f, 1000.00, "at maturity only the face is left"},
    };
    for (const PriceCase& c : cases) {
        SCOPED_TRACE(c.source);
        const std::optional<float> price = CalcBondPrice(c.years, c.yield, c.coupon, 1000.0f);
        ASSERT_TRUE(price);
        EXPECT_NEAR(*price, c.expected, 1e-3);
    }
}

TEST(CallableBondMath, PricesAreTheDiscountedCashFlowsInCents) {
    for (std::int16_t years = 1; years <= 30; ++years) {
        for (double yield = 6.0; yield <= 14.0; yield += 0.37) {
            for (double coupon : {30.0, 47.5, 62.25}) {
                SCOPED_TRACE(std::to_string(years) + " years at " + std::to_string(yield));
                const auto y = static_cast<float>(yield);
                const auto c = static_cast<float>(coupon);
                const auto shift = static_cast<std::int16_t>(years % 9 + 2);
                EXPECT_NEAR(CalcBondPrice(years, y, c, 1000.0f).value(), BondValue(years, y, c),
                            kHalfCent);
                EXPECT_NEAR(CalcPriceYieldUp(years, y, c, 1000.0f, shift).value(),
                            BondValue(years, y + shift / 100.0, c), kHalfCent);
                EXPECT_NEAR(CalcPriceYieldDown(years, y, c, 1000.0f, shift).value(),
                            BondValue(years, y - shift / 100.0, c), kHalfCent);
            }
        }
    }
}

TEST(CallableBondMath, NoPriceWhereNoneExists) {
    // A half-year factor 1 + y/200 of zero or below discounts nothing.
    EXPECT_FALSE(CalcBondPrice(10, -200.0f, 50.0f, 1000.0f));
    EXPECT_FALSE(CalcBondPrice(10, -350.0f, 50.0f, 1000.0f));
    EXPECT_FALSE(CalcBondPrice(-1, 9.0f, 50.0f, 1000.0f));
    EXPECT_FALSE(CalcBondPrice(10, std::numeric_limits<float>::quiet_NaN(), 50.0f, 1000.0f));
    EXPECT_FALSE(CalcPriceYieldDown(10, -199.99f, 50.0f, 1000.0f, 10));
    // Discounted by next to nothing, the face grows past any single.
    EXPECT_FALSE(CalcPriceYieldUp(10, -199.99f, 50.0f, 1000.0f, 10));
}

// --- Yields -----------------------------------------------------------------------------------

TEST(CallableBondMath, YieldToMaturityGivesBackTheYieldOfThePrice) {
    for (std::int16_t years = 1; years <= 30; years = static_cast<std::int16_t>(years + 3)) {
        for (double yield = 6.0; yield <= 14.0; yield += 0.53) {
            SCOPED_TRACE(std::to_string(years) + " years at " + std::to_string(yield));
            const double roundedYield = std::round(yield * 100.0) / 100.0;
            const auto price =
                static_cast<float>(std::round(BondValue(years, roundedYield, 45.0) * 100) / 100);
            const std::optional<float> ytm = CalcYieldToMaturity(years, 45.0f, 1000.0f, price);
            ASSERT_TRUE(ytm);
            EXPECT_NEAR(*ytm, roundedYield, 0.0051);
        }
    }
}

struct CallCase {
    float coupon;
    float price;
    float callPrice;
    std::int16_t yearsToCall;
};

TEST(CallableBondMath, YieldToCallPricesTheBondToTheCallDate) {
    // Priced at par and called at par, the bond yields its coupon rate.
    EXPECT_NEAR(CalcYieldToCall(50.0f, 1000.0f, 1000.0f, 5).value(), 10.00, 1e-4);

    const std::vector<CallCase> cases = {
        {50.0f, 1065.04f, 1010.0f, 3}, {40.0f, 900.0f, 1025.0f, 7}, {60.0f, 1210.5f, 1005.0f, 2},
        {45.5f, 1000.0f, 1015.0f, 6},  {55.0f, 980.0f, 1020.0f, 4},
    };
    for (const CallCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.price) + " called at " + std::to_string(c.callPrice));
        const std::optional<float> ytc =
            CalcYieldToCall(c.coupon, c.price, c.callPrice, c.yearsToCall);
        ASSERT_TRUE(ytc);
        // To the hundredth: the call-date values half a hundredth either side bracket the price.
        const auto valueAt = [&](double yield) {
            return ValueAt(2 * c.yearsToCall, yield / 200.0, c.coupon, c.callPrice);
        };
        EXPECT_GE(valueAt(*ytc - 0.0051), c.price);
        EXPECT_LE(valueAt(*ytc + 0.0051), c.price);
    }
}

// The problems work the yields and durations out only once the other figures of a bond have
// passed, which draws the same problems only if no bond the draws can give lacks one: the edges
// of every drawn range (10 to 12 years, coupon rates and yields of 8 to 12 %, called at 5 to 26
// above par after 2 to 7 years) all have both yields, each pricing the bond to the hundredth,
// and positive durations and convexity, the Macaulay duration short of the maturity.
TEST(CallableBondMath, EveryDrawableBondHasItsYieldsAndDurations) {
    const float par = GetParValue();
    for (const std::int16_t years : std::initializer_list<std::int16_t>{10, 11, 12}) {
        for (const float couponRate : {8.0f, 10.0f, 12.0f}) {
            for (const float yield : {8.0f, 10.0f, 12.0f}) {
                const float coupon = CalcCoupon(couponRate);
                const float price = CalcBondPrice(years, yield, coupon, par).value();
                SCOPED_TRACE(std::to_string(years) + " years, coupon " + std::to_string(coupon) +
                             ", price " + std::to_string(price));
                const std::optional<float> ytm = CalcYieldToMaturity(years, coupon, par, price);
                ASSERT_TRUE(ytm);
                EXPECT_GE(ValueAt(2 * years, (*ytm - 0.0051) / 200.0, coupon, par), price);
                EXPECT_LE(ValueAt(2 * years, (*ytm + 0.0051) / 200.0, coupon, par), price);
                // A coupon bond's duration lies between none and that of its zero; the
                // modified one is below the Macaulay one at a positive yield.
                const std::optional<float> macaulay =
                    CalcMacaulayDuration(years, yield, coupon, par, price);
                ASSERT_TRUE(macaulay);
                EXPECT_GT(*macaulay, 0.0f);
                EXPECT_LT(*macaulay, years);
                const std::optional<float> modified = CalcModifiedDuration(yield, *macaulay);
                ASSERT_TRUE(modified);
                EXPECT_GT(*modified, 0.0f);
                EXPECT_LT(*modified, *macaulay);
                const std::optional<float> convexity =
                    CalcConvexity(years, yield, coupon, par, price);
                ASSERT_TRUE(convexity);
                EXPECT_GT(*convexity, 0.0f);
                for (const float callPrice : {par + 5.0f, par + 25.99f}) {
                    for (std::int16_t toCall = 2; toCall <= 7; ++toCall) {
                        SCOPED_TRACE(std::to_string(callPrice) + " after " +
                                     std::to_string(toCall));
                        const std::optional<float> ytc =
                            CalcYieldToCall(coupon, price, callPrice, toCall);
                        ASSERT_TRUE(ytc);
                        EXPECT_GE(ValueAt(2 * toCall, (*ytc - 0.0051) / 200.0, coupon, callPrice),
                                  price);
                        EXPECT_LE(ValueAt(2 * toCall, (*ytc + 0.0051) / 200.0, coupon, callPrice),
                                  price);
                    }
                }
            }
        }
    }
}

TEST(CallableBondMath, NoYieldIsReportedWhereNoneExists) {
    // Nothing paid for coupons and a redemption: no rate discounts them to nothing.
    EXPECT_FALSE(CalcYieldToMaturity(10, 50.0f, 1000.0f, 0.0f));
    EXPECT_FALSE(CalcYieldToCall(50.0f, -10.0f, 1010.0f, 5));
    // A bond with no coupon period left has no yield, whatever its price.
    EXPECT_FALSE(CalcYieldToMaturity(0, 50.0f, 1000.0f, 1000.0f));
    EXPECT_FALSE(CalcYieldToCall(50.0f, 1010.0f, 1010.0f, 0));
    EXPECT_FALSE(CalcYieldToCall(50.0f, 1000.0f, 1010.0f, -3));
}

TEST(CallableBondMath, YieldToWorstIsTheSmallerYield) {
    EXPECT_EQ(CalcYieldToWorst(9.5f, 8.75f), 8.75f);
    EXPECT_EQ(CalcYieldToWorst(8.75f, 9.5f), 8.75f);
    EXPECT_EQ(CalcYieldToWorst(9.0f, 9.0f), 9.0f);
}

// --- Durations and convexity ------------------------------------------------------------------

struct DurationCase {
    std::int16_t years;
    float couponRate;
    float yield;
    double macaulay;
    double modified;
    double convexity;
    const char* source;
};

TEST(CallableBondMath, DurationsAndConvexityMatchTheTextbook) {
    // Option-free bonds at a 9% yield, durations in years and convexity per year squared. The
    // modified durations are a textbook table's (Fabozzi), as are the 25-year 6% bond's
    // convexity of 182.92 and its Macaulay duration; the other figures are worked by hand from
    // the cash flows. A modified duration is worked from the Macaulay duration to the cent, so
    // two of them stand a hundredth off the table, which divides the unrounded figure: the 9%
    // 5-year bond's 4.13 / 1.045 = 3.952 (table 3.96 from 4.134), the 9% 25-year bond's
    // 10.33 / 1.045 = 9.885 (table 9.88 from 10.326).
    const std::vector<DurationCase> cases = {
        {25, 6.0f, 9.0f, 11.10, 10.62, 182.92, "6% 25-year at 9%"},
        {25, 9.0f, 9.0f, 10.33, 9.89, 160.72, "9% 25-year at 9%"},
        {5, 9.0f, 9.0f, 4.13, 3.95, 19.45, "9% 5-year at 9%"},
        {5, 6.0f, 9.0f, 4.35, 4.16, 20.85, "6% 5-year at 9%"},
    };
    for (const DurationCase& c : cases) {
        SCOPED_TRACE(c.source);
        const float coupon = CalcCoupon(c.couponRate);
        const float price = CalcBondPrice(c.years, c.yield, coupon, 1000.0f).value();
        const float macaulay =
            CalcMacaulayDuration(c.years, c.yield, coupon, 1000.0f, price).value();
        EXPECT_NEAR(macaulay, c.macaulay, 0.0051);
        EXPECT_NEAR(CalcModifiedDuration(c.yield, macaulay).value(), c.modified, 0.0051);
        EXPECT_NEAR(CalcConvexity(c.years, c.yield, coupon, 1000.0f, price).value(), c.convexity,
                    0.0151);
    }
}

TEST(CallableBondMath, DurationAndConvexityAreTheDerivativesInTheAnnualYield) {
    for (std::int16_t years = 1; years <= 30; years = static_cast<std::int16_t>(years + 2)) {
        for (double yield : {6.0, 8.25, 10.0, 12.73, 14.0}) {
            for (double coupon : {30.0, 50.0, 65.0}) {
                SCOPED_TRACE(std::to_string(years) + " years at " + std::to_string(yield));
                const auto y = static_cast<float>(yield);
                const auto c = static_cast<float>(coupon);
                const float price = CalcBondPrice(years, y, c, 1000.0f).value();
                const float macaulay = CalcMacaulayDuration(years, y, c, 1000.0f, price).value();
                const double modified = SlopeDuration(years, y, c);
                // Macaulay: the modified duration times one half-year's growth.
                EXPECT_NEAR(macaulay, modified * (1 + y / 200.0), 0.0051 + 1e-4);
                // Worked from the Macaulay figure to the cent: one more rounding.
                EXPECT_NEAR(CalcModifiedDuration(y, macaulay).value(), modified, 0.0101);
                const double convexity = CurvatureConvexity(years, y, c);
                EXPECT_NEAR(CalcConvexity(years, y, c, 1000.0f, price).value(), convexity,
                            0.0051 + convexity * 1e-5);
            }
        }
    }
}

TEST(CallableBondMath, DurationAndConvexityEstimateThePriceChange) {
    // Duration in years and convexity per year squared go together in
    //   dP/P = -D dy + C/2 dy^2,
    // which for a 50 basis-point move is off by the third-order term alone (a few thousandths
    // of a percent on a 30-year bond); convexity in half-years squared, or a duration divided by
    // a whole year's growth, would miss by tenths of a percent.
    for (std::int16_t years : {std::int16_t{5}, std::int16_t{12}, std::int16_t{30}}) {
        for (double yield : {8.0, 10.5, 12.0}) {
            for (double move : {-0.5, 0.5}) {
                SCOPED_TRACE(std::to_string(years) + " years at " + std::to_string(yield) +
                             ", move " + std::to_string(move));
                const auto y = static_cast<float>(yield);
                const float coupon = 45.0f;
                const float price = CalcBondPrice(years, y, coupon, 1000.0f).value();
                const float modified =
                    CalcModifiedDuration(
                        y, CalcMacaulayDuration(years, y, coupon, 1000.0f, price).value())
                        .value();
                const float convexity = CalcConvexity(years, y, coupon, 1000.0f, price).value();
                const double dy = move / 100.0;
                const double actual =
                    BondValue(years, y + move, coupon) / BondValue(years, y, coupon) - 1.0;
                const double estimate = -modified * dy + convexity / 2.0 * dy * dy;
                EXPECT_NEAR(estimate * 100.0, actual * 100.0, 0.02);
            }
        }
    }
}

TEST(CallableBondMath, NoDurationOrConvexityWithoutAPriceOrAYield) {
    EXPECT_FALSE(CalcMacaulayDuration(10, 9.0f, 50.0f, 1000.0f, 0.0f));
    EXPECT_FALSE(CalcConvexity(10, 9.0f, 50.0f, 1000.0f, 0.0f));
    EXPECT_FALSE(CalcMacaulayDuration(10, -200.0f, 50.0f, 1000.0f, 1000.0f));
    EXPECT_FALSE(CalcConvexity(10, -250.0f, 50.0f, 1000.0f, 1000.0f));
    EXPECT_FALSE(CalcModifiedDuration(-200.0f, 7.0f));
}

// --- Market duration and convexity ------------------------------------------------------------

TEST(CallableBondMath, MarketMeasuresApproachDurationAndConvexity) {
    for (std::int16_t years : {std::int16_t{10}, std::int16_t{11}, std::int16_t{12}}) {
        for (double yield : {8.0, 10.0, 12.0}) {
            SCOPED_TRACE(std::to_string(years) + " years at " + std::to_string(yield));
            const auto y = static_cast<float>(yield);
            const float coupon = 50.0f;
            const float price = CalcBondPrice(years, y, coupon, 1000.0f).value();
            // Ten points: the cents of the two prices move the duration by 0.005 at most.
            const std::int16_t small = 10;
            const float downSmall = CalcPriceYieldDown(years, y, coupon, 1000.0f, small).value();
            const float upSmall = CalcPriceYieldUp(years, y, coupon, 1000.0f, small).value();
            EXPECT_NEAR(CalcMarketDuration(price, small, downSmall, upSmall).value(),
                        SlopeDuration(years, y, coupon), 0.01);
            // A hundred points, for a curvature well above the cents.
            const std::int16_t large = 100;
            const float downLarge = CalcPriceYieldDown(years, y, coupon, 1000.0f, large).value();
            const float upLarge = CalcPriceYieldUp(years, y, coupon, 1000.0f, large).value();
            const double convexity = CurvatureConvexity(years, y, coupon);
            EXPECT_NEAR(CalcMarketConvexity(price, large, downLarge, upLarge).value(), convexity,
                        0.02 * convexity);
        }
    }
}

TEST(CallableBondMath, MarketMeasuresOfTheirDefinition) {
    // (P- - P+) / (2 P0 dy) = 7.25 / 1 and (P- + P+ - 2 P0) / (P0 dy^2) = 0.25 / 0.00025,
    // dy = 5 points.
    EXPECT_NEAR(CalcMarketDuration(1000.0f, 5, 1003.75f, 996.5f).value(), 7.25, 1e-5);
    EXPECT_NEAR(CalcMarketConvexity(1000.0f, 5, 1003.75f, 996.5f).value(), 1000.0, 1e-3);
    EXPECT_FALSE(CalcMarketDuration(1000.0f, 0, 1003.55f, 996.47f));
    EXPECT_FALSE(CalcMarketConvexity(1000.0f, 0, 1003.55f, 996.47f));
    EXPECT_FALSE(CalcMarketDuration(0.0f, 5, 1003.55f, 996.47f));
    EXPECT_FALSE(CalcMarketConvexity(0.0f, 5, 1003.55f, 996.47f));
}

} // namespace
} // namespace marovin::callablebondmath_test
