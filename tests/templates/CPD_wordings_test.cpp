/*
 * Tests the wording side of a problem template that covers state-of-economy returns and two- or
 * three-stock portfolios, with question ids 2200 to 2212. A fixture loads one problem whose
 * numbers each format to a different string and maps every placeholder, such as <r1> or <w1>, to
 * that string. Question rebuilds the map for the id it asks, because state questions call the
 * weights <p> while portfolio questions call them <w>. Tests compare first wordings to quoted
 * texts and check the further wordings piece by piece, and a wording number outside one to five
 * must raise exactly one error dialog.
 */
#include "core/CNameList.h"
#include "platform/Dialogs.h"
#include "support/MarovinTest.h"
#include "templates/TestableCPD.h"
#include "templates/TextLint.h"
#include "templates/WordingTest.h"

#include <cstdint>
#include <iterator>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace marovin::cpd_wordings_test {
namespace {

using test::kCorpIdx;
using test::kNameIdx;
using test::QuotedWording;
using test::TestableCPD;

// The one dialog that AWordingNumberOutsideOneToFiveIsReportedAndGivesNoQuestion expects for each
// bad wording number. The comparison is with the whole Message, so the title, the text, the Ok
// button and the Critical icon must all match.
const Message kIncorrectWording{"Incorrect problem number", "Marovin internal error",
                                MsgButtons::Ok, MsgIcon::Critical};

// Ids 2200 through 2207 are the state questions (expected return, variance, standard deviation and
// covariance), so their weights are probabilities. Any other id, such as 2208 or 2211, gets the
// <w> keys instead.
bool IsStateId(std::int16_t id) {
    return id >= 2200 && id <= 2207;
}

// --- Display texts --------------------------------------------------------------------------

using PortfolioDisplayTexts = test::MarovinTest;

// Sets every numeric field and checks the text FormatForVars makes from each one. Returns, weights
// and deviations become percents. Variances and covariance get five decimals, and the correlation
// gets three.
TEST_F(PortfolioDisplayTexts, EachTextHasItsDecimalsAndSign) {
    TestableCPD t;
    t.m_Weight1 = 45;
    t.m_Weight2 = 55;
    t.m_StockRet1 = 16.25f;
    t.m_StockRet2 = 4.0f;
    // 12.999 is expected as "13.00%", so the text rounds to two decimals rather than cutting them
    // off. For the same reason 17.995 reads "18.00%" and 12.0749 reads "12.07%".
    t.m_StockRet3 = 12.999f;
    t.m_IndexRet1 = 14.01f;
    t.m_IndexRet2 = 7.5f;
    t.m_IndexRet3 = 9.0f;
    t.m_ExpRet1 = 12.07f;
    t.m_ExpRet2 = 6.0f;
    t.m_ExpRet3 = 17.995f;
    t.m_PortExpRet = 12.0749f;
    t.m_StdDev1 = 28.41f;
    t.m_StdDev2 = 14.0f;
    t.m_Var1 = 0.0807128f;
    t.m_Var2 = 0.0196f;
    t.m_Cov12 = -0.0123456f;
    t.m_Correl = -0.125f;
    t.FormatForVars();
    // Each pair holds a reference to the string in t, so the expectations read the texts that
    // FormatForVars has just written. m_Weight3 is never set here and is expected as "0%".
    const std::pair<const std::string&, const char*> cases[] = {
        {t.m_Weight1Text, "45%"},       {t.m_Weight2Text, "55%"},     {t.m_Weight3Text, "0%"},
        {t.m_StockRet1Text, "16.25%"},  {t.m_StockRet2Text, "4.00%"}, {t.m_StockRet3Text, "13.00%"},
        {t.m_IndexRet1Text, "14.01%"},  {t.m_IndexRet2Text, "7.50%"}, {t.m_IndexRet3Text, "9.00%"},
        {t.m_ExpRet1Text, "12.07%"},    {t.m_ExpRet2Text, "6.00%"},   {t.m_ExpRet3Text, "18.00%"},
        {t.m_PortExpRetText, "12.07%"}, {t.m_StdDev1Text, "28.41%"},  {t.m_StdDev2Text, "14.00%"},
        {t.m_Var1Text, "0.08071"},      {t.m_Var2Text, "0.01960"},    {t.m_Cov12Text, "-0.01235"},
        {t.m_CorrelText, "-0.125"},
    };
    // Pins the number of cases at 19, so a row dropped from the table fails the test instead of
    // silently testing less.
    EXPECT_EQ(std::size(cases), 19u);
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(text, expected);
    }
    // A correlation of exactly zero still reads with its decimals.
    t.m_Correl = 0.0f;
    // Both values are reset and reformatted together. A zero covariance keeps its five decimals
    // ("0.00000") just as the zero correlation keeps its three, and neither gets a sign.
    t.m_Cov12 = 0.0f;
    t.FormatForVars();
    EXPECT_EQ(t.m_CorrelText, "0.000");
    EXPECT_EQ(t.m_Cov12Text, "0.00000");
}

