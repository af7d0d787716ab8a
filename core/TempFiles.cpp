/*
 * Makes the temporary files in the system's temporary folder and puts a text file on a new one. A
 * failure to make a name is told to the student here, so callers only test the returned flag.
 */
#include "core/TempFiles.h"

#include "core/CFileText.h"
#include "platform/Dialogs.h"
#include "platform/MarovinError.h"
#include "platform/TempFile.h"

#include <filesystem>

namespace marovin {

bool CreateTempFileName(std::string& name) {
    try {
        name = CreateTempFile("zavc").string();
        return true;
    } catch (const MarovinError&) {
        MsgBox(kTempFileTrouble, MsgButtons::Ok, MsgIcon::Critical);
        return false;
    }
}

bool FileExists(const std::string& path) {
    std::error_code ec;
    // The error_code overload keeps a missing or unreadable path from throwing; any error gives
    // false.
    return std::filesystem::is_regular_file(path, ec);
}

bool OpenTempTextFile(CFileText& textFile) {
    if (textFile.IsFileOpen()) {
        const MsgResult answer =
            MsgBox("The file '" + textFile.title() +
                       "' must be closed first before proceeding.  Do you wish to close this file?",
                   MsgButtons::YesNoCancel, MsgIcon::Exclamation);
        // No and Cancel both leave the open file as it is.
        if (answer != MsgResult::Yes) {
            return false;
        }
        textFile.CloseFile();
        // A fresh object drops the old file's name and state before the new name is set.
        textFile = CFileText();
    }
    std::string name;
    if (!CreateTempFileName(name)) {
        return false;
    }
    textFile.setName(name);
    textFile.settitle(name);
    textFile.EmptyFile();
    textFile.OpenFile();
    // Whether the opening worked is read back from IsFileOpen.
    if (!textFile.IsFileOpen()) {
        textFile.EmptyFile();
        return false;
    }
    return true;
}

} // namespace marovin
