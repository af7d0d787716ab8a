// Two copies of the program and one problem file: while one opens the file for saving (File >
// Append, or File > New and the first problem saved after it), the other acts on it at every step
// the file layer takes: it makes a new file of that name, appends to it, or another program puts
// a file in its place. Whatever the moment, the file is one copy's whole work, and neither copy
// reports problems saved that the file does not hold.

#include "core/RunFiles.h"

#include "core/CFileList.h"
#include "core/CTemplate.h"
#include "core/ProblemSession.h"
#include "platform/BinaryFile.h"
#include "support/FakeTemplate.h"
#include "support/MarovinTest.h"
#include "support/TempFolder.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace marovin::twocopies_test {
namespace {

using Problems = std::vector<std::string>;

const Problems kOld = {"old 1", "old 2", "old 3", "old 4"};

// The problems a file holds, in order, as a review shows them; none when it is refused.
Problems ProblemsIn(const std::string& path) {
    return test::ShownTexts(path);
}

// A copy of the program: its run of problems, the one on display new.
class Copy {
public:
    explicit Copy(const std::string& prefix) : m_Prefix(prefix) {
        files.OpenTempFile(list);
        for (int k = 1; k <= 2; ++k) {
            Show(prefix + std::to_string(k));
            files.SaveProblem(shown, ++number);
            files.Forward();
        }
        Show(prefix + "3");
        ++number;
    }
    ~Copy() {
        files.CloseForExit();
        list.DeleteFilesFromList();
    }

    // File > New or Append on `path` and, once the save file is open, the problem on display
    // saved as the student leaves it; the file stays open.
    void Open(const std::string& path, bool append) {
        m_Append = append;
        if (!Move(files.OpenSaveFile(path, "work.zav", append))) {
            return;
        }
        claimed = {m_Prefix + "1", m_Prefix + "2"};
        if (Move(files.SaveProblem(shown, number))) {
            claimed.push_back(m_Prefix + "3");
        }
    }
    // One more problem into the open save file, then File > Close.
    void SaveAnotherAndClose() {
        if (!files.SaveFile().IsFileOpen()) {
            return;
        }
        files.Forward();
        Show(m_Prefix + "4");
        ++number;
        if (Move(files.SaveProblem(shown, number))) {
            claimed.push_back(m_Prefix + "4");
        }
        files.CloseSaveFile();
    }
    void Close() { files.CloseSaveFile(); }

    // The problems the copy says the file holds: its run as far as its moves were done; none once
    // a move failed.
    Problems claimed;
    std::vector<FileFailure> failures;

private:
    // Whether the save file took the move; a file replaced under the copy keeps none of its
    // problems, it says.
    bool Move(const MoveOutcome& outcome) {
        const FileFailure* failure = outcome.Failure(RunFile::Save);
        if (failure) {
            failures.push_back(*failure);
            // A file replaced under the copy, and a New that never took the name, keep none.
            if (failure->reason == FileReplaced().message() || !m_Append) {
                EXPECT_EQ(failure->kept, 0) << failure->reason;
            }
            claimed.clear();
        }
        return outcome.Done();
    }
    void Show(const std::string& text) {
        shown.Start(std::make_unique<test::FakeTemplate>(1500, text), nullptr, 1500);
    }

