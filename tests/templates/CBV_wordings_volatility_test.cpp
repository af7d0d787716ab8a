/*
 * Checks the volatility templates of the bond class, ids 1200 to 1213, against a fixture bond set
 * after a fall in yields. Some wordings are quoted whole. The four other duration and convexity
 * measures must read as the duration's wordings with the measure's name put in. The further
 * wordings must give their figures in order, and no question may contain its own answer. Redrawing
 * the bond as a rise must turn "decreases" into "increases" exactly where the direction is named.
 * A last group draws real bonds across all three sub-topic ranges, checks that every wording
 * yields a question, and checks that ids in the gaps between ranges raise the internal-error
 * message.
 */
#include "core/CNameList.h"
#include "support/MarovinTest.h"
#include "templates/TemplateBase.h"
#include "templates/TestableCBV.h"
#include "templates/WordingTest.h"

#include <cstdint>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace marovin::cbv_wordings_volatility_test {
namespace {

using test::Count;
using test::FurtherWording;
using test::kCorpIdx;
using test::kFemaleIdx;
using test::kMaleIdx;
using test::kNameIdx;
using test::kNewspaper;
using test::QuotedWording;
using test::ReplaceAll;
using test::TestableCBV;

// The fourteen ids of the volatility sub-topic, looped over in this order by every test below; the
// direction test depends on that order staying fixed between its two passes.
constexpr std::int16_t kVolatilityIds[] = {1200, 1201, 1202, 1203, 1204, 1205, 1206,
                                           1207, 1208, 1209, 1210, 1211, 1212, 1213};

// The five ids with ten wordings each; every other volatility id has five.
bool TenWordings(std::int16_t id) {
    return id == 1202 || id == 1203 || id == 1204 || id == 1207 || id == 1208;
}

// The top wording number for an id, used both as the loop bound and to find the first invalid
// number: 10 for 1202, so 11 is past it; 5 for 1200, so 6 is past it.
std::int16_t WordingsOf(std::int16_t id) {
    return TenWordings(id) ? 10 : 5;
}

// Placeholders of the wording lists and the text each stands for in the fixture's bond, after a
// fall in yields. The figures are chosen so that none is found inside another or inside the
// fixed words.
class BondVolatilityWordings : public test::WordingTestOf<TestableCBV> {
protected:
    // Sets a fall: direction -1 and the word "decreases", a small change of 8 whose signed form is
    // -8, and a large change of -170. Formatting drops the sign, so these read "8 basis points"
    // and "170 basis points".
    BondVolatilityWordings() {
        problem.m_CorpIdx = kCorpIdx;
        problem.m_NameIdx = kNameIdx;
        // The male and female indices feed the "<Male>" and "<Female>" stories of 1210 and 1212.
        problem.m_MaleIdx = kMaleIdx;
        problem.m_FemaleIdx = kFemaleIdx;
        problem.m_YearsToMaturity = 23;
        problem.m_CouponRate = 9.25f;
        problem.m_CouponPayment = 46.25f;
        problem.m_MarketYield = 8.63f;
        problem.m_FaceValue = 1000.0f;
        problem.m_BondPrice = 1058.64f;
        problem.m_YieldDirection = -1;
        problem.m_DirectionWord = "decreases";
        problem.m_SmallChangeBP = 8;
        problem.m_SignedSmallChangeBP = -8;
        problem.m_LargeChangeBP = -170;
        problem.m_ModifiedDuration = 10.47f;
        problem.m_Convexity = 162.39f;
        problem.m_PriceYieldDown = 1067.02f;
        problem.m_PriceYieldUp = 1050.31f;
        // The answers of the sub-topics: a question must never quote its own.
        problem.m_PriceValueBasisPoint = 0.97f;
        problem.m_PercentPriceChange = 0.789f;
        problem.m_MacaulayDuration = 21.7f;
        problem.m_AnnualDuration = 10.85f;
        problem.m_PercentChangeByDuration = 0.838f;
        problem.m_DollarChangeByDuration = 8.87f;
        // Formatted with two decimals, 40.6 reads "40.60", and that is the answer AnswerOf gives
        // for 1208.
        problem.m_AnnualConvexity = 40.6f;
        problem.m_PercentChangeDurConv = 17.92f;
        problem.m_ApproxDuration = 20.94f;
        problem.m_ApproxConvexity = 161.77f;
        problem.FormatForVars();
        // "<SmallChangeAdjective>" and the name and publication placeholders have no single bond
        // member, so the placeholder test below checks only the figures and the corporation and
        // person names.
        inserts = {
            {"<YearsToMaturityText>", "23"},
            {"<CouponRateText>", "9.25%"},
            {"<CouponPaymentText>", "$46.25"},
            {"<MarketYieldText>", "8.63%"},
            {"<BondPriceText>", "$1,058.64"},
            {"<DirectionWordText>", "decreases"},
            {"<SignedSmallChangeBPText>", "8 basis points"},
            // The same change before the noun it measures.
            {"<SmallChangeAdjective>", "8-basis-point"},
            {"<LargeChangeBPText>", "170 basis points"},
            {"<ModifiedDurationText>", "10.47"},
            {"<ConvexityText>", "162.39"},
            {"<PriceYieldDownText>", "$1,067.02"},
            {"<PriceYieldUpText>", "$1,050.31"},
            {"<Corp>", names.Corp(kCorpIdx)},
            {"<Name>", names.Name(kNameIdx)},
            {"<Male>", names.Male(kMaleIdx)},
            {"<Female>", names.Female(kFemaleIdx)},
            {"<financial newspaper>", kNewspaper},
            {"<brokerage firm>", kBrokerageFirm},
        };
    }

