// The question texts of the yield and market-measure sub-topics (1800-1803): the yield to call,
// the yield to worst, and the market duration and convexity from the prices after a rise and a
// fall of the yield. Each wording is a list of fragments that JoinText puts together (one blank
// between them, the article before a figure or a name chosen from it).

#include "templates/options/CAlg4.h"

#include "templates/QuestionText.h"

namespace marovin {

// Picks one of five wordings of the yield-to-call question by probChoice, and any other number
// gives the text of IncorrectProblemNumber. Every wording states the price, the semi-annual coupon
// or coupon rate, the years to call and the call price, which are the four figures the yield to
// call is worked from.
std::string CAlg4::QuestionYieldToCall(std::int16_t probChoice) const {
    // The comma belongs to the fragment so that the maturity reads "N-year," before the par value.
    // Only case 2 uses this string, and case 3 builds the same text inline.
    const std::string years = m_YearsText + "-year,";
    switch (probChoice) {
    case 1:
        // The coupon is given per half-year, which matches the answer being worked over twice the
        // years to call in half-year periods.
        return JoinText({"A $1000 par value bond, with", m_YearsToCallText,
                         "years to first call, sells for", m_PriceText,
                         ". The callable bond pays a semi-annual coupon of", m_CouponText,
                         "and has a call price of", m_CallPriceText,
                         ". Find the yield to call (YTC) of this bond."});
    case 2:
        // Unlike the other wordings, this one gives the coupon as a rate (m_CouponRateText) rather
        // than as a dollar amount.
        return JoinText({Corp(), "has just issued", years, "$1000 par value callable bonds for",
                         m_PriceText, ". The coupon rate on the bonds is", m_CouponRateText,
                         "paid on a semi-annual basis. The bonds have a call option in",
                         m_YearsToCallText, "years at a call price of", m_CallPriceText,
                         ". What is the yield to call (YTC) on the bonds?"});
    case 3:
        return JoinText({"You check bond prices with your broker and find that", Corp(), "'s",
                         m_YearsText + "-year,", "$1000 par value bonds are selling for",
                         m_PriceText, ". The bonds pay a semi-annual coupon of", m_CouponText,
                         ". The bonds also have a call option that can be exercised in",
                         m_YearsToCallText, "years at a price of", m_CallPriceText,
                         ". What is the yield to call (YTC) on the bonds?"});
    case 4:
        // Here neither the par value nor the maturity is stated, and only the figures the yield to
        // call needs are given.
        return JoinText({"A", Corp(), "bond carries a call option that can be exercised in",
                         m_YearsToCallText, "years at a call price of", m_CallPriceText,
                         ". The bond pays a", m_CouponText,
                         "semi-annual coupon. What is the yield to call if this bond is currently "
                         "priced at",
                         m_PriceText, "?"});
    case 5:
        // The maturity appears in the text even though the yield to call does not use it. Corp()
        // and Person() are each called twice, so the wording depends on what they return on the
        // second call.
        return JoinText({Person(), "is considering buying a", Corp(), "bond. The bond matures in",
                         m_YearsText, "years and pays a", m_CouponText, "semi-annual coupon.",
                         Corp(), "has the option to call the bond after", m_YearsToCallText,
                         "years at a price of", m_CallPriceText, ". If", Person(),
                         "bought the bond at", m_PriceText, ", what is the YTC?"});
    default:
        // Any probChoice outside 1 to 5 falls through to here.
        return IncorrectProblemNumber();
    }
}

// Picks one of four wordings of the yield-to-worst question, and other numbers give
// IncorrectProblemNumber's text. Each wording states both the maturity and the years to call,
// because the answer is the lower of the yield to maturity and the yield to call.
std::string CAlg4::QuestionYieldToWorst(std::int16_t probChoice) const {
    switch (probChoice) {
    case 1:
        return JoinText(
            {"A $1000 par value", Corp(), "bond is currently selling for", m_PriceText,
             ". The bond pays a semi-annual coupon of", m_CouponText, ", and matures in",
             m_YearsText, "years.", Corp(), "has the option to call the bond in", m_YearsToCallText,
             "years at a price of", m_CallPriceText, ". What is the yield to worst on this bond?"});
    case 2:
        // The question asks for the "most conservative yield" instead of naming the yield to
        // worst, but it is the same figure: the lower of the two yields.
        return JoinText({Corp(), "has just issued", m_YearsText + "-year,",
                         "$1000 par value callable bonds for", m_PriceText,
                         ". The coupon rate on the bonds is", m_CouponRateText,
                         "paid on a semi-annual basis. The bonds have a call option in",
                         m_YearsToCallText, "years at a call price of", m_CallPriceText,
                         ". What is the most conservative yield on the bonds?"});
    case 3:
        // Unlike case 3 of the yield-to-call question, this wording puts a Person() fragment after
        // "broker".
        return JoinText(
            {"You check bond prices with your broker", Person(), "and find that", Corp(), "'s",
             m_YearsText + "-year,", "$1000 par value bonds are selling for", m_PriceText,
             ". The bonds pay a semi-annual coupon of", m_CouponText,
             ". The bonds also have a call option that can be exercised in", m_YearsToCallText,
             "years at a price of", m_CallPriceText, ". What is the yield to worst on the bonds?"});
    case 4:
        // Female() is used here because the surrounding text fixes the pronouns as "she" and
        // "her".
        return JoinText({Female(),
                         "wants to get the most conservative estimate of yield on a bond she "
                         "purchased. The $1000 par value bond matures in",
                         m_YearsText, "years and pays a", m_CouponText,
                         "semi-annual coupon. The bond has a call option at a price of",
                         m_CallPriceText, "in", m_YearsToCallText, "years.", Female(),
                         "bought the bond for", m_PriceText,
                         ". What is her most conservative yield?"});
    default:
        return IncorrectProblemNumber();
    }
}

// 1802 and 1803 give the same three prices and ask for the market duration or convexity.
std::string CAlg4::QuestionMarketDuration(std::int16_t probChoice) const {
    // The false flag selects the duration wording and leaves the definition out.
    return MarketMeasureQuestion(probChoice, false);
}

std::string CAlg4::QuestionMarketConvexity(std::int16_t probChoice) const {
    // The true flag selects the convexity wording, which adds the spelled-out definition to the
    // question.
    return MarketMeasureQuestion(probChoice, true);
}

// Builds the closing question once for both measures, then wraps it in one of five wordings chosen
// by probChoice. The convexity flag sets the measure's name, whether the definition is included,
// and a few phrase variants inside the cases.
std::string CAlg4::MarketMeasureQuestion(std::int16_t probChoice, bool convexity) const {
    const char* measure = convexity ? "market convexity" : "market duration";
    // Some textbooks halve this convexity (dividing by 2 P dy^2), and a reader who does lands on
    // another option: the question says which it means, in the words of the help page.
    const std::string definition =
        convexity ? "(defined as (P+ + P- - 2 x P) / (P x dy^2) with dy the change in yield as a "
                    "decimal)"
                  : "";
    // Cases 1, 2 and 5 end with ofTheBond and case 3 ends with ofThisBond. Case 4 writes its own
    // "calculate the" ending, which closes with a period instead of a question mark.
    const std::string ofTheBond =
        JoinText({". What is the", measure, "of the callable bond", definition, "?"});
    const std::string ofThisBond =
        JoinText({". What is the", measure, "of this callable bond", definition, "?"});
    switch (probChoice) {
    case 1:
        // This wording states the price after the rise in yield first and then the price after the
        // fall. Both moves use the same shift, m_RateShiftText.
        return JoinText({"A", Corp(), "callable bond with a required return of", m_YieldText,
                         "sells for", m_PriceText, ". Suppose an increase in yield of",
                         m_RateShiftText, "changes the price of the bond to", m_PriceYieldUpText,
                         "and a decrease of", m_RateShiftText, "changes the price of the bond to",
                         m_PriceYieldDownText, ofTheBond});
    case 2:
        // The name and the pronoun are chosen from the same flag, so Female() always goes with
        // "She" and Male() with "He".
        return JoinText({convexity ? Female() : Male(), "wishes to find the", measure,
                         convexity ? "of a callable bond. She notices that when yield increases by"
                                   : "of a callable bond. He observes that when yield increases by",
                         m_RateShiftText, "the price of the bond is", m_PriceYieldUpText,
                         "and when the yield decreases by", m_RateShiftText,
                         "the price of the bond is", m_PriceYieldDownText,
                         convexity ? ". The callable bond is currently trading at"
                                   : ". The bond is currently trading at",
                         m_PriceText, "to yield", m_YieldText, ofTheBond});
    case 3:
        // Here the fall in yield comes first, so m_PriceYieldDownText is stated before
        // m_PriceYieldUpText. Each price stays paired with its own move.
        return JoinText({"A", Corp(), "callable bond is currently selling for", m_PriceText,
                         "with a market return of", m_YieldText, ".", Person(),
                         convexity ? "examines this bond and finds that a fall in yield by"
                                   : "'s analysis of this bond indicates a fall in yield by",
                         m_RateShiftText, "increases price to", m_PriceYieldDownText,
                         "and a rise in yield by", m_RateShiftText, "decreases the price to",
                         m_PriceYieldUpText, ofThisBond});
    case 4:
        // The market return is given last, after the prices, and the sentence closes with the
        // measure and the definition.
        return JoinText({"A", Corp(), "callable bond sells for", m_PriceText,
                         convexity ? ". Analysis of the bond indicates that an increase in "
                                     "yield of"
                                   : ". Analysis of the callable bond indicates that an "
                                     "increase in yield of",
                         m_RateShiftText, "changes the price to", m_PriceYieldUpText,
                         "and a decrease of", m_RateShiftText, "changes the price to",
                         m_PriceYieldDownText, ". If the current market return is", m_YieldText,
                         ", calculate the", measure, "of this callable bond", definition, "."});
    case 5:
        // kBrokerageFirm is a fixed fragment here, while the analyst's name comes from Person().
        return JoinText({Person(),
                         "is a bond analyst at",
                         kBrokerageFirm,
                         convexity ? "who wants to find the" : "who wants to calculate the",
                         measure,
                         "of a",
                         Corp(),
                         convexity ? "callable bond. If required return rises by"
                                   : "callable bond. If the required return rises by",
                         m_RateShiftText,
                         ", price is",
                         m_PriceYieldUpText,
                         "and if required return falls by",
                         m_RateShiftText,
                         ", price is",
                         m_PriceYieldDownText,
                         ". The bond is currently valued by the market at",
                         m_PriceText,
                         "to yield",
                         m_YieldText,
                         ofTheBond});
    default:
        // Any probChoice outside 1 to 5 falls through to here.
        return IncorrectProblemNumber();
    }
}

} // namespace marovin
