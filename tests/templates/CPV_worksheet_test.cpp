#include "core/CNameList.h"
#include "platform/Numbers.h"
#include "support/MarovinTest.h"
#include "templates/DrawTest.h"
#include "templates/QuestionText.h"
#include "templates/TestableCPV.h"
#include "templates/WorksheetTest.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace marovin::cpv_worksheet_test {
namespace {

using test::RecordingEquationForm;
using test::TestableCPV;
using test::Typed;
using test::W;

// A sheet solved as one point of a graph reports its figures as worked, not rounded to their
// boxes: the formulas worked by hand are compared to the digits they give.
RecordingEquationForm AsGraphPoint(RecordingEquationForm form) {
    form.plotting = true;
    return form;
}

// --- Golden layouts -----------------------------------------------------------------------------

// A variable as the window is handed it, written out in full.
struct Golden {
    const char* name;
    Variant lower;
    Variant upper;
    Variant step;
    std::int16_t decimals;
    const char* prefix;
    const char* suffix;
    int picture;
};

// The variables as given: bounds hold every drawn value (a level flow can be as low as 0.95, and
// the NPV 2403 states can be negative).
const std::vector<Golden>& GivenGolden() {
    static const std::vector<Golden> golden = {
        {"CF0", W(1), W(12), W(1), 3, "$", " mil", 606},
        {"CF1", 0.5, W(12), W(1), 3, "$", " mil", 602},
        {"N", W(5), W(20), W(1), 0, "", "", 604},
        {"Rate", W(5), W(30), 0.1, 1, "", "%", 603},
        {"Growth", W(1), W(30), 0.1, 1, "", "%", 609},
        {"Rev1", W(7), W(15), 0.1, 3, "$", " mil", 613},
        {"Cost1", 3.5, W(6), 0.1, 3, "$", " mil", 614},
        {"Dep1", 0.1, W(5), 0.1, 3, "$", " mil", 615},
        {"Tc", W(20), W(60), W(1), 1, "", "%", 611},
        {"WC", 0.1, W(5), 0.1, 3, "$", " mil", 616},
        {"IP", 0.1, W(5), 0.1, 3, "$", " mil", 623},
        {"AP", 0.1, W(5), 0.1, 3, "$", " mil", 624},
        {"AR", 0.1, W(5), 0.1, 3, "$", " mil", 625},
        {"BV", 0.1, W(5), 0.1, 3, "$", " mil", 618},
        {"MV", 0.1, W(5), 0.1, 3, "$", " mil", 619},
        {"NPV", W(-10), W(100), W(1), 3, "$", " mil", 605},
    };
    return golden;
}

// The variables solved for: bounds and step 0.
const std::vector<Golden>& SolvedGolden() {
    static const std::vector<Golden> golden = {
        {"NPV", W(0), W(0), W(0), 3, "$", " mil", 605},
        {"PVIFA", W(0), W(0), W(0), 3, "$", "", 601},
        {"CF0", W(0), W(0), W(0), 3, "$", " mil", 606},
        {"P1", W(0), W(0), W(0), 3, "$", " mil", 607},
        {"Dep1", W(0), W(0), W(0), 3, "$", " mil", 615},
        {"WC", W(0), W(0), W(0), 3, "$", " mil", 616},
        {"IRR", W(0), W(0), W(0), 2, "", "%", 622},
        {"RPrime", W(0), W(0), W(0), 2, "", "%", 610},
        {"PI", W(0), W(0), W(0), 2, "", "", 620},
        {"EAC", W(0), W(0), W(0), 3, "$", " mil", 621},
    };
    return golden;
}

struct Layout {
    std::int16_t id;
    std::int16_t wording;
    const char* formula;
    const char* vars; // in order, "*" after a variable solved for
};

constexpr Layout kLayouts[] = {
    {2400, 1, "XPV_NCF1", "CF0 CF1 N Rate PVIFA* NPV*"},
    {2401, 1, "XPV_NCF3", "CF0 N Rate NPV*"},
    {2402, 1, "XPV_NCF4", "CF0 CF1 Rate N Growth PVIFA* NPV*"},
    {2403, 1, "XPV_NCF2", "CF1 N Rate NPV PVIFA* CF0*"},
    {2404, 1, "XPV_NPR1", "CF0 Rev1 Cost1 Dep1 N Rate Tc P1* PVIFA* NPV*"},
    {2405, 1, "XPV_NPR2", "CF0 Rev1 Cost1 Dep1 N Rate Tc WC P1* PVIFA* NPV*"},
    {2405, 4, "XPV_NPR2", "CF0 Rev1 Cost1 Dep1 N Rate Tc WC P1* PVIFA* NPV*"},
    {2405, 5, "XPV_NPR2", "CF0 Rev1 Cost1 Dep1 N Rate Tc IP AP AR WC* P1* PVIFA* NPV*"},
    {2405, 6, "XPV_NPR2", "CF0 Rev1 Cost1 Dep1 N Rate Tc IP AP AR WC* P1* PVIFA* NPV*"},
    {2406, 1, "XPV_NPR3", "CF0 N BV MV Rev1 Cost1 Rate Tc Dep1* P1* NPV*"},
    {2406, 5, "XPV_NPR3", "CF0 N BV MV Rev1 Cost1 Rate Tc Dep1* P1* NPV*"},
    {2407, 1, "XPV_RCF1", "CF0 CF1 N IRR*"},
    {2408, 1, "XPV_RPR1", "CF0 Rev1 Cost1 Dep1 N Rate Tc P1* IRR*"},
    {2409, 1, "XPV_RCF3", "CF0 N IRR*"},
    {2410, 1, "XPV_RCF4", "CF0 CF1 Rate Growth N RPrime* IRR*"},
    {2411, 1, "XPV_PCF1", "CF0 CF1 Rate N PI*"},
    {2412, 2, "XPV_PPR2", "CF0 Rev1 Cost1 Dep1 N Rate Tc WC P1* PI*"},
    {2412, 6, "XPV_PPR2", "CF0 Rev1 Cost1 Dep1 N Rate Tc IP AP AR WC* P1* PI*"},
    {2413, 1, "XPV_ECF1", "CF0 CF1 N Rate EAC*"},
    {2414, 1, "XPV_ECF3", "CF0 N Rate EAC*"},
};

class ProjectValuationWorksheet : public test::MarovinTest {
protected:
    TestableCPV Drawn(std::int16_t id, std::int16_t wording, std::uint32_t seed) {
        SeedRandom(seed * 7919u + static_cast<std::uint32_t>(id * 10 + wording));
        return test::DrawProblem<TestableCPV>(names, id, wording);
    }

