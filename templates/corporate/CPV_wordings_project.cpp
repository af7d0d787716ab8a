// The question texts of the project valuation sub-topics that describe a project by its yearly
// revenues and costs, its tax rate and straight-line depreciation, six wordings each. Wordings 5
// and 6 are replacement decisions: new equipment that raises the yearly revenues and costs.
// Project NPV I and Internal Rate of Return II share their stories, as do Project NPV II and
// Profitability Index II; only what is asked differs.

#include "templates/corporate/CPV.h"

#include "templates/QuestionText.h"

namespace marovin {
namespace cpv_wordings_project {
namespace {

// Closing sentence passed as the last piece of wordings 4 and 6 in each builder below, where the
// straight-line assumption is not already part of an earlier sentence; the unnamed namespace keeps
// it private to this file.
constexpr const char* kStraightLine = "Assume straight line depreciation.";

} // namespace
} // namespace cpv_wordings_project

// Forwards with "NPV", so every wording that uses the measure test in RevenueProjectQuestion takes
// its discount-rate branch and states both the discount rate and the tax rate.
std::string CPV::WordProjectNPV1(std::int16_t probChoice) const {
    return RevenueProjectQuestion(probChoice, "NPV");
}

// As Project NPV I, with no discount rate in wordings 1 to 4: a rate of return needs none.
std::string CPV::WordIRR2(std::int16_t probChoice) const {
    // Only wordings 1 to 4 depend on the measure test; wordings 5 and 6 still state the cost of
    // capital, because those cases pass m_DiscountRateText without checking the measure.
    return RevenueProjectQuestion(probChoice, "IRR");
}

// Builds one wording from member texts and JoinText; probChoice picks among six fixed stories, and
// measure is both printed into the question and tested to decide whether a discount rate is
// mentioned.
std::string CPV::RevenueProjectQuestion(std::int16_t probChoice, const std::string& measure) const {
    // Only the exact string "NPV" selects the discount-rate pieces; any other measure, such as
    // "IRR", gets the tax-rate-only pieces.
    const bool npv = measure == "NPV";
    // Follows m_YearsText, so with "IRR" the end of wordings 1 to 4 reads "... last <years> years,
    // what is its IRR?".
    const std::string itsMeasure = "years, what is its " + measure + "?";
    // Used only by the replacement wordings 5 and 6, which ask about the decision rather than the
    // project.
    const std::string decision = "years, what is the " + measure + " of the replacement decision?";
    // The assumptions that close wordings 1 and 3.
    const std::string assume[] = {
        npv ? "Assume the appropriate discount rate is" : "Assume the tax rate is",
        npv ? m_DiscountRateText : m_TaxRateText, npv ? ", the tax rate is" : "",
        npv ? m_TaxRateText : "", "and straight line depreciation is used."};
    // Each case returns directly, so no case falls through into the next.
    switch (probChoice) {
    // Wording 1 asks its question first and then closes with all five assume pieces in order.
    case 1:
        // For "NPV" the close reads "Assume the appropriate discount rate is <rate> , the tax rate
        // is <tax> and straight line depreciation is used."; for "IRR" the third and fourth pieces
        // are empty strings.
        return JoinText({PersonName(), "is considering the following new project in the",
                         m_Industry, ". Initial investment in plant and equipment",
                         m_InitialCostText,
                         "required today. Revenues from sales starting one year from now",
                         m_RevenuesText, "per year. Costs starting one year from now", m_CostsText,
                         "per year. If the project will last", m_YearsText, itsMeasure, assume[0],
                         assume[1], assume[2], assume[3], assume[4]});
    // Wording 2 states the rates before the question, building the same conditional pieces inline
    // instead of reading them from assume.
    case 2:
        // The last piece includes "If the project will last", so itsMeasure must follow
        // m_YearsText directly for the sentence to close.
        return JoinText({"You must decide whether a new project in the", m_Industry,
                         "is worth investing in. It requires an initial investment in plant and "
                         "equipment of",
                         m_InitialCostText, "today. Revenues from sales will be", m_RevenuesText,
                         "per year and costs will be", m_CostsText,
                         "per year, both starting one year from now.",
                         npv ? "The appropriate discount rate is" : "The tax rate is",
                         npv ? m_DiscountRateText : m_TaxRateText, npv ? ", the tax rate is" : "",
                         npv ? m_TaxRateText : "",
                         "and straight line depreciation is used. If the project will last",
                         m_YearsText, itsMeasure});
    // Wording 3 uses the same closing assumptions as wording 1 but names a corporation as well as
    // a person.
    case 3:
        return JoinText({PersonName(), ", the finance officer of", CorpName(),
                         ", is preparing a recommendation on a new project. The project requires "
                         "an initial investment in plant and equipment of",
                         m_InitialCostText,
                         "today. Revenues from sales starting one year from now will be",
                         m_RevenuesText, "per year and costs", m_CostsText,
                         "per year. If the project will last", m_YearsText, itsMeasure, assume[0],
                         assume[1], assume[2], assume[3], assume[4]});
    // Wording 4 orders its conditionals differently from the assume array. The capitalised "The
    // tax rate is" appears only when no discount-rate sentence comes before it.
    case 4:
        // For "NPV" this reads "The appropriate discount rate is <rate> and the tax rate is
        // <tax>"; for other measures the first two pieces are empty and the tax sentence starts
        // the clause.
        return JoinText({CorpName(),
                         "is investigating a new project that requires an initial investment in "
                         "plant and equipment of",
                         m_InitialCostText, ". Revenues from sales will be", m_RevenuesText,
                         "per year and costs", m_CostsText, "per year, starting one year from now.",
                         npv ? "The appropriate discount rate is" : "",
                         npv ? m_DiscountRateText : "",
                         npv ? "and the tax rate is" : "The tax rate is", m_TaxRateText,
                         ". If the project will last", m_YearsText, itsMeasure,
                         cpv_wordings_project::kStraightLine});
    // Replacement wording: it gives the extra yearly depreciation as a figure (m_DepreciationText)
    // and so appends no straight-line sentence.
    case 5:
        return JoinText(
            {CorpName(), "is considering replacing its equipment with new equipment that costs",
             m_InitialCostText, ". The new equipment will increase yearly revenues by",
             m_RevenuesText, "and yearly costs by", m_CostsText,
             ", and it will increase yearly depreciation by", m_DepreciationText,
             ". The company's cost of capital is", m_DiscountRateText, "and its tax rate is",
             m_TaxRateText, ". If the new equipment will last", m_YearsText, decision});
    // Replacement wording that omits the depreciation figure and instead ends with the
    // straight-line assumption.
    case 6:
        // The measure is concatenated into the piece, so an IRR call reads "is estimating the IRR
        // of replacing machinery for".
        return JoinText(
            {PersonName(), "is estimating the " + measure + " of replacing machinery for",
             CorpName(), ". The new machinery costs", m_InitialCostText,
             ", and it will increase yearly revenues by", m_RevenuesText, "and yearly costs by",
             m_CostsText, ". The company's cost of capital is", m_DiscountRateText,
             "and its tax rate is", m_TaxRateText, ". If the new equipment will last", m_YearsText,
             decision, cpv_wordings_project::kStraightLine});
    // Any probChoice outside 1 to 6, including zero and negative values of the signed type,
    // returns the incorrect-number text.
    default:
        return IncorrectProblemNumber();
    }
}

// Working capital invested with the first year's flow and recovered with the last: the NPV.
std::string CPV::WordProjectNPV2(std::int16_t probChoice) const {
    // The long and short measure are both "NPV", so wording 3 reads the same as the other wordings
    // here.
    return WorkingCapitalQuestion(probChoice, "NPV", "NPV");
}

// The same projects; the profitability index.
std::string CPV::WordPI2(std::int16_t probChoice) const {
    // The long name appears in wordings 1, 2 and 4 to 6; only wording 3 uses the short form "PI".
    return WorkingCapitalQuestion(probChoice, "profitability index", "PI");
}

// Same six-story layout as RevenueProjectQuestion, with working capital added. The discount rate
// is always stated because no case tests the measure.
std::string CPV::WorkingCapitalQuestion(std::int16_t probChoice, const std::string& measure,
                                        const std::string& shortMeasure) const {
    // Used by wordings 1, 2 and 4; wording 3 builds its own question from shortMeasure.
    const std::string itsMeasure = "years, what is its " + measure + "?";
    // Used only by the replacement wordings 5 and 6.
    const std::string decision = "years, what is the " + measure + " of the replacement decision?";
    switch (probChoice) {
    // Wording 1 gives the working capital as a single amount, invested in year one and fully
    // recovered in the project's last year.
    case 1:
        // PersonName() is called twice, once to open the story and once for the working-capital
        // estimate.
        return JoinText({PersonName(),
                         "is considering the following new project in the",
                         m_Industry,
                         ". Initial investment in plant and equipment",
                         m_InitialCostText,
                         "required today. Revenues from sales starting one year from now",
                         m_RevenuesText,
                         "per year. Costs starting one year from now",
                         m_CostsText,
                         "per year.",
                         PersonName(),
                         "estimates that the working capital requirements will be",
                         m_WorkingCapitalText,
                         "invested in the first year and this additional outlay will be "
                         "recovered fully in the last year of the project. If the project will "
                         "last",
                         m_YearsText,
                         itsMeasure,
                         "Assume the appropriate discount rate is",
                         m_DiscountRateText,
                         ", the tax rate is",
                         m_TaxRateText,
                         "and straight line depreciation is used."});
    // Wording 2 attributes the discount rate to the person through "uses a discount rate of".
    case 2:
        // Wording 2 states the rates before the closing question.
        return JoinText({PersonName(),
                         "must decide whether a new project in the",
                         m_Industry,
                         "is worth investing in. The project requires an initial investment in "
                         "plant and equipment of",
                         m_InitialCostText,
                         "today. Revenues from sales will be",
                         m_RevenuesText,
                         "per year and costs",
                         m_CostsText,
                         "per year, both starting one year from now. The project also needs "
                         "working capital of",
                         m_WorkingCapitalText,
                         "from its first year of operations, which will be released in its last "
                         "year.",
                         PersonName(),
                         "uses a discount rate of",
                         m_DiscountRateText,
                         ", the tax rate is",
                         m_TaxRateText,
                         "and straight line depreciation is used. If the project will last",
                         m_YearsText,
                         itsMeasure});
    // Wording 3 asks its question in the middle of the text and leaves the working-capital terms
    // for the last sentence.
    case 3:
        // The question piece also opens the assumptions sentence, so shortMeasure sits inside
        // "years, what is its PI? Assume ...".
        return JoinText(
            {PersonName(), ", the finance officer of", CorpName(),
             ", is preparing a recommendation on a new project. The project requires "
             "an initial investment in plant and equipment of",
             m_InitialCostText, "today. Revenues from sales starting one year from now will be",
             m_RevenuesText, "per year and costs", m_CostsText,
             "per year. If the project will last", m_YearsText,
             "years, what is its " + shortMeasure + "? Assume the appropriate discount rate is",
             m_DiscountRateText, ", the tax rate is", m_TaxRateText,
             "and straight line depreciation is used. Further assume that working "
             "capital needs will be",
             m_WorkingCapitalText,
             "starting year 1 and the amount will be fully recovered in the last "
             "year of the project."});
    // Wording 4 states the working capital alongside the initial investment, before revenues and
    // costs.
    case 4:
        // Ends with kStraightLine because the rates sentence does not mention depreciation.
        return JoinText(
            {CorpName(),
             "is investigating a new project that requires an initial investment in "
             "plant and equipment of",
             m_InitialCostText, "and an investment in working capital of", m_WorkingCapitalText,
             "in its first year, which will be recovered in its last year. Revenues "
             "from sales will be",
             m_RevenuesText, "per year and costs", m_CostsText,
             "per year, starting one year from now. The appropriate discount rate is",
             m_DiscountRateText, "and the tax rate is", m_TaxRateText, ". If the project will last",
             m_YearsText, itsMeasure, cpv_wordings_project::kStraightLine});
    // Replacement wording: working capital is given as three first-year changes (payables,
    // receivables, inventories) rather than one amount, and depreciation is given as a figure.
    case 5:
        // Working capital is not given as a single amount here; the reader must combine the three
        // changes.
        return JoinText({CorpName(),
                         "is considering replacing its equipment with new equipment that costs",
                         m_InitialCostText,
                         ". The new equipment will increase yearly revenues by",
                         m_RevenuesText,
                         ", yearly costs by",
                         m_CostsText,
                         "and yearly depreciation by",
                         m_DepreciationText,
                         ". In its first year it will increase accounts payable by",
                         m_PayablesText,
                         ", accounts receivable by",
                         m_ReceivablesText,
                         "and inventories by",
                         m_InventoriesText,
                         ", and the working capital will be recovered in its last year. The "
                         "company's cost of capital is",
                         m_DiscountRateText,
                         "and its tax rate is",
                         m_TaxRateText,
                         ". If the new equipment will last",
                         m_YearsText,
                         decision});
    // Same three components as wording 5 but listed as inventories, receivables, then payables,
    // with the straight-line sentence in place of a depreciation figure.
    case 6:
        // The long measure is concatenated in, for example "is estimating the profitability index
        // of replacing machinery for".
        return JoinText({PersonName(),
                         "is estimating the " + measure + " of replacing machinery for",
                         CorpName(),
                         ". The new machinery costs",
                         m_InitialCostText,
                         ", and it will increase yearly revenues by",
                         m_RevenuesText,
                         "and yearly costs by",
                         m_CostsText,
                         ". In the first year inventories will rise by",
                         m_InventoriesText,
                         ", accounts receivable by",
                         m_ReceivablesText,
                         "and accounts payable by",
                         m_PayablesText,
                         "; the working capital will be recovered in the last year. The "
                         "company's cost of capital is",
                         m_DiscountRateText,
                         "and its tax rate is",
                         m_TaxRateText,
                         ". If the new equipment will last",
                         m_YearsText,
                         decision,
                         cpv_wordings_project::kStraightLine});
    // probChoice outside 1 to 6 yields the incorrect-number text.
    default:
        // This is the only return path for invalid choices.
        return IncorrectProblemNumber();
    }
}

// Plant and equipment depreciated to a book value and sold at the end for its market value.
std::string CPV::WordProjectNPV3(std::int16_t probChoice) const {
    // Takes no measure: every wording asks for NPV. The end-of-life book value and market value
    // are added to the revenue and cost story.
    switch (probChoice) {
    // Wording 1 gives the lifetime and end values before revenues, and puts the question after the
    // assumptions.
    case 1:
        // PersonName() is called twice, once to open the story and once for the expectation
        // sentence.
        return JoinText({PersonName(),
                         "is considering the following new project in the",
                         m_Industry,
                         ". Initial investment in plant and equipment",
                         m_InitialCostText,
                         "required today.",
                         PersonName(),
                         "expects that the project will last",
                         m_YearsText,
                         "years at which point the book value of the plant and equipment will be",
                         m_BookValueText,
                         "and its market value",
                         m_MarketValueText,
                         ". Revenues from sales starting one year from now",
                         m_RevenuesText,
                         "per year. Costs starting one year from now",
                         m_CostsText,
                         "per year. Assume the appropriate discount rate is",
                         m_DiscountRateText,
                         ", the tax rate is",
                         m_TaxRateText,
                         "and straight line depreciation is used. Find the NPV of the project."});
    // Wording 2 places the question inside the final conditional sentence.
    case 2:
        // "If the appropriate discount rate is" is split across two literals joined by
        // adjacent-string concatenation.
        return JoinText({"You must decide whether a new project in the", m_Industry,
                         "is worth investing in. It requires an initial investment in plant and "
                         "equipment of",
                         m_InitialCostText, "today and will last", m_YearsText,
                         "years, at which point the plant and equipment will have a book value of",
                         m_BookValueText, "and a market value of", m_MarketValueText,
                         ". Revenues from sales will be", m_RevenuesText, "per year and costs",
                         m_CostsText,
                         "per year, starting one year from now. If the appropriate discount rate "
                         "is",
                         m_DiscountRateText, ", the tax rate is", m_TaxRateText,
                         "and straight line depreciation is used, what is the project's NPV?"});
    // Wording 3 states the rates first and the lifetime and end values last, closing with the
    // terse "Find NPV.".
    case 3:
        // The straight-line assumption appears inline, so no kStraightLine is appended.
        return JoinText({PersonName(),
                         ", the finance officer of",
                         CorpName(),
                         ", is preparing a recommendation on a new project that requires an "
                         "initial investment in plant and equipment of",
                         m_InitialCostText,
                         ". Revenues from sales will be",
                         m_RevenuesText,
                         "per year and costs",
                         m_CostsText,
                         "per year, starting one year from now. The appropriate discount rate is",
                         m_DiscountRateText,
                         ", the tax rate is",
                         m_TaxRateText,
                         "and straight line depreciation is used. The project will last",
                         m_YearsText,
                         "years, at which point the book value of the plant and equipment will "
                         "be",
                         m_BookValueText,
                         "and its market value",
                         m_MarketValueText,
                         ". Find NPV."});
    // Wording 4 has the same order as wording 3, with a full closing question.
    case 4:
        // Book value and market value follow the lifetime within one sentence.
        return JoinText(
            {CorpName(),
             "is investigating a new project that requires an initial investment in "
             "plant and equipment of",
             m_InitialCostText, ". Revenues from sales will be", m_RevenuesText,
             "per year and costs", m_CostsText,
             "per year, starting one year from now. The appropriate discount rate is",
             m_DiscountRateText, ", the tax rate is", m_TaxRateText,
             "and straight line depreciation is used. The project will last", m_YearsText,
             "years, when its plant and equipment will have a book value of", m_BookValueText,
             "and a market value of", m_MarketValueText, ". Find the NPV of the new project."});
    // Replacement wording that gives the depreciation increase as a figure and has no
    // straight-line sentence.
    case 5:
        // The lifetime and end values come before the yearly effects.
        return JoinText({CorpName(),
                         "is considering replacing its equipment with new equipment that costs",
                         m_InitialCostText,
                         ". The new equipment will last",
                         m_YearsText,
                         "years, at the end of which its book value will be",
                         m_BookValueText,
                         "and its market value",
                         m_MarketValueText,
                         ". It will increase yearly revenues by",
                         m_RevenuesText,
                         ", yearly costs by",
                         m_CostsText,
                         "and yearly depreciation by",
                         m_DepreciationText,
                         ". The company's cost of capital is",
                         m_DiscountRateText,
                         "and its tax rate is",
                         m_TaxRateText,
                         ". What is the NPV of the replacement decision?"});
    // Replacement wording without a depreciation figure; the straight-line assumption comes after
    // the question.
    case 6:
        // kStraightLine follows the question, so the assumption closes the text.
        return JoinText({PersonName(),
                         "is estimating the NPV of replacing machinery for",
                         CorpName(),
                         ". The new machinery costs",
                         m_InitialCostText,
                         "and will last",
                         m_YearsText,
                         "years, at the end of which its book value will be",
                         m_BookValueText,
                         "and its market value",
                         m_MarketValueText,
                         ". It will increase yearly revenues by",
                         m_RevenuesText,
                         "and yearly costs by",
                         m_CostsText,
                         ". The company's cost of capital is",
                         m_DiscountRateText,
                         "and its tax rate is",
                         m_TaxRateText,
                         ". What is the NPV of the replacement decision?",
                         cpv_wordings_project::kStraightLine});
    // probChoice outside 1 to 6 yields the incorrect-number text, as in the other builders.
    default:
        // This is the only return path for invalid choices.
        return IncorrectProblemNumber();
    }
}

} // namespace marovin
