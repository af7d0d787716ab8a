// The callable-bond questions read as an examiner reads them: the figures are taken from the
// question text alone, the answer is worked from them by the textbook formula (the tree worked
// back by hand, CallableBondChecks.h), and it must be the marked option.

#include "core/CNameList.h"
#include "core/ProblemRunner.h"
#include "platform/Numbers.h"
#include "support/MarovinTest.h"
#include "templates/CallableBondChecks.h"
#include "templates/DrawTest.h"
#include "templates/SubTopicTable.h"
#include "templates/TestableCAlg4.h"

#include <cmath>
#include <regex>
#include <string>
#include <vector>

namespace marovin::calg4_shown_test {
namespace {

using test::TestableCAlg4;

class CallableFromTheQuestion : public test::MarovinTest {
protected:
    CNameList names;

    // A drawn problem of `id` in `wording`: its question and its marked option.
    struct Asked {
        std::string question;
        std::string marked;
        std::vector<std::string> options;
    };
    Asked Ask(std::int16_t id, std::int16_t wording, std::uint32_t seed) {
        SeedRandom(seed);
        TestableCAlg4 t;
        t.SetListObject(&names);
        t.setTemplateId(id);
        t.InitForVars();
        t.setProblemChoice(wording);
        t.FormatForVars();
        t.BuildAnswers();
        std::vector<std::string> options;
        for (std::int16_t i = 0; i < t.numAns(); ++i) {
            options.push_back(t.FormatAnswer(i));
        }
        return {t.GenerateQuestion(), t.FormatAnswer(t.CorrectIdx()), options};
    }
};

// Every dollar figure of a text, in the order it stands.
std::vector<double> Dollars(const std::string& text) {
    static const std::regex money(R"(\$([0-9]+(\.[0-9]+)?))");
    std::vector<double> figures;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), money);
         it != std::sregex_iterator(); ++it) {
        figures.push_back(std::stod((*it)[1]));
    }
    return figures;
}

// The number after `label` (a regular expression that ends where the figure begins).
double After(const std::string& text, const std::string& label) {
    const std::regex pattern(label + R"(([0-9]+(\.[0-9]+)?))");
    std::smatch m;
    EXPECT_TRUE(std::regex_search(text, m, pattern)) << label << " in " << text;
    return m.empty() ? 0.0 : std::stod(m[1]);
}

// The figure worked from the question is the marked option as far as the option's last digit
// can tell (the option is rounded from the answer's seven significant digits, so a figure on a
// rounding edge may read one unit of the last digit apart), and no other option is nearer.
void ExpectMarked(double worked, const std::string& marked, const std::vector<std::string>& options,
                  double lastDigit) {
    EXPECT_NEAR(worked, Val(marked), lastDigit * 1.0001) << marked;
    for (const std::string& option : options) {
        if (option != marked) {
            EXPECT_LT(std::abs(worked - Val(marked)), std::abs(worked - Val(option))) << option;
        }
    }
}

// Where each value stands among the dollar figures of a delta or gamma wording.
struct Positions {
    std::size_t call;
    std::size_t callUp;
    std::size_t bond;
    std::size_t bondUp;
    // The gamma wordings only.
    std::size_t callDown = 0;
    std::size_t bondDown = 0;
};

TEST_F(CallableFromTheQuestion, DeltaFromTheShownPricesIsTheMarkedOption) {
    // The coupon of wordings 3 and 5 is a dollar figure too.
    const Positions at[] = {{0, 1, 2, 3}, {0, 1, 2, 3}, {2, 3, 1, 4}, {2, 3, 0, 1}, {0, 1, 4, 2}};
    for (std::int16_t wording = 1; wording <= 5; ++wording) {
        const Positions& p = at[wording - 1];
        for (std::uint32_t seed = 1; seed <= 60; ++seed) {
            SCOPED_TRACE(testing::Message() << "wording " << wording << " seed " << seed);
            const Asked a = Ask(1804, wording, seed * 101 + static_cast<std::uint32_t>(wording));
            const std::vector<double> v = Dollars(a.question);
            ASSERT_GE(v.size(), 4u) << a.question;
            const double delta = (v[p.callUp] - v[p.call]) / (v[p.bondUp] - v[p.bond]);
            SCOPED_TRACE(a.question);
            ExpectMarked(delta, a.marked, a.options, 1e-5);
        }
    }
}

