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
//
// Each figure's range is its draw's with an order of magnitude of room: the bond draws coupon
// rates and yields of 8.00 to 12.00 % on a face of $1,000 and 6 to 30 years, prices of $680 to
// $1,810, a call price of $1,020 to $1,200. A yield or a return may lie below 0 (a premium bond
// called early), never below -100 %; a price change has either sign; one basis point is 0.01
// either way. Earlier versions worked the approximate convexity from prices rounded to the cent,
// which over a few basis points could bend the wrong way: their records hold it down to some
// hundreds below 0, and keep it.
void CBV::RecordBlock(RecordFields& r) {
    r.PassedOverId(m_templateId)
        .Integer(m_YearsToMaturity)
        .Single(m_CouponRate, {0.5, 200})
        .Single(m_MarketYield, {0.5, 200})
        .Single(m_CouponPayment, {2, 1000})
        .Single(m_FaceValue, {100, 10000})
        .Single(m_BondPrice, {50, 20000})
        .Single(m_YieldToMaturity, {0.5, 200})
        .Single(m_EquivalentAnnualYield, {0.5, 200})
        .Single(m_CurrentYield, {0.5, 200})
        .Single(m_CallPrice, {100, 20000})
        .Integer(m_YearsToCall)
        .Single(m_YieldToCall, {-100, 500})
        .Single(m_YieldToWorst, {-100, 200})
        .Integer(m_DaysToNextCoupon)
        .Integer(m_DaysSinceCoupon)
        .Single(m_PeriodFraction, {0.01, 1})
        .Single(m_CleanPrice, {50, 20000})
        .Single(m_FullPrice, {50, 20000})
        .Integer(m_HorizonYears)
        .Single(m_HorizonYield, {0.5, 100})
        .Single(m_ReinvestmentRate, {0.5, 200})
        .Single(m_SalePrice, {50, 20000})
        .Single(m_TotalReturnToMaturity, {-100, 200})
        .Single(m_TotalReturnToHorizon, {-100, 500})
        .Integer(m_YieldDirection)
        .Integer(m_LargeChangeBP)
        .Integer(m_SmallChangeBP)
        .Integer(m_SignedSmallChangeBP)
        .Single(m_OneBasisPoint, {-0.1, 0.1})
        .Text(m_DirectionWord)
        .Single(m_PriceValueBasisPoint, {0.02, 20})
        .Single(m_PercentPriceChange, {-20, 20})
        .Single(m_MacaulayDuration, {0.5, 500})
        .Single(m_ModifiedDuration, {0.5, 500})
        .Single(m_AnnualDuration, {0.2, 200})
        .Single(m_PercentChangeByDuration, {-20, 20})
        .Single(m_DollarChangeByDuration, {-200, 200})
        .Single(m_Convexity, {5, 10000})
        .Single(m_AnnualConvexity, {2, 5000})
        .Single(m_PercentChangeDurConv, {-500, 1000})
        .Single(m_PriceYieldDown, {50, 20000})
        .Single(m_PriceYieldUp, {50, 20000})
        .Single(m_ApproxDuration, {0.2, 200})
        .Single(m_ApproxConvexity, {-10000, 10000})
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

// A word the draw gives the yield's direction.
bool CBV::WordsAsWritten() const {
    return m_DirectionWord == GetDirectionWord(1) || m_DirectionWord == GetDirectionWord(-1);
}

} // namespace marovin
