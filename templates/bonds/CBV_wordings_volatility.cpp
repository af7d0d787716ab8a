// The question texts of the bond price volatility sub-topics (1200-1213): five wordings each,
// ten for the duration and convexity measures. Each wording is a list of fragments that JoinText
// puts together (one blank between them, the article before a figure or a name chosen from it).
// A stored problem holds no text: it is worded again from its fields, with the same builders.
//
// The direction of a yield change comes from the direction word of the draw, the same draw the
// answer takes its sign from. The stories that pair two neighbouring prices with a rise and a
// fall (1210-1213) use no direction word: both directions are in them.

#include "templates/bonds/CBV.h"

#include "core/CNameList.h"
#include "templates/QuestionText.h"

namespace marovin {
namespace cbv_wordings_volatility {
namespace {

// Some textbooks halve the approximate convexity (dividing by 2 P dy^2), and a reader who does
// lands on another option: the question says which it means, as the callable bonds' does.
constexpr const char* kConvexityDefined = "(defined as (P+ + P- - 2 x P) / (P x dy^2) with dy the "
                                          "change in yield as a decimal)";

// The convexity that a change of yield is worked with: defined as the approximate convexity's
// questions define it, in the half-years its duration and convexity are measured in, so that a
// reader takes half of it into the price change (not the whole of it, as a halved definition
// would have it).
constexpr const char* kConvexityOfTheChange =
    ". The convexity is defined as (P+ + P- - 2 x P) / (P x dy^2) with dy the change in the "
    "half-year yield as a decimal.";

using Measure = CBV::Measure;

// A number of basis points before the change it measures, as one hyphenated adjective: "a
// 9-basis-point increase", where the count alone reads "by 9 basis points".
std::string AsAdjective(const std::string& basisPoints) {
    // The unit is matched together with its leading blank, so only a count followed by " basis
    // points" is rewritten. A text that is exactly the unit, or that ends in any other way (for
    // example "1 basis point"), fails the test and comes back unchanged.
    constexpr std::string_view kUnit = " basis points";
    // The size test keeps at least one character in front of the unit. Trace: "9 basis points" has
    // 14 characters against the unit's 13 and ends with the unit. substr(0, 1) then keeps "9", and
    // appending gives "9-basis-point".
    if (basisPoints.size() > kUnit.size() && basisPoints.ends_with(kUnit)) {
        return basisPoints.substr(0, basisPoints.size() - kUnit.size()) + "-basis-point";
    }
    // Whatever fails the test is returned as given, so the caller's sentence then shows that plain
    // text in front of "increase" or "rise".
    return basisPoints;
}

// The name of a measure as a question asks for it. The options of the duration and the
// annualized duration carry their unit; the modified duration and the convexities are asked in
// their unit, since a reader who takes them per year (or a convexity per half-year) lands on
// another option.
const char* MeasureName(Measure m) {
    // Each of the five enumerators has a case. The returned name is what MeasureStory puts between
    // "the" and "of", and its bracketed unit travels with it into every story that uses it.
    switch (m) {
    case Measure::Duration:
        return "duration";
    case Measure::ModifiedDuration:
        return "modified duration (in half-years)";
    case Measure::AnnualizedDuration:
        return "annualized duration";
    case Measure::Convexity:
        return "convexity (in half-years squared)";
    case Measure::AnnualConvexity:
        return "annualized convexity (in years squared)";
    }
    // Reached only for a value outside the five enumerators. The empty name then goes into the
    // story as an ordinary fragment.
    return "";
}

// What the shared stories quote of the bond.
struct StoryFacts {
    // The members are references, so a StoryFacts must not outlive the strings it was built from.
    // MeasureQuestion builds it inside the call itself, where names returned by value last until
    // the whole expression ends.
    const std::string& corp;
    const std::string& person;
    const std::string& years;
    const std::string& couponRate;
    const std::string& price;
    const std::string& yield;
};

// The stories of 1202 with the measure put in its one "the ... of". Wording 7 was written for
// each measure apart, and each keeps its own sentences. A number outside 1 to 10 gives "", for
// the builder to report.
std::string MeasureStory(Measure m, std::int16_t probChoice, const StoryFacts& b) {
    // Wordings 1 to 6 and 8 to 10 take the measure's name from MeasureName, so changing a name
    // there reaches nine of the ten stories at once.
    const std::string q = MeasureName(m);
    switch (probChoice) {
    case 1:
        // Wording 1 opens with the question and gives the coupon rate, years, price and yield in
        // that order.
        return JoinText({"What is the", q, "of a bond that pays a", b.couponRate,
                         "semi-annual coupon for", b.years, "years and is priced at", b.price,
                         "if investors require a return of", b.yield,
                         m == Measure::Duration ? "on the debt?" : "on the bond?"});
    case 2:
        return JoinText({b.corp, "has just issued a bond that sells for", b.price,
                         ". The bond pays a semi-annual coupon at an annual rate of", b.couponRate,
                         "and will mature in", b.years, "years. Assuming a", b.yield,
                         "required rate of return, what is the", q, "of this bond?"});
    case 3:
        // The years are joined to "-year" with + before JoinText sees them, so no blank separates
        // the count from its hyphen. The same is done wherever a "-year" phrase follows the years.
        return JoinText({b.corp, "has a", b.years + "-year bond outstanding that is priced at",
                         b.price, ". The bond pays a", b.couponRate,
                         "coupon semi-annually, and similar bonds yield", b.yield, ". What is the",
                         q, "of this bond?"});
    case 4:
        // kFinancialNewspaper and kBrokerageFirm are fixed names used as fragments, in the same
        // places a company name from CorpName would go.
        return JoinText({"The", kFinancialNewspaper, "quotes a", b.corp, "bond at", b.price,
                         ". The bond pays a", b.couponRate, "semi-annual coupon and matures in",
                         b.years, "years. Assuming a", b.yield,
                         "required rate of return, what is the", q, "of this bond?"});
    // Wording 5 is the only story of the ten that names a person, b.person, next to the company.
    case 5:
        return JoinText({b.person, "is considering a", b.years + "-year bond issued by", b.corp,
                         "that pays a semi-annual coupon of", b.couponRate, ". Similar bonds yield",
                         b.yield, ", and the bond sells for", b.price, ". What is the", q,
                         "of the bond?"});
    case 6:
        return JoinText({b.corp, "has a bond outstanding with a", b.couponRate,
                         "semi-annual coupon that matures in", b.years, "years and sells for",
                         b.price, ". If investors require a", b.yield, "return, what is the", q,
                         "of the bond?"});
    case 7:
        // Wording 7 writes out each measure's name itself, with the same bracketed unit
        // MeasureName returns. Renaming a measure in MeasureName therefore leaves this wording
        // unchanged unless it is edited here too.
        switch (m) {
        case Measure::Duration:
            return JoinText({b.corp, "has issued a", b.years + "-year bond with a coupon rate of",
                             b.couponRate,
                             ", paid semi-annually. Comparable bonds of other companies yield",
                             b.yield, ". If the bond is currently selling for", b.price,
                             ", what is the duration of this bond?"});
        case Measure::ModifiedDuration:
            return JoinText({b.corp, "has issued a",
                             b.years + "-year semi-annual bond with a coupon rate of", b.couponRate,
                             ". Similar bonds issued by other companies earn a", b.yield,
                             "rate of return. If the bond is currently selling for", b.price,
                             ", what is the modified duration (in half-years) of this bond?"});
        case Measure::AnnualizedDuration:
            return JoinText(
                {b.corp, "has issued a", b.years + "-year, semi-annual bond with a coupon rate of",
                 b.couponRate, ". Similar bonds issued by other companies earn a return rate of",
                 b.yield, ". If the bond is currently selling for", b.price,
                 ", what is the annualized duration of this bond?"});
        case Measure::Convexity:
            return JoinText({b.corp, "has issued a",
                             b.years + "-year semi-annual bond with a coupon rate of", b.couponRate,
                             ". Similar debt issued by other companies earns a rate of return of",
                             b.yield, ". If the bond is currently selling for", b.price,
                             ", what is the convexity (in half-years squared) of this bond?"});
        case Measure::AnnualConvexity:
            return JoinText({b.corp, "has issued a",
                             b.years + "-year semi-annual bond with a coupon rate of", b.couponRate,
                             ". Similar debt issued by other companies earns a return rate of",
                             b.yield, ". If the bond is currently selling for", b.price,
                             ", what is the annualized convexity (in years squared) of this "
                             "bond?"});
        }
        // Reached only when m is none of the five enumerators. The empty text makes
        // MeasureQuestion report the number as incorrect, the same as for a number outside 1 to
        // 10.
        return "";
    case 8:
        return JoinText({"A bond pays a", b.couponRate, "semi-annual coupon, matures in", b.years,
                         "years and sells for", b.price, ". Investors require a return of", b.yield,
                         "on bonds of similar risk. Find the", q, "of the bond."});
    // Wording 9 names the brokerage in place of the issuing company.
    case 9:
        return JoinText({kBrokerageFirm, "offers a client a bond priced at", b.price,
                         ". The bond pays a", b.couponRate, "semi-annual coupon and matures in",
                         b.years, "years, and similar bonds have a required return of", b.yield,
                         ". What is the", q, "of the bond?"});
    // Wording 10 tells of an issue being sold, so it asks for the measure "of the new issue".
    case 10:
        return JoinText({b.corp, "is issuing a bond with a", b.couponRate,
                         "semi-annual coupon at a price of", b.price, ". This bond will mature in",
                         b.years, "years, and similar bonds have a required rate of return of",
                         b.yield, ". What is the", q, "of the new issue?"});
    // Any other number ends here, including 0 and negative numbers, since probChoice is signed.
    default:
        return "";
    }
}

} // namespace
} // namespace cbv_wordings_volatility

// A change of one basis point, written out in words, in the direction of the draw.
std::string CBV::QuestionPriceValueBasisPoint(std::int16_t probChoice) const {
    // Every wording gives the price and the yield and states the change as "by one basis point",
    // with m_DirectionWordText as the verb. Wordings 1 and 2 give the coupon as a rate, 3 to 5 as
    // a payment.
    switch (probChoice) {
    case 1:
        return JoinText({"A", m_YearsToMaturityText + "-year,", m_CouponRateText,
                         "semi-annual coupon bond is priced at", m_BondPriceText, "to yield",
                         m_MarketYieldText, ". If yield", m_DirectionWordText,
                         "by one basis point, what is the price value of a basis point?"});
    case 2:
        return JoinText({CorpName(), "has a",
                         m_YearsToMaturityText + "-year bond outstanding with a", m_CouponRateText,
                         "coupon paid semi-annually.", CorpName(), "'s bond is priced at",
                         m_BondPriceText, "to yield", m_MarketYieldText,
                         ". What is the price value of a basis point if market yield",
                         m_DirectionWordText, "by one basis point?"});
    // Wordings 3 and 4 name the $1000 par that the coupon payment is paid on.
    case 3:
        return JoinText(
            {"A",
             m_YearsToMaturityText + "-year, $1000 par value bond pays a semi-annual coupon of",
             m_CouponPaymentText, ". The bond is priced at", m_BondPriceText,
             "to give a required return of", m_MarketYieldText, ". If the required return",
             m_DirectionWordText, "by one basis point, what is the price value of a basis point?"});
    case 4:
        return JoinText(
            {CorpName(), "has issued a",
             m_YearsToMaturityText +
                 "-year, $1000 par value bond that pays a semi-annual coupon of",
             m_CouponPaymentText, "and sells for", m_BondPriceText,
             ". If investors require a return of", m_MarketYieldText,
             "on similar bonds, what is the price value of a basis point if the required return",
             m_DirectionWordText, "by one basis point?"});
    // Wording 5 asks its question twice, first as an opener and again at the end, both times with
    // the direction word of the draw.
    case 5:
        return JoinText({"What happens to a bond's price when its yield", m_DirectionWordText,
                         "by one basis point? The bond matures in", m_YearsToMaturityText,
                         "years, pays a semi-annual coupon of", m_CouponPaymentText,
                         "and is priced at", m_BondPriceText, "to yield", m_MarketYieldText,
                         ". What is the price value of a basis point if yield", m_DirectionWordText,
                         "by one basis point?"});
    // A number outside 1 to 5 gets the text of IncorrectProblemNumber in place of a question.
    default:
        return IncorrectProblemNumber();
    }
}

// Wording 1 gives the years twice.
std::string CBV::QuestionPercentPriceChange(std::int16_t probChoice) const {
    // Every wording puts m_SignedSmallChangeBPText after the direction word and "by", then asks
    // for the price change "of a basis point". Wordings 1, 2 and 4 quote the coupon rate; 3 and 5
    // quote the dollar payment.
    switch (probChoice) {
    case 1:
        // The years appear twice here: once in the description of the bond, once in "The N-year
        // bond is currently priced at".
        return JoinText({"A", m_YearsToMaturityText + "-year,", m_CouponRateText,
                         "semi-annual coupon bond is trading to yield", m_MarketYieldText, ". The",
                         m_YearsToMaturityText + "-year bond is currently priced at",
                         m_BondPriceText, ". If market yield", m_DirectionWordText, "by",
                         m_SignedSmallChangeBPText,
                         ", what is the % price change of a basis point?"});
    case 2:
        return JoinText({CorpName(), "has a",
                         m_YearsToMaturityText + "-year bond outstanding with a", m_CouponRateText,
                         "coupon paid semi-annually.", CorpName(), "'s bond is currently priced at",
                         m_BondPriceText, "to yield", m_MarketYieldText,
                         ". What is the percent price change of a basis point if yield",
                         m_DirectionWordText, "by", m_SignedSmallChangeBPText, "?"});
    case 3:
        return JoinText(
            {"A",
             m_YearsToMaturityText + "-year, $1000 par value bond pays a semi-annual coupon of",
             m_CouponPaymentText, ". The bond is priced at", m_BondPriceText,
             "to give a required return of", m_MarketYieldText, ". If required return",
             m_DirectionWordText, "by", m_SignedSmallChangeBPText,
             ", what will be the % price change of a basis point?"});
    case 4:
        return JoinText({CorpName(), "has issued a", m_YearsToMaturityText + "-year bond with a",
                         m_CouponRateText, "semi-annual coupon that sells for", m_BondPriceText,
                         ". If investors require a return of", m_MarketYieldText,
                         "on similar debt, what is the % price change of a basis point if yield",
                         m_DirectionWordText, "by", m_SignedSmallChangeBPText, "?"});
    // Wording 5 opens with the question, describes the bond, and asks the question again with the
    // same change.
    case 5:
        return JoinText(
            {"How does a bond's price respond when its required return", m_DirectionWordText, "by",
             m_SignedSmallChangeBPText, "? The bond matures in", m_YearsToMaturityText,
             "years, pays a semi-annual coupon of", m_CouponPaymentText, "and is priced at",
             m_BondPriceText, "to give a required return of", m_MarketYieldText,
             ". What is the percent price change of a basis point if required return",
             m_DirectionWordText, "by", m_SignedSmallChangeBPText, "?"});
    default:
        // Numbers other than 1 to 5 yield IncorrectProblemNumber's text.
        return IncorrectProblemNumber();
    }
}

// Fills a StoryFacts from the member texts and the chosen company and person names, and hands the
// measure through unchanged. An empty story, which comes from a number outside 1 to 10 or a
// measure with no case, becomes IncorrectProblemNumber's text.
std::string CBV::MeasureQuestion(cbv_wordings_volatility::Measure m,
                                 std::int16_t probChoice) const {
    const std::string text = cbv_wordings_volatility::MeasureStory(
        m, probChoice,
        {CorpName(), PersonName(), m_YearsToMaturityText, m_CouponRateText, m_BondPriceText,
         m_MarketYieldText});
    // The empty string is MeasureStory's only way of reporting a failure, so none of its ten
    // stories may ever come out empty.
    return text.empty() ? IncorrectProblemNumber() : text;
}

// The duration, modified duration, annualized duration and both convexity questions share
// MeasureStory's ten stories and differ only in the measure passed.
std::string CBV::QuestionMacaulayDuration(std::int16_t probChoice) const {
    return MeasureQuestion(cbv_wordings_volatility::Measure::Duration, probChoice);
}

std::string CBV::QuestionModifiedDuration(std::int16_t probChoice) const {
    return MeasureQuestion(cbv_wordings_volatility::Measure::ModifiedDuration, probChoice);
}

std::string CBV::QuestionAnnualizedDuration(std::int16_t probChoice) const {
    return MeasureQuestion(cbv_wordings_volatility::Measure::AnnualizedDuration, probChoice);
}

// The questions call the change of a few basis points "a basis point"; the answer is the change
// for the whole of it.
std::string CBV::QuestionPercentChangeModDuration(std::int16_t probChoice) const {
    // Every wording quotes m_ModifiedDurationText followed by the separate fragment "half-years".
    // That is the unit MeasureName asks the modified duration in, so the figure given here carries
    // the same unit the modified-duration question asks for.
    switch (probChoice) {
    case 1:
        // Wording 1 alone asks for "the approximate percentage change in price"; wordings 2 to 5
        // ask for the change "of a basis point".
        return JoinText({"A", m_YearsToMaturityText + "-year", m_CouponRateText,
                         "semi-annual coupon bond is selling for", m_BondPriceText, "to yield",
                         m_MarketYieldText, ". The modified duration for the bond is",
                         m_ModifiedDurationText, "half-years", ". If yield", m_DirectionWordText,
                         "by", m_SignedSmallChangeBPText,
                         ", what is the approximate percentage change in price?"});
    case 2:
        return JoinText({CorpName(), "has a",
                         m_YearsToMaturityText + "-year bond outstanding with a", m_CouponRateText,
                         "semi-annual coupon. At a yield of", m_MarketYieldText,
                         "the bond sells for", m_BondPriceText, ", and its modified duration is",
                         m_ModifiedDurationText, "half-years",
                         ". What is the percent price change of a basis point if yield",
                         m_DirectionWordText, "by", m_SignedSmallChangeBPText, "?"});
    case 3:
        // Wording 3 gives the dollar payment on a stated $1000 par and no coupon rate; wordings 1,
        // 2 and 4 give the rate instead.
        return JoinText(
            {"A",
             m_YearsToMaturityText + "-year, $1000 par value bond pays a semi-annual coupon of",
             m_CouponPaymentText, ". At a yield of", m_MarketYieldText, "it sells for",
             m_BondPriceText, ", and its modified duration is", m_ModifiedDurationText,
             "half-years", ". If yield", m_DirectionWordText, "by", m_SignedSmallChangeBPText,
             ", what is the % price change of a basis point?"});
    case 4:
        return JoinText(
            {CorpName(), "has issued a", m_YearsToMaturityText + "-year bond with a",
             m_CouponRateText, "semi-annual coupon. The bond sells for", m_BondPriceText,
             "and has a modified duration of", m_ModifiedDurationText, "half-years",
             ". If investors require a return of", m_MarketYieldText,
             "on similar bonds, what will the % price change of a basis point be if yield",
             m_DirectionWordText, "by", m_SignedSmallChangeBPText, "?"});
    case 5:
        // Wording 5 asks its question before and after the figures, both times with
        // m_DirectionWordText and the same change.
        return JoinText(
            {"By how much, in percent, does a bond's price move when the required return",
             m_DirectionWordText,
             "by",
             m_SignedSmallChangeBPText,
             "? The bond matures in",
             m_YearsToMaturityText,
             "years, pays a semi-annual coupon of",
             m_CouponPaymentText,
             "and is priced at",
             m_BondPriceText,
             "to give a required return of",
             m_MarketYieldText,
             ". Its modified duration is",
             m_ModifiedDurationText,
             "half-years",
             ". What is the percent price change of a basis point if the required return",
             m_DirectionWordText,
             "by",
             m_SignedSmallChangeBPText,
             "?"});
    default:
        // Numbers outside 1 to 5 yield IncorrectProblemNumber's text.
        return IncorrectProblemNumber();
    }
}

std::string CBV::QuestionDollarChangeModDuration(std::int16_t probChoice) const {
    // All five wordings give the price next to the modified duration in half-years and the change
    // m_SignedSmallChangeBPText, because a dollar change needs a price to scale the percentage
    // change by. Wordings 1 and 4 quote the coupon rate; 2, 3 and 5 quote the payment.
    switch (probChoice) {
    case 1:
        return JoinText({"A", m_CouponRateText, "semi-annual,",
                         m_YearsToMaturityText + "-year bond is selling for", m_BondPriceText,
                         "to yield", m_MarketYieldText, ". The modified duration of the bond is",
                         m_ModifiedDurationText, "half-years",
                         ". What is the price change if required return", m_DirectionWordText, "by",
                         m_SignedSmallChangeBPText, "?"});
    case 2:
        return JoinText(
            {CorpName(), "has a",
             m_YearsToMaturityText +
                 "-year, $1000 par value bond outstanding that pays a semi-annual coupon of",
             m_CouponPaymentText, ". At a market yield of", m_MarketYieldText, "the bond sells for",
             m_BondPriceText, ", and its modified duration is", m_ModifiedDurationText,
             "half-years", ". What is the price change if market yield", m_DirectionWordText, "by",
             m_SignedSmallChangeBPText, "?"});
    case 3:
        return JoinText({"A", m_YearsToMaturityText + "-year bond pays a semi-annual coupon of",
                         m_CouponPaymentText, ". Priced to yield", m_MarketYieldText,
                         ", the bond sells for", m_BondPriceText, "and has a modified duration of",
                         m_ModifiedDurationText, "half-years", ". If yield", m_DirectionWordText,
                         "by", m_SignedSmallChangeBPText, ", what is the price change?"});
    case 4:
        return JoinText({CorpName(), "has issued a", m_YearsToMaturityText + "-year bond with a",
                         m_CouponRateText, "semi-annual coupon. The bond sells for",
                         m_BondPriceText, "and its modified duration is", m_ModifiedDurationText,
                         "half-years", ". If investors require a return of", m_MarketYieldText,
                         "on similar debt, what is the price change if yield", m_DirectionWordText,
                         "by", m_SignedSmallChangeBPText, "?"});
    case 5:
        // Wording 5 opens by asking how many dollars the price moves and closes by asking for "the
        // price change", with the same direction and size both times.
        return JoinText({"How many dollars does a bond's price move when the required return",
                         m_DirectionWordText,
                         "by",
                         m_SignedSmallChangeBPText,
                         "? The bond matures in",
                         m_YearsToMaturityText,
                         "years, pays a semi-annual coupon of",
                         m_CouponPaymentText,
                         "and is priced at",
                         m_BondPriceText,
                         "to give a required return of",
                         m_MarketYieldText,
                         ". Its modified duration is",
                         m_ModifiedDurationText,
                         "half-years",
                         ". What is the price change if the required return",
                         m_DirectionWordText,
                         "by",
                         m_SignedSmallChangeBPText,
                         "?"});
    default:
        // Numbers outside 1 to 5 yield IncorrectProblemNumber's text.
        return IncorrectProblemNumber();
    }
}

// Same path as the duration questions. MeasureName supplies "(in half-years squared)" here and
// "(in years squared)" for the annualized convexity, because a reader who confuses the two units
// lands on another option.
std::string CBV::QuestionConvexity(std::int16_t probChoice) const {
    return MeasureQuestion(cbv_wordings_volatility::Measure::Convexity, probChoice);
}

// Differs from the half-year convexity only in the measure passed; in wording 7 it keeps its own
// sentence about "debt" and a "return rate".
std::string CBV::QuestionAnnualConvexity(std::int16_t probChoice) const {
    return MeasureQuestion(cbv_wordings_volatility::Measure::AnnualConvexity, probChoice);
}

// The change here is the large one of the draw; wordings 1 and 3 give no price, 2 to 4 no yield.
// Each says how its convexity is defined, so that the half it enters the price change with
// follows.
std::string CBV::QuestionChangeDurationConvexity(std::int16_t probChoice) const {
    // In every wording the convexity comes with "(in half-years squared)" and the definition
    // kConvexityOfTheChange, and the duration comes in half-years. The change used is
    // m_LargeChangeBPText, not the small change the other builders use.
    switch (probChoice) {
    case 1:
        return JoinText({"A", m_CouponRateText, ", semi-annual",
                         m_YearsToMaturityText + "-year bond, is selling to yield",
                         m_MarketYieldText, ". The modified duration is", m_ModifiedDurationText,
                         "half-years", "and the convexity is", m_ConvexityText,
                         "(in half-years squared)", cbv_wordings_volatility::kConvexityOfTheChange,
                         ". If the market yield", m_DirectionWordText, "by", m_LargeChangeBPText,
                         ", what is the approximate percent price change of the bond?"});
    case 2:
        // Wording 2 tells of a new issue and describes the bond by its price, convexity and
        // duration alone.
        return JoinText({CorpName(), "has just sold a new bond issue at", m_BondPriceText,
                         ". The new bonds have a convexity of", m_ConvexityText,
                         "(in half-years squared)", "and a modified duration of",
                         m_ModifiedDurationText, "half-years",
                         cbv_wordings_volatility::kConvexityOfTheChange, ". If the required return",
                         m_DirectionWordText, "by", m_LargeChangeBPText,
                         ", what is the approximate percent price change of the new issue?"});
    case 3:
        return JoinText({PersonName(), "holds a",
                         m_YearsToMaturityText +
                             "-year, $1000 par value bond that pays a semi-annual coupon of",
                         m_CouponPaymentText, ". The bond has a modified duration of",
                         m_ModifiedDurationText, "half-years", "and a convexity of",
                         m_ConvexityText, "(in half-years squared)",
                         cbv_wordings_volatility::kConvexityOfTheChange,
                         ". What is the approximate percent price change of the debt if yield",
                         m_DirectionWordText, "by", m_LargeChangeBPText, "?"});
    case 4:
        // Wording 4 gives the change twice: first as an economist's forecast, then in the question
        // itself.
        return JoinText({"A",
                         CorpName(),
                         "bond trades at",
                         m_BondPriceText,
                         ". An economist forecasts that the required return on such bonds soon",
                         m_DirectionWordText,
                         "by",
                         m_LargeChangeBPText,
                         ". The bond has a convexity of",
                         m_ConvexityText,
                         "(in half-years squared)",
                         "and a modified duration of",
                         m_ModifiedDurationText,
                         "half-years",
                         cbv_wordings_volatility::kConvexityOfTheChange,
                         ". If the required return",
                         m_DirectionWordText,
                         "by",
                         m_LargeChangeBPText,
                         ", what is the approximate percent price change of the bond?"});
    case 5:
        // Wording 5 names no company or person and opens with the supposed change of the market
        // yield.
        return JoinText(
            {"Suppose that market yield",
             m_DirectionWordText,
             "by",
             m_LargeChangeBPText,
             ". The bond is currently trading at",
             m_BondPriceText,
             "to yield",
             m_MarketYieldText,
             ". It has a convexity of",
             m_ConvexityText,
             "(in half-years squared)",
             "and a modified duration of",
             m_ModifiedDurationText,
             "half-years",
             cbv_wordings_volatility::kConvexityOfTheChange,
             ". What is the approximate percent price change of the bond if market yield",
             m_DirectionWordText,
             "by",
             m_LargeChangeBPText,
             "?"});
    default:
        // Numbers outside 1 to 5 yield IncorrectProblemNumber's text.
        return IncorrectProblemNumber();
    }
}

// The price after a rise in yield is the lower of the two, the price after a fall the higher.
std::string CBV::QuestionApproxDurationI(std::int16_t probChoice) const {
    // The adjective form is built once for all five wordings. Wordings 1, 2 and 5 put it before
    // "increase" or "rise"; 3 and 4 put the plain count after "by". With "9 basis points", wording
    // 1 reads "a 9-basis-point increase" and wording 3 reads "a rise in yield by 9 basis points".
    const std::string change = cbv_wordings_volatility::AsAdjective(m_SignedSmallChangeBPText);
    switch (probChoice) {
    // Every wording pairs m_PriceYieldUpText with the rise in yield and m_PriceYieldDownText with
    // the fall. Swapping them in one wording would hand the student the two prices the wrong way
    // round.
    case 1:
        return JoinText({"A", CorpName(), "bond with a required return of", m_MarketYieldText,
                         "sells for", m_BondPriceText, ". Suppose a", change,
                         "increase in yield changes the price of the bond to", m_PriceYieldUpText,
                         "and a", change, "decrease changes the price of the bond to",
                         m_PriceYieldDownText, ". What is the approximate duration of the bond?"});
    case 2:
        // The pronoun "He" belongs to MaleName(m_MaleIdx); a wording that took its name from
        // another source would need another pronoun.
        return JoinText({MaleName(m_MaleIdx), "finds that a", change,
                         "rise in the yield of a bond would lower its price to", m_PriceYieldUpText,
                         ", while a", change, "fall would raise it to", m_PriceYieldDownText,
                         ". He notes that the bond now sells for", m_BondPriceText, "to yield",
                         m_MarketYieldText, ". What is the approximate duration of the bond?"});
    case 3:
        // PersonName() is followed by the fragment "'s" to form the possessive, as CorpName() is
        // elsewhere.
        return JoinText({"A", CorpName(), "bond is currently selling for", m_BondPriceText,
                         "with a market return of", m_MarketYieldText, ".", PersonName(),
                         "'s analysis of this bond indicates a fall in yield by",
                         m_SignedSmallChangeBPText, "increases price to", m_PriceYieldDownText,
                         "and a rise in yield by", m_SignedSmallChangeBPText,
                         "decreases the price to", m_PriceYieldUpText,
                         ". What is the approximate duration of this bond?"});
    case 4:
        return JoinText({"A", CorpName(), "bond sells for", m_BondPriceText,
                         ". If its yield rises by", m_SignedSmallChangeBPText,
                         ", the price falls to", m_PriceYieldUpText, "; if its yield falls by",
                         m_SignedSmallChangeBPText, ", the price rises to", m_PriceYieldDownText,
                         ". Calculate the approximate duration of this bond."});
    case 5:
        // Wording 5 names both a person and kBrokerageFirm, and gives the current price and yield
        // last.
        return JoinText({PersonName(), ", an analyst at", kBrokerageFirm, ", examines a",
                         CorpName(), "bond. A", change, "increase in yield would move its price to",
                         m_PriceYieldUpText, ", and a", change, "decrease would move it to",
                         m_PriceYieldDownText, ". The bond is currently valued by the market at",
                         m_BondPriceText, "to yield", m_MarketYieldText,
                         ". What is the approximate duration of the bond?"});
    default:
        // Numbers outside 1 to 5 yield IncorrectProblemNumber's text.
        return IncorrectProblemNumber();
    }
}

// One neighbouring price is given; the student prices the bond the same change the other way.
std::string CBV::QuestionApproxDurationII(std::int16_t probChoice) const {
    // Wordings 1, 3 and 5 give the price after a fall, m_PriceYieldDownText, and ask for the price
    // after a rise of the same size. Wordings 2 and 4 give m_PriceYieldUpText and ask for the
    // price after the fall. Each asks for that price to the cent, so the student rounds it before
    // working the duration.
    switch (probChoice) {
    case 1:
        return JoinText({"A bond pays a", m_CouponRateText, "semi-annual coupon for",
                         m_YearsToMaturityText, "years and is priced at", m_BondPriceText,
                         ". Assume investors require a return of", m_MarketYieldText,
                         "on the bond. A decrease in yield of", m_SignedSmallChangeBPText,
                         "increases price to", m_PriceYieldDownText,
                         ". Calculate the corresponding price, to the cent, when the yield "
                         "increases by the same amount and use it to find the approximate "
                         "duration of the bond."});
    case 2:
        // Wording 2 quotes the coupon as a payment; the other four quote the coupon rate.
        return JoinText(
            {"A", CorpName(), "bond sells for", m_BondPriceText, "at a required return of",
             m_MarketYieldText, ". The bond pays a semi-annual coupon of", m_CouponPaymentText,
             "and matures in", m_YearsToMaturityText, "years. If the required return rises by",
             m_SignedSmallChangeBPText, ", the price falls to", m_PriceYieldUpText,
             ". Find the approximate duration by calculating the corresponding bond price, to the "
             "cent, when the required return decreases by the same amount."});
    case 3:
        return JoinText(
            {"Your broker offers you a bond that sells for", m_BondPriceText, ". This issue pays a",
             m_CouponRateText, "semi-annual coupon and matures in", m_YearsToMaturityText,
             "years. Similar issues have a required rate of return of", m_MarketYieldText,
             ". Analysis of the bond shows that if yield falls by", m_SignedSmallChangeBPText,
             ", the bond price rises to", m_PriceYieldDownText,
             ". Find the bond price, to the cent, if yield increases by the same amount and use "
             "it to calculate approximate duration."});
    case 4:
        return JoinText(
            {"The", kFinancialNewspaper, "lists a", CorpName(), "bond at", m_BondPriceText,
             ", a yield of", m_MarketYieldText, ". The bond pays a", m_CouponRateText,
             "semi-annual coupon and matures in", m_YearsToMaturityText,
             "years. Should interest rates rise by", m_SignedSmallChangeBPText,
             ", the bond's price would drop to", m_PriceYieldUpText,
             ". Calculate the corresponding price, to the cent, if interest rates were to fall by "
             "the same amount and use it to find the approximate duration of the bond."});
    case 5:
        // Wording 5 gives the years in its opening "holds a N-year" phrase, names the person again
        // in its last sentence, and only then asks for the duration.
        return JoinText({PersonName(), "holds a", m_YearsToMaturityText + "-year", CorpName(),
                         "bond and learns that a fall in its yield of", m_SignedSmallChangeBPText,
                         "would raise its price to", m_PriceYieldDownText, ". The bond pays a",
                         m_CouponRateText, "semi-annual coupon and is priced at", m_BondPriceText,
                         "to yield", m_MarketYieldText, ".", PersonName(),
                         "first works out the price after a rise in yield of the same size, to the "
                         "cent. What is the approximate duration of the bond?"});
    default:
        // Numbers outside 1 to 5 yield IncorrectProblemNumber's text.
        return IncorrectProblemNumber();
    }
}

// The stories of 1210 asking for the convexity.
std::string CBV::QuestionApproxConvexityI(std::int16_t probChoice) const {
    // The same adjective as in QuestionApproxDurationI, used the same way: wordings 1, 2 and 5
    // take the hyphenated form, 3 and 4 the plain count. Every wording here adds kConvexityDefined
    // so the reader knows which convexity is asked for.
    const std::string change = cbv_wordings_volatility::AsAdjective(m_SignedSmallChangeBPText);
    switch (probChoice) {
    case 1:
        // Worked example of the quoted definition: with a price of 1000 and neighbouring prices
        // 995.10 and 1004.95 for a 5-basis-point change (dy = 0.0005), the result is (995.10 +
        // 1004.95 - 2000) / (1000 x 0.00000025) = 0.05 / 0.00025 = 200. The halved reading would
        // give 100.
        return JoinText({"A", CorpName(), "bond with a required return of", m_MarketYieldText,
                         "sells for", m_BondPriceText, ". Suppose a", change,
                         "increase in yield changes the price of the bond to", m_PriceYieldUpText,
                         "and a", change, "decrease changes the price of the bond to",
                         m_PriceYieldDownText, ". What is the approximate convexity of the bond",
                         cbv_wordings_volatility::kConvexityDefined, "?"});
    case 2:
        // "She" goes with FemaleName(m_FemaleIdx), as "He" goes with MaleName in the duration
        // story, so the pronoun and the name list must change together.
        return JoinText({FemaleName(m_FemaleIdx), "finds that a", change,
                         "rise in the yield of a bond would lower its price to", m_PriceYieldUpText,
                         ", while a", change, "fall would raise it to", m_PriceYieldDownText,
                         ". She notes that the bond now sells for", m_BondPriceText, "to yield",
                         m_MarketYieldText, ". What is the approximate convexity of the bond",
                         cbv_wordings_volatility::kConvexityDefined, "?"});
    case 3:
        return JoinText({"A", CorpName(), "bond is currently selling for", m_BondPriceText,
                         "with a market return of", m_MarketYieldText, ".", PersonName(),
                         "examines this bond and finds that a fall in yield by",
                         m_SignedSmallChangeBPText, "increases price to", m_PriceYieldDownText,
                         "and a rise in yield by", m_SignedSmallChangeBPText,
                         "decreases the price to", m_PriceYieldUpText,
                         ". What is the approximate convexity of this bond",
                         cbv_wordings_volatility::kConvexityDefined, "?"});
    case 4:
        return JoinText({"A", CorpName(), "bond sells for", m_BondPriceText,
                         ". If its yield rises by", m_SignedSmallChangeBPText,
                         ", the price falls to", m_PriceYieldUpText, "; if its yield falls by",
                         m_SignedSmallChangeBPText, ", the price rises to", m_PriceYieldDownText,
                         ". Calculate the approximate convexity of this bond",
                         cbv_wordings_volatility::kConvexityDefined, "."});
    case 5:
        // Wording 5 names both a person and kBrokerageFirm and puts the definition just before the
        // closing question mark.
        return JoinText({PersonName(),
                         ", an analyst at",
                         kBrokerageFirm,
                         ", needs the approximate convexity of a",
                         CorpName(),
                         "bond. A",
                         change,
                         "increase in yield would move its price to",
                         m_PriceYieldUpText,
                         ", and a",
                         change,
                         "decrease would move it to",
                         m_PriceYieldDownText,
                         ". The bond is currently valued by the market at",
                         m_BondPriceText,
                         "to yield",
                         m_MarketYieldText,
                         ". What is the approximate convexity of the bond",
                         cbv_wordings_volatility::kConvexityDefined,
                         "?"});
    default:
        // Numbers outside 1 to 5 yield IncorrectProblemNumber's text.
        return IncorrectProblemNumber();
    }
}

// Like QuestionApproxDurationII, it gives one neighbouring price and has the student work the
// other to the cent. Wordings 1, 3 and 5 give m_PriceYieldDownText; 2 and 4 give
// m_PriceYieldUpText. kConvexityDefined follows the word "convexity" in each wording, so the
// definition is tied to the measure being asked for.
std::string CBV::QuestionApproxConvexityII(std::int16_t probChoice) const {
    switch (probChoice) {
    case 1:
        return JoinText({"A bond pays a", m_CouponRateText, "semi-annual coupon for",
                         m_YearsToMaturityText, "years and is priced at", m_BondPriceText,
                         ". Assume investors require a return of", m_MarketYieldText,
                         "on the bond. A decrease in yield of", m_SignedSmallChangeBPText,
                         "increases the price to", m_PriceYieldDownText,
                         ". Calculate the corresponding price, to the cent, when the yield "
                         "increases by the same amount and use it to find the approximate "
                         "convexity",
                         cbv_wordings_volatility::kConvexityDefined, "."});
    case 2:
        // Wording 2 puts the definition in mid-sentence, between "the approximate convexity" and
        // the instruction to price the bond after the fall.
        return JoinText({"A", CorpName(), "bond sells for", m_BondPriceText,
                         "at a required return of", m_MarketYieldText, ". The bond pays a",
                         m_CouponRateText, "semi-annual coupon and matures in",
                         m_YearsToMaturityText, "years. If the required return rises by",
                         m_SignedSmallChangeBPText, ", the price falls to", m_PriceYieldUpText,
                         ". Find the approximate convexity",
                         cbv_wordings_volatility::kConvexityDefined,
                         "by calculating the corresponding bond price, to the cent, when the "
                         "required return decreases by the same amount."});
    case 3:
        // Wording 3 gives the falling-yield price m_PriceYieldDownText and asks for the rising
        // one, like wordings 1 and 5.
        return JoinText(
            {"Your broker offers you a bond that sells for", m_BondPriceText, ". This issue pays a",
             m_CouponRateText, "semi-annual coupon and matures in", m_YearsToMaturityText,
             "years. Similar issues have a required rate of return of", m_MarketYieldText,
             ". As an experienced investor you are interested in the approximate convexity of the "
             "bond. Analysis of the bond shows that if yield decreases by",
             m_SignedSmallChangeBPText, "bond price increases to", m_PriceYieldDownText,
             ". Find the bond price, to the cent, if yield increases by the same amount and use "
             "it to calculate approximate convexity",
             cbv_wordings_volatility::kConvexityDefined, "."});
    case 4:
        return JoinText({"The", kFinancialNewspaper, "lists a", CorpName(), "bond at",
                         m_BondPriceText, ", a yield of", m_MarketYieldText, ". The bond pays a",
                         m_CouponRateText, "semi-annual coupon and matures in",
                         m_YearsToMaturityText, "years. Should interest rates rise by",
                         m_SignedSmallChangeBPText, ", the bond's price would drop to",
                         m_PriceYieldUpText,
                         ". Calculate the corresponding price, to the cent, if interest rates "
                         "were to fall by the same amount and use it to find approximate "
                         "convexity",
                         cbv_wordings_volatility::kConvexityDefined, "."});
    case 5:
        return JoinText({PersonName(), "holds a", m_YearsToMaturityText + "-year", CorpName(),
                         "bond and learns that a fall in its yield of", m_SignedSmallChangeBPText,
                         "would raise its price to", m_PriceYieldDownText, ". The bond pays a",
                         m_CouponRateText, "semi-annual coupon and is priced at", m_BondPriceText,
                         "to yield", m_MarketYieldText, ".", PersonName(),
                         "first works out the price after a rise in yield of the same size, to the "
                         "cent. What is the approximate convexity of the bond",
                         cbv_wordings_volatility::kConvexityDefined, "?"});
    default:
        // Numbers outside 1 to 5 yield IncorrectProblemNumber's text.
        return IncorrectProblemNumber();
    }
}

} // namespace marovin
