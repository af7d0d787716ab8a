#pragma once

// How every family writes the text a student reads. A question is a list of fragments: fixed
// words, the display texts of the problem and names from the name tables. JoinText puts them
// together so that no wording can glue a figure to a word ("5years"), double a blank, or say
// "a 8-year" in front of a figure it does not know in advance; the money and number texts below
// are the forms the questions and options quote. Rebuilding a question from a stored problem
// goes through the same functions, so a stored problem reads as a new one does.

#include "core/NumberText.h"

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace marovin {

// "a" or "an" for the text that follows, by how the next word is spoken: "an 8-year",
// "an 11.12%", "a 10.5%", "an $850", "a $1000", "an Underhill", "a unit", "an RV", "a YTM".
std::string_view ArticleFor(std::string_view following);

// The fragments as one text:
// - blanks at the ends of a fragment are dropped, and an empty fragment is left out;
// - fragments are parted by exactly one blank, except before a fragment that opens with a
//   closing mark or an apostrophe (. , ; : ? ! ) ') and after one that ends with "(" or "$";
// - a full stop that would follow a fragment already ending in one ("Inc.") is dropped;
// - a fragment ending in the article "a" or "an" gets the article that fits the next fragment,
//   keeping its capital ("A 11.12% bond" becomes "An 11.12% bond"); a capital "A" counts as an
//   article only where a sentence starts, so "Stock A" stays a name.
// Blanks inside a fragment are kept as they stand.
std::string JoinText(std::initializer_list<std::string_view> fragments);
std::string JoinText(std::span<const std::string_view> fragments);

// A whole number as the student reads it: "5", "-120", no separators.
std::string WholeText(std::int32_t value);

// A figure with `decimals` decimals (0 to 9), halves rounded up, as FormatDecimals writes it;
// a figure that reads as zero carries no minus sign ("0.000", never "-0.000").
std::string FixedText(float value, std::int16_t decimals);

// Money: "$1,024.57", with the dollar before the sign ("$-5.07").
std::string MoneyText(float value, std::int16_t decimals);
// Money from a figure's digits as FixedText or RoundedText writes them: "-5.07" reads "$-5.07".
std::string MoneyOf(std::string_view digits);

// Such a figure rounded once to `decimals` decimals (0 to 9), halves away from zero: the double
// nearest the rounded decimal ("12.6" for 15.98 - 3.43 to one decimal).
double RoundedOnce(double figure, std::int16_t decimals);

// A rate in percent: "9.87%", "-0.624%".
std::string PercentText(float value, std::int16_t decimals);

// A figure as the question prints it with `decimals` decimals, read back: the number an examiner
// works from, rather than the single's own binary value.
double AsShown(float value, std::int16_t decimals);

// A figure as the question prints it with `decimals` decimals, as the whole number of units of
// its last decimal: $46.85 is 4685 cents, 9.36% is 936 hundredths. Products and quotients of
// these are exact, where a double holds 9.36 a hair off.
std::int64_t WholeUnits(float value, std::int16_t decimals);

// The quotient of two whole numbers in whole units, halves up on the magnitude: a product or a
// quotient of figures as printed can end exactly on a half (12.38 x 5 / 200 = 0.3095, to three
// decimals 0.310), which a double would hold a hair either side of it. A zero denominator gives
// what a division by zero gives.
double RoundedQuotient(std::int64_t numerator, std::int64_t denominator);

// A whole percent, as weights and probabilities are drawn: "40%".
std::string WholePercentText(std::int16_t percent);

// A figure that always shows its decimals and a leading digit ("#0.000"), the way betas,
// variances and correlations are quoted: FixedText writes an exact zero as a bare "0", which
// such a figure never shows.
std::string FixedDigitsText(float value, std::int16_t decimals);

// The line break of a question that carries a table, as the program's text files write it; the
// windows turn it into their own.
inline constexpr const char* kLineBreak = "\r\n";

// The year-by-year table under a question: an empty line, the heading "Year<tab>column", then
// one line a year from year 1, the year and its amount parted by a tab, each line ended.
std::string YearTable(std::string_view column, std::span<const std::string> amounts);

} // namespace marovin
