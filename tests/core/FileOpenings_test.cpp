// What opening a problem file may do to it. A review never changes it. A writing opening (File >
// Append, the save file's own opening) that holds the file's lock links the whole records it
// finds after the chain back in (an append stopped before its link, records behind a damaged
// link) and cuts away only what cannot be a whole record. Where the file system takes no locks,
// no opening takes anything after the chain: it may be another copy's append on its way. File >
// New keeps what the student chose: the file a symbolic link leads to, its permissions, and no
// hidden file of its own left behind.

#include "core/CFile.h"

#include "platform/BinaryFile.h"
#include "platform/MarovinError.h"
#include "support/FakeTemplate.h"
#include "support/Fakes.h"
#include "support/MarovinTest.h"
#include "support/TempFolder.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace marovin {
namespace {

namespace fs = std::filesystem;
using test::FakeTemplate;
using test::ReadBytes;
using test::RecordingAnswerMarkers;
using test::RecordTexts;
using test::TempFolder;
using test::WriteBytes;

const std::vector<std::string> kFive = {"one", "two", "three", "four", "five"};

// The 1-based start of each record of a sound file, worked from its bytes: each next pointer
// stands 8 bytes after its record's start.
std::vector<std::int32_t> Starts(const std::string& bytes) {
    std::vector<std::int32_t> starts;
    for (std::int32_t p = 1; p != -1;) {
        starts.push_back(p);
        std::memcpy(&p, bytes.data() + p - 1 + 8, 4);
    }
    return starts;
}

void SetNext(std::string& bytes, std::int32_t start, std::int32_t next) {
    std::memcpy(bytes.data() + start - 1 + 8, &next, 4);
}

void Append(CFile& file, const std::string& text) {
    RecordingAnswerMarkers window;
    FakeTemplate problem(1500, text);
    file.FileOutProblemBinary(&window, problem, 1);
}

// A file of five records as damage or a stop left it, and what its openings make of it.
struct Opening {
    const char* name;
    // The bytes on the disk, made from the whole file and its records' starts.
    std::function<std::string(std::string, const std::vector<std::int32_t>&)> disk;
    // What a review shows: the chain as it stands.
    std::vector<std::string> reviewed;
    // What the file holds once a writing opening has linked in the whole records after the chain.
    std::vector<std::string> linked;
    // Its bytes then.
    std::function<std::string(std::string, const std::vector<std::int32_t>&)> after;
};

void PrintTo(const Opening& c, std::ostream* os) {
    *os << c.name;
}

std::string Whole(std::string bytes, const std::vector<std::int32_t>&) {
    return bytes;
}

std::vector<Opening> Openings() {
    const std::vector<std::string> four(kFive.begin(), kFive.begin() + 4);
    return {
        {"ADamagedLinkBeforeSoundRecords",
         [](std::string b, const auto& s) {
             SetNext(b, s[2], -1);
             return b;
         },
         {"one", "two", "three"},
         kFive,
         Whole},
        {"AnAppendStoppedBeforeItsLink",
         [](std::string b, const auto& s) {
             SetNext(b, s[3], -1);
             return b;
         },
         four, kFive, Whole},
        {"AnAppendStoppedInItsRecord",
         [](std::string b, const auto& s) {
             SetNext(b, s[3], -1);
             return b.substr(0, static_cast<std::size_t>(s[4] - 1 + 20));
         },
         four, four,
         [](std::string b, const auto& s) {
             SetNext(b, s[3], -1);
             return b.substr(0, static_cast<std::size_t>(s[4] - 1));
         }},
        // A transfer links its copies to each other as it writes them and to the file last.
        {"ATransferStoppedInItsThirdRecord",
         [](std::string b, const auto& s) {
             SetNext(b, s[1], -1);
             return b.substr(0, static_cast<std::size_t>(s[4] - 1 + 9));
         },
         {"one", "two"},
         four,
         [](std::string b, const auto& s) {
             SetNext(b, s[3], -1);
             return b.substr(0, static_cast<std::size_t>(s[4] - 1));
         }},
        {"ATransferStoppedBeforeTheRecordItLinkedTo",
         [](std::string b, const auto& s) {
             SetNext(b, s[2], -1);
             return b.substr(0, static_cast<std::size_t>(s[4] - 1));
         },
         {"one", "two", "three"},
         four,
         [](std::string b, const auto& s) {
             SetNext(b, s[3], -1);
             return b.substr(0, static_cast<std::size_t>(s[4] - 1));
         }},
    };
}

class FileOpening : public test::MarovinTest, public testing::WithParamInterface<Opening> {
protected:
    void SetUp() override {
        path = folder / "work.zav";
        ASSERT_TRUE(test::WriteSaveFile(path, kFive));
        whole = ReadBytes(path);
        starts = Starts(whole);
        ASSERT_EQ(starts.size(), kFive.size());
        disk = GetParam().disk(whole, starts);
        WriteBytes(path, disk);
    }
    void TearDown() override { BinaryFile::SetLockFailure(std::nullopt); }

