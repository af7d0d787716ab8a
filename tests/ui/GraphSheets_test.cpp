// What the graphsheet draws for drawn problems of every served sub-topic: each input chosen
// starts over its whole bounds in thirty evenly spaced samples, and each sample's point is the
// sheet's own solve at its x, the figure a press of Solve gives before its box rounds it, always
// the value of the unknown the y axis shows. Then the sheets whose figures move together on a
// graph: portfolio and capital weights that keep adding to 100.

#include "worksheet/frmGraph.h"

#include "core/EquationForm.h"
#include "core/TemplateClass.h"
#include "platform/Dialogs.h"
#include "support/DrawnGraphsheet.h"
#include "support/FakeTemplate.h"
#include "support/Fakes.h"
#include "support/Sweeps.h"
#include "templates/GetClassFromTemplate.h"
#include "worksheet/frmWork.h"

#include <QChart>
#include <QRadioButton>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace marovin::graphsheets_test {
namespace {

// The window a sheet solves for, as the sheet sees it, keeping the name of the last report.
class LastReport final : public EquationForm {
public:
    explicit LastReport(EquationForm& window) : m_window(window) {}

    void AddVarAndResource(const std::string& varName, const Variant& varVal, std::int16_t varType,
                           std::int16_t varDecimal, bool varSolve, const Variant& varLBound,
                           const Variant& varUBound, const Variant& varIncrement,
                           const std::string& prefix, const std::string& suffix,
                           const Variant& resourceId, std::int16_t displayMode) override {
        m_window.AddVarAndResource(varName, varVal, varType, varDecimal, varSolve, varLBound,
                                   varUBound, varIncrement, prefix, suffix, resourceId,
                                   displayMode);
    }
    void AddVarAndImage(const std::string& varName, const Variant& varVal, std::int16_t varType,
                        std::int16_t varDecimal, bool varSolve, const Variant& varLBound,
                        const Variant& varUBound, const Variant& varIncrement,
                        const std::string& prefix, const std::string& suffix,
                        const std::string& Filename, std::int16_t displayMode) override {
        m_window.AddVarAndImage(varName, varVal, varType, varDecimal, varSolve, varLBound,
                                varUBound, varIncrement, prefix, suffix, Filename, displayMode);
    }
    void SetFormulaResourceId(const Variant& resourceId) override {
        m_window.SetFormulaResourceId(resourceId);
    }
    void SetFormulaImage(const std::string& Filename) override {
        m_window.SetFormulaImage(Filename);
    }
    void SetGrid(const CWorkGrid& gridObj) override { m_window.SetGrid(gridObj); }
    void Titles(const std::string& title, const std::string& titleY) override {
        m_window.Titles(title, titleY);
    }
    void AssignVal(const std::string& varName, const Variant& varVal) override {
        last = varName;
        m_window.AssignVal(varName, varVal);
    }
    void Show() override { m_window.Show(); }
    void PlotPartner(const std::string& varName, const std::string& partnerName,
                     double total) override {
        m_window.PlotPartner(varName, partnerName, total);
    }
    bool Plotting() const override { return m_window.Plotting(); }
    std::string PlottedVariable() const override { return m_window.PlottedVariable(); }

