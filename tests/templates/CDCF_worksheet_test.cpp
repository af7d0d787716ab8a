/*
 * Checks the equation worksheet of the cash-flow template. ReadLayouts turns tvm/layouts.txt into
 * the expected formula, call order and variable attributes for each id and range of wordings,
 * starting from the kKeys defaults and applying each row's overrides; one test compares these with
 * what DisplayEquation records on a RecordingEquationForm. Other tests give SolveEquation chosen
 * inputs by position and check the key and value it assigns, including cases where it must assign
 * nothing. A sweep over every served id, wording and forty seeds solves the declared values of a
 * generated problem and checks that the result formats as the correct option while the problem
 * itself stays unchanged.
 */
#include "templates/tvm/CDCF.h"

#include "core/CNameList.h"
#include "platform/Numbers.h"
#include "support/Fakes.h"
#include "support/MarovinTest.h"
#include "templates/OptionFigure.h"
#include "templates/TestableCDCF.h"
#include "templates/WorksheetTest.h"

#include <cmath>
#include <fstream>
#include <map>
#include <sstream>

namespace marovin::cdcf_worksheet_test {
namespace {

using test::RecordingEquationForm;
using test::TestableCDCF;

// What each key is as a given value: type, decimals, prefix, suffix, bounds and step.
struct KeyAttributes {
    int type;
    int decimals;
    const char* prefix;
    const char* suffix;
    double lower;
    double upper;
    double step;
};

// Default attributes by variable key; a layout uses them as they stand for given values, resets
// the step of a solved one, then applies the row's overrides.
const std::map<int, KeyAttributes> kKeys = {
    {0, {1, 1, "", "%", 0.1, 50, 0.1}},     {1, {0, 0, "", "", 1, 365, 1}},
    {4, {1, 1, "", " years", 0.5, 100, 1}}, {5, {1, 0, "$", "", 1, 100000, 1}},
    {6, {1, 0, "$", "", 1, 1000000, 1}},    {7, {1, 0, "$", "", 1, 100000, 1}},
    {8, {1, 0, "$", "", 1, 1000000, 1}},    {9, {1, 0, "$", "", 1, 1000000, 0}},
    {10, {1, 0, "$", "", 1, 2000000, 1}},   {11, {1, 0, "$", "", 1, 1000000, 0}},
    {12, {0, 0, "$", "", 1, 100000, 1}},    {13, {1, 1, "", "%", 0.1, 7.9, 0.1}},
    {14, {1, 0, "$", "", 1, 1000000, 1}},
};

// One variable of a layout: its key as the form names it, its picture number, whether it is the
// one solved for, and its attributes.
struct Expected {
    std::string key;
    int picture;
    bool solve;
    KeyAttributes a;
};

// Wordings firstWording to lastWording, both included, share this formula and these variables.
struct LayoutRow {
    int id;
    int firstWording;
    int lastWording;
    std::string formula;
    std::vector<Expected> vars;
};

// Each line that is neither empty nor starts with '#' reads "id wordings formula | given
// key/picture ... | solved key/picture ... | overrides", where the overrides part may be missing.
std::vector<LayoutRow> ReadLayouts() {
    std::ifstream in(test::DataPath("tvm/layouts.txt"));
    // A missing file yields no rows, so the caller's row count check fails rather than this one
    // stopping the test.
    EXPECT_TRUE(in);
    std::vector<LayoutRow> rows;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') {
            continue;
        }
        std::vector<std::string> parts;
        std::istringstream split(line);
        for (std::string part; std::getline(split, part, '|');) {
            parts.push_back(part);
        }
        LayoutRow row;
        std::istringstream head(parts.at(0));
        std::string wordings;
        head >> row.id >> wordings >> row.formula;
        // "*" means wordings 1 to 5; otherwise the first and last characters are single digits, so
        // "2" gives 2 to 2 and "3-5" gives 3 to 5.
        row.firstWording = wordings == "*" ? 1 : wordings[0] - '0';
        row.lastWording = wordings == "*" ? 5 : wordings.back() - '0';
        // Group 1 holds the given variables and group 2 the solved ones; file order is kept
        // because the form's call order is compared against it.
        for (int group = 1; group <= 2; ++group) {
            std::istringstream vars(parts.at(static_cast<std::size_t>(group)));
            for (std::string v; vars >> v;) {
                const int key = std::stoi(v.substr(0, v.find('/')));
                Expected e{std::to_string(key), std::stoi(v.substr(v.find('/') + 1)), group == 2,
                           kKeys.at(key)};
                if (e.solve) {
                    // A solved variable's step is 0 for dollar keys, 1 for key 4 and 0.1
                    // otherwise: solved key 5 goes from 1 to 0, solved key 0 stays 0.1.
                    e.a.step = e.a.prefix[0] == '$' ? 0 : (key == 4 ? 1 : 0.1);
                }
                row.vars.push_back(e);
            }
        }
        std::istringstream deviations(parts.size() > 3 ? parts[3] : "");
        for (std::string d; deviations >> d;) {
            const std::string key = d.substr(0, d.find('.'));
            // For "5.upper=2000" the key is "5", the field runs from after the '.' to before the
            // '=' and reads "upper", and the value is 2000.
            const std::string what = d.substr(d.find('.') + 1, d.find('=') - d.find('.') - 1);
            const double value = std::stod(d.substr(d.find('=') + 1));
            // Every variable of the row with that key takes the override.
            for (Expected& e : row.vars) {
                if (e.key != key) {
                    continue;
                }
                if (what == "lower") {
                    e.a.lower = value;
                } else if (what == "upper") {
                    e.a.upper = value;
                } else if (what == "step") {
                    e.a.step = value;
                } else {
                    e.a.decimals = static_cast<int>(value);
                }
            }
        }
        rows.push_back(row);
    }
    return rows;
}

