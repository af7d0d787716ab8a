#include "practice/TextExport.h"

#include "core/CFile.h"
#include "core/CTemplate.h"
#include "core/Globals.h"
#include "platform/Numbers.h"
#include "platform/Random.h"
#include "support/Fakes.h"
#include "support/MarovinTest.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace marovin::test {
namespace {

constexpr std::int16_t kFour = 9001; // a template with four options
constexpr std::int16_t kTwo = 9002;  // a Buy-or-Sell kind with two

// A template whose text shows everything it was given: its id, its wording and the one value it
// draws. The correct option follows from the value, so the answer lines can be worked out by
// hand from the draws.
class ExportTemplate final : public TemplateClass {
public:
    ExportTemplate(std::int16_t templateIdValue, std::vector<std::string>* log)
        : id(templateIdValue), calls(log) {}

    std::string Name() const override { return "DCF"; }
    std::int16_t templateId() const override { return id; }
    void setTemplateId(std::int16_t aTemplateId) override { id = aTemplateId; }
    std::int16_t NumProbs() const override { return 2; }
    std::int16_t numAns() const override { return id == kTwo ? 2 : 4; }
    std::int16_t ProblemChoice() const override { return choice; }
    void setProblemChoice(std::int16_t probChoice) override {
        Log("ProblemChoice " + std::to_string(probChoice));
        choice = probChoice;
    }
    std::int16_t CorrectIdx() const override { return correct; }
    void setCorrectIdx(std::int16_t anIndex) override { correct = anIndex; }
    void SetListObject(CNameList*) override {}
    void InitForm() override { Log("InitForm"); }
    void InitForVars() override {
        Log("InitForVars");
        value = static_cast<std::int16_t>(Int(Rnd() * 1000.0f));
    }
    void FormatForVars() override { Log("FormatForVars"); }
    std::string GenerateQuestion() override {
        return "Template " + std::to_string(id) + " wording " + std::to_string(choice) +
               "\r\nvalue " + std::to_string(value);
    }
    void BuildAnswers() override {
        Log("BuildAnswers");
        correct = static_cast<std::int16_t>(value % numAns());
    }
    std::string FormatAnswer(std::int16_t k) override { return "$" + std::to_string(value + k); }
    void DisplayEquation(EquationForm&) override {}
    void SolveEquation(EquationForm&, std::vector<CForVar>&) override {}
    bool DisplayZavHelp(ReferencePage&) override { return true; }
    bool DisplayZavText(ReferencePage&) override { return true; }
    // Every template's block begins with its id.
    void FileOutProblemBinary(CFile& file) override {
        file.PutInteger(id);
        file.PutInteger(choice);
        file.PutInteger(value);
        file.PutInteger(correct);
    }
    void FileInProblemBinary(CFile& file) override {
        id = file.GetInteger();
        choice = file.GetInteger();
        value = file.GetInteger();
        correct = file.GetInteger();
    }

    std::int16_t id;
    std::int16_t choice = 0;
    std::int16_t value = 0;
    std::int16_t correct = 0;

private:
    void Log(const std::string& call) {
        if (calls) {
            calls->push_back(call);
        }
    }
    std::vector<std::string>* calls;
};

// One problem as the template above writes it.
struct Stored {
    std::int16_t id;
    std::int16_t choice;
    std::int16_t value;
};

std::string Question(std::int16_t id, std::int16_t choice, std::int16_t value) {
    return "Template " + std::to_string(id) + " wording " + std::to_string(choice) + "\r\nvalue " +
           std::to_string(value);
}

class TextExportTest : public MarovinTest {
protected:
    TextExportTest() {
        factory = [this](std::int16_t id) -> std::unique_ptr<TemplateClass> {
            ++made;
            if (id != kFour && id != kTwo) {
                MsgBox("no class for " + std::to_string(id));
                return nullptr;
            }
            return std::make_unique<ExportTemplate>(id, &calls);
        };
    }
    ~TextExportTest() override {
        if (run.IsFileOpen()) {
            run.CloseFile();
        }
        // The working copies were registered for deletion at exit; this test's exit is now.
        G().TempFileList.DeleteFilesFromList();
    }

