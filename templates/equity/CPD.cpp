// The portfolio draw, the results computed from it and the class's block of the problem record.
// Every field is drawn for every id, in one fixed order, so a problem is whole whatever its id:
// a two-state problem still draws the third state's returns, whose weight 0 keeps them out of
// every result. The procedures read no field. The answers are worked from the figures as
// printed, as the worksheet works them (CPD_worksheet.cpp).

#include "templates/equity/CPD.h"

#include "core/CNameList.h"
#include "platform/Numbers.h"
#include "platform/Random.h"
#include "templates/RecordFields.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace marovin {
namespace cpd {
namespace {

// A lattice point: `centre` plus `steps` steps of `step`, held as the single nearest it.
float OnLattice(double centre, double steps, double step) {
    return static_cast<float>(centre + steps * step);
}

std::int16_t WeightAround(double cells, double centre) {
    const double half = (cells - 1.0) / 2.0;
    return static_cast<std::int16_t>(DrawDouble(cells) - half + centre);
}

// Market indices, each with the article that lets it stand inside a sentence: two broad indices
// by their short names, the first of them by its publisher's name twice, the price-weighted
// index of thirty stocks, and three generic names.
constexpr std::array<const char*, 8> kIndexNames = {
    "the S&P 500",
    "the Russell 2000",
    "the Standard & Poor's Index",
    "the Standard & Poor's Stock Index",
    "the Dow Jones Industrial Average",
    "the value weighted stock index",
    "the equally weighted stock index",
    "the market index",
};

// The good, the bad and the normal state, named alike within a row.
struct StateNames {
    const char* good;
    const char* bad;
    const char* normal;
};
constexpr std::array<StateNames, 5> kStateNames = {{
    {"State 1", "State 2", "State 3"},
    {"State A", "State B", "State C"},
    {"the high state", "the low state", "the normal state"},
    {"the best state", "the worst state", "the normal state"},
    {"a boom state", "a recession state", "a normal state"},
}};

} // namespace
} // namespace cpd

CPD::CPD() : FamilyTemplate(-1) {}

void CPD::InitForVars() {
    // A problem whose answer cannot give four options that read apart is drawn again, whole.
    // The lattices keep every answer well away from zero, so this is a guard, not a habit.
    for (int draws = 1;; ++draws) {
        DrawProblem();
        if (!Serves(m_templateId) || CorrectValueReadsApart() || draws >= kMaxDrawRounds) {
            break;
        }
    }
    // The person and the corporation of the stories.
    m_NameIdx = m_NameList ? m_NameList->NewNameIdx() : std::int16_t{0};
    m_CorpIdx = m_NameList ? m_NameList->NewCorpIdx() : std::int16_t{0};
}

void CPD::DrawProblem() {
    m_PeriodIdx = m_ProblemTemplate.CalcPeriodIndex(3);
    m_IndexName = CalcCorp2();
    CalcState(m_StateName1, m_StateName2, m_StateName3);
    DrawWeights(m_templateId, m_Weight1, m_Weight2, m_Weight3);

    // One stock and the index over the states: each state's returns, stock first.
    m_StockRet1 = DrawReturnState1();
    m_IndexRet1 = DrawReturnState1();
    m_StockRet2 = DrawReturnState2();
    m_IndexRet2 = DrawReturnState2();
    m_StockRet3 = DrawReturnState3();
    m_IndexRet3 = DrawReturnState3();
    m_StockExpRet = CalcWeightedAverage3(m_Weight1, m_Weight2, m_Weight3, m_StockRet1, m_StockRet2,
                                         m_StockRet3);
    m_IndexExpRet = CalcWeightedAverage3(m_Weight1, m_Weight2, m_Weight3, m_IndexRet1, m_IndexRet2,
                                         m_IndexRet3);
    m_StockVar = CalcVariance(m_Weight1, m_Weight2, m_Weight3, m_StockRet1, m_StockRet2,
                              m_StockRet3, m_StockExpRet);
    m_IndexVar = CalcVariance(m_Weight1, m_Weight2, m_Weight3, m_IndexRet1, m_IndexRet2,
                              m_IndexRet3, m_IndexExpRet);
    m_StockStdDev = CalcStdDev(m_StockVar);
    m_IndexStdDev = CalcStdDev(m_IndexVar);
    m_Covariance =
        CalcCovariance(m_Weight1, m_Weight2, m_Weight3, m_StockRet1, m_StockRet2, m_StockRet3,
                       m_IndexRet1, m_IndexRet2, m_IndexRet3, m_StockExpRet, m_IndexExpRet);

    // The portfolio of stocks.
    m_ExpRet1 = DrawExpectedReturn();
    m_ExpRet2 = DrawExpectedReturn();
    m_ExpRet3 = DrawExpectedReturn();
    m_PortExpRet =
        CalcWeightedAverage3(m_Weight1, m_Weight2, m_Weight3, m_ExpRet1, m_ExpRet2, m_ExpRet3);
    m_StdDev1 = DrawStdDev(m_ExpRet1);
    m_StdDev2 = DrawStdDev(m_ExpRet2);
    m_Var1 = CalcVarFromStdDev(m_StdDev1);
    m_Var2 = CalcVarFromStdDev(m_StdDev2);
    m_Correl = DrawCorrelation();
    m_Cov12 = CalcCovFromCorrel(m_StdDev1 / 100.0f, m_StdDev2 / 100.0f, m_Correl);
    m_PortVar = CalcPortfolioVar(m_Weight1, m_Weight2, m_Cov12, m_Var1, m_Var2);
    m_PortStdDev = CalcStdDev(m_PortVar);
}