class CashFlowWorksheet : public test::MarovinTest {
protected:
    // Fields of one problem; the layout file's bounds are worked from them.
    void SetFields(TestableCDCF& t) {
        t.m_Rate = 8.0f;
        t.m_PeriodsPerYear = 12;
        t.m_Years = 3.0f;
        t.m_PV = 1000.0f;
        // 1000 at 8% compounded monthly for 3 years: 1000 * (1 + 0.08 / 12)^36 is about 1270.24.
        t.m_FV = 1270.24f;
        t.m_Payment = 400;
        // 400 a month over 36 months at 0.08 / 12 comes to about 12765; the due value is that
        // times one month's growth, 12765 * 1.00667, about 12850.
        t.m_PVA = 12765.0f;
        t.m_PVADue = 12850.0f;
        t.m_FVA = 16212.0f;
        t.m_FVADue = 16320.0f;
        t.m_PerpPayment = 500.0f;
        t.m_Growth = 4.0f;
        t.m_PVPerp = 150000.0f;
    }
    CNameList names;
};

TEST_F(CashFlowWorksheet, EveryLayoutDeclaresItsFormulaAndVariablesInOrder) {
    const std::vector<LayoutRow> rows = ReadLayouts();
    // Thirty rows in all, each expanded below over its range of wordings.
    ASSERT_EQ(rows.size(), 30u);
    for (const LayoutRow& row : rows) {
        for (int wording = row.firstWording; wording <= row.lastWording; ++wording) {
            SCOPED_TRACE(testing::Message() << row.id << " wording " << wording);
            TestableCDCF t;
            SetFields(t);
            t.setProblemChoice(static_cast<std::int16_t>(wording));
            // The template id is passed to Declared, so the probe itself needs no template id set.
            const RecordingEquationForm form = test::Declared(t, static_cast<std::int16_t>(row.id));

            // Expected order: the formula first, then each variable in the layout's order, then
            // the titles and the show.
            std::vector<std::string> calls{"SetFormulaResourceId"};
            for (const Expected& e : row.vars) {
                calls.push_back("AddVarAndResource " + e.key);
            }
            calls.push_back("Titles");
            calls.push_back("Show");
            EXPECT_EQ(form.calls, calls);
            EXPECT_EQ(std::get<std::string>(form.formula), row.formula);
            EXPECT_EQ(form.title, "");
            EXPECT_EQ(form.titleY, "");
            ASSERT_EQ(form.vars.size(), row.vars.size());
            for (std::size_t i = 0; i < row.vars.size(); ++i) {
                const Expected& e = row.vars[i];
                const CForVar& v = form.vars[i];
                SCOPED_TRACE("key " + e.key);
                EXPECT_EQ(v.varName(), e.key);
                EXPECT_EQ(VariantToDouble(form.pictures[i]), e.picture);
                EXPECT_EQ(v.varType(), e.a.type);
                EXPECT_EQ(v.varDecimal(), e.a.decimals);
                EXPECT_EQ(v.varSolve(), e.solve);
                // Upper bounds get a looser tolerance than lower ones, so bounds worked from the
                // single-precision fields only need to match to the cent.
                EXPECT_NEAR(VariantToDouble(v.varLBound()), e.a.lower, 1e-4);
                EXPECT_NEAR(VariantToDouble(v.varUBound()), e.a.upper, 1e-2);
                EXPECT_NEAR(VariantToDouble(v.varIncrement()), e.a.step, 1e-9);
                EXPECT_EQ(v.varPrefix(), e.a.prefix);
                EXPECT_EQ(v.varSuffix(), e.a.suffix);
                EXPECT_EQ(v.varDisplayMode(), 1);
            }
        }
    }
    EXPECT_TRUE(dialogs.Shown().empty());
}

