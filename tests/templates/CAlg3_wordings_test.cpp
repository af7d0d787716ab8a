// The mortgage questions of the pool and loan sub-topics: the display texts they quote, every
// wording written out whole in the wording lists read byte for byte, and the others with their
// texts in order and their closing question.

#include "core/CNameList.h"
#include "platform/Dialogs.h"
#include "support/MarovinTest.h"
#include "templates/TemplateBase.h"
#include "templates/TestableCAlg3.h"
#include "templates/WordingTest.h"
#include "templates/mortgages/CAlg3_names.h"

#include <cstdint>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace marovin::calg3_wordings_test {
namespace {

using test::FurtherWording;
using test::kFemaleIdx;
using test::kMaleIdx;
using test::kNameIdx;
using test::QuotedWording;
using test::TestableCAlg3;

// Fixed index for the bank-name list, set beside kNameIdx, kFemaleIdx and kMaleIdx so that "<bank
// name>" resolves to one known entry on both the problem side and the expected side.
constexpr std::int16_t kBankIdx = 4;
// Twelve ids in two runs, 1400–1406 and 1410–1414. The order matters: the span slicing in the
// asked-again test relies on position, where index 7 is 1410. The builder table is checked against
// this count.
constexpr std::int16_t kIds[] = {1400, 1401, 1402, 1403, 1404, 1405,
                                 1406, 1410, 1411, 1412, 1413, 1414};

// A pool of 20-year mortgages at 9.25 % passing 8.75 % through, seen in month 37 with $300
// million outstanding at 130 PSA (CPR 7.80 %, the benchmark's 6.00 %), and a loan of $164,858.
class CAlg3Wordings : public test::WordingTestOf<TestableCAlg3> {
protected:
    // Sets up one fixed problem whose formatted texts the tests compare against the inserts table
    // built at the end of this constructor.
    CAlg3Wordings() {
        problem.m_NameIdx = kNameIdx;
        problem.m_FemaleIdx = kFemaleIdx;
        problem.m_MaleIdx = kMaleIdx;
        problem.m_BankIdx = kBankIdx;
        // Binding a reference means every assignment below lands on problem.m_Model itself.
        mortgage::MortgageModel& d = problem.m_Model;
        // Runs before the assignments that follow, so any value it gave to the CPR, SMM or loan
        // fields is replaced by the one set here.
        test::SetWordingPool(d);
        d.m_BaseCPR = 6.0f;
        // 7.8 is 6.0 × 130 / 100, the benchmark CPR scaled by the "<PSA>" insert of "130"; the two
        // texts "6.00%" and "7.80%" show both to two decimals.
        d.m_CPR = 7.8f;
        // Held as a percentage figure rather than a fraction; the insert expects it printed to
        // five decimals with a percent sign, "0.67399%".
        d.m_SMM = 0.67399f;
        // Whole dollars; its expected text "$164,858" adds a dollar sign and a thousands separator
        // but no cents.
        d.m_LoanAmount = 164858;
        d.m_LoanPayment = 1517.46f;
        // The third decimal is there to exercise rounding: 3641.904 must read "$3,641.90", rounded
        // to cents.
        d.m_MonthlyIncome = 3641.904f;
        // Unlike the income, this value is expected in whole dollars: 199478.18 must read
        // "$199,478", with the cents dropped.
        d.m_PropertyValue = 199478.18f;
        // Comes after every field assignment above, so the texts it formats are built from this
        // fixture's values and can be checked against the inserts below.
        problem.FormatForVars();
        // Maps each placeholder to the text the questions must show. The name rows look up the
        // same indices the problem was given, so both sides resolve to the same list entries; the
        // firm, service, agency and rounding rows use fixed constants.
        inserts = {
            {"<term years>", "20"},
            {"<mortgage rate>", "9.25%"},
            {"<pass-through rate>", "8.75%"},
            {"<month>", "37"},
            {"<balance>", "$300 million"},
            {"<scheduled principal>", "$0.534 million"},
            {"<standard CPR>", "6.00%"},
            {"<PSA>", "130"},
            {"<CPR>", "7.80%"},
            {"<SMM>", "0.67399%"},
            {"<prepayment>", "$1.978 million"},
            {"<loan amount>", "$164,858"},
            {"<monthly payment>", "$1,517.46"},
            {"<monthly income>", "$3,641.90"},
            {"<appraised value>", "$199,478"},
            {"<person name>", names.Name(kNameIdx)},
            {"<female first name>", names.Female(kFemaleIdx)},
            {"<male first name>", names.Male(kMaleIdx)},
            {"<bank name>", names.Bank(kBankIdx)},
            {"<investment firm>", mortgage::names::kInvestmentFirm},
            {"<information service>", mortgage::names::kInformationService},
            {"<financial newspaper>", kFinancialNewspaper},
            {"<brokerage firm>", kBrokerageFirm},
            {"<government mortgage agency>", mortgage::names::kMortgageAgency},
            {"<pool figures rounded>", mortgage::names::kPoolFiguresRounded},
        };
    }
};

// Ties the fixture's formatted problem texts to the inserts table, so the wording tests that
// substitute inserts are checking against what the problem really produces.
TEST_F(CAlg3Wordings, TheFixtureProblemReadsAsItsPlaceholders) {
    // Each row pairs a placeholder with the problem's own text for it: a formatted member for the
    // figures, and an accessor for the four kinds of name.
    const std::pair<const char*, const std::string&> texts[] = {
        {"<term years>", problem.m_TermYearsText},
        {"<mortgage rate>", problem.m_MortgageRateText},
        {"<pass-through rate>", problem.m_PassThroughRateText},
        {"<month>", problem.m_MonthText},
        {"<balance>", problem.m_PoolBalanceText},
        {"<scheduled principal>", problem.m_SchedPrincipalText},
        {"<standard CPR>", problem.m_BaseCPRText},
        {"<PSA>", problem.m_PSAText},
        {"<CPR>", problem.m_CPRText},
        {"<SMM>", problem.m_SMMText},
        {"<prepayment>", problem.m_PrepaymentText},
        {"<loan amount>", problem.m_LoanAmountText},
        {"<monthly payment>", problem.m_LoanPaymentText},
        {"<monthly income>", problem.m_MonthlyIncomeText},
        {"<appraised value>", problem.m_PropertyValueText},
        {"<person name>", problem.PersonName()},
        {"<female first name>", problem.FemaleName()},
        {"<male first name>", problem.MaleName()},
        {"<bank name>", problem.BankName()},
    };
    for (const auto& [placeholder, text] : texts) {
        // Streaming the placeholder labels a failure with the row it came from, since the loop
        // gives no other clue.
        EXPECT_EQ(text, Insert(placeholder)) << placeholder;
    }
    // Runs once, after every row has been compared, so individual text mismatches are reported
    // before this check over the inserts as a whole.
    ExpectNoInsertInsideAnother();
}

// Written out from the wording lists, with their plain slips mended: doubled blanks made single,
// "stabilizes a 6%" as "stabilizes at 6%", a missing blank before "and", an instruction that
// ended in "?" and a question that ended in "." given their own marks, the trailing blank of two
// texts dropped.
TEST_F(CAlg3Wordings, WordingsWrittenOutWholeReadExactlyAsQuoted) {
    // Rows are {id, wording number, full expected text with placeholders}; 21 wordings are pinned
    // word for word here, and the remaining 38 are covered by kFurther.
    const QuotedWording quoted[] = {
        {1400, 1,
         "<person name>, a financial analyst, needs to calculate the SMM for pass-through "
         "securities. If the CPR is <CPR>, what is the SMM?"},
        {1400, 3,
         "If a mortgage pool has a CPR of <CPR>, compute the single-monthly mortality "
         "rate (SMM)."},
        {1401, 1,
         "<person name>, a financial analyst, needs to calculate the SMM for pass-through "
         "securities. The standard PSA benchmark assumes that the CPR of 30-year mortgages grows "
         "at 0.2% per month for 30 months and then stabilizes at 6% for the life of the "
         "mortgage. What is the single-monthly mortality rate (SMM) in month <month>?"},
        {1401, 2,
         "Using the standard PSA prepayment benchmark, what is the single-monthly "
         "mortality rate for month <month>?"},
        {1401, 3,
         "What is the single-monthly mortality rate (SMM) in month <month> assuming the "
         "standard PSA prepayment benchmark?"},
        {1402, 1,
         "<person name>, a Chartered Financial Analyst, finds that the conditional prepayment "
         "rate benchmark is <standard CPR> for a mortgage pool. Calculate the single-monthly "
         "mortality rate if the PSA is <PSA>."},
        {1402, 2,
         "If the PSA is assumed to be <PSA> and the standard conditional prepayment rate (CPR) is "
         "<standard CPR>, what is the single-monthly mortality rate (SMM)?"},
        {1403, 1,
         "You have invested in a mortgage pool with a mortgage rate or WAC of <mortgage rate>. "
         "Currently the outstanding mortgage balance is <balance>. If the original term of the "
         "mortgage pool is <term years> years, compute the projected monthly mortgage payment for "
         "month <month>."},
        {1404, 1,
         "<female first name> holds a pass-through security with a mortgage balance of "
         "<balance>. If the prevailing mortgage rate is <mortgage rate> and the pass-through "
         "rate is <pass-through rate>, how much will she receive in interest income this month?"},
        {1404, 2,
         "If the outstanding mortgage balance is <balance>, the mortgage rate is <mortgage rate> "
         "and the pass-through rate is <pass-through rate>, find the interest payment this "
         "month."},
        {1405, 1,
         "<male first name> and <female first name> are considering buying a pass-through "
         "security but they are worried about prepayment risk. The mortgage pool has a <balance> "
         "principal balance outstanding and a monthly principal payment of <scheduled "
         "principal>. If the single-monthly mortality rate is <SMM> and the PSA is <PSA>, what "
         "is the estimated prepayment this month?"},
        {1406, 1,
         "You have invested in a mortgage pool with a mortgage rate of <mortgage rate>, a "
         "pass-through rate of <pass-through rate> and an outstanding mortgage balance of "
         "<balance>. If the original term of the mortgage pool is <term years> years and the "
         "prepayment is <prepayment>, compute the projected monthly cash flow for month "
         "<month>. <pool figures rounded>"},
        {1410, 1,
         "<male first name> is a loan officer at <bank name>. One of his jobs is to ensure that "
         "customers can comfortably make monthly mortgage payments. What would be the PTI ratio "
         "of an individual who paid <monthly payment> each month as mortgage payment and earned "
         "<monthly income> in income?"},
        {1410, 2,
         "What is the PTI ratio of <person name> who earns <monthly income> in income each month "
         "and pays <monthly payment> in mortgage and real estate tax payments?"},
        {1411, 1,
         "<female first name> has just bought her first house. She financed it by taking a "
         "mortgage for <loan amount>. If the appraised value of the home is <appraised value>, "
         "what is the LTV ratio?"},
        {1411, 4,
         "What is the calculated LTV ratio of a home that has an appraised value of <appraised "
         "value> and an outstanding mortgage balance of <loan amount>?"},
        {1412, 1,
         "<male first name> and <female first name> are considering buying a home and taking a "
         "<term years>-year fixed rate mortgage for <loan amount>. The prevailing interest rate "
         "at the time is <mortgage rate>. How much will <male first name> and <female first "
         "name> pay in total each month towards principal and interest?"},
        {1412, 2,
         "What is the monthly payment on a <term years>-year, <loan amount> fixed rate mortgage "
         "if <bank name> presently charges an interest rate of <mortgage rate>?"},
        // The amount is the loan as it was taken out, not a balance left on it.
        {1413, 1,
         "<person name> took out a <loan amount>, <term years>-year mortgage at <mortgage rate>. "
         "How much will <person name> pay in interest in month <month>?"},
        {1413, 2,
         "A borrower took out a <loan amount>, <term years>-year mortgage from <bank name> at an "
         "interest rate of <mortgage rate>. Calculate the mortgage interest in month <month>."},
        {1414, 1,
         "<male first name> and <female first name> are considering buying a home and taking a "
         "<term years>-year fixed rate mortgage for <loan amount>. The interest rate on the "
         "mortgage they are considering is <mortgage rate>. In case they decide to refinance the "
         "mortgage at the end of month <month>, find their outstanding balance at that time."},
    };
    // The whole table goes in a single call, so each of the 21 rows is checked under the one
    // fixture problem.
    ExpectReadAsQuoted(quoted);
    // Checked after all quoted wordings have been built, so a dialog raised by any one of them
    // fails this test.
    EXPECT_TRUE(dialogs.Texts().empty());
}

// Rows are {id, wording, placeholders the question must give in this order, closing question}. The
// placeholder string is a plain concatenation with no separators. For example, 1402 wording 3 must
// give the newspaper, the male name, the standard CPR and the PSA in that order, then ask "If the
// standard CPR is …".
const FurtherWording kFurther[] = {
    {1400, 2, "<CPR>", "Find the corresponding single-monthly mortality rate (SMM)."},
    {1400, 4, "<person name><information service><CPR>",
     "Calculate the single-monthly mortality rate (SMM)."},
    {1400, 5, "<female first name><CPR>",
     "If the CPR is <CPR>, what is the single-monthly mortality rate (SMM)?"},
    {1401, 4, "<person name><information service><month>",
     "Based on these standards, calculate the SMM for month <month>."},
    {1401, 5, "<female first name><month>",
     "Using the standard PSA prepayment benchmark, what is the single-monthly mortality rate "
     "for month <month>?"},
    {1402, 3, "<financial newspaper><male first name><standard CPR><PSA>",
     "If the standard CPR is <standard CPR> and the PSA is <PSA>, what is the SMM?"},
    {1402, 4, "<person name><PSA><standard CPR>",
     "If the PSA of a pass-through is <PSA> and the standard CPR is <standard CPR>, calculate "
     "the single-monthly mortality rate."},
    {1402, 5, "<female first name><PSA><standard CPR>",
     "If the PSA is <PSA> and the standard CPR is <standard CPR>, what is the single-monthly "
     "mortality rate?"},
    {1403, 2, "<month><mortgage rate><balance><term years>",
     "The outstanding mortgage balance is <balance> and the mortgages in the pool were issued "
     "with an original term of <term years> years."},
    {1403, 3, "<female first name><mortgage rate><term years><balance><month>",
     "If the outstanding mortgage balance is <balance>, what is the monthly mortgage payment in "
     "month <month>?"},
    {1403, 4, "<male first name><investment firm><mortgage rate><term years><balance><month>",
     "What is the expected monthly mortgage payment in month <month>?"},
    {1403, 5, "<term years><mortgage rate><male first name><balance><month>",
     "If the outstanding mortgage balance is <balance>, what is the expected monthly mortgage "
     "payment for month <month>?"},
    {1404, 3, "<male first name><female first name><balance><mortgage rate><pass-through rate>",
     "How much will they receive in interest this month if the pass-through rate is "
     "<pass-through rate>?"},
    {1404, 4, "<female first name><mortgage rate><pass-through rate><balance>",
     "If the security has an outstanding mortgage balance of <balance>, what will <female first "
     "name> receive in interest this month?"},
    {1404, 5, "<balance><mortgage rate><pass-through rate>",
     "If the mortgage rate is <mortgage rate> and the pass-through rate is <pass-through rate>, "
     "find the interest payment to investors this month."},
    {1405, 2, "<balance><scheduled principal><SMM><PSA>",
     "Assume that the single-monthly mortality rate (SMM) is <SMM> and the PSA is <PSA>."},
    {1405, 3, "<female first name><brokerage firm><balance><scheduled principal><SMM><PSA>",
     "What is the prepayment if the SMM is assumed to be <SMM> and the PSA is <PSA>?"},
    {1405, 4, "<male first name><balance><scheduled principal><PSA><SMM>",
     "What will be the prepayment for the pass-through if PSA is <PSA> and the single-monthly "
     "mortality rate is <SMM>?"},
    {1405, 5, "<government mortgage agency><balance><scheduled principal><SMM><PSA>",
     "Based on your calculations, what is the prepayment this month if PSA equals <PSA>?"},
    {1406, 2,
     "<month><mortgage rate><pass-through rate><prepayment><balance><term years>"
     "<pool figures rounded>",
     "The current outstanding mortgage balance is <balance> and the original term on the "
     "mortgage pool was for <term years> years. <pool figures rounded>"},
    {1406, 3,
     "<female first name><mortgage rate><term years><prepayment><balance><pass-through rate>"
     "<month><pool figures rounded>",
     "If the mortgage balance is <balance> and the pass-through rate is <pass-through rate>, "
     "find the monthly cash flow in month <month>. <pool figures rounded>"},
    {1406, 4,
     "<male first name><investment firm><mortgage rate><term years><balance><month><prepayment>"
     "<pass-through rate><pool figures rounded>",
     "What is the monthly cash flow in month <month> if prepayment is <prepayment> and the "
     "pass-through rate is <pass-through rate>? <pool figures rounded>"},
    {1406, 5,
     "<term years><mortgage rate><male first name><pass-through rate><prepayment><balance>"
     "<month><pool figures rounded>",
     "If the outstanding mortgage balance is <balance>, find the monthly cash flow for month "
     "<month>. <pool figures rounded>"},
    {1410, 3, "<monthly income><monthly payment>", "What is your PTI ratio?"},
    {1410, 4, "<male first name><female first name><monthly income><monthly payment>",
     "Calculate their PTI ratio."},
    {1410, 5, "<bank name><monthly income><monthly payment>",
     "If a customer's monthly income is <monthly income> and he pays <monthly payment> each "
     "month toward the mortgage and real estate taxes, what is his PTI ratio?"},
    {1411, 2, "<bank name><appraised value><loan amount>",
     "If the appraised value of a home is <appraised value> and the outstanding mortgage "
     "balance on it is <loan amount>, what is the calculated LTV ratio?"},
    {1411, 3, "<male first name><appraised value><loan amount>",
     "What is the LTV ratio if the home has a <loan amount> mortgage outstanding?"},
    {1412, 3, "<female first name><mortgage rate><loan amount><term years>",
     "If the refinancing was for <term years> years, what is her monthly mortgage payment?"},
    {1412, 4, "<male first name><bank name><term years><mortgage rate><loan amount>",
     "If <male first name> takes a mortgage for <loan amount>, what is his monthly mortgage "
     "payment?"},
    {1412, 5, "<term years><mortgage rate><loan amount>",
     "Calculate your monthly mortgage payment."},
    {1413, 3, "<male first name><female first name><loan amount><term years><mortgage rate><month>",
     "If the interest rate on the mortgage is <mortgage rate>, how much will they pay in "
     "mortgage interest in month <month>?"},
    {1413, 4, "<female first name><bank name><loan amount><term years><mortgage rate><month>",
     "She would pay off her old mortgage with a new <loan amount>, <term years>-year mortgage. "
     "If the interest rate on the new mortgage is <mortgage rate>, what will <female first name> "
     "pay as interest in month <month> of the new mortgage?"},
    {1413, 5, "<bank name><month><loan amount><term years><mortgage rate>",
     "Calculate the mortgage interest in month <month> of a <loan amount>, <term years>-year "
     "mortgage that it made at an interest rate of <mortgage rate>."},
    {1414, 2, "<month><term years><loan amount><bank name><mortgage rate>",
     "<bank name>'s <term years>-year mortgage lending rate is <mortgage rate>."},
    {1414, 3, "<female first name><term years><loan amount><mortgage rate><month>",
     "She plans to refinance it at the end of month <month>. What will her outstanding balance "
     "be then?"},
    {1414, 4, "<male first name><bank name><term years><mortgage rate><loan amount><month>",
     "If <male first name> decides to take the mortgage for <loan amount>, what will be his "
     "outstanding mortgage balance at the end of month <month>?"},
    {1414, 5, "<male first name><term years><loan amount><mortgage rate><month>",
     "What will be <male first name>'s outstanding balance at the end of month <month> if he "
     "decides to refinance at that point?"},
};

// Each wording not written out whole gives its texts in order, nothing else, and ends with its
// question; the sentences stand one blank apart.
TEST_F(CAlg3Wordings, FurtherWordingsGiveTheirTextsInOrderAndEndWithTheirQuestion) {
    // Pins the table at 38 rows: 3, 2, 3, 4, 3, 4 and 4 for 1400–1406, then 3, 2, 3, 3 and 4 for
    // 1410–1414. With the 21 quoted rows this gives five wordings per id, except 1411, which has
    // four.
    EXPECT_EQ(std::size(kFurther), 38u);
    for (const FurtherWording& w : kFurther) {
        // Labels every failure inside this iteration with its id and wording number, so a failure
        // in the shared helper still points at the right row.
        SCOPED_TRACE(testing::Message() << w.id << " wording " << w.wording);
        const std::string text = Question(w.id, w.wording);
        // A fatal failure inside the helper returns from the whole test body here, so the
        // double-blank check and the later rows are not reached once one row fails hard.
        ASSERT_NO_FATAL_FAILURE(ExpectGivesInOrderAndAsks(text, w));
        // Searching for two consecutive blanks enforces the rule that sentences stand exactly one
        // blank apart anywhere in the built text.
        EXPECT_EQ(text.find("  "), std::string::npos) << text;
    }
    // As in the quoted test, no dialog may appear while any of the 38 wordings is built.
    EXPECT_TRUE(dialogs.Texts().empty());
}

// Covers wordings where one placeholder appears twice, so both occurrences must resolve to the
// same entry rather than two separate draws.
TEST_F(CAlg3Wordings, ARepeatedNameIsTheSameEntryEachTime) {
    // Rows are {id, wording, placeholder, expected count}. In 1414 wording 2, "<term years>"
    // appears once in the given texts and once in the closing sentence, giving 2. In 1404 wording
    // 4, the female name appears in its texts and again in the question.
    ExpectOccurrences({
        {1404, 4, "<female first name>", 2},
        {1411, 3, "<male first name>", 2},
        {1412, 1, "<male first name>", 2},
        {1412, 4, "<male first name>", 2},
        {1413, 1, "<person name>", 2},
        {1414, 5, "<male first name>", 2},
        {1414, 2, "<term years>", 2},
    });
}

TEST_F(CAlg3Wordings, AQuestionAskedAgainReadsTheSameAndDrawsNothing) {
    // first(7) takes positions 0–6 of kIds, which are ids 1400–1406.
    ExpectAskedAgainTheSameWithoutDraws(std::span<const std::int16_t>(kIds).first(7), 5);
    // subspan(8) starts after position 7, so it takes 1411–1414; 1410, at position 7, falls in
    // neither slice.
    ExpectAskedAgainTheSameWithoutDraws(std::span<const std::int16_t>(kIds).subspan(8), 5);
}

TEST_F(CAlg3Wordings, EveryIdAsksThroughItsOwnBuilder) {
    // Pairs each id with the TestableCAlg3 member that should build its question, in the same
    // order as kIds.
    const std::pair<std::int16_t, Builder> builders[] = {
        {1400, &TestableCAlg3::QuestionSMM},           {1401, &TestableCAlg3::QuestionBaseSMM},
        {1402, &TestableCAlg3::QuestionPSASMM},        {1403, &TestableCAlg3::QuestionPoolPayment},
        {1404, &TestableCAlg3::QuestionNetInterest},   {1405, &TestableCAlg3::QuestionPrepayment},
        {1406, &TestableCAlg3::QuestionPassThroughCF}, {1410, &TestableCAlg3::QuestionPTI},
        {1411, &TestableCAlg3::QuestionLTV},           {1412, &TestableCAlg3::QuestionLoanPayment},
        {1413, &TestableCAlg3::QuestionLoanInterest},  {1414, &TestableCAlg3::QuestionLoanBalance},
    };
    // Compares counts only, so a builder row for an id missing from kIds would still pass this
    // line.
    EXPECT_EQ(std::size(builders), std::size(kIds));
    for (const auto& [id, builder] : builders) {
        // Sets the template id before NumProbs is read, so the wording count passed on belongs to
        // this id and not the previous one.
        problem.setTemplateId(id);
        // Each id is tried with its own wording count from the problem, not a fixed five, so
        // 1411's four wordings are handled.
        ExpectAsksThrough(id, builder, problem.NumProbs());
    }
    EXPECT_TRUE(dialogs.Texts().empty());
}

// Probes both sides of each id's wording range: zero, and the first number past its last wording.
TEST_F(CAlg3Wordings, AWordingNumberTheIdDoesNotHaveGivesTheBoxAndNoText) {
    for (const std::int16_t id : kIds) {
        // 1411 has wordings 1–4 (quoted 1 and 4, further 2 and 3), so 5 is already past its range;
        // every other id has five wordings, so 6 is the first past.
        const std::int16_t past = id == 1411 ? 5 : 6;
        // The third argument is passed through unchanged for both the upper and the zero probe.
        ExpectAPlainBoxAndNoText(id, past, "AL3");
        // Zero is tested for every id because wording numbers in both tables start at 1.
        ExpectAPlainBoxAndNoText(id, 0, "AL3");
    }
}

// Uses ids just outside the class's ranges to check how the problem responds to an id it does not
// define.
TEST_F(CAlg3Wordings, AnIdOutsideTheClassIsUndefined) {
    // 1407 sits in the gap between 1406 and 1410, while 1399 and 1415 lie one below the first id
    // and one above the last.
    for (const std::int16_t id : {std::int16_t{1407}, std::int16_t{1415}, std::int16_t{1399}}) {
        // Expects no question text and exactly one message, "Undefined template", titled
        // kProgramTitle, with wording 1, which exists for every defined id.
        ExpectNoTextAndShown(id, 1, {Message{"Undefined template", kProgramTitle}});
    }
}

} // namespace
} // namespace marovin::calg3_wordings_test
