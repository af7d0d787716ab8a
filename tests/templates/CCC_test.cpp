/*
 * Tests the cost-of-capital template CCC over ids 2300 to 2313: its static calculation helpers,
 * the figures InitForVars draws, the option marked correct, the block it writes and reads, and the
 * help pages each id opens. BondPrice, YieldByBisection, Read and AnswerFromShownFigures work
 * results out a second way, from the formulas and from the displayed strings, so a test never
 * checks the class against itself. NewProblem sets up a problem in the fixed order list object,
 * id, draws, wording, formatting, answers. The record tests pair each stored field with its byte
 * offset, then check that a round trip rebuilds the fields, options and question.
 */
#include "templates/corporate/CCC.h"

#include "core/CNameList.h"
#include "support/MarovinTest.h"
#include "support/TempFolder.h"
#include "templates/DrawTest.h"
#include "templates/RecordTest.h"
#include "templates/ReferencePagesTest.h"
#include "templates/TestableCCC.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace marovin::ccc_test {
namespace {

using test::CountingRandom;
using test::OnGrid;
using test::Options;
using test::RoundTrip;
using test::TestableCCC;

// Inclusive bounds of every id loop; the counts table below is indexed by id - kFirstId, so its 14
// entries must track this range.
constexpr std::int16_t kFirstId = 2300;
constexpr std::int16_t kLastId = 2313;

// --- Independent computations -------------------------------------------------------------------

// The price of a $1000 bond paying `coupon` a year for `years` years at yield r, coupon by coupon.
double BondPrice(double r, double coupon, int years) {
    // Sums each coupon discounted to today, then adds the discounted par; at r = 0.08 with an 80
    // coupon over 17 years the sum is 1000, which is the par case the hand figures check.
    double price = 0.0;
    for (int t = 1; t <= years; ++t) {
        // The coupon paid at the end of year t is discounted over t whole years.
        price += coupon / std::pow(1.0 + r, t);
    }
    // The $1000 par is repaid once, at the last year.
    return price + 1000.0 / std::pow(1.0 + r, years);
}

// The yield that prices the bond at `price`, by bisection: the price falls as the yield rises.
double YieldByBisection(double price, double coupon, int years) {
    // The bracket runs from a -90 % yield to 1000 %; 1 + r never drops below 0.1, so pow stays
    // positive and finite.
    double low = -0.9;
    double high = 10.0;
    // Two hundred halvings shrink the 10.9-wide bracket well below double spacing, so the loop
    // settles on the nearest representable root.
    for (int i = 0; i < 200; ++i) {
        // A price above the target means the trial yield is too low, so the low end moves up to
        // mid; otherwise the high end moves down.
        const double mid = (low + high) / 2.0;
        (BondPrice(mid, coupon, years) > price ? low : high) = mid;
    }
    return (low + high) / 2.0;
}

// A figure as the student reads it off the question: "$1,024.57", "9.87%", "1.07".
double Read(const std::string& text) {
    // Drops only '$', ',' and '%', so "$1,024.57" becomes "1024.57" and "9.87%" stays in percent
    // units; callers divide by 100 where they need a fraction.
    std::string digits;
    for (const char c : text) {
        if (c != '$' && c != ',' && c != '%') {
            digits += c;
        }
    }
    // std::stod throws std::invalid_argument when nothing numeric is left, as for an empty string.
    return std::stod(digits);
}

// The answer of a problem worked by the textbook formulas from the figures its question shows,
// in percent.
double AnswerFromShownFigures(const TestableCCC& t, std::int16_t id, std::int16_t wording) {
    // Every figure is taken from the formatted string, not the float field, so the display's
    // rounding enters the answer just as it would for a student. Rates become fractions; beta,
    // dollars and maturity stay as read.
    const double rf = Read(t.m_TBillStr) / 100;
    const double beta = Read(t.m_ProjectBetaStr);
    const double g = Read(t.m_GrowthStr) / 100;
    const double price = Read(t.m_PriceStr);
    const double flot = Read(t.m_FlotStr) / 100;
    const double d0 = Read(t.m_D0Str);
    const double d1 = Read(t.m_D1Str);
    const double bondPrice = Read(t.m_MktValueStr);
    const double coupon = Read(t.m_CouponStr);
    // The maturity is shown in whole years, so the cast loses nothing.
    const int years = static_cast<int>(Read(t.m_MatStr));
    const double tax = Read(t.m_TaxRateStr) / 100;
    const double debtFlot = Read(t.m_DebtFlotStr) / 100;
    const double wE = Read(t.m_CapEStr) / 100;
    const double wD = Read(t.m_CapDStr) / 100;
    const double wP = Read(t.m_CapPStr) / 100;
    const double m = Read(t.m_DByEStr) / 100;
    const double kE = Read(t.m_CostEStr) / 100;
    const double kP = Read(t.m_CostPStr) / 100;
    const double kD = Read(t.m_PreCostDStr) / 100;
    const double kDAfterTax = Read(t.m_CostDStr) / 100;
    const double wacc = Read(t.m_WACCStr) / 100;
    double answer = 0.0;
    switch (id) {
    case 2300: {
        // Wordings 1 and 2 give the market return, so the premium is the market less the bill
        // rate; wordings 3 to 5 state the premium itself.
        const double premium =
            wording <= 2 ? Read(t.m_MktRateStr) / 100 - rf : Read(t.m_PremStr) / 100;
        answer = rf + beta * premium;
        break;
    }
    case 2301:
        // Constant-growth model with D1 = D0(1 + g): D0 $3.70, g 4.61 % and price $47.63 give
        // 3.8706 / 47.63 + 0.0461 = 12.74 %.
        answer = d0 * (1 + g) / price + g;
        break;
    case 2302:
        answer = d1 / price + g;
        break;
    case 2303:
        // Flotation cuts the proceeds per share to price × (1 - flot), and the dividend yield is
        // taken on that net figure.
        answer = d0 * (1 + g) / (price * (1 - flot)) + g;
        break;
    case 2304:
        answer = d1 / (price * (1 - flot)) + g;
        break;
    case 2305:
        // The pre-tax cost of debt is the bond's yield to maturity at its market price.
        answer = YieldByBisection(bondPrice, coupon, years);
        break;
    case 2306:
        answer = YieldByBisection(bondPrice, coupon, years) * (1 - tax);
        break;
    case 2307:
        // Debt flotation lowers what the firm receives, so the yield is solved on the net proceeds
        // before the tax shield is applied.
        answer = YieldByBisection(bondPrice * (1 - debtFlot), coupon, years) * (1 - tax);
        break;
    case 2308:
        // Wording 7 gives a debt-to-equity ratio m and a pre-tax cost, wordings 8 and up the ratio
        // with an after-tax cost, 1 to 3 weights with a pre-tax cost, and 4 to 6 weights with an
        // after-tax cost. From m the weights are 1/(1 + m) for equity and m/(1 + m) for debt.
        if (wording == 7) {
            answer = kE / (1 + m) + kD * (1 - tax) * m / (1 + m);
        } else if (wording >= 8) {
            answer = kE / (1 + m) + kDAfterTax * m / (1 + m);
        } else if (wording <= 3) {
            answer = wE * kE + wD * kD * (1 - tax);
        } else {
            answer = wE * kE + wD * kDAfterTax;
        }
        break;
    case 2309:
        // Preferred stock adds a third weighted term; wordings up to 3 give the pre-tax cost of
        // debt and the rest the after-tax one.
        answer = wE * kE + wP * kP + wD * (wording <= 3 ? kD * (1 - tax) : kDAfterTax);
        break;
    case 2310:
        // Solves WACC = wE kE + wD kD (1 - tax) for the pre-tax kD.
        answer = (wacc - wE * kE) / wD / (1 - tax);
        break;
    case 2311:
        // The same equation solved for the after-tax cost of debt, with no tax term.
        answer = (wacc - wE * kE) / wD;
        break;
    case 2312:
        // Solves for the cost of equity with the debt term removed.
        answer = (wacc - wD * kD * (1 - tax)) / wE;
        break;
    default: // 2313
        // The after-tax cost over the pre-tax cost is 1 - tax, so the tax rate is one less that
        // ratio.
        answer = 1 - (wacc - wE * kE) / wD / kD;
        break;
    }
    // Back to percent, the unit of the displayed options.
    return answer * 100;
}

// A new problem as the problem window makes one.
void NewProblem(TestableCCC& t, CNameList& names, std::int16_t id, std::int16_t wording) {
    // BuildAnswers runs last, once the figures are drawn and formatted; the answer tests read the
    // marked option it produces.
    t.SetListObject(&names);
    t.setTemplateId(id);
    t.InitForVars();
    t.setProblemChoice(wording);
    t.FormatForVars();
    t.BuildAnswers();
}

// --- Calculation procedures -----------------------------------------------------------------

class CostOfCapitalProcedures : public test::MarovinTest {};

TEST_F(CostOfCapitalProcedures, HandFigures) {
    // Each entry gives a description, the static helper's float result, the value expected by hand
    // and a tolerance. For example CalcWACC with weights 30, 10, 60 and costs 5, 11, 16 gives 1.5
    // + 1.1 + 9.6 = 12.2, and 30 debt to 70 equity is 42.857 %.
    const test::HandFigure figures[] = {
        {"a 15% market over 5% bills", CCC::CalcDifference(15.0f, 5.0f), 10.0, 1e-6},
        {"$4.00 grown by 5%", CCC::CalcD1(4.0f, 0.05f), 4.2, 1e-6},
        {"$50 less 8% flotation", CCC::CalcNetOf(50.0f, 0.08f), 46.0, 1e-5},
        {"$4.20 on $46 plus 5% growth", CCC::CalcEquityRate(4.2f, 46.0f, 0.05f),
         4.2 / 46.0 * 100 + 5, 1e-4},
        {"13% over 5% bills and a 15% market", CCC::CalcBeta(13.0f, 5.0f, 15.0f), 0.8, 1e-6},
        {"an 8% coupon", CCC::CalcCoupon(0.08f), 80.0, 1e-4},
        {"a coupon equal to the yield is priced at par", CCC::CalcBondPrice(80.0f, 0.08f, 17),
         1000.0, 1e-2},
        {"a 5% coupon at 12% over 30 years", CCC::CalcBondPrice(50.0f, 0.12f, 30),
         BondPrice(0.12, 50, 30), 1e-2},
        {"$900 grossed up by 10%", CCC::CalcGrossPrice(900.0f, 0.1f), 1000.0, 1e-3},
        {"30% debt and 14% preferred leave 56% equity", CCC::CalcCapE(30.0f, 14.0f), 56.0, 1e-5},
        {"30% debt to 70% equity", CCC::CalcRatioPercent(30.0f, 70.0f), 300.0 / 7.0, 1e-4},
        {"30% at 5%, 10% at 11%, 60% at 16%", CCC::CalcWACC(30, 10, 60, 5, 11, 16), 1.5 + 1.1 + 9.6,
         1e-5},
    };
    test::ExpectHandFigures(figures);
}

// The platform's rate finds the one yield of every bond with a positive price, also where a
// Newton search from 10 % alone goes astray (a deep discount on a high coupon).
TEST_F(CostOfCapitalProcedures, TheBondYieldIsTheRootBisectionFinds) {
    // A yield of -1 marks a bond with no hand figure, checked only against bisection.
    struct Bond {
        double price;
        float coupon;
        std::int16_t years;
        double yield; // percent, where known by hand; otherwise only against bisection
    };
    // Par bonds give their coupon rate, such as 10 % and 8 %; {400, 1, 1} repays 1001 after a
    // year, so 1001 / 400 - 1 gives 150.25 %. {800, 200, 14} is the deep discount on a high coupon
    // the heading names.
    const Bond bonds[] = {
        {1000, 100, 10, 10.0}, {800, 200, 14, 25.28}, {1000, 80, 30, 8.0},
        {436.5, 50, 30, -1},   {2307, 120, 30, -1},   {950, 70, 3, -1},
        {400, 1, 1, 150.25},   {2400, 500, 30, -1},   {1200, 50, 5, -1},
    };
    for (const Bond& b : bonds) {
        SCOPED_TRACE(testing::Message() << b.price << " " << b.coupon << " " << b.years);
        const std::optional<double> r =
            CCC::BondYield(b.years, b.coupon, static_cast<float>(b.price));
        // An empty result ends the whole test here, since ASSERT returns from the test body.
        ASSERT_TRUE(r);
        // Bisection is given the same float-rounded price BondYield receives, so both solve
        // exactly the same equation.
        EXPECT_NEAR(*r, YieldByBisection(static_cast<float>(b.price), b.coupon, b.years), 1e-7);
        if (b.yield >= 0) {
            // The hand yields are in percent to two decimals, hence the scaling and the 0.005
            // tolerance.
            EXPECT_NEAR(*r * 100, b.yield, 0.005);
        }
    }
}

// --- The draw
// -------------------------------------------------------------------------------------

class CostOfCapitalDraw : public test::MarovinTest {
protected:
    CNameList names;
};

TEST_F(CostOfCapitalDraw, DrawsLieOnTheirGridsAndResultsFollowFromThem) {
    // 14 ids by 60 seeds, with each run seeded apart so that no two share a stream.
    for (std::int16_t id = kFirstId; id <= kLastId; ++id) {
        for (std::uint32_t seed = 1; seed <= 60; ++seed) {
            SCOPED_TRACE(testing::Message() << id << " seed " << seed);
            SeedRandom(seed * 31u + static_cast<std::uint32_t>(id));
            TestableCCC t;
            t.SetListObject(&names);
            t.setTemplateId(id);
            t.InitForVars();

            // Fourteen figures that every id draws; with the four draws below that depend on the
            // id they match the 14 + extra draws counted in EachIdTakesItsOwnNumberOfDraws.
            EXPECT_TRUE(OnGrid(t.m_TBill, 3, 7, 1));
            EXPECT_TRUE(OnGrid(t.m_MktRate, 12, 18, 0.01));
            EXPECT_TRUE(OnGrid(t.m_Beta, 0.5, 1.5, 0.01));
            EXPECT_TRUE(OnGrid(t.m_Growth, 3, 7, 0.01));
            EXPECT_TRUE(OnGrid(t.m_D0, 3, 6, 0.1));
            EXPECT_TRUE(OnGrid(t.m_Price, 25, 75, 0.125));
            EXPECT_TRUE(OnGrid(t.m_Mat, 3, 30, 1));
            EXPECT_TRUE(OnGrid(t.m_CouponRate, 5, 12, 0.01));
            EXPECT_TRUE(OnGrid(t.m_PreRate, 5, 12, 0.01));
            EXPECT_TRUE(OnGrid(t.m_CapD, 15, 45, 0.01));
            EXPECT_TRUE(OnGrid(t.m_OldDByE, 20, 60, 0.01));
            EXPECT_TRUE(OnGrid(t.m_PreCostD, 6, 10, 0.01));
            EXPECT_TRUE(OnGrid(t.m_CostP, 10, 12, 0.01));
            EXPECT_TRUE(OnGrid(t.m_CostE, 13, 20, 0.01));
            // The draws some ids take, 0 for the others.
            const bool flot = id == 2303 || id == 2304;
            // Every id from 2306 on draws a tax rate.
            const bool tax = id >= 2306;
            const bool debtFlot = id == 2307;
            const bool preferred = id == 2309;
            // An id that skips a draw must leave the field at exactly 0, which makes the formulas
            // below collapse: NPrice equals Price, and RateCD equals PreRate.
            EXPECT_TRUE(flot ? OnGrid(t.m_Flot, 5, 10, 0.01) : t.m_Flot == 0.0f);
            EXPECT_TRUE(tax ? OnGrid(t.m_TaxRate, 30, 50, 0.1) : t.m_TaxRate == 0.0f);
            EXPECT_TRUE(debtFlot ? OnGrid(t.m_DebtFlot, 5, 10, 0.01) : t.m_DebtFlot == 0.0f);
            EXPECT_TRUE(preferred ? OnGrid(t.m_CapP, 8, 20, 0.01) : t.m_CapP == 0.0f);

            // The results, each from the figures above.
            const double g = t.m_Growth / 100.0;
            // The premium is derived from the two drawn rates, never drawn itself.
            EXPECT_NEAR(t.m_Prem, t.m_MktRate - t.m_TBill, 1e-5);
            EXPECT_NEAR(t.m_D1, t.m_D0 * (1 + g), 1e-5);
            EXPECT_NEAR(t.m_NPrice, t.m_Price * (1 - t.m_Flot / 100.0), 1e-4);
            // The equity rate comes from the dividend-growth model on the net price.
            EXPECT_NEAR(t.m_EquityRate, (t.m_D1 / t.m_NPrice + g) * 100, 1e-4);
            // The project beta is whatever makes TBill + beta × Prem equal that equity rate, so it
            // is derived, not drawn; this is why it gets the range check further down.
            EXPECT_NEAR(t.m_TBill + t.m_ProjectBeta * t.m_Prem, t.m_EquityRate, 1e-4);
            // The coupon is in dollars on a $1000 par: a 9.25 % rate gives $92.50.
            EXPECT_NEAR(t.m_Coupon, t.m_CouponRate * 10, 1e-3);
            // The bond is priced at the drawn pre-tax rate, so that rate is its yield.
            EXPECT_NEAR(t.m_NetPrice, BondPrice(t.m_PreRate / 100.0, t.m_Coupon, t.m_Mat), 1e-2);
            // The market value is grossed up so that debt flotation taken off it leaves NetPrice.
            EXPECT_NEAR(t.m_MktValue * (1 - t.m_DebtFlot / 100.0), t.m_NetPrice, 1e-2);
            if (!debtFlot) {
                // With no debt flotation the two must be bit-for-bit equal, not just near.
                EXPECT_EQ(t.m_MktValue, t.m_NetPrice);
            }
            EXPECT_NEAR(t.m_RateCD, t.m_PreRate * (1 - t.m_TaxRate / 100.0), 1e-4);
            // Equity takes whatever debt and preferred leave.
            EXPECT_NEAR(t.m_CapE, 100 - t.m_CapD - t.m_CapP, 1e-4);
            // The debt-to-equity ratio in percent, e.g. 31.26 / 56.30 gives 55.52 %.
            EXPECT_NEAR(t.m_DByE, t.m_CapD / t.m_CapE * 100, 1e-3);
            EXPECT_NEAR(t.m_CostD, t.m_PreCostD * (1 - t.m_TaxRate / 100.0), 1e-4);
            // The weights are in percent, so the sum of products is divided by 100.
            EXPECT_NEAR(t.m_WACC,
                        (t.m_CapD * t.m_CostD + t.m_CapP * t.m_CostP + t.m_CapE * t.m_CostE) / 100,
                        1e-4);
            // The worksheet's bounds hold every drawn figure.
            EXPECT_GE(t.m_ProjectBeta, -1.0f);
            EXPECT_LE(t.m_ProjectBeta, 6.0f);
            EXPECT_GE(t.m_MktValue, 400.0f);
            EXPECT_LE(t.m_MktValue, 2400.0f);
        }
    }
    // No draw across all ids and seeds may raise a dialog.
    EXPECT_TRUE(dialogs.Shown().empty());
}

// The bill rate is a whole percent: the grid's 3.00 to 7.00 rounded, a half to the even side.
TEST_F(CostOfCapitalDraw, TheBillRateRoundsHalvesToEven) {
    struct Case {
        double cell; // of 401
        float rate;
    };
    // Cell c stands for 3.00 + c × 0.01 among the 401 grid values, so 50, 150, 250 and 350 are the
    // halves 3.50, 4.50, 5.50 and 6.50, which go to the even 4, 4, 6 and 6, while 49 and 151 fall
    // on either side.
    const Case cases[] = {{0, 3},   {49, 3},  {50, 4},  {150, 4},
                          {151, 5}, {250, 6}, {350, 6}, {400, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell);
        // A script of one value, so the draw after the bill rate fails.
        ScriptedRandom first({test::Cell(c.cell, 401)});
        ScopedRandomSource guard(first);
        TestableCCC t;
        t.setTemplateId(2300);
        // The script holds the one draw the bill rate takes; the next draw throws.
        EXPECT_ANY_THROW(t.InitForVars());
        // The bill rate is set before the next draw throws.
        EXPECT_EQ(t.m_TBill, c.rate);
    }
}

TEST_F(CostOfCapitalDraw, EachIdTakesItsOwnNumberOfDraws) {
    for (std::int16_t id = kFirstId; id <= kLastId; ++id) {
        SCOPED_TRACE(id);
        // Counts every draw made through it while the guard below keeps it installed.
        CountingRandom counting(7);
        ScopedRandomSource guard(counting);
        TestableCCC t;
        t.setTemplateId(id);
        t.InitForVars(); // no name tables: no name drawn
        // The conditions are booleans summed as 0 or 1: 2303 gives 15 draws, while 2307 (tax and
        // debt flotation) and 2309 (tax and preferred) each give 16.
        const int extra = (id == 2303 || id == 2304) + (id >= 2306) + (id == 2307) + (id == 2309);
        EXPECT_EQ(counting.draws, 14 + extra);
    }
}

// --- The answers
// ------------------------------------------------------------------------------------

class CostOfCapitalAnswers : public test::MarovinTest {
protected:
    CNameList names;
};

// The marked option is what a student works out from the figures the question shows, to the
// display's rounding.
TEST_F(CostOfCapitalAnswers, TheMarkedAnswerFollowsFromTheQuestion) {
    for (std::int16_t id = kFirstId; id <= kLastId; ++id) {
        TestableCCC probe;
        probe.setTemplateId(id);
        // Every wording an id has, as NumProbs reports it for a fresh instance.
        for (std::int16_t wording = 1; wording <= probe.NumProbs(); ++wording) {
            for (std::uint32_t seed = 1; seed <= 30; ++seed) {
                SCOPED_TRACE(testing::Message()
                             << id << " wording " << wording << " seed " << seed);
                // Mixes seed, id and wording so that each case draws its own figures.
                SeedRandom(seed * 7919u + static_cast<std::uint32_t>(id * 16 + wording));
                TestableCCC t;
                NewProblem(t, names, id, wording);
                // Read strips the '%' from the marked option's text.
                const double shown = Read(t.FormatAnswer(t.CorrectIdx()));
                // The option is rounded to hundredths of a percent, so it may sit up to 0.005 from
                // the exact figure; 1e-4 more absorbs float rounding of the inputs.
                EXPECT_NEAR(shown, AnswerFromShownFigures(t, id, wording), 0.005 + 1e-4);
            }
        }
    }
    EXPECT_TRUE(dialogs.Shown().empty());
}

TEST_F(CostOfCapitalAnswers, OptionsArePercentagesWithTwoDecimals) {
    TestableCCC t;
    t.setTemplateId(2313);
    t.m_Answers = {"38.5", "34.65", "42.35", "46.2"};
    // Options pads to two decimals and appends '%': "38.5" is shown as "38.50%".
    EXPECT_EQ(Options(t), (std::vector<std::string>{"38.50%", "34.65%", "42.35%", "46.20%"}));
}

TEST_F(CostOfCapitalAnswers, WordingCountsAndAnIdOutsideTheClass) {
    // Wording counts per id in order from 2300; every id has four options and writes the name
    // "CC1".
    const std::int16_t counts[] = {5, 3, 3, 3, 3, 8, 8, 8, 11, 6, 3, 3, 3, 3};
    for (std::int16_t id = kFirstId; id <= kLastId; ++id) {
        TestableCCC t;
        t.setTemplateId(id);
        EXPECT_EQ(t.NumProbs(), counts[id - kFirstId]) << id;
        EXPECT_EQ(t.numAns(), 4);
        EXPECT_EQ(t.Name(), "CC1");
    }
    EXPECT_TRUE(dialogs.Shown().empty());

    TestableCCC t;
    // 2314 lies outside the class: no wordings, an empty solution, an empty question and exactly
    // these two boxes, in this order.
    t.setTemplateId(2314);
    EXPECT_EQ(t.NumProbs(), 0);
    EXPECT_TRUE(IsEmpty(t.CorrectSolution()));
    t.setProblemChoice(1);
    EXPECT_EQ(t.GenerateQuestion(), "");
    EXPECT_EQ(dialogs.Shown(), (std::vector<Message>{{"Undefined local template", kProgramTitle},
                                                     {"CCC:CorrectSolution:  Unknown template",
                                                      "Marovin internal error", MsgButtons::Ok,
                                                      MsgIcon::Critical}}));
}

// --- The record
// -----------------------------------------------------------------------------------

template <typename T> using Stored = test::Stored<TestableCCC, T>;

const std::vector<Stored<std::int16_t>>& StoredIntegers() {
    // 16-bit fields and their byte offsets in the written block; they follow the last float at
    // 120, and the one at 128 ends the fixed part at 130.
    static const std::vector<Stored<std::int16_t>> fields = {
        {58, &TestableCCC::m_Mat},
        {124, &TestableCCC::m_CorpIdx},
        {126, &TestableCCC::m_ProbChoice},
        {128, &TestableCCC::m_CorrectIdx},
    };
    return fields;
}

const std::vector<Stored<float>>& StoredSingles() {
    // Floats every 4 bytes from offset 2, after the 16-bit id at 0; offset 58 holds the 16-bit
    // m_Mat, so the floats resume at 60.
    static const std::vector<Stored<float>> fields = {
        {2, &TestableCCC::m_TBill},        {6, &TestableCCC::m_MktRate},
        {10, &TestableCCC::m_Beta},        {14, &TestableCCC::m_Prem},
        {18, &TestableCCC::m_Growth},      {22, &TestableCCC::m_D0},
        {26, &TestableCCC::m_D1},          {30, &TestableCCC::m_Price},
        {34, &TestableCCC::m_NPrice},      {38, &TestableCCC::m_EquityRate},
        {42, &TestableCCC::m_ProjectBeta}, {46, &TestableCCC::m_Flot},
        {50, &TestableCCC::m_TaxRate},     {54, &TestableCCC::m_DebtFlot},
        {60, &TestableCCC::m_CouponRate},  {64, &TestableCCC::m_Coupon},
        {68, &TestableCCC::m_PreRate},     {72, &TestableCCC::m_NetPrice},
        {76, &TestableCCC::m_MktValue},    {80, &TestableCCC::m_RateCD},
        {84, &TestableCCC::m_CapD},        {88, &TestableCCC::m_CapP},
        {92, &TestableCCC::m_CapE},        {96, &TestableCCC::m_DByE},
        {100, &TestableCCC::m_OldDByE},    {104, &TestableCCC::m_PreCostD},
        {108, &TestableCCC::m_CostD},      {112, &TestableCCC::m_CostP},
        {116, &TestableCCC::m_CostE},      {120, &TestableCCC::m_WACC},
    };
    return fields;
}

using CostOfCapitalRecord = test::RecordTest;

TEST_F(CostOfCapitalRecord, TheBlockHoldsEachStoredFieldAtItsOffset) {
    TestableCCC t;
    t.setTemplateId(2307);
    // Distinct values 1.25, 2.75, 4.25, … make a field at the wrong offset show up as a mismatch.
    float k = 1.25f;
    for (const Stored<float>& s : StoredSingles()) {
        t.*s.field = k;
        k += 1.5f;
    }
    t.m_Mat = 17;
    t.m_CorpIdx = 9;
    t.m_ProbChoice = 6;
    t.m_CorrectIdx = 2;
    t.m_Answers = {"5.123", "4.61", "5.63", "6.66"};
    const auto [bytes, advanced] = test::WriteBlock(t);
    // The fixed 130 bytes, then the answers joined with '#': 5 + 4 + 4 + 4 characters plus four
    // separators make 21.
    ASSERT_EQ(bytes.size(), 130u + 21u);
    EXPECT_EQ(advanced, static_cast<std::int32_t>(bytes.size()));
    // The template id comes first, at offset 0.
    EXPECT_EQ(test::At<std::int16_t>(bytes, 0), 2307);
    test::ExpectStoredAtTheirOffsets(bytes, t, StoredIntegers());
    test::ExpectStoredAtTheirOffsets(bytes, t, StoredSingles());
    EXPECT_EQ(bytes.substr(130), "5.123#4.61#5.63#6.66#");
}

TEST_F(CostOfCapitalRecord, AProblemReadBackIsTheProblemWritten) {
    for (std::int16_t id = kFirstId; id <= kLastId; ++id) {
        SCOPED_TRACE(id);
        TestableCCC t;
        // 1 + id % 3 yields a wording from 1 to 3, which every id has.
        NewProblem(t, names, id, static_cast<std::int16_t>(1 + id % 3));
        t.setProblemChoice(static_cast<std::int16_t>(1 + id % 3));
        const std::string question = t.GenerateQuestion();

        TestableCCC back;
        back.SetListObject(&names);
        back.setTemplateId(id);
        // The tag passed is the name the template writes, and the check is that the reader
        // consumes the same length the writer wrote.
        EXPECT_TRUE(RoundTrip(t, back, "CC1")) << "the block read is as long as the block written";
        // Rebuilds the display strings from the figures read back, before the options and question
        // are compared.
        back.FormatForVars();
        EXPECT_EQ(back.templateId(), id);
        test::ExpectStoredAlike(back, t, StoredIntegers());
        test::ExpectStoredAlike(back, t, StoredSingles());
        EXPECT_EQ(back.m_Answers, t.m_Answers);
        EXPECT_EQ(Options(back), Options(t));
        EXPECT_EQ(back.GenerateQuestion(), question);
    }
    EXPECT_TRUE(dialogs.Shown().empty());
}

// --- The pages
// ------------------------------------------------------------------------------------

class CostOfCapitalPages : public test::ReferencePagesTest {};

TEST_F(CostOfCapitalPages, EachIdOpensItsHelpSectionAndTheTextPage) {
    // The error box the pages test expects for an unknown id.
    const auto box = [](const char* text) {
        return Message{text, "Marovin internal error", MsgButtons::Ok, MsgIcon::Critical};
    };
    // Ids that share a formula share an anchor; 2299 lies outside the class, gets empty pages and
    // raises both boxes.
    ExpectPagesByTemplateId<TestableCCC>({{2300, "cc.htm#eq1", "cc.htm"},
                                          {2301, "cc.htm#eq2", "cc.htm"},
                                          {2302, "cc.htm#eq2", "cc.htm"},
                                          {2303, "cc.htm#eq3", "cc.htm"},
                                          {2304, "cc.htm#eq3", "cc.htm"},
                                          {2305, "cc.htm#db1", "cc.htm"},
                                          {2306, "cc.htm#db1", "cc.htm"},
                                          {2307, "cc.htm#db2", "cc.htm"},
                                          {2308, "cc.htm#wc1", "cc.htm"},
                                          {2309, "cc.htm#wc2", "cc.htm"},
                                          {2310, "cc.htm#cs1", "cc.htm"},
                                          {2311, "cc.htm#cs1", "cc.htm"},
                                          {2312, "cc.htm#cs2", "cc.htm"},
                                          {2313, "cc.htm#cs3", "cc.htm"},
                                          {2299, "", ""}},
                                         {box("CC1:DisplayZavHelp: Unknown template id"),
                                          box("CC1:DisplayZavText: Unknown template id")});
}

} // namespace
} // namespace marovin::ccc_test
