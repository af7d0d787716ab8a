// The stock valuation and mixed and unequal cash-flow worksheets and their solver.
// DisplayEquation declares the formula picture of the id and one variable per quantity of the
// formula, the unknowns last, and for the table sub-topics the table of amounts as a grid.
// SolveEquation reads the inputs back by their position in that order (from 1) and reports each
// unknown by its name, the one the problem asks for last: the graphsheet plots the last value a
// solve reports.
//
// The variables are named by number, one number per quantity: 0 the dividend just paid, 1 the
// next dividend, 3 the long-run growth rate, 4 the supernormal growth rate, 5 the years of the
// forecast period (or of the table), 6 the price at the end of it, 7 the price now or present
// value, 8 a dividend as the question states it (the annual one of 2101, the quarterly one of
// 2109), 9 the quarterly growth rate, 11 the required return, 13 the equivalent annual rate and
// 14 the future value. Rates are percentages on the sheet and fractions in the calculations.
//
// The graphsheet calls SolveEquation once per plotted point, so the solver works only from the
// figures on the sheet, with the very procedures of the draw, and never writes to the template:
// the problem and its answers stay as drawn whatever the student does there. The one figure it
// takes from the template is the table of amounts, which the sheet shows but does not let the
// student change. It takes the amounts from that table and never from CalcDividendInYear, which
// draws a fresh amount for a table sub-topic: a solve draws nothing.

#include "templates/equity/CSV.h"

#include "core/CForVar.h"
#include "core/CWorkGrid.h"
#include "core/EquationForm.h"
#include "platform/Dialogs.h"
#include "platform/Numbers.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace marovin {
namespace {

// The variables by number.
enum Quantity : int {
    kLastDividend = 0,
    kNextDividend = 1,
    kGrowth = 3,
    kSupernormalGrowth = 4,
    kYears = 5,
    kHorizonPrice = 6,
    kPrice = 7,
    kStatedDividend = 8,
    kQuarterlyGrowth = 9,
    kRequired = 11,
    kAnnualRate = 13,
    kFutureValue = 14,
};

// One AddVarAndResource call. Bounds and steps keep the number type the window is handed: whole
// numbers as 16-bit integers, the fractional ones as doubles.
struct Declaration {
    int name;
    Variant value;
    std::int16_t type;
    std::int16_t decimals;
    bool solve;
    Variant lower;
    Variant upper;
    Variant step;
    const char* prefix;
    const char* suffix;
    std::int16_t picture;
};

Variant Whole(int value) {
    return static_cast<std::int16_t>(value);
}

// A dollar amount as an input, from $1 up.
Declaration Money(int name, float value, std::int16_t decimals, int upper, Variant step,
                  int picture) {
    return {name,
            value,
            CForVar::kDecimal,
            decimals,
            false,
            Whole(1),
            Whole(upper),
            step,
            "$",
            "",
            static_cast<std::int16_t>(picture)};
}

// A rate as an input, in percent.
Declaration Percent(int name, Variant value, Variant lower, int upper, int picture) {
    return {name,
            std::move(value),
            CForVar::kDecimal,
            2,
            false,
            std::move(lower),
            Whole(upper),
            0.1,
            "",
            "%",
            static_cast<std::int16_t>(picture)};
}

// The ids whose amounts the question lists in a table rather than grows by a formula.
bool HasTable(std::int16_t id) {
    return id == 1706 || id == 2105 || id == 2107 || id == 2112 || id == 2113;
}

// The unequal cash flows: a finite stream in $ million, nothing after the table.
bool IsUnequalStream(std::int16_t id) {
    return id == 2112 || id == 2113;
}

struct Layout {
    const char* formula;
    std::vector<int> given;
    std::vector<int> solved;
};

std::optional<Layout> LayoutOf(std::int16_t id) {
    switch (id) {
    case 2100:
        return Layout{"XSV_PG1", {kNextDividend, kRequired, kGrowth}, {kPrice}};
    case 2101:
        return Layout{"XSV_PG2", {kStatedDividend, kRequired, kGrowth}, {kPrice}};
    case 2102:
        return Layout{"XSV_PG3", {kLastDividend, kRequired, kGrowth}, {kNextDividend, kPrice}};
    case 2103:
        return Layout{"XSV_PG4", {kNextDividend, kRequired, kGrowth}, {kPrice}};
    case 2104:
        return Layout{"XSV_PS1",
                      {kYears, kLastDividend, kRequired, kSupernormalGrowth, kHorizonPrice},
                      {kPrice}};
    case 2105:
        return Layout{"XSV_PS2", {kYears, kRequired, kHorizonPrice}, {kPrice}};
    case 2106:
        return Layout{
            "XSV_PS3", {kYears, kLastDividend, kRequired, kGrowth, kSupernormalGrowth}, {kPrice}};
    case 2107:
        return Layout{"XSV_PS4", {kYears, kRequired, kGrowth}, {kPrice}};
    case 2108:
        return Layout{"XSV_YG1", {kLastDividend, kGrowth, kPrice}, {kNextDividend, kRequired}};
    case 2109:
        return Layout{
            "XSV_YG2", {kStatedDividend, kQuarterlyGrowth, kPrice}, {kRequired, kAnnualRate}};
    case 2110:
        return Layout{"XSV_GG1", {kNextDividend, kRequired, kPrice}, {kGrowth}};
    case 2111:
        return Layout{"XSV_GG2", {kLastDividend, kRequired, kPrice}, {kGrowth}};
    case 1705:
        return Layout{"XSV_PVAMIX", {kYears, kLastDividend, kRequired, kGrowth}, {kPrice}};
    case 1706:
        return Layout{"XSV_PVAMIX", {kYears, kRequired, kGrowth}, {kPrice}};
    case 2112:
        return Layout{"XSV_PVAUNQ", {kYears, kRequired}, {kPrice}};
    case 2113:
        return Layout{"XSV_FVAUNQ", {kYears, kRequired}, {kFutureValue}};
    default:
        return std::nullopt;
    }
}

// The worksheet figures by position, and the window to report to.
class Worksheet {
public:
    Worksheet(EquationForm& frm, const std::vector<CForVar>& vars) : m_frm(frm), m_vars(vars) {}