// --- Wordings -------------------------------------------------------------------------------

// One problem whose every text differs from the others: probabilities (or weights) 20/25/55, the
// stock at 16.37/6.48/11.92 and the index at 17.61/4.13/12.04 in the high, the low and the normal
// state; the stocks' returns 12.07, 7.46 and 17.38 for a portfolio of 13.21; deviations 28.41 and
// 30.16, their variances and a covariance as decimals, a correlation of -0.125.
class PortfolioWordings : public test::WordingTestOf<TestableCPD> {
protected:
    // Every field is given a value whose formatted text appears nowhere else in the problem. This
    // lets later tests locate a value in a question with a plain find. FormatForVars must run
    // before any text is read, and the inserts start out with the state keys of 2200.
    PortfolioWordings() {
        problem.m_CorpIdx = kCorpIdx;
        problem.m_NameIdx = kNameIdx;
        problem.m_IndexName = "the market index";
        problem.m_StateName1 = "the high state";
        problem.m_StateName2 = "the low state";
        problem.m_StateName3 = "the normal state";
        problem.m_Weight1 = 20;
        problem.m_Weight2 = 25;
        problem.m_Weight3 = 55;
        problem.m_StockRet1 = 16.37f;
        problem.m_StockRet2 = 6.48f;
        problem.m_StockRet3 = 11.92f;
        problem.m_IndexRet1 = 17.61f;
        problem.m_IndexRet2 = 4.13f;
        problem.m_IndexRet3 = 12.04f;
        problem.m_ExpRet1 = 12.07f;
        problem.m_ExpRet2 = 7.46f;
        problem.m_ExpRet3 = 17.38f;
        problem.m_PortExpRet = 13.21f;
        problem.m_StdDev1 = 28.41f;
        problem.m_StdDev2 = 30.16f;
        problem.m_Var1 = 0.0807128f;
        problem.m_Var2 = 0.0909626f;
        problem.m_Cov12 = -0.0107106f;
        problem.m_Correl = -0.125f;
        problem.FormatForVars();
        InsertsFor(2200);
    }

    // The probabilities of the state questions are the weights of the portfolio questions: each
    // group names them its own way.
    void InsertsFor(std::int16_t id) {
        // Only the weight keys depend on the id: the same 20%, 25% and 55% are filed under
        // <p1>-<p3> for ids 2200-2207 and under <w1>-<w3> otherwise. Placeholders not in this map
        // are left to the base class's Fill.
        const bool states = IsStateId(id);
        inserts = {
            {"<firm>", names.Corp(kCorpIdx)},
            {"<person>", names.Name(kNameIdx)},
            {"<index>", "the market index"},
            {"<state 1>", "the high state"},
            {"<state 2>", "the low state"},
            {"<state 3>", "the normal state"},
            {states ? "<p1>" : "<w1>", "20%"},
            {states ? "<p2>" : "<w2>", "25%"},
            {states ? "<p3>" : "<w3>", "55%"},
            {"<r1>", "16.37%"},
            {"<r2>", "6.48%"},
            {"<r3>", "11.92%"},
            {"<index r1>", "17.61%"},
            {"<index r2>", "4.13%"},
            {"<index r3>", "12.04%"},
            {"<E1>", "12.07%"},
            {"<E2>", "7.46%"},
            {"<E3>", "17.38%"},
            {"<Ep>", "13.21%"},
            {"<s1>", "28.41%"},
            {"<s2>", "30.16%"},
            {"<variance 1>", "0.08071"},
            {"<variance 2>", "0.09096"},
            {"<cov>", "-0.01071"},
            {"<rho>", "-0.125"},
        };
    }

    // Rebuilds the inserts before asking, so any Fill or Insert that runs after this call uses the
    // keys of the same id. The further-wordings test depends on this order when it fills
    // f.question after asking.
    std::string Question(std::int16_t id, std::int16_t wording) override {
        InsertsFor(id);
        return WordingTestOf::Question(id, wording);
    }

