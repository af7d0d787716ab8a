#pragma once

// The number conversions every layer shares, written once so that a rounding rule can never
// differ between two places:
// - Int: the largest whole number not above x (floor; Int(-2.5) is -3).
// - CInt / CLng: whole-number conversion of a computed value, halves to the even neighbour
//   (2.5 -> 2, 3.5 -> 4), as payments and counts of periods are converted.
// - GeneralText: the general text of a number as the student reads it in an answer slot or a
//   grid: no grouping, "." as the point, a single with at most 7 significant digits and a double
//   with at most 15, in exponent form from 10^7 (10^15 for a double) up or below 10^-4
//   ("2.9E+07", "1E-05").
// - Val: reads a number back from such a text.
// Everything here works in the C locale whatever the user's locale is.

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

namespace marovin {

inline double Int(double x) {
    return std::floor(x);
}
inline float Int(float x) {
    return std::floor(x);
}

// Throw MarovinError when the rounded value does not fit the type.
std::int16_t CInt(double x);
std::int32_t CLng(double x);

std::string GeneralText(float x);
std::string GeneralText(double x);
std::string GeneralText(std::int32_t x);

// Leading blanks are skipped and the longest number at the start is read; a text with no number
// gives 0, a number beyond the type's range gives the signed infinity of the type.
double Val(std::string_view text);
float ValSingle(std::string_view text);

} // namespace marovin
