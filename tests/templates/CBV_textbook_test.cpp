// The bond answers a finance examiner checks from the question alone: prices between coupon
// dates, price changes estimated by duration and convexity, the sign of a repriced change, the
// estimates read off two neighbouring prices. Each table is worked here from the cash flows or
// from the cents the question shows, never from the template's own arithmetic.

#include "templates/bonds/CBV.h"

#include "platform/Numbers.h"
#include "support/MarovinTest.h"
#include "templates/TestableCBV.h"
#include "templates/TextbookBond.h"

#include <cmath>
#include <cstdint>
#include <string>

namespace marovin::cbv_textbook_test {
namespace {

using test::Cents;
using test::CleanPrice;
using test::FullPrice;
using test::TestableCBV;
using test::Value;

class BondTextbook : public test::MarovinTest {};

// A bond of the volatility questions and the figures its question shows: the price in cents and
// the durations in half-years to the hundredth.
struct Shown {
    int years;
    double couponRate; // percent a year
    double yield;      // percent a year
    double coupon;     // dollars a half-year
    double price;
    double macaulay; // half-years
    double modified; // half-years
    double convexity;

    Shown(int n, double rate, double y) : years(n), couponRate(rate), yield(y) {
        const int periods = 2 * n;
        const double j = y / 200.0;
        coupon = rate * 5.0;
        price = Cents(Value(periods, y, coupon, 1000));
        double weighted = 0.0;
        double bent = 0.0;
        for (int t = 1; t <= periods; ++t) {
            const double flow = coupon + (t == periods ? 1000.0 : 0.0);
            weighted += t * flow / std::pow(1.0 + j, t);
            bent += t * (t + 1.0) * flow / std::pow(1.0 + j, t + 2.0);
        }
        macaulay = Cents(weighted / price);
        // From the duration itself, not from its hundredths: the question shows only the
        // modified duration.
        modified = Cents(weighted / price / (1.0 + j));
        convexity = Cents(bent / price);
    }

    // The price change in percent when the annual yield moves by `bp` basis points, repriced
    // from the exact price.
    double RepricedPercent(int bp) const {
        const double exact = Value(2 * years, yield, coupon, 1000);
        return (Value(2 * years, yield + bp / 100.0, coupon, 1000) - exact) * 100.0 / exact;
    }

