// The mortgage class as the problem window uses it: the ids it serves, what each asks and how an
// option shows it, the draw that makes a problem, and the class's block of a problem record,
// byte for byte, read back whole and refused when damaged.

#include "core/CFile.h"
#include "core/CNameList.h"
#include "core/CTemplate.h"
#include "core/ProblemRunner.h"
#include "core/NumberText.h"
#include "platform/Numbers.h"
#include "platform/Random.h"
#include "support/Fakes.h"
#include "support/MarovinTest.h"
#include "support/TempFolder.h"
#include "templates/DrawTest.h"
#include "templates/PrintedFigure.h"
#include "templates/OptionFigure.h"
#include "templates/QuestionText.h"
#include "templates/RecordTest.h"
#include "templates/ReferencePagesTest.h"
#include "templates/TestableCAlg3.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace marovin::calg3_test {
namespace {

using test::At;
using test::TestableCAlg3;
using Model = mortgage::MortgageModel;

constexpr std::int16_t kPoolAndLoanIds[] = {1400, 1401, 1402, 1403, 1404, 1405,
                                            1406, 1410, 1411, 1412, 1413, 1414};
constexpr std::int16_t kAllIds[] = {1400, 1401, 1402, 1403, 1404, 1405, 1406, 1410,
                                    1411, 1412, 1413, 1414, 1420, 1421, 1422, 1423,
                                    1424, 1430, 1431, 1432, 1433, 1434, 1435, 1436};

// --- The class ----------------------------------------------------------------------------------

using CAlg3Class = test::MarovinTest;

TEST_F(CAlg3Class, ServesItsIdsUnderItsCode) {
    const std::vector<std::int16_t> ids = test::ServedIdsOf("AL3");
    const std::vector<std::int16_t> expected(std::begin(kAllIds), std::end(kAllIds));
    EXPECT_EQ(ids, expected);
    CAlg3 t;
    EXPECT_EQ(t.Name(), "AL3");
    EXPECT_EQ(t.numAns(), 4);
}

TEST_F(CAlg3Class, WordingsPerId) {
    for (const std::int16_t id : kPoolAndLoanIds) {
        SCOPED_TRACE(id);
        CAlg3 t;
        t.setTemplateId(id);
        EXPECT_EQ(t.NumProbs(), id == 1411 ? 4 : 5);
        EXPECT_EQ(t.numAns(), 4);
    }
    // An id the class does not serve still has five, and nothing is said.
    CAlg3 t;
    t.setTemplateId(1407);
    EXPECT_EQ(t.NumProbs(), 5);
    EXPECT_TRUE(dialogs.Shown().empty());
}

// --- Answers ------------------------------------------------------------------------------------

using CAlg3Answers = test::MarovinTest;

// Every figure a sub-topic can ask for set apart from the others, so each id must pick its own.
TEST_F(CAlg3Answers, EachIdAnswersWithItsFigure) {
    TestableCAlg3 t;
    Model& d = t.m_Model;
    d.m_SMM = 0.41f;
    d.m_BaseSMM = 0.12f;
    d.m_PoolPayment = 2.784f;
    d.m_NetInterest = 2.1f;
    d.m_Prepayment = 1.3f;
    d.m_PassThroughCF = 6.2f;
    d.m_PTI = 40.5f;
    d.m_LTV = 75.25f;
    d.m_LoanPayment = 1014.27f;
    d.m_LoanInterest = 727.36f;
    d.m_LoanBalance = 96694.66f;
    const std::pair<std::int16_t, float> cases[] = {
        {1400, 0.41f},  {1401, 0.12f},    {1402, 0.41f},   {1403, 2.784f},
        {1404, 2.1f},   {1405, 1.3f},     {1406, 6.2f},    {1410, 40.5f},
        {1411, 75.25f}, {1412, 1014.27f}, {1413, 727.36f}, {1414, 96694.66f},
    };
    for (const auto& [id, value] : cases) {
        SCOPED_TRACE(id);
        t.setTemplateId(id);
        EXPECT_EQ(t.CorrectSolution(), Variant(value));
    }
    EXPECT_TRUE(dialogs.Shown().empty());
}

TEST_F(CAlg3Answers, OptionsShowTheUnitOfTheirId) {
    const test::ShownOption cases[] = {
        {1400, "0.5143013", "0.51430%"},
        {1401, "0.08372", "0.08372%"},
        {1402, "0.78284", "0.78284%"},
        {1403, "2.7839557", "$2.784 million"},
        {1404, "2.1375", "$2.138 million"},
        {1405, "1.5", "$1.500 million"},
        {1406, "6.02345", "$6.023 million"},
        {1410, "40", "40.0%"},
        {1411, "90.90909", "90.9%"},
        {1412, "1234.56", "$1,234.56"},
        {1413, "727.36", "$727.36"},
        {1414, "96694.66", "$96,695"},
        // The tranche cash flows are worked to the cent of a million, the accrual one to three
        // places as the pool's.
        {1420, "4.02", "$4.02 million"},
        {1421, "2.875", "$2.88 million"},
        {1422, "0.47", "$0.47 million"},
        {1423, "4.702", "$4.702 million"},
    };
    test::ExpectOptionsShown<TestableCAlg3>(cases, {"1", "2", "3", "4"}, 2);
}

TEST_F(CAlg3Answers, AnIdOutsideTheClassSaysSoInEachMember) {
    TestableCAlg3 t;
    t.setTemplateId(1407);
    t.setProblemChoice(1);
    EXPECT_EQ(t.GenerateQuestion(), "");
    EXPECT_TRUE(IsEmpty(t.CorrectSolution()));
    EXPECT_EQ(t.FormatAnswer(0), "");
    EXPECT_EQ(dialogs.Texts(),
              (std::vector<std::string>{"Undefined template", "Encountered Error #5.1",
                                        "Incorrect template"}));
}

TEST_F(CAlg3Answers, AWordingBelowOneIsReportedAndStillAsked) {
    CNameList names;
    TestableCAlg3 t;
    t.SetListObject(&names);
    t.setTemplateId(1400);
    t.setProblemChoice(0);
    EXPECT_EQ(t.GenerateQuestion(), "");
    EXPECT_EQ(dialogs.Texts(),
              (std::vector<std::string>{"AL3:GenerateQuestion:  invalid m_ProbChoice)",
                                        "Incorrect problem number"}));
}

// --- The draw -----------------------------------------------------------------------------------

class CAlg3Draw : public test::MarovinTest {
protected:
    CNameList names;
    test::TempFolder folder; // the blocks compared are written here
};

// A problem of every id over many seeds: the correct slot holds the id's figure, the four
// options read apart, and the names come from the tables.
TEST_F(CAlg3Draw, SeededProblemsAnswerWithTheirFigureInOptionsThatReadApart) {
    for (const std::int16_t id : kAllIds) {
        for (std::uint32_t seed = 1; seed <= 60; ++seed) {
            SCOPED_TRACE(testing::Message() << id << " seed " << seed);
            SeedRandom(seed);
            TestableCAlg3 t;
            t.SetListObject(&names);
            t.setTemplateId(id);
            t.InitForVars();
            t.BuildAnswers();
            const Variant correct = t.CorrectSolution();
            EXPECT_EQ(t.FormatAnswer(t.CorrectIdx()), test::OptionOnce(*test::FormOf(id), correct));
            const std::vector<std::string> options = test::Options(t);
            EXPECT_EQ(std::set<std::string>(options.begin(), options.end()).size(), 4u);
            EXPECT_NE(t.MaleName(), "");
            EXPECT_NE(t.FemaleName(), "");
            EXPECT_NE(t.BankName(), "");
            EXPECT_NE(t.PersonName(), "");
        }
    }
    EXPECT_TRUE(dialogs.Shown().empty());
}

// The same seed gives the same problem, whatever id asks, but for the horizon of the three-month
// total return: the draw does not depend on what is asked.
TEST_F(CAlg3Draw, TheSameSeedGivesTheSameProblem) {
    SeedRandom(77);
    TestableCAlg3 a;
    a.setTemplateId(1400);
    a.InitForVars();
    SeedRandom(77);
    TestableCAlg3 b;
    b.setTemplateId(1414);
    b.InitForVars();
    // The blocks hold every figure of the model; only the id that opens them differs.
    EXPECT_EQ(test::WriteBlock(a).bytes.substr(2), test::WriteBlock(b).bytes.substr(2));
}

// The effective duration a problem asks for lies between one and ten years, and the convexity
// (whose question's prices imply the duration too) within 300 of zero: a shift of a few basis
// points paired with a change of speed gives durations from -40 to 50 years and convexities in
// the hundreds of thousands, which such a problem draws again. Measured over 20,000 seeds, 1435
// takes 1.2 draws a problem and 1436 4.2, at most 6 and 39.
TEST_F(CAlg3Draw, TheEffectiveMeasuresLieWhereATextbookPrintsThem) {
    for (const std::int16_t id : {std::int16_t{1435}, std::int16_t{1436}}) {
        int draws = 0;
        constexpr std::uint32_t kSeeds = 300;
        for (std::uint32_t seed = 1; seed <= kSeeds; ++seed) {
            SCOPED_TRACE(testing::Message() << id << " seed " << seed);
            SeedRandom(seed);
            TestableCAlg3 t;
            t.setTemplateId(id);
            t.InitForVars();
            const Model& d = t.m_Model;
            EXPECT_GE(d.m_EffDuration, 1.0f);
            EXPECT_LE(d.m_EffDuration, 10.0f);
            if (id == 1436) {
                EXPECT_LE(std::abs(d.m_EffConvexity), 300.0f);
                // Prepayments speed up as rates fall: the lower yield goes with the faster
                // speed, and the pass-through shows a negative convexity.
                EXPECT_GT(d.m_PSADown, d.m_PSAUp);
                EXPECT_LT(d.m_EffConvexity, 0.0f);
            }
            EXPECT_GE(t.m_DrawRounds, 1);
            EXPECT_LT(t.m_DrawRounds, 100);
            draws += t.m_DrawRounds;
        }
        EXPECT_LT(draws, static_cast<int>(kSeeds) * (id == 1435 ? 2 : 6)) << id;
    }
}

// Whether a price "increases to" or "decreases to" a figure, or "stays at" it, is what the printed
// figures say: a faster speed can take more off a premium pool than a fall of the yield adds.
TEST_F(CAlg3Draw, TheEffectiveMeasuresSayWhichWayThePriceMoves) {
    const std::regex moved(
        R"((increases|decreases)(?: the price of the security)? to \$([0-9.]+))");
    int against = 0;
    for (const std::int16_t id : {std::int16_t{1435}, std::int16_t{1436}}) {
        for (std::int16_t wording = 1; wording <= 5; ++wording) {
            for (std::uint32_t seed = 1; seed <= 60; ++seed) {
                SCOPED_TRACE(testing::Message()
                             << id << " wording " << wording << " seed " << seed);
                SeedRandom(seed * 977u + static_cast<std::uint32_t>(id + wording));
                TestableCAlg3 t = test::DrawProblem<TestableCAlg3>(names, id, wording);
                t.FormatForVars();
                const std::string q = t.GenerateQuestion();
                const double price = test::PrintedFigure(t.m_PriceText);
                int moves = 0;
                for (auto it = std::sregex_iterator(q.begin(), q.end(), moved);
                     it != std::sregex_iterator(); ++it) {
                    const double to = std::stod((*it)[2].str());
                    ++moves;
                    EXPECT_EQ((*it)[1].str(), to > price ? "increases" : "decreases")
                        << price << " " << (*it)[0].str() << "\n"
                        << q;
                }
                // A fall of the yield that lowers the price, or a rise that raises it.
                against += test::PrintedFigure(t.m_PriceDownText) < price ||
                                   test::PrintedFigure(t.m_PriceUpText) > price
                               ? 1
                               : 0;
                EXPECT_EQ(moves + static_cast<int>(q.find("stays at") != std::string::npos) +
                              static_cast<int>(q.find("leaves the price") != std::string::npos),
                          2)
                    << q;
            }
        }
    }
    // The draws give such prices: the checks above are no formality.
    EXPECT_GT(against, 0);
}

// The same sixteen draws over and over: every round of a problem draws the same model.
class RepeatingDraws final : public RandomSource {
public:
    explicit RepeatingDraws(std::vector<float> draws) : m_draws(std::move(draws)) {}
    float Next() override { return m_draws[m_next++ % m_draws.size()]; }

private:
    std::vector<float> m_draws;
    std::size_t m_next = 0;
};

// A draw whose measures no round can mend is kept after the last round the loop allows: the
// redrawing ends.
TEST_F(CAlg3Draw, RedrawingEndsAfterItsLastRound) {
    // Mortgages at 7 % priced to yield 11 %, the yield shifted by 2 basis points, the speed 20
    // PSA slower when it rises and 20 faster when it falls: a duration of some 44 years.
    std::vector<float> draws(16, 0.5f);
    draws[1] = 0.0f;
    draws[11] = 0.99f;
    draws[12] = 0.0f;
    draws[13] = 0.99f;
    draws[14] = 0.99f;
    RepeatingDraws repeating(draws);
    ScopedRandomSource guard(repeating);
    TestableCAlg3 once;
    once.setTemplateId(1435);
    mortgage::DrawMortgageModel(once.m_Model, 1435, repeating);
    ASSERT_GT(once.m_Model.m_EffDuration, 40.0f);

    TestableCAlg3 t;
    t.setTemplateId(1435);
    t.InitForVars();
    EXPECT_EQ(t.m_DrawRounds, TestableCAlg3::kMaxDrawRounds);
    EXPECT_EQ(t.m_Model.m_EffDuration, once.m_Model.m_EffDuration);
}

// --- What the question shows ---------------------------------------------------------------

// Every number of `pattern`'s first group in the text, in order.
std::vector<double> Figures(const std::string& text, const std::string& pattern) {
    std::vector<double> figures;
    const std::regex re(pattern);
    for (auto it = std::sregex_iterator(text.begin(), text.end(), re); it != std::sregex_iterator();
         ++it) {
        figures.push_back(std::stod((*it)[1].str()));
    }
    return figures;
}

using test::PrintedFigure;

// Halves up at `places` decimals. A figure worked from printed decimals can land on a half
// exactly (0.781 + 0.743 + 1.351); the allowance keeps double arithmetic from taking it for a
// hair below.
double RoundHalfUp(double x, int places) {
    const double scaled = x * std::pow(10.0, places);
    return std::floor(scaled + 0.5 + 1e-9 * std::max(1.0, std::abs(scaled))) /
           std::pow(10.0, places);
}

// The option text of `value` as the examiner writes it: `places` decimals, the whole part
// grouped by threes when `money`.
std::string Written(double value, int places, bool money, const char* suffix) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", places, std::abs(RoundHalfUp(value, places)));
    std::string digits(buffer);
    if (money) {
        const std::size_t point = std::min(digits.find('.'), digits.size());
        for (std::size_t at = point; at > 3; at -= 3) {
            digits.insert(at - 3, ",");
        }
    }
    const bool negative = RoundHalfUp(value, places) < 0.0;
    return (money ? "$" : "") + std::string(negative ? "-" : "") + digits + suffix;
}

