/*
 * Checks the question texts of the single-cash-flow sub-topics 1500 to 1506 against a golden table
 * of five rows per id, quotes one question at $750 and 8.5% in full, and checks that wordings 0
 * and 6 give an empty question ending in a plain "Incorrect problem number" box. All three tests
 * read the texts the fixture sets on the shared problem object.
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

namespace marovin::cdcf_wordings_single_test {
namespace {

using test::TestableCDCF;

constexpr std::int16_t kIds[] = {1500, 1501, 1502, 1503, 1504, 1505, 1506};

class SingleCashFlowWordings : public test::WordingTest {
protected:
    SingleCashFlowWordings() {
        dcf.m_NameIdx = 140; // "John Q. Harwood"
        dcf.m_PVText = "$1,000";
        dcf.m_FVText = "$1,210";
        dcf.m_RateText = "10.0%";
        dcf.m_YearsWords = "two years";
        dcf.m_PeriodWord = "quarter";
        dcf.m_Item = "guitar";
    }
};

TEST_F(SingleCashFlowWordings, EveryWordingMatchesTheGoldenTable) {
    const std::vector<test::GoldenRow> rows = test::ReadWordingGolden("tvm/wordings_single.tsv");
    // Seven ids times five wordings gives the thirty-five rows the table must hold.
    ASSERT_EQ(rows.size(), std::size(kIds) * 5);
    for (const test::GoldenRow& row : rows) {
        SCOPED_TRACE(testing::Message() << row.id << " wording " << row.wording);
        EXPECT_EQ(Question(row.id, row.wording), row.question);
    }
    // No box may be raised while building any of the questions.
    EXPECT_TRUE(dialogs.Texts().empty());
}

TEST_F(SingleCashFlowWordings, SevenHundredFiftyDollarsAtEightAndAHalfPercent) {
    // Only the fields this sentence prints are changed; the years are set again so the case reads
    // whole on its own.
    dcf.m_PVText = "$750";
    dcf.m_RateText = "8.5%";
    dcf.m_YearsWords = "two years";
    EXPECT_EQ(Question(1500, 1),
              "What is the future value of $750 invested at 8.5% for two years?");
}

TEST_F(SingleCashFlowWordings, NumbersOutsideOneToFiveShowAPlainBoxAndGiveNoText) {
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
} // namespace marovin::cdcf_wordings_single_test
