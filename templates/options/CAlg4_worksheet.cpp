// The callable-bond worksheet variables and the formulas of the sheets (the sheets themselves are
// rows of the table, CAlg4_table.cpp). Solve reads the inputs back by their position in the
// sheet's order (from 1) and reports the results by name, the asked one last. It works only from
// the figures on the sheet (and, for the market duration and convexity, the bond's own maturity
// and coupon, which that sheet does not show) and never writes to the template. A figure that
// does not exist for the student's inputs (no yield solves the price, a tree that cannot be
// built) is not reported: its box keeps its "?".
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
#include <optional>
#include <string>

namespace marovin {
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
std::optional<double> YieldOfYears(std::int16_t years, double coupon, double price,
                                   double redemption) {
    if (years < 1) {
        return std::nullopt;
    }
    return YieldOf(2 * years, coupon, price, redemption);
}

// The maturity of a tree sheet, or nothing, with the reason said, where the trees cannot hold
// it: a maturity beyond them is refused, never valued on part of a tree.
std::optional<std::int16_t> TreeMaturity(const SheetFigures& w) {
    const std::optional<std::int16_t> years = w.WholeInRange(1);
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

WorksheetVar CAlg4::SheetVariable(int key) const {
    const CallableBondProblem& b = m_Bond;
    switch (key) {
    case kYieldToCall:
        return Var(key, b.yieldToCall).Suffix("%");
    case kPrice: {
        // As quoted, to the cent: the market convexity is a difference of cents.
        WorksheetVar price =
            Money(key, AsShown(b.price, kPriceDecimals), WholeBound(500), WholeBound(1500));
        // A graph of the market duration or convexity prices the bond at the yield itself
        // (PlotMarketMeasure): the price box does not enter it.
        return MarketMeasureSheet() ? price.NotPlottable() : price;
    }
    case kCoupon:
        return Money(key, AsShown(b.coupon, 2), WholeBound(30), WholeBound(70)).Step(0.5);
    case kYearsToCall:
        return Var(key, b.yearsToCall)
            .Decimals(0)
            .Bounds(WholeBound(1), WholeBound(30))
            .Step(WholeBound(1))
            .Suffix(" years");
    case kCallPrice:
        return Money(key, b.callPrice, WholeBound(1000), WholeBound(1400));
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
        return Var(key, b.priceYieldUp).Prefix("$");
    case kPriceYieldDown:
        return Var(key, b.priceYieldDown).Prefix("$");
    case kRateShift:
        // Worked unrounded, the market duration and convexity hardly depend on the step: over
        // these 10 basis points they move in the fourth digit, a flat line on a graph. A graph
        // of them runs over the yield alone.
        return Var(key, b.rateShift)
            .Whole()
            .Bounds(WholeBound(1), WholeBound(10))
            .Step(WholeBound(1))
            .Suffix(" basis points")
            .NotPlottable();
    case kYield:
        return Rate(key, b.yield, WholeBound(6), WholeBound(14)).PlotAroundValue();
    case kMarketConvexity:
        return Var(key, b.marketConvexity);
    case kOptCallValueUp:
        return TreeCall(key, b.optCallValueUp);
    case kOptCallValueDown:
        return TreeCall(key, b.optCallValueDown);
    case kOptCallValue:
        return TreeCall(key, b.optCallValue);
    case kOptBondValue:
        return TreeBond(key, b.optBondValue);
    case kOptBondValueUp:
        return TreeBond(key, b.optBondValueUp);
    case kOptBondValueDown:
        return TreeBond(key, b.optBondValueDown);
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
        return Factor(key, b.upFactor, WholeBound(1), WholeBound(3));
    case kDownFactor:
        return Factor(key, b.downFactor, 0.1, WholeBound(1));
    case kGrowthFactor:
        return Factor(key, b.growthFactor, WholeBound(1), 1.5);
    case kUpProbability:
        return Factor(key, b.upProbability, WholeBound(0), WholeBound(1));
    case kTreeYears:
        return Var(key, b.treeYears)
            .Whole()
            .Bounds(WholeBound(1), WholeBound(kMaxTreeYears))
            .Step(WholeBound(1))
            .Suffix(" years");
    case kCouponRate:
        return Rate(key, b.couponRate, WholeBound(6), WholeBound(14));
    case kCallableValue:
        return Var(key, b.callableValue).Prefix("$");
    case kBondValue:
        // In cents, as the question prints it.
        return Money(key, AsShown(b.bondValue, 2), WholeBound(500), WholeBound(1500)).Step(0.01);
    case kGrowthRate:
        return Rate(key, b.growthRate, WholeBound(0), WholeBound(14));
    case kVolatility:
        return Rate(key, b.volatility, WholeBound(1), WholeBound(100));
    case kCallValue:
        return Money(key, AsShown(b.callValue, 2), WholeBound(0), WholeBound(500)).Step(0.01);
    case kIntrinsicValue:
        return Var(key, b.intrinsicValue).Prefix("$");
    case kTimeValue:
        return Var(key, b.timeValue).Prefix("$");
    case kOptionAdjDuration:
        return Var(key, b.optionAdjDuration);
    case kOptCallableValue:
        return TreeBond(key, b.optCallableValue);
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

bool CAlg4::MarketMeasureSheet() const {
    return m_templateId == 1802 || m_templateId == 1803;
}

void CAlg4::PlotMarketMeasure(const SheetFigures& w, std::int16_t shift) const {
    // The question quotes every price to the cent, and its answer is worked from those quotes;
    // a graph works the prices unrounded, the one at the yield itself among them, so that the
    // line shows the measure and not the cents' rounding (a convexity over one basis point
    // moves by hundreds for a cent).
    const double yield = w.Value(2);
    const double change = shift / 100.0;
    const std::optional<double> price =
        CalcBondValue(m_Bond.years, yield, m_Bond.coupon, m_Bond.parValue);
    const std::optional<double> up =
        CalcBondValue(m_Bond.years, yield + change, m_Bond.coupon, m_Bond.parValue);
    const std::optional<double> down =
        CalcBondValue(m_Bond.years, yield - change, m_Bond.coupon, m_Bond.parValue);
    if (!price || !up || !down) {
        return;
    }
    w.Report(kPriceYieldUp, *up);
    w.Report(kPriceYieldDown, *down);
    if (m_templateId == 1802) {
        Put(w, kMarketDuration, CalcMarketDuration(*price, shift, *down, *up));
    } else {
        Put(w, kMarketConvexity, CalcMarketConvexity(*price, shift, *down, *up));
    }
}

void CAlg4::Solve(const SheetFigures& w) const {
    switch (m_templateId) {
    case 1800: {
        const std::optional<std::int16_t> years = w.WholeInRange(1);
        if (years) {
            Put(w, kYieldToCall, YieldOfYears(*years, w.Value(2), w.Value(4), w.Value(3)));
        }
        break;
    }
    case 1801: {
        const std::optional<std::int16_t> toCall = w.WholeInRange(1);
        const std::optional<std::int16_t> years = w.WholeInRange(2);
        const std::optional<double> ytc =
            toCall ? YieldOfYears(*toCall, w.Value(5), w.Value(6), w.Value(3)) : std::nullopt;
        const std::optional<double> ytm =
            years ? YieldOfYears(*years, w.Value(5), w.Value(6), w.Value(4)) : std::nullopt;
        Put(w, kYieldToCall, ytc);
        Put(w, kYieldToMaturity, ytm);
        if (ytc && ytm) {
            Put(w, kYieldToWorst, std::min(*ytm, *ytc));
        }
        break;
    }
    case 1802:
    case 1803: {
        // The shifted prices are quoted in cents, and the duration and convexity are worked from
        // them as quoted (BondMath.h).
        const std::optional<std::int16_t> shift = w.WholeInRange(1);
        if (!shift) {
            break;
        }
        if (w.Plotting()) {
            PlotMarketMeasure(w, *shift);
            break;
        }
        const float yield = w.Single(2);
        const std::optional<float> up =
            CalcPriceYieldUp(m_Bond.years, yield, m_Bond.coupon, m_Bond.parValue, *shift);
        const std::optional<float> down =
            CalcPriceYieldDown(m_Bond.years, yield, m_Bond.coupon, m_Bond.parValue, *shift);
        if (!up || !down) {
            break;
        }
        w.Report(kPriceYieldUp, *up);
        w.Report(kPriceYieldDown, *down);
        const double price = w.Value(3);
        const double quotedUp = AsShown(*up, kPriceDecimals);
        const double quotedDown = AsShown(*down, kPriceDecimals);
        if (m_templateId == 1802) {
            Put(w, kMarketDuration, CalcMarketDuration(price, *shift, quotedDown, quotedUp));
        } else {
            Put(w, kMarketConvexity, CalcMarketConvexity(price, *shift, quotedDown, quotedUp));
        }
        break;
    }
    case 1804:
        Put(w, kDeltaUp, CalcDelta(w.Value(4), w.Value(3), w.Value(2), w.Value(1)));
        break;
    case 1805: {
        const std::optional<double> down =
            CalcDelta(w.Value(5), w.Value(6), w.Value(2), w.Value(3));
        const std::optional<double> up = CalcDelta(w.Value(5), w.Value(4), w.Value(2), w.Value(1));
        if (up && down) {
            Put(w, kGamma, CalcGamma(w.Value(4), w.Value(6), *up, *down));
        }
        break;
    }
    case 1806:
    case 1808: {
        // The factors as the sheet gives them; a is shown, but p already carries it.
        const std::optional<std::int16_t> years = TreeMaturity(w);
        if (!years) {
            break;
        }
        RateTrees trees;
        ReportTree(w,
                   ValueCallableBond(w.Value(4), w.Value(5), w.Value(7), w.Value(3), *years,
                                     5.0 * w.Value(2), w.Value(8), trees),
                   m_templateId == 1808);
        break;
    }
    case 1807:
    case 1809: {
        // The factors worked from the volatility and the growth rate, as the draw works them.
        const std::optional<std::int16_t> years = TreeMaturity(w);
        if (!years) {
            break;
        }
        const double up = CalcUpFactor(w.Value(5));
        const double down = CalcDownFactor(w.Value(5));
        const std::optional<double> p = CalcUpProbability(up, down, CalcGrowthFactor(w.Value(4)));
        if (!p) {
            break;
        }
        RateTrees trees;
        ReportTree(w,
                   ValueCallableBond(up, down, *p, w.Value(3), *years, 5.0 * w.Value(2), w.Value(6),
                                     trees),
                   m_templateId == 1809);
        break;
    }
    case 1810:
        Put(w, kIntrinsicValue, CalcIntrinsicValue(w.Value(1), w.Value(2)));
        break;
    case 1811:
        Put(w, kTimeValue, CalcTimeValue(w.Value(2), w.Value(1), w.Value(3)));
        break;
    case 1812:
        Put(w, kOptionAdjDuration,
            CalcOptionAdjDuration(w.Value(1), w.Value(2), w.Value(3), w.Value(4)));
        break;
    case 1813:
        Put(w, kOptionAdjConvexity,
            CalcOptionAdjConvexity(w.Value(1), w.Value(2), w.Value(3), w.Value(4), w.Value(5),
                                   w.Value(6)));
        break;
    default:
        break;
    }
}

} // namespace marovin
