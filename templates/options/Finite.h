#pragma once

// A computed figure as a single (or a double), or nothing where the computation left the finite
// numbers (an overflow, or a student's figures that no bond or tree can have): the callable-bond
// procedures report such a figure as missing, never as inf or NaN.

#include <cmath>
#include <optional>

namespace marovin::callable {

// The same figure kept in double precision, where a student's answer is worked from it: nothing
// where its single would not be finite, as a stored problem holds it.
inline std::optional<double> FiniteFigure(double value) {
    if (!std::isfinite(static_cast<float>(value))) {
        return std::nullopt;
    }
    return value;
}

inline std::optional<float> FiniteSingle(double value) {
    const auto single = static_cast<float>(value);
    if (!std::isfinite(single)) {
        return std::nullopt;
    }
    return single;
}

} // namespace marovin::callable
