#pragma once

// The answers of the callable-bond sub-topics as a student works them from the question: every
// figure as the question prints it, in double precision, and nothing rounded on the way but what
// the question says is rounded (the tree factors, to four decimals). The option then rounds the
// answer once. The draw's own figures (CallableBondDraw.h) are singles and decide which problems
// are kept; what a student is marked on comes from here.

#include "templates/options/CallableBondDraw.h"

#include <cstdint>
#include <optional>

namespace marovin::callable {

// What a sub-topic asks: 1800 to 1813 in order.
enum class Asked : std::uint8_t {
    YieldToCall,
    YieldToWorst,
    MarketDuration,
    MarketConvexity,
    Delta,
    Gamma,
    CallValueFromFactors,
    CallValueFromRates,
    CallableValueFromFactors,
    CallableValueFromRates,
    IntrinsicValue,
    TimeValue,
    OptionAdjDuration,
    OptionAdjConvexity,
};

// The answer worked from the figures `b`'s questions print; empty only where the figures have
// none (no yield prices the bond, a tree that cannot be built), which a drawn problem never is.
std::optional<double> WorkedAnswer(const CallableBondProblem& b, Asked asked);

// The annual yield in percent, twice the half-year rate, at which a bond paying `coupon` for
// `periods` half-years and `redemption` with the last is worth `price`. The platform's solver
// stops within 1e-10 of the rate; one Newton step from there takes the root to the double, so
// that a figure rounded to the option's hundredths is the root's own. Empty where no rate fits.
std::optional<double> YieldOf(double periods, double coupon, double price, double redemption);

// The intrinsic value of the call as a student works it from the printed noncallable bond value
// and call price, and the time value from that and the printed call value: the figures the draw
// keeps, and asks to be positive.
double PrintedIntrinsicValue(const CallableBondProblem& b);
double PrintedTimeValue(const CallableBondProblem& b);

} // namespace marovin::callable
