#include "practice/TextExport.h"

#include "core/CFile.h"
#include "core/CTemplate.h"
#include "core/Globals.h"
#include "platform/Numbers.h"
#include "platform/Random.h"
#include "support/FakeTemplate.h"
#include "support/Fakes.h"
#include "support/MarovinTest.h"
#include "support/TempFolder.h"
#include "templates/GetClassFromTemplate.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <numeric>
#include <string>
#include <vector>

namespace marovin::textexport_test {
namespace {

using namespace marovin::test;

constexpr std::int16_t kFour = 9001; // a template with four options
constexpr std::int16_t kTwo = 9002;  // a Buy-or-Sell kind with two

// A template whose text shows everything it was given: its id, its wording and the one value it
// draws. The correct option follows from the value, so the answer lines can be worked out by
// hand from the draws.
class ExportTemplate final : public test::StubTemplate {
public:
    ExportTemplate(std::int16_t templateIdValue, std::vector<std::string>* log)
        : id(templateIdValue), calls(log) {}

    std::int16_t templateId() const override { return id; }
    void setTemplateId(std::int16_t aTemplateId) override { id = aTemplateId; }
    std::int16_t numAns() const override { return id == kTwo ? 2 : 4; }
    std::int16_t ProblemChoice() const override { return choice; }
    void setProblemChoice(std::int16_t probChoice) override {
        Log("ProblemChoice " + std::to_string(probChoice));
        choice = probChoice;
    }
    std::int16_t CorrectIdx() const override { return correct; }
    void setCorrectIdx(std::int16_t anIndex) override { correct = anIndex; }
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
    // Every template's block begins with its id.
    void FileOutProblemBinary(CFile& file) override {
        file.PutInteger(id);
        file.PutInteger(choice);
        file.PutInteger(value);
        file.PutInteger(correct);
        if (padded) {
            file.PutInteger(0); // a block longer than its class reads: the record is damaged
        }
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
    bool padded = false;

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

// A block and its answer line carry the problem's own number, whichever problem the range
// starts at.
TEST_F(TextExportTest, RangesNumberBlocksAndAnswersByProblem) {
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
        "Problem 2\r\n" + Question(kTwo, 2, 250) + "\r\n1.  $250\r\n2.  $251\r\n\r\n";
    const std::vector<Case> cases{
        {2, 4, true,
         block2 + "Problem 3\r\n" + Question(kFour, 2, 62) +
             "\r\n1.  $62\r\n2.  $63\r\n3.  $64\r\n4.  $65\r\n\r\n"
             "Problem 4\r\nShown question\r\n1.  A\r\n2.  B\r\n3.  C\r\n4.  D\r\n\r\n",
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
    TestSummary summary;
    summary.details = {"Ada", "B",       "Lovelace",   "S-1815",     "FIN 301",
                       "02",  "Babbage", "Somerville", "9:00:00 AM", "9:45:10 AM",
                       "2",   "1",       "50%"};
    summary.zavCalc = true;
    summary.zavText = true;

    const std::optional<ExportedText> text = WriteTestToText(job, summary);
    ASSERT_TRUE(text);
    // An empty line, the eight details, an empty line, then the problems; the allowed aids
    // are the mail's, not the printout's.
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
    EXPECT_EQ(text->answers, "Answers:\r\n\r\n"
                             "1.  2\r\n"
                             "2.  1\r\n\r\n"
                             "Questions Attempted: 2\r\n"
                             "Questions Correct: 1\r\n"
                             "Percentage Score: 50%\r\n");
    EXPECT_TRUE(LeftoverTextFiles().empty());
}

// The printed test names the student by the three boxes as typed, one blank between each:
// whatever stop or blank the middle initial has stays, and an empty one leaves its two blanks.
TEST_F(TextExportTest, ThePrintedNameIsTheBoxesAsTyped) {
    struct Case {
        const char* middle;
        const char* name;
    };
    for (const Case& c :
         {Case{"B", "Ada B Lovelace"}, Case{"B.", "Ada B. Lovelace"}, Case{"", "Ada  Lovelace"}}) {
        SCOPED_TRACE(c.middle);
        TestDetails details;
        details.firstName = "Ada";
        details.middleInitial = c.middle;
        details.lastName = "Lovelace";
        EXPECT_EQ(PrintedStudentName(details), c.name);
    }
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

// --- Stored records that cannot be rebuilt --------------------------------------------------

// A record of a kept file: a sound one, one of an id no class serves, or a damaged one (its
// block does not end where its chain says).
enum class Kind { Sound, Unserved, Damaged };

constexpr std::int16_t kUnserved = 4242;

struct BadRecordCase {
    const char* name;
    std::vector<Kind> records;
    std::int16_t from;
    std::int16_t to;
    std::vector<std::int16_t> passedOver;
};

void PrintTo(const BadRecordCase& c, std::ostream* os) {
    *os << c.name;
}

class BadRecords : public TextExportTest, public testing::WithParamInterface<BadRecordCase> {};

// Every sound record of the range is printed, in file order, whatever stands before it; the
// others are only named.
TEST_P(BadRecords, EverySoundRecordIsPrintedAndTheOthersAreNamed) {
    const BadRecordCase& c = GetParam();
    const std::string path = temp / "kept.zav";
    // Record i (1-based) of a sound kind: four options at odd i, two at even i, the wording
    // and value following i, so that every block differs.
    const auto idOf = [](std::int16_t i) { return i % 2 == 1 ? kFour : kTwo; };
    const auto choiceOf = [](std::int16_t i) { return static_cast<std::int16_t>(1 + i % 2); };
    const auto valueOf = [](std::int16_t i) { return static_cast<std::int16_t>(100 + 37 * i); };
    {
        CFile kept;
        kept.setName(path);
        ASSERT_TRUE(kept.OpenFileSave());
        std::int16_t i = 0;
        for (const Kind kind : c.records) {
            ++i;
            ExportTemplate problem(kind == Kind::Unserved ? kUnserved : idOf(i), nullptr);
            problem.choice = choiceOf(i);
            problem.value = valueOf(i);
            problem.correct = static_cast<std::int16_t>(problem.value % problem.numAns());
            problem.padded = kind == Kind::Damaged;
            RecordingAnswerMarkers markers(problem.numAns());
            kept.FileOutProblemBinary(&markers, problem, i);
        }
        kept.CloseFile();
    }
    const std::string bytes = ReadBytes(path);

    // Opened for review, as Print finds a reviewed file.
    CFile review;
    review.setName(path);
    review.settitle("kept.zav");
    CTemplate set;
    ASSERT_TRUE(review.OpenFileReview(set));
    ProblemExport job;
    job.source = &review;
    job.problemSet = &set;
    job.factory = factory;
    const std::optional<ExportedText> text = WriteProblemsToText(job, c.from, c.to, true);
    review.CloseFile();
    ASSERT_TRUE(text);

    // Each printed block and its answer line carry the record's number in the file, the one the
    // message naming the others uses.
    std::string problems;
    std::string answers = "Answers:\r\n\r\n";
    for (std::int16_t i = c.from; i <= c.to; ++i) {
        if (c.records[static_cast<std::size_t>(i - 1)] != Kind::Sound) {
            continue;
        }
        const std::int16_t value = valueOf(i);
        const int options = idOf(i) == kTwo ? 2 : 4;
        problems += "Problem " + std::to_string(i) + "\r\n" +
                    Question(idOf(i), choiceOf(i), value) + "\r\n";
        for (int k = 0; k < options; ++k) {
            problems += std::to_string(k + 1) + ".  $" + std::to_string(value + k) + "\r\n";
        }
        problems += "\r\n";
        answers += std::to_string(i) + ".  " + std::to_string(value % options + 1) + "\r\n";
    }
    EXPECT_EQ(text->problems, problems);
    EXPECT_EQ(text->answers, answers);
    EXPECT_EQ(text->passedOver, c.passedOver);
    // The factory's own notice of the unserved id, once; nothing else is said here.
    const bool unserved = std::ranges::find(c.records, Kind::Unserved) != c.records.end();
    EXPECT_EQ(dialogs.Texts(), unserved ? std::vector<std::string>{"no class for 4242"}
                                        : std::vector<std::string>{});
    EXPECT_EQ(ReadBytes(path), bytes);
    EXPECT_TRUE(LeftoverTextFiles().empty());
}

constexpr Kind S = Kind::Sound;
constexpr Kind U = Kind::Unserved;
constexpr Kind D = Kind::Damaged;

INSTANTIATE_TEST_SUITE_P(
    Positions, BadRecords,
    testing::Values(BadRecordCase{"UnservedFirst", {U, S, S}, 1, 3, {1}},
                    BadRecordCase{"UnservedInTheMiddle", {S, U, S, S}, 1, 4, {2}},
                    BadRecordCase{"UnservedLast", {S, S, U}, 1, 3, {3}},
                    BadRecordCase{"DamagedFirst", {D, S, S}, 1, 3, {1}},
                    BadRecordCase{"DamagedInTheMiddle", {S, D, S, S}, 1, 4, {2}},
                    BadRecordCase{"DamagedLast", {S, S, D}, 1, 3, {3}},
                    BadRecordCase{"BothInARow", {S, U, D, S}, 1, 4, {2, 3}},
                    BadRecordCase{"UnservedTwiceApart", {U, S, U, S}, 1, 4, {1, 3}},
                    BadRecordCase{"NothingSound", {D, U}, 1, 2, {1, 2}},
                    // Only those within the range are named.
                    BadRecordCase{"ARangeAfterThem", {S, U, D, S, S}, 4, 5, {}},
                    BadRecordCase{"ARangeEndingOnAnUnserved", {S, S, U, D, S}, 2, 3, {3}}),
    [](const auto& tp) { return std::string(tp.param.name); });

struct MessageCase {
    std::vector<std::int16_t> numbers;
    std::string title;
    std::string message;
};

TEST(PassedOverMessage, NamesTheProblemsByTheirNumbersInTheFile) {
    const auto oddUpTo = [](int last) {
        std::vector<std::int16_t> odd;
        for (int n = 1; n <= last; n += 2) {
            odd.push_back(static_cast<std::int16_t>(n));
        }
        return odd;
    };
    std::vector<std::int16_t> all(32760);
    std::iota(all.begin(), all.end(), std::int16_t{1});
    const std::vector<MessageCase> cases{
        {{}, "kept.zav", ""},
        {{4}, "kept.zav", "Problem 4 of the file 'kept.zav' cannot be shown and is not printed."},
        {{2, 5},
         "kept.zav",
         "Problems 2 and 5 of the file 'kept.zav' cannot be shown and are not printed."},
        {{2, 3},
         "kept.zav",
         "Problems 2 and 3 of the file 'kept.zav' cannot be shown and are not printed."},
        {{1, 2, 3, 7},
         "",
         "Problems 1 to 3 and 7 of this run cannot be shown and are not printed."},
        {{1, 2, 4, 5, 6, 9},
         "kept.zav",
         "Problems 1, 2, 4 to 6 and 9 of the file 'kept.zav' cannot be shown and are not "
         "printed."},
        // Ten are named, the rest counted.
        {oddUpTo(41), "kept.zav",
         "Problems 1, 3, 5, 7, 9, 11, 13, 15, 17, 19 and 11 more of the file 'kept.zav' cannot be "
         "shown and are not printed."},
        // 1 to 2019: 1,010 odd numbers.
        {oddUpTo(2019), "kept.zav",
         "Problems 1, 3, 5, 7, 9, 11, 13, 15, 17, 19 and 1,000 more of the file 'kept.zav' cannot "
         "be shown and are not printed."},
        {all, "kept.zav",
         "Problems 1 to 32760 of the file 'kept.zav' cannot be shown and are not printed."},
    };
    for (const MessageCase& c : cases) {
        SCOPED_TRACE(c.message);
        EXPECT_EQ(PassedOverMessage(c.numbers, c.title), c.message);
    }
}

// The kept run files and the fuzz seeds written by the families hold sound records of every
// family: printed, each is rebuilt, none is passed over, and the file keeps its bytes. (Of the
// other seeds, two-records.zav holds the fuzz target's own records, and
// cost-of-capital-2300-2313.zav records without their answer-marker blocks.)
TEST_F(TextExportTest, EveryRecordOfTheKeptFilesIsPrinted) {
    for (const char* name : {"runs/practice-run.zav",
                             "runs/reviewed-run.zav",
                             "fuzz/bond-1000.zav",
                             "fuzz/bond-1209.zav",
                             "fuzz/callable-1805.zav",
                             "fuzz/callable-1809.zav",
                             "fuzz/capm-2005.zav",
                             "fuzz/capm-2008.zav",
                             "fuzz/cash-flow-1500-1611.zav",
                             "fuzz/cash-flow-1703.zav",
                             "fuzz/mortgage-1403-1412.zav",
                             "fuzz/mortgage-1422-1436.zav",
                             "fuzz/portfolio-2207-2212.zav",
                             "fuzz/project-2401-2405.zav",
                             "fuzz/statements-2500-2511.zav",
                             "fuzz/statements-2505.zav",
                             "fuzz/stock-1706-2112.zav",
                             "fuzz/stock-2100.zav",
                             "fuzz/stock-2105.zav",
                             "fuzz/term-1305.zav",
                             "fuzz/term-1309.zav"}) {
        SCOPED_TRACE(name);
        dialogs.Clear();
        const std::string kept = ReadBytes(DataPath(name));
        ASSERT_FALSE(kept.empty());
        const std::string path = temp / "copy.zav";
        WriteBytes(path, kept);
        CFile review;
        review.setName(path);
        review.settitle("copy.zav");
        CTemplate set;
        ASSERT_TRUE(review.OpenFileReview(set));
        const std::int16_t count = review.count();
        ProblemExport job;
        job.source = &review;
        job.problemSet = &set;
        job.factory = GetClassFromTemplate;
        const std::optional<ExportedText> text = WriteProblemsToText(job, 1, count, true);
        review.CloseFile();
        ASSERT_TRUE(text);
        EXPECT_TRUE(text->passedOver.empty());
        EXPECT_TRUE(dialogs.Texts().empty());
        for (std::int16_t i = 1; i <= count; ++i) {
            EXPECT_NE(text->problems.find("Problem " + std::to_string(i) + "\r\n"),
                      std::string::npos)
                << i;
            EXPECT_NE(text->answers.find("\r\n" + std::to_string(i) + ".  "), std::string::npos)
                << i;
        }
        EXPECT_EQ(text->problems.find("Problem " + std::to_string(count + 1) + "\r\n"),
                  std::string::npos);
        EXPECT_EQ(ReadBytes(path), kept);
    }
}

} // namespace
} // namespace marovin::textexport_test
