#pragma once

// The run's three problem files and the moves between them. A run keeps every problem it shows
// in its temporary file, one record a problem, in step with the problem set. File > New or
// Append transfers those records into a save file, which from then on takes each problem the
// student leaves as well; at the run's end the save file is completed with the problem on
// display and any stored problems after it. File > Review opens a saved file whose records the
// run walks instead, and the answers given are written back into it in place.
//
// Each move writes in the order that keeps the files whole and leaves a file it could not write
// as it was (CFile: new records are linked in only once they are on the disk, a failed write is
// cut back, a new file takes its name only once it holds the run's problems, a file another copy
// of the program holds is not written). Where a move writes two files, the save file goes first:
// should the run's own file fail after it, the problem is kept where the student asked for it.
// A save file that cannot take the problem on display is closed with the problems it held, and
// the run goes on without it.
//
// What became of a move is returned as a value (which file failed, the system's reason, how many
// problems the file keeps), for the window to say. The only messages shown here are the ones a
// file says itself when it turns a file or a record down (not a problem file, a full file).

#include "core/CFile.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace marovin {

class CFileList;
class CNameList;
class CTemplate;
class ProblemSession;
class TemplateClass;

enum class RunFile { Temporary, Save, Review };

// A file that could not be opened or written. The file is as it was before the write that failed.
struct FileFailure {
    RunFile file = RunFile::Temporary;
    // The file's name and title as they were when the move began (a failed opening forgets them).
    std::string name;
    std::string title;
    // The system's words for the failure ("No space left on device").
    std::string reason;
    // How many problems the file holds once the failed write is undone.
    std::int16_t kept = 0;
    // Another file took the file's name while it was open (another copy's File > New): the
    // problems written into it went with the file it replaced, and the name holds none of them.
    bool replaced = false;
};

struct MoveOutcome {
    // In the order they came: a move that writes two files may fail in both.
    std::vector<FileFailure> failures;
    // The file turned the move down and has said why (not a problem file, a full file).
    bool refused = false;
    // A reviewed file opened for reading only: the system's reason it cannot be written.
    std::string readOnly;

    bool Done() const { return failures.empty() && !refused; }
    // The failure of `file` in this move, or null.
    const FileFailure* Failure(RunFile file) const;
};

class RunFiles {
public:
    using TemplateFactory = std::function<std::unique_ptr<TemplateClass>(std::int16_t)>;

    RunFiles() = default;
    RunFiles(const RunFiles&) = delete;
    RunFiles& operator=(const RunFiles&) = delete;

    // The files themselves, for what reads them (the status bar, the menus, the printed copies);
    // every write into them is one of the moves below.
    CFile& TempProblemFile() { return m_TempProblemFile; }
    const CFile& TempProblemFile() const { return m_TempProblemFile; }
    CFile& SaveFile() { return m_SaveFile; }
    const CFile& SaveFile() const { return m_SaveFile; }
    CFile& ReviewFile() { return m_ReviewFile; }
    const CFile& ReviewFile() const { return m_ReviewFile; }

    bool Reviewing() const { return m_ReviewFile.IsFileOpen(); }
    // The problem at the run's place has no record yet: the temporary file stands past its last.
    bool AtNewProblem() const {
        return m_TempProblemFile.IsFileOpen() && m_TempProblemFile.NewProb();
    }
    // The file whose records the run walks: the reviewed file, else the save file, else the
    // temporary file.
    const CFile& WalkedFile() const;

    // --- Opening and closing ---

    // The run's temporary file, listed in `list` for deletion at exit. A file that cannot be made
    // is said by the temporary-file maker itself (refused) or fails with the system's reason.
    MoveOutcome OpenTempFile(CFileList& list);
    // Transfers the run: opens the save file `name` (File > Append when `append`, else File > New,
    // whose file takes the name, in place of any file there, only once it holds the run's
    // problems) and copies into it the temporary file's records before the problem on display,
    // all of them or none. A failure leaves the file there as it was and the save file closed.
    MoveOutcome OpenSaveFile(const std::string& name, const std::string& title, bool append);
    // Opens `name` for review after checking it whole; its records' template ids replace
    // `problemSet`, whose cursor and the file then stand on the first record. A file that can be
    // read but not written is reviewed all the same (readOnly says why).
    MoveOutcome OpenReviewFile(const std::string& name, const std::string& title,
                               CTemplate& problemSet);
    // Each closes its file, if open, and forgets its name.
    void CloseTempFile();
    void CloseSaveFile();
    void CloseReviewFile();
    // The program ends: every open file is closed without a word, its records flushed.
    void CloseForExit();
    // The run has ended with the save file open: the next run's problems go after its last.
    void ReleaseSaveFile();

    // --- Moves of the problem on display ---

    // Leaving the problem on display: into the save file when one is open, then into the
    // temporary file; a new problem is appended, a stored one rewritten in place.
    MoveOutcome SaveProblem(ProblemSession& shown, std::int16_t number);
    // Into the open save file only (its hidden Save Problem button); the file stays open after a
    // failure, holding the problems it held.
    MoveOutcome SaveToSaveFile(ProblemSession& shown, std::int16_t number);
    // At the run's end, once a save file has taken the run's problems: the problem on display
    // and, when the student had gone back, the stored problems after it, read from the temporary
    // file with the templates `factory` makes for `problemSet` (in step with the temporary file).
    MoveOutcome CompleteSaveFile(ProblemSession& shown, std::int16_t number, CTemplate problemSet,
                                 const TemplateFactory& factory, CNameList* names);
    // The answers given to a reviewed problem, written back in place. A problem the student only
    // looked at keeps its record byte for byte; either way the file moves past the record.
    MoveOutcome WriteBackAnswers(ProblemSession& shown, std::int16_t number);

    // --- Stored problems and moving ---

    // Reads the stored problem the run stands on into `session`, whose template is started: from
    // the reviewed file, else from the temporary file with the save file kept in step. `number`
    // takes the record's number. False for a damaged record (the files still move past it) or
    // when no file holds the run's records.
    bool LoadStoredProblem(ProblemSession& session, std::int16_t& number);
    // Moves past the stored record the run stands on without reading its template block (its id
    // has no class): its chain says where the next one begins.
    void PassOverStoredProblem(std::int16_t& number);
    // The next record, or past the last (a new problem): the reviewed file alone, else the
    // temporary file with the save file in step.
    void Forward();
    // The previous record; false at the first. Outside a review, when the save file has just
    // taken the problem on display as its new last record (`saveTookShown`), it is left standing
    // on that record, so that writing the problem again rewrites it.
    bool Back(bool saveTookShown);
    // Reads the class code of the reviewed record the file stands on; false past the last.
    bool ReadReviewRecordCode();

private:
    // Writes the problem on display at `file`'s place; a failure is added to `outcome`.
    bool WriteShown(CFile& file, RunFile which, ProblemSession& shown, std::int16_t number,
                    MoveOutcome& outcome);
    void CopyStoredProblemsAfterShown(CTemplate& problemSet, const TemplateFactory& factory,
                                      CNameList* names);

    CFile m_TempProblemFile;
    CFile m_SaveFile;
    CFile m_ReviewFile;
};

} // namespace marovin
