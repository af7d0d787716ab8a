/*
 * Works the marked answer of each callable-bond question from the figures rounded as the questions
 * print them. WorkedAnswer dispatches on Asked to the helpers in callable_answers. The yields come
 * from YieldOf, the market measures from the three printed prices, and delta and gamma from the
 * printed tree values. The call and callable values come from valuing a rate tree on printed or
 * worked factors, and the option-adjusted measures from the printed noncallable figures. A helper
 * that cannot produce a figure returns nullopt, and WorkedAnswer passes that on unchanged.
 */
#include "templates/options/CallableAnswers.h"

#include "platform/finance.h"
#include "templates/QuestionText.h"
#include "templates/options/BondMath.h"
#include "templates/options/OptionMeasures.h"
#include "templates/options/RateTree.h"

#include <algorithm>
#include <cmath>

namespace marovin::callable {
namespace callable_answers {
namespace {

// The figures as the questions print them (CAlg4_texts.cpp).
double Price(float value) {
    return AsShown(value, kPriceDecimals);
}
double Cents(float value) {
    return AsShown(value, 2);
}
double TreeValue(float value) {
    return AsShown(value, kOptionValueDecimals);
}
double Rate2(float percent) {
    return AsShown(percent, 2);
}

// The bond's value at `i` a half-year: `periods` coupons and the redemption with the last.
double ValueAt(double periods, double i, double coupon, double redemption) {
    // Gives the value of an annuity plus a discounted redemption. For example, with periods 2, i
    // 0.05, coupon 40 and redemption 1000, the coupons are worth 74.38 and the redemption 907.03,
    // for 981.41 in total. The formula divides by i, so it needs i to be nonzero.
    const double discount = std::pow(1.0 + i, -periods);
    return coupon * (1.0 - discount) / i + redemption * discount;
}

} // namespace
} // namespace callable_answers

std::optional<double> YieldOf(double periods, double coupon, double price, double redemption) {
    // The price goes in negated, as the outlay set against the coupons and the redemption
    // received. If Rate finds no rate, there is no yield.
    const std::optional<double> rate = Rate(periods, coupon, -price, redemption);
    if (!rate) {
        return std::nullopt;
    }
    double i = *rate;
    const double h = 1e-7;
    // Both i-h and i+h stay on the same side of zero, which keeps ValueAt away from its division
    // by zero. When the rate is near zero, it is returned without refinement.
    if (std::abs(i) > 2.0 * h) {
        const double slope = (callable_answers::ValueAt(periods, i + h, coupon, redemption) -
                              callable_answers::ValueAt(periods, i - h, coupon, redemption)) /
                             (2.0 * h);
        if (slope != 0.0 && std::isfinite(slope)) {
            // A single Newton step: the price error divided by the central-difference slope.
            i -= (callable_answers::ValueAt(periods, i, coupon, redemption) - price) / slope;
        }
    }
    // Converts the half-year rate to an annual percentage by doubling and multiplying by 100, so
    // 0.035 gives 7.0.
    return i * 200.0;
}

namespace callable_answers {
namespace {

std::optional<double> YieldToCall(const CallableBondProblem& b) {
    // The years to call are truncated to whole years before doubling. The call price is used as
    // the redemption without any rounding.
    return YieldOf(2 * static_cast<int>(b.yearsToCall), Cents(b.coupon), Price(b.price),
                   b.callPrice);
}

std::optional<double> YieldToMaturity(const CallableBondProblem& b) {
    return YieldOf(2 * b.years, Cents(b.coupon), Price(b.price), b.parValue);
}

// The tree of the short bond on factors of four decimals, from the printed rate, coupon rate and
// call price.
std::optional<CallableBondValues> ShortTree(const CallableBondProblem& b, double up, double down,
                                            double p) {
    // The tree storage is reused across calls on the same thread, and each call to
    // ValueCallableBond works in it.
    thread_local RateTrees trees;
    // Five times the coupon rate in percent gives the half-year coupon on a $1000 par, so 8% gives
    // 40.
    return ValueCallableBond(up, down, p, Rate2(b.yield), b.treeYears, 5.0 * Rate2(b.couponRate),
                             b.callPrice, trees);
}

// The factors as the factors' questions print them.
std::optional<CallableBondValues> TreeOfFactors(const CallableBondProblem& b) {
    return ShortTree(b, AsShown(b.upFactor, 4), AsShown(b.downFactor, 4),
                     AsShown(b.upProbability, 4));
}

// The factors worked from the printed volatility and growth rate, four decimals each, as the
// volatility questions say.
std::optional<CallableBondValues> TreeOfRates(const CallableBondProblem& b) {
    const double volatility = Rate2(b.volatility);
    const double up = CalcUpFactor(volatility);
    const double down = CalcDownFactor(volatility);
    // If CalcUpProbability gives no probability, no tree is valued and the answer is nullopt.
    const std::optional<double> p =
        CalcUpProbability(up, down, CalcGrowthFactor(Rate2(b.growthRate)));
    if (!p) {
        return std::nullopt;
    }
    return ShortTree(b, up, down, *p);
}

std::optional<double> Call(const std::optional<CallableBondValues>& tree) {
    return tree ? std::optional<double>(tree->root.call) : std::nullopt;
}

std::optional<double> Callable(const std::optional<CallableBondValues>& tree) {
    return tree ? std::optional<double>(tree->root.Callable()) : std::nullopt;
}

std::optional<double> DeltaUp(const CallableBondProblem& b) {
    // Only the move to the up node enters this delta.
    return CalcDelta(TreeValue(b.optBondValue), TreeValue(b.optBondValueUp),
                     TreeValue(b.optCallValue), TreeValue(b.optCallValueUp));
}

std::optional<double> Gamma(const CallableBondProblem& b) {
    const std::optional<double> up = DeltaUp(b);
    const std::optional<double> down =
        CalcDelta(TreeValue(b.optBondValue), TreeValue(b.optBondValueDown),
                  TreeValue(b.optCallValue), TreeValue(b.optCallValueDown));
    if (!up || !down) {
        return std::nullopt;
    }
    // Gamma needs both deltas, so a missing delta on either side means no answer.
    return CalcGamma(TreeValue(b.optBondValueUp), TreeValue(b.optBondValueDown), *up, *down);
}

std::optional<double> MarketMeasure(const CallableBondProblem& b, bool convexity) {
    const double price = Price(b.price);
    const double down = Price(b.priceYieldDown);
    const double up = Price(b.priceYieldUp);
    // The shift goes in as the problem's whole number of basis points, without rounding.
    return convexity ? CalcMarketConvexity(price, b.rateShift, down, up)
                     : CalcMarketDuration(price, b.rateShift, down, up);
}

// The callable bond's duration and convexity from the noncallable bond's (OptionMeasures.h),
// with delta and gamma as the questions print them.
std::optional<double> OptionAdjusted(const CallableBondProblem& b, bool convexity) {
    const double bond = TreeValue(b.optBondValue);
    const double callable = TreeValue(b.optCallableValue);
    const double duration = AsShown(b.modifiedDuration, kDurationDecimals);
    const double delta = AsShown(b.deltaUp, kDeltaDecimals);
    if (!convexity) {
        return CalcOptionAdjDuration(bond, duration, callable, delta);
    }
    return CalcOptionAdjConvexity(bond, duration, AsShown(b.convexity, kDurationDecimals), callable,
                                  delta, AsShown(b.gamma, kGammaDecimals));
}

} // namespace
} // namespace callable_answers

double PrintedIntrinsicValue(const CallableBondProblem& b) {
    // Intrinsic value is worked from the bond value to the cent and the call price as drawn.
    return CalcIntrinsicValue(callable_answers::Cents(b.bondValue), b.callPrice);
}

double PrintedTimeValue(const CallableBondProblem& b) {
    // Time value is what the printed call value holds beyond the printed intrinsic value.
    return callable_answers::Cents(b.callValue) - PrintedIntrinsicValue(b);
}

std::optional<double> WorkedAnswer(const CallableBondProblem& b, Asked asked) {
    switch (asked) {
    case Asked::YieldToCall:
        return callable_answers::YieldToCall(b);
    case Asked::YieldToWorst: {
        const std::optional<double> toCall = callable_answers::YieldToCall(b);
        const std::optional<double> toMaturity = callable_answers::YieldToMaturity(b);
        if (!toCall || !toMaturity) {
            return std::nullopt;
        }
        // The yield to worst is the lower of the two yields, and there is no answer unless both
        // exist.
        return std::min(*toCall, *toMaturity);
    }
    case Asked::MarketDuration:
        return callable_answers::MarketMeasure(b, false);
    case Asked::MarketConvexity:
        return callable_answers::MarketMeasure(b, true);
    case Asked::Delta:
        return callable_answers::DeltaUp(b);
    case Asked::Gamma:
        return callable_answers::Gamma(b);
    case Asked::CallValueFromFactors:
        return callable_answers::Call(callable_answers::TreeOfFactors(b));
    case Asked::CallValueFromRates:
        return callable_answers::Call(callable_answers::TreeOfRates(b));
    case Asked::CallableValueFromFactors:
        return callable_answers::Callable(callable_answers::TreeOfFactors(b));
    case Asked::CallableValueFromRates:
        return callable_answers::Callable(callable_answers::TreeOfRates(b));
    case Asked::IntrinsicValue:
        return PrintedIntrinsicValue(b);
    case Asked::TimeValue:
        return PrintedTimeValue(b);
    case Asked::OptionAdjDuration:
        return callable_answers::OptionAdjusted(b, false);
    case Asked::OptionAdjConvexity:
        return callable_answers::OptionAdjusted(b, true);
    }
    // Reached only for a value of Asked that none of the cases above lists.
    return std::nullopt;
}

} // namespace marovin::callable
