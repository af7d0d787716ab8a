#pragma once

// A file opened as a byte stream for reading and writing, with the little-endian number layout
// of problem files. Positions are 0-based byte offsets here; the problem-file format counts
// from 1 and converts at its own boundary.
//
// Reading past the end is not an error: the missing bytes read as 0 and PastEnd() turns true,
// so a damaged file can be walked to its end and judged, never crash the reader. A failure of
// the system (a file that cannot be opened, a write that does not reach the disk) throws
// MarovinError with the system's reason.
//
// The stream is moved only when it must be: its own position is kept beside the reader's, and a
// seek is made only where the next read or write does not start where the stream stands, or
// where a read follows a write or a write a read (C requires a seek between the two). A seek
// costs a system call and, after writing, a flush and a re-read of the buffer, and a record is
// hundreds of small fields in a row.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <system_error>

namespace marovin {

// The reason a problem file cannot be written while another handle holds its lock.
std::error_code FileInUse();
// The reason a problem file takes no more: its name has come to lead to another file since it was
// opened (another program put one there), so what is written would reach no file of that name.
std::error_code FileReplaced();
// The reason a problem file cannot be written where nothing locks: its first record's first
// letter is not in yet, which only an opening that holds the lock may put in (no record can go
// before it, and it may be another copy's first save on its way).
std::error_code FirstRecordUnfinished();

class BinaryFile {
public:
    BinaryFile() = default;
    ~BinaryFile();
    BinaryFile(const BinaryFile&) = delete;
    BinaryFile& operator=(const BinaryFile&) = delete;

    // Opens for reading and writing, creating a missing file, never truncating; position 0.
    void Open(const std::filesystem::path& path);
    // Opens an existing file for reading only; false when it cannot be opened (a folder cannot),
    // with the system's reason.
    bool OpenForReading(const std::filesystem::path& path);
    bool OpenForReading(const std::filesystem::path& path, std::error_code& reason);
    void Close();
    bool IsOpen() const { return m_file != nullptr; }
    // Whether `path` names the very file this handle has open (not one made under its name
    // since, nor none).
    bool IsAt(const std::filesystem::path& path) const;
    // Whether both handles have the very same file open (the same device and file number).
    bool SameFileAs(const BinaryFile& other) const;
    // The open file has been given another name.
    void Renamed(const std::filesystem::path& path) { m_path = path; }

    // The file's size, writes still held in the stream's buffer counted; the stream stays where
    // it is.
    std::int64_t Size() const;
    std::int64_t Tell() const { return m_pos; }
    void Seek(std::int64_t pos);
    bool PastEnd() const { return m_pastEnd; }
    void ClearPastEnd() { m_pastEnd = false; }
    // Reads stop at the 0-based offset `end` as they stop at the file's end (-1: at the file's
    // end alone), without asking the system for a byte beyond it: a reader judging bytes that
    // must end there reads no further, whatever lengths and counts they claim.
    void LimitReads(std::int64_t end) { m_readEnd = end; }

    // Reads up to n bytes; fewer at the end of the file.
    std::string Read(std::size_t n);
    // The same into the caller's buffer, which is not cleared first; gives the bytes read.
    std::size_t ReadInto(char* bytes, std::size_t n) { return readInto(bytes, n); }
    void Write(std::string_view bytes);
    // Hands the writes made so far to the system, so that another handle on the file sees them.
    void Flush();
    // Flushes and waits until the system has the writes on the disk, so that a later write (the
    // link that makes them part of a file) can never reach the disk before them.
    void Sync();
    // Undoes writes at the end of the file: the writes the stream still holds are dropped and the
    // file is cut back to `size` bytes. False when the system refuses.
    bool CutBack(std::int64_t size);
    // What became of asking for the lock.
    enum class Lock {
        Taken,       // this handle holds it until it is closed
        InUse,       // another handle holds it: another copy of the program, or this one
        Unavailable, // the file system takes no locks (ENOLCK on a lock-less network mount)
    };
    // Takes the advisory lock that every copy of the program asks for before it writes a problem
    // file; it holds while this handle stays open. Unavailable says nothing of another holder:
    // such a file may be written, but nothing in it may be taken for one's own.
    Lock TryLock();

