/*
 * Tests the bond worksheet templates of TestableCBV by declaring each template id into a
 * RecordingEquationForm and checking what gets recorded. The expected layout of each id is read
 * from bond/layouts.txt: its input and result rows, then one line per id that names its picture
 * and lists row labels in order. The tests also check which inputs the graphsheet offers as axes,
 * that valuation worksheets hold the face at 1000, that randomly drawn inputs start inside their
 * bounds, that ids outside the three ranges declare nothing, and that each formula picture's TeX
 * writes out the half-year basis.
 */
#include "templates/bonds/CBV.h"

#include "core/CForVar.h"
#include "core/CNameList.h"
#include "platform/Random.h"
#include "support/Fakes.h"
#include "support/MarovinTest.h"
#include "templates/DrawTest.h"
#include "templates/PrintedFigure.h"
#include "templates/TestableCBV.h"
#include "templates/WorksheetTest.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace marovin::cbv_worksheet_test {
namespace {

using test::RecordingEquationForm;
using test::TestableCBV;
using test::Typed;

// --- The fields a worksheet starts from -------------------------------------------------------

using FloatField = float TestableCBV::*;
using WholeField = std::int16_t TestableCBV::*;
using Field = std::variant<FloatField, WholeField>;

// By the names the layout tables give them.
const std::map<std::string, Field> kFields = {
    {"YearsToMaturity", &TestableCBV::m_YearsToMaturity},
    {"CouponRate", &TestableCBV::m_CouponRate},
    {"MarketYield", &TestableCBV::m_MarketYield},
    {"CouponPayment", &TestableCBV::m_CouponPayment},
    {"FaceValue", &TestableCBV::m_FaceValue},
    {"BondPrice", &TestableCBV::m_BondPrice},
    {"PercentPriceQuote", &TestableCBV::m_PercentPriceQuote},
    {"ZeroCouponValue", &TestableCBV::m_ZeroCouponValue},
    {"YieldToMaturity", &TestableCBV::m_YieldToMaturity},
    {"EquivalentAnnualYield", &TestableCBV::m_EquivalentAnnualYield},
    {"CurrentYield", &TestableCBV::m_CurrentYield},
    {"CallPrice", &TestableCBV::m_CallPrice},
    {"YearsToCall", &TestableCBV::m_YearsToCall},
    {"YieldToCall", &TestableCBV::m_YieldToCall},
    {"YieldToWorst", &TestableCBV::m_YieldToWorst},
    {"DaysToNextCoupon", &TestableCBV::m_DaysToNextCoupon},
    {"AccruedInterest", &TestableCBV::m_AccruedInterest},
    {"CleanPrice", &TestableCBV::m_CleanPrice},
    {"FullPrice", &TestableCBV::m_FullPrice},
    {"HorizonYears", &TestableCBV::m_HorizonYears},
    {"HorizonYield", &TestableCBV::m_HorizonYield},
    {"ReinvestmentRate", &TestableCBV::m_ReinvestmentRate},
    {"SalePrice", &TestableCBV::m_SalePrice},
    {"TotalReturnToMaturity", &TestableCBV::m_TotalReturnToMaturity},
    {"TotalReturnToHorizon", &TestableCBV::m_TotalReturnToHorizon},
    {"LargeChangeBP", &TestableCBV::m_LargeChangeBP},
    {"SmallChangeBP", &TestableCBV::m_SmallChangeBP},
    {"SignedSmallChangeBP", &TestableCBV::m_SignedSmallChangeBP},
    {"PriceValueBasisPoint", &TestableCBV::m_PriceValueBasisPoint},
    {"PercentPriceChange", &TestableCBV::m_PercentPriceChange},
    {"MacaulayDuration", &TestableCBV::m_MacaulayDuration},
    {"ModifiedDuration", &TestableCBV::m_ModifiedDuration},
    {"AnnualDuration", &TestableCBV::m_AnnualDuration},
    {"PercentChangeByDuration", &TestableCBV::m_PercentChangeByDuration},
    {"DollarChangeByDuration", &TestableCBV::m_DollarChangeByDuration},
    {"Convexity", &TestableCBV::m_Convexity},
    {"AnnualConvexity", &TestableCBV::m_AnnualConvexity},
    {"PercentChangeDurConv", &TestableCBV::m_PercentChangeDurConv},
    {"PriceYieldDown", &TestableCBV::m_PriceYieldDown},
    {"PriceYieldUp", &TestableCBV::m_PriceYieldUp},
    {"ApproxDuration", &TestableCBV::m_ApproxDuration},
    {"ApproxConvexity", &TestableCBV::m_ApproxConvexity},
};

// The worksheet variables whose values are counts, handed over as 16-bit integers; every other
// value, the face included, goes over as a single.
const std::set<std::string> kWholeVariables = {
    "Maturity",
    "DaysNext",
    "CallYears",
    "Horizon",
    "SmallChangeInBasisPoints",
    "LargeChangeInBasisPoints",
    "SmallIncInBasisPoints",
};

// Reads the member that the named entry points to and wraps it in a Variant of that member's own
// type, so a float field gives a float and an int16 field gives an int16. A name missing from
// kFields throws std::out_of_range from map::at.
Variant ValueOf(const TestableCBV& t, const std::string& field) {
    return std::visit([&t](auto member) { return Variant{t.*member}; }, kFields.at(field));
}

// A different number in every field, so that a variable handed the wrong field shows.
void FillFieldsDistinctly(TestableCBV& t) {
    // k is raised before it is used, so no field is ever zero. The map iterates in name order, not
    // listing order: AccruedInterest comes first and gets 11.25, AnnualConvexity gets 22.5, and so
    // on.
    int k = 0;
    for (const auto& [name, field] : kFields) {
        ++k;
        // Float and int16 fields are written separately, so each keeps its own type. The int16
        // fields get 3, 6, 9, … at their sorted positions.
        if (const FloatField* f = std::get_if<FloatField>(&field)) {
            t.*(*f) = 11.25f * static_cast<float>(k);
        } else {
            t.*std::get<WholeField>(field) = static_cast<std::int16_t>(3 * k);
        }
    }
}

// --- The layout tables ------------------------------------------------------------------------

struct Row {
    // Key that layout lines use to refer to this row; inputs and results are keyed in separate
    // maps.
    std::string label;
    // Variable name the declaration must use; the table writes it in quotes.
    std::string name;
    // Entry in kFields that the declared value is read from.
    std::string field;
    std::int16_t type;
    std::int16_t decimals;
    // Lower bound, upper bound and step are kept as text until Expected parses them against a
    // filled problem.
    std::string lower;
    std::string upper;
    std::string step;
    // Prefix and suffix are quoted in the table, so an empty one is written as "".
    std::string prefix;
    std::string suffix;
    std::int16_t picture;
    std::int16_t mode;
    // True for "result" rows; these are the variables the worksheet solves for.
    bool solve;
};

// One template id, the picture name its declaration must give as formula, and its rows with inputs
// first, then results.
struct Layout {
    int id;
    std::string formula;
    std::vector<Row> vars;
};

std::string Trim(const std::string& s) {
    // Strips spaces only, not tabs. A string of nothing but spaces gives "".
    const auto first = s.find_first_not_of(' ');
    return first == std::string::npos ? "" : s.substr(first, s.find_last_not_of(' ') - first + 1);
}

std::vector<std::string> Split(const std::string& line, char by) {
    // std::getline yields no trailing empty part after a final delimiter, and an empty line yields
    // no parts at all.
    std::vector<std::string> parts;
    std::istringstream in(line);
    for (std::string part; std::getline(in, part, by);) {
        parts.push_back(Trim(part));
    }
    return parts;
}

std::string Unquoted(const std::string& s) {
    // A missing quote is recorded as a failure, and the test carries on with the trimmed text.
    EXPECT_TRUE(s.size() >= 2 && s.front() == '"' && s.back() == '"') << s;
    return s.substr(1, s.size() - 2);
}

std::int16_t Short(const std::string& s) {
    // Parsed as int, then narrowed to the 16-bit type that the form's integer arguments use.
    return static_cast<std::int16_t>(std::stoi(s));
}

// Blank lines and lines starting with '#' are skipped. "input" and "result" lines define rows of
// 13 fields. Any other line is a layout of the form id|formula|input labels|result labels, with
// labels separated by ';'.
std::vector<Layout> ReadLayouts() {
    std::ifstream in(test::DataPath("bond/layouts.txt"));
    EXPECT_TRUE(in);
    std::map<std::string, Row> inputs;
    std::map<std::string, Row> results;
    std::vector<Layout> layouts;
    for (std::string line; std::getline(in, line);) {
        // Only a '#' in the very first column marks a comment; the emptiness check works on
        // trimmed text.
        if (Trim(line).empty() || line[0] == '#') {
            continue;
        }
        const std::vector<std::string> p = Split(line, '|');
        if (p[0] == "input" || p[0] == "result") {
            // A row given again under the same label replaces the earlier one, and only within its
            // own kind.
            const Row row{p.at(1),         Unquoted(p.at(2)),
                          p.at(3),         Short(p.at(4)),
                          Short(p.at(5)),  p.at(6),
                          p.at(7),         p.at(8),
                          Unquoted(p[9]),  Unquoted(p.at(10)),
                          Short(p.at(11)), Short(p.at(12)),
                          p[0] == "result"};
            (row.solve ? results : inputs)[row.label] = row;
        } else {
            // Rows must come above the layout lines that use them; an unknown label throws from
            // map::at.
            Layout layout{std::stoi(p.at(1)), p.at(2), {}};
            for (const std::string& label : Split(p.at(3), ';')) {
                layout.vars.push_back(inputs.at(label));
            }
            for (const std::string& label : Split(p.at(4), ';')) {
                layout.vars.push_back(results.at(label));
            }
            layouts.push_back(layout);
        }
    }
    return layouts;
}

// A bound or step as the tables write it: "10 x Field" is worked in single precision, a figure
// with a decimal point is a double, any other a 16-bit integer.
Variant Expected(const std::string& text, const TestableCBV& t) {
    // Example: "10 x CallPrice" multiplies 10.0f by the filled CallPrice field in single
    // precision, so the expected bound follows whatever value the problem holds.
    if (const auto times = text.find(" x "); times != std::string::npos) {
        const float factor = std::stof(text.substr(0, times));
        // A factor applied to an int16 field throws std::bad_variant_access here.
        return factor * std::get<float>(ValueOf(t, text.substr(times + 3)));
    }
    // The chosen alternative decides the type of the Variant that the declared bound is compared
    // against, so "0.5" gives a double and "30" gives an int16.
    if (text.find('.') != std::string::npos) {
        return std::stod(text);
    }
    return Short(text);
}

std::vector<std::int16_t> BondIds() {
    // Three inclusive ranges give 8 + 8 + 14 = 30 ids, the same count the layout table must hold.
    std::vector<std::int16_t> ids;
    for (const auto& [first, last] :
         std::initializer_list<std::pair<int, int>>{{1000, 1007}, {1100, 1107}, {1200, 1213}}) {
        for (int id = first; id <= last; ++id) {
            ids.push_back(static_cast<std::int16_t>(id));
        }
    }
    return ids;
}

RecordingEquationForm Declared(TestableCBV& t, std::int16_t id) {
    // Leaves t's template id set to id; callers that reuse t declare under the last id they set.
    t.setTemplateId(id);
    RecordingEquationForm form;
    t.DisplayEquation(form);
    return form;
}

class BondWorksheet : public test::MarovinTest {};

TEST_F(BondWorksheet, EveryIdDeclaresItsLayoutInOrder) {
    const std::vector<Layout> layouts = ReadLayouts();
    // One layout per id in BondIds.
    ASSERT_EQ(layouts.size(), 30u);
    for (const Layout& layout : layouts) {
        SCOPED_TRACE(layout.id);
        TestableCBV t;
        // Distinct values in every field mean a variable declared from the wrong field shows up as
        // a mismatch; the copy lets the test check afterwards that nothing changed.
        FillFieldsDistinctly(t);
        const TestableCBV before = t;
        const RecordingEquationForm form = Declared(t, static_cast<std::int16_t>(layout.id));

        std::vector<std::string> names;
        for (const Row& r : layout.vars) {
            names.push_back(r.name);
        }
        // The declaration calls must come in the table's order, inputs before results.
        EXPECT_EQ(form.calls, test::DeclarationCalls(names));
        ASSERT_TRUE(std::holds_alternative<std::string>(form.formula));
        EXPECT_EQ(std::get<std::string>(form.formula), layout.formula);
        EXPECT_EQ(form.title, "");
        EXPECT_EQ(form.titleY, "");
        ASSERT_EQ(form.vars.size(), layout.vars.size());
        for (std::size_t i = 0; i < layout.vars.size(); ++i) {
            const Row& r = layout.vars[i];
            SCOPED_TRACE(testing::Message() << "position " << i + 1 << ", " << r.label);
            test::ExpectDeclaredAs(form, i,
                                   {r.name, ValueOf(t, r.field), r.type, r.decimals, r.solve,
                                    Expected(r.lower, t), Expected(r.upper, t), Expected(r.step, t),
                                    r.prefix, r.suffix, r.picture, r.mode});
            // Only inputs in kWholeVariables go over as int16. A solved variable is always
            // expected as single, even under one of those names.
            const bool whole = !r.solve && kWholeVariables.count(r.name) > 0;
            EXPECT_EQ(Typed(form.vars[i].varVal()).substr(0, 6), whole ? "int16 " : "single");
        }
        // Declaring reads the problem and changes nothing in it.
        for (const auto& [name, field] : kFields) {
            // Typed compares type and value together, so a field rewritten with the same number in
            // another type would still fail.
            EXPECT_EQ(Typed(ValueOf(t, name)), Typed(ValueOf(before, name))) << name;
        }
    }
    // A correct declaration never opens a dialog.
    EXPECT_TRUE(dialogs.Shown().empty());
}

// What the graphsheet makes of a declaration: it offers the inputs of display mode 1 as its axis
// and plots the last solved variable, under that variable's picture.
TEST_F(BondWorksheet, TheGraphsheetOffersTheMovableInputsAndPlotsTheLastResult) {
    struct Graph {
        std::int16_t id;
        std::vector<std::string> axes;
        std::vector<std::string> solved;
        int plottedPicture;
    };
    const Graph graphs[] = {
        {1000, {"Coupon", "Rate", "Maturity"}, {"MarkVal"}, 401},
        {1004, {"Coupon", "DaysNext"}, {"AccrInt"}, 414},
        {1005,
         {"Coupon", "Rate", "Maturity", "DaysNext"},
         {"CleanPrice", "AccrInt", "FullPrice"},
         415},
        {1006, {"MarkVal", "Rate", "Maturity"}, {"Coupon"}, 405},
        {1104,
         {"MarkVal", "Coupon", "Maturity", "CallYears", "CallPrice"},
         {"YTM", "YTC", "YTW"},
         421},
        {1202, {"CouponRate", "Rate", "Maturity", "FaceVal"}, {"MarkVal", "MacaulayDuration"}, 433},
        {1210,
         {"CouponRate", "Rate", "Maturity", "SmallIncInBasisPoints"},
         {"MarkVal", "PMinus", "PPlus", "ApproxDuration"},
         433},
    };
    for (const Graph& g : graphs) {
        SCOPED_TRACE(g.id);
        TestableCBV t;
        const RecordingEquationForm form = Declared(t, g.id);
        std::vector<std::string> axes;
        std::vector<std::string> solved;
        // Solved variables are collected in declaration order whatever their display mode; only
        // unsolved ones with display mode 1 count as axes.
        for (const CForVar& v : form.vars) {
            if (v.varSolve()) {
                solved.push_back(v.varName());
            } else if (v.varDisplayMode() == 1) {
                axes.push_back(v.varName());
            }
        }
        EXPECT_EQ(axes, g.axes);
        EXPECT_EQ(solved, g.solved);
        ASSERT_FALSE(form.pictures.empty());
        // The plotted picture is the last entry in form.pictures, compared as a number.
        EXPECT_EQ(VariantToDouble(form.pictures.back()), g.plottedPicture);
    }
}

TEST_F(BondWorksheet, ValuationWorksheetsHoldTheFaceAtOneThousand) {
    for (std::int16_t id = 1000; id <= 1007; ++id) {
        SCOPED_TRACE(id);
        TestableCBV t;
        t.m_FaceValue = 1000.0f;
        const RecordingEquationForm form = Declared(t, id);
        const auto face = std::find_if(form.vars.begin(), form.vars.end(),
                                       [](const CForVar& v) { return v.varName() == "FaceVal"; });
        // Id 1004 declares three variables and no FaceVal, so the face check does not apply to it.
        if (id == 1004) {
            // Accrued interest needs only the coupon and the days.
            EXPECT_EQ(form.vars.size(), 3u);
            EXPECT_EQ(face, form.vars.end());
            continue;
        }
        ASSERT_NE(face, form.vars.end());
        // Value and both bounds equal 1000, and the variable is not plottable, so the face can be
        // neither edited nor swept.
        EXPECT_EQ(VariantToDouble(face->varVal()), 1000.0);
        EXPECT_EQ(VariantToDouble(face->varLBound()), 1000.0);
        EXPECT_EQ(VariantToDouble(face->varUBound()), 1000.0);
        EXPECT_EQ(face->varDisplayMode(), CForVar::kNotPlottable);
    }
}

// --- A fresh worksheet inside its bounds ------------------------------------------------------

const float kTop = std::nextafter(1.0f, 0.0f);

// The value of `periods` half-yearly coupons and the $1000 face at `j` a half-year, by hand.
double HandValue(double coupon, double j, int periods) {
    // Example: HandValue(40, 0.06, 60) = 40 × (1 − 1.06⁻⁶⁰) / 0.06 + 1000 / 1.06⁶⁰ ≈ 646.46 +
    // 30.31 ≈ 676.77. When the coupon equals 1000 × j the two terms add to exactly 1000.
    return coupon * (1.0 - std::pow(1.0 + j, -periods)) / j + 1000.0 / std::pow(1.0 + j, periods);
}

// Bonds at the ends of the draw, by their twelve draws in order: maturity, coupon rate, yield,
// call price, years to call, days to the coupon, horizon, yield at the sale, reinvestment rate,
// direction, large change, small change.
struct EdgeBond {
    const char* name;
    std::array<float, 12> draws;
    double price;
};

// The first two bonds have coupon rate equal to yield, so they price at par, 1000. The last two
// pair the extreme coupon rates with the opposite extreme yields. Each price is the expected
// m_BondPrice after InitForVars.
const EdgeBond kEdgeBonds[] = {
    {"every draw at its foot, a 10 bp small change: 6 years of 8 % at 8 %",
     {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, kTop},
     1000.0},
    {"every draw at its top, a 2 bp small change: 30 years of 12 % at 12 %",
     {kTop, kTop, kTop, kTop, kTop, kTop, kTop, kTop, kTop, kTop, kTop, 0},
     1000.0},
    {"the cheapest bond: 30 years of 8 % at 12 %",
     {kTop, 0, kTop, kTop, kTop, kTop, kTop, kTop, kTop, kTop, kTop, 0},
     HandValue(40, 0.06, 60)},
    {"the dearest bond: 30 years of 12 % at 8 %",
     {kTop, kTop, 0, 0, 0, 0, 0, 0, 0, 0, 0, kTop},
     HandValue(60, 0.04, 60)},
};

// Every input of every id starts between its bounds; a solved variable's value stays hidden
// behind "?" and has none.
void ExpectInputsInsideTheirBounds(TestableCBV& t) {
    for (const std::int16_t id : BondIds()) {
        SCOPED_TRACE(id);
        // The same t is declared under all 30 ids in turn, so every worksheet is checked against
        // one drawn problem.
        test::ExpectGivenWithinBounds(Declared(t, id));
    }
}

TEST_F(BondWorksheet, EveryDrawnInputStartsInsideItsBounds) {
    for (const EdgeBond& b : kEdgeBonds) {
        SCOPED_TRACE(b.name);
        ScriptedRandom draws;
        for (const float d : b.draws) {
            draws.Push(d);
        }
        // While the guard lives, InitForVars takes its draws from the scripted list in push order.
        ScopedRandomSource guard(draws);
        TestableCBV t;
        t.InitForVars();
        // InitForVars must use exactly twelve draws; one more or one fewer breaks the order the
        // edge bonds rely on.
        ASSERT_EQ(draws.Remaining(), 0u);
        // A tolerance of 0.006 allows for single-precision rounding of a price near 1000 while
        // staying under a cent.
        EXPECT_NEAR(t.m_BondPrice, b.price, 0.006);
        ExpectInputsInsideTheirBounds(t);
    }

    // After the edge cases, 300 seeded problems are checked; the loop stops at the first failure
    // so one fault does not repeat 300 times.
    for (std::uint32_t seed = 1; seed <= 300 && !HasFailure(); ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        SeedRandom(seed);
        TestableCBV t;
        t.InitForVars();
        ExpectInputsInsideTheirBounds(t);
    }
}

TEST_F(BondWorksheet, AnIdOutsideTheClassDeclaresNothingAndStillShows) {
    // A default-constructed template with no id set behaves like an unknown id.
    TestableCBV fresh;
    RecordingEquationForm form;
    fresh.DisplayEquation(form);
    EXPECT_EQ(form.calls, std::vector<std::string>{"Show"});

    for (const std::int16_t id :
         std::vector<std::int16_t>{999, 1008, 1099, 1108, 1199, 1214, 1500}) {
        SCOPED_TRACE(id);
        TestableCBV t;
        const RecordingEquationForm other = Declared(t, id);
        EXPECT_EQ(other.calls, std::vector<std::string>{"Show"});
        EXPECT_TRUE(other.vars.empty());
    }
    // The window reports the empty worksheet itself.
    EXPECT_TRUE(dialogs.Shown().empty());
}

// The figures on a bond worksheet are an annual yield r in percent, a maturity n in years and a
// half-year coupon (or an annual coupon rate); the template discounts half-years at r / 2. A
// student who puts the worksheet's figures into the picture's formula must get the worksheet's
// result, so each picture writes the half-year basis out. Pictures are read from their TeX.
TEST_F(BondWorksheet, EveryBondPictureShowsTheHalfYearBasisItComputesWith) {
    struct Picture {
        const char* name;
        std::vector<std::string> shows;
        std::vector<std::string> never;
    };
    // A half-year picture must contain these pieces; the annual-basis pieces in fullYears must not
    // appear in it.
    const std::vector<std::string> halfYears = {"(1+r/2)^{2n}", "\\frac{C}{r/2}"};
    const std::vector<std::string> fullYears = {"(1+r)^{n}", "\\frac{C}{r}\\left"};
    const std::vector<std::string> couponOfRate = {"C = \\frac{c\\,F}{200}"};
    const std::vector<std::string> halfChange = {"\\frac{\\Delta r}{2}", "in half-years"};
    // Takes a by value, so combining lists never changes the shared vectors.
    const auto both = [](std::vector<std::string> a, const std::vector<std::string>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    const Picture pictures[] = {
        {"XBV_BV1", halfYears, fullYears},
        {"XBV_BV3", halfYears, fullYears},
        {"XBV_BV4", {"(1+r/2)^{2n}"}, {"(1+r)^{n}"}},
        {"XBV_BV5",
         {"(1+r/2)^{\\nu}", "\\left[C +", "(1+r/2)^{2n}", "P_{f} - \\mathit{AI}"},
         {"n-1"}},
        {"XBV_AI1", {"\\frac{180 - d}{180}"}, {}},
        {"XBV_AI2",
         {"(1+r/2)^{\\nu}", "\\left[C +", "(1+r/2)^{2n}", "P_{f} - \\mathit{AI}"},
         {"n-1"}},
        {"XBV_CA1", both(halfYears, {"2C"}), fullYears},
        {"XBY_CY", {"c\\,F/100"}, {}},
        {"XBY_YTM", {"(1+r)^{2n}", "semi-annual rate"}, {"(1+r)^{n}"}},
        {"XBY_EAY", {"(1+r)^{2n}", "(1+r)^{2} - 1"}, {"(1+r)^{n}"}},
        {"XBY_YC1", {"(1+r)^{2n{*}}"}, {"(1+r)^{n{*}}"}},
        {"XBY_YC2", {"(1+r)^{2n}", "(1+r)^{2n{*}}"}, {"(1+r)^{n}", "(1+r)^{n{*}}"}},
        {"XBY_HR1", {"(1+r{*}/2)^{2n}", "{r{*}/2}", "^{1/(2n)}"}, {"(1+r{*})^{n}"}},
        {"XBY_HR2", {"(1+r_{s}/2)^{2(n-h)}"}, {"(1+r_{s})^{n}"}},
        {"XBY_HR3", {"(1+r{*}/2)^{2h}", "(1+r_{s}/2)^{2(n-h)}", "^{1/(2h)}"}, {"(1+r{*})^{h}"}},
        {"XBVO_PB1", {"(1+r_{1}/2)^{2n}"}, {"(1+r_{1})^{n}"}},
        {"XBVO_PB2", {"(1+r_{1}/2)^{2n}"}, {"(1+r_{1})^{n}"}},
        {"XBVO_DU1", both(couponOfRate, {"\\sum_{t=1}^{2n}", "(1+r/2)^{t}"}), {"(1+r)^{t}"}},
        {"XBVO_DU2", both(couponOfRate, {"\\sum_{t=1}^{2n}", "{1+r/2}"}), {"{1+r}"}},
        {"XBVO_DU3", both(couponOfRate, {"\\sum_{t=1}^{2n}"}), {"(1+r)^{t}"}},
        {"XBVO_DP1", halfChange, {}},
        {"XBVO_DP2", halfChange, {"(-\\mathit{MDur})\\,P"}},
        {"XBVO_CO1", both(couponOfRate, {"\\sum_{t=1}^{2n}", "(1+r/2)^{2n+2}"}), {"(1+r)^{t+2}"}},
        {"XBVO_CO2", both(couponOfRate, {"\\sum_{t=1}^{2n}", "(1+r/2)^{2n+2}"}), {"(1+r)^{t+2}"}},
        {"XBVO_DC1", {"\\frac{\\Delta r}{2}", "\\left(\\frac{\\Delta r}{2}\\right)^{2}"}, {}},
        {"XBVO_AD1", {"in years"}, {}},
        {"XBVO_AD2", both(both(halfYears, couponOfRate), {"in years"}), fullYears},
        {"XBVO_AC1", {"in years squared"}, {}},
        {"XBVO_AC2", both(both(halfYears, couponOfRate), {"in years squared"}), fullYears},
    };
    std::set<std::string> listed;
    for (const Picture& p : pictures) {
        SCOPED_TRACE(p.name);
        listed.insert(p.name);
        // The TeX files are found relative to the test data directory, two levels up, under
        // resources/formulas.
        const std::filesystem::path tex = std::filesystem::path(MAROVIN_TEST_DATA_DIR) / ".." /
                                          ".." / "resources" / "formulas" /
                                          (std::string(p.name) + ".tex");
        std::ifstream in(tex);
        ASSERT_TRUE(in) << tex;
        std::stringstream text;
        text << in.rdbuf();
        for (const std::string& piece : p.shows) {
            EXPECT_NE(text.str().find(piece), std::string::npos) << piece;
        }
        for (const std::string& piece : p.never) {
            EXPECT_EQ(text.str().find(piece), std::string::npos) << piece;
        }
    }
    // Every picture a bond worksheet shows is in the table.
    for (const Layout& layout : ReadLayouts()) {
        TestableCBV t;
        const RecordingEquationForm form = Declared(t, static_cast<std::int16_t>(layout.id));
        // Every formula declared by a layout id must be listed in the table above, so a new
        // picture cannot skip these checks. A formula that is not a string throws from std::get.
        EXPECT_EQ(listed.count(std::get<std::string>(form.formula)), 1u) << layout.id;
    }
}

} // namespace
} // namespace marovin::cbv_worksheet_test
