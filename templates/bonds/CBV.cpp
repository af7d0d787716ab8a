// The bond draw and the calculation procedures behind every bond result. The procedures read no
// field, so the worksheet solver can call them on the student's own figures and get the figures
// the problem was drawn with.

#include "CBV.h"

#include "core/CNameList.h"
#include "core/NumberText.h"
#include "platform/MarovinError.h"
#include "platform/Numbers.h"
#include "platform/Random.h"
#include "platform/finance.h"

#include <cmath>
#include <optional>
#include <string>

namespace marovin {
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

// To the cent, halves up, worked in double precision: a single near 1000 holds only a few
// thousandths of a cent, too few to round a figure that lies near half a cent the way the
// student rounds it.
float Cents(double amount) {
    return static_cast<float>(std::floor(amount * 100.0 + 0.5) / 100.0);
}

// A price in cents as the whole number of cents it shows, for arithmetic without the error of
// the single that holds it.
double WholeCents(float price) {
    return std::round(static_cast<double>(price) * 100.0);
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

// The internal rate of a bond bought at `price` that pays `coupon` for `periods` half-years and
// `redemption` at the end, per half-year. A bond with no such rate is asked about as yielding 0
// rather than stopping the draw.
double HalfYearYield(double periods, double coupon, double price, double redemption) {
    return Rate(periods, coupon, -price, redemption).value_or(0.0);
}

} // namespace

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
        m_PercentPriceQuote = CalcPercentPriceQuote(p);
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
        m_FullPrice = CalcSum(m_AccruedInterest, m_CleanPrice);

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
        m_ModifiedDuration = CalcModifiedDuration(m_MacaulayDuration, m_MarketYield);
        m_AnnualDuration = CalcAnnualDuration(m_MacaulayDuration);
        m_PercentChangeByDuration =
            CalcPercentChangeByDuration(m_ModifiedDuration, m_SignedSmallChangeBP);
        m_DollarChangeByDuration =
            CalcDollarChangeByDuration(m_ModifiedDuration, p, m_SignedSmallChangeBP);
        m_Convexity = CalcConvexity(n, c, m_MarketYield, f, p);
        m_AnnualConvexity = CalcAnnualConvexity(m_Convexity);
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
    return Cents(PresentValue(2.0 * years, HalfYearRate(Shown(yield)), coupon, face));
}

float CBV::CalcPercentPriceQuote(float price) {
    return static_cast<float>(price / 10.0);
}

float CBV::CalcZeroCouponValue(float years, float yield, float face) {
    return static_cast<float>(face / std::pow(1.0 + HalfYearRate(Shown(yield)), 2.0 * years));
}

float CBV::CalcYieldToMaturity(float years, float coupon, float face, float price) {
    return Cents(HalfYearYield(2.0 * years, coupon, price, face) * 2.0 * 100.0);
}

float CBV::CalcEquivalentAnnualYield(float years, float coupon, float face, float price) {
    const std::optional<double> rate = Rate(2.0 * years, coupon, -price, face);
    if (!rate) {
        return 0.0f;
    }
    return static_cast<float>((std::pow(1.0 + *rate, 2.0) - 1.0) * 100.0);
}

float CBV::CalcCurrentYield(float coupon, float price) {
    return static_cast<float>(Shown(coupon) * 2.0 / Shown(price) * 100.0);
}

float CBV::DrawCallPrice(float face) {
    return DrawSingle(181.0f) - 90.0f + 110.0f + face;
}

float CBV::DrawYearsToCall(float years) {
    return DrawSingle(years / 2.0f) + 3.0f;
}

float CBV::CalcYieldToCall(float coupon, float price, float callPrice, float yearsToCall) {
    return Cents(HalfYearYield(2.0 * yearsToCall, coupon, price, callPrice) * 2.0 * 100.0);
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
    return Cents(Shown(coupon) * static_cast<double>(daysSinceCoupon) / 180.0);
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
    const double j = HalfYearRate(Shown(yield));
    const double w = fraction;
    const double atNextCoupon = Shown(coupon) + PresentValue(2.0 * years, j, coupon, face);
    const double full = atNextCoupon / std::pow(1.0 + j, w);
    return Cents(full - Shown(coupon) * (1.0 - w));
}

float CBV::CalcSum(float a, float b) {
    return static_cast<float>(static_cast<double>(a) + b);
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
    return Cents(PresentValue(remaining, HalfYearRate(Shown(horizonYield)), coupon, face));
}

float CBV::CalcTotalReturnToMaturity(float years, float coupon, float face, float price,
                                     float reinvestmentRate) {
    return Cents(
        TotalReturn(2.0 * years, coupon, HalfYearRate(Shown(reinvestmentRate)), face, price));
}

float CBV::CalcTotalReturnToHorizon(float coupon, float price, float horizonYears,
                                    float reinvestmentRate, float salePrice) {
    return Cents(TotalReturn(2.0 * horizonYears, coupon, HalfYearRate(Shown(reinvestmentRate)),
                             salePrice, price));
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
    const double moved =
        PresentValue(2.0 * years, HalfYearRate(Shown(yield) + Shown(oneBasisPoint)), coupon, face);
    return static_cast<float>(std::abs(moved - Shown(price)));
}

