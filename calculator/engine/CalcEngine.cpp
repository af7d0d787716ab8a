#include "calculator/engine/CalcEngine.h"

#include "platform/Dialogs.h"
#include "platform/Numbers.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace marovin {
namespace calc_engine {
namespace {

constexpr std::int16_t kPlus = 1;
constexpr std::int16_t kMinus = 2;
constexpr std::int16_t kTimes = 3;
constexpr std::int16_t kDivide = 4;
constexpr std::int16_t kPower = 5;

constexpr const char* kOverflow = "Range Error!  Overflow!";
constexpr const char* kDivisionByZero = "Error! Division By zero Attempted";
constexpr const char* kSqrtDomain = "Domain Error!  Square Root Of A Negative Number Attempted";
constexpr const char* kLnDomain = "Domain Error! Logarithm Of A Non Positive Number Attempted";
constexpr const char* kSquareOverflow = "Range Error! Sorry, OverFlow!";
constexpr const char* kInverseOfZero = "Domain Error! Inverse Of Zero Does Not Exist!";
constexpr const char* kPowerDomain = "Domain error!";
constexpr const char* kFractionalPower =
    "Error!  Fractional power not allowed for a negative number";
constexpr const char* kStackOverflow = "Stack overflow, Too many Pending Operations!";
constexpr const char* kStackUnderflow = "Stack Underflow";
constexpr const char* kFixRange = "Please provide a positive integer less than 10";

constexpr double kMaxExponent = 700;

// The fixed form counts in ten-thousandths in a signed 64-bit integer; from this magnitude on,
// the count would leave that range, so the general form is shown instead (for negative numbers
// as for positive ones).
constexpr double kFixedLimit = 92233720368.5478;

// Quotient rounded towards minus infinity, for a positive divisor.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    if (a % b != 0 && a < 0) {
        --q;
    }
    return q;
}

std::int64_t PowerOfTen(int n) {
    std::int64_t p = 1;
    for (int i = 0; i < n; ++i) {
        p *= 10;
    }
    return p;
}

// The fixed form: first rounded to 4 decimals (ties to even), then to `decimals` places with ties
// upwards. Working on the integer count of ten-thousandths keeps both roundings exact, and for
// more than 4 decimals the extra places are zeros appended to the text, so no product can
// overflow whatever the setting.
std::string FixedText(double value, int decimals) {
    const auto w = static_cast<std::int64_t>(std::nearbyint(value * 1e4));
    std::string digits;
    if (decimals >= 4) {
        digits = std::to_string(std::llabs(w)) +
                 std::string(static_cast<std::size_t>(decimals - 4), '0');
    } else {
        const std::int64_t d = PowerOfTen(4 - decimals);
        digits = std::to_string(std::llabs(FloorDiv(2 * w + d, 2 * d)));
    }
    const auto width = static_cast<std::size_t>(decimals + 1);
    if (digits.size() < width) {
        digits.insert(0, width - digits.size(), '0');
    }
    if (decimals > 0) {
        digits.insert(digits.size() - static_cast<std::size_t>(decimals), ".");
    }
    const char* prefix = w < 0 ? "-" : w > 0 ? " " : "";
    return prefix + digits;
}

} // namespace
} // namespace calc_engine

CalcEngine::CalcEngine() {
    InitCalculator();
}

void CalcEngine::InitCalculator() {
    m_Stack.fill(PendingEntry{kEmpty, 0});
    m_StackTop = 0;
    m_OpEntry = m_RightEntry = m_LeftEntry = PendingEntry{};
    m_FixDecimals = 4;
    m_DecimalTyped = false;
    m_LastKey = LastKey::None;
    m_NumberState = NumberState::Init;
    m_Memory = 0;

    m_N = m_Rate = m_PV = m_PMT = m_FV = 0;
    m_ComputeState = ComputeState::None;

    m_CashFlows.fill(CashFlowEntry{});
    m_FlowCount = 1;
    m_FlowPos = 0;
    m_FlowItem = FlowItem::None;
    m_AppendFlow = false;
    m_CashFlowMode = false;
    m_Second = false;
    m_ExpandedFlows.fill(0);
    m_ExpandedCount = 0;
    m_NPVRate = 0;
    m_NPVValue = 0;

    m_Hints.fill(HintLabel{});
    ShowValue(0);
}

