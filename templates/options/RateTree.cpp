#include "templates/options/RateTree.h"

#include "core/NumberText.h"
#include "platform/MarovinError.h"
#include "templates/PeriodTables.h"
#include "templates/QuestionText.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <span>
#include <string>

namespace marovin::callable {
namespace rate_tree {
namespace {

// The length of one step in years, whose square root scales the volatility.
constexpr double kStepYears = 1.0 / kStepsPerYear;

// Nodes of a triangle of `steps` steps after the root.
constexpr std::size_t TriangleSize(int steps) {
    const auto n = static_cast<std::size_t>(steps) + 1;
    return n * (n + 1) / 2;
}

// A factor to four decimals, rounded once from the double, halves away from zero: what a
// student's calculator shows of the same exponential.
double FourDecimals(double value) {
    return std::round(value * 1e4) / 1e4;
}

// A figure of at most four decimals as its whole number of ten-thousandths, or nothing for one
// with more (a worksheet box the student typed more into).
std::optional<std::int64_t> TenThousandths(double value) {
    const double scaled = value * 1e4;
    if (!(std::abs(scaled) < 1e15) || std::abs(scaled - std::nearbyint(scaled)) > 1e-6) {
        return std::nullopt;
    }
    return std::llround(scaled);
}

bool Finite(const NodeValues& node) {
    return std::isfinite(node.bond) && std::isfinite(node.call);
}

} // namespace
} // namespace rate_tree

bool FitsTree(std::int16_t years) {
    return years >= 1 && years <= kMaxTreeYears;
}

double CalcUpFactor(double volatility) {
    return rate_tree::FourDecimals(std::exp(volatility / 100.0 * std::sqrt(rate_tree::kStepYears)));
}

double CalcDownFactor(double volatility) {
    return rate_tree::FourDecimals(
        std::exp(-volatility / 100.0 * std::sqrt(rate_tree::kStepYears)));
}

double CalcGrowthFactor(double growthRate) {
    return rate_tree::FourDecimals(std::exp(growthRate / 100.0 * rate_tree::kStepYears));
}

std::optional<double> CalcUpProbability(double up, double down, double growth) {
    if (up == down) {
        // The rate stays where it is whatever the move, so the probability weighs nothing.
        if (growth == up) {
            return 0.5;
        }
        return std::nullopt;
    }
    const double p = (growth - down) / (up - down);
    if (!(p >= 0.0 && p <= 1.0)) {
        return std::nullopt;
    }
    // Factors of four decimals make p a quotient of whole ten-thousandths, which can end exactly
    // on a half of its fourth decimal; worked in whole numbers, that half goes up.
    const std::optional<std::int64_t> u = rate_tree::TenThousandths(up);
    const std::optional<std::int64_t> d = rate_tree::TenThousandths(down);
    const std::optional<std::int64_t> a = rate_tree::TenThousandths(growth);
    if (u && d && a) {
        return RoundedQuotient((*a - *d) * 10000, *u - *d) / 1e4;
    }
    return rate_tree::FourDecimals(p);
}

RateTrees::RateTrees()
    : m_rate(rate_tree::TriangleSize(kMaxTreeSteps)),
      m_discount(rate_tree::TriangleSize(kMaxTreeSteps)),
      m_bond(rate_tree::TriangleSize(kMaxTreeSteps)),
      m_call(rate_tree::TriangleSize(kMaxTreeSteps)) {}

bool RateTrees::SetSteps(int steps) {
    if (steps < 0 || steps > kMaxTreeSteps) {
        return false;
    }
    m_steps = steps;
    return true;
}

void RateTrees::NoNode(int step, int state) const {
    throw MarovinError("RateTrees: no node (step " + std::to_string(step) + ", state " +
                       std::to_string(state) + ") in a tree of " + std::to_string(m_steps) +
                       " steps");
}

bool BuildRateTree(double up, double down, double initialRate, std::int16_t years,
                   RateTrees& trees) {
    if (!FitsTree(years) || !trees.SetSteps(kStepsPerYear * years)) {
        return false;
    }
    const int n = trees.Steps();
    // A node's rate takes the k-th power of u and of d: the factors come from a few hundred
    // volatilities, so the powers are kept for every tree after this one.
    const auto steps = static_cast<std::size_t>(n);
    const std::span<const double> upPower = KeptPowers().UpTo(up, steps);
    const std::span<const double> downPower = KeptPowers().UpTo(down, steps);
    RateTrees::Discounted& discounted = trees.m_discounted;
    const RateTrees::Discounted figures{
        std::bit_cast<std::uint64_t>(up), std::bit_cast<std::uint64_t>(down),
        std::bit_cast<std::uint64_t>(initialRate), discounted.steps};
    if (figures.up != discounted.up || figures.down != discounted.down ||
        figures.initialRate != discounted.initialRate) {
        discounted = figures;
        discounted.steps = 0;
    }
    const double rootRate = initialRate / 200.0;
    for (int i = 0; i <= n; ++i) {
        const RateTrees::Row row = trees.StepRow(i);
        for (int j = 0; j <= i; ++j) {
            row.rate[j] = rootRate * upPower[static_cast<std::size_t>(i - j)] *
                          downPower[static_cast<std::size_t>(j)];
        }
    }
    return true;
}

namespace rate_tree {
namespace {

// The bond worked back; the steps before `discountedSteps` take the discounts already held, the
// others work theirs out from the rates and keep them. Returns the steps now discounted.
int BondBack(double coupon, double upProbability, RateTrees& trees, double face,
             int discountedSteps) {
    const int n = trees.Steps();
    const double p = upProbability;
    const RateTrees::Row last = trees.StepRow(n);
    for (int j = 0; j <= n; ++j) {
        last.bond[j] = face;
    }
    for (int i = n - 1; i >= 0; --i) {
        const RateTrees::Row row = trees.StepRow(i);
        const double* next = trees.StepRow(i + 1).bond;
        const bool held = i < discountedSteps;
        if (!held) {
            // Kept for the call, which discounts over the same nodes.
            for (int j = 0; j <= i; ++j) {
                row.discount[j] = std::exp(-row.rate[j]);
            }
        }
        for (int j = 0; j <= i; ++j) {
            const double expected = p * next[j] + (1.0 - p) * next[j + 1];
            row.bond[j] = row.discount[j] * (coupon + expected);
        }
    }
    return std::max(n, discountedSteps);
}

} // namespace
} // namespace rate_tree

void ValueBondOnTree(double coupon, double upProbability, RateTrees& trees, double face) {
    rate_tree::BondBack(coupon, upProbability, trees, face, 0);
    trees.m_discounted.steps = 0;
}

namespace rate_tree {
namespace {

// The call worked back; with `storedDiscount` each node's e^-rate is the one the bond valuation
// kept, otherwise it is worked out from the rate tree as it stands.
template <bool storedDiscount>
void CallBack(double strike, double upProbability, RateTrees& trees, int firstExerciseStep) {
    const int n = trees.Steps();
    const double p = upProbability;
    if (n == 0) {
        // A bond at maturity has no coupon date left to be called on.
        trees.Call(0, 0) = 0.0;
        return;
    }
    // At maturity the face is paid whatever happens, so the last chance to call is one step
    // before it, where holding on is worth nothing.
    const int last = n - 1;
    {
        const RateTrees::Row row = trees.StepRow(last);
        for (int j = 0; j <= last; ++j) {
            row.call[j] = last >= firstExerciseStep ? std::max(row.bond[j] - strike, 0.0) : 0.0;
        }
    }
    for (int i = last - 1; i >= 0; --i) {
        const RateTrees::Row row = trees.StepRow(i);
        const double* next = trees.StepRow(i + 1).call;
        const bool exercisable = i >= firstExerciseStep;
        for (int j = 0; j <= i; ++j) {
            const double discount = storedDiscount ? row.discount[j] : std::exp(-row.rate[j]);
            const double holding = discount * (p * next[j] + (1.0 - p) * next[j + 1]);
            row.call[j] = exercisable ? std::max(row.bond[j] - strike, holding) : holding;
        }
    }
}

} // namespace
} // namespace rate_tree

void ValueCallOnTree(double strike, double upProbability, RateTrees& trees, int firstExerciseStep) {
    rate_tree::CallBack<false>(strike, upProbability, trees, firstExerciseStep);
}

std::optional<CallableBondValues> ValueCallableBond(double up, double down, double upProbability,
                                                    double initialRate, std::int16_t years,
                                                    double coupon, double callPrice,
                                                    RateTrees& trees) {
    const bool usable = std::isfinite(up) && std::isfinite(down) && up > 0.0 && down > 0.0 &&
                        upProbability >= 0.0 && upProbability <= 1.0 &&
                        std::isfinite(initialRate) && std::isfinite(coupon) &&
                        std::isfinite(callPrice);
    if (!usable || !BuildRateTree(up, down, initialRate, years, trees)) {
        return std::nullopt;
    }
    trees.m_discounted.steps =
        rate_tree::BondBack(coupon, upProbability, trees, kParValue, trees.m_discounted.steps);
    rate_tree::CallBack<true>(callPrice, upProbability, trees, 0);

    const auto node = [&trees](int step, int state) {
        return NodeValues{trees.Bond(step, state), trees.Call(step, state)};
    };
    const CallableBondValues values{node(0, 0), node(1, 0), node(1, 1)};
    if (!rate_tree::Finite(values.root) || !rate_tree::Finite(values.up) ||
        !rate_tree::Finite(values.down)) {
        return std::nullopt;
    }
    return values;
}

} // namespace marovin::callable
