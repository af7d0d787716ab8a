#include "templates/equity/CPD.h"

#include "core/CForVar.h"
#include "core/CNameList.h"
#include "platform/Numbers.h"
#include "support/Fakes.h"
#include "support/MarovinTest.h"
#include "templates/DrawTest.h"
#include "templates/OptionFigure.h"
#include "templates/TestableCPD.h"
#include "templates/WorksheetTest.h"

#include <cmath>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace marovin::cpd_worksheet_test {
namespace {

using test::Declared;
using test::RecordingEquationForm;
using test::TestableCPD;
using test::Typed;
using test::W;

// --- The layouts, written out ----------------------------------------------------------------

// How a variable of a kind is declared: bounds and steps typed as the window gets them, a
// 16-bit integer for a whole figure and a double for a fraction.
struct Kind {
    std::int16_t type;
    std::int16_t decimals;
    bool solve;
    Variant lower;
    Variant upper;
    Variant step;
    const char* suffix;
};

// A probability or weight steps by a whole percent; the variances, covariance and correlation
// hold the drawn values within their bounds.
const Kind kWeight{0, 0, false, W(1), W(99), W(1), "%"};
const Kind kReturn{1, 2, false, W(1), W(30), W(1), "%"};
const Kind kVariance{1, 5, false, 0.0001, W(1), 0.001, ""};
const Kind kCovariance{1, 5, false, W(-1), W(1), 0.001, ""};
const Kind kCorrelation{1, 3, false, W(-1), W(1), 0.01, ""};
const Kind kPercentResult{1, 2, true, W(0), W(0), W(0), "%"};
// The figure asked shows the decimals of its option.
const Kind kAskedPercent{1, 1, true, W(0), W(0), W(0), "%"};
const Kind kResult{1, 2, true, W(0), W(0), W(0), ""};
const Kind kSmallResult{1, 4, true, W(0), W(0), W(0), ""};

struct Declaration {
    int name;
    const Kind* kind;
    int picture;
};

struct Layout {
    std::int16_t id;
    const char* formula;
    std::vector<Declaration> vars;
};

const std::vector<Layout>& Layouts() {
    static const std::vector<Layout> layouts = {
        {2200,
         "XPD_MVE1",
         {{4, &kWeight, 716},
          {5, &kWeight, 717},
          {7, &kReturn, 702},
          {9, &kReturn, 703},
          {13, &kAskedPercent, 701}}},
        {2201,
         "XPD_MVE2",
         {{4, &kWeight, 716},
          {5, &kWeight, 717},
          {6, &kWeight, 718},
          {7, &kReturn, 702},
          {9, &kReturn, 703},
          {11, &kReturn, 704},
          {13, &kAskedPercent, 701}}},
        {2202,
         "XPD_MVV1",
         {{4, &kWeight, 716},
          {5, &kWeight, 717},
          {7, &kReturn, 702},
          {9, &kReturn, 703},
          {13, &kPercentResult, 701},
          {15, &kResult, 713}}},
        {2203,
         "XPD_MVV2",
         {{4, &kWeight, 716},
          {5, &kWeight, 717},
          {6, &kWeight, 718},
          {7, &kReturn, 702},
          {9, &kReturn, 703},
          {11, &kReturn, 704},
          {13, &kPercentResult, 701},
          {15, &kResult, 713}}},
        {2204,
         "XPD_MVS1",
         {{4, &kWeight, 716},
          {5, &kWeight, 717},
          {7, &kReturn, 702},
          {9, &kReturn, 703},
          {13, &kPercentResult, 701},
          {15, &kResult, 713},
          {17, &kAskedPercent, 714}}},
        {2205,
         "XPD_MVS2",
         {{4, &kWeight, 716},
          {5, &kWeight, 717},
          {6, &kWeight, 718},
          {7, &kReturn, 702},
          {9, &kReturn, 703},
          {11, &kReturn, 704},
          {13, &kPercentResult, 701},
          {15, &kResult, 713},
          {17, &kAskedPercent, 714}}},
        // The stock's returns, then the index's: the names interleave.
        {2206,
         "XPD_MVC1",
         {{4, &kWeight, 716},
          {5, &kWeight, 717},
          {7, &kReturn, 707},
          {9, &kReturn, 708},
          {8, &kReturn, 709},
          {10, &kReturn, 710},
          {13, &kPercentResult, 705},
          {14, &kPercentResult, 706},
          {19, &kSmallResult, 715}}},
        {2207,
         "XPD_MVC2",
         {{4, &kWeight, 716},
          {5, &kWeight, 717},
          {6, &kWeight, 718},
          {7, &kReturn, 707},
          {9, &kReturn, 708},
          {11, &kReturn, 711},
          {8, &kReturn, 709},
          {10, &kReturn, 710},
          {12, &kReturn, 712},
          {13, &kPercentResult, 705},
          {14, &kPercentResult, 706},
          {19, &kSmallResult, 715}}},
        {2208,
         "XPD_PTE1",
         {{4, &kWeight, 723},
          {5, &kWeight, 724},
          {20, &kReturn, 705},
          {21, &kReturn, 706},
          {23, &kAskedPercent, 719}}},
        {2209,
         "XPD_PTE2",
         {{4, &kWeight, 723},
          {5, &kWeight, 724},
          {6, &kWeight, 725},
          {20, &kReturn, 705},
          {21, &kReturn, 706},
          {22, &kReturn, 722},
          {23, &kAskedPercent, 719}}},
        // The portfolio's return is given before the third stock's, which is found.
        {2210,
         "XPD_PTE2I",
         {{4, &kWeight, 723},
          {5, &kWeight, 724},
          {6, &kWeight, 725},
          {20, &kReturn, 705},
          {21, &kReturn, 706},
          {23, &kReturn, 719},
          {22, &kAskedPercent, 722}}},
        {2211,
         "XPD_PTV1",
         {{4, &kWeight, 723},
          {5, &kWeight, 724},
          {26, &kVariance, 727},
          {27, &kVariance, 728},
          {29, &kCovariance, 715},
          {30, &kSmallResult, 726}}},
        {2212,
         "XPD_PTV2",
         {{4, &kWeight, 723},
          {5, &kWeight, 724},
          {26, &kVariance, 727},
          {27, &kVariance, 728},
          {28, &kCorrelation, 729},
          {30, &kSmallResult, 726}}},
    };
    return layouts;
}

// The field each variable is declared from.
Variant FieldOf(const TestableCPD& t, int name) {
    switch (name) {
    case 4:
        return t.m_Weight1;
    case 5:
        return t.m_Weight2;
    case 6:
        return t.m_Weight3;
    case 7:
        return t.m_StockRet1;
    case 8:
        return t.m_IndexRet1;
    case 9:
        return t.m_StockRet2;
    case 10:
        return t.m_IndexRet2;
    case 11:
        return t.m_StockRet3;
    case 12:
        return t.m_IndexRet3;
    case 13:
        return t.m_StockExpRet;
    case 14:
        return t.m_IndexExpRet;
    case 15:
        return t.m_StockVar;
    case 17:
        return t.m_StockStdDev;
    case 19:
        return t.m_Covariance;
    case 20:
        return t.m_ExpRet1;
    case 21:
        return t.m_ExpRet2;
    case 22:
        return t.m_ExpRet3;
    case 23:
        return t.m_PortExpRet;
    case 26:
        return t.m_Var1;
    case 27:
        return t.m_Var2;
    case 28:
        return t.m_Correl;
    case 29:
        return t.m_Cov12;
    case 30:
        return t.m_PortVar;
    default:
        return {};
    }
}

// A figure to `decimals` decimals, in double precision, as a question prints it.
double Printed(double figure, int decimals) {
    const double scale = std::pow(10.0, decimals);
    return std::round(figure * scale) / scale;
}

// The value a variable starts from: a weight as it is, a given return, variance, correlation or
// covariance as the question prints it, and a figure the sheet finds as its field holds it. The
// variances of 2211 and 2212 are the squares of the deviations where the wording gives those.
Variant DeclaredOf(const TestableCPD& t, int name, std::int16_t wording) {
    const bool deviations =
        (t.templateId() == 2211 || t.templateId() == 2212) && wording != 1 && wording != 3;
    const auto field = [&] { return static_cast<double>(std::get<float>(FieldOf(t, name))); };
    switch (name) {
    case 7:
    case 8:
    case 9:
    case 10:
    case 11:
    case 12:
    case 20:
    case 21:
    case 22:
    case 23:
        return Printed(field(), 2);
    case 26:
    case 27: {
        if (!deviations) {
            return Printed(field(), 5);
        }
        const double s = Printed(static_cast<double>(name == 26 ? t.m_StdDev1 : t.m_StdDev2), 2);
        return Printed(s * s / 10000.0, 8);
    }
    case 28:
        return Printed(field(), 3);
    case 29:
        return Printed(field(), 5);
    default:
        return FieldOf(t, name);
    }
}

// A different number in every field, so that a variable handed another's field shows.
void FillFieldsDistinctly(TestableCPD& t) {
    t.m_Weight1 = 21;
    t.m_Weight2 = 22;
    t.m_Weight3 = 23;
    float x = 1.0f;
    for (float* f :
         {&t.m_StockRet1,  &t.m_IndexRet1,   &t.m_StockRet2,   &t.m_IndexRet2, &t.m_StockRet3,
          &t.m_IndexRet3,  &t.m_StockExpRet, &t.m_IndexExpRet, &t.m_StockVar,  &t.m_StockStdDev,
          &t.m_Covariance, &t.m_ExpRet1,     &t.m_ExpRet2,     &t.m_ExpRet3,   &t.m_PortExpRet,
          &t.m_Var1,       &t.m_Var2,        &t.m_Correl,      &t.m_Cov12,     &t.m_PortVar,
          &t.m_StdDev1,    &t.m_StdDev2}) {
        *f = x;
        x += 1.25f;
    }
}

class PortfolioWorksheet : public test::MarovinTest {
protected:
    CNameList names;
};

TEST_F(PortfolioWorksheet, EveryIdDeclaresItsLayoutInOrder) {
    ASSERT_EQ(Layouts().size(), 13u);
    for (const Layout& layout : Layouts()) {
        for (std::int16_t wording = 1; wording <= 5; ++wording) {
            SCOPED_TRACE(testing::Message() << layout.id << " wording " << wording);
            TestableCPD t;
            FillFieldsDistinctly(t);
            t.setProblemChoice(wording);
            const RecordingEquationForm form = Declared(t, layout.id);

            std::vector<std::string> varNames;
            for (const Declaration& d : layout.vars) {
                varNames.push_back(std::to_string(d.name));
            }
            EXPECT_EQ(form.calls, test::DeclarationCalls(varNames));
            EXPECT_EQ(Typed(form.formula), Typed(std::string(layout.formula)));
            EXPECT_EQ(form.title, "");
            EXPECT_EQ(form.titleY, "");
            ASSERT_EQ(form.vars.size(), layout.vars.size());
            for (std::size_t i = 0; i < layout.vars.size(); ++i) {
                const Declaration& d = layout.vars[i];
                const Kind& k = *d.kind;
                // A variance the square of a deviation printed to the hundredth has eight
                // decimals, all of which the sheet shows.
                const bool squared = (d.name == 26 || d.name == 27) && wording != 1 && wording != 3;
                SCOPED_TRACE(testing::Message() << "position " << i + 1 << ", " << d.name);
                test::ExpectDeclaredAs(form, i,
                                       {varNames[i], DeclaredOf(t, d.name, wording), k.type,
                                        static_cast<std::int16_t>(squared ? 8 : k.decimals),
                                        k.solve, k.lower, k.upper, k.step, "", k.suffix,
                                        W(d.picture)});
            }
        }
    }
    EXPECT_TRUE(dialogs.Shown().empty());
}

TEST_F(PortfolioWorksheet, AnIdOutsideTheClassDeclaresNothingAndReportsNothing) {
    const Message box{"Unknown template", "Marovin internal error", MsgButtons::Ok,
                      MsgIcon::Critical};
    for (const std::int16_t id : {std::int16_t{-1}, std::int16_t{2199}, std::int16_t{2213}}) {
        SCOPED_TRACE(id);
        dialogs.Clear();
        TestableCPD t;
        test::ExpectNoWorksheetFor(t, id);
        EXPECT_EQ(dialogs.Shown(), (std::vector<Message>{box, box}));
    }
}

// --- Solving ------------------------------------------------------------------------------------

struct Worked {
    const char* what;
    std::int16_t id;
    std::vector<double> sheet; // by position
    std::vector<std::pair<std::string, double>> reported;
};

const std::vector<Worked>& WorkedSheets() {
    static const std::vector<Worked> worked = {
        // Probabilities 30/30/40 with returns 16, 6 and 11: 11 %, 15.00, 3.873 %; the index with
        // the same returns moves with the stock, a covariance of 15 over 100.
        {"three states", 2201, {30, 30, 40, 16, 6, 11}, {{"13", 11.0}}},
        {"three-state variance", 2203, {30, 30, 40, 16, 6, 11}, {{"13", 11.0}, {"15", 15.0}}},
        // The figure asked is rounded once to its box: a deviation of 3.873 % shows 3.9 %.
        {"three-state deviation",
         2205,
         {30, 30, 40, 16, 6, 11},
         {{"13", 11.0}, {"15", 15.0}, {"17", 3.9}}},
        {"three-state covariance",
         2207,
         {30, 30, 40, 16, 6, 11, 16, 6, 11},
         {{"13", 11.0}, {"14", 11.0}, {"19", 0.15}}},
        // Two states at 40/60 with 15 and 5: 9 %, 0.4 x 36 + 0.6 x 16 = 24, deviation 4.899 %.
        {"two states", 2200, {40, 60, 15, 5}, {{"13", 9.0}}},
        {"two-state variance", 2202, {40, 60, 15, 5}, {{"13", 9.0}, {"15", 24.0}}},
        {"two-state deviation", 2204, {40, 60, 15, 5}, {{"13", 9.0}, {"15", 24.0}, {"17", 4.9}}},
        // The index at 18 and 4 (mean 9.6): (0.4 x 6 x 8.4 + 0.6 x -4 x -5.6) / 100.
        {"two-state covariance",
         2206,
         {40, 60, 15, 5, 18, 4},
         {{"13", 9.0}, {"14", 9.6}, {"19", 0.336}}},
        // Whole percents, halves to the even neighbour: 40.5 is 40 and 59.5 is 60.
        {"halves of a probability", 2200, {40.5, 59.5, 15, 5}, {{"13", 9.0}}},
        {"45.5 and 46.5 both count as 46", 2208, {45.5, 46.5, 10, 20}, {{"23", 13.8}}},
        {"two stocks", 2208, {30, 70, 10, 20}, {{"23", 17.0}}},
        {"three stocks", 2209, {20, 30, 50, 10, 20, 6}, {{"23", 11.0}}},
        // (100 x 11 - 20 x 10 - 30 x 20) / 50 = 6.
        {"the third stock", 2210, {20, 30, 50, 10, 20, 11}, {{"22", 6.0}}},
        // (1100 - 205 - 600) / 49.5 = 5.96.
        {"the third stock, its weights as typed",
         2210,
         {20.5, 30, 49.5, 10, 20, 11},
         {{"22", 6.0}}},
        {"no third weight, no third return", 2210, {20, 30, 0, 10, 20, 11}, {}},
        // 50/50, deviations 28 % and 30 %, correlation 0.2: a covariance of 0.0168.
        {"variance from the covariance", 2211, {50, 50, 0.0784, 0.09, 0.0168}, {{"30", 0.0505}}},
        {"variance from the correlation", 2212, {50, 50, 0.0784, 0.09, 0.2}, {{"30", 0.0505}}},
        // 30.5/69.5 as typed: a = 0.305, b = 0.695.
        // 0.305 x 0.305 x 0.04 + 0.695 x 0.695 x 0.16 - 2 x 0.305 x 0.695 x 0.4 x 0.2 x 0.4 =
        // 0.0674386.
        {"weights as typed with the correlation",
         2212,
         {30.5, 69.5, 0.04, 0.16, -0.4},
         {{"30", 0.0674}}},
        // 0.3 x 0.3 x 0.04 + 0.7 x 0.7 x 0.16 - 2 x 0.3 x 0.7 x 0.032 = 0.06856, a half that
        // goes up.
        {"whole weights with the covariance",
         2211,
         {30.5, 69.5, 0.04, 0.16, -0.032},
         {{"30", 0.0686}}},
    };
    return worked;
}

TEST_F(PortfolioWorksheet, WorkedSheetsGiveTheHandFigures) {
    for (const Worked& c : WorkedSheets()) {
        SCOPED_TRACE(c.what);
        TestableCPD t;
        RecordingEquationForm form = Declared(t, c.id);
        for (std::size_t i = 0; i < c.sheet.size(); ++i) {
            form.vars[i].setVarVal(c.sheet[i]);
        }
        t.SolveEquation(form, form.vars);
        ASSERT_EQ(form.assigned.size(), c.reported.size());
        for (std::size_t i = 0; i < c.reported.size(); ++i) {
            EXPECT_EQ(form.assigned[i].first, c.reported[i].first);
            ASSERT_TRUE(std::holds_alternative<float>(form.assigned[i].second));
            EXPECT_NEAR(std::get<float>(form.assigned[i].second), c.reported[i].second, 2e-5);
        }
    }
    EXPECT_TRUE(dialogs.Shown().empty());
}

// A drawn problem solved on its own worksheet without edits gives back its answer, as the option
// shows it, last; every given value starts within its bounds, and solving changes nothing.
TEST_F(PortfolioWorksheet, SolvingADrawnProblemGivesItsAnswerBack) {
    for (std::int16_t id = 2200; id <= 2212; ++id) {
        for (std::uint32_t seed = 1; seed <= 200 && !HasFailure(); ++seed) {
            SCOPED_TRACE(testing::Message() << id << " seed " << seed);
            SeedRandom(seed * 7919u + static_cast<std::uint32_t>(id));
            TestableCPD t =
                test::DrawProblem<TestableCPD>(names, id, static_cast<std::int16_t>(1 + seed % 5));
            const AnswerSlots answers = t.Answers();

            RecordingEquationForm form;
            t.DisplayEquation(form);
            test::ExpectGivenWithinBounds(form);
            t.SolveEquation(form, form.vars);
            EXPECT_EQ(t.Answers(), answers);
            ASSERT_FALSE(form.assigned.empty());
            EXPECT_EQ(form.assigned.back().first, form.vars.back().varName());
            const float solved = std::get<float>(form.assigned.back().second);
            TestableCPD shown;
            shown.setTemplateId(id);
            // The solved figure written as a new option is the marked option.
            shown.m_Answers[0] = RoundedSlot(*test::FormOf(id), solved);
            EXPECT_EQ(shown.FormatAnswer(0), t.FormatAnswer(t.CorrectIdx()));
            // The figures the sheet finds on the way are the problem's own, to their decimals.
            for (std::size_t i = 0; i + 1 < form.assigned.size(); ++i) {
                const std::string& name = form.assigned[i].first;
                const double own = VariantToDouble(FieldOf(t, std::stoi(name)));
                EXPECT_NEAR(std::get<float>(form.assigned[i].second), own,
                            1e-5 * std::max(1.0, std::abs(own)))
                    << name;
            }
        }
    }
    EXPECT_TRUE(dialogs.Shown().empty());
}

} // namespace
} // namespace marovin::cpd_worksheet_test
