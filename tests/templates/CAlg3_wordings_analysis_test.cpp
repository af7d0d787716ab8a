// The mortgage questions of the CMO and analysis sub-topics, byte for byte where the wording
// lists give them whole, and with their texts in order and their closing question otherwise.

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

namespace marovin::calg3_wordings_analysis_test {
namespace {

using test::FurtherWording;
using test::kFemaleIdx;
using test::kMaleIdx;
using test::kNameIdx;
using test::QuotedWording;
using test::TestableCAlg3;

// A 20-year pool at 9.25 % seen in month 37 with $300 million outstanding at 130 PSA; tranche A
// holds 60 % at 7.55 %, so tranche B holds $120 million at (8.75 - 0.6 x 7.55) / 0.4 = 10.55 %.
// The analysis prices it at $251.3712 (to four places for the convexity, to the cent otherwise)
// at a monthly yield of 0.72 %, and at 0.7283 % and 0.7116 % after the shift, at 110 and 150 PSA.
class CAlg3AnalysisWordings : public test::WordingTestOf<TestableCAlg3> {
protected:
    CAlg3AnalysisWordings() {
        // The three name indices are the same ones the "<female name>", "<male name>" and "<person
        // name>" inserts look up in names, so the names a question draws are the names the
        // expected text holds.
        problem.m_NameIdx = kNameIdx;
        problem.m_FemaleIdx = kFemaleIdx;
        problem.m_MaleIdx = kMaleIdx;
        // d is a reference into problem, so every assignment below changes the model the questions
        // are built from, not a copy of it.
        mortgage::MortgageModel& d = problem.m_Model;
        // The lines that follow set only tranche and analysis fields, on top of whatever
        // SetWordingPool leaves in d, so they must come after that call.
        test::SetWordingPool(d);
        // Tranche A's share of the $300 million balance gives the two pars in millions: 0.6 x 300
        // = 180 for A and the remaining 120 for B, quoted as "$180.00 million" and "$120.00
        // million".
        d.m_TrancheAShare = 0.6f;
        d.m_TrancheAPar = 180.0f;
        d.m_TrancheBPar = 120.0f;
        d.m_TrancheARate = 7.55f;
        d.m_TrancheBRate = 10.55f;
        // Held in percent per month, as the "<monthly yield>" insert "0.72%" shows; the shifted
        // yields below use the same unit.
        d.m_MonthlyYield = 0.72f;
        // Stored to four places because UseProblemOf quotes all four for id 1436 ("$251.3712") and
        // rounds to the cent for every other id ("$251.37").
        d.m_Price = 251.3712f;
        // The three time-weighted sums are in million dollar-months and the two PVs in millions,
        // matching the inserts "17080.14 million dollar-months" and "$61.23 million".
        d.m_TimeWeightedPV = 17080.14f;
        d.m_TimeWeightedPrincipalPV = 4321.09f;
        d.m_TimeWeightedPrepayPV = 9876.54f;
        d.m_PrincipalPV = 61.23f;
        d.m_PrepayPV = 170.11f;
        // Each shifted yield goes with one speed and one price: the rise to 0.7283 with PSA 110
        // and a price of 248.1234, the fall to 0.7116 with PSA 150 and a price of 254.9012. The
        // effective-measure test checks that every wording keeps these pairs together.
        d.m_YieldUp = 0.7283f;
        d.m_YieldDown = 0.7116f;
        d.m_PSAUp = 110;
        d.m_PSADown = 150;
        d.m_PriceUp = 248.1234f;
        d.m_PriceDown = 254.9012f;
        // Used only by the total-return ids 1433 and 1434: the reinvestment rate is quoted as
        // "0.80%" and the horizon price as "$249.50 million".
        d.m_ReinvestRate = 0.8f;
        d.m_HorizonPrice = 249.5f;
        // The schedule is indexed by month, starting at month 37, the month of the problem. A
        // 3-month horizon lists entries 37 to 39 and a 4-month horizon adds 40. Each flow is
        // quoted to three places, so 1.4567 reads "$1.457 million", 1.2346 reads "$1.235 million"
        // and 1.5 reads "$1.500 million".
        d.m_CashFlowSchedule[37] = 1.5f;
        d.m_CashFlowSchedule[38] = 1.4567f;
        d.m_CashFlowSchedule[39] = 1.2346f;
        d.m_CashFlowSchedule[40] = 1.111f;
        // Gives a new fixture the first id's template, horizon and inserts. Tests that call
        // Question for other ids switch to that id first, because the override of Question calls
        // UseProblemOf again.
        UseProblemOf(1420);
    }

