/*
 * Keeps, per thread, one growing vector of figures for each base, keyed by the base's bits, and
 * fills it on demand with the function the table was built with: std::pow for Powers,
 * AnnuityFactor for Annuities.
 */
#include "MonthlyTables.h"

#include "MortgageMath.h"

#include <bit>
#include <cmath>

namespace marovin::mortgage::detail {

std::span<const double> MonthlyTables::UpTo(double base, std::size_t months) {
    const auto bits = std::bit_cast<std::uint64_t>(base);
    auto found = m_tables.find(bits);
    if (found == m_tables.end()) {
        if (m_tables.size() >= kBases) {
            m_tables.clear();
        }
        found = m_tables.try_emplace(bits).first;
    }
    std::vector<double>& figures = found->second;
    // Extends from the current length, so a first request for month 5 works out months 0 to 5, and
    // a later, longer request appends only the months it lacks.
    while (figures.size() <= months) {
        figures.push_back(m_figure(base, static_cast<double>(figures.size())));
    }
    return std::span<const double>(figures).first(months + 1);
}

MonthlyTables& Powers() {
    thread_local MonthlyTables powers([](double base, double months) {
        return std::pow(base, months);
    });
    return powers;
}

MonthlyTables& Annuities() {
    thread_local MonthlyTables annuities(&AnnuityFactor);
    return annuities;
}

} // namespace marovin::mortgage::detail
