// The file's own namespace holding one line, which the format closes with no comment, so that no
// line says where it ends; then the file's helpers in an anonymous namespace directly in the
// namespace every file shares.
namespace marovin {
namespace ccc_worksheet {
constexpr int kSheet = 2300;
}
namespace {

int Money(int cents) {
    return cents / 100;
}

} // namespace

int CCC::SheetMoney(int cents) const {
    return Money(cents) + ccc_worksheet::kSheet;
}

} // namespace marovin
