// The question texts of the pass-through sub-topics (1400-1406), five wordings each: the SMM of a
// CPR, of a month under the PSA benchmark and of a month at a PSA speed, and the pool's payment,
// interest, prepayment and cash flow of the month. Each wording is a list of fragments that
// JoinText puts together (one blank between them, the article before a figure chosen from it).

#include "templates/mortgages/CAlg3.h"

#include "templates/QuestionText.h"
#include "templates/mortgages/CAlg3_names.h"

namespace marovin {

// Builds the question text for the pass-through sub-topics. Each method switches on probChoice,
// picks one of five fixed wordings and joins person, bank and firm names with figures already
// formatted into the m_...Text members; no figure is computed here. Stock phrases such as
// kInformationService, kWorriedAboutPrepayment and the firm names come from mortgage::names, which
// a using-directive brings in within each method that needs them. Any probChoice outside 1 to 5
// yields the IncorrectProblemNumber() text. The cash-flow question alone takes a second step:
// QuestionPassThroughCF gets its wording from PassThroughCFStory and passes it through
// RoundedAsWorked.
std::string CAlg3::QuestionSMM(std::int16_t probChoice) const {
    using namespace mortgage::names;
    switch (probChoice) {
    case 1:
        // The fragment after PersonName() starts with a comma, because the appositive "a financial
        // analyst" follows the name.
        return JoinText({PersonName(),
                         ", a financial analyst, needs to calculate the SMM for pass-through "
                         "securities. If the CPR is",
                         m_CPRText, ", what is the SMM?"});
    case 2:
        // Case 2 spells out both abbreviations, while cases 1 and 3 leave CPR unexplained.
        return JoinText({"The prepayment rate assumed for a pool of mortgages, often called the "
                         "conditional prepayment rate (CPR), is",
                         m_CPRText,
                         ". Find the corresponding single-monthly mortality rate (SMM)."});
    case 3:
        return JoinText({"If a mortgage pool has a CPR of", m_CPRText,
                         ", compute the single-monthly mortality rate (SMM)."});
    case 4:
        // kInformationService has to read as a noun phrase between "the" and "for prepayment
        // rates".
        return JoinText(
            {PersonName(), "checks the", kInformationService,
             "for prepayment rates and finds a conditional prepayment rate of", m_CPRText,
             "for a mortgage pool. Calculate the single-monthly mortality rate (SMM)."});
    case 5:
        // kWorriedAboutPrepayment must finish a sentence begun by the name, since the next
        // fragment starts a new one with "If". Case 5 of QuestionBaseSMM and of QuestionPSASMM
        // reuse it the same way.
        return JoinText({FemaleName(), kWorriedAboutPrepayment, "If the CPR is", m_CPRText,
                         ", what is the single-monthly mortality rate (SMM)?"});
    default:
        return IncorrectProblemNumber();
    }
}

// m_MonthText is the only figure in these wordings; the benchmark itself is either stated in the
// text or left to the reader.
std::string CAlg3::QuestionBaseSMM(std::int16_t probChoice) const {
    using namespace mortgage::names;
    switch (probChoice) {
    case 1:
        // The text states the benchmark itself. By its numbers, month 10 has a CPR of 10 × 0.2% =
        // 2%, and month 30 and every later month have 6%.
        return JoinText({PersonName(),
                         ", a financial analyst, needs to calculate the SMM for pass-through "
                         "securities. The standard PSA benchmark assumes that the CPR of 30-year "
                         "mortgages grows at 0.2% per month for 30 months and then stabilizes at "
                         "6% for the life of the mortgage. What is the single-monthly mortality "
                         "rate (SMM) in month",
                         m_MonthText, "?"});
    case 2:
        // Cases 2, 3 and 5 name the standard PSA benchmark without stating its rule, so the
        // student must already know the 0.2%-per-month ramp.
        return JoinText({"Using the standard PSA prepayment benchmark, what is the single-monthly "
                         "mortality rate for month",
                         m_MonthText, "?"});
    case 3:
        return JoinText({"What is the single-monthly mortality rate (SMM) in month", m_MonthText,
                         "assuming the standard PSA prepayment benchmark?"});
    case 4:
        // Case 4 restates the same ramp as case 1, in the voice of an information service.
        return JoinText({PersonName(), "checks the", kInformationService,
                         "for prepayment rates and finds that conditional prepayment rates grow "
                         "at 0.2% per month for 30 months and then stabilize at 6% for the life "
                         "of the mortgage. Based on these standards, calculate the SMM for month",
                         m_MonthText, "."});
    case 5:
        return JoinText({FemaleName(), kWorriedAboutPrepayment,
                         "Using the standard PSA prepayment benchmark, what is the single-monthly "
                         "mortality rate for month",
                         m_MonthText, "?"});
    default:
        return IncorrectProblemNumber();
    }
}

// Each wording gives two figures, the benchmark CPR m_BaseCPRText and the speed m_PSAText, and
// asks for the SMM. Cases 1 and 3 name the CPR first and the others the PSA.
std::string CAlg3::QuestionPSASMM(std::int16_t probChoice) const {
    using namespace mortgage::names;
    switch (probChoice) {
    case 1:
        return JoinText({PersonName(),
                         ", a Chartered Financial Analyst, finds that the conditional prepayment "
                         "rate benchmark is",
                         m_BaseCPRText,
                         "for a mortgage pool. Calculate the single-monthly mortality rate if the "
                         "PSA is",
                         m_PSAText, "."});
    case 2:
        return JoinText({"If the PSA is assumed to be", m_PSAText,
                         "and the standard conditional prepayment rate (CPR) is", m_BaseCPRText,
                         ", what is the single-monthly mortality rate (SMM)?"});
    case 3:
        // kFinancialNewspaper must read as a title after "the", and the pronoun "his" requires
        // MaleName() for the person.
        return JoinText({"After checking the", kFinancialNewspaper,
                         "for pass-through mortgage prices,", MaleName(),
                         "wants to calculate his prepayment risk. If the standard CPR is",
                         m_BaseCPRText, "and the PSA is", m_PSAText, ", what is the SMM?"});
    case 4:
        return JoinText({PersonName(),
                         "is a new analyst in the mortgage department of an up and coming "
                         "financial firm. If the PSA of a pass-through is",
                         m_PSAText, "and the standard CPR is", m_BaseCPRText,
                         ", calculate the single-monthly mortality rate."});
    case 5:
        return JoinText({FemaleName(), kWorriedAboutPrepayment, "If the PSA is", m_PSAText,
                         "and the standard CPR is", m_BaseCPRText,
                         ", what is the single-monthly mortality rate?"});
    default:
        return IncorrectProblemNumber();
    }
}

// Each wording gives the mortgage rate (WAC), the pool balance, the original term and the month.
std::string CAlg3::QuestionPoolPayment(std::int16_t probChoice) const {
    using namespace mortgage::names;
    const std::string termYear = m_TermYearsText + "-year";
    switch (probChoice) {
    case 1:
        // The term enters as m_TermYearsText followed by "years". termYear is used only by case 5.
        return JoinText(
            {"You have invested in a mortgage pool with a mortgage rate or WAC of",
             m_MortgageRateText, ". Currently the outstanding mortgage balance is",
             m_PoolBalanceText, ". If the original term of the mortgage pool is", m_TermYearsText,
             "years, compute the projected monthly mortgage payment for month", m_MonthText, "."});
    case 2:
        return JoinText({"What is the monthly payment in month", m_MonthText,
                         "on a pass-through security with a weighted average coupon of",
                         m_MortgageRateText, "? The outstanding mortgage balance is",
                         m_PoolBalanceText,
                         "and the mortgages in the pool were issued with an original term of",
                         m_TermYearsText, "years."});
    case 3:
        return JoinText({FemaleName(),
                         "is considering investing in a pass-through security. Its mortgage rate "
                         "is",
                         m_MortgageRateText, "and its original term is", m_TermYearsText,
                         "years. If the outstanding mortgage balance is", m_PoolBalanceText,
                         ", what is the monthly mortgage payment in month", m_MonthText, "?"});
    case 4:
        return JoinText(
            {MaleName(), "is a mortgage analyst for", kInvestmentFirm,
             "who is interested in calculating the monthly payment of a pass-through "
             "security with a mortgage rate of",
             m_MortgageRateText, ". The mortgages in its pool were issued with an original term of",
             m_TermYearsText, "years, and its current outstanding balance is", m_PoolBalanceText,
             ". What is the expected monthly mortgage payment in month", m_MonthText, "?"});
    case 5:
        // Only this case uses termYear. The lone "." fragment ends the first sentence before
        // MaleName() starts the next.
        return JoinText({"The current weighted average coupon (WAC) on a", termYear,
                         "pass-through security is", m_MortgageRateText, ".", MaleName(),
                         "is considering it as an investment possibility. If the outstanding "
                         "mortgage balance is",
                         m_PoolBalanceText,
                         ", what is the expected monthly mortgage payment for month", m_MonthText,
                         "?"});
    default:
        return IncorrectProblemNumber();
    }
}

// No month number appears in these wordings; each asks about "this month". No mortgage::names
// phrase is used, which is why this method has no using-directive.
std::string CAlg3::QuestionNetInterest(std::int16_t probChoice) const {
    switch (probChoice) {
    case 1:
        // The wording gives both the mortgage rate and the pass-through rate, with the pool
        // balance, and asks what the holder receives.
        return JoinText({FemaleName(), "holds a pass-through security with a mortgage balance of",
                         m_PoolBalanceText, ". If the prevailing mortgage rate is",
                         m_MortgageRateText, "and the pass-through rate is", m_PassThroughRateText,
                         ", how much will she receive in interest income this month?"});
    case 2:
        return JoinText({"If the outstanding mortgage balance is", m_PoolBalanceText,
                         ", the mortgage rate is", m_MortgageRateText,
                         "and the pass-through rate is", m_PassThroughRateText,
                         ", find the interest payment this month."});
    case 3:
        return JoinText({MaleName(), "and", FemaleName(),
                         "hold a pass-through security with a mortgage balance of",
                         m_PoolBalanceText, "and a mortgage rate of", m_MortgageRateText,
                         ". How much will they receive in interest this month if the pass-through "
                         "rate is",
                         m_PassThroughRateText, "?"});
    case 4:
        return JoinText(
            {FemaleName(), "is considering buying a mortgage pool with a mortgage rate of",
             m_MortgageRateText, "and a pass-through rate of", m_PassThroughRateText,
             ". If the security has an outstanding mortgage balance of", m_PoolBalanceText,
             ", what will", FemaleName(), "receive in interest this month?"});
    case 5:
        return JoinText({"The outstanding mortgage balance on a pass-through security is",
                         m_PoolBalanceText, ". If the mortgage rate is", m_MortgageRateText,
                         "and the pass-through rate is", m_PassThroughRateText,
                         ", find the interest payment to investors this month."});
    default:
        return IncorrectProblemNumber();
    }
}

// Every wording gives all four figures: pool balance, scheduled principal, SMM and PSA.
std::string CAlg3::QuestionPrepayment(std::int16_t probChoice) const {
    using namespace mortgage::names;
    switch (probChoice) {
    case 1:
        // The couple's worry about prepayment risk is written out here rather than taken from
        // kWorriedAboutPrepayment.
        return JoinText(
            {MaleName(), "and", FemaleName(),
             "are considering buying a pass-through security but they are worried "
             "about prepayment risk. The mortgage pool has a",
             m_PoolBalanceText, "principal balance outstanding and a monthly principal payment of",
             m_SchedPrincipalText, ". If the single-monthly mortality rate is", m_SMMText,
             "and the PSA is", m_PSAText, ", what is the estimated prepayment this month?"});
    case 2:
        return JoinText({"What is the prepayment for the month if the outstanding mortgage "
                         "balance is",
                         m_PoolBalanceText, "and the scheduled principal payment is",
                         m_SchedPrincipalText,
                         "? Assume that the single-monthly mortality rate (SMM) is", m_SMMText,
                         "and the PSA is", m_PSAText, "."});
    case 3:
        // kBrokerageFirm must fit between "an analyst for" and "in their mortgage department".
        return JoinText({FemaleName(), "is an analyst for", kBrokerageFirm,
                         "in their mortgage department who is in charge of calculating "
                         "prepayment risk for pass-through securities. A particular security has "
                         "an outstanding mortgage balance of",
                         m_PoolBalanceText, "and a scheduled principal payment of",
                         m_SchedPrincipalText,
                         ". What is the prepayment if the SMM is assumed to be", m_SMMText,
                         "and the PSA is", m_PSAText, "?"});
    case 4:
        return JoinText({MaleName(),
                         "just bought a pass-through security that has an outstanding mortgage "
                         "balance of",
                         m_PoolBalanceText, "and a scheduled principal payment of",
                         m_SchedPrincipalText,
                         ". What will be the prepayment for the pass-through if PSA is", m_PSAText,
                         "and the single-monthly mortality rate is", m_SMMText, "?"});
    case 5:
        // kMortgageAgency opens the text as the subject of "has just issued", so it must read at
        // the start of a sentence.
        return JoinText({kMortgageAgency,
                         "has just issued a new pass-through security. It has an outstanding "
                         "mortgage balance of",
                         m_PoolBalanceText, "and a scheduled principal payment of",
                         m_SchedPrincipalText,
                         ". As an experienced investor you calculate the SMM to be", m_SMMText,
                         ". Based on your calculations, what is the prepayment this month if PSA "
                         "equals",
                         m_PSAText, "?"});
    default:
        return IncorrectProblemNumber();
    }
}

// Each wording gives six figures: the mortgage rate, pass-through rate, pool balance, original
// term, prepayment and month. QuestionPassThroughCF is its only caller in these files.
std::string CAlg3::PassThroughCFStory(std::int16_t probChoice) const {
    using namespace mortgage::names;
    const std::string termYear = m_TermYearsText + "-year";
    switch (probChoice) {
    case 1:
        return JoinText({"You have invested in a mortgage pool with a mortgage rate of",
                         m_MortgageRateText, ", a pass-through rate of", m_PassThroughRateText,
                         "and an outstanding mortgage balance of", m_PoolBalanceText,
                         ". If the original term of the mortgage pool is", m_TermYearsText,
                         "years and the prepayment is", m_PrepaymentText,
                         ", compute the projected monthly cash flow for month", m_MonthText, "."});
    case 2:
        return JoinText({"What is the cash flow in month", m_MonthText,
                         "on a pass-through security with a mortgage rate of", m_MortgageRateText,
                         "and a pass-through rate of", m_PassThroughRateText,
                         "? Assume that prepayment will be", m_PrepaymentText,
                         "this month. The current outstanding mortgage balance is",
                         m_PoolBalanceText, "and the original term on the mortgage pool was for",
                         m_TermYearsText, "years."});
    case 3:
        return JoinText({FemaleName(),
                         "is considering investing in a pass-through security with a mortgage "
                         "rate of",
                         m_MortgageRateText, "and an original term of", m_TermYearsText,
                         "years. She expects a prepayment of", m_PrepaymentText,
                         "this month. If the mortgage balance is", m_PoolBalanceText,
                         "and the pass-through rate is", m_PassThroughRateText,
                         ", find the monthly cash flow in month", m_MonthText, "."});
    case 4:
        // The month and the prepayment come at the end here, after the balance, unlike cases 1 to
        // 3.
        return JoinText({MaleName(), "is a mortgage analyst for", kInvestmentFirm,
                         "who is interested in calculating the monthly cash flow of a "
                         "pass-through security with a mortgage rate of",
                         m_MortgageRateText, ". The security had an original term of",
                         m_TermYearsText, "years and the present outstanding mortgage balance is",
                         m_PoolBalanceText, ". What is the monthly cash flow in month", m_MonthText,
                         "if prepayment is", m_PrepaymentText, "and the pass-through rate is",
                         m_PassThroughRateText, "?"});
    case 5:
        // As in QuestionPoolPayment, only case 5 uses termYear; the other cases write the term as
        // m_TermYearsText "years".
        return JoinText(
            {"The current mortgage rate on a", termYear, "pass-through security is",
             m_MortgageRateText, ".", MaleName(), "finds that this pass-through security yields a",
             m_PassThroughRateText,
             "pass-through rate. Also, he is told that the security will have a "
             "prepayment of",
             m_PrepaymentText, "during this month. If the outstanding mortgage balance is",
             m_PoolBalanceText, ", find the monthly cash flow for month", m_MonthText, "."});
    default:
        return IncorrectProblemNumber();
    }
}

std::string CAlg3::QuestionPassThroughCF(std::int16_t probChoice) const {
    // The chosen wording, or the IncorrectProblemNumber() text for an unknown choice, goes through
    // RoundedAsWorked. The other question methods in these files return their text without such a
    // step.
    return RoundedAsWorked(PassThroughCFStory(probChoice));
}

} // namespace marovin
