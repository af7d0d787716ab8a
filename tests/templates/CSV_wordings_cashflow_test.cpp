#include "platform/Dialogs.h"
#include "platform/Random.h"
#include "support/MarovinTest.h"
#include "templates/TestableCSV.h"
#include "templates/WordingTest.h"

#include <cstdint>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace marovin::csv_wordings_cashflow_test {
namespace {

using test::FurtherWording;
using test::kCorpIdx;
using test::kNameIdx;
using test::QuotedWording;
using test::TestableCSV;

constexpr std::int16_t kCashFlowIds[] = {1705, 1706, 2112, 2113};

// The year-by-year table of a three-year problem with the fixture's amounts, written out by hand:
// an empty line, the heading row, then one row per year, each line closed by CR LF.
constexpr const char* kThreeYearTable = "\r\n\r\nYear\tCash Flow ($ million)\r\n"
                                        "1\t$4.50\r\n"
                                        "2\t$5.10\r\n"
                                        "3\t$3.70\r\n";

// A three-year problem with its display texts set as FormatForVars writes them: a dividend just
// paid of $4.65, growth of 5.18 % after the forecast years, a required return of 16.48 %, and a
// table of $4.50, $5.10 and $3.70 ($ million). The texts no wording of these ids reads, the
// answers among them, are set too, so a wording that quoted one would be caught. No text is found
// inside another or inside the fixed words.
class CSVCashFlowWordings : public test::WordingTestOf<TestableCSV> {
protected:
    CSVCashFlowWordings() {
        problem.m_CorpIdx = kCorpIdx;
        problem.m_NameIdx = kNameIdx;
        problem.m_ForecastYears = 3;
        problem.m_LastDividendText = "$4.65";
        problem.m_ForecastYearsText = "3";
        problem.m_GrowthRateText = "5.18%";
        problem.m_RequiredReturnText = "16.48%";
        problem.m_CashFlowTexts = {"$4.50", "$5.10", "$3.70", "$3.30", "$5.70"};
        problem.m_ForecastDividendText = "$5.012";
        problem.m_HoldingYearsText = "7";
        problem.m_SupernormalGrowthRateText = "9.26%";
        problem.m_HorizonPriceText = "$48.26";
        problem.m_PresentValueText = "$42.16";
        problem.m_QuarterlyDividendText = "$1.254";
        problem.m_QuarterlyGrowthRateText = "1.29%";
        inserts = {
            {"<last dividend>", "$4.65"},
            {"<years>", "3"},
            {"<growth>", "5.18%"},
            {"<required return>", "16.48%"},
            {"<corporation>", names.Corp(kCorpIdx)},
            {"<person>", names.Name(kNameIdx)},
            {"<next dividend>", "$5.012"},
            {"<holding years>", "7"},
            {"<supernormal growth>", "9.26%"},
            {"<horizon price>", "$48.26"},
            {"<present value>", "$42.16"},
            {"<quarterly dividend>", "$1.254"},
            {"<quarterly growth>", "1.29%"},
        };
    }

    // The sentences alone: the table that follows them, which holds the year numbers, is checked
    // on its own below.
    std::string Question(std::int16_t id, std::int16_t wording) override {
        const std::string text = WordingTestOf::Question(id, wording);
        return text.substr(0, text.find("\r\n\r\n"));
    }

    std::string WithTable(std::int16_t id, std::int16_t wording) {
        return WordingTestOf::Question(id, wording);
    }

