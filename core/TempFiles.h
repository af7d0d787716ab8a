#pragma once

// Temporary files: every run's problem file, the printing copies and the text exports are made
// in the system's temporary folder from the prefix "zavc", and the temporary-file list deletes
// the problem files at exit.

#include <string>

namespace marovin {

class CFileText;

// True with the path of a new, empty temporary file; false after "I am having trouble opening a
// temporary file.".
bool CreateTempFileName(std::string& name);

// What the student is told when no temporary file can be made.
inline constexpr const char* kTempFileTrouble = "I am having trouble opening a temporary file.";

// True when the path names an ordinary file (not a folder; a path with an anchor names none).
bool FileExists(const std::string& path);

// Puts `textFile` on a new, empty temporary file, asking first to close one it has open. The
// caller deletes the file when its command ends.
bool OpenTempTextFile(CFileText& textFile);

} // namespace marovin
