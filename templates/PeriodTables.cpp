/*
 * Keeps, per base and keyed by the base's bits, a vector of the figures for periods 0, 1, 2 and so
 * on, extends it to the period asked for, and returns a span over periods 0 to n. Bases past
 * kBases and runs of kPeriods or more go to two spare vectors taken in turn.
 */
#include "templates/PeriodTables.h"

#include <bit>
#include <cmath>

namespace marovin {

std::span<const double> PeriodTables::UpTo(double base, std::size_t periods) {
    const auto fill = [&](std::vector<double>& figures) {
        while (figures.size() <= periods) {
            figures.push_back(m_figure(base, static_cast<double>(figures.size())));
        }
        return std::span<const double>(figures).first(periods + 1);
    };
    if (periods < kPeriods) {
        const auto bits = std::bit_cast<std::uint64_t>(base);
        if (const auto found = m_tables.find(bits); found != m_tables.end()) {
            return fill(found->second);
        }
        if (m_tables.size() < kBases) {
            return fill(m_tables[bits]);
        }
    }
    std::vector<double>& spare = m_spares[m_nextSpare];
    // The two spares alternate, so the previous call's span stays valid while this one is refilled
    // from period 0.
    m_nextSpare = (m_nextSpare + 1) % m_spares.size();
    spare.clear();
    return fill(spare);
}

PeriodTables& KeptPowers() {
    thread_local PeriodTables powers(
        [](double base, double periods) { return std::pow(base, periods); });
    return powers;
}

} // namespace marovin
