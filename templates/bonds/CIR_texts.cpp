// What the student reads of a yield-spread or term-structure problem: the display texts the
// wordings quote. The texts are rebuilt from the stored fields each time, never kept in the
// record, so a problem read back from a file reads as when it was drawn. The wordings themselves
// live in CIR_wordings_spread.cpp (1300-1307) and CIR_wordings_arbitrage.cpp (1308-1315).

#include "templates/bonds/CIR.h"

#include "core/NumberText.h"
#include "platform/Numbers.h"
#include "templates/QuestionText.h"

#include <string>

namespace marovin {
namespace cir_texts {
namespace {

// The spread keeps the float's own digits: yields of 6.00 and 5.44 read "55.99999 basis points"
// here, while the answer option rounds the same value to "56 basis points".
std::string BasisPointsText(float value) {
    return SuffixBasisPoints(GeneralText(value));
}

void FormatCurve(const CIR::Curve& values, CIR::CurveTexts& texts) {
    for (std::size_t i = 0; i < CIR::kPeriods; ++i) {
        texts[i] = PercentText(values[i], 2);
    }
}

} // namespace
} // namespace cir_texts

void CIR::FormatForVars() {
    m_BondYieldText = PercentText(m_BondYield, 2);
    m_TreasuryYieldText = PercentText(m_TreasuryYield, 2);
    m_YieldSpreadText = cir_texts::BasisPointsText(m_YieldSpreadBP);
    m_RelativeSpreadText = PercentText(m_RelativeSpread, 2);
    m_YieldRatioText = PercentText(m_YieldRatio, 2);
    m_TaxRateText = PercentText(m_TaxRate, 2);
    m_AfterTaxYieldText = PercentText(m_AfterTaxYield, 2);
    m_EquivTaxableYieldText = PercentText(m_EquivTaxableYield, 2);
    // A price per 100 of face value.
    m_TreasuryPriceText = MoneyText(m_TreasuryPrice, 2);
    m_ArbitrageAnswerText = m_ArbitrageAnswer;
    cir_texts::FormatCurve(m_SpotRate, m_SpotRateText);
    cir_texts::FormatCurve(m_ParCoupon, m_ParCouponText);
    cir_texts::FormatCurve(m_ForwardRate, m_ForwardRateText);
    cir_texts::FormatCurve(m_MarketCoupon, m_MarketCouponText);
}

} // namespace marovin
