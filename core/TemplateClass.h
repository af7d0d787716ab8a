#pragma once

// The contract every problem template fulfils. A template object serves one problem: the
// problem window makes a new one through GetClassFromTemplate for every problem it shows.
//
// A new problem:   SetListObject, setTemplateId, InitForm, numAns, InitForVars, NumProbs,
//                  setProblemChoice (RandomChoiceNoRepeat), FormatForVars, GenerateQuestion,
//                  BuildAnswers, then FormatAnswer for each option.
// A stored one:    the same start, then FileInProblemBinary in place of InitForVars, NumProbs,
//                  the choice and BuildAnswers; then FormatForVars, GenerateQuestion and
//                  FormatAnswer for each option.
// A generated test sets the wording before InitForm. So InitForVars never depends on the
// wording, and FormatForVars rebuilds every display text from the numeric fields that
// InitForVars draws and the record restores. These orders are written once, in
// core/ProblemRunner, which every caller runs a problem through.

#include "core/CForVar.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace marovin {

class CFile;
class CNameList;
class EquationForm;
class ReferencePage;

class TemplateClass {
public:
    virtual ~TemplateClass() = default;

    // The class code that heads the problem's record in a problem file.
    virtual std::string Name() const = 0;
    virtual std::int16_t templateId() const = 0;
    // May change the answer count (two-option sub-topics).
    virtual void setTemplateId(std::int16_t aTemplateId) = 0;
    // Wordings of the current id, 2 or more.
    virtual std::int16_t NumProbs() const = 0;
    // Options shown, 2 or 4.
    virtual std::int16_t numAns() const = 0;
    virtual std::int16_t ProblemChoice() const = 0;
    virtual void setProblemChoice(std::int16_t probChoice) = 0;
    virtual std::int16_t CorrectIdx() const = 0;
    virtual void setCorrectIdx(std::int16_t anIndex) = 0;

    // The shared name tables, used for the names in the texts; not owned.
    virtual void SetListObject(CNameList* listObject) = 0;
    virtual void InitForm() = 0;
    virtual void InitForVars() = 0;
    virtual void FormatForVars() = 0;
    virtual std::string GenerateQuestion() = 0;
    virtual void BuildAnswers() = 0;
    virtual std::string FormatAnswer(std::int16_t objIndex) = 0;

    virtual void DisplayEquation(EquationForm& frm) = 0;
    virtual void SolveEquation(EquationForm& frm, std::vector<CForVar>& vars) = 0;
    // False makes the problem window enable its sidebar button again.
    virtual bool DisplayZavHelp(ReferencePage& frm) = 0;
    virtual bool DisplayZavText(ReferencePage& frm) = 0;

    // The template's block of a problem-file record, at the file's current position.
    virtual void FileOutProblemBinary(CFile& file) = 0;
    virtual void FileInProblemBinary(CFile& file) = 0;
};

// The eleven class codes, one blank between two: the codes a problem-file record may begin with.
const std::string& TemplateNameList();

// The template classes as the problem-file store (core/CFile) asks them about a record that no
// link reaches, which only its own class can measure: a new object of the class that serves
// `templateId`, or null when none does. The store learns from it whose class code a record bears
// whose first letter is not in yet, and whether a record that ends in an end mark is whole or cut
// short. The program sets it at start, since the core knows no class; unset, the store judges
// such records by their bytes alone.
using RecordClassMaker = std::function<std::unique_ptr<TemplateClass>(std::int16_t templateId)>;
void SetRecordClasses(RecordClassMaker maker);
const RecordClassMaker& RecordClasses();

// The wording to use: redraws `choice` (Int(n * Rnd()) + 1) while it and the template id equal
// the remembered pair, so two problems of one sub-topic in a row never share a wording; then
// remembers the pair. With n below 2 no other wording exists: the choice is kept.
std::int16_t RandomChoiceNoRepeat(std::int16_t n, std::int16_t choice, std::int16_t& lastChoice,
                                  std::int16_t templateId, std::int16_t& lastTemplateId);

} // namespace marovin