    // The same against the price the question shows, as a student reprices.
    double RepricedFromShownPercent(int bp) const {
        return (Value(2 * years, yield + bp / 100.0, coupon, 1000) - price) * 100.0 / price;
    }
};

// Cause: the price between coupon dates left out the coming coupon and ended half a year early.
TEST_F(BondTextbook, APriceBetweenCouponDatesCountsTheComingCouponAndEveryHalfYearAfterIt) {
    struct Case {
        int years;
        double couponRate;
        double yield;
        int days;
    };
    const Case cases[] = {
        {10, 10.0, 10.0, 90},  {6, 8.0, 12.0, 30},    {30, 12.0, 8.0, 150},
        {13, 9.37, 10.41, 75}, {20, 11.5, 9.25, 179}, {25, 8.0, 8.0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.years << " years and " << c.days << " days of "
                                        << c.couponRate << "% at " << c.yield << "%");
        const float coupon = static_cast<float>(c.couponRate * 5.0);
        const float clean =
            CBV::CalcCleanPrice(static_cast<float>(c.years), static_cast<float>(c.yield), coupon,
                                1000, CBV::CalcPeriodFraction(static_cast<float>(c.days)));
        const float accrued = CBV::CalcAccruedInterest(
            coupon, CBV::CalcDaysSinceCoupon(static_cast<std::int16_t>(c.days)));
        EXPECT_NEAR(clean, CleanPrice(c.years, c.yield, coupon, 1000, c.days), 0.0051);
        const float full =
            CBV::CalcFullPrice(static_cast<float>(c.years), static_cast<float>(c.yield), coupon,
                               1000, CBV::CalcPeriodFraction(static_cast<float>(c.days)));
        EXPECT_NEAR(full, FullPrice(c.years, c.yield, coupon, 1000, c.days), 0.0051);
        // The quoted price and the interest are each rounded to the cent: together they come
        // within a cent of the full price.
        EXPECT_NEAR(static_cast<double>(accrued) + clean, full, 0.0101);
    }

    // The worked bond: ten years and 90 days of 10% coupons at 10%. On the next coupon date it
    // is worth that coupon and a par bond, 1050; brought back half a half-year, 1,024.70 in
    // full, and 999.70 quoted once the 25.00 accrued since the last coupon is taken off.
    const float clean = CBV::CalcCleanPrice(10, 10, 50, 1000, CBV::CalcPeriodFraction(90));
    EXPECT_FLOAT_EQ(clean, 999.70f);
    EXPECT_FLOAT_EQ(CBV::CalcAccruedInterest(50, 90), 25.0f);
    EXPECT_FLOAT_EQ(CBV::CalcFullPrice(10, 10, 50, 1000, CBV::CalcPeriodFraction(90)), 1024.70f);
}

// A bond of the volatility questions and a change of its annual yield in basis points.
struct Change {
    int years;
    double couponRate;
    double yield;
    int bp;
};

testing::Message Traced(const Change& c) {
    return testing::Message() << c.years << " years of " << c.couponRate << "% at " << c.yield
                              << "%, " << c.bp << " bp";
}

// Cause: the durations are in half-years but were applied to the change of the annual yield.
TEST_F(BondTextbook, DurationEstimatesComeWithinTheConvexityOfTheRepricedChange) {
    const Change cases[] = {
        {10, 10.0, 10.0, 10}, {10, 10.0, 10.0, -10}, {6, 8.0, 12.0, 2},
        {30, 12.0, 8.0, -7},  {17, 9.25, 8.63, 5},   {25, 11.0, 9.5, 10},
    };
    for (const Change& c : cases) {
        SCOPED_TRACE(Traced(c));
        const Shown b(c.years, c.couponRate, c.yield);
        const double repriced = b.RepricedPercent(c.bp);
        // What the estimate leaves out is the bend, half the convexity times the square of the
        // half-year change, and the roundings of the durations shown, a hundredth at most; the
        // estimate itself is shown to the thousandth of a percent, or to the cent.
        const double halfYearChange = c.bp / 20000.0;
        const double bend = b.convexity / 2.0 * halfYearChange * halfYearChange * 100.0;
        const double rounding = 0.01 * std::abs(halfYearChange) * 100.0;

        const double percent = CBV::CalcPercentChangeByDuration(static_cast<float>(b.modified),
                                                                static_cast<float>(c.bp));
        EXPECT_NEAR(percent, repriced, bend + rounding + 5e-4 + 1e-6);
        const double dollars = CBV::CalcDollarChangeByDuration(
            static_cast<float>(b.modified), static_cast<float>(b.price), static_cast<float>(c.bp));
        EXPECT_NEAR(dollars, repriced * b.price / 100.0,
                    (bend + rounding) * b.price / 100.0 + 0.005 + 1e-4);
    }

    // The ten-year 10% par bond, 10 bp up: a modified duration of 13.0853 / 1.05 = 12.46
    // half-years estimates -0.623 %, against -0.620 % repriced.
    const Shown par(10, 10.0, 10.0);
    EXPECT_DOUBLE_EQ(par.modified, 12.46);
    EXPECT_NEAR(CBV::CalcPercentChangeByDuration(12.46f, 10), -0.623, 1e-6);
    EXPECT_NEAR(par.RepricedPercent(10), -0.620, 5e-4);
}

TEST_F(BondTextbook, DurationAndConvexityEstimateALargeChangeBetterThanDurationAlone) {
    const Change cases[] = {
        {10, 10.0, 10.0, 200}, {10, 10.0, 10.0, -200}, {30, 12.0, 8.0, 150},
        {30, 8.0, 12.0, -400}, {6, 9.0, 11.0, 50},     {19, 11.42, 8.3, 30},
    };
    for (const Change& c : cases) {
        SCOPED_TRACE(Traced(c));
        const Shown b(c.years, c.couponRate, c.yield);
        const double repriced = b.RepricedPercent(c.bp);
        const double byDuration = CBV::CalcPercentChangeByDuration(static_cast<float>(b.modified),
                                                                   static_cast<float>(c.bp));
        const double withConvexity = CBV::CalcPercentChangeDurConv(static_cast<float>(b.modified),
                                                                   static_cast<std::int16_t>(c.bp),
                                                                   static_cast<float>(b.convexity));
        EXPECT_LT(std::abs(withConvexity - repriced), std::abs(byDuration - repriced) / 3.0)
            << withConvexity << " and " << byDuration << " against " << repriced;
    }
}

// Cause: the repriced percentage change was given without its sign.
TEST_F(BondTextbook, ARepricedChangeFallsWhenTheYieldRises) {
    for (const int bp : {-10, -2, 2, 10}) {
        for (const Shown& b :
             {Shown(6, 8.0, 12.0), Shown(30, 12.0, 8.0), Shown(14, 10.98, 11.75)}) {
            SCOPED_TRACE(testing::Message() << b.years << " years, " << bp << " bp");
            const double percent = CBV::CalcPercentPriceChange(
                static_cast<float>(b.yield), static_cast<float>(bp), static_cast<float>(b.coupon),
                static_cast<float>(b.years), static_cast<float>(b.price), 1000);
            // To the thousandth of a percent, as its option shows it.
            EXPECT_NEAR(percent, b.RepricedFromShownPercent(bp), 5e-4 + 1e-6);
            EXPECT_LT(percent * bp, 0.0);
        }
    }
}

// Cause: the approximate duration was shown in half-years; from a change of the annual yield it
// comes out in years, half the modified duration in half-years.
TEST_F(BondTextbook, TheApproximateDurationIsInYears) {
    for (const Shown& b : {Shown(10, 10.0, 10.0), Shown(30, 12.0, 8.0), Shown(6, 8.0, 12.0)}) {
        for (const int bp : {2, 5, 10}) {
            SCOPED_TRACE(testing::Message() << b.years << " years, " << bp << " bp");
            const double down = Cents(Value(2 * b.years, b.yield - bp / 100.0, b.coupon, 1000));
            const double up = Cents(Value(2 * b.years, b.yield + bp / 100.0, b.coupon, 1000));
            const float approx =
                CBV::CalcApproxDuration(static_cast<float>(down), static_cast<float>(up),
                                        static_cast<float>(b.price), static_cast<float>(bp));
            // To the hundredth, as its option shows it.
            EXPECT_NEAR(approx, (down - up) / (2.0 * b.price * bp / 10000.0), 0.005 + 1e-6);
            // A cent either side is worth 0.01 / (2 x price x change) years.
            EXPECT_NEAR(approx, b.modified / 2.0, 0.005 + 0.01 / (b.price * 2.0 * bp / 10000.0));

            TestableCBV t;
            t.setTemplateId(1210);
            t.m_Answers = {GeneralText(approx), "0", "0", "0"};
            const std::string shown = t.FormatAnswer(0);
            EXPECT_EQ(shown.substr(shown.size() - 6), " years") << shown;
        }
    }
}

// Cause: the approximate convexity was worked from the singles that hold the prices, whose error
// the division by price x change squared blows up.
TEST_F(BondTextbook, TheApproximateConvexityIsWorkedFromTheCentsShown) {
    struct Case {
        const char* what;
        double down; // cents
        double up;
        double price;
        int bp;
    };
    const Case cases[] = {
        // No bend at all in cents; the singles made it -2.68.
        {"no bend", 114286, 113596, 113941, 2},
        {"a cent short of straight", 100093, 99906, 100000, 2},
        {"a cent of bend", 100095, 99906, 100000, 2},
        {"the ten-year 10% par bond 10 bp either side", 100626, 99380, 100000, 10},
        {"thirty years of 12% at 8%, 5 bp either side", 146030, 144471, 145247, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const double change = c.bp / 10000.0;
        const double expected =
            (c.down + c.up - 2.0 * c.price) / 100.0 / (change * change * c.price / 100.0);
        const float approx = CBV::CalcApproxConvexity(
            static_cast<float>(c.down / 100.0), static_cast<float>(c.up / 100.0),
            static_cast<float>(c.price / 100.0), static_cast<float>(c.bp));
        // To the hundredth, as its option shows it.
        EXPECT_NEAR(approx, expected, std::abs(expected) * 1e-6 + 0.005);
    }
}

} // namespace
} // namespace marovin::cbv_textbook_test
