#include "templates/SubTopicTable.h"

#include "core/CFile.h"
#include "core/NumberText.h"
#include "platform/Numbers.h"
#include "templates/QuestionText.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace marovin {

namespace sub_topic_table {
namespace {

// Whether a slot holds a plain figure written with exactly `decimals` decimals ("978.89", "0.50",
// "-217174.26" for two, "56" for none): what a new option's slot holds.
bool WrittenToDecimals(std::string_view slot, std::int16_t decimals) {
    if (!slot.empty() && slot.front() == '-') {
        slot.remove_prefix(1);
    }
    const std::size_t point = slot.find('.');
    const std::string_view whole = slot.substr(0, point);
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view() : slot.substr(point + 1);
    const auto digits = [](std::string_view s) {
        return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    const bool pointFits = decimals == 0 ? point == std::string_view::npos
                                         : fraction.size() == static_cast<std::size_t>(decimals);
    return !whole.empty() && digits(whole) && digits(fraction) && pointFits;
}

// Exactly what RoundedText writes to `decimals`: no leading zero but the units' own, no sign on
// a zero.
bool RoundedToDecimals(std::string_view slot, std::int16_t decimals) {
    if (!WrittenToDecimals(slot, decimals)) {
        return false;
    }
    const bool negative = slot.front() == '-';
    const std::string_view magnitude = negative ? slot.substr(1) : slot;
    const bool zero = magnitude.find_first_not_of("0.") == std::string_view::npos;
    const bool leadingZero = magnitude.size() > 1 && magnitude[0] == '0' && magnitude[1] != '.';
    return !leadingZero && !(negative && zero);
}

// Exactly what GeneralText writes for some number: the text reads back to a number whose general
// text it is. Older records hold a single's ("978.895", "1E-05"), a double's or a whole
// number's.
bool GeneralTextOfANumber(const std::string& slot) {
    return GeneralText(ValSingle(slot)) == slot || GeneralText(Val(slot)) == slot;
}

// The digits an option shows of its slot. A figure written to the option's decimals is shown as
// it is written: the single would blur one of more than seven digits (217174.26 is 217174.265625
// as a single). Any other text, such as the general text of a single that stored problems hold,
// is read through the single as it always was; a text of at most seven digits written to the
// option's decimals, which a stored problem may hold too, reads the same either way, since a
// single keeps seven digits apart by less than half a unit of the last.
std::string ShownDigits(const std::string& slot, std::int16_t decimals) {
    if (WrittenToDecimals(slot, decimals)) {
        const bool zero = slot.find_first_not_of("-0.") == std::string::npos;
        return zero && slot.front() == '-' ? slot.substr(1) : slot;
    }
    return FixedText(ValSingle(slot), decimals);
}

} // namespace
} // namespace sub_topic_table

OptionUnit UnitOf(AnswerForm form) {
    switch (form) {
    case AnswerForm::Money0:
    case AnswerForm::Money2:
    case AnswerForm::Money2Million:
    case AnswerForm::Money3:
    case AnswerForm::Money3Million:
        return OptionUnit::Money;
    case AnswerForm::Percent1:
    case AnswerForm::Percent2:
    case AnswerForm::Percent3:
    case AnswerForm::Percent5:
    case AnswerForm::BasisPoints:
        return OptionUnit::Rate;
    case AnswerForm::Years0:
    case AnswerForm::Years2:
    case AnswerForm::HalfYears2:
        return OptionUnit::Periods;
    case AnswerForm::Fixed2:
    case AnswerForm::Fixed3Grouped:
    case AnswerForm::Fixed5:
    case AnswerForm::Fixed7:
    case AnswerForm::Fixed4:
        return OptionUnit::Number;
    case AnswerForm::BuyOrSell:
    case AnswerForm::SlotText:
        return OptionUnit::None;
    }
    return OptionUnit::None;
}

std::optional<double> LargestOptions::Of(OptionUnit unit) const {
    switch (unit) {
    case OptionUnit::Money:
        return money;
    case OptionUnit::Rate:
        return rate;
    case OptionUnit::Periods:
        return periods;
    case OptionUnit::Number:
        return number;
    case OptionUnit::None:
        break;
    }
    return std::nullopt;
}

std::optional<std::int16_t> OptionDecimals(AnswerForm form) {
    switch (form) {
    case AnswerForm::Money0:
    case AnswerForm::BasisPoints:
    case AnswerForm::Years0:
        return 0;
    case AnswerForm::Percent1:
        return 1;
    case AnswerForm::Money2:
    case AnswerForm::Money2Million:
    case AnswerForm::Percent2:
    case AnswerForm::Years2:
    case AnswerForm::HalfYears2:
    case AnswerForm::Fixed2:
        return 2;
    case AnswerForm::Money3:
    case AnswerForm::Money3Million:
    case AnswerForm::Percent3:
    case AnswerForm::Fixed3Grouped:
        return 3;
    case AnswerForm::Fixed4:
        return 4;
    case AnswerForm::Percent5:
    case AnswerForm::Fixed5:
        return 5;
    case AnswerForm::Fixed7:
        return 7;
    case AnswerForm::BuyOrSell:
    case AnswerForm::SlotText:
        break;
    }
    return std::nullopt;
}

std::string RoundedSlot(AnswerForm form, double value) {
    if (const std::optional<std::int16_t> decimals = OptionDecimals(form)) {
        return RoundedText(value, *decimals);
    }
    return GeneralText(value);
}

std::string RoundedSlot(AnswerForm form, float value) {
    if (const std::optional<std::int16_t> decimals = OptionDecimals(form)) {
        return RoundedText(value, *decimals);
    }
    return GeneralText(value);
}

std::string OptionText(AnswerForm form, const std::string& slot) {
    const std::optional<std::int16_t> decimals = OptionDecimals(form);
    if (!decimals) {
        if (form == AnswerForm::BuyOrSell) {
            const float code = ValSingle(slot);
            return code == 1.0f ? "Buy" : code == 2.0f ? "Sell" : "";
        }
        return slot; // the option's text itself ("Buy Treasury")
    }
    // Units and rounding belong to the display only.
    const std::string digits = sub_topic_table::ShownDigits(slot, *decimals);
    switch (form) {
    case AnswerForm::Money0:
    case AnswerForm::Money2:
    case AnswerForm::Money3:
        return MoneyOf(digits);
    case AnswerForm::Money2Million:
    case AnswerForm::Money3Million:
        return MoneyOf(digits) + " million";
    case AnswerForm::Percent1:
    case AnswerForm::Percent2:
    case AnswerForm::Percent3:
    case AnswerForm::Percent5:
        return SuffixPercent(digits);
    case AnswerForm::BasisPoints:
        // A spread is read in whole basis points: 55.99999 is offered as 56.
        return SuffixBasisPoints(digits);
    case AnswerForm::Years0:
    case AnswerForm::Years2:
        return SuffixYears(digits);
    case AnswerForm::HalfYears2:
        return SuffixHalfYears(digits);
    case AnswerForm::Fixed3Grouped:
        return AddThousandsSeparatorsDecimal(digits);
    case AnswerForm::Fixed2:
    case AnswerForm::Fixed4:
    case AnswerForm::Fixed5:
    case AnswerForm::Fixed7:
    case AnswerForm::BuyOrSell:
    case AnswerForm::SlotText:
        break;
    }
    return digits;
}

bool SlotAsWritten(AnswerForm form, const std::string& slot) {
    if (form == AnswerForm::SlotText) {
        return false;
    }
    // "nan" and "inf" read as what they say, so the size is judged on the number read.
    if (!(std::abs(Val(slot)) < CFile::kLargestNumber)) {
        return false;
    }
    const std::optional<std::int16_t> decimals = OptionDecimals(form);
    if (!decimals) {
        return slot == "1" || slot == "2"; // Buy or Sell
    }
    return sub_topic_table::RoundedToDecimals(slot, *decimals) ||
           sub_topic_table::GeneralTextOfANumber(slot);
}

} // namespace marovin
