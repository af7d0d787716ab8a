#include "templates/bonds/CIR.h"

#include "core/CNameList.h"
#include "core/ProblemRunner.h"
#include "platform/MarovinError.h"
#include "platform/Numbers.h"
#include "support/MarovinTest.h"
#include "support/TempFolder.h"
#include "templates/DrawTest.h"
#include "templates/OptionFigure.h"
#include "templates/PrintedFigure.h"
#include "templates/QuestionText.h"
#include "templates/RecordTest.h"
#include "templates/TestableCIR.h"

#include <array>
#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace marovin::cir_test {
namespace {

using test::Cell;
using test::CountingRandom;
using test::kTop;
using test::OnGrid;
using test::Options;
using test::RoundTrip;
using test::TestableCIR;
using Curve = CIR::Curve;

constexpr std::int16_t kFirstId = 1300;
constexpr std::int16_t kLastId = 1315;
constexpr std::size_t kPeriods = CIR::kPeriods;
const std::string kBuy = "Buy Treasury";
const std::string kSell = "Sell Treasury";

constexpr std::array<std::int16_t, 3> kArbitrageIds = {1308, 1309, 1310};

bool IsArbitrage(std::int16_t id) {
    return id >= 1308 && id <= 1310;
}

// Whether a rate is a whole number of hundredths of a percent, as a rounded rate must be.
bool InCents(float rate) {
    const double hundredths = rate * 100.0;
    return std::abs(hundredths - std::round(hundredths)) < 1e-3;
}

// What one unit paid after `periods` half-years is worth per unit now, at the annual rate.
double Growth(double annualRate, int periods) {
    return std::pow(1.0 + annualRate / 200.0, periods);
}

// A bond of `periods` half-years paying half its annual coupon each half-year, every payment
// valued at the spot rate of its date.
double PriceAtSpotRates(const Curve& spot, double annualCoupon, int periods) {
    const double c = annualCoupon / 2.0;
    double value = 0.0;
    for (int j = 0; j < periods; ++j) {
        value +=
            (j + 1 == periods ? c + 100.0 : c) / Growth(spot[static_cast<std::size_t>(j)], j + 1);
    }
    return value;
}

Curve CurveOf(std::initializer_list<float> rates) {
    Curve curve{};
    std::size_t i = 0;
    for (const float r : rates) {
        curve[i++] = r;
    }
    return curve;
}

// --- Calculations -----------------------------------------------------------------------------

class TermStructureCalculations : public test::MarovinTest {};

TEST_F(TermStructureCalculations, HandFigures) {
    const Curve spot3To55 = CurveOf({3.0f, 4.0f, 5.0f, 5.5f});
    const test::HandFigure figures[] = {
        {"spread of 8% over 6.5%", CIR::CalcYieldSpread(8.0f, 6.5f), 150.0, 1e-4},
        // The ratios to the hundredth of a percent: 23.0769, 123.0769, 9.2308.
        {"relative spread, 1.5 on 6.5", CIR::CalcRelativeSpread(8.0f, 6.5f), 23.08, 1e-5},
        {"ratio of 8 to 6.5", CIR::CalcRatioPercent(8.0f, 6.5f), 123.08, 1e-4},
        {"10% taxed at 30%", CIR::CalcAfterTaxYield(10.0f, 30.0f), 7.0, 1e-6},
        {"7% tax-free at 30%", CIR::CalcEquivTaxableYield(7.0f, 30.0f), 10.0, 1e-6},
        {"6.00% tax-free at 35.0%", CIR::CalcEquivTaxableYield(6.0f, 35.0f), 9.23, 1e-5},
        // 8.66% taxed at 25%: 6.495% exactly, a half that goes up.
        {"8.66% taxed at 25%", CIR::CalcAfterTaxYield(8.66f, 25.0f), 6.50, 1e-6},
        // 2.5 / 1.015 + 102.5 / 1.02^2 = 2.46305 + 98.51980.
        {"1-year Treasury, 5% coupon",
         CIR::CalcTreasuryPrice(1308, spot3To55, CurveOf({0.0f, 5.0f})), 100.98, 1e-4},
        // 3 / 1.015 + 3 / 1.02^2 + 103 / 1.025^3 = 2.95567 + 2.88351 + 95.64573.
        {"1.5-year Treasury, 6% coupon",
         CIR::CalcTreasuryPrice(1309, spot3To55, CurveOf({0.0f, 0.0f, 6.0f})), 101.48, 1e-4},
        // 2.5 / 1.015 + 2.5 / 1.02^2 + 2.5 / 1.025^3 + 102.5 / 1.0275^4 = 99.14696.
        {"2-year Treasury, 5% coupon",
         CIR::CalcTreasuryPrice(1310, spot3To55, CurveOf({0.0f, 0.0f, 0.0f, 5.0f})), 99.15, 1e-4},
    };
    test::ExpectHandFigures(figures);
    // Only the arbitrage ids offer a Treasury to price.
    const std::int16_t unpriced[] = {0, 1300, 1307, 1311, 1315, 2000};
    for (const std::int16_t id : unpriced) {
        EXPECT_EQ(CIR::CalcTreasuryPrice(id, spot3To55, CurveOf({5.0f, 5.0f, 5.0f, 5.0f})), 0.0f)
            << id;
    }
}

TEST_F(TermStructureCalculations, BootstrappedSpotRatesPriceEachParBondAt100) {
    struct Case {
        const char* what;
        Curve coupon;
        float firstSpot;
    };
    const Case cases[] = {
        {"flat at 5%", CurveOf({5, 5, 5, 5, 5, 5, 5}), 5.0f},
        {"rising, the first spot below the first coupon",
         CurveOf({4.5f, 5.0f, 5.5f, 5.9f, 6.2f, 6.4f, 6.55f}), 3.0f},
        {"steep and high", CurveOf({6.0f, 6.5f, 6.85f, 7.18f, 7.45f, 7.7f, 7.9f}), 4.0f},
        {"falling", CurveOf({7.0f, 6.6f, 6.3f, 6.1f, 6.0f, 5.95f, 5.9f}), 7.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Curve spot{};
        spot.fill(-1.0f);
        spot[0] = c.firstSpot;
        for (std::int16_t n = 1; n <= 6; ++n) {
            SCOPED_TRACE(n);
            CIR::CalcSpotRate(n, spot, c.coupon);
            EXPECT_NEAR(PriceAtSpotRates(spot, c.coupon[static_cast<std::size_t>(n)], n + 1), 100.0,
                        1e-3);
            EXPECT_EQ(spot[static_cast<std::size_t>(n) + 1], -1.0f) << "only its own period";
        }
        if (c.firstSpot == c.coupon[0] && c.coupon[1] == c.coupon[0]) {
            // A flat par curve is its own spot curve.
            for (std::size_t n = 0; n <= 6; ++n) {
                EXPECT_NEAR(spot[n], c.firstSpot, 1e-4) << n;
            }
        }
    }
    // The worked step: 3% and 4% spot rates under a 1.5-year par coupon of 6%.
    Curve spot = CurveOf({3.0f, 4.0f});
    CIR::CalcSpotRate(2, spot, CurveOf({0.0f, 0.0f, 6.0f}));
    EXPECT_NEAR(spot[2], 6.071997, 1e-4);
}

TEST_F(TermStructureCalculations, TheFirstPeriodStandsAlone) {
    // The six-month par bond pays everything at once: its spot rate is its coupon, and the
    // first forward rate starts today.
    Curve spot{};
    spot.fill(-1.0f);
    CIR::CalcSpotRate(0, spot, CurveOf({4.37f, 9.0f}));
    EXPECT_EQ(spot[0], 4.37f);
    EXPECT_EQ(spot[1], -1.0f);

    Curve forward{};
    forward.fill(-1.0f);
    CIR::CalcFwdRate(0, forward, CurveOf({2.83f, 9.0f}));
    EXPECT_EQ(forward[0], 2.83f);
    EXPECT_EQ(forward[1], -1.0f);
}

TEST_F(TermStructureCalculations, ForwardRatesCompoundToTheSpotRates) {
    const Curve spot = CurveOf({3.0f, 4.0f, 5.0f, 5.5f, 5.8f, 6.2f, 6.25f, 6.1f});
    Curve forward{};
    forward.fill(-1.0f);
    double compounded = 1.0;
    for (std::int16_t n = 0; n <= 7; ++n) {
        SCOPED_TRACE(n);
        const auto i = static_cast<std::size_t>(n);
        CIR::CalcFwdRate(n, forward, spot);
        EXPECT_EQ(forward[i + 1], -1.0f) << "only its own period";
        // Investing to period n and rolling over for one more half-year at the forward rate
        // gives what investing to period n + 1 gives.
        compounded *= Growth(forward[i], 1);
        EXPECT_NEAR(compounded / Growth(spot[i], n + 1), 1.0, 1e-6);
    }
    // 1.025^2 / 1.02 - 1, twice: the half-year after a 4% year at a 5% 1.5-year rate.
    EXPECT_NEAR(forward[2], 200.0 * (std::pow(1.025, 3) / std::pow(1.02, 2) - 1.0), 1e-4);
    EXPECT_NEAR(forward[1], 200.0 * (1.02 * 1.02 / 1.015 - 1.0), 1e-4);
}

TEST_F(TermStructureCalculations, APeriodOutsideTheCurvesIsAProgramFault) {
    Curve curve = CurveOf({3.0f, 4.0f});
    const std::int16_t outside[] = {-1, 20, 21};
    for (const std::int16_t element : outside) {
        SCOPED_TRACE(element);
        EXPECT_THROW(CIR::CalcSpotRate(element, curve, curve), MarovinError);
        EXPECT_THROW(CIR::CalcFwdRate(element, curve, curve), MarovinError);
    }
}

TEST_F(TermStructureCalculations, TheOfferedCouponAgainstTheParCouponDecides) {
    struct Case {
        std::int16_t id;
        std::size_t period;
    };
    for (const Case& c : {Case{1308, 1}, Case{1309, 2}, Case{1310, 3}}) {
        SCOPED_TRACE(c.id);
        // Every other period says the opposite, so a look at the wrong one shows.
        const Curve par = CurveOf({4.0f, 4.5f, 5.0f, 5.4f, 5.7f});
        Curve above = CurveOf({3.9f, 4.4f, 4.9f, 5.3f, 5.6f});
        Curve below = CurveOf({4.1f, 4.6f, 5.1f, 5.5f, 5.8f});
        above[c.period] = par[c.period] + 0.01f;
        below[c.period] = par[c.period] - 0.3f;
        // At par, a Treasury paying more than the par coupon is worth more than it costs.
        EXPECT_EQ(CIR::DecideArbitrage(c.id, par, above), kBuy);
        EXPECT_EQ(CIR::DecideArbitrage(c.id, par, below), kSell);
    }
    const Curve par = CurveOf({4.0f, 4.5f, 5.0f, 5.4f});
    const std::int16_t undecided[] = {0, 1300, 1307, 1311, 1315};
    for (const std::int16_t id : undecided) {
        EXPECT_EQ(CIR::DecideArbitrage(id, par, CurveOf({4.1f, 4.6f, 5.1f, 5.5f})), "") << id;
    }
}

// --- The draw ---------------------------------------------------------------------------------

// The draws of one problem in the order they are taken: the two yields, the tax rate, the first
// par coupon and its nineteen steps, the first spot rate, the twenty market-coupon offsets, and
// the five names.
struct Script {
    float bond;
    float treasury;
    float tax;
    float firstCoupon;
    float couponSteps; // the same draw for every step
    float firstSpot;
    float marketOffsets; // the same draw for every period
};

void Push(ScriptedRandom& draws, const Script& s) {
    for (const float d : {s.bond, s.treasury, s.tax, s.firstCoupon}) {
        draws.Push(d);
    }
    for (std::size_t i = 1; i < kPeriods; ++i) {
        draws.Push(s.couponSteps);
    }
    draws.Push(s.firstSpot);
    for (std::size_t i = 0; i < kPeriods; ++i) {
        draws.Push(s.marketOffsets);
    }
}

void PushNames(ScriptedRandom& draws) {
    for (const float d : {Cell(5, 146), Cell(7, 104), Cell(8, 87), Cell(13, 141), Cell(21, 140)}) {
        draws.Push(d);
    }
}

class TermStructureDraw : public test::MarovinTest {
protected:
    CNameList names;
};

TEST_F(TermStructureDraw, ScriptedDrawsLandOnTheEndsOfTheirLattices) {
    struct Case {
        const char* name;
        Script script;
        float bond;
        float treasury;
        float tax;
        float firstCoupon;
        float lastCoupon; // ten years: the first plus the nineteen steps
        float firstSpot;
        float marketOffset;
    };
    const Case cases[] = {
        {"all at the foot", {0, 0, 0, 0, 0, 0, 0}, 6.0f, 5.5f, 25.0f, 4.0f, 6.92f, 2.0f, -0.3f},
        {"all at the top",
         {kTop, kTop, kTop, kTop, kTop, kTop, kTop},
         14.0f,
         11.5f,
         35.0f,
         6.0f,
         10.41f,
         4.0f,
         0.3f},
        {"the least bond yield, the largest Treasury step",
         {0, kTop, 0, 0, 0, 0, 0},
         6.0f,
         3.5f,
         25.0f,
         4.0f,
         6.92f,
         2.0f,
         -0.3f},
        // Steps of 250 hundredths shared out: 41, 35, 31, ... 10, 362 in all.
        {"every lattice in its middle",
         {Cell(400, 801), Cell(100, 201), Cell(50, 101), Cell(100, 201), Cell(50, 101),
          Cell(100, 201), Cell(31, 61)},
         10.0f,
         8.5f,
         30.0f,
         5.0f,
         8.62f,
         3.0f,
         0.01f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedRandom draws;
        Push(draws, c.script);
        PushNames(draws);
        ScopedRandomSource guard(draws);
        TestableCIR t;
        t.SetListObject(&names);
        t.setTemplateId(1300);
        t.InitForVars();
        EXPECT_EQ(draws.Remaining(), 0u);

        EXPECT_FLOAT_EQ(t.m_BondYield, c.bond);
        EXPECT_FLOAT_EQ(t.m_TreasuryYield, c.treasury);
        EXPECT_FLOAT_EQ(t.m_TaxRate, c.tax);
        EXPECT_FLOAT_EQ(t.m_ParCoupon[0], c.firstCoupon);
        EXPECT_NEAR(t.m_ParCoupon[19], c.lastCoupon, 1e-4);
        EXPECT_FLOAT_EQ(t.m_SpotRate[0], c.firstSpot);
        for (std::size_t i = 0; i < kPeriods; ++i) {
            EXPECT_NEAR(t.m_MarketCoupon[i] - t.m_ParCoupon[i], c.marketOffset, 1e-5) << i;
        }
        EXPECT_EQ(t.m_NameIdx, 5);
        EXPECT_EQ(t.m_FemaleIdx, 7);
        EXPECT_EQ(t.m_MaleIdx, 8);
        EXPECT_EQ(t.m_CorpIdx, 13);
        EXPECT_EQ(t.m_MuniIdx, 21);
    }
}

// An arbitrage's decision holds across the precision of the printed rates: the Treasury's strips,
// valued at every printed spot rate moved half a hundredth of a percent against the decision, are
// still worth more than 100 for "Buy Treasury" (less for "Sell Treasury") by half a cent, so the
// worksheet's value to the cent never reads 100.00. A draw the printed rates leave open is drawn
// again: some one in seventy, never more than a few times. At seed 1205972 the fifth wording of
// 1308 once marked "Buy Treasury" for strips worth 100.005.
TEST_F(TermStructureDraw, AnArbitrageDecisionHoldsAcrossThePrintedRates) {
    int rounds = 0;
    int problems = 0;
    for (const std::int16_t id : {std::int16_t{1308}, std::int16_t{1309}, std::int16_t{1310}}) {
        for (std::uint32_t seed = 1; seed <= 400; ++seed) {
            SCOPED_TRACE(testing::Message() << id << " seed " << seed);
            SeedRandom(seed == 1 && id == 1308 ? 1205972u
                                               : seed * 613u + static_cast<std::uint32_t>(id));
            TestableCIR t;
            t.SetListObject(&names);
            t.setTemplateId(id);
            const ProblemText shown = RunNewProblem(t, seed == 1 && id == 1308 ? 5 : 1);
            const std::size_t last = static_cast<std::size_t>(id - 1307);
            const double c = test::PrintedFigure(t.m_MarketCouponText[last]) / 2.0;
            ASSERT_NE(shown.question.find(t.m_MarketCouponText[last]), std::string::npos);
            const auto valued = [&](double move) {
                double value = 0.0;
                for (std::size_t j = 0; j <= last; ++j) {
                    const double rate = test::PrintedFigure(t.m_SpotRateText[j]) + move;
                    const double periods = static_cast<double>(j) + 1.0;
                    value +=
                        (c + (j == last ? 100.0 : 0.0)) / std::pow(1.0 + rate / 200.0, periods);
                }
                return value;
            };
            const std::string marked = shown.options[static_cast<std::size_t>(shown.correctIdx)];
            if (marked == "Buy Treasury") {
                EXPECT_GE(valued(0.005), 100.005) << shown.question;
            } else {
                EXPECT_EQ(marked, "Sell Treasury");
                EXPECT_LE(valued(-0.005), 99.995) << shown.question;
            }
            EXPECT_NE(FixedText(t.m_TreasuryPrice, 2), "100.00") << shown.question;
            EXPECT_GE(t.m_DrawRounds, 1);
            EXPECT_LE(t.m_DrawRounds, 5);
            rounds += t.m_DrawRounds;
            ++problems;
        }
    }
    EXPECT_LT(rounds, problems + problems / 10);
}

TEST_F(TermStructureDraw, TheMiddleProblemWorkedByHand) {
    ScriptedRandom draws;
    Push(draws, {Cell(400, 801), Cell(100, 201), Cell(50, 101), Cell(100, 201), Cell(50, 101),
                 Cell(100, 201), Cell(31, 61)});
    ScopedRandomSource guard(draws);
    TestableCIR t;
    t.setTemplateId(1308);
    t.InitForVars();

    // 10.00% against 8.50%, taxed at 30.0%: 17.647, 117.647 and 14.286 to the hundredth.
    EXPECT_NEAR(t.m_YieldSpreadBP, 150.0, 1e-3);
    EXPECT_NEAR(t.m_RelativeSpread, 17.65, 1e-5);
    EXPECT_NEAR(t.m_YieldRatio, 117.65, 1e-4);
    EXPECT_NEAR(t.m_AfterTaxYield, 7.0, 1e-5);
    EXPECT_NEAR(t.m_EquivTaxableYield, 14.29, 1e-5);
    // Par coupons 5.00, 5.41, 5.76 on a 3.00% six-month rate: 2.705 / 1.015 = 2.66502 of the
    // 1-year bond is paid in six months, so 1 + s/200 = (102.705 / 97.33498)^(1/2).
    EXPECT_FLOAT_EQ(t.m_ParCoupon[1], 5.41f);
    EXPECT_FLOAT_EQ(t.m_ParCoupon[2], 5.76f);
    EXPECT_FLOAT_EQ(t.m_SpotRate[1], 5.44f);
    EXPECT_FLOAT_EQ(t.m_SpotRate[2], 5.79f);
    // 1.0272^2 / 1.015 - 1, twice.
    EXPECT_FLOAT_EQ(t.m_ForwardRate[0], 3.0f);
    EXPECT_FLOAT_EQ(t.m_ForwardRate[1], 7.91f);
    // The 1-year Treasury pays 5.42: 2.71 / 1.015 + 102.71 / 1.0272^2 = 2.66995 + 97.34255.
    EXPECT_FLOAT_EQ(t.m_MarketCoupon[1], 5.42f);
    EXPECT_NEAR(t.m_TreasuryPrice, 100.01, 1e-4);
    // Worth 100.01 at the spot rates and bought at 100: buy it and sell the strips.
    EXPECT_EQ(t.m_ArbitrageAnswer, kBuy);
}

TEST_F(TermStructureDraw, ASpreadOfFiftySixBasisPointsIsNotRounded) {
    // 6.00 against 5.44: the two singles differ by a hair under 0.56.
    ScriptedRandom draws;
    Push(draws, {0, Cell(6, 201), 0, 0, 0, 0, 0});
    ScopedRandomSource guard(draws);
    TestableCIR t;
    t.setTemplateId(1300);
    t.InitForVars();
    EXPECT_FLOAT_EQ(t.m_TreasuryYield, 5.44f);
    EXPECT_LT(t.m_YieldSpreadBP, 56.0f);
    EXPECT_GT(t.m_YieldSpreadBP, 55.99998f);
    EXPECT_EQ(GeneralText(t.m_YieldSpreadBP), "55.99999");
}

TEST_F(TermStructureDraw, AMarketCouponNeverEqualsItsParCoupon) {
    // Offsets of -0.01, 0 and +0.01 in turn: the 0 becomes +0.05.
    ScriptedRandom draws;
    for (const float d : {0.0f, 0.0f, 0.0f, 0.0f}) {
        draws.Push(d);
    }
    for (std::size_t i = 1; i < kPeriods; ++i) {
        draws.Push(0);
    }
    draws.Push(0);
    const std::array<float, 3> offsetDraws = {Cell(29, 61), Cell(30, 61), Cell(31, 61)};
    const std::array<double, 3> offsets = {-0.01, 0.05, 0.01};
    for (std::size_t i = 0; i < kPeriods; ++i) {
        draws.Push(offsetDraws[i % 3]);
    }
    ScopedRandomSource guard(draws);
    TestableCIR t;
    t.setTemplateId(1308);
    t.InitForVars();
    for (std::size_t i = 0; i < kPeriods; ++i) {
        EXPECT_NEAR(t.m_MarketCoupon[i] - t.m_ParCoupon[i], offsets[i % 3], 1e-5) << i;
    }
    // The 1-year Treasury had the zero offset: it pays more than par and is bought.
    EXPECT_EQ(t.m_ArbitrageAnswer, kBuy);
}

TEST_F(TermStructureDraw, WithoutNameTablesNoNameIsDrawn) {
    ScriptedRandom draws;
    Push(draws, {kTop, kTop, kTop, kTop, kTop, kTop, kTop});
    ScopedRandomSource guard(draws);
    TestableCIR t;
    t.setTemplateId(1304);
    t.InitForVars();
    EXPECT_EQ(draws.Remaining(), 0u);
    EXPECT_EQ(t.m_NameIdx, 0);
    EXPECT_EQ(t.m_FemaleIdx, 0);
    EXPECT_EQ(t.m_MaleIdx, 0);
    EXPECT_EQ(t.m_CorpIdx, 0);
    EXPECT_EQ(t.m_MuniIdx, 0);
}

// Everything a seeded problem holds, checked against its inputs and against the rules of the
// curves: lattices, rising par coupons, spot rates that price the par bonds, forward rates that
// compound to the spot rates, market coupons that never sit on par.
void ExpectASoundProblem(const TestableCIR& t, std::int16_t id) {
    EXPECT_TRUE(OnGrid(t.m_BondYield, 6.0, 14.0, 0.01)) << t.m_BondYield;
    EXPECT_TRUE(OnGrid(t.m_BondYield - t.m_TreasuryYield, 0.5, 2.5, 0.01)) << t.m_TreasuryYield;
    EXPECT_TRUE(OnGrid(t.m_TaxRate, 25.0, 35.0, 0.1)) << t.m_TaxRate;
    const double b = t.m_BondYield;
    const double y = t.m_TreasuryYield;
    const double tax = t.m_TaxRate / 100.0;
    EXPECT_NEAR(t.m_YieldSpreadBP, (b - y) * 100.0, 1e-3);
    // The ratios are rounded to the hundredth of a percent their options show.
    constexpr double kHalfHundredth = 0.005 + 1e-5;
    EXPECT_NEAR(t.m_RelativeSpread, (b - y) / y * 100.0, kHalfHundredth);
    EXPECT_NEAR(t.m_YieldRatio, b / y * 100.0, kHalfHundredth);
    EXPECT_NEAR(t.m_AfterTaxYield, b * (1.0 - tax), kHalfHundredth);
    EXPECT_NEAR(t.m_EquivTaxableYield, b / (1.0 - tax), kHalfHundredth);

    EXPECT_TRUE(OnGrid(t.m_ParCoupon[0], 4.0, 6.0, 0.01)) << t.m_ParCoupon[0];
    EXPECT_TRUE(OnGrid(t.m_SpotRate[0], 2.0, 4.0, 0.01)) << t.m_SpotRate[0];
    EXPECT_EQ(t.m_ForwardRate[0], t.m_SpotRate[0]);
    for (std::size_t i = 0; i < kPeriods; ++i) {
        SCOPED_TRACE(testing::Message() << "period " << i);
        if (i > 0) {
            const double step = t.m_ParCoupon[i] - t.m_ParCoupon[i - 1];
            EXPECT_GT(t.m_ParCoupon[i], t.m_ParCoupon[i - 1]);
            const double shares = static_cast<double>(i) + 5.0;
            EXPECT_TRUE(OnGrid(step, std::floor(200.0 / shares) / 100.0,
                               std::floor(300.0 / shares) / 100.0, 0.01))
                << step;
            EXPECT_TRUE(InCents(t.m_SpotRate[i])) << t.m_SpotRate[i];
            EXPECT_TRUE(InCents(t.m_ForwardRate[i])) << t.m_ForwardRate[i];
            // The par bond of the period, priced at spot rates each rounded to a hundredth: off
            // 100 by no more than that rounding moves its last payment.
            const int periods = static_cast<int>(i) + 1;
            EXPECT_NEAR(PriceAtSpotRates(t.m_SpotRate, t.m_ParCoupon[i], periods), 100.0,
                        0.003 * periods);
            const double rolled = Growth(t.m_SpotRate[i - 1], periods - 1) *
                                  Growth(t.m_ForwardRate[i], 1) / Growth(t.m_SpotRate[i], periods);
            EXPECT_NEAR(rolled, 1.0, 3e-5);
        }
        EXPECT_NE(t.m_MarketCoupon[i], t.m_ParCoupon[i]);
        EXPECT_TRUE(OnGrid(t.m_MarketCoupon[i] - t.m_ParCoupon[i], -0.3, 0.3, 0.01))
            << t.m_MarketCoupon[i] << " against " << t.m_ParCoupon[i];
    }
    EXPECT_TRUE(t.m_ParCoupon[19] >= 6.92f - 1e-4f && t.m_ParCoupon[19] <= 10.41f + 1e-4f)
        << t.m_ParCoupon[19];

    if (IsArbitrage(id)) {
        const auto k = static_cast<std::size_t>(id - 1307);
        EXPECT_NEAR(t.m_TreasuryPrice,
                    PriceAtSpotRates(t.m_SpotRate, t.m_MarketCoupon[k], static_cast<int>(k) + 1),
                    0.0051);
        EXPECT_EQ(t.m_ArbitrageAnswer, t.m_MarketCoupon[k] > t.m_ParCoupon[k] ? kBuy : kSell);
    } else {
        EXPECT_EQ(t.m_TreasuryPrice, 0.0f);
        EXPECT_EQ(t.m_ArbitrageAnswer, "");
    }
    EXPECT_TRUE(t.m_NameIdx >= 0 && t.m_NameIdx < 146) << t.m_NameIdx;
    EXPECT_TRUE(t.m_FemaleIdx >= 0 && t.m_FemaleIdx < 104) << t.m_FemaleIdx;
    EXPECT_TRUE(t.m_MaleIdx >= 0 && t.m_MaleIdx < 87) << t.m_MaleIdx;
    EXPECT_TRUE(t.m_CorpIdx >= 0 && t.m_CorpIdx < 141) << t.m_CorpIdx;
    EXPECT_TRUE(t.m_MuniIdx >= 0 && t.m_MuniIdx < 140) << t.m_MuniIdx;
}

TEST_F(TermStructureDraw, SeededProblemsAreSoundAndAlikeForEveryId) {
    constexpr std::uint32_t kSeeds = 60;
    int buys = 0;
    int arbitrageProblems = 0;
    for (std::uint32_t seed = 1; seed <= kSeeds && !HasFailure(); ++seed) {
        // The id picks only the question: a seed gives the same problem to all sixteen, but for
        // an arbitrage whose printed rates leave the decision open, which draws its curves again
        // (each time twenty par coupons, a spot rate and twenty market coupons).
        std::vector<Curve> firstCurves;
        for (std::int16_t id = kFirstId; id <= kLastId; ++id) {
            SCOPED_TRACE(testing::Message() << "id " << id << ", seed " << seed);
            CountingRandom source(seed * 7919u);
            ScopedRandomSource guard(source);
            TestableCIR t;
            t.SetListObject(&names);
            t.setTemplateId(id);
            t.InitForVars();
            // Two yields, the tax rate, twenty par coupons, a spot rate, twenty market coupons,
            // and five names.
            EXPECT_EQ(source.draws, 49 + 41 * (t.m_DrawRounds - 1));
            ExpectASoundProblem(t, id);
            // The yields and the tax rate went before the curves, the names after them.
            const std::vector<Curve> curves = {
                t.m_ParCoupon, t.m_SpotRate, t.m_ForwardRate, t.m_MarketCoupon,
                CurveOf({t.m_BondYield, t.m_TreasuryYield, t.m_TaxRate,
                         static_cast<float>(t.m_MuniIdx)})};
            if (id == kFirstId) {
                firstCurves = curves;
            }
            if (t.m_DrawRounds == 1) {
                EXPECT_EQ(curves, firstCurves);
            }
            if (IsArbitrage(id)) {
                ++arbitrageProblems;
                buys += t.m_ArbitrageAnswer == kBuy ? 1 : 0;
            }
        }
    }
    // Offsets above par take 30 of the 61 steps, and the zero one moves above too: about half
    // the Treasuries are to be bought.
    EXPECT_NEAR(buys, arbitrageProblems * 31 / 61, 25);
    EXPECT_TRUE(dialogs.Shown().empty());
}

// --- The class --------------------------------------------------------------------------------

class TermStructureClass : public test::MarovinTest {};

TEST_F(TermStructureClass, ANewObjectIsBlankWithFourOptions) {
    TestableCIR t;
    EXPECT_EQ(t.Name(), "IR1");
    EXPECT_EQ(t.templateId(), 0);
    EXPECT_EQ(t.numAns(), 4);
    EXPECT_EQ(t.m_BondYield, 0.0f);
    EXPECT_EQ(t.m_SpotRate, Curve{});
    EXPECT_EQ(t.m_TreasuryPrice, 0.0f);
    EXPECT_EQ(t.m_ArbitrageAnswer, "");
    EXPECT_EQ(t.WorksheetGrid(), nullptr);
}

TEST_F(TermStructureClass, TheOptionCountFollowsTheLastIdSet) {
    struct Step {
        std::int16_t id;
        std::int16_t numAns;
    };
    TestableCIR t;
    for (const Step& s : {Step{1309, 2}, Step{1311, 4}, Step{1308, 2}, Step{1310, 2}, Step{1307, 4},
                          Step{1300, 4}, Step{1310, 2}, Step{1316, 4}}) {
        t.setTemplateId(s.id);
        EXPECT_EQ(t.templateId(), s.id);
        EXPECT_EQ(t.numAns(), s.numAns) << "after id " << s.id;
    }
}

TEST_F(TermStructureClass, EachIdHasItsWordings) {
    for (int id = 1290; id <= 1325; ++id) {
        SCOPED_TRACE(id);
        dialogs.Clear();
        TestableCIR t;
        t.setTemplateId(static_cast<std::int16_t>(id));
        EXPECT_EQ(CIR::Serves(static_cast<std::int16_t>(id)), id >= kFirstId && id <= kLastId);
        if (id >= 1311 && id <= 1313) {
            EXPECT_EQ(t.NumProbs(), 9);
        } else if (id >= kFirstId && id <= kLastId) {
            EXPECT_EQ(t.NumProbs(), 5);
        } else {
            EXPECT_EQ(t.NumProbs(), 0);
            EXPECT_EQ(dialogs.Shown(), (std::vector<Message>{{"IR1:NumProbs: Unknown template id",
                                                              "Marovin internal error",
                                                              MsgButtons::Ok, MsgIcon::Critical}}));
            continue;
        }
        EXPECT_TRUE(dialogs.Shown().empty());
    }
}

// --- Answers ----------------------------------------------------------------------------------

// A problem with a different value in every field and every period, so that a field answered,
// written or read in another's place shows. The values need not agree with each other.
void SetProblem(TestableCIR& t) {
    t.m_BondYield = 9.37f;
    t.m_TreasuryYield = 7.81f;
    t.m_YieldSpreadBP = 156.0001f;
    t.m_RelativeSpread = 19.97439f;
    t.m_YieldRatio = 119.9744f;
    t.m_TaxRate = 31.7f;
    t.m_AfterTaxYield = 6.39971f;
    t.m_EquivTaxableYield = 13.72255f;
    for (std::size_t i = 0; i < kPeriods; ++i) {
        const auto n = static_cast<float>(i);
        t.m_SpotRate[i] = 3.11f + 0.29f * n;
        t.m_ParCoupon[i] = 4.23f + 0.31f * n;
        t.m_ForwardRate[i] = 3.47f + 0.37f * n;
        t.m_MarketCoupon[i] = 4.05f + 0.33f * n;
    }
    t.m_TreasuryPrice = 100.47f;
    t.m_ArbitrageAnswer = kSell;
    t.m_NameIdx = 17;
    t.m_FemaleIdx = 7;
    t.m_MaleIdx = 8;
    t.m_CorpIdx = 3;
    t.m_MuniIdx = 139;
}

// The number each id asks for, of the problem above.
struct NumberAnswer {
    std::int16_t id;
    float TestableCIR::*field; // or the curve below
    Curve TestableCIR::*curve;
    std::size_t period;
};

const std::vector<NumberAnswer>& NumberAnswers() {
    static const std::vector<NumberAnswer> answers = {
        {1300, &TestableCIR::m_YieldSpreadBP, nullptr, 0},
        {1301, &TestableCIR::m_RelativeSpread, nullptr, 0},
        {1302, &TestableCIR::m_YieldRatio, nullptr, 0},
        {1303, &TestableCIR::m_AfterTaxYield, nullptr, 0},
        {1304, &TestableCIR::m_EquivTaxableYield, nullptr, 0},
        {1305, nullptr, &TestableCIR::m_SpotRate, 2},    // 1.5 years
        {1306, nullptr, &TestableCIR::m_SpotRate, 3},    // 2 years
        {1307, nullptr, &TestableCIR::m_SpotRate, 4},    // 2.5 years
        {1311, nullptr, &TestableCIR::m_ForwardRate, 2}, // one year from now
        {1312, nullptr, &TestableCIR::m_ForwardRate, 3}, // 1.5 years from now
        {1313, nullptr, &TestableCIR::m_ForwardRate, 5}, // 2.5 years from now
        {1314, nullptr, &TestableCIR::m_SpotRate, 2},
        {1315, nullptr, &TestableCIR::m_SpotRate, 3},
    };
    return answers;
}

float Expected(const TestableCIR& t, const NumberAnswer& a) {
    return a.field ? t.*a.field : (t.*a.curve)[a.period];
}

class TermStructureAnswers : public test::MarovinTest {};

TEST_F(TermStructureAnswers, EachIdAnswersWithItsResult) {
    for (const NumberAnswer& a : NumberAnswers()) {
        SCOPED_TRACE(a.id);
        TestableCIR t;
        SetProblem(t);
        t.setTemplateId(a.id);
        const Variant correct = t.CorrectSolution();
        ASSERT_TRUE(std::holds_alternative<float>(correct));
        EXPECT_EQ(std::get<float>(correct), Expected(t, a));
    }
    for (const std::int16_t id : kArbitrageIds) {
        SCOPED_TRACE(id);
        for (const std::string& action : {kBuy, kSell}) {
            TestableCIR t;
            SetProblem(t);
            t.m_ArbitrageAnswer = action;
            t.setTemplateId(id);
            const Variant correct = t.CorrectSolution();
            ASSERT_TRUE(std::holds_alternative<std::string>(correct));
            EXPECT_EQ(std::get<std::string>(correct), action);
        }
    }
    EXPECT_TRUE(dialogs.Shown().empty());
}

TEST_F(TermStructureAnswers, OptionsShowTheUnitOfTheirId) {
    // Spreads in whole basis points, every rate to the hundredth of a percent, the action as it
    // is.
    const test::ShownOption cases[] = {
        {1300, "55.99999", "56 basis points"},
        {1300, "150", "150 basis points"},
        {1300, "249.9999", "250 basis points"},
        {1300, "43.2", "43 basis points"},
        {1301, "17.64706", "17.65%"},
        {1302, "117.6471", "117.65%"},
        {1303, "7", "7.00%"},
        {1304, "14.28571", "14.29%"},
        {1305, "6.071997", "6.07%"},
        {1307, "5.5", "5.50%"},
        {1311, "7.014701", "7.01%"},
        {1313, "10.1", "10.10%"},
        {1315, "6.238", "6.24%"},
        {1308, "Buy Treasury", "Buy Treasury"},
        {1309, "Sell Treasury", "Sell Treasury"},
        {1310, "Buy Treasury", "Buy Treasury"},
    };
    test::ExpectOptionsShown<TestableCIR>(cases, {"7", "", "", ""}, 1);
    EXPECT_TRUE(dialogs.Shown().empty());
}

TEST_F(TermStructureAnswers, IdsOutsideTheClassAreReported) {
    const std::int16_t outside[] = {0, 1299, 1316, 2000};
    for (const std::int16_t id : outside) {
        SCOPED_TRACE(id);
        dialogs.Clear();
        TestableCIR t;
        SetProblem(t);
        t.setTemplateId(id);
        t.m_Answers = {"1", "2", "3", "4"};
        EXPECT_TRUE(IsEmpty(t.CorrectSolution()));
        EXPECT_EQ(t.FormatAnswer(0), "");
        EXPECT_EQ(dialogs.Shown(), (std::vector<Message>{{"CIR:CorrectSolution:  Unknown template",
                                                          "Marovin internal error", MsgButtons::Ok,
                                                          MsgIcon::Critical},
                                                         {"Incorrect template", "Marovin"}}));
    }
}

TEST_F(TermStructureAnswers, TheWrongActionIsTheOtherOne) {
    struct Case {
        std::int16_t correctAns;
        std::string correct;
        AnswerSlots after;
    };
    const Case cases[] = {
        {0, kSell, {kSell, kBuy, "", ""}},
        {0, kBuy, {kBuy, kSell, "", ""}},
        {1, kBuy, {kSell, kBuy, "", ""}},
        {1, kSell, {kBuy, kSell, "", ""}},
    };
    for (const std::int16_t id : kArbitrageIds) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << id << ": " << c.correct << " in " << c.correctAns);
            ScriptedRandom noDraws; // the shared maker would draw; the action needs none
            ScopedRandomSource guard(noDraws);
            TestableCIR t;
            t.setTemplateId(id);
            AnswerSlots values;
            values[static_cast<std::size_t>(c.correctAns)] = c.correct;
            t.AssignIncorrectSolutions(values, c.correctAns);
            EXPECT_EQ(values, c.after);
        }
    }
}

