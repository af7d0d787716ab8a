#pragma once

// An option as a student expects to read it: a figure rounded once, halves up, to the decimals
// the option's form shows, in the form's unit; the figure is the decimal the number stands for.
// Written apart from the program's own formatters, so that the two cannot share a mistake; the
// tests that hold the options to it compare the program's text with this one.

#include "core/Variant.h"
#include "templates/SubTopicTable.h"
#include "templates/bonds/CBV.h"
#include "templates/bonds/CIR.h"
#include "templates/corporate/CCC.h"
#include "templates/corporate/CFSA.h"
#include "templates/corporate/CPV.h"
#include "templates/equity/CCAPM.h"
#include "templates/equity/CPD.h"
#include "templates/equity/CSV.h"
#include "templates/mortgages/CAlg3.h"
#include "templates/options/CAlg4.h"
#include "templates/tvm/CDCF.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <type_traits>

namespace marovin::test {

// The decimals and the unit of each form, as the catalogue of forms describes them.
struct FigureForm {
    int decimals;
    bool money;
    bool grouped; // thousands separators without a dollar
    const char* suffix;
};

inline std::optional<FigureForm> FigureFormOf(AnswerForm form) {
    switch (form) {
    case AnswerForm::Money0:
        return FigureForm{0, true, false, ""};
    case AnswerForm::Money2:
        return FigureForm{2, true, false, ""};
    case AnswerForm::Money2Million:
        return FigureForm{2, true, false, " million"};
    case AnswerForm::Money3:
        return FigureForm{3, true, false, ""};
    case AnswerForm::Money3Million:
        return FigureForm{3, true, false, " million"};
    case AnswerForm::Percent1:
        return FigureForm{1, false, false, "%"};
    case AnswerForm::Percent2:
        return FigureForm{2, false, false, "%"};
    case AnswerForm::Percent3:
        return FigureForm{3, false, false, "%"};
    case AnswerForm::Percent5:
        return FigureForm{5, false, false, "%"};
    case AnswerForm::BasisPoints:
        return FigureForm{0, false, false, " basis points"};
    case AnswerForm::Years0:
        return FigureForm{0, false, false, " years"};
    case AnswerForm::Years2:
        return FigureForm{2, false, false, " years"};
    case AnswerForm::HalfYears2:
        return FigureForm{2, false, false, " half-yrs"};
    case AnswerForm::Fixed2:
        return FigureForm{2, false, false, ""};
    case AnswerForm::Fixed3Grouped:
        return FigureForm{3, false, true, ""};
    case AnswerForm::Fixed4:
        return FigureForm{4, false, false, ""};
    case AnswerForm::Fixed5:
        return FigureForm{5, false, false, ""};
    case AnswerForm::Fixed7:
        return FigureForm{7, false, false, ""};
    case AnswerForm::BuyOrSell:
    case AnswerForm::SlotText:
        break;
    }
    return std::nullopt;
}

// A decimal's magnitude ("-978.8949", "0.125") rounded half up to `decimals`, on its digits.
inline std::string HalfUpDigits(const std::string& decimal, int decimals) {
    const std::string all = decimal.front() == '-' ? decimal.substr(1) : decimal;
    const std::size_t point = std::min(all.find('.'), all.size());
    std::string fraction = point < all.size() ? all.substr(point + 1) : "";
    fraction.resize(std::max(fraction.size(), static_cast<std::size_t>(decimals) + 1), '0');
    std::string kept =
        all.substr(0, point) + fraction.substr(0, static_cast<std::size_t>(decimals));
    if (fraction[static_cast<std::size_t>(decimals)] >= '5') {
        std::size_t i = kept.size();
        while (i > 0 && kept[i - 1] == '9') {
            kept[--i] = '0';
        }
        if (i == 0) {
            kept.insert(kept.begin(), '1');
        } else {
            ++kept[i - 1];
        }
    }
    if (decimals > 0) {
        kept.insert(kept.size() - static_cast<std::size_t>(decimals), ".");
    }
    return kept;
}

// The exact decimal expansion of a double: printf writes it exactly to sixty places, far past
// any decimal that decides an option.
inline std::string ExactDecimal(double value) {
    char buf[512];
    std::snprintf(buf, sizeof buf, "%.60f", value);
    return buf;
}

// The decimal a number stands for: the one of fewest significant digits that reads back to it
// (a single worked to 3.35 holds 3.3499999 and stands for 3.35).
template <typename Number> std::string StandsFor(Number value) {
    char buf[512];
    for (int digits = 1; digits <= 17; ++digits) {
        std::snprintf(buf, sizeof buf, "%.*e", digits - 1, static_cast<double>(value));
        const double back = std::strtod(buf, nullptr);
        const bool readsBack = std::is_same_v<Number, float> ? std::strtof(buf, nullptr) == value
                                                             : back == static_cast<double>(value);
        if (readsBack) {
            const int exponent = std::atoi(std::strchr(buf, 'e') + 1);
            std::snprintf(buf, sizeof buf, "%.*f", std::max(0, digits - 1 - exponent), back);
            return buf;
        }
    }
    return ExactDecimal(static_cast<double>(value));
}

// Commas between the groups of three of the whole part: "217174.26" reads "217,174.26".
inline std::string Grouped(const std::string& digits) {
    const std::size_t point = std::min(digits.find('.'), digits.size());
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && i < point && (point - i) % 3 == 0) {
            out += ',';
        }
        out += digits[i];
    }
    return out;
}