    // The horizon and the decimals of the prices are the id's.
    void UseProblemOf(std::int16_t id) {
        // The id and the horizon are set before FormatForVars, so the figures it formats are those
        // of this id and not of the id used before.
        problem.setTemplateId(id);
        // The horizon is 3 only for 1433 and 4 for every other id. This includes 1434, and also
        // ids that never quote a horizon.
        problem.m_Model.m_HorizonMonths = id == 1433 ? 3 : 4;
        problem.FormatForVars();
        // Only the convexity id, 1436, quotes its three prices to four places. Every other id
        // quotes them to the cent, for example "$248.12" instead of "$248.1234".
        const bool fourPlaces = id == 1436;
        // The analysis questions quote prices, and their sums, in millions.
        const auto price = [id](const std::string& figure) {
            return id >= 1431 ? figure + " million" : figure;
        };
        // The list is assigned, not appended to, so the horizon entries added for 1433 or 1434 on
        // an earlier call are dropped when the next id is set up. Each pair maps a placeholder to
        // the text expected in its place.
        inserts = {
            {"<term>", "20"},
            {"<month>", "37"},
            {"<mortgage rate>", "9.25%"},
            {"<CMO balance>", "$300 million"},
            {"<PSA>", "130"},
            {"<prepayment>", "$1.978 million"},
            {"<scheduled principal>", "$0.534 million"},
            {"<tranche A balance>", "$180.00 million"},
            {"<tranche A rate>", "7.55%"},
            {"<tranche B balance>", "$120.00 million"},
            {"<tranche B rate>", "10.55%"},
            {"<monthly yield>", "0.72%"},
            {"<price>", price(fourPlaces ? "$251.3712" : "$251.37")},
            {"<time-weighted PV>", "17080.14 million dollar-months"},
            {"<time-weighted principal>", "4321.09 million dollar-months"},
            {"<time-weighted prepayments>", "9876.54 million dollar-months"},
            {"<principal PV>", "$61.23 million"},
            {"<prepayment PV>", "$170.11 million"},
            {"<yield up>", "0.7283%"},
            {"<yield down>", "0.7116%"},
            {"<PSA up>", "110"},
            {"<PSA down>", "150"},
            {"<price up>", price(fourPlaces ? "$248.1234" : "$248.12")},
            {"<price down>", price(fourPlaces ? "$254.9012" : "$254.90")},
            {"<female name>", names.Female(kFemaleIdx)},
            {"<male name>", names.Male(kMaleIdx)},
            {"<person name>", names.Name(kNameIdx)},
            {"<investment firm>", mortgage::names::kInvestmentFirm},
            {"<brokerage firm>", kBrokerageFirm},
            {"<financial newspaper>", kFinancialNewspaper},
            {"<deal name>", mortgage::names::kDealName},
            {"<pool figures rounded>", mortgage::names::kPoolFiguresRounded},
            {"<speed figures rounded>", mortgage::names::kSpeedFiguresRounded},
        };
        // Only the two total-return ids get the horizon placeholders. For any other id these
        // placeholders have no entry.
        if (id == 1433 || id == 1434) {
            // The horizon entries are appended after the common ones just assigned. The cash-flow
            // list and its count word follow the horizon: three flows joined with "and" for 1433,
            // four for 1434.
            inserts.insert(
                inserts.end(),
                {{"<horizon>", id == 1433 ? "3" : "4"},
                 {"<reinvestment rate>", "0.80%"},
                 {"<horizon price>", "$249.50 million"},
                 {"<cash flows>", id == 1433 ? "$1.500 million, $1.457 million and $1.235 million"
                                             : "$1.500 million, $1.457 million, $1.235 million and "
                                               "$1.111 million"},
                 {"<cash flow count>", id == 1433 ? "three" : "four"}});
        }
    }

