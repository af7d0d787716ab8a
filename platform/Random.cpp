/*
 * Every draw goes through one process-wide pointer to the current source, which starts at the
 * program's seeded generator. Rnd and the Draw helpers read through it, SeedRandom reseeds that
 * generator and points back at it, and ScopedRandomSource swaps the pointer for a scope and then
 * restores it.
 */
#include "platform/Random.h"

#include "platform/MarovinError.h"
#include "platform/Numbers.h"

#include <chrono>

namespace marovin {
namespace random {
namespace {

SeededRandom& programGenerator() {
    static SeededRandom generator;
    return generator;
}

// Initialised on first use, so the pointer names the program generator before any guard or reseed
// touches it.
RandomSource*& currentSource() {
    static RandomSource* source = &programGenerator();
    return source;
}

} // namespace
} // namespace random

float SeededRandom::Next() {
    // The top 24 bits fit a float's significand exactly, so the quotient is exact and below 1.
    const std::uint32_t bits = static_cast<std::uint32_t>(m_engine()) >> 8;
    return static_cast<float>(bits) / 16777216.0f;
}

float ScriptedRandom::Next() {
    if (m_draws.empty()) {
        throw MarovinError("ScriptedRandom: no draw left for this call");
    }
    const float draw = m_draws.front();
    m_draws.pop_front();
    return draw;
}

float Rnd() {
    return random::currentSource()->Next();
}

float DrawSingle(float n) {
    return Int(n * Rnd());
}

double DrawDouble(double n) {
    return Int(static_cast<double>(Rnd()) * n);
}

RandomSource& CurrentRandomSource() {
    return *random::currentSource();
}

void RandomizeFromClock() {
    const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count() ^
                       std::chrono::system_clock::now().time_since_epoch().count();
    // Folding the high half into the low half lets both halves of the tick count reach the 32-bit
    // seed.
    SeedRandom(static_cast<std::uint32_t>(ticks ^ (ticks >> 32)));
}

void SeedRandom(std::uint32_t seed) {
    random::programGenerator().Seed(seed);
    // This also drops any source a live guard installed; that guard still restores its saved
    // pointer when it ends.
    random::currentSource() = &random::programGenerator();
}

ScopedRandomSource::ScopedRandomSource(RandomSource& source) : m_previous(random::currentSource()) {
    random::currentSource() = &source;
}

// Guards must end in reverse order of creation, or an outer guard's restore is undone.
ScopedRandomSource::~ScopedRandomSource() {
    random::currentSource() = m_previous;
}

} // namespace marovin
