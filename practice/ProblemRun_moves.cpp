// Moving through the run: Next and Previous, passing over a problem that cannot be shown, and
// skipping to the last record. The problem on display is written before the run leaves it, and
// the run's files and the problem set move together, one record an id; the questions at the end
// of the set come before anything is written or moved.

#include "practice/ProblemRun.h"

#include "core/Globals.h"
#include "platform/Dialogs.h"
#include "shell/frmMain.h"
#include "widgets/FormServices.h"

#include <algorithm>
#include <limits>

namespace marovin {

void ProblemRun::PassOver() {
    if (m_movingBack) {
        ProbPrev();
    } else {
        ProbNext();
    }
}

void ProblemRun::ProbNext() {
    frmProb* window = m_window;
    if (!window || m_ended) {
        return;
    }
    m_movingBack = false;
    Globals& g = G();
    if (IsReviewRun()) {
        if (g.Files.ReviewFile().LastProblem()) {
            MsgBox("This is the last problem in the review file.", MsgButtons::Ok,
                   MsgIcon::Information);
            return;
        }
        SaveProblemState();
        UnloadFormsLoadedFromMe(window);
        g.Files.Forward();
        g.ProblemList.NextTemplate();
        ShowReviewProblem();
        return;
    }

    const bool endOfSet = g.ProblemList.IsLastTemplate();
    // A test always ends through its question, with or without a save file. The questions come
    // before anything is written or moved, so a student who stays finds the files, the problem
    // set and the problem exactly as they were.
    if (endOfSet && g.runMode == RunMode::Test) {
        if (MsgBox(
                "This is the last problem in the test.  Do you wish to stop taking the test?  "
                "Click 'Yes' to quit the test and see a test summary or click 'No' to review the "
                "test.",
                MsgButtons::YesNo, MsgIcon::Question) == MsgResult::Yes) {
            if (!SaveProblemState()) {
                EndAfterWriteFailure();
                return;
            }
            QuitProblems();
        }
        return;
    }
    if (endOfSet && !g.Files.SaveFile().IsFileOpen()) {
        if (MsgBox("You have already attempted all problems from the exercise you originally "
                   "selected.  Click 'Yes' to allow Marovin to generate additional problems from "
                   "the same selection, or click 'No' to go back to the sub-topics selection "
                   "screen.",
                   MsgButtons::YesNo, MsgIcon::Question) != MsgResult::Yes) {
            QuitProblems();
            return;
        }
    }

    if (!SaveProblemState()) {
        EndAfterWriteFailure();
        return;
    }
    UnloadFormsLoadedFromMe(window);
    g.Files.Forward();
    // Past the last id the set starts again, so new problems follow from the same selection.
    g.ProblemList.NextTemplate();
    if (g.Files.TempProblemFile().NewProb() &&
        g.ProblemNumber < std::numeric_limits<std::int16_t>::max()) {
        ++g.ProblemNumber;
    }
    window->ShowProblem();
}

void ProblemRun::ProbPrev() {
    frmProb* window = m_window;
    if (!window || m_ended) {
        return;
    }
    m_movingBack = true;
    Globals& g = G();
    // The save file takes the problem on display as its new last record.
    const bool saveTakesShown = g.Files.SaveFile().IsFileOpen() && g.Files.SaveFile().NewProb();
    if (!SaveProblemState()) {
        EndAfterWriteFailure();
        return;
    }
    const bool reviewing = IsReviewRun();
    if (!reviewing && !g.Files.TempProblemFile().IsFileOpen()) {
        return;
    }
    if (g.Files.Back(saveTakesShown)) {
        UnloadFormsLoadedFromMe(window);
        g.ProblemList.PrevTemplate();
        if (reviewing) {
            ShowReviewProblem();
        } else {
            window->ShowProblem();
        }
        return;
    }
    MsgBox("No more previous problems.", MsgButtons::Ok, MsgIcon::Information);
    if (reviewing) {
        return;
    }
    if (g.runMode == RunMode::Practitioner) {
        ShowWorksheet(window);
        if (m_window) {
            MinimiseWindow(m_window);
        }
    } else {
        RefreshFileState(m_main);
        window->ShowSaveCount();
    }
}

void ProblemRun::ShowReviewProblem() {
    frmProb* window = m_window;
    if (!window) {
        return;
    }
    if (G().Files.ReadReviewRecordCode()) {
        window->ShowProblem();
        return;
    }
    MsgBox("End of file", MsgButtons::Ok);
    QuitProblems();
}

void ProblemRun::SkipToLastProblem() {
    Globals& g = G();
    // Each step moves one record forward; a step that ends the run or does not move (the
    // student stayed at an end-of-set question) ends the skip as well.
    int steps = std::max<int>(g.Files.WalkedFile().count(), 0) + 2;
    while (!m_ended && m_window && !g.Files.WalkedFile().LastProblem() &&
           g.Files.WalkedFile().IsFileOpen() && steps-- > 0) {
        const CFile& file = g.Files.WalkedFile();
        const std::int32_t position = file.Position();
        const std::int16_t cursor = g.ProblemList.cursor();
        ProbNext();
        if (m_ended || !m_window || !file.IsFileOpen()) {
            return;
        }
        if (file.Position() == position && g.ProblemList.cursor() == cursor) {
            return;
        }
    }
}

} // namespace marovin
