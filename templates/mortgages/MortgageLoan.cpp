#include "MortgageLoan.h"

#include "MortgageMath.h"
#include "core/NumberText.h"

#include <algorithm>

namespace marovin::mortgage {
namespace {

using detail::DrawCell;
using detail::MonthlyRate;
using detail::RepaidShare;

// The balance after `paid` payments of a loan of `months` payments, unrounded. The count of
// payments is held within the term: none before the first, all of them after the last.
double BalanceAfter(double months, double r, double paid, double loan) {
    const double n = std::max(months, 1.0);
    return loan * (1.0 - RepaidShare(r, std::clamp(paid, 0.0, n), n));
}

} // namespace

std::int32_t DrawLoanAmount(RandomSource& rng) {
    // 200,001 lattice points are more than a single's product can tell apart near the top, so
    // this one product is taken in double precision.
    const double cell = Int(200001.0 * static_cast<double>(rng.Next()));
    return static_cast<std::int32_t>(cell - 100000.0 + 150000.0);
}

float CalcLoanPayment(float n, float rate, std::int32_t loan) {
    const double months = std::max(static_cast<double>(n), 1.0);
    const double payment = loan / detail::AnnuityFactor(MonthlyRate(rate), months);
    return RoundTo(static_cast<float>(payment), 2);
}

float CalcLoanInterest(float n, float rate, float m, std::int32_t loan) {
    const double r = MonthlyRate(rate);
    const double balance = BalanceAfter(n, r, static_cast<double>(m) - 1.0, loan);
    return RoundTo(static_cast<float>(r * balance), 2);
}

float CalcLoanBalance(float n, float rate, float m, std::int32_t loan) {
    return RoundTo(static_cast<float>(BalanceAfter(n, MonthlyRate(rate), m, loan)), 3);
}

float DrawMonthlyIncome(RandomSource& rng, float payment) {
    const double factor = (DrawCell(rng, 21.0f) + 15.0) * 0.1;
    return static_cast<float>(factor * payment);
}

float CalcPTI(float payment, float income) {
    return static_cast<float>(static_cast<double>(payment) * 100.0 / income);
}

float DrawPropertyValue(RandomSource& rng, std::int32_t loan) {
    const double factor = (DrawCell(rng, 61.0f) + 110.0) * 0.01;
    return static_cast<float>(factor * loan);
}

float CalcLTV(std::int32_t loan, float value) {
    return static_cast<float>(loan / static_cast<double>(value) * 100.0);
}

} // namespace marovin::mortgage
