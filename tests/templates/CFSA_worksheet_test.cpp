/*
 * Tests the worksheet side of the financial-statement family: for each id, DisplayEquation
 * declares the given quantities and then the solved ones on a recording form, and SolveEquation
 * writes back what it solves. The tables kLayouts, kPictures, kDivisors and kRatios spell out the
 * expected declaration of each quantity: its formula name, bounds, decimals, unit and label
 * picture. Declared sets the id before declaring, so the layout follows the id. Solving is checked
 * against sheets worked by hand, against the correct answer of seeded draws, and for stored
 * turnovers worked over total assets rather than inventory.
 */
#include "templates/corporate/CFSA.h"

#include "core/CForVar.h"
#include "core/CNameList.h"
#include "platform/Dialogs.h"
#include "platform/Numbers.h"
#include "support/Fakes.h"
#include "support/MarovinTest.h"
#include "templates/DrawTest.h"
#include "templates/OptionFigure.h"
#include "templates/QuestionText.h"
#include "templates/TestableCFSA.h"
#include "templates/WorksheetTest.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace marovin::cfsa_worksheet_test {
namespace {

using test::RecordingEquationForm;
using test::TestableCFSA;
using test::Typed;
using test::W;
using F = CFSA;

// --- The layouts, written out from the declaration tables -------------------------------------

struct Layout {
    std::int16_t id;
    const char* formula;
    // Quantity indices in the order the sheet declares them.
    std::vector<int> given;
    std::vector<int> solved; // the asked one last
};

// One entry per id from 2500 to 2511. Each variable is named by the decimal text of its quantity
// index, so the givens followed by the solved quantities give the declaration order checked.
const std::vector<Layout> kLayouts = {
    {2500, "XFSA_FSA1", {F::kNetIncome, F::kPrefDividends, F::kStockOutstanding}, {F::kEPS}},
    {2501,
     "XFSA_FSA2",
     {F::kSales, F::kCostOfGoods, F::kGAExpenses, F::kDepreciation, F::kInterest, F::kTaxes},
     {F::kGrossProfit, F::kEBDIT, F::kEBIT, F::kEBT, F::kNetIncome}},
    {2502,
     "XFSA_FSA3",
     {F::kSales, F::kCostOfGoods, F::kGAExpenses, F::kDepreciation},
     {F::kGrossProfit, F::kEBDIT, F::kEBIT}},
    {2503, "XFSA_FSA4", {F::kSales, F::kCostOfGoods}, {F::kGrossProfit}},
    {2504, "XFSA_FSA5", {F::kNetIncome, F::kDepreciation}, {F::kCashFlow}},
    {2505, "XFSA_RA1", {F::kSales, F::kInventory}, {F::kInvTurnover}},
    {2506, "XFSA_RA2", {F::kCurrentAssets, F::kCurrentLiabilities}, {F::kCurrentRatio}},
    {2507, "XFSA_RA3", {F::kCurrentAssets, F::kCurrentLiabilities}, {F::kWorkCapital}},
    {2508,
     "XFSA_RA4",
     {F::kCash, F::kMarketableSecurities, F::kReceivables, F::kCurrentLiabilities},
     {F::kQuickRatio}},
    {2509,
     "XFSA_RA5",
     {F::kCurrentLiabilities, F::kLongTermDebt, F::kTotalAssets},
     {F::kTotalDebtAssetsRatio}},
    {2510,
     "XFSA_RA6",
     {F::kCurrentLiabilities, F::kLongTermDebt, F::kShareholdersEquity},
     {F::kTotalDebtEquity}},
    {2511, "XFSA_RA7", {F::kNetIncome, F::kShareholdersEquity}, {F::kReturnOnEquity}},
};

// The label picture of each quantity a sheet shows.
const std::map<int, int> kPictures = {
    {F::kCash, 1001},
    {F::kCashFlow, 1002},
    {F::kCostOfGoods, 1003},
    {F::kCurrentAssets, 1004},
    {F::kCurrentLiabilities, 1005},
    {F::kCurrentRatio, 1006},
    {F::kDepreciation, 1007},
    {F::kEBDIT, 1008},
    {F::kEBIT, 1009},
    {F::kEBT, 1010},
    {F::kEPS, 1011},
    {F::kGAExpenses, 1013},
    {F::kGrossProfit, 1014},
    {F::kInterest, 1015},
    {F::kInvTurnover, 1016},
    {F::kLongTermDebt, 1017},
    {F::kMarketableSecurities, 1018},
    {F::kNetIncome, 1019},
    {F::kWorkCapital, 1020},
    {F::kPrefDividends, 1021},
    {F::kQuickRatio, 1022},
    {F::kReceivables, 1023},
    {F::kReturnOnEquity, 1024},
    {F::kSales, 1025},
    {F::kShareholdersEquity, 1026},
    {F::kStockOutstanding, 1027},
    {F::kTaxes, 1028},
    {F::kTotalAssets, 1029},
    {F::kTotalDebtAssetsRatio, 1030},
    {F::kTotalDebtEquity, 1031},
    {F::kInventory, 1032},
};

// The quantities a sheet divides by start at 1, every other amount at 0.
const std::set<int> kDivisors = {F::kInventory, F::kCurrentLiabilities, F::kTotalAssets,
                                 F::kShareholdersEquity, F::kStockOutstanding};
// Quantities shown with two decimals and no dollar sign; EPS also gets two decimals but keeps the
// dollar sign.
const std::set<int> kRatios = {F::kInvTurnover,          F::kCurrentRatio,    F::kQuickRatio,
                               F::kTotalDebtAssetsRatio, F::kTotalDebtEquity, F::kReturnOnEquity};

// Bounds are compared as 32-bit integer Variants, so a bound declared with another numeric type
// does not match.
Variant Whole32(std::int32_t value) {
    return value;
}

// The id is set first because DisplayEquation chooses the layout from it; the form comes back with
// everything the declaration recorded.
RecordingEquationForm Declared(TestableCFSA& t, std::int16_t id) {
    t.setTemplateId(id);
    RecordingEquationForm form;
    t.DisplayEquation(form);
    return form;
}

// A different number in every quantity, so that a variable handed the wrong one shows.
void FillQuantitiesDistinctly(TestableCFSA& t) {
    // Quantity k gets 200000 + 1000 × k, so quantity 3, for example, gets 203000, and no two
    // quantities share a value.
    for (int k = 0; k < CFSA::kQuantityCount; ++k) {
        t.At(k) = 200000.0f + 1000.0f * static_cast<float>(k);
    }
}

// The name tables let DrawProblem draw whole problems.
class FSAWorksheet : public test::MarovinTest {
protected:
    CNameList names;
};

TEST_F(FSAWorksheet, EveryIdDeclaresItsLayoutInOrder) {
    for (const Layout& layout : kLayouts) {
        SCOPED_TRACE(layout.id);
        TestableCFSA t;
        FillQuantitiesDistinctly(t);
        const RecordingEquationForm form = Declared(t, layout.id);

        // The expected order is the givens followed by the solved quantities, the asked one last.
        std::vector<int> order = layout.given;
        order.insert(order.end(), layout.solved.begin(), layout.solved.end());
        std::vector<std::string> varNames;
        for (const int k : order) {
            varNames.push_back(std::to_string(k));
        }
        EXPECT_EQ(form.calls, test::DeclarationCalls(varNames));
        ASSERT_TRUE(std::holds_alternative<std::string>(form.formula));
        EXPECT_EQ(std::get<std::string>(form.formula), layout.formula);
        EXPECT_EQ(form.title, "");
        EXPECT_EQ(form.titleY, "");
        ASSERT_EQ(form.vars.size(), order.size());
        for (std::size_t i = 0; i < order.size(); ++i) {
            const int k = order[i];
            // Every position past the givens is a solved quantity.
            const bool solved = i >= layout.given.size();
            SCOPED_TRACE(testing::Message() << "position " << i + 1 << ", quantity " << k);
            const std::int16_t decimals = kRatios.count(k) > 0 || k == F::kEPS ? 2 : 0;
            const bool shares = k == F::kStockOutstanding;
            // For a quantity not in kDivisors, the lower bound is 0; e.g. cash gets 0, inventory
            // 1.
            const Variant lower = Whole32(kDivisors.count(k) > 0 ? 1 : 0);
            // Shares outstanding may reach 10,000,000, every other quantity 50,000,000.
            const Variant upper = Whole32(shares ? 10000000 : 50000000);
            const bool dollars = !shares && kRatios.count(k) == 0;
            // Solved entries declare zero in the three places where a given declares its lower
            // bound, its upper bound and 1.
            test::ExpectDeclaredAs(form, i,
                                   {varNames[i], t.QuantityAt(k), 1, decimals, solved,
                                    solved ? W(0) : lower, solved ? W(0) : upper,
                                    solved ? W(0) : W(1), dollars ? "$" : "", "",
                                    W(kPictures.at(k))});
        }
    }
    EXPECT_TRUE(dialogs.Shown().empty());
}

// 2512 declares nothing and only shows the form, and no dialog appears until a solve is attempted.
TEST_F(FSAWorksheet, AnIdOutsideTheFamilyDeclaresNothingAndASolveReportsTheFault) {
    TestableCFSA t;
    RecordingEquationForm form = Declared(t, 2512);
    EXPECT_EQ(form.calls, std::vector<std::string>{"Show"});
    EXPECT_TRUE(dialogs.Shown().empty());
    // Three empty variables stand in for a sheet, since nothing was declared to solve.
    std::vector<CForVar> vars(3);
    t.SolveEquation(form, vars);
    EXPECT_TRUE(form.assigned.empty());
    EXPECT_EQ(dialogs.Shown(), (std::vector<Message>{{"FSA:SolveWorksheet: Unknown template id",
                                                      "Marovin internal error", MsgButtons::Ok,
                                                      MsgIcon::Critical}}));
}

// A turnover stored as sales over total assets, as records of earlier versions hold it, is
// declared on the sheet it was worked on, in either wording, as its question lists the figures,
// and solves to its stored answer; a turnover over inventory keeps the inventory sheet.
TEST_F(FSAWorksheet, AnEarlierTurnoverIsDeclaredOnTheSheetItWasWorkedOn) {
    struct Case {
        const char* what;
        float turnover;
        const char* formula;
        std::vector<std::string> vars;
        const char* option;
    };
    // 390000 / 1950000 = 0.2 is sales over total assets, so it gets sheet XFSA_RA1_TA, which names
    // quantity 10 where the inventory sheet names 3, and it shows as 0.20; 390000 / 200000 = 1.95
    // keeps XFSA_RA1.
    const Case cases[] = {
        {"over total assets", 390000.0f / 1950000.0f, "XFSA_RA1_TA", {"22", "10", "43"}, "0.20"},
        {"over inventory", 390000.0f / 200000.0f, "XFSA_RA1", {"22", "3", "43"}, "1.95"},
    };
    for (const Case& c : cases) {
        for (const std::int16_t wording : {std::int16_t{1}, std::int16_t{2}}) {
            SCOPED_TRACE(testing::Message() << c.what << ", wording " << wording);
            TestableCFSA t;
            // Sales, inventory and total assets are all set, so either sheet could be chosen; only
            // the stored turnover can decide.
            t.At(F::kSales) = 390000.0f;
            t.At(F::kInventory) = 200000.0f;
            t.At(F::kTotalAssets) = 1950000.0f;
            t.At(F::kInvTurnover) = c.turnover;
            // The wording is chosen here, before declaring, to show the sheet does not depend on
            // it.
            t.m_ProbChoice = wording;
            RecordingEquationForm form = Declared(t, 2505);
            ASSERT_TRUE(std::holds_alternative<std::string>(form.formula));
            EXPECT_EQ(std::get<std::string>(form.formula), c.formula);
            EXPECT_EQ(form.calls, test::DeclarationCalls(c.vars));
            test::ExpectGivenWithinBounds(form);
            t.SolveEquation(form, form.vars);
            ASSERT_EQ(form.assigned.size(), 1u);
            EXPECT_EQ(std::get<float>(form.assigned.back().second), c.turnover);
            // A fresh object with the same id formats the solved value as option 0, so the figure
            // reads the way an option of 2505 shows it.
            TestableCFSA shown;
            shown.setTemplateId(2505);
            shown.m_Answers = {GeneralText(std::get<float>(form.assigned.back().second)), "", "",
                               ""};
            EXPECT_EQ(shown.FormatAnswer(0), c.option);
        }
    }
    EXPECT_TRUE(dialogs.Shown().empty());
}

// --- Solving ------------------------------------------------------------------------------------

struct Worked {
    const char* what;
    std::int16_t id;
    std::vector<double> sheet;                           // by position
    std::vector<std::pair<std::string, double>> written; // in the order written
};

// The lowest statements worked by hand, and a few round figures.
const Worked kWorked[] = {
    {"net income down the lowest statement",
     2501,
     {390000, 117000, 39000, 39000, 19500, 61425},
     {{"24", 273000}, {"26", 234000}, {"28", 195000}, {"30", 175500}, {"33", 114075}}},
    {"EBIT",
     2502,
     {390000, 117000, 39000, 39000},
     {{"24", 273000}, {"26", 234000}, {"28", 195000}}},
    {"gross profit", 2503, {390000, 117000}, {{"24", 273000}}},
    {"EPS", 2500, {114075, 1300, 47450}, {{"42", 112775.0 / 47450}}},
    {"cash flow: net income first, depreciation second", 2504, {114075, 39000}, {{"34", 153075}}},
    {"inventory turnover", 2505, {390000, 200000}, {{"43", 1.95}}},
    {"current ratio", 2506, {900000, 600000}, {{"44", 1.5}}},
    {"working capital", 2507, {900000, 600000}, {{"45", 300000}}},
    {"quick ratio", 2508, {100000, 50000, 150000, 600000}, {{"46", 0.5}}},
    {"debt to assets", 2509, {600000, 400000, 4000000}, {{"47", 0.25}}},
    {"debt to equity", 2510, {600000, 400000, 2500000}, {{"48", 0.4}}},
    {"return on equity", 2511, {300000, 2500000}, {{"49", 0.12}}},
};

TEST_F(FSAWorksheet, WorkedSheetsGiveTheHandFigures) {
    for (const Worked& c : kWorked) {
        SCOPED_TRACE(c.what);
        TestableCFSA t;
        RecordingEquationForm form = Declared(t, c.id);
        // As a graph's point, so the figures are reported as worked.
        form.plotting = true;
        for (std::size_t i = 0; i < c.sheet.size(); ++i) {
            // Sheet figures go into the declared variables by position, givens first.
            form.vars[i].setVarVal(static_cast<float>(c.sheet[i]));
        }
        t.SolveEquation(form, form.vars);
        ASSERT_EQ(form.assigned.size(), c.written.size());
        for (std::size_t i = 0; i < c.written.size(); ++i) {
            EXPECT_EQ(form.assigned[i].first, c.written[i].first);
            ASSERT_TRUE(std::holds_alternative<float>(form.assigned[i].second));
            // The tolerance is relative with a floor of 1: 273000 may be off by 0.273, and 1.95 by
            // 1e-6.
            EXPECT_NEAR(std::get<float>(form.assigned[i].second), c.written[i].second,
                        1e-6 * std::max(1.0, c.written[i].second));
        }
    }
}

// Solving as declared reproduces the problem's own answer, for every id over many draws; the
// declared figures lie within their bounds; a solve changes nothing of the problem.
TEST_F(FSAWorksheet, SolvingTheDeclaredFiguresGivesTheAnswer) {
    for (const Layout& layout : kLayouts) {
        // Up to 300 seeds per id; the loop stops at the first failure, so one fault does not flood
        // the output.
        for (std::uint32_t seed = 1; seed <= 300 && !HasFailure(); ++seed) {
            SCOPED_TRACE(testing::Message() << layout.id << ", seed " << seed);
            // The seed is mixed with the id, so each id gets its own draws: seed 2 for id 2500
            // gives 2562.
            SeedRandom(seed * 31u + static_cast<std::uint32_t>(layout.id));
            TestableCFSA t = test::DrawProblem<TestableCFSA>(names, layout.id, 1);
            // Saved so the last check can show that declaring and solving leave the options as
            // drawn.
            const AnswerSlots answers = t.m_Answers;
            const std::string correct = t.FormatAnswer(t.CorrectIdx());

            RecordingEquationForm form = Declared(t, layout.id);
            test::ExpectGivenWithinBounds(form);
            t.SolveEquation(form, form.vars);
            ASSERT_EQ(form.assigned.size(), layout.solved.size());
            // By the layout's rule, the last figure written is the asked one.
            const auto& [name, value] = form.assigned.back();
            EXPECT_EQ(name, std::to_string(layout.solved.back()));
            const float solved = std::get<float>(value);
            // The correct value is worked in double; the box shows it rounded once to its
            // decimals, as the option does.
            ASSERT_TRUE(std::holds_alternative<double>(t.CorrectSolution()));
            EXPECT_EQ(solved, static_cast<float>(RoundedOnce(std::get<double>(t.CorrectSolution()),
                                                             form.vars.back().varDecimal())));
            // The figure solved reads as the marked option.
            TestableCFSA shown;
            shown.setTemplateId(layout.id);
            // The solved figure written as a new option is: rounded once.
            shown.m_Answers = {RoundedSlot(*test::FormOf(layout.id), solved), "", "", ""};
            // The rounded solve must read as exactly the option the problem marked correct.
            EXPECT_EQ(shown.FormatAnswer(0), correct);
            EXPECT_EQ(t.m_Answers, answers);
        }
    }
}

} // namespace
} // namespace marovin::cfsa_worksheet_test
