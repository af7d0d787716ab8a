#pragma once

// A problem file (".zav"): a chain of records, one per problem, with no header. Every problem a
// student sees is a record of the run's temporary file; File > New / Append copies them into a
// save file, and File > Review reads a saved file back and writes the student's new answers
// into it in place.
//
// Record, at a 1-based position p, all numbers little-endian:
//   class code "DCF" + "#" | prev (Long) | next (Long) | problem number (Integer) |
//   template block (written by the template) | answer-marker block (written by the problem
//   window: 16 bytes per option + 6) | "@"
// The first record stands at position 1; each next pointer is where the following record
// starts, -1 for the last; records follow each other in chain order, so every next pointer is
// greater than the position of its own record (bytes that are no record may lie between two, see
// below). The store relies on that shape: a chain that breaks it ends at the last sound record
// before the break, never walked in circles, and a file is refused only when it holds no whole
// record.
//
// Three objects live as long as the program: the run's temporary file, the save file and the
// reviewed file, owned by RunFiles, which makes every move between them. Between calls the file
// position is where the next read or write happens; the template and the session read and write
// their blocks through Put*/Get* and the string members at that position.
//
// What a file holds is never destroyed by writing into it: a record is rewritten in place only
// when its new bytes are exactly as long as the old ones, a record read back as damaged is never
// rewritten, and a full file takes no more records. Each refusal is said, and the file is left
// as it was.
//
// Nor by a write cut short. New records go after the file's end and are on the disk before the
// last record's next pointer is changed to reach them, so a program stopped at any moment
// leaves the old chain whole. A write that fails (a full disk) is undone: the file is cut back
// to its length before it and the failure is thrown.
//
// Nor by damage between records: a link between two records may pass over bytes that are no
// record (a record cut short, damaged bytes, records an append stopped before its link), which
// every reader passes over; and a link that leads nowhere sound, or bytes after the last record
// that begin none (a power cut's zeros), end the chain at the record before them. An opening for
// writing that holds the file's lock takes back every whole record no link reaches (wherever it
// lies: after the chain, behind a damaged link or passed over by an append made without locks) and
// links it in in file order; damaged bytes are passed over, never linked in as a record, and only
// the bytes after the last whole record are cut away. A review shows the same whole records, in
// file order, by where they stand: it never changes the file's length nor a link. A whole record
// is found by its own bytes (a sound head, fields its class reads, its end mark), whatever links
// say of it; one search finds them for a review, a writing opening and the check alike. A first
// record whose head is damaged begins no chain: the whole records after it are found by that
// search alone, and a writing opening that holds the lock links them from the first of them.
//
// Nor by a second copy of the program. A save or reviewed file is locked while it is open, and a
// copy writes only into the very file it checked and locked; File > New holds the lock of the
// file it replaces from its check until its own file has taken the name. A file whose name comes
// to lead to another file while it is open (where nothing locks) takes no more, and says so.
// Where the file system takes no locks, a file is written as before, but no opening takes the
// bytes no link reaches for its own: they may be another copy's append on its way.

#include "core/CTemplate.h"
#include "platform/BinaryFile.h"
#include "platform/Dialogs.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace marovin {

class AnswerMarkers;
class CFileList;
class TemplateClass;
namespace record {
struct ChainScan;
}

enum ProblemFileMode : std::int16_t {
    kModeNone = 0,
    kModeReview = 1,
    kModeSave = 2,
    kModeTemporary = 3,
};

class CFile {
public:
    CFile();
    ~CFile();
    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;

    const std::string& Name() const { return m_Name; }
    void setName(std::string name) { m_Name = std::move(name); }
    const std::string& title() const { return m_title; }
    void settitle(std::string fileTitle) { m_title = std::move(fileTitle); }
    std::int16_t count() const { return m_Count; }
    std::int16_t mode() const { return m_FileMode; }
    std::int16_t State() const { return m_FileState; }
    bool IsFileOpen() const { return m_FileState == 1; }
    bool NewProb() const { return !m_Stored; }
    bool LastProblem() const { return IsFileOpen() && m_NextPos == -1; }
    bool Warning() const { return m_Warning; }
    void setWarning(bool warningState) { m_Warning = warningState; }
    void SetFileList(CFileList* fileListInstance) { m_FileList = fileListInstance; }