    // The table of states of this problem, written out: the names padded to the longest, "the
    // normal state" (16 characters), the stock's returns to the width of its header.
    // The wordings that set a project's returns beside the index, and name no company, head the
    // column with the project.
    std::string Table(std::int16_t id, std::int16_t wording = 1) const {
        // Only wording 5 of 2206 and wording 4 of 2207 head the stock column "Project Return". In
        // kFurther these are the two covariance wordings that list no <firm>.
        const bool project = (id == 2206 && wording == 5) || (id == 2207 && wording == 4);
        const std::string header =
            project ? std::string("Project Return") : names.Corp(kCorpIdx) + " Return";
        // Pads a return with blanks to the header's width. For example, with "Project Return" (14
        // characters), "16.37%" (6) gets 8 trailing blanks.
        const auto stock = [&header](const std::string& r) {
            return r + std::string(header.size() - r.size(), ' ');
        };
        // The table starts with two CRLFs, so it stands one blank line below the question text.
        // Columns are separated by tabs and each row ends in CRLF.
        std::string table = "\r\n\r\nState of Nature\tProb\t" + header + "\tIndex Return\r\n";
        // The state names are padded to 16, the length of "the normal state". "the high state"
        // (14) gets two blanks and "the low state" (13) gets three.
        table += "the high state  \t20%\t" + stock("16.37%") + "\t17.61%\r\n";
        table += "the low state   \t25%\t" + stock("6.48%") + "\t4.13%\r\n";
        // Only 2207 is the three-state covariance question, so only it gets the normal-state row.
        // 2206 stops after two rows.
        if (id == 2207) {
            table += "the normal state\t55%\t" + stock("11.92%") + "\t12.04%\r\n";
        }
        return table;
    }
};

// Runs the insert check once with the <p> keys (2200) and once with the <w> keys (2211), so both
// maps are covered. The find-based checks later in this file would give false hits if one value
// stood inside another.
TEST_F(PortfolioWordings, TheFixtureTextsDifferAndNoneStandsInsideAnother) {
    for (const std::int16_t id : {std::int16_t{2200}, std::int16_t{2211}}) {
        InsertsFor(id);
        ExpectNoInsertInsideAnother();
    }
    // The fixture's variances and covariance are expected at five decimals: 0.0807128 reads
    // 0.08071, and -0.0107106 reads -0.01071.
    EXPECT_EQ(problem.m_Var1Text, "0.08071");
    EXPECT_EQ(problem.m_Var2Text, "0.09096");
    EXPECT_EQ(problem.m_Cov12Text, "-0.01071");
}

TEST_F(PortfolioWordings, TheStateTableIsLaidOutInColumns) {
    // BuildStateTable is compared to the fixture's own Table for each covariance id. This fixes
    // the exact padding, the tabs and the row count.
    problem.setTemplateId(2206);
    EXPECT_EQ(problem.BuildStateTable(), Table(2206));
    problem.setTemplateId(2207);
    EXPECT_EQ(problem.BuildStateTable(), Table(2207));
    // Names shorter than the header leave the header's width; all three count in 2206 too.
    problem.m_StateName1 = "State A";
    problem.m_StateName2 = "State B";
    problem.m_StateName3 = "State C";
    problem.setTemplateId(2206);
    const std::string table = problem.BuildStateTable();
    EXPECT_NE(table.find("\r\nState A        \t20%\t"), std::string::npos) << table;
    EXPECT_NE(table.find("\r\nState B        \t25%\t"), std::string::npos) << table;
    // 2206 still prints only two rows, so State C must not appear in the table.
    EXPECT_EQ(table.find("State C"), std::string::npos);
    // This name is 30 characters long, and the column widens to it even though 2206 never prints
    // the third row. So "State A" gets 23 blanks.
    problem.m_StateName3 = "an unusually long normal state";
    const std::string wide = problem.BuildStateTable();
    EXPECT_NE(wide.find("\r\nState A" + std::string(23, ' ') + "\t20%\t"), std::string::npos)
        << wide;
}

