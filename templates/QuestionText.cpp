/*
 * Builds the texts a student reads. JoinText trims the fragments and parts them by single blanks.
 * It drops a doubled full stop and swaps a trailing a or an for the one ArticleFor picks from the
 * next fragment's first sound. The other functions write figures through the number-text helpers
 * and read printed figures back as exact whole units or as halves-up quotients.
 */
#include "templates/QuestionText.h"

#include "core/NumberText.h"
#include "platform/Numbers.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

namespace marovin {
namespace question_text {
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

// The prefix is compared as given, so it must be lower case; the word may be in any case.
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
    // Gathers the whole part's digits, passing over thousands separators and stopping at a point
    // or any other mark, so "18,000.5" gives "18000".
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
    // Eleven and eighteen lead the spoken figure only when its leading group has two digits:
    // "18000" has 5 digits, 5 % 3 == 2, so it takes "an"; "1800" has 4 digits and reads "one
    // thousand eight hundred", so it takes "a".
    return elevenOrEighteen && digits.size() % 3 == 2;
}

bool WordOpensWithVowel(std::string_view word) {
    // An initialism is spoken letter by letter: "an RV", "an FHA loan", "a YTM".
    if (word.size() >= 2 && IsUpper(word[0]) && IsUpper(word[1])) {
        // The capitals whose spoken names open with a vowel sound, as F ("ef"), H ("aitch") or S
        // ("ess").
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
    // A sentence starts after ". ", "? " or "! ": the mark stands two characters before the word,
    // ahead of its blank.
    const bool sentenceStart =
        start == 0 ||
        (start >= 2 && std::string_view(".?!").find(text[start - 2]) != std::string_view::npos);
    return (word == "A" || word == "An") && sentenceStart ? start : std::string::npos;
}

} // namespace
} // namespace question_text

std::string_view ArticleFor(std::string_view following) {
    following = question_text::Trimmed(following);
    // "$850" is spoken "eight hundred fifty dollars"; an opening bracket or quote is silent.
    while (!following.empty() &&
           (following.front() == '$' || following.front() == '(' || following.front() == '"')) {
        following.remove_prefix(1);
    }
    if (following.empty()) {
        return "a";
    }
    // A leading digit is judged by how the figure's whole part is spoken, a leading letter by the
    // word's sound.
    const bool vowel = question_text::IsDigit(following.front())
                           ? question_text::FigureOpensWithVowel(following)
                       : std::isalpha(static_cast<unsigned char>(following.front()))
                           ? question_text::WordOpensWithVowel(following)
                           : false; // "-2.5%" is spoken "minus"
    return vowel ? "an" : "a";
}

std::string JoinText(std::initializer_list<std::string_view> fragments) {
    return JoinText(std::span<const std::string_view>(fragments.begin(), fragments.size()));
}

std::string JoinText(std::span<const std::string_view> fragments) {
    std::string text;
    for (std::string_view fragment : fragments) {
        fragment = question_text::Trimmed(fragment);
        if (fragment.empty()) {
            continue;
        }
        if (text.empty()) {
            text = fragment;
            continue;
        }
        // "Acme Inc." followed by ". Next" gives "Acme Inc. Next"; a fragment that was only "." is
        // left out.
        if (fragment.front() == '.' && text.back() == '.') {
            fragment = question_text::Trimmed(fragment.substr(1)); // "Inc." closing a sentence
            if (fragment.empty()) {
                continue;
            }
        }
        // An article is settled only once the next non-empty fragment is known: "A" then "11.12%
        // bond" gives "An 11.12% bond". An article that ends the whole text stays as written.
        const std::size_t article = question_text::TrailingArticle(text);
        if (article != std::string::npos) {
            const bool capital = question_text::IsUpper(text[article]);
            std::string fitting(ArticleFor(fragment));
            if (capital) {
                fitting.front() = 'A';
            }
            text.replace(article, std::string::npos, fitting);
        }
        // No blank goes before a closing mark or after "(" or "$", so "$" and "850" join as
        // "$850".
        const bool glued = question_text::OpensWithClosingMark(fragment) || text.back() == '(' ||
                           text.back() == '$';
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
    // The sign is set aside while the digits are grouped, then put back, with the dollar before
    // all: "-1234.50" reads "$-1,234.50".
    const bool negative = !digits.empty() && digits.front() == '-';
    if (negative) {
        digits.remove_prefix(1);
    }
    return PrefixDollar((negative ? "-" : "") + AddThousandsSeparators(digits));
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
    // -0.0 compares equal to 0.0, so a negative zero comes back as a plain zero.
    return shown == 0.0 ? 0.0 : shown;
}

std::int64_t WholeUnits(float value, std::int16_t decimals) {
    // For 46.85 to two decimals, AsShown times 100 lands a hair off 4685 as a double, and llround
    // makes it exactly 4685.
    return std::llround(AsShown(value, decimals) * std::pow(10.0, decimals));
}

double RoundedQuotient(std::int64_t numerator, std::int64_t denominator) {
    // Returns numerator / 0.0: an infinity with the numerator's sign, or NaN for 0 / 0.
    if (denominator == 0) {
        return static_cast<double>(numerator) / 0.0;
    }
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    const std::int64_t magnitude = numerator < 0 ? -numerator : numerator;
    // (2m + d) / (2d) is m / d rounded half up in whole numbers: m = 7, d = 2 gives 16 / 4 = 4 for
    // 3.5; m = 5, d = 4 gives 14 / 8 = 1 for 1.25.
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
    // With 3 decimals, zero is written "0.000"; with 0 decimals it goes through FixedText like any
    // other figure.
    if (value == 0.0f && decimals > 0) {
        return "0." + std::string(static_cast<std::size_t>(decimals), '0');
    }
    return FixedText(value, decimals);
}

std::string YearTable(std::string_view column, std::span<const std::string> amounts) {
    // Two line breaks end the question's last line and leave one empty line before the heading.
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
