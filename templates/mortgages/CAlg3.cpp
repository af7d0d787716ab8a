// The mortgage draw and the class's block of the problem record. One draw fills every figure of
// every sub-topic (MortgageModel.h); a problem whose answer cannot give four options that read
// apart (a convexity that rounds to 0.00, say), or whose effective measures lie where no textbook
// prints them, is drawn again, whole, a bounded number of times.

#include "templates/mortgages/CAlg3.h"

#include "core/CFile.h"
#include "core/CNameList.h"
#include "platform/Random.h"
#include "templates/RecordFields.h"

#include <algorithm>
#include <initializer_list>

namespace marovin {
namespace {

using mortgage::Schedule;

// The monthly rows of the record: for each month, one element of each schedule in turn. The
// count is the term the block has just given. A term the schedules cannot hold marks the record
// damaged, and only the months that fit are read (the record is passed over all the same), so
// nothing is ever read or written past a schedule.
void MonthRows(RecordFields& r, std::int16_t months, std::initializer_list<Schedule*> columns) {
    if (r.Reading() && !mortgage::TermFitsSchedules(months)) {
        r.File().RejectRecord();
    }
    const int rows = std::clamp<int>(months, 0, mortgage::kScheduleMonths);
    for (int i = 0; i < rows; ++i) {
        for (Schedule* column : columns) {
            r.Single((*column)[static_cast<std::size_t>(i)]);
        }
    }
}

} // namespace

CAlg3::CAlg3() : FamilyTemplate(0) {}

void CAlg3::InitForVars() {
    for (m_DrawRounds = 1;; ++m_DrawRounds) {
        mortgage::DrawMortgageModel(m_Model, m_templateId, CurrentRandomSource());
        const bool fit =
            CorrectValueReadsApart() && mortgage::MeasuresAsInTextbooks(m_Model, m_templateId);
        if (!Serves(m_templateId) || fit || m_DrawRounds >= kMaxDrawRounds) {
            break;
        }
    }
    // The people and the bank of the stories.
    m_NameIdx = m_NameList ? m_NameList->NewNameIdx() : std::int16_t{0};
    m_FemaleIdx = m_NameList ? m_NameList->NewFemaleIdx() : std::int16_t{0};
    m_MaleIdx = m_NameList ? m_NameList->NewMaleIdx() : std::int16_t{0};
    m_BankIdx = m_NameList ? m_NameList->NewBankIdx() : std::int16_t{0};
}

// 236 bytes and 64 a month, then the wording, the correct slot and the option texts. The
// problem window has set the id from this very record before it reads the block: the copy in
// the block is only passed over.
void CAlg3::RecordBlock(RecordFields& r) {
    mortgage::MortgageModel& d = m_Model;
    r.PassedOverId(m_templateId)
        .Integer(d.m_TermYears)
        .Integer(d.m_TermMonths)
        .Single(d.m_MortgageRate)
        .Single(d.m_PassThroughRate)
        .Integer(d.m_Month)
        .Single(d.m_PoolBalance)
        .Single(d.m_PoolPayment)
        .Single(d.m_GrossInterest)
        .Single(d.m_NetInterest)
        .Single(d.m_SchedPrincipal)
        .Single(d.m_BaseCPR)
        .Single(d.m_BaseSMM)
        .Integer(d.m_PSA)
        .Single(d.m_CPR)
        .Single(d.m_SMM)
        .Single(d.m_SurvivalAtMonth)
        .Single(d.m_Prepayment)
        .Single(d.m_PassThroughCF);
    MonthRows(r, d.m_TermMonths, {&d.m_CPRSchedule, &d.m_SMMSchedule, &d.m_Survival});
    r.Long(d.m_LoanAmount)
        .Single(d.m_LoanPayment)
        .Single(d.m_LoanInterest)
        .Single(d.m_LoanBalance)
        .Single(d.m_PTI)
        .Single(d.m_MonthlyIncome)
        .Single(d.m_LTV)
        .Single(d.m_PropertyValue)
        .Single(d.m_TrancheAShare)
        .Single(d.m_TrancheAPar)
        .Single(d.m_TrancheBPar)
        .Single(d.m_TrancheARate)
        .Single(d.m_TrancheBRate)
        .Single(d.m_TrancheACF)
        .Single(d.m_TrancheBInterest)
        .Single(d.m_OrigPayment)
        .Single(d.m_OrigBalance);
    MonthRows(r, d.m_TermMonths,
              {&d.m_NoPrepayPrincipal, &d.m_PrincipalSchedule, &d.m_PaymentSchedule,
               &d.m_BalanceSchedule, &d.m_CashFlowSchedule});
    r.Single(d.m_CFYield)
        .Single(d.m_MonthlyYield)
        .Single(d.m_Price)
        .Single(d.m_BEY)
        .Single(d.m_TimeWeightedPV)
        .Single(d.m_MacaulayDuration)
        .Single(d.m_TimeWeightedPrincipalPV)
        .Single(d.m_TimeWeightedPrepayPV)
        .Single(d.m_PrincipalPV)
        .Single(d.m_PrepayPV)
        .Single(d.m_AverageLife)
        .Single(d.m_YieldShift)
        .Single(d.m_YieldUp)
        .Single(d.m_YieldDown)
        .Integer(d.m_PSAUp)
        .Integer(d.m_PSADown);
    MonthRows(r, d.m_TermMonths,
              {&d.m_CPRScheduleUp, &d.m_CPRScheduleDown, &d.m_SMMScheduleUp, &d.m_SMMScheduleDown,
               &d.m_SurvivalUp, &d.m_SurvivalDown, &d.m_CashFlowUp, &d.m_CashFlowDown});
    r.Single(d.m_PriceUp)
        .Single(d.m_PriceDown)
        .Single(d.m_EffDuration)
        .Single(d.m_EffConvexity)
        .Integer(d.m_HorizonMonths)
        .Single(d.m_ReinvestRate)
        .Single(d.m_HorizonPrice)
        .Single(d.m_TotalReturn)
        .Integer(m_NameIdx)
        .Integer(m_FemaleIdx)
        .Integer(m_MaleIdx)
        .Integer(m_BankIdx);
    // The month asked about and the flows of its horizon must lie within the schedules, or the
    // questions would list months the record does not hold.
    if (r.Reading() && !mortgage::IndicesFitSchedules(d)) {
        r.File().RejectRecord();
    }
}

// As the draw gives them (MortgagePool, MortgageLoan, MbsAnalytics): a term of 10, 15 or 20 years
// in its months, the PSA speeds 50 to 150 and up to 20 either way of it for the shifted yields.
bool CAlg3::WholeNumbersAsDrawn() const {
    const mortgage::MortgageModel& d = m_Model;
    const int years = d.m_TermYears;
    return (years == 10 || years == 15 || years == 20) && d.m_TermMonths == 12 * years &&
           Within(d.m_Month, 5, 45) && Within(d.m_PSA, 50, 150) &&
           Within(d.m_PSA - d.m_PSAUp, 0, 20) && Within(d.m_PSADown - d.m_PSA, 0, 20) &&
           d.m_LoanAmount >= 50000 && d.m_LoanAmount <= 250000 &&
           Within(d.m_HorizonMonths, 3, 4) && NameIndex(m_NameIdx, CNameList::kNameCount) &&
           NameIndex(m_FemaleIdx, CNameList::kFemaleCount) &&
           NameIndex(m_MaleIdx, CNameList::kMaleCount) &&
           NameIndex(m_BankIdx, CNameList::kBankCount);
}

} // namespace marovin
