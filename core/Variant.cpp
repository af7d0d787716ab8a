/*
 * Turns whichever alternative a Variant holds into a double, std::visit choosing the overload that
 * matches the held type.
 */
#include "core/Variant.h"

#include "platform/Numbers.h"

namespace marovin {

double VariantToDouble(const Variant& v) {
    struct ToDouble {
        double operator()(std::monostate) const { return 0.0; }
        double operator()(std::int16_t x) const { return x; }
        double operator()(std::int32_t x) const { return x; }
        double operator()(float x) const { return static_cast<double>(x); }
        double operator()(double x) const { return x; }
        // A text goes through Val; an empty variant gives 0.
        double operator()(const std::string& x) const { return Val(x); }
    };
    return std::visit(ToDouble{}, v);
}

} // namespace marovin