    std::string last;

private:
    EquationForm& m_window;
};

// The yearly price of a bond of `years` paying `coupon` a half-year and 1000 at the end, at an
// annual yield of `yield` percent: worked here, as the textbook writes it.
double BondValue(double years, double yield, double coupon) {
    const double j = yield / 200.0;
    const double n = 2.0 * years;
    return 1000.0 / std::pow(1.0 + j, n) + coupon * (1.0 - std::pow(1.0 + j, -n)) / j;
}

// The yield at which that bond is worth `price`, by halving: the value falls as the yield rises.
double BondYield(double years, double coupon, double price) {
    double low = 0.001;
    double high = 100.0;
    for (int i = 0; i < 200; ++i) {
        const double mid = (low + high) / 2.0;
        (BondValue(years, mid, coupon) > price ? low : high) = mid;
    }
    return (low + high) / 2.0;
}

// The mends a graph makes to the sheet's solve, by id: the sheet's figures the point is worked
// from differ from the boxes as they stand. Every other id's point is the sheet's solve as it
// stands. (The partner of a weight, 100 less the chosen one, the graph moves itself before the
// solve, and the points a sheet has no figure for are left out on both.)
enum class Mend { None, PriceFollowsTheYield };

Mend MendOf(std::int16_t id) {
    return id == 1200 || id == 1201 ? Mend::PriceFollowsTheYield : Mend::None;
}

// The sheet's own solve at the figures a point of the graph holds: a worksheet's solve, each
// figure reported held as a single as the windows hold it, and the asked box's figure before the
// box rounds it (its type taken as whole, which no box rounds to decimals). The last figure
// reported, or none.
std::optional<double> SheetSolve(TemplateClass& problem, const std::vector<CForVar>& vars,
                                 const std::string& plotted) {
    // A figure the sheet has none for is said on the sheet, in a box of its own here; the graph
    // leaves its point out without one.
    RecordingDialogs said;
    const ScopedDialogs sheetsOwn(said);
    test::RecordingEquationForm sheet;
    sheet.vars = vars;
    for (CForVar& v : sheet.vars) {
        if (v.varSolve()) {
            v.setVarType(CForVar::kWhole);
        }
    }
    if (MendOf(problem.templateId()) == Mend::PriceFollowsTheYield) {
        // The price is the bond's own at the point's yield, to the cent; against the price, the
        // yield is the one at which the bond is worth it.
        CForVar* price = nullptr;
        CForVar* rate = nullptr;
        double coupon = 0.0;
        double years = 0.0;
        for (CForVar& v : sheet.vars) {
            price = v.varName() == "MarkVal" ? &v : price;
            rate = v.varName() == "Rate" ? &v : rate;
            coupon = v.varName() == "Coupon" ? VariantToDouble(v.varVal()) : coupon;
            years = v.varName() == "Maturity" ? VariantToDouble(v.varVal()) : years;
        }
        if (plotted == "MarkVal") {
            rate->setVarVal(
                static_cast<float>(BondYield(years, coupon, VariantToDouble(price->varVal()))));
        } else {
            const double value = BondValue(years, VariantToDouble(rate->varVal()), coupon);
            price->setVarVal(static_cast<float>(std::floor(value * 100.0 + 0.5) / 100.0));
        }
    }
    // Worked through a window that holds each report as a single, as both windows do.
    struct Singles final : test::SilentEquationForm {
        explicit Singles(test::RecordingEquationForm& sheet) : inner(sheet) {}
        void AssignVal(const std::string& varName, const Variant& varVal) override {
            inner.AssignVal(varName, static_cast<float>(VariantToDouble(varVal)));
        }
        test::RecordingEquationForm& inner;
    } window(sheet);
    problem.SolveEquation(window, sheet.vars);
    if (sheet.assigned.empty()) {
        return std::nullopt;
    }
    const double y = VariantToDouble(sheet.assigned.back().second);
    return std::isfinite(y) ? std::optional<double>(y) : std::nullopt;
}

// The drawn problem's template, solving through LastReport: the name each solve reported last,
// empty where it reported nothing, and the sheet's own solve at the same figures.
class ReportingTemplate final : public test::StubTemplate {
public:
    explicit ReportingTemplate(TemplateClass& problem) : m_problem(problem) {}
    void SolveEquation(EquationForm& frm, std::vector<CForVar>& vars) override {
        sheetPoints.push_back(SheetSolve(m_problem, vars, frm.PlottedVariable()));
        LastReport window(frm);
        m_problem.SolveEquation(window, vars);
        lastReports.push_back(window.last);
    }

