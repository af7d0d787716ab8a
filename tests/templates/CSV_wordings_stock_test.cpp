/*
 * Checks the stock valuation question class, which shares its template class with the cash-flow
 * ids 1705, 1706, 2112 and 2113, from its display texts up to the help pages each id opens.
 * FormatForVars turns the numeric fields into the texts the wordings quote, and BuildCashFlowTable
 * lays the forecast amounts out as a table under a heading chosen by template id. The wording
 * fixture fills one problem whose texts every family can quote and maps each placeholder to its
 * text. Quoted sentences, extra texts, repeats and wording numbers outside one to three are then
 * compared against that map. The last tests draw real problems against the name list and ask for
 * each id's reference pages.
 */
#include "core/CNameList.h"
#include "platform/Dialogs.h"
#include "platform/MarovinError.h"
#include "support/MarovinTest.h"
#include "templates/ReferencePagesTest.h"
#include "templates/TestableCSV.h"
#include "templates/WordingTest.h"

#include <cstdint>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace marovin::csv_wordings_stock_test {
namespace {

using test::Count;
using test::FurtherWording;
using test::kCorpIdx;
using test::kNameIdx;
using test::QuotedWording;
using test::TestableCSV;

// The twelve stock ids, 2100 to 2111, in the order the quoted first wordings are listed.
constexpr std::int16_t kStockIds[] = {2100, 2101, 2102, 2103, 2104, 2105,
                                      2106, 2107, 2108, 2109, 2110, 2111};

// Of the stock ids only 2105 and 2107 end their question with a table of dividends; the cash-flow
// ids are not in kStockIds and are not tested through this function.
bool HasTable(std::int16_t id) {
    return id == 2105 || id == 2107;
}

// The two boxes a wording or template problem should show: a bad wording number and an id that
// belongs to no template.
const Message kIncorrectWording{"Incorrect problem number", kProgramTitle};
const Message kUndefinedTemplate{"Undefined template", kProgramTitle};

// The critical box a reference-page member should show for an id outside the class, built from the
// member's name so one function serves both DisplayZavHelp and DisplayZavText.
Message UnknownId(const std::string& member) {
    return {"SV1:" + member + ": Unknown template id", "Marovin internal error", MsgButtons::Ok,
            MsgIcon::Critical};
}

// --- Display texts --------------------------------------------------------------------------

struct TextCase {
    const char* name;
    // Held by reference, so each case reads the field of the object it was built from; the cases
    // must not outlive that object.
    const std::string& text;
    const char* expected;
};

using StockValuationDisplayTexts = test::MarovinTest;

// Every figure written out by hand from its field. A price in the thousands shows its separator;
// a table amount never does.
TEST_F(StockValuationDisplayTexts, EveryTextOfASupernormalGrowthProblem) {
    // Each field is given a value whose rounding or separator can be seen in its text.
    TestableCSV t;
    t.setTemplateId(2104);
    t.m_LastDividend = 4.35f;
    t.m_ForecastDividend = 5.12345f;
    t.m_HoldingYears = 6;
    t.m_GrowthRate = 5.0f;
    t.m_SupernormalGrowthRate = 9.87f;
    t.m_ForecastYears = 4;
    // 1234.567 shows both rounding to cents and the thousands separator: "$1,234.57".
    t.m_HorizonPrice = 1234.567f;
    t.m_PresentValue = 88.004f;
    t.m_QuarterlyDividend = 1.2808625f;
    t.m_QuarterlyGrowthRate = 1.25f;
    // 14.625 can be stored exactly as a float, so the expected "14.63%" tests the rounding of a
    // half and not a float error.
    t.m_RequiredReturn = 14.625f;
    // Eight amounts: the seventh is zero, to show the bare "$0", and the eighth sits past the
    // seven table years, so its text stays empty.
    t.m_CashFlows = {4.1f, 5.7f, 3.3f, 1234.5f, 4.0f, 4.55f, 0.0f, 9.9f};
    t.FormatForVars();

    const TextCase cases[] = {
        {"LastDividend", t.m_LastDividendText, "$4.35"},
        {"ForecastDividend", t.m_ForecastDividendText, "$5.123"}, // three decimals
        {"HoldingYears", t.m_HoldingYearsText, "6"},
        {"GrowthRate", t.m_GrowthRateText, "5.00%"}, // the decimals stay
        {"SupernormalGrowthRate", t.m_SupernormalGrowthRateText, "9.87%"},
        {"ForecastYears", t.m_ForecastYearsText, "4"},
        {"HorizonPrice", t.m_HorizonPriceText, "$1,234.57"},
        {"PresentValue", t.m_PresentValueText, "$88.00"},
        {"QuarterlyDividend", t.m_QuarterlyDividendText, "$1.281"}, // three decimals
        {"QuarterlyGrowthRate", t.m_QuarterlyGrowthRateText, "1.25%"},
        {"RequiredReturn", t.m_RequiredReturnText, "14.63%"}, // a half rounds up
        {"CashFlow 1", t.m_CashFlowTexts[0], "$4.10"},
        {"CashFlow 2", t.m_CashFlowTexts[1], "$5.70"},
        {"CashFlow 3", t.m_CashFlowTexts[2], "$3.30"},
        {"CashFlow 4", t.m_CashFlowTexts[3], "$1234.50"}, // no separator in the table
        {"CashFlow 5", t.m_CashFlowTexts[4], "$4.00"},
        {"CashFlow 6", t.m_CashFlowTexts[5], "$4.55"},
        {"CashFlow 7", t.m_CashFlowTexts[6], "$0"}, // the number service's bare zero
        {"CashFlow 8", t.m_CashFlowTexts[7], ""},   // past the seven years a table can have
    };
    // Eleven single figures and eight cash-flow texts; the count catches a case that was dropped
    // from the list.
    EXPECT_EQ(std::size(cases), 19u);
    for (const TextCase& c : cases) {
        EXPECT_EQ(c.text, c.expected) << c.name;
    }
}

// A constant growth problem has no forecast years and no table; its zeros still read as numbers.
TEST_F(StockValuationDisplayTexts, ANewObjectReadsZeros) {
    // A default-built object with no template id and no draw: every figure is zero, which
    // FormatForVars writes without decimals, unlike "5.00%".
    TestableCSV t;
    t.FormatForVars();
    EXPECT_EQ(t.m_ForecastYearsText, "0");
    EXPECT_EQ(t.m_HorizonPriceText, "$0");
    EXPECT_EQ(t.m_SupernormalGrowthRateText, "0%");
    EXPECT_EQ(t.m_CashFlowTexts[0], "$0");
}

// --- The table ------------------------------------------------------------------------------

using StockValuationTable = test::MarovinTest;

TEST_F(StockValuationTable, ADividendTableOfFourYears) {
    TestableCSV t;
    t.setTemplateId(2107);
    // Four amounts for four years, so every row has a text; 2107 is a dividend id, hence the
    // "Dividend ($)" heading.
    t.m_CashFlows = {4.1f, 5.2f, 3.9f, 5.7f};
    t.FormatForVars();
    // The layout is an empty line, then the heading row, then one "year, tab, amount" row per
    // year, and each line ends in CR LF.
    EXPECT_EQ(t.BuildCashFlowTable(4), "\r\n\r\nYear\tDividend ($)\r\n"
                                       "1\t$4.10\r\n"
                                       "2\t$5.20\r\n"
                                       "3\t$3.90\r\n"
                                       "4\t$5.70\r\n");
}

TEST_F(StockValuationTable, ACashFlowTableOfThreeYears) {
    TestableCSV t;
    t.setTemplateId(2112);
    t.m_CashFlows = {4.5f, 5.1f, 3.7f};
    t.FormatForVars();
    EXPECT_EQ(t.BuildCashFlowTable(3), "\r\n\r\nYear\tCash Flow ($ million)\r\n"
                                       "1\t$4.50\r\n"
                                       "2\t$5.10\r\n"
                                       "3\t$3.70\r\n");
}

// The mixed cash flows of 1706 are a firm's cash flows in millions, like 2112 and 2113; every
// other id lists dividends.
TEST_F(StockValuationTable, TheHeadingByTemplateId) {
    // The heading depends on the template id alone: 1706, 2112 and 2113 get the cash-flow heading,
    // while the other ids here, -1 included, get the dividend one.
    const std::pair<std::int16_t, const char*> cases[] = {
        {1706, "Cash Flow ($ million)"}, {2112, "Cash Flow ($ million)"},
        {2113, "Cash Flow ($ million)"}, {2105, "Dividend ($)"},
        {2107, "Dividend ($)"},          {1705, "Dividend ($)"},
        {2100, "Dividend ($)"},          {-1, "Dividend ($)"},
    };
    for (const auto& [id, heading] : cases) {
        SCOPED_TRACE(id);
        TestableCSV t;
        t.setTemplateId(id);
        // FormatForVars runs even though no rows are asked for, so each case starts from formatted
        // texts.
        t.FormatForVars();
        // No years: the heading line alone.
        EXPECT_EQ(t.BuildCashFlowTable(0), std::string("\r\n\r\nYear\t") + heading + "\r\n");
    }
}

// Seven amounts are given for a table of seven years.
TEST_F(StockValuationTable, SevenYearsGiveSevenRowsAndNoMoreThanEightAreKept) {
    TestableCSV t;
    t.setTemplateId(2105);
    t.m_CashFlows = {3.3f, 3.4f, 3.5f, 3.6f, 3.7f, 3.8f, 5.6f};
    t.FormatForVars();
    const std::string table = t.BuildCashFlowTable(7);
    // Ten line ends: two for the opening empty line, one after the heading and one for each of the
    // seven rows.
    EXPECT_EQ(Count(table, "\r\n"), 3u + 7u);
    const std::string lastRows = "6\t$3.80\r\n7\t$5.60\r\n";
    EXPECT_EQ(table.substr(table.size() - lastRows.size()), lastRows);
    // Asking for nine rows, more than the eight cash-flow texts the object holds, throws
    // MarovinError instead of writing a table.
    EXPECT_THROW(t.BuildCashFlowTable(9), MarovinError);
}

// --- Wordings -------------------------------------------------------------------------------

// A problem as the draw could leave it, for every family at once: a dividend of $4.00 just paid,
// growth of 4.80 % and a required return of 12.80 %, so a next dividend of 4 x 1.048 = $4.192, a
// quarterly dividend of $1.048, quarterly growth of 1.20 % and a price of 4.192 / 0.08 = $52.40;
// three years of supernormal growth at 9.25 %, after which the stock sells for
// 4 x 1.0925^3 / 0.08 = $65.20; a holding period of seven years, and a table of three dividends.
// No figure holds the digit of a year count, and none is found inside another or inside the fixed
// words.
class StockValuationWordings : public test::WordingTestOf<TestableCSV> {
protected:
    // The fields are set from numbers and then formatted, so the texts the wordings quote come
    // from FormatForVars itself and not from strings written by hand.
    StockValuationWordings() {
        problem.m_CorpIdx = kCorpIdx;
        problem.m_NameIdx = kNameIdx;
        problem.m_LastDividend = 4.0f;
        problem.m_ForecastDividend = 4.192f;
        problem.m_HoldingYears = 7;
        problem.m_GrowthRate = 4.8f;
        problem.m_SupernormalGrowthRate = 9.25f;
        problem.m_ForecastYears = 3;
        // Three amounts for the three forecast years, so the table of 2105 and 2107 has exactly
        // the rows in kTable.
        problem.m_CashFlows = {4.1f, 5.2f, 4.9f};
        problem.m_HorizonPrice = 65.2f;
        // The present value is what the "<price>" placeholder quotes: 4.192 / (0.128 - 0.048) =
        // 52.40.
        problem.m_PresentValue = 52.4f;
        problem.m_QuarterlyDividend = 1.048f;
        problem.m_QuarterlyGrowthRate = 1.2f;
        problem.m_RequiredReturn = 12.8f;
        // The inserts below must match what this call writes; the first wording test checks this
        // field by field.
        problem.FormatForVars();
        inserts = {
            {"<last dividend>", "$4.00"},       {"<next dividend>", "$4.192"},
            {"<quarterly dividend>", "$1.048"}, {"<growth>", "4.80%"},
            {"<quarterly growth>", "1.20%"},    {"<supernormal growth>", "9.25%"},
            {"<required return>", "12.80%"},    {"<price>", "$52.40"},
            {"<horizon price>", "$65.20"},      {"<years>", "3"},
            {"<holding years>", "7"},           {"<corporation>", names.Corp(kCorpIdx)},
            {"<person>", names.Name(kNameIdx)},
        };
    }

