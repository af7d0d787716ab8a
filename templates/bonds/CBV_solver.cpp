// The bond worksheet solved. Every result of the current id is worked from the figures the
// worksheet holds at the moment of the call, with the very procedures the draw used, so a
// worksheet left as drawn shows the problem's own results and one the student has changed shows
// what the change does. Inputs are read by their position in the sheet's declaration order (from
// 1), results are reported by name, and the result the problem asks for is always reported last:
// the graphsheet plots the last value a solve reports. Some ids read a result back after
// reporting it, so that a later step works with exactly the figure the window holds; the window
// stores what it is told into the variable list the figures are read from.
//
// Nothing here writes to the template: solving or plotting never alters the problem, its answers
// or its record.

#include "templates/bonds/CBV.h"

#include "platform/Numbers.h"

#include <cmath>
#include <cstdint>
#include <optional>

namespace marovin {
namespace cbv_solver {
namespace {

// 1000-1007. The face value is on every one of these worksheets (fixed at 1000 there).
void SolveValuation(std::int16_t id, const SheetFigures& w) {
    switch (id) {
    case 1000: // Coupon, Rate, Maturity, FaceVal
        w.Report("MarkVal", CBV::CalcBondPrice(w.Single(3), w.Single(2), w.Single(1), w.Single(4)));
        break;
    case 1001: // as 1000
        w.Report("PPQ",
                 CBV::CalcPercentPriceQuote(w.Single(3), w.Single(2), w.Single(1), w.Single(4)));
        break;
    case 1002: // Rate, Maturity, FaceVal
        w.Report("ZCMV", CBV::CalcZeroCouponValue(w.Single(2), w.Single(1), w.Single(3)));
        break;
    case 1003: // Coupon, Rate, Maturity, DaysNext, FaceVal
        w.Report("CleanPrice",
                 CBV::CalcCleanPrice(w.Single(3), w.Single(2), w.Single(1), w.Single(5),
                                     CBV::CalcPeriodFraction(w.Single(4))));
        break;
    case 1004: // Coupon, DaysNext
        w.Report("AccrInt", CBV::CalcAccruedInterest(w.Single(1),
                                                     CBV::CalcDaysSinceCoupon(CInt(w.Single(2)))));
        break;
    case 1005: { // Coupon, Rate, Maturity, DaysNext, FaceVal
        const float accrued =
            CBV::CalcAccruedInterest(w.Single(1), CBV::CalcDaysSinceCoupon(CInt(w.Single(4))));
        const float clean = CBV::CalcCleanPrice(w.Single(3), w.Single(2), w.Single(1), w.Single(5),
                                                CBV::CalcPeriodFraction(w.Single(4)));
        w.Report("CleanPrice", clean);
        w.Report("AccrInt", accrued);
        w.Report("FullPrice", CBV::CalcFullPrice(w.Single(3), w.Single(2), w.Single(1), w.Single(5),
                                                 CBV::CalcPeriodFraction(w.Single(4))));
        break;
    }
    // The other way round from the draw: the coupon at which the bond is worth the price. The
    // price was rounded to cents, so the drawn coupon comes back to within that rounding.
    case 1006: // MarkVal, Rate, Maturity, FaceVal
        w.Report("Coupon",
                 CBV::CalcCouponFromPrice(w.Single(3), w.Single(2), w.Single(4), w.Single(1)));
        break;
    case 1007: // as 1006
        w.Report("CouponRate",
                 CBV::CalcCouponRateFromPrice(w.Single(3), w.Single(2), w.Single(4), w.Single(1)));
        break;
    default:
        break;
    }
}

// 1100-1107. Ids 1105-1107 show no face value; the bond's own par is redeemed.
void SolveYield(std::int16_t id, const SheetFigures& w, float face) {
    switch (id) {
    case 1100: { // MarkVal, CouponRate
        const float couponRate = w.Single(2);
        // The coupon from the rate exactly as the draw made it, so an untouched worksheet shows
        // the drawn current yield to the last bit.
        w.Report("CouponYield", CBV::CalcCurrentYield(CBV::CalcCoupon(couponRate), w.Single(1)));
        break;
    }
    case 1101: // MarkVal, Coupon, Maturity, FaceVal
        w.Report("YTM",
                 CBV::CalcYieldToMaturity(w.Single(3), w.Single(2), w.Single(4), w.Single(1)));
        break;
    case 1102: // as 1101
        w.Report("EAY", CBV::CalcEquivalentAnnualYield(w.Single(3), w.Single(2), w.Single(4),
                                                       w.Single(1)));
        break;
    case 1103: // MarkVal, Coupon, CallPrice, CallYears
        w.Report("YTC", CBV::CalcYieldToCall(w.Single(2), w.Single(1), w.Single(3), w.Single(4)));
        break;
    case 1104: // MarkVal, Coupon, Maturity, FaceVal, CallYears, CallPrice; then YTM, YTC
        // The call first, though the worksheet lists the yield to maturity first: the worst of
        // the two is what the problem asks and goes last.
        w.Report("YTC", CBV::CalcYieldToCall(w.Single(2), w.Single(1), w.Single(6), w.Single(5)));
        w.Report("YTM",
                 CBV::CalcYieldToMaturity(w.Single(3), w.Single(2), w.Single(4), w.Single(1)));
        w.Report("YTW", CBV::CalcYieldToWorst(w.Single(7), w.Single(8)));
        break;
    case 1105: // MarkVal, Coupon, Maturity, ReinvestRate
        w.Report("TotalReturnToMaturity",
                 CBV::CalcTotalReturnToMaturity(w.Single(3), w.Single(2), face, w.Single(1),
                                                w.Single(4)));
        break;
    case 1106: // Coupon, Maturity, Horizon, YTMSale
        // A horizon at or past maturity is priced by the same formula: no bound is the solver's.
        w.Report("SalePrice",
                 CBV::CalcSalePrice(w.Single(2), w.Single(1), face, w.Single(3), w.Single(4)));
        break;
    case 1107: { // MarkVal, Coupon, Maturity, ReinvestRate, Horizon, YTMSale
        // The sale price is a step only: this worksheet has no box for it.
        const float sale =
            CBV::CalcSalePrice(w.Single(3), w.Single(2), face, w.Single(5), w.Single(6));
        w.Report("TotalReturnToHorizon",
                 CBV::CalcTotalReturnToHorizon(w.Single(2), w.Single(1), w.Single(5), w.Single(4),
                                               sale));
        break;
    }
    default:
        break;
    }
}

// 1200-1213. From 1202 on the price is solved first and read back, so every later step prices
// from the figure the worksheet shows.
void SolveVolatility(std::int16_t id, const SheetFigures& w, float face, float oneBasisPoint) {
    // The procedures that move the yield take the face as a whole number.
    const std::int16_t wholeFace = CInt(face);
    const float yield = w.Single("Rate");
    const float years = w.Single("Maturity");
    if ((id == 1200 || id == 1201) && w.Plotting()) {
        // The price the question gives is the bond's own at its coupon, term and yield: a point
        // of a graph that moves one of those prices the bond at the point's yield, and one that
        // moves the price takes the yield at which the bond is worth it, so that every point is
        // a bond priced at its yield. Both then go through the sheet's own procedure.
        const float coupon = w.Single("Coupon");
        float pointYield = yield;
        float price = 0.0f;
        if (w.PlottedVariable() == "MarkVal") {
            price = w.Single("MarkVal");
            const std::optional<float> atPrice = CBV::YieldAtPrice(years, coupon, face, price);
            if (!atPrice) {
                return;
            }
            pointYield = *atPrice;
        } else {
            price = CBV::CalcBondPrice(years, yield, coupon, face);
        }
        if (id == 1200) {
            w.Report("PriceOneBasisPointChange",
                     CBV::CalcPriceValueBasisPoint(pointYield, oneBasisPoint, coupon, years, price,
                                                   wholeFace));
        } else {
            w.Report("PercentPriceSmallChange",
                     CBV::CalcPercentPriceChange(pointYield, w.Single("SmallChangeInBasisPoints"),
                                                 coupon, years, price, wholeFace));
        }
        return;
    }
    switch (id) {
    case 1200:
        // The direction is the problem's: the worksheet has no box for it.
        w.Report("PriceOneBasisPointChange",
                 CBV::CalcPriceValueBasisPoint(yield, oneBasisPoint, w.Single("Coupon"), years,
                                               w.Single("MarkVal"), wholeFace));
        return;
    case 1201:
        w.Report("PercentPriceSmallChange",
                 CBV::CalcPercentPriceChange(yield, w.Single("SmallChangeInBasisPoints"),
                                             w.Single("Coupon"), years, w.Single("MarkVal"),
                                             wholeFace));
        return;
    case 1202:
    case 1203:
    case 1204:
    case 1205:
    case 1206:
    case 1207:
    case 1208:
    case 1209:
    case 1210:
    case 1211:
    case 1212:
    case 1213:
        break;
    default:
        return;
    }

    // Only the duration and convexity worksheets let the student change the face, and the
    // coupon is the rate's share of the face the sheet holds.
    const bool faceOnSheet = id == 1202 || id == 1203 || id == 1204 || id == 1207 || id == 1208;
    const float f = faceOnSheet ? w.Single("FaceVal") : face;
    const float coupon = CBV::CalcCouponOnFace(w.Single("CouponRate"), f);
    w.Report("MarkVal", CBV::CalcBondPrice(years, yield, coupon, f));
    const float price = w.Single("MarkVal");
    const auto modified = [&] { return CBV::CalcModifiedDuration(years, coupon, yield, f, price); };
    const auto convexity = [&] { return CBV::CalcConvexity(years, coupon, yield, f, price); };

    switch (id) {
    case 1202:
        w.Report("MacaulayDuration", CBV::CalcMacaulayDuration(years, coupon, yield, f, price));
        break;
    case 1203:
        w.Report("ModifiedDuration", modified());
        break;
    case 1204:
        // The duration in half-years is a step only: this worksheet has no box for it.
        w.Report("AnnualDuration", CBV::CalcAnnualDuration(years, coupon, yield, f, price));
        break;
    case 1205:
    case 1206: {
        const float shown = modified();
        const float change = w.Single("SmallChangeInBasisPoints");
        w.Report("ModifiedDuration", shown);
        if (id == 1205) {
            w.Report("PerPriceModDurSmallChange", CBV::CalcPercentChangeByDuration(shown, change));
        } else {
            w.Report("PriceModDurationSmallChange",
                     CBV::CalcDollarChangeByDuration(shown, price, change));
        }
        break;
    }
    case 1207:
        w.Report("Convexity", convexity());
        break;
    case 1208:
        w.Report("AnnualConvexity", CBV::CalcAnnualConvexity(years, coupon, yield, f, price));
        break;
    case 1209:
        w.Report("ModifiedDuration", modified());
        w.Report("Convexity", convexity());
        w.Report("PercentPriceLargeChange",
                 CBV::CalcPercentChangeDurConv(w.Single("ModifiedDuration"),
                                               w.Whole("LargeChangeInBasisPoints"),
                                               w.Single("Convexity")));
        break;
    default: { // 1210-1213: the prices either side of the yield, then the approximation
        const float increase = w.Single("SmallIncInBasisPoints");
        w.Report("PMinus", CBV::CalcPriceYieldDown(yield, increase, coupon, years, wholeFace));
        w.Report("PPlus", CBV::CalcPriceYieldUp(yield, increase, coupon, years, wholeFace));
        const float down = w.Single("PMinus");
        const float up = w.Single("PPlus");
        if (id == 1210 || id == 1211) {
            w.Report("ApproxDuration", CBV::CalcApproxDuration(down, up, price, increase));
        } else {
            w.Report("ApproxConvexity", CBV::CalcApproxConvexity(down, up, price, increase));
        }
        break;
    }
    }
}

} // namespace
} // namespace cbv_solver

void CBV::Solve(const SheetFigures& w) const {
    const std::int16_t id = m_templateId;
    if (id >= 1000 && id <= 1007) {
        cbv_solver::SolveValuation(id, w);
    } else if (id >= 1100 && id <= 1107) {
        cbv_solver::SolveYield(id, w, m_FaceValue);
    } else {
        cbv_solver::SolveVolatility(id, w, m_FaceValue, m_OneBasisPoint);
    }
}

} // namespace marovin
