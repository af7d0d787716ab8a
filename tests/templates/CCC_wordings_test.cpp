/*
 * Checks the question texts of the cost-of-capital template against its wording lists. A fixture
 * problem gets hand-set figures, formatted once, along with a table from each placeholder to the
 * exact text it should become. Quoted wordings are compared whole. The others must give their
 * figures in a set order and either end or begin with their question, name the corporation a set
 * number of times, read the same when asked again without drawing, and raise a box when the
 * wording number is out of range.
 */
#include "core/CNameList.h"
#include "platform/Dialogs.h"
#include "support/MarovinTest.h"
#include "templates/TestableCCC.h"
#include "templates/WordingTest.h"

#include <cstdint>
#include <string>
#include <vector>

namespace marovin::ccc_wordings_test {
namespace {

using test::FurtherWording;
using test::kCorpIdx;
using test::QuotedWording;
using test::SentenceBreaks;
using test::TestableCCC;

// Wordings per id, the same counts the wording-count test in CCC_test expects NumProbs to report.
std::int16_t WordingsOf(std::int16_t id) {
    switch (id) {
    case 2300:
        return 5;
    case 2305:
    case 2306:
    case 2307:
        return 8;
    case 2308:
        return 11;
    case 2309:
        return 6;
    default:
        return 3;
    }
}

// The placeholders of the wording lists and the text each stands for in the fixture's problem.
// The figures are chosen so that none is found inside another or inside the fixed words.
class CostOfCapitalWordings : public test::WordingTestOf<TestableCCC> {
protected:
    // The figures are set by hand rather than drawn; some derived ones agree with their inputs,
    // such as D1 = 3.70 × 1.0461, Prem = 14.37 - 6.00, CapE = 100 - 31.26 - 12.44 and CostD = 7.42
    // × 0.615.
    CostOfCapitalWordings() {
        problem.m_CorpIdx = kCorpIdx;
        problem.m_TBill = 6.0f;
        problem.m_MktRate = 14.37f;
        problem.m_Prem = 8.37f;
        problem.m_Beta = 0.93f;
        // Four decimals so that the display must round, to "1.18".
        problem.m_ProjectBeta = 1.1841f;
        problem.m_Growth = 4.61f;
        problem.m_D0 = 3.7f;
        problem.m_D1 = 3.870570f;
        // 47.625 checks the rounding of a dollar half-cent, to "$47.63".
        problem.m_Price = 47.625f;
        problem.m_Flot = 6.82f;
        // The tax rate is shown to one decimal, "38.5%", unlike the other rates.
        problem.m_TaxRate = 38.5f;
        problem.m_DebtFlot = 7.19f;
        problem.m_Mat = 23;
        problem.m_CouponRate = 9.25f;
        problem.m_Coupon = 92.5f;
        // Above $1000, so the display must show a thousands separator, "$1,086.41".
        problem.m_MktValue = 1086.4139f;
        problem.m_CapD = 31.26f;
        problem.m_CapP = 12.44f;
        problem.m_CapE = 56.3f;
        problem.m_DByE = 44.3637f;
        problem.m_OldDByE = 52.91f;
        problem.m_PreCostD = 7.42f;
        problem.m_CostD = 4.5633f;
        problem.m_CostP = 11.73f;
        problem.m_CostE = 16.4f;
        problem.m_WACC = 12.0849f;
        // Must follow the assignments above, since the inserts are compared with the strings it
        // builds.
        problem.FormatForVars();
        // "<m_CostE%>" is the plain form with trailing zeros dropped, used where the wording
        // quotes the cost of equity, beside the two-decimal "<m_CostEStr>".
        inserts = {
            {"<m_TBillStr>", "6.00%"},      {"<m_MktRateStr>", "14.37%"},
            {"<m_PremStr>", "8.37%"},       {"<m_BetaStr>", "0.93"},
            {"<m_ProjectBetaStr>", "1.18"}, {"<m_GrowthStr>", "4.61%"},
            {"<m_D0Str>", "$3.70"},         {"<m_D1Str>", "$3.87"},
            {"<m_PriceStr>", "$47.63"},     {"<m_FlotStr>", "6.82%"},
            {"<m_TaxRateStr>", "38.5%"},    {"<m_DebtFlotStr>", "7.19%"},
            {"<m_MatStr>", "23"},           {"<m_CouponRateStr>", "9.25%"},
            {"<m_CouponStr>", "$92.50"},    {"<m_MktValueStr>", "$1,086.41"},
            {"<m_CapDStr>", "31.26%"},      {"<m_CapPStr>", "12.44%"},
            {"<m_CapEStr>", "56.30%"},      {"<m_DByEStr>", "44.36%"},
            {"<m_OldDByEStr>", "52.91%"},   {"<m_PreCostDStr>", "7.42%"},
            {"<m_CostDStr>", "4.56%"},      {"<m_CostPStr>", "11.73%"},
            {"<m_CostEStr>", "16.40%"},     {"<m_CostE%>", "16.4%"},
            {"<m_WACCStr>", "12.08%"},      {"<corporation>", names.Corp(kCorpIdx)},
        };
    }
};

TEST_F(CostOfCapitalWordings, TheFixtureReadsAsItsPlaceholders) {
    // A figure found inside another would make the position and count checks below match in the
    // wrong place.
    ExpectNoInsertInsideAnother();
    // Spot checks of the formatted fields against the table, covering the cases the figures were
    // chosen for: rounding, separators, one decimal and whole years.
    EXPECT_EQ(problem.m_ProjectBetaStr, Insert("<m_ProjectBetaStr>"));
    EXPECT_EQ(problem.m_PriceStr, Insert("<m_PriceStr>"));
    EXPECT_EQ(problem.m_TaxRateStr, Insert("<m_TaxRateStr>"));
    EXPECT_EQ(problem.m_MktValueStr, Insert("<m_MktValueStr>"));
    EXPECT_EQ(problem.m_CapEStr, Insert("<m_CapEStr>"));
    EXPECT_EQ(problem.m_DByEStr, Insert("<m_DByEStr>"));
    EXPECT_EQ(problem.m_CostEStr, Insert("<m_CostEStr>"));
    EXPECT_EQ(problem.m_WACCStr, Insert("<m_WACCStr>"));
    EXPECT_EQ(problem.m_MatStr, Insert("<m_MatStr>"));
    EXPECT_EQ(problem.m_TBillStr, Insert("<m_TBillStr>"));
}

// The first wording of every sub-topic, byte for byte. Plain slips of the wording lists are
// mended here: one blank after a full stop and none before a comma, "?" or "." (2300, 2302,
// 2305, 2308, 2310, 2313), "what" after a comma (2306), and a question that ends in "?" (2303
// wording 2 and 2313 wording 2 below).
const QuotedWording kQuoted[] = {
    {2300, 1,
     "The treasurer at <corporation> is trying to determine the cost of equity for a new project. "
     "The project, which will be 100% equity financed, has a beta of <m_ProjectBetaStr>. The "
     "current T-Bill rate is <m_TBillStr> and the expected market return is <m_MktRateStr>. What "
     "is the cost of equity capital?"},
    {2301, 1,
     "<corporation> just paid an annual dividend of <m_D0Str> per share on its common stock. The "
     "company expects to maintain a constant <m_GrowthStr> growth in dividends indefinitely. With "
     "a current share price of <m_PriceStr>, what is the firm's cost of equity?"},
    {2302, 1,
     "The next annual dividend for <corporation> common stock will be <m_D1Str> per share. The "
     "company expects to maintain a constant <m_GrowthStr> growth in dividends indefinitely. With "
     "a current share price of <m_PriceStr>, what is the firm's cost of equity?"},
    {2303, 1,
     "<corporation> must determine the cost of capital for a new stock issue. A dividend of "
     "<m_D0Str> was just paid on its common stock outstanding. The company expects to maintain a "
     "constant <m_GrowthStr> growth in dividends indefinitely. With a current share price of "
     "<m_PriceStr> and flotation costs of <m_FlotStr>, what is the firm's cost of equity?"},
    {2304, 1,
     "The next dividend for <corporation> common stock will be <m_D1Str> per share. The company "
     "expects to maintain a constant <m_GrowthStr> growth in dividends indefinitely. With a "
     "current share price of <m_PriceStr> and flotation costs of <m_FlotStr>, what is the firm's "
     "cost of external equity?"},
    {2305, 1,
     "<corporation> has a $1000 par value bond outstanding with a current price of "
     "<m_MktValueStr>. It has <m_MatStr> years to maturity, and an annual coupon rate of "
     "<m_CouponRateStr>. What is the pre-tax cost of debt?"},
    {2306, 1,
     "<corporation> has a $1000 par value bond outstanding with a current price of "
     "<m_MktValueStr>, years to maturity <m_MatStr> years, and an annual coupon rate of "
     "<m_CouponRateStr>. If the tax rate is <m_TaxRateStr>, what is the after-tax cost of debt?"},
    {2307, 1,
     "<corporation> has a $1000 par value bond outstanding with a current price of "
     "<m_MktValueStr>, years to maturity <m_MatStr> years, and an annual coupon rate of "
     "<m_CouponRateStr>. If the flotation costs are <m_DebtFlotStr> of bond price and the tax "
     "rate is <m_TaxRateStr>, what is the after-tax cost of debt?"},
    {2308, 1,
     "<corporation> has a target capital structure of <m_CapEStr> equity and <m_CapDStr> debt. "
     "The marginal tax rate is <m_TaxRateStr>. The cost of equity capital is <m_CostEStr> and the "
     "pre-tax cost of debt is <m_PreCostDStr>. What is the WACC for <corporation>?"},
    {2308, 11,
     "If <corporation> has a debt-to-equity ratio of <m_DByEStr>, a cost of equity capital of "
     "<m_CostEStr>, and an after-tax cost of debt of <m_CostDStr>, what is the WACC for "
     "<corporation>?"},
    {2309, 1,
     "Find the WACC for <corporation>. The target capital structure has <m_CapDStr> debt, "
     "<m_CapPStr> preferred stock, and <m_CapEStr> common equity. The cost of common stock is "
     "<m_CostEStr>, and the cost of preferred is <m_CostPStr>. The pre-tax cost of debt is "
     "<m_PreCostDStr> and the tax rate is <m_TaxRateStr>."},
    {2310, 1,
     "<corporation> has a target capital structure of <m_CapEStr> equity and <m_CapDStr> debt. "
     "The marginal tax rate is <m_TaxRateStr>. The cost of equity capital is <m_CostEStr> and the "
     "WACC is <m_WACCStr>. What is the pre-tax cost of debt for <corporation>?"},
    {2311, 1,
     "The WACC for <corporation> is <m_WACCStr>. The firm has a capital structure of "
     "approximately <m_CapEStr> equity and <m_CapDStr> debt. The cost of equity is <m_CostEStr>. "
     "What is the after-tax cost of debt?"},
    {2312, 1,
     "<corporation> has a debt-equity ratio of <m_OldDByEStr> and a cost of capital of "
     "<m_WACCStr>. The firm plans to change the amount of debt in the capital structure to "
     "<m_CapDStr>, with the rest in common equity. If the pre-tax cost of debt is <m_PreCostDStr> "
     "and the marginal tax rate is <m_TaxRateStr>, what is the cost of equity under the new "
     "capital structure?"},
    {2313, 1,
     "<corporation> has an optimal capital structure of <m_CapEStr> equity and <m_CapDStr> debt. "
     "The pre-tax cost of debt for <corporation> is <m_PreCostDStr>. The cost of equity capital "
     "is <m_CostEStr> and the WACC is <m_WACCStr>. What is the marginal tax rate?"},
};

TEST_F(CostOfCapitalWordings, TheQuotedWordingsReadAsQuoted) {
    // Each quoted text with its placeholders replaced must equal the question byte for byte.
    ExpectReadAsQuoted(kQuoted);
    EXPECT_TRUE(dialogs.Shown().empty());
}

// The further wordings whose question closes the text: the figures each gives, in order, and the
// question.
const FurtherWording kClosing[] = {
    {2300, 2, "<m_ProjectBetaStr><m_TBillStr><m_MktRateStr>",
     "If the risk-free rate is <m_TBillStr> and the expected return on the market is "
     "<m_MktRateStr>, what is the firm's cost of equity?"},
    {2300, 3, "<m_ProjectBetaStr><m_PremStr><m_TBillStr>",
     "What is your best estimate of the cost of equity capital for <corporation>?"},
    {2300, 4, "<m_BetaStr><m_ProjectBetaStr><m_PremStr><m_TBillStr>",
     "What is the appropriate cost of equity for the project?"},
    {2300, 5, "<m_BetaStr><m_ProjectBetaStr><m_PremStr><m_TBillStr>",
     "What is the appropriate cost of equity for the project?"},
    {2301, 2, "<m_PriceStr><m_D0Str><m_GrowthStr>",
     "If there are no flotation costs on a new issue of stock, what is the cost of equity capital "
     "for <corporation>?"},
    {2301, 3, "<m_D0Str><m_PriceStr><m_GrowthStr>",
     "What is the cost of internal equity for the project?"},
    {2302, 2, "<m_PriceStr><m_D1Str><m_GrowthStr>",
     "If there are no flotation costs on a new issue of stock, what is the cost of equity capital "
     "for <corporation>?"},
    {2302, 3, "<m_D1Str><m_PriceStr><m_GrowthStr>",
     "What is the cost of internal equity for the project?"},
    {2303, 2, "<m_PriceStr><m_D0Str><m_GrowthStr><m_FlotStr>",
     "If there are flotation costs of <m_FlotStr> on a new issue of stock, what is the cost of "
     "equity capital for <corporation>?"},
    {2303, 3, "<m_D0Str><m_PriceStr><m_GrowthStr><m_FlotStr>",
     "With flotation costs of <m_FlotStr>, what is the cost of external equity for the project?"},
    {2304, 2, "<m_PriceStr><m_D1Str><m_GrowthStr><m_FlotStr>",
     "If there are flotation costs of <m_FlotStr> on a new issue of stock, what is the cost of "
     "equity capital for <corporation>?"},
    {2304, 3, "<m_FlotStr><m_D1Str><m_PriceStr><m_GrowthStr>",
     "What is the cost of external equity for the project?"},
    {2305, 3, "<m_MktValueStr><m_MatStr><m_CouponStr>",
     "What is the pre-tax cost of debt for <corporation>?"},
    {2305, 4, "<m_MatStr><m_MktValueStr><m_CouponStr>", "Find the pre-tax cost of debt."},
    {2305, 5, "<m_MatStr><m_MktValueStr><m_CouponRateStr>",
     "What is the pre-tax cost of debt for the bonds?"},
    {2305, 6, "<m_MatStr><m_CouponStr><m_MktValueStr>", "What is the pre-tax cost of debt?"},
    {2305, 7, "<m_CouponRateStr><m_MatStr><m_MktValueStr>",
     "If the bond currently sells for <m_MktValueStr>, what is the pre-tax cost of debt?"},
    {2305, 8, "<m_MatStr><m_MktValueStr><m_CouponStr>",
     "What is <corporation>'s pre-tax cost of debt?"},
    {2306, 3, "<m_MktValueStr><m_MatStr><m_CouponStr><m_TaxRateStr>",
     "What is the after-tax cost of debt for <corporation>? Assume that the effective tax rate is "
     "<m_TaxRateStr>."},
    {2306, 4, "<m_MatStr><m_MktValueStr><m_CouponStr><m_TaxRateStr>",
     "Find the after-tax cost of debt assuming a tax rate of <m_TaxRateStr>."},
    {2306, 5, "<m_MatStr><m_MktValueStr><m_CouponRateStr><m_TaxRateStr>",
     "What is the after-tax cost of debt if the appropriate tax rate is <m_TaxRateStr>?"},
    {2306, 6, "<m_MatStr><m_CouponStr><m_MktValueStr><m_TaxRateStr>",
     "What is the after-tax cost of debt if the appropriate tax rate is <m_TaxRateStr>?"},
    {2306, 7, "<m_CouponRateStr><m_MatStr><m_MktValueStr><m_TaxRateStr>",
     "If the bond currently sells for <m_MktValueStr>, what is the after-tax cost of debt? Assume "
     "that the effective tax rate is <m_TaxRateStr>."},
    {2306, 8, "<m_MatStr><m_MktValueStr><m_CouponStr><m_TaxRateStr>",
     "What is <corporation>'s after-tax cost of debt assuming an effective tax rate of "
     "<m_TaxRateStr>?"},
    {2307, 3, "<m_MktValueStr><m_DebtFlotStr><m_MatStr><m_CouponStr><m_TaxRateStr>",
     "What is the after-tax cost of debt for <corporation>? Assume that the tax rate is "
     "<m_TaxRateStr>."},
    {2307, 4, "<m_MatStr><m_MktValueStr><m_CouponStr><m_TaxRateStr><m_DebtFlotStr>",
     "Find the after-tax cost of debt assuming a tax rate of <m_TaxRateStr> and flotation costs "
     "of <m_DebtFlotStr> of bond price."},
    {2307, 5, "<m_MatStr><m_MktValueStr><m_DebtFlotStr><m_CouponRateStr><m_TaxRateStr>",
     "What is the after-tax cost of debt if the appropriate tax rate is <m_TaxRateStr>?"},
    {2307, 6, "<m_MatStr><m_CouponStr><m_DebtFlotStr><m_MktValueStr><m_TaxRateStr>",
     "What is the after-tax cost of debt if the appropriate tax rate is <m_TaxRateStr>?"},
    {2307, 7, "<m_CouponRateStr><m_MatStr><m_MktValueStr><m_TaxRateStr><m_DebtFlotStr>",
     "If the bond currently sells for <m_MktValueStr>, what is the after-tax cost of debt? Assume "
     "that the tax rate is <m_TaxRateStr> and flotation costs are <m_DebtFlotStr> of bond price."},
    {2307, 8, "<m_MatStr><m_MktValueStr><m_CouponStr><m_TaxRateStr><m_DebtFlotStr>",
     "What is <corporation>'s after-tax cost of debt assuming a tax rate of <m_TaxRateStr> and "
     "flotation costs of <m_DebtFlotStr> of bond price?"},
    {2308, 2, "<m_CapDStr><m_CostEStr><m_PreCostDStr><m_TaxRateStr>", "What is the WACC?"},
    {2308, 3, "<m_CapEStr><m_CapDStr><m_CostEStr><m_PreCostDStr><m_TaxRateStr>",
     "With a marginal tax rate of <m_TaxRateStr>, what is the WACC?"},
    {2308, 5, "<m_CapEStr><m_CapDStr><m_CostEStr><m_CostDStr>",
     "What is the WACC for <corporation>?"},
    {2308, 6, "<m_CostEStr><m_CostDStr><m_CapDStr>",
     "What is the weighted average cost of capital?"},
    {2308, 7, "<m_DByEStr><m_CostEStr><m_PreCostDStr><m_TaxRateStr>",
     "What is the WACC for <corporation>?"},
    {2308, 8, "<m_DByEStr><m_CostEStr><m_CostDStr>", "What is the WACC for <corporation>?"},
    {2308, 9, "<m_DByEStr><m_CostEStr><m_CostDStr>", "What is the WACC?"},
    {2309, 2,
     "<m_CostEStr><m_PreCostDStr><m_CostPStr><m_TaxRateStr><m_CapEStr><m_CapPStr><m_CapDStr>",
     "With a tax rate of <m_TaxRateStr>, and a capital structure of <m_CapEStr> common, "
     "<m_CapPStr> preferred, and <m_CapDStr> debt, what is the WACC?"},
    {2309, 3,
     "<m_CostEStr><m_CostPStr><m_PreCostDStr><m_TaxRateStr><m_CapEStr><m_CapPStr><m_CapDStr>",
     "What is the WACC?"},
    {2309, 5, "<m_CapEStr><m_CapPStr><m_CapDStr><m_CostEStr><m_CostPStr><m_CostDStr>",
     "What is the WACC for <corporation>?"},
    {2309, 6, "<m_CostEStr><m_CostPStr><m_CostDStr><m_CapDStr><m_CapPStr>",
     "What is the weighted average cost of capital?"},
    {2310, 2, "<m_WACCStr><m_CapDStr><m_CostEStr><m_TaxRateStr>",
     "What is the pre-tax cost of debt for <corporation>?"},
    {2310, 3, "<m_CapEStr><m_CapDStr><m_CostE%><m_WACCStr><m_TaxRateStr>",
     "With a marginal tax rate of <m_TaxRateStr>, what is the pre-tax cost of debt?"},
    {2311, 2, "<m_CapEStr><m_CapDStr><m_CostEStr><m_WACCStr>",
     "What is the after-tax cost of debt?"},
    {2311, 3, "<m_WACCStr><m_CostEStr><m_CapDStr>", "What is the after-tax cost of debt?"},
    {2312, 2, "<m_CapDStr><m_WACCStr><m_PreCostDStr><m_TaxRateStr>",
     "What is the cost of equity under the new capital structure?"},
    {2312, 3, "<m_OldDByEStr><m_CapEStr><m_CapDStr><m_TaxRateStr><m_WACCStr><m_PreCostDStr>",
     "What will be the new cost of equity capital?"},
    {2313, 2, "<m_WACCStr><m_CapDStr><m_CostEStr><m_PreCostDStr>",
     "What is the effective tax rate for <corporation>?"},
    {2313, 3, "<m_WACCStr><m_CostEStr><m_PreCostDStr><m_CapDStr>",
     "What is the marginal tax rate for your firm?"},
};

TEST_F(CostOfCapitalWordings, FurtherWordingsGiveTheirFiguresInOrderAndEndWithTheirQuestion) {
    // The corporation is named as often as the next test counts, wherever the setting puts it.
    for (const FurtherWording& w : kClosing) {
        SCOPED_TRACE(testing::Message() << w.id << " wording " << w.wording);
        // Question builds the text for the fixture problem at the given id and wording.
        const std::string text = Question(w.id, w.wording);
        ASSERT_NO_FATAL_FAILURE(ExpectGivesInOrderAndAsks(text, w, "<corporation>"));
        // No sentence break with two blanks, at least one with one: each text has two or more
        // sentences, spaced singly.
        EXPECT_EQ(SentenceBreaks(text, 2), 0) << "one blank between sentences: " << text;
        EXPECT_GE(SentenceBreaks(text, 1), 1) << text;
    }
    EXPECT_TRUE(dialogs.Shown().empty());
}

// The wordings whose question opens the text: the question first, then the figures in order.
const FurtherWording kOpening[] = {
    {2305, 2, "<m_MktValueStr><m_CouponStr><m_MatStr>",
     "Find the pre-tax cost of debt for <corporation>."},
    {2306, 2, "<m_MktValueStr><m_CouponStr><m_MatStr><m_TaxRateStr>",
     "Find the after-tax cost of debt for <corporation>."},
    {2307, 2, "<m_MktValueStr><m_CouponStr><m_MatStr><m_DebtFlotStr><m_TaxRateStr>",
     "Find the after-tax cost of debt for <corporation>."},
    {2308, 4, "<m_CapEStr><m_CapDStr><m_CostEStr><m_CostDStr>", "Find the WACC for <corporation>."},
    {2308, 10, "<m_DByEStr><m_CostEStr><m_CostDStr>", "Find the WACC for <corporation>."},
    {2309, 4, "<m_CapEStr><m_CapDStr><m_CostEStr><m_CostDStr><m_CostPStr>",
     "Find the WACC for <corporation>."},
};

TEST_F(CostOfCapitalWordings, WordingsThatOpenWithTheTaskGiveTheirFiguresAfterIt) {
    for (const FurtherWording& w : kOpening) {
        SCOPED_TRACE(testing::Message() << w.id << " wording " << w.wording);
        const std::string text = Question(w.id, w.wording);
        // The opening question with its placeholders replaced by the fixture's text.
        const std::string asks = Fill(w.asks);
        ASSERT_GT(text.size(), asks.size());
        // The text must start with the question itself.
        EXPECT_EQ(text.substr(0, asks.size()), asks);
        // The rest, read as a closing wording with no question, gives the figures in order.
        std::size_t previous = asks.size();
        for (const std::string& placeholder : test::Placeholders(w.gives)) {
            // The search starts after the opening question, so a figure named in it is not taken
            // for one given later.
            const std::size_t at = text.find(Insert(placeholder), asks.size());
            ASSERT_NE(at, std::string::npos) << placeholder << ": " << text;
            // Each figure must sit at or after the one before, starting just past the question.
            EXPECT_GE(at, previous) << placeholder << " out of order: " << text;
            previous = at;
        }
        EXPECT_EQ(SentenceBreaks(text, 2), 0) << text;
        // The figures follow the question, so the text ends with a full stop instead of "?".
        EXPECT_EQ(text.back(), '.');
    }
}

// How often each wording names the corporation; wordings that name none speak of "your firm",
// "your company" or a bond with no issuer.
TEST_F(CostOfCapitalWordings, EachWordingNamesTheCorporationAsOftenAsItsSettingSays) {
    // Rows are padded with zeros to 11 columns, the largest wording count (2308); only the first
    // WordingsOf(id) entries of a row are read.
    const std::size_t times[][11] = {
        {1, 1, 2, 2, 3},                   // 2300
        {1, 2, 1},                         // 2301
        {1, 2, 1},                         // 2302
        {1, 2, 1},                         // 2303
        {1, 2, 1},                         // 2304
        {1, 1, 2, 0, 1, 0, 1, 2},          // 2305
        {1, 1, 2, 0, 1, 0, 1, 2},          // 2306
        {1, 1, 2, 0, 1, 0, 1, 2},          // 2307
        {2, 1, 0, 1, 2, 0, 2, 2, 1, 1, 2}, // 2308
        {1, 1, 0, 1, 2, 0},                // 2309
        {2, 2, 0},                         // 2310
        {1, 2, 0},                         // 2311
        {1, 0, 2},                         // 2312
        {2, 2, 0},                         // 2313
    };
    for (std::int16_t id = 2300; id <= 2313; ++id) {
        for (std::int16_t w = 1; w <= WordingsOf(id); ++w) {
            SCOPED_TRACE(testing::Message() << id << " wording " << w);
            const std::string text = Question(id, w);
            // For example 2308 wording 1 names the corporation twice, once in each of its first
            // and last sentences.
            EXPECT_EQ(test::Count(text, Insert("<corporation>")), times[id - 2300][w - 1]);
        }
    }
}

// A cost of equity of 16.40 % reads 16.4% where the boss wrote it down, 16.40% elsewhere.
TEST_F(CostOfCapitalWordings, TheBossWritesTheCostOfEquityAsAPlainNumber) {
    // Wording 3 quotes the cost of equity through "<m_CostE%>", giving "16.4%" where other
    // wordings give "16.40%".
    EXPECT_NE(Question(2310, 3).find("the cost of equity is 16.4% and"), std::string::npos);
    EXPECT_NE(Question(2310, 1).find("16.40%"), std::string::npos);
    // With a whole cost of equity the plain form drops the decimals altogether, to "16%".
    problem.m_CostE = 16.0f;
    problem.FormatForVars();
    EXPECT_NE(Question(2310, 3).find("the cost of equity is 16% and"), std::string::npos);
}

TEST_F(CostOfCapitalWordings, EveryWordingIsATextAndAskedAgainTheSame) {
    for (std::int16_t id = 2300; id <= 2313; ++id) {
        // Each id is checked alone, over all of its wordings.
        const std::int16_t ids[] = {id};
        ExpectAskedAgainTheSameWithoutDraws(ids, WordingsOf(id));
    }
    EXPECT_TRUE(dialogs.Shown().empty());
}

// A wording number the sub-topic does not have: a plain box and no text; an id outside the class
// gives no text and says nothing.
TEST_F(CostOfCapitalWordings, AWordingOutsideTheCountGivesAPlainBoxAndNoText) {
    // The box for a wording number outside an id's count, shown with the program's title.
    const Message incorrect{"Incorrect problem number", kProgramTitle};
    for (std::int16_t id = 2300; id <= 2313; ++id) {
        // Both wording 0 and one past the count must yield no text and this one box.
        ExpectNoTextAndShown(id, 0, {incorrect});
        ExpectNoTextAndShown(id, static_cast<std::int16_t>(WordingsOf(id) + 1), {incorrect});
    }
    // Ids just outside the class, above and below it, yield no text and show no box.
    ExpectNoTextAndShown(2314, 1, {});
    ExpectNoTextAndShown(2299, 1, {});
}

} // namespace
} // namespace marovin::ccc_wordings_test
