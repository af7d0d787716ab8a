// The record codec: a record written whole (FileOutProblemBinary) or rewritten in place, read back
// and judged (FileInProblemBinary), and the strings of its blocks.

#include "core/CFile.h"

#include "core/AnswerMarkers.h"
#include "core/ProblemRecord.h"
#include "core/TemplateClass.h"
#include "platform/MarovinError.h"

#include <algorithm>
#include <iterator>
#include <string>

namespace marovin {

void CFile::FileOutStringBinary(const std::string& strOut) {
    m_File.Write(strOut + "#");
}

std::string CFile::FileInStringBinary() {
    // Read in pieces up to the terminator; the end of the file, or the longest string the format
    // holds, ends the string too.
    std::string result;
    while (result.size() < kMaxString) {
        const std::int64_t start = m_File.Tell();
        const std::string piece =
            m_File.Read(std::min<std::size_t>(256, kMaxString - result.size()));
        const std::size_t hash = piece.find('#');
        if (hash != std::string::npos) {
            result.append(piece, 0, hash);
            m_File.Seek(start + static_cast<std::int64_t>(hash) + 1);
            return result;
        }
        result += piece;
        if (piece.empty() || m_File.PastEnd()) {
            break;
        }
    }
    return result;
}

void CFile::FileOutProblemBinary(AnswerMarkers* problem, TemplateClass& templateObj,
                                 std::int16_t probNum) {
    using namespace record;
    if (!IsFileOpen()) {
        Say("CFile:FileOutProblemBinary: Error!!!", MsgIcon::None);
        return;
    }
    const bool newRecord = !m_Stored && m_FileMode != kModeReview;
    // Going back from the first problem leaves the file standing on its last record, the one
    // just written: writing it again rewrites it.
    const bool onLastRecord = m_TailPos >= 1 && Position() == m_TailPos;
    if (!newRecord || onLastRecord) {
        if (onLastRecord) {
            m_NextPos = -1;
        }
        RewriteRecord(problem, templateObj, probNum);
        return;
    }
    if (m_Count >= kMaxRecords) {
        // The problem stays in the run; only this file cannot take it.
        ShowFullFileMessage(m_Count);
        return;
    }
    const AppendPoint point = BeginAppend();
    try {
        const std::int32_t at = Position();
        m_PrevPos = at == 1 || m_TailPos < 1 ? -1 : m_TailPos;
        m_NextPos = -1;
        // The record is made in memory and handed over in one write: a mortgage record is
        // thousands of figures, and a write each would cost more than drawing the problem.
        m_File.HoldWrites();
        PutRecord(problem, templateObj,
                  m_FileMode == kModeSave ? static_cast<std::int16_t>(m_Count + 1) : probNum);
        std::string record = m_File.ReleaseHeld();
        const char firstLetter = record.front();
        if (point.end == 0) {
            record.front() = kUncommitted;
        }
        m_File.Write(record);
        FinishAppend(point, at, firstLetter);
        ConfirmStillNamed();
        m_TailPos = at;
        ++m_Count;
    } catch (const MarovinError&) {
        UndoAppend(point);
        throw;
    }
}

void CFile::PutRecord(AnswerMarkers* problem, TemplateClass& templateObj, std::int16_t number) {
    using namespace record;
    FileOutStringBinary(templateObj.Name());
    m_File.PutLong(m_PrevPos);
    m_File.PutLong(m_NextPos);
    m_File.PutInteger(number);
    templateObj.FileOutProblemBinary(*this);
    if (problem) {
        problem->FileOutFormState(*this);
    }
    m_File.PutByte(static_cast<std::uint8_t>(kEndMark));
}

void CFile::RewriteRecord(AnswerMarkers* problem, TemplateClass& templateObj,
                          std::int16_t probNum) {
    using namespace record;
    if (!m_RecordIntact || m_NotWritable) {
        // A damaged record is never written back: it would not end where its neighbour begins.
        // Nor is any record of a file open for reading only.
        PassOverRecord();
        return;
    }
    // The record fills its place up to its end mark: up to the next record, or, when the link
    // to it passes over bytes no record holds, up to where they begin (as it was read).
    const std::int64_t start = m_File.Tell();
    const std::int64_t end = start + 1 == m_RecordStart ? m_RecordEnd - 1
                             : m_NextPos == -1          ? DataSize()
                                                        : std::int64_t{m_NextPos} - 1;
    std::int16_t number = probNum;
    if (m_FileMode == kModeSave) {
        // A record with a successor keeps its number; the last one is numbered by the count.
        if (m_NextPos == -1) {
            number = m_Count;
        } else {
            m_File.Seek(start + 12);
            number = m_File.GetInteger();
        }
    }
    // The record is made whole in memory first: only bytes that fill exactly the place of the
    // old ones may go in, or the record would spill over its neighbour or leave stale bytes.
    m_File.Seek(start);
    m_File.HoldWrites();
    // A link that leads nowhere sound is written back as it stands: only an opening that holds
    // the lock mends it. A reviewed record keeps both its links as the file holds them, whatever
    // the review walked by, and a first record without its first letter stays without it.
    const std::int32_t prev = m_PrevPos;
    const std::int32_t next = m_NextPos;
    if (m_FileMode == kModeReview) {
        m_PrevPos = m_DiskPrev;
        m_NextPos = m_DiskNext;
    } else if (start + 1 == m_BrokenLinkAt) {
        m_NextPos = m_BrokenLink;
    }
    PutRecord(problem, templateObj, number);
    m_PrevPos = prev;
    m_NextPos = next;
    std::string bytes = m_File.ReleaseHeld();
    if (m_FileMode == kModeReview && start == 0 && !m_FirstCode.empty()) {
        bytes.front() = kUncommitted;
    }
    if (static_cast<std::int64_t>(bytes.size()) != end - start) {
        Say("The answers to this problem cannot be written back into the file '" + m_title +
                "' without damaging it.  The file is left as it was.",
            MsgIcon::Exclamation);
        PassOverRecord();
        return;
    }
    m_File.Write(bytes);
    m_File.Flush();
    ConfirmStillNamed();
    PassOverRecord();
}

void CFile::PassOverRecord() {
    if (!IsFileOpen()) {
        return;
    }
    SeekPosition(m_NextPos == -1 ? DataSize() + 1 : std::int64_t{m_NextPos});
}

void CFile::PassOverUnreadRecord(std::int16_t& number) {
    if (!IsFileOpen()) {
        return;
    }
    ReadLinks();
    number = m_File.GetInteger();
    m_RecordCode.clear();
    m_RecordIntact = false;
    PassOverRecord();
}

// The record's prev and next pointers, where its class code ends. A review walks the records it
// shows: the record's links name the shown records before and after it, always forward, whatever
// the file holds there. It notes how far its walk has reached, so that it knows when it stands on
// a record it has not shown yet.
void CFile::ReadLinks() {
    m_File.ClearPastEnd();
    const std::int32_t start = Position() - 4;
    m_PrevPos = m_File.GetLong();
    m_NextPos = m_File.GetLong();
    if (m_FileMode == kModeReview) {
        m_DiskPrev = m_PrevPos;
        m_DiskNext = m_NextPos;
        const auto at = std::lower_bound(
            m_Shown.begin(), m_Shown.end(), start,
            [](const ShownRecord& shown, std::int32_t pos) { return shown.pos < pos; });
        const bool shown = at != m_Shown.end() && at->pos == start;
        m_ShownAt = static_cast<std::size_t>(at - m_Shown.begin());
        m_PrevPos = at == m_Shown.begin() ? -1 : std::prev(at)->pos;
        const auto after = shown ? std::next(at) : at;
        m_NextPos = after == m_Shown.end() ? -1 : after->pos;
    } else {
        if (start == 1) {
            // The first record's back link names nothing, whatever damage left in it.
            m_PrevPos = -1;
        }
        if (start == m_BrokenLinkAt) {
            // Its link leads nowhere sound: the chain ends with it.
            m_BrokenLink = m_NextPos;
            m_NextPos = -1;
        }
    }
    if (m_FileMode == kModeReview && !m_Stored && (m_NextPos > m_FurthestNext || m_NextPos == -1)) {
        m_FurthestNext = m_NextPos;
    }
}

bool CFile::FileInProblemBinary(AnswerMarkers* problem, TemplateClass& templateObj,
                                bool fileOutFrmState, std::int16_t& probNum) {
    using namespace record;
    if (!IsFileOpen()) {
        Say("CFile:FileInProblemBinary: File is closed", MsgIcon::None);
        return false;
    }
    // Every class code has three letters and its "#": the record began four bytes back.
    const std::int32_t start = Position() - 4;
    ReadLinks();
    // The answers a reviewed record holds are shown every time it is, its first showing
    // included: a review then starts from the student's answers and writes them back as they
    // were.
    const bool setState = m_FileMode != kModeSave && (m_Stored || m_FileMode == kModeReview);
    probNum = m_File.GetInteger();
    const bool fieldsSound = ReadCheckedBlock(templateObj);
    if (fileOutFrmState && problem) {
        problem->FileInFormState(*this, setState);
    } else {
        Skip(AnswerMarkerBytes(templateObj.numAns()));
    }
    const bool endMark = m_File.GetByte() == static_cast<std::uint8_t>(kEndMark);
    const std::int64_t size = DataSize();
    const std::int64_t expectedEnd = m_NextPos == -1 ? size + 1 : std::int64_t{m_NextPos};
    // A record is whole by its own bytes: its class reads its fields and its end mark stands
    // after them, where the next one begins or before bytes the link to it passes over (a record
    // cut short, damaged bytes, records no link reaches), whatever those bytes are.
    const std::int64_t end = Position();
    // Where a reviewed record ends is known when bytes that are no record may follow it (after
    // the chain's last, behind a damaged link).
    const std::int64_t knownEnd =
        m_FileMode == kModeReview && m_ShownAt < m_Shown.size() && m_Shown[m_ShownAt].pos == start
            ? m_Shown[m_ShownAt].end
            : 0;
    const bool whole =
        !m_File.PastEnd() && endMark && (knownEnd != 0 ? end == knownEnd : end <= expectedEnd);
    // A record under another class's code was not written by this template: its block cannot
    // be trusted, and written back it would change its code. (The code is known when it was
    // read on the way to the record.)
    const bool ownCode = m_RecordCode.empty() || m_RecordCode == templateObj.Name();
    m_RecordCode.clear();
    m_RecordIntact = whole && fieldsSound && ownCode;
    m_RecordStart = m_RecordIntact ? start : -1;
    m_RecordEnd = end;
    if (end != expectedEnd && expectedEnd >= 1 && expectedEnd <= size + 1) {
        SeekPosition(expectedEnd);
    }
    return m_RecordIntact;
}

bool CFile::ReadCheckedBlock(TemplateClass& templateObj) {
    m_FieldsSound = true;
    m_CheckingNumbers = true;
    templateObj.FileInProblemBinary(*this);
    m_CheckingNumbers = false;
    return m_FieldsSound;
}

bool CFile::ReadProblemFileFormName(std::string& formName) {
    if (m_File.Tell() >= DataSize()) {
        return false;
    }
    const bool first = m_File.Tell() == 0;
    formName = FileInStringBinary();
    if (m_FileMode == kModeReview && first && !m_FirstCode.empty()) {
        // Its first letter is not in yet: its class tells it.
        formName = m_FirstCode;
    }
    m_RecordCode = formName;
    return true;
}

} // namespace marovin
