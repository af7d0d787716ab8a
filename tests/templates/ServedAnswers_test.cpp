// Every served problem answered the way an examiner answers it: from the figures the question
// shows, as the student reads them, with the textbook formula of the sub-topic, and nothing of
// the template's own arithmetic. Where the figures shown decide the answer, the marked option is
// that figure rounded once to the option; elsewhere it is the option nearest that figure, and
// the template's value agrees with it to within what the rounding of the figures shown allows.

#include "core/CNameList.h"
#include "core/ProblemRunner.h"
#include "core/Variant.h"
#include "support/MarovinTest.h"
#include "templates/OptionFigure.h"
#include "templates/CallableBondChecks.h"
#include "templates/TestableCAlg4.h"
#include "templates/TestableCBV.h"
#include "templates/TestableCCAPM.h"
#include "templates/TestableCDCF.h"
#include "templates/TestableCFSA.h"
#include "templates/TestableCIR.h"
#include "templates/TestableCPV.h"
#include "templates/TestableCSV.h"
#include "templates/PrintedFigure.h"
#include "templates/TextbookBond.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace marovin {
namespace {

using test::Cents;
using test::Value;

using test::PrintedFigure;

// The annual rate, in percent a half-year doubled, at which `value` of the rate equals `target`;
// `value` falls as the rate rises.
double Solve(const std::function<double(double)>& value, double target) {
    double low = -50.0;
    double high = 200.0;
    for (int step = 0; step < 200; ++step) {
        const double mid = (low + high) / 2.0;
        (value(mid) > target ? low : high) = mid;
    }
    return (low + high) / 2.0;
}

class ServedAnswers : public test::MarovinTest {
protected:
    // The marked option is the nearest to the worked figure, which lies within `tolerance` of
    // the template's correct value.
    template <typename Testable> void ExpectMarked(Testable& t, double worked, double tolerance) {
        std::vector<double> shown;
        for (std::int16_t i = 0; i < t.numAns(); ++i) {
            shown.push_back(PrintedFigure(t.FormatAnswer(i)));
        }
        std::size_t nearest = 0;
        for (std::size_t i = 1; i < shown.size(); ++i) {
            if (std::abs(shown[i] - worked) < std::abs(shown[nearest] - worked)) {
                nearest = i;
            }
        }
        const double marked = VariantToDouble(t.CorrectSolution());
        EXPECT_EQ(nearest, static_cast<std::size_t>(t.CorrectIdx()))
            << "worked " << worked << ", marked " << marked;
        EXPECT_NEAR(worked, marked, tolerance) << question;
    }

    // The marked option reads the worked figure rounded once to its `decimals`, and is the
    // nearest to it. A worked figure on a rounding tie may land either side within the precision
    // of a single, through which an option is read.
    template <typename Testable> void ExpectMarkedReads(Testable& t, double worked, int decimals) {
        ExpectMarked(t, worked,
                     std::pow(10.0, -decimals) / 2.0 + 1e-6 * std::max(1.0, std::abs(worked)));
        const double shown = PrintedFigure(t.FormatAnswer(t.CorrectIdx()));
        EXPECT_NEAR(shown, worked,
                    std::pow(10.0, -decimals) / 2.0 + 1e-6 * std::max(1.0, std::abs(worked)))
            << "marked option " << t.FormatAnswer(t.CorrectIdx()) << "\n"
            << question;
    }

    // The figures shown decide the answer: the marked option is the worked figure rounded once
    // to the option. A figure that the question's decimals put exactly on a half (a price of
    // $1,236.35 quoted per hundred is 123.635) is worked in double a hair below or above it, so
    // it is taken a hair away from zero, as the half it stands for rounds.
    template <typename Testable> void ExpectMarkedExactly(Testable& t, double worked) {
        const std::optional<AnswerForm> form = test::FormOf(t.templateId());
        ASSERT_TRUE(form);
        EXPECT_EQ(t.FormatAnswer(t.CorrectIdx()), test::OptionOnce(*form, worked * (1.0 + 1e-12)))
            << "worked " << testing::PrintToString(worked) << "\n"
            << question;
    }

    // A new problem of every id and wording of the class over `seeds` seeds, handed to `check`
    // with its question.
    template <typename Testable, typename Check>
    void ForEveryProblem(const std::vector<std::int16_t>& ids, std::uint32_t seeds, Check check) {
        for (const std::int16_t id : ids) {
            Testable probe;
            probe.setTemplateId(id);
            for (std::int16_t wording = 1; wording <= probe.NumProbs(); ++wording) {
                for (std::uint32_t seed = 1; seed <= seeds && !HasFailure(); ++seed) {
                    SCOPED_TRACE(testing::Message()
                                 << "id " << id << ", wording " << wording << ", seed " << seed);
                    SeedRandom(seed * 104729u + static_cast<std::uint32_t>(id * 7 + wording));
                    Testable t;
                    t.SetListObject(&names);
                    t.setTemplateId(id);
                    question = RunNewProblem(t, wording).question;
                    check(t, id, wording, question);
                }
            }
        }
    }

