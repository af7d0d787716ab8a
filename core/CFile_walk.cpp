// Moving between the records of a problem file: back, on, to a record's start, to the end.

#include "core/CFile.h"

namespace marovin {

bool CFile::GetPrevProb() {
    if (m_PrevPos == -1) {
        if (m_FileMode == kModeSave || m_FileMode == kModeTemporary) {
            SeekPosition(1);
        }
        return false;
    }
    m_Stored = true;
    SeekPosition(m_FileMode == kModeReview ? m_PrevPos : std::int64_t{m_PrevPos} + 4);
    return true;
}

void CFile::GetNextProb() {
    if (m_FileMode == kModeReview) {
        if (m_NextPos == m_FurthestNext) {
            m_Stored = false;
        }
        return;
    }
    if (m_NextPos == -1) {
        m_Stored = false;
    } else if (m_Stored) {
        m_RecordCode = FileInStringBinary(); // the class code: the record's data follows
    }
}

void CFile::AdjustFilePtr() {
    if (m_Stored) {
        AdjustOpenFilePtr();
    }
}

std::int64_t CFile::CurrentRecordStart() {
    if (m_FileMode == kModeReview) {
        // Its links may say nothing sound: the review knows where each record it shows starts.
        return m_ShownAt < m_Shown.size() ? m_Shown[m_ShownAt].pos : 1;
    }
    if (m_PrevPos == -1) {
        return 1;
    }
    SeekPosition(std::int64_t{m_PrevPos} + 8);
    return m_File.GetLong();
}

void CFile::AdjustOpenFilePtr() {
    SeekPosition(CurrentRecordStart());
}

void CFile::MoveToEnd() {
    if (!IsFileOpen()) {
        return;
    }
    // Standing on the last record, a new problem would be taken for that record rewritten.
    m_Stored = false;
    m_NextPos = -1;
    SeekPosition(DataSize() + 1);
}

} // namespace marovin
