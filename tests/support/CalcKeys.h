#pragma once

// Key sequences as on the calculator's keypad, separated by blanks: "2 + 3 * 4 =". A named key is
// one word ("+/-" the sign key, "-" the subtraction key, "r%", "CPT"); any other word of digits
// and points is typed one character at a time ("12.5").

#include "calculator/engine/CalcEngine.h"

#include <functional>
#include <map>
#include <sstream>
#include <string>

namespace marovin::test {

inline const std::map<std::string, KeyId>& CalcKeyNames() {
    static const std::map<std::string, KeyId> names = {
        {".", KeyId::Decimal},    {"+/-", KeyId::Neg},   {"->", KeyId::Backspace},
        {"C", KeyId::C},          {"CE", KeyId::CE},     {"Fix", KeyId::Fix},
        {"+", KeyId::Plus},       {"-", KeyId::Minus},   {"*", KeyId::Times},
        {"/", KeyId::Divide},     {"x^y", KeyId::Power}, {"=", KeyId::Equals},
        {"sqrt", KeyId::Sqrt},    {"ln", KeyId::Ln},     {"x^2", KeyId::Square},
        {"exp", KeyId::Exp},      {"Mem", KeyId::Mem},   {"Rcl", KeyId::Rcl},
        {"1/x", KeyId::Inverse},  {"%", KeyId::Percent}, {"(", KeyId::OpenParen},
        {")", KeyId::CloseParen}, {"PV", KeyId::PV},     {"PMT", KeyId::PMT},
        {"FV", KeyId::FV},        {"N", KeyId::N},       {"r%", KeyId::Rate},
        {"CPT", KeyId::CPT},      {"CF", KeyId::CF},     {"Enter", KeyId::Enter},
        {"Ins", KeyId::Ins},      {"Del", KeyId::Del},   {"2nd", KeyId::Second},
        {"Clr", KeyId::Clr},      {"NPV", KeyId::NPV},   {"IRR", KeyId::IRR},
        {"Quit", KeyId::Quit},
    };
    return names;
}

// Calls `press` with each key of `keys` in turn. The word that names no key, or empty when
// every word does (nothing of that word is pressed).
inline std::string PressCalcKeys(const std::string& keys, const std::function<void(KeyId)>& press) {
    std::istringstream words(keys);
    std::string word;
    while (words >> word) {
        if (const auto named = CalcKeyNames().find(word); named != CalcKeyNames().end()) {
            press(named->second);
            continue;
        }
        for (const char c : word) {
            if (c != '.' && (c < '0' || c > '9')) {
                return word;
            }
        }
        for (const char c : word) {
            press(c == '.' ? KeyId::Decimal : DigitKey(c - '0'));
        }
    }
    return {};
}

} // namespace marovin::test
