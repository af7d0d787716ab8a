/*
 * Tests the stock valuation template served for sixteen ids: its calculation procedures against
 * figures worked by hand, its random draw, the options it formats and the block it writes to a
 * problem file. The draw tests either script each random number with a ScriptedRandom, in the
 * order PushDraws lays out, or count draws from a seeded CountingRandom. A ScopedRandomSource
 * guard routes the template's draws to that source while it is in scope. WorkProblem reworks a
 * problem in double precision from its inputs alone, so ExpectResultsFollowFromInputs can check
 * the stored results against it. SetProblem gives every field a distinct value for the answer and
 * record tests, and Block builds the bytes a record is expected to hold, one number at a time.
 */
#include "templates/equity/CSV.h"

#include "core/CNameList.h"
#include "platform/MarovinError.h"
#include "platform/Numbers.h"
#include "support/MarovinTest.h"
#include "support/TempFolder.h"
#include "templates/DrawTest.h"
#include "templates/OptionFigure.h"
#include "templates/RecordTest.h"
#include "templates/SubTopicTable.h"
#include "templates/TestableCSV.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <initializer_list>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace marovin::csv_test {
namespace {

using test::Cell;
using test::CountingRandom;
using test::kTop;
using test::OnGrid;
using test::Options;
using test::RoundTrip;
using test::TestableCSV;

// The sixteen ids: the stock ids, then the mixed and unequal cash flows.
constexpr std::array<std::int16_t, 16> kIds = {2100, 2101, 2102, 2103, 2104, 2105, 2106, 2107,
                                               2108, 2109, 2110, 2111, 1705, 1706, 2112, 2113};
// Ids next to the class's own and far from them.
constexpr std::array<std::int16_t, 7> kOutside = {-1, 0, 1704, 1707, 2000, 2099, 2114};

// The families, as the catalogue of sub-topics sorts them.
bool IsConstantGrowth(std::int16_t id) {
    // The constant-growth ids price the stock straight from D1 / (k - g). They have no forecast
    // years and no table.
    return OneOf(id, {2100, 2101, 2102, 2103, 2108, 2109, 2110, 2111});
}
bool IsGrowthFormula(std::int16_t id) {
    // These ids grow the last dividend at the supernormal rate through the forecast years, then
    // add a price at the horizon.
    return OneOf(id, {1705, 2104, 2106});
}
bool IsTable(std::int16_t id) {
    // These ids take each forecast year's amount from a drawn table rather than from a formula.
    return OneOf(id, {1706, 2105, 2107, 2112, 2113});
}
bool HasForecast(std::int16_t id) {
    // Only these two families draw forecast years (2 to 7). Every constant-growth id keeps 0.
    return IsGrowthFormula(id) || IsTable(id);
}
// The sub-topics whose period index is drawn, 1 or 2; the others take 1.
bool DrawsPeriod(std::int16_t id) {
    return OneOf(id, {1705, 1706, 2102, 2103, 2106, 2107, 2109, 2111});
}

// A problem worked from its inputs the way the lessons work it, in double precision: the
// amounts of the forecast years, the price at the horizon, today's value and its future value.
// Rates in percent.
struct Worked {
    // The price at the end of the forecast years. It stays 0 for 2112 and 2113, whose value is
    // their stream alone.
    double horizon = 0;
    double present = 0;
    // Today's value compounded at k over the forecast years. It equals today's value when there
    // are no forecast years.
    double future = 0;
};

// Works the problem as the lessons do: it discounts each forecast year's amount at k, adds the
// horizon price discounted over all the years, then compounds the total back out. Example for 2104
// with D0 4, gs 10 %, g 5 %, k 15 % over two years: the amounts are 4.40 and 4.84, and the horizon
// is 4.84 / 0.10 = 48.40.
Worked WorkProblem(std::int16_t id, double lastDividend, double supernormalPct, double growthPct,
                   double requiredPct, int years, const CSV::Amounts& table) {
    // Rates arrive in percent, so 15 becomes k = 0.15.
    const double gs = supernormalPct / 100.0;
    const double g = growthPct / 100.0;
    const double k = requiredPct / 100.0;
    Worked w;
    // Example: D0 4, g 5 % and k 15 % give 4.2 / 0.10 = 42 as both the horizon price and today's
    // price.
    if (IsConstantGrowth(id)) {
        // P0 = D1 / (k - g) with D1 = D0 (1 + g).
        w.horizon = lastDividend * (1.0 + g) / (k - g);
        w.present = w.horizon;
        w.future = w.present;
        return w;
    }
    double discounted = 0.0;
    double last = 0.0;
    // With 0 years the loop does not run, so discounted and last both stay 0. Otherwise last keeps
    // the final year's amount for the horizon price.
    for (int t = 1; t <= years; ++t) {
        // Table slot 0 holds year 1. Callers pass 0 as the supernormal rate for 1705, so its
        // amounts stay at D0.
        last = IsTable(id) ? table[static_cast<std::size_t>(t - 1)]
                           : lastDividend * std::pow(1.0 + gs, t);
        discounted += last / std::pow(1.0 + k, t);
    }
    // The quoted sale price is the last amount over k - g, with no further year of growth: 4.84 /
    // 0.10 = 48.40.
    if (OneOf(id, {2104, 2105})) {
        // The question quotes the sale price after the forecast years.
        w.horizon = last / (k - g);
    } else if (OneOf(id, {1705, 1706, 2106, 2107})) {
        // Constant growth takes over after the last forecast year.
        w.horizon = last * (1.0 + g) / (k - g);
    }
    // For the 2104 example: 4.40 / 1.15 + 4.84 / 1.3225 + 48.40 / 1.3225 ≈ 44.08.
    w.present = discounted + w.horizon / std::pow(1.0 + k, years);
    // Undoes the discounting over the forecast years. For constant growth, with 0 years, the early
    // return already gave future = present.
    w.future = w.present * std::pow(1.0 + k, years);
    return w;
}

// What a problem is drawn with, each on its lattice. The supernormal rate is not drawn for 1705,
// the period index only for the ids that draw it, the years and table only where they exist.
struct Inputs {
    // The period index is 1 or 2, and only the ids in DrawsPeriod read it.
    std::int16_t period = 1;
    std::int16_t years = 2;
    // Holding years range from 4 to 7.
    std::int16_t holding = 4;
    // The rates are in percent, as the template stores them.
    double required = 15.0;
    double supernormal = 9.0;
    double growth = 5.0;
    double lastDividend = 4.5;
    double forecastDividend = 4.5; // the table ids' own draw
    // The tests clear this for non-table ids, because PushDraws would not script it and no slot
    // may hold it.
    std::vector<double> table;     // `years` amounts
};

// A table amount: 3.30 to 5.70 in steps of 0.10.
float AmountDraw(double amount) {
    // Maps an amount to its place among 25 lattice points: 3.30 gives (−12) + 12 = 0, 4.50 gives
    // 12 and 5.70 gives 24.
    return Cell(static_cast<double>(std::lround((amount - 4.5) * 10.0) + 12), 25);
}

// The draws of `in` for `id`, in the order the draw takes them, then the two names.
void PushDraws(ScriptedRandom& draws, std::int16_t id, const Inputs& in) {
    // Each Cell is pushed in the order the draw consumes it. A draw pushed out of place would
    // shift every later value.
    if (DrawsPeriod(id)) {
        draws.Push(Cell(in.period - 1, 2));
    }
    if (HasForecast(id)) {
        // Years 2 to 7 map to places 0 to 5 of 6.
        draws.Push(Cell(in.years - 2, 6));
    }
    draws.Push(Cell(in.holding - 4, 4));
    // The required return runs from 12.00 to 18.00 in steps of 0.01, which is 601 points; 15.00
    // lands on place 300.
    draws.Push(Cell(static_cast<double>(std::lround((in.required - 15.0) * 100.0) + 300), 601));
    // 1705 draws no supernormal rate, so its script skips this draw entirely.
    if (id != 1705) {
        draws.Push(
            Cell(static_cast<double>(std::lround((in.supernormal - 9.0) * 100.0) + 100), 201));
    }
    // Growth runs from 3.00 to 7.00 in steps of 0.01 (401 points, 5.00 at 200). The supernormal
    // rate above runs from 8.00 to 10.00 (201 points, 9.00 at 100).
    draws.Push(Cell(static_cast<double>(std::lround((in.growth - 5.0) * 100.0) + 200), 401));
    // The last dividend runs from 3.30 to 5.70 in steps of 0.05, which is 49 points; 4.50 lands on
    // place 24.
    draws.Push(Cell(static_cast<double>(std::lround((in.lastDividend - 4.5) * 20.0) + 24), 49));
    if (IsTable(id)) {
        // A table id's own forecast dividend is drawn before its table amounts.
        draws.Push(AmountDraw(in.forecastDividend));
        for (const double amount : in.table) {
            draws.Push(AmountDraw(amount));
        }
    }
    // ScriptedProblemsTakeTheirDrawsInOrder reads these places back as m_NameIdx 5 and m_CorpIdx
    // 13.
    draws.Push(Cell(5, 146));  // the person
    draws.Push(Cell(13, 141)); // the corporation
}

// An object of the id alone, for the procedures that read nothing else.
std::unique_ptr<TestableCSV> ForId(std::int16_t id) {
    // Setting the id draws nothing and only stores it, so the object holds the default fields and
    // its procedures can be called directly.
    auto t = std::make_unique<TestableCSV>();
    t->setTemplateId(id);
    return t;
}

// The results of a drawn problem against its inputs.
void ExpectResultsFollowFromInputs(const TestableCSV& t, std::int16_t id) {
    // The check is worked from the object's own drawn inputs, so it holds for any draw.
    const Worked w = WorkProblem(id, t.m_LastDividend, t.m_SupernormalGrowthRate, t.m_GrowthRate,
                                 t.m_RequiredReturn, t.m_ForecastYears, t.m_CashFlows);
    // The absolute 1e-6 is needed because 2112 and 2113 have a horizon of 0, which would leave a
    // relative tolerance of zero.
    EXPECT_NEAR(t.m_HorizonPrice, w.horizon, 1e-5 * w.horizon + 1e-6);
    EXPECT_NEAR(t.m_PresentValue, w.present, 1e-5 * w.present);
    EXPECT_NEAR(t.m_FutureValue, w.future, 1e-5 * w.future);
    // Exact equality is used, so the template must divide the float by 4 in single precision, just
    // as this line does.
    EXPECT_EQ(t.m_QuarterlyDividend, t.m_ForecastDividend / 4.0f);
    EXPECT_EQ(t.m_QuarterlyGrowthRate, t.m_GrowthRate / 4.0f);
    // Example: a quarterly dividend of 1.05 on a price of 42 with growth of 5 % gives 0.025 +
    // 0.0125 = 0.0375.
    const double quarterly =
        t.m_QuarterlyDividend / static_cast<double>(t.m_PresentValue) + t.m_GrowthRate / 400.0;
    EXPECT_NEAR(t.m_QuarterlyReturn, quarterly, 1e-6);
    // Under constant growth D1 / P = k − g, so the quarterly sum is k / 4: 15 % gives 0.0375.
    if (IsConstantGrowth(id)) {
        // The price makes the quarterly dividend yield plus quarterly growth the quarterly
        // required return.
        EXPECT_NEAR(t.m_QuarterlyReturn, t.m_RequiredReturn / 400.0, 1e-6);
    }
}

// --- Calculation procedures -----------------------------------------------------------------

class StockValuationProcedures : public test::MarovinTest {};

// Each figure carries its own tolerance. A tolerance of 0.0 marks a result that must come back
// exactly.
TEST_F(StockValuationProcedures, HandFigures) {
    struct Figure {
        const char* what;
        double actual;
        double expected;
        double tolerance;
    };
    // The table ids hold four amounts. A three-year present value must stop before the fourth
    // amount, 9.0.
    const auto t2112 = ForId(2112);
    t2112->m_CashFlows = {4.0f, 5.0f, 3.5f, 9.0f};
    const auto t1706 = ForId(1706);
    t1706->m_CashFlows = {4.0f, 5.0f, 3.5f, 9.0f};
    // 4 / 1.15 + 5 / 1.15^2 + 3.5 / 1.15^3.
    const double stream = 4.0 / 1.15 + 5.0 / 1.3225 + 3.5 / 1.520875;
    // As the expected figures show, the procedures take (year, dividend, g, gs), (amount, g, k)
    // and (years, dividend, horizon, k, g, gs). 2104 grows at its last rate, while constant growth
    // grows at g.
    const Figure figures[] = {
        {"4.00 grown two years at 10%", ForId(2104)->CalcDividendInYear(2, 4.0f, 0.05f, 0.1f),
         4.0 * 1.1 * 1.1, 1e-5},
        {"and under 2106", ForId(2106)->CalcDividendInYear(2, 4.0f, 0.05f, 0.1f), 4.84, 1e-5},
        {"1705 keeps its amount steady", ForId(1705)->CalcDividendInYear(5, 4.0f, 0.05f, 0.0f), 4.0,
         0.0},
        {"constant growth grows at g", ForId(2100)->CalcDividendInYear(2, 4.0f, 0.05f, 0.1f),
         4.0 * 1.05 * 1.05, 1e-5},
        {"year 0 is the dividend itself", ForId(2106)->CalcDividendInYear(0, 4.37f, 0.05f, 0.1f),
         4.37f, 0.0},
        {"and so under constant growth", ForId(2108)->CalcDividendInYear(0, 4.37f, 0.05f, 0.1f),
         4.37f, 0.0},
        {"a year before the first", ForId(2104)->CalcDividendInYear(-1, 4.37f, 0.05f, 0.1f), 4.37f,
         0.0},
        {"an id outside the class", ForId(2000)->CalcDividendInYear(2, 4.0f, 0.05f, 0.1f), 1.0,
         0.0},
        {"2104's sale price", ForId(2104)->CalcHorizonPrice(4.84f, 0.05f, 0.15f), 48.4, 1e-4},
        {"2105's sale price", ForId(2105)->CalcHorizonPrice(4.84f, 0.05f, 0.15f), 48.4, 1e-4},
        {"constant growth from D1", ForId(2111)->CalcHorizonPrice(4.2f, 0.05f, 0.15f), 42.0, 1e-4},
        {"2106 grows one year past", ForId(2106)->CalcHorizonPrice(4.84f, 0.05f, 0.15f),
         4.84 * 1.05 / 0.1, 1e-4},
        {"and 2107", ForId(2107)->CalcHorizonPrice(4.84f, 0.05f, 0.15f), 50.82, 1e-4},
        {"and 1706", ForId(1706)->CalcHorizonPrice(3.5f, 0.05f, 0.15f), 36.75, 1e-4},
        {"and 1705", ForId(1705)->CalcHorizonPrice(4.0f, 0.05f, 0.15f), 42.0, 1e-4},
        {"2112 ends with its stream", ForId(2112)->CalcHorizonPrice(4.84f, 0.05f, 0.15f), 0.0, 0.0},
        {"and 2113", ForId(2113)->CalcHorizonPrice(4.84f, 0.05f, 0.15f), 0.0, 0.0},
        {"an id outside the class prices plainly",
         ForId(2000)->CalcHorizonPrice(4.84f, 0.05f, 0.15f), 48.4, 1e-4},
        {"two years of 10% and a sale",
         ForId(2104)->CalcPresentValue(2, 4.0f, 48.4f, 0.15f, 0.05f, 0.1f),
         4.4 / 1.15 + (4.84 + 48.4) / 1.3225, 1e-4},
        {"no forecast years: the horizon price",
         ForId(2106)->CalcPresentValue(0, 4.0f, 50.82f, 0.15f, 0.05f, 0.1f), 50.82, 1e-4},
        {"constant growth: the price itself",
         ForId(2109)->CalcPresentValue(3, 4.0f, 42.0f, 0.15f, 0.05f, 0.1f), 42.0, 0.0},
        {"a stream of three", t2112->CalcPresentValue(3, 0.0f, 0.0f, 0.15f, 0.0f, 0.0f), stream,
         1e-4},
        {"three and a growing tail", t1706->CalcPresentValue(3, 0.0f, 36.75f, 0.15f, 0.05f, 0.0f),
         stream + 36.75 / 1.520875, 1e-4},
        {"an id outside the class is worth nothing",
         ForId(2000)->CalcPresentValue(2, 4.0f, 48.4f, 0.15f, 0.05f, 0.1f), 0.0, 0.0},
        {"a quarter's return", CSV::CalcExpectedReturn(1.05f, 42.0f, 0.0125f), 0.0375, 1e-7},
        {"three years at 15%", CSV::CalcFutureValue(9.560286f, 0.15f, 3), 9.560286 * 1.520875,
         1e-4},
        {"no years", CSV::CalcFutureValue(42.0f, 0.15f, 0), 42.0, 0.0},
    };
    for (const Figure& f : figures) {
        SCOPED_TRACE(f.what);
        EXPECT_NEAR(f.actual, f.expected, f.tolerance);
    }
}

// Each call to a table id consumes exactly one draw, whatever its year or rates. The foot gives
// 3.30, the top 5.70, place 12 of 25 gives 4.50 and place 7 gives 4.00.
TEST_F(StockValuationProcedures, TableAmountsAreFreshDrawsWhateverTheArguments) {
    for (const int id : {1706, 2105, 2107, 2112, 2113}) {
        SCOPED_TRACE(id);
        ScriptedRandom draws{0, kTop, Cell(12, 25), Cell(7, 25)};
        ScopedRandomSource guard(draws);
        const auto t = ForId(static_cast<std::int16_t>(id));
        EXPECT_FLOAT_EQ(t->CalcDividendInYear(1, 4.0f, 0.05f, 0.1f), 3.3f);
        EXPECT_FLOAT_EQ(t->CalcDividendInYear(7, 5.7f, 0.07f, 0.1f), 5.7f);
        EXPECT_FLOAT_EQ(t->CalcDividendInYear(0, 0.0f, 0.0f, 0.0f), 4.5f);
        EXPECT_FLOAT_EQ(t->CalcDividendInYear(-3, 1.0f, 0.2f, 0.3f), 4.0f);
        // A remainder of 0 shows that none of the four calls took a second draw.
        EXPECT_EQ(draws.Remaining(), 0u);
    }
}

// A nine-year table is one past the eight slots and throws a MarovinError. Eight years fills the
// slots exactly.
TEST_F(StockValuationProcedures, AYearBeyondTheTableIsAProgramFault) {
    const auto table = ForId(2112);
    EXPECT_THROW(table->CalcPresentValue(9, 4.0f, 0.0f, 0.15f, 0.05f, 0.1f), MarovinError);
    EXPECT_NO_THROW(table->CalcPresentValue(8, 4.0f, 0.0f, 0.15f, 0.05f, 0.1f));
    // The growth-formula ids work any number of years out.
    EXPECT_GT(ForId(2104)->CalcPresentValue(12, 4.0f, 0.0f, 0.15f, 0.05f, 0.1f), 0.0f);
}

// --- The draw -------------------------------------------------------------------------------

class StockValuationDraw : public test::MarovinTest {
protected:
    CNameList names;
};

// Feeding the same draw to every procedure lands each one on its foot, top or middle. 2105 is used
// because it draws both a supernormal rate and forecast years.
TEST_F(StockValuationDraw, EachDrawLandsOnItsLattice) {
    struct Case {
        const char* what;
        float draw;
        float lastDividend;
        float required;
        float growth;
        float supernormal;
        std::int16_t years;
    };
    // The middle draw, 0.5, gives 5 of the years 2 to 7 and the midpoint of every rate lattice.
    const Case cases[] = {
        {"foot", 0.0f, 3.3f, 12.0f, 3.0f, 8.0f, 2},
        {"top", kTop, 5.7f, 18.0f, 7.0f, 10.0f, 7},
        {"middle", 0.5f, 4.5f, 15.0f, 5.0f, 9.0f, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Five draws are scripted, one for each of the five procedures called below.
        ScriptedRandom draws{c.draw, c.draw, c.draw, c.draw, c.draw};
        ScopedRandomSource guard(draws);
        const auto t = ForId(2105);
        EXPECT_FLOAT_EQ(TestableCSV::DrawLastDividend(), c.lastDividend);
        EXPECT_FLOAT_EQ(TestableCSV::DrawRequiredReturn(), c.required);
        EXPECT_FLOAT_EQ(TestableCSV::DrawGrowthRate(), c.growth);
        EXPECT_FLOAT_EQ(t->DrawSupernormalGrowthRate(), c.supernormal);
        EXPECT_EQ(t->DrawForecastYears(), c.years);
        EXPECT_EQ(draws.Remaining(), 0u);
    }
}

TEST_F(StockValuationDraw, TheIdDecidesWhichDrawsAreTaken) {
    // One draw at the top of its range for each procedure that takes one; none where the id
    // needs none.
    for (const std::int16_t id : kIds) {
        SCOPED_TRACE(id);
        const auto t = ForId(id);
        // Three top draws are enough, since at most three of the procedures below take a draw for
        // any id.
        ScriptedRandom draws{kTop, kTop, kTop};
        ScopedRandomSource guard(draws);
        EXPECT_FLOAT_EQ(t->DrawSupernormalGrowthRate(), id == 1705 ? 0.0f : 10.0f);
        EXPECT_EQ(t->DrawForecastYears(), HasForecast(id) ? 7 : 0);
        EXPECT_EQ(t->CalcPeriod(), DrawsPeriod(id) ? 2 : 1);
        // Example: 2106 takes the supernormal rate, the years and the period, leaving 0 draws.
        // 2100 takes only the supernormal rate, leaving 2.
        const std::size_t taken =
            (id == 1705 ? 0u : 1u) + (HasForecast(id) ? 1u : 0u) + (DrawsPeriod(id) ? 1u : 0u);
        EXPECT_EQ(draws.Remaining(), 3u - taken);
    }
    // The drawn period index is 1 or 2.
    ScriptedRandom foot{0};
    ScopedRandomSource guard(foot);
    // A draw of 0 is the foot of the two periods, so it gives 1.
    EXPECT_EQ(ForId(2109)->CalcPeriod(), 1);
    EXPECT_TRUE(dialogs.Shown().empty());
}

TEST_F(StockValuationDraw, ScriptedProblemsTakeTheirDrawsInOrder) {
    struct Script {
        const char* what;
        Inputs in;
    };
    // The Inputs are given in order: period, years, holding, required, supernormal, growth, last
    // dividend, the table ids' forecast dividend, then the table.
    const Script scripts[] = {
        // A different value in every draw, so two draws taken in each other's place show.
        {"every draw apart", {2, 5, 6, 13.57, 8.42, 6.31, 3.85, 5.2, {3.3, 5.7, 4.1, 4.9, 3.8}}},
        // The required return only 5 points above the growth rate: the least spread drawn.
        {"narrowest spread", {1, 2, 4, 12.0, 8.0, 7.0, 3.3, 3.3, {3.3, 3.4}}},
        {"widest spread, longest forecast",
         {2, 7, 7, 18.0, 10.0, 3.0, 5.7, 5.7, {5.7, 5.6, 5.5, 3.3, 3.4, 3.5, 4.5}}},
    };
    for (const Script& s : scripts) {
        for (const std::int16_t id : kIds) {
            SCOPED_TRACE(testing::Message() << s.what << ", id " << id);
            Inputs in = s.in;
            // The expected table below is built from in.table, so a non-table id must expect every
            // slot to be zero.
            if (!IsTable(id)) {
                in.table.clear();
            }
            ScriptedRandom draws;
            PushDraws(draws, id, in);
            ScopedRandomSource guard(draws);
            TestableCSV t;
            t.SetListObject(&names);
            t.setTemplateId(id);
            t.InitForVars();
            EXPECT_EQ(draws.Remaining(), 0u);

            const double g = in.growth / 100.0;
            // 1705 draws no supernormal rate and stores 0.
            const double gs = id == 1705 ? 0.0 : in.supernormal / 100.0;
            EXPECT_EQ(t.m_PeriodIndex, DrawsPeriod(id) ? in.period : 1);
            EXPECT_EQ(t.m_ForecastYears, HasForecast(id) ? in.years : 0);
            EXPECT_EQ(t.m_HoldingYears, in.holding);
            EXPECT_FLOAT_EQ(t.m_RequiredReturn, static_cast<float>(in.required));
            EXPECT_FLOAT_EQ(t.m_SupernormalGrowthRate, static_cast<float>(gs * 100.0));
            EXPECT_FLOAT_EQ(t.m_GrowthRate, static_cast<float>(in.growth));
            EXPECT_FLOAT_EQ(t.m_LastDividend, static_cast<float>(in.lastDividend));
            // The amounts are padded with zeros up to kMaxYears, so slots beyond the forecast
            // years are checked as empty too.
            CSV::Amounts table{};
            for (std::size_t i = 0; i < in.table.size(); ++i) {
                table[i] = static_cast<float>(in.table[i]);
            }
            for (std::size_t i = 0; i < CSV::kMaxYears; ++i) {
                EXPECT_NEAR(t.m_CashFlows[i], table[i], 1e-6) << "slot " << i;
            }
            // The forecast dividend depends on the family. Example: D0 4.5 grown at 9 % for two
            // years gives 4.5 × 1.1881 = 5.34645, while constant growth at 5 % gives 4.725.
            if (IsTable(id)) {
                EXPECT_FLOAT_EQ(t.m_ForecastDividend, static_cast<float>(in.forecastDividend));
            } else if (IsGrowthFormula(id)) {
                EXPECT_NEAR(t.m_ForecastDividend, in.lastDividend * std::pow(1.0 + gs, in.years),
                            1e-5);
            } else {
                EXPECT_NEAR(t.m_ForecastDividend, in.lastDividend * (1.0 + g), 1e-5);
            }
            EXPECT_EQ(t.m_NameIdx, 5);
            EXPECT_EQ(t.m_CorpIdx, 13);
            ExpectResultsFollowFromInputs(t, id);
        }
    }
    EXPECT_TRUE(dialogs.Shown().empty());
}

// The figures worked in the lessons: D0 $4.00, g 5 %, k 15 %, a supernormal 10 % for two years,
// or a table of $4.00, $5.00 and $3.50.
TEST_F(StockValuationDraw, WorkedExamples) {
    struct Example {
        const char* what;
        std::int16_t id;
        std::int16_t years;
        std::vector<double> table;
        double forecastDividend;
        double horizon; // to the cent, as worked by hand
        double present;
        const char* answer; // the correct option
    };
    const Example examples[] = {
        {"2100", 2100, 0, {}, 4.20, 42.00, 42.00, "$42.00"},
        {"2109: 1.0375^4 - 1", 2109, 0, {}, 4.20, 42.00, 42.00, "15.87%"},
        {"2104: 4.40, 4.84, sold at 48.40", 2104, 2, {}, 4.84, 48.40, 44.08, "$44.08"},
        {"2106: 4.40, 4.84, then 5 % growth", 2106, 2, {}, 4.84, 50.82, 45.91, "$45.91"},
        {"1705: 4.00 twice, then 5 % growth", 1705, 2, {}, 4.00, 42.00, 38.26, "$38.26"},
        {"2112: 4.00, 5.00, 3.50", 2112, 3, {4.0, 5.0, 3.5}, 3.30, 0.0, 9.56, "$9.56 million"},
        {"2113: the same stream's future value",
         2113,
         3,
         {4.0, 5.0, 3.5},
         3.30,
         0.0,
         9.56,
         "$14.54 million"},
    };
    for (const Example& e : examples) {
        SCOPED_TRACE(e.what);
        TestableCSV t;
        t.SetListObject(&names);
        t.setTemplateId(e.id);
        {
            // The lessons' inputs are period 1, holding 5, k 15 %, gs 10 %, g 5 % and D0 $4.00.
            // The table ids' own forecast dividend is scripted at the foot, 3.30.
            Inputs in{1, e.years, 5, 15.0, 10.0, 5.0, 4.0, e.forecastDividend, e.table};
            ScriptedRandom draws;
            PushDraws(draws, e.id, in);
            ScopedRandomSource guard(draws);
            t.InitForVars();
            EXPECT_EQ(draws.Remaining(), 0u);
        }
        CSV::Amounts table{};
        for (std::size_t i = 0; i < e.table.size(); ++i) {
            table[i] = static_cast<float>(e.table[i]);
        }
        // 1705 is worked with a supernormal rate of 0, matching what its draw stores.
        const double gs = e.id == 1705 ? 0.0 : 10.0;
        const Worked w = WorkProblem(e.id, 4.0, gs, 5.0, 15.0, e.years, table);
        // The hand figures agree with the figures worked here, and the draw with both.
        EXPECT_NEAR(w.horizon, e.horizon, 0.005);
        EXPECT_NEAR(w.present, e.present, 0.005);
        EXPECT_NEAR(t.m_ForecastDividend, e.forecastDividend, 1e-5);
        EXPECT_NEAR(t.m_QuarterlyDividend, e.forecastDividend / 4.0, 1e-5);
        EXPECT_NEAR(t.m_HorizonPrice, w.horizon, 1e-4);
        EXPECT_NEAR(t.m_PresentValue, w.present, 1e-4);
        EXPECT_NEAR(t.m_FutureValue, w.future, 1e-4);

        // The options are built only after the draw has set every result.
        t.BuildAnswers();
        EXPECT_EQ(t.FormatAnswer(t.CorrectIdx()), e.answer);
    }
    // 9.560286 x 1.15^3 and (1 + 0.15 / 4)^4 - 1, worked here: the figures the options round.
    EXPECT_NEAR((4.0 / 1.15 + 5.0 / 1.3225 + 3.5 / 1.520875) * 1.520875, 14.54, 0.005);
    // (1.0375)^4 − 1 = 0.158650, which the 2109 option reads as 15.87%.
    EXPECT_NEAR((std::pow(1.0375, 4) - 1.0) * 100.0, 15.87, 0.005);
    EXPECT_TRUE(dialogs.Shown().empty());
}

TEST_F(StockValuationDraw, SeededProblemsStayOnTheirLatticesAndFollowFromTheirInputs) {
    // Each id gets 150 seeds, and the loop stops at the first failure so a broken draw reports
    // once rather than thousands of times.
    constexpr std::uint32_t kProblemsPerId = 150;
    std::set<int> yearsSeen;
    std::set<int> periodsSeen;
    for (const std::int16_t id : kIds) {
        for (std::uint32_t seed = 1; seed <= kProblemsPerId && !HasFailure(); ++seed) {
            SCOPED_TRACE(testing::Message() << "id " << id << ", seed " << seed);
            // Multiplying the seed by 7919 and adding the id gives each id and seed its own
            // stream.
            CountingRandom source(seed * 7919u + static_cast<std::uint32_t>(id));
            ScopedRandomSource guard(source);
            TestableCSV t;
            t.SetListObject(&names);
            t.setTemplateId(id);
            t.InitForVars();

            const int n = t.m_ForecastYears;
            // Holding years, required return, growth, last dividend and the two names; the
            // supernormal rate but for 1705; the period index, the years and the table where the
            // id has them.
            const int expectedDraws = 6 + (id == 1705 ? 0 : 1) + (DrawsPeriod(id) ? 1 : 0) +
                                      (HasForecast(id) ? 1 : 0) + (IsTable(id) ? 1 + n : 0);
            // Example: 2107 with four forecast years takes 6 + 1 + 1 + 1 + (1 + 4) = 14 draws.
            EXPECT_EQ(source.draws, expectedDraws);

            if (HasForecast(id)) {
                EXPECT_TRUE(n >= 2 && n <= 7) << n;
                yearsSeen.insert(n);
            } else {
                EXPECT_EQ(n, 0);
            }
            if (DrawsPeriod(id)) {
                EXPECT_TRUE(t.m_PeriodIndex == 1 || t.m_PeriodIndex == 2) << t.m_PeriodIndex;
                periodsSeen.insert(t.m_PeriodIndex);
            } else {
                EXPECT_EQ(t.m_PeriodIndex, 1);
            }
            EXPECT_TRUE(t.m_HoldingYears >= 4 && t.m_HoldingYears <= 7) << t.m_HoldingYears;
            EXPECT_TRUE(OnGrid(t.m_LastDividend, 3.3, 5.7, 0.05)) << t.m_LastDividend;
            EXPECT_TRUE(OnGrid(t.m_RequiredReturn, 12.0, 18.0, 0.01)) << t.m_RequiredReturn;
            EXPECT_TRUE(OnGrid(t.m_GrowthRate, 3.0, 7.0, 0.01)) << t.m_GrowthRate;
            if (id == 1705) {
                EXPECT_EQ(t.m_SupernormalGrowthRate, 0.0f);
            } else {
                EXPECT_TRUE(OnGrid(t.m_SupernormalGrowthRate, 8.0, 10.0, 0.01))
                    << t.m_SupernormalGrowthRate;
            }
            // The required return stays at least five points above growth, with float slack, so k
            // − g is never zero or negative.
            EXPECT_GE(t.m_RequiredReturn - t.m_GrowthRate, 5.0f - 1e-4f);
            // Slots past the forecast years, and every slot of a non-table id, must stay zero.
            for (std::size_t i = 0; i < CSV::kMaxYears; ++i) {
                if (IsTable(id) && static_cast<int>(i) < n) {
                    EXPECT_TRUE(OnGrid(t.m_CashFlows[i], 3.3, 5.7, 0.1)) << t.m_CashFlows[i];
                } else {
                    EXPECT_EQ(t.m_CashFlows[i], 0.0f) << "slot " << i;
                }
            }
            if (IsTable(id)) {
                EXPECT_TRUE(OnGrid(t.m_ForecastDividend, 3.3, 5.7, 0.1)) << t.m_ForecastDividend;
            }
            EXPECT_TRUE(t.m_NameIdx >= 0 && t.m_NameIdx < 146) << t.m_NameIdx;
            EXPECT_TRUE(t.m_CorpIdx >= 0 && t.m_CorpIdx < 141) << t.m_CorpIdx;
            ExpectResultsFollowFromInputs(t, id);

            // The options: the correct one the result rounded once, all four reading apart.
            t.BuildAnswers();
            // The correct option must be the solution rounded once, not rounded again from a
            // stored single.
            EXPECT_EQ(t.FormatAnswer(t.CorrectIdx()),
                      test::OptionOnce(*test::FormOf(id), t.CorrectSolution()));
            const std::vector<std::string> options = Options(t);
            // Four distinct texts show that no wrong option reads the same as another option.
            EXPECT_EQ(std::set<std::string>(options.begin(), options.end()).size(), 4u)
                << options[0] << " | " << options[1] << " | " << options[2] << " | " << options[3];
        }
    }
    // Across all the seeds, every forecast length from 2 to 7 and both periods must turn up.
    EXPECT_EQ(yearsSeen, (std::set<int>{2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(periodsSeen, (std::set<int>{1, 2}));
    EXPECT_TRUE(dialogs.Shown().empty());
}

// --- The class ------------------------------------------------------------------------------

class StockValuationClass : public test::MarovinTest {};

TEST_F(StockValuationClass, ANewObjectAwaitsItsIdWithFourOptions) {
    // With an empty script, the constructor and setTemplateId run with no draws on offer.
    ScriptedRandom noDraws;
    ScopedRandomSource guard(noDraws);
    TestableCSV t;
    // "SV1" is the record tag that the round trips below pass to RoundTrip.
    EXPECT_EQ(t.Name(), "SV1");
    EXPECT_EQ(t.templateId(), -1);
    EXPECT_EQ(t.numAns(), 4);
    EXPECT_EQ(t.NumProbs(), 3);
    EXPECT_EQ(t.m_PresentValue, 0.0f);
    EXPECT_EQ(t.m_ForecastYears, 0);
    EXPECT_EQ(t.m_CashFlows, CSV::Amounts{});
    // Setting the id only stores it.
    for (const std::int16_t id : {std::int16_t{2109}, std::int16_t{1706}, std::int16_t{-1}}) {
        t.setTemplateId(id);
        EXPECT_EQ(t.templateId(), id);
        EXPECT_EQ(t.numAns(), 4);
        EXPECT_EQ(t.NumProbs(), 3);
    }
    EXPECT_TRUE(dialogs.Shown().empty());
}

TEST_F(StockValuationClass, ServesItsSixteenIds) {
    // The scan covers the ranges around both groups of ids, so a neighbour served by mistake would
    // show.
    for (int id = 1690; id <= 2130; ++id) {
        SCOPED_TRACE(id);
        const bool served = (id >= 2100 && id <= 2113) || id == 1705 || id == 1706;
        EXPECT_EQ(CSV::Serves(static_cast<std::int16_t>(id)), served);
    }
}

// --- Answers --------------------------------------------------------------------------------

// A problem with a different value in every field, so that a field answered, written or read
// in another's place shows. The values need not agree with each other.
void SetProblem(TestableCSV& t, std::int16_t years) {
    // Each value differs from every other, so a field read in another's place fails a comparison.
    t.m_LastDividend = 4.35f;
    t.m_ForecastDividend = 5.126f;
    t.m_HoldingYears = 6;
    t.m_GrowthRate = 4.27f;
    t.m_SupernormalGrowthRate = 9.13f;
    t.m_ForecastYears = years;
    // Four amounts are set, one more than a three-year table shows, so storing the fourth would
    // show.
    t.m_CashFlows = {4.5f, 5.1f, 3.7f, 9.9f};
    t.m_HorizonPrice = 48.73f;
    t.m_PresentValue = 41.26f;
    t.m_QuarterlyDividend = 1.2815f;
    t.m_QuarterlyGrowthRate = 1.0675f;
    t.m_QuarterlyReturn = 0.04173f;
    t.m_RequiredReturn = 15.62f;
    t.m_FutureValue = 62.81f;
    t.m_NameIdx = 17;
    t.m_CorpIdx = 3;
    t.m_PeriodIndex = 2;
}

class StockValuationAnswers : public test::MarovinTest {
protected:
    CNameList names;
};

// Each id answers with what the figures its question prints give, worked by hand from the problem
// SetProblem sets over three years: D0 $4.35, D1 $5.126, growth 4.27%, supernormal growth 9.13%,
// the table $4.50, $5.10 and $3.70, a price after them of $48.73, a price today of $41.26, a
// quarterly dividend of $1.2815 printed $1.281 and a quarterly growth of 1.0675% printed 1.07%,
// and a required return of 15.62%.
TEST_F(StockValuationAnswers, EachIdAnswersWithWhatItsPrintedFiguresGive) {
    // The hand figures use r, g and gs as fractions, and the price of $41.26 that SetProblem
    // stores.
    const double r = 0.1562;
    const double g = 0.0427;
    const double gs = 0.0913;
    const double d0 = 4.35;
    const double price = 41.26;
    const double table[] = {4.5, 5.1, 3.7};
    // Sums the first three years' amounts, each discounted at r, for whatever amount function it
    // is given.
    const auto discounted = [&](const auto& amount) {
        double sum = 0.0;
        for (int t = 1; t <= 3; ++t) {
            sum += amount(t) / std::pow(1.0 + r, t);
        }
        return sum;
    };
    const auto tableAmount = [&](int t) { return table[t - 1]; };
    const auto supernormal = [&](int t) { return d0 * std::pow(1.0 + gs, t); };
    const double after = std::pow(1.0 + r, 3);
    // 2111 solves price = d0(1 + g) / (r − g) for g, giving (r·price − d0) / (price + d0). 2101
    // and 2109 use the printed 1.281 and 1.07 %, not the stored 1.2815 and 1.0675.
    const test::HandAnswer cases[] = {
        {1705, 1, discounted([&](int) { return d0; }) + d0 * (1.0 + g) / (r - g) / after},
        {1706, 1, discounted(tableAmount) + 3.7 * (1.0 + g) / (r - g) / after},
        {2100, 1, 5.126 / (r - g)},
        {2101, 1, 1.281 / (r / 4.0 - g / 4.0)},
        {2102, 1, d0 * (1.0 + g) / (r - g)},
        {2103, 1, 5.126 / (r - g)},
        {2104, 1, discounted(supernormal) + 48.73 / after},
        {2105, 1, discounted(tableAmount) + 48.73 / after},
        {2106, 1, discounted(supernormal) + supernormal(3) * (1.0 + g) / (r - g) / after},
        {2107, 1, discounted(tableAmount) + 3.7 * (1.0 + g) / (r - g) / after},
        {2108, 1, 100.0 * (d0 * (1.0 + g) / price + g)},
        // The effective annual rate of the quarterly return.
        {2109, 1, 100.0 * (std::pow(1.0 + 1.281 / price + 0.0107, 4) - 1.0)},
        {2110, 1, 100.0 * (r - 5.126 / price)},
        {2111, 1, 100.0 * (r * price - d0) / (price + d0)},
        {2112, 1, discounted(tableAmount)},
        {2113, 1, 4.5 * (1.0 + r) * (1.0 + r) + 5.1 * (1.0 + r) + 3.7},
    };
    // A tolerance of 1e-10 demands the same arithmetic as the hand figures, not merely a close
    // value.
    test::ExpectEachIdAnswersWithTheHandFigure<TestableCSV>(
        cases, [](TestableCSV& t) { SetProblem(t, 3); }, 1e-10);
    EXPECT_TRUE(dialogs.Shown().empty());
}

// Examples of the rounding: 39.996 reads $40.00, 0.004 reads $0.00, 4.999 reads 5.00%, and figures
// above a thousand take a separator.
TEST_F(StockValuationAnswers, OptionsShowTheUnitOfTheirId) {
    // Prices to the cent, rates to the hundredth of a percent, the streams in $ million.
    const test::ShownOption cases[] = {
        {2100, "42", "$42.00"},
        {2101, "39.996", "$40.00"},
        {2102, "56.1234", "$56.12"},
        {2103, "1234.567", "$1,234.57"},
        {2104, "44.08318", "$44.08"},
        {2105, "0.004", "$0.00"},
        {2106, "45.91304", "$45.91"},
        {2107, "61.5", "$61.50"},
        {1705, "38.26087", "$38.26"},
        {1706, "1000000", "$1,000,000.00"},
        {2108, "15.62", "15.62%"},
        {2109, "15.86504", "15.87%"},
        {2110, "4.999", "5.00%"},
        {2111, "3", "3.00%"},
        {2112, "9.560286", "$9.56 million"},
        {2113, "1234.5", "$1,234.50 million"},
    };
    test::ExpectOptionsShown<TestableCSV>(cases, {"7", "7", "", "7"}, 2);
    EXPECT_TRUE(dialogs.Shown().empty());
}

TEST_F(StockValuationAnswers, IdsOutsideTheClassAreReported) {
    const Message periodBox{"CalcPeriod:  unknown template", kProgramTitle};
    for (const std::int16_t id : kOutside) {
        SCOPED_TRACE(id);
        // Dialogs are cleared for each id, so only that id's boxes are compared.
        dialogs.Clear();
        TestableCSV t;
        SetProblem(t, 3);
        t.setTemplateId(id);
        // Four answers are stored, so FormatAnswer(0) has a slot to read even though it returns an
        // empty text.
        t.m_Answers = {"1", "2", "3", "4"};
        EXPECT_EQ(t.CalcPeriod(), 0);
        EXPECT_TRUE(IsEmpty(t.CorrectSolution()));
        EXPECT_EQ(t.FormatAnswer(0), "");
        // The three calls leave exactly these three boxes, in this order.
        EXPECT_EQ(dialogs.Shown(), (std::vector<Message>{periodBox,
                                                         {"Unknown local template", kProgramTitle},
                                                         {"Incorrect template", kProgramTitle}}));
    }
}

TEST_F(StockValuationAnswers, TheDrawOfAnIdOutsideTheClassRunsToItsEnd) {
    for (const std::int16_t id : kOutside) {
        SCOPED_TRACE(id);
        dialogs.Clear();
        CountingRandom source(static_cast<std::uint32_t>(id) + 11u);
        ScopedRandomSource guard(source);
        TestableCSV t;
        t.SetListObject(&names);
        t.setTemplateId(id);
        t.InitForVars();
        // Holding years, required return, supernormal and growth rates, last dividend, names.
        EXPECT_EQ(source.draws, 7);
        EXPECT_EQ(dialogs.Shown(),
                  (std::vector<Message>{{"CalcPeriod:  unknown template", kProgramTitle}}));
        EXPECT_EQ(t.m_PeriodIndex, 0);
        EXPECT_EQ(t.m_ForecastYears, 0);
        // An outside id's year amount is 1.0, and its horizon price is that amount over k − g.
        // With rates in percent that is 100 / (R − G): R 15 and G 5 give 10.
        EXPECT_EQ(t.m_ForecastDividend, 1.0f);
        EXPECT_NEAR(t.m_HorizonPrice, 100.0 / (t.m_RequiredReturn - t.m_GrowthRate), 1e-4);
        // An outside id's present value is 0, so compounding it leaves a future value of 0.
        EXPECT_EQ(t.m_PresentValue, 0.0f);
        EXPECT_EQ(t.m_FutureValue, 0.0f);
    }
}

// --- The record -----------------------------------------------------------------------------

// A block as the problem-file format lays it out, built number by number, little-endian.
class Block {
public:
    // The cast to 16 unsigned bits keeps the two's-complement pattern, so −1 writes 0xFF 0xFF and
    // 3 writes 0x03 0x00.
    Block& Integer(std::int16_t value) {
        const auto bits = static_cast<std::uint16_t>(value);
        m_bytes += static_cast<char>(bits & 0xFFu);
        m_bytes += static_cast<char>(bits >> 8);
        return *this;
    }
    Block& Single(float value) {
        // Writes the IEEE single's bit pattern, low byte first, as four bytes.
        const auto bits = std::bit_cast<std::uint32_t>(value);
        for (int shift = 0; shift < 32; shift += 8) {
            m_bytes += static_cast<char>((bits >> shift) & 0xFFu);
        }
        return *this;
    }
    Block& Text(const std::string& text) {
        // Each text ends with '#', with no length before it.
        m_bytes += text + "#";
        return *this;
    }
    const std::string& Bytes() const { return m_bytes; }

private:
    std::string m_bytes;
};

// Every stored field of `back` as `t` holds it.
void ExpectSameProblem(const TestableCSV& back, const TestableCSV& t) {
    EXPECT_EQ(back.m_LastDividend, t.m_LastDividend);
    EXPECT_EQ(back.m_ForecastDividend, t.m_ForecastDividend);
    EXPECT_EQ(back.m_HoldingYears, t.m_HoldingYears);
    EXPECT_EQ(back.m_GrowthRate, t.m_GrowthRate);
    EXPECT_EQ(back.m_SupernormalGrowthRate, t.m_SupernormalGrowthRate);
    EXPECT_EQ(back.m_ForecastYears, t.m_ForecastYears);
    EXPECT_EQ(back.m_HorizonPrice, t.m_HorizonPrice);
    EXPECT_EQ(back.m_PresentValue, t.m_PresentValue);
    EXPECT_EQ(back.m_QuarterlyDividend, t.m_QuarterlyDividend);
    EXPECT_EQ(back.m_QuarterlyGrowthRate, t.m_QuarterlyGrowthRate);
    EXPECT_EQ(back.m_QuarterlyReturn, t.m_QuarterlyReturn);
    EXPECT_EQ(back.m_RequiredReturn, t.m_RequiredReturn);
    EXPECT_EQ(back.m_FutureValue, t.m_FutureValue);
    EXPECT_EQ(back.m_NameIdx, t.m_NameIdx);
    EXPECT_EQ(back.m_CorpIdx, t.m_CorpIdx);
    EXPECT_EQ(back.m_PeriodIndex, t.m_PeriodIndex);
    EXPECT_EQ(back.ProblemChoice(), t.ProblemChoice());
    EXPECT_EQ(back.CorrectIdx(), t.CorrectIdx());
    EXPECT_EQ(back.m_Answers, t.m_Answers);
}

using StockValuationRecord = test::RecordTest;

TEST_F(StockValuationRecord, TheBlockIsLaidOutAsTheFileFormatHasIt) {
    struct Case {
        const char* what;
        std::int16_t id;
        std::int16_t years;
        std::vector<float> table; // what the block carries of the table
        std::size_t fixedBytes;
    };
    // The fixed part is 60 bytes: five integers of 2 bytes and ten singles of 4. A three-year
    // table adds 3 × 4 = 12, giving 72.
    const Case cases[] = {
        // The fourth slot holds an amount too, which no three-year table shows or stores.
        {"a three-year table", 2113, 3, {4.5f, 5.1f, 3.7f}, 72},
        {"three forecast years by formula, no table", 2104, 3, {}, 60},
        {"constant growth: no forecast years", 2100, 0, {}, 60},
    };
    const AnswerSlots answers = {"41.26", "45.386", "37.134", "49.512"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestableCSV t;
        SetProblem(t, c.years);
        t.setTemplateId(c.id);
        // The wording 3 and correct slot 1 differ from every other integer in the block, so a swap
        // would show.
        t.m_ProbChoice = 3;
        t.m_CorrectIdx = 1;
        t.m_Answers = answers;
        // advanced is how far the writer says it moved, which must be the block's full length.
        const auto [bytes, advanced] = test::WriteBlock(t);

        Block expected;
        expected.Integer(c.id).Single(4.35f).Single(5.126f).Integer(6).Single(4.27f);
        expected.Single(9.13f).Integer(c.years);
        for (const float amount : c.table) {
            expected.Single(amount);
        }
        expected.Single(48.73f).Single(41.26f).Single(1.2815f).Single(1.0675f).Single(0.04173f);
        expected.Single(15.62f).Single(62.81f);
        expected.Integer(17).Integer(3).Integer(2); // person, corporation, period
        expected.Integer(3).Integer(1);             // wording, correct slot
        // The fixed part is checked before the texts are added, so a miscounted layout fails here
        // with a clear size.
        ASSERT_EQ(expected.Bytes().size(), c.fixedBytes);
        for (const std::string& a : answers) {
            expected.Text(a);
        }
        EXPECT_EQ(bytes, expected.Bytes());
        EXPECT_EQ(advanced, static_cast<std::int32_t>(bytes.size()));
    }
}

TEST_F(StockValuationRecord, AProblemReadBackIsTheProblemWritten) {
    for (const std::int16_t id : kIds) {
        SCOPED_TRACE(id);
        TestableCSV t;
        t.SetListObject(&names);
        t.setTemplateId(id);
        t.InitForVars();
        // 1 + id % 3 spreads the wordings 1 to 3 across the ids.
        t.setProblemChoice(static_cast<std::int16_t>(1 + id % 3));
        t.FormatForVars();
        const std::string question = t.GenerateQuestion();
        EXPECT_FALSE(question.empty());
        t.BuildAnswers();

        TestableCSV back;
        back.SetListObject(&names);
        back.setTemplateId(id);
        // RoundTrip returns true when the read consumes exactly the bytes written.
        EXPECT_TRUE(RoundTrip(t, back, "SV1")) << "the block read is as long as the block written";

        EXPECT_EQ(back.templateId(), id);
        ExpectSameProblem(back, t);
        EXPECT_EQ(back.m_CashFlows, t.m_CashFlows);
        EXPECT_EQ(Options(back), Options(t));
        back.FormatForVars();
        // The question regenerated from the read-back fields must match, word for word, the
        // question generated before writing.
        EXPECT_EQ(back.GenerateQuestion(), question);
    }
    EXPECT_TRUE(dialogs.Shown().empty());
}

TEST_F(StockValuationRecord, OnlyTheTableIdsStoreTheirTable) {
    for (const std::int16_t id : kIds) {
        SCOPED_TRACE(id);
        TestableCSV t;
        SetProblem(t, 3);
        t.setTemplateId(id);
        t.setProblemChoice(1);
        t.m_Answers = {"1", "2", "3", "4"};
        TestableCSV back;
        back.setTemplateId(id);
        EXPECT_TRUE(RoundTrip(t, back, "SV1"));
        ExpectSameProblem(back, t);
        // These are the first three of SetProblem's four amounts, since a three-year table stores
        // no more than three.
        const CSV::Amounts stored = {4.5f, 5.1f, 3.7f};
        EXPECT_EQ(back.m_CashFlows, IsTable(id) ? stored : CSV::Amounts{});
    }
}

TEST_F(StockValuationRecord, TheIdInTheBlockIsPassedOver) {
    TestableCSV t;
    SetProblem(t, 0);
    t.setTemplateId(2100);
    t.m_Answers = {"15.62", "17.182", "12.496", "14.058"};
    TestableCSV back;
    // The window's id, 2108, is kept rather than the block's 2100, so the same answer reads as a
    // rate.
    test::ExpectTheWindowsIdKept(t, back, 2108, "SV1", "15.62%");
}

TEST_F(StockValuationRecord, ATableLongerThanItsSlotsIsDamagedAndReadToItsEnd) {
    // Never written for a drawn problem: nine years against eight slots. Written back, the
    // ninth amount would be lost, so the record is damaged; the reader keeps the slots it has
    // and passes over the rest, so the fields after the table still line up. Eight years fit
    // the slots but no draw gives them (2 to 7 do): damaged too, and read to its end alike.
    for (const std::int16_t years : std::initializer_list<std::int16_t>{8, 9}) {
        SCOPED_TRACE(years);
        TestableCSV t;
        SetProblem(t, years);
        // Eight amounts fill every slot, so a ninth year has nothing left to hold it.
        t.m_CashFlows = {3.3f, 3.4f, 3.5f, 3.6f, 3.7f, 3.8f, 3.9f, 4.0f};
        t.setTemplateId(2112);
        t.setProblemChoice(1);
        t.m_Answers = {"41.26", "45.386", "37.134", "49.512"};
        const std::string texts = "41.26#45.386#37.134#49.512#";
        // Example: nine years give 60 + 36 + 27 = 123 bytes, and eight years give 119.
        EXPECT_EQ(test::WriteBlock(t).bytes.size(),
                  60u + 4u * static_cast<std::size_t>(years) + texts.size());
        TestableCSV back;
        back.setTemplateId(2112);
        // A false result marks the record as damaged, yet the fields after the table must still
        // read back in line.
        EXPECT_FALSE(RoundTrip(t, back, "SV1"));
        ExpectSameProblem(back, t);
        EXPECT_EQ(back.m_CashFlows, t.m_CashFlows);
    }
}

} // namespace
} // namespace marovin::csv_test
