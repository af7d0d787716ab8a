// The CAPM draw, the results computed from it, the answer options and the class's block of the
// problem record. Every field is drawn for every id, in one fixed order, so a problem is whole
// whatever its id: the worksheet and the record always hold every value. The id decides only the
// weights, and with them whether one, two or no draws go to them. The procedures read no field.
// The answers are worked from the figures as printed, as the worksheet works them
// (CCAPM_worksheet.cpp).

#include "templates/equity/CCAPM.h"

#include "core/CNameList.h"
#include "platform/Numbers.h"
#include "platform/Random.h"
#include "templates/QuestionText.h"
#include "templates/RecordFields.h"

#include <cmath>
#include <string>

namespace marovin {
namespace ccapm {
namespace {

constexpr std::int16_t kRiskFreeRate = 2000;
constexpr std::int16_t kBuyOrSell = 2005;
constexpr std::int16_t kThirdStockBeta = 2008;
// The least gap, in percentage points, between the stock's return and the market's in a
// question that asks for the risk-free rate.
constexpr double kMinReturnGap = 0.50;

// Whether a student who works the risk-free rate back from the figures the question shows (the
// return and the market's to the hundredth, the beta to the thousandth) lands nearer the option
// of the bill rate than any other. The wrong options lie 10 percent of the rate or more away and
// each option is shown to a tenth, so a figure within 5 percent of the rate less a twentieth
// is nearer the right option whatever the rounding.
bool RiskFreeRateFollowsFromTheQuestion(float tBill, float market, float ret) {
    if (std::abs(static_cast<double>(ret) - market) < kMinReturnGap) {
        return false;
    }
    const double beta = ValSingle(FixedText(CCAPM::CalcBeta(ret, tBill, market), 3));
    const double workedBack = (ret - beta * market) / (1.0 - beta);
    return std::abs(workedBack - tBill) < 0.05 * tBill - 0.05;
}

// The same for the beta of the third stock worked back from a portfolio beta shown to the
// thousandth: the rounding of the portfolio beta, divided by the third weight, must leave the
// figure nearer the right option, the options being shown to the thousandth too.
bool ThirdBetaFollowsFromTheQuestion(std::int16_t w1, std::int16_t w2, std::int16_t w3, float beta1,
                                     float beta2, float beta3, float portfolio) {
    const double shown = ValSingle(FixedText(portfolio, 3));
    const double workedBack =
        (shown * 100.0 - w1 * static_cast<double>(beta1) - w2 * static_cast<double>(beta2)) / w3;
    return std::abs(workedBack - beta3) < 0.05 * std::abs(beta3) - 0.0005;
}
constexpr std::int16_t kBuy = 1;
constexpr std::int16_t kSell = 2;

// The return the CAPM requires of the stock, from the figures as printed.
double RequiredReturn(const CCAPM::Figures& f) {
    return f.tBill + f.beta * (f.market - f.tBill);
}

// Whether the printed figures decide the buy or the sell whatever they were before they were
// rounded: the forecast clears the required return by more than the rounding can move the two,
// half a hundredth of the forecast, half a hundredth of each rate weighted by 1 - beta and beta,
// and half a thousandth of the beta times the premium.
bool DecisionHoldsAcrossThePrintedFigures(const CCAPM::Figures& f, double forecast) {
    const double slack = 0.005 + 0.005 * (std::abs(1.0 - f.beta) + std::abs(f.beta)) +
                         0.0005 * std::abs(f.market - f.tBill);
    return std::abs(forecast - RequiredReturn(f)) > slack;
}

// A lattice point: `centre` plus `steps` steps of `step`, worked in double precision and held as
// a single, so 5.23 is kept as the single nearest it.
float OnLattice(double centre, double steps, double step) {
    return static_cast<float>(centre + steps * step);
}

// A portfolio weight of the two-stock portfolio: 10 to 90 percent in steps of 5.
std::int16_t DrawTwoStockWeight() {
    return static_cast<std::int16_t>((DrawDouble(17.0) - 8.0) * 5.0 + 50.0);
}

// A weight of the three-stock portfolio: 21 to 45 percent in steps of 3, about a third.
std::int16_t DrawThreeStockWeight() {
    return static_cast<std::int16_t>((DrawDouble(9.0) - 4.0) * 3.0 + 33.0);
}

} // namespace
} // namespace ccapm

CCAPM::CCAPM() : FamilyTemplate(-1) {}

void CCAPM::InitForVars() {
    // A problem whose answer cannot give four options that read apart (a portfolio beta of
    // 0.003 makes wrong options that also show 0.003), whose third beta the figures shown no
    // longer pin down, or whose buy or sell the rounding of the printed figures could turn, is
    // drawn again, whole.
    for (int draws = 1;; ++draws) {
        DrawProblem();
        const bool optionsCanDiffer =
            m_templateId == ccapm::kBuyOrSell || !Serves(m_templateId) || CorrectValueReadsApart();
        const bool answerFollows = m_templateId != ccapm::kThirdStockBeta ||
                                   ccapm::ThirdBetaFollowsFromTheQuestion(
                                       m_X1, m_X2, m_X3, m_Beta1, m_Beta2, m_Beta3, m_BetaP);
        const bool decisionHolds =
            m_templateId != ccapm::kBuyOrSell ||
            ccapm::DecisionHoldsAcrossThePrintedFigures(PrintedFigures(), AsShown(m_Forecast, 2));
        if ((optionsCanDiffer && answerFollows && decisionHolds) || draws >= kMaxDrawRounds) {
            break;
        }
    }

    // The person and the corporation of the stories.
    m_NameIdx = m_NameList ? m_NameList->NewNameIdx() : std::int16_t{0};
    m_CorpIdx = m_NameList ? m_NameList->NewCorpIdx() : std::int16_t{0};
}

void CCAPM::DrawProblem() {
    // The market.
    m_TBill = DrawTBillRate();
    m_MktRate = DrawMarketRate();
    m_Prem = CalcDifference(m_MktRate, m_TBill);

    // The stock: the return the market requires of it, what someone forecasts for it, and the
    // beta that the required return implies. The market lattice keeps the premium at 4.91 or
    // more, so the beta never divides by a small number. The risk-free rate worked back from a
    // return near the market's divides by 1 - beta, near 0, and the beta shown to three decimals
    // no longer pins it down: where that is the question, such a return is drawn again.
    m_Ret = DrawMarketRate();
    for (int draws = 1; m_templateId == ccapm::kRiskFreeRate && draws < kMaxDrawRounds &&
                        !ccapm::RiskFreeRateFollowsFromTheQuestion(m_TBill, m_MktRate, m_Ret);
         ++draws) {
        m_Ret = DrawMarketRate();
    }
    m_Forecast = DrawForecast(m_Ret);
    m_Beta = CalcBeta(m_Ret, m_TBill, m_MktRate);
    // The decision rests on the required return the student works from the printed beta and
    // rates, not on the return the beta was drawn from.
    m_Decision = AsShown(m_Forecast, 2) > ccapm::RequiredReturn(PrintedFigures()) ? ccapm::kBuy
                                                                                  : ccapm::kSell;

    // The portfolio. The asset betas are drawn even where no portfolio is asked about; only the
    // weights stay at 0 there, and with them the portfolio beta.
    DrawWeights(m_templateId, m_X1, m_X2, m_X3);
    m_Beta1 = DrawAssetBeta();
    m_Beta2 = DrawAssetBeta();
    m_Beta3 = DrawAssetBeta();
    m_BetaP = CalcWeightedAverage3(m_X1, m_X2, m_X3, m_Beta1, m_Beta2, m_Beta3);
}

// --- Calculation procedures ---------------------------------------------------------------------

float CCAPM::DrawTBillRate() {
    return ccapm::OnLattice(5.0, DrawDouble(410.0) - 200.0, 0.01);
}

float CCAPM::DrawMarketRate() {
    return ccapm::OnLattice(15.0, DrawDouble(610.0) - 300.0, 0.01);
}

float CCAPM::DrawForecast(float expectedReturn) {
    return ccapm::OnLattice(expectedReturn, DrawDouble(1010.0) - 500.0, 0.01);
}

float CCAPM::DrawAssetBeta() {
    // Down to -0.2: a stock that moves against the market is part of the lesson.
    return ccapm::OnLattice(1.0, DrawDouble(810.0) - 400.0, 0.003);
}

void CCAPM::DrawWeights(std::int16_t templateId, std::int16_t& w1, std::int16_t& w2,
                        std::int16_t& w3) {
    switch (templateId) {
    case 2006:
        w1 = ccapm::DrawTwoStockWeight();
        w2 = static_cast<std::int16_t>(100 - w1);
        w3 = 0;
        break;
    case 2007:
    case 2008:
        // The first and third weights each lie near a third, the second takes what is left.
        w1 = ccapm::DrawThreeStockWeight();
        w3 = ccapm::DrawThreeStockWeight();
        w2 = static_cast<std::int16_t>(100 - w1 - w3);
        break;
    default:
        // No portfolio: no weights, and no draw taken.
        w1 = 0;
        w2 = 0;
        w3 = 0;
        break;
    }
}

float CCAPM::CalcDifference(float a, float b) {
    return static_cast<float>(static_cast<double>(a) - b);
}

float CCAPM::CalcBeta(float a, float b, float c) {
    return static_cast<float>((static_cast<double>(a) - b) / (static_cast<double>(c) - b));
}

std::int16_t CCAPM::CalcDecision(float a, float b) {
    // A forecast no better than the required return does not pay for the risk: sell.
    return a >= b ? ccapm::kSell : ccapm::kBuy;
}

float CCAPM::CalcWeightedAverage3(std::int16_t w1, std::int16_t w2, std::int16_t w3, float x1,
                                  float x2, float x3) {
    const double sum =
        static_cast<double>(w1) * x1 + static_cast<double>(w2) * x2 + static_cast<double>(w3) * x3;
    return static_cast<float>(sum / 100.0);
}

// --- Answers ------------------------------------------------------------------------------------

void CCAPM::AssignIncorrectSolutions(AnswerSlots& values, std::int16_t correctAns) {
    if (m_templateId != ccapm::kBuyOrSell) {
        TemplateBase::AssignIncorrectSolutions(values, correctAns);
        return;
    }
    // Buy or sell: the wrong option is simply the other decision. The shared maker would move
    // the code 1 or 2 by tenths, which names no decision at all.
    const std::size_t other = correctAns == 1 ? 0 : 1;
    const bool correctIsSell =
        ValSingle(values[static_cast<std::size_t>(correctAns)]) == ccapm::kSell;
    values[other] = GeneralText(std::int32_t{correctIsSell ? ccapm::kBuy : ccapm::kSell});
}

// --- The record ---------------------------------------------------------------------------------

// 58 bytes, then the option texts. The problem window has set the id from this very record
// before it reads the block (it fixes how many option texts follow): the copy in the block is
// only passed over. Each figure's range is its draw's with an order of magnitude of room: the
// bill rate draws 3.00 to 7.09 %, the market's and the stock's return 12.00 to 18.09 %, the
// forecast 5 points either way of the return, the asset betas -0.2 to 2.227; the stock's beta
// lies between 0.32 and 3.1, and the portfolio's is 0 where no portfolio is drawn.
void CCAPM::RecordBlock(RecordFields& r) {
    r.PassedOverId(m_templateId)
        .Single(m_TBill, {0.3, 70})
        .Single(m_MktRate, {1, 200})
        .Single(m_Prem, {0.2, 200})
        .Single(m_Ret, {1, 200})
        .Single(m_Forecast, {0.5, 500})
        .Integer(m_Decision)
        .Single(m_Beta, {0.02, 50})
        .Integer(m_X1)
        .Integer(m_X2)
        .Integer(m_X3)
        .Single(m_Beta1, {-5, 50})
        .Single(m_Beta2, {-5, 50})
        .Single(m_Beta3, {-5, 50})
        .Single(m_BetaP, {-5, 50})
        .Integer(m_NameIdx)
        .Integer(m_CorpIdx);
}

// As DrawProblem draws them: a decision to buy or to sell, and the weights of a portfolio (of 100
// percent, the third 0 for two stocks), or none at all.
bool CCAPM::WholeNumbersAsDrawn() const {
    const bool none = m_X1 == 0 && m_X2 == 0 && m_X3 == 0;
    const bool weights = none || (Within(m_X1, 10, 90) && Within(m_X2, 10, 90) &&
                                  Within(m_X3, 0, 45) && m_X1 + m_X2 + m_X3 == 100);
    return (m_Decision == ccapm::kBuy || m_Decision == ccapm::kSell) && weights &&
           NameIndex(m_NameIdx, CNameList::kNameCount) &&
           NameIndex(m_CorpIdx, CNameList::kCorpCount);
}

} // namespace marovin
