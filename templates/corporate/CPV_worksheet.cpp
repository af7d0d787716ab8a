// The project valuation worksheet variables and the formulas of the sheets (the sheets
// themselves are rows of the table, CPV_table.cpp). Solve reads the inputs back by their
// position in the sheet's order (from 1) and reports the results by name, the asked one last.
// The graphsheet calls it once per plotted point, so it works only from the figures on the sheet
// and the problem's yearly flows, and never writes to the template.
//
// The table sub-topics (2401, 2409, 2414) take their yearly flows from the problem, which holds
// ten years: a year past the tenth counts as nothing. The level and growing streams are built
// from the sheet's first flow, so a student who changes it sees the result move; the rate of
// return then runs over as many years as the N box holds (up to 20).

#include "templates/corporate/CPV.h"

#include "platform/Dialogs.h"
#include "platform/finance.h"

#include <array>
#include <cmath>
#include <span>

namespace marovin {
namespace {

WorksheetVar Money(const char* name, float value, Variant lower, Variant upper, Variant step,
                   int picture) {
    return Var(name, value)
        .Decimals(3)
        .Bounds(std::move(lower), std::move(upper))
        .Step(std::move(step))
        .Prefix("$")
        .Picture(picture);
}

WorksheetVar Percent(const char* name, float value, Variant lower, Variant upper, Variant step,
                     int picture) {
    return Var(name, value)
        .Decimals(1)
        .Bounds(std::move(lower), std::move(upper))
        .Step(std::move(step))
        .Suffix("%")
        .Picture(picture);
}

// (1 + x)^t in double precision, a whole exponent.
double Factor(float x, int t) {
    return std::pow(1.0 + static_cast<double>(x), t);
}

// The present value of 1 a year for n years at rate x.
double AnnuityFactor(float x, int n) {
    return (1.0 - 1.0 / Factor(x, n)) * (1.0 / static_cast<double>(x));
}

// Yearly amounts discounted at x and added year by year into a single, as the problem's own
// sums are.
template <typename Amount> float Discounted(Amount amount, float x, int n) {
    float sum = 0.0f;
    for (int t = 1; t <= n; ++t) {
        sum = static_cast<float>(sum + amount(t) / Factor(x, t));
    }
    return sum;
}

// The rate of return, a fraction, of -cost now and amount(t) for the years 1..n (at most 20).
template <typename Amount> std::optional<double> RateOf(float cost, int n, Amount amount) {
    std::array<double, 21> values{};
    values[0] = -static_cast<double>(cost);
    for (int t = 1; t <= std::min(n, 20); ++t) {
        values[static_cast<std::size_t>(t)] = amount(t);
    }
    return IRR(std::span<const double>(values), 0.1);
}

} // namespace

WorksheetVar CPV::SheetVariable(int key) const {
    switch (key) {
    case kCF0:
        return Money("CF0", m_InitialCost, WholeBound(1), WholeBound(12), WholeBound(1), 606);
    case kCF1:
        // A level flow can be as low as 0.95: the box reaches below it.
        return Money("CF1", m_FirstCashFlow, 0.5, WholeBound(12), WholeBound(1), 602);
    case kN:
        return Var("N", m_Years)
            .Whole()
            .Bounds(WholeBound(5), WholeBound(20))
            .Step(WholeBound(1))
            .Picture(604);
    case kRate:
        return Percent("Rate", m_DiscountRate, WholeBound(5), WholeBound(30), 0.1, 603);
    case kGrowth:
        return Percent("Growth", m_GrowthRate, WholeBound(1), WholeBound(30), 0.1, 609);
    case kRev1:
        return Money("Rev1", m_Revenues, WholeBound(7), WholeBound(15), 0.1, 613);
    case kCost1:
        return Money("Cost1", m_Costs, 3.5, WholeBound(6), 0.1, 614);
    case kDep1:
        return Money("Dep1", m_Depreciation, 0.1, WholeBound(5), 0.1, 615);
    case kTc:
        return Percent("Tc", m_TaxRate, WholeBound(20), WholeBound(60), WholeBound(1), 611);
    case kWC:
        return Money("WC", m_WorkingCapital, 0.1, WholeBound(5), 0.1, 616);
    case kIP:
        return Money("IP", m_Inventories, 0.1, WholeBound(5), 0.1, 623);
    case kAP:
        return Money("AP", m_Payables, 0.1, WholeBound(5), 0.1, 624);
    case kAR:
        return Money("AR", m_Receivables, 0.1, WholeBound(5), 0.1, 625);
    case kBV:
        return Money("BV", m_BookValue, 0.1, WholeBound(5), 0.1, 618);
    case kMV:
        return Money("MV", m_MarketValue, 0.1, WholeBound(5), 0.1, 619);
    default:
        // The NPV as 2403 gives it; a project can be worth less than it costs.
        return Money("NPV", m_NPV, WholeBound(-10), WholeBound(100), WholeBound(1), 605);
    }
}

WorksheetVar CPV::FoundVariable(int key) const {
    switch (key) {
    case kPVIFA:
        return Solved(Var("PVIFA", m_AnnuityFactor).Decimals(3).Prefix("$").Picture(601));
    case kP1:
        return Solved(Var("P1", m_OperatingCashFlow).Decimals(3).Prefix("$").Picture(607));
    case kIRR:
        return Solved(Var("IRR", m_IRR).Suffix("%").Picture(622));
    case kRPrime:
        return Solved(Var("RPrime", m_IRR).Suffix("%").Picture(610));
    case kPI:
        return Solved(Var("PI", m_PI).Picture(620));
    case kEAC:
        return Solved(Var("EAC", m_EAC).Decimals(3).Prefix("$").Suffix(" mil").Picture(621));
    default:
        // NPV, CF0, Dep1 and WC: as given, solved for.
        return Solved(SheetVariable(key));
    }
}

void CPV::ReportRate(const SheetFigures& w, const char* name, std::optional<double> rate) {
    if (!rate) {
        // No rate fits the flows on the sheet: said, and no figure stands in for one.
        MsgBox("Unable to solve equation", MsgButtons::Ok, MsgIcon::Exclamation);
        return;
    }
    w.ReportFinite(name, static_cast<float>(*rate * 100.0));
}

void CPV::Solve(const SheetFigures& w) const {
    const auto x = [&w](std::size_t position) { return w.Single(position); };
    const auto pct = [&w](std::size_t position) { return w.Single(position) / 100.0f; };
    const auto stored = [this](int t) {
        return t <= kStoredYears ? static_cast<double>(m_CashFlows[static_cast<std::size_t>(t)])
                                 : 0.0;
    };
    switch (m_templateId) {
    case 2400:
    case 2403: {
        // 2400: CF0, CF1, N, Rate; 2403: CF1, N, Rate, NPV.
        const std::size_t at = m_templateId == 2400 ? 2 : 1;
        const float pv = static_cast<float>(AnnuityFactor(pct(at + 2), w.Whole(at + 1)) * x(at));
        w.ReportFinite("PVIFA", pv);
        if (m_templateId == 2400) {
            w.ReportFinite("NPV", pv - x(1));
        } else {
            w.ReportFinite("CF0", pv - x(4));
        }
        break;
    }
    case 2401: // CF0, N, Rate
        w.ReportFinite("NPV", Discounted(stored, pct(3), w.Whole(2)) - x(1));
        break;
    case 2402: { // CF0, CF1, Rate, N, Growth
        const float g = pct(5);
        const int n = w.Whole(4);
        const float prime = static_cast<float>((static_cast<double>(pct(3)) - g) / (1.0 + g));
        // Growth at the discount rate: every year's flow is worth CF1 / (1 + g) today.
        const double pv = prime == 0.0f ? n * static_cast<double>(x(2)) / (1.0 + g)
                                        : AnnuityFactor(prime, n) * x(2) / (1.0 + g);
        w.ReportFinite("PVIFA", static_cast<float>(pv));
        w.ReportFinite("NPV", static_cast<float>(pv) - x(1));
        break;
    }
    case 2404:
    case 2405:
    case 2406:
    case 2408:
    case 2412:
        SolveProject(w);
        break;
    case 2407:
    case 2409:
    case 2410:
        SolveRateOfReturn(w);
        break;
    case 2411: { // CF0, CF1, Rate, N
        const float level = x(2);
        const auto flow = [level](int) { return static_cast<double>(level); };
        w.ReportFinite("PI", Discounted(flow, pct(3), w.Whole(4)) / x(1));
        break;
    }
    case 2413:
    case 2414: {
        // 2413: CF0, CF1, N, Rate; 2414: CF0, N, Rate.
        const bool level = m_templateId == 2413;
        const float r = pct(level ? 4 : 3);
        const int n = w.Whole(level ? 3 : 2);
        const float cf1 = level ? x(2) : 0.0f;
        const auto flow = [&](int t) { return level ? static_cast<double>(cf1) : stored(t); };
        const float pvCosts = x(1) + Discounted(flow, r, n);
        w.ReportFinite("EAC", static_cast<float>(pvCosts / AnnuityFactor(r, n)));
        break;
    }
    default:
        break;
    }
}

// The sub-topics that build the yearly flow from revenues, costs, taxes and depreciation.
void CPV::SolveProject(const SheetFigures& w) const {
    const auto x = [&w](std::size_t position) { return w.Single(position); };
    const auto pct = [&w](std::size_t position) { return w.Single(position) / 100.0f; };
    if (m_templateId == 2406) { // CF0, N, BV, MV, Rev1, Cost1, Rate, Tc
        const int n = w.Whole(2);
        const float tax = pct(8);
        const float dep = static_cast<float>((static_cast<double>(x(1)) - x(3)) / n);
        const float p1 = CalcOperatingCashFlow(x(5), x(6), tax, dep);
        const double last = static_cast<double>(p1) + x(4) -
                            (static_cast<double>(x(4)) - x(3)) * static_cast<double>(tax);
        const auto flow = [&](int t) { return t == n ? last : static_cast<double>(p1); };
        w.ReportFinite("Dep1", dep);
        w.ReportFinite("P1", p1);
        w.ReportFinite("NPV", Discounted(flow, pct(7), n) - x(1));
        return;
    }
    // CF0, Rev1, Cost1, Dep1, N, Rate, Tc, then WC or its parts.
    const int n = w.Whole(5);
    const float r = pct(6);
    const float p1 = CalcOperatingCashFlow(x(2), x(3), pct(7), x(4));
    if (m_templateId == 2408) {
        // A rate of return needs no discount rate: the Rate box is not read.
        w.ReportFinite("P1", p1);
        ReportRate(w, "IRR", RateOf(x(1), n, [p1](int) { return static_cast<double>(p1); }));
        return;
    }
    if (m_templateId == 2404) {
        const float pv = static_cast<float>(AnnuityFactor(r, n) * p1);
        w.ReportFinite("P1", p1);
        w.ReportFinite("PVIFA", pv);
        w.ReportFinite("NPV", pv - x(1));
        return;
    }
    // 2405 and 2412: the working capital goes out with the first year and comes back with the
    // last.
    const bool parts = m_ProbChoice < 1 || m_ProbChoice > 4;
    const float wc = parts ? CalcSumLess(x(10), x(8), x(9)) : x(8);
    if (parts) {
        w.ReportFinite("WC", wc);
    }
    const auto flow = [&](int t) {
        const double p = p1;
        return t == 1 ? p - wc : t == n ? p + wc : p;
    };
    const float pv = Discounted(flow, r, n);
    w.ReportFinite("P1", p1);
    if (m_templateId == 2405) {
        w.ReportFinite("PVIFA", pv);
        w.ReportFinite("NPV", pv - x(1));
    } else {
        w.ReportFinite("PI", pv / x(1));
    }
}

// 2407: CF0, CF1, N; 2409: CF0, N; 2410: CF0, CF1, Rate, Growth, N.
void CPV::SolveRateOfReturn(const SheetFigures& w) const {
    const float cost = w.Single(1);
    if (m_templateId == 2409) {
        ReportRate(w, "IRR", RateOfReturn(cost, m_CashFlows, w.Whole(2)));
        return;
    }
    const float cf1 = w.Single(2);
    if (m_templateId == 2407) {
        ReportRate(w, "IRR", RateOf(cost, w.Whole(3), [cf1](int) { return double{cf1}; }));
        return;
    }
    const float g = w.Single(4) / 100.0f;
    const std::optional<double> rate =
        RateOf(cost, w.Whole(5), [cf1, g](int t) { return cf1 * Factor(g, t - 1); });
    if (rate) {
        w.ReportFinite("RPrime", static_cast<float>(100.0 * ((*rate - g) / (1.0 + g))));
    }
    ReportRate(w, "IRR", rate);
}

} // namespace marovin
