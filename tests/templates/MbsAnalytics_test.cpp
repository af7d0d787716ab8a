#include "templates/mortgages/MbsAnalytics.h"

#include "platform/Random.h"
#include "support/MarovinTest.h"
#include "templates/DrawTest.h"
#include "templates/MortgageReference.h"
#include "templates/mortgages/MortgageModel.h"

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <vector>

namespace marovin::mbsanalytics_test {
namespace {

using namespace mortgage;
using Ids = std::initializer_list<std::int16_t>;
using test::HalfUp;
using test::PresentValueFrom;
using test::Truncated;

using MbsAnalytics = test::MarovinTest;

TEST_F(MbsAnalytics, YieldsMonthlyAndBondEquivalent) {
    struct Case {
        float annual;
        double monthly, bey;
    };
    // BEY: six months compounded at the monthly yield, doubled, by hand; to two decimals, as an
    // option shows it.
    const Case cases[] = {{9.00f, 0.75, 9.1704470},
                          {7.00f, 0.58, 7.0617039},
                          {11.00f, 0.91, 11.1714649},
                          {8.40f, 0.70, 200 * (std::pow(1.007, 6) - 1)},
                          {10.99f, 0.91, 11.1714649}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.annual);
        const float y = CalcMonthlyYield(c.annual);
        EXPECT_NEAR(y, c.monthly, 1e-7);
        EXPECT_NEAR(CalcBEY(y), HalfUp(c.bey, 2), 1e-5);
    }
    EXPECT_NEAR(CalcBEY(20), 397.20, 1e-4); // 397.1968
}

TEST_F(MbsAnalytics, ShiftedYieldsAreTruncatedToFourDecimals) {
    struct Case {
        float y, shift;
        double up, down;
    };
    const Case cases[] = {{0.75f, 10.0f / 1200, 0.7583, 0.7416},
                          {0.75f, 2.0f / 1200, 0.7516, 0.7483},
                          {0.58f, 6.0f / 1200, 0.5850, 0.5750},
                          {0.91f, 9.0f / 1200, 0.9175, 0.9025}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.y << " shifted by " << c.shift);
        EXPECT_NEAR(ShiftYieldUp(c.y, c.shift), c.up, 1e-7);
        EXPECT_NEAR(ShiftYieldDown(c.y, c.shift), c.down, 1e-7);
    }
    for (double cell = 0; cell < 9; ++cell) {
        ScriptedRandom draw{test::Cell(cell, 9)};
        EXPECT_NEAR(DrawYieldShift(draw), (cell + 2) / 1200, 1e-9);
    }
}

TEST_F(MbsAnalytics, PriceDiscountsTheFlowsStillToComeFromTheValuationMonth) {
    const std::vector<float> cf = {1, 2, 3, 4, 5};
    const double v = 1.01;
    struct Case {
        int k;
        std::int16_t decimals;
        double price;
    };
    const Case cases[] = {
        {2, 2, Truncated(3 / v + 4 / (v * v) + 5 / (v * v * v), 2)},
        {2, 4, Truncated(3 / v + 4 / (v * v) + 5 / (v * v * v), 4)},
        {0, 2,
         Truncated(1 / v + 2 / std::pow(v, 2) + 3 / std::pow(v, 3) + 4 / std::pow(v, 4) +
                       5 / std::pow(v, 5),
                   2)},
        {-3, 2, Truncated(PresentValueFrom(cf, 0, 1), 2)},
        {4, 2, Truncated(5 / v, 2)},
        {5, 2, 0},
        {9, 2, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.k);
        EXPECT_NEAR(CalcPrice(cf, c.k, 1, c.decimals), c.price, 1e-5);
    }
}

