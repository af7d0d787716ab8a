// Problem generation as a run does it: a problem session draws, words and answers one problem
// of every template id the factory serves, without a window.

#include "core/CNameList.h"
#include "core/ProblemSession.h"
#include "platform/Random.h"
#include "templates/GetClassFromTemplate.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace bench_templates {
namespace {

using namespace marovin;

void BM_GenerateEveryServedId(benchmark::State& state) {
    const std::vector<std::int16_t> ids = ServedTemplateIds();
    CNameList names;
    SeedRandom(1);
    RunTally tally;
    ProblemSession session(tally);
    for (auto _ : state) {
        for (const std::int16_t id : ids) {
            session.Start(GetClassFromTemplate(id), &names, id);
            session.New();
            benchmark::DoNotOptimize(session.Options().data());
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(ids.size()));
}
BENCHMARK(BM_GenerateEveryServedId);

} // namespace
} // namespace bench_templates
