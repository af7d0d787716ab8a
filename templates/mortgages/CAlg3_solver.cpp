// The worksheets of the CMO sub-topics (1420-1424) and of the analysis sub-topics that have one
// (1430-1432). Each recomputes its figures with the model's own procedures and roundings from the
// sheet's figures, so that the figures as drawn give the problem's answer back. Where the model
// drew a figure the sheet does not show (the pass-through rate behind the accrual tranche's
// coupon and the analytics), the problem's own figure serves: solving twice gives the same
// figures and the graphsheet plots a curve, not noise. Tranche B's sheet takes the coupon and
// balance its question gives.

#include "templates/mortgages/CAlg3.h"

#include "templates/mortgages/CmoTranches.h"
#include "templates/mortgages/MbsAnalytics.h"
#include "templates/mortgages/MortgagePool.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace marovin {
namespace {

using namespace mortgage;

// The longest term a sheet is solved for: a hundred years. The worksheets admit at most 45.
constexpr int kLongestTerm = 1200;

// The month's figures of the pool on the sheet: rate, month, term in years, speed and balance.
struct MonthFigures {
    float smm;
    float principal;
    float prepayment;
};

// With `rounded` false, as worked, for a point of a graph.
MonthFigures PoolMonth(float rate, float month, float years, float psa, float balance,
                       bool rounded) {
    const float smm = CalcSMM(CalcCPR(month, psa, rounded), rounded);
    const float payment = CalcPoolPayment(YearsToMonths(years), rate, month, balance, rounded);
    const float principal =
        CalcSchedPrincipal(payment, CalcMonthInterest(rate, balance, rounded), rounded);
    return {smm, principal, CalcPrepayment(balance, principal, smm, rounded)};
}

// The pool from issue rebuilt on the sheet's rate, month, term and speed, with the problem's own
// balance, its survival to the month and its pass-through rate.
struct RebuiltPool {
    int month = 0;
    std::vector<float> smm, survival, noPrepay, principal, payment, balance, cashFlow;
};

std::optional<RebuiltPool> Rebuild(const MortgageModel& d, float rate, float month, float years,
                                   float psa) {
    const std::optional<int> months = WholeOf<int>(YearsToMonths(years));
    const std::optional<int> k = WholeOf<int>(month);
    if (!months || !k || *months < 1 || *months > kLongestTerm) {
        return std::nullopt;
    }
    const auto n = static_cast<std::size_t>(*months);
    RebuiltPool p;
    p.month = *k;
    std::vector<float> cpr(n);
    for (std::vector<float>* s :
         {&p.smm, &p.survival, &p.noPrepay, &p.principal, &p.payment, &p.balance, &p.cashFlow}) {
        s->resize(n);
    }
    CalcCPRSchedule(psa, cpr);
    CalcSMMSchedule(cpr, p.smm);
    CalcSurvivalSchedule(p.smm, p.survival);

    const float payment =
        CalcPoolPayment(static_cast<float>(*months), rate, month, d.m_PoolBalance);
    const float smm = CalcSMM(CalcCPR(month, psa));
    const float survivalAtMonth = GetSurvivalAtMonth(month, Months(d, d.m_Survival));
    const float payment0 = CalcOrigPayment(payment, smm, survivalAtMonth);
    const float balance0 = CalcOrigBalance(static_cast<float>(*months), rate, payment0);
    CalcNoPrepayPrincipalSchedule(rate, balance0, p.noPrepay);
    CalcPrincipalSchedule(p.smm, p.survival, p.noPrepay, p.principal);
    CalcPaymentSchedule(p.smm, p.survival, payment0, p.payment);
    CalcBalanceSchedule(rate, p.payment, p.balance);
    CalcCashFlowSchedule(rate, d.m_PassThroughRate, p.smm, p.survival, payment0, p.noPrepay,
                         p.cashFlow);
    return p;
}

} // namespace