    TempFolder folder;
    std::string path;
    std::string whole;
    std::vector<std::int32_t> starts;
    std::string disk;
};

TEST_P(FileOpening, AReviewShowsTheChainAndLeavesEveryByte) {
    CFile review;
    review.setName(path);
    CTemplate ids;
    ASSERT_TRUE(review.OpenFileReview(ids));
    EXPECT_FALSE(review.NotWritable());
    EXPECT_EQ(review.count(), static_cast<std::int16_t>(GetParam().reviewed.size()));
    // Each record read as the problem window walks a review, and the chain's last written back
    // in place with the student's answer: its place ends where the chain does.
    for (std::size_t i = 0; i < GetParam().reviewed.size(); ++i) {
        SCOPED_TRACE(i);
        std::string code;
        ASSERT_TRUE(review.ReadProblemFileFormName(code));
        FakeTemplate problem;
        RecordingAnswerMarkers window;
        std::int16_t number = 0;
        EXPECT_TRUE(review.FileInProblemBinary(&window, problem, true, number));
        EXPECT_EQ(problem.text, GetParam().reviewed[i]);
        if (i + 1 == GetParam().reviewed.size()) {
            window.state.options[0].selected = -1;
            review.AdjustOpenFilePtr();
            review.FileOutProblemBinary(&window, problem, number);
        }
        review.GetNextProb();
    }
    review.CloseFile();
    EXPECT_TRUE(dialogs.Shown().empty()) << testing::PrintToString(dialogs.Texts());
    EXPECT_EQ(RecordTexts(path), GetParam().reviewed);
    const std::string after = ReadBytes(path);
    ASSERT_EQ(after.size(), disk.size());
    // The one byte the answer changed: the selection of the first option in the last record.
    std::size_t changed = 0;
    for (std::size_t i = 0; i < disk.size(); ++i) {
        changed += after[i] != disk[i] ? 1u : 0u;
    }
    EXPECT_EQ(changed, 2u) << "the two bytes of the Integer -1";
}

TEST_P(FileOpening, AnAppendLinksTheWholeRecordsInAndCutsOnlyATornTail) {
    CFile save;
    save.setName(path);
    ASSERT_TRUE(save.OpenFileSave());
    EXPECT_EQ(save.count(), static_cast<std::int16_t>(GetParam().linked.size()));
    save.CloseFile();
    EXPECT_TRUE(dialogs.Shown().empty()) << testing::PrintToString(dialogs.Texts());
    EXPECT_EQ(ReadBytes(path), GetParam().after(whole, starts));
    EXPECT_EQ(RecordTexts(path), GetParam().linked);

    // The next problem follows them, numbered after them.
    ASSERT_TRUE(save.OpenFileSave());
    Append(save, "six");
    save.CloseFile();
    std::vector<std::string> texts = GetParam().linked;
    texts.push_back("six");
    EXPECT_EQ(RecordTexts(path), texts);
}

// Where no lock can be had, the bytes after the chain may be another copy's append on its way:
// no opening cuts or links them, and the file is still written.
TEST_P(FileOpening, WithoutLocksNoOpeningTakesTheBytesAfterTheChain) {
    BinaryFile::SetLockFailure(ENOLCK);
    CFile review;
    review.setName(path);
    CTemplate ids;
    ASSERT_TRUE(review.OpenFileReview(ids));
    EXPECT_FALSE(review.NotWritable()) << "no other copy is known to hold it";
    review.CloseFile();
    EXPECT_EQ(ReadBytes(path), disk);

    CFile save;
    save.setName(path);
    ASSERT_TRUE(save.OpenFileSave());
    EXPECT_EQ(save.count(), static_cast<std::int16_t>(GetParam().reviewed.size()));
    save.CloseFile();
    EXPECT_EQ(ReadBytes(path), disk);
}

INSTANTIATE_TEST_SUITE_P(Files, FileOpening, testing::ValuesIn(Openings()),
                         [](const auto& tp) { return std::string(tp.param.name); });

// --- The lock -----------------------------------------------------------------------------------

class FileLock : public test::MarovinTest {
protected:
    void SetUp() override {
        path = folder / "work.zav";
        ASSERT_TRUE(test::WriteSaveFile(path, {"one", "two"}));
    }
    void TearDown() override { BinaryFile::SetLockFailure(std::nullopt); }