TEST_F(CallableFromTheQuestion, GammaFromTheShownValuesIsTheMarkedOption) {
    // bond, call at the yield; then up and down as each wording orders them.
    const Positions at[] = {{3, 4, 0, 1, 5, 2},
                            {1, 5, 0, 4, 3, 2},
                            {1, 3, 0, 2, 5, 4},
                            {1, 3, 0, 2, 5, 4},
                            {5, 1, 4, 0, 3, 2}};
    int checked = 0;
    for (std::int16_t wording = 1; wording <= 5; ++wording) {
        const Positions& p = at[wording - 1];
        for (std::uint32_t seed = 1; seed <= 80; ++seed) {
            SCOPED_TRACE(testing::Message() << "wording " << wording << " seed " << seed);
            const Asked a = Ask(1805, wording, seed * 37 + static_cast<std::uint32_t>(wording));
            const std::vector<double> v = Dollars(a.question);
            ASSERT_EQ(v.size(), 6u) << a.question;
            const double deltaUp = (v[p.callUp] - v[p.call]) / (v[p.bondUp] - v[p.bond]);
            const double deltaDown = (v[p.callDown] - v[p.call]) / (v[p.bondDown] - v[p.bond]);
            const double gamma = (deltaDown - deltaUp) / ((v[p.bondDown] - v[p.bondUp]) / 2.0);
            EXPECT_GT(gamma, 0.0);
            SCOPED_TRACE(a.question);
            ExpectMarked(gamma, a.marked, a.options, 1e-7);
            ++checked;
        }
    }
    EXPECT_EQ(checked, 400);
}

// The factors shown to four decimals agree with each other (p = (a - d) / (u - d) within the
// rounding of p), and the tree worked by hand from them values the call and the callable bond
// at the marked option.
TEST_F(CallableFromTheQuestion, TreeValuesFromTheShownFactorsAreTheMarkedOption) {
    for (const std::int16_t id : std::initializer_list<std::int16_t>{1806, 1808}) {
        for (std::uint32_t seed = 1; seed <= 60; ++seed) {
            SCOPED_TRACE(testing::Message() << id << " seed " << seed);
            // The newspaper's wordings, which state every figure in the same words.
            const Asked a = Ask(id, id == 1806 ? 3 : 2, seed * 13 + static_cast<std::uint32_t>(id));
            const std::string& q = a.question;
            const double u = After(q, "u=");
            const double d = After(q, "d=");
            const double growth = After(q, "a=");
            const double p = After(q, "p=");
            EXPECT_NEAR((growth - d) / (u - d), p, 0.00005 + 1e-9) << q;
            const int years = static_cast<int>(After(q, "matures in "));
            const double r0 = After(q, "initial interest rate is ");
            const double couponRate = After(q, "pays an? ");
            const double strike = After(q, R"(called at \$)");
            const test::HandTree tree = test::WorkBack(test::LognormalRates(u, d, r0), 2 * years, p,
                                                       couponRate * 5.0, 1000.0, strike);
            const double call = tree.call[0][0];
            const double value = id == 1806 ? call : tree.bond[0][0] - call;
            SCOPED_TRACE(q);
            const std::string marked = a.marked.substr(1); // past the "$"
            std::string digits;
            for (const char c : marked) {
                if (c != ',') {
                    digits += c;
                }
            }
            EXPECT_NEAR(value, Val(digits), 0.005 + 1e-9);
        }
    }
}

