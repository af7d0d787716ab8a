// The bond sub-topics, one row each: bond valuation (1000-1007), measuring bond yield
// (1100-1107) and bond price volatility (1200-1213). A row holds the wording builder and the
// correct value of what it asks, how an option shows the answer, the help and text pages, and the
// worksheet: the formula picture, the inputs in declaration order, then the results. The
// declaration order is the contract with Solve (CBV_solver.cpp), which reads the inputs by
// position and reports its results by name, the id's own result last; the graphsheet plots that
// last result and offers every input of display mode 1 as its axis.

#include "templates/bonds/CBV.h"

namespace marovin {

namespace cbv_table {
namespace {

using S = Sheet;

} // namespace
} // namespace cbv_table

std::vector<SubTopic<CBV>> CBV::ValuationRows() {
    using enum AnswerForm;
    // clang-format off
    return {
        // Bond valuation. One picture explains both the coupon and the coupon rate.
        {1000, 5, &CBV::QuestionBondValue, FieldValue<&CBV::m_BondPrice>, Money2, 4,
         "bv.htm#bv1", "bv0.htm",
         {cbv_table::S{"XBV_BV1", {kCoupon, kRate, kMaturity, kFaceFixed}, {kBondValue}}}},
        {1001, 5, &CBV::QuestionPercentPriceQuote, FieldValue<&CBV::m_PercentPriceQuote>,
         Percent2, 4, "bv1.htm#bv3", "bv1.htm",
         {cbv_table::S{"XBV_BV3", {kCoupon, kRate, kMaturity, kFaceFixed}, {kPercentPriceQuote}}}},
        {1002, 5, &CBV::QuestionZeroCouponValue, FieldValue<&CBV::m_ZeroCouponValue>,
         Money2, 4, "bv1.htm#bv4", "bv1.htm",
         {cbv_table::S{"XBV_BV4", {kRate, kMaturity, kFaceFixed}, {kZeroCouponValue}}}},
        {1003, 5, &CBV::QuestionPriceBetweenCoupons, FieldValue<&CBV::m_CleanPrice>,
         Money2, 4, "bv1.htm#bv5", "bv1.htm",
         {cbv_table::S{"XBV_BV5", {kCoupon, kRate, kMaturity, kDaysNext, kFaceFixed},
            {kCleanPrice}}}},
        {1004, 5, &CBV::QuestionAccruedInterest, FieldValue<&CBV::m_AccruedInterest>,
         Money2, 4, "bv1.htm#ai1", "bv1.htm",
         {cbv_table::S{"XBV_AI1", {kCoupon, kDaysNext}, {kAccruedInterest}}}},
        {1005, 5, &CBV::QuestionFullPrice, FieldValue<&CBV::m_FullPrice>, Money2, 4,
         "bv1.htm#ai2", "bv1.htm",
         {cbv_table::S{"XBV_AI2", {kCoupon, kRate, kMaturity, kDaysNext, kFaceFixed},
            {kCleanPrice, kAccruedInterest, kFullPrice}}}},
        {1006, 5, &CBV::QuestionCouponPayment, FieldValue<&CBV::m_CouponPayment>, Money2,
         4, "bv.htm#ca1", "bv0.htm",
         {cbv_table::S{"XBV_CA1", {kPriceVB, kRate, kMaturity, kFaceFixed}, {kCouponSolved}}}},
        {1007, 5, &CBV::QuestionCouponRate, FieldValue<&CBV::m_CouponRate>, Percent2, 4,
         "bv.htm#cb1", "bv0.htm",
         {cbv_table::S{"XBV_CA1", {kPriceVB, kRate, kMaturity, kFaceFixed}, {kCouponRateSolved}}}},
    };
    // clang-format on
}

std::vector<SubTopic<CBV>> CBV::YieldRows() {
    using enum AnswerForm;
    // A current yield solved for keeps the bounds and step a rate entered in percent has.
    const SheetVar currentYield =
        SheetVar(kCurrentYield).Bounds(WholeBound(1), WholeBound(100)).Step(WholeBound(1));
    // clang-format off
    return {
        // Measuring bond yield.
        {1100, 5, &CBV::QuestionCurrentYield, FieldValue<&CBV::m_CurrentYield>, Percent2,
         4, "bv.htm#cy", "bv2.htm",
         {cbv_table::S{"XBY_CY", {kPrice, kCouponRate}, {currentYield}}}},
        {1101, 5, &CBV::QuestionYieldToMaturity, FieldValue<&CBV::m_YieldToMaturity>,
         Percent2, 4, "bv.htm#ytm", "bv2.htm",
         {cbv_table::S{"XBY_YTM", {kPriceAboveCoupon, kCouponHalves, kMaturityFrom2, kFaceFixed},
            {kYieldToMaturity}}}},
        {1102, 5, &CBV::QuestionEquivalentAnnualYield,
         FieldValue<&CBV::m_EquivalentAnnualYield>, Percent2, 4, "bv.htm#ytm", "bv2.htm",
         {cbv_table::S{"XBY_EAY", {kPrice, kCouponHalves, kMaturityFrom2, kFaceFixed},
            {kEquivalentAnnualYield}}}},
        {1103, 5, &CBV::QuestionYieldToCall, FieldValue<&CBV::m_YieldToCall>, Percent2, 4,
         "bv2.htm#yc1", "bv2.htm",
         {cbv_table::S{"XBY_YC1", {kPrice, kCouponHalves, kCallPrice, kCallYears}, {kYieldToCall}}}},
        // The call is declared the other way round here than in 1103; the solver reads
        // it so.
        {1104, 4, &CBV::QuestionYieldToWorst, FieldValue<&CBV::m_YieldToWorst>, Percent2,
         4, "bv2.htm#yc2", "bv2.htm",
         {cbv_table::S{"XBY_YC2",
            {kPrice, kCouponHalves, kMaturityFrom2, kFaceFixed, kCallYears, kCallPrice},
            {kYieldToMaturity, kYieldToCall, kYieldToWorst}}}},
        {1105, 5, &CBV::QuestionTotalReturnToMaturity,
         FieldValue<&CBV::m_TotalReturnToMaturity>, Percent2, 4, "bv2.htm#hr1", "bv2.htm",
         {cbv_table::S{"XBY_HR1", {kPriceStar, kCouponHalves, kMaturityFrom2N, kReinvestRate},
            {kTotalReturnToMaturity}}}},
        {1106, 4, &CBV::QuestionSalePrice, FieldValue<&CBV::m_SalePrice>, Money2, 4,
         "bv2.htm#hr2", "bv2.htm",
         {cbv_table::S{"XBY_HR2", {kCouponHalves, kMaturityFrom2N, kHorizon, kYieldAtSale},
            {kSalePrice}}}},
        {1107, 5, &CBV::QuestionTotalReturnToHorizon,
         FieldValue<&CBV::m_TotalReturnToHorizon>, Percent2, 4, "bv2.htm#hr3", "bv2.htm",
         {cbv_table::S{"XBY_HR3",
            {kPrice, kCouponHalves, kMaturity, kReinvestRate, kHorizon, kYieldAtSale},
            {kTotalReturnToHorizon}}}},
    };
    // clang-format on
}

std::vector<SubTopic<CBV>> CBV::VolatilityRows() {
    using enum AnswerForm;
    // clang-format off
    return {
        // Bond price volatility. Price changes for a few basis points are fractions of a
        // percent: a third decimal keeps their options apart. From 1202 on the price is
        // solved first and the id's own result last, which is the one the graphsheet
        // plots; a change of the annual yield gives the approximate duration in years.
        {1200, 5, &CBV::QuestionPriceValueBasisPoint,
         FieldValue<&CBV::m_PriceValueBasisPoint>, Money2, 4, "bv3.htm#pb1", "bv3.htm",
         {cbv_table::S{"XBVO_PB1", {kPrice, kCoupon, kMaturity, kRate}, {kPriceValueBasisPoint}}}},
        {1201, 5, &CBV::QuestionPercentPriceChange, FieldValue<&CBV::m_PercentPriceChange>,
         Percent3, 4, "bv3.htm#pb2", "bv3.htm",
         {cbv_table::S{"XBVO_PB2", {kPrice, kCoupon, kMaturity, kRate, kSmallChange},
            {kPercentPriceChange}}}},
        {1202, 10, &CBV::QuestionMacaulayDuration, FieldValue<&CBV::m_MacaulayDuration>,
         HalfYears2, 4, "bv3.htm#du1", "bv3.htm",
         {cbv_table::S{"XBVO_DU1", {kCouponRate, kRate, kMaturityFrom2, kFaceFree},
            {kPriceSolved, kMacaulayDuration}}}},
        {1203, 10, &CBV::QuestionModifiedDuration, FieldValue<&CBV::m_ModifiedDuration>,
         Fixed2, 4, "bv3.htm#du2", "bv3.htm",
         {cbv_table::S{"XBVO_DU2", {kCouponRate, kRate, kMaturityFrom2, kFaceFree},
            {kPriceSolved, kModifiedDuration}}}},
        {1204, 10, &CBV::QuestionAnnualizedDuration, FieldValue<&CBV::m_AnnualDuration>,
         Years2, 4, "bv3.htm#du3", "bv3.htm",
         {cbv_table::S{"XBVO_DU3", {kCouponRate, kRate, kMaturityFrom2, kFaceFree},
            {kPriceSolved, kAnnualDuration}}}},
        {1205, 5, &CBV::QuestionPercentChangeModDuration,
         FieldValue<&CBV::m_PercentChangeByDuration>, Percent3, 4, "bv3.htm#dp1",
         "bv3.htm",
         {cbv_table::S{"XBVO_DP1", {kCouponRate, kRate, kMaturity, kSmallChange},
            {kPriceSolved, kModifiedDuration, kPercentChangeByDuration}}}},
        {1206, 5, &CBV::QuestionDollarChangeModDuration,
         FieldValue<&CBV::m_DollarChangeByDuration>, Money2, 4, "bv3.htm#dp2", "bv3.htm",
         {cbv_table::S{"XBVO_DP2", {kCouponRate, kRate, kMaturity, kSmallChange},
            {kPriceSolved, kModifiedDuration, kDollarChangeByDuration}}}},
        {1207, 10, &CBV::QuestionConvexity, FieldValue<&CBV::m_Convexity>, Fixed2, 4,
         "bv3.htm#co1", "bv3.htm",
         {cbv_table::S{"XBVO_CO1", {kCouponRate, kRate, kMaturityFrom2, kFaceFree},
            {kPriceSolved, kConvexity}}}},
        // A convexity is in years squared, which the question says; its options carry no unit.
        {1208, 10, &CBV::QuestionAnnualConvexity, FieldValue<&CBV::m_AnnualConvexity>,
         Fixed2, 4, "bv3.htm#co2", "bv3.htm",
         {cbv_table::S{"XBVO_CO2", {kCouponRate, kRate, kMaturityFrom2, kFaceFree},
            {kPriceSolved, kAnnualConvexity}}}},
        {1209, 5, &CBV::QuestionChangeDurationConvexity,
         FieldValue<&CBV::m_PercentChangeDurConv>, Percent2, 4, "bv3.htm#dc1", "bv3.htm",
         {cbv_table::S{"XBVO_DC1", {kCouponRate, kRate, kMaturityFrom2, kLargeChange},
            {kPriceSolved, kModifiedDuration, kConvexity, kPercentChangeDurConv}}}},
        // The two approximations of each kind differ only in how much of the working the
        // picture shows.
        {1210, 5, &CBV::QuestionApproxDurationI, FieldValue<&CBV::m_ApproxDuration>,
         Years2, 4, "bv3.htm#ad12", "bv3.htm",
         {cbv_table::S{"XBVO_AD1", {kCouponRate, kRate, kMaturityFrom2, kSmallIncrease},
            {kPriceSolved, kPriceYieldDown, kPriceYieldUp, kApproxDuration}}}},
        {1211, 5, &CBV::QuestionApproxDurationII, FieldValue<&CBV::m_ApproxDuration>,
         Years2, 4, "bv3.htm#ad12", "bv3.htm",
         {cbv_table::S{"XBVO_AD2", {kCouponRate, kRate, kMaturityFrom2, kSmallIncrease},
            {kPriceSolved, kPriceYieldDown, kPriceYieldUp, kApproxDuration}}}},
        {1212, 5, &CBV::QuestionApproxConvexityI, FieldValue<&CBV::m_ApproxConvexity>,
         Fixed2, 4, "bv3.htm#ac12", "bv3.htm",
         {cbv_table::S{"XBVO_AC1", {kCouponRate, kRate, kMaturityFrom2, kSmallIncrease},
            {kPriceSolved, kPriceYieldDown, kPriceYieldUp, kApproxConvexity}}}},
        {1213, 5, &CBV::QuestionApproxConvexityII, FieldValue<&CBV::m_ApproxConvexity>,
         Fixed2, 4, "bv3.htm#ac12", "bv3.htm",
         {cbv_table::S{"XBVO_AC2", {kCouponRate, kRate, kMaturityFrom2, kSmallIncrease},
            {kPriceSolved, kPriceYieldDown, kPriceYieldUp, kApproxConvexity}}}},
    };
    // clang-format on
}

const FamilyTable<CBV>& CBV::Table() {
    static const FamilyTable<CBV> table{
        .code = "BV1",
        // The largest figures of the answers (prices up to $20,000; returns and price changes up
        // to 1,000 %; durations up to 500 years or half-years; convexities up to 10,000 either
        // way) and the 30 % the wrong answers reach beyond them.
        .largestOptions = {.money = 3e4, .rate = 2e3, .periods = 1e3, .number = 2e4},
        .rows = JoinedRows({ValuationRows(), YieldRows(), VolatilityRows()}),
        // Only an object whose id was never set reaches the members with an id outside the
        // table (the factory makes bonds for the thirty ids alone). The worksheet then declares
        // nothing and the window reports it; the pages open on the bare folders' index.
        .outside = {.wordings = 0,
                    .numProbs = kSaysUnknownId,
                    .question = kSaysUnknownId,
                    .correct = SaysInternalError("CBV:CorrectSolution:  Unknown template"),
                    .answer = Says("Incorrect template"),
                    .worksheet = kSaysNothing,
                    .solve = kSaysNothing,
                    .help = kSaysNothing,
                    .text = kSaysNothing},
        .choiceBelowOne = Says("CBV:GenerateQuestion:  invalid m_ProbChoice)"),
        .pictures = SheetPictures::Resources,
    };
    return table;
}

} // namespace marovin
