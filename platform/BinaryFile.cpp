#include "platform/BinaryFile.h"

#include "platform/MarovinError.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstring>
#include <system_error>
#include <type_traits>
#include <utility>

#include <stdio_ext.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace marovin {
namespace binary_file {
namespace {

// A read a little further on skips the bytes between by reading them: they are mostly in the
// stream's buffer already, where a seek would ask the system to move and read them again. (A
// check of a file reads each record's first bytes and its last.)
constexpr std::int64_t kSkipByReading = 4096;

std::error_code SystemReason(int error) {
    return {error, std::generic_category()};
}

[[noreturn]] void fail(const char* what, const std::filesystem::path& path) {
    throw MarovinError(std::string(what) + " '" + path.string() + "'", SystemReason(errno));
}

std::function<void(const BinaryFile::WriteEvent&)>& Observer() {
    static std::function<void(const BinaryFile::WriteEvent&)> observer;
    return observer;
}

std::function<void(const std::filesystem::path&)>& SyncObserver() {
    static std::function<void(const std::filesystem::path&)> observer;
    return observer;
}

std::function<void(const std::filesystem::path&)>& ReadObserver() {
    static std::function<void(const std::filesystem::path&)> observer;
    return observer;
}

std::optional<std::int64_t>& Budget() {
    static std::optional<std::int64_t> budget;
    return budget;
}

std::optional<int>& LockFailure() {
    static std::optional<int> error;
    return error;
}

std::function<void(BinaryFile::Step, const std::filesystem::path&)>& StepObserver() {
    static std::function<void(BinaryFile::Step, const std::filesystem::path&)> observer;
    return observer;
}

void Stepping(BinaryFile::Step step, const std::filesystem::path& path) {
    if (StepObserver()) {
        StepObserver()(step, path);
    }
}

// Whether the stream `open` has the very file `file` describes open: the same device and file
// number, whatever name either goes by.
bool Holds(std::FILE* open, const struct stat& file) {
    struct stat status {};
    return open && ::fstat(::fileno(open), &status) == 0 && status.st_dev == file.st_dev &&
           status.st_ino == file.st_ino;
}

std::filesystem::path& BudgetedFile() {
    static std::filesystem::path only;
    return only;
}

// The reasons only the program itself knows of.
class FileCategory final : public std::error_category {
public:
    enum : int { kInUse = 1, kReplaced = 2, kUnfinished = 3 };
    const char* name() const noexcept override { return "marovin-file"; }
    std::string message(int reason) const override {
        switch (reason) {
        case kReplaced:
            return "Replaced by another file while Marovin had it open";
        case kUnfinished:
            return "Its first problem is unfinished, which Marovin mends only where files can "
                   "be locked";
        default:
            return "In use by a copy of Marovin";
        }
    }
};

const FileCategory& Category() {
    static const FileCategory category;
    return category;
}

} // namespace
} // namespace binary_file

std::error_code FileInUse() {
    return {binary_file::FileCategory::kInUse, binary_file::Category()};
}

std::error_code FileReplaced() {
    return {binary_file::FileCategory::kReplaced, binary_file::Category()};
}

std::error_code FirstRecordUnfinished() {
    return {binary_file::FileCategory::kUnfinished, binary_file::Category()};
}

void BinaryFile::SetWriteObserver(std::function<void(const WriteEvent&)> observer) {
    binary_file::Observer() = std::move(observer);
}

void BinaryFile::SetSyncObserver(std::function<void(const std::filesystem::path&)> observer) {
    binary_file::SyncObserver() = std::move(observer);
}

void BinaryFile::SetReadObserver(std::function<void(const std::filesystem::path&)> observer) {
    binary_file::ReadObserver() = std::move(observer);
}

void BinaryFile::SetWriteBudget(std::optional<std::int64_t> bytes, std::filesystem::path only) {
    binary_file::Budget() = bytes;
    binary_file::BudgetedFile() = std::move(only);
}