float CBV::CalcPercentPriceChange(float yield, float signedChange, float coupon, float years,
                                  float price, std::int16_t face) {
    // Signed: a rise in yield lowers the price, so its change is negative.
    const double movedYield = Shown(yield) + signedChange / 100.0;
    const double moved = PresentValue(2.0 * years, HalfYearRate(movedYield), coupon, face);
    return static_cast<float>((moved - Shown(price)) * 100.0 / Shown(price));
}

float CBV::CalcMacaulayDuration(float years, float coupon, float yield, float face, float price) {
    const double j = HalfYearRate(Shown(yield));
    const double periods = 2.0 * years;
    const double c = Shown(coupon);
    double weighted = 0.0;
    for (double t = 1.0; t <= periods; t += 1.0) {
        weighted += t * c / std::pow(1.0 + j, t);
    }
    weighted += periods * Shown(face) / std::pow(1.0 + j, periods);
    return Cents(weighted / Shown(price));
}

float CBV::CalcModifiedDuration(float macaulayDuration, float yield) {
    return Cents(Shown(macaulayDuration) / (1.0 + HalfYearRate(Shown(yield))));
}

float CBV::CalcAnnualDuration(float macaulayDuration) {
    return static_cast<float>(macaulayDuration / 2.0);
}

// The modified duration is counted in half-years, so it takes the change of the half-year
// yield: a change of c basis points in the annual yield is c / 20000 per half-year.
float CBV::CalcPercentChangeByDuration(float modifiedDuration, float signedChange) {
    return static_cast<float>(-Shown(modifiedDuration) * signedChange / 200.0);
}

float CBV::CalcDollarChangeByDuration(float modifiedDuration, float price, float signedChange) {
    return static_cast<float>(-Shown(modifiedDuration) * Shown(price) * signedChange / 20000.0);
}

float CBV::CalcConvexity(float years, float coupon, float yield, float face, float price) {
    const double j = HalfYearRate(Shown(yield));
    const std::int16_t periods = CInt(2.0 * years);
    const double c = Shown(coupon);
    double weighted = 0.0;
    for (int t = 1; t <= periods; ++t) {
        weighted += t * (t + 1.0) * c / std::pow(1.0 + j, t + 2.0);
    }
    weighted += periods * (periods + 1.0) * Shown(face) / std::pow(1.0 + j, periods + 2.0);
    return Cents(weighted / Shown(price));
}

float CBV::CalcAnnualConvexity(float convexity) {
    return static_cast<float>(convexity / 4.0);
}

float CBV::CalcPercentChangeDurConv(float modifiedDuration, std::int16_t largeChange,
                                    float convexity) {
    // Duration and convexity are in half-years: the change is that of the half-year yield.
    const double x = largeChange / 20000.0;
    return static_cast<float>((x * x * convexity / 2.0 + x * -modifiedDuration) * 100.0);
}

float CBV::CalcPriceYieldDown(float yield, float smallChange, float coupon, float years,
                              std::int16_t face) {
    const double movedYield = Shown(yield) - smallChange / 100.0;
    return Cents(PresentValue(2.0 * years, HalfYearRate(movedYield), coupon, face));
}

float CBV::CalcPriceYieldUp(float yield, float smallChange, float coupon, float years,
                            std::int16_t face) {
    const double movedYield = Shown(yield) + smallChange / 100.0;
    return Cents(PresentValue(2.0 * years, HalfYearRate(movedYield), coupon, face));
}

// The two estimates divide a difference of prices of a few cents by a small number, so the
// prices are taken as the cents the student reads, not as the singles that hold them: a single
// is off by up to half a thousandth of a cent, which the division would blow up to whole units
// of convexity. The change is that of the annual yield, so both come out in years.
float CBV::CalcApproxDuration(float priceDown, float priceUp, float price, float smallChange) {
    const double change = smallChange / 10000.0;
    const double cents = WholeCents(priceDown) - WholeCents(priceUp);
    return static_cast<float>(cents / (WholeCents(price) * 2.0 * change));
}

float CBV::CalcApproxConvexity(float priceDown, float priceUp, float price, float smallChange) {
    const double change = smallChange / 10000.0;
    const double cents = WholeCents(priceDown) + WholeCents(priceUp) - 2.0 * WholeCents(price);
    return static_cast<float>(cents / (change * change * WholeCents(price)));
}

float CBV::CalcCouponOnFace(float couponRate, float face) {
    // Scaled from the coupon on $1000, so a face of 1000 gives CalcCoupon's figure to the bit.
    return static_cast<float>(static_cast<double>(CalcCoupon(couponRate)) * face / 1000.0);
}

float CBV::CalcCouponFromPrice(float years, float yield, float face, float price) {
    // The worksheet keeps its figures inside bounds where a payment always exists; one that does
    // not is a fault in those bounds.
    const std::optional<double> coupon = PMT(HalfYearRate(Shown(yield)), 2.0 * years, -price, face);
    if (!coupon) {
        throw MarovinError("CBV:CalcCouponFromPrice: no coupon for " + GeneralText(years) +
                           " years at " + GeneralText(yield) + "% priced " + GeneralText(price) +
                           " on a face of " + GeneralText(face));
    }
    return static_cast<float>(*coupon);
}

float CBV::CalcCouponRateFromPrice(float years, float yield, float face, float price) {
    return static_cast<float>(CalcCouponFromPrice(years, yield, face, price) * 2.0 / 10.0);
}

} // namespace marovin
