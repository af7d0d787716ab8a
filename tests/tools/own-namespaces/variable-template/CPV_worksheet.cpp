// The present-value sheet's scale kept in a variable template in the namespace every file
// shares: a variable template has external linkage even when it is const, so a `kScale` of the
// cost-of-capital sheet with another value is this one in the file-by-file build. A class
// template declared and an explicit instantiation define no variable, and pass.
#include <vector>

namespace marovin {

template <typename T> constexpr T kScale = T(100);

template <typename T> struct Column;

template class std::vector<double>;

double CPV::Scaled(double value) const {
    return value * kScale<double>;
}

} // namespace marovin
