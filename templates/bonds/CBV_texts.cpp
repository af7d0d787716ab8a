// What the student reads of a bond: the display texts the wordings quote, the question of the
// current id, and the help and text pages. The texts are rebuilt from the stored fields each
// time, never kept in the record, so a problem read back from a file reads as when it was drawn.

#include "templates/bonds/CBV.h"

#include "core/CNameList.h"
#include "core/NumberText.h"
#include "core/ProgramFolders.h"
#include "core/ReferencePage.h"
#include "platform/Dialogs.h"
#include "platform/Numbers.h"
#include "templates/QuestionText.h"

#include <cstdlib>
#include <string>

namespace marovin {
namespace {

std::string NumberText(std::int16_t value) {
    return GeneralText(std::int32_t{value});
}
std::string NumberText(float value) {
    return GeneralText(value);
}

// The wordings tell the direction in words ("decreases"), so the size of a change is unsigned.
std::string BasisPointsText(std::int16_t change) {
    return SuffixBasisPoints(std::to_string(std::abs(int{change})));
}

struct Page {
    int first;
    int last;
    const char* page;
};

// An id outside the tables gets the bare folder: the reference window then shows its index.
template <std::size_t N> std::string PageOf(const Page (&pages)[N], std::int16_t id) {
    for (const Page& p : pages) {
        if (id >= p.first && id <= p.last) {
            return p.page;
        }
    }
    return "";
}

} // namespace

void CBV::FormatForVars() {
    m_YearsToMaturityText = NumberText(m_YearsToMaturity);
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
    m_YearsToCallText = NumberText(m_YearsToCall);
    m_YieldToCallText = PercentText(m_YieldToCall, 2);
    m_YieldToWorstText = PercentText(m_YieldToWorst, 2);
    m_DaysToNextCouponText = NumberText(m_DaysToNextCoupon);
    m_DaysSinceCouponText = NumberText(m_DaysSinceCoupon);
    m_AccruedInterestText = MoneyText(m_AccruedInterest, 2);
    m_PeriodFractionText = NumberText(m_PeriodFraction);
    m_CleanPriceText = MoneyText(m_CleanPrice, 2);
    m_FullPriceText = MoneyText(m_FullPrice, 2);
    m_HorizonYearsText = NumberText(m_HorizonYears);
    m_HorizonYieldText = PercentText(m_HorizonYield, 2);
    m_ReinvestmentRateText = PercentText(m_ReinvestmentRate, 2);
    m_SalePriceText = MoneyText(m_SalePrice, 2);
    m_TotalReturnToMaturityText = PercentText(m_TotalReturnToMaturity, 2);
    m_TotalReturnToHorizonText = PercentText(m_TotalReturnToHorizon, 2);
    m_YieldDirectionText = NumberText(m_YieldDirection);
    m_LargeChangeBPText = BasisPointsText(m_LargeChangeBP);
    m_SmallChangeBPText = NumberText(m_SmallChangeBP);
    m_SignedSmallChangeBPText = BasisPointsText(m_SignedSmallChangeBP);
    m_OneBasisPointText = NumberText(m_OneBasisPoint);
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

std::string CBV::GenerateQuestion() {
    if (m_ProbChoice < 1) {
        MsgBox("CBV:GenerateQuestion:  invalid m_ProbChoice)");
    }
    const std::int16_t c = m_ProbChoice;
    switch (m_templateId) {
    case 1000:
        return QuestionBondValue(c);
    case 1001:
        return QuestionPercentPriceQuote(c);
    case 1002:
        return QuestionZeroCouponValue(c);
    case 1003:
        return QuestionPriceBetweenCoupons(c);
    case 1004:
        return QuestionAccruedInterest(c);
    case 1005:
        return QuestionFullPrice(c);
    case 1006:
        return QuestionCouponPayment(c);
    case 1007:
        return QuestionCouponRate(c);
    case 1100:
        return QuestionCurrentYield(c);
    case 1101:
        return QuestionYieldToMaturity(c);
    case 1102:
        return QuestionEquivalentAnnualYield(c);
    case 1103:
        return QuestionYieldToCall(c);
    case 1104:
        return QuestionYieldToWorst(c);
    case 1105:
        return QuestionTotalReturnToMaturity(c);
    case 1106:
        return QuestionSalePrice(c);
    case 1107:
        return QuestionTotalReturnToHorizon(c);
    case 1200:
        return QuestionPriceValueBasisPoint(c);
    case 1201:
        return QuestionPercentPriceChange(c);
    case 1202:
        return QuestionMacaulayDuration(c);
    case 1203:
        return QuestionModifiedDuration(c);
    case 1204:
        return QuestionAnnualizedDuration(c);
    case 1205:
        return QuestionPercentChangeModDuration(c);
    case 1206:
        return QuestionDollarChangeModDuration(c);
    case 1207:
        return QuestionConvexity(c);
    case 1208:
        return QuestionAnnualConvexity(c);
    case 1209:
        return QuestionChangeDurationConvexity(c);
    case 1210:
        return QuestionApproxDurationI(c);
    case 1211:
        return QuestionApproxDurationII(c);
    case 1212:
        return QuestionApproxConvexityI(c);
    case 1213:
        return QuestionApproxConvexityII(c);
    default:
        UnknownTemplateId("GenerateQuestion");
        return "";
    }
}

bool CBV::DisplayZavHelp(ReferencePage& frm) {
    constexpr Page kPages[] = {
        {1000, 1000, "bv.htm#bv1"},  {1001, 1001, "bv1.htm#bv3"},  {1002, 1002, "bv1.htm#bv4"},
        {1003, 1003, "bv1.htm#bv5"}, {1004, 1004, "bv1.htm#ai1"},  {1005, 1005, "bv1.htm#ai2"},
        {1006, 1006, "bv.htm#ca1"},  {1007, 1007, "bv.htm#cb1"},   {1100, 1100, "bv.htm#cy"},
        {1101, 1102, "bv.htm#ytm"},  {1103, 1103, "bv2.htm#yc1"},  {1104, 1104, "bv2.htm#yc2"},
        {1105, 1105, "bv2.htm#hr1"}, {1106, 1106, "bv2.htm#hr2"},  {1107, 1107, "bv2.htm#hr3"},
        {1200, 1200, "bv3.htm#pb1"}, {1201, 1201, "bv3.htm#pb2"},  {1202, 1202, "bv3.htm#du1"},
        {1203, 1203, "bv3.htm#du2"}, {1204, 1204, "bv3.htm#du3"},  {1205, 1205, "bv3.htm#dp1"},
        {1206, 1206, "bv3.htm#dp2"}, {1207, 1207, "bv3.htm#co1"},  {1208, 1208, "bv3.htm#co2"},
        {1209, 1209, "bv3.htm#dc1"}, {1210, 1211, "bv3.htm#ad12"}, {1212, 1213, "bv3.htm#ac12"},
    };
    frm.setZavHelp(true);
    frm.setPage(PageAddress(Folders().ZavHelpPath, PageOf(kPages, m_templateId)));
    frm.Show();
    return true;
}

bool CBV::DisplayZavText(ReferencePage& frm) {
    constexpr Page kPages[] = {
        {1000, 1000, "bv0.htm"}, {1001, 1005, "bv1.htm"}, {1006, 1007, "bv0.htm"},
        {1100, 1107, "bv2.htm"}, {1200, 1213, "bv3.htm"},
    };
    frm.setZavText(true);
    frm.setPage(PageAddress(Folders().ZavTextPath, PageOf(kPages, m_templateId)));
    frm.Show();
    return true;
}

} // namespace marovin
