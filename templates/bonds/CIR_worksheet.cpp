// The yield-spread and term-structure worksheets and their solver. DisplayEquation declares the
// formula picture of the id and one variable per figure the question gives, the unknown last,
// and for the first bootstrapping sheet (1305) the spot and par-coupon curves as a grid.
// SolveEquation reads the inputs back by their position in that order (from 1) and reports the
// unknown under its name.
//
// The variables are named by number ("1" to "38"), one number per figure of the class: 1 the
// bond's yield, 2 the Treasury's, 3 to 5 the spread and ratios, 6 the tax rate, 7 and 8 the
// tax-adjusted yields, 9 + i the spot rate of curve index i, 16 + i the par coupon, 23 + i the
// forward rate, 30 + i the offered Treasury's coupon, 38 that Treasury's value.
//
// Unlike the other template classes, this one names its pictures as files of the aide folder
// (ZavAidePath + "A2_yld.wmf"); the worksheet finds them among the program's pictures by their
// base name.
//
// The graphsheet calls SolveEquation once per plotted point, so the solver works only from the
// figures on the sheet, with the very calculations of the draw, and never writes to the
// template: the problem and its answers stay as drawn whatever the student does there.

#include "templates/bonds/CIR.h"

#include "core/CForVar.h"
#include "core/CWorkGrid.h"
#include "core/EquationForm.h"
#include "core/ProgramFolders.h"
#include "platform/Numbers.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace marovin {
namespace {

Variant Whole(int value) {
    return static_cast<std::int16_t>(value);
}

// Lower bound, upper bound and step of a variable. Whole figures go over as 16-bit integers,
// the fractional step as a double.
struct Range {
    Variant lower;
    Variant upper;
    Variant step;
};

const Range kYieldRange{Whole(6), Whole(14), 0.01};
const Range kTaxRange{Whole(15), Whole(40), Whole(1)};
const Range kCurveRange{Whole(0), Whole(1000), Whole(1)};
// A solved box can be neither edited nor stepped.
const Range kNoRange{Whole(0), Whole(0), Whole(0)};

// A variable of the class: its value, its picture (a file of the aide folder), the text around
// its value and its range as an input.
struct Figure {
    float value;
    std::string picture;
    const char* prefix;
    const char* suffix;
    Range range;
    bool curve; // a point of one of the four curves
};

// A variable of one worksheet by number; a picture other than the figure's own where the sheet
// labels it differently.
struct Placed {
    int number;
    const char* picture = nullptr;
};

struct Layout {
    const char* formula;
    std::vector<Placed> inputs;
    Placed solved;
};

std::string NumberName(int number) {
    return std::to_string(number);
}

// The worksheet figures by position, and the window to report to.
class Figures {
public:
    Figures(EquationForm& frm, const std::vector<CForVar>& vars) : m_frm(frm), m_vars(vars) {}

    // Every rate and price of the class is a single. The window has always declared the item;
    // were it missing, 0 is read rather than reaching past the list.
    float Single(std::size_t position) const {
        return position >= 1 && position <= m_vars.size()
                   ? static_cast<float>(VariantToDouble(m_vars[position - 1].varVal()))
                   : 0.0f;
    }

    // A figure that is not finite is no answer: the solved box keeps its "?" rather than show
    // an infinity. Only a bootstrapping step gets here on the sheet's own ranges (see
    // SolveSpotRate).
    void Report(int number, float value) const {
        if (std::isfinite(value)) {
            m_frm.AssignVal(NumberName(number), value);
        }
    }

private:
    EquationForm& m_frm;
    const std::vector<CForVar>& m_vars;
};

// 1305-1307: the spot rate of period n + 1 from the n earlier ones and the par coupon of that
// period. Coupons so high against the spot rates that the discounted coupons before the last
// payment come to 100 or more leave no rate that prices the bond at par: the calculation gives
// no finite figure and the box keeps its "?". Only coupon entries far above any drawn one get
// there.
void SolveSpotRate(const Figures& w, std::int16_t n) {
    CIR::Curve spot{};
    CIR::Curve coupon{};
    const auto periods = static_cast<std::size_t>(n);
    for (std::size_t j = 0; j < periods; ++j) {
        spot[j] = w.Single(j + 1);
    }
    coupon[periods] = w.Single(periods + 1);
    CIR::CalcSpotRate(n, spot, coupon);
    w.Report(9 + n, spot[periods]);
}

// 1311-1313: the six-month forward rate from period element to element + 1, from the spot
// rates of those two periods.
void SolveForwardRate(const Figures& w, std::int16_t element) {
    CIR::Curve spot{};
    CIR::Curve forward{};
    const auto at = static_cast<std::size_t>(element);
    spot[at - 1] = w.Single(1);
    spot[at] = w.Single(2);
    CIR::CalcFwdRate(element, forward, spot);
    w.Report(23 + element, forward[at]);
}

// 1314 and 1315: the spot rate of period n + 1 that the six-month forward rates of periods 1 to
// n + 1 imply. The class has no calculation this way round; the curves are built so that
// holding for n + 1 half-years at the spot rate earns what rolling over at the forward rates
// earns, (1 + s/200)^(n+1) = the product over j = 0..n of (1 + f_j/200), and that is solved for
// s here. Not rounded, like the bootstrapped and forward rates; worked in logarithms, which keep
// the digits of rates so small against 200.
void SolveSpotFromForwards(const Figures& w, std::int16_t n) {
    const auto periods = static_cast<std::size_t>(n) + 1;
    double growth = 0.0;
    for (std::size_t j = 1; j <= periods; ++j) {
        growth += std::log1p(static_cast<double>(w.Single(j)) / 200.0);
    }
    w.Report(9 + n, static_cast<float>(200.0 * std::expm1(growth / static_cast<double>(periods))));
}

} // namespace

