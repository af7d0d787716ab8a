#pragma once

// The list of temporary problem files to delete at exit. Each registration appends a line
// "\"<full path>\"\r\n" to a list file, itself a temporary file made at the first
// registration; at exit every listed file and then the list file are deleted, errors ignored.

#include <string>

namespace marovin {

class CFileList {
public:
    void AddFile(const std::string& Filename);
    void DeleteFilesFromList();

    const std::string& ListName() const { return m_ListName; }

private:
    std::string m_ListName;
};

} // namespace marovin
