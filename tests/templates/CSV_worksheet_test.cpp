#include "templates/equity/CSV.h"

#include "core/CForVar.h"
#include "core/CNameList.h"
#include "core/CWorkGrid.h"
#include "core/NumberText.h"
#include "platform/Dialogs.h"
#include "platform/Random.h"
#include "support/Fakes.h"
#include "support/MarovinTest.h"
#include "templates/OptionFigure.h"
#include "templates/TestableCSV.h"
#include "templates/WorksheetTest.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <sstream>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace marovin::csv_worksheet_test {
namespace {

using test::Declared;
using test::RecordingEquationForm;
using test::TestableCSV;
using test::Typed;
using test::W;

const std::vector<std::int16_t> kIds = {2100, 2101, 2102, 2103, 2104, 2105, 2106, 2107,
                                        2108, 2109, 2110, 2111, 1705, 1706, 2112, 2113};

bool HasTable(std::int16_t id) {
    return id == 1706 || id == 2105 || id == 2107 || id == 2112 || id == 2113;
}

// --- The fields a worksheet starts from -------------------------------------------------------

// A different number in every field, so that a variable handed the wrong field shows.
void FillFieldsDistinctly(TestableCSV& t) {
    t.m_LastDividend = 4.35f;
    t.m_ForecastDividend = 5.125f;
    t.m_HoldingYears = 6;
    t.m_GrowthRate = 4.5f;
    t.m_SupernormalGrowthRate = 9.5f;
    t.m_ForecastYears = 5;
    t.m_CashFlows = {3.3f, 4.1f, 5.7f, 4.4f, 3.9f, 0.0f, 0.0f, 0.0f};
    t.m_HorizonPrice = 61.25f;
    t.m_PresentValue = 47.75f;
    t.m_QuarterlyDividend = 1.375f; // four of them make 5.5, not the next dividend above
    t.m_QuarterlyGrowthRate = 1.25f;
    t.m_QuarterlyReturn = 0.0375f;
    t.m_RequiredReturn = 13.5f;
    t.m_FutureValue = 96.25f;
}

// --- The layouts, written out from the declaration tables -------------------------------------

struct Row {
    int name;
    Variant value;
    std::int16_t type;
    std::int16_t decimals;
    Variant lower;
    Variant upper;
    Variant step;
    const char* prefix;
    const char* suffix;
    int picture;
    bool solve = false;
};

Row Solved(Row row) {
    row.lower = W(0);
    row.upper = W(0);
    row.step = W(0);
    row.solve = true;
    return row;
}

// The values of FillFieldsDistinctly, variable by variable, as a question prints them, in double
// precision.
Row Years(Variant upper, int picture) {
    return {5, W(5), 0, 0, W(1), std::move(upper), W(1), "", "", picture};
}
const Row kFormulaYears = Years(W(10), 506);
const Row kTableYears = Years(W(5), 506);
const Row kStreamYears = Years(W(5), 406);
const Row kLastDividend{0, 4.35, 1, 2, W(1), W(50), 0.1, "$", "", 505};
const Row kNextDividend{1, 5.125, 1, 3, W(1), W(50), 0.1, "$", "", 502};
const Row kAnnualDividend{8, 5.5, 1, 3, W(1), W(50), 0.1, "$", "", 502};
const Row kQuarterlyDividend{8, 1.375, 1, 3, 0.1, W(15), 0.1, "$", "", 502};
const Row kRequired{11, 13.5, 1, 2, W(10), W(30), 0.1, "", "%", 503};
const Row kStreamRequired{11, 13.5, 1, 2, W(10), W(30), 0.1, "", "%", 303};
const Row kGrowth{3, 4.5, 1, 2, W(1), W(9), 0.1, "", "%", 504};
const Row kSupernormal{4, 9.5, 1, 2, W(1), W(10), 0.1, "", "%", 504};
const Row kSupernormalBesideGrowth{4, 9.5, 1, 2, W(1), W(10), 0.1, "", "%", 510};
const Row kQuarterlyGrowth{9, 1.25, 1, 2, 0.1, W(10), 0.1, "", "%", 504};
const Row kHorizonPrice{6, 61.25, 1, 2, W(1), W(250), W(10), "$", "", 508};
const Row kPrice{7, 47.75, 1, 2, W(1), W(150), W(10), "$", "", 501};
const Row kPriceNow = Solved(kPrice);
const Row kPresentValue = Solved({7, 47.75, 1, 2, W(0), W(0), W(0), "$", "", 514});
const Row kStreamPresentValue = Solved({7, 47.75, 1, 2, W(0), W(0), W(0), "$", " mil", 514});
const Row kAnnualRate = Solved({13, W(0), 1, 2, W(0), W(0), W(0), "", "%", 513});
const Row kFutureValue = Solved({14, 96.25, 1, 2, W(0), W(0), W(0), "$", " mil", 515});

struct Layout {
    std::int16_t id;
    const char* formula;
    std::vector<Row> vars;
};

const std::vector<Layout> kLayouts = {
    {2100, "XSV_PG1", {kNextDividend, kRequired, kGrowth, kPriceNow}},
    {2101, "XSV_PG2", {kAnnualDividend, kRequired, kGrowth, kPriceNow}},
    {2102, "XSV_PG3", {kLastDividend, kRequired, kGrowth, Solved(kNextDividend), kPriceNow}},
    {2103, "XSV_PG4", {kNextDividend, kRequired, kGrowth, kPriceNow}},
    {2104,
     "XSV_PS1",
     {kFormulaYears, kLastDividend, kRequired, kSupernormal, kHorizonPrice, kPriceNow}},
    {2105, "XSV_PS2", {kTableYears, kRequired, kHorizonPrice, kPriceNow}},
    {2106,
     "XSV_PS3",
     {kFormulaYears, kLastDividend, kRequired, kGrowth, kSupernormalBesideGrowth, kPriceNow}},
    {2107, "XSV_PS4", {kTableYears, kRequired, kGrowth, kPriceNow}},
    {2108, "XSV_YG1", {kLastDividend, kGrowth, kPrice, Solved(kNextDividend), Solved(kRequired)}},
    // The required return is declared with the annual figure, though the solver reports the
    // quarterly one into it.
    {2109,
     "XSV_YG2",
     {kQuarterlyDividend, kQuarterlyGrowth, kPrice, Solved(kRequired), kAnnualRate}},
    {2110, "XSV_GG1", {kNextDividend, kRequired, kPrice, Solved(kGrowth)}},
    {2111, "XSV_GG2", {kLastDividend, kRequired, kPrice, Solved(kGrowth)}},
    {1705, "XSV_PVAMIX", {kFormulaYears, kLastDividend, kRequired, kGrowth, kPresentValue}},
    {1706, "XSV_PVAMIX", {kTableYears, kRequired, kGrowth, kPresentValue}},
    {2112, "XSV_PVAUNQ", {kStreamYears, kStreamRequired, kStreamPresentValue}},
    {2113, "XSV_FVAUNQ", {kStreamYears, kStreamRequired, kFutureValue}},
};

class StockWorksheet : public test::MarovinTest {
protected:
    CNameList names;
};

TEST_F(StockWorksheet, EveryIdDeclaresItsLayoutInOrder) {
    ASSERT_EQ(kLayouts.size(), kIds.size());
    for (const Layout& layout : kLayouts) {
        SCOPED_TRACE(layout.id);
        TestableCSV t;
        FillFieldsDistinctly(t);
        const RecordingEquationForm form = Declared(t, layout.id);

        std::vector<std::string> varNames;
        for (const Row& row : layout.vars) {
            varNames.push_back(std::to_string(row.name));
        }
        EXPECT_EQ(form.calls, test::DeclarationCalls(varNames, HasTable(layout.id)));
        if (!HasTable(layout.id)) {
            EXPECT_EQ(t.WorksheetGrid(), nullptr);
        }
        EXPECT_EQ(Typed(form.formula), Typed(std::string(layout.formula)));
        EXPECT_EQ(form.title, "");
        EXPECT_EQ(form.titleY, "");

        ASSERT_EQ(form.vars.size(), layout.vars.size());
        for (std::size_t i = 0; i < layout.vars.size(); ++i) {
            const Row& row = layout.vars[i];
            SCOPED_TRACE(testing::Message() << "position " << i + 1 << ", " << row.name);
            test::ExpectDeclaredAs(form, i,
                                   {varNames[i], row.value, row.type, row.decimals, row.solve,
                                    row.lower, row.upper, row.step, row.prefix, row.suffix,
                                    W(row.picture)});
        }
    }
    EXPECT_TRUE(dialogs.Shown().empty());
}

TEST_F(StockWorksheet, TheTableSubTopicsShowTheirAmountsAsAGrid) {
    for (const std::int16_t id : {std::int16_t{1706}, std::int16_t{2105}, std::int16_t{2107},
                                  std::int16_t{2112}, std::int16_t{2113}}) {
        SCOPED_TRACE(id);
        TestableCSV t;
        FillFieldsDistinctly(t);
        t.m_ForecastYears = 4;
        const RecordingEquationForm first = Declared(t, id);
        ASSERT_NE(t.WorksheetGrid(), nullptr);
        ASSERT_EQ(first.grid, t.WorksheetGrid());
        EXPECT_EQ(Typed(first.vars[0].varVal()), Typed(W(4)));
        EXPECT_EQ(Typed(first.vars[0].varUBound()), Typed(W(4)));
        const CWorkGrid& grid = *first.grid;
        EXPECT_EQ(grid.Rows(), 4);
        EXPECT_EQ(grid.Cols(), 1);
        EXPECT_EQ(grid.ColTitle(0), "Dn");
        const std::vector<std::string> titles = {"1", "2", "3", "4"};
        for (std::int16_t row = 0; row < 4; ++row) {
            const auto i = static_cast<std::size_t>(row);
            EXPECT_EQ(grid.RowTitle(row), titles[i]);
            EXPECT_EQ(grid.GetVal(row, 0), t.m_CashFlows[i]) << row;
        }

        // A second window of the same problem (the aide beside the worksheet) gets the grid
        // refilled from the table as it then stands, and the first window's grid is still there.
        t.m_CashFlows[3] = 5.5f;
        const RecordingEquationForm second = Declared(t, id);
        EXPECT_EQ(second.grid, first.grid);
        EXPECT_EQ(grid.GetVal(3, 0), 5.5f);
    }
    // The mixed cash flows by formula share 1706's picture but have no table.
    TestableCSV t;
    FillFieldsDistinctly(t);
    const RecordingEquationForm form = Declared(t, 1705);
    EXPECT_EQ(form.grid, nullptr);
    EXPECT_EQ(t.WorksheetGrid(), nullptr);
    EXPECT_TRUE(dialogs.Shown().empty());
}

TEST_F(StockWorksheet, AnIdOutsideTheClassDeclaresNothingAndReportsNothing) {
    for (const std::int16_t id : {std::int16_t{-1}, std::int16_t{1704}, std::int16_t{1707},
                                  std::int16_t{2099}, std::int16_t{2114}}) {
        SCOPED_TRACE(id);
        dialogs.Clear();
        TestableCSV t;
        FillFieldsDistinctly(t);
        test::ExpectNoWorksheetFor(t, id);
        const Message box{"Unknown local template", kProgramTitle, MsgButtons::Ok, MsgIcon::None};
        EXPECT_EQ(dialogs.Shown(), (std::vector<Message>{box, box}));
    }
}

// --- Solving ------------------------------------------------------------------------------------

// The discounted amounts of years 1 to n plus a price at the end of year n, worked in double.
double Discounted(const std::vector<double>& amounts, double rate, double horizonPrice) {
    double sum = 0.0;
    for (std::size_t h = 1; h <= amounts.size(); ++h) {
        sum += amounts[h - 1] / std::pow(1.0 + rate, static_cast<double>(h));
    }
    return sum + horizonPrice / std::pow(1.0 + rate, static_cast<double>(amounts.size()));
}

struct Worked {
    const char* what;
    std::int16_t id;
    std::vector<double> sheet; // by position
    std::vector<float> table;  // the table sub-topics' amounts, year 1 first
    std::vector<std::pair<const char*, double>> reported; // in order; none when no figure
};

// The constant-growth figures of the class's own example: D0 4.00, g 5 %, r 15 %, D1 4.20, P0 42.
// The supernormal ones: 10 % for two years gives 4.40 and 4.84.
const Worked kWorked[] = {
    {"price from the next dividend", 2100, {4.2, 15, 5}, {}, {{"7", 42}}},
    {"price from four quarterly dividends", 2101, {4.2, 15, 5}, {}, {{"7", 42}}},
    {"next dividend, then price", 2102, {4, 15, 5}, {}, {{"1", 4.2}, {"7", 42}}},
    {"price, the sale ignored", 2103, {4.2, 15, 5}, {}, {{"7", 42}}},
    {"price with the horizon price given",
     2104,
     {2, 4, 15, 10, 48.4},
     {},
     {{"7", Discounted({4.4, 4.84}, 0.15, 48.4)}}},
    {"the same, to the cent", 2104, {2, 4, 15, 10, 48.4}, {}, {{"7", 44.0832}}},
    {"price with the horizon price grown from the last dividend",
     2106,
     {2, 4, 15, 5, 10},
     {},
     {{"7", Discounted({4.4, 4.84}, 0.15, 4.84 * 1.05 / 0.10)}}},
    {"mixed cash flows, worked example", 1705, {3, 4, 12, 5}, {}, {{"7", 52.3141}}},
    {"mixed cash flows",
     1705,
     {3, 4, 12, 5},
     {},
     {{"7", Discounted({4, 4, 4}, 0.12, 4 * 1.05 / 0.07)}}},
    {"dividend table with the horizon price given",
     2105,
     {3, 15, 60},
     {4.5f, 5.1f, 3.7f},
     {{"7", Discounted({4.5, 5.1, 3.7}, 0.15, 60)}}},
    {"dividend table, the horizon grown from the last one",
     2107,
     {3, 15, 5},
     {4.5f, 5.1f, 3.7f},
     {{"7", Discounted({4.5, 5.1, 3.7}, 0.15, 3.7 * 1.05 / 0.10)}}},
    {"mixed cash-flow table",
     1706,
     {3, 15, 5},
     {4.5f, 5.1f, 3.7f},
     {{"7", Discounted({4.5, 5.1, 3.7}, 0.15, 3.7 * 1.05 / 0.10)}}},
    {"present value of a stream", 2112, {3, 15}, {4, 5, 3.5f}, {{"7", 9.5603}}},
    // 4 x 1.15^2 + 5 x 1.15 + 3.5.
    {"future value of a stream", 2113, {3, 15}, {4, 5, 3.5f}, {{"14", 14.54}}},
    {"a stream of one year", 2112, {1, 15}, {4, 5, 3.5f}, {{"7", 4 / 1.15}}},
    {"a stream of one year, at its end", 2113, {1, 15}, {4, 5, 3.5f}, {{"14", 4}}},
    {"a stream of no years", 2112, {0, 15}, {4, 5, 3.5f}, {{"7", 0}}},
    {"required return", 2108, {4, 5, 42}, {}, {{"1", 4.2}, {"11", 15}}},
    {"quarterly and equivalent annual rate",
     2109,
     {1.25, 1.25, 50},
     {},
     {{"11", 3.75}, {"13", 100 * (std::pow(1.0375, 4) - 1)}}},
    {"the same, to three decimals", 2109, {1.25, 1.25, 50}, {}, {{"11", 3.75}, {"13", 15.8650}}},
    {"growth from the next dividend", 2110, {4.2, 15, 42}, {}, {{"3", 5}}},
    // (42 x 0.15 - 4) / (42 + 4) = 2.3 / 46.
    {"growth from the last dividend", 2111, {4, 15, 42}, {}, {{"3", 5}}},
    // A plot against the years counts halves to the even neighbour.
    {"2.5 years count as 2",
     2112,
     {2.5, 15},
     {4, 5, 3.5f, 4.5f},
     {{"7", Discounted({4, 5}, 0.15, 0)}}},
    {"3.5 years count as 4",
     2112,
     {3.5, 15},
     {4, 5, 3.5f, 4.5f},
     {{"7", Discounted({4, 5, 3.5, 4.5}, 0.15, 0)}}},
    // The last amount's slot is the sheet's value less one, rounded alike: at a half it is not
    // the last of the rounded years.
    {"2.5 years grow the horizon from year 3",
     1706,
     {2.5, 15, 5},
     {4, 5, 3.5f, 4.5f},
     {{"7", Discounted({4, 5}, 0.15, 3.5 * 1.05 / 0.10)}}},
    {"3.5 years grow the horizon from year 3",
     2107,
     {3.5, 15, 5},
     {4, 5, 3.5f, 4.5f},
     {{"7", Discounted({4, 5, 3.5, 4.5}, 0.15, 3.5 * 1.05 / 0.10)}}},
    // No figure where the relation has none.
    {"a required return equal to the growth", 2100, {4.2, 5, 5}, {}, {}},
    {"the same, the next dividend still found", 2102, {4, 5, 5}, {}, {{"1", 4.2}}},
    {"the same with a horizon to grow", 2106, {2, 4, 5, 5, 10}, {}, {}},
    {"the same for mixed cash flows", 1705, {3, 4, 5, 5}, {}, {}},
    {"a price of 0 for the required return", 2108, {4, 5, 0}, {}, {{"1", 4.2}}},
    {"a price of 0 for the quarterly rate", 2109, {1.25, 1.25, 0}, {}, {}},
    {"a price of 0 for the growth", 2110, {4.2, 15, 0}, {}, {}},
    {"a price and dividend adding up to 0", 2111, {4, 15, -4}, {}, {}},
    // No amount to take outside the table's slots.
    {"no year 0 to grow the horizon from", 1706, {0, 15, 5}, {4, 5, 3.5f}, {}},
    {"more years than the table holds", 2107, {9, 15, 5}, {4, 5, 3.5f}, {}},
    {"more years than the table holds, price given", 2105, {9, 15, 60}, {4, 5, 3.5f}, {}},
    {"more years than the stream holds", 2113, {9, 15}, {4, 5, 3.5f}, {}},
    {"more years than a count holds", 2104, {40000, 4, 15, 10, 48.4}, {}, {}},
};

TEST_F(StockWorksheet, WorkedSheetsGiveTheHandFigures) {
    for (const Worked& c : kWorked) {
        SCOPED_TRACE(c.what);
        TestableCSV t;
        for (std::size_t i = 0; i < c.table.size(); ++i) {
            t.m_CashFlows[i] = c.table[i];
        }
        t.m_ForecastYears = static_cast<std::int16_t>(c.table.size());
        RecordingEquationForm form = Declared(t, c.id);
        ASSERT_GE(form.vars.size(), c.sheet.size());
        for (std::size_t i = 0; i < c.sheet.size(); ++i) {
            form.vars[i].setVarVal(c.sheet[i]);
        }
        t.SolveEquation(form, form.vars);
        ASSERT_EQ(form.assigned.size(), c.reported.size());
        for (std::size_t i = 0; i < c.reported.size(); ++i) {
            const auto& [name, expected] = c.reported[i];
            EXPECT_EQ(form.assigned[i].first, name);
            ASSERT_TRUE(std::holds_alternative<float>(form.assigned[i].second));
            // The figure asked is rounded once to the cent or the hundredth of a percent its box
            // shows; a figure found on the way is reported as worked. The figures given to four
            // decimals are good to half a unit of the last.
            const bool asked = i + 1 == c.reported.size();
            const double shown = asked ? std::round(expected * 100.0) / 100.0 : expected;
            EXPECT_NEAR(std::get<float>(form.assigned[i].second), shown,
                        std::max(5e-5, 2e-6 * std::abs(expected)))
                << name;
        }
    }
    EXPECT_TRUE(dialogs.Shown().empty());
}

// Everything a solve could disturb, written out.
std::string Snapshot(const TestableCSV& t) {
    std::ostringstream out;
    out.precision(std::numeric_limits<float>::max_digits10);
    out << t.templateId() << ' ' << t.numAns() << ' ' << t.ProblemChoice() << ' ' << t.CorrectIdx()
        << ' ' << t.m_HoldingYears << ' ' << t.m_ForecastYears << ' ' << t.m_NameIdx << ' '
        << t.m_CorpIdx << ' ' << t.m_PeriodIndex << '\n';
    for (const float f :
         {t.m_LastDividend, t.m_ForecastDividend, t.m_GrowthRate, t.m_SupernormalGrowthRate,
          t.m_HorizonPrice, t.m_PresentValue, t.m_QuarterlyDividend, t.m_QuarterlyGrowthRate,
          t.m_QuarterlyReturn, t.m_RequiredReturn, t.m_FutureValue}) {
        out << f << ' ';
    }
    for (const float f : t.m_CashFlows) {
        out << f << ' ';
    }
    for (const std::string* text :
         {&t.m_LastDividendText, &t.m_ForecastDividendText, &t.m_HoldingYearsText,
          &t.m_GrowthRateText, &t.m_SupernormalGrowthRateText, &t.m_ForecastYearsText,
          &t.m_HorizonPriceText, &t.m_PresentValueText, &t.m_QuarterlyDividendText,
          &t.m_QuarterlyGrowthRateText, &t.m_RequiredReturnText}) {
        out << *text << '|';
    }
    for (const std::string& text : t.m_CashFlowTexts) {
        out << text << '|';
    }
    for (const std::string& answer : t.Answers()) {
        out << answer << '|';
    }
    out << '\n' << t.WorksheetGrid();
    if (t.WorksheetGrid()) {
        const CWorkGrid& g = *t.WorksheetGrid();
        out << ' ' << g.Rows() << ' ' << g.Cols() << ' ' << g.ColTitle(0);
        for (std::int16_t row = 0; row < CWorkGrid::kMaxRows; ++row) {
            out << ' ' << g.RowTitle(row) << ' ' << g.GetVal(row, 0);
        }
    }
    return out.str();
}

// A drawn problem solved on its own worksheet gives back its answer, draws nothing (the table
// sub-topics' amounts come from the table, not from a fresh draw) and leaves the problem as it
// was.
TEST_F(StockWorksheet, SolvingADrawnProblemGivesItsAnswerBack) {
    for (const std::int16_t id : kIds) {
        for (std::uint32_t seed = 1; seed <= 30; ++seed) {
            SCOPED_TRACE(testing::Message() << id << " seed " << seed);
            SeedRandom(seed * 7919u + static_cast<std::uint32_t>(id));
            TestableCSV t;
            t.SetListObject(&names);
            t.setTemplateId(id);
            t.InitForVars();
            t.setProblemChoice(static_cast<std::int16_t>(seed % 3 + 1));
            t.FormatForVars();
            t.BuildAnswers();

            RecordingEquationForm form;
            t.DisplayEquation(form);
            const std::string before = Snapshot(t);
            {
                ScriptedRandom noDraws;
                ScopedRandomSource guard(noDraws);
                t.SolveEquation(form, form.vars);
            }
            EXPECT_EQ(Snapshot(t), before);
            // No solved box is read back: a second solve, after the first has filled them,
            // reports the same.
            const auto reported = form.assigned;
            form.assigned.clear();
            t.SolveEquation(form, form.vars);
            EXPECT_EQ(form.assigned, reported);

            ASSERT_FALSE(form.assigned.empty());
            EXPECT_EQ(form.assigned.back().first, form.vars.back().varName());
            ASSERT_TRUE(std::holds_alternative<float>(form.assigned.back().second));
            const float solved = std::get<float>(form.assigned.back().second);
            // The solved box written as a new option is the marked option: the sheet works from
            // the figures the question prints, as the answer does.
            TestableCSV shown = t;
            shown.m_Answers[0] = RoundedSlot(*test::FormOf(id), solved);
            EXPECT_EQ(shown.FormatAnswer(0), t.FormatAnswer(t.CorrectIdx()));
            if (id == 2102 || id == 2108) {
                ASSERT_EQ(form.assigned.size(), 2u);
                EXPECT_EQ(form.assigned[0].first, "1");
                EXPECT_NEAR(std::get<float>(form.assigned[0].second), t.m_ForecastDividend, 1e-5);
            } else if (id == 2109) {
                // The quarterly rate first: a quarter of the annual required return, but for the
                // rounding of the quarterly growth and the price the question prints.
                ASSERT_EQ(form.assigned.size(), 2u);
                EXPECT_EQ(form.assigned[0].first, "11");
                EXPECT_NEAR(std::get<float>(form.assigned[0].second), t.m_RequiredReturn / 4, 0.01);
            } else {
                EXPECT_EQ(form.assigned.size(), 1u);
            }
        }
    }
    EXPECT_TRUE(dialogs.Shown().empty());
}

} // namespace
} // namespace marovin::csv_worksheet_test