    TempFolder folder;
    std::string path;
};

// A lock refused because another handle holds it is told apart from one the file system cannot
// give at all.
TEST_F(FileLock, AnotherHolderIsToldApartFromNoLocksAtAll) {
    struct Case {
        const char* name;
        std::optional<int> failure;
        bool heldElsewhere;
        BinaryFile::Lock expected;
    };
    const Case cases[] = {
        {"free", std::nullopt, false, BinaryFile::Lock::Taken},
        {"held by another handle", std::nullopt, true, BinaryFile::Lock::InUse},
        {"refused as held", EWOULDBLOCK, false, BinaryFile::Lock::InUse},
        {"no locks on this file system", ENOLCK, false, BinaryFile::Lock::Unavailable},
        {"locks not supported by the file", EINVAL, false, BinaryFile::Lock::Unavailable},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BinaryFile holder;
        if (c.heldElsewhere) {
            ASSERT_TRUE(holder.OpenForReading(path));
            ASSERT_EQ(holder.TryLock(), BinaryFile::Lock::Taken);
        }
        BinaryFile::SetLockFailure(c.failure);
        BinaryFile file;
        ASSERT_TRUE(file.OpenForReading(path));
        EXPECT_EQ(file.TryLock(), c.expected);
        BinaryFile::SetLockFailure(std::nullopt);
    }
}

// Through the problem file: a file refused as held is another copy's (not written, reviewed
// read only); a file with no locks at all is written as before.
TEST_F(FileLock, OnlyAnotherHolderKeepsAFileFromBeingWritten) {
    const std::string before = ReadBytes(path);
    BinaryFile::SetLockFailure(EWOULDBLOCK);
    {
        CFile save;
        save.setName(path);
        try {
            save.OpenFileSave();
            ADD_FAILURE() << "appended to a file in use";
        } catch (const MarovinError& refused) {
            EXPECT_EQ(refused.reason().message(), "In use by a copy of Marovin");
        }
        CFile review;
        review.setName(path);
        CTemplate ids;
        ASSERT_TRUE(review.OpenFileReview(ids));
        EXPECT_EQ(review.NotWritable(), FileInUse());
        review.CloseFile();
    }
    EXPECT_EQ(ReadBytes(path), before);

    BinaryFile::SetLockFailure(ENOLCK);
    CFile save;
    save.setName(path);
    ASSERT_TRUE(save.OpenFileSave());
    Append(save, "three");
    save.CloseFile();
    BinaryFile::SetLockFailure(std::nullopt);
    EXPECT_EQ(RecordTexts(path), (std::vector<std::string>{"one", "two", "three"}));
}

// --- File > New ---------------------------------------------------------------------------------

class NewFile : public test::MarovinTest {
protected:
    // File > New on `name` with a run of `texts`, as the file command makes it.
    void New(const std::string& name, const std::vector<std::string>& texts) {
        CFile save;
        save.setName(name);
        save.OpenNewFileSave();
        for (const std::string& text : texts) {
            Append(save, text);
        }
        save.CommitNewFile();
        save.CloseFile();
    }

