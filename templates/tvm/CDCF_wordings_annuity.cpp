// The question texts of the finite-cash-flow sub-topics (1600-1613): each builder is a switch on
// the wording number, each case the wording's fragments with the fields in place.
// Each wording is a list of fragments that JoinText puts together (one blank between them, the
// article before a figure or a name chosen from it). A stored problem holds no text: it is
// worded again from its fields, with the same builders.

#include "templates/tvm/CDCF.h"

#include "templates/QuestionText.h"

namespace marovin {
namespace cdcf_wordings_annuity {
namespace {

// The make of the small airplane that one savings story is about; fictitious, like the car makes.
constexpr const char* kAirplaneMake = "Larkwing";

} // namespace
} // namespace cdcf_wordings_annuity

// Wordings 1-4 of 1600 and 1601: yearly payments, so no compounding is named.
std::string CDCF::QuestionAnnuityFutureValueAnnual(std::int16_t probChoice) const {
    // The table routes only wordings 1-4 of 1600 and 1601 here; each case builds the text from
    // display fields that FormatForVars fills, so wording text drawn before FormatForVars runs
    // would show stale or empty figures.
    switch (probChoice) {
    case 1:
        // With m_PeriodWord "month" this reads "invested every month ... starting one month from
        // now", so the payment period and the period the first payment waits are always the same
        // drawn period.
        return JoinText({"What is the future value of an annuity of", m_PaymentText,
                         "invested every", m_PeriodWord, "for the next", m_YearsText,
                         "years starting one", m_PeriodWord, "from now at", m_RateText, "?"});
    // Same figures as wording 1 in a different order, with the rate named before the term.
    case 2:
        return JoinText({"Calculate the future value of an annuity of", m_PaymentText,
                         "invested every", m_PeriodWord, "at", m_RateText, "for", m_YearsText,
                         "years starting one", m_PeriodWord, "from now."});
    // It calls the rate "appropriate", not "discount", and spells out that the first payment comes
    // one period from now, which marks the annuity as ordinary.
    case 3:
        return JoinText({"Compute the future value of", m_PaymentText, "invested every",
                         m_PeriodWord, "if the appropriate rate is", m_RateText,
                         "and you invest the money for", m_YearsText,
                         "years with the first payment made one", m_PeriodWord, "from now."});
    // It opens with the rate, so the next fragment starts with a comma to close that clause.
    case 4:
        return JoinText({"If the discount rate is", m_RateText, ", find the future value of",
                         m_PaymentText, "invested every", m_PeriodWord, "for", m_YearsText,
                         "years with the first payment made one", m_PeriodWord, "from now."});
    // Any wording number outside 1-4 lands here, including 5, which each caller handles itself
    // before delegating.
    default:
        return IncorrectProblemNumber();
    }
}

// Wordings 1-4 of 1604 and 1605: the drawn period, so every wording names the compounding.
std::string CDCF::QuestionAnnuityFutureValueCompounded(std::int16_t probChoice) const {
    // The compounding period is named with the same m_PeriodWord as the payments, so the text
    // never separates the two periods; the 1604 and 1605 sheets carry the periods-a-year variable
    // that this wording implies.
    switch (probChoice) {
    case 1:
        // Identical to wording 1 of the annual builder but for the "compounded every" pair of
        // fragments placed before the question mark.
        return JoinText({"What is the future value of an annuity of", m_PaymentText,
                         "invested every", m_PeriodWord, "for the next", m_YearsText,
                         "years starting one", m_PeriodWord, "from now at", m_RateText,
                         "compounded every", m_PeriodWord, "?"});
    case 2:
        return JoinText({"Calculate the future value of an annuity of", m_PaymentText,
                         "invested every", m_PeriodWord, "at", m_RateText, "compounded every",
                         m_PeriodWord, "for", m_YearsText, "years starting one", m_PeriodWord,
                         "from now."});
    case 3:
        return JoinText({"Compute the future value of", m_PaymentText, "invested every",
                         m_PeriodWord, "if the appropriate rate is", m_RateText, "compounded every",
                         m_PeriodWord, "and you invest the money for", m_YearsText,
                         "years with the first payment made one", m_PeriodWord, "from now."});
    case 4:
        // "compounded every" is attached to the rate before the comma fragment, so the rate and
        // its compounding stay in one clause.
        return JoinText({"If the discount rate is", m_RateText, "compounded every", m_PeriodWord,
                         ", find the future value of", m_PaymentText, "invested every",
                         m_PeriodWord, "for", m_YearsText, "years with the first payment made one",
                         m_PeriodWord, "from now."});
    // Only 1-4 are served; the callers send wording 5 to their own stories.
    default:
        return IncorrectProblemNumber();
    }
}

// Wordings 1-3 of 1602 and 1603.
std::string CDCF::QuestionAnnuityPresentValueAnnual(std::int16_t probChoice) const {
    // Only 1-3 are shared, because 1602 and 1603 each word their fourth and fifth cases
    // differently.
    switch (probChoice) {
    case 1:
        return JoinText({"What is the present value of an annuity of", m_PaymentText,
                         "invested every", m_PeriodWord, "for the next", m_YearsText,
                         "years starting one", m_PeriodWord, "from now at", m_RateText, "?"});
    case 2:
        // Unlike wording 2 of the future-value builder, this one omits "an annuity of" and starts
        // straight from the payment.
        return JoinText({"Find the present value of", m_PaymentText, "invested every", m_PeriodWord,
                         "at", m_RateText, "for", m_YearsText, "years starting one", m_PeriodWord,
                         "from now."});
    case 3:
        return JoinText({"Compute the present value of", m_PaymentText, "invested every",
                         m_PeriodWord, "if the appropriate rate is", m_RateText,
                         "and you invest the money for", m_YearsText,
                         "years with the first payment made one", m_PeriodWord, "from now."});
    default:
        return IncorrectProblemNumber();
    }
}

// Wordings 1 and 3 of 1606 and 1607; their other wordings are each sub-topic's own.
std::string CDCF::QuestionAnnuityPresentValueCompounded(std::int16_t probChoice) const {
    // Only 1 and 3 are served, so a caller that sent wording 2 or 4 here would get the
    // incorrect-number text; 1606 and 1607 handle those themselves.
    switch (probChoice) {
    case 1:
        return JoinText({"What is the present value of an annuity of", m_PaymentText,
                         "invested every", m_PeriodWord, "for the next", m_YearsText,
                         "years starting one", m_PeriodWord, "from now at", m_RateText,
                         "compounded every", m_PeriodWord, "?"});
    // Case 2 is skipped on purpose: control goes straight from 1 to 3.
    case 3:
        return JoinText({"Compute the present value of", m_PaymentText, "invested every",
                         m_PeriodWord, "if the appropriate rate is", m_RateText, "compounded every",
                         m_PeriodWord, "and you invest the money for", m_YearsText,
                         "years with the first payment made one", m_PeriodWord, "from now."});
    default:
        return IncorrectProblemNumber();
    }
}

// Builder for 1600: wordings 1-4 come from the annual future-value builder and wording 5 is a
// purchase story told with the drawn person and item.
std::string CDCF::QuestionAnnuityFutureValue1(std::int16_t probChoice) const {
    switch (probChoice) {
    case 1:
    case 2:
    case 3:
    case 4:
        return QuestionAnnuityFutureValueAnnual(probChoice);
    case 5:
        // PersonName appears twice, both times from m_NameIdx, so the story names one person
        // throughout; m_YearsText also appears twice, as the saving term and as the time of the
        // purchase.
        return JoinText({PersonName(), "plans to buy a", m_Item, "and can afford to set aside",
                         m_PaymentText, "toward the purchase every", m_PeriodWord, "for the next",
                         m_YearsText, "years. If the annual interest rate is", m_RateText,
                         ", how much can", PersonName(), "spend in", m_YearsText,
                         "years on the purchase?"});
    default:
        return IncorrectProblemNumber();
    }
}

// Builder for 1601: the same shared wordings 1-4 as 1600, with a retirement-account story as
// wording 5 instead of a purchase.
std::string CDCF::QuestionAnnuityFutureValue2(std::int16_t probChoice) const {
    switch (probChoice) {
    case 1:
    case 2:
    case 3:
    case 4:
        return QuestionAnnuityFutureValueAnnual(probChoice);
    case 5:
        return JoinText({PersonName(), "proposes to set aside", m_PaymentText,
                         "toward retirement every", m_PeriodWord, "for the next", m_YearsText,
                         "years. If the annual interest rate is", m_RateText, ", how much will",
                         PersonName(), "have in the retirement account in", m_YearsText, "years?"});
    default:
        return IncorrectProblemNumber();
    }
}

// Builder for 1604: the compounded counterparts of 1600's wordings, and its story adds the
// compounding period after the rate.
std::string CDCF::QuestionAnnuityFutureValue3(std::int16_t probChoice) const {
    switch (probChoice) {
    case 1:
    case 2:
    case 3:
    case 4:
        return QuestionAnnuityFutureValueCompounded(probChoice);
    case 5:
        return JoinText({PersonName(), "plans to buy a", m_Item, "and can afford to set aside",
                         m_PaymentText, "toward the purchase every", m_PeriodWord, "for the next",
                         m_YearsText, "years. If the annual interest rate is", m_RateText,
                         "compounded every", m_PeriodWord, ", how much can", PersonName(),
                         "spend in", m_YearsText, "years on the purchase?"});
    default:
        return IncorrectProblemNumber();
    }
}

// Builder for 1605: 1601's retirement story with the compounding named, over the compounded shared
// wordings.
std::string CDCF::QuestionAnnuityFutureValue4(std::int16_t probChoice) const {
    switch (probChoice) {
    case 1:
    case 2:
    case 3:
    case 4:
        return QuestionAnnuityFutureValueCompounded(probChoice);
    case 5:
        return JoinText({PersonName(), "proposes to set aside", m_PaymentText,
                         "toward retirement every", m_PeriodWord, "for the next", m_YearsText,
                         "years. If the annual interest rate is", m_RateText, "compounded every",
                         m_PeriodWord, ", how much will", PersonName(),
                         "have in the retirement account in", m_YearsText, "years?"});
    default:
        return IncorrectProblemNumber();
    }
}

// Builder for 1602: 1-3 shared, 4 its own discount-rate sentence, and 5 a story that asks what can
// be spent today, which is a present value.
std::string CDCF::QuestionAnnuityPresentValue1(std::int16_t probChoice) const {
    switch (probChoice) {
    case 1:
    case 2:
    case 3:
        return QuestionAnnuityPresentValueAnnual(probChoice);
    // This matches wording 4 of the future-value builder except for "present", which is why it is
    // not shared.
    case 4:
        return JoinText({"If the discount rate is", m_RateText, ", find the present value of",
                         m_PaymentText, "invested every", m_PeriodWord, "for", m_YearsText,
                         "years with the first payment made one", m_PeriodWord, "from now."});
    case 5:
        return JoinText({PersonName(), "plans to buy a", m_Item,
                         "today and can afford to make payments of", m_PaymentText,
                         "toward the purchase every", m_PeriodWord, "for the next", m_YearsText,
                         "years. If the annual interest rate is", m_RateText, ", how much can",
                         PersonName(), "spend today on the purchase?"});
    default:
        return IncorrectProblemNumber();
    }
}

// The stories of 1603 pay yearly, so they say "one year" outright.
std::string CDCF::QuestionAnnuityPresentValue2(std::int16_t probChoice) const {
    // Wordings 4 and 5 are stories told with a fixed "one year from today"; 1-3 go to the shared
    // annual builder.
    switch (probChoice) {
    case 1:
    case 2:
    case 3:
        return QuestionAnnuityPresentValueAnnual(probChoice);
    case 4:
        return JoinText({PersonName(),
                         "has just won the lottery and will receive an annual payment of",
                         m_PaymentText, "every", m_PeriodWord, "for the next", m_YearsText,
                         "years starting one year from today. If the annual interest rate is",
                         m_RateText, ", what is the present value of the winnings?"});
    // The long middle fragment is two string literals joined by the compiler, so JoinText sees it
    // as a single fragment.
    case 5:
        return JoinText(
            {PersonName(), "has just retired and plans to consume", m_PaymentText,
             "from the retirement account every", m_PeriodWord, "for the next", m_YearsText,
             "years starting one year from today, meeting the rest of the expenses from other "
             "resources. If the annual interest rate is",
             m_RateText, ", how much does", PersonName(), "have in the retirement account today?"});
    default:
        return IncorrectProblemNumber();
    }
}

// Builder for 1606: 1 and 3 are shared with 1607; 2, 4 and 5 are worded here with the compounding
// named after the rate.
std::string CDCF::QuestionAnnuityPresentValue3(std::int16_t probChoice) const {
    switch (probChoice) {
    case 1:
    case 3:
        return QuestionAnnuityPresentValueCompounded(probChoice);
    case 2:
        return JoinText({"Find the present value of an annuity of", m_PaymentText, "invested every",
                         m_PeriodWord, "at", m_RateText, "compounded every", m_PeriodWord, "for",
                         m_YearsText, "years starting one", m_PeriodWord, "from now."});
    case 4:
        return JoinText({"If the discount rate is", m_RateText, "compounded every", m_PeriodWord,
                         ", what is the present value of", m_PaymentText, "invested every",
                         m_PeriodWord, "for", m_YearsText, "years with the first payment made one",
                         m_PeriodWord, "from now?"});
    // It says "set aside" as in the future-value story, but asks what can be spent today, so the
    // answer is the present value of the payments.
    case 5:
        return JoinText({PersonName(), "plans to buy a", m_Item, "and can afford to set aside",
                         m_PaymentText, "toward the purchase every", m_PeriodWord, "for the next",
                         m_YearsText, "years. If the annual interest rate is", m_RateText,
                         "compounded every", m_PeriodWord, ", how much can", PersonName(),
                         "spend today on the purchase?"});
    default:
        return IncorrectProblemNumber();
    }
}

// Builder for 1607: the shared 1 and 3, plus a loan, a lottery and a retirement story, each of
// which states the drawn period where 1603 says "year".
std::string CDCF::QuestionAnnuityPresentValue4(std::int16_t probChoice) const {
    switch (probChoice) {
    case 1:
    case 3:
        return QuestionAnnuityPresentValueCompounded(probChoice);
    case 2:
        // The amount borrowed is what the sheet solves for; the 1607 sheet bounds the payment at a
        // million dollars.
        return JoinText({PersonName(), "has just purchased a", m_Item,
                         "and borrowed funds to finance the purchase. The amount is to be repaid "
                         "over a period of",
                         m_YearsText, "years, in payments of", m_PaymentText, "each", m_PeriodWord,
                         ". If the annual rate is", m_RateText, "compounded every", m_PeriodWord,
                         ", how much has", PersonName(), "borrowed?"});
    case 4:
        return JoinText(
            {PersonName(), "has just won the lottery and will receive a payment of", m_PaymentText,
             "every", m_PeriodWord, "for the next", m_YearsText, "years starting one", m_PeriodWord,
             "from today. If the annual interest rate is", m_RateText, "compounded every",
             m_PeriodWord, ", what is the present value of the winnings?"});
    case 5:
        return JoinText({PersonName(), "has just retired and plans to consume", m_PaymentText,
                         "from the retirement account every", m_PeriodWord, "for the next",
                         m_YearsText, "years starting one", m_PeriodWord,
                         "from today, meeting the rest of the expenses from other resources. If "
                         "the annual interest rate is",
                         m_RateText, "compounded every", m_PeriodWord, ", how much does",
                         PersonName(), "have in the retirement account today?"});
    default:
        return IncorrectProblemNumber();
    }
}

// Builder for 1608: the shared rate stories, asking for the annual percentage rate, with APR where
// the wording abbreviates it.
std::string CDCF::QuestionAnnuityDiscountRate(std::int16_t probChoice) const {
    return AnnualRateQuestion(probChoice, "annual percentage rate", "APR");
}

// Builder for 1609: the same stories, asking for the equivalent annual rate instead.
std::string CDCF::QuestionAnnuityEAR(std::int16_t probChoice) const {
    return AnnualRateQuestion(probChoice, "equivalent annual rate", "EAR");
}

// Wordings 1-4 state the amount borrowed or sold (the present value), wording 5 a savings goal
// (the future value); the worksheet follows the same split.
std::string CDCF::AnnualRateQuestion(std::int16_t probChoice, const std::string& rate,
                                     const std::string& shortRate) const {
    // Only the exact short name "APR" selects the APR phrasing of wording 4; any other value, such
    // as "EAR", takes the home-sale phrasing.
    const bool apr = shortRate == "APR";
    // For 1608 this is "annual percentage rate (APR)", and for 1609 "equivalent annual rate
    // (EAR)".
    const std::string named = rate + " (" + shortRate + ")";
    switch (probChoice) {
    case 1:
        // m_PVAText is the loan, which is the present value of the payments; it matches the
        // present-value sheet the table gives every wording but 5.
        return JoinText({PersonName(), "has just purchased a", m_Item, "and borrowed", m_PVAText,
                         "toward the purchase. The amount is to be repaid over a period of",
                         m_YearsText, "years, in payments of", m_PaymentText, "each", m_PeriodWord,
                         ". What is the " + named + " on the loan?"});
    case 2:
        return JoinText({"If you borrow", m_PVAText, "for", m_YearsText, "years and pay",
                         m_PaymentText, "every", m_PeriodWord,
                         ", what is the " + named + " on the loan?"});
    case 3:
        return JoinText({"Find the " + named + " on a loan of", m_PVAText, "for", m_YearsText,
                         "years, which has a payment of", m_PaymentText, "every", m_PeriodWord,
                         "."});
    // APR gives "proposes to sell family assets worth ..." and asks for the plain rate name; EAR
    // gives "plans to sell their old family home for ..." and asks for the name with its
    // abbreviation.
    case 4:
        return JoinText({PersonName(),
                         apr ? "proposes to sell family assets worth"
                             : "plans to sell their old family home for",
                         m_PVAText, "and invest the proceeds in stocks.", PersonName(),
                         "expects the investment to pay", m_PaymentText, "every", m_PeriodWord,
                         "for", m_YearsText,
                         "years. What is the " + (apr ? rate : named) + " on the investment?"});
    // Only this wording prints m_FVAText rather than m_PVAText; the table's Wordings({5}) sheet
    // reads the annuity's future value to match. It uses the plain rate name, without the
    // abbreviation.
    case 5:
        return JoinText({PersonName(), "plans to save", m_PaymentText, "every", m_PeriodWord, "for",
                         m_YearsText, "years and expects to accumulate", m_FVAText,
                         "in the retirement fund by the end. What is the " + rate +
                             " of return on the savings?"});
    default:
        return IncorrectProblemNumber();
    }
}

// Wordings 1 and 2 repay a loan (the present value), 3-5 save toward a goal (the future value).
std::string CDCF::QuestionAnnuityPayment(std::int16_t probChoice) const {
    // The split between m_PVAText in 1-2 and m_FVAText in 3-5 must match the table's two 1610
    // sheets, because the answer is solved from the figures this text prints.
    switch (probChoice) {
    case 1:
        return JoinText({"What payment made every", m_PeriodWord, "starting one", m_PeriodWord,
                         "from now would be required to repay a", m_PVAText, "loan in", m_YearsText,
                         "years if the interest rate is", m_RateText, "?"});
    case 2:
        // The years and "-year," are joined into one fragment so that no blank falls between them;
        // for example, 30 years prints "30-year,".
        return JoinText({PersonName(), "has just bought a boat by taking an unconventional",
                         m_YearsText + "-year,", m_PVAText,
                         "mortgage from the bank. The interest rate is", m_RateText,
                         ". The mortgage is to be paid off by payments made every", m_PeriodWord,
                         "starting next", m_PeriodWord, ". How much does", PersonName(),
                         "have to pay every", m_PeriodWord, "to repay the mortgage?"});
    case 3:
        return JoinText({PersonName(), "wishes to have", m_FVAText, "in a retirement account",
                         m_YearsText, "years from now. What payment would", PersonName(),
                         "have to make every", m_PeriodWord, "starting next", m_PeriodWord,
                         "if the interest rate is", m_RateText, "?"});
    case 4:
        // The sentence ends after the ranch's worth, so the next fragment starts with a period.
        return JoinText({PersonName(), "plans to retire in the Virgin Islands on a ranch worth",
                         m_FVAText, ". The plan is to save up every", m_PeriodWord, "starting next",
                         m_PeriodWord, "for", m_YearsText, "years. If the interest rate is",
                         m_RateText, ", how much does", PersonName(), "have to save every",
                         m_PeriodWord, "?"});
    case 5:
        return JoinText({"You have decided that upon retirement you will buy a mansion in Hawaii "
                         "with cold cash after",
                         m_YearsText, "years. How much do you need to save every", m_PeriodWord,
                         "starting next", m_PeriodWord, "to have", m_FVAText,
                         "by then if the interest rate is", m_RateText, "?"});
    default:
        return IncorrectProblemNumber();
    }
}

// As for the payment: 1 and 2 the present value, 3-5 the future value.
std::string CDCF::QuestionAnnuityTime(std::int16_t probChoice) const {
    // As in 1610, the present-value wordings 1 and 2 pair with the 1611 sheet that bounds the
    // amount by what the payments can repay, and 3-5 pair with the future-value sheet.
    switch (probChoice) {
    case 1:
        // Only the payment and the rate are given besides the amount; the term is the unknown, and
        // the sheet solves it to whole years.
        return JoinText({"You need", m_PVAText, "today and can repay the money in installments of",
                         m_PaymentText, "every", m_PeriodWord, "starting next", m_PeriodWord,
                         ". If the rate of return is", m_RateText,
                         ", how long do you expect to repay the loan?"});
    case 2:
        return JoinText(
            {PersonName(), "just made a payment of", m_PVAText,
             "for an RV by borrowing the amount. The amount is to be repaid in installments of",
             m_PaymentText, "every", m_PeriodWord, "starting next", m_PeriodWord,
             ". How much time will it take to repay the amount if the appropriate annual rate is",
             m_RateText, "?"});
    case 3:
        // The make comes from the file's own constant rather than from a drawn field, so every
        // problem of this wording names the same airplane.
        return JoinText({PersonName(), "wants to purchase a", cdcf_wordings_annuity::kAirplaneMake,
                         "airplane for", m_FVAText, "sometime in the future.", PersonName(),
                         "can save", m_PaymentText, "every", m_PeriodWord, "starting next",
                         m_PeriodWord, ". If the interest rate is", m_RateText,
                         ", how long will it take for", PersonName(),
                         "to save enough money for the airplane?"});
    case 4:
        return JoinText({PersonName(), "plans to retire with", m_FVAText,
                         "in the bank. The appropriate rate of return is", m_RateText, ". If",
                         PersonName(), "saves", m_PaymentText, "every", m_PeriodWord,
                         "starting next", m_PeriodWord, ", how soon can", PersonName(), "retire?"});
    case 5:
        return JoinText({PersonName(), "plans to retire in the Caribbean on a ranch worth",
                         m_FVAText, ". The plan is to save", m_PaymentText, "every", m_PeriodWord,
                         "starting next", m_PeriodWord, ". If the interest rate is", m_RateText,
                         ", how soon can", PersonName(), "retire?"});
    default:
        return IncorrectProblemNumber();
    }
}

// An annuity due's first payment is today, so wordings 1 and 2 start the payments today rather
// than one period from now, which would make them an ordinary annuity.
std::string CDCF::QuestionAnnuityDueFutureValue(std::int16_t probChoice) const {
    // Four cases match the 4 that the table's 1612 row gives, where the neighbouring rows give 5;
    // a fifth wording falls to the default.
    switch (probChoice) {
    case 1:
        // The payments start today, and both the payment and the compounding use m_PeriodWord, as
        // the 1612 sheet, which reads the periods a year, expects.
        return JoinText({"What is the future value of an annuity due of", m_PaymentText,
                         "invested every", m_PeriodWord, "for the next", m_YearsText,
                         "years starting today at", m_RateText, "compounded every", m_PeriodWord,
                         "?"});
    case 2:
        return JoinText({"Calculate the future value of an annuity due of", m_PaymentText,
                         "invested every", m_PeriodWord, "at", m_RateText, "compounded every",
                         m_PeriodWord, "for", m_YearsText, "years starting today."});
    case 3:
        return JoinText({"Compute the future value of", m_PaymentText, "invested every",
                         m_PeriodWord, "if the appropriate rate is", m_RateText, "compounded every",
                         m_PeriodWord, "and you invest the money for", m_YearsText,
                         "years with the first payment made today."});
    case 4:
        return JoinText({"If the discount rate is", m_RateText, "compounded every", m_PeriodWord,
                         ", find the future value of", m_PaymentText, "invested every",
                         m_PeriodWord, "for", m_YearsText,
                         "years with the first payment made today."});
    default:
        return IncorrectProblemNumber();
    }
}

// Wordings 1 and 2 are one text and start today for the same reason as in the future value.
std::string CDCF::QuestionAnnuityDuePresentValue(std::int16_t probChoice) const {
    // Three wording numbers are served, matching the 3 in the table's 1613 row; only two texts
    // exist, because 1 and 2 fall through to one case.
    switch (probChoice) {
    case 1:
    case 2:
        return JoinText({"What is the present value of an annuity due of", m_PaymentText,
                         "invested every", m_PeriodWord, "for the next", m_YearsText,
                         "years starting today at", m_RateText, "compounded every", m_PeriodWord,
                         "?"});
    // This is wording 3 of the annuity-due future value with "present" in its place, ending with
    // the first payment made today.
    case 3:
        return JoinText({"Compute the present value of", m_PaymentText, "invested every",
                         m_PeriodWord, "if the appropriate rate is", m_RateText, "compounded every",
                         m_PeriodWord, "and you invest the money for", m_YearsText,
                         "years with the first payment made today."});
    default:
        return IncorrectProblemNumber();
    }
}

} // namespace marovin