TEST_F(MbsAnalytics, APriceIsTheSameWhicheverYieldsWerePricedBefore) {
    // Flows of 600 months, longer than any pool, and more yields than a draw uses at once,
    // priced from several months in turn, twice round: each price is that of its own yield.
    std::vector<float> cf(600);
    for (std::size_t i = 0; i < cf.size(); ++i) {
        cf[i] = 100.0f + static_cast<float>(i % 7);
    }
    const float yields[] = {0.5f, 0.75f, 0.76f, 1.0f, 0.25f, 0.9f};
    for (int round = 0; round < 2; ++round) {
        for (const float y : yields) {
            for (const int k : {0, 3, 359, 590}) {
                SCOPED_TRACE(testing::Message() << "yield " << y << " from month " << k);
                const double v = 1.0 + y / 100.0;
                double expected = 0.0;
                for (std::size_t i = static_cast<std::size_t>(k); i < cf.size(); ++i) {
                    expected += cf[i] / std::pow(v, static_cast<double>(i) - k + 1.0);
                }
                EXPECT_NEAR(CalcPrice(cf, k, y, 4), expected, 0.01);
            }
        }
    }
}

TEST_F(MbsAnalytics, MacaulayDurationOfASingleFlowIsItsDistanceInYears) {
    // One flow t months after the valuation month: the weighted sum is t times the price, and the
    // duration t months in years to two decimals.
    for (int t : {1, 12, 30, 60}) {
        SCOPED_TRACE(t);
        std::vector<float> cf(120, 0.0f);
        const int k = 20;
        cf[static_cast<std::size_t>(k + t - 1)] = 250.0f;
        const float price = CalcPrice(cf, k, 0.75f);
        const float weighted = CalcTimeWeightedPV(cf, k, 0.75f);
        EXPECT_NEAR(price, Truncated(250 / std::pow(1.0075, t), 2), 1e-4);
        EXPECT_NEAR(*CalcMacaulayDuration(price, weighted), HalfUp(t / 12.0, 2), 1e-6);
    }
    EXPECT_FALSE(CalcMacaulayDuration(0, 0).has_value());
}

TEST_F(MbsAnalytics, EffectiveMeasuresFromPricesAndYields) {
    // Yields 0.7583 and 0.7416 a month: dy = 0.00835 / 100 x 12 / 2 = 0.000501 a year.
    const double dy = (0.7583 - 0.7416) / 2 * 12 / 100;
    const float p = 300.1234f, up = 299.4321f, down = 300.8765f;
    // Each to two decimals: 2.4015 and 205.0941.
    EXPECT_NEAR(*CalcEffDuration(p, 0.7583f, 0.7416f, up, down),
                HalfUp((300.8765 - 299.4321) / (2 * 300.1234 * dy), 2), 1e-5);
    EXPECT_NEAR(*CalcEffConvexity(p, 0.7583f, 0.7416f, up, down),
                HalfUp((299.4321 + 300.8765 - 2 * 300.1234) / (300.1234 * dy * dy), 2), 1e-4);
    EXPECT_FALSE(CalcEffDuration(p, 0.75f, 0.75f, up, down).has_value());
    EXPECT_FALSE(CalcEffConvexity(0, 0.7583f, 0.7416f, up, down).has_value());
}

TEST_F(MbsAnalytics, SpeedsPairRisingYieldsWithSlowerPrepayment) {
    for (double cell = 0; cell < 3; ++cell) {
        SCOPED_TRACE(cell);
        ScriptedRandom draw{test::Cell(cell, 3), test::Cell(cell, 3)};
        EXPECT_EQ(DrawPSAUp(draw, 100), 100 - 10 * cell);
        EXPECT_EQ(DrawPSADown(draw, 100), 100 + 10 * cell);
    }
}

