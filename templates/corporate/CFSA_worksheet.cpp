// The financial statement worksheet: one variable per quantity of the id's formula, named by the
// quantity's index, and the formulas worked on the figures the student has on the sheet. Solve
// works with the same ratios as the draw, so the declared figures solve to the problem's own
// answer; it never writes to the template, so the problem and its answers stay as drawn.

#include "templates/corporate/CFSA.h"

#include <cstdint>

namespace marovin {
namespace {

// The quantities a sheet divides by start at one dollar (or one share): no figure a student can
// enter makes a ratio divide by zero. Every other amount may be nothing at all. The tops hold
// the largest statements the draw makes (total assets up to about $19.6 million, shares up to
// about 1.5 million) with room to try larger ones.
constexpr std::int32_t kMostDollars = 50000000;
constexpr std::int32_t kMostShares = 10000000;

bool IsDivisor(int k) {
    return k == CFSA::kInventory || k == CFSA::kCurrentLiabilities || k == CFSA::kTotalAssets ||
           k == CFSA::kShareholdersEquity || k == CFSA::kStockOutstanding;
}

// The picture that labels each quantity on a sheet; 0 for one no sheet shows.
int PictureOf(int k) {
    switch (k) {
    case CFSA::kCash:
        return 1001;
    case CFSA::kCashFlow:
        return 1002;
    case CFSA::kCostOfGoods:
        return 1003;
    case CFSA::kCurrentAssets:
        return 1004;
    case CFSA::kCurrentLiabilities:
        return 1005;
    case CFSA::kCurrentRatio:
        return 1006;
    case CFSA::kDepreciation:
        return 1007;
    case CFSA::kEBDIT:
        return 1008;
    case CFSA::kEBIT:
        return 1009;
    case CFSA::kEBT:
        return 1010;
    case CFSA::kEPS:
        return 1011;
    case CFSA::kGAExpenses:
        return 1013;
    case CFSA::kGrossProfit:
        return 1014;
    case CFSA::kInterest:
        return 1015;
    case CFSA::kInvTurnover:
        return 1016;
    case CFSA::kLongTermDebt:
        return 1017;
    case CFSA::kMarketableSecurities:
        return 1018;
    case CFSA::kNetIncome:
        return 1019;
    case CFSA::kWorkCapital:
        return 1020;
    case CFSA::kPrefDividends:
        return 1021;
    case CFSA::kQuickRatio:
        return 1022;
    case CFSA::kReceivables:
        return 1023;
    case CFSA::kReturnOnEquity:
        return 1024;
    case CFSA::kSales:
        return 1025;
    case CFSA::kShareholdersEquity:
        return 1026;
    case CFSA::kStockOutstanding:
        return 1027;
    case CFSA::kTaxes:
        return 1028;
    case CFSA::kTotalAssets:
        return 1029;
    case CFSA::kTotalDebtAssetsRatio:
        return 1030;
    case CFSA::kTotalDebtEquity:
        return 1031;
    case CFSA::kInventory:
        return 1032;
    default:
        return 0;
    }
}

} // namespace

const Sheet* CFSA::SheetOf(const SubTopic<CFSA>& row) const {
    if (row.id == 2505 && TurnoverOverTotalAssets() && row.sheets.size() > 1) {
        return &row.sheets.back();
    }
    return row.SheetFor(m_ProbChoice);
}

WorksheetVar CFSA::SheetVariable(int key) const {
    WorksheetVar var = Var(key, QuantityAt(key)).Picture(PictureOf(key)).Step(WholeBound(1));
    const std::int32_t lower = IsDivisor(key) ? 1 : 0;
    switch (key) {
    case kStockOutstanding:
        return var.Decimals(0).Bounds(lower, kMostShares);
    case kEPS:
        return var.Prefix("$");
    case kInvTurnover:
    case kCurrentRatio:
    case kQuickRatio:
    case kTotalDebtAssetsRatio:
    case kTotalDebtEquity:
    case kReturnOnEquity:
        return var;
    case kWorkCapital:
        // Dollars like the assets and liabilities it is worked from; no bounds, as it is only
        // solved.
        return var.Decimals(0).Prefix("$");
    default:
        // A graph starts around the statement's own figure: over the whole bounds it would sit
        // in the first few hundredths of the axis.
        return var.Decimals(0).Prefix("$").Bounds(lower, kMostDollars);
    }
}

void CFSA::Solve(const SheetFigures& w) const {
    const auto x = [&w](std::size_t position) { return w.Single(position); };
    switch (m_templateId) {
    case 2500: // net income, preferred dividends, shares
        w.ReportFinite(kEPS, CalcEPS(x(1), x(2), x(3)));
        break;
    case 2501:
    case 2502:
    case 2503: {
        // Sales, cost of goods, then as far as the sheet goes: GA expenses, depreciation,
        // interest, taxes. Each line down the statement is reported as it is worked.
        const float grossProfit = CalcDifference(x(1), x(2));
        w.Report(kGrossProfit, grossProfit);
        if (m_templateId == 2503) {
            break;
        }
        const float ebdit = CalcDifference(grossProfit, x(3));
        const float ebit = CalcDifference(ebdit, x(4));
        w.Report(kEBDIT, ebdit);
        w.Report(kEBIT, ebit);
        if (m_templateId == 2502) {
            break;
        }
        const float ebt = CalcDifference(ebit, x(5));
        w.Report(kEBT, ebt);
        w.Report(kNetIncome, CalcDifference(ebt, x(6)));
        break;
    }
    case 2504: // net income, depreciation
        w.Report(kCashFlow, CalcSum(x(2), x(1)));
        break;
    case 2505: // sales, inventory
        w.ReportFinite(kInvTurnover, CalcInvTurnover(x(1), x(2)));
        break;
    case 2506: // current assets, current liabilities
        w.ReportFinite(kCurrentRatio, CalcCurrentRatio(x(1), x(2)));
        break;
    case 2507:
        w.Report(kWorkCapital, CalcWorkCapital(x(1), x(2)));
        break;
    case 2508: // cash, marketable securities, receivables, current liabilities
        w.ReportFinite(kQuickRatio, CalcQuickRatio(x(1), x(2), x(3), x(4)));
        break;
    case 2509: // current liabilities, long-term debt, total assets
        w.ReportFinite(kTotalDebtAssetsRatio, CalcTotalDebtAssetsRatio(x(1), x(2), x(3)));
        break;
    case 2510: // current liabilities, long-term debt, shareholders' equity
        w.ReportFinite(kTotalDebtEquity, CalcTotalDebtEquity(x(1), x(2), x(3)));
        break;
    default: // 2511: net income, shareholders' equity
        w.ReportFinite(kReturnOnEquity, CalcReturnOnEquity(x(1), x(2)));
        break;
    }
}

} // namespace marovin