    auto AskWithTable() {
        return [this](std::int16_t id, std::int16_t wording) { return WithTable(id, wording); };
    }
};

TEST_F(CSVCashFlowWordings, NoTextOfTheFixtureIsFoundInsideAnother) {
    EXPECT_EQ(problem.CorpName(), Insert("<corporation>"));
    EXPECT_EQ(problem.PersonName(), Insert("<person>"));
    ExpectNoInsertInsideAnother();
}

TEST_F(CSVCashFlowWordings, FirstWordingsReadExactlyAsQuoted) {
    const QuotedWording quoted[] = {
        // Nobody named.
        {1705, 1,
         "An investment just paid an annual amount of <last dividend>. The cash payments are "
         "expected to remain steady for the next <years> years. After that the cash flows are "
         "expected to grow at a rate of <growth> forever. If the required return on the "
         "investment is <required return>, what is its present value?"},
        // The company whose flows the table lists expects them to grow; nobody else is named.
        {1706, 1,
         "The following table gives the cash flows (in millions) that <corporation> expects over "
         "the next <years> years. After <years> years <corporation> expects its cash flows to "
         "grow at a steady rate of <growth> forever. If the required rate of return is <required "
         "return>, what is the present value of the expected cash flows?"},
        {2112, 1,
         "The following table gives the cash flows in millions that an investment is expected to "
         "pay over the next <years> years. If <person> requires a return of <required return> on "
         "the investment, what is its present value?"},
        {2113, 1,
         "The following table gives the cash flows in millions that an investment is expected to "
         "pay over the next <years> years. If <person> requires a return of <required return> on "
         "the investment, what is its future value?"},
    };
    ExpectReadAsQuoted(quoted);
    EXPECT_TRUE(dialogs.Texts().empty());
}

constexpr FurtherWording kFurther[] = {
    {1705, 2, "<person><corporation><years><last dividend><growth><required return>",
     "If the required return is <required return>, what should you be willing to pay for "
     "<corporation>'s stock?"},
    {1705, 3, "<person><years><last dividend><growth><required return>",
     "If the required rate of return on the investment is <required return>, what should "
     "<person> expect to pay for it?"},
    {1706, 2, "<person><corporation><years><growth><required return>",
     "If <person> requires a return of <required return> on <corporation>, what is the present "
     "value of the expected cash flows?"},
    {1706, 3, "<person><corporation><years><growth><required return>",
     "If the required return is <required return>, what is the present value of the cash "
     "flows?"},
    {2112, 2, "<person><corporation><years><required return>",
     "If <person> requires a return of <required return> on <corporation>'s investment, what is "
     "the maximum price in millions that <person> should pay for it?"},
    {2112, 3, "<person><corporation><years><required return>",
     "If the required return is <required return>, what should <person> expect to get in "
     "millions for the investment today?"},
    {2113, 2, "<person><corporation><years><required return>",
     "If <person> requires a return of <required return> on <corporation>'s investment, what is "
     "its future value in millions?"},
    {2113, 3, "<person><corporation><years><required return>",
     "If the required return is <required return>, what should <person> expect to get in "
     "millions for the investment?"},
};

// Nothing beyond the listed texts: never the present value, nor a figure of the stock
// sub-topics.
TEST_F(CSVCashFlowWordings, FurtherWordingsGiveTheirTextsInOrderAndEndWithTheirQuestion) {
    EXPECT_EQ(std::size(kFurther), 4u * 2u);
    ASSERT_NO_FATAL_FAILURE(ExpectFurtherWordingsOneBlankApart(kFurther, AskQuestion()));
    EXPECT_TRUE(dialogs.Texts().empty());
}

TEST_F(CSVCashFlowWordings, RepeatedNamesAndYearsAreTheSameEachTime) {
    ExpectOccurrences({
        {1705, 1, "<person>", 0}, {1705, 1, "<corporation>", 0}, {1705, 2, "<corporation>", 3},
        {1705, 2, "<years>", 2},  {1705, 3, "<person>", 3},      {1705, 3, "<years>", 2},
        {1706, 1, "<years>", 2},  {1706, 1, "<corporation>", 2}, {1706, 1, "<person>", 0},
        {1706, 2, "<person>", 2}, {1706, 2, "<corporation>", 2}, {2112, 1, "<corporation>", 0},
        {2112, 2, "<person>", 3}, {2112, 2, "<corporation>", 2}, {2112, 3, "<person>", 2},
        {2113, 2, "<person>", 2}, {2113, 2, "<corporation>", 2}, {2113, 3, "<person>", 2},
        {2113, 3, "<years>", 2},
    });
}

// Many corporations end their names in "Inc." or "Corp.", so no sentence may end on one.
TEST_F(CSVCashFlowWordings, ACorporationEndingInAFullStopNeverMakesTwo) {
    problem.m_CorpIdx = 0;
    ASSERT_EQ(problem.CorpName().back(), '.') << problem.CorpName();
    for (const std::int16_t id : kCashFlowIds) {
        for (std::int16_t wording = 1; wording <= 3; ++wording) {
            const std::string text = Question(id, wording);
            EXPECT_EQ(text.find(".."), std::string::npos)
                << id << " wording " << wording << ": " << text;
        }
    }
}

// The heading is the id's: dollars in millions for all three table ids, 1706 included, whose
// questions speak of cash flows in millions too.
TEST_F(CSVCashFlowWordings, TheTableFollowsTheLastSentenceOfEveryWording) {
    struct Case {
        std::int16_t id;
        std::int16_t years;
        const char* table;
    };
    const Case cases[] = {
        {1706, 5,
         "\r\n\r\nYear\tCash Flow ($ million)\r\n"
         "1\t$4.50\r\n"
         "2\t$5.10\r\n"
         "3\t$3.70\r\n"
         "4\t$3.30\r\n"
         "5\t$5.70\r\n"},
        {2112, 3, kThreeYearTable},
        {2113, 3, kThreeYearTable},
        {2113, 2, "\r\n\r\nYear\tCash Flow ($ million)\r\n1\t$4.50\r\n2\t$5.10\r\n"},
    };
    for (const Case& c : cases) {
        problem.m_ForecastYears = c.years;
        problem.m_ForecastYearsText = std::to_string(c.years);
        const std::string table = c.table;
        for (std::int16_t wording = 1; wording <= 3; ++wording) {
            SCOPED_TRACE(testing::Message()
                         << c.id << " wording " << wording << ", " << c.years << " years");
            const std::string text = WithTable(c.id, wording);
            ASSERT_GT(text.size(), table.size()) << text;
            EXPECT_EQ(text.substr(text.size() - table.size()), table);
            EXPECT_EQ(text[text.size() - table.size() - 1], '?') << text;
        }
    }
    EXPECT_TRUE(dialogs.Texts().empty());
}

// The builders only read: the same problem asked again reads the same, table and all, and takes
// no random number (a scripted source with no draws would throw).
TEST_F(CSVCashFlowWordings, AQuestionAskedAgainReadsTheSameAndDrawsNothing) {
    ExpectAskedAgainTheSameWithoutDraws(kCashFlowIds, 3, AskWithTable());
}

TEST_F(CSVCashFlowWordings, EveryIdAsksThroughItsOwnBuilder) {
    const std::pair<std::int16_t, Builder> builders[] = {
        {1705, &TestableCSV::BuildQuestion1705},
        {1706, &TestableCSV::BuildQuestion1706},
        {2112, &TestableCSV::BuildQuestion2112},
        {2113, &TestableCSV::BuildQuestion2113},
    };
    EXPECT_EQ(std::size(builders), std::size(kCashFlowIds));
    for (const auto& [id, builder] : builders) {
        ExpectAsksThrough(id, builder, problem.NumProbs(), AskWithTable());
    }
    EXPECT_TRUE(dialogs.Texts().empty());
}

// A wording number from a damaged record: the plain box, then no sentence, but a table id still
// shows its table, which follows whatever the wording gave.
TEST_F(CSVCashFlowWordings, NumbersOutsideOneToThreeShowAPlainBoxAndNoSentence) {
    const Message incorrect{"Incorrect problem number", kProgramTitle, MsgButtons::Ok,
                            MsgIcon::None};
    const std::pair<Builder, const char*> builders[] = {
        {&TestableCSV::BuildQuestion1705, ""},
        {&TestableCSV::BuildQuestion1706, kThreeYearTable},
        {&TestableCSV::BuildQuestion2112, kThreeYearTable},
        {&TestableCSV::BuildQuestion2113, kThreeYearTable},
    };
    for (std::size_t k = 0; k < std::size(builders); ++k) {
        const auto& [builder, alone] = builders[k];
        problem.setTemplateId(kCashFlowIds[k]);
        for (const std::int16_t wording : {std::int16_t{0}, std::int16_t{4}, std::int16_t{-1}}) {
            SCOPED_TRACE(testing::Message() << kCashFlowIds[k] << " wording " << wording);
            dialogs.Clear();
            EXPECT_EQ((problem.*builder)(wording), alone);
            EXPECT_EQ(dialogs.Shown(), std::vector<Message>{incorrect});
        }
    }
}

TEST_F(CSVCashFlowWordings, WithoutNameTablesTheNamesAreEmpty) {
    TestableCSV alone;
    alone.m_CorpIdx = kCorpIdx;
    alone.m_NameIdx = kNameIdx;
    alone.m_ForecastYearsText = "3";
    // An empty name leaves no blank behind it.
    EXPECT_EQ(alone.BuildQuestion1705(2).rfind("is buying's stock to hold", 0), 0u);
    EXPECT_TRUE(dialogs.Texts().empty());
}

} // namespace
} // namespace marovin::csv_wordings_cashflow_test
