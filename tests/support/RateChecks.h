#pragma once

// Checks of a rate found by the financial functions, independent of how they find it: the
// equations evaluated in long double straight from their textbook forms (long double's range
// holds (1+r)^n for the rates and terms the tests draw, so nothing is rescaled), the relative
// residual of a rate, and a fine scan for the roots an answer must not miss.

#include "platform/Random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace marovin::test {

// An equation's value at a rate beside the sum of the magnitudes of its terms.
struct Residual {
    long double value = 0;
    long double scale = 0;

    // |value| / scale; infinite where every term is 0, so that such a rate is never a root.
    long double Relative() const { return scale > 0 ? std::fabs(value) / scale : INFINITY; }
};

// pv*(1+r)^n + pmt*(1+r*t)*((1+r)^n - 1)/r + fv, any nonzero type meaning t = 1. Where
// (1+r)^n exceeds 1 every term is divided by it, which leaves the relative residual as it is and
// keeps rates far from those the scans cover within long double's range.
inline Residual AnnuityResidual(double nper, double pmt, double pv, double fv, double type,
                                long double r) {
    const long double nu = nper * std::log1p(r);
    const long double due = type != 0 ? 1 + r : 1;
    const bool divided = nu > 0;
    const long double annuity = r == 0 ? nper : divided ? -std::expm1(-nu) / r : std::expm1(nu) / r;
    const long double terms[] = {divided ? pv : pv * std::exp(nu), pmt * due * annuity,
                                 divided ? fv * std::exp(-nu) : fv};
    Residual sum;
    for (const long double term : terms) {
        sum.value += term;
        sum.scale += std::fabs(term);
    }
    return sum;
}

// The sum of values[i] / (1+r)^i.
inline Residual CashFlowResidual(std::span<const double> values, long double r) {
    Residual sum;
    long double discount = 1;
    for (const double v : values) {
        sum.value += v * discount;
        sum.scale += std::fabs(v) * discount;
        discount /= 1 + r;
    }
    return sum;
}

// Whether `equation` (a rate -> Residual) has a root with 1 + r between lowGrowth and highGrowth
// that a grid of `points` rates, evenly spaced in log(1+r), shows: a change of sign between
// neighbours, or a point where the relative residual is below `tolerance`.
template <class Equation>
bool ScanFindsRoot(const Equation& equation, long double lowGrowth, long double highGrowth,
                   int points, long double tolerance = 1e-12L) {
    const long double lo = std::log(lowGrowth);
    const long double step = (std::log(highGrowth) - lo) / (points - 1);
    int lastSign = 0;
    for (int i = 0; i < points; ++i) {
        const Residual at = equation(std::expm1(lo + step * i));
        if (!(at.scale > 0) || !std::isfinite(at.scale)) {
            lastSign = 0;
            continue;
        }
        if (at.Relative() < tolerance) {
            return true;
        }
        const int sign = at.value > 0 ? 1 : -1;
        if (lastSign != 0 && sign != lastSign) {
            return true;
        }
        lastSign = sign;
    }
    return false;
}

// The two halves of the property every rate solver must have, for one call: a rate given is a
// root (its relative residual in long double below 1e-9), and where none is given, a scan of
// 1 + r from 1e-3 to 1e3 on 4000 points finds none either. Whether a rate was given.
template <class Equation> void ExpectNoRootFound(const Equation& equation) {
    EXPECT_FALSE(ScanFindsRoot(equation, 1e-3L, 1e3L, 4000)) << "a root was missed";
}

template <class Equation>
bool ExpectRootOrNoneFound(const Equation& equation, std::optional<double> rate) {
    if (!rate) {
        ExpectNoRootFound(equation);
        return false;
    }
    EXPECT_LT(equation(*rate).Relative(), 1e-9L) << "gave " << *rate;
    return true;
}

// Draws through the program's seeded generator.
inline double Uniform(double low, double high) {
    return low + (high - low) * static_cast<double>(Rnd());
}

inline bool Chance(double probability) {
    return Rnd() < probability;
}

template <class T, std::size_t N> const T& Pick(const T (&choices)[N]) {
    return choices[static_cast<std::size_t>(static_cast<double>(Rnd()) * N)];
}

} // namespace marovin::test