class CAlg3FromTheQuestion : public test::MarovinTest {
protected:
    // A new problem of the id in the wording, and its question.
    std::string Asked(TestableCAlg3& t, std::int16_t id, std::int16_t wording, std::uint32_t seed) {
        SeedRandom(seed * 7919u + static_cast<std::uint32_t>(id));
        t.SetListObject(&names);
        t.setTemplateId(id);
        t.InitForVars();
        t.setProblemChoice(wording);
        t.FormatForVars();
        t.BuildAnswers();
        return t.GenerateQuestion();
    }

    // The value the marked option shows, rounded once.
    static double Marked(TestableCAlg3& t) { return VariantToDouble(t.CorrectSolution()); }

    CNameList names;
};

// The time-weighted sum is in dollar-months of the money the price is quoted in, millions: over
// the price and twelve it is the marked duration in years.
TEST_F(CAlg3FromTheQuestion, TheDurationFollowsFromTheShownPriceAndSum) {
    for (std::int16_t wording = 1; wording <= 5; ++wording) {
        for (std::uint32_t seed = 1; seed <= 100; ++seed) {
            SCOPED_TRACE(testing::Message() << "wording " << wording << " seed " << seed);
            TestableCAlg3 t;
            const std::string text = Asked(t, 1431, wording, seed);
            // The price in millions, and the sum in the millions the price is in.
            const std::vector<double> prices = Figures(text, R"(\$([0-9]+\.[0-9]+) million)");
            const std::vector<double> sums = Figures(text, R"(([0-9.]+) million dollar-months)");
            ASSERT_EQ(prices.size(), 1u) << text;
            ASSERT_EQ(sums.size(), 1u) << text;
            const double years = sums[0] / prices[0] / 12.0;
            EXPECT_NEAR(RoundHalfUp(years, 2), Marked(t), 1e-6) << text;
            EXPECT_EQ(t.FormatAnswer(t.CorrectIdx()),
                      FixedText(static_cast<float>(years), 2) + " years");
        }
    }
}

