/*
 * Checks the question texts of the arbitrage and forward-rate sub-topics of TestableCIR, ids 1308
 * to 1315, against one fixed problem. The fixture writes the problem's rate texts straight into
 * its text fields and records each one, with the names and fixed words, as a placeholder-to-text
 * insert. The tests ask for wordings in two ways: through the kBuilders table, which maps an id to
 * its member-function builder, or through setTemplateId, setProblemChoice and GenerateQuestion.
 * The results are compared, through the WordingTestOf helpers, with quoted texts, ordered lists of
 * texts, repeated wordings, name counts and the message boxes shown.
 */
#include "core/CNameList.h"
#include "platform/Dialogs.h"
#include "platform/Random.h"
#include "support/MarovinTest.h"
#include "templates/TemplateBase.h"
#include "templates/TestableCIR.h"
#include "templates/WordingTest.h"

#include <array>
#include <cstdint>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace marovin::cir_wordings_arbitrage_test {
namespace {

using test::Count;
using test::kCorpIdx;
using test::kFemaleIdx;
using test::kMaleIdx;
using test::kNameIdx;
using test::QuotedWording;
using test::TestableCIR;

using Builder = std::string (TestableCIR::*)(std::int16_t) const;

// One row of the dispatch table. It holds the sub-topic id, the TestableCIR member that words its
// question, and that id's wording count. The count bounds every wording loop over the table and
// must equal NumProbs() once the id is set.
struct IdBuilder {
    std::int16_t id;
    Builder builder;
    std::int16_t wordings;
};

// Eight ids in a row, 1308 to 1315. The forward-rate ids 1311 to 1313 have nine wordings and the
// rest have five. Question() searches this table in order, so an id added here becomes askable in
// each test that walks the table.
const IdBuilder kBuilders[] = {
    {1308, &TestableCIR::QuestionArbitrage1, 5},   {1309, &TestableCIR::QuestionArbitrage2, 5},
    {1310, &TestableCIR::QuestionArbitrage3, 5},   {1311, &TestableCIR::QuestionForwardRate1, 9},
    {1312, &TestableCIR::QuestionForwardRate2, 9}, {1313, &TestableCIR::QuestionForwardRate3, 9},
    {1314, &TestableCIR::QuestionForwardRate4, 5}, {1315, &TestableCIR::QuestionForwardRate5, 5},
};

// Index into the municipal name table for this fixture. <Muni> reads the name at this index, and
// the containment test below checks it against every other insert.
constexpr std::int16_t kMuniIdx = 7;
// The one financial news and data service of the questions.
constexpr const char* kDataService = "Lodestar Market Data";

// A problem as the draw leaves it, worked by hand from the draw's rules: par coupons 5.12 %
// (six months), then steps of 41, 33, 29, 24 and 21 hundredths; a six-month spot rate of 3.27 %
// and the later ones bootstrapped from the par coupons and rounded; the six-month forward rates
// they imply, the first a copy of the first spot rate; Treasuries offered at 5.70 % (above par,
// a sell), 5.63 % (below, a buy) and 6.23 % (above, a sell), worth $100.17, $99.68 and $100.15
// at the spot rates. The answers of the sub-topics are among the texts: 6.55 % (1311), 7.09 %
// (1312), 7.76 % (1313), 5.89 % (1314) and 6.19 % (1315). Apart from the shared first rate no
// text is found inside another or inside the fixed words.
class CIRArbitrageWordings : public test::WordingTestOf<TestableCIR> {
protected:
    // Sets the name indices and the text fields by hand instead of drawing numbers and calling
    // FormatForVars, so each text a wording can show is known in advance. Each rate text and each
    // name is also pushed into inserts under its placeholder, for the helpers to look up.
    CIRArbitrageWordings() {
        problem.m_CorpIdx = kCorpIdx;
        problem.m_NameIdx = kNameIdx;
        problem.m_MaleIdx = kMaleIdx;
        problem.m_FemaleIdx = kFemaleIdx;
        problem.m_MuniIdx = kMuniIdx;
        const std::array<const char*, 6> par = {"5.12%", "5.53%", "5.86%",
                                                "6.15%", "6.39%", "6.60%"};
        const std::array<const char*, 6> spot = {"3.27%", "5.56%", "5.89%",
                                                 "6.19%", "6.44%", "6.66%"};
        const std::array<const char*, 6> forward = {"3.27%", "7.88%", "6.55%",
                                                    "7.09%", "7.44%", "7.76%"};
        const std::array<const char*, 4> market = {"5.40%", "5.70%", "5.63%", "6.23%"};
        // Each pass fills period i of the three six-period curves, plus the market coupon for the
        // first four periods only. The placeholder carries the index as text: for example, i = 2
        // maps "<SpotRateText(2)>" to "5.89%" and "<ForwardRateText(2)>" to "6.55%".
        for (std::size_t i = 0; i < 6; ++i) {
            const std::string index = std::to_string(i);
            problem.m_ParCouponText[i] = par[i];
            problem.m_SpotRateText[i] = spot[i];
            problem.m_ForwardRateText[i] = forward[i];
            inserts.emplace_back("<ParCouponText(" + index + ")>", par[i]);
            inserts.emplace_back("<SpotRateText(" + index + ")>", spot[i]);
            inserts.emplace_back("<ForwardRateText(" + index + ")>", forward[i]);
            if (i < market.size()) {
                problem.m_MarketCouponText[i] = market[i];
                inserts.emplace_back("<MarketCouponText(" + index + ")>", market[i]);
            }
        }
        // The price is set on the problem but not added to inserts, because no wording may show
        // it. The further-wordings test looks for its dollar sign instead.
        problem.m_TreasuryPriceText = "$100.17";
        // Names are read from the fixture's name list at the same indices the problem holds. A
        // wording that names the corporation, a person or the municipality must therefore read
        // exactly these texts.
        inserts.insert(inserts.end(), {
                                          {"<Corp>", names.Corp(kCorpIdx)},
                                          {"<Name>", names.Name(kNameIdx)},
                                          {"<Male>", names.Male(kMaleIdx)},
                                          {"<Female>", names.Female(kFemaleIdx)},
                                          {"<Muni>", names.Muni(kMuniIdx)},
                                          {"<financial newspaper>", kFinancialNewspaper},
                                          {"<brokerage firm>", kBrokerageFirm},
                                          {"<financial data service>", kDataService},
                                      });
    }

