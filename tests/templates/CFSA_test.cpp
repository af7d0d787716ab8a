/*
 * Tests the financial-statement problem template. The static ratio and tax functions are checked
 * against figures worked by hand and against a bracket-by-bracket schedule. Problems are then
 * drawn from scripted or seeded uniform numbers: each statement takes kDrawsPerStatement numbers
 * and the corporation takes one more, after the statement that is kept. The shared checkers
 * confirm that every drawn statement balances, sits on its lattices and holds whole dollars that
 * add up exactly. The last groups check how each id formats its answers, the byte layout of a
 * written record, and that a record read back rebuilds the same problem and question.
 */
#include "templates/corporate/CFSA.h"

#include "core/CNameList.h"
#include "platform/Numbers.h"
#include "support/MarovinTest.h"
#include "support/TempFolder.h"
#include "templates/DrawTest.h"
#include "templates/RecordTest.h"
#include "templates/TestableCFSA.h"

#include <cmath>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace marovin::cfsa_test {
namespace {

using test::CountingRandom;
using test::kTop;
using test::OnGrid;
using test::Options;
using test::RoundTrip;
using test::TestableCFSA;

// The twelve ids form one family; each asks for one figure from the same statements, in the order
// of the answers array below.
constexpr std::int16_t kFirstId = 2500;
constexpr std::int16_t kLastId = 2511;
// One full statement draw takes this many numbers. The corporation's draw comes after it, so a
// problem that needs no redraw takes 25 numbers.
constexpr int kDrawsPerStatement = 24;

// The tolerance is relative to the expected value but never falls below 2e-6 absolute. For an
// expected 1,950,000 it allows a difference of 3.9.
void ExpectNearRelative(double actual, double expected, const char* what) {
    EXPECT_NEAR(actual, expected, 2e-6 * std::max(1.0, std::abs(expected))) << what;
}

// --- Ratios and the tax schedule ------------------------------------------------------------

class FSAProcedures : public test::MarovinTest {};

// Each static Calc function is fed round figures whose result can be checked by hand. This
// includes an EPS that goes negative once preferred dividends exceed net income.
TEST_F(FSAProcedures, RatiosOfHandFigures) {
    struct Figure {
        const char* what;
        double actual;
        double expected;
    };
    const Figure figures[] = {
        {"EPS: ($500,000 - $20,000) / 240,000 shares", CFSA::CalcEPS(500000, 20000, 240000), 2.0},
        {"EPS below the preferred dividends", CFSA::CalcEPS(10000, 30000, 100000), -0.2},
        {"turnover: $1,200,000 of sales on $300,000 of inventory",
         CFSA::CalcInvTurnover(1200000, 300000), 4.0},
        {"current ratio 900 / 600", CFSA::CalcCurrentRatio(900000, 600000), 1.5},
        {"working capital 900 - 600", CFSA::CalcWorkCapital(900000, 600000), 300000},
        {"quick ratio (100 + 50 + 150) / 600", CFSA::CalcQuickRatio(100000, 50000, 150000, 600000),
         0.5},
        {"debt to assets (600 + 400) / 4,000", CFSA::CalcTotalDebtAssetsRatio(600000, 400000, 4e6),
         0.25},
        {"debt to equity (600 + 400) / 2,500", CFSA::CalcTotalDebtEquity(600000, 400000, 2.5e6),
         0.4},
        {"return on equity 300 / 2,500", CFSA::CalcReturnOnEquity(300000, 2.5e6), 0.12},
    };
    // The tolerance is relative here too, so ratios near 1 and dollar sums near 300,000 are held
    // to the same precision.
    for (const Figure& f : figures) {
        SCOPED_TRACE(f.what);
        EXPECT_NEAR(f.actual, f.expected, 1e-6 * std::max(1.0, std::abs(f.expected)));
    }
}

// The schedule written out bracket by bracket: the tax on the bracket's floor plus the rate on
// what lies above it.
double ScheduleTax(double income, bool topOnly) {
    // Each row gives a bracket's floor, its marginal rate and the whole tax owed on income up to
    // that floor.
    struct Row {
        double floor;
        double rate;
        double taxBelow;
    };
    // The rows run from the highest floor down, so the first floor the income exceeds picks its
    // bracket.
    const Row rows[] = {{18333333, 0.35, 6416666.54}, {15000000, 0.38, 5150000},
                        {10000000, 0.35, 3400000},    {335000, 0.34, 113900},
                        {100000, 0.39, 22250},        {75000, 0.34, 13750},
                        {50000, 0.25, 7500}};
    for (const Row& r : rows) {
        // The comparison is strict, so an income exactly at a floor is taxed in the bracket below.
        // For 75,000 that gives 0.25 × 25,000 + 7,500 = 13,750, which matches the next row's
        // taxBelow, so the schedule has no jump there.
        if (income > r.floor) {
            const double part = r.rate * (income - r.floor);
            // topOnly returns only the part above the floor. For 175,500 that is 0.39 × 75,500 =
            // 29,445, and the full tax adds 22,250 to give 51,695.
            return topOnly ? part : part + r.taxBelow;
        }
    }
    // An income at or below 50,000 falls through every row and pays a flat 15%. A negative income
    // falls through as well, giving a negative tax, so -1,000 yields -150.
    return 0.15 * income;
}

TEST_F(FSAProcedures, TheTaxScheduleTaxesEachBracketAtItsRateAndTopsAreInclusive) {
    // The incomes sit on each floor and one dollar above it, which exercises the strict comparison
    // on both sides of every bracket boundary.
    for (const double income :
         {-1000.0, 0.0, 1.0, 50000.0, 50001.0, 75000.0, 75001.0, 100000.0, 175500.0, 335000.0,
          335001.0, 1e6, 1e7, 1.0000001e7, 1.5e7, 1.6e7, 18333333.0, 18333334.0, 2e7}) {
        SCOPED_TRACE(income);
        // Both sides get the income after it is narrowed to float, so they work from the same
        // value even where float rounding moves it.
        const float x = static_cast<float>(income);
        EXPECT_NEAR(CFSA::CalcCorporateTax(x, false), ScheduleTax(x, false),
                    1e-6 * std::max(1.0, std::abs(income)));
        EXPECT_NEAR(CFSA::CalcCorporateTax(x, true), ScheduleTax(x, true),
                    1e-6 * std::max(1.0, std::abs(income)));
    }
    // The worked figure of the lowest statements.
    EXPECT_FLOAT_EQ(CFSA::CalcCorporateTax(175500.0f, false), 51695.0f);
    // This is the top-bracket part of the lowest statements' earnings before taxes.
    // TheLowestStatements below expects the same 51,695 and 29,445.
    EXPECT_FLOAT_EQ(CFSA::CalcCorporateTax(175500.0f, true), 29445.0f);
}

// --- The draw -------------------------------------------------------------------------------

// Every identity of the statements, and every ratio worked independently from the items.
void ExpectStatementsAddUp(TestableCFSA& t) {
    // Each stored float is widened to double before it is summed, so the identities are checked
    // without further float rounding.
    const auto q = [&t](int k) { return static_cast<double>(t.QuantityAt(k)); };
    using F = CFSA;
    ExpectNearRelative(q(F::kCurrentAssets),
                       q(F::kCash) + q(F::kMarketableSecurities) + q(F::kReceivables) +
                           q(F::kInventory) + q(F::kOtherCurrentAssets),
                       "current assets");
    ExpectNearRelative(q(F::kNetFixedAssets),
                       q(F::kGrossFixedAssets) + q(F::kOtherFixedAssets) -
                           q(F::kAccumulatedDepreciation),
                       "net fixed assets");
    ExpectNearRelative(q(F::kTotalAssets), q(F::kCurrentAssets) + q(F::kNetFixedAssets),
                       "total assets");
    ExpectNearRelative(q(F::kCurrentLiabilities),
                       q(F::kAccountsPayable) + q(F::kNotesPayable) + q(F::kAccruedExpenses) +
                           q(F::kOtherCurrentLiabilities),
                       "current liabilities");
    ExpectNearRelative(q(F::kShareholdersEquity),
                       q(F::kPreferredStock) + q(F::kRetainedEarnings) + q(F::kCommonStock),
                       "equity");
    ExpectNearRelative(q(F::kTotalLiabilitiesAndEquity),
                       q(F::kCurrentLiabilities) + q(F::kLongTermDebt) + q(F::kShareholdersEquity),
                       "liabilities and equity");
    ExpectNearRelative(q(F::kTotalLiabilitiesAndEquity), q(F::kTotalAssets), "the sheet balances");
    ExpectNearRelative(q(F::kGrossProfit), q(F::kSales) - q(F::kCostOfGoods), "gross profit");
    ExpectNearRelative(q(F::kEBDIT), q(F::kGrossProfit) - q(F::kGAExpenses), "EBDIT");
    ExpectNearRelative(q(F::kEBIT), q(F::kEBDIT) - q(F::kDepreciation), "EBIT");
    ExpectNearRelative(q(F::kEBT), q(F::kEBIT) - q(F::kInterest), "EBT");
    // Taxes use the flat drawn rate, not the schedule, and come to zero when earnings before taxes
    // are not positive. The half-dollar tolerance allows for rounding to the dollar.
    EXPECT_NEAR(q(F::kTaxes), q(F::kEBT) > 0 ? q(F::kTaxRate) / 100 * q(F::kEBT) : 0.0, 0.5)
        << "taxes, to the dollar";
    ExpectNearRelative(q(F::kNetIncome), q(F::kEBT) - q(F::kTaxes), "net income");
    ExpectNearRelative(q(F::kCashFlow), q(F::kNetIncome) + q(F::kDepreciation), "cash flow");
    ExpectNearRelative(q(F::kAdditionToRetainedEarnings),
                       q(F::kNetIncome) - q(F::kPrefDividends) - q(F::kCommonDividends),
                       "addition to retained earnings");
    ExpectNearRelative(q(F::kRetainedEarningsStart),
                       q(F::kRetainedEarnings) - q(F::kAdditionToRetainedEarnings),
                       "retained earnings at the start");
    // The schedule's taxes are stored alongside the flat-rate taxes. Here they must follow the
    // bracket schedule applied to the same earnings before taxes.
    ExpectNearRelative(q(F::kScheduleTax), ScheduleTax(q(F::kEBT), false), "schedule tax");
    ExpectNearRelative(q(F::kScheduleTaxTopBracket), ScheduleTax(q(F::kEBT), true), "top part");

    // Preferred dividends come off net income before it is divided among the common shares.
    ExpectNearRelative(q(F::kEPS),
                       (q(F::kNetIncome) - q(F::kPrefDividends)) / q(F::kStockOutstanding), "EPS");
    ExpectNearRelative(q(F::kInvTurnover), q(F::kSales) / q(F::kInventory), "turnover");
    ExpectNearRelative(q(F::kCurrentRatio), q(F::kCurrentAssets) / q(F::kCurrentLiabilities),
                       "current ratio");
    ExpectNearRelative(q(F::kWorkCapital), q(F::kCurrentAssets) - q(F::kCurrentLiabilities),
                       "working capital");
    ExpectNearRelative(q(F::kQuickRatio),
                       (q(F::kCash) + q(F::kMarketableSecurities) + q(F::kReceivables)) /
                           q(F::kCurrentLiabilities),
                       "quick ratio");
    // Debt for both debt ratios counts current liabilities as well as long-term debt.
    const double debt = q(F::kCurrentLiabilities) + q(F::kLongTermDebt);
    ExpectNearRelative(q(F::kTotalDebtAssetsRatio), debt / q(F::kTotalAssets), "debt to assets");
    ExpectNearRelative(q(F::kTotalDebtEquity), debt / q(F::kShareholdersEquity), "debt to equity");
    ExpectNearRelative(q(F::kReturnOnEquity), q(F::kNetIncome) / q(F::kShareholdersEquity),
                       "return on equity");
}

// Each drawn item lies on its lattice, as a multiple of the item it is drawn from taken to the
// whole dollar (or share): within half a dollar of base x (first + k x step) for a whole k.
void ExpectOnLattices(TestableCFSA& t) {
    const auto q = [&t](int k) { return static_cast<double>(t.QuantityAt(k)); };
    using F = CFSA;
    // base is the item an entry is drawn from. first, last and step give the range of multipliers
    // the draw can pick.
    struct Lattice {
        const char* what;
        double item;
        double base;
        double first;
        double last;
        double step;
    };
    const double cash = q(F::kCash);
    const double ca = q(F::kCurrentAssets);
    const double nfa = q(F::kNetFixedAssets);
    const double sales = q(F::kSales);
    // Worked on the lowest statements: cash is 1,000 × 100 = 100,000, receivables are 2.0 ×
    // 100,000 = 200,000, and gross fixed assets are 1.5 × current assets of 650,000, which is
    // 975,000. Current liabilities are checked through current assets minus them, which is drawn
    // as 10% to 40% of current assets. For example, 650,000 − 585,000 = 65,000, which is 0.10 ×
    // 650,000.
    const Lattice lattices[] = {
        {"cash", cash, 1000, 100, 300, 1},
        {"securities", q(F::kMarketableSecurities), cash, 1.0, 3.0, 0.2},
        {"receivables", q(F::kReceivables), cash, 2.0, 5.0, 0.2},
        {"inventory", q(F::kInventory), cash, 2.0, 5.0, 0.2},
        {"other current assets", q(F::kOtherCurrentAssets), cash, 0.5, 1.5, 0.1},
        {"gross fixed", q(F::kGrossFixedAssets), ca, 1.5, 2.5, 0.1},
        {"other fixed", q(F::kOtherFixedAssets), ca, 0.8, 1.5, 0.1},
        {"depreciated", q(F::kAccumulatedDepreciation), q(F::kGrossFixedAssets), 0.2, 0.6, 0.1},
        {"payables", q(F::kAccountsPayable), cash, 1.0, 2.0, 0.1},
        {"notes", q(F::kNotesPayable), cash, 0.2, 0.6, 0.1},
        {"accrued", q(F::kAccruedExpenses), cash, 0.2, 0.6, 0.1},
        {"current liabilities", ca - q(F::kCurrentLiabilities), ca, 0.10, 0.40, 0.03},
        {"long-term debt", q(F::kLongTermDebt), nfa, 0.1, 0.4, 0.1},
        {"preferred", q(F::kPreferredStock), nfa, 0.02, 0.05, 0.01},
        {"retained", q(F::kRetainedEarnings), nfa, 0.20, 0.30, 0.01},
        {"sales", sales, q(F::kTotalAssets), 0.200, 0.500, 0.001},
        {"cost of goods", q(F::kCostOfGoods), sales, 0.30, 0.50, 0.01},
        {"GA expenses", q(F::kGAExpenses), sales, 0.10, 0.20, 0.01},
        {"depreciation", q(F::kDepreciation), sales, 0.10, 0.20, 0.01},
        {"interest", q(F::kInterest), sales, 0.05, 0.10, 0.01},
        {"tax rate", q(F::kTaxRate), 1, 35, 45, 1},
        {"preferred dividends", q(F::kPrefDividends), q(F::kPreferredStock), 0.05, 0.10, 0.01},
        {"shares", q(F::kStockOutstanding), q(F::kCommonStock), 0.05, 0.10, 0.01},
        {"common dividends", q(F::kCommonDividends), q(F::kStockOutstanding), 0.05, 0.10, 0.01},
    };
    for (const Lattice& l : lattices) {
        // The nearest whole step k is recovered from the ratio, then checked two ways: the point
        // must lie within the multiplier range, and the item must be within a dollar's rounding of
        // base × point.
        const double k = std::round((l.item / l.base - l.first) / l.step);
        const double point = l.first + k * l.step;
        EXPECT_TRUE(point >= l.first - 1e-9 && point <= l.last + 1e-9) << l.what << " " << l.item;
        // Half a dollar allows for rounding the item to the dollar. The relative 1e-6 allows for
        // float storage of large items.
        EXPECT_LE(std::abs(l.item - l.base * point), 0.5 + 1e-6 * l.item)
            << l.what << " " << l.item;
    }
    // Common stock is not on any lattice, so its sign is checked on its own. In the lowest
    // statements it is 949,000, the amount left once liabilities, preferred stock and retained
    // earnings are taken from total assets.
    EXPECT_GT(q(F::kCommonStock), 0);
    EXPECT_GE(q(F::kEBT), 0);
}

// Every item of the statements is a whole number of dollars (or shares), and each total is the
// exact sum of the items it is made of: a student adding the printed lines gets the printed total.
void ExpectWholeDollarsThatAddUpExactly(TestableCFSA& t) {
    using F = CFSA;
    const auto q = [&t](int k) { return static_cast<double>(t.QuantityAt(k)); };
    // This loop depends on every dollar and share quantity lying contiguously between kCash and
    // kScheduleTaxTopBracket in the quantity numbering.
    for (int k = F::kCash; k <= F::kScheduleTaxTopBracket; ++k) {
        if (k == F::kTaxRate || k == F::kScheduleTax || k == F::kScheduleTaxTopBracket) {
            continue; // a percent, and the schedule's taxes that no question prints
        }
        EXPECT_EQ(q(k), std::round(q(k))) << "quantity " << k;
        // 16,777,216 is 2^24. Below it a float holds every whole number, so a total kept under it
        // can be stored to the dollar.
        EXPECT_LT(std::abs(q(k)), 16777216.0) << "quantity " << k << " held to the dollar";
    }
    struct Identity {
        const char* what;
        double total;
        double sum;
    };
    // Net income is also checked straight down the income statement, which ties every line from
    // sales to taxes to it.
    const Identity identities[] = {
        {"current assets", q(F::kCurrentAssets),
         q(F::kCash) + q(F::kMarketableSecurities) + q(F::kReceivables) + q(F::kInventory) +
             q(F::kOtherCurrentAssets)},
        {"net fixed assets", q(F::kNetFixedAssets),
         q(F::kGrossFixedAssets) + q(F::kOtherFixedAssets) - q(F::kAccumulatedDepreciation)},
        {"total assets", q(F::kTotalAssets), q(F::kCurrentAssets) + q(F::kNetFixedAssets)},
        {"current liabilities", q(F::kCurrentLiabilities),
         q(F::kAccountsPayable) + q(F::kNotesPayable) + q(F::kAccruedExpenses) +
             q(F::kOtherCurrentLiabilities)},
        {"equity", q(F::kShareholdersEquity),
         q(F::kPreferredStock) + q(F::kRetainedEarnings) + q(F::kCommonStock)},
        {"liabilities and equity", q(F::kTotalLiabilitiesAndEquity),
         q(F::kCurrentLiabilities) + q(F::kLongTermDebt) + q(F::kShareholdersEquity)},
        {"the sheet balances", q(F::kTotalLiabilitiesAndEquity), q(F::kTotalAssets)},
        {"gross profit", q(F::kGrossProfit), q(F::kSales) - q(F::kCostOfGoods)},
        {"EBDIT", q(F::kEBDIT), q(F::kGrossProfit) - q(F::kGAExpenses)},
        {"EBIT", q(F::kEBIT), q(F::kEBDIT) - q(F::kDepreciation)},
        {"EBT", q(F::kEBT), q(F::kEBIT) - q(F::kInterest)},
        {"net income", q(F::kNetIncome), q(F::kEBT) - q(F::kTaxes)},
        {"net income down the statement", q(F::kNetIncome),
         q(F::kSales) - q(F::kCostOfGoods) - q(F::kGAExpenses) - q(F::kDepreciation) -
             q(F::kInterest) - q(F::kTaxes)},
        {"cash flow", q(F::kCashFlow), q(F::kNetIncome) + q(F::kDepreciation)},
        {"addition to retained earnings", q(F::kAdditionToRetainedEarnings),
         q(F::kNetIncome) - q(F::kPrefDividends) - q(F::kCommonDividends)},
        {"retained earnings at the start", q(F::kRetainedEarningsStart),
         q(F::kRetainedEarnings) - q(F::kAdditionToRetainedEarnings)},
        {"working capital", q(F::kWorkCapital), q(F::kCurrentAssets) - q(F::kCurrentLiabilities)},
    };
    // These are exact equalities with no tolerance. Whole numbers below 2^24 add without rounding
    // in double, so any rounding difference in how the template computes a total shows up here.
    for (const Identity& i : identities) {
        EXPECT_EQ(i.total, i.sum) << i.what;
    }
    // The taxes are the rate on earnings before taxes, to the dollar.
    EXPECT_LE(std::abs(q(F::kTaxes) - q(F::kTaxRate) / 100.0 * std::max(q(F::kEBT), 0.0)), 0.5);
}

// `count` draws of `value`, after `before`.
std::vector<float> Repeated(float value, int count, std::vector<float> before = {}) {
    // A nested call builds one script from its parts: Repeated(x, 1, Repeated(0.0f, 24)) is 24
    // zeros followed by x.
    before.insert(before.end(), static_cast<std::size_t>(count), value);
    return before;
}

class FSADraw : public test::MarovinTest {
protected:
    // A problem of `id` drawn from exactly these uniform numbers.
    TestableCFSA Drawn(std::int16_t id, const std::vector<float>& scripted) {
        // The script feeds every uniform number in the order given, while the guard is in scope.
        ScriptedRandom draws;
        for (const float d : scripted) {
            draws.Push(d);
        }
        ScopedRandomSource guard(draws);
        TestableCFSA t;
        // The problem draws from the shared name list for its corporation.
        t.SetListObject(&names);
        t.setTemplateId(id);
        t.InitForVars();
        // The script must be used up exactly. A problem that draws fewer numbers than expected, or
        // redraws when it should not, leaves numbers over and fails here.
        EXPECT_EQ(draws.Remaining(), 0u) << "every draw taken";
        return t;
    }