// The first wording of every sub-topic, as quoted, with its plain slips mended: one blank between
// sentences and between words, none at the end.
TEST_F(PortfolioWordings, FirstWordingsReadExactlyAsQuoted) {
    // Each entry pairs an id and wording number with its expected text in placeholder form. The
    // text is filled with the fixture's inserts before it is compared.
    const QuotedWording quoted[] = {
        {2200, 1,
         "Find the expected return on <firm> stock when there are two possible states of the "
         "economy. "
         "The probability that <state 1> will occur is <p1> and that <state 2> will occur is "
         "<p2>. The return on <firm> stock is <r1> in <state 1> and <r2> in <state 2>."},
        {2201, 1,
         "<firm>'s economists have determined that <state 1> in the market will occur with a <p1> "
         "probability, that <state 2> will occur with a <p2> probability, and that <state 3> will "
         "occur with a <p3> probability. If the return on <firm> will be <r1> in <state 1>, <r2> "
         "in <state 2>, and <r3> in <state 3>, what is the expected return on <firm> stock?"},
        {2202, 1,
         "With two possible states of the economy, find the variance of returns on <firm> stock. "
         "The probability that <state 1> will occur is <p1> and that <state 2> will occur is "
         "<p2>. The return in <state 1> is <r1> and in <state 2> is <r2>. Give the variance in "
         "percent squared."},
        {2203, 1,
         "With three possible states of the economy, find the variance of returns on <firm> "
         "stock. The probability that <state 1> will occur is <p1>, that <state 2> will occur is "
         "<p2>, and that <state 3> will occur is <p3>. The return in <state 1> is <r1>, with it "
         "being <r2> in <state 2> and <r3> in <state 3>. Give the variance in percent squared."},
        {2204, 1,
         "Your firm's economists have determined that <state 1> will occur in the market with a "
         "<p1> probability, and that <state 2> will occur with a <p2> probability. If the return "
         "on <firm> will be <r1> in <state 1> and <r2> in <state 2>, what is the standard "
         "deviation of returns on <firm> stock?"},
        {2205, 1,
         "With three possible states of the economy, find the standard deviation of returns on "
         "<firm> stock. The probability that <state 1> will occur is <p1>, that <state 2> will "
         "occur is <p2> and that <state 3> will occur is <p3>. The return in <state 1> is <r1>, "
         "with <r2> in <state 2> and <r3> in <state 3>."},
        {2208, 1,
         "You are considering investing in a portfolio of two stocks, with <w1> of your money in "
         "the first stock and <w2> in the second stock. You calculate that the expected returns "
         "for the two stocks are <E1> and <E2>, respectively. Find the portfolio expected "
         "return."},
        {2209, 1,
         "You are considering a portfolio of three stocks, with <w1> of your money in the first "
         "stock and <w2> in the second stock and the rest in the third stock. You have calculated "
         "expected returns for the stocks as <E1>, <E2>, and <E3>, respectively. Find the "
         "weighted average portfolio return."},
        {2210, 1,
         "You've been told that the expected return of a three-stock portfolio is <Ep>. The "
         "expected returns of the first and second stocks are <E1> and <E2>. With investment "
         "proportions of <w1>, <w2> and <w3>, what is the expected return of the third stock?"},
        {2211, 1,
         "Find the variance of the two-asset portfolio where <w1> is invested in Asset 1 and <w2> "
         "is invested in Asset 2. The variance of returns on Asset 1 is <variance 1> and the "
         "variance of returns on Asset 2 is <variance 2>. The covariance of returns is <cov>. "
         "Give the variance as a decimal."},
        {2212, 1,
         "You are considering a portfolio of two stocks, with <w1> of your money in the first "
         "stock, and <w2> in the second stock. The variance of returns of Stock 1 is <variance 1> "
         "and the variance of returns of Stock 2 is <variance 2>. The correlation coefficient of "
         "returns is <rho>. Find the variance of the portfolio. Give the variance as a decimal."},
    };
    ExpectReadAsQuoted(quoted);

    // The covariance questions end with the table.
    const QuotedWording withTable[] = {
        {2206, 1,
         "Your firm's economists have determined the states of nature and the associated returns "
         "for <firm> stock and <index>. These are given in the accompanying table below. What is "
         "the covariance of returns of <firm> stock with <index>? Give the covariance in percent "
         "squared divided by 100."},
        {2207, 1,
         "<firm>'s economists have determined the states of nature and corresponding returns for "
         "both <firm>'s stock and <index>. What is the covariance of returns on <firm> stock with "
         "<index>? Give the covariance in percent squared divided by 100."},
    };
    // 2206 and 2207 are checked here instead of in the list above, because the question must be
    // exactly the filled quote followed directly by the state table. Question runs before Fill so
    // the inserts match the id.
    for (const QuotedWording& q : withTable) {
        SCOPED_TRACE(q.id);
        const std::string text = Question(q.id, q.wording);
        EXPECT_EQ(text, Fill(q.text) + Table(q.id));
    }
    // None of the first wordings may raise a dialog.
    EXPECT_TRUE(dialogs.Shown().empty());
}