void CalcEngine::Key(KeyId key) {
    switch (key) {
    case KeyId::Digit0:
    case KeyId::Digit1:
    case KeyId::Digit2:
    case KeyId::Digit3:
    case KeyId::Digit4:
    case KeyId::Digit5:
    case KeyId::Digit6:
    case KeyId::Digit7:
    case KeyId::Digit8:
    case KeyId::Digit9:
        DigitClick(static_cast<int>(key) - static_cast<int>(KeyId::Digit0));
        return;
    case KeyId::Decimal:
        DecimalClick();
        return;
    case KeyId::Neg:
        NegClick();
        return;
    case KeyId::Backspace:
        BackspaceClick();
        return;
    case KeyId::C:
        CClick();
        return;
    case KeyId::CE:
        CEClick();
        return;
    case KeyId::Fix:
        FixClick();
        return;
    case KeyId::Plus:
    case KeyId::Minus:
    case KeyId::Times:
    case KeyId::Divide:
    case KeyId::Power:
    case KeyId::Equals:
    case KeyId::Sqrt:
    case KeyId::Ln:
    case KeyId::Square:
    case KeyId::Exp:
    case KeyId::Mem:
    case KeyId::Rcl:
    case KeyId::Inverse:
    case KeyId::Percent:
    case KeyId::OpenParen:
    case KeyId::CloseParen:
        RatorClick(key);
        return;
    case KeyId::PV:
    case KeyId::PMT:
    case KeyId::FV:
    case KeyId::N:
    case KeyId::Rate:
        ZavRatorClick(key);
        return;
    case KeyId::CPT:
        CPTClick();
        return;
    case KeyId::CF:
        CFClick();
        return;
    case KeyId::Enter:
        EnterClick();
        return;
    case KeyId::Ins:
        InsertClick();
        return;
    case KeyId::Del:
        DeleteClick();
        return;
    case KeyId::Second:
        SecondClick();
        return;
    case KeyId::Clr:
        ClrClick();
        return;
    case KeyId::NPV:
        NPVClick();
        return;
    case KeyId::IRR:
        IRRClick();
        return;
    case KeyId::Quit:
        InitCalculator();
        return;
    }
}

// ---- Typing a number --------------------------------------------------------------------------

void CalcEngine::DigitClick(int digit) {
    if (!m_CashFlowMode) {
        HideHintLabels();
    }
    const char d = static_cast<char>('0' + digit);
    if (m_NumberState != NumberState::Eq) {
        if (m_LastKey != LastKey::Nums) {
            m_Readout = " ";
            m_DecimalTyped = false;
        }
        if (m_DecimalTyped || m_Readout != "0.00") {
            m_Readout += d;
        } else if (digit != 0) {
            m_Readout = std::string(1, d);
        } else {
            ShowValue(0);
        }
    } else if (m_DecimalTyped) {
        m_Readout += d;
    } else {
        m_Readout = std::string(1, d);
        m_DecimalTyped = false;
    }
    m_LastKey = LastKey::Nums;
    m_NumberState = NumberState::Init;
}

void CalcEngine::DecimalClick() {
    if (m_LastKey != LastKey::Nums || m_NumberState == NumberState::Eq) {
        m_Readout = "0.";
    }
    if (m_Readout.find('.') == std::string::npos) {
        m_Readout += '.';
    }
    m_LastKey = LastKey::Nums;
    m_DecimalTyped = true;
}

void CalcEngine::NegClick() {
    if (m_LastKey != LastKey::Nums && m_LastKey != LastKey::Fops &&
        m_NumberState != NumberState::Eq) {
        return;
    }
    if (m_Readout.find('-') == std::string::npos) {
        m_Readout.insert(0, "-");
    } else {
        m_Readout.erase(0, 1);
    }
    m_LastKey = LastKey::Nums;
    m_NumberState = NumberState::Neg;
}

void CalcEngine::BackspaceClick() {
    if (m_LastKey != LastKey::Nums || m_NumberState == NumberState::Eq) {
        return;
    }
    if (!m_Readout.empty()) {
        m_Readout.pop_back();
    }
}

// ---- Clearing and Fix -------------------------------------------------------------------------

void CalcEngine::CClick() {
    ResetCalculator();
    m_Memory = 0;
}

void CalcEngine::CEClick() {
    HideHintLabels();
    if (m_LastKey == LastKey::Ops || m_LastKey == LastKey::CE) {
        ResetCalculator();
    }
    ShowValue(0);
    m_NumberState = NumberState::Init;
    m_DecimalTyped = false;
    m_LastKey = LastKey::CE;
}

