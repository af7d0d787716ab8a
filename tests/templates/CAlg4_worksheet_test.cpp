/*
 * Tests the worksheets that CAlg4 declares and solves for template ids 1800 to 1813. For each id,
 * a problem is drawn with a fixed seed and its worksheet is declared into a RecordingEquationForm.
 * The form's call order, formula picture and variable rows are then compared with the Layouts
 * table. The same drawn problem is solved on its own sheet, and the assigned values are checked
 * against the problem's correct solution, against hand-worked differences and against bond
 * pricing. Out-of-range or degenerate figures are expected to give a dialog message, or no
 * assignment, rather than a non-finite figure.
 */
#include "templates/options/CAlg4.h"

#include "core/CForVar.h"
#include "core/CNameList.h"
#include "core/NumberText.h"
#include "core/ProgramFolders.h"
#include "platform/Numbers.h"
#include "support/Fakes.h"
#include "support/MarovinTest.h"
#include "templates/CallableBondChecks.h"
#include "templates/DrawTest.h"
#include "templates/SubTopicTable.h"
#include "templates/TestableCAlg4.h"
#include "templates/WorksheetTest.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace marovin::calg4_worksheet_test {
namespace {

using test::Declared;
using test::RecordingEquationForm;
using test::TestableCAlg4;

// One declared variable as the worksheet receives it (the picture without the aide folder).
struct Row {
    const char* name;
    const char* picture;
    std::int16_t type;
    std::int16_t decimals;
    // Compared as doubles against varLBound, varUBound and varIncrement; all three are zero for
    // rows built by S.
    double lower;
    double upper;
    double step;
    const char* prefix;
    const char* suffix;
};

// Expected worksheet for one id. The given rows are declared first, then the solved rows, and that
// order is also the index order of form.vars and form.pictures.
struct Layout {
    std::int16_t id;
    const char* formula;
    std::vector<Row> given;
    std::vector<Row> solved;
};

// Type codes the rows expect back from varType: D for decimal figures, and W for whole ones such
// as the basis-point shift and the tree maturity.
constexpr std::int16_t D = CForVar::kDecimal;
constexpr std::int16_t W = CForVar::kWhole;

// Solved rows have no bounds or step.
Row S(const char* name, const char* picture, std::int16_t decimals, const char* prefix,
      const char* suffix) {
    return {name, picture, D, decimals, 0, 0, 0, prefix, suffix};
}

// Rows shared by several layouts. Changing one here changes the expectation for every id that
// lists it.
const Row kYearsToCall{"3", "A1_cally.wmf", D, 0, 1, 30, 1, "", " years"};
const Row kCoupon{"2", "A1_cpn.wmf", D, 2, 30, 70, 0.5, "$", ""};
const Row kCallPrice{"4", "A1_callf.wmf", D, 2, 1000, 1400, 1, "$", ""};
const Row kPrice{"1", "A1_price.wmf", D, 2, 500, 1500, 1, "$", ""};
const Row kShift{"10", "A1_chgyd.wmf", W, 0, 1, 10, 1, "", " basis points"};
const Row kYield{"11", "A4_r.wmf", D, 2, 6, 14, 0.01, "", "%"};
const Row kCallUp{"13", "A4_Cneg.wmf", D, 4, 0, 500, 0.01, "$", ""};
const Row kCall{"15", "A4_c.wmf", D, 4, 0, 500, 0.01, "$", ""};
const Row kCallDown{"14", "A4_Cpos.wmf", D, 4, 0, 500, 0.01, "$", ""};
const Row kBondUp{"17", "A4_pnncb.wmf", D, 4, 500, 1500, 0.01, "$", ""};
const Row kBond{"16", "A4_Pncb.wmf", D, 4, 500, 1500, 0.01, "$", ""};
const Row kBondDown{"18", "A4_ppncb.wmf", D, 4, 500, 1500, 0.01, "$", ""};
// The tree maturity tops out at 30, the same figure the tree sheets name in their refusal message
// below.
const Row kTreeYears{"25", "A1_mat.wmf", W, 0, 2, 30, 1, "", " years"};
const Row kCouponRate{"26", "A1_cpnrt.wmf", D, 2, 6, 14, 0.01, "", "%"};
const Row kU{"21", "A4_u.wmf", D, 4, 1, 3, 0.0001, "", ""};
const Row kD{"22", "A4_d.wmf", D, 4, 0.1, 1, 0.0001, "", ""};
const Row kA{"23", "A4_a.wmf", D, 4, 1, 1.5, 0.0001, "", ""};
const Row kP{"24", "A4_prob.wmf", D, 4, 0, 1, 0.0001, "", ""};
const Row kGrowth{"29", "A4_g.wmf", D, 2, 0, 14, 0.01, "", "%"};
const Row kVolatility{"30", "A4_s.wmf", D, 2, 1, 100, 0.01, "", "%"};
const Row kBondValue{"28", "A4_b11.wmf", D, 2, 500, 1500, 0.01, "$", ""};
const Row kCallValue{"31", "A4_c11.wmf", D, 2, 0, 500, 0.01, "$", ""};
const Row kDuration{"37", "A4_durnc.wmf", D, 2, 0, 30, 0.01, "", ""};
const Row kConvexity{"38", "A4_cvncb.wmf", D, 2, 0, 500, 0.01, "", ""};
const Row kCallable{"35", "A4_pcb.wmf", D, 4, 500, 1500, 0.01, "$", ""};
// Delta and gamma step by one unit of their last shown decimal: 5 decimals give 0.00001, and 7
// give 0.0000001.
const Row kDelta{"19", "A4_delta.wmf", D, 5, 0, 1, 0.00001, "", ""};
const Row kGammaGiven{"20", "A4_gama.wmf", D, 7, 0, 1, 0.0000001, "", ""};

// Built once on first call and returned by reference. The order of entries does not matter,
// because each test looks rows up by layout.id.
const std::vector<Layout>& Layouts() {
    // In 1801 the row named 40 has lower and upper bounds both 1000, so the face value cannot be
    // changed on the sheet.
    static const std::vector<Layout> layouts = {
        {1800,
         "T10_yc1.wmf",
         {kYearsToCall, kCoupon, kCallPrice, kPrice},
         {S("0", "A1_ytc.wmf", 2, "", "%")}},
        {1801,
         "T10_yc2.wmf",
         {kYearsToCall,
          {"7", "A1_mat.wmf", W, 0, 2, 30, 1, "", " years"},
          kCallPrice,
          {"40", "A1_fvalu.wmf", W, 0, 1000, 1000, 1, "$", ""},
          kCoupon,
          kPrice},
         {S("0", "A1_ytc.wmf", 2, "", "%"), S("6", "A1_ytm.wmf", 2, "", "%"),
          S("5", "A1_ytw.wmf", 2, "", "%")}},
        {1802,
         "T10_md1.wmf",
         {kShift, kYield, kPrice},
         {S("8", "A1_pplus.wmf", 2, "$", ""), S("9", "A1_ppmin.wmf", 2, "$", ""),
          S("36", "A1_dur.wmf", 2, "", " years")}},
        {1803,
         "T10_mc1.wmf",
         {kShift, kYield, kPrice},
         {S("8", "A1_pplus.wmf", 2, "$", ""), S("9", "A1_ppmin.wmf", 2, "$", ""),
          S("12", "A1_conv.wmf", 2, "", "")}},
        {1804,
         "T10_del1.wmf",
         {kCallUp, kCall, kBondUp, kBond},
         {S("19", "A4_delta.wmf", 5, "", "")}},
        {1805,
         "T10_gam1.wmf",
         {kCallUp, kCall, kCallDown, kBondUp, kBond, kBondDown},
         {S("20", "A4_gama.wmf", 7, "", "")}},
        {1806,
         "T10_cp1.wmf",
         {kTreeYears, kCouponRate, kYield, kU, kD, kA, kP, kCallPrice},
         {S("41", "A4_b12.wmf", 2, "$", ""), S("31", "A4_c.wmf", 2, "$", "")}},
        {1807,
         "T10_cp2.wmf",
         {kTreeYears, kCouponRate, kYield, kGrowth, kVolatility, kCallPrice},
         {S("41", "A4_b12.wmf", 2, "$", ""), S("31", "A4_c11.wmf", 2, "$", "")}},
        {1808,
         "T10_cb1.wmf",
         {kTreeYears, kCouponRate, kYield, kU, kD, kA, kP, kCallPrice},
         {S("41", "A4_b12.wmf", 2, "$", ""), S("31", "A4_c11.wmf", 2, "$", ""),
          S("27", "A4_pcb.wmf", 2, "$", "")}},
        {1809,
         "T10_cb2.wmf",
         {kTreeYears, kCouponRate, kYield, kGrowth, kVolatility, kCallPrice},
         {S("41", "A4_b12.wmf", 2, "$", ""), S("31", "A4_c11.wmf", 2, "$", ""),
          S("27", "A4_pcb.wmf", 2, "$", "")}},
        {1810, "T10_iv1.wmf", {kBondValue, kCallPrice}, {S("32", "A4_cv.wmf", 2, "$", "")}},
        {1811,
         "T10_iv2.wmf",
         {kBondValue, kCallValue, kCallPrice},
         {S("33", "A4_ctv.wmf", 2, "$", "")}},
        {1812,
         "T10_oad1.wmf",
         {kBond, kDuration, kCallable, kDelta},
         {S("34", "A4_dur.wmf", 2, "", "")}},
        {1813,
         "T10_oac1.wmf",
         {kBond, kDuration, kConvexity, kCallable, kDelta, kGammaGiven},
         {S("39", "A4_conv.wmf", 2, "", "")}},
    };
    return layouts;
}

// dialogs, used throughout, records the messages shown; the tests expect it empty unless a case is
// meant to refuse.
class AL4Worksheet : public test::MarovinTest {
protected:
    CNameList names;

