/*
 * Makes members of CPD public for the tests through using-declarations and adds no field,
 * constructor or override, so a TestableCPD behaves exactly as a CPD with the same state. A test
 * may fill the state, stock, index and weight fields, call BuildStateTable, a Word method or
 * CorrectSolution, and then read the answers and the chosen problem from the four TemplateBase
 * fields opened at the end.
 */
#pragma once

// CPD with its fields open to the tests, so an answer, a record, a wording or a worksheet can be
// checked for a chosen problem without going through the draw.

#include "templates/equity/CPD.h"

namespace marovin::test {

// Opening a name here changes its access only for this class; code that holds a plain CPD still
// cannot reach it. Most quantities are opened together with a Text field of the same stem, while
// some, such as m_Covariance or m_PortVar, are opened alone. Each name must remain declared in CPD
// and reachable from a derived class for the header to compile.
class TestableCPD : public CPD {
public:
    using CPD::BuildStateTable;
    using CPD::CorpName;
    using CPD::CorrectSolution;
    using CPD::m_CorpIdx;
    using CPD::m_Correl;
    using CPD::m_CorrelText;
    using CPD::m_Cov12;
    using CPD::m_Cov12Text;
    using CPD::m_Covariance;
    using CPD::m_ExpRet1;
    using CPD::m_ExpRet1Text;
    using CPD::m_ExpRet2;
    using CPD::m_ExpRet2Text;
    using CPD::m_ExpRet3;
    using CPD::m_ExpRet3Text;
    using CPD::m_IndexExpRet;
    using CPD::m_IndexName;
    using CPD::m_IndexRet1;
    using CPD::m_IndexRet1Text;
    using CPD::m_IndexRet2;
    using CPD::m_IndexRet2Text;
    using CPD::m_IndexRet3;
    using CPD::m_IndexRet3Text;
    using CPD::m_IndexStdDev;
    using CPD::m_IndexVar;
    using CPD::m_NameIdx;
    using CPD::m_PeriodIdx;
    using CPD::m_PortExpRet;
    using CPD::m_PortExpRetText;
    using CPD::m_PortStdDev;
    using CPD::m_PortVar;
    using CPD::m_StateName1;
    using CPD::m_StateName2;
    using CPD::m_StateName3;
    using CPD::m_StdDev1;
    using CPD::m_StdDev1Text;
    using CPD::m_StdDev2;
    using CPD::m_StdDev2Text;
    using CPD::m_StockExpRet;
    using CPD::m_StockRet1;
    using CPD::m_StockRet1Text;
    using CPD::m_StockRet2;
    using CPD::m_StockRet2Text;
    using CPD::m_StockRet3;
    using CPD::m_StockRet3Text;
    using CPD::m_StockStdDev;
    using CPD::m_StockVar;
    using CPD::m_Var1;
    using CPD::m_Var1Text;
    using CPD::m_Var2;
    using CPD::m_Var2Text;
    using CPD::m_Weight1;
    using CPD::m_Weight1Text;
    using CPD::m_Weight2;
    using CPD::m_Weight2Text;
    using CPD::m_Weight3;
    using CPD::m_Weight3Text;
    using CPD::PersonName;
    using CPD::WordCovarianceThreeStates;
    using CPD::WordCovarianceTwoStates;
    using CPD::WordExpectedReturnThreeStates;
    using CPD::WordExpectedReturnTwoStates;
    using CPD::WordPortfolioReturnThreeStocks;
    using CPD::WordPortfolioReturnTwoStocks;
    using CPD::WordPortfolioVarianceFromCorrel;
    using CPD::WordPortfolioVarianceFromCov;
    using CPD::WordStdDevThreeStates;
    using CPD::WordStdDevTwoStates;
    using CPD::WordThirdStockReturn;
    using CPD::WordVarianceThreeStates;
    using CPD::WordVarianceTwoStates;
    using TemplateBase::m_Answers;
    using TemplateBase::m_CorrectIdx;
    using TemplateBase::m_NumAns;
    using TemplateBase::m_ProbChoice;
};

} // namespace marovin::test
