#include "core/CFileList.h"

#include "core/TempFiles.h"
#include "platform/Dialogs.h"
#include "platform/MarovinError.h"
#include "platform/TempFile.h"

#include <filesystem>
#include <fstream>

namespace marovin {

void CFileList::AddFile(const std::string& Filename) {
    if (m_ListName.empty()) {
        try {
            m_ListName = CreateTempFile("zavc").string();
        } catch (const MarovinError& failure) {
            // Said once, as every temporary file that cannot be made is said, with what it costs.
            MsgBox(TempFileTrouble(failure) + "  The file '" + Filename +
                       "' will not be deleted when Marovin ends.",
                   MsgButtons::Ok, MsgIcon::Critical);
            m_ListName.clear();
            return;
        }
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
