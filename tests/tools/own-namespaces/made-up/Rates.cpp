// Helpers in a namespace every file could choose, with a static one beside them.
namespace marovin {
namespace helpers {
namespace {

int Percent(int basisPoints) {
    return basisPoints / 100;
}

} // namespace

static int Tenths(int basisPoints) {
    return basisPoints / 10;
}

} // namespace helpers

int Shown(int basisPoints) {
    return helpers::Percent(basisPoints) + helpers::Tenths(basisPoints);
}

} // namespace marovin
