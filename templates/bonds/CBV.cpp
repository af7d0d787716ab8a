// The bond draw and the calculation procedures behind every bond result. The procedures read no
// field, so the worksheet solver can call them on the student's own figures and get the figures
// the problem was drawn with.

#include "templates/bonds/CBV.h"

#include "core/CNameList.h"
#include "core/NumberText.h"
#include "platform/MarovinError.h"
#include "platform/Numbers.h"
#include "platform/Random.h"
#include "platform/finance.h"
#include "templates/QuestionText.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

namespace marovin {
namespace cbv {
namespace {

// A figure as the question shows it: the single that holds a yield of 9.82 is 9.8199997 and the
// one that holds a coupon of $49.40 is 49.400002, while the student, and the textbook, work with
// 9.82 and 49.40, the decimal of seven significant digits that the single stands for. A price
// worked from these near half a cent then rounds the way the student's does.
double Shown(float figure) {
    if (figure == 0.0f || !std::isfinite(figure)) {
        return figure;
    }
    const double exponent = std::floor(std::log10(std::abs(static_cast<double>(figure))));
    const double scale = std::pow(10.0, 6.0 - exponent);
    return std::round(static_cast<double>(figure) * scale) / scale;
}

// The yield of one half-year as a fraction.
double HalfYearRate(double annualPercent) {
    return annualPercent / 200.0;
}

// Every result is rounded once, to the decimals its option shows, from the figure worked in
// double precision, and only then held as a single: a single near 1000 holds only a few
// thousandths of a cent, too few to round a figure that lies near half a cent the way the
// student rounds it. Halves go up on the magnitude.
float Once(double figure, std::int16_t decimals) {
    if (!std::isfinite(figure)) {
        return static_cast<float>(figure); // a worksheet figure divided by zero
    }
    return static_cast<float>(Val(RoundedText(figure, decimals)));
}

// To the cent.
float Cents(double amount) {
    return Once(amount, 2);
}

// A figure as the question shows it, two decimals, as the whole number of hundredths it shows:
// a price in cents, a rate in hundredths of a percent. Arithmetic on these is exact.
std::int64_t Hundredths(float figure) {
    return WholeUnits(figure, 2);
}

// Such a quotient in units of 10^-decimals, as a single.
float ExactlyRounded(std::int64_t numerator, std::int64_t denominator, int decimals) {
    return static_cast<float>(RoundedQuotient(numerator, denominator) / std::pow(10.0, decimals));
}

// A change of the yield in basis points as the whole number it is, or none. The questions draw
// whole changes, whose answers are worked exactly; a graph moves the change through the figures
// between, and each of those is worked from the change as it stands, in the divisor as in the
// shifted prices, so that one solve never takes two values of it.
std::optional<std::int64_t> WholeChange(float change) {
    const double c = change;
    if (!std::isfinite(c) || std::nearbyint(c) != c) {
        return std::nullopt;
    }
    return std::llround(c);
}

// `periods` coupons, one at the end of each half-year, and the face with the last of them, at
// `rate` per half-year.
double PresentValue(double periods, double rate, float coupon, float face) {
    return Shown(face) / std::pow(1.0 + rate, periods) +
           Shown(coupon) * (1.0 - std::pow(1.0 + rate, -periods)) / rate;
}

// The annualised total return over `periods` half-years: coupons reinvested at `rate` per
// half-year, plus what the bond is worth at the end, grown from the price at one half-year rate,
// which is then doubled.
double TotalReturn(double periods, float coupon, double rate, float endValue, float price) {
    const double accumulated =
        (std::pow(1.0 + rate, periods) - 1.0) * Shown(coupon) / rate + Shown(endValue);
    return (std::pow(accumulated / Shown(price), 1.0 / periods) - 1.0) * 2.0 * 100.0;
}

// The Macaulay duration in half-years, unrounded: the half-years to each payment weighted by its
// present value at the yield, over the price.
double Macaulay(float years, float coupon, float yield, float face, float price) {
    const double j = HalfYearRate(Shown(yield));
    const double periods = 2.0 * years;
    const double c = Shown(coupon);
    double weighted = 0.0;
    for (double t = 1.0; t <= periods; t += 1.0) {
        weighted += t * c / std::pow(1.0 + j, t);
    }
    weighted += periods * Shown(face) / std::pow(1.0 + j, periods);
    return weighted / Shown(price);
}

// The convexity in half-years squared, unrounded.
double ConvexityOf(float years, float coupon, float yield, float face, float price) {
    const double j = HalfYearRate(Shown(yield));
    const std::int16_t periods = CInt(2.0 * years);
    const double c = Shown(coupon);
    double weighted = 0.0;
    for (int t = 1; t <= periods; ++t) {
        weighted += t * (t + 1.0) * c / std::pow(1.0 + j, t + 2.0);
    }
    weighted += periods * (periods + 1.0) * Shown(face) / std::pow(1.0 + j, periods + 2.0);
    return weighted / Shown(price);
}

// The full price of a bond between coupon dates, unrounded: valued at the next coupon date (that
// coupon plus the 2n half-years that follow) and brought back over `fraction` of a half-year.
double FullPriceOf(float years, float yield, float coupon, float face, float fraction) {
    const double j = HalfYearRate(Shown(yield));
    const double atNextCoupon = Shown(coupon) + PresentValue(2.0 * years, j, coupon, face);
    return atNextCoupon / std::pow(1.0 + j, static_cast<double>(fraction));
}

// The half-year coupon that prices the bond at `price`, unrounded.
double CouponFromPrice(float years, float yield, float face, float price) {
    // The worksheet keeps its figures inside bounds where a payment always exists; one that does
    // not is a fault in those bounds.
    const std::optional<double> coupon = PMT(HalfYearRate(Shown(yield)), 2.0 * years, -price, face);
    if (!coupon) {
        throw MarovinError("CBV:CalcCouponFromPrice: no coupon for " + GeneralText(years) +
                           " years at " + GeneralText(yield) + "% priced " + GeneralText(price) +
                           " on a face of " + GeneralText(face));
    }
    return *coupon;
}

// The internal rate of a bond bought at `price` that pays `coupon` for `periods` half-years and
// `redemption` at the end, per half-year. A bond with no such rate is asked about as yielding 0
// rather than stopping the draw.
double HalfYearYield(double periods, double coupon, double price, double redemption) {
    return Rate(periods, coupon, -price, redemption).value_or(0.0);
}

} // namespace
} // namespace cbv

CBV::CBV() : FamilyTemplate(-1) {}

void CBV::InitForVars() {
    // Approximate convexity is asked from the prices one small change either side, in cents. On
    // a short bond and a change of a few basis points the curvature can drown in the rounding,
    // and a convexity that comes out at or below zero from the prices the student reads is no
    // question to ask; nor is a bond whose answer cannot give four options that read apart (a
    // yield to call of 0 where no rate prices the call). Such a bond is drawn again, whole.
    int draws = 0;
    do {
        // The bond.
        m_YearsToMaturity = DrawYearsToMaturity();
        const float n = m_YearsToMaturity;
        m_CouponRate = DrawCouponRate();
        m_MarketYield = DrawMarketYield();
        m_CouponPayment = CalcCoupon(m_CouponRate);
        m_FaceValue = GetParValue();
        const float c = m_CouponPayment;
        const float f = m_FaceValue;
        // The procedures that take the face as a whole number.
        const std::int16_t face = CInt(m_FaceValue);

        // Its price and yields.
        m_BondPrice = CalcBondPrice(n, m_MarketYield, c, f);
        const float p = m_BondPrice;
        m_PercentPriceQuote = CalcPercentPriceQuote(n, m_MarketYield, c, f);
        m_ZeroCouponValue = CalcZeroCouponValue(n, m_MarketYield, f);
        m_YieldToMaturity = CalcYieldToMaturity(n, c, f, p);
        m_EquivalentAnnualYield = CalcEquivalentAnnualYield(n, c, f, p);
        m_CurrentYield = CalcCurrentYield(c, p);

        // The call.
        m_CallPrice = DrawCallPrice(f);
        m_YearsToCall = CInt(DrawYearsToCall(n));
        m_YieldToCall = CalcYieldToCall(c, p, m_CallPrice, m_YearsToCall);
        m_YieldToWorst = CalcYieldToWorst(m_YieldToMaturity, m_YieldToCall);

        // A sale between two coupon dates.
        m_DaysToNextCoupon = DrawDaysToNextCoupon();
        m_DaysSinceCoupon = CalcDaysSinceCoupon(m_DaysToNextCoupon);
        m_AccruedInterest = CalcAccruedInterest(c, m_DaysSinceCoupon);
        m_PeriodFraction = CalcPeriodFraction(m_DaysToNextCoupon);
        m_CleanPrice = CalcCleanPrice(n, m_MarketYield, c, f, m_PeriodFraction);
        m_FullPrice = CalcFullPrice(n, m_MarketYield, c, f, m_PeriodFraction);

        // Total return, held to maturity or sold at the horizon.
        m_HorizonYears = DrawHorizonYears(n);
        m_HorizonYield = DrawHorizonYield();
        m_ReinvestmentRate = DrawReinvestmentRate();
        m_SalePrice = CalcSalePrice(n, c, f, m_HorizonYears, m_HorizonYield);
        m_TotalReturnToMaturity = CalcTotalReturnToMaturity(n, c, f, p, m_ReinvestmentRate);
        m_TotalReturnToHorizon =
            CalcTotalReturnToHorizon(c, p, m_HorizonYears, m_ReinvestmentRate, m_SalePrice);

        // The yield changes of the volatility questions, all in one direction.
        m_YieldDirection = DrawYieldDirection();
        m_LargeChangeBP = DrawLargeChangeBP(m_YieldDirection);
        m_SmallChangeBP = DrawSmallChangeBP();
        m_SignedSmallChangeBP = CalcSignedChange(m_YieldDirection, m_SmallChangeBP);
        m_OneBasisPoint = CalcOneBasisPoint(m_YieldDirection);
        m_DirectionWord = GetDirectionWord(m_YieldDirection);

        // Price volatility; the estimate with convexity takes the large change.
        m_PriceValueBasisPoint =
            CalcPriceValueBasisPoint(m_MarketYield, m_OneBasisPoint, c, n, p, face);
        m_PercentPriceChange =
            CalcPercentPriceChange(m_MarketYield, m_SignedSmallChangeBP, c, n, p, face);
        m_MacaulayDuration = CalcMacaulayDuration(n, c, m_MarketYield, f, p);
        m_ModifiedDuration = CalcModifiedDuration(n, c, m_MarketYield, f, p);
        m_AnnualDuration = CalcAnnualDuration(n, c, m_MarketYield, f, p);
        m_PercentChangeByDuration =
            CalcPercentChangeByDuration(m_ModifiedDuration, m_SignedSmallChangeBP);
        m_DollarChangeByDuration =
            CalcDollarChangeByDuration(m_ModifiedDuration, p, m_SignedSmallChangeBP);
        m_Convexity = CalcConvexity(n, c, m_MarketYield, f, p);
        m_AnnualConvexity = CalcAnnualConvexity(n, c, m_MarketYield, f, p);
        m_PercentChangeDurConv =
            CalcPercentChangeDurConv(m_ModifiedDuration, m_LargeChangeBP, m_Convexity);

        // Duration and convexity approximated from two neighbouring prices.
        m_PriceYieldDown = CalcPriceYieldDown(m_MarketYield, m_SmallChangeBP, c, n, face);
        m_PriceYieldUp = CalcPriceYieldUp(m_MarketYield, m_SmallChangeBP, c, n, face);
        m_ApproxDuration = CalcApproxDuration(m_PriceYieldDown, m_PriceYieldUp, p, m_SmallChangeBP);
        m_ApproxConvexity =
            CalcApproxConvexity(m_PriceYieldDown, m_PriceYieldUp, p, m_SmallChangeBP);
    } while (++draws < kMaxDrawRounds &&
             (m_ApproxConvexity <= 0.0f || CInt(m_ApproxConvexity) == 0 ||
              (Serves(m_templateId) && !CorrectValueReadsApart())));

    // The people and the issuer of the stories, once whatever the number of bonds drawn.
    m_NameIdx = m_NameList ? m_NameList->NewNameIdx() : std::int16_t{0};
    m_FemaleIdx = m_NameList ? m_NameList->NewFemaleIdx() : std::int16_t{0};
    m_MaleIdx = m_NameList ? m_NameList->NewMaleIdx() : std::int16_t{0};
    m_CorpIdx = m_NameList ? m_NameList->NewCorpIdx() : std::int16_t{0};
}

// --- Calculation procedures ---------------------------------------------------------------------

std::int16_t CBV::DrawYearsToMaturity() {
    return static_cast<std::int16_t>(DrawSingle(25.0f) + 6.0f);
}

float CBV::DrawCouponRate() {
    return static_cast<float>((DrawSingle(401.0f) - 200.0f) * 0.01 + 10.0);
}

float CBV::DrawMarketYield() {
    return static_cast<float>((DrawSingle(401.0f) - 200.0f) * 0.01 + 10.0);
}

float CBV::CalcCoupon(float couponRate) {
    // The rate as a fraction is a single on the way, as every rate of the class is.
    const float fraction = couponRate / 100.0f;
    return static_cast<float>(fraction * 10.0 / 2.0 * 100.0);
}

float CBV::GetParValue() {
    return 1000.0f;
}

float CBV::CalcBondPrice(float years, float yield, float coupon, float face) {
    return cbv::Cents(
        cbv::PresentValue(2.0 * years, cbv::HalfYearRate(cbv::Shown(yield)), coupon, face));
}

float CBV::CalcPercentPriceQuote(float years, float yield, float coupon, float face) {
    // From the value itself, not from the value in cents: a price of $1,236.345 is quoted at
    // 123.63, where $1,236.35 would give 123.64.
    const double value =
        cbv::PresentValue(2.0 * years, cbv::HalfYearRate(cbv::Shown(yield)), coupon, face);
    const double quote = value / cbv::Shown(face) * 100.0;
    return cbv::Once(quote, 2);
}

float CBV::CalcZeroCouponValue(float years, float yield, float face) {
    return cbv::Cents(cbv::Shown(face) /
                      std::pow(1.0 + cbv::HalfYearRate(cbv::Shown(yield)), 2.0 * years));
}

float CBV::CalcYieldToMaturity(float years, float coupon, float face, float price) {
    const double yield = cbv::HalfYearYield(2.0 * years, coupon, price, face) * 2.0 * 100.0;
    return cbv::Cents(yield);
}

float CBV::CalcEquivalentAnnualYield(float years, float coupon, float face, float price) {
    const std::optional<double> rate = Rate(2.0 * years, coupon, -price, face);
    if (!rate) {
        return 0.0f;
    }
    const double yield = (std::pow(1.0 + *rate, 2.0) - 1.0) * 100.0;
    return cbv::Once(yield, 2);
}

float CBV::CalcCurrentYield(float coupon, float price) {
    // 2C / P x 100 in hundredths of a percent, from the coupon and the price in cents.
    return cbv::ExactlyRounded(cbv::Hundredths(coupon) * 2 * 10000, cbv::Hundredths(price), 2);
}

float CBV::DrawCallPrice(float face) {
    return DrawSingle(181.0f) - 90.0f + 110.0f + face;
}

float CBV::DrawYearsToCall(float years) {
    return DrawSingle(years / 2.0f) + 3.0f;
}

float CBV::CalcYieldToCall(float coupon, float price, float callPrice, float yearsToCall) {
    const double yield =
        cbv::HalfYearYield(2.0 * yearsToCall, coupon, price, callPrice) * 2.0 * 100.0;
    return cbv::Cents(yield);
}

float CBV::CalcYieldToWorst(float yieldToMaturity, float yieldToCall) {
    return MinSingle(yieldToMaturity, yieldToCall);
}

std::int16_t CBV::DrawDaysToNextCoupon() {
    return static_cast<std::int16_t>(DrawSingle(121.0f) - 60.0f + 90.0f);
}

std::int16_t CBV::CalcDaysSinceCoupon(std::int16_t daysToNextCoupon) {
    return static_cast<std::int16_t>(180 - daysToNextCoupon);
}

float CBV::CalcAccruedInterest(float coupon, float daysSinceCoupon) {
    // In cents: $48.30 over 75 days of 180 is 2012.5 cents, $20.13.
    return cbv::ExactlyRounded(cbv::Hundredths(coupon) * std::llround(daysSinceCoupon), 180, 2);
}

float CBV::CalcPeriodFraction(float daysToNextCoupon) {
    return static_cast<float>(daysToNextCoupon / 180.0);
}

float CBV::CalcCleanPrice(float years, float yield, float coupon, float face, float fraction) {
    // A bond that matures in `years` years and a fraction of a half-year pays the next coupon
    // after `fraction` of a half-year and 2n coupons and the face after it. Valued at the next
    // coupon date (that coupon plus the 2n half-years that follow) and brought back over the
    // fraction, that is the full price the buyer pays; the quoted price leaves out the interest
    // the seller has earned since the last coupon, C x (1 - fraction).
    const double full = cbv::FullPriceOf(years, yield, coupon, face, fraction);
    const double clean = full - cbv::Shown(coupon) * (1.0 - static_cast<double>(fraction));
    return cbv::Cents(clean);
}

float CBV::CalcFullPrice(float years, float yield, float coupon, float face, float fraction) {
    return cbv::Cents(cbv::FullPriceOf(years, yield, coupon, face, fraction));
}

std::int16_t CBV::DrawHorizonYears(float years) {
    return static_cast<std::int16_t>(DrawSingle(years / 2.0f) + 2.0f);
}

float CBV::DrawHorizonYield() {
    return static_cast<float>((DrawSingle(401.0f) - 200.0f) * 0.01 + 8.0);
}

float CBV::DrawReinvestmentRate() {
    return static_cast<float>((DrawSingle(1201.0f) - 600.0f) * 0.01 + 14.0);
}

float CBV::CalcSalePrice(float years, float coupon, float face, float horizonYears,
                         float horizonYield) {
    const double remaining = 2.0 * (static_cast<double>(years) - horizonYears);
    const double price =
        cbv::PresentValue(remaining, cbv::HalfYearRate(cbv::Shown(horizonYield)), coupon, face);
    return cbv::Cents(price);
}

float CBV::CalcTotalReturnToMaturity(float years, float coupon, float face, float price,
                                     float reinvestmentRate) {
    const double total = cbv::TotalReturn(
        2.0 * years, coupon, cbv::HalfYearRate(cbv::Shown(reinvestmentRate)), face, price);
    return cbv::Cents(total);
}

float CBV::CalcTotalReturnToHorizon(float coupon, float price, float horizonYears,
                                    float reinvestmentRate, float salePrice) {
    const double total =
        cbv::TotalReturn(2.0 * horizonYears, coupon,
                         cbv::HalfYearRate(cbv::Shown(reinvestmentRate)), salePrice, price);
    return cbv::Cents(total);
}

std::int16_t CBV::DrawYieldDirection() {
    return static_cast<std::int16_t>(2.0f * DrawSingle(2.0f) - 1.0f);
}

std::int16_t CBV::DrawLargeChangeBP(std::int16_t direction) {
    const int magnitude = (static_cast<int>(DrawSingle(39.0f)) - 19) * 10 + 210;
    return static_cast<std::int16_t>(magnitude * direction);
}

std::int16_t CBV::DrawSmallChangeBP() {
    return static_cast<std::int16_t>(DrawSingle(9.0f) - 4.0f + 6.0f);
}

std::int16_t CBV::CalcSignedChange(std::int16_t direction, float smallChange) {
    return CInt(direction * static_cast<double>(smallChange));
}

float CBV::CalcOneBasisPoint(std::int16_t direction) {
    return static_cast<float>(direction / 100.0);
}

std::string CBV::GetDirectionWord(std::int16_t direction) {
    switch (direction) {
    case 1:
        return "increases";
    case -1:
        return "decreases";
    default:
        return "";
    }
}

float CBV::CalcPriceValueBasisPoint(float yield, float oneBasisPoint, float coupon, float years,
                                    float price, std::int16_t face) {
    const double moved = cbv::PresentValue(
        2.0 * years, cbv::HalfYearRate(cbv::Shown(yield) + cbv::Shown(oneBasisPoint)), coupon,
        face);
    return cbv::Cents(std::abs(moved - cbv::Shown(price)));
}

float CBV::CalcPercentPriceChange(float yield, float signedChange, float coupon, float years,
                                  float price, std::int16_t face) {
    // Signed: a rise in yield lowers the price, so its change is negative.
    const double movedYield = cbv::Shown(yield) + signedChange / 100.0;
    const double moved =
        cbv::PresentValue(2.0 * years, cbv::HalfYearRate(movedYield), coupon, face);
    return cbv::Once((moved - cbv::Shown(price)) * 100.0 / cbv::Shown(price), 3);
}

float CBV::CalcMacaulayDuration(float years, float coupon, float yield, float face, float price) {
    return cbv::Cents(cbv::Macaulay(years, coupon, yield, face, price));
}

// The measures asked of the bond itself are worked from the unrounded Macaulay duration or
// convexity, which no question shows: rounding it to the hundredth first would round the answer
// twice.
float CBV::CalcModifiedDuration(float years, float coupon, float yield, float face, float price) {
    return cbv::Cents(cbv::Macaulay(years, coupon, yield, face, price) /
                      (1.0 + cbv::HalfYearRate(cbv::Shown(yield))));
}

float CBV::CalcAnnualDuration(float years, float coupon, float yield, float face, float price) {
    return cbv::Cents(cbv::Macaulay(years, coupon, yield, face, price) / 2.0);
}

// The modified duration is counted in half-years, so it takes the change of the half-year
// yield: a change of c basis points in the annual yield is c / 20000 per half-year. Both take
// the modified duration (and the price) as shown, so the answer is worked exactly: -D x c / 200
// percent, in thousandths of a percent.
float CBV::CalcPercentChangeByDuration(float modifiedDuration, float signedChange) {
    const std::int64_t duration = cbv::Hundredths(modifiedDuration);
    if (const std::optional<std::int64_t> c = cbv::WholeChange(signedChange)) {
        return cbv::ExactlyRounded(-duration * *c, 20, 3);
    }
    return cbv::Once(-static_cast<double>(duration) * signedChange / 20.0 / 1000.0, 3);
}

float CBV::CalcDollarChangeByDuration(float modifiedDuration, float price, float signedChange) {
    // -D x P x c / 20000 dollars, in cents.
    const std::int64_t product = cbv::Hundredths(modifiedDuration) * cbv::Hundredths(price);
    if (const std::optional<std::int64_t> c = cbv::WholeChange(signedChange)) {
        return cbv::ExactlyRounded(-product * *c, 2'000'000, 2);
    }
    return cbv::Once(-static_cast<double>(product) * signedChange / 2'000'000.0 / 100.0, 2);
}

float CBV::CalcConvexity(float years, float coupon, float yield, float face, float price) {
    return cbv::Cents(cbv::ConvexityOf(years, coupon, yield, face, price));
}

float CBV::CalcAnnualConvexity(float years, float coupon, float yield, float face, float price) {
    return cbv::Cents(cbv::ConvexityOf(years, coupon, yield, face, price) / 4.0);
}

float CBV::CalcPercentChangeDurConv(float modifiedDuration, std::int16_t largeChange,
                                    float convexity) {
    // Duration and convexity are in half-years: the change is that of the half-year yield,
    // x = L / 20000, and (C / 2 x^2 - D x) x 100 percent is (C L^2 - 40000 D L) / 8000000 in
    // hundredths of a percent, with C and D in hundredths as shown.
    const std::int64_t l = largeChange;
    return cbv::ExactlyRounded(cbv::Hundredths(convexity) * l * l -
                                   40000 * cbv::Hundredths(modifiedDuration) * l,
                               8'000'000, 2);
}

float CBV::CalcPriceYieldDown(float yield, float smallChange, float coupon, float years,
                              std::int16_t face) {
    const double movedYield = cbv::Shown(yield) - smallChange / 100.0;
    return cbv::Cents(cbv::PresentValue(2.0 * years, cbv::HalfYearRate(movedYield), coupon, face));
}

float CBV::CalcPriceYieldUp(float yield, float smallChange, float coupon, float years,
                            std::int16_t face) {
    const double movedYield = cbv::Shown(yield) + smallChange / 100.0;
    return cbv::Cents(cbv::PresentValue(2.0 * years, cbv::HalfYearRate(movedYield), coupon, face));
}

// The two estimates divide a difference of prices of a few cents by a small number, so the
// prices are taken as the cents the student reads, not as the singles that hold them: a single
// is off by up to half a thousandth of a cent, which the division would blow up to whole units
// of convexity. The change is that of the annual yield, s / 10000, so both come out in years,
// and both are quotients of whole numbers of cents, worked exactly to the hundredth.
float CBV::CalcApproxDuration(float priceDown, float priceUp, float price, float smallChange) {
    // (P- - P+) / (2 P s / 10000) in hundredths.
    const std::int64_t spread = cbv::Hundredths(priceDown) - cbv::Hundredths(priceUp);
    const std::int64_t p = cbv::Hundredths(price);
    if (const std::optional<std::int64_t> s = cbv::WholeChange(smallChange)) {
        return cbv::ExactlyRounded(spread * 1'000'000, 2 * p * *s, 2);
    }
    return cbv::Once(
        static_cast<double>(spread) * 10'000.0 / (2.0 * static_cast<double>(p) * smallChange), 2);
}

float CBV::CalcApproxConvexity(float priceDown, float priceUp, float price, float smallChange) {
    // (P- + P+ - 2 P) / (P (s / 10000)^2) in hundredths.
    const std::int64_t bend =
        cbv::Hundredths(priceDown) + cbv::Hundredths(priceUp) - 2 * cbv::Hundredths(price);
    const std::int64_t p = cbv::Hundredths(price);
    if (const std::optional<std::int64_t> s = cbv::WholeChange(smallChange)) {
        return cbv::ExactlyRounded(bend * 10'000'000'000, p * *s * *s, 2);
    }
    const double s = smallChange;
    return cbv::Once(static_cast<double>(bend) * 100'000'000.0 / (static_cast<double>(p) * s * s),
                     2);
}

float CBV::CalcCouponOnFace(float couponRate, float face) {
    // Scaled from the coupon on $1000, so a face of 1000 gives CalcCoupon's figure to the bit.
    return static_cast<float>(static_cast<double>(CalcCoupon(couponRate)) * face / 1000.0);
}

float CBV::CalcCouponFromPrice(float years, float yield, float face, float price) {
    const double coupon = cbv::CouponFromPrice(years, yield, face, price);
    return cbv::Cents(coupon);
}

std::optional<float> CBV::YieldAtPrice(float years, float coupon, float face, float price) {
    const std::optional<double> rate =
        Rate(2.0 * years, cbv::Shown(coupon), -cbv::Shown(price), cbv::Shown(face));
    if (!rate || !(*rate > -1.0)) {
        return std::nullopt;
    }
    return static_cast<float>(*rate * 200.0);
}

float CBV::CalcCouponRateFromPrice(float years, float yield, float face, float price) {
    // From the unrounded coupon: the rate is a fifth of it in percent on a $1000 face.
    const double rate = cbv::CouponFromPrice(years, yield, face, price) * 2.0 / 10.0;
    return cbv::Once(rate, 2);
}

} // namespace marovin
