#include "templates/mortgages/MbsAnalytics.h"

#include "templates/mortgages/MortgageMath.h"
#include "templates/PeriodTables.h"
#include "templates/QuestionText.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace marovin::mortgage {

namespace mbs_analytics {
namespace {

// The measures a question asks for (a yield, a duration, an average life, a return, a convexity)
// are printed to two decimals.
constexpr int kMeasurePlaces = 2;

double Discount(float y) {
    return 1.0 + static_cast<double>(y) / 100.0;
}

// The first index of a sum from month k: none before the first month, none past the last.
std::size_t FirstIndex(int k, std::size_t months) {
    return std::min(detail::Index(std::max(k, 0)), months);
}

// Sum over i = k .. n - 1 of weight(i) x flow(i) / v^(i + 1 - before): month i is discounted
// over the months after the first `before` ones (a price at month k discounts from there).
template <typename Flow, typename Weight>
double DiscountedSum(std::size_t months, int k, std::size_t before, float y, Flow flow,
                     Weight weight) {
    const std::size_t first = FirstIndex(k, months);
    if (first >= months || first < before) {
        return 0.0;
    }
    const std::span<const double> power = KeptPowers().UpTo(Discount(y), months - before);
    double sum = 0.0;
    for (std::size_t i = first; i < months; ++i) {
        sum += weight(i) * flow(i) / power[i + 1 - before];
    }
    return sum;
}

// The prepayment of month i + 1: the balance at the end of the month before, less the month's
// scheduled principal, times the SMM. Before month 1 there is no end-of-month balance in the
// schedule; the balance at the end of month 1 is that start balance less scheduled principal,
// less the prepaid share, so PP(0) = Bal(0) x SMM / (1 - SMM).
double Prepayment(std::span<const float> smm, std::span<const float> principal,
                  std::span<const float> balance, std::size_t i) {
    const double rate = static_cast<double>(smm[i]) / 100.0;
    if (i > 0) {
        return (static_cast<double>(balance[i - 1]) - principal[i]) * rate;
    }
    return rate < 1.0 ? balance[0] * rate / (1.0 - rate) : 0.0;
}

double MonthNumber(std::size_t i) {
    return static_cast<double>(i) + 1.0;
}

double One(std::size_t) {
    return 1.0;
}

float Cents(double sum) {
    return static_cast<float>(detail::TruncateSum(sum, kPriceCents));
}

// The three prices and the annual decimal change of yield as the question shows them: prices and
// monthly yields of at most four decimals. None at a price of 0 or when the yields do not differ.
struct ShownBump {
    double price, priceUp, priceDown, dy;
};

std::optional<ShownBump> AsShownBump(float price, float yieldUp, float yieldDown, float priceUp,
                                     float priceDown) {
    const ShownBump bump{AsShown(price, kPriceFourPlaces), AsShown(priceUp, kPriceFourPlaces),
                         AsShown(priceDown, kPriceFourPlaces),
                         (AsShown(yieldUp, 4) - AsShown(yieldDown, 4)) / 2.0 * 12.0 / 100.0};
    if (bump.price == 0.0 || bump.dy == 0.0) {
        return std::nullopt;
    }
    return bump;
}

} // namespace
} // namespace mbs_analytics

float DrawCFYield(RandomSource& rng) {
    return static_cast<float>((detail::DrawCell(rng, 401.0f) - 200.0) * 0.01 + 9.0);
}

float CalcMonthlyYield(float annualYield) {
    return static_cast<float>(detail::TruncateFigure(static_cast<double>(annualYield) / 12.0, 2));
}

float CalcPrice(std::span<const float> cashFlow, int k, float y, std::int16_t decimals) {
    const double sum = mbs_analytics::DiscountedSum(
        cashFlow.size(), k, detail::Index(std::max(k, 0)), y,
        [&](std::size_t i) { return static_cast<double>(cashFlow[i]); }, mbs_analytics::One);
    return static_cast<float>(detail::TruncateSum(sum, decimals));
}

float CalcBEY(float y) {
    return detail::RoundFigure(std::expm1(6.0 * std::log1p(detail::Decimal(y, 2) / 100.0)) * 200.0,
                               mbs_analytics::kMeasurePlaces);
}

float CalcTimeWeightedPV(std::span<const float> cashFlow, int k, float y) {
    const std::size_t before = detail::Index(std::max(k, 0));
    const auto periods = [&](std::size_t i) { return static_cast<double>(i + 1 - before); };
    const double sum = mbs_analytics::DiscountedSum(
        cashFlow.size(), k, before, y,
        [&](std::size_t i) { return static_cast<double>(cashFlow[i]); }, periods);
    return mbs_analytics::Cents(sum);
}

std::optional<float> CalcMacaulayDuration(float price, float timeWeightedPV) {
    const double shownPrice = detail::Decimal(price, kPriceFourPlaces);
    if (shownPrice == 0.0) {
        return std::nullopt;
    }
    return detail::RoundFigure(detail::Decimal(timeWeightedPV, kPriceCents) / (shownPrice * 12.0),
                               mbs_analytics::kMeasurePlaces);
}

float CalcTimeWeightedPrincipalPV(int k, float y, std::span<const float> principal) {
    return mbs_analytics::Cents(mbs_analytics::DiscountedSum(
        principal.size(), k, 0, y, [&](std::size_t i) { return static_cast<double>(principal[i]); },
        mbs_analytics::MonthNumber));
}

