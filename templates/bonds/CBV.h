#pragma once

// The bond template: bond valuation (1000-1007), measuring bond yield (1100-1107) and bond price
// volatility (1200-1213). One draw (InitForVars) fills a whole bond with its market (maturity,
// coupon, yield, call, coupon dates, horizon, reinvestment, yield changes) and every result any
// of the thirty sub-topics asks for; the id then only picks the answer, the wording and the
// worksheet.
//
// Coupons are semi-annual on a $1000 face; a half-year is discounted by 1 + yield/200 and counts
// 180 days. Rates, yields and returns are annual percentages (9.25 means 9.25 %). Amounts are
// singles computed in double precision; every result is rounded once, halves up, to the decimals
// its option shows ("cents": two decimals). The calculation procedures read no field, so the
// worksheet solver computes with the same ones on the student's values.

#include "templates/FamilyTemplate.h"

#include <cstdint>
#include <optional>
#include <utility>
#include <string>

namespace marovin {

class CBV : public FamilyTemplate<CBV> {
public:
    CBV();

    // The thirty sub-topics: what each asks, its option form, pages and worksheet.
    static const FamilyTable<CBV>& Table();

    void InitForVars() override;
    void FormatForVars() override;

    // --- Calculation procedures (each a function of its arguments alone) ---------------------
    // Draws take one Rnd() each.
    static std::int16_t DrawYearsToMaturity();
    static float DrawCouponRate();
    static float DrawMarketYield();
    static float CalcCoupon(float couponRate);
    static float GetParValue();
    static float CalcBondPrice(float years, float yield, float coupon, float face);
    // The quotes, yields and clean price below are in cents or hundredths of a percent.
    static float CalcPercentPriceQuote(float years, float yield, float coupon, float face);
    static float CalcZeroCouponValue(float years, float yield, float face);
    static float CalcYieldToMaturity(float years, float coupon, float face, float price);
    static float CalcEquivalentAnnualYield(float years, float coupon, float face, float price);
    static float CalcCurrentYield(float coupon, float price);
    static float DrawCallPrice(float face);
    static float DrawYearsToCall(float years);
    static float CalcYieldToCall(float coupon, float price, float callPrice, float yearsToCall);
    static float CalcYieldToWorst(float yieldToMaturity, float yieldToCall);
    static std::int16_t DrawDaysToNextCoupon();
    static std::int16_t CalcDaysSinceCoupon(std::int16_t daysToNextCoupon);
    static float CalcAccruedInterest(float coupon, float daysSinceCoupon);
    static float CalcPeriodFraction(float daysToNextCoupon);
    static float CalcCleanPrice(float years, float yield, float coupon, float face, float fraction);
    static float CalcFullPrice(float years, float yield, float coupon, float face, float fraction);
    static std::int16_t DrawHorizonYears(float years);
    static float DrawHorizonYield();
    static float DrawReinvestmentRate();
    static float CalcSalePrice(float years, float coupon, float face, float horizonYears,
                               float horizonYield);
    static float CalcTotalReturnToMaturity(float years, float coupon, float face, float price,
                                           float reinvestmentRate);
    static float CalcTotalReturnToHorizon(float coupon, float price, float horizonYears,
                                          float reinvestmentRate, float salePrice);
    static std::int16_t DrawYieldDirection();
    static std::int16_t DrawLargeChangeBP(std::int16_t direction);
    static std::int16_t DrawSmallChangeBP();
    static std::int16_t CalcSignedChange(std::int16_t direction, float smallChange);
    static float CalcOneBasisPoint(std::int16_t direction);
    static std::string GetDirectionWord(std::int16_t direction);
    static float CalcPriceValueBasisPoint(float yield, float oneBasisPoint, float coupon,
                                          float years, float price, std::int16_t face);
    static float CalcPercentPriceChange(float yield, float signedChange, float coupon, float years,
                                        float price, std::int16_t face);
    static float CalcMacaulayDuration(float years, float coupon, float yield, float face,
                                      float price);
    static float CalcModifiedDuration(float years, float coupon, float yield, float face,
                                      float price);
    static float CalcAnnualDuration(float years, float coupon, float yield, float face,
                                    float price);
    static float CalcPercentChangeByDuration(float modifiedDuration, float signedChange);
    static float CalcDollarChangeByDuration(float modifiedDuration, float price,
                                            float signedChange);
    static float CalcConvexity(float years, float coupon, float yield, float face, float price);
    static float CalcAnnualConvexity(float years, float coupon, float yield, float face,
                                     float price);
    static float CalcPercentChangeDurConv(float modifiedDuration, std::int16_t largeChange,
                                          float convexity);
    static float CalcPriceYieldDown(float yield, float smallChange, float coupon, float years,
                                    std::int16_t face);
    static float CalcPriceYieldUp(float yield, float smallChange, float coupon, float years,
                                  std::int16_t face);
    static float CalcApproxDuration(float priceDown, float priceUp, float price, float smallChange);
    static float CalcApproxConvexity(float priceDown, float priceUp, float price,
                                     float smallChange);
    // The half-year coupon of an annual coupon rate on a face value: R x F / 200.
    static float CalcCouponOnFace(float couponRate, float face);
    static float CalcCouponFromPrice(float years, float yield, float face, float price);
    // The annual yield in percent at which the bond is worth `price`; none where no yield prices
    // it so.
    static std::optional<float> YieldAtPrice(float years, float coupon, float face, float price);
    // To hundredths of a percent.
    static float CalcCouponRateFromPrice(float years, float yield, float face, float price);