    // The hidden files of New's naming beside `name`.
    std::vector<std::string> Hidden(const fs::path& folderPath) const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folderPath)) {
            const std::string name = entry.path().filename().string();
            if (name.rfind(".work.zav.", 0) == 0) {
                names.push_back(name);
            }
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    TempFolder folder;
};

TEST_F(NewFile, KeepsTheOldFilesPermissions) {
    for (const fs::perms perms :
         {fs::perms::owner_read | fs::perms::owner_write,
          fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read,
          fs::perms::owner_all | fs::perms::others_read}) {
        SCOPED_TRACE(static_cast<int>(perms));
        const std::string path = folder / "work.zav";
        ASSERT_TRUE(test::WriteSaveFile(path, {"old"}));
        fs::permissions(path, perms, fs::perm_options::replace);
        New(path, {"new"});
        EXPECT_EQ(fs::status(path).permissions(), perms);
        EXPECT_EQ(RecordTexts(path), std::vector<std::string>{"new"});
        fs::remove(path);
    }
}

TEST_F(NewFile, ThroughASymbolicLinkWritesTheFileItLeadsTo) {
    fs::create_directories(folder.path() / "kept");
    const std::string real = folder / "kept/work.zav";
    ASSERT_TRUE(test::WriteSaveFile(real, {"old"}));
    fs::permissions(real, fs::perms::owner_read | fs::perms::owner_write,
                    fs::perm_options::replace);
    const std::string link = folder / "work.zav";
    fs::create_symlink("kept/work.zav", link);

    New(link, {"new 1", "new 2"});
    ASSERT_TRUE(fs::is_symlink(link)) << "the link stays a link";
    EXPECT_EQ(fs::read_symlink(link), fs::path("kept/work.zav"));
    EXPECT_EQ(RecordTexts(real), (std::vector<std::string>{"new 1", "new 2"}));
    EXPECT_EQ(fs::status(real).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_TRUE(Hidden(folder.path()).empty());
    EXPECT_TRUE(Hidden(folder.path() / "kept").empty());
}

// A New stopped before its file took the name left a hidden file behind: the next New or Append
// on that name removes it, unless a running copy holds it (its own New on its way).
TEST_F(NewFile, LeftoversNoRunningCopyHoldsAreRemovedByTheNextNewOrAppend) {
    for (const bool append : {false, true}) {
        SCOPED_TRACE(append ? "Append" : "New");
        const std::string path = folder / "work.zav";
        ASSERT_TRUE(test::WriteSaveFile(path, {"old"}));
        for (const char* name : {".work.zav.123456", ".work.zav.7", ".work.zav.424242"}) {
            WriteBytes(folder / name, "left behind");
        }
        // Not of New's naming: kept whatever they hold.
        for (const char* name : {".work.zav.12345678", ".work.zav.tmp", ".other.zav.123456"}) {
            WriteBytes(folder / name, "someone else's");
        }
        BinaryFile running;
        ASSERT_TRUE(running.OpenForReading(folder / ".work.zav.424242"));
        ASSERT_EQ(running.TryLock(), BinaryFile::Lock::Taken);

        if (append) {
            CFile save;
            save.setName(path);
            ASSERT_TRUE(save.OpenFileSave());
            Append(save, "new");
            save.CloseFile();
        } else {
            New(path, {"new"});
        }
        EXPECT_EQ(
            Hidden(folder.path()),
            (std::vector<std::string>{".work.zav.12345678", ".work.zav.424242", ".work.zav.tmp"}));
        EXPECT_TRUE(fs::exists(folder / ".other.zav.123456"));
        running.Close();
        for (const auto& entry : fs::directory_iterator(folder.path())) {
            fs::remove(entry.path());
        }
    }
}

} // namespace
} // namespace marovin
