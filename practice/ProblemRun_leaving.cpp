// Leaving the run: Prev Form and the window's close, File > Exit, the end of the program, and a
// run whose own file failed. Each way out asks what it must first (closing a review, saving the
// new problems that no file holds) and never loses what the student did: the problem on display
// reaches the open file before the run ends. A test ends with its summary, without a question.

#include "practice/ProblemRun.h"

#include "core/Globals.h"
#include "platform/Dialogs.h"
#include "shell/ShellCommands.h"
#include "shell/frmMain.h"
#include "widgets/FormServices.h"

namespace marovin {

bool ProblemRun::HasUnsavedProblems() const {
    const Globals& g = G();
    if (m_ended || IsReviewRun() || g.Files.SaveFile().IsFileOpen() ||
        g.runMode != RunMode::Practice) {
        return false;
    }
    // Every new problem the run has left unsaved counts, answered or only looked at: the student
    // decides whether it is kept.
    if (g.NewProblemCount > 0) {
        return true;
    }
    const frmProb* window = m_window;
    return window && window->ProbTemplate() && g.Files.AtNewProblem() &&
           m_state->Current().Scored();
}

bool ProblemRun::QuitProblems() {
    if (m_ended) {
        return true;
    }
    Globals& g = G();
    if (IsReviewRun()) {
        if (MsgBox("You are about to close the review file '" + g.Files.ReviewFile().Name() +
                       "'.  Do you wish to proceed?",
                   MsgButtons::YesNo, MsgIcon::Question) != MsgResult::Yes) {
            return false;
        }
        // The answers given to the problem on display reach the reviewed file too.
        SaveProblemState();
        g.Files.CloseReviewFile();
        RefreshFileState(m_main);
        UnloadFormsLoadedFromMe(m_window);
        EndProblemSession();
        return true;
    }
    if (HasUnsavedProblems() && !AskSaveBeforeExit()) {
        return false;
    }
    UnloadFormsLoadedFromMe(m_window);
    g.Files.ReleaseSaveFile();
    EndProblemSession();
    return true;
}

bool ProblemRun::ExitRun() {
    if (m_ended) {
        return true;
    }
    Globals& g = G();
    if (HasUnsavedProblems()) {
        if (!AskSaveBeforeExit()) {
            return false;
        }
        // A file chosen now holds the whole run already; Exit closes it as it closes any file.
        if (g.Files.SaveFile().IsFileOpen() && m_services.commands) {
            m_services.commands->CloseProblemFile(m_window, false);
        }
    } else if ((IsReviewRun() || g.Files.SaveFile().IsFileOpen()) && m_services.commands) {
        m_services.commands->CloseProblemFile(m_window, true);
    }
    EndProblemSession();
    return true;
}

bool ProblemRun::LeaveForProgramEnd(const std::function<bool()>& askExit) {
    if (TestGoingOn()) {
        // The summary comes before the end, so that the results can still be mailed or printed.
        if (!askExit()) {
            return false;
        }
        SaveProblemState();
        EndProblemSession();
        return true;
    }
    // The program's own question comes first. New problems that no file holds would go with the
    // run's temporary file, so once the student means to exit they are offered the save file
    // that leaving the run offers; Cancel there keeps the program and the run as they were.
    if (!askExit()) {
        return false;
    }
    if (HasUnsavedProblems()) {
        return AskSaveBeforeExit();
    }
    // Leaving the problem on display is when it is written; a reviewed file has its answers
    // already, as they were given.
    if (!m_ended && !IsReviewRun() && G().Files.SaveFile().IsFileOpen()) {
        SaveProblemState();
    }
    return true;
}

void ProblemRun::EndAfterWriteFailure() {
    if (m_ended) {
        return;
    }
    if (HasUnsavedProblems()) {
        AskSaveBeforeExit();
    }
    UnloadFormsLoadedFromMe(m_window);
    G().Files.ReleaseSaveFile();
    EndProblemSession();
}

bool ProblemRun::TestGoingOn() const {
    return !m_ended && G().runMode == RunMode::Test;
}

bool ProblemRun::AskSaveBeforeExit() {
    switch (MsgBox("Save file before exiting?", MsgButtons::YesNoCancel, MsgIcon::Question)) {
    case MsgResult::Yes:
        if (m_services.commands && m_services.commands->OpenSaveFile(m_window, 1)) {
            CompleteSaveFile();
            if (m_window) {
                m_window->ShowSaveCount();
            }
        }
        return G().Files.SaveFile().IsFileOpen();
    case MsgResult::No:
        return true;
    default:
        return false;
    }
}

} // namespace marovin
