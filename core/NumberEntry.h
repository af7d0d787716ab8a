#pragma once

// What a number box takes in besides the keys its filter lets through, and what it tells the
// student when it refuses something. A box must never turn what the student put in into another
// number without a word:
// - a pasted (or dropped) text goes in only when it is a number as the program writes one
//   ("1,234.5", "$1,500.00", "8.5%") and the box still holds one number with it in place; what
//   goes in is the number as the student would have typed it, without the box's prefix and
//   suffix and without thousands separators;
// - a minus sign or a decimal point that the key filter refuses would let the digits typed after
//   it make another number ("-0.5" typed into 0.15769 after the point gives 0.0515769), so the
//   filter names the reason as well.
// Nothing here touches the box: the windows pass its text in and put the result back.

#include <cstddef>
#include <string>
#include <string_view>

namespace marovin {

// What one box takes.
struct NumberBoxRules {
    std::string prefix;     // the variable's own prefix and suffix ("$", "%", " years"), which a
    std::string suffix;     // pasted figure may carry
    bool decimals = false;  // a decimal point
    bool negatives = false; // a minus sign in front of the number
};

enum class EntryFault {
    None,
    NotANumber,
    NotWhole,
    Negative,
    MinusNotInFront,
    SecondMinus,
    SecondPoint,
};

// A text pasted into a box whose text is `boxText`, in place of the `length` characters from
// `from` (the selection; none at the caret).
struct PastedText {
    EntryFault fault = EntryFault::None;
    std::string typed;   // what goes in when there is no fault; empty for a paste of blanks only
    std::string refused; // the text the fault's message names: the figure, or the box with it
};
PastedText ReadPastedText(std::string_view boxText, std::size_t from, std::size_t length,
                          std::string_view pasted, const NumberBoxRules& rules);

// Whether a box's whole text reads as one number: the prefix and suffix may stand around it, and
// "," is ignored as the box's reading ignores it.
EntryFault CheckNumberText(std::string_view text, const NumberBoxRules& rules);

// The message for a fault; `refused` is the text it names (only "is not a number" names one).
std::string EntryFaultMessage(EntryFault fault, std::string_view refused = {});
// Shows it as a warning with the program's title.
void ReportEntryFault(EntryFault fault, std::string_view refused = {});

// What a box takes, in words with an example as the program writes one: "a percentage, such as
// 8.5 or 8.5%".
std::string WhatTheBoxTakes(const NumberBoxRules& rules);
// The message for a paste a box refuses: a text that is no number the box takes (an amount in a
// box of rates, a word) says as well what the box takes.
std::string PasteFaultMessage(const PastedText& pasted, const NumberBoxRules& rules);
void ReportPasteFault(const PastedText& pasted, const NumberBoxRules& rules);

} // namespace marovin
