/*
 * Draws a mortgage problem into one MortgageModel in stages: the pool and its prepayment
 * schedules, one loan, two tranches, the pool worked back to issue, a market (yield, price,
 * shifted prices and effective measures), and a horizon. DrawMortgageRound runs every stage that
 * takes a draw, and CompleteMortgageRound then works out the pool schedules, the duration, the
 * average life and the horizon without drawing. Each stage reads fields that earlier stages wrote,
 * so the order of calls is fixed. Every schedule is reached through Months, which checks the term
 * and cuts the array to m_TermMonths.
 */
#include "templates/mortgages/MortgageModel.h"

#include "templates/mortgages/CmoTranches.h"
#include "templates/mortgages/MbsAnalytics.h"
#include "templates/mortgages/MortgageLoan.h"
#include "templates/mortgages/MortgagePool.h"
#include "platform/MarovinError.h"
#include "platform/Numbers.h"

#include <cmath>
#include <string>

namespace marovin::mortgage {
namespace mortgage_model {
namespace {

// A figure a drawn problem always has; its absence is a fault in the procedures, not in the draw.
float Defined(const std::optional<float>& value, const char* what) {
    // An empty value throws, so a model that lacks one of these measures is never handed on.
    if (!value) {
        throw MarovinError(std::string("DrawMortgageModel: no ") + what + " for a drawn pool");
    }
    return *value;
}

// The draws run in this order: term, mortgage rate, pass-through rate, month, balance, speed.
// Moving a call changes which draw each later figure takes.
void DrawPool(MortgageModel& d, RandomSource& rng) {
    d.m_TermYears = DrawTermYears(rng);
    d.m_TermMonths = CInt(YearsToMonths(d.m_TermYears));
    const float n = d.m_TermMonths;

    d.m_MortgageRate = DrawMortgageRate(rng);
    d.m_PassThroughRate = DrawPassThroughRate(rng, d.m_MortgageRate);
    d.m_Month = DrawMonth(rng);
    const float m = d.m_Month;
    d.m_PoolBalance = DrawPoolBalance(rng);

    d.m_PoolPayment = CalcPoolPayment(n, d.m_MortgageRate, m, d.m_PoolBalance);
    d.m_GrossInterest = CalcMonthInterest(d.m_MortgageRate, d.m_PoolBalance);
    d.m_NetInterest = CalcMonthInterest(d.m_PassThroughRate, d.m_PoolBalance);
    d.m_SchedPrincipal = CalcSchedPrincipal(d.m_PoolPayment, d.m_GrossInterest);

    // The base CPR and SMM depend on the month alone. The CPR and SMM at the drawn speed come
    // after the PSA draw.
    d.m_BaseCPR = CalcBaseCPR(m);
    d.m_BaseSMM = CalcBaseSMM(m);
    d.m_PSA = DrawPSA(rng);
    d.m_CPR = CalcCPR(m, d.m_PSA);
    d.m_SMM = CalcSMM(d.m_CPR);

    // Each schedule is built from the one before it (CPR to SMM to survival), so these three calls
    // cannot be reordered.
    CalcCPRSchedule(d.m_PSA, Months(d, d.m_CPRSchedule));
    CalcSMMSchedule(Months(d, d.m_CPRSchedule), Months(d, d.m_SMMSchedule));
    CalcSurvivalSchedule(Months(d, d.m_SMMSchedule), Months(d, d.m_Survival));
    // The survival at month m is kept for CalcPoolFromIssue, which works the original payment back
    // from it.
    d.m_SurvivalAtMonth = GetSurvivalAtMonth(m, Months(d, d.m_Survival));

    d.m_Prepayment = CalcPrepayment(d.m_PoolBalance, d.m_SchedPrincipal, d.m_SMM);
    d.m_PassThroughCF = CalcPassThroughCF(d.m_NetInterest, d.m_SchedPrincipal, d.m_Prepayment);
}

// Reuses the pool's term, month and mortgage rate. Only the amount, the income and the value are
// drawn.
void DrawLoan(MortgageModel& d, RandomSource& rng) {
    const float n = d.m_TermMonths;
    const float m = d.m_Month;
    d.m_LoanAmount = DrawLoanAmount(rng);
    d.m_LoanPayment = CalcLoanPayment(n, d.m_MortgageRate, d.m_LoanAmount);
    d.m_LoanInterest = CalcLoanInterest(n, d.m_MortgageRate, m, d.m_LoanAmount);
    d.m_LoanBalance = CalcLoanBalance(n, d.m_MortgageRate, m, d.m_LoanAmount);

    // With income = payment x 1.5 to 3.5, the PTI lies between about 28.6 % (1 / 3.5) and 66.7 %
    // (1 / 1.5).
    d.m_MonthlyIncome = DrawMonthlyIncome(rng, d.m_LoanPayment);
    d.m_PTI = CalcPTI(d.m_LoanPayment, d.m_MonthlyIncome);
    // With value = loan x 1.10 to 1.70, the LTV lies between about 58.8 % and 90.9 %.
    d.m_PropertyValue = DrawPropertyValue(rng, d.m_LoanAmount);
    d.m_LTV = CalcLTV(d.m_LoanAmount, d.m_PropertyValue);
}

// B's par is what A leaves of the pool balance. B's rate is worked from the pass-through rate, A's
// share and A's rate, and a missing rate aborts the draw.
void DrawTranches(MortgageModel& d, RandomSource& rng) {
    d.m_TrancheAShare = DrawTrancheAShare(rng);
    d.m_TrancheAPar = CalcTrancheAPar(d.m_PoolBalance, d.m_TrancheAShare);
    d.m_TrancheBPar = CalcDifference(d.m_PoolBalance, d.m_TrancheAPar);
    d.m_TrancheARate = DrawTrancheARate(rng, d.m_PassThroughRate);
    d.m_TrancheBRate =
        Defined(CalcTrancheBRate(d.m_PassThroughRate, d.m_TrancheAShare, d.m_TrancheARate),
                "tranche B rate");
    d.m_TrancheACF =
        CalcTrancheACF(d.m_SchedPrincipal, d.m_Prepayment, d.m_TrancheAPar, d.m_TrancheARate);
    d.m_TrancheBInterest = CalcTrancheBInterest(d.m_TrancheBPar, d.m_TrancheBRate);
}

// Takes no draws but needs DrawPool's payment, SMM and survival. It yields the original payment
// and balance, the no-prepayment principal, and the cash flows that every later price reads.
void CalcPoolFromIssue(MortgageModel& d) {
    d.m_OrigPayment = CalcOrigPayment(d.m_PoolPayment, d.m_SMM, d.m_SurvivalAtMonth);
    d.m_OrigBalance = CalcOrigBalance(d.m_TermMonths, d.m_MortgageRate, d.m_OrigPayment);
    CalcNoPrepayPrincipalSchedule(d.m_MortgageRate, d.m_OrigBalance,
                                  Months(d, d.m_NoPrepayPrincipal));
    CalcCashFlowSchedule(d.m_MortgageRate, d.m_PassThroughRate, Months(d, d.m_SMMSchedule),
                         Months(d, d.m_Survival), d.m_OrigPayment, Months(d, d.m_NoPrepayPrincipal),
                         Months(d, d.m_CashFlowSchedule));
}

// The pool's principal, payment and balance month by month: only the durations and the average
// life read them.
void CalcPoolSchedules(MortgageModel& d) {
    const auto smm = Months(d, d.m_SMMSchedule);
    const auto survival = Months(d, d.m_Survival);
    CalcPrincipalSchedule(smm, survival, Months(d, d.m_NoPrepayPrincipal),
                          Months(d, d.m_PrincipalSchedule));
    // The balance schedule is built from the payment schedule, so the payment schedule must be
    // filled first.
    CalcPaymentSchedule(smm, survival, d.m_OrigPayment, Months(d, d.m_PaymentSchedule));
    CalcBalanceSchedule(d.m_MortgageRate, Months(d, d.m_PaymentSchedule),
                        Months(d, d.m_BalanceSchedule));
}

// Each market draws a fresh yield. The price is truncated to `decimals`, which is four places
// where a question differences prices.
void CalcValuation(MortgageModel& d, std::int16_t decimals, RandomSource& rng) {
    d.m_CFYield = DrawCFYield(rng);
    d.m_MonthlyYield = CalcMonthlyYield(d.m_CFYield);
    d.m_Price = CalcPrice(Months(d, d.m_CashFlowSchedule), d.m_Month, d.m_MonthlyYield, decimals);
    d.m_BEY = CalcBEY(d.m_MonthlyYield);
}

// Reads the principal and balance schedules, so CalcPoolSchedules must run first, and it needs the
// price from the last market.
void CalcDurationAndLife(MortgageModel& d) {
    const int m = d.m_Month;
    const auto cashFlow = Months(d, d.m_CashFlowSchedule);
    d.m_TimeWeightedPV = CalcTimeWeightedPV(cashFlow, m, d.m_MonthlyYield);
    d.m_MacaulayDuration =
        Defined(CalcMacaulayDuration(d.m_Price, d.m_TimeWeightedPV), "Macaulay duration");

    const auto smm = Months(d, d.m_SMMSchedule);
    const auto principal = Months(d, d.m_PrincipalSchedule);
    const auto balance = Months(d, d.m_BalanceSchedule);
    const float y = d.m_MonthlyYield;
    // Four sums from the same monthly yield feed the average life; if both present values are 0
    // there is no life and the draw throws.
    d.m_TimeWeightedPrincipalPV = CalcTimeWeightedPrincipalPV(m, y, principal);
    d.m_TimeWeightedPrepayPV = CalcTimeWeightedPrepayPV(m, y, smm, principal, balance);
    d.m_PrincipalPV = CalcPrincipalPV(m, y, principal);
    d.m_PrepayPV = CalcPrepayPV(m, y, smm, principal, balance);
    d.m_AverageLife = Defined(CalcAverageLife(d.m_TimeWeightedPrincipalPV, d.m_TimeWeightedPrepayPV,
                                              d.m_PrincipalPV, d.m_PrepayPV),
                              "average life");
}

// The cash flows at one shifted speed: the drawn speed through month m, the shifted one after.
void CalcShiftedCashFlows(MortgageModel& d, std::int16_t psa, Schedule& cpr, Schedule& smm,
                          Schedule& survival, Schedule& cashFlow) {
    // Copies the drawn speed's CPR through month m and applies `psa` after it; the rest of the
    // chain follows as in DrawPool.
    CalcCPRScheduleAt(d.m_Month, psa, Months(d, d.m_CPRSchedule), Months(d, cpr));
    CalcSMMSchedule(Months(d, cpr), Months(d, smm));
    CalcSurvivalSchedule(Months(d, smm), Months(d, survival));
    CalcCashFlowSchedule(d.m_MortgageRate, d.m_PassThroughRate, Months(d, smm), Months(d, survival),
                         d.m_OrigPayment, Months(d, d.m_NoPrepayPrincipal), Months(d, cashFlow));
}

// The shifted schedules of the speeds a round's pool has been given, for the markets after the
// first: a speed is one of five (the drawn one and 10 or 20 either way), and its schedules depend
// on the pool alone.
class SpeedSchedules {
public:
    // Only resets the count. The entries are kept but unread, so a new pool must call this before
    // its first Shift.
    void Forget() { m_count = 0; }

