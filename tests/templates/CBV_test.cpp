#include "templates/bonds/CBV.h"

#include "core/CNameList.h"
#include "platform/MarovinError.h"
#include "platform/Numbers.h"
#include "support/MarovinTest.h"
#include "templates/DrawTest.h"
#include "templates/TestableCBV.h"
#include "templates/TextbookBond.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace marovin::cbv_test {
namespace {

using test::CountingRandom;
using test::kTop;
using test::OnGrid;
using test::TestableCBV;

// --- The bond from first principles ---------------------------------------------------------

// A result in cents against the exact figure: half a cent, and on top the error of single
// precision, in which the half-year rate is held and the rounding to cents is worked.
constexpr double kHalfCent = 0.005 + 3e-4;

using test::CleanPrice;
using test::FullPrice;
using test::Value;
using test::ValueAt;

// Coupons reinvested as they come, plus what the bond is worth at the end, against the price:
// the half-year rate that grows one into the other, doubled.
double TotalReturn(int periods, double coupon, double reinvestPercent, double endValue,
                   double price) {
    double pot = 0.0;
    for (int t = 0; t < periods; ++t) {
        pot = pot * (1.0 + reinvestPercent / 200.0) + coupon;
    }
    return (std::pow((pot + endValue) / price, 1.0 / periods) - 1.0) * 200.0;
}

// Macaulay duration and convexity in half-years are the first and second derivatives of the
// value in the half-year rate, read here off the value by central differences.
double MacaulayAt(int periods, double j, double coupon, double face, double price) {
    const double h = 1e-6;
    const double slope =
        (ValueAt(periods, j + h, coupon, face) - ValueAt(periods, j - h, coupon, face)) / (2 * h);
    return -(1.0 + j) * slope / price;
}

double ConvexityAt(int periods, double j, double coupon, double face, double price) {
    const double h = 1e-5;
    const double bend = ValueAt(periods, j + h, coupon, face) +
                        ValueAt(periods, j - h, coupon, face) -
                        2.0 * ValueAt(periods, j, coupon, face);
    return bend / (h * h) / price;
}

// A whole number of cents, to compare prices in cents exactly.
long WholeCents(double amount) {
    return std::lround(amount * 100.0);
}

// Every result of a drawn bond against its drawn inputs.
void ExpectResultsFollowFromInputs(const TestableCBV& t) {
    const int n = t.m_YearsToMaturity;
    const int periods = 2 * n;
    const double y = t.m_MarketYield;
    const double j = y / 200.0;
    const double c = t.m_CouponPayment;
    const double f = 1000.0;
    const double p = t.m_BondPrice;

    EXPECT_NEAR(c, t.m_CouponRate * 5.0, 1e-4);
    EXPECT_EQ(t.m_FaceValue, 1000.0f);
    EXPECT_NEAR(p, Value(periods, y, c, f), kHalfCent);
    // Every result is rounded once to the decimals its option shows: the quote is taken from the
    // value itself, not from the price in cents.
    EXPECT_NEAR(t.m_PercentPriceQuote, Value(periods, y, c, f) / 10.0, kHalfCent);
    EXPECT_NEAR(t.m_ZeroCouponValue, Value(periods, y, 0.0, f), kHalfCent);

    // Priced at the market yield to the cent, the bond yields the market yield to the hundredth.
    EXPECT_NEAR(t.m_YieldToMaturity, y, 1e-4);
    // The equivalent annual yield, to the hundredth, prices the bond between the values half a
    // hundredth either side.
    const auto halfYear = [](double annual) { return std::sqrt(1.0 + annual / 100.0) - 1.0; };
    EXPECT_GE(ValueAt(periods, halfYear(t.m_EquivalentAnnualYield - 0.0051), c, f), p);
    EXPECT_LE(ValueAt(periods, halfYear(t.m_EquivalentAnnualYield + 0.0051), c, f), p);
    EXPECT_NEAR(t.m_CurrentYield, 2.0 * c / p * 100.0, kHalfCent);

    // The yield to call, to the hundredth, prices the bond to the call between the values half
    // a hundredth either side.
    const int callPeriods = 2 * t.m_YearsToCall;
    const double k = t.m_CallPrice;
    EXPECT_GE(Value(callPeriods, t.m_YieldToCall - 0.0051, c, k), p);
    EXPECT_LE(Value(callPeriods, t.m_YieldToCall + 0.0051, c, k), p);
    EXPECT_EQ(t.m_YieldToWorst, std::min(t.m_YieldToMaturity, t.m_YieldToCall));

    const int since = 180 - t.m_DaysToNextCoupon;
    EXPECT_EQ(t.m_DaysSinceCoupon, since);
    EXPECT_NEAR(t.m_AccruedInterest, c * since / 180.0, kHalfCent);
    EXPECT_NEAR(t.m_PeriodFraction, t.m_DaysToNextCoupon / 180.0, 1e-7);
    EXPECT_NEAR(t.m_CleanPrice, CleanPrice(n, y, c, f, t.m_DaysToNextCoupon), kHalfCent);
    EXPECT_NEAR(t.m_FullPrice, FullPrice(n, y, c, f, t.m_DaysToNextCoupon), kHalfCent);
    // The quoted price and the interest are rounded to cents apart: their sum may be a cent off
    // the full price rounded once.
    EXPECT_NEAR(t.m_FullPrice, t.m_CleanPrice + t.m_AccruedInterest, 0.0105);

    const int horizon = 2 * t.m_HorizonYears;
    EXPECT_NEAR(t.m_SalePrice, Value(periods - horizon, t.m_HorizonYield, c, f), kHalfCent);
    EXPECT_NEAR(t.m_TotalReturnToMaturity, TotalReturn(periods, c, t.m_ReinvestmentRate, f, p),
                kHalfCent);
    EXPECT_NEAR(t.m_TotalReturnToHorizon,
                TotalReturn(horizon, c, t.m_ReinvestmentRate, t.m_SalePrice, p), kHalfCent);

    // Every change goes the drawn way; the small change itself stays a size.
    const int direction = t.m_YieldDirection;
    ASSERT_TRUE(direction == 1 || direction == -1) << direction;
    EXPECT_GT(t.m_LargeChangeBP * direction, 0);
    EXPECT_GT(t.m_SmallChangeBP, 0);
    EXPECT_EQ(t.m_SignedSmallChangeBP, direction * t.m_SmallChangeBP);
    EXPECT_FLOAT_EQ(t.m_OneBasisPoint, 0.01f * static_cast<float>(direction));
    EXPECT_EQ(t.m_DirectionWord, direction > 0 ? "increases" : "decreases");

    EXPECT_GE(t.m_PriceValueBasisPoint, 0.0f);
    EXPECT_NEAR(t.m_PriceValueBasisPoint, std::abs(Value(periods, y + 0.01 * direction, c, f) - p),
                kHalfCent);
    // A price moves against its yield.
    EXPECT_LT(t.m_PercentPriceChange * static_cast<float>(direction), 0.0f);
    // Percent changes are shown to the thousandth of a percent.
    // The worked figure here takes the singles of the yield and the price, a hair off the
    // figures shown.
    constexpr double kHalfThousandth = 5e-4 + 1e-5;
    EXPECT_NEAR(t.m_PercentPriceChange,
                (Value(periods, y + t.m_SignedSmallChangeBP / 100.0, c, f) - p) * 100.0 / p,
                kHalfThousandth);

    EXPECT_NEAR(t.m_MacaulayDuration, MacaulayAt(periods, j, c, f, p), kHalfCent);
    // The other measures are worked from the duration itself, not from its hundredths.
    EXPECT_NEAR(t.m_ModifiedDuration, MacaulayAt(periods, j, c, f, p) / (1.0 + j), kHalfCent);
    EXPECT_NEAR(t.m_AnnualDuration, MacaulayAt(periods, j, c, f, p) / 2.0, kHalfCent);
    // The durations are in half-years and take the change of the half-year yield, half the
    // change of the annual one.
    const double small = t.m_SignedSmallChangeBP / 10000.0 / 2.0;
    EXPECT_NEAR(t.m_PercentChangeByDuration, -t.m_ModifiedDuration * small * 100.0,
                kHalfThousandth);
    EXPECT_NEAR(t.m_DollarChangeByDuration, -t.m_ModifiedDuration * small * p, kHalfCent);
    // A price moves against its yield.
    EXPECT_LT(t.m_PercentChangeByDuration * static_cast<float>(direction), 0.0f);
    EXPECT_LT(t.m_DollarChangeByDuration * static_cast<float>(direction), 0.0f);

    EXPECT_NEAR(t.m_Convexity, ConvexityAt(periods, j, c, f, p), 0.01);
    EXPECT_NEAR(t.m_AnnualConvexity, ConvexityAt(periods, j, c, f, p) / 4.0,
                0.01 / 4.0 + kHalfCent);
    const double large = t.m_LargeChangeBP / 10000.0 / 2.0;
    EXPECT_NEAR(t.m_PercentChangeDurConv,
                (large * large * t.m_Convexity / 2.0 - large * t.m_ModifiedDuration) * 100.0,
                kHalfCent);

    const double s = t.m_SmallChangeBP;
    EXPECT_NEAR(t.m_PriceYieldDown, Value(periods, y - s / 100.0, c, f), kHalfCent);
    EXPECT_NEAR(t.m_PriceYieldUp, Value(periods, y + s / 100.0, c, f), kHalfCent);
    // From prices in cents either side, the duration in years comes within the rounding of
    // the modified duration; both estimates are worked from the whole cents the student reads.
    const auto down = static_cast<double>(WholeCents(t.m_PriceYieldDown));
    const auto up = static_cast<double>(WholeCents(t.m_PriceYieldUp));
    const auto at = static_cast<double>(WholeCents(t.m_BondPrice));
    EXPECT_NEAR(t.m_ApproxDuration, (down - up) / (2.0 * at * s / 10000.0), kHalfCent);
    EXPECT_NEAR(t.m_ApproxDuration, t.m_ModifiedDuration / 2.0, 0.05);
    const double bend = down + up - 2.0 * at;
    EXPECT_NEAR(t.m_ApproxConvexity, bend / std::pow(s / 10000.0, 2) / at,
                std::abs(t.m_ApproxConvexity) * 1e-6 + 0.005);
    EXPECT_GT(t.m_ApproxConvexity, 0.5f);
}

// --- Calculation procedures -----------------------------------------------------------------

class BondProcedures : public test::MarovinTest {};

TEST_F(BondProcedures, HandFigures) {
    const test::HandFigure figures[] = {
        {"9.37% pays 46.85 a half-year", CBV::CalcCoupon(9.37f), 46.85, 1e-5},
        {"20 years of 10% at 11%, the textbook's 919.77", CBV::CalcBondPrice(20, 11, 50, 1000),
         919.77, 1e-4},
        // 919.7694 in percent of the face, to the hundredth.
        {"a quote in percent of face", CBV::CalcPercentPriceQuote(20, 11, 50, 1000), 91.98, 1e-4},
        {"a zero for 10 years at 10%", CBV::CalcZeroCouponValue(10, 10, 1000), 376.89, 1e-4},
        {"93.70 a year on 937.00", CBV::CalcCurrentYield(46.85f, 937.0f), 10.0, 1e-5},
        {"worst of two yields", CBV::CalcYieldToWorst(9.5f, 9.25f), 9.25, 0.0},
        {"worst of a yield and a failed one", CBV::CalcYieldToWorst(9.25f, 0.0f), 0.0, 0.0},
        {"30 days to the coupon", static_cast<double>(CBV::CalcDaysSinceCoupon(30)), 150, 0.0},
        {"150 days to the coupon", static_cast<double>(CBV::CalcDaysSinceCoupon(150)), 30, 0.0},
        {"accrued over 150 days", CBV::CalcAccruedInterest(46.85f, 150), 39.04, 1e-5},
        {"a sixth of a half-year", CBV::CalcPeriodFraction(30), 0.1666667, 1e-7},
        // The ten-year 10% par bond: a Macaulay duration of 21 x (1 - 1.05^-20) = 13.0853
        // half-years and a convexity of 211.3345, worked from the cash flows; the measures are
        // taken from these, not from their hundredths (13.09 / 1.05 would give 12.47).
        {"13.0853 half-years at 10.00%", CBV::CalcModifiedDuration(10, 50, 10, 1000, 1000), 12.46,
         1e-5},
        {"13.0853 half-years in years", CBV::CalcAnnualDuration(10, 50, 10, 1000, 1000), 6.54,
         1e-5},
        {"211.3345 in years", CBV::CalcAnnualConvexity(10, 50, 10, 1000, 1000), 52.83, 1e-5},
        // A modified duration of 12.38 half-years against 2.5 bp a half-year: 12.38 x 0.00025
        // is 0.3095 %, a half that goes up to 0.310.
        {"a 5 bp fall by duration", CBV::CalcPercentChangeByDuration(12.38f, -5), 0.310, 1e-6},
        {"a 5 bp rise by duration", CBV::CalcPercentChangeByDuration(12.38f, 5), -0.310, 1e-6},
        {"a 5 bp fall in dollars", CBV::CalcDollarChangeByDuration(12.38f, 950.0f, -5), 2.94, 1e-5},
        // 100 bp a year is 0.005 a half-year: 0.005^2 x 150 / 2 = 0.001875 against
        // 0.005 x 12.38 = 0.0619: 6.3775 % and -6.0025 %, to the hundredth.
        {"100 bp down with convexity", CBV::CalcPercentChangeDurConv(12.38f, -100, 150.0f), 6.38,
         1e-5},
        {"100 bp up with convexity", CBV::CalcPercentChangeDurConv(12.38f, 100, 150.0f), -6.00,
         1e-5},
        {"duration from 1010 and 990 over 10 bp", CBV::CalcApproxDuration(1010, 990, 1000, 10),
         10.0, 1e-5},
        {"convexity from a dollar of bend over 10 bp",
         CBV::CalcApproxConvexity(1010.5f, 990.5f, 1000, 10), 1000.0, 1e-3},
        {"a fall of 7 bp", static_cast<double>(CBV::CalcSignedChange(-1, 7)), -7, 0.0},
        {"one basis point down", CBV::CalcOneBasisPoint(-1), -0.01, 1e-9},
        {"one basis point up", CBV::CalcOneBasisPoint(1), 0.01, 1e-9},
    };
    test::ExpectHandFigures(figures);
    EXPECT_EQ(CBV::GetDirectionWord(1), "increases");
    EXPECT_EQ(CBV::GetDirectionWord(-1), "decreases");
    EXPECT_EQ(CBV::GetDirectionWord(0), "");
}

// A bond, with a call, a horizon and a rate to reinvest at, away from the drawn lattices too.
struct BondCase {
    float years;
    float couponRate;
    float yield;
    float callPrice;
    float yearsToCall;
    float horizonYears;
    float horizonYield;
    float reinvestmentRate;
};

constexpr BondCase kBonds[] = {
    {6, 8.0f, 12.0f, 1020, 3, 2, 6.0f, 8.0f},      {30, 12.0f, 8.0f, 1200, 17, 16, 10.0f, 20.0f},
    {13, 9.37f, 10.41f, 1085, 5, 4, 7.23f, 14.5f}, {20, 10.0f, 11.0f, 1050, 8, 10, 9.0f, 9.0f},
    {10, 7.0f, 4.5f, 1100, 4, 3, 5.5f, 3.0f},      {25, 0.0f, 9.0f, 1000, 10, 5, 8.0f, 8.0f},
};

TEST_F(BondProcedures, PricesAndReturnsAgreeWithTheCashFlows) {
    for (const BondCase& b : kBonds) {
        SCOPED_TRACE(testing::Message()
                     << b.years << " years of " << b.couponRate << "% at " << b.yield << "%");
        const int periods = static_cast<int>(2 * b.years);
        const double j = b.yield / 200.0;
        const float c = b.couponRate * 5.0f;
        const float p = CBV::CalcBondPrice(b.years, b.yield, c, 1000);
        EXPECT_NEAR(p, Value(periods, b.yield, c, 1000), kHalfCent);
        EXPECT_NEAR(CBV::CalcZeroCouponValue(b.years, b.yield, 1000),
                    Value(periods, b.yield, 0, 1000), kHalfCent);

        const float w = CBV::CalcPeriodFraction(75);
        EXPECT_NEAR(CBV::CalcCleanPrice(b.years, b.yield, c, 1000, w),
                    CleanPrice(static_cast<int>(b.years), b.yield, c, 1000, 75), kHalfCent);
        const int remaining = periods - static_cast<int>(2 * b.horizonYears);
        const float sale = CBV::CalcSalePrice(b.years, c, 1000, b.horizonYears, b.horizonYield);
        EXPECT_NEAR(sale, Value(remaining, b.horizonYield, c, 1000), kHalfCent);
        EXPECT_NEAR(CBV::CalcTotalReturnToMaturity(b.years, c, 1000, p, b.reinvestmentRate),
                    TotalReturn(periods, c, b.reinvestmentRate, 1000, p), kHalfCent);
        EXPECT_NEAR(
            CBV::CalcTotalReturnToHorizon(c, p, b.horizonYears, b.reinvestmentRate, sale),
            TotalReturn(static_cast<int>(2 * b.horizonYears), c, b.reinvestmentRate, sale, p),
            kHalfCent);

        for (const std::int16_t direction : {std::int16_t{-1}, std::int16_t{1}}) {
            const float bp = CBV::CalcOneBasisPoint(direction);
            const float pvbp = CBV::CalcPriceValueBasisPoint(b.yield, bp, c, b.years, p, 1000);
            EXPECT_GE(pvbp, 0.0f);
            EXPECT_NEAR(pvbp, std::abs(Value(periods, b.yield + 0.01 * direction, c, 1000) - p),
                        kHalfCent);
            const float change = static_cast<float>(4 * direction);
            const float percent = CBV::CalcPercentPriceChange(b.yield, change, c, b.years, p, 1000);
            EXPECT_LT(percent * static_cast<float>(direction), 0.0f);
            // To the thousandth of a percent, as its option shows it.
            EXPECT_NEAR(percent, (Value(periods, b.yield + change / 100.0, c, 1000) - p) * 100 / p,
                        5e-4 + 1e-6);
        }

        EXPECT_NEAR(CBV::CalcMacaulayDuration(b.years, c, b.yield, 1000, p),
                    MacaulayAt(periods, j, c, 1000, p), kHalfCent);
        EXPECT_NEAR(CBV::CalcConvexity(b.years, c, b.yield, 1000, p),
                    ConvexityAt(periods, j, c, 1000, p), 0.01);
        EXPECT_NEAR(CBV::CalcPriceYieldDown(b.yield, 3, c, b.years, 1000),
                    Value(periods, b.yield - 0.03, c, 1000), kHalfCent);
        EXPECT_NEAR(CBV::CalcPriceYieldUp(b.yield, 3, c, b.years, 1000),
                    Value(periods, b.yield + 0.03, c, 1000), kHalfCent);
    }
}

TEST_F(BondProcedures, YieldsPriceTheBondBack) {
    for (const BondCase& b : kBonds) {
        SCOPED_TRACE(testing::Message()
                     << b.years << " years of " << b.couponRate << "% at " << b.yield << "%");
        const int periods = static_cast<int>(2 * b.years);
        const float c = b.couponRate * 5.0f;
        const float p = CBV::CalcBondPrice(b.years, b.yield, c, 1000);

        // Yields are kept to the hundredth: the price lies between the values half a hundredth
        // either side.
        const float ytm = CBV::CalcYieldToMaturity(b.years, c, 1000, p);
        EXPECT_GE(Value(periods, ytm - 0.0051, c, 1000), p);
        EXPECT_LE(Value(periods, ytm + 0.0051, c, 1000), p);
        const int callPeriods = static_cast<int>(2 * b.yearsToCall);
        const float ytc = CBV::CalcYieldToCall(c, p, b.callPrice, b.yearsToCall);
        EXPECT_GE(Value(callPeriods, ytc - 0.0051, c, b.callPrice), p);
        EXPECT_LE(Value(callPeriods, ytc + 0.0051, c, b.callPrice), p);

        // So is the effective annual yield.
        const float annual = CBV::CalcEquivalentAnnualYield(b.years, c, 1000, p);
        const auto halfYear = [](double a) { return std::sqrt(1.0 + a / 100.0) - 1.0; };
        EXPECT_GE(ValueAt(periods, halfYear(annual - 0.0051), c, 1000), p);
        EXPECT_LE(ValueAt(periods, halfYear(annual + 0.0051), c, 1000), p);

        // Coupons reinvested at the bond's own yield earn that yield over its life.
        EXPECT_NEAR(CBV::CalcTotalReturnToMaturity(b.years, c, 1000, p, ytm), ytm, 0.015);

        // The coupon that an unrounded price implies is the coupon the bond pays.
        const float exact = static_cast<float>(Value(periods, b.yield, c, 1000));
        EXPECT_NEAR(CBV::CalcCouponFromPrice(b.years, b.yield, 1000, exact), c, 1e-3);
        EXPECT_NEAR(CBV::CalcCouponRateFromPrice(b.years, b.yield, 1000, exact), b.couponRate,
                    2e-4);
    }
}

TEST_F(BondProcedures, ACouponEqualToTheYieldPricesAtParAndYieldsItself) {
    for (const float years : {6.0f, 13.0f, 30.0f}) {
        for (const float rate : {8.0f, 9.37f, 10.0f, 11.06f, 12.0f}) {
            SCOPED_TRACE(testing::Message() << years << " years at " << rate << "%");
            const float c = CBV::CalcCoupon(rate);
            const float p = CBV::CalcBondPrice(years, rate, c, CBV::GetParValue());
            EXPECT_EQ(p, 1000.0f);
            EXPECT_FLOAT_EQ(CBV::CalcYieldToMaturity(years, c, 1000, p), rate);
            EXPECT_FLOAT_EQ(CBV::CalcCurrentYield(c, p), rate);
        }
    }
}

TEST_F(BondProcedures, NoYieldForAPriceNoRateCanExplainIsZero) {
    // Coupons and face worth more than nothing at every rate: no rate prices them at -100.
    EXPECT_EQ(CBV::CalcYieldToMaturity(10, 50, 1000, -100), 0.0f);
    EXPECT_EQ(CBV::CalcEquivalentAnnualYield(10, 50, 1000, -100), 0.0f);
    EXPECT_EQ(CBV::CalcYieldToCall(50, -100, 1050, 5), 0.0f);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(CBV::CalcYieldToMaturity(10, 50, 1000, nan), 0.0f);
    // A coupon over no periods at all is a fault of the caller, not a figure.
    EXPECT_THROW(CBV::CalcCouponFromPrice(0, 10, 1000, 950), MarovinError);
    EXPECT_TRUE(dialogs.Shown().empty());
}

// --- The draw -------------------------------------------------------------------------------

// The draw that makes Int(n * u) + offset equal a wanted value.
float U(double wanted, double n, double offset = 0.0) {
    return static_cast<float>((wanted - offset + 0.5) / n);
}

class BondDraw : public test::MarovinTest {
protected:
    CNameList names;
};

// What the twelve draws of one bond land on, in the order they are taken.
struct Landing {
    std::int16_t years;
    float couponRate;
    float marketYield;
    float callPrice;
    std::int16_t yearsToCall;
    std::int16_t daysToNextCoupon;
    std::int16_t horizonYears;
    float horizonYield;
    float reinvestmentRate;
    std::int16_t direction;
    std::int16_t largeChange;
    std::int16_t smallChange;
};

// The accrual, worked by hand: coupon x days since the coupon / 180.
struct Accrual {
    std::int16_t daysSinceCoupon;
    float periodFraction;
    float accruedInterest;
};

struct ScriptedBond {
    const char* name;
    std::array<float, 12> draws;
    Landing lands;
    Accrual accrual;
};

const ScriptedBond kLowest{"every lattice at its foot, the small change at its top",
                           {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, kTop},
                           {6, 8.0f, 8.0f, 1020, 3, 30, 2, 6.0f, 8.0f, -1, -20, 10},
                           {150, 0.1666667f, 33.33f}};
const ScriptedBond kHighest{"every lattice at its top, the small change at its foot",
                            {kTop, kTop, kTop, kTop, kTop, kTop, kTop, kTop, kTop, kTop, kTop, 0},
                            {30, 12.0f, 12.0f, 1200, 17, 150, 16, 10.0f, 20.0f, 1, 400, 2},
                            {30, 0.8333333f, 10.0f}};

TEST_F(BondDraw, ScriptedDrawsLandOnTheEndsOfTheirLattices) {
    const ScriptedBond cases[] = {
        kLowest,
        kHighest,
        {"a six-year bond called and sold as late as it can be",
         {0, 0.5f, 0.5f, 0.5f, kTop, 0.5f, kTop, 0.5f, 0.5f, 0, 0.5f, 0.5f},
         {6, 10.0f, 10.0f, 1110, 5, 90, 4, 8.0f, 14.0f, -1, -210, 6},
         {90, 0.5f, 25.0f}},
        {"a thirty-year bond called and sold as early as it can be",
         {kTop, U(137, 401), U(306, 401), U(117, 181), 0, U(45, 121), 0, U(123, 401), U(1000, 1201),
          kTop, U(5, 39), U(3, 9)},
         {30, 9.37f, 11.06f, 1137, 3, 75, 2, 7.23f, 18.0f, 1, 70, 5},
         {105, 0.4166667f, 27.33f}},
    };
    for (const ScriptedBond& b : cases) {
        SCOPED_TRACE(b.name);
        ScriptedRandom draws;
        for (const float d : b.draws) {
            draws.Push(d);
        }
        for (const float name : {U(5, 146), U(7, 104), U(11, 87), U(13, 141)}) {
            draws.Push(name);
        }
        ScopedRandomSource guard(draws);
        TestableCBV t;
        t.SetListObject(&names);
        t.InitForVars();
        EXPECT_EQ(draws.Remaining(), 0u);

        const Landing& at = b.lands;
        EXPECT_EQ(t.m_YearsToMaturity, at.years);
        EXPECT_FLOAT_EQ(t.m_CouponRate, at.couponRate);
        EXPECT_FLOAT_EQ(t.m_MarketYield, at.marketYield);
        EXPECT_EQ(t.m_CallPrice, at.callPrice);
        EXPECT_EQ(t.m_YearsToCall, at.yearsToCall);
        EXPECT_EQ(t.m_DaysToNextCoupon, at.daysToNextCoupon);
        EXPECT_EQ(t.m_HorizonYears, at.horizonYears);
        EXPECT_FLOAT_EQ(t.m_HorizonYield, at.horizonYield);
        EXPECT_FLOAT_EQ(t.m_ReinvestmentRate, at.reinvestmentRate);
        EXPECT_EQ(t.m_YieldDirection, at.direction);
        EXPECT_EQ(t.m_LargeChangeBP, at.largeChange);
        EXPECT_EQ(t.m_SmallChangeBP, at.smallChange);
        EXPECT_EQ(t.m_DaysSinceCoupon, b.accrual.daysSinceCoupon);
        EXPECT_FLOAT_EQ(t.m_PeriodFraction, b.accrual.periodFraction);
        EXPECT_FLOAT_EQ(t.m_AccruedInterest, b.accrual.accruedInterest);
        EXPECT_EQ(t.m_NameIdx, 5);
        EXPECT_EQ(t.m_FemaleIdx, 7);
        EXPECT_EQ(t.m_MaleIdx, 11);
        EXPECT_EQ(t.m_CorpIdx, 13);
        ExpectResultsFollowFromInputs(t);
    }
}

TEST_F(BondDraw, WithoutNameTablesNoNameIsDrawn) {
    ScriptedRandom draws;
    for (const float d : kLowest.draws) {
        draws.Push(d);
    }
    ScopedRandomSource guard(draws);
    TestableCBV t;
    t.InitForVars();
    EXPECT_EQ(draws.Remaining(), 0u);
    EXPECT_EQ(t.m_YearsToMaturity, 6);
    EXPECT_EQ(t.m_NameIdx, 0);
    EXPECT_EQ(t.m_CorpIdx, 0);
}

TEST_F(BondDraw, ABondWithNoBendInCentsIsDrawnAgainAndNamedOnce) {
    // The foot of every lattice: six years at par at 8%, with a 2 bp change. Either side the
    // prices are 1000.94 and 999.06, which show no bend at all in cents, nor in the singles the
    // draw holds them in.
    ASSERT_EQ(WholeCents(Value(12, 7.98, 40, 1000)), 100094);
    ASSERT_EQ(WholeCents(Value(12, 8.02, 40, 1000)), 99906);
    ASSERT_EQ(CInt((static_cast<double>(1000.94f) + 999.06f - 2000.0) / (2e-4 * 2e-4 * 1000.0)), 0);

    ScriptedRandom draws;
    for (const float d : std::array<float, 12>{}) {
        draws.Push(d);
    }
    for (const float d : kHighest.draws) {
        draws.Push(d);
    }
    for (const float name : {U(5, 146), U(7, 104), U(11, 87), U(13, 141)}) {
        draws.Push(name);
    }
    ScopedRandomSource guard(draws);
    TestableCBV t;
    t.SetListObject(&names);
    t.InitForVars();

    EXPECT_EQ(draws.Remaining(), 0u);
    EXPECT_EQ(t.m_YearsToMaturity, 30);
    EXPECT_EQ(t.m_SmallChangeBP, 2);
    EXPECT_EQ(t.m_CallPrice, 1200.0f);
    EXPECT_EQ(t.m_NameIdx, 5);
    EXPECT_EQ(t.m_FemaleIdx, 7);
    EXPECT_EQ(t.m_MaleIdx, 11);
    EXPECT_EQ(t.m_CorpIdx, 13);
    ExpectResultsFollowFromInputs(t);
}

TEST_F(BondDraw, SeededBondsStayOnTheirLatticesAndFollowFromTheirInputs) {
    constexpr int kProblems = 2000;
    int bonds = 0;
    for (std::uint32_t seed = 1; seed <= kProblems && !HasFailure(); ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        CountingRandom source(seed);
        ScopedRandomSource guard(source);
        TestableCBV t;
        t.SetListObject(&names);
        t.InitForVars();
        // Twelve draws a bond, however many were drawn, then four names.
        ASSERT_EQ((source.draws - 4) % 12, 0) << source.draws;
        bonds += (source.draws - 4) / 12;

        const int n = t.m_YearsToMaturity;
        EXPECT_TRUE(n >= 6 && n <= 30) << n;
        EXPECT_TRUE(OnGrid(t.m_CouponRate, 8.0, 12.0, 0.01)) << t.m_CouponRate;
        EXPECT_TRUE(OnGrid(t.m_MarketYield, 8.0, 12.0, 0.01)) << t.m_MarketYield;
        EXPECT_TRUE(OnGrid(t.m_CallPrice, 1020.0, 1200.0, 1.0)) << t.m_CallPrice;
        EXPECT_TRUE(t.m_YearsToCall >= 3 && t.m_YearsToCall <= (n + 1) / 2 + 2) << n;
        EXPECT_LT(t.m_YearsToCall, n);
        EXPECT_TRUE(t.m_DaysToNextCoupon >= 30 && t.m_DaysToNextCoupon <= 150);
        EXPECT_TRUE(t.m_HorizonYears >= 2 && t.m_HorizonYears <= (n + 1) / 2 + 1) << n;
        EXPECT_TRUE(OnGrid(t.m_HorizonYield, 6.0, 10.0, 0.01)) << t.m_HorizonYield;
        EXPECT_TRUE(OnGrid(t.m_ReinvestmentRate, 8.0, 20.0, 0.01)) << t.m_ReinvestmentRate;
        EXPECT_TRUE(OnGrid(std::abs(t.m_LargeChangeBP), 20.0, 400.0, 10.0)) << t.m_LargeChangeBP;
        EXPECT_TRUE(t.m_SmallChangeBP >= 2 && t.m_SmallChangeBP <= 10);
        EXPECT_TRUE(t.m_NameIdx >= 0 && t.m_NameIdx < 146);
        EXPECT_TRUE(t.m_FemaleIdx >= 0 && t.m_FemaleIdx < 104);
        EXPECT_TRUE(t.m_MaleIdx >= 0 && t.m_MaleIdx < 87);
        EXPECT_TRUE(t.m_CorpIdx >= 0 && t.m_CorpIdx < 141);
        ExpectResultsFollowFromInputs(t);
    }
    // Bonds are drawn again now and then: where the cents of a small change outweigh the bend
    // and the convexity read from them is not positive, about one bond in eight.
    EXPECT_GT(bonds, kProblems);
    EXPECT_LT(bonds, kProblems + kProblems / 5);
}

// --- The class ------------------------------------------------------------------------------

class BondClass : public test::MarovinTest {};

TEST_F(BondClass, WordingsByTemplateId) {
    struct Wordings {
        int first;
        int last;
        std::int16_t count;
    };
    for (const Wordings& w : {Wordings{1000, 1007, 5},
                              {1100, 1103, 5},
                              {1104, 1104, 4},
                              {1105, 1105, 5},
                              {1106, 1106, 4},
                              {1107, 1107, 5},
                              {1200, 1201, 5},
                              {1202, 1204, 10},
                              {1205, 1206, 5},
                              {1207, 1208, 10},
                              {1209, 1213, 5}}) {
        for (int id = w.first; id <= w.last; ++id) {
            SCOPED_TRACE(id);
            TestableCBV t;
            t.setTemplateId(static_cast<std::int16_t>(id));
            EXPECT_EQ(t.NumProbs(), w.count);
        }
    }
    EXPECT_TRUE(dialogs.Shown().empty());
}

TEST_F(BondClass, ANewObjectAndIdsOutsideTheClassHaveNoWordings) {
    TestableCBV fresh;
    EXPECT_EQ(fresh.templateId(), -1);
    EXPECT_EQ(fresh.numAns(), 4);
    EXPECT_EQ(fresh.NumProbs(), 0);
    const std::vector<std::int16_t> outside = {999, 1008, 1099, 1108, 1199, 1214, 1500};
    for (const std::int16_t id : outside) {
        SCOPED_TRACE(id);
        TestableCBV t;
        t.setTemplateId(id);
        EXPECT_EQ(t.NumProbs(), 0);
    }
    const Message unknown{"BV1:NumProbs: Unknown template id", "Marovin internal error",
                          MsgButtons::Ok, MsgIcon::Critical};
    EXPECT_EQ(dialogs.Shown(), std::vector<Message>(outside.size() + 1, unknown));
}

TEST_F(BondClass, ServesItsThirtyIds) {
    int served = 0;
    for (int id = 990; id <= 1220; ++id) {
        SCOPED_TRACE(id);
        const bool expected =
            (id >= 1000 && id <= 1007) || (id >= 1100 && id <= 1107) || (id >= 1200 && id <= 1213);
        EXPECT_EQ(CBV::Serves(static_cast<std::int16_t>(id)), expected);
        served += expected ? 1 : 0;
    }
    EXPECT_EQ(served, 30);
}

} // namespace
} // namespace marovin::cbv_test