void CalcEngine::FixClick() {
    HideHintLabels();
    const double x = ReadReadout();
    if (x > 0 && x < 10) {
        m_FixDecimals = static_cast<int>(x);
        ShowValue(x);
        m_NumberState = NumberState::Eq;
        m_DecimalTyped = false;
    } else {
        Fail(calc_engine::kFixRange);
    }
}

void CalcEngine::ResetCalculator() {
    m_Stack.fill(PendingEntry{kEmpty, 0});
    m_StackTop = 0;
    ShowValue(0);
    m_DecimalTyped = false;
    m_NumberState = NumberState::Init;
    m_LastKey = LastKey::CE;
    ResetCashFlows();
    HideHintLabels();
}

// ---- Operator keys ----------------------------------------------------------------------------

void CalcEngine::RatorClick(KeyId key) {
    if (!m_CashFlowMode) {
        HideHintLabels();
    }
    switch (key) {
    case KeyId::Plus:
        TwoOperandKey(calc_engine::kPlus);
        return;
    case KeyId::Minus:
        TwoOperandKey(calc_engine::kMinus);
        return;
    case KeyId::Times:
        TwoOperandKey(calc_engine::kTimes);
        return;
    case KeyId::Divide:
        TwoOperandKey(calc_engine::kDivide);
        return;
    case KeyId::Power:
        TwoOperandKey(calc_engine::kPower);
        return;
    case KeyId::Equals:
        EqualsKey();
        return;
    case KeyId::OpenParen:
        OpenParenKey();
        return;
    case KeyId::CloseParen:
        CloseParenKey();
        return;
    default:
        UnaryKey(key);
        return;
    }
}

// A typed number enters the stack only when the next operator key needs it; a result is already
// there. Returns whether the number was pushed.
bool CalcEngine::OperandPush() {
    const bool typed =
        m_LastKey == LastKey::Nums || m_LastKey == LastKey::Paren || m_LastKey == LastKey::Fops;
    if (!typed || m_NumberState == NumberState::Eq) {
        return false;
    }
    m_RightEntry = PendingEntry{kNumber, ReadOperand()};
    const bool pushed = PushEntry(m_RightEntry);
    ShowValue(m_RightEntry.value);
    m_DecimalTyped = false;
    return pushed;
}

// Each two-operand key completes the one operation waiting before it, so evaluation runs strictly
// from left to right and at most one operation waits at each parenthesis level.
void CalcEngine::TwoOperandKey(std::int16_t code) {
    if (m_LastKey == LastKey::Ops) {
        PendingEntry replaced;
        PopEntry(replaced);
        PushEntry(code, 0);
        return;
    }
    OperandPush();
    if (m_LastKey != LastKey::Nums && m_LastKey != LastKey::Paren && m_LastKey != LastKey::Fops) {
        return;
    }
    if (m_StackTop >= 2) {
        PopEntry(m_RightEntry);
        PopEntry(m_OpEntry);
        PopEntry(m_LeftEntry);
        if (m_OpEntry.op == kOpenParen || m_LeftEntry.op == kOpenParen) {
            PushEntry(m_LeftEntry);
            PushEntry(m_OpEntry);
        } else {
            m_RightEntry.value = EvaluateOperation(m_LeftEntry, m_OpEntry, m_RightEntry);
            m_RightEntry.op = kNumber;
        }
        PushEntry(m_RightEntry);
        ShowValue(m_RightEntry.value);
    }
    PushEntry(code, 0);
    m_LastKey = LastKey::Ops;
}

void CalcEngine::OpenParenKey() {
    // A result on top of the stack is replaced by the group that follows. A number still being
    // typed is not on the stack: it is simply dropped, and the operation pending below it stays.
    if (m_LastKey == LastKey::Nums && m_NumberState == NumberState::Eq && TopIsNumber()) {
        PendingEntry replaced;
        PopEntry(replaced);
    }
    PushEntry(kOpenParen, 0);
    m_LastKey = LastKey::Paren;
    m_NumberState = NumberState::Init;
}

void CalcEngine::CloseParenKey() {
    if (m_LastKey == LastKey::Paren) {
        // Nothing was typed since the "(": the empty pair vanishes.
        PendingEntry pair;
        PopEntry(pair);
        return;
    }
    OperandPush();
    // After a register store the shown number has just been pushed like a typed one; treating it
    // otherwise would leave the group open and the number on the stack twice.
    if ((m_LastKey != LastKey::Nums && m_LastKey != LastKey::Fops) || m_StackTop < 2) {
        return;
    }
    PopEntry(m_RightEntry);
    PopEntry(m_OpEntry);
    if (m_OpEntry.op != kOpenParen) {
        PopEntry(m_LeftEntry);
        m_RightEntry.value = EvaluateOperation(m_LeftEntry, m_OpEntry, m_RightEntry);
        m_RightEntry.op = kNumber;
        PendingEntry paren;
        PopEntry(paren);
    }
    PushEntry(m_RightEntry);
    ShowValue(m_RightEntry.value);
    m_LastKey = LastKey::Nums;
    m_NumberState = NumberState::Eq;
    m_DecimalTyped = false;
}