void CAlg3::SolveTranches(const SheetFigures& w) const {
    const auto x = [&w](std::size_t position) { return w.Single(position); };
    const float c = m_Model.m_PassThroughRate;
    switch (m_templateId) {
    case 1420: { // rate, month, term, balance, prepayment, tranche A balance and rate
        // The question gives the month's prepayment and tranche A's balance, and no speed: the
        // sheet takes them as given and works the scheduled principal from the pool.
        const bool rounded = !w.Plotting();
        const float payment = CalcPoolPayment(YearsToMonths(x(3)), x(1), x(2), x(4), rounded);
        const float principal =
            CalcSchedPrincipal(payment, CalcMonthInterest(x(1), x(4), rounded), rounded);
        w.Report(kSchedPrincipal, principal);
        w.Report(kTrancheACF, CalcTrancheACF(principal, x(5), x(6), x(7), rounded));
        break;
    }
    case 1421: { // rate, month, term, PSA, balance, tranche A rate, tranche A share
        const bool rounded = !w.Plotting();
        const MonthFigures f = PoolMonth(x(1), x(2), x(3), x(4), x(5), rounded);
        const float parA = CalcTrancheAPar(x(5), x(7));
        w.Report(kSchedPrincipal, f.principal);
        w.Report(kTrancheAPar, parA);
        w.Report(kTrancheACF, CalcTrancheACF(f.principal, f.prepayment, parA, x(6), rounded));
        break;
    }
    case 1422: // tranche B's coupon and balance, as the question gives them
        w.Report(kTrancheBInterest, CalcTrancheBInterest(x(2), x(1)));
        break;
    default: { // 1423, 1424: rate, month, term, PSA, balance, tranche A rate, tranche A share
        const MonthFigures f = PoolMonth(x(1), x(2), x(3), x(4), x(5), true);
        w.Report(m_templateId == 1423 ? kPrepayment : kSchedPrincipal,
                 m_templateId == 1423 ? f.prepayment : f.principal);
        // A share of 1 leaves no accrual tranche and so no rate of its own (nor interest).
        const std::optional<float> rateZ = CalcTrancheBRate(c, x(7), x(6));
        if (rateZ) {
            w.Report(kTrancheBRate, *rateZ);
        }
        const float parA = CalcTrancheAPar(x(5), x(7));
        const float parZ = CalcDifference(x(5), parA);
        w.Report(kTrancheAPar, parA);
        w.Report(kTrancheBPar, parZ);
        w.Report(kPassThroughCF,
                 CalcAccrualCF(f.principal, f.prepayment, parA, x(6), parZ, rateZ.value_or(0.0f)));
        break;
    }
    }
}

void CAlg3::SolveAnalysis(const SheetFigures& w) const {
    const auto x = [&w](std::size_t position) { return w.Single(position); };
    const MortgageModel& d = m_Model;
    const float y = d.m_MonthlyYield;
    if (m_templateId == 1430) { // monthly yield
        w.Report(kBEY, CalcBEY(x(1)));
        return;
    }
    // 1431, 1432: rate, month, term, PSA. A term the sheet cannot be solved for leaves the
    // results unknown.
    const std::optional<RebuiltPool> p = Rebuild(d, x(1), x(2), x(3), x(4));
    if (!p) {
        return;
    }
    if (m_templateId == 1431) {
        const float price = CalcPrice(p->cashFlow, p->month, y, GetPriceDecimals(m_templateId));
        const float weighted = CalcTimeWeightedPV(p->cashFlow, p->month, y);
        w.Report(kTimeWeightedPV, weighted);
        w.Report(kPrice, price);
        if (const std::optional<float> duration = CalcMacaulayDuration(price, weighted)) {
            w.Report(kMacaulayDuration, *duration);
        }
        return;
    }
    const float a = CalcTimeWeightedPrincipalPV(p->month, y, p->principal);
    w.Report(kTimeWeightedPrincipalPV, a);
    const float b = CalcTimeWeightedPrepayPV(p->month, y, p->smm, p->principal, p->balance);
    w.Report(kTimeWeightedPrepayPV, b);
    const float c = CalcPrincipalPV(p->month, y, p->principal);
    w.Report(kPrincipalPV, c);
    const float e = CalcPrepayPV(p->month, y, p->smm, p->principal, p->balance);
    w.Report(kPrepayPV, e);
    if (const std::optional<float> life = CalcAverageLife(a, b, c, e)) {
        w.Report(kAverageLife, *life);
    }
}

} // namespace marovin
