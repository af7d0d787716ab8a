#pragma once

// A computed figure as a single, or nothing where the computation left the finite numbers
// (an overflow, or a student's figures that no bond or tree can have): the callable-bond
// procedures report such a figure as missing, never as inf or NaN.

#include <cmath>
#include <optional>

namespace marovin::callable {

inline std::optional<float> FiniteSingle(double value) {
    const auto single = static_cast<float>(value);
    if (!std::isfinite(single)) {
        return std::nullopt;
    }
    return single;
}

} // namespace marovin::callable
