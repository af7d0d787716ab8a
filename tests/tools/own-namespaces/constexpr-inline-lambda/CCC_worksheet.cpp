// The cost-of-capital sheet's label helper kept in a variable that is `constexpr` first and
// `inline` after, in the namespace every file shares: the program still holds one variable of the
// name, so another file's `kLabel` is this one. A `constexpr` variable without `inline` is the
// file's own (a const variable at namespace scope has internal linkage), and passes.
#include <string>

namespace marovin {

constexpr inline auto kLabel = [](const std::string& name) { return name + ":"; };

constexpr int kColumns = 3;

std::string CCC::PriceLabel() const {
    return kLabel("Price") + std::to_string(kColumns);
}

} // namespace marovin