// The convexity's prices are shown to four places, and the yields to four: the second
// difference of the shown prices over the shown change of yield is the marked convexity.
TEST_F(CAlg3FromTheQuestion, TheConvexityFollowsFromTheShownPricesAndYields) {
    int nearZero = 0;
    for (std::int16_t wording = 1; wording <= 5; ++wording) {
        for (std::uint32_t seed = 1; seed <= 100; ++seed) {
            SCOPED_TRACE(testing::Message() << "wording " << wording << " seed " << seed);
            TestableCAlg3 t;
            const std::string text = Asked(t, 1436, wording, seed);
            const std::vector<double> prices = Figures(text, R"(\$([0-9]+\.[0-9]{4}))");
            ASSERT_EQ(prices.size(), 3u) << text;
            double price = prices[0];
            double up = 0.0;
            double down = 0.0;
            double yieldUp = 0.0;
            double yieldDown = 0.0;
            if (wording == 3 || wording == 5) { // the rise first, yields as plain numbers
                up = prices[1];
                down = prices[2];
                yieldUp = Figures(text, R"(increase to ([0-9.]*[0-9]))").at(0);
                yieldDown = Figures(text, R"(decrease to ([0-9.]*[0-9]))").at(0);
            } else { // the fall first, yields in percent
                down = prices[1];
                up = prices[2];
                const std::vector<double> yields = Figures(text, R"(([0-9]+\.[0-9]{4})%)");
                ASSERT_EQ(yields.size(), 2u) << text;
                yieldDown = yields[0];
                yieldUp = yields[1];
            }
            const double dy = (yieldUp - yieldDown) / 2.0 * 12.0 / 100.0;
            const double convexity = (up + down - 2.0 * price) / (price * dy * dy);
            EXPECT_NEAR(RoundHalfUp(convexity, 2), Marked(t),
                        1e-6 * std::max(1.0, std::abs(convexity)))
                << text;
            EXPECT_NE(t.FormatAnswer(t.CorrectIdx()), "0.00");
            nearZero += std::abs(convexity) < 1.0 ? 1 : 0;
        }
    }
    EXPECT_LT(nearZero, 500);
}

