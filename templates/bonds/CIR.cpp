// The term-structure draw, the calculations behind every result, the wrong option of the
// arbitrage decision and the class's fields of the problem record. One draw serves all sixteen
// ids: the two yields and the tax rate, then four curves of twenty half-years built one from
// another (par coupons, the spot rates bootstrapped from them, the forward rates the spot rates
// imply, the coupons offered for arbitrage). Every id takes the same draws in the same order, so
// a seed gives the same curves whatever is asked; only the Treasury price and the buy-or-sell
// decision look at the id. The calculations read no field, so the worksheet solver runs them on
// the student's own figures.

#include "templates/bonds/CIR.h"

#include "core/CNameList.h"
#include "core/NumberText.h"
#include "platform/MarovinError.h"
#include "platform/Numbers.h"
#include "platform/Random.h"
#include "templates/QuestionText.h"
#include "templates/RecordFields.h"

#include <cmath>
#include <cstdint>
#include <string>

namespace marovin {
namespace cir {
namespace {

constexpr std::int16_t kFirstArbitrage = 1308;
constexpr std::int16_t kLastArbitrage = 1310;

const char* const kBuyTreasury = "Buy Treasury";
const char* const kSellTreasury = "Sell Treasury";

bool IsArbitrage(std::int16_t templateId) {
    return templateId >= kFirstArbitrage && templateId <= kLastArbitrage;
}

// The curve index of the Treasury an arbitrage id offers: 1 (one year) for the first, up to 3
// (two years) for the last; -1 for every other id.
int ArbitragePeriod(std::int16_t templateId) {
    return IsArbitrage(templateId) ? templateId - kFirstArbitrage + 1 : -1;
}

// A lattice point: `centre` plus `steps` steps of `step`, worked in double precision and held as
// a single, so 5.23 is kept as the single nearest it.
float OnLattice(double centre, double steps, double step) {
    return static_cast<float>(centre + steps * step);
}

// A quotient of whole numbers rounded to the hundredth, as a single.
float InHundredths(std::int64_t numerator, std::int64_t denominator) {
    return static_cast<float>(RoundedQuotient(numerator, denominator) / 100.0);
}

// How much one unit paid after `periods` half-years is worth now at the annual `rate`.
double Discount(float rate, int periods) {
    return std::pow(1.0 + rate / 200.0, periods);
}

// The curve calculations are handed arrays by the worksheet too; an index outside the used
// periods is a fault of the caller, never something to compute on.
void CheckElement(const char* member, std::int16_t element) {
    if (element < 0 || element >= static_cast<std::int16_t>(CIR::kPeriods)) {
        throw MarovinError(std::string("CIR:") + member + ": no period " +
                           GeneralText(std::int32_t{element}));
    }
}

// 6.00 to 14.00 in steps of 0.01.
float DrawBondYield() {
    return OnLattice(10.0, DrawDouble(801.0) - 400.0, 0.01);
}

// 0.50 to 2.50 below the bond, in steps of 0.01: a Treasury always yields less than the bond
// it is compared with, so every spread is positive and every ratio above 100 %.
float DrawTreasuryYield(float bondYield) {
    return OnLattice(bondYield, -(DrawDouble(201.0) + 50.0), 0.01);
}

// 25.0 to 35.0 in steps of 0.1.
float DrawTaxRate() {
    return OnLattice(30.0, DrawDouble(101.0) - 50.0, 0.1);
}

// The first coupon 4.00 to 6.00; each later one a whole number of hundredths above the one
// before: 200 to 300 hundredths divided by the period's index plus five. The steps shrink with
// maturity (33 to 50 hundredths at one year, 8 to 12 at ten), so the curve rises ever more
// gently, as a normal yield curve does.
void DrawParCoupons(CIR::Curve& parCoupon) {
    parCoupon[0] = OnLattice(5.0, DrawDouble(201.0) - 100.0, 0.01);
    for (std::size_t i = 1; i < CIR::kPeriods; ++i) {
        const double hundredths = DrawDouble(101.0) - 50.0 + 250.0;
        const double step = Int(hundredths / static_cast<double>(i + 5));
        parCoupon[i] = OnLattice(parCoupon[i - 1], step, 0.01);
    }
}

// The six-month rate is drawn on its own, 2.00 to 4.00 against a six-month par coupon of 4.00
// to 6.00; the later spot rates are bootstrapped from the par coupons on it all the same. Each
// is rounded to a hundredth of a percent before the next is built on it, so the rates a question
// shows are the very ones the next step used.
void BuildSpotCurve(CIR::Curve& spotRate, const CIR::Curve& parCoupon) {
    spotRate[0] = OnLattice(3.0, DrawDouble(201.0) - 100.0, 0.01);
    for (std::int16_t i = 1; i < static_cast<std::int16_t>(CIR::kPeriods); ++i) {
        CIR::CalcSpotRate(i, spotRate, parCoupon);
        spotRate[static_cast<std::size_t>(i)] = RoundTo(spotRate[static_cast<std::size_t>(i)], 2);
    }
}

void BuildForwardCurve(CIR::Curve& fwdRate, const CIR::Curve& spotRate) {
    CIR::CalcFwdRate(0, fwdRate, spotRate);
    for (std::int16_t i = 1; i < static_cast<std::int16_t>(CIR::kPeriods); ++i) {
        CIR::CalcFwdRate(i, fwdRate, spotRate);
        fwdRate[static_cast<std::size_t>(i)] = RoundTo(fwdRate[static_cast<std::size_t>(i)], 2);
    }
}

// Within 0.30 of the par coupon. A Treasury paying exactly the par coupon is priced fairly and
// offers no arbitrage to ask about, so that one offset moves to 0.05 above.
void DrawMarketCoupons(CIR::Curve& marketCoupon, const CIR::Curve& parCoupon) {
    for (std::size_t i = 0; i < CIR::kPeriods; ++i) {
        marketCoupon[i] = OnLattice(parCoupon[i], DrawDouble(61.0) - 30.0, 0.01);
        if (marketCoupon[i] == parCoupon[i]) {
            marketCoupon[i] = OnLattice(parCoupon[i], 5.0, 0.01);
        }
    }
}

} // namespace
} // namespace cir

// A fresh object has id 0 until the problem window sets it, and with it the four options every
// id but the arbitrage ones shows.
CIR::CIR() : FamilyTemplate(0) {}

void CIR::InitForVars() {
    // The corporate (or municipal) bond against a similar Treasury.
    m_BondYield = cir::DrawBondYield();
    m_TreasuryYield = cir::DrawTreasuryYield(m_BondYield);
    m_YieldSpreadBP = CalcYieldSpread(m_BondYield, m_TreasuryYield);
    m_RelativeSpread = CalcRelativeSpread(m_BondYield, m_TreasuryYield);
    m_YieldRatio = CalcRatioPercent(m_BondYield, m_TreasuryYield);

    // The investor's taxes.
    m_TaxRate = cir::DrawTaxRate();
    m_AfterTaxYield = CalcAfterTaxYield(m_BondYield, m_TaxRate);
    m_EquivTaxableYield = CalcEquivTaxableYield(m_BondYield, m_TaxRate);

    // The term structure, each curve built from the one before, and the Treasury offered in an
    // arbitrage question with what to do with it. An arbitrage whose decision the printed rates
    // leave open is drawn again: the curves alone, a bounded number of times.
    for (m_DrawRounds = 1;; ++m_DrawRounds) {
        cir::DrawParCoupons(m_ParCoupon);
        cir::BuildSpotCurve(m_SpotRate, m_ParCoupon);
        cir::BuildForwardCurve(m_ForwardRate, m_SpotRate);
        cir::DrawMarketCoupons(m_MarketCoupon, m_ParCoupon);
        m_TreasuryPrice = CalcTreasuryPrice(m_templateId, m_SpotRate, m_MarketCoupon);
        m_ArbitrageAnswer = DecideArbitrage(m_templateId, m_ParCoupon, m_MarketCoupon);
        if (m_DrawRounds >= kMaxDrawRounds ||
            DecisionHoldsAsPrinted(m_templateId, m_SpotRate, m_MarketCoupon, m_ArbitrageAnswer)) {
            break;
        }
    }

    // The people, the corporation and the utility of the stories.
    m_NameIdx = m_NameList ? m_NameList->NewNameIdx() : std::int16_t{0};
    m_FemaleIdx = m_NameList ? m_NameList->NewFemaleIdx() : std::int16_t{0};
    m_MaleIdx = m_NameList ? m_NameList->NewMaleIdx() : std::int16_t{0};
    m_CorpIdx = m_NameList ? m_NameList->NewCorpIdx() : std::int16_t{0};
    m_MuniIdx = m_NameList ? m_NameList->NewMuniIdx() : std::int16_t{0};
}

// --- Calculations -------------------------------------------------------------------------------

void CIR::CalcSpotRate(std::int16_t element, Curve& spotRate, const Curve& coupon) {
    cir::CheckElement("CalcSpotRate", element);
    const auto n = static_cast<std::size_t>(element);
    // The par bond of period n + 1 pays half its annual coupon every half-year and sells at 100.
    // Its coupons before the last are worth their sum at the known spot rates; the spot rate of
    // the last period is the one that makes up the rest of the 100. The sum is kept as a single,
    // as the student's own running total would be.
    const double c = coupon[n] / 2.0;
    float known = 0.0f;
    for (std::size_t j = 0; j < n; ++j) {
        known = static_cast<float>(known + c / cir::Discount(spotRate[j], static_cast<int>(j) + 1));
    }
    const double growth = std::pow((c + 100.0) / (100.0 - known), 1.0 / static_cast<double>(n + 1));
    spotRate[n] = static_cast<float>(200.0 * (growth - 1.0));
}

void CIR::CalcFwdRate(std::int16_t element, Curve& fwdRate, const Curve& spotRate) {
    cir::CheckElement("CalcFwdRate", element);
    const auto n = static_cast<std::size_t>(element);
    if (n == 0) {
        // The first six months start now: the forward rate is the spot rate.
        fwdRate[0] = spotRate[0];
        return;
    }
    // What one unit grows to over n + 1 half-years against over n: the growth of the one
    // half-year between them.
    const double growth =
        cir::Discount(spotRate[n], element + 1) / cir::Discount(spotRate[n - 1], element);
    fwdRate[n] = static_cast<float>(200.0 * (growth - 1.0));
}

float CIR::CalcTreasuryPrice(std::int16_t templateId, const Curve& spotRate,
                             const Curve& marketCoupon) {
    const int k = cir::ArbitragePeriod(templateId);
    if (k < 0) {
        return 0.0f;
    }
    // Each payment of the Treasury valued as a zero-coupon bond at the spot rate of its date:
    // what its strips would sell for together.
    const auto last = static_cast<std::size_t>(k);
    const double c = marketCoupon[last] / 2.0;
    double value = 0.0;
    for (std::size_t j = 0; j < last; ++j) {
        value += c / cir::Discount(spotRate[j], static_cast<int>(j) + 1);
    }
    value += (c + 100.0) / cir::Discount(spotRate[last], k + 1);
    return RoundTo(static_cast<float>(value), 2);
}

bool CIR::DecisionHoldsAsPrinted(std::int16_t templateId, const Curve& spotRate,
                                 const Curve& marketCoupon, const std::string& decision) {
    const int k = cir::ArbitragePeriod(templateId);
    if (k < 0) {
        return true;
    }
    // The Treasury's strips at the printed spot rates, each moved by `move` (in hundredths of a
    // percent): the value falls as every rate rises.
    const auto last = static_cast<std::size_t>(k);
    const double c = AsShown(marketCoupon[last], 2) / 2.0;
    const auto valued = [&](double move) {
        double value = 0.0;
        for (std::size_t j = 0; j <= last; ++j) {
            const double rate = AsShown(spotRate[j], 2) + move / 100.0;
            value += (c + (j == last ? 100.0 : 0.0)) /
                     std::pow(1.0 + rate / 200.0, static_cast<double>(j + 1));
        }
        return value;
    };
    // Half a hundredth either way is the precision of the printed rates; half a cent beyond 100
    // keeps the worksheet's value, to the cent, off 100.00.
    constexpr double kHalfCent = 0.005;
    return decision == cir::kBuyTreasury ? valued(0.5) >= 100.0 + kHalfCent
                                         : valued(-0.5) <= 100.0 - kHalfCent;
}

std::string CIR::DecideArbitrage(std::int16_t templateId, const Curve& parCoupon,
                                 const Curve& marketCoupon) {
    const int k = cir::ArbitragePeriod(templateId);
    if (k < 0) {
        return "";
    }
    // The Treasury trades at par. Paying more than the par coupon of its maturity, it is worth
    // more than 100 at the spot rates: buy it, strip it and sell the strips. Paying less, it is
    // worth less: buy the strips, rebuild the Treasury and sell it. The coupons alone decide (the
    // draw keeps them apart, so there is always a side to take); the value at the spot rates is
    // the worksheet's check of the same thing.
    const auto i = static_cast<std::size_t>(k);
    return marketCoupon[i] > parCoupon[i] ? cir::kBuyTreasury : cir::kSellTreasury;
}

float CIR::CalcYieldSpread(float bondYield, float treasuryYield) {
    // Not rounded: 6.00 against 5.44 is a hair under 56 basis points, as the student's
    // calculator shows it too; the option reads it in whole basis points.
    return static_cast<float>((static_cast<double>(bondYield) - treasuryYield) * 100.0);
}

// The spreads and the tax yields are ratios of yields as the question shows them, to the
// hundredth: worked on the hundredths exactly, they round a figure that ends on a half (8.66%
// taxed at 25.00% leaves 6.495%) the way the student does.
float CIR::CalcRelativeSpread(float bondYield, float treasuryYield) {
    const std::int64_t treasury = WholeUnits(treasuryYield, 2);
    return cir::InHundredths((WholeUnits(bondYield, 2) - treasury) * 10000, treasury);
}

float CIR::CalcRatioPercent(float bondYield, float treasuryYield) {
    return cir::InHundredths(WholeUnits(bondYield, 2) * 10000, WholeUnits(treasuryYield, 2));
}

float CIR::CalcAfterTaxYield(float bondYield, float taxRate) {
    return cir::InHundredths(WholeUnits(bondYield, 2) * (10000 - WholeUnits(taxRate, 2)), 10000);
}

float CIR::CalcEquivTaxableYield(float bondYield, float taxRate) {
    return cir::InHundredths(WholeUnits(bondYield, 2) * 10000, 10000 - WholeUnits(taxRate, 2));
}

// --- Answers ------------------------------------------------------------------------------------

void CIR::AssignIncorrectSolutions(AnswerSlots& values, std::int16_t correctAns) {
    if (!cir::IsArbitrage(m_templateId)) {
        TemplateBase::AssignIncorrectSolutions(values, correctAns);
        return;
    }
    // Buy or sell: the wrong option is simply the other action, and nothing is drawn for it.
    const std::size_t other = correctAns == 0 ? 1 : 0;
    values[other] = values[static_cast<std::size_t>(correctAns)] == cir::kBuyTreasury
                        ? cir::kSellTreasury
                        : cir::kBuyTreasury;
}

// --- The record ---------------------------------------------------------------------------------

// 368 fixed bytes with the arbitrage action (a text) among them, then the option texts. The
// curves go period by period, the four rates of a half-year together. The Treasury price is left
// out: no wording shows it, and the worksheet computes it from the stored curves. The stored id
// goes into the field as it is; the option count stays what the problem window's setting of the
// same id made it, and decides how many option texts follow. Each figure's range is its draw's
// with an order of magnitude of room: the bond yields 6.00 to 14.00 %, the Treasury 0.50 to 2.50
// points less (a spread of 50 to 250 basis points), the tax rate 25.0 to 35.0 %, and the curves'
// rates lie between 2 and 15 %.
void CIR::RecordBlock(RecordFields& r) {
    constexpr FigureRange kCurveRate{0.2, 200};
    r.StoredId(m_templateId)
        .Single(m_BondYield, {0.5, 200})
        .Single(m_TreasuryYield, {0.2, 200})
        .Single(m_YieldSpreadBP, {5, 5000})
        .Single(m_RelativeSpread, {0.2, 1000})
        .Single(m_YieldRatio, {10, 2000})
        .Single(m_TaxRate, {2.5, 100})
        .Single(m_AfterTaxYield, {0.2, 200})
        .Single(m_EquivTaxableYield, {0.5, 500});
    for (std::size_t i = 0; i < kPeriods; ++i) {
        r.Single(m_SpotRate[i], kCurveRate)
            .Single(m_ParCoupon[i], kCurveRate)
            .Single(m_ForwardRate[i], kCurveRate)
            .Single(m_MarketCoupon[i], kCurveRate);
    }
    r.Text(m_ArbitrageAnswer)
        .Integer(m_NameIdx)
        .Integer(m_FemaleIdx)
        .Integer(m_MaleIdx)
        .Integer(m_CorpIdx)
        .Integer(m_MuniIdx);
}

bool CIR::WholeNumbersAsDrawn() const {
    return NameIndex(m_NameIdx, CNameList::kNameCount) &&
           NameIndex(m_FemaleIdx, CNameList::kFemaleCount) &&
           NameIndex(m_MaleIdx, CNameList::kMaleCount) &&
           NameIndex(m_CorpIdx, CNameList::kCorpCount) &&
           NameIndex(m_MuniIdx, CNameList::kMuniCount);
}

// An arbitrage's two options are the two actions.
bool CIR::TextSlotAsWritten(const std::string& slot) const {
    return slot == cir::kBuyTreasury || slot == cir::kSellTreasury;
}

// The action an arbitrage takes, and none for the other sub-topics (DecideArbitrage).
bool CIR::WordsAsWritten() const {
    return cir::ArbitragePeriod(m_templateId) < 0 ? m_ArbitrageAnswer.empty()
                                                  : TextSlotAsWritten(m_ArbitrageAnswer);
}

} // namespace marovin
