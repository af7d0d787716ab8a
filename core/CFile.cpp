#include "core/CFile.h"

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
#include <cstring>
#include <limits>
#include <random>
#include <sstream>
#include <utility>
#include <string_view>
#include <vector>

namespace marovin {
namespace {

constexpr char kEndMark = '@';
constexpr std::size_t kCopyPiece = 16384;
// The longest chain a file's 16-bit count can number. Files of earlier versions, which took
// records up to it, are still judged (and refused by number, not as invalid data).
constexpr int kLongestChain = std::numeric_limits<std::int16_t>::max();

// The class codes a record may begin with. Split once: the check of a file asks for every record.
const std::vector<std::string>& ClassCodes() {
    static const std::vector<std::string> codes = [] {
        std::vector<std::string> words;
        std::istringstream list(TemplateNameList());
        for (std::string word; list >> word;) {
            words.push_back(word);
        }
        return words;
    }();
    return codes;
}

// Exactly a class code: a code of another length would shift every fixed offset that the store
// relies on (prev and next stand 4 and 8 bytes after a record's start).
bool IsClassCode(const std::string& code) {
    const std::vector<std::string>& codes = ClassCodes();
    return code.size() == 3 && std::find(codes.begin(), codes.end(), code) != codes.end();
}

// Whether `letters` could be the part of a class code from `from` on, cut short where it ends.
bool FitsSomeCode(std::string_view letters, std::size_t from) {
    return std::any_of(ClassCodes().begin(), ClassCodes().end(), [&](const std::string& code) {
        return code.size() >= from + letters.size() &&
               code.compare(from, letters.size(), letters) == 0;
    });
}

// The bytes before a record's template block: class code and "#", prev, next, problem number.
constexpr std::int64_t kHeaderBytes = 4 + 4 + 4 + 2;

// Whether `bytes` could begin a record whose prev points at `last`: its class code, "#" and the
// pointer, as far as the bytes go (a stop can cut the record anywhere, its header too).
bool BeginsRecordAfter(std::string_view bytes, std::int32_t last) {
    char pointer[4];
    std::memcpy(pointer, &last, 4); // little-endian, as the format
    const std::size_t n = std::min<std::size_t>(bytes.size(), 8);
    if (n == 0) {
        return false;
    }
    if (!FitsSomeCode(bytes.substr(0, std::min<std::size_t>(n, 3)), 0)) {
        return false;
    }
    if (n >= 4 && bytes[3] != '#') {
        return false;
    }
    for (std::size_t i = 4; i < n; ++i) {
        if (bytes[i] != pointer[i - 4]) {
            return false;
        }
    }
    return true;
}

// Where bytes that no link reaches begin after the chain's last record (1-based), or size + 1
// when there are none. They are what an append stopped before it linked its records in leaves
// behind: records put at the end, the first of them pointing back at the last record, written
// whole or in part. The last record's own bytes end with their end mark just before them.
std::int64_t UnlinkedStart(BinaryFile& file, std::int32_t last, std::int64_t size) {
    // Read in pieces that overlap by a header, so that a hostile file of any size costs memory
    // of one piece.
    constexpr std::int64_t kPiece = 65536;
    constexpr std::int64_t kOverlap = 9;
    std::int64_t from = std::int64_t{last} + kHeaderBytes; // 1-based, after the record's header
    while (from <= size) {
        file.Seek(from - 1);
        const std::string piece = file.Read(
            static_cast<std::size_t>(std::min<std::int64_t>(kPiece + kOverlap, size - from + 1)));
        if (piece.empty()) {
            break;
        }
        const std::string_view bytes(piece);
        const std::size_t stop = std::min<std::size_t>(piece.size(), kPiece);
        for (std::size_t i = 1; i <= stop && i < piece.size(); ++i) {
            // Bytes that reach the end of the file may be cut short; others must hold a header.
            const std::string_view rest = bytes.substr(i);
            const bool atEnd = from + static_cast<std::int64_t>(piece.size()) > size;
            if (bytes[i - 1] == kEndMark && (atEnd || rest.size() >= 8) &&
                BeginsRecordAfter(rest, last)) {
                return from + static_cast<std::int64_t>(i);
            }
        }
        from += static_cast<std::int64_t>(stop);
    }
    return size + 1;
}

// A whole record found after the chain's last: where it starts, the next pointer it holds, and
// where it ends (1-based, the position after its end mark).
struct TailRecord {
    std::int32_t pos;
    std::int32_t next;
    std::int64_t end;
};

// The whole records that follow one another from `from` on, the first pointing back at the
// chain's last record `last`: each with a class code, its prev naming the record before it and
// its end mark where the next one begins (or where bytes no link reaches begin, or the file
// ends). The walk stops at the first that is not whole, a record cut short by a stop.
std::vector<TailRecord> WholeRecordsAfter(BinaryFile& file, std::int32_t last, std::int64_t from,
                                          std::int64_t size) {
    std::vector<TailRecord> records;
    std::int64_t q = from;
    std::int32_t prevExpected = last;
    while (q <= size && q <= std::numeric_limits<std::int32_t>::max() &&
           records.size() < static_cast<std::size_t>(kLongestChain)) {
        file.Seek(q - 1);
        const std::string code = file.Read(4);
        if (code.size() < 4 || code[3] != '#' || !IsClassCode(code.substr(0, 3))) {
            break;
        }
        const std::int32_t prev = file.GetLong();
        const std::int32_t next = file.GetLong();
        file.GetInteger(); // problem number
        file.GetInteger(); // template id
        const std::int64_t headerEnd = file.Tell();
        if (file.PastEnd() || prev != prevExpected) {
            break;
        }
        // A next pointer past the file's end is a link made to a record whose bytes the stop
        // kept from the disk: the record itself ends where the file does.
        const std::int64_t end = next == -1 || next > size
                                     ? UnlinkedStart(file, static_cast<std::int32_t>(q), size)
                                     : next;
        if (end <= headerEnd + 1 || end > size + 1) {
            break;
        }
        file.Seek(end - 2);
        if (file.GetByte() != kEndMark) {
            break;
        }
        records.push_back({static_cast<std::int32_t>(q), next, end});
        prevExpected = static_cast<std::int32_t>(q);
        q = end;
    }
    return records;
}

// Stands for the first letter of the first record of a file while that record is written: no
// file of records begins with it, so until the letter is put in the file reads as empty.
constexpr char kUncommitted = '\0';

// Whether the file's bytes are a first record (and those after it) still being written: the
// header of a record that begins the chain (prev -1), its first letter not yet in, as far as the
// bytes go.
bool UncommittedFirstRecord(BinaryFile& file, std::int64_t size) {
    file.Seek(0);
    const std::string head = file.Read(static_cast<std::size_t>(std::min<std::int64_t>(size, 8)));
    if (head.empty() || head[0] != kUncommitted) {
        return false;
    }
    if (!FitsSomeCode(std::string_view(head).substr(1, 2), 1) ||
        (head.size() > 3 && head[3] != '#')) {
        return false;
    }
    for (std::size_t i = 4; i < std::min<std::size_t>(head.size(), 8); ++i) {
        if (static_cast<unsigned char>(head[i]) != 0xFF) {
            return false;
        }
    }
    return true;
}

// The file a name leads to: symbolic links followed, each relative to its own folder; as far as
// they go (a link to a missing file leads to that file's place).
std::filesystem::path ResolvedPath(const std::filesystem::path& name) {
    std::filesystem::path path = name;
    std::error_code failed;
    for (int hop = 0; hop < 40 && std::filesystem::is_symlink(path, failed); ++hop) {
        const std::filesystem::path to = std::filesystem::read_symlink(path, failed);
        if (failed) {
            break;
        }
        path = to.is_absolute() ? to : path.parent_path() / to;
    }
    return path;
}

// The hidden name File > New writes under beside `target` before the file takes its name:
// ".<name>.<number>".
std::string NewFileName(const std::filesystem::path& target, std::uint32_t number) {
    return "." + target.filename().string() + "." + std::to_string(number);
}

bool IsNewFileName(const std::string& name, const std::string& targetName) {
    const std::string prefix = "." + targetName + ".";
    if (name.size() <= prefix.size() || name.size() > prefix.size() + 6 ||
        name.compare(0, prefix.size(), prefix) != 0) {
        return false;
    }
    return std::all_of(name.begin() + static_cast<std::ptrdiff_t>(prefix.size()), name.end(),
                       [](char c) { return c >= '0' && c <= '9'; });
}

// Removes the hidden files a File > New on `target` left behind when it was stopped before the
// new file took the name. A copy of the program writing one holds its lock from its first byte
// on, so a file whose lock can be taken is no running copy's; where no lock can be had at all,
// nothing tells, and the files stay.
void RemoveLeftoverNewFiles(const std::filesystem::path& target) {
    const std::filesystem::path folder =
        target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
    const std::string targetName = target.filename().string();
    std::error_code failed;
    std::vector<std::filesystem::path> leftovers;
    for (std::filesystem::directory_iterator entry(folder, failed), end; !failed && entry != end;
         entry.increment(failed)) {
        if (IsNewFileName(entry->path().filename().string(), targetName) &&
            entry->symlink_status(failed).type() == std::filesystem::file_type::regular) {
            leftovers.push_back(entry->path());
        }
    }
    for (const std::filesystem::path& leftover : leftovers) {
        BinaryFile file;
        // Still the file that was locked when it goes: not one made under the same name since.
        if (file.OpenForReading(leftover) && file.TryLock() == BinaryFile::Lock::Taken &&
            file.IsAt(leftover)) {
            std::filesystem::remove(leftover, failed);
        }
    }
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
    // Where the chain's bytes end (0-based): bytes after it no link reaches.
    std::int64_t end = 0;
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
    ScanResult scan = Scan(m_Lock, true);
    if (scan.valid && scan.count > CTemplate::kMaxIds) {
        Say("The file '" + m_title + "' holds " + GroupedNumber(scan.count) +
                " problems, more than the " + GroupedNumber(CTemplate::kMaxIds) +
                " that can be reviewed at one time.  This file will not be opened.",
            MsgIcon::Exclamation);
        m_Lock.Close();
        ResetFile();
        return false;
    }
    if (scan.count > 0 && scan.valid) {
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
        // A review walks the chain and never changes the file's length: the bytes after the
        // chain (an append another copy is making, records behind a damaged link) stay for a
        // writing opening to judge.
        m_DataEnd = scan.end;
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
    // Judged before it is opened for writing: a file that is not a problem file stays as it was.
    // A missing file is an empty one. The lock is taken first, so that no other copy of the
    // program appends between the check and the writes.
    ScanResult scan;
    BinaryFile::Lock lock = BinaryFile::Lock::Unavailable;
    if (m_Lock.OpenForReading(m_Name)) {
        lock = m_Lock.TryLock();
        if (lock == BinaryFile::Lock::InUse) {
            const std::string name = m_Name;
            m_Lock.Close();
            ResetFile();
            throw MarovinError("cannot write '" + name + "'", FileInUse());
        }
        scan = Scan(m_Lock, false);
    }
    if (!scan.valid) {
        m_Lock.Close();
        ShowInvalidFileMessage();
        ResetFile();
        return false;
    }
    if (scan.count >= kMaxRecords) {
        m_Lock.Close();
        ShowFullFileMessage(scan.count);
        ResetFile();
        return false;
    }
    try {
        OpenFile();
        if (!m_Lock.IsOpen() && m_Lock.OpenForReading(m_Name)) {
            lock = m_Lock.TryLock();
            if (lock == BinaryFile::Lock::InUse) {
                throw MarovinError("cannot write '" + m_Name + "'", FileInUse());
            }
        }
        // Only the holder of the lock may take the bytes after the chain for its own: without
        // one they may be another copy's append on its way.
        if (lock == BinaryFile::Lock::Taken) {
            TakeBackUnlinkedRecords(scan);
        }
    } catch (const MarovinError&) {
        Abandon();
        throw;
    }
    m_FileMode = kModeSave;
    m_Count = scan.count;
    if (scan.count > 0) {
        m_TailPos = scan.lastPos;
        m_PrevPos = scan.lastPos;
    }
    m_File.Seek(m_File.Size());
    return true;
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
    m_Lock.Close();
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
    m_Target.clear();
    m_ChosenName.clear();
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

void CFile::OpenNewFileSave() {
    if (IsFileOpen()) {
        m_FileState = 0;
        m_Lock.Close();
        m_File.Close();
    }
    const std::string chosen = m_Name;
    // The new file takes the place of the file the name leads to: a symbolic link keeps
    // leading to the student's problems.
    const std::filesystem::path target = ResolvedPath(chosen);
    const std::filesystem::path folder =
        target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
    const std::string refusal = "cannot make a new file '" + chosen + "'";
    // A file there that the student may not write (or a folder of that name) is not replaced
    // behind the protection: the folder alone would allow it.
    if (std::FILE* existing = std::fopen(target.c_str(), "r+b")) {
        std::fclose(existing);
    } else if (errno != ENOENT) {
        throw MarovinError(refusal, std::error_code(errno, std::generic_category()));
    }
    // Nor one that another copy of the program is writing: its records would go on into a file
    // that no longer has a name.
    if (BinaryFile other;
        other.OpenForReading(target) && other.TryLock() == BinaryFile::Lock::InUse) {
        throw MarovinError(refusal, FileInUse());
    }
    RemoveLeftoverNewFiles(target);
    // Whoever could read the old file, and only they, can read the new one.
    std::error_code noOldFile;
    const std::filesystem::perms permissions =
        std::filesystem::status(target, noOldFile).permissions();
    // The new file is made beside the old one, takes the run's problems, and only then takes
    // the old one's name in one step (CommitNewFile).
    std::mt19937 names{std::random_device{}()};
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::filesystem::path fresh =
            folder / NewFileName(target, static_cast<std::uint32_t>(names() % 1000000));
        std::FILE* f = std::fopen(fresh.c_str(), "wbx");
        if (!f) {
            if (errno == EEXIST) {
                continue;
            }
            throw MarovinError(refusal, std::error_code(errno, std::generic_category()));
        }
        std::fclose(f);
        const std::string title = m_title;
        ResetFile();
        m_title = title;
        m_Name = fresh.string();
        m_Target = target.string();
        m_ChosenName = chosen;
        // Held from now on, so that no other copy takes the file for a leftover; one that took
        // it for one before the lock is removing it, and another name is tried.
        const bool held = m_Lock.OpenForReading(m_Name) &&
                          m_Lock.TryLock() != BinaryFile::Lock::InUse && m_Lock.IsAt(fresh);
        if (!held) {
            m_Lock.Close();
            ResetFile();
            m_title = title;
            m_Name = chosen;
            continue;
        }
        try {
            OpenFile();
            if (!noOldFile) {
                std::error_code ignored;
                std::filesystem::permissions(fresh, permissions & std::filesystem::perms::all,
                                             std::filesystem::perm_options::replace, ignored);
            }
        } catch (const MarovinError&) {
            Abandon();
            throw;
        }
        m_FileMode = kModeSave;
        return;
    }
    m_Name = chosen;
    throw MarovinError(refusal, std::make_error_code(std::errc::file_exists));
}

void CFile::CommitNewFile() {
    if (m_Target.empty()) {
        return;
    }
    // On the disk before it takes the name: a power cut must not leave an empty file there.
    m_File.Sync();
    std::error_code renamed;
    std::filesystem::rename(m_Name, m_Target, renamed);
    if (renamed) {
        throw MarovinError("cannot make a new file '" + m_ChosenName + "'", renamed);
    }
    m_Target.clear();
    m_Name = std::exchange(m_ChosenName, std::string());
    m_File.Renamed(m_Name);
    m_Lock.Renamed(m_Name);
}

void CFile::Abandon() {
    if (IsFileOpen()) {
        m_FileState = 0;
        m_Lock.Close();
        try {
            m_File.Close();
        } catch (const MarovinError&) {
            // Given up: what it held is cut away or removed below.
        }
    }
    m_Lock.Close();
    if (!m_Target.empty()) {
        std::error_code ignored;
        std::filesystem::remove(m_Name, ignored);
    }
    ResetFile();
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

CFile::AppendPoint CFile::BeginAppend() {
    AppendPoint point{m_File.Size(), m_Count, m_TailPos, m_PrevPos, m_NextPos};
    // New records go at the end, never over bytes the chain holds.
    m_File.Seek(point.end);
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
    if (point.end == 0) {
        // An empty file has no record to point at its first one: the first letter of that
        // record's class code, put in last, makes it one.
        m_File.Seek(0);
        m_File.Write(std::string_view(&firstLetter, 1));
    } else {
        SeekPosition(std::int64_t{point.tail} + 8);
        m_File.PutLong(first);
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
    m_Count = point.count;
    m_TailPos = point.tail;
    m_PrevPos = point.prev;
    m_NextPos = point.next;
    m_File.Seek(point.end);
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
        m_TailPos = at;
        ++m_Count;
    } catch (const MarovinError&) {
        UndoAppend(point);
        throw;
    }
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
    const std::int64_t end = m_NextPos == -1 ? DataSize() : std::int64_t{m_NextPos} - 1;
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
    const std::int64_t size = DataSize();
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
    if (m_File.Tell() >= DataSize()) {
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

void CFile::MoveToEnd() {
    if (!IsFileOpen()) {
        return;
    }
    // Standing on the last record, a new problem would be taken for that record rewritten.
    m_Stored = false;
    m_NextPos = -1;
    SeekPosition(DataSize() + 1);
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
            CopyBytes(src, bodyStart, bodyEnd, m_File);
            if (first == -1) {
                first = q;
                firstCode = code;
            }
            lastCopied = q;
            p = next;
        }
        FinishAppend(point, first, firstCode.empty() ? '\0' : firstCode.front());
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

void CFile::CopyFileOpen(CFile& destFile) {
    const std::int64_t size = DataSize();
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
