// The display texts of the statements and the questions. A question asks for the figure in one
// sentence (wording 2 names the corporation first), then lists a small table of the statement
// items the student needs, one item a line as label, tab, value; the problem window lays the
// table out in columns. Both wordings list the same items. The texts read only stored fields, so
// a problem read back from a problem file shows the figures it was worked from.

#include "templates/corporate/CFSA.h"

#include "core/NumberText.h"
#include "templates/QuestionText.h"

#include <string>

namespace marovin {
namespace cfsa_texts {
namespace {

bool IsShare(int k) {
    return k == CFSA::kStockOutstanding;
}

bool IsPlainNumber(int k) {
    return k == CFSA::kTaxRate || k >= CFSA::kInvTurnover;
}

} // namespace
} // namespace cfsa_texts

void CFSA::FormatForVars() {
    for (int k = 0; k < kQuantityCount; ++k) {
        const float x = QuantityAt(k);
        std::string& text = m_Texts[static_cast<std::size_t>(k)];
        if (cfsa_texts::IsShare(k)) {
            // Shares are counted, not paid: grouped like money, without the dollar sign.
            text = AddThousandsSeparators(FormatDecimals(x, 0));
        } else if (k == kTaxRate) {
            text = PercentText(x, 0);
        } else if (k == kEPS) {
            text = MoneyText(x, 2);
        } else if (cfsa_texts::IsPlainNumber(k) && k != kWorkCapital) {
            text = FixedText(x, 2);
        } else {
            text = MoneyText(x, 0);
        }
    }
}

std::string CFSA::StatementQuestion(std::int16_t probChoice, const char* asked,
                                    std::span<const Item> items, int lineBreaks) const {
    std::string text;
    if (probChoice == 1) {
        text = JoinText({"Given the figures below, what is the", asked, "?"});
    } else if (probChoice == 2) {
        text = JoinText({"You are given the following information about", CorpName(),
                         ". What is its", asked, "?"});
    }
    for (int b = 0; b < lineBreaks; ++b) {
        text += kLineBreak;
    }
    bool first = true;
    for (const Item& item : items) {
        if (!first) {
            text += kLineBreak;
        }
        first = false;
        text += std::string(item.label) + "\t" + m_Texts[static_cast<std::size_t>(item.quantity)];
    }
    return text;
}

// The income statement from sales down to taxes, cost of goods first: what the questions of net
// income, EBIT and gross profit all list, needed or not.
std::span<const CFSA::Item> CFSA::IncomeItems() {
    static constexpr Item kItems[] = {
        {"Cost of Goods", kCostOfGoods}, {"Sales", kSales},       {"GA Expenses", kGAExpenses},
        {"Depreciation", kDepreciation}, {"Interest", kInterest}, {"Taxes", kTaxes}};
    return kItems;
}

std::string CFSA::QuestionEPS(std::int16_t probChoice) const {
    return StatementQuestion(probChoice, "earnings per share (EPS)",
                             {{"Net Income", kNetIncome},
                              {"Pref Divs", kPrefDividends},
                              {"Shares Outstanding", kStockOutstanding}});
}

std::string CFSA::QuestionNetIncome(std::int16_t probChoice) const {
    return StatementQuestion(probChoice, "net income (NI)", IncomeItems());
}

// EBIT and gross profit leave an extra empty line before their table.
std::string CFSA::QuestionEBIT(std::int16_t probChoice) const {
    return StatementQuestion(probChoice, "earnings before interest and taxes (EBIT)", IncomeItems(),
                             3);
}

std::string CFSA::QuestionGrossProfit(std::int16_t probChoice) const {
    return StatementQuestion(probChoice, "gross profit", IncomeItems(), 3);
}

std::string CFSA::QuestionCashFlow(std::int16_t probChoice) const {
    return StatementQuestion(probChoice, "cash flow",
                             {{"Net Income", kNetIncome}, {"Depreciation", kDepreciation}});
}

std::string CFSA::QuestionInvTurnover(std::int16_t probChoice) const {
    if (TurnoverOverTotalAssets()) {
        return StatementQuestion(probChoice, "inventory turnover",
                                 {{"Sales", kSales}, {"Total Assets", kTotalAssets}});
    }
    return StatementQuestion(probChoice, "inventory turnover",
                             {{"Sales", kSales}, {"Inventory", kInventory}});
}

std::string CFSA::QuestionCurrentRatio(std::int16_t probChoice) const {
    return StatementQuestion(
        probChoice, "current ratio",
        {{"Current Assets", kCurrentAssets}, {"Current Liabilities", kCurrentLiabilities}});
}

std::string CFSA::QuestionWorkCapital(std::int16_t probChoice) const {
    return StatementQuestion(
        probChoice, "working capital",
        {{"Current Assets", kCurrentAssets}, {"Current Liabilities", kCurrentLiabilities}});
}

std::string CFSA::QuestionQuickRatio(std::int16_t probChoice) const {
    return StatementQuestion(probChoice, "quick ratio",
                             {{"Cash", kCash},
                              {"Marketable Securities", kMarketableSecurities},
                              {"Receivables", kReceivables},
                              {"Current Liabilities", kCurrentLiabilities}});
}

std::string CFSA::QuestionTotalDebtAssets(std::int16_t probChoice) const {
    return StatementQuestion(probChoice, "total debt to assets ratio",
                             {{"Current Liabilities", kCurrentLiabilities},
                              {"Long Term Debt", kLongTermDebt},
                              {"Total Assets", kTotalAssets}});
}

std::string CFSA::QuestionTotalDebtEquity(std::int16_t probChoice) const {
    return StatementQuestion(probChoice, "total debt to equity ratio",
                             {{"Current Liabilities", kCurrentLiabilities},
                              {"Long Term Debt", kLongTermDebt},
                              {"Shareholders' Equity", kShareholdersEquity}});
}

std::string CFSA::QuestionReturnOnEquity(std::int16_t probChoice) const {
    return StatementQuestion(probChoice, "return on equity",
                             {{"Net Income", kNetIncome}, {"Equity", kShareholdersEquity}});
}

} // namespace marovin
