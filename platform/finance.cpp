#include "finance.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>

namespace marovin {
namespace {

// The root-finding policy and its reasons are described beside Rate and IRR in finance.h.
constexpr int kMaxNewtonSteps = 100;
constexpr double kStepTolerance = 1e-10;
constexpr double kResidualTolerance = 1e-9;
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

// The equation's value at a rate, scaled by a positive factor where that keeps it finite, beside
// the sum of the magnitudes of its terms under the same scaling. The sign is the equation's.
struct Balance {
    double value;
    double scale;
};

struct ValueAndSlope {
    double value;
    double slope;
};

// pv*(1+r)^n + pmt*(1+r*t)*((1+r)^n - 1)/r + fv as a function of r.
class AnnuityEquation {
public:
    AnnuityEquation(double nper, double pmt, double pv, double fv, double type)
        : m_nper(nper), m_pmt(pmt), m_pv(pv), m_fv(fv), m_due(type != 0 ? 1.0 : 0.0) {}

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

private:
    double m_nper;
    double m_pmt;
    double m_pv;
    double m_fv;
    double m_due;
};

// sum of values[i] / (1+r)^i for i = 0 .. n-1, as a function of r.
class CashFlowEquation {
public:
    explicit CashFlowEquation(std::span<const double> values) : m_values(values) {}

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
    // do not overflow; for r >= 0 as it stands, a polynomial in 1/(1+r) <= 1.
    Balance Balanced(double r) const {
        Balance sum{0, 0};
        const auto add = [&sum](double x, double v) {
            sum.value = sum.value * x + v;
            sum.scale = sum.scale * x + std::fabs(v);
        };
        if (r < 0) {
            for (const double v : m_values) {
                add(1 + r, v);
            }
        } else {
            for (auto v = m_values.rbegin(); v != m_values.rend(); ++v) {
                add(1 / (1 + r), *v);
            }
        }
        return sum;
    }

private:
    std::span<const double> m_values;
};

template <class Equation> bool Satisfies(const Equation& equation, double r) {
    if (!std::isfinite(r) || 1 + r < kMinGrowth) {
        return false;
    }
    const Balance b = equation.Balanced(r);
    return std::isfinite(b.value) && std::isfinite(b.scale) &&
           std::fabs(b.value) <= kResidualTolerance * b.scale;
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
// where this height falls to zero or below. Empty where the equation cannot be evaluated.
template <class Equation>
std::optional<double> Height(const Equation& equation, double sign, double u) {
    const double height = sign * equation.Balanced(std::expm1(u)).value;
    if (!std::isfinite(height)) {
        return std::nullopt;
    }
    return height;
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
    const double valueAtGuess = equation.Balanced(guess).value;
    if (!std::isfinite(valueAtGuess)) {
        return std::nullopt;
    }
    if (valueAtGuess == 0) {
        return guess;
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

} // namespace

std::optional<double> PV(double rate, double nper, double pmt, double fv, double type) {
    if (!AllFinite({rate, nper, pmt, fv, type}) || rate <= -1) {
        return std::nullopt;
    }
    if (rate == 0) {
        return IfFinite(-fv - pmt * nper);
    }
    // Multiplying by exp(-n*log(1+r)) rather than dividing by (1+r)^n keeps long horizons finite.
    const double nu = nper * std::log1p(rate);
    return IfFinite(-fv * std::exp(-nu) + pmt * DueFactor(rate, type) * std::expm1(-nu) / rate);
}

std::optional<double> FV(double rate, double nper, double pmt, double pv, double type) {
    if (!AllFinite({rate, nper, pmt, pv, type}) || rate <= -1) {
        return std::nullopt;
    }
    if (rate == 0) {
        return IfFinite(-pv - pmt * nper);
    }
    const double nu = nper * std::log1p(rate);
    return IfFinite(-pv * std::exp(nu) - pmt * DueFactor(rate, type) * std::expm1(nu) / rate);
}

std::optional<double> PMT(double rate, double nper, double pv, double fv, double type) {
    if (!AllFinite({rate, nper, pv, fv, type}) || rate <= -1 || nper == 0) {
        return std::nullopt;
    }
    if (rate == 0) {
        return IfFinite(-(pv + fv) / nper);
    }
    // Both forms are the same quotient; the second is the first divided through by (1+r)^n, for
    // when that factor would overflow.
    const double nu = nper * std::log1p(rate);
    const double due = DueFactor(rate, type);
    if (nu <= 0) {
        return IfFinite(-(pv * std::exp(nu) + fv) * rate / (due * std::expm1(nu)));
    }
    return IfFinite(-(pv + fv * std::exp(-nu)) * rate / (due * -std::expm1(-nu)));
}

std::optional<double> NPer(double rate, double pmt, double pv, double fv, double type) {
    if (!AllFinite({rate, pmt, pv, fv, type}) || rate <= -1) {
        return std::nullopt;
    }
    if (rate == 0) {
        if (pmt == 0) {
            return std::nullopt;
        }
        return IfFinite(-(pv + fv) / pmt);
    }
    // (1+r)^n = (a - fv) / (pv + a) with a = pmt*(1+r*t)/r; that ratio minus one is the log1p
    // argument below, which keeps precision when the ratio is near 1.
    const double a = pmt * DueFactor(rate, type) / rate;
    const double excess = -(pv + fv) / (pv + a);
    if (!std::isfinite(excess) || excess <= -1) {
        return std::nullopt;
    }
    return IfFinite(std::log1p(excess) / std::log1p(rate));
}

std::optional<double> Rate(double nper, double pmt, double pv, double fv, double type,
                           double guess) {
    if (!AllFinite({nper, pmt, pv, fv, type})) {
        return std::nullopt;
    }
    return SolveForRate(AnnuityEquation(nper, pmt, pv, fv, type), guess);
}

std::optional<double> NPV(double rate, std::span<const double> values) {
    if (!std::isfinite(rate) || rate <= -1 || !AllFinite(values)) {
        return std::nullopt;
    }
    const double x = 1 / (1 + rate);
    double sum = 0;
    for (auto v = values.rbegin(); v != values.rend(); ++v) {
        sum = (sum + *v) * x;
    }
    return IfFinite(sum);
}

std::optional<double> IRR(std::span<const double> values, double guess) {
    if (values.size() < 2 || !AllFinite(values)) {
        return std::nullopt;
    }
    const bool gains = std::any_of(values.begin(), values.end(), [](double v) { return v > 0; });
    const bool losses = std::any_of(values.begin(), values.end(), [](double v) { return v < 0; });
    if (!gains || !losses) {
        return std::nullopt;
    }
    return SolveForRate(CashFlowEquation(values), guess);
}

} // namespace marovin
