#pragma once

// Figures of whole periods at one base (v^k at a yield, the annuity factor a(k) at a rate), each
// worked out by the very call a sum or a schedule would make for it, so that a figure taken from
// a table has the same bits as one worked out in place. The draws take such figures over tens or
// hundreds of periods at bases that come from a few hundred lattice values: a figure is worked
// out once per base and kept, per thread, for every draw after it.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

namespace marovin {

class PeriodTables {
public:
    using Figure = double (*)(double base, double periods);

    explicit PeriodTables(Figure figure) : m_figure(figure) {}

    // The figures of periods 0 to `periods` at `base`, worked out as they are first asked for.
    // The base compares by its bits, so that a NaN finds its own table. The spans of two calls in
    // a row stay valid together (as long as the second does not ask for more periods of the same
    // base) until the call after them.
    std::span<const double> UpTo(double base, std::size_t periods);

private:
    // The draws reach well under this many bases and periods. Bases beyond it (a worksheet's, a
    // test's) and longer runs are worked out each time, by turns into the spares, rather than
    // kept without end.
    static constexpr std::size_t kBases = 2048;
    static constexpr std::size_t kPeriods = 4096;

    Figure m_figure;
    std::unordered_map<std::uint64_t, std::vector<double>> m_tables;
    std::array<std::vector<double>, 2> m_spares;
    std::size_t m_nextSpare = 0;
};

// base^k, as std::pow gives it.
PeriodTables& KeptPowers();

} // namespace marovin
