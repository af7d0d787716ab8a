// What the student reads of a stock valuation or cash-flow problem: the display texts the
// wordings quote, the year-by-year table under the question of the table sub-topics, the question
// of the current id, and the help and text pages. The texts are rebuilt from the stored fields
// each time, never kept in the record, so a problem read back from a file reads as when it was
// drawn. The wordings themselves live in CSV_wordings_stock.cpp (2100-2111) and
// CSV_wordings_cashflow.cpp (1705, 1706, 2112, 2113).

#include "templates/equity/CSV.h"

#include "core/NumberText.h"
#include "core/ProgramFolders.h"
#include "core/ReferencePage.h"
#include "platform/Dialogs.h"
#include "platform/MarovinError.h"
#include "platform/Numbers.h"

#include <string>

namespace marovin {
namespace {

std::string DollarText(float value, std::int16_t decimals = 2) {
    return PrefixDollar(AddThousandsSeparatorsDecimal(FormatDecimals(value, decimals)));
}

std::string PercentText(float value) {
    return SuffixPercent(FormatDecimals(value, 2));
}

std::string NumberText(std::int16_t value) {
    return GeneralText(std::int32_t{value});
}

// A table amount lines up under its heading in a tab-separated column, and no amount in a table
// reaches a thousand, so it goes without separators.
std::string AmountText(float value) {
    return PrefixDollar(FormatDecimals(value, 2));
}

// The table is drawn for at most seven years; the last slot of the array is never shown.
constexpr std::size_t kShownAmounts = 7;

constexpr const char* kLineBreak = "\r\n";

struct Pages {
    const char* help;
    const char* text;
};

// The mixed cash flows are read with the infinite streams, the unequal ones with the finite
// streams; both point to the chapter on discounted cash flows for the text. The stock sub-topics
// pair up on their help anchors, except yield and growth, which each have their own.
Pages PagesOf(std::int16_t id) {
    switch (id) {
    case 1705:
        return {"icf.htm#pvmcf1", "dcf.htm"};
    case 1706:
        return {"icf.htm#pvmcf2", "dcf.htm"};
    case 2100:
    case 2101:
        return {"sv.htm#pg1", "sv.htm"};
    case 2102:
    case 2103:
        return {"sv.htm#pg2", "sv.htm"};
    case 2104:
    case 2105:
        return {"sv.htm#ps1", "sv.htm"};
    case 2106:
    case 2107:
        return {"sv.htm#ps2", "sv.htm"};
    case 2108:
        return {"sv.htm#yg1", "sv.htm"};
    case 2109:
        return {"sv.htm#yg2", "sv.htm"};
    case 2110:
        return {"sv.htm#gg1", "sv.htm"};
    case 2111:
        return {"sv.htm#gg2", "sv.htm"};
    case 2112:
        return {"fcf.htm#pvaunq", "dcf.htm"};
    case 2113:
        return {"fcf.htm#fvaunq", "dcf.htm"};
    default:
        return {"", ""};
    }
}

} // namespace

void CSV::FormatForVars() {
    m_LastDividendText = DollarText(m_LastDividend);
    // The next and the quarterly dividend carry a third decimal: grown by a rate in hundredths of
    // a percent, or quartered, a dividend has more than whole cents, and a price worked from one
    // rounded to cents would drift from the answer options.
    m_ForecastDividendText = DollarText(m_ForecastDividend, 3);
    m_HoldingYearsText = NumberText(m_HoldingYears);
    m_GrowthRateText = PercentText(m_GrowthRate);
    m_SupernormalGrowthRateText = PercentText(m_SupernormalGrowthRate);
    m_ForecastYearsText = NumberText(m_ForecastYears);
    m_HorizonPriceText = DollarText(m_HorizonPrice);
    m_PresentValueText = DollarText(m_PresentValue);
    m_QuarterlyDividendText = DollarText(m_QuarterlyDividend, 3);
    m_QuarterlyGrowthRateText = PercentText(m_QuarterlyGrowthRate);
    m_RequiredReturnText = PercentText(m_RequiredReturn);
    for (std::size_t slot = 0; slot < kShownAmounts; ++slot) {
        m_CashFlowTexts[slot] = AmountText(m_CashFlows[slot]);
    }
}

// The mixed cash flows of 1706 are a firm's cash flows in millions like those of 2112 and 2113,
// so they share the heading; the stock tables list dividends per share.
std::string CSV::BuildCashFlowTable(std::int16_t years) const {
    if (years > static_cast<std::int16_t>(kMaxYears)) {
        throw MarovinError("SV1:BuildCashFlowTable: a table of " + NumberText(years) +
                           " years, past the amounts a problem holds");
    }
    const bool millions = m_templateId == 1706 || m_templateId == 2112 || m_templateId == 2113;
    std::string table = std::string(kLineBreak) + kLineBreak + "Year\t" +
                        (millions ? "Cash Flow ($ million)" : "Dividend ($)") + kLineBreak;
    for (std::int16_t year = 1; year <= years; ++year) {
        table += NumberText(year) + "\t" + m_CashFlowTexts[static_cast<std::size_t>(year - 1)] +
                 kLineBreak;
    }
    return table;
}

std::string CSV::GenerateQuestion() {
    const std::int16_t c = m_ProbChoice;
    switch (m_templateId) {
    case 2100:
        return BuildQuestion2100(c);
    case 2101:
        return BuildQuestion2101(c);
    case 2102:
        return BuildQuestion2102(c);
    case 2103:
        return BuildQuestion2103(c);
    case 2104:
        return BuildQuestion2104(c);
    case 2105:
        return BuildQuestion2105(c);
    case 2106:
        return BuildQuestion2106(c);
    case 2107:
        return BuildQuestion2107(c);
    case 2108:
        return BuildQuestion2108(c);
    case 2109:
        return BuildQuestion2109(c);
    case 2110:
        return BuildQuestion2110(c);
    case 2111:
        return BuildQuestion2111(c);
    case 1705:
        return BuildQuestion1705(c);
    case 1706:
        return BuildQuestion1706(c);
    case 2112:
        return BuildQuestion2112(c);
    case 2113:
        return BuildQuestion2113(c);
    default:
        MsgBox("Undefined template");
        return "";
    }
}

// An id outside the class is reported, and the window still opens on the bare folder, where the
// student finds the index of the pages.
bool CSV::DisplayZavHelp(ReferencePage& frm) {
    const std::string page = PagesOf(m_templateId).help;
    if (page.empty()) {
        UnknownTemplateId("DisplayZavHelp");
    }
    frm.setZavHelp(true);
    frm.setPage(PageAddress(Folders().ZavHelpPath, page));
    frm.Show();
    return true;
}

bool CSV::DisplayZavText(ReferencePage& frm) {
    const std::string page = PagesOf(m_templateId).text;
    if (page.empty()) {
        UnknownTemplateId("DisplayZavText");
    }
    frm.setZavText(true);
    frm.setPage(PageAddress(Folders().ZavTextPath, page));
    frm.Show();
    return true;
}

} // namespace marovin
