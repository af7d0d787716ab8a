// The worksheets of the CMO sub-topics (1420-1424) and of the analysis sub-topics that have one
// (1430-1432). Each recomputes its figures with the model's own procedures and roundings from the
// sheet's figures, so that the figures as drawn give the problem's answer back. The CMO sheets
// work the month's pool from its rate, month, term, speed and balance, and the tranches from
// tranche A's coupon and share of the pool. The duration and average-life sheets rebuild the
// whole pool from its rate, month, term and speed. Where the model drew a figure a sheet does not
// show (the servicing spread, the balance, the survival to the month, the monthly yield), the
// problem's own figure serves: solving twice gives the same figures and the graphsheet plots a
// curve, not noise.

#include "templates/mortgages/CAlg3.h"

#include "platform/Dialogs.h"
#include "templates/QuestionText.h"
#include "templates/mortgages/CmoTranches.h"
#include "templates/mortgages/MbsAnalytics.h"
#include "templates/mortgages/MortgagePool.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace marovin {
namespace c_alg3_solver {
namespace {

using namespace mortgage;

// The longest term the analysis sheets rebuild a pool for: a hundred years. Their boxes admit at
// most 45, longer than the problem's own schedules hold, so the rebuilt schedules are as long as
// the sheet's term.
constexpr int kLongestTerm = 1200;

// The month's scheduled principal of the pool on the sheet from its rate, month, term in years
// and balance: the level payment on what is left less the month's interest.
float SchedPrincipalOf(float rate, float month, float years, float balance) {
    const float payment = CalcPoolPayment(YearsToMonths(years), rate, month, balance);
    return CalcSchedPrincipal(payment, CalcMonthInterest(rate, balance));
}

// The month's SMM at the sheet's speed and the prepayment it takes of what the scheduled
// principal leaves.
struct Prepaid {
    float smm;
    float prepayment;
};

Prepaid PrepaymentOf(float month, float psa, float balance, float schedPrincipal) {
    const float smm = CalcSMM(CalcCPR(month, psa));
    return {smm, CalcPrepayment(balance, schedPrincipal, smm)};
}

// Whole months of the term and the month, or nothing where no pool is left to value: a month
// must come before the end of the term, whose last flow is that of its last month.
struct PoolMonths {
    int term;
    int month;
};

std::optional<PoolMonths> MonthsOf(float month, float years) {
    const std::optional<int> n = WholeOf<int>(YearsToMonths(years));
    const std::optional<int> k = WholeOf<int>(month);
    if (!n || !k || *n < 1 || *n > kLongestTerm || *k < 1 || *k >= *n) {
        return std::nullopt;
    }
    return PoolMonths{*n, *k};
}

// The pool from issue rebuilt on the sheet's rate, month, term and speed, with the problem's own
// balance and its survival to the month (as drawn, not worked again from the sheet's speed): its
// survival and its scheduled principal month by month, which both sheets' flows are worked from.
// Each sheet then works only the flows it reads, as the model does.
struct RebuiltPool {
    int month = 0;
    float rate = 0;
    float payment0 = 0;
    std::vector<float> smm, survival, noPrepay;
};

RebuiltPool Rebuild(const MortgageModel& d, float rate, PoolMonths months, float psa) {
    const auto n = static_cast<std::size_t>(months.term);
    const auto term = static_cast<float>(months.term);
    const auto month = static_cast<float>(months.month);
    RebuiltPool p{.month = months.month,
                  .rate = rate,
                  .smm = std::vector<float>(n),
                  .survival = std::vector<float>(n),
                  .noPrepay = std::vector<float>(n)};
    std::vector<float> cpr(n);
    CalcCPRSchedule(psa, cpr);
    CalcSMMSchedule(cpr, p.smm);
    CalcSurvivalSchedule(p.smm, p.survival);

    const float payment = CalcPoolPayment(term, rate, month, d.m_PoolBalance);
    const float smm = CalcSMM(CalcCPR(month, psa));
    const float survivalAtMonth = GetSurvivalAtMonth(month, Months(d, d.m_Survival));
    p.payment0 = CalcOrigPayment(payment, smm, survivalAtMonth);
    const float balance0 = CalcOrigBalance(term, rate, p.payment0);
    CalcNoPrepayPrincipalSchedule(rate, balance0, p.noPrepay);
    return p;
}

// The pass-through rate of the sheet's mortgage rate, with the problem's servicing spread: it
// stays as far below the sheet's rate as the problem's is below its own, so that the problem's
// figures give its own pass-through rate back to the bit. A rate at or below the spread leaves
// the security no coupon to pay: nothing, said on the sheet and left out of a graph, as a month
// past the term is.
std::optional<float> PassThroughAt(const SheetFigures& w, const MortgageModel& d, float rate) {
    const double spread =
        static_cast<double>(d.m_MortgageRate) - static_cast<double>(d.m_PassThroughRate);
    const auto passThrough = static_cast<float>(static_cast<double>(rate) - spread);
    if (!(passThrough > 0.0f)) {
        if (!w.Plotting()) {
            MsgBox("The mortgage rate must be above the servicing spread of " +
                   PercentText(static_cast<float>(spread), 2) +
                   ": the pass-through rate is the mortgage rate less the spread.");
        }
        return std::nullopt;
    }
    return passThrough;
}

// The pass-through cash flows of the rebuilt pool at the pass-through rate.
std::vector<float> CashFlowsOf(const RebuiltPool& p, float passThrough) {
    std::vector<float> cashFlow(p.smm.size());
    CalcCashFlowSchedule(p.rate, passThrough, p.smm, p.survival, p.payment0, p.noPrepay, cashFlow);
    return cashFlow;
}

// The rebuilt pool's scheduled principal and balance month by month, for its average life.
struct PrincipalAndBalance {
    std::vector<float> principal, balance;
};

PrincipalAndBalance PrincipalAndBalanceOf(const RebuiltPool& p) {
    const std::size_t n = p.smm.size();
    PrincipalAndBalance s{.principal = std::vector<float>(n), .balance = std::vector<float>(n)};
    std::vector<float> payment(n);
    CalcPrincipalSchedule(p.smm, p.survival, p.noPrepay, s.principal);
    CalcPaymentSchedule(p.smm, p.survival, p.payment0, payment);
    CalcBalanceSchedule(p.rate, payment, s.balance);
    return s;
}

} // namespace
} // namespace c_alg3_solver

