#pragma once

// A value that may be empty, a whole number, a single, a double or a text: what a worksheet
// variable holds (its value, bounds and step), since templates declare each in the type that
// suits it.

#include <cstdint>
#include <string>
#include <variant>

namespace marovin {

using Variant =
    std::variant<std::monostate, std::int16_t, std::int32_t, float, double, std::string>;

inline bool IsEmpty(const Variant& v) {
    return std::holds_alternative<std::monostate>(v);
}

// The number a variant holds: empty is 0, a text is read as its leading number.
double VariantToDouble(const Variant& v);

} // namespace marovin
