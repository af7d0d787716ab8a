// The question texts of the strip-arbitrage and forward-rate sub-topics (1308-1315): five
// wordings each, nine for the forward rates implied by two spot rates, whose ninth repeats the
// first (and the fifth of 1315 repeats its second).
// Each wording is a list of fragments that JoinText puts together (one blank between them, the
// article before a figure or a name chosen from it). A stored problem holds no text: it is
// worded again from its fields, with the same builders.
//
// The arbitrage stories give the spot rates and the coupon of the Treasury on offer and nothing
// else: neither its value at the spot rates nor the par coupon, which are what the student works
// out to decide.

#include "templates/bonds/CIR.h"

#include "templates/QuestionText.h"

namespace marovin {
namespace cir_wordings_arbitrage {
namespace {

// The spot rates of the arbitrage stories are bond-equivalent yields, as every rate of the
// term structure here: a reader who takes them as annual rates discounts the Treasury's
// payments to another value, and a close decision turns.
constexpr const char* kSpotsCompounded =
    ". The spot rates are annual rates compounded semi-annually.";

} // namespace
} // namespace cir_wordings_arbitrage

// Builds the question of 1308, the 1-year Treasury. It quotes only the first two spot rates and
// the offered coupon. The correct answer is m_ArbitrageAnswer, chosen when the curves were drawn,
// so nothing in this text affects it. The texts read here are those FormatForVars rebuilds, so it
// must have run since the fields were drawn or read back.
std::string CIR::QuestionArbitrage1(std::int16_t probChoice) const {
    // Curve index i is half-year period i + 1, so spot[0] is the six-month rate and spot[1] the
    // 1-year rate. Both are printed to the hundredth of a percent, the precision at which
    // DecisionHoldsAsPrinted checks that the decision still holds.
    const CurveTexts& spot = m_SpotRateText;
    // Index 1 is the second half-year, the 1-year Treasury; the 1308 worksheet gives the same
    // coupon as variable 31 (30 + 1). For example, an offered 5.25 against a par coupon of 5.00
    // makes DecideArbitrage answer "Buy Treasury", and 4.75 makes it "Sell Treasury".
    const std::string& coupon = m_MarketCouponText[1];
    // probChoice picks one of the five wordings of this sub-topic. Every case quotes the same
    // three figures and asks the same buy-or-sell question; only the story around them changes.
    switch (probChoice) {
    case 1:
        return JoinText(
            {"You check the", kFinancialNewspaper, "and find the six-month spot rate is", spot[0],
             "and the 1-year spot rate is", spot[1], cir_wordings_arbitrage::kSpotsCompounded,
             ". You believe an arbitrage opportunity exists because the 1-year "
             "Treasury you are considering pays a coupon of",
             coupon,
             ". To receive arbitrage profits you may buy the Treasury, strip it and "
             "sell the zero coupon securities created, or do the converse. In this "
             "case would you buy or sell the Treasury?"});
    // Names the coupon before the spot rates. The order of the figures in the text does not change
    // what the student must compute.
    case 2:
        return JoinText(
            {"A 1-year Treasury pays a coupon of", coupon,
             ". Stripped, its two payments would be priced at a six-month spot rate of", spot[0],
             "and a 1-year spot rate of", spot[1], cir_wordings_arbitrage::kSpotsCompounded,
             ". Assuming an arbitrage opportunity exists, would you buy or sell the Treasury?"});
    // Here the broker gives the rates. The figures still arrive as two spot texts, then
    // kSpotsCompounded, then the coupon.
    case 3:
        return JoinText(
            {"Your broker quotes a six-month spot rate of", spot[0], "and a 1-year spot rate of",
             spot[1], cir_wordings_arbitrage::kSpotsCompounded,
             ". A 1-year Treasury is offered with a coupon of", coupon,
             ". Given this arbitrage opportunity, would you buy or sell the Treasury?"});
    // The braces give the name reference its own scope. Without them the later case label would
    // jump past its initialisation, which C++ does not allow.
    case 4: {
        // One lookup serves both mentions of the woman, so the story cannot name two different
        // people. The name depends only on m_FemaleIdx.
        const std::string& female = FemaleName(m_FemaleIdx);
        return JoinText({female,
                         "looks for arbitrage profits in Treasury securities. She finds that the "
                         "six-month spot rate is",
                         spot[0], "and the 1-year spot rate is", spot[1],
                         ", and she is considering a 1-year Treasury",
                         cir_wordings_arbitrage::kSpotsCompounded,
                         ". If the bond she is considering pays a coupon of", coupon, ", will",
                         female, "buy or sell the Treasury to receive arbitrage profits?"});
    }
    // Coupon first again, as in case 2, but with a different closing question.
    case 5:
        return JoinText(
            {"The 1-year Treasury you are looking at pays a coupon of", coupon,
             ". The six-month spot rate is", spot[0], "and the 1-year spot rate is", spot[1],
             cir_wordings_arbitrage::kSpotsCompounded,
             ". To profit from this arbitrage opportunity, would you buy or sell the Treasury?"});
    // Any number outside 1 to 5 gets IncorrectProblemNumber, which shows its message and gives an
    // empty question instead of a text.
    default:
        return IncorrectProblemNumber();
    }
}

// Builds the question of 1309, the 1.5-year Treasury: three spot rates and the coupon of curve
// index 2. Its worksheet gives variables 9, 10, 11 and 32 and solves for 38, the value per 100 of
// face that the student sets against the price to decide.
std::string CIR::QuestionArbitrage2(std::int16_t probChoice) const {
    const CurveTexts& spot = m_SpotRateText;
    // Index 2 is the third half-year, so this is the coupon of the 1.5-year bond and matches sheet
    // variable 32 (30 + 2).
    const std::string& coupon = m_MarketCouponText[2];
    switch (probChoice) {
    case 1:
        return JoinText(
            {"You check the", kFinancialNewspaper, "and find the six-month spot rate is", spot[0],
             ", the 1-year spot rate is", spot[1], "and the 1.5-year spot rate is", spot[2],
             cir_wordings_arbitrage::kSpotsCompounded,
             ". You believe an arbitrage opportunity exists because the 1.5-year Treasury you are "
             "considering pays a coupon of",
             coupon, ". Would you buy or sell the Treasury?"});
    // The three spot rates are quoted as one list joined by "," and "and", followed by
    // "respectively", so their order must stay six-month, 1-year, 1.5-year to match the maturities
    // named.
    case 2:
        return JoinText({"The 1.5-year Treasury you are considering pays a coupon of", coupon,
                         ". Spot rates for six-month, 1-year and 1.5-year maturities are", spot[0],
                         ",", spot[1], "and", spot[2], "respectively",
                         cir_wordings_arbitrage::kSpotsCompounded,
                         ". Assuming an arbitrage opportunity exists, would you buy or sell the "
                         "Treasury?"});
    // States the spot rates before the bond, the reverse of case 2. The figures are the same.
    case 3:
        return JoinText(
            {"The six-month, 1-year and 1.5-year spot rates are", spot[0], ",", spot[1], "and",
             spot[2], cir_wordings_arbitrage::kSpotsCompounded,
             ". A 1.5-year Treasury bond pays a coupon of", coupon,
             ". To profit from this arbitrage opportunity, would you buy or sell the Treasury?"});
    // Braced for the same reason as the other name-bearing cases: the reference must not be
    // visible to later case labels.
    case 4: {
        const std::string& female = FemaleName(m_FemaleIdx);
        return JoinText({female,
                         "looks for arbitrage profits in Treasury securities. She finds six-month, "
                         "1-year and 1.5-year spot rates of",
                         spot[0], ",", spot[1], "and", spot[2],
                         ", and she is considering a 1.5-year Treasury",
                         cir_wordings_arbitrage::kSpotsCompounded,
                         ". If the bond she is considering pays a coupon of", coupon, ", will",
                         female, "buy or sell the Treasury to receive arbitrage profits?"});
    }
    // Coupon first, then each spot rate in its own clause.
    case 5:
        return JoinText(
            {"A 1.5-year Treasury pays a coupon of", coupon, ". The six-month spot rate is",
             spot[0], ", the 1-year spot rate is", spot[1], "and the 1.5-year spot rate is",
             spot[2], cir_wordings_arbitrage::kSpotsCompounded,
             ". Given this arbitrage opportunity, would you buy or sell the Treasury?"});
    default:
        return IncorrectProblemNumber();
    }
}

// Builds the question of 1310, the 2-year Treasury: four spot rates and the coupon of curve index
// 3. Its worksheet gives variables 9 to 12 and 33 and again solves for 38.
std::string CIR::QuestionArbitrage3(std::int16_t probChoice) const {
    const CurveTexts& spot = m_SpotRateText;
    // Index 3 is the fourth half-year, the 2-year bond. This is sheet variable 33 (30 + 3).
    const std::string& coupon = m_MarketCouponText[3];
    switch (probChoice) {
    case 1:
        return JoinText(
            {"You check the", kFinancialNewspaper, "and find the six-month spot rate is", spot[0],
             ", the 1-year spot rate is", spot[1], ", the 1.5-year spot rate is", spot[2],
             "and the 2-year spot rate is", spot[3], cir_wordings_arbitrage::kSpotsCompounded,
             ". You believe an arbitrage opportunity exists because the 2-year "
             "Treasury you are considering pays a coupon of",
             coupon, ". Would you buy or sell the Treasury?"});
    // The four rates are listed in order of maturity and tied to them by "respectively", so
    // spot[0] to spot[3] must stay in that order.
    case 2:
        return JoinText({"The 2-year Treasury you are considering pays a coupon of", coupon,
                         ". Spot rates for six-month, 1-year, 1.5-year and 2-year maturities are",
                         spot[0], ",", spot[1], ",", spot[2], "and", spot[3], "respectively",
                         cir_wordings_arbitrage::kSpotsCompounded,
                         ". Assuming an arbitrage opportunity exists, would you buy or sell the "
                         "Treasury?"});
    case 3:
        return JoinText(
            {"Your broker tells you the six-month spot rate is", spot[0],
             ", the 1-year spot rate is", spot[1], ", the 1.5-year spot rate is", spot[2],
             "and the 2-year spot rate is", spot[3], cir_wordings_arbitrage::kSpotsCompounded,
             ". A 2-year Treasury is offered with a coupon of", coupon,
             ". Given this arbitrage opportunity, would you buy or sell the Treasury?"});
    // The female name is bound once and used twice, as in the shorter arbitrage stories.
    case 4: {
        const std::string& female = FemaleName(m_FemaleIdx);
        return JoinText({female,
                         "looks for arbitrage profits in Treasury securities. She finds six-month, "
                         "1-year, 1.5-year and 2-year spot rates of",
                         spot[0], ",", spot[1], ",", spot[2], "and", spot[3],
                         ", and she is considering a 2-year Treasury",
                         cir_wordings_arbitrage::kSpotsCompounded,
                         ". If the Treasury she is considering pays a coupon of", coupon, ", will",
                         female, "buy or sell the Treasury to receive arbitrage profits?"});
    }
    case 5:
        return JoinText(
            {"A 2-year Treasury pays a coupon of", coupon, ". The six-month spot rate is", spot[0],
             ", the 1-year spot rate is", spot[1], ", the 1.5-year spot rate is", spot[2],
             "and the 2-year spot rate is", spot[3], cir_wordings_arbitrage::kSpotsCompounded,
             ". Given this arbitrage opportunity, would you buy or sell the Treasury?"});
    // Numbers past 5 fall here, as in every builder of this class.
    default:
        return IncorrectProblemNumber();
    }
}

// The forward rate from one year to a year and a half.
std::string CIR::QuestionForwardRate1(std::int16_t probChoice) const {
    // For 1311 the answer is m_ForwardRate[2], the forward rate of period 2 to period 3. The
    // worksheet gives variables 10 and 11 (9 + 1, 9 + 2) and finds 25 (23 + 2) with a rate's
    // bounds.
    const std::string& oneYear = m_SpotRateText[1];
    // Index 2 is the third half-year, 1.5 years. Its text sits beside oneYear in each wording.
    const std::string& oneAndHalf = m_SpotRateText[2];
    switch (probChoice) {
    case 1:
    // Nine wordings share eight texts: a draw of 9 reads exactly as 1.
    case 9:
        return JoinText({"Your research indicates that the 1-year spot rate is", oneYear,
                         "and the 1.5-year spot rate is", oneAndHalf,
                         ". What is the annualized forward rate one year from now?"});
    // The name is used only once here, so it is looked up inline without a local.
    case 2:
        return JoinText({FemaleName(m_FemaleIdx), "asks you to look up Treasury spot rates in the",
                         kFinancialNewspaper, ". You find that the 1-year spot rate is", oneYear,
                         "and the 1.5-year spot rate is", oneAndHalf,
                         ". What is the annualized forward rate one year from now that you report "
                         "back to her?"});
    case 3:
        return JoinText({"The 1-year spot rate is", oneYear, "and the 1.5-year spot rate is",
                         oneAndHalf,
                         ". As an experienced investor, calculate the forward rate one year from "
                         "today and express it in annual terms."});
    // Braced because the female name is reused later in the same wording.
    case 4: {
        const std::string& female = FemaleName(m_FemaleIdx);
        return JoinText(
            {female, "checks", kFinancialDataService, "and finds a 1-year spot rate of", oneYear,
             "and a 1.5-year spot rate of", oneAndHalf,
             ". She wants the six-month rate that these imply for one year from now. What does",
             female, "find the forward rate to be?"});
    }
    // MaleName(m_MaleIdx) goes with "his" in the text, so the index must draw from the male names.
    case 5:
        return JoinText({MaleName(m_MaleIdx), "learns from his broker that the 1-year spot rate is",
                         oneYear, "and the 1.5-year spot rate is", oneAndHalf,
                         ". In annual terms, what will be the forward rate 1-year from today?"});
    // Quotes the longer rate first. The answer is the same forward rate.
    case 6:
        return JoinText({"Treasury securities show a 1.5-year spot rate of", oneAndHalf,
                         "and a 1-year spot rate of", oneYear,
                         ". What is the annualized forward rate one year from today?"});
    // CorpName() reads m_CorpIdx. The firm only frames the story and is not a figure of the
    // problem.
    case 7:
        return JoinText({"Current Treasury spot rates are", oneYear, "for 1 year and", oneAndHalf,
                         "for 1.5 years. As a financial analyst for", CorpName(),
                         "it is your job to calculate the forward rate in annual terms for the "
                         "period one year from today."});
    case 8:
        return JoinText(
            {MaleName(m_MaleIdx), "asks you to look up Treasury spot rates in the",
             kFinancialNewspaper, ". It lists a 1-year spot rate of", oneYear,
             "and a 1.5-year spot rate of", oneAndHalf,
             ". What is the annualized forward rate 1-year from now that you report to him?"});
    default:
        return IncorrectProblemNumber();
    }
}

// The forward rate from a year and a half to two years.
std::string CIR::QuestionForwardRate2(std::int16_t probChoice) const {
    // For 1312 the answer is m_ForwardRate[3], from 1.5 to 2 years. The worksheet gives 11 and 12
    // and finds 26 (23 + 3).
    const std::string& oneAndHalf = m_SpotRateText[2];
    const std::string& twoYears = m_SpotRateText[3];
    switch (probChoice) {
    case 1:
    // As in 1311, wording 9 repeats wording 1 word for word.
    case 9:
        return JoinText({"Your research indicates that the 2-year spot rate is", twoYears,
                         "and the 1.5-year spot rate is", oneAndHalf,
                         ". What is the annualized forward rate a year and a half from now?"});
    case 2:
        return JoinText({FemaleName(m_FemaleIdx), "asks you to look up Treasury spot rates in the",
                         kFinancialNewspaper, ". You find that the 2-year spot rate is", twoYears,
                         "and the 1.5-year spot rate is", oneAndHalf,
                         ". What is the annualized forward rate a year and a half from now that "
                         "you report to her?"});
    case 3:
        return JoinText({"The 1.5-year spot rate is", oneAndHalf, "and the 2-year spot rate is",
                         twoYears,
                         ". As an experienced investor calculate the forward rate one and a half "
                         "years from today and express it in annual terms."});
    // Braced so the name reference ends before the next case label.
    case 4: {
        const std::string& female = FemaleName(m_FemaleIdx);
        return JoinText({female, "checks", kFinancialDataService, "and finds a 2-year spot rate of",
                         twoYears, "and a 1.5-year spot rate of", oneAndHalf,
                         ". She wants the six-month rate that these imply for a year and a half "
                         "from now. What does",
                         female, "find the forward rate to be?"});
    }
    // The phrase "1.5-year forward rate" names the rate by when it starts. It is the same
    // m_ForwardRate[3] that the other wordings ask for.
    case 5:
        return JoinText({MaleName(m_MaleIdx),
                         "learns from his broker that the 1.5-year spot rate is", oneAndHalf,
                         "and the 2-year spot rate is", twoYears,
                         ". In annual terms what will be the 1.5-year forward rate?"});
    case 6:
        return JoinText({"Treasury securities show a 1.5-year spot rate of", oneAndHalf,
                         "and a 2-year spot rate of", twoYears,
                         ". What is the annualized forward rate one and a half years from today?"});
    case 7:
        return JoinText({"Current Treasury spot rates are", oneAndHalf, "for 1.5 years and",
                         twoYears, "for 2 years. As a financial analyst for", CorpName(),
                         "it is your job to calculate the forward rate in annual terms for the "
                         "period one and a half years from today."});
    case 8:
        return JoinText({MaleName(m_MaleIdx), "asks you to look up Treasury spot rates in the",
                         kFinancialNewspaper, ". It lists a 2-year spot rate of", twoYears,
                         "and a 1.5-year spot rate of", oneAndHalf,
                         ". What is the annualized forward rate a year and a half from now that "
                         "you report to him?"});
    default:
        return IncorrectProblemNumber();
    }
}

// The forward rate from two and a half years to three.
std::string CIR::QuestionForwardRate3(std::int16_t probChoice) const {
    // For 1313 the figures are indices 4 and 5, periods 5 and 6, which are 2.5 and 3 years. The
    // answer is m_ForwardRate[5], and the worksheet finds 28 (23 + 5) from 13 and 14 shown as z4
    // and z5.
    const std::string& twoAndHalf = m_SpotRateText[4];
    const std::string& threeYears = m_SpotRateText[5];
    switch (probChoice) {
    case 1:
    // Wording 9 again shares wording 1's text.
    case 9:
        return JoinText({"Your research indicates that the 3-year spot rate is", threeYears,
                         "and the 2.5-year spot rate is", twoAndHalf,
                         ". What is the annualized forward rate two and a half years from now?"});
    case 2:
        return JoinText({FemaleName(m_FemaleIdx), "asks you to look up Treasury spot rates in the",
                         kFinancialNewspaper, ". You find that the 3-year spot rate is", threeYears,
                         "and the 2.5-year spot rate is", twoAndHalf,
                         ". What is the annualized forward rate two and a half years from now that "
                         "you report to her?"});
    case 3:
        return JoinText({"The 2.5-year spot rate is", twoAndHalf, "and the 3-year spot rate is",
                         threeYears,
                         ". Calculate the forward rate two and a half years from today and express "
                         "it in annual terms."});
    // Braced for the reused female name.
    case 4: {
        const std::string& female = FemaleName(m_FemaleIdx);
        return JoinText({female, "checks", kFinancialDataService, "and finds a 3-year spot rate of",
                         threeYears, "and a 2.5-year spot rate of", twoAndHalf,
                         ". She wants the six-month rate that these imply for two and a half years "
                         "from now. What does",
                         female, "find the forward rate to be?"});
    }
    case 5:
        return JoinText({MaleName(m_MaleIdx),
                         "learns from his broker that the 2.5-year spot rate is", twoAndHalf,
                         "and the 3-year spot rate is", threeYears,
                         ". In annual terms what will be the 2.5-year forward rate?"});
    // Same two figures and question as the others, shorter story.
    case 6:
        return JoinText({"Treasury securities show a 2.5-year spot rate of", twoAndHalf,
                         "and a 3-year spot rate of", threeYears,
                         ". What is the annualized forward rate two and a half years from today?"});
    case 7:
        return JoinText({"Current Treasury spot rates are", twoAndHalf, "for 2.5 years and",
                         threeYears, "for 3 years. As a financial analyst for", CorpName(),
                         "it is your job to calculate the forward rate in annual terms for the "
                         "period two and a half years from today."});
    case 8:
        return JoinText({MaleName(m_MaleIdx), "asks you to look up Treasury spot rates in the",
                         kFinancialNewspaper, ". It lists a 3-year spot rate of", threeYears,
                         "and a 2.5-year spot rate of", twoAndHalf,
                         ". What is the annualized forward rate two and a half years from now that "
                         "you report to him?"});
    default:
        return IncorrectProblemNumber();
    }
}

// The 1.5-year spot rate from the first three six-month forward rates.
std::string CIR::QuestionForwardRate4(std::int16_t probChoice) const {
    // For 1314 the student runs the relation the other way, from forward rates back to a spot
    // rate. The answer is m_SpotRate[2], the 1.5-year rate, and the worksheet gives 23 to 25 and
    // finds 11 (9 + 2). Forward index 0 copies the first spot rate, so fwd[0] is also the
    // six-month spot rate.
    const CurveTexts& fwd = m_ForwardRateText;
    switch (probChoice) {
    case 1:
        // The three rates are listed by the period they start in and matched to them by
        // "respectively".
        return JoinText({"Your research indicates the market implied forward rates for six-months, "
                         "1-year and 1.5-year are",
                         fwd[0], ",", fwd[1], "and", fwd[2],
                         "respectively. What is the annual 1.5-year theoretical spot rate?"});
    case 2:
        return JoinText({"Forward rates tell you what the market expects six-month rates to be in "
                         "the periods ahead. What is the annual theoretical 1.5-year spot rate if "
                         "the market implied six-month, 1-year and 1.5-year forward rates are",
                         fwd[0], ",", fwd[1], "and", fwd[2], "?"});
    // The name is bound once because this wording uses it twice.
    case 3: {
        const std::string& male = MaleName(m_MaleIdx);
        return JoinText({male, ", a bond analyst at", CorpName(),
                         ", has estimated the market implied forward rates for six-months, 1-year "
                         "and 1.5-year at",
                         fwd[0], ",", fwd[1], "and", fwd[2], "respectively.", male,
                         "now wants the spot rate that these forward rates imply. What is the "
                         "annual 1.5-year theoretical spot rate?"});
    }
    // Only five wordings here, unlike the nine of the forward-rate builders above.
    case 4:
        return JoinText(
            {FemaleName(m_FemaleIdx),
             "reads that the market implied forward rates for six-months, 1-year and 1.5-year are",
             fwd[0], ",", fwd[1], "and", fwd[2],
             "respectively. Calculate the annual theoretical 1.5-year spot rate."});
    case 5:
        return JoinText({"What is the annual 1.5-year theoretical spot rate if the market implied "
                         "six-month, 1-year and 1.5-year forward rates are",
                         fwd[0], ",", fwd[1], "and", fwd[2], "?"});
    // A sixth wording or higher gets the error message and an empty question.
    default:
        return IncorrectProblemNumber();
    }
}

// The 2-year spot rate from the first four six-month forward rates.
std::string CIR::QuestionForwardRate5(std::int16_t probChoice) const {
    // For 1315 the answer is m_SpotRate[3], the 2-year rate, built from four forward rates. The
    // worksheet gives 23 to 26 and finds 12 (9 + 3).
    const CurveTexts& fwd = m_ForwardRateText;
    switch (probChoice) {
    case 1:
        return JoinText({"Your research indicates the market implied forward rates for six-months, "
                         "1-year, 1.5-year and 2-years are",
                         fwd[0], ",", fwd[1], ",", fwd[2], "and", fwd[3],
                         "respectively. What is the annual 2-year theoretical spot rate?"});
    case 2:
    // Choices 2 and 5 read the same, so five draws give four different texts.
    case 5:
        return JoinText(
            {"Forward rates tell you what the market expects six-month rates to be in the periods "
             "ahead. What is the annual 2-year theoretical spot rate if the market implied "
             "six-month, 1-year, 1.5-year and 2-year forward rates are",
             fwd[0], ",", fwd[1], ",", fwd[2], "and", fwd[3], "?"});
    // Braced because the male name appears twice in this story.
    case 3: {
        const std::string& male = MaleName(m_MaleIdx);
        return JoinText({male, ", a bond analyst at", CorpName(),
                         ", has estimated the market implied forward rates for six-months, 1-year, "
                         "1.5-year and 2-years at",
                         fwd[0], ",", fwd[1], ",", fwd[2], "and", fwd[3], "respectively.", male,
                         "now wants the spot rate that these forward rates imply. What is the "
                         "annual theoretical 2-year spot rate?"});
    }
    // The last wording quotes the same four figures inside a longer story.
    case 4:
        return JoinText(
            {FemaleName(m_FemaleIdx),
             "is studying the term structure of interest rates. She reads that the market implied "
             "forward rates for six-months, 1-year, 1.5-year and 2-years are",
             fwd[0], ",", fwd[1], ",", fwd[2], "and", fwd[3],
             "respectively. Calculate the annual theoretical 2-year spot rate."});
    // Numbers outside 1 to 5 end here, giving an empty question after the message.
    default:
        return IncorrectProblemNumber();
    }
}

} // namespace marovin
