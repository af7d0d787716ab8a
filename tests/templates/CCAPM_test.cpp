#include "templates/equity/CCAPM.h"

#include "core/CNameList.h"
#include "platform/Numbers.h"
#include "support/MarovinTest.h"
#include "support/TempFolder.h"
#include "templates/DrawTest.h"
#include "templates/OptionFigure.h"
#include "templates/RecordTest.h"
#include "templates/TestableCCAPM.h"

#include <array>
#include <cmath>
#include <initializer_list>
#include <set>
#include <string>
#include <vector>

namespace marovin::ccapm_test {
namespace {

using test::Cell;
using test::CountingRandom;
using test::kTop;
using test::OnGrid;
using test::Options;
using test::RoundTrip;
using test::TestableCCAPM;

constexpr std::int16_t kFirstId = 2000;
constexpr std::int16_t kLastId = 2008;
constexpr std::int16_t kBuyOrSell = 2005;

bool IsPortfolio(std::int16_t id) {
    return id >= 2006 && id <= 2008;
}

// The return the CAPM requires of the stock from the beta as a question prints it, to the
// thousandth, and the rates, which the draw puts on hundredths.
double RequiredFromThePrintedBeta(const TestableCCAPM& t) {
    const double beta = std::round(static_cast<double>(t.m_Beta) * 1000.0) / 1000.0;
    const double bill = std::round(static_cast<double>(t.m_TBill) * 100.0) / 100.0;
    const double market = std::round(static_cast<double>(t.m_MktRate) * 100.0) / 100.0;
    return bill + beta * (market - bill);
}

// The results of a problem against its drawn values: the CAPM line through the risk-free rate
// with the premium as its slope, the decision as the printed figures make it, and the portfolio
// beta as the weighted mean of its assets.
void ExpectResultsFollowFromInputs(const TestableCCAPM& t) {
    const double premium = static_cast<double>(t.m_MktRate) - t.m_TBill;
    EXPECT_NEAR(t.m_Prem, premium, 1e-5);
    EXPECT_NEAR(t.m_TBill + t.m_Beta * premium, t.m_Ret, 1e-5);
    const double forecast = std::round(static_cast<double>(t.m_Forecast) * 100.0) / 100.0;
    EXPECT_EQ(t.m_Decision, forecast > RequiredFromThePrintedBeta(t) ? 1 : 2)
        << "forecast " << t.m_Forecast << " against " << RequiredFromThePrintedBeta(t);
    const double weighted = (t.m_X1 * static_cast<double>(t.m_Beta1) + t.m_X2 * t.m_Beta2 +
                             t.m_X3 * static_cast<double>(t.m_Beta3)) /
                            100.0;
    EXPECT_NEAR(t.m_BetaP, weighted, 1e-6);
}

// --- Calculation procedures -----------------------------------------------------------------

class CAPMProcedures : public test::MarovinTest {};

TEST_F(CAPMProcedures, HandFigures) {
    const test::HandFigure figures[] = {
        {"a 15% market over 5% bills", CCAPM::CalcDifference(15.0f, 5.0f), 10.0, 1e-6},
        {"a 12.00% market over 7.09% bills", CCAPM::CalcDifference(12.0f, 7.09f), 4.91, 1e-6},
        {"13% asked where 5% bills and a 15% market", CCAPM::CalcBeta(13.0f, 5.0f, 15.0f), 0.8,
         1e-6},
        {"the least beta the lattices allow", CCAPM::CalcBeta(12.0f, 7.09f, 18.09f), 4.91 / 11.0,
         1e-6},
        {"the greatest beta the lattices allow", CCAPM::CalcBeta(18.09f, 7.09f, 12.0f), 11.0 / 4.91,
         1e-6},
        {"40/60 of 1.3 and 0.7", CCAPM::CalcWeightedAverage3(40, 60, 0, 1.3f, 0.7f, 2.0f), 0.94,
         1e-6},
        // 30 x 1.1 - 25 x 0.2 + 45 x 2 = 33 - 5 + 90.
        {"a third stock against the market",
         CCAPM::CalcWeightedAverage3(30, 25, 45, 1.1f, -0.2f, 2.0f), 1.18, 1e-6},
        {"no weights at all", CCAPM::CalcWeightedAverage3(0, 0, 0, 1.1f, -0.2f, 2.0f), 0.0, 0.0},
    };
    test::ExpectHandFigures(figures);
}

TEST_F(CAPMProcedures, AForecastMustBeatTheRequiredReturnToBuy) {
    struct Case {
        float required;
        float forecast;
        std::int16_t decision; // 1 buy, 2 sell
    };
    for (const Case& c : {Case{13.23f, 13.24f, 1}, Case{13.23f, 13.23f, 2}, Case{13.23f, 13.22f, 2},
                          Case{12.0f, 7.0f, 2}, Case{18.09f, 23.18f, 1}}) {
        SCOPED_TRACE(testing::Message() << c.forecast << " forecast, " << c.required << " asked");
        EXPECT_EQ(CCAPM::CalcDecision(c.required, c.forecast), c.decision);
    }
}

// --- The draw -------------------------------------------------------------------------------

class CAPMDraw : public test::MarovinTest {
protected:
    CNameList names;
};

// The four market draws (bills, market, required return, forecast) and where they land, with
// the decision and the beta worked by hand from them.
struct ScriptedMarket {
    std::array<float, 4> draws;
    std::array<float, 4> rates;
    std::int16_t decision; // 1 buy, 2 sell
    float beta;
};

// Every lattice at its foot: the forecast 5 points under the required return.
const ScriptedMarket kFootMarket{{0, 0, 0, 0}, {3.0f, 12.0f, 12.0f, 7.0f}, 2, 1.0f};
// Every lattice at its top: the forecast 5.09 points over.
const ScriptedMarket kTopMarket{{kTop, kTop, kTop, kTop}, {7.09f, 18.09f, 18.09f, 23.18f}, 1, 1.0f};
// 8 points asked over the bills where the market pays 10: a beta of 0.8, and a forecast of
// exactly the required return.
const ScriptedMarket kEvenMarket{{Cell(223, 410), Cell(323, 610), Cell(123, 610), Cell(500, 1010)},
                                 {5.23f, 15.23f, 13.23f, 13.23f},
                                 2,
                                 0.8f};
// Dear bills, a rich market and a cheap stock give the least beta, 4.91 / 11; the forecast a
// hundredth over.
const ScriptedMarket kLeastBeta{
    {kTop, kTop, 0, Cell(501, 1010)}, {7.09f, 18.09f, 12.0f, 12.01f}, 1, 4.91f / 11.0f};
// Dear bills, a poor market and a dear stock give the greatest, 11 / 4.91; the forecast a
// hundredth under.
const ScriptedMarket kGreatestBeta{
    {kTop, 0, kTop, Cell(499, 1010)}, {7.09f, 12.0f, 18.09f, 18.08f}, 2, 11.0f / 4.91f};

// The three asset-beta draws and where they land.
struct ScriptedAssets {
    std::array<float, 3> draws;
    std::array<float, 3> betas;
};

const ScriptedAssets kFootAssets{{0, 0, 0}, {-0.2f, -0.2f, -0.2f}};
const ScriptedAssets kTopAssets{{kTop, kTop, kTop}, {2.227f, 2.227f, 2.227f}};
const ScriptedAssets kMixedAssets{{Cell(500, 810), Cell(300, 810), 0}, {1.3f, 0.7f, -0.2f}};
const ScriptedAssets kThirdNegative{{Cell(333, 810), Cell(500, 810), 0}, {0.799f, 1.3f, -0.2f}};

// One problem: the market, the weight draws the id takes (none, one or two), the assets, then
// the two names.
struct ScriptedProblem {
    const char* name;
    std::int16_t id;
    ScriptedMarket market;
    std::vector<float> weightDraws;
    std::array<std::int16_t, 3> weights;
    ScriptedAssets assets;
    float portfolio; // worked by hand from the weights and betas
};

const std::vector<float> kDraws27And39{Cell(2, 9), Cell(6, 9)};

const std::vector<ScriptedProblem>& ScriptedProblems() {
    static const std::vector<ScriptedProblem> problems = {
        // The stock's return equals the market's, which a question of the risk-free rate would
        // draw again; the market return is asked here.
        {"all at the foot", 2001, kFootMarket, {}, {0, 0, 0}, kFootAssets, 0.0f},
        {"all at the top", kBuyOrSell, kTopMarket, {}, {0, 0, 0}, kTopAssets, 0.0f},
        // A forecast no better than the required return is a sell; the buy-or-sell question
        // itself draws such a market again.
        {"forecast = return", 2003, kEvenMarket, {}, {0, 0, 0}, kThirdNegative, 0.0f},
        {"least beta", 2004, kLeastBeta, {}, {0, 0, 0}, kMixedAssets, 0.0f},
        {"greatest beta", 2004, kGreatestBeta, {}, {0, 0, 0}, kMixedAssets, 0.0f},
        // 10 x 1.3 + 90 x 0.7.
        {"10/90", 2006, kEvenMarket, {0}, {10, 90, 0}, kMixedAssets, 0.76f},
        // 90 x 1.3 + 10 x 0.7.
        {"90/10", 2006, kEvenMarket, {kTop}, {90, 10, 0}, kMixedAssets, 1.24f},
        // 40 x 1.3 + 60 x 0.7.
        {"40/60", 2006, kFootMarket, {Cell(6, 17)}, {40, 60, 0}, kMixedAssets, 0.94f},
        // 27 x 1.3 + 34 x 0.7 - 39 x 0.2 = 35.1 + 23.8 - 7.8.
        {"27/34/39", 2007, kEvenMarket, kDraws27And39, {27, 34, 39}, kMixedAssets, 0.511f},
        // The outer weights at their top leave the least in the middle.
        {"45/10/45", 2007, kTopMarket, {kTop, kTop}, {45, 10, 45}, kTopAssets, 2.227f},
        // At their foot, the most: 21 x 0.799 + 58 x 1.3 - 21 x 0.2 = 16.779 + 75.4 - 4.2.
        {"21/58/21", 2008, kFootMarket, {0, 0}, {21, 58, 21}, kThirdNegative, 0.87979f},
    };
    return problems;
}

TEST_F(CAPMDraw, ScriptedDrawsLandWhereTheyShouldInTheirOrder) {
    for (const ScriptedProblem& p : ScriptedProblems()) {
        SCOPED_TRACE(p.name);
        ScriptedRandom draws;
        for (const float d : p.market.draws) {
            draws.Push(d);
        }
        for (const float d : p.weightDraws) {
            draws.Push(d);
        }
        for (const float d : p.assets.draws) {
            draws.Push(d);
        }
        draws.Push(Cell(5, 146));  // the person
        draws.Push(Cell(13, 141)); // the corporation
        ScopedRandomSource guard(draws);
        TestableCCAPM t;
        t.SetListObject(&names);
        t.setTemplateId(p.id);
        t.InitForVars();
        EXPECT_EQ(draws.Remaining(), 0u);

        EXPECT_FLOAT_EQ(t.m_TBill, p.market.rates[0]);
        EXPECT_FLOAT_EQ(t.m_MktRate, p.market.rates[1]);
        EXPECT_FLOAT_EQ(t.m_Ret, p.market.rates[2]);
        EXPECT_FLOAT_EQ(t.m_Forecast, p.market.rates[3]);
        EXPECT_EQ(t.m_Decision, p.market.decision);
        EXPECT_NEAR(t.m_Beta, p.market.beta, 1e-6);
        EXPECT_EQ(t.m_X1, p.weights[0]);
        EXPECT_EQ(t.m_X2, p.weights[1]);
        EXPECT_EQ(t.m_X3, p.weights[2]);
        EXPECT_FLOAT_EQ(t.m_Beta1, p.assets.betas[0]);
        EXPECT_FLOAT_EQ(t.m_Beta2, p.assets.betas[1]);
        EXPECT_FLOAT_EQ(t.m_Beta3, p.assets.betas[2]);
        EXPECT_NEAR(t.m_BetaP, p.portfolio, 1e-6);
        EXPECT_EQ(t.m_NameIdx, 5);
        EXPECT_EQ(t.m_CorpIdx, 13);
        ExpectResultsFollowFromInputs(t);
    }
}

TEST_F(CAPMDraw, WithoutNameTablesNoNameIsDrawn) {
    ScriptedRandom draws{0, 0, 0, 0, 0, 0, 0, 0, 0};
    ScopedRandomSource guard(draws);
    TestableCCAPM t;
    t.setTemplateId(2008);
    t.InitForVars();
    EXPECT_EQ(draws.Remaining(), 0u);
    EXPECT_EQ(t.m_X2, 58);
    EXPECT_EQ(t.m_NameIdx, 0);
    EXPECT_EQ(t.m_CorpIdx, 0);
}

TEST_F(CAPMDraw, SeededProblemsStayOnTheirLatticesAndFollowFromTheirInputs) {
    constexpr std::uint32_t kProblemsPerId = 400;
    int buys = 0;
    int sells = 0;
    int negativeBetas = 0;
    int redrawnReturns = 0;
    int redrawnPortfolios = 0;
    int redrawnDecisions = 0;
    for (std::int16_t id = kFirstId; id <= kLastId; ++id) {
        for (std::uint32_t seed = 1; seed <= kProblemsPerId && !HasFailure(); ++seed) {
            SCOPED_TRACE(testing::Message() << "id " << id << ", seed " << seed);
            CountingRandom source(seed * 7919u + static_cast<std::uint32_t>(id));
            ScopedRandomSource guard(source);
            TestableCCAPM t;
            t.SetListObject(&names);
            t.setTemplateId(id);
            t.InitForVars();

            // Four rates, three asset betas and two names, and the weights a portfolio needs.
            // The risk-free rate is not asked of a return within half a point of the market's,
            // which is drawn again; a portfolio whose answer is too near zero for four options
            // to read apart is drawn again whole.
            const int weightDraws = id == 2006 ? 1 : IsPortfolio(id) ? 2 : 0;
            const int perProblem = 7 + weightDraws;
            const int again = source.draws - 2 - perProblem;
            if (id == 2000) {
                EXPECT_GE(again, 0);
                EXPECT_GE(std::abs(t.m_Ret - t.m_MktRate), 0.4999f);
                redrawnReturns += again;
            } else if (IsPortfolio(id)) {
                EXPECT_EQ(again % perProblem, 0) << source.draws;
                redrawnPortfolios += again / perProblem;
            } else if (id == kBuyOrSell) {
                EXPECT_EQ(again % perProblem, 0) << source.draws;
                redrawnDecisions += again / perProblem;
            } else {
                EXPECT_EQ(again, 0);
            }

            EXPECT_TRUE(OnGrid(t.m_TBill, 3.0, 7.09, 0.01)) << t.m_TBill;
            EXPECT_TRUE(OnGrid(t.m_MktRate, 12.0, 18.09, 0.01)) << t.m_MktRate;
            EXPECT_TRUE(OnGrid(t.m_Ret, 12.0, 18.09, 0.01)) << t.m_Ret;
            EXPECT_TRUE(OnGrid(t.m_Forecast - t.m_Ret, -5.0, 5.09, 0.01))
                << t.m_Forecast << " against " << t.m_Ret;
            EXPECT_GE(t.m_Beta, 0.446f);
            EXPECT_LE(t.m_Beta, 2.241f);
            for (const float b : {t.m_Beta1, t.m_Beta2, t.m_Beta3}) {
                EXPECT_TRUE(OnGrid(b, -0.2, 2.227, 0.003)) << b;
                negativeBetas += b < 0.0f ? 1 : 0;
            }
            switch (id) {
            case 2006:
                EXPECT_TRUE(OnGrid(t.m_X1, 10, 90, 5)) << t.m_X1;
                EXPECT_EQ(t.m_X3, 0);
                break;
            case 2007:
            case 2008:
                EXPECT_TRUE(OnGrid(t.m_X1, 21, 45, 3)) << t.m_X1;
                EXPECT_TRUE(OnGrid(t.m_X3, 21, 45, 3)) << t.m_X3;
                EXPECT_TRUE(t.m_X2 >= 10 && t.m_X2 <= 58) << t.m_X2;
                break;
            default:
                EXPECT_EQ(t.m_X1, 0);
                EXPECT_EQ(t.m_X2, 0);
                EXPECT_EQ(t.m_X3, 0);
                EXPECT_EQ(t.m_BetaP, 0.0f);
                break;
            }
            if (IsPortfolio(id)) {
                EXPECT_EQ(t.m_X1 + t.m_X2 + t.m_X3, 100);
            }
            EXPECT_TRUE(t.m_NameIdx >= 0 && t.m_NameIdx < 146) << t.m_NameIdx;
            EXPECT_TRUE(t.m_CorpIdx >= 0 && t.m_CorpIdx < 141) << t.m_CorpIdx;
            ExpectResultsFollowFromInputs(t);
            if (t.m_Decision == 1) {
                ++buys;
            } else {
                ++sells;
            }
        }
    }
    // A forecast above the required return takes 509 of the 1010 steps: about half buy. Assets
    // below zero take 67 of the 810 steps, about one in twelve.
    const int problems = static_cast<int>(kProblemsPerId) * (kLastId - kFirstId + 1);
    EXPECT_NEAR(buys, problems * 509 / 1010, 150);
    EXPECT_EQ(buys + sells, problems);
    EXPECT_NEAR(negativeBetas, 3 * problems * 67 / 810, 120);
    // A return within half a point of the market's takes 99 of the 610 steps (fewer at the ends
    // of the lattice); drawn again until it falls outside, 99 / 511 draws more a problem, and a
    // few more where the beta shown would lead the student to another option.
    EXPECT_NEAR(redrawnReturns, static_cast<int>(kProblemsPerId) * 99 / 511, 30);
    // A portfolio is drawn again where its answer lies so near zero that the options, or the
    // third beta worked back from a portfolio beta shown to three decimals, no longer part:
    // a few in a hundred of the third-stock problems, next to none of the others.
    EXPECT_LT(redrawnPortfolios, static_cast<int>(kProblemsPerId) / 10);
    // A forecast within a few hundredths of the required return, which the rounding of the
    // printed figures could put on the other side, takes a few of the 1010 steps.
    EXPECT_LT(redrawnDecisions, static_cast<int>(kProblemsPerId) / 50);
    EXPECT_TRUE(dialogs.Shown().empty());
}

// --- The class ------------------------------------------------------------------------------

class CAPMClass : public test::MarovinTest {};

TEST_F(CAPMClass, ANewObjectAwaitsItsIdWithFourOptions) {
    TestableCCAPM t;
    EXPECT_EQ(t.Name(), "CAP");
    EXPECT_EQ(t.templateId(), -1);
    EXPECT_EQ(t.numAns(), 4);
    EXPECT_EQ(t.NumProbs(), 5);
}

TEST_F(CAPMClass, TheOptionCountFollowsTheLastIdSet) {
    struct Step {
        std::int16_t id;
        std::int16_t numAns;
    };
    TestableCCAPM t;
    for (const Step& s :
         {Step{kBuyOrSell, 2}, Step{2004, 4}, Step{kBuyOrSell, 2}, Step{kBuyOrSell, 2},
          Step{2006, 4}, Step{1999, 4}, Step{kBuyOrSell, 2}, Step{-1, 4}}) {
        t.setTemplateId(s.id);
        EXPECT_EQ(t.templateId(), s.id);
        EXPECT_EQ(t.numAns(), s.numAns) << "after id " << s.id;
        EXPECT_EQ(t.NumProbs(), 5);
    }
}

TEST_F(CAPMClass, ServesItsNineIds) {
    for (int id = 1990; id <= 2020; ++id) {
        SCOPED_TRACE(id);
        EXPECT_EQ(CCAPM::Serves(static_cast<std::int16_t>(id)), id >= kFirstId && id <= kLastId);
    }
}

// --- Answers --------------------------------------------------------------------------------

// A problem with a different value in every field, so that a field answered, written or read
// in another's place shows. The values need not agree with each other.
void SetProblem(TestableCCAPM& t) {
    t.m_TBill = 5.23f;
    t.m_MktRate = 15.41f;
    t.m_Prem = 10.18f;
    t.m_Ret = 13.67f;
    t.m_Forecast = 14.02f;
    t.m_Decision = 1;
    t.m_Beta = 0.8290766f;
    t.m_X1 = 27;
    t.m_X2 = 34;
    t.m_X3 = 39;
    t.m_Beta1 = 1.303f;
    t.m_Beta2 = 0.694f;
    t.m_Beta3 = -0.197f;
    t.m_BetaP = 0.51088f;
    t.m_NameIdx = 17;
    t.m_CorpIdx = 3;
}

// The result each id asks for; buy or sell answers with the decision code instead.
const std::vector<std::pair<std::int16_t, float TestableCCAPM::*>>& NumberAnswers() {
    static const std::vector<std::pair<std::int16_t, float TestableCCAPM::*>> fields = {
        {2000, &TestableCCAPM::m_TBill}, {2001, &TestableCCAPM::m_MktRate},
        {2002, &TestableCCAPM::m_Prem},  {2003, &TestableCCAPM::m_Ret},
        {2004, &TestableCCAPM::m_Beta},  {2006, &TestableCCAPM::m_BetaP},
        {2007, &TestableCCAPM::m_BetaP}, {2008, &TestableCCAPM::m_Beta3},
    };
    return fields;
}

class CAPMAnswers : public test::MarovinTest {};

// Each id answers with what the figures its question prints give, worked by hand from the problem
// SetProblem sets: a beta of 0.8290766 printed 0.829, a portfolio beta of 0.51088 printed 0.511.
TEST_F(CAPMAnswers, EachIdAnswersWithWhatItsPrintedFiguresGive) {
    const test::HandAnswer cases[] = {
        {2000, 1, (13.67 - 0.829 * 15.41) / (1.0 - 0.829)}, // 0.89511 / 0.171
        {2000, 4, 13.67 - 0.829 * 10.18},                   // 5.23078
        {2001, 1, 5.23 + (13.67 - 5.23) / 0.829},           // 15.4109...
        {2002, 1, (13.67 - 5.23) / 0.829},                  // 10.1809...
        {2002, 3, 15.41 - 5.23},                            // 10.18
        {2003, 1, 5.23 + 0.829 * (15.41 - 5.23)},           // 13.66922
        {2003, 4, 5.23 + 0.829 * 10.18},
        {2004, 1, (13.67 - 5.23) / 10.18},                         // 0.82907...
        {2006, 1, (27 * 1.303 + 34 * 0.694) / 100.0},              // 0.58777
        {2007, 1, (27 * 1.303 + 34 * 0.694 - 39 * 0.197) / 100.0}, // 0.51094
        {2008, 1, (51.1 - 27 * 1.303 - 34 * 0.694) / 39.0},        // -0.19685...
    };
    test::ExpectEachIdAnswersWithTheHandFigure<TestableCCAPM>(cases, SetProblem, 1e-10);
    for (const std::int16_t decision : {std::int16_t{1}, std::int16_t{2}}) {
        TestableCCAPM t;
        SetProblem(t);
        t.m_Decision = decision;
        t.setTemplateId(kBuyOrSell);
        const Variant correct = t.CorrectSolution();
        ASSERT_TRUE(std::holds_alternative<std::int16_t>(correct));
        EXPECT_EQ(std::get<std::int16_t>(correct), decision);
        EXPECT_EQ(GeneralTextOf(correct), decision == 1 ? "1" : "2");
    }
    EXPECT_TRUE(dialogs.Shown().empty());
}

TEST_F(CAPMAnswers, OptionsShowTheUnitOfTheirId) {
    // Rates to the tenth of a percent, betas to the thousandth, the decision in words.
    const test::ShownOption cases[] = {
        {2000, "5.23", "5.2%"},
        {2000, "3", "3.0%"},
        {2001, "18.09", "18.1%"},
        {2002, "4.91", "4.9%"},
        {2003, "13.26", "13.3%"},
        {2003, "11.907", "11.9%"},
        {2004, "1.2344", "1.234"},
        {2004, "0.4463636", "0.446"},
        {2006, "0.94", "0.940"},
        {2007, "2.227", "2.227"},
        {2007, "1234.5678", "1,234.568"},
        {2008, "-0.2", "-0.200"},
        {2008, "-0.0437", "-0.044"},
        {2008, "0", "0"}, // exactly zero is written "0" by the shared number text
        {kBuyOrSell, "1", "Buy"},
        {kBuyOrSell, "2", "Sell"},
        {kBuyOrSell, "0", ""},
        {kBuyOrSell, "3", ""},
        {kBuyOrSell, "1.5", ""},
        {kBuyOrSell, "", ""},
    };
    test::ExpectOptionsShown<TestableCCAPM>(cases, {"7", "7", "", "7"}, 2);
    EXPECT_TRUE(dialogs.Shown().empty());
}

TEST_F(CAPMAnswers, IdsOutsideTheClassAreReported) {
    const std::int16_t outside[] = {-1, 0, 1999, 2009, 2100};
    for (const std::int16_t id : outside) {
        SCOPED_TRACE(id);
        dialogs.Clear();
        TestableCCAPM t;
        SetProblem(t);
        t.setTemplateId(id);
        t.m_Answers = {"1", "2", "3", "4"};
        EXPECT_TRUE(IsEmpty(t.CorrectSolution()));
        EXPECT_EQ(t.FormatAnswer(0), "");
        EXPECT_EQ(
            dialogs.Shown(),
            (std::vector<Message>{{"CAP:CorrectSolution: Unknown template id",
                                   "Marovin internal error", MsgButtons::Ok, MsgIcon::Critical},
                                  {"CAP:FormatAnswer: Unknown template id",
                                   "Marovin internal error", MsgButtons::Ok, MsgIcon::Critical}}));
    }
}

TEST_F(CAPMAnswers, TheWrongDecisionIsTheOtherOne) {
    struct Case {
        std::int16_t correctAns;
        const char* correct;
        AnswerSlots after;
    };
    const Case cases[] = {
        {0, "1", {"1", "2", "", ""}},
        {0, "2", {"2", "1", "", ""}},
        {1, "1", {"2", "1", "", ""}},
        {1, "2", {"1", "2", "", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.correct << " in slot " << c.correctAns);
        ScriptedRandom noDraws; // the shared maker would draw; the decision needs none
        ScopedRandomSource guard(noDraws);
        TestableCCAPM t;
        t.setTemplateId(kBuyOrSell);
        AnswerSlots values;
        values[static_cast<std::size_t>(c.correctAns)] = c.correct;
        t.AssignIncorrectSolutions(values, c.correctAns);
        EXPECT_EQ(values, c.after);
    }
}

TEST_F(CAPMAnswers, BuyOrSellOffersBothDecisionsInEitherOrder) {
    constexpr int kProblems = 600;
    std::array<int, 2> correctIn{};
    for (int k = 0; k < kProblems; ++k) {
        SCOPED_TRACE(k);
        TestableCCAPM t;
        t.setTemplateId(kBuyOrSell);
        t.InitForVars();
        t.BuildAnswers();
        ASSERT_EQ(t.numAns(), 2);
        ASSERT_TRUE(t.CorrectIdx() == 0 || t.CorrectIdx() == 1) << t.CorrectIdx();
        ++correctIn[static_cast<std::size_t>(t.CorrectIdx())];
        const std::vector<std::string> options = Options(t);
        EXPECT_EQ(std::set<std::string>(options.begin(), options.end()),
                  (std::set<std::string>{"Buy", "Sell"}));
        EXPECT_EQ(options[static_cast<std::size_t>(t.CorrectIdx())],
                  t.m_Forecast > t.m_Ret ? "Buy" : "Sell");
        EXPECT_EQ(t.Answers()[2], "");
        EXPECT_EQ(t.Answers()[3], "");
    }
    // Half each is 300, give or take about 12.
    for (const int count : correctIn) {
        EXPECT_NEAR(count, kProblems / 2, 60);
    }
    EXPECT_TRUE(dialogs.Shown().empty());
}

// A forecast the rounding of the printed figures could put either side of the required return
// decides nothing: 13.23% against 5.23% + 0.800 x 10.00% is drawn again, and so is 13.24%, which
// figures within the rounding of those printed (a beta of 0.8005, bills and market half a
// hundredth up, the forecast half a hundredth down) would put below it. The market drawn next
// decides.
TEST_F(CAPMAnswers, AForecastTheRoundingCouldTurnIsDrawnAgain) {
    for (const float forecast : {Cell(500, 1010), Cell(501, 1010)}) {
        SCOPED_TRACE(forecast);
        ScriptedRandom draws{Cell(223, 410), Cell(323, 610), Cell(123, 610), forecast, 0, 0, 0};
        for (const float d : kTopMarket.draws) {
            draws.Push(d);
        }
        for (const float d : {0.0f, 0.0f, 0.0f, kTop}) {
            draws.Push(d);
        }
        ScopedRandomSource guard(draws);
        TestableCCAPM t;
        t.setTemplateId(kBuyOrSell);
        t.InitForVars();
        EXPECT_FLOAT_EQ(t.m_Forecast, 23.18f);
        EXPECT_EQ(t.m_Decision, 1);
        t.BuildAnswers();
        EXPECT_EQ(draws.Remaining(), 0u);
        EXPECT_EQ(t.CorrectIdx(), 1);
        EXPECT_EQ(t.FormatAnswer(t.CorrectIdx()), "Buy");
        EXPECT_EQ(t.FormatAnswer(0), "Sell");
    }
}

TEST_F(CAPMAnswers, TheCorrectSlotIsDrawnEvenlyAndHoldsTheResult) {
    constexpr int kProblemsPerId = 250;
    std::array<int, 4> correctIn{};
    for (const auto& [id, field] : NumberAnswers()) {
        (void)field;
        for (int k = 0; k < kProblemsPerId; ++k) {
            SCOPED_TRACE(testing::Message() << "id " << id << ", problem " << k);
            TestableCCAPM t;
            t.setTemplateId(id);
            t.InitForVars();
            t.BuildAnswers();
            ASSERT_GE(t.CorrectIdx(), 0);
            ASSERT_LT(t.CorrectIdx(), 4);
            ++correctIn[static_cast<std::size_t>(t.CorrectIdx())];
            // The correct option is the result rounded once: the figure the printed figures give
            // (EachIdAnswersWithWhatItsPrintedFiguresGive and the answer sweep check it).
            EXPECT_EQ(t.FormatAnswer(t.CorrectIdx()),
                      test::OptionOnce(*test::FormOf(id), t.CorrectSolution()));
            for (std::size_t a = 0; a < 4; ++a) {
                EXPECT_FALSE(t.Answers()[a].empty()) << "slot " << a;
            }
        }
    }
    // 2000 problems: a quarter each is 500, give or take about 19; 100 is five times that.
    const int problems = kProblemsPerId * static_cast<int>(NumberAnswers().size());
    for (const int count : correctIn) {
        EXPECT_NEAR(count, problems / 4, 100);
    }
    EXPECT_TRUE(dialogs.Shown().empty());
}

// --- The record -----------------------------------------------------------------------------

// Where each stored number stands in the block, counted from its first byte.
template <typename T> using Stored = test::Stored<TestableCCAPM, T>;

const std::vector<Stored<std::int16_t>>& StoredIntegers() {
    static const std::vector<Stored<std::int16_t>> fields = {
        {22, &TestableCCAPM::m_Decision},   {28, &TestableCCAPM::m_X1},
        {30, &TestableCCAPM::m_X2},         {32, &TestableCCAPM::m_X3},
        {50, &TestableCCAPM::m_NameIdx},    {52, &TestableCCAPM::m_CorpIdx},
        {54, &TestableCCAPM::m_ProbChoice}, {56, &TestableCCAPM::m_CorrectIdx},
    };
    return fields;
}

const std::vector<Stored<float>>& StoredSingles() {
    static const std::vector<Stored<float>> fields = {
        {2, &TestableCCAPM::m_TBill},     {6, &TestableCCAPM::m_MktRate},
        {10, &TestableCCAPM::m_Prem},     {14, &TestableCCAPM::m_Ret},
        {18, &TestableCCAPM::m_Forecast}, {24, &TestableCCAPM::m_Beta},
        {34, &TestableCCAPM::m_Beta1},    {38, &TestableCCAPM::m_Beta2},
        {42, &TestableCCAPM::m_Beta3},    {46, &TestableCCAPM::m_BetaP},
    };
    return fields;
}

using CAPMRecord = test::RecordTest;

TEST_F(CAPMRecord, TheBlockHoldsEachStoredFieldAtItsOffset) {
    struct Case {
        std::int16_t id;
        std::int16_t correctIdx;
        AnswerSlots answers;
        std::string texts; // what follows the 58 fixed bytes
    };
    const Case cases[] = {
        {2007, 2, {"0.61306", "0.459792", "0.51088", "0.714"}, "0.61306#0.459792#0.51088#0.714#"},
        {kBuyOrSell, 1, {"2", "1", "", ""}, "2#1#"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        TestableCCAPM t;
        SetProblem(t);
        t.setTemplateId(c.id);
        t.m_ProbChoice = 4;
        t.m_CorrectIdx = c.correctIdx;
        t.m_Answers = c.answers;
        const auto [bytes, advanced] = test::WriteBlock(t);
        ASSERT_EQ(bytes.size(), 58 + c.texts.size());
        EXPECT_EQ(advanced, static_cast<std::int32_t>(bytes.size()));
        // The id, little-endian, as written; the reader passes over it.
        EXPECT_EQ(static_cast<unsigned char>(bytes[0]), c.id & 0xFF);
        EXPECT_EQ(static_cast<unsigned char>(bytes[1]), c.id >> 8);
        test::ExpectStoredAtTheirOffsets(bytes, t, StoredIntegers());
        test::ExpectStoredAtTheirOffsets(bytes, t, StoredSingles());
        EXPECT_EQ(bytes.substr(58), c.texts);
    }
}

TEST_F(CAPMRecord, AProblemReadBackIsTheProblemWritten) {
    for (std::int16_t id = kFirstId; id <= kLastId; ++id) {
        SCOPED_TRACE(id);
        TestableCCAPM t =
            test::DrawProblem<TestableCCAPM>(names, id, static_cast<std::int16_t>(1 + id % 5));

        TestableCCAPM back;
        back.SetListObject(&names);
        back.setTemplateId(id);
        EXPECT_TRUE(RoundTrip(t, back, "CAP")) << "the block read is as long as the block written";

        EXPECT_EQ(back.templateId(), id);
        test::ExpectStoredAlike(back, t, StoredIntegers());
        test::ExpectStoredAlike(back, t, StoredSingles());
        EXPECT_EQ(back.ProblemChoice(), t.ProblemChoice());
        EXPECT_EQ(back.CorrectIdx(), t.CorrectIdx());
        EXPECT_EQ(back.m_Answers, t.m_Answers);
        EXPECT_EQ(Options(back), Options(t));
    }
    EXPECT_TRUE(dialogs.Shown().empty());
}

TEST_F(CAPMRecord, TheIdInTheBlockIsPassedOver) {
    TestableCCAPM t;
    SetProblem(t);
    t.setTemplateId(2000);
    t.m_Answers = {"5.23", "4.184", "6.799", "3.661"};
    TestableCCAPM back;
    test::ExpectTheWindowsIdKept(t, back, 2004, "CAP", "5.230");
}

// The wrong betas differ as numbers but are shown to three decimals: near zero several of them
// round alike, and the options are drawn again until they read apart.
TEST_F(CAPMAnswers, OptionsOfATinyBetaStillReadApart) {
    for (std::uint32_t seed = 1; seed <= 200; ++seed) {
        SCOPED_TRACE(seed);
        SeedRandom(seed);
        TestableCCAPM t;
        t.setTemplateId(2008);
        // A third stock of half the portfolio and a portfolio beta of 0.003 over two stocks of
        // none: 0.3 / 50.
        t.m_X1 = 25;
        t.m_X2 = 25;
        t.m_X3 = 50;
        t.m_BetaP = 0.003f;
        t.BuildAnswers();
        std::set<std::string> shown;
        for (std::int16_t i = 0; i < t.numAns(); ++i) {
            shown.insert(t.FormatAnswer(i));
        }
        EXPECT_EQ(shown.size(), 4u);
        EXPECT_EQ(t.FormatAnswer(t.CorrectIdx()), "0.006");
    }
}

// --- What a question shows is enough to answer it ---------------------------------------------

class CAPMFromTheQuestion : public test::MarovinTest {
protected:
    // A new problem of `id`, its texts and options as the student sees them.
    TestableCCAPM Drawn(std::int16_t id, std::uint32_t seed) {
        SeedRandom(seed);
        TestableCCAPM t;
        t.SetListObject(&names);
        t.setTemplateId(id);
        t.InitForVars();
        t.setProblemChoice(1);
        t.FormatForVars();
        t.BuildAnswers();
        return t;
    }

    CNameList names;
};

// A stock whose return lies near the market's has a beta near 1, and the risk-free rate worked
// back from it divides by 1 - beta: the beta shown to three decimals no longer pins it down.
// Such a return is drawn again where the risk-free rate is asked.
TEST_F(CAPMFromTheQuestion, TheRiskFreeRateIsNotAskedOfAReturnNearTheMarkets) {
    ScriptedRandom draws;
    for (const float d : {Cell(200, 410), Cell(300, 610), // bills 5.00, market 15.00
                          Cell(330, 610), Cell(270, 610), // returns 15.30 and 14.70: too near
                          Cell(100, 610),                 // 13.00
                          Cell(500, 1010), Cell(500, 810), Cell(500, 810), Cell(500, 810),
                          Cell(5, 146), Cell(13, 141)}) {
        draws.Push(d);
    }
    ScopedRandomSource guard(draws);
    TestableCCAPM t;
    t.SetListObject(&names);
    t.setTemplateId(2000);
    t.InitForVars();
    EXPECT_EQ(draws.Remaining(), 0u);
    EXPECT_FLOAT_EQ(t.m_Ret, 13.0f);
    EXPECT_NEAR(t.m_Beta, 0.8, 1e-6);

    // Another id takes the return as it comes.
    ScriptedRandom once;
    for (const float d : {Cell(200, 410), Cell(300, 610), Cell(330, 610), Cell(500, 1010),
                          Cell(500, 810), Cell(500, 810), Cell(500, 810)}) {
        once.Push(d);
    }
    ScopedRandomSource onceGuard(once);
    TestableCCAPM market;
    market.setTemplateId(2001);
    market.InitForVars();
    EXPECT_EQ(once.Remaining(), 0u);
    EXPECT_FLOAT_EQ(market.m_Ret, 15.3f);
}

// From the figures the first three wordings show, the return, the beta to three decimals and the
// market return, rf = (return - beta x market) / (1 - beta); the marked option is that rounded
// once, and the draw keeps it near the rate the problem was drawn with.
TEST_F(CAPMFromTheQuestion, TheRiskFreeRateWorkedFromTheShownFiguresIsTheMarkedOption) {
    for (std::uint32_t seed = 1; seed <= 3000 && !HasFailure(); ++seed) {
        SCOPED_TRACE(seed);
        TestableCCAPM t = Drawn(2000, seed);
        const double ret = std::stod(t.m_RetText);
        const double beta = std::stod(t.m_BetaText);
        const double market = std::stod(t.m_MktRateText);
        ASSERT_NE(beta, 1.0);
        const double rf = (ret - beta * market) / (1.0 - beta);
        EXPECT_EQ(t.FormatAnswer(t.CorrectIdx()),
                  test::OptionOnce(AnswerForm::Percent1, rf * (1.0 + 1e-12)));
        std::int16_t nearest = 0;
        for (std::int16_t i = 1; i < t.numAns(); ++i) {
            if (std::abs(std::stod(t.FormatAnswer(i)) - rf) <
                std::abs(std::stod(t.FormatAnswer(nearest)) - rf)) {
                nearest = i;
            }
        }
        EXPECT_EQ(nearest, t.CorrectIdx())
            << rf << " from " << t.m_RetText << ", " << t.m_BetaText << ", " << t.m_MktRateText;
        EXPECT_NEAR(rf, t.m_TBill, 0.25);
    }
}

// Betas near zero shown to three decimals: the options of such a problem could not read apart,
// so it is drawn again; none shows a minus sign before a zero.
TEST_F(CAPMFromTheQuestion, PortfolioOptionsReadApartAndNoneIsMinusZero) {
    ScriptedRandom draws;
    const auto push = [&draws](std::initializer_list<float> values) {
        for (const float d : values) {
            draws.Push(d);
        }
    };
    const std::initializer_list<float> market = {Cell(200, 410), Cell(300, 610), Cell(100, 610),
                                                 Cell(500, 1010)};
    const std::initializer_list<float> weights = {Cell(4, 9), Cell(4, 9)}; // 33%, 34%, 33%
    push(market);
    push(weights);
    // The third stock's beta 1 - 333 x 0.003 = 0.001: every wrong option would read 0.001.
    push({Cell(500, 810), Cell(500, 810), Cell(67, 810)});
    push(market);
    push(weights);
    push({Cell(500, 810), Cell(500, 810), Cell(300, 810)});
    push({Cell(5, 146), Cell(13, 141)});
    {
        ScopedRandomSource guard(draws);
        TestableCCAPM t;
        t.SetListObject(&names);
        t.setTemplateId(2008);
        t.InitForVars();
        EXPECT_EQ(draws.Remaining(), 0u);
        EXPECT_FLOAT_EQ(t.m_Beta3, 0.7f);
    }

    for (const std::int16_t id : {std::int16_t{2006}, std::int16_t{2007}, std::int16_t{2008}}) {
        for (std::uint32_t seed = 1; seed <= 4000 && !HasFailure(); ++seed) {
            SCOPED_TRACE(testing::Message() << id << ", seed " << seed);
            TestableCCAPM t = Drawn(id, seed * 7919u + static_cast<std::uint32_t>(id));
            std::set<std::string> shown;
            for (std::int16_t i = 0; i < t.numAns(); ++i) {
                const std::string option = t.FormatAnswer(i);
                shown.insert(option);
                EXPECT_NE(option.rfind("-0.000", 0), 0u) << option;
            }
            EXPECT_EQ(shown.size(), 4u);
        }
    }
}

} // namespace
} // namespace marovin::ccapm_test