// --- Draws --------------------------------------------------------------------------------------

// The good state pays 14-18 %, the bad 4-8 %, the normal 9-13 %, for stock and index alike.
float CPD::DrawReturnState1() {
    return cpd::OnLattice(16.0, DrawDouble(401.0) - 200.0, 0.01);
}

float CPD::DrawReturnState2() {
    return cpd::OnLattice(6.0, DrawDouble(401.0) - 200.0, 0.01);
}

float CPD::DrawReturnState3() {
    return cpd::OnLattice(11.0, DrawDouble(401.0) - 200.0, 0.01);
}

float CPD::DrawExpectedReturn() {
    return cpd::OnLattice(12.0, DrawDouble(1201.0) - 600.0, 0.01);
}

// Riskier stocks promise more: the deviation lies 5 to 15 points above one and a half times the
// expected return.
float CPD::DrawStdDev(float expectedReturn) {
    return cpd::OnLattice(1.5 * static_cast<double>(expectedReturn) + 10.0,
                          DrawDouble(1001.0) - 500.0, 0.01);
}

float CPD::DrawCorrelation() {
    return cpd::OnLattice(0.2, DrawDouble(1201.0) - 600.0, 0.001);
}

void CPD::DrawWeights(std::int16_t templateId, std::int16_t& w1, std::int16_t& w2,
                      std::int16_t& w3) {
    switch (templateId) {
    case 2201:
    case 2203:
    case 2205:
    case 2207:
        // The normal state is the likeliest.
        w1 = cpd::WeightAround(11.0, 20.0);
        w3 = cpd::WeightAround(11.0, 55.0);
        break;
    case 2209:
    case 2210:
        // Each outer stock near a third, the middle one takes what is left.
        w1 = cpd::WeightAround(25.0, 33.0);
        w3 = cpd::WeightAround(25.0, 33.0);
        break;
    case 2200:
    case 2202:
    case 2204:
    case 2206:
    case 2208:
    case 2211:
    case 2212:
        w1 = cpd::WeightAround(81.0, 50.0);
        w3 = 0;
        break;
    default:
        return;
    }
    w2 = static_cast<std::int16_t>(100 - w1 - w3);
}

std::string CPD::CalcCorp2() {
    return cpd::kIndexNames[static_cast<std::size_t>(DrawDouble(8.0))];
}

void CPD::CalcState(std::string& state1, std::string& state2, std::string& state3) {
    const cpd::StateNames& row = cpd::kStateNames[static_cast<std::size_t>(DrawDouble(5.0))];
    state1 = row.good;
    state2 = row.bad;
    state3 = row.normal;
}

// --- Formulas -----------------------------------------------------------------------------------

float CPD::CalcWeightedAverage3(std::int16_t w1, std::int16_t w2, std::int16_t w3, float x1,
                                float x2, float x3) {
    const double sum =
        static_cast<double>(w1) * x1 + static_cast<double>(w2) * x2 + static_cast<double>(w3) * x3;
    return static_cast<float>(sum / 100.0);
}

float CPD::CalcVariance(std::int16_t w1, std::int16_t w2, std::int16_t w3, float x1, float x2,
                        float x3, float mean) {
    const auto sq = [mean](float x) {
        const double d = static_cast<double>(x) - mean;
        return d * d;
    };
    return static_cast<float>((w1 * sq(x1) + w2 * sq(x2) + w3 * sq(x3)) / 100.0);
}

float CPD::CalcStdDev(float variance) {
    return std::sqrt(variance);
}

float CPD::CalcCovariance(std::int16_t w1, std::int16_t w2, std::int16_t w3, float a1, float a2,
                          float a3, float b1, float b2, float b3, float meanA, float meanB) {
    const auto product = [meanA, meanB](float a, float b) {
        return (static_cast<double>(a) - meanA) * (static_cast<double>(b) - meanB);
    };
    return static_cast<float>((w1 * product(a1, b1) + w2 * product(a2, b2) + w3 * product(a3, b3)) /
                              10000.0);
}