    // Money and rates are singles, as the template holds them. The window has always declared
    // the item; were it missing, 0 is read rather than reaching past the list.
    float Single(std::size_t position) const { return static_cast<float>(Value(position)); }
    // A rate as the fraction the calculations take.
    float Fraction(std::size_t position) const { return Single(position) / 100.0f; }
    // A count of years as the whole number the procedures take. The graphsheet passes
    // fractional sample values: a half goes to the even neighbour, so that a plot against the
    // years is a step function. A value no 16-bit count holds gives nothing.
    std::optional<std::int16_t> Years(std::size_t position) const {
        return WholeOf(Value(position));
    }
    // The table slot of the last year, for the sub-topics whose horizon price grows from the
    // last amount: the sheet's value less one, rounded as the years are. At an exact half this
    // is not the slot of the rounded years (2.5 years count as 2 but take the amount of year 3,
    // 3.5 count as 4 and take that of year 3); only a plot against the years samples there. A
    // slot outside the table gives nothing.
    std::optional<std::size_t> LastSlot(std::size_t position) const {
        const std::optional<std::int16_t> slot = WholeOf(Value(position) - 1.0);
        if (!slot || *slot < 0 || static_cast<std::size_t>(*slot) >= CSV::kMaxYears) {
            return std::nullopt;
        }
        return static_cast<std::size_t>(*slot);
    }

    // A figure that is not finite is no answer: a required return equal to the growth rate, a
    // price of 0 or a price and dividend that add up to 0 have none, and the solved box keeps
    // its "?" rather than show an infinity. The sheet's own bounds never lead there.
    void Report(int name, float value) const {
        if (std::isfinite(value)) {
            m_frm.AssignVal(std::to_string(name), value);
        }
    }

private:
    double Value(std::size_t position) const {
        return position >= 1 && position <= m_vars.size()
                   ? VariantToDouble(m_vars[position - 1].varVal())
                   : 0.0;
    }

    static std::optional<std::int16_t> WholeOf(double x) {
        const double rounded = std::nearbyint(x);
        if (!(rounded >= std::numeric_limits<std::int16_t>::min() &&
              rounded <= std::numeric_limits<std::int16_t>::max())) {
            return std::nullopt;
        }
        return CInt(x);
    }

    EquationForm& m_frm;
    const std::vector<CForVar>& m_vars;
};

// Whether CalcPresentValue can take the amounts of `years` from the table: a sum over more years
// than the table has slots has no amounts to add.
bool WithinTable(std::int16_t years) {
    return years <= static_cast<std::int16_t>(CSV::kMaxYears);
}

} // namespace

