#pragma once

// The stock valuation template (2100-2113) and the mixed and unequal cash flows that share its
// machinery (1705, 1706): stock prices under constant growth, under a few years of supernormal
// growth (by formula or from a table of dividends), the required return and growth a price
// implies, and present and future values of a stream of amounts. One draw (InitForVars) fills
// every field for the id; rates are annual percentages (12.34 means 12.34 %), money in dollars
// ($ million for 2112 and 2113).

#include "core/CWorkGrid.h"
#include "templates/TemplateBase.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace marovin {

class CSV : public TemplateBase {
public:
    static constexpr std::size_t kMaxYears = 8;
    using Amounts = std::array<float, kMaxYears>;

    CSV();

    std::string Name() const override { return "SV1"; }
    std::int16_t NumProbs() const override { return 3; }
    void InitForVars() override;
    void FormatForVars() override;
    std::string GenerateQuestion() override;
    std::string FormatAnswer(std::int16_t objIndex) override;

    void DisplayEquation(EquationForm& frm) override;
    void SolveEquation(EquationForm& frm, std::vector<CForVar>& vars) override;
    bool DisplayZavHelp(ReferencePage& frm) override;
    bool DisplayZavText(ReferencePage& frm) override;

    void FileOutProblemBinary(CFile& file) override;
    void FileInProblemBinary(CFile& file) override;

    static bool Serves(std::int16_t templateId) {
        return (templateId >= 2100 && templateId <= 2113) || templateId == 1705 ||
               templateId == 1706;
    }

    // --- Calculation procedures, shared with the worksheet solver -----------------------------
    // Rates are fractions (0.05 for 5 %). Those that branch by sub-topic read the object's id,
    // and the table sub-topics' amounts draw (one Rnd() each).
    float CalcDividendInYear(std::int16_t year, float dividend, float growth,
                             float supernormalGrowth) const;
    float CalcHorizonPrice(float dividend, float growth, float required) const;
    float CalcPresentValue(std::int16_t years, float dividend, float horizonPrice, float required,
                           float growth, float supernormalGrowth) const;
    static float CalcExpectedReturn(float dividend, float price, float growth);
    static float CalcFutureValue(float amount, float rate, std::int16_t years);

protected:
    Variant CorrectSolution() override;

    // The draws of InitForVars, one Rnd() each (none where a sub-topic needs none).
    static float DrawLastDividend();
    static float DrawRequiredReturn();
    static float DrawGrowthRate();
    float DrawSupernormalGrowthRate() const;
    std::int16_t DrawForecastYears() const;
    // 1, or 1 or 2 drawn, by sub-topic.
    std::int16_t CalcPeriod();

    float m_LastDividend = 0;     // D0
    float m_ForecastDividend = 0; // D1, or the dividend of the last forecast year
    std::int16_t m_HoldingYears = 0;
    float m_GrowthRate = 0;
    float m_SupernormalGrowthRate = 0;
    std::int16_t m_ForecastYears = 0;
    Amounts m_CashFlows{}; // the table of the table sub-topics, year t in slot t - 1
    float m_HorizonPrice = 0;
    float m_PresentValue = 0;
    float m_QuarterlyDividend = 0;
    float m_QuarterlyGrowthRate = 0;
    float m_QuarterlyReturn = 0; // a fraction; stored only
    float m_RequiredReturn = 0;
    float m_FutureValue = 0;
    std::int16_t m_NameIdx = 0;
    std::int16_t m_CorpIdx = 0;
    std::int16_t m_PeriodIndex = 0; // stored only
    // The grid of the table sub-topics' worksheets, made by DisplayEquation.
    std::unique_ptr<CWorkGrid> m_WorkGrid;

    // Display texts, rebuilt by FormatForVars; never stored.
    std::string m_LastDividendText;
    std::string m_ForecastDividendText;
    std::string m_HoldingYearsText;
    std::string m_GrowthRateText;
    std::string m_SupernormalGrowthRateText;
    std::string m_ForecastYearsText;
    std::string m_HorizonPriceText;
    std::string m_PresentValueText;
    std::string m_QuarterlyDividendText;
    std::string m_QuarterlyGrowthRateText;
    std::string m_RequiredReturnText;
    std::array<std::string, kMaxYears> m_CashFlowTexts;

    const std::string& PersonName() const { return TemplateBase::PersonName(m_NameIdx); }
    const std::string& CorpName() const { return TemplateBase::CorpName(m_CorpIdx); }

    // The year-by-year table the table sub-topics put under their question.
    std::string BuildCashFlowTable(std::int16_t years) const;

    // Wording builders, one per sub-topic: the question text of wording probChoice (1..3). A
    // number the builder does not serve shows "Incorrect problem number" and gives "".
    std::string BuildQuestion2100(std::int16_t probChoice) const;
    std::string BuildQuestion2101(std::int16_t probChoice) const;
    std::string BuildQuestion2102(std::int16_t probChoice) const;
    std::string BuildQuestion2103(std::int16_t probChoice) const;
    std::string BuildQuestion2104(std::int16_t probChoice) const;
    std::string BuildQuestion2105(std::int16_t probChoice) const;
    std::string BuildQuestion2106(std::int16_t probChoice) const;
    std::string BuildQuestion2107(std::int16_t probChoice) const;
    std::string BuildQuestion2108(std::int16_t probChoice) const;
    std::string BuildQuestion2109(std::int16_t probChoice) const;
    std::string BuildQuestion2110(std::int16_t probChoice) const;
    std::string BuildQuestion2111(std::int16_t probChoice) const;
    std::string BuildQuestion1705(std::int16_t probChoice) const;
    std::string BuildQuestion1706(std::int16_t probChoice) const;
    std::string BuildQuestion2112(std::int16_t probChoice) const;
    std::string BuildQuestion2113(std::int16_t probChoice) const;
};

} // namespace marovin
