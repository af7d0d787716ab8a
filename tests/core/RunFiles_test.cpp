// The moves between a run's files: each takes the problems where the student asked for them,
// a write that fails in any of them leaves the file it was writing as it was and says which file
// and why, and a file another copy of the program holds is never written.

#include "core/RunFiles.h"

#include "core/CFileList.h"
#include "core/CTemplate.h"
#include "core/ProblemSession.h"
#include "platform/BinaryFile.h"
#include "platform/MarovinError.h"
#include "support/FakeTemplate.h"
#include "support/MarovinTest.h"
#include "support/TempFolder.h"

#include <cerrno>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <system_error>
#include <vector>

namespace marovin::runfiles_test {
namespace {

using test::FakeTemplate;
using Problems = std::vector<std::string>;

const Problems kOld = {"first", "second", "third", "fourth"};

Problems Plus(Problems problems, const Problems& more) {
    problems.insert(problems.end(), more.begin(), more.end());
    return problems;
}

// The problems a file holds, in order: each as its text, with ">k" when option k is chosen.
Problems ProblemsIn(const std::string& path) {
    CFile file;
    file.setName(path);
    file.setWarning(false);
    CTemplate ids;
    Problems problems;
    if (path.empty() || !file.OpenFileReview(ids)) {
        return problems;
    }
    RunTally tally;
    ProblemSession read(tally);
    std::string code;
    while (file.ReadProblemFileFormName(code)) {
        auto problem = std::make_unique<FakeTemplate>();
        FakeTemplate& fields = *problem;
        read.Start(std::move(problem), nullptr, 1500);
        std::int16_t number = 0;
        file.FileInProblemBinary(&read, fields, true, number);
        std::string described = fields.text;
        for (int k = 0; k < ProblemSession::kMaxAnswers; ++k) {
            if (read.Mark(k).selected) {
                described += ">" + std::to_string(k);
            }
        }
        problems.push_back(described);
    }
    file.CloseFile();
    return problems;
}

std::set<std::string> FileNames(const std::filesystem::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

// A save file at `path` holding kOld, and the run's files around a problem on display.
class RunFilesTest : public test::MarovinTest {
protected:
    void SetUp() override {
        path = folder / "work.zav";
        ASSERT_TRUE(test::WriteSaveFile(path, kOld));
    }
    void TearDown() override {
        BinaryFile::SetWriteBudget(std::nullopt);
        BinaryFile::SetWriteObserver(nullptr);
        files.CloseForExit();
        list.DeleteFilesFromList();
    }

public:
    // What the table of moves below works with.
    void Show(const std::string& text) {
        shown.Start(std::make_unique<FakeTemplate>(1500, text), nullptr, 1500);
        set.AddTemplate(1500);
        set.NextTemplate();
    }
    // The run so far, each problem written as the student left it, and a new one on display.
    void Run(const Problems& left, const std::string& onDisplay) {
        ASSERT_TRUE(files.OpenTempFile(list).Done());
        for (const std::string& text : left) {
            Show(text);
            ASSERT_TRUE(files.SaveProblem(shown, ++number).Done());
            files.Forward();
        }
        Show(onDisplay);
        ++number;
    }
    // Previous, as the run does it: the problem on display written, the stored one before it
    // read back.
    void Back() {
        ASSERT_TRUE(files.SaveProblem(shown, number).Done());
        ASSERT_TRUE(files.Back(false));
        set.PrevTemplate();
        Load();
    }
    void Load() {
        shown.Start(std::make_unique<FakeTemplate>(), nullptr, 1500);
        ASSERT_TRUE(files.LoadStoredProblem(shown, number));
    }
    void AppendTo(const std::string& file) {
        ASSERT_TRUE(files.OpenSaveFile(file, "work.zav", true).Done());
    }
    const std::string& TempName() { return files.TempProblemFile().Name(); }

    test::TempFolder folder;
    std::string path;
    CFileList list;
    RunFiles files;
    RunTally tally;
    ProblemSession shown{tally};
    CTemplate set;
    std::int16_t number = 0;
};

struct Move {
    const char* name;
    void (*before)(RunFilesTest&);
    MoveOutcome (*move)(RunFilesTest&);
    // The file the move writes into; none for a move that steps through the files or closes
    // one, whose row goes on to the write that shows where it left them.
    std::optional<RunFile> writes;
    // What the temporary file and the file at `path` hold after the move.
    Problems temp;
    Problems atPath;
    // After a failed write: whether that file stays open, and whether the failure tells how
    // many problems it keeps (the save file's messages do).
    bool staysOpen;
    bool tellsKept;
    // The disk is full under that file only (the other one still takes the problem), rather than
    // under every file.
    bool fullUnderItOnly = false;
};

void PrintTo(const Move& m, std::ostream* os) {
    *os << m.name;
}

// The files before a move: a run of problems left, with a new one on display; the save file
// appended to in the middle of a run; a run in which the student went back from "four" to "two"
// before the save file was opened; a review standing on its first problem, answered anew.
void RunGoingOn(RunFilesTest& t) {
    t.Run({"one", "two"}, "three");
}
void SaveFileOpen(RunFilesTest& t) {
    t.Run({"one"}, "two");
    t.AppendTo(t.path);
}
void WentBack(RunFilesTest& t) {
    t.Run({"one", "two", "three"}, "four");
    t.Back();
    t.Back();
    t.AppendTo(t.path);
}
void Reviewing(RunFilesTest& t) {
    ASSERT_TRUE(t.files.OpenReviewFile(t.path, "work.zav", t.set).Done());
    t.Load();
    t.shown.Select(2);
}

MoveOutcome SaveProblem(RunFilesTest& t) {
    return t.files.SaveProblem(t.shown, t.number);
}
MoveOutcome SaveToSaveFile(RunFilesTest& t) {
    return t.files.SaveToSaveFile(t.shown, t.number);
}
MoveOutcome Append(RunFilesTest& t) {
    return t.files.OpenSaveFile(t.path, "work.zav", true);
}
MoveOutcome NewFile(RunFilesTest& t) {
    return t.files.OpenSaveFile(t.path, "work.zav", false);
}
MoveOutcome Complete(RunFilesTest& t) {
    const auto factory = [](std::int16_t) { return std::make_unique<FakeTemplate>(); };
    return t.files.CompleteSaveFile(t.shown, t.number, t.set, factory, nullptr);
}
MoveOutcome WriteBack(RunFilesTest& t) {
    return t.files.WriteBackAnswers(t.shown, t.number);
}

// The files before the moves that only step or close: a run with a save file that went back from
// "three" to "two" without reading it (its id has no class); a review whose first problem has
// been answered and left, the file moved on to the second; a run with a save file that went back
// from "two" to "one" and ends there.
void WentBackUnread(RunFilesTest& t) {
    t.Run({"one", "two"}, "three");
    t.AppendTo(t.path);
    ASSERT_TRUE(t.files.SaveProblem(t.shown, t.number).Done());
    ASSERT_TRUE(t.files.Back(false));
    t.set.PrevTemplate();
}
void ReviewingTheSecond(RunFilesTest& t) {
    Reviewing(t);
    ASSERT_TRUE(t.files.WriteBackAnswers(t.shown, t.number).Done());
    t.files.Forward();
    t.set.NextTemplate();
}
void EndingWithASaveFile(RunFilesTest& t) {
    t.Run({"one"}, "two");
    t.AppendTo(t.path);
    t.Back();
    // Leaving the run writes the problem on display into the save file.
    ASSERT_TRUE(t.files.SaveProblem(t.shown, t.number).Done());
}

// Each goes on as the run does after it: the next problem read, answered and written (it must
// land on its own record in every file), or the next run's first problem written.
MoveOutcome PassOverAndAnswerTheNext(RunFilesTest& t) {
    t.files.PassOverStoredProblem(t.number);
    t.files.Forward();
    t.set.NextTemplate();
    t.Load();
    t.shown.Select(1);
    return t.files.SaveProblem(t.shown, t.number);
}
MoveOutcome ReadTheCodeAndAnswer(RunFilesTest& t) {
    EXPECT_TRUE(t.files.ReadReviewRecordCode());
    t.Load();
    t.shown.Select(1);
    return t.files.WriteBackAnswers(t.shown, t.number);
}
MoveOutcome ReleaseForTheNextRun(RunFilesTest& t) {
    t.files.ReleaseSaveFile();
    t.files.CloseTempFile();
    t.Run({}, "six");
    return t.files.SaveProblem(t.shown, t.number);
}
MoveOutcome CloseTheRunsFile(RunFilesTest& t) {
    t.files.CloseTempFile();
    return t.files.SaveProblem(t.shown, t.number);
}

const Problems kOneTwo = {"one", "two"};

// clang-format off
const Move kMoves[] = {
    // name, before, move, the file it writes; the temporary file and the file at `path` after
    // it; stays open, tells kept, full under it only
    {"SaveProblem", RunGoingOn, SaveProblem, RunFile::Temporary,
     {"one", "two", "three"}, kOld, true, false},
    {"SaveProblemIntoTheSaveFileToo", SaveFileOpen, SaveProblem, RunFile::Save,
     kOneTwo, Plus(kOld, kOneTwo), false, true, true},
    {"SaveProblemIntoTheSaveFileOnly", SaveFileOpen, SaveToSaveFile, RunFile::Save,
     {"one"}, Plus(kOld, kOneTwo), true, false},
    {"TransferARunByAppending", RunGoingOn, Append, RunFile::Save,
     kOneTwo, Plus(kOld, kOneTwo), false, false},
    {"TransferARunToANewFile", RunGoingOn, NewFile, RunFile::Save,
     kOneTwo, kOneTwo, false, false},
    {"CompleteTheSaveFile", WentBack, Complete, RunFile::Save,
     {"one", "two", "three", "four"}, Plus(kOld, {"one", "two", "three", "four"}), false, true},
    {"WriteBackTheAnswers", Reviewing, WriteBack, RunFile::Review,
     {}, {"first>2", "second", "third", "fourth"}, true, false},
    {"PassOverAStoredProblem", WentBackUnread, PassOverAndAnswerTheNext, std::nullopt,
     {"one", "two", "three>1"}, Plus(kOld, {"one", "two", "three>1"}), false, false},
    {"ReadTheReviewedRecordsCode", ReviewingTheSecond, ReadTheCodeAndAnswer, std::nullopt,
     {}, {"first>2", "second>1", "third", "fourth"}, false, false},
    {"ReleaseTheSaveFileForTheNextRun", EndingWithASaveFile, ReleaseForTheNextRun, std::nullopt,
     {"six"}, Plus(kOld, {"one", "two", "six"}), false, false},
    {"CloseTheRunsFile", SaveFileOpen, CloseTheRunsFile, std::nullopt,
     {}, Plus(kOld, kOneTwo), false, false},
};

// The moves that write a file, for the failure of that write.
std::vector<Move> WritingMoves() {
    std::vector<Move> writing;
    for (const Move& m : kMoves) {
        if (m.writes) {
            writing.push_back(m);
        }
    }
    return writing;
}
// clang-format on

class RunFileMove : public RunFilesTest, public testing::WithParamInterface<Move> {};

class RunFileWrite : public RunFileMove {
protected:
    std::string Written() { return GetParam().writes == RunFile::Temporary ? TempName() : path; }
    CFile& WrittenFile() {
        switch (*GetParam().writes) {
        case RunFile::Temporary:
            return files.TempProblemFile();
        case RunFile::Save:
            return files.SaveFile();
        case RunFile::Review:
            break;
        }
        return files.ReviewFile();
    }
};

TEST_P(RunFileMove, TakesTheProblemsWhereTheStudentAskedForThem) {
    ASSERT_NO_FATAL_FAILURE(GetParam().before(*this));
    const MoveOutcome outcome = GetParam().move(*this);
    EXPECT_TRUE(outcome.Done());
    EXPECT_EQ(ProblemsIn(TempName()), GetParam().temp);
    EXPECT_EQ(ProblemsIn(path), GetParam().atPath);
}

// A disk that fills up under the move, or (for a record rewritten in place, which needs no more
// room) a write the system refuses: the file is as it was, byte for byte, and the failure names
// it and the system's reason. The other file is as the move leaves it, and no file is left
// behind.
TEST_P(RunFileWrite, AFailedWriteLeavesTheFileAsItWas) {
    ASSERT_NO_FATAL_FAILURE(GetParam().before(*this));
    const std::string written = Written();
    const std::string bytes = test::ReadBytes(written);
    const std::set<std::string> names = FileNames(folder.path());
    std::error_code refusal = std::make_error_code(std::errc::no_space_on_device);
    if (GetParam().writes == RunFile::Review) {
        refusal = std::make_error_code(std::errc::io_error);
        BinaryFile::SetWriteObserver([&](const BinaryFile::WriteEvent& e) {
            if (e.path == written) {
                throw MarovinError("cannot write '" + written + "'", refusal);
            }
        });
    } else {
        BinaryFile::SetWriteBudget(0, GetParam().fullUnderItOnly ? written : std::string());
    }
    const MoveOutcome outcome = GetParam().move(*this);
    BinaryFile::SetWriteBudget(std::nullopt);
    BinaryFile::SetWriteObserver(nullptr);

    ASSERT_EQ(outcome.failures.size(), 1u);
    const FileFailure* failure = outcome.Failure(*GetParam().writes);
    ASSERT_NE(failure, nullptr);
    EXPECT_EQ(failure->name, written);
    EXPECT_EQ(failure->reason, refusal.message());
    EXPECT_EQ(test::ReadBytes(written), bytes);
    EXPECT_EQ(WrittenFile().IsFileOpen(), GetParam().staysOpen);
    if (GetParam().tellsKept) {
        EXPECT_EQ(failure->kept, static_cast<std::int16_t>(ProblemsIn(written).size()));
    }
    if (GetParam().writes == RunFile::Temporary) {
        EXPECT_EQ(ProblemsIn(path), GetParam().atPath);
    } else {
        EXPECT_EQ(ProblemsIn(TempName()), GetParam().temp);
    }
    EXPECT_EQ(FileNames(folder.path()), names);
}

INSTANTIATE_TEST_SUITE_P(Moves, RunFileMove, testing::ValuesIn(kMoves),
                         [](const auto& tp) { return std::string(tp.param.name); });
INSTANTIATE_TEST_SUITE_P(Moves, RunFileWrite, testing::ValuesIn(WritingMoves()),
                         [](const auto& tp) { return std::string(tp.param.name); });

// Two copies of the program and one file: while one holds it open, the other can neither append
// to it nor replace it, and reviews it without writing the answers into it.
TEST_F(RunFilesTest, AFileAnotherCopyHoldsIsNotWritten) {
    RunFiles other;
    ASSERT_TRUE(other.OpenSaveFile(path, "work.zav", true).Done());
    const std::string bytes = test::ReadBytes(path);
    const std::string inUse = FileInUse().message();
    Run({"one"}, "two");
    for (const bool append : {true, false}) {
        SCOPED_TRACE(append ? "append" : "new file");
        const MoveOutcome opened = files.OpenSaveFile(path, "work.zav", append);
        const FileFailure* failure = opened.Failure(RunFile::Save);
        ASSERT_NE(failure, nullptr);
        EXPECT_EQ(failure->name, path);
        EXPECT_EQ(failure->reason, inUse);
        EXPECT_FALSE(files.SaveFile().IsFileOpen());
    }
    CTemplate ids;
    const MoveOutcome reviewed = files.OpenReviewFile(path, "work.zav", ids);
    EXPECT_TRUE(reviewed.Done());
    EXPECT_EQ(reviewed.readOnly, inUse);
    Load();
    shown.Select(2);
    EXPECT_TRUE(files.WriteBackAnswers(shown, number).Done());
    EXPECT_EQ(test::ReadBytes(path), bytes);
    EXPECT_EQ(inUse, "In use by a copy of Marovin");

    // Let go, the file takes the run.
    other.CloseForExit();
    files.CloseReviewFile();
    EXPECT_TRUE(files.OpenSaveFile(path, "work.zav", true).Done());
    EXPECT_EQ(ProblemsIn(path), Plus(kOld, {"one"}));
}

// A stored record whose id no class serves cannot be read: the files move past it by its chain,
// in step, with its number, and what follows reads as ever; the record itself is never written.
TEST_F(RunFilesTest, ARecordNoClassReadsIsPassedOverByItsChain) {
    for (const bool reviewing : {true, false}) {
        SCOPED_TRACE(reviewing ? "a review" : "a run gone back to its first problem");
        std::string passedFile;
        if (reviewing) {
            ASSERT_TRUE(files.OpenReviewFile(path, "work.zav", set).Done());
            passedFile = path;
        } else {
            Run({"one", "two", "three"}, "four");
            Back();
            Back();
            ASSERT_TRUE(files.SaveProblem(shown, number).Done());
            ASSERT_TRUE(files.Back(false));
            set.PrevTemplate();
            passedFile = TempName();
        }
        const std::string bytes = test::ReadBytes(passedFile);
        // On the first record, its class code read: passed over without its block.
        std::int16_t passed = 0;
        files.PassOverStoredProblem(passed);
        EXPECT_EQ(passed, 1);
        files.Forward();
        if (reviewing) {
            ASSERT_TRUE(files.ReadReviewRecordCode());
        }
        Load();
        EXPECT_EQ(dynamic_cast<FakeTemplate&>(*shown.Template()).text,
                  reviewing ? "second" : "two");
        EXPECT_EQ(number, 2);
        EXPECT_EQ(test::ReadBytes(passedFile), bytes);
        files.CloseReviewFile();
        files.CloseTempFile();
        set = CTemplate();
        number = 0;
    }
}

} // namespace
} // namespace marovin::runfiles_test
