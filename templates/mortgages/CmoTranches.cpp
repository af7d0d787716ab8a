/*
 * Works the figures of a two-tranche mortgage obligation for one month of a pool. The draws fix
 * tranche A's share, then A's coupon around the pass-through rate, and tranche B's coupon follows
 * from both so the par-weighted coupons meet the pass-through rate. The cash flows add the parts
 * in double and round only once at the end.
 */
#include "templates/mortgages/CmoTranches.h"

#include "templates/mortgages/MortgageMath.h"

namespace marovin::mortgage {

namespace cmo_tranches {
namespace {

// A tranche's balance, the month's principal and the cash flows are held to three decimals of
// $ million.
constexpr int kMoneyPlaces = 3;

// A month's interest on a tranche at its coupon as printed, unrounded.
double Interest(float par, float rate) {
    // The par enters at its three printed decimals and is not rounded after the multiplication.
    return detail::Decimal(par, kMoneyPlaces) * detail::MonthlyRateOf(rate);
}

} // namespace
} // namespace cmo_tranches

float DrawTrancheAShare(RandomSource& rng) {
    // A cell of 0 gives 0.25 and a cell of 10 gives 0.75.
    return static_cast<float>((detail::DrawCell(rng, 11.0f) - 5.0) * 0.05 + 0.5);
}

float CalcTrancheAPar(float balance, float share) {
    return balance * share;
}

float CalcDifference(float a, float b) {
    return a - b;
}

float DrawTrancheARate(RandomSource& rng, float passThroughRate) {
    // A cell of 0 gives the pass-through rate less 2.00, and a cell of 400 gives it plus 2.00.
    return static_cast<float>((detail::DrawCell(rng, 401.0f) - 200.0) * 0.01 + passThroughRate);
}

std::optional<float> CalcTrancheBRate(float passThroughRate, float share, float trancheARate) {
    const double rest = 1.0 - static_cast<double>(share);
    // Only a share of exactly 1 gets here; any other share divides. For example, a rate of 8, a
    // share of 0.5 and a coupon of 7 give (8 - 3.5) / 0.5 = 9.
    if (rest == 0.0) {
        return std::nullopt;
    }
    return static_cast<float>((passThroughRate - static_cast<double>(share) * trancheARate) / rest);
}

float CalcTrancheACF(float schedPrincipal, float prepayment, float trancheAPar,
                     float trancheARate) {
    const double cashFlow = cmo_tranches::Interest(trancheAPar, trancheARate) +
                            detail::Decimal(prepayment, cmo_tranches::kMoneyPlaces) +
                            detail::Decimal(schedPrincipal, cmo_tranches::kMoneyPlaces);
    return detail::RoundFigure(cashFlow, 2);
}

float CalcTrancheBInterest(float trancheBPar, float trancheBRate) {
    return detail::RoundFigure(cmo_tranches::Interest(trancheBPar, trancheBRate), 2);
}

float CalcAccrualCF(float schedPrincipal, float prepayment, float trancheAPar, float trancheARate,
                    float accrualPar, float accrualRate) {
    const double cashFlow = cmo_tranches::Interest(trancheAPar, trancheARate) +
                            cmo_tranches::Interest(accrualPar, accrualRate) +
                            detail::Decimal(prepayment, cmo_tranches::kMoneyPlaces) +
                            detail::Decimal(schedPrincipal, cmo_tranches::kMoneyPlaces);
    // This flow is held to three decimals, where CalcTrancheACF's is held to two.
    return detail::RoundFigure(cashFlow, cmo_tranches::kMoneyPlaces);
}

} // namespace marovin::mortgage
