#include "templates/bonds/CIR.h"

#include "core/CForVar.h"
#include "core/CNameList.h"
#include "core/CWorkGrid.h"
#include "core/ProgramFolders.h"
#include "platform/Random.h"
#include "support/Fakes.h"
#include "support/MarovinTest.h"
#include "templates/OptionFigure.h"
#include "templates/SubTopicTable.h"
#include "templates/TestableCIR.h"
#include "templates/WorksheetTest.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

namespace marovin::cir_worksheet_test {
namespace {

using test::RecordingEquationForm;
using test::TestableCIR;
using test::Typed;

// --- The fields a worksheet starts from -------------------------------------------------------

// The field behind each variable number, as the table of variables gives it.
float FieldOf(const TestableCIR& t, int number) {
    switch (number) {
    case 1:
        return t.m_BondYield;
    case 2:
        return t.m_TreasuryYield;
    case 3:
        return t.m_YieldSpreadBP;
    case 4:
        return t.m_RelativeSpread;
    case 5:
        return t.m_YieldRatio;
    case 6:
        return t.m_TaxRate;
    case 7:
        return t.m_AfterTaxYield;
    case 8:
        return t.m_EquivTaxableYield;
    case 38:
        return t.m_TreasuryPrice;
    default:
        break;
    }
    const auto at = [number](int first) { return static_cast<std::size_t>(number - first); };
    if (number >= 30) {
        return t.m_MarketCoupon[at(30)];
    }
    if (number >= 23) {
        return t.m_ForwardRate[at(23)];
    }
    return number >= 16 ? t.m_ParCoupon[at(16)] : t.m_SpotRate[at(9)];
}

// A different number in every field, so that a variable handed the wrong field shows.
void FillFieldsDistinctly(TestableCIR& t) {
    t.m_BondYield = 6.25f;
    // Below the sheet's lower bound of 6, as a draw can leave it: it goes over as it is.
    t.m_TreasuryYield = 3.5f;
    t.m_YieldSpreadBP = 275.0f;
    t.m_RelativeSpread = 78.5f;
    t.m_YieldRatio = 178.5f;
    t.m_TaxRate = 31.5f;
    t.m_AfterTaxYield = 4.25f;
    t.m_EquivTaxableYield = 9.75f;
    t.m_TreasuryPrice = 100.75f;
    for (std::size_t i = 0; i <= CIR::kPeriods; ++i) {
        const float k = static_cast<float>(i) + 0.25f;
        t.m_SpotRate[i] = 100.0f + k;
        t.m_ParCoupon[i] = 200.0f + k;
        t.m_ForwardRate[i] = 300.0f + k;
        t.m_MarketCoupon[i] = 400.0f + k;
    }
}

// --- The layouts, written out from the declaration tables -------------------------------------

Variant W(int value) {
    return static_cast<std::int16_t>(value);
}

struct Range {
    Variant lower;
    Variant upper;
    Variant step;
};

const Range kYield{W(6), W(14), 0.01};
// The Treasury yield lies up to 2.50 points below the lowest bond yield.
const Range kTreasuryYield{W(3), W(14), 0.01};
const Range kTax{W(15), W(40), W(1)};
const Range kRate{W(0), W(1000), W(1)};
const Range kNone{W(0), W(0), W(0)};

struct Row {
    int number;
    const char* picture;
    Range range;
    const char* prefix = "";
    const char* suffix = "%";
};

struct Layout {
    std::int16_t id;
    const char* formula;
    std::vector<Row> vars; // the solved one last
};

const Row kBond{1, "A2_yld", kYield};
const Row kTreasury{2, "A2_yldt", kTreasuryYield};
const Row kTaxRate{6, "A2_taxrt", kTax};
const Row kZ1{9, "A2_z1", kRate};
const Row kZ2{10, "A2_z2", kRate};
const Row kZ3{11, "A2_z3", kRate};
const Row kZ4{12, "A2_z4", kRate};
const Row kF1{23, "A2_f1", kRate};
const Row kF2{24, "A2_f2", kRate};
const Row kF3{25, "A2_f3", kRate};
const Row kPrice{38, "A2_mv", kNone, "$", ""};

const std::vector<Layout> kLayouts = {
    {1300, "T5_ys1", {kBond, kTreasury, {3, "A2_ysprd", kNone, "", " points"}}},
    {1301, "T5_ys2", {kBond, kTreasury, {4, "A2_ysrel", kNone}}},
    {1302, "T5_ys3", {kBond, kTreasury, {5, "A2_ysrat", kNone}}},
    {1303, "T5_yt1", {kBond, kTaxRate, {7, "A3_rstar", kNone}}},
    {1304, "T5_yt2", {{1, "A2_ymuni", kYield}, kTaxRate, {8, "A2_yld", kNone}}},
    // Bootstrapped spot rates show no range once solved.
    {1305, "T5_tsall", {kZ1, kZ2, {18, "A2_cpng", kRate}, {11, "A2_z3", kNone}}},
    {1306, "T5_tsall", {kZ1, kZ2, kZ3, {19, "A2_cpng", kRate}, {12, "A2_z4", kNone}}},
    {1307, "T5_tsall", {kZ1, kZ2, kZ3, kZ4, {20, "A2_cpng", kRate}, {13, "A2_z5", kNone}}},
    {1308, "T5_aball", {kZ1, kZ2, {31, "A2_cpng", kRate}, kPrice}},
    {1309, "T5_aball", {kZ1, kZ2, kZ3, {32, "A2_cpng", kRate}, kPrice}},
    {1310, "T5_aball", {kZ1, kZ2, kZ3, kZ4, {33, "A2_cpng", kRate}, kPrice}},
    // The rates found from other rates keep a rate's range.
    {1311, "T5_fr1", {kZ2, kZ3, kF3}},
    {1312, "T5_fr1", {kZ3, kZ4, {26, "A2_f4", kRate}}},
    {1313, "T5_fr1", {{13, "A2_z4", kRate}, {14, "A2_z5", kRate}, {28, "A2_f5", kRate}}},
    {1314, "T5_fr23", {kF1, kF2, kF3, kZ3}},
    {1315, "T5_fr23", {kF1, kF2, kF3, {26, "A2_f4", kRate}, kZ4}},
};

const std::string kAide = "/usr/share/marovin/zavaide/";

std::string AidePicture(const char* name) {
    return kAide + name + ".wmf";
}

class TermStructureWorksheet : public test::MarovinTest {
protected:
    TermStructureWorksheet() : m_savedAide(Folders().ZavAidePath) { Folders().ZavAidePath = kAide; }
    ~TermStructureWorksheet() override { Folders().ZavAidePath = m_savedAide; }

