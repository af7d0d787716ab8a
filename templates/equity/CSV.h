#pragma once

// The stock valuation template (2100-2113) and the mixed and unequal cash flows that share its
// machinery (1705, 1706): stock prices under constant growth, under a few years of supernormal
// growth (by formula or from a table of dividends), the required return and growth a price
// implies, and present and future values of a stream of amounts. One draw (InitForVars) fills
// every field for the id; rates are annual percentages (12.34 means 12.34 %), money in dollars
// ($ million for 2112 and 2113).

#include "templates/FamilyTemplate.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace marovin {

class CSV : public FamilyTemplate<CSV> {
public:
    static constexpr std::size_t kMaxYears = 8;
    using Amounts = std::array<float, kMaxYears>;

    CSV();

    // The sixteen sub-topics: what each asks, its option form, pages and worksheet.
    static const FamilyTable<CSV>& Table();

    void InitForVars() override;
    void FormatForVars() override;

    // --- Calculation procedures of the draw -----------------------------------------------------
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
    friend class FamilyTemplate<CSV>;

    void RecordBlock(RecordFields& r) override;
    bool WholeNumbersAsDrawn() const override;

    // The worksheet: the variables by their number (0 the dividend just paid, 1 the next one, 3
    // the long-run growth rate, 4 the supernormal one, 5 the years of the forecast period or of
    // the table, 6 the price at the end of it, 7 the price now or present value, 8 a dividend as
    // the question states it, 9 the quarterly growth rate, 11 the required return, 13 the
    // equivalent annual rate, 14 the future value); a key of 100 and more declares the variable
    // of its number as one sub-topic shows it. Then the table of amounts beside the sheets of the
    // table sub-topics, and the formulas of the sheets.
    enum SheetKey : int {
        kLastDividend = 0,
        kNextDividend = 1,
        kGrowth = 3,
        kSupernormalGrowth = 4,
        kYears = 5,
        kHorizonPrice = 6,
        kPrice = 7,
        kAnnualDividend = 8, // 2101's quarterly dividend, as the annual one its formula takes
        kQuarterlyGrowth = 9,
        kRequired = 11,
        kAnnualRate = 13,
        kFutureValue = 14,
        kTableYears = 105,        // no more years than the table holds
        kQuarterlyDividend = 108, // 2109 works by the quarter
    };
    WorksheetVar SheetVariable(int key) const;
    void FillGrid(CWorkGrid& grid) const;
    void Solve(const SheetFigures& w) const;

    // A result of a sheet by the number of its variable; nothing where the figures give none.
    struct SheetResult {
        int number;
        std::optional<double> value;
    };
    // What the problem's sheet works out, in double precision (Settled), from its given figures
    // read by position (from 1) and the table's amounts as printed, the quantity asked last.
    using Item = std::function<double(std::size_t)>;
    std::vector<SheetResult> SheetResults(const Item& item) const;
    std::vector<SheetResult> ForecastResults(const Item& item) const;
    // The amount of year t of the table as the question prints it.
    double TableAmountAsPrinted(int t) const;
    // The answer the figures the question prints give: the problem's own sheet solved from the
    // figures it declares, which are those. Nothing where they give none.
    std::optional<double> AnswerFromTheQuestion() const;
    // That answer, or the drawn field should the printed figures have none.
    template <auto Field> static Variant AnswerOr(const CSV& t) {
        const std::optional<double> shown = t.AnswerFromTheQuestion();
        return shown ? Variant{*shown} : Variant{t.*Field};
    }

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