void CSV::DisplayEquation(EquationForm& frm) {
    const std::int16_t id = m_templateId;
    const std::optional<Layout> layout = LayoutOf(id);
    if (!layout) {
        // Nothing is declared; the window reports a worksheet without variables when it loads.
        MsgBox("Unknown local template");
        frm.Show();
        return;
    }

    const bool table = HasTable(id);
    const bool stream = IsUnequalStream(id);
    const auto declared = [&](int name) -> Declaration {
        switch (name) {
        case kYears:
            // Within the table where there is one: the solver has no amounts past it.
            return {kYears,
                    m_ForecastYears,
                    CForVar::kWhole,
                    0,
                    false,
                    Whole(1),
                    table ? Variant{m_ForecastYears} : Whole(10),
                    Whole(1),
                    "",
                    "",
                    static_cast<std::int16_t>(stream ? 406 : 506)};
        case kLastDividend:
            return Money(kLastDividend, m_LastDividend, 2, 50, 0.1, 505);
        case kNextDividend:
            return Money(kNextDividend, m_ForecastDividend, 3, 50, 0.1, 502);
        case kStatedDividend:
            // 2101 states the next quarterly dividend but its formula takes the annual one;
            // 2109 works by the quarter.
            return id == 2109 ? Money(kStatedDividend, m_QuarterlyDividend, 3, 15, 0.1, 502)
                              : Money(kStatedDividend, m_QuarterlyDividend * 4, 3, 50, 0.1, 502);
        case kRequired:
            return Percent(kRequired, m_RequiredReturn, Whole(10), 30, stream ? 303 : 503);
        case kGrowth:
            return Percent(kGrowth, m_GrowthRate, Whole(1), 9, 504);
        case kSupernormalGrowth:
            // 2104 has the supernormal rate alone and calls it g; 2106 tells it from the
            // long-run rate.
            return Percent(kSupernormalGrowth, m_SupernormalGrowthRate, Whole(1), 9,
                           id == 2106 ? 510 : 504);
        case kQuarterlyGrowth:
            return Percent(kQuarterlyGrowth, m_QuarterlyGrowthRate, 0.1, 10, 504);
        case kHorizonPrice:
            return Money(kHorizonPrice, m_HorizonPrice, 2, 150, Whole(10), 508);
        case kPrice: {
            const bool presentValue = id == 1705 || id == 1706 || id == 2112;
            Declaration d =
                Money(kPrice, m_PresentValue, 2, 150, Whole(10), presentValue ? 514 : 501);
            d.suffix = id == 2112 ? " mil" : "";
            return d;
        }
        case kAnnualRate:
            // Declared with the value 0: the class keeps no equivalent annual rate.
            return Percent(kAnnualRate, Whole(0), Whole(0), 0, 513);
        case kFutureValue: {
            Declaration d = Money(kFutureValue, m_FutureValue, 2, 0, Whole(0), 515);
            d.suffix = " mil";
            return d;
        }
        default:
            return {};
        }
    };

    std::vector<Declaration> vars;
    for (const int name : layout->given) {
        vars.push_back(declared(name));
    }
    for (const int name : layout->solved) {
        // The unknowns show "?" until solved; their bounds and step never show, since a solved
        // box can be neither edited nor stepped.
        Declaration d = declared(name);
        d.solve = true;
        d.lower = Whole(0);
        d.upper = Whole(0);
        d.step = Whole(0);
        vars.push_back(d);
    }
    frm.SetFormulaResourceId(std::string(layout->formula));
    for (const Declaration& d : vars) {
        frm.AddVarAndResource(std::to_string(d.name), d.value, d.type, d.decimals, d.solve, d.lower,
                              d.upper, d.step, d.prefix, d.suffix, d.picture, 1);
    }

    if (table) {
        // The window keeps a reference to the grid, and the worksheet, the aide and the document
        // windows of one problem can be open together: each opening refills the one grid the
        // template owns instead of replacing it under a window that still shows it.
        const std::int16_t rows = m_ForecastYears;
        std::array<std::string, kMaxYears> rowTitles;
        for (std::size_t i = 0; i < kMaxYears; ++i) {
            rowTitles[i] = std::to_string(i + 1);
        }
        if (!m_WorkGrid) {
            m_WorkGrid = std::make_unique<CWorkGrid>();
        }
        m_WorkGrid->setRows(rows);
        m_WorkGrid->setCols(1);
        m_WorkGrid->AssignColumnVal(0, m_CashFlows, rows, "Dn");
        m_WorkGrid->AssignRowTitle(rowTitles, rows);
        frm.SetGrid(*m_WorkGrid);
    }

    frm.Titles("", "");
    frm.Show();
}

