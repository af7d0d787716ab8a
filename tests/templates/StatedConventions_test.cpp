// A convention a textbook reader could take another way is stated in the question: each row names
// what every wording of a sub-topic must say (the compounding of a zero's yield, of a perpetuity's
// rate and of spot rates, a rate of return asked as an APR, a growth per quarter, a coupon paid
// semi-annually, the unit of a duration, the definition of a convexity, a figure the student
// works out rounded) and what none may say. The bond, term-structure, mortgage and
// callable-bond wordings are read for the slips a reader stumbles on as well: a number of years
// before a noun without its hyphen, "pass through" where it means the security.

#include "core/CNameList.h"
#include "core/ProblemRunner.h"
#include "support/MarovinTest.h"
#include "templates/DrawTest.h"
#include "templates/GetClassFromTemplate.h"
#include "templates/TextLint.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <regex>
#include <string>
#include <vector>

namespace marovin::statedconventions_test {
namespace {

struct Stated {
    std::int16_t id;
    std::vector<std::string> every;          // in every wording
    std::vector<std::string> none;           // in no wording
    std::vector<std::int16_t> wordings = {}; // the wordings `every` holds for; all where empty
    std::vector<std::string> matched = {};   // patterns found where `every` holds
};

// The interest rate of a perpetuity says how it compounds, apart from its growth's ("an annual
// 4.0% compounded every quarter").
const std::string kRateCompounds =
    R"((\bat|rate is|rate of) [0-9.]+% compounded every (day|week|month|quarter|year)\b)";

const std::string kPoolRounded = "Round the pool's payment, interest and scheduled principal for "
                                 "the month to the nearest $1,000 as you work them out.";
const std::string kSpeedRounded = "Round the SMM to five decimals of a percent and the month's "
                                  "prepayment to the nearest $1,000 as you work them out.";

const std::string kConvexityDefined =
    "(defined as (P+ + P- - 2 x P) / (P x dy^2) with dy the change in yield as a decimal)";

const std::vector<Stated>& Rows() {
    static const std::vector<Stated> rows = {
        // A zero's yield compounds half-yearly, as every bond's here; each story says it is a
        // zero-coupon bond, and none calls a bond of years a bill.
        {1002, {"compounded semi-annually", "zero-coupon"}, {"Bill", "bill", "treasury note"}},
        // The dollar coupon between coupon dates is paid every half-year.
        {1003, {"semi-annual"}, {}, {1, 3, 4, 5}},
        {1004, {"semi-annual"}, {}, {1, 3, 4, 5}},
        {1005, {"semi-annual"}, {}, {1, 3, 4, 5}},
        {1003, {"every six months"}, {}, {2}},
        {1004, {"every six months"}, {}, {2}},
        {1005, {"every six months"}, {}, {2}},
        // The comma splice of the price between coupons.
        {1003, {}, {"%, what"}},
        // The unit of the measures whose options show none.
        {1203, {"modified duration (in half-years)"}, {}},
        {1207, {"convexity (in half-years squared)"}, {}},
        {1208, {"annualized convexity (in years squared)"}, {}},
        // The approximate convexity without the factor 1/2, and the price the student works out
        // rounded to the cent as the answer takes it.
        {1212, {kConvexityDefined}, {}},
        {1213, {kConvexityDefined, "to the cent"}, {}},
        {1211, {"to the cent"}, {}},
        // The callable bonds' trees are built from factors of four decimals.
        {1807, {"Round the tree's factors u, d, p and a to four decimals"}, {}},
        {1809, {"Round the tree's factors u, d, p and a to four decimals"}, {}},
        // The gamma question asks for the one figure its answer gives.
        {1805, {}, {"and the corresponding gamma"}},
        // The month's cash flows take the figures worked on the way rounded as printed.
        {1406, {kPoolRounded}, {}},
        {1420, {kPoolRounded}, {}},
        {1423, {kPoolRounded}, {}},
        {1421, {kSpeedRounded}, {}},
        {1424, {kSpeedRounded}, {}},
        // The principal the accrual questions give is the scheduled principal.
        {1424, {"scheduled principal payment"}, {}},
        {1421, {"scheduled principal payment"}, {}},
        // The analysis's prices and sums are in millions, as the pool's money.
        {1431, {"million dollar-months", "$", " million"}, {}},
        {1432, {"million dollar-months", " million"}, {}},
        // Two figures "respectively" in the wrong order, and a missing "and".
        {1421, {}, {"respectively"}},
        {1424, {}, {"0 an outstanding"}}, // a PSA, a multiple of 10, then "an outstanding"
        // An apposition set off on both sides.
        {1420, {", an analyst at Brandt Street Investments, is"}, {}, {1}},
        {1421, {", an analyst at Brandt Street Investments, is"}, {}, {1}},
        {1423, {", an analyst at Brandt Street Investments, is"}, {}, {1}},
        {1424, {", an analyst at Brandt Street Investments, is"}, {}, {1}},
        // The refinancing of 1414 said plainly.
        {1414, {"plans to refinance it at the end of month"}, {"If she refinanced"}, {3}},
        // A perpetuity's rate is an annual rate compounded every period it pays; an endowment's
        // return is asked as that rate, the APR.
        {1701, {}, {}, {}, {kRateCompounds}},
        {1703, {}, {}, {}, {kRateCompounds}},
        {1704, {"(APR)"}, {}, {1, 2, 4, 5}},
        {1704, {"annual percentage rate"}, {}},
        // The convexity of a price change is defined as the approximate convexity's questions
        // define it, so that half of it enters the change.
        {1209,
         {"The convexity is defined as (P+ + P- - 2 x P) / (P x dy^2) with dy the change in the "
          "half-year yield as a decimal."},
         {}},
        // Spot rates are bond-equivalent throughout the term structure.
        {1308, {"The spot rates are annual rates compounded semi-annually."}, {}},
        {1309, {"The spot rates are annual rates compounded semi-annually."}, {}},
        {1310, {"The spot rates are annual rates compounded semi-annually."}, {}},
        // A quarterly dividend grows per quarter.
        {2109, {"per quarter"}, {}},
    };
    return rows;
}

class StatedConventions : public test::MarovinTest {
protected:
    // Wording `wording` of a problem of `id`, drawn from a fixed seed.
    std::string Question(std::int16_t id, std::int16_t wording) {
        SeedRandom(static_cast<std::uint32_t>(id) * 31u + static_cast<std::uint32_t>(wording));
        const std::unique_ptr<TemplateClass> t = GetClassFromTemplate(id);
        t->SetListObject(&names);
        t->setTemplateId(id);
        return RunNewProblem(*t, wording).question;
    }