    // The run's temporary file with the given problems, as the problem window writes them.
    void WriteRun(const std::vector<Stored>& problems) {
        run.OpenFileTempSave();
        ASSERT_TRUE(run.IsFileOpen());
        std::int16_t n = 0;
        for (const Stored& p : problems) {
            ExportTemplate problem(p.id, nullptr);
            problem.choice = p.choice;
            problem.value = p.value;
            problem.correct = static_cast<std::int16_t>(p.value % problem.numAns());
            RecordingAnswerMarkers markers(problem.numAns());
            run.AdjustFilePtr();
            run.FileOutProblemBinary(&markers, problem, ++n);
            run.GetNextProb();
        }
    }

    // An export from the run's file, as the problem window of a practice or test run asks it.
    ProblemExport Job(const CTemplate& set, std::optional<ShownProblem> shown) {
        ProblemExport job;
        job.source = &run;
        job.problemSet = &set;
        job.recordsFollowSet = true;
        job.factory = factory;
        job.shown = std::move(shown);
        return job;
    }

    static CTemplate Set(const std::vector<std::int16_t>& ids, std::int16_t cursor) {
        CTemplate set;
        for (const std::int16_t id : ids) {
            set.AddTemplate(id);
        }
        for (std::int16_t k = 0; k <= cursor; ++k) {
            set.NextTemplate();
        }
        return set;
    }

    // Text files left in the temporary folder (the working copies are problem files).
    std::vector<std::string> LeftoverTextFiles() const {
        std::vector<std::string> left;
        for (const auto& entry : std::filesystem::directory_iterator(temp.path())) {
            const std::string name = entry.path().filename().string();
            if (name.starts_with("zavc") && entry.path() != run.Name() &&
                ReadBytes(entry.path()).find("Problem ") != std::string::npos) {
                left.push_back(name);
            }
        }
        return left;
    }