void BinaryFile::SetLockFailure(std::optional<int> error) {
    binary_file::LockFailure() = error;
}

void BinaryFile::SetStepObserver(std::function<void(Step, const std::filesystem::path&)> observer) {
    binary_file::StepObserver() = std::move(observer);
}

void BinaryFile::Rename(const std::filesystem::path& from, const std::filesystem::path& to,
                        std::error_code& failed) {
    binary_file::Stepping(Step::Rename, to);
    std::filesystem::rename(from, to, failed);
}

bool BinaryFile::MakeNew(const std::filesystem::path& path) {
    binary_file::Stepping(Step::Make, path);
    std::FILE* made = std::fopen(path.c_str(), "wbx");
    if (!made) {
        return false;
    }
    std::fclose(made);
    return true;
}

bool BinaryFile::Remove(const std::filesystem::path& path) {
    binary_file::Stepping(Step::Remove, path);
    std::error_code failed;
    return std::filesystem::remove(path, failed);
}

BinaryFile::~BinaryFile() {
    if (m_file) {
        std::fclose(m_file);
    }
}

void BinaryFile::Open(const std::filesystem::path& path) {
    Close();
    binary_file::Stepping(Step::Open, path);
    // "r+b" keeps what the file holds; a missing file is made empty first.
    std::FILE* f = std::fopen(path.c_str(), "r+b");
    if (!f && errno == ENOENT) {
        std::FILE* created = std::fopen(path.c_str(), "ab");
        if (!created) {
            // Why the file cannot be made (a folder that refuses it, a folder that is gone), not
            // that it is missing.
            binary_file::fail("cannot open", path);
        }
        std::fclose(created);
        f = std::fopen(path.c_str(), "r+b");
    }
    if (!f) {
        binary_file::fail("cannot open", path);
    }
    m_file = f;
    m_path = path;
    m_pos = 0;
    m_streamPos = 0;
    m_last = Direction::None;
    m_bufferedEnd = 0;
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
    m_streamPos = 0;
    m_last = Direction::None;
    m_bufferedEnd = 0;
    m_pastEnd = false;
    m_writable = false;
    reason.clear();
    binary_file::Stepping(Step::Open, path);
    m_file = std::fopen(path.c_str(), "rb");
    if (!m_file) {
        reason = binary_file::SystemReason(errno);
        return false;
    }
    // A folder opens for reading too, and then reads as nothing with a size beyond any file.
    struct stat status {};
    if (::fstat(::fileno(m_file), &status) == 0 && S_ISDIR(status.st_mode)) {
        std::fclose(m_file);
        m_file = nullptr;
        reason = binary_file::SystemReason(EISDIR);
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
        binary_file::fail("cannot write", m_path);
    }
}

bool BinaryFile::SameFileAs(const BinaryFile& other) const {
    struct stat theirs {};
    return m_file && other.m_file && ::fstat(::fileno(other.m_file), &theirs) == 0 &&
           binary_file::Holds(m_file, theirs);
}

bool BinaryFile::IsAt(const std::filesystem::path& path) const {
    struct stat named {};
    return m_file && ::stat(path.c_str(), &named) == 0 && binary_file::Holds(m_file, named);
}

std::int64_t BinaryFile::Size() const {
    struct stat status {};
    if (!m_file || ::fstat(::fileno(m_file), &status) != 0) {
        return 0;
    }
    // Bytes written past the end may not have reached the system yet.
    return std::max<std::int64_t>(status.st_size, m_bufferedEnd);
}

void BinaryFile::Seek(std::int64_t pos) {
    m_pos = pos < 0 ? 0 : pos;
    m_pastEnd = false;
}

