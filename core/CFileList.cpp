#include "core/CFileList.h"

#include "core/TempFiles.h"
#include "platform/Dialogs.h"

#include <filesystem>
#include <fstream>

namespace marovin {

void CFileList::AddFile(const std::string& Filename) {
    // CreateTempFileName says why no file could be made; the list then says it cannot take the
    // name.
    if (m_ListName.empty() && !CreateTempFileName(m_ListName)) {
        MsgBox("CFileList:AddFile:  Unable to open file", MsgButtons::Ok, MsgIcon::Critical);
        m_ListName.clear();
        return;
    }
    std::ofstream list(m_ListName, std::ios::binary | std::ios::app);
    list << '"' << Filename << "\"\r\n";
}

void CFileList::DeleteFilesFromList() {
    if (m_ListName.empty()) {
        return;
    }
    {
        std::ifstream list(m_ListName, std::ios::binary);
        std::string line;
        // A list that cannot be read ends the loop: it never spins without progress.
        while (list && std::getline(list, line)) {
            if (!line.empty() && line.back() == '\r') {
                line.pop_back();
            }
            if (line.size() >= 2 && line.front() == '"' && line.back() == '"') {
                std::error_code ignored;
                std::filesystem::remove(line.substr(1, line.size() - 2), ignored);
            }
        }
    }
    std::error_code ignored;
    std::filesystem::remove(m_ListName, ignored);
    m_ListName.clear();
}

} // namespace marovin