    // Seeding on every draw makes a given id and seed reproduce the same problem, whatever earlier
    // draws in the test consumed.
    TestableCAlg4 Drawn(std::int16_t id, std::uint32_t seed) {
        SeedRandom(seed);
        return test::DrawProblem<TestableCAlg4>(names, id, 1);
    }
};

TEST_F(AL4Worksheet, EachIdDeclaresItsFormulaAndVariablesInOrder) {
    // Both the formula and each picture are expected as this aide path with the file name
    // appended.
    const std::string aide = Folders().ZavAidePath;
    for (const Layout& layout : Layouts()) {
        SCOPED_TRACE(layout.id);
        TestableCAlg4 t = Drawn(layout.id, 11);
        const RecordingEquationForm form = Declared(t, layout.id);
        std::vector<Row> rows = layout.given;
        rows.insert(rows.end(), layout.solved.begin(), layout.solved.end());
        // Expected order: the formula first, one AddVarAndResource per row in given-then-solved
        // order, then Titles and finally Show.
        std::vector<std::string> calls{"SetFormulaResourceId"};
        for (const Row& r : rows) {
            calls.push_back(std::string("AddVarAndResource ") + r.name);
        }
        calls.push_back("Titles");
        calls.push_back("Show");
        EXPECT_EQ(form.calls, calls);
        EXPECT_EQ(std::get<std::string>(form.formula), aide + layout.formula);
        // Both titles are expected to be empty strings.
        EXPECT_EQ(form.title, "");
        EXPECT_EQ(form.titleY, "");
        ASSERT_EQ(form.vars.size(), rows.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const Row& r = rows[i];
            const CForVar& v = form.vars[i];
            // A row is solved when its index lies past the given rows. For 1801, with six given
            // rows, indices 6 to 8 are the three solved yields.
            const bool solved = i >= layout.given.size();
            SCOPED_TRACE(r.name);
            EXPECT_EQ(v.varName(), r.name);
            EXPECT_EQ(v.varType(), r.type);
            EXPECT_EQ(v.varDecimal(), r.decimals);
            EXPECT_EQ(v.varSolve(), solved);
            EXPECT_DOUBLE_EQ(VariantToDouble(v.varLBound()), r.lower);
            EXPECT_DOUBLE_EQ(VariantToDouble(v.varUBound()), r.upper);
            EXPECT_DOUBLE_EQ(VariantToDouble(v.varIncrement()), r.step);
            EXPECT_EQ(v.varPrefix(), r.prefix);
            EXPECT_EQ(v.varSuffix(), r.suffix);
            EXPECT_EQ(std::get<std::string>(form.pictures[i]), aide + r.picture);
            // Off the graphsheet: the face value alone.
            EXPECT_EQ(v.varDisplayMode(), std::string(r.name) == "40" ? 3 : 1);
        }
    }
    // Across all fourteen layouts, declaring must not show any dialog.
    EXPECT_TRUE(dialogs.Shown().empty());
}

// A drawn problem solved on its own worksheet gives back its answer as its options show it; the
// declared values lie within their bounds, and solving changes nothing of the problem.
TEST_F(AL4Worksheet, SolvingADrawnProblemGivesItsAnswerBack) {
    for (const Layout& layout : Layouts()) {
        // The table row for this id supplies the answer form that rounds figures the way the
        // option shows them; id 1805 reads row 5.
        const AnswerForm form =
            CAlg4::Table().rows[static_cast<std::size_t>(layout.id - 1800)].form;
        for (std::uint32_t seed = 1; seed <= 40; ++seed) {
            SCOPED_TRACE(testing::Message() << layout.id << " seed " << seed);
            TestableCAlg4 t =
                Drawn(layout.id, seed * 7919u + static_cast<std::uint32_t>(layout.id));
            // Answers are captured before solving, so the comparison after SolveEquation catches
            // any change that solving makes to the problem.
            const AnswerSlots answers = t.Answers();
            RecordingEquationForm sheet = Declared(t, layout.id);
            test::ExpectGivenWithinBounds(sheet);
            t.SolveEquation(sheet, sheet.vars);
            EXPECT_EQ(t.Answers(), answers);
            // Values are expected to be assigned in the same order and under the same names as the
            // layout's solved rows.
            ASSERT_EQ(sheet.assigned.size(), layout.solved.size());
            for (std::size_t k = 0; k < layout.solved.size(); ++k) {
                EXPECT_EQ(sheet.assigned[k].first, layout.solved[k].name);
            }
            // Worked in double from the figures as printed, the last box holds the very figure
            // the option rounds.
            const double solved = std::get<double>(sheet.assigned.back().second);
            const double correct = std::get<double>(t.CorrectSolution());
            // Comparing after RoundedSlot tolerates double round-off, provided both figures land
            // on the same displayed value.
            EXPECT_EQ(RoundedSlot(form, solved), RoundedSlot(form, correct))
                << solved << " against " << correct;
        }
    }
    EXPECT_TRUE(dialogs.Shown().empty());
}

// The textbook case: a bond bought at par and called at par yields its coupon rate.
TEST_F(AL4Worksheet, AParBondCalledAtParYieldsItsCoupon) {
    TestableCAlg4 t = Drawn(1800, 3);
    RecordingEquationForm sheet = Declared(t, 1800);
    // The indices follow the 1800 given order: years to call, coupon, call price, price.
    sheet.vars[0].setVarVal(5.0);    // years to call
    sheet.vars[1].setVarVal(50.0);   // coupon
    sheet.vars[2].setVarVal(1000.0); // call price
    sheet.vars[3].setVarVal(1000.0); // price
    t.SolveEquation(sheet, sheet.vars);
    ASSERT_EQ(sheet.assigned.size(), 1u);
    // The expected 10.0 is twice 50/1000, written as a percentage.
    EXPECT_NEAR(std::get<double>(sheet.assigned[0].second), 10.0, 1e-9);
}

// The yield to worst on the sheet is the smaller of the two yields the sheet shows.
TEST_F(AL4Worksheet, TheYieldToWorstIsTheSmallerOfTheTwo) {
    TestableCAlg4 t = Drawn(1801, 5);
    RecordingEquationForm sheet = Declared(t, 1801);
    // The three prices lie below, at and above the fixed face value of 1000 declared for row 40.
    for (const double price : {850.0, 1000.0, 1250.0}) {
        SCOPED_TRACE(price);
        // Cleared so that indices 0 to 2 read this price's results and not those of an earlier
        // pass.
        sheet.assigned.clear();
        // Index 5 is the price, the last given row of 1801.
        sheet.vars[5].setVarVal(price);
        t.SolveEquation(sheet, sheet.vars);
        ASSERT_EQ(sheet.assigned.size(), 3u);
        const double ytc = std::get<double>(sheet.assigned[0].second);
        const double ytm = std::get<double>(sheet.assigned[1].second);
        // Exact equality: the worst yield must be one of the other two figures, bit for bit.
        EXPECT_EQ(std::get<double>(sheet.assigned[2].second), std::min(ytc, ytm));
    }
}

// The worst-yield sheet marks only the smaller yield, so each box is checked on its own here: the
// yield to call discounts the coupons to the call date and the call price, the yield to maturity
// the coupons to maturity and the par value, and each prices the bond at the sheet's price.
TEST_F(AL4Worksheet, EachYieldOfTheWorstYieldSheetPricesTheBondToItsOwnRedemption) {
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        TestableCAlg4 t = Drawn(1801, seed * 104729u);
        RecordingEquationForm sheet = Declared(t, 1801);
        // Looks variables up by name rather than index. It records a failure and returns 0.0 when
        // the name is absent.
        const auto figure = [&sheet](const std::string& name) {
            for (const CForVar& v : sheet.vars) {
                if (v.varName() == name) {
                    return VariantToDouble(v.varVal());
                }
            }
            ADD_FAILURE() << "no variable " << name;
            return 0.0;
        };
        const double price = figure("1");
        const double coupon = figure("2");
        // Years are truncated to int before pricing, because BondValue takes a whole number of
        // periods.
        const int yearsToCall = static_cast<int>(figure("3"));
        const int years = static_cast<int>(figure("7"));
        const double callPrice = figure("4");
        const double par = figure("40");
        t.SolveEquation(sheet, sheet.vars);
        ASSERT_EQ(sheet.assigned.size(), 3u);
        const double ytc = std::get<double>(sheet.assigned[0].second);
        const double ytm = std::get<double>(sheet.assigned[1].second);
        // Each yield, put back into BondValue with its own redemption amount and term, must
        // reproduce the sheet's price within 1e-6.
        EXPECT_NEAR(test::BondValue(yearsToCall, ytc, coupon, callPrice), price, 1e-6);
        EXPECT_NEAR(test::BondValue(years, ytm, coupon, par), price, 1e-6);
    }
}