    static RecordingEquationForm Declared(TestableCIR& t, std::int16_t id) {
        t.setTemplateId(id);
        RecordingEquationForm form;
        t.DisplayEquation(form);
        return form;
    }

    CNameList names;

private:
    std::string m_savedAide;
};

TEST_F(TermStructureWorksheet, EveryIdDeclaresItsLayoutInOrder) {
    for (const Layout& layout : kLayouts) {
        SCOPED_TRACE(layout.id);
        TestableCIR t;
        FillFieldsDistinctly(t);
        const RecordingEquationForm form = Declared(t, layout.id);

        std::vector<std::string> varNames;
        for (const Row& row : layout.vars) {
            varNames.push_back(std::to_string(row.number));
        }
        EXPECT_EQ(form.calls, test::DeclarationCalls(varNames, layout.id == 1305));
        if (layout.id != 1305) {
            EXPECT_EQ(t.WorksheetGrid(), nullptr);
        }
        EXPECT_EQ(Typed(form.formula), Typed(AidePicture(layout.formula)));
        EXPECT_EQ(form.title, "");
        EXPECT_EQ(form.titleY, "");

        // The figure asked shows the decimals of its options; a decision's sheet, two.
        const std::optional<AnswerForm> asked = test::FormOf(layout.id);
        ASSERT_TRUE(asked);
        const std::int16_t askedDecimals = OptionDecimals(*asked).value_or(2);
        ASSERT_EQ(form.vars.size(), layout.vars.size());
        for (std::size_t i = 0; i < layout.vars.size(); ++i) {
            const Row& row = layout.vars[i];
            const bool solved = i + 1 == layout.vars.size();
            SCOPED_TRACE(testing::Message() << "position " << i + 1 << ", " << row.number);
            test::ExpectDeclaredAs(form, i,
                                   {varNames[i], FieldOf(t, row.number), 1,
                                    solved ? askedDecimals : std::int16_t{2}, solved,
                                    row.range.lower, row.range.upper, row.range.step, row.prefix,
                                    row.suffix, AidePicture(row.picture)});
        }
    }
    EXPECT_TRUE(dialogs.Shown().empty());
}

TEST_F(TermStructureWorksheet, TheFirstSpotRateSheetShowsBothCurvesByHalfYear) {
    const std::vector<std::string> rowTitles = {
        "0.5-year", "1-year",   "1.5-year", "2-year",   "2.5-year", "3-year",   "3.5-year",
        "4-year",   "4.5-year", "5-year",   "5.5-year", "6-year",   "6.5-year", "7-year",
        "7.5-year", "8-year",   "8.5-year", "9-year",   "9.5-year", "10-year"};
    TestableCIR t;
    FillFieldsDistinctly(t);
    for (int opening = 1; opening <= 2; ++opening) {
        SCOPED_TRACE(testing::Message() << "opening " << opening);
        // Each opening builds the grid afresh from the curves as they are then.
        t.m_SpotRate[7] = 50.0f + static_cast<float>(opening);
        const RecordingEquationForm form = Declared(t, 1305);
        ASSERT_NE(t.WorksheetGrid(), nullptr);
        ASSERT_EQ(form.grid, t.WorksheetGrid());
        const CWorkGrid& grid = *form.grid;
        EXPECT_EQ(grid.Rows(), 20);
        EXPECT_EQ(grid.Cols(), 2);
        EXPECT_EQ(grid.ColTitle(0), "Spot Rate");
        EXPECT_EQ(grid.ColTitle(1), "Coupon");
        for (std::int16_t row = 0; row < 20; ++row) {
            const auto i = static_cast<std::size_t>(row);
            EXPECT_EQ(grid.RowTitle(row), rowTitles[i]);
            EXPECT_EQ(grid.GetVal(row, 0), t.m_SpotRate[i]) << row;
            EXPECT_EQ(grid.GetVal(row, 1), t.m_ParCoupon[i]) << row;
        }
    }
    EXPECT_TRUE(dialogs.Shown().empty());
}

TEST_F(TermStructureWorksheet, AnIdOutsideTheClassDeclaresNothingAndReportsNothing) {
    for (const std::int16_t id : std::vector<std::int16_t>{0, 1299, 1316, 2000}) {
        SCOPED_TRACE(id);
        TestableCIR t;
        FillFieldsDistinctly(t);
        RecordingEquationForm form = Declared(t, id);
        // The window still opens and reports its empty worksheet itself.
        EXPECT_EQ(form.calls, std::vector<std::string>{"Show"});
        EXPECT_EQ(t.WorksheetGrid(), nullptr);
        std::vector<CForVar> vars(5);
        for (CForVar& v : vars) {
            v.setVarVal(5.0f);
        }
        t.SolveEquation(form, vars);
        EXPECT_TRUE(form.assigned.empty());
    }
    EXPECT_TRUE(dialogs.Shown().empty());
}

// --- Solving ------------------------------------------------------------------------------------

// The relations worked independently in double, rates in percent on the half-year basis.
double Discount(double rate, int periods) {
    return std::pow(1.0 + rate / 200.0, periods);
}

// The spot rate of the period after the given ones at which a par bond paying `coupon` is worth
// 100.
double Bootstrapped(const std::vector<double>& spots, double coupon) {
    double earlier = 0.0;
    for (std::size_t j = 0; j < spots.size(); ++j) {
        earlier += coupon / 2.0 / Discount(spots[j], static_cast<int>(j) + 1);
    }
    const double n = static_cast<double>(spots.size()) + 1.0;
    return 200.0 * (std::pow((100.0 + coupon / 2.0) / (100.0 - earlier), 1.0 / n) - 1.0);
}

// A Treasury paying `coupon` and maturing with the last spot rate, valued to the cent.
double ValuedToTheCent(const std::vector<double>& spots, double coupon) {
    double value = 0.0;
    for (std::size_t j = 0; j < spots.size(); ++j) {
        value += coupon / 2.0 / Discount(spots[j], static_cast<int>(j) + 1);
    }
    value += 100.0 / Discount(spots.back(), static_cast<int>(spots.size()));
    return std::round(value * 100.0) / 100.0;
}

// The six-month forward rate after `periods` half-years, from the spot rates of `periods` and
// `periods` + 1 half-years.
double Forward(double shorter, double longer, int periods) {
    return 200.0 * (Discount(longer, periods + 1) / Discount(shorter, periods) - 1.0);
}

// The spot rate at which money grows as it does rolled over at the forward rates.
double SpotFromForwards(const std::vector<double>& forwards) {
    double growth = 1.0;
    for (const double f : forwards) {
        growth *= 1.0 + f / 200.0;
    }
    return 200.0 * (std::pow(growth, 1.0 / static_cast<double>(forwards.size())) - 1.0);
}

struct Worked {
    const char* what;
    std::int16_t id;
    std::vector<double> sheet; // by position
    const char* solved;
    std::optional<double> expected; // nothing when the sheet has no answer
    double tolerance = 1e-4;
    bool plotting = false; // a point of a graph: the same solve as the sheet's
};

const Worked kWorked[] = {
    // 8 % against 6.5 %: 1.5 points, 150 basis points.
    {"yield spread", 1300, {8, 6.5}, "3", 150},
    // The ratios to the hundredth of a percent: 23.0769 and 123.0769.
    {"relative spread", 1301, {8, 6.5}, "4", 23.08},
    {"yield ratio", 1302, {8, 6.5}, "5", 123.08},
    {"after-tax yield", 1303, {8, 30}, "7", 5.6},
    {"equivalent taxable yield", 1304, {7, 30}, "8", 10},
    // A point of a graph is the sheet's own figure: the yields taken to the hundredth, and the
    // ratio too (8.12 and 6.50 for 8.123 and 6.5; 8.12 x 69.45 % = 5.639).
    {"relative spread on a graph", 1301, {8.123, 6.5}, "4", 24.92, 1e-4, true},
    {"yield ratio on a graph", 1302, {8.123, 6.5}, "5", 124.92, 1e-4, true},
    {"after-tax yield on a graph", 1303, {8.123, 30.55}, "7", 5.64, 1e-4, true},
    {"equivalent taxable yield on a graph", 1304, {7.123, 30.55}, "8", 10.25, 1e-4, true},
    // Six-month 3 %, one-year 4 %, a 1.5-year par coupon of 6 %.
    {"1.5-year spot rate, worked example", 1305, {3, 4, 6}, "11", 6.072, 5e-4},
    {"1.5-year spot rate", 1305, {3, 4, 6}, "11", Bootstrapped({3, 4}, 6)},
    {"2-year spot rate", 1306, {3, 4, 5, 6}, "12", Bootstrapped({3, 4, 5}, 6)},
    {"2.5-year spot rate", 1307, {3, 4, 5, 5.5, 7}, "13", Bootstrapped({3, 4, 5, 5.5}, 7)},
    // Coupons the earlier spot rates discount to 100 or more leave no rate.
    {"discounted coupons of exactly 100", 1305, {0, 0, 100}, "11", std::nullopt},
    {"discounted coupons above 100", 1305, {0, 0, 1000}, "11", std::nullopt},
    {"discounted coupons above 100, 2.5 years", 1307, {3, 4, 5, 6, 900}, "13", std::nullopt},
    // Two payments of 2.50 at 3 % and 4 %.
    {"1-year Treasury, worked example", 1308, {3, 4, 5}, "38", 100.98, 1e-4},
    {"1.5-year Treasury", 1309, {3, 4, 5, 6}, "38", ValuedToTheCent({3, 4, 5}, 6), 1e-4},
    {"2-year Treasury", 1310, {3, 4, 5, 5.5, 7}, "38", ValuedToTheCent({3, 4, 5, 5.5}, 7), 1e-4},
    // One-year 4 %, 1.5-year 5 %.
    {"forward rate in a year, worked example", 1311, {4, 5}, "25", 7.0147, 5e-5},
    {"forward rate in a year", 1311, {4, 5}, "25", Forward(4, 5, 2)},
    {"forward rate in 1.5 years", 1312, {5, 6}, "26", Forward(5, 6, 3)},
    {"forward rate in 2.5 years", 1313, {4, 5}, "28", Forward(4, 5, 5)},
    {"1.5-year spot rate from forward rates", 1314, {4, 5, 6}, "11", SpotFromForwards({4, 5, 6})},
    {"2-year spot rate from forward rates",
     1315,
     {4, 5, 6, 7},
     "12",
     SpotFromForwards({4, 5, 6, 7})},
    {"flat forward rates give that rate", 1315, {5, 5, 5, 5}, "12", 5},
};

TEST_F(TermStructureWorksheet, WorkedSheetsGiveTheHandFigures) {
    for (const Worked& c : kWorked) {
        SCOPED_TRACE(c.what);
        TestableCIR t;
        RecordingEquationForm form = Declared(t, c.id);
        ASSERT_EQ(form.vars.size(), c.sheet.size() + 1);
        for (std::size_t i = 0; i < c.sheet.size(); ++i) {
            form.vars[i].setVarVal(static_cast<float>(c.sheet[i]));
        }
        form.plotting = c.plotting;
        t.SolveEquation(form, form.vars);
        if (!c.expected) {
            EXPECT_TRUE(form.assigned.empty());
            continue;
        }
        ASSERT_EQ(form.assigned.size(), 1u);
        EXPECT_EQ(form.assigned[0].first, c.solved);
        ASSERT_TRUE(std::holds_alternative<float>(form.assigned[0].second));
        EXPECT_NEAR(std::get<float>(form.assigned[0].second), *c.expected, c.tolerance);
    }
    EXPECT_TRUE(dialogs.Shown().empty());
}

// Everything a solve could disturb, written out.
std::string Snapshot(const TestableCIR& t) {
    std::ostringstream out;
    out.precision(std::numeric_limits<float>::max_digits10);
    out << t.templateId() << ' ' << t.numAns() << ' ' << t.ProblemChoice() << ' ' << t.CorrectIdx()
        << ' ' << t.m_NameIdx << ' ' << t.m_FemaleIdx << ' ' << t.m_MaleIdx << ' ' << t.m_CorpIdx
        << ' ' << t.m_MuniIdx << '\n';
    for (const float f :
         {t.m_BondYield, t.m_TreasuryYield, t.m_YieldSpreadBP, t.m_RelativeSpread, t.m_YieldRatio,
          t.m_TaxRate, t.m_AfterTaxYield, t.m_EquivTaxableYield, t.m_TreasuryPrice}) {
        out << f << ' ';
    }
    for (const CIR::Curve* curve :
         {&t.m_SpotRate, &t.m_ParCoupon, &t.m_ForwardRate, &t.m_MarketCoupon}) {
        for (const float f : *curve) {
            out << f << ' ';
        }
    }
    for (const std::string* text :
         {&t.m_ArbitrageAnswer, &t.m_BondYieldText, &t.m_TreasuryYieldText, &t.m_YieldSpreadText,
          &t.m_RelativeSpreadText, &t.m_YieldRatioText, &t.m_TaxRateText, &t.m_AfterTaxYieldText,
          &t.m_EquivTaxableYieldText, &t.m_TreasuryPriceText, &t.m_ArbitrageAnswerText}) {
        out << *text << '|';
    }
    for (const CIR::CurveTexts* texts :
         {&t.m_SpotRateText, &t.m_ParCouponText, &t.m_ForwardRateText, &t.m_MarketCouponText}) {
        for (const std::string& text : *texts) {
            out << text << '|';
        }
    }
    for (const std::string& answer : t.Answers()) {
        out << answer << '|';
    }
    out << '\n' << t.WorksheetGrid();
    if (t.WorksheetGrid()) {
        const CWorkGrid& g = *t.WorksheetGrid();
        out << ' ' << g.Rows() << ' ' << g.Cols();
        for (std::int16_t row = 0; row < CWorkGrid::kMaxRows; ++row) {
            out << ' ' << g.RowTitle(row);
            for (std::int16_t col = 0; col < CWorkGrid::kMaxCols; ++col) {
                out << ' ' << g.GetVal(row, col);
            }
        }
    }
    return out.str();
}

// A drawn problem solved on its own worksheet gives back its figure, and the solve leaves the
// problem as it was.
TEST_F(TermStructureWorksheet, SolvingADrawnProblemGivesItsFigureBack) {
    // The draw keeps its spot and forward rates to the hundredth; the sheet works them out
    // unrounded from the same inputs.
    constexpr double kHalfHundredth = 0.005 + 1e-5;
    for (std::int16_t id = 1300; id <= 1315; ++id) {
        for (std::uint32_t seed = 1; seed <= 25; ++seed) {
            SCOPED_TRACE(testing::Message() << id << " seed " << seed);
            SeedRandom(seed * 7919u + static_cast<std::uint32_t>(id));
            TestableCIR t;
            t.SetListObject(&names);
            t.setTemplateId(id);
            t.InitForVars();
            t.setProblemChoice(1);
            t.FormatForVars();
            t.BuildAnswers();

            RecordingEquationForm form;
            t.DisplayEquation(form);
            const std::string before = Snapshot(t);
            t.SolveEquation(form, form.vars);
            EXPECT_EQ(Snapshot(t), before);

            ASSERT_EQ(form.assigned.size(), 1u);
            EXPECT_EQ(form.assigned[0].first, form.vars.back().varName());
            ASSERT_TRUE(std::holds_alternative<float>(form.assigned[0].second));
            const float solved = std::get<float>(form.assigned[0].second);
            switch (id) {
            case 1300:
                EXPECT_FLOAT_EQ(solved, t.m_YieldSpreadBP);
                break;
            case 1301:
                EXPECT_FLOAT_EQ(solved, t.m_RelativeSpread);
                break;
            case 1302:
                EXPECT_FLOAT_EQ(solved, t.m_YieldRatio);
                break;
            case 1303:
                EXPECT_FLOAT_EQ(solved, t.m_AfterTaxYield);
                break;
            case 1304:
                EXPECT_FLOAT_EQ(solved, t.m_EquivTaxableYield);
                break;
            case 1305:
            case 1306:
            case 1307:
                EXPECT_NEAR(solved, t.m_SpotRate[static_cast<std::size_t>(id - 1303)],
                            kHalfHundredth);
                break;
            case 1308:
            case 1309:
            case 1310:
                EXPECT_FLOAT_EQ(solved, t.m_TreasuryPrice);
                break;
            case 1311:
                EXPECT_NEAR(solved, t.m_ForwardRate[2], kHalfHundredth);
                break;
            case 1312:
                EXPECT_NEAR(solved, t.m_ForwardRate[3], kHalfHundredth);
                break;
            case 1313:
                EXPECT_NEAR(solved, t.m_ForwardRate[5], kHalfHundredth);
                break;
            default:
                // The first forward rate is the six-month spot rate itself and every later one
                // is within half a hundredth of the exact forward rate, so the spot rate they
                // compound to is within half a hundredth of the drawn one as well.
                EXPECT_NEAR(solved, t.m_SpotRate[static_cast<std::size_t>(id - 1312)],
                            kHalfHundredth);
                break;
            }
        }
    }
    EXPECT_TRUE(dialogs.Shown().empty());
}

} // namespace
} // namespace marovin::cir_worksheet_test
