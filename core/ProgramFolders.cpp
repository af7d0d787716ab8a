/*
 * Keeps one shared set of program data folders and builds file addresses for pages.
 */
#include "core/ProgramFolders.h"

namespace marovin {

ProgramFolders& Folders() {
    // Created on first call; every caller gets this same object.
    static ProgramFolders folders;
    return folders;
}

std::string PageAddress(const std::string& folder, const std::string& page) {
    return "file://" + folder + page;
}

} // namespace marovin
