#include "platform/finance.h"

#include "platform/Random.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

namespace bench_finance {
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

// A representative set of Rate calls: the rate rows of the conformance tables (one- and
// two-root equations, equations without a root, guesses that Newton cannot use) and loans,
// savings plans and bonds of every usual length, payments rounded to cents as a student enters
// them. The count is reported as calls per second.
struct RateCall {
    double nper;
    double pmt;
    double pv;
    double fv;
    double type;
    double guess;
};

std::vector<RateCall> RateCorpus() {
    std::vector<RateCall> calls = {
        {48, -200, 8000, 0, 0, 0.1},     {360, -600, 80000, 0, 0, 0.1},
        {10, 0, -1000, 2000, 0, 0.1},    {5, -1000, 4000, 0, 1, 0.1},
        {10, -100, 2000, 0, 0, 0.1},     {12, -100, 1200, 0, 0, 0.1},
        {2, 230, -100, -362, 0, 0.05},   {2, 230, -100, -362, 0, 0.3},
        {2, 230, -100, -362, 0, 0.1499}, {10, 100, 1000, 0, 0, 0.1},
        {2, -1, 1, 2, 0, 0.1},           {360, -1199.10, 200000, 0, 0, 0.1},
    };
    marovin::SeedRandom(22);
    const double terms[] = {12, 24, 36, 48, 60, 84, 120, 180, 240, 300, 360, 480};
    while (calls.size() < 250) {
        const double n = terms[static_cast<int>(marovin::Rnd() * 12)];
        const double rate = 0.001 + 0.029 * marovin::Rnd();
        const double type = marovin::Rnd() < 0.2 ? 1 : 0;
        const double growth = std::pow(1 + rate, n);
        const double due = 1 + rate * type;
        const double amount = std::round(1000 + 499000 * marovin::Rnd());
        RateCall call{n, 0, 0, 0, type, 0.1};
        switch (calls.size() % 3) {
        case 0: // a loan repaid in full
            call.pv = amount;
            call.pmt = -amount * growth * rate / (due * (growth - 1));
            break;
        case 1: // a savings plan towards a target
            call.fv = amount;
            call.pmt = -amount * rate / (due * (growth - 1));
            break;
        default: // a bond bought at its price, coupons and face value received
            call.fv = amount;
            call.pmt = amount * 0.04;
            call.pv = -(call.pmt * due * (1 - 1 / growth) / rate + amount / growth);
            break;
        }
        call.pmt = std::round(call.pmt * 100) / 100;
        call.pv = std::round(call.pv * 100) / 100;
        calls.push_back(call);
    }
    return calls;
}

void BM_RateCorpus(benchmark::State& state) {
    const std::vector<RateCall> calls = RateCorpus();
    for (auto _ : state) {
        for (const RateCall& c : calls) {
            benchmark::DoNotOptimize(marovin::Rate(c.nper, c.pmt, c.pv, c.fv, c.type, c.guess));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(calls.size()));
}
BENCHMARK(BM_RateCorpus);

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
} // namespace bench_finance
