#include "TempFile.h"

#include "MarovinError.h"

#include <cstdio>
#include <random>
#include <string>
#include <system_error>

namespace marovin {

std::filesystem::path CreateTempFile(std::string_view prefix) {
    std::error_code ec;
    const std::filesystem::path folder = std::filesystem::temp_directory_path(ec);
    if (ec) {
        throw MarovinError("CreateTempFile: no temporary folder (" + ec.message() + ")");
    }
    // Names come from their own engine: drawing them from the program's generator would shift
    // every later problem of a seeded run.
    static std::mt19937 names{std::random_device{}()};
    const std::string stem(prefix.substr(0, 3));
    constexpr int kAttempts = 1000;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        char hex[8];
        std::snprintf(hex, sizeof hex, "%04X", static_cast<unsigned>(names() & 0xFFFFu));
        const std::filesystem::path path = folder / (stem + hex + ".tmp");
        // "x": fails when the file exists, so a name is never shared.
        if (std::FILE* f = std::fopen(path.c_str(), "wbx")) {
            std::fclose(f);
            return path;
        }
    }
    throw MarovinError("CreateTempFile: could not create a file in " + folder.string());
}

} // namespace marovin
