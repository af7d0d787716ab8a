/*
 * Checks the axis helpers against worked cases. NiceTicks picks a round step and a first tick that
 * cover a value range in at most a given number of intervals. TicksWithin keeps only the ticks
 * inside the range. AxisTickForm with TickLabel turns a tick value into text with grouping,
 * decimals, a prefix and a suffix. Each row's name states the arithmetic it expects, and
 * SCOPED_TRACE tags any failure with that name.
 */
#include "core/AxisTicks.h"

#include <gtest/gtest.h>

#include <string>

namespace marovin {
namespace {

// The expected count includes both end ticks, so first + (count - 1) x step is the top tick: 0 + 5
// x 20 = 100 in the first row, and 1197.14 + 2 x 0.01 = 1197.16 in the last.
TEST(AxisTicks, RoundStepsThatCoverTheRange) {
    struct Case {
        const char* name;
        double low;
        double high;
        std::int32_t maxIntervals;
        std::int16_t decimals;
        AxisTicks expected;
    };
    // The 2.5-to-17.5 row expects a raw step of 2.5 to round up to 5. The 0-decimal row expects a
    // step of 1 where 2 over 8 intervals alone would give 0.25.
    const Case cases[] = {
        {"99 over 5 is 19.8: steps of 20 from 0 to 100", 1, 100, 5, 2, {0, 20, 6}},
        {"299,999 over 6 is 49,999.8: steps of 50,000", 1, 300000, 6, 2, {0, 50000, 7}},
        {"21 over 5 is 4.2: steps of 5 up to 25", 0, 21, 5, 2, {0, 5, 6}},
        {"2 over 4 is exactly 0.5", -1, 1, 4, 2, {-1, 0.5, 5}},
        {"15 over 6 is 2.5: steps of 5 from 0 to 20", 2.5, 17.5, 6, 2, {0, 5, 5}},
        {"whole numbers step by 1 at least", 1, 3, 8, 0, {1, 1, 3}},
        {"no width: one step of the last decimal", 7, 7, 5, 2, {7, 0.01, 2}},
        // A graph's figures are singles: $1,197.16 is held as 1197.1600341796875, which is on
        // its tick, not a hair past it that would add a step of empty axis.
        {"prices held in single precision end on their ticks",
         1197.14f,
         1197.16f,
         8,
         2,
         {1197.14, 0.01, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const AxisTicks t = NiceTicks(c.low, c.high, c.maxIntervals, c.decimals);
        // The first tick is compared within 1e-9, so for the single-precision row it must come out
        // as 1197.14 itself, not as the float's slightly different value widened to double.
        EXPECT_NEAR(t.first, c.expected.first, 1e-9);
        EXPECT_NEAR(t.step, c.expected.step, 1e-12);
        EXPECT_EQ(t.count, c.expected.count);
    }
}

// An axis that ends where its line ends has the round values between its ends as ticks.
TEST(AxisTicks, TicksWithinTheEndsOfALine) {
    struct Case {
        const char* name;
        double low;
        double high;
        std::int32_t maxIntervals;
        AxisTicks expected;
    };
    // From 550 to 1071.37 in steps of 100, the ticks kept are 600 through 1000, which is five.
    // From 512 to 588 there is no multiple of 100, so the count is 0.
    const Case cases[] = {
        {"from a bond's $550 to its zero crossing at $1,071.37", 550, 1071.37, 8, {600, 100, 5}},
        {"ends on round values keep them", 500, 1000, 5, {500, 100, 6}},
        {"a single's hair below a tick still has it", 499.99997f, 1000, 6, {500, 100, 6}},
        {"steps of 100 over 512 to 588: none", 512, 588, 1, {0, 100, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const AxisTicks t = TicksWithin(NiceTicks(c.low, c.high, c.maxIntervals, 2), c.low, c.high);
        EXPECT_EQ(t.count, c.expected.count);
        // With no ticks, first and step carry no meaning and are not checked; otherwise the last
        // kept tick may lie at most 1e-3 above high.
        if (t.count > 0) {
            EXPECT_NEAR(t.first, c.expected.first, 1e-9);
            EXPECT_NEAR(t.step, c.expected.step, 1e-12);
            EXPECT_LE(t.At(t.count - 1), c.high + 1e-3);
        }
    }
}

TEST(AxisTicks, ATickAtZeroIsExactlyZero) {
    // -0.3 + 3 x 0.1 is not zero in binary.
    const AxisTicks t = NiceTicks(-0.3, 0.3, 6, 2);
    ASSERT_EQ(t.count, 7);
    EXPECT_EQ(t.At(3), 0.0);
    // The label of the exact zero carries no minus sign, and the labels at either end keep both
    // decimals.
    EXPECT_EQ(TickLabel(t.At(3), 2, "", ""), "0.00");
    EXPECT_EQ(TickLabel(t.At(0), 2, "", ""), "-0.30");
    EXPECT_EQ(TickLabel(t.At(6), 2, "", ""), "0.30");
}

TEST(AxisTicks, LabelsCarryTheDecimalsAndTheUnit) {
    struct Case {
        double value;
        std::int16_t decimals;
        const char* prefix;
        const char* suffix;
        const char* expected;
    };
    // A value of exactly 1 with no decimals drops the suffix's final s ("1 year", "1 half-yr"),
    // while 1.00 keeps it. The minus sign goes before the prefix. A negative value that rounds to
    // zero at the given decimals prints with no sign.
    const Case cases[] = {
        {20000, 2, "$", "", "$20,000.00"},
        {1234567.891, 2, "", "", "1,234,567.89"},
        {12.5, 2, "", "%", "12.50%"},
        {5, 0, "", " years", "5 years"},
        {1, 0, "", " years", "1 year"},
        {1, 0, "", " half-yrs", "1 half-yr"},
        {1, 2, "", " years", "1.00 years"},
        {-1.5, 2, "$", "", "-$1.50"},
        {-0.004, 2, "", "", "0.00"},
        {-1e-17, 2, "", "", "0.00"},
        {0, 0, "", "", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(TickLabel(c.value, c.decimals, c.prefix, c.suffix), c.expected);
    }
}

// Dollar amounts in millions read as millions, and only those; every other axis keeps its
// variable's form, with no more decimals than the ticks need beyond three.
TEST(AxisTicks, AmountsInMillionsReadAsMillions) {
    // With a "$" prefix and a " mil" or " million" suffix the unit becomes M, with just the
    // decimals the step needs: step 2 gives none, 0.5 gives one, 0.005 gives three. Plain dollars
    // switch to M when the top tick reaches a million: 0 + 4 x 2.5e5 = 1e6 does, 0 + 5 x 1e5 = 5e5
    // does not.
    struct Case {
        const char* name;
        AxisTicks ticks;
        std::int16_t decimals;
        const char* prefix;
        const char* suffix;
        double value;
        const char* expected;
    };
    // Values without "$" keep their own form: a count of 1e6 stays "1,000,000", and a six-decimal
    // rate with a step of 0.0002 shows four places where a 0.05 step shows three.
    const Case cases[] = {
        {"held in millions to thousandths", {0, 2, 6}, 3, "$", " mil", 2, "$2M"},
        {"held in millions, half steps", {0, 0.5, 9}, 3, "$", " mil", 2, "$2.0M"},
        {"held in millions, a half", {0, 0.5, 9}, 3, "$", " mil", 2.5, "$2.5M"},
        {"thousandths of a million", {0.1, 0.005, 5}, 3, "$", " mil", 0.115, "$0.115M"},
        {"a unit of \" mil\"", {0, 10, 6}, 2, "$", " mil", 40, "$40M"},
        {"a unit of \" million\"", {0, 0.2, 6}, 2, "$", " million", 0.6, "$0.6M"},
        {"a loss in millions", {-2, 1, 5}, 3, "$", " mil", -1, "-$1M"},
        {"nothing in millions", {-2, 1, 5}, 3, "$", " mil", 0, "$0M"},
        // A dividend to the tenth of a cent is dollars, not millions, and reads in cents.
        {"dollars to thousandths", {0, 1, 6}, 3, "$", "", 4, "$4.00"},
        {"a dividend of a few dollars", {3, 0.5, 6}, 3, "$", "", 4.5, "$4.50"},
        {"a dividend in tenths of a cent", {4.69, 0.005, 5}, 3, "$", "", 4.705, "$4.705"},
        {"dollars reaching fifty million", {0, 1e7, 6}, 0, "$", "", 5e7, "$50M"},
        {"dollars reaching a million", {0, 2.5e5, 5}, 2, "$", "", 7.5e5, "$0.75M"},
        {"dollars below a million", {0, 1e5, 6}, 2, "$", "", 5e5, "$500,000.00"},
        {"a count reaching a million", {0, 5e5, 3}, 0, "", "", 1e6, "1,000,000"},
        {"a rate to three decimals", {0, 0.5, 4}, 3, "", "%", 1.5, "1.500%"},
        {"a beta to three decimals", {0, 0.5, 4}, 3, "", "", 1.5, "1.500"},
        // A rate held to six places has ticks to the places their step needs, at least three.
        {"a rate to six decimals, coarse ticks", {0, 0.05, 6}, 6, "", "%", 0.1, "0.100%"},
        {"a rate to six decimals, fine ticks", {0, 0.0002, 6}, 6, "", "%", 0.0006, "0.0006%"},
        {"a factor to five decimals", {0.2, 0.2, 6}, 5, "", "", 0.4, "0.400"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TickForm form = AxisTickForm(c.ticks, c.decimals, c.prefix, c.suffix);
        EXPECT_EQ(TickLabel(c.value, form), c.expected);
    }
}

} // namespace
} // namespace marovin
