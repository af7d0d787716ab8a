#include "core/RunFiles.h"

#include "core/CFileList.h"
#include "core/CTemplate.h"
#include "core/ProblemSession.h"
#include "core/TemplateClass.h"
#include "platform/MarovinError.h"

#include <algorithm>
#include <utility>

namespace marovin {
namespace run_files {
namespace {

// The system's reason for a failure, as the system words it ("No space left on device"), or the
// failure's own description when the system gave none.
std::string ReasonOf(const MarovinError& failure) {
    return failure.reason() ? failure.reason().message() : std::string(failure.what());
}

// Runs `action` on `file`; a failure it throws is added to `outcome`, with the name and title the
// file had before and the problems it holds once the failed write is undone.
template <class Action>
bool Attempt(CFile& file, RunFile which, MoveOutcome& outcome, Action action) {
    FileFailure failure{which, file.Name(), file.title(), {}, 0};
    try {
        action();
        return true;
    } catch (const MarovinError& error) {
        failure.reason = ReasonOf(error);
        failure.kept = file.count();
        failure.replaced = error.reason() == FileReplaced();
        outcome.failures.push_back(std::move(failure));
        return false;
    }
}

void Close(CFile& file) {
    if (file.IsFileOpen()) {
        file.CloseFile();
        file.ResetFile();
    }
}

} // namespace
} // namespace run_files

const FileFailure* MoveOutcome::Failure(RunFile file) const {
    const auto found = std::find_if(failures.begin(), failures.end(),
                                    [file](const FileFailure& f) { return f.file == file; });
    return found == failures.end() ? nullptr : &*found;
}

const CFile& RunFiles::WalkedFile() const {
    return m_ReviewFile.IsFileOpen() ? m_ReviewFile
           : m_SaveFile.IsFileOpen() ? m_SaveFile
                                     : m_TempProblemFile;
}

// --- Opening and closing ----------------------------------------------------------------------

MoveOutcome RunFiles::OpenTempFile(CFileList& list) {
    MoveOutcome outcome;
    m_TempProblemFile.SetFileList(&list);
    run_files::Attempt(m_TempProblemFile, RunFile::Temporary, outcome,
                       [this] { m_TempProblemFile.OpenFileTempSave(); });
    // No file name could be had: the maker of temporary files has said why.
    outcome.refused = outcome.failures.empty() && !m_TempProblemFile.IsFileOpen();
    return outcome;
}

MoveOutcome RunFiles::OpenSaveFile(const std::string& name, const std::string& title, bool append) {
    MoveOutcome outcome;
    m_SaveFile.setName(name);
    m_SaveFile.settitle(title);
    const bool written = run_files::Attempt(m_SaveFile, RunFile::Save, outcome, [&] {
        if (append) {
            if (!m_SaveFile.OpenFileSave()) {
                outcome.refused = true;
                return;
            }
        } else {
            // The old file of that name stays until the new one holds the run's problems.
            m_SaveFile.OpenNewFileSave();
        }
        if (m_TempProblemFile.IsFileOpen()) {
            // The problems of the run so far go into the new file.
            m_SaveFile.TransferProblems(m_TempProblemFile);
        }
        m_SaveFile.CommitNewFile();
    });
    if (!written) {
        // The file is as it was: an append is undone, a new file never took the old one's place.
        m_SaveFile.Abandon();
    }
    return outcome;
}

MoveOutcome RunFiles::OpenReviewFile(const std::string& name, const std::string& title,
                                     CTemplate& problemSet) {
    MoveOutcome outcome;
    m_ReviewFile.setName(name);
    m_ReviewFile.settitle(title);
    bool sound = false;
    if (!run_files::Attempt(m_ReviewFile, RunFile::Review, outcome,
                            [&] { sound = m_ReviewFile.OpenFileReview(problemSet); })) {
        m_ReviewFile.ResetFile();
        return outcome;
    }
    if (!sound) {
        outcome.refused = true;
        return outcome;
    }
    if (const std::error_code& readOnly = m_ReviewFile.NotWritable()) {
        outcome.readOnly = readOnly.message();
    }
    std::string code;
    m_ReviewFile.ReadProblemFileFormName(code);
    problemSet.NextTemplate();
    return outcome;
}

void RunFiles::CloseTempFile() {
    run_files::Close(m_TempProblemFile);
}

void RunFiles::CloseSaveFile() {
    run_files::Close(m_SaveFile);
}

void RunFiles::CloseReviewFile() {
    run_files::Close(m_ReviewFile);
}

void RunFiles::CloseForExit() {
    // Every record is written as the student leaves a problem; closing the files flushes them
    // before the temporary ones are deleted.
    for (CFile* file : {&m_SaveFile, &m_ReviewFile, &m_TempProblemFile}) {
        if (file->IsFileOpen()) {
            file->setWarning(false);
            file->CloseFile();
        }
    }
}

void RunFiles::ReleaseSaveFile() {
    // The run may have ended on a stored problem, with the file standing on a record before its
    // last (on the last one even, after that problem was written again on the way out).
    m_SaveFile.MoveToEnd();
}

// --- Moves of the problem on display ----------------------------------------------------------

bool RunFiles::WriteShown(CFile& file, RunFile which, ProblemSession& shown, std::int16_t number,
                          MoveOutcome& outcome) {
    return run_files::Attempt(file, which, outcome, [&] {
        file.AdjustFilePtr();
        shown.Save(file, number);
    });
}

MoveOutcome RunFiles::SaveProblem(ProblemSession& shown, std::int16_t number) {
    MoveOutcome outcome;
    if (!shown.Template()) {
        return outcome; // an empty problem area has nothing to write
    }
    if (m_SaveFile.IsFileOpen() && !WriteShown(m_SaveFile, RunFile::Save, shown, number, outcome)) {
        // Undone in the file; the file keeps every problem written before and the run goes on
        // without it, as after File > Close.
        m_SaveFile.Abandon();
    }
    if (m_TempProblemFile.IsFileOpen()) {
        WriteShown(m_TempProblemFile, RunFile::Temporary, shown, number, outcome);
    }
    return outcome;
}

MoveOutcome RunFiles::SaveToSaveFile(ProblemSession& shown, std::int16_t number) {
    MoveOutcome outcome;
    if (m_SaveFile.IsFileOpen() && shown.Template()) {
        // Undone in the file, which keeps every problem saved in it before.
        WriteShown(m_SaveFile, RunFile::Save, shown, number, outcome);
    }
    return outcome;
}

MoveOutcome RunFiles::CompleteSaveFile(ProblemSession& shown, std::int16_t number,
                                       CTemplate problemSet, const TemplateFactory& factory,
                                       CNameList* names) {
    MoveOutcome outcome;
    if (!m_SaveFile.IsFileOpen() || !shown.Template()) {
        return outcome;
    }
    // The opening of the save file took the run's problems up to the one on display; that one
    // has not been written since the student reached it.
    const bool written = run_files::Attempt(m_SaveFile, RunFile::Save, outcome, [&] {
        m_SaveFile.AdjustFilePtr();
        shown.Save(m_SaveFile, number);
        if (m_TempProblemFile.IsFileOpen() && !m_TempProblemFile.NewProb()) {
            CopyStoredProblemsAfterShown(problemSet, factory, names);
        }
    });
    if (!written) {
        // The file keeps the problems saved in it before the write that failed.
        m_SaveFile.Abandon();
    }
    return outcome;
}

void RunFiles::CopyStoredProblemsAfterShown(CTemplate& problemSet, const TemplateFactory& factory,
                                            CNameList* names) {
    // The student had gone back: the problems after the one on display are stored in the
    // temporary file only. The run ends now, so the temporary file and the set may move freely.
    // The answers the student gave move with each problem; nothing is answered here, so the
    // run's own tally is not touched.
    RunTally untouched;
    ProblemSession moved(untouched);
    int guard = std::max<int>(m_TempProblemFile.count(), 0) + 1;
    while (!m_TempProblemFile.LastProblem() && guard-- > 0) {
        m_TempProblemFile.GetNextProb();
        problemSet.NextTemplate();
        std::unique_ptr<TemplateClass> problem = factory ? factory(problemSet.ID()) : nullptr;
        if (!problem) {
            return;
        }
        moved.Start(std::move(problem), names, problemSet.ID());
        std::int16_t number = 0;
        if (!m_TempProblemFile.FileInProblemBinary(&moved, *moved.Template(), true, number)) {
            return;
        }
        moved.Save(m_SaveFile, number);
    }
}

MoveOutcome RunFiles::WriteBackAnswers(ProblemSession& shown, std::int16_t number) {
    MoveOutcome outcome;
    if (!m_ReviewFile.IsFileOpen() || !shown.Template()) {
        return outcome;
    }
    // In place, so the reviewed file keeps the answers given during the review; a problem the
    // student only looked at keeps its record byte for byte.
    m_ReviewFile.AdjustOpenFilePtr();
    if (!shown.Changed() || !run_files::Attempt(m_ReviewFile, RunFile::Review, outcome,
                                                [&] { shown.Save(m_ReviewFile, number); })) {
        m_ReviewFile.PassOverRecord();
    }
    return outcome;
}

// --- Stored problems and moving ---------------------------------------------------------------

bool RunFiles::LoadStoredProblem(ProblemSession& session, std::int16_t& number) {
    if (m_ReviewFile.IsFileOpen()) {
        return session.Load(m_ReviewFile, number);
    }
    TemplateClass* problem = session.Template();
    if (!m_TempProblemFile.IsFileOpen() || !problem) {
        return false;
    }
    return session.Load([this, &session, problem, &number] {
        if (m_SaveFile.IsFileOpen() && !m_SaveFile.NewProb()) {
            // Keeps the save file in step; its copy of the answer area is read and dropped.
            m_SaveFile.FileInProblemBinary(&session, *problem, true, number);
        }
        return m_TempProblemFile.FileInProblemBinary(&session, *problem, true, number);
    });
}

void RunFiles::PassOverStoredProblem(std::int16_t& number) {
    if (m_ReviewFile.IsFileOpen()) {
        m_ReviewFile.PassOverUnreadRecord(number);
        return;
    }
    if (!m_TempProblemFile.IsFileOpen()) {
        return;
    }
    if (m_SaveFile.IsFileOpen() && !m_SaveFile.NewProb()) {
        m_SaveFile.PassOverUnreadRecord(number);
    }
    m_TempProblemFile.PassOverUnreadRecord(number);
}

void RunFiles::Forward() {
    if (m_ReviewFile.IsFileOpen()) {
        m_ReviewFile.GetNextProb();
        return;
    }
    m_TempProblemFile.GetNextProb();
    if (m_SaveFile.IsFileOpen()) {
        m_SaveFile.GetNextProb();
    }
}

bool RunFiles::Back(bool saveTookShown) {
    if (m_ReviewFile.IsFileOpen()) {
        return m_ReviewFile.GetPrevProb();
    }
    if (m_TempProblemFile.GetPrevProb()) {
        if (m_SaveFile.IsFileOpen()) {
            m_SaveFile.GetPrevProb();
        }
        return true;
    }
    if (saveTookShown && m_SaveFile.IsFileOpen()) {
        // The problem just became the save file's last record: the save file now stands on it,
        // so writing it again rewrites it instead of adding it a second time.
        m_SaveFile.GetPrevProb();
    }
    return false;
}

bool RunFiles::ReadReviewRecordCode() {
    std::string code;
    return m_ReviewFile.ReadProblemFileFormName(code);
}

} // namespace marovin
