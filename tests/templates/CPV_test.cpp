#include "templates/corporate/CPV.h"

#include "core/CNameList.h"
#include "core/ProblemRunner.h"
#include "platform/Numbers.h"
#include "support/MarovinTest.h"
#include "support/TempFolder.h"
#include "templates/DrawTest.h"
#include "templates/RecordTest.h"
#include "templates/SubTopicTable.h"
#include "templates/ReferencePagesTest.h"
#include "templates/TestableCPV.h"
#include "templates/WorksheetTest.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace marovin::cpv_test {
namespace {

using test::At;
using test::Cell;
using test::OnGrid;
using test::RecordingEquationForm;
using test::RoundTrip;
using test::TestableCPV;

// --- Independent computations, in double precision --------------------------------------------

// Sum of flows[t] / (1 + r)^t for t = 1..n, less the cost.
double NetPresentValue(double cost, double r, const std::vector<double>& flows) {
    double pv = 0.0;
    for (std::size_t t = 1; t <= flows.size(); ++t) {
        pv += flows[t - 1] / std::pow(1.0 + r, static_cast<double>(t));
    }
    return pv - cost;
}

// The rate that makes the net present value 0, by bisection between -99 % and 1000 %: the
// value falls as the rate rises while every flow is positive after the cost.
double RateByBracketing(double cost, const std::vector<double>& flows) {
    double low = -0.99;
    double high = 10.0;
    for (int i = 0; i < 200; ++i) {
        const double mid = (low + high) / 2.0;
        (NetPresentValue(cost, mid, flows) > 0.0 ? low : high) = mid;
    }
    return (low + high) / 2.0;
}

double AnnuityOf(double r, int n) {
    return (1.0 - std::pow(1.0 + r, -n)) / r;
}

// --- Procedures ---------------------------------------------------------------------------------

class ProjectValuationProcedures : public test::MarovinTest {};

TEST_F(ProjectValuationProcedures, FiguresWorkedByHand) {
    CPV::Flows three{};
    three[1] = 1.0f;
    three[2] = 2.0f;
    three[3] = 3.0f;
    CPV::Flows eleven{};
    for (std::size_t t = 1; t <= 10; ++t) {
        eleven[t] = 1.0f;
    }
    const test::HandFigure figures[] = {
        // (8.5 - 4.5) x 0.6 + 0.4 x 1.7: the margin after tax plus the tax saved by depreciation.
        {"operating cash flow", CPV::CalcOperatingCashFlow(8.5f, 4.5f, 0.4f, 1.7f), 3.08, 1e-6},
        {"no depreciation", CPV::CalcOperatingCashFlow(9.0f, 4.0f, 0.35f, 0.0f), 3.25, 1e-6},
        {"working capital", CPV::CalcSumLess(1.8f, 1.2f, 1.1f), 1.9, 1e-6},
        {"annuity factor, 10% for 5 years", CPV::CalcAnnuityFactor(0.1f, 5), 3.790787, 1e-6},
        {"equivalent annual cost", CPV::CalcEAC(10.0f, 3.790787f), 2.637975, 1e-6},
        {"discounted 1, 2, 3 at 10%", CPV::DiscountedSum(three, 0.1f, 3),
         1.0 / 1.1 + 2.0 / 1.21 + 3.0 / 1.331, 1e-6},
        {"the first two years only", CPV::DiscountedSum(three, 0.1f, 2), 1.0 / 1.1 + 2.0 / 1.21,
         1e-6},
        // The problem holds ten years: an eleventh and twelfth count as nothing.
        {"twelve years of a ten-year store", CPV::DiscountedSum(eleven, 0.1f, 12),
         AnnuityOf(0.1, 10), 1e-5},
    };
    test::ExpectHandFigures(figures);
}

TEST_F(ProjectValuationProcedures, RatesOfReturnAgreeWithBracketing) {
    struct Case {
        const char* what;
        float cost;
        std::vector<double> flows;
    };
    const Case cases[] = {
        // Less back than was paid: a negative rate, about -20.11 %.
        {"0.9505 a year for 5 years against 9.799",
         9.799f,
         {0.9505, 0.9505, 0.9505, 0.9505, 0.9505}},
        {"a level stream", 8.0f, {2.5, 2.5, 2.5, 2.5, 2.5, 2.5}},
        {"a growing stream", 7.3f, {1.5, 1.6, 1.7, 1.8, 1.9, 2.0, 2.1, 2.2, 2.3}},
        {"an uneven stream", 9.0f, {3.0, -0.5, 4.0, 2.0, 1.0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CPV::Flows flows{};
        for (std::size_t t = 0; t < c.flows.size(); ++t) {
            flows[t + 1] = static_cast<float>(c.flows[t]);
        }
        std::vector<double> stored;
        for (std::size_t t = 0; t < c.flows.size(); ++t) {
            stored.push_back(flows[t + 1]);
        }
        const std::optional<double> rate =
            CPV::RateOfReturn(c.cost, flows, static_cast<std::int16_t>(c.flows.size()));
        ASSERT_TRUE(rate);
        EXPECT_NEAR(*rate, RateByBracketing(c.cost, stored), 1e-7);
    }
    CPV::Flows level{};
    level.fill(0.9505f);
    EXPECT_NEAR(*CPV::RateOfReturn(9.799f, level, 5) * 100.0, -20.11, 0.005);
    // Nothing comes back: no rate.
    EXPECT_FALSE(CPV::RateOfReturn(8.0f, CPV::Flows{}, 5));
}

// --- The draw -----------------------------------------------------------------------------------

class ProjectValuationDraw : public test::MarovinTest {
protected:
    TestableCPV Drawn(std::int16_t id, std::uint32_t seed) {
        SeedRandom(seed * 7919u + static_cast<std::uint32_t>(id));
        TestableCPV t;
        t.SetListObject(&names);
        t.setTemplateId(id);
        t.InitForVars();
        return t;
    }
    CNameList names;
};

TEST_F(ProjectValuationDraw, InputsLieOnTheirGrids) {
    std::set<int> lives;
    for (const std::int16_t id : CPV::ServedIds()) {
        for (std::uint32_t seed = 1; seed <= 40; ++seed) {
            SCOPED_TRACE(testing::Message() << id << " seed " << seed);
            const TestableCPV t = Drawn(id, seed);
            lives.insert(t.m_Years);
            EXPECT_GE(t.m_Years, 5);
            EXPECT_LE(t.m_Years, 9);
            EXPECT_TRUE(OnGrid(t.m_DiscountRate, 8.0, 15.0, 0.1));
            EXPECT_TRUE(OnGrid(t.m_GrowthRate, 3.0, 7.0, 0.1));
            EXPECT_TRUE(OnGrid(t.m_TaxRate, 30.0, 50.0, 0.1));
            EXPECT_TRUE(OnGrid(t.m_InitialCost, 7.3, 9.799, 0.001));
            EXPECT_TRUE(OnGrid(t.m_BookValue, 1.0, 2.599, 0.001));
            EXPECT_TRUE(OnGrid(t.m_MarketValue, 1.0, 2.599, 0.001));
            EXPECT_TRUE(OnGrid(t.m_Revenues, 7.5, 9.599, 0.001));
            EXPECT_TRUE(OnGrid(t.m_Costs, 3.5, 5.599, 0.001));
            EXPECT_TRUE(OnGrid(t.m_Payables, 1.0, 1.409, 0.001));
            EXPECT_TRUE(OnGrid(t.m_Receivables, 1.6, 2.009, 0.001));
            EXPECT_TRUE(OnGrid(t.m_Inventories, 1.0, 1.409, 0.001));
            EXPECT_FALSE(t.m_Industry.empty());
        }
    }
    EXPECT_EQ(lives, (std::set<int>{5, 6, 7, 8, 9}));
}

// Every result of a drawn problem worked again from its inputs, in double precision: the
// depreciation, the working capital, the operating cash flow, the yearly flows by sub-topic, the
// net present value, the rate of return by bracketing, the profitability index and the
// equivalent annual cost.
TEST_F(ProjectValuationDraw, ResultsFollowFromTheInputs) {
    for (const std::int16_t id : CPV::ServedIds()) {
        for (std::uint32_t seed = 1; seed <= 30; ++seed) {
            SCOPED_TRACE(testing::Message() << id << " seed " << seed);
            const TestableCPV t = Drawn(id, seed);
            const int n = t.m_Years;
            const double r = t.m_DiscountRate / 100.0;
            const double g = t.m_GrowthRate / 100.0;
            const double tax = t.m_TaxRate / 100.0;
            const double dep =
                OneOf(id, {2404, 2405, 2408, 2412}) ? t.m_InitialCost / static_cast<float>(n)
                : id == 2406 ? (t.m_InitialCost - t.m_BookValue) / static_cast<float>(n)
                             : 0.0;
            EXPECT_NEAR(t.m_Depreciation, dep, 1e-6);
            const double wc = t.m_Receivables + t.m_Inventories - t.m_Payables;
            EXPECT_NEAR(t.m_WorkingCapital, wc, 1e-6);
            const double ocf = (t.m_Revenues - t.m_Costs) * (1.0 - tax) + tax * dep;
            EXPECT_NEAR(t.m_OperatingCashFlow, ocf, 1e-5);

            std::vector<double> flows;
            for (int i = 1; i <= n; ++i) {
                double flow = ocf;
                if (OneOf(id, {2402, 2410, 2401, 2409, 2414})) {
                    flow = ocf * std::pow(1.0 + g, i - 1);
                }
                if (OneOf(id, {2405, 2412})) {
                    flow += i == 1 ? -wc : i == n ? wc : 0.0;
                }
                if (id == 2406 && i == n) {
                    flow += t.m_MarketValue - (t.m_MarketValue - t.m_BookValue) * tax;
                }
                const double stored = t.m_CashFlows[static_cast<std::size_t>(i)];
                if (OneOf(id, {2401, 2409, 2414}) && i > 1) {
                    // Noise in thousandths, -2.000 to +2.099.
                    const double noise = stored - flow;
                    EXPECT_GE(noise, -2.0001) << "year " << i;
                    EXPECT_LE(noise, 2.0991) << "year " << i;
                    flow = stored;
                }
                EXPECT_NEAR(stored, flow, 1e-5) << "year " << i;
                flows.push_back(flow);
            }
            for (std::size_t slot = static_cast<std::size_t>(n) + 1; slot < t.m_CashFlows.size();
                 ++slot) {
                EXPECT_EQ(t.m_CashFlows[slot], 0.0f) << "slot " << slot;
            }
            EXPECT_EQ(t.m_FirstCashFlow, t.m_CashFlows[1]);

            const double npv = NetPresentValue(t.m_InitialCost, r, flows);
            EXPECT_NEAR(t.m_NPV, npv, 1e-4);
            const double pv = npv + t.m_InitialCost;
            EXPECT_NEAR(t.m_PI, pv / t.m_InitialCost, 1e-6);
            EXPECT_NEAR(t.m_AnnuityFactor, AnnuityOf(r, n), 1e-5);
            EXPECT_NEAR(t.m_PVCosts, t.m_InitialCost + pv, 1e-4);
            EXPECT_NEAR(t.m_EAC, (t.m_InitialCost + pv) / AnnuityOf(r, n), 1e-4);
            if (id >= 2407 && id <= 2410) {
                EXPECT_NEAR(t.m_IRR, 100.0 * RateByBracketing(t.m_InitialCost, flows), 1e-3);
            } else {
                EXPECT_EQ(t.m_IRR, 0.0f);
            }
        }
    }
    EXPECT_TRUE(dialogs.Shown().empty());
}

// The noisy streams draw the program's generator once a year as the others would, so every
// draw after the stream (the names, the wording, the answers) keeps its place.
TEST_F(ProjectValuationDraw, EveryIdTakesItsDrawsInOrder) {
    for (const std::int16_t id : CPV::ServedIds()) {
        SCOPED_TRACE(id);
        ScriptedRandom draws;
        draws.Push(Cell(1, 9)); // software industry
        draws.Push(Cell(2, 5)); // 10 - 3: seven years
        for (int k = 0; k < 11; ++k) {
            draws.Push(0.5f);
        }
        if (OneOf(id, {2401, 2409, 2414})) {
            for (int year = 2; year <= 7; ++year) {
                draws.Push(0.5f);
            }
        }
        draws.Push(Cell(5, 146));
        draws.Push(Cell(13, 141));
        ScopedRandomSource guard(draws);
        TestableCPV t;
        t.SetListObject(&names);
        t.setTemplateId(id);
        t.InitForVars();
        EXPECT_EQ(draws.Remaining(), 0u);
        EXPECT_EQ(t.m_Industry, "software industry");
        EXPECT_EQ(t.m_Years, 7);
        // The middle of each grid: Int(0.5 K) points above the first.
        EXPECT_FLOAT_EQ(t.m_DiscountRate, 11.5f);
        EXPECT_FLOAT_EQ(t.m_GrowthRate, 5.0f);
        EXPECT_FLOAT_EQ(t.m_TaxRate, 40.0f);
        EXPECT_FLOAT_EQ(t.m_InitialCost, 8.55f);
        EXPECT_FLOAT_EQ(t.m_BookValue, 1.8f);
        EXPECT_FLOAT_EQ(t.m_Revenues, 8.55f);
        EXPECT_FLOAT_EQ(t.m_Inventories, 1.205f);
        EXPECT_EQ(t.m_NameIdx, 5);
        EXPECT_EQ(t.m_CorpIdx, 13);
    }
}

// --- The record ---------------------------------------------------------------------------------

using ProjectValuationRecord = test::RecordTest;

// The block byte for byte: the id, the industry and its "#", the life, fifteen inputs and six
// results as singles, the two name indices, the wording, the correct slot and the options.
TEST_F(ProjectValuationRecord, TheBlockHoldsEveryFieldInItsPlace) {
    SeedRandom(11);
    TestableCPV t = test::DrawProblem<TestableCPV>(names, 2406, 3);
    const test::WrittenBlock block = test::WriteBlock(t);
    const std::string& b = block.bytes;
    EXPECT_EQ(At<std::int16_t>(b, 0), 2406);
    const int afterIndustry = 2 + static_cast<int>(t.m_Industry.size()) + 1;
    EXPECT_EQ(b.substr(2, t.m_Industry.size() + 1), t.m_Industry + "#");
    EXPECT_EQ(At<std::int16_t>(b, afterIndustry), t.m_Years);
    const float singles[] = {t.m_DiscountRate,
                             t.m_GrowthRate,
                             t.m_TaxRate,
                             t.m_InitialCost,
                             t.m_BookValue,
                             t.m_MarketValue,
                             t.m_Depreciation,
                             t.m_Revenues,
                             t.m_Costs,
                             t.m_Payables,
                             t.m_Receivables,
                             t.m_Inventories,
                             t.m_WorkingCapital,
                             t.m_OperatingCashFlow,
                             t.m_FirstCashFlow,
                             t.m_NPV,
                             t.m_IRR,
                             t.m_PI,
                             t.m_AnnuityFactor,
                             t.m_PVCosts,
                             t.m_EAC};
    int at = afterIndustry + 2;
    for (const float x : singles) {
        SCOPED_TRACE(at);
        EXPECT_EQ(At<float>(b, at), x);
        at += 4;
    }
    EXPECT_EQ(At<std::int16_t>(b, at), t.m_NameIdx);
    EXPECT_EQ(At<std::int16_t>(b, at + 2), t.m_CorpIdx);
    EXPECT_EQ(At<std::int16_t>(b, at + 4), 3);
    EXPECT_EQ(At<std::int16_t>(b, at + 6), t.m_CorrectIdx);
    std::string answers;
    for (const std::string& a : t.Answers()) {
        answers += a + "#";
    }
    EXPECT_EQ(b.substr(static_cast<std::size_t>(at + 8)), answers);
    // 96 bytes besides the industry and the option texts.
    EXPECT_EQ(block.advanced, 96 + static_cast<int>(t.m_Industry.size() + 1 + answers.size()));
}

// What a student sees of a stored problem is what was drawn: the table, the question, the
// options and the worksheet's results, the noisy streams included.
TEST_F(ProjectValuationRecord, AStoredProblemKeepsItsFlowsAnswersAndWorksheet) {
    for (const std::int16_t id : CPV::ServedIds()) {
        for (std::uint32_t seed = 1; seed <= 15; ++seed) {
            SCOPED_TRACE(testing::Message() << id << " seed " << seed);
            SeedRandom(seed * 104729u + static_cast<std::uint32_t>(id));
            TestableCPV t;
            t.SetListObject(&names);
            t.setTemplateId(id);
            const std::int16_t wording = static_cast<std::int16_t>(seed % 6 + 1);
            const ProblemText shown = RunNewProblem(t, wording);

            TestableCPV back;
            back.SetListObject(&names);
            back.setTemplateId(id);
            ASSERT_TRUE(RoundTrip(t, back, "PV1"));
            EXPECT_EQ(back.CashFlows(), t.CashFlows());
            back.FormatForVars();
            EXPECT_EQ(back.GenerateQuestion(), shown.question);
            EXPECT_EQ(test::Options(back), shown.options);
            EXPECT_EQ(back.CorrectIdx(), t.CorrectIdx());

            RecordingEquationForm drawn;
            t.DisplayEquation(drawn);
            t.SolveEquation(drawn, drawn.vars);
            RecordingEquationForm stored;
            back.DisplayEquation(stored);
            back.SolveEquation(stored, stored.vars);
            ASSERT_EQ(stored.assigned.size(), drawn.assigned.size());
            for (std::size_t k = 0; k < drawn.assigned.size(); ++k) {
                EXPECT_EQ(stored.assigned[k].first, drawn.assigned[k].first);
                EXPECT_EQ(test::Typed(stored.assigned[k].second),
                          test::Typed(drawn.assigned[k].second));
            }
        }
    }
    EXPECT_TRUE(dialogs.Shown().empty());
}

TEST_F(ProjectValuationRecord, ALifePastTheTenStoredYearsIsADamagedRecord) {
    // Ten years fit the table but are never drawn (5 to 9 are): damaged as well.
    for (const std::int16_t years :
         {std::int16_t{11}, std::int16_t{-1}, std::int16_t{10}, std::int16_t{9}}) {
        SCOPED_TRACE(years);
        SeedRandom(5);
        TestableCPV t = test::DrawProblem<TestableCPV>(names, 2401, 1);
        t.m_Years = years;
        TestableCPV back;
        back.SetListObject(&names);
        back.setTemplateId(2401);
        EXPECT_EQ(RoundTrip(t, back, "PV1"), years == 9);
    }
}

// --- Answers and pages --------------------------------------------------------------------------

class ProjectValuationAnswers : public test::ReferencePagesTest {};

TEST_F(ProjectValuationAnswers, OptionsShowTheAnswerInItsUnit) {
    const test::ShownOption cases[] = {
        {2400, "8.1234", "$8.123 million"},
        {2403, "12345.6785", "$12,345.679 million"},
        {2402, "-0.4117", "$-0.412 million"},
        {2407, "-20.1149", "-20.11%"},
        {2410, "12.345", "12.35%"},
        {2411, "1.234", "1.23"},
        {2412, "0.987", "0.99"},
        {2414, "2.5", "$2.500 million"},
    };
    test::ExpectOptionsShown<TestableCPV>(cases, {"", "", "", ""}, 1);
    TestableCPV outside;
    outside.setTemplateId(2415);
    outside.m_Answers[0] = "1.5";
    EXPECT_EQ(outside.FormatAnswer(0), "");
    EXPECT_TRUE(dialogs.Shown().empty());
}

// The correct value is worked from the figures the question prints, whatever digits the drawn
// figures carry past them: a first-year flow of 2.50249 printed $2.502, a table's flows printed to
// the thousandth, an NPV of 0.98765 printed $0.988, a straight-line depreciation from the printed
// cost and life. Seven years at 11.5 %, a cost of 8.5, growth 5.3 %, tax 38.9 %, revenues 9.384
// and costs 4.615; each figure worked by hand from the printed ones.
TEST_F(ProjectValuationAnswers, TheCorrectValueIsWorkedFromThePrintedFigures) {
    TestableCPV t;
    t.m_Years = 7;
    t.m_InitialCost = 8.5f;
    t.m_FirstCashFlow = 2.50249f;
    t.m_OperatingCashFlow = 2.50249f;
    t.m_DiscountRate = 11.5f;
    t.m_GrowthRate = 5.3f;
    t.m_TaxRate = 38.9f;
    t.m_Revenues = 9.384f;
    t.m_Costs = 4.615f;
    t.m_Depreciation = 8.5f / 7.0f;
    t.m_NPV = 0.98765f;
    // The table's flows: 2.50249 growing at 5.3 % with the noise of a thousandth and more.
    const double table[] = {2.502, 2.635, 2.775, 2.922, 3.077, 3.240, 3.412};
    const float drawn[] = {2.50249f,   2.6350491f, 2.7747016f, 2.9217609f,
                           3.0766145f, 3.2396748f, 3.4117784f};
    for (std::size_t y = 0; y < 7; ++y) {
        t.m_CashFlows[y + 1] = drawn[y];
    }
    const double r = 0.115;
    const double annuity = AnnuityOf(r, 7);
    const auto valued = [r](const std::vector<double>& flows) {
        return NetPresentValue(0.0, r, flows);
    };
    const std::vector<double> tableFlows(std::begin(table), std::end(table));
    std::vector<double> growing;
    for (int y = 0; y < 7; ++y) {
        growing.push_back(2.502 * std::pow(1.053, y));
    }
    // (9.384 - 4.615) x 0.611 + 0.389 x 8.5 / 7
    const double p1 = (9.384 - 4.615) * (1.0 - 0.389) + 0.389 * 8.5 / 7.0;
    struct Case {
        std::int16_t id;
        double expected;
    };
    const Case cases[] = {
        {2400, 2.502 * annuity - 8.5},
        {2401, valued(tableFlows) - 8.5},
        {2402, valued(growing) - 8.5},
        {2403, 2.502 * annuity - 0.988},
        {2404, p1 * annuity - 8.5},
        {2407, 100.0 * RateByBracketing(8.5, std::vector<double>(7, 2.502))},
        {2408, 100.0 * RateByBracketing(8.5, std::vector<double>(7, p1))},
        {2409, 100.0 * RateByBracketing(8.5, tableFlows)},
        {2410, 100.0 * RateByBracketing(8.5, growing)},
        {2411, 2.502 * annuity / 8.5},
        {2413, (8.5 + 2.502 * annuity) / annuity},
        {2414, (8.5 + valued(tableFlows)) / annuity},
    };
    t.setProblemChoice(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        t.setTemplateId(c.id);
        const Variant correct = t.CorrectSolution();
        ASSERT_TRUE(std::holds_alternative<double>(correct));
        EXPECT_NEAR(std::get<double>(correct), c.expected, 1e-7);
    }
}

// A money or rate text as the question prints it ("$8.500 million", "38.9%", "7"), as a number.
double PrintedNumber(const std::string& text) {
    std::string digits;
    for (const char c : text) {
        if ((c >= '0' && c <= '9') || c == '.' || c == '-') {
            digits += c;
        }
    }
    return std::stod(digits);
}

// "$7.301 million": the thousandth nearest, a half away from zero.
std::string MillionsText(double value) {
    const double thousandths = std::round(value * 1000.0);
    char text[64];
    std::snprintf(text, sizeof text, "$%.3f million", thousandths / 1000.0);
    return text;
}

// The replacement project's depreciation is straight line, (cost - book value) / years; the
// wording that prints it prints it to the thousand dollars, and where the worked figure ends on
// a half of that, the marked option is still the NPV the printed figures give, worked here from
// the texts the question prints: in that wording the printed depreciation, in the others the
// depreciation the student works from the printed cost, book value and life.
TEST_F(ProjectValuationAnswers, AReplacementsNpvFollowsThePrintedDepreciationAtAHalf) {
    CNameList names;
    int halves = 0;
    int printedHalves = 0;
    for (std::uint32_t seed = 578800; seed < 581000; ++seed) {
        for (std::int16_t wording = 1; wording <= 6; ++wording) {
            SeedRandom(seed);
            TestableCPV t;
            t.SetListObject(&names);
            t.setTemplateId(2406);
            const ProblemText shown = RunNewProblem(t, wording);
            const double cost = PrintedNumber(t.m_InitialCostText);
            const double book = PrintedNumber(t.m_BookValueText);
            const int years = static_cast<int>(PrintedNumber(t.m_YearsText));
            const double worked = (cost - book) / years;
            const double tenthsOfAThousandth = worked * 10000.0;
            if (std::abs(tenthsOfAThousandth - std::round(tenthsOfAThousandth)) > 1e-6 ||
                std::llround(tenthsOfAThousandth) % 10 != 5) {
                continue;
            }
            SCOPED_TRACE(testing::Message() << "seed " << seed << " wording " << wording);
            ++halves;
            const bool printed = wording == 5;
            double depreciation = worked;
            if (printed) {
                ++printedHalves;
                EXPECT_NE(shown.question.find(t.m_DepreciationText), std::string::npos);
                depreciation = PrintedNumber(t.m_DepreciationText);
                // Rounded once, a half going up, as the student rounds it: in whole
                // ten-thousandths, which the binary figure only approximates.
                const long long up = (std::llround(tenthsOfAThousandth) + 5) / 10;
                EXPECT_NEAR(depreciation, static_cast<double>(up) / 1000.0, 1e-9);
            }
            const double tax = PrintedNumber(t.m_TaxRateText) / 100.0;
            const double rate = PrintedNumber(t.m_DiscountRateText) / 100.0;
            const double market = PrintedNumber(t.m_MarketValueText);
            const double flow =
                (PrintedNumber(t.m_RevenuesText) - PrintedNumber(t.m_CostsText)) * (1.0 - tax) +
                tax * depreciation;
            std::vector<double> flows(static_cast<std::size_t>(years), flow);
            flows.back() += market - (market - book) * tax;
            const double npv = NetPresentValue(cost, rate, flows);
            EXPECT_EQ(shown.options[static_cast<std::size_t>(shown.correctIdx)], MillionsText(npv));
        }
    }
    EXPECT_GT(printedHalves, 3);
    EXPECT_GT(halves, printedHalves);
}

TEST_F(ProjectValuationAnswers, PagesByTemplateId) {
    const std::vector<Message> outside;
    ExpectPagesByTemplateId<CPV>({{2400, "pv.htm#npv1", "pv.htm"},
                                  {2403, "pv.htm#npv1", "pv.htm"},
                                  {2401, "pv.htm#npv2", "pv.htm"},
                                  {2402, "pv.htm#npv2", "pv.htm"},
                                  {2404, "pv.htm#npr", "pv.htm"},
                                  {2405, "pv.htm#npr", "pv.htm"},
                                  {2406, "pv.htm#npr", "pv.htm"},
                                  {2407, "pv.htm#irr", "pv.htm"},
                                  {2408, "pv.htm#irr", "pv.htm"},
                                  {2409, "pv.htm#irr", "pv.htm"},
                                  {2410, "pv.htm#irr", "pv.htm"},
                                  {2411, "pv.htm#pi", "pv.htm"},
                                  {2412, "pv.htm#pi", "pv.htm"},
                                  {2413, "pv.htm#eac", "pv.htm"},
                                  {2414, "pv.htm#eac", "pv.htm"}},
                                 outside);
    // An id outside the family: the internal error from each page member, then the bare folder.
    dialogs.Clear();
    CPV t;
    t.setTemplateId(2415);
    ExpectPages(t, "", "");
    const auto box = [](const char* text) {
        return Message{text, "Marovin internal error", MsgButtons::Ok, MsgIcon::Critical};
    };
    EXPECT_EQ(dialogs.Shown(),
              (std::vector<Message>{box("PV1:DisplayZavHelp: Unknown template id"),
                                    box("PV1:DisplayZavText: Unknown template id")}));
}

} // namespace
} // namespace marovin::cpv_test
