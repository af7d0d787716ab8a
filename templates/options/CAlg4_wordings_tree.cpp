// The question texts of the sub-topics worked on binomial rate trees (1804-1813): the call's
// delta and gamma, the call and callable bond values, the call's intrinsic and time value, and
// the option-adjusted duration and convexity. Each wording is a list of fragments that JoinText
// puts together; the tree factors stand as one fragment ("u=1.4229, d=0.7028, ...").

#include "templates/options/CAlg4.h"

#include "templates/QuestionText.h"

namespace marovin {
namespace c_alg4_wordings_tree {
namespace {

// The trees discount each step continuously, where a textbook tree divides by 1 + r: every tree
// wording says which, in the words of the help page.
constexpr const char* kTreeDiscounting = "Each half-year step of the tree discounts by the factor "
                                         "e^(-r), where r is half the annual rate at its node.";

// The volatility wordings leave the tree's factors to the student; the trees are built from
// them rounded, which a student who keeps every digit misses by a few cents.
constexpr const char* kFactorsRounded =
    "Round the tree's factors u, d, p and a to four decimals before building the tree.";

} // namespace
} // namespace c_alg4_wordings_tree

// Builds one of five wordings for the call's delta. Each wording gives the call's value now and
// after the bond moves to its rates-up price: m_OptCallValueText becomes m_OptCallValueUpText
// while m_OptBondValueText becomes m_OptBondValueUpText. The student can then take the call's
// change over the bond's change. No Down field appears here, unlike the gamma wordings. Wordings 3
// to 5 also give the coupon, and 2 to 5 the maturity, as story around the figures.
std::string CAlg4::QuestionDelta(std::int16_t probChoice) const {
    // probChoice picks the wording. Only 1 through 5 have text, so any other value, including 0 or
    // a negative number, falls to the default.
    switch (probChoice) {
    case 1:
        // Wording 1 names no company, person or maturity; it carries only the four prices the
        // delta needs.
        return JoinText({"A bond analyst wishes to calculate the delta of a callable bond. The "
                         "price of a call option will change from",
                         m_OptCallValueText, "to", m_OptCallValueUpText,
                         "when the price of the underlying bond changes from", m_OptBondValueText,
                         "to", m_OptBondValueUpText, ". What is the delta of the call option?"});
    case 2:
        // m_YearsText + "-year" is joined before it reaches JoinText, so the hyphen stays on the
        // number as one fragment, whatever JoinText puts between fragments. A years text of "5"
        // gives "5-year". Corp() is called twice, once for the issuer and once in the closing
        // question.
        return JoinText({Corp(), "has issued a", m_YearsText + "-year",
                         "callable bond. The price of the call option on the bond will change "
                         "from",
                         m_OptCallValueText, "to", m_OptCallValueUpText,
                         "when the price of the underlying noncallable bond changes from",
                         m_OptBondValueText, "to", m_OptBondValueUpText,
                         ". Calculate the delta of the option on the", Corp(), "bond."});
    case 3:
        // This wording gives the coupon amount m_CouponText, while wording 4 gives the rate
        // m_CouponRateText. These are separate fields and cannot be swapped in either wording.
        return JoinText({"Your bond broker offers you a", m_YearsText + "-year",
                         "bond with semi-annual coupon payments of", m_CouponText, "at a price of",
                         m_OptBondValueText, ". The call option embedded in the bond is worth",
                         m_OptCallValueText, ", and would be worth", m_OptCallValueUpText,
                         "if the bond's price changed to", m_OptBondValueUpText,
                         ". Calculate the delta of the call option."});
    case 4:
        // The order of the figures differs from wordings 1 and 2. The two bond prices come first
        // and then the call's two values, so an edit must keep each Up field next to its partner.
        return JoinText({Corp(), "has just issued", m_YearsText + "-year", "debt. The bonds pay a",
                         m_CouponRateText, "coupon semi-annually and are priced at",
                         m_OptBondValueText, ". If the bond price changes to", m_OptBondValueUpText,
                         ", the call option on the bonds will change in value from",
                         m_OptCallValueText, "to", m_OptCallValueUpText,
                         ". What is the delta of the call option?"});
    case 5:
        // Person() starts the wording, and the comma is its own fragment after the name. The up
        // values are given before the current bond price, which comes last with the maturity and
        // coupon.
        return JoinText({Person(),
                         ", a derivative analyst, wants to analyze a callable bond. The analyst "
                         "finds that the call option changes in value from",
                         m_OptCallValueText, "to", m_OptCallValueUpText,
                         "when the noncallable bond's price changes to", m_OptBondValueUpText,
                         ". The bond matures in", m_YearsText,
                         "years, pays a semi-annual coupon of", m_CouponText,
                         "and is currently priced at", m_OptBondValueText,
                         ". Calculate the delta of the call option."});
    default:
        // Every method in this group ends its switch the same way. An unknown probChoice yields
        // the text of IncorrectProblemNumber() rather than an empty string.
        return IncorrectProblemNumber();
    }
}

// Builds one of five wordings for the call's gamma. Each wording gives the bond and the call at
// three points: now, after rates rise (the Up fields) and after rates fall (the Down fields).
// Wording 2 states outright that the Down prices belong to falling rates, where the bond's price
// rises. So the Up/Down suffixes follow the rate move, not the price move. Wordings 2, 4 and 5
// tell the student to work the gamma from the change in delta between the two sides.
std::string CAlg4::QuestionGamma(std::int16_t probChoice) const {
    switch (probChoice) {
    case 1:
        // Wording 1 gives the bond's three prices before any call value, then the call's current,
        // rates-up and rates-down values in the same order.
        return JoinText({"The underlying bond price is", m_OptBondValueText,
                         ". An increase in interest rates will change the bond price to",
                         m_OptBondValueUpText,
                         "and a similar decrease in interest rates will change the bond price to",
                         m_OptBondValueDownText, ". The current value of the call option is",
                         m_OptCallValueText, ". If interest rates increase, the call value is",
                         m_OptCallValueUpText, "and if interest rates decrease, the call value is",
                         m_OptCallValueDownText, ". What is the gamma of the call option?"});
    case 2:
        // Only this wording lists the falling-rate pair before the rising-rate pair. A maintainer
        // swapping fields must keep the Down fields with "fall" and the Up fields with "rise".
        return JoinText({"A par value bond has", m_YearsText,
                         "years to maturity and carries a call option. The bond is priced at",
                         m_OptBondValueText, "and the call option at", m_OptCallValueText,
                         ". If interest rates fall, the bond's price rises to",
                         m_OptBondValueDownText, "and the call's value to", m_OptCallValueDownText,
                         ". If interest rates rise by the same amount, the bond's price falls to",
                         m_OptBondValueUpText, "and the call's value to", m_OptCallValueUpText,
                         ". Calculate the change in delta and use it to find the gamma of the "
                         "option."});
    case 3:
        // kFinancialNewspaper stands as its own fragment in the same place in gamma wording 3, in
        // call-value and callable wordings 3 and 2, and in duration and convexity wording 3.
        return JoinText({"Suppose the", kFinancialNewspaper, "quotes a bond price at",
                         m_OptBondValueText, "and a call option at", m_OptCallValueText,
                         ". If interest rates increase, the bond price will change to",
                         m_OptBondValueUpText, "and the call option to", m_OptCallValueUpText,
                         ". If interest rates decrease by the same amount, the bond price will "
                         "change to",
                         m_OptBondValueDownText, "and the call option to", m_OptCallValueDownText,
                         ". Given the interest rate changes, what is the gamma of the option?"});
    case 4:
        // Corp() appears twice: as the issuer, and again in "the ... bond" for the option, so the
        // company's name is stated before the call's price.
        return JoinText({Corp(), "has a", m_YearsText + "-year", "bond that sells for",
                         m_OptBondValueText, ". A call option on the", Corp(), "bond sells for",
                         m_OptCallValueText,
                         ". You predict that an increase in interest rates will move the bond to",
                         m_OptBondValueUpText, "and the call option to", m_OptCallValueUpText,
                         ", and that a similar decrease will move the bond to",
                         m_OptBondValueDownText, "and the call option to", m_OptCallValueDownText,
                         ". Given your interest rate predictions, what is the gamma of the call "
                         "option, worked from its change in delta?"});
    case 5:
        // Wording 5 opens with the instruction and gives the original bond and call values last,
        // after both shifted pairs. The closing fragment ends with "respectively", so the order
        // m_OptBondValueText then m_OptCallValueText must stay.
        return JoinText({"Use the following information to find the change in delta and use it "
                         "to calculate the gamma of the call option. After an increase in "
                         "interest rates the bond is worth",
                         m_OptBondValueUpText, "and the call option", m_OptCallValueUpText,
                         "; after a similar decrease the bond is worth", m_OptBondValueDownText,
                         "and the call option", m_OptCallValueDownText,
                         ". The original bond and call option values are", m_OptBondValueText,
                         "and", m_OptCallValueText, "respectively."});
    default:
        return IncorrectProblemNumber();
    }
}

// Builds one of five wordings for the call's value on a tree whose factors are given outright
// through FactorsText(). The maturity comes from m_TreeYearsText, not from m_YearsText as in the
// delta and gamma wordings, so these two maturities can differ. Each wording also uses
// m_YieldText, m_CouponRateText and m_CallPriceText. Each ends with kTreeDiscounting, so the
// discounting note always follows the question.
std::string CAlg4::QuestionCallValueFactors(std::int16_t probChoice) const {
    // treeYear is built once and used in several fragments; a tree years text of "3" gives
    // "3-year" each time.
    const std::string treeYear = m_TreeYearsText + "-year";
    switch (probChoice) {
    case 1:
        // Wording 1 uses treeYear twice, once for the tree and once for the bond, so both carry
        // the same number of years.
        return JoinText({"A", treeYear,
                         "interest rate binomial tree can be used to find the value of a "
                         "noncallable bond where",
                         FactorsText(), "and the initial interest rate is", m_YieldText,
                         ". Calculate the value of the call option where the", treeYear,
                         "semi-annual bond pays a coupon of", m_CouponRateText,
                         "and the call price is", m_CallPriceText, ".",
                         c_alg4_wordings_tree::kTreeDiscounting});
    case 2:
        // Wording 2 gives the maturity as m_TreeYearsText alone ("3 years to maturity") and
        // treeYear only for the tree, and it calls the bond par value.
        return JoinText({"A", Corp(), "par value bond with", m_TreeYearsText,
                         "years to maturity pays a semi-annual coupon at an annual rate of",
                         m_CouponRateText, ". The bond can be called at", m_CallPriceText,
                         ". Find the value of the call option from the noncallable bond prices on "
                         "a",
                         treeYear, "binomial interest rate tree where", FactorsText(),
                         "and the initial interest rate is", m_YieldText, ".",
                         c_alg4_wordings_tree::kTreeDiscounting});
    case 3:
        return JoinText({"The", kFinancialNewspaper, "quotes a bond that pays a", m_CouponRateText,
                         "semi-annual coupon and matures in", m_TreeYearsText,
                         "years. Analysis indicates that the bond can be called at",
                         m_CallPriceText, ". On a", treeYear, "binomial interest rate tree where",
                         FactorsText(), "and the initial interest rate is", m_YieldText,
                         ", what is the value of the call option?",
                         c_alg4_wordings_tree::kTreeDiscounting});
    case 4:
        // Corp() is called for the issuer and again as "The ... bond", and treeYear is used for
        // both the bond and the tree.
        return JoinText({Corp(), "has a", treeYear, "bond that pays a", m_CouponRateText,
                         "semi-annual coupon. The", Corp(), "bond can be called at",
                         m_CallPriceText, ". Use a", treeYear, "tree with", FactorsText(),
                         "and an initial interest rate of", m_YieldText,
                         "to construct the interest rate tree and calculate the value of the call "
                         "option.",
                         c_alg4_wordings_tree::kTreeDiscounting});
    case 5:
        // Person() appears twice, as the analyst and in the closing question, and treeYear twice,
        // for the tree and the bond.
        return JoinText({Person(), ", a bond analyst, constructed a", treeYear,
                         "interest rate binomial tree and calculated noncallable bond prices on "
                         "the tree where",
                         FactorsText(), "and the initial interest rate is", m_YieldText, ". The",
                         treeYear, "bond pays a", m_CouponRateText,
                         "semi-annual coupon and can be called at", m_CallPriceText,
                         ". Using the noncallable bond prices, what does", Person(),
                         "calculate the value of the call option to be?",
                         c_alg4_wordings_tree::kTreeDiscounting});
    default:
        return IncorrectProblemNumber();
    }
}

// Builds one of five wordings for the callable bond's value from the same inputs as
// QuestionCallValueFactors. The stories match with the numbers shifted: callable wording 1 follows
// call wording 5, 2 follows 3, 3 follows 1, 4 follows 2, and 5 follows 4. So one probChoice tells
// different stories in the two methods. kTreeDiscounting again comes last in each.
std::string CAlg4::QuestionCallableFactors(std::int16_t probChoice) const {
    const std::string treeYear = m_TreeYearsText + "-year";
    switch (probChoice) {
    case 1:
        // Unlike the call-value story it follows, this wording calls the bond par-value, and it
        // asks for the callable bond rather than the call.
        return JoinText({Person(), ", a bond analyst, constructed a", treeYear,
                         "interest rate binomial tree and calculated noncallable bond prices on "
                         "the tree where",
                         FactorsText(), "and the initial interest rate is", m_YieldText, ". A",
                         treeYear, "par-value bond pays a", m_CouponRateText,
                         "semi-annual coupon and can be called at", m_CallPriceText,
                         ". Given the noncallable bond prices on the tree, what does", Person(),
                         "calculate the value of the callable bond to be?",
                         c_alg4_wordings_tree::kTreeDiscounting});
    case 2:
        return JoinText({"The", kFinancialNewspaper, "quotes a bond that pays a", m_CouponRateText,
                         "semi-annual coupon and matures in", m_TreeYearsText,
                         "years. As an experienced analyst you know that the bond can be called "
                         "at",
                         m_CallPriceText, ". On a", treeYear, "binomial interest rate tree where",
                         FactorsText(), "and the initial interest rate is", m_YieldText,
                         ", what is the value of the callable bond?",
                         c_alg4_wordings_tree::kTreeDiscounting});
    case 3:
        // Here the rate is named "the interest rate" without "initial", where the matching call
        // wording says "initial". It still refers to the same m_YieldText.
        return JoinText({"A", treeYear,
                         "interest rate binomial tree can be used to find noncallable bond "
                         "prices on the tree when",
                         FactorsText(), "and the interest rate is", m_YieldText,
                         ". Calculate the value of the callable bond where the", treeYear,
                         "semi-annual bond pays a coupon of", m_CouponRateText,
                         "and the call price is", m_CallPriceText, ".",
                         c_alg4_wordings_tree::kTreeDiscounting});
    case 4:
        return JoinText({"A", Corp(), "par value bond with", m_TreeYearsText,
                         "years to maturity pays a semi-annual coupon at an annual rate of",
                         m_CouponRateText, ". The bond can be called at", m_CallPriceText,
                         ". Find the value of the callable bond from the noncallable bond prices "
                         "on a",
                         treeYear, "binomial interest rate tree where", FactorsText(),
                         "and the initial interest rate is", m_YieldText, ".",
                         c_alg4_wordings_tree::kTreeDiscounting});
    case 5:
        // This wording asks the student to build the tree and value the callable bond in one step,
        // and it repeats Corp() for the issuer and the bond.
        return JoinText({Corp(), "has a", treeYear, "bond that pays a", m_CouponRateText,
                         "semi-annual coupon. The", Corp(), "bond can be called at",
                         m_CallPriceText, ". Use a", treeYear, "tree with", FactorsText(),
                         "and an initial interest rate of", m_YieldText,
                         "to construct a binomial tree and calculate the value of the callable "
                         "bond.",
                         c_alg4_wordings_tree::kTreeDiscounting});
    default:
        return IncorrectProblemNumber();
    }
}

// 1807 and 1809 tell the same story and ask for the call or for the callable bond.
std::string CAlg4::QuestionCallValueVolatility(std::int16_t probChoice) const {
    // false makes VolatilityTreeQuestion ask for the call option and pick the call's connective
    // words.
    return VolatilityTreeQuestion(probChoice, false);
}

std::string CAlg4::QuestionCallableVolatility(std::int16_t probChoice) const {
    // true makes VolatilityTreeQuestion ask for the callable bond; the rest of each story is
    // shared with the call version.
    return VolatilityTreeQuestion(probChoice, true);
}

// Builds one of five volatility wordings for either the call or the callable bond. The flag
// chooses the asked noun and, in wordings 2 to 5, a few connecting words or a whole closing
// sentence. Instead of FactorsText() these wordings give m_VolatilityText and m_GrowthRateText, so
// the student derives the factors. Each ends with kTreeDiscounting and then kFactorsRounded, so
// the rounding instruction is always the last sentence.
std::string CAlg4::VolatilityTreeQuestion(std::int16_t probChoice, bool callable) const {
    const std::string treeYear = m_TreeYearsText + "-year";
    // asked is a pointer to one of two string literals, so it stays valid for the whole call and
    // can be used directly as a fragment.
    const char* asked = callable ? "callable bond" : "call option";
    // askedWhere joins the noun into one sentence opening. With callable false it reads ".
    // Calculate the value of the call option where the". Wordings 1 and 5 follow it with treeYear,
    // e.g. "3-year", and the coupon sentence.
    const std::string askedWhere =
        std::string(". Calculate the value of the ") + asked + " where the";
    switch (probChoice) {
    case 1:
        // Wording 1 is the same for both questions except for askedWhere.
        return JoinText({"A", treeYear,
                         "interest rate binomial tree can be created and used to find "
                         "noncallable bond prices on the tree where annual volatility is",
                         m_VolatilityText, ", the constant annual growth rate of interest is",
                         m_GrowthRateText, "and the initial interest rate is", m_YieldText,
                         askedWhere, treeYear, "semi-annual bond pays a coupon of",
                         m_CouponRateText, "and the call price is", m_CallPriceText, ".",
                         c_alg4_wordings_tree::kTreeDiscounting,
                         c_alg4_wordings_tree::kFactorsRounded});
    case 2:
        // Wording 2 gives one fragment per line. Besides asked, it differs only in "given" for the
        // callable bond and "with" for the call.
        return JoinText({Corp(),
                         "has just issued",
                         treeYear,
                         "par value bonds. The coupon rate on the bonds is",
                         m_CouponRateText,
                         "paid on a semi-annual basis. The bonds can be called at",
                         m_CallPriceText,
                         ". A binomial interest rate tree is built",
                         callable ? "given" : "with",
                         "an annual volatility of",
                         m_VolatilityText,
                         ", a constant annual growth rate of interest of",
                         m_GrowthRateText,
                         "and an initial interest rate of",
                         m_YieldText,
                         ". Using the noncallable bond prices on the tree, calculate the value "
                         "of the",
                         asked,
                         ".",
                         c_alg4_wordings_tree::kTreeDiscounting,
                         c_alg4_wordings_tree::kFactorsRounded});
    case 3:
        // In wording 3 the flag replaces the whole closing sentence. The callable version names
        // the noncallable prices on the tree, and the call version asks only for the option's
        // value.
        return JoinText({"You check bond prices with your broker and find that a", treeYear, Corp(),
                         "bond pays a", m_CouponRateText,
                         "semi-annual coupon. The bond can be called at", m_CallPriceText,
                         ". Your broker builds a binomial interest rate tree with an annual "
                         "volatility of",
                         m_VolatilityText, ", a constant annual growth rate of interest of",
                         m_GrowthRateText, "and an initial interest rate of", m_YieldText,
                         callable ? ". Find the value of the callable bond using the noncallable "
                                    "bond prices on the tree."
                                  : ". Use it to find the value of the call option.",
                         c_alg4_wordings_tree::kTreeDiscounting,
                         c_alg4_wordings_tree::kFactorsRounded});
    case 4: {
        // The callable-bond wording names the maturity in its opening, the other after the
        // coupon.
        const std::string opening = callable ? treeYear : "";
        // With callable true, opening is treeYear and maturity is empty, e.g. "A 3-year ... bond".
        // With callable false, opening is empty and maturity reads "and matures in 3 years" after
        // the coupon. The braces around this case scope both strings, since jumping to a later
        // case label past their initialization would be ill-formed.
        const std::string maturity = callable ? "" : "and matures in " + m_TreeYearsText + " years";
        return JoinText({"A",
                         opening,
                         Corp(),
                         "bond carries a call option that can be exercised at a call price of",
                         m_CallPriceText,
                         ". The bond pays a",
                         m_CouponRateText,
                         "semi-annual coupon",
                         maturity,
                         ". A binomial interest rate tree is built with a constant annual growth "
                         "rate of interest of",
                         m_GrowthRateText,
                         ", an annual volatility of",
                         m_VolatilityText,
                         "and an initial interest rate of",
                         m_YieldText,
                         ". Based on the noncallable bond values on the tree, what is the value "
                         "of the",
                         asked,
                         "?",
                         c_alg4_wordings_tree::kTreeDiscounting,
                         c_alg4_wordings_tree::kFactorsRounded});
    }
    case 5:
        // Wording 5 differs from wording 1 in its opening and in "where" or "when". It also names
        // "the constant annual growth rate" without "of interest", while still using
        // m_GrowthRateText.
        return JoinText({"A", treeYear,
                         "interest rate binomial tree can be used to find noncallable bond "
                         "prices on the tree",
                         callable ? "where" : "when", "annual volatility is", m_VolatilityText,
                         ", the constant annual growth rate is", m_GrowthRateText,
                         "and the initial interest rate is", m_YieldText, askedWhere, treeYear,
                         "semi-annual bond pays a coupon of", m_CouponRateText,
                         "and the call price is", m_CallPriceText, ".",
                         c_alg4_wordings_tree::kTreeDiscounting,
                         c_alg4_wordings_tree::kFactorsRounded});
    default:
        return IncorrectProblemNumber();
    }
}

// Builds one of five wordings for the call's intrinsic value. It uses m_BondValueText,
// m_CallValueText and m_CallPriceText rather than the m_Opt fields of the delta and gamma
// wordings. By the definition that wording 1 states, the answer rests on the noncallable price and
// the call price. Each wording also gives the call's value, which the answer does not use, and
// wording 2 takes its maturity from m_TreeYearsText.
std::string CAlg4::QuestionIntrinsicValue(std::int16_t probChoice) const {
    switch (probChoice) {
    case 1:
        return JoinText({"The intrinsic value of a callable bond is the difference between the "
                         "noncallable bond price and the call price. The price of a similar",
                         m_CouponRateText, "semi-annual noncallable bond is", m_BondValueText,
                         ". You estimate the worth of the call option to be", m_CallValueText,
                         "and the call price to be", m_CallPriceText,
                         ". What is the intrinsic value of the call option?"});
    case 2:
        // m_TreeYearsText + "-year" is one fragment, as treeYear is in the tree wordings, so this
        // maturity matches the tree's.
        return JoinText({Corp(), "has just issued", m_TreeYearsText + "-year",
                         "par value callable bonds. Similar non-callable bonds are currently "
                         "priced at",
                         m_BondValueText, ". The call option embedded in the bonds is worth",
                         m_CallValueText, ", and the bonds can be called at", m_CallPriceText,
                         ". Based on these figures, calculate the intrinsic value of the call "
                         "option."});
    case 3:
        return JoinText({"You check bond prices with your broker and find that a", Corp(),
                         "non-callable bond pays a", m_CouponRateText,
                         "semi-annual coupon and is priced at", m_BondValueText,
                         ". A similar callable bond can be called at", m_CallPriceText,
                         ", and its call option is worth", m_CallValueText,
                         ". What is the intrinsic value of the call option?"});
    case 4:
        // Wording 4 gives the call price first and the noncallable bond's price last, the reverse
        // of wordings 1 to 3.
        return JoinText({"A", Corp(), "bond is callable at a call price of", m_CallPriceText,
                         ". Your estimate is that the call option would sell for", m_CallValueText,
                         ". A similar noncallable bond pays a", m_CouponRateText,
                         "semi-annual coupon and sells for", m_BondValueText,
                         ". Calculate the intrinsic value of the call option on the bond."});
    case 5:
        return JoinText({Person(), "is considering buying a", Corp(),
                         "callable bond. A similar noncallable bond pays a", m_CouponRateText,
                         "semi-annual coupon and sells for", m_BondValueText, ".", Corp(),
                         "can call the bond at", m_CallPriceText, ", and the call option is worth",
                         m_CallValueText,
                         ". Given these figures, what is the intrinsic value of the call option "
                         "on the bond?"});
    default:
        return IncorrectProblemNumber();
    }
}

// Builds one of five wordings for the call's time value from the same three fields as the
// intrinsic-value wordings. Wording 1 defines time value as the option price less its intrinsic
// value, so all three figures are needed here. Wordings 2 and 5 take their maturity from
// m_TreeYearsText.
std::string CAlg4::QuestionTimeValue(std::int16_t probChoice) const {
    switch (probChoice) {
    case 1:
        // Wording 1 asks about the call "if the bond was callable" and does not name the bond's
        // maturity.
        return JoinText({"The time value of a call option on a callable bond is the difference "
                         "between the option price and its intrinsic value. The price of a",
                         m_CouponRateText, "semi-annual noncallable bond is", m_BondValueText,
                         ". You estimate that a call option, if the bond was callable, would "
                         "trade for",
                         m_CallValueText, ". If the call price was", m_CallPriceText,
                         ", what would be the time value of the call option?"});
    case 2:
        return JoinText({Corp(), "has just issued", m_TreeYearsText + "-year",
                         "par value callable bonds. Similar noncallable bonds are currently "
                         "priced at",
                         m_BondValueText, ". The call option embedded in the bonds is worth",
                         m_CallValueText, ", and the bonds can be called at", m_CallPriceText,
                         ". Based on these figures, calculate the time value of the underlying "
                         "call option."});
    case 3:
        return JoinText({"You check bond prices with your broker and find that a callable", Corp(),
                         "bond pays a", m_CouponRateText,
                         "semi-annual coupon and a similar non-callable bond is priced at",
                         m_BondValueText, ". The bond can be called for a price of",
                         m_CallPriceText, ". The call option embedded in the bond is worth",
                         m_CallValueText, ". What is the time value of the call option?"});
    case 4:
        return JoinText({"A", Corp(), "bond is callable at a call price of", m_CallPriceText,
                         ". The underlying call option is worth", m_CallValueText,
                         ". A similar noncallable bond pays a", m_CouponRateText,
                         "semi-annual coupon and sells for", m_BondValueText,
                         ". Calculate the time value of the underlying call."});
    case 5:
        // Corp() is called for the bond and again as the party that may call it, and Person()
        // names the buyer.
        return JoinText({Person(), "is considering buying a", Corp(),
                         "callable bond. A corresponding noncallable bond matures in",
                         m_TreeYearsText, "years, pays a", m_CouponRateText,
                         "semi-annual coupon and sells for", m_BondValueText, ".", Corp(),
                         "has the option to call the bond at a price of", m_CallPriceText,
                         ". If the underlying call option is priced at", m_CallValueText,
                         ", what is its time value?"});
    default:
        return IncorrectProblemNumber();
    }
}

// Builds one of five wordings for the option-adjusted duration. Each gives the noncallable bond's
// price (m_OptBondValueText) and duration (m_ModifiedDurationText), the callable bond's price
// (m_OptCallableValueText) and the call's delta (m_DeltaUpText). year is built from m_YearsText.
// Wording 5 does not use it and wording 4 uses it twice.
std::string CAlg4::QuestionOptionAdjDuration(std::int16_t probChoice) const {
    const std::string year = m_YearsText + "-year";
    switch (probChoice) {
    case 1:
        return JoinText({"A", year, "noncallable bond is currently priced at", m_OptBondValueText,
                         "with a duration of", m_ModifiedDurationText,
                         ". The price of a comparable callable bond is", m_OptCallableValueText,
                         ". If delta is", m_DeltaUpText,
                         ", what is the option-adjusted duration of this callable bond?"});
    case 2:
        return JoinText({Corp(), "has just issued", year, "noncallable bonds that sell for",
                         m_OptBondValueText, ". The bonds have a duration of",
                         m_ModifiedDurationText, ". A comparable callable bond sells for",
                         m_OptCallableValueText, ", and its call option has a delta of",
                         m_DeltaUpText,
                         ". Given these figures, what is the option-adjusted duration of the "
                         "callable bond?"});
    case 3:
        // "'s" is its own fragment after Corp(), so the possessive depends on how JoinText places
        // it after the company name.
        return JoinText({"You check the", kFinancialNewspaper, "for bond prices and find that",
                         Corp(), "'s", year, "noncallable bonds are selling for",
                         m_OptBondValueText, "with a duration of", m_ModifiedDurationText,
                         ". A comparable callable bond sells for", m_OptCallableValueText,
                         "and has a delta of", m_DeltaUpText,
                         ". What is the option-adjusted duration of the callable bond?"});
    case 4:
        // Wording 4 calls the issue par value and states the duration last, after the callable
        // price and delta.
        return JoinText({"Your firm is planning a", year,
                         "noncallable bond issue. The par value bond sells for", m_OptBondValueText,
                         ". A comparable callable bond would sell for", m_OptCallableValueText,
                         ", with a call option delta of", m_DeltaUpText, ". If the", year,
                         "noncallable bond has a duration of", m_ModifiedDurationText,
                         ", what is the option-adjusted duration of the callable bond?"});
    case 5:
        return JoinText({"A", Corp(), "noncallable bond sells for", m_OptBondValueText,
                         "and has a duration of", m_ModifiedDurationText,
                         ". A comparable callable bond sells for", m_OptCallableValueText,
                         ", and its call option has a delta of", m_DeltaUpText,
                         ". Calculate the option-adjusted duration of the callable bond."});
    default:
        return IncorrectProblemNumber();
    }
}

// Builds one of five wordings for the option-adjusted convexity. It adds the noncallable bond's
// convexity (m_ConvexityText) and the call's gamma (m_GammaText) to the four figures of the
// duration wordings. year comes from m_YearsText and is unused by wordings 1 and 5.
std::string CAlg4::QuestionOptionAdjConvexity(std::int16_t probChoice) const {
    const std::string year = m_YearsText + "-year";
    switch (probChoice) {
    case 1:
        // Wording 1 gives gamma before delta, while wordings 2 to 5 give delta first.
        return JoinText(
            {"A noncallable bond with a duration of", m_ModifiedDurationText, "and a convexity of",
             m_ConvexityText, "is currently selling for", m_OptBondValueText,
             "in the bond market. The price of a comparable callable bond is",
             m_OptCallableValueText, ". If gamma is", m_GammaText, "and delta is", m_DeltaUpText,
             ", what is the option-adjusted convexity of the callable bond?"});
    case 2:
        return JoinText(
            {Corp(), "has just issued", year, "noncallable bonds that sell for", m_OptBondValueText,
             ". The bonds have a duration of", m_ModifiedDurationText, "and a convexity of",
             m_ConvexityText, ". A comparable callable bond sells for", m_OptCallableValueText,
             ", and its call option has a delta of", m_DeltaUpText, "and a gamma of", m_GammaText,
             ". Given these figures, what is the option-adjusted convexity of the "
             "callable bond?"});
    case 3:
        return JoinText({"You check the", kFinancialNewspaper, "for bond prices and find that",
                         Corp(), "'s", year, "noncallable bonds are selling for",
                         m_OptBondValueText, "with a duration of", m_ModifiedDurationText,
                         "and a convexity of", m_ConvexityText,
                         ". A comparable callable bond sells for", m_OptCallableValueText,
                         "and has a delta of", m_DeltaUpText, "and a gamma of", m_GammaText,
                         ". What is the option-adjusted convexity of the callable bond?"});
    case 4:
        return JoinText({"Your firm is planning a", year,
                         "noncallable bond issue. The par value bond sells for", m_OptBondValueText,
                         ". A comparable callable bond would sell for", m_OptCallableValueText,
                         ", with a call option delta of", m_DeltaUpText, "and gamma of",
                         m_GammaText, ". If the", year, "noncallable bond has a duration of",
                         m_ModifiedDurationText, "and a convexity of", m_ConvexityText,
                         ", what is the option-adjusted convexity of the callable bond?"});
    case 5:
        // "respectively" ties the order of the two fragments: m_ModifiedDurationText must stay
        // before m_ConvexityText.
        return JoinText({"A", Corp(), "noncallable bond sells for", m_OptBondValueText,
                         "and has a duration and convexity of", m_ModifiedDurationText, "and",
                         m_ConvexityText, "respectively. A comparable callable bond sells for",
                         m_OptCallableValueText, ", and its call option has a delta of",
                         m_DeltaUpText, "and a gamma of", m_GammaText,
                         ". Calculate the option-adjusted convexity of the callable bond."});
    default:
        return IncorrectProblemNumber();
    }
}

} // namespace marovin
