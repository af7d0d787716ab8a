/*
 * Tests for the CCAPM question texts. They check how `FormatForVars` turns each figure into
 * display text, the exact text of each wording for ids 2000-2008, and the error dialog raised for
 * a bad wording number or id. They also check the help and text pages chosen for each id. The
 * `CAPMWordings` fixture keeps one problem whose figures are set by hand, plus an `inserts` table
 * of what each placeholder must read. `UseProblemOf` must run again for each id, because the
 * weights and the portfolio beta differ between the two-stock id and the rest; the `Question`
 * override does this before every question.
 */
#include "core/CNameList.h"
#include "platform/Dialogs.h"
#include "support/MarovinTest.h"
#include "templates/ReferencePagesTest.h"
#include "templates/TemplateBase.h"
#include "templates/TestableCCAPM.h"
#include "templates/WordingTest.h"

#include <cstdint>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace marovin::ccapm_wordings_test {
namespace {

using test::FurtherWording;
using test::kCorpIdx;
using test::kNameIdx;
using test::QuotedWording;
using test::TestableCCAPM;

// The nine ids of the class, 2000 through 2008 with no gaps; the loop and count checks below go
// over this list.
constexpr std::int16_t kCapmIds[] = {2000, 2001, 2002, 2003, 2004, 2005, 2006, 2007, 2008};

// The dialog expected when a wording number lies outside one to five.
const Message kIncorrectWording{"Incorrect problem number", "Marovin internal error",
                                MsgButtons::Ok, MsgIcon::Critical};

// Builds the dialog expected for an id outside the class, with the reporting member named in it:
// `UnknownId("GenerateQuestion")` gives "CAP:GenerateQuestion: Unknown template id".
Message UnknownId(const std::string& member) {
    return {"CAP:" + member + ": Unknown template id", "Marovin internal error", MsgButtons::Ok,
            MsgIcon::Critical};
}

// --- Display texts --------------------------------------------------------------------------

struct TextCase {
    const char* name;
    // A reference into the problem's own text field, so each case reads what `FormatForVars` left
    // there; the cases are only valid while `t` lives.
    const std::string& text;
    const char* expected;
};

using CAPMDisplayTexts = test::MarovinTest;

// Rates with two decimals and a percent sign, betas "#0.000", weights whole percents; each
// figure written out by hand from its field.
TEST_F(CAPMDisplayTexts, EveryTextOfAThreeStockProblem) {
    TestableCCAPM t;
    t.m_TBill = 5.23f;
    t.m_MktRate = 12.0f;
    t.m_Prem = 6.77f;
    t.m_Ret = 18.09f;
    // Four decimals are given so the test shows the text is cut to two: 13.0449 must read
    // "13.04%".
    t.m_Forecast = 13.0449f;
    // 1.2344 must come out as "1.234", three decimals with no percent sign.
    t.m_Beta = 1.2344f;
    t.m_X1 = 40;
    t.m_X2 = 45;
    t.m_X3 = 15;
    // A negative beta, so the test shows the minus sign is kept in front: "-0.113".
    t.m_Beta1 = -0.113f;
    t.m_Beta2 = 2.227f;
    // 0.4459 rounds up in the third decimal to "0.446", and the leading zero must stay.
    t.m_Beta3 = 0.4459f;
    t.m_BetaP = 0.9f;
    // Every text field is read only after this call, so the figures must all be set before it.
    t.FormatForVars();

    const TextCase cases[] = {
        {"TBill", t.m_TBillText, "5.23%"},
        {"MktRate", t.m_MktRateText, "12.00%"}, // the decimals stay
        {"Prem", t.m_PremText, "6.77%"},
        {"Ret", t.m_RetText, "18.09%"},
        {"Forecast", t.m_ForecastText, "13.04%"},
        {"Beta", t.m_BetaText, "1.234"},
        {"X1", t.m_X1Text, "40%"},
        {"X2", t.m_X2Text, "45%"},
        {"X3", t.m_X3Text, "15%"},
        {"Beta1", t.m_Beta1Text, "-0.113"}, // a negative asset beta keeps its sign
        {"Beta2", t.m_Beta2Text, "2.227"},
        {"Beta3", t.m_Beta3Text, "0.446"}, // a digit before the point
        {"BetaP", t.m_BetaPText, "0.900"},
    };
    // Pins the row count at 13, so a dropped row fails here instead of passing without notice.
    EXPECT_EQ(std::size(cases), 13u);
    for (const TextCase& c : cases) {
        // The field name is streamed into the failure message, so a mismatch says which text was
        // wrong.
        EXPECT_EQ(c.text, c.expected) << c.name;
    }
}

// Ids 2000-2005 draw no weights, so their weights and portfolio beta are zero.
TEST_F(CAPMDisplayTexts, ZeroWeightsAndAZeroBetaStillReadAsNumbers) {
    TestableCCAPM t;
    // Only two betas are set; the weights and `m_BetaP` keep the values a fresh `TestableCCAPM`
    // holds, which this test expects to be zero.
    t.m_Beta1 = -0.2f;
    t.m_Beta2 = 2.24f;
    t.FormatForVars();
    EXPECT_EQ(t.m_X1Text, "0%");
    EXPECT_EQ(t.m_X2Text, "0%");
    EXPECT_EQ(t.m_X3Text, "0%");
    // A zero portfolio beta still gets all three decimals, "0.000", and is not left empty.
    EXPECT_EQ(t.m_BetaPText, "0.000");
    EXPECT_EQ(t.m_Beta1Text, "-0.200");
    EXPECT_EQ(t.m_Beta2Text, "2.240");
}

// --- Wordings -------------------------------------------------------------------------------

// A problem as the draw leaves it: T-bills at 4.37 %, the market at 13.82 %, so a premium of
// 9.45 %; a stock required to return 16.58 %, so a beta of 12.21 / 9.45 = 1.29206; a forecast
// of 14.96 %, below the required return (a sell). The asset betas lie on the draw's lattice
// 1 + k x 0.003, the second one negative. 2006 holds two stocks, 35 % and 65 %, for a portfolio
// beta of (35 x 1.348 - 65 x 0.113) / 100 = 0.39835; the other ids three, 27 %, 34 % and 39 %,
// for (27 x 1.348 - 34 x 0.113 + 39 x 0.763) / 100 = 0.62311. Ids 2000-2005 keep the three
// weights, which their questions must not show. No text is found inside another or inside the
// fixed words.
class CAPMWordings : public test::WordingTestOf<TestableCCAPM> {
protected:
    // Every figure is fixed by hand so each placeholder has one known text. The closing call picks
    // the three-stock weights, so a test that names no id starts from 2007.
    CAPMWordings() {
        problem.m_CorpIdx = kCorpIdx;
        problem.m_NameIdx = kNameIdx;
        problem.m_TBill = 4.37f;
        problem.m_MktRate = 13.82f;
        problem.m_Prem = 9.45f;
        problem.m_Ret = 16.58f;
        problem.m_Forecast = 14.96f;
        // The decision field is set to match a forecast of 14.96 % below the required 16.58 %, as
        // the fixture note describes.
        problem.m_Decision = 2;
        // Worked out from the same float rates, not written in as a constant: 12.21 / 9.45 ≈
        // 1.29206, which must print as "1.292".
        problem.m_Beta = (16.58f - 4.37f) / (13.82f - 4.37f);
        problem.m_Beta1 = 1.348f;
        problem.m_Beta2 = -0.113f;
        problem.m_Beta3 = 0.763f;
        UseProblemOf(2007);
    }

