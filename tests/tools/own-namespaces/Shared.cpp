// Helpers another file of the batch can reach: in an anonymous namespace inside the namespace
// every file shares, and static in it.
namespace marovin {
namespace {

int Money(int cents) {
    return cents / 100;
}

} // namespace

static int Percent(int basisPoints) {
    return basisPoints / 100;
}

int Shown(int cents) {
    return Money(cents) + Percent(cents);
}

} // namespace marovin
