#pragma once

// The draw of one callable-bond problem: a straight bond and a callable version of it, valued in
// closed form (BondMath.h) and on binomial rate trees (RateTree.h, OptionMeasures.h), drawn
// again, whole, until every answer a problem can ask for is usable. Every figure of the fourteen
// callable-bond sub-topics comes out of one draw; the sub-topic only picks the answer.
//
// Randomness comes only from the program's generator (Rnd), one draw per Draw... call, in the
// order the problem has always drawn them, so a seed gives the same problem every time.

#include "templates/QuestionText.h"
#include "templates/options/RateTree.h"

#include <cstdint>
#include <optional>

namespace marovin {
class CNameList;
}

namespace marovin::callable {

// The figures of one problem, in the order the problem record stores them: rates in percent,
// money in dollars, durations in years, convexities per year squared, the shift in basis points.
struct CallableBondProblem {
    std::int16_t years = 0;     // maturity of the bond, 10 to 12; the maturity trees' years
    std::int16_t treeYears = 0; // maturity of the short bond of the option tree, 4 or 5
    float couponRate = 0;       // annual, 8.00 to 12.00
    float yield = 0;            // market yield, 8.00 to 12.00; every tree's initial rate
    float coupon = 0;           // semi-annual
    float parValue = 0;
    float treePrice = 0; // the short bond at the yield
    float price = 0;     // the bond at the yield
    float yieldToMaturity = 0;
    float callPrice = 0;   // 1005 to 1025, whole dollars
    float yearsToCall = 0; // whole years, 2 to 6 (10 years) or 2 to 7 (11, 12 years)
    float yieldToCall = 0;
    float yieldToWorst = 0;
    std::int16_t rateShift = 0; // 2 to 10
    float macaulayDuration = 0;
    float modifiedDuration = 0;
    float convexity = 0;
    float priceYieldDown = 0; // the bond at the yield lowered by the shift, in cents
    float priceYieldUp = 0;   // and raised by it
    float marketDuration = 0; // from the three prices as quoted
    float marketConvexity = 0;
    float growthRate = 0; // annual growth of the rate, 4.50 to 5.50
    float volatility = 0; // annual volatility of the rate, 49.00 to 51.00
    float upFactor = 0;   // u, d, a, p: four decimals, the figures the trees are built from,
                          // worked from the printed volatility and growth rate
    float downFactor = 0;
    float growthFactor = 0;
    float upProbability = 0;
    // The option tree (treeYears years at the yield): the root and its children.
    float callValue = 0;
    float callValueUp = 0;
    float callValueDown = 0;
    float bondValue = 0;
    float bondValueUp = 0;
    float bondValueDown = 0;
    float callableValue = 0;
    float yieldDropPoints = 0; // 0 to 400; drawn and kept, asked by no question
    // Both from the bond and call values as printed, in cents (CallableAnswers.h).
    float intrinsicValue = 0; // the larger of bondValue - callPrice and 0
    float timeValue = 0;      // callValue less the intrinsic value
    // The maturity trees (years years) read at their roots, today's values: at the yield, and at
    // the yield raised ("Up") and lowered ("Down") by the shift.
    float optCallValue = 0;
    float optBondValue = 0;
    float optCallableValue = 0;
    float optCallValueUp = 0;
    float optBondValueUp = 0;
    float optCallValueDown = 0;
    float optBondValueDown = 0;
    float deltaUp = 0; // from the opt values as shown (kOptionValueDecimals), as is gamma
    float deltaDown = 0;
    float gamma = 0;
    float optionAdjDuration = 0; // from the figures as shown, delta and gamma too
    float optionAdjConvexity = 0;
    // Name-table entries of the stories; drawn name, corporation, female, male.
    std::int16_t nameIdx = 0;
    std::int16_t maleIdx = 0;
    std::int16_t femaleIdx = 0;
    std::int16_t corpIdx = 0;
};

// Figures as the questions show them, and so as the answers worked from them take them: from the
// figures as shown, not from the singles behind them, which lie up to a few hundred-thousandths
// of a dollar off. Prices of the straight bond are quoted in cents, durations and convexities to
// the hundredth. The bond and call values of the maturity trees, which delta and gamma are asked
// from, carry four decimals (cents would not do: one cent moves delta in its third significant
// digit and gamma by far more than its own size); delta carries five decimals and gamma seven,
// as the option-adjusted duration and convexity questions show them.
inline constexpr std::int16_t kPriceDecimals = 2;
inline constexpr std::int16_t kDurationDecimals = 2;
inline constexpr std::int16_t kOptionValueDecimals = 4;
inline constexpr std::int16_t kDeltaDecimals = 5;
inline constexpr std::int16_t kGammaDecimals = 7;

// Gamma is a difference of two slopes, each worked from values rounded to kOptionValueDecimals
// (or held as singles, which near $1000 are no finer); where the curvature is slight that rounding
// is all there is to it, and the sign can come out wrong. A draw whose gamma worked from the shown
// figures strays further than this share from the gamma of the trees' full values, or from the
// gamma of the singles a worksheet starts from, is drawn again: about half of those that reach
// this test. A student who works from the question or the worksheet then reaches the answer.
inline constexpr double kGammaReadTolerance = 0.01;

// How many whole passes are tried before giving up. About one pass in nineteen passes every test,
// so a thousand all fail with a chance below 1e-23; the bound only keeps a fault from hanging.
inline constexpr int kMaxDrawPasses = 1000;

// The draws, each taking one Rnd().
std::int16_t DrawTreeYears();              // 4 + Int(Rnd x 2)
std::int16_t DrawMaturityYears();          // 10 + Int(Rnd x 3)
float DrawCouponRate();                    // (Int(Rnd x 401) - 200) x 0.01 + 10
float DrawYield();                         // the same lattice, drawn on its own
float DrawCallPrice(float par);            // Int(Rnd x 21) + 5 + par
float DrawYearsToCall(std::int16_t years); // Int(years / 2 x Rnd) + 2
std::int16_t DrawRateShift();              // Int(Rnd x 9) - 4 + 6
float DrawGrowthRate();                    // (Int(Rnd x 101) - 50) x 0.01 + 5, four decimals
float DrawVolatility();                    // (Int(Rnd x 201) - 100) x 0.01 + 50, four decimals
// The fall of the yield to yield - Int(Rnd x 401) x 0.01, in basis points (0 to 400).
float DrawYieldDropPoints(float yield);

// The full values at the roots of the three maturity trees: at the yield, and at the yield
// raised and lowered by the shift.
struct MaturityReadings {
    NodeValues at;
    NodeValues raised;
    NodeValues lowered;
};

// Values the three maturity trees of `b` (b.years years on the option tree's factors, callable
// from today) and reads each at its root, where today's bond and call values stand; delta and
// gamma are taken across those three readings. Fills the opt... figures of `b`, delta and gamma
// worked from them as the questions show them, and the option-adjusted measures; returns the
// trees' full readings, which the draw holds the shown figures against. Empty, and `b` not to be
// used, where a tree cannot be built or a figure does not exist. Draws nothing.
std::optional<MaturityReadings> ValueMaturityTrees(CallableBondProblem& b, RateTrees& trees);

// What a problem asks of its draw beyond what every problem needs.
enum class DrawFor {
    AnyId,
    // The option-adjusted convexity: the trees, worked at shifts of a few basis points, give
    // convexities down to -4000 where the call's gamma is large; a problem asking for it keeps
    // one within kTextbookOptionAdjConvexity of zero, the range a textbook prints and the one
    // the mortgage-backed securities' effective convexity keeps (MortgageModel.h). About one
    // pass in five that gets so far is drawn again.
    OptionAdjConvexity,
};
inline constexpr double kTextbookOptionAdjConvexity = 300.0;

// One whole problem: passes drawn again until the market convexity is positive, the option
// tree's call, intrinsic and time values are positive, delta up and gamma are positive and
// readable from the shown figures (every figure a question or worksheet can ask for then
// exists), and what `asked` demands holds; then the name indices from `names` (0 each without
// one). Empty only when kMaxDrawPasses passes all fail. `passes`, where given, receives the
// passes drawn.
std::optional<CallableBondProblem> DrawCallableBondProblem(const CNameList* names,
                                                           DrawFor asked = DrawFor::AnyId,
                                                           int* passes = nullptr);

} // namespace marovin::callable