    // The wording of a table id with its table cut off, after checking the table.
    std::string WordingAlone(std::int16_t id, std::int16_t wording) {
        // For an id without a table, the question is returned unchanged.
        const std::string text = Question(id, wording);
        if (!HasTable(id)) {
            return text;
        }
        // These are EXPECT and not ASSERT checks, so a missing table is reported and the cut still
        // goes ahead.
        EXPECT_GT(text.size(), kTable.size());
        EXPECT_EQ(text.substr(text.size() - kTable.size()), kTable) << "the table last";
        return text.substr(0, text.size() - kTable.size());
    }

    // The fixture's three dividends under the dividend heading, which is the table both 2105 and
    // 2107 should end with.
    static inline const std::string kTable =
        "\r\n\r\nYear\tDividend ($)\r\n1\t$4.10\r\n2\t$5.20\r\n3\t$4.90\r\n";
};

TEST_F(StockValuationWordings, TheFixtureProblemReadsAsItsPlaceholders) {
    // Each placeholder is paired with the field it stands for; "<price>" reads the present value
    // text.
    const std::pair<const char*, const std::string&> texts[] = {
        {"<last dividend>", problem.m_LastDividendText},
        {"<next dividend>", problem.m_ForecastDividendText},
        {"<quarterly dividend>", problem.m_QuarterlyDividendText},
        {"<growth>", problem.m_GrowthRateText},
        {"<quarterly growth>", problem.m_QuarterlyGrowthRateText},
        {"<supernormal growth>", problem.m_SupernormalGrowthRateText},
        {"<required return>", problem.m_RequiredReturnText},
        {"<price>", problem.m_PresentValueText},
        {"<horizon price>", problem.m_HorizonPriceText},
        {"<years>", problem.m_ForecastYearsText},
        {"<holding years>", problem.m_HoldingYearsText},
        {"<corporation>", problem.CorpName()},
        {"<person>", problem.PersonName()},
    };
    // Ties the hand-written inserts to the formatted fields, so a change in formatting fails here
    // and not as a puzzling wording mismatch.
    for (const auto& [placeholder, text] : texts) {
        EXPECT_EQ(text, Insert(placeholder)) << placeholder;
    }
    // Later checks find texts by searching for them as substrings, and that only works when no
    // text is found inside another text.
    ExpectNoInsertInsideAnother();
}

// The first wording of each id, and for 2105 and 2107 the table right after its last sentence.
TEST_F(StockValuationWordings, FirstWordingsReadExactlyAsQuoted) {
    // Each quoted text still holds its placeholders; Fill replaces them with the inserts before
    // the comparison.
    const QuotedWording quoted[] = {
        {2100, 1,
         "<corporation> is expected to pay a dividend of <next dividend> next year. Annual "
         "dividends are expected to grow at <growth> forever. If investors require an annual "
         "return of <required return> on <corporation>'s stock, what should the price of the "
         "stock be?"},
        {2101, 1,
         "<corporation> is expected to pay a dividend of <quarterly dividend> next quarter. "
         "Dividends are expected to grow at an annual growth rate of <growth> compounded every "
         "quarter forever. If investors require an annual return of <required return> "
         "compounded every quarter on <corporation>'s stock, what should the price of the stock "
         "be?"},
        {2102, 1,
         "An annual dividend of <last dividend> was just paid by <corporation>. The required "
         "return on <corporation>'s stock is <required return>. If dividends are expected to "
         "grow annually at <growth>, at what price should <corporation>'s stock be selling?"},
        // No holding period in years: "the next couple of years".
        {2103, 1,
         "<person> is considering buying stock of <corporation> which is expected to pay an "
         "annual dividend of <next dividend> next year. Dividends are expected to grow at "
         "<growth> forever. <person> proposes to hold the stock for the next couple of years and "
         "then sell it at fair market price. If the required return is <required return>, what "
         "should <person> pay for the stock?"},
        {2104, 1,
         "<person> plans to buy <corporation> stock that just paid a dividend of <last dividend>. "
         "The dividend is expected to grow at <supernormal growth> for the next <years> years. "
         "At that point in time <person> proposes to sell the stock for <horizon price>. If the "
         "required return on <corporation>'s stock is <required return>, at what price should "
         "<corporation>'s stock be selling today?"},
        {2105, 1,
         "The following table gives the dividend that <corporation>'s stock is expected to pay "
         "over the next <years> years. After <years> years <person> expects to sell the stock "
         "for <horizon price>. If <person> requires a return of <required return> on "
         "<corporation>'s stock, what is its fair market price?"},
        {2106, 1,
         "<corporation> just paid an annual dividend of <last dividend>. The dividends are "
         "expected to grow at <supernormal growth> for the next <years> years. After that the "
         "dividends are expected to grow at a steady rate of <growth> forever. If the required "
         "return on <corporation>'s stock is <required return>, at what price should "
         "<corporation>'s stock be selling?"},
        {2107, 1,
         "The following table gives the dividend that <corporation> is expected to pay over the "
         "next <years> years. After <years> years <person> expects dividends to grow at a "
         "steady rate of <growth> forever. If <person> requires a return of <required return> "
         "on <corporation>'s stock, what is the fair market price of the stock?"},
        {2108, 1,
         "The stock of <corporation> is selling for <price>. The annual dividends are expected "
         "to grow at a constant rate of <growth> forever. If the last dividend was "
         "<last dividend>, what is the return that investors require on <corporation>'s stock?"},
        {2109, 1,
         "The stock of <corporation> is selling for <price>. The quarterly dividends are "
         "expected to grow at a constant rate of <quarterly growth> per quarter forever. If the "
         "next quarterly dividend is expected to be <quarterly dividend>, what is the effective "
         "annual required rate of return on <corporation>'s stock?"},
        {2110, 1,
         "<corporation> has experienced a steady growth in its annual dividend. The next "
         "dividend is expected to be <next dividend> per share. If shares of <corporation> are "
         "currently selling for <price>, and the required rate of return on the stock is "
         "<required return>, estimate the rate of growth in dividends experienced by "
         "<corporation>. This is also the capital gains yield on the stock."},
        {2111, 1,
         "<corporation>'s stock has experienced a steady growth in its annual dividend. The last "
         "dividend paid was <last dividend> per share. If shares of <corporation> are currently "
         "selling for <price>, and the required rate of return on the stock is "
         "<required return>, estimate the growth in dividends experienced by <corporation>. "
         "This is also the capital gains yield on the stock."},
    };
    // One first wording per stock id, so no id can go unquoted.
    EXPECT_EQ(std::size(quoted), std::size(kStockIds));
    for (const QuotedWording& q : quoted) {
        SCOPED_TRACE(q.id);
        const std::string text = Question(q.id, q.wording);
        // The table of 2105 and 2107 follows straight after the question mark, with no blank in
        // between, since kTable begins with its own CR LF pair.
        EXPECT_EQ(text, Fill(q.text) + (HasTable(q.id) ? kTable : ""));
    }
    EXPECT_TRUE(dialogs.Texts().empty());
}

// A text given twice is listed where it first stands.
constexpr FurtherWording kFurther[] = {
    {2100, 2, "<corporation><next dividend><growth><required return>",
     "What should the price of <corporation>'s stock be if investors require an annual return of "
     "<required return> on it?"},
    {2100, 3, "<corporation><growth><required return><next dividend>",
     "What should the current price per share be?"},
    {2101, 2, "<quarterly dividend><corporation><growth><required return>",
     "What should the price of <corporation>'s stock be if investors require an annual return of "
     "<required return> compounded quarterly?"},
    {2101, 3, "<corporation><growth><required return><quarterly dividend>",
     "What should the current price per share be?"},
    {2102, 2, "<corporation><last dividend><growth><required return>",
     "If dividends are expected to grow at <growth> forever, and if investors require a return "
     "of <required return>, what should the price of <corporation>'s stock be?"},
    {2102, 3, "<corporation><growth><last dividend><required return>",
     "What should the price of <corporation>'s shares be?"},
    {2103, 2, "<corporation><next dividend><growth><holding years><required return>",
     "What should you pay for the stock if you plan to hold it for <holding years> years and "
     "then sell it at fair market price? Assume that the required rate of return is "
     "<required return>."},
    {2103, 3, "<corporation><growth><required return><next dividend><person><holding years>",
     "If <person> proposes to hold the stock for <holding years> years, what is the fair market "
     "price of a share?"},
    {2104, 2,
     "<person><corporation><years><last dividend><supernormal growth><horizon price>"
     "<required return>",
     "If the required return is <required return>, what should an investor be willing to pay "
     "for <corporation>'s stock?"},
    {2104, 3,
     "<person><corporation><years><last dividend><supernormal growth><horizon price>"
     "<required return>",
     "If the required rate of return on <corporation>'s stock is <required return>, what should "
     "<person> expect to pay for the stock today?"},
    {2105, 2, "<person><corporation><years><horizon price><required return>",
     "If <person> requires a return of <required return> on <corporation>'s stock, what is the "
     "maximum price that <person> should pay for the stock?"},
    {2105, 3, "<person><corporation><years><horizon price><required return>",
     "If the required return is <required return>, what should <person> expect to get for the "
     "stock today?"},
    {2106, 2,
     "<person><corporation><years><last dividend><supernormal growth><growth><required return>",
     "If the required return is <required return>, what should you be willing to pay for "
     "<corporation>'s stock?"},
    {2106, 3,
     "<person><corporation><years><last dividend><supernormal growth><growth><required return>",
     "If the required rate of return on <corporation> stock is <required return>, what should "
     "<person> expect to pay for the stock?"},
    {2107, 2, "<person><corporation><years><growth><required return>",
     "If <person> requires a return of <required return> on <corporation>'s stock, what is the "
     "maximum price that <person> should pay for the stock?"},
    {2107, 3, "<person><corporation><years><growth><required return>",
     "If the required return is <required return>, what should <person> expect to get for the "
     "stock today?"},
    {2108, 2, "<corporation><last dividend><growth><price>",
     "If <corporation>'s stock is selling for <price>, what is the return that is required by "
     "the investors?"},
    {2108, 3, "<corporation><growth><last dividend><price>",
     "If shares of <corporation> are currently selling for <price>, what is the required rate of "
     "return on the stock?"},
    {2109, 2, "<corporation><quarterly dividend><quarterly growth><price>",
     "If <corporation>'s stock is selling for <price>, what is the effective annual required "
     "rate of return?"},
    {2109, 3, "<corporation><quarterly growth><quarterly dividend><price>",
     "If shares of <corporation> are currently selling for <price>, what is the effective "
     "annual required rate of return on the stock?"},
    {2110, 2, "<corporation><next dividend><required return><price>",
     "What constant growth rate in dividends (capital gains yield) would be required for "
     "<corporation>'s stock to sell for <price>?"},
    {2110, 3, "<corporation><price><next dividend><required return>",
     "Assuming that <corporation>'s dividends will grow at a constant rate in the future, "
     "estimate the growth rate."},
    {2111, 2, "<corporation><last dividend><required return><price>",
     "What constant growth rate in dividends (capital gains yield) would be required for "
     "<corporation>'s stock to sell for <price>?"},
    {2111, 3, "<corporation><price><last dividend><required return>",
     "Assuming that <corporation>'s dividends will grow at a constant rate in the future, "
     "estimate the growth rate."},
};

// Nothing beyond the listed texts: in particular never the answer of the sub-topic (the price,
// the return, the growth rate), nor the price after the forecast years where the student derives
// it. Sentences part with one blank.
TEST_F(StockValuationWordings, FurtherWordingsGiveTheirTextsInOrderAndEndWithTheirQuestion) {
    // Wordings 2 and 3 for each of the twelve ids.
    EXPECT_EQ(std::size(kFurther), 12u * 2u);
    // The asker strips the table, so for 2105 and 2107 only the sentences are checked against the
    // listed texts.
    ASSERT_NO_FATAL_FAILURE(
        ExpectFurtherWordingsOneBlankApart(kFurther, [this](std::int16_t id, std::int16_t wording) {
            return WordingAlone(id, wording);
        }));
    EXPECT_TRUE(dialogs.Texts().empty());
}

// The supernormal wordings give the years twice, once for the holding and once for the growth.
TEST_F(StockValuationWordings, ARepeatedTextIsTheSameEachTime) {
    // Each entry gives a wording, a placeholder and how often that placeholder's text must appear.
    // For example, 2104 wording 1 names the corporation three times ("<corporation> stock" and
    // twice "<corporation>'s stock") and the person twice.
    ExpectOccurrences({
        {2104, 1, "<corporation>", 3},
        {2104, 1, "<person>", 2},
        {2104, 2, "<years>", 2},
        {2104, 3, "<years>", 2},
        {2104, 3, "<person>", 3},
        {2106, 2, "<years>", 2},
        {2106, 3, "<years>", 2},
        {2103, 1, "<person>", 3},
        {2102, 1, "<corporation>", 3},
        {2110, 1, "<corporation>", 3},
        {2103, 2, "<holding years>", 1},
        {2100, 3, "<corporation>", 1},
    });
}

TEST_F(StockValuationWordings, AQuestionAskedAgainReadsTheSameAndDrawsNothing) {
    // Uses the fixture's own Question, so the table of 2105 and 2107 is part of what must read the
    // same the second time.
    ExpectAskedAgainTheSameWithoutDraws(kStockIds, 3);
}

// The cash-flow ids too: the class has one dispatch for all sixteen.
TEST_F(StockValuationWordings, EveryIdAsksThroughItsOwnBuilder) {
    // Each builder is paired with its id, so a dispatch that sends one id to another id's builder
    // fails.
    const std::pair<std::int16_t, Builder> builders[] = {
        {2100, &TestableCSV::BuildQuestion2100}, {2101, &TestableCSV::BuildQuestion2101},
        {2102, &TestableCSV::BuildQuestion2102}, {2103, &TestableCSV::BuildQuestion2103},
        {2104, &TestableCSV::BuildQuestion2104}, {2105, &TestableCSV::BuildQuestion2105},
        {2106, &TestableCSV::BuildQuestion2106}, {2107, &TestableCSV::BuildQuestion2107},
        {2108, &TestableCSV::BuildQuestion2108}, {2109, &TestableCSV::BuildQuestion2109},
        {2110, &TestableCSV::BuildQuestion2110}, {2111, &TestableCSV::BuildQuestion2111},
        {1705, &TestableCSV::BuildQuestion1705}, {1706, &TestableCSV::BuildQuestion1706},
        {2112, &TestableCSV::BuildQuestion2112}, {2113, &TestableCSV::BuildQuestion2113},
    };
    for (const auto& [id, builder] : builders) {
        // The fixture problem's NumProbs gives how many wordings each id is checked through.
        ExpectAsksThrough(id, builder, problem.NumProbs());
    }
    EXPECT_TRUE(dialogs.Texts().empty());
}

TEST_F(StockValuationWordings, WithoutNameTablesTheNamesAreEmpty) {
    // No name list is set on this object, so both indices point into nothing.
    TestableCSV alone;
    alone.m_CorpIdx = kCorpIdx;
    alone.m_NameIdx = kNameIdx;
    EXPECT_EQ(alone.CorpName(), "");
    EXPECT_EQ(alone.PersonName(), "");
    // Formatting works without the name list too, and the wording is built from the formatted
    // texts.
    alone.FormatForVars();
    // An empty name leaves no blank behind it.
    EXPECT_EQ(alone.BuildQuestion2104(1).rfind("plans to buy stock that just paid", 0), 0u);
    EXPECT_TRUE(dialogs.Texts().empty());
}

// The table ids still give their table, which follows whatever the wording gave.
TEST_F(StockValuationWordings, NumbersOutsideOneToThreeShowAPlainBoxAndGiveNoWording) {
    // Zero, one past the last wording, and a negative number are tried for every stock id.
    for (const std::int16_t id : kStockIds) {
        for (const std::int16_t wording : {std::int16_t{0}, std::int16_t{4}, std::int16_t{-1}}) {
            SCOPED_TRACE(testing::Message() << id << " wording " << wording);
            // Cleared for each case, so every bad number must show its own single box.
            dialogs.Clear();
            // A table id returns kTable alone, and every other id returns an empty string.
            EXPECT_EQ(Question(id, wording), HasTable(id) ? kTable : "");
            EXPECT_EQ(dialogs.Shown(), std::vector<Message>{kIncorrectWording});
        }
    }
}

// Nor does a wording number below one add a message of its own here.
TEST_F(StockValuationWordings, IdsOutsideTheClassAreAnUndefinedTemplate) {
    // The ids just outside both ranges of the class, 2100 to 2113 and 1705 to 1706, plus -1.
    for (const std::int16_t id : {std::int16_t{2099}, std::int16_t{2114}, std::int16_t{1704},
                                  std::int16_t{1707}, std::int16_t{-1}}) {
        ExpectNoTextAndShown(id, 1, {kUndefinedTemplate});
    }
    ExpectNoTextAndShown(2114, 0, {kUndefinedTemplate});
}

// --- Drawn problems -------------------------------------------------------------------------

using StockValuationQuestions = test::MarovinTest;

// Every wording of a drawn stock problem reads as one paragraph, the table ids followed by a table
// of their forecast years; a price is never quoted where it is the answer.
TEST_F(StockValuationQuestions, EveryWordingOfADrawnProblemGivesAQuestion) {
    // A real name list, so the drawn problems quote real corporation and person names.
    CNameList names;
    // Three draws per id, so more than one set of drawn values is checked.
    for (int draw = 0; draw < 3; ++draw) {
        for (const std::int16_t id : kStockIds) {
            // A new object for each id and draw, so no field left over from a previous problem can
            // fill a gap.
            TestableCSV sv;
            sv.SetListObject(&names);
            sv.setTemplateId(id);
            // Draw the values first, then format them; the wordings read only the formatted texts.
            sv.InitForVars();
            sv.FormatForVars();
            for (std::int16_t wording = 1; wording <= sv.NumProbs(); ++wording) {
                SCOPED_TRACE(testing::Message()
                             << "draw " << draw << ", " << id << " wording " << wording);
                sv.setProblemChoice(wording);
                const std::string text = sv.GenerateQuestion();
                // With no table the position is npos, and the substr below then keeps the whole
                // text as the paragraph.
                const std::size_t table = text.find("\r\n\r\nYear\tDividend ($)\r\n");
                EXPECT_EQ(table != std::string::npos, HasTable(id));
                const std::string paragraph = text.substr(0, table);
                EXPECT_FALSE(paragraph.empty());
                // The paragraph must be a single line with no tabs and no line breaks; those
                // belong only to the table.
                EXPECT_EQ(paragraph.find_first_of("\t\r\n"), std::string::npos);
                // No run of three blanks, which could appear if an empty text left the blanks
                // around it in place.
                EXPECT_EQ(paragraph.find("   "), std::string::npos);
                if (HasTable(id)) {
                    // Two line ends for the opening empty line, one after the heading and one per
                    // drawn forecast year.
                    EXPECT_EQ(Count(text, "\r\n"),
                              3u + static_cast<std::size_t>(sv.m_ForecastYears));
                }
                // Ids up to 2107 ask for the price, so quoting the present value would give the
                // answer away; 2108 to 2111 quote it as the given price.
                if (id <= 2107) {
                    EXPECT_EQ(text.find(sv.m_PresentValueText), std::string::npos);
                }
            }
        }
    }
    // No box at all: every drawn id and wording must be valid.
    EXPECT_TRUE(dialogs.Shown().empty());
}

// --- Reference pages ------------------------------------------------------------------------

using StockValuationReferencePages = test::ReferencePagesTest;

TEST_F(StockValuationReferencePages, HelpAndTextPagesByTemplateId) {
    // Each row gives a template id, its help anchor and its text page. The three ids outside the
    // class give empty strings, and the two unknown-id boxes listed last are the messages this
    // helper expects for them.
    ExpectPagesByTemplateId<CSV>(
        {
            {1705, "icf.htm#pvmcf1", "dcf.htm"},
            {1706, "icf.htm#pvmcf2", "dcf.htm"},
            {2100, "sv.htm#pg1", "sv.htm"},
            {2101, "sv.htm#pg1", "sv.htm"},
            {2102, "sv.htm#pg2", "sv.htm"},
            {2103, "sv.htm#pg2", "sv.htm"},
            {2104, "sv.htm#ps1", "sv.htm"},
            {2105, "sv.htm#ps1", "sv.htm"},
            {2106, "sv.htm#ps2", "sv.htm"},
            {2107, "sv.htm#ps2", "sv.htm"},
            {2108, "sv.htm#yg1", "sv.htm"},
            {2109, "sv.htm#yg2", "sv.htm"},
            {2110, "sv.htm#gg1", "sv.htm"},
            {2111, "sv.htm#gg2", "sv.htm"},
            {2112, "fcf.htm#pvaunq", "dcf.htm"},
            {2113, "fcf.htm#fvaunq", "dcf.htm"},
            {2099, "", ""}, // outside the class: reported, then the bare folder
            {2114, "", ""},
            {1707, "", ""},
        },
        {UnknownId("DisplayZavHelp"), UnknownId("DisplayZavText")});
}

} // namespace
} // namespace marovin::csv_wordings_stock_test
