#pragma once

// Everything one mortgage problem is drawn from and asks about: a pool of mortgages seen in one
// month m, the pass-through security on it, a single loan that shares the pool's term, rate and
// month, a two-tranche CMO on the pool, and the security's analytics. One draw fills it all,
// whatever the sub-topic; the sub-topic only picks the figures its question shows and asks for.
//
// Data flows one way: DrawMortgageModel draws the inputs and computes every figure through the
// procedures of MortgageLoan.h, MortgagePool.h, CmoTranches.h and MbsAnalytics.h, which read no
// field, so a worksheet can run them again on the student's own figures. After the draw (or
// reading a stored problem) the fields do not change.
//
// Units: percent where a field is a rate, CPR or SMM (7.25 is 7.25 %); pool and security money in
// $ million, the loan's money in dollars; survival factors as fractions. Widths are those a
// stored problem holds: Integer int16, Long int32, Single float. The monthly schedules hold 301
// months (indices 0 to 300); element i belongs to month i + 1, and only the first m_TermMonths
// are filled.

#include "platform/Random.h"

#include <array>
#include <cstdint>
#include <span>

namespace marovin::mortgage {

inline constexpr int kScheduleMonths = 301;
using Schedule = std::array<float, kScheduleMonths>;

struct MortgageModel {
    // The pool and its pass-through in month m.
    std::int16_t m_TermYears = 0;
    std::int16_t m_TermMonths = 0;
    float m_MortgageRate = 0;
    float m_PassThroughRate = 0;
    std::int16_t m_Month = 0;
    float m_PoolBalance = 0;
    float m_PoolPayment = 0;
    float m_GrossInterest = 0;
    float m_NetInterest = 0;
    float m_SchedPrincipal = 0;
    float m_BaseCPR = 0;
    float m_BaseSMM = 0;
    std::int16_t m_PSA = 0;
    Schedule m_CPRSchedule{};
    float m_CPR = 0;
    Schedule m_SMMSchedule{};
    float m_SMM = 0;
    Schedule m_Survival{};
    float m_SurvivalAtMonth = 0;
    float m_Prepayment = 0;
    float m_PassThroughCF = 0;

    // The loan.
    std::int32_t m_LoanAmount = 0;
    float m_LoanPayment = 0;
    float m_LoanInterest = 0;
    float m_LoanBalance = 0;
    float m_PTI = 0;
    float m_MonthlyIncome = 0;
    float m_LTV = 0;
    float m_PropertyValue = 0;

    // The CMO tranches.
    float m_TrancheAShare = 0;
    float m_TrancheAPar = 0;
    float m_TrancheBPar = 0;
    float m_TrancheARate = 0;
    float m_TrancheBRate = 0;
    float m_TrancheACF = 0;
    float m_TrancheBInterest = 0;

    // The security's analytics.
    float m_OrigPayment = 0;
    float m_OrigBalance = 0;
    Schedule m_NoPrepayPrincipal{};
    Schedule m_PrincipalSchedule{};
    Schedule m_PaymentSchedule{};
    Schedule m_BalanceSchedule{};
    Schedule m_CashFlowSchedule{};
    float m_CFYield = 0;
    float m_MonthlyYield = 0;
    float m_Price = 0;
    float m_BEY = 0;
    float m_TimeWeightedPV = 0;
    float m_MacaulayDuration = 0;
    float m_TimeWeightedPrincipalPV = 0;
    float m_TimeWeightedPrepayPV = 0;
    float m_PrincipalPV = 0;
    float m_PrepayPV = 0;
    float m_AverageLife = 0;
    float m_YieldShift = 0;
    float m_YieldUp = 0;
    float m_YieldDown = 0;
    std::int16_t m_PSAUp = 0;
    std::int16_t m_PSADown = 0;
    Schedule m_CPRScheduleUp{};
    Schedule m_CPRScheduleDown{};
    Schedule m_SMMScheduleUp{};
    Schedule m_SMMScheduleDown{};
    Schedule m_SurvivalUp{};
    Schedule m_SurvivalDown{};
    Schedule m_CashFlowUp{};
    Schedule m_CashFlowDown{};
    float m_PriceUp = 0;
    float m_PriceDown = 0;
    float m_EffDuration = 0;
    float m_EffConvexity = 0;
    std::int16_t m_HorizonMonths = 0;
    float m_ReinvestRate = 0;
    float m_HorizonPrice = 0;
    float m_TotalReturn = 0;