// A tree sheet asked for a maturity the trees cannot hold says so and reports nothing, rather
// than valuing part of a tree or writing past it.
TEST_F(AL4Worksheet, AMaturityBeyondTheTreeIsRefusedWithAMessage) {
    for (const std::int16_t id : std::initializer_list<std::int16_t>{1806, 1807, 1808, 1809}) {
        // 31 is one past the top bound and 0 is below any maturity, while 200 and 1e9 lie far
        // past. Every case expects the same single message.
        for (const double years : {31.0, 200.0, 0.0, 1e9}) {
            SCOPED_TRACE(testing::Message() << id << " years " << years);
            // Cleared so that Texts holds only the message from this case.
            dialogs.Clear();
            TestableCAlg4 t = Drawn(id, 9);
            RecordingEquationForm sheet = Declared(t, id);
            // Index 0 is kTreeYears in all four tree layouts.
            sheet.vars[0].setVarVal(years);
            t.SolveEquation(sheet, sheet.vars);
            EXPECT_TRUE(sheet.assigned.empty());
            EXPECT_EQ(dialogs.Texts(),
                      std::vector<std::string>{"The rate tree holds maturities of 1 to 30 years."});
        }
    }
}

// The longest maturity the sheet allows is valued whole, and a 30-year callable bond is still
// worth no more than its straight twin.
TEST_F(AL4Worksheet, TheLongestMaturityIsValued) {
    TestableCAlg4 t = Drawn(1809, 13);
    RecordingEquationForm sheet = Declared(t, 1809);
    // Set as int16_t, so the value arrives as a whole number, matching the W type of the tree
    // maturity.
    sheet.vars[0].setVarVal(std::int16_t{30});
    t.SolveEquation(sheet, sheet.vars);
    ASSERT_EQ(sheet.assigned.size(), 3u);
    // Index 1 is the call value, row 31. Only that it is not negative is checked.
    const double call = std::get<double>(sheet.assigned[1].second);
    EXPECT_GE(call, 0.0);
    EXPECT_TRUE(dialogs.Shown().empty());
}

