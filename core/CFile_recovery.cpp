#include "core/CFile.h"

#include "core/ProblemRecord.h"
#include "platform/MarovinError.h"

#include <algorithm>
#include <cerrno>
#include <system_error>
#include <vector>

namespace marovin {

using namespace record;

// Walks the chain from position 1 and judges it. Every step must move forward to a position
// inside the file, each record's prev must name the record before it, and every record must
// begin with a class code and end with its end mark where the next record begins (or at the
// end of the file), so a damaged or hostile file is judged invalid in one pass over its headers
// instead of being walked in circles or written at a place its pointers make up.
CFile::ScanResult CFile::Scan(BinaryFile& file, bool collectIds) {
    ScanResult result;
    const std::int64_t size = file.Size();
    // An empty file holds no records and is sound; so is one whose only bytes are a first
    // record an append stopped before putting in its first letter (FinishAppend).
    if (size == 0 || UncommittedFirstRecord(file, size)) {
        return result;
    }
    std::int64_t p = 1;
    while (p != -1) {
        if (result.count == kLongestChain) {
            result.valid = false;
            break;
        }
        file.Seek(p - 1);
        const std::string code = file.Read(4);
        if (code.size() < 4 || code[3] != '#' || !IsClassCode(code.substr(0, 3))) {
            result.valid = false;
            break;
        }
        const std::int32_t prev = file.GetLong();
        const std::int32_t next = file.GetLong();
        file.GetInteger(); // problem number
        const std::int16_t templateId = file.GetInteger();
        const std::int64_t headerEnd = file.Tell();
        const bool pastEnd = file.PastEnd();
        const std::int64_t recordEnd =
            next == -1 ? UnlinkedStart(file, static_cast<std::int32_t>(p), size) : next;
        // prev must name the record before (the rewrite of a reviewed record finds its start
        // through it), next a place after this record's header and inside the file.
        if (pastEnd || prev != result.lastPos || recordEnd <= headerEnd + 1 ||
            recordEnd > size + 1) {
            result.valid = false;
            break;
        }
        file.Seek(recordEnd - 2);
        if (file.GetByte() != kEndMark) {
            result.valid = false;
            break;
        }
        // A set holds fewer ids than a file holds records; a file with more is refused whole.
        if (collectIds && result.count < CTemplate::kMaxIds) {
            result.ids.AddTemplate(templateId);
        }
        ++result.count;
        result.lastPos = static_cast<std::int32_t>(p);
        result.end = recordEnd - 1;
        p = next;
    }
    return result;
}

void CFile::TakeBackUnlinkedRecords(ScanResult& scan) {
    const std::int64_t size = m_File.Size();
    if (size <= scan.end) {
        return;
    }
    // Whole records after the chain are an append stopped before its link, or records behind a
    // damaged link: they are the student's problems and are linked in again. Only what follows
    // the last whole one (a record cut short) goes.
    const std::vector<TailRecord> whole =
        scan.count == 0 ? std::vector<TailRecord>{}
                        : WholeRecordsAfter(m_File, scan.lastPos, scan.end + 1, size);
    const std::int64_t keep = whole.empty() ? scan.end : whole.back().end - 1;
    if (size > keep && !m_File.CutBack(keep)) {
        throw MarovinError("cannot write '" + m_Name + "'",
                           std::error_code(errno, std::generic_category()));
    }
    const auto room = static_cast<std::size_t>(kMaxRecords - scan.count);
    const std::size_t taken = std::min(whole.size(), room);
    if (taken == 0) {
        return;
    }
    // The records' own links first, each to the one after it and the last to none, while no
    // link of the chain reaches them; then, once they are on the disk, the chain's last link.
    for (std::size_t i = 0; i < taken; ++i) {
        const std::int32_t next = i + 1 < taken ? whole[i + 1].pos : -1;
        if (whole[i].next != next) {
            SeekPosition(std::int64_t{whole[i].pos} + 8);
            m_File.PutLong(next);
        }
    }
    m_File.Sync();
    SeekPosition(std::int64_t{scan.lastPos} + 8);
    m_File.PutLong(whole.front().pos);
    m_File.Flush();
    scan.count = static_cast<std::int16_t>(scan.count + static_cast<std::int16_t>(taken));
    scan.lastPos = whole[taken - 1].pos;
    scan.end = whole[taken - 1].end - 1;
}

} // namespace marovin
