#pragma once

// Arithmetic the mortgage procedures share: the lattice draws, the monthly rate, the annuity
// factor with its zero-rate limit, figures read as the decimals they stand for and rounded or
// truncated as decimals, and the size checks of the monthly schedules. Private to
// templates/mortgages.

#include "platform/MarovinError.h"
#include "platform/Numbers.h"
#include "platform/Random.h"
#include "templates/QuestionText.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <span>
#include <string>

namespace marovin::mortgage::detail {

// Int(count x draw): a whole number 0 .. count - 1. The product is kept in single precision, as
// every other family's draws keep it, so that a seed lands on the lattice point it always did.
inline float DrawCell(RandomSource& rng, float count) {
    return Int(count * rng.Next());
}

// The monthly rate of an annual percentage, as a fraction.
inline double MonthlyRate(float annualPercent) {
    return static_cast<double>(annualPercent) / 1200.0;
}

// A figure held to `places` decimals read as the decimal it stands for, not as its single's
// binary neighbour: a rate of 9.06 % is held as 9.0600004, and a payment worked from that lands
// on the other side of a half cent from the one the printed 9.06 % gives.
inline double Decimal(float x, int places) {
    return AsShown(x, static_cast<std::int16_t>(places));
}

// The annual percentage held to two decimals, as a monthly fraction.
inline double MonthlyRateOf(float annualPercent) {
    return Decimal(annualPercent, 2) / 1200.0;
}

// x rounded half up to `places` decimals, held as a single. x is worked in double precision
// from decimal figures, so a sum that is a half exactly can come out a hair below it
// (0.781 + 0.743 + 1.351 as 2.8749999999999996); the allowance, a millionth of a millionth of
// the scaled figure, keeps it a half and is far below anything the working can tell apart.
inline float RoundFigure(double x, int places) {
    const double scale = std::pow(10.0, places);
    const double scaled = x * scale;
    const double allowance = std::max(std::abs(scaled), 1.0) * 1e-12;
    return static_cast<float>(std::floor(scaled + 0.5 + allowance) / scale);
}

// The same, first held as a single: the reconstruction of the pool from issue works with it.
inline double MonthlyRateAsSingle(float annualPercent) {
    return static_cast<double>(static_cast<float>(MonthlyRate(annualPercent)));
}

// a(k): what 1 a month for k months is worth a month before the first, at r a month. At a rate
// of 0 it is k itself, the limit of the formula. expm1/log1p keep the small monthly rates exact.
inline double AnnuityFactor(double r, double k) {
    if (r == 0.0) {
        return k;
    }
    return -std::expm1(-k * std::log1p(r)) / r;
}

// ((1 + r)^k - 1) / ((1 + r)^n - 1): the share of a level-payment loan over n months repaid
// after k payments. At a rate of 0 it is k / n.
inline double RepaidShare(double r, double k, double n) {
    if (r == 0.0) {
        return k / n;
    }
    const double l = std::log1p(r);
    return std::expm1(k * l) / std::expm1(n * l);
}

// A decimal figure computed from singles (a yield plus a shift, a yield over twelve) truncated
// to `places` decimals. A single holds 0.585 as 0.58499998; the allowance of a millionth of the
// figure keeps such a value from losing its last digit, far below any digit a question shows.
inline double TruncateFigure(double x, int places) {
    const double scale = std::pow(10.0, places);
    const double scaled = x * scale;
    return Int(scaled + std::abs(scaled) * 1e-6) / scale;
}

// A sum of discounted flows truncated to `places` decimals (cents, or four places where a
// question differences prices). The sum is exact in double precision, so nothing is allowed.
inline double TruncateSum(double x, int places) {
    const double scale = std::pow(10.0, places);
    return Int(x * scale) / scale;
}

inline void RequireSameMonths(std::span<const float> a, std::span<const float> b,
                              const char* procedure) {
    if (a.size() != b.size()) {
        throw MarovinError(std::string(procedure) + ": schedules of " + std::to_string(a.size()) +
                           " and " + std::to_string(b.size()) + " months");
    }
}

inline std::size_t Index(int i) {
    return static_cast<std::size_t>(i);
}

} // namespace marovin::mortgage::detail
