#pragma once

// Number text as the student reads it in questions, answer options and worksheet boxes. The
// answer options of a problem differ only in these texts, and stored problems are shown again
// through them, so every routine here is exact to the character:
// - FormatDecimals rounds halves up on the magnitude and keeps the minus sign (-0.001 with two
//   decimals is "-0.00");
// - the thousands separators insert at most two commas;
// - the unit routines add nothing but their unit.
// The point is always "." and the separator ","; no locale is consulted.

#include <cstdint>
#include <string>
#include <string_view>

namespace marovin {

// `decimals` from 0 to 9.
std::string FormatDecimals(float value, std::int16_t decimals);
// The figure FormatDecimals' text reads back as (Val of it), without making the text.
double DecimalsValue(float value, std::int16_t decimals);
std::string AddThousandsSeparators(std::string_view text);
// For a text holding a "."; also puts "0" before a bare fraction (".5" becomes "0.5").
std::string AddThousandsSeparatorsDecimal(std::string_view text);
// A figure rounded once to `decimals` decimals (0 to 9), halves up on the magnitude, every
// decimal written ("978.89" for 978.894953, "0.50", "-5.07"); a figure that reads as zero carries
// no minus sign. What is rounded is the decimal the number stands for, the shortest that reads
// back to it: a single worked to 3.35 holds 3.3499999, and a double worked to 123.635 holds
// 123.63499999999999, yet both are halves and go up, where the single's own rounding in FixedText
// would also have rounded the figure a second time.
std::string RoundedText(double value, std::int16_t decimals);
std::string RoundedText(float value, std::int16_t decimals);

// A figure worked in double precision from figures as printed, as the decimal it stands for: its
// twelve significant digits. Sums, products and quotients of printed figures that end exactly on
// a half (15.98 - 3.43 = 12.55, 45% x -0.191 + 55% x 0.139 = -0.0095) come out of a double a
// hair either side of the half; read back to twelve digits they are the half itself, so that the
// half rounds away from zero as every option rounds it. No figure a question prints has the
// digits to put a true answer nearer a half than that.
double Settled(double figure);

// Rounds half up to `decimals` (0 to 9) in single precision; halves of negative values go up
// too (-2.5 to 0 decimals is -2).
float RoundTo(float value, std::int16_t decimals);

// A figure's text between its prefix and suffix, as a bound box or a worksheet box shows it. The
// figure keeps its own sign, so a negative sum of money reads "$-67.00", as the questions and
// options write it.
std::string WithUnits(std::string_view prefix, std::string_view figure, std::string_view suffix);
// A box's text with a minus sign that stands before the prefix moved behind it ("-$67.00" reads
// "$-67.00"), so that a reader can strip the prefix from the front: earlier versions wrote a
// negative sum so, and a student may type or paste it so.
std::string SignAfterPrefix(std::string_view text, std::string_view prefix);

std::string PrefixDollar(std::string_view text);      // "$1,250", "$-5"
std::string FormatMillions(std::string_view text);    // "$2.5 million", "$-2.5 million"
std::string SuffixPercent(std::string_view text);     // "8.5%"
std::string SuffixBasisPoints(std::string_view text); // "25 basis points"
std::string SuffixYears(std::string_view text);       // "10 years"
std::string SuffixHalfYears(std::string_view text);   // "20 half-yrs"

float MinSingle(float a, float b);
float MaxSingle(float a, float b);

// Key filter of the digit-only boxes: Backspace (8) and "0" to "9" pass; any other key becomes 0
// (swallowed) with a beep. Returns the key as it now is.
std::int16_t DigitsOnlyKey(std::int16_t& keyCode);

} // namespace marovin