void CSV::SolveEquation(EquationForm& frm, std::vector<CForVar>& vars) {
    const Worksheet w(frm, vars);
    const std::int16_t id = m_templateId;
    switch (id) {
    // Constant growth: the price is the constant-growth price of the next dividend.
    case 2100: // D1, r, g
    case 2101: // the annual D1, r, g
    case 2103: // D1, r, g
        w.Report(kPrice, CalcHorizonPrice(w.Single(1), w.Fraction(3), w.Fraction(2)));
        break;
    case 2102: { // D0, r, g
        const float g = w.Fraction(3);
        const float d1 = CalcDividendInYear(1, w.Single(1), g, 0.0f);
        w.Report(kNextDividend, d1);
        w.Report(kPrice, CalcHorizonPrice(d1, g, w.Fraction(2)));
        break;
    }

    // Supernormal growth and the mixed and unequal cash flows: the amounts of the forecast
    // years discounted, plus the price at the end of them discounted.
    case 1705: { // n, D0, r, g; the amount stays steady, so the horizon grows D0 itself
        const std::optional<std::int16_t> n = w.Years(1);
        if (!n) {
            break;
        }
        const float d0 = w.Single(2);
        const float r = w.Fraction(3);
        const float g = w.Fraction(4);
        const float horizon = CalcHorizonPrice(CalcDividendInYear(*n, d0, g, 0.0f), g, r);
        w.Report(kPrice, CalcPresentValue(*n, d0, horizon, r, g, 0.0f));
        break;
    }
    case 2104: { // n, D0, r, g1, Pn
        const std::optional<std::int16_t> n = w.Years(1);
        if (!n) {
            break;
        }
        // No long-run rate is needed: the question quotes the price at the horizon.
        w.Report(kPrice, CalcPresentValue(*n, w.Single(2), w.Single(5), w.Fraction(3), 0.0f,
                                          w.Fraction(4)));
        break;
    }
    case 2106: { // n, D0, r, g, g1
        const std::optional<std::int16_t> n = w.Years(1);
        if (!n) {
            break;
        }
        const float d0 = w.Single(2);
        const float r = w.Fraction(3);
        const float g = w.Fraction(4);
        const float g1 = w.Fraction(5);
        const float horizon = CalcHorizonPrice(CalcDividendInYear(*n, d0, g1, g1), g, r);
        w.Report(kPrice, CalcPresentValue(*n, d0, horizon, r, g, g1));
        break;
    }
    case 2105: { // n, r, Pn
        const std::optional<std::int16_t> n = w.Years(1);
        if (!n || !WithinTable(*n)) {
            break;
        }
        w.Report(kPrice, CalcPresentValue(*n, 0.0f, w.Single(3), w.Fraction(2), 0.0f, 0.0f));
        break;
    }
    case 1706: // n, r, g; the horizon grows from the last amount of the table
    case 2107: {
        const std::optional<std::int16_t> n = w.Years(1);
        const std::optional<std::size_t> last = w.LastSlot(1);
        if (!n || !WithinTable(*n) || !last) {
            break;
        }
        const float r = w.Fraction(2);
        const float g = w.Fraction(3);
        const float horizon = CalcHorizonPrice(m_CashFlows[*last], g, r);
        w.Report(kPrice, CalcPresentValue(*n, 0.0f, horizon, r, g, 0.0f));
        break;
    }
    case 2112: // n, r; nothing follows the table
    case 2113: {
        const std::optional<std::int16_t> n = w.Years(1);
        if (!n || !WithinTable(*n)) {
            break;
        }
        const float r = w.Fraction(2);
        const float pv = CalcPresentValue(*n, 0.0f, 0.0f, r, 0.0f, 0.0f);
        if (id == 2112) {
            w.Report(kPrice, pv);
        } else {
            w.Report(kFutureValue, CalcFutureValue(pv, r, *n));
        }
        break;
    }

    // Yield and growth: the constant-growth relation turned round, in single precision as the
    // template holds its rates.
    case 2108: { // D0, g, P0
        const float g = w.Fraction(2);
        const float d1 = CalcDividendInYear(1, w.Single(1), g, 0.0f);
        w.Report(kNextDividend, d1);
        w.Report(kRequired, 100.0f * (d1 / w.Single(3) + g));
        break;
    }
    case 2109: { // quarterly D1, quarterly g, P0
        // The quarterly rate goes to the required return's box, the annual rate it compounds to
        // in a year to its own.
        const float quarterly = w.Single(1) / w.Single(3) + w.Fraction(2);
        w.Report(kRequired, 100.0f * quarterly);
        w.Report(
            kAnnualRate,
            static_cast<float>(100.0 * (std::pow(1.0 + static_cast<double>(quarterly), 4) - 1.0)));
        break;
    }
    case 2110: { // D1, r, P0
        w.Report(kGrowth, 100.0f * (w.Fraction(2) - w.Single(1) / w.Single(3)));
        break;
    }
    case 2111: { // D0, r, P0: P0 = D0 (1 + g) / (r - g) solved for g
        const float d0 = w.Single(1);
        const float p0 = w.Single(3);
        w.Report(kGrowth, 100.0f * ((p0 * w.Fraction(2) - d0) / (p0 + d0)));
        break;
    }
    default:
        MsgBox("Unknown local template");
        break;
    }
}

} // namespace marovin
