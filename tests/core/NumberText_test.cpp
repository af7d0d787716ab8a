/*
 * Tests the number text routines. FormatDecimals writes a single with a fixed count of decimals,
 * rounding halves up on the magnitude of the value the single actually holds, and DecimalsValue
 * gives the figure that text reads back as. AddThousandsSeparators groups digits, and the unit
 * routines add dollar signs, percent signs and words around a figure without moving its sign.
 * PrintedDecimals rebuilds printf's answer from the magnitude, so that thousands of generated
 * singles can be checked against it at every count of decimals up to 24.
 */
#include "core/NumberText.h"

#include "platform/Numbers.h"
#include "support/MarovinTest.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <limits>
#include <string>
#include <vector>

namespace marovin::numbertext_test {
namespace {

using NumberTextKeys = test::MarovinTest;

TEST(NumberText, FormatDecimalsRoundsHalvesUpOnTheMagnitude) {
    struct Case {
        float value;
        std::int16_t decimals;
        const char* text;
    };
    // A zero comes back as a bare "0" at any count of decimals. A negative value that rounds to
    // zero keeps its sign, so -0.001 at two decimals gives "-0.00". At no decimals -2.5 goes to
    // "-3", because the half is rounded on the magnitude.
    for (const Case c : {Case{1234.5f, 0, "1235"},
                         {1234.4f, 0, "1234"},
                         {0.125f, 2, "0.13"},
                         {0.05f, 2, "0.05"},
                         {0.987f, 2, "0.99"},
                         {0.996f, 2, "1.00"},
                         {7.0f, 1, "7.0"},
                         {12.25f, 1, "12.3"},
                         {-3.14159f, 2, "-3.14"},
                         {-5.3f, 0, "-5"},
                         {0.3f, 0, "0"},
                         {0.0f, 2, "0"},
                         {-0.001f, 2, "-0.00"},
                         {-2.5f, 0, "-3"},
                         {0.0725f, 4, "0.0725"},
                         {1500.0f, 9, "1500.000000000"}}) {
        SCOPED_TRACE(testing::Message() << c.value << " with " << c.decimals);
        EXPECT_EQ(FormatDecimals(c.value, c.decimals), c.text);
    }
}

TEST(NumberText, FormatDecimalsWorksOnTheValueTheSingleHolds) {
    // 2.675 is held as 2.67499995..., so it rounds down; 1.125 is exact and rounds up.
    EXPECT_EQ(FormatDecimals(2.675f, 2), "2.67");
    EXPECT_EQ(FormatDecimals(1.125f, 2), "1.13");
}

// The text as printf's "%.0f" gives it: the magnitude times 10^decimals, a half rounded up,
// printed whole, zeros put in front up to one digit before the point, then the point and sign.
std::string PrintedDecimals(float value, int decimals) {
    // -0.0f compares equal to zero too, so both zeros print as "0".
    if (value == 0.0f) {
        return "0";
    }
    // The magnitude is scaled in double. For 7.0 at one decimal it is 70, which prints "70", needs
    // no zeros in front and takes its point one place from the end: "7.0".
    double scaled = std::fabs(static_cast<double>(value)) * std::pow(10.0, decimals);
    // A fraction of a half or more lifts the value by one before the floor. So 1234.5 at no
    // decimals becomes 1235.5 and prints "1235", whatever the sign of the value.
    if (scaled - std::floor(scaled) >= 0.5) {
        scaled += 1.0;
    }
    // The widest figure here is the largest single times 10^24, about 3.4e62, so its 63 digits fit
    // with room to spare.
    char buf[400];
    std::snprintf(buf, sizeof buf, "%.0f", std::floor(scaled));
    std::string digits(buf);
    const auto places = static_cast<std::size_t>(decimals);
    // Zeros go in front until one digit stands before the point. For -0.001 at two decimals, the
    // scaled 0.1 floors to "0", is padded to "000" and comes out as "-0.00".
    if (digits.size() < places + 1) {
        digits.insert(0, places + 1 - digits.size(), '0');
    }
    if (places > 0) {
        digits.insert(digits.size() - places, ".");
    }
    return value < 0.0f ? "-" + digits : digits;
}

TEST(NumberText, FormatDecimalsAndItsFigureAreWhatPrintfGivesForEveryFigure) {
    constexpr float kInf = std::numeric_limits<float>::infinity();
    // The edge singles: both zeros, exact halves, powers of two around 2^24, 2^63 and 2^64, the
    // largest, smallest and subnormal singles, both infinities and NaN.
    std::vector<float> values = {0.0f,
                                 -0.0f,
                                 1.0f,
                                 -1.0f,
                                 0.5f,
                                 -0.5f,
                                 2.5f,
                                 0.125f,
                                 -0.125f,
                                 0.0725f,
                                 1234567.0f,
                                 16777216.0f,
                                 1e18f,
                                 -1e19f,
                                 0x1p63f,
                                 0x1p64f,
                                 std::nextafter(0x1p64f, 0.0f),
                                 std::numeric_limits<float>::max(),
                                 std::numeric_limits<float>::lowest(),
                                 std::numeric_limits<float>::min(),
                                 std::numeric_limits<float>::denorm_min(),
                                 -std::numeric_limits<float>::denorm_min(),
                                 1e-10f,
                                 -4.9e-6f,
                                 kInf,
                                 -kInf,
                                 std::numeric_limits<float>::quiet_NaN()};
    // Halves at every count of decimals, and the singles on either side of them: where the
    // single holds a little less or a little more than the half, the text differs.
    for (int d = 0; d <= 9; ++d) {
        for (const double whole : {0.0, 1.0, 2.0, 9.0, 99.0, 12345.0}) {
            // The half of the last decimal place. For whole 2 and count 1 it is (2 + 0.5) / 10 =
            // 0.25, and its nearest singles below and above are tried with it, each in both signs.
            const auto half = static_cast<float>((whole + 0.5) / std::pow(10.0, d));
            for (const float v : {half, std::nextafter(half, 0.0f), std::nextafter(half, kInf)}) {
                values.push_back(v);
                values.push_back(-v);
            }
        }
    }
    // Figures spread over every scale from 1e-12 to 1e24, both signs, from a fixed sequence.
    std::uint32_t state = 12345u;
    for (int k = 0; k < 3000; ++k) {
        state = state * 1664525u + 1013904223u;
        // The top 24 bits of the state over 2^24 give a mantissa in [1, 2). The state mod 37, less
        // 12, gives an exponent from -12 to 24.
        const double mantissa = 1.0 + (state >> 8) / 16777216.0;
        const int exponent = static_cast<int>(state % 37u) - 12;
        const auto v = static_cast<float>(mantissa * std::pow(10.0, exponent));
        values.push_back(k % 2 == 0 ? v : -v);
    }

    // Counts every mismatch of either kind, but only the first five are reported, so that a
    // widespread mismatch doesn't flood the log.
    int differing = 0;
    for (const float value : values) {
        // Past 22 decimals too, where the figures no longer come from a table of powers.
        for (std::int16_t decimals = 0; decimals <= 24; ++decimals) {
            const std::string expected = PrintedDecimals(value, decimals);
            const std::string text = FormatDecimals(value, decimals);
            if (text != expected && ++differing <= 5) {
                ADD_FAILURE() << std::hexfloat << value << " with " << decimals << ": " << text
                              << " but printf gives " << expected;
            }
            // The figure read back from the text, to the bit (a sign on a zero included).
            const double read = Val(expected);
            const double figure = DecimalsValue(value, decimals);
            if (std::memcmp(&read, &figure, sizeof read) != 0 && ++differing <= 5) {
                ADD_FAILURE() << std::hexfloat << value << " with " << decimals << ": " << figure
                              << " but the text reads " << read;
            }
        }
    }
    EXPECT_EQ(differing, 0);
}

TEST(NumberText, ThousandsSeparators) {
    struct Case {
        const char* in;
        const char* out;
    };
    // A leading minus is left out of the grouping, so "-999" stays as it is.
    for (const Case c : {Case{"999", "999"},
                         {"1000", "1,000"},
                         {"123456", "123,456"},
                         {"1234567", "1,234,567"},
                         {"-1234", "-1,234"},
                         {"-999", "-999"},
                         {"1234.5", "1,234.5"},
                         {"1234567890", "1234,567,890"},
                         {"", ""}}) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(AddThousandsSeparators(c.in), c.out);
    }
}

TEST(NumberText, ThousandsSeparatorsWithAFraction) {
    struct Case {
        const char* in;
        const char* out;
    };
    // Only the digits before the point are grouped and the fraction is left alone; a bare ".5"
    // gains a zero in front.
    for (const Case c : {Case{"1234567.89", "1,234,567.89"},
                         {"-1234.5", "-1,234.5"},
                         {".5", "0.5"},
                         {"0.5", "0.5"},
                         {"-0.25", "-0.25"},
                         {"-.25", "-.25"},
                         {"999.99", "999.99"},
                         {"1.2.3", "1.2.3"}}) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(AddThousandsSeparatorsDecimal(c.in), c.out);
    }
}

