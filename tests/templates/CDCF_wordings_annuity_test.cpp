/*
 * Checks the question texts of the annuity sub-topics 1600 to 1613, with the text fields of the
 * shared problem object set once by the fixture's constructor. One test builds the question for
 * every row of a golden table and compares it with the row's text. Another checks that the table
 * holds each id and wording pair exactly once and matches the pairs NumProbs serves. A third
 * checks that wording 0 and the wording just past NumProbs give an empty question with one
 * "Incorrect problem number" box, and a last quotes three yearly questions in full.
 */
#include "core/CNameList.h"
#include "support/MarovinTest.h"
#include "templates/TestableCDCF.h"
#include "templates/WordingGolden.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace marovin::cdcf_wordings_annuity_test {
namespace {

class AnnuityWordings : public test::WordingTest {
protected:
    // The figures are set as finished texts rather than worked out, so each expected question can
    // quote them letter for letter; tests change only the fields their wordings print.
    AnnuityWordings() {
        dcf.m_PaymentText = "$400";
        dcf.m_RateText = "8.0%";
        dcf.m_PeriodWord = "month";
        dcf.m_YearsText = "3";
        dcf.m_Item = "piano";
        dcf.m_PVAText = "$12,345";
        dcf.m_FVAText = "$16,789";
        // A fixed name index, so any wording that names a person reads the same on every run.
        dcf.m_NameIdx = 7;
    }
};

TEST_F(AnnuityWordings, EveryWordingReadsAsTheGoldenText) {
    for (const test::GoldenRow& row : test::ReadWordingGolden("tvm/wordings_annuity.tsv")) {
        SCOPED_TRACE(testing::Message() << row.id << " wording " << row.wording);
        EXPECT_EQ(Question(row.id, row.wording), row.question);
    }
    // Building a question must raise no box at all, even when every text matches.
    EXPECT_TRUE(dialogs.Texts().empty());
}

TEST_F(AnnuityWordings, TheGoldenTextsCoverEveryWordingOfEverySubTopic) {
    std::set<std::pair<int, int>> golden;
    for (const test::GoldenRow& row : test::ReadWordingGolden("tvm/wordings_annuity.tsv")) {
        // emplace returns false for a pair already present, so a repeated row is reported with its
        // id and wording.
        EXPECT_TRUE(golden.emplace(row.id, row.wording).second) << row.id << " " << row.wording;
    }
    std::set<std::pair<int, int>> served;
    // The served set is rebuilt from NumProbs of each id, so a wording added to or dropped from a
    // sub-topic without a matching golden row makes the two sets differ.
    for (std::int16_t id = 1600; id <= 1613; ++id) {
        dcf.setTemplateId(id);
        for (int wording = 1; wording <= dcf.NumProbs(); ++wording) {
            served.emplace(id, wording);
        }
    }
    EXPECT_EQ(golden, served);
}

TEST_F(AnnuityWordings, AWordingNumberOutsideTheSubTopicGivesAnEmptyQuestion) {
    const Message incorrect{"Incorrect problem number", kProgramTitle};
    for (std::int16_t id = 1600; id <= 1613; ++id) {
        dcf.setTemplateId(id);
        // One past the last wording; with 0 it brackets the served range from both sides.
        const auto beyond = static_cast<std::int16_t>(dcf.NumProbs() + 1);
        for (const std::int16_t wording : {std::int16_t{0}, beyond}) {
            SCOPED_TRACE(testing::Message() << id << " wording " << wording);
            // Cleared for each case so the box counts below refer to this wording alone.
            dialogs.Clear();
            EXPECT_EQ(Question(id, wording), "");
            // Wording 0 is first reported by GenerateQuestion itself; the builder speaks once.
            const std::vector<Message>& shown = dialogs.Shown();
            ASSERT_FALSE(shown.empty());
            EXPECT_EQ(shown.back(), incorrect);
            // The incorrect-number box appears once even for wording 0, so the first of its two
            // boxes must be a different message.
            EXPECT_EQ(std::count(shown.begin(), shown.end(), incorrect), 1);
            EXPECT_EQ(shown.size(), wording == 0 ? 2u : 1u);
        }
    }
}

TEST_F(AnnuityWordings, QuotedQuestionsOfYearlySubTopics) {
    struct Case {
        std::int16_t id;
        std::int16_t wording;
        const char* payment;
        const char* pva;
        const char* fva;
        const char* rate;
        const char* years;
        const char* question;
    };
    for (const Case c : {
             Case{1600, 1, "$420", "", "", "8.5%", "3",
                  "What is the future value of an annuity of $420 invested every year for the "
                  "next 3 years starting one year from now at 8.5%?"},
             Case{1611, 1, "$9,600", "$66,197", "", "7.4%", "16",
                  "You need $66,197 today and can repay the money in installments of $9,600 "
                  "every year starting next year. If the rate of return is 7.4%, how long do you "
                  "expect to repay the loan?"},
             Case{1610, 5, "$10,800", "", "$312,456", "9.2%", "15",
                  "You have decided that upon retirement you will buy a mansion in Hawaii with "
                  "cold cash after 15 years. How much do you need to save every year starting "
                  "next year to have $312,456 by then if the interest rate is 9.2%?"},
         }) {
        SCOPED_TRACE(testing::Message() << c.id << " wording " << c.wording);
        // Every field a case prints is set again for each case, so texts from one case or from the
        // constructor never carry into the next.
        dcf.m_PeriodWord = "year";
        dcf.m_PaymentText = c.payment;
        dcf.m_PVAText = c.pva;
        dcf.m_FVAText = c.fva;
        dcf.m_RateText = c.rate;
        dcf.m_YearsText = c.years;
        EXPECT_EQ(Question(c.id, c.wording), c.question);
    }
}

} // namespace
} // namespace marovin::cdcf_wordings_annuity_test