// The sentence that names the unit of the answer, where the question has one: a stock's variance
// in percent squared, its covariance with the index in percent squared over 100 (a sum of 21
// percent squared is given as 0.21), a portfolio's variance as a decimal.
const char* UnitSentence(std::int16_t id) {
    // Returns the closing sentence for the ids that name a unit and nullptr for every other id.
    // For example, a covariance that sums to 21 percent squared is answered as 0.21.
    switch (id) {
    case 2202:
    case 2203:
        return "Give the variance in percent squared.";
    case 2206:
    case 2207:
        return "Give the covariance in percent squared divided by 100.";
    case 2211:
    case 2212:
        return "Give the variance as a decimal.";
    default:
        return nullptr;
    }
}

// Where a wording puts its question.
enum class Asks { Opens, Closes, Inside };

// One further wording of one id. where says whether its question opens the text, closes it or
// stands somewhere inside it. question holds the question in placeholder form.
struct Further {
    std::int16_t id;
    std::int16_t wording;
    const char* gives; // the texts in the order they first stand
    Asks where;
    const char* question;
};

// The further wordings: their texts in order, nothing else of the problem, and the question where
// the wording list puts it.
const Further kFurther[] = {
    {2200, 2, "<person><r1><p1><r2><p2><firm>", Asks::Closes,
     "What is the expected return on the stock?"},
    {2200, 3, "<firm><state 1><r1><state 2><r2><p1><p2>", Asks::Closes,
     "what is the expected return of the project?"},
    {2200, 4, "<firm><r1><p1><r2><p2>", Asks::Closes,
     "What is the expected return of the acquisition?"},
    {2200, 5, "<r1><p1><r2><p2>", Asks::Closes, "What is the expected return?"},
    {2201, 2, "<firm><state 1><r1><state 2><r2><state 3><r3><p1><p2><p3>", Asks::Closes,
     "what is the expected return on the stock?"},
    {2201, 3, "<person><r1><p1><r2><p2><r3><p3><firm>", Asks::Closes,
     "What is the expected return on <firm> stock?"},
    {2201, 4, "<person><state 1><r1><state 2><r2><state 3><r3><p1><p2><p3>", Asks::Closes,
     "what is the expected return on the project?"},
    {2201, 5, "<state 1><p1><state 2><p2><state 3><p3><firm><r1><r2><r3>", Asks::Closes,
     "what is the expected return on the stock?"},
    {2202, 2, "<person><state 1><r1><firm><state 2><r2><p1><p2>", Asks::Closes,
     "what is the variance of returns on the stock?"},
    {2202, 3, "<firm><r1><p1><r2><p2>", Asks::Opens,
     "What is the variance of returns for <firm> stock?"},
    {2202, 4, "<person><state 1><r1><state 2><r2><p1><p2>", Asks::Closes,
     "what is the variance of returns on the project?"},
    {2202, 5, "<state 1><p1><state 2><p2><firm><r1><r2>", Asks::Closes,
     "what is the variance of returns on the stock?"},
    {2203, 2, "<person><state 1><p1><state 2><p2><state 3><p3><firm><r1><r2><r3>", Asks::Closes,
     "what is the variance of returns on <firm> stock?"},
    {2203, 3, "<state 1><r1><firm><state 2><r2><state 3><r3><p1><p2><p3>", Asks::Closes,
     "what is the variance of returns for the stock?"},
    {2203, 4, "<firm><person><r1><p1><r2><p2><r3><p3>", Asks::Opens,
     "What is the variance of returns for <firm> stock?"},
    {2203, 5, "<r1><firm><p1><r2><p2><r3><p3>", Asks::Closes,
     "What is the variance of returns for <firm> stock?"},
    {2204, 2, "<firm><person><r1><p1><r2><p2>", Asks::Opens,
     "What is the standard deviation of returns for <firm> stock?"},
    {2204, 3, "<person><firm><state 1><r1><state 2><r2><p1><p2>", Asks::Closes,
     "what is the standard deviation of returns on the project?"},
    {2204, 4, "<firm><r1><p1><r2><p2>", Asks::Closes,
     "What is the standard deviation of returns on the machinery?"},
    {2204, 5, "<r1><p1><r2><p2>", Asks::Closes, "What is the standard deviation of these returns?"},
    {2205, 2, "<state 1><firm><p1><state 2><p2><state 3><p3><r1><r2><r3>", Asks::Closes,
     "what is the standard deviation of returns on <firm> stock?"},
    {2205, 3, "<state 1><r1><firm><state 2><r2><state 3><r3><p1><p2><p3>", Asks::Closes,
     "what is the standard deviation of returns for the stock?"},
    {2205, 4, "<firm><r1><p1><r2><p2><r3><p3>", Asks::Opens,
     "What is the standard deviation of returns for <firm> stock?"},
    {2205, 5, "<state 1><r1><firm><state 2><r2><state 3><r3><p1><p2><p3>", Asks::Closes,
     "what is the standard deviation of returns for the stock?"},
    {2206, 2, "<person><firm><index>", Asks::Closes,
     "What is the covariance of returns of <firm> stock with <index>?"},
    {2206, 3, "<firm><index>", Asks::Closes,
     "What is the covariance of returns of the project with <index>?"},
    {2206, 4, "<firm><index>", Asks::Closes,
     "What is the covariance of the returns from the acquisition?"},
    {2206, 5, "<index>", Asks::Closes, "Find the covariance of returns."},
    {2207, 2, "<firm><index>", Asks::Closes, "Find the covariance of returns."},
    {2207, 3, "<person><firm><index>", Asks::Closes, "What is the covariance of returns?"},
    {2207, 4, "<person><index>", Asks::Closes,
     "Find the covariance of returns to your firm from the project with <index> returns."},
    {2207, 5, "<firm><index>", Asks::Closes, "Find the covariance of returns."},
    {2208, 2, "<E1><E2><w1><w2>", Asks::Closes, "What is the portfolio expected return?"},
    {2208, 3, "<w1><w2><E1><E2>", Asks::Opens, "Find the portfolio expected return when"},
    {2208, 4, "<person><E1><E2><w1>", Asks::Closes, "Find the expected return on the portfolio."},
    {2208, 5, "<w1><E1><w2><E2>", Asks::Closes, "What is the expected return on the two projects?"},
    {2209, 2, "<w1><w2><w3><E1><E2><E3>", Asks::Opens, "Find the portfolio expected return with"},
    {2209, 3, "<person><w1><w2><w3><E1><E2><E3>", Asks::Closes,
     "What is the portfolio expected return?"},
    {2209, 4, "<w1><w2><w3><E1><E2><E3>", Asks::Opens,
     "Find the portfolio expected return for your cousin when"},
    {2209, 5, "<w1><E1><w2><E2><E3>", Asks::Closes, "What is the portfolio expected return?"},
    {2210, 2, "<Ep><E1><E2><w1><w2><w3>", Asks::Closes,
     "find the expected return of the third stock."},
    {2210, 3, "<w1><w2><Ep><E1><E2>", Asks::Closes, "What is the expected return of Stock Z?"},
    {2210, 4, "<Ep><E1><E2><w1><w2><w3>", Asks::Closes,
     "what is the expected return of the last stock?"},
    {2210, 5, "<Ep><w1><w2><E1><E2>", Asks::Closes, "Find the expected return of the third stock."},
    {2211, 2, "<w1><w2><s1><s2><cov>", Asks::Closes,
     "what is the variance of returns of the portfolio?"},
    {2211, 3, "<variance 1><variance 2><cov><w1><w2>", Asks::Inside,
     ". Find the variance of the portfolio when"},
    {2211, 4, "<w1><w2><s1><s2><cov>", Asks::Opens,
     "Find the variance of returns of the two-asset portfolio where"},
    {2211, 5, "<s1><s2><cov><w1>", Asks::Inside,
     ". So, what is the variance of the portfolio when"},
    {2212, 2, "<w1><w2><s1><s2><rho>", Asks::Opens,
     "Find the variance of returns of a two-asset portfolio where"},
    {2212, 3, "<w1><w2><variance 1><variance 2><rho>", Asks::Opens,
     "Find the variance of returns of a two-asset portfolio where"},
    {2212, 4, "<w1><w2><s1><s2><rho>", Asks::Opens,
     "Your Finance project requires that you find the variance of returns of a two-asset "
     "portfolio where"},
    {2212, 5, "<w1><w2><s1><s2><rho>", Asks::Opens,
     "What is the variance of the following portfolio?"},
};

