#pragma once

// The time value of money as spreadsheets compute it. PV, FV, PMT, NPer, Rate, NPV and IRR take
// the arguments of the spreadsheet functions of the same names, in the same order and with the
// same defaults, and give the same answers, so a student can check any figure of ours in a
// spreadsheet and get the figure we printed. (Rate and IRR go further than a spreadsheet only
// where its iteration gives up; see below.)
//
// Sign convention: money paid out is negative, money received is positive. Borrowing 1000 is
// pv = +1000 with payments pmt < 0; depositing 1000 is pv = -1000 with fv > 0.
//
// PV, FV, PMT, NPer and Rate each solve one equation for one of its unknowns. With r the rate per
// period, n the number of periods, and t = 0 when payments fall at the end of each period or
// t = 1 when they fall at its beginning (any nonzero `type` means the beginning):
//
//     pv * (1+r)^n + pmt * (1 + r*t) * ((1+r)^n - 1) / r + fv = 0      when r != 0
//     pv + pmt * n + fv = 0                                            when r == 0
//
// An empty optional means there is no answer: an argument that is not a finite number, a rate
// of -100 % or below (where (1+r)^n is undefined for fractional n, and where no loan or
// investment lives anyway), an equation with no solution (PMT over zero periods, NPer when the
// payment never clears the balance, Rate and IRR when no rate above -100 % fits), or a result too
// large to be a finite double. A value inside the optional is always finite.

#include <optional>
#include <span>

namespace marovin {

// Present value: what the payments and the final amount are worth now.
std::optional<double> PV(double rate, double nper, double pmt, double fv = 0, double type = 0);

// Future value: the balance after nper periods.
std::optional<double> FV(double rate, double nper, double pmt, double pv = 0, double type = 0);

// The payment per period; no answer for nper == 0.
std::optional<double> PMT(double rate, double nper, double pv, double fv = 0, double type = 0);

// The number of periods, usually fractional; negative when the balance would have had to be
// reached in the past.
std::optional<double> NPer(double rate, double pmt, double pv, double fv = 0, double type = 0);

// How Rate and IRR find a root.
//
// First, how many roots there can be. For Rate with n > 1 the signs of the amounts settle it
// (Descartes' rule of signs on the equation times r, a sum of four powers of 1 + r): none (for
// instance no payment and only one of pv and fv, or amounts all of one sign), exactly one (every
// loan, savings plan or bond), or none or two. With all amounts 0 every rate balances and the
// guess is given back.
//
// Exactly one root: which root Newton would reach is no question, so Rate goes straight for it,
// with Halley's method on the logarithm of the ratio of the equation's positive terms to its
// negative ones. That form is nearly straight where plain Newton creeps (over long terms the
// equation grows like (1+r)^n, and from a 10 % guess a 30-year monthly loan took some forty
// steps), and its value and slopes at r = 0 are closed forms, so the first step is the annuity's
// second-order approximation: for a 30-year loan within 1e-4 of the root, reached in two more
// steps. Each step stays inside the bracket of the root known so far (halving it, or reaching
// outward by doubling, when a step would leave it), so the method cannot wander off; it stops
// after a step below 1e-9 in log(1+r), which leaves an error of the order of that step's cube.
//
// None or two roots: the equation has the same sign at both ends and turns exactly once in
// between (its slope over (1+r)^(n-1) is strictly monotone), so the turning point, found by the
// same bracketed method, decides: no rate where the turn stays on the ends' side; otherwise
// Newton from the guess as below, and where it fails, the nearer to the guess of the two roots,
// one found on either side of the turn.
//
// Should either of these not settle within 200 steps, the general route takes over.
//
// The general route (IRR, and Rate with n <= 1): Newton's method from the guess, stopping once a
// step moves the rate by less than 1e-10 (relative above a rate of 100 %). Spreadsheets iterate
// the same way on the same equation, so wherever a spreadsheet finds a root we find that same
// root, even when the equation has several. The stop is on the step rather than on the value of
// the equation because that value is in money and scales with the amounts (an absolute 1e-7 is
// out of reach of double precision with amounts in the billions, and says little about amounts of
// a few cents); near a simple root Newton converges quadratically, so a step of 1e-10 leaves an
// error far smaller still. Up to 100 steps.
//
// Where Newton fails (a step to -100 % or below, a zero derivative, overflow, or no
// convergence) we search outward from the guess on both sides, in log(1+r), for 1 + r between
// 1e-10 and 1e10. The first probes are 0.001 from the guess and the gap between probes doubles up
// to 0.25; the next probe is always taken on the side whose next point is nearer the guess, so
// both sides are covered out to the same distance. A change of sign between probes is narrowed
// by bisection. Two roots between the same pair of probes show no change of sign, only a dip
// (the equation falling towards zero and turning back), so a dip is searched for its bottom and
// any crossing below it narrowed in turn. Once one side yields a root, the other is searched
// only as far out as that root, and the root nearest the guess, measured as a difference of
// rates, is returned. A spreadsheet would report an error there; a student is better served by
// the root that exists. No answer means the search found no root in that range (roots hidden in
// a wiggle between two probes without a dip can escape it, the price of not solving the
// polynomial outright).
//
// Any root, from any method, is returned only after checking that it satisfies the equation (its
// value within 1e-9 of the sum of the magnitudes of its terms) and that 1 + r >= 1e-10; below
// that the equation of a loan can approach zero as r approaches -100 % without a root. The check,
// and the search's reading of a change of sign, only count where that sum of magnitudes is at
// least 1e-290, amounts beyond 2^-500 or 2^500 first scaled by a power of two to near 1:
// where a rate takes every term down to underflow, the value 0 says nothing (else a rate of
// -87.7 % would pass for a root of 200000 * (1+r)^360 = 0, where every term is below 1e-300). Zero
// cash flows at either end of IRR's values are left out of those checks; they only shrink the other
// terms.

// The rate per period. Where the equation has several roots: the one Newton reaches from the
// guess, as in a spreadsheet, or failing that the one nearest the guess.
std::optional<double> Rate(double nper, double pmt, double pv, double fv = 0, double type = 0,
                           double guess = 0.1);

// Net present value of values[i] arriving at the end of period i + 1: the first value is already
// discounted one period, as in spreadsheets. An amount at time 0 is added outside the call. No
// values give 0.
std::optional<double> NPV(double rate, std::span<const double> values);

// Internal rate of return: the rate r > -1 with sum of values[i] / (1+r)^i = 0 for
// i = 0 .. n-1, so the first value is at time 0 and is not discounted. No answer for fewer than
// two values or when they do not change sign. Several roots are chosen between as for Rate.
std::optional<double> IRR(std::span<const double> values, double guess = 0.1);

} // namespace marovin
