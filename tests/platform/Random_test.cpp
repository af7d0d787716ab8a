/*
 * Checks the program's random source. SeedRandom makes Rnd repeatable, and draws are floats in
 * [0,1) on a 2^-24 grid, spread about evenly. A ScriptedRandom installed by ScopedRandomSource
 * feeds fixed values only within its scope, without advancing the seeded generator that Rnd and
 * CurrentRandomSource share.
 */
#include "platform/Random.h"

#include "platform/MarovinError.h"
#include "support/MarovinTest.h"

#include <cmath>
#include <vector>

namespace marovin::random_test {
namespace {

using RandomSource = test::MarovinTest;

// Collects n successive Rnd values so that two seeded runs can be compared as whole vectors.
std::vector<float> draws(int n) {
    std::vector<float> out;
    for (int i = 0; i < n; ++i) {
        out.push_back(Rnd());
    }
    return out;
}

TEST_F(RandomSource, SameSeedGivesSameDraws) {
    SeedRandom(7);
    const auto first = draws(100);
    SeedRandom(7);
    EXPECT_EQ(first, draws(100));
    SeedRandom(8);
    EXPECT_NE(first, draws(100));
}

TEST_F(RandomSource, DrawsAreSinglesInZeroToOneOnA24BitGrid) {
    int buckets[10] = {};
    for (float u : draws(100000)) {
        ASSERT_GE(u, 0.0f);
        ASSERT_LT(u, 1.0f);
        // Scaling by 2^24 gives a whole number only when u is k/2^24; for example, 0.5 scales to
        // 8388608.
        const float scaled = u * 16777216.0f;
        ASSERT_EQ(scaled, std::floor(scaled)) << "not a multiple of 2^-24: " << u;
        ++buckets[static_cast<int>(u * 10.0f)];
    }
    // Roughly uniform: each tenth holds 10,000 +- 5 %.
    for (int b : buckets) {
        EXPECT_NEAR(b, 10000, 500);
    }
}

TEST_F(RandomSource, ScriptedSourceFeedsExactDrawsForItsScopeOnly) {
    SeedRandom(3);
    // The first draw seed 3 gives, kept to show later that the scripted draws leave the generator
    // where it was.
    const float expectedAfter = Rnd();
    SeedRandom(3);
    {
        ScriptedRandom script{0.25f, 0.75f};
        ScopedRandomSource guard(script);
        EXPECT_EQ(Rnd(), 0.25f);
        EXPECT_EQ(Rnd(), 0.75f);
        // A third call finds the two scripted values used up and throws.
        EXPECT_THROW(Rnd(), MarovinError);
    }
    // The program's generator was not advanced by the scripted draws.
    EXPECT_EQ(Rnd(), expectedAfter);
}

TEST_F(RandomSource, CurrentSourceDrawsFromTheSameSequenceAsRnd) {
    SeedRandom(11);
    const auto expected = draws(3);
    SeedRandom(11);
    EXPECT_EQ(Rnd(), expected[0]);
    // Next takes the second value of the same sequence, so Rnd and the current source advance one
    // shared generator.
    EXPECT_EQ(CurrentRandomSource().Next(), expected[1]);
    EXPECT_EQ(Rnd(), expected[2]);

    ScriptedRandom script{0.5f};
    ScopedRandomSource guard(script);
    EXPECT_EQ(&CurrentRandomSource(), &script);
}

} // namespace
} // namespace marovin::random_test