// The total return from the shown price, flows, reinvestment rate and horizon price.
TEST_F(CAlg3FromTheQuestion, TheTotalReturnFollowsFromTheShownFigures) {
    for (const std::int16_t id : {std::int16_t{1433}, std::int16_t{1434}}) {
        for (std::uint32_t seed = 1; seed <= 100; ++seed) {
            SCOPED_TRACE(testing::Message() << id << " seed " << seed);
            TestableCAlg3 t;
            const std::string text = Asked(t, id, 1, seed);
            const std::vector<double> money = Figures(text, R"(\$([0-9]+\.[0-9]+))");
            const int h = id == 1433 ? 3 : 4;
            ASSERT_EQ(money.size(), static_cast<std::size_t>(h + 2)) << text;
            const double rho = Figures(text, R"(monthly rate of ([0-9.]+)%)").at(0) / 100.0;
            double accumulated = 0.0;
            for (int j = 0; j < h; ++j) {
                accumulated +=
                    money[static_cast<std::size_t>(1 + j)] * std::pow(1.0 + rho, h - 1 - j);
            }
            const double monthly = std::pow((money.back() + accumulated) / money[0], 1.0 / h) - 1.0;
            const double annual = (std::pow(1.0 + monthly, 12.0) - 1.0) * 100.0;
            EXPECT_NEAR(RoundHalfUp(annual, 2), Marked(t), 1e-6) << text;
        }
    }
}

// --- Every marked answer, worked by an examiner --------------------------------------------------

// 1 - (1 - CPR)^(1/12), in percent.
double Smm(double cprPercent) {
    return 100.0 * (1.0 - std::pow(1.0 - cprPercent / 100.0, 1.0 / 12.0));
}

// The level payment on `balance` at `r` a month over `months`.
double Level(double balance, double r, double months) {
    return balance * r / (1.0 - std::pow(1.0 + r, -months));
}

// The balance of a level-payment loan after `paid` of its `months` payments.
double Outstanding(double loan, double r, double months, double paid) {
    return loan * (std::pow(1.0 + r, months) - std::pow(1.0 + r, paid)) /
           (std::pow(1.0 + r, months) - 1.0);
}

// The examiner reads only what the question prints. Each figure worked on the way is rounded
// as the family prints such a figure where it is the answer (an SMM to five places, a month's
// interest, scheduled principal and prepayment to three), and the answer once, halves up, to
// its option's form.
class MortgageExaminer {
public:
    MortgageExaminer(const TestableCAlg3& problem, const std::string& text)
        : t(problem), question(text) {}

