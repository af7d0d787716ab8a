// The sheets that work a problem's model from its inputs (the month's pool from its speed, the
// tranches from their share, the shifted prices from the yield, the depreciation from the cost):
// at the problem's own figures the asked box shows the marked option in every wording, and over
// the inputs the graphs offer the figures move as the finance does.

#include "core/CNameList.h"
#include "core/NumberText.h"
#include "core/ProblemRunner.h"
#include "support/Fakes.h"
#include "support/MarovinTest.h"
#include "templates/DrawTest.h"
#include "templates/GetClassFromTemplate.h"
#include "templates/TemplateBase.h"
#include "templates/WorksheetTest.h"

#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace marovin::sheetmodels_test {
namespace {

using test::RecordingEquationForm;

class SheetModels : public test::MarovinTest {
protected:
    // A new problem of `id` in `wording`, drawn as the problem window draws it.
    std::unique_ptr<TemplateClass> Drawn(std::int16_t id, std::int16_t wording,
                                         std::uint32_t seed) {
        SeedRandom(seed);
        std::unique_ptr<TemplateClass> t = GetClassFromTemplate(id);
        t->SetListObject(&names);
        t->setTemplateId(id);
        RunNewProblem(*t, wording);
        return t;
    }

    // The value last reported under `name`, or nothing.
    static std::optional<Variant> Reported(const RecordingEquationForm& form,
                                           const std::string& name) {
        std::optional<Variant> value;
        for (const auto& [reported, v] : form.assigned) {
            if (reported == name) {
                value = v;
            }
        }
        return value;
    }

    // `t`'s sheet with box `name` set to `value` (none: as declared), solved as a point of a
    // graph or as the sheet solves it; the asked box's figure, or nothing.
    static std::optional<double> Solve(TemplateClass& t, const std::string& name, double value,
                                       bool plotting) {
        RecordingEquationForm form;
        t.DisplayEquation(form);
        for (CForVar& v : form.vars) {
            if (v.varName() == name) {
                v.setVarVal(value);
            }
        }
        form.plotting = plotting;
        t.SolveEquation(form, form.vars);
        const std::optional<Variant> asked = Reported(form, form.vars.back().varName());
        return asked ? std::optional<double>(VariantToDouble(*asked)) : std::nullopt;
    }

    static double Declared(TemplateClass& t, const std::string& name) {
        RecordingEquationForm form;
        t.DisplayEquation(form);
        for (const CForVar& v : form.vars) {
            if (v.varName() == name) {
                return VariantToDouble(v.varVal());
            }
        }
        ADD_FAILURE() << name << " not declared";
        return NAN;
    }