void CIR::DisplayEquation(EquationForm& frm) {
    const auto figure = [this](int number) -> Figure {
        switch (number) {
        case 1:
            return {m_BondYield, "A2_yld", "", "%", kYieldRange, false};
        case 2:
            return {m_TreasuryYield, "A2_yldt", "", "%", kYieldRange, false};
        case 3:
            return {m_YieldSpreadBP, "A2_ysprd", "", " points", kNoRange, false};
        case 4:
            return {m_RelativeSpread, "A2_ysrel", "", "%", kNoRange, false};
        case 5:
            return {m_YieldRatio, "A2_ysrat", "", "%", kNoRange, false};
        case 6:
            return {m_TaxRate, "A2_taxrt", "", "%", kTaxRange, false};
        case 7:
            return {m_AfterTaxYield, "A3_rstar", "", "%", kNoRange, false};
        case 8:
            return {m_EquivTaxableYield, "A2_yld", "", "%", kNoRange, false};
        case 38:
            return {m_TreasuryPrice, "A2_mv", "$", "", kNoRange, false};
        default:
            break;
        }
        // The curves, labelled by period from the first: z1 is the six-month spot rate, f1 the
        // first forward rate. The labels stop at the fifth period.
        const auto index = [number](int first) { return static_cast<std::size_t>(number - first); };
        const auto label = [](const char* stem, std::size_t i) {
            return stem + std::to_string(std::min<std::size_t>(i, 4) + 1);
        };
        if (number >= 30) {
            return {m_MarketCoupon[index(30)], "A2_cpng", "", "%", kCurveRange, true};
        }
        if (number >= 23) {
            return {m_ForwardRate[index(23)], label("A2_f", index(23)), "", "%", kCurveRange, true};
        }
        if (number >= 16) {
            return {m_ParCoupon[index(16)], "A2_cpng", "", "%", kCurveRange, true};
        }
        return {m_SpotRate[index(9)], label("A2_z", index(9)), "", "%", kCurveRange, true};
    };

    Layout layout;
    switch (m_templateId) {
    case 1300:
        layout = {"T5_ys1", {{1}, {2}}, {3}};
        break;
    case 1301:
        layout = {"T5_ys2", {{1}, {2}}, {4}};
        break;
    case 1302:
        layout = {"T5_ys3", {{1}, {2}}, {5}};
        break;
    case 1303:
        layout = {"T5_yt1", {{1}, {6}}, {7}};
        break;
    // The given yield is the municipal bond's; the taxable one is found.
    case 1304:
        layout = {"T5_yt2", {{1, "A2_ymuni"}, {6}}, {8}};
        break;
    case 1305:
        layout = {"T5_tsall", {{9}, {10}, {18}}, {11}};
        break;
    case 1306:
        layout = {"T5_tsall", {{9}, {10}, {11}, {19}}, {12}};
        break;
    case 1307:
        layout = {"T5_tsall", {{9}, {10}, {11}, {12}, {20}}, {13}};
        break;
    case 1308:
        layout = {"T5_aball", {{9}, {10}, {31}}, {38}};
        break;
    case 1309:
        layout = {"T5_aball", {{9}, {10}, {11}, {32}}, {38}};
        break;
    case 1310:
        layout = {"T5_aball", {{9}, {10}, {11}, {12}, {33}}, {38}};
        break;
    case 1311:
        layout = {"T5_fr1", {{10}, {11}}, {25}};
        break;
    case 1312:
        layout = {"T5_fr1", {{11}, {12}}, {26}};
        break;
    // The 2.5- and 3-year rates are periods 5 and 6, past the last labels: the sheet calls them
    // z4 and z5 beside the forward rate f5, which keeps the picture's relation of f_t to z_(t-1)
    // and z_t.
    case 1313:
        layout = {"T5_fr1", {{13, "A2_z4"}, {14, "A2_z5"}}, {28}};
        break;
    case 1314:
        layout = {"T5_fr23", {{23}, {24}, {25}}, {11}};
        break;
    case 1315:
        layout = {"T5_fr23", {{23}, {24}, {25}, {26}}, {12}};
        break;
    default:
        // Nothing is declared: the window itself reports a worksheet without variables when it
        // loads.
        frm.Show();
        return;
    }

    const std::string& folder = Folders().ZavAidePath;
    const auto declare = [&](const Placed& placed, bool solved) {
        const Figure f = figure(placed.number);
        // The rates found from other rates (1311-1315) keep a rate's range; every other result
        // has none.
        const Range& range =
            !solved ? f.range : (f.curve && m_templateId >= 1311 ? kCurveRange : kNoRange);
        const std::string picture = placed.picture != nullptr ? placed.picture : f.picture;
        frm.AddVarAndResource(NumberName(placed.number), f.value, CForVar::kDecimal, 2, solved,
                              range.lower, range.upper, range.step, f.prefix, f.suffix,
                              folder + picture + ".wmf", 1);
    };

    frm.SetFormulaResourceId(folder + layout.formula + ".wmf");
    for (const Placed& placed : layout.inputs) {
        declare(placed, false);
    }
    declare(layout.solved, true);

    if (m_templateId == 1305) {
        // The whole of both curves, so the student can see where the bootstrapping leads.
        std::array<std::string, kPeriods> rowTitles;
        for (std::size_t i = 0; i < kPeriods; ++i) {
            rowTitles[i] = GeneralText(static_cast<double>(i) / 2 + 0.5) + "-year";
        }
        constexpr auto rows = static_cast<std::int16_t>(kPeriods);
        m_WorkGrid = std::make_unique<CWorkGrid>();
        m_WorkGrid->setRows(rows);
        m_WorkGrid->setCols(2);
        m_WorkGrid->AssignColumnVal(0, m_SpotRate, rows, "Spot Rate");
        m_WorkGrid->AssignColumnVal(1, m_ParCoupon, rows, "Coupon");
        m_WorkGrid->AssignRowTitle(rowTitles, rows);
        frm.SetGrid(*m_WorkGrid);
    }

    frm.Titles("", "");
    frm.Show();
}

