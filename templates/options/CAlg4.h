#pragma once

// The embedded-option template (1800-1813): bonds with a call option, valued in closed form and
// on binomial rate trees. One draw (CallableBondDraw.h) fills every figure of the fourteen
// sub-topics; the id only picks what the question shows and what it asks: the yields to call and
// to worst, the market duration and convexity, the call's delta and gamma, the call and callable
// bond values on the tree, the call's intrinsic and time value, and the option-adjusted duration
// and convexity. Rates are annual percentages, money dollars, durations years.
//
// The figures a question shows carry as many decimals as the answer needs, so that a student
// who works from the question reaches the marked option: tree factors to four decimals, the
// maturity trees' bond and call values to four, delta to five and gamma to seven.

#include "templates/FamilyTemplate.h"
#include "templates/options/CallableAnswers.h"
#include "templates/options/CallableBondDraw.h"

#include <cstdint>
#include <optional>
#include <string>

namespace marovin {

class CAlg4 : public FamilyTemplate<CAlg4> {
public:
    CAlg4();

    // The fourteen sub-topics: what each asks, its option form, pages and worksheet.
    static const FamilyTable<CAlg4>& Table();

    void InitForVars() override;
    void FormatForVars() override;

protected:
    friend class FamilyTemplate<CAlg4>;

    void RecordBlock(RecordFields& r) override;
    bool WholeNumbersAsDrawn() const override;

    // Worksheet variables are named by whole numbers; the key of a variable is its name.
    enum SheetKey : int {
        kYieldToCall = 0,
        kPrice = 1,
        kCoupon = 2,
        kYearsToCall = 3,
        kCallPrice = 4,
        kYieldToWorst = 5,
        kYieldToMaturity = 6,
        kYears = 7,
        kPriceYieldUp = 8,
        kPriceYieldDown = 9,
        kRateShift = 10,
        kYield = 11,
        kMarketConvexity = 12,
        kOptCallValueUp = 13,
        kOptCallValueDown = 14,
        kOptCallValue = 15,
        kOptBondValue = 16,
        kOptBondValueUp = 17,
        kOptBondValueDown = 18,
        kDeltaUp = 19,
        kGamma = 20,
        kUpFactor = 21,
        kDownFactor = 22,
        kGrowthFactor = 23,
        kUpProbability = 24,
        kTreeYears = 25,
        kCouponRate = 26,
        kCallableValue = 27,
        kBondValue = 28,
        kGrowthRate = 29,
        kVolatility = 30,
        kCallValue = 31,
        kIntrinsicValue = 32,
        kTimeValue = 33,
        kOptionAdjDuration = 34,
        kOptCallableValue = 35,
        kMarketDuration = 36,
        kModifiedDuration = 37,
        kConvexity = 38,
        kOptionAdjConvexity = 39,
        kParValue = 40,
        kBondValueUp = 41,
    };
    WorksheetVar SheetVariable(int key) const;
    void Solve(const SheetFigures& w) const;

    // The correct value: what a student works from the printed figures (CallableAnswers.h), in
    // double precision; the draw's own single where the figures have none.
    template <callable::Asked asked, float callable::CallableBondProblem::*Field>
    static Variant Worked(const CAlg4& t) {
        const std::optional<double> worked = callable::WorkedAnswer(t.m_Bond, asked);
        return worked ? Variant(*worked) : Variant(t.m_Bond.*Field);
    }

    // Every figure of the problem, in the order the record stores them.
    callable::CallableBondProblem m_Bond;
    // The passes the last InitForVars drew, all its rounds together. Never stored.
    int m_DrawPasses = 0;

    // Display texts, rebuilt by FormatForVars; never stored.
    std::string m_YearsText;
    std::string m_TreeYearsText;
    std::string m_CouponRateText;
    std::string m_YieldText;
    std::string m_CouponText;
    std::string m_PriceText;
    std::string m_CallPriceText;
    std::string m_YearsToCallText;
    std::string m_RateShiftText;
    std::string m_PriceYieldDownText;
    std::string m_PriceYieldUpText;
    std::string m_ModifiedDurationText;
    std::string m_ConvexityText;
    std::string m_GrowthRateText;
    std::string m_VolatilityText;
    std::string m_UpFactorText;
    std::string m_DownFactorText;
    std::string m_GrowthFactorText;
    std::string m_UpProbabilityText;
    std::string m_CallValueText;
    std::string m_BondValueText;
    std::string m_OptCallValueText;
    std::string m_OptBondValueText;
    std::string m_OptCallableValueText;
    std::string m_OptCallValueUpText;
    std::string m_OptBondValueUpText;
    std::string m_OptCallValueDownText;
    std::string m_OptBondValueDownText;
    std::string m_DeltaUpText;
    std::string m_GammaText;

    const std::string& Corp() const { return CorpName(m_Bond.corpIdx); }
    const std::string& Person() const { return PersonName(m_Bond.nameIdx); }
    const std::string& Male() const { return MaleName(m_Bond.maleIdx); }
    const std::string& Female() const { return FemaleName(m_Bond.femaleIdx); }

    // Wording builders, one per sub-topic: the question text of wording probChoice. A number the
    // builder does not serve shows "Incorrect problem number" and gives "".
    std::string QuestionYieldToCall(std::int16_t probChoice) const;         // 1800
    std::string QuestionYieldToWorst(std::int16_t probChoice) const;        // 1801
    std::string QuestionMarketDuration(std::int16_t probChoice) const;      // 1802
    std::string QuestionMarketConvexity(std::int16_t probChoice) const;     // 1803
    std::string QuestionDelta(std::int16_t probChoice) const;               // 1804
    std::string QuestionGamma(std::int16_t probChoice) const;               // 1805
    std::string QuestionCallValueFactors(std::int16_t probChoice) const;    // 1806
    std::string QuestionCallValueVolatility(std::int16_t probChoice) const; // 1807
    std::string QuestionCallableFactors(std::int16_t probChoice) const;     // 1808
    std::string QuestionCallableVolatility(std::int16_t probChoice) const;  // 1809
    std::string QuestionIntrinsicValue(std::int16_t probChoice) const;      // 1810
    std::string QuestionTimeValue(std::int16_t probChoice) const;           // 1811
    std::string QuestionOptionAdjDuration(std::int16_t probChoice) const;   // 1812
    std::string QuestionOptionAdjConvexity(std::int16_t probChoice) const;  // 1813

private:
    // The four tree factors as every factors wording gives them: "u=1.4229, d=0.7028, a=1.0253,
    // p=0.4548".
    std::string FactorsText() const;
    // The wordings of 1807 (callable false: the call's value) and 1809 (the callable bond's).
    std::string VolatilityTreeQuestion(std::int16_t probChoice, bool callable) const;
    // The wordings of 1802 (convexity false: the market duration) and 1803.
    std::string MarketMeasureQuestion(std::int16_t probChoice, bool convexity) const;
};

} // namespace marovin