    std::string m_Prefix;
    bool m_Append = false;
    CFileList list;
    RunFiles files;
    RunTally tally;
    ProblemSession shown{tally};
    std::int16_t number = 0;
};

// Whether `held` is one copy's whole work over another's: what the file held before (the old
// problems, another program's file, or nothing after a New), then whole runs of the copies, each
// at most once, and among them every run a copy says the file holds.
testing::AssertionResult OneCopysWholeWork(const Problems& held,
                                           const std::vector<const Problems*>& claims) {
    std::size_t at = 0;
    for (const Problems& base : {kOld, Problems{"x1"}}) {
        if (held.size() >= base.size() && std::equal(base.begin(), base.end(), held.begin())) {
            at = base.size();
        }
    }
    std::vector<std::string> runs;
    while (at < held.size()) {
        const std::string prefix = held[at].substr(0, 1);
        std::size_t k = 0;
        while (at < held.size() && held[at] == prefix + std::to_string(k + 1)) {
            ++at;
            ++k;
        }
        if (k < 3 || std::find(runs.begin(), runs.end(), prefix) != runs.end()) {
            return testing::AssertionFailure()
                   << testing::PrintToString(held) << " holds a part of a run, or one twice";
        }
        runs.push_back(prefix);
    }
    for (const Problems* claim : claims) {
        if (!claim->empty() &&
            std::search(held.begin(), held.end(), claim->begin(), claim->end()) == held.end()) {
            return testing::AssertionFailure()
                   << testing::PrintToString(held) << " lacks " << testing::PrintToString(*claim);
        }
    }
    return testing::AssertionSuccess();
}

enum class Opening { Append, NewFile };
enum class Other { NewFile, Append, AnotherProgramsFile };

struct Meeting {
    const char* name;
    Opening mine;
    Other other;
    // No file has the name before: the other copy's may come to it during this one's New.
    bool noFileBefore = false;
    // The other copy saves once more and closes the file at once, inside this one's opening.
    bool otherCloses = false;
};

void PrintTo(const Meeting& m, std::ostream* os) {
    *os << m.name;
}

class TwoCopies : public test::MarovinTest, public testing::WithParamInterface<Meeting> {
protected:
    void SetUp() override { path = folder / "work.zav"; }
    void TearDown() override { BinaryFile::SetStepObserver(nullptr); }

    // The other copy's act, between two steps of this one's: it opens the file and saves into
    // it, keeping it open, or another program puts its own file in the file's place.
    void OtherActs() {
        if (GetParam().other == Other::AnotherProgramsFile) {
            const std::string elsewhere = folder / "elsewhere.zav";
            ASSERT_TRUE(test::WriteSaveFile(elsewhere, {"x1"}));
            std::filesystem::rename(elsewhere, path);
            return;
        }
        other.emplace("b");
        other->Open(path, GetParam().other == Other::Append);
        if (GetParam().otherCloses) {
            other->SaveAnotherAndClose();
        }
    }

    test::TempFolder folder;
    std::string path;
    std::optional<Copy> other;
};

// At each step the file layer takes in this copy's opening and its first save, the other acts
// once; then this copy closes the file and the other saves one more problem into its own. The
// file is one copy's whole work (or another program's file), holding every problem either copy
// says it saved; between two copies the locks keep each from having its file replaced.
TEST_P(TwoCopies, AtEveryStepTheFileIsOneCopysWholeWork) {
    const bool append = GetParam().mine == Opening::Append;
    int steps = 0;
    int actAt = -1;
    bool counting = false;
    const auto ours = [this](const std::filesystem::path& file) {
        const std::string name = file.filename().string();
        return file.parent_path() == folder.path() &&
               (name == "work.zav" || name.rfind(".work.zav.", 0) == 0);
    };
    BinaryFile::SetStepObserver([&](BinaryFile::Step, const std::filesystem::path& file) {
        if (counting && ours(file) && steps++ == actAt) {
            counting = false;
            OtherActs();
            counting = true;
        }
    });
    int stepsInAll = 0;
    for (actAt = -1; actAt < stepsInAll; ++actAt) {
        SCOPED_TRACE("the other acts before step " + std::to_string(actAt));
        for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
            if (ours(entry.path())) {
                std::filesystem::remove(entry.path());
            }
        }
        if (!GetParam().noFileBefore) {
            ASSERT_TRUE(test::WriteSaveFile(path, kOld));
        }
        steps = 0;
        other.reset();
        {
            Copy mine("a");
            counting = true;
            mine.Open(path, append);
            counting = false;
            mine.Close();
            if (actAt == -1) {
                // Alone, to count the steps.
                stepsInAll = steps;
                ASSERT_GT(stepsInAll, 5);
                ASSERT_FALSE(mine.claimed.empty());
            }
            const Problems mineClaimed = mine.claimed;
            Problems otherClaimed;
            if (other) {
                other->SaveAnotherAndClose();
                otherClaimed = other->claimed;
            }
            // A copy whose work was done and closed before this one's New began may have it
            // replaced: that is what the New was asked to do.
            if (GetParam().otherCloses && actAt == 0 && !append) {
                otherClaimed.clear();
            }
            EXPECT_TRUE(OneCopysWholeWork(ProblemsIn(path), {&mineClaimed, &otherClaimed}));
            std::vector<FileFailure> failures = mine.failures;
            if (other) {
                failures.insert(failures.end(), other->failures.begin(), other->failures.end());
            }
            for (const FileFailure& failure : failures) {
                if (GetParam().other != Other::AnotherProgramsFile) {
                    EXPECT_EQ(failure.reason, FileInUse().message());
                } else {
                    EXPECT_TRUE(failure.reason == FileInUse().message() ||
                                failure.reason == FileReplaced().message())
                        << failure.reason;
                }
            }
        }
        other.reset();
    }
}