    // Opening. A file that cannot be opened throws MarovinError and stays closed.
    void OpenFile();
    // Checks the file first and opens it only when it holds a whole record and no more records
    // than the problem set can hold (CTemplate::kMaxIds). It shows every whole record: the
    // chain's, then those after a link that leads nowhere sound or bytes that begin no record,
    // which a writing opening would link in, in file order; their template ids then replace
    // templateObj. The file's length and links never change: what they are stays for a writing
    // opening to link in, and the bytes after the last whole record to cut. A
    // refused file leaves templateObj and the file untouched. A file that cannot be read throws
    // MarovinError with the system's reason; one that can be read but not written opens for
    // reading only (NotWritable).
    bool OpenFileReview(CTemplate& templateObj);
    // Positions at the end for appending, once the whole records no link reaches are linked in
    // and the bytes after the last of them cut away (only while the file's lock is held). A file
    // that holds anything but sound problem records, or that is full already, is refused with a
    // message and not written to; the result says which. A file another copy of the program
    // holds open throws MarovinError (FileInUse).
    bool OpenFileSave();
    void OpenFileTempSave();
    void CloseFile();
    void ResetFile();
    // Deletes the file (closing it first), keeps Name and title.
    void EmptyFile();
    // File > New: opens a new, empty save file beside the file Name leads to (through symbolic
    // links), with that file's permissions, which takes its place only at CommitNewFile, once
    // the run's problems are in it; until then the old file is as it was, whatever happens, and
    // its lock is held, so no other copy writes it in between. A hard link to the old file keeps
    // the old records. What an earlier New on the name left behind, which no running copy holds,
    // is removed (so does OpenFileSave). A file that comes to the name after a check that found
    // none is another copy's work and is never replaced (FileInUse). Throws MarovinError with the
    // system's reason when no file can be made there, when the file there cannot be written (a
    // protected file is not replaced) or when another copy of the program holds it open (then or
    // at CommitNewFile).
    void OpenNewFileSave();
    void CommitNewFile();
    // Closes the file without a word after a failure; a new file not yet committed is removed.
    void Abandon();
    // Why a reviewed file is open for reading only: its records are then never written back.
    // Empty while the file takes the answers given.
    const std::error_code& NotWritable() const { return m_NotWritable; }

    // Records. `problem` may be null (printing reads records without a window). A new record
    // goes at the end, unless the file is full (said once); a failure to write it leaves the
    // file as it was and is thrown as MarovinError. A stored record is rewritten in place
    // only when its new bytes are as long as the old ones; otherwise the refusal is said, the
    // file keeps its bytes and the position moves on to the next record, as after a rewrite.
    void FileOutProblemBinary(AnswerMarkers* problem, TemplateClass& templateObj,
                              std::int16_t probNum);
    // False when the record is damaged: it did not end with its end mark where the chain says
    // it ends (or where bytes its link passes over begin), its class code (when it was read on
    // the way) is not the template's, or a number of its template block is one no drawn problem
    // has (see RejectRecord). The position then moves on to the next record, past any bytes
    // between, and a damaged record is never written back. The answer-marker block is applied to
    // the window whenever a reviewed record is shown, and when the student comes back to a
    // stored record of the temporary file; never from the save file.
    bool FileInProblemBinary(AnswerMarkers* problem, TemplateClass& templateObj,
                             bool fileOutFrmState, std::int16_t& probNum);
    // For a template reading its block: a field holds what no drawn problem holds (more table
    // years than the class keeps, say), so the record is damaged. Numbers that are not finite
    // or pass kLargestNumber are judged so by the reader itself.
    void RejectRecord() { m_FieldsSound = false; }
    // Leaves the current record as it stands: the position moves to where the next record
    // begins (the end of the file after the last), where a rewrite would have left it.
    void PassOverRecord();
    // Passes over the record whose class code was just read without reading its template
    // block, which only the record's own class could measure (a record whose id no class
    // serves): its chain says where the next record begins. `number` takes the record's problem
    // number. The record counts as damaged and is never written back.
    void PassOverUnreadRecord(std::int16_t& number);
    bool ReadProblemFileFormName(std::string& formName);