// The examiner's cases: each drawn as the examiner drew it (the generator seeded with the seed,
// then the problem window's order) or set from the figures the examiner read. The option is the
// answer worked from the printed figures in double and rounded once: the tree of 1809 at seed
// 218548 comes to $971.28495, once $971.29 through a single; the time value of a bond printed at
// $1053.96 with its call at $71.98, callable at $1023, is 71.98 - 30.96 = $41.02, once $41.01
// from the unrounded values behind the print.
TEST_F(CallableFromTheQuestion, TheExaminersCasesAreMarkedFromThePrintedFigures) {
    struct Seeded {
        std::int16_t id;
        std::int16_t wording;
        std::uint32_t seed;
        const char* marked;
    };
    const Seeded seeded[] = {
        {1809, 1, 218548, "$971.28"},
        {1808, 2, 904544, "$971.68"},
    };
    for (const Seeded& c : seeded) {
        SCOPED_TRACE(c.id);
        SeedRandom(c.seed);
        TestableCAlg4 t;
        t.SetListObject(&names);
        t.setTemplateId(c.id);
        const ProblemText shown = RunNewProblem(t, c.wording);
        EXPECT_EQ(shown.options[static_cast<std::size_t>(shown.correctIdx)], c.marked)
            << shown.question;
    }

    SeedRandom(1);
    TestableCAlg4 t = test::DrawProblem<TestableCAlg4>(names, 1811, 1);
    t.m_Bond.bondValue = 1053.964f;
    t.m_Bond.callValue = 71.977f;
    t.m_Bond.callPrice = 1023.0f;
    t.FormatForVars();
    t.BuildAnswers();
    const std::string q = t.GenerateQuestion();
    ASSERT_NE(q.find("$1053.96"), std::string::npos) << q;
    ASSERT_NE(q.find("$71.98"), std::string::npos) << q;
    EXPECT_EQ(t.FormatAnswer(t.CorrectIdx()), "$41.02");
}

// The number in the first match of `pattern`'s one group.
double Captured(const std::string& text, const std::string& pattern) {
    std::smatch m;
    const std::regex re(pattern);
    EXPECT_TRUE(std::regex_search(text, m, re)) << pattern << " in " << text;
    return m.empty() ? 0.0 : std::stod(m[1]);
}

// The maturity trees of a bond as an examiner builds them from the printed figures, each read at
// its root: today's bond and call values at the yield and at the yield moved either way.
struct RootReadings {
    test::HandTree at;
    test::HandTree raised;
    test::HandTree lowered;
};

RootReadings TreesByHand(double u, double d, double p, double yield, double shiftPoints, int years,
                         double couponRate, double strike) {
    const auto tree = [&](double r0) {
        return test::WorkBack(test::LognormalRates(u, d, r0), 2 * years, p, couponRate * 5.0,
                              1000.0, strike);
    };
    return {tree(yield), tree(yield + shiftPoints / 100.0), tree(yield - shiftPoints / 100.0)};
}