    CNameList names;
    // The question of the problem being checked, for the message of a failure.
    std::string question;
};

// --- Bonds ------------------------------------------------------------------------------------

// Coupons reinvested at `reinvest` percent a year as they come, plus the value at the end,
// against the price: the half-year rate that grows one into the other, doubled.
double TotalReturn(int periods, double coupon, double reinvest, double endValue, double price) {
    double pot = 0.0;
    for (int t = 0; t < periods; ++t) {
        pot = pot * (1.0 + reinvest / 200.0) + coupon;
    }
    return (std::pow((pot + endValue) / price, 1.0 / periods) - 1.0) * 200.0;
}

TEST_F(ServedAnswers, Bonds) {
    const std::vector<std::int16_t> ids = CBV::ServedIds();
    ForEveryProblem<test::TestableCBV>(
        ids, 60, [this](test::TestableCBV& t, std::int16_t id, std::int16_t, const std::string&) {
            const int n = static_cast<int>(PrintedFigure(t.m_YearsToMaturityText));
            const int periods = 2 * n;
            const double y = PrintedFigure(t.m_MarketYieldText);
            const double j = y / 200.0;
            // A coupon rate and a half-year coupon are shown alike: 10.84% pays $54.20.
            const double coupon = PrintedFigure(t.m_CouponPaymentText);
            EXPECT_NEAR(coupon, PrintedFigure(t.m_CouponRateText) * 5.0, 1e-9);
            const double price = PrintedFigure(t.m_BondPriceText);
            const int days = static_cast<int>(PrintedFigure(t.m_DaysToNextCouponText));
            const int sign = t.m_DirectionWordText == "increases" ? 1 : -1;
            const int small = sign * static_cast<int>(PrintedFigure(t.m_SignedSmallChangeBPText));
            const int large = sign * static_cast<int>(PrintedFigure(t.m_LargeChangeBPText));
            const int step = static_cast<int>(PrintedFigure(t.m_SmallChangeBPText));
            const double modified = PrintedFigure(t.m_ModifiedDurationText);
            const double convexity = PrintedFigure(t.m_ConvexityText);
            const auto ytm = [&](int halfYears, double redemption) {
                return Solve([&](double r) { return Value(halfYears, r, coupon, redemption); },
                             price);
            };
            const auto macaulay = [&] {
                double weighted = 0.0;
                for (int s = 1; s <= periods; ++s) {
                    weighted += s * (coupon + (s == periods ? 1000.0 : 0.0)) / std::pow(1.0 + j, s);
                }
                return weighted / price;
            };
            const auto bend = [&] {
                double bent = 0.0;
                for (int s = 1; s <= periods; ++s) {
                    bent += s * (s + 1.0) * (coupon + (s == periods ? 1000.0 : 0.0)) /
                            std::pow(1.0 + j, s + 2.0);
                }
                return bent / price;
            };
            // The two neighbouring prices: as shown, or as the student reprices the one not shown.
            const bool repriced = id == 1211 || id == 1213;
            const double down = repriced ? Cents(Value(periods, y - step / 100.0, coupon, 1000))
                                         : PrintedFigure(t.m_PriceYieldDownText);
            const double up = repriced ? Cents(Value(periods, y + step / 100.0, coupon, 1000))
                                       : PrintedFigure(t.m_PriceYieldUpText);
            const double dy = step / 10000.0;

            switch (id) {
            case 1000:
                return ExpectMarkedExactly(t, Value(periods, y, coupon, 1000));
            case 1001:
                return ExpectMarkedExactly(t, Value(periods, y, coupon, 1000) / 10.0);
            case 1002:
                return ExpectMarkedExactly(t, Value(periods, y, 0.0, 1000));
            case 1003:
                return ExpectMarkedExactly(t, test::CleanPrice(n, y, coupon, 1000, days));
            case 1004:
                return ExpectMarkedExactly(t, coupon * (180 - days) / 180.0);
            case 1005:
                return ExpectMarkedExactly(t, test::FullPrice(n, y, coupon, 1000, days));
            case 1006:
            case 1007: {
                // The coupon that prices the bond at the price shown, in cents.
                const double annuity = (1.0 - std::pow(1.0 + j, -periods)) / j;
                const double worked = (price - 1000.0 * std::pow(1.0 + j, -periods)) / annuity;
                return ExpectMarkedExactly(t, id == 1006 ? worked : worked / 5.0);
            }
            case 1100:
                return ExpectMarkedExactly(t, 2.0 * coupon / price * 100.0);
            case 1101:
                return ExpectMarkedExactly(t, ytm(periods, 1000));
            case 1102:
                return ExpectMarkedExactly(
                    t, (std::pow(1.0 + ytm(periods, 1000) / 200.0, 2) - 1.0) * 100.0);
            case 1103:
                return ExpectMarkedExactly(
                    t, ytm(2 * static_cast<int>(PrintedFigure(t.m_YearsToCallText)),
                           PrintedFigure(t.m_CallPriceText)));
            case 1104:
                return ExpectMarkedExactly(
                    t, std::min(ytm(periods, 1000),
                                ytm(2 * static_cast<int>(PrintedFigure(t.m_YearsToCallText)),
                                    PrintedFigure(t.m_CallPriceText))));
            case 1105:
                return ExpectMarkedExactly(t, TotalReturn(periods, coupon,
                                                          PrintedFigure(t.m_ReinvestmentRateText),
                                                          1000, price));
            case 1106:
            case 1107: {
                const int horizon = static_cast<int>(PrintedFigure(t.m_HorizonYearsText));
                const double sale =
                    Value(periods - 2 * horizon, PrintedFigure(t.m_HorizonYieldText), coupon, 1000);
                if (id == 1106) {
                    return ExpectMarkedExactly(t, sale);
                }
                return ExpectMarkedExactly(t, TotalReturn(2 * horizon, coupon,
                                                          PrintedFigure(t.m_ReinvestmentRateText),
                                                          Cents(sale), price));
            }
            case 1200:
                return ExpectMarkedExactly(
                    t, std::abs(Value(periods, y + sign * 0.01, coupon, 1000) - price));
            case 1201:
                return ExpectMarkedExactly(
                    t, (Value(periods, y + small / 100.0, coupon, 1000) - price) / price * 100.0);
            case 1202:
                return ExpectMarkedExactly(t, macaulay());
            case 1203:
                return ExpectMarkedExactly(t, macaulay() / (1.0 + j));
            case 1204:
                return ExpectMarkedExactly(t, macaulay() / 2.0);
            case 1205:
                // The modified duration is in half-years; the half-year yield moves by half.
                return ExpectMarkedExactly(t, -modified * small / 20000.0 * 100.0);
            case 1206:
                return ExpectMarkedExactly(t, -modified * price * small / 20000.0);
            case 1207:
                return ExpectMarkedExactly(t, bend());
            case 1208:
                return ExpectMarkedExactly(t, bend() / 4.0);
            case 1209: {
                const double x = large / 20000.0;
                return ExpectMarkedExactly(t, (convexity / 2.0 * x * x - modified * x) * 100.0);
            }
            case 1210:
            case 1211:
                return ExpectMarkedExactly(t, (down - up) / (2.0 * price * dy));
            case 1212:
            case 1213:
                return ExpectMarkedExactly(t, (down + up - 2.0 * price) / (price * dy * dy));
            default:
                ADD_FAILURE() << "no textbook answer for " << id;
            }
        });
}

// --- Term structure -----------------------------------------------------------------------------

TEST_F(ServedAnswers, TermStructure) {
    ForEveryProblem<test::TestableCIR>(
        CIR::ServedIds(), 40,
        [this](test::TestableCIR& t, std::int16_t id, std::int16_t, const std::string&) {
            const double bond = PrintedFigure(t.m_BondYieldText);
            const double treasury = PrintedFigure(t.m_TreasuryYieldText);
            const double tax = PrintedFigure(t.m_TaxRateText) / 100.0;
            const auto spot = [&t](int i) {
                return PrintedFigure(t.m_SpotRateText[static_cast<std::size_t>(i)]);
            };
            const auto forward = [&t](int i) {
                return PrintedFigure(t.m_ForwardRateText[static_cast<std::size_t>(i)]);
            };
            // Growth of one dollar over `periods` half-years at a spot rate.
            const auto grown = [](double rate, int periods) {
                return std::pow(1.0 + rate / 200.0, periods);
            };
            // The spot rate of `periods` half-years that prices at par a bond paying `couponRate`,
            // with the earlier spot rates as shown.
            const auto bootstrapped = [&](int periods, double couponRate) {
                double earlier = 0.0;
                for (int s = 1; s < periods; ++s) {
                    earlier += couponRate / 2.0 / grown(spot(s - 1), s);
                }
                return (std::pow((100.0 + couponRate / 2.0) / (100.0 - earlier), 1.0 / periods) -
                        1.0) *
                       200.0;
            };
            const auto forwardRate = [&](int from) {
                return (grown(spot(from + 1), from + 2) / grown(spot(from), from + 1) - 1.0) *
                       200.0;
            };
            const auto spotOfForwards = [&](int periods) {
                double growth = 1.0;
                for (int s = 0; s < periods; ++s) {
                    growth *= 1.0 + forward(s) / 200.0;
                }
                return (std::pow(growth, 1.0 / periods) - 1.0) * 200.0;
            };
            switch (id) {
            case 1300:
                return ExpectMarkedExactly(t, (bond - treasury) * 100.0);
            case 1301:
                return ExpectMarkedExactly(t, (bond - treasury) / treasury * 100.0);
            case 1302:
                return ExpectMarkedExactly(t, bond / treasury * 100.0);
            case 1303:
                return ExpectMarkedExactly(t, bond * (1.0 - tax));
            case 1304:
                return ExpectMarkedExactly(t, bond / (1.0 - tax));
            case 1305:
            case 1306:
            case 1307: {
                const int periods = id - 1302; // 3, 4 or 5 half-years
                return ExpectMarkedExactly(
                    t, bootstrapped(periods,
                                    PrintedFigure(
                                        t.m_ParCouponText[static_cast<std::size_t>(periods - 1)])));
            }
            case 1308:
            case 1309:
            case 1310: {
                // Stripped at the spot rates shown, is the Treasury offered at par worth more?
                const int periods = id - 1306; // 2, 3 or 4 half-years
                const double couponRate =
                    PrintedFigure(t.m_MarketCouponText[static_cast<std::size_t>(periods - 1)]);
                double stripped = 100.0 / grown(spot(periods - 1), periods);
                for (int s = 1; s <= periods; ++s) {
                    stripped += couponRate / 2.0 / grown(spot(s - 1), s);
                }
                const std::string action = stripped > 100.0 ? "Buy Treasury" : "Sell Treasury";
                EXPECT_EQ(t.FormatAnswer(t.CorrectIdx()), action) << stripped;
                return;
            }
            case 1311:
                return ExpectMarkedExactly(t, forwardRate(1));
            case 1312:
                return ExpectMarkedExactly(t, forwardRate(2));
            case 1313:
                return ExpectMarkedExactly(t, forwardRate(4));
            case 1314:
                return ExpectMarkedExactly(t, spotOfForwards(3));
            case 1315:
                return ExpectMarkedExactly(t, spotOfForwards(4));
            default:
                ADD_FAILURE() << "no textbook answer for " << id;
            }
        });
}

// --- Callable bonds -----------------------------------------------------------------------------

// The tree's factors as a student works them from a volatility and a growth rate in percent, each
// to four decimals as the question says: u and d of the volatility over half a year, a of the
// growth, and p from those three, a quotient of whole ten-thousandths rounded half up.
struct TreeFactors {
    double u;
    double d;
    double p;
};

TreeFactors FactorsOf(double volatility, double growth) {
    const auto four = [](double x) { return std::round(x * 1e4) / 1e4; };
    const double u = four(std::exp(volatility / 100.0 * std::sqrt(0.5)));
    const double d = four(std::exp(-volatility / 100.0 * std::sqrt(0.5)));
    const double a = four(std::exp(growth / 200.0));
    const auto units = [](double x) { return std::llround(x * 1e4); };
    const long long over = (units(a) - units(d)) * 10000;
    const long long under = units(u) - units(d);
    return {u, d, static_cast<double>((2 * over + under) / (2 * under)) / 1e4};
}

TEST_F(ServedAnswers, CallableBonds) {
    ForEveryProblem<test::TestableCAlg4>(
        CAlg4::ServedIds(), 40,
        [this](test::TestableCAlg4& t, std::int16_t id, std::int16_t, const std::string& q) {
            // Every figure is read from its text in the question.
            const auto printed = [&q](const std::string& text) {
                EXPECT_NE(q.find(text), std::string::npos) << text << " not in the question";
                return PrintedFigure(text);
            };
            const auto price = [&] { return printed(t.m_PriceText); };
            // The half-year coupon, or the annual coupon rate it is half of.
            const auto coupon = [&] {
                return q.find(t.m_CouponText) != std::string::npos
                           ? printed(t.m_CouponText)
                           : printed(t.m_CouponRateText) * 5.0;
            };
            const auto callPrice = [&] { return printed(t.m_CallPriceText); };
            const auto yieldTo = [&](int years, double redemption) {
                return Solve([&](double r) { return Value(2 * years, r, coupon(), redemption); },
                             price());
            };
            const auto toCall = [&] {
                return yieldTo(static_cast<int>(printed(t.m_YearsToCallText)), callPrice());
            };
            const auto shift = [&] { return printed(t.m_RateShiftText) / 10000.0; };
            const auto bond = [&] { return printed(t.m_OptBondValueText); };
            const auto call = [&] { return printed(t.m_OptCallValueText); };
            const auto deltaOf = [&](const std::string& bondMoved, const std::string& callMoved) {
                return (printed(callMoved) - call()) / (printed(bondMoved) - bond());
            };
            // The short bond's tree from the factors and the printed rate, coupon rate and call
            // price: the call at its root, and the bond less the call.
            const auto tree = [&](const TreeFactors& f) {
                const int steps = 2 * static_cast<int>(printed(t.m_TreeYearsText));
                return test::WorkBack(test::LognormalRates(f.u, f.d, printed(t.m_YieldText)), steps,
                                      f.p, printed(t.m_CouponRateText) * 5.0, 1000.0, callPrice());
            };
            const auto factorsShown = [&] {
                return TreeFactors{printed(t.m_UpFactorText), printed(t.m_DownFactorText),
                                   printed(t.m_UpProbabilityText)};
            };
            const auto factorsWorked = [&] {
                return FactorsOf(printed(t.m_VolatilityText), printed(t.m_GrowthRateText));
            };
            const auto intrinsic = [&] {
                return std::max(printed(t.m_BondValueText) - callPrice(), 0.0);
            };
            const auto adjusted = [&](bool convexity) {
                const double ratio = bond() / printed(t.m_OptCallableValueText);
                const double duration = printed(t.m_ModifiedDurationText);
                const double delta = printed(t.m_DeltaUpText);
                if (!convexity) {
                    return ratio * duration * (1.0 - delta);
                }
                return ((1.0 - delta) * printed(t.m_ConvexityText) -
                        duration * duration * bond() * printed(t.m_GammaText)) *
                       ratio;
            };
            switch (id) {
            case 1800:
                return ExpectMarkedExactly(t, toCall());
            case 1801:
                return ExpectMarkedExactly(
                    t,
                    std::min(toCall(), yieldTo(static_cast<int>(printed(t.m_YearsText)), 1000.0)));
            case 1802:
                return ExpectMarkedExactly(
                    t, (printed(t.m_PriceYieldDownText) - printed(t.m_PriceYieldUpText)) /
                           (2.0 * price() * shift()));
            case 1803:
                return ExpectMarkedExactly(t, (printed(t.m_PriceYieldDownText) +
                                               printed(t.m_PriceYieldUpText) - 2.0 * price()) /
                                                  (price() * shift() * shift()));
            case 1804:
                return ExpectMarkedExactly(t,
                                           deltaOf(t.m_OptBondValueUpText, t.m_OptCallValueUpText));
            case 1805: {
                const double spread =
                    (printed(t.m_OptBondValueDownText) - printed(t.m_OptBondValueUpText)) / 2.0;
                return ExpectMarkedExactly(
                    t, (deltaOf(t.m_OptBondValueDownText, t.m_OptCallValueDownText) -
                        deltaOf(t.m_OptBondValueUpText, t.m_OptCallValueUpText)) /
                           spread);
            }
            case 1806:
                return ExpectMarkedExactly(t, tree(factorsShown()).call[0][0]);
            case 1807:
                return ExpectMarkedExactly(t, tree(factorsWorked()).call[0][0]);
            case 1808: {
                const test::HandTree h = tree(factorsShown());
                return ExpectMarkedExactly(t, h.bond[0][0] - h.call[0][0]);
            }
            case 1809: {
                const test::HandTree h = tree(factorsWorked());
                return ExpectMarkedExactly(t, h.bond[0][0] - h.call[0][0]);
            }
            case 1810:
                return ExpectMarkedExactly(t, intrinsic());
            case 1811:
                return ExpectMarkedExactly(t, printed(t.m_CallValueText) - intrinsic());
            case 1812:
                return ExpectMarkedExactly(t, adjusted(false));
            case 1813:
                return ExpectMarkedExactly(t, adjusted(true));
            default:
                ADD_FAILURE() << "no textbook answer for " << id;
            }
        });
}

// --- CAPM ---------------------------------------------------------------------------------------

// The family rounds the singles it works in: a figure that ends on a half of its option (a
// portfolio beta of 1.2715) may come out on either side, so the marked option is only the nearest.
TEST_F(ServedAnswers, Capm) {
    ForEveryProblem<test::TestableCCAPM>(
        CCAPM::ServedIds(), 200,
        [this](test::TestableCCAPM& t, std::int16_t id, std::int16_t wording,
               const std::string& q) {
            const double bill = PrintedFigure(t.m_TBillText);
            const double market = PrintedFigure(t.m_MktRateText);
            const double premium = PrintedFigure(t.m_PremText);
            const double ret = PrintedFigure(t.m_RetText);
            const double beta = PrintedFigure(t.m_BetaText);
            const double w1 = PrintedFigure(t.m_X1Text) / 100.0;
            const double w2 = PrintedFigure(t.m_X2Text) / 100.0;
            const double w3 = PrintedFigure(t.m_X3Text) / 100.0;
            const double b1 = PrintedFigure(t.m_Beta1Text);
            const double b2 = PrintedFigure(t.m_Beta2Text);
            const double b3 = PrintedFigure(t.m_Beta3Text);
            // Which of the market return and the premium the question gives.
            const bool givesMarket = q.find(t.m_MktRateText) != std::string::npos;
            const bool givesPremium = q.find(t.m_PremText) != std::string::npos;
            switch (id) {
            case 2000:
                ASSERT_TRUE(givesMarket || givesPremium) << wording;
                return ExpectMarked(
                    t, givesMarket ? (ret - beta * market) / (1.0 - beta) : ret - beta * premium,
                    0.25);
            case 2001:
                return ExpectMarked(t, bill + (ret - bill) / beta, 0.06);
            case 2002:
                return ExpectMarked(t, givesMarket ? market - bill : (ret - bill) / beta, 0.06);
            case 2003:
                return ExpectMarked(t, bill + beta * (givesPremium ? premium : market - bill),
                                    0.06);
            case 2004:
                return ExpectMarked(t, (ret - bill) / premium, 0.0011);
            case 2005: {
                // Buy when the forecast beats what the CAPM asks of the stock.
                const double required = bill + beta * (market - bill);
                const double forecast = PrintedFigure(t.m_ForecastText);
                if (std::abs(forecast - required) > 0.01) {
                    EXPECT_EQ(t.FormatAnswer(t.CorrectIdx()), forecast > required ? "Buy" : "Sell")
                        << forecast << " against " << required;
                }
                return;
            }
            case 2006:
                // The second weight is the rest where the question does not give it.
                return ExpectMarked(t, w1 * b1 + (1.0 - w1) * b2, 0.0011);
            case 2007:
                return ExpectMarked(t, w1 * b1 + w2 * b2 + (1.0 - w1 - w2) * b3, 0.0011);
            case 2008: {
                const double portfolio = PrintedFigure(t.m_BetaPText);
                // The third stock's beta carries the roundings of the portfolio beta shown, divided
                // by its weight.
                return ExpectMarked(t, (portfolio - w1 * b1 - w2 * b2) / w3, 0.0006 / w3 + 0.0011);
            }
            default:
                ADD_FAILURE() << "no textbook answer for " << id;
            }
        });
}

// --- Financial statements ---------------------------------------------------------------------

// The statement items a question lists, one a line as label, tab, figure.
std::map<std::string, double> StatementItems(const std::string& question) {
    std::map<std::string, double> items;
    std::size_t start = 0;
    while (start < question.size()) {
        std::size_t end = question.find("\r\n", start);
        if (end == std::string::npos) {
            end = question.size();
        }
        const std::string line = question.substr(start, end - start);
        const std::size_t tab = line.find('\t');
        if (tab != std::string::npos) {
            items[line.substr(0, tab)] = PrintedFigure(line.substr(tab + 1));
        }
        start = end + 2;
    }
    return items;
}

TEST_F(ServedAnswers, FinancialStatements) {
    ForEveryProblem<test::TestableCFSA>(
        CFSA::ServedIds(), 100,
        [this](test::TestableCFSA& t, std::int16_t id, std::int16_t, const std::string& q) {
            std::map<std::string, double> items = StatementItems(q);
            const auto item = [&items](const char* label) {
                EXPECT_TRUE(items.count(label)) << label;
                return items[label];
            };
            // The statements are whole dollars: a sum of the printed items is the marked answer
            // to the dollar. A ratio of millions moves by far less than its second decimal.
            const auto relative = [](double figure) { return 1e-4 * std::abs(figure) + 1e-6; };
            switch (id) {
            case 2500: {
                const double eps =
                    (item("Net Income") - item("Pref Divs")) / item("Shares Outstanding");
                return ExpectMarked(t, eps, 0.0001);
            }
            case 2501:
                return ExpectMarkedExactly(t, item("Sales") - item("Cost of Goods") -
                                                  item("GA Expenses") - item("Depreciation") -
                                                  item("Interest") - item("Taxes"));
            case 2502:
                return ExpectMarkedExactly(t, item("Sales") - item("Cost of Goods") -
                                                  item("GA Expenses") - item("Depreciation"));
            case 2503:
                return ExpectMarkedExactly(t, item("Sales") - item("Cost of Goods"));
            case 2504:
                return ExpectMarkedExactly(t, item("Net Income") + item("Depreciation"));
            case 2505: {
                const double turnover = item("Sales") / item("Inventory");
                return ExpectMarked(t, turnover, relative(turnover));
            }
            case 2506: {
                const double ratio = item("Current Assets") / item("Current Liabilities");
                return ExpectMarked(t, ratio, relative(ratio));
            }
            case 2507:
                return ExpectMarkedExactly(t, item("Current Assets") - item("Current Liabilities"));
            case 2508: {
                const double ratio =
                    (item("Cash") + item("Marketable Securities") + item("Receivables")) /
                    item("Current Liabilities");
                return ExpectMarked(t, ratio, relative(ratio));
            }
            case 2509: {
                const double ratio =
                    (item("Current Liabilities") + item("Long Term Debt")) / item("Total Assets");
                return ExpectMarked(t, ratio, relative(ratio));
            }
            case 2510: {
                const double ratio = (item("Current Liabilities") + item("Long Term Debt")) /
                                     item("Shareholders' Equity");
                return ExpectMarked(t, ratio, relative(ratio));
            }
            case 2511: {
                const double ratio = item("Net Income") / item("Equity");
                return ExpectMarked(t, ratio, relative(ratio));
            }
            default:
                ADD_FAILURE() << "no textbook answer for " << id;
            }
        });
}

// --- Project valuation --------------------------------------------------------------------------

// The amounts of the year-by-year table under a question, year 1 first.
std::vector<double> TableAmounts(const std::string& question) {
    std::vector<double> amounts;
    const std::size_t heading = question.find("Year\t");
    if (heading == std::string::npos) {
        return amounts;
    }
    std::size_t start = question.find("\r\n", heading);
    while (start != std::string::npos && start + 2 < question.size()) {
        start += 2;
        const std::size_t end = question.find("\r\n", start);
        const std::string line = question.substr(start, end - start);
        const std::size_t tab = line.find('\t');
        if (tab != std::string::npos) {
            EXPECT_EQ(std::stoi(line.substr(0, tab)), static_cast<int>(amounts.size()) + 1);
            amounts.push_back(PrintedFigure(line.substr(tab + 1)));
        }
        start = end;
    }
    return amounts;
}

// The rate, a fraction, at which the flows (year 1 first) repay the cost: by bisection, the
// value falling as the rate rises.
double RateRepaying(double cost, const std::vector<double>& flows) {
    const auto value = [&](double rate) {
        double pv = -cost;
        for (std::size_t t = 1; t <= flows.size(); ++t) {
            pv += flows[t - 1] / std::pow(1.0 + rate, static_cast<double>(t));
        }
        return pv;
    };
    double low = -0.9;
    double high = 5.0;
    for (int step = 0; step < 200; ++step) {
        const double mid = (low + high) / 2.0;
        (value(mid) > 0.0 ? low : high) = mid;
    }
    return (low + high) / 2.0;
}

TEST_F(ServedAnswers, ProjectValuation) {
    ForEveryProblem<test::TestableCPV>(
        CPV::ServedIds(), 40,
        [this](test::TestableCPV& t, std::int16_t id, std::int16_t wording, const std::string& q) {
            // Every figure is read from its text in the question.
            const auto printed = [&q](const std::string& text) {
                EXPECT_NE(q.find(text), std::string::npos) << text << " not in the question";
                return PrintedFigure(text);
            };
            const int n = static_cast<int>(printed(t.m_YearsText));
            // 2403 asks for the initial cost: its question does not print it.
            const auto cost = [&] { return printed(t.m_InitialCostText); };
            const auto rate = [&] { return printed(t.m_DiscountRateText) / 100.0; };
            const auto growth = [&] { return printed(t.m_GrowthRateText) / 100.0; };
            const auto tax = [&] { return printed(t.m_TaxRateText) / 100.0; };
            const auto first = [&] { return printed(t.m_FirstCashFlowText); };
            const auto discounted = [](const std::vector<double>& flows, double r) {
                double pv = 0.0;
                for (std::size_t y = 1; y <= flows.size(); ++y) {
                    pv += flows[y - 1] / std::pow(1.0 + r, static_cast<double>(y));
                }
                return pv;
            };
            const auto annuity = [](double r, int years) {
                return (1.0 - std::pow(1.0 + r, -years)) / r;
            };
            const auto level = [n](double amount) {
                return std::vector<double>(static_cast<std::size_t>(n), amount);
            };
            const auto growing = [n](double amount, double g) {
                std::vector<double> flows;
                for (int y = 1; y <= n; ++y) {
                    flows.push_back(amount * std::pow(1.0 + g, y - 1));
                }
                return flows;
            };
            const auto table = [&] {
                const std::vector<double> flows = TableAmounts(q);
                EXPECT_EQ(flows.size(), static_cast<std::size_t>(n)) << q;
                return flows;
            };
            // A project described by revenues, costs and taxes: the yearly flow, the depreciation
            // printed in the replacement story of wording 5 and worked straight-line otherwise.
            const auto depreciation = [&] {
                if (wording == 5) {
                    return printed(t.m_DepreciationText);
                }
                return (id == 2406 ? cost() - printed(t.m_BookValueText) : cost()) / n;
            };
            const auto project = [&] {
                const double T = tax();
                return (printed(t.m_RevenuesText) - printed(t.m_CostsText)) * (1.0 - T) +
                       T * depreciation();
            };
            // The working capital, printed or from its three parts.
            const auto workingCapital = [&] {
                if (wording <= 4) {
                    return printed(t.m_WorkingCapitalText);
                }
                return printed(t.m_ReceivablesText) + printed(t.m_InventoriesText) -
                       printed(t.m_PayablesText);
            };
            const auto withWorkingCapital = [&] {
                std::vector<double> flows = level(project());
                const double wc = workingCapital();
                flows.front() -= wc;
                flows.back() += wc;
                return flows;
            };
            constexpr int kMoney = 3;   // "$8.123 million"
            constexpr int kPercent = 2; // "12.35%"
            constexpr int kRatio = 2;   // "1.23"
            switch (id) {
            case 2400:
                return ExpectMarkedReads(t, first() * annuity(rate(), n) - cost(), kMoney);
            case 2401:
                return ExpectMarkedReads(t, discounted(table(), rate()) - cost(), kMoney);
            case 2402:
                return ExpectMarkedReads(t, discounted(growing(first(), growth()), rate()) - cost(),
                                         kMoney);
            case 2403:
                return ExpectMarkedReads(t, first() * annuity(rate(), n) - printed(t.m_NPVText),
                                         kMoney);
            case 2404:
                return ExpectMarkedReads(t, discounted(level(project()), rate()) - cost(), kMoney);
            case 2405:
                return ExpectMarkedReads(t, discounted(withWorkingCapital(), rate()) - cost(),
                                         kMoney);
            case 2406: {
                std::vector<double> flows = level(project());
                const double market = printed(t.m_MarketValueText);
                flows.back() += market - (market - printed(t.m_BookValueText)) * tax();
                return ExpectMarkedReads(t, discounted(flows, rate()) - cost(), kMoney);
            }
            case 2407:
                return ExpectMarkedReads(t, 100.0 * RateRepaying(cost(), level(first())), kPercent);
            case 2408:
                return ExpectMarkedReads(t, 100.0 * RateRepaying(cost(), level(project())),
                                         kPercent);
            case 2409:
                return ExpectMarkedReads(t, 100.0 * RateRepaying(cost(), table()), kPercent);
            case 2410:
                return ExpectMarkedReads(
                    t, 100.0 * RateRepaying(cost(), growing(first(), growth())), kPercent);
            case 2411:
                return ExpectMarkedReads(t, discounted(level(first()), rate()) / cost(), kRatio);
            case 2412:
                return ExpectMarkedReads(t, discounted(withWorkingCapital(), rate()) / cost(),
                                         kRatio);
            case 2413:
                return ExpectMarkedReads(
                    t, (cost() + discounted(level(first()), rate())) / annuity(rate(), n), kMoney);
            case 2414:
                return ExpectMarkedReads(
                    t, (cost() + discounted(table(), rate())) / annuity(rate(), n), kMoney);
            default:
                ADD_FAILURE() << "no textbook answer for " << id;
            }
        });
}

// --- Stock valuation and mixed cash flows -------------------------------------------------------

TEST_F(ServedAnswers, StockValuation) {
    const std::vector<std::int16_t> ids = CSV::ServedIds();
    ForEveryProblem<test::TestableCSV>(
        ids, 100, [this](test::TestableCSV& t, std::int16_t id, std::int16_t, const std::string&) {
            const double r = PrintedFigure(t.m_RequiredReturnText) / 100.0;
            const double g = PrintedFigure(t.m_GrowthRateText) / 100.0;
            const double gs = PrintedFigure(t.m_SupernormalGrowthRateText) / 100.0;
            const double d0 = PrintedFigure(t.m_LastDividendText);
            const double d1 = PrintedFigure(t.m_ForecastDividendText);
            const double price = PrintedFigure(t.m_PresentValueText);
            const double horizon = PrintedFigure(t.m_HorizonPriceText);
            const int years = static_cast<int>(PrintedFigure(t.m_ForecastYearsText));
            const auto table = [&t](int year) {
                return PrintedFigure(t.m_CashFlowTexts[static_cast<std::size_t>(year - 1)]);
            };
            const auto discount = [r](int year) { return std::pow(1.0 + r, year); };
            // The amounts of the forecast years, discounted, and the value after them.
            const auto valued = [&](const std::function<double(int)>& amount, double after) {
                double value = after / discount(years);
                for (int year = 1; year <= years; ++year) {
                    value += amount(year) / discount(year);
                }
                return value;
            };
            const auto supernormal = [&](int year) { return d0 * std::pow(1.0 + gs, year); };
            const auto steady = [&](int) { return d0; };
            const double cent = 0.0051;
            switch (id) {
            case 2100:
            case 2103: // held a while and sold at the fair price: the same value
                return ExpectMarked(t, d1 / (r - g), cent * 20);
            case 2101: {
                const double quarterly = PrintedFigure(t.m_QuarterlyDividendText);
                return ExpectMarked(t, quarterly / (r / 4.0 - g / 4.0), cent * 50);
            }
            case 2102:
                return ExpectMarked(t, d0 * (1.0 + g) / (r - g), cent * 20);
            case 2104:
                return ExpectMarked(t, valued(supernormal, horizon), cent * 5);
            case 2105:
                return ExpectMarked(t, valued(table, horizon), cent * 5);
            case 2106:
                return ExpectMarked(
                    t, valued(supernormal, supernormal(years) * (1.0 + g) / (r - g)), cent * 20);
            case 2107:
                return ExpectMarked(t, valued(table, table(years) * (1.0 + g) / (r - g)),
                                    cent * 20);
            case 2108:
                return ExpectMarked(t, (d0 * (1.0 + g) / price + g) * 100.0, cent * 2);
            case 2109: {
                const double quarterly = PrintedFigure(t.m_QuarterlyDividendText);
                const double growth = PrintedFigure(t.m_QuarterlyGrowthRateText) / 100.0;
                return ExpectMarked(
                    t, (std::pow(1.0 + quarterly / price + growth, 4) - 1.0) * 100.0, cent * 10);
            }
            case 2110:
                return ExpectMarked(t, (r - d1 / price) * 100.0, cent * 2);
            case 2111:
                return ExpectMarked(t, (r * price - d0) / (price + d0) * 100.0, cent * 2);
            case 1705:
                return ExpectMarked(t, valued(steady, d0 * (1.0 + g) / (r - g)), cent * 20);
            case 1706:
                return ExpectMarked(t, valued(table, table(years) * (1.0 + g) / (r - g)),
                                    cent * 20);
            case 2112:
                return ExpectMarked(t, valued(table, 0.0), cent);
            case 2113: {
                double future = 0.0;
                for (int year = 1; year <= years; ++year) {
                    future += table(year) * std::pow(1.0 + r, years - year);
                }
                return ExpectMarked(t, future, cent);
            }
            default:
                ADD_FAILURE() << "no textbook answer for " << id;
            }
        });
}

// --- Cash flows ---------------------------------------------------------------------------------

TEST_F(ServedAnswers, CashFlows) {
    ForEveryProblem<test::TestableCDCF>(
        CDCF::ServedIds(), 100,
        [this](test::TestableCDCF& t, std::int16_t id, std::int16_t, const std::string& q) {
            const double rate = PrintedFigure(t.m_RateText) / 100.0;
            const int m = t.m_PeriodWord == "week"      ? 52
                          : t.m_PeriodWord == "month"   ? 12
                          : t.m_PeriodWord == "quarter" ? 4
                                                        : 1;
            const double years = t.m_Years; // told in figures or in words
            const double periods = years * m;
            const double i = rate / m;
            const double pv = PrintedFigure(t.m_PVText);
            const double fv = PrintedFigure(t.m_FVText);
            const double payment = PrintedFigure(t.m_PaymentText);
            const double pva = PrintedFigure(t.m_PVAText);
            const double fva = PrintedFigure(t.m_FVAText);
            const double perpetual = PrintedFigure(t.m_PerpPaymentText);
            const double growth = PrintedFigure(t.m_GrowthText) / 100.0;
            const double annuity = (1.0 - std::pow(1.0 + i, -periods)) / i;
            const double accumulation = (std::pow(1.0 + i, periods) - 1.0) / i;
            // Which sum of the payments the question gives: what is borrowed, or what is saved up.
            const bool givesSaving =
                !t.m_FVAText.empty() && q.find(t.m_FVAText) != std::string::npos;
            const auto rateOfPayments = [&](double target, bool saving) {
                // The rate per period at which the payments come to `target`.
                double low = 1e-9;
                double high = 1.0;
                for (int step = 0; step < 200; ++step) {
                    const double mid = (low + high) / 2.0;
                    const double sum = saving
                                           ? payment * (std::pow(1.0 + mid, periods) - 1.0) / mid
                                           : payment * (1.0 - std::pow(1.0 + mid, -periods)) / mid;
                    ((sum > target) == saving ? high : low) = mid;
                }
                return (low + high) / 2.0;
            };
            // Amounts are shown in whole dollars and rates to a tenth; a rate worked back from
            // whole dollars may part from the drawn one by a display unit.
            const double dollar = 1.0;
            constexpr double kTenth = 0.1;
            // A rate worked from two amounts each rounded to the dollar moves by up to half a
            // dollar in each, spread over the years.
            const double fromWholeDollars =
                100.0 * (1.0 + rate) * (0.5 / fv + 0.5 / pv) / years + kTenth / 2.0;
            // The family works the amounts of a single flow and of most annuities from the
            // figures shown: those are marked exactly. Elsewhere a single of the rate or an
            // amount the question rounds still parts the marked option from the worked one now
            // and then, so the option is only the nearest.
            switch (id) {
            case 1500:
            case 1501:
                return ExpectMarkedExactly(t, pv * std::pow(1.0 + i, periods));
            case 1502:
            case 1503:
                return ExpectMarkedExactly(t, fv / std::pow(1.0 + i, periods));
            case 1504:
                return ExpectMarked(t, (std::pow(fv / pv, 1.0 / years) - 1.0) * 100.0,
                                    fromWholeDollars);
            case 1505:
                return ExpectMarked(t, (std::pow(fv / pv, 1.0 / periods) - 1.0) * m * 100.0,
                                    fromWholeDollars);
            case 1506:
                return ExpectMarked(t, (std::pow(fv / pv, 1.0 / years) - 1.0) * 100.0,
                                    fromWholeDollars);
            case 1600:
            case 1604:
                return ExpectMarkedExactly(t, payment * accumulation);
            case 1601:
            case 1605:
                return ExpectMarked(t, payment * accumulation, std::max(dollar, fva * 0.003));
            case 1602:
            case 1606:
                return ExpectMarkedExactly(t, payment * annuity);
            case 1603:
            case 1607:
                return ExpectMarked(t, payment * annuity, std::max(dollar, pva * 0.003));
            case 1608:
                return ExpectMarkedExactly(t, rateOfPayments(givesSaving ? fva : pva, givesSaving) *
                                                  m * 100.0);
            case 1609: {
                const double perPeriod = rateOfPayments(givesSaving ? fva : pva, givesSaving);
                return ExpectMarkedExactly(t, (std::pow(1.0 + perPeriod, m) - 1.0) * 100.0);
            }
            case 1610:
                return ExpectMarkedExactly(t, givesSaving ? fva / accumulation : pva / annuity);
            case 1611: {
                // The whole years it takes, from what is borrowed or what is to be saved.
                const double n = givesSaving
                                     ? std::log(1.0 + fva * i / payment) / std::log(1.0 + i)
                                     : -std::log(1.0 - pva * i / payment) / std::log(1.0 + i);
                return ExpectMarkedExactly(t, n / m);
            }
            case 1612:
                return ExpectMarkedExactly(t, payment * accumulation * (1.0 + i));
            case 1613:
                return ExpectMarkedExactly(t, payment * annuity * (1.0 + i));
            // A perpetual payment is shown to the dollar: the value moves with its rounding.
            case 1700:
            case 1701:
                return ExpectMarked(t, perpetual / i, perpetual / i * 0.5 / perpetual + dollar);
            case 1703:
            case 17202: {
                const double worked = perpetual / (i - growth / m);
                return ExpectMarked(t, worked, worked * 0.5 / perpetual + dollar);
            }
            case 1704: {
                const double value = PrintedFigure(t.m_PVPerpText);
                return ExpectMarked(t, (perpetual / value + growth / m) * m * 100.0,
                                    m * 100.0 * 0.5 / value + kTenth);
            }
            default:
                ADD_FAILURE() << "no textbook answer for " << id;
            }
        });
}

} // namespace
} // namespace marovin
