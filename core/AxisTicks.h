#pragma once

// The ticks of a chart axis as a student reads them: round values (1, 2 or 5 times a power of
// ten apart) that cover the whole range, each labelled like the variable it measures, with the
// variable's decimals and unit.

#include <cstdint>
#include <string>

namespace marovin {

struct AxisTicks {
    double first = 0.0;
    double step = 0.0;
    std::int32_t count = 0;

    // The tick at `i`, 0 to count - 1; a tick at zero is exactly zero.
    double At(std::int32_t i) const;
};

// Ticks over [low, high] at most `maxIntervals` steps apart, the first at or below `low` and the
// last at or above `high`. The step is never finer than the last of `decimals` places, so two
// ticks never read alike. A range without width gets one step around its value.
AxisTicks NiceTicks(double low, double high, std::int32_t maxIntervals, std::int16_t decimals);

// The ticks of `ticks` that lie within [low, high] (a figure within a single's precision of a
// tick counts as on it): the ticks of an axis that ends exactly where its line ends. None where
// no tick lies within.
AxisTicks TicksWithin(const AxisTicks& ticks, double low, double high);

// The label of a tick: the prefix, the value to `decimals` places with thousands separators,
// the suffix ("$20,000.00", "12.50%", "5 years", "1 year", "-$1.50"). Zero reads as zero, never
// "-0".
std::string TickLabel(double value, std::int16_t decimals, const std::string& prefix,
                      const std::string& suffix);

// How an axis writes its ticks: each tick divided by `divisor`, to `decimals` places, between
// `prefix` and `suffix`.
struct TickForm {
    double divisor = 1.0;
    std::int16_t decimals = 0;
    std::string prefix;
    std::string suffix;
};

// The form of the ticks of a variable's axis. Dollar amounts in millions read as millions
// ("$2M", "$2.5M"), with as many decimals as the step needs: amounts the variable holds in
// millions (its unit says " mil" or " million") and whole-dollar amounts whose ticks reach a
// million. Other dollar amounts held to more than cents read in cents, finer only where the step
// is. Any other variable keeps its own unit, and its own decimals up to three; held to more, its
// ticks take as many as their step needs, at least three.
TickForm AxisTickForm(const AxisTicks& ticks, std::int16_t decimals, const std::string& prefix,
                      const std::string& suffix);

// The label of a tick in that form.
std::string TickLabel(double value, const TickForm& form);

} // namespace marovin
