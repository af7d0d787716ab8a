/*
 * Tests the financial-statement question family, ids 2500 to 2511, from the texts its figures
 * display as to the wording of each question and the help pages it opens. A fixture fills a
 * TestableCFSA with hand-worked statements and formats them. It then pairs each angle-bracket
 * placeholder with the text that placeholder must read as. Expected questions are built from
 * per-id tables written in placeholder form and filled from those pairs. The tests cover both
 * wordings, wordings outside 1 and 2, an id past the family, asking a question again, and the page
 * links of every id.
 */
#include "core/CNameList.h"
#include "platform/Dialogs.h"
#include "support/MarovinTest.h"
#include "templates/ReferencePagesTest.h"
#include "templates/TestableCFSA.h"
#include "templates/WordingTest.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace marovin::cfsa_wordings_test {
namespace {

using test::kCorpIdx;
using test::QuotedWording;
using test::TestableCFSA;

// The twelve ids of the family, in order, for the tests that must visit each one; 2512, the next
// id, serves below as the first one outside.
constexpr std::int16_t kFsaIds[] = {2500, 2501, 2502, 2503, 2504, 2505,
                                    2506, 2507, 2508, 2509, 2510, 2511};

// The lowest statements (every draw at its foot, the tax rate 35), as worked by hand.
void SetLowestStatements(TestableCFSA& t) {
    // Values go by quantity index, so their order must follow CFSA's indices; more initializers
    // than kQuantityCount will not compile, and fewer would leave the last quantities at zero.
    const float items[CFSA::kQuantityCount] = {
        100000,      100000,     200000,     200000, 50000,      650000,  975000,     520000,
        195000,      1300000,    1950000,    100000, 20000,      20000,   445000,     585000,
        130000,      26000,      260000,     949000, 1235000,    1950000, 390000,     117000,
        273000,      39000,      234000,     39000,  195000,     19500,   175500,     35,
        61425,       114075,     153075,     1300,   47450,      2373,    110402,     149598,
        51695,       29445,      2.3767123f, 1.95f,  1.1111112f, 65000,   0.6837607f, 0.36666667f,
        0.57894737f, 0.09236842f};
    // Each value is written through At, so it lands in the slot its index names.
    for (int k = 0; k < CFSA::kQuantityCount; ++k) {
        t.At(k) = items[k];
    }
}

// --- Display texts --------------------------------------------------------------------------

using FSADisplayTexts = test::MarovinTest;

// Money reads in whole dollars with a dollar sign and thousands commas; shares outstanding reads
// with commas but no sign.
TEST_F(FSADisplayTexts, MoneyInWholeDollarsSharesWithoutADollarSign) {
    TestableCFSA t;
    SetLowestStatements(t);
    // As floats, 1234567.4 stays just under the half and rounds down to 1,234,567, while 1234567.5
    // is exact and rounds up.
    t.At(CFSA::kStockOutstanding) = 1234567.4f;
    t.At(CFSA::kTotalAssets) = 1234567.5f;
    // Formatting must follow the assignments above, since m_Texts is produced from the values held
    // at this call.
    t.FormatForVars();
    const std::pair<int, const char*> cases[] = {
        {CFSA::kCash, "$100,000"},
        {CFSA::kInventory, "$200,000"},
        {CFSA::kCurrentAssets, "$650,000"},
        {CFSA::kTotalAssets, "$1,234,568"}, // halves up
        {CFSA::kCurrentLiabilities, "$585,000"},
        {CFSA::kShareholdersEquity, "$1,235,000"},
        {CFSA::kTaxes, "$61,425"},
        {CFSA::kPrefDividends, "$1,300"},
        {CFSA::kStockOutstanding, "1,234,567"},
        {CFSA::kNetIncome, "$114,075"},
    };
    for (const auto& [k, expected] : cases) {
        // Streaming k names the quantity whose text failed.
        EXPECT_EQ(t.m_Texts[static_cast<std::size_t>(k)], expected) << k;
    }
}

// --- Wordings -------------------------------------------------------------------------------

// The lowest statements, for a corporation of the name tables. No figure a question shows is
// found inside another.
class FSAWordings : public test::WordingTestOf<TestableCFSA> {
protected:
    // The statements and the corporation index are set before FormatForVars, so the formatted
    // texts and the corporation name come from them; the inserts list what each placeholder must
    // read as once filled.
    FSAWordings() {
        SetLowestStatements(problem);
        problem.m_CorpIdx = kCorpIdx;
        problem.FormatForVars();
        inserts = {
            {"<cash>", "$100,000"},
            {"<marketable securities>", "$100,000"},
            {"<receivables>", "$200,000"},
            {"<inventory>", "$200,000"},
            {"<current assets>", "$650,000"},
            {"<total assets>", "$1,950,000"},
            {"<current liabilities>", "$585,000"},
            {"<long-term debt>", "$130,000"},
            {"<shareholders' equity>", "$1,235,000"},
            {"<sales>", "$390,000"},
            {"<cost of goods>", "$117,000"},
            {"<GA expenses>", "$39,000"},
            {"<depreciation>", "$39,000"},
            {"<interest>", "$19,500"},
            {"<taxes>", "$61,425"},
            {"<net income>", "$114,075"},
            {"<preferred dividends>", "$1,300"},
            {"<shares outstanding>", "47,450"},
            {"<corporation name>", names.Corp(kCorpIdx)},
        };
    }

