#pragma once

// The folders of the program's data: help pages, text pages and aide pictures. The main window
// sets them at start from the data folder beside the executable; each ends with "/".

#include <string>

namespace marovin {

struct ProgramFolders {
    std::string ZavHelpPath;
    std::string ZavTextPath;
    std::string ZavAidePath;
};

ProgramFolders& Folders();

// The address of a page in a folder, as the page windows open it: "file://" + folder + page
// (the page may carry an anchor, "scf.htm#fvs1").
std::string PageAddress(const std::string& folder, const std::string& page);

} // namespace marovin