// The option of `form` for a decimal, rounded once; a figure that rounds to nothing carries no
// sign.
inline std::string OptionOfDecimal(AnswerForm form, const std::string& decimal) {
    const std::optional<FigureForm> f = FigureFormOf(form);
    if (!f) {
        return "";
    }
    const std::string digits = HalfUpDigits(decimal, f->decimals);
    const bool zero = digits.find_first_not_of("0.") == std::string::npos;
    const std::string sign = decimal.front() == '-' && !zero ? "-" : "";
    if (f->money) {
        return "$" + sign + Grouped(digits) + f->suffix;
    }
    return sign + (f->grouped ? Grouped(digits) : digits) + f->suffix;
}

// The option of `form` for a value rounded once: the decimal the value stands for, rounded.
inline std::string OptionOnce(AnswerForm form, double value) {
    return OptionOfDecimal(form, StandsFor(value));
}
inline std::string OptionOnce(AnswerForm form, float value) {
    return OptionOfDecimal(form, StandsFor(value));
}

// The same for a template's correct value, at the precision it is held in.
inline std::string OptionOnce(AnswerForm form, const Variant& value) {
    if (const float* single = std::get_if<float>(&value)) {
        return OptionOnce(form, *single);
    }
    return OptionOnce(form, VariantToDouble(value));
}

// What a new option's slot holds for a figure a test has worked, at the precision it is held
// in: the slot the kit writes (RoundedSlot), for tests that compare a figure with the marked
// option through the option's own text.
inline std::string NewSlot(AnswerForm form, const Variant& value) {
    if (const float* single = std::get_if<float>(&value)) {
        return RoundedSlot(form, *single);
    }
    return RoundedSlot(form, VariantToDouble(value));
}

// The option of `form` for the exact binary value of a number, rounded once: how the single a
// stored slot is read into has always been rounded.
inline std::string OptionOfBinary(AnswerForm form, double value) {
    return OptionOfDecimal(form, ExactDecimal(value));
}

// The form of the options of `id`, read from the table of the family that serves it.
template <typename Family, typename... Others> std::optional<AnswerForm> FormIn(std::int16_t id) {
    for (const SubTopic<Family>& row : Family::Table().rows) {
        if (row.id == id) {
            return row.form;
        }
    }
    if constexpr (sizeof...(Others) > 0) {
        return FormIn<Others...>(id);
    } else {
        return std::nullopt;
    }
}

inline std::optional<AnswerForm> FormOf(std::int16_t id) {
    return FormIn<CDCF, CBV, CIR, CAlg3, CAlg4, CSV, CPD, CCAPM, CCC, CPV, CFSA>(id);
}

} // namespace marovin::test
