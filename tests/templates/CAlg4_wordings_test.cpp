/*
 * Checks the question texts of ids 1800 to 1813 against a fixture bond whose figures all print
 * differently. It checks each text member as FormatForVars prints it, wordings quoted whole, and
 * the others by the order of their figures and by their closings and openings. It also checks the
 * clauses that the tree, volatility and market convexity wordings must each carry once. The
 * fixture maps each placeholder to its expected text in inserts; the WordingTestOf helpers
 * (Insert, Fill, Question and the Expect functions) read that map to fill placeholders and to ask
 * the questions. A help-page test ties two clauses to their quotations in Help9.htm, and a regex
 * lists slips that no wording may carry.
 */
#include "templates/TestableCAlg4.h"
#include "templates/TemplateBase.h"
#include "templates/WordingTest.h"

#include <cstdint>
#include <fstream>
#include <regex>
#include <string>

namespace marovin::calg4_wordings_test {
namespace {

using test::FurtherWording;
using test::kCorpIdx;
using test::kFemaleIdx;
using test::kMaleIdx;
using test::kNameIdx;
using test::kNewspaper;
using test::QuotedWording;
using test::TestableCAlg4;

// Placeholders of the wording lists and the text each stands for in the fixture's bond. The
// figures are chosen so that none is found inside another.
class CallableWordings : public test::WordingTestOf<TestableCAlg4> {
protected:
    // Sets the figures the wordings print, then calls FormatForVars so that the text members
    // exist; the tests read both the members and inserts.
    CallableWordings() {
        callable::CallableBondProblem& b = problem.m_Bond;
        // The names use the shared test indices, so the named placeholders below resolve through
        // the same list.
        b.corpIdx = kCorpIdx;
        b.nameIdx = kNameIdx;
        b.maleIdx = kMaleIdx;
        b.femaleIdx = kFemaleIdx;
        // 23 and 17 lie outside the ranges a draw gives (10 to 12 years, 4 or 5 tree years); only
        // text is checked here, and these numbers read apart from every other figure.
        b.years = 23;
        b.treeYears = 17;
        // The coupon matches the rate: 1000 * 9.25% / 2 = 46.25 a half-year.
        b.couponRate = 9.25f;
        b.coupon = 46.25f;
        b.yield = 8.63f;
        // Par value has no placeholder; the wordings write $1000 into their own text.
        b.parValue = 1000.0f;
        // The price prints in cents with a dollar sign, and no thousands separator, as $1058.64.
        b.price = 1058.64f;
        // The call price prints as whole dollars, $1092, unlike the price in cents.
        b.callPrice = 1092.0f;
        // Years to call is a float, yet it prints as the whole number 14.
        b.yearsToCall = 14.0f;
        // The shift prints with its unit, 8 basis points, which is what the slip regex below
        // checks against.
        b.rateShift = 8;
        // A rise in yield lowers the price and a fall raises it, as the wordings describe.
        b.priceYieldUp = 1052.3f;
        b.priceYieldDown = 1065.08f;
        // Duration and convexity print to two decimals, with no unit.
        b.modifiedDuration = 6.85f;
        b.convexity = 58.09f;
        // Growth rate and volatility print as percentages.
        b.growthRate = 5.38f;
        b.volatility = 50.71f;
        // The tree factors u, d, a and p print to four decimals, the precision the volatility
        // wordings ask students to round to.
        b.upFactor = 1.4401f;
        b.downFactor = 0.6993f;
        b.growthFactor = 1.0273f;
        b.upProbability = 0.4498f;
        // Call and bond values print in cents with a dollar sign.
        b.callValue = 3.56f;
        b.bondValue = 1095.81f;
        // The values of the option problems print to four decimals with a dollar sign.
        b.optCallValue = 5.2031f;
        b.optBondValue = 1063.4392f;
        b.optCallableValue = 1058.2961f;
        b.optCallValueUp = 4.8765f;
        b.optBondValueUp = 1060.1538f;
        b.optCallValueDown = 5.5629f;
        b.optBondValueDown = 1066.7708f;
        // Delta and gamma print as the digits set here, with no unit.
        b.deltaUp = 0.10494f;
        b.gamma = 0.0013579f;
        // Must follow the figures: the text members are built from the values set above.
        problem.FormatForVars();
        // Each placeholder with the exact text it must become; the named placeholders come from
        // the name list, and the brokerage firm and newspaper from test constants.
        inserts = {
            {"<Y>", "23"},
            {"<TY>", "17"},
            {"<CR>", "9.25%"},
            {"<C>", "$46.25"},
            {"<Yld>", "8.63%"},
            {"<P>", "$1058.64"},
            {"<CP>", "$1092"},
            {"<YTC>", "14"},
            {"<S>", "8 basis points"},
            {"<Up>", "$1052.30"}, // quoted in cents, as the price is
            {"<Down>", "$1065.08"},
            {"<MD>", "6.85"},
            {"<CX>", "58.09"},
            {"<G>", "5.38%"},
            {"<V>", "50.71%"},
            {"<u>", "1.4401"},
            {"<d>", "0.6993"},
            {"<a>", "1.0273"},
            {"<p>", "0.4498"},
            {"<CV>", "$3.56"},
            {"<BV>", "$1095.81"},
            {"<OC>", "$5.2031"},
            {"<OB>", "$1063.4392"},
            {"<OCB>", "$1058.2961"},
            {"<OCU>", "$4.8765"},
            {"<OBU>", "$1060.1538"},
            {"<OCD>", "$5.5629"},
            {"<OBD>", "$1066.7708"},
            {"<D>", "0.10494"},
            {"<Gam>", "0.0013579"},
            {"<corporation>", names.Corp(kCorpIdx)},
            {"<person>", names.Name(kNameIdx)},
            {"<male name>", names.Male(kMaleIdx)},
            {"<female name>", names.Female(kFemaleIdx)},
            {"<brokerage firm>", kBrokerageFirm},
            {"<financial newspaper>", kNewspaper},
        };
    }
};

TEST_F(CallableWordings, TheFixtureBondReadsAsItsPlaceholders) {
    const TestableCAlg4& t = problem;
    // Each text member is paired with its placeholder; the pair holds a reference into problem,
    // which outlives the array.
    const std::pair<const std::string&, const char*> texts[] = {
        {t.m_YearsText, "<Y>"},
        {t.m_TreeYearsText, "<TY>"},
        {t.m_CouponRateText, "<CR>"},
        {t.m_CouponText, "<C>"},
        {t.m_YieldText, "<Yld>"},
        {t.m_PriceText, "<P>"},
        {t.m_CallPriceText, "<CP>"},
        {t.m_YearsToCallText, "<YTC>"},
        {t.m_RateShiftText, "<S>"},
        {t.m_PriceYieldUpText, "<Up>"},
        {t.m_PriceYieldDownText, "<Down>"},
        {t.m_ModifiedDurationText, "<MD>"},
        {t.m_ConvexityText, "<CX>"},
        {t.m_GrowthRateText, "<G>"},
        {t.m_VolatilityText, "<V>"},
        {t.m_UpFactorText, "<u>"},
        {t.m_DownFactorText, "<d>"},
        {t.m_GrowthFactorText, "<a>"},
        {t.m_UpProbabilityText, "<p>"},
        {t.m_CallValueText, "<CV>"},
        {t.m_BondValueText, "<BV>"},
        {t.m_OptCallValueText, "<OC>"},
        {t.m_OptBondValueText, "<OB>"},
        {t.m_OptCallableValueText, "<OCB>"},
        {t.m_OptCallValueUpText, "<OCU>"},
        {t.m_OptBondValueUpText, "<OBU>"},
        {t.m_OptCallValueDownText, "<OCD>"},
        {t.m_OptBondValueDownText, "<OBD>"},
        {t.m_DeltaUpText, "<D>"},
        {t.m_GammaText, "<Gam>"},
    };
    for (const auto& [text, placeholder] : texts) {
        // Insert looks the placeholder up in inserts; for example m_RateShiftText must read 8
        // basis points.
        EXPECT_EQ(text, Insert(placeholder));
    }
    // Checks the fixture's claim that no inserted text occurs inside another, which the order
    // tests below need in order to tell figures apart.
    ExpectNoInsertInsideAnother();
}

// Every wording quoted whole, as the program asks it (slips in the quotes mended: doubled
// blanks, misspelt and missing words, a missing comma or period; see the report of the change).
TEST_F(CallableWordings, QuotedWordingsReadExactly) {
    // Each entry gives an id, a wording number and the whole text with placeholders. Ids 1800 to
    // 1803 are quoted in every wording (1801 in its four) and the later ids in wording 1 only;
    // their other wordings are covered by the order and opening tests.
    const QuotedWording quoted[] = {
        {1800, 1,
         "A $1000 par value bond, with <YTC> years to first call, sells for <P>. The callable bond "
         "pays a semi-annual coupon of <C> and has a call price of <CP>. Find the yield to call "
         "(YTC) of this bond."},
        {1800, 2,
         "<corporation> has just issued <Y>-year, $1000 par value callable bonds for <P>. The "
         "coupon rate on the bonds is <CR> paid on a semi-annual basis. The bonds have a call "
         "option in <YTC> years at a call price of <CP>. What is the yield to call (YTC) on the "
         "bonds?"},
        {1800, 3,
         "You check bond prices with your broker and find that <corporation>'s <Y>-year, $1000 "
         "par value bonds are selling for <P>. The bonds pay a semi-annual coupon of <C>. The "
         "bonds also have a call option that can be exercised in <YTC> years at a price of <CP>. "
         "What is the yield to call (YTC) on the bonds?"},
        {1800, 4,
         "A <corporation> bond carries a call option that can be exercised in <YTC> years at a "
         "call price of <CP>. The bond pays a <C> semi-annual coupon. What is the yield to call "
         "if this bond is currently priced at <P>?"},
        {1800, 5,
         "<person> is considering buying a <corporation> bond. The bond matures in <Y> years and "
         "pays a <C> semi-annual coupon. <corporation> has the option to call the bond after "
         "<YTC> years at a price of <CP>. If <person> bought the bond at <P>, what is the YTC?"},
        {1801, 1,
         "A $1000 par value <corporation> bond is currently selling for <P>. The bond pays a "
         "semi-annual coupon of <C>, and matures in <Y> years. <corporation> has the option to "
         "call the bond in <YTC> years at a price of <CP>. What is the yield to worst on this "
         "bond?"},
        {1801, 2,
         "<corporation> has just issued <Y>-year, $1000 par value callable bonds for <P>. The "
         "coupon rate on the bonds is <CR> paid on a semi-annual basis. The bonds have a call "
         "option in <YTC> years at a call price of <CP>. What is the most conservative yield on "
         "the bonds?"},
        {1801, 3,
         "You check bond prices with your broker <person> and find that <corporation>'s "
         "<Y>-year, $1000 par value bonds are selling for <P>. The bonds pay a semi-annual coupon "
         "of <C>. The bonds also have a call option that can be exercised in <YTC> years at a "
         "price of <CP>. What is the yield to worst on the bonds?"},
        {1801, 4,
         "<female name> wants to get the most conservative estimate of yield on a bond she "
         "purchased. The $1000 par value bond matures in <Y> years and pays a <C> semi-annual "
         "coupon. The bond has a call option at a price of <CP> in <YTC> years. <female name> "
         "bought the bond for <P>. What is her most conservative yield?"},
        {1802, 1,
         "A <corporation> callable bond with a required return of <Yld> sells for <P>. Suppose an "
         "increase in yield of <S> changes the price of the bond to <Up> and a decrease of <S> "
         "changes the price of the bond to <Down>. What is the market duration of the callable "
         "bond?"},
        {1802, 2,
         "<male name> wishes to find the market duration of a callable bond. He observes that "
         "when yield increases by <S> the price of the bond is <Up> and when the yield decreases "
         "by <S> the price of the bond is <Down>. The bond is currently trading at <P> to yield "
         "<Yld>. What is the market duration of the callable bond?"},
        {1802, 3,
         "A <corporation> callable bond is currently selling for <P> with a market return of "
         "<Yld>. <person>'s analysis of this bond indicates a fall in yield by <S> increases "
         "price to <Down> and a rise in yield by <S> decreases the price to <Up>. What is the "
         "market duration of this callable bond?"},
        {1802, 4,
         "A <corporation> callable bond sells for <P>. Analysis of the callable bond indicates "
         "that an increase in yield of <S> changes the price to <Up> and a decrease of <S> "
         "changes the price to <Down>. If the current market return is <Yld>, calculate the "
         "market duration of this callable bond."},
        {1802, 5,
         "<person> is a bond analyst at <brokerage firm> who wants to calculate the market "
         "duration of a <corporation> callable bond. If the required return rises by <S>, price "
         "is <Up> and if required return falls by <S>, price is <Down>. The bond is currently "
         "valued by the market at <P> to yield <Yld>. What is the market duration of the "
         "callable bond?"},
        {1803, 1,
         "A <corporation> callable bond with a required return of <Yld> sells for <P>. Suppose an "
         "increase in yield of <S> changes the price of the bond to <Up> and a decrease of <S> "
         "changes the price of the bond to <Down>. What is the market convexity of the callable "
         "bond (defined as (P+ + P- - 2 x P) / (P x dy^2) with dy the change in yield as a "
         "decimal)?"},
        {1803, 2,
         "<female name> wishes to find the market convexity of a callable bond. She notices that "
         "when yield increases by <S> the price of the bond is <Up> and when the yield decreases "
         "by <S> the price of the bond is <Down>. The callable bond is currently trading at <P> "
         "to yield <Yld>. What is the market convexity of the callable bond (defined as (P+ + P- "
         "- 2 x P) / (P x dy^2) with dy the change in yield as a decimal)?"},
        {1803, 3,
         "A <corporation> callable bond is currently selling for <P> with a market return of "
         "<Yld>. <person> examines this bond and finds that a fall in yield by <S> increases "
         "price to <Down> and a rise in yield by <S> decreases the price to <Up>. What is the "
         "market convexity of this callable bond (defined as (P+ + P- - 2 x P) / (P x dy^2) with "
         "dy the change in yield as a decimal)?"},
        {1803, 4,
         "A <corporation> callable bond sells for <P>. Analysis of the bond indicates that an "
         "increase in yield of <S> changes the price to <Up> and a decrease of <S> changes the "
         "price to <Down>. If the current market return is <Yld>, calculate the market convexity "
         "of this callable bond (defined as (P+ + P- - 2 x P) / (P x dy^2) with dy the change in "
         "yield as a decimal)."},
        {1803, 5,
         "<person> is a bond analyst at <brokerage firm> who wants to find the market convexity "
         "of a <corporation> callable bond. If required return rises by <S>, price is <Up> and "
         "if required return falls by <S>, price is <Down>. The bond is currently valued by the "
         "market at <P> to yield <Yld>. What is the market convexity of the callable bond "
         "(defined as (P+ + P- - 2 x P) / (P x dy^2) with dy the change in yield as a decimal)?"},
        {1804, 1,
         "A bond analyst wishes to calculate the delta of a callable bond. The price of a call "
         "option will change from <OC> to <OCU> when the price of the underlying bond changes "
         "from <OB> to <OBU>. What is the delta of the call option?"},
        {1805, 1,
         "The underlying bond price is <OB>. An increase in interest rates will change the bond "
         "price to <OBU> and a similar decrease in interest rates will change the bond price to "
         "<OBD>. The current value of the call option is <OC>. If interest rates increase, the "
         "call value is <OCU> and if interest rates decrease, the call value is <OCD>. What is "
         "the gamma of the call option?"},
        {1806, 1,
         "A <TY>-year interest rate binomial tree can be used to find the value of a noncallable "
         "bond where u=<u>, d=<d>, a=<a>, p=<p> and the initial interest rate is <Yld>. "
         "Calculate the value of the call option where the <TY>-year semi-annual bond pays a "
         "coupon of <CR> and the call price is <CP>. Each half-year step of the tree discounts "
         "by the factor e^(-r), where r is half the annual rate at its node."},
        {1807, 1,
         "A <TY>-year interest rate binomial tree can be created and used to find noncallable "
         "bond prices on the tree where annual volatility is <V>, the constant annual growth "
         "rate of interest is <G> and the initial interest rate is <Yld>. Calculate the value "
         "of the call option where the <TY>-year semi-annual bond pays a coupon of <CR> and the "
         "call price is <CP>. Each half-year step of the tree discounts by the factor e^(-r), "
         "where r is half the annual rate at its node. Round the tree's factors u, d, p and a "
         "to four decimals before building the tree."},
        {1808, 1,
         "<person>, a bond analyst, constructed a <TY>-year interest rate binomial tree and "
         "calculated noncallable bond prices on the tree where u=<u>, d=<d>, a=<a>, p=<p> and "
         "the initial interest rate is <Yld>. A <TY>-year par-value bond pays a <CR> semi-annual "
         "coupon and can be called at <CP>. Given the noncallable bond prices on the tree, what "
         "does <person> calculate the value of the callable bond to be? Each half-year step of "
         "the tree discounts by the factor e^(-r), where r is half the annual rate at its "
         "node."},
        {1809, 1,
         "A <TY>-year interest rate binomial tree can be created and used to find noncallable "
         "bond prices on the tree where annual volatility is <V>, the constant annual growth "
         "rate of interest is <G> and the initial interest rate is <Yld>. Calculate the value "
         "of the callable bond where the <TY>-year semi-annual bond pays a coupon of <CR> and the "
         "call price is <CP>. Each half-year step of the tree discounts by the factor e^(-r), "
         "where r is half the annual rate at its node. Round the tree's factors u, d, p and a "
         "to four decimals before building the tree."},
        {1810, 1,
         "The intrinsic value of a callable bond is the difference between the noncallable bond "
         "price and the call price. The price of a similar <CR> semi-annual noncallable bond is "
         "<BV>. You estimate the worth of the call option to be <CV> and the call price to be "
         "<CP>. What is the intrinsic value of the call option?"},
        {1811, 1,
         "The time value of a call option on a callable bond is the difference between the "
         "option price and its intrinsic value. The price of a <CR> semi-annual noncallable bond "
         "is <BV>. You estimate that a call option, if the bond was callable, would trade for "
         "<CV>. If the call price was <CP>, what would be the time value of the call option?"},
        {1812, 1,
         "A <Y>-year noncallable bond is currently priced at <OB> with a duration of <MD>. The "
         "price of a comparable callable bond is <OCB>. If delta is <D>, what is the "
         "option-adjusted duration of this callable bond?"},
        {1813, 1,
         "A noncallable bond with a duration of <MD> and a convexity of <CX> is currently "
         "selling for <OB> in the bond market. The price of a comparable callable bond is <OCB>. "
         "If gamma is <Gam> and delta is <D>, what is the option-adjusted convexity of the "
         "callable bond?"},
    };
    // Fills each entry's placeholders from inserts and compares the whole asked question.
    ExpectReadAsQuoted(quoted);
}

// The wordings given by their openings, their figures and their closings: each gives its
// figures in order and ends with its question or instruction, one blank between sentences.
TEST_F(CallableWordings, FurtherWordingsGiveTheirFiguresInOrderAndAsk) {
    // Each entry gives an id, a wording, the placeholders in the order their figures appear, and
    // the text the question must end with. Closings that begin in lower case finish a sentence
    // begun earlier, and 1805 wording 5 ends with a statement rather than a question. With the
    // quoted table, this covers wordings 2 through 5 of every id from 1804 on.
    const FurtherWording further[] = {
        {1804, 2, "<corporation><Y><OC><OCU><OB><OBU>",
         "Calculate the delta of the option on the <corporation> bond."},
        {1804, 3, "<Y><C><OB><OC><OCU><OBU>", "Calculate the delta of the call option."},
        {1804, 4, "<corporation><Y><CR><OB><OBU><OC><OCU>",
         "What is the delta of the call option?"},
        {1804, 5, "<person><OC><OCU><OBU><Y><C><OB>", "Calculate the delta of the call option."},
        {1805, 2, "<Y><OB><OC><OBD><OCD><OBU><OCU>",
         "Calculate the change in delta and use it to find the gamma of the option."},
        {1805, 3, "<financial newspaper><OB><OC><OBU><OCU><OBD><OCD>",
         "Given the interest rate changes, what is the gamma of the option?"},
        {1805, 4, "<corporation><Y><OB><OC><OBU><OCU><OBD><OCD>",
         "Given your interest rate predictions, what is the gamma of the call option, worked "
         "from its change in delta?"},
        {1805, 5, "<OBU><OCU><OBD><OCD><OB><OC>",
         "The original bond and call option values are <OB> and <OC> respectively."},
        {1806, 2, "<corporation><TY><CR><CP><u><d><a><p><Yld>",
         "and the initial interest rate is <Yld>. "
         "Each half-year step of the tree discounts by the factor e^(-r), where r is half the "
         "annual rate at its node."},
        {1806, 3, "<financial newspaper><CR><TY><CP><u><d><a><p><Yld>",
         "what is the value of the call option? "
         "Each half-year step of the tree discounts by the factor e^(-r), where r is half the "
         "annual rate at its node."},
        {1806, 4, "<corporation><TY><CR><CP><u><d><a><p><Yld>",
         "construct the interest rate tree and calculate the value of the call option. "
         "Each half-year step of the tree discounts by the factor e^(-r), where r is half the "
         "annual rate at its node."},
        {1806, 5, "<person><TY><u><d><a><p><Yld><CR><CP>",
         "Using the noncallable bond prices, what does <person> calculate the value of the call "
         "option to be? "
         "Each half-year step of the tree discounts by the factor e^(-r), where r is half the "
         "annual rate at its node."},
        {1807, 2, "<corporation><TY><CR><CP><V><G><Yld>",
         "Using the noncallable bond prices on the tree, calculate the value of the call "
         "option. "
         "Each half-year step of the tree discounts by the factor e^(-r), where r is half the "
         "annual rate at its node. "
         "Round the tree's factors u, d, p and a to four decimals before building the tree."},
        {1807, 3, "<TY><corporation><CR><CP><V><G><Yld>",
         "Use it to find the value of the call option. "
         "Each half-year step of the tree discounts by the factor e^(-r), where r is half the "
         "annual rate at its node. "
         "Round the tree's factors u, d, p and a to four decimals before building the tree."},
        {1807, 4, "<corporation><CP><CR><TY><G><V><Yld>",
         "Based on the noncallable bond values on the tree, what is the value of the call "
         "option? "
         "Each half-year step of the tree discounts by the factor e^(-r), where r is half the "
         "annual rate at its node. "
         "Round the tree's factors u, d, p and a to four decimals before building the tree."},
        {1807, 5, "<TY><V><G><Yld><CR><CP>",
         "Calculate the value of the call option where the <TY>-year semi-annual bond pays a "
         "coupon of <CR> and the call price is <CP>. "
         "Each half-year step of the tree discounts by the factor e^(-r), where r is half the "
         "annual rate at its node. "
         "Round the tree's factors u, d, p and a to four decimals before building the tree."},
        {1808, 2, "<financial newspaper><CR><TY><CP><u><d><a><p><Yld>",
         "what is the value of the callable bond? "
         "Each half-year step of the tree discounts by the factor e^(-r), where r is half the "
         "annual rate at its node."},
        {1808, 3, "<TY><u><d><a><p><Yld><CR><CP>",
         "Calculate the value of the callable bond where the <TY>-year semi-annual bond pays a "
         "coupon of <CR> and the call price is <CP>. "
         "Each half-year step of the tree discounts by the factor e^(-r), where r is half the "
         "annual rate at its node."},
        {1808, 4, "<corporation><TY><CR><CP><u><d><a><p><Yld>",
         "and the initial interest rate is <Yld>. "
         "Each half-year step of the tree discounts by the factor e^(-r), where r is half the "
         "annual rate at its node."},
        {1808, 5, "<corporation><TY><CR><CP><u><d><a><p><Yld>",
         "construct a binomial tree and calculate the value of the callable bond. "
         "Each half-year step of the tree discounts by the factor e^(-r), where r is half the "
         "annual rate at its node."},
        {1809, 2, "<corporation><TY><CR><CP><V><G><Yld>",
         "Using the noncallable bond prices on the tree, calculate the value of the callable "
         "bond. "
         "Each half-year step of the tree discounts by the factor e^(-r), where r is half the "
         "annual rate at its node. "
         "Round the tree's factors u, d, p and a to four decimals before building the tree."},
        {1809, 3, "<TY><corporation><CR><CP><V><G><Yld>",
         "Find the value of the callable bond using the noncallable bond prices on the tree. "
         "Each half-year step of the tree discounts by the factor e^(-r), where r is half the "
         "annual rate at its node. "
         "Round the tree's factors u, d, p and a to four decimals before building the tree."},
        {1809, 4, "<TY><corporation><CP><CR><G><V><Yld>",
         "Based on the noncallable bond values on the tree, what is the value of the callable "
         "bond? "
         "Each half-year step of the tree discounts by the factor e^(-r), where r is half the "
         "annual rate at its node. "
         "Round the tree's factors u, d, p and a to four decimals before building the tree."},
        {1809, 5, "<TY><V><G><Yld><CR><CP>",
         "Calculate the value of the callable bond where the <TY>-year semi-annual bond pays a "
         "coupon of <CR> and the call price is <CP>. "
         "Each half-year step of the tree discounts by the factor e^(-r), where r is half the "
         "annual rate at its node. "
         "Round the tree's factors u, d, p and a to four decimals before building the tree."},
        {1810, 2, "<corporation><TY><BV><CV><CP>",
         "calculate the intrinsic value of the call option."},
        {1810, 3, "<corporation><CR><BV><CP><CV>",
         "What is the intrinsic value of the call option?"},
        {1810, 4, "<corporation><CP><CV><CR><BV>",
         "Calculate the intrinsic value of the call option on the bond."},
        {1810, 5, "<person><corporation><CR><BV><CP><CV>",
         "what is the intrinsic value of the call option on the bond?"},
        {1811, 2, "<corporation><TY><BV><CV><CP>",
         "calculate the time value of the underlying call option."},
        {1811, 3, "<corporation><CR><BV><CP><CV>", "What is the time value of the call option?"},
        {1811, 4, "<corporation><CP><CV><CR><BV>",
         "Calculate the time value of the underlying call."},
        {1811, 5, "<person><corporation><TY><CR><BV><CP><CV>",
         "If the underlying call option is priced at <CV>, what is its time value?"},
        {1812, 2, "<corporation><Y><OB><MD><OCB><D>",
         "what is the option-adjusted duration of the callable bond?"},
        {1812, 3, "<financial newspaper><corporation><Y><OB><MD><OCB><D>",
         "What is the option-adjusted duration of the callable bond?"},
        {1812, 4, "<Y><OB><OCB><D><MD>",
         "what is the option-adjusted duration of the callable bond?"},
        {1812, 5, "<corporation><OB><MD><OCB><D>",
         "Calculate the option-adjusted duration of the callable bond."},
        {1813, 2, "<corporation><Y><OB><MD><CX><OCB><D><Gam>",
         "what is the option-adjusted convexity of the callable bond?"},
        {1813, 3, "<financial newspaper><corporation><Y><OB><MD><CX><OCB><D><Gam>",
         "What is the option-adjusted convexity of the callable bond?"},
        {1813, 4, "<Y><OB><OCB><D><Gam><MD><CX>",
         "what is the option-adjusted convexity of the callable bond?"},
        {1813, 5, "<corporation><OB><MD><CX><OCB><D><Gam>",
         "Calculate the option-adjusted convexity of the callable bond."},
    };
    // AskQuestion() is handed to the helper to produce each text; a fatal failure inside the
    // helper stops the test here instead of letting it run on.
    ASSERT_NO_FATAL_FAILURE(ExpectFurtherWordingsOneBlankApart(further, AskQuestion()));
}

// The openings the wording lists quote, each where its wording begins.
TEST_F(CallableWordings, QuotedOpeningsOpenTheirWordings) {
    // Openings of wordings not quoted whole, though not every such wording has one. Some stop
    // inside a sentence, before a figure or a comma; for example 1806 wording 5 stops at u=, where
    // the fixture's u figure follows.
    const QuotedWording openings[] = {
        {1804, 2, "<corporation> has issued a <Y>-year callable bond. "},
        {1804, 3,
         "Your bond broker offers you a <Y>-year bond with semi-annual coupon payments of <C> at "
         "a price of <OB>. "},
        {1804, 4, "<corporation> has just issued <Y>-year debt. "},
        {1804, 5, "<person>, a derivative analyst, wants to analyze a callable bond. "},
        {1805, 3,
         "Suppose the <financial newspaper> quotes a bond price at <OB> and a call option at "
         "<OC>. "},
        {1805, 4,
         "<corporation> has a <Y>-year bond that sells for <OB>. A call option on the "
         "<corporation> bond sells for <OC>. "},
        {1805, 5,
         "Use the following information to find the change in delta and use it to calculate "
         "the gamma of the call option. "},
        {1806, 2,
         "A <corporation> par value bond with <TY> years to maturity pays a semi-annual coupon at "
         "an annual rate of <CR>. "},
        {1806, 3,
         "The <financial newspaper> quotes a bond that pays a <CR> semi-annual coupon and matures "
         "in <TY> years. "},
        {1806, 4, "<corporation> has a <TY>-year bond that pays a <CR> semi-annual coupon. "},
        {1806, 5,
         "<person>, a bond analyst, constructed a <TY>-year interest rate binomial tree and "
         "calculated noncallable bond prices on the tree where u="},
        {1807, 2,
         "<corporation> has just issued <TY>-year par value bonds. The coupon rate on the bonds "
         "is <CR> paid on a semi-annual basis. "},
        {1807, 3,
         "You check bond prices with your broker and find that a <TY>-year <corporation> bond "
         "pays a <CR> semi-annual coupon. "},
        {1807, 4,
         "A <corporation> bond carries a call option that can be exercised at a call price of "
         "<CP>. The bond pays a <CR> semi-annual coupon"},
        {1807, 5,
         "A <TY>-year interest rate binomial tree can be used to find noncallable bond prices on "
         "the tree when annual volatility is <V>, the constant annual growth rate is <G> and the "
         "initial interest rate is <Yld>. "},
        {1808, 2,
         "The <financial newspaper> quotes a bond that pays a <CR> semi-annual coupon and matures "
         "in <TY> years. "},
        {1808, 3,
         "A <TY>-year interest rate binomial tree can be used to find noncallable bond prices on "
         "the tree when u="},
        {1808, 4,
         "A <corporation> par value bond with <TY> years to maturity pays a semi-annual coupon at "
         "an annual rate of <CR>. "},
        {1808, 5,
         "<corporation> has a <TY>-year bond that pays a <CR> semi-annual coupon. The "
         "<corporation> bond can be called at <CP>. "},
        {1809, 4, "A <TY>-year <corporation> bond carries a call option"},
        {1810, 2,
         "<corporation> has just issued <TY>-year par value callable bonds. Similar non-callable "
         "bonds are currently priced at <BV>. "},
        {1810, 3,
         "You check bond prices with your broker and find that a <corporation> non-callable bond "
         "pays a <CR> semi-annual coupon and is priced at <BV>. "},
        {1810, 4,
         "A <corporation> bond is callable at a call price of <CP>. Your estimate is that the "
         "call option would sell for <CV>. "},
        {1810, 5, "<person> is considering buying a <corporation> callable bond. "},
        {1811, 2,
         "<corporation> has just issued <TY>-year par value callable bonds. Similar noncallable "
         "bonds are currently priced at <BV>. "},
        {1811, 3,
         "You check bond prices with your broker and find that a callable <corporation> bond "
         "pays a <CR> semi-annual coupon and a similar non-callable bond is priced at <BV>. The "
         "bond can be called for a price of <CP>. "},
        {1811, 4,
         "A <corporation> bond is callable at a call price of <CP>. The underlying call option is "
         "worth <CV>. "},
        {1811, 5,
         "<person> is considering buying a <corporation> callable bond. A corresponding "
         "noncallable bond matures in <TY> years, pays a <CR> semi-annual coupon and sells for "
         "<BV>. <corporation> has the option to call the bond at a price of <CP>. "},
        {1812, 2, "<corporation> has just issued <Y>-year noncallable bonds that sell for <OB>. "},
        {1812, 3,
         "You check the <financial newspaper> for bond prices and find that <corporation>'s "
         "<Y>-year noncallable bonds are selling for <OB> with a duration of <MD>. A comparable "
         "callable bond sells for <OCB> and has a delta of <D>. "},
        {1812, 4,
         "Your firm is planning a <Y>-year noncallable bond issue. The par value bond sells for "
         "<OB>. "},
        {1812, 5, "A <corporation> noncallable bond sells for <OB> and has a duration of <MD>. "},
        {1813, 3,
         "You check the <financial newspaper> for bond prices and find that <corporation>'s "
         "<Y>-year noncallable bonds are selling for <OB> with a duration of <MD> and a "
         "convexity of <CX>. A comparable callable bond sells for <OCB> and has a delta of <D> "
         "and a gamma of <Gam>. "},
        {1813, 5,
         "A <corporation> noncallable bond sells for <OB> and has a duration and convexity of "
         "<MD> and <CX> respectively. "},
    };
    for (const QuotedWording& q : openings) {
        SCOPED_TRACE(testing::Message() << q.id << " wording " << q.wording);
        // Asks the question for this id and wording.
        const std::string text = Question(q.id, q.wording);
        // Replaces the opening's placeholders with their texts from inserts.
        const std::string opening = Fill(q.text);
        // substr clips to the question's length, so a question shorter than its opening fails the
        // comparison instead of throwing.
        EXPECT_EQ(text.substr(0, opening.size()), opening);
    }
}

// The trees discount each half-year step by e^(-r), which a textbook tree (1 / (1 + r)) does not;
// convexity is worked without the 1/2 of some textbooks. The questions say so, in the words the
// help page quotes.
const std::string kTreeClause = "Each half-year step of the tree discounts by the factor e^(-r), "
                                "where r is half the annual rate at its node.";
// Kept with its parentheses, as the questions print it; the help-page test strips them before
// searching the page.
const std::string kConvexityClause =
    "(defined as (P+ + P- - 2 x P) / (P x dy^2) with dy the change in yield as a decimal)";

// Counts non-overlapping occurrences, resuming after each match; a clause printed twice counts 2,
// which the tests below reject just as they reject 0.
std::size_t Count(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos;
         at = text.find(part, at + part.size())) {
        ++n;
    }
    return n;
}

TEST_F(CallableWordings, EveryTreeWordingSaysHowTheTreeDiscounts) {
    for (std::int16_t id = 1800; id <= 1813; ++id) {
        problem.setTemplateId(id);
        // Loops to NumProbs, so 1801 stops at its four wordings.
        for (std::int16_t wording = 1; wording <= problem.NumProbs(); ++wording) {
            SCOPED_TRACE(testing::Message() << id << " wording " << wording);
            const std::string text = Question(id, wording);
            // Only the tree ids 1806 to 1809 carry the discounting clause, each exactly once;
            // every other id must leave it out.
            const bool tree = id >= 1806 && id <= 1809;
            EXPECT_EQ(Count(text, kTreeClause), tree ? 1u : 0u) << text;
        }
    }
}

// The volatility wordings leave the factors to the student, and the tree is built from them
// rounded: each says so, and the factors' wordings, which print them rounded, need not.
TEST_F(CallableWordings, EveryVolatilityWordingSaysTheFactorsAreRounded) {
    // 1807 and 1809 must carry this clause once; 1806 and 1808 print u, d, a and p themselves and
    // must not.
    const std::string rounded =
        "Round the tree's factors u, d, p and a to four decimals before building the tree.";
    for (std::int16_t id = 1800; id <= 1813; ++id) {
        problem.setTemplateId(id);
        for (std::int16_t wording = 1; wording <= problem.NumProbs(); ++wording) {
            SCOPED_TRACE(testing::Message() << id << " wording " << wording);
            const std::string text = Question(id, wording);
            // Any other id, the other tree ids included, must carry the rounding clause zero
            // times.
            EXPECT_EQ(Count(text, rounded), id == 1807 || id == 1809 ? 1u : 0u) << text;
        }
    }
}

TEST_F(CallableWordings, EveryMarketConvexityWordingSaysHowConvexityIsDefined) {
    for (std::int16_t id = 1800; id <= 1813; ++id) {
        problem.setTemplateId(id);
        for (std::int16_t wording = 1; wording <= problem.NumProbs(); ++wording) {
            SCOPED_TRACE(testing::Message() << id << " wording " << wording);
            const std::string text = Question(id, wording);
            // Market duration (1802) uses the same figures as 1803 but must not carry the
            // convexity definition; only 1803 does, once.
            EXPECT_EQ(Count(text, kConvexityClause), id == 1803 ? 1u : 0u) << text;
        }
    }
}

// The help page quotes both clauses word for word (its line breaks read as blanks).
TEST_F(CallableWordings, TheHelpPageQuotesTheClausesOfTheQuestions) {
    // The pages live beside the tests' data, in the program's data folder.
    std::ifstream in(test::DataPath("../../data/zavhelp/Help9.htm"));
    // A missing page fails here rather than as two zero counts below.
    ASSERT_TRUE(in);
    std::string page;
    // Reads the page one character at a time and turns every space, newline and carriage return
    // into a space. Any blank that follows a space is dropped, so a clause broken across lines
    // reads as it does in the code. Tabs and all other characters are kept as they are.
    char c = 0;
    while (in.get(c)) {
        const bool blank = c == ' ' || c == '\n' || c == '\r';
        // A blank at the very start is kept, since page is still empty.
        if (!(blank && !page.empty() && page.back() == ' ')) {
            page += blank ? ' ' : c;
        }
    }
    // Drops the first and last characters, the parentheses, because the page quotes the bare
    // definition.
    const std::string convexity = kConvexityClause.substr(1, kConvexityClause.size() - 2);
    // &ldquo; and &rdquo; are the HTML entities for curly quotes; each clause must appear between
    // them exactly once.
    EXPECT_EQ(Count(page, "&ldquo;" + convexity + "&rdquo;"), 1u);
    EXPECT_EQ(Count(page, "&ldquo;" + kTreeClause + "&rdquo;"), 1u);
}

// A number before a noun it qualifies is joined to it ("a 17-year tree", never "a 17 year tree"),
// and no wording prices values or runs a figure into its unit.
TEST_F(CallableWordings, NoWordingCarriesAKnownSlip) {
    // Each alternative is one slip. The \b after year keeps "17 years" from matching while "17
    // year tree" matches, and "a 17-year tree" passes because of its hyphen. The fixture's shift
    // prints as 8 basis points, so "an 8 basis points" would match the article alternative.
    const std::regex slips(R"([0-9] year\b|option adjusted|value of noncallable bond prices|)"
                           R"(\ban? [0-9]+ basis points|analyst constructed|, callable)");
    for (std::int16_t id = 1800; id <= 1813; ++id) {
        problem.setTemplateId(id);
        for (std::int16_t wording = 1; wording <= problem.NumProbs(); ++wording) {
            SCOPED_TRACE(testing::Message() << id << " wording " << wording);
            const std::string text = Question(id, wording);
            std::smatch m;
            // m holds the first match and is printed to show which slip was found; it is empty
            // when nothing matches.
            EXPECT_FALSE(std::regex_search(text, m, slips)) << m.str(0) << " in " << text;
        }
    }
}

TEST_F(CallableWordings, QuestionsReadAgainTheSameWithoutDraws) {
    // The thirteen ids with five wordings; 1801 is left out because it has only four.
    const std::int16_t ids[] = {1800, 1802, 1803, 1804, 1805, 1806, 1807,
                                1808, 1809, 1810, 1811, 1812, 1813};
    // Each of the five wordings of these ids goes to the helper named for asking again without a
    // draw.
    ExpectAskedAgainTheSameWithoutDraws(ids, 5);
    const std::int16_t worst[] = {1801};
    // 1801 is passed on its own with its wording count of four.
    ExpectAskedAgainTheSameWithoutDraws(worst, 4);
}

} // namespace
} // namespace marovin::calg4_wordings_test
