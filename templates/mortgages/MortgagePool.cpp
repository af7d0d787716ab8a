#include "MortgagePool.h"

#include "MortgageMath.h"
#include "core/NumberText.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

namespace marovin::mortgage {
namespace {

using detail::AnnuityFactor;
using detail::AnnuityFactors;
using detail::Decimal;
using detail::DrawCell;
using detail::Index;
using detail::MonthlyRate;
using detail::MonthlyRateAsSingle;
using detail::MonthlyRateOf;
using detail::RequireSameMonths;
using detail::RoundFigure;

// The annuity factors of one monthly rate for whole numbers of months, each worked out by the
// same call AnnuityFactors makes, so a schedule gives the same bits either way. A round of a draw
// lists the balances and the cash flows at three speeds, all on the mortgage rate over the same
// months: each factor is worked out once for them all. The last rate is kept, per thread.
class MonthlyAnnuities {
public:
    double Factor(double r, std::size_t months) {
        const auto bits = std::bit_cast<std::uint64_t>(r);
        if (!m_used || bits != m_rate) {
            m_used = true;
            m_rate = bits;
            m_factors = AnnuityFactors(r);
            m_known.fill(false);
        }
        if (months >= kMonths) {
            return m_factors(static_cast<double>(months));
        }
        if (!m_known[months]) {
            m_value[months] = m_factors(static_cast<double>(months));
            m_known[months] = true;
        }
        return m_value[months];
    }

private:
    // A pool runs 301 months at most; a longer schedule works its factors out each time.
    static constexpr std::size_t kMonths = 512;

