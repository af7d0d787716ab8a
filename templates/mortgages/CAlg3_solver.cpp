// The worksheets of the CMO sub-topics (1420-1424) and of the analysis sub-topics that have one
// (1430-1432). Each recomputes its figures with the model's own procedures and roundings from the
// sheet's figures, so that the figures as drawn give the problem's answer back. The sheets take
// the figures their questions print (the tranches' balances and coupons, the month's prepayment
// or scheduled principal, the analytics' sums and price) and work only what the question leaves
// to the student.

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
    if (m_templateId == 1430) { // monthly yield
        w.Report(kBEY, CalcBEY(w.Single(1)));
        return;
    }
    // 1431, 1432: the rate, month and speed, then the sums and the price as the question prints
    // them. The sums were worked from the rate, month and speed on the pool's own term, which no
    // question gives: the measure follows from the sums alone, and the first three move nothing.
    const auto figure = [&w](int key) { return w.Value(std::to_string(key)); };
    const auto single = [&w](int key) { return w.Single(std::to_string(key)); };
    if (m_templateId == 1431) {
        if (w.Plotting()) {
            // A point of a graph as worked: months over twelve.
            const double price = figure(kPrice);
            if (price != 0.0) {
                w.Report(kMacaulayDuration, figure(kTimeWeightedPV) / (price * 12.0));
            }
        } else if (const std::optional<float> duration =
                       CalcMacaulayDuration(single(kPrice), single(kTimeWeightedPV))) {
            w.Report(kMacaulayDuration, *duration);
        }
        return;
    }
    if (w.Plotting()) {
        const double presentValue = figure(kPrincipalPV) + figure(kPrepayPV);
        if (presentValue != 0.0) {
            w.Report(kAverageLife,
                     (figure(kTimeWeightedPrincipalPV) + figure(kTimeWeightedPrepayPV)) /
                         (presentValue * 12.0));
        }
    } else if (const std::optional<float> life =
                   CalcAverageLife(single(kTimeWeightedPrincipalPV), single(kTimeWeightedPrepayPV),
                                   single(kPrincipalPV), single(kPrepayPV))) {
        w.Report(kAverageLife, *life);
    }
}

} // namespace marovin
