#pragma once

// The engine of ZavCalc, the financial calculator, driven one key press at a time. The window
// owns one CalcEngine, calls Key() for every click and then redraws the readout and the four hint
// labels from Readout() and Hint(); it holds no calculator state of its own.
//
// How a key press flows through the engine:
// - Key() dispatches to the key's handler. Nothing is parsed while digits are typed: the typed
//   number exists only as the readout text, and m_LastKey (what kind of key came last) with
//   m_NumberState (typed, a result already on the stack, sign changed, computed register) tell the
//   next key whether the readout still has to be read.
// - Arithmetic keys push the readout as an operand ("operand push"), then collapse the operation
//   waiting below it strictly left to right on a 12-entry stack of pending entries; parentheses
//   open a new level, "=" collapses everything.
// - Register keys (N, r%, PV, PMT, FV) store the readout, or after CPT compute their register from
//   the other four; cash-flow keys (CF, Enter, Ins, Del, 2nd, Clr) edit a list of up to 24 amounts
//   with frequencies one item at a time, and NPV and IRR compute from it.
// - Digits and "." edit the readout text itself; every number the engine shows goes through
//   ShowValue (the fixed form with m_FixDecimals decimals, the general form for huge values).
//   Each handler leaves m_LastKey and m_NumberState set for the next key.
// - A failure shows its message in the program's own box (ProgramNotice) and runs ResetCalculator;
//   the key then finishes its remaining steps with 0, so a failed computation is never shown as
//   a number.
//
// The engine is plain C++ so that every key sequence can be checked without a window.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace marovin {

// The calculator window's caption; the exponential's failure message is built from it.
inline constexpr const char* kCalcCaption = "ZavCalc";

// One value per key of the keypad, named after the key faces. The digits, the sixteen operator
// keys (in the order of the operator array: "+", "-", "*", "/", "x^y", "=", "sqrt", "ln", "x^2",
// "exp", "Mem", "Rcl", "1/x", "%", "(", ")") and the five register keys ("PV", "PMT", "FV", "N",
// "r%") are consecutive, so DigitKey, RatorKey and ZavRatorKey map a button index to its key.
enum class KeyId {
    Digit0,
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    Digit5,
    Digit6,
    Digit7,
    Digit8,
    Digit9,
    Decimal,   // "."
    Neg,       // the sign key, face "-"
    Backspace, // "->"
    C,         // clear all and the memory
    CE,        // clear entry
    Fix,       // decimals shown: the readout's number, 0 to 9
    Plus,
    Minus,
    Times,
    Divide,
    Power,
    Equals,
    Sqrt,
    Ln,
    Square,
    Exp,
    Mem,
    Rcl,
    Inverse,
    Percent,
    OpenParen,
    CloseParen,
    PV,
    PMT,
    FV,
    N,
    Rate, // Rate is the key "r%"
    CPT,
    CF,
    Enter,
    Ins,
    Del,
    Second,
    Clr, // Second is the key "2nd"
    NPV,
    IRR,
    Quit, // the window closes itself; the engine goes back to the load state
};

constexpr KeyId DigitKey(int digit) {
    return static_cast<KeyId>(static_cast<int>(KeyId::Digit0) + digit);
}
constexpr KeyId RatorKey(int index) {
    return static_cast<KeyId>(static_cast<int>(KeyId::Plus) + index);
}
constexpr KeyId ZavRatorKey(int index) {
    return static_cast<KeyId>(static_cast<int>(KeyId::PV) + index);
}

// The four labels over the readout.
enum class HintId {
    Element, // top left: the register or list item shown ("PV=", "CF0", "3C", "NPV", ...)
    Second,  // bottom left: "2 nd" while 2nd is armed
    Enter,   // bottom right, red: "Enter", "Ins", "Press NPV", "Enter Rate"
    Assign,  // right, purple: "Computed Value"
};

struct HintLabel {
    std::string text;
    bool visible = false;
};

class CalcEngine {
public:
    // The load state: readout "0.0000", 4 decimals, everything empty.
    CalcEngine();

    // Runs one key press to completion, messages included.
    void Key(KeyId key);

    // Back to the load state, as when the window is opened anew.
    void InitCalculator();

    // The readout text as shown, right-aligned: positive fixed-form numbers start with a blank
    // (" 5.0000"), negative ones with "-", zero with neither; a typed number is shown as typed.
    const std::string& Readout() const { return m_Readout; }
    const HintLabel& Hint(HintId id) const { return m_Hints[static_cast<std::size_t>(id)]; }
    int FixDecimals() const { return m_FixDecimals; }

