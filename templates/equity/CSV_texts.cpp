// What the student reads of a stock valuation or cash-flow problem: the display texts the
// wordings quote and the year-by-year table under the question of the table sub-topics. The
// texts are rebuilt from the stored fields each time, never kept in the record, so a problem read
// back from a file reads as when it was drawn. The wordings themselves live in
// CSV_wordings_stock.cpp (2100-2111) and CSV_wordings_cashflow.cpp (1705, 1706, 2112, 2113).

#include "templates/equity/CSV.h"

#include "core/NumberText.h"
#include "platform/MarovinError.h"
#include "templates/QuestionText.h"

#include <algorithm>
#include <span>
#include <string>

namespace marovin {
namespace csv_texts {
namespace {

// The table is drawn for at most seven years; the last slot of the array is never shown.
constexpr std::size_t kShownAmounts = 7;

} // namespace
} // namespace csv_texts

void CSV::FormatForVars() {
    m_LastDividendText = MoneyText(m_LastDividend, 2);
    // The next and the quarterly dividend carry a third decimal: grown by a rate in hundredths of
    // a percent, or quartered, a dividend has more than whole cents, and a price worked from one
    // rounded to cents would drift from the answer options.
    m_ForecastDividendText = MoneyText(m_ForecastDividend, 3);
    m_HoldingYearsText = WholeText(m_HoldingYears);
    m_GrowthRateText = PercentText(m_GrowthRate, 2);
    m_SupernormalGrowthRateText = PercentText(m_SupernormalGrowthRate, 2);
    m_ForecastYearsText = WholeText(m_ForecastYears);
    m_HorizonPriceText = MoneyText(m_HorizonPrice, 2);
    m_PresentValueText = MoneyText(m_PresentValue, 2);
    m_QuarterlyDividendText = MoneyText(m_QuarterlyDividend, 3);
    m_QuarterlyGrowthRateText = PercentText(m_QuarterlyGrowthRate, 2);
    m_RequiredReturnText = PercentText(m_RequiredReturn, 2);
    for (std::size_t slot = 0; slot < csv_texts::kShownAmounts; ++slot) {
        // A table amount lines up under its heading in a tab-separated column, and takes no
        // separator: no drawn amount reaches a thousand.
        m_CashFlowTexts[slot] = PrefixDollar(FixedText(m_CashFlows[slot], 2));
    }
}

// The mixed cash flows of 1706 are a firm's cash flows in millions like those of 2112 and 2113,
// so they share the heading; the stock tables list dividends per share.
std::string CSV::BuildCashFlowTable(std::int16_t years) const {
    if (years > static_cast<std::int16_t>(kMaxYears)) {
        throw MarovinError("SV1:BuildCashFlowTable: a table of " + WholeText(years) +
                           " years, past the amounts a problem holds");
    }
    const bool millions = m_templateId == 1706 || m_templateId == 2112 || m_templateId == 2113;
    const auto rows = static_cast<std::size_t>(std::max<std::int16_t>(years, 0));
    return YearTable(millions ? "Cash Flow ($ million)" : "Dividend ($)",
                     std::span(m_CashFlowTexts).first(rows));
}

} // namespace marovin
