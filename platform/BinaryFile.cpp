#include "BinaryFile.h"

#include "MarovinError.h"

#include <bit>
#include <cerrno>
#include <cstring>
#include <system_error>
#include <type_traits>
#include <utility>

#include <sys/stat.h>

namespace marovin {
namespace {

std::error_code SystemReason(int error) {
    return {error, std::generic_category()};
}

[[noreturn]] void fail(const char* what, const std::filesystem::path& path) {
    throw MarovinError(std::string(what) + " '" + path.string() + "'", SystemReason(errno));
}

} // namespace

BinaryFile::~BinaryFile() {
    if (m_file) {
        std::fclose(m_file);
    }
}

void BinaryFile::Open(const std::filesystem::path& path) {
    Close();
    // "r+b" keeps what the file holds; a missing file is made empty first.
    std::FILE* f = std::fopen(path.c_str(), "r+b");
    if (!f && errno == ENOENT) {
        std::FILE* created = std::fopen(path.c_str(), "ab");
        if (!created) {
            // Why the file cannot be made (a folder that refuses it, a folder that is gone), not
            // that it is missing.
            fail("cannot open", path);
        }
        std::fclose(created);
        f = std::fopen(path.c_str(), "r+b");
    }
    if (!f) {
        fail("cannot open", path);
    }
    m_file = f;
    m_path = path;
    m_pos = 0;
    m_pastEnd = false;
    m_writable = true;
}

bool BinaryFile::OpenForReading(const std::filesystem::path& path) {
    std::error_code ignored;
    return OpenForReading(path, ignored);
}

bool BinaryFile::OpenForReading(const std::filesystem::path& path, std::error_code& reason) {
    Close();
    m_path = path;
    m_pos = 0;
    m_pastEnd = false;
    m_writable = false;
    reason.clear();
    m_file = std::fopen(path.c_str(), "rb");
    if (!m_file) {
        reason = SystemReason(errno);
        return false;
    }
    // A folder opens for reading too, and then reads as nothing with a size beyond any file.
    struct stat status {};
    if (::fstat(::fileno(m_file), &status) == 0 && S_ISDIR(status.st_mode)) {
        std::fclose(m_file);
        m_file = nullptr;
        reason = SystemReason(EISDIR);
        return false;
    }
    return true;
}

void BinaryFile::Close() {
    if (!m_file) {
        return;
    }
    const bool flushed = std::fclose(m_file) == 0;
    m_file = nullptr;
    if (!flushed && m_writable) {
        fail("cannot write", m_path);
    }
}

std::int64_t BinaryFile::Size() const {
    if (!m_file || std::fseek(m_file, 0, SEEK_END) != 0) {
        return 0;
    }
    return std::ftell(m_file);
}

void BinaryFile::Seek(std::int64_t pos) {
    m_pos = pos < 0 ? 0 : pos;
    m_pastEnd = false;
}

std::string BinaryFile::Read(std::size_t n) {
    std::string bytes(n, '\0');
    if (!m_file || std::fseek(m_file, static_cast<long>(m_pos), SEEK_SET) != 0) {
        m_pastEnd = true;
        return {};
    }
    const std::size_t got = std::fread(bytes.data(), 1, n, m_file);
    bytes.resize(got);
    m_pos += static_cast<std::int64_t>(got);
    if (got < n) {
        m_pastEnd = true;
    }
    return bytes;
}

void BinaryFile::Write(std::string_view bytes) {
    if (m_holding) {
        // Held bytes follow one another: the writer holds a record it writes from its start.
        m_held.append(bytes);
        m_pos += static_cast<std::int64_t>(bytes.size());
        return;
    }
    if (!m_file || !m_writable) {
        throw MarovinError("cannot write '" + m_path.string() + "': not open for writing");
    }
    if (std::fseek(m_file, static_cast<long>(m_pos), SEEK_SET) != 0 ||
        std::fwrite(bytes.data(), 1, bytes.size(), m_file) != bytes.size()) {
        fail("cannot write", m_path);
    }
    m_pos += static_cast<std::int64_t>(bytes.size());
}

void BinaryFile::HoldWrites() {
    m_holding = true;
    m_heldFrom = m_pos;
    m_held.clear();
}

std::string BinaryFile::ReleaseHeld() {
    m_holding = false;
    m_pos = m_heldFrom;
    return std::exchange(m_held, std::string());
}

template <typename T> T BinaryFile::getLittleEndian() {
    static_assert(std::endian::native == std::endian::little, "problem files are little-endian");
    const std::string bytes = Read(sizeof(T));
    T value{};
    if (bytes.size() == sizeof(T)) {
        std::memcpy(&value, bytes.data(), sizeof(T));
    }
    return value;
}

template <typename T> void BinaryFile::putLittleEndian(T value) {
    char bytes[sizeof(T)];
    std::memcpy(bytes, &value, sizeof(T));
    Write(std::string_view(bytes, sizeof(T)));
}

std::uint8_t BinaryFile::GetByte() { return getLittleEndian<std::uint8_t>(); }
std::int16_t BinaryFile::GetInteger() { return getLittleEndian<std::int16_t>(); }
std::int32_t BinaryFile::GetLong() { return getLittleEndian<std::int32_t>(); }
float BinaryFile::GetSingle() { return getLittleEndian<float>(); }
double BinaryFile::GetDouble() { return getLittleEndian<double>(); }
void BinaryFile::PutByte(std::uint8_t value) { putLittleEndian(value); }
void BinaryFile::PutInteger(std::int16_t value) { putLittleEndian(value); }
void BinaryFile::PutLong(std::int32_t value) { putLittleEndian(value); }
void BinaryFile::PutSingle(float value) { putLittleEndian(value); }
void BinaryFile::PutDouble(double value) { putLittleEndian(value); }

} // namespace marovin
