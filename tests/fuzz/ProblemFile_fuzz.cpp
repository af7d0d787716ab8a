// libFuzzer target: a problem file of arbitrary bytes is reviewed record by record (each problem
// shown as the window shows it), written back, and appended to. Whatever the bytes, nothing may
// crash, hang or trip a sanitizer.

#include "core/AnswerMarkers.h"
#include "core/CFile.h"
#include "platform/TempFile.h"
#include "templates/GetClassFromTemplate.h"

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <memory>

namespace {

using namespace marovin;

// Reads a block the way template classes do (numbers, texts, answer texts) for ids that no
// class of the program serves yet.
class GenericTemplate final : public TemplateClass {
public:
    std::string Name() const override { return "DCF"; }
    std::int16_t templateId() const override { return m_id; }
    void setTemplateId(std::int16_t id) override { m_id = id; }
    std::int16_t NumProbs() const override { return 2; }
    std::int16_t numAns() const override { return 4; }
    std::int16_t ProblemChoice() const override { return m_choice; }
    void setProblemChoice(std::int16_t choice) override { m_choice = choice; }
    std::int16_t CorrectIdx() const override { return m_correct; }
    void setCorrectIdx(std::int16_t index) override { m_correct = index; }
    void SetListObject(CNameList*) override {}
    void InitForm() override {}
    void InitForVars() override {}
    void FormatForVars() override {}
    std::string GenerateQuestion() override { return m_text; }
    void BuildAnswers() override {}
    std::string FormatAnswer(std::int16_t i) override { return m_answers[i & 3]; }
    void DisplayEquation(EquationForm&) override {}
    void SolveEquation(EquationForm&, std::vector<CForVar>&) override {}
    bool DisplayZavHelp(ReferencePage&) override { return true; }
    bool DisplayZavText(ReferencePage&) override { return true; }
    void FileOutProblemBinary(CFile& file) override {
        file.PutInteger(m_id);
        file.PutSingle(m_value);
        file.FileOutStringBinary(m_text);
        file.PutInteger(m_choice);
        file.PutInteger(m_correct);
        for (const std::string& a : m_answers) {
            file.FileOutStringBinary(a);
        }
    }
    void FileInProblemBinary(CFile& file) override {
        m_id = file.GetInteger();
        m_value = file.GetSingle();
        m_text = file.FileInStringBinary();
        m_choice = file.GetInteger();
        m_correct = file.GetInteger();
        for (std::string& a : m_answers) {
            a = file.FileInStringBinary();
        }
    }

private:
    std::int16_t m_id = 0;
    std::int16_t m_choice = 1;
    std::int16_t m_correct = 0;
    float m_value = 0;
    std::string m_text;
    std::string m_answers[4];
};

class Markers final : public AnswerMarkers {
public:
    void FileOutFormState(CFile& file) override {
        for (int i = 0; i < 4 * 4 + 3; ++i) {
            file.PutInteger(0);
        }
    }
    void FileInFormState(CFile& file, bool) override {
        for (int i = 0; i < 4; ++i) {
            file.GetInteger();
            file.GetInteger();
            file.GetInteger();
            file.GetInteger();
            file.GetDouble();
        }
        file.GetInteger();
        file.GetInteger();
        file.GetInteger();
    }
};

std::unique_ptr<TemplateClass> TemplateFor(std::int16_t id) {
    if (auto t = GetClassFromTemplate(id)) {
        return t;
    }
    return std::make_unique<GenericTemplate>();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::filesystem::path path = CreateTempFile("zfz");
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    Markers window;
    {
        CFile review;
        review.setName(path.string());
        review.setWarning(false);
        CTemplate ids;
        if (review.OpenFileReview(ids)) {
            std::string code;
            std::int16_t number = 0;
            for (std::int16_t i = 0; i < ids.count() && review.ReadProblemFileFormName(code); ++i) {
                auto problem = TemplateFor(ids.GetTemplateID(i));
                problem->setTemplateId(ids.GetTemplateID(i));
                if (review.FileInProblemBinary(&window, *problem, true, number)) {
                    // Whatever numbers the block held, the problem is shown as the window
                    // shows it.
                    problem->FormatForVars();
                    problem->GenerateQuestion();
                    for (std::int16_t a = 0; a < problem->numAns(); ++a) {
                        problem->FormatAnswer(a);
                    }
                }
                review.AdjustOpenFilePtr();
                review.FileOutProblemBinary(&window, *problem, number);
                review.GetNextProb();
            }
            review.CloseFile();
        }
    }
    {
        CFile save;
        save.setName(path.string());
        save.setWarning(false);
        if (save.OpenFileSave()) {
            GenericTemplate problem;
            save.FileOutProblemBinary(&window, problem, 1);
            save.CloseFile();
        }
    }
    return 0;
}
