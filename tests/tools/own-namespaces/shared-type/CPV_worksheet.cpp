// The present-value sheet's label type defined straight in the namespace every file shares: its
// member functions are inline, so a `SheetLabel` of the cost-of-capital sheet with another body
// shares one definition with this one across the build.
#include <string>

namespace marovin {

struct SheetLabel;

struct SheetLabel {
    std::string text;
    std::string Shown() const { return text + ":"; }
};

class CPV::Sheet final {
    SheetLabel label;
};

} // namespace marovin
