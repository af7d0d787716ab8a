// The stock valuation and mixed and unequal cash-flow worksheet variables, the table of amounts
// beside the table sub-topics' sheets, and the formulas of the sheets (the sheets themselves are
// rows of the table, CSV_table.cpp). Solve reads the inputs back by their position in the sheet's
// order (from 1) and reports each unknown by its number, the one the problem asks for last.
// Rates are percentages on the sheet and fractions in the calculations.
//
// A given figure is declared as the question prints it (a next dividend of $4.7215 as $4.722, a
// price of $61.764 as $61.76), and the correct answer is what the problem's own sheet works out
// from those figures in double precision: the student who works the question by hand, the
// worksheet solved without edits and the marked option all agree.
//
// The graphsheet calls Solve once per plotted point, so it works only from the figures on the
// sheet and never writes to the template: the problem and its answers stay as drawn whatever the
// student does there. The one figure it takes from the template is the table of amounts, as the
// question prints it, which the sheet shows but does not let the student change; a solve draws
// nothing.

#include "templates/equity/CSV.h"

#include "core/CWorkGrid.h"
#include "templates/QuestionText.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace marovin {
namespace csv_worksheet {
namespace {

// A dollar amount as an input, from $1 up, as the question prints it.
WorksheetVar Money(int name, float value, std::int16_t decimals, int upper, Variant step,
                   int picture) {
    return Var(name, AsShown(value, decimals))
        .Decimals(decimals)
        .Bounds(WholeBound(1), WholeBound(upper))
        .Step(std::move(step))
        .Prefix("$")
        .Picture(picture);
}

// A rate as an input, in percent as the question prints it, to the hundredth.
WorksheetVar Percent(int name, float value, Variant lower, int upper, int picture) {
    return Var(name, AsShown(value, 2))
        .Bounds(std::move(lower), WholeBound(upper))
        .Step(0.1)
        .Suffix("%")
        .Picture(picture);
}

WorksheetVar Years(int name, Variant upper, std::int16_t years) {
    return Var(name, years)
        .Whole()
        .Bounds(WholeBound(1), std::move(upper))
        .Step(WholeBound(1))
        .Picture(506);
}

// The table slot of the last year, for the sub-topics whose horizon price grows from the last
// amount: the sheet's value less one, rounded as the years are. At an exact half this is not the
// slot of the rounded years (2.5 years count as 2 but take the amount of year 3, 3.5 count as 4
// and take that of year 3); only a plot against the years samples there. A slot outside the
// table gives nothing.
std::optional<std::size_t> LastSlot(double years) {
    const std::optional<std::int16_t> slot = WholeOf<std::int16_t>(years - 1.0);
    if (!slot || *slot < 0 || static_cast<std::size_t>(*slot) >= CSV::kMaxYears) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(*slot);
}

// Whether a sum can take the amounts of `years` from the table: a sum over more years than the
// table has slots has no amounts to add.
bool WithinTable(std::int16_t years) {
    return years <= static_cast<std::int16_t>(CSV::kMaxYears);
}

// (1 + rate)^t.
double Growth(double rate, double t) {
    return std::pow(1.0 + rate, t);
}

std::optional<double> SettledOrNone(double x) {
    return std::isfinite(x) ? std::optional<double>(Settled(x)) : std::nullopt;
}

} // namespace
} // namespace csv_worksheet

