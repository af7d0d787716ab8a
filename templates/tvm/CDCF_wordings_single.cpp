// The question texts of the single-cash-flow sub-topics (1500-1506), five wordings each.
// Each wording is a list of fragments that JoinText puts together (one blank between them, the
// article before a figure or a name chosen from it). A stored problem holds no text: it is
// worded again from its fields, with the same builders.

#include "templates/tvm/CDCF.h"

#include "templates/QuestionText.h"

namespace marovin {

// 1500 compounds once a year, so none of its wordings names a period.
std::string CDCF::QuestionFutureValue1(std::int16_t probChoice) const {
    // The figure asked is m_PVText grown by m_RateText once a year for m_YearsWords: 1000 at 10%
    // for two years is 1000 × 1.1² = 1210. A probChoice outside 1 to 5 gets the
    // IncorrectProblemNumber() text.
    switch (probChoice) {
    case 1:
        return JoinText({"What is the future value of", m_PVText, "invested at", m_RateText, "for",
                         m_YearsWords, "?"});
    case 2:
        return JoinText({"Calculate the future value of", m_PVText, "invested at", m_RateText,
                         "for", m_YearsWords, "."});
    case 3:
        return JoinText({"Compute the future value of", m_PVText, "if the appropriate rate is",
                         m_RateText, "and you invest the money for", m_YearsWords, "."});
    case 4:
        return JoinText({"If the discount rate is", m_RateText, ", find the future value of",
                         m_PVText, "invested for", m_YearsWords, "."});
    case 5:
        // m_Item appears only in the purchase stories, after a fixed "a"; PersonName() is called
        // at both mentions of the person.
        return JoinText({PersonName(), "plans to buy a", m_Item, "and can afford to set aside",
                         m_PVText, "toward the purchase today. If the annual interest rate is",
                         m_RateText, ", how much can", PersonName(), "spend in", m_YearsWords,
                         "on the purchase?"});
    default:
        return IncorrectProblemNumber();
    }
}

// Uses the same figures as the yearly future value, plus m_PeriodWord for compounding, so the
// periodic rate is the annual rate over the periods per year: 1000 at 12% compounded monthly for
// one year is 1000 × 1.01¹² ≈ 1126.83.
std::string CDCF::QuestionFutureValue2(std::int16_t probChoice) const {
    switch (probChoice) {
    case 1:
        return JoinText({"What is the future value of", m_PVText, "invested at", m_RateText, "for",
                         m_YearsWords, "if interest is compounded every", m_PeriodWord, "?"});
    case 2:
        return JoinText({"Calculate the future value of", m_PVText, "invested at", m_RateText,
                         "for", m_YearsWords, "if the money is compounded every", m_PeriodWord,
                         "."});
    case 3:
        return JoinText({"Compute the future value of", m_PVText, "if the appropriate rate is",
                         m_RateText, "compounded every", m_PeriodWord,
                         "and you invest the money for", m_YearsWords, "."});
    case 4:
        return JoinText({"If the annual interest rate is", m_RateText, "compounded every",
                         m_PeriodWord, ", find the future value of", m_PVText, "invested for",
                         m_YearsWords, "."});
    case 5:
        return JoinText({PersonName(), "plans to buy a", m_Item, "and can afford to set aside",
                         m_PVText, "toward the purchase today. If the annual interest rate is",
                         m_RateText, "compounded every", m_PeriodWord, ", how much can",
                         PersonName(), "spend in", m_YearsWords, "on the purchase?"});
    default:
        return IncorrectProblemNumber();
    }
}

// Discounts m_FVText back over m_YearsWords at m_RateText, compounded yearly since no period is
// named: 1210 due in two years at 10% is worth 1210 / 1.1² = 1000.
std::string CDCF::QuestionPresentValue1(std::int16_t probChoice) const {
    switch (probChoice) {
    case 1:
        return JoinText({"If an investment at rate", m_RateText, "pays you", m_FVText, "after",
                         m_YearsWords, ", what is its present value?"});
    case 2:
        return JoinText({"Compute the present value of", m_FVText, "received after", m_YearsWords,
                         "if the appropriate rate is", m_RateText, "."});
    case 3:
        return JoinText({"If the discount rate is", m_RateText, ", find the present value of",
                         m_FVText, "received after", m_YearsWords, "."});
    case 4:
        // The purchase story uses m_FVText as the price of m_Item, where the future-value builders
        // give m_PVText as the amount set aside.
        return JoinText({PersonName(), "plans to buy a", m_Item, "for", m_FVText, "after",
                         m_YearsWords, ". If the annual interest rate is", m_RateText,
                         ", how much money should", PersonName(),
                         "set aside today for the purchase?"});
    case 5:
        return JoinText({PersonName(), "is to receive", m_FVText, "from an inheritance in",
                         m_YearsWords, ". If the appropriate discount rate is", m_RateText,
                         ", what is the present value of the inheritance?"});
    default:
        return IncorrectProblemNumber();
    }
}

// Like the yearly present value, but the rate is named as annual and compounded every
// m_PeriodWord, so the discounting runs over periods rather than years.
std::string CDCF::QuestionPresentValue2(std::int16_t probChoice) const {
    switch (probChoice) {
    case 1:
        return JoinText({"If an investment at an annual rate of", m_RateText, "compounded every",
                         m_PeriodWord, "pays you", m_FVText, "after", m_YearsWords,
                         ", what is its present value?"});
    case 2:
        return JoinText({"Compute the present value of", m_FVText, "received after", m_YearsWords,
                         "if the appropriate annual rate is", m_RateText, "compounded every",
                         m_PeriodWord, "."});
    case 3:
        return JoinText({"If the annual discount rate is", m_RateText, "compounded every",
                         m_PeriodWord, ", find the present value of", m_FVText, "received after",
                         m_YearsWords, "."});
    case 4:
        return JoinText({PersonName(), "plans to buy a", m_Item, "for", m_FVText, "after",
                         m_YearsWords, ". If the annual interest rate is", m_RateText,
                         "compounded every", m_PeriodWord, ", how much money should", PersonName(),
                         "set aside today for the purchase?"});
    case 5:
        return JoinText({PersonName(), "is to receive", m_FVText, "from an inheritance in",
                         m_YearsWords, ". If the appropriate discount rate is", m_RateText,
                         "compounded every", m_PeriodWord,
                         ", what is the present value of the inheritance?"});
    default:
        return IncorrectProblemNumber();
    }
}

// Asks for the yearly rate that links m_PVText to m_FVText over m_YearsWords. No period is named,
// so the rate is (FV / PV)^(1/n) − 1: 1000 becoming 1210 in two years gives 10%.
std::string CDCF::QuestionDiscountRate(std::int16_t probChoice) const {
    switch (probChoice) {
    case 1:
        return JoinText({"If the future value of", m_PVText, "invested today is", m_FVText, "in",
                         m_YearsWords, ", what is the underlying interest rate?"});
    case 2:
        return JoinText({"Calculate the underlying rate if", m_PVText, "invested today yields",
                         m_FVText, "after", m_YearsWords, "."});
    case 3:
        return JoinText({"Compute the underlying rate of return on an investment if", m_PVText,
                         "invested today yields", m_FVText, "in", m_YearsWords, "."});
    case 4:
        return JoinText({"If the future value of", m_PVText, "invested for", m_YearsWords, "is",
                         m_FVText, ", what is the underlying discount rate?"});
    case 5:
        return JoinText({PersonName(), "proposes to invest", m_PVText,
                         "today and expects to accumulate", m_FVText, "in", m_YearsWords,
                         ". What is the underlying rate of return on the investment?"});
    default:
        return IncorrectProblemNumber();
    }
}

// The two amounts and the span are the same, but the rate asked is the APR under compounding every
// m_PeriodWord, that is, periods per year times (FV / PV)^(1/(m·n)) − 1. For 1000 growing to
// 1126.83 in one year, compounded monthly, this gives 12 × 1% = 12%.
std::string CDCF::QuestionAPR(std::int16_t probChoice) const {
    switch (probChoice) {
    case 1:
        // Every wording states the compounding period, since the APR for the given amounts depends
        // on how often it compounds.
        return JoinText(
            {"If the future value of", m_PVText, "invested today is", m_FVText, "in", m_YearsWords,
             ", what is the annual percentage rate (APR), assuming the money is compounded every",
             m_PeriodWord, "?"});
    case 2:
        return JoinText({"Calculate the annual percentage rate (APR) if an investment of", m_PVText,
                         "compounded every", m_PeriodWord, "yields", m_FVText, "after",
                         m_YearsWords, "."});
    case 3:
        return JoinText({"Compute the annual percentage rate (APR) on an investment if", m_PVText,
                         "invested today and compounded every", m_PeriodWord, "yields", m_FVText,
                         "in", m_YearsWords, "."});
    case 4:
        return JoinText({"If the future value of", m_PVText, "invested for", m_YearsWords,
                         "and compounded every", m_PeriodWord, "is", m_FVText,
                         ", what is the underlying annual percentage rate (APR)?"});
    case 5:
        return JoinText({PersonName(), "proposes to invest", m_PVText,
                         "today and expects to accumulate", m_FVText, "in", m_YearsWords,
                         ". What is the underlying annual percentage rate (APR) on the investment, "
                         "assuming the investment is compounded every",
                         m_PeriodWord, "?"});
    default:
        return IncorrectProblemNumber();
    }
}

// The EAR is the yearly effective rate, (FV / PV)^(1/n) − 1: 1000 growing to 1126.83 in one year
// is an EAR of about 12.68%, the effective form of 12% APR compounded monthly.
std::string CDCF::QuestionEAR(std::int16_t probChoice) const {
    switch (probChoice) {
    case 1:
        return JoinText(
            {"If the future value of", m_PVText, "invested today is", m_FVText, "in", m_YearsWords,
             ", what is the equivalent annual rate (EAR), assuming the money is compounded every",
             m_PeriodWord, "?"});
    case 2:
        return JoinText({"Calculate the equivalent annual rate (EAR) if an investment of", m_PVText,
                         "compounded every", m_PeriodWord, "yields", m_FVText, "after",
                         m_YearsWords, "."});
    case 3:
        return JoinText({"Compute the equivalent annual rate (EAR) on an investment if", m_PVText,
                         "invested today and compounded every", m_PeriodWord, "yields", m_FVText,
                         "in", m_YearsWords, "."});
    case 4:
        return JoinText({"If the future value of", m_PVText, "invested for", m_YearsWords,
                         "and compounded every", m_PeriodWord, "is", m_FVText,
                         ", what is the underlying equivalent annual rate (EAR)?"});
    case 5:
        return JoinText({PersonName(), "proposes to invest", m_PVText,
                         "today and expects to accumulate", m_FVText, "in", m_YearsWords,
                         ". What is the underlying equivalent annual rate (EAR) on the investment, "
                         "assuming the investment is compounded every",
                         m_PeriodWord, "?"});
    // The default gives each path a return value, as in the other builders.
    default:
        return IncorrectProblemNumber();
    }
}

} // namespace marovin