    // The five measures whose questions share the stories of the Macaulay duration.
    enum class Measure {
        Duration,
        ModifiedDuration,
        AnnualizedDuration,
        Convexity,
        AnnualConvexity
    };

protected:
    friend class FamilyTemplate<CBV>;

    // The table's rows: bond valuation, measuring bond yield, bond price volatility.
    static std::vector<SubTopic<CBV>> ValuationRows();
    static std::vector<SubTopic<CBV>> YieldRows();
    static std::vector<SubTopic<CBV>> VolatilityRows();

    void RecordBlock(RecordFields& r) override;
    bool WholeNumbersAsDrawn() const override;
    bool WordsAsWritten() const override;

    // The worksheet variables: the inputs as the student finds them on the sheets (variables
    // that share a name differ in a bound, a step or the picture of the formula they stand in),
    // then the results, from 100 on, each solved for.
    enum SheetKey : int {
        kCoupon,
        kCouponHalves, // steps by half a dollar
        kRate,
        kCouponRate,
        kMaturity,
        kMaturityFrom2,
        kMaturityFrom2N, // drawn as the n of the total-return formulas
        kFaceFixed,
        kFaceFree,
        kPriceVB, // the bond value V_B of the valuation formula
        kPrice,   // the market price P
        kPriceAboveCoupon,
        kPriceStar, // the P* of the total return to maturity
        kDaysNext,
        kCallPrice,
        kCallYears,
        kReinvestRate,
        kHorizon,
        kYieldAtSale,
        kSmallChange, // signed: the yield moves the drawn way
        kLargeChange,
        kSmallIncrease, // a size: the prices are taken either side of the yield
        kBondValue = 100,
        kPercentPriceQuote,
        kZeroCouponValue,
        kCleanPrice,
        kAccruedInterest,
        kFullPrice,
        kCouponSolved,
        kCouponRateSolved,
        kCurrentYield,
        kYieldToMaturity,
        kEquivalentAnnualYield,
        kYieldToCall,
        kYieldToWorst,
        kTotalReturnToMaturity,
        kSalePrice,
        kTotalReturnToHorizon,
        kPriceSolved,
        kPriceValueBasisPoint,
        kPercentPriceChange,
        kMacaulayDuration,
        kModifiedDuration,
        kAnnualDuration,
        kPercentChangeByDuration,
        kDollarChangeByDuration,
        kConvexity,
        kAnnualConvexity,
        kPercentChangeDurConv,
        kPriceYieldDown,
        kPriceYieldUp,
        kApproxDuration,
        kApproxConvexity,
    };
    WorksheetVar SheetVariable(int key) const;
    WorksheetVar ResultVariable(int key) const;
    // The formulas of the sheets, by the sub-topic's group.
    void Solve(const SheetFigures& w) const;