TEST_F(MbsAnalytics, TotalReturnReinvestsTheFlowsOfTheHorizonToItsEnd) {
    // Bought in month 3 for 100; flows of months 4, 5 and 6 (indices 3 to 5) reinvested at
    // 0.5 % a month, the first for two months, the last not at all; sold for 98.
    const std::vector<float> cf = {9, 9, 9, 2, 1, 0.5f, 7, 7};
    const double g = 1.005;
    const double monthly = std::cbrt((98 + 2 * g * g + 1 * g + 0.5) / 100) - 1;
    // Annualised, to two decimals: 6.2412 %.
    EXPECT_NEAR(*CalcTotalReturn(3, cf, 100, 3, 0.5f, 98),
                HalfUp((std::pow(1 + monthly, 12) - 1) * 100, 2), 1e-5);

    // The flows count as the question lists them, to three decimals.
    const std::vector<float> listed = {2.0004f, 0.9996f, 0.4996f};
    EXPECT_NEAR(*CalcTotalReturn(0, listed, 100, 3, 0.5f, 98),
                *CalcTotalReturn(3, cf, 100, 3, 0.5f, 98), 1e-6);

    // Past the last month there is nothing more to receive.
    const std::vector<float> ending = {2, 1};
    EXPECT_NEAR(*CalcTotalReturn(0, ending, 100, 4, 0, 0),
                HalfUp((std::pow(std::pow(0.03, 0.25), 12) - 1) * 100, 2), 1e-4);
    EXPECT_FALSE(CalcTotalReturn(0, cf, 0, 3, 0.5f, 98).has_value());
    EXPECT_FALSE(CalcTotalReturn(0, cf, 100, 0, 0.5f, 98).has_value());
}

TEST_F(MbsAnalytics, HorizonAndPriceDecimalsFollowTheSubTopic) {
    EXPECT_EQ(GetHorizonMonths(1433), 3);
    for (std::int16_t id : Ids{1434, 1400, 1436}) {
        EXPECT_EQ(GetHorizonMonths(id), 4);
    }
    EXPECT_EQ(GetPriceDecimals(1436), 4);
    for (std::int16_t id : Ids{1430, 1431, 1433, 1435}) {
        EXPECT_EQ(GetPriceDecimals(id), 2);
    }
    for (double cell = 0; cell < 11; ++cell) {
        ScriptedRandom draw{test::Cell(cell, 11)};
        EXPECT_NEAR(DrawReinvestRate(draw, 0.58f), 0.58 + (cell + 1) / 100, 1e-6);
    }
}

// --- Against independent computations on drawn pools ------------------------------------------

class DrawnPools : public test::MarovinTest {
protected:
    static MortgageModel Draw(std::uint32_t seed, std::int16_t templateId) {
        SeededRandom rng(seed);
        MortgageModel d;
        DrawMortgageModel(d, templateId, rng);
        return d;
    }
    static std::vector<float> Flows(const MortgageModel& d, const Schedule& s) {
        const auto months = Months(d, s);
        return {months.begin(), months.end()};
    }
};

TEST_F(DrawnPools, YieldFoundByBracketingThePriceIsTheMonthlyYield) {
    for (std::uint32_t seed = 1; seed <= 60; ++seed) {
        SCOPED_TRACE(seed);
        const auto d = Draw(seed, 1430);
        const auto cf = Flows(d, d.m_CashFlowSchedule);
        // The monthly yield at which the flows after month m are worth `price`, by bisection.
        const auto yieldAt = [&](double price) {
            double low = 0.0, high = 5.0;
            for (int step = 0; step < 100; ++step) {
                const double mid = (low + high) / 2;
                (PresentValueFrom(cf, d.m_Month, mid) > price ? low : high) = mid;
            }
            return low;
        };
        // The price is truncated to the cent: the yield lies between the yields of that price
        // and of a cent more.
        EXPECT_LE(yieldAt(d.m_Price + 0.01), d.m_MonthlyYield + 1e-9);
        EXPECT_GE(yieldAt(d.m_Price), d.m_MonthlyYield - 1e-9);
    }
}

