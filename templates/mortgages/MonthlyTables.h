#pragma once

// Figures of whole months at one base (v^m at a monthly yield, the annuity factor a(m) at a
// monthly rate), each worked out by the very call a schedule or a sum would make for it, so that
// a figure taken from a table has the same bits as one worked out in place. A draw round lists
// several schedules and sums over a few hundred months, and the rates and yields come from a few
// hundred lattice values: a figure is worked out once per base and kept, per thread, for the
// rounds after it. Private to templates/mortgages.

#include <cstddef>
#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

namespace marovin::mortgage::detail {

class MonthlyTables {
public:
    using Figure = double (*)(double base, double months);

    explicit MonthlyTables(Figure figure) : m_figure(figure) {}

    // The figures of months 0 to `months` at `base`, worked out as they are first asked for. The
    // base compares by its bits, so that a NaN finds its own table. The span stays valid until
    // the next call.
    std::span<const double> UpTo(double base, std::size_t months);

private:
    // The draws reach some 700 bases; figures at bases of their own (a test's, a stored
    // problem's) start the tables afresh rather than growing them without end.
    static constexpr std::size_t kBases = 2048;

    Figure m_figure;
    std::unordered_map<std::uint64_t, std::vector<double>> m_tables;
};

// base^m, as std::pow gives it.
MonthlyTables& Powers();
// a(m) at a monthly rate, as AnnuityFactor gives it.
MonthlyTables& Annuities();

} // namespace marovin::mortgage::detail