void CAlg3::SolveTranches(const SheetFigures& w) const {
    using namespace mortgage;
    const auto x = [&w](std::size_t position) { return w.Single(position); };
    const MortgageModel& d = m_Model;
    if (m_templateId == 1422) {
        // Rate, month, term, PSA, tranche A's coupon and share. Tranche B's coupon makes the two
        // tranches' coupons average to the pass-through rate; its balance is what tranche A
        // leaves of the problem's own pool, which the sheet does not show.
        const std::optional<float> passThrough = c_alg3_solver::PassThroughAt(w, d, x(1));
        if (!passThrough) {
            return;
        }
        // A share of 1 leaves no tranche B: no coupon of its own, and no flow.
        const std::optional<float> rateB = CalcTrancheBRate(*passThrough, x(6), x(5));
        if (!rateB) {
            return;
        }
        const float parB = CalcDifference(d.m_PoolBalance, CalcTrancheAPar(d.m_PoolBalance, x(6)));
        w.Report(kTrancheBRate, *rateB);
        w.Report(kTrancheBPar, parB);
        w.Report(kTrancheBInterest, CalcTrancheBInterest(parB, *rateB));
        return;
    }
    // 1420, 1421, 1423, 1424: rate, month, term, PSA, balance, tranche A's coupon and share. The
    // month's scheduled principal and prepayment as the model works them; 1420 and 1423 report
    // the prepayment, 1421 and 1424 the scheduled principal.
    const float principal = c_alg3_solver::SchedPrincipalOf(x(1), x(2), x(3), x(5));
    const c_alg3_solver::Prepaid p = c_alg3_solver::PrepaymentOf(x(2), x(4), x(5), principal);
    const bool givesPrepayment = m_templateId == 1420 || m_templateId == 1423;
    const float parA = CalcTrancheAPar(x(5), x(7));
    if (m_templateId == 1420 || m_templateId == 1421) {
        w.Report(givesPrepayment ? kPrepayment : kSchedPrincipal,
                 givesPrepayment ? p.prepayment : principal);
        w.Report(kTrancheAPar, parA);
        w.Report(kTrancheACF, CalcTrancheACF(principal, p.prepayment, parA, x(6)));
        return;
    }
    // The accrual sheets: tranche A receives both tranches' interest at their coupons as the
    // question prints them (tranche B's worked coupon taken to its two printed places) and the
    // month's principal.
    const std::optional<float> passThrough = c_alg3_solver::PassThroughAt(w, d, x(1));
    if (!passThrough) {
        return;
    }
    w.Report(givesPrepayment ? kPrepayment : kSchedPrincipal,
             givesPrepayment ? p.prepayment : principal);
    const std::optional<float> rateZ = CalcTrancheBRate(*passThrough, x(7), x(6));
    if (rateZ) {
        w.Report(kTrancheBRate, *rateZ);
    }
    const float parZ = CalcDifference(x(5), parA);
    w.Report(kTrancheAPar, parA);
    w.Report(kTrancheBPar, parZ);
    // A share of 1 leaves no accrual tranche, and no interest of its own.
    const float rate = rateZ.value_or(0.0f);
    w.Report(kPassThroughCF, CalcAccrualCF(principal, p.prepayment, parA, x(6), parZ, rate));
}