TEST_F(DrawnPools, DurationAndAverageLifeAgreeWithTheirDefinitions) {
    for (std::uint32_t seed = 1; seed <= 60; ++seed) {
        SCOPED_TRACE(seed);
        const auto d = Draw(seed, 1431);
        const auto cf = Flows(d, d.m_CashFlowSchedule);
        const double v = 1 + d.m_MonthlyYield / 100.0;
        double weighted = 0, value = 0;
        for (std::size_t i = static_cast<std::size_t>(d.m_Month); i < cf.size(); ++i) {
            const double t = static_cast<double>(i) - d.m_Month + 1;
            weighted += t * cf[i] / std::pow(v, t);
            value += cf[i] / std::pow(v, t);
        }
        // The duration and the average life to the two decimals an option shows.
        EXPECT_NEAR(d.m_MacaulayDuration, weighted / value / 12,
                    0.005 + 2.5e-4 * d.m_MacaulayDuration);
        EXPECT_NEAR(d.m_TimeWeightedPV, weighted, 0.011 + 1e-6 * weighted);

        // Average life from the pool projected by hand: principal and prepayments weighted by
        // their month and discounted to issue.
        const auto pool =
            test::ProjectPool(d.m_OrigBalance, d.m_MortgageRate, d.m_PassThroughRate,
                              d.m_TermMonths, [&](int t) { return test::PsaCpr(t, d.m_PSA); });
        double principalTimes = 0, principal = 0;
        for (std::size_t i = static_cast<std::size_t>(d.m_Month); i < cf.size(); ++i) {
            const double month = static_cast<double>(i) + 1;
            const double flow = pool.schedPrincipal[i] + pool.prepayment[i];
            principalTimes += month * flow / std::pow(v, month);
            principal += flow / std::pow(v, month);
        }
        EXPECT_NEAR(d.m_AverageLife, principalTimes / principal / 12,
                    0.005 + 3e-4 * d.m_AverageLife);
    }
}

TEST_F(DrawnPools, PresentValueSumsCanStartAtTheFirstMonth) {
    // From month 1 the prepayment has no end-of-month balance before it in the schedule; the
    // sums still match the pool projected by hand, discounted to issue.
    const auto d = Draw(3, 1432);
    const auto pool =
        test::ProjectPool(d.m_OrigBalance, d.m_MortgageRate, d.m_PassThroughRate, d.m_TermMonths,
                          [&](int t) { return test::PsaCpr(t, d.m_PSA); });
    const double v = 1 + d.m_MonthlyYield / 100.0;
    double prepaid = 0, prepaidTimes = 0, principal = 0;
    for (std::size_t i = 0; i < pool.prepayment.size(); ++i) {
        const double month = static_cast<double>(i) + 1;
        prepaid += pool.prepayment[i] / std::pow(v, month);
        prepaidTimes += month * pool.prepayment[i] / std::pow(v, month);
        principal += pool.schedPrincipal[i] / std::pow(v, month);
    }
    const auto smm = Months(d, d.m_SMMSchedule);
    const auto sp = Months(d, d.m_PrincipalSchedule);
    const auto balance = Months(d, d.m_BalanceSchedule);
    const float y = d.m_MonthlyYield;
    EXPECT_NEAR(CalcPrepayPV(0, y, smm, sp, balance), prepaid, 0.011 + 1e-5 * prepaid);
    EXPECT_NEAR(CalcTimeWeightedPrepayPV(0, y, smm, sp, balance), prepaidTimes,
                0.011 + 1e-5 * prepaidTimes);
    EXPECT_NEAR(CalcPrincipalPV(0, y, sp), principal, 0.011 + 1e-5 * principal);
}

TEST_F(DrawnPools, ShiftedCashFlowsAgreeWithBumpedProjections) {
    // The pool lives its first m months at the drawn speed and then at the shifted one.
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        const auto d = Draw(seed, 1435);
        const auto projected = [&](double psa) {
            return test::ProjectPool(
                       d.m_OrigBalance, d.m_MortgageRate, d.m_PassThroughRate, d.m_TermMonths,
                       [&](int t) { return test::PsaCpr(t, t <= d.m_Month ? d.m_PSA : psa); })
                .cashFlow;
        };
        for (const auto& [model, hand] :
             {std::pair{Flows(d, d.m_CashFlowUp), projected(d.m_PSAUp)},
              std::pair{Flows(d, d.m_CashFlowDown), projected(d.m_PSADown)}}) {
            for (std::size_t i = 0; i < model.size(); ++i) {
                // The rebuilt pool's payment at issue is rounded to three decimals.
                ASSERT_NEAR(model[i], hand[i], 1e-5 * hand[i] + 1e-6) << "month " << i + 1;
            }
        }
    }
}

