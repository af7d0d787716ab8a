// The financial statement draw, the ratios read off it and the class's block of the problem
// record. The statements are drawn whole in one fixed order for every id, each item a lattice
// multiple of an item drawn before it taken to the whole dollar (or share), and the totals and
// balancing items worked from them, so that assets always equal liabilities and equity and the
// income statement always runs down to net income, exactly as the statements print: a student
// adding up the printed lines reaches the printed total and the marked answer to the dollar. The
// id only decides what is asked.

#include "templates/corporate/CFSA.h"

#include "core/CNameList.h"
#include "platform/Numbers.h"
#include "platform/Random.h"
#include "templates/RecordFields.h"

#include <array>
#include <cmath>
#include <limits>

namespace marovin {
namespace cfsa {
namespace {

// The whole dollar (or share) nearest x, halves away from zero.
float Whole(double x) {
    return static_cast<float>(std::round(x));
}

// `base` times a lattice factor first + step x D(n), to the whole dollar: the factor and the
// product in double precision, the item held as a single.
float Times(float base, double first, double step, double n) {
    return Whole((first + step * DrawDouble(n)) * static_cast<double>(base));
}

// A single holds every whole number up to 2^24 exactly, and no odd one above it.
constexpr double kWholeInSingle = 16777216.0;

float Sum(std::initializer_list<float> items) {
    double sum = 0.0;
    for (const float x : items) {
        sum += x;
    }
    return static_cast<float>(sum);
}

float FloatQuotient(double a, double b) {
    return static_cast<float>(a / b);
}

} // namespace
} // namespace cfsa

CFSA::CFSA() : FamilyTemplate(-1) {}

float CFSA::*CFSA::Field(int k) {
    static constexpr std::array<float CFSA::*, kQuantityCount> kFields = {
        &CFSA::m_Cash,
        &CFSA::m_MarketableSecurities,
        &CFSA::m_Receivables,
        &CFSA::m_Inventory,
        &CFSA::m_OtherCurrentAssets,
        &CFSA::m_CurrentAssets,
        &CFSA::m_GrossFixedAssets,
        &CFSA::m_OtherFixedAssets,
        &CFSA::m_AccumulatedDepreciation,
        &CFSA::m_NetFixedAssets,
        &CFSA::m_TotalAssets,
        &CFSA::m_AccountsPayable,
        &CFSA::m_NotesPayable,
        &CFSA::m_AccruedExpenses,
        &CFSA::m_OtherCurrentLiabilities,
        &CFSA::m_CurrentLiabilities,
        &CFSA::m_LongTermDebt,
        &CFSA::m_PreferredStock,
        &CFSA::m_RetainedEarnings,
        &CFSA::m_CommonStock,
        &CFSA::m_ShareholdersEquity,
        &CFSA::m_TotalLiabilitiesAndEquity,
        &CFSA::m_Sales,
        &CFSA::m_CostOfGoods,
        &CFSA::m_GrossProfit,
        &CFSA::m_GAExpenses,
        &CFSA::m_EBDIT,
        &CFSA::m_Depreciation,
        &CFSA::m_EBIT,
        &CFSA::m_Interest,
        &CFSA::m_EBT,
        &CFSA::m_TaxRate,
        &CFSA::m_Taxes,
        &CFSA::m_NetIncome,
        &CFSA::m_CashFlow,
        &CFSA::m_PrefDividends,
        &CFSA::m_StockOutstanding,
        &CFSA::m_CommonDividends,
        &CFSA::m_AdditionToRetainedEarnings,
        &CFSA::m_RetainedEarningsStart,
        &CFSA::m_ScheduleTax,
        &CFSA::m_ScheduleTaxTopBracket,
        &CFSA::m_EPS,
        &CFSA::m_InvTurnover,
        &CFSA::m_CurrentRatio,
        &CFSA::m_WorkCapital,
        &CFSA::m_QuickRatio,
        &CFSA::m_TotalDebtAssetsRatio,
        &CFSA::m_TotalDebtEquity,
        &CFSA::m_ReturnOnEquity,
    };
    return kFields[static_cast<std::size_t>(k)];
}

float CFSA::QuantityAt(int k) const {
    return k >= 0 && k < kQuantityCount ? this->*Field(k) : 0.0f;
}

void CFSA::InitForVars() {
    // About one draw in 15,000 (every expense at the top of its lattice) leaves no earnings
    // before taxes, hence no net income and no return on equity; a small return on equity or a
    // few cents a share make wrong options that read as the right one. Such a problem cannot be
    // asked with four options that read apart, so its statements are drawn again. So are the
    // largest statements (about one draw in 4,000: total assets past $16,777,216), whose totals a
    // single cannot hold to the dollar.
    for (int draws = 1;; ++draws) {
        DrawStatements();
        if (!Serves(m_templateId) || (HeldToTheDollar() && CorrectValueReadsApart()) ||
            draws >= kMaxDrawRounds) {
            break;
        }
    }
    m_CorpIdx = m_NameList ? m_NameList->NewCorpIdx() : std::int16_t{0};
}

void CFSA::DrawStatements() {
    // Current assets, as multiples of cash.
    m_Cash = static_cast<float>(100000.0 + 1000.0 * DrawDouble(201.0));
    m_MarketableSecurities = cfsa::Times(m_Cash, 1.0, 0.2, 11.0);
    m_Receivables = cfsa::Times(m_Cash, 2.0, 0.2, 16.0);
    m_Inventory = cfsa::Times(m_Cash, 2.0, 0.2, 16.0);
    m_OtherCurrentAssets = cfsa::Times(m_Cash, 0.5, 0.1, 11.0);
    m_CurrentAssets = cfsa::Sum(
        {m_Cash, m_MarketableSecurities, m_Receivables, m_Inventory, m_OtherCurrentAssets});

    // Fixed assets, as multiples of current assets.
    m_GrossFixedAssets = cfsa::Times(m_CurrentAssets, 1.5, 0.1, 11.0);
    m_OtherFixedAssets = cfsa::Times(m_CurrentAssets, 0.8, 0.1, 8.0);
    m_AccumulatedDepreciation = cfsa::Times(m_GrossFixedAssets, 0.2, 0.1, 5.0);
    m_NetFixedAssets = static_cast<float>(static_cast<double>(m_GrossFixedAssets) +
                                          m_OtherFixedAssets - m_AccumulatedDepreciation);
    m_TotalAssets = cfsa::Sum({m_CurrentAssets, m_NetFixedAssets});

    // Current liabilities: three drawn from cash, and the rest so that they come to current
    // assets less 10 to 40 percent of them (the current ratio is 1.11 to 1.67).
    m_AccountsPayable = cfsa::Times(m_Cash, 1.0, 0.1, 11.0);
    m_NotesPayable = cfsa::Times(m_Cash, 0.2, 0.1, 5.0);
    m_AccruedExpenses = cfsa::Times(m_Cash, 0.2, 0.1, 5.0);
    const double currentAssets = m_CurrentAssets;
    m_OtherCurrentLiabilities = static_cast<float>(
        (currentAssets - m_AccountsPayable - m_NotesPayable - m_AccruedExpenses) -
        cfsa::Whole(currentAssets * (0.10 + 0.03 * DrawDouble(11.0))));
    m_CurrentLiabilities = cfsa::Sum(
        {m_AccountsPayable, m_NotesPayable, m_AccruedExpenses, m_OtherCurrentLiabilities});

    // Long-term claims, as multiples of net fixed assets; common stock balances the sheet.
    m_LongTermDebt = cfsa::Times(m_NetFixedAssets, 0.1, 0.1, 4.0);
    m_PreferredStock = cfsa::Times(m_NetFixedAssets, 0.02, 0.01, 4.0);
    m_RetainedEarnings = cfsa::Times(m_NetFixedAssets, 0.20, 0.01, 11.0);
    const float beforeRetained =
        static_cast<float>(static_cast<double>(m_TotalAssets) - m_CurrentLiabilities -
                           m_LongTermDebt - m_PreferredStock);
    m_CommonStock = CalcDifference(beforeRetained, m_RetainedEarnings);
    m_ShareholdersEquity = cfsa::Sum({m_PreferredStock, m_RetainedEarnings, m_CommonStock});
    m_TotalLiabilitiesAndEquity =
        cfsa::Sum({m_CurrentLiabilities, m_LongTermDebt, m_ShareholdersEquity});

    // The income statement, each expense a share of sales.
    m_Sales = cfsa::Times(m_TotalAssets, 0.200, 0.001, 301.0);
    m_CostOfGoods = cfsa::Times(m_Sales, 0.30, 0.01, 21.0);
    m_GrossProfit = CalcDifference(m_Sales, m_CostOfGoods);
    m_GAExpenses = cfsa::Times(m_Sales, 0.10, 0.01, 11.0);
    m_EBDIT = CalcDifference(m_GrossProfit, m_GAExpenses);
    m_Depreciation = cfsa::Times(m_Sales, 0.10, 0.01, 11.0);
    m_EBIT = CalcDifference(m_EBDIT, m_Depreciation);
    m_Interest = cfsa::Times(m_Sales, 0.05, 0.01, 6.0);
    m_EBT = CalcDifference(m_EBIT, m_Interest);
    m_TaxRate = static_cast<float>(35.0 + DrawDouble(11.0));
    // A flat rate on positive earnings, to the dollar; a loss pays no tax.
    m_Taxes = m_EBT > 0.0f ? cfsa::Whole(m_TaxRate / 100.0 * m_EBT) : 0.0f;
    m_NetIncome = CalcDifference(m_EBT, m_Taxes);
    m_CashFlow = CalcSum(m_Depreciation, m_NetIncome);

    // Dividends and shares.
    m_PrefDividends = cfsa::Times(m_PreferredStock, 0.05, 0.01, 6.0);
    m_StockOutstanding = cfsa::Times(m_CommonStock, 0.05, 0.01, 6.0);
    m_CommonDividends = cfsa::Times(m_StockOutstanding, 0.05, 0.01, 6.0);
    m_AdditionToRetainedEarnings =
        static_cast<float>(static_cast<double>(m_NetIncome) - m_PrefDividends - m_CommonDividends);
    m_RetainedEarningsStart = CalcDifference(m_RetainedEarnings, m_AdditionToRetainedEarnings);
    m_ScheduleTax = CalcCorporateTax(m_EBT, false);
    m_ScheduleTaxTopBracket = CalcCorporateTax(m_EBT, true);

    // The ratios.
    m_EPS = CalcEPS(m_NetIncome, m_PrefDividends, m_StockOutstanding);
    m_InvTurnover = CalcInvTurnover(m_Sales, m_Inventory);
    m_CurrentRatio = CalcCurrentRatio(m_CurrentAssets, m_CurrentLiabilities);
    m_WorkCapital = CalcWorkCapital(m_CurrentAssets, m_CurrentLiabilities);
    m_QuickRatio =
        CalcQuickRatio(m_Cash, m_MarketableSecurities, m_Receivables, m_CurrentLiabilities);
    m_TotalDebtAssetsRatio =
        CalcTotalDebtAssetsRatio(m_CurrentLiabilities, m_LongTermDebt, m_TotalAssets);
    m_TotalDebtEquity =
        CalcTotalDebtEquity(m_CurrentLiabilities, m_LongTermDebt, m_ShareholdersEquity);
    m_ReturnOnEquity = CalcReturnOnEquity(m_NetIncome, m_ShareholdersEquity);
}

bool CFSA::HeldToTheDollar() const {
    for (int k = 0; k < kQuantityCount; ++k) {
        if (!(std::abs(static_cast<double>(QuantityAt(k))) < cfsa::kWholeInSingle)) {
            return false;
        }
    }
    return true;
}

float CFSA::CalcDifference(float a, float b) {
    return static_cast<float>(static_cast<double>(a) - b);
}

float CFSA::CalcSum(float a, float b) {
    return static_cast<float>(static_cast<double>(a) + b);
}

// --- Ratios -------------------------------------------------------------------------------------

float CFSA::CalcEPS(float vNetIncome, float vPrefDiv, float vStockOutstanding) {
    return cfsa::FloatQuotient(static_cast<double>(vNetIncome) - vPrefDiv, vStockOutstanding);
}

float CFSA::CalcInvTurnover(float vSales, float vInventory) {
    return cfsa::FloatQuotient(vSales, vInventory);
}

float CFSA::CalcCurrentRatio(float vCurrentAssets, float vCurrentLiabilities) {
    return cfsa::FloatQuotient(vCurrentAssets, vCurrentLiabilities);
}

float CFSA::CalcWorkCapital(float vCurrentAssets, float vCurrentLiabilities) {
    return CalcDifference(vCurrentAssets, vCurrentLiabilities);
}

float CFSA::CalcQuickRatio(float vCash, float vMarkSec, float vAccReceivables,
                           float vCurrLiabilities) {
    return cfsa::FloatQuotient(static_cast<double>(vCash) + vMarkSec + vAccReceivables,
                               vCurrLiabilities);
}

float CFSA::CalcTotalDebtAssetsRatio(float vCurrLiabilities, float vLTD, float vTotalAssets) {
    return cfsa::FloatQuotient(static_cast<double>(vCurrLiabilities) + vLTD, vTotalAssets);
}

float CFSA::CalcTotalDebtEquity(float vCurrLiabilities, float vLTD, float vTotalOwnersEquity) {
    return cfsa::FloatQuotient(static_cast<double>(vCurrLiabilities) + vLTD, vTotalOwnersEquity);
}

float CFSA::CalcReturnOnEquity(float vNetIncome, float vTotalOwnersEquity) {
    return cfsa::FloatQuotient(vNetIncome, vTotalOwnersEquity);
}

float CFSA::CalcCorporateTax(float income, bool topBracketOnly) {
    struct Bracket {
        double top;  // the highest income taxed in this bracket
        double rate; // on the income above the bracket below
        float added; // what the brackets below come to, added to the base as they are passed
    };
    // The base is kept as a single, as the schedule's sums always have been: the last one,
    // 6,416,666.54, is held as 6,416,666.5.
    static constexpr Bracket kBrackets[] = {
        {50000.0, 0.15, 0.0f},
        {75000.0, 0.25, 7500.0f},
        {100000.0, 0.34, 6250.0f},
        {335000.0, 0.39, 8500.0f},
        {10000000.0, 0.34, 91650.0f},
        {15000000.0, 0.35, 3286100.0f},
        {18333333.0, 0.38, 1750000.0f},
        {std::numeric_limits<double>::infinity(), 0.35, 1266666.54f},
    };
    float base = 0.0f;
    double below = 0.0;
    double rate = 0.0;
    for (const Bracket& b : kBrackets) {
        base += b.added;
        rate = b.rate;
        if (income <= b.top) {
            break;
        }
        below = b.top;
    }
    const double part = rate * (static_cast<double>(income) - below);
    return static_cast<float>(topBracketOnly ? part : part + base);
}

// --- The record ---------------------------------------------------------------------------------

bool CFSA::TurnoverOverTotalAssets() const {
    const double overInventory = static_cast<double>(m_Sales) / m_Inventory;
    const double overAssets = static_cast<double>(m_Sales) / m_TotalAssets;
    return std::isfinite(overAssets) &&
           std::abs(m_InvTurnover - overAssets) < std::abs(m_InvTurnover - overInventory);
}

// 208 bytes, then the option texts: the id (passed over: the problem window has set it from this
// very record), the fifty quantities in index order, and the corporation.
//
// Each quantity's range is its draw's with an order of magnitude of room: the statements are
// multiples of cash ($100,000 to $300,000) and come to total assets of $2 to $17 million. The
// income lines below the operating earnings, retained earnings, the schedule's tax on them and
// the ratios worked from them may be losses (the draw leaves earnings before taxes of a few
// dollars at worst, and earlier records may hold a loss); a loss pays no flat tax. The turnover
// of earlier records is sales over total assets, 0.2 and up.
void CFSA::RecordBlock(RecordFields& r) {
    static constexpr std::array<FigureRange, kQuantityCount> kRanges = {{
        {1e4, 3e6},  // cash
        {1e4, 1e7},  // marketable securities
        {2e4, 2e7},  // receivables
        {2e4, 2e7},  // inventory
        {5e3, 5e6},  // other current assets
        {5e4, 5e7},  // current assets
        {1e5, 2e8},  // gross fixed assets
        {5e4, 1e8},  // other fixed assets
        {2e4, 1e8},  // accumulated depreciation
        {1e5, 2e8},  // net fixed assets
        {2e5, 2e8},  // total assets
        {1e4, 1e7},  // accounts payable
        {2e3, 2e6},  // notes payable
        {2e3, 2e6},  // accrued expenses
        {2e4, 5e7},  // other current liabilities
        {2e4, 5e7},  // current liabilities
        {1e4, 5e7},  // long-term debt
        {2e3, 1e7},  // preferred stock
        {-5e7, 5e7}, // retained earnings
        {5e4, 1e8},  // common stock
        {1e5, 2e8},  // shareholders' equity
        {2e5, 2e8},  // total liabilities and equity
        {2e4, 1e8},  // sales
        {1e4, 5e7},  // cost of goods
        {2e4, 5e7},  // gross profit
        {2e3, 2e7},  // general and administrative expenses
        {1e4, 5e7},  // earnings before depreciation, interest and taxes
        {5e3, 2e7},  // depreciation
        {1e4, 5e7},  // earnings before interest and taxes
        {2e3, 1e7},  // interest
        {-5e7, 5e7}, // earnings before taxes
        {3, 100},    // tax rate, %
        {0, 2e7},    // taxes
        {-5e7, 5e7}, // net income
        {1e4, 5e7},  // cash flow
        {100, 1e6},  // preferred dividends
        {2e3, 1e7},  // shares outstanding
        {200, 1e6},  // common dividends
        {-5e7, 5e7}, // addition to retained earnings
        {-5e7, 5e7}, // retained earnings at the start
        {-1e7, 1e7}, // tax by the schedule
        {-1e7, 1e7}, // its part in the top bracket
        {-100, 100}, // earnings per share, $
        {0.02, 200}, // inventory turnover
        {0.1, 20},   // current ratio
        {5e3, 2e7},  // working capital
        {0.02, 20},  // quick ratio
        {0.02, 10},  // total debt to assets
        {0.02, 20},  // total debt to equity
        {-5, 5},     // return on equity
    }};
    r.PassedOverId(m_templateId);
    for (int k = 0; k < kQuantityCount; ++k) {
        r.Single(this->*Field(k), kRanges[static_cast<std::size_t>(k)]);
    }
    r.Integer(m_CorpIdx);
}

bool CFSA::WholeNumbersAsDrawn() const {
    return NameIndex(m_CorpIdx, CNameList::kCorpCount);
}

} // namespace marovin