    std::uint8_t GetByte();
    std::int16_t GetInteger();
    std::int32_t GetLong();
    float GetSingle();
    double GetDouble();
    void PutByte(std::uint8_t value);
    void PutInteger(std::int16_t value);
    void PutLong(std::int32_t value);
    void PutSingle(float value);
    // Many singles in a row, handed over in one write.
    void PutSingles(std::span<const float> values);
    void PutDouble(double value);

    // Writes can be held back in memory and made later in one piece, so that a whole record is
    // judged before any byte of it reaches the disk. While writes are held the position moves as
    // if they were made; ReleaseHeld ends the holding, gives the bytes and puts the position back
    // where the holding began.
    void HoldWrites();
    std::string ReleaseHeld();

    // For tests, which must see what a stop or a full disk at any moment leaves behind. Every
    // write handed to a file and every cut is told to the observer, in order; with a budget, a
    // write beyond it puts in what fits and then fails as a full disk does.
    struct WriteEvent {
        std::filesystem::path path;
        std::int64_t offset = 0;
        std::string bytes;
        // A cut to `offset` bytes rather than a write.
        bool cut = false;
    };
    static void SetWriteObserver(std::function<void(const WriteEvent&)> observer);
    // Told the file's path each time a writable file waits for the disk (Sync), so that a test
    // can count the waits and see where they fall among the writes.
    static void SetSyncObserver(std::function<void(const std::filesystem::path&)> observer);
    // Told the file's path each time a read is asked of the file's stream, so that a test can
    // count the reads a judgement of hostile bytes costs.
    static void SetReadObserver(std::function<void(const std::filesystem::path&)> observer);
    // The budget holds for the file at `only` when given, else for every file.
    static void SetWriteBudget(std::optional<std::int64_t> bytes, std::filesystem::path only = {});
    // While set, every lock asked for fails with this system error (ENOLCK, EWOULDBLOCK), as on
    // a file system that refuses it.
    static void SetLockFailure(std::optional<int> error);
    // The steps between which another copy of the program may act on the same file: each opening,
    // lock, write, wait for the disk, cut, rename, removal and making of a new empty file. The
    // observer is told each one, and the file it is about, just before it is taken, so that a test
    // can let another copy act there.
    enum class Step { Open, Lock, Write, Sync, Cut, Rename, Remove, Make };
    static void SetStepObserver(std::function<void(Step, const std::filesystem::path&)> observer);

    // Gives the file at `from` the name `to`, in place of any file of that name, in one step.
    static void Rename(const std::filesystem::path& from, const std::filesystem::path& to,
                       std::error_code& failed);
    // Removes the file at `path`; false when there was none or it could not be removed.
    static bool Remove(const std::filesystem::path& path);
    // Makes an empty file at `path` where none is; false, with errno telling why (EEXIST: a file
    // is there), when none was made.
    static bool MakeNew(const std::filesystem::path& path);

private:
    enum class Direction { None, Reading, Writing };

    // Puts the stream at m_pos, ready for `next`.
    bool moveStream(Direction next);
    std::size_t readInto(char* bytes, std::size_t n);
    void spendBudget(std::string_view bytes);
    template <typename T> T getLittleEndian();
    template <typename T> void putLittleEndian(T value);

    std::FILE* m_file = nullptr;
    std::filesystem::path m_path;
    std::int64_t m_pos = 0;
    // Where the stream stands (-1: not known, the next read or write seeks) and what it did last.
    std::int64_t m_streamPos = -1;
    Direction m_last = Direction::None;
    // The end of the writes the stream may still hold in its buffer since it last sought.
    std::int64_t m_bufferedEnd = 0;
    bool m_pastEnd = false;
    std::int64_t m_readEnd = -1;
    bool m_writable = false;
    bool m_holding = false;
    std::int64_t m_heldFrom = 0;
    std::string m_held;
};

} // namespace marovin