    // The marked option as the examiner writes it.
    std::string Option(std::int16_t id) const {
        switch (id) {
        case 1400:
            return Written(Smm(Read(t.m_CPRText)), 5, false, "%");
        case 1401:
            return Written(Smm(std::min(0.2 * Read(t.m_MonthText), 6.0)), 5, false, "%");
        case 1402:
            return Written(Smm(Read(t.m_BaseCPRText) * Read(t.m_PSAText) / 100.0), 5, false, "%");
        case 1403:
            return Millions(Payment(), 3);
        case 1404:
            return Millions(Read(t.m_PoolBalanceText) * Read(t.m_PassThroughRateText) / 1200.0, 3);
        case 1405:
            return Millions((Read(t.m_PoolBalanceText) - Read(t.m_SchedPrincipalText)) *
                                Read(t.m_SMMText) / 100.0,
                            3);
        case 1406:
            return Millions(
                RoundHalfUp(Read(t.m_PoolBalanceText) * Read(t.m_PassThroughRateText) / 1200.0, 3) +
                    ScheduledPrincipal() + Read(t.m_PrepaymentText),
                3);
        case 1410:
            return Written(100.0 * Read(t.m_LoanPaymentText) / Read(t.m_MonthlyIncomeText), 1,
                           false, "%");
        case 1411:
            return Written(100.0 * Read(t.m_LoanAmountText) / Read(t.m_PropertyValueText), 1, false,
                           "%");
        case 1412:
            return Written(Level(Read(t.m_LoanAmountText), LoanRate(), LoanMonths()), 2, true, "");
        case 1413:
            return Written(LoanRate() * Outstanding(Read(t.m_LoanAmountText), LoanRate(),
                                                    LoanMonths(), Read(t.m_MonthText) - 1.0),
                           2, true, "");
        case 1414:
            return Written(Outstanding(Read(t.m_LoanAmountText), LoanRate(), LoanMonths(),
                                       Read(t.m_MonthText)),
                           0, true, "");
        case 1420:
            return Millions(InterestA() + ScheduledPrincipal() + Read(t.m_PrepaymentText), 2);
        case 1421: {
            const double sp = Read(t.m_SchedPrincipalText);
            return Millions(InterestA() + sp + Prepayment(sp), 2);
        }
        case 1422:
            return Millions(Read(t.m_TrancheBParText) * Read(t.m_TrancheBRateText) / 1200.0, 2);
        case 1423:
            return Millions(
                InterestA() + InterestZ() + ScheduledPrincipal() + Read(t.m_PrepaymentText), 3);
        case 1424: {
            const double sp = Read(t.m_SchedPrincipalText);
            return Millions(InterestA() + InterestZ() + sp + Prepayment(sp), 3);
        }
        case 1430:
            return Written(200.0 * (std::pow(1.0 + Read(t.m_MonthlyYieldText) / 100.0, 6) - 1.0), 2,
                           false, "%");
        case 1431:
            return Written(Read(t.m_TimeWeightedPVText) / Read(t.m_PriceText) / 12.0, 2, false,
                           " years");
        case 1432:
            return Written(
                (Read(t.m_TimeWeightedPrincipalPVText) + Read(t.m_TimeWeightedPrepayPVText)) /
                    (12.0 * (Read(t.m_PrincipalPVText) + Read(t.m_PrepayPVText))),
                2, false, " years");
        case 1433:
        case 1434:
            return Written(TotalReturn(id == 1433 ? 3 : 4), 2, false, "%");
        case 1435:
            return Written((PriceDown() - PriceUp()) / (2.0 * Read(t.m_PriceText) * YieldChange()),
                           2, false, " years");
        default: // 1436
            return Written((PriceUp() + PriceDown() - 2.0 * Read(t.m_PriceText)) /
                               (Read(t.m_PriceText) * YieldChange() * YieldChange()),
                           2, false, "");
        }
    }

private:
    // A printed figure; the question must print it.
    double Read(const std::string& text) const {
        EXPECT_NE(question.find(text), std::string::npos) << text << " is not in: " << question;
        return PrintedFigure(text);
    }
    static std::string Millions(double value, int places) {
        return Written(value, places, true, " million");
    }
    double LoanRate() const { return Read(t.m_MortgageRateText) / 1200.0; }
    double LoanMonths() const { return 12.0 * Read(t.m_TermYearsText); }
    // The pool's payment in the month: the balance over the payments left of the original term.
    double Payment() const {
        return Level(Read(t.m_PoolBalanceText), LoanRate(),
                     LoanMonths() - Read(t.m_MonthText) + 1.0);
    }
    double ScheduledPrincipal() const {
        const double interest = RoundHalfUp(Read(t.m_PoolBalanceText) * LoanRate(), 3);
        return RoundHalfUp(Payment() - interest, 3);
    }
    // The month's prepayment at the speed the question prints.
    double Prepayment(double scheduledPrincipal) const {
        const double month = Read(t.m_MonthText);
        const double cpr = Read(t.m_PSAText) / 100.0 * std::min(0.2 * month, 6.0);
        const double smm = RoundHalfUp(Smm(cpr), 5);
        return RoundHalfUp((Read(t.m_PoolBalanceText) - scheduledPrincipal) * smm / 100.0, 3);
    }
    double InterestA() const {
        return Read(t.m_TrancheAParText) * Read(t.m_TrancheARateText) / 1200.0;
    }
    double InterestZ() const {
        return Read(t.m_TrancheBParText) * Read(t.m_TrancheBRateText) / 1200.0;
    }
    double TotalReturn(int months) const {
        std::vector<double> flows;
        const std::regex money(R"(\$([0-9.]+))");
        const std::string& list = t.m_HorizonCashFlowsText;
        EXPECT_NE(question.find(list), std::string::npos) << question;
        for (auto it = std::sregex_iterator(list.begin(), list.end(), money);
             it != std::sregex_iterator(); ++it) {
            flows.push_back(std::stod((*it)[1].str()));
        }
        EXPECT_EQ(flows.size(), static_cast<std::size_t>(months)) << list;
        const double rho = Read(t.m_ReinvestRateText) / 100.0;
        double pot = 0.0;
        for (const double flow : flows) {
            pot = pot * (1.0 + rho) + flow;
        }
        const double monthly =
            std::pow((Read(t.m_HorizonPriceText) + pot) / Read(t.m_PriceText), 1.0 / months) - 1.0;
        return 100.0 * (std::pow(1.0 + monthly, 12) - 1.0);
    }
    double PriceUp() const { return Read(t.m_PriceUpText); }
    double PriceDown() const { return Read(t.m_PriceDownText); }
    // The yields are printed as monthly percentages, or as plain numbers; the change is half
    // their difference, made annual and a decimal.
    double YieldChange() const {
        const bool plain = question.find(t.m_YieldUpText) == std::string::npos;
        const double up = Read(plain ? t.m_YieldUpPlainText : t.m_YieldUpText);
        const double down = Read(plain ? t.m_YieldDownPlainText : t.m_YieldDownText);
        return (up - down) / 2.0 * 12.0 / 100.0;
    }

