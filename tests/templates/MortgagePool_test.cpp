/*
 * Checks the mortgage pool functions against the plain double-precision arithmetic of
 * MortgageReference. The single-month tests cover the PSA ramp to CPR and SMM, and one month's
 * payment, interest, principal, prepayment and cash flow. The schedule tests fill caller-sized
 * float vectors in a fixed order: CPR, then SMM, then survival, then the principal, payment,
 * balance and cash-flow schedules that read those. Further tests rebuild a seasoned pool from one
 * drawn month and push schedules through a zero rate, a NaN CPR, mismatched lengths and a pool
 * prepaid in full. Each random draw is also checked to land on its lattice of values.
 */
#include "templates/mortgages/MortgagePool.h"

#include "platform/MarovinError.h"
#include "platform/Random.h"
#include "support/MarovinTest.h"
#include "templates/DrawTest.h"
#include "templates/MortgageReference.h"

#include <cmath>
#include <span>
#include <vector>

namespace marovin::mortgagepool_test {
namespace {

using namespace mortgage;
using test::HalfUp;
using test::LevelPayment;
using test::SmmOf;

using MortgagePool = test::MarovinTest;

TEST_F(MortgagePool, PsaBenchmarkGivesTheMonthsCprAndSmm) {
    struct Case {
        float month, psa;
        double cpr, smm;
    };
    // CPR: the speed over 100 times 0.2 % a month up to 6 % at month 30; SMM from it by hand.
    const Case cases[] = {
        {5, 100, 1.00, 0.08372},
        {30, 100, 6.00, 0.5143},
        {31, 100, 6.00, 0.5143},
        {45, 150, 9.00, 0.78284},
        {29, 100, 5.80, HalfUp(SmmOf(5.8), 5)},
        {1, 50, 0.10, HalfUp(SmmOf(0.1), 5)},
        {7, 50, 0.70, 0.05852},
        {240, 150, 9.00, 0.78284},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "month " << c.month << " at " << c.psa << " PSA");
        // CalcCPR gives the CPR in percent. For example, month 45 at 150 PSA is min(0.2 x 45, 6) x
        // 1.5 = 9.
        const float cpr = CalcCPR(c.month, c.psa);
        EXPECT_NEAR(cpr, c.cpr, 1e-6);
        EXPECT_NEAR(CalcSMM(cpr), c.smm, 1e-7);
        // Both checks together require CalcSMM to round the SMM half up to five decimals; for
        // example, a CPR of 6 gives 0.5143.
        EXPECT_NEAR(CalcSMM(cpr), HalfUp(SmmOf(c.cpr), 5), 1e-7);
    }
}

TEST_F(MortgagePool, BenchmarkAt100PsaFollowsTheRampForEveryMonth) {
    for (int month = 1; month <= 360; ++month) {
        SCOPED_TRACE(month);
        // The 100 PSA benchmark rises 0.2 a month and is capped at 6 from month 30 on, so month 1
        // gives 0.2 and an SMM of 0.01668 (checked below).
        const double cpr = std::min(0.2 * month, 6.0);
        const auto m = static_cast<float>(month);
        ASSERT_NEAR(CalcBaseCPR(m), cpr, 1e-6);
        ASSERT_NEAR(CalcBaseSMM(m), HalfUp(SmmOf(cpr), 5), 1e-7);
        // ASSERT_FLOAT_EQ allows a few units in the last place, so 100 PSA must match the base
        // curve to within those few units.
        ASSERT_FLOAT_EQ(CalcCPR(m, 100), CalcBaseCPR(m));
    }
    EXPECT_NEAR(CalcBaseSMM(1), 0.01668, 1e-7);
}

TEST_F(MortgagePool, CprOutsideZeroToHundredPercentStaysAMortalityRate) {
    // A CPR of 100 or more gives an SMM of 100, the whole balance. A CPR of 0 or below gives 0,
    // where SmmOf(250) would take the twelfth root of -1.5 and give NaN.
    EXPECT_FLOAT_EQ(CalcSMM(100), 100.0f);
    EXPECT_FLOAT_EQ(CalcSMM(250), 100.0f);
    EXPECT_FLOAT_EQ(CalcSMM(0), 0.0f);
    EXPECT_FLOAT_EQ(CalcSMM(-3), 0.0f);
    // SmmOf(0.01) is about 0.000833, which rounds to 0.00083 at five places.
    EXPECT_NEAR(CalcSMM(0.01f), 0.00083, 1e-8);
    EXPECT_NEAR(CalcSMM(15), 1.34519, 1e-7);
}

TEST_F(MortgagePool, CprScheduleRampsThenStaysFlat) {
    struct Case {
        float psa;
        double first, flat;
    };
    // The first month is psa/100 x 0.2 and the flat level is psa/100 x 6; for 150 PSA these are
    // 0.3 and 9.
    for (const Case c : {Case{50, 0.1, 3}, Case{100, 0.2, 6}, Case{150, 0.3, 9}}) {
        SCOPED_TRACE(c.psa);
        std::vector<float> cpr(240);
        CalcCPRSchedule(c.psa, cpr);
        EXPECT_NEAR(cpr[0], c.first, 1e-6);
        for (std::size_t i = 0; i < cpr.size(); ++i) {
            // Index i holds month i + 1, so index 29 is month 30, the first flat month.
            ASSERT_NEAR(cpr[i], test::PsaCpr(static_cast<double>(i) + 1, c.psa), 1e-5) << i;
        }
        EXPECT_NEAR(cpr[29], c.flat, 1e-6);
        EXPECT_NEAR(cpr[239], c.flat, 1e-6);
    }
}

// The monthly rate is 9 / 1200 = 0.0075. Interest is 300 x 0.0075 = 2.25, so scheduled principal
// is 2.784 - 2.25 = 0.534.
TEST_F(MortgagePool, MonthFiguresOfTheWorkedPool) {
    // Term 240, 9 %, month 20, $300 million: 221 payments left, 2.7839557 to three decimals.
    const float payment = CalcPoolPayment(240, 9, 20, 300);
    // At month 20 of 240, payments 20 through 240 remain, which makes 221.
    EXPECT_NEAR(payment, HalfUp(LevelPayment(300, 0.0075, 221), 3), 1e-6);
    EXPECT_NEAR(payment, 2.784, 1e-6);
    const float interest = CalcMonthInterest(9, 300);
    EXPECT_FLOAT_EQ(interest, 2.25f);
    EXPECT_NEAR(CalcSchedPrincipal(payment, interest), 0.534, 1e-6);
    // Prepayment of (300 - 0.534) x 0.5143 %, and the month's cash flow at an 8.5 % coupon.
    const float prepayment = CalcPrepayment(300, 0.534f, 0.5143f);
    EXPECT_NEAR(prepayment, HalfUp(299.466 * 0.005143, 3), 1e-6);
    const float net = CalcMonthInterest(8.5f, 300);
    EXPECT_NEAR(net, 2.125, 1e-6);
    // The cash flow takes interest at the 8.5 % pass-through coupon (2.125), not the 2.25 gross,
    // so it is 0.534 + 1.540 + 2.125 = 4.199.
    EXPECT_NEAR(CalcPassThroughCF(net, 0.534f, prepayment), 0.534 + 1.540 + 2.125, 1e-5);
}

// At rate 0, month 21 of 240 leaves 220 payments, so 300 / 220 = 1.364. In the last month or any
// month past the term, the payment is the balance plus one month's interest: 10 x 1.0075 = 10.075.
TEST_F(MortgagePool, PaymentAtTheLimitsOfRateAndMonth) {
    struct Case {
        const char* what;
        float n, rate, m, balance;
        double payment;
    };
    // Each to three decimals.
    const Case cases[] = {
        {"a rate of 0 spreads the balance evenly", 240, 0, 21, 300, 300.0 / 220},
        {"the last month takes the balance with its interest", 120, 9, 120, 10, 10.075},
        {"one month past the term: all of it is due at once", 120, 9, 121, 10, 10.075},
        {"long past the term", 48, 9, 45 + 60, 10, 10.075},
        {"a term above 25 years", 540, 9, 20, 300, LevelPayment(300, 0.0075, 521)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(CalcPoolPayment(c.n, c.rate, c.m, c.balance), HalfUp(c.payment, 3), 1e-5);
    }
}

// The pool from issue, run through the schedule procedures, against the pool projected month by
// month by hand.
struct PoolCase {
    const char* name;
    int months;
    float rate, passThrough, psa;
};

class PoolFromIssue : public test::MarovinTest, public testing::WithParamInterface<PoolCase> {};

TEST_P(PoolFromIssue, SchedulesAgreeWithTheProjectionByHand) {
    const PoolCase c = GetParam();
    const auto n = static_cast<std::size_t>(c.months);
    const double balance0 = 300.0;
    // Rounds the monthly rate to single precision before the level payment at issue is figured in
    // double.
    const double r = static_cast<double>(static_cast<float>(c.rate / 1200.0f));
    const auto payment0 = static_cast<float>(LevelPayment(balance0, r, c.months));
    const auto hand = test::ProjectPool(balance0, c.rate, c.passThrough, c.months,
                                        [&](int t) { return test::PsaCpr(t, c.psa); });

    std::vector<float> cpr(n), smm(n), survival(n), noPrepay(n), principal(n), payment(n),
        balance(n), cashFlow(n);
    // The order matters because each call reads the schedules filled before it. SMM needs CPR,
    // survival needs SMM, and principal, payment and cash flow need SMM and survival.
    CalcCPRSchedule(c.psa, cpr);
    CalcSMMSchedule(cpr, smm);
    CalcSurvivalSchedule(smm, survival);
    EXPECT_NEAR(CalcOrigBalance(static_cast<float>(c.months), c.rate, payment0), balance0, 0.001);
    // The no-prepayment principal schedule is built from the issue balance and rate alone.
    CalcNoPrepayPrincipalSchedule(c.rate, static_cast<float>(balance0), noPrepay);
    CalcPrincipalSchedule(smm, survival, noPrepay, principal);
    CalcPaymentSchedule(smm, survival, payment0, payment);
    CalcBalanceSchedule(c.rate, payment, balance);
    CalcCashFlowSchedule(c.rate, c.passThrough, smm, survival, payment0, noPrepay, cashFlow);

    // The running product of 1 - SMM / 100 is the share of the pool left after month i + 1, and
    // survival[i] must equal it.
    double survived = 1.0;
    for (std::size_t i = 0; i < n; ++i) {
        SCOPED_TRACE(testing::Message() << "month " << i + 1);
        survived *= 1.0 - hand.smm[i] / 100.0;
        // Singles carry about seven digits; the tolerances are a few units in the last of them.
        const double money = 2e-6 * balance0;
        ASSERT_NEAR(smm[i], hand.smm[i], 1e-6);
        ASSERT_NEAR(survival[i], survived, 1e-6);
        ASSERT_NEAR(payment[i], hand.payment[i], money);
        ASSERT_NEAR(principal[i], hand.schedPrincipal[i], money);
        // The balance is allowed five times the money tolerance.
        ASSERT_NEAR(balance[i], hand.endBalance[i], 5 * money);
        ASSERT_NEAR(cashFlow[i], hand.cashFlow[i], money);
        // At 0 PSA every SMM is 0 and survival stays at 1, so the strict fall is required only
        // when there are prepayments.
        if (i > 0 && c.psa > 0) {
            ASSERT_LT(survival[i], survival[i - 1]);
        }
    }
    // The balance after the last month must be exactly 0.
    EXPECT_EQ(balance[n - 1], 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Pools, PoolFromIssue,
                         testing::Values(PoolCase{"TenYearsAt7", 120, 7.0f, 6.6f, 50},
                                         PoolCase{"FifteenYearsAt9", 180, 9.0f, 8.55f, 100},
                                         PoolCase{"TwentyYearsAt11", 240, 11.0f, 10.4f, 150},
                                         PoolCase{"ThirtyYears", 360, 8.37f, 7.87f, 120},
                                         PoolCase{"RateOfZero", 180, 0.0f, 0.0f, 100},
                                         PoolCase{"NoPrepayments", 120, 9.0f, 8.5f, 0}),
                         [](const auto& param) { return std::string(param.param.name); });

// The seasoned pool's month figures come from the single-month functions. The schedules are then
// rebuilt from the payment at issue that CalcOrigPayment recovers.
TEST_F(MortgagePool, ReconstructionReproducesTheMonthDrawn) {
    // A seasoned pool in month m: rebuilt from issue, its balance at the start of month m is the
    // drawn balance and its cash flow in month m the month's cash flow, up to the roundings of
    // the month's figures (three decimals) and of the payment at issue (three decimals).
    struct Case {
        float n, rate, passThrough, m, balance, psa;
    };
    for (const Case c : {Case{240, 9, 8.5f, 20, 300, 100}, Case{120, 7, 6.4f, 5, 100, 50},
                         Case{180, 11, 10.6f, 45, 500, 150}, Case{240, 8.37f, 7.9f, 30, 250, 80}}) {
        SCOPED_TRACE(testing::Message() << c.n << " months, month " << c.m);
        const auto n = static_cast<std::size_t>(c.n);
        const auto m = static_cast<std::size_t>(c.m);
        const float payment = CalcPoolPayment(c.n, c.rate, c.m, c.balance);
        const float gross = CalcMonthInterest(c.rate, c.balance);
        const float net = CalcMonthInterest(c.passThrough, c.balance);
        const float sched = CalcSchedPrincipal(payment, gross);
        const float smmMonth = CalcSMM(CalcCPR(c.m, c.psa));
        const float prepayment = CalcPrepayment(c.balance, sched, smmMonth);
        const float cashFlowMonth = CalcPassThroughCF(net, sched, prepayment);

        std::vector<float> cpr(n), smm(n), survival(n), noPrepay(n), pay(n), balance(n),
            cashFlow(n);
        CalcCPRSchedule(c.psa, cpr);
        CalcSMMSchedule(cpr, smm);
        CalcSurvivalSchedule(smm, survival);
        // CalcOrigPayment takes the month's payment, its SMM and the survival held at month m (m
        // counted from 1, as GetSurvivalAtMonth(2, ...) below returns the second element) and
        // returns the payment at issue.
        const float payment0 =
            CalcOrigPayment(payment, smmMonth, GetSurvivalAtMonth(c.m, survival));
        CalcNoPrepayPrincipalSchedule(c.rate, CalcOrigBalance(c.n, c.rate, payment0), noPrepay);
        CalcPaymentSchedule(smm, survival, payment0, pay);
        CalcBalanceSchedule(c.rate, pay, balance);
        CalcCashFlowSchedule(c.rate, c.passThrough, smm, survival, payment0, noPrepay, cashFlow);

        // Element m - 2 is the balance at the end of month m - 1, which is the start of month m;
        // every case has m of at least 5.
        EXPECT_NEAR(balance[m - 2], c.balance, 0.1);
        EXPECT_NEAR(cashFlow[m - 1], cashFlowMonth, 0.005);
    }
}

// Schedules at one rate after another, back again, and longer than any pool: each balance is
// the level payments still to come discounted at its own rate, whatever rate came before.
TEST_F(MortgagePool, EachScheduleDiscountsAtItsOwnRate) {
    struct Case {
        float rate;
        std::size_t months;
    };
    // The case 7 % comes back after 11 %, 600 months runs longer than any pool, and rate 0 takes
    // the plain-count branch below.
    const Case cases[] = {{7.0f, 120},  {11.0f, 120}, {7.0f, 120}, {0.0f, 60},
                          {11.0f, 600}, {9.5f, 300},  {11.0f, 90}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rate << " % over " << c.months << " months");
        const std::vector<float> payment(c.months, 1.0f);
        std::vector<float> balance(c.months);
        CalcBalanceSchedule(c.rate, payment, balance);
        // The rate is rounded through float, as in the pool test above.
        const double r = static_cast<float>(c.rate / 1200.0);
        for (std::size_t i = 0; i + 1 < c.months; ++i) {
            const double left = static_cast<double>(c.months - i - 1);
            // After month i + 1 there are months - i - 1 unit payments left, and their present
            // value is the annuity factor. For 120 months the first balance is the factor for 119
            // payments, and at rate 0 it is simply 119.
            const double expected = r == 0.0 ? left : (1.0 - std::pow(1.0 + r, -left)) / r;
            ASSERT_NEAR(balance[i], expected, 1e-6 * expected) << "month " << i + 1;
        }
        // The last balance must be exactly 0.
        EXPECT_EQ(balance[c.months - 1], 0.0f);
    }
}

// Each month's SMM is its own CPR's, whichever CPRs were turned into SMMs before and however
// many: more than are kept (the list starts afresh), a NaN among them, and the first schedule
// again at the end, to the bit.
TEST_F(MortgagePool, EverySmmIsItsOwnCprsWhateverCameBefore) {
    // The ramp runs 0.02, 0.04, ... up to 6.02 over the 301 months.
    std::vector<float> ramp(301), first(301), again(301);
    for (std::size_t i = 0; i < ramp.size(); ++i) {
        ramp[i] = 0.02f * static_cast<float>(i + 1);
    }
    CalcSMMSchedule(ramp, first);
    for (int round = 0; round < 20; ++round) {
        std::vector<float> cpr(301), smm(301);
        for (std::size_t i = 0; i < cpr.size(); ++i) {
            // Each round uses new CPR values, 6020 in all across the 20 rounds, the largest being
            // 0.602.
            cpr[i] = 1e-4f * static_cast<float>(round * 301 + static_cast<int>(i) + 1);
        }
        // A NaN at index 150 must come out as NaN without disturbing its neighbours.
        cpr[150] = std::nanf("");
        CalcSMMSchedule(cpr, smm);
        for (std::size_t i = 0; i < cpr.size(); ++i) {
            if (i == 150) {
                ASSERT_TRUE(std::isnan(smm[i]));
                continue;
            }
            // The tolerance is relative and taken against the unrounded SmmOf. A CPR of 0.0001
            // gives an SMM near 0.0000083, which five-decimal rounding could not meet, so schedule
            // SMMs are not rounded the way CalcSMM's are.
            ASSERT_NEAR(smm[i], SmmOf(cpr[i]), 1e-6 * SmmOf(cpr[i])) << "CPR " << cpr[i];
        }
    }
    CalcSMMSchedule(ramp, again);
    // Vector equality compares every element exactly, so the first schedule must come back
    // unchanged to the bit.
    EXPECT_EQ(again, first);
}

TEST_F(MortgagePool, ShiftedSpeedFollowsTheDrawnOneThroughMonthM) {
    std::vector<float> base(180), shifted(180);
    CalcCPRSchedule(100, base);
    // Months 1 through 20 (indexes below 20) keep the base CPRs, and the 130 PSA curve takes over
    // from month 21.
    CalcCPRScheduleAt(20, 130, base, shifted);
    for (std::size_t i = 0; i < 180; ++i) {
        SCOPED_TRACE(i);
        const double month = static_cast<double>(i) + 1;
        ASSERT_FLOAT_EQ(shifted[i],
                        i < 20 ? base[i] : static_cast<float>(test::PsaCpr(month, 130)));
    }
    // A month beyond the schedule keeps the whole base; a month before the first none of it.
    CalcCPRScheduleAt(500, 130, base, shifted);
    EXPECT_EQ(shifted, base);
    CalcCPRScheduleAt(-1, 130, base, shifted);
    // With none of the base kept, month 1 is 0.2 x 1.3 = 0.26.
    EXPECT_FLOAT_EQ(shifted[0], 0.26f);
}

TEST_F(MortgagePool, SurvivalAtAMonthIsHeldWithinTheSchedule) {
    const std::vector<float> survival = {0.9f, 0.8f, 0.7f};
    // A month below 1 is held at the first element and one past the end at the last. An empty
    // schedule gives 1.
    EXPECT_FLOAT_EQ(GetSurvivalAtMonth(2, survival), 0.8f);
    EXPECT_FLOAT_EQ(GetSurvivalAtMonth(0, survival), 0.9f);
    EXPECT_FLOAT_EQ(GetSurvivalAtMonth(9, survival), 0.7f);
    EXPECT_FLOAT_EQ(GetSurvivalAtMonth(9, std::span<const float>()), 1.0f);
    // A pool with nothing left to survive gives no payment at issue rather than a division by 0.
    EXPECT_FLOAT_EQ(CalcOrigPayment(2.5f, 0.5f, 0.0f), 0.0f);
}

TEST_F(MortgagePool, SchedulesOfDifferentLengthsAreAFault) {
    std::vector<float> a(10), b(11);
    // When the input and output lengths differ, the schedule functions must throw MarovinError.
    EXPECT_THROW(CalcSMMSchedule(a, b), MarovinError);
    EXPECT_THROW(CalcSurvivalSchedule(a, b), MarovinError);
    EXPECT_THROW(CalcBalanceSchedule(9, a, b), MarovinError);
}

TEST_F(MortgagePool, AWholePoolPrepaidInAMonthEndsInFiniteFlows) {
    // 2,000 PSA reaches a CPR of 100 % in month 25: the pool is gone, and every figure after that
    // is 0 rather than a division of 0 by 0.
    const std::size_t n = 60;
    std::vector<float> cpr(n), smm(n), survival(n), noPrepay(n), principal(n), pay(n), balance(n),
        cashFlow(n);
    // At 2,000 PSA the CPR is 0.2 x 25 x 20 = 100 % in month 25, index 24. Survival and cash flow
    // are checked for exact 0 from index 25 on.
    CalcCPRSchedule(2000, cpr);
    CalcSMMSchedule(cpr, smm);
    CalcSurvivalSchedule(smm, survival);
    CalcNoPrepayPrincipalSchedule(9, 100, noPrepay);
    CalcPrincipalSchedule(smm, survival, noPrepay, principal);
    CalcPaymentSchedule(smm, survival, 2.0f, pay);
    CalcBalanceSchedule(9, pay, balance);
    CalcCashFlowSchedule(9, 8.5f, smm, survival, 2.0f, noPrepay, cashFlow);
    for (std::size_t i = 0; i < n; ++i) {
        SCOPED_TRACE(i);
        // Checks every filled output schedule for NaN or infinity in the same month.
        for (const auto* s : {&survival, &principal, &pay, &balance, &cashFlow}) {
            ASSERT_TRUE(std::isfinite((*s)[i]));
        }
        if (i >= 25) {
            ASSERT_EQ(survival[i], 0.0f);
            ASSERT_EQ(cashFlow[i], 0.0f);
        }
    }
}

// For each cell index, the random source is scripted with test::Cell, and the draw must equal
// first + cell x step. For example, the 41 pass-through cells run from 8.8 down to 8.4, and the
// three terms are 10, 15 and 20 years.
TEST_F(MortgagePool, DrawsLieOnTheirLattices) {
    struct Case {
        const char* what;
        double cells;
        double (*draw)(RandomSource&);
        double first, step;
    };
    const Case cases[] = {
        {"term", 3, [](RandomSource& g) { return double(DrawTermYears(g)); }, 10, 5},
        {"mortgage rate", 401, [](RandomSource& g) { return double(DrawMortgageRate(g)); }, 7,
         0.01},
        {"pass-through rate of 9 %", 41,
         [](RandomSource& g) { return double(DrawPassThroughRate(g, 9)); }, 8.8, -0.01},
        {"month", 41, [](RandomSource& g) { return double(DrawMonth(g)); }, 5, 1},
        {"pool balance", 41, [](RandomSource& g) { return double(DrawPoolBalance(g)); }, 100, 10},
        {"PSA", 11, [](RandomSource& g) { return double(DrawPSA(g)); }, 50, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (double cell = 0; cell < c.cells; ++cell) {
            ScriptedRandom draw{test::Cell(cell, c.cells)};
            ASSERT_NEAR(c.draw(draw), c.first + cell * c.step, 1e-5) << cell;
        }
    }
    // Twenty years must convert to 240 months.
    EXPECT_FLOAT_EQ(YearsToMonths(20), 240.0f);
}

} // namespace
} // namespace marovin::mortgagepool_test
