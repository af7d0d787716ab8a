// What the student reads of a bond: the display texts the wordings quote. The texts are rebuilt
// from the stored fields each time, never kept in the record, so a problem read back from a file
// reads as when it was drawn.

#include "templates/bonds/CBV.h"

#include "core/NumberText.h"
#include "platform/Numbers.h"
#include "templates/QuestionText.h"

#include <cstdlib>
#include <string>

namespace marovin {
namespace cbv_texts {
namespace {

// The wordings tell the direction in words ("decreases"), so the size of a change is unsigned.
std::string BasisPointsText(std::int16_t change) {
    return SuffixBasisPoints(std::to_string(std::abs(int{change})));
}

} // namespace
} // namespace cbv_texts

void CBV::FormatForVars() {
    m_YearsToMaturityText = WholeText(m_YearsToMaturity);
    m_CouponRateText = PercentText(m_CouponRate, 2);
    m_MarketYieldText = PercentText(m_MarketYield, 2);
    m_CouponPaymentText = MoneyText(m_CouponPayment, 2);
    m_FaceValueText = MoneyText(m_FaceValue, 2);
    m_BondPriceText = MoneyText(m_BondPrice, 2);
    m_PercentPriceQuoteText = PercentText(m_PercentPriceQuote, 2);
    m_ZeroCouponValueText = MoneyText(m_ZeroCouponValue, 2);
    m_YieldToMaturityText = PercentText(m_YieldToMaturity, 2);
    m_EquivalentAnnualYieldText = PercentText(m_EquivalentAnnualYield, 2);
    m_CurrentYieldText = PercentText(m_CurrentYield, 2);
    m_CallPriceText = MoneyText(m_CallPrice, 2);
    m_YearsToCallText = WholeText(m_YearsToCall);
    m_YieldToCallText = PercentText(m_YieldToCall, 2);
    m_YieldToWorstText = PercentText(m_YieldToWorst, 2);
    m_DaysToNextCouponText = WholeText(m_DaysToNextCoupon);
    m_DaysSinceCouponText = WholeText(m_DaysSinceCoupon);
    m_AccruedInterestText = MoneyText(m_AccruedInterest, 2);
    m_PeriodFractionText = GeneralText(m_PeriodFraction);
    m_CleanPriceText = MoneyText(m_CleanPrice, 2);
    m_FullPriceText = MoneyText(m_FullPrice, 2);
    m_HorizonYearsText = WholeText(m_HorizonYears);
    m_HorizonYieldText = PercentText(m_HorizonYield, 2);
    m_ReinvestmentRateText = PercentText(m_ReinvestmentRate, 2);
    m_SalePriceText = MoneyText(m_SalePrice, 2);
    m_TotalReturnToMaturityText = PercentText(m_TotalReturnToMaturity, 2);
    m_TotalReturnToHorizonText = PercentText(m_TotalReturnToHorizon, 2);
    m_YieldDirectionText = WholeText(m_YieldDirection);
    m_LargeChangeBPText = cbv_texts::BasisPointsText(m_LargeChangeBP);
    m_SmallChangeBPText = WholeText(m_SmallChangeBP);
    m_SignedSmallChangeBPText = cbv_texts::BasisPointsText(m_SignedSmallChangeBP);
    m_OneBasisPointText = GeneralText(m_OneBasisPoint);
    m_DirectionWordText = m_DirectionWord;
    m_PriceValueBasisPointText = MoneyText(m_PriceValueBasisPoint, 2);
    // Price changes are small; two decimals would often show 0.00 %.
    m_PercentPriceChangeText = PercentText(m_PercentPriceChange, 3);
    m_MacaulayDurationText = SuffixHalfYears(FormatDecimals(m_MacaulayDuration, 2));
    m_ModifiedDurationText = FormatDecimals(m_ModifiedDuration, 2);
    m_AnnualDurationText = SuffixYears(FormatDecimals(m_AnnualDuration, 2));
    m_PercentChangeByDurationText = PercentText(m_PercentChangeByDuration, 3);
    m_DollarChangeByDurationText = MoneyText(m_DollarChangeByDuration, 2);
    m_ConvexityText = FormatDecimals(m_Convexity, 2);
    m_AnnualConvexityText = FormatDecimals(m_AnnualConvexity, 2);
    m_PercentChangeDurConvText = PercentText(m_PercentChangeDurConv, 2);
    m_PriceYieldDownText = MoneyText(m_PriceYieldDown, 2);
    m_PriceYieldUpText = MoneyText(m_PriceYieldUp, 2);
    m_ApproxDurationText = SuffixYears(FixedText(m_ApproxDuration, 2));
    m_ApproxConvexityText = FormatDecimals(m_ApproxConvexity, 2);
}

} // namespace marovin
