/*
 * Checks what goes into a number box without touching the box. ReadPastedText trims a paste and
 * has readPastedNumber strip an optional minus and the box's prefix and suffix, check the whole
 * part's comma grouping and rebuild the figure as typed. It then splices that figure over the
 * selection and has CheckNumberText judge the whole box text. CheckNumberText moves a sign behind
 * the prefix, strips prefix and suffix, erases commas and leaves the verdict to scanNumber. The
 * message functions turn a fault into words, and the Report functions show it with MsgBox.
 */
#include "core/NumberEntry.h"

#include "core/NumberText.h"
#include "platform/Dialogs.h"

#include <algorithm>

namespace marovin {
namespace number_entry {
namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// An empty part is never dropped and reports false, so a box without a prefix or suffix strips
// nothing.
bool dropFront(std::string_view& text, std::string_view part) {
    if (part.empty() || !text.starts_with(part)) {
        return false;
    }
    text.remove_prefix(part.size());
    return true;
}

bool dropBack(std::string_view& text, std::string_view part) {
    if (part.empty() || !text.ends_with(part)) {
        return false;
    }
    text.remove_suffix(part.size());
    return true;
}

// A bare number as the box holds it: a minus sign first, digits, one point.
EntryFault scanNumber(std::string_view body, const NumberBoxRules& rules) {
    // A body of only "-" or "." has no digit and is NotANumber. In the loop the rule checks come
    // first, so "5-" gives Negative where negatives are barred and MinusNotInFront where they are
    // allowed.
    if (std::ranges::any_of(body, [](char c) { return !isDigit(c) && c != '.' && c != '-'; }) ||
        std::ranges::none_of(body, isDigit)) {
        return EntryFault::NotANumber;
    }
    bool minus = false;
    bool point = false;
    for (std::size_t i = 0; i < body.size(); ++i) {
        if (body[i] == '-') {
            if (!rules.negatives) {
                return EntryFault::Negative;
            }
            if (minus) {
                return EntryFault::SecondMinus;
            }
            if (i != 0) {
                return EntryFault::MinusNotInFront;
            }
            minus = true;
        } else if (body[i] == '.') {
            if (!rules.decimals) {
                return EntryFault::NotWhole;
            }
            if (point) {
                return EntryFault::SecondPoint;
            }
            point = true;
        }
    }
    return EntryFault::None;
}

// The digits of a whole part as the program writes them: none at all, or ungrouped, or groups of
// three after the first separated by ",". "12,5" is refused rather than read as 125: elsewhere it
// means 12.5.
bool readWholePart(std::string_view whole, std::string& digits) {
    // Without a comma the whole part is taken as it stands; an empty one (".5") passes with no
    // digits.
    if (whole.find(',') == std::string_view::npos) {
        digits = whole;
        return std::ranges::all_of(whole, isDigit);
    }
    const std::size_t first = whole.find(',');
    // The first group holds one to three digits and every later one exactly three. "1,500" gives
    // groups of 1 and 3 and the digits "1500"; "12,5" ends on a group of 1 and is refused.
    if (first == 0 || first > 3) {
        return false;
    }
    digits.clear();
    std::size_t groupLength = 0;
    for (std::size_t i = 0; i < whole.size(); ++i) {
        const char c = whole[i];
        if (c == ',') {
            if (groupLength != (i == first ? first : 3)) {
                return false;
            }
            groupLength = 0;
        } else if (isDigit(c)) {
            digits += c;
            ++groupLength;
        } else {
            return false;
        }
    }
    return groupLength == 3;
}

// A pasted figure read as the student would have typed it, or why it is no number the box takes.
EntryFault readPastedNumber(std::string_view text, const NumberBoxRules& rules,
                            std::string& typed) {
    // The program writes a negative amount "$-5.00"; "-$5.00" is read as well.
    bool negative = dropFront(text, "-");
    // Either sign order ends the same: "$-5.00" drops "$" and then "-", while "-$5.00" drops "-"
    // and then "$". The suffix is dropped at most once.
    dropFront(text, rules.prefix);
    if (!negative) {
        negative = dropFront(text, "-");
    }
    dropBack(text, rules.suffix);

    const std::size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
    std::string digits;
    // The total-length test refuses a figure with no digits at all, such as "." or a bare "$".
    if (!readWholePart(whole, digits) || !std::ranges::all_of(fraction, isDigit) ||
        digits.size() + fraction.size() == 0) {
        return EntryFault::NotANumber;
    }
    // NotANumber is reported before Negative, and Negative before NotWhole, so a word is never
    // called a negative.
    if (negative && !rules.negatives) {
        return EntryFault::Negative;
    }
    if (point != std::string_view::npos && !rules.decimals) {
        return EntryFault::NotWhole;
    }
    // With decimals allowed, "$1,500.00" comes out as "1500.00": no prefix, suffix or separators,
    // and the fraction is kept digit for digit.
    typed = negative ? "-" : "";
    typed += digits;
    if (point != std::string_view::npos) {
        typed += '.';
        typed += fraction;
    }
    return EntryFault::None;
}

// A refused text as a message names it: on one line, and not the whole of a long clipboard.
std::string named(std::string_view text) {
    // Each run of blanks becomes one space and the text is cut to 30 characters followed by "...",
    // so a long clipboard stays one short line.
    constexpr std::size_t kLongest = 30;
    std::string out;
    for (const char c : trimmed(text)) {
        if (!isBlank(c)) {
            out += c;
        } else if (!out.empty() && out.back() != ' ') {
            out += ' ';
        }
    }
    if (out.size() > kLongest) {
        out.resize(kLongest);
        out += "...";
    }
    return out;
}

} // namespace
} // namespace number_entry

