#pragma once

// Independent workings of the callable-bond figures for the tests: a bond discounted cash flow
// by cash flow (TextbookBond.h), and a binomial tree held as nested vectors and worked back step
// by step. They share nothing with the code under test but the textbook definitions.

#include "templates/TextbookBond.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace marovin::test {

// A bond of `years` years at an annual yield in percent, coupons half-yearly.
inline double BondValue(int years, double yieldPercent, double coupon, double face = 1000.0) {
    return ValueAt(2 * years, yieldPercent / 200.0, coupon, face);
}

// A recombining tree worked back by hand: value[i][j] at step i after j down moves.
struct HandTree {
    std::vector<std::vector<double>> bond;
    std::vector<std::vector<double>> call;
};

// `rate(i, j)` is the one-step rate, discounted continuously; `p` the up probability. The bond
// pays `coupon` at every step after the root and `face` at the last; the call, struck at
// `strike`, may be exercised at steps firstExercise .. steps - 1.
inline HandTree WorkBack(const std::function<double(int, int)>& rate, int steps, double p,
                         double coupon, double face, double strike, int firstExercise = 0) {
    HandTree t;
    t.bond.resize(static_cast<std::size_t>(steps) + 1);
    t.call.resize(static_cast<std::size_t>(steps) + 1);
    for (int i = 0; i <= steps; ++i) {
        t.bond[static_cast<std::size_t>(i)].assign(static_cast<std::size_t>(i) + 1, 0.0);
        t.call[static_cast<std::size_t>(i)].assign(static_cast<std::size_t>(i) + 1, 0.0);
    }
    const auto at = [](std::vector<std::vector<double>>& v, int i, int j) -> double& {
        return v[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
    };
    for (int j = 0; j <= steps; ++j) {
        at(t.bond, steps, j) = face;
    }
    for (int i = steps - 1; i >= 0; --i) {
        for (int j = 0; j <= i; ++j) {
            const double discount = std::exp(-rate(i, j));
            at(t.bond, i, j) =
                discount * (coupon + p * at(t.bond, i + 1, j) + (1 - p) * at(t.bond, i + 1, j + 1));
            const double hold =
                i == steps - 1
                    ? 0.0
                    : discount * (p * at(t.call, i + 1, j) + (1 - p) * at(t.call, i + 1, j + 1));
            at(t.call, i, j) =
                i >= firstExercise ? std::max(hold, at(t.bond, i, j) - strike) : hold;
        }
    }
    return t;
}

// The model's lognormal rate tree: half the initial annual percentage as a fraction at the root,
// times u for each up move and d for each down move.
inline std::function<double(int, int)> LognormalRates(double up, double down, double r0) {
    return [=](int i, int j) { return r0 / 200.0 * std::pow(up, i - j) * std::pow(down, j); };
}

} // namespace marovin::test