TEST_F(DrawnPools, EffectiveMeasuresAgreeWithBumpedPrices) {
    for (std::int16_t id : Ids{1435, 1436}) {
        for (std::uint32_t seed = 1; seed <= 60; ++seed) {
            SCOPED_TRACE(testing::Message() << id << ", seed " << seed);
            const auto d = Draw(seed, id);
            const double places = id == 1436 ? 1e-4 : 1e-2;
            // Each price values the flows after month m, unrounded, at its own yield.
            const double p =
                PresentValueFrom(Flows(d, d.m_CashFlowSchedule), d.m_Month, d.m_MonthlyYield);
            const double up = PresentValueFrom(Flows(d, d.m_CashFlowUp), d.m_Month, d.m_YieldUp);
            const double down =
                PresentValueFrom(Flows(d, d.m_CashFlowDown), d.m_Month, d.m_YieldDown);
            for (const auto& [model, exact] : {std::pair{d.m_Price, p}, std::pair{d.m_PriceUp, up},
                                               std::pair{d.m_PriceDown, down}}) {
                EXPECT_NEAR(model, Truncated(exact, id == 1436 ? 4 : 2), 3.1e-5);
            }
            // Each price is truncated by less than one unit of its last decimal, which moves the
            // difference of two by less than one unit and the second difference by less than
            // two; the yields' singles add a few parts in 10^5, and the measures are rounded to
            // two decimals.
            const double dy = (d.m_YieldUp - d.m_YieldDown) / 2.0 * 12 / 100;
            const double ed = (down - up) / (2 * p * dy);
            const double ec = (up + down - 2 * p) / (p * dy * dy);
            EXPECT_NEAR(d.m_EffDuration, ed,
                        1.05 * places / (2 * p * dy) + 1e-4 * std::abs(ed) + 0.005);
            EXPECT_NEAR(d.m_EffConvexity, ec,
                        2.05 * places / (p * dy * dy) + 1e-4 * std::abs(ec) + 0.006);
        }
    }
}

TEST_F(DrawnPools, TotalReturnAgreesWithTheReinvestedFlowsAndTheHorizonPrice) {
    for (std::int16_t id : Ids{1433, 1434}) {
        for (std::uint32_t seed = 1; seed <= 40; ++seed) {
            SCOPED_TRACE(testing::Message() << id << ", seed " << seed);
            const auto d = Draw(seed, id);
            const auto cf = Flows(d, d.m_CashFlowSchedule);
            const int h = d.m_HorizonMonths;
            EXPECT_EQ(h, id == 1433 ? 3 : 4);
            EXPECT_NEAR(d.m_HorizonPrice,
                        Truncated(PresentValueFrom(cf, d.m_Month + h, d.m_YieldDown), 2), 0.0101);
            double accumulated = 0;
            for (int j = 0; j < h; ++j) {
                const double listed = test::HalfUp(cf[static_cast<std::size_t>(d.m_Month + j)], 3);
                accumulated += listed * std::pow(1 + d.m_ReinvestRate / 100.0, h - 1 - j);
            }
            const double monthly =
                std::pow((d.m_HorizonPrice + accumulated) / d.m_Price, 1.0 / h) - 1;
            // To the two decimals an option shows.
            EXPECT_NEAR(d.m_TotalReturn, (std::pow(1 + monthly, 12) - 1) * 100, 0.005 + 1e-4);
        }
    }
}

} // namespace
} // namespace marovin::mbsanalytics_test