PastedText ReadPastedText(std::string_view boxText, std::size_t from, std::size_t length,
                          std::string_view pasted, const NumberBoxRules& rules) {
    PastedText result;
    const std::string_view figure = number_entry::trimmed(pasted);
    // A paste of blanks only returns no fault and an empty typed, so nothing goes in.
    if (figure.empty()) {
        return result; // nothing to put in
    }
    // The lambda fills the local result and returns a copy of it, naming the figure or the whole
    // box text.
    auto refuse = [&result](EntryFault fault, std::string_view refused) {
        result.fault = fault;
        result.refused = refused;
        return result;
    };
    std::string typed;
    if (const EntryFault fault = number_entry::readPastedNumber(figure, rules, typed);
        fault != EntryFault::None) {
        return refuse(fault, figure);
    }
    // From and length are clamped so the substrings stay in range: box "12" with from 5 and length
    // 3 becomes from 2 and length 0, which appends the figure.
    from = std::min(from, boxText.size());
    length = std::min(length, boxText.size() - from);
    const std::string after =
        std::string(boxText.substr(0, from)) + typed + std::string(boxText.substr(from + length));
    // The box is judged with the figure in place, so "5" pasted into "1.5" is accepted, but ".5"
    // pasted after "1.5" gives SecondPoint and names the combined text.
    if (const EntryFault fault = CheckNumberText(after, rules); fault != EntryFault::None) {
        return refuse(fault, after);
    }
    result.typed = std::move(typed);
    return result;
}

EntryFault CheckNumberText(std::string_view shown, const NumberBoxRules& rules) {
    // Prefix and suffix are stripped only when both stand around the text and do not overlap.
    // Otherwise they stay in the body and scanNumber reports NotANumber.
    const std::string signedText = SignAfterPrefix(shown, rules.prefix);
    std::string_view text = signedText;
    if (text.starts_with(rules.prefix) && text.ends_with(rules.suffix) &&
        text.size() >= rules.prefix.size() + rules.suffix.size()) {
        text.remove_prefix(rules.prefix.size());
        text.remove_suffix(rules.suffix.size());
    }
    std::string body(text);
    // Commas are dropped here without checking their grouping, the same way the box reads its own
    // text.
    std::erase(body, ',');
    return number_entry::scanNumber(body, rules);
}

std::string EntryFaultMessage(EntryFault fault, std::string_view refused) {
    switch (fault) {
    case EntryFault::None:
        return {};
    case EntryFault::NotANumber:
        return "'" + number_entry::named(refused) + "' is not a number";
    case EntryFault::NotWhole:
        return "Only whole numbers can be entered here";
    case EntryFault::Negative:
        return "Negative numbers cannot be entered here";
    case EntryFault::MinusNotInFront:
        return "A minus sign can only go in front of the number";
    case EntryFault::SecondMinus:
        return "The number already has a minus sign";
    case EntryFault::SecondPoint:
        return "The number already has a decimal point";
    }
    // Reached only for a value outside the listed enumerators.
    return {};
}

void ReportEntryFault(EntryFault fault, std::string_view refused) {
    if (fault != EntryFault::None) {
        MsgBox(EntryFaultMessage(fault, refused), MsgButtons::Ok, MsgIcon::Exclamation);
    }
}

std::string WhatTheBoxTakes(const NumberBoxRules& rules) {
    const std::string figure = rules.decimals ? "12.5" : "12";
    // Dollar and percent boxes get fixed wording. Any other box gets "a number, such as 12.5",
    // followed by the same figure with its prefix and suffix where it has either.
    if (rules.prefix == "$") {
        return rules.decimals ? "an amount in dollars, such as 1,500.00 or $1,500.00"
                              : "an amount in dollars, such as 1,500 or $1,500";
    }
    if (rules.suffix == "%") {
        return rules.decimals ? "a percentage, such as 8.5 or 8.5%"
                              : "a percentage, such as 8 or 8%";
    }
    std::string what = rules.decimals ? "a number, such as " : "a whole number, such as ";
    what += figure;
    if (!rules.prefix.empty() || !rules.suffix.empty()) {
        what += " or " + rules.prefix + figure + rules.suffix;
    }
    return what;
}

std::string PasteFaultMessage(const PastedText& pasted, const NumberBoxRules& rules) {
    // Only a text that is no number at all adds what the box takes; every other fault keeps its
    // own message.
    if (pasted.fault != EntryFault::NotANumber) {
        return EntryFaultMessage(pasted.fault, pasted.refused);
    }
    return "'" + number_entry::named(pasted.refused) +
           "' is not a number this box takes: it takes " + WhatTheBoxTakes(rules);
}

void ReportPasteFault(const PastedText& pasted, const NumberBoxRules& rules) {
    if (pasted.fault != EntryFault::None) {
        MsgBox(PasteFaultMessage(pasted, rules), MsgButtons::Ok, MsgIcon::Exclamation);
    }
}

} // namespace marovin
