/*
 * Works delta, gamma, intrinsic value and the option-adjusted duration and convexity from bond and
 * call values. Gamma takes the two deltas CalcDelta gives. A bond move under kMinBondMove, or a
 * zero callable value, gives nothing, and FiniteFigure also drops any result outside the finite
 * single range.
 */
#include "templates/options/OptionMeasures.h"

#include "templates/options/Finite.h"

#include <algorithm>
#include <cmath>

namespace marovin::callable {

std::optional<double> CalcDelta(double bondBefore, double bondAfter, double callBefore,
                                double callAfter) {
    const double bondMove = bondAfter - bondBefore;
    // The negated comparison also turns away a NaN move.
    if (!(std::abs(bondMove) >= kMinBondMove)) {
        return std::nullopt;
    }
    const double delta = (callAfter - callBefore) / bondMove;
    if (!std::isfinite(delta)) {
        return std::nullopt;
    }
    return delta;
}

std::optional<double> CalcGamma(double bondUp, double bondDown, double deltaUp, double deltaDown) {
    // This is the gap between the midpoints of the two delta intervals. For example, bondDown 1010
    // and bondUp 990 give 10.
    const double between = (bondDown - bondUp) / 2.0;
    if (!(std::abs(between) >= kMinBondMove)) {
        return std::nullopt;
    }
    return FiniteFigure((deltaDown - deltaUp) / between);
}

double CalcIntrinsicValue(double bond, double callPrice) {
    return std::max(bond - callPrice, 0.0);
}

std::optional<double> CalcOptionAdjDuration(double bond, double modifiedDuration, double callable,
                                            double delta) {
    if (callable == 0.0) {
        return std::nullopt;
    }
    // For example, bond 1000, callable 950, duration 5 and delta 0.4 give 1000 / 950 x 5 x 0.6 ≈
    // 3.16.
    return FiniteFigure(bond / callable * modifiedDuration * (1.0 - delta));
}

std::optional<double> CalcOptionAdjConvexity(double bond, double modifiedDuration, double convexity,
                                             double callable, double delta, double gamma) {
    if (callable == 0.0) {
        return std::nullopt;
    }
    return FiniteFigure(
        ((1.0 - delta) * convexity - modifiedDuration * modifiedDuration * (bond * gamma)) *
        (bond / callable));
}

} // namespace marovin::callable