TEST_F(CashFlowWorksheet, AnUnservedIdShowsTheErrorAndAnEmptyWindow) {
    TestableCDCF t;
    // 1702 is not served, so DisplayEquation reports an internal error and then the
    // undefined-template box.
    test::ExpectNoWorksheetFor(t, 1702);
    EXPECT_EQ(dialogs.Shown(),
              (std::vector<Message>{{"DCF:DisplayEquation: Unknown template id",
                                     "Marovin internal error", MsgButtons::Ok, MsgIcon::Critical},
                                    {"Undefined template", kProgramTitle}}));
}

// --- Solving -------------------------------------------------------------------------------

struct SolveCase {
    std::int16_t id;
    std::int16_t wording;
    std::vector<double> inputs; // by position
    std::string key;
    double expected;
    double tolerance;
};

// Each value goes to the variable at the same index, which is the order SolveEquation reads its
// inputs in.
std::vector<CForVar> Vars(const std::vector<double>& values) {
    std::vector<CForVar> vars(values.size());
    for (std::size_t i = 0; i < values.size(); ++i) {
        vars[i].setVarVal(values[i]);
    }
    return vars;
}

TEST_F(CashFlowWorksheet, WorkedExamples) {
    // Traces: 1500 gives 1000 * 1.1^2 = 1210; 1506 gives (2000 / 1000)^(1/5) - 1, about 14.87%;
    // 1505 spreads the same doubling over 60 months, (2^(1/60) - 1) * 12, about 13.94%; 1610 gives
    // 10000 * 0.1 / (1 - 1.1^-2), about 5762; 1704 gives 50 / 10000 * 4 * 100 + 5 = 7; 1703 gives
    // 100 * 4 * 100 / (10 - 5) = 8000.
    const SolveCase cases[] = {
        {1500, 1, {1000, 10, 2}, "6", 1210, 1e-3},
        {1506, 1, {2000, 1000, 5, 12}, "0", 14.8698, 1e-3},
        {1505, 1, {2000, 1000, 5, 12}, "0", 13.9433, 1e-3},
        {1608, 1, {7360.09, 1000, 10, 1}, "0", 6.0, 1e-4},
        {1610, 1, {10000, 10, 2, 1}, "7", 5762, 0},
        {1611, 1, {6144.57, 1000, 10}, "4", 10, 0},
        {1704, 1, {10000, 50, 5, 4}, "0", 7, 1e-5},
        {1703, 1, {100, 10, 5, 4}, "14", 8000, 1e-3},
        // A payment of 1000.5 is taken as 1000, one of 1001.5 as 1002 (halves to even).
        {1602, 1, {1000.5, 10, 2}, "8", 1000 * (1 - 1 / 1.21) / 0.1, 1e-3},
        {1602, 1, {1001.5, 10, 2}, "8", 1002 * (1 - 1 / 1.21) / 0.1, 1e-3},
        // 12.5 years is reported as 13 and 13.5 as 14, halves going up as the option's do; at a
        // rate of 0 the number of years is exactly FVA / C.
        {1611, 3, {12.5, 1, 0}, "4", 13, 0},
        {1611, 3, {13.5, 1, 0}, "4", 14, 0},
        // No rate pays 1000 back with nothing: 0.
        {1608, 1, {13000, 0, 10, 1}, "0", 0, 0},
        {1609, 5, {100, 1000, 10, 1}, "0", 0, 0},
    };
    for (const SolveCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " " << c.key << " " << c.expected);
        TestableCDCF t;
        t.setTemplateId(c.id);
        t.setProblemChoice(c.wording);
        RecordingEquationForm form;
        std::vector<CForVar> vars = Vars(c.inputs);
        t.SolveEquation(form, vars);
        // Each of these sub-topics assigns exactly one key.
        ASSERT_EQ(form.assigned.size(), 1u);
        EXPECT_EQ(form.assigned[0].first, c.key);
        EXPECT_NEAR(VariantToDouble(form.assigned[0].second), c.expected, c.tolerance);
    }
    // No number of years repays a loan whose interest the payment does not cover: no figure, and
    // the box keeps its "?" (a graph leaves the point out).
    TestableCDCF t;
    t.setTemplateId(1611);
    t.setProblemChoice(1);
    RecordingEquationForm form;
    // 20000 at 10% costs 2000 of interest a year, twice the payment of 1000, so no number of years
    // repays it.
    std::vector<CForVar> vars = Vars({20000, 1000, 10});
    t.SolveEquation(form, vars);
    EXPECT_TRUE(form.assigned.empty());
    // The missing figure raises no box either.
    EXPECT_TRUE(dialogs.Shown().empty());
}