float CPD::CalcVarFromStdDev(float stdDev) {
    return static_cast<float>(static_cast<double>(stdDev) * stdDev / 10000.0);
}

float CPD::CalcCovFromCorrel(float s1, float s2, float correl) {
    return static_cast<float>(static_cast<double>(s1) * s2 * correl);
}

float CPD::CalcPortfolioVar(std::int16_t w1, std::int16_t w2, float cov, float varA, float varB) {
    // The weight products are whole numbers (at most 2 x 99 x 99), formed before they multiply.
    const std::int32_t cross = 2 * std::int32_t{w1} * w2;
    const std::int32_t squareA = std::int32_t{w1} * w1;
    const std::int32_t squareB = std::int32_t{w2} * w2;
    return static_cast<float>((cross * static_cast<double>(cov) +
                               squareA * static_cast<double>(varA) +
                               squareB * static_cast<double>(varB)) /
                              10000.0);
}

// --- The record ---------------------------------------------------------------------------------

// 118 bytes with the wording, the correct slot and the period index that the kit and
// FieldsBeforeAnswers add, the four names, then the option texts. The problem window has set the id
// from this very record before it reads the block: the copy in the block is only passed over. Each
// figure's range is its draw's with an order of magnitude of room: the state returns draw 14 to
// 18, 4 to 8 and 9 to 13 %, the expected returns 6 to 18 %, the deviations 14 to 42 %, the
// correlation -0.4 to 0.8; variances and deviations worked from them are never below 0, a
// correlation lies within -1 and 1, and a covariance may take either sign.
void CPD::RecordBlock(RecordFields& r) {
    r.PassedOverId(m_templateId)
        .Text(m_IndexName)
        .Text(m_StateName1)
        .Text(m_StateName2)
        .Text(m_StateName3)
        .Integer(m_Weight1)
        .Integer(m_Weight2)
        .Integer(m_Weight3)
        .Single(m_StockRet1, {1, 200})
        .Single(m_IndexRet1, {1, 200})
        .Single(m_StockRet2, {0.2, 100})
        .Single(m_IndexRet2, {0.2, 100})
        .Single(m_StockRet3, {0.5, 200})
        .Single(m_IndexRet3, {0.5, 200})
        .Single(m_StockExpRet, {0.5, 200})
        .Single(m_IndexExpRet, {0.5, 200})
        .Single(m_StockVar, {0, 500})
        .Single(m_IndexVar, {0, 500})
        .Single(m_StockStdDev, {0, 100})
        .Single(m_IndexStdDev, {0, 100})
        .Single(m_Covariance, {-5, 5})
        .Single(m_ExpRet1, {0.5, 200})
        .Single(m_ExpRet2, {0.5, 200})
        .Single(m_ExpRet3, {0.5, 200})
        .Single(m_PortExpRet, {0.5, 200})
        .Single(m_StdDev1, {1, 500})
        .Single(m_StdDev2, {1, 500})
        .Single(m_Var1, {0.002, 2})
        .Single(m_Var2, {0.002, 2})
        .Single(m_Correl, {-1, 1})
        .Single(m_Cov12, {-1, 2})
        .Single(m_PortVar, {0, 2})
        .Single(m_PortStdDev, {0, 5})
        .Integer(m_NameIdx)
        .Integer(m_CorpIdx);
}

// An index of the list, and the three states of one row, in their order.
bool CPD::WordsAsWritten() const {
    const auto row = [this](const cpd::StateNames& names) {
        return m_StateName1 == names.good && m_StateName2 == names.bad &&
               m_StateName3 == names.normal;
    };
    return OneOfWords(m_IndexName, cpd::kIndexNames) &&
           std::any_of(cpd::kStateNames.begin(), cpd::kStateNames.end(), row);
}

void CPD::FieldsBeforeAnswers(RecordFields& r) {
    r.Integer(m_PeriodIdx);
}

// As DrawProblem draws them: three weights of 100 percent, the third 0 where two stocks or two
// states are all there is.
bool CPD::WholeNumbersAsDrawn() const {
    return Within(m_Weight1, 10, 90) && Within(m_Weight2, 10, 90) && Within(m_Weight3, 0, 60) &&
           m_Weight1 + m_Weight2 + m_Weight3 == 100 && Within(m_PeriodIdx, 1, 2) &&
           NameIndex(m_NameIdx, CNameList::kNameCount) &&
           NameIndex(m_CorpIdx, CNameList::kCorpCount);
}

} // namespace marovin
