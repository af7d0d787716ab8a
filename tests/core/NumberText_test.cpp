#include "core/NumberText.h"

#include "support/MarovinTest.h"

namespace marovin {
namespace {

using NumberTextKeys = test::MarovinTest;

TEST(NumberText, FormatDecimalsRoundsHalvesUpOnTheMagnitude) {
    struct Case {
        float value;
        std::int16_t decimals;
        const char* text;
    };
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

TEST(NumberText, ThousandsSeparators) {
    struct Case {
        const char* in;
        const char* out;
    };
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

TEST(NumberText, UnitsAddOnlyTheirUnit) {
    EXPECT_EQ(PrefixDollar(AddThousandsSeparators(FormatDecimals(1500.0f, 0))), "$1,500");
    EXPECT_EQ(PrefixDollar("-5"), "$-5");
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
    for (std::int16_t key : {std::int16_t{8}, std::int16_t{'0'}, std::int16_t{'5'},
                             std::int16_t{'9'}}) {
        std::int16_t k = key;
        EXPECT_EQ(DigitsOnlyKey(k), key);
        EXPECT_EQ(k, key);
    }
    EXPECT_EQ(dialogs.Beeps(), 0);
    for (std::int16_t key : {std::int16_t{'.'}, std::int16_t{'-'}, std::int16_t{'a'},
                             std::int16_t{13}, std::int16_t{'/'}, std::int16_t{':'}}) {
        std::int16_t k = key;
        EXPECT_EQ(DigitsOnlyKey(k), 0);
        EXPECT_EQ(k, 0);
    }
    EXPECT_EQ(dialogs.Beeps(), 6);
}

} // namespace
} // namespace marovin