void CIR::SolveEquation(EquationForm& frm, std::vector<CForVar>& vars) {
    const Figures w(frm, vars);
    switch (m_templateId) {
    // The yield figures, by the formulas of the draw.
    case 1300: // bond yield, Treasury yield
        w.Report(3, CalcYieldSpread(w.Single(1), w.Single(2)));
        break;
    case 1301:
        w.Report(4, CalcRelativeSpread(w.Single(1), w.Single(2)));
        break;
    case 1302:
        w.Report(5, CalcRatioPercent(w.Single(1), w.Single(2)));
        break;
    case 1303: // bond yield, tax rate
        w.Report(7, CalcAfterTaxYield(w.Single(1), w.Single(2)));
        break;
    case 1304: // municipal yield, tax rate
        w.Report(8, CalcEquivTaxableYield(w.Single(1), w.Single(2)));
        break;
    case 1305: // spot rates 0..n-1, par coupon n
    case 1306:
    case 1307:
        SolveSpotRate(w, static_cast<std::int16_t>(m_templateId - 1303));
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
        w.Report(38, CalcTreasuryPrice(m_templateId, spot, market));
        break;
    }
    case 1311: // spot rates 1 and 2
        SolveForwardRate(w, 2);
        break;
    case 1312: // spot rates 2 and 3
        SolveForwardRate(w, 3);
        break;
    case 1313: // spot rates 4 and 5
        SolveForwardRate(w, 5);
        break;
    case 1314: // forward rates 0..n
    case 1315:
        SolveSpotFromForwards(w, static_cast<std::int16_t>(m_templateId - 1312));
        break;
    default:
        // An id the class does not serve declared nothing, so there is nothing to report.
        break;
    }
}

} // namespace marovin
