// Appending to a problem file: new records after its end, linked in once they are on the disk and
// undone whole when a write fails; the transfer of a run's records; the byte copy for printing.

#include "core/CFile.h"

#include "core/ProblemRecord.h"
#include "platform/MarovinError.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace marovin {
namespace c_file_append {
namespace {

constexpr std::size_t kCopyPiece = 16384;

// Copies [from, to) of one open file to the current position of another, in pieces.
void CopyBytes(BinaryFile& source, std::int64_t from, std::int64_t to, BinaryFile& dest) {
    source.Seek(from);
    while (source.Tell() < to) {
        const auto piece = static_cast<std::size_t>(
            std::min<std::int64_t>(to - source.Tell(), static_cast<std::int64_t>(kCopyPiece)));
        const std::string bytes = source.Read(piece);
        if (bytes.empty()) {
            break;
        }
        dest.Write(bytes);
    }
}

} // namespace
} // namespace c_file_append

CFile::AppendPoint CFile::BeginAppend() {
    AppendPoint point{m_File.Size(), m_Count, m_TailPos, m_PrevPos, m_NextPos};
    // New records go at the end, never over bytes the chain holds. The extent of a record read
    // before says nothing of one written where a failed append stood.
    m_File.Seek(point.end);
    m_RecordStart = -1;
    return point;
}

void CFile::FinishAppend(const AppendPoint& point, std::int32_t first, char firstLetter) {
    if (first == -1) {
        return;
    }
    // The new records are on the disk before the link that makes them part of the chain: a stop
    // before it leaves the old chain whole, with unlinked bytes after it that the next opening
    // cuts away. The run's own file is gone after a stop anyway, and spared the wait.
    if (m_FileMode == kModeTemporary) {
        m_File.Flush();
    } else {
        m_File.Sync();
    }
    const std::int64_t after = m_File.Tell();
    if (point.end == 0 && !m_Target.empty()) {
        // A New's file: the letter goes in just before it takes the name (CommitNewFile), so
        // that until then it is told from any whole problem file.
        m_PendingLetter = firstLetter;
    } else if (point.end == 0) {
        // An empty file has no record to point at its first one: the first letter of that
        // record's class code, put in last, makes it one.
        m_File.Seek(0);
        m_File.Write(std::string_view(&firstLetter, 1));
    } else {
        SeekPosition(std::int64_t{point.tail} + 8);
        m_File.PutLong(first);
        if (point.tail == m_BrokenLinkAt) {
            m_BrokenLinkAt = -1;
        }
    }
    m_File.Seek(after);
    // A whole record reaches the system at once: a review's check or a printed copy of the file,
    // reading through a handle of its own while this one stays open, sees every record.
    m_File.Flush();
}

void CFile::UndoAppend(const AppendPoint& point) {
    // The file is cut back to its length before the append; the last record's link is written
    // again in case the failure came while it was being changed.
    m_File.ReleaseHeld();
    m_File.CutBack(point.end);
    if (point.end > 0 && point.tail >= 1) {
        try {
            SeekPosition(std::int64_t{point.tail} + 8);
            m_File.PutLong(-1);
            m_File.Flush();
        } catch (const MarovinError&) {
            // The link still says -1 unless this very write got through, and then it does too.
        }
    }
    // A file whose name now leads to another holds none of the problems counted.
    m_Count = m_Replaced ? std::int16_t{0} : point.count;
    m_TailPos = point.tail;
    m_PrevPos = point.prev;
    m_NextPos = point.next;
    m_File.Seek(point.end);
}

void CFile::TransferProblems(CFile& srcFile) {
    using namespace record;
    BinaryFile& src = srcFile.m_File;
    const std::int64_t size = src.Size();
    const std::int64_t end = src.Tell() + 1;
    if (size == 0) {
        return;
    }
    // The record the run stands on is copied only when it is not stored yet; a stored one is
    // written into this file when the student leaves it.
    const std::int64_t stopAt = srcFile.m_Stored ? srcFile.CurrentRecordStart() : end;
    const AppendPoint point = BeginAppend();
    std::int32_t first = -1;
    std::string firstCode;
    std::int32_t lastCopied = -1;
    try {
        std::int64_t p = 1;
        while (p != -1 && p < stopAt) {
            if (m_Count >= kMaxRecords) {
                // The problems not copied stay in the run's own file.
                ShowFullFileMessage(m_Count);
                break;
            }
            src.Seek(p - 1);
            const std::string code = srcFile.FileInStringBinary();
            src.GetLong(); // prev
            const std::int32_t next = src.GetLong();
            src.GetInteger(); // number
            const std::int64_t bodyStart = src.Tell();
            const std::int64_t bodyEnd =
                std::min<std::int64_t>(next == -1 ? size : next - 1, end - 1);
            if (src.PastEnd() || (next != -1 && next <= p)) {
                break;
            }
            // The copies form a chain of their own after the file's end; the file's last record
            // is pointed at the first of them only once all are on the disk, so a stop or a full
            // disk on the way leaves the file as it was.
            const std::int32_t q = Position();
            if (lastCopied != -1) {
                SeekPosition(std::int64_t{lastCopied} + 8);
                m_File.PutLong(q);
                SeekPosition(q);
            }
            if (q == 1 && !code.empty()) {
                // Into an empty file: see FinishAppend.
                FileOutStringBinary(kUncommitted + code.substr(1));
            } else {
                FileOutStringBinary(code);
            }
            m_File.PutLong(lastCopied == -1 ? point.tail : lastCopied);
            m_File.PutLong(-1);
            ++m_Count;
            m_File.PutInteger(m_Count);
            c_file_append::CopyBytes(src, bodyStart, bodyEnd, m_File);
            if (first == -1) {
                first = q;
                firstCode = code;
            }
            lastCopied = q;
            p = next;
        }
        FinishAppend(point, first, firstCode.empty() ? '\0' : firstCode.front());
        ConfirmStillNamed();
    } catch (const MarovinError&) {
        UndoAppend(point);
        src.Seek(end - 1);
        throw;
    }
    if (lastCopied != -1) {
        m_TailPos = lastCopied;
        m_PrevPos = lastCopied;
    }
    src.Seek(end - 1);
}

void CFile::ConfirmStillNamed() {
    // The run's own file goes by a name no one else uses. A save or reviewed file is locked, but
    // another program, or where nothing locks another copy's File > New, may put a file in its
    // place: what was written then reached a file no longer of that name.
    if (m_FileMode == kModeTemporary || m_File.IsAt(m_Name)) {
        return;
    }
    m_Replaced = true;
    m_Count = 0;
    throw MarovinError("cannot write '" + m_Name + "'", FileReplaced());
}

void CFile::CopyFileOpen(CFile& destFile) {
    const std::int64_t size = DataSize();
    if (size == 0) {
        return;
    }
    const std::int64_t position = m_File.Tell();
    destFile.OpenFile();
    destFile.m_File.Seek(destFile.m_File.Size());
    c_file_append::CopyBytes(m_File, 0, size, destFile.m_File);
    m_File.Seek(position);
    destFile.CloseFile();
}

} // namespace marovin