    CNameList names;
};

TEST_F(StatedConventions, EveryWordingSaysWhatItsAnswerTakes) {
    for (const Stated& row : Rows()) {
        const std::unique_ptr<TemplateClass> probe = GetClassFromTemplate(row.id);
        probe->setTemplateId(row.id);
        for (std::int16_t wording = 1; wording <= probe->NumProbs(); ++wording) {
            SCOPED_TRACE(testing::Message() << row.id << " wording " << wording);
            const std::string q = Question(row.id, wording);
            const bool holds =
                row.wordings.empty() ||
                std::find(row.wordings.begin(), row.wordings.end(), wording) != row.wordings.end();
            for (const std::string& said : row.every) {
                if (holds) {
                    EXPECT_NE(q.find(said), std::string::npos) << "no \"" << said << "\": " << q;
                }
            }
            for (const std::string& pattern : row.matched) {
                if (holds) {
                    EXPECT_TRUE(std::regex_search(q, std::regex(pattern)))
                        << "nothing matches " << pattern << ": " << q;
                }
            }
            for (const std::string& unsaid : row.none) {
                EXPECT_EQ(q.find(unsaid), std::string::npos) << "\"" << unsaid << "\": " << q;
            }
        }
    }
}

// A number of years before what it describes wants its hyphen ("a 7-year bond", "a 25-year,
// $1000 par value bond"); "for 1 year and 6.06% for 1.5 years" counts years and wants none.
bool YearWithoutHyphen(const std::string& text) {
    static const std::regex yearThen(R"(\b[0-9]+ year(,?) ([A-Za-z$]+))");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), yearThen);
         it != std::sregex_iterator(); ++it) {
        const std::string next = (*it)[2];
        if ((*it)[1].length() > 0 || (next != "and" && next != "from" && next != "to" &&
                                      next != "ago" && next != "of" && next != "later")) {
            return true;
        }
    }
    return false;
}

