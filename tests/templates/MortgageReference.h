#pragma once

// Textbook mortgage arithmetic written out plainly in double precision, for the mortgage model
// tests to check against: the level payment, rounding half up, the SMM of a CPR, and a pool run
// forward month by month from issue the way a pass-through projection is done by hand
// (interest on the balance, scheduled principal out of the level payment over the months left,
// prepayment of the SMM share of what is left, the pass-through coupon on the balance).

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace marovin::test {

inline double HalfUp(double x, int places) {
    const double scale = std::pow(10.0, places);
    return std::floor(x * scale + 0.5) / scale;
}

inline double Truncated(double x, int places) {
    const double scale = std::pow(10.0, places);
    return std::floor(x * scale) / scale;
}

// The level monthly payment that repays `balance` over `months` at `r` a month.
inline double LevelPayment(double balance, double r, double months) {
    if (r == 0.0) {
        return balance / months;
    }
    const double growth = std::pow(1.0 + r, months);
    return balance * r * growth / (growth - 1.0);
}

// SMM in percent of a CPR in percent.
inline double SmmOf(double cprPercent) {
    return 100.0 * (1.0 - std::pow(1.0 - cprPercent / 100.0, 1.0 / 12.0));
}

// CPR in percent of month `month` at `psa`.
inline double PsaCpr(double month, double psa) {
    return psa / 100.0 * std::min(0.2 * month, 6.0);
}

// A pool run forward from issue; element t - 1 of each list belongs to month t.
struct PoolProjection {
    std::vector<double> startBalance, payment, interest, schedPrincipal, prepayment, cashFlow,
        endBalance, smm;
};

// `cprOfMonth(t)` gives the CPR in percent of month t.
template <typename CprOfMonth>
PoolProjection ProjectPool(double balance0, double mortgageRate, double passThroughRate, int months,
                           CprOfMonth cprOfMonth) {
    PoolProjection p;
    const double r = mortgageRate / 1200.0;
    double balance = balance0;
    for (int t = 1; t <= months; ++t) {
        const double smm = SmmOf(cprOfMonth(t)) / 100.0;
        const double payment = LevelPayment(balance, r, months - t + 1);
        const double interest = balance * r;
        const double sched = payment - interest;
        const double prepay = (balance - sched) * smm;
        p.startBalance.push_back(balance);
        p.payment.push_back(payment);
        p.interest.push_back(interest);
        p.schedPrincipal.push_back(sched);
        p.prepayment.push_back(prepay);
        p.cashFlow.push_back(sched + prepay + balance * passThroughRate / 1200.0);
        p.smm.push_back(smm * 100.0);
        balance -= sched + prepay;
        p.endBalance.push_back(balance);
    }
    return p;
}

// Sum over i = k .. n - 1 of flows[i] / v^(i - k + 1), v = 1 + y / 100.
template <typename Flows> double PresentValueFrom(const Flows& flows, int k, double y) {
    double sum = 0.0;
    for (std::size_t i = static_cast<std::size_t>(k); i < flows.size(); ++i) {
        sum += flows[i] / std::pow(1.0 + y / 100.0, static_cast<double>(i) - k + 1.0);
    }
    return sum;
}

} // namespace marovin::test