// A bond of 2 years, four half-year steps, small enough to work by hand: u=1.4241, d=0.7022,
// p=0.4476 (50 % volatility, 5 % growth), a 9 % yield moved 8 basis points either way, a 10.5 %
// coupon ($52.50 a half-year), callable at $1010 from today. Worked back by hand, the root of the
// tree at 9 % holds the bond at $1018.6539 and the call at $25.1359 (waiting, worth more than the
// $8.65 of calling now); at 9.08 % $1017.1180 and $24.6364, at 8.92 % $1020.1925 and $25.6363. The
// down child of the root, half a year on, would read $1055.4332 and $45.4332.
TEST_F(CallableFromTheQuestion, TheCurrentValuesPrintedAreTheRootsOfTheTrees) {
    callable::CallableBondProblem b;
    b.years = 2;
    b.upFactor = 1.4241f;
    b.downFactor = 0.7022f;
    b.upProbability = 0.4476f;
    b.yield = 9.0f;
    b.rateShift = 8;
    b.couponRate = 10.5f;
    b.coupon = 52.5f;
    b.parValue = 1000.0f;
    b.callPrice = 1010.0f;
    b.modifiedDuration = 1.8f;
    b.convexity = 4.1f;
    callable::RateTrees trees;
    ASSERT_TRUE(callable::ValueMaturityTrees(b, trees));

    TestableCAlg4 t;
    t.SetListObject(&names);
    t.m_Bond = b;
    const auto question = [&t](std::int16_t id, std::int16_t wording) {
        t.setTemplateId(id);
        t.setProblemChoice(wording);
        t.FormatForVars();
        return t.GenerateQuestion();
    };
    // The gamma question prints every pair: bond, bond up, bond down, call, call up, call down.
    const std::string gammaQuestion = question(1805, 1);
    SCOPED_TRACE(gammaQuestion);
    const std::vector<double> v = Dollars(gammaQuestion);
    ASSERT_EQ(v.size(), 6u);
    const double printed = 0.00005 + 1e-4; // four decimals, from a single near $1000
    EXPECT_NEAR(v[0], 1018.6539, printed);
    EXPECT_NEAR(v[3], 25.1359, printed);
    EXPECT_NEAR(v[1], 1017.1180, printed);
    EXPECT_NEAR(v[4], 24.6364, printed);
    EXPECT_NEAR(v[2], 1020.1925, printed);
    EXPECT_NEAR(v[5], 25.6363, printed);

    const RootReadings hand = TreesByHand(1.4241, 0.7022, 0.4476, 9.0, 8, 2, 10.5, 1010.0);
    EXPECT_NEAR(v[0], hand.at.bond[0][0], printed);
    EXPECT_NEAR(v[3], hand.at.call[0][0], printed);
    EXPECT_NEAR(v[1], hand.raised.bond[0][0], printed);
    EXPECT_NEAR(v[4], hand.raised.call[0][0], printed);
    EXPECT_NEAR(v[2], hand.lowered.bond[0][0], printed);
    EXPECT_NEAR(v[5], hand.lowered.call[0][0], printed);

    // The callable bond is today's bond less today's call; delta and gamma, as the duration and
    // convexity questions print them, follow from the three printed pairs.
    const std::string convexityQuestion = question(1813, 1);
    SCOPED_TRACE(convexityQuestion);
    const std::vector<double> prices = Dollars(convexityQuestion);
    ASSERT_EQ(prices.size(), 2u);
    EXPECT_EQ(prices[0], v[0]);
    EXPECT_NEAR(prices[1], 1018.6539 - 25.1359, printed);
    const double deltaUp = (v[4] - v[3]) / (v[1] - v[0]);
    const double deltaDown = (v[5] - v[3]) / (v[2] - v[0]);
    const double gamma = (deltaDown - deltaUp) / ((v[2] - v[1]) / 2.0);
    EXPECT_NEAR(Captured(convexityQuestion, R"(delta is ([0-9.]+))"), deltaUp, 0.000005 + 1e-9);
    EXPECT_NEAR(Captured(convexityQuestion, R"(gamma is (-?[0-9.]+))"), gamma, 0.00000005 + 1e-12);
}

