#pragma once

// A collateralized mortgage obligation of two tranches on the pool seen in month m. Tranche A
// holds the share w of the pool's balance and is paid first: its own interest and all of the
// month's principal, scheduled and prepaid. Tranche B holds the rest and receives only its
// interest (or, as an accrual tranche, passes that interest to A as principal, which makes A's
// cash flow the pool's whole pass-through cash flow). The coupons are set so that the
// par-weighted coupon of the two tranches is the pass-through rate.
//
// Rates in percent a year, money in $ million, w a fraction. The cash flows read their figures as
// the questions print them (coupons to two decimals, balances and principal to three) and are
// rounded half up once, as decimals: tranche B's coupon, which the draw keeps unrounded so that
// the coupons average to the pass-through rate exactly, enters at the two decimals printed.

#include "platform/Random.h"

#include <optional>

namespace marovin::mortgage {

// 0.25 to 0.75 in steps of 0.05. One draw.
float DrawTrancheAShare(RandomSource& rng);
// balance x w, not rounded.
float CalcTrancheAPar(float balance, float share);
// a - b.
float CalcDifference(float a, float b);
// The pass-through rate plus -2.00 to +2.00 points in steps of 0.01. One draw.
float DrawTrancheARate(RandomSource& rng, float passThroughRate);
// (c - w c_A) / (1 - w), not rounded. A share of 1 leaves no tranche B and so no rate of its own:
// then there is none.
std::optional<float> CalcTrancheBRate(float passThroughRate, float share, float trancheARate);
// Tranche A's interest plus the month's prepayment and scheduled principal, to two decimals.
float CalcTrancheACF(float schedPrincipal, float prepayment, float trancheAPar, float trancheARate);
// Tranche B's interest, to two decimals.
float CalcTrancheBInterest(float trancheBPar, float trancheBRate);
// Tranche A's cash flow when tranche B accrues: both tranches' interest plus the month's
// prepayment and scheduled principal, to three decimals. With the coupons as printed it can
// differ in the last place from the pool's pass-through cash flow, which no accrual question
// prints the rate of.
float CalcAccrualCF(float schedPrincipal, float prepayment, float trancheAPar, float trancheARate,
                    float accrualPar, float accrualRate);

} // namespace marovin::mortgage