// For each further wording, the test first strips what the wording must end with: the table for
// 2206/2207, then the unit sentence. It then checks where the question stands. Last, it walks the
// listed placeholders and checks that their values appear in order and that no unlisted value
// appears.
TEST_F(PortfolioWordings, FurtherWordingsGiveTheirTextsInOrderAndAskTheirQuestion) {
    for (const Further& f : kFurther) {
        SCOPED_TRACE(testing::Message() << f.id << " wording " << f.wording);
        std::string text = Question(f.id, f.wording);
        // The table must be the exact tail of the text and come after at least one character of
        // question. Removing it leaves the question text for every check that follows.
        if (f.id == 2206 || f.id == 2207) {
            const std::string table = Table(f.id, f.wording);
            ASSERT_GT(text.size(), table.size());
            EXPECT_EQ(text.substr(text.size() - table.size()), table);
            text.resize(text.size() - table.size());
            // A table headed by a company the question names; a project's, by the project.
            EXPECT_EQ(table.find("Project") == std::string::npos,
                      text.find(names.Corp(kCorpIdx)) != std::string::npos)
                << text;
        }
        // The answer's unit closes the question where a reader could take another.
        if (const char* unit = UnitSentence(f.id)) {
            // For example, 2211 wording 2 must end with " Give the variance as a decimal.". Once
            // that is stripped, the text must end with "what is the variance of returns of the
            // portfolio?".
            const std::string closing = std::string(" ") + unit;
            ASSERT_GT(text.size(), closing.size());
            EXPECT_EQ(text.substr(text.size() - closing.size()), closing) << text;
            text.resize(text.size() - closing.size());
        }
        const std::string question = Fill(f.question);
        switch (f.where) {
        case Asks::Opens:
            // rfind with a start position of 0 can only match at the front, so a result of 0 means
            // the text begins with the question.
            EXPECT_EQ(text.rfind(question, 0), 0u) << text;
            break;
        case Asks::Closes:
            // Guards the substr below: a text shorter than the question could not end with it.
            ASSERT_GE(text.size(), question.size());
            EXPECT_EQ(text.substr(text.size() - question.size()), question) << text;
            break;
        case Asks::Inside:
            EXPECT_NE(text.find(question), std::string::npos) << text;
            break;
        }
        // Each listed text where it first stands, in order; no text the list leaves out.
        std::set<std::string> listed;
        // The first value is never compared; it only sets previous. Each later value must first
        // appear strictly after the one listed before it, because find returns the first place a
        // value stands.
        std::size_t previous = 0;
        for (const std::string& placeholder : test::Placeholders(f.gives)) {
            const std::string& value = Insert(placeholder);
            const std::size_t at = text.find(value);
            // A listed value that is missing stops this wording at once, since its position would
            // be npos and every later order check would be meaningless.
            ASSERT_NE(at, std::string::npos) << placeholder << ": " << text;
            if (!listed.empty()) {
                EXPECT_GT(at, previous) << placeholder << " out of order: " << text;
            }
            previous = at;
            listed.insert(value);
        }
        // Any insert whose value was not listed must be absent. For example, 2200 wording 5 may
        // not name the firm or any state.
        for (const auto& [placeholder, value] : inserts) {
            if (listed.count(value) == 0) {
                EXPECT_EQ(text.find(value), std::string::npos) << placeholder << ": " << text;
            }
        }
        // The two lint helpers from TextLint run on the stripped question. The first must return
        // no entries and the second must return zero.
        EXPECT_EQ(test::QuestionFaults(text), std::vector<std::string>{}) << text;
        EXPECT_EQ(test::SentenceBreaks(text, 2), 0) << text;
    }
    // 13 ids with wordings 2 to 5 each make 52 entries. Adding or dropping one without updating
    // this count fails the test.
    EXPECT_EQ(std::size(kFurther), 52u);
    EXPECT_TRUE(dialogs.Shown().empty());
}