    CNameList names;
};

// The sheets whose models came back with their inputs, and the callable-bond trees.
const std::int16_t kSheets[] = {1406, 1420, 1421, 1422, 1423, 1424, 1802, 1803, 1100,
                                2002, 2406, 1806, 1807, 1808, 1809, 1431, 1432};

// The asked box, solved from the figures the sheet starts with, reads as the marked option: the
// figure at the option's decimals, rounded once.
TEST_F(SheetModels, TheAskedBoxIsTheMarkedOptionAtTheProblemsFigures) {
    for (const std::int16_t id : kSheets) {
        const std::unique_ptr<TemplateClass> probe = GetClassFromTemplate(id);
        probe->setTemplateId(id);
        for (std::int16_t wording = 1; wording <= probe->NumProbs(); ++wording) {
            for (std::uint32_t seed = 1; seed <= 40; ++seed) {
                SCOPED_TRACE(testing::Message()
                             << id << " wording " << wording << " seed " << seed);
                const std::unique_ptr<TemplateClass> t =
                    Drawn(id, wording, seed * 6151u + static_cast<std::uint32_t>(id));
                RecordingEquationForm form;
                t->DisplayEquation(form);
                ASSERT_FALSE(form.vars.empty());
                const CForVar& asked = form.vars.back();
                t->SolveEquation(form, form.vars);
                ASSERT_FALSE(form.assigned.empty());
                // Reported last, as a graph plots it.
                EXPECT_EQ(form.assigned.back().first, asked.varName());
                const std::optional<Variant> solved = Reported(form, asked.varName());
                ASSERT_TRUE(solved);
                const auto& base = dynamic_cast<const TemplateBase&>(*t);
                const std::string option =
                    base.Answers()[static_cast<std::size_t>(t->CorrectIdx())];
                const std::string box =
                    std::holds_alternative<float>(*solved)
                        ? RoundedText(std::get<float>(*solved), asked.varDecimal())
                        : RoundedText(VariantToDouble(*solved), asked.varDecimal());
                EXPECT_EQ(box, option) << asked.varName() << " solved to " << test::Typed(*solved);
                EXPECT_TRUE(dialogs.Shown().empty());
                dialogs.Clear();
            }
        }
    }
}

// Directions, one row per sheet and input: the asked figure against the input, as a point of a
// graph works it (the sheet's own figures), at the problem's own value x and at `factor` x. `ratio`
// is what the figure at `factor` x is over the figure at x, within `within` of it (relative); a row
// without a ratio asks only that the figure rise.
struct Direction {
    const char* what;
    std::int16_t id;
    const char* input;
    double factor;
    std::optional<double> ratio;
    double within;
};

const Direction kDirections[] = {
    // Every figure of the month is a share of the pool's balance: a pool a fifth larger pays a
    // fifth more (tranche A's flow to the $10,000 it is read to, $1 million or more).
    {"tranche A's flow scales with the pool", 1420, "5", 1.2, 1.2, 0.01},
    {"tranche A's flow scales with the pool", 1421, "5", 1.2, 1.2, 0.01},
    {"the pass-through's flow scales with the pool", 1406, "5", 1.2, 1.2, 0.002},
    {"the pass-through's flow scales with the pool", 1423, "5", 1.2, 1.2, 0.002},
    // A faster speed prepays more of the pool this month.
    {"tranche A's flow rises with the speed", 1420, "11", 1.4, std::nullopt, 0},
    {"tranche A's flow rises with the speed", 1421, "11", 1.4, std::nullopt, 0},
    {"the pass-through's flow rises with the speed", 1406, "11", 1.4, std::nullopt, 0},
    {"the pass-through's flow rises with the speed", 1423, "11", 1.4, std::nullopt, 0},
    // Shifted prices that move with the shift give about the same duration at twice the shift.
    {"the market duration hardly moves with the shift", 1802, "10", 2.0, 1.0, 0.03},
};

TEST_F(SheetModels, TheFiguresMoveAsTheFinanceDoes) {
    for (const Direction& d : kDirections) {
        for (std::uint32_t seed = 1; seed <= 12; ++seed) {
            SCOPED_TRACE(testing::Message() << d.what << ": " << d.id << " seed " << seed);
            std::unique_ptr<TemplateClass> t =
                Drawn(d.id, 1, seed * 3571u + static_cast<std::uint32_t>(d.id));
            double own = Declared(*t, d.input);
            // The shift is taken at 5 and at 10 basis points.
            if (d.id == 1802) {
                own = 5.0;
            }
            // A speed 40 % faster stays within the box's 150.
            if (std::string(d.input) == "11") {
                own = 100.0;
            }
            const std::optional<double> at = Solve(*t, d.input, own, true);
            const std::optional<double> moved = Solve(*t, d.input, own * d.factor, true);
            ASSERT_TRUE(at && moved);
            if (d.ratio) {
                EXPECT_NEAR(*moved / *at, *d.ratio, *d.ratio * d.within) << *at << " to " << *moved;
            } else {
                EXPECT_GT(*moved, *at);
            }
        }
    }
}

// The project's depreciation is worked from its cost in every wording: a dollar more of cost
// writes off more each year, and the tax it saves takes back part of the dollar. The NPV falls by
// less than the dollar.
TEST_F(SheetModels, TheProjectsNPVFallsByLessThanItsCost) {
    for (std::int16_t wording = 1; wording <= 5; ++wording) {
        for (std::uint32_t seed = 1; seed <= 8; ++seed) {
            SCOPED_TRACE(testing::Message() << "wording " << wording << " seed " << seed);
            std::unique_ptr<TemplateClass> t = Drawn(2406, wording, seed * 409u + 2406u);
            const double cost = Declared(*t, "CF0");
            const std::optional<double> at = Solve(*t, "CF0", cost, true);
            const std::optional<double> more = Solve(*t, "CF0", cost + 1.0, true);
            ASSERT_TRUE(at && more);
            const double slope = *more - *at;
            EXPECT_GT(slope, -1.0);
            EXPECT_LT(slope, 0.0);
        }
    }
}

// A mortgage rate at or below the servicing spread leaves the pass-through no coupon: the sheet
// says so and shows no figure; a graph leaves the point out without a word.
TEST_F(SheetModels, ARateAtOrBelowTheServicingSpreadIsSaidAndLeftOut) {
    for (const std::int16_t id :
         {std::int16_t{1431}, std::int16_t{1422}, std::int16_t{1423}, std::int16_t{1424}}) {
        SCOPED_TRACE(id);
        std::unique_ptr<TemplateClass> t = Drawn(id, 1, 107919u);
        for (const double rate : {0.1, 0.01}) {
            dialogs.Clear();
            EXPECT_FALSE(Solve(*t, "2", rate, false));
            ASSERT_EQ(dialogs.Texts().size(), 1u);
            EXPECT_EQ(dialogs.Texts()[0].rfind("The mortgage rate must be above the servicing "
                                               "spread of ",
                                               0),
                      0u)
                << dialogs.Texts()[0];
            dialogs.Clear();
            EXPECT_FALSE(Solve(*t, "2", rate, true));
            EXPECT_TRUE(dialogs.Shown().empty());
        }
    }
}

} // namespace
} // namespace marovin::sheetmodels_test
