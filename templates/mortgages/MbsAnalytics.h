#pragma once

// The pass-through valued in month m from its monthly cash-flow schedule: price, bond-equivalent
// yield, Macaulay duration, average life, prices at shifted yields and speeds with the effective
// duration and convexity they give, and the total return over a short horizon.
//
// Units: y is a monthly yield in percent a month and v = 1 + y / 100; the effective measures'
// yield change is an annual decimal; money in $ million. A schedule's element i belongs to month
// i + 1, and the span's length is the term in months.
//
// Valuation month k: the price in month k is that of the flows still to come, CF(k) (month k + 1)
// onwards, each discounted from its own distance to month k: the sum over i = k .. n - 1 of
// CF(i) / v^(i - k + 1). The same procedure gives the price at the horizon (k = m + h). Sums run
// in double precision and are then truncated to their decimals.
//
// Where a result is undefined for the inputs (nothing left to price, no change of yield), the
// procedure gives no value rather than a division by zero. The measures a question asks for (the
// BEY, the durations, the average life, the total return, the convexity) read their figures as
// printed and are rounded half up once, as decimals, to the two places an option shows.

#include "platform/Random.h"

#include <cstdint>
#include <optional>
#include <span>

namespace marovin::mortgage {

// Prices are in cents, except where a question differences three prices for a second
// difference: there a cent moves the answer by far more than its display shows.
inline constexpr std::int16_t kPriceCents = 2;
inline constexpr std::int16_t kPriceFourPlaces = 4;
// The decimals of the cash flows a total-return question lists ("$1.500").
inline constexpr std::int16_t kListedFlowDecimals = 3;

// 7.00 % to 11.00 % a year in steps of 0.01. One draw.
float DrawCFYield(RandomSource& rng);
// The monthly yield, the annual one over 12 truncated to two decimals (9.00 % gives 0.75).
float CalcMonthlyYield(float annualYield);
// The price in month k, truncated to `decimals`.
float CalcPrice(std::span<const float> cashFlow, int k, float y,
                std::int16_t decimals = kPriceCents);
// ((1 + y / 100)^6 - 1) x 200, to two decimals.
float CalcBEY(float y);

// Sum over i = k .. n - 1 of (i - k + 1) CF(i) / v^(i - k + 1), in cents: the time weights count
// the months from the valuation month.
float CalcTimeWeightedPV(std::span<const float> cashFlow, int k, float y);
// time-weighted PV / (price x 12), in years to two decimals; none at a price of 0.
std::optional<float> CalcMacaulayDuration(float price, float timeWeightedPV);

// The average life's four present-value sums over i = k .. n - 1, each in cents, with each flow
// weighted by its month number i + 1 and discounted to issue: scheduled principal SP, and the
// prepayment PP(i) = (Bal(i - 1) - SP(i)) x SMM(i) / 100 of the balance at the end of the month
// before.
float CalcTimeWeightedPrincipalPV(int k, float y, std::span<const float> principal);
float CalcTimeWeightedPrepayPV(int k, float y, std::span<const float> smm,
                               std::span<const float> principal, std::span<const float> balance);
float CalcPrincipalPV(int k, float y, std::span<const float> principal);
float CalcPrepayPV(int k, float y, std::span<const float> smm, std::span<const float> principal,
                   std::span<const float> balance);
// (time-weighted principal + time-weighted prepayments) / ((principal + prepayments) x 12), in
// years to two decimals; none when both present values are 0.
std::optional<float> CalcAverageLife(float timeWeightedPrincipalPV, float timeWeightedPrepayPV,
                                     float principalPV, float prepayPV);

// 2 to 10 basis points a year, in percent a month. One draw.
float DrawYieldShift(RandomSource& rng);
// y + s and y - s truncated to four decimals.
float ShiftYieldUp(float y, float shift);
float ShiftYieldDown(float y, float shift);
// Rising yields slow prepayments: the speed priced at the higher yield is the drawn speed less 0,
// 10 or 20 PSA, the one priced at the lower yield the drawn speed plus 0, 10 or 20. One draw
// each, the higher yield's first.
std::int16_t DrawPSAUp(RandomSource& rng, std::int16_t psa);
std::int16_t DrawPSADown(RandomSource& rng, std::int16_t psa);
// With dy = (yieldUp - yieldDown) / 2 x 12 / 100, the annual decimal change the shown yields
// give: ED = (P- - P+) / (2 P dy) and EC = (P+ + P- - 2 P) / (P dy^2). The prices and yields are
// taken as the decimals they hold (at most four places), so the result is the one the shown
// figures give, to two decimals. None at a price of 0 or when the yields do not differ.
std::optional<float> CalcEffDuration(float price, float yieldUp, float yieldDown, float priceUp,
                                     float priceDown);
std::optional<float> CalcEffConvexity(float price, float yieldUp, float yieldDown, float priceUp,
                                      float priceDown);

// The horizon in months: 3 for the three-month total return, 4 otherwise.
std::int16_t GetHorizonMonths(std::int16_t templateId);
// The decimals of the prices of a problem: four where the question asks for the effective
// convexity, cents otherwise.
std::int16_t GetPriceDecimals(std::int16_t templateId);
// The monthly yield plus 0.01 to 0.11 points, truncated to four decimals. One draw.
float DrawReinvestRate(RandomSource& rng, float y);
// Bought in month m at `price`, held h months: the flows CF(m) .. CF(m + h - 1), as the question
// lists them, reinvested at rho a month to the horizon, A = sum over j = 0 .. h - 1 of
// CF(m + j) (1 + rho / 100)^(h - 1 - j), plus the horizon price; the monthly return
// ((horizon price + A) / price)^(1 / h) - 1 annualised, in percent a year to two decimals. None
// at a price of 0 or a horizon of no months.
std::optional<float> CalcTotalReturn(int m, std::span<const float> cashFlow, float price,
                                     std::int16_t h, float reinvestRate, float horizonPrice);

} // namespace marovin::mortgage
