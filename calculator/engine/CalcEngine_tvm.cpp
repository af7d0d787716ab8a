// The five time-value-of-money registers: a register key stores the readout, or after CPT
// computes its register from the other four and shows it without storing it.

#include "calculator/engine/CalcEngine.h"

#include "platform/finance.h"

#include <optional>

namespace marovin {
namespace calc_engine_tvm {
namespace {

// The single message shown for any register that cannot be computed, whichever of the five it is.
constexpr const char* kUnanticipated = "Unanticipated Error";

// Any key other than PV, PMT, FV and N falls to the default and gets "r%=", which is how the rate
// key is labelled.
const char* RegisterLabel(KeyId key) {
    switch (key) {
    case KeyId::PV:
        return "PV=";
    case KeyId::PMT:
        return "PMT=";
    case KeyId::FV:
        return "FV=";
    case KeyId::N:
        return "N=";
    default:
        return "r%=";
    }
}

} // namespace
} // namespace calc_engine_tvm

// Arms a computation and computes nothing itself: the next register key then takes the CPT branch
// of ZavRatorClick instead of storing the readout.
void CalcEngine::CPTClick() {
    m_ComputeState = ComputeState::CPT;
    SetHintVisible(HintId::Enter, false);
    m_LastKey = LastKey::Fops;
    m_NumberState = NumberState::Init;
    m_DecimalTyped = false;
}

void CalcEngine::ZavRatorClick(KeyId key) {
    HideHintLabels();
    if (m_ComputeState != ComputeState::CPT) {
        const auto read = ReadNumber();
        // If the readout cannot be read, the hints are already hidden and no register changes.
        if (!read) {
            return;
        }
        const double value = *read;
        ShowHint(HintId::Element, calc_engine_tvm::RegisterLabel(key));
        switch (key) {
        case KeyId::PV:
            m_PV = value;
            break;
        case KeyId::PMT:
            m_PMT = value;
            break;
        case KeyId::FV:
            m_FV = value;
            break;
        case KeyId::N:
            m_N = value;
            break;
        default:
            // The rate is kept as a fraction but shown as typed: entering 5 then r% stores 0.05
            // and shows 5.
            m_Rate = value / 100;
            break;
        }
        ShowValue(value);
        m_LastKey = LastKey::Fops;
        m_ComputeState = ComputeState::Fops;
        m_DecimalTyped = false;
        return;
    }

    std::optional<double> result;
    switch (key) {
    case KeyId::PV:
        result = PV(m_Rate, m_N, m_PMT, m_FV, 0);
        break;
    case KeyId::PMT:
        result = PMT(m_Rate, m_N, m_PV, m_FV, 0);
        break;
    case KeyId::FV:
        result = FV(m_Rate, m_N, m_PMT, m_PV, 0);
        break;
    case KeyId::N:
        result = NPer(m_Rate, m_PMT, m_PV, m_FV, 0);
        break;
    default:
        // IRR-style search from a 0.1 guess; the fraction found is shown as a percentage.
        if (const auto rate = Rate(m_N, m_PMT, m_PV, m_FV, 0, 0.1)) {
            result = *rate * 100;
        }
        break;
    }
    if (!result) {
        // CPT stays armed, so the next register key computes again once the inputs are mended.
        Fail(calc_engine_tvm::kUnanticipated);
        return;
    }
    // The result is only shown; Feq marks the readout as a computed register, and the registers
    // keep their stored values.
    ShowValue(*result);
    ShowHint(HintId::Element, calc_engine_tvm::RegisterLabel(key));
    m_NumberState = NumberState::Feq;
    ShowHint(HintId::Assign, "Computed Value");
    m_LastKey = LastKey::Fops;
    // Leaving CPT here means each computation needs its own CPT press.
    m_ComputeState = ComputeState::Fops;
    m_DecimalTyped = false;
}

} // namespace marovin
