// A problem file's life: opening it for review, for appending and as a run's temporary file,
// closing, emptying and resetting it, and the messages it says.

#include "core/CFile.h"

#include "core/CFileList.h"
#include "core/NumberText.h"
#include "core/ProblemRecord.h"
#include "core/RecordSearch.h"
#include "core/TempFiles.h"
#include "platform/Dialogs.h"
#include "platform/MarovinError.h"

#include <filesystem>
#include <system_error>
#include <utility>

namespace marovin {
namespace c_file {
namespace {

// A count as the student reads it: "32,767".
std::string GroupedNumber(int count) {
    return AddThousandsSeparators(std::to_string(count));
}

} // namespace
} // namespace c_file

CFile::CFile() {
    ResetFile();
}

CFile::~CFile() = default;

void CFile::Say(const std::string& text, MsgIcon icon) const {
    if (m_Warning) {
        MsgBox(text, MsgButtons::Ok, icon);
    }
}

void CFile::OpenFile() {
    m_File.Open(m_Name);
    m_FileState = 1;
}

bool CFile::OpenFileReview(CTemplate& templateObj) {
    // The check reads through the handle that holds the lock: a refused file is never opened
    // for writing, and a file another copy of the program writes is reviewed read only.
    std::error_code unreadable;
    if (!m_Lock.OpenForReading(m_Name, unreadable)) {
        const std::string name = m_Name;
        ResetFile();
        throw MarovinError("cannot read '" + name + "'", unreadable);
    }
    const BinaryFile::Lock lock = m_Lock.TryLock();
    record::ChainScan scan = Scan(m_Lock, true, true);
    if (scan.valid && scan.count > CTemplate::kMaxIds) {
        Say("The file '" + m_title + "' holds " + c_file::GroupedNumber(scan.count) +
                " problems, more than the " + c_file::GroupedNumber(CTemplate::kMaxIds) +
                " that can be reviewed at one time.  This file will not be opened.",
            MsgIcon::Exclamation);
        m_Lock.Close();
        ResetFile();
        return false;
    }
    if (scan.valid && (scan.count > 0 || scan.uncommitted || scan.headless)) {
        try {
            if (lock == BinaryFile::Lock::InUse) {
                throw MarovinError("cannot write '" + m_Name + "'", FileInUse());
            }
            OpenFile();
        } catch (const MarovinError& refused) {
            // A file that can be read but not written is reviewed all the same; the answers
            // given are not written back (RewriteRecord), and the caller says why.
            if (!refused.reason() || !m_File.OpenForReading(m_Name)) {
                m_Lock.Close();
                ResetFile();
                throw;
            }
            m_FileState = 1;
            m_NotWritable = refused.reason();
        }
        // A review shows every whole record, those behind damage too, and never changes the
        // file's length nor a link: the records a writing opening would link in are shown where
        // they stand, and the bytes after the last of them stay for that opening to judge.
        if (!ListReviewedRecords(scan)) {
            CloseHandles();
            ShowInvalidFileMessage();
            ResetFile();
            return false;
        }
        templateObj = std::move(scan.ids);
        m_FileMode = kModeReview;
        m_Count = scan.count;
        return true;
    }
    m_Lock.Close();
    ShowInvalidFileMessage();
    ResetFile();
    return false;
}

bool CFile::OpenFileSave() {
    RemoveLeftoverNewFiles(ResolvedPath(m_Name));
    for (int attempt = 1;; ++attempt) {
        // Judged before it is opened for writing: a file that is not a problem file stays as it
        // was. The lock is taken first, so that no other copy of the program appends between the
        // check and the writes. A missing file is an empty one, judged once it is made.
        record::ChainScan scan;
        BinaryFile::Lock lock = BinaryFile::Lock::Unavailable;
        const bool existed = m_Lock.OpenForReading(m_Name);
        if (existed) {
            lock = TakeLockOrThrow();
            // Only the lock's holder takes back what a link passes over (below), so only it
            // reads every record's bytes for it.
            scan = Scan(m_Lock, false, lock == BinaryFile::Lock::Taken);
            if (Refuses(scan)) {
                return false;
            }
        }
        try {
            OpenFile();
            if (!existed) {
                if (!m_Lock.OpenForReading(m_Name)) {
                    throw MarovinError("cannot write '" + m_Name + "'",
                                       std::make_error_code(std::errc::no_such_file_or_directory));
                }
                lock = TakeLockOrThrow();
            }
        } catch (const MarovinError&) {
            Abandon();
            throw;
        }
        // One file is judged, locked and written: when the name came to lead to another file
        // between the two openings (another copy's File > New put its file there), both let go
        // and the file now there is judged in its turn.
        if (!m_File.SameFileAs(m_Lock)) {
            const std::string name = m_Name;
            CloseHandles();
            if (attempt == kOpenAttempts) {
                ResetFile();
                throw MarovinError("cannot write '" + name + "'", FileReplaced());
            }
            continue;
        }
        if (!existed) {
            scan = Scan(m_Lock, false, lock == BinaryFile::Lock::Taken);
            if (Refuses(scan)) {
                return false;
            }
        }
        try {
            // Only the holder of the lock may take the bytes no link reaches for its own: without
            // one they may be another copy's append on its way. So may a first record whose
            // letter is not in yet, and no record can go before it.
            if (lock == BinaryFile::Lock::Taken) {
                if (!TakeBackRecords(scan)) {
                    CloseHandles();
                    ShowInvalidFileMessage();
                    ResetFile();
                    return false;
                }
            } else if (scan.uncommitted) {
                throw MarovinError("cannot write '" + m_Name + "'", FirstRecordUnfinished());
            } else if (scan.headless) {
                m_File.Seek(0);
                if (!FindHeadlessRecords(scan)) {
                    CloseHandles();
                    ShowInvalidFileMessage();
                    ResetFile();
                    return false;
                }
            }
        } catch (const MarovinError&) {
            Abandon();
            throw;
        }
        m_FileMode = kModeSave;
        m_Count = scan.count;
        if (scan.brokenLink) {
            // Without the lock the link stays until the next record is linked in (FinishAppend).
            m_BrokenLinkAt = scan.lastPos;
        }
        if (scan.count > 0) {
            m_TailPos = scan.lastPos;
            m_PrevPos = scan.lastPos;
        }
        m_File.Seek(m_File.Size());
        return true;
    }
}

BinaryFile::Lock CFile::TakeLockOrThrow() {
    const BinaryFile::Lock lock = m_Lock.TryLock();
    if (lock == BinaryFile::Lock::InUse) {
        const std::string name = m_Name;
        CloseHandles();
        ResetFile();
        throw MarovinError("cannot write '" + name + "'", FileInUse());
    }
    return lock;
}

bool CFile::Refuses(const record::ChainScan& scan) {
    if (scan.valid && scan.count < kMaxRecords) {
        return false;
    }
    CloseHandles();
    if (scan.valid) {
        ShowFullFileMessage(scan.count);
    } else {
        ShowInvalidFileMessage();
    }
    ResetFile();
    return true;
}

void CFile::CloseHandles() {
    m_FileState = 0;
    m_Lock.Close();
    try {
        m_File.Close();
    } catch (const MarovinError&) {
        // Nothing was written through it yet.
    }
}

void CFile::OpenFileTempSave() {
    std::string name;
    if (!CreateTempFileName(name)) {
        return;
    }
    m_Name = name;
    OpenFile();
    m_FileMode = kModeTemporary;
    if (m_FileList) {
        m_FileList->AddFile(m_Name);
    }
}

void CFile::ShowInvalidFileMessage() const {
    Say("The file '" + m_title +
            "' is either empty or contains invalid data.  This file will not be opened.  Please "
            "'OK' to continue normal operation.",
        MsgIcon::Exclamation);
}

void CFile::ShowFullFileMessage(int records) {
    if (m_FullSaid) {
        return;
    }
    m_FullSaid = true;
    const std::string limit = records > kMaxRecords
                                  ? "more than the " + c_file::GroupedNumber(kMaxRecords) + " that"
                                  : "as many as";
    Say("The file '" + m_title + "' already holds " + c_file::GroupedNumber(records) +
            " problems, " + limit +
            " a problem file can hold and a review can open.  No more problems can be "
            "saved in it.",
        MsgIcon::Exclamation);
}

void CFile::CloseFile() {
    if (!IsFileOpen()) {
        Say("CFile:CloseFile:  File is not open", MsgIcon::Critical);
        return;
    }
    m_FileState = 0;
    m_Lock.Close();
    m_TargetLock.Close();
    try {
        m_File.Close();
    } catch (const MarovinError& failure) {
        // Every record is flushed as it is written, so only the file's own bookkeeping can fail
        // here; the records in it stay.
        Say("The file '" + m_title +
                "' could not be closed properly: " + failure.reason().message() + ".",
            MsgIcon::Exclamation);
    }
}

void CFile::ResetFile() {
    if (IsFileOpen()) {
        Say("CFile:ResetVars:  Close file before resetting variables", MsgIcon::Critical);
        return;
    }
    m_Name.clear();
    m_title.clear();
    m_Count = 0;
    m_Stored = false;
    m_TailPos = -1;
    m_PrevPos = -1;
    m_NextPos = -1;
    m_FurthestNext = -1;
    m_FileList = nullptr;
    m_RecordIntact = true;
    m_RecordCode.clear();
    m_FullSaid = false;
    m_NotWritable.clear();
    m_DataEnd = -1;
    m_RecordStart = -1;
    m_RecordEnd = -1;
    m_Replaced = false;
    m_BrokenLinkAt = -1;
    m_BrokenLink = -1;
    m_Shown.clear();
    m_ShownAt = 0;
    m_DiskPrev = -1;
    m_DiskNext = -1;
    m_FirstCode.clear();
    m_Target.clear();
    m_ChosenName.clear();
    m_MadeEmpty = false;
    m_NoFileAtCheck = false;
    m_PendingLetter = '\0';
}

void CFile::EmptyFile() {
    if (IsFileOpen()) {
        m_FileState = 0;
        m_Lock.Close();
        m_File.Close();
    }
    std::error_code ignored;
    if (std::filesystem::is_regular_file(m_Name, ignored)) {
        std::filesystem::remove(m_Name, ignored);
    }
    ResetKeepingName();
}

void CFile::ResetKeepingName() {
    const std::string name = m_Name;
    const std::string title = m_title;
    ResetFile();
    m_Name = name;
    m_title = title;
}

} // namespace marovin