    // Moving between records.
    bool GetPrevProb();
    void GetNextProb();
    void AdjustFilePtr();
    void AdjustOpenFilePtr();
    // Past the last record, where the next new problem is appended, wherever the file stood.
    void MoveToEnd();

    // Appends the run's records from srcFile, renumbered after this file's own, up to (not
    // including) the problem the run stands on when that problem is already stored: it reaches
    // this file when the student leaves it, exactly once. All of them or none: a failure leaves
    // the file as it was and is thrown.
    void TransferProblems(CFile& srcFile);
    void CopyFileOpen(CFile& destFile);

    // For the blocks written by the template and the problem window, at the current position.
    void FileOutStringBinary(const std::string& strOut);
    std::string FileInStringBinary();
    void PutInteger(std::int16_t value) { m_File.PutInteger(value); }
    void PutLong(std::int32_t value) { m_File.PutLong(value); }
    void PutSingle(float value) { m_File.PutSingle(value); }
    void PutSingles(std::span<const float> values) { m_File.PutSingles(values); }
    void PutDouble(double value) { m_File.PutDouble(value); }
    std::int16_t GetInteger() { return m_File.GetInteger(); }
    std::int32_t GetLong() { return m_File.GetLong(); }
    float GetSingle() { return CheckedNumber(m_File.GetSingle()); }
    double GetDouble() { return CheckedNumber(m_File.GetDouble()); }
    void Skip(std::int64_t bytes) { m_File.Seek(m_File.Tell() + bytes); }

    // The current position, 1-based as the format counts.
    std::int32_t Position() const { return static_cast<std::int32_t>(m_File.Tell() + 1); }

