#include "templates/options/BondMath.h"

#include "core/NumberText.h"
#include "platform/finance.h"
#include "templates/PeriodTables.h"
#include "templates/options/Finite.h"

#include <cmath>
#include <span>

namespace marovin::callable {
namespace bond_math {
namespace {

// The yield of one half-year as a fraction. The annual fraction is held as a single, as the
// percentage it comes from is; the discounting runs in double precision.
double HalfYearRate(double annualPercent) {
    const auto annualFraction = static_cast<float>(annualPercent / 100.0);
    return annualFraction / 2.0;
}

// `periods` coupons, one at the end of each half-year, and the par value with the last of them,
// at `i` per half-year. A rate of 0 takes the limit of the annuity factor rather than dividing
// by it; a half-year factor 1 + i that is not positive discounts nothing.
std::optional<double> PresentValue(int periods, double i, double coupon, double par) {
    if (!(1.0 + i > 0.0)) {
        return std::nullopt;
    }
    const double logGrowth = std::log1p(i);
    const double discount = std::exp(-periods * logGrowth);
    const double annuity = i == 0.0 ? periods : -std::expm1(-periods * logGrowth) / i;
    return par * discount + coupon * annuity;
}

std::optional<float> PriceInCents(std::int16_t years, double halfYearRate, float coupon,
                                  float par) {
    if (years < 0) {
        return std::nullopt;
    }
    const std::optional<double> value = PresentValue(2 * years, halfYearRate, coupon, par);
    if (!value) {
        return std::nullopt;
    }
    return FiniteSingle(RoundTo(static_cast<float>(*value), 2));
}

// The annual yield in percent to two decimals of a bond bought at `price` that pays `coupon`
// for `years` years and `redemption` at the end.
std::optional<float> AnnualYield(std::int16_t years, float coupon, float price, float redemption) {
    if (years < 1) {
        return std::nullopt;
    }
    const std::optional<double> rate =
        Rate(2.0 * years, coupon, -static_cast<double>(price), redemption);
    if (!rate) {
        return std::nullopt;
    }
    return FiniteSingle(RoundTo(static_cast<float>(*rate * 2.0 * 100.0), 2));
}

// Sum over the cash flows of weight(t) x CF_t / (1+i)^(t + extra), t = 1 .. 2 x years, the par
// value arriving with the last coupon, over the price: the duration and convexity sums. Empty
// for negative years, a price of 0 or a half-year factor that is not positive.
template <typename Weight>
std::optional<double> WeightedOverPrice(std::int16_t years, float yield, double coupon, double par,
                                        float price, int extra, Weight weight) {
    const double i = HalfYearRate(yield);
    if (years < 0 || price == 0.0f || !(1.0 + i > 0.0)) {
        return std::nullopt;
    }
    const int periods = 2 * years;
    // The duration and the convexity discount at the same yield over the same half-years.
    const std::span<const double> power =
        KeptPowers().UpTo(1.0 + i, static_cast<std::size_t>(periods + extra));
    double sum = 0.0;
    for (int t = 1; t <= periods; ++t) {
        sum += weight(t) * coupon / power[static_cast<std::size_t>(t + extra)];
    }
    sum += weight(periods) * par / power[static_cast<std::size_t>(periods + extra)];
    return sum / price;
}

} // namespace
} // namespace bond_math

float CalcCoupon(float couponRate) {
    // The rate as a fraction is a single on the way, as every rate of the class is.
    const float fraction = couponRate / 100.0f;
    return static_cast<float>(fraction * 10.0 / 2.0 * 100.0);
}

float GetParValue() {
    return kParValue;
}

std::optional<float> CalcBondPrice(std::int16_t years, float yield, float coupon, float par) {
    return bond_math::PriceInCents(years, bond_math::HalfYearRate(yield), coupon, par);
}

std::optional<float> CalcPriceYieldDown(std::int16_t years, float yield, float coupon, float par,
                                        std::int16_t shift) {
    return bond_math::PriceInCents(years, bond_math::HalfYearRate(yield - shift / 100.0), coupon,
                                   par);
}

std::optional<float> CalcPriceYieldUp(std::int16_t years, float yield, float coupon, float par,
                                      std::int16_t shift) {
    return bond_math::PriceInCents(years, bond_math::HalfYearRate(shift / 100.0 + yield), coupon,
                                   par);
}

std::optional<float> CalcYieldToMaturity(std::int16_t years, float coupon, float par, float price) {
    return bond_math::AnnualYield(years, coupon, price, par);
}

std::optional<float> CalcYieldToCall(float coupon, float price, float callPrice,
                                     std::int16_t yearsToCall) {
    return bond_math::AnnualYield(yearsToCall, coupon, price, callPrice);
}

float CalcYieldToWorst(float yieldToMaturity, float yieldToCall) {
    return MinSingle(yieldToMaturity, yieldToCall);
}

std::optional<float> CalcMacaulayDuration(std::int16_t years, float yield, float coupon, float par,
                                          float price) {
    const std::optional<double> halfYears = bond_math::WeightedOverPrice(
        years, yield, coupon, par, price, 0, [](int t) { return static_cast<double>(t); });
    if (!halfYears) {
        return std::nullopt;
    }
    return FiniteSingle(RoundTo(static_cast<float>(*halfYears / 2.0), 2));
}

std::optional<float> CalcModifiedDuration(float yield, float macaulayDuration) {
    const double growth = 1.0 + bond_math::HalfYearRate(yield);
    if (!(growth > 0.0)) {
        return std::nullopt;
    }
    return FiniteSingle(RoundTo(static_cast<float>(macaulayDuration / growth), 2));
}

std::optional<float> CalcConvexity(std::int16_t years, float yield, float coupon, float par,
                                   float price) {
    const std::optional<double> halfYearsSquared =
        bond_math::WeightedOverPrice(years, yield, coupon, par, price, 2,
                                     [](int t) { return static_cast<double>(t) * (t + 1.0); });
    if (!halfYearsSquared) {
        return std::nullopt;
    }
    // A half-year is half a year, so its square is a quarter of a year squared.
    return FiniteSingle(RoundTo(static_cast<float>(*halfYearsSquared / 4.0), 2));
}

std::optional<double> CalcMarketDuration(double price, std::int16_t shift, double priceYieldDown,
                                         double priceYieldUp) {
    const double change = shift / 10000.0;
    if (price == 0.0 || shift == 0) {
        return std::nullopt;
    }
    return FiniteFigure((priceYieldDown - priceYieldUp) / (2.0 * price * change));
}

std::optional<double> CalcMarketConvexity(double price, std::int16_t shift, double priceYieldDown,
                                          double priceYieldUp) {
    const double change = shift / 10000.0;
    if (price == 0.0 || shift == 0) {
        return std::nullopt;
    }
    return FiniteFigure((priceYieldDown + priceYieldUp - 2.0 * price) / (price * change * change));
}

} // namespace marovin::callable
