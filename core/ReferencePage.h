#pragma once

// The page window of a problem, as a template fills it: exactly one of ZavHelp or ZavText, then
// the page address ("file:///" + folder + page#anchor), then Show.

#include <string>

namespace marovin {

class ReferencePage {
public:
    virtual ~ReferencePage() = default;

    // The argument is ignored; setting a mode twice is reported by the window.
    virtual void setZavHelp(bool junk) = 0;
    virtual void setZavText(bool junk) = 0;
    virtual void setPage(const std::string& fName) = 0;
    virtual void Show() = 0;
};

} // namespace marovin
