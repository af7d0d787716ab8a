#pragma once

// What the draw tests of the templates share: the ids a family serves, a problem drawn as a run
// draws it, draws that land where a test wants them, a check that a drawn value lies on its
// lattice, and a generator that counts its draws.

#include "core/CNameList.h"
#include "core/ProblemRunner.h"
#include "platform/Random.h"
#include "support/Sweeps.h"
#include "templates/GetClassFromTemplate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace marovin::test {

// Every id the factory serves with the class of the given code.
inline std::vector<std::int16_t> ServedIdsOf(const std::string& code) {
    std::vector<std::int16_t> ids;
    for (const std::int16_t id : ServedTemplateIds()) {
        if (GetClassFromTemplate(id)->Name() == code) {
            ids.push_back(id);
        }
    }
    return ids;
}

// A problem of `id` as a run draws it from the generator as it stands: its names from `names`,
// then its figures, wording `wording` and its options.
template <typename Testable>
Testable DrawProblem(CNameList& names, std::int16_t id, std::int16_t wording) {
    Testable t;
    t.SetListObject(&names);
    t.setTemplateId(id);
    t.InitForVars();
    t.setProblemChoice(wording);
    t.BuildAnswers();
    return t;
}

// A new problem of `id` in wording `wording` as the problem window draws it from the generator
// seeded with `seed`: the draw, the wording, the question and the options.
inline ProblemText DrawnFromSeed(CNameList& names, std::int16_t id, std::int16_t wording,
                                 std::uint32_t seed) {
    SeedRandom(seed);
    const std::unique_ptr<TemplateClass> t = GetClassFromTemplate(id);
    t->SetListObject(&names);
    t->setTemplateId(id);
    return RunNewProblem(*t, wording);
}

// New problems of every wording of each id, `seeds` of each, drawn as a run draws them, the
// generator seeded with seed x `stride` + id: `check(problem, shown, id, wording, seed)` sees each,
// under a trace that names the id, the wording and the seed.
template <typename Check>
void ForEveryNewProblem(CNameList& names, const std::vector<std::int16_t>& ids, std::uint32_t seeds,
                        std::uint32_t stride, Check check) {
    for (const std::int16_t id : ids) {
        const std::unique_ptr<TemplateClass> probe = GetClassFromTemplate(id);
        probe->setTemplateId(id);
        for (std::int16_t wording = 1; wording <= probe->NumProbs(); ++wording) {
            if (!SweepVisits(id, wording, probe->NumProbs())) {
                continue;
            }
            for (std::uint32_t seed = 1; seed <= SweptDraws(seeds); ++seed) {
                SCOPED_TRACE(testing::Message()
                             << "id " << id << ", wording " << wording << ", seed " << seed);
                SeedRandom(seed * stride + static_cast<std::uint32_t>(id));
                const std::unique_ptr<TemplateClass> t = GetClassFromTemplate(id);
                t->SetListObject(&names);
                t->setTemplateId(id);
                const ProblemText shown = RunNewProblem(*t, wording);
                check(*t, shown, id, wording, seed);
            }
        }
    }
}

// The draw that makes Int(n * u) equal `cell`, from the middle of the cell.
inline float Cell(double cell, double n) {
    return static_cast<float>((cell + 0.5) / n);
}

// The largest draw there is.
inline const float kTop = std::nextafter(1.0f, 0.0f);

// Whether `value` is first + k x step for a whole k, within [first, last].
inline bool OnGrid(double value, double first, double last, double step) {
    const double steps = (value - first) / step;
    return value >= first - 1e-4 && value <= last + 1e-4 &&
           std::abs(steps - std::round(steps)) < 1e-3;
}

// Counts the draws of a seeded generator, to tell how many one problem took.
class CountingRandom final : public RandomSource {
public:
    explicit CountingRandom(std::uint32_t seed) : m_inner(seed) {}
    float Next() override {
        ++draws;
        return m_inner.Next();
    }
    int draws = 0;

private:
    SeededRandom m_inner;
};

} // namespace marovin::test