TEST_F(TermStructureAnswers, ArbitrageOffersBuyAndSellInEitherOrder) {
    constexpr int kProblemsPerId = 150;
    std::array<int, 2> correctIn{};
    for (const std::int16_t id : kArbitrageIds) {
        for (int k = 0; k < kProblemsPerId; ++k) {
            SCOPED_TRACE(testing::Message() << "id " << id << ", problem " << k);
            TestableCIR t;
            t.setTemplateId(id);
            t.InitForVars();
            t.BuildAnswers();
            ASSERT_EQ(t.numAns(), 2);
            ASSERT_TRUE(t.CorrectIdx() == 0 || t.CorrectIdx() == 1) << t.CorrectIdx();
            ++correctIn[static_cast<std::size_t>(t.CorrectIdx())];
            const std::vector<std::string> options = Options(t);
            EXPECT_EQ(std::set<std::string>(options.begin(), options.end()),
                      (std::set<std::string>{kBuy, kSell}));
            const auto period = static_cast<std::size_t>(id - 1307);
            EXPECT_EQ(options[static_cast<std::size_t>(t.CorrectIdx())],
                      t.m_MarketCoupon[period] > t.m_ParCoupon[period] ? kBuy : kSell);
            EXPECT_EQ(t.Answers()[2], "");
            EXPECT_EQ(t.Answers()[3], "");
        }
    }
    // 450 problems: half each is 225, give or take about 11.
    for (const int count : correctIn) {
        EXPECT_NEAR(count, 3 * kProblemsPerId / 2, 55);
    }
    EXPECT_TRUE(dialogs.Shown().empty());
}