    const TestableCAlg3& t;
    const std::string& question;
};

// Every id in every wording over many seeds: the marked option is, to the character, what an
// examiner who reads only the question works out.
TEST_F(CAlg3FromTheQuestion, EveryMarkedOptionIsTheExaminersFigure) {
    for (const std::int16_t id : kAllIds) {
        std::map<std::string, int> missed;
        int problems = 0;
        TestableCAlg3 probe;
        probe.setTemplateId(id);
        for (std::int16_t wording = 1; wording <= probe.NumProbs(); ++wording) {
            for (std::uint32_t seed = 1; seed <= 100; ++seed) {
                TestableCAlg3 t;
                const std::string text = Asked(t, id, wording, seed);
                const std::string worked = MortgageExaminer(t, text).Option(id);
                const std::string marked = t.FormatAnswer(t.CorrectIdx());
                ++problems;
                if (worked != marked) {
                    ++missed[worked + " worked, " + marked + " marked"];
                    if (missed.size() == 1) {
                        ADD_FAILURE() << id << " wording " << wording << " seed " << seed << ": "
                                      << worked << " worked, " << marked << " marked: " << text;
                    }
                }
            }
        }
        int count = 0;
        for (const auto& entry : missed) {
            count += entry.second;
        }
        EXPECT_EQ(count, 0) << id << ": " << count << " of " << problems << " problems, e.g. "
                            << (missed.empty() ? "" : missed.begin()->first);
    }
}

// --- The record ---------------------------------------------------------------------------------

class CAlg3Record : public test::RecordTest {
protected:
    // A drawn problem of the id with a term of `months`.
    TestableCAlg3 Drawn(std::int16_t id, std::int16_t months) {
        for (std::uint32_t seed = 1;; ++seed) {
            SeedRandom(seed);
            TestableCAlg3 t;
            t.SetListObject(&names);
            t.setTemplateId(id);
            t.InitForVars();
            if (t.m_Model.m_TermMonths == months) {
                t.setProblemChoice(2);
                t.BuildAnswers();
                return t;
            }
        }
    }
};

// Offsets written out from the order of the block: 66 bytes of the pool, 12 a month, 68 of the
// loan, tranches and pool at issue, 20 a month, 60 of the analytics, 32 a month, then 42 to the
// option texts: 236 + 64 n in all.
TEST_F(CAlg3Record, TheBlockHoldsEachFieldAtItsOffset) {
    for (const std::int16_t months : {std::int16_t{120}, std::int16_t{180}, std::int16_t{240}}) {
        SCOPED_TRACE(months);
        TestableCAlg3 t = Drawn(1406, months);
        t.m_Answers = {"6.5", "5.2", "7.1", "4.3"};
        const Model& d = t.m_Model;
        const auto [bytes, advanced] = test::WriteBlock(t);
        const int n = months;
        ASSERT_EQ(bytes.size(), static_cast<std::size_t>(236 + 64 * n) + 16u);
        EXPECT_EQ(advanced, static_cast<std::int32_t>(bytes.size()));
        EXPECT_EQ(At<std::int16_t>(bytes, 0), 1406);
        EXPECT_EQ(At<std::int16_t>(bytes, 2), d.m_TermYears);
        EXPECT_EQ(At<std::int16_t>(bytes, 4), d.m_TermMonths);
        EXPECT_EQ(At<float>(bytes, 6), d.m_MortgageRate);
        EXPECT_EQ(At<float>(bytes, 10), d.m_PassThroughRate);
        EXPECT_EQ(At<std::int16_t>(bytes, 14), d.m_Month);
        EXPECT_EQ(At<float>(bytes, 16), d.m_PoolBalance);
        EXPECT_EQ(At<float>(bytes, 40), d.m_BaseSMM);
        EXPECT_EQ(At<std::int16_t>(bytes, 44), d.m_PSA);
        EXPECT_EQ(At<float>(bytes, 62), d.m_PassThroughCF);
        for (const std::size_t i : {std::size_t{0}, std::size_t(n / 2), std::size_t(n - 1)}) {
            const int at = 66 + 12 * static_cast<int>(i);
            EXPECT_EQ(At<float>(bytes, at), d.m_CPRSchedule[i]);
            EXPECT_EQ(At<float>(bytes, at + 8), d.m_Survival[i]);
        }
        const int loan = 66 + 12 * n;
        EXPECT_EQ(At<std::int32_t>(bytes, loan), d.m_LoanAmount);
        EXPECT_EQ(At<float>(bytes, loan + 4), d.m_LoanPayment);
        EXPECT_EQ(At<float>(bytes, loan + 64), d.m_OrigBalance);
        const int issue = loan + 68;
        for (const int i : {0, n - 1}) {
            const auto at = static_cast<std::size_t>(i);
            EXPECT_EQ(At<float>(bytes, issue + 20 * i), d.m_NoPrepayPrincipal[at]);
            EXPECT_EQ(At<float>(bytes, issue + 20 * i + 16), d.m_CashFlowSchedule[at]);
        }
        const int analytics = issue + 20 * n;
        EXPECT_EQ(At<float>(bytes, analytics), d.m_CFYield);
        EXPECT_EQ(At<float>(bytes, analytics + 52), d.m_YieldDown);
        EXPECT_EQ(At<std::int16_t>(bytes, analytics + 56), d.m_PSAUp);
        EXPECT_EQ(At<std::int16_t>(bytes, analytics + 58), d.m_PSADown);
        const int shifted = analytics + 60;
        for (const int i : {0, n - 1}) {
            const auto at = static_cast<std::size_t>(i);
            EXPECT_EQ(At<float>(bytes, shifted + 32 * i), d.m_CPRScheduleUp[at]);
            EXPECT_EQ(At<float>(bytes, shifted + 32 * i + 28), d.m_CashFlowDown[at]);
        }
        const int tail = shifted + 32 * n;
        EXPECT_EQ(At<float>(bytes, tail), d.m_PriceUp);
        EXPECT_EQ(At<float>(bytes, tail + 12), d.m_EffConvexity);
        EXPECT_EQ(At<std::int16_t>(bytes, tail + 16), d.m_HorizonMonths);
        EXPECT_EQ(At<float>(bytes, tail + 26), d.m_TotalReturn);
        EXPECT_EQ(At<std::int16_t>(bytes, tail + 30), t.m_NameIdx);
        EXPECT_EQ(At<std::int16_t>(bytes, tail + 32), t.m_FemaleIdx);
        EXPECT_EQ(At<std::int16_t>(bytes, tail + 34), t.m_MaleIdx);
        EXPECT_EQ(At<std::int16_t>(bytes, tail + 36), t.m_BankIdx);
        EXPECT_EQ(At<std::int16_t>(bytes, tail + 38), 2);
        EXPECT_EQ(At<std::int16_t>(bytes, tail + 40), t.CorrectIdx());
        EXPECT_EQ(tail + 42, 236 + 64 * n);
        EXPECT_EQ(bytes.substr(static_cast<std::size_t>(tail + 42)), "6.5#5.2#7.1#4.3#");
    }
}