// The last weight is left out where the wording puts the rest in the last stock or asset; every
// other wording shows all of them, and the first weight stands before the second.
TEST_F(PortfolioWordings, TheRestGoesToTheLastStockWhereTheWordingSaysSo) {
    // These wordings give the last weight only as "the rest", for example 2209 wording 1 ("the
    // rest in the third stock"), so its percent must not appear.
    const std::set<std::pair<int, int>> leaveOutLast = {{2208, 4}, {2209, 1}, {2209, 5},
                                                        {2210, 3}, {2210, 5}, {2211, 5}};
    for (std::int16_t id = 2208; id <= 2212; ++id) {
        // 2209 and 2210 have three stocks, so their last weight is 55%. 2208, 2211 and 2212 have
        // two, so theirs is 25%.
        const bool three = id == 2209 || id == 2210;
        for (std::int16_t wording = 1; wording <= 5; ++wording) {
            SCOPED_TRACE(testing::Message() << id << " wording " << wording);
            const std::string text = Question(id, wording);
            const std::string last = three ? "55%" : "25%";
            // Compares the two booleans, so the check fails both when a listed wording shows the
            // last weight and when an unlisted one hides it.
            EXPECT_EQ(text.find(last) == std::string::npos, leaveOutLast.count({id, wording}) > 0)
                << text;
            // If 20% were missing, find would return npos, which is larger than any position, so
            // this check would also fail.
            if (text.find("25%") != std::string::npos) {
                EXPECT_LT(text.find("20%"), text.find("25%")) << text;
            }
        }
    }
}