TEST_F(TermStructureAnswers, TheCorrectOptionIsTheResultRoundedOnce) {
    constexpr int kProblemsPerId = 40;
    std::array<int, 4> correctIn{};
    for (const NumberAnswer& a : NumberAnswers()) {
        for (int k = 0; k < kProblemsPerId; ++k) {
            SCOPED_TRACE(testing::Message() << "id " << a.id << ", problem " << k);
            TestableCIR t;
            t.setTemplateId(a.id);
            t.InitForVars();
            t.BuildAnswers();
            ASSERT_GE(t.CorrectIdx(), 0);
            ASSERT_LT(t.CorrectIdx(), 4);
            ++correctIn[static_cast<std::size_t>(t.CorrectIdx())];
            EXPECT_EQ(t.FormatAnswer(t.CorrectIdx()),
                      test::OptionOnce(*test::FormOf(a.id), Expected(t, a)));
            const std::vector<std::string> options = Options(t);
            EXPECT_EQ(std::set<std::string>(options.begin(), options.end()).size(), 4u);
        }
    }
    // 520 problems: a quarter each is 130, give or take about 10.
    for (const int count : correctIn) {
        EXPECT_NEAR(count, 130, 50);
    }
    EXPECT_TRUE(dialogs.Shown().empty());
}

