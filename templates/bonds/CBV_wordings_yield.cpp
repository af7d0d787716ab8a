// The question texts of the bond-yield sub-topics (1100-1107): five wordings each, four for the
// yield to worst and the sale price.
// Each wording is a list of fragments that JoinText puts together (one blank between them, the
// article before a figure or a name chosen from it). A stored problem holds no text: it is
// worded again from its fields, with the same builders.

#include "templates/bonds/CBV.h"

#include "core/CNameList.h"
#include "templates/QuestionText.h"

namespace marovin {

// Wordings 1 and 2 give no coupon: the student works it back from the price, the yield and the
// years first.
std::string CBV::QuestionCurrentYield(std::int16_t probChoice) const {
    // Only choices 1 to 5 have a wording; any other value, including zero or a negative one, falls
    // through to the default and returns whatever IncorrectProblemNumber() gives instead of a
    // question.
    switch (probChoice) {
    case 1:
        // Solving for the coupon takes the price, the yield to maturity and the years together.
        // For example, 20 half-year periods at half the quoted yield must discount the coupons
        // plus the $1000 face back to the quoted price.
        return JoinText({CorpName(), "has an outstanding bond issue that is currently selling for",
                         m_BondPriceText, ". The yield to maturity is", m_MarketYieldText,
                         ", and the bonds mature in", m_YearsToMaturityText,
                         "years. Assuming that the face value is $1000 and the bonds pay a "
                         "semi-annual coupon, what is the current yield on the bonds?"});
    case 2:
        return JoinText({"A $1000 par value bond that pays its coupon semi-annually matures in",
                         m_YearsToMaturityText, "years and sells for", m_BondPriceText,
                         ". Its yield to maturity is", m_MarketYieldText,
                         ". What is the current yield on the bond?"});
    case 3:
        // Wordings 3 to 5 give the coupon rate directly, so the current yield is one division: a
        // 7% rate on $1000 is $70 a year, and at a price of $950 that gives 70 / 950, about 7.37%.
        return JoinText({"The", kFinancialNewspaper,
                         "lists a $1000 par value bond with an annual coupon rate of",
                         m_CouponRateText, ", paid semi-annually, at a price of", m_BondPriceText,
                         ". What is the bond's current yield?"});
    case 4:
        // The years to maturity are quoted here but play no part in the current yield, which uses
        // only the annual coupon and the price.
        return JoinText({CorpName(), "has $1000 par value bonds outstanding that mature in",
                         m_YearsToMaturityText, "years and carry an annual coupon rate of",
                         m_CouponRateText, ", paid semi-annually. The bonds currently sell for",
                         m_BondPriceText, ". What is the current yield on these bonds?"});
    case 5:
        // Of the five wordings, only this one defines the measure in its text and leaves out both
        // the issuer and the maturity.
        return JoinText(
            {"The current yield compares a bond's annual coupon income with its market price. Find "
             "the current yield of a bond with face value $1000, an annual coupon rate of",
             m_CouponRateText, "and a market price of", m_BondPriceText, "."});
    default:
        return IncorrectProblemNumber();
    }
}

// Asks for the yield to maturity. Wordings 1, 3 and 4 quote the semi-annual coupon payment, while
// 2 and 5 quote the annual coupon rate. The two convert by payment = 1000 × rate / 2, so 7% gives
// a $35 payment.
std::string CBV::QuestionYieldToMaturity(std::int16_t probChoice) const {
    switch (probChoice) {
    case 1:
        return JoinText({"A $1000 par value bond with", m_YearsToMaturityText,
                         "years to maturity sells for", m_BondPriceText,
                         ". The bond pays a semi-annual coupon of", m_CouponPaymentText,
                         ". Find the yield to maturity (YTM) of the bond."});
    case 2:
        return JoinText(
            {CorpName(), "has $1000 par value bonds outstanding that mature in",
             m_YearsToMaturityText, "years. The bonds currently sell for", m_BondPriceText,
             "and carry an annual coupon rate of", m_CouponRateText,
             ", paid semi-annually. What is the yield to maturity (YTM) on the bonds?"});
    case 3:
        return JoinText({"According to the", kFinancialNewspaper, ",", CorpName(),
                         "'s $1000 par value bonds, which mature in", m_YearsToMaturityText,
                         "years, closed yesterday at", m_BondPriceText,
                         ". The bonds pay a semi-annual coupon of", m_CouponPaymentText,
                         ". What is the yield to maturity (YTM) on the bonds?"});
    case 4:
        // The text asks for the rate of return the issuing firm pays rather than naming the YTM.
        // It still asks for the same quantity from the same fields as the other wordings.
        return JoinText({"Your firm has $1000 par value bonds outstanding with",
                         m_YearsToMaturityText,
                         "years left to maturity. The bonds pay a semi-annual coupon of",
                         m_CouponPaymentText, "and currently sell for", m_BondPriceText,
                         ". What is the rate of return that your firm is paying on the bonds?"});
    case 5:
        return JoinText({CorpName(),
                         "has a $1000 par value bond outstanding with an annual coupon rate of",
                         m_CouponRateText, ", paid semi-annually, and", m_YearsToMaturityText,
                         "years left to maturity. If the bond currently sells for", m_BondPriceText,
                         ", what is its yield to maturity (YTM)?"});
    default:
        return IncorrectProblemNumber();
    }
}

// Asks for the equivalent annual yield, which compounds the half-year yield over two periods. A 6%
// yield to maturity is 3% per half year, so the EAY is 1.03² − 1 = 6.09%. Every wording quotes the
// price, the years and either the payment or the rate.
std::string CBV::QuestionEquivalentAnnualYield(std::int16_t probChoice) const {
    switch (probChoice) {
    case 1:
        // PersonName() appears once here, so this wording does not depend on whether repeated
        // calls return the same name.
        return JoinText({PersonName(), "is buying a $1000 par value bond with",
                         m_YearsToMaturityText, "years to maturity, for", m_BondPriceText,
                         ". The bond pays a semi-annual coupon of", m_CouponPaymentText,
                         ". What is the Equivalent Annual Yield (EAY) of the bond?"});
    case 2:
        // The company name is followed by a fragment starting with "'s". How the two fragments
        // meet depends on JoinText, which this code relies on to produce the possessive.
        return JoinText({CorpName(), "'s $1000 par value bonds mature in", m_YearsToMaturityText,
                         "years and sell for", m_BondPriceText,
                         ". They carry an annual coupon rate of", m_CouponRateText,
                         ", paid in two semi-annual coupons. What is the Equivalent Annual Yield "
                         "(EAY) on the bonds?"});
    case 3:
        return JoinText({"A table of corporate bonds in the", kFinancialNewspaper, "shows that",
                         CorpName(), "'s $1000 par value bonds, with", m_YearsToMaturityText,
                         "years to maturity, trade at", m_BondPriceText,
                         ". Each bond pays a semi-annual coupon of", m_CouponPaymentText,
                         ". What is the Equivalent Annual Yield (EAY) on the bonds?"});
    case 4:
        // This wording names no issuer, so it uses neither CorpName() nor PersonName().
        return JoinText(
            {"A company is issuing $1000 par value bonds that mature in", m_YearsToMaturityText,
             "years and pay a semi-annual coupon of", m_CouponPaymentText,
             ". The bonds are offered to investors at", m_BondPriceText,
             ". What is the Equivalent Annual Yield that investors will receive on the bonds?"});
    case 5:
        return JoinText({CorpName(), "has a $1000 par value bond with an annual coupon rate of",
                         m_CouponRateText, ", paid semi-annually, that matures in",
                         m_YearsToMaturityText,
                         "years. If the market currently has the bond priced at", m_BondPriceText,
                         ", what is its Equivalent Annual Yield (EAY)?"});
    default:
        return IncorrectProblemNumber();
    }
}

// Asks for the yield to call. It replaces the years to maturity with m_YearsToCallText and the
// $1000 face with m_CallPriceText. For example, 5 years to call gives 10 half-year periods ending
// in the call price.
std::string CBV::QuestionYieldToCall(std::int16_t probChoice) const {
    switch (probChoice) {
    case 1:
        // Wordings 1 and 4 leave out the maturity entirely, since the yield to call needs only the
        // time to first call and the call price.
        return JoinText({"A $1000 par value bond, with", m_YearsToCallText,
                         "years to first call, sells for", m_BondPriceText,
                         ". The bond pays a semi-annual coupon of", m_CouponPaymentText,
                         "and has a call price of", m_CallPriceText,
                         ". Find the yield to call (YTC) of this bond."});
    case 2:
        // Wordings 2, 3 and 5 also quote the maturity. That figure is not needed for the yield to
        // call, so the student has to pick out the call date from the two.
        return JoinText({CorpName(), "has $1000 par value bonds outstanding that mature in",
                         m_YearsToMaturityText, "years and currently sell for", m_BondPriceText,
                         ". The bonds carry an annual coupon rate of", m_CouponRateText,
                         ", paid semi-annually, and can be called in", m_YearsToCallText,
                         "years at a call price of", m_CallPriceText,
                         ". What is the yield to call (YTC) on the bonds?"});
    case 3:
        return JoinText({CorpName(), "issued $1000 par value bonds that mature in",
                         m_YearsToMaturityText, "years and sell today for", m_BondPriceText,
                         ". Each bond pays a semi-annual coupon of", m_CouponPaymentText,
                         "and is callable after", m_YearsToCallText, "years at a call price of",
                         m_CallPriceText, ". What is the yield to call (YTC) on the bonds?"});
    case 4:
        return JoinText({CorpName(), "can call its $1000 par value bond in", m_YearsToCallText,
                         "years at a call price of", m_CallPriceText,
                         ". The bond pays a semi-annual coupon of", m_CouponPaymentText,
                         ". What is the yield to call if this bond is currently priced at",
                         m_BondPriceText, "?"});
    case 5:
        // CorpName() and PersonName() are each called twice. The text reads as one issuer and one
        // buyer only if each call returns the same name for this problem.
        return JoinText({PersonName(), "is looking at a $1000 par value", CorpName(),
                         "bond that matures in", m_YearsToMaturityText,
                         "years and pays a semi-annual coupon of", m_CouponPaymentText, ".",
                         CorpName(), "may call the bond in", m_YearsToCallText,
                         "years at a call price of", m_CallPriceText, ". If", PersonName(),
                         "bought the bond at", m_BondPriceText, ", what is the YTC?"});
    default:
        return IncorrectProblemNumber();
    }
}

// The yield to worst is the lower of the yields to maturity and to call; wordings 2 and 4 call
// it the most conservative yield.
std::string CBV::QuestionYieldToWorst(std::int16_t probChoice) const {
    // Wording 5 has no case, so it falls to the default like any other out-of-range choice.
    switch (probChoice) {
    case 1:
        // Each wording quotes both the maturity and the call, so both yields can be worked. For
        // example, a YTM of 6.2% and a YTC of 5.8% make the yield to worst 5.8%.
        return JoinText({"A $1000 par value", CorpName(), "bond is currently selling for",
                         m_BondPriceText, ". The bond pays a semi-annual coupon of",
                         m_CouponPaymentText, ", and matures in", m_YearsToMaturityText, "years.",
                         CorpName(), "has the option to call the bond in", m_YearsToCallText,
                         "years at a price of", m_CallPriceText,
                         ". What is the yield to worst on this bond?"});
    case 2:
        return JoinText({CorpName(), "'s $1000 par value bonds mature in", m_YearsToMaturityText,
                         "years and currently sell for", m_BondPriceText,
                         ". The bonds carry an annual coupon rate of", m_CouponRateText,
                         ", paid semi-annually, and the company may call them in",
                         m_YearsToCallText, "years at a price of", m_CallPriceText,
                         ". What is the most conservative yield on the bonds?"});
    case 3:
        return JoinText({PersonName(), "is considering the $1000 par value bonds of", CorpName(),
                         ", which mature in", m_YearsToMaturityText, "years and sell for",
                         m_BondPriceText, ". The bonds pay a semi-annual coupon of",
                         m_CouponPaymentText, "and are callable in", m_YearsToCallText,
                         "years at a call price of", m_CallPriceText,
                         ". What is the yield to worst on the bonds?"});
    case 4: {
        // The name is taken once from m_FemaleIdx, so the owner and the buyer in the later
        // sentence are the same person.
        const std::string& female = FemaleName(m_FemaleIdx);
        return JoinText({female, "owns a $1000 par value bond that matures in",
                         m_YearsToMaturityText, "years and pays a semi-annual coupon of",
                         m_CouponPaymentText, ". The issuer may redeem the bond at a call price of",
                         m_CallPriceText, "in", m_YearsToCallText, "years.", female, "paid",
                         m_BondPriceText, "for the bond. What is her most conservative yield?"});
    }
    default:
        return IncorrectProblemNumber();
    }
}

// Held to maturity: every coupon reinvested at the reinvestment rate, the face at the end.
std::string CBV::QuestionTotalReturnToMaturity(std::int16_t probChoice) const {
    switch (probChoice) {
    case 1: {
        // The name is bound once and used in both places in the question, so both mentions name
        // the same person.
        const std::string& male = MaleName(m_MaleIdx);
        // The semi-annual coupon runs for the full m_YearsToMaturityText years. For example, 10
        // years gives 20 coupons, each growing at the reinvestment rate until maturity.
        return JoinText({male, "just bought a $1,000 par value bond paying a", m_CouponPaymentText,
                         "semi-annual coupon for", m_YearsToMaturityText,
                         "years. The bond was bought for", m_BondPriceText, "to yield",
                         m_MarketYieldText, ". What is the total return if", male,
                         "can re-invest all future coupons to yield", m_ReinvestmentRateText, "?"});
    }
    case 2:
        // The reinvestment rate appears twice, once as an expected market rate and once as the
        // rate used for reinvesting coupons. PersonName() is also called twice, so the names match
        // only if each call gives the same name.
        return JoinText({PersonName(), "expects market rates to settle at", m_ReinvestmentRateText,
                         "for years to come. A $1000 par value bond paying a semi-annual coupon of",
                         m_CouponPaymentText, "for", m_YearsToMaturityText, "years is offered at",
                         m_BondPriceText, "to yield", m_MarketYieldText, ". If", PersonName(),
                         "can reinvest all future coupon payments at", m_ReinvestmentRateText,
                         ", what is the total return?"});
    case 3:
        // The years are joined to "-year" with + so that they form one fragment. Because JoinText
        // puts a blank between fragments, "10" and "-year" would otherwise come out with a blank
        // before the hyphen; joined, they give "10-year".
        return JoinText({"You plan to hold a",
                         m_YearsToMaturityText + "-year bond paying a semi-annual coupon of",
                         m_CouponPaymentText, "until it matures. You buy the bond for",
                         m_BondPriceText, ", a yield of", m_MarketYieldText,
                         ". What is the total return of this $1000 par value bond if you can "
                         "re-invest all coupon payments at",
                         m_ReinvestmentRateText, "?"});
    case 4: {
        const std::string& female = FemaleName(m_FemaleIdx);
        // The yield in m_MarketYieldText goes with the price paid. The total return differs from
        // it whenever the reinvestment rate differs from that yield.
        return JoinText({CorpName(), "sold its $1000 par value bonds at", m_BondPriceText,
                         "to yield", m_MarketYieldText, ". The bonds pay a semi-annual coupon of",
                         m_CouponPaymentText, "and mature in", m_YearsToMaturityText, "years.",
                         female,
                         "bought one of the bonds and plans to hold it to maturity. What is the "
                         "total return if",
                         female, "can reinvest all coupons at", m_ReinvestmentRateText, "?"});
    }
    case 5:
        return JoinText({CorpName(), "'s $1000 par value bonds sell for", m_BondPriceText,
                         "to yield", m_MarketYieldText, ". The bonds mature in",
                         m_YearsToMaturityText, "years and pay a semi-annual coupon of",
                         m_CouponPaymentText,
                         ". An investor will hold them to maturity. What is the total return on "
                         "these bonds if the reinvestment rate is",
                         m_ReinvestmentRateText, "?"});
    default:
        return IncorrectProblemNumber();
    }
}

// Asks for the projected price at the end of the horizon. That price discounts the coupons left
// after the sale and the $1000 face at m_HorizonYieldText. For example, 10 years to maturity and a
// 3-year horizon leave 7 years, or 14 half-year periods.
std::string CBV::QuestionSalePrice(std::int16_t probChoice) const {
    // Only four wordings exist, so choice 5 gets the default text.
    switch (probChoice) {
    case 1:
        // The name comes from m_MaleIdx rather than PersonName(), which keeps "He" in the same
        // sentence in agreement with it.
        return JoinText({MaleName(m_MaleIdx), "bought a",
                         m_YearsToMaturityText + "-year bond that pays a", m_CouponPaymentText,
                         "semi-annual coupon. He paid", m_BondPriceText,
                         "and plans on holding the bond for", m_HorizonYearsText,
                         "years. The projected yield at sale is", m_HorizonYieldText,
                         ". What is the projected value of the bond at the end of the horizon?"});
    case 2:
        return JoinText({FemaleName(m_FemaleIdx), "has an investment horizon of",
                         m_HorizonYearsText, "years. She buys a",
                         m_YearsToMaturityText +
                             "-year, $1000 par value bond that pays a semi-annual coupon of",
                         m_CouponPaymentText, ", for", m_BondPriceText,
                         ". What is the value at the end of the horizon if the projected yield is",
                         m_HorizonYieldText, "?"});
    case 3:
        return JoinText({"An investor buys", CorpName(), "bonds at", m_BondPriceText,
                         ". The $1000 par value bonds mature in", m_YearsToMaturityText,
                         "years and pay a semi-annual coupon of", m_CouponPaymentText,
                         ". The investor plans to sell the bonds in", m_HorizonYearsText,
                         "years, when their yield is expected to be", m_HorizonYieldText,
                         ". What is the sale price of the bonds?"});
    case 4:
        // The purchase price comes last here and does not enter the sale price. That price depends
        // only on the coupon, the years left after the horizon and the projected yield.
        return JoinText({"A fund holds $1000 par value bonds that mature in", m_YearsToMaturityText,
                         "years and pay a semi-annual coupon of", m_CouponPaymentText,
                         ". The manager will sell the bonds in", m_HorizonYearsText,
                         "years, when similar bonds are projected to yield", m_HorizonYieldText,
                         ". If the bonds were originally bought for", m_BondPriceText,
                         ", what is the sale price?"});
    default:
        return IncorrectProblemNumber();
    }
}

// The return to the horizon is worked from the price paid, so every wording quotes it; wording
// 5 says what the bond sells for rather than calling it a bond at par, which it is only when
// the coupon rate happens to equal the yield.
std::string CBV::QuestionTotalReturnToHorizon(std::int16_t probChoice) const {
    // Every wording quotes four figures. The coupons paid during the horizon grow at
    // m_ReinvestmentRateText, and the bond is priced at m_HorizonYieldText when sold. For example,
    // a 3-year horizon gives 6 coupons to reinvest, plus the sale price of a bond that still has
    // its remaining maturity.
    switch (probChoice) {
    case 1:
        // This wording names no one; the investor is referred to only as "her".
        return JoinText(
            {"An investor bought a bond from her broker wanting to hold it for only",
             m_HorizonYearsText,
             "years. The broker explained that she could get the highest return by buying a bond "
             "of longer maturity than her horizon. So she decided to buy a",
             m_YearsToMaturityText + "-year,", m_CouponPaymentText, "semi-annual coupon bond for",
             m_BondPriceText, "and reinvest all coupons at", m_ReinvestmentRateText,
             ". If the projected yield on the bond at the end of her horizon is",
             m_HorizonYieldText, ", what is the horizon return?"});
    case 2:
        return JoinText({"A",
                         m_YearsToMaturityText +
                             "-year, $1000 par value bond that pays a semi-annual coupon of",
                         m_CouponPaymentText, "is bought for", m_BondPriceText,
                         ". The buyer will hold the bond for", m_HorizonYearsText,
                         "years and reinvest every coupon at", m_ReinvestmentRateText,
                         ". What is the total return to horizon if the required yield at sale is",
                         m_HorizonYieldText, "?"});
    case 3:
        return JoinText(
            {"You find in the", kFinancialNewspaper, "that", CorpName(),
             "'s $1000 par value bonds, maturing in", m_YearsToMaturityText, "years, sell for",
             m_BondPriceText, "and pay a semi-annual coupon of", m_CouponPaymentText,
             ". You plan to sell the bonds in", m_HorizonYearsText, "years at a projected yield of",
             m_HorizonYieldText,
             ". What is the total return over your horizon if you can reinvest all coupons at",
             m_ReinvestmentRateText, "?"});
    case 4: {
        // The name is bound once so that the buyer and the one who reinvests and sells are the
        // same person.
        const std::string& female = FemaleName(m_FemaleIdx);
        return JoinText({CorpName(), "has issued $1000 par value bonds at", m_BondPriceText,
                         ". The bonds pay a semi-annual coupon of", m_CouponPaymentText,
                         "and mature in", m_YearsToMaturityText, "years.", female,
                         "buys one of the bonds. What is the horizon return if", female,
                         "can reinvest all coupons at", m_ReinvestmentRateText,
                         "and then sell the bond in", m_HorizonYearsText, "years to yield",
                         m_HorizonYieldText, "at sale?"});
    }
    case 5: {
        // The name from m_MaleIdx is used twice and is followed by "he". The reinvestment rate is
        // described as an annual interest rate, the same field that the other wordings call the
        // reinvestment rate.
        const std::string& male = MaleName(m_MaleIdx);
        return JoinText(
            {"Suppose that", male, "has an investment horizon of", m_HorizonYearsText,
             "years and is considering purchasing a", m_YearsToMaturityText + "-year,",
             m_CouponPaymentText, "semi-annual coupon bond selling for", m_BondPriceText, ".", male,
             "expects that he can reinvest the coupon payments at an annual interest rate of",
             m_ReinvestmentRateText, "and can sell the bond to yield", m_HorizonYieldText,
             ". What is the horizon return on this bond?"});
    }
    // Any choice outside 1 to 5 gets the default text, here as in the other builders.
    default:
        return IncorrectProblemNumber();
    }
}

} // namespace marovin
