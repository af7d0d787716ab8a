/*
 * Tests the question wordings of the eight bond yield sub-topics of TestableCBV against one fixed
 * bond. The fixture sets the bond's figures and names and formats them once. It then maps each
 * placeholder to the text that placeholder should read as, and the tests fill wordings from that
 * map. The first wording of each id, and the fifth of 1107, are compared word for word. The others
 * are checked for which placeholder texts appear, in what order, and for their closing question.
 * Further tests cover answers that leak into their own question, repeated names, missing name
 * tables and wording numbers out of range.
 */
#include "templates/TestableCBV.h"
#include "templates/WordingTest.h"

#include <cstdint>
#include <iterator>
#include <string>
#include <utility>

namespace marovin::cbv_wordings_yield_test {
namespace {

using test::FurtherWording;
using test::kCorpIdx;
using test::kFemaleIdx;
using test::kMaleIdx;
using test::kNameIdx;
using test::kNewspaper;
using test::QuotedWording;
using test::SentenceBreaks;
using test::TestableCBV;

// The sub-topic ids under test, walked by the out-of-range test at the end.
constexpr std::int16_t kYieldIds[] = {1100, 1101, 1102, 1103, 1104, 1105, 1106, 1107};

// Gives how many wordings an id has: 1104 and 1106 have four, every other id in kYieldIds has
// five. The answer-leak test and the out-of-range test both rely on this count, so it must change
// with the wording lists.
std::int16_t WordingsOf(std::int16_t id) {
    return id == 1104 || id == 1106 ? 4 : 5;
}

// Placeholders of the wording lists and the text each stands for in the fixture's bond. The
// figures are chosen so that none is found inside another or inside the fixed words.
class BondYieldWordings : public test::WordingTestOf<TestableCBV> {
protected:
    // The figures are set first and FormatForVars runs last, so the formatted texts the tests read
    // come from these values; the first test checks that they match the inserts below.
    BondYieldWordings() {
        problem.m_CorpIdx = kCorpIdx;
        problem.m_NameIdx = kNameIdx;
        problem.m_MaleIdx = kMaleIdx;
        problem.m_FemaleIdx = kFemaleIdx;
        problem.m_YearsToMaturity = 23;
        problem.m_CouponRate = 9.25f;
        // The coupon payment is half a year's coupon: 9.25% of 1000 is 92.50 a year, and 92.50 / 2
        // = 46.25 per half year.
        problem.m_CouponPayment = 46.25f;
        problem.m_MarketYield = 8.63f;
        problem.m_FaceValue = 1000.0f;
        // Reads as "$1,058.64", with a thousands separator, as the insert below expects.
        problem.m_BondPrice = 1058.64f;
        problem.m_YearsToCall = 14;
        // Reads as "$1,092.50": two decimals are kept even though the value is 1092.5.
        problem.m_CallPrice = 1092.5f;
        problem.m_HorizonYears = 11;
        problem.m_HorizonYield = 7.38f;
        problem.m_ReinvestmentRate = 6.15f;
        // The answers of the sub-topics: a question must never quote its own. The yield to
        // maturity is the yield the price was worked from, as in a drawn bond.
        problem.m_CurrentYield = 8.74f;
        problem.m_YieldToMaturity = 8.63f;
        problem.m_EquivalentAnnualYield = 8.82f;
        problem.m_YieldToCall = 8.31f;
        // The yield to worst is the lower of the yield to call (8.31) and the yield to maturity
        // (8.63), so it equals the yield to call.
        problem.m_YieldToWorst = 8.31f;
        problem.m_TotalReturnToMaturity = 8.12f;
        problem.m_SalePrice = 1113.46f;
        problem.m_TotalReturnToHorizon = 9.91f;
        problem.FormatForVars();
        // Names come from the fixture's name tables at the same indices given to the problem, so a
        // filled wording matches only when the problem uses those same entries.
        inserts = {
            {"<YearsToMaturityText>", "23"},       {"<CouponRateText>", "9.25%"},
            {"<CouponPaymentText>", "$46.25"},     {"<MarketYieldText>", "8.63%"},
            {"<BondPriceText>", "$1,058.64"},      {"<YearsToCallText>", "14"},
            {"<CallPriceText>", "$1,092.50"},      {"<HorizonYearsText>", "11"},
            {"<HorizonYieldText>", "7.38%"},       {"<ReinvestmentRateText>", "6.15%"},
            {"<Corp>", names.Corp(kCorpIdx)},      {"<Name>", names.Name(kNameIdx)},
            {"<Male>", names.Male(kMaleIdx)},      {"<Female>", names.Female(kFemaleIdx)},
            {"<financial newspaper>", kNewspaper},
        };
    }
};

// Checks that every formatted figure equals its insert, so a change to a figure above without its
// insert fails here before any wording test. Of the names, only the company and the person are
// compared directly.
TEST_F(BondYieldWordings, TheFixtureBondReadsAsItsPlaceholders) {
    EXPECT_EQ(problem.m_YearsToMaturityText, Insert("<YearsToMaturityText>"));
    EXPECT_EQ(problem.m_CouponRateText, Insert("<CouponRateText>"));
    EXPECT_EQ(problem.m_CouponPaymentText, Insert("<CouponPaymentText>"));
    EXPECT_EQ(problem.m_MarketYieldText, Insert("<MarketYieldText>"));
    EXPECT_EQ(problem.m_BondPriceText, Insert("<BondPriceText>"));
    EXPECT_EQ(problem.m_YearsToCallText, Insert("<YearsToCallText>"));
    EXPECT_EQ(problem.m_CallPriceText, Insert("<CallPriceText>"));
    EXPECT_EQ(problem.m_HorizonYearsText, Insert("<HorizonYearsText>"));
    EXPECT_EQ(problem.m_HorizonYieldText, Insert("<HorizonYieldText>"));
    EXPECT_EQ(problem.m_ReinvestmentRateText, Insert("<ReinvestmentRateText>"));
    EXPECT_EQ(problem.CorpName(), Insert("<Corp>"));
    EXPECT_EQ(problem.PersonName(), Insert("<Name>"));
    ExpectNoInsertInsideAnother();
}

// Each entry is an id, a wording number and the full expected text, with placeholders filled from
// the fixture's inserts.
TEST_F(BondYieldWordings, QuotedWordingsReadExactly) {
    const QuotedWording quoted[] = {
        {1100, 1,
         "<Corp> has an outstanding bond issue that is currently selling for <BondPriceText>. "
         "The yield to maturity is <MarketYieldText>, and the bonds mature in "
         "<YearsToMaturityText> years. Assuming that the face value is $1000 and the bonds pay "
         "a semi-annual coupon, what is the current yield on the bonds?"},
        {1101, 1,
         "A $1000 par value bond with <YearsToMaturityText> years to maturity sells for "
         "<BondPriceText>. The bond pays a semi-annual coupon of <CouponPaymentText>. Find the "
         "yield to maturity (YTM) of the bond."},
        {1102, 1,
         "<Name> is buying a $1000 par value bond with <YearsToMaturityText> years to maturity, "
         "for <BondPriceText>. The bond pays a semi-annual coupon of <CouponPaymentText>. What "
         "is the Equivalent Annual Yield (EAY) of the bond?"},
        {1103, 1,
         "A $1000 par value bond, with <YearsToCallText> years to first call, sells for "
         "<BondPriceText>. The bond pays a semi-annual coupon of <CouponPaymentText> and has a "
         "call price of <CallPriceText>. Find the yield to call (YTC) of this bond."},
        {1104, 1,
         "A $1000 par value <Corp> bond is currently selling for <BondPriceText>. The bond pays a "
         "semi-annual coupon of <CouponPaymentText>, and matures in <YearsToMaturityText> years. "
         "<Corp> has the option to call the bond in <YearsToCallText> years at a price of "
         "<CallPriceText>. What is the yield to worst on this bond?"},
        {1105, 1,
         "<Male> just bought a $1,000 par value bond paying a <CouponPaymentText> semi-annual "
         "coupon for <YearsToMaturityText> years. The bond was bought for <BondPriceText> to "
         "yield <MarketYieldText>. What is the total return if <Male> can re-invest all future "
         "coupons to yield <ReinvestmentRateText>?"},
        {1106, 1,
         "<Male> bought a <YearsToMaturityText>-year bond that pays a <CouponPaymentText> "
         "semi-annual coupon. He paid <BondPriceText> and plans on holding the bond for "
         "<HorizonYearsText> years. The projected yield at sale is <HorizonYieldText>. What is "
         "the projected value of the bond at the end of the horizon?"},
        {1107, 1,
         "An investor bought a bond from her broker wanting to hold it for only "
         "<HorizonYearsText> years. The broker explained that she could get the highest return "
         "by buying a bond of longer maturity than her horizon. So she decided to buy a "
         "<YearsToMaturityText>-year, <CouponPaymentText> semi-annual coupon bond for "
         "<BondPriceText> and reinvest all coupons at <ReinvestmentRateText>. If the projected "
         "yield on the bond at the end of her horizon is <HorizonYieldText>, what is the horizon "
         "return?"},
        // The horizon return is worked from the price paid, so the story gives the price where
        // it would otherwise call the bond one at par.
        {1107, 5,
         "Suppose that <Male> has an investment horizon of <HorizonYearsText> years and is "
         "considering purchasing a <YearsToMaturityText>-year, <CouponPaymentText> semi-annual "
         "coupon bond selling for <BondPriceText>. <Male> expects that he can reinvest the coupon "
         "payments at an annual interest rate of <ReinvestmentRateText> and can sell the bond to "
         "yield <HorizonYieldText>. What is the horizon return on this bond?"},
    };
    ExpectReadAsQuoted(quoted);
    // Reading the wordings must raise no message box.
    EXPECT_TRUE(dialogs.Texts().empty());
}

// Each entry gives an id and a wording number, then every placeholder the text must contain, run
// together in the order they must appear, and then the question the text must end with.
constexpr FurtherWording kFurther[] = {
    {1100, 2, "<YearsToMaturityText><BondPriceText><MarketYieldText>",
     "What is the current yield on the bond?"},
    {1100, 3, "<financial newspaper><CouponRateText><BondPriceText>",
     "What is the bond's current yield?"},
    {1100, 4, "<Corp><YearsToMaturityText><CouponRateText><BondPriceText>",
     "What is the current yield on these bonds?"},
    {1100, 5, "<CouponRateText><BondPriceText>",
     "Find the current yield of a bond with face value $1000, an annual coupon rate of "
     "<CouponRateText> and a market price of <BondPriceText>."},
    {1101, 2, "<Corp><YearsToMaturityText><BondPriceText><CouponRateText>",
     "What is the yield to maturity (YTM) on the bonds?"},
    {1101, 3, "<financial newspaper><Corp><YearsToMaturityText><BondPriceText><CouponPaymentText>",
     "What is the yield to maturity (YTM) on the bonds?"},
    {1101, 4, "<YearsToMaturityText><CouponPaymentText><BondPriceText>",
     "What is the rate of return that your firm is paying on the bonds?"},
    {1101, 5, "<Corp><CouponRateText><YearsToMaturityText><BondPriceText>",
     "If the bond currently sells for <BondPriceText>, what is its yield to maturity (YTM)?"},
    {1102, 2, "<Corp><YearsToMaturityText><BondPriceText><CouponRateText>",
     "What is the Equivalent Annual Yield (EAY) on the bonds?"},
    {1102, 3, "<financial newspaper><Corp><YearsToMaturityText><BondPriceText><CouponPaymentText>",
     "What is the Equivalent Annual Yield (EAY) on the bonds?"},
    {1102, 4, "<YearsToMaturityText><CouponPaymentText><BondPriceText>",
     "What is the Equivalent Annual Yield that investors will receive on the bonds?"},
    {1102, 5, "<Corp><CouponRateText><YearsToMaturityText><BondPriceText>",
     "If the market currently has the bond priced at <BondPriceText>, what is its Equivalent "
     "Annual Yield (EAY)?"},
    {1103, 2,
     "<Corp><YearsToMaturityText><BondPriceText><CouponRateText><YearsToCallText>"
     "<CallPriceText>",
     "What is the yield to call (YTC) on the bonds?"},
    {1103, 3,
     "<Corp><YearsToMaturityText><BondPriceText><CouponPaymentText><YearsToCallText>"
     "<CallPriceText>",
     "What is the yield to call (YTC) on the bonds?"},
    {1103, 4, "<Corp><YearsToCallText><CallPriceText><CouponPaymentText><BondPriceText>",
     "What is the yield to call if this bond is currently priced at <BondPriceText>?"},
    {1103, 5,
     "<Name><Corp><YearsToMaturityText><CouponPaymentText><YearsToCallText><CallPriceText>"
     "<BondPriceText>",
     "If <Name> bought the bond at <BondPriceText>, what is the YTC?"},
    {1104, 2,
     "<Corp><YearsToMaturityText><BondPriceText><CouponRateText><YearsToCallText>"
     "<CallPriceText>",
     "What is the most conservative yield on the bonds?"},
    {1104, 3,
     "<Name><Corp><YearsToMaturityText><BondPriceText><CouponPaymentText><YearsToCallText>"
     "<CallPriceText>",
     "What is the yield to worst on the bonds?"},
    {1104, 4,
     "<Female><YearsToMaturityText><CouponPaymentText><CallPriceText><YearsToCallText>"
     "<BondPriceText>",
     "What is her most conservative yield?"},
    {1105, 2,
     "<Name><ReinvestmentRateText><CouponPaymentText><YearsToMaturityText><BondPriceText>"
     "<MarketYieldText>",
     "If <Name> can reinvest all future coupon payments at <ReinvestmentRateText>, what is the "
     "total return?"},
    {1105, 3,
     "<YearsToMaturityText><CouponPaymentText><BondPriceText><MarketYieldText>"
     "<ReinvestmentRateText>",
     "What is the total return of this $1000 par value bond if you can re-invest all coupon "
     "payments at <ReinvestmentRateText>?"},
    {1105, 4,
     "<Corp><BondPriceText><MarketYieldText><CouponPaymentText><YearsToMaturityText><Female>"
     "<ReinvestmentRateText>",
     "What is the total return if <Female> can reinvest all coupons at <ReinvestmentRateText>?"},
    {1105, 5,
     "<Corp><BondPriceText><MarketYieldText><YearsToMaturityText><CouponPaymentText>"
     "<ReinvestmentRateText>",
     "What is the total return on these bonds if the reinvestment rate is "
     "<ReinvestmentRateText>?"},
    {1106, 2,
     "<Female><HorizonYearsText><YearsToMaturityText><CouponPaymentText><BondPriceText>"
     "<HorizonYieldText>",
     "What is the value at the end of the horizon if the projected yield is "
     "<HorizonYieldText>?"},
    {1106, 3,
     "<Corp><BondPriceText><YearsToMaturityText><CouponPaymentText><HorizonYearsText>"
     "<HorizonYieldText>",
     "What is the sale price of the bonds?"},
    {1106, 4,
     "<YearsToMaturityText><CouponPaymentText><HorizonYearsText><HorizonYieldText>"
     "<BondPriceText>",
     "If the bonds were originally bought for <BondPriceText>, what is the sale price?"},
    {1107, 2,
     "<YearsToMaturityText><CouponPaymentText><BondPriceText><HorizonYearsText>"
     "<ReinvestmentRateText><HorizonYieldText>",
     "What is the total return to horizon if the required yield at sale is "
     "<HorizonYieldText>?"},
    {1107, 3,
     "<financial newspaper><Corp><YearsToMaturityText><BondPriceText><CouponPaymentText>"
     "<HorizonYearsText><HorizonYieldText><ReinvestmentRateText>",
     "What is the total return over your horizon if you can reinvest all coupons at "
     "<ReinvestmentRateText>?"},
    {1107, 4,
     "<Corp><BondPriceText><CouponPaymentText><YearsToMaturityText><Female>"
     "<ReinvestmentRateText><HorizonYearsText><HorizonYieldText>",
     "What is the horizon return if <Female> can reinvest all coupons at "
     "<ReinvestmentRateText> and then sell the bond in <HorizonYearsText> years to yield "
     "<HorizonYieldText> at sale?"},
};

TEST_F(BondYieldWordings, FurtherWordingsGiveTheirTextsInOrderAndEndWithTheirQuestion) {
    // Every wording but the first of each id, and the fifth of 1107 quoted above.
    EXPECT_EQ(std::size(kFurther), 6u * 4u + 2u * 3u - 1u);
    for (const FurtherWording& w : kFurther) {
        // Labels any failure below with its id and wording number.
        SCOPED_TRACE(testing::Message() << w.id << " wording " << w.wording);
        const std::string text = Question(w.id, w.wording);
        // Nothing beyond the listed texts: no coupon in 1100 wording 2, no yield where a yield
        // is asked.
        ASSERT_NO_FATAL_FAILURE(ExpectGivesInOrderAndAsks(text, w));
        // One blank between sentences.
        EXPECT_EQ(SentenceBreaks(text, 2), 0) << text;
        // Every text has a story before its question, so it must contain at least one single-blank
        // break.
        EXPECT_GT(SentenceBreaks(text, 1), 0) << text;
    }
    EXPECT_TRUE(dialogs.Texts().empty());
}

TEST_F(BondYieldWordings, NoWordingQuotesTheAnswerOfItsSubTopic) {
    // The pairs hold references to the fixture's answer texts, so they read the strings
    // FormatForVars produced.
    const std::pair<std::int16_t, const std::string&> answers[] = {
        {1100, problem.m_CurrentYieldText},
        {1101, problem.m_YieldToMaturityText},
        {1102, problem.m_EquivalentAnnualYieldText},
        {1103, problem.m_YieldToCallText},
        {1104, problem.m_YieldToWorstText},
        {1105, problem.m_TotalReturnToMaturityText},
        {1106, problem.m_SalePriceText},
        {1107, problem.m_TotalReturnToHorizonText},
    };
    for (const auto& [id, answer] : answers) {
        // Searching for an empty string returns 0, not npos, so an empty answer would be reported
        // in every wording; this guard ends the test first.
        ASSERT_FALSE(answer.empty());
        // Walks every wording of the id, quoted or not, for example 1 to 4 for 1106.
        for (std::int16_t wording = 1; wording <= WordingsOf(id); ++wording) {
            // The yield to maturity equals the market yield (8.63%), so any 1101 wording that
            // quoted the market yield would fail here too.
            EXPECT_EQ(Question(id, wording).find(answer), std::string::npos)
                << id << " wording " << wording << " quotes " << answer;
        }
    }
}

// Each entry gives an id, a wording number, a name placeholder and how often its filled name
// should appear in that text. The count-one entries cover wordings that give the name only once.
TEST_F(BondYieldWordings, ARepeatedNameIsTheSameEntryEachTime) {
    ExpectOccurrences({
        {1103, 5, "<Name>", 2},
        {1103, 5, "<Corp>", 2},
        {1104, 1, "<Corp>", 2},
        {1104, 4, "<Female>", 2},
        {1105, 1, "<Male>", 2},
        {1105, 4, "<Female>", 2},
        {1107, 4, "<Female>", 2},
        {1107, 5, "<Male>", 2},
        {1104, 2, "<Corp>", 1},
        {1106, 1, "<Male>", 1},
        {1106, 2, "<Female>", 1},
    });
}

TEST_F(BondYieldWordings, TheYearsToCallStandApartFromTheNextWordInWordingThreeOfYieldToCall) {
    // The call years are filled into the context around them, so the check passes only if a blank
    // separates the figure from "years".
    EXPECT_NE(Question(1103, 3).find(Fill("after <YearsToCallText> years at")), std::string::npos);
}

TEST_F(BondYieldWordings, WithoutNameTablesTheNamesAreEmpty) {
    // A bare problem with no name tables: only the male and female indices are set, and the
    // company and person indices keep their defaults.
    TestableCBV alone;
    alone.m_MaleIdx = kMaleIdx;
    alone.m_FemaleIdx = kFemaleIdx;
    alone.FormatForVars();
    // An empty name leaves no blank behind it.
    EXPECT_EQ(alone.QuestionSalePrice(1).rfind("bought a ", 0), 0u);
    EXPECT_EQ(alone.QuestionSalePrice(2).rfind("has an investment horizon", 0), 0u);
    // Empty names must not raise a message box.
    EXPECT_TRUE(dialogs.Texts().empty());
}

// For each id this tries the number just past its last wording, then 6, 0 and -1. For ids with
// five wordings, the one just past the end is already 6, so that case runs twice.
TEST_F(BondYieldWordings, NumbersOutsideTheWordingsShowAPlainBoxAndGiveNoText) {
    for (const std::int16_t id : kYieldIds) {
        // Adding to an int16_t gives an int, so the sum is cast back to match the loop's element
        // type.
        const std::int16_t past = static_cast<std::int16_t>(WordingsOf(id) + 1);
        for (const std::int16_t wording :
             {past, std::int16_t{6}, std::int16_t{0}, std::int16_t{-1}}) {
            ExpectAPlainBoxAndNoText(id, wording, "CBV");
        }
    }
}

} // namespace
} // namespace marovin::cbv_wordings_yield_test
