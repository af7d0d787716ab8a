#pragma once

// A figure as the student reads it in a question or an option: "$1,024.57", "$-5.07", "9.87%",
// "13.02 half-yrs", "$2.50 million", "7 years", "0.799"; 0 when the text holds no digit.

#include <cctype>
#include <string>

namespace marovin::test {

inline double PrintedFigure(const std::string& text) {
    std::string digits;
    for (const char c : text) {
        if (std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == '-') {
            digits += c;
        } else if (c != '$' && c != ',' && !digits.empty()) {
            break;
        }
    }
    return digits.empty() ? 0.0 : std::stod(digits);
}

} // namespace marovin::test
