#include "platform/finance.h"

#include <benchmark/benchmark.h>

#include <array>

namespace {

// A 30-year mortgage of 200000 at 6 %/12: Newton from 10 % takes some forty steps here.
void BM_RateMortgage(benchmark::State& state) {
    double pmt = -1199.10;
    for (auto _ : state) {
        benchmark::DoNotOptimize(pmt);
        benchmark::DoNotOptimize(marovin::Rate(360, pmt, 200000));
    }
}
BENCHMARK(BM_RateMortgage);

// A project with ten yearly flows, found by Newton.
void BM_IrrProject(benchmark::State& state) {
    std::array<double, 10> flows{-1000, 120, 150, 180, 200, 220, 240, 250, 260, 300};
    for (auto _ : state) {
        benchmark::DoNotOptimize(flows.data());
        benchmark::DoNotOptimize(marovin::IRR(flows));
    }
}
BENCHMARK(BM_IrrProject);

// Newton from 10 % steps below -100 % at once, so the answer (about 385 %) comes from the
// outward search and bisection.
void BM_IrrBracketing(benchmark::State& state) {
    std::array<double, 4> flows{-1, 6, -6, 2};
    for (auto _ : state) {
        benchmark::DoNotOptimize(flows.data());
        benchmark::DoNotOptimize(marovin::IRR(flows));
    }
}
BENCHMARK(BM_IrrBracketing);

} // namespace
