// Every served problem answered the way an examiner answers it: from the figures the question
// shows, as the student reads them, with the textbook formula of the sub-topic, and nothing of
// the template's own arithmetic. Where the figures shown decide the answer, the marked option is
// that figure rounded once to the option; elsewhere it is the option nearest that figure, and
// the template's value agrees with it to within what the rounding of the figures shown allows.

#include "core/CNameList.h"
#include "core/ProblemRunner.h"
#include "core/Variant.h"
#include "support/MarovinTest.h"
#include "support/Sweeps.h"
#include "templates/AnswerTies.h"
#include "templates/DrawTest.h"
#include "templates/OptionFigure.h"
#include "templates/CallableBondChecks.h"
#include "templates/TestableCAlg4.h"
#include "templates/TestableCBV.h"
#include "templates/TestableCCAPM.h"
#include "templates/TestableCCC.h"
#include "templates/TestableCDCF.h"
#include "templates/TestableCFSA.h"
#include "templates/TestableCIR.h"
#include "templates/TestableCPD.h"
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

namespace marovin::servedanswers_test {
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
                if (!test::SweepVisits(id, wording, probe.NumProbs())) {
                    continue;
                }
                for (std::uint32_t seed = 1; seed <= test::SweptDraws(seeds) && !HasFailure();
                     ++seed) {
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

// The figure a callable-bond question asks for, worked from the figures it prints.
std::optional<double> CallableWorked(test::TestableCAlg4& t, std::int16_t id, std::int16_t,
                                     const std::string& q) {
    // Every figure is read from its text in the question.
    const auto printed = [&q](const std::string& text) {
        EXPECT_NE(q.find(text), std::string::npos) << text << " not in the question";
        return PrintedFigure(text);
    };
    const auto price = [&] { return printed(t.m_PriceText); };
    // The half-year coupon, or the annual coupon rate it is half of.
    const auto coupon = [&] {
        return q.find(t.m_CouponText) != std::string::npos ? printed(t.m_CouponText)
                                                           : printed(t.m_CouponRateText) * 5.0;
    };
    const auto callPrice = [&] { return printed(t.m_CallPriceText); };
    const auto yieldTo = [&](int years, double redemption) {
        return Solve([&](double r) { return Value(2 * years, r, coupon(), redemption); }, price());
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
        return test::WorkBack(test::LognormalRates(f.u, f.d, printed(t.m_YieldText)), steps, f.p,
                              printed(t.m_CouponRateText) * 5.0, 1000.0, callPrice());
    };
    const auto factorsShown = [&] {
        return TreeFactors{printed(t.m_UpFactorText), printed(t.m_DownFactorText),
                           printed(t.m_UpProbabilityText)};
    };
    const auto factorsWorked = [&] {
        return FactorsOf(printed(t.m_VolatilityText), printed(t.m_GrowthRateText));
    };
    const auto intrinsic = [&] { return std::max(printed(t.m_BondValueText) - callPrice(), 0.0); };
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
        return toCall();
    case 1801:
        return std::min(toCall(), yieldTo(static_cast<int>(printed(t.m_YearsText)), 1000.0));
    case 1802:
        return (printed(t.m_PriceYieldDownText) - printed(t.m_PriceYieldUpText)) /
               (2.0 * price() * shift());
    case 1803:
        return (printed(t.m_PriceYieldDownText) + printed(t.m_PriceYieldUpText) - 2.0 * price()) /
               (price() * shift() * shift());
    case 1804:
        return deltaOf(t.m_OptBondValueUpText, t.m_OptCallValueUpText);
    case 1805: {
        const double spread =
            (printed(t.m_OptBondValueDownText) - printed(t.m_OptBondValueUpText)) / 2.0;
        return (deltaOf(t.m_OptBondValueDownText, t.m_OptCallValueDownText) -
                deltaOf(t.m_OptBondValueUpText, t.m_OptCallValueUpText)) /
               spread;
    }
    case 1806:
        return tree(factorsShown()).call[0][0];
    case 1807:
        return tree(factorsWorked()).call[0][0];
    case 1808: {
        const test::HandTree h = tree(factorsShown());
        return h.bond[0][0] - h.call[0][0];
    }
    case 1809: {
        const test::HandTree h = tree(factorsWorked());
        return h.bond[0][0] - h.call[0][0];
    }
    case 1810:
        return intrinsic();
    case 1811:
        return printed(t.m_CallValueText) - intrinsic();
    case 1812:
        return adjusted(false);
    case 1813:
        return adjusted(true);
    default:
        ADD_FAILURE() << "no textbook answer for " << id;
        return std::nullopt;
    }
}

TEST_F(ServedAnswers, CallableBonds) {
    ForEveryProblem<test::TestableCAlg4>(CAlg4::ServedIds(), 40,
                                         [this](test::TestableCAlg4& t, std::int16_t id,
                                                std::int16_t wording, const std::string& q) {
                                             if (const std::optional<double> worked =
                                                     CallableWorked(t, id, wording, q)) {
                                                 ExpectMarkedExactly(t, *worked);
                                             }
                                         });
}

// --- CAPM ---------------------------------------------------------------------------------------

// The figure a CAPM question asks for, worked from the figures it prints: the risk-free rate, the
// market return, the premium or the stock's return from the CAPM line, the beta from the premium,
// a portfolio's beta as the weighted average of its stocks' and a stock's worked back from it.
// Wordings 1-3 of 2000 and 2003, and 3 and 4 of 2002, print the market return; the others the
// premium, or leave it to be worked from the stock. Nothing for the decision.
std::optional<double> CapmWorked(test::TestableCCAPM& t, std::int16_t id, std::int16_t wording,
                                 const std::string& q) {
    const auto printed = [&q](const std::string& text) {
        EXPECT_NE(q.find(text), std::string::npos) << text << " not in the question";
        return PrintedFigure(text);
    };
    const auto bill = [&] { return printed(t.m_TBillText); };
    const auto market = [&] { return printed(t.m_MktRateText); };
    const auto premium = [&] { return printed(t.m_PremText); };
    const auto ret = [&] { return printed(t.m_RetText); };
    const auto beta = [&] { return printed(t.m_BetaText); };
    const auto weight = [&](const std::string& text) { return printed(text) / 100.0; };
    const bool givesMarket = id == 2002 ? wording == 3 || wording == 4 : wording <= 3;
    switch (id) {
    case 2000:
        return givesMarket ? (ret() - beta() * market()) / (1.0 - beta())
                           : ret() - beta() * premium();
    case 2001:
        return bill() + (ret() - bill()) / beta();
    case 2002:
        return givesMarket ? market() - bill() : (ret() - bill()) / beta();
    case 2003:
        return bill() + beta() * (givesMarket ? market() - bill() : premium());
    case 2004:
        return (ret() - bill()) / premium();
    case 2005:
        return std::nullopt;
    case 2006: {
        // The second weight is the rest where the question does not give it.
        const double w1 = weight(t.m_X1Text);
        return w1 * printed(t.m_Beta1Text) + (1.0 - w1) * printed(t.m_Beta2Text);
    }
    case 2007: {
        const double w1 = weight(t.m_X1Text);
        const double w2 = weight(t.m_X2Text);
        return w1 * printed(t.m_Beta1Text) + w2 * printed(t.m_Beta2Text) +
               (1.0 - w1 - w2) * printed(t.m_Beta3Text);
    }
    case 2008: {
        // Wording 2 leaves the second stock's weight as the rest, wording 5 the third's.
        const double w1 = weight(t.m_X1Text);
        const double w2 = wording == 2 ? 1.0 - w1 - weight(t.m_X3Text) : weight(t.m_X2Text);
        const double w3 = wording == 5 ? 1.0 - w1 - w2 : weight(t.m_X3Text);
        return (printed(t.m_BetaPText) - w1 * printed(t.m_Beta1Text) -
                w2 * printed(t.m_Beta2Text)) /
               w3;
    }
    default:
        ADD_FAILURE() << "no textbook answer for " << id;
        return std::nullopt;
    }
}

// Buy when the forecast beats the return the CAPM requires of the stock, and so it must for every
// figure the printed ones could have been rounded from: the forecast and the rates within half a
// hundredth, the beta within half a thousandth. The difference is linear in each, so its corners
// bound it.
void ExpectBuyOrSellHoldsAcrossThePrintedFigures(test::TestableCCAPM& t) {
    const double bill = PrintedFigure(t.m_TBillText);
    const double market = PrintedFigure(t.m_MktRateText);
    const double beta = PrintedFigure(t.m_BetaText);
    const double forecast = PrintedFigure(t.m_ForecastText);
    const double printed = forecast - (bill + beta * (market - bill));
    EXPECT_EQ(t.FormatAnswer(t.CorrectIdx()), printed > 0.0 ? "Buy" : "Sell")
        << forecast << " against the required " << forecast - printed;
    for (int corner = 0; corner < 16; ++corner) {
        const auto side = [corner](int bit, double half) {
            return (corner >> bit & 1) ? half : -half;
        };
        const double b = beta + side(0, 0.0005);
        const double f = forecast + side(1, 0.005);
        const double rf = bill + side(2, 0.005);
        const double rm = market + side(3, 0.005);
        EXPECT_EQ(f - (rf + b * (rm - rf)) > 0.0, printed > 0.0)
            << "the rounding of the printed figures turns the decision at corner " << corner;
    }
}

TEST_F(ServedAnswers, Capm) {
    ForEveryProblem<test::TestableCCAPM>(
        CCAPM::ServedIds(), 200,
        [this](test::TestableCCAPM& t, std::int16_t id, std::int16_t wording,
               const std::string& q) {
            if (id == 2005) {
                return ExpectBuyOrSellHoldsAcrossThePrintedFigures(t);
            }
            if (const std::optional<double> worked = CapmWorked(t, id, wording, q)) {
                ExpectMarkedExactly(t, *worked);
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
            // to the dollar, and a ratio of them is the marked answer rounded once (4,696,738 /
            // 8,946,168 = 0.52499998 is 0.52, never the 0.53 of its single).
            switch (id) {
            case 2500:
                return ExpectMarkedExactly(t, (item("Net Income") - item("Pref Divs")) /
                                                  item("Shares Outstanding"));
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
            case 2505:
                return ExpectMarkedExactly(t, item("Sales") / item("Inventory"));
            case 2506:
                return ExpectMarkedExactly(t, item("Current Assets") / item("Current Liabilities"));
            case 2507:
                return ExpectMarkedExactly(t, item("Current Assets") - item("Current Liabilities"));
            case 2508:
                return ExpectMarkedExactly(
                    t, (item("Cash") + item("Marketable Securities") + item("Receivables")) /
                           item("Current Liabilities"));
            case 2509:
                return ExpectMarkedExactly(t,
                                           (item("Current Liabilities") + item("Long Term Debt")) /
                                               item("Total Assets"));
            case 2510:
                return ExpectMarkedExactly(t,
                                           (item("Current Liabilities") + item("Long Term Debt")) /
                                               item("Shareholders' Equity"));
            case 2511:
                return ExpectMarkedExactly(t, item("Net Income") / item("Equity"));
            default:
                ADD_FAILURE() << "no textbook answer for " << id;
            }
        });
}

// --- Cost of capital ---------------------------------------------------------------------------

// The yield, a fraction, at which a $1000 bond paying `coupon` once a year for `years` years is
// worth `price`: by bisection, the price falling as the yield rises.
double AnnualYield(double price, double coupon, int years) {
    const auto value = [&](double r) {
        double pv = 1000.0 / std::pow(1.0 + r, years);
        for (int y = 1; y <= years; ++y) {
            pv += coupon / std::pow(1.0 + r, y);
        }
        return pv;
    };
    double low = -0.5;
    double high = 5.0;
    for (int step = 0; step < 200; ++step) {
        const double mid = (low + high) / 2.0;
        (value(mid) > price ? low : high) = mid;
    }
    return (low + high) / 2.0;
}

// What a cost-of-capital question asks for, in percent, worked from the figures it prints: the
// cost of equity by CAPM or by constant growth (less the flotation costs of a new issue), the
// yield of a bond before and after tax (on what a new issue nets), the WACC of two or three
// sources from their weights or a debt-to-equity ratio, and the WACC worked back to the one cost
// or tax rate a capital structure leaves open.
std::optional<double> CostOfCapitalWorked(test::TestableCCC& t, std::int16_t id,
                                          std::int16_t wording, const std::string& q) {
    const auto printed = [&q](const std::string& text) {
        EXPECT_NE(q.find(text), std::string::npos) << text << " not in the question";
        return PrintedFigure(text);
    };
    const auto share = [&](const std::string& text) { return printed(text) / 100.0; };
    const auto growth = [&] { return share(t.m_GrowthStr); };
    const auto price = [&] { return printed(t.m_PriceStr); };
    // The yearly coupon of a $1000 bond, or the coupon rate it is a tenth of.
    const auto coupon = [&] {
        return q.find(t.m_CouponStr) != std::string::npos ? printed(t.m_CouponStr)
                                                          : printed(t.m_CouponRateStr) * 10.0;
    };
    const auto bond = [&](double flotation) {
        return AnnualYield(printed(t.m_MktValueStr) * (1.0 - flotation), coupon(),
                           static_cast<int>(printed(t.m_MatStr)));
    };
    const auto tax = [&] { return share(t.m_TaxRateStr); };
    const auto afterTax = [&] { return share(t.m_PreCostDStr) * (1.0 - tax()); };
    const auto wacc = [&] { return share(t.m_WACCStr); };
    // The weights of equity, debt and (2309) preferred stock: each as printed, or the rest of
    // the capital where the question leaves one so.
    const auto given = [&q](const std::string& text) { return q.find(text) != std::string::npos; };
    const auto weight = [&](const std::string& text, const std::string& other1,
                            const std::string& other2) {
        if (given(text)) {
            return share(text);
        }
        return 1.0 - share(other1) - (id == 2309 ? share(other2) : 0.0);
    };
    const auto wE = [&] { return weight(t.m_CapEStr, t.m_CapDStr, t.m_CapPStr); };
    const auto wD = [&] { return weight(t.m_CapDStr, t.m_CapEStr, t.m_CapPStr); };
    const auto wP = [&] { return weight(t.m_CapPStr, t.m_CapEStr, t.m_CapDStr); };
    // The cost of equity, which one wording writes as its figure stands ("19.4%" for 19.40%).
    const auto kE = [&] {
        if (given(t.m_CostEStr)) {
            return share(t.m_CostEStr);
        }
        std::string plain = t.m_CostEStr.substr(0, t.m_CostEStr.size() - 1);
        while (plain.find('.') != std::string::npos &&
               (plain.back() == '0' || plain.back() == '.')) {
            plain.pop_back();
        }
        return share(plain + "%");
    };
    double answer = 0.0;
    switch (id) {
    case 2300: {
        const double bill = printed(t.m_TBillStr);
        const double premium = wording <= 2 ? printed(t.m_MktRateStr) - bill : printed(t.m_PremStr);
        return bill + printed(t.m_ProjectBetaStr) * premium;
    }
    case 2301:
        answer = printed(t.m_D0Str) * (1.0 + growth()) / price() + growth();
        break;
    case 2302:
        answer = printed(t.m_D1Str) / price() + growth();
        break;
    case 2303:
        answer = printed(t.m_D0Str) * (1.0 + growth()) / (price() * (1.0 - share(t.m_FlotStr))) +
                 growth();
        break;
    case 2304:
        answer = printed(t.m_D1Str) / (price() * (1.0 - share(t.m_FlotStr))) + growth();
        break;
    case 2305:
        answer = bond(0.0);
        break;
    case 2306:
        answer = bond(0.0) * (1.0 - tax());
        break;
    case 2307:
        answer = bond(share(t.m_DebtFlotStr)) * (1.0 - tax());
        break;
    case 2308: {
        // Weights, or the debt-to-equity ratio m (debt m / (1 + m) of the capital); the pre-tax
        // cost and the tax rate, or the after-tax cost.
        const bool ratio = wording >= 7;
        const double m = ratio ? share(t.m_DByEStr) : 0.0;
        const double equity = ratio ? 1.0 / (1.0 + m) : wE();
        const double debt = ratio ? m / (1.0 + m) : wD();
        const double costD = wording <= 3 || wording == 7 ? afterTax() : share(t.m_CostDStr);
        answer = equity * kE() + debt * costD;
        break;
    }
    case 2309:
        answer = wE() * kE() + wP() * share(t.m_CostPStr) +
                 wD() * (wording <= 3 ? afterTax() : share(t.m_CostDStr));
        break;
    case 2310:
        answer = (wacc() - wE() * kE()) / wD() / (1.0 - tax());
        break;
    case 2311:
        answer = (wacc() - wE() * kE()) / wD();
        break;
    case 2312:
        answer = (wacc() - wD() * afterTax()) / wE();
        break;
    case 2313:
        answer = 1.0 - (wacc() - wE() * kE()) / wD() / share(t.m_PreCostDStr);
        break;
    default:
        ADD_FAILURE() << "no textbook answer for " << id;
        return std::nullopt;
    }
    return answer * 100.0;
}

TEST_F(ServedAnswers, CostOfCapital) {
    ForEveryProblem<test::TestableCCC>(
        CCC::ServedIds(), 100,
        [this](test::TestableCCC& t, std::int16_t id, std::int16_t wording, const std::string& q) {
            if (const std::optional<double> worked = CostOfCapitalWorked(t, id, wording, q)) {
                ExpectMarkedExactly(t, *worked);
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
            switch (id) {
            case 2400:
                return ExpectMarkedExactly(t, first() * annuity(rate(), n) - cost());
            case 2401:
                return ExpectMarkedExactly(t, discounted(table(), rate()) - cost());
            case 2402:
                return ExpectMarkedExactly(t,
                                           discounted(growing(first(), growth()), rate()) - cost());
            case 2403:
                return ExpectMarkedExactly(t, first() * annuity(rate(), n) - printed(t.m_NPVText));
            case 2404:
                return ExpectMarkedExactly(t, discounted(level(project()), rate()) - cost());
            case 2405:
                return ExpectMarkedExactly(t, discounted(withWorkingCapital(), rate()) - cost());
            case 2406: {
                std::vector<double> flows = level(project());
                const double market = printed(t.m_MarketValueText);
                flows.back() += market - (market - printed(t.m_BookValueText)) * tax();
                return ExpectMarkedExactly(t, discounted(flows, rate()) - cost());
            }
            case 2407:
                return ExpectMarkedExactly(t, 100.0 * RateRepaying(cost(), level(first())));
            case 2408:
                return ExpectMarkedExactly(t, 100.0 * RateRepaying(cost(), level(project())));
            case 2409:
                return ExpectMarkedExactly(t, 100.0 * RateRepaying(cost(), table()));
            case 2410:
                return ExpectMarkedExactly(t, 100.0 *
                                                  RateRepaying(cost(), growing(first(), growth())));
            case 2411:
                return ExpectMarkedExactly(t, discounted(level(first()), rate()) / cost());
            case 2412:
                return ExpectMarkedExactly(t, discounted(withWorkingCapital(), rate()) / cost());
            case 2413:
                return ExpectMarkedExactly(t, (cost() + discounted(level(first()), rate())) /
                                                  annuity(rate(), n));
            case 2414:
                return ExpectMarkedExactly(t, (cost() + discounted(table(), rate())) /
                                                  annuity(rate(), n));
            default:
                ADD_FAILURE() << "no textbook answer for " << id;
            }
        });
}

// --- Stock valuation and mixed cash flows -------------------------------------------------------

// The price, the return or the growth a stock question asks for, or the value of a stream of cash
// flows, worked from the figures it prints: constant growth capitalises the next dividend, a
// forecast period's amounts are discounted one by one and the price after them with them, and a
// quarterly return compounds over a year to its effective annual rate.
std::optional<double> StockWorked(test::TestableCSV& t, std::int16_t id, std::int16_t,
                                  const std::string& q) {
    const auto printed = [&q](const std::string& text) {
        EXPECT_NE(q.find(text), std::string::npos) << text << " not in the question";
        return PrintedFigure(text);
    };
    const auto r = [&] { return printed(t.m_RequiredReturnText) / 100.0; };
    const auto g = [&] { return printed(t.m_GrowthRateText) / 100.0; };
    const auto d0 = [&] { return printed(t.m_LastDividendText); };
    const auto d1 = [&] { return printed(t.m_ForecastDividendText); };
    const auto price = [&] { return printed(t.m_PresentValueText); };
    const auto years = [&] { return static_cast<int>(printed(t.m_ForecastYearsText)); };
    // The amounts of the year-by-year table under the question.
    const auto table = [&q, &years](int year) {
        const std::vector<double> amounts = TableAmounts(q);
        EXPECT_EQ(amounts.size(), static_cast<std::size_t>(years()));
        return year >= 1 && static_cast<std::size_t>(year) <= amounts.size()
                   ? amounts[static_cast<std::size_t>(year - 1)]
                   : 0.0;
    };
    // The amounts of the forecast years, discounted, and the value after them.
    const auto valued = [&](const std::function<double(int)>& amount, double after) {
        const int n = years();
        const double k = r();
        double value = after / std::pow(1.0 + k, n);
        for (int year = 1; year <= n; ++year) {
            value += amount(year) / std::pow(1.0 + k, year);
        }
        return value;
    };
    const auto supernormal = [&](int year) {
        return d0() * std::pow(1.0 + printed(t.m_SupernormalGrowthRateText) / 100.0, year);
    };
    switch (id) {
    case 2100:
    case 2103: // held a while and sold at the fair price: the same value
        return d1() / (r() - g());
    case 2101:
        return printed(t.m_QuarterlyDividendText) / (r() / 4.0 - g() / 4.0);
    case 2102:
        return d0() * (1.0 + g()) / (r() - g());
    case 2104:
        return valued(supernormal, printed(t.m_HorizonPriceText));
    case 2105:
        return valued(table, printed(t.m_HorizonPriceText));
    case 2106:
        return valued(supernormal, supernormal(years()) * (1.0 + g()) / (r() - g()));
    case 2107:
    case 1706:
        return valued(table, table(years()) * (1.0 + g()) / (r() - g()));
    case 2108:
        return (d0() * (1.0 + g()) / price() + g()) * 100.0;
    case 2109: {
        const double quarterly = printed(t.m_QuarterlyDividendText) / price() +
                                 printed(t.m_QuarterlyGrowthRateText) / 100.0;
        return (std::pow(1.0 + quarterly, 4) - 1.0) * 100.0;
    }
    case 2110:
        return (r() - d1() / price()) * 100.0;
    case 2111:
        return (r() * price() - d0()) / (price() + d0()) * 100.0;
    case 1705:
        return valued([&](int) { return d0(); }, d0() * (1.0 + g()) / (r() - g()));
    case 2112:
        return valued(table, 0.0);
    case 2113: {
        double future = 0.0;
        for (int year = 1; year <= years(); ++year) {
            future += table(year) * std::pow(1.0 + r(), years() - year);
        }
        return future;
    }
    default:
        ADD_FAILURE() << "no textbook answer for " << id;
        return std::nullopt;
    }
}

TEST_F(ServedAnswers, StockValuation) {
    ForEveryProblem<test::TestableCSV>(
        CSV::ServedIds(), 100,
        [this](test::TestableCSV& t, std::int16_t id, std::int16_t wording, const std::string& q) {
            if (const std::optional<double> worked = StockWorked(t, id, wording, q)) {
                ExpectMarkedExactly(t, *worked);
            }
        });
}

// --- Cash flows ---------------------------------------------------------------------------------

// What a cash-flow question asks for, worked from the figures it prints: amounts in whole
// dollars, rates to the tenth compounded every period the question names (r / m a period), a
// perpetuity's growth likewise (g / m a period), and the term in figures or in words.
std::optional<double> CashFlowWorked(test::TestableCDCF& t, std::int16_t id, std::int16_t,
                                     const std::string& q) {
    const auto printed = [&q](const std::string& text) {
        EXPECT_NE(q.find(text), std::string::npos) << text << " not in the question";
        return PrintedFigure(text);
    };
    const double m = t.m_PeriodWord == "week"      ? 52
                     : t.m_PeriodWord == "month"   ? 12
                     : t.m_PeriodWord == "quarter" ? 4
                                                   : 1;
    const auto i = [&] { return printed(t.m_RateText) / 100.0 / m; };
    const double periods = t.m_Years * m; // the years told in figures or in words
    const auto annuity = [&] { return (1.0 - std::pow(1.0 + i(), -periods)) / i(); };
    const auto accumulation = [&] { return (std::pow(1.0 + i(), periods) - 1.0) / i(); };
    const auto pv = [&] { return printed(t.m_PVText); };
    const auto fv = [&] { return printed(t.m_FVText); };
    const auto payment = [&] { return printed(t.m_PaymentText); };
    const auto perpetual = [&] { return printed(t.m_PerpPaymentText); };
    const auto growth = [&] { return printed(t.m_GrowthText) / 100.0; };
    // Which sum of the payments the question gives: what is borrowed, or what is saved up.
    const bool givesSaving = !t.m_FVAText.empty() && q.find(t.m_FVAText) != std::string::npos;
    const auto rateOfPayments = [&](double target, bool saving) {
        // The rate per period at which the payments come to `target`.
        double low = 1e-9;
        double high = 1.0;
        for (int step = 0; step < 200; ++step) {
            const double mid = (low + high) / 2.0;
            const double sum = saving ? payment() * (std::pow(1.0 + mid, periods) - 1.0) / mid
                                      : payment() * (1.0 - std::pow(1.0 + mid, -periods)) / mid;
            ((sum > target) == saving ? high : low) = mid;
        }
        return (low + high) / 2.0;
    };
    const auto sumOfPayments = [&] {
        return givesSaving ? printed(t.m_FVAText) : printed(t.m_PVAText);
    };
    switch (id) {
    case 1500:
    case 1501:
        return pv() * std::pow(1.0 + i(), periods);
    case 1502:
    case 1503:
        return fv() / std::pow(1.0 + i(), periods);
    case 1504:
    case 1506:
        // The effective annual rate grows the present value into the future one.
        return (std::pow(fv() / pv(), 1.0 / t.m_Years) - 1.0) * 100.0;
    case 1505:
        return (std::pow(fv() / pv(), 1.0 / periods) - 1.0) * m * 100.0;
    case 1600:
    case 1601:
    case 1604:
    case 1605:
        return payment() * accumulation();
    case 1602:
    case 1603:
    case 1606:
    case 1607:
        return payment() * annuity();
    case 1608:
        return rateOfPayments(sumOfPayments(), givesSaving) * m * 100.0;
    case 1609:
        return (std::pow(1.0 + rateOfPayments(sumOfPayments(), givesSaving), m) - 1.0) * 100.0;
    case 1610:
        return givesSaving ? printed(t.m_FVAText) / accumulation()
                           : printed(t.m_PVAText) / annuity();
    case 1611: {
        // The whole years it takes, from what is borrowed or what is to be saved.
        const double n =
            givesSaving
                ? std::log(1.0 + printed(t.m_FVAText) * i() / payment()) / std::log(1.0 + i())
                : -std::log(1.0 - printed(t.m_PVAText) * i() / payment()) / std::log(1.0 + i());
        return n / m;
    }
    case 1612:
        return payment() * accumulation() * (1.0 + i());
    case 1613:
        return payment() * annuity() * (1.0 + i());
    case 1700:
    case 1701:
        return perpetual() / i();
    case 1703:
    case 17202:
        return perpetual() / (i() - growth() / m);
    case 1704:
        return (perpetual() / printed(t.m_PVPerpText) + growth() / m) * m * 100.0;
    default:
        ADD_FAILURE() << "no textbook answer for " << id;
        return std::nullopt;
    }
}

TEST_F(ServedAnswers, CashFlows) {
    ForEveryProblem<test::TestableCDCF>(
        CDCF::ServedIds(), 100,
        [this](test::TestableCDCF& t, std::int16_t id, std::int16_t wording, const std::string& q) {
            if (const std::optional<double> worked = CashFlowWorked(t, id, wording, q)) {
                ExpectMarkedExactly(t, *worked);
            }
        });
}

// --- Portfolio ----------------------------------------------------------------------------------

// The rows of the table of states under a covariance question: probability, the stock's return
// and the index's, as printed.
struct StateRow {
    double p;
    double stock;
    double index;
};

std::vector<StateRow> StateRows(const std::string& question) {
    std::vector<StateRow> rows;
    const std::size_t heading = question.find("State of Nature\t");
    if (heading == std::string::npos) {
        return rows;
    }
    std::size_t start = question.find("\r\n", heading);
    while (start != std::string::npos && start + 2 < question.size()) {
        start += 2;
        const std::size_t end = question.find("\r\n", start);
        const std::string line = question.substr(start, end - start);
        std::vector<std::string> cells;
        std::size_t at = 0;
        for (std::size_t tab = line.find('\t'); tab != std::string::npos;
             tab = line.find('\t', at)) {
            cells.push_back(line.substr(at, tab - at));
            at = tab + 1;
        }
        cells.push_back(line.substr(at));
        if (cells.size() == 4) {
            rows.push_back({PrintedFigure(cells[1]) / 100.0, PrintedFigure(cells[2]),
                            PrintedFigure(cells[3])});
        }
        start = end;
    }
    return rows;
}

// What a portfolio question asks for, worked from the figures it prints: a stock's expected
// return, variance (in percent squared) and standard deviation over the states, its covariance
// with the index (in percent squared over 100) from the table of states, a portfolio's expected
// return, a stock's expected return worked back from it, and the variance of two assets as a
// decimal from their variances or deviations and their covariance or correlation.
std::optional<double> PortfolioWorked(test::TestableCPD& t, std::int16_t id, std::int16_t wording,
                                      const std::string& q) {
    const auto printed = [&q](const std::string& text) {
        EXPECT_NE(q.find(text), std::string::npos) << text << " not in the question";
        return PrintedFigure(text);
    };
    const auto share = [&](const std::string& text) { return printed(text) / 100.0; };
    // A stock over the states, as the wording gives them: the probabilities and the returns.
    const auto states = [&] {
        std::vector<StateRow> rows{{share(t.m_Weight1Text), printed(t.m_StockRet1Text), 0.0},
                                   {share(t.m_Weight2Text), printed(t.m_StockRet2Text), 0.0}};
        if (id % 2 == 1) {
            rows.push_back({share(t.m_Weight3Text), printed(t.m_StockRet3Text), 0.0});
        }
        return rows;
    };
    const auto mean = [](const std::vector<StateRow>& rows, bool index) {
        double sum = 0.0;
        for (const StateRow& s : rows) {
            sum += s.p * (index ? s.index : s.stock);
        }
        return sum;
    };
    const auto variance = [&] {
        const std::vector<StateRow> rows = states();
        const double e = mean(rows, false);
        double sum = 0.0;
        for (const StateRow& s : rows) {
            sum += s.p * (s.stock - e) * (s.stock - e);
        }
        return sum;
    };
    switch (id) {
    case 2200:
    case 2201:
        return mean(states(), false);
    case 2202:
    case 2203:
        return variance();
    case 2204:
    case 2205:
        return std::sqrt(variance());
    case 2206:
    case 2207: {
        const std::vector<StateRow> rows = StateRows(q);
        EXPECT_EQ(rows.size(), id == 2207 ? 3u : 2u) << q;
        const double ea = mean(rows, false);
        const double eb = mean(rows, true);
        double sum = 0.0;
        for (const StateRow& s : rows) {
            sum += s.p * (s.stock - ea) * (s.index - eb);
        }
        return sum / 100.0;
    }
    case 2208: {
        // Wording 4 leaves the second weight as the rest.
        const double w1 = share(t.m_Weight1Text);
        return w1 * printed(t.m_ExpRet1Text) + (1.0 - w1) * printed(t.m_ExpRet2Text);
    }
    case 2209: {
        // Wordings 1 and 5 leave the third weight as the rest.
        const double w1 = share(t.m_Weight1Text);
        const double w2 = share(t.m_Weight2Text);
        return w1 * printed(t.m_ExpRet1Text) + w2 * printed(t.m_ExpRet2Text) +
               (1.0 - w1 - w2) * printed(t.m_ExpRet3Text);
    }
    case 2210: {
        // Wordings 3 and 5 leave the third weight as the rest.
        const double w1 = share(t.m_Weight1Text);
        const double w2 = share(t.m_Weight2Text);
        const double w3 = wording == 3 || wording == 5 ? 1.0 - w1 - w2 : share(t.m_Weight3Text);
        return (printed(t.m_PortExpRetText) - w1 * printed(t.m_ExpRet1Text) -
                w2 * printed(t.m_ExpRet2Text)) /
               w3;
    }
    case 2211:
    case 2212: {
        // The variances, or the deviations in percent; the second weight may be the rest.
        const bool variances = wording == 1 || wording == 3;
        const double v1 =
            variances ? printed(t.m_Var1Text) : std::pow(printed(t.m_StdDev1Text) / 100.0, 2);
        const double v2 =
            variances ? printed(t.m_Var2Text) : std::pow(printed(t.m_StdDev2Text) / 100.0, 2);
        const double a = share(t.m_Weight1Text);
        const double b = 1.0 - a;
        const double covariance =
            id == 2211 ? printed(t.m_Cov12Text) : printed(t.m_CorrelText) * std::sqrt(v1 * v2);
        return a * a * v1 + b * b * v2 + 2.0 * a * b * covariance;
    }
    default:
        ADD_FAILURE() << "no textbook answer for " << id;
        return std::nullopt;
    }
}

TEST_F(ServedAnswers, Portfolio) {
    ForEveryProblem<test::TestableCPD>(
        CPD::ServedIds(), 100,
        [this](test::TestableCPD& t, std::int16_t id, std::int16_t wording, const std::string& q) {
            if (const std::optional<double> worked = PortfolioWorked(t, id, wording, q)) {
                ExpectMarkedExactly(t, *worked);
            }
        });
}

// --- Ties and the examiner's draws -------------------------------------------------------------

// No answer of these families lies halfway between two options, over many draws of every id and
// wording: where the options are a display unit apart (portfolio betas near zero, small
// covariances) a tie between the marked option and its neighbour was drawn now and then.
TEST_F(ServedAnswers, NoAnswerLiesHalfwayBetweenTwoOptions) {
    using test::ExpectNoAnswerOnATie;
    const test::WorkedAnswer<test::TestableCCAPM> capm = CapmWorked;
    const test::WorkedAnswer<test::TestableCSV> stock = StockWorked;
    const test::WorkedAnswer<test::TestableCDCF> cashFlow = CashFlowWorked;
    const test::WorkedAnswer<test::TestableCPD> portfolio = PortfolioWorked;
    const test::WorkedAnswer<test::TestableCAlg4> callable = CallableWorked;
    const test::WorkedAnswer<test::TestableCCC> costOfCapital = CostOfCapitalWorked;
    EXPECT_GT(ExpectNoAnswerOnATie(names, CCAPM::ServedIds(), 600, capm), 0);
    // Portfolio betas near zero have options a display unit apart: many more draws of those.
    EXPECT_GT(ExpectNoAnswerOnATie(names, {2006, 2007, 2008}, 4000, capm), 0);
    EXPECT_GT(ExpectNoAnswerOnATie(names, CSV::ServedIds(), 200, stock), 0);
    EXPECT_GT(ExpectNoAnswerOnATie(names, CDCF::ServedIds(), 200, cashFlow), 0);
    EXPECT_GT(ExpectNoAnswerOnATie(names, CPD::ServedIds(), 600, portfolio), 0);
    EXPECT_GT(ExpectNoAnswerOnATie(names, CAlg4::ServedIds(), 100, callable), 0);
    // A beta and a premium of two decimals each put a cost of equity on a half often.
    EXPECT_GT(ExpectNoAnswerOnATie(names, CCC::ServedIds(), 200, costOfCapital), 0);
}

// The draws an examiner found marked off the printed figures, each drawn again as the problem
// window draws it (the generator seeded with the seed, then the draw, the wording, the options),
// and the option the printed figures give, rounded once with a half away from zero.
TEST_F(ServedAnswers, TheExaminersDrawsAreMarkedFromThePrintedFigures) {
    struct Case {
        std::int16_t id;
        std::int16_t wording;
        std::uint32_t seed;
        const char* marked;
    };
    const Case cases[] = {
        {1701, 4, 889346, "$5,924"},  // $9 a week forever at 7.9%: 9 x 52 / 0.079
        {1703, 1, 137980, "$20,800"}, // $12 a week, 8.0% less 5.0% growth
        // The fund is now worked from the payment as printed, $9 a week: 9 x 52 / $6,078 + 5.4%
        // gives 13.0999%, where the fund of $6,234 worked from $9.23 gave 12.9%.
        {1704, 1, 240940, "13.1%"},
        {2000, 1, 213112, "3.1%"},     // from the beta printed 0.947
        {2008, 1, 197378, "-0.157"},   // from the portfolio beta printed 0.579
        {2003, 1, 236908, "17.3%"},    // 4.41 + 1.071 x 12.08
        {2101, 1, 135235, "$61.77"},   // from the next dividend printed $1.254
        {2109, 1, 135339, "17.31%"},   // the effective annual rate of the printed figures
        {2104, 1, 285735, "$53.79"},   // from the selling price printed $82.05
        {2211, 1, 746428, "0.0545"},   // from the variances and covariance printed
        {2210, 1, 168328, "12.2%"},    // from the expected returns printed
        {1601, 1, 643470, "$330,707"}, // the sum in double, rounded once
        {2002, 3, 587362, "12.6%"},    // 15.98 - 3.43 = 12.55: the half goes up
        {1504, 4, 942218, "8.8%"},     // $957 for $880 over a year: 8.75% goes up
        {2006, 1, 537869, "0.945"},    // 0.7 x 0.895 + 0.3 x 1.060 = 0.9445 goes up
        {1703, 4, 628045, "$486,667"}, // $365 a week: 18,980 / 0.039, rounded once
        // 4,696,738 / 8,946,168 = 0.52499998: below the half, where its single reads 0.525.
        {2509, 1, 2753809, "0.52"},
        {2300, 1, 249, "14.43%"}, // 5.00 + 1.30 x (12.25 - 5.00) = 14.425: the half goes up
        {2300, 3, 249, "14.43%"}, // 5.00 + 1.30 x 7.25, the premium as printed
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " wording " << c.wording << " seed " << c.seed);
        const ProblemText shown = test::DrawnFromSeed(names, c.id, c.wording, c.seed);
        EXPECT_EQ(shown.options[static_cast<std::size_t>(shown.correctIdx)], c.marked)
            << shown.question;
    }
}

// The tie the examiner found: 45% of -0.191 and 55% of 0.139 make -0.0095, marked -0.010, and
// -0.009 beside it lay as near.
TEST_F(ServedAnswers, AnAnswerOnAHalfHasNoOptionAsNearAsTheMarkedOne) {
    SeedRandom(571576);
    test::TestableCCAPM t;
    t.SetListObject(&names);
    t.setTemplateId(2006);
    const ProblemText shown = RunNewProblem(t, 3);
    ASSERT_EQ(t.m_Beta1Text, "-0.191");
    ASSERT_EQ(t.m_Beta2Text, "0.139");
    EXPECT_EQ(shown.options[static_cast<std::size_t>(shown.correctIdx)], "-0.010");
    EXPECT_EQ(std::count(shown.options.begin(), shown.options.end(), "-0.009"), 0)
        << testing::PrintToString(shown.options);
    EXPECT_FALSE(test::TiedOptions(shown.options, -0.0095));
}

} // namespace
} // namespace marovin::servedanswers_test