    TempFolder temp;
    CFile run;
    TemplateMaker factory;
    std::vector<std::string> calls;
    int made = 0;
};

TEST_F(TextExportTest, GeneratedTestIsWrittenWithItsAnswerListAndProgress) {
    // Two in a row of one template never share a wording: the second draw of 1 is drawn again.
    ScriptedRandom draws{0.125f, 0.125f,       // problem 1: wording 1, value 125
                         0.25f,  0.75f,  0.5f, // problem 2: wording 1 again, redrawn to 2
                         0.75f,  0.25f,        // problem 3 (two options): wording 2, 250
                         0.75f,  0.0625f};     // problem 4: wording 2, value 62
    ScopedRandomSource source(draws);
    std::vector<std::int16_t> progress;
    const std::optional<ExportedText> text =
        GenerateTestText(Set({kFour, kFour, kTwo, kFour}, -1), factory,
                         [&progress](std::int16_t p) { progress.push_back(p); });
    ASSERT_TRUE(text);
    EXPECT_EQ(draws.Remaining(), 0U);

    EXPECT_EQ(text->problems, "Problem 1\r\n"
                              "Template 9001 wording 1\r\nvalue 125\r\n"
                              "1.  $125\r\n2.  $126\r\n3.  $127\r\n4.  $128\r\n"
                              "\r\n"
                              "Problem 2\r\n"
                              "Template 9001 wording 2\r\nvalue 500\r\n"
                              "1.  $500\r\n2.  $501\r\n3.  $502\r\n4.  $503\r\n"
                              "\r\n"
                              "Problem 3\r\n"
                              "Template 9002 wording 2\r\nvalue 250\r\n"
                              "1.  $250\r\n2.  $251\r\n"
                              "\r\n"
                              "Problem 4\r\n"
                              "Template 9001 wording 2\r\nvalue 62\r\n"
                              "1.  $62\r\n2.  $63\r\n3.  $64\r\n4.  $65\r\n"
                              "\r\n");
    // 125 mod 4 = 1, 500 mod 4 = 0, 250 mod 2 = 0, 62 mod 4 = 2.
    EXPECT_EQ(text->answers, "Answers:\r\n\r\n1.  2\r\n2.  1\r\n3.  1\r\n4.  3\r\n");
    EXPECT_EQ(progress, (std::vector<std::int16_t>{0, 25, 50, 75}));
    EXPECT_EQ(ProgressText(25), "25% complete");
    // Every problem is new, and its wording is chosen before the template is set up.
    const std::vector<std::string> perProblem{"ProblemChoice 1", "InitForm", "InitForVars",
                                              "FormatForVars", "BuildAnswers"};
    EXPECT_EQ(std::vector<std::string>(calls.begin(), calls.begin() + 5), perProblem);
    EXPECT_TRUE(LeftoverTextFiles().empty());
}

TEST_F(TextExportTest, GenerationPassesOverAnUnservedIdOnce) {
    ScriptedRandom draws{0.125f, 0.125f, 0.75f, 0.5f};
    ScopedRandomSource source(draws);
    std::vector<std::int16_t> progress;
    const std::optional<ExportedText> text =
        GenerateTestText(Set({4242, kFour, 4242, kFour}, -1), factory,
                         [&progress](std::int16_t p) { progress.push_back(p); });
    ASSERT_TRUE(text);
    EXPECT_EQ(dialogs.Texts(), std::vector<std::string>{"no class for 4242"});
    // The blocks and the answer lines keep one numbering.
    EXPECT_EQ(text->answers, "Answers:\r\n\r\n1.  2\r\n2.  1\r\n");
    EXPECT_NE(text->problems.find("Problem 2\r\nTemplate 9001 wording 2"), std::string::npos);
    EXPECT_EQ(progress.size(), 4U);
}

TEST_F(TextExportTest, PracticeRunPrintsStoredThenShownThenNewProblems) {
    WriteRun({{kFour, 1, 125}, {kTwo, 2, 250}});
    const std::int32_t position = run.Position();
    const CTemplate set = Set({kFour, kTwo, kFour, kFour, kTwo}, 2);
    ProblemExport job = Job(set, ShownProblem{"Shown question", {"A", "B", "C", "D"}, 2, 3});
    int opened = 0;
    job.textFileOpened = [&opened] { ++opened; };

    ScriptedRandom draws{0.75f, 0.5f,     // problem 4 (set entry 4): wording 2, value 500
                         0.25f, 0.0625f}; // problem 5 (entry 5, two options): wording 1, 62
    ScopedRandomSource source(draws);
    const std::optional<ExportedText> text = WriteProblemsToText(job, 1, 5, true);
    ASSERT_TRUE(text);
    EXPECT_EQ(opened, 2);
    EXPECT_EQ(text->problems, "Problem 1\r\n" + Question(kFour, 1, 125) +
                                  "\r\n1.  $125\r\n2.  $126\r\n3.  $127\r\n4.  $128\r\n\r\n"
                                  "Problem 2\r\n" +
                                  Question(kTwo, 2, 250) +
                                  "\r\n1.  $250\r\n2.  $251\r\n\r\n"
                                  "Problem 3\r\nShown question\r\n"
                                  "1.  A\r\n2.  B\r\n3.  C\r\n4.  D\r\n\r\n"
                                  "Problem 4\r\n" +
                                  Question(kFour, 2, 500) +
                                  "\r\n1.  $500\r\n2.  $501\r\n3.  $502\r\n4.  $503\r\n\r\n"
                                  "Problem 5\r\n" +
                                  Question(kTwo, 1, 62) + "\r\n1.  $62\r\n2.  $63\r\n\r\n");
    EXPECT_EQ(text->answers, "Answers:\r\n\r\n1.  2\r\n2.  1\r\n3.  3\r\n4.  1\r\n5.  1\r\n");
    // The run's file is read through a copy: it stays where the run left it.
    EXPECT_TRUE(run.IsFileOpen());
    EXPECT_EQ(run.Position(), position);
    EXPECT_TRUE(LeftoverTextFiles().empty());
}

TEST_F(TextExportTest, RangesNumberBlocksByFileAndAnswersByProblem) {
    WriteRun({{kFour, 1, 125}, {kTwo, 2, 250}, {kFour, 2, 62}});
    const CTemplate set = Set({kFour, kTwo, kFour}, 2);
    ProblemExport job = Job(set, ShownProblem{"Shown question", {"A", "B", "C", "D"}, 0, 4});

    struct Case {
        std::int16_t from;
        std::int16_t to;
        bool atBottom;
        std::string problems;
        std::string answers;
    };
    const std::string block2 =
        "Problem 1\r\n" + Question(kTwo, 2, 250) + "\r\n1.  $250\r\n2.  $251\r\n\r\n";
    const std::vector<Case> cases{
        {2, 4, true,
         block2 + "Problem 2\r\n" + Question(kFour, 2, 62) +
             "\r\n1.  $62\r\n2.  $63\r\n3.  $64\r\n4.  $65\r\n\r\n"
             "Problem 3\r\nShown question\r\n1.  A\r\n2.  B\r\n3.  C\r\n4.  D\r\n\r\n",
         "Answers:\r\n\r\n2.  1\r\n3.  3\r\n4.  1\r\n"},
        {2, 2, false, block2 + "Answer = 1\r\n\r\n\r\n", ""},
        // From above To: nothing lies in the range.
        {3, 2, true, "", "Answers:\r\n\r\n"},
        {0, 0, false, "", ""},
    };
    for (const Case& c : cases) {
        const std::optional<ExportedText> text = WriteProblemsToText(job, c.from, c.to, c.atBottom);
        ASSERT_TRUE(text);
        EXPECT_EQ(text->problems, c.problems) << c.from << "-" << c.to;
        EXPECT_EQ(text->answers, c.answers) << c.from << "-" << c.to;
    }
    EXPECT_EQ(made, 4 * 3); // no new problem was made for numbers beyond the range
}

TEST_F(TextExportTest, StoredProblemOnDisplayIsNotPrintedTwice) {
    // The student went back to problem 1 of 2: the new problems follow the last stored one.
    WriteRun({{kFour, 1, 125}, {kTwo, 2, 250}});
    const CTemplate set = Set({kFour, kTwo, kTwo}, 0);
    ProblemExport job = Job(set, ShownProblem{"Shown question", {"A", "B", "C", "D"}, 0, 1});
    ScriptedRandom draws{0.75f, 0.25f};
    ScopedRandomSource source(draws);
    const std::optional<ExportedText> text = WriteProblemsToText(job, 1, 3, true);
    ASSERT_TRUE(text);
    EXPECT_EQ(text->problems.find("Shown question"), std::string::npos);
    EXPECT_NE(text->problems.find("Problem 3\r\n" + Question(kTwo, 2, 250)), std::string::npos);
    EXPECT_EQ(text->answers, "Answers:\r\n\r\n1.  2\r\n2.  1\r\n3.  1\r\n");
}

TEST_F(TextExportTest, FinishedTestCarriesDetailsAnswersAndScore) {
    WriteRun({{kFour, 1, 125}, {kTwo, 2, 250}});
    // The last problem was written when the test ended: it is on display and stored.
    const CTemplate set = Set({kFour, kTwo}, 1);
    ProblemExport job = Job(set, ShownProblem{Question(kTwo, 2, 250), {"$250", "$251"}, 0, 2});
    TestDetails details{"Ada", "B",       "Lovelace",   "S-1815",     "FIN 301",
                        "02",  "Babbage", "Somerville", "9:00:00 AM", "9:45:10 AM",
                        "2",   "1",       "50%"};

    const std::optional<ExportedText> text = WriteTestToText(job, details);
    ASSERT_TRUE(text);
    EXPECT_EQ(text->problems, "\r\n"
                              "Student Name: Ada B Lovelace\r\n"
                              "Student ID: S-1815\r\n"
                              "Class #: FIN 301\r\n"
                              "Section #: 02\r\n"
                              "Prof. Name: Babbage\r\n"
                              "TA Name: Somerville\r\n"
                              "Start Time: 9:00:00 AM\r\n"
                              "Finish Time: 9:45:10 AM\r\n"
                              "\r\n"
                              "Problem 1\r\n" +
                                  Question(kFour, 1, 125) +
                                  "\r\n1.  $125\r\n2.  $126\r\n3.  $127\r\n4.  $128\r\n\r\n"
                                  "Problem 2\r\n" +
                                  Question(kTwo, 2, 250) + "\r\n1.  $250\r\n2.  $251\r\n\r\n");
    EXPECT_EQ(text->answers, "Answers:\r\n\r\n1.  2\r\n2.  1\r\n\r\n"
                             "Questions Attempted: 2\r\n"
                             "Questions Correct: 1\r\n"
                             "Percentage Score: 50%\r\n");
    EXPECT_TRUE(LeftoverTextFiles().empty());
}

TEST_F(TextExportTest, DamagedSourceReadsAsNoStoredProblems) {
    run.OpenFileTempSave();
    ASSERT_TRUE(run.IsFileOpen());
    run.FileOutStringBinary("DCF#");
    run.PutLong(-1);
    run.PutLong(999999); // next far past the end
    const CTemplate set = Set({kFour}, 0);
    ProblemExport job = Job(set, ShownProblem{"Shown question", {"A", "B", "C", "D"}, 1, 1});
    const std::optional<ExportedText> text = WriteProblemsToText(job, 1, 1, false);
    ASSERT_TRUE(text);
    EXPECT_EQ(text->problems, "Problem 1\r\nShown question\r\n1.  A\r\n2.  B\r\n3.  C\r\n4.  D\r\n"
                              "\r\nAnswer = 2\r\n\r\n\r\n");
    EXPECT_EQ(made, 0);
}

} // namespace
} // namespace marovin::test
