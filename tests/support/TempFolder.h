#pragma once

// A folder of a test's own, removed with everything in it when the test ends. While it lives,
// TMPDIR points at it, so the program's temporary files land there too.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace marovin::test {

class TempFolder {
public:
    TempFolder() {
        std::mt19937 names{std::random_device{}()};
        m_path =
            std::filesystem::temp_directory_path() / ("marovin-test-" + std::to_string(names()));
        std::filesystem::create_directories(m_path);
        const char* old = std::getenv("TMPDIR");
        m_oldTmp = old ? old : "";
        m_hadTmp = old != nullptr;
        ::setenv("TMPDIR", m_path.c_str(), 1);
    }
    ~TempFolder() {
        if (m_hadTmp) {
            ::setenv("TMPDIR", m_oldTmp.c_str(), 1);
        } else {
            ::unsetenv("TMPDIR");
        }
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return m_path; }
    std::string operator/(const std::string& name) const { return (m_path / name).string(); }

private:
    std::filesystem::path m_path;
    std::string m_oldTmp;
    bool m_hadTmp = false;
};

inline std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

} // namespace marovin::test