// --- The record -------------------------------------------------------------------------------

// The block as its byte layout reads: little-endian integers and singles, texts closed by "#".
class Block {
public:
    Block& Integer(std::int16_t v) { return Raw(&v, sizeof v); }
    Block& Single(float v) { return Raw(&v, sizeof v); }
    Block& Text(const std::string& text) {
        bytes += text + "#";
        return *this;
    }
    std::string bytes;

private:
    Block& Raw(const void* v, std::size_t size) {
        bytes.append(static_cast<const char*>(v), size);
        return *this;
    }
};

// 2 + 8 x 4 + 20 x 16 + 5 x 2 + 2 + 2: everything but the texts.
constexpr std::size_t kFixedBytes = 368;

std::string ExpectedBlock(const TestableCIR& t) {
    Block b;
    b.Integer(t.templateId());
    for (const float v : {t.m_BondYield, t.m_TreasuryYield, t.m_YieldSpreadBP, t.m_RelativeSpread,
                          t.m_YieldRatio, t.m_TaxRate, t.m_AfterTaxYield, t.m_EquivTaxableYield}) {
        b.Single(v);
    }
    for (std::size_t i = 0; i < kPeriods; ++i) {
        b.Single(t.m_SpotRate[i])
            .Single(t.m_ParCoupon[i])
            .Single(t.m_ForwardRate[i])
            .Single(t.m_MarketCoupon[i]);
    }
    b.Text(t.m_ArbitrageAnswer);
    for (const std::int16_t v : {t.m_NameIdx, t.m_FemaleIdx, t.m_MaleIdx, t.m_CorpIdx, t.m_MuniIdx,
                                 t.m_ProbChoice, t.m_CorrectIdx}) {
        b.Integer(v);
    }
    for (std::int16_t a = 0; a < t.numAns(); ++a) {
        b.Text(t.m_Answers[static_cast<std::size_t>(a)]);
    }
    return b.bytes;
}