    CNameList names;
};

// Every draw at its foot, the tax rate 35: the statements worked through by hand.
TEST_F(FSADraw, TheLowestStatements) {
    // The last draw is the corporation's.
    TestableCFSA t =
        Drawn(2500, Repeated(test::Cell(7, 141), 1, Repeated(0.0f, kDrawsPerStatement)));
    // test::Cell(7, 141) is the uniform number that lands on corporation 7 of the 141 the draw
    // chooses from.
    EXPECT_EQ(t.m_CorpIdx, 7);

    // With every multiplier at its foot and the tax rate at 35, each statement item follows by
    // hand. For example, sales are 0.2 × 1,950,000 = 390,000, earnings before taxes are 195,000 −
    // 19,500 = 175,500, and taxes are 0.35 × 175,500 = 61,425. The array then lists all 50
    // quantities in quantity order.
    const double expected[CFSA::kQuantityCount] = {
        100000, 100000, 200000, 200000, 50000, 650000, 975000, 520000, 195000, 1300000, 1950000,
        100000, 20000, 20000, 445000, 585000, 130000, 26000, 260000, 949000, 1235000, 1950000,
        390000, 117000, 273000, 39000, 234000, 39000, 195000, 19500, 175500, 35, 61425, 114075,
        153075,
        // 5 cents a share on 47,450 shares, $2,372.50, to the dollar: $2,373.
        1300, 47450, 2373, 110402, 149598, 51695, 29445,
        // EPS (114,075 - 1,300) / 47,450; the turnover is sales over inventory.
        112775.0 / 47450, 390000.0 / 200000, 650000.0 / 585000, 65000, 400000.0 / 585000,
        715000.0 / 1950000, 715000.0 / 1235000, 114075.0 / 1235000};
    // The same relative tolerance covers every quantity, from the 35 percent rate to total assets
    // of 1,950,000.
    for (int k = 0; k < CFSA::kQuantityCount; ++k) {
        SCOPED_TRACE(k);
        ExpectNearRelative(t.QuantityAt(k), expected[k], "quantity");
    }
    // This repeats the EPS check with an absolute tolerance. 112,775 / 47,450 is about 2.3767,
    // which is shown as $2.38.
    EXPECT_NEAR(t.QuantityAt(CFSA::kEPS), 2.3767123, 1e-6);
}

TEST_F(FSADraw, TheLowestStatementsAnswerEveryId) {
    // These are the lowest statements' answers in id order. The EPS id shows dollars and cents,
    // the money ids show whole dollars with commas, and the ratio ids show two decimals without a
    // sign.
    const char* const answers[] = {"$2.38", "$114,075", "$195,000", "$273,000", "$153,075", "1.95",
                                   "1.11",  "$65,000",  "0.68",     "0.37",     "0.58",     "0.09"};
    for (std::int16_t id = kFirstId; id <= kLastId; ++id) {
        SCOPED_TRACE(id);
        // A script of 25 zeros gives the same lowest statements for every id, so only the quantity
        // each id asks for changes.
        TestableCFSA t = Drawn(id, Repeated(0.0f, kDrawsPerStatement + 1));
        // The guard has ended, so BuildAnswers takes its numbers from the seeded generator.
        // Seeding by id makes the correct slot repeatable, and reading the answer through
        // CorrectIdx makes the check independent of where that slot lands.
        SeedRandom(static_cast<std::uint32_t>(id)); // the slot and the wrong answers
        t.BuildAnswers();
        EXPECT_EQ(t.FormatAnswer(t.CorrectIdx()), answers[id - kFirstId]);
    }
}

// With every draw at its top, earnings before taxes come to nothing: no taxes, no net income,
// a negative EPS that is asked as it is.
TEST_F(FSADraw, TheHighestStatementsEarnNothingBeforeTaxes) {
    // With every multiplier at its top, costs, depreciation and interest take up all of gross
    // profit, so earnings before taxes land at nothing.
    TestableCFSA t = Drawn(2500, Repeated(kTop, kDrawsPerStatement + 1));
    EXPECT_NEAR(t.QuantityAt(CFSA::kEBT), 0.0, 0.1);
    EXPECT_EQ(t.QuantityAt(CFSA::kTaxes), 0.0f);
    EXPECT_NEAR(t.QuantityAt(CFSA::kNetIncome), 0.0, 0.1);
    // Net income is zero, so EPS is the preferred dividends taken over the shares, which here is
    // -58,125 / 476,625.
    EXPECT_NEAR(t.QuantityAt(CFSA::kEPS), -58125.0 / 476625.0, 1e-6);
    ExpectStatementsAddUp(t);
    ExpectWholeDollarsThatAddUpExactly(t);
    // Total assets of 16,275,000 stay under 2^24, which is why these statements are kept and not
    // drawn again.
    EXPECT_EQ(t.QuantityAt(CFSA::kTotalAssets), 16275000.0f);
}

// The largest statements (the assets at the top of their lattices, little of them depreciated)
// pass $16,777,216, past which a single holds no odd dollar: they are drawn again, whole.
TEST_F(FSADraw, StatementsPastWhatASingleHoldsToTheDollarAreDrawnAgain) {
    // With the seven asset draws at their tops, cash is 300,000 and current assets are 300,000 ×
    // 14.5 = 4,650,000. Gross fixed assets are 11,625,000 and other fixed assets are 6,975,000.
    // With only 2,325,000 of depreciation, total assets reach 20,925,000, which is past 2^24.
    std::vector<float> draws = Repeated(kTop, 7); // cash up to other fixed assets
    draws.push_back(0.0f);                        // 20% depreciated
    // Sixteen more zeros complete the first statement's 24 draws.
    draws = Repeated(0.0f, kDrawsPerStatement - 8, draws);
    // After the rejected statement, 25 zeros give a second statement at the foot of every lattice,
    // along with the corporation.
    TestableCFSA t = Drawn(2501, Repeated(0.0f, kDrawsPerStatement + 1, draws));
    // The lowest statements, drawn second.
    EXPECT_EQ(t.QuantityAt(CFSA::kTotalAssets), 1950000.0f);
    EXPECT_EQ(t.QuantityAt(CFSA::kNetIncome), 114075.0f);
    ExpectWholeDollarsThatAddUpExactly(t);
}

// Net income and return on equity of nothing cannot be asked with four options: those
// statements are drawn again, whole, before the corporation is drawn.
TEST_F(FSADraw, AnAnswerOfNothingIsDrawnAgain) {
    // 2501 asks for net income and 2511 asks for return on equity. Both are zero when every draw
    // is at the top, so the first statement is rejected and the lowest one follows.
    for (const std::int16_t id : {std::int16_t{2501}, std::int16_t{2511}}) {
        SCOPED_TRACE(id);
        const TestableCFSA t =
            Drawn(id, Repeated(0.0f, kDrawsPerStatement + 1, Repeated(kTop, kDrawsPerStatement)));
        EXPECT_FLOAT_EQ(t.QuantityAt(CFSA::kNetIncome), 114075.0f);
    }
}

// Drawn again and again, the draw still ends, with the last statements.
TEST_F(FSADraw, RedrawsAreBounded) {
    // This source always returns the top value and counts how many numbers were taken, so the
    // redraw loop can be measured without a script.
    class AlwaysTop final : public RandomSource {
    public:
        float Next() override {
            ++draws;
            return kTop;
        }
        int draws = 0;
    } source;
    TestableCFSA t;
    t.setTemplateId(2501);
    {
        ScopedRandomSource guard(source);
        t.InitForVars();
    }
    // The bound allows 1,000 whole statements plus the corporation's draw. The statement kept when
    // the draw stops still earns nothing.
    EXPECT_LE(source.draws, 1000 * kDrawsPerStatement + 1);
    EXPECT_NEAR(t.QuantityAt(CFSA::kNetIncome), 0.0, 0.1);
    // And the wrong-answer maker, handed the answer of nothing, ends as well.
    SeedRandom(3);
    t.BuildAnswers();
    // An answer of nothing is formatted as whole dollars, giving "$0".
    EXPECT_EQ(t.FormatAnswer(t.CorrectIdx()), "$0");
}

TEST_F(FSADraw, SeededStatementsAddUpAndTheirRatiosFollow) {
    // 400 seeds for each of the twelve ids gives 4,800 problems. The inner loop stops at the first
    // failure so one fault does not repeat 400 times.
    constexpr std::uint32_t kProblemsPerId = 400;
    int redrawn = 0;
    int negativeEPS = 0;
    for (std::int16_t id = kFirstId; id <= kLastId; ++id) {
        for (std::uint32_t seed = 1; seed <= kProblemsPerId && !HasFailure(); ++seed) {
            SCOPED_TRACE(testing::Message() << "id " << id << ", seed " << seed);
            // The multiplier 7919 is larger than the spread of ids, so no two (id, seed) pairs
            // give the same seed.
            CountingRandom source(seed * 7919u + static_cast<std::uint32_t>(id));
            ScopedRandomSource guard(source);
            TestableCFSA t;
            t.SetListObject(&names);
            t.setTemplateId(id);
            t.InitForVars();
            // Once the corporation's single draw is taken off, the count must be a whole number of
            // statements, so a redraw always starts over from the first item.
            EXPECT_EQ((source.draws - 1) % kDrawsPerStatement, 0);
            // More than one statement's worth of draws means at least one statement was rejected.
            // The totals are checked after the loop so both redraws and negative EPS are known to
            // occur.
            redrawn += source.draws > kDrawsPerStatement + 1;
            negativeEPS += t.QuantityAt(CFSA::kEPS) < 0;
            ExpectStatementsAddUp(t);
            ExpectOnLattices(t);
            ExpectWholeDollarsThatAddUpExactly(t);
            EXPECT_GE(t.m_CorpIdx, 0);
            EXPECT_LT(t.m_CorpIdx, 141);

            // Four options that read apart, the right one in its slot.
            t.BuildAnswers();
            const std::vector<std::string> options = Options(t);
            // BuildAnswers must produce four options whose formatted texts all differ.
            EXPECT_EQ(std::set<std::string>(options.begin(), options.end()).size(), 4u);
        }
    }
    EXPECT_GT(redrawn, 0) << "small returns on equity and EPS are drawn again";
    EXPECT_GT(negativeEPS, 0) << "an EPS below zero is asked as it is";
}

TEST_F(FSADraw, ProblemsOfTheSameSeedShareTheirStatementsWhateverTheId) {
    // Each id reseeds with 42, and all quantities must match the first id's. This shows the draw
    // does not depend on which figure the id asks for.
    std::vector<float> first;
    for (std::int16_t id : {std::int16_t{2503}, std::int16_t{2506}, std::int16_t{2509}}) {
        SeedRandom(42);
        TestableCFSA t;
        t.setTemplateId(id);
        t.InitForVars();
        std::vector<float> all;
        for (int k = 0; k < CFSA::kQuantityCount; ++k) {
            all.push_back(t.QuantityAt(k));
        }
        if (first.empty()) {
            first = all;
        }
        EXPECT_EQ(all, first) << id;
    }
}

// --- The answers ----------------------------------------------------------------------------

class FSAAnswers : public test::MarovinTest {};

TEST_F(FSAAnswers, OptionsShowTheFormOfTheirId) {
    // Each case gives an id, a stored answer text and the text shown for it. Negative EPS keeps
    // the dollar sign before the minus, and whole-dollar answers round half up, so 1,234,567.5 is
    // shown as $1,234,568.
    const test::ShownOption cases[] = {
        {2500, "2.376712", "$2.38"},  {2500, "-0.1219512", "$-0.12"},
        {2501, "114075", "$114,075"}, {2502, "1234567.5", "$1,234,568"},
        {2503, "273000", "$273,000"}, {2504, "153075", "$153,075"},
        {2505, "1.95", "1.95"},       {2506, "1.111111", "1.11"},
        {2507, "65000", "$65,000"},   {2508, "0.6837607", "0.68"},
        {2509, "0.3666667", "0.37"},  {2510, "0.5789474", "0.58"},
        {2511, "0.09236842", "0.09"},
    };
    test::ExpectOptionsShown<TestableCFSA>(cases, {"", "", "", ""}, 1);
}

TEST_F(FSAAnswers, AnIdOutsideTheFamilySaysSoAndHasNoAnswer) {
    TestableCFSA t;
    // 2512 is one past the family's last id.
    t.setTemplateId(2512);
    dialogs.Clear();
    // An unknown id has no correct solution, shows exactly one dialog saying so, and still reports
    // 2 from NumProbs.
    EXPECT_TRUE(std::holds_alternative<std::monostate>(t.CorrectSolution()));
    EXPECT_EQ(dialogs.Texts(), std::vector<std::string>{"Undefined template"});
    EXPECT_EQ(t.NumProbs(), 2);
}

// --- The record -----------------------------------------------------------------------------

class FSARecord : public test::RecordTest {
protected:
    // A different number in every quantity, so a field out of place shows.
    static void SetProblem(TestableCFSA& t) {
        // 1000 + 1.5k is exact in a float and different for each k, so a quantity written at the
        // wrong offset cannot compare equal by chance.
        for (int k = 0; k < CFSA::kQuantityCount; ++k) {
            t.At(k) = 1000.0f + 1.5f * static_cast<float>(k);
        }
        t.m_CorpIdx = 17;
    }
};

TEST_F(FSARecord, TheBlockHoldsEachQuantityAtItsOffset) {
    TestableCFSA t;
    SetProblem(t);
    t.setTemplateId(2508);
    t.m_ProbChoice = 2;
    t.m_CorrectIdx = 3;
    t.m_Answers = {"0.6837607", "0.5470086", "0.4786325", "0.8205128"};
    // advanced is how far the writer says the block runs, and it must equal the bytes produced.
    const auto [bytes, advanced] = test::WriteBlock(t);
    const std::string texts = "0.6837607#0.5470086#0.4786325#0.8205128#";
    // The fixed part is 208 bytes: the 2-byte id, 50 four-byte floats, and three 2-byte fields.
    // The answer texts follow it, each ended by '#'.
    ASSERT_EQ(bytes.size(), 208 + texts.size());
    EXPECT_EQ(advanced, static_cast<std::int32_t>(bytes.size()));
    EXPECT_EQ(test::At<std::int16_t>(bytes, 0), 2508);
    for (int k = 0; k < CFSA::kQuantityCount; ++k) {
        // Quantity k is stored at byte 2 + 4k, so the last one, quantity 49, ends at byte 202.
        EXPECT_EQ(test::At<float>(bytes, 2 + 4 * k), t.QuantityAt(k)) << k;
    }
    // The corporation index, problem choice and correct slot follow the quantities in that order.
    EXPECT_EQ(test::At<std::int16_t>(bytes, 202), 17);
    EXPECT_EQ(test::At<std::int16_t>(bytes, 204), 2);
    EXPECT_EQ(test::At<std::int16_t>(bytes, 206), 3);
    EXPECT_EQ(bytes.substr(208), texts);
}

TEST_F(FSARecord, AProblemReadBackIsTheProblemWrittenForEveryId) {
    for (std::int16_t id = kFirstId; id <= kLastId; ++id) {
        SCOPED_TRACE(id);
        SeedRandom(static_cast<std::uint32_t>(id));
        // Problem choices alternate between 1 and 2 across the ids.
        TestableCFSA t =
            test::DrawProblem<TestableCFSA>(names, id, static_cast<std::int16_t>(1 + id % 2));

        TestableCFSA back;
        back.SetListObject(&names);
        back.setTemplateId(id);
        // The reader is given the same name list and id before reading, so the corporation index
        // resolves to the same name.
        EXPECT_TRUE(RoundTrip(t, back, "FSA")) << "the block read is as long as the block written";
        for (int k = 0; k < CFSA::kQuantityCount; ++k) {
            EXPECT_EQ(back.QuantityAt(k), t.QuantityAt(k)) << k;
        }
        EXPECT_EQ(back.m_CorpIdx, t.m_CorpIdx);
        EXPECT_EQ(back.ProblemChoice(), t.ProblemChoice());
        EXPECT_EQ(back.CorrectIdx(), t.CorrectIdx());
        EXPECT_EQ(back.m_Answers, t.m_Answers);
        EXPECT_EQ(Options(back), Options(t));
        // Both problems are formatted before their questions are compared, so the check covers the
        // text built from the figures read back.
        t.FormatForVars();
        back.FormatForVars();
        EXPECT_EQ(back.GenerateQuestion(), t.GenerateQuestion());
    }
    // A record read back for every id must not raise any dialog.
    EXPECT_TRUE(dialogs.Shown().empty());
}

TEST_F(FSARecord, TheIdInTheBlockIsPassedOver) {
    // Drawn statements: a record is read back whole only with figures a draw can give.
    SeedRandom(2500);
    // The problem is drawn with id 2500, which asks for EPS, and is read back into a problem whose
    // id is 2506.
    TestableCFSA t = test::DrawProblem<TestableCFSA>(names, 2500, 1);
    t.m_Answers = {"2.376712", "1.9", "2.6", "3.1"};
    TestableCFSA back;
    // "2.38" is the EPS answer 2.376712 shown as a plain two-decimal ratio, the form id 2506 uses.
    // This means the reader's id, not the one stored in the block, decides how the answer is
    // shown.
    test::ExpectTheWindowsIdKept(t, back, 2506, "FSA", "2.38");
}

// A turnover stored as sales over total assets, as records of earlier versions hold it, keeps
// its answers, and its question still lists the total assets it was worked from.
TEST_F(FSARecord, AnEarlierTurnoverKeepsItsAnswersAndItsFigures) {
    // Twenty-five zeros give the lowest statements: sales of 390,000, inventory of 200,000 and
    // total assets of 1,950,000.
    ScriptedRandom lowest;
    for (int i = 0; i < kDrawsPerStatement + 1; ++i) {
        lowest.Push(0.0f);
    }
    TestableCFSA t;
    {
        ScopedRandomSource guard(lowest);
        t.SetListObject(&names);
        t.setTemplateId(2505);
        t.InitForVars();
    }
    // This replaces the drawn turnover of 1.95 with sales over total assets, 390,000 / 1,950,000 =
    // 0.2.
    t.At(CFSA::kInvTurnover) = 390000.0f / 1950000.0f;
    t.m_ProbChoice = 1;
    t.m_CorrectIdx = 2;
    t.m_Answers = {"0.16", "0.26", "0.2", "0.24"};

    TestableCFSA back;
    back.SetListObject(&names);
    back.setTemplateId(2505);
    EXPECT_TRUE(RoundTrip(t, back, "FSA"));
    back.FormatForVars();
    // Options read back as stored are reformatted to two decimals, so "0.2" is shown as "0.20".
    EXPECT_EQ(Options(back), (std::vector<std::string>{"0.16", "0.26", "0.20", "0.24"}));
    EXPECT_EQ(back.FormatAnswer(back.CorrectIdx()), "0.20");
    // The stored turnover matches sales over total assets, so the question lists total assets
    // beside sales.
    EXPECT_EQ(back.GenerateQuestion(), "Given the figures below, what is the inventory turnover?"
                                       "\r\n\r\nSales\t$390,000\r\nTotal Assets\t$1,950,000");

    // A new problem of the same statements is worked over inventory, and lists it.
    back.At(CFSA::kInvTurnover) = CFSA::CalcInvTurnover(390000.0f, 200000.0f);
    // Once the turnover equals sales over inventory again, the question lists inventory. This
    // shows the question picks its second figure from the turnover value that is stored.
    EXPECT_EQ(back.GenerateQuestion(), "Given the figures below, what is the inventory turnover?"
                                       "\r\n\r\nSales\t$390,000\r\nInventory\t$200,000");
}

} // namespace
} // namespace marovin::cfsa_test
