#pragma once

// The yield-spread and term-structure template (1300-1315): yield spreads and ratios,
// tax-adjusted yields, spot rates bootstrapped from par coupons, strip arbitrage and forward
// rates. One draw (InitForVars) builds four curves of twenty half-year periods - par coupons,
// the spot rates bootstrapped from them, the forward rates they imply and the coupons of the
// Treasuries offered for arbitrage - and every result of every id; the id then only picks what
// the question shows and what is asked.
//
// Rates are annual percentages on a semi-annual basis: one half-year is discounted by
// 1 + rate/200. Curve index i is the half-year period i + 1 (0 six months, 1 one year, ...).

#include "templates/FamilyTemplate.h"

#include <array>
#include <cstdint>
#include <string>

namespace marovin {

class CIR : public FamilyTemplate<CIR> {
public:
    static constexpr std::size_t kPeriods = 20;
    // Room for one more than the periods used, as the curves always had.
    using Curve = std::array<float, kPeriods + 1>;
    using CurveTexts = std::array<std::string, kPeriods + 1>;

    CIR();

    // The sixteen sub-topics: what each asks, its option form, pages and worksheet.
    static const FamilyTable<CIR>& Table();

    void InitForVars() override;
    void FormatForVars() override;

    // --- Calculations shared with the worksheet (each a function of its arguments alone) ----
    // The spot rate of period element + 1 that prices at 100 a par bond paying coupon(element),
    // given the earlier spot rates; not rounded. Only spotRate[element] is written.
    static void CalcSpotRate(std::int16_t element, Curve& spotRate, const Curve& coupon);
    // The six-month forward rate from period element to element + 1; element 0 copies the
    // first spot rate. Not rounded. Only fwdRate[element] is written.
    static void CalcFwdRate(std::int16_t element, Curve& fwdRate, const Curve& spotRate);
    // The value per 100 of face of the Treasury of an arbitrage id at the spot rates, in cents;
    // 0 for any other id.
    static float CalcTreasuryPrice(std::int16_t templateId, const Curve& spotRate,
                                   const Curve& marketCoupon);
    // "Buy Treasury" when the offered coupon is above the par coupon (a Treasury at par is then
    // worth more than it costs), else "Sell Treasury"; "" for any other id.
    static std::string DecideArbitrage(std::int16_t templateId, const Curve& parCoupon,
                                       const Curve& marketCoupon);
    // Whether the decision holds across the precision of the printed figures: the Treasury's
    // strips, at every spot rate within half a hundredth of a percent of the printed one, are
    // worth more than 100 (for "Buy Treasury") or less (for "Sell Treasury") by more than half a
    // cent. True for any other id.
    static bool DecisionHoldsAsPrinted(std::int16_t templateId, const Curve& spotRate,
                                       const Curve& marketCoupon, const std::string& decision);
    static float CalcYieldSpread(float bondYield, float treasuryYield);
    // To the hundredth from the yields as shown.
    static float CalcRelativeSpread(float bondYield, float treasuryYield);
    static float CalcRatioPercent(float bondYield, float treasuryYield);
    static float CalcAfterTaxYield(float bondYield, float taxRate);
    static float CalcEquivTaxableYield(float bondYield, float taxRate);

protected:
    friend class FamilyTemplate<CIR>;

    void AssignIncorrectSolutions(AnswerSlots& values, std::int16_t correctAns) override;
    void RecordBlock(RecordFields& r) override;
    bool TextSlotAsWritten(const std::string& slot) const override;
    bool WholeNumbersAsDrawn() const override;
    bool WordsAsWritten() const override;

    // The worksheet variables are named by number, one number per figure of the class: 1 the
    // bond's yield, 2 the Treasury's, 3 to 5 the spread and ratios, 6 the tax rate, 7 and 8 the
    // tax-adjusted yields, 9 + i the spot rate of curve index i, 16 + i the par coupon, 23 + i
    // the forward rate, 30 + i the offered Treasury's coupon, 38 that Treasury's value. The first
    // bootstrapping sheet (1305) shows the spot and par-coupon curves as a grid beside them.
    WorksheetVar SheetVariable(int number) const;
    void FillGrid(CWorkGrid& grid) const;
    void Solve(const SheetFigures& w) const;

    float m_BondYield = 0;
    float m_TreasuryYield = 0;
    float m_YieldSpreadBP = 0;
    float m_RelativeSpread = 0;
    float m_YieldRatio = 0;
    float m_TaxRate = 0;
    float m_AfterTaxYield = 0;
    float m_EquivTaxableYield = 0;
    Curve m_SpotRate{};
    Curve m_ParCoupon{};
    Curve m_ForwardRate{};
    Curve m_MarketCoupon{};
    float m_TreasuryPrice = 0; // not in the record
    std::string m_ArbitrageAnswer;
    // How many times the last InitForVars drew the curves (DecisionHoldsAsPrinted). Never stored.
    int m_DrawRounds = 0;
    std::int16_t m_NameIdx = 0;
    std::int16_t m_FemaleIdx = 0;
    std::int16_t m_MaleIdx = 0;
    std::int16_t m_CorpIdx = 0;
    std::int16_t m_MuniIdx = 0;

    // Display texts, rebuilt by FormatForVars; never stored.
    std::string m_BondYieldText;
    std::string m_TreasuryYieldText;
    std::string m_YieldSpreadText;
    std::string m_RelativeSpreadText;
    std::string m_YieldRatioText;
    std::string m_TaxRateText;
    std::string m_AfterTaxYieldText;
    std::string m_EquivTaxableYieldText;
    std::string m_TreasuryPriceText;
    std::string m_ArbitrageAnswerText;
    CurveTexts m_SpotRateText;
    CurveTexts m_ParCouponText;
    CurveTexts m_ForwardRateText;
    CurveTexts m_MarketCouponText;

    const std::string& PersonName() const { return TemplateBase::PersonName(m_NameIdx); }
    const std::string& CorpName() const { return TemplateBase::CorpName(m_CorpIdx); }
    const std::string& MuniName() const { return TemplateBase::MuniName(m_MuniIdx); }

    // Wording builders, one per sub-topic: the question text of wording probChoice. A number the
    // builder does not serve shows its message and gives "".
    std::string QuestionYieldSpread(std::int16_t probChoice) const;       // 1300
    std::string QuestionRelativeSpread(std::int16_t probChoice) const;    // 1301
    std::string QuestionYieldRatio(std::int16_t probChoice) const;        // 1302
    std::string QuestionAfterTaxYield(std::int16_t probChoice) const;     // 1303
    std::string QuestionEquivTaxableYield(std::int16_t probChoice) const; // 1304
    std::string QuestionSpotRate1(std::int16_t probChoice) const;         // 1305
    std::string QuestionSpotRate2(std::int16_t probChoice) const;         // 1306
    std::string QuestionSpotRate3(std::int16_t probChoice) const;         // 1307
    std::string QuestionArbitrage1(std::int16_t probChoice) const;        // 1308
    std::string QuestionArbitrage2(std::int16_t probChoice) const;        // 1309
    std::string QuestionArbitrage3(std::int16_t probChoice) const;        // 1310
    std::string QuestionForwardRate1(std::int16_t probChoice) const;      // 1311
    std::string QuestionForwardRate2(std::int16_t probChoice) const;      // 1312
    std::string QuestionForwardRate3(std::int16_t probChoice) const;      // 1313
    std::string QuestionForwardRate4(std::int16_t probChoice) const;      // 1314
    std::string QuestionForwardRate5(std::int16_t probChoice) const;      // 1315
};

} // namespace marovin
