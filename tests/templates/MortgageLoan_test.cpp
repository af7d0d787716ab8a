#include "templates/mortgages/MortgageLoan.h"

#include "platform/Random.h"
#include "support/MarovinTest.h"
#include "templates/DrawTest.h"
#include "templates/MortgageReference.h"

#include <cmath>
#include <cstdint>
#include <vector>

namespace marovin::mortgageloan_test {
namespace {

using namespace mortgage;
using test::HalfUp;
using test::LevelPayment;

using MortgageLoan = test::MarovinTest;

// The loan repaid by hand: the rounded level payment is not used, so that the payment, the
// month's interest and the balance each come from the exact schedule and are rounded last.
struct Amortised {
    double payment;
    double interest;
    double balance;
};

Amortised AmortiseByHand(double loan, double ratePercent, int months, int month) {
    const double r = ratePercent / 1200.0;
    const double payment = LevelPayment(loan, r, months);
    double balance = loan;
    double interest = 0.0;
    for (int t = 1; t <= month; ++t) {
        interest = balance * r;
        balance += interest - payment;
    }
    return {payment, interest, balance};
}

TEST_F(MortgageLoan, WorkedExamplesGiveTheirFigures) {
    struct Case {
        const char* source;
        float months, rate, month;
        std::int32_t loan;
        double payment, interest, balance;
    };
    const Case cases[] = {
        {"100,000 at 9 % over 15 years, month 12", 180, 9, 12, 100000, 1014.27, 727.36, 96694.663},
        {"100,000 over 30 years at 6 %", 360, 6, 1, 100000, 599.55, 500.00, 99900.450},
        {"150,000 at 8.25 %, month 1: the loan times the rate over 1,200", 360, 8.25f, 1, 150000,
         1126.90, 1031.25, 149904.350},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        EXPECT_NEAR(CalcLoanPayment(c.months, c.rate, c.loan), c.payment, 1e-3);
        EXPECT_NEAR(CalcLoanInterest(c.months, c.rate, c.month, c.loan), c.interest, 1e-3);
        // The balance to the dollar, as an option shows it: a single cannot hold it to the cent.
        EXPECT_EQ(CalcLoanBalance(c.months, c.rate, c.month, c.loan), HalfUp(c.balance, 0));
    }
}

TEST_F(MortgageLoan, AgreesWithTheAmortisationScheduleOverTermsRatesAndMonths) {
    for (int months : {120, 180, 240, 360}) {
        for (float rate : {1.0f, 7.0f, 8.37f, 11.0f, 20.0f}) {
            for (int month : {1, 5, 29, 45, months - 1, months}) {
                SCOPED_TRACE(testing::Message()
                             << months << " months at " << rate << " %, month " << month);
                const std::int32_t loan = 187654;
                const auto hand = AmortiseByHand(loan, rate, months, month);
                EXPECT_NEAR(CalcLoanPayment(static_cast<float>(months), rate, loan),
                            HalfUp(hand.payment, 2), 0.0051);
                EXPECT_NEAR(CalcLoanInterest(static_cast<float>(months), rate,
                                             static_cast<float>(month), loan),
                            HalfUp(hand.interest, 2), 0.0051);
                // The balance to the dollar.
                const float balance = CalcLoanBalance(static_cast<float>(months), rate,
                                                      static_cast<float>(month), loan);
                EXPECT_EQ(balance, std::floor(balance));
                EXPECT_NEAR(balance, hand.balance, 0.5 + 1e-6);
            }
        }
    }
}

TEST_F(MortgageLoan, ARateOfZeroTakesTheLimitsOfTheFormulas) {
    const std::int32_t loan = 120000;
    EXPECT_FLOAT_EQ(CalcLoanPayment(240, 0, loan), 500.0f);
    EXPECT_FLOAT_EQ(CalcLoanInterest(240, 0, 7, loan), 0.0f);
    EXPECT_FLOAT_EQ(CalcLoanBalance(240, 0, 60, loan), 90000.0f);
    EXPECT_FLOAT_EQ(CalcLoanBalance(240, 0, 240, loan), 0.0f);
}

TEST_F(MortgageLoan, AMonthAtOrPastTheTermFindsTheLoanRepaid) {
    const std::int32_t loan = 100000;
    // Month 60 of a 5-year loan: the last payment leaves nothing; its interest is the month's
    // rate on what the last payment repays.
    EXPECT_FLOAT_EQ(CalcLoanBalance(60, 9, 60, loan), 0.0f);
    const auto last = AmortiseByHand(loan, 9, 60, 60);
    EXPECT_NEAR(CalcLoanInterest(60, 9, 60, loan), HalfUp(last.interest, 2), 0.0051);
    for (float month : {61.0f, 75.0f, 600.0f}) {
        SCOPED_TRACE(month);
        EXPECT_FLOAT_EQ(CalcLoanBalance(60, 9, month, loan), 0.0f);
        EXPECT_FLOAT_EQ(CalcLoanInterest(60, 9, month + 1, loan), 0.0f);
    }
}

TEST_F(MortgageLoan, EveryWorksheetInputEndsInAFiniteFigure) {
    // Rates from 0 to 20 %, terms from 0 to 50 years, months from 0 to 60 and the largest loan:
    // the balance never leaves [0, loan] and never rises from one month to the next.
    const std::int32_t loan = 3000000;
    for (float rate : {0.0f, 1e-6f, 0.01f, 1.0f, 9.5f, 20.0f}) {
        for (float years : {0.0f, 1.0f, 5.0f, 25.0f, 30.0f, 50.0f}) {
            const float months = years * 12.0f;
            double previous = loan;
            EXPECT_TRUE(std::isfinite(CalcLoanPayment(months, rate, loan)));
            for (float month = 0; month <= 60; ++month) {
                SCOPED_TRACE(testing::Message()
                             << rate << " % over " << years << " years, month " << month);
                const float balance = CalcLoanBalance(months, rate, month, loan);
                ASSERT_TRUE(std::isfinite(balance));
                ASSERT_TRUE(std::isfinite(CalcLoanInterest(months, rate, month, loan)));
                ASSERT_GE(balance, 0.0f);
                ASSERT_LE(balance, previous + 0.5);
                previous = balance;
            }
        }
    }
}

TEST_F(MortgageLoan, IncomeAndPropertyDrawsGiveTheRatiosOfTheirFactors) {
    // A payment of 1014.27 and an income factor of 2.5 (cell 10 of 21): income 2535.675, to the
    // cent as it is printed 2535.68, a half that goes up; PTI 39.99992 %, to one decimal 40.0.
    ScriptedRandom income{test::Cell(10, 21)};
    const float monthlyIncome = DrawMonthlyIncome(income, 1014.27f);
    EXPECT_NEAR(monthlyIncome, 2535.68, 1e-4);
    EXPECT_NEAR(CalcPTI(1014.27f, monthlyIncome), 40.0, 1e-5);

    // The factors' ends: 1.5 and 3.5 on the income, 1.10 and 1.70 on the property; the ratios to
    // one decimal.
    struct Case {
        double cell, cells, factor;
    };
    for (const Case c : {Case{0, 21, 1.5}, Case{20, 21, 3.5}}) {
        ScriptedRandom draw{test::Cell(c.cell, c.cells)};
        EXPECT_NEAR(CalcPTI(1000.0f, DrawMonthlyIncome(draw, 1000.0f)), HalfUp(100.0 / c.factor, 1),
                    1e-5);
    }
    for (const Case c : {Case{0, 61, 1.10}, Case{60, 61, 1.70}}) {
        ScriptedRandom draw{test::Cell(c.cell, c.cells)};
        const float value = DrawPropertyValue(draw, 100000);
        EXPECT_NEAR(value, 100000 * c.factor, 0.01);
        EXPECT_NEAR(CalcLTV(100000, value), HalfUp(100.0 / c.factor, 1), 1e-5);
    }
    EXPECT_FLOAT_EQ(CalcLTV(150000, 200000), 75.0f);
    EXPECT_FLOAT_EQ(CalcLTV(0, 200000), 0.0f);
}

TEST_F(MortgageLoan, LoanAmountsCoverEveryWholeDollarFrom50000To250000) {
    struct Case {
        float draw;
        std::int32_t loan;
    };
    for (const Case c :
         {Case{0.0f, 50000}, Case{test::Cell(100000, 200001), 150000}, Case{test::kTop, 250000}}) {
        ScriptedRandom draw{c.draw};
        EXPECT_EQ(DrawLoanAmount(draw), c.loan);
    }
}

} // namespace
} // namespace marovin::mortgageloan_test
