// Problem generation as the problem window runs it: draw, word and answer one problem of every
// template id the factory serves.

#include "core/CNameList.h"
#include "core/ProblemRunner.h"
#include "platform/Dialogs.h"
#include "platform/Random.h"
#include "templates/GetClassFromTemplate.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using namespace marovin;

std::vector<std::int16_t> ServedIds() {
    RecordingDialogs quiet;
    ScopedDialogs guard(quiet);
    std::vector<std::int16_t> ids;
    for (int id = 1000; id <= 2600; ++id) {
        if (GetClassFromTemplate(static_cast<std::int16_t>(id))) {
            ids.push_back(static_cast<std::int16_t>(id));
        }
    }
    if (GetClassFromTemplate(17202)) {
        ids.push_back(17202);
    }
    return ids;
}

void BM_GenerateEveryServedId(benchmark::State& state) {
    const std::vector<std::int16_t> ids = ServedIds();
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
