// The stored side of a problem: the window's side of the answer-marker block (kept and written
// by the session), reading a stored problem back from the run's problem file, and the hidden
// Save Problem button.

#include "frmProb.h"

#include "core/CFile.h"
#include "core/Globals.h"
#include "platform/Dialogs.h"
#include "platform/MarovinError.h"
#include "widgets/frmDialog.h"

#include <QLabel>
#include <QRadioButton>

#include <string>

namespace marovin {
namespace {

// Reads nothing of a template block, for a record whose id no class serves: the file then finds
// the record's end through its chain and stands on the next record.
class UnreadableBlock final : public TemplateClass {
public:
    std::string Name() const override { return {}; }
    std::int16_t templateId() const override { return 0; }
    void setTemplateId(std::int16_t) override {}
    std::int16_t NumProbs() const override { return 2; }
    std::int16_t numAns() const override { return frmProb::kMaxAnswers; }
    std::int16_t ProblemChoice() const override { return 1; }
    void setProblemChoice(std::int16_t) override {}
    std::int16_t CorrectIdx() const override { return 0; }
    void setCorrectIdx(std::int16_t) override {}
    void SetListObject(CNameList*) override {}
    void InitForm() override {}
    void InitForVars() override {}
    void FormatForVars() override {}
    std::string GenerateQuestion() override { return {}; }
    void BuildAnswers() override {}
    std::string FormatAnswer(std::int16_t) override { return {}; }
    void DisplayEquation(EquationForm&) override {}
    void SolveEquation(EquationForm&, std::vector<CForVar>&) override {}
    bool DisplayZavHelp(ReferencePage&) override { return false; }
    bool DisplayZavText(ReferencePage&) override { return false; }
    void FileOutProblemBinary(CFile&) override {}
    void FileInProblemBinary(CFile&) override {}
};

} // namespace

void frmProb::FileOutFormState(CFile& file) {
    Current().FileOutFormState(file);
}

void frmProb::FileInFormState(CFile& file, bool setState) {
    Current().FileInFormState(file, setState);
    if (setState) {
        DrawAnswerArea();
    }
    // The save file's numbering is its own; the number shown is the run's.
    if (&file != &G().SaveFile) {
        Current().setNumber(G().ProblemNumber);
        ShowNumber();
    }
}

namespace {

// A damaged record is passed over with an empty problem area; the student hears why. In a
// review the set's cursor counts the records, so it names the one passed over.
void SayRecordDamaged(const CFile& file) {
    const Globals& g = G();
    if (&file == &g.ReviewFile) {
        MsgBox("Problem " + std::to_string(g.ProblemList.cursor() + 1) + " of the file '" +
                   file.title() + "' contains invalid data and cannot be shown.",
               MsgButtons::Ok, MsgIcon::Exclamation);
        return;
    }
    MsgBox("This stored problem contains invalid data and cannot be shown.", MsgButtons::Ok,
           MsgIcon::Exclamation);
}

} // namespace

frmProb::StoredRead frmProb::LoadProblemFromFile() {
    Globals& g = G();
    ProblemSession& session = Current();
    TemplateClass& problem = *session.Template();
    // The session reads the answer-marker block through the window, which draws it with the
    // run's number.
    const auto read = [this, &problem](CFile& file) {
        return file.FileInProblemBinary(this, problem, true, G().ProblemNumber);
    };
    if (g.ReviewFile.IsFileOpen()) {
        if (!read(g.ReviewFile)) {
            SayRecordDamaged(g.ReviewFile);
            return StoredRead::Damaged;
        }
        return StoredRead::Read;
    }
    if (!g.TempProblemFile.IsFileOpen()) {
        ZavMsgNotice(QStringLiteral("Error"), QStringLiteral("Encountered Error #18"),
                     kZavButtonsOk, 312, kZavIconExclamation);
        return StoredRead::NothingRead;
    }
    if (g.SaveFile.IsFileOpen() && !g.SaveFile.NewProb()) {
        // Keeps the save file in step; its copy of the answer area is read and dropped.
        g.SaveFile.FileInProblemBinary(&session, problem, true, g.ProblemNumber);
    }
    if (!read(g.TempProblemFile)) {
        SayRecordDamaged(g.TempProblemFile);
        return StoredRead::Damaged;
    }
    return StoredRead::Read;
}

void frmProb::PassOverStoredRecord() {
    Globals& g = G();
    UnreadableBlock block;
    if (g.ReviewFile.IsFileOpen()) {
        g.ReviewFile.FileInProblemBinary(nullptr, block, false, g.ProblemNumber);
        return;
    }
    if (!g.TempProblemFile.IsFileOpen()) {
        return;
    }
    if (g.SaveFile.IsFileOpen() && !g.SaveFile.NewProb()) {
        g.SaveFile.FileInProblemBinary(nullptr, block, false, g.ProblemNumber);
    }
    g.TempProblemFile.FileInProblemBinary(nullptr, block, false, g.ProblemNumber);
}

void frmProb::PressSaveProblem() {
    CFile& save = G().SaveFile;
    if (!save.IsFileOpen() || !ProbTemplate()) {
        return;
    }
    try {
        save.AdjustFilePtr();
        Current().Save(save, G().ProblemNumber);
    } catch (const MarovinError& failure) {
        // Undone in the file, which keeps every problem saved in it before.
        MsgBox("This problem cannot be saved in the file '" + save.title() +
                   "': " + (failure.reason() ? failure.reason().message() : failure.what()) + ".",
               MsgButtons::Ok, MsgIcon::Exclamation);
    }
}

} // namespace marovin
