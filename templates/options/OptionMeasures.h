#pragma once

// How the call embedded in a callable bond moves with the noncallable bond, and what that does
// to the callable bond's duration and convexity. The bond and call values come from the rate
// trees valued at the market yield and at the yield moved up and down (RateTree.h); they are
// taken in double precision so that a caller can pass the figures exactly as a question shows
// them. A result that would divide by a bond move too small to mean anything (below
// kMinBondMove dollars) or by a callable bond worth nothing is empty, never 0 or a huge number.

#include <optional>

namespace marovin::callable {

inline constexpr double kMinBondMove = 0.0001;

// Delta: the change of the call value over the change of the bond value between two yields. It
// is kept in double precision, since gamma is the small difference of two deltas.
std::optional<double> CalcDelta(double bondBefore, double bondAfter, double callBefore,
                                double callAfter);

// Gamma: the change of delta per dollar of bond value. Delta up is the slope between the bond
// values at the yield and at the raised yield, delta down between the yield and the lowered
// yield; the two slopes stand for the midpoints of their intervals, which lie
// (bondDown - bondUp) / 2 apart.
std::optional<double> CalcGamma(double bondUp, double bondDown, double deltaUp, double deltaDown);

// The call's intrinsic value, what calling the bond now would bring: the bond less the call
// price, never below nothing (a call is not exercised at a loss). The time value is what the call
// is worth beyond it.
double CalcIntrinsicValue(double bond, double callPrice);

// Duration and convexity of the callable bond from those of the noncallable bond (duration in
// years, convexity per year squared): the callable bond is the bond less the call, so its price
// moves by (1 - delta) of the bond's, and its curvature loses gamma x (the bond's price move)^2.
//   duration  = B / CB x D x (1 - delta)
//   convexity = ((1 - delta) x C - D^2 x B x gamma) x B / CB
std::optional<double> CalcOptionAdjDuration(double bond, double modifiedDuration, double callable,
                                            double delta);
std::optional<double> CalcOptionAdjConvexity(double bond, double modifiedDuration, double convexity,
                                             double callable, double delta, double gamma);

} // namespace marovin::callable
