// The cost-of-capital sheet's helpers, left in the namespace of the file they were copied from.
namespace marovin {
namespace cpv_worksheet {
namespace {

int Money(int cents) {
    return cents / 100;
}

} // namespace
} // namespace cpv_worksheet

int PriceBox(int cents) {
    return cpv_worksheet::Money(cents);
}

} // namespace marovin
