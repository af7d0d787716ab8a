// The cost-of-capital sheet's label helper written straight into the namespace every file shares:
// a parameter of type `auto` makes it a template, of which the compiler asks no declaration, and
// in a batch with the present-value sheet `Label("Price")` below runs that sheet's `Label`.
#include <string>

namespace marovin {

std::string Label(const auto& name) {
    return std::string(name) + ":";
}

// A lambda's own `auto` parameter makes no template of the function around it.
std::string Price(
    const std::string& name, int cents = [](auto c) { return c; }(0)) {
    return name + std::to_string(cents);
}

std::string CCC::PriceLabel() const {
    return Label("Price") + Price("", m_Price);
}

} // namespace marovin