TEST(NumberText, RoundToRoundsHalvesUpInSinglePrecision) {
    struct Case {
        float value;
        std::int16_t decimals;
        float rounded;
    };
    // Unlike FormatDecimals, halves go toward the larger value, not the larger magnitude: -2.5 to
    // no decimals gives -2, while -2.6 gives -3. EXPECT_FLOAT_EQ allows a few units in the last
    // place, since a rounded single such as 2.35 is not held exactly.
    for (const Case c : {Case{2.346f, 2, 2.35f},
                         {7.25f, 1, 7.3f},
                         {2.5f, 0, 3.0f},
                         {-2.5f, 0, -2.0f},
                         {-2.6f, 0, -3.0f},
                         {8.444f, 2, 8.44f},
                         {0.0f, 3, 0.0f}}) {
        SCOPED_TRACE(testing::Message() << c.value << " to " << c.decimals);
        EXPECT_FLOAT_EQ(RoundTo(c.value, c.decimals), c.rounded);
    }
}

// In a box's text the prefix comes first and the figure keeps its own sign behind it, as the
// questions write money.
TEST(NumberText, ABoxPutsItsPrefixBeforeTheSignedFigure) {
    struct Case {
        const char* prefix;
        const char* figure;
        const char* suffix;
        const char* shown;
    };
    for (const Case& c : std::initializer_list<Case>{
             {"$", "-67.00", "", "$-67.00"},
             {"$", "67.00", "", "$67.00"},
             {"$", "0.00", "", "$0.00"},
             {"$", "-1,234,567", "", "$-1,234,567"},
             {"$", "-2.5", " mil", "$-2.5 mil"},
             {"", "-54.34", "%", "-54.34%"},
             {"", "-3", " years", "-3 years"},
         }) {
        SCOPED_TRACE(testing::Message() << c.prefix << " | " << c.figure << " | " << c.suffix);
        EXPECT_EQ(WithUnits(c.prefix, c.figure, c.suffix), c.shown);
    }
}

