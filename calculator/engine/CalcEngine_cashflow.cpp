// The cash-flow list: CF0 and up to 23 further amounts, each repeated for a number of periods,
// edited one item at a time in the readout, and the NPV and IRR computed from it.

#include "calculator/engine/CalcEngine.h"

#include "platform/Numbers.h"
#include "platform/finance.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <string>

namespace marovin {
namespace calc_engine_cashflow {
namespace {

constexpr const char* kIRRFailed = "Error Occurred In The Evaluation Of IRR";

std::string CaptionError() {
    return std::string(kCalcCaption) + " Error";
}

std::string EntryLabel(int pos, char kind) {
    return std::to_string(pos) + kind;
}

} // namespace
} // namespace calc_engine_cashflow

// The part of ResetCalculator that concerns the list: CF0's amount survives a reset.
void CalcEngine::ResetCashFlows() {
    m_CashFlowMode = false;
    m_FlowCount = 2;
    m_FlowPos = 0;
    m_Second = false;
    std::fill(m_CashFlows.begin() + 1, m_CashFlows.end(), CashFlowEntry{});
}

void CalcEngine::ShowFlowAmount(int pos) {
    if (pos == 0) {
        ShowHint(HintId::Element, "CF0");
        m_FlowItem = FlowItem::CF0;
    } else {
        ShowHint(HintId::Element, calc_engine_cashflow::EntryLabel(pos, 'C'));
        m_FlowItem = FlowItem::Cash;
    }
    ShowValue(m_CashFlows[static_cast<std::size_t>(pos)].amount);
}

void CalcEngine::ShowFlowFreq(int pos) {
    ShowHint(HintId::Element, calc_engine_cashflow::EntryLabel(pos, 'F'));
    m_FlowItem = FlowItem::Freq;
    ShowValue(m_CashFlows[static_cast<std::size_t>(pos)].freq);
}

void CalcEngine::CFClick() {
    HideHintLabels();
    m_CashFlowMode = true;
    ShowHint(HintId::Enter, "Enter");
    ShowHint(HintId::Element, "CF0 ");
    m_CashFlows[0].freq = 1;
    ShowValue(m_CashFlows[0].amount);
    m_FlowPos = 0;
    m_Second = false;
    m_AppendFlow = false;
    m_FlowItem = FlowItem::CF0;
    m_DecimalTyped = false;
    m_LastKey = LastKey::Fops;
}

void CalcEngine::EnterClick() {
    SetHintVisible(HintId::Second, false);
    if (m_CashFlowMode) {
        switch (m_FlowItem) {
        case FlowItem::CF0:
        case FlowItem::Cash: {
            const auto amount = ReadNumber();
            if (!amount) {
                return;
            }
            m_CashFlows[static_cast<std::size_t>(m_FlowPos)].amount = *amount;
            ShowValue(*amount);
            if (m_FlowPos == m_FlowCount - 1 && m_LastKey == LastKey::Nums) {
                m_AppendFlow = true;
            }
            if (m_AppendFlow && m_FlowCount < kMaxFlowCount) {
                ++m_FlowCount;
            }
            break;
        }
        case FlowItem::Freq: {
            // Frequencies are 16-bit; a larger one is bounded and the bound shown back, which
            // exceeds the length NPV and IRR accept anyway.
            const double bounded = std::clamp(ReadReadout(), -32768.0, 32767.0);
            const std::int16_t freq = CInt(bounded);
            m_CashFlows[static_cast<std::size_t>(m_FlowPos)].freq = freq;
            ShowValue(freq);
            break;
        }
        case FlowItem::Rate: {
            const auto rate = ReadNumber();
            if (!rate) {
                return;
            }
            m_NPVRate = *rate / 100;
            ShowValue(m_NPVRate * 100);
            break;
        }
        default:
            break;
        }
        if (m_FlowPos == 0 && m_FlowItem != FlowItem::Rate) {
            m_FlowItem = FlowItem::CF0;
        }
        m_DecimalTyped = false;
        m_LastKey = LastKey::Fops;
    }
    ShowHint(HintId::Enter, "Ins");
}

void CalcEngine::InsertClick() {
    if (m_Second) {
        InsertEntry();
        return;
    }
    SetHintVisible(HintId::Second, false);
    SetHintVisible(HintId::Assign, false);
    if (!m_CashFlowMode) {
        return;
    }
    m_AppendFlow = false;
    switch (m_FlowItem) {
    case FlowItem::Freq:
    case FlowItem::CF0:
        m_FlowPos = m_FlowPos < m_FlowCount - 1 ? m_FlowPos + 1 : 0;
        ShowFlowAmount(m_FlowPos);
        ShowHint(HintId::Enter, "Enter");
        break;
    case FlowItem::Cash:
        ShowFlowFreq(m_FlowPos);
        ShowHint(HintId::Enter, "Enter");
        break;
    case FlowItem::Rate:
        ShowHint(HintId::Element, "NPV");
        ShowValue(m_NPVValue);
        ShowHint(HintId::Enter, "Press NPV");
        m_FlowItem = FlowItem::NPV;
        break;
    case FlowItem::NPV:
        ShowHint(HintId::Element, "r%");
        ShowValue(m_NPVRate * 100);
        ShowHint(HintId::Enter, "Enter Rate");
        m_FlowItem = FlowItem::Rate;
        break;
    default:
        break;
    }
    m_ComputeState = ComputeState::Ins;
    m_LastKey = LastKey::Fops;
    m_DecimalTyped = false;
    SetHintVisible(HintId::Element, true);
    m_Second = false;
}

void CalcEngine::DeleteClick() {
    if (m_Second) {
        DeleteEntry();
        return;
    }
    SetHintVisible(HintId::Second, false);
    if (!m_CashFlowMode) {
        return;
    }
    m_AppendFlow = false;
    switch (m_FlowItem) {
    case FlowItem::Cash:
    case FlowItem::CF0:
        if (m_FlowPos >= 2) {
            --m_FlowPos;
            ShowFlowFreq(m_FlowPos);
        } else if (m_FlowPos == 1) {
            m_FlowPos = 0;
            ShowFlowAmount(0);
        } else {
            m_FlowPos = m_FlowCount - 1;
            if (m_FlowPos == 0) {
                ShowFlowAmount(0);
            } else {
                ShowFlowFreq(m_FlowPos);
            }
        }
        break;
    case FlowItem::Freq:
        ShowFlowAmount(m_FlowPos);
        break;
    default:
        break;
    }
    m_LastKey = LastKey::Fops;
    m_ComputeState = ComputeState::Fops;
    SetHintVisible(HintId::Element, true);
    m_Second = false;
}

void CalcEngine::SecondClick() {
    m_Second = true;
    ShowHint(HintId::Second, "2 nd");
}

// 2nd + Ins: an empty entry before the one shown; in a full list the last entry drops out.
void CalcEngine::InsertEntry() {
    SetHintVisible(HintId::Second, false);
    SetHintVisible(HintId::Assign, false);
    if (!m_CashFlowMode || m_FlowPos == 0) {
        return;
    }
    for (int i = m_FlowCount - 1; i > m_FlowPos; --i) {
        m_CashFlows[static_cast<std::size_t>(i)] = m_CashFlows[static_cast<std::size_t>(i - 1)];
    }
    m_CashFlows[static_cast<std::size_t>(m_FlowPos)] = CashFlowEntry{};
    ShowValue(0);
    ShowHint(HintId::Element, calc_engine_cashflow::EntryLabel(m_FlowPos, 'C'));
    m_AppendFlow = true;
    m_Second = false;
    m_DecimalTyped = false;
    m_FlowItem = FlowItem::Cash;
    m_LastKey = LastKey::Fops;
}

// 2nd + Del: the entry shown leaves the list and the later ones move down.
void CalcEngine::DeleteEntry() {
    SetHintVisible(HintId::Second, false);
    if (!m_CashFlowMode || m_FlowPos == 0) {
        return;
    }
    for (int i = m_FlowPos; i < m_FlowCount; ++i) {
        m_CashFlows[static_cast<std::size_t>(i)] = m_CashFlows[static_cast<std::size_t>(i + 1)];
    }
    --m_FlowCount;
    // Deleting the last entry would leave the position past the end: it moves to the new last
    // entry, so that Enter, Ins and Del keep working on an entry of the list.
    m_FlowPos = std::min(m_FlowPos, m_FlowCount - 1);
    ShowFlowAmount(m_FlowPos);
    m_Second = false;
    m_DecimalTyped = false;
    m_LastKey = LastKey::Fops;
}

void CalcEngine::ClrClick() {
    m_CashFlowMode = false;
    m_CashFlows.fill(CashFlowEntry{});
    m_FlowCount = 2;
    m_FlowPos = 0;
    HideHintLabels();
    ShowValue(0);
    m_Second = false;
    m_DecimalTyped = false;
    // The 0 shown is not a number being typed: the next digit starts a new one.
    m_LastKey = LastKey::Fops;
}

bool CalcEngine::ExpandCashFlows() {
    int k = 0;
    for (int i = 0; i < m_FlowCount; ++i) {
        const CashFlowEntry& entry = m_CashFlows[static_cast<std::size_t>(i)];
        for (int j = 1; j <= entry.freq; ++j) {
            if (k >= kExpandedSlots) {
                return false;
            }
            m_ExpandedFlows[static_cast<std::size_t>(k)] = entry.amount;
            ++k;
        }
    }
    m_ExpandedCount = k;
    return true;
}

void CalcEngine::NPVClick() {
    if (m_FlowItem == FlowItem::NPV) {
        // The same limit as for IRR; a rate of -100 % would divide by zero.
        const double growth = 1 + m_NPVRate;
        if (!ExpandCashFlows() || growth == 0) {
            Fail(calc_engine_cashflow::CaptionError());
            return;
        }
        double npv = m_ExpandedCount > 0 ? m_ExpandedFlows[0] : 0;
        for (int i = 1; i < m_ExpandedCount; ++i) {
            npv += m_ExpandedFlows[static_cast<std::size_t>(i)] / std::pow(growth, i);
        }
        if (!std::isfinite(npv)) {
            Fail(calc_engine_cashflow::CaptionError());
            return;
        }
        m_NPVValue = npv;
        ShowValue(npv);
        ShowHint(HintId::Assign, "Computed Value");
        SetHintVisible(HintId::Enter, false);
        return;
    }
    m_NPVRate = 0;
    SetHintVisible(HintId::Second, false);
    ShowHint(HintId::Element, "r%");
    m_FlowItem = FlowItem::Rate;
    ShowHint(HintId::Enter, "Enter Rate");
    ShowValue(0);
    m_ComputeState = ComputeState::Fops;
    m_DecimalTyped = false;
    m_LastKey = LastKey::Fops;
}

void CalcEngine::IRRClick() {
    SetHintVisible(HintId::Second, false);
    ShowHint(HintId::Element, "IRR");
    if (!ExpandCashFlows()) {
        Fail(calc_engine_cashflow::CaptionError());
        return;
    }
    const auto rate = EvaluateIRR(0.1);
    if (!rate) {
        Fail(calc_engine_cashflow::kIRRFailed);
    }
    m_NPVRate = rate.value_or(0) * 100;
    ShowValue(m_NPVRate);
    m_DecimalTyped = false;
    m_ComputeState = ComputeState::Fops;
    m_FlowItem = FlowItem::IRR;
    m_LastKey = LastKey::Fops;
    SetHintVisible(HintId::Enter, false);
}

// The periodic rate at which the expanded values, the first at time 0, sum to zero.
std::optional<double> CalcEngine::EvaluateIRR(double guess) const {
    const std::span<const double> values(m_ExpandedFlows.data(),
                                         static_cast<std::size_t>(m_ExpandedCount));
    return IRR(values, guess);
}

} // namespace marovin
