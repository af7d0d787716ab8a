#include "templates/equity/CCAPM.h"

#include "core/CForVar.h"
#include "core/CNameList.h"
#include "core/NumberText.h"
#include "support/Fakes.h"
#include "support/MarovinTest.h"
#include "templates/DrawTest.h"
#include "templates/OptionFigure.h"
#include "templates/PrintedFigure.h"
#include "templates/TestableCCAPM.h"
#include "templates/WorksheetTest.h"

#include <cmath>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

namespace marovin::ccapm_worksheet_test {
namespace {

using test::PrintedFigure;
using test::RecordingEquationForm;
using test::TestableCCAPM;
using test::Typed;

// --- The fields a worksheet starts from -------------------------------------------------------

using SingleField = float TestableCCAPM::*;
using WholeField = std::int16_t TestableCCAPM::*;
using Field = std::variant<SingleField, WholeField>;

// Each worksheet variable by its name, with the field it is declared from.
const std::map<std::string, Field> kFields = {
    {"TBill", &TestableCCAPM::m_TBill}, {"MktRate", &TestableCCAPM::m_MktRate},
    {"Prem", &TestableCCAPM::m_Prem},   {"Ret", &TestableCCAPM::m_Ret},
    {"Beta", &TestableCCAPM::m_Beta},   {"X1", &TestableCCAPM::m_X1},
    {"X2", &TestableCCAPM::m_X2},       {"X3", &TestableCCAPM::m_X3},
    {"Beta1", &TestableCCAPM::m_Beta1}, {"Beta2", &TestableCCAPM::m_Beta2},
    {"Beta3", &TestableCCAPM::m_Beta3}, {"BetaP", &TestableCCAPM::m_BetaP},
};

Variant ValueOf(const TestableCCAPM& t, const std::string& name) {
    return std::visit([&t](auto member) { return Variant{t.*member}; }, kFields.at(name));
}

// The value a sheet declares for a field: a weight as it is, a rate or a beta as the question
// prints it, to `decimals`, in double precision.
Variant DeclaredValueOf(const TestableCCAPM& t, const std::string& name, int decimals) {
    const Variant field = ValueOf(t, name);
    if (std::holds_alternative<std::int16_t>(field)) {
        return field;
    }
    const double scale = std::pow(10.0, decimals);
    return std::round(static_cast<double>(std::get<float>(field)) * scale) / scale;
}

// A different number in every field, so that a variable handed the wrong field shows.
void FillFieldsDistinctly(TestableCCAPM& t) {
    int k = 0;
    for (const auto& [name, field] : kFields) {
        ++k;
        if (const SingleField* f = std::get_if<SingleField>(&field)) {
            t.*(*f) = 1.25f * static_cast<float>(k);
        } else {
            t.*std::get<WholeField>(field) = static_cast<std::int16_t>(10 + k);
        }
    }
    t.m_Forecast = 99.0f;
}

// --- The layouts, written out from the declaration tables -------------------------------------

// One variable as a given input. Bounds and steps are typed as declared: a double where the
// figure has a decimal point, a 16-bit integer otherwise.
struct Given {
    std::int16_t type;
    std::int16_t decimals;
    Variant lower;
    Variant upper;
    Variant step;
    std::string suffix;
    std::int16_t picture;
    std::int16_t mode;
};

Variant W(int value) {
    return static_cast<std::int16_t>(value);
}

const std::map<std::string, Given> kGiven = {
    {"TBill", {1, 2, 0.1, W(10), 0.1, "%", 803, 3}},
    {"MktRate", {1, 2, 0.1, W(30), 0.1, "%", 802, 1}},
    {"Prem", {1, 2, 0.1, W(20), 0.1, "%", 804, 1}},
    {"Ret", {1, 2, 0.1, W(30), 0.1, "%", 801, 1}},
    {"Beta", {1, 3, W(-1), W(3), 0.01, "", 805, 1}},
    {"X1", {0, 0, W(1), W(99), 0.5, "%", 810, 3}},
    {"X2", {0, 0, W(1), W(99), 0.5, "%", 811, 3}},
    {"X3", {0, 0, W(1), W(98), 0.5, "%", 812, 3}},
    {"Beta1", {1, 3, W(-1), W(3), 0.01, "", 807, 1}},
    {"Beta2", {1, 3, W(-1), W(3), 0.01, "", 808, 1}},
    {"Beta3", {1, 3, W(-1), W(3), 0.01, "", 809, 1}},
    {"BetaP", {1, 3, W(-1), W(3), 0.01, "", 806, 1}},
};

const std::set<std::string> kWeights = {"X1", "X2", "X3"};

struct Layout {
    std::int16_t id;
    std::set<std::int16_t> wordings;
    std::string formula;
    std::vector<std::string> given;
    std::string solved;
};

const std::set<std::int16_t> kEvery = {1, 2, 3, 4, 5};

const std::vector<Layout> kLayouts = {
    // The market return where the question states it, the premium where it states that.
    {2000, {1, 2, 3}, "XCAPM_CPF1", {"Ret", "Beta", "MktRate"}, "TBill"},
    {2000, {4, 5}, "XCAPM_CPF1", {"Ret", "Beta", "Prem"}, "TBill"},
    {2001, kEvery, "XCAPM_CPM1", {"TBill", "Ret", "Beta"}, "MktRate"},
    // The premium from the market return, in every wording.
    {2002, kEvery, "XCAPM_CPM2", {"MktRate", "TBill"}, "Prem"},
    {2003, {1, 2, 3}, "XCAPM_CPA1", {"TBill", "MktRate", "Beta"}, "Ret"},
    {2003, {4, 5}, "XCAPM_CPA1", {"TBill", "Prem", "Beta"}, "Ret"},
    {2004, {1, 4, 5}, "XCAPM_CPA2", {"TBill", "Ret", "MktRate", "Prem"}, "Beta"},
    {2004, {2, 3}, "XCAPM_CPA2", {"TBill", "Ret", "Prem"}, "Beta"},
    // The required return to hold against the forecast.
    {2005, kEvery, "XCAPM_CPA2P", {"TBill", "MktRate", "Beta"}, "Ret"},
    {2006, kEvery, "XCAPM_CPP1", {"X1", "X2", "Beta1", "Beta2"}, "BetaP"},
    {2007, kEvery, "XCAPM_CPP2", {"X1", "X2", "X3", "Beta1", "Beta2", "Beta3"}, "BetaP"},
    {2008, kEvery, "XCAPM_CPP2I", {"X1", "X2", "X3", "Beta1", "Beta2", "BetaP"}, "Beta3"},
};

RecordingEquationForm Declared(TestableCCAPM& t, std::int16_t id, std::int16_t wording) {
    t.setTemplateId(id);
    t.setProblemChoice(wording);
    RecordingEquationForm form;
    t.DisplayEquation(form);
    return form;
}

class CAPMWorksheet : public test::MarovinTest {
protected:
    CNameList names;
};

TEST_F(CAPMWorksheet, EveryIdAndWordingDeclaresItsLayoutInOrder) {
    for (const Layout& layout : kLayouts) {
        for (const std::int16_t wording : layout.wordings) {
            SCOPED_TRACE(testing::Message() << layout.id << " wording " << wording);
            TestableCCAPM t;
            FillFieldsDistinctly(t);
            const RecordingEquationForm form = Declared(t, layout.id, wording);

            std::vector<std::string> order = layout.given;
            order.push_back(layout.solved);
            EXPECT_EQ(form.calls, test::DeclarationCalls(order));
            ASSERT_TRUE(std::holds_alternative<std::string>(form.formula));
            EXPECT_EQ(std::get<std::string>(form.formula), layout.formula);
            EXPECT_EQ(form.title, "");
            EXPECT_EQ(form.titleY, "");
            ASSERT_EQ(form.vars.size(), order.size());
            for (std::size_t i = 0; i < order.size(); ++i) {
                const CForVar& v = form.vars[i];
                const Given& g = kGiven.at(order[i]);
                const bool solved = i + 1 == order.size();
                // The rate asked shows the one decimal of its option; the required return of
                // the decision, which no option shows, keeps two.
                const std::int16_t decimals =
                    solved && g.suffix == "%" && layout.id != 2005 ? 1 : g.decimals;
                SCOPED_TRACE(testing::Message() << "position " << i + 1 << ", " << order[i]);
                Variant value = DeclaredValueOf(t, order[i], g.decimals);
                // Where 2002's question leaves the market return out, its box holds the one the
                // stock's printed figures imply: the risk-free rate plus (return - risk-free) /
                // beta.
                if (layout.id == 2002 && order[i] == "MktRate" && wording != 3 && wording != 4) {
                    const double tBill = VariantToDouble(DeclaredValueOf(t, "TBill", 2));
                    const double ret = VariantToDouble(DeclaredValueOf(t, "Ret", 2));
                    const double beta = VariantToDouble(DeclaredValueOf(t, "Beta", 3));
                    value = tBill + Settled((ret - tBill) / beta);
                }
                test::ExpectDeclaredAs(form, i,
                                       {order[i], value, g.type, decimals, solved,
                                        solved ? W(0) : g.lower, solved ? W(0) : g.upper,
                                        solved ? W(0) : g.step, "", g.suffix, W(g.picture),
                                        g.mode});
                EXPECT_EQ(Typed(v.varVal()).substr(0, 6),
                          kWeights.count(order[i]) > 0 ? "int16 " : "double");
            }
        }
    }
    EXPECT_TRUE(dialogs.Shown().empty());
}

TEST_F(CAPMWorksheet, AnIdOutsideTheClassDeclaresNothingAndReportsNothing) {
    for (const std::int16_t id : std::vector<std::int16_t>{-1, 1999, 2009}) {
        SCOPED_TRACE(id);
        dialogs.Clear();
        TestableCCAPM t;
        RecordingEquationForm form = Declared(t, id, 1);
        // The window still opens and reports its empty worksheet itself.
        EXPECT_EQ(form.calls, std::vector<std::string>{"Show"});
        std::vector<CForVar> vars(3);
        t.SolveEquation(form, vars);
        EXPECT_TRUE(form.assigned.empty());
        const auto box = [](const char* text) {
            return Message{text, "Marovin internal error", MsgButtons::Ok, MsgIcon::Critical};
        };
        EXPECT_EQ(dialogs.Shown(),
                  (std::vector<Message>{box("CAP:DisplayEquation: Unknown template id"),
                                        box("CAP:SolveEquation: Unknown template id")}));
    }
}

// --- Solving ------------------------------------------------------------------------------------

// Worked by hand: r = r_f + beta (r_m - r_f) with r_f 8 %, r_m 12 %, beta 1.5 gives r 14 %;
// portfolio betas are the weighted sums.
struct Worked {
    const char* what;
    std::int16_t id;
    std::int16_t wording;
    std::vector<double> sheet; // by position
    const char* solved;
    std::optional<double> expected; // nothing when the sheet has no answer
};

const Worked kWorked[] = {
    {"risk-free rate from the market return", 2000, 1, {14, 1.5, 12}, "TBill", 8},
    {"risk-free rate from the premium", 2000, 4, {14, 1.5, 4}, "TBill", 8},
    {"market return", 2001, 3, {8, 14, 1.5}, "MktRate", 12},
    {"market premium", 2002, 3, {12, 8}, "Prem", 4},
    {"market premium where the question leaves the market return out", 2002, 2, {12, 8}, "Prem", 4},
    {"expected return from the market return", 2003, 2, {8, 12, 1.5}, "Ret", 14},
    {"expected return from the premium", 2003, 5, {8, 4, 1.5}, "Ret", 14},
    {"beta; the market return on the sheet is not used", 2004, 1, {8, 14, 99, 4}, "Beta", 1.5},
    {"beta from the premium alone", 2004, 3, {8, 14, 4}, "Beta", 1.5},
    {"required return for the decision", 2005, 1, {8, 12, 1.5}, "Ret", 14},
    {"two-stock portfolio", 2006, 1, {40, 60, 1.5, 0.5}, "BetaP", 0.6 + 0.3},
    {"three-stock portfolio", 2007, 1, {30, 50, 20, 1.2, 0.8, 1.5}, "BetaP", 0.36 + 0.4 + 0.3},
    {"weights taken as entered, not made to add up", 2007, 1, {30, 50, 30, 1, 1, 1}, "BetaP", 1.1},
    {"third stock", 2008, 1, {30, 50, 20, 1.2, 0.8, 1.06}, "Beta3", 1.5},
    {"a negative third beta", 2008, 1, {30, 50, 20, 1.2, 0.8, 0.72}, "Beta3", -0.2},
    // Weights are whole percents, halves going to the even neighbour.
    {"40.5 % is 40 %, 59.5 % is 60 %", 2006, 1, {40.5, 59.5, 1, 2}, "BetaP", 0.4 + 1.2},
    {"41.5 % is 42 %, 58.5 % is 58 %", 2006, 1, {41.5, 58.5, 1, 2}, "BetaP", 0.42 + 1.16},
    {"a third weight of 20.5 % is 20 %", 2008, 1, {30, 50, 20.5, 1.2, 0.8, 1.06}, "Beta3", 1.5},
    // No figure where the divisor is zero.
    {"a beta of 1 leaves the risk-free rate open", 2000, 2, {14, 1, 12}, "TBill", std::nullopt},
    {"a beta of 1 with the premium is no divisor", 2000, 5, {14, 1, 4}, "TBill", 10},
    {"a beta of 0 leaves the market return open", 2001, 1, {8, 14, 0}, "MktRate", std::nullopt},
    {"a third weight rounding to 0", 2008, 1, {30, 50, 0.5, 1.2, 0.8, 1.06}, "Beta3", std::nullopt},
};

TEST_F(CAPMWorksheet, WorkedSheetsGiveTheHandFigures) {
    for (const Worked& c : kWorked) {
        SCOPED_TRACE(c.what);
        TestableCCAPM t;
        RecordingEquationForm form = Declared(t, c.id, c.wording);
        ASSERT_EQ(form.vars.size(), c.sheet.size() + 1);
        for (std::size_t i = 0; i < c.sheet.size(); ++i) {
            form.vars[i].setVarVal(c.sheet[i]);
        }
        t.SolveEquation(form, form.vars);
        if (!c.expected) {
            EXPECT_TRUE(form.assigned.empty());
            continue;
        }
        ASSERT_EQ(form.assigned.size(), 1u);
        EXPECT_EQ(form.assigned[0].first, c.solved);
        ASSERT_TRUE(std::holds_alternative<float>(form.assigned[0].second));
        EXPECT_NEAR(std::get<float>(form.assigned[0].second), *c.expected, 1e-5);
    }
    EXPECT_TRUE(dialogs.Shown().empty());
}

// A drawn problem solved on its own worksheet gives back its answer: the correct option's text,
// or for the decision the required return the question rests on. The worksheet neither starts
// outside its bounds nor changes the problem.
TEST_F(CAPMWorksheet, SolvingADrawnProblemGivesItsAnswerBack) {
    for (std::int16_t id = 2000; id <= 2008; ++id) {
        for (std::int16_t wording = 1; wording <= 5; ++wording) {
            for (std::uint32_t seed = 1; seed <= 40; ++seed) {
                SCOPED_TRACE(testing::Message()
                             << id << " wording " << wording << " seed " << seed);
                SeedRandom(seed * 7919u + static_cast<std::uint32_t>(id * 10 + wording));
                TestableCCAPM t = test::DrawProblem<TestableCCAPM>(names, id, wording);
                const TestableCCAPM before = t;

                RecordingEquationForm form;
                t.DisplayEquation(form);
                test::ExpectGivenWithinBounds(form);
                t.SolveEquation(form, form.vars);

                for (const auto& [name, field] : kFields) {
                    EXPECT_EQ(Typed(ValueOf(t, name)), Typed(ValueOf(before, name))) << name;
                }
                EXPECT_EQ(t.Answers(), before.Answers());

                ASSERT_EQ(form.assigned.size(), 1u);
                EXPECT_EQ(form.assigned[0].first, form.vars.back().varName());
                const float solved = std::get<float>(form.assigned[0].second);
                if (id == 2005) {
                    // The required return, from the figures as printed, to the hundredth.
                    t.FormatForVars();
                    const double beta = std::stod(t.m_BetaText);
                    const double bill = std::stod(t.m_TBillText);
                    const double required = bill + beta * (std::stod(t.m_MktRateText) - bill);
                    EXPECT_EQ(FormatDecimals(solved, 2),
                              test::HalfUpDigits(test::StandsFor(required * (1.0 + 1e-12)), 2));
                    continue;
                }
                // The solved box reads what the marked option reads: the figure rounded once.
                EXPECT_EQ(FormatDecimals(solved, form.vars.back().varDecimal()),
                          FormatDecimals(
                              static_cast<float>(PrintedFigure(t.FormatAnswer(t.CorrectIdx()))),
                              form.vars.back().varDecimal()));
                TestableCCAPM shown = t;
                shown.m_Answers[0] = test::NewSlot(*test::FormOf(id), solved);
                EXPECT_EQ(shown.FormatAnswer(0), t.FormatAnswer(t.CorrectIdx()));
            }
        }
    }
    EXPECT_TRUE(dialogs.Shown().empty());
}

} // namespace
} // namespace marovin::ccapm_worksheet_test
