// Names brought in for the whole batch: a directive, a declaration and an alias in the shared
// namespaces.
namespace marovin {
namespace mortgage {
namespace detail {
inline int Decimal(int x) {
    return x;
}
} // namespace detail

using detail::Decimal;

} // namespace mortgage

using namespace mortgage;
using Figure = int;

Figure Solved(int x) {
    return Decimal(x);
}

} // namespace marovin
