/*
 * Checks the question texts of the perpetuity sub-topics in kIds, with the texts of the shared
 * problem object set once by the fixture. One test compares every row of a golden table with the
 * question built for its id and wording, one quotes two questions at $720 and 8.5% in full, and
 * one checks that wordings 0 and 6 give an empty question ending in a plain "Incorrect problem
 * number" box.
 */
#include "core/CNameList.h"
#include "support/MarovinTest.h"
#include "templates/TestableCDCF.h"
#include "templates/WordingGolden.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace marovin::cdcf_wordings_perpetuity_test {
namespace {

using test::TestableCDCF;

// Five ids with five wordings each, which is where the expected row count of the golden table
// comes from.
constexpr std::int16_t kIds[] = {1700, 1701, 17202, 1703, 1704};

// The period word is "quarter" on purpose: 1700 and 17202 must still read "year" in the golden
// table, while 1701, 1703 and 1704 follow the word.
class PerpetuityWordings : public test::WordingTest {
protected:
    PerpetuityWordings() {
        dcf.m_NameIdx = 140; // "John Q. Harwood"
        dcf.m_PerpPaymentText = "$500";
        dcf.m_GrowthText = "4.0%";
        dcf.m_PVPerpText = "$8,333";
        dcf.m_RateText = "10.0%";
        dcf.m_PeriodWord = "quarter";
    }
};

TEST_F(PerpetuityWordings, EveryWordingMatchesTheGoldenTable) {
    const std::vector<test::GoldenRow> rows =
        test::ReadWordingGolden("tvm/wordings_perpetuity.tsv");
    // The count is checked first, so a table with missing or extra rows stops the test before any
    // text is compared.
    ASSERT_EQ(rows.size(), std::size(kIds) * 5);
    for (const test::GoldenRow& row : rows) {
        SCOPED_TRACE(testing::Message() << row.id << " wording " << row.wording);
        EXPECT_EQ(Question(row.id, row.wording), row.question);
    }
    // No box may be raised while building any of the questions.
    EXPECT_TRUE(dialogs.Texts().empty());
}

TEST_F(PerpetuityWordings, SevenHundredTwentyDollarsAtEightAndAHalfPercent) {
    struct Case {
        std::int16_t id;
        std::int16_t wording;
        const char* period;
        const char* text;
    };
    constexpr Case kCases[] = {
        {1700, 2, "year",
         "What is the present value of $720 received every year forever starting one year from "
         "now at 8.5%?"},
        {1701, 2, "month",
         "Find the present value of a perpetuity of $720 received every month at 8.5% compounded "
         "every month starting one month from now."},
    };
    // Payment and rate are shared by both cases; the period word is set per case because 1701
    // prints it while 1700 reads "year".
    dcf.m_PerpPaymentText = "$720";
    dcf.m_RateText = "8.5%";
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.id);
        dcf.m_PeriodWord = c.period;
        EXPECT_EQ(Question(c.id, c.wording), c.text);
    }
}

TEST_F(PerpetuityWordings, NumbersOutsideOneToFiveShowAPlainBoxAndGiveNoText) {
    const Message incorrect{"Incorrect problem number", kProgramTitle, MsgButtons::Ok,
                            MsgIcon::None};
    for (std::int16_t id : kIds) {
        // 0 and 6 lie just outside the served wordings 1 to 5.
        for (std::int16_t wording : {std::int16_t{0}, std::int16_t{6}}) {
            SCOPED_TRACE(testing::Message() << id << " wording " << wording);
            dialogs.Clear();
            EXPECT_EQ(Question(id, wording), "");
            // Below 1 the dispatcher has complained first.
            ASSERT_FALSE(dialogs.Shown().empty());
            EXPECT_EQ(dialogs.Shown().back(), incorrect);
            // Below 1 two boxes are expected, the dispatcher's and then this one; at 6 only this
            // one.
            EXPECT_EQ(dialogs.Shown().size(), wording < 1 ? 2u : 1u);
        }
    }
}

} // namespace
} // namespace marovin::cdcf_wordings_perpetuity_test
