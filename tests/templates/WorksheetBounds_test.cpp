// Every given figure of a newly drawn problem lies within the bounds its worksheet declares for
// it. The worksheet starts from the problem's own figures; one that lies outside its box's bounds
// is clamped as soon as the student leaves the box ("Value out of bounds [1, 9]"), and Solve then
// no longer reaches the marked answer. The check is the window's own: the value as declared
// against the declared bounds, for every id the factory serves, every wording and many seeds.

#include "core/CForVar.h"
#include "core/CNameList.h"
#include "core/ProblemRunner.h"
#include "core/Variant.h"
#include "support/Fakes.h"
#include "support/MarovinTest.h"
#include "templates/DrawTest.h"
#include "templates/GetClassFromTemplate.h"

#include <gmock/gmock.h>

#include <cstdint>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace marovin::worksheetbounds_test {
namespace {

// Draws per id and wording: a bound that half the draws cross shows at once, one that a draw in
// fifty crosses shows in 98 runs of 100. The callable-bond and mortgage draws build rate trees
// and pools, twenty to forty times the work of the others, and take fewer.
std::uint32_t SeedsFor(const std::string& code) {
    return code == "AL4" || code == "AL3" ? 50 : 200;
}

// The first draw that crossed a bound, and how many did.
struct Crossing {
    int count = 0;
    std::uint32_t draws = 0; // of the id and wording
    std::uint32_t seed = 0;
    double value = 0.0;
    double lower = 0.0;
    double upper = 0.0;
};

// The families by their codes, one test each, so that their draws run side by side.
const std::vector<std::string>& Families() {
    static const std::vector<std::string> codes = {"BV1", "IR1", "CAP", "PD1", "SV1", "CC1",
                                                   "FSA", "PV1", "DCF", "AL3", "AL4"};
    return codes;
}

TEST(WorksheetBoundsFamilies, HoldEveryServedId) {
    for (const std::int16_t id : ServedTemplateIds()) {
        EXPECT_THAT(Families(), testing::Contains(GetClassFromTemplate(id)->Name())) << id;
    }
}

class WorksheetBounds : public test::MarovinTest, public testing::WithParamInterface<std::string> {
protected:
    CNameList names;
};

TEST_P(WorksheetBounds, EveryGivenFigureOfANewProblemLiesWithinItsBounds) {
    // (id, wording, variable) -> what crossed.
    std::map<std::tuple<std::int16_t, std::int16_t, std::string>, Crossing> crossings;
    for (const std::int16_t id : ServedTemplateIds()) {
        const std::string code = GetClassFromTemplate(id)->Name();
        if (code != GetParam()) {
            continue;
        }
        const std::uint32_t seeds = SeedsFor(code);
        test::ForEveryNewProblem(
            names, {id}, seeds, 6151u,
            [&crossings, seeds](TemplateClass& t, const ProblemText&, std::int16_t drawn,
                                std::int16_t wording, std::uint32_t seed) {
                test::RecordingEquationForm form;
                t.DisplayEquation(form); // a declined worksheet declares nothing
                for (const CForVar& v : form.vars) {
                    if (v.varSolve()) {
                        continue;
                    }
                    const double value = VariantToDouble(v.varVal());
                    const double lower = VariantToDouble(v.varLBound());
                    const double upper = VariantToDouble(v.varUBound());
                    if (lower <= value && value <= upper) {
                        continue;
                    }
                    Crossing& c = crossings[{drawn, wording, v.varName()}];
                    if (c.count++ == 0) {
                        c = {1, test::SweptDraws(seeds), seed, value, lower, upper};
                    }
                }
            });
    }
    dialogs.Clear();

    for (const auto& [key, c] : crossings) {
        const auto& [id, wording, variable] = key;
        std::ostringstream what;
        what.precision(10);
        what << "id " << id << ", wording " << wording << ", variable " << variable << ": "
             << c.count << " of " << c.draws << " draws start outside [" << c.lower << ", "
             << c.upper << "], the first " << c.value << " (seed " << c.seed << ")";
        ADD_FAILURE() << what.str();
    }
}

INSTANTIATE_TEST_SUITE_P(Families, WorksheetBounds, testing::ValuesIn(Families()),
                         [](const auto& tp) { return tp.param; });

} // namespace
} // namespace marovin::worksheetbounds_test