WorksheetVar CSV::SheetVariable(int key) const {
    switch (key) {
    case kYears:
        return csv_worksheet::Years(kYears, WholeBound(10), m_ForecastYears);
    case kTableYears:
        // Within the table: the solver has no amounts past it.
        return csv_worksheet::Years(kYears, m_ForecastYears, m_ForecastYears);
    case kLastDividend:
        return csv_worksheet::Money(kLastDividend, m_LastDividend, 2, 50, 0.1, 505);
    case kNextDividend:
        return csv_worksheet::Money(kNextDividend, m_ForecastDividend, 3, 50, 0.1, 502);
    case kAnnualDividend:
        // Four of the quarterly dividends the question prints.
        return Var(kAnnualDividend, 4.0 * AsShown(m_QuarterlyDividend, 3))
            .Decimals(3)
            .Bounds(WholeBound(1), WholeBound(50))
            .Step(0.1)
            .Prefix("$")
            .Picture(502);
    case kQuarterlyDividend:
        // A quarter's dividend runs from about $0.85 to $1.55: under a dollar as often as not.
        return csv_worksheet::Money(kAnnualDividend, m_QuarterlyDividend, 3, 15, 0.1, 502)
            .Bounds(0.1, WholeBound(15));
    case kRequired:
        return csv_worksheet::Percent(kRequired, m_RequiredReturn, WholeBound(10), 30, 503);
    case kGrowth:
        return csv_worksheet::Percent(kGrowth, m_GrowthRate, WholeBound(1), 9, 504);
    case kSupernormalGrowth:
        // Drawn from 8 % to 10 %.
        return csv_worksheet::Percent(kSupernormalGrowth, m_SupernormalGrowthRate, WholeBound(1),
                                      10, 504);
    case kQuarterlyGrowth:
        return csv_worksheet::Percent(kQuarterlyGrowth, m_QuarterlyGrowthRate, 0.1, 10, 504);
    case kHorizonPrice:
        // Seven years of 10 % growth from $5.70, priced five points above the long-run growth,
        // sell for about $222.
        return csv_worksheet::Money(kHorizonPrice, m_HorizonPrice, 2, 250, WholeBound(10), 508);
    case kPrice:
        return csv_worksheet::Money(kPrice, m_PresentValue, 2, 150, WholeBound(10), 501);
    case kAnnualRate:
        // Declared with the value 0: the class keeps no equivalent annual rate.
        return Var(kAnnualRate, WholeBound(0))
            .Bounds(WholeBound(0), WholeBound(0))
            .Step(0.1)
            .Suffix("%")
            .Picture(513);
    default: // kFutureValue
        return csv_worksheet::Money(kFutureValue, m_FutureValue, 2, 0, WholeBound(0), 515)
            .Suffix(" mil");
    }
}

double CSV::TableAmountAsPrinted(int t) const {
    if (t < 1 || static_cast<std::size_t>(t) > kMaxYears) {
        return 0.0;
    }
    return AsShown(m_CashFlows[static_cast<std::size_t>(t - 1)], 2);
}

void CSV::FillGrid(CWorkGrid& grid) const {
    const std::int16_t rows = m_ForecastYears;
    std::array<std::string, kMaxYears> rowTitles;
    Amounts printed{};
    for (std::size_t i = 0; i < kMaxYears; ++i) {
        rowTitles[i] = std::to_string(i + 1);
        printed[i] = static_cast<float>(TableAmountAsPrinted(static_cast<int>(i) + 1));
    }
    grid.setRows(rows);
    grid.setCols(1);
    grid.AssignColumnVal(0, printed, rows, "Dn");
    grid.AssignRowTitle(rowTitles, rows);
}

std::optional<double> CSV::AnswerFromTheQuestion() const {
    return LastResultOfTheDeclaredSheet([this](const Item& item) { return SheetResults(item); });
}

void CSV::Solve(const SheetFigures& w) const {
    const std::vector<SheetResult> results =
        SheetResults([&w](std::size_t i) { return w.Value(i); });
    for (std::size_t k = 0; k < results.size(); ++k) {
        const SheetResult& r = results[k];
        if (k + 1 == results.size()) {
            w.ReportRounded(r.number, r.value);
        } else if (r.value) {
            w.ReportFinite(r.number, static_cast<float>(*r.value));
        }
    }
}

std::vector<CSV::SheetResult> CSV::SheetResults(const Item& item) const {
    const auto fraction = [&item](std::size_t position) { return item(position) / 100.0; };
    switch (m_templateId) {
    // Constant growth: the price is the next dividend capitalised.
    case 2100: // D1, r, g
    case 2101: // the annual D1, r, g
    case 2103: // D1, r, g
        return {{kPrice, csv_worksheet::SettledOrNone(item(1) / (fraction(2) - fraction(3)))}};
    case 2102: { // D0, r, g
        const double g = fraction(3);
        const double d1 = item(1) * (1.0 + g);
        return {{kNextDividend, csv_worksheet::SettledOrNone(d1)},
                {kPrice, csv_worksheet::SettledOrNone(d1 / (fraction(2) - g))}};
    }
    // Yield and growth: the constant-growth relation turned round.
    case 2108: { // D0, g, P0
        const double g = fraction(2);
        const double d1 = item(1) * (1.0 + g);
        return {{kNextDividend, csv_worksheet::SettledOrNone(d1)},
                {kRequired, csv_worksheet::SettledOrNone(100.0 * (d1 / item(3) + g))}};
    }
    case 2109: { // quarterly D1, quarterly g, P0
        // The quarterly rate goes to the required return's box, the effective annual rate it
        // compounds to in a year to its own.
        const double quarterly = item(1) / item(3) + fraction(2);
        return {{kRequired, csv_worksheet::SettledOrNone(100.0 * quarterly)},
                {kAnnualRate, csv_worksheet::SettledOrNone(
                                  100.0 * (csv_worksheet::Growth(quarterly, 4.0) - 1.0))}};
    }
    case 2110: // D1, r, P0
        return {{kGrowth, csv_worksheet::SettledOrNone(100.0 * (fraction(2) - item(1) / item(3)))}};
    case 2111: { // D0, r, P0: P0 = D0 (1 + g) / (r - g) solved for g
        const double d0 = item(1);
        const double p0 = item(3);
        return {
            {kGrowth, csv_worksheet::SettledOrNone(100.0 * (p0 * fraction(2) - d0) / (p0 + d0))}};
    }
    default:
        return ForecastResults(item);
    }
}