    // Drawn inputs and computed results, in the order of the draw.
    std::int16_t m_YearsToMaturity = 0;
    float m_CouponRate = 0;
    float m_MarketYield = 0;
    float m_CouponPayment = 0;
    float m_FaceValue = 0;
    float m_BondPrice = 0;
    float m_PercentPriceQuote = 0; // not in the record
    float m_ZeroCouponValue = 0;   // not in the record
    float m_YieldToMaturity = 0;
    float m_EquivalentAnnualYield = 0;
    float m_CurrentYield = 0;
    float m_CallPrice = 0;
    std::int16_t m_YearsToCall = 0;
    float m_YieldToCall = 0;
    float m_YieldToWorst = 0;
    std::int16_t m_DaysToNextCoupon = 0;
    std::int16_t m_DaysSinceCoupon = 0;
    float m_AccruedInterest = 0; // not in the record
    float m_PeriodFraction = 0;
    float m_CleanPrice = 0;
    float m_FullPrice = 0;
    std::int16_t m_HorizonYears = 0;
    float m_HorizonYield = 0;
    float m_ReinvestmentRate = 0;
    float m_SalePrice = 0;
    float m_TotalReturnToMaturity = 0;
    float m_TotalReturnToHorizon = 0;
    std::int16_t m_YieldDirection = 0;
    std::int16_t m_LargeChangeBP = 0;
    std::int16_t m_SmallChangeBP = 0;
    std::int16_t m_SignedSmallChangeBP = 0;
    float m_OneBasisPoint = 0;
    std::string m_DirectionWord;
    float m_PriceValueBasisPoint = 0;
    float m_PercentPriceChange = 0;
    float m_MacaulayDuration = 0;
    float m_ModifiedDuration = 0;
    float m_AnnualDuration = 0;
    float m_PercentChangeByDuration = 0;
    float m_DollarChangeByDuration = 0;
    float m_Convexity = 0;
    float m_AnnualConvexity = 0;
    float m_PercentChangeDurConv = 0;
    float m_PriceYieldDown = 0;
    float m_PriceYieldUp = 0;
    float m_ApproxDuration = 0;
    float m_ApproxConvexity = 0;
    // Name-table entries of the stories, drawn once a problem.
    std::int16_t m_NameIdx = 0;
    std::int16_t m_FemaleIdx = 0;
    std::int16_t m_MaleIdx = 0;
    std::int16_t m_CorpIdx = 0;

    // Display texts, rebuilt by FormatForVars from the fields above; never stored.
    std::string m_YearsToMaturityText;
    std::string m_CouponRateText;
    std::string m_MarketYieldText;
    std::string m_CouponPaymentText;
    std::string m_FaceValueText;
    std::string m_BondPriceText;
    std::string m_PercentPriceQuoteText;
    std::string m_ZeroCouponValueText;
    std::string m_YieldToMaturityText;
    std::string m_EquivalentAnnualYieldText;
    std::string m_CurrentYieldText;
    std::string m_CallPriceText;
    std::string m_YearsToCallText;
    std::string m_YieldToCallText;
    std::string m_YieldToWorstText;
    std::string m_DaysToNextCouponText;
    std::string m_DaysSinceCouponText;
    std::string m_AccruedInterestText;
    std::string m_PeriodFractionText;
    std::string m_CleanPriceText;
    std::string m_FullPriceText;
    std::string m_HorizonYearsText;
    std::string m_HorizonYieldText;
    std::string m_ReinvestmentRateText;
    std::string m_SalePriceText;
    std::string m_TotalReturnToMaturityText;
    std::string m_TotalReturnToHorizonText;
    std::string m_YieldDirectionText;
    std::string m_LargeChangeBPText;
    std::string m_SmallChangeBPText;
    std::string m_SignedSmallChangeBPText;
    std::string m_OneBasisPointText;
    std::string m_DirectionWordText;
    std::string m_PriceValueBasisPointText;
    std::string m_PercentPriceChangeText;
    std::string m_MacaulayDurationText;
    std::string m_ModifiedDurationText;
    std::string m_AnnualDurationText;
    std::string m_PercentChangeByDurationText;
    std::string m_DollarChangeByDurationText;
    std::string m_ConvexityText;
    std::string m_AnnualConvexityText;
    std::string m_PercentChangeDurConvText;
    std::string m_PriceYieldDownText;
    std::string m_PriceYieldUpText;
    std::string m_ApproxDurationText;
    std::string m_ApproxConvexityText;

