/*
 * Makes members of CCAPM public for the tests through using-declarations and adds nothing, so a
 * TestableCCAPM behaves exactly as a CCAPM in the same state. A test may set the fields directly,
 * call a Question method, AssignIncorrectSolutions or CorrectSolution, and read the results from
 * the TemplateBase fields.
 */
#pragma once

// CCAPM with its fields open to the tests, so an answer, a record or a wording can be checked for
// a chosen problem without going through the draw.

#include "templates/equity/CCAPM.h"

namespace marovin::test {

// Four TemplateBase members are opened here, m_NumAns among them. Each name must stay declared and
// not private in CCAPM or TemplateBase for this class to compile.
class TestableCCAPM : public CCAPM {
public:
    using CCAPM::AssignIncorrectSolutions;
    using CCAPM::CorpName;
    using CCAPM::CorrectSolution;
    using CCAPM::m_Beta;
    using CCAPM::m_Beta1;
    using CCAPM::m_Beta1Text;
    using CCAPM::m_Beta2;
    using CCAPM::m_Beta2Text;
    using CCAPM::m_Beta3;
    using CCAPM::m_Beta3Text;
    using CCAPM::m_BetaP;
    using CCAPM::m_BetaPText;
    using CCAPM::m_BetaText;
    using CCAPM::m_CorpIdx;
    using CCAPM::m_Decision;
    using CCAPM::m_Forecast;
    using CCAPM::m_ForecastText;
    using CCAPM::m_MktRate;
    using CCAPM::m_MktRateText;
    using CCAPM::m_NameIdx;
    using CCAPM::m_Prem;
    using CCAPM::m_PremText;
    using CCAPM::m_Ret;
    using CCAPM::m_RetText;
    using CCAPM::m_TBill;
    using CCAPM::m_TBillText;
    using CCAPM::m_X1;
    using CCAPM::m_X1Text;
    using CCAPM::m_X2;
    using CCAPM::m_X2Text;
    using CCAPM::m_X3;
    using CCAPM::m_X3Text;
    using CCAPM::PersonName;
    using CCAPM::QuestionBuyOrSell;
    using CCAPM::QuestionExpectedReturn;
    using CCAPM::QuestionMarketPremium;
    using CCAPM::QuestionMarketRate;
    using CCAPM::QuestionPortfolioBeta2;
    using CCAPM::QuestionPortfolioBeta3;
    using CCAPM::QuestionRiskFreeRate;
    using CCAPM::QuestionStockBeta;
    using CCAPM::QuestionThirdStockBeta;
    using TemplateBase::m_Answers;
    using TemplateBase::m_CorrectIdx;
    using TemplateBase::m_NumAns;
    using TemplateBase::m_ProbChoice;
};

} // namespace marovin::test