// The routines of the questions' money put the dollar sign before the whole text, minus sign
// and all.
TEST(NumberText, MoneyUnitsPutTheDollarBeforeTheMinusSign) {
    EXPECT_EQ(PrefixDollar("-67"), "$-67");
    EXPECT_EQ(PrefixDollar(FormatDecimals(-67.0f, 2)), "$-67.00");
    EXPECT_EQ(PrefixDollar(AddThousandsSeparators(FormatDecimals(-1500.5f, 2))), "$-1,500.50");
    EXPECT_EQ(PrefixDollar(AddThousandsSeparators(FormatDecimals(-1234567.0f, 0))), "$-1,234,567");
    EXPECT_EQ(FormatMillions("-2.5"), "$-2.5 million");
    EXPECT_EQ(FormatMillions(FormatDecimals(-0.001f, 2)), "$-0.00 million");
    EXPECT_EQ(PrefixDollar("0"), "$0");
}

// A box's text, as it shows it now or as earlier versions wrote it ("-$67.00"), reads back with
// the sign where a reader stripping the prefix expects it.
TEST(NumberText, TheSignOfShownMoneyReadsBackBehindThePrefix) {
    struct Case {
        const char* text;
        const char* prefix;
        const char* read;
    };
    // Only a minus directly followed by the prefix is moved behind it. A figure without the
    // prefix, a lone minus and an empty text come back unchanged.
    for (const Case& c : std::initializer_list<Case>{
             {"-$67.00", "$", "$-67.00"},
             {"$-67.00", "$", "$-67.00"},
             {"$67.00", "$", "$67.00"},
             {"-67.00", "$", "-67.00"},
             {"-", "$", "-"},
             {"-54.34%", "", "-54.34%"},
             {"", "$", ""},
         }) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(SignAfterPrefix(c.text, c.prefix), c.read);
    }
}

