#include "CmoTranches.h"

#include "MortgageMath.h"
#include "core/NumberText.h"

namespace marovin::mortgage {

using detail::DrawCell;
using detail::MonthlyRate;

float DrawTrancheAShare(RandomSource& rng) {
    return static_cast<float>((DrawCell(rng, 11.0f) - 5.0) * 0.05 + 0.5);
}

float CalcTrancheAPar(float balance, float share) {
    return balance * share;
}

float CalcDifference(float a, float b) {
    return a - b;
}

float DrawTrancheARate(RandomSource& rng, float passThroughRate) {
    return static_cast<float>((DrawCell(rng, 401.0f) - 200.0) * 0.01 + passThroughRate);
}

std::optional<float> CalcTrancheBRate(float passThroughRate, float share, float trancheARate) {
    const double rest = 1.0 - static_cast<double>(share);
    if (rest == 0.0) {
        return std::nullopt;
    }
    return static_cast<float>((passThroughRate - static_cast<double>(share) * trancheARate) / rest);
}

float CalcTrancheACF(float schedPrincipal, float prepayment, float trancheAPar,
                     float trancheARate) {
    const double cashFlow =
        MonthlyRate(trancheARate) * trancheAPar + static_cast<double>(prepayment) + schedPrincipal;
    return RoundTo(static_cast<float>(cashFlow), 2);
}

float CalcTrancheBInterest(float trancheBPar, float trancheBRate) {
    return RoundTo(static_cast<float>(MonthlyRate(trancheBRate) * trancheBPar), 2);
}

} // namespace marovin::mortgage
