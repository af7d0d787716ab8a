// The stored side of a problem: drawing a stored problem read back from the run's files (its
// answer-marker block is read and written by the session), and the hidden Save Problem button.

#include "practice/frmProb.h"

#include "core/CFile.h"
#include "core/Globals.h"
#include "platform/Dialogs.h"
#include "widgets/frmDialog.h"

#include <QLabel>
#include <QRadioButton>

#include <string>

namespace marovin {

namespace frm_prob_state {
namespace {

// A damaged record is passed over with an empty problem area; the student hears why. In a
// review the set's cursor counts the records, so it names the one passed over.
void SayRecordDamaged() {
    const Globals& g = G();
    if (g.Files.Reviewing()) {
        MsgBox("Problem " + std::to_string(g.ProblemList.cursor() + 1) + " of the file '" +
                   g.Files.ReviewFile().title() + "' contains invalid data and cannot be shown.",
               MsgButtons::Ok, MsgIcon::Exclamation);
        return;
    }
    MsgBox("This stored problem contains invalid data and cannot be shown.", MsgButtons::Ok,
           MsgIcon::Exclamation);
}

} // namespace
} // namespace frm_prob_state

bool frmProb::LoadStoredProblem() {
    Globals& g = G();
    ProblemSession& session = Current();
    if (!g.Files.Reviewing() && !g.Files.TempProblemFile().IsFileOpen()) {
        return session.Load([] {
            ZavMsgNotice(QStringLiteral("Error"), QStringLiteral("Encountered Error #18"),
                         kZavButtonsOk, 312, kZavIconExclamation);
            return true;
        });
    }
    const bool whole = g.Files.LoadStoredProblem(session, g.ProblemNumber);
    // With the run's number; a damaged record's answers go with it before the message, so that
    // nothing of it (a "Correct", a marker, a chosen option) stands behind the message.
    session.setNumber(g.ProblemNumber);
    ShowNumber();
    if (!whole) {
        session.ResetAnswers();
    }
    DrawAnswerArea();
    if (!whole) {
        frm_prob_state::SayRecordDamaged();
    }
    return whole;
}

void frmProb::PressSaveProblem() {
    const MoveOutcome saved = G().Files.SaveToSaveFile(Current(), G().ProblemNumber);
    if (const FileFailure* failure = saved.Failure(RunFile::Save)) {
        // Undone in the file, which keeps every problem saved in it before.
        MsgBox("This problem cannot be saved in the file '" + failure->title +
                   "': " + failure->reason + ".",
               MsgButtons::Ok, MsgIcon::Exclamation);
    }
}

} // namespace marovin
