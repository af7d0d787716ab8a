// A helper with external linkage in the namespace every file shares, declared nowhere: another
// file of the batch could call it, or define one of its own name. The compiler must refuse it.
namespace marovin {

int Money(int cents) {
    return cents / 100;
}

} // namespace marovin