    std::vector<std::string> lastReports;
    std::vector<std::optional<double>> sheetPoints;

private:
    TemplateClass& m_problem;
};

class GraphSheets : public test::DrawnGraphsheet {
protected:
    static double ValueOf(const frmGraph& g, const std::string& name) {
        for (const CForVar& v : g.Vars()) {
            if (v.varName() == name) {
                return VariantToDouble(v.varVal());
            }
        }
        ADD_FAILURE() << name << " not declared";
        return 0.0;
    }
};

constexpr std::uint32_t kSeeds[] = {test::kSeed, test::kSeed + 7, test::kSeed + 4242};

// A bound as its box shows it: to the variable's decimals, a whole number without any.
double AsShown(const Variant& bound, const CForVar& v) {
    const int decimals = v.varType() == CForVar::kDecimal ? v.varDecimal() : 0;
    const double scale = std::pow(10.0, decimals);
    return std::round(VariantToDouble(bound) * scale) / scale;
}

// Every offered input of every served sub-topic (one wording each, turning with the id), chosen
// in turn: its graph runs over its bounds as its boxes show them, the first sample on the lower
// bound, thirty samples each (upper - lower) / 29 further; what each sample reported last is
// the unknown the y axis shows, and each point is the sheet's own solve at its x (with the
// mends of MendOf), or none where the sheet has no figure. An input whose bounds are one figure
// gives the message and no point.
TEST_F(GraphSheets, EveryInputStartsOverItsBoundsAndEveryPointIsTheSheetsSolveAtItsX) {
    int graphs = 0;
    int points = 0;
    for (const std::int16_t id : ServedTemplateIds()) {
        const std::unique_ptr<TemplateClass> probe = GetClassFromTemplate(id);
        probe->setTemplateId(id);
        const std::int16_t wordings = probe->NumProbs();
        const auto wording =
            static_cast<std::int16_t>(1 + id % std::max<std::int16_t>(wordings, 1));
        Draw(id, wording, test::kSeed + static_cast<std::uint32_t>(id));
        SCOPED_TRACE(testing::Message() << id << " wording " << wording);
        ReportingTemplate reporting(*problem);
        graph = new frmGraph(
            main, [&reporting] { return &reporting; }, [] { return nullptr; });
        problem->DisplayEquation(*graph);
        frmGraph& g = *graph;
        dialogs.Clear();
        if (!g.IsLoaded() || g.OptionCount() == 0) {
            continue; // no graphsheet for this sub-topic
        }
        std::string unknown;
        for (const CForVar& v : g.Vars()) {
            if (v.varSolve()) {
                unknown = v.varName(); // the last one, whose picture the y axis shows
            }
        }
        for (std::size_t i = 0; i < static_cast<std::size_t>(g.OptionCount()); ++i) {
            const CForVar& v = g.Vars()[g.OptionVar(i)];
            SCOPED_TRACE(v.varName());
            const double lower = AsShown(v.varLBound(), v);
            const double upper = AsShown(v.varUBound(), v);
            reporting.lastReports.clear();
            reporting.sheetPoints.clear();
            g.optVar(i)->click();
            if (!(upper > lower)) {
                EXPECT_EQ(dialogs.Texts(),
                          std::vector<std::string>{"Unable to graph data.  0 increment."});
                EXPECT_TRUE(reporting.lastReports.empty());
                dialogs.Clear();
                continue;
            }
            ++graphs;
            EXPECT_TRUE(dialogs.Shown().empty()) << dialogs.Texts().front();
            dialogs.Clear();
            EXPECT_EQ(g.ChosenOption(), static_cast<std::int16_t>(i));
            const std::vector<float>& xs = g.RowX();
            ASSERT_EQ(xs.size(), 30u);
            const auto step = static_cast<float>((upper - lower) / 29.0);
            for (std::size_t k = 0; k < xs.size(); ++k) {
                const double x = lower + static_cast<double>(k) * static_cast<double>(step);
                EXPECT_NEAR(xs[k], x, 1e-6 * std::max(1.0, std::abs(x))) << "sample " << k;
            }
            EXPECT_NEAR(xs.back(), upper, 1e-5 * std::max(1.0, std::abs(upper)));
            ASSERT_EQ(reporting.lastReports.size(), 30u) << "one solve a sample";
            ASSERT_EQ(reporting.sheetPoints.size(), 30u);
            const bool mended = MendOf(id) != Mend::None;
            for (std::size_t k = 0; k < xs.size(); ++k) {
                const std::optional<double>& sheet = reporting.sheetPoints[k];
                const std::optional<double>& point = g.RowValues()[k];
                ASSERT_EQ(point.has_value(), sheet.has_value()) << "at " << xs[k];
                if (point && mended) {
                    // Worked here to the cent: a price or yield a hair apart may round across.
                    EXPECT_NEAR(*point, *sheet, 0.011) << "at " << xs[k];
                } else if (point) {
                    EXPECT_FLOAT_EQ(static_cast<float>(*point), static_cast<float>(*sheet))
                        << "at " << xs[k];
                }
                ++points;
                const std::string& last = reporting.lastReports[k];
                if (last.empty()) {
                    EXPECT_FALSE(g.RowValues()[k].has_value()) << "at " << xs[k];
                    continue;
                }
                EXPECT_EQ(last, unknown) << "the last report at " << xs[k];
            }
        }
        delete graph.data();
    }
    EXPECT_GT(graphs, 300);
    EXPECT_GT(points, 9000);
}

// The measures of a small change of the yield, graphed against that change: every point is the
// textbook formula at the point's own change, the same change in the shifted prices as in the
// divisor, worked here from the sheet's figures. The percent and dollar changes by duration are
// straight lines and fall as the change grows; the approximate duration and convexity lie
// within what the cents of the two shifted prices can move them from the figure worked from
// unrounded prices, with no saw-tooth of a change rounded to whole points.
TEST_F(GraphSheets, AChangeOfTheYieldIsOneFigureInEveryStepOfAPoint) {
    struct Case {
        std::int16_t id;
        const char* change;
    };
    const Case cases[] = {{1205, "SmallChangeInBasisPoints"}, {1206, "SmallChangeInBasisPoints"},
                          {1210, "SmallIncInBasisPoints"},    {1211, "SmallIncInBasisPoints"},
                          {1212, "SmallIncInBasisPoints"},    {1213, "SmallIncInBasisPoints"}};
    const auto cents = [](double amount) { return std::floor(amount * 100.0 + 0.5) / 100.0; };
    for (const Case& c : cases) {
        for (const std::uint32_t seed : kSeeds) {
            SCOPED_TRACE(testing::Message() << c.id << " seed " << seed);
            frmGraph& g = Open(c.id, 1, seed);
            const std::vector<std::string> offered = Offered(g);
            const auto at = std::find(offered.begin(), offered.end(), c.change);
            ASSERT_NE(at, offered.end());
            g.optVar(static_cast<std::size_t>(at - offered.begin()))->click();
            const double yield = ValueOf(g, "Rate");
            const double years = ValueOf(g, "Maturity");
            const double coupon = ValueOf(g, "CouponRate") * 1000.0 / 200.0;
            const double price = cents(BondValue(years, yield, coupon));
            EXPECT_NEAR(ValueOf(g, "MarkVal"), price, 1e-4); // a single near 1000
            const std::vector<float>& xs = g.RowX();
            ASSERT_EQ(xs.size(), 30u);
            std::optional<double> before;
            for (std::size_t k = 0; k < xs.size(); ++k) {
                const double x = static_cast<double>(xs[k]);
                SCOPED_TRACE(testing::Message() << "at " << x);
                ASSERT_TRUE(g.RowValues()[k].has_value());
                const double point = *g.RowValues()[k];
                if (c.id == 1205 || c.id == 1206) {
                    // The modified duration is in half-years, so the change it meets is that of
                    // the half-year yield: x / 20000.
                    const double duration = ValueOf(g, "ModifiedDuration");
                    const double expected =
                        c.id == 1205 ? -duration * x / 200.0 : -duration * price * x / 20000.0;
                    EXPECT_NEAR(point, expected, c.id == 1205 ? 0.0005 + 1e-6 : 0.005 + 1e-6);
                    if (before) {
                        EXPECT_LT(point, *before) << "a straight line that falls";
                    }
                    before = point;
                    continue;
                }
                const double down = BondValue(years, yield - x / 100.0, coupon);
                const double up = BondValue(years, yield + x / 100.0, coupon);
                const double s = x / 10000.0;
                const bool duration = c.id == 1210 || c.id == 1211;
                const double expected =
                    duration ? (cents(down) - cents(up)) / (2.0 * price * s)
                             : (cents(down) + cents(up) - 2.0 * price) / (price * s * s);
                EXPECT_NEAR(point, expected, 0.005 + 1e-6);
                const double unrounded = duration ? (down - up) / (2.0 * price * s)
                                                  : (down + up - 2.0 * price) / (price * s * s);
                // A cent either way on each shifted price, then the hundredth of the figure.
                const double cent = duration ? 0.01 / (2.0 * price * s) : 0.02 / (price * s * s);
                EXPECT_NEAR(point, unrounded, cent + 0.005 + 1e-6);
            }
        }
    }
}

// One unit of the last decimal the worksheet's box prints the unknown with.
double PrintedUnit(const CForVar& unknown) {
    const std::string printed = frmWork::FormatValue(1.0, unknown.varType(), unknown.varDecimal());
    const std::size_t point = printed.find('.');
    return point == std::string::npos
               ? 1.0
               : std::pow(10.0, -static_cast<double>(printed.size() - point - 1));
}

QValueAxis* AxisOf(const frmGraph& g, Qt::Orientation orientation) {
    const QList<QAbstractAxis*> axes = g.Chart()->axes(orientation);
    return axes.size() == 1 ? qobject_cast<QValueAxis*>(axes.front()) : nullptr;
}

// Every graph of every served sub-topic shows its line as it is, for three draws each: the x axis
// spans exactly the bounds the samples run over, and the y axis holds every point and is never
// shorter than the unit the worksheet prints the unknown in. A line that moves by less than that
// unit (a duration against the face value, tranche A's cash flow against its share) draws flat:
// within a tenth of the axis's height, not a staircase of the figure's float noise.
TEST_F(GraphSheets, EveryAxisSpansTheBoundsAndAtLeastThePrintedUnit) {
    int graphs = 0;
    int flat = 0;
    for (const std::int16_t id : ServedTemplateIds()) {
        for (const std::uint32_t seed : kSeeds) {
            const std::unique_ptr<TemplateClass> probe = GetClassFromTemplate(id);
            probe->setTemplateId(id);
            const std::int16_t wordings = probe->NumProbs();
            const auto wording =
                static_cast<std::int16_t>(1 + id % std::max<std::int16_t>(wordings, 1));
            frmGraph& g = Open(id, wording, seed + static_cast<std::uint32_t>(id));
            SCOPED_TRACE(testing::Message() << id << " wording " << wording << " seed " << seed);
            dialogs.Clear();
            if (!g.IsLoaded() || g.OptionCount() == 0) {
                break; // no graphsheet for this sub-topic
            }
            const CForVar* unknown = nullptr;
            for (const CForVar& v : g.Vars()) {
                if (v.varSolve()) {
                    unknown = &v; // the last one, whose picture the y axis shows
                }
            }
            ASSERT_NE(unknown, nullptr);
            const double unit = PrintedUnit(*unknown);
            for (std::size_t i = 0; i < static_cast<std::size_t>(g.OptionCount()); ++i) {
                const CForVar& v = g.Vars()[g.OptionVar(i)];
                SCOPED_TRACE(v.varName());
                const double lower = AsShown(v.varLBound(), v);
                const double upper = AsShown(v.varUBound(), v);
                if (!(upper > lower)) {
                    continue; // nothing to plot, as the message says
                }
                g.optVar(i)->click();
                dialogs.Clear();
                const QValueAxis* x = AxisOf(g, Qt::Horizontal);
                const QValueAxis* y = AxisOf(g, Qt::Vertical);
                ASSERT_NE(x, nullptr);
                ASSERT_NE(y, nullptr);
                const double tolerance = 1e-12 * std::max(1.0, std::abs(upper));
                EXPECT_NEAR(x->min(), lower, tolerance);
                EXPECT_NEAR(x->max(), upper, tolerance);
                std::optional<double> low;
                std::optional<double> high;
                for (const std::optional<double>& value : g.RowValues()) {
                    if (value) {
                        low = std::min(low.value_or(*value), *value);
                        high = std::max(high.value_or(*value), *value);
                    }
                }
                if (!low) {
                    continue; // no point has a value: no line, and no scale to judge
                }
                ++graphs;
                const double span = y->max() - y->min();
                EXPECT_GE(span, unit * (1.0 - 1e-9)) << "the unit " << unit;
                EXPECT_LE(y->min(), *low);
                EXPECT_GE(y->max(), *high);
                if (*high - *low < unit) {
                    ++flat;
                    EXPECT_LE(*high - *low, span / 10.0)
                        << "a line within one unit of " << unit << " from " << *low;
                }
            }
        }
    }
    EXPECT_GT(graphs, 900);
    EXPECT_GT(flat, 20);
}

// A graph of one weight of a two-stock portfolio moves the other with it: every plotted point is
// the portfolio whose weights add to 100, worked here from the sheet's other figures.
TEST_F(GraphSheets, TwoStockWeightsAddToAHundredAtEveryPoint) {
    for (const std::int16_t id : {std::int16_t{2208}, std::int16_t{2211}, std::int16_t{2212}}) {
        for (const std::uint32_t seed : kSeeds) {
            SCOPED_TRACE(testing::Message() << id << " seed " << seed);
            frmGraph& g = Open(id, 1, seed);
            const std::vector<std::string> offered = Offered(g);
            // The weights are the first two inputs of each sheet, by position.
            const std::string first = g.Vars()[0].varName();
            const std::string second = g.Vars()[1].varName();
            const double third = VariantToDouble(g.Vars()[2].varVal());
            const double fourth = VariantToDouble(g.Vars()[3].varVal());
            const double fifth = id == 2208 ? 0.0 : VariantToDouble(g.Vars()[4].varVal());
            for (std::size_t i = 0; i < offered.size(); ++i) {
                if (offered[i] != first && offered[i] != second) {
                    continue;
                }
                SCOPED_TRACE(offered[i]);
                g.optVar(i)->click();
                const std::vector<float>& xs = g.RowX();
                for (std::size_t k = 0; k < xs.size(); ++k) {
                    SCOPED_TRACE(xs[k]);
                    ASSERT_TRUE(g.RowValues()[k].has_value());
                    const double x = static_cast<double>(xs[k]);
                    // 2208 and 2211 take whole percents; 2212 the weights as they stand.
                    const double moved = id == 2212 ? x : std::nearbyint(x);
                    const double w1 = (offered[i] == first ? moved : 100.0 - moved) / 100.0;
                    const double w2 = 1.0 - w1;
                    double expected = 0.0;
                    if (id == 2208) { // expected returns 1 and 2, in percent
                        expected = w1 * third + w2 * fourth;
                    } else if (id == 2211) { // variances 1 and 2, covariance
                        expected = w1 * w1 * third + w2 * w2 * fourth + 2.0 * w1 * w2 * fifth;
                    } else { // variances 1 and 2, correlation
                        expected = w1 * w1 * third + w2 * w2 * fourth +
                                   2.0 * w1 * w2 * std::sqrt(third * fourth) * fifth;
                    }
                    EXPECT_NEAR(*g.RowValues()[k], expected, 1e-4 * std::max(1.0, expected));
                }
            }
        }
    }
}

// The weights of the capital structure make up the whole of it: a graph of one moves another
// with it (equity and debt against each other, preferred stock against equity), and every point
// is the WACC of weights adding to 100, worked here from the sheet's costs (the wordings taken
// state the after-tax cost of debt).
TEST_F(GraphSheets, CapitalWeightsAddToAHundredAtEveryPoint) {
    struct Case {
        std::int16_t id;
        std::int16_t wording;
        int weights; // offered on the graph
    };
    const Case cases[] = {{2308, 4, 2}, {2308, 5, 2}, {2308, 6, 2},
                          {2309, 4, 3}, {2309, 5, 3}, {2309, 6, 3}};
    for (const Case& c : cases) {
        for (const std::uint32_t seed : kSeeds) {
            SCOPED_TRACE(testing::Message()
                         << c.id << " wording " << c.wording << " seed " << seed);
            frmGraph& g = Open(c.id, c.wording, seed);
            const std::vector<std::string> offered = Offered(g);
            const double costE = ValueOf(g, "CostE");
            const double costD = ValueOf(g, "CostD");
            const bool preferred = c.id == 2309;
            const double costP = preferred ? ValueOf(g, "CostP") : 0.0;
            const double drawnD = ValueOf(g, "CapD");
            const double drawnP = preferred ? ValueOf(g, "CapP") : 0.0;
            int weights = 0;
            for (std::size_t i = 0; i < offered.size(); ++i) {
                if (offered[i] != "CapE" && offered[i] != "CapD" && offered[i] != "CapP") {
                    continue;
                }
                ++weights;
                SCOPED_TRACE(offered[i]);
                g.optVar(i)->click();
                const std::vector<float>& xs = g.RowX();
                ASSERT_FALSE(xs.empty());
                for (std::size_t k = 0; k < xs.size(); ++k) {
                    SCOPED_TRACE(xs[k]);
                    ASSERT_TRUE(g.RowValues()[k].has_value());
                    const double x = static_cast<double>(xs[k]);
                    double e = 100.0 - drawnD - x;
                    double d = drawnD;
                    double p = drawnP;
                    if (offered[i] == "CapE") {
                        e = x;
                        d = 100.0 - drawnP - x;
                    } else if (offered[i] == "CapD") {
                        d = x;
                        e = 100.0 - drawnP - x;
                    } else {
                        p = x;
                    }
                    const double expected = (e * costE + d * costD + p * costP) / 100.0;
                    EXPECT_NEAR(*g.RowValues()[k], expected, 1e-3);
                }
            }
            EXPECT_EQ(weights, c.weights);
        }
    }
}

} // namespace
} // namespace marovin::graphsheets_test
