#pragma once

// Every scratch file of the program starts here: core/TempFiles names the run's problem file,
// the printing copies and the text exports with its prefix and lists them for deletion at exit.
// An exclusive create, rather than a name checked and then opened, keeps two copies of the
// program that run at once off each other's files.

#include <filesystem>
#include <string_view>

namespace marovin {

// Creates a new, empty file with a name no other file has, in the system's temporary folder
// (TMPDIR where set), and returns its full path. The name is the first three characters of
// `prefix`, four hex digits and ".tmp". The file is created exclusively, so two programs can
// never be handed the same one. Throws MarovinError with the system's reason when no file can
// be created (EEXIST: every one of the 65,536 names is taken).
std::filesystem::path CreateTempFile(std::string_view prefix);

// The folder CreateTempFile makes its files in, whether it exists or not.
std::filesystem::path TempFolderPath();

} // namespace marovin
