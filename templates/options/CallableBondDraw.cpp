#include "templates/options/CallableBondDraw.h"

#include "core/CNameList.h"
#include "core/NumberText.h"
#include "platform/Numbers.h"
#include "platform/Random.h"
#include "templates/options/BondMath.h"
#include "templates/options/CallableAnswers.h"
#include "templates/options/OptionMeasures.h"

#include <cmath>

namespace marovin::callable {
namespace callable_bond_draw {
namespace {

// A percentage on a lattice of hundredths: centre + (cell - half) / 100.
float PercentLattice(float cells, float half, double centre) {
    return static_cast<float>((DrawSingle(cells) - half) * 0.01 + centre);
}

// The figures the trees are built from, as the questions print them: the initial rate and the
// coupon rate to the hundredth, the factors to four decimals. Read once a pass, for the four
// trees it values.
struct TreeFigures {
    double up;
    double down;
    double probability;
    double yield;
    double coupon;
};

TreeFigures PrintedTreeFigures(const CallableBondProblem& b) {
    return {AsShown(b.upFactor, 4), AsShown(b.downFactor, 4), AsShown(b.upProbability, 4),
            AsShown(b.yield, 2), 5.0 * AsShown(b.couponRate, 2)};
}

// The current values of one maturity tree: the bond and the call at its root, today.
std::optional<NodeValues> ReadMaturityTree(const CallableBondProblem& b, const TreeFigures& f,
                                           double initialRate, RateTrees& trees) {
    const std::optional<CallableBondValues> values = ValueCallableBond(
        f.up, f.down, f.probability, initialRate, b.years, f.coupon, b.callPrice, trees);
    if (!values) {
        return std::nullopt;
    }
    return values->root;
}

// Steps 1 to 16 of a pass but the yields and durations: the straight bond, its prices and market
// measures. False where a figure does not exist or the market convexity is not positive.
bool DrawStraightBond(CallableBondProblem& b) {
    b.treeYears = DrawTreeYears();
    b.years = DrawMaturityYears();
    b.couponRate = DrawCouponRate();
    b.yield = DrawYield();
    b.coupon = CalcCoupon(b.couponRate);
    b.parValue = GetParValue();
    const std::optional<float> treePrice =
        CalcBondPrice(b.treeYears, b.yield, b.coupon, b.parValue);
    const std::optional<float> price = CalcBondPrice(b.years, b.yield, b.coupon, b.parValue);
    if (!treePrice || !price) {
        return false;
    }
    b.treePrice = *treePrice;
    b.price = *price;
    // The yields are solved only for a pass that is kept (see SolveYields).
    b.callPrice = DrawCallPrice(b.parValue);
    b.yearsToCall = DrawYearsToCall(b.years);
    b.rateShift = DrawRateShift();
    // No draw follows, so the checks below may come in any order: the market convexity of
    // prices to the cent is the one most passes fail, and it is worked out first.
    const std::optional<float> down =
        CalcPriceYieldDown(b.years, b.yield, b.coupon, b.parValue, b.rateShift);
    const std::optional<float> up =
        CalcPriceYieldUp(b.years, b.yield, b.coupon, b.parValue, b.rateShift);
    if (!down || !up) {
        return false;
    }
    b.priceYieldDown = *down;
    b.priceYieldUp = *up;
    const double quoted = AsShown(b.price, kPriceDecimals);
    const double quotedDown = AsShown(b.priceYieldDown, kPriceDecimals);
    const double quotedUp = AsShown(b.priceYieldUp, kPriceDecimals);
    const std::optional<double> marketDuration =
        CalcMarketDuration(quoted, b.rateShift, quotedDown, quotedUp);
    const std::optional<double> marketConvexity =
        CalcMarketConvexity(quoted, b.rateShift, quotedDown, quotedUp);
    if (!marketDuration || !marketConvexity || !(*marketConvexity > 0.0)) {
        return false;
    }
    b.marketDuration = static_cast<float>(*marketDuration);
    b.marketConvexity = static_cast<float>(*marketConvexity);
    return true;
}

// The durations and the convexity of the straight bond, which only the option-adjusted measures
// need. Every bond the draws can give has them, so working them out once the trees have kept a
// pass draws the same problems; were one ever missing, the pass is still refused.
bool SolveDurations(CallableBondProblem& b) {
    const std::optional<float> macaulay =
        CalcMacaulayDuration(b.years, b.yield, b.coupon, b.parValue, b.price);
    const std::optional<float> modified =
        macaulay ? CalcModifiedDuration(b.yield, *macaulay) : std::nullopt;
    const std::optional<float> convexity =
        CalcConvexity(b.years, b.yield, b.coupon, b.parValue, b.price);
    if (!modified || !convexity) {
        return false;
    }
    b.macaulayDuration = *macaulay;
    b.modifiedDuration = *modified;
    b.convexity = *convexity;
    return true;
}

// The yields to maturity, to call and to worst. Every bond the draws can give has both yields
// (a price paid now for coupons and a redemption later always has one rate that balances them),
// so solving them once a pass has passed every other check draws the same problems as solving
// them first, and spares the passes that are thrown away two root searches each. Were one ever
// missing, the pass is still refused.
bool SolveYields(CallableBondProblem& b) {
    const std::optional<float> ytm = CalcYieldToMaturity(b.years, b.coupon, b.parValue, b.price);
    const std::optional<float> ytc =
        CalcYieldToCall(b.coupon, b.price, b.callPrice, CInt(b.yearsToCall));
    if (!ytm || !ytc) {
        return false;
    }
    b.yieldToMaturity = *ytm;
    b.yieldToCall = *ytc;
    b.yieldToWorst = CalcYieldToWorst(b.yieldToMaturity, b.yieldToCall);
    return true;
}

// Steps 17 to 22: the tree factors and the option tree of the short bond, from the figures as
// printed (the factors worked from the printed volatility and growth rate, four decimals each).
// False unless the call, its intrinsic value and its time value, as a student works them from
// the printed values, are all positive.
bool DrawOptionTree(CallableBondProblem& b, RateTrees& trees) {
    b.growthRate = DrawGrowthRate();
    b.volatility = DrawVolatility();
    const double volatility = AsShown(b.volatility, 2);
    const double up = CalcUpFactor(volatility);
    const double down = CalcDownFactor(volatility);
    const double growth = CalcGrowthFactor(AsShown(b.growthRate, 2));
    const std::optional<double> p = CalcUpProbability(up, down, growth);
    if (!p) {
        return false;
    }
    b.upFactor = static_cast<float>(up);
    b.downFactor = static_cast<float>(down);
    b.growthFactor = static_cast<float>(growth);
    b.upProbability = static_cast<float>(*p);

    const TreeFigures f = PrintedTreeFigures(b);
    const std::optional<CallableBondValues> tree = ValueCallableBond(
        f.up, f.down, f.probability, f.yield, b.treeYears, f.coupon, b.callPrice, trees);
    if (!tree) {
        return false;
    }
    b.callValue = static_cast<float>(tree->root.call);
    b.callValueUp = static_cast<float>(tree->up.call);
    b.callValueDown = static_cast<float>(tree->down.call);
    b.bondValue = static_cast<float>(tree->root.bond);
    b.bondValueUp = static_cast<float>(tree->up.bond);
    b.bondValueDown = static_cast<float>(tree->down.bond);
    b.callableValue = static_cast<float>(tree->root.Callable());

    b.yieldDropPoints = DrawYieldDropPoints(b.yield);
    const double intrinsic = PrintedIntrinsicValue(b);
    const double time = PrintedTimeValue(b);
    b.intrinsicValue = static_cast<float>(intrinsic);
    b.timeValue = static_cast<float>(time);
    return b.callValue > 0.0f && intrinsic > 0.0 && time > 0.0;
}

// Delta up, delta down and gamma from one set of the three readings.
struct Sensitivity {
    double deltaUp = 0.0;
    double deltaDown = 0.0;
    double gamma = 0.0;
};

std::optional<Sensitivity> Sensitivities(const NodeValues& at, const NodeValues& raised,
                                         const NodeValues& lowered) {
    const std::optional<double> up = CalcDelta(at.bond, raised.bond, at.call, raised.call);
    const std::optional<double> down = CalcDelta(at.bond, lowered.bond, at.call, lowered.call);
    if (!up || !down) {
        return std::nullopt;
    }
    const std::optional<double> gamma = CalcGamma(raised.bond, lowered.bond, *up, *down);
    if (!gamma) {
        return std::nullopt;
    }
    return Sensitivity{*up, *down, *gamma};
}

// A reading as held in the problem's singles, or as the question shows those.
NodeValues Held(float bond, float call) {
    return {bond, call};
}

NodeValues Shown(float bond, float call) {
    return {AsShown(bond, kOptionValueDecimals), AsShown(call, kOptionValueDecimals)};
}

bool Agree(float gamma, const std::optional<Sensitivity>& other) {
    return other && std::abs(gamma - other->gamma) <= kGammaReadTolerance * other->gamma;
}

std::optional<MaturityReadings> ReadMaturityTrees(CallableBondProblem& b, const TreeFigures& f,
                                                  RateTrees& trees);

// Steps 23 to 27. False unless delta up and gamma are positive and readable
// (kGammaReadTolerance). Most passes that come this far fail here, so the straight bond's
// durations and the option-adjusted measures, which only a kept pass needs, are left to after.
bool DrawMaturityTrees(CallableBondProblem& b, RateTrees& trees) {
    const std::optional<MaturityReadings> full = ReadMaturityTrees(b, PrintedTreeFigures(b), trees);
    if (!full || !(b.deltaUp > 0.0f && b.gamma > 0.0f)) {
        return false;
    }
    // The answers follow from the figures the questions show, which must carry the gamma of the
    // trees, as must the singles a worksheet starts from.
    const std::optional<Sensitivity> held = Sensitivities(
        Held(b.optBondValue, b.optCallValue), Held(b.optBondValueUp, b.optCallValueUp),
        Held(b.optBondValueDown, b.optCallValueDown));
    return Agree(b.gamma, Sensitivities(full->at, full->raised, full->lowered)) &&
           Agree(b.gamma, held);
}

// The trees' readings, the opt... figures, delta and gamma, as ValueMaturityTrees fills them.
std::optional<MaturityReadings> ReadMaturityTrees(CallableBondProblem& b, const TreeFigures& f,
                                                  RateTrees& trees) {
    const double shift = b.rateShift / 100.0;
    const std::optional<NodeValues> at = ReadMaturityTree(b, f, f.yield, trees);
    const std::optional<NodeValues> raised = ReadMaturityTree(b, f, f.yield + shift, trees);
    const std::optional<NodeValues> lowered = ReadMaturityTree(b, f, f.yield - shift, trees);
    if (!at || !raised || !lowered) {
        return std::nullopt;
    }
    b.optCallValue = static_cast<float>(at->call);
    b.optBondValue = static_cast<float>(at->bond);
    b.optCallableValue = static_cast<float>(at->Callable());
    b.optCallValueUp = static_cast<float>(raised->call);
    b.optBondValueUp = static_cast<float>(raised->bond);
    b.optCallValueDown = static_cast<float>(lowered->call);
    b.optBondValueDown = static_cast<float>(lowered->bond);

    // Delta and gamma from the figures the questions show.
    const std::optional<Sensitivity> shown = Sensitivities(
        Shown(b.optBondValue, b.optCallValue), Shown(b.optBondValueUp, b.optCallValueUp),
        Shown(b.optBondValueDown, b.optCallValueDown));
    if (!shown) {
        return std::nullopt;
    }
    b.deltaUp = static_cast<float>(shown->deltaUp);
    b.deltaDown = static_cast<float>(shown->deltaDown);
    b.gamma = static_cast<float>(shown->gamma);
    return MaturityReadings{*at, *raised, *lowered};
}

// The option-adjusted measures, worked from the figures their questions show: the trees'
// readings and the straight bond's duration and convexity. False where one does not exist.
bool OptionAdjustedMeasures(CallableBondProblem& b) {
    const std::optional<double> duration = WorkedAnswer(b, Asked::OptionAdjDuration);
    const std::optional<double> convexity = WorkedAnswer(b, Asked::OptionAdjConvexity);
    if (!duration || !convexity || !std::isfinite(*duration) || !std::isfinite(*convexity)) {
        return false;
    }
    b.optionAdjDuration = static_cast<float>(*duration);
    b.optionAdjConvexity = static_cast<float>(*convexity);
    return true;
}

// Whether the problem holds what its question asks for: an option-adjusted convexity a textbook
// prints where that is asked, anything else where it is not.
bool AsTextbooksPrint(const CallableBondProblem& b, DrawFor asked) {
    return asked != DrawFor::OptionAdjConvexity ||
           std::abs(b.optionAdjConvexity) <= kTextbookOptionAdjConvexity;
}

} // namespace
} // namespace callable_bond_draw

std::optional<MaturityReadings> ValueMaturityTrees(CallableBondProblem& b, RateTrees& trees) {
    std::optional<MaturityReadings> readings =
        callable_bond_draw::ReadMaturityTrees(b, callable_bond_draw::PrintedTreeFigures(b), trees);
    if (!readings || !callable_bond_draw::OptionAdjustedMeasures(b)) {
        return std::nullopt;
    }
    return readings;
}

std::int16_t DrawTreeYears() {
    return static_cast<std::int16_t>(4.0f + DrawSingle(2.0f));
}

std::int16_t DrawMaturityYears() {
    return static_cast<std::int16_t>(10.0f + DrawSingle(3.0f));
}

float DrawCouponRate() {
    return callable_bond_draw::PercentLattice(401.0f, 200.0f, 10.0);
}

float DrawYield() {
    return callable_bond_draw::PercentLattice(401.0f, 200.0f, 10.0);
}

float DrawCallPrice(float par) {
    return DrawSingle(21.0f) + 5.0f + par;
}

float DrawYearsToCall(std::int16_t years) {
    return DrawSingle(years / 2.0f) + 2.0f;
}

std::int16_t DrawRateShift() {
    return static_cast<std::int16_t>(DrawSingle(9.0f) - 4.0f + 6.0f);
}

float DrawGrowthRate() {
    return RoundTo(callable_bond_draw::PercentLattice(101.0f, 50.0f, 5.0), 4);
}

float DrawVolatility() {
    return RoundTo(callable_bond_draw::PercentLattice(201.0f, 100.0f, 50.0), 4);
}

float DrawYieldDropPoints(float yield) {
    const double lowered = yield - DrawSingle(401.0f) * 0.01;
    return static_cast<float>((yield - lowered) * 100.0);
}

std::optional<CallableBondProblem> DrawCallableBondProblem(const CNameList* names, DrawFor asked,
                                                           int* passes) {
    // The trees of every problem of the thread, allocated once rather than once a problem.
    thread_local RateTrees trees;
    for (int pass = 0; pass < kMaxDrawPasses; ++pass) {
        if (passes) {
            *passes = pass + 1;
        }
        CallableBondProblem b;
        // No draw follows the option tree, so the checks after it may come in any order: those
        // that throw most passes away first, what only a kept pass needs last.
        if (callable_bond_draw::DrawStraightBond(b) &&
            callable_bond_draw::DrawOptionTree(b, trees) &&
            callable_bond_draw::DrawMaturityTrees(b, trees) &&
            callable_bond_draw::SolveDurations(b) &&
            callable_bond_draw::OptionAdjustedMeasures(b) &&
            callable_bond_draw::AsTextbooksPrint(b, asked) && callable_bond_draw::SolveYields(b)) {
            b.nameIdx = names ? names->NewNameIdx() : std::int16_t{0};
            b.corpIdx = names ? names->NewCorpIdx() : std::int16_t{0};
            b.femaleIdx = names ? names->NewFemaleIdx() : std::int16_t{0};
            b.maleIdx = names ? names->NewMaleIdx() : std::int16_t{0};
            return b;
        }
    }
    return std::nullopt;
}

} // namespace marovin::callable
