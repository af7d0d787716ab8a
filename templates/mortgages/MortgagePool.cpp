#include "templates/mortgages/MortgagePool.h"

#include "templates/mortgages/MortgageMath.h"
#include "core/NumberText.h"
#include "templates/PeriodTables.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <unordered_map>

namespace marovin::mortgage {

namespace mortgage_pool {
namespace {

// a(k) at a monthly rate, as AnnuityFactor gives it: a round's balances and its cash flows at
// three speeds all take the factors of the mortgage rate over the same months.
PeriodTables& Annuities() {
    thread_local PeriodTables annuities(&detail::AnnuityFactor);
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
} // namespace mortgage_pool

std::int16_t DrawTermYears(RandomSource& rng) {
    return CInt((detail::DrawCell(rng, 3.0f) * 60.0 + 120.0) / 12.0);
}

float YearsToMonths(float years) {
    return years * 12.0f;
}

float DrawMortgageRate(RandomSource& rng) {
    return static_cast<float>((detail::DrawCell(rng, 401.0f) - 200.0) * 0.01 + 9.0);
}

float DrawPassThroughRate(RandomSource& rng, float rate) {
    return static_cast<float>(rate - ((detail::DrawCell(rng, 41.0f) - 20.0) * 0.01 + 0.4));
}

std::int16_t DrawMonth(RandomSource& rng) {
    return CInt(detail::DrawCell(rng, 41.0f) - 20.0 + 25.0);
}

float DrawPoolBalance(RandomSource& rng) {
    return static_cast<float>((detail::DrawCell(rng, 41.0f) - 20.0) * 10.0 + 300.0);
}

std::int16_t DrawPSA(RandomSource& rng) {
    return CInt((detail::DrawCell(rng, 11.0f) - 5.0) * 10.0 + 100.0);
}

float CalcPoolPayment(float n, float rate, float m, float balance) {
    // Past the last scheduled payment whatever is still outstanding falls due at once, as in the
    // last month itself.
    const double monthsLeft = std::max(static_cast<double>(n) - m + 1.0, 1.0);
    return detail::RoundFigure(detail::Decimal(balance, mortgage_pool::kMoneyPlaces) /
                                   detail::AnnuityFactor(detail::MonthlyRateOf(rate), monthsLeft),
                               mortgage_pool::kMoneyPlaces);
}

float CalcMonthInterest(float rate, float balance) {
    return detail::RoundFigure(detail::MonthlyRateOf(rate) *
                                   detail::Decimal(balance, mortgage_pool::kMoneyPlaces),
                               mortgage_pool::kMoneyPlaces);
}

float CalcSchedPrincipal(float payment, float interest) {
    return detail::RoundFigure(detail::Decimal(payment, mortgage_pool::kMoneyPlaces) -
                                   detail::Decimal(interest, mortgage_pool::kMoneyPlaces),
                               mortgage_pool::kMoneyPlaces);
}

float CalcPrepayment(float balance, float schedPrincipal, float smm) {
    const double left = detail::Decimal(balance, mortgage_pool::kMoneyPlaces) -
                        detail::Decimal(schedPrincipal, mortgage_pool::kMoneyPlaces);
    return detail::RoundFigure(left * detail::Decimal(smm, mortgage_pool::kSmmPlaces) / 100.0,
                               mortgage_pool::kMoneyPlaces);
}

float CalcPassThroughCF(float netInterest, float schedPrincipal, float prepayment) {
    return detail::RoundFigure(detail::Decimal(schedPrincipal, mortgage_pool::kMoneyPlaces) +
                                   detail::Decimal(prepayment, mortgage_pool::kMoneyPlaces) +
                                   detail::Decimal(netInterest, mortgage_pool::kMoneyPlaces),
                               mortgage_pool::kMoneyPlaces);
}

float CalcBaseCPR(float m) {
    // The ramp runs to month 30 itself.
    if (m > mortgage_pool::kRampMonths) {
        return 6.0f;
    }
    return detail::RoundFigure(m / 5.0, 2);
}

float CalcBaseSMM(float m) {
    const double cpr = m <= mortgage_pool::kRampMonths ? m / 5.0 : 6.0;
    return detail::RoundFigure(mortgage_pool::SmmPercent(cpr), mortgage_pool::kSmmPlaces);
}

float CalcCPR(float m, float psa) {
    // The two branches meet in month 30 (to the bit: both are 3 x speed / 50, correctly
    // rounded), so a whole month is the same on either.
    const double speed = psa;
    const double cpr = m <= mortgage_pool::kRampMonths ? m * speed / 500.0 : speed * 6.0 / 100.0;
    return detail::RoundFigure(cpr, 2);
}

float CalcSMM(float cpr) {
    return detail::RoundFigure(mortgage_pool::SmmPercent(detail::Decimal(cpr, 2)),
                               mortgage_pool::kSmmPlaces);
}

void CalcCPRSchedule(float psa, std::span<float> cpr) {
    for (std::size_t i = 0; i < cpr.size(); ++i) {
        const double month = static_cast<double>(i) + 1.0;
        cpr[i] = static_cast<float>(i < mortgage_pool::kRampMonths ? psa * month / 500.0
                                                                   : psa * 6.0 / 100.0);
    }
}

void CalcCPRScheduleAt(int m, float psa, std::span<const float> baseCpr, std::span<float> cpr) {
    detail::RequireSameMonths(baseCpr, cpr, "CalcCPRScheduleAt");
    CalcCPRSchedule(psa, cpr);
    const std::size_t lived = std::min(detail::Index(std::max(m, 0)), cpr.size());
    std::copy_n(baseCpr.begin(), lived, cpr.begin());
}

void CalcSMMSchedule(std::span<const float> cpr, std::span<float> smm) {
    detail::RequireSameMonths(cpr, smm, "CalcSMMSchedule");
    // A month's CPR is a speed's share of the ramp: the few hundred the draws reach are each
    // turned into an SMM once and kept, per thread (the key is the CPR's bits, so a NaN finds
    // its own); CPRs of their own (a test's) start the list afresh beyond a few thousand.
    thread_local std::unordered_map<std::uint32_t, float> known;
    constexpr std::size_t kKnownCprs = 4096;
    for (std::size_t i = 0; i < smm.size(); ++i) {
        // After the ramp every month has the same CPR, and so the same SMM.
        if (i > 0 && cpr[i] == cpr[i - 1]) {
            smm[i] = smm[i - 1];
            continue;
        }
        const auto bits = std::bit_cast<std::uint32_t>(cpr[i]);
        auto found = known.find(bits);
        if (found == known.end()) {
            if (known.size() >= kKnownCprs) {
                known.clear();
            }
            found =
                known.emplace(bits, static_cast<float>(mortgage_pool::SmmPercent(cpr[i]))).first;
        }
        smm[i] = found->second;
    }
}

void CalcSurvivalSchedule(std::span<const float> smm, std::span<float> survival) {
    detail::RequireSameMonths(smm, survival, "CalcSurvivalSchedule");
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
    return RoundTo(static_cast<float>(
                       detail::AnnuityFactor(detail::MonthlyRateAsSingle(rate), months) * payment0),
                   3);
}

void CalcNoPrepayPrincipalSchedule(float rate, float balance0, std::span<float> principal) {
    const double r = detail::MonthlyRateAsSingle(rate);
    const double n = static_cast<double>(principal.size());
    if (principal.empty()) {
        return;
    }
    if (r == 0.0) {
        std::fill(principal.begin(), principal.end(), static_cast<float>(balance0 * (1.0 / n)));
        return;
    }
    // B0 r (1 + r)^i / ((1 + r)^n - 1), or B0 / n at a rate of 0.
    const double grown = std::expm1(n * std::log1p(r));
    const auto grownBy = KeptPowers().UpTo(1.0 + r, principal.size() - 1);
    for (std::size_t i = 0; i < principal.size(); ++i) {
        principal[i] = static_cast<float>(balance0 * (r * grownBy[i] / grown));
    }
}

void CalcPrincipalSchedule(std::span<const float> smm, std::span<const float> survival,
                           std::span<const float> noPrepayPrincipal, std::span<float> principal) {
    detail::RequireSameMonths(smm, survival, "CalcPrincipalSchedule");
    detail::RequireSameMonths(smm, noPrepayPrincipal, "CalcPrincipalSchedule");
    detail::RequireSameMonths(smm, principal, "CalcPrincipalSchedule");
    for (std::size_t i = 0; i < principal.size(); ++i) {
        principal[i] = static_cast<float>(mortgage_pool::SurvivalBefore(smm, survival, i) *
                                          noPrepayPrincipal[i]);
    }
}

void CalcPaymentSchedule(std::span<const float> smm, std::span<const float> survival,
                         float payment0, std::span<float> payment) {
    detail::RequireSameMonths(smm, survival, "CalcPaymentSchedule");
    detail::RequireSameMonths(smm, payment, "CalcPaymentSchedule");
    for (std::size_t i = 0; i < payment.size(); ++i) {
        payment[i] = static_cast<float>(payment0 * mortgage_pool::SurvivalBefore(smm, survival, i));
    }
}

void CalcBalanceSchedule(float rate, std::span<const float> payment, std::span<float> balance) {
    detail::RequireSameMonths(payment, balance, "CalcBalanceSchedule");
    const std::size_t n = balance.size();
    if (n == 0) {
        return;
    }
    const auto annuity = mortgage_pool::Annuities().UpTo(detail::MonthlyRateAsSingle(rate), n - 1);
    for (std::size_t i = 0; i + 1 < n; ++i) {
        balance[i] = static_cast<float>(payment[i + 1] * annuity[n - i - 1]);
    }
    balance[n - 1] = 0.0f;
}

void CalcCashFlowSchedule(float rate, float passThroughRate, std::span<const float> smm,
                          std::span<const float> survival, float payment0,
                          std::span<const float> noPrepayPrincipal, std::span<float> cashFlow) {
    detail::RequireSameMonths(smm, survival, "CalcCashFlowSchedule");
    detail::RequireSameMonths(smm, noPrepayPrincipal, "CalcCashFlowSchedule");
    detail::RequireSameMonths(smm, cashFlow, "CalcCashFlowSchedule");
    const double coupon = detail::MonthlyRate(passThroughRate);
    const std::size_t n = cashFlow.size();
    const auto annuity = mortgage_pool::Annuities().UpTo(detail::MonthlyRateAsSingle(rate), n);
    for (std::size_t i = 0; i < n; ++i) {
        const double startBalance =
            payment0 * mortgage_pool::SurvivalBefore(smm, survival, i) * annuity[n - i];
        // Scheduled principal less its own prepaid share, plus the prepaid share of the whole
        // balance, plus the pass-through interest.
        cashFlow[i] = static_cast<float>(static_cast<double>(noPrepayPrincipal[i]) * survival[i] +
                                         startBalance * (smm[i] / 100.0 + coupon));
    }
}

} // namespace marovin::mortgage