    // Bytes of the answer-marker block for a template with numAns options.
    static std::int32_t AnswerMarkerBytes(std::int16_t numAns) { return 16 * numAns + 6; }
    // The longest string the format holds.
    static constexpr std::size_t kMaxString = 32767;
    // The most records a file takes: no more than a review opens, so that every file written
    // can be reviewed (a review holds its records' ids in one problem set).
    static constexpr std::int16_t kMaxRecords = CTemplate::kMaxIds;
    // No figure of a drawn problem comes near this; a template block holding one at or beyond
    // it was not written by a template, and shown it would read as a forty-digit amount.
    static constexpr double kLargestNumber = 1e12;

private:
    // How often an opening asks again when the name comes to lead to another file between its
    // opening of the file and the lock: the file then there is locked by the copy that put it
    // there, or free to be judged, so only a name that keeps being replaced makes each miss.
    static constexpr int kOpenAttempts = 4;
    // The file as it was before an append, to undo it.
    struct AppendPoint {
        std::int64_t end;
        std::int16_t count;
        std::int32_t tail;
        std::int32_t prev;
        std::int32_t next;
    };
    // Judges the chain; `findPassedOver` also looks inside each record's extent for records a
    // link passes over (for a writing opening that holds the lock, which takes them back).
    static record::ChainScan Scan(BinaryFile& file, bool collectIds, bool findPassedOver = false);
    // The file a name leads to: symbolic links followed, each relative to its own folder; as far
    // as they go (a link to a missing file leads to that file's place).
    static std::filesystem::path ResolvedPath(const std::filesystem::path& name);
    // Removes the hidden files a File > New on `target` left behind when it was stopped before
    // the new file took the name.
    static void RemoveLeftoverNewFiles(const std::filesystem::path& target);
    // OpenNewFileSave's stages. Whether no file stands at `target` to be replaced; throws
    // `refusal` with the system's reason when one stands there that the student may not write.
    static bool NoFileToReplace(const std::filesystem::path& target, const std::string& refusal);
    // Holds the lock of the file at `target` (an empty one made and locked where none is) until
    // the new file takes the name; throws FileInUse when another copy holds or has written it.
    // True when the empty file was made; `missingAtCheck` turns true when none was there.
    bool HoldTheName(const std::filesystem::path& target, const std::string& refusal,
                     bool& missingAtCheck);
    // Makes the new file under a hidden name beside `target`, with the old file's permissions,
    // holds its lock and opens it for saving; throws when no name is free or none can be made.
    void OpenTheNewFile(const std::filesystem::path& target, const std::string& chosen,
                        bool missingAtCheck);
    void SeekPosition(std::int64_t position) { m_File.Seek(position - 1); }
    // Where the record the file stands on begins: where the previous record's link points, 1
    // for the first. Moves the file position.
    std::int64_t CurrentRecordStart();
    // Where the records end: the file's end, or where bytes no link reaches begin in a file
    // open for reading only (which cannot cut them away).
    std::int64_t DataSize() const { return m_DataEnd >= 0 ? m_DataEnd : m_File.Size(); }
    // A record a review shows: where it starts, and where it ends (after its end mark) when that
    // is known apart from where the next one begins (0: where the next record begins, or bytes
    // its link passes over).
    struct ShownRecord {
        std::int32_t pos;
        std::int64_t end;
    };
    // A review's opening: the records it shows are the chain's and, after them, the whole
    // records a writing opening would link in after the chain (behind a link that leads nowhere
    // sound, bytes that begin no record, a stopped append), in file order; nothing is written.
    // `scan` then counts them and holds their ids. False when no record can be shown.
    bool ListReviewedRecords(record::ChainScan& scan);
    // A writing opening that holds the lock: the whole records no link reaches are linked in,
    // and only the bytes after the last whole record are cut away. `scan` then describes the
    // chain. False when the file cannot be made a chain without cutting a whole record (a first
    // record whose letter no class tells): it is then left as it was.
    bool TakeBackRecords(record::ChainScan& scan);
    // TakeBackRecords' stages. Cuts the bytes after `keep` (the last whole record's end mark) of
    // the file's `size`.
    void CutAfterLastWholeRecord(record::ChainScan& scan, std::int64_t keep, std::int64_t size);
    // Ends the chain at its last record when its link leads nowhere sound and nothing is linked
    // in after it, and gives the first record the back link of a chain's start.
    void MendTheChainsEnds(record::ChainScan& scan, bool linkedInAfterTheLast);
    // An opening without the lock of a file whose first record's head is damaged: the whole
    // records the search finds, the last of which new records follow; nothing is written. False
    // when there are none.
    bool FindHeadlessRecords(record::ChainScan& scan);
    // Where the record at `start` ends when its class `reader` reads it whole, its end mark
    // before `to` at the latest; 0 when it does not. `fieldsOnly`: where its end mark should
    // stand, + 1, whatever byte stands there (where the next record would begin).
    std::int64_t ReadsWhole(TemplateClass& reader, std::int16_t templateId, std::int32_t start,
                            std::int64_t to, bool fieldsOnly = false);
    // Reads a template block at the current position with its numbers judged (CheckedNumber);
    // false when one could be no drawn problem's. A review's read and a writing opening's
    // measure of a record no link reaches judge a block alike.
    bool ReadCheckedBlock(TemplateClass& templateObj);
    // Throws FileReplaced once the file's name leads to another file: what was just written
    // reached no file of that name.
    void ConfirmStillNamed();
    AppendPoint BeginAppend();
    // Links the records written since BeginAppend, the first of them at `first` (-1: none),
    // whose class code begins with `firstLetter`.
    void FinishAppend(const AppendPoint& point, std::int32_t first, char firstLetter);
    void UndoAppend(const AppendPoint& point);
    void ResetKeepingName();
    // CommitNewFile's work; a failure leaves the new file without the name.
    void RenameNewFile();
    // Removes the empty file a New made to hold the name `target`, when it is still that file,
    // empty, and lets go of its lock.
    void DropMadeEmpty(const std::filesystem::path& target);
    // The lock of the file m_Lock has open; another copy's throws FileInUse, the file closed.
    BinaryFile::Lock TakeLockOrThrow();
    // Whether a writing opening turns the file down (not a problem file, or full), said and
    // closed.
    bool Refuses(const record::ChainScan& scan);
    // Lets go of the file's handles without a word; nothing was written.
    void CloseHandles();
    void ShowInvalidFileMessage() const;
    void ShowFullFileMessage(int records);
    void Say(const std::string& text, MsgIcon icon) const;
    void PutRecord(AnswerMarkers* problem, TemplateClass& templateObj, std::int16_t number);
    void RewriteRecord(AnswerMarkers* problem, TemplateClass& templateObj, std::int16_t probNum);
    void ReadLinks();
    template <typename T> T CheckedNumber(T value) {
        if (m_CheckingNumbers && !(value > -kLargestNumber && value < kLargestNumber)) {
            m_FieldsSound = false;
        }
        return value;
    }

