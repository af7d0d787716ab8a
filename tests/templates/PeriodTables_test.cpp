#include "templates/PeriodTables.h"

#include "templates/mortgages/MortgageMath.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

namespace marovin::periodtables_test {
namespace {

using mortgage::detail::AnnuityFactor;

std::uint64_t Bits(double x) {
    return std::bit_cast<std::uint64_t>(x);
}

// A schedule gives the same bits whether it takes a figure from a table or works it out itself,
// so every figure must be its own call's, whatever bases were asked for before it and however
// many: more bases than are kept (they are worked out each time), a rate of 0, a NaN, and the
// first bases asked for again at the end, for more months than before.
TEST(PeriodTables, AFigureIsItsOwnCallsWhateverCameBefore) {
    struct Table {
        const char* name;
        PeriodTables& tables;
        double (*call)(double, double);
    };
    PeriodTables annuities(&AnnuityFactor);
    const Table kinds[] = {
        {"powers", KeptPowers(), [](double base, double m) { return std::pow(base, m); }},
        {"annuities", annuities, &AnnuityFactor},
    };
    std::vector<double> bases = {1.0075, 0.0075, 1.0, 0.0,
                                 std::numeric_limits<double>::quiet_NaN()};
    for (int k = 1; k <= 2100; ++k) {
        bases.push_back(1.0 + k * 1e-6);
    }
    bases.push_back(1.0075);
    bases.push_back(0.0075);
    for (const Table& kind : kinds) {
        SCOPED_TRACE(kind.name);
        for (std::size_t b = 0; b < bases.size(); ++b) {
            const double base = bases[b];
            const std::size_t months = b < 5 ? 120 : b >= bases.size() - 2 ? 360 : 24;
            const auto figures = kind.tables.UpTo(base, months);
            ASSERT_EQ(figures.size(), months + 1);
            for (std::size_t m = 0; m <= months; ++m) {
                ASSERT_EQ(Bits(figures[m]), Bits(kind.call(base, static_cast<double>(m))))
                    << "base " << base << ", month " << m;
            }
        }
    }
}

} // namespace
} // namespace marovin::periodtables_test
