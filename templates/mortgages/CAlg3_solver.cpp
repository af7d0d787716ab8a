// The worksheets of the CMO sub-topics (1420-1424) and of the analysis sub-topics that have one
// (1430-1432). Each recomputes its figures with the model's own procedures and roundings from the
// sheet's figures, so that the figures as drawn give the problem's answer back. The CMO sheets
// take the figures their questions print (the tranches' balances and coupons, the month's
// prepayment or scheduled principal) and work only what the question leaves to the student. The
// duration and average-life sheets rebuild the whole pool from its rate, month, term and speed;
// where the model drew a figure those sheets do not show (the balance, the survival to the month,
// the servicing spread, the monthly yield), the problem's own figure serves: solving twice gives
// the same figures and the graphsheet plots a curve, not noise.

#include "templates/mortgages/CAlg3.h"

#include "platform/Dialogs.h"
#include "templates/mortgages/CmoTranches.h"
#include "templates/mortgages/MbsAnalytics.h"
#include "templates/mortgages/MortgagePool.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace marovin {
namespace {

using namespace mortgage;

// The longest term the analysis sheets rebuild a pool for: a hundred years. Their boxes admit at
// most 45, longer than the problem's own schedules hold, so the rebuilt schedules are as long as
// the sheet's term.
constexpr int kLongestTerm = 1200;

// The month's scheduled principal of the pool on the sheet from its rate, month, term in years
// and balance: the level payment on what is left less the month's interest. With `rounded`
// false, as worked, for a point of a graph.
float SchedPrincipalOf(float rate, float month, float years, float balance, bool rounded) {
    const float payment = CalcPoolPayment(YearsToMonths(years), rate, month, balance, rounded);
    return CalcSchedPrincipal(payment, CalcMonthInterest(rate, balance, rounded), rounded);
}

// The month's SMM at the sheet's speed and the prepayment it takes of what the scheduled
// principal leaves.
struct Prepaid {
    float smm;
    float prepayment;
};

Prepaid PrepaymentOf(float month, float psa, float balance, float schedPrincipal, bool rounded) {
    const float smm = CalcSMM(CalcCPR(month, psa, rounded), rounded);
    return {smm, CalcPrepayment(balance, schedPrincipal, smm, rounded)};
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

// The pass-through cash flows of the rebuilt pool, with the problem's servicing spread: the
// pass-through rate stays as far below the sheet's rate as the problem's is below its own, so
// that the problem's figures give its own pass-through rate back to the bit.
std::vector<float> CashFlowsOf(const RebuiltPool& p, const MortgageModel& d) {
    const double spread =
        static_cast<double>(d.m_MortgageRate) - static_cast<double>(d.m_PassThroughRate);
    const auto passThrough = static_cast<float>(static_cast<double>(p.rate) - spread);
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

void CAlg3::SolveTranches(const SheetFigures& w) const {
    const auto x = [&w](std::size_t position) { return w.Single(position); };
    const bool rounded = !w.Plotting();
    // Each question gives the tranches' balances and coupons, never tranche A's share nor the
    // pass-through rate: the sheets take them as printed. 1420 and 1423 give the month's
    // prepayment and leave its scheduled principal to be worked from the pool; 1421 and 1424
    // give the scheduled principal and the speed, and leave the prepayment.
    switch (m_templateId) {
    case 1420: { // rate, month, term, balance, prepayment, tranche A balance and rate
        const float principal = SchedPrincipalOf(x(1), x(2), x(3), x(4), rounded);
        w.Report(kSchedPrincipal, principal);
        w.Report(kTrancheACF, CalcTrancheACF(principal, x(5), x(6), x(7), rounded));
        break;
    }
    case 1421: { // month, PSA, balance, scheduled principal, tranche A balance and rate
        const Prepaid p = PrepaymentOf(x(1), x(2), x(3), x(4), rounded);
        w.Report(kSMM, p.smm);
        w.Report(kPrepayment, p.prepayment);
        w.Report(kTrancheACF, CalcTrancheACF(x(4), p.prepayment, x(5), x(6), rounded));
        break;
    }
    case 1422: // tranche B's coupon and balance
        w.Report(kTrancheBInterest, CalcTrancheBInterest(x(2), x(1)));
        break;
    // The accrual tranche's flow is answered to the $1,000 of the figures it adds, and a graph of
    // it keeps their rounding: at the problem's own figures it meets the sheet's answer to its
    // last digit.
    case 1423: { // rate, month, term, balance, prepayment, both tranches' balances and coupons
        const float principal = SchedPrincipalOf(x(1), x(2), x(3), x(4), true);
        w.Report(kSchedPrincipal, principal);
        w.Report(kPassThroughCF, CalcAccrualCF(principal, x(5), x(6), x(7), x(8), x(9)));
        break;
    }
    default: { // 1424: month, PSA, balance, scheduled principal, both tranches' balances, coupons
        const Prepaid p = PrepaymentOf(x(1), x(2), x(3), x(4), true);
        w.Report(kSMM, p.smm);
        w.Report(kPrepayment, p.prepayment);
        w.Report(kPassThroughCF, CalcAccrualCF(x(4), p.prepayment, x(5), x(6), x(7), x(8)));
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
    // 1431, 1432: rate, month, term, PSA.
    const std::optional<PoolMonths> months = MonthsOf(x(2), x(3));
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
    const RebuiltPool p = Rebuild(d, x(1), *months, x(4));
    // The sums are the model's, to the cent; a point of a graph takes the measure as worked from
    // them, the sheet's box the measure to its two places.
    if (m_templateId == 1431) {
        const std::vector<float> cashFlow = CashFlowsOf(p, d);
        const float price = CalcPrice(cashFlow, p.month, y, GetPriceDecimals(m_templateId));
        const float weighted = CalcTimeWeightedPV(cashFlow, p.month, y);
        w.Report(kTimeWeightedPV, weighted);
        w.Report(kPrice, price);
        if (w.Plotting()) {
            if (price > 0.0f) {
                w.Report(kMacaulayDuration,
                         static_cast<double>(weighted) / (static_cast<double>(price) * 12.0));
            }
        } else if (const std::optional<float> duration = CalcMacaulayDuration(price, weighted)) {
            w.Report(kMacaulayDuration, *duration);
        }
        return;
    }
    const PrincipalAndBalance s = PrincipalAndBalanceOf(p);
    const float a = CalcTimeWeightedPrincipalPV(p.month, y, s.principal);
    w.Report(kTimeWeightedPrincipalPV, a);
    const float b = CalcTimeWeightedPrepayPV(p.month, y, p.smm, s.principal, s.balance);
    w.Report(kTimeWeightedPrepayPV, b);
    const float c = CalcPrincipalPV(p.month, y, s.principal);
    w.Report(kPrincipalPV, c);
    const float e = CalcPrepayPV(p.month, y, p.smm, s.principal, s.balance);
    w.Report(kPrepayPV, e);
    if (w.Plotting()) {
        const double presentValue = static_cast<double>(c) + static_cast<double>(e);
        if (presentValue > 0.0) {
            w.Report(kAverageLife,
                     (static_cast<double>(a) + static_cast<double>(b)) / (presentValue * 12.0));
        }
    } else if (const std::optional<float> life = CalcAverageLife(a, b, c, e)) {
        w.Report(kAverageLife, *life);
    }
}

} // namespace marovin
