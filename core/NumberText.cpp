#include "NumberText.h"

#include "platform/Dialogs.h"
#include "platform/Numbers.h"

#include <cmath>
#include <cstdio>

namespace marovin {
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

} // namespace

std::string FormatDecimals(float value, std::int16_t decimals) {
    if (value == 0.0f) {
        return "0";
    }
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

std::string AddThousandsSeparators(std::string_view text) {
    if (text.find('.') != std::string_view::npos) {
        return AddThousandsSeparatorsDecimal(text);
    }
    return groupDigits(text);
}

std::string AddThousandsSeparatorsDecimal(std::string_view text) {
    const std::size_t point = text.rfind('.');
    if (point == std::string_view::npos) {
        return groupDigits(text);
    }
    const std::string_view integerPart = text.substr(0, point);
    const std::string_view tail = text.substr(point);
    const std::string grouped = groupDigits(integerPart);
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

std::string PrefixDollar(std::string_view text) { return "$" + std::string(text); }
std::string FormatMillions(std::string_view text) { return "$" + std::string(text) + " million"; }
std::string SuffixPercent(std::string_view text) { return std::string(text) + "%"; }
std::string SuffixBasisPoints(std::string_view text) { return std::string(text) + " basis points"; }
std::string SuffixYears(std::string_view text) { return std::string(text) + " years"; }
std::string SuffixHalfYears(std::string_view text) { return std::string(text) + " half-yrs"; }

float MinSingle(float a, float b) { return a >= b ? b : a; }
float MaxSingle(float a, float b) { return a >= b ? a : b; }

std::int16_t DigitsOnlyKey(std::int16_t& keyCode) {
    constexpr std::int16_t kBackspace = 8;
    if (keyCode != kBackspace && (keyCode < '0' || keyCode > '9')) {
        keyCode = 0;
        Beep();
    }
    return keyCode;
}

} // namespace marovin
