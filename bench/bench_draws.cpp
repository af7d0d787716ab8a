// The draw of one problem of every served id, alone: a benchmark per id (Draw/<id>), each
// iteration one new problem in the problem window's order, its wordings taken in turn. The time
// per iteration is the time a student waits for a problem of that sub-topic, so the slowest id
// of a family can be read off directly.

#include "core/CNameList.h"
#include "core/ProblemRunner.h"
#include "core/TemplateClass.h"
#include "platform/Random.h"
#include "templates/GetClassFromTemplate.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

namespace bench_draws {
namespace {

using namespace marovin;

void DrawOneId(benchmark::State& state, std::int16_t id) {
    CNameList names;
    SeedRandom(static_cast<std::uint32_t>(id));
    const auto problem = GetClassFromTemplate(id);
    problem->SetListObject(&names);
    problem->setTemplateId(id);
    const std::int16_t wordings = problem->NumProbs();
    std::int16_t wording = 0;
    for (auto _ : state) {
        wording = static_cast<std::int16_t>(wording % wordings + 1);
        const ProblemText text = RunNewProblem(*problem, wording);
        benchmark::DoNotOptimize(text.options.data());
    }
    state.SetItemsProcessed(state.iterations());
}

// Registered before main runs; the ids come from the families' own tables.
const bool kRegistered = [] {
    for (const std::int16_t id : ServedTemplateIds()) {
        benchmark::RegisterBenchmark(("Draw/" + std::to_string(id)).c_str(), DrawOneId, id)
            ->Unit(benchmark::kMicrosecond);
    }
    return true;
}();

} // namespace
} // namespace bench_draws
