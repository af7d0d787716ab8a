#include "core/NumberText.h"

#include "platform/Dialogs.h"
#include "platform/MarovinError.h"
#include "platform/Numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <optional>

namespace marovin {
namespace number_text {
namespace {

// Inserts at most two separators into a run of integer digits (a leading "-" is kept in front
// and not counted). Ten digits come out as 1234,567,890: no value in a problem comes near it.
std::string groupDigits(std::string_view integerPart) {
    std::string sign;
    if (!integerPart.empty() && integerPart.front() == '-') {
        sign = "-";
        integerPart.remove_prefix(1);
    }
    const std::size_t n = integerPart.size();
    std::string out(integerPart);
    if (n >= 7) {
        out.insert(n - 3, ",");
        out.insert(n - 6, ",");
    } else if (n >= 4) {
        out.insert(n - 3, ",");
    }
    return sign + out;
}

// The rounding done through snprintf, for what the whole-number path below does not take.
std::string FormatDecimalsPrinted(float value, std::int16_t decimals) {
    const auto n = static_cast<std::size_t>(decimals);
    double e = std::fabs(static_cast<double>(value)) * std::pow(10.0, decimals);
    if (e - Int(e) >= 0.5) {
        e += 1.0;
    }
    char buf[400];
    std::snprintf(buf, sizeof buf, "%.0f", Int(e));
    std::string digits(buf);
    if (digits.size() < n + 1) {
        digits.insert(0, n + 1 - digits.size(), '0');
    }
    if (n > 0) {
        digits.insert(digits.size() - n, ".");
    }
    return value < 0.0f ? "-" + digits : digits;
}

// The magnitude of `value` times 10^decimals, a half rounded up, as a whole number below 2^64,
// for a count of decimals with an exact power of ten: every power up to 10^22 is a double exactly,
// and pow returns it exactly. None for anything else (a NaN, an infinity, too large a figure or
// too many decimals), which goes through snprintf as it always has.
struct Whole {
    double value;
    double scale;
};

std::optional<Whole> ScaledWhole(float value, std::int16_t decimals) {
    static constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                              1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                              1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    if (decimals < 0 || decimals >= static_cast<std::int16_t>(std::size(kPowersOfTen))) {
        return std::nullopt;
    }
    const double scale = kPowersOfTen[decimals];
    double e = std::fabs(static_cast<double>(value)) * scale;
    if (e - Int(e) >= 0.5) {
        e += 1.0;
    }
    const double whole = Int(e);
    if (!(whole < 0x1p64)) {
        return std::nullopt;
    }
    return Whole{whole, scale};
}

} // namespace
} // namespace number_text

std::string FormatDecimals(float value, std::int16_t decimals) {
    if (value == 0.0f) {
        return "0";
    }
    // The scaled value rounded down is a whole number, which "%.0f" prints digit for digit as an
    // integer does.
    const std::optional<number_text::Whole> scaled = number_text::ScaledWhole(value, decimals);
    if (!scaled) {
        return number_text::FormatDecimalsPrinted(value, decimals);
    }
    const double whole = scaled->value;
    char digits[24] = {};
    const auto printed = std::to_chars(digits, std::end(digits), static_cast<std::uint64_t>(whole));
    const auto count = static_cast<std::size_t>(printed.ptr - digits);
    const auto n = static_cast<std::size_t>(decimals);
    // At least one digit before the point: zeros in front as needed.
    char padded[48];
    const std::size_t length = std::max(count, n + 1);
    std::fill(padded, padded + (length - count), '0');
    std::copy(digits, digits + count, padded + (length - count));
    std::string text;
    text.reserve(length + 2);
    if (value < 0.0f) {
        text.push_back('-');
    }
    text.append(padded, length - n);
    if (n > 0) {
        text.push_back('.');
        text.append(padded + (length - n), n);
    }
    return text;
}

double DecimalsValue(float value, std::int16_t decimals) {
    if (value == 0.0f) {
        return 0.0;
    }
    // The text holds the whole number over 10^decimals exactly, and reading it rounds that to the
    // nearest double, as one division of the two exact doubles does.
    const std::optional<number_text::Whole> scaled = number_text::ScaledWhole(value, decimals);
    if (!scaled) {
        return Val(FormatDecimals(value, decimals));
    }
    const double magnitude = scaled->value / scaled->scale;
    return value < 0.0f ? -magnitude : magnitude;
}

std::string AddThousandsSeparators(std::string_view text) {
    if (text.find('.') != std::string_view::npos) {
        return AddThousandsSeparatorsDecimal(text);
    }
    return number_text::groupDigits(text);
}

std::string AddThousandsSeparatorsDecimal(std::string_view text) {
    const std::size_t point = text.rfind('.');
    if (point == std::string_view::npos) {
        return number_text::groupDigits(text);
    }
    const std::string_view integerPart = text.substr(0, point);
    const std::string_view tail = text.substr(point);
    const std::string grouped = number_text::groupDigits(integerPart);
    const double value = Val(text);
    if (value > 0.0 && value < 1.0 && (integerPart.empty() || integerPart.front() != '0')) {
        return "0" + grouped + std::string(tail);
    }
    return grouped + std::string(tail);
}

float RoundTo(float value, std::int16_t decimals) {
    float p = 1.0f;
    for (int i = 0; i < decimals; ++i) {
        p *= 10.0f;
    }
    float y = value * p;
    if (y - Int(y) >= 0.5f) {
        y += 1.0f;
    }
    return Int(y) / p;
}

std::string WithUnits(std::string_view prefix, std::string_view figure, std::string_view suffix) {
    std::string text(prefix);
    text.append(figure);
    text.append(suffix);
    return text;
}

std::string SignAfterPrefix(std::string_view text, std::string_view prefix) {
    if (prefix.empty() || !text.starts_with('-') || !text.substr(1).starts_with(prefix)) {
        return std::string(text);
    }
    return std::string(prefix) + "-" + std::string(text.substr(1 + prefix.size()));
}

// The dollar sign goes in front of the whole text, a minus sign included ("$-67"): a template
// whose own wording puts the sign first writes it so itself.
std::string PrefixDollar(std::string_view text) {
    return "$" + std::string(text);
}
std::string FormatMillions(std::string_view text) {
    return "$" + std::string(text) + " million";
}
std::string SuffixPercent(std::string_view text) {
    return std::string(text) + "%";
}
std::string SuffixBasisPoints(std::string_view text) {
    return std::string(text) + " basis points";
}
std::string SuffixYears(std::string_view text) {
    return std::string(text) + " years";
}
std::string SuffixHalfYears(std::string_view text) {
    return std::string(text) + " half-yrs";
}

float MinSingle(float a, float b) {
    return a >= b ? b : a;
}
float MaxSingle(float a, float b) {
    return a >= b ? a : b;
}

std::int16_t DigitsOnlyKey(std::int16_t& keyCode) {
    constexpr std::int16_t kBackspace = 8;
    if (keyCode != kBackspace && (keyCode < '0' || keyCode > '9')) {
        keyCode = 0;
        Beep();
    }
    return keyCode;
}

namespace number_text {
namespace {

// A plain decimal ("-217174.265", "0.125") rounded to `decimals` on its own digits, halves up
// on the magnitude, every decimal written.
std::string RoundedDecimal(std::string_view text, std::int16_t decimals) {
    if (decimals < 0 || decimals > 9) {
        throw MarovinError("RoundedText: " + std::to_string(decimals) + " decimals");
    }
    const bool negative = !text.empty() && text.front() == '-';
    if (negative) {
        text.remove_prefix(1);
    }
    const std::size_t point = std::min(text.find('.'), text.size());
    const std::string_view whole = text.substr(0, point);
    const std::string_view fraction =
        point < text.size() ? text.substr(point + 1) : std::string_view();
    const auto n = static_cast<std::size_t>(decimals);
    std::string digits = (whole.empty() ? std::string("0") : std::string(whole)) +
                         std::string(fraction.substr(0, n)) +
                         std::string(n - std::min(n, fraction.size()), '0');
    if (fraction.size() > n && fraction[n] >= '5') {
        std::size_t i = digits.size();
        while (i > 0 && digits[i - 1] == '9') {
            digits[--i] = '0';
        }
        if (i == 0) {
            digits.insert(digits.begin(), '1');
        } else {
            ++digits[i - 1];
        }
    }
    const std::size_t first = std::min(digits.find_first_not_of('0'), digits.size() - n - 1);
    digits.erase(0, first);
    const bool zero = digits.find_first_not_of('0') == std::string::npos;
    if (n > 0) {
        digits.insert(digits.size() - n, ".");
    }
    return negative && !zero ? "-" + digits : digits;
}

// The shortest decimal that reads back to `value`, in fixed notation.
template <typename Number> std::string ShortestDecimal(Number value) {
    char buf[400];
    const std::to_chars_result r =
        std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
    return std::string(buf, r.ptr);
}

} // namespace
} // namespace number_text

std::string RoundedText(double value, std::int16_t decimals) {
    // Infinity or NaN (a worksheet figure divided by zero) is passed on as it is.
    return std::isfinite(value)
               ? number_text::RoundedDecimal(number_text::ShortestDecimal(value), decimals)
               : number_text::ShortestDecimal(value);
}

std::string RoundedText(float value, std::int16_t decimals) {
    return std::isfinite(value)
               ? number_text::RoundedDecimal(number_text::ShortestDecimal(value), decimals)
               : number_text::ShortestDecimal(value);
}

double Settled(double figure) {
    if (!std::isfinite(figure) || figure == 0.0) {
        return figure;
    }
    // The decimals that leave twelve significant digits; to_chars rounds the binary value to
    // them exactly.
    const int exponent = static_cast<int>(std::floor(std::log10(std::abs(figure))));
    const int precision = std::clamp(11 - exponent, 0, 40);
    char buf[400];
    const std::to_chars_result r =
        std::to_chars(buf, buf + sizeof buf, figure, std::chars_format::fixed, precision);
    return Val(std::string_view(buf, static_cast<std::size_t>(r.ptr - buf)));
}

} // namespace marovin