    // The time-value-of-money registers, the rate as a fraction.
    struct Registers {
        double n;
        double rate;
        double pv;
        double pmt;
        double fv;
    };
    Registers TvmRegisters() const { return {m_N, m_Rate, m_PV, m_PMT, m_FV}; }

private:
    // Entry codes on the stack.
    static constexpr std::int16_t kEmpty = -1;
    static constexpr std::int16_t kNumber = 0;
    static constexpr std::int16_t kOpenParen = 13;

    enum class LastKey { None, Nums, Ops, Paren, CE, Fops };
    enum class NumberState { Init, Eq, Neg, Feq };
    enum class ComputeState { None, CPT, Fops, Ins };
    enum class FlowItem { None, CF0, Cash, Freq, Rate, NPV, IRR };

    struct PendingEntry {
        std::int16_t op = kNumber;
        double value = 0;
    };
    struct CashFlowEntry {
        double amount = 0;
        std::int16_t freq = 1;
    };

    static constexpr int kStackSlots = 21;
    static constexpr int kHighestPushTop = 10; // a push above this top is refused: 12 entries
    static constexpr int kFlowSlots = 25;
    static constexpr int kMaxFlowCount = 24;
    static constexpr int kExpandedSlots = 101;

    // Arithmetic (CalcEngine.cpp).
    void DigitClick(int digit);
    void DecimalClick();
    void NegClick();
    void BackspaceClick();
    void CClick();
    void CEClick();
    void FixClick();
    void RatorClick(KeyId key);
    void TwoOperandKey(std::int16_t code);
    void OpenParenKey();
    void CloseParenKey();
    void EqualsKey();
    void UnaryKey(KeyId key);
    bool OperandPush();
    void TakeUnaryOperand();
    double EvaluateOperation(const PendingEntry& left, const PendingEntry& op,
                             const PendingEntry& right);
    double CalcPower(double x, double y);
    std::optional<double> ExpRule(double exponent);
    double Checked(double result);
    bool PushEntry(std::int16_t op, double value);
    bool PushEntry(const PendingEntry& entry) { return PushEntry(entry.op, entry.value); }
    bool PopEntry(PendingEntry& target);
    bool TopIsNumber() const;
    void ShowValue(double value);
    void ResetCalculator();
    void HideHintLabels();
    void ShowHint(HintId id, const std::string& text);
    void SetHintVisible(HintId id, bool visible);
    double ReadReadout() const;
    std::optional<double> ReadNumber();
    double ReadOperand() { return ReadNumber().value_or(0); }
    void Fail(const std::string& message);
    static void Notice(const std::string& message);

    // Time-value-of-money registers (CalcEngine_tvm.cpp).
    void CPTClick();
    void ZavRatorClick(KeyId key);

    // Cash-flow list, NPV and IRR (CalcEngine_cashflow.cpp).
    void ResetCashFlows();
    void CFClick();
    void EnterClick();
    void InsertClick();
    void DeleteClick();
    void SecondClick();
    void ClrClick();
    void NPVClick();
    void IRRClick();
    void InsertEntry();
    void DeleteEntry();
    void ShowFlowAmount(int pos);
    void ShowFlowFreq(int pos);
    bool ExpandCashFlows();
    std::optional<double> EvaluateIRR(double guess) const;

    // Display.
    std::string m_Readout;
    std::array<HintLabel, 4> m_Hints;

    // Arithmetic.
    LastKey m_LastKey = LastKey::None;
    NumberState m_NumberState = NumberState::Init;
    bool m_DecimalTyped = false;
    double m_Memory = 0;
    int m_FixDecimals = 4;
    std::array<PendingEntry, kStackSlots> m_Stack;
    int m_StackTop = 0;
    PendingEntry m_OpEntry;
    PendingEntry m_RightEntry;
    PendingEntry m_LeftEntry;

    // Registers.
    double m_N = 0;
    double m_Rate = 0;
    double m_PV = 0;
    double m_PMT = 0;
    double m_FV = 0;
    ComputeState m_ComputeState = ComputeState::None;

    // Cash flows.
    std::array<CashFlowEntry, kFlowSlots> m_CashFlows;
    int m_FlowCount = 1;
    int m_FlowPos = 0;
    FlowItem m_FlowItem = FlowItem::None;
    bool m_AppendFlow = false;
    bool m_CashFlowMode = false;
    bool m_Second = false;
    std::array<double, kExpandedSlots> m_ExpandedFlows{};
    int m_ExpandedCount = 0;
    double m_NPVRate = 0;
    double m_NPVValue = 0;
};

} // namespace marovin
