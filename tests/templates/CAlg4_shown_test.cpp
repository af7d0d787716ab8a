// The callable-bond questions read as an examiner reads them: the figures are taken from the
// question text alone, the answer is worked from them by the textbook formula (the tree worked
// back by hand, CallableBondChecks.h), and it must be the marked option.

#include "core/CNameList.h"
#include "platform/Numbers.h"
#include "support/MarovinTest.h"
#include "templates/CallableBondChecks.h"
#include "templates/SubTopicTable.h"
#include "templates/TestableCAlg4.h"

#include <cmath>
#include <regex>
#include <string>
#include <vector>

namespace marovin {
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

} // namespace
} // namespace marovin
