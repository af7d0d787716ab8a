#pragma once

// The program's one source of randomness. Every draw in Marovin (inputs on their grids, name
// indices, wordings, the slot of the correct answer, wrong answers) calls Rnd(), so a problem is
// reproducible from a seed: the program seeds from the clock at start, tests from a fixed seed,
// and a test that must feed exact draws installs a ScriptedRandom for its scope.

#include <cstdint>
#include <deque>
#include <initializer_list>
#include <random>

namespace marovin {

// A uniform draw in [0, 1) as a single, with 24 bits of resolution: every value k / 2^24 for
// k = 0 .. 2^24 - 1 is equally likely, and 1.0 never comes out (callers compute Int(n * Rnd())
// and rely on staying below n).
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual float Next() = 0;
};

class SeededRandom final : public RandomSource {
public:
    explicit SeededRandom(std::uint32_t seed = 0) { Seed(seed); }
    void Seed(std::uint32_t seed) { m_engine.seed(seed); }
    float Next() override;

private:
    std::mt19937 m_engine;
};

// Feeds the given draws in order, for tests that need an exact value at an exact call. Running
// dry is a fault in the test, reported with an exception rather than a made-up number.
class ScriptedRandom final : public RandomSource {
public:
    ScriptedRandom() = default;
    ScriptedRandom(std::initializer_list<float> draws) : m_draws(draws) {}
    void Push(float draw) { m_draws.push_back(draw); }
    std::size_t Remaining() const { return m_draws.size(); }
    float Next() override;

private:
    std::deque<float> m_draws;
};

// The next draw of the program's current source.
float Rnd();

// Int(n x Rnd()): a whole number 0 .. n - 1, the product worked in single precision. Each family
// keeps the precision its draws always had (this one or DrawDouble), so that a seed lands on the
// lattice point it always did.
float DrawSingle(float n);
// The same with the product worked in double precision.
double DrawDouble(double n);

// The program's current source itself, for procedures that take their generator as an argument:
// handing them this keeps their draws in the one sequence that Rnd() also draws from.
RandomSource& CurrentRandomSource();

// Reseeds the program's generator from the clock (start-up) or from a given seed (tests), and
// makes it the current source again.
void RandomizeFromClock();
void SeedRandom(std::uint32_t seed);

// Makes `source` the current source until the guard goes out of scope.
class ScopedRandomSource {
public:
    explicit ScopedRandomSource(RandomSource& source);
    ~ScopedRandomSource();
    ScopedRandomSource(const ScopedRandomSource&) = delete;
    ScopedRandomSource& operator=(const ScopedRandomSource&) = delete;

private:
    RandomSource* m_previous;
};

} // namespace marovin
