// The display texts of the callable-bond questions. A stored problem holds no text: its texts
// are rebuilt here from its figures, so a stored problem reads as a new one does. No text of
// this class has thousands separators: bond prices stand as "$1052.34".

#include "templates/options/CAlg4.h"

#include "core/NumberText.h"
#include "platform/Numbers.h"

namespace marovin {
namespace c_alg4_texts {
namespace {

std::string Dollars(float value, std::int16_t decimals) {
    return PrefixDollar(FormatDecimals(value, decimals));
}

std::string Percent2(float value) {
    return SuffixPercent(FormatDecimals(value, 2));
}

} // namespace
} // namespace c_alg4_texts

void CAlg4::FormatForVars() {
    using namespace callable;
    const CallableBondProblem& b = m_Bond;
    m_YearsText = GeneralText(std::int32_t{b.years});
    m_TreeYearsText = GeneralText(std::int32_t{b.treeYears});
    m_CouponRateText = c_alg4_texts::Percent2(b.couponRate);
    m_YieldText = c_alg4_texts::Percent2(b.yield);
    m_CouponText = c_alg4_texts::Dollars(b.coupon, 2);
    m_PriceText = c_alg4_texts::Dollars(b.price, kPriceDecimals);
    m_CallPriceText = PrefixDollar(GeneralText(b.callPrice));
    m_YearsToCallText = GeneralText(b.yearsToCall);
    // A shift in basis points: "5 points" alone could be read as five percentage points.
    m_RateShiftText = GeneralText(std::int32_t{b.rateShift}) + " basis points";
    m_PriceYieldDownText = c_alg4_texts::Dollars(b.priceYieldDown, kPriceDecimals);
    m_PriceYieldUpText = c_alg4_texts::Dollars(b.priceYieldUp, kPriceDecimals);
    m_ModifiedDurationText = FormatDecimals(b.modifiedDuration, kDurationDecimals);
    m_ConvexityText = FormatDecimals(b.convexity, kDurationDecimals);
    m_GrowthRateText = c_alg4_texts::Percent2(b.growthRate);
    m_VolatilityText = SuffixPercent(GeneralText(b.volatility));
    // The trees are built from these very figures, four decimals each.
    m_UpFactorText = FormatDecimals(b.upFactor, 4);
    m_DownFactorText = FormatDecimals(b.downFactor, 4);
    m_GrowthFactorText = FormatDecimals(b.growthFactor, 4);
    m_UpProbabilityText = FormatDecimals(b.upProbability, 4);
    m_CallValueText = c_alg4_texts::Dollars(b.callValue, 2);
    m_BondValueText = c_alg4_texts::Dollars(b.bondValue, 2);
    m_OptCallValueText = c_alg4_texts::Dollars(b.optCallValue, kOptionValueDecimals);
    m_OptBondValueText = c_alg4_texts::Dollars(b.optBondValue, kOptionValueDecimals);
    m_OptCallableValueText = c_alg4_texts::Dollars(b.optCallableValue, kOptionValueDecimals);
    m_OptCallValueUpText = c_alg4_texts::Dollars(b.optCallValueUp, kOptionValueDecimals);
    m_OptBondValueUpText = c_alg4_texts::Dollars(b.optBondValueUp, kOptionValueDecimals);
    m_OptCallValueDownText = c_alg4_texts::Dollars(b.optCallValueDown, kOptionValueDecimals);
    m_OptBondValueDownText = c_alg4_texts::Dollars(b.optBondValueDown, kOptionValueDecimals);
    m_DeltaUpText = FormatDecimals(b.deltaUp, kDeltaDecimals);
    m_GammaText = FormatDecimals(b.gamma, kGammaDecimals);
}

std::string CAlg4::FactorsText() const {
    return "u=" + m_UpFactorText + ", d=" + m_DownFactorText + ", a=" + m_GrowthFactorText +
           ", p=" + m_UpProbabilityText;
}

} // namespace marovin
