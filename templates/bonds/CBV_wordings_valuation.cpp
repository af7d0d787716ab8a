// The question texts of the bond-valuation sub-topics (1000-1007), five wordings each.
// Each wording is a list of fragments that JoinText puts together (one blank between them, the
// article before a figure or a name chosen from it). A stored problem holds no text: it is
// worded again from its fields, with the same builders.

#include "templates/bonds/CBV.h"

#include "templates/QuestionText.h"

namespace marovin {

// Builds wording probChoice of the bond-value question, one JoinText call per case, from the
// display texts that FormatForVars fills from the stored fields, so those texts must be set before
// any builder here is called. Row 1000 declares five wordings for it and pairs it with m_BondPrice
// as the correct value, shown as money with two decimals. Wordings 1 and 3 quote the dollar
// half-year coupon, and wordings 2, 4 and 5 quote the coupon rate.
std::string CBV::QuestionBondValue(std::int16_t probChoice) const {
    // Only the values 1 to 5 select a wording. Any other value, zero and negatives included, falls
    // through to the default.
    switch (probChoice) {
    case 1:
        // The par value is written into the text as $1000 rather than read from m_FaceValue, so
        // every wording here quotes the same face whatever the field holds.
        return JoinText({"A $1000 par value bond will mature in", m_YearsToMaturityText,
                         "years. This bond pays a semi-annual coupon of", m_CouponPaymentText,
                         ". If the investors require an annual return of", m_MarketYieldText,
                         "from bonds of similar quality, what is the market value of the bond?"});
    case 2:
        // Quotes the coupon rate with its semi-annual payment, so the reader derives the half-year
        // coupon that wordings 1 and 3 give in dollars.
        return JoinText(
            {CorpName(), "has $1000 par value bonds outstanding that mature in",
             m_YearsToMaturityText, "years and carry a coupon rate of", m_CouponRateText,
             ", paid semi-annually. Bonds of similar quality now yield", m_MarketYieldText,
             ". What is the market price of", CorpName(), "'s bonds?"});
    case 3:
        // Asks for the most the buyer should pay, which is the same present value the other
        // wordings call the market value or price.
        return JoinText({"You are considering a $1000 par value bond that matures in",
                         m_YearsToMaturityText, "years and pays a semi-annual coupon of",
                         m_CouponPaymentText, ". You require an annual return of",
                         m_MarketYieldText,
                         "on bonds of this quality. What is the maximum amount that you should be "
                         "willing to pay for the bond?"});
    case 4:
        // The company name is drawn by CorpName() at each mention and is not a field, so no stored
        // value fixes it.
        return JoinText(
            {CorpName(), "has issued $1000 par value bonds that mature in", m_YearsToMaturityText,
             "years. The bonds carry a coupon rate of", m_CouponRateText,
             "and pay interest semi-annually. If investors require a return of", m_MarketYieldText,
             "on similar bonds, what will they be willing to pay for", CorpName(), "'s bonds?"});
    case 5:
        // The yield text is placed before return as an adjective here, so it stands with no of
        // before it.
        return JoinText({CorpName(), "has a $1000 par value bond outstanding with a coupon rate of",
                         m_CouponRateText, ", paid semi-annually, and", m_YearsToMaturityText,
                         "years left to maturity. If investors require a", m_MarketYieldText,
                         "return, what should the bond be selling for?"});
    default:
        // IncorrectProblemNumber supplies the text for a choice outside 1 to 5, so the caller
        // always gets a string back.
        return IncorrectProblemNumber();
    }
}

// Wording 2 calls the annual rate "a semi-annual coupon rate": a rate paid in half-year coupons.
std::string CBV::QuestionPercentPriceQuote(std::int16_t probChoice) const {
    // Wordings 1 and 3 quote the dollar coupon and wordings 2, 4 and 5 the coupon rate, as in the
    // bond value. The answer is m_PercentPriceQuote, shown as a percent with two decimals, and
    // each wording names the quote at its end so that a dollar price is not taken for it.
    switch (probChoice) {
    case 1:
        // This text is wording 1 of the bond value with the request for the percent quote added,
        // so both questions read the same fields.
        return JoinText({"A $1000 par value bond will mature in", m_YearsToMaturityText,
                         "years. This bond pays a semi-annual coupon of", m_CouponPaymentText,
                         ". If the investors require an annual return of", m_MarketYieldText,
                         "from bonds of similar quality, what is the market value of the bond in % "
                         "Price Quote?"});
    case 2:
        // The maturity text is joined to its hyphenated noun with + so that JoinText puts no blank
        // between them. A maturity text of 10 gives the single fragment 10-year, $1000 par value
        // bonds with a semi-annual coupon rate of, and blanks go only around it.
        return JoinText({CorpName(), "has issued",
                         m_YearsToMaturityText +
                             "-year, $1000 par value bonds with a semi-annual coupon rate of",
                         m_CouponRateText, ". Bonds of similar quality currently yield",
                         m_MarketYieldText, ". What is the market price of", CorpName(),
                         "'s bonds in Percent Price Quote?"});
    case 3:
        // The broker is drawn by PersonName(), and the comma opens the next fragment so that it
        // follows the name.
        return JoinText({PersonName(), ", your broker, offers you a",
                         m_YearsToMaturityText +
                             "-year, $1000 par value bond that pays a semi-annual coupon of",
                         m_CouponPaymentText, ". You require an annual return of",
                         m_MarketYieldText,
                         "on bonds of similar quality. What is the maximum amount that you should "
                         "be willing to pay for the bond in % Price Quote?"});
    case 4:
        // Uses the same + joining as wording 2, here with outstanding bonds and a rate paid
        // semi-annually.
        return JoinText({CorpName(), "has",
                         m_YearsToMaturityText +
                             "-year, $1000 par value bonds outstanding with a coupon rate of",
                         m_CouponRateText, ", paid semi-annually. If investors require a return of",
                         m_MarketYieldText,
                         "on similar bonds, what will they be willing to pay for", CorpName(),
                         "'s bonds in Percent Price Quote?"});
    case 5:
        // The semi-annual payment is stated after the rate, so the reader halves the rate to get
        // each coupon.
        return JoinText({CorpName(), "'s $1000 par value bond has a coupon rate of",
                         m_CouponRateText, ", pays interest semi-annually and matures in",
                         m_YearsToMaturityText, "years. If investors require a", m_MarketYieldText,
                         "return, what should the bond be selling for in % Price Quote?"});
    default:
        return IncorrectProblemNumber();
    }
}

// Every instrument here pays only its $1000 at maturity, and each story calls it zero-coupon.
// The yield is discounted half-year by half-year, as the coupon bonds' is, which the question
// says: a reader who compounds it once a year lands on another option.
std::string CBV::QuestionZeroCouponValue(std::int16_t probChoice) const {
    // Each wording quotes only the maturity and the market yield, the inputs of row 1002 besides
    // the fixed face, and never reads a coupon text. The answer is m_ZeroCouponValue, shown as
    // money.
    switch (probChoice) {
    case 1:
        // kCountry is a fixed fragment, not a drawn name, so this wording changes from problem to
        // problem only in its two figures.
        return JoinText({"The", kCountry, "government has just issued a",
                         m_YearsToMaturityText + "-year zero-coupon bond with a maturity value of "
                                                 "$1000. The required return on this bond is",
                         m_MarketYieldText,
                         ", compounded semi-annually. What price is this bond selling at?"});
    case 2:
        // Explains what a zero-coupon bond is before asking, so the reader needs no prior
        // knowledge of the term. Wordings 3 and 4 do the same.
        return JoinText({"A zero-coupon bond makes no payment until it matures, when it pays its "
                         "face value. What is the value of a",
                         m_YearsToMaturityText +
                             "-year, $1000 par value, zero-coupon bond if interest rates are",
                         m_MarketYieldText, ", compounded semi-annually?"});
    case 3:
        return JoinText({"A zero-coupon Treasury bond pays no interest before it matures; the "
                         "holder receives its face value at maturity. What is the price of a",
                         m_YearsToMaturityText + "-year zero-coupon Treasury bond",
                         "with a face value of $1000 and a required return of", m_MarketYieldText,
                         ", compounded semi-annually?"});
    case 4:
        // Describes a stripped principal payment, which the story also presents as a zero-coupon
        // bond paying nothing until it matures.
        return JoinText({"An investment bank strips the coupons from a long-term government bond "
                         "and sells the final principal payment as a zero-coupon bond of its own, "
                         "which pays nothing until it matures. What is the value of a",
                         m_YearsToMaturityText + "-year, $1000 par value bond",
                         "if the interest rate is", m_MarketYieldText,
                         ", compounded semi-annually?"});
    case 5:
        // Unlike the other wordings, this one gives the yield before the maturity, and compounded
        // semi-annually follows the yield with no comma.
        return JoinText(
            {PersonName(),
             "wants to put some savings into a bond that pays no interest until it matures. How "
             "much would",
             PersonName(),
             "pay for a zero-coupon bond if it had a face value of $1000, a required return of",
             m_MarketYieldText, "compounded semi-annually and matures in", m_YearsToMaturityText,
             "years?"});
    default:
        return IncorrectProblemNumber();
    }
}

// The maturity is whole years and the days to the next coupon; the dollar coupon is the
// half-year payment. The answer is the quoted (clean) price, so a story in which someone buys
// asks for that price, not for what the buyer hands over with the accrued interest.
std::string CBV::QuestionPriceBetweenCoupons(std::int16_t probChoice) const {
    // All five wordings quote the dollar coupon, the whole years and the days to the next coupon,
    // which match the kCoupon, kMaturity and kDaysNext inputs of row 1003. The days text is
    // written by WholeText. The answer is m_CleanPrice.
    switch (probChoice) {
    case 1:
        return JoinText({"An investor purchases a bond that matures in", m_YearsToMaturityText,
                         "years and", m_DaysToNextCouponText, "days. The bond pays a",
                         m_CouponPaymentText,
                         "semi-annual coupon and has a face value of $1000. Similar issues have a "
                         "required return of",
                         m_MarketYieldText, ". What is the bond's price?"});
    case 2:
        // CorpName() stands between the coupon text and coupon bond, as the name on the issue.
        return JoinText({"Corporate bonds have a face value of $1000 and pay their coupons every "
                         "six months. What is the current price of a",
                         m_CouponPaymentText, CorpName(), "coupon bond maturing in",
                         m_YearsToMaturityText, "years and", m_DaysToNextCouponText,
                         "days if market interest rates are", m_MarketYieldText, "?"});
    case 3:
        // kBrokerageFirm is a fixed fragment, unlike the names drawn in wordings 4 and 5.
        return JoinText({kBrokerageFirm, "offers a client a bond that pays a", m_CouponPaymentText,
                         "semi-annual coupon, has a face value of $1000 and matures in",
                         m_YearsToMaturityText, "years and", m_DaysToNextCouponText,
                         "days. The bond has a required return of", m_MarketYieldText,
                         ". What is the price of the bond?"});
    case 4:
        return JoinText({CorpName(), "has a bond outstanding that pays a", m_CouponPaymentText,
                         "semi-annual coupon and has a face value of $1000. The bond matures in",
                         m_YearsToMaturityText, "years and", m_DaysToNextCouponText,
                         "days, and similar issues have a required return of", m_MarketYieldText,
                         ". What is the price of the", CorpName(), "bond?"});
    case 5:
        // This is the only wording that names the quoted (clean) price outright, because its buyer
        // story could otherwise be read as asking for what is handed over in full.
        return JoinText({CorpName(), "issued a bond that pays a", m_CouponPaymentText,
                         "semi-annual coupon and has a face value of $1000. The bond matures in",
                         m_YearsToMaturityText, "years and", m_DaysToNextCouponText,
                         "days, and similar issues have a required return of", m_MarketYieldText,
                         ".", PersonName(),
                         "wants to buy one of these bonds. What quoted (clean) price should",
                         PersonName(), "pay for the bond?"});
    default:
        return IncorrectProblemNumber();
    }
}

// The accrued interest needs only the coupon and the days; wording 5 quotes the yield all the
// same, and wording 3 puts its data after the request.
std::string CBV::QuestionAccruedInterest(std::int16_t probChoice) const {
    // Row 1004's worksheet takes only the coupon and the days. The years that every wording quotes
    // are context that the answer, m_AccruedInterest, does not use.
    switch (probChoice) {
    case 1:
        return JoinText({"An investor purchases a municipal bond that matures in",
                         m_YearsToMaturityText, "years and", m_DaysToNextCouponText,
                         "days. The bond pays a", m_CouponPaymentText,
                         "semi-annual coupon and has a face value of $1000. What is the accrued "
                         "interest of this bond?"});
    case 2:
        // States the rule that a buyer owes the interest earned since the last coupon, so the
        // question can be answered without knowing the term.
        return JoinText({"Coupons on corporate bonds are paid every six months, and a buyer "
                         "between coupon dates owes the seller the interest earned since the last "
                         "one. What is the accrued interest of a",
                         m_CouponPaymentText, CorpName(), "coupon bond maturing in",
                         m_YearsToMaturityText, "years and", m_DaysToNextCouponText, "days?"});
    case 3:
        return JoinText({"Calculate the accrued interest that an investor owes the seller when "
                         "buying a municipal bond between coupon dates. The bond pays a",
                         m_CouponPaymentText,
                         "semi-annual coupon, has a face value of $1000 and matures in",
                         m_YearsToMaturityText, "years and", m_DaysToNextCouponText, "days."});
    case 4:
        // The company is named twice, once as the issuer and once in the request.
        return JoinText({CorpName(), "has a bond outstanding that pays a", m_CouponPaymentText,
                         "semi-annual coupon and has a face value of $1000. The bond matures in",
                         m_YearsToMaturityText, "years and", m_DaysToNextCouponText,
                         "days. What is the accrued interest of the", CorpName(), "bond?"});
    case 5:
        return JoinText({CorpName(), "issued a bond that pays a", m_CouponPaymentText,
                         "semi-annual coupon and has a face value of $1000. The bond matures in",
                         m_YearsToMaturityText, "years and", m_DaysToNextCouponText,
                         "days, and similar issues have a required return of", m_MarketYieldText,
                         ".", PersonName(), "buys one of these bonds today. How much will",
                         PersonName(), "pay in accrued interest on the bond?"});
    default:
        return IncorrectProblemNumber();
    }
}

// The full price is the price between coupon dates plus the accrued interest; wordings 2 and 4
// call it the dirty price.
std::string CBV::QuestionFullPrice(std::int16_t probChoice) const {
    // Row 1005 solves the clean price and the accrued interest before m_FullPrice. Every wording
    // therefore gives what both steps need: the coupon, the years, the days and the yield.
    switch (probChoice) {
    case 1:
        return JoinText({"An investor purchases a municipal bond that matures in",
                         m_YearsToMaturityText, "years and", m_DaysToNextCouponText,
                         "days. The bond pays a", m_CouponPaymentText,
                         "semi-annual coupon and has a face value of $1000. Similar issues have a "
                         "required return of",
                         m_MarketYieldText, ". What is the full price of this bond?"});
    case 2:
        // Defines the dirty price in its first sentence, so the term the question asks for is
        // explained before it is used.
        return JoinText(
            {"Bonds traded between coupon dates change hands at their dirty price, the quoted "
             "price plus the interest accrued since the last coupon. Corporate bonds have a face "
             "value of $1000 and pay their coupons every six months. What is the dirty price of a",
             m_CouponPaymentText, CorpName(), "coupon bond maturing in", m_YearsToMaturityText,
             "years and", m_DaysToNextCouponText, "days, if market interest rates are",
             m_MarketYieldText, "?"});
    case 3:
        return JoinText(
            {kBrokerageFirm, "offers a client a municipal bond that pays a", m_CouponPaymentText,
             "semi-annual coupon, has a face value of $1000 and matures in", m_YearsToMaturityText,
             "years and", m_DaysToNextCouponText, "days. If the bond has a required return of",
             m_MarketYieldText, ", what is the full price of this bond?"});
    case 4:
        return JoinText({CorpName(), "has a bond outstanding that pays a", m_CouponPaymentText,
                         "semi-annual coupon and has a face value of $1000. The bond matures in",
                         m_YearsToMaturityText, "years and", m_DaysToNextCouponText,
                         "days, and similar issues have a required return of", m_MarketYieldText,
                         ". What is the dirty price of this", CorpName(), "bond?"});
    case 5:
        // Describes the full price as the purchase plus the interest owed to the seller, without
        // naming it.
        return JoinText({CorpName(), "issued a bond that pays a", m_CouponPaymentText,
                         "semi-annual coupon and has a face value of $1000. The bond matures in",
                         m_YearsToMaturityText, "years and", m_DaysToNextCouponText,
                         "days, and similar issues have a required return of", m_MarketYieldText,
                         ".", PersonName(),
                         "buys the bond today and also pays the seller the interest accrued since "
                         "the last coupon. How much will",
                         PersonName(), "pay for this bond?"});
    default:
        return IncorrectProblemNumber();
    }
}

// The quoted price is the drawn coupon's price in cents, so a coupon worked back from it may
// differ from the answer in the last cent.
std::string CBV::QuestionCouponPayment(std::int16_t probChoice) const {
    // The givens are the reverse of the bond value. The price m_BondPriceText and the yield are
    // quoted, and the half-year coupon m_CouponPayment is the answer. In row 1006 these are the
    // kPriceVB input and the kCouponSolved result.
    switch (probChoice) {
    case 1:
        return JoinText(
            {PersonName(),
             ", your broker, calls you with the following information on a $1000 par value bond "
             "with",
             m_YearsToMaturityText, "years to maturity - market price:", m_BondPriceText,
             ", yield to maturity (YTM):", m_MarketYieldText, ".", PersonName(),
             "does not remember the bond's semi-annual coupon payment. What semi-annual coupon is "
             "reasonable if the bond is selling at its intrinsic (present) value?"});
    case 2:
        // Says the coupon is paid every six months, so the coupon payment asked for is the
        // half-year amount.
        return JoinText(
            {CorpName(), "has $1000 par value bonds outstanding that mature in",
             m_YearsToMaturityText, "years.", CorpName(), "'s bonds currently sell for",
             m_BondPriceText, ", and their yield to maturity is", m_MarketYieldText, ".",
             CorpName(),
             "pays the coupon on these bonds every six months. Find the coupon payment."});
    case 3:
        return JoinText({"A company has $1000 par value bonds outstanding with",
                         m_YearsToMaturityText, "years to maturity. The bonds sell for",
                         m_BondPriceText, "and have a yield to maturity of", m_MarketYieldText,
                         ". Find the semi-annual coupon payment on the bonds."});
    case 4:
        // Calls the yield a required return rather than a yield to maturity, but it quotes the
        // same m_MarketYieldText.
        return JoinText({"Find the semi-annual coupon payment of a $1000 par value bond with",
                         m_YearsToMaturityText, "years to maturity that sells for", m_BondPriceText,
                         ". Assume investors require a return of", m_MarketYieldText,
                         "on the bond."});
    case 5:
        return JoinText({CorpName(), "'s bonds sell for", m_BondPriceText,
                         "and have a yield to maturity of", m_MarketYieldText,
                         ". The bonds mature in", m_YearsToMaturityText,
                         "years. Assuming that the face value is $1000 and the bonds pay a "
                         "semi-annual coupon, what is the coupon payment?"});
    default:
        return IncorrectProblemNumber();
    }
}

// Shares its givens and the XBV_CA1 picture with the coupon payment. Only the requested figure
// differs: the annual rate m_CouponRate, shown as a percent with two decimals, which row 1007
// solves as kCouponRateSolved. Each wording asks for the annual rate, so that a half-year rate is
// not taken for it.
std::string CBV::QuestionCouponRate(std::int16_t probChoice) const {
    switch (probChoice) {
    case 1:
        // Matches wording 1 of the coupon payment, with the coupon rate added to what the broker
        // forgot and asked for instead.
        return JoinText(
            {PersonName(),
             ", your broker, calls you with the following information on a $1000 par value bond "
             "with",
             m_YearsToMaturityText, "years to maturity - market price:", m_BondPriceText,
             ", yield to maturity (YTM):", m_MarketYieldText, ".", PersonName(),
             "does not remember the bond's semi-annual coupon payment or coupon rate. What annual "
             "coupon rate is reasonable if the bond is selling at its intrinsic (present) value?"});
    case 2:
        return JoinText(
            {CorpName(), "has $1000 par value bonds outstanding that mature in",
             m_YearsToMaturityText, "years.", CorpName(), "'s bonds currently sell for",
             m_BondPriceText, ", and their yield to maturity is", m_MarketYieldText, ".",
             CorpName(),
             "pays the coupon on these bonds every six months. Find the annual coupon rate."});
    case 3:
        return JoinText({"A company has $1000 par value bonds outstanding with",
                         m_YearsToMaturityText, "years to maturity. The bonds sell for",
                         m_BondPriceText, "and have a yield to maturity of", m_MarketYieldText,
                         ". If the bond pays semi-annual coupon payments, what is the annual "
                         "coupon rate on the bonds?"});
    case 4:
        // The only wording that opens with neither a person nor a company; it presents the rate as
        // missing from an offering sheet.
        return JoinText(
            {"You are reviewing a bond whose coupon rate is missing from the offering sheet. What "
             "is the coupon rate for a $1000 par value bond with semi-annual coupon,",
             m_YearsToMaturityText, "years to maturity that sells for", m_BondPriceText,
             "if investors require a return of", m_MarketYieldText, "on the bond?"});
    case 5:
        // Repeats wording 5 of the coupon payment but asks for the annual coupon rate.
        return JoinText({CorpName(), "'s bonds sell for", m_BondPriceText,
                         "and have a yield to maturity of", m_MarketYieldText,
                         ". The bonds mature in", m_YearsToMaturityText,
                         "years. Assuming that the face value is $1000 and the bonds pay a "
                         "semi-annual coupon, what is the annual coupon rate?"});
    default:
        // As in every builder here, a choice outside 1 to 5 gets the text from
        // IncorrectProblemNumber.
        return IncorrectProblemNumber();
    }
}

} // namespace marovin
