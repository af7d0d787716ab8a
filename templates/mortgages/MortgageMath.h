#pragma once

// Arithmetic the mortgage procedures share: the lattice draws, the monthly rate, the annuity
// factor with its zero-rate limit, truncation of decimal figures, and the size checks of the
// monthly schedules. Private to templates/mortgages.

#include "platform/MarovinError.h"
#include "platform/Numbers.h"
#include "platform/Random.h"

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
