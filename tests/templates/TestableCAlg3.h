#pragma once

// CAlg3 with its fields open to the tests, so an answer, a record or a wording can be checked for
// a chosen problem without going through the draw; and the pool the wording fixtures share.

#include "templates/mortgages/CAlg3.h"

namespace marovin::test {

class TestableCAlg3 : public CAlg3 {
public:
    using CAlg3::BankName;
    using CAlg3::CorrectSolution;
    using CAlg3::FemaleName;
    using CAlg3::m_BankIdx;
    using CAlg3::m_BaseCPRText;
    using CAlg3::m_CPRText;
    using CAlg3::m_DrawRounds;
    using CAlg3::m_FemaleIdx;
    using CAlg3::m_HorizonCashFlowsText;
    using CAlg3::m_HorizonPriceText;
    using CAlg3::m_LoanAmountText;
    using CAlg3::m_LoanPaymentText;
    using CAlg3::m_MaleIdx;
    using CAlg3::m_Model;
    using CAlg3::m_MonthlyIncomeText;
    using CAlg3::m_MonthlyYieldText;
    using CAlg3::m_MonthText;
    using CAlg3::m_MortgageRateText;
    using CAlg3::m_NameIdx;
    using CAlg3::m_PassThroughRateText;
    using CAlg3::m_PoolBalanceText;
    using CAlg3::m_PrepaymentText;
    using CAlg3::m_PrepayPVText;
    using CAlg3::m_PriceDownText;
    using CAlg3::m_PriceText;
    using CAlg3::m_PriceUpText;
    using CAlg3::m_PrincipalPVText;
    using CAlg3::m_PropertyValueText;
    using CAlg3::m_PSADownText;
    using CAlg3::m_PSAText;
    using CAlg3::m_PSAUpText;
    using CAlg3::m_ReinvestRateText;
    using CAlg3::m_SchedPrincipalText;
    using CAlg3::m_SMMText;
    using CAlg3::m_TermYearsText;
    using CAlg3::m_TimeWeightedPrepayPVText;
    using CAlg3::m_TimeWeightedPrincipalPVText;
    using CAlg3::m_TimeWeightedPVText;
    using CAlg3::m_TrancheAParText;
    using CAlg3::m_TrancheARateText;
    using CAlg3::m_TrancheBParText;
    using CAlg3::m_TrancheBRateText;
    using CAlg3::m_YieldDownPlainText;
    using CAlg3::m_YieldDownText;
    using CAlg3::m_YieldUpPlainText;
    using CAlg3::m_YieldUpText;
    using CAlg3::MaleName;
    using CAlg3::PersonName;
    using CAlg3::QuestionAccrual1;
    using CAlg3::QuestionAccrual2;
    using CAlg3::QuestionAverageLife;
    using CAlg3::QuestionBaseSMM;
    using CAlg3::QuestionCFYield;
    using CAlg3::QuestionEffConvexity;
    using CAlg3::QuestionEffDuration;
    using CAlg3::QuestionLoanBalance;
    using CAlg3::QuestionLoanInterest;
    using CAlg3::QuestionLoanPayment;
    using CAlg3::QuestionLTV;
    using CAlg3::QuestionMacaulay;
    using CAlg3::QuestionNetInterest;
    using CAlg3::QuestionPassThroughCF;
    using CAlg3::QuestionPoolPayment;
    using CAlg3::QuestionPrepayment;
    using CAlg3::QuestionPSASMM;
    using CAlg3::QuestionPTI;
    using CAlg3::QuestionSeqPay1;
    using CAlg3::QuestionSeqPay2;
    using CAlg3::QuestionSeqPay3;
    using CAlg3::QuestionSMM;
    using CAlg3::QuestionTotalReturn;
    using TemplateBase::kMaxDrawRounds;
    using TemplateBase::m_Answers;
    using TemplateBase::m_CorrectIdx;
    using TemplateBase::m_NumAns;
    using TemplateBase::m_ProbChoice;
};

// The pool the wording fixtures start from: 20-year mortgages at 9.25 % passing 8.75 % through,
// seen in month 37 with $300 million outstanding at 130 PSA, $0.534 million of it scheduled
// principal and $1.978 million prepaid.
inline void SetWordingPool(mortgage::MortgageModel& d) {
    d.m_TermYears = 20;
    d.m_TermMonths = 240;
    d.m_MortgageRate = 9.25f;
    d.m_PassThroughRate = 8.75f;
    d.m_Month = 37;
    d.m_PoolBalance = 300.0f;
    d.m_SchedPrincipal = 0.534f;
    d.m_PSA = 130;
    d.m_Prepayment = 1.978f;
}

} // namespace marovin::test
