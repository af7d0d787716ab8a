// The stored side of a problem: the answer-marker block that ends every record the window
// writes, reading a stored problem back from the run's problem file, and the hidden Save
// Problem button.

#include "frmProb.h"

#include "core/CFile.h"
#include "core/Globals.h"
#include "platform/Dialogs.h"
#include "widgets/frmDialog.h"

#include <QLabel>
#include <QRadioButton>

#include <cmath>
#include <string>

namespace marovin {
namespace {

constexpr std::int16_t kYes = -1;
constexpr std::int16_t kNo = 0;

std::int16_t Flag(bool value) {
    return value ? kYes : kNo;
}

// A stored colour is a whole colour value; anything else (a damaged block) is taken as black
// rather than turned into a colour that never was.
std::int32_t ColourFromStored(double stored) {
    const double rounded = std::round(stored);
    if (!(rounded >= 0.0 && rounded <= 16777215.0)) {
        return 0;
    }
    return static_cast<std::int32_t>(rounded);
}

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
    const std::int16_t n = m_Template ? m_Template->numAns() : 0;
    for (std::int16_t a = 0; a < n; ++a) {
        if (a >= kMaxAnswers) {
            // No control stands behind it: an answer the window never showed.
            for (int k = 0; k < 4; ++k) {
                file.PutInteger(kNo);
            }
            file.PutDouble(0.0);
            continue;
        }
        const auto i = static_cast<std::size_t>(a);
        file.PutInteger(Flag(!m_picCorrect[i]->isHidden()));
        file.PutInteger(Flag(!m_picIncorrect[i]->isHidden()));
        file.PutInteger(Flag(m_optAnswer[i]->isChecked()));
        file.PutInteger(Flag(m_lblAnswer[i]->font().bold()));
        file.PutDouble(static_cast<double>(m_answerColour[i]));
    }
    for (const QLabel* label : m_lblResult) {
        file.PutInteger(Flag(!label->isHidden()));
    }
}

void frmProb::FileInFormState(CFile& file, bool setState) {
    // The whole block is read whatever is applied, so the file stays on the record's end mark.
    const std::int16_t n = m_Template ? m_Template->numAns() : 0;
    for (std::int16_t a = 0; a < n; ++a) {
        const bool correct = file.GetInteger() != 0;
        const bool incorrect = file.GetInteger() != 0;
        const bool selected = file.GetInteger() != 0;
        const bool bold = file.GetInteger() != 0;
        const double colour = file.GetDouble();
        if (!setState || a >= kMaxAnswers) {
            continue;
        }
        const auto i = static_cast<std::size_t>(a);
        m_picCorrect[i]->setVisible(correct);
        m_picIncorrect[i]->setVisible(incorrect);
        // Selecting from code raises no click, so the restored answer is not scored again and
        // the student's next real click is scored as usual.
        SetSelected(i, selected);
        SetBold(i, bold);
        SetAnswerColour(i, ColourFromStored(colour));
    }
    for (QLabel* label : m_lblResult) {
        const bool visible = file.GetInteger() != 0;
        if (setState) {
            label->setVisible(visible);
        }
    }
    // The save file's numbering is its own; the number shown is the run's.
    if (&file != &G().SaveFile) {
        m_lblNumber->setText(QString::number(G().ProblemNumber));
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
    if (g.ReviewFile.IsFileOpen()) {
        if (!g.ReviewFile.FileInProblemBinary(this, *m_Template, true, g.ProblemNumber)) {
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
        g.SaveFile.FileInProblemBinary(this, *m_Template, true, g.ProblemNumber);
    }
    if (!g.TempProblemFile.FileInProblemBinary(this, *m_Template, true, g.ProblemNumber)) {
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
    if (!save.IsFileOpen() || !m_Template) {
        return;
    }
    save.AdjustFilePtr();
    save.FileOutProblemBinary(this, *m_Template, G().ProblemNumber);
}

} // namespace marovin