TEST_F(StatedConventions, TheHyphenCheckTellsAnAdjectiveFromACount) {
    EXPECT_TRUE(YearWithoutHyphen("the price of a 29 year Treasury Bill"));
    EXPECT_TRUE(YearWithoutHyphen("the value of a 25 year, $1000 par value bond"));
    EXPECT_TRUE(YearWithoutHyphen("A 9.25% semi-annual, 7 year bond, is selling"));
    EXPECT_FALSE(YearWithoutHyphen("5.71% for 1 year and 6.06% for 1.5 years"));
    EXPECT_FALSE(YearWithoutHyphen("a 7-year bond that matures in 7 years"));
}

// The reader's check finds the slips it is written for, and passes the sound forms by.
TEST_F(StatedConventions, TheLintFindsALeadingClauseWithoutItsCommaAndTheOtherSlips) {
    struct Case {
        const char* text;
        bool faulty;
    };
    const Case cases[] = {
        {"If the CPR is 7.80% what is the SMM?", true},
        {"If the CPR is 7.80%, what is the SMM?", false},
        {"Based on your calculations what is the prepayment?", true},
        {"If the required return is 12.25%, at what price should the stock sell?", false},
        {"What is the price if the yield is 5%?", false},
        {"A CMO has a mortgage rate of 9.48% a pass-through rate of 8.61% and a balance of $1. "
         "What is its cash flow?",
         true},
        {"A CMO has a mortgage rate of 9.48%, a pass-through rate of 8.61% and a balance of $1. "
         "What is its cash flow?",
         false},
        {"Suppose a 9 basis points increase in yield lowers the price. What is the duration?",
         true},
        {"Suppose a 9-basis-point increase in yield lowers the price. What is the duration?",
         false},
        {"If yields rise by 9 basis points, what is the price?", false},
        {"If interest rates increase to 0.835 and the PSA changes, what is the duration?", true},
        {"If interest rates increase to 0.835% and the PSA changes, what is the duration?", false},
        {"If the price increases to $101.25, what is the duration?", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(!test::QuestionFaults(c.text).empty(), c.faulty)
            << testing::PrintToString(test::QuestionFaults(c.text));
    }
}

// "pass through" is the security's name only with its hyphen.
TEST_F(StatedConventions, YearsBeforeANounAndPassThroughsAreHyphenated) {
    for (const char* code : {"BV1", "IR1", "AL3", "AL4"}) {
        for (const std::int16_t id : test::ServedIdsOf(code)) {
            const std::unique_ptr<TemplateClass> probe = GetClassFromTemplate(id);
            probe->setTemplateId(id);
            for (std::int16_t wording = 1; wording <= probe->NumProbs(); ++wording) {
                SCOPED_TRACE(testing::Message() << id << " wording " << wording);
                const std::string q = Question(id, wording);
                EXPECT_FALSE(YearWithoutHyphen(q)) << q;
                EXPECT_EQ(q.find("pass through"), std::string::npos) << q;
            }
        }
    }
}

} // namespace
} // namespace marovin::statedconventions_test
