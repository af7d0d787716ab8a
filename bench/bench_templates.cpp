// Problem generation as the problem window runs it: draw, word and answer one problem of every
// template id the factory serves.

#include "core/CNameList.h"
#include "core/ProblemRunner.h"
#include "platform/Random.h"
#include "templates/GetClassFromTemplate.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using namespace marovin;

void BM_GenerateEveryServedId(benchmark::State& state) {
    const std::vector<std::int16_t> ids = ServedTemplateIds();
    CNameList names;
    SeedRandom(1);
    LastWording last;
    for (auto _ : state) {
        for (const std::int16_t id : ids) {
            auto t = GetClassFromTemplate(id);
            t->SetListObject(&names);
            t->setTemplateId(id);
            benchmark::DoNotOptimize(RunNewProblem(*t, last));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(ids.size()));
}
BENCHMARK(BM_GenerateEveryServedId);

} // namespace
