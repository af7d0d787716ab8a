// The question texts of the analysis sub-topics: the bond-equivalent yield of a monthly cash flow
// yield (1430), Macaulay duration (1431) and average life (1432) from the present-value sums,
// the total return over a three- or four-month horizon (1433, 1434), and the effective duration
// and convexity from the prices at a lower and a higher yield (1435, 1436).

#include "templates/mortgages/CAlg3.h"

#include "templates/QuestionText.h"
#include "templates/mortgages/CAlg3_names.h"
#include "templates/mortgages/MbsAnalytics.h"

#include <string_view>

namespace marovin {

// Builds wording probChoice of row 1430 around the one figure it quotes, m_MonthlyYieldText, which
// FormatForVars prints as a percent to two decimals. The student turns that monthly yield into the
// bond-equivalent yield that the row's correct value (m_BEY) holds.
std::string CAlg3::QuestionCFYield(std::int16_t probChoice) const {
    using namespace mortgage::names;
    // Choices 1 to 6 match the six wordings that row 1430 declares. Any other number, including 0
    // or a negative one, falls to the default.
    switch (probChoice) {
    case 1:
        // Wordings 1, 2 and 6 quote no name. Wordings 3 to 5 open with PersonName(), and wording 5
        // also quotes kInvestmentFirm, brought in by the using-directive above.
        return JoinText({"The monthly interest rate that will make the present value of the cash "
                         "flows equal to the price is",
                         m_MonthlyYieldText,
                         ". Compute the bond equivalent yield for this security."});
    case 2:
        return JoinText({"You have determined the monthly cash flow yield on a mortgage backed "
                         "security to be",
                         m_MonthlyYieldText,
                         ". Compute the bond equivalent yield for this security."});
    case 3:
        return JoinText({PersonName(), "has calculated the monthly cash flow yield to be",
                         m_MonthlyYieldText,
                         "on a pass-through security. What is the BEY for this security?"});
    case 4:
        return JoinText({PersonName(),
                         "is considering investing in a pass-through security whose monthly cash "
                         "flow yield is",
                         m_MonthlyYieldText,
                         ". Calculate the BEY on this mortgage backed security."});
    case 5:
        return JoinText({PersonName(), "is a mortgage analyst for", kInvestmentFirm,
                         "and wants the bond equivalent yield of a pass-through security. The "
                         "research gives a monthly cash flow yield of",
                         m_MonthlyYieldText, ". What is the BEY?"});
    case 6:
        return JoinText({"What is the bond equivalent yield if the monthly cash flow yield is",
                         m_MonthlyYieldText, "?"});
    // An out-of-range choice returns the text of IncorrectProblemNumber() as the question instead
    // of failing. Every wording method in this file falls back the same way.
    default:
        return IncorrectProblemNumber();
    }
}

// Row 1431's five wordings each quote the price, month, PSA, mortgage rate and time-weighted sum.
// FormatForVars prints the price in millions for ids from 1431 up and the sum in million
// dollar-months, so dividing the sum by the price cancels the millions and leaves months. The
// question asks for that in years.
std::string CAlg3::QuestionMacaulay(std::int16_t probChoice) const {
    using namespace mortgage::names;
    switch (probChoice) {
    case 1:
        return JoinText({"A pass-through is selling for", m_PriceText, "in month", m_MonthText,
                         ". The PSA is", m_PSAText, "and the mortgage rate is", m_MortgageRateText,
                         ". If the present value of projected cash flows times the time period is",
                         m_TimeWeightedPVText, ", what is Macaulay's duration in years?"});
    // Wordings 2 and 3 call the mortgage rate the weighted average coupon (WAC). The same
    // m_MortgageRateText is quoted either way.
    case 2:
        return JoinText({PersonName(),
                         "has calculated the present value of projected cash flows times the time "
                         "period to be",
                         m_TimeWeightedPVText, ", based on a PSA of", m_PSAText,
                         "and a weighted average coupon (WAC) of", m_MortgageRateText,
                         ". If the pass-through is priced at", m_PriceText, "in month", m_MonthText,
                         ", what is Macaulay's duration in years?"});
    case 3:
        return JoinText({PersonName(), "is considering a pass-through currently priced at",
                         m_PriceText, "in month", m_MonthText,
                         ". What is Macaulay's duration in years if the PSA is", m_PSAText,
                         ", the WAC is", m_MortgageRateText,
                         "and the present value of projected cash flows times the time period is",
                         m_TimeWeightedPVText, "?"});
    // kInvestmentFirm is quoted only here and in wording 5 of QuestionCFYield. QuestionEffective
    // names kBrokerageFirm instead.
    case 4:
        return JoinText({PersonName(), ", a mortgage analyst for", kInvestmentFirm,
                         ", wants Macaulay's duration in years of a pass-through selling for",
                         m_PriceText, "in month", m_MonthText,
                         ". The research indicates that the PSA is", m_PSAText,
                         ", the mortgage rate is", m_MortgageRateText,
                         "and the present value of projected cash flows times the time period is",
                         m_TimeWeightedPVText, ". What is Macaulay's duration in years?"});
    case 5:
        return JoinText({"A pass-through is selling for", m_PriceText, "in month", m_MonthText,
                         ". The present value of its projected cash flows times the time period "
                         "is",
                         m_TimeWeightedPVText, ". The pass-through has a PSA of", m_PSAText,
                         "and has a mortgage rate of", m_MortgageRateText,
                         ". What is Macaulay's duration in years?"});
    default:
        return IncorrectProblemNumber();
    }
}

// Row 1432 asks for average life from four present-value figures set by FormatForVars. Two are the
// time-weighted principal and prepayment sums, printed to two decimals in million dollar-months.
// The other two are the principal and prepayment totals, printed in millions.
std::string CAlg3::QuestionAverageLife(std::int16_t probChoice) const {
    // twoSums names the prepayment sum in wordings 2 to 5. Wording 1 spells the same phrase out
    // inline, capitalised because it opens a sentence there.
    const char* twoSums = "the sum of the prepayments product time period";
    switch (probChoice) {
    // Only wording 1 explains how a time-weighted sum is formed. The other four quote the sums
    // without that explanation.
    case 1:
        return JoinText({"Suppose a pass-through mortgage backed security has a mortgage rate of",
                         m_MortgageRateText, "and a prepayment rate of", m_PSAText,
                         "PSA. You are given the sum of the principal product time period to be",
                         m_TimeWeightedPrincipalPVText,
                         "where this sum is calculated by taking the present value of each cash "
                         "flow times the time period when it occurs and adding them together. "
                         "The sum of the prepayments product time period is",
                         m_TimeWeightedPrepayPVText, ". If the total prepayments is",
                         m_PrepayPVText, "and the total principal is", m_PrincipalPVText,
                         ", what is the average life in month", m_MonthText,
                         "of this pass-through security?"});
    case 2:
        return JoinText(
            {PersonName(), "just purchased a collateralized mortgage obligation with a PSA of",
             m_PSAText, "and a WAC of", m_MortgageRateText,
             ". The sum of the principal product time period is", m_TimeWeightedPrincipalPVText,
             "and", twoSums, "is", m_TimeWeightedPrepayPVText, ". If the total prepayments is",
             m_PrepayPVText, "and the total principal is", m_PrincipalPVText,
             ", what is the average life in month", m_MonthText, "of this pass-through security?"});
    // Wording 3 gives the totals principal first, then prepayments, joined by "respectively". The
    // order of m_PrincipalPVText and m_PrepayPVText must therefore match the sentence. The other
    // wordings name prepayments first, each with its own label.
    case 3:
        return JoinText({PersonName(), "is considering a pass-through with a PSA of", m_PSAText,
                         "and a weighted average coupon of", m_MortgageRateText,
                         ". What is its average life in month", m_MonthText,
                         "if the sum of the principal product time period is",
                         m_TimeWeightedPrincipalPVText, "and", twoSums, "is",
                         m_TimeWeightedPrepayPVText, "? The total principal and prepayments are",
                         m_PrincipalPVText, "and", m_PrepayPVText, "respectively."});
    case 4:
        return JoinText(
            {"You check the", kFinancialNewspaper, "and see a pass-through with a PSA of",
             m_PSAText, "and a mortgage rate of", m_MortgageRateText,
             ". You calculate the sum of the principal product time period to be",
             m_TimeWeightedPrincipalPVText, "and", twoSums, "to be", m_TimeWeightedPrepayPVText,
             ". If the total prepayments is", m_PrepayPVText, "and the total principal is",
             m_PrincipalPVText, ", what is the average life in month", m_MonthText,
             "of this pass-through security?"});
    case 5:
        return JoinText({PersonName(),
                         "is considering buying a collateralized mortgage obligation with a PSA of",
                         m_PSAText,
                         "and a WAC of",
                         m_MortgageRateText,
                         "and first wants its average life.",
                         PersonName(),
                         "determines the sum of the principal product time period to be",
                         m_TimeWeightedPrincipalPVText,
                         "and",
                         twoSums,
                         "to be",
                         m_TimeWeightedPrepayPVText,
                         ". What is the average life in month",
                         m_MonthText,
                         "of the CMO if the total principal is",
                         m_PrincipalPVText,
                         "and the total prepayments is",
                         m_PrepayPVText,
                         "?"});
    default:
        return IncorrectProblemNumber();
    }
}

// 1433 and 1434 differ only in the horizon and so in the flows listed.
std::string CAlg3::QuestionTotalReturn(std::int16_t probChoice) const {
    // The horizon texts come from FormatForVars. m_HorizonCashFlowsText lists the flows of months
    // m_Month through m_Month + m_HorizonMonths − 1. m_HorizonCountText spells the horizon as
    // "three" when it is 3 and "four" otherwise. Example: month 10 with a 3-month horizon lists
    // the flows of months 10, 11 and 12 as "a, b and c".
    switch (probChoice) {
    case 1:
        // All five wordings quote m_YieldDownText as the yield at the horizon and m_PSAText as the
        // PSA there. None of them uses m_YieldUpText.
        return JoinText({"An investor bought a pass-through security from their broker for",
                         m_PriceText, "wanting to hold it for only", m_HorizonMonthsText,
                         "months. The security has cash flows in the next", m_HorizonCountText,
                         "months of", m_HorizonCashFlowsText,
                         "that can be reinvested at a monthly rate of", m_ReinvestRateText,
                         ". At the end of the horizon the pass-through can be sold for",
                         m_HorizonPriceText, "assuming a PSA rate at horizon of", m_PSAText,
                         "and a rate of return at horizon of", m_YieldDownText,
                         ". What is the total annual return for this pass-through security in "
                         "month",
                         m_MonthText, "if the investor holds the security to the horizon?"});
    case 2:
        // "Respectively" holds because FlowList writes the flows in month order, earliest first.
        return JoinText({"You bought a pass-through security with cash flows in the next",
                         m_HorizonCountText, "months of", m_HorizonCashFlowsText,
                         "respectively. Your research says to hold it for only",
                         m_HorizonMonthsText, "months, then sell it for", m_HorizonPriceText,
                         "assuming a PSA of", m_PSAText, "and a yield of", m_YieldDownText,
                         "at the horizon. The cash flows can be reinvested at a monthly rate of",
                         m_ReinvestRateText,
                         ". What is the total annual return of the pass-through security in month",
                         m_MonthText, "if the price currently is", m_PriceText, "?"});
    // Wording 3 quotes the horizon twice as the numeral m_HorizonMonthsText and never uses the
    // spelled-out count.
    case 3:
        return JoinText({"You check the",
                         kFinancialNewspaper,
                         "for prices and find a pass-through selling for",
                         m_PriceText,
                         "in month",
                         m_MonthText,
                         ". You have a horizon of",
                         m_HorizonMonthsText,
                         "months, at which the bond can be sold for",
                         m_HorizonPriceText,
                         "assuming a PSA of",
                         m_PSAText,
                         "and a yield of",
                         m_YieldDownText,
                         ". Over the",
                         m_HorizonMonthsText,
                         "months the pass-through pays cash flows of",
                         m_HorizonCashFlowsText,
                         ", which can be reinvested at a monthly rate of",
                         m_ReinvestRateText,
                         ". What is the total annual return on your horizon?"});
    case 4:
        return JoinText({"A collateralized mortgage obligation (CMO) sells for",
                         m_PriceText,
                         "in month",
                         m_MonthText,
                         ". Its cash flows in the next",
                         m_HorizonCountText,
                         "months are",
                         m_HorizonCashFlowsText,
                         "and can be reinvested at a monthly rate of",
                         m_ReinvestRateText,
                         ". What is the total annual return over a horizon of",
                         m_HorizonMonthsText,
                         "months? Assume that at the end of your horizon you can sell the CMO for",
                         m_HorizonPriceText,
                         "where the PSA rate is",
                         m_PSAText,
                         "and the rate of return in",
                         m_HorizonMonthsText,
                         "months is",
                         m_YieldDownText,
                         "."});
    // Wording 5 names the investor with MaleName() rather than PersonName(), and calls it twice,
    // once for each sentence it opens.
    case 5:
        return JoinText({MaleName(),
                         "has an investment horizon of",
                         m_HorizonMonthsText,
                         "months and is considering buying a pass-through for",
                         m_PriceText,
                         "in month",
                         m_MonthText,
                         ". The pass-through will pay cash flows of",
                         m_HorizonCashFlowsText,
                         ", which can be reinvested at a monthly rate of",
                         m_ReinvestRateText,
                         ".",
                         MaleName(),
                         "expects to sell it after",
                         m_HorizonMonthsText,
                         "months for",
                         m_HorizonPriceText,
                         "at a PSA of",
                         m_PSAText,
                         "and a yield of",
                         m_YieldDownText,
                         ". What is the total annual return on this pass-through security?"});
    default:
        return IncorrectProblemNumber();
    }
}

// Both effective measures share the five wordings of QuestionEffective. Only the measure's name is
// passed from here; the definition sentence is chosen there from m_templateId.
std::string CAlg3::QuestionEffDuration(std::int16_t probChoice) const {
    return QuestionEffective(probChoice, "effective duration");
}

std::string CAlg3::QuestionEffConvexity(std::int16_t probChoice) const {
    return QuestionEffective(probChoice, "effective convexity");
}

// The fall of the yield goes with the faster speed, the rise with the slower one: the speeds
// priced at each yield. A textbook may halve the second difference for the convexity; the
// convexity question says that this one does not, and what its change of yield is; the duration
// question says that its yields are monthly and how the change is taken from them. Whether a
// price rises or falls is read off the prices as printed: a faster speed can take more off a
// premium pool than the fall of the yield adds.
std::string CAlg3::QuestionEffective(std::int16_t probChoice, const char* measure) const {
    using namespace mortgage::names;
    // Row 1436 (convexity) gets kConvexityDefined. Any other id, which the table routes here only
    // as 1435, gets the sentence saying the yields are monthly.
    const std::string_view defined =
        m_templateId == 1436 ? kConvexityDefined : kDurationYieldsMonthly;
    const mortgage::MortgageModel& d = m_Model;
    // These are the decimals FormatForVars prints the prices with, so every comparison below sees
    // the same figures the student reads.
    const std::int16_t decimals = mortgage::GetPriceDecimals(m_templateId);
    // AsShown takes the price at the printed decimals, so a move smaller than the last printed
    // digit counts as no change.
    const double price = AsShown(d.m_Price, decimals);
    // How the price moves to `moved`, as a verb of the price ("increases to") and as one of what
    // moves it ("increases the price of the security to").
    const auto moves = [&](float moved) -> std::string {
        const double shown = AsShown(moved, decimals);
        // Example at four decimals: a current price shown as 98.7654 and a moved price that also
        // prints as 98.7654 give "leaves". A moved price printing 98.7655 gives "increases".
        return shown > price ? "increases" : shown < price ? "decreases" : "leaves";
    };
    const auto movesTo = [&](float moved) {
        // movesTo follows "the price of the security" (or "the price"). It reads "increases to" or
        // "decreases to", or "stays at" when the printed prices match.
        return moves(moved) == "leaves" ? std::string("stays at") : moves(moved) + " to";
    };
    const auto movesThe = [&](float moved, const char* what) {
        // movesThe makes the change in yield and PSA the subject. It reads "increases the price of
        // the security to", or "leaves the price of the security at" when the printed prices
        // match.
        return moves(moved) == "leaves" ? "leaves " + std::string(what) + " at"
                                        : moves(moved) + " " + what + " to";
    };
    // fallAndRise gives the fall of yield with its PSA first, then the rise. Wordings 2 and 4
    // share it; wording 1 writes the same sentences out with "Likewise" in place of "On the other
    // hand".
    const std::string fallAndRise =
        JoinText({"If the required return falls to", m_YieldDownText, "and the PSA changes to",
                  m_PSADownText, ", the price of the security", movesTo(d.m_PriceDown),
                  m_PriceDownText, ". On the other hand an increase in yield by the same amount to",
                  m_YieldUpText, "and a change in PSA to", m_PSAUpText,
                  movesThe(d.m_PriceUp, "the price of the security"), m_PriceUpText, "."});
    // These two wordings give the yields as their bare figures, with no percent sign: the
    // questions say the unit (the duration's in its definition above).
    const std::string bareDefined =
        m_templateId == 1436 ? JoinText({kYieldsInPercent, defined}) : std::string(defined);
    // riseAndFall gives the rise first, using the bare yield figures without a percent sign, and
    // serves wordings 3 and 5. That is why those two wordings append bareDefined instead of
    // defined.
    const std::string riseAndFall =
        JoinText({"If interest rates increase to", m_YieldUpPlainText, "and the PSA changes to",
                  m_PSAUpText, ", the price of the bond", movesTo(d.m_PriceUp), m_PriceUpText,
                  ". If they decrease to", m_YieldDownPlainText, "and the PSA changes to",
                  m_PSADownText, ", the price", movesTo(d.m_PriceDown), m_PriceDownText, "."});
    // Choices 1 to 5 match the five wordings that rows 1435 and 1436 declare. Anything else
    // reaches the default.
    switch (probChoice) {
    case 1:
        return JoinText({"A pass-through security is currently priced at",
                         m_PriceText,
                         ".",
                         "If the required return falls to",
                         m_YieldDownText,
                         "and the PSA changes to",
                         m_PSADownText,
                         ", the price of the security",
                         movesTo(d.m_PriceDown),
                         m_PriceDownText,
                         ". Likewise an increase in yield by the same amount to",
                         m_YieldUpText,
                         "and a change in PSA to",
                         m_PSAUpText,
                         movesThe(d.m_PriceUp, "the price of the security"),
                         m_PriceUpText,
                         ".",
                         defined,
                         "Calculate the",
                         measure,
                         "of this pass-through security."});
    case 2:
        return JoinText({MaleName(), "wishes to calculate the", measure,
                         "of a collateralized mortgage obligation (CMO) currently selling for",
                         m_PriceText, ".", fallAndRise, defined, "What is the", measure,
                         "of the CMO?"});
    case 3:
        return JoinText({"A mortgage backed security is currently selling for", m_PriceText, ".",
                         riseAndFall, bareDefined, "What is the calculated", measure,
                         "of the mortgage backed security?"});
    case 4:
        return JoinText({PersonName(), "recently purchased a pass-through for", m_PriceText, ".",
                         fallAndRise, defined, "What should", PersonName(), "calculate the",
                         measure, "to be?"});
    case 5:
        return JoinText(
            {PersonName(), "is a bond analyst at", kBrokerageFirm, "and wants to calculate the",
             measure, "of a pass-through currently selling for", m_PriceText, ".", riseAndFall,
             bareDefined, "What does", PersonName(), "calculate the", measure, "to be?"});
    default:
        return IncorrectProblemNumber();
    }
}

} // namespace marovin
