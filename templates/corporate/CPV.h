#pragma once

// The project valuation template (2400-2414): capital budgeting with net present value, internal
// rate of return, profitability index and equivalent annual cost. One draw (InitForVars) fills
// every input and every result for every id; the id only decides which depreciation and which
// yearly stream are used and which result is asked. Money is in millions of dollars (8.123 means
// $8.123 million), rates in percent (12.3 means 12.3 %).
//
// The yearly flows are not part of the problem record: they follow from the stored inputs, so
// reading a record rebuilds them. The three noisy streams (2401, 2409, 2414) take their noise
// from a generator of their own, seeded from the stored inputs, so a stored problem shows the
// same table and keeps its answers; the program's generator is still drawn once a year, so
// every later draw keeps its place in the sequence.

#include "templates/FamilyTemplate.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace marovin {

class CPV : public FamilyTemplate<CPV> {
public:
    // Years 1 to 10 in slots 1 to 10; slot 0 is not used.
    static constexpr std::int16_t kStoredYears = 10;
    using Flows = std::array<float, kStoredYears + 1>;

    CPV();

    // The fifteen sub-topics: what each asks, its option form, pages and worksheet.
    static const FamilyTable<CPV>& Table();

    void InitForVars() override;
    void FormatForVars() override;

    // --- Calculation procedures (rates as fractions) -------------------------------------------
    static float CalcSumLess(float a, float b, float c);
    static float CalcOperatingCashFlow(float revenues, float costs, float tax, float depreciation);
    static float CalcAnnuityFactor(float rate, std::int16_t years);
    static float CalcEAC(float pvCosts, float annuityFactor);
    // The yearly flows discounted at `rate` and added year by year into a single; a year past the
    // ten a problem holds counts as nothing.
    static float DiscountedSum(const Flows& flows, float rate, std::int16_t years);
    // The internal rate of return, as a fraction, of -cost now and flows[1..years]; nothing when
    // no rate fits. A year past the ten a problem holds counts as nothing.
    static std::optional<double> RateOfReturn(float cost, const Flows& flows, std::int16_t years);

    // The yearly flows of the current id (used by the tests and the solver).
    const Flows& CashFlows() const { return m_CashFlows; }

    // One result of a worksheet: its variable's name and its figure; a rate of return that no
    // rate fits has none.
    struct SheetResult {
        std::string name;
        std::optional<double> value;
    };
    // The results of the current problem's sheet worked in double precision from its inputs,
    // item i (from 1) being the i-th declared variable, in the order they are reported, the
    // asked one last. A rate of return that no rate fits ends the list.
    std::vector<SheetResult> SheetResults(const std::function<double(std::size_t)>& item) const;

protected:
    friend class FamilyTemplate<CPV>;

    void RecordBlock(RecordFields& r) override;
    bool WholeNumbersAsDrawn() const override;
    bool WordsAsWritten() const override;
    void RebuildFromRecord(RecordFields& r) override;

    // The draws, one Rnd() each.
    static std::string DrawIndustry();
    static std::int16_t DrawYears();
    static float DrawOnGrid(float points, double below, double step, double centre);

    float CalcDepreciation(float cost, float bookValue, std::int16_t years) const;
    float CalcFirstCashFlow(float operatingCashFlow, float workingCapital) const;
    // Slots 1..years of m_CashFlows for the current id; the slots above stay 0. `drawn` is true
    // for a new problem, whose noisy streams then take one draw of the program's generator a
    // year besides their own noise.
    void FillCashFlows(bool drawn);
    float CalcNPV(float cost, float rate, std::int16_t years) const;
    float CalcProfitabilityIndex(float cost, std::int16_t years, float rate) const;
    float CalcPVCosts(float cost, float rate, std::int16_t years) const;
    // The rate in percent for 2407-2410 (0 for the other ids); false when no rate fits.
    bool CalcIRR(float& irr, std::int16_t years, float cost) const;
    // The noise of the noisy streams: its seed is made of the stored inputs.
    std::uint64_t NoiseSeed() const;

    // Every field but the names, in the order of the draw; false when the rate of return of an
    // IRR sub-topic cannot be found.
    bool DrawProblem();
    void ComputeResults();

    // The correct value: what the problem's own sheet gives from the figures the question
    // prints (money to the thousandth, rates to the tenth, the yearly flows of a table as the
    // table prints them), so the student working the question by hand, the worksheet solved as
    // declared and the marked option agree; nothing where no rate of return fits those figures.
    std::optional<double> AnswerFromTheQuestion() const;
    // That answer, or the drawn field should the figures printed have none (a rate of return
    // the draw found for the unrounded flows alone, which the draw redraws while it can).
    template <auto Field> static Variant AnswerOr(const CPV& t) {
        const std::optional<double> shown = t.AnswerFromTheQuestion();
        return shown ? Variant{*shown} : Variant{t.*Field};
    }
    // A figure as the question prints it: money to the thousandth, a rate to the tenth.
    static double Printed(float money) { return AsPrinted(money, 3); }
    static double AsPrinted(float figure, std::int16_t decimals);
    // Whether the question prints the yearly depreciation (the replacement stories of wording
    // 5); the others say it is straight line, and the student works it from the printed cost,
    // book value and life.
    bool PrintsDepreciation() const;
    // The yearly depreciation as the student takes it from the question.
    double DepreciationAsGiven() const;
    // 2406's straight-line depreciation, (cost - book value) / years: worked once, by the
    // question, the sheet and the answer alike, and where the question prints it, rounded once
    // to the thousand dollars it prints, so that all three use the printed figure.
    double WrittenOffYearly(double cost, double bookValue, int years) const;
    // The yearly flow of year t of a table, as the table prints it; nothing past its ten years.
    double TableFlow(int t) const;