void CalcEngine::EqualsKey() {
    OperandPush();
    while (m_StackTop >= 2) {
        PopEntry(m_RightEntry);
        PopEntry(m_OpEntry);
        PopEntry(m_LeftEntry);
        if (m_RightEntry.op != kNumber) {
            // A trailing operator or "(" is dropped.
            m_RightEntry = m_OpEntry;
            m_OpEntry = m_LeftEntry;
        } else if (m_OpEntry.op == kOpenParen) {
            // An unclosed parenthesis is closed.
            m_OpEntry = m_LeftEntry;
            PopEntry(m_LeftEntry);
        }
        m_RightEntry.value = EvaluateOperation(m_LeftEntry, m_OpEntry, m_RightEntry);
        m_RightEntry.op = kNumber;
        PushEntry(m_RightEntry);
    }
    ShowValue(m_RightEntry.value);
    m_NumberState = NumberState::Eq;
    m_LastKey = LastKey::Nums;
}

// The operand of a unary key is the number it acts on, taken off the stack so that the result
// replaces it and the operation pending below it stays pending.
void CalcEngine::TakeUnaryOperand() {
    if (OperandPush()) {
        // Just pushed from the readout: a typed number, one whose sign was changed, or one shown
        // by a register or cash-flow key.
        PopEntry(m_RightEntry);
        return;
    }
    const bool resultOnTop = m_NumberState == NumberState::Eq && TopIsNumber();
    if (m_LastKey == LastKey::Nums && resultOnTop) {
        PopEntry(m_RightEntry);
        return;
    }
    if (resultOnTop) {
        // A register or cash-flow key has shown its own number since the result: that number
        // replaces the result.
        PendingEntry replaced;
        PopEntry(replaced);
    }
    m_RightEntry = PendingEntry{kNumber, ReadOperand()};
}

void CalcEngine::UnaryKey(KeyId key) {
    TakeUnaryOperand();
    const double x = m_RightEntry.value;
    double result = 0;
    switch (key) {
    case KeyId::Sqrt:
        if (x < 0) {
            Fail(calc_engine::kSqrtDomain);
        } else {
            result = std::sqrt(x);
        }
        break;
    case KeyId::Ln:
        if (x <= 0) {
            Fail(calc_engine::kLnDomain);
        } else {
            result = std::log(x);
        }
        break;
    case KeyId::Square:
        if (x >= 1e154) {
            Fail(calc_engine::kSquareOverflow);
        } else {
            result = Checked(x * x);
        }
        break;
    case KeyId::Exp:
        result = ExpRule(x).value_or(0);
        break;
    case KeyId::Mem:
        m_Memory = x;
        result = x;
        break;
    case KeyId::Rcl:
        result = m_Memory;
        break;
    case KeyId::Inverse:
        if (x == 0) {
            Fail(calc_engine::kInverseOfZero);
        } else {
            result = Checked(1 / x);
        }
        break;
    case KeyId::Percent:
        result = x / 100;
        break;
    default:
        break;
    }
    m_LastKey = LastKey::Nums;
    m_NumberState = NumberState::Eq;
    m_DecimalTyped = false;
    // The result becomes the last value handled, which "=" shows when nothing is pending.
    m_RightEntry = PendingEntry{kNumber, result};
    PushEntry(m_RightEntry);
    ShowValue(result);
}

// ---- Evaluation -------------------------------------------------------------------------------

double CalcEngine::EvaluateOperation(const PendingEntry& left, const PendingEntry& op,
                                     const PendingEntry& right) {
    const double l = left.value;
    const double r = right.value;
    switch (op.op) {
    case calc_engine::kPlus:
        if (r >= 1e307 && (r >= 5e307 || l >= 5e307)) {
            Fail(calc_engine::kOverflow);
            return 0;
        }
        return Checked(l + r);
    case calc_engine::kMinus:
        return Checked(l - r);
    case calc_engine::kTimes:
        if (l >= 1e154 && r >= 1e154) {
            Fail(calc_engine::kOverflow);
            return 0;
        }
        return Checked(l * r);
    case calc_engine::kDivide:
        if (r == 0) {
            Fail(calc_engine::kDivisionByZero);
            return 0;
        }
        return Checked(l / r);
    case calc_engine::kPower:
        return Checked(CalcPower(l, r));
    default:
        // A number or the empty bottom entry in the operator's place yields the right operand.
        return r;
    }
}

