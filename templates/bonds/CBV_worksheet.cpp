// The bond worksheets: which formula picture and which variables each of the thirty sub-topics
// declares. The declaration order is the contract with SolveEquation (CBV_solver.cpp), which reads
// the inputs by position and reports its results by name, the id's own result last; the
// graphsheet plots that last result and offers every input of display mode 1 as its axis.

#include "templates/bonds/CBV.h"

#include "core/CForVar.h"
#include "core/EquationForm.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace marovin {
namespace {

// One AddVarAndResource call. Bounds and steps keep the number type the window is handed: whole
// numbers as 16-bit integers, the fractional steps as doubles.
struct Declaration {
    const char* name;
    Variant value;
    std::int16_t type;
    std::int16_t decimals;
    bool solve;
    Variant lower;
    Variant upper;
    Variant step;
    const char* prefix;
    const char* suffix;
    std::int16_t picture;
    std::int16_t displayMode;
};

struct Layout {
    const char* formula = nullptr;
    std::vector<Declaration> vars;
};

Variant Whole(int value) {
    return static_cast<std::int16_t>(value);
}

// The inputs, as the student finds them on the worksheets. Rows that share a variable name
// differ only in a bound, a step, or the picture of the formula they stand in.
enum class Given {
    Coupon,
    CouponHalves, // steps by half a dollar
    Rate,
    CouponRate,
    Maturity,
    MaturityFrom2,
    MaturityFrom2N, // drawn as the n of the total-return formulas
    FaceFixed,
    FaceFree,
    PriceVB, // the bond value V_B of the valuation formula
    Price,   // the market price P
    PriceAboveCoupon,
    PriceStar, // the P* of the total return to maturity
    DaysNext,
    CallPrice,
    CallYears,
    ReinvestRate,
    Horizon,
    YieldAtSale,
    SmallChange, // signed: the yield moves the drawn way
    LargeChange,
    SmallIncrease, // a size: the prices are taken either side of the yield
};

// The results. Every one is solved for and shows "?" until solved; its bounds and step never
// show, since a solved box can be neither edited nor stepped.
enum class Found {
    BondValue,
    PercentPriceQuote,
    ZeroCouponValue,
    CleanPrice,
    AccruedInterest,
    FullPrice,
    Coupon,
    CouponRate,
    CurrentYield,
    YieldToMaturity,
    EquivalentAnnualYield,
    YieldToCall,
    YieldToWorst,
    TotalReturnToMaturity,
    SalePrice,
    TotalReturnToHorizon,
    Price,
    PriceValueBasisPoint,
    PercentPriceChange,
    MacaulayDuration,
    ModifiedDuration,
    AnnualDuration,
    PercentChangeByDuration,
    DollarChangeByDuration,
    Convexity,
    AnnualConvexity,
    PercentChangeDurConv,
    PriceYieldDown,
    PriceYieldUp,
    ApproxDuration,
    ApproxConvexity,
};

Declaration Input(const char* name, Variant value, std::int16_t type, int lower, int upper,
                  Variant step, const char* prefix, const char* suffix, int picture) {
    // Whole numbers show no decimals, amounts and rates two.
    return {name,
            std::move(value),
            type,
            static_cast<std::int16_t>(type == 0 ? 0 : 2),
            false,
            Whole(lower),
            Whole(upper),
            std::move(step),
            prefix,
            suffix,
            static_cast<std::int16_t>(picture),
            1};
}

Declaration Result(const char* name, float value, const char* prefix, const char* suffix,
                   int picture) {
    return {name,
            value,
            CForVar::kDecimal,
            2,
            true,
            Whole(0),
            Whole(0),
            Whole(0),
            prefix,
            suffix,
            static_cast<std::int16_t>(picture),
            1};
}

} // namespace

