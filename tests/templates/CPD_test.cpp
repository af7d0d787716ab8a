/*
 * Tests a template class that draws, answers and stores portfolio problems for ids 2200 to 2212.
 * The problems cover a stock's and an index's returns over two or three states, and a portfolio of
 * stocks. Small textbook helpers, written apart from the class, check its static calculation
 * procedures and every field of each drawn problem. Draw tests install a scripted or seeded random
 * source through a scoped guard before InitForVars, then check the draw count and the lattice each
 * value lands on. Answer tests fill the fields by hand with SetProblem, then check the marked
 * option, its unit, its formatting and the error dialogs. Record tests check the byte offsets of
 * the stored block and that a written problem reads back unchanged.
 */
#include "templates/equity/CPD.h"

#include "core/CNameList.h"
#include "core/ProblemRunner.h"
#include "platform/Numbers.h"
#include "support/MarovinTest.h"
#include "support/TempFolder.h"
#include "templates/DrawTest.h"
#include "templates/OptionFigure.h"
#include "templates/RecordTest.h"
#include "templates/ReferencePagesTest.h"
#include "templates/TestableCPD.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace marovin::cpd_test {
namespace {

using test::Cell;
using test::CountingRandom;
using test::kTop;
using test::OnGrid;
using test::Options;
using test::RoundTrip;
using test::TestableCPD;

// The inclusive range of ids the class serves, used by the Serves test, the seeded draws and the
// round trip.
constexpr std::int16_t kFirstId = 2200;
constexpr std::int16_t kLastId = 2212;

// Ids whose problems have a third state: they take two weight draws, and StatesShown reads a third
// printed state for them.
bool ThreeStates(std::int16_t id) {
    return id == 2201 || id == 2203 || id == 2205 || id == 2207;
}

// Ids whose weights fall on the 21 to 45 lattice with the middle weight as the remainder; like
// three-state ids, they take two weight draws.
bool ThreeStocks(std::int16_t id) {
    return id == 2209 || id == 2210;
}

// --- Textbook statistics, written apart from the class -----------------------------------------

// Probabilities as fractions, returns in percent.
struct Distribution {
    // Indexed in step with x: every helper loops to p.size() and reads x at the same index, so x
    // must be at least as long as p.
    std::vector<double> p;
    std::vector<double> x;
};

// The sum of p times x. Empty vectors give 0.
double Mean(const Distribution& d) {
    double m = 0;
    for (std::size_t i = 0; i < d.p.size(); ++i) {
        m += d.p[i] * d.x[i];
    }
    return m;
}

// The variance over the probabilities, without rescaling; with returns in percent the result is in
// percent squared.
double VarianceOf(const Distribution& d) {
    const double m = Mean(d);
    double v = 0;
    for (std::size_t i = 0; i < d.p.size(); ++i) {
        v += d.p[i] * (d.x[i] - m) * (d.x[i] - m);
    }
    return v;
}

// Only a's probabilities are used, so b must share them and hold at least as many returns. With
// returns in percent the result is in percent squared, which callers divide by 100 to match the
// class.
double CovarianceOf(const Distribution& a, const Distribution& b) {
    const double ma = Mean(a);
    const double mb = Mean(b);
    double c = 0;
    for (std::size_t i = 0; i < a.p.size(); ++i) {
        c += a.p[i] * (a.x[i] - ma) * (b.x[i] - mb);
    }
    return c;
}

// Two assets with weights a and b (fractions), variances and covariance as decimals.
double TwoAssetVariance(double a, double b, double v1, double v2, double cov) {
    // With 0.5 and 0.5, variances 0.0784 and 0.09 and covariance 0.0168, this gives 0.0196 +
    // 0.0225 + 0.0084 = 0.0505.
    return a * a * v1 + b * b * v2 + 2.0 * a * b * cov;
}

// Weights are stored in percent. Two-state and two-stock ids store a zero third weight, so their
// third return adds nothing to any sum.
std::vector<double> Probabilities(const TestableCPD& t) {
    return {t.m_Weight1 / 100.0, t.m_Weight2 / 100.0, t.m_Weight3 / 100.0};
}

// Every result of a problem against its drawn values, by the textbook formulas above: the state
// variance in percent squared, the state covariance in percent squared over 100, the portfolio
// figures as decimals.
void ExpectResultsFollowFromInputs(const TestableCPD& t) {
    // The third state's returns are always included. For two-state ids the zero third probability
    // keeps them out of every sum.
    const Distribution stock{Probabilities(t), {t.m_StockRet1, t.m_StockRet2, t.m_StockRet3}};
    const Distribution index{Probabilities(t), {t.m_IndexRet1, t.m_IndexRet2, t.m_IndexRet3}};
    EXPECT_NEAR(t.m_StockExpRet, Mean(stock), 1e-5);
    EXPECT_NEAR(t.m_IndexExpRet, Mean(index), 1e-5);
    EXPECT_NEAR(t.m_StockVar, VarianceOf(stock), 1e-4);
    EXPECT_NEAR(t.m_IndexVar, VarianceOf(index), 1e-4);
    EXPECT_NEAR(t.m_StockStdDev, std::sqrt(VarianceOf(stock)), 1e-5);
    EXPECT_NEAR(t.m_IndexStdDev, std::sqrt(VarianceOf(index)), 1e-5);
    // The class stores the state covariance divided by 100, so the textbook figure in percent
    // squared is scaled to match.
    EXPECT_NEAR(t.m_Covariance, CovarianceOf(stock, index) / 100.0, 1e-6);

    const Distribution stocks{Probabilities(t), {t.m_ExpRet1, t.m_ExpRet2, t.m_ExpRet3}};
    EXPECT_NEAR(t.m_PortExpRet, Mean(stocks), 1e-5);
    // Deviations are stored in percent and variances as decimals, while the correlation is a plain
    // number. For example, 28 becomes 0.28, whose square is 0.0784.
    const double s1 = t.m_StdDev1 / 100.0;
    const double s2 = t.m_StdDev2 / 100.0;
    EXPECT_NEAR(t.m_Var1, s1 * s1, 1e-8);
    EXPECT_NEAR(t.m_Var2, s2 * s2, 1e-8);
    EXPECT_NEAR(t.m_Cov12, s1 * s2 * t.m_Correl, 1e-8);
    // Only the first two weights and deviations enter the portfolio variance, whatever the third
    // weight holds.
    const double portfolio = TwoAssetVariance(t.m_Weight1 / 100.0, t.m_Weight2 / 100.0, s1 * s1,
                                              s2 * s2, s1 * s2 * t.m_Correl);
    EXPECT_NEAR(t.m_PortVar, portfolio, 1e-7);
    EXPECT_NEAR(t.m_PortStdDev, std::sqrt(portfolio), 1e-6);
}

// --- Calculation procedures -----------------------------------------------------------------

class PortfolioProcedures : public test::MarovinTest {};

// The sum is 0.3 x 16 + 0.3 x 6 + 0.4 x 11 = 11, and the variance is 0.3 x 25 + 0.3 x 25 + 0.4 x 0
// = 15, whose root is 3.87298.
TEST_F(PortfolioProcedures, TheWorkedExamplesHold) {
    // Probabilities 30, 30 and 40 with returns 16, 6 and 11.
    const float e = CPD::CalcWeightedAverage3(30, 30, 40, 16.0f, 6.0f, 11.0f);
    const float v = CPD::CalcVariance(30, 30, 40, 16.0f, 6.0f, 11.0f, e);
    EXPECT_NEAR(e, 11.0, 1e-6);
    EXPECT_NEAR(v, 15.0, 1e-5);
    EXPECT_NEAR(CPD::CalcStdDev(v), 3.873, 5e-4);
    // The index with the same returns: the covariance is the variance over 100.
    EXPECT_NEAR(CPD::CalcCovariance(30, 30, 40, 16.0f, 6.0f, 11.0f, 16.0f, 6.0f, 11.0f, e, e), 0.15,
                1e-7);
    // Weights 50 and 50, deviations 28 % and 30 %, correlation 0.2.
    const float v1 = CPD::CalcVarFromStdDev(28.0f);
    const float v2 = CPD::CalcVarFromStdDev(30.0f);
    const float cov = CPD::CalcCovFromCorrel(0.28f, 0.30f, 0.2f);
    EXPECT_NEAR(v1, 0.0784, 1e-8);
    EXPECT_NEAR(v2, 0.09, 1e-8);
    EXPECT_NEAR(cov, 0.0168, 1e-8);
    // The weights are passed in percent, and the covariance comes before the two variances.
    EXPECT_NEAR(CPD::CalcPortfolioVar(50, 50, cov, v1, v2), 0.0505, 1e-8);
}

TEST_F(PortfolioProcedures, TheFormulasAgreeWithTheTextbookOnATable) {
    struct Case {
        std::array<std::int16_t, 3> w;
        std::array<float, 3> a;
        std::array<float, 3> b;
    };
    // Some cases pair a zero third weight with a nonzero third return (12.5, 11). The zero weight
    // must drop those returns, as it does in the textbook sums.
    const Case cases[] = {
        {{20, 25, 55}, {16.0f, 6.0f, 11.0f}, {18.0f, 4.0f, 11.0f}},
        {{10, 90, 0}, {17.99f, 4.01f, 12.5f}, {14.0f, 8.0f, 9.0f}},
        {{90, 10, 0}, {14.0f, 8.0f, 0.0f}, {18.0f, 4.0f, 0.0f}},
        {{15, 35, 50}, {14.37f, 7.12f, 9.99f}, {15.02f, 5.55f, 12.01f}},
        // Returns that move against each other give a negative covariance.
        {{40, 60, 0}, {18.0f, 4.0f, 0.0f}, {4.0f, 18.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w[0] << "/" << c.w[1] << "/" << c.w[2]);
        // Both distributions share these probabilities, which CovarianceOf requires.
        const std::vector<double> p = {c.w[0] / 100.0, c.w[1] / 100.0, c.w[2] / 100.0};
        const Distribution a{p, {c.a[0], c.a[1], c.a[2]}};
        const Distribution b{p, {c.b[0], c.b[1], c.b[2]}};
        const float ea = CPD::CalcWeightedAverage3(c.w[0], c.w[1], c.w[2], c.a[0], c.a[1], c.a[2]);
        const float eb = CPD::CalcWeightedAverage3(c.w[0], c.w[1], c.w[2], c.b[0], c.b[1], c.b[2]);
        EXPECT_NEAR(ea, Mean(a), 1e-5);
        EXPECT_NEAR(CPD::CalcVariance(c.w[0], c.w[1], c.w[2], c.a[0], c.a[1], c.a[2], ea),
                    VarianceOf(a), 1e-4);
        EXPECT_NEAR(CPD::CalcCovariance(c.w[0], c.w[1], c.w[2], c.a[0], c.a[1], c.a[2], c.b[0],
                                        c.b[1], c.b[2], ea, eb),
                    CovarianceOf(a, b) / 100.0, 1e-6);
    }
    // Two assets: 30/70, deviations 20 % and 40 %, correlation -0.4.
    const double cov = 0.2 * 0.4 * -0.4;
    // The covariance is 0.2 x 0.4 x -0.4 = -0.032, so the result is 0.0036 + 0.0784 - 0.01344 =
    // 0.06856.
    EXPECT_NEAR(CPD::CalcPortfolioVar(30, 70, static_cast<float>(cov), 0.04f, 0.16f),
                TwoAssetVariance(0.3, 0.7, 0.04, 0.16, cov), 1e-8);
}

// --- The draw -------------------------------------------------------------------------------

class PortfolioDraw : public test::MarovinTest {
protected:
    // The name list the fixture hands each object through SetListObject. The index, state and
    // other names come from it.
    CNameList names;
};

// 2201 with the worked draw: probabilities 20/25/55, the stock at 16, 6, 11 and the index at 18,
// 4, 11; the stocks' returns 12, 6 and 18, their deviations 28 and 24, and a correlation of 0.6.
TEST_F(PortfolioDraw, ScriptedDrawsLandWhereTheyShouldInTheirOrder) {
    // Draws are taken strictly in the pushed order, so the list follows the order InitForVars
    // draws in. A 0.0f draw lands on the bottom of its range and kTop on its top: the index
    // returns of 18 in state 1 and 4 in state 2 come from those.
    ScriptedRandom draws;
    for (const float d : {Cell(1, 2), Cell(7, 8), Cell(4, 5), // period, index, states
                          Cell(5, 11), Cell(5, 11),           // the first and the third probability
                          Cell(200, 401), kTop, Cell(200, 401), 0.0f, // state 1 and 2: stock, index
                          Cell(200, 401), Cell(200, 401),             // state 3
                          Cell(600, 1201), 0.0f, kTop,                // the three stocks' returns
                          Cell(500, 1001), kTop, Cell(1000, 1201),    // deviations, correlation
                          Cell(5, 146), Cell(13, 141)}) {
        draws.Push(d);
    }
    // The guard makes draws the random source until the end of the test, so it must be in place
    // before InitForVars runs.
    ScopedRandomSource guard(draws);
    TestableCPD t;
    t.SetListObject(&names);
    t.setTemplateId(2201);
    t.InitForVars();
    // Nothing left over means the class took all nineteen draws: three, then two probabilities,
    // six state returns, three stock returns, two deviations, one correlation and two names.
    EXPECT_EQ(draws.Remaining(), 0u);

    EXPECT_EQ(t.m_PeriodIdx, 2);
    EXPECT_EQ(t.m_IndexName, "the market index");
    EXPECT_EQ(t.m_StateName1, "a boom state");
    EXPECT_EQ(t.m_StateName2, "a recession state");
    EXPECT_EQ(t.m_StateName3, "a normal state");
    // Only the first and third probabilities are drawn (20 and 55 on their eleven-point lattices).
    // The second is the remainder: 100 - 20 - 55 = 25.
    EXPECT_EQ(t.m_Weight1, 20);
    EXPECT_EQ(t.m_Weight2, 25);
    EXPECT_EQ(t.m_Weight3, 55);
    EXPECT_FLOAT_EQ(t.m_StockRet1, 16.0f);
    EXPECT_FLOAT_EQ(t.m_IndexRet1, 18.0f);
    EXPECT_FLOAT_EQ(t.m_StockRet2, 6.0f);
    EXPECT_FLOAT_EQ(t.m_IndexRet2, 4.0f);
    EXPECT_FLOAT_EQ(t.m_StockRet3, 11.0f);
    EXPECT_FLOAT_EQ(t.m_IndexRet3, 11.0f);
    // 3.2 + 1.5 + 6.05; 0.2 x 5.25^2 + 0.25 x 4.75^2 + 0.55 x 0.25^2;
    // (0.2 x 5.25 x 7.35 + 0.25 x 4.75 x 6.65 + 0.55 x 0.25 x 0.35) / 100.
    EXPECT_NEAR(t.m_StockExpRet, 10.75, 1e-5);
    EXPECT_NEAR(t.m_IndexExpRet, 10.65, 1e-5);
    EXPECT_NEAR(t.m_StockVar, 11.1875, 1e-4);
    EXPECT_NEAR(t.m_Covariance, 0.156625, 1e-6);
    EXPECT_FLOAT_EQ(t.m_ExpRet1, 12.0f);
    EXPECT_FLOAT_EQ(t.m_ExpRet2, 6.0f);
    EXPECT_FLOAT_EQ(t.m_ExpRet3, 18.0f);
    EXPECT_NEAR(t.m_PortExpRet, 13.8, 1e-5);
    // Each deviation's lattice runs from 1.5 times its stock's return plus 5 to plus 15. For 12
    // that is 23 to 33, and for 6 it is 14 to 24; the kTop draw puts the second at 24.
    EXPECT_FLOAT_EQ(t.m_StdDev1, 28.0f);
    EXPECT_FLOAT_EQ(t.m_StdDev2, 24.0f);
    EXPECT_NEAR(t.m_Correl, 0.6, 1e-6);
    // (2 x 20 x 25 x 0.04032 + 400 x 0.0784 + 625 x 0.0576) / 10000.
    EXPECT_NEAR(t.m_Cov12, 0.04032, 1e-8);
    EXPECT_NEAR(t.m_PortVar, 0.010768, 1e-8);
    // These two indices lie within the 146 and 141 entries the seeded test bounds them to.
    EXPECT_EQ(t.m_NameIdx, 5);
    EXPECT_EQ(t.m_CorpIdx, 13);
    ExpectResultsFollowFromInputs(t);
}

// Two-state and two-stock ids draw one weight on 10 to 90: 0.0f gives 10 and the rest 90, and
// index 40 of 81 gives 50. Three-state ids draw the first and third weights (15 to 25, 50 to 60),
// and three-stock ids draw the outer two (21 to 45). In both, the second weight is the remainder.
TEST_F(PortfolioDraw, TheWeightsOfEachKindOfIdTakeTheirDraws) {
    struct Case {
        std::int16_t id;
        std::vector<float> draws;
        std::array<std::int16_t, 3> weights;
    };
    const Case cases[] = {
        {2200, {0.0f}, {10, 90, 0}},         {2212, {kTop}, {90, 10, 0}},
        {2208, {Cell(40, 81)}, {50, 50, 0}}, {2207, {0.0f, 0.0f}, {15, 35, 50}},
        {2203, {kTop, kTop}, {25, 15, 60}},  {2209, {kTop, kTop}, {45, 10, 45}},
        {2210, {0.0f, 0.0f}, {21, 58, 21}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        ScriptedRandom draws;
        for (const float d : c.draws) {
            draws.Push(d);
        }
        ScopedRandomSource guard(draws);
        // The weights start at -1 so that a weight left unwritten shows.
        std::int16_t w1 = -1;
        std::int16_t w2 = -1;
        std::int16_t w3 = -1;
        CPD::DrawWeights(c.id, w1, w2, w3);
        EXPECT_EQ(draws.Remaining(), 0u);
        EXPECT_EQ(w1, c.weights[0]);
        EXPECT_EQ(w2, c.weights[1]);
        EXPECT_EQ(w3, c.weights[2]);
    }
    // An id outside the family takes no draw and leaves the weights.
    ScriptedRandom none;
    ScopedRandomSource guard(none);
    std::int16_t w1 = 7;
    std::int16_t w2 = 8;
    std::int16_t w3 = 9;
    // The class leaves 7, 8 and 9 as they were, read back as 789, and the empty script confirms no
    // draw was taken.
    CPD::DrawWeights(2213, w1, w2, w3);
    EXPECT_EQ(w1 * 100 + w2 * 10 + w3, 789);
}

TEST_F(PortfolioDraw, SeededProblemsStayOnTheirLatticesAndFollowFromTheirInputs) {
    constexpr std::uint32_t kProblemsPerId = 300;
    std::set<std::string> indexNames;
    std::set<std::string> stateRows;
    for (std::int16_t id = kFirstId; id <= kLastId; ++id) {
        // Each id stops at its first failure rather than repeat it for three hundred seeds.
        for (std::uint32_t seed = 1; seed <= kProblemsPerId && !HasFailure(); ++seed) {
            SCOPED_TRACE(testing::Message() << "id " << id << ", seed " << seed);
            // Mixing the id into the seed gives each id and seed a source of its own.
            // CountingRandom records how many draws were taken.
            CountingRandom source(seed * 7919u + static_cast<std::uint32_t>(id));
            ScopedRandomSource guard(source);
            TestableCPD t;
            t.SetListObject(&names);
            t.setTemplateId(id);
            t.InitForVars();

            // Period, index, states, one or two weights, twelve figures, two names: no problem
            // is drawn again.
            const int weightDraws = ThreeStates(id) || ThreeStocks(id) ? 2 : 1;
            // The twelve figures are six state returns, three stocks' returns, two deviations and
            // one correlation, so each problem takes 18 or 19 draws.
            EXPECT_EQ(source.draws, 3 + weightDraws + 12 + 2);

            EXPECT_TRUE(t.m_PeriodIdx == 1 || t.m_PeriodIdx == 2);
            indexNames.insert(t.m_IndexName);
            stateRows.insert(t.m_StateName1 + "|" + t.m_StateName2 + "|" + t.m_StateName3);
            // The second weight is derived, so the three always sum to 100, whatever the other two
            // drawn values.
            EXPECT_EQ(t.m_Weight1 + t.m_Weight2 + t.m_Weight3, 100);
            if (ThreeStates(id)) {
                EXPECT_TRUE(OnGrid(t.m_Weight1, 15, 25, 1));
                EXPECT_TRUE(OnGrid(t.m_Weight2, 15, 35, 1));
                EXPECT_TRUE(OnGrid(t.m_Weight3, 50, 60, 1));
            } else if (ThreeStocks(id)) {
                EXPECT_TRUE(OnGrid(t.m_Weight1, 21, 45, 1));
                EXPECT_TRUE(OnGrid(t.m_Weight2, 10, 58, 1));
                EXPECT_TRUE(OnGrid(t.m_Weight3, 21, 45, 1));
            } else {
                EXPECT_TRUE(OnGrid(t.m_Weight1, 10, 90, 1));
                // Ids outside both groups have two states or two stocks, so their third weight is
                // zero.
                EXPECT_EQ(t.m_Weight3, 0);
            }
            for (const float r : {t.m_StockRet1, t.m_IndexRet1}) {
                EXPECT_TRUE(OnGrid(r, 14.0, 18.0, 0.01)) << r;
            }
            for (const float r : {t.m_StockRet2, t.m_IndexRet2}) {
                EXPECT_TRUE(OnGrid(r, 4.0, 8.0, 0.01)) << r;
            }
            for (const float r : {t.m_StockRet3, t.m_IndexRet3}) {
                EXPECT_TRUE(OnGrid(r, 9.0, 13.0, 0.01)) << r;
            }
            for (const float r : {t.m_ExpRet1, t.m_ExpRet2, t.m_ExpRet3}) {
                EXPECT_TRUE(OnGrid(r, 6.0, 18.0, 0.01)) << r;
            }
            // Each deviation's lattice moves with its stock's return, so a change to either range
            // must keep this relation.
            EXPECT_TRUE(OnGrid(t.m_StdDev1, 1.5 * t.m_ExpRet1 + 5, 1.5 * t.m_ExpRet1 + 15, 0.01));
            EXPECT_TRUE(OnGrid(t.m_StdDev2, 1.5 * t.m_ExpRet2 + 5, 1.5 * t.m_ExpRet2 + 15, 0.01));
            EXPECT_TRUE(OnGrid(t.m_Correl, -0.4, 0.8, 0.001)) << t.m_Correl;
            EXPECT_TRUE(t.m_NameIdx >= 0 && t.m_NameIdx < 146);
            EXPECT_TRUE(t.m_CorpIdx >= 0 && t.m_CorpIdx < 141);
            ExpectResultsFollowFromInputs(t);
        }
    }
    // Across the 3900 problems, exactly eight index names and five rows of state names appear.
    // Each index name begins with "the ", which reads correctly after a preposition.
    EXPECT_EQ(indexNames.size(), 8u);
    EXPECT_EQ(stateRows.size(), 5u);
    EXPECT_TRUE(indexNames.count("the market index"));
    EXPECT_TRUE(stateRows.count("the high state|the low state|the normal state"));
    EXPECT_TRUE(stateRows.count("the best state|the worst state|the normal state"));
    for (const std::string& name : indexNames) {
        EXPECT_EQ(name.rfind("the ", 0), 0u) << name;
    }
    // A drawn problem in the served range must raise no error dialog.
    EXPECT_TRUE(dialogs.Shown().empty());
}

// --- The class ------------------------------------------------------------------------------

class PortfolioClass : public test::MarovinTest {};

// The object reports PD1, an unset id of -1, four options and five wordings. Setting an id, even
// 2213 outside the range, changes neither count.
TEST_F(PortfolioClass, ANewObjectAwaitsItsIdWithFourOptionsAndFiveWordings) {
    TestableCPD t;
    EXPECT_EQ(t.Name(), "PD1");
    EXPECT_EQ(t.templateId(), -1);
    EXPECT_EQ(t.numAns(), 4);
    EXPECT_EQ(t.NumProbs(), 5);
    for (const std::int16_t id : {std::int16_t{2200}, std::int16_t{2212}, std::int16_t{2213}}) {
        t.setTemplateId(id);
        EXPECT_EQ(t.numAns(), 4);
        EXPECT_EQ(t.NumProbs(), 5);
    }
    EXPECT_TRUE(dialogs.Shown().empty());
}

TEST_F(PortfolioClass, ServesItsThirteenIds) {
    // The scan runs ten ids past each end of the range, so both bounds are checked on both sides.
    for (int id = 2190; id <= 2220; ++id) {
        SCOPED_TRACE(id);
        EXPECT_EQ(CPD::Serves(static_cast<std::int16_t>(id)), id >= kFirstId && id <= kLastId);
    }
}

// --- Answers --------------------------------------------------------------------------------

// A different value in every field, so that a field answered, written or read in another's place
// shows. The values need not agree with each other.
void SetProblem(TestableCPD& t) {
    t.m_IndexName = "the market index";
    t.m_StateName1 = "State 1";
    t.m_StateName2 = "State 2";
    t.m_StateName3 = "State 3";
    t.m_Weight1 = 20;
    t.m_Weight2 = 25;
    t.m_Weight3 = 55;
    t.m_StockRet1 = 16.25f;
    t.m_IndexRet1 = 17.5f;
    t.m_StockRet2 = 6.5f;
    t.m_IndexRet2 = 4.75f;
    t.m_StockRet3 = 11.25f;
    t.m_IndexRet3 = 12.0f;
    t.m_StockExpRet = 10.5f;
    t.m_IndexExpRet = 10.25f;
    t.m_StockVar = 15.125f;
    t.m_IndexVar = 20.5f;
    t.m_StockStdDev = 3.875f;
    t.m_IndexStdDev = 4.5f;
    t.m_Covariance = 0.15625f;
    t.m_ExpRet1 = 12.0625f;
    t.m_ExpRet2 = 7.5f;
    t.m_ExpRet3 = 17.75f;
    t.m_PortExpRet = 13.375f;
    t.m_StdDev1 = 28.5f;
    t.m_StdDev2 = 30.25f;
    t.m_Var1 = 0.078125f;
    t.m_Var2 = 0.09375f;
    t.m_Correl = -0.125f;
    t.m_Cov12 = 0.015625f;
    t.m_PortVar = 0.05078125f;
    t.m_PortStdDev = 0.2253125f;
    t.m_NameIdx = 17;
    t.m_CorpIdx = 3;
    // The period index of 2 is what the id-passing record test expects to read back.
    t.m_PeriodIdx = 2;
}

class PortfolioAnswers : public test::MarovinTest {};

// Each id answers with what the figures its question prints give, worked by hand from the
// problem SetProblem sets, whose figures print as 16.25%, 17.50%, 6.50%, 4.75%, 11.25% and 12.00%
// over the states, expected returns of 12.06%, 7.50% and 17.75% and a portfolio's of 13.38%,
// deviations of 28.50% and 30.25%, variances of 0.07813 and 0.09375, a covariance of 0.01563 and
// a correlation of -0.125. The weights are 20%, 25% and, where there is a third, 55%.
TEST_F(PortfolioAnswers, EachIdAnswersWithWhatItsPrintedFiguresGive) {
    // Each figure is built from the printed, rounded values, so a class that answered from the
    // stored fields would miss the 1e-11 tolerance. Two-state ids weigh by 0.2 and 0.25 only,
    // without rescaling, because SetProblem's weights need not agree.
    const double e2 = (20 * 16.25 + 25 * 6.5) / 100.0;              // 4.875
    const double e3 = (20 * 16.25 + 25 * 6.5 + 55 * 11.25) / 100.0; // 11.0625
    const double i2 = (20 * 17.5 + 25 * 4.75) / 100.0;              // 4.6875
    const double i3 = (20 * 17.5 + 25 * 4.75 + 55 * 12.0) / 100.0;  // 11.2875
    const double var2 = 0.2 * (16.25 - e2) * (16.25 - e2) + 0.25 * (6.5 - e2) * (6.5 - e2);
    const double var3 = 0.2 * (16.25 - e3) * (16.25 - e3) + 0.25 * (6.5 - e3) * (6.5 - e3) +
                        0.55 * (11.25 - e3) * (11.25 - e3);
    // For 2210, the third stock's return is solved from the printed portfolio return: (1338 -
    // 241.2 - 187.5) / 55. For 2211 and 2212, wording 1 prints the variances and wording 2 the
    // deviations (0.285 squared is 0.081225). The weights enter as 0.2 squared and 0.25 squared.
    const test::HandAnswer cases[] = {
        {2200, 1, e2},
        {2201, 1, e3},
        {2202, 1, var2}, // 26.53828125
        {2203, 1, var3}, // 10.60546875
        {2204, 1, std::sqrt(var2)},
        {2205, 1, std::sqrt(var3)},
        {2206, 1, (0.2 * (16.25 - e2) * (17.5 - i2) + 0.25 * (6.5 - e2) * (4.75 - i2)) / 100.0},
        {2207, 1,
         (0.2 * (16.25 - e3) * (17.5 - i3) + 0.25 * (6.5 - e3) * (4.75 - i3) +
          0.55 * (11.25 - e3) * (12.0 - i3)) /
             100.0},
        {2208, 1, (20 * 12.06 + 25 * 7.5) / 100.0},              // 4.287
        {2209, 1, (20 * 12.06 + 25 * 7.5 + 55 * 17.75) / 100.0}, // 14.0495
        {2210, 1, (100 * 13.38 - 20 * 12.06 - 25 * 7.5) / 55.0}, // 16.5327...
        {2211, 1, 0.04 * 0.07813 + 0.0625 * 0.09375 + 2 * 0.2 * 0.25 * 0.01563},
        {2211, 2, 0.04 * 0.285 * 0.285 + 0.0625 * 0.3025 * 0.3025 + 2 * 0.2 * 0.25 * 0.01563},
        {2212, 1,
         0.04 * 0.07813 + 0.0625 * 0.09375 +
             2 * 0.2 * 0.25 * -0.125 * std::sqrt(0.07813) * std::sqrt(0.09375)},
        {2212, 2,
         0.04 * 0.285 * 0.285 + 0.0625 * 0.3025 * 0.3025 +
             2 * 0.2 * 0.25 * -0.125 * 0.285 * 0.3025},
    };
    test::ExpectEachIdAnswersWithTheHandFigure<TestableCPD>(cases, SetProblem, 1e-11);
    EXPECT_TRUE(dialogs.Shown().empty());
}

TEST_F(PortfolioAnswers, OptionsShowTheUnitOfTheirId) {
    // Each case gives an id, a stored answer and the text it must show. Returns show one decimal
    // and a percent sign, state variances two decimals, and covariances and portfolio variances
    // four significant places: 3.872983 shows as 3.9% and 0.010768 as 0.0108.
    const test::ShownOption cases[] = {
        {2200, "11", "11.0%"},        {2201, "10.75", "10.8%"},   {2204, "3.872983", "3.9%"},
        {2205, "4.44", "4.4%"},       {2208, "13.8", "13.8%"},    {2209, "12.066", "12.1%"},
        {2210, "17.75", "17.8%"},     {2202, "15", "15.00"},      {2203, "11.1875", "11.19"},
        {2206, "0.156625", "0.1566"}, {2207, "0.0324", "0.0324"}, {2211, "0.0505", "0.0505"},
        {2212, "0.010768", "0.0108"}, {2212, "0.0404", "0.0404"},
    };
    test::ExpectOptionsShown<TestableCPD>(cases, {"7", "7", "", "7"}, 2);
    EXPECT_TRUE(dialogs.Shown().empty());
}

// Four decimals keep the options of a small covariance or portfolio variance apart, which two
// would not (0.05 and 0.04 both stand for 0.0455 and 0.0505 and more).
TEST_F(PortfolioAnswers, SmallVariancesAndCovariancesGiveFourOptionsThatReadApart) {
    // The same value goes into both the state covariance and the portfolio variance, so each of
    // the four ids meets it whichever field it reads. Forty seeds vary the wrong options built
    // around it.
    for (const std::int16_t id :
         {std::int16_t{2206}, std::int16_t{2207}, std::int16_t{2211}, std::int16_t{2212}}) {
        for (const float value : {0.0324f, 0.0505f, 0.00588f, 0.15f}) {
            for (std::uint32_t seed = 1; seed <= 40; ++seed) {
                SCOPED_TRACE(testing::Message() << id << " " << value << " seed " << seed);
                SeedRandom(seed);
                TestableCPD t;
                SetProblem(t);
                t.m_Covariance = value;
                t.m_PortVar = value;
                t.setTemplateId(id);
                t.BuildAnswers();
                const std::vector<std::string> shown = Options(t);
                EXPECT_EQ(std::set<std::string>(shown.begin(), shown.end()).size(), 4u);
            }
        }
    }
}

// --- The unit of the answer --------------------------------------------------------------------

// A figure as the question prints it: "16.37%", "0.08071", "-0.125".
double Shown(const std::string& text) {
    // Percent signs and thousands commas are dropped and a minus sign is kept, so "16.37%" reads
    // as 16.37. std::stod throws if no number leads the text.
    std::string digits;
    for (const char c : text) {
        if (c != '%' && c != ',') {
            digits += c;
        }
    }
    return std::stod(digits);
}

// A probability or a weight as printed, as a fraction.
double Share(const std::string& text) {
    // "20%" becomes 0.2.
    return Shown(text) / 100.0;
}

// The states of a problem as printed: probability, the stock's return and the index's, in
// percent.
struct State {
    double p;
    double stock;
    double index;
};

// The first two states are always read. The third is read only for three-state ids, whose wordings
// print it.
std::vector<State> StatesShown(const TestableCPD& t) {
    std::vector<State> states = {
        {Share(t.m_Weight1Text), Shown(t.m_StockRet1Text), Shown(t.m_IndexRet1Text)},
        {Share(t.m_Weight2Text), Shown(t.m_StockRet2Text), Shown(t.m_IndexRet2Text)},
    };
    if (ThreeStates(t.templateId())) {
        states.push_back(
            {Share(t.m_Weight3Text), Shown(t.m_StockRet3Text), Shown(t.m_IndexRet3Text)});
    }
    return states;
}

// The textbook variance of the stock's returns, in percent squared.
double VarianceInPercentSquared(const TestableCPD& t) {
    // The mean is found in a first pass over the printed states, then the spread about it in a
    // second, with the probabilities as printed.
    double mean = 0.0;
    for (const State& s : StatesShown(t)) {
        mean += s.p * s.stock;
    }
    double variance = 0.0;
    for (const State& s : StatesShown(t)) {
        variance += s.p * (s.stock - mean) * (s.stock - mean);
    }
    return variance;
}

// The textbook covariance of the stock with the index, in percent squared, over 100.
double CovarianceInPercentSquaredOver100(const TestableCPD& t) {
    double meanStock = 0.0;
    double meanIndex = 0.0;
    for (const State& s : StatesShown(t)) {
        meanStock += s.p * s.stock;
        meanIndex += s.p * s.index;
    }
    double covariance = 0.0;
    for (const State& s : StatesShown(t)) {
        covariance += s.p * (s.stock - meanStock) * (s.index - meanIndex);
    }
    // The division brings the percent-squared figure to the scale the class's covariance options
    // use.
    return covariance / 100.0;
}

// A portfolio's variance as a decimal from the figures the wording prints: the assets' variances
// (decimals) or their standard deviations (in percent), the weights (the second may be "the
// rest"), and the covariance or the correlation.
double PortfolioVarianceAsDecimal(const TestableCPD& t, const std::string& question) {
    // A question that contains the printed first variance is read as giving variances; any other
    // is read as giving deviations in percent, which are squared as fractions.
    const bool variancesShown = question.find(t.m_Var1Text) != std::string::npos;
    const double v1 = variancesShown ? Shown(t.m_Var1Text) : std::pow(Share(t.m_StdDev1Text), 2);
    const double v2 = variancesShown ? Shown(t.m_Var2Text) : std::pow(Share(t.m_StdDev2Text), 2);
    const double a = Share(t.m_Weight1Text);
    // The second weight is taken as the rest of the first, since the wording may print it only as
    // "the rest".
    const double b = 1.0 - a;
    // Only 2211 prints the covariance; 2212 prints the correlation, which is turned into a
    // covariance with the square roots of the two variances.
    const double covariance =
        t.templateId() == 2211 ? Shown(t.m_Cov12Text) : Shown(t.m_CorrelText) * std::sqrt(v1 * v2);
    return a * a * v1 + b * b * v2 + 2.0 * a * b * covariance;
}

// Variances and covariances can be read in percent squared or as decimals, a hundred or ten
// thousand apart: each question says which it asks for, and that reading of the figures it prints
// lands on the marked option, rounded once (2207 wording 4 once marked 0.1200 for a covariance of
// 12.00 percent squared, or 0.0012 as decimals, without a word of which).
TEST_F(PortfolioAnswers, TheStatedUnitLeadsFromTheFiguresShownToTheMarkedOption) {
    struct Unit {
        std::int16_t id;
        const char* sentence;
    };
    const Unit units[] = {
        {2202, "Give the variance in percent squared."},
        {2203, "Give the variance in percent squared."},
        {2206, "Give the covariance in percent squared divided by 100."},
        {2207, "Give the covariance in percent squared divided by 100."},
        {2211, "Give the variance as a decimal."},
        {2212, "Give the variance as a decimal."},
    };
    CNameList names;
    for (const Unit& unit : units) {
        for (std::int16_t wording = 1; wording <= 5; ++wording) {
            for (std::uint32_t seed = 1; seed <= 40; ++seed) {
                SCOPED_TRACE(testing::Message()
                             << unit.id << " wording " << wording << " seed " << seed);
                // The wording enters the seed, so each id, wording and seed draws a problem of its
                // own.
                SeedRandom(seed * 131u + static_cast<std::uint32_t>(wording));
                TestableCPD t;
                t.SetListObject(&names);
                t.setTemplateId(unit.id);
                const ProblemText shown = RunNewProblem(t, wording);
                const std::string& question = shown.question;
                // The prose ends at the first carriage return, and the unit sentence must be its
                // last words.
                const std::string prose = question.substr(0, question.find('\r'));
                // Checking the length first keeps the substr below from starting before the prose
                // and throwing.
                ASSERT_GE(prose.size(), std::string(unit.sentence).size());
                EXPECT_EQ(prose.substr(prose.size() - std::string(unit.sentence).size()),
                          unit.sentence)
                    << question;

                double worked = 0.0;
                switch (unit.id) {
                case 2202:
                case 2203:
                    worked = VarianceInPercentSquared(t);
                    break;
                case 2206:
                case 2207:
                    worked = CovarianceInPercentSquaredOver100(t);
                    break;
                default:
                    worked = PortfolioVarianceAsDecimal(t, question);
                    break;
                }
                // The option nearest the worked value must be the marked one. With a strict
                // comparison, a tie keeps the earlier option.
                std::size_t nearest = 0;
                for (std::size_t i = 1; i < shown.options.size(); ++i) {
                    if (std::abs(Shown(shown.options[i]) - worked) <
                        std::abs(Shown(shown.options[nearest]) - worked)) {
                        nearest = i;
                    }
                }
                EXPECT_EQ(nearest, static_cast<std::size_t>(shown.correctIdx))
                    << "worked " << worked << "\n"
                    << question;
                // The marked text must equal the worked value formatted once by the id's form. The
                // factor raises the value by one part in 10^12, which changes the text only for a
                // value lying on a rounding boundary.
                EXPECT_EQ(shown.options[static_cast<std::size_t>(shown.correctIdx)],
                          test::OptionOnce(*test::FormOf(unit.id), worked * (1.0 + 1e-12)))
                    << question;
            }
        }
    }
    EXPECT_TRUE(dialogs.Shown().empty());
}

TEST_F(PortfolioAnswers, IdsOutsideTheClassAreReported) {
    // The dialog every unknown-id call is expected to raise.
    const auto box = [](const char* text) {
        return Message{text, "Marovin internal error", MsgButtons::Ok, MsgIcon::Critical};
    };
    for (const std::int16_t id : {std::int16_t{-1}, std::int16_t{2199}, std::int16_t{2213}}) {
        SCOPED_TRACE(id);
        // Clearing before each id makes the count below hold per id rather than adding up over the
        // loop.
        dialogs.Clear();
        TestableCPD t;
        SetProblem(t);
        t.setTemplateId(id);
        t.m_Answers = {"1", "2", "3", "4"};
        // Each of the three calls returns an empty result and raises one "Unknown template" box,
        // so exactly three boxes are shown, in call order.
        EXPECT_EQ(t.GenerateQuestion(), "");
        EXPECT_EQ(t.FormatAnswer(0), "");
        const Variant correct = t.CorrectSolution();
        EXPECT_TRUE(std::holds_alternative<std::monostate>(correct));
        EXPECT_EQ(dialogs.Shown(),
                  (std::vector<Message>{box("Unknown template"), box("Unknown template"),
                                        box("Unknown template")}));
    }
}

// --- Pages ----------------------------------------------------------------------------------

class PortfolioPages : public test::ReferencePagesTest {};

TEST_F(PortfolioPages, EachIdOpensItsHelpSectionAndTheTextPage) {
    const auto box = [](const char* text) {
        return Message{text, "Marovin internal error", MsgButtons::Ok, MsgIcon::Critical};
    };
    // Each id maps to a section of pd.htm and to pd.htm as its text page. The id outside the range
    // opens nothing and raises one box for help and one for the text.
    ExpectPagesByTemplateId<TestableCPD>({{2200, "pd.htm#mve", "pd.htm"},
                                          {2201, "pd.htm#mve", "pd.htm"},
                                          {2202, "pd.htm#mvsv", "pd.htm"},
                                          {2203, "pd.htm#mvsv", "pd.htm"},
                                          {2204, "pd.htm#mvsv", "pd.htm"},
                                          {2205, "pd.htm#mvsv", "pd.htm"},
                                          {2206, "pd.htm#mvc1", "pd.htm"},
                                          {2207, "pd.htm#mvc1", "pd.htm"},
                                          {2208, "pd.htm#pte", "pd.htm"},
                                          {2209, "pd.htm#pte", "pd.htm"},
                                          {2210, "pd.htm#pte", "pd.htm"},
                                          {2211, "pd.htm#ptv1", "pd.htm"},
                                          {2212, "pd.htm#ptv2", "pd.htm"},
                                          {2213, "", ""}},
                                         {box("PD1:DisplayZavHelp: Unknown template id"),
                                          box("PD1:DisplayZavText: Unknown template id")});
}

// --- The record -----------------------------------------------------------------------------

// Where each stored number stands in the block of SetProblem's names (the index name and three
// state names take 17 + 3 x 8 bytes after the id).
template <typename T> using Stored = test::Stored<TestableCPD, T>;
// Two bytes of id, then SetProblem's names as '#'-ended text: "the market index#" takes 17 bytes
// and each "State n#" takes 8, for 43 in all. Names of other lengths would move every offset.
constexpr int kAfterNames = 2 + 17 + 24;

const std::vector<Stored<std::int16_t>>& StoredIntegers() {
    // The three weights take the first six bytes after the names. The five integers after the 25
    // floats start 106 bytes in, at 2-byte steps.
    static const std::vector<Stored<std::int16_t>> fields = {
        {kAfterNames + 0, &TestableCPD::m_Weight1},
        {kAfterNames + 2, &TestableCPD::m_Weight2},
        {kAfterNames + 4, &TestableCPD::m_Weight3},
        {kAfterNames + 106, &TestableCPD::m_NameIdx},
        {kAfterNames + 108, &TestableCPD::m_CorpIdx},
        {kAfterNames + 110, &TestableCPD::m_ProbChoice},
        {kAfterNames + 112, &TestableCPD::m_CorrectIdx},
        {kAfterNames + 114, &TestableCPD::m_PeriodIdx},
    };
    return fields;
}

const std::vector<Stored<float>>& StoredSingles() {
    static const std::vector<Stored<float>> fields = [] {
        const std::vector<float TestableCPD::*> inOrder = {
            &TestableCPD::m_StockRet1,   &TestableCPD::m_IndexRet1,   &TestableCPD::m_StockRet2,
            &TestableCPD::m_IndexRet2,   &TestableCPD::m_StockRet3,   &TestableCPD::m_IndexRet3,
            &TestableCPD::m_StockExpRet, &TestableCPD::m_IndexExpRet, &TestableCPD::m_StockVar,
            &TestableCPD::m_IndexVar,    &TestableCPD::m_StockStdDev, &TestableCPD::m_IndexStdDev,
            &TestableCPD::m_Covariance,  &TestableCPD::m_ExpRet1,     &TestableCPD::m_ExpRet2,
            &TestableCPD::m_ExpRet3,     &TestableCPD::m_PortExpRet,  &TestableCPD::m_StdDev1,
            &TestableCPD::m_StdDev2,     &TestableCPD::m_Var1,        &TestableCPD::m_Var2,
            &TestableCPD::m_Correl,      &TestableCPD::m_Cov12,       &TestableCPD::m_PortVar,
            &TestableCPD::m_PortStdDev,
        };
        std::vector<Stored<float>> list;
        for (std::size_t i = 0; i < inOrder.size(); ++i) {
            // The floats lie in the order listed, 4 bytes apart, from offset 6: the first at 49
            // and the last at 145. The last ends at 149, where the name index begins.
            list.push_back({kAfterNames + 6 + 4 * static_cast<int>(i), inOrder[i]});
        }
        return list;
    }();
    return fields;
}

using PortfolioRecord = test::RecordTest;

TEST_F(PortfolioRecord, TheBlockHoldsEachStoredFieldAtItsOffset) {
    TestableCPD t;
    SetProblem(t);
    t.setTemplateId(2211);
    t.m_ProbChoice = 4;
    t.m_CorrectIdx = 1;
    t.m_Answers = {"0.03554688", "0.05078125", "0.06601562", "0.04570312"};
    // The number of bytes the writer advanced must equal the block's length.
    const auto [bytes, advanced] = test::WriteBlock(t);
    const std::string stored = "the market index#State 1#State 2#State 3#";
    const std::string texts = "0.03554688#0.05078125#0.06601562#0.04570312#";
    // The fixed part is 118 bytes: a 2-byte id, six bytes of weights, 100 bytes of floats and ten
    // bytes of integers. The '#'-ended names and option texts add their own lengths.
    ASSERT_EQ(bytes.size(), 118 + stored.size() + texts.size());
    EXPECT_EQ(advanced, static_cast<std::int32_t>(bytes.size()));
    EXPECT_EQ(test::At<std::int16_t>(bytes, 0), 2211);
    EXPECT_EQ(bytes.substr(2, stored.size()), stored);
    test::ExpectStoredAtTheirOffsets(bytes, t, StoredIntegers());
    test::ExpectStoredAtTheirOffsets(bytes, t, StoredSingles());
    // The four option texts follow the last integer, each ended by '#'.
    EXPECT_EQ(bytes.substr(kAfterNames + 116), texts);
}

TEST_F(PortfolioRecord, AProblemReadBackIsTheProblemWritten) {
    for (std::int16_t id = kFirstId; id <= kLastId; ++id) {
        for (std::int16_t wording = 1; wording <= 5; ++wording) {
            SCOPED_TRACE(testing::Message() << id << " wording " << wording);
            SeedRandom(static_cast<std::uint32_t>(id * 10 + wording));
            TestableCPD t;
            t.SetListObject(&names);
            t.setTemplateId(id);
            t.InitForVars();
            // The wording is chosen before FormatForVars and BuildAnswers, so the texts and
            // options stored belong to that wording.
            t.setProblemChoice(wording);
            t.FormatForVars();
            t.BuildAnswers();

            TestableCPD back;
            back.SetListObject(&names);
            // The reader is given the same id and name list before reading, so it can format the
            // problem again.
            back.setTemplateId(id);
            EXPECT_TRUE(RoundTrip(t, back, "PD1"))
                << "the block read is as long as the one written";
            // FormatForVars rebuilds the printed texts from the fields read, so the question and
            // options can be compared with the writer's.
            back.FormatForVars();

            EXPECT_EQ(back.templateId(), id);
            EXPECT_EQ(back.m_IndexName, t.m_IndexName);
            EXPECT_EQ(back.m_StateName1, t.m_StateName1);
            EXPECT_EQ(back.m_StateName2, t.m_StateName2);
            EXPECT_EQ(back.m_StateName3, t.m_StateName3);
            test::ExpectStoredAlike(back, t, StoredIntegers());
            test::ExpectStoredAlike(back, t, StoredSingles());
            EXPECT_EQ(back.m_Answers, t.m_Answers);
            EXPECT_EQ(back.GenerateQuestion(), t.GenerateQuestion());
            EXPECT_EQ(Options(back), Options(t));
        }
    }
    EXPECT_TRUE(dialogs.Shown().empty());
}

TEST_F(PortfolioRecord, TheIdInTheBlockIsPassedOver) {
    TestableCPD t;
    SetProblem(t);
    t.setTemplateId(2200);
    t.m_Answers = {"10.5", "9.45", "11.55", "8.4"};
    TestableCPD back;
    // Per the test's name, the id stored in the block is passed over on reading rather than taken
    // into the object.
    test::ExpectTheWindowsIdKept(t, back, 2206, "PD1", "10.5000");
    // The period index from SetProblem still arrives, so the fields after the id are read in their
    // places.
    EXPECT_EQ(back.m_PeriodIdx, 2);
}

} // namespace
} // namespace marovin::cpd_test