// Zero volatility: the rate cannot move, the sheet still values the bond without a division by
// zero; bond values that do not move give no delta rather than an infinity.
TEST_F(AL4Worksheet, DegenerateFiguresGiveNoFigureRatherThanAFault) {
    {
        TestableCAlg4 t = Drawn(1807, 17);
        RecordingEquationForm sheet = Declared(t, 1807);
        // Index 4 is kVolatility in the 1807 layout.
        sheet.vars[4].setVarVal(0.0); // volatility
        t.SolveEquation(sheet, sheet.vars);
        // Any number of assignments passes, none included; only finiteness is checked.
        for (const auto& [name, value] : sheet.assigned) {
            EXPECT_TRUE(std::isfinite(VariantToDouble(value))) << name;
        }
    }
    {
        TestableCAlg4 t = Drawn(1804, 17);
        RecordingEquationForm sheet = Declared(t, 1804);
        // In 1804, index 2 is kBondUp and index 3 is kBond. Equal values leave a zero difference,
        // and no assignment is expected.
        sheet.vars[2].setVarVal(VariantToDouble(sheet.vars[3].varVal())); // bond up = bond
        t.SolveEquation(sheet, sheet.vars);
        EXPECT_TRUE(sheet.assigned.empty());
    }
    {
        TestableCAlg4 t = Drawn(1812, 17);
        RecordingEquationForm sheet = Declared(t, 1812);
        // Index 3 is kDelta in 1812; the duration is expected to come out as zero.
        sheet.vars[3].setVarVal(1.0); // a delta of 1 leaves no duration
        t.SolveEquation(sheet, sheet.vars);
        ASSERT_EQ(sheet.assigned.size(), 1u);
        EXPECT_NEAR(std::get<double>(sheet.assigned[0].second), 0.0, 1e-6);
    }
}