void CAlg3::SolveAnalysis(const SheetFigures& w) const {
    using namespace mortgage;
    const auto x = [&w](std::size_t position) { return w.Single(position); };
    const MortgageModel& d = m_Model;
    const float y = d.m_MonthlyYield;
    if (m_templateId == 1430) { // monthly yield
        w.Report(kBEY, CalcBEY(x(1)));
        return;
    }
    // 1431, 1432: rate, month, term, PSA.
    const std::optional<c_alg3_solver::PoolMonths> months = c_alg3_solver::MonthsOf(x(2), x(3));
    if (!months) {
        // A point of a graph past the term's end is left out of the line; on the sheet the
        // student is told which month the term ends with.
        if (!w.Plotting()) {
            const std::optional<int> n = WholeOf<int>(YearsToMonths(x(3)));
            MsgBox("The term ends with month " + std::to_string(n.value_or(0)) +
                   ": the month must come before it.");
        }
        return;
    }
    const c_alg3_solver::RebuiltPool p = c_alg3_solver::Rebuild(d, x(1), *months, x(4));
    // The sums are the model's, to the cent, and the measure is worked from them to its two
    // places.
    if (m_templateId == 1431) {
        const std::optional<float> passThrough = c_alg3_solver::PassThroughAt(w, d, x(1));
        if (!passThrough) {
            return;
        }
        const std::vector<float> cashFlow = c_alg3_solver::CashFlowsOf(p, *passThrough);
        const float price = CalcPrice(cashFlow, p.month, y, GetPriceDecimals(m_templateId));
        const float weighted = CalcTimeWeightedPV(cashFlow, p.month, y);
        w.Report(kTimeWeightedPV, weighted);
        w.Report(kPrice, price);
        if (const std::optional<float> duration = CalcMacaulayDuration(price, weighted)) {
            w.Report(kMacaulayDuration, *duration);
        }
        return;
    }
    const c_alg3_solver::PrincipalAndBalance s = c_alg3_solver::PrincipalAndBalanceOf(p);
    const float a = CalcTimeWeightedPrincipalPV(p.month, y, s.principal);
    w.Report(kTimeWeightedPrincipalPV, a);
    const float b = CalcTimeWeightedPrepayPV(p.month, y, p.smm, s.principal, s.balance);
    w.Report(kTimeWeightedPrepayPV, b);
    const float c = CalcPrincipalPV(p.month, y, s.principal);
    w.Report(kPrincipalPV, c);
    const float e = CalcPrepayPV(p.month, y, p.smm, s.principal, s.balance);
    w.Report(kPrepayPV, e);
    if (const std::optional<float> life = CalcAverageLife(a, b, c, e)) {
        w.Report(kAverageLife, *life);
    }
}

} // namespace marovin
