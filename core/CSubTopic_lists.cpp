// The fixed lists of the sub-topic catalogue. The sub-topic window and the test summary show
// the titles exactly as they stand here, trailing blanks included. No template
// id may stand in two of the topic lists, or GetTemplateName would name the wrong topic.

#include "core/CSubTopic.h"

namespace marovin {
namespace c_sub_topic_lists {
namespace {

// One line per sub-topic: {template id, level, title}.
// clang-format off

// --- Lists selected by topic number -------------------------------------------------------

constexpr CatalogueEntry kSingleCashFlows[] = {
    {1500, 1, "Future Value of a Single Cash Flow I"},
    {1501, 2, "Future Value of a Single Cash Flow II"},
    {1502, 1, "Present Value of a Single Cash Flow I"},
    {1503, 2, "Present Value of a Single Cash Flow II"},
    {1504, 3, "Single Cash Flow: Solving for Discount Rate"},
    {1505, 3, "Single Cash Flow: Solving for APR"},
    {1506, 4, "Single Cash Flow: Solving for EAR"},
};

// 2113 and 2112 are served by the stock-valuation templates but belong here.
constexpr CatalogueEntry kFiniteCashFlows[] = {
    {1600, 1, "Future Value of an Annuity I"},
    {1601, 2, "Future Value of an Annuity II"},
    {1604, 3, "Future Value of an Annuity III"},
    {1605, 3, "Future Value of an Annuity IV"},
    {1612, 0, "Future Value of an Annuity Due"},
    {2113, 0, "Future Value of Unequal Cash Flows"},
    {1602, 1, "Present Value of an Annuity I"},
    {1603, 2, "Present Value of an Annuity II"},
    {1606, 3, "Present Value of an Annuity III"},
    {1607, 3, "Present Value of an Annuity IV"},
    {1613, 0, "Present Value of an Annuity Due"},
    {2112, 0, "Present Value of Unequal Cash Flows"},
    {1608, 3, "Annuities: Solving for Discount Rate"},
    {1609, 4, "Annuities: Solving for EAR"},
    {1611, 5, "Annuities: Solving for Time"},
    {1610, 5, "Annuities: Solving for Payment"},
};

// 1705 and 1706 are served by the stock-valuation templates but belong here.
constexpr CatalogueEntry kInfiniteCashFlows[] = {
    {1700,  1, "Present Value of a Perpetuity I"},
    {1701,  1, "Present Value of a Perpetuity II"},
    {17202, 2, "Present Value of a Growth Perpetuity I"},
    {1703,  2, "Present Value of a Growth Perpetuity II"},
    {1705,  1, "Present Value of Mixed Cash Flows I"},
    {1706,  2, "Present Value of Mixed Cash Flows II"},
    {1704,  3, "Perpetuities: Solving for Discount Rate"},
};

// Topic 4, the longest list: 30 sub-topics in three id blocks, 1000-1007, 1100-1107 and 1200-1213.
// The further lists reuse these ids under other titles. InitFromTopic reads only the topic lists,
// so GetTemplateName still returns the titles given here. Entry 1209 has level 0 and so shows
// green, like a header.
constexpr CatalogueEntry kBondValuation[] = {
    {1000, 1, "Estimating Bond Value"},
    {1006, 2, "Estimating Coupon Payment"},
    {1007, 3, "Estimating Coupon Rate"},
    {1001, 2, "Percent Price Quote of a Bond"},
    {1002, 1, "Valuing Zero Coupon Bonds"},
    {1003, 2, "The Clean Price of a Bond"},
    {1004, 2, "Accrued Interest on a Bond"},
    {1005, 3, "The Full Price on a Bond"},
    {1100, 1, "Current Yield of a Bond"},
    {1101, 2, "Yield to Maturity of a Bond"},
    {1102, 1, "Equivalent Annual Yield of a Bond"},
    {1103, 2, "Yield to Call of a Bond"},
    {1104, 2, "Yield to Worst of a Bond"},
    {1105, 3, "Total Return to Maturity of a Bond"},
    {1106, 2, "Sale Price of a Bond at Investment Horizon"},
    {1107, 3, "Total Return to Horizon of a Bond"},
    {1200, 1, "Price Value of a Basis Point"},
    {1201, 2, "Percent Price Change of a Basis Point"},
    {1202, 1, "Macaulay's Duration"},
    {1203, 2, "Modified Duration"},
    {1204, 3, "Annualized Duration"},
    {1205, 1, "Percent Price Change using Modified Duration"},
    {1206, 2, "Dollar Price Change using Modified Duration"},
    {1207, 1, "Convexity "},
    {1208, 2, "Convexity in Years"},
    {1209, 0, "Percent Price Change using Duration and Convexity"},
    {1210, 1, "Approximate Duration I"},
    {1211, 2, "Approximate Duration II"},
    {1212, 1, "Approximate Convexity I"},
    {1213, 2, "Approximate Convexity II"},
};

// Topic 5: ids 2100-2111 in order, with levels alternating between 2 and 3 from the fifth entry
// on. The next ids, 2112 and 2113, stand in topic 2's list instead.
constexpr CatalogueEntry kStockValuation[] = {
    {2100, 1, "Valuing Stock with Constant Growth I"},
    {2101, 2, "Valuing Stock with Constant Growth II"},
    {2102, 1, "Valuing Stock with Constant Growth III"},
    {2103, 2, "Valuing Stock with Constant Growth IV"},
    {2104, 2, "Valuing Stock with Supernormal Growth I"},
    {2105, 3, "Valuing Stock with Supernormal Growth II"},
    {2106, 2, "Valuing Stock with Supernormal Growth III"},
    {2107, 3, "Valuing Stock with Supernormal Growth IV"},
    {2108, 2, "Estimating Stock Yield I"},
    {2109, 3, "Estimating Stock Yield II"},
    {2110, 2, "Estimating Stock Growth I"},
    {2111, 3, "Estimating Stock Growth II"},
};

// Topic 6: every entry has level 1, so all show green. Ids run from 2200 to 2212, but 2204 comes
// before 2203, putting each variance beside its standard deviation.
constexpr CatalogueEntry kPortfolioDiversification[] = {
    {2200, 1, "Expected Return with Two States"},
    {2201, 1, "Expected Return with Three States"},
    {2202, 1, "Return Variance with Two States"},
    {2204, 1, "Std Deviation of Returns with Two States"},
    {2203, 1, "Return Variance with Three States"},
    {2205, 1, "Std Deviation of Returns with Three States"},
    {2206, 1, "Return Covariance: Two States"},
    {2207, 1, "Return Covariance: Three States"},
    {2208, 1, "Portfolio Expected Returns: Two States"},
    {2209, 1, "Portfolio Expected Returns: Three States"},
    {2210, 1, "Solving for Expected Returns to a Stock in a Portfolio"},
    {2211, 1, "Portfolio Variance: Two Stocks"},
    {2212, 1, "Portfolio Variance: Two Stocks with Correlation"},
};

// Topic 7: every level is 0, the level headers carry too. LevelColor therefore shows the whole
// list green, and LevelAdjusted reports 0 for each of its nine check boxes.
constexpr CatalogueEntry kCapm[] = {
    {2000, 0, "CAPM: Solving for Riskfree Rate"},
    {2001, 0, "CAPM: Solving for Market Rate"},
    {2002, 0, "CAPM: Solving for Market Risk Premium"},
    {2003, 0, "CAPM: Solving for Expected Return"},
    {2004, 0, "CAPM: Solving for Stock Beta"},
    {2005, 0, "CAPM: Marking a Buy/Sell Decision"},
    {2006, 0, "CAPM: Portfolio Beta with Two Stocks"},
    {2007, 0, "CAPM: Portfolio Beta with Three Stocks"},
    {2008, 0, "CAPM: Finding Asset Beta given Portfolio Beta"},
};

// Topic 8: 14 entries, all at level 0. The padded titles differ in their trailing blanks, which
// the windows show unchanged; lookups compare ids, not titles, so the padding does not affect
// them.
constexpr CatalogueEntry kCostOfCapital[] = {
    {2300, 0, "Cost of Equity I   "},
    {2301, 0, "Cost of Equity II   "},
    {2302, 0, "Cost of Equity III "},
    {2303, 0, "Cost of Equity IV  "},
    {2304, 0, "Cost of Equity V   "},
    {2305, 0, "Cost of Debt I   "},
    {2306, 0, "Cost of Debt II  "},
    {2307, 0, "Cost of Debt III  "},
    {2308, 0, "Weighted Average Cost of Capital I"},
    {2309, 0, "Weighted Average Cost of Capital II"},
    {2310, 0, "WACC and Capital Structure I"},
    {2311, 0, "WACC and Capital Structure II"},
    {2312, 0, "WACC and Capital Structure III"},
    {2313, 0, "WACC and Capital Structure IV"},
};

// Topic 9: 15 entries, all at level 1. The order follows the titles, so 2403 sits between 2400 and
// 2401.
constexpr CatalogueEntry kProjectValuation[] = {
    {2400, 1, "Net Present Value I"},
    {2403, 1, "Net Present Value II"},
    {2401, 1, "Net Present Value III"},
    {2402, 1, "Net Present Value IV"},
    {2404, 1, "Project NPV I"},
    {2405, 1, "Project NPV II"},
    {2406, 1, "Project NPV III"},
    {2407, 1, "Internal Rate of Return I"},
    {2408, 1, "Internal Rate of Return II"},
    {2409, 1, "Internal Rate of Return III"},
    {2410, 1, "Internal Rate of Return IV"},
    {2411, 1, "Profitability Index I"},
    {2412, 1, "Profitability Index II"},
    {2413, 1, "Equivalent Annual Costs I"},
    {2414, 1, "Equivalent Annual Costs II"},
};

// Topic 10, the last number InitFromTopic accepts: 12 entries at level 1. With all ten topics
// chosen once, the catalogue holds 135 sub-topics and 10 headers, 145 of the 200 entries
// kMaxEntries allows.
constexpr CatalogueEntry kFinancialStatementAnalysis[] = {
    {2500, 1, "EPS     "},
    {2501, 1, "Net Income"},
    {2502, 1, "EBIT       "},
    {2503, 1, "Gross Profit"},
    {2504, 1, "Cash Flow"},
    {2505, 1, "Inventory Turnover"},
    {2506, 1, "Current Ratio"},
    {2507, 1, "Net Working Capital"},
    {2508, 1, "Quick Ratio"},
    {2509, 1, "Total Debt to Assets Ratio"},
    {2510, 1, "Total Debt to Equity"},
    {2511, 1, "Return on Equity"},
};

// --- Lists no topic number selects ----------------------------------------------------------

constexpr CatalogueEntry kFurtherBondValuation[] = {
    {1000, 1, "Estimating Bond Value"},
    {1001, 2, "Percent Price Quote of a Bond"},
    {1002, 1, "Valuing Zero Coupon Bonds"},
    {1003, 2, "Pricing a Bond Between Coupon Dates"},
    {1004, 2, "Estimating Accrued Interest"},
    {1005, 3, "Estimating the Full Price of a Bond"},
    {1006, 2, "Estimating Coupon Payment of a Bond"},
    {1007, 3, "Estimating Coupon Rate of a Bond"},
};

// Same ids and levels as topic 4's 1200-1213 block, with the titles of 1201, 1208 and 1209 worded
// differently.
constexpr CatalogueEntry kBondPriceVolatility[] = {
    {1200, 1, "Price Value of a Basis Point"},
    {1201, 2, "Percent Price Change"},
    {1202, 1, "Macaulay's Duration"},
    {1203, 2, "Modified Duration"},
    {1204, 3, "Annualized Duration"},
    {1205, 1, "Percent Price Change using Modified Duration"},
    {1206, 2, "Dollar Price Change using Modified Duration"},
    {1207, 1, "Convexity "},
    {1208, 2, "Annual Convexity"},
    {1209, 0, "Percent Price Change Using Duration and Convexity"},
    {1210, 1, "Approximate Duration I"},
    {1211, 2, "Approximate Duration II"},
    {1212, 1, "Approximate Convexity I"},
    {1213, 2, "Approximate Convexity II"},
};

// Same ids and levels as topic 4's 1100-1107 block. The titles differ in capitals and, for 1103,
// 1104 and 1106, in wording.
constexpr CatalogueEntry kMeasuringBondYield[] = {
    {1100, 1, "Current Yield of a Bond"},
    {1101, 2, "Yield To Maturity of a Bond"},
    {1102, 1, "Equivalent Annual Yield of a Bond"},
    {1103, 2, "Yield To Call of a Callable Bond"},
    {1104, 2, "Yield To Worst of a Callable Bond"},
    {1105, 3, "Total Return To Maturity of a Bond"},
    {1106, 2, "Sale Price at Horizon of a Bond"},
    {1107, 3, "Total Return To Horizon of a Bond"},
};

// The three cash-flow topic lists merged in their order, 24 entries. It leaves out 1612, 1613,
// 2112 and 2113 of topic 2 and 1705 and 1706 of topic 3; the shared entries keep their titles and
// levels.
constexpr CatalogueEntry kCashFlowAnalysis[] = {
    {1500,  1, "Future Value of a Single Cash Flow I"},
    {1501,  2, "Future Value of a Single Cash Flow II"},
    {1502,  1, "Present Value of a Single Cash Flow I"},
    {1503,  2, "Present Value of a Single Cash Flow II"},
    {1504,  3, "Single Cash Flow: Solving for Discount Rate"},
    {1505,  3, "Single Cash Flow: Solving for APR"},
    {1506,  4, "Single Cash Flow: Solving for EAR"},
    {1600,  1, "Future Value of an Annuity I"},
    {1601,  2, "Future Value of an Annuity II"},
    {1604,  3, "Future Value of an Annuity III"},
    {1605,  3, "Future Value of an Annuity IV"},
    {1602,  1, "Present Value of an Annuity I"},
    {1603,  2, "Present Value of an Annuity II"},
    {1606,  3, "Present Value of an Annuity III"},
    {1607,  3, "Present Value of an Annuity IV"},
    {1608,  3, "Annuities: Solving for Discount Rate"},
    {1609,  4, "Annuities: Solving for EAR"},
    {1611,  5, "Annuities: Solving for Time"},
    {1610,  5, "Annuities: Solving for Payment"},
    {1700,  1, "Present Value of a Perpetuity I"},
    {1701,  1, "Present Value of a Perpetuity II"},
    {17202, 2, "Present Value of a Growth Perpetuity I"},
    {1703,  2, "Present Value of a Growth Perpetuity II"},
    {1704,  3, "Perpetuities: Solving for Discount Rate"},
};

// The four mortgage lists split the 1400 block by tens: 1400-1406 pass-through, 1410-1414 loans,
// 1420-1424 collateralization and 1430-1436 analysis. No topic list holds any of these ids.
constexpr CatalogueEntry kMortgageLoans[] = {
    {1410, 1, "Payment to Income Ratio"},
    {1411, 1, "Loan to Value Ratio"},
    {1412, 3, "Monthly Mortgage Payment"},
    {1413, 3, "Monthly Interest Payment"},
    {1414, 3, "Outstanding Mortgage Balance"},
};

// Ids 1400-1406 in order; they come before the loan ids by number but after them in kFurtherLists.
constexpr CatalogueEntry kMortgagePassThrough[] = {
    {1400, 1, "Single Monthly Mortality Rate"},
    {1401, 2, "SMM Given Variable CPR"},
    {1402, 1, "SMM Given CPR and PSA"},
    {1403, 2, "Monthly Mortgage Pass-through Payment"},
    {1404, 2, "Monthly Pass-through Interest payment"},
    {1405, 3, "Monthly Pass-through Prepayment"},
    {1406, 2, "Monthly Pass-through Cash Flow"},
};

// Four entries at level 3 and one at level 2, so four show red and one yellow.
constexpr CatalogueEntry kCollateralization[] = {
    {1420, 3, "Sequential Pay Tranches I"},
    {1421, 3, "Sequential Pay Tranches II"},
    {1422, 2, "Sequential Pay Tranches III"},
    {1423, 3, "Accrual Bonds I "},
    {1424, 3, "Accrual Bonds II "},
};

// Ids 1800-1813 in order, 14 entries; the 1800 block appears in no topic list.
constexpr CatalogueEntry kEmbeddedOptions[] = {
    {1800, 1, "Yield to Call of an Option Embedded Bond"},
    {1801, 1, "Yield to Worst of an Option Embedded Bond"},
    {1802, 2, "Market Duration of a Callable Bond"},
    {1803, 2, "Market Convexity of a Callable Bond"},
    {1804, 1, "Delta of a Callable Bond"},
    {1805, 2, "Gamma of Callable Bond"},
    {1806, 3, "Call Option Price Given Underlying Parameters"},
    {1807, 3, "Call Option Price Given Volatility and Growth"},
    {1808, 3, "Callable Bond Price Given Underlying Parameters"},
    {1809, 3, "Callable Bond Price Given Volatility and Growth"},
    {1810, 2, "Intrinsic Value of an Option"},
    {1811, 3, "Time Value of an Option"},
    {1812, 2, "Option Adjusted Duration"},
    {1813, 2, "Option Adjusted Convexity"},
};

// Ids 1430-1436. Entry 1431 shares its title with 1202 of topic 4, so a title alone does not tell
// the two apart.
constexpr CatalogueEntry kMortgageBackedAnalysis[] = {
    {1430, 1, "Cash Flow Yield"},
    {1431, 1, "Macaulay's Duration"},
    {1432, 2, "Average Life of a Mortgage"},
    {1433, 3, "Total Return I"},
    {1434, 3, "Total Return II"},
    {1435, 3, "Effective Duration"},
    {1436, 3, "Effective Convexity"},
};

constexpr CatalogueEntry kTermStructure[] = {
    {1300, 1, "Yield Spread"},
    {1301, 1, "Relative Yield Spread"},
    {1302, 1, "Yield Ratio  "},
    {1303, 1, "After-Tax Yield  "},
    {1304, 1, "Equivalent Taxable Yield"},
    {1305, 2, "Estimating Spot Rate 1"},
    {1306, 3, "Estimating Spot Rate 2"},
    {1307, 3, "Estimating Spot Rate 3"},
    {1308, 2, "Arbitrage Opportunities 1"},
    {1309, 3, "Arbitrage Opportunities 2"},
    {1310, 3, "Arbitrage Opportunities 3"},
    {1311, 3, "Forward Rates I"},
    {1312, 3, "Forward Rates II"},
    {1313, 3, "Forward Rates III"},
    {1314, 2, "Forward Rates IV"},
    {1315, 2, "Forward Rates V"},
};

// clang-format on

constexpr CatalogueList kTopicLists[] = {
    {"Single Cash Flows", kSingleCashFlows},
    {"Finite Cash Flows", kFiniteCashFlows},
    {"Infinite Cash Flows", kInfiniteCashFlows},
    {"Bond Valuation", kBondValuation},
    {"Stock Valuation", kStockValuation},
    {"Portfolio Diversification", kPortfolioDiversification},
    {"CAPM", kCapm},
    {"Cost of Capital", kCostOfCapital},
    {"Project Valuation", kProjectValuation},
    {"Financial Statement Analysis", kFinancialStatementAnalysis},
};

// Ten lists in the same CatalogueList form as the topic lists. The first header repeats topic 4's
// "Bond Valuation", so a header title by itself does not tell a further list from topic 4.
constexpr CatalogueList kFurtherLists[] = {
    {"Bond Valuation", kFurtherBondValuation},
    {"Bond Price Volatility", kBondPriceVolatility},
    {"Measuring Bond Yield", kMeasuringBondYield},
    {"Cash Flow Analysis", kCashFlowAnalysis},
    {"Mortgage Loans", kMortgageLoans},
    {"Mortgage Pass-Through Securities", kMortgagePassThrough},
    {"Collateralization of Mortgage-Backed Securities", kCollateralization},
    {"Analysis of Bonds with Embedded Options", kEmbeddedOptions},
    {"Analyis of Mortgage-Backed Securities", kMortgageBackedAnalysis},
    {"Bond Yield and Term Structure", kTermStructure},
};

} // namespace
} // namespace c_sub_topic_lists

// Returns a view of a static array that stays valid for the whole run. Its size, 10, bounds the
// topic numbers AppendTopic accepts.
std::span<const CatalogueList> CSubTopic::TopicLists() {
    return c_sub_topic_lists::kTopicLists;
}

// Also a view of a static array. InitFromTopic reads only TopicLists, so these lists never enter
// the catalogue it builds.
std::span<const CatalogueList> CSubTopic::FurtherLists() {
    return c_sub_topic_lists::kFurtherLists;
}

} // namespace marovin