// Every question that prints the bond's current values prints the roots of the maturity trees
// that the problem's own printed figures build: the factors, the initial rate, the coupon and the
// call price as its tree questions print them, the maturity and the shift as its other
// questions do.
TEST_F(CallableFromTheQuestion, CurrentValuesAreTheRootsOfTheTreesOfThePrintedFigures) {
    struct Printed {
        std::int16_t id;
        std::int16_t wording;
        // Where today's bond and call, and the callable bond, stand among the dollar figures;
        // -1 where the question does not print one.
        int bond;
        int call;
        int callable;
        int bondUp = -1;
        int callUp = -1;
        int bondDown = -1;
        int callDown = -1;
    };
    const Printed cases[] = {
        {1804, 1, 2, 0, -1, 3, 1},
        {1804, 2, 2, 0, -1, 3, 1},
        {1804, 3, 1, 2, -1, 4, 3},
        {1804, 4, 0, 2, -1, 1, 3},
        {1804, 5, 4, 0, -1, 2, 1},
        {1805, 1, 0, 3, -1, 1, 4, 2, 5},
        {1805, 2, 0, 1, -1, 4, 5, 2, 3},
        {1805, 3, 0, 1, -1, 2, 3, 4, 5},
        {1805, 4, 0, 1, -1, 2, 3, 4, 5},
        {1805, 5, 4, 5, -1, 0, 1, 2, 3},
        {1812, 1, 0, -1, 1},
        {1812, 2, 0, -1, 1},
        {1812, 3, 0, -1, 1},
        {1812, 4, 0, -1, 1},
        {1812, 5, 0, -1, 1},
        {1813, 1, 0, -1, 1},
        {1813, 2, 0, -1, 1},
        {1813, 3, 0, -1, 1},
        {1813, 4, 0, -1, 1},
        {1813, 5, 0, -1, 1},
    };
    // The trees are built from the factors' singles, a few hundred-millionths off the printed
    // decimals; over 24 steps that moves a value by well under a tenth of a cent.
    const double tolerance = 0.001;
    int checked = 0;
    for (const Printed& c : cases) {
        for (std::uint32_t seed = 1; seed <= 12; ++seed) {
            SCOPED_TRACE(testing::Message()
                         << c.id << " wording " << c.wording << " seed " << seed);
            SeedRandom(seed * 7907u + static_cast<std::uint32_t>(c.id * 10 + c.wording));
            TestableCAlg4 t = test::DrawProblem<TestableCAlg4>(names, c.id, c.wording);
            t.FormatForVars();
            const std::string q = t.GenerateQuestion();
            SCOPED_TRACE(q);
            const auto printedAs = [&t](std::int16_t id, std::int16_t wording) {
                TestableCAlg4 other = t;
                other.setTemplateId(id);
                other.setProblemChoice(wording);
                return other.GenerateQuestion();
            };
            // The tree as the newspaper's call question prints it, the shift and the maturity
            // as the market-duration and option-adjusted duration questions do.
            const std::string tree = printedAs(1806, 3);
            const std::string market = printedAs(1802, 1);
            const std::string duration = printedAs(1812, 1);
            const RootReadings hand = TreesByHand(
                After(tree, "u="), After(tree, "d="), After(tree, "p="),
                After(tree, "initial interest rate is "), After(market, "increase in yield of "),
                static_cast<int>(Captured(duration, R"(([0-9]+)-year noncallable)")),
                After(tree, "pays an? "), After(tree, R"(called at \$)"));

            const std::vector<double> v = Dollars(q);
            const auto expectAt = [&](int at, double root, const char* what) {
                if (at >= 0) {
                    ASSERT_LT(static_cast<std::size_t>(at), v.size());
                    EXPECT_NEAR(v[static_cast<std::size_t>(at)], root, tolerance) << what;
                }
            };
            expectAt(c.bond, hand.at.bond[0][0], "bond");
            expectAt(c.call, hand.at.call[0][0], "call");
            expectAt(c.callable, hand.at.bond[0][0] - hand.at.call[0][0], "callable bond");
            expectAt(c.bondUp, hand.raised.bond[0][0], "bond, yield raised");
            expectAt(c.callUp, hand.raised.call[0][0], "call, yield raised");
            expectAt(c.bondDown, hand.lowered.bond[0][0], "bond, yield lowered");
            expectAt(c.callDown, hand.lowered.call[0][0], "call, yield lowered");
            ++checked;
        }
    }
    EXPECT_EQ(checked, 20 * 12);
}

} // namespace
} // namespace marovin::calg4_shown_test