    bool m_used = false;
    std::uint64_t m_rate = 0; // the bits of r, compared so that a NaN finds its own factors
    AnnuityFactors m_factors{0.0};
    std::array<bool, kMonths> m_known{};
    std::array<double, kMonths> m_value{};
};

MonthlyAnnuities& Annuities() {
    thread_local MonthlyAnnuities annuities;
    return annuities;
}

// Pool money is held to three decimals of $ million: a balance, a payment, scheduled principal,
// a prepayment.
constexpr int kMoneyPlaces = 3;

// The months of the PSA ramp: the CPR grows for 30 months and then stays flat.
constexpr int kRampMonths = 30;

// An SMM is held to five decimals of a percent.
constexpr int kSmmPlaces = 5;

// SMM = 1 - (1 - CPR)^(1/12), both in percent. The CPR is held within 0 to 100 %, so a speed
// beyond any pool's (a whole pool prepaid in a year) gives an SMM of 100 % rather than the root
// of a negative number.
double SmmPercent(double cprPercent) {
    const double cpr = std::clamp(cprPercent / 100.0, 0.0, 1.0);
    return -std::expm1(std::log1p(-cpr) / 12.0) * 100.0;
}

// The survival through the month before month i + 1 (1 before the first month): survival(i)
// undone by the month's own SMM, or survival(i - 1) itself where the month prepaid the whole
// pool and cannot be undone.
double SurvivalBefore(std::span<const float> smm, std::span<const float> survival, std::size_t i) {
    const double kept = 1.0 - static_cast<double>(smm[i]) / 100.0;
    if (kept > 0.0) {
        return survival[i] / kept;
    }
    return i == 0 ? 1.0 : static_cast<double>(survival[i - 1]);
}

} // namespace

std::int16_t DrawTermYears(RandomSource& rng) {
    return CInt((DrawCell(rng, 3.0f) * 60.0 + 120.0) / 12.0);
}

float YearsToMonths(float years) {
    return years * 12.0f;
}

float DrawMortgageRate(RandomSource& rng) {
    return static_cast<float>((DrawCell(rng, 401.0f) - 200.0) * 0.01 + 9.0);
}

float DrawPassThroughRate(RandomSource& rng, float rate) {
    return static_cast<float>(rate - ((DrawCell(rng, 41.0f) - 20.0) * 0.01 + 0.4));
}

std::int16_t DrawMonth(RandomSource& rng) {
    return CInt(DrawCell(rng, 41.0f) - 20.0 + 25.0);
}

float DrawPoolBalance(RandomSource& rng) {
    return static_cast<float>((DrawCell(rng, 41.0f) - 20.0) * 10.0 + 300.0);
}

std::int16_t DrawPSA(RandomSource& rng) {
    return CInt((DrawCell(rng, 11.0f) - 5.0) * 10.0 + 100.0);
}

float CalcPoolPayment(float n, float rate, float m, float balance) {
    // Past the last scheduled payment whatever is still outstanding falls due at once, as in the
    // last month itself.
    const double monthsLeft = std::max(static_cast<double>(n) - m + 1.0, 1.0);
    return RoundFigure(Decimal(balance, kMoneyPlaces) /
                           AnnuityFactor(MonthlyRateOf(rate), monthsLeft),
                       kMoneyPlaces);
}

float CalcMonthInterest(float rate, float balance) {
    return RoundFigure(MonthlyRateOf(rate) * Decimal(balance, kMoneyPlaces), kMoneyPlaces);
}

float CalcSchedPrincipal(float payment, float interest) {
    return RoundFigure(Decimal(payment, kMoneyPlaces) - Decimal(interest, kMoneyPlaces),
                       kMoneyPlaces);
}

float CalcPrepayment(float balance, float schedPrincipal, float smm) {
    const double left = Decimal(balance, kMoneyPlaces) - Decimal(schedPrincipal, kMoneyPlaces);
    return RoundFigure(left * Decimal(smm, kSmmPlaces) / 100.0, kMoneyPlaces);
}

float CalcPassThroughCF(float netInterest, float schedPrincipal, float prepayment) {
    return RoundFigure(Decimal(schedPrincipal, kMoneyPlaces) + Decimal(prepayment, kMoneyPlaces) +
                           Decimal(netInterest, kMoneyPlaces),
                       kMoneyPlaces);
}

float CalcBaseCPR(float m) {
    return m <= kRampMonths - 1 ? RoundFigure(m / 5.0, 2) : 6.0f;
}

float CalcBaseSMM(float m) {
    const double cpr = m <= kRampMonths ? m / 5.0 : 6.0;
    return RoundFigure(SmmPercent(cpr), kSmmPlaces);
}

float CalcCPR(float m, float psa) {
    // The two branches meet in month 30, so where the ramp ends makes no difference there.
    const double speed = psa;
    const double cpr = m <= kRampMonths - 1 ? m * speed / 500.0 : speed * 6.0 / 100.0;
    return RoundFigure(cpr, 2);
}

float CalcSMM(float cpr) {
    return RoundFigure(SmmPercent(Decimal(cpr, 2)), kSmmPlaces);
}

void CalcCPRSchedule(float psa, std::span<float> cpr) {
    for (std::size_t i = 0; i < cpr.size(); ++i) {
        const double month = static_cast<double>(i) + 1.0;
        cpr[i] = static_cast<float>(i < kRampMonths ? psa * month / 500.0 : psa * 6.0 / 100.0);
    }
}

void CalcCPRScheduleAt(int m, float psa, std::span<const float> baseCpr, std::span<float> cpr) {
    RequireSameMonths(baseCpr, cpr, "CalcCPRScheduleAt");
    CalcCPRSchedule(psa, cpr);
    const std::size_t lived = std::min(Index(std::max(m, 0)), cpr.size());
    std::copy_n(baseCpr.begin(), lived, cpr.begin());
}

void CalcSMMSchedule(std::span<const float> cpr, std::span<float> smm) {
    RequireSameMonths(cpr, smm, "CalcSMMSchedule");
    for (std::size_t i = 0; i < smm.size(); ++i) {
        // After the ramp every month has the same CPR, and so the same SMM.
        smm[i] =
            i > 0 && cpr[i] == cpr[i - 1] ? smm[i - 1] : static_cast<float>(SmmPercent(cpr[i]));
    }
}

void CalcSurvivalSchedule(std::span<const float> smm, std::span<float> survival) {
    RequireSameMonths(smm, survival, "CalcSurvivalSchedule");
    double previous = 1.0;
    for (std::size_t i = 0; i < survival.size(); ++i) {
        survival[i] = static_cast<float>((1.0 - static_cast<double>(smm[i]) / 100.0) * previous);
        previous = survival[i];
    }
}

float GetSurvivalAtMonth(float m, std::span<const float> survival) {
    if (survival.empty()) {
        return 1.0f;
    }
    const double index =
        std::clamp(static_cast<double>(m) - 1.0, 0.0, static_cast<double>(survival.size() - 1));
    return RoundTo(survival[static_cast<std::size_t>(index)], 5);
}

float CalcOrigPayment(float payment, float smm, float survivalAtMonth) {
    if (survivalAtMonth <= 0.0f) {
        return 0.0f;
    }
    const double payment0 = (1.0 - static_cast<double>(smm) / 100.0) / survivalAtMonth * payment;
    return RoundTo(static_cast<float>(payment0), 3);
}

float CalcOrigBalance(float n, float rate, float payment0) {
    const double months = std::max(static_cast<double>(n), 0.0);
    return RoundTo(static_cast<float>(AnnuityFactor(MonthlyRateAsSingle(rate), months) * payment0),
                   3);
}

void CalcNoPrepayPrincipalSchedule(float rate, float balance0, std::span<float> principal) {
    const double r = MonthlyRateAsSingle(rate);
    const double n = static_cast<double>(principal.size());
    const double grown = r == 0.0 ? 0.0 : std::expm1(n * std::log1p(r));
    for (std::size_t i = 0; i < principal.size(); ++i) {
        // B0 r (1 + r)^i / ((1 + r)^n - 1), or B0 / n at a rate of 0.
        const double share =
            r == 0.0 ? 1.0 / n : r * std::pow(1.0 + r, static_cast<double>(i)) / grown;
        principal[i] = static_cast<float>(balance0 * share);
    }
}

void CalcPrincipalSchedule(std::span<const float> smm, std::span<const float> survival,
                           std::span<const float> noPrepayPrincipal, std::span<float> principal) {
    RequireSameMonths(smm, survival, "CalcPrincipalSchedule");
    RequireSameMonths(smm, noPrepayPrincipal, "CalcPrincipalSchedule");
    RequireSameMonths(smm, principal, "CalcPrincipalSchedule");
    for (std::size_t i = 0; i < principal.size(); ++i) {
        principal[i] = static_cast<float>(SurvivalBefore(smm, survival, i) * noPrepayPrincipal[i]);
    }
}

void CalcPaymentSchedule(std::span<const float> smm, std::span<const float> survival,
                         float payment0, std::span<float> payment) {
    RequireSameMonths(smm, survival, "CalcPaymentSchedule");
    RequireSameMonths(smm, payment, "CalcPaymentSchedule");
    for (std::size_t i = 0; i < payment.size(); ++i) {
        payment[i] = static_cast<float>(payment0 * SurvivalBefore(smm, survival, i));
    }
}

void CalcBalanceSchedule(float rate, std::span<const float> payment, std::span<float> balance) {
    RequireSameMonths(payment, balance, "CalcBalanceSchedule");
    const double r = MonthlyRateAsSingle(rate);
    MonthlyAnnuities& annuities = Annuities();
    const std::size_t n = balance.size();
    for (std::size_t i = 0; i + 1 < n; ++i) {
        balance[i] = static_cast<float>(payment[i + 1] * annuities.Factor(r, n - i - 1));
    }
    if (n > 0) {
        balance[n - 1] = 0.0f;
    }
}

void CalcCashFlowSchedule(float rate, float passThroughRate, std::span<const float> smm,
                          std::span<const float> survival, float payment0,
                          std::span<const float> noPrepayPrincipal, std::span<float> cashFlow) {
    RequireSameMonths(smm, survival, "CalcCashFlowSchedule");
    RequireSameMonths(smm, noPrepayPrincipal, "CalcCashFlowSchedule");
    RequireSameMonths(smm, cashFlow, "CalcCashFlowSchedule");
    const double r = MonthlyRateAsSingle(rate);
    MonthlyAnnuities& annuities = Annuities();
    const double coupon = MonthlyRate(passThroughRate);
    const std::size_t n = cashFlow.size();
    for (std::size_t i = 0; i < n; ++i) {
        const double startBalance =
            payment0 * SurvivalBefore(smm, survival, i) * annuities.Factor(r, n - i);
        // Scheduled principal less its own prepaid share, plus the prepaid share of the whole
        // balance, plus the pass-through interest.
        cashFlow[i] = static_cast<float>(static_cast<double>(noPrepayPrincipal[i]) * survival[i] +
                                         startBalance * (smm[i] / 100.0 + coupon));
    }
}

} // namespace marovin::mortgage
