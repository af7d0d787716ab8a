#include "templates/mortgages/CmoTranches.h"

#include "platform/Random.h"
#include "support/MarovinTest.h"
#include "templates/DrawTest.h"
#include "templates/MortgageReference.h"
#include "templates/mortgages/MortgageModel.h"

#include <cmath>

namespace marovin::cmotranches_test {
namespace {

using namespace mortgage;
using test::HalfUp;

using CmoTranches = test::MarovinTest;

TEST_F(CmoTranches, CouponsAverageToThePassThroughRate) {
    struct Case {
        const char* what;
        float balance, share, passThrough, rateA;
        double parA, rateB;
    };
    const Case cases[] = {
        {"an even split", 300, 0.5f, 8.55f, 7.55f, 150, 9.55},
        {"tranche A at the pass-through rate", 300, 0.35f, 8.0f, 8.0f, 105, 8.0},
        {"the smallest tranche B rate drawn", 400, 0.75f, 6.4f, 8.4f, 300, 0.4},
        {"the smallest share", 100, 0.25f, 9.0f, 7.0f, 25, (9.0 - 0.25 * 7.0) / 0.75},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const float parA = CalcTrancheAPar(c.balance, c.share);
        EXPECT_NEAR(parA, c.parA, 1e-5);
        EXPECT_NEAR(CalcDifference(c.balance, parA), c.balance - c.parA, 1e-5);
        const auto rateB = CalcTrancheBRate(c.passThrough, c.share, c.rateA);
        ASSERT_TRUE(rateB.has_value());
        EXPECT_NEAR(*rateB, c.rateB, 1e-5);
        EXPECT_NEAR(c.share * c.rateA + (1 - c.share) * *rateB, c.passThrough, 1e-5);
    }
}

TEST_F(CmoTranches, AShareOfOneLeavesNoTrancheBAndNoRate) {
    EXPECT_FALSE(CalcTrancheBRate(8.5f, 1.0f, 7.0f).has_value());
    // The tranche has no par, so it pays nothing whatever rate it is given.
    EXPECT_FLOAT_EQ(CalcTrancheBInterest(CalcDifference(300, CalcTrancheAPar(300, 1)), 9), 0.0f);
    // Shares beyond 1 (which a worksheet admits) still give a number.
    EXPECT_TRUE(std::isfinite(*CalcTrancheBRate(8.5f, 14.0f, 7.0f)));
}

TEST_F(CmoTranches, MonthsCashFlowsInCents) {
    // Tranche A: 150 x 7.55 % / 12 = 0.94375 of interest, plus 1.54 prepaid and 0.534 scheduled.
    EXPECT_FLOAT_EQ(CalcTrancheACF(0.534f, 1.54f, 150, 7.55f),
                    static_cast<float>(HalfUp(0.94375 + 1.54 + 0.534, 2)));
    EXPECT_FLOAT_EQ(CalcTrancheBInterest(150, 9.55f), static_cast<float>(HalfUp(1.19375, 2)));
}

TEST_F(CmoTranches, DrawsReachBothEndsOfTheirRanges) {
    struct Case {
        double cell, cells;
        double share;
    };
    for (const Case c : {Case{0, 11, 0.25}, Case{5, 11, 0.5}, Case{10, 11, 0.75}}) {
        ScriptedRandom draw{test::Cell(c.cell, c.cells)};
        EXPECT_NEAR(DrawTrancheAShare(draw), c.share, 1e-6);
    }
    for (const Case c : {Case{0, 401, 6.5}, Case{400, 401, 10.5}}) {
        ScriptedRandom draw{test::Cell(c.cell, c.cells)};
        EXPECT_NEAR(DrawTrancheARate(draw, 8.5f), c.share, 1e-5);
    }
}

TEST_F(CmoTranches, TrancheFlowsAddUpToThePoolsFlowMonthByMonth) {
    // For drawn pools, each month of the pool's life taken as the month the CMO is asked about:
    // the pool's balance at the start of the month split by the drawn share and coupons, the
    // month's principal to tranche A. A's cash flow and B's interest together are the pool's
    // pass-through cash flow, up to the cents of the two tranche figures, the month's principal
    // and prepayment read to three decimals, and B's coupon read to the two it is printed with.
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        SeededRandom rng(seed);
        MortgageModel d;
        DrawMortgageModel(d, 1420, rng);
        const double couponSlack = d.m_TrancheBPar * 0.005 / 1200.0;
        EXPECT_NEAR(d.m_TrancheACF + d.m_TrancheBInterest, d.m_PassThroughCF, 0.0105 + couponSlack);

        const auto pool =
            test::ProjectPool(d.m_OrigBalance, d.m_MortgageRate, d.m_PassThroughRate,
                              d.m_TermMonths, [&](int t) { return test::PsaCpr(t, d.m_PSA); });
        for (std::size_t i = 0; i < pool.cashFlow.size(); ++i) {
            const auto balance = static_cast<float>(pool.startBalance[i]);
            const float parA = CalcTrancheAPar(balance, d.m_TrancheAShare);
            const float a =
                CalcTrancheACF(static_cast<float>(pool.schedPrincipal[i]),
                               static_cast<float>(pool.prepayment[i]), parA, d.m_TrancheARate);
            const float b = CalcTrancheBInterest(CalcDifference(balance, parA), d.m_TrancheBRate);
            const double slack = 0.0101 + 0.001 + (balance - parA) * 0.005 / 1200.0;
            ASSERT_NEAR(a + b, pool.cashFlow[i], slack) << "month " << i + 1;
        }
    }
}

} // namespace
} // namespace marovin::cmotranches_test