double CalcEngine::CalcPower(double x, double y) {
    if (x == 0) {
        if (y <= 0) {
            Notice(calc_engine::kPowerDomain);
        }
        return 0;
    }
    if (x > 0) {
        const double exponent = y * std::log(x);
        if (y >= 0) {
            return ExpRule(exponent).value_or(0);
        }
        const auto denominator = ExpRule(-exponent);
        return denominator ? 1 / *denominator : 0;
    }
    if (y != std::trunc(y)) {
        Fail(calc_engine::kFractionalPower);
        return 0;
    }
    // The sign comes from the parity of the exponent, so that huge exponents answer at once.
    const auto magnitude = ExpRule(y * std::log(-x));
    if (!magnitude) {
        return 0;
    }
    return std::fabs(std::fmod(y, 2.0)) == 1.0 ? -*magnitude : *magnitude;
}

std::optional<double> CalcEngine::ExpRule(double exponent) {
    if (!(exponent <= calc_engine::kMaxExponent)) {
        Fail(std::string(kCalcCaption) + " Error");
        return std::nullopt;
    }
    return std::exp(exponent);
}

// Overflow outside the explicit checks (a difference of two huge numbers, a product with one
// factor below the limit, a quotient by a tiny number) is reported like the checked ones, so that
// no infinity ever reaches the readout or the stack.
double CalcEngine::Checked(double result) {
    if (std::isfinite(result)) {
        return result;
    }
    Fail(calc_engine::kOverflow);
    return 0;
}

// ---- The stack --------------------------------------------------------------------------------

bool CalcEngine::PushEntry(std::int16_t op, double value) {
    if (m_StackTop > kHighestPushTop) {
        Fail(calc_engine::kStackOverflow);
        return false;
    }
    ++m_StackTop;
    m_Stack[static_cast<std::size_t>(m_StackTop)] = PendingEntry{op, value};
    return true;
}

bool CalcEngine::PopEntry(PendingEntry& target) {
    if (m_StackTop < 0) {
        Fail(calc_engine::kStackUnderflow);
        return false;
    }
    target = m_Stack[static_cast<std::size_t>(m_StackTop)];
    --m_StackTop;
    return true;
}

bool CalcEngine::TopIsNumber() const {
    return m_StackTop >= 0 && m_Stack[static_cast<std::size_t>(m_StackTop)].op == kNumber;
}

// ---- Display ----------------------------------------------------------------------------------

void CalcEngine::ShowValue(double value) {
    if (std::fabs(value) >= calc_engine::kFixedLimit || !std::isfinite(value)) {
        m_Readout = GeneralText(value);
    } else {
        m_Readout = calc_engine::FixedText(value, m_FixDecimals);
    }
}

void CalcEngine::HideHintLabels() {
    for (HintLabel& label : m_Hints) {
        label.visible = false;
    }
}

// Giving a label its text also shows it: a hint that stays hidden tells the student nothing.
void CalcEngine::ShowHint(HintId id, const std::string& text) {
    HintLabel& label = m_Hints[static_cast<std::size_t>(id)];
    label.text = text;
    label.visible = true;
}

void CalcEngine::SetHintVisible(HintId id, bool visible) {
    m_Hints[static_cast<std::size_t>(id)].visible = visible;
}

// ---- Reading the readout and reporting --------------------------------------------------------

// Blanks may stand anywhere (a sign put before " 5" gives "- 5"); reading stops at the first
// character that cannot continue the number, and a text without digits reads as 0.
double CalcEngine::ReadReadout() const {
    std::string text;
    for (const char c : m_Readout) {
        if (c != ' ') {
            text += c;
        }
    }
    return Val(text);
}

// A typed number can have any number of digits; one beyond the range of a double is refused
// rather than carried on as infinity. Empty after the failure's message and reset.
std::optional<double> CalcEngine::ReadNumber() {
    const double value = ReadReadout();
    if (std::isfinite(value)) {
        return value;
    }
    Fail(calc_engine::kOverflow);
    return std::nullopt;
}

void CalcEngine::Fail(const std::string& message) {
    Notice(message);
    ResetCalculator();
}

void CalcEngine::Notice(const std::string& message) {
    ProgramNotice(message, kProgramTitle);
}

} // namespace marovin
