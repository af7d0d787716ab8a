// What the student reads of a portfolio problem over states of nature: the display texts the
// wordings quote, the table of states of the covariance questions, and the five wordings of each
// of the eight state sub-topics. The texts are rebuilt from the stored fields each time, never
// kept in the record, so a problem read back from a file reads as when it was drawn.

#include "templates/equity/CPD.h"

#include "templates/QuestionText.h"

#include <algorithm>
#include <string>

namespace marovin {
namespace cpd_texts {
namespace {

// Pads with trailing spaces up to width and never shortens: "Boom" at width 15 comes back as
// "Boom" followed by 11 spaces, while a 20-character name stays 20 characters. The string is taken
// by value, so the caller's copy is left as it was.
std::string PaddedTo(std::string text, std::size_t width) {
    // The check keeps width minus text.size() from being computed when the text is already as wide
    // or wider, where the unsigned subtraction would wrap round to a huge count.
    if (text.size() < width) {
        text.append(width - text.size(), ' ');
    }
    return text;
}

} // namespace
} // namespace cpd_texts

// Every wording and the state table read only these text fields, never the numbers, so this must
// run after the numeric fields are drawn or read back and before any Word method or
// BuildStateTable is called. Otherwise those methods quote whatever texts were left from before.
void CPD::FormatForVars() {
    // The three state weights go through WholePercentText with no digit count. Returns, expected
    // returns and standard deviations below go through PercentText with 2 digits.
    m_Weight1Text = WholePercentText(m_Weight1);
    m_Weight2Text = WholePercentText(m_Weight2);
    m_Weight3Text = WholePercentText(m_Weight3);
    m_StockRet1Text = PercentText(m_StockRet1, 2);
    m_StockRet2Text = PercentText(m_StockRet2, 2);
    m_StockRet3Text = PercentText(m_StockRet3, 2);
    m_IndexRet1Text = PercentText(m_IndexRet1, 2);
    m_IndexRet2Text = PercentText(m_IndexRet2, 2);
    m_IndexRet3Text = PercentText(m_IndexRet3, 2);
    m_ExpRet1Text = PercentText(m_ExpRet1, 2);
    m_ExpRet2Text = PercentText(m_ExpRet2, 2);
    m_ExpRet3Text = PercentText(m_ExpRet3, 2);
    m_PortExpRetText = PercentText(m_PortExpRet, 2);
    m_StdDev1Text = PercentText(m_StdDev1, 2);
    m_StdDev2Text = PercentText(m_StdDev2, 2);
    // Variances and the covariance go through FixedDigitsText rather than as percents, with 5
    // digits each, and the correlation with 3. The unit the student is asked to answer in is added
    // apart from these texts, by WithAnswerUnit.
    m_Var1Text = FixedDigitsText(m_Var1, 5);
    m_Var2Text = FixedDigitsText(m_Var2, 5);
    m_Cov12Text = FixedDigitsText(m_Cov12, 5);
    m_CorrelText = FixedDigitsText(m_Correl, 3);
}

// Appends one unit sentence chosen by the template, not by the wording number, so all five
// wordings of a template ask for the same unit. Templates 2202 and 2203 ask for percent squared,
// 2206 and 2207 for percent squared divided by 100, and 2211 and 2212 for a decimal. Any other
// template gets the question back unchanged.
std::string CPD::WithAnswerUnit(const std::string& question) const {
    // An empty question is returned as is, so no unit sentence ever stands on its own. A non-empty
    // text, including whatever IncorrectWordingNumber returns, gets the unit joined after it.
    if (question.empty()) {
        return question;
    }
    switch (m_templateId) {
    case 2202:
    case 2203:
        return JoinText({question, "Give the variance in percent squared."});
    case 2206:
    case 2207:
        return JoinText({question, "Give the covariance in percent squared divided by 100."});
    case 2211:
    case 2212:
        return JoinText({question, "Give the variance as a decimal."});
    default:
        return question;
    }
}

// The name column is as wide as the widest of its header and all three state names, and the
// stock's column as wide as its header, so the tabs line the rows up under the header. The
// wordings that set a project's returns beside the index and name no company head the column
// with the project.
std::string CPD::BuildStateTable() const {
    // The flag reads m_ProbChoice, not the number passed to the calling Word method, so the table
    // header follows the stored wording choice. Wording 5 of template 2206 and wording 4 of
    // template 2207 are the project wordings of the two covariance methods.
    const bool project =
        (m_templateId == 2206 && m_ProbChoice == 5) || (m_templateId == 2207 && m_ProbChoice == 4);
    // Every other case heads the column with the company name followed by " Return", and the
    // length of that header sets how wide each stock cell is padded below.
    const std::string stockHeader =
        project ? std::string("Project Return") : CorpName() + " Return";
    // Example: with state names "Recession", "Normal" and "Boom", the widest is the 15-character
    // header itself, so the width is 15. A state named "Strong expansion" (16 characters) would
    // raise it to 16. The third name counts even when only two rows are written.
    const std::size_t nameWidth =
        std::max({std::string("State of Nature").size(), m_StateName1.size(), m_StateName2.size(),
                  m_StateName3.size()});
    // Two line breaks set the table apart from the question and unit sentence it is appended to.
    std::string table = std::string(kLineBreak) + kLineBreak;
    // The header row is written once with tab separators. Only the state and stock cells of the
    // rows below are padded; the probability and index cells go in at their own length.
    table += "State of Nature\tProb\t" + stockHeader + "\tIndex Return" + kLineBreak;
    // The lambda captures table, nameWidth and stockHeader by reference and appends one
    // tab-separated row per call, so rows appear in the order of the calls.
    const auto row = [&](const std::string& state, const std::string& probability,
                         const std::string& stock, const std::string& index) {
        table += cpd_texts::PaddedTo(state, nameWidth) + "\t" + probability + "\t" +
                 cpd_texts::PaddedTo(stock, stockHeader.size()) + "\t" + index + kLineBreak;
    };
    // The first two states are written on every call, in state order.
    row(m_StateName1, m_Weight1Text, m_StockRet1Text, m_IndexRet1Text);
    row(m_StateName2, m_Weight2Text, m_StockRet2Text, m_IndexRet2Text);
    // Only template 2207 gets a third row, so the row count follows the template and not which
    // covariance method called. The three-state covariance method therefore needs template 2207
    // for its third state to appear in the table.
    if (m_templateId == 2207) {
        row(m_StateName3, m_Weight3Text, m_StockRet3Text, m_IndexRet3Text);
    }
    return table;
}

// Each of the five wordings quotes both weights and both stock returns; they differ in who speaks
// and in whether the state names appear. No unit sentence is appended, unlike the variance and
// covariance wordings. A number outside 1 to 5 returns IncorrectWordingNumber's text.
std::string CPD::WordExpectedReturnTwoStates(std::int16_t probChoice) const {
    switch (probChoice) {
    // Names both states twice: once with their probabilities and again with their returns.
    case 1:
        return JoinText({"Find the expected return on",
                         CorpName(),
                         "stock when there are two possible states of the economy. The probability "
                         "that",
                         m_StateName1,
                         "will occur is",
                         m_Weight1Text,
                         "and that",
                         m_StateName2,
                         "will occur is",
                         m_Weight2Text,
                         ". The return on",
                         CorpName(),
                         "stock is",
                         m_StockRet1Text,
                         "in",
                         m_StateName1,
                         "and",
                         m_StockRet2Text,
                         "in",
                         m_StateName2,
                         "."});
    // Names no state: each return is paired with its weight by position, first return with first
    // weight.
    case 2:
        return JoinText({PersonName(), "expects a return of", m_StockRet1Text,
                         "with a probability of", m_Weight1Text, ", and a return of",
                         m_StockRet2Text, "with a probability of", m_Weight2Text,
                         ", on the stock of", CorpName(),
                         ". What is the expected return on the stock?"});
    // Gives each state's return first and the probabilities afterwards, so the student matches
    // them up by state name.
    case 3:
        return JoinText({"The project manager at", CorpName(), "expects that in", m_StateName1,
                         ", a new project will return", m_StockRet1Text, ", and that in",
                         m_StateName2, "it will return", m_StockRet2Text, ". If the probability of",
                         m_StateName1, "is", m_Weight1Text, "and that of", m_StateName2, "is",
                         m_Weight2Text, ", what is the expected return of the project?"});
    // Names no state; the two outcomes are presented as machinery returns, each paired with its
    // weight.
    case 4:
        return JoinText({"The treasurer of", CorpName(),
                         "is weighing the purchase of new machinery that should return",
                         m_StockRet1Text, "with a probability of", m_Weight1Text, "or",
                         m_StockRet2Text, "with a probability of", m_Weight2Text,
                         ". What is the expected return of the acquisition?"});
    // Names no company or state. The first state's return and weight are labelled the best case
    // and the second's the worst case, whatever values they hold.
    case 5:
        return JoinText({"Your budget manager asks for a best case and a worst case: a return of",
                         m_StockRet1Text, "with a probability of", m_Weight1Text,
                         "in the best case, and a return of", m_StockRet2Text,
                         "with a probability of", m_Weight2Text,
                         "in the worst case. What is the expected return?"});
    default:
        return IncorrectWordingNumber();
    }
}

// Three-state counterpart of the two-state wordings. Every branch quotes m_Weight3Text and
// m_StockRet3Text, so the third state's fields must be formatted before this is called.
// Out-of-range numbers give IncorrectWordingNumber's text.
std::string CPD::WordExpectedReturnThreeStates(std::int16_t probChoice) const {
    switch (probChoice) {
    // Opens with the company's possessive and gives all probabilities before the returns by state.
    case 1:
        return JoinText({CorpName(),      "'s economists have determined that",
                         m_StateName1,    "in the market will occur with a",
                         m_Weight1Text,   "probability, that",
                         m_StateName2,    "will occur with a",
                         m_Weight2Text,   "probability, and that",
                         m_StateName3,    "will occur with a",
                         m_Weight3Text,   "probability. If the return on",
                         CorpName(),      "will be",
                         m_StockRet1Text, "in",
                         m_StateName1,    ",",
                         m_StockRet2Text, "in",
                         m_StateName2,    ", and",
                         m_StockRet3Text, "in",
                         m_StateName3,    ", what is the expected return on",
                         CorpName(),      "stock?"});
    // Gives the returns by state first and the probabilities afterwards, each tied to its state
    // name.
    case 2:
        return JoinText({"The stock analyst at",
                         CorpName(),
                         "forecasts that in",
                         m_StateName1,
                         "the return on",
                         CorpName(),
                         "stock will be",
                         m_StockRet1Text,
                         ", that in",
                         m_StateName2,
                         "it will be",
                         m_StockRet2Text,
                         "and that in",
                         m_StateName3,
                         "it will be",
                         m_StockRet3Text,
                         ". If the probability is",
                         m_Weight1Text,
                         "for",
                         m_StateName1,
                         ",",
                         m_Weight2Text,
                         "for",
                         m_StateName2,
                         "and",
                         m_Weight3Text,
                         "for",
                         m_StateName3,
                         ", what is the expected return on the stock?"});
    // Names no states; each return is paired with its weight by position, and the company is named
    // twice.
    case 3:
        return JoinText({PersonName(), "expects a return of", m_StockRet1Text,
                         "with a probability of", m_Weight1Text, ", a return of", m_StockRet2Text,
                         "with a probability of", m_Weight2Text, "and a return of", m_StockRet3Text,
                         "with a probability of", m_Weight3Text, "on the stock of", CorpName(),
                         ". What is the expected return on", CorpName(), "stock?"});
    // Presents the stock return fields as a project's returns. No company name appears, only the
    // co-worker's.
    case 4:
        return JoinText({"Your co-worker",
                         PersonName(),
                         "left unfinished figures for a project: a return in",
                         m_StateName1,
                         "of",
                         m_StockRet1Text,
                         ", in",
                         m_StateName2,
                         "of",
                         m_StockRet2Text,
                         "and in",
                         m_StateName3,
                         "of",
                         m_StockRet3Text,
                         ". If",
                         m_Weight1Text,
                         "is the probability of",
                         m_StateName1,
                         ",",
                         m_Weight2Text,
                         "that of",
                         m_StateName2,
                         "and",
                         m_Weight3Text,
                         "that of",
                         m_StateName3,
                         ", what is the expected return on the project?"});
    // States with their probabilities come first, then the company's return in each named state.
    case 5:
        return JoinText({"For a course project you are analyzing how sensitive a stock is to the "
                         "economy, where",
                         m_StateName1,
                         "has a probability of",
                         m_Weight1Text,
                         ",",
                         m_StateName2,
                         "a probability of",
                         m_Weight2Text,
                         "and",
                         m_StateName3,
                         "a probability of",
                         m_Weight3Text,
                         ". If",
                         CorpName(),
                         "stock returns",
                         m_StockRet1Text,
                         "in",
                         m_StateName1,
                         ",",
                         m_StockRet2Text,
                         "in",
                         m_StateName2,
                         "and",
                         m_StockRet3Text,
                         "in",
                         m_StateName3,
                         ", what is the expected return on the stock?"});
    default:
        return IncorrectWordingNumber();
    }
}

// Each branch only stores its wording and breaks, so every path, the fallback included, goes
// through WithAnswerUnit. Under template 2202 or 2203 the student is asked for percent squared,
// and under 2211 or 2212 for a decimal.
std::string CPD::WordVarianceTwoStates(std::int16_t probChoice) const {
    std::string question;
    switch (probChoice) {
    // Instruction first, then the probabilities, then the returns by state name.
    case 1:
        question =
            JoinText({"With two possible states of the economy, find the variance of returns "
                      "on",
                      CorpName(), "stock. The probability that", m_StateName1, "will occur is",
                      m_Weight1Text, "and that", m_StateName2, "will occur is", m_Weight2Text,
                      ". The return in", m_StateName1, "is", m_StockRet1Text, "and in",
                      m_StateName2, "is", m_StockRet2Text, "."});
        break;
    // Returns by state come first under the person's name, followed by the probabilities.
    case 2:
        question = JoinText({PersonName(),    "'s analysis puts the return in",
                             m_StateName1,    "at",
                             m_StockRet1Text, "for the stock of",
                             CorpName(),      ", and in",
                             m_StateName2,    "at",
                             m_StockRet2Text, ". If the probability is",
                             m_Weight1Text,   "for",
                             m_StateName1,    "and",
                             m_Weight2Text,   "for",
                             m_StateName2,    ", what is the variance of returns on the stock?"});
        break;
    // Names no states; returns are paired with weights by position.
    case 3:
        question = JoinText({"What is the variance of returns for", CorpName(),
                             "stock? You expect a return of", m_StockRet1Text,
                             "with a probability of", m_Weight1Text, "and a return of",
                             m_StockRet2Text, "with a probability of", m_Weight2Text, "."});
        break;
    // Presents the stock return fields as a project's returns, and no company is named.
    case 4:
        question = JoinText(
            {"Your friend", PersonName(), "left the figures for a project unfinished: a return in",
             m_StateName1, "of", m_StockRet1Text, "and in", m_StateName2, "of", m_StockRet2Text,
             ". If the probability is", m_Weight1Text, "for", m_StateName1, "and", m_Weight2Text,
             "for", m_StateName2, ", what is the variance of returns on the project?"});
        break;
    // Probabilities by state first, then the company's returns in each state.
    case 5:
        question =
            JoinText({"For a course project on the distribution of returns you assume that",
                      m_StateName1, "occurs with a probability of", m_Weight1Text, "and",
                      m_StateName2, "with a probability of", m_Weight2Text, ". If", CorpName(),
                      "stock returns", m_StockRet1Text, "in", m_StateName1, "and", m_StockRet2Text,
                      "in", m_StateName2, ", what is the variance of returns on the stock?"});
        break;
    default:
        question = IncorrectWordingNumber();
        break;
    }
    return WithAnswerUnit(question);
}

// Three-state counterpart, again routed through WithAnswerUnit, so the unit sentence follows the
// template rather than the wording.
std::string CPD::WordVarianceThreeStates(std::int16_t probChoice) const {
    std::string question;
    switch (probChoice) {
    // Instruction first, then all three probabilities, then the returns by state name.
    case 1:
        question = JoinText({"With three possible states of the economy, find the variance of "
                             "returns on",
                             CorpName(),
                             "stock. The probability that",
                             m_StateName1,
                             "will occur is",
                             m_Weight1Text,
                             ", that",
                             m_StateName2,
                             "will occur is",
                             m_Weight2Text,
                             ", and that",
                             m_StateName3,
                             "will occur is",
                             m_Weight3Text,
                             ". The return in",
                             m_StateName1,
                             "is",
                             m_StockRet1Text,
                             ", with it being",
                             m_StockRet2Text,
                             "in",
                             m_StateName2,
                             "and",
                             m_StockRet3Text,
                             "in",
                             m_StateName3,
                             "."});
        break;
    // The person is cast as the firm's economist; the company name appears twice.
    case 2:
        question = JoinText({PersonName(),    ", your firm's economist, puts the probability of",
                             m_StateName1,    "at",
                             m_Weight1Text,   ", of",
                             m_StateName2,    "at",
                             m_Weight2Text,   "and of",
                             m_StateName3,    "at",
                             m_Weight3Text,   ". If",
                             CorpName(),      "stock returns",
                             m_StockRet1Text, "in",
                             m_StateName1,    ",",
                             m_StockRet2Text, "in",
                             m_StateName2,    "and",
                             m_StockRet3Text, "in",
                             m_StateName3,    ", what is the variance of returns on",
                             CorpName(),      "stock?"});
        break;
    // Returns by state first in the student's own voice, then the probabilities.
    case 3:
        question = JoinText({"Your own analysis puts the return in",
                             m_StateName1,
                             "at",
                             m_StockRet1Text,
                             "for",
                             CorpName(),
                             "stock, in",
                             m_StateName2,
                             "at",
                             m_StockRet2Text,
                             "and in",
                             m_StateName3,
                             "at",
                             m_StockRet3Text,
                             ". If the probabilities are",
                             m_Weight1Text,
                             "for",
                             m_StateName1,
                             ",",
                             m_Weight2Text,
                             "for",
                             m_StateName2,
                             "and",
                             m_Weight3Text,
                             "for",
                             m_StateName3,
                             ", what is the variance of returns for the stock?"});
        break;
    // Asks the question first and names no states; returns are paired with weights by position.
    case 4:
        question =
            JoinText({"What is the variance of returns for", CorpName(), "stock?", PersonName(),
                      "expects a return of", m_StockRet1Text, "with a probability of",
                      m_Weight1Text, ",", m_StockRet2Text, "with a probability of", m_Weight2Text,
                      "and", m_StockRet3Text, "with a probability of", m_Weight3Text, "."});
        break;
    // Names no states; the question comes last and repeats the company name.
    case 5:
        question =
            JoinText({"You expect a return of", m_StockRet1Text, "from", CorpName(),
                      "stock with a probability of", m_Weight1Text, ", a return of",
                      m_StockRet2Text, "with a probability of", m_Weight2Text, "and a return of",
                      m_StockRet3Text, "with a probability of", m_Weight3Text,
                      ". What is the variance of returns for", CorpName(), "stock?"});
        break;
    default:
        question = IncorrectWordingNumber();
        break;
    }
    return WithAnswerUnit(question);
}

// Does not call WithAnswerUnit, so the standard deviation wordings carry no unit sentence under
// any template. A number outside 1 to 5 returns IncorrectWordingNumber's text.
std::string CPD::WordStdDevTwoStates(std::int16_t probChoice) const {
    switch (probChoice) {
    // Probabilities by state first, then the company's returns in each state.
    case 1:
        return JoinText({"Your firm's economists have determined that",
                         m_StateName1,
                         "will occur in the market with a",
                         m_Weight1Text,
                         "probability, and that",
                         m_StateName2,
                         "will occur with a",
                         m_Weight2Text,
                         "probability. If the return on",
                         CorpName(),
                         "will be",
                         m_StockRet1Text,
                         "in",
                         m_StateName1,
                         "and",
                         m_StockRet2Text,
                         "in",
                         m_StateName2,
                         ", what is the standard deviation of returns on",
                         CorpName(),
                         "stock?"});
    // Asks the question first and names no states; each return is paired with its weight by
    // position.
    case 2:
        return JoinText({"What is the standard deviation of returns for", CorpName(), "stock?",
                         PersonName(), "expects a return of", m_StockRet1Text,
                         "with a probability of", m_Weight1Text, "and a return of", m_StockRet2Text,
                         "with a probability of", m_Weight2Text, "."});
    // Presents the stock return fields as a new project's returns under a named project manager.
    case 3:
        return JoinText(
            {PersonName(),    ", the project manager at",
             CorpName(),      ", expects that in",
             m_StateName1,    ", a new project will return",
             m_StockRet1Text, ", and that in",
             m_StateName2,    "it will return",
             m_StockRet2Text, ". If the probability is",
             m_Weight1Text,   "for",
             m_StateName1,    "and",
             m_Weight2Text,   "for",
             m_StateName2,    ", what is the standard deviation of returns on the project?"});
    // Names no state; the two outcomes are presented as machinery returns.
    case 4:
        return JoinText({"The treasurer of", CorpName(),
                         "is weighing new machinery that should return", m_StockRet1Text,
                         "with a probability of", m_Weight1Text, "or", m_StockRet2Text,
                         "with a probability of", m_Weight2Text,
                         ". What is the standard deviation of returns on the machinery?"});
    // Names no company or state. As in the expected-return version, the first state is labelled
    // the best case and the second the worst case.
    case 5:
        return JoinText({"Your budget manager asks for a best case and a worst case: a return of",
                         m_StockRet1Text, "with a probability of", m_Weight1Text,
                         ", or a return of", m_StockRet2Text, "with a probability of",
                         m_Weight2Text, ". What is the standard deviation of these returns?"});
    default:
        return IncorrectWordingNumber();
    }
}

// Three-state counterpart with no unit sentence. Every branch quotes the third state's weight and
// return texts.
std::string CPD::WordStdDevThreeStates(std::int16_t probChoice) const {
    switch (probChoice) {
    // Instruction first, then the three probabilities, then the returns by state name.
    case 1:
        return JoinText({"With three possible states of the economy, find the standard deviation "
                         "of returns on",
                         CorpName(),
                         "stock. The probability that",
                         m_StateName1,
                         "will occur is",
                         m_Weight1Text,
                         ", that",
                         m_StateName2,
                         "will occur is",
                         m_Weight2Text,
                         "and that",
                         m_StateName3,
                         "will occur is",
                         m_Weight3Text,
                         ". The return in",
                         m_StateName1,
                         "is",
                         m_StockRet1Text,
                         ", with",
                         m_StockRet2Text,
                         "in",
                         m_StateName2,
                         "and",
                         m_StockRet3Text,
                         "in",
                         m_StateName3,
                         "."});
    // The company name appears three times, around probabilities by state and then returns by
    // state.
    case 2:
        return JoinText({"Nearby economists see",
                         m_StateName1,
                         "ahead for",
                         CorpName(),
                         "with a probability of",
                         m_Weight1Text,
                         ",",
                         m_StateName2,
                         "with a probability of",
                         m_Weight2Text,
                         "and",
                         m_StateName3,
                         "with a probability of",
                         m_Weight3Text,
                         ". If",
                         CorpName(),
                         "stock returns",
                         m_StockRet1Text,
                         "in",
                         m_StateName1,
                         ",",
                         m_StockRet2Text,
                         "in",
                         m_StateName2,
                         "and",
                         m_StockRet3Text,
                         "in",
                         m_StateName3,
                         ", what is the standard deviation of returns on",
                         CorpName(),
                         "stock?"});
    // Returns by state first in the student's own voice, then the probabilities.
    case 3:
        return JoinText({"In",
                         m_StateName1,
                         "you expect a return of",
                         m_StockRet1Text,
                         "on",
                         CorpName(),
                         "stock, in",
                         m_StateName2,
                         "a return of",
                         m_StockRet2Text,
                         "and in",
                         m_StateName3,
                         "a return of",
                         m_StockRet3Text,
                         ". If the probabilities are",
                         m_Weight1Text,
                         "for",
                         m_StateName1,
                         ",",
                         m_Weight2Text,
                         "for",
                         m_StateName2,
                         "and",
                         m_Weight3Text,
                         "for",
                         m_StateName3,
                         ", what is the standard deviation of returns for the "
                         "stock?"});
    // Asks the question first and names no states; returns are paired with weights by position.
    case 4:
        return JoinText({"What is the standard deviation of returns for", CorpName(),
                         "stock? You'll receive a return of", m_StockRet1Text,
                         "with a probability of", m_Weight1Text, ",", m_StockRet2Text,
                         "with a probability of", m_Weight2Text, "or", m_StockRet3Text,
                         "with a probability of", m_Weight3Text, "."});
    // Returns by state first, then the probabilities, ending on the question.
    case 5:
        return JoinText({"Your own estimate is a return in",
                         m_StateName1,
                         "of",
                         m_StockRet1Text,
                         "on",
                         CorpName(),
                         "stock, in",
                         m_StateName2,
                         "of",
                         m_StockRet2Text,
                         "and in",
                         m_StateName3,
                         "of",
                         m_StockRet3Text,
                         ". Given probabilities of",
                         m_Weight1Text,
                         "for",
                         m_StateName1,
                         ",",
                         m_Weight2Text,
                         "for",
                         m_StateName2,
                         "and",
                         m_Weight3Text,
                         "for",
                         m_StateName3,
                         ", what is the standard deviation of returns for the "
                         "stock?"});
    default:
        return IncorrectWordingNumber();
    }
}

// The covariance questions end with the table of states; a wording number they do not have
// leaves the table alone.
std::string CPD::WordCovarianceTwoStates(std::int16_t probChoice) const {
    // The unit sentence is joined to the question before the table is appended, so the student
    // reads question, unit and then table. Under template 2206 or 2207 the unit asks for percent
    // squared divided by 100, and the table shows three rows only under 2207.
    std::string question;
    switch (probChoice) {
    // The text names the company and index but quotes no figures; all returns and weights reach
    // the student only through the table.
    case 1:
        question = JoinText({"Your firm's economists have determined the states of nature and the "
                             "associated returns for",
                             CorpName(), "stock and", m_IndexName,
                             ". These are given in the accompanying table below. What is the "
                             "covariance of returns of",
                             CorpName(), "stock with", m_IndexName, "?"});
        break;
    // The person sets out the figures; the table header uses the company name.
    case 2:
        question = JoinText({PersonName(), "has set out the returns expected for", CorpName(),
                             "stock and for", m_IndexName,
                             "in the states of nature below. What is the covariance of returns of",
                             CorpName(), "stock with", m_IndexName, "?"});
        break;
    case 3:
        // Speaks of a project, but the table header keeps the company name, since only wording 5
        // of template 2206 switches it.
        question = JoinText({"The project manager at", CorpName(),
                             "has estimated the returns of a new project for", CorpName(), "and of",
                             m_IndexName,
                             "in each state of nature, as the table below shows. What is the "
                             "covariance of returns of the project with",
                             m_IndexName, "?"});
        break;
    // Names the company in the text, and the table header reads the company name as well.
    case 4:
        question = JoinText({"The treasurer of", CorpName(),
                             "is weighing the acquisition of a new plant, whose returns in each "
                             "state of nature are shown below beside those of",
                             m_IndexName,
                             ". What is the covariance of the returns from the acquisition?"});
        break;
    // Names no company. BuildStateTable heads the column "Project Return" when the template is
    // 2206 and m_ProbChoice is 5.
    case 5:
        question = JoinText({"Your budget manager asks for the best and the worst case of a "
                             "project's returns, set beside the returns of",
                             m_IndexName, "in the table below. Find the covariance of returns."});
        break;
    default:
        question = IncorrectWordingNumber();
        break;
    }
    // The table is appended even to IncorrectWordingNumber's text, since the fallback only
    // replaces the question.
    return WithAnswerUnit(question) + BuildStateTable();
}

// Three-state counterpart. BuildStateTable writes the third state only under template 2207, and
// the unit sentence again comes before the table.
std::string CPD::WordCovarianceThreeStates(std::int16_t probChoice) const {
    std::string question;
    switch (probChoice) {
    // Names the company three times and the index twice; the figures are in the table only.
    case 1:
        question = JoinText({CorpName(),
                             "'s economists have determined the states of nature and "
                             "corresponding returns for both",
                             CorpName(), "'s stock and", m_IndexName,
                             ". What is the covariance of returns on", CorpName(), "stock with",
                             m_IndexName, "?"});
        break;
    case 2:
        // Says three states of nature, and the table shows the third state only under template
        // 2207.
        question = JoinText({"The stock analyst at", CorpName(), "has listed the returns of",
                             CorpName(), "stock and of", m_IndexName,
                             "in three states of nature, shown below. Find the covariance of "
                             "returns."});
        break;
    case 3:
        // The person is the source of the figures; the table header keeps the company name.
        question = JoinText({PersonName(), "expects the returns below for", CorpName(),
                             "stock and for", m_IndexName,
                             "over three states of nature. What is the covariance of returns?"});
        break;
    // Names no company. The table heads the column "Project Return" when the template is 2207 and
    // m_ProbChoice is 4.
    case 4:
        question = JoinText({"Your co-worker", PersonName(),
                             "left unfinished figures for a project: its returns over three "
                             "states of nature, set beside those of",
                             m_IndexName,
                             ". Find the covariance of returns to your firm from the project "
                             "with",
                             m_IndexName, "returns."});
        break;
    case 5:
        // Compares the company's stock with the index; the table header reads the company name.
        question = JoinText({"For a course project on systematic risk you compare the returns of",
                             CorpName(), "stock with those of", m_IndexName,
                             "in the table below. Find the covariance of returns."});
        break;
    default:
        question = IncorrectWordingNumber();
        break;
    }
    // As in the two-state method, every path, the fallback included, ends with the state table.
    return WithAnswerUnit(question) + BuildStateTable();
}

} // namespace marovin