using TermStructureRecord = test::RecordTest;

TEST_F(TermStructureRecord, TheBlockIsLaidOutFieldByField) {
    struct Case {
        std::int16_t id;
        std::string action;
        std::int16_t correctIdx;
        AnswerSlots answers;
        std::string texts; // every text of the block, in order
    };
    const Case cases[] = {
        {1309, kBuy, 1, {kSell, kBuy, "", ""}, "Buy Treasury#Sell Treasury#Buy Treasury#"},
        {1302, "", 2, {"143.9", "95.9", "119.9744", "83.9"}, "#143.9#95.9#119.9744#83.9#"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        TestableCIR t;
        SetProblem(t);
        t.setTemplateId(c.id);
        t.m_ArbitrageAnswer = c.action;
        t.m_ProbChoice = 4;
        t.m_CorrectIdx = c.correctIdx;
        t.m_Answers = c.answers;
        const std::string bytes = test::WriteBlock(t).bytes;
        EXPECT_EQ(bytes.size(), kFixedBytes + c.texts.size());
        EXPECT_EQ(bytes, ExpectedBlock(t));
        // The action sits between the curves and the names.
        EXPECT_EQ(bytes.substr(354, c.action.size() + 1), c.action + "#");
    }
}

TEST_F(TermStructureRecord, AProblemReadBackIsTheProblemWritten) {
    for (std::int16_t id = kFirstId; id <= kLastId; ++id) {
        SCOPED_TRACE(id);
        TestableCIR t =
            test::DrawProblem<TestableCIR>(names, id, static_cast<std::int16_t>(1 + id % 5));
        t.FormatForVars();

        TestableCIR back;
        back.SetListObject(&names);
        back.setTemplateId(id);
        EXPECT_TRUE(RoundTrip(t, back, "IR1")) << "the block read is as long as the block written";
        back.FormatForVars();

        EXPECT_EQ(ExpectedBlock(back), ExpectedBlock(t));
        EXPECT_EQ(back.templateId(), id);
        EXPECT_EQ(back.numAns(), IsArbitrage(id) ? 2 : 4);
        EXPECT_EQ(back.m_ArbitrageAnswer, t.m_ArbitrageAnswer);
        EXPECT_EQ(back.m_MuniIdx, t.m_MuniIdx);
        EXPECT_EQ(Options(back), Options(t));
        EXPECT_EQ(back.GenerateQuestion(), t.GenerateQuestion());
        // The price is not kept: the object read holds what a new one does.
        EXPECT_EQ(back.m_TreasuryPrice, 0.0f);
    }
    EXPECT_TRUE(dialogs.Shown().empty());
}

TEST_F(TermStructureRecord, TheStoredIdIsTakenAndTheOptionCountKept) {
    // The block's id goes into the field as it is; the option count stays what the window's
    // setting of the id made it, and says how many option texts to read. A buy-or-sell block
    // holding four option texts, read where the window expected four, reads whole.
    TestableCIR t;
    SetProblem(t);
    t.setTemplateId(1308);
    t.setProblemChoice(1);
    t.m_NumAns = 4;
    t.m_Answers = {kBuy, kSell, kSell, kBuy};
    TestableCIR back;
    back.setTemplateId(1301);
    EXPECT_TRUE(RoundTrip(t, back, "IR1"));
    EXPECT_EQ(back.templateId(), 1308);
    EXPECT_EQ(back.numAns(), 4);
    EXPECT_EQ(back.m_Answers, t.m_Answers);
}

} // namespace
} // namespace marovin::cir_test
