// The cost-of-capital sheet's label helper kept in an inline variable in the namespace every file
// shares: the program holds one variable of the name, so another file's `Label` is this one.
#include <string>

namespace marovin {

inline auto Label = [](const std::string& name) { return name + ":"; };

std::string CCC::PriceLabel() const {
    return Label("Price");
}

} // namespace marovin