// Read back as the problem window does, every id's problem is the problem written, and writing it
// again gives the same bytes.
TEST_F(CAlg3Record, AProblemReadBackIsTheProblemWritten) {
    for (const std::int16_t id : kAllIds) {
        SCOPED_TRACE(id);
        SeedRandom(static_cast<std::uint32_t>(id));
        TestableCAlg3 t =
            test::DrawProblem<TestableCAlg3>(names, id, static_cast<std::int16_t>(1 + id % 4));

        TestableCAlg3 back;
        back.SetListObject(&names);
        back.setTemplateId(id);
        EXPECT_TRUE(test::RoundTrip(t, back, "AL3"));
        EXPECT_EQ(back.m_Model.m_TermMonths, t.m_Model.m_TermMonths);
        EXPECT_EQ(back.m_Model.m_CashFlowDown, t.m_Model.m_CashFlowDown);
        EXPECT_EQ(back.m_Model.m_TotalReturn, t.m_Model.m_TotalReturn);
        EXPECT_EQ(back.m_BankIdx, t.m_BankIdx);
        EXPECT_EQ(back.ProblemChoice(), t.ProblemChoice());
        EXPECT_EQ(back.CorrectIdx(), t.CorrectIdx());
        EXPECT_EQ(back.m_Answers, t.m_Answers);
        EXPECT_EQ(test::WriteBlock(back).bytes, test::WriteBlock(t).bytes);
        t.FormatForVars();
        back.FormatForVars();
        EXPECT_EQ(back.GenerateQuestion(), t.GenerateQuestion());
        EXPECT_EQ(test::Options(back), test::Options(t));
    }
    EXPECT_TRUE(dialogs.Shown().empty());
}