float CalcTimeWeightedPrepayPV(int k, float y, std::span<const float> smm,
                               std::span<const float> principal, std::span<const float> balance) {
    detail::RequireSameMonths(smm, principal, "CalcTimeWeightedPrepayPV");
    detail::RequireSameMonths(smm, balance, "CalcTimeWeightedPrepayPV");
    return mbs_analytics::Cents(mbs_analytics::DiscountedSum(
        smm.size(), k, 0, y,
        [&](std::size_t i) { return mbs_analytics::Prepayment(smm, principal, balance, i); },
        mbs_analytics::MonthNumber));
}

float CalcPrincipalPV(int k, float y, std::span<const float> principal) {
    return mbs_analytics::Cents(mbs_analytics::DiscountedSum(
        principal.size(), k, 0, y, [&](std::size_t i) { return static_cast<double>(principal[i]); },
        mbs_analytics::One));
}

float CalcPrepayPV(int k, float y, std::span<const float> smm, std::span<const float> principal,
                   std::span<const float> balance) {
    detail::RequireSameMonths(smm, principal, "CalcPrepayPV");
    detail::RequireSameMonths(smm, balance, "CalcPrepayPV");
    return mbs_analytics::Cents(mbs_analytics::DiscountedSum(
        smm.size(), k, 0, y,
        [&](std::size_t i) { return mbs_analytics::Prepayment(smm, principal, balance, i); },
        mbs_analytics::One));
}

std::optional<float> CalcAverageLife(float timeWeightedPrincipalPV, float timeWeightedPrepayPV,
                                     float principalPV, float prepayPV) {
    const double presentValue =
        detail::Decimal(principalPV, kPriceCents) + detail::Decimal(prepayPV, kPriceCents);
    if (presentValue == 0.0) {
        return std::nullopt;
    }
    const double weighted = detail::Decimal(timeWeightedPrincipalPV, kPriceCents) +
                            detail::Decimal(timeWeightedPrepayPV, kPriceCents);
    return detail::RoundFigure(weighted / (presentValue * 12.0), mbs_analytics::kMeasurePlaces);
}

float DrawYieldShift(RandomSource& rng) {
    return static_cast<float>((detail::DrawCell(rng, 9.0f) - 4.0 + 6.0) / 1200.0);
}

float ShiftYieldUp(float y, float shift) {
    return static_cast<float>(detail::TruncateFigure(static_cast<double>(y) + shift, 4));
}

float ShiftYieldDown(float y, float shift) {
    return static_cast<float>(detail::TruncateFigure(static_cast<double>(y) - shift, 4));
}

std::int16_t DrawPSAUp(RandomSource& rng, std::int16_t psa) {
    return CInt(psa - detail::DrawCell(rng, 3.0f) * 10.0);
}

std::int16_t DrawPSADown(RandomSource& rng, std::int16_t psa) {
    return CInt(psa + detail::DrawCell(rng, 3.0f) * 10.0);
}

std::optional<float> CalcEffDuration(float price, float yieldUp, float yieldDown, float priceUp,
                                     float priceDown) {
    const auto b = mbs_analytics::AsShownBump(price, yieldUp, yieldDown, priceUp, priceDown);
    if (!b) {
        return std::nullopt;
    }
    return detail::RoundFigure((b->priceDown - b->priceUp) / (2.0 * b->price * b->dy),
                               mbs_analytics::kMeasurePlaces);
}

std::optional<float> CalcEffConvexity(float price, float yieldUp, float yieldDown, float priceUp,
                                      float priceDown) {
    const auto b = mbs_analytics::AsShownBump(price, yieldUp, yieldDown, priceUp, priceDown);
    if (!b) {
        return std::nullopt;
    }
    return detail::RoundFigure((b->priceUp + b->priceDown - 2.0 * b->price) /
                                   (b->price * b->dy * b->dy),
                               mbs_analytics::kMeasurePlaces);
}

std::int16_t GetHorizonMonths(std::int16_t templateId) {
    return templateId == 1433 ? 3 : 4;
}

std::int16_t GetPriceDecimals(std::int16_t templateId) {
    return templateId == 1436 ? kPriceFourPlaces : kPriceCents;
}

float DrawReinvestRate(RandomSource& rng, float y) {
    const double rate = (detail::DrawCell(rng, 11.0f) + 1.0) * 0.01 + static_cast<double>(y);
    return static_cast<float>(detail::TruncateFigure(rate, 4));
}

std::optional<float> CalcTotalReturn(int m, std::span<const float> cashFlow, float price,
                                     std::int16_t h, float reinvestRate, float horizonPrice) {
    const double shownPrice = detail::Decimal(price, kPriceFourPlaces);
    if (shownPrice == 0.0 || h <= 0) {
        return std::nullopt;
    }
    // The reinvestment rate is printed to two decimals.
    const double growth = 1.0 + detail::Decimal(reinvestRate, 2) / 100.0;
    double accumulated = 0.0;
    for (int j = 0; j < h; ++j) {
        // A month past the last payment brings nothing.
        const int i = m + j;
        if (i < 0 || detail::Index(i) >= cashFlow.size()) {
            continue;
        }
        const double listed = detail::Decimal(cashFlow[detail::Index(i)], kListedFlowDecimals);
        accumulated += listed * std::pow(growth, h - 1 - j);
    }
    const double ratio =
        (detail::Decimal(horizonPrice, kPriceFourPlaces) + accumulated) / shownPrice;
    if (ratio < 0.0) {
        return std::nullopt;
    }
    // ((P_h + A) / P)^(12 / h) - 1: the monthly return compounded over the year.
    return detail::RoundFigure(std::expm1(12.0 / h * std::log(ratio)) * 100.0,
                               mbs_analytics::kMeasurePlaces);
}

} // namespace marovin::mortgage
