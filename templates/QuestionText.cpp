#include "templates/QuestionText.h"

#include "core/NumberText.h"
#include "platform/MarovinError.h"
#include "platform/Numbers.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <string>

namespace marovin {
namespace {

bool IsDigit(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

bool IsUpper(char c) {
    return std::isupper(static_cast<unsigned char>(c)) != 0;
}

char Lower(char c) {
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

bool StartsWithNoCase(std::string_view word, std::string_view prefix) {
    if (word.size() < prefix.size()) {
        return false;
    }
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (Lower(word[i]) != prefix[i]) {
            return false;
        }
    }
    return true;
}

// A figure is spoken from its whole part: eight, eighty, eight hundred ... open with a vowel,
// and so do eleven and eighteen when they lead a group of thousands (11, 18,000, 11 million).
bool FigureOpensWithVowel(std::string_view text) {
    std::string digits;
    for (const char c : text) {
        if (IsDigit(c)) {
            digits += c;
        } else if (c != ',') {
            break;
        }
    }
    if (digits.empty()) {
        return false;
    }
    if (digits.front() == '8') {
        return true;
    }
    const bool elevenOrEighteen =
        digits.compare(0, 2, "11") == 0 || digits.compare(0, 2, "18") == 0;
    return elevenOrEighteen && digits.size() % 3 == 2;
}

bool WordOpensWithVowel(std::string_view word) {
    // An initialism is spoken letter by letter: "an RV", "an FHA loan", "a YTM".
    if (word.size() >= 2 && IsUpper(word[0]) && IsUpper(word[1])) {
        return std::string_view("AEFHILMNORSX").find(word.front()) != std::string_view::npos;
    }
    // Words whose first letter is a vowel but whose first sound is not, and the reverse.
    for (const std::string_view consonantSound :
         {"uni", "use", "usu", "uti", "ura", "eu", "one", "once"}) {
        if (StartsWithNoCase(word, consonantSound)) {
            return false;
        }
    }
    for (const std::string_view silentH : {"hour", "honest", "honor", "honour", "heir"}) {
        if (StartsWithNoCase(word, silentH)) {
            return true;
        }
    }
    return std::string_view("aeiou").find(Lower(word.front())) != std::string_view::npos;
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    while (!text.empty() && text.back() == ' ') {
        text.remove_suffix(1);
    }
    return text;
}

bool OpensWithClosingMark(std::string_view fragment) {
    return std::string_view(".,;:?!)'").find(fragment.front()) != std::string_view::npos;
}

// Where the last word of the text starts when that word is an article, else npos. A capital
// "A" is an article only where a sentence starts; elsewhere it names something ("Stock A").
std::size_t TrailingArticle(const std::string& text) {
    const std::size_t blank = text.rfind(' ');
    const std::size_t start = blank == std::string::npos ? 0 : blank + 1;
    const std::string_view word = std::string_view(text).substr(start);
    if (word == "a" || word == "an") {
        return start;
    }
    const bool sentenceStart =
        start == 0 ||
        (start >= 2 && std::string_view(".?!").find(text[start - 2]) != std::string_view::npos);
    return (word == "A" || word == "An") && sentenceStart ? start : std::string::npos;
}

} // namespace

std::string_view ArticleFor(std::string_view following) {
    following = Trimmed(following);
    // "$850" is spoken "eight hundred fifty dollars"; an opening bracket or quote is silent.
    while (!following.empty() &&
           (following.front() == '$' || following.front() == '(' || following.front() == '"')) {
        following.remove_prefix(1);
    }
    if (following.empty()) {
        return "a";
    }
    const bool vowel = IsDigit(following.front()) ? FigureOpensWithVowel(following)
                       : std::isalpha(static_cast<unsigned char>(following.front()))
                           ? WordOpensWithVowel(following)
                           : false; // "-2.5%" is spoken "minus"
    return vowel ? "an" : "a";
}

std::string JoinText(std::initializer_list<std::string_view> fragments) {
    return JoinText(std::span<const std::string_view>(fragments.begin(), fragments.size()));
}

std::string JoinText(std::span<const std::string_view> fragments) {
    std::string text;
    for (std::string_view fragment : fragments) {
        fragment = Trimmed(fragment);
        if (fragment.empty()) {
            continue;
        }
        if (text.empty()) {
            text = fragment;
            continue;
        }
        if (fragment.front() == '.' && text.back() == '.') {
            fragment = Trimmed(fragment.substr(1)); // "Inc." closing a sentence
            if (fragment.empty()) {
                continue;
            }
        }
        const std::size_t article = TrailingArticle(text);
        if (article != std::string::npos) {
            const bool capital = IsUpper(text[article]);
            std::string fitting(ArticleFor(fragment));
            if (capital) {
                fitting.front() = 'A';
            }
            text.replace(article, std::string::npos, fitting);
        }
        const bool glued =
            OpensWithClosingMark(fragment) || text.back() == '(' || text.back() == '$';
        if (!glued) {
            text += ' ';
        }
        text += fragment;
    }
    return text;
}

std::string WholeText(std::int32_t value) {
    return GeneralText(value);
}

std::string FixedText(float value, std::int16_t decimals) {
    std::string text = FormatDecimals(value, decimals);
    if (!text.empty() && text.front() == '-' &&
        text.find_first_not_of("0.", 1) == std::string::npos) {
        text.erase(0, 1);
    }
    return text;
}

std::string MoneyText(float value, std::int16_t decimals) {
    return MoneyOf(FixedText(value, decimals));
}

std::string MoneyOf(std::string_view digits) {
    const bool negative = !digits.empty() && digits.front() == '-';
    if (negative) {
        digits.remove_prefix(1);
    }
    return PrefixDollar((negative ? "-" : "") + AddThousandsSeparators(digits));
}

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

std::string RoundedText(double value, std::int16_t decimals) {
    // Infinity or NaN (a worksheet figure divided by zero) is passed on as it is.
    return std::isfinite(value) ? RoundedDecimal(ShortestDecimal(value), decimals)
                                : ShortestDecimal(value);
}

std::string RoundedText(float value, std::int16_t decimals) {
    return std::isfinite(value) ? RoundedDecimal(ShortestDecimal(value), decimals)
                                : ShortestDecimal(value);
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

double RoundedOnce(double figure, std::int16_t decimals) {
    if (!std::isfinite(figure)) {
        return figure;
    }
    return Val(RoundedText(Settled(figure), decimals));
}

double AsShown(float value, std::int16_t decimals) {
    // The text shows no sign on a figure that rounds to zero.
    const double shown = DecimalsValue(value, decimals);
    return shown == 0.0 ? 0.0 : shown;
}

std::int64_t WholeUnits(float value, std::int16_t decimals) {
    return std::llround(AsShown(value, decimals) * std::pow(10.0, decimals));
}

double RoundedQuotient(std::int64_t numerator, std::int64_t denominator) {
    if (denominator == 0) {
        return static_cast<double>(numerator) / 0.0;
    }
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    const std::int64_t magnitude = numerator < 0 ? -numerator : numerator;
    const std::int64_t units = (2 * magnitude + denominator) / (2 * denominator);
    return static_cast<double>(numerator < 0 ? -units : units);
}

std::string PercentText(float value, std::int16_t decimals) {
    return SuffixPercent(FixedText(value, decimals));
}

std::string WholePercentText(std::int16_t percent) {
    return PercentText(static_cast<float>(percent), 0);
}

std::string FixedDigitsText(float value, std::int16_t decimals) {
    if (value == 0.0f && decimals > 0) {
        return "0." + std::string(static_cast<std::size_t>(decimals), '0');
    }
    return FixedText(value, decimals);
}

std::string YearTable(std::string_view column, std::span<const std::string> amounts) {
    std::string table = std::string(kLineBreak) + kLineBreak + "Year\t";
    table.append(column);
    table += kLineBreak;
    std::int32_t year = 1;
    for (const std::string& amount : amounts) {
        table += WholeText(year++) + "\t" + amount + kLineBreak;
    }
    return table;
}

} // namespace marovin