void CBV::DisplayEquation(EquationForm& frm) {
    const Variant cent = 0.01;
    const auto given = [this, &cent](Given g) -> Declaration {
        switch (g) {
        case Given::Coupon:
            return Input("Coupon", m_CouponPayment, 1, 30, 70, Whole(1), "$", "", 405);
        case Given::CouponHalves:
            return Input("Coupon", m_CouponPayment, 1, 30, 70, 0.5, "$", "", 405);
        case Given::Rate:
            return Input("Rate", m_MarketYield, 1, 6, 14, cent, "", "%", 402);
        case Given::CouponRate:
            return Input("CouponRate", m_CouponRate, 1, 6, 14, cent, "", "%", 416);
        case Given::Maturity:
            return Input("Maturity", m_YearsToMaturity, 0, 1, 30, Whole(1), "", " years", 406);
        case Given::MaturityFrom2:
            return Input("Maturity", m_YearsToMaturity, 0, 2, 30, Whole(1), "", " years", 406);
        case Given::MaturityFrom2N:
            return Input("Maturity", m_YearsToMaturity, 0, 2, 30, Whole(1), "", " years", 424);
        case Given::FaceFixed: {
            // Every valuation and yield formula is worked on a $1000 face, so the face is shown
            // but cannot move, nor be the graphsheet's axis.
            Declaration d = Input("FaceVal", m_FaceValue, 0, 1000, 1000, Whole(1), "$", "", 403);
            d.displayMode = CForVar::kNotPlottable;
            return d;
        }
        case Given::FaceFree:
            return Input("FaceVal", m_FaceValue, 0, 1, 5000, Whole(10), "$", "", 403);
        case Given::PriceVB:
            return Input("MarkVal", m_BondPrice, 1, 500, 1500, Whole(1), "$", "", 401);
        case Given::Price:
            return Input("MarkVal", m_BondPrice, 1, 500, 1500, Whole(1), "$", "", 408);
        case Given::PriceAboveCoupon: {
            // The floor is ten of the drawn coupons, fixed when the worksheet opens: changing the
            // coupon on the worksheet afterwards does not move it.
            Declaration d = Input("MarkVal", m_BondPrice, 1, 0, 1500, Whole(1), "$", "", 408);
            d.lower = 10.0f * m_CouponPayment;
            return d;
        }
        case Given::PriceStar:
            return Input("MarkVal", m_BondPrice, 1, 500, 1500, Whole(1), "$", "", 422);
        case Given::DaysNext:
            return Input("DaysNext", m_DaysToNextCoupon, 0, 1, 179, Whole(1), "", " days", 412);
        case Given::CallPrice:
            return Input("CallPrice", m_CallPrice, 1, 1000, 1400, Whole(1), "$", "", 418);
        case Given::CallYears:
            return Input("CallYears", m_YearsToCall, 0, 1, 30, Whole(1), "", " years", 419);
        case Given::ReinvestRate:
            return Input("ReinvestRate", m_ReinvestmentRate, 1, 8, 20, cent, "", "%", 423);
        case Given::Horizon:
            return Input("Horizon", m_HorizonYears, 0, 1, 16, Whole(1), "", " years", 426);
        case Given::YieldAtSale:
            return Input("YTMSale", m_HorizonYield, 1, 6, 14, cent, "", "%", 427);
        case Given::SmallChange:
            return Input("SmallChangeInBasisPoints", m_SignedSmallChangeBP, 0, -10, 10, Whole(1),
                         "", " points", 432);
        case Given::LargeChange:
            return Input("LargeChangeInBasisPoints", m_LargeChangeBP, 0, -400, 400, Whole(10), "",
                         " points", 432);
        case Given::SmallIncrease:
            return Input("SmallIncInBasisPoints", m_SmallChangeBP, 0, 1, 10, Whole(1), "",
                         " points", 432);
        }
        return {};
    };
    const auto found = [this](Found f) -> Declaration {
        switch (f) {
        case Found::BondValue:
            return Result("MarkVal", m_BondPrice, "$", "", 401);
        case Found::PercentPriceQuote:
            return Result("PPQ", m_PercentPriceQuote, "", "%", 401);
        case Found::ZeroCouponValue:
            return Result("ZCMV", m_ZeroCouponValue, "$", "", 401);
        case Found::CleanPrice:
            return Result("CleanPrice", m_CleanPrice, "$", "", 413);
        case Found::AccruedInterest:
            return Result("AccrInt", m_AccruedInterest, "$", "", 414);
        case Found::FullPrice:
            return Result("FullPrice", m_FullPrice, "$", "", 415);
        case Found::Coupon:
            return Result("Coupon", m_CouponPayment, "$", "", 405);
        case Found::CouponRate:
            return Result("CouponRate", m_CouponRate, "", "%", 416);
        case Found::CurrentYield: {
            Declaration d = Result("CouponYield", m_CurrentYield, "", "%", 407);
            d.lower = Whole(1);
            d.upper = Whole(100);
            d.step = Whole(1);
            return d;
        }
        case Found::YieldToMaturity:
            return Result("YTM", m_YieldToMaturity, "", "%", 409);
        case Found::EquivalentAnnualYield:
            return Result("EAY", m_EquivalentAnnualYield, "", "%", 417);
        case Found::YieldToCall:
            return Result("YTC", m_YieldToCall, "", "%", 420);
        case Found::YieldToWorst:
            return Result("YTW", m_YieldToWorst, "", "%", 421);
        case Found::TotalReturnToMaturity:
            return Result("TotalReturnToMaturity", m_TotalReturnToMaturity, "", "%", 425);
        case Found::SalePrice:
            return Result("SalePrice", m_SalePrice, "$", "", 428);
        case Found::TotalReturnToHorizon:
            return Result("TotalReturnToHorizon", m_TotalReturnToHorizon, "", "%", 429);
        case Found::Price:
            return Result("MarkVal", m_BondPrice, "$", "", 408);
        case Found::PriceValueBasisPoint:
            return Result("PriceOneBasisPointChange", m_PriceValueBasisPoint, "$", "", 430);
        case Found::PercentPriceChange:
            return Result("PercentPriceSmallChange", m_PercentPriceChange, "", "%", 431);
        case Found::MacaulayDuration:
            return Result("MacaulayDuration", m_MacaulayDuration, "", " half-yrs", 433);
        case Found::ModifiedDuration:
            return Result("ModifiedDuration", m_ModifiedDuration, "", "", 434);
        case Found::AnnualDuration:
            return Result("AnnualDuration", m_AnnualDuration, "", " years", 433);
        case Found::PercentChangeByDuration:
            return Result("PerPriceModDurSmallChange", m_PercentChangeByDuration, "", "%", 431);
        case Found::DollarChangeByDuration:
            return Result("PriceModDurationSmallChange", m_DollarChangeByDuration, "$", "", 430);
        case Found::Convexity:
            return Result("Convexity", m_Convexity, "", "", 435);
        case Found::AnnualConvexity:
            return Result("AnnualConvexity", m_AnnualConvexity, "", " years", 435);
        case Found::PercentChangeDurConv:
            return Result("PercentPriceLargeChange", m_PercentChangeDurConv, "", "%", 431);
        case Found::PriceYieldDown:
            return Result("PMinus", m_PriceYieldDown, "$", "", 436);
        case Found::PriceYieldUp:
            return Result("PPlus", m_PriceYieldUp, "$", "", 437);
        case Found::ApproxDuration:
            return Result("ApproxDuration", m_ApproxDuration, "", " years", 433);
        case Found::ApproxConvexity:
            return Result("ApproxConvexity", m_ApproxConvexity, "", "", 435);
        }
        return {};
    };
    const auto layout = [&](const char* formula, std::initializer_list<Given> inputs,
                            std::initializer_list<Found> results) {
        Layout l{formula, {}};
        for (const Given g : inputs) {
            l.vars.push_back(given(g));
        }
        for (const Found f : results) {
            l.vars.push_back(found(f));
        }
        return l;
    };

    using enum Given;
    using F = Found;
    Layout l;
    switch (m_templateId) {
    // Bond valuation.
    case 1000:
        l = layout("XBV_BV1", {Coupon, Rate, Maturity, FaceFixed}, {F::BondValue});
        break;
    case 1001:
        l = layout("XBV_BV3", {Coupon, Rate, Maturity, FaceFixed}, {F::PercentPriceQuote});
        break;
    case 1002:
        l = layout("XBV_BV4", {Rate, Maturity, FaceFixed}, {F::ZeroCouponValue});
        break;
    case 1003:
        l = layout("XBV_BV5", {Coupon, Rate, Maturity, DaysNext, FaceFixed}, {F::CleanPrice});
        break;
    case 1004:
        l = layout("XBV_AI1", {Coupon, DaysNext}, {F::AccruedInterest});
        break;
    case 1005:
        l = layout("XBV_AI2", {Coupon, Rate, Maturity, DaysNext, FaceFixed},
                   {F::CleanPrice, F::AccruedInterest, F::FullPrice});
        break;
    // One picture explains both the coupon and the coupon rate.
    case 1006:
        l = layout("XBV_CA1", {PriceVB, Rate, Maturity, FaceFixed}, {F::Coupon});
        break;
    case 1007:
        l = layout("XBV_CA1", {PriceVB, Rate, Maturity, FaceFixed}, {F::CouponRate});
        break;
    // Measuring bond yield.
    case 1100:
        l = layout("XBY_CY", {Price, CouponRate}, {F::CurrentYield});
        break;
    case 1101:
        l = layout("XBY_YTM", {PriceAboveCoupon, CouponHalves, MaturityFrom2, FaceFixed},
                   {F::YieldToMaturity});
        break;
    case 1102:
        l = layout("XBY_EAY", {Price, CouponHalves, MaturityFrom2, FaceFixed},
                   {F::EquivalentAnnualYield});
        break;
    case 1103:
        l = layout("XBY_YC1", {Price, CouponHalves, CallPrice, CallYears}, {F::YieldToCall});
        break;
    // The call is declared the other way round here than in 1103; the solver reads it so.
    case 1104:
        l = layout("XBY_YC2", {Price, CouponHalves, MaturityFrom2, FaceFixed, CallYears, CallPrice},
                   {F::YieldToMaturity, F::YieldToCall, F::YieldToWorst});
        break;
    case 1105:
        l = layout("XBY_HR1", {PriceStar, CouponHalves, MaturityFrom2N, ReinvestRate},
                   {F::TotalReturnToMaturity});
        break;
    case 1106:
        l = layout("XBY_HR2", {CouponHalves, MaturityFrom2N, Horizon, YieldAtSale}, {F::SalePrice});
        break;
    case 1107:
        l = layout("XBY_HR3", {Price, CouponHalves, Maturity, ReinvestRate, Horizon, YieldAtSale},
                   {F::TotalReturnToHorizon});
        break;
    // Bond price volatility. From 1202 on the price is solved first and the id's own result
    // last, which is the one the graphsheet plots.
    case 1200:
        l = layout("XBVO_PB1", {Price, Coupon, Maturity, Rate}, {F::PriceValueBasisPoint});
        break;
    case 1201:
        l = layout("XBVO_PB2", {Price, Coupon, Maturity, Rate, SmallChange},
                   {F::PercentPriceChange});
        break;
    case 1202:
        l = layout("XBVO_DU1", {CouponRate, Rate, MaturityFrom2, FaceFree},
                   {F::Price, F::MacaulayDuration});
        break;
    case 1203:
        l = layout("XBVO_DU2", {CouponRate, Rate, MaturityFrom2, FaceFree},
                   {F::Price, F::ModifiedDuration});
        break;
    case 1204:
        l = layout("XBVO_DU3", {CouponRate, Rate, MaturityFrom2, FaceFree},
                   {F::Price, F::AnnualDuration});
        break;
    case 1205:
        l = layout("XBVO_DP1", {CouponRate, Rate, Maturity, SmallChange},
                   {F::Price, F::ModifiedDuration, F::PercentChangeByDuration});
        break;
    case 1206:
        l = layout("XBVO_DP2", {CouponRate, Rate, Maturity, SmallChange},
                   {F::Price, F::ModifiedDuration, F::DollarChangeByDuration});
        break;
    case 1207:
        l = layout("XBVO_CO1", {CouponRate, Rate, MaturityFrom2, FaceFree},
                   {F::Price, F::Convexity});
        break;
    case 1208:
        l = layout("XBVO_CO2", {CouponRate, Rate, MaturityFrom2, FaceFree},
                   {F::Price, F::AnnualConvexity});
        break;
    case 1209:
        l = layout("XBVO_DC1", {CouponRate, Rate, MaturityFrom2, LargeChange},
                   {F::Price, F::ModifiedDuration, F::Convexity, F::PercentChangeDurConv});
        break;
    // The two approximations of each kind differ only in how much of the working the picture
    // shows.
    case 1210:
    case 1211:
        l = layout(m_templateId == 1210 ? "XBVO_AD1" : "XBVO_AD2",
                   {CouponRate, Rate, MaturityFrom2, SmallIncrease},
                   {F::Price, F::PriceYieldDown, F::PriceYieldUp, F::ApproxDuration});
        break;
    case 1212:
    case 1213:
        l = layout(m_templateId == 1212 ? "XBVO_AC1" : "XBVO_AC2",
                   {CouponRate, Rate, MaturityFrom2, SmallIncrease},
                   {F::Price, F::PriceYieldDown, F::PriceYieldUp, F::ApproxConvexity});
        break;
    default:
        // Only an object whose id was never set gets here (the factory makes bonds for the
        // thirty ids alone). Nothing is declared: the window itself reports a worksheet without
        // variables when it loads, so no second message is shown here.
        frm.Show();
        return;
    }

    frm.SetFormulaResourceId(std::string(l.formula));
    for (const Declaration& d : l.vars) {
        frm.AddVarAndResource(d.name, d.value, d.type, d.decimals, d.solve, d.lower, d.upper,
                              d.step, d.prefix, d.suffix, d.picture, d.displayMode);
    }
    frm.Titles("", "");
    frm.Show();
}

} // namespace marovin
