#pragma once

// The closed-form mathematics of the straight bond behind every callable-bond problem: a $1000
// face, coupons paid semi-annually, rates and yields quoted annually in percent (9.87 means
// 9.87 %), yield shifts in basis points, money in dollars.
//
// Each procedure is a function of its arguments alone, so the problem draw and the worksheet
// solvers compute with the same code on the drawn figures and on the student's. Values are
// singles, as the problem stores them, worked in double precision. Where a figure does not exist
// for the arguments (no yield solves the price, a price of 0 to divide by, a half-year factor
// 1 + y/200 that is not positive) the result is empty: never a number made up for the occasion.
//
// Units: the Macaulay and modified durations and the market duration are in years; the
// convexity and the market convexity are per year squared, so that either can stand beside a
// duration in years (the duration-convexity estimate, the option-adjusted convexity).

#include <cstdint>
#include <optional>

namespace marovin::callable {

inline constexpr float kParValue = 1000.0f;

// The semi-annual coupon of an annual coupon rate in percent: 5 x rate dollars, not rounded.
float CalcCoupon(float couponRate);
float GetParValue();

// The price at an annual yield, `years` whole years of half-yearly coupons with the par value
// at the end, in cents (halves up). Empty for negative years or a yield of -200 % or below.
std::optional<float> CalcBondPrice(std::int16_t years, float yield, float coupon, float par);
// The same at the yield lowered or raised by `shift` basis points.
std::optional<float> CalcPriceYieldDown(std::int16_t years, float yield, float coupon, float par,
                                        std::int16_t shift);
std::optional<float> CalcPriceYieldUp(std::int16_t years, float yield, float coupon, float par,
                                      std::int16_t shift);

// The annual yield, in percent to two decimals, that prices the bond at `price` when it runs to
// maturity, or when it is called at `callPrice` after `yearsToCall` years. Solved by the
// platform's Rate, which finds a bond's one root; empty when there is none, or for less than
// one year (a bond with no coupon period left has no yield).
std::optional<float> CalcYieldToMaturity(std::int16_t years, float coupon, float par, float price);
std::optional<float> CalcYieldToCall(float coupon, float price, float callPrice,
                                     std::int16_t yearsToCall);
// The more conservative of the two: the smaller (the yield to call when they are equal).
float CalcYieldToWorst(float yieldToMaturity, float yieldToCall);

// Macaulay duration in years, to two decimals, of the cash flows at the yield against `price`
// (the quoted price, which the question shows, not a price worked again). Empty for a price of
// 0 or a yield of -200 % or below.
std::optional<float> CalcMacaulayDuration(std::int16_t years, float yield, float coupon, float par,
                                          float price);
// Modified duration in years, to two decimals: the Macaulay duration over one half-year's
// growth, 1 + y/2, since the yield compounds half-yearly.
std::optional<float> CalcModifiedDuration(float yield, float macaulayDuration);
// Convexity per year squared, to two decimals: the cash-flow convexity in half-years squared,
// sum t(t+1) CF_t / (1+i)^(t+2) / price, divided by 4.
std::optional<float> CalcConvexity(std::int16_t years, float yield, float coupon, float par,
                                   float price);

// Market (effective) duration in years and convexity per year squared from the prices at the
// yield lowered and raised by `shift` basis points, not rounded. Empty for a price or a shift
// of 0. The prices are taken in double precision so that a caller can pass them exactly as
// quoted: the convexity is a difference of cents over a tiny square, and a single's few
// hundred-thousandths of a dollar off the quoted cents would move it by a percent.
std::optional<double> CalcMarketDuration(double price, std::int16_t shift, double priceYieldDown,
                                         double priceYieldUp);
std::optional<double> CalcMarketConvexity(double price, std::int16_t shift, double priceYieldDown,
                                          double priceYieldUp);

} // namespace marovin::callable