TEST_F(PortfolioWordings, TwoStateQuestionsShowNoThirdStateAndThreeStateOnesShowAllThree) {
    for (std::int16_t id = 2200; id <= 2205; ++id) {
        // Odd ids (2201, 2203, 2205) are the three-state questions. For the even ids, no third
        // probability, return or state name may appear.
        const bool three = id % 2 == 1;
        for (std::int16_t wording = 1; wording <= 5; ++wording) {
            SCOPED_TRACE(testing::Message() << id << " wording " << wording);
            const std::string text = Question(id, wording);
            for (const char* third : {"55%", "11.92%", "the normal state"}) {
                if (std::string(third) == "the normal state" && three) {
                    continue; // some three-state wordings name no state at all
                }
                // For three-state ids, the third probability and return must both appear.
                EXPECT_EQ(text.find(third) != std::string::npos, three) << third << ": " << text;
            }
        }
    }
}

TEST_F(PortfolioWordings, EveryWordingIsItsBuildersAndAskedAgainReadsTheSame) {
    using WordBuilder = std::string (TestableCPD::*)(std::int16_t) const;
    // Pairs each id with the member function that builds its wordings. The ids are then collected
    // so the second check can go over all of them together, five wordings each.
    const std::pair<std::int16_t, WordBuilder> builders[] = {
        {2200, &TestableCPD::WordExpectedReturnTwoStates},
        {2201, &TestableCPD::WordExpectedReturnThreeStates},
        {2202, &TestableCPD::WordVarianceTwoStates},
        {2203, &TestableCPD::WordVarianceThreeStates},
        {2204, &TestableCPD::WordStdDevTwoStates},
        {2205, &TestableCPD::WordStdDevThreeStates},
        {2206, &TestableCPD::WordCovarianceTwoStates},
        {2207, &TestableCPD::WordCovarianceThreeStates},
        {2208, &TestableCPD::WordPortfolioReturnTwoStocks},
        {2209, &TestableCPD::WordPortfolioReturnThreeStocks},
        {2210, &TestableCPD::WordThirdStockReturn},
        {2211, &TestableCPD::WordPortfolioVarianceFromCov},
        {2212, &TestableCPD::WordPortfolioVarianceFromCorrel},
    };
    std::vector<std::int16_t> ids;
    for (const auto& [id, builder] : builders) {
        ExpectAsksThrough(id, builder, 5);
        ids.push_back(id);
    }
    ExpectAskedAgainTheSameWithoutDraws(ids, 5);
    // Neither check may raise a dialog for any of the valid wordings.
    EXPECT_TRUE(dialogs.Shown().empty());
}

TEST_F(PortfolioWordings, AWordingNumberOutsideOneToFiveIsReportedAndGivesNoQuestion) {
    for (std::int16_t id = 2200; id <= 2212; ++id) {
        // Covers zero, one past the last wording, and a negative number for every id. Each one
        // must fail the same way.
        for (const std::int16_t wording : {std::int16_t{0}, std::int16_t{6}, std::int16_t{-1}}) {
            SCOPED_TRACE(testing::Message() << id << " wording " << wording);
            // Clearing before each call makes the comparison below expect exactly one dialog from
            // this call alone, not dialogs left over from the call before.
            dialogs.Clear();
            const std::string text = Question(id, wording);
            // The covariance questions still give their table.
            EXPECT_EQ(text, id == 2206 || id == 2207 ? Table(id) : "");
            EXPECT_EQ(dialogs.Shown(), std::vector<Message>{kIncorrectWording});
        }
    }
}

} // namespace
} // namespace marovin::cpd_wordings_test
