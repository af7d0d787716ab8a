#pragma once

// One level-payment mortgage loan: its payment, the interest of a month, the balance after a
// month, and the borrower's payment-to-income and loan-to-value ratios. Money in dollars, rates
// in percent a year (9 means 9 %), the term n and the month m in months (m = 1 is the first
// payment). Each result is a single computed in double precision.
//
// Every input a worksheet admits ends in a number: at a rate of 0 the payment, interest and
// balance take the limits of their formulas (L / n, 0, L (1 - m / n)); a month at or past the
// term finds the loan repaid (balance 0, no interest after the last payment); a term below one
// month counts as one.
//
// Figures are read as the decimals they are printed with (a rate to two places, money to the
// cent) and each result is rounded half up once, as a decimal, to the places it is printed with:
// a payment worked from the printed rate lands on the marked cent.

#include "platform/Random.h"

#include <cstdint>

namespace marovin::mortgage {

// Any whole number of dollars from 50,000 to 250,000. One draw.
std::int32_t DrawLoanAmount(RandomSource& rng);

// The level monthly payment, in cents.
float CalcLoanPayment(float n, float rate, std::int32_t loan);

// The interest of month m: the month's rate on the balance left after m - 1 payments, in cents.
float CalcLoanInterest(float n, float rate, float m, std::int32_t loan);

// The balance after the payment of month m, to the dollar.
float CalcLoanBalance(float n, float rate, float m, std::int32_t loan);

// The payment times a factor from 1.5 to 3.5 in steps of 0.1, to the cent. One draw.
float DrawMonthlyIncome(RandomSource& rng, float payment);

// Payment over income, in percent to one decimal.
float CalcPTI(float payment, float income);

// The loan times a factor from 1.10 to 1.70 in steps of 0.01, to the dollar. One draw.
float DrawPropertyValue(RandomSource& rng, std::int32_t loan);

// Loan over appraised value, in percent to one decimal.
float CalcLTV(std::int32_t loan, float value);

} // namespace marovin::mortgage
