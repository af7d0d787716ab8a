// The cost-of-capital sheet's helpers written straight into the namespace every file shares, where
// the compiler asks no declaration of an inline, constexpr or template function: in a batch with
// a file whose `Label` takes a `const char*`, `Label("Price")` below calls that one instead.
#include <string>

namespace marovin {

inline std::string Label(const std::string& name) {
    return name + ":";
}

[[nodiscard]] constexpr int Cents(int dollars) {
    return dollars * 100;
}

template <typename Figure> Figure Twice(Figure figure) {
    return figure + figure;
}

std::string CCC::PriceLabel() const {
    return Label("Price") + std::to_string(Twice(Cents(m_Price)));
}

} // namespace marovin
