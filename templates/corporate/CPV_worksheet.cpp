// The project valuation worksheet variables and the formulas of the sheets (the sheets
// themselves are rows of the table, CPV_table.cpp). A given figure is declared as the question
// prints it (a first-year flow of 2.5024 as 2.502, a table's flow of 0.5374513 as 0.537), a
// straight-line depreciation the question leaves to the student as the printed cost over the
// printed life, and the correct answer is what the problem's own sheet gives from those figures:
// the student who works the question by hand, the worksheet solved without edits and the marked
// option all agree.
//
// SheetResults reads the inputs back by their position in the sheet's order (from 1) and works
// in double precision; Solve reports the results by name, the asked one last. The graphsheet
// calls it once per plotted point, so it works only from the figures on the sheet and the
// problem's yearly flows, and never writes to the template.
//
// The table sub-topics (2401, 2409, 2414) take their yearly flows from the problem as its table
// prints them, ten years at most: a year past the tenth counts as nothing. The level and growing
// streams are built from the sheet's first flow, so a student who changes it sees the result
// move; the rate of return then runs over as many years as the N box holds (up to 20).

#include "templates/corporate/CPV.h"

#include "core/NumberText.h"
#include "platform/Dialogs.h"
#include "platform/Numbers.h"
#include "platform/finance.h"
#include "templates/QuestionText.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <string>
#include <vector>