    // The table each question ends with, in placeholder form: tab-separated label and figure rows
    // joined by CRLF, with no break after the last row. Ids 2501 to 2503 share one table and 2506
    // and 2507 another; the default case serves 2511.
    static std::string Table(std::int16_t id) {
        switch (id) {
        case 2500:
            return "Net Income\t<net income>\r\nPref Divs\t<preferred dividends>\r\n"
                   "Shares Outstanding\t<shares outstanding>";
        case 2501:
        case 2502:
        case 2503:
            return "Cost of Goods\t<cost of goods>\r\nSales\t<sales>\r\nGA Expenses\t<GA "
                   "expenses>\r\nDepreciation\t<depreciation>\r\nInterest\t<interest>\r\n"
                   "Taxes\t<taxes>";
        case 2504:
            return "Net Income\t<net income>\r\nDepreciation\t<depreciation>";
        case 2505:
            return "Sales\t<sales>\r\nInventory\t<inventory>";
        case 2506:
        case 2507:
            return "Current Assets\t<current assets>\r\nCurrent Liabilities\t<current "
                   "liabilities>";
        case 2508:
            return "Cash\t<cash>\r\nMarketable Securities\t<marketable securities>\r\n"
                   "Receivables\t<receivables>\r\nCurrent Liabilities\t<current liabilities>";
        case 2509:
            return "Current Liabilities\t<current liabilities>\r\nLong Term Debt\t<long-term "
                   "debt>\r\nTotal Assets\t<total assets>";
        case 2510:
            return "Current Liabilities\t<current liabilities>\r\nLong Term Debt\t<long-term "
                   "debt>\r\nShareholders' Equity\t<shareholders' equity>";
        default:
            return "Net Income\t<net income>\r\nEquity\t<shareholders' equity>";
        }
    }
};

// Checks the fixture's own inserts against the problem's texts, so a wrong insert cannot make a
// wrong wording pass.
TEST_F(FSAWordings, TheFixtureProblemReadsAsItsPlaceholders) {
    const std::pair<const char*, int> texts[] = {
        {"<cash>", CFSA::kCash},
        {"<inventory>", CFSA::kInventory},
        {"<total assets>", CFSA::kTotalAssets},
        {"<shareholders' equity>", CFSA::kShareholdersEquity},
        {"<net income>", CFSA::kNetIncome},
        {"<shares outstanding>", CFSA::kStockOutstanding},
    };
    for (const auto& [placeholder, k] : texts) {
        EXPECT_EQ(problem.m_Texts[static_cast<std::size_t>(k)], Insert(placeholder)) << placeholder;
    }
    EXPECT_EQ(problem.CorpName(), Insert("<corporation name>"));
}

// One question spelled out with its figures filled in, as a fixed point for the generated
// expectations below.
TEST_F(FSAWordings, TheLowestEPSQuestionReadsAsWorkedByHand) {
    EXPECT_EQ(Question(2500, 1), "Given the figures below, what is the earnings per share "
                                 "(EPS)?\r\n\r\nNet Income\t$114,075\r\n"
                                 "Pref Divs\t$1,300\r\nShares Outstanding\t47,450");
}

// Each question asks for its figure in a sentence of its own; wording 2 first names the
// corporation.
TEST_F(FSAWordings, EveryWordingReadsExactlyAsQuoted) {
    // One id with the phrase its question asks for.
    struct Asked {
        std::int16_t id;
        const char* figure;
    };
    const Asked asked[] = {
        {2500, "earnings per share (EPS)"},
        {2501, "net income (NI)"},
        {2502, "earnings before interest and taxes (EBIT)"},
        {2503, "gross profit"},
        {2504, "cash flow"},
        {2505, "inventory turnover"},
        {2506, "current ratio"},
        {2507, "working capital"},
        {2508, "quick ratio"},
        {2509, "total debt to assets ratio"},
        {2510, "total debt to equity ratio"},
        {2511, "return on equity"},
    };
    // Both wordings of each id: index 2 × i holds wording 1 and 2 × i + 1 holds wording 2.
    std::vector<std::string> texts;
    std::vector<QuotedWording> quoted;
    texts.reserve(2 * std::size(asked));
    for (const Asked& a : asked) {
        // EBIT and gross profit leave two empty lines before their table, the others one.
        const std::string breaks = a.id == 2502 || a.id == 2503 ? "\r\n\r\n\r\n" : "\r\n\r\n";
        texts.push_back("Given the figures below, what is the " + std::string(a.figure) + "?" +
                        breaks + Table(a.id));
        // Wording 2 keeps the corporation placeholder, which ExpectReadAsQuoted matches against
        // the fixture's corporation name.
        texts.push_back("You are given the following information about <corporation name>. What "
                        "is its " +
                        std::string(a.figure) + "?" + breaks + Table(a.id));
    }
    // The c_str pointers are taken only after every text has been pushed, so no later growth of
    // texts can move the strings they point into.
    for (std::size_t i = 0; i < std::size(asked); ++i) {
        quoted.push_back({asked[i].id, 1, texts[2 * i].c_str()});
        quoted.push_back({asked[i].id, 2, texts[2 * i + 1].c_str()});
    }
    ExpectReadAsQuoted(quoted);
}

// Each wording must end with exactly the filled table, for every id.
TEST_F(FSAWordings, BothWordingsListTheSameItemsAndEndWithTheLastOne) {
    for (const std::int16_t id : kFsaIds) {
        SCOPED_TRACE(id);
        const std::string first = Question(id, 1);
        const std::string second = Question(id, 2);
        const std::string table = Fill(Table(id));
        // The question's tail, as long as the table, must equal the table; a question shorter than
        // its table would make substr throw and fail the test.
        EXPECT_EQ(first.substr(first.size() - table.size()), table);
        EXPECT_EQ(second.substr(second.size() - table.size()), table);
        EXPECT_NE(first.back(), '\n') << "no line break after the last line";
    }
}

// Wordings 0 and 3 give the two line breaks and the table with no sentence before them, and show
// no dialog.
TEST_F(FSAWordings, AWordingOtherThanTheTwoGivesTheTableAloneAndSaysNothing) {
    for (const std::int16_t wording : {std::int16_t{0}, std::int16_t{3}}) {
        SCOPED_TRACE(wording);
        // Cleared each round, so a dialog from the previous wording cannot be counted against this
        // one.
        dialogs.Clear();
        EXPECT_EQ(Question(2504, wording),
                  Fill("\r\n\r\nNet Income\t<net income>\r\nDepreciation\t<depreciation>"));
        EXPECT_TRUE(dialogs.Shown().empty());
    }
}

// 2512 yields no question and one message, "Undefined template", under the program's title.
TEST_F(FSAWordings, AnIdOutsideTheFamilyHasNoQuestion) {
    ExpectNoTextAndShown(2512, 1, {Message{"Undefined template", kProgramTitle}});
}

// Every id, asked twice with each of its two wordings, must read the same and take no random
// draws.
TEST_F(FSAWordings, QuestionsAskedAgainReadTheSameAndDrawNothing) {
    ExpectAskedAgainTheSameWithoutDraws(kFsaIds, 2);
}

// --- Pages ----------------------------------------------------------------------------------

using FSAPages = test::ReferencePagesTest;

// Every id opens its own anchor in fsa.htm for help and fsa.htm itself for the text page; 2512
// opens neither and shows one critical internal-error message for each of the two pages.
TEST_F(FSAPages, EachIdOpensItsHelpSectionAndTheTextPage) {
    const Message helpOutside{"FSA:DisplayZavHelp: Unknown template id", "Marovin internal error",
                              MsgButtons::Ok, MsgIcon::Critical};
    const Message textOutside{"FSA:DisplayZavText: Unknown template id", "Marovin internal error",
                              MsgButtons::Ok, MsgIcon::Critical};
    ExpectPagesByTemplateId<TestableCFSA>({{2500, "fsa.htm#eps", "fsa.htm"},
                                           {2501, "fsa.htm#ni", "fsa.htm"},
                                           {2502, "fsa.htm#ebit", "fsa.htm"},
                                           {2503, "fsa.htm#gp", "fsa.htm"},
                                           {2504, "fsa.htm#cf", "fsa.htm"},
                                           {2505, "fsa.htm#it", "fsa.htm"},
                                           {2506, "fsa.htm#cr", "fsa.htm"},
                                           {2507, "fsa.htm#nwc", "fsa.htm"},
                                           {2508, "fsa.htm#qr", "fsa.htm"},
                                           {2509, "fsa.htm#tda", "fsa.htm"},
                                           {2510, "fsa.htm#tde", "fsa.htm"},
                                           {2511, "fsa.htm#roe", "fsa.htm"},
                                           {2512, "", ""}},
                                          {helpOutside, textOutside});
}

} // namespace
} // namespace marovin::cfsa_wordings_test
