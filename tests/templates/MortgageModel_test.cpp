#include "templates/mortgages/MortgageModel.h"

#include "core/NumberText.h"
#include "platform/MarovinError.h"
#include "platform/Numbers.h"
#include "platform/Random.h"
#include "support/MarovinTest.h"
#include "templates/DrawTest.h"
#include "templates/MortgageReference.h"
#include "templates/mortgages/MbsAnalytics.h"
#include "templates/mortgages/MortgagePool.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

namespace marovin::mortgagemodel_test {
namespace {

using namespace mortgage;
using Ids = std::initializer_list<std::int16_t>;
using test::HalfUp;
using test::LevelPayment;

using MortgageModelDraw = test::MarovinTest;

// One draw per entry, each landing in the middle of the given cell of its lattice, in the order
// the model draws: term, mortgage rate, pass-through spread, month, balance, PSA, loan, income
// factor, property factor, tranche A share, tranche A rate, cash-flow yield, yield shift, the
// two speed changes, reinvestment rate.
ScriptedRandom Script(const std::vector<std::pair<double, double>>& cells) {
    ScriptedRandom script;
    for (const auto& [cell, count] : cells) {
        script.Push(test::Cell(cell, count));
    }
    return script;
}

const std::vector<std::pair<double, double>> kEnds = {
    {2, 3},  {0, 401}, {40, 41},   {40, 41},   {30, 41}, {10, 11}, {50000, 200001}, {10, 21},
    {0, 61}, {10, 11}, {400, 401}, {200, 401}, {8, 9},   {2, 3},   {2, 3},          {10, 11}};

TEST_F(MortgageModelDraw, EachDrawLandsInItsFieldInOrder) {
    auto script = Script(kEnds);
    script.Push(0.5f); // one more than the model needs, which must be left over
    MortgageModel d;
    DrawMortgageModel(d, 1400, script);
    EXPECT_EQ(script.Remaining(), 1u);

    EXPECT_EQ(d.m_TermYears, 20);
    EXPECT_EQ(d.m_TermMonths, 240);
    EXPECT_NEAR(d.m_MortgageRate, 7.0, 1e-6);
    EXPECT_NEAR(d.m_PassThroughRate, 6.4, 1e-6);
    EXPECT_EQ(d.m_Month, 45);
    EXPECT_FLOAT_EQ(d.m_PoolBalance, 400.0f);
    EXPECT_NEAR(d.m_PoolPayment, HalfUp(LevelPayment(400, 7.0 / 1200, 196), 3), 1e-6);
    EXPECT_NEAR(d.m_GrossInterest, HalfUp(400 * 7.0 / 1200, 3), 1e-6);
    EXPECT_NEAR(d.m_NetInterest, HalfUp(400 * 6.4 / 1200, 3), 1e-6);
    EXPECT_EQ(d.m_PSA, 150);
    EXPECT_NEAR(d.m_BaseCPR, 6.0, 1e-6);
    EXPECT_NEAR(d.m_BaseSMM, 0.5143, 1e-7);
    EXPECT_NEAR(d.m_CPR, 9.0, 1e-6);
    EXPECT_NEAR(d.m_SMM, 0.78284, 1e-7);

    EXPECT_EQ(d.m_LoanAmount, 100000);
    EXPECT_NEAR(d.m_LoanPayment, HalfUp(LevelPayment(100000, 7.0 / 1200, 240), 2), 0.005);
    EXPECT_NEAR(d.m_PTI, 40.0, 1e-5);
    EXPECT_NEAR(d.m_PropertyValue, 110000.0, 0.01);
    EXPECT_NEAR(d.m_LTV, 90.9, 1e-5); // 100 / 1.1 to one decimal

    EXPECT_NEAR(d.m_TrancheAShare, 0.75, 1e-7);
    EXPECT_NEAR(d.m_TrancheAPar, 300.0, 1e-5);
    EXPECT_NEAR(d.m_TrancheBPar, 100.0, 1e-5);
    EXPECT_NEAR(d.m_TrancheARate, 8.4, 1e-5);
    EXPECT_NEAR(d.m_TrancheBRate, 0.4, 1e-5);

    EXPECT_NEAR(d.m_CFYield, 9.0, 1e-6);
    EXPECT_NEAR(d.m_MonthlyYield, 0.75, 1e-7);
    EXPECT_NEAR(d.m_BEY, 9.17, 1e-5); // 9.1704470 to two decimals
    EXPECT_NEAR(d.m_YieldShift, 10.0 / 1200, 1e-9);
    EXPECT_NEAR(d.m_YieldUp, 0.7583, 1e-7);
    EXPECT_NEAR(d.m_YieldDown, 0.7416, 1e-7);
    EXPECT_EQ(d.m_PSAUp, 130);
    EXPECT_EQ(d.m_PSADown, 170);
    EXPECT_EQ(d.m_HorizonMonths, 4);
    EXPECT_NEAR(d.m_ReinvestRate, 0.86, 1e-7);
}

TEST_F(MortgageModelDraw, ASeedGivesTheSameModelThroughTheProgramsGenerator) {
    test::CountingRandom counting(test::kSeed);
    MortgageModel first;
    DrawMortgageModel(first, 1431, counting);
    EXPECT_EQ(counting.draws, 16);

    SeedRandom(test::kSeed);
    MortgageModel second;
    DrawMortgageModel(second, 1431, CurrentRandomSource());
    EXPECT_EQ(first.m_TermMonths, second.m_TermMonths);
    EXPECT_EQ(first.m_Price, second.m_Price);
    EXPECT_EQ(first.m_TotalReturn, second.m_TotalReturn);
    EXPECT_EQ(first.m_CashFlowSchedule, second.m_CashFlowSchedule);
    EXPECT_EQ(first.m_ReinvestRate, second.m_ReinvestRate);
    // Both generators have moved on by the same sixteen draws.
    SeededRandom after(test::kSeed);
    for (int i = 0; i < 16; ++i) {
        after.Next();
    }
    EXPECT_EQ(Rnd(), after.Next());
}

// A problem that asks for an effective measure throws most rounds away on their measures alone,
// and only a round that may be kept is completed. That must draw what completing every round
// drew: the same rounds thrown away, the same model kept, the generator moved on alike.
TEST_F(MortgageModelDraw, RoundsLeftIncompleteDrawTheSameProblems) {
    for (const std::int16_t id : Ids{1400, 1431, 1435, 1436}) {
        for (std::uint32_t seed = 1; seed <= 40; ++seed) {
            SCOPED_TRACE(testing::Message() << "id " << id << ", seed " << seed);
            SeededRandom whole(seed);
            MortgageModel everyRound;
            int wholeRounds = 0;
            do {
                DrawMortgageModel(everyRound, id, whole);
                ++wholeRounds;
            } while (!MeasuresAsInTextbooks(everyRound, id) && wholeRounds < 50);

            SeededRandom split(seed);
            MortgageModel keptRound;
            int splitRounds = 0;
            do {
                DrawMortgageRound(keptRound, id, split);
                ++splitRounds;
            } while (!MeasuresAsInTextbooks(keptRound, id) && splitRounds < 50);
            CompleteMortgageRound(keptRound, id);

            ASSERT_EQ(splitRounds, wholeRounds);
            ASSERT_TRUE(keptRound == everyRound);
            ASSERT_EQ(split.Next(), whole.Next());
        }
    }
}

TEST_F(MortgageModelDraw, ARedrawLeavesNothingOfALongerTermBehind) {
    MortgageModel d;
    auto longer = Script(kEnds);
    DrawMortgageModel(d, 1400, longer);
    auto cells = kEnds;
    cells[0] = {0, 3}; // ten years
    auto shorter = Script(cells);
    DrawMortgageModel(d, 1400, shorter);
    ASSERT_EQ(d.m_TermMonths, 120);
    for (std::size_t i = 120; i < kScheduleMonths; ++i) {
        ASSERT_EQ(d.m_CashFlowSchedule[i], 0.0f) << i;
        ASSERT_EQ(d.m_SurvivalDown[i], 0.0f) << i;
    }
}

// --- What holds for every drawn problem --------------------------------------------------------

bool AllFinite(std::span<const float> values) {
    for (float v : values) {
        if (!std::isfinite(v)) {
            return false;
        }
    }
    return true;
}

TEST_F(MortgageModelDraw, EveryDrawIsASoundPool) {
    for (std::int16_t id : Ids{1400, 1433, 1435, 1436}) {
        for (std::uint32_t seed = 1; seed <= 250; ++seed) {
            SCOPED_TRACE(testing::Message() << id << ", seed " << seed);
            SeededRandom rng(seed);
            MortgageModel d;
            DrawMortgageModel(d, id, rng);
            const auto n = static_cast<std::size_t>(d.m_TermMonths);
            const auto m = static_cast<std::size_t>(d.m_Month);
            ASSERT_TRUE(d.m_TermMonths == 120 || d.m_TermMonths == 180 || d.m_TermMonths == 240);
            ASSERT_TRUE(IndicesFitSchedules(d));

            const float singles[] = {d.m_PoolPayment,
                                     d.m_SchedPrincipal,
                                     d.m_Prepayment,
                                     d.m_PassThroughCF,
                                     d.m_LoanPayment,
                                     d.m_LoanBalance,
                                     d.m_PTI,
                                     d.m_LTV,
                                     d.m_TrancheBRate,
                                     d.m_TrancheACF,
                                     d.m_OrigPayment,
                                     d.m_OrigBalance,
                                     d.m_Price,
                                     d.m_BEY,
                                     d.m_MacaulayDuration,
                                     d.m_AverageLife,
                                     d.m_PriceUp,
                                     d.m_PriceDown,
                                     d.m_EffDuration,
                                     d.m_EffConvexity,
                                     d.m_HorizonPrice,
                                     d.m_TotalReturn};
            ASSERT_TRUE(AllFinite(singles));
            for (const Schedule* s :
                 {&d.m_CPRSchedule, &d.m_SMMSchedule, &d.m_Survival, &d.m_NoPrepayPrincipal,
                  &d.m_PrincipalSchedule, &d.m_PaymentSchedule, &d.m_BalanceSchedule,
                  &d.m_CashFlowSchedule, &d.m_CashFlowUp, &d.m_CashFlowDown, &d.m_SurvivalUp,
                  &d.m_SurvivalDown}) {
                ASSERT_TRUE(AllFinite(Months(d, *s)));
            }

            // Survival falls every month, the pool is repaid at the end, flows are positive.
            for (std::size_t i = 1; i < n; ++i) {
                ASSERT_LT(d.m_Survival[i], d.m_Survival[i - 1]) << i;
                ASSERT_LT(d.m_SurvivalUp[i], d.m_SurvivalUp[i - 1]) << i;
                ASSERT_GT(d.m_CashFlowSchedule[i], 0.0f) << i;
            }
            ASSERT_EQ(d.m_BalanceSchedule[n - 1], 0.0f);

            // The rebuilt pool is the pool of the month drawn, but for the month's payment and the
            // payment at issue each held to three decimals: some hundred payments left carry
            // their half-thousandths into the balance.
            EXPECT_NEAR(d.m_BalanceSchedule[m - 2], d.m_PoolBalance, 0.2);
            EXPECT_NEAR(d.m_CashFlowSchedule[m - 1], d.m_PassThroughCF, 0.005);

            // The shifted speeds start after month m; the higher yield has the slower speed.
            ASSERT_LE(d.m_PSAUp, d.m_PSA);
            ASSERT_GE(d.m_PSADown, d.m_PSA);
            for (std::size_t i = 0; i < m; ++i) {
                ASSERT_EQ(d.m_SurvivalUp[i], d.m_Survival[i]) << i;
                ASSERT_EQ(d.m_SurvivalDown[i], d.m_Survival[i]) << i;
                ASSERT_EQ(d.m_CashFlowUp[i], d.m_CashFlowSchedule[i]) << i;
                ASSERT_EQ(d.m_CashFlowDown[i], d.m_CashFlowSchedule[i]) << i;
            }

            // Ranges the questions rely on, the ratios to one decimal.
            EXPECT_GE(d.m_PTI, HalfUp(100 / 3.5, 1) - 1e-4);
            EXPECT_LE(d.m_PTI, HalfUp(100 / 1.5, 1) + 1e-4);
            EXPECT_GE(d.m_LTV, HalfUp(100 / 1.7, 1) - 1e-4);
            EXPECT_LE(d.m_LTV, HalfUp(100 / 1.1, 1) + 1e-4);
            EXPECT_GE(d.m_TrancheBRate, 0.4 - 1e-5);
            EXPECT_EQ(d.m_HorizonMonths, id == 1433 ? 3 : 4);
            EXPECT_GT(d.m_YieldUp, d.m_MonthlyYield);
            EXPECT_LT(d.m_YieldDown, d.m_MonthlyYield);
        }
    }
}

// The figures a question shows, read back from their texts.
double Shown(float value, std::int16_t decimals) {
    return Val(FormatDecimals(value, decimals));
}

TEST_F(MortgageModelDraw, EffectiveMeasuresFollowFromTheFiguresAsShown) {
    // Convexity from prices shown with four decimals, duration from prices shown in cents, and
    // yields shown with four: the answer computed from the texts, to two decimals, is the
    // model's.
    struct Case {
        std::int16_t id;
        std::int16_t decimals;
    };
    for (const Case c : {Case{1435, 2}, Case{1436, 4}}) {
        for (std::uint32_t seed = 1; seed <= 300; ++seed) {
            SCOPED_TRACE(testing::Message() << c.id << ", seed " << seed);
            SeededRandom rng(seed);
            MortgageModel d;
            DrawMortgageModel(d, c.id, rng);
            const double p = Shown(d.m_Price, c.decimals);
            const double up = Shown(d.m_PriceUp, c.decimals);
            const double down = Shown(d.m_PriceDown, c.decimals);
            // The shown texts hold the prices exactly: nothing beyond their decimals.
            ASSERT_NEAR(p, d.m_Price, 3.1e-5);
            ASSERT_NEAR(down, d.m_PriceDown, 3.1e-5);
            const double dy = (Shown(d.m_YieldUp, 4) - Shown(d.m_YieldDown, 4)) / 2 * 12 / 100;
            const double ed = (down - up) / (2 * p * dy);
            const double ec = (up + down - 2 * p) / (p * dy * dy);
            ASSERT_NEAR(d.m_EffDuration, HalfUp(ed, 2), 1e-6 * std::max(std::abs(ed), 1.0));
            ASSERT_NEAR(d.m_EffConvexity, HalfUp(ec, 2), 1e-6 * std::max(std::abs(ec), 1.0));
        }
    }
}

TEST_F(MortgageModelDraw, PricesCarryTheDecimalsTheirQuestionNeeds) {
    for (std::int16_t id : Ids{1430, 1436}) {
        SeededRandom rng(5);
        MortgageModel d;
        DrawMortgageModel(d, id, rng);
        const double places = id == 1436 ? 1e4 : 1e2;
        for (float price : {d.m_Price, d.m_PriceUp, d.m_PriceDown, d.m_HorizonPrice}) {
            const double scaled = static_cast<double>(price) * places;
            EXPECT_NEAR(scaled, std::round(scaled), 0.31) << id << ": " << price;
        }
    }
}

// --- Inputs a worksheet admits -----------------------------------------------------------------

TEST_F(MortgageModelDraw, WorksheetInputsEndWithoutFault) {
    // The duration and average-life worksheets rebuild the pool from a rate, month, term and
    // speed: terms up to 45 years (beyond the 301 months of a stored problem), months at or past
    // a short term, a rate of 0. Every figure is finite, and a pool with nothing left to price
    // gives no duration instead of a division by 0.
    SeededRandom rng(9);
    MortgageModel drawn;
    DrawMortgageModel(drawn, 1431, rng);
    const auto problemSurvival = Months(drawn, drawn.m_Survival);
    for (float rate : {0.0f, 0.1f, 9.0f, 20.0f}) {
        for (float years : {1.0f, 3.0f, 10.0f, 30.0f, 45.0f}) {
            for (float month : {4.0f, 12.0f, 36.0f, 37.0f, 45.0f}) {
                for (float psa : {50.0f, 150.0f}) {
                    SCOPED_TRACE(testing::Message() << rate << " %, " << years << " years, month "
                                                    << month << ", " << psa << " PSA");
                    const float n = YearsToMonths(years);
                    const auto months = static_cast<std::size_t>(n);
                    const float payment = CalcPoolPayment(n, rate, month, drawn.m_PoolBalance);
                    const float smmMonth = CalcSMM(CalcCPR(month, psa));
                    std::vector<float> cpr(months), smm(months), survival(months), noPrepay(months),
                        principal(months), pay(months), balance(months), cashFlow(months);
                    CalcCPRSchedule(psa, cpr);
                    CalcSMMSchedule(cpr, smm);
                    CalcSurvivalSchedule(smm, survival);
                    const float payment0 = CalcOrigPayment(
                        payment, smmMonth, GetSurvivalAtMonth(month, problemSurvival));
                    CalcNoPrepayPrincipalSchedule(rate, CalcOrigBalance(n, rate, payment0),
                                                  noPrepay);
                    CalcPrincipalSchedule(smm, survival, noPrepay, principal);
                    CalcPaymentSchedule(smm, survival, payment0, pay);
                    CalcBalanceSchedule(rate, pay, balance);
                    CalcCashFlowSchedule(rate, rate, smm, survival, payment0, noPrepay, cashFlow);
                    for (const auto* s : {&cashFlow, &principal, &balance}) {
                        ASSERT_TRUE(AllFinite(*s));
                    }

                    const int k = static_cast<int>(month);
                    const float y = drawn.m_MonthlyYield;
                    const float price = CalcPrice(cashFlow, k, y);
                    const auto duration =
                        CalcMacaulayDuration(price, CalcTimeWeightedPV(cashFlow, k, y));
                    ASSERT_EQ(duration.has_value(), price != 0.0f);
                    if (month >= n) {
                        ASSERT_EQ(price, 0.0f);
                    }
                    const auto life =
                        CalcAverageLife(CalcTimeWeightedPrincipalPV(k, y, principal),
                                        CalcTimeWeightedPrepayPV(k, y, smm, principal, balance),
                                        CalcPrincipalPV(k, y, principal),
                                        CalcPrepayPV(k, y, smm, principal, balance));
                    if (life) {
                        ASSERT_TRUE(std::isfinite(*life));
                    }
                }
            }
        }
    }
}

TEST_F(MortgageModelDraw, StoredIndicesMustFitTheSchedules) {
    MortgageModel d;
    d.m_TermMonths = 180;
    d.m_Month = 45;
    d.m_HorizonMonths = 4;
    EXPECT_TRUE(IndicesFitSchedules(d));

    struct Case {
        const char* what;
        std::int16_t term, month, horizon;
    };
    const Case damaged[] = {
        {"no months", 0, 5, 4},
        {"beyond the schedules", 302, 5, 4},
        {"a negative term", -240, 5, 4},
        {"a negative month", 180, -1, 4},
        {"a negative horizon", 180, 5, -4},
        {"horizon past the term", 120, 117, 3},
    };
    for (const auto& c : damaged) {
        SCOPED_TRACE(c.what);
        d.m_TermMonths = c.term;
        d.m_Month = c.month;
        d.m_HorizonMonths = c.horizon;
        EXPECT_FALSE(IndicesFitSchedules(d));
    }
    EXPECT_TRUE(TermFitsSchedules(301));
    EXPECT_FALSE(TermFitsSchedules(302));
    d.m_TermMonths = 302;
    EXPECT_THROW(Months(d, d.m_CashFlowSchedule), MarovinError);
}

} // namespace
} // namespace marovin::mortgagemodel_test