    // Rebuilds the problem for the asked id before every question, so a test that loops over ids,
    // or over wordings of one id, always compares against that id's horizon, price places and
    // inserts.
    std::string Question(std::int16_t id, std::int16_t wording) override {
        UseProblemOf(id);
        return WordingTestOf::Question(id, wording);
    }
};

// Written out from the wording lists with their plain slips mended: doubled blanks single, a
// blank where a figure ran into the next word, "an analyst", "an outstanding", "its", "tranche"
// for "trance", "indicates" for "indicate", "this month's" for "the this month's", a question
// that ended in "." given its "?", and the term of the first wordings given its "years". The
// term is said to be the original one where a reader could take it for the remaining one (a
// weighted average maturity), and a "<term>-year CMO" is hyphenated.
const QuotedWording kQuoted[] = {
    {1420, 1,
     "<female name>, an analyst at <investment firm>, is considering adding a CMO to her "
     "portfolio. The CMO has an outstanding balance of <CMO balance>, and the mortgages in its "
     "pool were issued with an original term of <term> years. <female name>'s research "
     "indicates the prepayment for month <month> to be <prepayment>. The market mortgage rate on "
     "this security is <mortgage rate>. "
     "Tranche A has an outstanding balance of <tranche A balance> and a pass-through rate of "
     "<tranche A rate>. If all principal is currently being paid to tranche A, what is its cash "
     "flow in month <month>? "
     "<pool figures rounded>"},
    {1420, 2,
     "Your research indicates that principal is currently being paid to tranche A in <deal "
     "name> on a CMO with a mortgage rate of <mortgage rate> and a pass-through rate of <tranche "
     "A rate>. Also, you estimate that prepayment will be <prepayment> this month which is month "
     "<month>. Currently the outstanding balance for tranche A is <tranche A balance>, the "
     "outstanding balance on the CMO is <CMO balance> and the original term of the mortgage pool "
     "is <term> years. What is this month's cash flow for tranche A? "
     "<pool figures rounded>"},
    {1420, 3,
     "<male name> is considering investing in a Collateralized Mortgage Obligation with an "
     "outstanding balance of <CMO balance>. The mortgage rate is <mortgage rate>, prepayment is "
     "expected to be <prepayment> and the original term was <term> years. Research indicates the "
     "mortgage balance for tranche A is <tranche A balance> and the pass-through rate is "
     "<tranche A rate>. What is the monthly cash flow to tranche A in month <month> if all "
     "principal is currently being paid to tranche A? "
     "<pool figures rounded>"},
    {1420, 4,
     "<male name> is a mortgage analyst for <brokerage firm> who is interested in calculating "
     "the monthly cash flow of a CMO with a mortgage rate of <mortgage rate> and an outstanding "
     "balance of <CMO balance>. The security originally had a term of <term> years and the "
     "outstanding balance in tranche A is <tranche A balance>. <male name>'s analysis indicates "
     "all principal is currently being paid to tranche A. What is the monthly cash flow in month "
     "<month> to tranche A if prepayment is <prepayment> and the pass-through rate is <tranche A "
     "rate>? "
     "<pool figures rounded>"},
    {1420, 5,
     "The current mortgage rate on a <term>-year CMO is <mortgage rate>. <male name> is "
     "considering investing in this Collateralized Mortgage Obligation which yields a <tranche A "
     "rate> pass-through rate. It is calculated that this security will experience prepayment "
     "of <prepayment> this month and has an outstanding balance of <CMO balance>. If the "
     "outstanding balance in tranche A is <tranche A balance> and all principal is currently "
     "being paid to tranche A, calculate the monthly cash flow paid to tranche A for month "
     "<month>. "
     "<pool figures rounded>"},
    {1420, 6,
     "You have invested in a collateralized mortgage obligation with a mortgage rate of "
     "<mortgage rate>, a pass-through rate of <tranche A rate> and an outstanding mortgage "
     "balance of <CMO balance>. Your research indicates the original term of the CMO is <term> "
     "years and the prepayment for the month is <prepayment>. If all principal is being paid to "
     "tranche A and tranche A has an outstanding balance of <tranche A balance>, what is the cash "
     "flow paid to tranche A for month <month>? "
     "<pool figures rounded>"},
    {1421, 1,
     "<female name>, an analyst at <investment firm>, is considering adding a CMO to her "
     "portfolio. Tranche A has an outstanding balance of <tranche A balance>, and the CMO makes "
     "a scheduled principal payment of <scheduled principal> in month <month>. Research indicates "
     "the PSA is <PSA> "
     "and the pass-through rate for tranche A is <tranche A rate>. If all of the principal is "
     "paid to tranche A and the outstanding balance on the CMO is <CMO balance>, what is the cash "
     "flow to tranche A in month <month>? "
     "<speed figures rounded>"},
    {1421, 2,
     "If principal is currently being paid to tranche A in <deal name>, what is the monthly cash "
     "flow for tranche A in month <month> with a pass-through rate of <tranche A rate>? It is "
     "calculated that scheduled principal payment will be <scheduled principal> this month and "
     "the outstanding CMO balance is <CMO balance>. Currently the outstanding balance for "
     "tranche A is <tranche A balance> and PSA is <PSA>. "
     "<speed figures rounded>"},
    {1421, 3,
     "<male name> is considering investing in a Collateralized Mortgage Obligation with an "
     "outstanding balance of <CMO balance>. The pass-through rate is <tranche A rate> and PSA is "
     "<PSA>. Analysis indicates the mortgage balance for tranche A is <tranche A balance> and the "
     "scheduled principal payment is <scheduled principal>. What is the cash flow to tranche A "
     "in month <month> if all principal is currently being paid to tranche A? "
     "<speed figures rounded>"},
    {1421, 4,
     "<male name> is a mortgage analyst for <brokerage firm> who is interested in calculating "
     "the monthly cash flow of a CMO with a PSA of <PSA>. The security currently has an "
     "outstanding balance of <CMO balance>. <male name>'s analysis indicates all principal is "
     "currently being paid to tranche A which has an outstanding balance of <tranche A "
     "balance>. What is the monthly cash flow in month <month> to tranche A if scheduled "
     "principal payment is <scheduled principal> if the pass-through rate is <tranche A rate>? "
     "<speed figures rounded>"},
    {1421, 5,
     "The current pass-through rate for tranche A is <tranche A rate>. <male name> is "
     "considering investing in this Collateralized Mortgage Obligation which has a PSA of <PSA> "
     "and an outstanding balance of <CMO balance>. It is calculated that this security will have "
     "a scheduled principal payment of <scheduled principal> this month. If all of the principal "
     "is currently being paid to tranche A and the outstanding balance in tranche A is <tranche "
     "A balance>, what is the cash flow paid to tranche A in month <month>? "
     "<speed figures rounded>"},
    {1421, 6,
     "You have invested in a collateralized mortgage obligation with a PSA of <PSA>, a "
     "pass-through rate for tranche A of <tranche A rate> and an outstanding balance of <CMO "
     "balance>. "
     "Your research indicates the CMO will make a scheduled principal payment this month of "
     "<scheduled principal>. If all principal is being paid to tranche A and tranche A has an "
     "outstanding balance of <tranche A balance>, compute the projected monthly cash flow paid to "
     "tranche A for month <month>. "
     "<speed figures rounded>"},
    {1422, 1,
     "<male name> and <female name> have invested in a CMO. The tranche they invested in "
     "currently is not receiving principal payment. What is the cash flow to the tranche if the "
     "tranche has an outstanding balance of <tranche B balance> and a pass-through rate of "
     "<tranche B rate>?"},
    {1422, 2,
     "<male name> is considering investing in a Collateralized Mortgage Obligation. The mortgage "
     "rate is <mortgage rate>, prepayment is <prepayment> and the original term was <term> "
     "years. Research indicates the mortgage balance for tranche B is <tranche B balance> and "
     "the pass-through rate is <tranche B rate>. What is the monthly cash flow to tranche B in "
     "month <month> if all principal is currently being paid to tranche A?"},
    {1422, 3,
     "If principal is currently being paid to tranche A in <deal name>, what is the monthly cash "
     "flow to tranche B in month <month> on a CMO with a mortgage rate of <mortgage rate>? It is "
     "calculated that prepayment will be <prepayment> this month and the pass-through rate for "
     "tranche B is <tranche B rate>. Currently the outstanding balance for tranche B is "
     "<tranche B balance> and the original term of the mortgage pool was <term> years."},
    {1422, 4,
     "<female name>, a superior analyst, is trying to analyze the cash flows of a CMO she "
     "currently holds in a portfolio. The tranche she holds currently is not receiving principal "
     "payment. If the outstanding balance on tranche B is <tranche B balance> and the "
     "pass-through rate on tranche B is <tranche B rate>, what is the cash flow to tranche B?"},
    {1422, 5,
     "The current mortgage rate on a <term>-year CMO is <mortgage rate>. <male name> is "
     "considering investing in this Collateralized Mortgage Obligation which yields a <tranche B "
     "rate> pass-through rate on tranche B. It is calculated that this security will experience "
     "prepayment of <prepayment> this month. If the outstanding balance in tranche B is <tranche "
     "B balance> and all principal is currently being paid to tranche A, calculate the monthly "
     "cash flow to tranche B for month <month>."},
    {1422, 6,
     "You have invested in a collateralized mortgage obligation with a mortgage rate of "
     "<mortgage rate> and an outstanding mortgage balance in tranche B of <tranche B balance>. "
     "Your research indicates the original term of the CMO is <term> years and the prepayment "
     "for the month is <prepayment>. If all principal is being paid to tranche A, compute the "
     "projected monthly cash flow paid to tranche B if the pass-through rate for tranche B is "
     "<tranche B rate>."},
    {1423, 1,
     "<female name>, an analyst at <investment firm>, is considering adding a CMO to her "
     "portfolio. The CMO has an outstanding balance of <CMO balance>, and the mortgages in its "
     "pool were issued with an original term of <term> years. <female name>'s research "
     "indicates the prepayment for month <month> to be <prepayment>. The market mortgage rate on "
     "this security is <mortgage rate>. "
     "Tranche A has an outstanding balance of <tranche A balance> and a pass-through rate of "
     "<tranche A rate>, the accrual tranche has an outstanding balance of <tranche B balance> "
     "and a pass-through rate of <tranche B rate>. If all principal is currently being paid to "
     "tranche A, what is the cash flow to tranche A in month <month>? "
     "<pool figures rounded>"},
    {1423, 2,
     "If principal is currently being paid to tranche A in <deal name>, what is the monthly cash "
     "flow for tranche A in month <month> on a CMO with a mortgage rate of <mortgage rate>? "
     "Tranche A has an outstanding balance of <tranche A balance> and a pass-through rate of "
     "<tranche A rate>, the accrual tranche has an outstanding balance of <tranche B balance> "
     "and a pass-through rate of <tranche B rate>. It is calculated that prepayment will be "
     "<prepayment> this month. Currently the outstanding balance on the CMO is <CMO balance> and "
     "the original term of the mortgage pool is <term> years. "
     "<pool figures rounded>"},
    {1423, 6,
     "You have invested in a collateralized mortgage obligation with a mortgage rate of "
     "<mortgage rate> and an outstanding mortgage balance of <CMO balance>. Your research "
     "indicates the original term of the CMO is <term> years and the prepayment for the month is "
     "<prepayment>. Tranche A has an outstanding balance of <tranche A balance> and a pass-through "
     "rate of <tranche A rate>, the accrual tranche has an outstanding balance of "
     "<tranche B balance> and a pass-through rate of <tranche B rate>. If all principal is being "
     "paid to tranche A and tranche A has an outstanding balance of <tranche A balance>, what is "
     "the cash flow paid to tranche A for month <month>? "
     "<pool figures rounded>"},
    {1424, 1,
     "<female name>, an analyst at <investment firm>, is considering adding a CMO with a PSA of "
     "<PSA> to her portfolio. The CMO has an outstanding balance of <CMO balance>, and the "
     "mortgages in its pool were issued with an original term of <term> years. <female name>'s "
     "research indicates the scheduled principal payment for month <month> to be <scheduled "
     "principal>. "
     "The market mortgage rate on this security is <mortgage rate>. Tranche A has an outstanding "
     "balance of <tranche A balance> and a pass-through "
     "rate of <tranche A rate>, the accrual tranche (z tranche) has an outstanding "
     "balance of <tranche B balance> and a pass-through rate of <tranche B rate>. If all "
     "principal is currently being paid to tranche A, what is the cash flow to tranche A in "
     "month <month>? "
     "<speed figures rounded>"},
    {1424, 2,
     "If principal is currently being paid to tranche A in <deal name>, what is the monthly cash "
     "flow for tranche A in month <month> on a CMO with a mortgage rate of <mortgage rate>? "
     "Tranche A has an outstanding balance of <tranche A balance> and a pass-through rate of "
     "<tranche A rate>, the accrual tranche (z tranche) has an outstanding balance of <tranche B "
     "balance> and a pass-through rate of <tranche B rate>. It is calculated that the "
     "scheduled principal payment will be <scheduled principal> and the PSA is <PSA> this month. "
     "Currently the "
     "outstanding balance on the CMO is <CMO balance> and the original term of the mortgage pool "
     "is <term> years. "
     "<speed figures rounded>"},
    {1424, 5,
     "The current mortgage rate on a <term>-year CMO with a PSA of <PSA> is <mortgage rate>. "
     "<male name> is considering adding a Collateralized Mortgage Obligation to his portfolio. "
     "It is calculated that this security will pay a scheduled principal payment of <scheduled "
     "principal> "
     "this month and has an outstanding balance of <CMO balance>. Research indicates tranche A "
     "has an outstanding balance of <tranche A balance> and a pass-through rate of <tranche A "
     "rate>, the accrual tranche has an outstanding balance of <tranche B balance> and a "
     "pass-through "
     "rate of <tranche B rate>. If the outstanding balance in tranche A is <tranche A "
     "balance> and all principal is currently being paid to tranche A, calculate the monthly cash "
     "flow paid to tranche A for month <month>. "
     "<speed figures rounded>"},
    {1424, 6,
     "You have invested in a collateralized mortgage obligation (PSA <PSA>) with a mortgage "
     "rate of <mortgage rate> and an outstanding mortgage balance of <CMO balance>. Your "
     "research indicates the original term of the CMO is <term> years and the scheduled principal "
     "payment for the month is <scheduled principal>. Tranche A has an outstanding balance of "
     "<tranche A "
     "balance> and a pass-through rate of <tranche A rate>, the accrual tranche has an "
     "outstanding balance of <tranche B balance> and a pass-through rate of <tranche B rate>. If "
     "all principal is being paid to tranche A and tranche A has an outstanding balance of "
     "<tranche A balance>, what is the cash flow paid to tranche A for month <month>? "
     "<speed figures rounded>"},
    {1430, 1,
     "The monthly interest rate that will make the present value of the cash flows equal to the "
     "price is <monthly yield>. Compute the bond equivalent yield for this security."},
    {1430, 6,
     "What is the bond equivalent yield if the monthly cash flow yield is <monthly "
     "yield>?"},
    // The time-weighted sum carries its unit: weighted by months, in the money of the price.
    {1431, 1,
     "A pass-through is selling for <price> in month <month>. The PSA is <PSA> and the mortgage "
     "rate is <mortgage rate>. If the present value of projected cash flows times the time "
     "period is <time-weighted PV>, what is Macaulay's duration in years?"},
    {1432, 1,
     "Suppose a pass-through mortgage backed security has a mortgage rate of <mortgage rate> and "
     "a prepayment rate of <PSA> PSA. You are given the sum of the principal product time "
     "period to be <time-weighted principal> where this sum is calculated by taking the present "
     "value of each cash flow times the time period when it occurs and adding them together. "
     "The sum of the prepayments product time period is <time-weighted prepayments>. If the "
     "total prepayments is <prepayment PV> and the total principal is <principal PV>, what is "
     "the average life in month <month> of this pass-through security?"},
    // The horizon price is that of the drawn speed; the flows are those of the months held.
    {1433, 1,
     "An investor bought a pass-through security from their broker for <price> wanting to hold "
     "it for only <horizon> months. The security has cash flows in the next three months of "
     "<cash flows> that can be reinvested at a monthly rate of <reinvestment rate>. At the end "
     "of the horizon the pass-through can be sold for <horizon price> assuming a PSA rate at "
     "horizon of <PSA> and a rate of return at horizon of <yield down>. What is the total annual "
     "return for this pass-through security in month <month> if the investor holds the security "
     "to the horizon?"},
    {1434, 1,
     "An investor bought a pass-through security from their broker for <price> wanting to hold "
     "it for only <horizon> months. The security has cash flows in the next four months of "
     "<cash flows> that can be reinvested at a monthly rate of <reinvestment rate>. At the end "
     "of the horizon the pass-through can be sold for <horizon price> assuming a PSA rate at "
     "horizon of <PSA> and a rate of return at horizon of <yield down>. What is the total annual "
     "return for this pass-through security in month <month> if the investor holds the security "
     "to the horizon?"},
};

// Checks each wording in kQuoted, the ones written out whole, against its full text. No dialog
// text may be raised along the way, so a wording that falls back to a message box fails here too.
TEST_F(CAlg3AnalysisWordings, WordingsWrittenOutWholeReadExactlyAsQuoted) {
    ExpectReadAsQuoted(kQuoted);
    // The dialog texts are checked once, after every quoted wording has been asked, so one empty
    // list covers them all.
    EXPECT_TRUE(dialogs.Texts().empty());
}

// The effective measures: the fall of the yield with the faster speed, the rise with the
// slower one, in every wording; wordings 3 and 5 write the yields as plain numbers, without a
// percent sign.
TEST_F(CAlg3AnalysisWordings, EffectiveMeasuresPairEachYieldWithItsSpeed) {
    // Duration (1435) and convexity (1436) share five wordings. The texts below differ only in the
    // measure's name, the closing definition and the places of the quoted prices.
    for (const std::int16_t id : {std::int16_t{1435}, std::int16_t{1436}}) {
        const std::string measure = id == 1435 ? "effective duration" : "effective convexity";
        // The fall pairs the lower yield with the faster speed and the higher price: 0.7116 %, PSA
        // 150 and "$254.90 million" for 1435, or "$254.9012 million" for 1436.
        const std::string fall = "If the required return falls to <yield down> and the PSA "
                                 "changes to <PSA down>, the price of the security increases to "
                                 "<price down>.";
        // Starts with a space because it is appended straight after "Likewise" or "On the other
        // hand" to finish that sentence.
        const std::string rise = " an increase in yield by the same amount to <yield up> and a "
                                 "change in PSA to <PSA up> decreases the price of the security "
                                 "to <price up>.";
        // Wordings 3 and 5 give the rise first and write the yields as plain numbers, so "0.7283"
        // and "0.7116" are literal here. They are the "<yield up>" and "<yield down>" inserts
        // without their percent sign.
        const std::string riseFirst =
            "If interest rates increase to 0.7283 and the PSA changes to <PSA up>, the price of "
            "the bond decreases to <price up>. If they decrease to 0.7116 and the PSA changes to "
            "<PSA down>, the price increases to <price down>.";
        // The convexity is said to be taken without the factor 1/2, and on what change of yield;
        // the duration that its yields are monthly rates in percent, and the same change of
        // yield. The convexity's wordings with bare yields say their unit as well.
        const std::string defined =
            id == 1435
                ? " The yields are monthly rates in percent: take the change of yield as the "
                  "change of the monthly yield either way, times 12, as a decimal."
                : " Take the effective convexity without a factor of 1/2, as (P+ + P- - 2 x "
                  "P) / (P x dy^2), where P is the current price, P+ and P- are the two "
                  "new prices and dy is the change of the monthly yield either way, times "
                  "12, as a decimal.";
        // The duration's definition already names the unit of its yields, so only the convexity
        // needs the extra sentence in front for the wordings whose yields carry no percent sign.
        const std::string bareDefined =
            id == 1435 ? defined : " The yields are monthly rates in percent." + defined;
        // Indexed by wording minus one, so texts[0] is wording 1. Wordings 3 and 5 are the ones
        // built on riseFirst and bareDefined.
        const std::vector<std::string> texts = {
            "A pass-through security is currently priced at <price>. " + fall + " Likewise" + rise +
                defined + " Calculate the " + measure + " of this pass-through security.",
            "<male name> wishes to calculate the " + measure +
                " of a collateralized mortgage obligation (CMO) currently selling for <price>. " +
                fall + " On the other hand" + rise + defined + " What is the " + measure +
                " of the CMO?",
            "A mortgage backed security is currently selling for <price>. " + riseFirst +
                bareDefined + " What is the calculated " + measure +
                " of the mortgage backed security?",
            "<person name> recently purchased a pass-through for <price>. " + fall +
                " On the other hand" + rise + defined +
                " What should <person name> calculate the " + measure + " to be?",
            "<person name> is a bond analyst at <brokerage firm> and wants to calculate the " +
                measure + " of a pass-through currently selling for <price>. " + riseFirst +
                bareDefined + " What does <person name> calculate the " + measure + " to be?",
        };
        // Asks all five wordings that 1435 and 1436 have; the count of 5 for ids from 1431 up is
        // checked in EveryIdAsksThroughItsOwnBuilder.
        for (std::int16_t wording = 1; wording <= 5; ++wording) {
            // The trace names the id and the wording, so a mismatch reports which of the ten
            // questions failed.
            SCOPED_TRACE(testing::Message() << id << " wording " << wording);
            const std::string text = Question(id, wording);
            // The expected text goes through Fill, so its placeholders read as this id's inserts.
            // For example, "<price>" becomes "$251.37 million" for 1435 and "$251.3712 million"
            // for 1436.
            EXPECT_EQ(text, Fill(texts[static_cast<std::size_t>(wording - 1)]));
        }
    }
}

// Wordings that are not written out whole. Each entry gives the id, the wording number, the
// placeholders in the order the question must give them, and the closing question the text must
// end with. The placeholders are run together with no separator.
const FurtherWording kFurther[] = {
    {1423, 3,
     "<male name><CMO balance><mortgage rate><prepayment><term><tranche A balance><tranche A "
     "rate><tranche B balance><tranche B rate><month><pool figures rounded>",
     "What is the monthly cash flow to tranche A in month <month> if all principal is currently "
     "being paid to tranche A? <pool figures rounded>"},
    {1423, 4,
     "<male name><brokerage firm><mortgage rate><CMO balance><term><tranche A balance><tranche "
     "A rate><tranche B balance><tranche B rate><month><prepayment><pool figures rounded>",
     "What is the monthly cash flow in month <month> to tranche A if prepayment is "
     "<prepayment>? <pool figures rounded>"},
    {1423, 5,
     "<term><mortgage rate><male name><prepayment><CMO balance><tranche A balance><tranche A "
     "rate><tranche B balance><tranche B rate><month><pool figures rounded>",
     "calculate the monthly cash flow paid to tranche A for month <month>. <pool figures "
     "rounded>"},
    {1424, 3,
     "<male name><PSA><CMO balance><mortgage rate><scheduled principal><term><tranche A "
     "balance><tranche A rate><tranche B balance><tranche B rate><month><speed figures rounded>",
     "What is the monthly cash flow to tranche A in month <month> if all principal is currently "
     "being paid to tranche A? <speed figures rounded>"},
    {1424, 4,
     "<male name><brokerage firm><mortgage rate><CMO balance><term><PSA><tranche A "
     "balance><tranche A rate><tranche B balance><tranche B rate><month><scheduled principal>"
     "<speed figures rounded>",
     "What is the monthly cash flow in month <month> to tranche A if the scheduled principal "
     "payment is <scheduled principal>? <speed figures rounded>"},
    {1430, 2, "<monthly yield>", "Compute the bond equivalent yield for this security."},
    {1430, 3, "<person name><monthly yield>", "What is the BEY for this security?"},
    {1430, 4, "<person name><monthly yield>",
     "Calculate the BEY on this mortgage backed security."},
    {1430, 5, "<person name><investment firm><monthly yield>", "What is the BEY?"},
    {1431, 2, "<person name><time-weighted PV><PSA><mortgage rate><price><month>",
     "what is Macaulay's duration in years?"},
    {1431, 3, "<person name><price><month><PSA><mortgage rate><time-weighted PV>",
     "What is Macaulay's duration in years if the PSA is <PSA>, the WAC is <mortgage rate> and "
     "the present value of projected cash flows times the time period is <time-weighted PV>?"},
    {1431, 4, "<person name><investment firm><price><month><PSA><mortgage rate><time-weighted PV>",
     "What is Macaulay's duration in years?"},
    {1431, 5, "<price><month><time-weighted PV><PSA><mortgage rate>",
     "What is Macaulay's duration in years?"},
    {1432, 2,
     "<person name><PSA><mortgage rate><time-weighted principal><time-weighted "
     "prepayments><prepayment PV><principal PV><month>",
     "what is the average life in month <month> of this pass-through security?"},
    {1432, 3,
     "<person name><PSA><mortgage rate><month><time-weighted principal><time-weighted "
     "prepayments><principal PV><prepayment PV>",
     "The total principal and prepayments are <principal PV> and <prepayment PV> respectively."},
    {1432, 4,
     "<financial newspaper><PSA><mortgage rate><time-weighted principal><time-weighted "
     "prepayments><prepayment PV><principal PV><month>",
     "what is the average life in month <month> of this pass-through security?"},
    {1432, 5,
     "<person name><PSA><mortgage rate><time-weighted principal><time-weighted "
     "prepayments><month><principal PV><prepayment PV>",
     "What is the average life in month <month> of the CMO if the total principal is <principal "
     "PV> and the total prepayments is <prepayment PV>?"},
};

// Checks each further wording for order, ending and spacing, with no dialog text raised across the
// whole table.
TEST_F(CAlg3AnalysisWordings, FurtherWordingsGiveTheirTextsInOrderAndEndWithTheirQuestion) {
    for (const FurtherWording& w : kFurther) {
        SCOPED_TRACE(testing::Message() << w.id << " wording " << w.wording);
        const std::string text = Question(w.id, w.wording);
        // A fatal failure inside the helper stops this test at the first wording that fails,
        // instead of piling later checks on a broken text. The trace line above names the wording.
        ASSERT_NO_FATAL_FAILURE(ExpectGivesInOrderAndAsks(text, w, "<term>"));
        // No wording may leave a doubled blank, as happens when a sentence is joined from parts
        // that both bring a space.
        EXPECT_EQ(text.find("  "), std::string::npos) << text;
    }
    // Checked once, after the loop, so any entry that produced a message box instead of a question
    // fails the test.
    EXPECT_TRUE(dialogs.Texts().empty());
}

// Every horizon slot shows the horizon, the flows are those of the months held, and the speed
// at the horizon is the drawn one.
TEST_F(CAlg3AnalysisWordings, TotalReturnWordingsListTheFlowsOfTheHorizon) {
    // Wording 1 of both ids is quoted in full in kQuoted, so only wordings 2 to 5 are checked
    // here, against their parts.
    for (const std::int16_t id : {std::int16_t{1433}, std::int16_t{1434}}) {
        for (std::int16_t wording = 2; wording <= 5; ++wording) {
            SCOPED_TRACE(testing::Message() << id << " wording " << wording);
            const std::string text = Question(id, wording);
            // The flows must appear exactly once. For 1433 that is the three-flow list and for
            // 1434 the four-flow list, so the flows of the wrong horizon cannot match.
            EXPECT_EQ(test::Count(text, Insert("<cash flows>")), 1u) << text;
            EXPECT_NE(text.find(Insert("<reinvestment rate>")), std::string::npos) << text;
            EXPECT_NE(text.find(Insert("<horizon price>")), std::string::npos) << text;
            EXPECT_NE(text.find(Insert("<price>")), std::string::npos) << text;
            // The rate of return at the horizon is the lower yield, 0.7116 %, the same as in the
            // quoted wordings of 1433 and 1434.
            EXPECT_NE(text.find(Insert("<yield down>")), std::string::npos) << text;
            // The leading space makes the horizon a number of its own, as in " 3 months" for 1433
            // or " 4 months" for 1434.
            EXPECT_NE(text.find(" " + Insert("<horizon>") + " months"), std::string::npos);
            // The faster speed, "150", must not appear, because the speed at the horizon is the
            // drawn 130. The search cannot be set off by the flows: "$1.500" has a dot between its
            // 1 and its 50.
            EXPECT_EQ(text.find(Insert("<PSA down>")), std::string::npos) << text;
            EXPECT_EQ(text.find("  "), std::string::npos) << text;
            // Wording 4 ends with a statement and every other wording with a question, so the last
            // character tells whether the closing sentence is the one expected.
            EXPECT_EQ(text.back(), wording == 4 ? '.' : '?');
        }
    }
}

// Pairs each id with the builder its wordings must go through. 1433 and 1434 share
// QuestionTotalReturn; they differ only in the horizon and the flows that UseProblemOf sets.
TEST_F(CAlg3AnalysisWordings, EveryIdAsksThroughItsOwnBuilder) {
    const std::pair<std::int16_t, Builder> builders[] = {
        {1420, &TestableCAlg3::QuestionSeqPay1},     {1421, &TestableCAlg3::QuestionSeqPay2},
        {1422, &TestableCAlg3::QuestionSeqPay3},     {1423, &TestableCAlg3::QuestionAccrual1},
        {1424, &TestableCAlg3::QuestionAccrual2},    {1430, &TestableCAlg3::QuestionCFYield},
        {1431, &TestableCAlg3::QuestionMacaulay},    {1432, &TestableCAlg3::QuestionAverageLife},
        {1433, &TestableCAlg3::QuestionTotalReturn}, {1434, &TestableCAlg3::QuestionTotalReturn},
        {1435, &TestableCAlg3::QuestionEffDuration}, {1436, &TestableCAlg3::QuestionEffConvexity},
    };
    for (const auto& [id, builder] : builders) {
        // The problem is switched to the id first, so NumProbs below gives this id's number of
        // wordings and not that of the id before it.
        UseProblemOf(id);
        ExpectAsksThrough(id, builder, problem.NumProbs(),
                          [this](std::int16_t i, std::int16_t w) { return Question(i, w); });
        // Ids below 1431 (1420 to 1430) have six wordings and ids from 1431 up have five.
        // UseProblemOf runs again inside the Question lambda, which is why the count is read after
        // ExpectAsksThrough as well.
        EXPECT_EQ(problem.NumProbs(), id < 1431 ? 6 : 5);
    }
    // Asking every wording of every id must raise no dialog text.
    EXPECT_TRUE(dialogs.Texts().empty());
}

// Asks for the wording number one past each id's last and expects a plain message box and no
// question text.
TEST_F(CAlg3AnalysisWordings, AWordingNumberTheIdDoesNotHaveGivesTheBoxAndNoText) {
    for (const int id : {1420, 1421, 1422, 1423, 1424, 1430, 1431, 1432, 1433, 1434, 1435, 1436}) {
        // The loop runs over int so the list can be written plainly; each id is narrowed to the
        // 16-bit type the fixture takes.
        const auto i = static_cast<std::int16_t>(id);
        // One past the last wording is 7 for ids below 1431 and 6 for the rest, matching the
        // counts of 6 and 5 checked in EveryIdAsksThroughItsOwnBuilder.
        ExpectAPlainBoxAndNoText(i, static_cast<std::int16_t>(i < 1431 ? 7 : 6), "AL3");
    }
}

} // namespace
} // namespace marovin::calg3_wordings_analysis_test
