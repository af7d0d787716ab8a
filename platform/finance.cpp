#include "platform/finance.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <limits>

namespace marovin {
namespace finance {
namespace {

// The root-finding policy and its reasons are described beside Rate and IRR in finance.h.
constexpr int kMaxNewtonSteps = 100;
constexpr double kStepTolerance = 1e-10;
constexpr double kResidualTolerance = 1e-9;
// A candidate is judged only where the sum of the magnitudes of the equation's terms is at least
// this: below it the terms have lost digits to underflow, or vanished, and a small residual means
// nothing. The amounts are at least 2^-500 (see UnitFor), so only the rate takes the terms down
// here.
constexpr double kSmallestScale = 1e-290;
// The outward search covers 1 + r in [kMinGrowth, kMaxGrowth]. Its first probes are kFirstStep
// from the guess in log(1+r), and the gap between probes doubles up to kMaxSpacing.
constexpr double kMinGrowth = 1e-10;
constexpr double kMaxGrowth = 1e10;
constexpr double kFirstStep = 1e-3;
constexpr double kMaxSpacing = 0.25;
// Bisection stops at this width in log(1+r), which is a relative error in 1 + r. The search for
// the bottom of a dip stops sooner: a bottom is only located to about the square root of the
// precision of the heights.
constexpr double kBisectionTolerance = 1e-15;
constexpr double kDipTolerance = 1e-10;
// Whether the equation rises or falls at a probe is judged over this relative step in log(1+r).
constexpr double kSlopeStep = 1e-6;
// Below this |n*r| the derivative of ((1+r)^n - 1)/r comes from its series: the closed form
// cancels catastrophically there, and three terms of the series are exact to about (n*r)^3.
constexpr double kSeriesBelow = 1e-3;
// The bracketed solver (see RootInBracket): it stops after a step in log(1+r) below
// kBracketedTolerance (relative above 1), which leaves an error of the order of its cube (its
// square where Halley falls back to Newton), far below a double's precision; steps outward by
// kFirstReach, doubling, until the root is bracketed; and gives up after kMaxBracketedSteps steps,
// leaving the equation to the general route.
constexpr double kBracketedTolerance = 1e-9;
constexpr double kFirstReach = 1.0;
constexpr int kMaxBracketedSteps = 200;
// Below this |z| the derivatives of log((e^z - 1)/z) come from its series z/2 + z^2/24 - z^4/2880
// (exact there to about 1e-12): their closed forms cancel.
constexpr double kLogSeriesBelow = 1e-3;
// exp(-a) as 1 + expm1(-a) keeps full relative precision up to here.
constexpr double kDecayFromExpm1Below = 0.5;

bool AllFinite(std::span<const double> values) {
    return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

bool AllFinite(std::initializer_list<double> values) {
    return AllFinite(std::span(values.begin(), values.size()));
}

std::optional<double> IfFinite(double value) {
    if (!std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

double DueFactor(double rate, double type) {
    return type != 0 ? 1 + rate : 1.0;
}

// What the amounts are multiplied by before the equation is solved, given the largest
// magnitude among them: 1 for amounts of any ordinary size, and beyond 2^-500 or 2^500 the power
// of two that brings the largest near 1. Multiplying by a power of two is exact, so the scaled
// equation has the same roots and Newton takes the same steps on it; only the magnitudes move
// away from underflow and overflow (see kSmallestScale).
double UnitFor(double largest) {
    if (largest == 0 || (largest > 0x1p-500 && largest < 0x1p500)) {
        return 1;
    }
    int exponent = 0;
    std::frexp(largest, &exponent);
    return std::ldexp(1.0, -exponent);
}

// The equation's value at a rate, scaled by a positive factor where that keeps it finite, beside
// the sum of the magnitudes of its terms under the same scaling. The sign is the equation's.
struct Balance {
    double value;
    double scale;
};

// A balance is judged only where its terms have kept their digits (see kSmallestScale).
bool Judgeable(const Balance& b) {
    return std::isfinite(b.value) && std::isfinite(b.scale) && b.scale >= kSmallestScale;
}

struct ValueAndSlope {
    double value;
    double slope;
};

// The first two derivatives of log((e^z - 1)/z): q - 1/z and q - q^2 + 1/z^2, with
// q = 1/(1 - e^-z) given by the caller.
struct Slopes {
    double slope;
    double bend;
};

Slopes LogGrowthFactor(double z, double q) {
    if (std::fabs(z) < kLogSeriesBelow) {
        return {0.5 + z / 12, 1.0 / 12 - z * z / 240};
    }
    return {q - 1 / z, q - q * q + 1 / (z * z)};
}

// log(P/N) with its first two derivatives, P the sum of the positive terms of a sum and N that of
// the magnitudes of its negative ones, from each term and the first two derivatives of the
// logarithm of its magnitude. Its sign is the sum's, and it is 0 exactly where the sum is.
struct LogRatio {
    double value;
    double slope;
    double bend;
};

LogRatio LogOfSides(std::span<const double, 3> terms, std::span<const double, 3> slopes,
                    std::span<const double, 3> bends) {
    struct Side {
        double value = 0;
        double slope = 0;
        double bend = 0;
    } gains, losses;
    for (std::size_t i = 0; i < 3; ++i) {
        Side& side = terms[i] > 0 ? gains : losses;
        const double a = std::fabs(terms[i]);
        side.value += a;
        side.slope += a * slopes[i];
        side.bend += a * (bends[i] + slopes[i] * slopes[i]);
    }
    const double gainsSlope = gains.slope / gains.value;
    const double lossesSlope = losses.slope / losses.value;
    return {std::log(gains.value / losses.value), gainsSlope - lossesSlope,
            (gains.bend / gains.value - gainsSlope * gainsSlope) -
                (losses.bend / losses.value - lossesSlope * lossesSlope)};
}

// Halley's step, or Newton's where the curvature would more than double or halve it (far from a
// root, where the second-order model is not to be trusted). Not finite where the slope is 0.
double HalleyStep(const LogRatio& f) {
    const double newton = -f.value / f.slope;
    const double factor = 1 + newton * f.bend / (2 * f.slope);
    return factor >= 0.5 && factor <= 2 ? newton / factor : newton;
}

// The one root, in u = log(1+r), of a function that changes sign once between `below` and
// `above` (either may be infinite) and has the sign `signAbove` above its root; `f` gives its
// value, with that sign, and its first two slopes at u. Halley's method from `start`, inside the
// bracket, with every step kept inside the bracket known so far: one that leaves it, or that does
// not halve the step before last, is replaced by halving the bracket, or while the bracket is
// open on that side, by a reach that doubles each time. Empty if the root does not turn up
// between 1 + r = kMinGrowth and the largest double, or if the iteration does not settle.
template <class F>
std::optional<double> RootInBracket(const F& f, double below, double above, double signAbove,
                                    double start) {
    const double lowest = std::log(kMinGrowth);
    const double highest = std::log(std::numeric_limits<double>::max());
    constexpr double kOpen = std::numeric_limits<double>::infinity();
    double reach = kFirstReach;
    double lastStep = kOpen;
    double stepBefore = kOpen;
    double u = std::clamp(start, lowest, highest);
    for (int step = 0; step < kMaxBracketedSteps; ++step) {
        const LogRatio at = f(u);
        if (at.value == 0) {
            return u;
        }
        if (std::isnan(at.value)) {
            return std::nullopt;
        }
        ((at.value > 0) == (signAbove > 0) ? above : below) = u;
        double next = u + HalleyStep(at);
        if (std::fabs(next - u) <= kBracketedTolerance * std::max(1.0, std::fabs(u))) {
            return next;
        }
        const bool closed = below > -kOpen && above < kOpen;
        if (!(next > below && next < above) || (closed && std::fabs(next - u) > stepBefore / 2)) {
            if (closed) {
                next = (below + above) / 2;
            } else if (above == kOpen) {
                next = below + reach;
                reach *= 2;
            } else {
                next = above - reach;
                reach *= 2;
            }
        } else if (!closed && std::fabs(next - u) > reach) {
            next = u + (next > u ? reach : -reach);
            reach *= 2;
        }
        if (next == below || next == above) {
            return next; // the bracket is down to neighbouring doubles
        }
        if (next < lowest || next > highest) {
            return std::nullopt;
        }
        stepBefore = lastStep;
        lastStep = std::fabs(next - u);
        u = next;
    }
    return std::nullopt;
}

// How many rates an annuity equation has, as far as the signs of its amounts tell.
enum class RateRoots { None, One, NoneOrTwo, Unknown };

// pv*(1+r)^n + pmt*(1+r*t)*((1+r)^n - 1)/r + fv as a function of r, with the amounts scaled by a
// power of two (see UnitFor).
class AnnuityEquation {
public:
    AnnuityEquation(double nper, double pmt, double pv, double fv, double type)
        : m_nper(nper), m_due(type != 0 ? 1.0 : 0.0) {
        const double unit = UnitFor(std::max({std::fabs(pmt), std::fabs(pv), std::fabs(fv)}));
        m_pmt = pmt * unit;
        m_pv = pv * unit;
        m_fv = fv * unit;
    }

    bool Vanishes() const { return m_pmt == 0 && m_pv == 0 && m_fv == 0; }

    // How many rates solve the equation, as far as the signs of the amounts tell: with x = 1 + r,
    // the equation times (x - 1) is a sum of the powers x^(n+1), x^n, x and 1 (so for n > 1 in
    // that order), and by Descartes' rule of signs, which holds for real exponents, it has as
    // many positive roots as its coefficients change sign, or fewer by an even number. x = 1 is
    // always one of them, and a root of the equation only where it is a double one there, so one
    // change of sign leaves no rate, two exactly one and three none or two.
    RateRoots CountRates() const {
        if (!(m_nper > 1)) {
            return RateRoots::Unknown;
        }
        int changes = 0;
        double last = 0;
        for (const double c : Coefficients()) {
            if (c != 0) {
                changes += (last != 0 && (c > 0) != (last > 0)) ? 1 : 0;
                last = c;
            }
        }
        return changes == 2   ? RateRoots::One
               : changes == 3 ? RateRoots::NoneOrTwo
                              : RateRoots::None;
    }

    // The sign of the equation at the highest rates, that of its highest power of x: above its
    // one root, or for none or two, at both ends.
    double SignAtHighRates() const {
        for (const double c : Coefficients()) {
            if (c != 0) {
                return c > 0 ? 1.0 : -1.0;
            }
        }
        return 0;
    }

    // Whether and where the equation turns (n > 1), in u = log(1+r). Its slope over x^(n-1) is
    // n*(pv + t*pmt) + pmt*D(x), where D(x) = g'(x) / x^(n-1) for g(x) = (x^n - 1)/(x - 1). As
    // g(x) = n * integral over s from 0 to 1 of (1 + s*(x-1))^(n-1) ds, D(x) is
    // n*(n-1) * integral of s * (s*x + 1 - s)^(n-2) * x^(1-n) ds, which falls strictly from
    // infinity to 0, so the equation turns at most once: where D = -n*(pv + t*pmt)/pmt. Found by
    // the bracketed solver on log D - log of that. Empty where it does not turn.
    bool Turns() const {
        const double target = TurnTarget();
        return target > 0 && std::isfinite(target);
    }

    std::optional<double> TurningPoint() const {
        const double logTarget = std::log(TurnTarget());
        return RootInBracket([this, logTarget](double u) { return LogTurn(u, logTarget); },
                             -std::numeric_limits<double>::infinity(),
                             std::numeric_limits<double>::infinity(), -1.0, 0.0);
    }

    // Unscaled, as spreadsheets iterate on it.
    ValueAndSlope Newton(double r) const {
        const double n = m_nper;
        const double nu = n * std::log1p(r);
        const double growth = std::exp(nu);
        const double annuity = r == 0 ? n : std::expm1(nu) / r;
        double annuitySlope = 0;
        if (std::fabs(n * r) < kSeriesBelow) {
            const double c2 = n * (n - 1) / 2;
            const double c3 = c2 * (n - 2) / 3;
            const double c4 = c3 * (n - 3) / 4;
            annuitySlope = c2 + r * (2 * c3 + r * 3 * c4);
        } else {
            annuitySlope = (n * growth / (1 + r) - annuity) / r;
        }
        const double due = 1 + r * m_due;
        return {m_pv * growth + m_pmt * due * annuity + m_fv,
                m_pv * n * growth / (1 + r) + m_pmt * (m_due * annuity + due * annuitySlope)};
    }

    // Divided through by (1+r)^n where that exceeds 1, so that neither end of the search
    // overflows.
    Balance Balanced(double r) const {
        const double nu = m_nper * std::log1p(r);
        const double due = 1 + r * m_due;
        const bool divided = nu > 0;
        const double pvTerm = divided ? m_pv : m_pv * std::exp(nu);
        const double annuity = divided  ? -std::expm1(-nu) / r
                               : r == 0 ? m_nper
                                        : std::expm1(nu) / r;
        const double pmtTerm = m_pmt * due * annuity;
        const double fvTerm = divided ? m_fv * std::exp(-nu) : m_fv;
        return {pvTerm + pmtTerm + fvTerm,
                std::fabs(pvTerm) + std::fabs(pmtTerm) + std::fabs(fvTerm)};
    }

    // At 1 + r = e^u: the logarithm of the ratio of the equation's positive terms to its
    // negative ones (see LogOfSides). Zero exactly at a root, with the equation's sign, and
    // nearly straight wherever one term dominates: a lump sum is exactly straight (n*u plus a
    // constant), and for long terms the payments' term tends to pmt*(1+r*t)/r, whose logarithm
    // bends gently in u. Each term is an amount times a positive factor whose logarithm has
    // closed-form derivatives: n*u for (1+r)^n, t*u for 1 + r*t, and for ((1+r)^n - 1)/r, which
    // is n * g(n*u) / g(u) with g(z) = (e^z - 1)/z, log n + log g(n*u) - log g(u). Every term is
    // divided by (1+r)^n where that exceeds 1, which changes neither the ratio nor its sign.
    LogRatio InLogs(double u) const {
        const double n = m_nper;
        const double nu = n * u;
        const double r = std::expm1(u);
        const bool divided = nu > 0;
        // expm1(-|nu|) and exp(-|nu|): (1+r)^n - 1 and (1+r)^n, divided through or not.
        const double below = std::expm1(-std::fabs(nu));
        const double decay =
            std::fabs(nu) < kDecayFromExpm1Below ? 1 + below : std::exp(-std::fabs(nu));
        const double annuity = r == 0 ? n : (m_due + 1 / r) * (divided ? -below : below);
        const Slopes whole = LogGrowthFactor(nu, divided ? -1 / below : decay / below);
        const Slopes one = LogGrowthFactor(u, (1 + r) / r);
        const double terms[] = {m_pv * (divided ? 1.0 : decay), m_pmt * annuity,
                                m_fv * (divided ? decay : 1.0)};
        const double slopes[] = {divided ? 0 : n,
                                 m_due + n * whole.slope - one.slope - (divided ? n : 0),
                                 divided ? -n : 0};
        const double bends[] = {0, n * n * whole.bend - one.bend, 0};
        return LogOfSides(terms, slopes, bends);
    }

    // InLogs at u = 0, where it has a closed form: the terms are pv, n*pmt and fv.
    LogRatio InLogsAtZero() const {
        const double n = m_nper;
        const double terms[] = {m_pv, m_pmt * n, m_fv};
        const double slopes[] = {n, m_due + (n - 1) / 2, 0};
        const double bends[] = {0, (n * n - 1) / 12, 0};
        return LogOfSides(terms, slopes, bends);
    }

private:
    double TurnTarget() const { return -m_nper * (m_pv + m_due * m_pmt) / m_pmt; }

    // The coefficients of x^(n+1), x^n, x and 1 in the equation times (x - 1). Each is one sum of
    // two amounts, so its rounded sign is the exact one.
    std::array<double, 4> Coefficients() const {
        return {m_pv + m_pmt * m_due, m_due != 0 ? -m_pv : m_pmt - m_pv, m_fv - m_pmt * m_due,
                m_due != 0 ? -m_fv : -(m_pmt + m_fv)};
    }

    // log D(u) - logTarget and its slope (see TurningPoint), with x = e^u, r = x - 1 and
    // D = (n*r - x + x^(1-n)) / r^2, whose numerator has the slope (n-1)*(x - x^(1-n)). Near
    // u = 0 both cancel, and the series log(n*(n-1)/2) - (n+1)*r/3 stands in; the turning point
    // need not be exact, since the equation is flat there.
    LogRatio LogTurn(double u, double logTarget) const {
        const double n = m_nper;
        const double r = std::expm1(u);
        if (std::fabs(n * u) < kSeriesBelow) {
            return {std::log(n * (n - 1) / 2) - (n + 1) * r / 3 - logTarget, -(n + 1) * (1 + r) / 3,
                    0};
        }
        const double x = 1 + r;
        double logNumerator = 0;
        double numeratorSlope = 0;
        if (u < 0) {
            // Divided through by x^(1-n), which overflows first.
            const double w = std::exp((n - 1) * u);
            const double scaled = ((n - 1) * x - n) * w;
            logNumerator = (1 - n) * u + std::log1p(scaled);
            numeratorSlope = (n - 1) * (x * w - 1) / (scaled + 1);
        } else {
            const double v = std::exp((1 - n) * u);
            const double numerator = (n - 1) * x - n + v;
            logNumerator = std::log(numerator);
            numeratorSlope = (n - 1) * (x - v) / numerator;
        }
        return {logNumerator - 2 * std::log(std::fabs(r)) - logTarget, numeratorSlope - 2 * x / r,
                0};
    }

    double m_nper;
    double m_pmt = 0;
    double m_pv = 0;
    double m_fv = 0;
    double m_due;
};

// sum of values[i] / (1+r)^i for i = 0 .. n-1, as a function of r.
class CashFlowEquation {
public:
    explicit CashFlowEquation(std::span<const double> values) : m_values(values) {
        // Zeros at either end leave out powers of 1 + r that only shrink the other terms toward
        // underflow; without them the balance keeps its sign and its roots.
        const auto nonzero = [](double v) { return v != 0; };
        const auto first = std::find_if(values.begin(), values.end(), nonzero);
        const auto last = std::find_if(values.rbegin(), values.rend(), nonzero).base();
        m_significant = first < last ? std::span(first, last) : values.first(0);
    }

    // Unscaled, as spreadsheets iterate on it: a polynomial in x = 1/(1+r), with dx/dr = -x^2.
    ValueAndSlope Newton(double r) const {
        const double x = 1 / (1 + r);
        double value = 0;
        double slopeInX = 0;
        for (auto v = m_values.rbegin(); v != m_values.rend(); ++v) {
            slopeInX = slopeInX * x + value;
            value = value * x + *v;
        }
        return {value, -x * x * slopeInX};
    }

    // For r < 0 multiplied by (1+r)^(n-1), a polynomial in 1 + r < 1, so that rates near -100 %
    // do not overflow; for r >= 0 as it stands, a polynomial in 1/(1+r) <= 1. Zeros at the ends
    // are left out, and where that is not enough to judge the balance, the values are scaled by a
    // power of two (see UnitFor); that takes a pass over them, so only then.
    Balance Balanced(double r) const {
        const Balance plain = Sum(r, [](double v) { return v; });
        return Judgeable(plain) ? plain : Rescaled(r, plain);
    }

private:
    Balance Rescaled(double r, const Balance& plain) const {
        double largest = 0;
        for (const double v : m_significant) {
            largest = std::max(largest, std::fabs(v));
        }
        const double unit = UnitFor(largest);
        return unit == 1 ? plain : Sum(r, [unit](double v) { return v * unit; });
    }

    template <class Scaled> Balance Sum(double r, const Scaled& scaled) const {
        Balance sum{0, 0};
        const auto add = [&scaled, &sum](double x, double v) {
            sum.value = sum.value * x + scaled(v);
            sum.scale = sum.scale * x + std::fabs(scaled(v));
        };
        if (r < 0) {
            for (const double v : m_significant) {
                add(1 + r, v);
            }
        } else {
            for (auto v = m_significant.rbegin(); v != m_significant.rend(); ++v) {
                add(1 / (1 + r), *v);
            }
        }
        return sum;
    }

    std::span<const double> m_values;
    std::span<const double> m_significant;
};

template <class Equation> bool Satisfies(const Equation& equation, double r) {
    if (!std::isfinite(r) || 1 + r < kMinGrowth) {
        return false;
    }
    const Balance b = equation.Balanced(r);
    return Judgeable(b) && std::fabs(b.value) <= kResidualTolerance * b.scale;
}

template <class Equation> std::optional<double> NewtonFrom(const Equation& equation, double guess) {
    double r = guess;
    for (int step = 0; step < kMaxNewtonSteps; ++step) {
        const auto [value, slope] = equation.Newton(r);
        if (value == 0) {
            return r;
        }
        if (!std::isfinite(value) || !std::isfinite(slope) || slope == 0) {
            return std::nullopt;
        }
        const double next = r - value / slope;
        if (!std::isfinite(next) || next <= -1) {
            return std::nullopt;
        }
        if (std::fabs(next - r) <= kStepTolerance * std::max(1.0, std::fabs(next))) {
            return next;
        }
        r = next;
    }
    return std::nullopt;
}

// The equation at 1 + r = e^u times `sign`, the sign it has at the guess: the search looks for
// where this height falls to zero or below. Empty where the equation cannot be evaluated or its
// terms have underflowed (a height of 0 there is no crossing).
template <class Equation>
std::optional<double> Height(const Equation& equation, double sign, double u) {
    const Balance b = equation.Balanced(std::expm1(u));
    if (!Judgeable(b)) {
        return std::nullopt;
    }
    return sign * b.value;
}

// Narrows a crossing between a, where the height is above zero, and b, where it is not; both in
// log(1+r).
template <class Equation>
std::optional<double> Bisect(const Equation& equation, double sign, double a, double b) {
    while (true) {
        const double mid = (a + b) / 2;
        if (std::fabs(b - a) <= kBisectionTolerance * std::max(1.0, std::fabs(mid)) || mid == a ||
            mid == b) {
            return std::expm1(mid);
        }
        const auto height = Height(equation, sign, mid);
        if (!height) {
            return std::nullopt;
        }
        if (*height == 0) {
            return std::expm1(mid);
        }
        (*height > 0 ? a : b) = mid;
    }
}

// Two roots between neighbouring probes leave the height above zero at both, so no crossing shows;
// what shows is a dip, the height falling at the one and rising at the other. A golden-section
// search for the bottom of the dip between a and b finds where it goes below zero, and the
// crossing from a's side is narrowed; a bottom that only touches zero is a double root.
template <class Equation>
std::optional<double> RootInDip(const Equation& equation, double sign, double a, double b) {
    constexpr double kShrink = 0.6180339887498949; // 1 / golden ratio
    double c = b - kShrink * (b - a);
    double d = a + kShrink * (b - a);
    auto heightC = Height(equation, sign, c);
    auto heightD = Height(equation, sign, d);
    while (heightC && heightD && *heightC > 0 && *heightD > 0 &&
           std::fabs(b - a) > kDipTolerance * std::max(1.0, std::fabs(c))) {
        if (*heightC < *heightD) {
            b = d;
            d = c;
            heightD = heightC;
            c = b - kShrink * (b - a);
            heightC = Height(equation, sign, c);
        } else {
            a = c;
            c = d;
            heightC = heightD;
            d = a + kShrink * (b - a);
            heightD = Height(equation, sign, d);
        }
    }
    if (!heightC || !heightD) {
        return std::nullopt;
    }
    if (*heightC <= 0) {
        return Bisect(equation, sign, a, c);
    }
    if (*heightD <= 0) {
        return Bisect(equation, sign, c, d);
    }
    const double bottom = std::expm1(*heightC < *heightD ? c : d);
    if (!Satisfies(equation, bottom)) {
        return std::nullopt;
    }
    return bottom;
}

template <class Equation>
std::optional<double> NearestRoot(const Equation& equation, double guess) {
    const double u0 = std::log1p(guess);
    const auto heightAtGuess = Height(equation, 1.0, u0);
    if (!heightAtGuess) {
        return std::nullopt;
    }
    const double valueAtGuess = *heightAtGuess;
    if (valueAtGuess == 0) {
        return Satisfies(equation, guess) ? std::optional(guess) : std::nullopt;
    }
    const double sign = valueAtGuess > 0 ? 1.0 : -1.0;

    // Whether the height at u, moving away from the guess in `direction`, is on the way up,
    // judged against a point just short of u.
    const auto rising = [&](double u, double height, double direction) {
        const double inside = u - direction * kSlopeStep * std::max(1.0, std::fabs(u));
        const auto heightInside = Height(equation, sign, inside);
        return heightInside && height > *heightInside;
    };

    struct Side {
        double limit;     // log(1+r) where this side's search ends
        double direction; // +1 or -1 in log(1+r)
        double step;      // distance in log(1+r) of the next probe from the guess
        double u;         // the last probe, in log(1+r)
        bool rising;      // whether the height was on the way up there
        bool open;

        double Next(double from) const {
            const double next = from + direction * step;
            return direction > 0 ? std::min(next, limit) : std::max(next, limit);
        }
    };
    const auto startTowards = [&](double growthLimit, double direction) {
        const double limit = std::log(growthLimit);
        return Side{.limit = limit,
                    .direction = direction,
                    .step = kFirstStep,
                    .u = u0,
                    .rising = rising(u0, sign * valueAtGuess, direction),
                    .open = direction * (limit - u0) > 0};
    };
    Side sides[] = {startTowards(kMaxGrowth, 1), startTowards(kMinGrowth, -1)};
    const auto distance = [guess](double u) { return std::fabs(std::expm1(u) - guess); };

    std::optional<double> best;
    double bestDistance = std::numeric_limits<double>::infinity();
    while (true) {
        Side* side = nullptr;
        for (Side& s : sides) {
            if (s.open && (side == nullptr || distance(s.Next(u0)) < distance(side->Next(u0)))) {
                side = &s;
            }
        }
        if (side == nullptr) {
            return best;
        }
        // Once a root is known, a side is only worth searching while it could hold a nearer one.
        if (distance(side->u) >= bestDistance) {
            side->open = false;
            continue;
        }
        const double u = side->Next(u0);
        const auto height = Height(equation, sign, u);
        std::optional<double> root;
        if (!height) {
            side->open = false;
        } else if (*height <= 0) {
            side->open = false;
            root = Bisect(equation, sign, side->u, u);
        } else {
            // Falling past the last probe and rising into this one: a dip lies between, which
            // may hide two roots.
            const bool risingHere = rising(u, *height, side->direction);
            if (!side->rising && risingHere) {
                root = RootInDip(equation, sign, side->u, u);
            }
            side->u = u;
            side->rising = risingHere;
            side->step += std::min(side->step, kMaxSpacing);
            side->open = !root && u != side->limit;
        }
        if (root && Satisfies(equation, *root) && std::fabs(*root - guess) < bestDistance) {
            best = root;
            bestDistance = std::fabs(*root - guess);
        }
    }
}

template <class Equation>
std::optional<double> SolveForRate(const Equation& equation, double guess) {
    if (!std::isfinite(guess) || guess <= -1) {
        return std::nullopt;
    }
    if (const auto r = NewtonFrom(equation, guess); r && Satisfies(equation, *r)) {
        return r;
    }
    return NearestRoot(equation, guess);
}

// The root of an annuity equation that has exactly one (see AnnuityEquation::CountRates),
// starting one Halley step from a rate of 0 (see InLogsAtZero).
std::optional<double> UniqueRate(const AnnuityEquation& equation) {
    constexpr double kOpen = std::numeric_limits<double>::infinity();
    const double start = HalleyStep(equation.InLogsAtZero());
    const auto u =
        RootInBracket([&equation](double v) { return equation.InLogs(v); }, -kOpen, kOpen,
                      equation.SignAtHighRates(), std::isfinite(start) ? start : 0);
    return u ? std::optional(std::expm1(*u)) : std::nullopt;
}

// An annuity equation with none or two roots (see AnnuityEquation::CountRates) has the same sign
// at both ends and turns once (see TurningPoint), so its roots are there exactly where the turn
// crosses to the other sign, one on either side of it. Of two, the one Newton reaches from the
// guess, as in a spreadsheet, or else the one nearer the guess, as the general route would give;
// a turn that only touches zero is a double root. Empty where this cannot be settled (the turn or
// a root beyond reach), which leaves the equation to the general route; an empty inside means
// no rate.
std::optional<std::optional<double>> PairedRates(const AnnuityEquation& equation, double guess) {
    constexpr double kOpen = std::numeric_limits<double>::infinity();
    if (!equation.Turns()) {
        return std::optional<double>(); // one sign throughout
    }
    const auto turn = equation.TurningPoint();
    if (!turn) {
        return std::nullopt;
    }
    const double sign = equation.SignAtHighRates();
    const LogRatio atTurn = equation.InLogs(*turn);
    if (std::isnan(atTurn.value)) {
        return std::nullopt;
    }
    if (atTurn.value * sign > 0) {
        const double r = std::expm1(*turn);
        return Satisfies(equation, r) ? std::optional(r) : std::optional<double>();
    }
    if (const auto r = NewtonFrom(equation, guess); r && Satisfies(equation, *r)) {
        return r;
    }
    // Each search starts half the gap between the roots of the quadratic model at the turn away
    // from it (at most kFirstReach), or close by where that model has none.
    const double spread = std::sqrt(atTurn.slope * atTurn.slope - 2 * atTurn.value * atTurn.bend) /
                          std::fabs(atTurn.bend);
    const double offset =
        std::isfinite(spread) && spread > 0 ? std::min(spread, kFirstReach) : kFirstStep;
    const auto f = [&equation](double v) { return equation.InLogs(v); };
    const auto lower = RootInBracket(f, -kOpen, *turn, -sign, *turn - offset);
    const auto upper = RootInBracket(f, *turn, kOpen, sign, *turn + offset);
    std::optional<double> best;
    for (const auto& u : {lower, upper}) {
        if (u && Satisfies(equation, std::expm1(*u)) &&
            (!best || std::fabs(std::expm1(*u) - guess) < std::fabs(*best - guess))) {
            best = std::expm1(*u);
        }
    }
    if (!best) {
        return std::nullopt;
    }
    return best;
}

} // namespace
} // namespace finance

std::optional<double> PV(double rate, double nper, double pmt, double fv, double type) {
    if (!finance::AllFinite({rate, nper, pmt, fv, type}) || rate <= -1) {
        return std::nullopt;
    }
    if (rate == 0) {
        return finance::IfFinite(-fv - pmt * nper);
    }
    // Multiplying by exp(-n*log(1+r)) rather than dividing by (1+r)^n keeps long horizons finite.
    const double nu = nper * std::log1p(rate);
    return finance::IfFinite(-fv * std::exp(-nu) +
                             pmt * finance::DueFactor(rate, type) * std::expm1(-nu) / rate);
}

std::optional<double> FV(double rate, double nper, double pmt, double pv, double type) {
    if (!finance::AllFinite({rate, nper, pmt, pv, type}) || rate <= -1) {
        return std::nullopt;
    }
    if (rate == 0) {
        return finance::IfFinite(-pv - pmt * nper);
    }
    const double nu = nper * std::log1p(rate);
    return finance::IfFinite(-pv * std::exp(nu) -
                             pmt * finance::DueFactor(rate, type) * std::expm1(nu) / rate);
}

std::optional<double> PMT(double rate, double nper, double pv, double fv, double type) {
    if (!finance::AllFinite({rate, nper, pv, fv, type}) || rate <= -1 || nper == 0) {
        return std::nullopt;
    }
    if (rate == 0) {
        return finance::IfFinite(-(pv + fv) / nper);
    }
    // Both forms are the same quotient; the second is the first divided through by (1+r)^n, for
    // when that factor would overflow.
    const double nu = nper * std::log1p(rate);
    const double due = finance::DueFactor(rate, type);
    if (nu <= 0) {
        return finance::IfFinite(-(pv * std::exp(nu) + fv) * rate / (due * std::expm1(nu)));
    }
    return finance::IfFinite(-(pv + fv * std::exp(-nu)) * rate / (due * -std::expm1(-nu)));
}

std::optional<double> NPer(double rate, double pmt, double pv, double fv, double type) {
    if (!finance::AllFinite({rate, pmt, pv, fv, type}) || rate <= -1) {
        return std::nullopt;
    }
    if (rate == 0) {
        if (pmt == 0) {
            return std::nullopt;
        }
        return finance::IfFinite(-(pv + fv) / pmt);
    }
    // (1+r)^n = (a - fv) / (pv + a) with a = pmt*(1+r*t)/r; that ratio minus one is the log1p
    // argument below, which keeps precision when the ratio is near 1.
    const double a = pmt * finance::DueFactor(rate, type) / rate;
    const double excess = -(pv + fv) / (pv + a);
    if (!std::isfinite(excess) || excess <= -1) {
        return std::nullopt;
    }
    return finance::IfFinite(std::log1p(excess) / std::log1p(rate));
}

std::optional<double> Rate(double nper, double pmt, double pv, double fv, double type,
                           double guess) {
    if (!finance::AllFinite({nper, pmt, pv, fv, type}) || !std::isfinite(guess) || guess <= -1) {
        return std::nullopt;
    }
    const finance::AnnuityEquation equation(nper, pmt, pv, fv, type);
    if (equation.Vanishes()) {
        return guess; // nothing to balance: every rate does
    }
    switch (equation.CountRates()) {
    case finance::RateRoots::None:
        return std::nullopt;
    case finance::RateRoots::One:
        if (const auto r = finance::UniqueRate(equation); r && finance::Satisfies(equation, *r)) {
            return r;
        }
        break;
    case finance::RateRoots::NoneOrTwo:
        if (const auto settled = finance::PairedRates(equation, guess)) {
            return *settled;
        }
        break;
    case finance::RateRoots::Unknown:
        break;
    }
    return finance::SolveForRate(equation, guess);
}

std::optional<double> NPV(double rate, std::span<const double> values) {
    if (!std::isfinite(rate) || rate <= -1 || !finance::AllFinite(values)) {
        return std::nullopt;
    }
    const double x = 1 / (1 + rate);
    double sum = 0;
    for (auto v = values.rbegin(); v != values.rend(); ++v) {
        sum = (sum + *v) * x;
    }
    return finance::IfFinite(sum);
}

std::optional<double> IRR(std::span<const double> values, double guess) {
    if (values.size() < 2 || !finance::AllFinite(values)) {
        return std::nullopt;
    }
    const bool gains = std::any_of(values.begin(), values.end(), [](double v) { return v > 0; });
    const bool losses = std::any_of(values.begin(), values.end(), [](double v) { return v < 0; });
    if (!gains || !losses) {
        return std::nullopt;
    }
    return finance::SolveForRate(finance::CashFlowEquation(values), guess);
}

} // namespace marovin