    // On a hit, copies the cached schedules into the model's. On a miss, computes them into the
    // model's and keeps a copy while fewer than five are stored. For a drawn 150 PSA, the speeds
    // met are 130, 140, 150, 160 and 170.
    void Shift(MortgageModel& d, std::int16_t psa, Schedule& cpr, Schedule& smm, Schedule& survival,
               Schedule& cashFlow) {
        for (std::size_t i = 0; i < m_count; ++i) {
            const Entry& e = m_entries[i];
            if (e.psa == psa) {
                cpr = e.cpr;
                smm = e.smm;
                survival = e.survival;
                cashFlow = e.cashFlow;
                return;
            }
        }
        CalcShiftedCashFlows(d, psa, cpr, smm, survival, cashFlow);
        if (m_count < m_entries.size()) {
            m_entries[m_count++] = {psa, cpr, smm, survival, cashFlow};
        }
    }

private:
    struct Entry {
        std::int16_t psa;
        Schedule cpr, smm, survival, cashFlow;
    };
    std::array<Entry, 5> m_entries;
    std::size_t m_count = 0;
};

void CalcEffectiveMeasures(MortgageModel& d, std::int16_t decimals, RandomSource& rng,
                           SpeedSchedules& speeds) {
    // Draw order: yield shift, then the higher yield's speed, then the lower yield's.
    d.m_YieldShift = DrawYieldShift(rng);
    d.m_YieldUp = ShiftYieldUp(d.m_MonthlyYield, d.m_YieldShift);
    d.m_YieldDown = ShiftYieldDown(d.m_MonthlyYield, d.m_YieldShift);
    d.m_PSAUp = DrawPSAUp(rng, d.m_PSA);
    d.m_PSADown = DrawPSADown(rng, d.m_PSA);

    // The shifted cash flows must be filled before the shifted prices below are worked from them.
    speeds.Shift(d, d.m_PSAUp, d.m_CPRScheduleUp, d.m_SMMScheduleUp, d.m_SurvivalUp,
                 d.m_CashFlowUp);
    speeds.Shift(d, d.m_PSADown, d.m_CPRScheduleDown, d.m_SMMScheduleDown, d.m_SurvivalDown,
                 d.m_CashFlowDown);

    d.m_PriceUp = CalcPrice(Months(d, d.m_CashFlowUp), d.m_Month, d.m_YieldUp, decimals);
    d.m_PriceDown = CalcPrice(Months(d, d.m_CashFlowDown), d.m_Month, d.m_YieldDown, decimals);
    // Both measures difference the same three prices; m_Price is the current market's, set by
    // CalcValuation just before.
    d.m_EffDuration =
        Defined(CalcEffDuration(d.m_Price, d.m_YieldUp, d.m_YieldDown, d.m_PriceUp, d.m_PriceDown),
                "effective duration");
    d.m_EffConvexity =
        Defined(CalcEffConvexity(d.m_Price, d.m_YieldUp, d.m_YieldDown, d.m_PriceUp, d.m_PriceDown),
                "effective convexity");
}

// Drawn after the market loop, so the reinvestment rate reads the monthly yield of the market that
// was kept.
void DrawHorizon(MortgageModel& d, std::int16_t templateId, RandomSource& rng) {
    d.m_HorizonMonths = GetHorizonMonths(templateId);
    d.m_ReinvestRate = DrawReinvestRate(rng, d.m_MonthlyYield);
}

void CalcHorizon(MortgageModel& d, std::int16_t decimals) {
    const auto cashFlow = Months(d, d.m_CashFlowSchedule);
    // Prices the base cash flows from month m + h at the lower shifted yield. For m = 10 and h =
    // 3, that means CF(13) onwards.
    d.m_HorizonPrice = CalcPrice(cashFlow, d.m_Month + d.m_HorizonMonths, d.m_YieldDown, decimals);
    d.m_TotalReturn = Defined(CalcTotalReturn(d.m_Month, cashFlow, d.m_Price, d.m_HorizonMonths,
                                              d.m_ReinvestRate, d.m_HorizonPrice),
                              "total return");
}

} // namespace
} // namespace mortgage_model

// Throws when the term lies outside 1 .. kScheduleMonths; otherwise gives a writable view of the
// term's months only.
std::span<float> Months(const MortgageModel& model, Schedule& schedule) {
    if (!TermFitsSchedules(model.m_TermMonths)) {
        throw MarovinError("mortgage schedules: a term of " + std::to_string(model.m_TermMonths) +
                           " months");
    }
    return std::span<float>(schedule).first(static_cast<std::size_t>(model.m_TermMonths));
}

std::span<const float> Months(const MortgageModel& model, const Schedule& schedule) {
    if (!TermFitsSchedules(model.m_TermMonths)) {
        throw MarovinError("mortgage schedules: a term of " + std::to_string(model.m_TermMonths) +
                           " months");
    }
    return std::span<const float>(schedule).first(static_cast<std::size_t>(model.m_TermMonths));
}

void DrawMortgageRound(MortgageModel& model, std::int16_t templateId, RandomSource& rng) {
    // Start from a clean model, so that no month beyond the term keeps an earlier draw's figure.
    model = MortgageModel{};
    // The price decimals are fixed per template before any draw and are shared by every market and
    // the horizon.
    const std::int16_t decimals = GetPriceDecimals(templateId);
    mortgage_model::DrawPool(model, rng);
    mortgage_model::DrawLoan(model, rng);
    mortgage_model::DrawTranches(model, rng);
    mortgage_model::CalcPoolFromIssue(model);
    // The effective convexity keeps its pool and draws its market again: most markets of a pool
    // miss what a textbook prints, and a market costs a fraction of a whole round.
    const int markets = templateId == 1436 ? kMarketRounds : 1;
    // The speed cache lives per thread and across rounds, and Forget clears it because its
    // schedules belong to the pool just drawn.
    thread_local mortgage_model::SpeedSchedules speeds;
    speeds.Forget();
    // If no market passes, the loop ends with the last market's figures in the model.
    for (int market = 1; market <= markets; ++market) {
        mortgage_model::CalcValuation(model, decimals, rng);
        mortgage_model::CalcEffectiveMeasures(model, decimals, rng, speeds);
        if (MeasuresAsInTextbooks(model, templateId)) {
            break;
        }
    }
    mortgage_model::DrawHorizon(model, templateId, rng);
}

// Takes no draws; the model must already hold a drawn round, and duration precedes the horizon
// only because both need the schedules filled first.
void CompleteMortgageRound(MortgageModel& model, std::int16_t templateId) {
    const std::int16_t decimals = GetPriceDecimals(templateId);
    mortgage_model::CalcPoolSchedules(model);
    mortgage_model::CalcDurationAndLife(model);
    mortgage_model::CalcHorizon(model, decimals);
}

void DrawMortgageModel(MortgageModel& model, std::int16_t templateId, RandomSource& rng) {
    DrawMortgageRound(model, templateId, rng);
    CompleteMortgageRound(model, templateId);
}

// Only templates 1435 and 1436 are filtered. 1435 checks the duration range; 1436 also needs the
// down speed faster than the up speed and a convexity in [-kTextbookConvexity, 0).
bool MeasuresAsInTextbooks(const MortgageModel& model, std::int16_t templateId) {
    if (templateId != 1435 && templateId != 1436) {
        return true;
    }
    const bool duration =
        model.m_EffDuration >= kTextbookDurationLow && model.m_EffDuration <= kTextbookDurationHigh;
    // Prepayments speed up when rates fall: the lower yield goes with the faster speed, and the
    // pass-through shows the negative convexity a textbook teaches.
    const bool convexity =
        templateId != 1436 || (model.m_PSADown > model.m_PSAUp && model.m_EffConvexity < 0.0f &&
                               model.m_EffConvexity >= -kTextbookConvexity);
    return duration && convexity;
}

bool TermFitsSchedules(std::int16_t termMonths) {
    return termMonths >= 1 && termMonths <= kScheduleMonths;
}

// For a 360-month term with h = 3, m can be at most 356, so the flows read reach at most index
// 359.
bool IndicesFitSchedules(const MortgageModel& model) {
    // The flows of the horizon lie within the term with a month to spare, so either way of
    // listing them (from month m or from month m + 1) stays inside the filled months.
    return TermFitsSchedules(model.m_TermMonths) && model.m_Month >= 0 &&
           model.m_HorizonMonths >= 0 && model.m_Month + model.m_HorizonMonths < model.m_TermMonths;
}

} // namespace marovin::mortgage
