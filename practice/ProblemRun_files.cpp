// The run's side of the moves between its problem files (core/RunFiles): the problem on display
// written as the student leaves it, and the save file completed at the run's end. The files do
// the moves; here a failure becomes the box that names the file, the system's reason and what the
// file keeps.

#include "practice/ProblemRun.h"

#include "core/Globals.h"
#include "platform/Dialogs.h"
#include "shell/frmMain.h"
#include "widgets/FormServices.h"

#include <limits>
#include <string>

namespace marovin {
namespace problem_run_files {
namespace {

// "1 problem", "3 problems".
std::string Problems(std::int16_t count) {
    return std::to_string(count) + (count == 1 ? " problem" : " problems");
}

// What a save file that failed still holds (`closed`: and that the run closed it): the problems
// `saved` before the write that failed, unless another file has taken its name, which holds none
// of them.
std::string WhatTheFileKeeps(const FileFailure& failure, bool closed, const std::string& saved) {
    if (failure.replaced) {
        return std::string(closed ? "  The file is closed: another" : "  Another") +
               " file has taken its name, and holds none of the problems " + saved + ".";
    }
    return std::string(closed ? "  The file is closed and keeps the " : "  The file keeps the ") +
           Problems(failure.kept) + " " + saved + ".";
}

void SayFailure(const std::string& text) {
    MsgBox(text, MsgButtons::Ok, MsgIcon::Exclamation);
}

} // namespace
} // namespace problem_run_files

bool ProblemRun::SaveProblemState() {
    frmProb* window = m_window;
    if (!window || !window->ProbTemplate()) {
        return true; // an empty problem area has nothing to write
    }
    Globals& g = G();
    ProblemSession& shown = m_state->Current();
    if (IsReviewRun()) {
        const MoveOutcome written = g.Files.WriteBackAnswers(shown, g.ProblemNumber);
        if (const FileFailure* failure = written.Failure(RunFile::Review)) {
            problem_run_files::SayFailure(
                "The answers to this problem cannot be written into the file '" + failure->title +
                "': " + failure->reason + ".  The file keeps the answers given before.");
        }
        return true;
    }
    if (!g.Files.SaveFile().IsFileOpen() && g.runMode != RunMode::Test) {
        CountNewProblem();
    }
    const MoveOutcome saved = g.Files.SaveProblem(shown, g.ProblemNumber);
    if (const FileFailure* failure = saved.Failure(RunFile::Save)) {
        // The run goes on without the save file, as after File > Close.
        RefreshFileState(m_main);
        problem_run_files::SayFailure(
            "This problem cannot be saved in the file '" + failure->title +
            "': " + failure->reason + "." +
            problem_run_files::WhatTheFileKeeps(*failure, true, "saved in it before"));
    }
    if (const FileFailure* failure = saved.Failure(RunFile::Temporary)) {
        problem_run_files::SayFailure("This problem cannot be written to the temporary file '" +
                                      failure->name + "': " + failure->reason +
                                      ".  The run ends here.");
        return false;
    }
    return true;
}

void ProblemRun::CountNewProblem() {
    Globals& g = G();
    if (!g.Files.SaveFile().IsFileOpen() && g.Files.TempProblemFile().NewProb() &&
        g.NewProblemCount < std::numeric_limits<std::int16_t>::max()) {
        ++g.NewProblemCount;
    }
}

void ProblemRun::CompleteSaveFile() {
    if (!m_window) {
        return;
    }
    Globals& g = G();
    const MoveOutcome completed =
        g.Files.CompleteSaveFile(m_state->Current(), g.ProblemNumber, g.ProblemList,
                                 m_services.templateFactory, &g.NameList());
    if (const FileFailure* failure = completed.Failure(RunFile::Save)) {
        problem_run_files::SayFailure(
            "The problems cannot all be saved in the file '" + failure->title +
            "': " + failure->reason + "." +
            problem_run_files::WhatTheFileKeeps(*failure, false, "saved in it"));
    }
}

} // namespace marovin
