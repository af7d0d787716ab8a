// What the student reads of a project valuation problem: the display texts the wordings quote
// and the year-by-year table under the question of the table sub-topics. The texts are rebuilt
// from the stored fields each time, never kept in the record, so a problem read back from a
// file reads as when it was drawn.

#include "templates/corporate/CPV.h"

#include "templates/QuestionText.h"

#include <algorithm>
#include <string>
#include <vector>

namespace marovin {
namespace cpv_texts {
namespace {

// "$8.123 million"; a loss keeps its sign in front, as every amount of the program does.
std::string Millions(float value) {
    return MoneyText(value, 3) + " million";
}

std::string Rate(float value) {
    return PercentText(value, 1);
}

} // namespace
} // namespace cpv_texts

void CPV::FormatForVars() {
    m_YearsText = WholeText(m_Years);
    m_DiscountRateText = cpv_texts::Rate(m_DiscountRate);
    m_GrowthRateText = cpv_texts::Rate(m_GrowthRate);
    m_TaxRateText = cpv_texts::Rate(m_TaxRate);
    m_InitialCostText = cpv_texts::Millions(m_InitialCost);
    m_BookValueText = cpv_texts::Millions(m_BookValue);
    m_MarketValueText = cpv_texts::Millions(m_MarketValue);
    // 2406 prints the depreciation it works from the printed cost and book value.
    m_DepreciationText = cpv_texts::Millions(
        m_templateId == 2406 ? static_cast<float>(DepreciationAsGiven()) : m_Depreciation);
    m_RevenuesText = cpv_texts::Millions(m_Revenues);
    m_CostsText = cpv_texts::Millions(m_Costs);
    m_PayablesText = cpv_texts::Millions(m_Payables);
    m_ReceivablesText = cpv_texts::Millions(m_Receivables);
    m_InventoriesText = cpv_texts::Millions(m_Inventories);
    m_WorkingCapitalText = cpv_texts::Millions(m_WorkingCapital);
    m_FirstCashFlowText = cpv_texts::Millions(m_FirstCashFlow);
    m_NPVText = cpv_texts::Millions(m_NPV);
}

// Each flow as the sentences print money, to the thousandth with its dollar sign, so the
// column lines up and the student works with the very figures the answer was worked from. The
// equivalent annual cost's table lists what the purchase costs each year: outflows. No more rows
// than the problem holds years.
std::string CPV::FormatCashFlowTable(std::int16_t years) const {
    std::vector<std::string> amounts;
    const std::int16_t rows = std::min(years, kStoredYears);
    for (std::int16_t year = 1; year <= rows; ++year) {
        amounts.push_back(MoneyText(m_CashFlows[static_cast<std::size_t>(year)], 3));
    }
    return YearTable(m_templateId == 2414 ? "Cash outflow ($ million)" : "Cash inflow ($ million)",
                     amounts);
}

} // namespace marovin
