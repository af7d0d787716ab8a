#include "platform/finance.h"

#include "support/MarovinTest.h"
#include "support/RateChecks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <ostream>
#include <span>
#include <string>
#include <system_error>
#include <vector>

namespace marovin::finance_test {
namespace {

// One row of a table in tests/data/finance: a call and the answer it must give.
struct FinanceCase {
    std::string where; // file:line
    std::string name;  // the test's name
    std::string function;
    std::vector<double> args;
    std::optional<double> guess;    // IRR only, written "guess=..." among its values
    std::optional<double> expected; // empty: the call must give no answer
    double tolerance = 0;
    std::string source;
    std::string error; // what is wrong with the row itself
};

void PrintTo(const FinanceCase& c, std::ostream* os) {
    *os << c.where;
}

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::string::size_type start = 0;
    while (true) {
        const auto end = text.find(separator, start);
        parts.push_back(text.substr(start, end - start));
        if (end == std::string::npos) {
            return parts;
        }
        start = end + 1;
    }
}

// "a/b" lets a table write a monthly rate as 0.06/12.
std::optional<double> ParseNumber(const std::string& text) {
    if (const auto slash = text.find('/'); slash != std::string::npos) {
        const auto numerator = ParseNumber(text.substr(0, slash));
        const auto denominator = ParseNumber(text.substr(slash + 1));
        if (!numerator || !denominator) {
            return std::nullopt;
        }
        return *numerator / *denominator;
    }
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    if (text.empty() || end != text.c_str() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// The argument counts each function accepts: the required ones up to all of them.
bool ArgumentCountFits(const std::string& function, std::size_t count) {
    if (function == "PV" || function == "FV" || function == "PMT" || function == "NPer") {
        return count >= 3 && count <= 5;
    }
    if (function == "Rate") {
        return count >= 3 && count <= 6;
    }
    return function == "NPV" ? count >= 1 : function == "IRR";
}

FinanceCase ParseRow(const std::string& line, FinanceCase c) {
    // The source is the last field and the only free text, so it keeps any commas it has.
    auto fields = Split(line, ',');
    if (fields.size() < 5) {
        c.error = "expected function,args,expected,tolerance,source";
        return c;
    }
    c.function = fields[0];
    for (const std::string& arg : Split(fields[1], ';')) {
        const bool isGuess = arg.rfind("guess=", 0) == 0;
        const auto value = ParseNumber(isGuess ? arg.substr(6) : arg);
        if (!value || (isGuess && c.function != "IRR")) {
            c.error = "bad argument '" + arg + "'";
            return c;
        }
        if (isGuess) {
            c.guess = *value;
        } else {
            c.args.push_back(*value);
        }
    }
    if (!ArgumentCountFits(c.function, c.args.size())) {
        c.error = "unknown function or wrong number of arguments for " + c.function;
        return c;
    }
    if (fields[2] != "none") {
        c.expected = ParseNumber(fields[2]);
    }
    const auto tolerance = ParseNumber(fields[3]);
    if ((fields[2] != "none" && !c.expected) || !tolerance) {
        c.error = "bad expected value or tolerance";
        return c;
    }
    c.tolerance = *tolerance;
    for (auto field = fields.begin() + 4; field != fields.end(); ++field) {
        c.source += (c.source.empty() ? "" : ",") + *field;
    }
    return c;
}

std::string TestName(const std::filesystem::path& file, int line, const std::string& function) {
    std::string name = file.stem().string() + "_" + std::to_string(line) + "_" + function;
    std::replace_if(
        name.begin(), name.end(), [](unsigned char ch) { return std::isalnum(ch) == 0; }, '_');
    return name;
}

std::vector<FinanceCase> LoadCases() {
    std::vector<FinanceCase> cases;
    std::vector<std::filesystem::path> files;
    std::error_code failure;
    for (const auto& entry :
         std::filesystem::directory_iterator(test::DataPath("finance"), failure)) {
        if (entry.path().extension() == ".csv") {
            files.push_back(entry.path());
        }
    }
    if (failure) {
        FinanceCase c;
        c.where = test::DataPath("finance").string();
        c.name = "folder";
        c.error = failure.message();
        cases.push_back(c);
    }
    std::sort(files.begin(), files.end());

    for (const auto& file : files) {
        std::ifstream in(file);
        std::string line;
        for (int number = 1; std::getline(in, line); ++number) {
            if (!line.empty() && line.back() == '\r') {
                line.pop_back();
            }
            FinanceCase c;
            c.where = file.filename().string() + ":" + std::to_string(number);
            if (number == 1) {
                if (line != "function,args,expected,tolerance,source") {
                    c.name = TestName(file, number, "header");
                    c.error = "unexpected header '" + line + "'";
                    cases.push_back(c);
                }
                continue;
            }
            if (line.empty()) {
                continue;
            }
            c.name = TestName(file, number, line.substr(0, line.find(',')));
            cases.push_back(ParseRow(line, c));
        }
    }
    return cases;
}

// Calls `f` with exactly the row's first three to five arguments, so that omitted ones take the
// function's defaults.
template <class F>
std::optional<double> CallWithRowArguments(const F& f, const std::vector<double>& a) {
    switch (a.size()) {
    case 3:
        return f(a[0], a[1], a[2]);
    case 4:
        return f(a[0], a[1], a[2], a[3]);
    default:
        return f(a[0], a[1], a[2], a[3], a[4]);
    }
}

std::optional<double> Evaluate(const FinanceCase& c) {
    const std::vector<double>& a = c.args;
    if (c.function == "NPV") {
        return NPV(a[0], std::span(a).subspan(1));
    }
    if (c.function == "IRR") {
        return c.guess ? IRR(a, *c.guess) : IRR(a);
    }
    if (c.function == "Rate") {
        if (a.size() == 6) {
            return Rate(a[0], a[1], a[2], a[3], a[4], a[5]);
        }
        return CallWithRowArguments([](auto... x) { return Rate(x...); }, a);
    }
    if (c.function == "PV") {
        return CallWithRowArguments([](auto... x) { return PV(x...); }, a);
    }
    if (c.function == "FV") {
        return CallWithRowArguments([](auto... x) { return FV(x...); }, a);
    }
    if (c.function == "PMT") {
        return CallWithRowArguments([](auto... x) { return PMT(x...); }, a);
    }
    return CallWithRowArguments([](auto... x) { return NPer(x...); }, a);
}

class FinanceConformance : public ::testing::TestWithParam<FinanceCase> {};

TEST_P(FinanceConformance, MatchesTable) {
    const FinanceCase& c = GetParam();
    SCOPED_TRACE(c.where + " (" + c.source + ")");
    ASSERT_TRUE(c.error.empty()) << c.error;

    const std::optional<double> actual = Evaluate(c);
    if (!c.expected) {
        EXPECT_FALSE(actual.has_value()) << "gave " << *actual;
        return;
    }
    ASSERT_TRUE(actual.has_value()) << "gave no answer";
    EXPECT_NEAR(*actual, *c.expected, c.tolerance);
}

INSTANTIATE_TEST_SUITE_P(Tables, FinanceConformance, ::testing::ValuesIn(LoadCases()),
                         [](const auto& row) { return row.param.name; });

// Too long for a table row: -1 now and 10^60 after 60 periods, so 1 + r = 10. From 10 % Newton
// creeps up by about 1/60 of 1 + r a step and runs out of steps; the search must still find it.
TEST(FinanceIrr, FindsRootNewtonIsTooSlowFor) {
    std::vector<double> flows(61, 0.0);
    flows.front() = -1;
    flows.back() = 1e60;
    const auto rate = IRR(flows);
    ASSERT_TRUE(rate.has_value());
    EXPECT_NEAR(*rate, 9.0, 1e-9);
}

// A balance that no rate reaches, because one amount grows or shrinks with (1+r)^n and nothing
// offsets it, as long as the rate, at both ends of its range, takes every term below the
// smallest double: no answer, at every length and payment timing.
struct LoneAmount {
    const char* name;
    double pv;
    double fv;
};

TEST(FinanceRate, LoneAmountHasNoRate) {
    const LoneAmount amounts[] = {{"loan", 200000, 0},      {"deposit", -200000, 0},
                                  {"target", 0, 1000},      {"small target", 0, 0.12},
                                  {"tiny loan", 1e-300, 0}, {"huge target", 0, 1e300}};
    for (const LoneAmount& a : amounts) {
        for (const double nper : {2.0, 40.0, 360.0, 5000.0}) {
            for (const double type : {0.0, 1.0}) {
                for (const double guess : {0.1, -0.9, 5.0}) {
                    SCOPED_TRACE(std::string(a.name) + " over " + std::to_string(nper) +
                                 " periods, type " + std::to_string(type) + ", guess " +
                                 std::to_string(guess));
                    const auto rate = Rate(nper, 0, a.pv, a.fv, type, guess);
                    EXPECT_FALSE(rate.has_value()) << "gave " << *rate;
                }
            }
        }
    }
}

// ---- Every answer is a root, and no root is missed ---------------------------------------------

// Random inputs of every kind a student or a template can give: payments of 0, amounts of 0,
// loans up to 100 years of months, guesses on both sides, and payments made to fit a known rate
// so that many draws have a root.
struct RateInputs {
    double nper = 0;
    double pmt = 0;
    double pv = 0;
    double fv = 0;
    double type = 0;
    double guess = 0.1;
};

std::string Describe(const RateInputs& in) {
    std::ostringstream text;
    text.precision(17);
    text << "Rate(" << in.nper << ", " << in.pmt << ", " << in.pv << ", " << in.fv << ", "
         << in.type << ", " << in.guess << ")";
    return text.str();
}

RateInputs DrawRateInputs() {
    static constexpr double kTerms[] = {1,  2,   3,   5,   10,  12,  24,  36,  60,
                                        84, 120, 180, 240, 360, 480, 600, 900, 1200};
    const auto amount = [] { return std::round(test::Uniform(-1e6, 1e6)); };
    RateInputs in;
    in.nper = test::Pick(kTerms);
    in.type = test::Chance(0.3) ? 1 : 0;
    in.guess = test::Chance(0.7) ? 0.1 : test::Uniform(-0.6, 1.5);
    in.pv = test::Chance(0.25) ? 0 : amount();
    in.fv = test::Chance(0.3) ? 0 : amount();
    if (test::Chance(0.3)) {
        in.pmt = 0;
    } else if (test::Chance(0.5)) {
        const double r = test::Uniform(-0.5, 0.5);
        const double growth = std::pow(1 + r, in.nper);
        in.pmt = -(in.pv * growth + in.fv) * r / ((1 + r * in.type) * (growth - 1));
        in.pmt = std::isfinite(in.pmt) ? std::round(in.pmt * 100) / 100 : 0;
    } else {
        in.pmt = std::round(test::Uniform(-5000, 5000) * 100) / 100;
    }
    return in;
}

// Cash flows of up to 14 amounts, some of them 0, often followed by a run of zeros (a project
// that ends early on a list laid out for longer) and sometimes preceded by one.
std::vector<double> DrawFlows() {
    std::vector<double> flows;
    if (test::Chance(0.1)) {
        flows.assign(static_cast<std::size_t>(1 + Rnd() * 3), 0.0);
    }
    const int count = 2 + static_cast<int>(Rnd() * 13);
    for (int i = 0; i < count; ++i) {
        flows.push_back(test::Chance(0.15) ? 0 : std::round(test::Uniform(-1e5, 1e5)));
    }
    if (test::Chance(0.6) && flows.front() > 0) {
        flows.front() = -flows.front();
    }
    if (test::Chance(0.4)) {
        flows.resize(flows.size() + static_cast<std::size_t>(Rnd() * 100), 0.0);
    }
    return flows;
}

std::string Describe(const std::vector<double>& flows) {
    std::ostringstream text;
    text.precision(17);
    text << "IRR(";
    for (std::size_t i = 0; i < flows.size(); ++i) {
        text << (i == 0 ? "" : ", ") << flows[i];
    }
    text << ")";
    return text.str();
}

constexpr int kDraws = 3000;

class FinanceProperty : public test::MarovinTest {};

TEST_F(FinanceProperty, RateGivesOnlyRootsAndMissesNone) {
    int answered = 0;
    for (int i = 0; i < kDraws; ++i) {
        const RateInputs in = DrawRateInputs();
        SCOPED_TRACE(Describe(in));
        const auto equation = [&in](long double r) {
            return test::AnnuityResidual(in.nper, in.pmt, in.pv, in.fv, in.type, r);
        };
        const auto rate = Rate(in.nper, in.pmt, in.pv, in.fv, in.type, in.guess);
        if (in.pmt == 0 && in.pv == 0 && in.fv == 0) {
            EXPECT_EQ(rate, in.guess); // nothing to balance: every rate does, the guess first
            continue;
        }
        answered += test::ExpectRootOrNoneFound(equation, rate) ? 1 : 0;
    }
    // Enough of the draws have a root for the first half of the property to mean something.
    EXPECT_GT(answered, kDraws / 3);
}

TEST_F(FinanceProperty, IrrGivesOnlyRootsAndMissesNone) {
    int answered = 0;
    for (int i = 0; i < kDraws; ++i) {
        const std::vector<double> flows = DrawFlows();
        const double guess = test::Chance(0.7) ? 0.1 : test::Uniform(-0.6, 1.5);
        SCOPED_TRACE(Describe(flows) + " from " + std::to_string(guess));
        const auto equation = [&flows](long double r) { return test::CashFlowResidual(flows, r); };
        const auto rate = IRR(flows, guess);
        answered += test::ExpectRootOrNoneFound(equation, rate) ? 1 : 0;
    }
    EXPECT_GT(answered, kDraws / 3);
}

} // namespace
} // namespace marovin::finance_test
