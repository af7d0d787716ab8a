// The question texts of the mortgage loan sub-topics (1410-1414): the payment-to-income and
// loan-to-value ratios, the level monthly payment, the interest of a month and the balance after
// a month. Each wording is a list of fragments that JoinText puts together.

#include "templates/mortgages/CAlg3.h"

#include "templates/QuestionText.h"

namespace marovin {

// Builds the question text for each loan sub-topic. Every method switches on probChoice to pick
// one fixed wording, fills it with person and bank names and with the figures held in the
// m_...Text members, and passes the fragment list to JoinText. None of the methods computes a
// figure: they only read members, which must already hold the formatted values of the problem
// before any wording is asked for. A choice outside a method's cases returns the
// IncorrectProblemNumber() text instead. QuestionLTV offers four wordings and the other four
// methods five each.
std::string CAlg3::QuestionPTI(std::int16_t probChoice) const {
    switch (probChoice) {
    case 1:
        // MaleName() fills the loan officer, whom the text then calls "his". This is the only PTI
        // wording that gives the payment before the income; cases 2 to 5 all name the income
        // first.
        return JoinText({MaleName(), "is a loan officer at", BankName(),
                         ". One of his jobs is to ensure that customers can comfortably make "
                         "monthly mortgage payments. What would be the PTI ratio of an individual "
                         "who paid",
                         m_LoanPaymentText, "each month as mortgage payment and earned",
                         m_MonthlyIncomeText, "in income?"});
    case 2:
        // As in every PersonName() wording in these files, the person gets no gendered pronoun
        // here.
        return JoinText({"What is the PTI ratio of", PersonName(), "who earns", m_MonthlyIncomeText,
                         "in income each month and pays", m_LoanPaymentText,
                         "in mortgage and real estate tax payments?"});
    case 3:
        // This wording is in the second person and calls no name function, so its text depends
        // only on the two figures.
        return JoinText({"Your loan originator must decide if you will be able to repay your "
                         "loan. You provide her with your monthly income which is",
                         m_MonthlyIncomeText,
                         ". Your total monthly mortgage and real estate tax payment will be",
                         m_LoanPaymentText, ". What is your PTI ratio?"});
    case 4:
        // The two names share one combined income, so the question asks for "their" ratio rather
        // than one person's.
        return JoinText({MaleName(), "and", FemaleName(),
                         "are considering buying a home and are shopping around for the best "
                         "mortgage rates. They have a combined monthly income of",
                         m_MonthlyIncomeText, "and would pay", m_LoanPaymentText,
                         "towards the mortgage each month. Calculate their PTI ratio."});
    case 5:
        // BankName() opens the sentence, and the "he" and "his" that follow refer to an unnamed
        // customer, not to the bank.
        return JoinText({BankName(),
                         "calculates the PTI ratio of their loan applicants to determine their "
                         "ability to repay. If a customer's monthly income is",
                         m_MonthlyIncomeText, "and he pays", m_LoanPaymentText,
                         "each month toward the mortgage and real estate taxes, what is his PTI "
                         "ratio?"});
    // Any probChoice outside 1 to 5 lands here, including 0 and the negative values that the
    // signed std::int16_t allows.
    default:
        return IncorrectProblemNumber();
    }
}

// Each of the four wordings states the loan amount and the appraised value. Case 1 gives the loan
// first and cases 2 to 4 give the value first.
std::string CAlg3::QuestionLTV(std::int16_t probChoice) const {
    switch (probChoice) {
    case 1:
        return JoinText({FemaleName(),
                         "has just bought her first house. She financed it by taking a mortgage "
                         "for",
                         m_LoanAmountText, ". If the appraised value of the home is",
                         m_PropertyValueText, ", what is the LTV ratio?"});
    case 2:
        return JoinText({BankName(),
                         "randomly checks LTV ratios of outstanding mortgages to ensure that they "
                         "are below specified levels. If the appraised value of a home is",
                         m_PropertyValueText, "and the outstanding mortgage balance on it is",
                         m_LoanAmountText, ", what is the calculated LTV ratio?"});
    case 3:
        // MaleName() is called twice for what reads as one man, so the text is coherent only if
        // both calls return the same name.
        return JoinText({MaleName(),
                         "needs to calculate the LTV ratio on a home that he is appraising.",
                         MaleName(), "believes that the appraised value of the home is",
                         m_PropertyValueText, ". What is the LTV ratio if the home has a",
                         m_LoanAmountText, "mortgage outstanding?"});
    case 4:
        return JoinText({"What is the calculated LTV ratio of a home that has an appraised value "
                         "of",
                         m_PropertyValueText, "and an outstanding mortgage balance of",
                         m_LoanAmountText, "?"});
    // Only 1 to 4 are valid here, so a probChoice of 5, which the other loan methods accept, falls
    // through to this case.
    default:
        return IncorrectProblemNumber();
    }
}

// Each wording gives the term, the loan amount and the rate, and asks for the level monthly
// principal-and-interest payment.
std::string CAlg3::QuestionLoanPayment(std::int16_t probChoice) const {
    // If m_TermYearsText held "30", termYear would read "30-year", ready to stand before "fixed
    // rate mortgage" or "mortgages".
    const std::string termYear = m_TermYearsText + "-year";
    switch (probChoice) {
    case 1:
        // Both names are called twice, once to introduce the couple and once in the question, and
        // they read as the same two people.
        return JoinText({MaleName(), "and", FemaleName(),
                         "are considering buying a home and taking a", termYear,
                         "fixed rate mortgage for", m_LoanAmountText,
                         ". The prevailing interest rate at the time is", m_MortgageRateText,
                         ". How much will", MaleName(), "and", FemaleName(),
                         "pay in total each month towards principal and interest?"});
    case 2:
        // The comma is concatenated onto termYear rather than passed as its own fragment, so it
        // sits right after the word, as in "30-year," before the amount.
        return JoinText({"What is the monthly payment on a", termYear + ",", m_LoanAmountText,
                         "fixed rate mortgage if", BankName(),
                         "presently charges an interest rate of", m_MortgageRateText, "?"});
    case 3:
        // Case 3 uses the bare m_TermYearsText followed by "years" instead of termYear, because
        // the sentence reads "for 30 years".
        return JoinText({FemaleName(), "refinanced her house at a rate of", m_MortgageRateText,
                         ". Currently her mortgage balance is", m_LoanAmountText,
                         ". If the refinancing was for", m_TermYearsText,
                         "years, what is her monthly mortgage payment?"});
    case 4:
        // BankName() is used as the name of "his local bank", and MaleName() is called again for
        // the same man later in the text.
        return JoinText({MaleName(), "notices that his local bank", BankName(), "is offering",
                         termYear, "mortgages at", m_MortgageRateText, ". If", MaleName(),
                         "takes a mortgage for", m_LoanAmountText,
                         ", what is his monthly mortgage payment?"});
    case 5:
        // Like case 3 of QuestionPTI, this wording is in the second person and calls no name
        // function.
        return JoinText({"The current mortgage rate on", termYear, "mortgages is",
                         m_MortgageRateText, ". You are considering refinancing your mortgage of",
                         m_LoanAmountText, ". Calculate your monthly mortgage payment."});
    default:
        return IncorrectProblemNumber();
    }
}

// Every wording asks for the interest of the month given by m_MonthText. It also gives the
// borrowed amount, the term and the rate.
std::string CAlg3::QuestionLoanInterest(std::int16_t probChoice) const {
    // The amount is what was borrowed at the start of the term: the interest of month m is on
    // what is left of it after m - 1 payments.
    const std::string termYear = m_TermYearsText + "-year";
    // The comma separates two figures that both describe the loan. If m_LoanAmountText were
    // "$150,000", the text would read "a $150,000, 30-year mortgage".
    const std::string amount = m_LoanAmountText + ",";
    switch (probChoice) {
    case 1:
        // PersonName() is called twice, and the question reads right only if both calls give the
        // same person.
        return JoinText({PersonName(), "took out a", amount, termYear, "mortgage at",
                         m_MortgageRateText, ". How much will", PersonName(),
                         "pay in interest in month", m_MonthText, "?"});
    case 2:
        return JoinText({"A borrower took out a", amount, termYear, "mortgage from", BankName(),
                         "at an interest rate of", m_MortgageRateText,
                         ". Calculate the mortgage interest in month", m_MonthText, "."});
    case 3:
        return JoinText({MaleName(), "and", FemaleName(), "took out a", amount, termYear,
                         "mortgage. If the interest rate on the mortgage is", m_MortgageRateText,
                         ", how much will they pay in mortgage interest in month", m_MonthText,
                         "?"});
    case 4:
        // In this case the month is counted within the new mortgage, which the text states
        // explicitly.
        return JoinText({FemaleName(), "is considering refinancing her home through", BankName(),
                         ". Her goal is to reduce the interest she pays each month on the "
                         "mortgage. She would pay off her old mortgage with a new",
                         amount, termYear, "mortgage. If the interest rate on the new mortgage is",
                         m_MortgageRateText, ", what will", FemaleName(),
                         "pay as interest in month", m_MonthText, "of the new mortgage?"});
    case 5:
        // Here the month is named before the amount, unlike the other cases, and the rate comes
        // last.
        return JoinText({BankName(),
                         "routinely calculates the interest on the mortgages it has made. "
                         "Calculate the mortgage interest in month",
                         m_MonthText, "of a", amount, termYear,
                         "mortgage that it made at an "
                         "interest rate of",
                         m_MortgageRateText, "."});
    default:
        return IncorrectProblemNumber();
    }
}

// Every wording asks for the outstanding balance at the end of month m_MonthText, given the term,
// the amount and the rate.
std::string CAlg3::QuestionLoanBalance(std::int16_t probChoice) const {
    const std::string termYear = m_TermYearsText + "-year";
    switch (probChoice) {
    case 1:
        return JoinText(
            {MaleName(), "and", FemaleName(), "are considering buying a home and taking a",
             termYear, "fixed rate mortgage for", m_LoanAmountText,
             ". The interest rate on the mortgage they are considering is", m_MortgageRateText,
             ". In case they decide to refinance the mortgage at the end of month", m_MonthText,
             ", find their outstanding balance at that time."});
    case 2:
        // termYear is used twice here: once for the loan and once for the bank's lending rate.
        // BankName() and the possessive "'s" are separate fragments.
        return JoinText({"What will be the outstanding mortgage balance at the end of month",
                         m_MonthText, "on a", termYear, m_LoanAmountText, "fixed rate mortgage?",
                         BankName(), "'s", termYear, "mortgage lending rate is", m_MortgageRateText,
                         "."});
    case 3:
        // The same comma-on-termYear form as in QuestionLoanPayment case 2 puts "30-year," before
        // the amount.
        return JoinText({FemaleName(), "took out a", termYear + ",", m_LoanAmountText,
                         "mortgage on her home at", m_MortgageRateText,
                         ". She plans to refinance it at the end of month", m_MonthText,
                         ". What will her outstanding balance be then?"});
    case 4:
        // MaleName() is called twice for the same man, as in QuestionLoanPayment case 4.
        return JoinText({MaleName(), "finds that his local bank", BankName(), "is offering",
                         termYear, "mortgages at", m_MortgageRateText, ". If", MaleName(),
                         "decides to take the mortgage for", m_LoanAmountText,
                         ", what will be his outstanding mortgage balance at the end of month",
                         m_MonthText, "?"});
    case 5:
        // MaleName() appears twice, the second time with a separate "'s" fragment, and both uses
        // refer to one person.
        return JoinText({MaleName(),
                         "just bought his first home. After some careful shopping he decided on "
                         "a",
                         termYear + ",", m_LoanAmountText, "mortgage at", m_MortgageRateText,
                         ". What will be", MaleName(), "'s outstanding balance at the end of month",
                         m_MonthText, "if he decides to refinance at that point?"});
    default:
        // The unnamed fallback for any probChoice outside 1 to 5.
        return IncorrectProblemNumber();
    }
}

} // namespace marovin