    // The names the stories quote.
    const std::string& PersonName() const { return TemplateBase::PersonName(m_NameIdx); }
    const std::string& CorpName() const { return TemplateBase::CorpName(m_CorpIdx); }

    // Wording builders, one per sub-topic: the question text of wording probChoice. A number the
    // builder does not serve shows "Incorrect problem number" and gives "".
    std::string QuestionBondValue(std::int16_t probChoice) const;                // 1000
    std::string QuestionPercentPriceQuote(std::int16_t probChoice) const;        // 1001
    std::string QuestionZeroCouponValue(std::int16_t probChoice) const;          // 1002
    std::string QuestionPriceBetweenCoupons(std::int16_t probChoice) const;      // 1003
    std::string QuestionAccruedInterest(std::int16_t probChoice) const;          // 1004
    std::string QuestionFullPrice(std::int16_t probChoice) const;                // 1005
    std::string QuestionCouponPayment(std::int16_t probChoice) const;            // 1006
    std::string QuestionCouponRate(std::int16_t probChoice) const;               // 1007
    std::string QuestionCurrentYield(std::int16_t probChoice) const;             // 1100
    std::string QuestionYieldToMaturity(std::int16_t probChoice) const;          // 1101
    std::string QuestionEquivalentAnnualYield(std::int16_t probChoice) const;    // 1102
    std::string QuestionYieldToCall(std::int16_t probChoice) const;              // 1103
    std::string QuestionYieldToWorst(std::int16_t probChoice) const;             // 1104
    std::string QuestionTotalReturnToMaturity(std::int16_t probChoice) const;    // 1105
    std::string QuestionSalePrice(std::int16_t probChoice) const;                // 1106
    std::string QuestionTotalReturnToHorizon(std::int16_t probChoice) const;     // 1107
    std::string QuestionPriceValueBasisPoint(std::int16_t probChoice) const;     // 1200
    std::string QuestionPercentPriceChange(std::int16_t probChoice) const;       // 1201
    std::string QuestionMacaulayDuration(std::int16_t probChoice) const;         // 1202
    std::string QuestionModifiedDuration(std::int16_t probChoice) const;         // 1203
    std::string QuestionAnnualizedDuration(std::int16_t probChoice) const;       // 1204
    std::string QuestionPercentChangeModDuration(std::int16_t probChoice) const; // 1205
    std::string QuestionDollarChangeModDuration(std::int16_t probChoice) const;  // 1206
    std::string QuestionConvexity(std::int16_t probChoice) const;                // 1207
    std::string QuestionAnnualConvexity(std::int16_t probChoice) const;          // 1208
    std::string QuestionChangeDurationConvexity(std::int16_t probChoice) const;  // 1209
    std::string QuestionApproxDurationI(std::int16_t probChoice) const;          // 1210
    std::string QuestionApproxDurationII(std::int16_t probChoice) const;         // 1211
    std::string QuestionApproxConvexityI(std::int16_t probChoice) const;         // 1212
    std::string QuestionApproxConvexityII(std::int16_t probChoice) const;        // 1213
    // The shared story of wording probChoice, asking for measure m.
    std::string MeasureQuestion(Measure m, std::int16_t probChoice) const;
};

} // namespace marovin
