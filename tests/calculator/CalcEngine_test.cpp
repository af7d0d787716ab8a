/*
 * Drives the calculator engine with spelled-out key sequences and checks the readout, the dialog
 * texts and the visible hints it leaves. Table-driven cases run through one parameterized test,
 * each on a fresh engine, grouped as arithmetic, unary keys, pending operations, display, TVM
 * registers and the cash-flow list. IRR is checked against roots found here by scanning and
 * halving the net value over a rate grid. Random draws then check that every rate shown by CPT r%
 * or IRR really is a root, and that a failure message appears only when no root exists. The
 * remaining tests look at engine state that the readout does not show: registers, fix decimals,
 * dialog style and key-index helpers.
 */
#include "calculator/engine/CalcEngine.h"

#include "platform/Dialogs.h"
#include "platform/Numbers.h"
#include "support/CalcKeys.h"
#include "support/MarovinTest.h"
#include "support/RateChecks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace marovin::calcengine_test {
namespace {

// Asserts rather than expects, so a misspelled key word stops the case before its readout is
// compared.
void Press(CalcEngine& calc, const std::string& keys) {
    // The helper turns each known word into a KeyId and sends it to the engine, returning any
    // words it could not map.
    const std::string unknown = test::PressCalcKeys(keys, [&calc](KeyId key) { calc.Key(key); });
    ASSERT_EQ(unknown, "") << "a word that names no key";
}

// Joins the same key text times over, each followed by a space, so the result can be prefixed to
// more keys; times of 0 or less gives an empty string.
std::string Repeat(const std::string& keys, int times) {
    std::string all;
    for (int i = 0; i < times; ++i) {
        all += keys + " ";
    }
    return all;
}

// The visible hint labels as "Element:PV=; Assign:Computed Value".
std::string VisibleHints(const CalcEngine& calc) {
    // Fixed order sets the order of the output, so an expected hint string must list Element,
    // Second, Enter and Assign in this order and skip hidden ones.
    static const std::pair<HintId, const char*> labels[] = {{HintId::Element, "Element"},
                                                            {HintId::Second, "Second"},
                                                            {HintId::Enter, "Enter"},
                                                            {HintId::Assign, "Assign"}};
    std::string text;
    for (const auto& [id, name] : labels) {
        if (calc.Hint(id).visible) {
            // A separator goes in only before the second and later labels, so no visible hint
            // gives an empty string.
            text += (text.empty() ? "" : "; ") + std::string(name) + ":" + calc.Hint(id).text;
        }
    }
    return text;
}

// Digit strings typed key by key; their squares, sums or plain entry drive the overflow cases
// below.
const std::string k155Digits = "1" + std::string(154, '0'); // 1e154
const std::string k309Digits = "1" + std::string(308, '0'); // 1e308
const std::string k308Digits = "6" + std::string(307, '0'); // 6e307
const std::string k401Digits = "1" + std::string(400, '0'); // beyond a double
constexpr const char* kOverflow = "Range Error!  Overflow!";
constexpr const char* kCaptionError = "ZavCalc Error";
constexpr const char* kStackOverflow = "Stack overflow, Too many Pending Operations!";
constexpr const char* kFixRange = "Please provide a positive integer less than 10";
constexpr const char* kUnanticipated = "Unanticipated Error";
constexpr const char* kIRRFailed = "Error Occurred In The Evaluation Of IRR";

// The cash-flow list of the NPV example: -1000, 300 for 3 periods, 500.
const std::string kExampleList = "CF 1000 +/- Enter Ins 300 Enter Ins 3 Enter Ins 500 Enter";
// Registers of the annuity example: 10 periods of -100 at 8 %, nothing left at the end.
const std::string kAnnuity = "10 N 8 r% 100 +/- PMT 0 FV";

// One table row: the keys pressed, the exact readout text expected and the exact list of dialog
// texts, where an empty list means no dialog was shown.
struct KeyCase {
    std::string keys;
    std::string readout;
    std::vector<std::string> messages = {};
    // Left empty, the row does not check hints at all, which differs from an empty string
    // requiring that no hint is visible.
    std::optional<std::string> hints = std::nullopt; // checked when given
};

// Shortens long key strings in gtest's failure output; the 12-deep parenthesis and repeated-list
// rows would otherwise flood it.
void PrintTo(const KeyCase& c, std::ostream* os) {
    *os << '"' << (c.keys.size() > 120 ? c.keys.substr(0, 120) + "..." : c.keys) << '"';
}

// The MarovinTest base supplies the dialogs recorder that the test reads.
class CalcKeys : public test::MarovinTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(CalcKeys, ReadoutHintsAndMessages) {
    const KeyCase& c = GetParam();
    // A new engine per row, so no register, list or stack state carries from one row to the next.
    CalcEngine calc;
    Press(calc, c.keys);
    EXPECT_EQ(calc.Readout(), c.readout);
    EXPECT_EQ(dialogs.Texts(), c.messages);
    if (c.hints) {
        EXPECT_EQ(VisibleHints(calc), *c.hints);
    }
}

// Operators run strictly from left to right; parentheses; the stack and its bounds.
const std::vector<KeyCase> kArithmetic = {
    {"2 + 3 * 4 =", " 20.0000"},
    {"2 * ( 3 + 4 ) =", " 14.0000"},
    {"( 1 + 2 + 3 )", " 6.0000"},
    {"2 + * 3 =", " 6.0000"},
    {"2 + x^y 3 =", " 8.0000"},
    {"5 + =", " 5.0000"},
    {"2 * ( 3 + =", " 6.0000"},
    {"2 + ( 5 =", " 7.0000"},
    {"( 5 =", " 5.0000", {"Stack Underflow"}},
    {"( )", "0.0000"},
    {"( ) ( ) 2 + 3 =", " 5.0000"},
    {"10 - 4 - 3 =", " 3.0000"},
    {"7 / 2 =", " 3.5000"},
    {"5 + 3 CE 4 =", " 9.0000"},
    {"5 + CE 4 =", " 4.0000"},
    {"+", "0.0000"},
    {"5 CE +", "0.0000"},
    {"1 / 0 =", "0.0000", {"Error! Division By zero Attempted"}},
    {"1 / 0 + 2 =", " 2.0000", {"Error! Division By zero Attempted"}},
    {Repeat("(", 12), "0.0000", {kStackOverflow}},
    {Repeat("(", 12) + "2 + 3 =", " 5.0000", {kStackOverflow}},
    {Repeat("(", 11) + "C " + Repeat("(", 11), "0.0000"},
    {Repeat("(", 11) + "C 5 + 3 C 7 * 2 =", " 14.0000"},
    {k309Digits + " - " + k309Digits + " +/- =", "0.0000", {kOverflow}},
    {k308Digits + " + " + k308Digits + " =", "0.0000", {kOverflow}},
    {k155Digits + " * " + k155Digits + " =", "0.0000", {kOverflow}},
    {k401Digits + " =", "0.0000", {kOverflow}},
};
// Twelve open parentheses overflow the stack while eleven, cleared by C, do not; every row here
// expects strict left-to-right order, so 2 + 3 * 4 reads 20.
INSTANTIATE_TEST_SUITE_P(Arithmetic, CalcKeys, ::testing::ValuesIn(kArithmetic));

// Unary keys, memory and powers.
const std::vector<KeyCase> kUnary = {
    {"9 sqrt", " 3.0000"},
    {"9 sqrt =", " 3.0000"},
    {"4 +/- x^2 + 1 =", " 17.0000"},
    {"9 +/- sqrt", "0.0000", {"Domain Error!  Square Root Of A Negative Number Attempted"}},
    {"0 ln", "0.0000", {"Domain Error! Logarithm Of A Non Positive Number Attempted"}},
    {"0 1/x", "0.0000", {"Domain Error! Inverse Of Zero Does Not Exist!"}},
    {"4 1/x", " 0.2500"},
    {k155Digits + " x^2", "0.0000", {"Range Error! Sorry, OverFlow!"}},
    {"2" + std::string(154, '0') + " +/- x^2", "0.0000", {kOverflow}},
    {"1 exp", " 2.7183"},
    {"701 exp", "0.0000", {kCaptionError}},
    {"700 exp", "1.014232054735E+304"},
    {"10 Mem C Rcl", "0.0000"},
    {"10 Mem CE Rcl", " 10.0000"},
    {"50 + 10 % =", " 50.1000"},
    {"2 +/- x^y 3 =", "-8.0000"},
    {"8 +/- x^y . 5 =", "0.0000", {"Error!  Fractional power not allowed for a negative number"}},
    {"0 x^y 0 =", "0.0000", {"Domain error!"}},
    {"2 + ( 0 x^y 0 ) =", " 2.0000", {"Domain error!"}}, // no reset: the 2 stays pending
    {"0 x^y 2 =", "0.0000"},
    {"2 +/- x^y 0 =", " 1.0000"},
    {"2 +/- x^y 2 +/- =", " 0.2500"},
    {"2 +/- x^y 3 +/- =", "-0.1250"},
    {"1 +/- x^y 1000000000000000000000 =", " 1.0000"},
    {"10 x^y 400 +/- =", "0.0000", {kCaptionError}},
    {"10 x^y 400 =", "0.0000", {kCaptionError}},
    {"4 x^y . 5 =", " 2.0000"},
};
// Rows mix domain errors, which leave 0.0000 and a message, with results that keep a pending
// operand, as in 2 + ( 0 x^y 0 ) giving 2.
INSTANTIATE_TEST_SUITE_P(Unary, CalcKeys, ::testing::ValuesIn(kUnary));

// The mended paths: a pending operation survives the sign key, a register store and "(".
const std::vector<KeyCase> kPendingKept = {
    {"2 + 4 +/- x^2 =", " 18.0000"},        // 2 + (-4)^2
    {"2 + 5 PV sqrt =", " 4.2361"},         // 2 + sqrt 5
    {"2 * ( 3 + 4 ) PV sqrt =", " 5.2915"}, // 2 * sqrt 7
    {"2 + 3 ( 4 ) =", " 6.0000"},           // the typed 3 gives way to the group
    {"2 + 3 = ( 4 * 2 ) =", " 8.0000"},     // the group replaces the result 5
    {"( 2 + 5 PV ) * 3 =", " 21.0000"},     // ")" right after a register store
    {"2 + 3 +/- =", "-1.0000"},
    {"2 + 9 +/- +/- sqrt =", " 5.0000"},
};
// Each row notes the expression its readout equals, so a change in how a pending operation is kept
// shows up as a different number.
INSTANTIATE_TEST_SUITE_P(PendingKept, CalcKeys, ::testing::ValuesIn(kPendingKept));

// Typing and the display rule.
const std::vector<KeyCase> kDisplay = {
    {"25", " 25"},
    {"2 = 5", "5"},
    {"2 = . 5", "0.5"},
    {"5 +/-", "- 5"},
    {"5 +/- +/-", " 5"},
    {"5 +/- + 1 =", "-4.0000"},
    {"12 -> -> -> ->", ""},
    {"12 -> -> -> -> + 3 =", " 3.0000"},
    {"0 =", "0.0000"},
    {". 5 =", " 0.5000"},
    {". 5 +/- =", "-0.5000"},
    {"0.05 =", " 0.0500"},
    {"12.34 +/- =", "-12.3400"},
    {"2 Fix", " 2.00"},
    {"2 Fix . 125 =", " 0.13"},
    {"2 Fix . 125 +/- =", "-0.12"},
    {"2 Fix . 999 +/- =", "-1.00"},
    {"2 Fix . 004 +/- =", "-0.00"},
    {". 5 Fix", " 1"},
    {". 5 Fix 5 =", " 5"},
    {"9 Fix . 123456789 =", " 0.123500000"},
    {"9 Fix 1000000 =", " 1000000.000000000"},
    {"10 Fix", "0.0000", {kFixRange}},
    {"0 Fix", "0.0000", {kFixRange}},
    {"92233720368.5477 =", " 92233720368.5477"},
    {"92233720368.5478 =", "92233720368.5478"},
    {"92233720368.5478 +/- =", "-92233720368.5478"},
    {"1000000000000000 =", "1E+15"},
    {"5 Fix 7 + Quit . 5 =", " 0.5000"},
};
// Typed entries show exactly as typed, with a leading space for positive and "- " for negative,
// while results of = show Fix decimals, four by default.
INSTANTIATE_TEST_SUITE_P(Display, CalcKeys, ::testing::ValuesIn(kDisplay));

// The time-value-of-money registers.
const std::vector<KeyCase> kRegisters = {
    {kAnnuity + " CPT PV", " 671.0081", {}, "Element:PV=; Assign:Computed Value"},
    {kAnnuity + " CPT 5 PV", " 671.0081"}, // a number typed after CPT is ignored
    {kAnnuity + " CPT PV + 1 =", " 672.0081", {}, ""},
    {"10 N 1000 +/- PV 0 PMT 2000 FV CPT r%", " 7.1773", {}, "Element:r%=; Assign:Computed Value"},
    {"10 N 0 r% 100 +/- PMT 0 FV CPT PV", " 1000.0000"},
    {"5 r%", " 5.0000", {}, "Element:r%="},
    {"5 PV 3", " 3", {}, ""},
    {"10 r% 1000 +/- PV 0 PMT 2000 FV CPT C N", " 7.2725"},
    {"10 N 1000 PV 0 PMT 2000 FV CPT r%", "0.0000", {kUnanticipated}, ""},
    {"10 N 1000 PV 0 PMT 2000 FV CPT r% PV", "-2000.0000", {kUnanticipated}},
    {"CPT PMT", "0.0000", {kUnanticipated}},
    // No payment and one amount alone: no rate balances it, however far out every term shrinks.
    {"360 N 200000 PV 0 PMT 0 FV CPT r%", "0.0000", {kUnanticipated}, ""},
    {"360 N 0 PV 0 PMT 1000 FV CPT r%", "0.0000", {kUnanticipated}, ""},
    {"40 N 0 PV 0 PMT 0.12 FV CPT r%", "0.0000", {kUnanticipated}, ""},
    {"10 N 5 r% 1000 +/- PV 0 FV CPT PMT", " 129.5046"},
    {"10 N 5 r% 1000 +/- PV 100 PMT CPT FV", " 371.1054"},
    {"5 r% 1000 +/- PV 100 PMT 0 FV CPT N", " 14.2067"},
};
// The hints column checks that CPT leaves the Assign hint and that later arithmetic or typing
// clears it.
INSTANTIATE_TEST_SUITE_P(Registers, CalcKeys, ::testing::ValuesIn(kRegisters));

// The cash-flow list, NPV and the failures of IRR.
const std::vector<KeyCase> kCashFlows = {
    {kExampleList + " NPV 10 Enter Ins NPV", " 87.5623", {}, "Element:NPV; Assign:Computed Value"},
    {kExampleList + " NPV 10 Enter Ins NPV NPV", " 87.5623"},
    {kExampleList + " NPV 10 Enter Ins", "0.0000", {}, "Element:NPV; Enter:Press NPV"},
    {kExampleList + " NPV 10 Enter Ins Ins", " 10.0000", {}, "Element:r%; Enter:Enter Rate"},
    {"CF", "0.0000", {}, "Element:CF0 ; Enter:Enter"},
    {"CF NPV 10 Enter Ins", "0.0000", {}, "Element:NPV; Enter:Press NPV"},
    {"CF 100 +/- Enter Ins 50 Enter Ins 3 Enter Ins Ins Ins",
     "-100.0000",
     {},
     "Element:CF0; Enter:Enter"},
    {"CF 100 +/- Enter Ins 50 Enter Ins 3 Enter Ins", "0.0000", {}, "Element:2C; Enter:Enter"},
    {"CF 100 +/- Enter Ins 50 Enter Del", "-100.0000", {}, "Element:CF0; Enter:Ins"},
    {"CF 100 +/- Enter Ins 50 Enter Del Del", " 1.0000", {}, "Element:2F; Enter:Ins"},
    {"CF 100 +/- Enter Ins 50 Enter Ins 3 Enter Del", " 50.0000", {}, "Element:1C; Enter:Ins"},
    {"CF 100 Enter Ins 50 Del 7", " 7"},
    {"CF 100 Enter Ins 50 2nd Ins", "0.0000", {}, "Element:1C; Enter:Enter"},
    {"CF 100 Enter Ins 50 2nd Ins 7", " 7"},
    {"CF 100 +/- Enter Ins 50 Enter 2nd Ins 30 Enter NPV 0 Enter Ins NPV", "-20.0000"},
    {"CF 100 Enter Ins 10 Enter Ins 2 Enter Ins 20 Enter Del 2nd Del",
     " 20.0000",
     {},
     "Element:1C; Enter:Ins"},
    {"CF 100 Enter Ins 10 Enter Ins 2 Enter Ins 20 Enter Del 2nd Del 30 Enter "
     "NPV 0 Enter Ins NPV",
     " 130.0000"},
    // 2nd + Del on the last entry moves to the new last entry; on the only one, to CF0.
    {"CF 100 Enter Ins 10 Enter Ins Ins 20 Enter Ins Ins 2nd Del",
     " 20.0000",
     {},
     "Element:2C; Enter:Enter"},
    {"CF 100 Enter Ins 2nd Del", " 100.0000", {}, "Element:CF0; Enter:Enter"},
    {"CF 100 Enter 2nd Ins", " 100.0000", {}, "Element:CF0 ; Enter:Ins"},
    {"CF 100 Enter 2nd Ins Ins Del", " 100.0000", {}, "Element:CF0 ; Enter:Ins"},
    {"CF 100 Enter 2nd", " 100.0000", {}, "Element:CF0 ; Second:2 nd; Enter:Ins"},
    {"CF 100 +/- Enter Ins 60 Enter Ins 0 Enter Ins 50 Enter Ins 2.5 Enter", " 2.0000"},
    {"CF 100 +/- Enter Ins 60 Enter Ins 0 Enter Ins 50 Enter Ins 2.5 Enter "
     "NPV 10 Enter Ins NPV",
     "-13.2231"},
    {"CF 100 +/- Enter Ins 50 Enter Ins 100000 Enter", " 32767.0000"},
    {"CF 100 +/- Enter Ins 50 Enter Ins 100000 +/- Enter", "-32768.0000"},
    {"CF 100 +/- Enter Ins 50 Enter Ins 100000 Enter IRR", "0.0000", {kCaptionError}},
    {"CF 100 +/- Enter Ins 50 Enter Ins 100000 Enter NPV 1 Enter Ins NPV",
     "0.0000",
     {kCaptionError}},
    {"CF 100 +/- Enter " + Repeat("Ins 10 Enter Ins 9 Enter", 12) + "IRR",
     "0.0000",
     {kCaptionError}},
    {"CF 100 +/- Enter " + Repeat("Ins 10 Enter Ins 9 Enter", 12) + "NPV 5 Enter Ins NPV",
     "0.0000",
     {kCaptionError}},
    {"CF 100 +/- Enter " + Repeat("Ins 10 Enter Ins 9 Enter", 11) + "NPV 0 Enter Ins NPV",
     " 890.0000"}, // exactly 101 values
    {"CF 100 +/- Enter Ins 50 Enter NPV 100 +/- Enter Ins NPV", "0.0000", {kCaptionError}},
    {"CF 100 Enter Ins 50 Enter IRR", "0.0000", {kIRRFailed}},
    {"IRR", "0.0000", {kIRRFailed}},
    {"CF 100 Enter Ins 50 Enter Ins 3 Enter Clr", "0.0000", {}, ""},
    {"CF 100 Enter Ins 50 Enter Ins 3 Enter Clr CF", "0.0000", {}, "Element:CF0 ; Enter:Enter"},
    {"CF 100 Enter Ins 50 Enter Ins 3 Enter Clr CF Del", " 1.0000", {}, "Element:1F; Enter:Enter"},
    {"CF 100 Enter Ins 50 Enter Ins 3 Enter Clr CF Del Del",
     "0.0000",
     {},
     "Element:1C; Enter:Enter"},
    {"CF 100 Enter Ins 50 Enter Clr 3", " 3"},
    {"CF 100 +/- Enter Ins 50 Enter C CF", "-100.0000"}, // a reset keeps CF0
    {"CF 100 +/- Enter Ins 50 Enter C CF Ins", "0.0000", {}, "Element:1C; Enter:Enter"},
    {"5 Enter", " 5", {}, "Enter:Ins"},
    {"5 Ins", " 5", {}, ""},
    {"CF 5 Enter 1 +", " 1.0000", {}, "Element:CF0 ; Enter:Ins"}, // list mode keeps the hints
};
// The list rows pin down which element the Ins, Del and 2nd keys move to, what hint each position
// shows, and the frequency limits of 32767 and -32768.
INSTANTIATE_TEST_SUITE_P(CashFlows, CalcKeys, ::testing::ValuesIn(kCashFlows));

// ---- IRR against roots found here --------------------------------------------------------------

struct Flow {
    // The amount of one list entry, in the currency units typed.
    double amount;
    // How many consecutive periods the amount repeats; 0 adds no period, and ListKeys does not
    // type the frequency of CF0.
    int freq;
};

struct IrrCase {
    const char* name;
    // Must not be empty, since ListKeys reads the first element unchecked.
    std::vector<Flow> flows; // the first is CF0
};

// Lets gtest label each IrrCase by its name instead of a byte dump.
void PrintTo(const IrrCase& c, std::ostream* os) {
    *os << c.name;
}

std::string AmountKeys(double amount) {
    // Default stream formatting gives six significant digits, enough for the whole amounts up to
    // 1e5 used here; for example -1000 becomes "1000 +/-".
    std::ostringstream text;
    text << std::fabs(amount);
    return text.str() + (amount < 0 ? " +/-" : "");
}

// Types CF0 and then, for each later flow, its amount and frequency, so {{-1000,1},{300,3}} gives
// "CF 1000 +/- Enter Ins 300 Enter Ins 3 Enter".
std::string ListKeys(const std::vector<Flow>& flows) {
    std::string keys = "CF " + AmountKeys(flows[0].amount) + " Enter";
    for (std::size_t i = 1; i < flows.size(); ++i) {
        keys += " Ins " + AmountKeys(flows[i].amount) + " Enter Ins " +
                std::to_string(flows[i].freq) + " Enter";
    }
    return keys;
}

// The list written out period by period, each amount repeated by its frequency.
std::vector<double> Periods(const std::vector<Flow>& flows) {
    std::vector<double> values;
    for (const Flow& f : flows) {
        // A frequency of 0 or less pushes nothing, which is how ZeroFrequencySkipped drops its
        // 5000.
        for (int j = 0; j < f.freq; ++j) {
            values.push_back(f.amount);
        }
    }
    return values;
}

double NetValue(const std::vector<double>& values, double rate) {
    double sum = 0;
    for (std::size_t i = 0; i < values.size(); ++i) {
        // Index 0 is divided by (1+rate)^0 = 1, so CF0 stays undiscounted and entry i is
        // discounted i periods.
        sum += values[i] / std::pow(1 + rate, static_cast<double>(i));
    }
    return sum;
}

// Every root of the net value between -90 % and 1000 %, each bracketed on a fine grid and halved
// down; the rate the calculator must give is the one nearest the 10 % it starts from.
std::optional<double> RootNearestTenPercent(const std::vector<double>& values) {
    std::optional<double> nearest;
    const auto consider = [&](double root) {
        // The first root found is kept until a later one lies strictly closer to 0.1; ties keep
        // the lower rate.
        if (!nearest || std::fabs(root - 0.1) < std::fabs(*nearest - 0.1)) {
            nearest = root;
        }
    };
    // A step of 1e-3 gives about 10,900 intervals up to 1000 %; two roots closer than one step
    // with no net sign change between them would be missed.
    constexpr double kStep = 1e-3;
    double lo = -0.9;
    double fLo = NetValue(values, lo);
    for (int k = 1; lo < 10; ++k) {
        // Each bound is computed from k rather than by adding the step repeatedly, so rounding
        // does not build up across the grid.
        const double hi = -0.9 + k * kStep;
        const double fHi = NetValue(values, hi);
        // An exact zero at a grid point is taken as is; it then becomes fLo, and the fLo != 0 test
        // stops it being counted again in the next interval.
        if (fHi == 0) {
            consider(hi);
        } else if ((fLo < 0) != (fHi < 0) && fLo != 0) {
            double a = lo;
            double b = hi;
            // 200 halvings shrink the 1e-3 bracket far below double resolution, so the midpoint is
            // as close as a double can get.
            for (int i = 0; i < 200; ++i) {
                const double mid = (a + b) / 2;
                ((NetValue(values, mid) < 0) == (fLo < 0) ? a : b) = mid;
            }
            consider((a + b) / 2);
        }
        lo = hi;
        fLo = fHi;
    }
    return nearest;
}

class CalcIrr : public test::MarovinTest, public ::testing::WithParamInterface<IrrCase> {};

// Each case compares the engine, which starts from 10 %, with the reference root nearest 10 %, or
// with the failure message when the scan finds none.
TEST_P(CalcIrr, MatchesTheRootNearestTheGuess) {
    const IrrCase& c = GetParam();
    const std::optional<double> root = RootNearestTenPercent(Periods(c.flows));
    CalcEngine calc;
    Press(calc, ListKeys(c.flows) + " IRR");
    // With no root in range, the engine must show exactly the IRR failure dialog and leave 0.0000.
    if (!root) {
        EXPECT_EQ(dialogs.Texts(), std::vector<std::string>{kIRRFailed});
        EXPECT_EQ(calc.Readout(), "0.0000");
        return;
    }
    EXPECT_EQ(dialogs.Texts(), std::vector<std::string>{});
    // The readout holds the rate in percent rounded to 4 decimals.
    EXPECT_NEAR(Val(calc.Readout()), *root * 100, 0.00006) << calc.Readout();
    EXPECT_EQ(VisibleHints(calc), "Element:IRR");
}

// Each named case's net value has roots at the rates its name gives, for example -100 + 230/(1+r)
// - 132/(1+r)^2, which is zero at 10 % and 20 %; NoRootDespiteSignChanges, 100 - 50x + 100x², has
// a negative discriminant.
const std::vector<IrrCase> kSignChanges = {
    {"TheNpvExample", {{-1000, 1}, {300, 3}, {500, 1}}},
    {"RootsAt10And20", {{-100, 1}, {230, 1}, {-132, 1}}},
    {"RootsAt5And50", {{-1000, 1}, {2550, 1}, {-1575, 1}}},
    {"RootsAt2And25And60", {{-1000, 1}, {3870, 1}, {-4907, 1}, {2040, 1}}},
    {"MineReclamation", {{-1600, 1}, {10000, 1}, {-10000, 1}}},
    {"RepeatedFlows", {{-500, 1}, {200, 4}, {-300, 1}, {250, 3}}},
    {"MonthlyAnnuity", {{-10000, 1}, {300, 48}}},
    {"ZeroFrequencySkipped", {{-1000, 1}, {5000, 0}, {400, 3}}},
    {"NoRootDespiteSignChanges", {{100, 1}, {-50, 1}, {100, 1}}},
    {"NoRootBeforeTrailingZeros", {{100, 1}, {-50, 1}, {30, 1}, {0, 32}}},
    {"NoRootBeforeManyTrailingZeros", {{100, 1}, {-50, 1}, {30, 1}, {0, 90}}},
    {"RootBeforeTrailingZeros", {{-1000, 1}, {300, 3}, {500, 1}, {0, 60}}},
};
INSTANTIATE_TEST_SUITE_P(SignChanges, CalcIrr, ::testing::ValuesIn(kSignChanges));

class CalcEngineTest : public test::MarovinTest {};

// ---- Random registers and lists: a rate shown is a root, and no root is missed ------------------

constexpr int kCalcDraws = 600;

// Whether a rate shown in percent to 4 decimals stands for a root: the equation changes sign
// across the readout's rounding, or is a root at the readout itself.
template <class Equation> bool ShowsRoot(const Equation& equation, const std::string& readout) {
    // Val parses the readout text; dividing by 100 turns percent into the fraction the residual
    // takes.
    const long double shown = Val(readout) / 100.0L;
    // 6e-7 as a fraction is 0.00006 %, just over half the fourth shown decimal, so any root that
    // rounds to the readout lies inside this bracket.
    constexpr long double kHalfDigit = 0.00006L / 100;
    const test::Residual low = equation(shown - kHalfDigit);
    const test::Residual high = equation(shown + kHalfDigit);
    // The residual's own Relative() test, below 1e-9, covers roots that touch zero without
    // changing sign, where the sign test alone would fail.
    return (low.value < 0) != (high.value < 0) || equation(shown).Relative() < 1e-9L;
}

// The property of test::ExpectRootOrNoneFound for a key that shows a rate or its failure.
template <class Equation>
void ExpectRootShownOrMessage(const Equation& equation, const CalcEngine& calc,
                              const RecordingDialogs& dialogs, const char* failure) {
    // With no dialog the readout is taken as a claimed root; any dialog must be exactly the given
    // failure, backed by a check that the equation has no root.
    if (dialogs.Texts().empty()) {
        EXPECT_TRUE(ShowsRoot(equation, calc.Readout())) << calc.Readout();
        return;
    }
    EXPECT_EQ(dialogs.Texts(), std::vector<std::string>{failure});
    test::ExpectNoRootFound(equation);
}

// Whole amounts typed on the keypad, often 0, payments often made to fit a rate between -50 %
// and 50 %; terms up to 40 years of months.
TEST_F(CalcEngineTest, RateKeyShowsOnlyRootsAndMissesNone) {
    // Terms from one period up to 480.
    static constexpr double kTerms[] = {1, 2, 3, 5, 10, 12, 36, 60, 120, 240, 360, 480};
    // About 30 % of draws give 0, the rest a whole amount in ±100,000, matching what can be typed.
    const auto amount = [] { return test::Chance(0.3) ? 0 : std::round(test::Uniform(-1e5, 1e5)); };
    for (int i = 0; i < kCalcDraws; ++i) {
        const double n = test::Pick(kTerms);
        const double pv = amount();
        const double fv = amount();
        double pmt = amount();
        // In 40 % of draws the payment is solved so that rate r balances pv, pmt and fv; for
        // example n = 1, r = 0.1, pv = 100, fv = 0 gives pmt = -110.
        if (test::Chance(0.4)) {
            const double r = test::Uniform(-0.5, 0.5);
            const double growth = std::pow(1 + r, n);
            pmt = std::round(-(pv * growth + fv) * r / (growth - 1));
            // A payment that would need more than 1e5 is replaced by 0.
            pmt = std::fabs(pmt) < 1e5 ? pmt : 0;
        }
        const std::string keys = AmountKeys(n) + " N " + AmountKeys(pv) + " PV " + AmountKeys(pmt) +
                                 " PMT " + AmountKeys(fv) + " FV CPT r%";
        SCOPED_TRACE(keys);
        // Captured by reference, so the residual uses this draw's n, pv, pmt and fv.
        const auto equation = [&](long double r) {
            return test::AnnuityResidual(n, pmt, pv, fv, 0, r);
        };
        // The recorder belongs to the fixture and keeps texts across draws, so it is cleared
        // before each engine runs.
        dialogs.Clear();
        CalcEngine calc;
        Press(calc, keys);
        // The keys are still pressed for an all-zero draw; only the check is skipped, since every
        // rate satisfies it.
        if (pmt == 0 && pv == 0 && fv == 0) {
            continue; // every rate balances nothing
        }
        ExpectRootShownOrMessage(equation, calc, dialogs, kUnanticipated);
    }
}

// Lists of up to six amounts with their frequencies, often ending in a run of zeros.
TEST_F(CalcEngineTest, IrrKeyShowsOnlyRootsAndMissesNone) {
    // Zero amounts come at 15 %, fewer than in the rate test, so most lists still have nonzero
    // flows.
    const auto amount = [] {
        return test::Chance(0.15) ? 0 : std::round(test::Uniform(-1e5, 1e5));
    };
    for (int i = 0; i < kCalcDraws; ++i) {
        std::vector<Flow> flows = {{amount(), 1}};
        // Rnd scales to between one and five further entries after CF0, each repeated from 1 to 12
        // periods.
        const int entries = 1 + static_cast<int>(Rnd() * 5);
        for (int e = 0; e < entries; ++e) {
            flows.push_back({amount(), 1 + static_cast<int>(Rnd() * 12)});
        }
        // 40 % of lists end with a run of 1 to 40 zero periods, the case where the
        // NoRoot…TrailingZeros rows expect a failure.
        if (test::Chance(0.4)) {
            flows.push_back({0, 1 + static_cast<int>(Rnd() * 40)});
        }
        const std::vector<double> values = Periods(flows);
        SCOPED_TRACE(ListKeys(flows));
        const auto equation = [&](long double r) { return test::CashFlowResidual(values, r); };
        dialogs.Clear();
        CalcEngine calc;
        Press(calc, ListKeys(flows) + " IRR");
        ExpectRootShownOrMessage(equation, calc, dialogs, kIRRFailed);
    }
}

// ---- Whole-engine checks beyond the readout ----------------------------------------------------

TEST_F(CalcEngineTest, LoadStateShowsZeroWithFourDecimals) {
    // A new engine shows zero with four decimals and no hints before any key is pressed.
    CalcEngine calc;
    EXPECT_EQ(calc.Readout(), "0.0000");
    EXPECT_EQ(calc.FixDecimals(), 4);
    EXPECT_EQ(VisibleHints(calc), "");
}

TEST_F(CalcEngineTest, MessagesAreWarningsInTheProgramsOwnBoxUnderTheProgramTitle) {
    CalcEngine calc;
    Press(calc, "1 / 0 =");
    // Exactly one dialog, shown by 1 / 0 =, must carry the program title, an OK button, an
    // exclamation icon and the program's own box kind.
    ASSERT_EQ(dialogs.Shown().size(), 1U);
    EXPECT_EQ(dialogs.Shown()[0].caption, kProgramTitle);
    EXPECT_EQ(dialogs.Shown()[0].buttons, MsgButtons::Ok);
    EXPECT_EQ(dialogs.Shown()[0].icon, MsgIcon::Exclamation);
    EXPECT_EQ(dialogs.Shown()[0].box, MsgBoxKind::Program);
}

TEST_F(CalcEngineTest, ComputedValuesAreShownNotStored) {
    CalcEngine calc;
    Press(calc, "10 N 1000 +/- PV 0 PMT 2000 FV CPT r%");
    // CPT r% only shows the solved rate; the rate register keeps its default of 0.
    EXPECT_EQ(calc.TvmRegisters().rate, 0);
    // The same engine gets the annuity registers with PV overwritten by 50; CPT PV then shows
    // 671.0081 but leaves the register at 50.
    Press(calc, kAnnuity + " 50 PV CPT PV");
    EXPECT_EQ(calc.TvmRegisters().pv, 50);
    // Pressing PV with the computed readout still showing stores that shown value.
    Press(calc, "PV"); // stores the value as shown
    EXPECT_DOUBLE_EQ(calc.TvmRegisters().pv, 671.0081);
}

TEST_F(CalcEngineTest, RateKeyStoresAFraction) {
    CalcEngine calc;
    Press(calc, "5 r%");
    // The readout shows 5 while the register holds 0.05, so the TVM formulas take fractions.
    EXPECT_DOUBLE_EQ(calc.TvmRegisters().rate, 0.05);
}

TEST_F(CalcEngineTest, RegistersSurviveResetsAndClr) {
    CalcEngine calc;
    // C, a division error, Clr and CE twice all run after 7 N, and none of them clears the N
    // register.
    Press(calc, "7 N C 1 / 0 = Clr CE CE");
    EXPECT_EQ(calc.TvmRegisters().n, 7);
}

TEST_F(CalcEngineTest, KeyHelpersFollowTheButtonArrays) {
    // The index-to-key helpers map button array positions to KeyIds; these spot checks pin the
    // positions of the first, equals, square, inverse and close-paren operators and of PV and
    // rate.
    EXPECT_EQ(DigitKey(7), KeyId::Digit7);
    EXPECT_EQ(RatorKey(0), KeyId::Plus);
    EXPECT_EQ(RatorKey(5), KeyId::Equals);
    EXPECT_EQ(RatorKey(8), KeyId::Square);
    EXPECT_EQ(RatorKey(12), KeyId::Inverse);
    EXPECT_EQ(RatorKey(15), KeyId::CloseParen);
    EXPECT_EQ(ZavRatorKey(0), KeyId::PV);
    EXPECT_EQ(ZavRatorKey(4), KeyId::Rate);
}

} // namespace
} // namespace marovin::calcengine_test
