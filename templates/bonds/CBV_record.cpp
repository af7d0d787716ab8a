// The bond's fields of the problem record.

#include "templates/bonds/CBV.h"

#include "core/CNameList.h"
#include "templates/RecordFields.h"

namespace marovin {

// The block's byte layout is part of the problem-file format: stored problems are read back by
// position. The price quote, the zero-coupon value and the accrued interest are left out (every
// wording of a stored problem reads without them, and the worksheet solves for them), so a
// record read back holds 0 in all three. The problem window has set the id from this very
// record before it reads the block; the copy in the block is only passed over.
void CBV::RecordBlock(RecordFields& r) {
    r.PassedOverId(m_templateId)
        .Integer(m_YearsToMaturity)
        .Single(m_CouponRate)
        .Single(m_MarketYield)
        .Single(m_CouponPayment)
        .Single(m_FaceValue)
        .Single(m_BondPrice)
        .Single(m_YieldToMaturity)
        .Single(m_EquivalentAnnualYield)
        .Single(m_CurrentYield)
        .Single(m_CallPrice)
        .Integer(m_YearsToCall)
        .Single(m_YieldToCall)
        .Single(m_YieldToWorst)
        .Integer(m_DaysToNextCoupon)
        .Integer(m_DaysSinceCoupon)
        .Single(m_PeriodFraction)
        .Single(m_CleanPrice)
        .Single(m_FullPrice)
        .Integer(m_HorizonYears)
        .Single(m_HorizonYield)
        .Single(m_ReinvestmentRate)
        .Single(m_SalePrice)
        .Single(m_TotalReturnToMaturity)
        .Single(m_TotalReturnToHorizon)
        .Integer(m_YieldDirection)
        .Integer(m_LargeChangeBP)
        .Integer(m_SmallChangeBP)
        .Integer(m_SignedSmallChangeBP)
        .Single(m_OneBasisPoint)
        .Text(m_DirectionWord)
        .Single(m_PriceValueBasisPoint)
        .Single(m_PercentPriceChange)
        .Single(m_MacaulayDuration)
        .Single(m_ModifiedDuration)
        .Single(m_AnnualDuration)
        .Single(m_PercentChangeByDuration)
        .Single(m_DollarChangeByDuration)
        .Single(m_Convexity)
        .Single(m_AnnualConvexity)
        .Single(m_PercentChangeDurConv)
        .Single(m_PriceYieldDown)
        .Single(m_PriceYieldUp)
        .Single(m_ApproxDuration)
        .Single(m_ApproxConvexity)
        .Integer(m_NameIdx)
        .Integer(m_FemaleIdx)
        .Integer(m_MaleIdx)
        .Integer(m_CorpIdx);
}

// As InitForVars draws them: the call and the horizon come before maturity, the two day counts
// make up the half-year of 180 days, and both changes go the way of the yields.
bool CBV::WholeNumbersAsDrawn() const {
    const int direction = m_YieldDirection;
    return Within(m_YearsToMaturity, 6, 30) && Within(m_YearsToCall, 3, 17) &&
           m_YearsToCall < m_YearsToMaturity && Within(m_DaysToNextCoupon, 30, 150) &&
           m_DaysSinceCoupon == 180 - m_DaysToNextCoupon && Within(m_HorizonYears, 2, 16) &&
           m_HorizonYears < m_YearsToMaturity && (direction == 1 || direction == -1) &&
           Within(direction * m_LargeChangeBP, 20, 400) && Within(m_SmallChangeBP, 2, 10) &&
           m_SignedSmallChangeBP == direction * m_SmallChangeBP &&
           NameIndex(m_NameIdx, CNameList::kNameCount) &&
           NameIndex(m_FemaleIdx, CNameList::kFemaleCount) &&
           NameIndex(m_MaleIdx, CNameList::kMaleCount) &&
           NameIndex(m_CorpIdx, CNameList::kCorpCount);
}

} // namespace marovin