bool BinaryFile::moveStream(Direction next) {
    const bool turning = m_last != Direction::None && m_last != next;
    if (next == Direction::Reading && !turning && m_streamPos >= 0 && m_pos > m_streamPos &&
        m_pos - m_streamPos <= binary_file::kSkipByReading) {
        char skipped[binary_file::kSkipByReading];
        const auto gap = static_cast<std::size_t>(m_pos - m_streamPos);
        if (std::fread(skipped, 1, gap, m_file) == gap) {
            m_streamPos = m_pos;
            m_last = next;
            return true;
        }
        // The end of the file came first: the seek below puts the stream past it.
    }
    if (m_streamPos != m_pos || turning) {
        // A seek hands the buffered writes to the system first.
        if (std::fseek(m_file, static_cast<long>(m_pos), SEEK_SET) != 0) {
            m_streamPos = -1;
            return false;
        }
        m_streamPos = m_pos;
        m_bufferedEnd = 0;
    }
    m_last = next;
    return true;
}

std::size_t BinaryFile::readInto(char* bytes, std::size_t n) {
    if (m_readEnd >= 0 && static_cast<std::int64_t>(n) > m_readEnd - m_pos) {
        n = static_cast<std::size_t>(std::max<std::int64_t>(0, m_readEnd - m_pos));
        m_pastEnd = true;
        if (n == 0) {
            return 0;
        }
    }
    if (!m_file || !moveStream(Direction::Reading)) {
        m_pastEnd = true;
        return 0;
    }
    if (binary_file::ReadObserver()) {
        binary_file::ReadObserver()(m_path);
    }
    const std::size_t got = std::fread(bytes, 1, n, m_file);
    m_pos += static_cast<std::int64_t>(got);
    m_streamPos = m_pos;
    if (got < n) {
        m_pastEnd = true;
        // The end of the file is where it was: the next read seeks, which clears the stream's
        // end-of-file mark, so bytes written there since (through this handle or another) are
        // read.
        m_streamPos = -1;
    }
    return got;
}

std::string BinaryFile::Read(std::size_t n) {
    std::string bytes(n, '\0');
    bytes.resize(readInto(bytes.data(), n));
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
    binary_file::Stepping(Step::Write, m_path);
    if (binary_file::Observer()) {
        binary_file::Observer()({m_path, m_pos, std::string(bytes), false});
    }
    if (binary_file::Budget() &&
        (binary_file::BudgetedFile().empty() || binary_file::BudgetedFile() == m_path)) {
        spendBudget(bytes);
    }
    if (!moveStream(Direction::Writing) ||
        std::fwrite(bytes.data(), 1, bytes.size(), m_file) != bytes.size()) {
        m_streamPos = -1;
        binary_file::fail("cannot write", m_path);
    }
    m_pos += static_cast<std::int64_t>(bytes.size());
    m_streamPos = m_pos;
    m_bufferedEnd = std::max(m_bufferedEnd, m_pos);
}

void BinaryFile::spendBudget(std::string_view bytes) {
    std::int64_t& budget = *binary_file::Budget();
    // A full disk refuses only what would grow the file: bytes written over bytes it holds
    // already need no more room.
    const std::int64_t growth =
        std::max<std::int64_t>(m_pos + static_cast<std::int64_t>(bytes.size()) - Size(), 0);
    if (growth <= budget) {
        budget -= growth;
        return;
    }
    // What fits goes in, as on a disk that fills up in the middle of a write.
    const auto fits = static_cast<std::size_t>(
        std::max<std::int64_t>(static_cast<std::int64_t>(bytes.size()) - growth + budget, 0));
    budget = 0;
    if (moveStream(Direction::Writing)) {
        std::fwrite(bytes.data(), 1, fits, m_file);
        std::fflush(m_file);
    }
    m_streamPos = -1;
    errno = ENOSPC;
    binary_file::fail("cannot write", m_path);
}

void BinaryFile::Flush() {
    if (!m_file || m_last != Direction::Writing) {
        return;
    }
    if (std::fflush(m_file) != 0) {
        m_streamPos = -1;
        binary_file::fail("cannot write", m_path);
    }
    // After a flush the stream may read or write next without a seek.
    m_last = Direction::None;
    m_bufferedEnd = 0;
}

