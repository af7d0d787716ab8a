/*
 * Checks how the bond class turns its figures into display texts and how its valuation templates,
 * ids 1000 to 1007, word their questions. The figures are set by hand and then FormatForVars
 * writes the Text members. The fixture sets a bond, formats it, and maps each placeholder to the
 * literal text it must read as. Questions are then compared with quoted wordings passed through
 * Fill, searched for the answers they must not give, and probed with wording numbers and ids
 * outside the class. A last test maps template ids from all three sub-topics to their help and
 * text pages.
 */
#include "support/MarovinTest.h"
#include "templates/ReferencePagesTest.h"
#include "templates/TemplateBase.h"
#include "templates/TestableCBV.h"
#include "templates/WordingTest.h"

#include <cstdint>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace marovin::cbv_wordings_valuation_test {
namespace {

using test::FurtherWording;
using test::kCorpIdx;
using test::kNameIdx;
using test::SentenceBreaks;
using test::TestableCBV;

// The eight ids of the valuation sub-topic; the loops below ask each of them for wordings 1 to 5,
// and 999 and 1008 are the unknown ids on either side of this range.
constexpr std::int16_t kValuationIds[] = {1000, 1001, 1002, 1003, 1004, 1005, 1006, 1007};

// --- Display texts --------------------------------------------------------------------------

struct TextCase {
    const char* name;
    // A reference into the TestableCBV the case reads from, so a case table must not outlive the
    // object whose members it names.
    const std::string& text;
    const char* expected;
};

using BondDisplayTexts = test::MarovinTest;

// A bond after a fall in yields; every figure written out by hand from its field.
TEST_F(BondDisplayTexts, EveryTextOfAFallingYieldBond) {
    // Each figure is set directly instead of drawn, so every expected text below can be traced to
    // one known value.
    TestableCBV t;
    t.m_YearsToMaturity = 12;
    t.m_CouponRate = 9.5f;
    t.m_MarketYield = 8.75f;
    t.m_CouponPayment = 47.5f;
    t.m_FaceValue = 1000.0f;
    // Money is rounded to cents with a thousands comma: 1024.573 reads "$1,024.57", while 47.5
    // below a thousand reads "$47.50".
    t.m_BondPrice = 1024.573f;
    // A price quote is a percentage with two decimals: 102.4573 rounds up to "102.46%".
    t.m_PercentPriceQuote = 102.4573f;
    t.m_ZeroCouponValue = 356.4219f;
    t.m_YieldToMaturity = 8.75f;
    t.m_EquivalentAnnualYield = 8.941406f;
    t.m_CurrentYield = 9.271131f;
    t.m_CallPrice = 1047.5f;
    t.m_YearsToCall = 5;
    t.m_YieldToCall = 8.81834f;
    t.m_YieldToWorst = 8.75f;
    t.m_DaysToNextCoupon = 30;
    t.m_DaysSinceCoupon = 150;
    t.m_AccruedInterest = 39.58333f;
    t.m_PeriodFraction = 0.1666667f;
    t.m_CleanPrice = 1018.2f;
    t.m_FullPrice = 1057.783f;
    t.m_HorizonYears = 4;
    t.m_HorizonYield = 9.25f;
    t.m_ReinvestmentRate = 7.5f;
    t.m_SalePrice = 998.1234f;
    t.m_TotalReturnToMaturity = 8.612f;
    t.m_TotalReturnToHorizon = 8.1261f;
    // The direction and the changes are all set for a fall: direction -1, large change -150,
    // signed small change -25 and one basis point -0.01, with the word "decreases" to match.
    t.m_YieldDirection = -1;
    t.m_LargeChangeBP = -150;
    t.m_SmallChangeBP = 25;
    t.m_SignedSmallChangeBP = -25;
    t.m_OneBasisPoint = -0.01f;
    t.m_DirectionWord = "decreases";
    t.m_PriceValueBasisPoint = 0.7812f;
    // This percentage keeps three decimals, unlike the yields: 2.04567 reads "2.046%".
    t.m_PercentPriceChange = 2.04567f;
    // Durations carry their unit in the text: 13.0 reads "13.00 half-yrs", the annual duration 6.5
    // reads "6.50 years", and the approximate duration 12.96 reads "12.96 years".
    t.m_MacaulayDuration = 13.0f;
    t.m_ModifiedDuration = 12.38f;
    t.m_AnnualDuration = 6.5f;
    t.m_PercentChangeByDuration = 1.857f;
    t.m_DollarChangeByDuration = 19.02f;
    t.m_Convexity = 245.6789f;
    t.m_AnnualConvexity = 61.42f;
    t.m_PercentChangeDurConv = 19.324f;
    t.m_PriceYieldDown = 1027.14f;
    t.m_PriceYieldUp = 1022.02f;
    t.m_ApproxDuration = 12.96f;
    t.m_ApproxConvexity = 245.1f;
    // Must come after every field is set, since the Text members checked below are written here
    // from the numbers.
    t.FormatForVars();

    // One row per Text member of the class, each naming the field it was formatted from.
    const TextCase cases[] = {
        {"YearsToMaturity", t.m_YearsToMaturityText, "12"},
        {"CouponRate", t.m_CouponRateText, "9.50%"},
        {"MarketYield", t.m_MarketYieldText, "8.75%"},
        {"CouponPayment", t.m_CouponPaymentText, "$47.50"}, // no comma below a thousand
        {"FaceValue", t.m_FaceValueText, "$1,000.00"},
        {"BondPrice", t.m_BondPriceText, "$1,024.57"},
        {"PercentPriceQuote", t.m_PercentPriceQuoteText, "102.46%"},
        {"ZeroCouponValue", t.m_ZeroCouponValueText, "$356.42"},
        {"YieldToMaturity", t.m_YieldToMaturityText, "8.75%"},
        {"EquivalentAnnualYield", t.m_EquivalentAnnualYieldText, "8.94%"},
        {"CurrentYield", t.m_CurrentYieldText, "9.27%"},
        {"CallPrice", t.m_CallPriceText, "$1,047.50"},
        {"YearsToCall", t.m_YearsToCallText, "5"},
        {"YieldToCall", t.m_YieldToCallText, "8.82%"},
        {"YieldToWorst", t.m_YieldToWorstText, "8.75%"},
        {"DaysToNextCoupon", t.m_DaysToNextCouponText, "30"},
        {"DaysSinceCoupon", t.m_DaysSinceCouponText, "150"},
        {"AccruedInterest", t.m_AccruedInterestText, "$39.58"},
        {"PeriodFraction", t.m_PeriodFractionText, "0.1666667"}, // seven significant digits
        {"CleanPrice", t.m_CleanPriceText, "$1,018.20"},
        {"FullPrice", t.m_FullPriceText, "$1,057.78"},
        {"HorizonYears", t.m_HorizonYearsText, "4"},
        {"HorizonYield", t.m_HorizonYieldText, "9.25%"},
        {"ReinvestmentRate", t.m_ReinvestmentRateText, "7.50%"},
        {"SalePrice", t.m_SalePriceText, "$998.12"},
        {"TotalReturnToMaturity", t.m_TotalReturnToMaturityText, "8.61%"},
        {"TotalReturnToHorizon", t.m_TotalReturnToHorizonText, "8.13%"},
        {"YieldDirection", t.m_YieldDirectionText, "-1"},
        // A fall is told by the direction word; the sizes carry no sign.
        {"LargeChangeBP", t.m_LargeChangeBPText, "150 basis points"},
        {"SmallChangeBP", t.m_SmallChangeBPText, "25"},
        {"SignedSmallChangeBP", t.m_SignedSmallChangeBPText, "25 basis points"},
        {"OneBasisPoint", t.m_OneBasisPointText, "-0.01"},
        {"DirectionWord", t.m_DirectionWordText, "decreases"},
        {"PriceValueBasisPoint", t.m_PriceValueBasisPointText, "$0.78"},
        {"PercentPriceChange", t.m_PercentPriceChangeText, "2.046%"},
        {"MacaulayDuration", t.m_MacaulayDurationText, "13.00 half-yrs"},
        {"ModifiedDuration", t.m_ModifiedDurationText, "12.38"},
        {"AnnualDuration", t.m_AnnualDurationText, "6.50 years"},
        {"PercentChangeByDuration", t.m_PercentChangeByDurationText, "1.857%"},
        {"DollarChangeByDuration", t.m_DollarChangeByDurationText, "$19.02"},
        {"Convexity", t.m_ConvexityText, "245.68"},
        {"AnnualConvexity", t.m_AnnualConvexityText, "61.42"},
        {"PercentChangeDurConv", t.m_PercentChangeDurConvText, "19.32%"},
        {"PriceYieldDown", t.m_PriceYieldDownText, "$1,027.14"},
        {"PriceYieldUp", t.m_PriceYieldUpText, "$1,022.02"},
        {"ApproxDuration", t.m_ApproxDurationText, "12.96 years"},
        {"ApproxConvexity", t.m_ApproxConvexityText, "245.10"},
    };
    // Ties the table to its 47 rows, so a row that is added or dropped shows up here as well as in
    // the loop.
    EXPECT_EQ(std::size(cases), 47u);
    for (const TextCase& c : cases) {
        // The row's name is streamed into the failure so a mismatch points at its field.
        EXPECT_EQ(c.text, c.expected) << c.name;
    }
}

// The same fields drawn as a rise. The sizes of the change read without a sign, as in a fall,
// while plain numbers and percentages keep a minus.
TEST_F(BondDisplayTexts, ARiseKeepsItsSignOnlyWhereTheTextIsANumber) {
    TestableCBV t;
    t.m_YieldDirection = 1;
    t.m_LargeChangeBP = 200;
    t.m_SignedSmallChangeBP = 10;
    t.m_OneBasisPoint = 0.01f;
    t.m_DirectionWord = "increases";
    // A negative change keeps its sign and its three decimals: -2.04567 reads "-2.046%", and -0.5
    // below reads "-0.500%".
    t.m_PercentPriceChange = -2.04567f;
    t.m_PercentChangeByDuration = -0.5f;
    // The minus of a negative dollar amount comes after the dollar sign: -19.02 reads "$-19.02".
    t.m_DollarChangeByDuration = -19.02f;
    t.FormatForVars();
    EXPECT_EQ(t.m_YieldDirectionText, "1");
    EXPECT_EQ(t.m_LargeChangeBPText, "200 basis points");
    EXPECT_EQ(t.m_SignedSmallChangeBPText, "10 basis points");
    EXPECT_EQ(t.m_OneBasisPointText, "0.01");
    EXPECT_EQ(t.m_DirectionWordText, "increases");
    EXPECT_EQ(t.m_PercentPriceChangeText, "-2.046%");
    EXPECT_EQ(t.m_PercentChangeByDurationText, "-0.500%");
    EXPECT_EQ(t.m_DollarChangeByDurationText, "$-19.02");
}

// --- Wordings -------------------------------------------------------------------------------

// Placeholders of the wording lists and the text each stands for in the fixture's bond. The
// figures are chosen so that none is found inside another or inside the fixed words.
class BondValuationWordings : public test::WordingTestOf<TestableCBV> {
protected:
    // Uses the same corporation and person indices that the inserts look up in the base's name
    // tables, so "<Corp>" and "<Name>" resolve to the entries the bond itself reports.
    BondValuationWordings() {
        problem.m_CorpIdx = kCorpIdx;
        problem.m_NameIdx = kNameIdx;
        problem.m_YearsToMaturity = 17;
        problem.m_CouponRate = 9.25f;
        problem.m_CouponPayment = 46.25f;
        problem.m_MarketYield = 8.63f;
        problem.m_FaceValue = 1000.0f;
        problem.m_BondPrice = 1063.79f;
        problem.m_DaysToNextCoupon = 43;
        // The answers of the sub-topics: a question must never quote them.
        problem.m_PercentPriceQuote = 106.379f;
        // These are formatted but kept out of the inserts, so no quoted wording can put them in;
        // the no-answer test searches every question for their texts.
        problem.m_ZeroCouponValue = 235.16f;
        problem.m_CleanPrice = 1061.02f;
        problem.m_AccruedInterest = 35.2f;
        problem.m_FullPrice = 1096.22f;
        // Runs once all fields are set; every question asked by the tests below reads the Text
        // members written here.
        problem.FormatForVars();
        // The right-hand sides are literals rather than the formatted members, so the first test
        // can check the class's formatting against them. Placeholders with no bond field take the
        // base's fixed firm and country.
        inserts = {
            {"<YearsToMaturityText>", "17"},      {"<CouponRateText>", "9.25%"},
            {"<CouponPaymentText>", "$46.25"},    {"<MarketYieldText>", "8.63%"},
            {"<BondPriceText>", "$1,063.79"},     {"<DaysToNextCouponText>", "43"},
            {"<Corp>", names.Corp(kCorpIdx)},     {"<Name>", names.Name(kNameIdx)},
            {"<brokerage firm>", kBrokerageFirm}, {"<country>", kCountry},
        };
    }
};

// Ties each insert to the member that produced it, so a wording that fills correctly through Fill
// also fills correctly through the class.
TEST_F(BondValuationWordings, TheFixtureBondReadsAsItsPlaceholders) {
    EXPECT_EQ(problem.m_YearsToMaturityText, Insert("<YearsToMaturityText>"));
    EXPECT_EQ(problem.m_CouponRateText, Insert("<CouponRateText>"));
    EXPECT_EQ(problem.m_CouponPaymentText, Insert("<CouponPaymentText>"));
    EXPECT_EQ(problem.m_MarketYieldText, Insert("<MarketYieldText>"));
    EXPECT_EQ(problem.m_BondPriceText, Insert("<BondPriceText>"));
    EXPECT_EQ(problem.m_DaysToNextCouponText, Insert("<DaysToNextCouponText>"));
    EXPECT_EQ(problem.CorpName(), Insert("<Corp>"));
    EXPECT_EQ(problem.PersonName(), Insert("<Name>"));
}

// Wording 1 of each id is quoted whole, placeholders and all, and compared with the generated
// question after Fill.
TEST_F(BondValuationWordings, FirstWordingsReadExactlyAsQuoted) {
    const std::pair<std::int16_t, const char*> quoted[] = {
        {1000, "A $1000 par value bond will mature in <YearsToMaturityText> years. This bond "
               "pays a semi-annual coupon of <CouponPaymentText>. If the investors require an "
               "annual return of <MarketYieldText> from bonds of similar quality, what is the "
               "market value of the bond?"},
        {1001, "A $1000 par value bond will mature in <YearsToMaturityText> years. This bond "
               "pays a semi-annual coupon of <CouponPaymentText>. If the investors require an "
               "annual return of <MarketYieldText> from bonds of similar quality, what is the "
               "market value of the bond in % Price Quote?"},
        {1002, "The <country> government has just issued a <YearsToMaturityText>-year "
               "zero-coupon bond with a maturity value of $1000. The required return on this "
               "bond is <MarketYieldText>, compounded semi-annually. What price is this bond "
               "selling at?"},
        {1003, "An investor purchases a bond that matures in <YearsToMaturityText> years and "
               "<DaysToNextCouponText> days. The bond pays a <CouponPaymentText> semi-annual "
               "coupon and has a face value of $1000. Similar issues have a required return of "
               "<MarketYieldText>. What is the bond's price?"},
        {1004, "An investor purchases a municipal bond that matures in <YearsToMaturityText> "
               "years and <DaysToNextCouponText> days. The bond pays a <CouponPaymentText> "
               "semi-annual coupon and has a face value of $1000. What is the accrued interest "
               "of this bond?"},
        {1005, "An investor purchases a municipal bond that matures in <YearsToMaturityText> "
               "years and <DaysToNextCouponText> days. The bond pays a <CouponPaymentText> "
               "semi-annual coupon and has a face value of $1000. Similar issues have a required "
               "return of <MarketYieldText>. What is the full price of this bond?"},
        {1006, "<Name>, your broker, calls you with the following information on a $1000 par "
               "value bond with <YearsToMaturityText> years to maturity - market price: "
               "<BondPriceText>, yield to maturity (YTM): <MarketYieldText>. <Name> does not "
               "remember the bond's semi-annual coupon payment. What semi-annual coupon is "
               "reasonable if the bond is selling at its intrinsic (present) value?"},
        {1007, "<Name>, your broker, calls you with the following information on a $1000 par "
               "value bond with <YearsToMaturityText> years to maturity - market price: "
               "<BondPriceText>, yield to maturity (YTM): <MarketYieldText>. <Name> does not "
               "remember the bond's semi-annual coupon payment or coupon rate. What annual "
               "coupon rate is reasonable if the bond is selling at its intrinsic (present) "
               "value?"},
    };
    for (const auto& [id, text] : quoted) {
        SCOPED_TRACE(id);
        // The placeholders are filled from the fixture's inserts before the comparison, so a wrong
        // figure or a wrong fixed word fails equally.
        EXPECT_EQ(Question(id, 1), Fill(text));
    }
    // Generating every first wording must not raise any message box.
    EXPECT_TRUE(dialogs.Texts().empty());
}

// Wordings 2 to 5 of each id. Each row lists the placeholders the question must give, in the order
// they appear, and then the sentence it must end with.
constexpr FurtherWording kFurther[] = {
    {1000, 2, "<Corp><YearsToMaturityText><CouponRateText><MarketYieldText>",
     "What is the market price of <Corp>'s bonds?"},
    {1000, 3, "<YearsToMaturityText><CouponPaymentText><MarketYieldText>",
     "What is the maximum amount that you should be willing to pay for the bond?"},
    {1000, 4, "<Corp><YearsToMaturityText><CouponRateText><MarketYieldText>",
     "If investors require a return of <MarketYieldText> on similar bonds, what will they be "
     "willing to pay for <Corp>'s bonds?"},
    {1000, 5, "<Corp><CouponRateText><YearsToMaturityText><MarketYieldText>",
     "If investors require a <MarketYieldText> return, what should the bond be selling for?"},
    {1001, 2, "<Corp><YearsToMaturityText><CouponRateText><MarketYieldText>",
     "What is the market price of <Corp>'s bonds in Percent Price Quote?"},
    {1001, 3, "<Name><YearsToMaturityText><CouponPaymentText><MarketYieldText>",
     "What is the maximum amount that you should be willing to pay for the bond in % Price "
     "Quote?"},
    {1001, 4, "<Corp><YearsToMaturityText><CouponRateText><MarketYieldText>",
     "If investors require a return of <MarketYieldText> on similar bonds, what will they be "
     "willing to pay for <Corp>'s bonds in Percent Price Quote?"},
    {1001, 5, "<Corp><CouponRateText><YearsToMaturityText><MarketYieldText>",
     "If investors require a <MarketYieldText> return, what should the bond be selling for in % "
     "Price Quote?"},
    {1002, 2, "<YearsToMaturityText><MarketYieldText>",
     "What is the value of a <YearsToMaturityText>-year, $1000 par value, zero-coupon bond if "
     "interest rates are <MarketYieldText>, compounded semi-annually?"},
    {1002, 3, "<YearsToMaturityText><MarketYieldText>",
     "What is the price of a <YearsToMaturityText>-year zero-coupon Treasury bond with a face "
     "value of $1000 and a required return of <MarketYieldText>, compounded semi-annually?"},
    {1002, 4, "<YearsToMaturityText><MarketYieldText>",
     "What is the value of a <YearsToMaturityText>-year, $1000 par value bond if the interest "
     "rate is <MarketYieldText>, compounded semi-annually?"},
    {1002, 5, "<Name><MarketYieldText><YearsToMaturityText>",
     "How much would <Name> pay for a zero-coupon bond if it had a face value of $1000, a "
     "required return of <MarketYieldText> compounded semi-annually and matures in "
     "<YearsToMaturityText> years?"},
    {1003, 2,
     "<CouponPaymentText><Corp><YearsToMaturityText><DaysToNextCouponText><MarketYieldText>",
     "What is the current price of a <CouponPaymentText> <Corp> coupon bond maturing in "
     "<YearsToMaturityText> years and <DaysToNextCouponText> days if market interest rates are "
     "<MarketYieldText>?"},
    {1003, 3,
     "<brokerage firm><CouponPaymentText><YearsToMaturityText><DaysToNextCouponText>"
     "<MarketYieldText>",
     "The bond has a required return of <MarketYieldText>. What is the price of the bond?"},
    {1003, 4,
     "<Corp><CouponPaymentText><YearsToMaturityText><DaysToNextCouponText><MarketYieldText>",
     "What is the price of the <Corp> bond?"},
    {1003, 5,
     "<Corp><CouponPaymentText><YearsToMaturityText><DaysToNextCouponText><MarketYieldText>"
     "<Name>",
     "What quoted (clean) price should <Name> pay for the bond?"},
    {1004, 2, "<CouponPaymentText><Corp><YearsToMaturityText><DaysToNextCouponText>",
     "What is the accrued interest of a <CouponPaymentText> <Corp> coupon bond maturing in "
     "<YearsToMaturityText> years and <DaysToNextCouponText> days?"},
    {1004, 3, "<CouponPaymentText><YearsToMaturityText><DaysToNextCouponText>",
     "The bond pays a <CouponPaymentText> semi-annual coupon, has a face value of $1000 and "
     "matures in <YearsToMaturityText> years and <DaysToNextCouponText> days."},
    {1004, 4, "<Corp><CouponPaymentText><YearsToMaturityText><DaysToNextCouponText>",
     "What is the accrued interest of the <Corp> bond?"},
    {1004, 5,
     "<Corp><CouponPaymentText><YearsToMaturityText><DaysToNextCouponText><MarketYieldText>"
     "<Name>",
     "How much will <Name> pay in accrued interest on the bond?"},
    {1005, 2,
     "<CouponPaymentText><Corp><YearsToMaturityText><DaysToNextCouponText><MarketYieldText>",
     "What is the dirty price of a <CouponPaymentText> <Corp> coupon bond maturing in "
     "<YearsToMaturityText> years and <DaysToNextCouponText> days, if market interest rates are "
     "<MarketYieldText>?"},
    {1005, 3,
     "<brokerage firm><CouponPaymentText><YearsToMaturityText><DaysToNextCouponText>"
     "<MarketYieldText>",
     "If the bond has a required return of <MarketYieldText>, what is the full price of this "
     "bond?"},
    {1005, 4,
     "<Corp><CouponPaymentText><YearsToMaturityText><DaysToNextCouponText><MarketYieldText>",
     "What is the dirty price of this <Corp> bond?"},
    {1005, 5,
     "<Corp><CouponPaymentText><YearsToMaturityText><DaysToNextCouponText><MarketYieldText>"
     "<Name>",
     "How much will <Name> pay for this bond?"},
    {1006, 2, "<Corp><YearsToMaturityText><BondPriceText><MarketYieldText>",
     "Find the coupon payment."},
    {1006, 3, "<YearsToMaturityText><BondPriceText><MarketYieldText>",
     "Find the semi-annual coupon payment on the bonds."},
    {1006, 4, "<YearsToMaturityText><BondPriceText><MarketYieldText>",
     "Assume investors require a return of <MarketYieldText> on the bond."},
    {1006, 5, "<Corp><BondPriceText><MarketYieldText><YearsToMaturityText>",
     "Assuming that the face value is $1000 and the bonds pay a semi-annual coupon, what is the "
     "coupon payment?"},
    {1007, 2, "<Corp><YearsToMaturityText><BondPriceText><MarketYieldText>",
     "Find the annual coupon rate."},
    {1007, 3, "<YearsToMaturityText><BondPriceText><MarketYieldText>",
     "If the bond pays semi-annual coupon payments, what is the annual coupon rate on the "
     "bonds?"},
    {1007, 4, "<YearsToMaturityText><BondPriceText><MarketYieldText>",
     "What is the coupon rate for a $1000 par value bond with semi-annual coupon, "
     "<YearsToMaturityText> years to maturity that sells for <BondPriceText> if investors "
     "require a return of <MarketYieldText> on the bond?"},
    {1007, 5, "<Corp><BondPriceText><MarketYieldText><YearsToMaturityText>",
     "Assuming that the face value is $1000 and the bonds pay a semi-annual coupon, what is the "
     "annual coupon rate?"},
};

TEST_F(BondValuationWordings, FurtherWordingsGiveTheirTextsInOrderAndEndWithTheirQuestion) {
    // Eight ids, each with the four wordings 2 to 5, give 32 rows.
    EXPECT_EQ(std::size(kFurther), 8u * 4u);
    for (const FurtherWording& w : kFurther) {
        SCOPED_TRACE(testing::Message() << w.id << " wording " << w.wording);
        const std::string text = Question(w.id, w.wording);
        // Nothing beyond the listed texts: in particular no price where the price is asked.
        ASSERT_NO_FATAL_FAILURE(ExpectGivesInOrderAndAsks(text, w));
        // No sentence break may be followed by two blanks, and at least one must be followed by
        // one, so each further wording holds more than one sentence.
        EXPECT_EQ(SentenceBreaks(text, 2), 0) << "one blank between sentences: " << text;
        EXPECT_GE(SentenceBreaks(text, 1), 1) << text;
    }
    EXPECT_TRUE(dialogs.Texts().empty());
}

TEST_F(BondValuationWordings, NoWordingQuotesTheAnswerOfItsSubTopic) {
    // The five sub-topic answers plus the face value. The wordings write the par as "$1000", so
    // the formatted "$1,000.00" must never appear in them.
    const std::string answers[] = {problem.m_PercentPriceQuoteText, problem.m_ZeroCouponValueText,
                                   problem.m_CleanPriceText,        problem.m_AccruedInterestText,
                                   problem.m_FullPriceText,         problem.m_FaceValueText};
    for (const std::int16_t id : kValuationIds) {
        // Every wording from 1 to 5 of every id, the quoted first ones included.
        for (std::int16_t wording = 1; wording <= 5; ++wording) {
            const std::string text = Question(id, wording);
            for (const std::string& answer : answers) {
                EXPECT_EQ(text.find(answer), std::string::npos)
                    << id << " wording " << wording << " quotes " << answer;
            }
        }
    }
}

TEST_F(BondValuationWordings, ARepeatedNameIsTheSameEntryEachTime) {
    // Each row gives an id, a wording, a placeholder and how often it appears. The test name holds
    // that repeats resolve to one and the same name: in 1006 wording 2, for example, the
    // corporation appears three times.
    ExpectOccurrences({
        {1003, 4, "<Corp>", 2},
        {1004, 4, "<Corp>", 2},
        {1005, 4, "<Corp>", 2},
        {1006, 2, "<Corp>", 3},
        {1007, 2, "<Corp>", 3},
        {1006, 1, "<Name>", 2},
        {1007, 1, "<Name>", 2},
        {1006, 5, "<Corp>", 1},
        {1007, 5, "<Corp>", 1},
    });
}

// A bond with no name list set: the name lookups return empty strings instead of failing.
TEST_F(BondValuationWordings, WithoutNameTablesTheNamesAreEmpty) {
    TestableCBV alone;
    alone.m_CorpIdx = kCorpIdx;
    alone.m_NameIdx = kNameIdx;
    EXPECT_EQ(alone.CorpName(), "");
    EXPECT_EQ(alone.PersonName(), "");
    alone.FormatForVars();
    // Wording 1 of 1006 opens with "<Name>", so with an empty name the question starts directly at
    // ", your broker, calls you"; rfind at position 0 tests the prefix.
    EXPECT_EQ(alone.QuestionCouponPayment(1).rfind(", your broker, calls you", 0), 0u);
    // An empty name must still raise no message box.
    EXPECT_TRUE(dialogs.Texts().empty());
}

TEST_F(BondValuationWordings, NumbersOutsideOneToFiveShowAPlainBoxAndGiveNoText) {
    for (const std::int16_t id : kValuationIds) {
        // 6 is one past the five wordings, and 0 and -1 fall below them.
        for (const std::int16_t wording : {std::int16_t{6}, std::int16_t{0}, std::int16_t{-1}}) {
            ExpectAPlainBoxAndNoText(id, wording, "CBV");
        }
    }
}

TEST_F(BondValuationWordings, IdsOutsideTheClassAreAnInternalError) {
    // The one message that GenerateQuestion shows for an id it does not know, with its title, an
    // Ok button and a critical icon.
    const Message unknown{"BV1:GenerateQuestion: Unknown template id", "Marovin internal error",
                          MsgButtons::Ok, MsgIcon::Critical};
    // 999 and 1008 sit just outside the valuation range, and 1300 lies beyond every sub-topic.
    for (const std::int16_t id : {std::int16_t{999}, std::int16_t{1008}, std::int16_t{1300}}) {
        ExpectNoTextAndShown(id, 1, {unknown});
    }
}

// --- Reference pages ------------------------------------------------------------------------

using BondReferencePages = test::ReferencePagesTest;

// Rows give a template id, its help page with anchor, and its text page, sampled from all three
// sub-topics. Ids outside the class, such as 1008 and 1214, give empty pages.
TEST_F(BondReferencePages, HelpAndTextPagesByTemplateId) {
    ExpectPagesByTemplateId<CBV>(
        {
            {1000, "bv.htm#bv1", "bv0.htm"},
            {1001, "bv1.htm#bv3", "bv1.htm"},
            {1003, "bv1.htm#bv5", "bv1.htm"},
            {1005, "bv1.htm#ai2", "bv1.htm"},
            {1006, "bv.htm#ca1", "bv0.htm"},
            {1007, "bv.htm#cb1", "bv0.htm"},
            {1100, "bv.htm#cy", "bv2.htm"},
            {1101, "bv.htm#ytm", "bv2.htm"}, // 1101 and 1102 share their anchor
            {1102, "bv.htm#ytm", "bv2.htm"},
            {1107, "bv2.htm#hr3", "bv2.htm"},
            {1200, "bv3.htm#pb1", "bv3.htm"},
            {1209, "bv3.htm#dc1", "bv3.htm"},
            {1210, "bv3.htm#ad12", "bv3.htm"},
            {1211, "bv3.htm#ad12", "bv3.htm"},
            {1212, "bv3.htm#ac12", "bv3.htm"},
            {1213, "bv3.htm#ac12", "bv3.htm"},
            {1008, "", ""}, // outside the class: the bare folder
            {1214, "", ""},
        },
        {});
}

} // namespace
} // namespace marovin::cbv_wordings_valuation_test
