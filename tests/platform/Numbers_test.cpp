#include "platform/Numbers.h"

#include "platform/MarovinError.h"
#include "support/MarovinTest.h"

#include <clocale>
#include <limits>

namespace marovin::numbers_test {
namespace {

TEST(Numbers, IntIsFloor) {
    EXPECT_EQ(Int(2.7), 2.0);
    EXPECT_EQ(Int(-2.5), -3.0);
    EXPECT_EQ(Int(-0.1f), -1.0f);
    EXPECT_EQ(Int(3.0f), 3.0f);
}

TEST(Numbers, WholeNumberConversionsRoundHalfToEven) {
    struct Case {
        double in;
        std::int32_t out;
    };
    for (const Case c : {Case{0.5, 0},
                         {1.5, 2},
                         {2.5, 2},
                         {3.5, 4},
                         {-2.5, -2},
                         {-3.5, -4},
                         {2.4999, 2},
                         {2.5001, 3},
                         {-0.4, 0},
                         {32767.4, 32767}}) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(CInt(c.in), c.out);
        EXPECT_EQ(CLng(c.in), c.out);
    }
    EXPECT_EQ(CLng(123456789.5), 123456790);
    EXPECT_THROW(CInt(32767.5), MarovinError);
    EXPECT_THROW(CInt(-32769.0), MarovinError);
    EXPECT_EQ(CInt(-32768.4), -32768);
    EXPECT_THROW(CLng(3e9), MarovinError);
    EXPECT_THROW(CLng(std::numeric_limits<double>::quiet_NaN()), MarovinError);
}

struct TextCase {
    double value;
    const char* single; // GeneralText of the value as a single
    const char* dbl;    // GeneralText of the value as a double
};

// Figures worked by hand from the rule: 7 (15) significant digits, exponent form from 1E+07
// (1E+15) up and below 1E-04, trailing zeros dropped.
const TextCase kTextCases[] = {
    {0.0, "0", "0"},
    {100.0, "100", "100"},
    {-50.0, "-50", "-50"},
    {0.5, "0.5", "0.5"},
    {0.1, "0.1", "0.1"},
    {1234.4, "1234.4", "1234.4"},
    {680.5832, "680.5832", "680.5832"},
    {1234567.0, "1234567", "1234567"},
    {12345678.0, "1.234568E+07", "12345678"},
    {29000000.0, "2.9E+07", "29000000"},
    {9999999.6, "1E+07", "9999999.6"},
    {-29000000.0, "-2.9E+07", "-29000000"},
    {1e15, "1E+15", "1E+15"},
    {123456789012345.0, "1.234568E+14", "123456789012345"},
    {0.0001, "0.0001", "0.0001"},
    {0.00001, "1E-05", "1E-05"},
    {0.000123456789, "0.0001234568", "0.000123456789"},
    {0.0000123456789, "1.234568E-05", "1.23456789E-05"},
    {1.0 / 3.0, "0.3333333", "0.333333333333333"},
    {2.0 / 3.0, "0.6666667", "0.666666666666667"},
    {0.07, "0.07", "0.07"},
};

TEST(Numbers, GeneralTextOfSinglesAndDoubles) {
    for (const TextCase& c : kTextCases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(GeneralText(static_cast<float>(c.value)), c.single);
        EXPECT_EQ(GeneralText(c.value), c.dbl);
    }
    EXPECT_EQ(GeneralText(std::int32_t{-1234}), "-1234");
}

TEST(Numbers, GeneralTextIgnoresTheUsersLocale) {
    // The windowing library sets the C locale from the user's environment; a German one writes
    // "0,5". Skipped where that locale is not installed.
    if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) {
        GTEST_SKIP() << "de_DE.UTF-8 not installed";
    }
    struct RestoreLocale {
        ~RestoreLocale() { std::setlocale(LC_ALL, "C"); }
    } restore;
    EXPECT_EQ(GeneralText(0.5f), "0.5");
    EXPECT_EQ(GeneralText(1234.25), "1234.25");
    EXPECT_EQ(GeneralText(2.9e7f), "2.9E+07");
    EXPECT_EQ(Val("0.5"), 0.5);
}

TEST(Numbers, ValReadsTheLeadingNumber) {
    struct Case {
        const char* text;
        double value;
    };
    for (const Case c : {Case{"2.9E+07", 2.9e7},
                         {"  -55", -55.0},
                         {"+1.5", 1.5},
                         {".5", 0.5},
                         {"12abc", 12.0},
                         {"abc", 0.0},
                         {"", 0.0},
                         {"1E-05", 1e-5},
                         {"-0.00", 0.0}}) {
        SCOPED_TRACE(c.text);
        EXPECT_DOUBLE_EQ(Val(c.text), c.value);
    }
    EXPECT_EQ(Val("1e999"), std::numeric_limits<double>::infinity());
    EXPECT_EQ(Val("-1e999"), -std::numeric_limits<double>::infinity());
    EXPECT_EQ(Val("1e-999"), 0.0);
}

TEST(Numbers, GeneralTextReadsBackToTheSameSingle) {
    // An answer slot is written as text and read back as a single; the round trip must be exact
    // to seven digits, which is all a single holds of a problem's figures.
    for (float v : {680.5832f, 0.0725f, 1199.101f, 123456.7f, 2.9e7f, 1e-5f}) {
        SCOPED_TRACE(v);
        EXPECT_FLOAT_EQ(ValSingle(GeneralText(v)), v);
    }
}

} // namespace
} // namespace marovin::numbers_test
