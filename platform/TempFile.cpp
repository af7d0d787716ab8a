#include "platform/TempFile.h"

#include "platform/MarovinError.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <random>
#include <string>
#include <system_error>

namespace marovin {

std::filesystem::path TempFolderPath() {
    for (const char* variable : {"TMPDIR", "TMP", "TEMP", "TEMPDIR"}) {
        if (const char* value = std::getenv(variable); value && *value) {
            return value;
        }
    }
    return "/tmp";
}

std::filesystem::path CreateTempFile(std::string_view prefix) {
    std::error_code ec;
    const std::filesystem::path folder = std::filesystem::temp_directory_path(ec);
    if (ec) {
        // The library says only that the path is no folder; a missing one is said as missing.
        std::error_code probe;
        if (!std::filesystem::exists(TempFolderPath(), probe)) {
            ec = std::make_error_code(std::errc::no_such_file_or_directory);
        }
        throw MarovinError("no temporary folder '" + TempFolderPath().string() + "'", ec);
    }
    const std::string stem(prefix.substr(0, 3));
    int error = 0;
    const auto tryName = [&](unsigned number) -> std::optional<std::filesystem::path> {
        char hex[8];
        std::snprintf(hex, sizeof hex, "%04X", number & 0xFFFFu);
        std::filesystem::path path = folder / (stem + hex + ".tmp");
        // "x": fails when the file exists, so a name is never shared.
        if (std::FILE* f = std::fopen(path.c_str(), "wbx")) {
            std::fclose(f);
            return path;
        }
        error = errno;
        return std::nullopt;
    };
    // Names come from their own engine: drawing them from the program's generator would shift
    // every later problem of a seeded run.
    static std::mt19937 names{std::random_device{}()};
    constexpr int kAttempts = 1000;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        if (auto path = tryName(static_cast<unsigned>(names()))) {
            return *path;
        }
        if (error != EEXIST) {
            // The folder refuses every name alike (gone, read only, full).
            throw MarovinError("cannot create a file in '" + folder.string() + "'",
                               std::error_code(error, std::generic_category()));
        }
    }
    // Nearly every name is taken: the ones left are found by trying each in turn.
    for (unsigned number = 0; number <= 0xFFFFu; ++number) {
        if (auto path = tryName(number)) {
            return *path;
        }
        if (error != EEXIST) {
            break;
        }
    }
    throw MarovinError("cannot create a file in '" + folder.string() + "'",
                       std::error_code(error, std::generic_category()));
}

} // namespace marovin