    friend bool operator==(const MortgageModel&, const MortgageModel&) = default;
};

// The filled months of a schedule: its first m_TermMonths elements.
std::span<float> Months(const MortgageModel& model, Schedule& schedule);
std::span<const float> Months(const MortgageModel& model, const Schedule& schedule);

// Draws a new problem and computes every figure, in this order (each draw is one value of `rng`,
// so a seed always gives the same problem): the pool's term, mortgage rate, pass-through rate,
// month and balance, and the month's payment, interest and scheduled principal; the benchmark
// CPR and SMM of the month, the PSA speed, the month's CPR and SMM; the speed's schedules and the
// survival through the month; prepayment and cash flow; the loan amount and its payment, interest
// and balance; the income and the PTI, the property value and the LTV; the tranche A share, the
// pars, the tranche A rate, the tranche B rate and the tranche figures; the pool from issue and
// its schedules; the cash-flow yield, monthly yield, price and BEY; duration; average life; the
// yield shift, the shifted yields, the speed at the higher yield and the one at the lower; the
// shifted schedules, prices and effective measures; the horizon, reinvestment rate, horizon price
// and total return. Sixteen draws in all, but for the effective convexity (1436), whose pool draws
// its market (the cash-flow yield, the shift and the two speeds) again until its measures lie
// where a textbook prints them, at most kMarketRounds times. `templateId` sets the horizon and
// the prices' decimals.
// The names a question tells its story with are drawn by the caller after this.
void DrawMortgageModel(MortgageModel& model, std::int16_t templateId, RandomSource& rng);

// DrawMortgageModel in two steps, for a caller that may throw a round away: the round makes every
// draw and the figures MeasuresAsInTextbooks reads; completing it adds the pool's principal,
// payment and balance schedules, the duration, the average life, the horizon price and the total
// return. The round and its completion give the same model as DrawMortgageModel.
void DrawMortgageRound(MortgageModel& model, std::int16_t templateId, RandomSource& rng);
void CompleteMortgageRound(MortgageModel& model, std::int16_t templateId);

// The effective measures a textbook prints for a pass-through: a duration of one to ten years and
// a convexity (without the factor 1/2) within 300 either side of zero. Paired with the speed
// changes, shifts of the yield of a few basis points give durations from -40 to 50 years and
// convexities in the hundreds of thousands; a problem asking for a measure is drawn again until
// what it shows lies here: the duration for 1435, the duration and the convexity for 1436 (its
// prices imply the duration too). Any other id takes any draw.
// The convexity, besides, is that of a pass-through whose prepayments speed up as rates fall:
// the speed at the lower yield is the faster, and the convexity is negative.
inline constexpr float kTextbookDurationLow = 1.0f;
inline constexpr float kTextbookDurationHigh = 10.0f;
inline constexpr float kTextbookConvexity = 300.0f;
bool MeasuresAsInTextbooks(const MortgageModel& model, std::int16_t templateId);
// How many markets a pool of 1436 is given before the whole round is drawn again: most pools find
// one within a few, and a pool that none of them suits (a deep discount) is given up.
inline constexpr int kMarketRounds = 12;

// Whether a stored term fits the schedules (1 to 301 months).
bool TermFitsSchedules(std::int16_t termMonths);
// Whether every index a stored problem leads to lies within its schedules: the term, and the
// month with the flows of its horizon (months m + 1 .. m + h). A stored problem that fails this
// is damaged and must not be shown.
bool IndicesFitSchedules(const MortgageModel& model);

} // namespace marovin::mortgage
