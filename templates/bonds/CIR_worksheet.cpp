// The yield-spread and term-structure worksheet variables, the curves beside the first
// bootstrapping sheet, and the formulas of the sheets (the sheets themselves are rows of the
// table, CIR_table.cpp). Solve reads the inputs back by their position in the sheet's order (from
// 1) and reports the unknown under its number.
//
// The graphsheet calls Solve once per plotted point, so it works only from the figures on the
// sheet, with the very calculations of the draw, and never writes to the template: the problem
// and its answers stay as drawn whatever the student does there. A figure that is not finite is
// no answer: the solved box keeps its "?" rather than show an infinity. Only a bootstrapping step
// gets there on the sheet's own ranges (see SolveSpotRate).

#include "templates/bonds/CIR.h"

#include "core/CWorkGrid.h"
#include "platform/Numbers.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

namespace marovin {
namespace cir_worksheet {
namespace {

// A rate of the class as an input, or a figure found: its value, its picture, the text around
// it and, as an input, its range.
WorksheetVar Figure(int number, float value, std::string picture, const char* prefix,
                    const char* suffix, int lower, int upper, Variant step) {
    return Var(number, value)
        .Bounds(WholeBound(lower), WholeBound(upper))
        .Step(std::move(step))
        .Prefix(prefix)
        .Suffix(suffix)
        .Picture(std::move(picture));
}

WorksheetVar Yield(int number, float value, std::string picture) {
    return Figure(number, value, std::move(picture), "", "%", 6, 14, 0.01);
}

// A result that is no curve rate: never an input, so no range.
WorksheetVar Found(int number, float value, std::string picture, const char* prefix,
                   const char* suffix) {
    return Figure(number, value, std::move(picture), prefix, suffix, 0, 0, WholeBound(0));
}

// 1305-1307: the spot rate of period n + 1 from the n earlier ones and the par coupon of that
// period. Coupons so high against the spot rates that the discounted coupons before the last
// payment come to 100 or more leave no rate that prices the bond at par: the calculation gives
// no finite figure and the box keeps its "?". Only coupon entries far above any drawn one get
// there.
void SolveSpotRate(const SheetFigures& w, std::int16_t n) {
    CIR::Curve spot{};
    CIR::Curve coupon{};
    const auto periods = static_cast<std::size_t>(n);
    for (std::size_t j = 0; j < periods; ++j) {
        spot[j] = w.Single(j + 1);
    }
    coupon[periods] = w.Single(periods + 1);
    CIR::CalcSpotRate(n, spot, coupon);
    w.ReportFinite(9 + n, spot[periods]);
}

// 1311-1313: the six-month forward rate from period element to element + 1, from the spot
// rates of those two periods.
void SolveForwardRate(const SheetFigures& w, std::int16_t element) {
    CIR::Curve spot{};
    CIR::Curve forward{};
    const auto at = static_cast<std::size_t>(element);
    spot[at - 1] = w.Single(1);
    spot[at] = w.Single(2);
    CIR::CalcFwdRate(element, forward, spot);
    w.ReportFinite(23 + element, forward[at]);
}

// 1314 and 1315: the spot rate of period n + 1 that the six-month forward rates of periods 1 to
// n + 1 imply. The class has no calculation this way round; the curves are built so that
// holding for n + 1 half-years at the spot rate earns what rolling over at the forward rates
// earns, (1 + s/200)^(n+1) = the product over j = 0..n of (1 + f_j/200), and that is solved for
// s here. Not rounded, like the bootstrapped and forward rates; worked in logarithms, which keep
// the digits of rates so small against 200.
void SolveSpotFromForwards(const SheetFigures& w, std::int16_t n) {
    const auto periods = static_cast<std::size_t>(n) + 1;
    double growth = 0.0;
    for (std::size_t j = 1; j <= periods; ++j) {
        growth += std::log1p(static_cast<double>(w.Single(j)) / 200.0);
    }
    w.ReportFinite(9 + n,
                   static_cast<float>(200.0 * std::expm1(growth / static_cast<double>(periods))));
}

} // namespace
} // namespace cir_worksheet

WorksheetVar CIR::SheetVariable(int number) const {
    switch (number) {
    case 1:
        return cir_worksheet::Yield(1, m_BondYield, "A2_yld");
    case 2:
        // The Treasury yield lies 0.50 to 2.50 points below a bond yield of 6 % to 14 %.
        return cir_worksheet::Figure(2, m_TreasuryYield, "A2_yldt", "", "%", 3, 14, 0.01);
    case 3:
        return cir_worksheet::Found(3, m_YieldSpreadBP, "A2_ysprd", "", " points");
    case 4:
        return cir_worksheet::Found(4, m_RelativeSpread, "A2_ysrel", "", "%");
    case 5:
        return cir_worksheet::Found(5, m_YieldRatio, "A2_ysrat", "", "%");
    case 6:
        return cir_worksheet::Figure(6, m_TaxRate, "A2_taxrt", "", "%", 15, 40, WholeBound(1));
    case 7:
        return cir_worksheet::Found(7, m_AfterTaxYield, "A3_rstar", "", "%");
    case 8:
        return cir_worksheet::Found(8, m_EquivTaxableYield, "A2_yld", "", "%");
    case 38:
        return cir_worksheet::Found(38, m_TreasuryPrice, "A2_mv", "$", "");
    default:
        break;
    }
    // The curves, labelled by period from the first: z1 is the six-month spot rate, f1 the first
    // forward rate. The labels stop at the fifth period.
    const auto index = [number](int first) { return static_cast<std::size_t>(number - first); };
    const auto label = [](const char* stem, std::size_t i) {
        return stem + std::to_string(std::min<std::size_t>(i, 4) + 1);
    };
    const auto curve = [number](float value, std::string picture) {
        return cir_worksheet::Figure(number, value, std::move(picture), "", "%", 0, 1000,
                                     WholeBound(1));
    };
    if (number >= 30) {
        return curve(m_MarketCoupon[index(30)], "A2_cpng");
    }
    if (number >= 23) {
        return curve(m_ForwardRate[index(23)], label("A2_f", index(23)));
    }
    if (number >= 16) {
        return curve(m_ParCoupon[index(16)], "A2_cpng");
    }
    return curve(m_SpotRate[index(9)], label("A2_z", index(9)));
}

void CIR::FillGrid(CWorkGrid& grid) const {
    std::array<std::string, kPeriods> rowTitles;
    for (std::size_t i = 0; i < kPeriods; ++i) {
        rowTitles[i] = GeneralText(static_cast<double>(i) / 2 + 0.5) + "-year";
    }
    constexpr auto rows = static_cast<std::int16_t>(kPeriods);
    grid.setRows(rows);
    grid.setCols(2);
    grid.AssignColumnVal(0, m_SpotRate, rows, "Spot Rate");
    grid.AssignColumnVal(1, m_ParCoupon, rows, "Coupon");
    grid.AssignRowTitle(rowTitles, rows);
}

void CIR::Solve(const SheetFigures& w) const {
    switch (m_templateId) {
    // The yield figures, by the formulas of the draw.
    case 1300: // bond yield, Treasury yield
        w.ReportFinite(3, CalcYieldSpread(w.Single(1), w.Single(2)));
        break;
    case 1301:
        w.ReportFinite(4, CalcRelativeSpread(w.Single(1), w.Single(2)));
        break;
    case 1302:
        w.ReportFinite(5, CalcRatioPercent(w.Single(1), w.Single(2)));
        break;
    case 1303: // bond yield, tax rate
        w.ReportFinite(7, CalcAfterTaxYield(w.Single(1), w.Single(2)));
        break;
    case 1304: // municipal yield, tax rate
        w.ReportFinite(8, CalcEquivTaxableYield(w.Single(1), w.Single(2)));
        break;
    case 1305: // spot rates 0..n-1, par coupon n
    case 1306:
    case 1307:
        cir_worksheet::SolveSpotRate(w, static_cast<std::int16_t>(m_templateId - 1303));
        break;
    case 1308: // spot rates 0..k, offered coupon k; valued to the cent
    case 1309:
    case 1310: {
        const auto k = static_cast<std::size_t>(m_templateId - 1307);
        Curve spot{};
        Curve market{};
        for (std::size_t j = 0; j <= k; ++j) {
            spot[j] = w.Single(j + 1);
        }
        market[k] = w.Single(k + 2);
        w.ReportFinite(38, CalcTreasuryPrice(m_templateId, spot, market));
        break;
    }
    case 1311: // spot rates 1 and 2
        cir_worksheet::SolveForwardRate(w, 2);
        break;
    case 1312: // spot rates 2 and 3
        cir_worksheet::SolveForwardRate(w, 3);
        break;
    case 1313: // spot rates 4 and 5
        cir_worksheet::SolveForwardRate(w, 5);
        break;
    default: // 1314 and 1315: forward rates 0..n
        cir_worksheet::SolveSpotFromForwards(w, static_cast<std::int16_t>(m_templateId - 1312));
        break;
    }
}

} // namespace marovin