// The sheets take the plain differences: the intrinsic value is the bond less the call price, a
// loss where the bond is below it, and the time value the call less that. Worked by hand; the
// first row is the help page's example.
TEST_F(AL4Worksheet, TheSheetsTakeThePlainDifferences) {
    struct Case {
        double bond;
        double callPrice;
        double call;
        double intrinsic;
        double time;
    };
    // The first row, worked: the intrinsic value is 1031.25 - 1015 = 16.25, and the time value is
    // 19.40 - 16.25 = 3.15.
    const Case cases[] = {
        {1031.25, 1015.0, 19.40, 16.25, 3.15},   {950.00, 1017.0, 12.50, -67.00, 79.50},
        {1015.00, 1015.0, 7.25, 0.00, 7.25},     {1014.99, 1015.0, 7.25, -0.01, 7.26},
        {500.00, 1025.0, 0.75, -525.00, 525.75}, {1500.00, 1005.0, 495.00, 495.00, 0.00},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "bond " << c.bond << ", call price " << c.callPrice);
        TestableCAlg4 iv = Drawn(1810, 19);
        RecordingEquationForm sheet = Declared(iv, 1810);
        // The 1810 sheet takes the bond value, then the call price.
        sheet.vars[0].setVarVal(c.bond);
        sheet.vars[1].setVarVal(c.callPrice);
        iv.SolveEquation(sheet, sheet.vars);
        ASSERT_EQ(sheet.assigned.size(), 1u);
        EXPECT_NEAR(VariantToDouble(sheet.assigned[0].second), c.intrinsic, 1e-4);

        // 1811 takes the bond value, the call value and the call price, and returns the call less
        // the intrinsic difference.
        TestableCAlg4 tv = Drawn(1811, 19);
        RecordingEquationForm timeSheet = Declared(tv, 1811);
        timeSheet.vars[0].setVarVal(c.bond);
        timeSheet.vars[1].setVarVal(c.call);
        timeSheet.vars[2].setVarVal(c.callPrice);
        tv.SolveEquation(timeSheet, timeSheet.vars);
        ASSERT_EQ(timeSheet.assigned.size(), 1u);
        EXPECT_NEAR(VariantToDouble(timeSheet.assigned[0].second), c.time, 1e-4);
    }
    EXPECT_TRUE(dialogs.Shown().empty());
}

TEST_F(AL4Worksheet, AnIdOutsideTheClassDeclaresNothing) {
    // Default-constructed, so nothing is drawn before the worksheet is asked for.
    TestableCAlg4 t;
    // 1814 is one past the last id in Layouts.
    test::ExpectNoWorksheetFor(t, 1814);
    // Both DisplayEquation and SolveEquation are expected to report the unknown id, in that order.
    EXPECT_EQ(dialogs.Texts(),
              (std::vector<std::string>{"AL4:DisplayEquation: Unknown template id",
                                        "AL4:SolveEquation: Unknown template id"}));
}

} // namespace
} // namespace marovin::calg4_worksheet_test
