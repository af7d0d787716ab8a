// The callable-bond worksheet variables and the formulas of the sheets (the sheets themselves are
// rows of the table, CAlg4_table.cpp). Solve reads the inputs back by name and reports the
// results by name, the asked one last. It works only from the figures on the sheet and never
// writes to the template. A figure that does not exist for the student's inputs (no yield solves
// the price, a tree that cannot be built) is not reported: its box keeps its "?".
//
// Each variable starts at the figure the question shows, so that solving the sheet as declared
// gives the marked answer to the last digit.

#include "templates/options/CAlg4.h"

#include "platform/Dialogs.h"
#include "templates/options/BondMath.h"
#include "templates/options/CallableAnswers.h"
#include "templates/options/OptionMeasures.h"
#include "templates/options/RateTree.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

namespace marovin {
namespace c_alg4_worksheet {
namespace {

using namespace callable;

WorksheetVar Money(int number, Variant value, Variant lower, Variant upper) {
    return Var(number, std::move(value))
        .Bounds(std::move(lower), std::move(upper))
        .Step(WholeBound(1))
        .Prefix("$");
}

// The bond and call values of the maturity trees, shown to four decimals as the questions show
// them; a call is worth a few dollars, the bond near its par.
WorksheetVar TreeValue(int number, float value, int lower, int upper) {
    return Var(number, AsShown(value, kOptionValueDecimals))
        .Decimals(kOptionValueDecimals)
        .Bounds(WholeBound(lower), WholeBound(upper))
        .Step(0.01)
        .Prefix("$");
}

WorksheetVar TreeCall(int number, float value) {
    return TreeValue(number, value, 0, 500);
}

WorksheetVar TreeBond(int number, float value) {
    return TreeValue(number, value, 500, 1500);
}

// A tree factor as the question shows it, four decimals.
WorksheetVar Factor(int number, float value, Variant lower, Variant upper) {
    return Var(number, AsShown(value, 4))
        .Decimals(4)
        .Bounds(std::move(lower), std::move(upper))
        .Step(0.0001);
}

// A rate in percent as the question shows it, to the hundredth.
WorksheetVar Rate(int number, float value, Variant lower, Variant upper) {
    return Var(number, AsShown(value, 2))
        .Bounds(std::move(lower), std::move(upper))
        .Step(0.01)
        .Suffix("%");
}

// A result worked in double goes to its box as the double, so that the box rounds it once, as
// the option rounds the answer.
void Put(const SheetFigures& w, int number, std::optional<double> value) {
    if (value) {
        w.ReportValue(std::to_string(number), *value);
    }
}

// The yield to a redemption after whole `years`, as the answer is worked: none for less than a
// year, which has no coupon period left.
std::optional<double> YieldOfYears(double years, double coupon, double price, double redemption) {
    if (years < 1) {
        return std::nullopt;
    }
    return YieldOf(2 * years, coupon, price, redemption);
}

// The maturity of a tree sheet, or nothing, with the reason said, where the trees cannot hold
// it: a maturity beyond them is refused, never valued on part of a tree.
std::optional<std::int16_t> TreeMaturity(std::optional<std::int16_t> years) {
    if (!years || !FitsTree(*years)) {
        MsgBox("The rate tree holds maturities of 1 to " + std::to_string(kMaxTreeYears) +
               " years.");
        return std::nullopt;
    }
    return years;
}

// The tree sheets' results: the bond one step on after an up move, the call, and on the
// callable-bond sheets the callable bond.
void ReportTree(const SheetFigures& w, const std::optional<CallableBondValues>& tree,
                bool callable) {
    if (!tree) {
        return;
    }
    Put(w, 41, tree->up.bond);
    Put(w, 31, tree->root.call);
    if (callable) {
        Put(w, 27, tree->root.Callable());
    }
}

} // namespace
} // namespace c_alg4_worksheet

WorksheetVar CAlg4::SheetVariable(int key) const {
    using namespace callable;
    const CallableBondProblem& b = m_Bond;
    switch (key) {
    case kYieldToCall:
        return Var(key, b.yieldToCall).Suffix("%");
    case kPrice: {
        // As quoted, to the cent: the market duration and convexity are differences of cents.
        return c_alg4_worksheet::Money(key, AsShown(b.price, kPriceDecimals), WholeBound(500),
                                       WholeBound(1500));
    }
    case kCoupon:
        return c_alg4_worksheet::Money(key, AsShown(b.coupon, 2), WholeBound(30), WholeBound(70))
            .Step(0.5);
    case kYearsToCall:
        return Var(key, b.yearsToCall)
            .Decimals(0)
            .Bounds(WholeBound(1), WholeBound(30))
            .Step(WholeBound(1))
            .Suffix(" years");
    case kCallPrice:
        return c_alg4_worksheet::Money(key, b.callPrice, WholeBound(1000), WholeBound(1400));
    case kYieldToWorst:
        return Var(key, b.yieldToWorst).Suffix("%");
    case kYieldToMaturity:
        return Var(key, b.yieldToMaturity).Suffix("%");
    case kYears:
        return Var(key, b.years)
            .Whole()
            .Bounds(WholeBound(2), WholeBound(30))
            .Step(WholeBound(1))
            .Suffix(" years");
    case kPriceYieldUp:
        return c_alg4_worksheet::Money(key, AsShown(b.priceYieldUp, kPriceDecimals),
                                       WholeBound(500), WholeBound(1500))
            .Step(0.01);
    case kPriceYieldDown:
        return c_alg4_worksheet::Money(key, AsShown(b.priceYieldDown, kPriceDecimals),
                                       WholeBound(500), WholeBound(1500))
            .Step(0.01);
    case kRateShift:
        // The shifted prices are worked from the yield and the shift: a graph against the shift
        // draws the measure of prices that move with it.
        return Var(key, b.rateShift)
            .Whole()
            .Bounds(WholeBound(1), WholeBound(10))
            .Step(WholeBound(1))
            .Suffix(" basis points");
    case kYield:
        return c_alg4_worksheet::Rate(key, b.yield, WholeBound(6), WholeBound(14));
    case kMarketConvexity:
        return Var(key, b.marketConvexity);
    case kOptCallValueUp:
        return c_alg4_worksheet::TreeCall(key, b.optCallValueUp);
    case kOptCallValueDown:
        return c_alg4_worksheet::TreeCall(key, b.optCallValueDown);
    case kOptCallValue:
        return c_alg4_worksheet::TreeCall(key, b.optCallValue);
    case kOptBondValue:
        return c_alg4_worksheet::TreeBond(key, b.optBondValue);
    case kOptBondValueUp:
        return c_alg4_worksheet::TreeBond(key, b.optBondValueUp);
    case kOptBondValueDown:
        return c_alg4_worksheet::TreeBond(key, b.optBondValueDown);
    case kDeltaUp:
        return Var(key, AsShown(b.deltaUp, kDeltaDecimals))
            .Decimals(kDeltaDecimals)
            .Bounds(WholeBound(0), WholeBound(1))
            .Step(0.00001);
    case kGamma:
        return Var(key, AsShown(b.gamma, kGammaDecimals))
            .Decimals(kGammaDecimals)
            .Bounds(WholeBound(0), WholeBound(1))
            .Step(0.0000001);
    case kUpFactor:
        return c_alg4_worksheet::Factor(key, b.upFactor, WholeBound(1), WholeBound(3));
    case kDownFactor:
        return c_alg4_worksheet::Factor(key, b.downFactor, 0.1, WholeBound(1));
    case kGrowthFactor:
        return c_alg4_worksheet::Factor(key, b.growthFactor, WholeBound(1), 1.5);
    case kUpProbability:
        return c_alg4_worksheet::Factor(key, b.upProbability, WholeBound(0), WholeBound(1));
    case kTreeYears:
        return Var(key, b.treeYears)
            .Whole()
            .Bounds(WholeBound(2), WholeBound(kMaxTreeYears))
            .Step(WholeBound(1))
            .Suffix(" years");
    case kCouponRate:
        return c_alg4_worksheet::Rate(key, b.couponRate, WholeBound(6), WholeBound(14));
    case kCallableValue:
        return Var(key, b.callableValue).Prefix("$");
    case kBondValue:
        // In cents, as the question prints it.
        return c_alg4_worksheet::Money(key, AsShown(b.bondValue, 2), WholeBound(500),
                                       WholeBound(1500))
            .Step(0.01);
    case kGrowthRate:
        return c_alg4_worksheet::Rate(key, b.growthRate, WholeBound(0), WholeBound(14));
    case kVolatility:
        return c_alg4_worksheet::Rate(key, b.volatility, WholeBound(1), WholeBound(100));
    case kCallValue:
        return c_alg4_worksheet::Money(key, AsShown(b.callValue, 2), WholeBound(0), WholeBound(500))
            .Step(0.01);
    case kIntrinsicValue:
        return Var(key, b.intrinsicValue).Prefix("$");
    case kTimeValue:
        return Var(key, b.timeValue).Prefix("$");
    case kOptionAdjDuration:
        return Var(key, b.optionAdjDuration);
    case kOptCallableValue:
        return c_alg4_worksheet::TreeBond(key, b.optCallableValue);
    case kMarketDuration:
        return Var(key, b.marketDuration).Suffix(" years");
    case kModifiedDuration:
        return Var(key, AsShown(b.modifiedDuration, kDurationDecimals))
            .Bounds(WholeBound(0), WholeBound(30))
            .Step(0.01);
    case kConvexity:
        return Var(key, AsShown(b.convexity, kDurationDecimals))
            .Bounds(WholeBound(0), WholeBound(500))
            .Step(0.01);
    case kOptionAdjConvexity:
        return Var(key, b.optionAdjConvexity);
    case kParValue:
        return Var(key, b.parValue)
            .Whole()
            .Bounds(WholeBound(1000), WholeBound(1000))
            .Step(WholeBound(1))
            .Prefix("$")
            .NotPlottable();
    case kBondValueUp:
        return Var(key, b.bondValueUp).Prefix("$");
    default:
        return Var(key, 0.0f);
    }
}

void CAlg4::Solve(const SheetFigures& w) const {
    using namespace callable;
    // A variable is named by its key.
    const auto v = [&w](SheetKey key) { return w.Value(std::to_string(key)); };
    const auto whole = [&w](SheetKey key) { return w.WholeInRange(std::to_string(key)); };
    switch (m_templateId) {
    case 1800:
        if (const std::optional<std::int16_t> years = whole(kYearsToCall)) {
            c_alg4_worksheet::Put(
                w, kYieldToCall,
                c_alg4_worksheet::YieldOfYears(*years, v(kCoupon), v(kPrice), v(kCallPrice)));
        }
        break;
    case 1801: {
        // Whole years.
        const std::optional<std::int16_t> toCall = whole(kYearsToCall);
        const std::optional<std::int16_t> years = whole(kYears);
        const std::optional<double> ytc =
            toCall ? c_alg4_worksheet::YieldOfYears(*toCall, v(kCoupon), v(kPrice), v(kCallPrice))
                   : std::nullopt;
        const std::optional<double> ytm =
            years ? c_alg4_worksheet::YieldOfYears(*years, v(kCoupon), v(kPrice), v(kParValue))
                  : std::nullopt;
        c_alg4_worksheet::Put(w, kYieldToCall, ytc);
        c_alg4_worksheet::Put(w, kYieldToMaturity, ytm);
        if (ytc && ytm) {
            c_alg4_worksheet::Put(w, kYieldToWorst, std::min(*ytm, *ytc));
        }
        break;
    }
    case 1802:
    case 1803: {
        // The prices after the shift are worked from the yield on the sheet with the problem's
        // own years, coupon and par, to the cent as the question quotes them; the measure takes
        // them with the price as entered, which a changed yield leaves where it is.
        const std::optional<std::int16_t> shift = whole(kRateShift);
        if (!shift) {
            break;
        }
        const CallableBondProblem& b = m_Bond;
        const double yield = v(kYield);
        const auto shifted = [&](int sign) -> std::optional<double> {
            const auto y = static_cast<float>(yield);
            const std::optional<float> cents =
                sign > 0 ? CalcPriceYieldUp(b.years, y, b.coupon, b.parValue, *shift)
                         : CalcPriceYieldDown(b.years, y, b.coupon, b.parValue, *shift);
            return cents ? std::optional<double>(AsShown(*cents, kPriceDecimals)) : std::nullopt;
        };
        const std::optional<double> up = shifted(1);
        const std::optional<double> down = shifted(-1);
        if (!up || !down) {
            break;
        }
        c_alg4_worksheet::Put(w, kPriceYieldUp, *up);
        c_alg4_worksheet::Put(w, kPriceYieldDown, *down);
        if (m_templateId == 1802) {
            c_alg4_worksheet::Put(w, kMarketDuration,
                                  CalcMarketDuration(v(kPrice), *shift, *down, *up));
        } else {
            c_alg4_worksheet::Put(w, kMarketConvexity,
                                  CalcMarketConvexity(v(kPrice), *shift, *down, *up));
        }
        break;
    }
    case 1804:
        c_alg4_worksheet::Put(
            w, kDeltaUp,
            CalcDelta(v(kOptBondValue), v(kOptBondValueUp), v(kOptCallValue), v(kOptCallValueUp)));
        break;
    case 1805: {
        const std::optional<double> down = CalcDelta(v(kOptBondValue), v(kOptBondValueDown),
                                                     v(kOptCallValue), v(kOptCallValueDown));
        const std::optional<double> up =
            CalcDelta(v(kOptBondValue), v(kOptBondValueUp), v(kOptCallValue), v(kOptCallValueUp));
        if (up && down) {
            c_alg4_worksheet::Put(w, kGamma,
                                  CalcGamma(v(kOptBondValueUp), v(kOptBondValueDown), *up, *down));
        }
        break;
    }
    case 1806:
    case 1807:
    case 1808:
    case 1809: {
        const std::optional<std::int16_t> years = c_alg4_worksheet::TreeMaturity(whole(kTreeYears));
        if (!years) {
            break;
        }
        // The factors as the sheet gives them (a is shown, but p already carries it), or worked
        // from the volatility and the growth rate as the draw works them.
        const bool given = m_templateId == 1806 || m_templateId == 1808;
        const double up = given ? v(kUpFactor) : CalcUpFactor(v(kVolatility));
        const double down = given ? v(kDownFactor) : CalcDownFactor(v(kVolatility));
        const std::optional<double> p =
            given ? v(kUpProbability)
                  : CalcUpProbability(up, down, CalcGrowthFactor(v(kGrowthRate)));
        if (!p) {
            break;
        }
        RateTrees trees;
        c_alg4_worksheet::ReportTree(w,
                                     ValueCallableBond(up, down, *p, v(kYield), *years,
                                                       5.0 * v(kCouponRate), v(kCallPrice), trees),
                                     m_templateId == 1808 || m_templateId == 1809);
        break;
    }
    // The sheets take the plain differences, without the model's floor at zero: a bond worth
    // less than the call price shows what that leaves. The problem's own figures never meet the
    // floor, since the draw keeps only bonds worth more than the call price.
    case 1810:
        c_alg4_worksheet::Put(w, kIntrinsicValue, v(kBondValue) - v(kCallPrice));
        break;
    case 1811:
        c_alg4_worksheet::Put(w, kTimeValue, v(kCallValue) - (v(kBondValue) - v(kCallPrice)));
        break;
    case 1812:
        c_alg4_worksheet::Put(w, kOptionAdjDuration,
                              CalcOptionAdjDuration(v(kOptBondValue), v(kModifiedDuration),
                                                    v(kOptCallableValue), v(kDeltaUp)));
        break;
    case 1813:
        c_alg4_worksheet::Put(w, kOptionAdjConvexity,
                              CalcOptionAdjConvexity(v(kOptBondValue), v(kModifiedDuration),
                                                     v(kConvexity), v(kOptCallableValue),
                                                     v(kDeltaUp), v(kGamma)));
        break;
    default:
        break;
    }
}

} // namespace marovin
