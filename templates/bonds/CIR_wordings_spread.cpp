// The question texts of the yield-spread, tax-yield and bootstrapping sub-topics (1300-1307): five
// wordings each.
// Each wording is a list of fragments that JoinText puts together (one blank between them, the
// article before a figure or a name chosen from it). A stored problem holds no text: it is
// worded again from its fields, with the same builders.
//
// 1300-1302 tell the same five stories and differ in what they ask, except wording 1 of 1302,
// where a broker offers the bond.

#include "templates/bonds/CIR.h"

#include "templates/QuestionText.h"

namespace marovin {
// Wording of sub-topic 1300, chosen by probChoice: 1 to 5 each give one story, and any other value
// (0, negatives, 6 and up) returns the IncorrectProblemNumber() text instead of a question. Only
// the two stored yield texts and a company name go in, so a stored problem can be worded again
// from its fields.
std::string CIR::QuestionYieldSpread(std::int16_t probChoice) const {
    switch (probChoice) {
    case 1:
        // The story is the same as wording 1 of the relative-spread and yield-ratio builders, and
        // only the closing question differs. A change to the story here leaves those two as they
        // were.
        return JoinText({"A", CorpName(), "bond is priced to yield", m_BondYieldText,
                         ". A similar Treasury issue is priced to yield", m_TreasuryYieldText,
                         ". What is the yield spread of these issues measured in basis points?"});
    case 2:
        // Wording 2 names the Treasury yield before the corporate one, unlike the other four. The
        // figures are tied to their bonds by the text, not by their order.
        return JoinText({"The", kFinancialNewspaper,
                         "lists a long-term Treasury bond priced to yield", m_TreasuryYieldText,
                         "and a corporate bond of the same maturity priced to yield",
                         m_BondYieldText,
                         ". Measure, in basis points, the yield spread between these two bonds."});
    case 3:
        // The long middle sentence is a single fragment, so JoinText adds no blanks inside it. The
        // Treasury yield follows it as its own fragment.
        return JoinText({"You hold a bond issued by", CorpName(), "that is priced to yield",
                         m_BondYieldText,
                         ". Before holding this bond any longer, you want to find out how its "
                         "yield compares with that of Treasuries. You call your broker and learn "
                         "that a similar Treasury issue is priced to yield",
                         m_TreasuryYieldText,
                         ". What is the yield spread in basis points of these two bonds?"});
    case 4:
        // The comma fragment sits right after CorpName(), so the company name is followed by ",
        // priced to yield" rather than by a verb.
        return JoinText({"Your broker offers you a bond issued by", CorpName(), ", priced to yield",
                         m_BondYieldText,
                         ". A Treasury issue of the same maturity is priced to yield",
                         m_TreasuryYieldText,
                         ". What is the yield spread of these two bonds in basis points?"});
    case 5:
        return JoinText({CorpName(), "has just issued bonds that are priced to yield",
                         m_BondYieldText, ". According to the", kFinancialNewspaper,
                         ", a similar issue of Treasury bonds is priced to yield",
                         m_TreasuryYieldText,
                         ". In basis points, what is the yield spread of these two bonds?"});
    // Any number outside 1 to 5 falls here. No story is half-built for it.
    default:
        return IncorrectProblemNumber();
    }
}

// Wording of sub-topic 1301, built from the same fragments and fields as QuestionYieldSpread
// except the question. The answer asked for is the relative spread, which the worksheet shows as a
// percent rather than in points.
std::string CIR::QuestionRelativeSpread(std::int16_t probChoice) const {
    switch (probChoice) {
    case 1:
        // Same story as wording 1 of 1300, and the question asks for the relative yield spread
        // with no unit.
        return JoinText({"A", CorpName(), "bond is priced to yield", m_BondYieldText,
                         ". A similar Treasury issue is priced to yield", m_TreasuryYieldText,
                         ". What is the relative yield spread of these issues?"});
    case 2:
        // Again the Treasury yield is given first, as in wording 2 of the other two spread
        // builders.
        return JoinText(
            {"The", kFinancialNewspaper, "lists a long-term Treasury bond priced to yield",
             m_TreasuryYieldText, "and a corporate bond of the same maturity priced to yield",
             m_BondYieldText, ". Measure the relative yield spread between these two bonds."});
    case 3:
        return JoinText(
            {"You hold a bond issued by", CorpName(), "that is priced to yield", m_BondYieldText,
             ". Before holding this bond any longer, you want to find out how its yield compares "
             "with that of Treasuries. You call your broker and learn that a similar Treasury "
             "issue is priced to yield",
             m_TreasuryYieldText, ". What is the relative yield spread of these two bonds?"});
    case 4:
        return JoinText(
            {"Your broker offers you a bond issued by", CorpName(), ", priced to yield",
             m_BondYieldText, ". A Treasury issue of the same maturity is priced to yield",
             m_TreasuryYieldText, ". What is the relative yield spread of these two bonds?"});
    case 5:
        return JoinText({CorpName(), "has just issued bonds that are priced to yield",
                         m_BondYieldText, ". According to the", kFinancialNewspaper,
                         ", a similar issue of Treasury bonds is priced to yield",
                         m_TreasuryYieldText,
                         ". What is the relative yield spread of these two bonds?"});
    default:
        return IncorrectProblemNumber();
    }
}

// Wording of sub-topic 1302, asking for the yield ratio of the corporate and Treasury yields. The
// worksheet shows that ratio as a percent.
std::string CIR::QuestionYieldRatio(std::int16_t probChoice) const {
    switch (probChoice) {
    case 1:
        // The only story here with a named person: PersonName() is the broker. The Treasury quote
        // comes from the paper and is given before the corporate yield.
        return JoinText({"You look in the paper and see that a Treasury bond is quoted to yield",
                         m_TreasuryYieldText, ". Your broker", PersonName(), "wants to sell you a",
                         CorpName(), "bond that yields", m_BondYieldText,
                         ". What is the yield ratio of these issues?"});
    case 2:
        return JoinText({"The", kFinancialNewspaper,
                         "lists a long-term Treasury bond priced to yield", m_TreasuryYieldText,
                         "and a corporate bond of the same maturity priced to yield",
                         m_BondYieldText, ". Measure the yield ratio of these two bonds."});
    case 3:
        return JoinText({"You hold a bond issued by", CorpName(), "that is priced to yield",
                         m_BondYieldText,
                         ". Before holding this bond any longer, you want to find out how its "
                         "yield compares with that of Treasuries. You call your broker and learn "
                         "that a similar Treasury issue is priced to yield",
                         m_TreasuryYieldText, ". What is the yield ratio of these two bonds?"});
    case 4:
        // Wording 4 ends with "these two issues" where the other wordings say "bonds". The figures
        // are the same two fields.
        return JoinText({"Your broker offers you a bond issued by", CorpName(), ", priced to yield",
                         m_BondYieldText,
                         ". A Treasury issue of the same maturity is priced to yield",
                         m_TreasuryYieldText, ". What is the yield ratio of these two issues?"});
    case 5:
        return JoinText({CorpName(), "has just issued bonds that are priced to yield",
                         m_BondYieldText, ". According to the", kFinancialNewspaper,
                         ", a similar issue of Treasury bonds is priced to yield",
                         m_TreasuryYieldText, ". What is the yield ratio of these two bonds?"});
    default:
        return IncorrectProblemNumber();
    }
}

// Wording of sub-topic 1303, from the bond yield text and the marginal tax rate text. The
// worksheet takes the tax rate as a whole number of points from 15 to 40.
std::string CIR::QuestionAfterTaxYield(std::int16_t probChoice) const {
    switch (probChoice) {
    case 1:
        // PersonName() is called twice, once to open the story and once as the subject of the
        // tax-rate sentence. Wording 1 gives the yield before the tax rate.
        return JoinText({PersonName(), ", an experienced investor, purchases a", CorpName(),
                         "bond that yields", m_BondYieldText, ".", PersonName(),
                         "is currently facing a marginal tax rate of", m_TaxRateText,
                         ". What is the after-tax yield of the bond?"});
    case 2:
        // Wording 2 opens with the tax bracket and names the broker in the middle, between commas.
        return JoinText({"You are in the", m_TaxRateText, "marginal tax bracket. Your broker,",
                         PersonName(), ", recommends a corporate bond that is priced to yield",
                         m_BondYieldText,
                         ". If you buy this bond, what will be your after-tax yield?"});
    case 3:
        // kBrokerageFirm is a fixed name, not a drawn field. The added holding and reinvestment
        // assumption changes only the text; the same two fields go in.
        return JoinText({"An analyst at", kBrokerageFirm, "recommends a corporate bond that yields",
                         m_BondYieldText, ". Your marginal tax rate is", m_TaxRateText,
                         ". Assuming you hold this bond to maturity and re-invest all of its "
                         "coupons at the stated yield, what is the after-tax yield?"});
    case 4:
        // The name comes from the stored index m_FemaleIdx, and the question then refers to her as
        // "her". Any other name source here would need a matching pronoun.
        return JoinText(
            {"Bonds issued by", CorpName(), "are priced to yield", m_BondYieldText, ".",
             FemaleName(m_FemaleIdx), "is thinking of buying one and faces a marginal tax rate of",
             m_TaxRateText, ". What is her after-tax yield if she holds the bond to maturity?"});
    case 5:
        // The ten-year maturity is written into the text and is not a field. MaleName(m_MaleIdx)
        // appears twice and the question goes on with "he".
        return JoinText({"A bond issued by", CorpName(),
                         "matures in 10 years and is priced to yield", m_BondYieldText, ".",
                         MaleName(m_MaleIdx), "is in the", m_TaxRateText,
                         "marginal tax bracket. How much will", MaleName(m_MaleIdx),
                         "receive in after-tax yield if he holds the bond to maturity?"});
    default:
        return IncorrectProblemNumber();
    }
}

// Wording of sub-topic 1304. Here m_BondYieldText carries the municipal bond's tax-exempt yield,
// and MuniName() names the issuer where one is named.
std::string CIR::QuestionEquivTaxableYield(std::int16_t probChoice) const {
    switch (probChoice) {
    case 1:
        return JoinText({PersonName(), "has just bought a", MuniName(),
                         "municipal bond that is priced to yield", m_BondYieldText, ". If",
                         PersonName(), "has a marginal tax rate of", m_TaxRateText,
                         ", what is the equivalent taxable yield of this municipal bond?"});
    case 2:
        // Wording 2 names neither an issuer nor a person, only the two figures. The closing "?" is
        // a fragment of its own after the tax rate.
        return JoinText(
            {"The interest on municipal bonds is exempt from federal income tax, so they can offer "
             "lower yields than taxable bonds of similar risk. What approximate yield must "
             "investors receive on taxable bonds to get a yield equivalent to",
             m_BondYieldText, "on a municipal bond, if their marginal tax rate is", m_TaxRateText,
             "?"});
    case 3:
        // kBrokerageFirm offers the bonds, and the comma fragment after it leads into the yield.
        return JoinText({"Municipal bonds issued by", MuniName(), "are being offered by",
                         kBrokerageFirm, ", priced to yield", m_BondYieldText,
                         ". If you face a marginal tax rate of", m_TaxRateText,
                         ", what is your equivalent taxable yield?"});
    case 4:
        return JoinText({"A municipal bond issued by", MuniName(), "is priced to yield",
                         m_BondYieldText, ". Investors who buy it face a marginal tax rate of",
                         m_TaxRateText,
                         ". Measure the equivalent taxable yield of this municipal bond."});
    case 5:
        // The person is the subject of the whole sentence, so the yield and the tax bracket are
        // both set off by commas.
        return JoinText({PersonName(), "is considering buying a municipal bond issued by",
                         MuniName(), ", priced to yield", m_BondYieldText, ", and is in the",
                         m_TaxRateText,
                         "marginal tax bracket. Taking this information into account, calculate "
                         "the equivalent taxable yield of this bond."});
    default:
        return IncorrectProblemNumber();
    }
}

// Wording 4 asks no question: it ends with the coupon, after a first sentence that says what the
// student is to estimate.
std::string CIR::QuestionSpotRate1(std::int16_t probChoice) const {
    // Index i of m_SpotRateText and m_ParCouponText is the rate for i + 1 half-years. So [0] is
    // six months and [1] one year, and the par coupon [2] belongs to the 1.5-year bond whose spot
    // rate is asked. Wordings 1 and 4 name the 1-year rate before the six-month one; the others
    // keep maturity order.
    switch (probChoice) {
    case 1:
        // The bond here is a Treasury note, and its coupon is the par coupon field of period 3.
        return JoinText({"As a Chartered Financial Analyst, your boss asks you to practice "
                         "bootstrapping. Your research indicates a 1-year spot rate of",
                         m_SpotRateText[1], "and a six-month spot rate of", m_SpotRateText[0],
                         ". The coupon on the 1.5-year Treasury note is", m_ParCouponText[2],
                         ". In annual terms, what is the 1.5-year spot rate?"});
    case 2:
        // The company bond is said to be priced at par, which is what lets its coupon stand for
        // the par coupon of that period.
        return JoinText(
            {"The six-month spot rate is", m_SpotRateText[0], "and the 1-year spot rate is",
             m_SpotRateText[1], ". A bond issued by", CorpName(),
             "matures in a year and a half, is priced at par and pays a coupon of",
             m_ParCouponText[2], ". What is the annualized theoretical 1.5-year spot rate?"});
    case 3:
        return JoinText({"A bond issued by", CorpName(), "sells at par, pays a", m_ParCouponText[2],
                         "coupon and matures in one and a half years. The six-month spot rate is",
                         m_SpotRateText[0], "and the 1-year spot rate is", m_SpotRateText[1],
                         ". What is the theoretical 1.5-year spot rate?"});
    case 4:
        // kFinancialDataService is a fixed name, and the story goes on with "she" after
        // FemaleName(m_FemaleIdx).
        return JoinText(
            {FemaleName(m_FemaleIdx),
             "wants to estimate the 1.5-year spot rate by bootstrapping. On", kFinancialDataService,
             "she finds a 1-year spot rate of", m_SpotRateText[1], "and a six-month spot rate of",
             m_SpotRateText[0],
             ". Bonds that mature in a year and a half are currently paying a coupon of",
             m_ParCouponText[2], ". What is the annualized theoretical 1.5-year spot rate?"});
    case 5:
        return JoinText(
            {CorpName(), "has a bond outstanding that pays a", m_ParCouponText[2],
             "coupon, sells at par and matures in a year and a half. The 1-year spot rate is",
             m_SpotRateText[1], "and the six-month spot rate is", m_SpotRateText[0],
             ". Calculate the annualized 1.5-year theoretical spot rate."});
    default:
        return IncorrectProblemNumber();
    }
}

// Wording of the 2-year step. It uses spot rates [0] to [2] (six months to 1.5 years) and the par
// coupon [3], for four half-years.
std::string CIR::QuestionSpotRate2(std::int16_t probChoice) const {
    switch (probChoice) {
    case 1:
        return JoinText({"As a Chartered Financial Analyst, your boss asks you to practice "
                         "bootstrapping. Your research indicates a 1-year spot rate of",
                         m_SpotRateText[1], ", a 1.5-year spot rate of", m_SpotRateText[2],
                         "and a six-month spot rate of", m_SpotRateText[0],
                         ". The coupon on the 2-year Treasury note is", m_ParCouponText[3],
                         ". In annual terms, what is the 2-year spot rate?"});
    case 2:
        return JoinText({"The six-month spot rate is", m_SpotRateText[0],
                         ", the 1-year spot rate is", m_SpotRateText[1],
                         "and the 1.5-year spot rate is", m_SpotRateText[2], ". A bond issued by",
                         CorpName(), "matures in two years, is priced at par and pays a coupon of",
                         m_ParCouponText[3],
                         ". What is the annualized theoretical 2-year spot rate?"});
    case 3:
        return JoinText({"A bond issued by", CorpName(), "sells at par, pays a", m_ParCouponText[3],
                         "coupon and matures in two years. The six-month spot rate is",
                         m_SpotRateText[0], ", the 1-year spot rate is", m_SpotRateText[1],
                         "and the 1.5-year spot rate is", m_SpotRateText[2],
                         ". What is the theoretical 2-year spot rate?"});
    case 4:
        // Wording 4 gives the rates in the order 1-year, six-month, 1.5-year. The fields are still
        // [1], [0], [2].
        return JoinText(
            {FemaleName(m_FemaleIdx), "wants to estimate the 2-year spot rate by bootstrapping. On",
             kFinancialDataService, "she finds a 1-year spot rate of", m_SpotRateText[1],
             ", a six-month spot rate of", m_SpotRateText[0], "and a 1.5-year spot rate of",
             m_SpotRateText[2], ". Bonds that mature in two years are currently paying a coupon of",
             m_ParCouponText[3], ". What is the theoretical 2-year spot rate?"});
    case 5:
        return JoinText({CorpName(), "has a bond outstanding that pays a", m_ParCouponText[3],
                         "coupon, sells at par and matures in two years. The 1-year spot rate is",
                         m_SpotRateText[1], ", the six-month spot rate is", m_SpotRateText[0],
                         "and the 1.5-year spot rate is", m_SpotRateText[2],
                         ". Calculate the annualized 2-year theoretical spot rate."});
    default:
        return IncorrectProblemNumber();
    }
}

// Wording of the 2.5-year step. It uses spot rates [0] to [3] and the par coupon [4], for five
// half-years, which is the most this file's builders read.
std::string CIR::QuestionSpotRate3(std::int16_t probChoice) const {
    switch (probChoice) {
    case 1:
        return JoinText({"As a Chartered Financial Analyst, your boss asks you to practice "
                         "bootstrapping. Your research indicates a 1-year spot rate of",
                         m_SpotRateText[1], ", a six-month spot rate of", m_SpotRateText[0],
                         ", a 1.5-year spot rate of", m_SpotRateText[2],
                         "and a 2-year spot rate of", m_SpotRateText[3],
                         ". The coupon on the 2.5-year Treasury note is", m_ParCouponText[4],
                         ". In annual terms, what is the 2.5-year spot rate?"});
    case 2:
        return JoinText(
            {"The six-month spot rate is", m_SpotRateText[0], ", the 1-year spot rate is",
             m_SpotRateText[1], ", the 1.5-year spot rate is", m_SpotRateText[2],
             "and the 2-year spot rate is", m_SpotRateText[3], ". A bond issued by", CorpName(),
             "matures in two and a half years, is priced at par and pays a coupon of",
             m_ParCouponText[4], ". What is the annualized theoretical 2.5-year spot rate?"});
    case 3:
        // Unlike wording 3 of the two shorter steps, this story does not say the bond sells at
        // par. The spot rates come from a broker.
        return JoinText({"A", CorpName(), "bond pays a", m_ParCouponText[4],
                         "coupon and matures in two and a half years. Your broker provides you "
                         "with a six-month spot rate of",
                         m_SpotRateText[0], ", a 1-year spot rate of", m_SpotRateText[1],
                         ", a 1.5-year spot rate of", m_SpotRateText[2],
                         "and a 2-year spot rate of", m_SpotRateText[3],
                         ". What is the annualized 2.5-year theoretical spot rate?"});
    case 4:
        // All four earlier spot rates are listed in maturity order, ahead of the coupon of the
        // five-half-year bonds.
        return JoinText(
            {FemaleName(m_FemaleIdx),
             "wants to estimate the 2.5-year spot rate by bootstrapping. On", kFinancialDataService,
             "she finds a six-month spot rate of", m_SpotRateText[0], ", a 1-year spot rate of",
             m_SpotRateText[1], ", a 1.5-year spot rate of", m_SpotRateText[2],
             "and a 2-year spot rate of", m_SpotRateText[3],
             ". Bonds that mature in two and a half years are currently paying a coupon of",
             m_ParCouponText[4], ". What is the annualized 2.5-year theoretical spot rate?"});
    case 5:
        // The coupon comes first and the four spot rates follow it, in maturity order.
        return JoinText(
            {CorpName(), "has a bond outstanding that pays a", m_ParCouponText[4],
             "coupon, sells at par and matures in two and a half years. The six-month spot rate is",
             m_SpotRateText[0], ", the 1-year spot rate is", m_SpotRateText[1],
             ", the 1.5-year spot rate is", m_SpotRateText[2], "and the 2-year spot rate is",
             m_SpotRateText[3], ". Calculate the annualized 2.5-year theoretical spot rate."});
    default:
        return IncorrectProblemNumber();
    }
}

} // namespace marovin
