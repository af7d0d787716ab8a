#include "core/AxisTicks.h"

#include "core/NumberText.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

namespace marovin {
namespace {

// Ticks closer to a whole number of steps than this count as on it: floating-point noise.
constexpr double kSnap = 1e-9;
// The relative precision of a single (FLT_EPSILON).
constexpr double kSingleNoise = 1.2e-7;
constexpr double kMillion = 1e6;
// Amounts in millions are written to thousandths at most ("$8.123 million").
constexpr std::int16_t kMillionsDecimals = 3;
// A tick keeps its variable's decimals up to this many; a variable held to more places (a
// monthly rate to six) has ticks to as many places as their step needs, no fewer than these.
constexpr std::int16_t kTickDecimals = 3;
constexpr std::int16_t kCentDecimals = 2;

bool IsMillionsUnit(const std::string& suffix) {
    return suffix == " mil" || suffix == " million";
}

// As few places as write `step` exactly, up to `most`.
std::int16_t StepPlaces(double step, std::int16_t most) {
    std::int16_t places = 0;
    while (places < most) {
        const double scaled = step * std::pow(10.0, places);
        if (std::abs(scaled - std::round(scaled)) <= scaled * kSnap) {
            break;
        }
        ++places;
    }
    return places;
}

} // namespace

double AxisTicks::At(std::int32_t i) const {
    const double value = first + static_cast<double>(i) * step;
    return std::abs(value) < step * kSnap ? 0.0 : value;
}

AxisTicks NiceTicks(double low, double high, std::int32_t maxIntervals, std::int16_t decimals) {
    const double finest = std::pow(10.0, -std::clamp<int>(decimals, 0, 9));
    if (high < low) {
        std::swap(low, high);
    }
    const std::int32_t intervals = std::max<std::int32_t>(maxIntervals, 1);
    const double raw = std::max((high - low) / intervals, finest);
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    double step = 10.0 * magnitude;
    for (const double factor : std::array{1.0, 2.0, 5.0}) {
        // A little below the raw step still counts, so 20 over 4 intervals is a step of 5.
        if (factor * magnitude >= raw * (1.0 - kSnap)) {
            step = factor * magnitude;
            break;
        }
    }
    step = std::max(step, finest);
    // The figures a graph plots are singles: within their own precision of a tick they are on it.
    const double noise =
        std::max(kSnap, kSingleNoise * std::max(std::abs(low), std::abs(high)) / step);
    AxisTicks ticks;
    ticks.step = step;
    ticks.first = std::floor(low / step + noise) * step;
    double last = std::ceil(high / step - noise) * step;
    if (last <= ticks.first) {
        last = ticks.first + step;
    }
    ticks.count = static_cast<std::int32_t>(std::lround((last - ticks.first) / step)) + 1;
    return ticks;
}

AxisTicks TicksWithin(const AxisTicks& ticks, double low, double high) {
    AxisTicks within;
    within.step = ticks.step;
    if (!(ticks.step > 0.0) || ticks.count < 1 || high < low) {
        return within;
    }
    const double noise =
        std::max(kSnap, kSingleNoise * std::max(std::abs(low), std::abs(high)) / ticks.step);
    const double from = std::max(std::ceil((low - ticks.first) / ticks.step - noise), 0.0);
    const double to = std::min(std::floor((high - ticks.first) / ticks.step + noise),
                               static_cast<double>(ticks.count - 1));
    if (to < from) {
        return within;
    }
    within.first = ticks.At(static_cast<std::int32_t>(from));
    within.count = static_cast<std::int32_t>(to - from) + 1;
    return within;
}

std::string TickLabel(double value, std::int16_t decimals, const std::string& prefix,
                      const std::string& suffix) {
    const int places = std::clamp<int>(decimals, 0, 9);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", places, std::abs(value));
    const std::string digits = AddThousandsSeparators(buf);
    // A value that rounds to zero has no sign.
    const bool negative = value < 0.0 && digits.find_first_not_of("0.,") != std::string::npos;
    // One of a counted unit reads in the singular: "1 year", not "1 years".
    std::string unit = suffix;
    if (digits == "1" && unit.size() > 2 && unit.front() == ' ' && unit.back() == 's') {
        unit.pop_back();
    }
    return WithUnits(prefix, (negative ? "-" : "") + digits, unit);
}

TickForm AxisTickForm(const AxisTicks& ticks, std::int16_t decimals, const std::string& prefix,
                      const std::string& suffix) {
    const bool money = prefix == "$";
    double divisor = 0.0;
    if (money && IsMillionsUnit(suffix)) {
        divisor = 1.0;
    } else if (money && suffix.empty() && ticks.count > 0 &&
               std::max(std::abs(ticks.first), std::abs(ticks.At(ticks.count - 1))) >= kMillion) {
        divisor = kMillion;
    }
    if (divisor == 0.0) {
        if (money && decimals > kCentDecimals) {
            // A price to the tenth of a cent reads in cents on an axis, finer only where the
            // step itself is.
            return {1.0, std::max(kCentDecimals, StepPlaces(ticks.step, decimals)), prefix, suffix};
        }
        const std::int16_t places = decimals <= kTickDecimals
                                        ? decimals
                                        : std::max(kTickDecimals, StepPlaces(ticks.step, decimals));
        return {1.0, places, prefix, suffix};
    }
    // As few places as write the step exactly: none for a whole step, one for 0.5, two for 0.25.
    return {divisor, StepPlaces(ticks.step / divisor, kMillionsDecimals), prefix, "M"};
}

std::string TickLabel(double value, const TickForm& form) {
    return TickLabel(value / form.divisor, form.decimals, form.prefix, form.suffix);
}

} // namespace marovin