TEST(NumberText, UnitsAddOnlyTheirUnit) {
    EXPECT_EQ(PrefixDollar(AddThousandsSeparators(FormatDecimals(1500.0f, 0))), "$1,500");
    EXPECT_EQ(FormatMillions("2.5"), "$2.5 million");
    EXPECT_EQ(SuffixPercent(FormatDecimals(8.5f, 1)), "8.5%");
    EXPECT_EQ(SuffixBasisPoints("25"), "25 basis points");
    EXPECT_EQ(SuffixYears("10"), "10 years");
    EXPECT_EQ(SuffixHalfYears("20"), "20 half-yrs");
}

TEST(NumberText, MinAndMaxOfSingles) {
    EXPECT_EQ(MinSingle(1.5f, 2.5f), 1.5f);
    EXPECT_EQ(MinSingle(2.5f, 1.5f), 1.5f);
    EXPECT_EQ(MaxSingle(1.5f, 2.5f), 2.5f);
    EXPECT_EQ(MaxSingle(-1.0f, -2.0f), -1.0f);
    EXPECT_EQ(MinSingle(3.0f, 3.0f), 3.0f);
    EXPECT_EQ(MaxSingle(3.0f, 3.0f), 3.0f);
}

TEST_F(NumberTextKeys, DigitsOnlyKeyPassesDigitsAndBackspaceAndSwallowsTheRest) {
    // 8 is the backspace key code. It and the digits come back unchanged, and nothing beeps.
    for (std::int16_t key :
         {std::int16_t{8}, std::int16_t{'0'}, std::int16_t{'5'}, std::int16_t{'9'}}) {
        std::int16_t k = key;
        EXPECT_EQ(DigitsOnlyKey(k), key);
        EXPECT_EQ(k, key);
    }
    EXPECT_EQ(dialogs.Beeps(), 0);
    // '/' and ':' sit just below '0' and just above '9', so they test the ends of the digit range.
    // Each refused key is zeroed in place and returned as 0, and the six of them make six beeps.
    for (std::int16_t key : {std::int16_t{'.'}, std::int16_t{'-'}, std::int16_t{'a'},
                             std::int16_t{13}, std::int16_t{'/'}, std::int16_t{':'}}) {
        std::int16_t k = key;
        EXPECT_EQ(DigitsOnlyKey(k), 0);
        EXPECT_EQ(k, 0);
    }
    EXPECT_EQ(dialogs.Beeps(), 6);
}

} // namespace
} // namespace marovin::numbertext_test
