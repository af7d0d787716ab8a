// The financial statement worksheet: one variable per quantity of the id's formula, named by the
// quantity's index, and the formulas worked on the figures the student has on the sheet. The
// correct value is the sheet's own formula worked in double on the figures the question lists
// and rounded once, so the declared figures solve to the problem's own answer; Solve never
// writes to the template, so the problem and its answers stay as drawn.

#include "templates/corporate/CFSA.h"

#include "core/NumberText.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace marovin {
namespace cfsa_worksheet {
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
} // namespace cfsa_worksheet

const Sheet* CFSA::SheetOf(const SubTopic<CFSA>& row) const {
    if (row.id == 2505 && TurnoverOverTotalAssets() && row.sheets.size() > 1) {
        return &row.sheets.back();
    }
    return row.SheetFor(m_ProbChoice);
}

WorksheetVar CFSA::SheetVariable(int key) const {
    WorksheetVar var =
        Var(key, QuantityAt(key)).Picture(cfsa_worksheet::PictureOf(key)).Step(WholeBound(1));
    const std::int32_t lower = cfsa_worksheet::IsDivisor(key) ? 1 : 0;
    switch (key) {
    case kStockOutstanding:
        return var.Decimals(0).Bounds(lower, cfsa_worksheet::kMostShares);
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
        return var.Decimals(0).Prefix("$").Bounds(lower, cfsa_worksheet::kMostDollars);
    }
}

std::optional<double> CFSA::Worked(const std::function<double(std::size_t)>& x) const {
    switch (m_templateId) {
    case 2500: // net income, preferred dividends, shares
        return (x(1) - x(2)) / x(3);
    case 2501: // sales, cost of goods, GA expenses, depreciation, interest, taxes
        return x(1) - x(2) - x(3) - x(4) - x(5) - x(6);
    case 2502: // sales, cost of goods, GA expenses, depreciation
        return x(1) - x(2) - x(3) - x(4);
    case 2503: // sales, cost of goods
        return x(1) - x(2);
    case 2504: // net income, depreciation
        return x(1) + x(2);
    case 2505: // sales, inventory (or total assets, on an earlier turnover's sheet)
    case 2506: // current assets, current liabilities
    case 2511: // net income, shareholders' equity
        return x(1) / x(2);
    case 2507: // current assets, current liabilities
        return x(1) - x(2);
    case 2508: // cash, marketable securities, receivables, current liabilities
        return (x(1) + x(2) + x(3)) / x(4);
    case 2509: // current liabilities, long-term debt, total assets
    case 2510: // current liabilities, long-term debt, shareholders' equity
        return (x(1) + x(2)) / x(3);
    default:
        return std::nullopt;
    }
}

void CFSA::Solve(const SheetFigures& w) const {
    const auto x = [&w](std::size_t position) { return w.Value(position); };
    if (m_templateId >= 2501 && m_templateId <= 2503) {
        // Sales, cost of goods, then as far as the sheet goes: GA expenses, depreciation,
        // interest, taxes. Each line down the statement is reported as it is worked.
        const double grossProfit = x(1) - x(2);
        if (m_templateId == 2503) {
            w.ReportRounded(kGrossProfit, grossProfit);
            return;
        }
        w.Report(kGrossProfit, grossProfit);
        const double ebdit = grossProfit - x(3);
        const double ebit = ebdit - x(4);
        w.Report(kEBDIT, ebdit);
        if (m_templateId == 2502) {
            w.ReportRounded(kEBIT, ebit);
            return;
        }
        w.Report(kEBIT, ebit);
        const double ebt = ebit - x(5);
        w.Report(kEBT, ebt);
        w.ReportRounded(kNetIncome, ebt - x(6));
        return;
    }
    const SubTopic<CFSA>* row = Row();
    const Sheet* sheet = row ? SheetOf(*row) : nullptr;
    if (!sheet || sheet->found.empty()) {
        return;
    }
    // Worked in double and settled, the figure the option shows: a quotient of whole dollars
    // such as 4,696,738 / 8,946,168 = 0.52499998 reads 0.52, where its single reads 0.525 and
    // rounds to 0.53. A divisor of nothing reports nothing.
    if (const std::optional<double> asked = Worked(x)) {
        w.ReportRounded(sheet->found.back().key(), Settled(*asked));
    }
}

Variant CFSA::AnswerFromTheQuestion(const CFSA& t) {
    const SubTopic<CFSA>* row = t.Row();
    const Sheet* sheet = row ? t.SheetOf(*row) : nullptr;
    if (!sheet) {
        return {};
    }
    std::vector<double> given;
    for (const SheetVar& v : sheet->given) {
        given.push_back(t.QuantityAt(v.key()));
    }
    const std::optional<double> asked = t.Worked(
        [&given](std::size_t i) { return i >= 1 && i <= given.size() ? given[i - 1] : 0.0; });
    if (!asked || !std::isfinite(*asked)) {
        return {};
    }
    return Settled(*asked);
}

} // namespace marovin