// Supernormal growth and the mixed and unequal cash flows: the amounts of the forecast years
// discounted, plus the price at the end of them discounted.
std::vector<CSV::SheetResult> CSV::ForecastResults(const Item& item) const {
    const auto fraction = [&item](std::size_t position) { return item(position) / 100.0; };
    // Every one of these sheets opens with the years; a count no 16-bit number holds, or none at
    // all, solves to nothing.
    const std::optional<std::int16_t> n = WholeOf<std::int16_t>(item(1));
    if (!n || *n < 0) {
        return {};
    }
    const auto sum = [&](const std::function<double(int)>& amount, double r) {
        double value = 0.0;
        for (int t = 1; t <= *n; ++t) {
            value += amount(t) / csv_worksheet::Growth(r, t);
        }
        return value;
    };
    const auto table = [this](int t) { return TableAmountAsPrinted(t); };
    const auto price = [&](double value) -> std::vector<SheetResult> {
        return {{kPrice, csv_worksheet::SettledOrNone(value)}};
    };
    switch (m_templateId) {
    case 1705: { // n, D0, r, g; the amount stays steady, and grows after the forecast years
        const double d0 = item(2);
        const double r = fraction(3);
        const double g = fraction(4);
        const double horizon = d0 * (1.0 + g) / (r - g);
        return price(sum([d0](int) { return d0; }, r) + horizon / csv_worksheet::Growth(r, *n));
    }
    case 2104: { // n, D0, r, g1, Pn: the question quotes the price at the horizon
        const double d0 = item(2);
        const double r = fraction(3);
        const double g1 = fraction(4);
        return price(sum([&](int t) { return d0 * csv_worksheet::Growth(g1, t); }, r) +
                     item(5) / csv_worksheet::Growth(r, *n));
    }
    case 2106: { // n, D0, r, g, g1
        const double d0 = item(2);
        const double r = fraction(3);
        const double g = fraction(4);
        const double g1 = fraction(5);
        const double horizon = d0 * csv_worksheet::Growth(g1, *n) * (1.0 + g) / (r - g);
        return price(sum([&](int t) { return d0 * csv_worksheet::Growth(g1, t); }, r) +
                     horizon / csv_worksheet::Growth(r, *n));
    }
    case 2105: { // n, r, Pn
        if (!csv_worksheet::WithinTable(*n)) {
            return {};
        }
        const double r = fraction(2);
        return price(sum(table, r) + item(3) / csv_worksheet::Growth(r, *n));
    }
    case 1706: // n, r, g; the horizon grows from the last amount of the table
    case 2107: {
        const std::optional<std::size_t> last = csv_worksheet::LastSlot(item(1));
        if (!csv_worksheet::WithinTable(*n) || !last) {
            return {};
        }
        const double r = fraction(2);
        const double g = fraction(3);
        const double horizon = table(static_cast<int>(*last) + 1) * (1.0 + g) / (r - g);
        return price(sum(table, r) + horizon / csv_worksheet::Growth(r, *n));
    }
    case 2112: // n, r; nothing follows the table
    case 2113: {
        if (!csv_worksheet::WithinTable(*n)) {
            return {};
        }
        const double r = fraction(2);
        const double pv = sum(table, r);
        if (m_templateId == 2112) {
            return price(pv);
        }
        return {{kFutureValue, csv_worksheet::SettledOrNone(pv * csv_worksheet::Growth(r, *n))}};
    }
    default:
        return {};
    }
}

} // namespace marovin
