// The five wordings of each portfolio sub-topic: the expected return of two or three stocks, the
// third stock's return worked back from the portfolio's, and the variance of a two-asset
// portfolio from the covariance or from the correlation. The first weight always goes with the
// first stock's or asset's figures, whatever the wording calls it.

#include "templates/equity/CPD.h"

#include "templates/QuestionText.h"

#include <string>

namespace marovin {

// Builds the question for the expected return of a two-stock portfolio. probChoice picks one of
// five wordings, and JoinText assembles each from fixed phrases and the member texts already
// formatted for printing. The student is asked for the weight-by-return sum over 100, so 40% at 8%
// and 60% at 12% gives (320 + 720) / 100 = 10.4%.
std::string CPD::WordPortfolioReturnTwoStocks(std::int16_t probChoice) const {
    // Only 1 to 5 are wordings. Any other choice, including 0 or a negative number, falls to the
    // default and yields the text of IncorrectWordingNumber instead of a question.
    switch (probChoice) {
    case 1:
        return JoinText({"You are considering investing in a portfolio of two stocks, with",
                         m_Weight1Text, "of your money in the first stock and", m_Weight2Text,
                         "in the second stock. You calculate that the expected returns for the two "
                         "stocks are",
                         m_ExpRet1Text, "and", m_ExpRet2Text,
                         ", respectively. Find the portfolio expected return."});
    case 2:
        return JoinText({"The expected return of a portfolio is the weighted average of the "
                         "expected returns of its stocks. Stock A is expected to return",
                         m_ExpRet1Text, "and Stock B", m_ExpRet2Text, ", and the portfolio holds",
                         m_Weight1Text, "in Stock A and", m_Weight2Text,
                         "in Stock B. What is the portfolio expected return?"});
    case 3:
        return JoinText({"Find the portfolio expected return when", m_Weight1Text,
                         "of the funds goes into Stock Q and", m_Weight2Text,
                         "into Stock R, which are expected to return", m_ExpRet1Text, "and",
                         m_ExpRet2Text, ", respectively."});
    // This wording prints only the first weight and leaves the second to be read as the rest, so
    // it relies on the two weights summing to 100. PersonName is called once for each mention of
    // the investor.
    case 4:
        return JoinText({PersonName(), "estimates that two stocks will return", m_ExpRet1Text,
                         "and", m_ExpRet2Text, ".", PersonName(), "puts", m_Weight1Text,
                         "of the money into the first stock and the rest into the second. Find "
                         "the expected return on the portfolio."});
    // Speaks of two projects instead of two stocks, but fills the same slots in the same order, so
    // the answer is worked the same way.
    case 5:
        return JoinText({"The company treasurer puts", m_Weight1Text,
                         "of the capital budget into a first project expected to return",
                         m_ExpRet1Text, ", and", m_Weight2Text,
                         "into a second project expected to return", m_ExpRet2Text,
                         ". What is the expected return on the two projects?"});
    // Unlike the variance wordings, the return wordings are returned as built, without passing
    // through WithAnswerUnit.
    default:
        return IncorrectWordingNumber();
    }
}

// Builds the question for the expected return of a three-stock portfolio by the same five-way
// choice. The answer is the sum of the three weight-by-return products over 100.
std::string CPD::WordPortfolioReturnThreeStocks(std::int16_t probChoice) const {
    switch (probChoice) {
    case 1:
        // Wordings 1 and 5 never print the third weight and call the third holding the rest, so
        // they depend on the three weights summing to 100. Wordings 2 to 4 print all three.
        return JoinText({"You are considering a portfolio of three stocks, with", m_Weight1Text,
                         "of your money in the first stock and", m_Weight2Text,
                         "in the second stock and the rest in the third stock. You have "
                         "calculated expected returns for the stocks as",
                         m_ExpRet1Text, ",", m_ExpRet2Text, ", and", m_ExpRet3Text,
                         ", respectively. Find the weighted average portfolio return."});
    // Lists the weights before the returns, but the pairing is still by position: the first weight
    // text with the first return text, and so on.
    case 2:
        return JoinText({"Find the portfolio expected return with weights of", m_Weight1Text, ",",
                         m_Weight2Text, "and", m_Weight3Text,
                         "in three stocks whose expected returns are", m_ExpRet1Text, ",",
                         m_ExpRet2Text, "and", m_ExpRet3Text, ", respectively."});
    case 3:
        return JoinText({PersonName(), "holds", m_Weight1Text, "of a portfolio in the first stock,",
                         m_Weight2Text, "in the second and", m_Weight3Text,
                         "in the third, whose expected returns are", m_ExpRet1Text, ",",
                         m_ExpRet2Text, "and", m_ExpRet3Text,
                         ". What is the portfolio expected return?"});
    case 4:
        return JoinText({"Find the portfolio expected return for your cousin when", m_Weight1Text,
                         "is in Stock Q,", m_Weight2Text, "in Stock R and", m_Weight3Text,
                         "in Stock X, and those stocks are expected to return", m_ExpRet1Text, ",",
                         m_ExpRet2Text, "and", m_ExpRet3Text, "."});
    case 5:
        return JoinText({"You rebalance your portfolio:", m_Weight1Text,
                         "goes into a stock expected to return", m_ExpRet1Text, ",", m_Weight2Text,
                         "into one expected to return", m_ExpRet2Text,
                         ", and the rest into one expected to return", m_ExpRet3Text,
                         ". What is the portfolio expected return?"});
    default:
        return IncorrectWordingNumber();
    }
}

// Builds the question that gives the portfolio's expected return and the first two stocks' returns
// and asks for the third. Worked backwards, the third return is (100 × portfolio − w1 × r1 − w2 ×
// r2) / w3. For example, a 10% portfolio with weights 30, 30 and 40 and returns 8% and 12% gives
// (1000 − 240 − 360) / 40 = 10%.
std::string CPD::WordThirdStockReturn(std::int16_t probChoice) const {
    switch (probChoice) {
    case 1:
        return JoinText({"You've been told that the expected return of a three-stock portfolio "
                         "is",
                         m_PortExpRetText,
                         ". The expected returns of the first and second stocks are", m_ExpRet1Text,
                         "and", m_ExpRet2Text, ". With investment proportions of", m_Weight1Text,
                         ",", m_Weight2Text, "and", m_Weight3Text,
                         ", what is the expected return of the third stock?"});
    case 2:
        return JoinText(
            {"Suppose that the expected return of a three-stock portfolio is", m_PortExpRetText,
             ", and that the first and second stocks are expected to return", m_ExpRet1Text, "and",
             m_ExpRet2Text, ". If the portfolio holds", m_Weight1Text, ",", m_Weight2Text, "and",
             m_Weight3Text, "of the three stocks, find the expected return of the third stock."});
    // Wordings 3 and 5 print only the first two weights and leave the third as the rest. The other
    // three wordings print all three weights.
    case 3:
        return JoinText({"You hold", m_Weight1Text, "of your portfolio in Stock X,", m_Weight2Text,
                         "in Stock Y and the rest in Stock Z. The portfolio is expected to return",
                         m_PortExpRetText, ", Stock X", m_ExpRet1Text, "and Stock Y", m_ExpRet2Text,
                         ". What is the expected return of Stock Z?"});
    case 4:
        return JoinText({"A class case builds a mock portfolio of three stocks with an expected "
                         "return of",
                         m_PortExpRetText, ". The first two stocks are expected to return",
                         m_ExpRet1Text, "and", m_ExpRet2Text, ". If the stocks make up",
                         m_Weight1Text, ",", m_Weight2Text, "and", m_Weight3Text,
                         "of the portfolio, what is the expected return of the last stock?"});
    case 5:
        return JoinText({"You want a three-stock portfolio with an expected return of",
                         m_PortExpRetText, ", with", m_Weight1Text, "in the first stock,",
                         m_Weight2Text,
                         "in the second and the rest in the third. The first two stocks are "
                         "expected to return",
                         m_ExpRet1Text, "and", m_ExpRet2Text,
                         ". Find the expected return of the third stock."});
    default:
        return IncorrectWordingNumber();
    }
}

std::string CPD::WordPortfolioVarianceFromCov(std::int16_t probChoice) const {
    // The wording is held in a local instead of being returned from each case. Every branch, the
    // default included, therefore leaves through the single WithAnswerUnit call at the end.
    std::string question;
    switch (probChoice) {
    case 1:
        question = JoinText({"Find the variance of the two-asset portfolio where", m_Weight1Text,
                             "is invested in Asset 1 and", m_Weight2Text,
                             "is invested in Asset 2. The variance of returns on Asset 1 is",
                             m_Var1Text, "and the variance of returns on Asset 2 is", m_Var2Text,
                             ". The covariance of returns is", m_Cov12Text, "."});
        break;
    // Wordings 2, 4 and 5 print standard deviations instead of variances, so the student squares
    // them first. PrintsDeviations in the worksheet picks out the same choices, every one but 1
    // and 3, to square the printed deviations when working the answer.
    case 2:
        question =
            JoinText({"Your course project holds", m_Weight1Text, "in Asset 1 and", m_Weight2Text,
                      "in Asset 2, whose standard deviations of returns are", m_StdDev1Text, "and",
                      m_StdDev2Text, ". If the covariance of returns is", m_Cov12Text,
                      ", what is the variance of returns of the portfolio?"});
        break;
    case 3:
        question = JoinText(
            {"The total risk of a portfolio depends on the variances of its assets,", m_Var1Text,
             "for Asset 1 and", m_Var2Text, "for Asset 2, and on their covariance,", m_Cov12Text,
             ". Find the variance of the portfolio when", m_Weight1Text,
             "is invested in Asset 1 and", m_Weight2Text, "in Asset 2."});
        break;
    case 4:
        question =
            JoinText({"Find the variance of returns of the two-asset portfolio where",
                      m_Weight1Text, "is invested in Asset 1 and", m_Weight2Text,
                      "in Asset 2, the standard deviations of returns are", m_StdDev1Text, "and",
                      m_StdDev2Text, ", and the covariance of returns is", m_Cov12Text, "."});
        break;
    // Leaves the second weight unprinted, as the rest of the money.
    case 5:
        question = JoinText({"Your pop quiz gives Asset 1 a standard deviation of returns of",
                             m_StdDev1Text, "and Asset 2 one of", m_StdDev2Text,
                             ". The covariance of their returns is", m_Cov12Text,
                             ". So, what is the variance of the portfolio when", m_Weight1Text,
                             "is invested in Asset 1 and the rest in Asset 2?"});
        break;
    default:
        question = IncorrectWordingNumber();
        break;
    }
    // The unit is appended after the wording is chosen, so it also follows the text for an
    // out-of-range choice.
    return WithAnswerUnit(question);
}

std::string CPD::WordPortfolioVarianceFromCorrel(std::int16_t probChoice) const {
    std::string question;
    switch (probChoice) {
    // Wordings 1 and 3 state variances, whose square roots give the deviations the correlation
    // multiplies. Wordings 2, 4 and 5 state the deviations directly, matching the choices for
    // which the worksheet squares the printed deviations.
    case 1:
        question = JoinText({"You are considering a portfolio of two stocks, with", m_Weight1Text,
                             "of your money in the first stock, and", m_Weight2Text,
                             "in the second stock. The variance of returns of Stock 1 is",
                             m_Var1Text, "and the variance of returns of Stock 2 is", m_Var2Text,
                             ". The correlation coefficient of returns is", m_CorrelText,
                             ". Find the variance of the portfolio."});
        break;
    // All five wordings of this method print both weights and the correlation text. Only the form
    // of the risk figures changes between them.
    case 2:
        question = JoinText({"Find the variance of returns of a two-asset portfolio where",
                             m_Weight1Text, "is invested in Asset 1 and", m_Weight2Text,
                             "in Asset 2, the standard deviations of returns are", m_StdDev1Text,
                             "and", m_StdDev2Text,
                             ", and the correlation coefficient of returns is", m_CorrelText, "."});
        break;
    case 3:
        question =
            JoinText({"Find the variance of returns of a two-asset portfolio where", m_Weight1Text,
                      "is invested in Asset 1 and", m_Weight2Text,
                      "in Asset 2, the variances of returns are", m_Var1Text, "and", m_Var2Text,
                      ", and the correlation coefficient of returns is", m_CorrelText, "."});
        break;
    case 4:
        question =
            JoinText({"Your Finance project requires that you find the variance of returns of "
                      "a two-asset portfolio where",
                      m_Weight1Text, "is invested in Asset 1 and", m_Weight2Text,
                      "in Asset 2, with standard deviations of returns of", m_StdDev1Text, "and",
                      m_StdDev2Text, "and a correlation coefficient of returns of", m_CorrelText,
                      ". What is that variance?"});
        break;
    case 5:
        question = JoinText({"What is the variance of the following portfolio? It holds",
                             m_Weight1Text, "in Asset 1 and", m_Weight2Text,
                             "in Asset 2, whose standard deviations of returns are", m_StdDev1Text,
                             "and", m_StdDev2Text,
                             ", and the correlation coefficient of their "
                             "returns is",
                             m_CorrelText, "."});
        break;
    default:
        question = IncorrectWordingNumber();
        break;
    }
    return WithAnswerUnit(question);
}

} // namespace marovin
