// The bond worksheet variables: each input as the student finds it on the sheets, and each
// result, which the kit declares as solved for ("?" until solved; its bounds and step never show,
// since a solved box can be neither edited nor stepped). Which variables a sub-topic's sheet
// declares, and in what order, is the table's (CBV_table.cpp).

#include "templates/bonds/CBV.h"

#include <cstdint>
#include <string>
#include <utility>

namespace marovin {
namespace cbv_worksheet {
namespace {

// An input. Whole numbers (type 0) show no decimals, amounts and rates two. Bounds go over as
// 16-bit integers; the step keeps the type it is given.
WorksheetVar Input(const char* name, Variant value, std::int16_t type, int lower, int upper,
                   Variant step, const char* prefix, const char* suffix, int picture) {
    // Var starts the variable from its name and value, and each call in the chain adds one display
    // setting. The bounds are wrapped with WholeBound, while the step is passed on as given.
    WorksheetVar var = Var(name, std::move(value))
                           .Bounds(WholeBound(lower), WholeBound(upper))
                           .Step(std::move(step))
                           .Prefix(prefix)
                           .Suffix(suffix)
                           .Picture(picture);
    // Any type other than CForVar::kWhole leaves the variable as the chain built it.
    if (type == CForVar::kWhole) {
        var.Whole();
    }
    return var;
}

// Sets only the value and how it is displayed. No bounds or step are given, because a solved box
// is neither edited nor stepped.
WorksheetVar Result(const char* name, float value, const char* prefix, const char* suffix,
                    int picture) {
    return Var(name, value).Prefix(prefix).Suffix(suffix).Picture(picture);
}

} // namespace
} // namespace cbv_worksheet

// Looks the key up among the inputs first. Any key not matched there goes on to ResultVariable, so
// a key is an input only if it is listed in this switch.
WorksheetVar CBV::SheetVariable(int key) const {
    // `cent` and `one` are the two common steps. `cent` is a plain 0.01 Variant, while `one` goes
    // through WholeBound like the bounds do.
    const Variant cent = 0.01;
    const Variant one = WholeBound(1);
    switch (key) {
    case kCoupon:
        return cbv_worksheet::Input("Coupon", m_CouponPayment, 1, 30, 70, one, "$", "", 405);
    // Same as kCoupon except for the step, which is passed as the double 0.5. The coupon therefore
    // moves in half dollars, for example 30, 30.5, 31.
    case kCouponHalves:
        return cbv_worksheet::Input("Coupon", m_CouponPayment, 1, 30, 70, 0.5, "$", "", 405);
    case kRate:
        return cbv_worksheet::Input("Rate", m_MarketYield, 1, 6, 14, cent, "", "%", 402);
    case kCouponRate:
        return cbv_worksheet::Input("CouponRate", m_CouponRate, 1, 6, 14, cent, "", "%", 416);
    // The three maturity cases below differ only in their lowest value (1 or 2 years) and in their
    // picture (406 or 424).
    case kMaturity:
        return cbv_worksheet::Input("Maturity", m_YearsToMaturity, 0, 1, 30, one, "", " years",
                                    406);
    case kMaturityFrom2:
        return cbv_worksheet::Input("Maturity", m_YearsToMaturity, 0, 2, 30, one, "", " years",
                                    406);
    case kMaturityFrom2N:
        return cbv_worksheet::Input("Maturity", m_YearsToMaturity, 0, 2, 30, one, "", " years",
                                    424);
    // Upper and lower bounds are both 1000, so stepping has nowhere to go.
    case kFaceFixed:
        // Every valuation and yield formula is worked on a $1000 face, so the face is shown but
        // cannot move, nor be the graphsheet's axis.
        return cbv_worksheet::Input("FaceVal", m_FaceValue, 0, 1000, 1000, one, "$", "", 403)
            .NotPlottable();
    // Face value ranges over 1 to 5000 in steps of 10, for example 1, 11, 21, and so on.
    case kFaceFree:
        return cbv_worksheet::Input("FaceVal", m_FaceValue, 0, 1, 5000, WholeBound(10), "$", "",
                                    403);
    // The three "MarkVal" inputs (kPriceVB, kPrice, kPriceStar) share name, value, bounds and
    // step. They differ only in picture: 401, 408 or 422.
    case kPriceVB:
        return cbv_worksheet::Input("MarkVal", m_BondPrice, 1, 500, 1500, one, "$", "", 401);
    case kPrice:
        return cbv_worksheet::Input("MarkVal", m_BondPrice, 1, 500, 1500, one, "$", "", 408);
    case kPriceAboveCoupon: {
        // The floor is ten of the drawn coupons, fixed when the worksheet opens: changing the
        // coupon on the worksheet afterwards does not move it.
        WorksheetVar var =
            cbv_worksheet::Input("MarkVal", m_BondPrice, 1, 0, 1500, one, "$", "", 408);
        // Replaces the lower bound of 0 that Input set. For example, a drawn coupon of 45 gives a
        // floor of 450, while the upper bound stays 1500.
        var.lower = 10.0f * m_CouponPayment;
        return var;
    }
    case kPriceStar:
        return cbv_worksheet::Input("MarkVal", m_BondPrice, 1, 500, 1500, one, "$", "", 422);
    case kDaysNext:
        return cbv_worksheet::Input("DaysNext", m_DaysToNextCoupon, 0, 1, 179, one, "", " days",
                                    412);
    case kCallPrice:
        return cbv_worksheet::Input("CallPrice", m_CallPrice, 1, 1000, 1400, one, "$", "", 418);
    case kCallYears:
        return cbv_worksheet::Input("CallYears", m_YearsToCall, 0, 1, 30, one, "", " years", 419);
    case kReinvestRate:
        return cbv_worksheet::Input("ReinvestRate", m_ReinvestmentRate, 1, 8, 20, cent, "", "%",
                                    423);
    case kHorizon:
        return cbv_worksheet::Input("Horizon", m_HorizonYears, 0, 1, 16, one, "", " years", 426);
    case kYieldAtSale:
        return cbv_worksheet::Input("YTMSale", m_HorizonYield, 1, 6, 14, cent, "", "%", 427);
    // kSmallChange and kLargeChange are the only inputs whose range goes below zero. Small changes
    // run from -10 to 10 in single points, and large ones from -400 to 400 in steps of 10.
    case kSmallChange:
        return cbv_worksheet::Input("SmallChangeInBasisPoints", m_SignedSmallChangeBP, 0, -10, 10,
                                    one, "", " points", 432);
    case kLargeChange:
        return cbv_worksheet::Input("LargeChangeInBasisPoints", m_LargeChangeBP, 0, -400, 400,
                                    WholeBound(10), "", " points", 432);
    // Unlike kSmallChange, this one starts at 1, so only increases can be chosen.
    case kSmallIncrease:
        return cbv_worksheet::Input("SmallIncInBasisPoints", m_SmallChangeBP, 0, 1, 10, one, "",
                                    " points", 432);
    default:
        return ResultVariable(key);
    }
}

// The results, each declared as solved for.
WorksheetVar CBV::ResultVariable(int key) const {
    // Called only for keys that SheetVariable's switch did not match.
    switch (key) {
    case kBondValue:
        // Uses the name "MarkVal" and the field m_BondPrice, the same as the price inputs, and
        // picture 401, the same as kPriceVB. kPriceSolved further down pairs the same name and
        // field with picture 408.
        return cbv_worksheet::Result("MarkVal", m_BondPrice, "$", "", 401);
    case kPercentPriceQuote:
        return cbv_worksheet::Result("PPQ", m_PercentPriceQuote, "", "%", 401);
    case kZeroCouponValue:
        return cbv_worksheet::Result("ZCMV", m_ZeroCouponValue, "$", "", 401);
    case kCleanPrice:
        return cbv_worksheet::Result("CleanPrice", m_CleanPrice, "$", "", 413);
    case kAccruedInterest:
        return cbv_worksheet::Result("AccrInt", m_AccruedInterest, "$", "", 414);
    case kFullPrice:
        return cbv_worksheet::Result("FullPrice", m_FullPrice, "$", "", 415);
    case kCouponSolved:
        // Has the same name, field and picture as the kCoupon input, so the coupon appears in one
        // shape whether it is given or solved.
        return cbv_worksheet::Result("Coupon", m_CouponPayment, "$", "", 405);
    case kCouponRateSolved:
        return cbv_worksheet::Result("CouponRate", m_CouponRate, "", "%", 416);
    case kCurrentYield:
        return cbv_worksheet::Result("CouponYield", m_CurrentYield, "", "%", 407);
    case kYieldToMaturity:
        return cbv_worksheet::Result("YTM", m_YieldToMaturity, "", "%", 409);
    case kEquivalentAnnualYield:
        return cbv_worksheet::Result("EAY", m_EquivalentAnnualYield, "", "%", 417);
    case kYieldToCall:
        return cbv_worksheet::Result("YTC", m_YieldToCall, "", "%", 420);
    case kYieldToWorst:
        return cbv_worksheet::Result("YTW", m_YieldToWorst, "", "%", 421);
    case kTotalReturnToMaturity:
        return cbv_worksheet::Result("TotalReturnToMaturity", m_TotalReturnToMaturity, "", "%",
                                     425);
    case kSalePrice:
        return cbv_worksheet::Result("SalePrice", m_SalePrice, "$", "", 428);
    case kTotalReturnToHorizon:
        return cbv_worksheet::Result("TotalReturnToHorizon", m_TotalReturnToHorizon, "", "%", 429);
    case kPriceSolved:
        return cbv_worksheet::Result("MarkVal", m_BondPrice, "$", "", 408);
    case kPriceValueBasisPoint:
        return cbv_worksheet::Result("PriceOneBasisPointChange", m_PriceValueBasisPoint, "$", "",
                                     430);
    case kPercentPriceChange:
        return cbv_worksheet::Result("PercentPriceSmallChange", m_PercentPriceChange, "", "%", 431);
    // The Macaulay duration is shown in half-years and the annual duration in years. Both share
    // picture 433 with ApproxDuration.
    case kMacaulayDuration:
        return cbv_worksheet::Result("MacaulayDuration", m_MacaulayDuration, "", " half-yrs", 433);
    case kModifiedDuration:
        return cbv_worksheet::Result("ModifiedDuration", m_ModifiedDuration, "", "", 434);
    case kAnnualDuration:
        return cbv_worksheet::Result("AnnualDuration", m_AnnualDuration, "", " years", 433);
    case kPercentChangeByDuration:
        return cbv_worksheet::Result("PerPriceModDurSmallChange", m_PercentChangeByDuration, "",
                                     "%", 431);
    case kDollarChangeByDuration:
        return cbv_worksheet::Result("PriceModDurationSmallChange", m_DollarChangeByDuration, "$",
                                     "", 430);
    case kConvexity:
        // Convexity, AnnualConvexity and ApproxConvexity all share picture 435 and carry no unit.
        return cbv_worksheet::Result("Convexity", m_Convexity, "", "", 435);
    case kAnnualConvexity:
        // In years squared, as the question says; no unit, as its options show none.
        return cbv_worksheet::Result("AnnualConvexity", m_AnnualConvexity, "", "", 435);
    case kPercentChangeDurConv:
        return cbv_worksheet::Result("PercentPriceLargeChange", m_PercentChangeDurConv, "", "%",
                                     431);
    // PMinus and PPlus take pictures 436 and 437, which no other result uses.
    case kPriceYieldDown:
        return cbv_worksheet::Result("PMinus", m_PriceYieldDown, "$", "", 436);
    case kPriceYieldUp:
        return cbv_worksheet::Result("PPlus", m_PriceYieldUp, "$", "", 437);
    case kApproxDuration:
        return cbv_worksheet::Result("ApproxDuration", m_ApproxDuration, "", " years", 433);
    // Every key not matched above, not only kApproxConvexity, returns this variable.
    default: // kApproxConvexity
        return cbv_worksheet::Result("ApproxConvexity", m_ApproxConvexity, "", "", 435);
    }
}

} // namespace marovin
