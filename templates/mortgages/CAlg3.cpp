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
#include <vector>

namespace marovin {

namespace c_alg3 {
namespace {

// A schedule of the monthly rows and the range each of its months can hold.
struct Column {
    mortgage::Schedule* schedule;
    FigureRange range;
};

// The monthly rows of the record: for each month, one element of each schedule in turn. The
// count is the term the block has just given. A term the schedules cannot hold marks the record
// damaged, and only the months that fit are read (the record is passed over all the same), so
// nothing is ever read or written past a schedule.
void MonthRows(RecordFields& r, std::int16_t months, std::initializer_list<Column> columns) {
    if (r.Reading() && !mortgage::TermFitsSchedules(months)) {
        r.File().RejectRecord();
    }
    const int rows = std::clamp<int>(months, 0, mortgage::kScheduleMonths);
    if (!r.Reading()) {
        // Thousands of figures: one write rather than one each, which cost more than the draw.
        std::vector<float> figures;
        figures.reserve(static_cast<std::size_t>(rows) * columns.size());
        for (int i = 0; i < rows; ++i) {
            for (const Column& column : columns) {
                figures.push_back((*column.schedule)[static_cast<std::size_t>(i)]);
            }
        }
        r.File().PutSingles(figures);
        return;
    }
    for (int i = 0; i < rows; ++i) {
        for (const Column& column : columns) {
            r.Single((*column.schedule)[static_cast<std::size_t>(i)], column.range);
        }
    }
}

} // namespace
} // namespace c_alg3

CAlg3::CAlg3() : FamilyTemplate(0) {}

void CAlg3::InitForVars() {
    for (m_DrawRounds = 1;; ++m_DrawRounds) {
        mortgage::DrawMortgageRound(m_Model, m_templateId, CurrentRandomSource());
        const bool last = !Serves(m_templateId) || m_DrawRounds >= kMaxDrawRounds;
        // Most rounds of a sub-topic asking for an effective measure are thrown away on their
        // measures alone: only a round that may be kept is completed.
        const bool measures = mortgage::MeasuresAsInTextbooks(m_Model, m_templateId);
        if (measures || last) {
            mortgage::CompleteMortgageRound(m_Model, m_templateId);
        }
        // The options' texts are made from the whole model to be compared.
        if (last || (measures && CorrectValueReadsApart())) {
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
//
// Each figure's range is its draw's with an order of magnitude of room, within what its meaning
// allows: pools of $100 to $500 million at 7.00 to 11.00 %, seen in month 5 to 45 at 50 to 150
// PSA; loans of $50,000 to $250,000; tranche coupons within 2 points of the pass-through rate,
// tranche B's never below 0.4 %. Rates of prepayment are percentages of a whole, survival a
// fraction; the monthly schedules reach 0 where a pool is paid off. The effective measures of
// the sub-topics that do not ask them run to tens of years and hundreds of thousands, of either
// sign; a total return may be a loss.
void CAlg3::RecordBlock(RecordFields& r) {
    constexpr FigureRange kRateMonths{0, 100};
    constexpr FigureRange kSurvivalMonths{0, 1};
    constexpr FigureRange kMoneyMonths{0, 200};
    constexpr FigureRange kBalanceMonths{0, 10000};
    mortgage::MortgageModel& d = m_Model;
    r.PassedOverId(m_templateId)
        .Integer(d.m_TermYears)
        .Integer(d.m_TermMonths)
        .Single(d.m_MortgageRate, {0.5, 200})
        .Single(d.m_PassThroughRate, {0.5, 200})
        .Integer(d.m_Month)
        .Single(d.m_PoolBalance, {10, 5000})
        .Single(d.m_PoolPayment, {0.05, 100})
        .Single(d.m_GrossInterest, {0.05, 50})
        .Single(d.m_NetInterest, {0.05, 50})
        .Single(d.m_SchedPrincipal, {0.01, 100})
        .Single(d.m_BaseCPR, {0.1, 100})
        .Single(d.m_BaseSMM, {0.005, 10})
        .Integer(d.m_PSA)
        .Single(d.m_CPR, {0.05, 100})
        .Single(d.m_SMM, {0.002, 10})
        .Single(d.m_SurvivalAtMonth, {0.05, 1})
        .Single(d.m_Prepayment, {0.005, 50})
        .Single(d.m_PassThroughCF, {0.05, 200});
    c_alg3::MonthRows(r, d.m_TermMonths,
                      {{&d.m_CPRSchedule, kRateMonths},
                       {&d.m_SMMSchedule, kRateMonths},
                       {&d.m_Survival, kSurvivalMonths}});
    r.Long(d.m_LoanAmount)
        .Single(d.m_LoanPayment, {20, 50000})
        .Single(d.m_LoanInterest, {20, 50000})
        .Single(d.m_LoanBalance, {2000, 5e6})
        .Single(d.m_PTI, {2, 1000})
        .Single(d.m_MonthlyIncome, {50, 2e5})
        .Single(d.m_LTV, {5, 1000})
        .Single(d.m_PropertyValue, {5000, 5e6})
        .Single(d.m_TrancheAShare, {0.02, 1})
        .Single(d.m_TrancheAPar, {2, 5000})
        .Single(d.m_TrancheBPar, {2, 5000})
        .Single(d.m_TrancheARate, {0.2, 200})
        .Single(d.m_TrancheBRate, {0.02, 200})
        .Single(d.m_TrancheACF, {0.02, 200})
        .Single(d.m_TrancheBInterest, {0, 50})
        .Single(d.m_OrigPayment, {0.05, 200})
        .Single(d.m_OrigBalance, {10, 10000});
    c_alg3::MonthRows(r, d.m_TermMonths,
                      {{&d.m_NoPrepayPrincipal, kMoneyMonths},
                       {&d.m_PrincipalSchedule, kMoneyMonths},
                       {&d.m_PaymentSchedule, kMoneyMonths},
                       {&d.m_BalanceSchedule, kBalanceMonths},
                       {&d.m_CashFlowSchedule, kMoneyMonths}});
    r.Single(d.m_CFYield, {0.5, 200})
        .Single(d.m_MonthlyYield, {0.05, 20})
        .Single(d.m_Price, {5, 10000})
        .Single(d.m_BEY, {0.5, 200})
        .Single(d.m_TimeWeightedPV, {200, 5e5})
        .Single(d.m_MacaulayDuration, {0.2, 100})
        .Single(d.m_TimeWeightedPrincipalPV, {100, 5e5})
        .Single(d.m_TimeWeightedPrepayPV, {20, 2e5})
        .Single(d.m_PrincipalPV, {1, 5000})
        .Single(d.m_PrepayPV, {0.5, 2000})
        .Single(d.m_AverageLife, {0.2, 200})
        .Single(d.m_YieldShift, {0.0001, 0.1})
        .Single(d.m_YieldUp, {0.05, 10})
        .Single(d.m_YieldDown, {0.05, 10})
        .Integer(d.m_PSAUp)
        .Integer(d.m_PSADown);
    c_alg3::MonthRows(r, d.m_TermMonths,
                      {{&d.m_CPRScheduleUp, kRateMonths},
                       {&d.m_CPRScheduleDown, kRateMonths},
                       {&d.m_SMMScheduleUp, kRateMonths},
                       {&d.m_SMMScheduleDown, kRateMonths},
                       {&d.m_SurvivalUp, kSurvivalMonths},
                       {&d.m_SurvivalDown, kSurvivalMonths},
                       {&d.m_CashFlowUp, kMoneyMonths},
                       {&d.m_CashFlowDown, kMoneyMonths}});
    r.Single(d.m_PriceUp, {5, 10000})
        .Single(d.m_PriceDown, {5, 10000})
        .Single(d.m_EffDuration, {-500, 1000})
        .Single(d.m_EffConvexity, {-5e6, 5e6})
        .Integer(d.m_HorizonMonths)
        .Single(d.m_ReinvestRate, {0.05, 20})
        .Single(d.m_HorizonPrice, {5, 10000})
        .Single(d.m_TotalReturn, {-100, 200})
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
           d.m_LoanAmount >= 50000 && d.m_LoanAmount <= 250000 && Within(d.m_HorizonMonths, 3, 4) &&
           NameIndex(m_NameIdx, CNameList::kNameCount) &&
           NameIndex(m_FemaleIdx, CNameList::kFemaleCount) &&
           NameIndex(m_MaleIdx, CNameList::kMaleCount) &&
           NameIndex(m_BankIdx, CNameList::kBankCount);
}

} // namespace marovin
