#include "platform/Numbers.h"

#include "platform/MarovinError.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace marovin {
namespace numbers {
namespace {

template <typename T> T roundHalfEven(double x, const char* name) {
    const double r = std::nearbyint(x); // the default rounding mode is to nearest, ties to even
    if (!(r >= static_cast<double>(std::numeric_limits<T>::min()) &&
          r <= static_cast<double>(std::numeric_limits<T>::max()))) {
        char text[64];
        std::snprintf(text, sizeof text, "%s: overflow converting %.17g", name, x);
        throw MarovinError(text);
    }
    return static_cast<T>(r);
}

// `digits` significant digits; exponent form from 10^digits up and below 10^-4.
std::string generalText(double x, int digits) {
    if (x == 0.0) {
        return "0";
    }
    if (!std::isfinite(x)) {
        return std::isnan(x) ? "NaN" : (x < 0 ? "-Inf" : "Inf");
    }
    // Round to the significant digits first: the exponent after rounding decides the form
    // (9999999.6 as a single is 1E+07, not 9999999.6).
    // to_chars, unlike printf, ignores the C locale, which the windowing library sets from the
    // user's environment: a German desktop must not turn 0.5 into "0,5".
    char buf[64];
    const auto written =
        std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific, digits - 1);
    const std::string text(buf, written.ptr);
    const std::size_t ePos = text.find('e');
    const int exponent = std::atoi(text.c_str() + ePos + 1);
    const bool negative = text[0] == '-';
    std::string mantissa; // the significant digits alone, without the point
    for (std::size_t i = negative ? 1 : 0; i < ePos; ++i) {
        if (text[i] != '.') {
            mantissa += text[i];
        }
    }
    while (mantissa.size() > 1 && mantissa.back() == '0') {
        mantissa.pop_back();
    }

    std::string out = negative ? "-" : "";
    if (exponent >= digits || exponent < -4) {
        out += mantissa.substr(0, 1);
        if (mantissa.size() > 1) {
            out += "." + mantissa.substr(1);
        }
        const int e = std::abs(exponent);
        out += exponent < 0 ? "E-" : "E+";
        return out + (e < 10 ? "0" : "") + std::to_string(e);
    }
    if (exponent < 0) {
        return out + "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + mantissa;
    }
    const auto intDigits = static_cast<std::size_t>(exponent + 1);
    if (mantissa.size() <= intDigits) {
        return out + mantissa + std::string(intDigits - mantissa.size(), '0');
    }
    return out + mantissa.substr(0, intDigits) + "." + mantissa.substr(intDigits);
}

} // namespace
} // namespace numbers

std::int16_t CInt(double x) {
    return numbers::roundHalfEven<std::int16_t>(x, "CInt");
}
std::int32_t CLng(double x) {
    return numbers::roundHalfEven<std::int32_t>(x, "CLng");
}

std::string GeneralText(float x) {
    return numbers::generalText(static_cast<double>(x), 7);
}
std::string GeneralText(double x) {
    return numbers::generalText(x, 15);
}
std::string GeneralText(std::int32_t x) {
    return std::to_string(x);
}

double Val(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) {
        ++i;
    }
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        ++i;
    }
    double value = 0.0;
    const char* first = text.data() + i;
    const char* last = text.data() + text.size();
    const auto [end, ec] = std::from_chars(first, last, value, std::chars_format::general);
    if (end == first) {
        return 0.0;
    }
    if (ec == std::errc::result_out_of_range) {
        // from_chars leaves the value alone on overflow and underflow; tell them apart by the
        // exponent's sign.
        const std::string_view digits(first, static_cast<std::size_t>(end - first));
        const std::size_t e = digits.find_first_of("eE");
        const bool tiny =
            e != std::string_view::npos && e + 1 < digits.size() && digits[e + 1] == '-';
        value = tiny ? 0.0 : std::numeric_limits<double>::infinity();
    }
    return negative ? -value : value;
}

float ValSingle(std::string_view text) {
    return static_cast<float>(Val(text));
}

} // namespace marovin
