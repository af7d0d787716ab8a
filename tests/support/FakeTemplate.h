#pragma once

// Stand-in templates. StubTemplate answers every call of the interface with nothing, so a test's
// own template overrides only what its test is about. FakeTemplate has a small, known record
// block, for the problem-file tests: the template id and one text. Its fields are public so a
// test can set what is written and see what was read.

#include "core/CFile.h"
#include "core/TemplateClass.h"
#include "support/Fakes.h"
#include "support/Openings.h"

#include <memory>
#include <string>
#include <vector>

namespace marovin::test {

class StubTemplate : public TemplateClass {
public:
    std::string Name() const override { return "DCF"; }
    std::int16_t templateId() const override { return 1; }
    void setTemplateId(std::int16_t) override {}
    std::int16_t NumProbs() const override { return 2; }
    std::int16_t numAns() const override { return 4; }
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
    bool DisplayZavHelp(ReferencePage&) override { return true; }
    bool DisplayZavText(ReferencePage&) override { return true; }
    void FileOutProblemBinary(CFile&) override {}
    void FileInProblemBinary(CFile&) override {}
};

class FakeTemplate : public StubTemplate {
public:
    FakeTemplate(std::int16_t templateIdValue = 1500, std::string textValue = "",
                 std::int16_t answerCount = 4)
        : id(templateIdValue), text(std::move(textValue)), answers(answerCount) {}

    std::string Name() const override { return code; }
    std::int16_t templateId() const override { return id; }
    void setTemplateId(std::int16_t aTemplateId) override { id = aTemplateId; }
    std::int16_t numAns() const override { return answers; }
    std::string GenerateQuestion() override { return text; }

    void FileOutProblemBinary(CFile& file) override {
        file.PutInteger(id);
        file.FileOutStringBinary(text);
    }
    void FileInProblemBinary(CFile& file) override {
        id = file.GetInteger();
        text = file.FileInStringBinary();
    }

    std::string code = "DCF";
    std::int16_t id;
    std::string text;
    std::int16_t answers;
};

// The texts of a file's fake-template records in file order, read through a handle of their own,
// as a review's check and a printed copy read a file; none when the file is refused.
inline std::vector<std::string> RecordTexts(const std::string& path) {
    std::vector<std::string> texts;
    WalkReview(path, [&texts](CFile& review, std::int32_t, std::int16_t, const std::string&) {
        FakeTemplate problem;
        std::int16_t number = 0;
        review.FileInProblemBinary(nullptr, problem, false, number);
        texts.push_back(problem.text);
    });
    return texts;
}

// What a review shows of a file of fake-template records, as the problem window walks it: each
// record's text, or "damaged" for one it reads as damaged; none when the file is refused.
inline std::vector<std::string> ShownTexts(const std::string& path) {
    std::vector<std::string> shown;
    WalkReview(path, [&shown](CFile& review, std::int32_t, std::int16_t, const std::string& code) {
        FakeTemplate problem;
        problem.code = code;
        RecordingAnswerMarkers window;
        std::int16_t number = 0;
        shown.push_back(review.FileInProblemBinary(&window, problem, true, number) ? problem.text
                                                                                   : "damaged");
        review.GetNextProb();
    });
    return shown;
}

// A save file at `path` of records holding `texts` under the class code `code`, none of them
// answered, as a run of those problems saves them; false when the file cannot be opened for
// saving.
inline bool WriteSaveFile(const std::string& path, const std::vector<std::string>& texts,
                          const std::string& code = "DCF") {
    CFile save;
    save.setName(path);
    if (!save.OpenFileSave()) {
        return false;
    }
    for (const std::string& text : texts) {
        RecordingAnswerMarkers unanswered;
        FakeTemplate problem(1500, text);
        problem.code = code;
        save.FileOutProblemBinary(&unanswered, problem, 1);
    }
    save.CloseFile();
    return true;
}

// The record classes of a program whose one class is the fake template, under `code`: a writing
// opening asks them about the records no link reaches, as it asks the program's classes. Set
// while the object lives.
class FakeRecordClasses {
public:
    explicit FakeRecordClasses(std::string code = "DCF") {
        SetRecordClasses([code](std::int16_t id) -> std::unique_ptr<TemplateClass> {
            auto problem = std::make_unique<FakeTemplate>(id);
            problem->code = code;
            return problem;
        });
    }
    ~FakeRecordClasses() { SetRecordClasses(nullptr); }
    FakeRecordClasses(const FakeRecordClasses&) = delete;
    FakeRecordClasses& operator=(const FakeRecordClasses&) = delete;
};

} // namespace marovin::test