namespace marovin {
namespace cpv_worksheet {
namespace {

// An amount in millions, as the questions and the cash-flow tables give it.
WorksheetVar Money(const char* name, double value, Variant lower, Variant upper, Variant step,
                   int picture) {
    return Var(name, value)
        .Decimals(3)
        .Bounds(std::move(lower), std::move(upper))
        .Step(std::move(step))
        .Prefix("$")
        .Suffix(" mil")
        .Picture(picture);
}

WorksheetVar Percent(const char* name, double value, Variant lower, Variant upper, Variant step,
                     int picture) {
    return Var(name, value)
        .Decimals(1)
        .Bounds(std::move(lower), std::move(upper))
        .Step(std::move(step))
        .Suffix("%")
        .Picture(picture);
}

// (1 + x)^t, a whole exponent.
double Factor(double x, int t) {
    return std::pow(1.0 + x, t);
}

// The present value of 1 a year for n years at rate x.
double AnnuityFactor(double x, int n) {
    return (1.0 - 1.0 / Factor(x, n)) / x;
}

// Yearly amounts discounted at x, years 1..n.
template <typename Amount> double Discounted(Amount amount, double x, int n) {
    double sum = 0.0;
    for (int t = 1; t <= n; ++t) {
        sum += amount(t) / Factor(x, t);
    }
    return sum;
}

// The rate of return, a fraction, of -cost now and amount(t) for the years 1..n (at most 20).
template <typename Amount> std::optional<double> RateOf(double cost, int n, Amount amount) {
    std::array<double, 21> values{};
    values[0] = -cost;
    for (int t = 1; t <= std::min(n, 20); ++t) {
        values[static_cast<std::size_t>(t)] = amount(t);
    }
    return IRR(std::span<const double>(values), 0.1);
}

// A rate of return as a fraction, in percent.
std::optional<double> InPercent(std::optional<double> rate) {
    return rate ? std::optional<double>(*rate * 100.0) : std::nullopt;
}

// (Rev - Cost)(1 - Tc) + Dep x Tc: the yearly flow from revenues, costs, taxes and depreciation.
double OperatingFlow(double revenues, double costs, double tax, double depreciation) {
    return (revenues - costs) * (1.0 - tax) + tax * depreciation;
}

} // namespace
} // namespace cpv_worksheet

double CPV::AsPrinted(float figure, std::int16_t decimals) {
    return AsShown(figure, decimals);
}

bool CPV::PrintsDepreciation() const {
    return m_ProbChoice == 5 && OneOf(m_templateId, {2404, 2405, 2406, 2408, 2412});
}

double CPV::DepreciationAsGiven() const {
    const double cost = Printed(m_InitialCost);
    if (m_templateId == 2406) {
        return WrittenOffYearly(cost, Printed(m_BookValue), m_Years);
    }
    if (PrintsDepreciation()) {
        return Printed(m_Depreciation);
    }
    return m_Years > 0 ? cost / m_Years : 0.0;
}

double CPV::WrittenOffYearly(double cost, double bookValue, int years) const {
    if (years <= 0) {
        return 0.0;
    }
    const double worked = (cost - bookValue) / years;
    return PrintsDepreciation() ? RoundedOnce(worked, 3) : worked;
}

double CPV::TableFlow(int t) const {
    return t >= 1 && t <= kStoredYears ? Printed(m_CashFlows[static_cast<std::size_t>(t)]) : 0.0;
}

WorksheetVar CPV::SheetVariable(int key) const {
    switch (key) {
    case kCF0:
        return cpv_worksheet::Money("CF0", Printed(m_InitialCost), WholeBound(1), WholeBound(12),
                                    WholeBound(1), 606);
    case kCF1:
        // A level flow can be as low as 0.95: the box reaches below it.
        return cpv_worksheet::Money("CF1", Printed(m_FirstCashFlow), 0.5, WholeBound(12),
                                    WholeBound(1), 602);
    case kN:
        // A table's flows end with its years: a graph runs level past them, since a year past
        // the table counts as nothing.
        return Var("N", m_Years)
            .Whole()
            .Bounds(WholeBound(5), WholeBound(20))
            .Step(WholeBound(1))
            .Picture(604);
    case kRate:
        // A rate of return does not read the discount rate: its graph against it is level.
        return cpv_worksheet::Percent("Rate", AsPrinted(m_DiscountRate, 1), WholeBound(5),
                                      WholeBound(30), 0.1, 603);
    case kGrowth:
        return cpv_worksheet::Percent("Growth", AsPrinted(m_GrowthRate, 1), WholeBound(1),
                                      WholeBound(30), 0.1, 609);
    case kRev1:
        return cpv_worksheet::Money("Rev1", Printed(m_Revenues), WholeBound(7), WholeBound(15), 0.1,
                                    613);
    case kCost1:
        return cpv_worksheet::Money("Cost1", Printed(m_Costs), 3.5, WholeBound(6), 0.1, 614);
    case kDep1:
        return cpv_worksheet::Money("Dep1", DepreciationAsGiven(), 0.1, WholeBound(5), 0.1, 615);
    case kTc:
        return cpv_worksheet::Percent("Tc", AsPrinted(m_TaxRate, 1), WholeBound(20), WholeBound(60),
                                      WholeBound(1), 611);
    case kWC:
        return cpv_worksheet::Money("WC", Printed(m_WorkingCapital), 0.1, WholeBound(5), 0.1, 616);
    case kIP:
        return cpv_worksheet::Money("IP", Printed(m_Inventories), 0.1, WholeBound(5), 0.1, 623);
    case kAP:
        return cpv_worksheet::Money("AP", Printed(m_Payables), 0.1, WholeBound(5), 0.1, 624);
    case kAR:
        return cpv_worksheet::Money("AR", Printed(m_Receivables), 0.1, WholeBound(5), 0.1, 625);
    case kBV:
        return cpv_worksheet::Money("BV", Printed(m_BookValue), 0.1, WholeBound(5), 0.1, 618);
    case kMV:
        return cpv_worksheet::Money("MV", Printed(m_MarketValue), 0.1, WholeBound(5), 0.1, 619);
    default:
        // The NPV as 2403 gives it; a project can be worth less than it costs.
        return cpv_worksheet::Money("NPV", Printed(m_NPV), WholeBound(-10), WholeBound(100),
                                    WholeBound(1), 605);
    }
}

WorksheetVar CPV::FoundVariable(int key) const {
    switch (key) {
    case kPVIFA:
        return Solved(Var("PVIFA", m_AnnuityFactor).Decimals(3).Prefix("$").Picture(601));
    case kP1:
        return Solved(
            Var("P1", m_OperatingCashFlow).Decimals(3).Prefix("$").Suffix(" mil").Picture(607));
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

std::vector<CPV::SheetResult> CPV::SheetResults(const Item& item) const {
    const auto pct = [&item](std::size_t position) { return item(position) / 100.0; };
    const auto whole = [&item](std::size_t position) { return int{CInt(item(position))}; };
    const auto table = [this](int t) { return TableFlow(t); };
    switch (m_templateId) {
    case 2400: { // CF0, CF1, N, Rate
        const double pv = cpv_worksheet::AnnuityFactor(pct(4), whole(3)) * item(2);
        return {{"PVIFA", pv}, {"NPV", pv - item(1)}};
    }
    case 2403: { // CF1, N, Rate, NPV
        const double pv = cpv_worksheet::AnnuityFactor(pct(3), whole(2)) * item(1);
        return {{"PVIFA", pv}, {"CF0", pv - item(4)}};
    }
    case 2401: // CF0, N, Rate
        return {{"NPV", cpv_worksheet::Discounted(table, pct(3), whole(2)) - item(1)}};
    case 2402: { // CF0, CF1, Rate, N, Growth
        const double g = pct(5);
        const int n = whole(4);
        const double prime = (pct(3) - g) / (1.0 + g);
        // Growth at the discount rate: every year's flow is worth CF1 / (1 + g) today.
        const double pv = prime == 0.0
                              ? n * item(2) / (1.0 + g)
                              : cpv_worksheet::AnnuityFactor(prime, n) * item(2) / (1.0 + g);
        return {{"PVIFA", pv}, {"NPV", pv - item(1)}};
    }
    case 2404:
    case 2405:
    case 2406:
    case 2408:
    case 2412:
        return ProjectResults(item);
    case 2407:
    case 2409:
    case 2410:
        return RateOfReturnResults(item);
    case 2411: { // CF0, CF1, Rate, N
        const double level = item(2);
        return {{"PI", cpv_worksheet::Discounted([level](int) { return level; }, pct(3), whole(4)) /
                           item(1)}};
    }
    case 2413:
    case 2414: {
        // 2413: CF0, CF1, N, Rate; 2414: CF0, N, Rate.
        const bool level = m_templateId == 2413;
        const double r = pct(level ? 4 : 3);
        const int n = whole(level ? 3 : 2);
        const double cf1 = level ? item(2) : 0.0;
        const auto flow = [&](int t) { return level ? cf1 : TableFlow(t); };
        const double pvCosts = item(1) + cpv_worksheet::Discounted(flow, r, n);
        return {{"EAC", pvCosts / cpv_worksheet::AnnuityFactor(r, n)}};
    }
    default:
        return {};
    }
}

// The sub-topics that build the yearly flow from revenues, costs, taxes and depreciation.
std::vector<CPV::SheetResult> CPV::ProjectResults(const Item& item) const {
    const auto pct = [&item](std::size_t position) { return item(position) / 100.0; };
    const auto whole = [&item](std::size_t position) { return int{CInt(item(position))}; };
    if (m_templateId == 2406) {
        // CF0, N, BV, MV, Rev1, Cost1, Rate, Tc. The straight-line depreciation is worked from
        // the cost and the book value, so that it moves with them, as the question's is.
        const int n = whole(2);
        const double tax = pct(8);
        const double r = pct(7);
        const double dep = WrittenOffYearly(item(1), item(3), n);
        const double p1 = cpv_worksheet::OperatingFlow(item(5), item(6), tax, dep);
        const double last = p1 + item(4) - (item(4) - item(3)) * tax;
        const auto flow = [&](int t) { return t == n ? last : p1; };
        return {
            {"Dep1", dep}, {"P1", p1}, {"NPV", cpv_worksheet::Discounted(flow, r, n) - item(1)}};
    }
    // CF0, Rev1, Cost1, Dep1, N, Rate, Tc, then WC or its parts.
    const int n = whole(5);
    const double r = pct(6);
    const double p1 = cpv_worksheet::OperatingFlow(item(2), item(3), pct(7), item(4));
    if (m_templateId == 2408) {
        // A rate of return needs no discount rate: the Rate box is not read.
        return {{"P1", p1},
                {"IRR", cpv_worksheet::InPercent(
                            cpv_worksheet::RateOf(item(1), n, [p1](int) { return p1; }))}};
    }
    if (m_templateId == 2404) {
        const double pv = cpv_worksheet::AnnuityFactor(r, n) * p1;
        return {{"P1", p1}, {"PVIFA", pv}, {"NPV", pv - item(1)}};
    }
    // 2405 and 2412: the working capital goes out with the first year and comes back with the
    // last.
    const bool parts = m_ProbChoice < 1 || m_ProbChoice > 4;
    const double wc = parts ? item(10) + item(8) - item(9) : item(8);
    std::vector<SheetResult> results;
    if (parts) {
        results.push_back({"WC", wc});
    }
    const auto flow = [&](int t) { return t == 1 ? p1 - wc : t == n ? p1 + wc : p1; };
    const double pv = cpv_worksheet::Discounted(flow, r, n);
    results.push_back({"P1", p1});
    if (m_templateId == 2405) {
        results.push_back({"PVIFA", pv});
        results.push_back({"NPV", pv - item(1)});
    } else {
        results.push_back({"PI", pv / item(1)});
    }
    return results;
}

// 2407: CF0, CF1, N; 2409: CF0, N; 2410: CF0, CF1, Rate, Growth, N. The rates in percent.
std::vector<CPV::SheetResult> CPV::RateOfReturnResults(const Item& item) const {
    const auto whole = [&item](std::size_t position) { return int{CInt(item(position))}; };
    const double cost = item(1);
    if (m_templateId == 2409) {
        return {{"IRR", cpv_worksheet::InPercent(cpv_worksheet::RateOf(
                            cost, whole(2), [this](int t) { return TableFlow(t); }))}};
    }
    const double cf1 = item(2);
    if (m_templateId == 2407) {
        return {{"IRR", cpv_worksheet::InPercent(
                            cpv_worksheet::RateOf(cost, whole(3), [cf1](int) { return cf1; }))}};
    }
    const double g = item(4) / 100.0;
    const std::optional<double> rate = cpv_worksheet::RateOf(
        cost, whole(5), [cf1, g](int t) { return cf1 * cpv_worksheet::Factor(g, t - 1); });
    if (!rate) {
        return {{"IRR", std::nullopt}};
    }
    return {{"RPrime", 100.0 * ((*rate - g) / (1.0 + g))}, {"IRR", *rate * 100.0}};
}

void CPV::FillGrid(CWorkGrid& grid) const {
    const std::int16_t rows = std::min(m_Years, kStoredYears);
    std::vector<float> flows;
    std::vector<std::string> years;
    for (int t = 1; t <= rows; ++t) {
        flows.push_back(static_cast<float>(TableFlow(t)));
        years.push_back(std::to_string(t));
    }
    grid.setRows(rows);
    grid.setCols(1);
    // Named as the formula names a year's flow.
    grid.AssignColumnVal(0, flows, rows, "Ct");
    grid.AssignRowTitle(years, rows);
}

void CPV::Solve(const SheetFigures& w) const {
    const std::vector<SheetResult> results =
        SheetResults([&w](std::size_t i) { return w.Value(i); });
    for (std::size_t i = 0; i < results.size(); ++i) {
        const SheetResult& r = results[i];
        if (!r.value) {
            // No rate fits the flows on the sheet: said, and no figure stands in for one.
            MsgBox("Unable to solve equation", MsgButtons::Ok, MsgIcon::Exclamation);
            return;
        }
        if (i + 1 < results.size()) {
            w.ReportFinite(r.name, static_cast<float>(*r.value));
        } else {
            // The asked figure reads as its option: rounded once from the double, where a single
            // would turn 8.1424996 into 8.1425 and its box into 8.143.
            w.ReportRounded(r.name, Settled(*r.value));
        }
    }
}

std::optional<double> CPV::AnswerFromTheQuestion() const {
    const SubTopic<CPV>* row = Row();
    const Sheet* sheet = row ? row->SheetFor(m_ProbChoice) : nullptr;
    if (!sheet) {
        return std::nullopt;
    }
    std::vector<double> given;
    for (const SheetVar& v : sheet->given) {
        given.push_back(VariantToDouble(SheetVariable(v.key()).value));
    }
    const std::vector<SheetResult> results = SheetResults(
        [&given](std::size_t i) { return i >= 1 && i <= given.size() ? given[i - 1] : 0.0; });
    if (results.empty() || !results.back().value || !std::isfinite(*results.back().value)) {
        return std::nullopt;
    }
    // Settled to the decimal it stands for, as the solved box reads it, so that a half goes away
    // from zero in both.
    return Settled(*results.back().value);
}

} // namespace marovin
