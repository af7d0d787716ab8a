#pragma once

// What the worksheet tests of the templates share.

#include "core/Variant.h"

#include <cstdint>
#include <limits>
#include <sstream>
#include <string>
#include <variant>

namespace marovin::test {

// A variant with the type it holds, so that 30 and 30.0 do not pass for each other.
inline std::string Typed(const Variant& v) {
    std::ostringstream out;
    out.precision(std::numeric_limits<double>::max_digits10);
    if (const auto* w = std::get_if<std::int16_t>(&v)) {
        out << "int16 " << *w;
    } else if (const auto* s = std::get_if<float>(&v)) {
        out << "single " << *s;
    } else if (const auto* d = std::get_if<double>(&v)) {
        out << "double " << *d;
    } else if (const auto* text = std::get_if<std::string>(&v)) {
        out << "text " << *text;
    } else {
        out << "other " << VariantToDouble(v);
    }
    return out.str();
}

} // namespace marovin::test
