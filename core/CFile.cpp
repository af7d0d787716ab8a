#include "CFile.h"

#include "core/AnswerMarkers.h"
#include "core/CFileList.h"
#include "core/NumberText.h"
#include "core/TemplateClass.h"
#include "core/TempFiles.h"
#include "platform/Dialogs.h"
#include "platform/MarovinError.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <limits>
#include <random>
#include <sstream>
#include <vector>

namespace marovin {
namespace {

constexpr char kEndMark = '@';
constexpr std::size_t kCopyPiece = 16384;
// The longest chain a file's 16-bit count can number. Files of earlier versions, which took
// records up to it, are still judged (and refused by number, not as invalid data).
constexpr int kLongestChain = std::numeric_limits<std::int16_t>::max();

// The class codes a record may begin with, exactly: a code of another length would shift every
// fixed offset that the store relies on (prev and next stand 4 and 8 bytes after a record's
// start).
bool IsClassCode(const std::string& code) {
    // Split once: the check of a file asks for every record.
    static const std::vector<std::string> codes = [] {
        std::vector<std::string> words;
        std::istringstream list(TemplateNameList());
        for (std::string word; list >> word;) {
            words.push_back(word);
        }
        return words;
    }();
    return code.size() == 3 && std::find(codes.begin(), codes.end(), code) != codes.end();
}

// A count as the student reads it: "32,767".
std::string GroupedNumber(int count) {
    return AddThousandsSeparators(std::to_string(count));
}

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

struct CFile::ScanResult {
    bool valid = true;
    std::int16_t count = 0;
    std::int32_t lastPos = -1;
    CTemplate ids;
};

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

// Walks the chain from position 1 and judges it. Every step must move forward to a position
// inside the file, each record's prev must name the record before it, and every record must
// begin with a class code and end with its end mark where the next record begins (or at the
// end of the file), so a damaged or hostile file is judged invalid in one pass over its headers
// instead of being walked in circles or written at a place its pointers make up.
CFile::ScanResult CFile::Scan(BinaryFile& file, bool collectIds) {
    ScanResult result;
    const std::int64_t size = file.Size();
    std::int64_t p = size == 0 ? -1 : 1; // an empty file holds no records and is sound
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
        const std::int64_t recordEnd = next == -1 ? size + 1 : next;
        // prev must name the record before (the rewrite of a reviewed record finds its start
        // through it), next a place after this record's header and inside the file.
        if (file.PastEnd() || prev != result.lastPos || recordEnd <= file.Tell() + 1 ||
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
        p = next;
    }
    return result;
}

bool CFile::OpenFileReview(CTemplate& templateObj) {
    // The scan reads through a handle of its own: a refused file is never opened for writing.
    BinaryFile probe;
    std::error_code unreadable;
    if (!probe.OpenForReading(m_Name, unreadable)) {
        const std::string name = m_Name;
        ResetFile();
        throw MarovinError("cannot read '" + name + "'", unreadable);
    }
    ScanResult scan = Scan(probe, true);
    probe.Close();
    if (scan.valid && scan.count > CTemplate::kMaxIds) {
        Say("The file '" + m_title + "' holds " + GroupedNumber(scan.count) +
                " problems, more than the " + GroupedNumber(CTemplate::kMaxIds) +
                " that can be reviewed at one time.  This file will not be opened.",
            MsgIcon::Exclamation);
        ResetFile();
        return false;
    }
    if (scan.count > 0 && scan.valid) {
        try {
            OpenFile();
        } catch (const MarovinError& refused) {
            // A file that can be read but not written is reviewed all the same; the answers
            // given are not written back (RewriteRecord), and the caller says why.
            if (!refused.reason() || !m_File.OpenForReading(m_Name)) {
                ResetFile();
                throw;
            }
            m_FileState = 1;
            m_NotWritable = refused.reason();
        }
        templateObj = std::move(scan.ids);
        m_FileMode = kModeReview;
        m_Count = scan.count;
        return true;
    }
    ShowInvalidFileMessage();
    ResetFile();
    return false;
}

bool CFile::OpenFileSave() {
    // Judged before it is opened for writing: a file that is not a problem file stays as it was.
    // A missing file is an empty one.
    BinaryFile probe;
    ScanResult scan;
    if (probe.OpenForReading(m_Name)) {
        scan = Scan(probe, false);
    }
    probe.Close();
    if (!scan.valid) {
        ShowInvalidFileMessage();
        ResetFile();
        return false;
    }
    if (scan.count >= kMaxRecords) {
        ShowFullFileMessage(scan.count);
        ResetFile();
        return false;
    }
    OpenFile();
    m_FileMode = kModeSave;
    m_Count = scan.count;
    if (scan.count > 0) {
        m_TailPos = scan.lastPos;
        m_PrevPos = scan.lastPos;
    }
    m_File.Seek(m_File.Size());
    return true;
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
                                  ? "more than the " + GroupedNumber(kMaxRecords) + " that"
                                  : "as many as";
    Say("The file '" + m_title + "' already holds " + GroupedNumber(records) + " problems, " +
            limit +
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
    m_File.Close();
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
}

void CFile::EmptyFile() {
    if (IsFileOpen()) {
        m_FileState = 0;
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

void CFile::ReplaceWithEmptyFile() {
    if (IsFileOpen()) {
        m_FileState = 0;
        m_File.Close();
    }
    const std::filesystem::path target(m_Name);
    const std::filesystem::path folder =
        target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
    const std::string refusal = "cannot make a new file '" + m_Name + "'";
    // A file there that the student may not write (or a folder of that name) is not replaced
    // behind the protection: the folder alone would allow it.
    if (std::FILE* existing = std::fopen(target.c_str(), "r+b")) {
        std::fclose(existing);
    } else if (errno != ENOENT) {
        throw MarovinError(refusal, std::error_code(errno, std::generic_category()));
    }
    // The new file is made beside the old one and then takes its name in one step, so the old
    // file goes only once the new one exists.
    std::mt19937 names{std::random_device{}()};
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::filesystem::path fresh =
            folder / ("." + target.filename().string() + "." + std::to_string(names() % 1000000));
        std::FILE* f = std::fopen(fresh.c_str(), "wbx");
        if (!f) {
            if (errno == EEXIST) {
                continue;
            }
            throw MarovinError(refusal, std::error_code(errno, std::generic_category()));
        }
        std::fclose(f);
        std::error_code ec;
        std::filesystem::rename(fresh, target, ec);
        if (ec) {
            std::error_code ignored;
            std::filesystem::remove(fresh, ignored);
            throw MarovinError(refusal, ec);
        }
        ResetKeepingName();
        return;
    }
    throw MarovinError(refusal, std::make_error_code(std::errc::file_exists));
}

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

void CFile::LinkNewRecord() {
    m_NextPos = -1;
    const std::int32_t p = Position();
    if (p == 1 || m_TailPos < 1) {
        m_PrevPos = -1;
    } else {
        m_PrevPos = m_TailPos;
        SeekPosition(std::int64_t{m_TailPos} + 8);
        m_File.PutLong(p);
        SeekPosition(p);
    }
    m_TailPos = p;
}

void CFile::PutRecord(AnswerMarkers* problem, TemplateClass& templateObj, std::int16_t number) {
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

void CFile::FileOutProblemBinary(AnswerMarkers* problem, TemplateClass& templateObj,
                                 std::int16_t probNum) {
    if (!IsFileOpen()) {
        Say("CFile:FileOutProblemBinary: Error!!!", MsgIcon::None);
        return;
    }
    const bool newRecord = !m_Stored && m_FileMode != kModeReview;
    if (!newRecord) {
        RewriteRecord(problem, templateObj, probNum);
        return;
    }
    if (m_Count >= kMaxRecords) {
        // The problem stays in the run; only this file cannot take it.
        ShowFullFileMessage(m_Count);
        return;
    }
    LinkNewRecord();
    ++m_Count;
    // The record is made in memory and handed over in one write: a mortgage record is thousands
    // of figures, and a write each would cost more than drawing the problem.
    m_File.HoldWrites();
    PutRecord(problem, templateObj, m_FileMode == kModeSave ? m_Count : probNum);
    m_File.Write(m_File.ReleaseHeld());
    // A whole record reaches the system at once: a review's check or a printed copy of the file,
    // reading through a handle of its own while this one stays open, sees every record.
    m_File.Flush();
}

void CFile::RewriteRecord(AnswerMarkers* problem, TemplateClass& templateObj,
                          std::int16_t probNum) {
    if (!m_RecordIntact || m_NotWritable) {
        // A damaged record is never written back: it would not end where its neighbour begins.
        // Nor is any record of a file open for reading only.
        PassOverRecord();
        return;
    }
    const std::int64_t start = m_File.Tell();
    const std::int64_t end = m_NextPos == -1 ? m_File.Size() : std::int64_t{m_NextPos} - 1;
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
    PutRecord(problem, templateObj, number);
    const std::string bytes = m_File.ReleaseHeld();
    if (static_cast<std::int64_t>(bytes.size()) != end - start) {
        Say("The answers to this problem cannot be written back into the file '" + m_title +
                "' without damaging it.  The file is left as it was.",
            MsgIcon::Exclamation);
        PassOverRecord();
        return;
    }
    m_File.Write(bytes);
    m_File.Flush();
}

void CFile::PassOverRecord() {
    if (!IsFileOpen()) {
        return;
    }
    SeekPosition(m_NextPos == -1 ? m_File.Size() + 1 : std::int64_t{m_NextPos});
}

void CFile::PassOverUnreadRecord() {
    if (!IsFileOpen()) {
        return;
    }
    ReadLinks();
    m_RecordCode.clear();
    m_RecordIntact = false;
    PassOverRecord();
}

// The record's prev and next pointers, where its class code ends. A review notes how far its
// walk has reached, so that it knows when it stands on a record it has not shown yet.
void CFile::ReadLinks() {
    m_File.ClearPastEnd();
    m_PrevPos = m_File.GetLong();
    m_NextPos = m_File.GetLong();
    if (m_FileMode == kModeReview && !m_Stored && (m_NextPos > m_FurthestNext || m_NextPos == -1)) {
        m_FurthestNext = m_NextPos;
    }
}

bool CFile::FileInProblemBinary(AnswerMarkers* problem, TemplateClass& templateObj,
                                bool fileOutFrmState, std::int16_t& probNum) {
    if (!IsFileOpen()) {
        Say("CFile:FileInProblemBinary: File is closed", MsgIcon::None);
        return false;
    }
    ReadLinks();
    // The answers a reviewed record holds are shown every time it is, its first showing
    // included: a review then starts from the student's answers and writes them back as they
    // were.
    const bool setState = m_FileMode != kModeSave && (m_Stored || m_FileMode == kModeReview);
    probNum = m_File.GetInteger();
    m_FieldsSound = true;
    m_CheckingNumbers = true;
    templateObj.FileInProblemBinary(*this);
    m_CheckingNumbers = false;
    if (fileOutFrmState && problem) {
        problem->FileInFormState(*this, setState);
    } else {
        Skip(AnswerMarkerBytes(templateObj.numAns()));
    }
    Skip(1); // the end mark
    const std::int64_t size = m_File.Size();
    const std::int32_t expectedEnd =
        m_NextPos == -1 ? static_cast<std::int32_t>(size + 1) : m_NextPos;
    const bool whole = !m_File.PastEnd() && Position() == expectedEnd;
    // A record under another class's code was not written by this template: its block cannot
    // be trusted, and written back it would change its code. (The code is known when it was
    // read on the way to the record.)
    const bool ownCode = m_RecordCode.empty() || m_RecordCode == templateObj.Name();
    m_RecordCode.clear();
    m_RecordIntact = whole && m_FieldsSound && ownCode;
    if (!whole && expectedEnd >= 1 && expectedEnd <= size + 1) {
        SeekPosition(expectedEnd);
    }
    return m_RecordIntact;
}

bool CFile::ReadProblemFileFormName(std::string& formName) {
    if (m_File.Tell() >= m_File.Size()) {
        return false;
    }
    formName = FileInStringBinary();
    m_RecordCode = formName;
    return true;
}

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

void CFile::AdjustOpenFilePtr() {
    if (m_PrevPos == -1) {
        SeekPosition(1);
        return;
    }
    SeekPosition(std::int64_t{m_PrevPos} + 8);
    SeekPosition(m_File.GetLong());
}

void CFile::TransferProblems(CFile& srcFile) {
    BinaryFile& src = srcFile.m_File;
    const std::int64_t size = src.Size();
    const std::int64_t end = src.Tell() + 1;
    if (size == 0) {
        return;
    }
    // The record the run stands on is copied only when it is not stored yet; a stored one is
    // written into this file when the student leaves it. (Its start is where the previous
    // record's next pointer points, as AdjustOpenFilePtr finds it.)
    std::int64_t stopAt = end;
    if (srcFile.m_Stored) {
        if (srcFile.m_PrevPos == -1) {
            stopAt = 1;
        } else {
            src.Seek(std::int64_t{srcFile.m_PrevPos} + 8 - 1);
            stopAt = src.GetLong();
        }
    }
    std::int32_t lastCopied = -1;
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
        const std::int64_t bodyEnd = std::min<std::int64_t>(next == -1 ? size : next - 1, end - 1);
        if (src.PastEnd() || (next != -1 && next <= p)) {
            break;
        }
        const std::int32_t q = Position();
        if (m_PrevPos != -1) {
            SeekPosition(std::int64_t{m_PrevPos} + 8);
            m_File.PutLong(q);
            SeekPosition(q);
        }
        FileOutStringBinary(code);
        m_File.PutLong(m_PrevPos);
        m_File.PutLong(-1);
        ++m_Count;
        m_File.PutInteger(m_Count);
        m_PrevPos = q;
        CopyBytes(src, bodyStart, bodyEnd, m_File);
        lastCopied = q;
        p = next;
    }
    if (lastCopied != -1) {
        m_TailPos = lastCopied;
    }
    m_File.Flush();
    src.Seek(end - 1);
}

void CFile::CopyFileOpen(CFile& destFile) {
    const std::int64_t size = m_File.Size();
    if (size == 0) {
        return;
    }
    const std::int64_t position = m_File.Tell();
    destFile.OpenFile();
    destFile.m_File.Seek(destFile.m_File.Size());
    CopyBytes(m_File, 0, size, destFile.m_File);
    m_File.Seek(position);
    destFile.CloseFile();
}

void CFile::CopyFile(CFile& destFile) {
    BinaryFile source;
    if (!source.OpenForReading(m_Name) || source.Size() == 0) {
        return;
    }
    destFile.OpenFile();
    destFile.m_File.Seek(destFile.m_File.Size());
    CopyBytes(source, 0, source.Size(), destFile.m_File);
    source.Close();
    destFile.CloseFile();
}

std::int16_t CFile::DisplayCloseWarning(const std::string& message) const {
    return MsgBox(message, MsgButtons::YesNo, MsgIcon::Question) == MsgResult::Yes ? 6 : 7;
}

} // namespace marovin
