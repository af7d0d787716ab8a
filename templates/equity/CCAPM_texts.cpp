// What the student reads of a CAPM problem: the display texts the wordings quote and the five
// wordings of each sub-topic. The texts are rebuilt from the stored fields each time, never kept
// in the record, so a problem read back from a file reads as when it was drawn. Each wording is a
// list of fragments that JoinText puts together.

#include "templates/equity/CCAPM.h"

#include "templates/QuestionText.h"

#include <string>

namespace marovin {
namespace ccapm_texts {
namespace {

// Betas read "#0.000", a minus sign before a negative asset beta but never before one that
// reads as zero.
std::string BetaText(float value) {
    // Three decimals match the thousandth that PrintedFigures rounds betas to, so the beta the
    // student reads is the one the correct answer is worked from.
    return FixedDigitsText(value, 3);
}

} // namespace
} // namespace ccapm_texts

// Rebuilds every display text from the stored fields. Call it after each draw or read-back and
// before any wording builder, because the builders only quote these strings; a text left stale
// would print the previous problem's figures beside the new answer.
void CCAPM::FormatForVars() {
    // Rates show two decimals, the hundredth that PrintedFigures keeps. The option form shows one
    // decimal, so the answer always reads a decimal coarser than the question's figures.
    m_TBillText = PercentText(m_TBill, 2);
    m_MktRateText = PercentText(m_MktRate, 2);
    m_PremText = PercentText(m_Prem, 2);
    m_RetText = PercentText(m_Ret, 2);
    // The forecast is formatted like every other rate, though only the buy-or-sell wordings quote
    // it.
    m_ForecastText = PercentText(m_Forecast, 2);
    m_BetaText = ccapm_texts::BetaText(m_Beta);
    // The weights are whole percents held as short integers, so they show no decimals; a weight
    // never printed by the current wording is still formatted.
    m_X1Text = WholePercentText(m_X1);
    m_X2Text = WholePercentText(m_X2);
    m_X3Text = WholePercentText(m_X3);
    m_Beta1Text = ccapm_texts::BetaText(m_Beta1);
    m_Beta2Text = ccapm_texts::BetaText(m_Beta2);
    m_Beta3Text = ccapm_texts::BetaText(m_Beta3);
    m_BetaPText = ccapm_texts::BetaText(m_BetaP);
}

// Wordings 1-3 give the market return, 4 and 5 the market risk premium; the worksheet declares
// the same quantity, so the student finds on it what the question gave.
std::string CCAPM::QuestionRiskFreeRate(std::int16_t probChoice) const {
    // The five cases match the table's five wordings for 2000. A zero or negative probChoice also
    // falls to the default, since the number is signed.
    switch (probChoice) {
    case 1:
        // The answer comes from solving r = rf + beta (rm - rf) for rf: rf = (r - beta rm) / (1 -
        // beta). For r 15, beta 1.5 and rm 12, rf = (15 - 18) / (-0.5) = 6. A printed beta of
        // 1.000 makes the divisor zero, and Worked then gives no value.
        return JoinText({"Stock in", CorpName(), "is priced so that it provides a return of",
                         m_RetText, ". If the stock's beta is", m_BetaText,
                         "and the expected market return is", m_MktRateText,
                         ", what is the implied risk-free rate?"});
    case 2:
        return JoinText({CorpName(), "has estimated the beta of its common stock at", m_BetaText,
                         ". If the expected return on the market is", m_MktRateText,
                         "and the firm's expected return is", m_RetText,
                         ", what is the risk-free rate?"});
    case 3:
        return JoinText({"According to the CAPM, a stock with a beta of", m_BetaText,
                         "should earn an expected return of", m_RetText,
                         ". What risk-free rate does the model imply? The expected return on the "
                         "market portfolio is",
                         m_MktRateText, "."});
    // With the premium stated, rf = r - beta times premium. For r 15, beta 1.5 and a premium of 6,
    // rf = 15 - 9 = 6. This needs no division, so any beta works. The table's second 2000 sheet,
    // with the premium box, serves this wording and the next.
    case 4:
        return JoinText({"The market risk premium is", m_PremText, ". A stock with a beta of",
                         m_BetaText, "has an expected return of", m_RetText,
                         ". What is the risk-free rate?"});
    case 5:
        return JoinText({"An analyst puts the beta of", CorpName(), "stock at", m_BetaText,
                         "and the market risk premium at", m_PremText,
                         ". The stock is priced to give an expected return of", m_RetText,
                         ". What is the expected yield on Treasury bills?"});
    // Any number outside 1 to 5 reaches this default.
    default:
        return IncorrectWordingNumber();
    }
}

// Every wording states the stock's return, its beta and the T-bill rate, the three boxes of
// XCAPM_CPM1. The market return is rm = rf + (r - rf) / beta. For rf 5, r 14 and beta 1.5, rm = 5
// + 6 = 11. A beta that prints as zero leaves no worked value.
std::string CCAPM::QuestionMarketRate(std::int16_t probChoice) const {
    switch (probChoice) {
    case 1:
        return JoinText(
            {"Your pop quiz in Finance class gives you the expected return on equity for a firm as",
             m_RetText, ". The stock's beta is", m_BetaText, "and the expected T-bill rate is",
             m_TBillText, ". What is the expected market return?"});
    case 2:
        // kMarketIndex is a shared text constant quoted as the market proxy; it is not a figure.
        return JoinText({CorpName(), "stock has a beta of", m_BetaText,
                         ". If the risk-free rate is", m_TBillText,
                         "and the stock's expected return is", m_RetText,
                         ", what is the expected return on the", kMarketIndex,
                         ", assuming it is a reasonable proxy for the market portfolio?"});
    case 3:
        return JoinText({"Shares of", CorpName(), "are priced to give an expected return of",
                         m_RetText, ". The stock's beta is", m_BetaText, "and Treasury bills yield",
                         m_TBillText, ". What is the expected return on the market portfolio?"});
    case 4:
        // CorpName appears twice here; both calls read the same m_CorpIdx, so the question names
        // one firm.
        return JoinText(
            {"Stock in", CorpName(), "has a beta of", m_BetaText,
             ". What expected return on the market does the CAPM imply? The risk-free rate is",
             m_TBillText, "and the expected return on", CorpName(), "is", m_RetText, "."});
    case 5:
        return JoinText({"The treasurer at", CorpName(), "uses a beta of", m_BetaText,
                         "for the firm's stock, a risk-free rate of", m_TBillText,
                         "and an expected return on equity of", m_RetText,
                         ". What is the expected return on the market portfolio?"});
    default:
        return IncorrectWordingNumber();
    }
}

// Wordings 1, 2 and 5 leave the market return out: the premium is then worked back from the
// stock, (expected return - T-bill rate) / beta.
std::string CCAPM::QuestionMarketPremium(std::int16_t probChoice) const {
    // Wordings 3 and 4 print the market return, so the premium is rm - rf. The others leave it
    // out, and the premium is worked back from the stock. For r 14, rf 5 and beta 1.5, the premium
    // is (14 - 5) / 1.5 = 6. PremiumQuestionPrintsMarket must stay in step with which cases quote
    // m_MktRateText.
    switch (probChoice) {
    case 1:
        return JoinText({"Stock in", CorpName(), "has a beta of", m_BetaText,
                         ". The expected return on the stock is", m_RetText,
                         "and Treasury bills yield", m_TBillText,
                         ". What is your best estimate of the market risk premium?"});
    case 2:
        return JoinText({"A stock with a beta of", m_BetaText, "has an expected return of",
                         m_RetText, ", and the risk-free rate is", m_TBillText,
                         ". What is the expected market risk premium?"});
    case 3:
        // Here the premium follows from the two printed rates alone; the stock's beta and return
        // are given but not needed.
        return JoinText({CorpName(), "stock has a beta of", m_BetaText,
                         ". If the expected yield on Treasury bills is", m_TBillText,
                         ", the expected market rate is", m_MktRateText,
                         "and the expected return on", CorpName(), "stock is", m_RetText,
                         ", what premium does the market offer over the risk-free rate?"});
    case 4:
        return JoinText(
            {"Your research on", CorpName(), "puts the expected return on its stock at", m_RetText,
             ". Treasury bills yield", m_TBillText, ", the market is expected to return",
             m_MktRateText, "and the stock's beta is", m_BetaText,
             ". What is the premium that you expect a well-diversified fund such as the",
             kMarketIndex, "to earn over Treasury bills?"});
    case 5:
        // PersonName reads m_NameIdx, drawn with the other fields, so the analyst named stays the
        // same when the problem is read back.
        return JoinText({PersonName(), ", an equity analyst, estimates the expected return on",
                         CorpName(), "stock at", m_RetText, ". The stock's beta is", m_BetaText,
                         "and Treasury bills yield", m_TBillText,
                         ". What is the expected market premium on a well-diversified Index Fund "
                         "portfolio that tracks the",
                         kMarketIndex, "?"});
    default:
        return IncorrectWordingNumber();
    }
}

// Wordings 1-3 give the market return, 4 and 5 the market risk premium, as the worksheet does.
std::string CCAPM::QuestionExpectedReturn(std::int16_t probChoice) const {
    // Wordings 1 to 3 work r = rf + beta (rm - rf). For rf 5, beta 1.2 and rm 11, r = 5 + 1.2 x 6
    // = 12.2. Wordings 4 and 5 use the printed premium directly, r = rf + beta times premium, and
    // they are served by the second 2003 sheet.
    switch (probChoice) {
    case 1:
        return JoinText({"The treasurer at", CorpName(),
                         "is trying to determine the expected return on equity for the firm. The "
                         "stock's beta is",
                         m_BetaText, ", the current T-bill rate is", m_TBillText,
                         ", and the expected market return is", m_MktRateText,
                         ". What is the expected return for", CorpName(), "stock?"});
    case 2:
        return JoinText({CorpName(), "stock has a beta of", m_BetaText,
                         ". If the risk-free rate is", m_TBillText,
                         "and the expected return on the market is", m_MktRateText,
                         ", what is the stock's expected return?"});
    case 3:
        return JoinText({"What is the expected return on a stock with a beta of", m_BetaText,
                         "? The risk-free rate is", m_TBillText,
                         "and the expected return on the market portfolio is", m_MktRateText, "."});
    // From this case on the market return is not printed, so the premium box replaces the market
    // box on the sheet.
    case 4:
        return JoinText({"You are valuing the common stock of", CorpName(), ", whose beta is",
                         m_BetaText, ". The market risk premium is", m_PremText,
                         "and Treasury bills yield", m_TBillText,
                         ". What is your best estimate of the expected return on the stock?"});
    case 5:
        return JoinText({"The board of", CorpName(),
                         "wants to know what return shareholders require on the firm's stock, "
                         "which has a beta of",
                         m_BetaText, ". The market risk premium is", m_PremText,
                         "and the risk-free rate is", m_TBillText,
                         ". What is the appropriate expected return?"});
    default:
        return IncorrectWordingNumber();
    }
}

// Every wording gives the premium; 1, 4 and 5 give the market return too, which the student does
// not need.
std::string CCAPM::QuestionStockBeta(std::int16_t probChoice) const {
    // The beta is (r - rf) / premium. For r 14, rf 5 and a premium of 6, beta = 9 / 6 = 1.5, shown
    // to three decimals. A printed premium of zero leaves no worked value. The market return that
    // wordings 1, 4 and 5 add does not enter the result.
    switch (probChoice) {
    case 1:
        return JoinText(
            {"The treasurer at", CorpName(),
             "is checking the beta he estimated from regressing a time series of stock returns on "
             "market returns. He determines that the expected return on equity for the firm is",
             m_RetText, ". The current T-bill rate is", m_TBillText,
             ", the expected market return is", m_MktRateText, "and the market premium is",
             m_PremText, ". What is the stock's beta?"});
    // Wordings 2 and 3 print only the three figures the second 2004 sheet declares.
    case 2:
        return JoinText({CorpName(), "stock is priced to give an expected return of", m_RetText,
                         ". If the risk-free rate is", m_TBillText,
                         "and the expected market premium is", m_PremText,
                         ", what is the stock's beta?"});
    case 3:
        return JoinText({"The Capital Asset Pricing Model ties the expected return on a stock to "
                         "its beta. With the expected return on a stock given as",
                         m_RetText, ", the risk-free rate as", m_TBillText,
                         ", and the expected market premium as", m_PremText,
                         ", what is the beta of the stock?"});
    case 4:
        return JoinText({"What beta does the CAPM imply for a security that is fairly priced? The "
                         "expected return on the security is",
                         m_RetText, ", the risk-free rate is", m_TBillText,
                         ", the expected market premium is", m_PremText,
                         "and the expected return on the market portfolio is", m_MktRateText, "."});
    case 5:
        return JoinText({"An analyst following", CorpName(), "expects its stock to return",
                         m_RetText, ". The risk-free rate is", m_TBillText,
                         ", the market is expected to return", m_MktRateText,
                         ", and the market risk premium is", m_PremText,
                         ". What is the stock's beta?"});
    default:
        return IncorrectWordingNumber();
    }
}

// The forecast is set against the return the model requires: above it is a buy, anything else a
// sell. In wording 5 the "forecast" is the return the stock earned over five years.
std::string CCAPM::QuestionBuyOrSell(std::int16_t probChoice) const {
    // The table takes this answer from the stored m_Decision, which CalcDecision sets at the draw,
    // not from the printed figures. Each wording prints the forecast together with the beta, the
    // T-bill rate and the market return that the XCAPM_CPA2P sheet declares. For rf 5, beta 1.2
    // and rm 11, the required return is 12.2, so a forecast of 13 is a buy.
    switch (probChoice) {
    case 1:
        return JoinText({"The treasurer at", CorpName(),
                         "has estimated that its stock should earn a return of", m_ForecastText,
                         "in the coming year, based on historical performance. The stock's beta is",
                         m_BetaText, ", the current T-bill rate is", m_TBillText,
                         ", and the expected market return is", m_MktRateText,
                         ". If the treasurer's forecast is accurate, should you buy or sell",
                         CorpName(), "stock?"});
    case 2:
        return JoinText({CorpName(), "stock has a beta of", m_BetaText, ". The risk-free rate is",
                         m_TBillText, "and the expected market return is", m_MktRateText,
                         ". Your own analysis tells you that the stock will return", m_ForecastText,
                         "over the next year. Should you buy or sell this stock?"});
    case 3:
        return JoinText({"Your brother is convinced that", CorpName(), "stock will return",
                         m_ForecastText, "next year. The beta book of", kBrokerageFirm,
                         "lists the stock's beta as", m_BetaText, ". The current T-bill rate is",
                         m_TBillText, ", and the expected market return is", m_MktRateText,
                         ". If your brother is right (a big if), should you buy or sell",
                         CorpName(), "stock?"});
    case 4:
        return JoinText({PersonName(), "has read an analyst's report predicting that", CorpName(),
                         "stock will return", m_ForecastText, "next year. If the stock's beta is",
                         m_BetaText, ", the current T-bill rate is", m_TBillText,
                         ", and the expected market return is", m_MktRateText, ", should",
                         PersonName(), "buy or sell the stock?"});
    // The same stored forecast is read as a past average, so the decision rule and the answer do
    // not change with the tense.
    case 5:
        return JoinText({"Over the past five years", CorpName(), "stock has returned",
                         m_ForecastText, "a year on average. In that time its beta was", m_BetaText,
                         ", T-bills yielded", m_TBillText, "and the market returned", m_MktRateText,
                         "a year. Given 20-20 hindsight, would you have recommended a buy or a "
                         "sell on the stock five years back?"});
    default:
        return IncorrectWordingNumber();
    }
}

// Wordings 2 and 5 leave the second weight as "the rest"; wording 5 only states the facts.
std::string CCAPM::QuestionPortfolioBeta2(std::int16_t probChoice) const {
    // The portfolio beta is the weight-averaged beta, with the percents taken as fractions. For 40
    // % at 1.2 and 60 % at 0.8, betaP = 0.48 + 0.48 = 0.96. The sheet declares both weights, so in
    // wordings 2 and 5 the student enters the remainder as the second one.
    switch (probChoice) {
    case 1:
        return JoinText(
            {"You are considering a portfolio of two stocks, with", m_X1Text,
             "of your money in the first stock and", m_X2Text, "in the second stock. You look up",
             kInvestmentSurvey, "and find that the first stock has a beta of", m_Beta1Text,
             "and the second stock has a beta of", m_Beta2Text, ". Find the portfolio beta."});
    case 2:
        return JoinText(
            {"Your aunt, a retired portfolio manager, suggests that you put", m_X1Text,
             "of your money in a stock with a beta of", m_Beta1Text,
             "and the rest in a stock with a beta of", m_Beta2Text,
             ". If you follow her advice, what will be the beta of your stock portfolio?"});
    case 3:
        return JoinText({"Stock A has a beta of", m_Beta1Text, "and Stock B a beta of", m_Beta2Text,
                         ". You invest", m_X1Text, "of your portfolio in Stock A and", m_X2Text,
                         "in Stock B. What is the portfolio beta?"});
    case 4:
        return JoinText({"What is the beta of a portfolio that holds", m_X1Text, "in Stock Q and",
                         m_X2Text, "in Stock R? Stock Q has a beta of", m_Beta1Text,
                         "and Stock R has a beta of", m_Beta2Text, "."});
    // PersonName is called twice and gives the same name both times, because m_NameIdx does not
    // change between the calls.
    case 5:
        return JoinText({PersonName(), "owns two stocks: the first has a beta of", m_Beta1Text,
                         "and the second a beta of", m_Beta2Text, ".", PersonName(), "has",
                         m_X1Text,
                         "of the money invested in the first stock and the rest in the second "
                         "stock. What is the beta of the portfolio?"});
    default:
        return IncorrectWordingNumber();
    }
}

// Wording 1 leaves the third weight as "the rest".
std::string CCAPM::QuestionPortfolioBeta3(std::int16_t probChoice) const {
    // The average extends to three stocks. For weights 30, 50 and 20 with betas 1.0, 1.2 and 0.5,
    // betaP = 0.3 + 0.6 + 0.1 = 1.0. Only wording 1 omits m_X3Text, yet the sheet still has a box
    // for the third weight.
    switch (probChoice) {
    case 1:
        return JoinText({"You are considering a portfolio of three stocks, with", m_X1Text,
                         "of your money in the first stock,", m_X2Text,
                         "in the second stock, and the rest in the third stock.", kInvestmentSurvey,
                         "gives stock betas of", m_Beta1Text, ",", m_Beta2Text, ", and",
                         m_Beta3Text, ", respectively. Find the weighted average portfolio beta."});
    case 2:
        return JoinText({"What is the beta of a portfolio with", m_X1Text,
                         "of its value in the first stock,", m_X2Text, "in the second and",
                         m_X3Text, "in the third? Stock betas are", m_Beta1Text, ",", m_Beta2Text,
                         ", and", m_Beta3Text, ", respectively."});
    case 3:
        return JoinText({"A mutual fund holds three stocks in the proportions", m_X1Text, ",",
                         m_X2Text, "and", m_X3Text,
                         ". Find the beta of the fund's portfolio. Stock betas are", m_Beta1Text,
                         ",", m_Beta2Text, ", and", m_Beta3Text, ", respectively."});
    case 4:
        return JoinText(
            {PersonName(), "has spread a portfolio over three stocks, with", m_X1Text,
             "in the first,", m_X2Text, "in the second and", m_X3Text,
             "in the third. What is the beta of the portfolio? Assume that the stock betas are",
             m_Beta1Text, ",", m_Beta2Text, ", and", m_Beta3Text, ", respectively."});
    case 5:
        return JoinText({"Find the beta of a portfolio invested", m_X1Text, "in Stock Q,", m_X2Text,
                         "in Stock R and", m_X3Text, "in Stock S. Stock Q has a beta of",
                         m_Beta1Text, ", Stock R has a beta of", m_Beta2Text,
                         ", and Stock S has a beta of", m_Beta3Text, "."});
    default:
        return IncorrectWordingNumber();
    }
}

// Wordings 2 and 5 leave a weight as "the rest". In wording 2 the stock asked about, Stock X, is
// the third stock; Stock Y is the first and Stock Z the second.
std::string CCAPM::QuestionThirdStockBeta(std::int16_t probChoice) const {
    // The portfolio formula is solved for the last beta: beta3 = (betaP - x1 beta1 - x2 beta2) /
    // x3, with the weights as fractions. For betaP 1.0, weights 30, 50 and 20, beta1 1.0 and beta2
    // 1.2, beta3 = (1.0 - 0.3 - 0.6) / 0.2 = 0.5. A third weight of zero leaves no worked value.
    switch (probChoice) {
    case 1:
        return JoinText({"You've been told that the beta of a three-stock portfolio is",
                         m_BetaPText, ". The betas of the first and second stocks are", m_Beta1Text,
                         "and", m_Beta2Text, ". With investment proportions of", m_X1Text, ",",
                         m_X2Text, ", and", m_X3Text, ", what is the beta of the third stock?"});
    case 2:
        // The stocks are named out of field order here, so m_X3Text comes first. m_X2Text is never
        // printed, yet the worksheet keeps its usual X1, X2 and X3 boxes, with Z's weight as the
        // second.
        return JoinText({"You hold", m_X3Text, "of your portfolio in Stock X,", m_X1Text,
                         "in Stock Y and the rest in Stock Z. The portfolio has a beta of",
                         m_BetaPText, ", Stock Y has a beta of", m_Beta1Text,
                         "and Stock Z a beta of", m_Beta2Text, ". What is the beta of Stock X?"});
    case 3:
        return JoinText({"A portfolio of three stocks has a beta of", m_BetaPText,
                         ". The first stock has a beta of", m_Beta1Text, "and the second a beta of",
                         m_Beta2Text, ". With investment proportions of", m_X1Text, ",", m_X2Text,
                         "and", m_X3Text, ", what is the beta of the third stock?"});
    case 4:
        return JoinText({"The manager of a three-stock fund reports a portfolio beta of",
                         m_BetaPText, ", with betas of", m_Beta1Text, "and", m_Beta2Text,
                         "for the first two stocks. With investment proportions of", m_X1Text, ",",
                         m_X2Text, ", and", m_X3Text, ", find the beta of the third stock."});
    case 5:
        // m_X3Text is left out here as well; the third weight is the rest of the portfolio, which
        // the student enters in the X3 box.
        return JoinText({"Your portfolio of three stocks has a beta of", m_BetaPText, ". You hold",
                         m_X1Text, "of it in the first stock,", m_X2Text,
                         "in the second and the rest in the third. The first stock has a beta of",
                         m_Beta1Text, "and the second a beta of", m_Beta2Text,
                         ". Find the beta of the third stock."});
    default:
        return IncorrectWordingNumber();
    }
}

} // namespace marovin
