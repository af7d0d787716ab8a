// The cost-of-capital draw, the results computed from it and the class's block of the problem
// record. Every field of the three groups (cost of equity, cost of debt, capital structure) is
// drawn for every id in one fixed order, so a stored problem always holds all of them; the id
// decides only which of the flotation costs, the tax rate and the preferred weight are drawn
// (the others stay 0 and take no random number). The procedures read no field and hold their
// results as singles, as the record stores them; the answers and the worksheet are worked apart
// from them, in double from the figures as the question prints them (CCC_worksheet.cpp).

#include "templates/corporate/CCC.h"

#include "core/CNameList.h"
#include "platform/Numbers.h"
#include "platform/Random.h"
#include "platform/finance.h"
#include "templates/RecordFields.h"

#include <cmath>

namespace marovin {
namespace ccc {
namespace {

constexpr double kParValue = 1000.0;

bool DrawsEquityFlotation(std::int16_t id) {
    return id == 2303 || id == 2304;
}
bool DrawsTaxRate(std::int16_t id) {
    return id >= 2306 && id <= 2313;
}
bool DrawsDebtFlotation(std::int16_t id) {
    return id == 2307;
}
bool DrawsPreferred(std::int16_t id) {
    return id == 2309;
}

// One lattice point: k = Int(u x n) for the next draw u, then (k - c) steps of `step` from
// `centre`, worked in double precision and held as a single (5.23 is the single nearest 5.23).
float OnGrid(double n, double c, double step, double centre) {
    const double k = Int(static_cast<double>(Rnd()) * n);
    return static_cast<float>((k - c) * step + centre);
}

// A draw that only some ids take: 0 for the others, and no random number used.
float OnGridFor(bool drawn, double n, double c, double step, double centre) {
    return drawn ? OnGrid(n, c, step, centre) : 0.0f;
}

// A percentage as the fraction the formulas take, held as a single.
float Fraction(float percent) {
    return static_cast<float>(static_cast<double>(percent) / 100.0);
}

} // namespace
} // namespace ccc

CCC::CCC() : FamilyTemplate(0) {}

void CCC::InitForVars() {
    const std::int16_t id = m_templateId;

    // The market and the firm's stock.
    m_TBill =
        static_cast<float>(std::nearbyint(ccc::OnGrid(401, 200, 0.01, 5))); // 3..7, halves even
    m_MktRate = ccc::OnGrid(601, 300, 0.01, 15);
    m_Beta = ccc::OnGrid(101, 50, 0.01, 1);
    m_Prem = CalcDifference(m_MktRate, m_TBill);

    // The dividend, the price and what a new share nets.
    m_Growth = ccc::OnGrid(401, 200, 0.01, 5);
    m_D0 = ccc::OnGrid(31, 15, 0.1, 4.5);
    m_D1 = CalcD1(m_D0, ccc::Fraction(m_Growth));
    m_Flot = ccc::OnGridFor(ccc::DrawsEquityFlotation(id), 501, 250, 0.01, 7.5);
    m_Price = ccc::OnGrid(401, 200, 0.125, 50);
    m_NPrice = CalcNetOf(m_Price, ccc::Fraction(m_Flot));
    m_EquityRate = CalcEquityRate(m_D1, m_NPrice, ccc::Fraction(m_Growth));
    // The beta under which CAPM gives the same cost, so the CAPM questions have that answer too.
    m_ProjectBeta = CalcBeta(m_EquityRate, m_TBill, m_MktRate);

    // The bond: priced at a drawn yield, so that yield is its pre-tax cost; with flotation costs
    // the quoted price is grossed up so that the issuer nets that price.
    m_TaxRate = ccc::OnGridFor(ccc::DrawsTaxRate(id), 201, 100, 0.1, 40);
    m_DebtFlot = ccc::OnGridFor(ccc::DrawsDebtFlotation(id), 501, 300, 0.01, 8);
    m_Mat = static_cast<std::int16_t>(ccc::OnGrid(28, 0, 1, 3));
    m_CouponRate = ccc::OnGrid(701, 300, 0.01, 8);
    m_Coupon = CalcCoupon(ccc::Fraction(m_CouponRate));
    m_PreRate = ccc::OnGrid(701, 300, 0.01, 8);
    m_NetPrice = CalcBondPrice(m_Coupon, ccc::Fraction(m_PreRate), m_Mat);
    m_MktValue = CalcGrossPrice(m_NetPrice, ccc::Fraction(m_DebtFlot));
    m_RateCD = CalcNetOf(m_PreRate, ccc::Fraction(m_TaxRate));

    // The capital structure and its costs.
    m_CapD = ccc::OnGrid(3001, 1500, 0.01, 30);
    m_CapP = ccc::OnGridFor(ccc::DrawsPreferred(id), 1201, 600, 0.01, 14);
    m_CapE = CalcCapE(m_CapD, m_CapP);
    m_DByE = CalcRatioPercent(m_CapD, m_CapE);
    m_OldDByE = ccc::OnGrid(4001, 2000, 0.01, 40);
    m_PreCostD = ccc::OnGrid(401, 200, 0.01, 8);
    m_CostD = CalcNetOf(m_PreCostD, ccc::Fraction(m_TaxRate));
    m_CostP = ccc::OnGrid(201, 100, 0.01, 11);
    m_CostE = ccc::OnGrid(701, 300, 0.01, 16);
    m_WACC = CalcWACC(m_CapD, m_CapP, m_CapE, m_CostD, m_CostP, m_CostE);

    m_CorpIdx = m_NameList ? m_NameList->NewCorpIdx() : std::int16_t{0};
}

// --- Calculation procedures ---------------------------------------------------------------------

float CCC::CalcDifference(float a, float b) {
    return static_cast<float>(static_cast<double>(a) - b);
}

float CCC::CalcD1(float a, float b) {
    return static_cast<float>((static_cast<double>(b) + 1.0) * a);
}

float CCC::CalcNetOf(float a, float b) {
    return static_cast<float>(static_cast<double>(a) * (1.0 - b));
}

float CCC::CalcEquityRate(float a, float b, float c) {
    return static_cast<float>((static_cast<double>(a) / b + c) * 100.0);
}

float CCC::CalcBeta(float a, float b, float c) {
    return static_cast<float>((static_cast<double>(a) - b) / (static_cast<double>(c) - b));
}

float CCC::CalcCoupon(float a) {
    return static_cast<float>(static_cast<double>(a) * ccc::kParValue);
}

float CCC::CalcBondPrice(float c, float y, std::int16_t n) {
    const auto v = static_cast<float>(std::pow(1.0 + static_cast<double>(y), n));
    return static_cast<float>((1.0 - 1.0 / v) * (static_cast<double>(c) / y) + ccc::kParValue / v);
}

float CCC::CalcGrossPrice(float a, float b) {
    return static_cast<float>(static_cast<double>(a) / (1.0 - b));
}

float CCC::CalcCapE(float a, float b) {
    return static_cast<float>((1.0 - a / 100.0 - b / 100.0) * 100.0);
}

float CCC::CalcRatioPercent(float a, float b) {
    return static_cast<float>(static_cast<double>(a) / b * 100.0);
}

float CCC::CalcWACC(float a, float b, float c, float d, float e, float f) {
    return static_cast<float>(a / 100.0 * d + b / 100.0 * e + c / 100.0 * f);
}

std::optional<double> CCC::BondYield(std::int16_t years, double coupon, double price) {
    return Rate(years, coupon, -price, ccc::kParValue);
}

// --- The record ---------------------------------------------------------------------------------

// 130 bytes, then the option texts. The id is taken from the block itself. Each figure's range is
// its draw's with an order of magnitude of room (rates and prices), within what its meaning
// allows: weights, tax rates and flotation costs are percentages of a whole, 0 where the id
// draws none; the beta under which CAPM gives the cost of equity may lie either side of 0.
void CCC::RecordBlock(RecordFields& r) {
    r.StoredId(m_templateId)
        .Single(m_TBill, {0.3, 70})
        .Single(m_MktRate, {1, 200})
        .Single(m_Beta, {0.05, 20})
        .Single(m_Prem, {0.5, 200})
        .Single(m_Growth, {0.3, 70})
        .Single(m_D0, {0.3, 60})
        .Single(m_D1, {0.3, 70})
        .Single(m_Price, {2.5, 750})
        .Single(m_NPrice, {2, 750})
        .Single(m_EquityRate, {0.5, 500})
        .Single(m_ProjectBeta, {-5, 50})
        .Single(m_Flot, {0, 100})
        .Single(m_TaxRate, {0, 100})
        .Single(m_DebtFlot, {0, 100})
        .Integer(m_Mat)
        .Single(m_CouponRate, {0.5, 200})
        .Single(m_Coupon, {5, 2000})
        .Single(m_PreRate, {0.5, 200})
        .Single(m_NetPrice, {20, 50000})
        .Single(m_MktValue, {20, 50000})
        .Single(m_RateCD, {0.2, 200})
        .Single(m_CapD, {1.5, 100})
        .Single(m_CapP, {0, 100})
        .Single(m_CapE, {3, 100})
        .Single(m_DByE, {1, 2000})
        .Single(m_OldDByE, {2, 600})
        .Single(m_PreCostD, {0.5, 100})
        .Single(m_CostD, {0.2, 100})
        .Single(m_CostP, {1, 120})
        .Single(m_CostE, {1, 200})
        .Single(m_WACC, {0.5, 200})
        .Integer(m_CorpIdx);
}

// As InitForVars draws them: a bond of 3 to 30 years.
bool CCC::WholeNumbersAsDrawn() const {
    return Within(m_Mat, 3, 30) && NameIndex(m_CorpIdx, CNameList::kCorpCount);
}

} // namespace marovin