TEST_F(CashFlowWorksheet, AnnuitiesDueReportTheAnnuityFirst) {
    TestableCDCF t;
    t.setTemplateId(1612);
    RecordingEquationForm form;
    // 100 a month at 12% for one year with 12 periods gives a rate of 0.01 per period over 12
    // periods, as the expected values below use.
    std::vector<CForVar> vars = Vars({100, 12, 1, 12});
    t.SolveEquation(form, vars);
    ASSERT_EQ(form.assigned.size(), 2u);
    EXPECT_EQ(form.assigned[0].first, "10");
    EXPECT_EQ(form.assigned[1].first, "11");
    const double fva = 100 * (std::pow(1.01, 12) - 1) / 0.01;
    EXPECT_NEAR(VariantToDouble(form.assigned[0].second), fva, 1e-3);
    EXPECT_NEAR(VariantToDouble(form.assigned[1].second), fva * 1.01, 1e-3);
}

TEST_F(CashFlowWorksheet, ARateEqualToTheGrowthReportsNothing) {
    TestableCDCF t;
    t.setTemplateId(1703);
    RecordingEquationForm form;
    // The rate equals the growth, so C / (r - g) would divide by zero and no key is assigned.
    std::vector<CForVar> vars = Vars({100, 6, 6, 4});
    t.SolveEquation(form, vars);
    EXPECT_TRUE(form.assigned.empty());
}

TEST_F(CashFlowWorksheet, SolvingTheDeclaredValuesGivesTheCorrectOption) {
    // The twenty-six served ids, so every sub-topic's declared worksheet is solved.
    for (int id : {1500, 1501, 1502, 1503, 1504, 1505, 1506, 1600, 1601, 1602, 1603,  1604, 1605,
                   1606, 1607, 1608, 1609, 1610, 1611, 1612, 1613, 1700, 1701, 17202, 1703, 1704}) {
        TestableCDCF probe;
        probe.setTemplateId(static_cast<std::int16_t>(id));
        for (std::int16_t wording = 1; wording <= probe.NumProbs(); ++wording) {
            for (std::uint32_t seed = 1; seed <= 40; ++seed) {
                SCOPED_TRACE(testing::Message()
                             << id << " wording " << wording << " seed " << seed);
                // The seed mixes in the id, so each id gets its own draws, repeatable from run to
                // run.
                SeedRandom(seed * 104729u + static_cast<std::uint32_t>(id));
                TestableCDCF t;
                t.SetListObject(&names);
                t.setTemplateId(static_cast<std::int16_t>(id));
                t.InitForVars();
                t.setProblemChoice(wording);
                t.FormatForVars();
                t.BuildAnswers();
                const std::string question = t.GenerateQuestion();
                const std::string correct = t.FormatAnswer(t.CorrectIdx());
                // A copy taken before the worksheet runs, so its fields can be compared
                // afterwards.
                const test::TestableCDCF before = t;

                RecordingEquationForm form;
                t.DisplayEquation(form);
                // The declared values are solved as they stand; the last assigned value is used
                // because annuities due report the annuity first and the due sum last.
                t.SolveEquation(form, form.vars);
                ASSERT_FALSE(form.assigned.empty());
                TestableCDCF shown = t;
                // The solved figure written as a new option is: rounded once.
                shown.m_Answers[0] =
                    test::NewSlot(*test::FormOf(t.templateId()), form.assigned.back().second);
                EXPECT_EQ(shown.FormatAnswer(0), correct);

                // The template's own problem is untouched by the worksheet.
                EXPECT_EQ(t.GenerateQuestion(), question);
                EXPECT_EQ(t.m_FVA, before.m_FVA);
                EXPECT_EQ(t.m_Rate, before.m_Rate);
                EXPECT_EQ(t.Answers(), before.Answers());
            }
        }
    }
    // No box may be raised anywhere in the sweep.
    EXPECT_TRUE(dialogs.Shown().empty()) << dialogs.Texts().front();
}

} // namespace
} // namespace marovin::cdcf_worksheet_test