void BinaryFile::Sync() {
    Flush();
    if (m_file && m_writable) {
        binary_file::Stepping(Step::Sync, m_path);
    }
    if (m_file && m_writable && binary_file::SyncObserver()) {
        binary_file::SyncObserver()(m_path);
    }
    if (m_file && m_writable && ::fdatasync(::fileno(m_file)) != 0 && errno != EINVAL) {
        // EINVAL: a file that cannot be synchronised (a pipe, some special file systems) has
        // nothing more to wait for.
        binary_file::fail("cannot write", m_path);
    }
}

bool BinaryFile::CutBack(std::int64_t size) {
    if (!m_file || !m_writable) {
        return false;
    }
    binary_file::Stepping(Step::Cut, m_path);
    if (binary_file::Observer()) {
        binary_file::Observer()({m_path, size, {}, true});
    }
    // Bytes the stream still holds would reach the file after the cut, at its old end; and
    // bytes it read before the cut would be read again from its buffer (a seek within what it
    // holds reads no file), though the file no longer holds them. Flushed, it forgets where its
    // buffer stood, and the next read reads the file.
    ::__fpurge(m_file);
    std::fflush(m_file);
    m_streamPos = -1;
    m_last = Direction::None;
    m_bufferedEnd = 0;
    std::clearerr(m_file);
    return ::ftruncate(::fileno(m_file), static_cast<off_t>(size)) == 0;
}

BinaryFile::Lock BinaryFile::TryLock() {
    if (!m_file) {
        return Lock::Unavailable;
    }
    binary_file::Stepping(Step::Lock, m_path);
    int error = 0;
    if (binary_file::LockFailure()) {
        error = *binary_file::LockFailure();
    } else if (::flock(::fileno(m_file), LOCK_EX | LOCK_NB) != 0) {
        error = errno;
    }
    if (error == 0) {
        return Lock::Taken;
    }
    // Only a holder makes a file another copy's; any other failure (ENOLCK, EINVAL, EINTR) leaves
    // the question open.
    return error == EWOULDBLOCK ? Lock::InUse : Lock::Unavailable;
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
    char bytes[sizeof(T)];
    T value{};
    if (readInto(bytes, sizeof(T)) == sizeof(T)) {
        std::memcpy(&value, bytes, sizeof(T));
    }
    return value;
}

template <typename T> void BinaryFile::putLittleEndian(T value) {
    char bytes[sizeof(T)];
    std::memcpy(bytes, &value, sizeof(T));
    Write(std::string_view(bytes, sizeof(T)));
}

std::uint8_t BinaryFile::GetByte() {
    return getLittleEndian<std::uint8_t>();
}
std::int16_t BinaryFile::GetInteger() {
    return getLittleEndian<std::int16_t>();
}
std::int32_t BinaryFile::GetLong() {
    return getLittleEndian<std::int32_t>();
}
float BinaryFile::GetSingle() {
    return getLittleEndian<float>();
}
double BinaryFile::GetDouble() {
    return getLittleEndian<double>();
}
void BinaryFile::PutByte(std::uint8_t value) {
    putLittleEndian(value);
}
void BinaryFile::PutInteger(std::int16_t value) {
    putLittleEndian(value);
}
void BinaryFile::PutLong(std::int32_t value) {
    putLittleEndian(value);
}
void BinaryFile::PutSingle(float value) {
    putLittleEndian(value);
}
void BinaryFile::PutDouble(double value) {
    putLittleEndian(value);
}

void BinaryFile::PutSingles(std::span<const float> values) {
    static_assert(std::endian::native == std::endian::little, "problem files are little-endian");
    Write(std::string_view(reinterpret_cast<const char*>(values.data()), values.size_bytes()));
}

} // namespace marovin