class NewOntoNoFile : public TwoCopies {};

// A New whose check found no file of the name, stopped between that check and its making of the
// file: the other copy makes the file there and saves into it (and closes it, or keeps it open).
// The New never replaces that copy's work: the file holds every problem the other says it saved.
TEST_P(NewOntoNoFile, StoppedBetweenItsCheckAndItsMakingOfTheFile) {
    bool acted = false;
    BinaryFile::SetStepObserver([&](BinaryFile::Step step, const std::filesystem::path& file) {
        if (!acted && step == BinaryFile::Step::Make && file == std::filesystem::path(path)) {
            acted = true;
            OtherActs();
        }
    });
    Copy mine("a");
    mine.Open(path, false);
    BinaryFile::SetStepObserver(nullptr);
    ASSERT_TRUE(acted) << "the New makes the file it holds the name with";
    mine.Close();
    ASSERT_TRUE(other);
    other->SaveAnotherAndClose();
    EXPECT_FALSE(other->claimed.empty());
    EXPECT_TRUE(OneCopysWholeWork(ProblemsIn(path), {&mine.claimed, &other->claimed}));
    for (const FileFailure& failure : mine.failures) {
        EXPECT_EQ(failure.reason, FileInUse().message());
    }
    EXPECT_TRUE(other->failures.empty());
    other.reset();
}

INSTANTIATE_TEST_SUITE_P(
    Meetings, NewOntoNoFile,
    testing::Values(Meeting{"AnAppend", Opening::NewFile, Other::Append, true},
                    Meeting{"AnAppendThatCloses", Opening::NewFile, Other::Append, true, true},
                    Meeting{"ANewFile", Opening::NewFile, Other::NewFile, true},
                    Meeting{"ANewFileThatCloses", Opening::NewFile, Other::NewFile, true, true}),
    [](const auto& tp) { return std::string(tp.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Meetings, TwoCopies,
    testing::Values(
        Meeting{"AppendMeetsANewFile", Opening::Append, Other::NewFile},
        Meeting{"AppendMeetsAnAppend", Opening::Append, Other::Append},
        Meeting{"AppendMeetsAnotherProgramsFile", Opening::Append, Other::AnotherProgramsFile},
        Meeting{"NewFileMeetsANewFile", Opening::NewFile, Other::NewFile},
        Meeting{"NewFileMeetsAnAppend", Opening::NewFile, Other::Append},
        Meeting{"NewFileMeetsAnotherProgramsFile", Opening::NewFile, Other::AnotherProgramsFile},
        Meeting{"NewFileOnNoFileMeetsANewFile", Opening::NewFile, Other::NewFile, true},
        Meeting{"NewFileOnNoFileMeetsAnAppend", Opening::NewFile, Other::Append, true},
        Meeting{"NewFileOnNoFileMeetsAnAppendThatCloses", Opening::NewFile, Other::Append, true,
                true},
        Meeting{"NewFileOnNoFileMeetsANewFileThatCloses", Opening::NewFile, Other::NewFile, true,
                true}),
    [](const auto& tp) { return std::string(tp.param.name); });

} // namespace
} // namespace marovin::twocopies_test