    // Asked of the id's builder itself, not through GenerateQuestion.
    std::string Question(std::int16_t id, std::int16_t wording) override {
        // Calls the id's builder on the fixture problem through the member pointer. This skips
        // GenerateQuestion's own checks of the id and the wording number, so out-of-range wordings
        // reach the builder unfiltered.
        for (const IdBuilder& b : kBuilders) {
            if (b.id == id) {
                return (problem.*b.builder)(wording);
            }
        }
        // An id missing from the table records a non-fatal failure and yields an empty text. The
        // test keeps running, and the tests that expect a non-empty text flag it again.
        ADD_FAILURE() << "no builder for " << id;
        return "";
    }
};

// Compares each insert's text with every other's, in both orders. A text sitting inside a longer
// one could be found where only the longer one stands, so order and absence checks would no longer
// tell the two apart.
TEST_F(CIRArbitrageWordings, NoTextOfTheProblemIsFoundInsideAnother) {
    for (const auto& [p, value] : inserts) {
        for (const auto& [other, otherValue] : inserts) {
            // The first forward rate is the first spot rate by construction.
            const bool sharedFirstRate = value == Insert("<SpotRateText(0)>") &&
                                         otherValue == Insert("<ForwardRateText(0)>");
            // Skips each insert compared with itself, and the pair of first spot rate and first
            // forward rate, both "3.27%". Since the two values are equal, the condition holds
            // whichever of the pair comes first.
            if (p != other && !sharedFirstRate) {
                EXPECT_EQ(otherValue.find(value), std::string::npos) << p << " in " << other;
            }
        }
    }
}

// Wording 1 of each id and wording 5 of 1314 are compared word for word, with the placeholders
// read as their inserts.
TEST_F(CIRArbitrageWordings, QuotedWordingsReadExactly) {
    const QuotedWording quoted[] = {
        {1308, 1,
         "You check the <financial newspaper> and find the six-month spot rate is "
         "<SpotRateText(0)> and the 1-year spot rate is <SpotRateText(1)>. The spot rates are "
         "annual rates compounded semi-annually. You believe an "
         "arbitrage opportunity exists because the 1-year Treasury you are considering pays a "
         "coupon of <MarketCouponText(1)>. To receive arbitrage profits you may buy the Treasury, "
         "strip it and sell the zero coupon securities created, or do the converse. In this case "
         "would you buy or sell the Treasury?"},
        {1309, 1,
         "You check the <financial newspaper> and find the six-month spot rate is "
         "<SpotRateText(0)>, the 1-year spot rate is <SpotRateText(1)> and the 1.5-year spot rate "
         "is <SpotRateText(2)>. The spot rates are annual rates compounded semi-annually. You "
         "believe an arbitrage opportunity exists because the 1.5-year "
         "Treasury you are considering pays a coupon of <MarketCouponText(2)>. Would you buy or "
         "sell the Treasury?"},
        {1310, 1,
         "You check the <financial newspaper> and find the six-month spot rate is "
         "<SpotRateText(0)>, the 1-year spot rate is <SpotRateText(1)>, the 1.5-year spot rate is "
         "<SpotRateText(2)> and the 2-year spot rate is <SpotRateText(3)>. The spot rates are "
         "annual rates compounded semi-annually. You believe an "
         "arbitrage opportunity exists because the 2-year Treasury you are considering pays a "
         "coupon of <MarketCouponText(3)>. Would you buy or sell the Treasury?"},
        {1311, 1,
         "Your research indicates that the 1-year spot rate is <SpotRateText(1)> and the 1.5-year "
         "spot rate is <SpotRateText(2)>. What is the annualized forward rate one year from now?"},
        {1312, 1,
         "Your research indicates that the 2-year spot rate is <SpotRateText(3)> and the 1.5-year "
         "spot rate is <SpotRateText(2)>. What is the annualized forward rate a year and a half "
         "from now?"},
        {1313, 1,
         "Your research indicates that the 3-year spot rate is <SpotRateText(5)> and the 2.5-year "
         "spot rate is <SpotRateText(4)>. What is the annualized forward rate two and a half years "
         "from now?"},
        {1314, 1,
         "Your research indicates the market implied forward rates for six-months, 1-year and "
         "1.5-year are <ForwardRateText(0)>, <ForwardRateText(1)> and <ForwardRateText(2)> "
         "respectively. What is the annual 1.5-year theoretical spot rate?"},
        {1314, 5,
         "What is the annual 1.5-year theoretical spot rate if the market implied six-month, "
         "1-year and 1.5-year forward rates are <ForwardRateText(0)>, <ForwardRateText(1)> and "
         "<ForwardRateText(2)>?"},
        {1315, 1,
         "Your research indicates the market implied forward rates for six-months, 1-year, "
         "1.5-year and 2-years are <ForwardRateText(0)>, <ForwardRateText(1)>, "
         "<ForwardRateText(2)> and <ForwardRateText(3)> respectively. What is the annual 2-year "
         "theoretical spot rate?"},
    };
    ExpectReadAsQuoted(quoted);
    // A valid wording number must raise no message box.
    EXPECT_TRUE(dialogs.Texts().empty());
}

// Wording 9 of 1311 to 1313 repeats wording 1, and wording 5 of 1315 repeats wording 2. Together
// with the quoted list and kFurther, this accounts for each wording of each id in the table.
TEST_F(CIRArbitrageWordings, RepeatedWordingsReadAsTheOnesTheyRepeat) {
    struct Repeat {
        std::int16_t id;
        std::int16_t wording;
        std::int16_t repeats;
    };
    for (const Repeat& r : {Repeat{1311, 9, 1}, {1312, 9, 1}, {1313, 9, 1}, {1315, 5, 2}}) {
        SCOPED_TRACE(testing::Message() << r.id << " wording " << r.wording);
        const std::string text = Question(r.id, r.wording);
        // Without this check, a builder returning nothing for both numbers would pass the equality
        // below.
        EXPECT_FALSE(text.empty());
        EXPECT_EQ(text, Question(r.id, r.repeats));
    }
}

using test::FurtherWording;

// Each row gives an id, a wording, the placeholders whose texts the wording gives in that order,
// and the question sentence it ends with. That sentence may itself quote a placeholder, as
// <MarketCouponText(1)> does in 1308 wording 4.
const FurtherWording kFurther[] = {
    {1308, 2, "<MarketCouponText(1)><SpotRateText(0)><SpotRateText(1)>",
     "Assuming an arbitrage opportunity exists, would you buy or sell the Treasury?"},
    {1308, 3, "<SpotRateText(0)><SpotRateText(1)><MarketCouponText(1)>",
     "Given this arbitrage opportunity, would you buy or sell the Treasury?"},
    {1308, 4, "<Female><SpotRateText(0)><SpotRateText(1)><MarketCouponText(1)>",
     "If the bond she is considering pays a coupon of <MarketCouponText(1)>, will <Female> buy "
     "or sell the Treasury to receive arbitrage profits?"},
    {1308, 5, "<MarketCouponText(1)><SpotRateText(0)><SpotRateText(1)>",
     "To profit from this arbitrage opportunity, would you buy or sell the Treasury?"},
    {1309, 2, "<MarketCouponText(2)><SpotRateText(0)><SpotRateText(1)><SpotRateText(2)>",
     "Assuming an arbitrage opportunity exists, would you buy or sell the Treasury?"},
    {1309, 3, "<SpotRateText(0)><SpotRateText(1)><SpotRateText(2)><MarketCouponText(2)>",
     "To profit from this arbitrage opportunity, would you buy or sell the Treasury?"},
    {1309, 4, "<Female><SpotRateText(0)><SpotRateText(1)><SpotRateText(2)><MarketCouponText(2)>",
     "If the bond she is considering pays a coupon of <MarketCouponText(2)>, will <Female> buy "
     "or sell the Treasury to receive arbitrage profits?"},
    {1309, 5, "<MarketCouponText(2)><SpotRateText(0)><SpotRateText(1)><SpotRateText(2)>",
     "Given this arbitrage opportunity, would you buy or sell the Treasury?"},
    {1310, 2,
     "<MarketCouponText(3)><SpotRateText(0)><SpotRateText(1)><SpotRateText(2)><SpotRateText(3)>",
     "Assuming an arbitrage opportunity exists, would you buy or sell the Treasury?"},
    {1310, 3,
     "<SpotRateText(0)><SpotRateText(1)><SpotRateText(2)><SpotRateText(3)><MarketCouponText(3)>",
     "Given this arbitrage opportunity, would you buy or sell the Treasury?"},
    {1310, 4,
     "<Female><SpotRateText(0)><SpotRateText(1)><SpotRateText(2)><SpotRateText(3)>"
     "<MarketCouponText(3)>",
     "If the Treasury she is considering pays a coupon of <MarketCouponText(3)>, will <Female> "
     "buy or sell the Treasury to receive arbitrage profits?"},
    {1310, 5,
     "<MarketCouponText(3)><SpotRateText(0)><SpotRateText(1)><SpotRateText(2)><SpotRateText(3)>",
     "Given this arbitrage opportunity, would you buy or sell the Treasury?"},

    {1311, 2, "<Female><financial newspaper><SpotRateText(1)><SpotRateText(2)>",
     "What is the annualized forward rate one year from now that you report back to her?"},
    {1311, 3, "<SpotRateText(1)><SpotRateText(2)>",
     "As an experienced investor, calculate the forward rate one year from today and express it "
     "in annual terms."},
    {1311, 4, "<Female><financial data service><SpotRateText(1)><SpotRateText(2)>",
     "What does <Female> find the forward rate to be?"},
    {1311, 5, "<Male><SpotRateText(1)><SpotRateText(2)>",
     "In annual terms, what will be the forward rate 1-year from today?"},
    {1311, 6, "<SpotRateText(2)><SpotRateText(1)>",
     "What is the annualized forward rate one year from today?"},
    {1311, 7, "<SpotRateText(1)><SpotRateText(2)><Corp>",
     "As a financial analyst for <Corp> it is your job to calculate the forward rate in annual "
     "terms for the period one year from today."},
    {1311, 8, "<Male><financial newspaper><SpotRateText(1)><SpotRateText(2)>",
     "What is the annualized forward rate 1-year from now that you report to him?"},

    {1312, 2, "<Female><financial newspaper><SpotRateText(3)><SpotRateText(2)>",
     "What is the annualized forward rate a year and a half from now that you report to her?"},
    {1312, 3, "<SpotRateText(2)><SpotRateText(3)>",
     "As an experienced investor calculate the forward rate one and a half years from today and "
     "express it in annual terms."},
    {1312, 4, "<Female><financial data service><SpotRateText(3)><SpotRateText(2)>",
     "What does <Female> find the forward rate to be?"},
    {1312, 5, "<Male><SpotRateText(2)><SpotRateText(3)>",
     "In annual terms what will be the 1.5-year forward rate?"},
    {1312, 6, "<SpotRateText(2)><SpotRateText(3)>",
     "What is the annualized forward rate one and a half years from today?"},
    {1312, 7, "<SpotRateText(2)><SpotRateText(3)><Corp>",
     "As a financial analyst for <Corp> it is your job to calculate the forward rate in annual "
     "terms for the period one and a half years from today."},
    {1312, 8, "<Male><financial newspaper><SpotRateText(3)><SpotRateText(2)>",
     "What is the annualized forward rate a year and a half from now that you report to him?"},

    {1313, 2, "<Female><financial newspaper><SpotRateText(5)><SpotRateText(4)>",
     "What is the annualized forward rate two and a half years from now that you report to her?"},
    {1313, 3, "<SpotRateText(4)><SpotRateText(5)>",
     "Calculate the forward rate two and a half years from today and express it in annual "
     "terms."},
    {1313, 4, "<Female><financial data service><SpotRateText(5)><SpotRateText(4)>",
     "What does <Female> find the forward rate to be?"},
    {1313, 5, "<Male><SpotRateText(4)><SpotRateText(5)>",
     "In annual terms what will be the 2.5-year forward rate?"},
    {1313, 6, "<SpotRateText(4)><SpotRateText(5)>",
     "What is the annualized forward rate two and a half years from today?"},
    {1313, 7, "<SpotRateText(4)><SpotRateText(5)><Corp>",
     "As a financial analyst for <Corp> it is your job to calculate the forward rate in annual "
     "terms for the period two and a half years from today."},
    {1313, 8, "<Male><financial newspaper><SpotRateText(5)><SpotRateText(4)>",
     "What is the annualized forward rate two and a half years from now that you report to him?"},

    {1314, 2, "<ForwardRateText(0)><ForwardRateText(1)><ForwardRateText(2)>",
     "What is the annual theoretical 1.5-year spot rate if the market implied six-month, 1-year "
     "and 1.5-year forward rates are <ForwardRateText(0)>, <ForwardRateText(1)> and "
     "<ForwardRateText(2)>?"},
    {1314, 3, "<Male><Corp><ForwardRateText(0)><ForwardRateText(1)><ForwardRateText(2)>",
     "What is the annual 1.5-year theoretical spot rate?"},
    {1314, 4, "<Female><ForwardRateText(0)><ForwardRateText(1)><ForwardRateText(2)>",
     "Calculate the annual theoretical 1.5-year spot rate."},
    {1315, 2, "<ForwardRateText(0)><ForwardRateText(1)><ForwardRateText(2)><ForwardRateText(3)>",
     "What is the annual 2-year theoretical spot rate if the market implied six-month, 1-year, "
     "1.5-year and 2-year forward rates are <ForwardRateText(0)>, <ForwardRateText(1)>, "
     "<ForwardRateText(2)> and <ForwardRateText(3)>?"},
    {1315, 3,
     "<Male><Corp><ForwardRateText(0)><ForwardRateText(1)><ForwardRateText(2)>"
     "<ForwardRateText(3)>",
     "What is the annual theoretical 2-year spot rate?"},
    {1315, 4,
     "<Female><ForwardRateText(0)><ForwardRateText(1)><ForwardRateText(2)><ForwardRateText(3)>",
     "Calculate the annual theoretical 2-year spot rate."},
};

// The question ends the text after a sentence or two that give the listed texts in order and no
// other: in particular never the answer of the sub-topic, and in the arbitrage stories neither
// the par coupon nor the Treasury's value. A text the list leaves out may still stand where it
// reads the same as a listed one (the first forward rate is the first spot rate).
TEST_F(CIRArbitrageWordings, FurtherWordingsGiveTheirTextsInOrderAndEndWithTheirQuestion) {
    // Every wording but the quoted and the repeated ones.
    EXPECT_EQ(std::size(kFurther), 3u * 4u + 3u * 7u + 3u + 3u);
    // The 39 rows counted above are: 12 arbitrage rows (wordings 2 to 5 of three ids), 21
    // forward-rate rows (wordings 2 to 8 of three ids), and 3 each for 1314 and 1315 (wordings 2
    // to 4). A row dropped or added breaks that count.
    for (const FurtherWording& w : kFurther) {
        SCOPED_TRACE(testing::Message() << w.id << " wording " << w.wording);
        const std::string text = Question(w.id, w.wording);
        // A fatal failure inside the helper stops the test at this row instead of running on with
        // later rows.
        ASSERT_NO_FATAL_FAILURE(ExpectGivesInOrderAndAsks(text, w));
        // The only dollar text of the problem is the Treasury price, $100.17, so any '$' means the
        // wording shows the Treasury's value. The next check allows no two blanks in a row
        // anywhere in the text.
        EXPECT_EQ(text.find('$'), std::string::npos) << text;
        EXPECT_EQ(Count(text, "  "), 0u) << text;
    }
    EXPECT_TRUE(dialogs.Texts().empty());
}

// Each row gives a wording, a placeholder and how often that placeholder's text should appear. A
// count of two covers stories that name the same person twice, for example <Female> in wording 4
// of each arbitrage id. Rows counting one, such as <Corp> in 1313 wording 7, cover wordings that
// name it once.
TEST_F(CIRArbitrageWordings, ARepeatedNameIsTheSameEntryEachTime) {
    ExpectOccurrences({
        {1308, 4, "<Female>", 2},
        {1309, 4, "<Female>", 2},
        {1310, 4, "<Female>", 2},
        {1311, 4, "<Female>", 2},
        {1312, 4, "<Female>", 2},
        {1313, 4, "<Female>", 2},
        {1314, 3, "<Male>", 2},
        {1315, 3, "<Male>", 2},
        {1311, 2, "<Female>", 1},
        {1312, 5, "<Male>", 1},
        {1313, 7, "<Corp>", 1},
        {1315, 3, "<Corp>", 1},
    });
}

// The builders only read: a question asked again reads the same and takes no random number (a
// scripted source with no draws would throw).
TEST_F(CIRArbitrageWordings, AQuestionAskedAgainReadsTheSameAndDrawsNothing) {
    // Installed for the whole test body, so every builder call below takes its numbers from this
    // empty script. A builder that draws throws, and EXPECT_NO_THROW records that throw against
    // the id and wording named in the trace.
    ScriptedRandom noDraws;
    ScopedRandomSource guard(noDraws);
    for (const IdBuilder& b : kBuilders) {
        // Wordings run from 1 to the table's count, for example 1 to 9 for 1312, and each one is
        // asked twice.
        for (std::int16_t wording = 1; wording <= b.wordings; ++wording) {
            SCOPED_TRACE(testing::Message() << b.id << " wording " << wording);
            std::string first;
            std::string second;
            EXPECT_NO_THROW(first = Question(b.id, wording));
            EXPECT_NO_THROW(second = Question(b.id, wording));
            // A non-empty first text keeps two empty results from passing as equal.
            EXPECT_FALSE(first.empty());
            EXPECT_EQ(first, second);
        }
    }
    EXPECT_TRUE(dialogs.Texts().empty());
}

// Goes through the class's own dispatch. Setting the id and the choice and calling
// GenerateQuestion must give the same text as calling the id's builder directly. NumProbs must
// agree with the table's wording count before any wording is asked.
TEST_F(CIRArbitrageWordings, EveryIdAsksThroughItsOwnBuilder) {
    for (const IdBuilder& b : kBuilders) {
        problem.setTemplateId(b.id);
        EXPECT_EQ(problem.NumProbs(), b.wordings) << b.id;
        for (std::int16_t wording = 1; wording <= b.wordings; ++wording) {
            SCOPED_TRACE(testing::Message() << b.id << " wording " << wording);
            problem.setProblemChoice(wording);
            EXPECT_EQ(problem.GenerateQuestion(), Question(b.id, wording));
        }
    }
    EXPECT_TRUE(dialogs.Texts().empty());
}

// Six is a wording of the forward rates implied by two spot rates only; ten is none anywhere.
TEST_F(CIRArbitrageWordings, NumbersOutsideTheWordingsShowAPlainBoxAndGiveNoText) {
    // The one box each out-of-range wording should raise through the fixture, titled with the
    // program title.
    const Message incorrect{"Incorrect problem number", kProgramTitle};
    for (const IdBuilder& b : kBuilders) {
        // One past the last wording: 6 for the five-wording ids and 10 for 1311 to 1313. The cast
        // is needed because the sum is an int. The table's counts keep the sum far below the
        // int16_t limit.
        const std::int16_t past = static_cast<std::int16_t>(b.wordings + 1);
        // Besides one past the last, each id is also tried with ten, zero, a negative number and
        // the largest int16_t, 32767.
        for (const std::int16_t wording :
             {past, std::int16_t{10}, std::int16_t{0}, std::int16_t{-1}, std::int16_t{32767}}) {
            // Each of these numbers must yield no text and show only the incorrect-number box.
            ExpectNoTextAndShown(b.id, wording, {incorrect});
        }
        // Asked for wording 0, the class reports the number before the builder does.
        dialogs.Clear();
        // With the dialogs cleared just before, Shown() below lists only the boxes of this one
        // GenerateQuestion call and none from the loop above.
        problem.setTemplateId(b.id);
        problem.setProblemChoice(0);
        // On this path too, wording 0 yields an empty text, after both boxes have been shown.
        EXPECT_EQ(problem.GenerateQuestion(), "");
        EXPECT_EQ(dialogs.Shown(),
                  (std::vector<Message>{
                      {"CIR:GenerateQuestion:  invalid m_ProbChoice)", kProgramTitle}, incorrect}));
    }
}

} // namespace
} // namespace marovin::cir_wordings_arbitrage_test
