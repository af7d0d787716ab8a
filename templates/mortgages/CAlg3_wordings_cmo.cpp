// The question texts of the CMO sub-topics: tranche A's cash flow while it takes all the
// principal (1420 from the month's prepayment, 1421 from its scheduled principal and speed),
// tranche B's interest (1422), and tranche A's cash flow when an accrual tranche passes its
// interest on to it as principal (1423, 1424). Six wordings each.

#include "templates/mortgages/CAlg3.h"

#include "templates/QuestionText.h"
#include "templates/mortgages/CAlg3_names.h"

namespace marovin {

// Returns one of six wordings that ask for tranche A's cash flow when it receives all the
// principal. The wording is chosen by probChoice and carries no rounding note; QuestionSeqPay1
// adds that note. Each wording gives the same seven figures in a different order: pool balance,
// original term, month, prepayment, mortgage rate, and tranche A's balance and pass-through rate.
// A new wording must give all seven so the question stays answerable.
std::string CAlg3::SeqPay1Story(std::int16_t probChoice) const {
    using namespace mortgage::names;
    // Only values 1 through 6 have wordings. Any other value, including 0 and negatives, falls to
    // the default branch.
    switch (probChoice) {
    case 1:
        // No literal piece has a space at either end, and pieces such as ", an analyst at" open
        // with their own punctuation, so the spacing between pieces is left to JoinText.
        // FemaleName() is called a second time only to carry the possessive piece "'s research"
        // that follows it.
        return JoinText({FemaleName(),
                         ", an analyst at",
                         kInvestmentFirm,
                         ", is considering adding a CMO to her portfolio. The CMO has an "
                         "outstanding balance of",
                         m_PoolBalanceText,
                         ", and the mortgages in its pool were issued with an original term of",
                         m_TermYearsText,
                         "years.",
                         FemaleName(),
                         "'s research indicates the prepayment for month",
                         m_MonthText,
                         "to be",
                         m_PrepaymentText,
                         ". The market mortgage rate on this security is",
                         m_MortgageRateText,
                         ". Tranche A has an outstanding balance of",
                         m_TrancheAParText,
                         "and a pass-through rate of",
                         m_TrancheARateText,
                         ". If all principal is currently being paid to tranche A, what is its "
                         "cash flow in month",
                         m_MonthText,
                         "?"});
    // This is the only SeqPay1 wording that names the deal through kDealName instead of a person.
    // The month is still given, but only as the "this month which is month" clause.
    case 2:
        return JoinText({"Your research indicates that principal is currently being paid to "
                         "tranche A in",
                         kDealName, "on a CMO with a mortgage rate of", m_MortgageRateText,
                         "and a pass-through rate of", m_TrancheARateText,
                         ". Also, you estimate that prepayment will be", m_PrepaymentText,
                         "this month which is month", m_MonthText,
                         ". Currently the outstanding balance for tranche A is", m_TrancheAParText,
                         ", the outstanding balance on the CMO is", m_PoolBalanceText,
                         "and the original term of the mortgage pool is", m_TermYearsText,
                         "years. What is this month's cash flow for tranche A?"});
    case 3:
        return JoinText({MaleName(),
                         "is considering investing in a Collateralized Mortgage Obligation with an "
                         "outstanding balance of",
                         m_PoolBalanceText, ". The mortgage rate is", m_MortgageRateText,
                         ", prepayment is expected to be", m_PrepaymentText,
                         "and the original term was", m_TermYearsText,
                         "years. Research indicates the mortgage balance for tranche A is",
                         m_TrancheAParText, "and the pass-through rate is", m_TrancheARateText,
                         ". What is the monthly cash flow to tranche A in month", m_MonthText,
                         "if all principal is currently being paid to tranche A?"});
    // MaleName() appears twice. The second call carries the possessive "'s analysis" piece, in the
    // same way as case 1 of this method.
    case 4:
        return JoinText({MaleName(),
                         "is a mortgage analyst for",
                         kBrokerageFirm,
                         "who is interested in calculating the monthly cash flow of a CMO with a "
                         "mortgage rate of",
                         m_MortgageRateText,
                         "and an outstanding balance of",
                         m_PoolBalanceText,
                         ". The security originally had a term of",
                         m_TermYearsText,
                         "years and the outstanding balance in tranche A is",
                         m_TrancheAParText,
                         ".",
                         MaleName(),
                         "'s analysis indicates all principal is currently being paid to tranche "
                         "A. What is the monthly cash flow in month",
                         m_MonthText,
                         "to tranche A if prepayment is",
                         m_PrepaymentText,
                         "and the pass-through rate is",
                         m_TrancheARateText,
                         "?"});
    case 5:
        // The term text and "-year" are joined before they reach JoinText, so the hyphen sits
        // directly after the number. For example, "30" becomes the single piece "30-year" rather
        // than two separate pieces.
        return JoinText({"The current mortgage rate on a", m_TermYearsText + "-year", "CMO is",
                         m_MortgageRateText, ".", MaleName(),
                         "is considering investing in this Collateralized Mortgage Obligation "
                         "which yields a",
                         m_TrancheARateText,
                         "pass-through rate. It is calculated that this security will experience "
                         "prepayment of",
                         m_PrepaymentText, "this month and has an outstanding balance of",
                         m_PoolBalanceText, ". If the outstanding balance in tranche A is",
                         m_TrancheAParText,
                         "and all principal is currently being paid to tranche A, calculate the "
                         "monthly cash flow paid to tranche A for month",
                         m_MonthText, "."});
    case 6:
        return JoinText({"You have invested in a collateralized mortgage obligation with a "
                         "mortgage rate of",
                         m_MortgageRateText, ", a pass-through rate of", m_TrancheARateText,
                         "and an outstanding mortgage balance of", m_PoolBalanceText,
                         ". Your research indicates the original term of the CMO is",
                         m_TermYearsText, "years and the prepayment for the month is",
                         m_PrepaymentText,
                         ". If all principal is being paid to tranche A and tranche A has an "
                         "outstanding balance of",
                         m_TrancheAParText, ", what is the cash flow paid to tranche A for month",
                         m_MonthText, "?"});
    // The text from IncorrectProblemNumber() still goes through RoundedAsWorked in
    // QuestionSeqPay1. That method appends the rounding note to it unless the text is empty.
    default:
        return IncorrectProblemNumber();
    }
}

// Returns one of six wordings for tranche A's cash flow that replace the prepayment with a
// scheduled principal payment and a PSA. Each wording gives tranche A's balance and pass-through
// rate, the scheduled principal, the PSA, the pool balance and the month. None of them gives the
// mortgage rate, the original term or the prepayment.
std::string CAlg3::SeqPay2Story(std::int16_t probChoice) const {
    using namespace mortgage::names;
    switch (probChoice) {
    case 1:
        // The month appears twice here, once with the scheduled principal and once in the closing
        // question. Both uses read the same m_MonthText.
        return JoinText(
            {FemaleName(), ", an analyst at", kInvestmentFirm,
             ", is considering adding a CMO to her portfolio. Tranche A has an "
             "outstanding balance of",
             m_TrancheAParText, ", and the CMO makes a scheduled principal payment of",
             m_SchedPrincipalText, "in month", m_MonthText, ". Research indicates the PSA is",
             m_PSAText, "and the pass-through rate for tranche A is", m_TrancheARateText,
             ". If all of the principal is paid to tranche A and the outstanding "
             "balance on the CMO is",
             m_PoolBalanceText, ", what is the cash flow to tranche A in month", m_MonthText, "?"});
    case 2:
        // The question comes first and ends with "?". The figures that follow it are closed by a
        // final "." piece, so the text ends as a statement.
        return JoinText({"If principal is currently being paid to tranche A in", kDealName,
                         ", what is the monthly cash flow for tranche A in month", m_MonthText,
                         "with a pass-through rate of", m_TrancheARateText,
                         "? It is calculated that scheduled principal payment will be",
                         m_SchedPrincipalText, "this month and the outstanding CMO balance is",
                         m_PoolBalanceText, ". Currently the outstanding balance for tranche A is",
                         m_TrancheAParText, "and PSA is", m_PSAText, "."});
    case 3:
        return JoinText({MaleName(),
                         "is considering investing in a Collateralized Mortgage Obligation with an "
                         "outstanding balance of",
                         m_PoolBalanceText, ". The pass-through rate is", m_TrancheARateText,
                         "and PSA is", m_PSAText,
                         ". Analysis indicates the mortgage balance for tranche A is",
                         m_TrancheAParText, "and the scheduled principal payment is",
                         m_SchedPrincipalText, ". What is the cash flow to tranche A in month",
                         m_MonthText, "if all principal is currently being paid to tranche A?"});
    case 4:
        return JoinText({MaleName(), "is a mortgage analyst for", kBrokerageFirm,
                         "who is interested in calculating the monthly cash flow of a CMO with a "
                         "PSA of",
                         m_PSAText, ". The security currently has an outstanding balance of",
                         m_PoolBalanceText, ".", MaleName(),
                         "'s analysis indicates all principal is currently being paid to tranche "
                         "A which has an outstanding balance of",
                         m_TrancheAParText, ". What is the monthly cash flow in month", m_MonthText,
                         "to tranche A if scheduled principal payment is", m_SchedPrincipalText,
                         "if the pass-through rate is", m_TrancheARateText, "?"});
    case 5:
        return JoinText({"The current pass-through rate for tranche A is", m_TrancheARateText, ".",
                         MaleName(),
                         "is considering investing in this Collateralized Mortgage Obligation "
                         "which has a PSA of",
                         m_PSAText, "and an outstanding balance of", m_PoolBalanceText,
                         ". It is calculated that this security will have a scheduled principal "
                         "payment of",
                         m_SchedPrincipalText,
                         "this month. If all of the principal is currently being paid to tranche "
                         "A and the outstanding balance in tranche A is",
                         m_TrancheAParText, ", what is the cash flow paid to tranche A in month",
                         m_MonthText, "?"});
    case 6:
        return JoinText({"You have invested in a collateralized mortgage obligation with a PSA "
                         "of",
                         m_PSAText, ", a pass-through rate for tranche A of", m_TrancheARateText,
                         "and an outstanding balance of", m_PoolBalanceText,
                         ". Your research indicates the CMO will make a scheduled principal "
                         "payment this month of",
                         m_SchedPrincipalText,
                         ". If all principal is being paid to tranche A and tranche A has an "
                         "outstanding balance of",
                         m_TrancheAParText,
                         ", compute the projected monthly cash flow paid to tranche A for month",
                         m_MonthText, "."});
    default:
        return IncorrectProblemNumber();
    }
}

// Returns one of six wordings for tranche B's cash flow while tranche A takes the principal. It is
// called directly, not through RoundedAsWorked, so no rounding note is appended to it. Every
// wording gives tranche B's balance and pass-through rate, which is all a tranche paid no
// principal earns on. Cases 2, 3 and 5 add the mortgage rate, prepayment, term and month; case 6
// adds all of these except the month.
std::string CAlg3::QuestionSeqPay3(std::int16_t probChoice) const {
    using namespace mortgage::names;
    switch (probChoice) {
    case 1:
        // The tranche is never called tranche B in this wording, but the figures shown are the
        // tranche B texts.
        return JoinText({MaleName(), "and", FemaleName(),
                         "have invested in a CMO. The tranche they invested in currently is not "
                         "receiving principal payment. What is the cash flow to the tranche if "
                         "the tranche has an outstanding balance of",
                         m_TrancheBParText, "and a pass-through rate of", m_TrancheBRateText, "?"});
    case 2:
        return JoinText({MaleName(),
                         "is considering investing in a Collateralized Mortgage Obligation. The "
                         "mortgage rate is",
                         m_MortgageRateText, ", prepayment is", m_PrepaymentText,
                         "and the original term was", m_TermYearsText,
                         "years. Research indicates the mortgage balance for tranche B is",
                         m_TrancheBParText, "and the pass-through rate is", m_TrancheBRateText,
                         ". What is the monthly cash flow to tranche B in month", m_MonthText,
                         "if all principal is currently being paid to tranche A?"});
    case 3:
        return JoinText({"If principal is currently being paid to tranche A in", kDealName,
                         ", what is the monthly cash flow to tranche B in month", m_MonthText,
                         "on a CMO with a mortgage rate of", m_MortgageRateText,
                         "? It is calculated that prepayment will be", m_PrepaymentText,
                         "this month and the pass-through rate for tranche B is",
                         m_TrancheBRateText, ". Currently the outstanding balance for tranche B is",
                         m_TrancheBParText, "and the original term of the mortgage pool was",
                         m_TermYearsText, "years."});
    // Like case 1, this wording gives only tranche B's two figures and names no month.
    case 4:
        return JoinText({FemaleName(),
                         ", a superior analyst, is trying to analyze the cash flows of a CMO she "
                         "currently holds in a portfolio. The tranche she holds currently is not "
                         "receiving principal payment. If the outstanding balance on tranche B "
                         "is",
                         m_TrancheBParText, "and the pass-through rate on tranche B is",
                         m_TrancheBRateText, ", what is the cash flow to tranche B?"});
    case 5:
        return JoinText({"The current mortgage rate on a", m_TermYearsText + "-year", "CMO is",
                         m_MortgageRateText, ".", MaleName(),
                         "is considering investing in this Collateralized Mortgage Obligation "
                         "which yields a",
                         m_TrancheBRateText,
                         "pass-through rate on tranche B. It is calculated that this security "
                         "will experience prepayment of",
                         m_PrepaymentText, "this month. If the outstanding balance in tranche B is",
                         m_TrancheBParText,
                         "and all principal is currently being paid to tranche A, calculate the "
                         "monthly cash flow to tranche B for month",
                         m_MonthText, "."});
    // This wording names no month, unlike cases 2, 3 and 5, even though it gives the month's
    // prepayment.
    case 6:
        return JoinText(
            {"You have invested in a collateralized mortgage obligation with a "
             "mortgage rate of",
             m_MortgageRateText, "and an outstanding mortgage balance in tranche B of",
             m_TrancheBParText, ". Your research indicates the original term of the CMO is",
             m_TermYearsText, "years and the prepayment for the month is", m_PrepaymentText,
             ". If all principal is being paid to tranche A, compute the projected "
             "monthly cash flow paid to tranche B if the pass-through rate for "
             "tranche B is",
             m_TrancheBRateText, "."});
    default:
        return IncorrectProblemNumber();
    }
}

namespace c_alg3_wordings_cmo {
namespace {

// What the accrual wordings say of the two tranches; `z` names the accrual tranche the z tranche.
std::string Tranches(const std::string& parA, const std::string& rateA, const std::string& parZ,
                     const std::string& rateZ, bool z) {
    // The text begins with the piece "Tranche A" and ends with a separate "." piece. The accrual
    // stories depend on both ends: they drop the last character to continue the sentence, and they
    // swap the leading capital T for a lower-case one to follow "Research indicates". Because
    // every piece except the four arguments is a non-empty literal, the result is never empty.
    return JoinText({"Tranche A has an outstanding balance of", parA, "and a pass-through rate of",
                     rateA,
                     z ? ", the accrual tranche (z tranche) has an outstanding balance of"
                       : ", the accrual tranche has an outstanding balance of",
                     parZ, "and a pass-through rate of", rateZ, "."});
}

} // namespace
} // namespace c_alg3_wordings_cmo

// Returns one of six wordings for tranche A's cash flow when an accrual tranche is present. Each
// wording gives SeqPay1Story's seven figures plus the accrual tranche's balance and rate. Those
// two accrual values come from m_TrancheBParText and m_TrancheBRateText, so the tranche B texts
// serve as the accrual tranche here. The wordings always use the plain label, never the z tranche
// label.
std::string CAlg3::Accrual1Story(std::int16_t probChoice) const {
    using namespace mortgage::names;
    // Built once before the switch because every case from 1 to 6 uses it. The default branch
    // ignores it.
    const std::string tranches = c_alg3_wordings_cmo::Tranches(
        m_TrancheAParText, m_TrancheARateText, m_TrancheBParText, m_TrancheBRateText, false);
    switch (probChoice) {
    case 1:
        // The substr drops the final "." of the tranches text because the next piece opens with ".
        // If", so the sentence gets one period instead of two. Since the tranches text is never
        // empty, size() - 1 cannot wrap around.
        return JoinText({FemaleName(),
                         ", an analyst at",
                         kInvestmentFirm,
                         ", is considering adding a CMO to her portfolio. The CMO has an "
                         "outstanding balance of",
                         m_PoolBalanceText,
                         ", and the mortgages in its pool were issued with an original term of",
                         m_TermYearsText,
                         "years.",
                         FemaleName(),
                         "'s research indicates the prepayment for month",
                         m_MonthText,
                         "to be",
                         m_PrepaymentText,
                         ". The market mortgage rate on this security is",
                         m_MortgageRateText,
                         ".",
                         tranches.substr(0, tranches.size() - 1),
                         ". If all principal is currently being paid to tranche A, what is the "
                         "cash flow to tranche A in month",
                         m_MonthText,
                         "?"});
    case 2:
        // The tranches text is placed whole after the "?" piece. Its capital T therefore starts a
        // new sentence, and its final "." ends that sentence before "It is calculated".
        return JoinText({"If principal is currently being paid to tranche A in", kDealName,
                         ", what is the monthly cash flow for tranche A in month", m_MonthText,
                         "on a CMO with a mortgage rate of", m_MortgageRateText, "?", tranches,
                         "It is calculated that prepayment will be", m_PrepaymentText,
                         "this month. Currently the outstanding balance on the CMO is",
                         m_PoolBalanceText, "and the original term of the mortgage pool is",
                         m_TermYearsText, "years."});
    case 3:
        // "t" + substr(1) replaces the capital T that the tranches text begins with. The clause
        // then reads "Research indicates tranche A has ...", and the text's own final "." ends it
        // before "What is". This only works while the first piece in Tranches starts with
        // "Tranche".
        return JoinText({MaleName(),
                         "is considering investing in a Collateralized Mortgage Obligation with an "
                         "outstanding balance of",
                         m_PoolBalanceText, ". The mortgage rate is", m_MortgageRateText,
                         ", prepayment is", m_PrepaymentText, "and the original term was",
                         m_TermYearsText, "years. Research indicates", "t" + tranches.substr(1),
                         "What is the monthly cash flow to tranche A in month", m_MonthText,
                         "if all principal is currently being paid to tranche A?"});
    case 4:
        return JoinText({MaleName(), "is a mortgage analyst for", kBrokerageFirm,
                         "who is interested in calculating the monthly cash flow of a CMO with a "
                         "mortgage rate of",
                         m_MortgageRateText, "and an outstanding balance of", m_PoolBalanceText,
                         ". The security originally had a term of", m_TermYearsText, "years.",
                         tranches, MaleName(),
                         "'s analysis indicates all principal is currently being paid to tranche "
                         "A. What is the monthly cash flow in month",
                         m_MonthText, "to tranche A if prepayment is", m_PrepaymentText, "?"});
    case 5:
        // Tranche A's balance appears twice here, once inside the tranches text and once in the
        // "If the outstanding balance" clause. Both come from m_TrancheAParText, so the two
        // figures agree.
        return JoinText({"The current mortgage rate on a", m_TermYearsText + "-year", "CMO is",
                         m_MortgageRateText, ".", MaleName(),
                         "is considering adding a Collateralized Mortgage Obligation to his "
                         "portfolio. It is calculated that this security will experience "
                         "prepayment of",
                         m_PrepaymentText, "this month and has an outstanding balance of",
                         m_PoolBalanceText, ". Research indicates", "t" + tranches.substr(1),
                         "If the outstanding balance in tranche A is", m_TrancheAParText,
                         "and all principal is currently being paid to tranche A, calculate the "
                         "monthly cash flow paid to tranche A for month",
                         m_MonthText, "."});
    case 6:
        // The tranches text follows its own "." piece, so it is used whole with its capital T, as
        // in cases 2 and 4. Only cases 1, 3 and 5 change its ends.
        return JoinText(
            {"You have invested in a collateralized mortgage obligation with a "
             "mortgage rate of",
             m_MortgageRateText, "and an outstanding mortgage balance of", m_PoolBalanceText,
             ". Your research indicates the original term of the CMO is", m_TermYearsText,
             "years and the prepayment for the month is", m_PrepaymentText, ".", tranches,
             "If all principal is being paid to tranche A and tranche A has an "
             "outstanding balance of",
             m_TrancheAParText, ", what is the cash flow paid to tranche A for month", m_MonthText,
             "?"});
    // Any choice outside 1 to 6 returns IncorrectProblemNumber(), even though the tranches text
    // has already been built.
    default:
        return IncorrectProblemNumber();
    }
}

// Returns one of six accrual wordings that give the scheduled principal and PSA instead of the
// prepayment. Unlike SeqPay2Story, each one also gives the mortgage rate, pool balance and
// original term, and it adds the tranche A and accrual tranche figures. The accrual figures again
// come from the tranche B texts.
std::string CAlg3::Accrual2Story(std::int16_t probChoice) const {
    using namespace mortgage::names;
    // The plain label is used by cases 3 to 6.
    const std::string tranches = c_alg3_wordings_cmo::Tranches(
        m_TrancheAParText, m_TrancheARateText, m_TrancheBParText, m_TrancheBRateText, false);
    // The z tranche label is used only by cases 1 and 2. Both variants are built before the switch
    // whatever probChoice is.
    const std::string zTranches = c_alg3_wordings_cmo::Tranches(
        m_TrancheAParText, m_TrancheARateText, m_TrancheBParText, m_TrancheBRateText, true);
    switch (probChoice) {
    case 1:
        // As in Accrual1Story case 1, the last character of zTranches, its ".", is dropped so that
        // the ". If" piece supplies the only period.
        return JoinText({FemaleName(),
                         ", an analyst at",
                         kInvestmentFirm,
                         ", is considering adding a CMO with a PSA of",
                         m_PSAText,
                         "to her portfolio. The CMO has an outstanding balance of",
                         m_PoolBalanceText,
                         ", and the mortgages in its pool were issued with an original term of",
                         m_TermYearsText,
                         "years.",
                         FemaleName(),
                         "'s research indicates the scheduled principal payment for month",
                         m_MonthText,
                         "to be",
                         m_SchedPrincipalText,
                         ". The market mortgage rate on this security is",
                         m_MortgageRateText,
                         ".",
                         zTranches.substr(0, zTranches.size() - 1),
                         ". If all principal is currently being paid to tranche A, what is the "
                         "cash flow to tranche A in month",
                         m_MonthText,
                         "?"});
    case 2:
        // zTranches is used whole after the "?" piece, so its capital T and its final "." frame a
        // sentence of their own.
        return JoinText({"If principal is currently being paid to tranche A in", kDealName,
                         ", what is the monthly cash flow for tranche A in month", m_MonthText,
                         "on a CMO with a mortgage rate of", m_MortgageRateText, "?", zTranches,
                         "It is calculated that the scheduled principal payment will be",
                         m_SchedPrincipalText, "and the PSA is", m_PSAText,
                         "this month. Currently the outstanding balance on the CMO is",
                         m_PoolBalanceText, "and the original term of the mortgage pool is",
                         m_TermYearsText, "years."});
    case 3:
        // Uses the plain label with the same lower-case swap as Accrual1Story case 3: the leading
        // T of the tranches text becomes "t" after "Research indicates".
        return JoinText({MaleName(),
                         "is considering investing in a Collateralized Mortgage Obligation with a "
                         "PSA of",
                         m_PSAText, "and an outstanding balance of", m_PoolBalanceText,
                         ". The mortgage rate is", m_MortgageRateText,
                         ", the scheduled principal payment this month is", m_SchedPrincipalText,
                         "and the original term is", m_TermYearsText, "years. Research indicates",
                         "t" + tranches.substr(1),
                         "What is the monthly cash flow to tranche A in month", m_MonthText,
                         "if all principal is currently being paid to tranche A?"});
    case 4:
        return JoinText({MaleName(), "is a mortgage analyst for", kBrokerageFirm,
                         "who is interested in calculating the monthly cash flow of a CMO with a "
                         "mortgage rate of",
                         m_MortgageRateText, "and an outstanding balance of", m_PoolBalanceText,
                         ". The security has an original term of", m_TermYearsText,
                         "years and a PSA of", m_PSAText, ".", tranches, MaleName(),
                         "'s analysis indicates all principal is currently being paid to tranche "
                         "A. What is the monthly cash flow in month",
                         m_MonthText, "to tranche A if the scheduled principal payment is",
                         m_SchedPrincipalText, "?"});
    case 5:
        // The PSA is placed between the "-year" term piece and the mortgage rate, so the opening
        // sentence names the term, the PSA and the rate.
        return JoinText({"The current mortgage rate on a", m_TermYearsText + "-year",
                         "CMO with a PSA of", m_PSAText, "is", m_MortgageRateText, ".", MaleName(),
                         "is considering adding a Collateralized Mortgage Obligation to his "
                         "portfolio. It is calculated that this security will pay a scheduled "
                         "principal payment of",
                         m_SchedPrincipalText, "this month and has an outstanding balance of",
                         m_PoolBalanceText, ". Research indicates", "t" + tranches.substr(1),
                         "If the outstanding balance in tranche A is", m_TrancheAParText,
                         "and all principal is currently being paid to tranche A, calculate the "
                         "monthly cash flow paid to tranche A for month",
                         m_MonthText, "."});
    case 6:
        // The PSA value sits between the "(PSA" and ") with" pieces, so it is shown in parentheses
        // inside the opening clause.
        return JoinText({"You have invested in a collateralized mortgage obligation (PSA",
                         m_PSAText, ") with a mortgage rate of", m_MortgageRateText,
                         "and an outstanding mortgage balance of", m_PoolBalanceText,
                         ". Your research indicates the original term of the CMO is",
                         m_TermYearsText,
                         "years and the scheduled principal payment for the month is",
                         m_SchedPrincipalText, ".", tranches,
                         "If all principal is being paid to tranche A and tranche A has an "
                         "outstanding balance of",
                         m_TrancheAParText, ", what is the cash flow paid to tranche A for month",
                         m_MonthText, "?"});
    default:
        return IncorrectProblemNumber();
    }
}

// Appends a rounding note to a question body, choosing the note by m_templateId.
// kSpeedFiguresRounded and kPoolFiguresRounded come from mortgage::names. Any template id other
// than 1421 and 1424 gets the pool note, including ids the comment below does not list.
std::string CAlg3::RoundedAsWorked(const std::string& question) const {
    using namespace mortgage::names;
    // An empty body is returned unchanged, so an empty story never turns into a lone rounding
    // note.
    if (question.empty()) {
        return question;
    }
    // 1406, 1420 and 1423 give the prepayment and leave the scheduled principal to the student;
    // 1421 and 1424 give the scheduled principal and leave the prepayment.
    const bool speedGiven = m_templateId == 1421 || m_templateId == 1424;
    // The note is always the last piece. For example, m_templateId 1424 makes speedGiven true and
    // appends kSpeedFiguresRounded, while 1423 appends kPoolFiguresRounded.
    return JoinText({question, speedGiven ? kSpeedFiguresRounded : kPoolFiguresRounded});
}

// Builds the story first and then appends the note. probChoice is checked only by the switch in
// SeqPay1Story.
std::string CAlg3::QuestionSeqPay1(std::int16_t probChoice) const {
    return RoundedAsWorked(SeqPay1Story(probChoice));
}

// The scheduled principal wordings normally run under template 1421, which RoundedAsWorked pairs
// with the speed note.
std::string CAlg3::QuestionSeqPay2(std::int16_t probChoice) const {
    return RoundedAsWorked(SeqPay2Story(probChoice));
}

// Accrual1Story gives the prepayment, so under template 1423 RoundedAsWorked appends the pool
// note.
std::string CAlg3::QuestionAccrual1(std::int16_t probChoice) const {
    return RoundedAsWorked(Accrual1Story(probChoice));
}

// Accrual2Story gives the scheduled principal, so under template 1424 RoundedAsWorked appends the
// speed note.
std::string CAlg3::QuestionAccrual2(std::int16_t probChoice) const {
    return RoundedAsWorked(Accrual2Story(probChoice));
}

} // namespace marovin
