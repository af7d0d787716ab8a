#pragma once

// A pool of level-payment mortgages seen in one month m, and the same pool month by month from
// issue. The month's figures come first (payment, interest, scheduled principal, prepayment,
// pass-through cash flow); the PSA benchmark turns a speed into a CPR a month, the CPR into a
// single monthly mortality rate SMM = 1 - (1 - CPR)^(1/12), and the SMMs into survival factors;
// the schedules from issue rebuild the pool's level payment at issue from the month-m figures and
// run it forward with those survival factors.
//
// Units: rates, CPR and SMM in percent (an SMM of 0.5143 is 0.5143 % a month); survival factors
// as fractions; pool money in $ million; months counted from 1. In a schedule, element i belongs
// to month i + 1, and the schedule's length is the term in months: the procedures read and fill
// exactly the spans they are given (the caller passes the first n elements of its storage), so a
// schedule can never be read or written past its end. Each result is a single computed in double
// precision. The month's figures read their inputs as the decimals the problem holds them to
// (rates to two places, money to three, an SMM to five) and round half up once, as decimals, so
// that figures worked from the printed ones land on the same digit.
//
// Every input a worksheet admits ends in a number: at a rate of 0 the annuity formulas take their
// limits; a month at or past the last payment finds the whole balance due at once; a CPR at or
// above 100 % prepays the whole pool (SMM 100 %) and one below 0 prepays nothing.

#include "platform/Random.h"

#include <cstdint>
#include <span>

namespace marovin::mortgage {

// Draws, one each: 10, 15 or 20 years; 7.00 % to 11.00 % in steps of 0.01; the mortgage rate less
// 0.20 to 0.60 points; month 5 to 45; $100 to $500 million in steps of 10; 50 to 150 PSA in
// steps of 10.
std::int16_t DrawTermYears(RandomSource& rng);
float YearsToMonths(float years);
float DrawMortgageRate(RandomSource& rng);
float DrawPassThroughRate(RandomSource& rng, float rate);
std::int16_t DrawMonth(RandomSource& rng);
float DrawPoolBalance(RandomSource& rng);
std::int16_t DrawPSA(RandomSource& rng);

// The month's figures. `balance` is the pool's balance at the start of month m of a term of n
// months; the payment is the level payment over the n - m + 1 months left, to three decimals.
float CalcPoolPayment(float n, float rate, float m, float balance);
// A month's interest at `rate` on `balance`, to three decimals.
float CalcMonthInterest(float rate, float balance);
// Payment less interest, to three decimals.
float CalcSchedPrincipal(float payment, float interest);
// (balance - scheduled principal) x SMM, to three decimals.
float CalcPrepayment(float balance, float schedPrincipal, float smm);
// Scheduled principal + prepayment + interest at the pass-through rate, to three decimals.
float CalcPassThroughCF(float netInterest, float schedPrincipal, float prepayment);

// The PSA benchmark: at 100 PSA the CPR is 0.2 % in month 1, rises by 0.2 % a month to 6 % in
// month 30 and stays there; p PSA is p / 100 times that.
float CalcBaseCPR(float m);        // CPR of month m at 100 PSA, two decimals
float CalcBaseSMM(float m);        // SMM of month m at 100 PSA, five decimals
float CalcCPR(float m, float psa); // CPR of month m at the speed, two decimals
float CalcSMM(float cpr);          // SMM of a CPR, five decimals

// Schedules from issue, not rounded; each fills its last span.
void CalcCPRSchedule(float psa, std::span<float> cpr);
// The CPR schedule at another speed from month m + 1 on, equal to `baseCpr` through month m: the
// pool priced in month m has already lived its first m months at the speed it was drawn with.
void CalcCPRScheduleAt(int m, float psa, std::span<const float> baseCpr, std::span<float> cpr);
void CalcSMMSchedule(std::span<const float> cpr, std::span<float> smm);
// survival(i): the share of the pool not prepaid by the end of month i + 1.
void CalcSurvivalSchedule(std::span<const float> smm, std::span<float> survival);
// Survival through month m, to five decimals (month m held within the schedule).
float GetSurvivalAtMonth(float m, std::span<const float> survival);

// The pool from issue, rebuilt from month m: its level payment at issue is the month-m payment
// over the survival through month m - 1, to three decimals (0 when nothing survives).
float CalcOrigPayment(float payment, float smm, float survivalAtMonth);
// The balance at issue: the payment at issue over the n-month annuity, to three decimals.
float CalcOrigBalance(float n, float rate, float payment0);
// Scheduled principal of each month with no prepayments, from the balance at issue.
void CalcNoPrepayPrincipalSchedule(float rate, float balance0, std::span<float> principal);
// Scheduled principal of each month on the pool surviving to it.
void CalcPrincipalSchedule(std::span<const float> smm, std::span<const float> survival,
                           std::span<const float> noPrepayPrincipal, std::span<float> principal);
// The mortgage payment of each month.
void CalcPaymentSchedule(std::span<const float> smm, std::span<const float> survival,
                         float payment0, std::span<float> payment);
// The balance at the end of each month: the remaining payments' present value; 0 at the end.
void CalcBalanceSchedule(float rate, std::span<const float> payment, std::span<float> balance);
// The pass-through cash flow of each month: scheduled principal, prepayment and the interest at
// the pass-through rate on the balance at the start of the month.
void CalcCashFlowSchedule(float rate, float passThroughRate, std::span<const float> smm,
                          std::span<const float> survival, float payment0,
                          std::span<const float> noPrepayPrincipal, std::span<float> cashFlow);

} // namespace marovin::mortgage