// A record whose term the schedules cannot hold, or whose month (with the months of its
// horizon) lies past its term, is damaged: it is refused, and reading it reaches no element past
// a schedule (the sanitizer build watches the arrays).
TEST_F(CAlg3Record, ADamagedRecordIsRefused) {
    struct Case {
        const char* what;
        std::function<void(Model&)> damage;
    };
    const Case cases[] = {
        {"a term beyond the schedules", [](Model& d) { d.m_TermMonths = 302; }},
        {"a term far beyond", [](Model& d) { d.m_TermMonths = 32000; }},
        {"no term", [](Model& d) { d.m_TermMonths = 0; }},
        {"a negative term", [](Model& d) { d.m_TermMonths = -120; }},
        {"a month past the term", [](Model& d) { d.m_Month = 200; }},
        {"a horizon past the term",
         [](Model& d) {
             d.m_Month = static_cast<std::int16_t>(d.m_TermMonths - 3);
             d.m_HorizonMonths = 4;
         }},
        {"a negative month", [](Model& d) { d.m_Month = -1; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestableCAlg3 t = Drawn(1403, 120);
        c.damage(t.m_Model);
        TestableCAlg3 back;
        back.SetListObject(&names);
        back.setTemplateId(1403);
        EXPECT_FALSE(test::RoundTrip(t, back, "AL3"));
    }
    // The record the writer leaves of a sound problem is read whole.
    TestableCAlg3 sound = Drawn(1403, 120);
    TestableCAlg3 back;
    back.setTemplateId(1403);
    EXPECT_TRUE(test::RoundTrip(sound, back, "AL3"));
}

// Writes a problem file of the ids, one new problem each in the wording `wording(id)`, as the
// problem window saves them; gives what each problem showed.
std::vector<ProblemText> WriteProblemFile(const std::string& path,
                                          const std::vector<std::int16_t>& ids, CNameList& names) {
    std::vector<ProblemText> shown;
    CFile save;
    save.setName(path);
    EXPECT_TRUE(save.OpenFileSave());
    std::int16_t number = 0;
    for (const std::int16_t id : ids) {
        SeedRandom(static_cast<std::uint32_t>(id) * 31u);
        const std::unique_ptr<TemplateClass> t = GetClassFromTemplate(id);
        t->SetListObject(&names);
        t->setTemplateId(id);
        shown.push_back(RunNewProblem(*t, static_cast<std::int16_t>(1 + id % t->NumProbs())));
        test::RecordingAnswerMarkers window(t->numAns());
        save.FileOutProblemBinary(&window, *t, ++number);
    }
    save.CloseFile();
    return shown;
}

// A file of every mortgage problem, written as the problem window saves it and reviewed as it
// reviews one: each record is the problem that was shown, question, options and marked answer.
TEST_F(CAlg3Record, AFileOfEveryIdIsWrittenAndReviewed) {
    const std::vector<std::int16_t> ids = test::ServedIdsOf("AL3");
    const std::string path = (folder.path() / "mortgages.zav").string();
    const std::vector<ProblemText> shown = WriteProblemFile(path, ids, names);

    CFile review;
    review.setName(path);
    CTemplate stored;
    ASSERT_TRUE(review.OpenFileReview(stored));
    ASSERT_EQ(stored.count(), static_cast<std::int16_t>(ids.size()));
    for (std::int16_t i = 0; i < stored.count(); ++i) {
        const std::int16_t id = stored.GetTemplateID(i);
        SCOPED_TRACE(id);
        ASSERT_EQ(id, ids[static_cast<std::size_t>(i)]);
        std::string code;
        ASSERT_TRUE(review.ReadProblemFileFormName(code));
        EXPECT_EQ(code, "AL3");
        const std::unique_ptr<TemplateClass> back = GetClassFromTemplate(id);
        back->SetListObject(&names);
        back->setTemplateId(id);
        ScriptedRandom noDraws;
        ScopedRandomSource guard(noDraws);
        const std::optional<ProblemText> read = RunStoredProblem(*back, [&review, &back] {
            std::int16_t number = 0;
            return review.FileInProblemBinary(nullptr, *back, false, number);
        });
        ASSERT_TRUE(read);
        const ProblemText& drawn = shown[static_cast<std::size_t>(i)];
        EXPECT_EQ(read->question, drawn.question);
        EXPECT_EQ(read->options, drawn.options);
        EXPECT_EQ(read->correctIdx, drawn.correctIdx);
    }
    review.CloseFile();
    EXPECT_TRUE(dialogs.Shown().empty());

    // The fuzz target's seeds of this class are such files of two problems each, a pool and a
    // loan, a tranche and an analysis (run with MAROVIN_FUZZ_SEEDS set to tests/data/fuzz to
    // write them again).
    if (const char* seeds = std::getenv("MAROVIN_FUZZ_SEEDS")) {
        WriteProblemFile((std::filesystem::path(seeds) / "mortgage-1403-1412.zav").string(),
                         {1403, 1412}, names);
        WriteProblemFile((std::filesystem::path(seeds) / "mortgage-1422-1436.zav").string(),
                         {1422, 1436}, names);
    }
}

// --- Reference pages ----------------------------------------------------------------------------

using CAlg3ReferencePages = test::ReferencePagesTest;

TEST_F(CAlg3ReferencePages, HelpAndTextPagesByTemplateId) {
    ExpectPagesByTemplateId<CAlg3>(
        {
            {1400, "Help7.htm#TMP_MP_SMM1", "Text7a.htm"},
            {1401, "Help7.htm#TMP_MP_SMM2", "Text7a.htm"},
            {1402, "Help7.htm#TMP_MP_SMM3", "Text7a.htm"},
            {1403, "Help7.htm#TMP_MP_MB1", "Text7b.htm"},
            {1404, "Help7.htm#TMP_MP_MB2", "Text7b.htm"},
            {1405, "Help7.htm#TMP_MP_MB3", "Text7c.htm"},
            {1406, "Help7.htm#TMP_MP_MB4", "Text7c.htm"},
            {1410, "Help6.htm#TMP_MP_PT1", "Text6a.htm"},
            {1411, "Help6.htm#TMP_MP_LT1", "Text6a.htm"},
            {1412, "Help6.htm#TMP_MP_FM1", "Text6b.htm"},
            {1413, "Help6.htm#TMP_MP_FM2", "Text6b.htm"},
            {1414, "Help6.htm#TMP_MP_FM3", "Text6b.htm"},
            {1420, "Help8.htm#TMP_MP_TR1", "Text8a.htm"},
            {1421, "Help8.htm#TMP_MP_TR2", "Text8b.htm"},
            {1422, "Help8.htm#TMP_MP_TR3", "Text8c.htm"},
            {1423, "Help8.htm#TMP_MP_TR4", "Text8d.htm"},
            {1424, "Help8.htm#TMP_MP_TR5", "Text8e.htm"},
            {1430, "Help10.htm#TMP_MP_CFY1", "Text10a.htm"},
            {1431, "Help10.htm#TMP_MP_MD1", "Text10a.htm"},
            {1432, "Help10.htm#TMP_MP_AL1", "Text10a.htm"},
            {1433, "Help10.htm#TMP_MP_TO1", "Text10a.htm"},
            {1434, "Help10.htm#TMP_MP_TO2", "Text10a.htm"},
            {1435, "Help10.htm#TMP_MP_ED1", "Text10a.htm"},
            {1436, "Help10.htm#TMP_MP_EC1", "Text10a.htm"},
            {1499, "", ""},
        },
        {Message{"Undefined template", kProgramTitle},
         Message{"Undefined template", kProgramTitle}});
}

} // namespace
} // namespace marovin::calg3_test