    // The worksheet.
    enum SheetKey : int {
        kCF0,
        kCF1,
        kN,
        kRate,
        kGrowth,
        kRev1,
        kCost1,
        kDep1,
        kTc,
        kWC,
        kIP,
        kAP,
        kAR,
        kBV,
        kMV,
        kNPV,
        kPVIFA,
        kP1,
        kIRR,
        kRPrime,
        kPI,
        kEAC,
    };
    WorksheetVar SheetVariable(int key) const;
    WorksheetVar FoundVariable(int key) const;
    // Reports SheetResults, or shows "Unable to solve equation" where a rate of return has none.
    // The table sub-topics' yearly flows as the question prints them, for the worksheet's Grid.
    void FillGrid(CWorkGrid& grid) const;
    void Solve(const SheetFigures& w) const;
    using Item = std::function<double(std::size_t)>;
    std::vector<SheetResult> ProjectResults(const Item& item) const;
    std::vector<SheetResult> RateOfReturnResults(const Item& item) const;

    std::string m_Industry;
    std::int16_t m_Years = 0;
    float m_DiscountRate = 0;
    float m_GrowthRate = 0;
    float m_TaxRate = 0;
    float m_InitialCost = 0;
    float m_BookValue = 0;
    float m_MarketValue = 0;
    float m_Depreciation = 0;
    float m_Revenues = 0;
    float m_Costs = 0;
    float m_Payables = 0;
    float m_Receivables = 0;
    float m_Inventories = 0;
    float m_WorkingCapital = 0;
    float m_OperatingCashFlow = 0;
    float m_FirstCashFlow = 0;
    Flows m_CashFlows{};
    float m_NPV = 0;
    float m_IRR = 0;
    float m_PI = 0;
    float m_AnnuityFactor = 0;
    float m_PVCosts = 0;
    float m_EAC = 0;
    std::int16_t m_NameIdx = 0;
    std::int16_t m_CorpIdx = 0;

    // Display texts, rebuilt by FormatForVars; never stored.
    std::string m_YearsText;
    std::string m_DiscountRateText;
    std::string m_GrowthRateText;
    std::string m_TaxRateText;
    std::string m_InitialCostText;
    std::string m_BookValueText;
    std::string m_MarketValueText;
    std::string m_DepreciationText;
    std::string m_RevenuesText;
    std::string m_CostsText;
    std::string m_PayablesText;
    std::string m_ReceivablesText;
    std::string m_InventoriesText;
    std::string m_WorkingCapitalText;
    std::string m_FirstCashFlowText;
    std::string m_NPVText;

    const std::string& PersonName() const { return TemplateBase::PersonName(m_NameIdx); }
    const std::string& CorpName() const { return TemplateBase::CorpName(m_CorpIdx); }

    // The year-by-year table under the question of 2401, 2409 and 2414.
    std::string FormatCashFlowTable(std::int16_t years) const;
    // A wording number the builder does not have: the internal error box, and no text.
    static std::string IncorrectProblemNumber() { return IncorrectWordingNumber(); }

    // Wording builders: the question text of wording probChoice (1..6).
    std::string WordNPV1(std::int16_t probChoice) const;        // 2400
    std::string WordNPV2(std::int16_t probChoice) const;        // 2403
    std::string WordNPV3(std::int16_t probChoice) const;        // 2401
    std::string WordNPV4(std::int16_t probChoice) const;        // 2402
    std::string WordIRR1(std::int16_t probChoice) const;        // 2407
    std::string WordIRR3(std::int16_t probChoice) const;        // 2409
    std::string WordIRR4(std::int16_t probChoice) const;        // 2410
    std::string WordPI1(std::int16_t probChoice) const;         // 2411
    std::string WordEAC1(std::int16_t probChoice) const;        // 2413
    std::string WordEAC2(std::int16_t probChoice) const;        // 2414
    std::string WordProjectNPV1(std::int16_t probChoice) const; // 2404
    std::string WordProjectNPV2(std::int16_t probChoice) const; // 2405
    std::string WordProjectNPV3(std::int16_t probChoice) const; // 2406
    std::string WordIRR2(std::int16_t probChoice) const;        // 2408
    std::string WordPI2(std::int16_t probChoice) const;         // 2412
    // The stories of 2400 and 2407, of 2401 and 2409, and of 2402 and 2410, asking for `measure`
    // (`shortMeasure` where it is short); the rate of return is asked without the discount rate
    // where it does not need one.
    std::string LevelInflowQuestion(std::int16_t probChoice, const std::string& measure,
                                    const std::string& shortMeasure) const;
    std::string CashFlowTableQuestion(std::int16_t probChoice, const std::string& measure,
                                      const std::string& shortMeasure) const;
    std::string GrowingStreamQuestion(std::int16_t probChoice, const std::string& measure,
                                      const std::string& shortMeasure) const;
    // The stories of 2404 and 2408, asking for `measure`.
    std::string RevenueProjectQuestion(std::int16_t probChoice, const std::string& measure) const;
    // The stories of 2405 and 2412, asking for `measure` (`shortMeasure` where it is short).
    std::string WorkingCapitalQuestion(std::int16_t probChoice, const std::string& measure,
                                       const std::string& shortMeasure) const;
};

} // namespace marovin
