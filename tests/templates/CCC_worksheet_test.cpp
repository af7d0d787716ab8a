/*
 * Checks the worksheet that the cost-of-capital template builds for ids 2300 to 2313. For every id
 * and wording, it checks which variables DisplayEquation declares on a recording form, in what
 * order, and with what bounds and formats. It then checks SolveEquation against hand-worked
 * figures, against the weights from a debt-to-equity ratio, against bonds that have no yield, and
 * against the answers of drawn problems. The tables kVariables and kLayouts hold the expected
 * declarations, and GivenValue reads each given figure back off the problem's display strings.
 * Drawn draws a problem in a fixed call order, and DeclaredFor records the declarations; each test
 * ends by checking which message boxes the fixture's dialogs recorded.
 */
#include "templates/corporate/CCC.h"

#include "core/CForVar.h"
#include "core/CNameList.h"
#include "support/Fakes.h"
#include "support/MarovinTest.h"
#include "templates/OptionFigure.h"
#include "templates/TestableCCC.h"
#include "templates/WorksheetTest.h"

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

namespace marovin::ccc_worksheet_test {
namespace {

using test::RecordingEquationForm;
using test::TestableCCC;
using test::Typed;
using test::W;

// A figure as the question shows it, read back off its display text ("$1,086.41" is 1086.41) in
// double: the sheet works from the printed decimal, not from a single's neighbour of it.
double Read(const std::string& text) {
    // Keeps every character except '$', ',' and '%' and parses the rest with std::stod, so
    // "14.25%" gives 14.25. Text with no number left in it makes std::stod throw
    // std::invalid_argument.
    std::string digits;
    for (const char c : text) {
        if (c != '$' && c != ',' && c != '%') {
            digits += c;
        }
    }
    return std::stod(digits);
}

// --- The layouts, written out from the declaration tables -------------------------------------

struct Declared {
    // One expected declaration, with its fields in the order of the brace initialisers in
    // kVariables. ExpectDeclaredAs compares each field as it stands, but picture is wrapped in W
    // first.
    std::int16_t type;
    std::int16_t decimals;
    Variant lower;
    Variant upper;
    Variant step;
    std::string prefix;
    std::string suffix;
    std::int16_t picture;
    std::int16_t mode;
};

// Keyed by the variable's declared name. The entries whose lower, upper and step are all W(0)
// (Rate, NPrice, NetPrice, PreRate, RateCD) only ever appear as solved. Names such as TaxRate,
// CostD, CostE, CapE and CapD are given in some layouts and solved in others; when solved, their
// bounds are expected as zero whatever this table says.
const std::map<std::string, Declared> kVariables = {
    {"TBill", {1, 2, 0.1, W(10), 0.1, "", "%", 901, 1}},
    {"Beta", {1, 2, W(-1), W(6), 0.01, "", "", 904, 1}},
    {"MktRate", {1, 2, 0.1, W(20), 0.1, "", "%", 903, 1}},
    {"Prem", {1, 2, 0.1, W(20), 0.1, "", "%", 804, 1}}, // r_m - r_f
    {"Rate", {1, 2, W(0), W(0), W(0), "", "%", 902, 1}},
    {"Price", {1, 2, W(1), W(200), 0.125, "$", "", 909, 1}},
    {"D0", {1, 2, W(1), W(50), 0.1, "$", "", 906, 1}},
    {"D1", {1, 2, W(1), W(50), 0.1, "$", "", 905, 1}},
    {"Growth", {1, 2, W(1), W(20), 0.1, "", "%", 907, 1}},
    {"Flot", {1, 2, W(1), W(10), 0.1, "", "%", 913, 1}},
    {"NPrice", {1, 2, W(0), W(0), W(0), "$", "", 910, 1}},
    {"MktValue", {1, 2, W(400), W(2400), W(10), "$", "", 912, 1}},
    {"Coupon", {1, 2, W(1), W(500), 0.1, "$", "", 915, 1}},
    {"Mat", {0, 0, W(1), W(30), W(1), "", "", 917, 1}},
    {"1000", {0, 0, W(1000), W(1000), W(0), "$", "", 916, 1}},
    {"TaxRate", {1, 1, W(20), W(60), W(1), "", "%", 920, 1}},
    {"NetPrice", {1, 2, W(0), W(0), W(0), "$", "", 914, 1}},
    {"PreRate", {1, 2, W(0), W(0), W(0), "", "%", 918, 1}},
    {"RateCD", {1, 2, W(0), W(0), W(0), "", "%", 919, 1}},
    {"CapE", {1, 2, W(1), W(99), 0.5, "", "%", 928, 1}},
    {"CapD", {1, 2, W(1), W(99), 0.5, "", "%", 927, 1}},
    {"CapP", {1, 2, W(1), W(99), 0.5, "", "%", 929, 1}},
    {"DByE", {1, 2, W(1), W(300), W(1), "", "%", 926, 1}},
    {"CostE", {1, 2, W(10), W(30), 0.1, "", "%", 902, 1}},
    {"PreCostD", {1, 2, W(1), W(10), 0.1, "", "%", 918, 1}},
    {"CostD", {1, 2, W(1), W(10), 0.1, "", "%", 919, 1}},
    {"CostP", {1, 2, W(10), W(15), 0.1, "", "%", 925, 1}},
    {"WACC", {1, 2, W(1), W(30), 0.1, "", "%", 930, 1}},
};

// The value a given variable starts from: the figure as the question shows it.
Variant GivenValue(const TestableCCC& t, const std::string& name) {
    // Maps each name to a pointer at the problem's display string, so the figure compared is the
    // printed one. at() below throws std::out_of_range for any name that is neither here nor
    // handled first, such as "Rate".
    const std::map<std::string, const std::string*> shown = {
        {"TBill", &t.m_TBillStr},   {"Beta", &t.m_ProjectBetaStr},  {"MktRate", &t.m_MktRateStr},
        {"Prem", &t.m_PremStr},     {"Price", &t.m_PriceStr},       {"D0", &t.m_D0Str},
        {"D1", &t.m_D1Str},         {"Growth", &t.m_GrowthStr},     {"MktValue", &t.m_MktValueStr},
        {"Coupon", &t.m_CouponStr}, {"TaxRate", &t.m_TaxRateStr},   {"CapE", &t.m_CapEStr},
        {"CapD", &t.m_CapDStr},     {"CapP", &t.m_CapPStr},         {"DByE", &t.m_DByEStr},
        {"CostE", &t.m_CostEStr},   {"PreCostD", &t.m_PreCostDStr}, {"CostD", &t.m_CostDStr},
        {"CostP", &t.m_CostPStr},   {"WACC", &t.m_WACCStr},
    };
    // The maturity is held as a value on the problem rather than as display text, so it is
    // returned directly.
    if (name == "Mat") {
        return t.m_Mat;
    }
    if (name == "1000") {
        // The face value is the same constant in every bond layout.
        return W(1000);
    }
    if (name == "Flot") {
        // Template 2307 prices new bonds, so it reads the debt flotation string; the equity
        // layouts (2303, 2304) read the equity one.
        return Read(t.templateId() == 2307 ? t.m_DebtFlotStr : t.m_FlotStr);
    }
    return Read(*shown.at(name));
}

struct Layout {
    // One row per id and group of wordings. The given names followed by the solved names make up
    // the full declaration order the form must record.
    std::int16_t id;
    std::set<std::int16_t> wordings;
    std::string formula;
    std::string titleY;
    std::vector<std::string> given;
    std::vector<std::string> solved;
};

// Shared wording sets: most ids take wordings 1 to 3, and the three bond layouts take 1 to 8.
const std::set<std::int16_t> k3 = {1, 2, 3};
const std::set<std::int16_t> k8 = {1, 2, 3, 4, 5, 6, 7, 8};
const char* const kEquity = "Cost of Equity";
const char* const kDebt = "Cost of Debt";

// An id has several rows where its wordings give different variables. For 2300, wordings 1 and 2
// give the market rate and wordings 3 to 5 the premium. For 2308, wordings 8 to 11 give only a
// ratio, so CapE and CapD move to the solved side.
const std::vector<Layout> kLayouts = {
    {2300, {1, 2}, "XCC_EQ0", "", {"TBill", "Beta", "MktRate"}, {"Rate"}},
    {2300, {3, 4, 5}, "XCC_EQ0", "", {"TBill", "Beta", "Prem"}, {"Rate"}},
    {2301, k3, "XCC_EQ1", kEquity, {"Price", "D0", "Growth"}, {"D1", "Rate"}},
    {2302, k3, "XCC_EQ2", kEquity, {"Price", "Growth", "D1"}, {"Rate"}},
    {2303, k3, "XCC_EQ3", kEquity, {"Price", "D0", "Growth", "Flot"}, {"D1", "NPrice", "Rate"}},
    {2304, k3, "XCC_EQ4", kEquity, {"Price", "Growth", "D1", "Flot"}, {"NPrice", "Rate"}},
    {2305, k8, "XCC_DB1", kDebt, {"MktValue", "Coupon", "Mat", "1000"}, {"PreRate"}},
    {2306,
     k8,
     "XCC_DB2",
     kDebt,
     {"MktValue", "Coupon", "Mat", "1000", "TaxRate"},
     {"PreRate", "RateCD"}},
    {2307,
     k8,
     "XCC_DB3",
     kDebt,
     {"MktValue", "Flot", "Coupon", "Mat", "1000", "TaxRate"},
     {"NetPrice", "PreRate", "RateCD"}},
    {2308,
     k3,
     "XCC_WC1",
     "WACC",
     {"CapE", "CapD", "TaxRate", "CostE", "PreCostD"},
     {"CostD", "WACC"}},
    {2308, {4, 5, 6}, "XCC_WC1", "WACC", {"CapE", "CapD", "CostE", "CostD"}, {"WACC"}},
    {2308, {7}, "XCC_WC1", "WACC", {"DByE", "TaxRate", "CostE", "PreCostD"}, {"CostD", "WACC"}},
    {2308, {8, 9, 10, 11}, "XCC_WC1", "WACC", {"DByE", "CostE", "CostD"}, {"CapE", "CapD", "WACC"}},
    {2309,
     k3,
     "XCC_WC2",
     "WACC",
     {"CapE", "CapD", "CapP", "CostE", "PreCostD", "CostP", "TaxRate"},
     {"CostD", "WACC"}},
    {2309,
     {4, 5, 6},
     "XCC_WC2",
     "WACC",
     {"CapE", "CapD", "CapP", "CostE", "CostD", "CostP"},
     {"WACC"}},
    {2310,
     k3,
     "XCC_CS1",
     "Capital Structure: Pre-Tax Cost of Debt",
     {"WACC", "CapE", "CapD", "CostE", "TaxRate"},
     {"CostD", "PreCostD"}},
    {2311,
     k3,
     "XCC_CS2",
     "Capital Structure: Cost of Debt",
     {"WACC", "CapE", "CapD", "CostE"},
     {"CostD"}},
    {2312,
     k3,
     "XCC_CS3",
     "Capital Structure: Cost of Equity",
     {"WACC", "CapE", "CapD", "PreCostD", "TaxRate"},
     {"CostD", "CostE"}},
    {2313,
     k3,
     "XCC_CS4",
     "Capital Structure: Tax Rate",
     {"WACC", "CapE", "CapD", "CostE", "PreCostD"},
     {"CostD", "TaxRate"}},
};

RecordingEquationForm DeclaredFor(TestableCCC& t, std::int16_t id, std::int16_t wording) {
    // Sets the id and wording on t itself, then records DisplayEquation into a fresh form, which
    // is returned. The caller's problem is left with that id and wording.
    t.setTemplateId(id);
    t.setProblemChoice(wording);
    RecordingEquationForm form;
    t.DisplayEquation(form);
    return form;
}

class CostOfCapitalWorksheet : public test::MarovinTest {
protected:
    // A drawn problem of `id`, as the problem window makes it.
    TestableCCC Drawn(std::int16_t id, std::int16_t wording, std::uint32_t seed) {
        // Seeding before the problem is made keeps every draw repeatable for a given seed. The
        // wording is set after InitForVars and before FormatForVars and BuildAnswers, the order
        // this helper follows for every drawn problem.
        SeedRandom(seed);
        TestableCCC t;
        t.SetListObject(&names);
        t.setTemplateId(id);
        t.InitForVars();
        t.setProblemChoice(wording);
        t.FormatForVars();
        t.BuildAnswers();
        return t;
    }
    // The name list each drawn problem is given by pointer. As a fixture member it lives for the
    // whole test, even after Drawn returns its copy.
    CNameList names;
};

TEST_F(CostOfCapitalWorksheet, EveryIdAndWordingDeclaresItsLayoutInOrder) {
    for (const Layout& layout : kLayouts) {
        for (const std::int16_t wording : layout.wordings) {
            SCOPED_TRACE(testing::Message() << layout.id << " wording " << wording);
            // The seed depends only on the wording, so the same wording draws from the same seed
            // under every id.
            TestableCCC t = Drawn(layout.id, wording, 11u + static_cast<std::uint32_t>(wording));
            const RecordingEquationForm form = DeclaredFor(t, layout.id, wording);

            std::vector<std::string> order = layout.given;
            // The expected order is every given variable first, then every solved one.
            order.insert(order.end(), layout.solved.begin(), layout.solved.end());
            EXPECT_EQ(form.calls, test::DeclarationCalls(order));
            EXPECT_EQ(Typed(form.formula), Typed(std::string(layout.formula)));
            EXPECT_EQ(form.title, "");
            EXPECT_EQ(form.titleY, layout.titleY);
            ASSERT_EQ(form.vars.size(), order.size());
            for (std::size_t i = 0; i < order.size(); ++i) {
                const Declared& d = kVariables.at(order[i]);
                // A position past the last given name is a solved variable.
                const bool solved = i >= layout.given.size();
                SCOPED_TRACE(testing::Message() << "position " << i + 1 << ", " << order[i]);
                // Only a given variable's value is compared.
                std::optional<Variant> value;
                if (!solved) {
                    value = GivenValue(t, order[i]);
                }
                // A tax rate is given with one decimal and found with two.
                const std::int16_t decimals = solved && order[i] == "TaxRate" ? 2 : d.decimals;
                // A solved variable is expected with zero lower bound, upper bound and step,
                // whatever kVariables holds for it.
                test::ExpectDeclaredAs(form, i,
                                       {order[i], value, d.type, decimals, solved,
                                        solved ? W(0) : d.lower, solved ? W(0) : d.upper,
                                        solved ? W(0) : d.step, d.prefix, d.suffix, W(d.picture),
                                        d.mode});
            }
        }
    }
    // Drawing and declaring every layout must not raise a single message box.
    EXPECT_TRUE(dialogs.Shown().empty());
}

TEST_F(CostOfCapitalWorksheet, AnIdOutsideTheClassDeclaresNothingAndReportsNothing) {
    TestableCCC t;
    // 2314 is the first id past the class's range: the form gets only a "Show" call and no
    // declarations.
    RecordingEquationForm form = DeclaredFor(t, 2314, 1);
    EXPECT_EQ(form.calls, std::vector<std::string>{"Show"});
    // Five variables, each set to 5.0, give SolveEquation input to work on. It must still assign
    // nothing and show exactly one critical internal-error box.
    std::vector<CForVar> vars(5);
    for (CForVar& v : vars) {
        v.setVarVal(5.0f);
    }
    t.SolveEquation(form, vars);
    EXPECT_TRUE(form.assigned.empty());
    EXPECT_EQ(dialogs.Shown(), (std::vector<Message>{{"CC1:SolveWorksheet: Unknown template id",
                                                      "Marovin internal error", MsgButtons::Ok,
                                                      MsgIcon::Critical}}));
}

// --- Solving ------------------------------------------------------------------------------------

// Worked by hand (the help page's examples): a project of beta 1.20 over 5 % bills and a 14.25 %
// market; a $4.50 dividend growing at 5 % on a $50 share, less 8 % flotation; a $925 bond with an
// $80 coupon over 10 years, less 5 % flotation, taxed at 40 %; 60 % equity at 15 % and 40 % debt
// at a pre-tax 8 %.
struct Worked {
    const char* what;
    std::int16_t id;
    std::int16_t wording;
    // Only the given positions are listed; the solved positions follow them on the form.
    std::vector<double> sheet; // by position
    // Listed in the order SolveEquation assigns them, and compared by index.
    std::vector<std::pair<std::string, double>> reported;
};

// Each figure can be traced by hand. CAPM: 5 + 1.2 × (14.25 − 5) = 16.1. Dividend: 4.5 × 1.05 =
// 4.725, and 4.725 / 50 = 9.45 %, plus 5 gives 14.45. Net price: 50 × 0.92 = 46, or 925 × 0.95 =
// 878.75 for the bond. After tax: 9.17781 × 0.6 = 5.50669. WACC: 0.6 × 15 + 0.4 × 8 × 0.6 = 10.92.
// A ratio of 200/3 % gives m = 2/3, so equity is 60 %. Three sources: 8.8 + 1.44 + 1.65 = 11.89.
// For 2312, (10.92 − 2.4) / 0.5 = 17.04.
const Worked kWorked[] = {
    {"CAPM from the market return", 2300, 1, {5, 1.2, 14.25}, {{"Rate", 16.1}}},
    {"CAPM from the premium", 2300, 4, {5, 1.2, 9.25}, {{"Rate", 16.1}}},
    {"dividend just paid", 2301, 1, {50, 4.5, 5}, {{"D1", 4.725}, {"Rate", 14.45}}},
    {"next dividend", 2302, 1, {50, 5, 4.73}, {{"Rate", 14.46}}},
    {"dividend just paid, new shares",
     2303,
     1,
     {50, 4.5, 5, 8},
     {{"D1", 4.725}, {"NPrice", 46}, {"Rate", 4.725 / 46 * 100 + 5}}},
    {"next dividend, new shares",
     2304,
     1,
     {50, 5, 4.73, 8},
     {{"NPrice", 46}, {"Rate", 4.73 / 46 * 100 + 5}}},
    {"a 10% coupon at par yields 10%", 2305, 1, {1000, 100, 10, 1000}, {{"PreRate", 10}}},
    {"a deep discount on a high coupon", 2305, 1, {800, 200, 14, 1000}, {{"PreRate", 25.2813}}},
    {"after tax", 2306, 1, {925, 80, 10, 1000, 40}, {{"PreRate", 9.17781}, {"RateCD", 5.50669}}},
    {"new bonds after flotation and tax",
     2307,
     1,
     {925, 5, 80, 10, 1000, 40},
     {{"NetPrice", 878.75}, {"PreRate", 9.97081}, {"RateCD", 5.98249}}},
    {"WACC from the pre-tax cost", 2308, 2, {60, 40, 40, 15, 8}, {{"CostD", 4.8}, {"WACC", 10.92}}},
    {"WACC from the after-tax cost", 2308, 5, {60, 40, 15, 4.8}, {{"WACC", 10.92}}},
    {"WACC from a ratio and the pre-tax cost",
     2308,
     7,
     {200.0 / 3.0, 40, 15, 8},
     {{"CostD", 4.8}, {"WACC", 10.92}}},
    {"a ratio of 100% is half debt",
     2308,
     9,
     {100, 15, 4.8},
     {{"CapE", 50}, {"CapD", 50}, {"WACC", 9.9}}},
    {"three sources, pre-tax",
     2309,
     1,
     {55, 30, 15, 16, 8, 11, 40},
     {{"CostD", 4.8}, {"WACC", 11.89}}},
    {"three sources, after tax", 2309, 6, {55, 30, 15, 16, 4.8, 11}, {{"WACC", 11.89}}},
    {"pre-tax cost implied", 2310, 1, {10.92, 60, 40, 15, 40}, {{"CostD", 4.8}, {"PreCostD", 8}}},
    {"after-tax cost implied", 2311, 2, {10.92, 60, 40, 15}, {{"CostD", 4.8}}},
    {"cost of equity under more debt",
     2312,
     3,
     {10.92, 50, 50, 8, 40},
     {{"CostD", 4.8}, {"CostE", 17.04}}},
    {"tax rate implied", 2313, 1, {10.92, 60, 40, 15, 8}, {{"CostD", 4.8}, {"TaxRate", 40}}},
};

TEST_F(CostOfCapitalWorksheet, WorkedSheetsGiveTheHandFigures) {
    for (const Worked& c : kWorked) {
        SCOPED_TRACE(c.what);
        TestableCCC t;
        RecordingEquationForm form = DeclaredFor(t, c.id, c.wording);
        // As a graph's point, so the figures are reported as worked.
        form.plotting = true;
        // The form must hold one slot for each sheet input plus one for each reported figure, or
        // the indexing below would go out of range.
        ASSERT_EQ(form.vars.size(), c.sheet.size() + c.reported.size());
        for (std::size_t i = 0; i < c.sheet.size(); ++i) {
            // Only the given positions are filled in; the solved slots keep whatever the
            // declaration left in them.
            form.vars[i].setVarVal(c.sheet[i]);
        }
        t.SolveEquation(form, form.vars);
        ASSERT_EQ(form.assigned.size(), c.reported.size());
        for (std::size_t i = 0; i < c.reported.size(); ++i) {
            EXPECT_EQ(form.assigned[i].first, c.reported[i].first);
            // The tolerance is 2e-4 up to a figure of 10 and then grows with the figure; for
            // 25.2813 it is about 5.1e-4.
            EXPECT_NEAR(VariantToDouble(form.assigned[i].second), c.reported[i].second,
                        2e-4 * std::max(1.0, c.reported[i].second / 10));
        }
    }
    EXPECT_TRUE(dialogs.Shown().empty());
}

// Where the question gives a debt-to-equity ratio m and the after-tax cost of debt, the sheet
// shows the weights it works from the ratio before the WACC: equity is 1 / (1 + m) of the
// capital, debt m / (1 + m). The WACC alone does not tell the two boxes apart.
TEST_F(CostOfCapitalWorksheet, TheWeightsFromADebtToEquityRatioAreEachInTheirOwnBox) {
    // Wordings 8 to 11 are the 2308 rows that give a debt-to-equity ratio. Ten seeds each cover a
    // spread of drawn ratios.
    for (std::int16_t wording = 8; wording <= 11; ++wording) {
        for (std::uint32_t seed = 1; seed <= 10; ++seed) {
            SCOPED_TRACE(testing::Message() << "wording " << wording << " seed " << seed);
            TestableCCC t =
                Drawn(2308, wording, seed * 104729u + static_cast<std::uint32_t>(wording));
            RecordingEquationForm form = DeclaredFor(t, 2308, wording);
            t.SolveEquation(form, form.vars);
            // The three assignments are CapE, CapD and WACC, in that order; only the two weights
            // are checked here.
            ASSERT_EQ(form.assigned.size(), 3u);
            // The ratio is printed as a percentage, so "150%" gives m = 1.5, equity 40 and debt
            // 60.
            const double m = Read(t.m_DByEStr) / 100.0;
            EXPECT_EQ(form.assigned[0].first, "CapE");
            EXPECT_NEAR(VariantToDouble(form.assigned[0].second), 100.0 / (1.0 + m), 1e-4);
            EXPECT_EQ(form.assigned[1].first, "CapD");
            EXPECT_NEAR(VariantToDouble(form.assigned[1].second), 100.0 * m / (1.0 + m), 1e-4);
        }
    }
    EXPECT_TRUE(dialogs.Shown().empty());
}

// A bond no yield prices (no price at all, or flotation costs that take the whole price): the
// worksheet says so and reports nothing, rather than a yield of 0 %.
TEST_F(CostOfCapitalWorksheet, ABondWithoutAYieldIsUnableToSolve) {
    struct Case {
        std::int16_t id;
        std::vector<double> sheet;
    };
    // The first two cases have a market value of zero. The third has a flotation of 100 %, which
    // takes all of the $925 price.
    const Case cases[] = {
        {2305, {0, 80, 10, 1000}},
        {2306, {0, 80, 10, 1000, 40}},
        {2307, {925, 100, 80, 10, 1000, 40}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // Cleared for each case, so each case expects exactly its own single exclamation box.
        dialogs.Clear();
        TestableCCC t;
        RecordingEquationForm form = DeclaredFor(t, c.id, 1);
        for (std::size_t i = 0; i < c.sheet.size(); ++i) {
            form.vars[i].setVarVal(c.sheet[i]);
        }
        t.SolveEquation(form, form.vars);
        EXPECT_TRUE(form.assigned.empty());
        EXPECT_EQ(dialogs.Shown(), (std::vector<Message>{{"Unable to solve equation", kProgramTitle,
                                                          MsgButtons::Ok, MsgIcon::Exclamation}}));
    }
}

// A drawn problem solved on its own worksheet gives back its answer, the marked option's text.
// The worksheet starts within its bounds and leaves the problem as it was.
TEST_F(CostOfCapitalWorksheet, SolvingADrawnProblemGivesItsAnswerBack) {
    // Covers every id in the class. probe is used only to learn how many wordings its id has.
    for (std::int16_t id = 2300; id <= 2313; ++id) {
        TestableCCC probe;
        probe.setTemplateId(id);
        for (std::int16_t wording = 1; wording <= probe.NumProbs(); ++wording) {
            for (std::uint32_t seed = 1; seed <= 40; ++seed) {
                SCOPED_TRACE(testing::Message()
                             << id << " wording " << wording << " seed " << seed);
                // The seed mixes the id and wording, so no two combinations share a draw sequence.
                TestableCCC t = Drawn(id, wording,
                                      seed * 7919u + static_cast<std::uint32_t>(id * 16 + wording));
                // A copy of the answer slots, taken so the end of the loop can show that solving
                // left them unchanged.
                const AnswerSlots before = t.Answers();
                RecordingEquationForm form;
                t.DisplayEquation(form);
                // Every given figure the drawn problem declares must lie within its declared
                // bounds.
                test::ExpectGivenWithinBounds(form);
                t.SolveEquation(form, form.vars);
                ASSERT_FALSE(form.assigned.empty());
                // The last assignment is the last declared variable, which is the figure the
                // problem asks for.
                EXPECT_EQ(form.assigned.back().first, form.vars.back().varName());
                // A copy, so that overwriting slot 0 cannot disturb t.
                TestableCCC shown = t;
                // The solved figure written as a new option is: rounded once.
                shown.m_Answers[0] = test::NewSlot(*test::FormOf(id), form.assigned.back().second);
                // The solved figure, once formatted, must read exactly as the correct option does.
                EXPECT_EQ(shown.FormatAnswer(0), t.FormatAnswer(t.CorrectIdx()));
                // Declaring and solving must leave the problem's answers exactly as they were
                // drawn.
                EXPECT_EQ(t.Answers(), before);
            }
        }
    }
    EXPECT_TRUE(dialogs.Shown().empty());
}

} // namespace
} // namespace marovin::ccc_worksheet_test
