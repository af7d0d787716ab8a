// The stock valuation and mixed and unequal cash-flow worksheet variables, the table of amounts
// beside the table sub-topics' sheets, and the formulas of the sheets (the sheets themselves are
// rows of the table, CSV_table.cpp). Solve reads the inputs back by their position in the sheet's
// order (from 1) and reports each unknown by its number, the one the problem asks for last.
// Rates are percentages on the sheet and fractions in the calculations.
//
// The graphsheet calls Solve once per plotted point, so it works only from the figures on the
// sheet, with the very procedures of the draw, and never writes to the template: the problem and
// its answers stay as drawn whatever the student does there. The one figure it takes from the
// template is the table of amounts, which the sheet shows but does not let the student change.
// It takes the amounts from that table and never from CalcDividendInYear, which draws a fresh
// amount for a table sub-topic: a solve draws nothing.

#include "templates/equity/CSV.h"

#include "core/CWorkGrid.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace marovin {
namespace {

// A dollar amount as an input, from $1 up.
WorksheetVar Money(int name, float value, std::int16_t decimals, int upper, Variant step,
                   int picture) {
    return Var(name, value)
        .Decimals(decimals)
        .Bounds(WholeBound(1), WholeBound(upper))
        .Step(std::move(step))
        .Prefix("$")
        .Picture(picture);
}

// A rate as an input, in percent.
WorksheetVar Percent(int name, Variant value, Variant lower, int upper, int picture) {
    return Var(name, std::move(value))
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
std::optional<std::size_t> LastSlot(const SheetFigures& w, std::size_t position) {
    const std::optional<std::int16_t> slot = WholeOf<std::int16_t>(w.Value(position) - 1.0);
    if (!slot || *slot < 0 || static_cast<std::size_t>(*slot) >= CSV::kMaxYears) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(*slot);
}

// Whether CalcPresentValue can take the amounts of `years` from the table: a sum over more years
// than the table has slots has no amounts to add.
bool WithinTable(std::int16_t years) {
    return years <= static_cast<std::int16_t>(CSV::kMaxYears);
}

} // namespace

WorksheetVar CSV::SheetVariable(int key) const {
    switch (key) {
    case kYears:
        return Years(kYears, WholeBound(10), m_ForecastYears);
    case kTableYears:
        // Within the table: the solver has no amounts past it.
        return Years(kYears, m_ForecastYears, m_ForecastYears);
    case kLastDividend:
        return Money(kLastDividend, m_LastDividend, 2, 50, 0.1, 505);
    case kNextDividend:
        return Money(kNextDividend, m_ForecastDividend, 3, 50, 0.1, 502);
    case kAnnualDividend:
        return Money(kAnnualDividend, m_QuarterlyDividend * 4, 3, 50, 0.1, 502);
    case kQuarterlyDividend:
        // A quarter's dividend runs from about $0.85 to $1.55: under a dollar as often as not.
        return Money(kAnnualDividend, m_QuarterlyDividend, 3, 15, 0.1, 502)
            .Bounds(0.1, WholeBound(15));
    case kRequired:
        return Percent(kRequired, m_RequiredReturn, WholeBound(10), 30, 503);
    case kGrowth:
        return Percent(kGrowth, m_GrowthRate, WholeBound(1), 9, 504);
    case kSupernormalGrowth:
        // Drawn from 8 % to 10 %.
        return Percent(kSupernormalGrowth, m_SupernormalGrowthRate, WholeBound(1), 10, 504);
    case kQuarterlyGrowth:
        return Percent(kQuarterlyGrowth, m_QuarterlyGrowthRate, 0.1, 10, 504);
    case kHorizonPrice:
        // Seven years of 10 % growth from $5.70, priced five points above the long-run growth,
        // sell for about $222.
        return Money(kHorizonPrice, m_HorizonPrice, 2, 250, WholeBound(10), 508);
    case kPrice:
        return Money(kPrice, m_PresentValue, 2, 150, WholeBound(10), 501);
    case kAnnualRate:
        // Declared with the value 0: the class keeps no equivalent annual rate.
        return Percent(kAnnualRate, WholeBound(0), WholeBound(0), 0, 513);
    default: // kFutureValue
        return Money(kFutureValue, m_FutureValue, 2, 0, WholeBound(0), 515).Suffix(" mil");
    }
}

void CSV::FillGrid(CWorkGrid& grid) const {
    const std::int16_t rows = m_ForecastYears;
    std::array<std::string, kMaxYears> rowTitles;
    for (std::size_t i = 0; i < kMaxYears; ++i) {
        rowTitles[i] = std::to_string(i + 1);
    }
    grid.setRows(rows);
    grid.setCols(1);
    grid.AssignColumnVal(0, m_CashFlows, rows, "Dn");
    grid.AssignRowTitle(rowTitles, rows);
}

void CSV::Solve(const SheetFigures& w) const {
    const auto fraction = [&w](std::size_t position) { return w.Single(position) / 100.0f; };
    const auto report = [&w](int name, float value) { w.ReportFinite(name, value); };
    const std::int16_t id = m_templateId;
    switch (id) {
    // Constant growth: the price is the constant-growth price of the next dividend.
    case 2100: // D1, r, g
    case 2101: // the annual D1, r, g
    case 2103: // D1, r, g
        report(kPrice, CalcHorizonPrice(w.Single(1), fraction(3), fraction(2)));
        break;
    case 2102: { // D0, r, g
        const float g = fraction(3);
        const float d1 = CalcDividendInYear(1, w.Single(1), g, 0.0f);
        report(kNextDividend, d1);
        report(kPrice, CalcHorizonPrice(d1, g, fraction(2)));
        break;
    }

    // Yield and growth: the constant-growth relation turned round, in single precision as the
    // template holds its rates.
    case 2108: { // D0, g, P0
        const float g = fraction(2);
        const float d1 = CalcDividendInYear(1, w.Single(1), g, 0.0f);
        report(kNextDividend, d1);
        report(kRequired, 100.0f * (d1 / w.Single(3) + g));
        break;
    }
    case 2109: { // quarterly D1, quarterly g, P0
        // The quarterly rate goes to the required return's box, the annual rate it compounds to
        // in a year to its own.
        const float quarterly = w.Single(1) / w.Single(3) + fraction(2);
        report(kRequired, 100.0f * quarterly);
        report(kAnnualRate, static_cast<float>(
                                100.0 * (std::pow(1.0 + static_cast<double>(quarterly), 4) - 1.0)));
        break;
    }
    case 2110: { // D1, r, P0
        report(kGrowth, 100.0f * (fraction(2) - w.Single(1) / w.Single(3)));
        break;
    }
    case 2111: { // D0, r, P0: P0 = D0 (1 + g) / (r - g) solved for g
        const float d0 = w.Single(1);
        const float p0 = w.Single(3);
        report(kGrowth, 100.0f * ((p0 * fraction(2) - d0) / (p0 + d0)));
        break;
    }
    default:
        SolveForecast(w);
        break;
    }
}

// Supernormal growth and the mixed and unequal cash flows: the amounts of the forecast years
// discounted, plus the price at the end of them discounted.
void CSV::SolveForecast(const SheetFigures& w) const {
    const auto fraction = [&w](std::size_t position) { return w.Single(position) / 100.0f; };
    const auto report = [&w](int name, float value) { w.ReportFinite(name, value); };
    const std::int16_t id = m_templateId;
    // Every one of these sheets opens with the years; a count no 16-bit number holds solves to
    // nothing.
    const std::optional<std::int16_t> n = w.WholeInRange(1);
    if (!n) {
        return;
    }
    switch (id) {
    case 1705: { // n, D0, r, g; the amount stays steady, so the horizon grows D0 itself
        const float d0 = w.Single(2);
        const float r = fraction(3);
        const float g = fraction(4);
        const float horizon = CalcHorizonPrice(CalcDividendInYear(*n, d0, g, 0.0f), g, r);
        report(kPrice, CalcPresentValue(*n, d0, horizon, r, g, 0.0f));
        break;
    }
    case 2104: { // n, D0, r, g1, Pn
        // No long-run rate is needed: the question quotes the price at the horizon.
        report(kPrice,
               CalcPresentValue(*n, w.Single(2), w.Single(5), fraction(3), 0.0f, fraction(4)));
        break;
    }
    case 2106: { // n, D0, r, g, g1
        const float d0 = w.Single(2);
        const float r = fraction(3);
        const float g = fraction(4);
        const float g1 = fraction(5);
        const float horizon = CalcHorizonPrice(CalcDividendInYear(*n, d0, g1, g1), g, r);
        report(kPrice, CalcPresentValue(*n, d0, horizon, r, g, g1));
        break;
    }
    case 2105: { // n, r, Pn
        if (!WithinTable(*n)) {
            break;
        }
        report(kPrice, CalcPresentValue(*n, 0.0f, w.Single(3), fraction(2), 0.0f, 0.0f));
        break;
    }
    case 1706: // n, r, g; the horizon grows from the last amount of the table
    case 2107: {
        const std::optional<std::size_t> last = LastSlot(w, 1);
        if (!WithinTable(*n) || !last) {
            break;
        }
        const float r = fraction(2);
        const float g = fraction(3);
        const float horizon = CalcHorizonPrice(m_CashFlows[*last], g, r);
        report(kPrice, CalcPresentValue(*n, 0.0f, horizon, r, g, 0.0f));
        break;
    }
    case 2112: // n, r; nothing follows the table
    case 2113: {
        if (!WithinTable(*n)) {
            break;
        }
        const float r = fraction(2);
        const float pv = CalcPresentValue(*n, 0.0f, 0.0f, r, 0.0f, 0.0f);
        if (id == 2112) {
            report(kPrice, pv);
        } else {
            report(kFutureValue, CalcFutureValue(pv, r, *n));
        }
        break;
    }

    default:
        break;
    }
}

} // namespace marovin
