#include "templates/mortgages/MortgageLoan.h"

#include "templates/mortgages/MortgageMath.h"

#include <algorithm>

namespace marovin::mortgage {

namespace mortgage_loan {
namespace {

// The balance after `paid` payments of a loan of `months` payments, unrounded. The count of
// payments is held within the term: none before the first, all of them after the last.
double BalanceAfter(double months, double r, double paid, double loan) {
    const double n = std::max(months, 1.0);
    return loan * (1.0 - detail::RepaidShare(r, std::clamp(paid, 0.0, n), n));
}

} // namespace
} // namespace mortgage_loan

std::int32_t DrawLoanAmount(RandomSource& rng) {
    // 200,001 lattice points are more than a single's product can tell apart near the top, so
    // this one product is taken in double precision.
    const double cell = Int(200001.0 * static_cast<double>(rng.Next()));
    return static_cast<std::int32_t>(cell - 100000.0 + 150000.0);
}

float CalcLoanPayment(float n, float rate, std::int32_t loan) {
    const double months = std::max(static_cast<double>(n), 1.0);
    const double payment = loan / detail::AnnuityFactor(detail::MonthlyRateOf(rate), months);
    return detail::RoundFigure(payment, 2);
}

float CalcLoanInterest(float n, float rate, float m, std::int32_t loan) {
    const double r = detail::MonthlyRateOf(rate);
    const double balance = mortgage_loan::BalanceAfter(n, r, static_cast<double>(m) - 1.0, loan);
    return detail::RoundFigure(r * balance, 2);
}

float CalcLoanBalance(float n, float rate, float m, std::int32_t loan) {
    // A balance of $100,000 or more cannot be held in a single to the cent.
    return detail::RoundFigure(mortgage_loan::BalanceAfter(n, detail::MonthlyRateOf(rate), m, loan),
                               0);
}

float DrawMonthlyIncome(RandomSource& rng, float payment) {
    const double factor = (detail::DrawCell(rng, 21.0f) + 15.0) * 0.1;
    return detail::RoundFigure(factor * detail::Decimal(payment, 2), 2);
}

float CalcPTI(float payment, float income) {
    return detail::RoundFigure(detail::Decimal(payment, 2) * 100.0 / detail::Decimal(income, 2), 1);
}

float DrawPropertyValue(RandomSource& rng, std::int32_t loan) {
    const double factor = (detail::DrawCell(rng, 61.0f) + 110.0) * 0.01;
    return detail::RoundFigure(factor * loan, 0);
}

float CalcLTV(std::int32_t loan, float value) {
    return detail::RoundFigure(loan / detail::Decimal(value, 2) * 100.0, 1);
}

} // namespace marovin::mortgage