    // Sets the weights and portfolio beta for `id`, formats the texts again, and rebuilds
    // `inserts`. Both steps are needed because the weight texts change with the id.
    void UseProblemOf(std::int16_t id) {
        // Only 2006 is the two-stock problem; every other id, including the invalid ones, gets the
        // three-stock weights.
        const bool twoStocks = id == 2006;
        problem.m_X1 = twoStocks ? 35 : 27;
        problem.m_X2 = twoStocks ? 65 : 34;
        // The third weight is zero for two stocks, so "<weight 3>" reads "0%" there.
        problem.m_X3 = twoStocks ? 0 : 39;
        // The sums from the fixture note: 35 × 1.348 − 65 × 0.113 = 39.835 gives 0.39835
        // ("0.398"), and 27 × 1.348 − 34 × 0.113 + 39 × 0.763 = 62.311 gives 0.62311 ("0.623").
        problem.m_BetaP = twoStocks ? 0.39835f : 0.62311f;
        problem.FormatForVars();
        // Maps each placeholder to the exact text it must become. The figure entries are written
        // out by hand; the names come from the name tables at the fixture's indices, and the last
        // three are fixed words.
        inserts = {
            {"<T-bill rate>", "4.37%"},
            {"<market return>", "13.82%"},
            {"<market premium>", "9.45%"},
            {"<expected return>", "16.58%"},
            {"<forecast return>", "14.96%"},
            {"<beta>", "1.292"},
            {"<beta 1>", "1.348"},
            {"<beta 2>", "-0.113"},
            {"<beta 3>", "0.763"},
            {"<weight 1>", twoStocks ? "35%" : "27%"},
            {"<weight 2>", twoStocks ? "65%" : "34%"},
            {"<weight 3>", twoStocks ? "0%" : "39%"},
            {"<portfolio beta>", twoStocks ? "0.398" : "0.623"},
            {"<corporation>", names.Corp(kCorpIdx)},
            {"<person>", names.Name(kNameIdx)},
            {"<market index>", kMarketIndex},
            {"<investment survey>", kInvestmentSurvey},
            {"<brokerage firm>", kBrokerageFirm},
        };
    }

