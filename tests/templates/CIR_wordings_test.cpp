/*
 * Tests the CIR template's formatted display texts, the wordings of the spread, after-tax and
 * bootstrapping ids 1300 to 1307, the dispatch of all sixteen ids 1300 to 1315, questions from
 * drawn problems, and the help and text page each id points to. The display tests set numbers on a
 * bare TestableCIR, call FormatForVars and read the text fields back. The wording fixture sets
 * numbers, formats them and lists the expected texts as placeholder inserts. The WordingTestOf
 * helpers then compare quoted texts, ordered texts, name counts, repeat asks and message boxes
 * against those inserts. The drawn test runs InitForVars with a real name list and asks every
 * wording.
 */
#include "core/CNameList.h"
#include "platform/Dialogs.h"
#include "support/MarovinTest.h"
#include "templates/ReferencePagesTest.h"
#include "templates/TemplateBase.h"
#include "templates/TestableCIR.h"
#include "templates/WordingTest.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace marovin::cir_wordings_test {
namespace {

using test::Count;
using test::FurtherWording;
using test::kCorpIdx;
using test::kFemaleIdx;
using test::kMaleIdx;
using test::kNameIdx;
using test::QuotedWording;
using test::TestableCIR;

// Index into the municipal name table that <Muni> reads in this file's fixture.
constexpr std::int16_t kMuniIdx = 1;
// The news and data service of the bootstrapping wordings.
constexpr const char* kDataService = "Lodestar Market Data";

// The eight spread and bootstrapping ids, each with five wordings, walked by the loop-based tests
// below.
constexpr std::int16_t kSpreadIds[] = {1300, 1301, 1302, 1303, 1304, 1305, 1306, 1307};

// Wordings per id: nine for the first three forward-rate ids, five for every other.
std::int16_t WordingsOf(std::int16_t id) {
    // For example, 1312 gives 9, while 1314 and 1300 give 5. Any id outside 1311 to 1313,
    // including one outside the class, also gives 5.
    return id >= 1311 && id <= 1313 ? 9 : 5;
}

// The class's GenerateQuestion raises the first box for a bad wording number and the second for an
// id it does not know. Both carry the program title, and the tests below compare them in the order
// shown.
const Message kInvalidChoice{"CIR:GenerateQuestion:  invalid m_ProbChoice)", kProgramTitle};
const Message kUndefinedTemplate{"Undefined template", kProgramTitle};

// --- Display texts --------------------------------------------------------------------------

struct TextCase {
    const char* name;
    // Bound to a text field of the object under test, so a case must not outlive that object. The
    // cases below are declared in the same test body as the object.
    const std::string& text;
    const char* expected;
};

using CIRDisplayTexts = test::MarovinTest;

// Yields of 6.00 and 5.44 and a 27.5 % tax rate: relative spread 56 / 5.44 = 10.294 %, ratio
// 6 / 5.44 = 110.294 %, after tax 6 x 0.725 = 4.35 %, equivalent 6 / 0.725 = 8.2759 %. The spread
// is the float the draw leaves for 6.00 - 5.44, a hair below 56.
TEST_F(CIRDisplayTexts, EveryTextOfAnArbitrageProblem) {
    // A bare object with no name list and no draw. Each number is written by hand, then
    // FormatForVars makes every text field in one call.
    TestableCIR t;
    t.m_BondYield = 6.0f;
    t.m_TreasuryYield = 5.44f;
    // Stored as the float the draw leaves rather than as 56. The text check below then shows that
    // the spread is printed with the float's own digits rather than rounded to a whole number.
    t.m_YieldSpreadBP = 55.99999f;
    t.m_RelativeSpread = 10.29412f;
    t.m_YieldRatio = 110.2941f;
    t.m_TaxRate = 27.5f;
    t.m_AfterTaxYield = 4.35f;
    t.m_EquivTaxableYield = 8.275862f;
    // Cut to two decimals in its text, $101.37, with a leading dollar sign.
    t.m_TreasuryPrice = 101.3749f;
    // The decision is already a string, and its text is expected to read the same.
    t.m_ArbitrageAnswer = "Sell Treasury";
    t.FormatForVars();

    const TextCase cases[] = {
        {"BondYield", t.m_BondYieldText, "6.00%"}, // the decimals stay
        {"TreasuryYield", t.m_TreasuryYieldText, "5.44%"},
        // The float's own digits; the answer option of the same value reads 56.
        {"YieldSpread", t.m_YieldSpreadText, "55.99999 basis points"},
        {"RelativeSpread", t.m_RelativeSpreadText, "10.29%"},
        {"YieldRatio", t.m_YieldRatioText, "110.29%"},
        {"TaxRate", t.m_TaxRateText, "27.50%"},
        {"AfterTaxYield", t.m_AfterTaxYieldText, "4.35%"},
        {"EquivTaxableYield", t.m_EquivTaxableYieldText, "8.28%"},
        {"TreasuryPrice", t.m_TreasuryPriceText, "$101.37"},
        {"ArbitrageAnswer", t.m_ArbitrageAnswerText, "Sell Treasury"},
    };
    // Each mismatch is reported under the field's name, so one run lists every wrong text.
    for (const TextCase& c : cases) {
        EXPECT_EQ(c.text, c.expected) << c.name;
    }
}

// Each curve is set a quarter of a point, or a hair, off a whole percent, so that its two-decimal
// text is known without formatting: spot i + 2.125 reads "(i + 2).13%" (a half rounds up), par
// i + 4.5 reads "(i + 4).50%", forward i + 3.004 reads "(i + 3).00%" and market i + 6.996 reads
// "(i + 7).00%" (the carry runs into the whole part). The slot past the twenty periods is never
// read and stays empty.
TEST_F(CIRDisplayTexts, TheFourCurvesReadTwoDecimalPercentsForTwentyPeriods) {
    // Fills all kPeriods slots of the four numeric curves. The bound comes from CIR itself, so the
    // check follows any change of the period count.
    TestableCIR t;
    for (std::size_t i = 0; i < CIR::kPeriods; ++i) {
        const auto whole = static_cast<float>(i);
        t.m_SpotRate[i] = whole + 2.125f;
        t.m_ParCoupon[i] = whole + 4.5f;
        t.m_ForwardRate[i] = whole + 3.004f;
        t.m_MarketCoupon[i] = whole + 6.996f;
    }
    t.FormatForVars();
    for (std::size_t i = 0; i < CIR::kPeriods; ++i) {
        SCOPED_TRACE(i);
        // For example, i = 0 has spot 2.125, which reads "2.13%", and i = 19 has spot 21.125,
        // which reads "21.13%".
        EXPECT_EQ(t.m_SpotRateText[i], std::to_string(i + 2) + ".13%");
        EXPECT_EQ(t.m_ParCouponText[i], std::to_string(i + 4) + ".50%");
        EXPECT_EQ(t.m_ForwardRateText[i], std::to_string(i + 3) + ".00%");
        EXPECT_EQ(t.m_MarketCouponText[i], std::to_string(i + 7) + ".00%");
    }
    // The text arrays have a slot at index kPeriods. FormatForVars leaves that slot as an empty
    // string.
    EXPECT_EQ(t.m_SpotRateText[CIR::kPeriods], "");
    EXPECT_EQ(t.m_MarketCouponText[CIR::kPeriods], "");
}

// A problem of another id, or one read back from a file, has no Treasury price and no decision:
// the number service writes an exact zero as a bare "0".
TEST_F(CIRDisplayTexts, ANewObjectReadsZerosAndNoDecision) {
    // Only default numbers: nothing is set or drawn before FormatForVars.
    TestableCIR t;
    t.FormatForVars();
    EXPECT_EQ(t.m_BondYieldText, "0%");
    EXPECT_EQ(t.m_YieldSpreadText, "0 basis points");
    EXPECT_EQ(t.m_TreasuryPriceText, "$0");
    EXPECT_EQ(t.m_ArbitrageAnswerText, "");
    EXPECT_EQ(t.m_SpotRateText[0], "0%");
    // The last period of a curve is checked as well as the first.
    EXPECT_EQ(t.m_ParCouponText[CIR::kPeriods - 1], "0%");
}

// --- Wordings -------------------------------------------------------------------------------

// A problem as the draw leaves it: a corporate (or municipal) yield of 9.47 % against Treasuries
// at 7.83 %, a 31.4 % tax rate, and the first six periods of the curves. The answers of the
// sub-topics are set too, for a question must never quote its own; 1301's relative spread
// (20.95 %) sits inside the ratio (120.95 %), so the answers are kept out of the inserts.
class CIRSpreadWordings : public test::WordingTestOf<TestableCIR> {
protected:
    // Unlike the arbitrage fixture, this one sets numbers and lets FormatForVars make the texts,
    // so the inserts below also pin the class's formatting. Worked values: spread 9.47 - 7.83 =
    // 1.64, or 164 basis points; relative spread 1.64 / 7.83 = 20.945 %; ratio 9.47 / 7.83 =
    // 120.945 %; after tax 9.47 x (1 - 0.314) = 6.496 %; equivalent taxable 9.47 / 0.686 = 13.805
    // %.
    CIRSpreadWordings() {
        problem.m_CorpIdx = kCorpIdx;
        problem.m_NameIdx = kNameIdx;
        problem.m_MaleIdx = kMaleIdx;
        problem.m_FemaleIdx = kFemaleIdx;
        problem.m_MuniIdx = kMuniIdx;
        problem.m_BondYield = 9.47f;
        problem.m_TreasuryYield = 7.83f;
        problem.m_TaxRate = 31.4f;
        problem.m_YieldSpreadBP = 164.0f;
        problem.m_RelativeSpread = 20.94508f;
        problem.m_YieldRatio = 120.9451f;
        problem.m_AfterTaxYield = 6.49642f;
        problem.m_EquivTaxableYield = 13.80466f;
        const float spot[] = {3.12f, 5.21f, 5.64f, 5.95f, 6.22f, 6.47f};
        const float par[] = {4.73f, 5.19f, 5.58f, 5.87f, 6.13f, 6.36f};
        const float forward[] = {3.12f, 7.34f, 6.51f, 6.88f, 7.29f, 7.72f};
        const float market[] = {4.91f, 5.02f, 5.77f, 5.69f, 6.31f, 6.18f};
        // Only the first six periods are filled, and later slots keep their default values.
        for (std::size_t i = 0; i < std::size(spot); ++i) {
            problem.m_SpotRate[i] = spot[i];
            problem.m_ParCoupon[i] = par[i];
            problem.m_ForwardRate[i] = forward[i];
            problem.m_MarketCoupon[i] = market[i];
        }
        problem.FormatForVars();
        // The first forward rate, 3.12 %, reads the same as the first spot rate, which would put
        // one insert inside another, so it is left out. The first market coupon and the curves
        // past the listed periods are left out as well.
        inserts = {
            {"<BondYieldText>", "9.47%"},
            {"<TreasuryYieldText>", "7.83%"},
            {"<TaxRateText>", "31.40%"},
            {"<SpotRateText(0)>", "3.12%"},
            {"<SpotRateText(1)>", "5.21%"},
            {"<SpotRateText(2)>", "5.64%"},
            {"<SpotRateText(3)>", "5.95%"},
            {"<SpotRateText(4)>", "6.22%"},
            {"<SpotRateText(5)>", "6.47%"},
            {"<ParCouponText(0)>", "4.73%"},
            {"<ParCouponText(1)>", "5.19%"},
            {"<ParCouponText(2)>", "5.58%"},
            {"<ParCouponText(3)>", "5.87%"},
            {"<ParCouponText(4)>", "6.13%"},
            {"<ParCouponText(5)>", "6.36%"},
            {"<ForwardRateText(1)>", "7.34%"},
            {"<ForwardRateText(2)>", "6.51%"},
            {"<ForwardRateText(3)>", "6.88%"},
            {"<MarketCouponText(1)>", "5.02%"},
            {"<MarketCouponText(2)>", "5.77%"},
            {"<MarketCouponText(3)>", "5.69%"},
            {"<Corp>", names.Corp(kCorpIdx)},
            {"<Name>", names.Name(kNameIdx)},
            {"<Male>", names.Male(kMaleIdx)},
            {"<Female>", names.Female(kFemaleIdx)},
            {"<Muni>", names.Muni(kMuniIdx)},
            {"<financial newspaper>", kFinancialNewspaper},
            {"<brokerage firm>", kBrokerageFirm},
            {"<financial data service>", kDataService},
        };
    }
};

TEST_F(CIRSpreadWordings, TheFixtureProblemReadsAsItsPlaceholders) {
    // Pairs each placeholder with the field or name the problem gives for it. A wrong insert is
    // caught here, before the wording tests use it as their reference.
    const std::pair<const char*, const std::string&> texts[] = {
        {"<BondYieldText>", problem.m_BondYieldText},
        {"<TreasuryYieldText>", problem.m_TreasuryYieldText},
        {"<TaxRateText>", problem.m_TaxRateText},
        {"<SpotRateText(0)>", problem.m_SpotRateText[0]},
        {"<SpotRateText(4)>", problem.m_SpotRateText[4]},
        {"<ParCouponText(2)>", problem.m_ParCouponText[2]},
        {"<ParCouponText(4)>", problem.m_ParCouponText[4]},
        {"<ForwardRateText(3)>", problem.m_ForwardRateText[3]},
        {"<MarketCouponText(1)>", problem.m_MarketCouponText[1]},
        {"<Corp>", problem.CorpName()},
        {"<Name>", problem.PersonName()},
        {"<Muni>", problem.MuniName()},
    };
    for (const auto& [placeholder, text] : texts) {
        EXPECT_EQ(text, Insert(placeholder)) << placeholder;
    }
    // The inserts must not contain one another, or a text found in a wording could belong to a
    // different placeholder.
    ExpectNoInsertInsideAnother();
}

TEST_F(CIRSpreadWordings, QuotedWordingsReadExactly) {
    // Wording 1 of each of the eight ids, and wording 3 of 1307, are compared in full.
    const QuotedWording quoted[] = {
        {1300, 1,
         "A <Corp> bond is priced to yield <BondYieldText>. A similar Treasury issue is priced to "
         "yield <TreasuryYieldText>. What is the yield spread of these issues measured in basis "
         "points?"},
        {1301, 1,
         "A <Corp> bond is priced to yield <BondYieldText>. A similar Treasury issue is priced to "
         "yield <TreasuryYieldText>. What is the relative yield spread of these issues?"},
        {1302, 1,
         "You look in the paper and see that a Treasury bond is quoted to yield "
         "<TreasuryYieldText>. Your broker <Name> wants to sell you a <Corp> bond that yields "
         "<BondYieldText>. What is the yield ratio of these issues?"},
        {1303, 1,
         "<Name>, an experienced investor, purchases a <Corp> bond that yields <BondYieldText>. "
         "<Name> is currently facing a marginal tax rate of <TaxRateText>. What is the after-tax "
         "yield of the bond?"},
        {1304, 1,
         "<Name> has just bought a <Muni> municipal bond that is priced to yield <BondYieldText>. "
         "If <Name> has a marginal tax rate of <TaxRateText>, what is the equivalent taxable "
         "yield of this municipal bond?"},
        {1305, 1,
         "As a Chartered Financial Analyst, your boss asks you to practice bootstrapping. Your "
         "research indicates a 1-year spot rate of <SpotRateText(1)> and a six-month spot rate of "
         "<SpotRateText(0)>. The coupon on the 1.5-year Treasury note is <ParCouponText(2)>. In "
         "annual terms, what is the 1.5-year spot rate?"},
        {1306, 1,
         "As a Chartered Financial Analyst, your boss asks you to practice bootstrapping. Your "
         "research indicates a 1-year spot rate of <SpotRateText(1)>, a 1.5-year spot rate of "
         "<SpotRateText(2)> and a six-month spot rate of <SpotRateText(0)>. The coupon on the "
         "2-year "
         "Treasury note is <ParCouponText(3)>. In annual terms, what is the 2-year spot rate?"},
        {1307, 1,
         "As a Chartered Financial Analyst, your boss asks you to practice bootstrapping. Your "
         "research indicates a 1-year spot rate of <SpotRateText(1)>, a six-month spot rate of "
         "<SpotRateText(0)>, a 1.5-year spot rate of <SpotRateText(2)> and a 2-year spot rate of "
         "<SpotRateText(3)>. The coupon on the 2.5-year Treasury note is <ParCouponText(4)>. In "
         "annual terms, what is the 2.5-year spot rate?"},
        {1307, 3,
         "A <Corp> bond pays a <ParCouponText(4)> coupon and matures in two and a half years. Your "
         "broker provides you with a six-month spot rate of <SpotRateText(0)>, a 1-year spot "
         "rate of <SpotRateText(1)>, a 1.5-year spot rate of <SpotRateText(2)> and a 2-year spot "
         "rate of <SpotRateText(3)>. What is the annualized 2.5-year theoretical spot rate?"},
    };
    ExpectReadAsQuoted(quoted);
    // A valid wording number must raise no box.
    EXPECT_TRUE(dialogs.Texts().empty());
}

// Rows as in the arbitrage file: an id, a wording, the placeholders whose texts appear in that
// order, and the closing question, which may quote a placeholder itself.
constexpr FurtherWording kFurther[] = {
    {1300, 2, "<financial newspaper><TreasuryYieldText><BondYieldText>",
     "Measure, in basis points, the yield spread between these two bonds."},
    {1300, 3, "<Corp><BondYieldText><TreasuryYieldText>",
     "What is the yield spread in basis points of these two bonds?"},
    {1300, 4, "<Corp><BondYieldText><TreasuryYieldText>",
     "What is the yield spread of these two bonds in basis points?"},
    {1300, 5, "<Corp><BondYieldText><financial newspaper><TreasuryYieldText>",
     "In basis points, what is the yield spread of these two bonds?"},
    {1301, 2, "<financial newspaper><TreasuryYieldText><BondYieldText>",
     "Measure the relative yield spread between these two bonds."},
    {1301, 3, "<Corp><BondYieldText><TreasuryYieldText>",
     "What is the relative yield spread of these two bonds?"},
    {1301, 4, "<Corp><BondYieldText><TreasuryYieldText>",
     "What is the relative yield spread of these two bonds?"},
    {1301, 5, "<Corp><BondYieldText><financial newspaper><TreasuryYieldText>",
     "What is the relative yield spread of these two bonds?"},
    {1302, 2, "<financial newspaper><TreasuryYieldText><BondYieldText>",
     "Measure the yield ratio of these two bonds."},
    {1302, 3, "<Corp><BondYieldText><TreasuryYieldText>",
     "What is the yield ratio of these two bonds?"},
    {1302, 4, "<Corp><BondYieldText><TreasuryYieldText>",
     "What is the yield ratio of these two issues?"},
    {1302, 5, "<Corp><BondYieldText><financial newspaper><TreasuryYieldText>",
     "What is the yield ratio of these two bonds?"},
    {1303, 2, "<TaxRateText><Name><BondYieldText>",
     "If you buy this bond, what will be your after-tax yield?"},
    {1303, 3, "<brokerage firm><BondYieldText><TaxRateText>",
     "Assuming you hold this bond to maturity and re-invest all of its coupons at the stated "
     "yield, what is the after-tax yield?"},
    {1303, 4, "<Corp><BondYieldText><Female><TaxRateText>",
     "What is her after-tax yield if she holds the bond to maturity?"},
    {1303, 5, "<Corp><BondYieldText><Male><TaxRateText>",
     "How much will <Male> receive in after-tax yield if he holds the bond to maturity?"},
    {1304, 2, "<BondYieldText><TaxRateText>",
     "What approximate yield must investors receive on taxable bonds to get a yield equivalent "
     "to <BondYieldText> on a municipal bond, if their marginal tax rate is <TaxRateText>?"},
    {1304, 3, "<Muni><brokerage firm><BondYieldText><TaxRateText>",
     "If you face a marginal tax rate of <TaxRateText>, what is your equivalent taxable yield?"},
    {1304, 4, "<Muni><BondYieldText><TaxRateText>",
     "Measure the equivalent taxable yield of this municipal bond."},
    {1304, 5, "<Name><Muni><BondYieldText><TaxRateText>",
     "Taking this information into account, calculate the equivalent taxable yield of this "
     "bond."},
    {1305, 2, "<SpotRateText(0)><SpotRateText(1)><Corp><ParCouponText(2)>",
     "What is the annualized theoretical 1.5-year spot rate?"},
    {1305, 3, "<Corp><ParCouponText(2)><SpotRateText(0)><SpotRateText(1)>",
     "What is the theoretical 1.5-year spot rate?"},
    // No question sentence: the wording ends with the coupon.
    {1305, 4,
     "<Female><financial data service><SpotRateText(1)><SpotRateText(0)><ParCouponText(2)>",
     "What is the annualized theoretical 1.5-year spot rate?"},
    {1305, 5, "<Corp><ParCouponText(2)><SpotRateText(1)><SpotRateText(0)>",
     "Calculate the annualized 1.5-year theoretical spot rate."},
    {1306, 2, "<SpotRateText(0)><SpotRateText(1)><SpotRateText(2)><Corp><ParCouponText(3)>",
     "What is the annualized theoretical 2-year spot rate?"},
    {1306, 3, "<Corp><ParCouponText(3)><SpotRateText(0)><SpotRateText(1)><SpotRateText(2)>",
     "What is the theoretical 2-year spot rate?"},
    {1306, 4,
     "<Female><financial data service><SpotRateText(1)><SpotRateText(0)><SpotRateText(2)>"
     "<ParCouponText(3)>",
     "What is the theoretical 2-year spot rate?"},
    {1306, 5, "<Corp><ParCouponText(3)><SpotRateText(1)><SpotRateText(0)><SpotRateText(2)>",
     "Calculate the annualized 2-year theoretical spot rate."},
    {1307, 2,
     "<SpotRateText(0)><SpotRateText(1)><SpotRateText(2)><SpotRateText(3)><Corp>"
     "<ParCouponText(4)>",
     "What is the annualized theoretical 2.5-year spot rate?"},
    {1307, 4,
     "<Female><financial data service><SpotRateText(0)><SpotRateText(1)><SpotRateText(2)>"
     "<SpotRateText(3)><ParCouponText(4)>",
     "What is the annualized 2.5-year theoretical spot rate?"},
    {1307, 5,
     "<Corp><ParCouponText(4)><SpotRateText(0)><SpotRateText(1)><SpotRateText(2)>"
     "<SpotRateText(3)>",
     "Calculate the annualized 2.5-year theoretical spot rate."},
};

// Nothing beyond the listed texts: no curve in the spread questions, no later spot rate in the
// bootstrapping ones, no forward rate or market coupon anywhere.
TEST_F(CIRSpreadWordings, FurtherWordingsGiveTheirTextsInOrderAndEndWithTheirQuestion) {
    // Every wording but the first of each id and the third of 1307, quoted above.
    EXPECT_EQ(std::size(kFurther), 8u * 4u - 1u);
    // The 31 rows counted above are wordings 2 to 5 of eight ids, which makes 32, less 1307
    // wording 3, which is quoted in full.
    for (const FurtherWording& w : kFurther) {
        SCOPED_TRACE(testing::Message() << w.id << " wording " << w.wording);
        const std::string text = Question(w.id, w.wording);
        // A fatal failure in the helper ends the test at that row.
        ASSERT_NO_FATAL_FAILURE(ExpectGivesInOrderAndAsks(text, w));
    }
    EXPECT_TRUE(dialogs.Texts().empty());
}

TEST_F(CIRSpreadWordings, EverySpotRateWordingAsksItsQuestion) {
    // Each of the fifteen bootstrapping wordings must either end on a question mark or contain an
    // instruction with "Calculate", like wording 5 of each of these ids.
    for (const std::int16_t id : {std::int16_t{1305}, std::int16_t{1306}, std::int16_t{1307}}) {
        for (std::int16_t wording = 1; wording <= 5; ++wording) {
            SCOPED_TRACE(testing::Message() << id << " wording " << wording);
            const std::string text = Question(id, wording);
            EXPECT_TRUE(text.back() == '?' || text.find("Calculate") != std::string::npos) << text;
        }
    }
}

// One blank between words and sentences, everywhere.
TEST_F(CIRSpreadWordings, NoWordingDoublesABlank) {
    // Wordings 1 to 5 of each spread and bootstrapping id: 40 texts, each searched for a double
    // blank.
    for (const std::int16_t id : kSpreadIds) {
        for (std::int16_t wording = 1; wording <= 5; ++wording) {
            SCOPED_TRACE(testing::Message() << id << " wording " << wording);
            EXPECT_EQ(Question(id, wording).find("  "), std::string::npos);
        }
    }
}

TEST_F(CIRSpreadWordings, NoWordingQuotesTheAnswerOfItsSubTopic) {
    // The answer of 1300 is searched as the bare "164", so the spread is caught with or without a
    // unit. Each bootstrapping id's answer is the spot rate one period past those it gives: for
    // example, 1305 must not show "5.64%".
    const std::pair<std::int16_t, std::string> answers[] = {
        {1300, "164"}, // the spread in any unit
        {1301, problem.m_RelativeSpreadText},
        {1302, problem.m_YieldRatioText},
        {1303, problem.m_AfterTaxYieldText},
        {1304, problem.m_EquivTaxableYieldText},
        {1305, problem.m_SpotRateText[2]},
        {1306, problem.m_SpotRateText[3]},
        {1307, problem.m_SpotRateText[4]},
    };
    // Pinning the answer texts first ensures each search below looks for a known, non-empty
    // string.
    EXPECT_EQ(problem.m_YieldSpreadText, "164 basis points");
    EXPECT_EQ(problem.m_RelativeSpreadText, "20.95%");
    EXPECT_EQ(problem.m_YieldRatioText, "120.95%");
    EXPECT_EQ(problem.m_AfterTaxYieldText, "6.50%");
    EXPECT_EQ(problem.m_EquivTaxableYieldText, "13.80%");
    // Each id's wordings 1 to 5 are searched for that id's own answer only.
    for (const auto& [id, answer] : answers) {
        for (std::int16_t wording = 1; wording <= 5; ++wording) {
            EXPECT_EQ(Question(id, wording).find(answer), std::string::npos)
                << id << " wording " << wording << " quotes " << answer;
        }
    }
}

TEST_F(CIRSpreadWordings, ARepeatedNameIsTheSameEntryEachTime) {
    // Counts of two cover wordings that use the same placeholder twice, for example <Name> in 1303
    // wording 1 and <Male> in 1303 wording 5. Counts of one cover wordings that name the person or
    // place once.
    ExpectOccurrences({
        {1303, 1, "<Name>", 2},
        {1303, 5, "<Male>", 2},
        {1304, 1, "<Name>", 2},
        {1302, 1, "<Name>", 1},
        {1303, 2, "<Name>", 1},
        {1303, 4, "<Female>", 1},
        {1304, 5, "<Name>", 1},
        {1305, 4, "<Female>", 1},
    });
}

TEST_F(CIRSpreadWordings, AQuestionAskedAgainReadsTheSameAndDrawsNothing) {
    // Covers the eight spread and bootstrapping ids with five wordings each.
    ExpectAskedAgainTheSameWithoutDraws(kSpreadIds, 5);
}

TEST_F(CIRSpreadWordings, EveryIdAsksThroughItsOwnBuilder) {
    // All sixteen ids, the arbitrage and forward-rate ones included, are paired with their
    // builder. The wording count comes from WordingsOf.
    const std::pair<std::int16_t, Builder> builders[] = {
        {1300, &TestableCIR::QuestionYieldSpread},
        {1301, &TestableCIR::QuestionRelativeSpread},
        {1302, &TestableCIR::QuestionYieldRatio},
        {1303, &TestableCIR::QuestionAfterTaxYield},
        {1304, &TestableCIR::QuestionEquivTaxableYield},
        {1305, &TestableCIR::QuestionSpotRate1},
        {1306, &TestableCIR::QuestionSpotRate2},
        {1307, &TestableCIR::QuestionSpotRate3},
        {1308, &TestableCIR::QuestionArbitrage1},
        {1309, &TestableCIR::QuestionArbitrage2},
        {1310, &TestableCIR::QuestionArbitrage3},
        {1311, &TestableCIR::QuestionForwardRate1},
        {1312, &TestableCIR::QuestionForwardRate2},
        {1313, &TestableCIR::QuestionForwardRate3},
        {1314, &TestableCIR::QuestionForwardRate4},
        {1315, &TestableCIR::QuestionForwardRate5},
    };
    for (const auto& [id, builder] : builders) {
        ExpectAsksThrough(id, builder, WordingsOf(id));
    }
    EXPECT_TRUE(dialogs.Texts().empty());
}

TEST_F(CIRSpreadWordings, WithoutNameTablesTheNamesAreEmpty) {
    // Built without SetListObject, so the object has no name list. The name accessors give empty
    // strings even though the indices are valid.
    TestableCIR alone;
    alone.m_CorpIdx = kCorpIdx;
    alone.m_NameIdx = kNameIdx;
    alone.m_MuniIdx = kMuniIdx;
    EXPECT_EQ(alone.CorpName(), "");
    EXPECT_EQ(alone.PersonName(), "");
    EXPECT_EQ(alone.MuniName(), "");
    alone.FormatForVars();
    // An empty name leaves no blank behind it.
    EXPECT_EQ(alone.QuestionEquivTaxableYield(1).rfind("has just bought a municipal bond", 0), 0u);
    EXPECT_TRUE(dialogs.Texts().empty());
}

TEST_F(CIRSpreadWordings, NumbersOutsideOneToFiveShowAPlainBoxAndGiveNoText) {
    for (const std::int16_t id : kSpreadIds) {
        // 6 is one past the five wordings, and 0 and -1 lie below the first.
        for (const std::int16_t wording : {std::int16_t{6}, std::int16_t{0}, std::int16_t{-1}}) {
            ExpectAPlainBoxAndNoText(id, wording, "CIR");
        }
    }
}

TEST_F(CIRSpreadWordings, IdsOutsideTheClassAreAnUndefinedTemplate) {
    // 1299 and 1316 lie just outside 1300 to 1315, and 1000 and -1 lie further off.
    for (const std::int16_t id :
         {std::int16_t{1299}, std::int16_t{1316}, std::int16_t{1000}, std::int16_t{-1}}) {
        ExpectNoTextAndShown(id, 1, {kUndefinedTemplate});
    }
    // With wording 0 as well, the invalid-choice box comes before the undefined-template box, so
    // the wording number is reported before the id.
    ExpectNoTextAndShown(1316, 0, {kInvalidChoice, kUndefinedTemplate});
}

// --- Every id -------------------------------------------------------------------------------

using CIRQuestions = test::MarovinTest;

// Drawn problems: every wording of the sixteen ids reads as a question, and reads the same when
// asked again.
TEST_F(CIRQuestions, EveryWordingOfEveryIdGivesAQuestion) {
    // A real name list, so names come from its tables instead of being empty as in the test above.
    CNameList names;
    // Four draws per id, each on a fresh object, so each id's wordings are read against four drawn
    // problems.
    for (int draw = 0; draw < 4; ++draw) {
        for (std::int16_t id = 1300; id <= 1315; ++id) {
            TestableCIR ir;
            ir.SetListObject(&names);
            // The id is set first. InitForVars then draws the numbers and FormatForVars makes
            // their texts, all before any question is asked.
            ir.setTemplateId(id);
            ir.InitForVars();
            ir.FormatForVars();
            EXPECT_EQ(ir.NumProbs(), WordingsOf(id)) << id;
            for (std::int16_t wording = 1; wording <= WordingsOf(id); ++wording) {
                SCOPED_TRACE(testing::Message()
                             << "draw " << draw << ", " << id << " wording " << wording);
                ir.setProblemChoice(wording);
                const std::string text = ir.GenerateQuestion();
                EXPECT_FALSE(text.empty());
                // A question is one line, with no tab, carriage return or newline.
                EXPECT_EQ(text.find_first_of("\t\r\n"), std::string::npos);
                // Only a triple blank is ruled out here, a looser check than the fixture tests'
                // ban on double blanks.
                EXPECT_EQ(text.find("   "), std::string::npos);
                // Asking the same wording again must give the same text.
                EXPECT_EQ(ir.GenerateQuestion(), text) << "a wording draws nothing";
            }
        }
    }
    // No box may be shown by any of the 64 objects, four draws for each of sixteen ids.
    EXPECT_TRUE(dialogs.Shown().empty());
}

// --- Reference pages ------------------------------------------------------------------------

using CIRReferencePages = test::ReferencePagesTest;

TEST_F(CIRReferencePages, HelpAndTextPagesByTemplateId) {
    // Each row gives an id with its help page and text page. The two ids outside the class, 1299
    // and 1316, give empty pages, and each adds one undefined-template box; these are the two
    // boxes listed after the table.
    ExpectPagesByTemplateId<CIR>(
        {
            {1300, "Help5.htm#TMP_IR_YS1", "Text5b.htm"},
            {1301, "Help5.htm#TMP_IR_YS2", "Text5b.htm"},
            {1302, "Help5.htm#TMP_IR_YS3", "Text5b.htm"},
            {1303, "Help5.htm#TMP_IR_YT1", "Text5c.htm"},
            {1304, "Help5.htm#TMP_IR_YT2", "Text5c.htm"},
            {1305, "Help5.htm#TMP_IR_TS", "Text5d.htm"},
            {1306, "Help5.htm#TMP_IR_TS", "Text5d.htm"},
            {1307, "Help5.htm#TMP_IR_TS", "Text5d.htm"},
            {1308, "Help5.htm#TMP_IR_AB", "Text5d.htm"},
            {1309, "Help5.htm#TMP_IR_AB", "Text5d.htm"},
            {1310, "Help5.htm#TMP_IR_AB", "Text5d.htm"},
            {1311, "Help5.htm#TMP_IR_FR", "Text5e.htm"},
            {1312, "Help5.htm#TMP_IR_FR", "Text5e.htm"},
            {1313, "Help5.htm#TMP_IR_FR", "Text5e.htm"},
            {1314, "Help5.htm#TMP_IR_FR", "Text5e.htm"},
            {1315, "Help5.htm#TMP_IR_FR", "Text5e.htm"},
            {1299, "", ""}, // outside the class: reported, then the bare folder
            {1316, "", ""},
        },
        {kUndefinedTemplate, kUndefinedTemplate});
}

} // namespace
} // namespace marovin::cir_wordings_test
