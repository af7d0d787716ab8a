/*
 * Makes members of CBV public for the tests by restating each with a using-declaration, and adds
 * no field, constructor or override of its own. A TestableCBV therefore holds and does exactly
 * what a CBV in the same state does. A test may write the inputs it wants into the fields, call
 * CorrectSolution or one of the Question methods, and then read the outcome from the three
 * TemplateBase members opened here: m_Answers, m_ProbChoice and m_CorrectIdx.
 */
#pragma once

// CBV with its fields open to the tests, so an answer, a record or a wording can be checked for
// a chosen bond without going through the draw.

#include "templates/bond/CBV.h"

namespace marovin::test {

// Each using-declaration changes the access of a base member for this class only, so code that
// holds a plain CBV still cannot reach it. A using-declaration names a function with all its
// overloads, so every overload of CorrectSolution or of a Question method is opened at once. Every
// name listed must stay declared in CBV and not private, or this header stops compiling instead of
// quietly changing a test. Most fields come paired with a field of the same name ending in Text,
// and both halves of each pair are opened; the index fields such as m_NameIdx and m_CorpIdx stand
// alone.
class TestableCBV : public CBV {
public:
    using CBV::CorrectSolution;
    using CBV::CorpName;
    using CBV::PersonName;
    using TemplateBase::m_Answers;
    using TemplateBase::m_ProbChoice;
    using TemplateBase::m_CorrectIdx;
    using CBV::m_YearsToMaturity;
    using CBV::m_CouponRate;
    using CBV::m_MarketYield;
    using CBV::m_CouponPayment;
    using CBV::m_FaceValue;
    using CBV::m_BondPrice;
    using CBV::m_PercentPriceQuote;
    using CBV::m_ZeroCouponValue;
    using CBV::m_YieldToMaturity;
    using CBV::m_EquivalentAnnualYield;
    using CBV::m_CurrentYield;
    using CBV::m_CallPrice;
    using CBV::m_YearsToCall;
    using CBV::m_YieldToCall;
    using CBV::m_YieldToWorst;
    using CBV::m_DaysToNextCoupon;
    using CBV::m_DaysSinceCoupon;
    using CBV::m_AccruedInterest;
    using CBV::m_PeriodFraction;
    using CBV::m_CleanPrice;
    using CBV::m_FullPrice;
    using CBV::m_HorizonYears;
    using CBV::m_HorizonYield;
    using CBV::m_ReinvestmentRate;
    using CBV::m_SalePrice;
    using CBV::m_TotalReturnToMaturity;
    using CBV::m_TotalReturnToHorizon;
    using CBV::m_YieldDirection;
    using CBV::m_LargeChangeBP;
    using CBV::m_SmallChangeBP;
    using CBV::m_SignedSmallChangeBP;
    using CBV::m_OneBasisPoint;
    using CBV::m_DirectionWord;
    using CBV::m_PriceValueBasisPoint;
    using CBV::m_PercentPriceChange;
    using CBV::m_MacaulayDuration;
    using CBV::m_ModifiedDuration;
    using CBV::m_AnnualDuration;
    using CBV::m_PercentChangeByDuration;
    using CBV::m_DollarChangeByDuration;
    using CBV::m_Convexity;
    using CBV::m_AnnualConvexity;
    using CBV::m_PercentChangeDurConv;
    using CBV::m_PriceYieldDown;
    using CBV::m_PriceYieldUp;
    using CBV::m_ApproxDuration;
    using CBV::m_ApproxConvexity;
    using CBV::m_NameIdx;
    using CBV::m_FemaleIdx;
    using CBV::m_MaleIdx;
    using CBV::m_CorpIdx;
    using CBV::m_YearsToMaturityText;
    using CBV::m_CouponRateText;
    using CBV::m_MarketYieldText;
    using CBV::m_CouponPaymentText;
    using CBV::m_FaceValueText;
    using CBV::m_BondPriceText;
    using CBV::m_PercentPriceQuoteText;
    using CBV::m_ZeroCouponValueText;
    using CBV::m_YieldToMaturityText;
    using CBV::m_EquivalentAnnualYieldText;
    using CBV::m_CurrentYieldText;
    using CBV::m_CallPriceText;
    using CBV::m_YearsToCallText;
    using CBV::m_YieldToCallText;
    using CBV::m_YieldToWorstText;
    using CBV::m_DaysToNextCouponText;
    using CBV::m_DaysSinceCouponText;
    using CBV::m_AccruedInterestText;
    using CBV::m_PeriodFractionText;
    using CBV::m_CleanPriceText;
    using CBV::m_FullPriceText;
    using CBV::m_HorizonYearsText;
    using CBV::m_HorizonYieldText;
    using CBV::m_ReinvestmentRateText;
    using CBV::m_SalePriceText;
    using CBV::m_TotalReturnToMaturityText;
    using CBV::m_TotalReturnToHorizonText;
    using CBV::m_YieldDirectionText;
    using CBV::m_LargeChangeBPText;
    using CBV::m_SmallChangeBPText;
    using CBV::m_SignedSmallChangeBPText;
    using CBV::m_OneBasisPointText;
    using CBV::m_DirectionWordText;
    using CBV::m_PriceValueBasisPointText;
    using CBV::m_PercentPriceChangeText;
    using CBV::m_MacaulayDurationText;
    using CBV::m_ModifiedDurationText;
    using CBV::m_AnnualDurationText;
    using CBV::m_PercentChangeByDurationText;
    using CBV::m_DollarChangeByDurationText;
    using CBV::m_ConvexityText;
    using CBV::m_AnnualConvexityText;
    using CBV::m_PercentChangeDurConvText;
    using CBV::m_PriceYieldDownText;
    using CBV::m_PriceYieldUpText;
    using CBV::m_ApproxDurationText;
    using CBV::m_ApproxConvexityText;
    using CBV::QuestionBondValue;
    using CBV::QuestionPercentPriceQuote;
    using CBV::QuestionZeroCouponValue;
    using CBV::QuestionPriceBetweenCoupons;
    using CBV::QuestionAccruedInterest;
    using CBV::QuestionFullPrice;
    using CBV::QuestionCouponPayment;
    using CBV::QuestionCouponRate;
};

} // namespace marovin::test
