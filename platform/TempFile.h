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
// never be handed the same one. Throws MarovinError when no file can be created.
std::filesystem::path CreateTempFile(std::string_view prefix);

} // namespace marovin