    // The weights and the portfolio beta are the id's: set them before asking.
    std::string Question(std::int16_t id, std::int16_t wording) override {
        // Without this, asking for 2006 would still carry the 2007 weights from the constructor,
        // and "<weight 1>" would read "27%" where "35%" is expected.
        UseProblemOf(id);
        return WordingTestOf::Question(id, wording);
    }
};

TEST_F(CAPMWordings, TheFixtureProblemReadsAsItsPlaceholders) {
    // Both weight sets are checked, since the two-stock and three-stock texts differ in the
    // weights and the portfolio beta.
    for (const std::int16_t id : {std::int16_t{2006}, std::int16_t{2007}}) {
        SCOPED_TRACE(id);
        UseProblemOf(id);
        // Pairs each placeholder with the text the problem itself formats, so the hand-written
        // `inserts` are held to the real output.
        const std::pair<const char*, const std::string&> texts[] = {
            {"<T-bill rate>", problem.m_TBillText},
            {"<market return>", problem.m_MktRateText},
            {"<market premium>", problem.m_PremText},
            {"<expected return>", problem.m_RetText},
            {"<forecast return>", problem.m_ForecastText},
            {"<beta>", problem.m_BetaText},
            {"<beta 1>", problem.m_Beta1Text},
            {"<beta 2>", problem.m_Beta2Text},
            {"<beta 3>", problem.m_Beta3Text},
            {"<weight 1>", problem.m_X1Text},
            {"<weight 2>", problem.m_X2Text},
            {"<weight 3>", problem.m_X3Text},
            {"<portfolio beta>", problem.m_BetaPText},
            {"<corporation>", problem.CorpName()},
            {"<person>", problem.PersonName()},
        };
        for (const auto& [placeholder, text] : texts) {
            // If this holds, the quoted wordings below, written with placeholders, are compared
            // against what the object really prints.
            EXPECT_EQ(text, Insert(placeholder)) << placeholder;
        }
        // Per the fixture note, no insert may appear inside another, so finding one text in a
        // wording cannot be set off by a different figure.
        ExpectNoInsertInsideAnother();
    }
}

TEST_F(CAPMWordings, FirstWordingsReadExactlyAsQuoted) {
    // The full first wording of each id, with placeholders standing for the figures; id 2007 also
    // checks that "<investment survey>" is filled in at the start of a sentence.
    const QuotedWording quoted[] = {
        {2000, 1,
         "Stock in <corporation> is priced so that it provides a return of <expected return>. If "
         "the stock's beta is <beta> and the expected market return is <market return>, what is "
         "the implied risk-free rate?"},
        {2001, 1,
         "Your pop quiz in Finance class gives you the expected return on equity for a firm as "
         "<expected return>. The stock's beta is <beta> and the expected T-bill rate is "
         "<T-bill rate>. What is the expected market return?"},
        {2002, 1,
         "Stock in <corporation> has a beta of <beta>. The expected return on the stock is "
         "<expected return> and Treasury bills yield <T-bill rate>. What is your best estimate "
         "of the market risk premium?"},
        {2003, 1,
         "The treasurer at <corporation> is trying to determine the expected return on equity "
         "for the firm. The stock's beta is <beta>, the current T-bill rate is <T-bill rate>, and "
         "the expected market return is <market return>. What is the expected return for "
         "<corporation> stock?"},
        {2004, 1,
         "The treasurer at <corporation> is checking the beta he estimated from regressing a "
         "time series of stock returns on market returns. He determines that the expected return "
         "on equity for the firm is <expected return>. The current T-bill rate is <T-bill rate>, "
         "the expected market return is <market return> and the market premium is "
         "<market premium>. What is the stock's beta?"},
        {2005, 1,
         "The treasurer at <corporation> has estimated that its stock should earn a return of "
         "<forecast return> in the coming year, based on historical performance. The stock's "
         "beta is <beta>, the current T-bill rate is <T-bill rate>, and the expected market "
         "return is <market return>. If the treasurer's forecast is accurate, should you buy or "
         "sell <corporation> stock?"},
        {2006, 1,
         "You are considering a portfolio of two stocks, with <weight 1> of your money in the "
         "first stock and <weight 2> in the second stock. You look up <investment survey> and "
         "find that the first stock has a beta of <beta 1> and the second stock has a beta of "
         "<beta 2>. Find the portfolio beta."},
        {2007, 1,
         "You are considering a portfolio of three stocks, with <weight 1> of your money in the "
         "first stock, <weight 2> in the second stock, and the rest in the third stock. "
         "<investment survey> gives stock betas of <beta 1>, <beta 2>, and <beta 3>, "
         "respectively. Find the weighted average portfolio beta."},
        {2008, 1,
         "You've been told that the beta of a three-stock portfolio is <portfolio beta>. The "
         "betas of the first and second stocks are <beta 1> and <beta 2>. With investment "
         "proportions of <weight 1>, <weight 2>, and <weight 3>, what is the beta of the third "
         "stock?"},
    };
    ExpectReadAsQuoted(quoted);
    // Building the first wordings must raise no dialog.
    EXPECT_TRUE(dialogs.Texts().empty());
}

// For each id and wordings 2 to 5, the placeholders that must appear in that order, then the text
// the question must end with.
constexpr FurtherWording kFurther[] = {
    {2000, 2, "<corporation><beta><market return><expected return>",
     "If the expected return on the market is <market return> and the firm's expected return is "
     "<expected return>, what is the risk-free rate?"},
    {2000, 3, "<beta><expected return><market return>",
     "The expected return on the market portfolio is <market return>."},
    {2000, 4, "<market premium><beta><expected return>", "What is the risk-free rate?"},
    {2000, 5, "<corporation><beta><market premium><expected return>",
     "What is the expected yield on Treasury bills?"},
    {2001, 2, "<corporation><beta><T-bill rate><expected return><market index>",
     "If the risk-free rate is <T-bill rate> and the stock's expected return is <expected return>, "
     "what is the expected return on the <market index>, assuming it is a reasonable proxy for "
     "the market portfolio?"},
    {2001, 3, "<corporation><expected return><beta><T-bill rate>",
     "What is the expected return on the market portfolio?"},
    {2001, 4, "<corporation><beta><T-bill rate><expected return>",
     "The risk-free rate is <T-bill rate> and the expected return on <corporation> is "
     "<expected return>."},
    {2001, 5, "<corporation><beta><T-bill rate><expected return>",
     "What is the expected return on the market portfolio?"},
    {2002, 2, "<beta><expected return><T-bill rate>", "What is the expected market risk premium?"},
    // "<market return>and": no blank, as first written.
    {2002, 3, "<corporation><beta><T-bill rate><market return><expected return>",
     "If the expected yield on Treasury bills is <T-bill rate>, the expected market rate is "
     "<market return> and the expected return on <corporation> stock is <expected return>, what "
     "premium does the market offer over the risk-free rate?"},
    {2002, 4, "<corporation><expected return><T-bill rate><market return><beta><market index>",
     "What is the premium that you expect a well-diversified fund such as the <market index> to "
     "earn over Treasury bills?"},
    {2002, 5, "<person><corporation><expected return><beta><T-bill rate><market index>",
     "What is the expected market premium on a well-diversified Index Fund portfolio that tracks "
     "the <market index>?"},
    {2003, 2, "<corporation><beta><T-bill rate><market return>",
     "If the risk-free rate is <T-bill rate> and the expected return on the market is "
     "<market return>, what is the stock's expected return?"},
    {2003, 3, "<beta><T-bill rate><market return>",
     "The risk-free rate is <T-bill rate> and the expected return on the market portfolio is "
     "<market return>."},
    {2003, 4, "<corporation><beta><market premium><T-bill rate>",
     "What is your best estimate of the expected return on the stock?"},
    {2003, 5, "<corporation><beta><market premium><T-bill rate>",
     "What is the appropriate expected return?"},
    {2004, 2, "<corporation><expected return><T-bill rate><market premium>",
     "If the risk-free rate is <T-bill rate> and the expected market premium is "
     "<market premium>, what is the stock's beta?"},
    {2004, 3, "<expected return><T-bill rate><market premium>",
     "With the expected return on a stock given as <expected return>, the risk-free rate as "
     "<T-bill rate>, and the expected market premium as <market premium>, what is the beta of "
     "the stock?"},
    {2004, 4, "<expected return><T-bill rate><market premium><market return>",
     "The expected return on the security is <expected return>, the risk-free rate is "
     "<T-bill rate>, the expected market premium is <market premium> and the expected return "
     "on the market portfolio is <market return>."},
    {2004, 5, "<corporation><expected return><T-bill rate><market return><market premium>",
     "What is the stock's beta?"},
    {2005, 2, "<corporation><beta><T-bill rate><market return><forecast return>",
     "Should you buy or sell this stock?"},
    {2005, 3, "<corporation><forecast return><brokerage firm><beta><T-bill rate><market return>",
     "If your brother is right (a big if), should you buy or sell <corporation> stock?"},
    {2005, 4, "<person><corporation><forecast return><beta><T-bill rate><market return>",
     "If the stock's beta is <beta>, the current T-bill rate is <T-bill rate>, and the expected "
     "market return is <market return>, should <person> buy or sell the stock?"},
    {2005, 5, "<corporation><forecast return><beta><T-bill rate><market return>",
     "Given 20-20 hindsight, would you have recommended a buy or a sell on the stock five years "
     "back?"},
    {2006, 2, "<weight 1><beta 1><beta 2>",
     "If you follow her advice, what will be the beta of your stock portfolio?"},
    {2006, 3, "<beta 1><beta 2><weight 1><weight 2>", "What is the portfolio beta?"},
    {2006, 4, "<weight 1><weight 2><beta 1><beta 2>",
     "Stock Q has a beta of <beta 1> and Stock R has a beta of <beta 2>."},
    {2006, 5, "<person><beta 1><beta 2><weight 1>", "What is the beta of the portfolio?"},
    {2007, 2, "<weight 1><weight 2><weight 3><beta 1><beta 2><beta 3>",
     "Stock betas are <beta 1>, <beta 2>, and <beta 3>, respectively."},
    {2007, 3, "<weight 1><weight 2><weight 3><beta 1><beta 2><beta 3>",
     "Stock betas are <beta 1>, <beta 2>, and <beta 3>, respectively."},
    {2007, 4, "<person><weight 1><weight 2><weight 3><beta 1><beta 2><beta 3>",
     "Assume that the stock betas are <beta 1>, <beta 2>, and <beta 3>, respectively."},
    {2007, 5, "<weight 1><weight 2><weight 3><beta 1><beta 2><beta 3>",
     "Stock Q has a beta of <beta 1>, Stock R has a beta of <beta 2>, and Stock S has a beta of "
     "<beta 3>."},
    {2008, 2, "<weight 3><weight 1><portfolio beta><beta 1><beta 2>",
     "What is the beta of Stock X?"},
    {2008, 3, "<portfolio beta><beta 1><beta 2><weight 1><weight 2><weight 3>",
     "With investment proportions of <weight 1>, <weight 2> and <weight 3>, what is the beta of "
     "the third stock?"},
    {2008, 4, "<portfolio beta><beta 1><beta 2><weight 1><weight 2><weight 3>",
     "With investment proportions of <weight 1>, <weight 2>, and <weight 3>, find the beta of "
     "the third stock."},
    {2008, 5, "<portfolio beta><weight 1><weight 2><beta 1><beta 2>",
     "Find the beta of the third stock."},
};

// Nothing beyond the listed texts: in particular never the answer of the sub-topic, and for
// 2000-2005 none of the portfolio figures.
TEST_F(CAPMWordings, FurtherWordingsGiveTheirTextsInOrderAndEndWithTheirQuestion) {
    // Nine ids times wordings 2 to 5 gives 36 rows; a missing row fails here.
    EXPECT_EQ(std::size(kFurther), 9u * 4u);
    for (const FurtherWording& w : kFurther) {
        SCOPED_TRACE(testing::Message() << w.id << " wording " << w.wording);
        // Goes through the fixture's `Question` override, so the weights match `w.id` before the
        // text is built.
        const std::string text = Question(w.id, w.wording);
        ASSERT_NO_FATAL_FAILURE(ExpectGivesInOrderAndAsks(text, w));
        // Two blanks in a row would show a dropped insert or a badly joined sentence.
        EXPECT_EQ(text.find("  "), std::string::npos) << "one blank between sentences: " << text;
    }
    // None of the 36 questions may raise a dialog.
    EXPECT_TRUE(dialogs.Texts().empty());
}

TEST_F(CAPMWordings, ARepeatedNameIsTheSameEntryEachTime) {
    // Each row gives an id, a wording, a placeholder and how many times it must appear. The
    // count-one rows check that a name given once is not repeated.
    ExpectOccurrences({
        {2001, 4, "<corporation>", 2},
        {2002, 3, "<corporation>", 2},
        {2003, 1, "<corporation>", 2},
        {2005, 1, "<corporation>", 2},
        {2005, 3, "<corporation>", 2},
        {2005, 4, "<person>", 2},
        {2006, 5, "<person>", 2},
        {2000, 1, "<corporation>", 1},
        {2002, 5, "<person>", 1},
    });
}

TEST_F(CAPMWordings, AQuestionAskedAgainReadsTheSameAndDrawsNothing) {
    // Each class id, asked twice, must give the same text both times without drawing new figures.
    ExpectAskedAgainTheSameWithoutDraws(kCapmIds, 5);
}

TEST_F(CAPMWordings, EveryIdAsksThroughItsOwnBuilder) {
    // Each id paired with the member that must build its question, held as a `Builder` pointer.
    const std::pair<std::int16_t, Builder> builders[] = {
        {2000, &TestableCCAPM::QuestionRiskFreeRate},
        {2001, &TestableCCAPM::QuestionMarketRate},
        {2002, &TestableCCAPM::QuestionMarketPremium},
        {2003, &TestableCCAPM::QuestionExpectedReturn},
        {2004, &TestableCCAPM::QuestionStockBeta},
        {2005, &TestableCCAPM::QuestionBuyOrSell},
        {2006, &TestableCCAPM::QuestionPortfolioBeta2},
        {2007, &TestableCCAPM::QuestionPortfolioBeta3},
        {2008, &TestableCCAPM::QuestionThirdStockBeta},
    };
    // One builder per id, so adding an id without a row here fails.
    EXPECT_EQ(std::size(builders), std::size(kCapmIds));
    for (const auto& [id, builder] : builders) {
        // `NumProbs()` is passed so each id is checked across every wording number the class
        // reports.
        ExpectAsksThrough(id, builder, problem.NumProbs());
    }
    EXPECT_TRUE(dialogs.Texts().empty());
}

TEST_F(CAPMWordings, WithoutNameTablesTheNamesAreEmpty) {
    // An object never given the name tables: the indices are set, but there is nothing to look the
    // names up in.
    TestableCCAPM alone;
    alone.m_CorpIdx = kCorpIdx;
    alone.m_NameIdx = kNameIdx;
    EXPECT_EQ(alone.CorpName(), "");
    EXPECT_EQ(alone.PersonName(), "");
    alone.FormatForVars();
    // `rfind(..., 0) == 0` is a starts-with test. The expected start has one blank where the empty
    // corporation name was, so the empty name must not leave two blanks.
    EXPECT_EQ(alone.QuestionExpectedReturn(1).rfind("The treasurer at is trying to determine", 0),
              0u);
    EXPECT_TRUE(dialogs.Texts().empty());
}

TEST_F(CAPMWordings, NumbersOutsideOneToFiveAreAnInternalErrorAndGiveNoText) {
    for (const std::int16_t id : kCapmIds) {
        // Just below the range, just above it, and a negative number; each must give no text and
        // show only `kIncorrectWording`.
        for (const std::int16_t wording : {std::int16_t{0}, std::int16_t{6}, std::int16_t{-1}}) {
            ExpectNoTextAndShown(id, wording, {kIncorrectWording});
        }
    }
}

TEST_F(CAPMWordings, IdsOutsideTheClassAreAnInternalError) {
    // The ids on either side of the class, one far away, and a negative one.
    for (const std::int16_t id :
         {std::int16_t{1999}, std::int16_t{2009}, std::int16_t{1000}, std::int16_t{-1}}) {
        // The reported member is `GenerateQuestion`, so the id is rejected where the question is
        // generated.
        ExpectNoTextAndShown(id, 1, {UnknownId("GenerateQuestion")});
    }
}

// --- Reference pages ------------------------------------------------------------------------

using CAPMReferencePages = test::ReferencePagesTest;

TEST_F(CAPMReferencePages, HelpAndTextPagesByTemplateId) {
    // Each id maps to a help anchor in capm.htm and to the bare page for its text. The two ids
    // outside the class give empty strings, and the expected dialogs name `DisplayZavHelp` and
    // `DisplayZavText`.
    ExpectPagesByTemplateId<CCAPM>(
        {
            {2000, "capm.htm#cpf", "capm.htm"},
            {2001, "capm.htm#cpm", "capm.htm"},
            {2002, "capm.htm#cpm", "capm.htm"},
            {2003, "capm.htm#cpa1", "capm.htm"},
            {2004, "capm.htm#cpa1", "capm.htm"},
            {2005, "capm.htm#cpa1", "capm.htm"},
            {2006, "capm.htm#cpp", "capm.htm"},
            {2007, "capm.htm#cpp", "capm.htm"},
            {2008, "capm.htm#cpp", "capm.htm"},
            {1999, "", ""}, // outside the class: reported, then the bare folder
            {2009, "", ""},
        },
        {UnknownId("DisplayZavHelp"), UnknownId("DisplayZavText")});
}

} // namespace
} // namespace marovin::ccapm_wordings_test
