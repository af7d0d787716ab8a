/*
 * Makes members of CIR public for the tests through using-declarations and adds nothing, so a
 * TestableCIR acts exactly as a CIR in the same state. A test may fill the fields by hand, call
 * one of the numbered Question methods, AssignIncorrectSolutions or CorrectSolution, and then read
 * m_Answers, m_CorrectIdx, m_NumAns and m_ProbChoice from TemplateBase.
 */
#pragma once

// CIR with its fields open to the tests, so an answer, a record or a wording can be checked for
// a chosen problem without going through the draw.

#include "templates/bonds/CIR.h"

namespace marovin::test {

// Most values are opened together with a field of the same stem ending in Text; the spread pairs
// m_YieldSpreadBP with m_YieldSpreadText. Every name here must stay declared and not private in
// CIR, or the header fails to compile.
class TestableCIR : public CIR {
public:
    using CIR::AssignIncorrectSolutions;
    using CIR::CorpName;
    using CIR::CorrectSolution;
    using CIR::m_AfterTaxYield;
    using CIR::m_AfterTaxYieldText;
    using CIR::m_ArbitrageAnswer;
    using CIR::m_ArbitrageAnswerText;
    using CIR::m_BondYield;
    using CIR::m_BondYieldText;
    using CIR::m_CorpIdx;
    using CIR::m_DrawRounds;
    using CIR::m_EquivTaxableYield;
    using CIR::m_EquivTaxableYieldText;
    using CIR::m_FemaleIdx;
    using CIR::m_ForwardRate;
    using CIR::m_ForwardRateText;
    using CIR::m_MaleIdx;
    using CIR::m_MarketCoupon;
    using CIR::m_MarketCouponText;
    using CIR::m_MuniIdx;
    using CIR::m_NameIdx;
    using CIR::m_ParCoupon;
    using CIR::m_ParCouponText;
    using CIR::m_RelativeSpread;
    using CIR::m_RelativeSpreadText;
    using CIR::m_SpotRate;
    using CIR::m_SpotRateText;
    using CIR::m_TaxRate;
    using CIR::m_TaxRateText;
    using CIR::m_TreasuryPrice;
    using CIR::m_TreasuryPriceText;
    using CIR::m_TreasuryYield;
    using CIR::m_TreasuryYieldText;
    using CIR::m_YieldRatio;
    using CIR::m_YieldRatioText;
    using CIR::m_YieldSpreadBP;
    using CIR::m_YieldSpreadText;
    using CIR::MuniName;
    using CIR::PersonName;
    using CIR::QuestionAfterTaxYield;
    using CIR::QuestionArbitrage1;
    using CIR::QuestionArbitrage2;
    using CIR::QuestionArbitrage3;
    using CIR::QuestionEquivTaxableYield;
    using CIR::QuestionForwardRate1;
    using CIR::QuestionForwardRate2;
    using CIR::QuestionForwardRate3;
    using CIR::QuestionForwardRate4;
    using CIR::QuestionForwardRate5;
    using CIR::QuestionRelativeSpread;
    using CIR::QuestionSpotRate1;
    using CIR::QuestionSpotRate2;
    using CIR::QuestionSpotRate3;
    using CIR::QuestionYieldRatio;
    using CIR::QuestionYieldSpread;
    using TemplateBase::m_Answers;
    using TemplateBase::m_CorrectIdx;
    using TemplateBase::m_NumAns;
    using TemplateBase::m_ProbChoice;
};

} // namespace marovin::test