    // The figure each id asks for, as the option texts show it without their unit.
    std::string AnswerOf(std::int16_t id) const {
        // Each figure is the formatted answer without its unit: 21.7 reads "21.70", taken from
        // "21.70 half-yrs". 1210 and 1211 share their answer, and the default covers 1212 and
        // 1213, as well as any other id.
        switch (id) {
        case 1200:
            return "0.97";
        case 1201:
            return "0.789";
        case 1202:
            return "21.70";
        case 1203:
            return "10.47";
        case 1204:
            return "10.85";
        case 1205:
            return "0.838";
        case 1206:
            return "8.87";
        case 1207:
            return "162.39";
        case 1208:
            return "40.60";
        case 1209:
            return "17.92";
        case 1210:
        case 1211:
            return "20.94";
        default:
            return "161.77";
        }
    }
};

TEST_F(BondVolatilityWordings, TheFixtureBondReadsAsItsPlaceholders) {
    // Each placeholder is paired with the member or name lookup that must read as its insert.
    const std::pair<const char*, const std::string&> fields[] = {
        {"<YearsToMaturityText>", problem.m_YearsToMaturityText},
        {"<CouponRateText>", problem.m_CouponRateText},
        {"<CouponPaymentText>", problem.m_CouponPaymentText},
        {"<MarketYieldText>", problem.m_MarketYieldText},
        {"<BondPriceText>", problem.m_BondPriceText},
        {"<DirectionWordText>", problem.m_DirectionWordText},
        {"<SignedSmallChangeBPText>", problem.m_SignedSmallChangeBPText},
        {"<LargeChangeBPText>", problem.m_LargeChangeBPText},
        {"<ModifiedDurationText>", problem.m_ModifiedDurationText},
        {"<ConvexityText>", problem.m_ConvexityText},
        {"<PriceYieldDownText>", problem.m_PriceYieldDownText},
        {"<PriceYieldUpText>", problem.m_PriceYieldUpText},
        {"<Corp>", problem.CorpName()},
        {"<Name>", problem.PersonName()},
    };
    for (const auto& [placeholder, text] : fields) {
        EXPECT_EQ(text, Insert(placeholder)) << placeholder;
    }
    // No insert text may occur inside another, so a placeholder found in a question cannot be
    // mistaken for a longer one.
    ExpectNoInsertInsideAnother();
    // Otherwise a search for an answer could find one that is not there.
    for (const auto& [p, value] : inserts) {
        for (const std::int16_t id : kVolatilityIds) {
            // An insert equal to an answer is skipped: 1203's answer "10.47" is the modified
            // duration insert itself, and 1207's "162.39" is the convexity. Keeping those answers
            // out of their questions is left to the no-answer test.
            if (AnswerOf(id) != value) {
                EXPECT_EQ(value.find(AnswerOf(id)), std::string::npos) << id << " in " << p;
            }
        }
    }
}

// Whole wordings with placeholders, read back exactly. Wording 7 stands in for the three measures
// whose other wordings are derived from the duration's, while 1208 wording 1 is checked both here
// and by that derivation.
constexpr QuotedWording kQuoted[] = {
    {1200, 1,
     "A <YearsToMaturityText>-year, <CouponRateText> semi-annual coupon bond is priced at "
     "<BondPriceText> to yield <MarketYieldText>. If yield <DirectionWordText> by one basis "
     "point, what is the price value of a basis point?"},
    // The price and the return it gives in one sentence.
    {1200, 3,
     "A <YearsToMaturityText>-year, $1000 par value bond pays a semi-annual coupon of "
     "<CouponPaymentText>. The bond is priced at <BondPriceText> to give a required return of "
     "<MarketYieldText>. If the required return <DirectionWordText> by one basis point, what is "
     "the price value of a basis point?"},
    {1201, 1,
     "A <YearsToMaturityText>-year, <CouponRateText> semi-annual coupon bond is trading to yield "
     "<MarketYieldText>. The <YearsToMaturityText>-year bond is currently priced at "
     "<BondPriceText>. If market yield <DirectionWordText> by <SignedSmallChangeBPText>, what is "
     "the % price change of a basis point?"},
    {1202, 1,
     "What is the duration of a bond that pays a <CouponRateText> semi-annual coupon for "
     "<YearsToMaturityText> years and is priced at <BondPriceText> if investors require a "
     "return of <MarketYieldText> on the debt?"},
    {1203, 7,
     "<Corp> has issued a <YearsToMaturityText>-year semi-annual bond with a coupon rate of "
     "<CouponRateText>. Similar bonds issued by other companies earn a <MarketYieldText> rate of "
     "return. If the bond is currently selling for <BondPriceText>, what is the modified "
     "duration (in half-years) of this bond?"},
    {1204, 7,
     "<Corp> has issued a <YearsToMaturityText>-year, semi-annual bond with a coupon rate of "
     "<CouponRateText>. Similar bonds issued by other companies earn a return rate of "
     "<MarketYieldText>. If the bond is currently selling for <BondPriceText>, what is the "
     "annualized duration of this bond?"},
    {1207, 7,
     "<Corp> has issued a <YearsToMaturityText>-year semi-annual bond with a coupon rate of "
     "<CouponRateText>. Similar debt issued by other companies earns a rate of return of "
     "<MarketYieldText>. If the bond is currently selling for <BondPriceText>, what is the "
     "convexity (in half-years squared) of this bond?"},
    {1208, 1,
     "What is the annualized convexity (in years squared) of a bond that pays a <CouponRateText> "
     "semi-annual coupon for <YearsToMaturityText> years and is priced at <BondPriceText> if "
     "investors require "
     "a return of <MarketYieldText> on the bond?"},
    {1208, 7,
     "<Corp> has issued a <YearsToMaturityText>-year semi-annual bond with a coupon rate of "
     "<CouponRateText>. Similar debt issued by other companies earns a return rate of "
     "<MarketYieldText>. If the bond is currently selling for <BondPriceText>, what is the "
     "annualized convexity (in years squared) of this bond?"},
    {1205, 1,
     "A <YearsToMaturityText>-year <CouponRateText> semi-annual coupon bond is selling for "
     "<BondPriceText> to yield <MarketYieldText>. The modified duration for the bond is "
     "<ModifiedDurationText> half-years. If yield <DirectionWordText> by "
     "<SignedSmallChangeBPText>, what is "
     "the approximate percentage change in price?"},
    {1206, 1,
     "A <CouponRateText> semi-annual, <YearsToMaturityText>-year bond is selling for "
     "<BondPriceText> to yield <MarketYieldText>. The modified duration of the bond is "
     "<ModifiedDurationText> half-years. What is the price change if required return "
     "<DirectionWordText> by "
     "<SignedSmallChangeBPText>?"},
    {1209, 1,
     "A <CouponRateText>, semi-annual <YearsToMaturityText>-year bond, is selling to yield "
     "<MarketYieldText>. The modified duration is <ModifiedDurationText> half-years and the "
     "convexity is <ConvexityText> (in half-years squared). The convexity is defined as (P+ + "
     "P- - 2 x P) / (P x dy^2) with dy the change in the half-year yield as a decimal. If the "
     "market yield "
     "<DirectionWordText> by <LargeChangeBPText>, what is "
     "the approximate percent price change of the bond?"},
    {1210, 1,
     "A <Corp> bond with a required return of <MarketYieldText> sells for <BondPriceText>. "
     "Suppose a <SmallChangeAdjective> increase in yield changes the price of the bond to "
     "<PriceYieldUpText> and a <SmallChangeAdjective> decrease changes the price of the bond "
     "to <PriceYieldDownText>. What is the approximate duration of the bond?"},
    {1210, 3,
     "A <Corp> bond is currently selling for <BondPriceText> with a market return of "
     "<MarketYieldText>. <Name>'s analysis of this bond indicates a fall in yield by "
     "<SignedSmallChangeBPText> increases price to <PriceYieldDownText> and a rise in yield by "
     "<SignedSmallChangeBPText> decreases the price to <PriceYieldUpText>. What is the "
     "approximate duration of this bond?"},
    {1212, 3,
     "A <Corp> bond is currently selling for <BondPriceText> with a market return of "
     "<MarketYieldText>. <Name> examines this bond and finds that a fall in yield by "
     "<SignedSmallChangeBPText> increases price to <PriceYieldDownText> and a rise in yield by "
     "<SignedSmallChangeBPText> decreases the price to <PriceYieldUpText>. What is the "
     "approximate convexity of this bond (defined as (P+ + P- - 2 x P) / (P x dy^2) with dy the "
     "change in yield as a decimal)?"},
    {1211, 1,
     "A bond pays a <CouponRateText> semi-annual coupon for <YearsToMaturityText> years and is "
     "priced at <BondPriceText>. Assume investors require a return of <MarketYieldText> on the "
     "bond. A decrease in yield of <SignedSmallChangeBPText> increases price to "
     "<PriceYieldDownText>. Calculate the corresponding price, to the cent, when the yield "
     "increases by the same amount and use it to find the approximate duration of the bond."},
    {1213, 1,
     "A bond pays a <CouponRateText> semi-annual coupon for <YearsToMaturityText> years and is "
     "priced at <BondPriceText>. Assume investors require a return of <MarketYieldText> on the "
     "bond. A decrease in yield of <SignedSmallChangeBPText> increases the price to "
     "<PriceYieldDownText>. Calculate the corresponding price, to the cent, when the yield "
     "increases by the same amount and use it to find the approximate convexity (defined as (P+ + "
     "P- - 2 x P) / (P x dy^2) with dy the change in yield as a decimal)."},
    {1213, 3,
     "Your broker offers you a bond that sells for <BondPriceText>. This issue pays a "
     "<CouponRateText> semi-annual coupon and matures in <YearsToMaturityText> years. Similar "
     "issues have a required rate of return of <MarketYieldText>. As an experienced investor you "
     "are interested in the approximate convexity of the bond. Analysis of the bond shows that if "
     "yield decreases by <SignedSmallChangeBPText> bond price increases to <PriceYieldDownText>. "
     "Find the bond price, to the cent, if yield increases by the same amount and use it to "
     "calculate approximate convexity (defined as (P+ + P- - 2 x P) / (P x dy^2) with dy the "
     "change in yield as a decimal)."},
};

TEST_F(BondVolatilityWordings, QuotedWordingsReadExactly) {
    ExpectReadAsQuoted(kQuoted);
    // Reading every quoted wording must raise no message box.
    EXPECT_TRUE(dialogs.Texts().empty());
}

// The four measures that share the stories of the duration: its wordings with the measure put
// in, and the sentences first written apart. Each edit takes the duration's sentence (as worded
// here) to the measure's own.
TEST_F(BondVolatilityWordings, TheOtherMeasuresTellTheStoriesOfTheDuration) {
    struct Measure {
        std::int16_t id;
        const char* name;
    };
    // A change applied only at one id and wording, after the measure's name is put in. Both sides
    // go through Fill first, so they may hold placeholders.
    struct Edit {
        std::int16_t id;
        std::int16_t wording;
        const char* from;
        const char* to;
    };
    const Edit edits[] = {
        {1203, 1, " on the debt?", " on the bond?"},
        {1204, 1, " on the debt?", " on the bond?"},
        {1207, 1, " on the debt?", " on the bond?"},
        {1208, 1, " on the debt?", " on the bond?"},
    };
    // Each of the four measures, named as it should replace "duration".
    for (const Measure& m :
         {Measure{1203, "modified duration (in half-years)"}, Measure{1204, "annualized duration"},
          Measure{1207, "convexity (in half-years squared)"},
          Measure{1208, "annualized convexity (in years squared)"}}) {
        // Wording 7 is skipped because those stories differ from the duration's beyond the
        // measure's name.
        for (std::int16_t wording = 1; wording <= 10; ++wording) {
            if (wording == 7) {
                continue; // quoted whole above
            }
            SCOPED_TRACE(testing::Message() << m.id << " wording " << wording);
            const std::string duration = Question(1202, wording);
            // Exactly one occurrence, so the replacement below changes the one question phrase and
            // nothing else.
            ASSERT_EQ(Count(duration, "the duration of"), 1u) << duration;
            std::string expected =
                ReplaceAll(duration, "the duration of", std::string("the ") + m.name + " of");
            for (const Edit& e : edits) {
                if (e.id == m.id && e.wording == wording) {
                    const std::string from = Fill(e.from);
                    // The text to edit must be present, so an edit that no longer matches fails
                    // here instead of being skipped silently.
                    ASSERT_NE(expected.find(from), std::string::npos) << expected;
                    expected = ReplaceAll(expected, from, Fill(e.to));
                }
            }
            // The measure's own question must equal the duration's question with the name put in
            // and the edits made.
            EXPECT_EQ(Question(m.id, wording), expected);
        }
    }
}

// The convexity's stories are the duration's, the convexity defined where it is asked for.
TEST_F(BondVolatilityWordings, ConvexityFromBothPricesTellsTheStoriesOfDuration) {
    const std::string defined = " (defined as (P+ + P- - 2 x P) / (P x dy^2) with dy the change "
                                "in yield as a decimal)";
    // Wordings 1 and 4 of 1210 and 1212 differ only in the measure and its definition.
    for (const std::int16_t wording : {std::int16_t{1}, std::int16_t{4}}) {
        SCOPED_TRACE(wording);
        std::string expected =
            ReplaceAll(Question(1210, wording), "approximate duration", "approximate convexity");
        // The definition goes just before the final character: "Calculate the approximate duration
        // of this bond." becomes "Calculate the approximate convexity of this bond (defined as
        // ...)."
        expected.insert(expected.size() - 1, defined);
        EXPECT_EQ(Question(1212, wording), expected);
    }
}

// Each row lists the placeholders a further wording must give, in order, and the sentence it must
// end with. Ids 1203, 1204, 1207 and 1208 are missing because they are derived from 1202, and the
// quoted rows are missing because they are read exactly.
constexpr FurtherWording kFurther[] = {
    {1200, 2,
     "<Corp><YearsToMaturityText><CouponRateText><BondPriceText><MarketYieldText>"
     "<DirectionWordText>",
     "What is the price value of a basis point if market yield <DirectionWordText> by one basis "
     "point?"},
    {1200, 3,
     "<YearsToMaturityText><CouponPaymentText><BondPriceText><MarketYieldText>"
     "<DirectionWordText>",
     "If the required return <DirectionWordText> by one basis point, what is the price value of "
     "a basis point?"},
    {1200, 4,
     "<Corp><YearsToMaturityText><CouponPaymentText><BondPriceText><MarketYieldText>"
     "<DirectionWordText>",
     "If investors require a return of <MarketYieldText> on similar bonds, what is the price "
     "value of a basis point if the required return <DirectionWordText> by one basis point?"},
    {1200, 5,
     "<DirectionWordText><YearsToMaturityText><CouponPaymentText><BondPriceText>"
     "<MarketYieldText>",
     "What is the price value of a basis point if yield <DirectionWordText> by one basis point?"},
    {1201, 2,
     "<Corp><YearsToMaturityText><CouponRateText><BondPriceText><MarketYieldText>"
     "<DirectionWordText><SignedSmallChangeBPText>",
     "What is the percent price change of a basis point if yield <DirectionWordText> by "
     "<SignedSmallChangeBPText>?"},
    {1201, 3,
     "<YearsToMaturityText><CouponPaymentText><BondPriceText><MarketYieldText>"
     "<DirectionWordText><SignedSmallChangeBPText>",
     "If required return <DirectionWordText> by <SignedSmallChangeBPText>, what will be the % "
     "price change of a basis point?"},
    {1201, 4,
     "<Corp><YearsToMaturityText><CouponRateText><BondPriceText><MarketYieldText>"
     "<DirectionWordText><SignedSmallChangeBPText>",
     "If investors require a return of <MarketYieldText> on similar debt, what is the % price "
     "change of a basis point if yield <DirectionWordText> by <SignedSmallChangeBPText>?"},
    {1201, 5,
     "<DirectionWordText><SignedSmallChangeBPText><YearsToMaturityText><CouponPaymentText>"
     "<BondPriceText><MarketYieldText>",
     "What is the percent price change of a basis point if required return <DirectionWordText> "
     "by <SignedSmallChangeBPText>?"},
    {1202, 2, "<Corp><BondPriceText><CouponRateText><YearsToMaturityText><MarketYieldText>",
     "Assuming a <MarketYieldText> required rate of return, what is the duration of this bond?"},
    {1202, 3, "<Corp><YearsToMaturityText><BondPriceText><CouponRateText><MarketYieldText>",
     "What is the duration of this bond?"},
    {1202, 4,
     "<financial newspaper><Corp><BondPriceText><CouponRateText><YearsToMaturityText>"
     "<MarketYieldText>",
     "Assuming a <MarketYieldText> required rate of return, what is the duration of this bond?"},
    {1202, 5, "<Name><YearsToMaturityText><Corp><CouponRateText><MarketYieldText><BondPriceText>",
     "What is the duration of the bond?"},
    {1202, 6, "<Corp><CouponRateText><YearsToMaturityText><BondPriceText><MarketYieldText>",
     "If investors require a <MarketYieldText> return, what is the duration of the bond?"},
    {1202, 7, "<Corp><YearsToMaturityText><CouponRateText><MarketYieldText><BondPriceText>",
     "If the bond is currently selling for <BondPriceText>, what is the duration of this bond?"},
    {1202, 8, "<CouponRateText><YearsToMaturityText><BondPriceText><MarketYieldText>",
     "Find the duration of the bond."},
    {1202, 9,
     "<brokerage firm><BondPriceText><CouponRateText><YearsToMaturityText><MarketYieldText>",
     "What is the duration of the bond?"},
    {1202, 10, "<Corp><CouponRateText><BondPriceText><YearsToMaturityText><MarketYieldText>",
     "What is the duration of the new issue?"},
    {1205, 2,
     "<Corp><YearsToMaturityText><CouponRateText><MarketYieldText><BondPriceText>"
     "<ModifiedDurationText><DirectionWordText><SignedSmallChangeBPText>",
     "What is the percent price change of a basis point if yield <DirectionWordText> by "
     "<SignedSmallChangeBPText>?"},
    {1205, 3,
     "<YearsToMaturityText><CouponPaymentText><MarketYieldText><BondPriceText>"
     "<ModifiedDurationText><DirectionWordText><SignedSmallChangeBPText>",
     "If yield <DirectionWordText> by <SignedSmallChangeBPText>, what is the % price change of a "
     "basis point?"},
    {1205, 4,
     "<Corp><YearsToMaturityText><CouponRateText><BondPriceText><ModifiedDurationText>"
     "<MarketYieldText><DirectionWordText><SignedSmallChangeBPText>",
     "If investors require a return of <MarketYieldText> on similar bonds, what will the % price "
     "change of a basis point be if yield <DirectionWordText> by <SignedSmallChangeBPText>?"},
    {1205, 5,
     "<DirectionWordText><SignedSmallChangeBPText><YearsToMaturityText><CouponPaymentText>"
     "<BondPriceText><MarketYieldText><ModifiedDurationText>",
     "What is the percent price change of a basis point if the required return "
     "<DirectionWordText> by <SignedSmallChangeBPText>?"},
    {1206, 2,
     "<Corp><YearsToMaturityText><CouponPaymentText><MarketYieldText><BondPriceText>"
     "<ModifiedDurationText><DirectionWordText><SignedSmallChangeBPText>",
     "What is the price change if market yield <DirectionWordText> by "
     "<SignedSmallChangeBPText>?"},
    {1206, 3,
     "<YearsToMaturityText><CouponPaymentText><MarketYieldText><BondPriceText>"
     "<ModifiedDurationText><DirectionWordText><SignedSmallChangeBPText>",
     "If yield <DirectionWordText> by <SignedSmallChangeBPText>, what is the price change?"},
    {1206, 4,
     "<Corp><YearsToMaturityText><CouponRateText><BondPriceText><ModifiedDurationText>"
     "<MarketYieldText><DirectionWordText><SignedSmallChangeBPText>",
     "If investors require a return of <MarketYieldText> on similar debt, what is the price "
     "change if yield <DirectionWordText> by <SignedSmallChangeBPText>?"},
    {1206, 5,
     "<DirectionWordText><SignedSmallChangeBPText><YearsToMaturityText><CouponPaymentText>"
     "<BondPriceText><MarketYieldText><ModifiedDurationText>",
     "What is the price change if the required return <DirectionWordText> by "
     "<SignedSmallChangeBPText>?"},
    {1209, 2,
     "<Corp><BondPriceText><ConvexityText><ModifiedDurationText><DirectionWordText>"
     "<LargeChangeBPText>",
     "If the required return <DirectionWordText> by <LargeChangeBPText>, what is the approximate "
     "percent price change of the new issue?"},
    {1209, 3,
     "<Name><YearsToMaturityText><CouponPaymentText><ModifiedDurationText><ConvexityText>"
     "<DirectionWordText><LargeChangeBPText>",
     "What is the approximate percent price change of the debt if yield <DirectionWordText> by "
     "<LargeChangeBPText>?"},
    {1209, 4,
     "<Corp><BondPriceText><DirectionWordText><LargeChangeBPText><ConvexityText>"
     "<ModifiedDurationText>",
     "If the required return <DirectionWordText> by <LargeChangeBPText>, what is the approximate "
     "percent price change of the bond?"},
    {1209, 5,
     "<DirectionWordText><LargeChangeBPText><BondPriceText><MarketYieldText><ConvexityText>"
     "<ModifiedDurationText>",
     "What is the approximate percent price change of the bond if market yield "
     "<DirectionWordText> by <LargeChangeBPText>?"},
    {1210, 2,
     "<Male><SmallChangeAdjective><PriceYieldUpText><PriceYieldDownText><BondPriceText>"
     "<MarketYieldText>",
     "What is the approximate duration of the bond?"},
    {1210, 4,
     "<Corp><BondPriceText><SignedSmallChangeBPText><PriceYieldUpText><PriceYieldDownText>",
     "Calculate the approximate duration of this bond."},
    {1210, 5,
     "<Name><brokerage firm><Corp><SmallChangeAdjective><PriceYieldUpText>"
     "<PriceYieldDownText><BondPriceText><MarketYieldText>",
     "What is the approximate duration of the bond?"},
    {1211, 2,
     "<Corp><BondPriceText><MarketYieldText><CouponPaymentText><YearsToMaturityText>"
     "<SignedSmallChangeBPText><PriceYieldUpText>",
     "Find the approximate duration by calculating the corresponding bond price, to the cent, "
     "when the required return decreases by the same amount."},
    {1211, 3,
     "<BondPriceText><CouponRateText><YearsToMaturityText><MarketYieldText>"
     "<SignedSmallChangeBPText><PriceYieldDownText>",
     "Find the bond price, to the cent, if yield increases by the same amount and use it to "
     "calculate approximate duration."},
    {1211, 4,
     "<financial newspaper><Corp><BondPriceText><MarketYieldText><CouponRateText>"
     "<YearsToMaturityText><SignedSmallChangeBPText><PriceYieldUpText>",
     "Calculate the corresponding price, to the cent, if interest rates were to fall by the same "
     "amount and use it to find the approximate duration of the bond."},
    {1211, 5,
     "<Name><YearsToMaturityText><Corp><SignedSmallChangeBPText><PriceYieldDownText>"
     "<CouponRateText><BondPriceText><MarketYieldText>",
     "What is the approximate duration of the bond?"},
    {1212, 2,
     "<Female><SmallChangeAdjective><PriceYieldUpText><PriceYieldDownText><BondPriceText>"
     "<MarketYieldText>",
     "What is the approximate convexity of the bond (defined as (P+ + P- - 2 x P) / (P x dy^2) "
     "with dy the change in yield as a decimal)?"},
    {1212, 5,
     "<Name><brokerage firm><Corp><SmallChangeAdjective><PriceYieldUpText>"
     "<PriceYieldDownText><BondPriceText><MarketYieldText>",
     "What is the approximate convexity of the bond (defined as (P+ + P- - 2 x P) / (P x dy^2) "
     "with dy the change in yield as a decimal)?"},
    {1213, 2,
     "<Corp><BondPriceText><MarketYieldText><CouponRateText><YearsToMaturityText>"
     "<SignedSmallChangeBPText><PriceYieldUpText>",
     "Find the approximate convexity (defined as (P+ + P- - 2 x P) / (P x dy^2) with dy the change "
     "in yield as a decimal) by calculating the corresponding bond price, to "
     "the cent, when the required return decreases by the same amount."},
    {1213, 4,
     "<financial newspaper><Corp><BondPriceText><MarketYieldText><CouponRateText>"
     "<YearsToMaturityText><SignedSmallChangeBPText><PriceYieldUpText>",
     "Calculate the corresponding price, to the cent, if interest rates were to fall by the same "
     "amount and use it to find approximate convexity (defined as (P+ + P- - 2 x P) / (P x dy^2) "
     "with dy the change in yield as a decimal)."},
    {1213, 5,
     "<Name><YearsToMaturityText><Corp><SignedSmallChangeBPText><PriceYieldDownText>"
     "<CouponRateText><BondPriceText><MarketYieldText>",
     "What is the approximate convexity of the bond (defined as (P+ + P- - 2 x P) / (P x dy^2) "
     "with dy the change in yield as a decimal)?"},
};

TEST_F(BondVolatilityWordings, FurtherWordingsGiveTheirTextsInOrderAndEndWithTheirQuestion) {
    // Nine of the duration, four each of 1200, 1201, 1205, 1206, 1209 and 1211, three of 1210,
    // two of 1212 and three of 1213; the others are quoted above or told as another's.
    EXPECT_EQ(std::size(kFurther), 9u + 6u * 4u + 3u + 2u + 3u);
    for (const FurtherWording& w : kFurther) {
        SCOPED_TRACE(testing::Message() << w.id << " wording " << w.wording);
        const std::string text = Question(w.id, w.wording);
        // Nothing beyond the listed texts. The stories of two neighbouring prices say "increases"
        // and "decreases" in fixed words; the direction test below covers them.
        ASSERT_NO_FATAL_FAILURE(
            ExpectGivesInOrderAndAsks(text, w, w.id >= 1210 ? "<DirectionWordText>" : ""));
        // One blank between sentences, also after the opening sentence of the fifth wordings
        // that begin with the change.
        const bool opensWithTheChange =
            w.wording == 5 &&
            (w.id == 1200 || w.id == 1201 || w.id == 1205 || w.id == 1206 || w.id == 1209);
        // No double blank anywhere in the question, wherever the sentences are joined.
        EXPECT_EQ(Count(text, "  "), 0u) << text;
        if (opensWithTheChange) {
            // The fifth wordings that open with the change follow it with the bond. In 1209 the
            // opening is a statement ending in ".", and in the others it is a question ending in
            // "?".
            EXPECT_NE(text.find(w.id == 1209 ? ". The bond is currently trading at"
                                             : "? The bond matures in"),
                      std::string::npos)
                << text;
        }
    }
    EXPECT_TRUE(dialogs.Texts().empty());
}

TEST_F(BondVolatilityWordings, NoWordingQuotesTheAnswerOfItsSubTopic) {
    for (const std::int16_t id : kVolatilityIds) {
        // Every wording of every id, up to ten for the ids that have them.
        for (std::int16_t wording = 1; wording <= WordingsOf(id); ++wording) {
            EXPECT_EQ(Question(id, wording).find(AnswerOf(id)), std::string::npos)
                << id << " wording " << wording << " quotes " << AnswerOf(id);
        }
    }
}

// The direction is the draw's: a rise reads "increases" wherever a fall read "decreases", and
// the stories that do not name a direction read the same either way.
TEST_F(BondVolatilityWordings, TheDirectionWordFollowsTheDraw) {
    // Every question under the fixture's fall, stored in id and then wording order; k below walks
    // the same order, so falling[k] is the same wording read under the rise.
    std::vector<std::string> falling;
    for (const std::int16_t id : kVolatilityIds) {
        for (std::int16_t wording = 1; wording <= WordingsOf(id); ++wording) {
            falling.push_back(Question(id, wording));
        }
    }
    // Redraws as a rise with the same sizes: the signed small change becomes +8 and the large
    // change +170, and their texts read as before because formatting drops the sign.
    problem.m_YieldDirection = 1;
    problem.m_DirectionWord = "increases";
    problem.m_SignedSmallChangeBP = 8;
    problem.m_LargeChangeBP = 170;
    // Must run again, or the questions would still read the fall's texts.
    problem.FormatForVars();
    std::size_t k = 0;
    for (const std::int16_t id : kVolatilityIds) {
        // The five ids whose stories take their direction from the draw.
        const bool namesTheDirection =
            id == 1200 || id == 1201 || id == 1205 || id == 1206 || id == 1209;
        for (std::int16_t wording = 1; wording <= WordingsOf(id); ++wording, ++k) {
            SCOPED_TRACE(testing::Message() << id << " wording " << wording);
            const std::string rising = Question(id, wording);
            if (namesTheDirection) {
                // The fall's question must contain "decreases", or the swap below would compare
                // two identical texts and prove nothing.
                EXPECT_GT(Count(falling[k], "decreases"), 0u) << falling[k];
                // Every "decreases" turns into "increases", and nothing else changes.
                EXPECT_EQ(rising, ReplaceAll(falling[k], "decreases", "increases"));
            } else {
                // The other ids read the same under both draws, including the two-price stories
                // whose "increases" and "decreases" are fixed words.
                EXPECT_EQ(rising, falling[k]);
            }
        }
    }
}

TEST_F(BondVolatilityWordings, ARepeatedNameIsTheSameEntryEachTime) {
    // Rows give an id, a wording, a placeholder and how often it appears; "<Male>" and "<Female>"
    // appear once each, in the opening sentence.
    ExpectOccurrences({
        {1200, 2, "<Corp>", 2},
        {1201, 2, "<Corp>", 2},
        {1211, 5, "<Name>", 2},
        {1213, 5, "<Name>", 2},
        {1201, 1, "<YearsToMaturityText>", 2},
        {1210, 2, "<Male>", 1},
        {1212, 2, "<Female>", 1},
    });
    // After the male name, the story goes on with "He"; after the female name in 1212, it goes on
    // with "She".
    EXPECT_NE(Question(1210, 2).find(". He notes"), std::string::npos);
    EXPECT_NE(Question(1212, 2).find(". She notes"), std::string::npos);
}

TEST_F(BondVolatilityWordings, NumbersOutsideTheWordingsShowAPlainBoxAndGiveNoText) {
    for (const std::int16_t id : kVolatilityIds) {
        // Cast back because adding 1 promotes the 16-bit value to int; for the ten-wording ids
        // this equals 11 and is tested twice.
        const std::int16_t past = static_cast<std::int16_t>(WordingsOf(id) + 1);
        for (const std::int16_t wording :
             {past, std::int16_t{11}, std::int16_t{0}, std::int16_t{-1}}) {
            ExpectAPlainBoxAndNoText(id, wording, "CBV");
        }
    }
}

// --- Every id ---------------------------------------------------------------------------------

using BondQuestions = test::MarovinTest;

// Drawn bonds, both directions among them: every wording of the class reads as a question.
TEST_F(BondQuestions, EveryWordingOfEveryIdGivesAQuestion) {
    // A real name list, so the drawn bonds have real names to put in.
    CNameList names;
    // The three sub-topic ranges: 1000 to 1007, 1100 to 1107 and 1200 to 1213.
    const std::int16_t firstIds[] = {1000, 1100, 1200};
    const std::int16_t lastIds[] = {1007, 1107, 1213};
    bool rise = false;
    bool fall = false;
    // Six bonds are drawn, and the flags record whether at least one rise and one fall came up
    // among them.
    for (int draw = 0; draw < 6; ++draw) {
        TestableCBV bond;
        // The list is attached before InitForVars draws the bond's figures.
        bond.SetListObject(&names);
        bond.InitForVars();
        bond.FormatForVars();
        rise = rise || bond.m_YieldDirection == 1;
        fall = fall || bond.m_YieldDirection == -1;
        for (std::size_t range = 0; range < std::size(firstIds); ++range) {
            for (std::int16_t id = firstIds[range]; id <= lastIds[range]; ++id) {
                bond.setTemplateId(id);
                // NumProbs is read after setTemplateId, so the bound is the wording count of the
                // current id.
                for (std::int16_t wording = 1; wording <= bond.NumProbs(); ++wording) {
                    SCOPED_TRACE(testing::Message()
                                 << "draw " << draw << ", " << id << " wording " << wording);
                    bond.setProblemChoice(wording);
                    const std::string text = bond.GenerateQuestion();
                    EXPECT_FALSE(text.empty());
                    // The question must be one line of text, with no tabs, carriage returns or
                    // line feeds.
                    EXPECT_EQ(text.find_first_of("\t\r\n"), std::string::npos);
                    EXPECT_EQ(text.find("   "), std::string::npos);
                    // Asking twice must give the same text, so choosing a wording reads the drawn
                    // bond and changes none of its figures.
                    EXPECT_EQ(bond.GenerateQuestion(), text) << "a wording draws nothing";
                }
            }
        }
    }
    // Both directions must have come up among the six draws.
    EXPECT_TRUE(rise && fall);
    // No wording of any id may raise a message box.
    EXPECT_TRUE(dialogs.Shown().empty());
}

TEST_F(BondQuestions, IdsBetweenTheSubTopicsAreAnInternalError) {
    const Message unknown{"BV1:GenerateQuestion: Unknown template id", "Marovin internal error",
                          MsgButtons::Ok, MsgIcon::Critical};
    // The first id below and just past each sub-topic range: 999, 1008, 1099, 1108, 1199 and 1214.
    for (const std::int16_t id : {std::int16_t{999}, std::int16_t{1008}, std::int16_t{1099},
                                  std::int16_t{1108}, std::int16_t{1199}, std::int16_t{1214}}) {
        SCOPED_TRACE(id);
        // Cleared for each id, so the comparison below sees only the box this id raised.
        dialogs.Clear();
        // A bond with no figures drawn: the unknown id is reported and no question text is
        // produced.
        TestableCBV bond;
        bond.setTemplateId(id);
        bond.setProblemChoice(1);
        EXPECT_EQ(bond.GenerateQuestion(), "");
        // Exactly one box, the internal-error message, per unknown id.
        EXPECT_EQ(dialogs.Shown(), std::vector<Message>{unknown});
    }
}

} // namespace
} // namespace marovin::cbv_wordings_volatility_test
