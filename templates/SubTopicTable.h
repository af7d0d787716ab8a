#pragma once

// A family's sub-topic table: one row per template id with what it asks (its wording builder and
// its correct value), how an option shows the answer, its help and text pages and its
// worksheet. Serves, the factory's list of ids, NumProbs, GenerateQuestion, CorrectSolution,
// FormatAnswer, DisplayEquation and both page members all read the table (FamilyTemplate.h), so
// an id is written once.

#include "core/Variant.h"
#include "templates/WorksheetLayout.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

namespace marovin {

// How an option shows the number its answer slot holds.
enum class AnswerForm {
    Money0,        // "$1,235"
    Money2,        // "$1,024.57", "$-5.07"
    Money2Million, // "$2.50 million"
    Money3,        // "$1,234.560"
    Money3Million, // "$8.123 million", "$-0.412 million"
    Percent1,      // "9.9%"
    Percent2,      // "9.87%"
    Percent3,      // "-0.624%"
    Percent5,      // "0.51430%"
    BasisPoints,   // "56 basis points", to the whole point
    Years0,        // "7 years"
    Years2,        // "3.25 years"
    HalfYears2,    // "13.02 half-yrs"
    Fixed2,        // "4.13"
    Fixed3Grouped, // "-0.118", "1,234.567"
    Fixed5,        // "0.42113"
    Fixed7,        // "0.0013527": a second-order figure, small beside the first
    Fixed4,        // "0.0505"
    BuyOrSell,     // the slot holds 1 (Buy) or 2 (Sell)
    SlotText,      // the slot holds the option's text itself ("Buy Treasury")
};

// The option text of an answer slot.
std::string OptionText(AnswerForm form, const std::string& slot);

// The decimals an option of `form` shows; none for a decision or a text.
std::optional<std::int16_t> OptionDecimals(AnswerForm form);

// What a newly drawn option's slot holds for `value`: the figure rounded once to the decimals
// the option shows (RoundedText), so that the option shows exactly those digits ("978.89" for a
// value of 978.894953, where the general text "978.895" would be rounded again to $978.90); a
// decision's code or a text's number as its general text.
std::string RoundedSlot(AnswerForm form, double value);
std::string RoundedSlot(AnswerForm form, float value);

// Whether a stored option slot of `form` holds what the writer puts there: a figure as a new
// option's slot holds it (RoundedSlot's digits) or as older records hold it (the general text of a
// single, a double or a whole number), finite and below CFile::kLargestNumber in size; a
// decision's code 1 or 2. A text form's slot is its family's to judge: never sound here.
bool SlotAsWritten(AnswerForm form, const std::string& slot);

// What an option's figure measures: the size of a family's options is judged per unit.
enum class OptionUnit { Money, Rate, Periods, Number, None };
// Money for the dollar forms, a rate for the percents and basis points, periods for the years
// and half-years, a number for the plain figures; none for a decision or a text.
OptionUnit UnitOf(AnswerForm form);

// The largest size, either sign, an option of each unit shows in a family: the largest its
// answers in that unit take (the ranges of the record's figures they come from), the 30 % beyond
// it that the wrong answers reach, and room. A stored option beyond it is no writer's, whatever
// its digits: the record is damaged. A unit left out is held only to the reader's own limit.
struct LargestOptions {
    std::optional<double> money = std::nullopt;
    std::optional<double> rate = std::nullopt;
    std::optional<double> periods = std::nullopt;
    std::optional<double> number = std::nullopt;

    std::optional<double> Of(OptionUnit unit) const;
};

// What a member says when it is asked about an id its family does not serve. The factory never
// makes a family for such an id, so only a fault of the program gets there; each family says
// what its own members have always said.
struct Complaint {
    enum class Kind { Nothing, UnknownId, Plain, InternalError };
    Kind kind = Kind::Nothing;
    const char* text = "";
};
inline constexpr Complaint kSaysNothing{};
// "<class code>:<member>: Unknown template id" in the critical "Marovin internal error" box.
inline constexpr Complaint kSaysUnknownId{Complaint::Kind::UnknownId};
constexpr Complaint Says(const char* text) {
    return {Complaint::Kind::Plain, text};
}
constexpr Complaint SaysInternalError(const char* text) {
    return {Complaint::Kind::InternalError, text};
}

// A family's members for an id outside its table.
struct OutsideIds {
    std::int16_t wordings = 0; // what NumProbs gives
    Complaint numProbs;
    Complaint question;
    Complaint correct;
    Complaint answer;
    Complaint worksheet; // said before the window is shown with nothing declared
    Complaint solve;
    Complaint help; // said before the page window opens on the bare folder
    Complaint text;
};

template <typename Family> struct SubTopic {
    std::int16_t id = 0;
    std::int16_t wordings = 0;
    // The wording builder: the question text of wording probChoice.
    std::string (Family::*question)(std::int16_t probChoice) const = nullptr;
    // What it asks: the correct value (FieldValue<&Family::m_Field> for a plain field).
    Variant (*correct)(const Family&) = nullptr;
    AnswerForm form = AnswerForm::Fixed2;
    std::int16_t options = 4; // 2 for a decision
    const char* help = "";    // "capm.htm#cpf"
    const char* text = "";    // "capm.htm"; kNoPage where the sub-topic has none
    std::vector<Sheet> sheets;

    // The sheet for a wording: the first that serves it.
    const Sheet* SheetFor(std::int16_t wording) const {
        for (const Sheet& s : sheets) {
            if (s.Serves(wording)) {
                return &s;
            }
        }
        return nullptr;
    }
};

template <typename Family> struct FamilyTable {
    const char* code = ""; // the class code that heads the family's records
    // The largest size an option shows, per unit.
    LargestOptions largestOptions;
    std::vector<SubTopic<Family>> rows;
    OutsideIds outside;
    // Said before the question of a wording number below one, whatever the id.
    Complaint choiceBelowOne;
    SheetPictures pictures = SheetPictures::Resources;
};

// A table's rows written in groups (one per part of a large family), in order.
template <typename Family>
std::vector<SubTopic<Family>>
JoinedRows(std::initializer_list<std::vector<SubTopic<Family>>> groups) {
    std::vector<SubTopic<Family>> rows;
    for (const std::vector<SubTopic<Family>>& group : groups) {
        rows.insert(rows.end(), group.begin(), group.end());
    }
    return rows;
}

namespace detail {
template <typename T> struct MemberOf;
template <typename C, typename F> struct MemberOf<F C::*> { using Class = C; };
} // namespace detail

// Whether `id` is among `ids`: the draws and the sheets name the sub-topics a rule holds for.
inline bool OneOf(std::int16_t id, std::initializer_list<int> ids) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// A sub-topic without a help or a text page: asking for it says kNotAvailable
// and opens no window (the bare folder "" opens the folder's index instead).
inline constexpr const char* kNoPage = nullptr;

// The correct value that is a plain field of the family.
template <auto Field>
Variant FieldValue(const typename detail::MemberOf<decltype(Field)>::Class& t) {
    return t.*Field;
}

} // namespace marovin