    BinaryFile m_File;
    // A read-only handle that holds the file's lock while it is open (the check reads through
    // it before the file is opened for writing).
    BinaryFile m_Lock;
    // While a new file waits for CommitNewFile: a handle that holds the lock of the file it
    // replaces.
    BinaryFile m_TargetLock;
    std::string m_Name;
    // While a new file waits for CommitNewFile: the file it replaces (the one the student's name
    // leads to, through symbolic links) and the student's name, which it then goes by.
    std::string m_Target;
    std::string m_ChosenName;
    // The New made the file it replaces, empty, to hold the name.
    bool m_MadeEmpty = false;
    // The New's check found no file of the name: a file another copy put there since holds that
    // copy's problems, and is never replaced.
    bool m_NoFileAtCheck = false;
    // The first letter of a new file's first record, put in just before it takes the name.
    char m_PendingLetter = '\0';
    std::int64_t m_DataEnd = -1;
    std::string m_title;
    std::int16_t m_FileState = 0;
    std::int16_t m_FileMode = kModeNone;
    std::int16_t m_Count = 0;
    bool m_Stored = false;
    std::int32_t m_TailPos = -1;
    std::int32_t m_PrevPos = -1;
    std::int32_t m_NextPos = -1;
    std::int32_t m_FurthestNext = -1;
    CFileList* m_FileList = nullptr;
    bool m_Warning = true;
    // False once the record last read is damaged: writing it back could spill over its
    // neighbour or keep what no template wrote.
    bool m_RecordIntact = true;
    // The class code read on the way to the current record, if it was read.
    std::string m_RecordCode;
    // Where the record last read whole starts and ends (after its end mark): a rewrite fills
    // exactly its place, whatever bytes lie between it and the next record.
    std::int32_t m_RecordStart = -1;
    std::int64_t m_RecordEnd = -1;
    // A review walks the records it shows in file order, whatever their links say (its links
    // then name the shown records before and after); the one last read, and its links as the
    // file holds them, which a record written back keeps, so that a review changes no link.
    std::vector<ShownRecord> m_Shown;
    std::size_t m_ShownAt = 0;
    std::int32_t m_DiskPrev = -1;
    std::int32_t m_DiskNext = -1;
    // The class code of a reviewed file's first record whose first letter is not in yet (an
    // append into an empty file stopped before it); written back, the record stays without it.
    std::string m_FirstCode;
    // The record of a save file opened without the lock whose link leads nowhere sound, which
    // ends the chain (-1: none), and that link as the file holds it: a record written back keeps
    // it until the next record is linked in.
    std::int32_t m_BrokenLinkAt = -1;
    std::int32_t m_BrokenLink = -1;
    // The file's name has come to lead to another file: it holds none of the problems counted.
    bool m_Replaced = false;
    // While a template block is read: whether its numbers could be a drawn problem's.
    bool m_CheckingNumbers = false;
    bool m_FieldsSound = true;
    // The full-file message is said once for each opening.
    bool m_FullSaid = false;
    std::error_code m_NotWritable;
};

} // namespace marovin