    static void Set(RecordingEquationForm& form, const std::string& name, double value) {
        for (CForVar& v : form.vars) {
            if (v.varName() == name) {
                v.setVarVal(static_cast<float>(value));
                return;
            }
        }
        ADD_FAILURE() << "no variable " << name;
    }

    static float Reported(const RecordingEquationForm& form, const std::string& name) {
        for (const auto& [n, value] : form.assigned) {
            if (n == name) {
                return std::get<float>(value);
            }
        }
        ADD_FAILURE() << name << " not reported";
        return 0.0f;
    }

    CNameList names;
};

TEST_F(ProjectValuationWorksheet, EveryIdDeclaresItsGoldenLayout) {
    for (const Layout& l : kLayouts) {
        SCOPED_TRACE(testing::Message() << l.id << " wording " << l.wording);
        TestableCPV t;
        t.setProblemChoice(l.wording);
        RecordingEquationForm form = test::Declared(t, l.id);
        EXPECT_EQ(Typed(form.formula), Typed(std::string(l.formula)));
        std::string order;
        for (const CForVar& v : form.vars) {
            order += (order.empty() ? "" : " ") + v.varName() + (v.varSolve() ? "*" : "");
            const auto& table = v.varSolve() ? SolvedGolden() : GivenGolden();
            const Golden* g = nullptr;
            for (const Golden& row : table) {
                if (v.varName() == row.name) {
                    g = &row;
                }
            }
            ASSERT_NE(g, nullptr) << v.varName();
            SCOPED_TRACE(v.varName());
            EXPECT_EQ(Typed(v.varLBound()), Typed(g->lower));
            EXPECT_EQ(Typed(v.varUBound()), Typed(g->upper));
            EXPECT_EQ(Typed(v.varIncrement()), Typed(g->step));
            EXPECT_EQ(v.varDecimal(), g->decimals);
            EXPECT_EQ(v.varType(), v.varName() == "N" ? 0 : 1);
            EXPECT_EQ(v.varPrefix(), g->prefix);
            EXPECT_EQ(v.varSuffix(), g->suffix);
            // Every variable of these sheets may be a graph's axis, the years of a cash-flow
            // table and the discount rate a rate of return does not read among them.
            EXPECT_EQ(v.varDisplayMode(), 1);
        }
        EXPECT_EQ(order, l.vars);
        ASSERT_EQ(form.pictures.size(), form.vars.size());
        EXPECT_EQ(form.calls.back(), "Show");
        EXPECT_EQ(form.title, "");
        EXPECT_EQ(form.titleY, "");
    }
    EXPECT_TRUE(dialogs.Shown().empty());
}

TEST_F(ProjectValuationWorksheet, AnIdOutsideTheFamilyDeclaresNothing) {
    TestableCPV t;
    test::ExpectNoWorksheetFor(t, 2415);
    EXPECT_EQ(dialogs.Shown(), (std::vector<Message>{{"Unknown template", "Marovin internal error",
                                                      MsgButtons::Ok, MsgIcon::Critical}}));
}

// A drawn problem solved on its own worksheet gives back its answer, which reads as the marked
// option; the given values lie within their bounds, and solving changes nothing of the problem.
TEST_F(ProjectValuationWorksheet, SolvingADrawnProblemGivesItsAnswerBack) {
    for (const std::int16_t id : CPV::ServedIds()) {
        for (std::int16_t wording = 1; wording <= 6; ++wording) {
            for (std::uint32_t seed = 1; seed <= 12; ++seed) {
                SCOPED_TRACE(testing::Message()
                             << id << " wording " << wording << " seed " << seed);
                TestableCPV t = Drawn(id, wording, seed);
                const auto answers = t.Answers();
                const auto flows = t.CashFlows();
                RecordingEquationForm form;
                t.DisplayEquation(form);
                test::ExpectGivenWithinBounds(form);
                t.SolveEquation(form, form.vars);
                ASSERT_FALSE(form.assigned.empty());
                EXPECT_EQ(form.assigned.back().first, form.vars.back().varName());
                const float solved = std::get<float>(form.assigned.back().second);
                const double correct = VariantToDouble(t.CorrectSolution());
                // Rounded once from the double to the box's decimals, as the option is: never a
                // single's neighbour (8.1424996 held as 8.1425 reads 8.143).
                EXPECT_EQ(solved,
                          static_cast<float>(RoundedOnce(correct, form.vars.back().varDecimal())));
                // The figure the sheet shows is the one the marked option reads.
                const std::string sheetShows = id >= 2407 && id <= 2410 ? PercentText(solved, 2)
                                               : id == 2411 || id == 2412
                                                   ? FixedText(solved, 2)
                                                   : MoneyText(solved, 3) + " million";
                EXPECT_EQ(sheetShows, t.FormatAnswer(t.CorrectIdx()));
                EXPECT_EQ(t.Answers(), answers);
                EXPECT_EQ(t.CashFlows(), flows);
                // Every unknown is solved: the worksheet can say the problem is solved.
                for (const CForVar& v : form.vars) {
                    if (v.varSolve()) {
                        EXPECT_NO_FATAL_FAILURE(Reported(form, v.varName()));
                    }
                }
            }
        }
    }
    EXPECT_TRUE(dialogs.Shown().empty());
}

// The sheet holds the figures as the question prints them: a first-year flow of 2.50249 as
// 2.502, a table's flows to the thousandth, rates to the tenth; a straight-line depreciation the
// question leaves to the student as the printed cost over the life, and the one wording 5 prints
// as printed.
TEST_F(ProjectValuationWorksheet, TheSheetHoldsTheFiguresAsPrinted) {
    TestableCPV t;
    t.m_Years = 7;
    t.m_InitialCost = 8.5f;
    t.m_FirstCashFlow = 2.50249f;
    t.m_DiscountRate = 11.5f;
    t.m_TaxRate = 38.9f;
    t.m_Revenues = 9.384f;
    t.m_Costs = 4.615f;
    t.m_BookValue = 1.452f;
    t.m_Depreciation = 8.5f / 7.0f; // 1.2142857: printed $1.214
    t.m_NPV = 0.98765f;
    t.m_CashFlows[1] = 2.50249f;
    t.m_CashFlows[2] = 0.5374513f;
    const auto declared = [&t](std::int16_t id, std::int16_t wording) {
        t.setProblemChoice(wording);
        RecordingEquationForm form = test::Declared(t, id);
        std::vector<std::pair<std::string, double>> values;
        for (const CForVar& v : form.vars) {
            if (!v.varSolve()) {
                values.emplace_back(v.varName(), VariantToDouble(v.varVal()));
            }
        }
        return values;
    };
    using Values = std::vector<std::pair<std::string, double>>;
    EXPECT_EQ(declared(2400, 1), (Values{{"CF0", 8.5}, {"CF1", 2.502}, {"N", 7}, {"Rate", 11.5}}));
    EXPECT_EQ(declared(2403, 1),
              (Values{{"CF1", 2.502}, {"N", 7}, {"Rate", 11.5}, {"NPV", 0.988}}));
    EXPECT_EQ(declared(2404, 1), (Values{{"CF0", 8.5},
                                         {"Rev1", 9.384},
                                         {"Cost1", 4.615},
                                         {"Dep1", 8.5 / 7.0},
                                         {"N", 7},
                                         {"Rate", 11.5},
                                         {"Tc", 38.9}}));
    EXPECT_EQ(declared(2404, 5)[3], (std::pair<std::string, double>{"Dep1", 1.214}));

    // A table sub-topic works from its flows to the thousandth: 2.502 and 0.537 at 11.5 %.
    t.m_Years = 2;
    t.setProblemChoice(1);
    RecordingEquationForm table = AsGraphPoint(test::Declared(t, 2401));
    t.SolveEquation(table, table.vars);
    EXPECT_NEAR(Reported(table, "NPV"), 2.502 / 1.115 + 0.537 / (1.115 * 1.115) - 8.5, 1e-5);
}

// The graphsheet sets one input at a time across its bounds and plots the last result: every
// input of every id, growth through the discount rate and N through 20 included, gives a point
// or, where no rate of return fits, a gap after the warning; never a crash.
TEST_F(ProjectValuationWorksheet, TheGraphsheetPlotsEveryInputAcrossItsBounds) {
    for (const Layout& l : kLayouts) {
        TestableCPV t = Drawn(l.id, l.wording, 3);
        RecordingEquationForm declared;
        t.DisplayEquation(declared);
        for (std::size_t input = 0; input < declared.vars.size(); ++input) {
            if (declared.vars[input].varSolve()) {
                continue;
            }
            const double lower = VariantToDouble(declared.vars[input].varLBound());
            const double upper = VariantToDouble(declared.vars[input].varUBound());
            for (int point = 0; point <= 40; ++point) {
                SCOPED_TRACE(testing::Message() << l.id << " " << declared.vars[input].varName()
                                                << " point " << point);
                RecordingEquationForm form = declared;
                form.assigned.clear();
                form.vars[input].setVarVal(
                    static_cast<float>(lower + (upper - lower) * point / 40));
                dialogs.Clear();
                t.SolveEquation(form, form.vars);
                if (form.assigned.empty() ||
                    form.assigned.back().first != form.vars.back().varName()) {
                    EXPECT_EQ(dialogs.Texts(),
                              std::vector<std::string>{"Unable to solve equation"});
                    continue;
                }
                EXPECT_TRUE(std::isfinite(std::get<float>(form.assigned.back().second)));
            }
        }
    }
}

// --- The formulas, worked by hand ---------------------------------------------------------------

TEST_F(ProjectValuationWorksheet, GrowthAtTheDiscountRateTakesTheLimit) {
    TestableCPV t;
    RecordingEquationForm form = AsGraphPoint(test::Declared(t, 2402));
    // CF0, CF1, Rate, N, Growth.
    Set(form, "CF0", 8.0);
    Set(form, "CF1", 2.5);
    Set(form, "Rate", 6.0);
    Set(form, "N", 5);
    Set(form, "Growth", 6.0);
    t.SolveEquation(form, form.vars);
    // Each year's flow is worth 2.5 / 1.06 today.
    EXPECT_NEAR(Reported(form, "PVIFA"), 5 * 2.5 / 1.06, 1e-5);
    EXPECT_NEAR(Reported(form, "NPV"), 5 * 2.5 / 1.06 - 8.0, 1e-5);
    // Just beside it, the closed form agrees with the year-by-year sum.
    form.assigned.clear();
    Set(form, "Growth", 5.0);
    t.SolveEquation(form, form.vars);
    double pv = 0.0;
    for (int y = 1; y <= 5; ++y) {
        pv += 2.5 * std::pow(1.05, y - 1) / std::pow(1.06, y);
    }
    EXPECT_NEAR(Reported(form, "NPV"), pv - 8.0, 1e-4);
}

TEST_F(ProjectValuationWorksheet, TheSheetsFirstFlowIsUsed) {
    // 2407: IRR of 8 against five flows of 2.5, 16.99 %.
    TestableCPV t;
    RecordingEquationForm irr = AsGraphPoint(test::Declared(t, 2407));
    Set(irr, "CF0", 8.0);
    Set(irr, "CF1", 2.5);
    Set(irr, "N", 5);
    t.SolveEquation(irr, irr.vars);
    EXPECT_NEAR(Reported(irr, "IRR"), 16.9911, 1e-3);
    // 2410: 2.5 growing at 5 % for five years against 8.
    RecordingEquationForm growing = AsGraphPoint(test::Declared(t, 2410));
    Set(growing, "CF0", 8.0);
    Set(growing, "CF1", 2.5);
    Set(growing, "Growth", 5.0);
    Set(growing, "N", 5);
    t.SolveEquation(growing, growing.vars);
    const double rate = Reported(growing, "IRR") / 100.0;
    double npv = -8.0;
    for (int y = 1; y <= 5; ++y) {
        npv += 2.5 * std::pow(1.05, y - 1) / std::pow(1.0 + rate, y);
    }
    EXPECT_NEAR(npv, 0.0, 1e-4);
    EXPECT_NEAR(Reported(growing, "RPrime"), 100.0 * (rate - 0.05) / 1.05, 1e-3);
    // 2413: a machine of 8 with running costs of 2.5 for five years at 10 %: $4.610 million.
    RecordingEquationForm eac = AsGraphPoint(test::Declared(t, 2413));
    Set(eac, "CF0", 8.0);
    Set(eac, "CF1", 2.5);
    Set(eac, "N", 5);
    Set(eac, "Rate", 10.0);
    t.SolveEquation(eac, eac.vars);
    EXPECT_NEAR(Reported(eac, "EAC"), 4.61038, 1e-4);
}

// The project sub-topics worked by hand: C0 8.5, revenues 8.5, costs 4.5, tax 40 %, five years at
// 10 %.
TEST_F(ProjectValuationWorksheet, ProjectsWorkedByHand) {
    const auto setProject = [](RecordingEquationForm& form) {
        for (const auto& [name, value] : {std::pair{"CF0", 8.5},
                                          {"Rev1", 8.5},
                                          {"Cost1", 4.5},
                                          {"N", 5.0},
                                          {"Rate", 10.0},
                                          {"Tc", 40.0}}) {
            Set(form, name, value);
        }
    };
    TestableCPV t;
    t.setProblemChoice(1);
    RecordingEquationForm level = AsGraphPoint(test::Declared(t, 2404));
    setProject(level);
    Set(level, "Dep1", 1.7);
    t.SolveEquation(level, level.vars);
    EXPECT_NEAR(Reported(level, "P1"), 3.08, 1e-5);
    EXPECT_NEAR(Reported(level, "NPV"), 3.175623, 1e-4);

    // Working capital of 1.8 from its parts: receivables 1.9 + inventories 1.2 - payables 1.3.
    t.setProblemChoice(5);
    RecordingEquationForm parts = AsGraphPoint(test::Declared(t, 2405));
    setProject(parts);
    Set(parts, "Dep1", 1.7);
    Set(parts, "IP", 1.2);
    Set(parts, "AP", 1.3);
    Set(parts, "AR", 1.9);
    t.SolveEquation(parts, parts.vars);
    EXPECT_NEAR(Reported(parts, "WC"), 1.8, 1e-5);
    EXPECT_NEAR(Reported(parts, "PVIFA"), 2.656918 + 8.5, 1e-4);
    EXPECT_NEAR(Reported(parts, "NPV"), 2.656918, 1e-4);

    // Salvage: book value 1.5, market value 2.0, a depreciation of 1.4 a year. Wording 5 prints
    // the depreciation: the sheet works it from the cost and the book value all the same, to the
    // thousand dollars the question prints it to: a book value of 1.437 leaves 7.063 to write off
    // over 5 years, 1.4126 a year, printed 1.413.
    for (const std::int16_t wording : {std::int16_t{1}, std::int16_t{5}}) {
        SCOPED_TRACE(wording);
        t.setProblemChoice(wording);
        RecordingEquationForm printed = AsGraphPoint(test::Declared(t, 2406));
        setProject(printed);
        Set(printed, "BV", 1.5);
        Set(printed, "MV", 2.0);
        t.SolveEquation(printed, printed.vars);
        EXPECT_NEAR(Reported(printed, "Dep1"), 1.4, 1e-5);
        EXPECT_NEAR(Reported(printed, "P1"), 2.96, 1e-5);
        EXPECT_NEAR(Reported(printed, "NPV"), 3.838387, 1e-4);
        Set(printed, "BV", 1.437);
        printed.assigned.clear();
        t.SolveEquation(printed, printed.vars);
        EXPECT_NEAR(Reported(printed, "Dep1"), wording == 5 ? 1.413 : 7.063 / 5.0, 1e-6);
    }
}

// The table sub-topics hold ten years: a longer N adds nothing, and a rate of return that no
// figure can give is said, with no figure put in its place.
TEST_F(ProjectValuationWorksheet, TheTableHoldsTenYearsAndAFailedRateIsSaid) {
    TestableCPV t = Drawn(2401, 1, 4);
    RecordingEquationForm ten = AsGraphPoint(test::Declared(t, 2401));
    Set(ten, "N", 10);
    t.SolveEquation(ten, ten.vars);
    RecordingEquationForm twenty = AsGraphPoint(test::Declared(t, 2401));
    Set(twenty, "N", 20);
    t.SolveEquation(twenty, twenty.vars);
    EXPECT_EQ(Reported(twenty, "NPV"), Reported(ten, "NPV"));

    TestableCPV irr = Drawn(2409, 1, 4);
    RecordingEquationForm nothing = AsGraphPoint(test::Declared(irr, 2409));
    Set(nothing, "CF0", 0.0); // nothing paid: no rate repays it
    irr.SolveEquation(nothing, nothing.vars);
    EXPECT_TRUE(nothing.assigned.empty());
    EXPECT_EQ(dialogs.Shown(), (std::vector<Message>{{"Unable to solve equation", "Marovin",
                                                      MsgButtons::Ok, MsgIcon::Exclamation}}));
}

} // namespace
} // namespace marovin::cpv_worksheet_test
