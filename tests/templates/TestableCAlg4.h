#pragma once

// CAlg4 with its fields open to the tests, so an answer, a record or a wording can be checked for
// a chosen bond without going through the draw.

#include "templates/options/CAlg4.h"

namespace marovin::test {

class TestableCAlg4 : public CAlg4 {
public:
    using CAlg4::Corp;
    using CAlg4::CorrectSolution;
    using CAlg4::Female;
    using CAlg4::m_Bond;
    using CAlg4::m_BondValueText;
    using CAlg4::m_CallPriceText;
    using CAlg4::m_CallValueText;
    using CAlg4::m_ConvexityText;
    using CAlg4::m_CouponRateText;
    using CAlg4::m_CouponText;
    using CAlg4::m_DeltaUpText;
    using CAlg4::m_DownFactorText;
    using CAlg4::m_DrawPasses;
    using CAlg4::m_GammaText;
    using CAlg4::m_GrowthFactorText;
    using CAlg4::m_GrowthRateText;
    using CAlg4::m_ModifiedDurationText;
    using CAlg4::m_OptBondValueDownText;
    using CAlg4::m_OptBondValueText;
    using CAlg4::m_OptBondValueUpText;
    using CAlg4::m_OptCallableValueText;
    using CAlg4::m_OptCallValueDownText;
    using CAlg4::m_OptCallValueText;
    using CAlg4::m_OptCallValueUpText;
    using CAlg4::m_PriceText;
    using CAlg4::m_PriceYieldDownText;
    using CAlg4::m_PriceYieldUpText;
    using CAlg4::m_RateShiftText;
    using CAlg4::m_TreeYearsText;
    using CAlg4::m_UpFactorText;
    using CAlg4::m_UpProbabilityText;
    using CAlg4::m_VolatilityText;
    using CAlg4::m_YearsText;
    using CAlg4::m_YearsToCallText;
    using CAlg4::m_YieldText;
    using CAlg4::Male;
    using CAlg4::Person;
    using TemplateBase::m_Answers;
    using TemplateBase::m_CorrectIdx;
    using TemplateBase::m_ProbChoice;
};

} // namespace marovin::test
