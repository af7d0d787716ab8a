/*
 * Makes members of CCC public for the tests through using-declarations, with no field or override
 * added, so a TestableCCC behaves exactly as a CCC in the same state. A test may write the inputs
 * it wants into the fields, run a Word method, BondSetting, AnswerFromTheQuestion or
 * CorrectSolution, and read the outcome from the TemplateBase fields m_Answers, m_CorrectIdx,
 * m_NumAns and m_ProbChoice.
 */
#pragma once

// CCC with its fields open to the tests, so an answer, a record or a wording can be checked for a
// chosen problem without going through the draw.

#include "templates/corporate/CCC.h"

namespace marovin::test {

// Most fields come in pairs, a value and a field of the same name ending in Str, and both halves
// are opened. A using-declaration opens every overload of a method name at once. Each name listed
// must remain declared in CCC and reachable from a derived class, or this header stops compiling.
class TestableCCC : public CCC {
public:
    using CCC::AnswerFromTheQuestion;
    using CCC::BondSetting;
    using CCC::CorpName;
    using CCC::CorrectSolution;
    using CCC::m_Beta;
    using CCC::m_BetaStr;
    using CCC::m_CapD;
    using CCC::m_CapDStr;
    using CCC::m_CapE;
    using CCC::m_CapEStr;
    using CCC::m_CapP;
    using CCC::m_CapPStr;
    using CCC::m_CorpIdx;
    using CCC::m_CostD;
    using CCC::m_CostDStr;
    using CCC::m_CostE;
    using CCC::m_CostEStr;
    using CCC::m_CostP;
    using CCC::m_CostPStr;
    using CCC::m_Coupon;
    using CCC::m_CouponRate;
    using CCC::m_CouponRateStr;
    using CCC::m_CouponStr;
    using CCC::m_D0;
    using CCC::m_D0Str;
    using CCC::m_D1;
    using CCC::m_D1Str;
    using CCC::m_DByE;
    using CCC::m_DByEStr;
    using CCC::m_DebtFlot;
    using CCC::m_DebtFlotStr;
    using CCC::m_EquityRate;
    using CCC::m_Flot;
    using CCC::m_FlotStr;
    using CCC::m_Growth;
    using CCC::m_GrowthStr;
    using CCC::m_Mat;
    using CCC::m_MatStr;
    using CCC::m_MktRate;
    using CCC::m_MktRateStr;
    using CCC::m_MktValue;
    using CCC::m_MktValueStr;
    using CCC::m_NetPrice;
    using CCC::m_NPrice;
    using CCC::m_OldDByE;
    using CCC::m_OldDByEStr;
    using CCC::m_PreCostD;
    using CCC::m_PreCostDStr;
    using CCC::m_Prem;
    using CCC::m_PremStr;
    using CCC::m_PreRate;
    using CCC::m_Price;
    using CCC::m_PriceStr;
    using CCC::m_ProjectBeta;
    using CCC::m_ProjectBetaStr;
    using CCC::m_RateCD;
    using CCC::m_TaxRate;
    using CCC::m_TaxRateStr;
    using CCC::m_TBill;
    using CCC::m_TBillStr;
    using CCC::m_WACC;
    using CCC::m_WACCStr;
    using CCC::WordCostOfDebt1;
    using CCC::WordCostOfDebt2;
    using CCC::WordCostOfDebt3;
    using CCC::WordCostOfEquity1;
    using CCC::WordCostOfEquity2;
    using CCC::WordCostOfEquity3;
    using CCC::WordCostOfEquity4;
    using CCC::WordCostOfEquity5;
    using CCC::WordWACC1;
    using CCC::WordWACC2;
    using CCC::WordWACCStructure1;
    using CCC::WordWACCStructure2;
    using CCC::WordWACCStructure3;
    using CCC::WordWACCStructure4;
    using TemplateBase::m_Answers;
    using TemplateBase::m_CorrectIdx;
    using TemplateBase::m_NumAns;
    using TemplateBase::m_ProbChoice;
};

} // namespace marovin::test
