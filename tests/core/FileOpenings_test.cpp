// What opening a problem file may do to it. A review shows every whole record and never changes
// it. A writing opening (File > Append, the save file's own opening) that holds the file's lock
// links the whole records it finds after the chain back in (an append stopped before its link,
// records behind a damaged link) and cuts away only what cannot be a whole record. Where the file
// system takes no locks, no opening takes anything after the chain: it may be another copy's
// append on its way. File > New keeps what the student chose: the file a symbolic link leads to,
// its permissions, and no hidden file of its own left behind.

#include "core/CFile.h"

#include "platform/BinaryFile.h"
#include "platform/MarovinError.h"
#include "platform/Random.h"
#include "support/FakeTemplate.h"
#include "support/Fakes.h"
#include "support/MarovinTest.h"
#include "support/SaveFiles.h"
#include "support/TempFolder.h"
#include "support/WriteStops.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace marovin::fileopenings_test {
namespace {

namespace fs = std::filesystem;
using test::Append;
using test::AppendTo;
using test::FakeTemplate;
using test::ReadBytes;
using test::RecordingAnswerMarkers;
using test::RecordStarts;
using test::RecordTexts;
using test::TempFolder;
using test::WriteBytes;

const std::vector<std::string> kFive = {"one", "two", "three", "four", "five"};

void SetNext(std::string& bytes, std::int32_t start, std::int32_t next) {
    std::memcpy(bytes.data() + start - 1 + 8, &next, 4);
}

// A file of five records as damage or a stop left it, and what its openings make of it.
struct Opening {
    const char* name;
    // The bytes on the disk, made from the whole file and its records' starts.
    std::function<std::string(std::string, const std::vector<std::int32_t>&)> disk;
    // The records the chain's links reach: what an opening without the lock counts.
    std::vector<std::string> chain;
    // Every whole record: what a review shows, and what the file holds once a writing opening
    // has linked in the whole records after the chain.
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
        starts = RecordStarts(whole);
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

TEST_P(FileOpening, AReviewShowsEveryWholeRecordAndLeavesEveryByte) {
    const std::vector<std::string>& shown = GetParam().linked;
    CFile review;
    review.setName(path);
    CTemplate ids;
    ASSERT_TRUE(review.OpenFileReview(ids));
    EXPECT_FALSE(review.NotWritable());
    EXPECT_EQ(review.count(), static_cast<std::int16_t>(shown.size()));
    EXPECT_EQ(ids.count(), static_cast<std::int16_t>(shown.size()));
    // Each record read as the problem window walks a review, and the last written back in place
    // with the student's answer: its place ends at its own end mark, its links stay as they are.
    for (std::size_t i = 0; i < shown.size(); ++i) {
        SCOPED_TRACE(i);
        std::string code;
        ASSERT_TRUE(review.ReadProblemFileFormName(code));
        FakeTemplate problem;
        RecordingAnswerMarkers window;
        std::int16_t number = 0;
        EXPECT_TRUE(review.FileInProblemBinary(&window, problem, true, number));
        EXPECT_EQ(problem.text, shown[i]);
        EXPECT_EQ(review.LastProblem(), i + 1 == shown.size());
        if (i + 1 == shown.size()) {
            window.state.options[0].selected = -1;
            review.AdjustOpenFilePtr();
            review.FileOutProblemBinary(&window, problem, number);
        }
        review.GetNextProb();
    }
    std::string code;
    EXPECT_FALSE(review.ReadProblemFileFormName(code)) << "nothing after the last";
    review.CloseFile();
    EXPECT_TRUE(dialogs.Shown().empty()) << testing::PrintToString(dialogs.Texts());
    EXPECT_EQ(RecordTexts(path), shown);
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
    EXPECT_EQ(save.count(), static_cast<std::int16_t>(GetParam().chain.size()));
    save.CloseFile();
    EXPECT_EQ(ReadBytes(path), disk);
}

INSTANTIATE_TEST_SUITE_P(Files, FileOpening, testing::ValuesIn(Openings()),
                         [](const auto& tp) { return std::string(tp.param.name); });

// --- Damage between records --------------------------------------------------------------------

const std::vector<std::string> kEight = {"one",  "two", "three", "four",
                                         "five", "six", "seven", "eight"};

std::vector<std::string> Without(std::vector<std::string> texts, const std::string& gone) {
    texts.erase(std::find(texts.begin(), texts.end(), gone));
    return texts;
}

std::vector<std::string> Plus(std::vector<std::string> texts,
                              const std::vector<std::string>& more) {
    texts.insert(texts.end(), more.begin(), more.end());
    return texts;
}

void SetPrev(std::string& bytes, std::int32_t start, std::int32_t prev) {
    std::memcpy(bytes.data() + start - 1 + 4, &prev, 4);
}

using Disk = std::function<std::string(std::string, const std::vector<std::int32_t>&)>;

// The file of eight records whose third link reads -1, with a second fault behind it.
Disk BehindALink(std::function<void(std::string&, const std::vector<std::int32_t>&)> fault) {
    return [fault](std::string b, const std::vector<std::int32_t>& s) {
        SetNext(b, s[2], -1);
        fault(b, s);
        return b;
    };
}

// `n` bytes from the seeded generator, as damage might leave them.
std::string RandomBytes(std::size_t n) {
    SeedRandom(77);
    std::string bytes(n, '\0');
    for (char& c : bytes) {
        c = static_cast<char>(static_cast<int>(Rnd() * 256.0f) & 0xFF);
    }
    return bytes;
}

// A first record whose first letter an append into an empty file had not put in yet.
std::string Uncommitted(std::string b, const std::vector<std::int32_t>&) {
    b[0] = '\0';
    return b;
}

struct Damage {
    const char* name;
    // The records written, under the class code `code`, and what was made of their bytes.
    std::vector<std::string> written;
    const char* code;
    Disk disk;
    // Every whole record, in file order: what a review shows before any opening for writing,
    // and what the file holds once an append has opened it (before the append's own record).
    std::vector<std::string> kept;
    // Only the records' class can tell; the other rows are judged both with the classes and by
    // the bytes alone.
    bool byTheClassOnly = false;
};

void PrintTo(const Damage& d, std::ostream* os) {
    *os << d.name;
}

std::vector<Damage> Damages() {
    const std::vector<std::string> three(kEight.begin(), kEight.begin() + 3);
    const std::vector<std::string> four(kEight.begin(), kEight.begin() + 4);
    return {
        {"ALinkBackwards", kEight, "DCF",
         BehindALink([](std::string& b, const auto& s) { SetNext(b, s[4], s[1]); }), kEight},
        {"ALinkIntoItself", kEight, "DCF",
         BehindALink([](std::string& b, const auto& s) { SetNext(b, s[4], s[4]); }), kEight},
        {"ALinkIntoItsOwnBody", kEight, "DCF",
         BehindALink([](std::string& b, const auto& s) { SetNext(b, s[4], s[4] + 20); }), kEight},
        {"ALoop", kEight, "DCF",
         BehindALink([](std::string& b, const auto& s) { SetNext(b, s[6], s[4]); }), kEight},
        {"AFlippedClassCodeByte", kEight, "DCF",
         BehindALink([](std::string& b, const auto& s) { b[static_cast<std::size_t>(s[4])] ^= 1; }),
         Without(kEight, "five")},
        {"AFlippedEndMark", kEight, "DCF", BehindALink([](std::string& b, const auto& s) {
             b[static_cast<std::size_t>(s[5] - 2)] = '!';
         }),
         Without(kEight, "five")},
        {"ADamagedBackLink", kEight, "DCF",
         BehindALink([](std::string& b, const auto& s) { SetPrev(b, s[3], 0x5A5A5A5A); }), kEight},
        // A run transferred into an empty file, stopped before its first letter went in.
        {"AnAppendIntoAnEmptyFileStoppedBeforeItsFirstLetter", three, "DCF", Uncommitted, three},
        // BV1, SV1 and PV1 end alike: only the record's class tells its first letter.
        {"AFirstLetterOnlyTheClassTells", three, "SV1", Uncommitted, three, true},
        // A link in the chain itself that leads nowhere sound: the chain ends at its record.
        {"AChainLinkBackwards", kEight, "DCF",
         [](std::string b, const auto& s) {
             SetNext(b, s[2], s[1]);
             return b;
         },
         kEight},
        {"AChainLinkIntoItself", kEight, "DCF",
         [](std::string b, const auto& s) {
             SetNext(b, s[2], s[2]);
             return b;
         },
         kEight},
        {"AChainLinkPastTheEnd", kEight, "DCF",
         [](std::string b, const auto& s) {
             SetNext(b, s[2], static_cast<std::int32_t>(b.size()) + 100);
             return b;
         },
         kEight},
        {"AChainLinkIntoABody", kEight, "DCF",
         [](std::string b, const auto& s) {
             SetNext(b, s[2], s[4] + 20);
             return b;
         },
         kEight},
        // A whole chain followed by bytes that begin no record: a power cut that left the file's
        // new size on the disk before its data, a stray line end.
        {"AZeroTail", kEight, "DCF",
         [](std::string b, const auto&) { return b + std::string(100, '\0'); }, kEight},
        {"ALineEndAfterTheChain", kEight, "DCF",
         [](std::string b, const auto&) { return b + "\n"; }, kEight},
        // Random bytes may hold an end mark that only the last record's class tells from its own.
        {"RandomBytesAfterTheChain", kEight, "DCF",
         [](std::string b, const auto&) { return b + RandomBytes(100); }, kEight, true},
        {"TheLastLinkIntoAZeroTail", kEight, "DCF",
         [](std::string b, const auto& s) {
             SetNext(b, s[7], static_cast<std::int32_t>(b.size()) + 1);
             return b + std::string(100, '\0');
         },
         kEight},
        // Zeros over the heads of the fourth and fifth records: those two are lost, the others
        // kept.
        {"AZeroPageOverTwoHeads", kEight, "DCF",
         [](std::string b, const auto& s) {
             const auto from = static_cast<std::size_t>(s[3] - 1);
             const auto to = static_cast<std::size_t>(s[4] - 1 + 16);
             std::fill(b.begin() + static_cast<long>(from), b.begin() + static_cast<long>(to),
                       '\0');
             return b;
         },
         Without(Without(kEight, "four"), "five")},
        // An append stopped in its record, just after an end mark that is one of its bytes.
        {"ATornRecordEndingInAnEndMark", Plus(four, {"five@@five"}), "DCF",
         [](std::string b, const std::vector<std::int32_t>& s) {
             SetNext(b, s[3], -1);
             return b.substr(0, static_cast<std::size_t>(s[4] - 1 + 16 + 5));
         },
         four, true},
    };
}

class DamageBetweenRecords : public test::MarovinTest, public testing::WithParamInterface<Damage> {
protected:
    TempFolder folder;
};

// Reviews the file at `path` as the problem window walks it, to the last record and back to the
// first, answering every record on the way there when `answer` (the first option selected,
// written back in place). Each record shown must read whole and be the next of `kept`, and no
// more are shown.
void ReviewEveryRecord(const std::string& path, const std::vector<std::string>& kept,
                       const std::string& code, bool answer) {
    CFile review;
    review.setName(path);
    review.setWarning(false);
    CTemplate ids;
    ASSERT_TRUE(review.OpenFileReview(ids));
    EXPECT_EQ(review.count(), static_cast<std::int16_t>(kept.size()));
    ASSERT_EQ(ids.count(), static_cast<std::int16_t>(kept.size()));
    for (std::size_t i = 0; i < kept.size(); ++i) {
        SCOPED_TRACE(kept[i]);
        std::string read;
        ASSERT_TRUE(review.ReadProblemFileFormName(read));
        EXPECT_EQ(read, code);
        FakeTemplate problem;
        problem.code = code;
        RecordingAnswerMarkers window;
        std::int16_t number = 0;
        EXPECT_TRUE(review.FileInProblemBinary(&window, problem, true, number));
        EXPECT_EQ(problem.text, kept[i]);
        EXPECT_EQ(problem.id, ids.GetTemplateID(static_cast<std::int16_t>(i)));
        EXPECT_EQ(review.LastProblem(), i + 1 == kept.size());
        if (answer) {
            window.state.options[0].selected = -1;
            review.AdjustOpenFilePtr();
            review.FileOutProblemBinary(&window, problem, number);
        }
        review.GetNextProb();
    }
    std::string read;
    EXPECT_FALSE(review.ReadProblemFileFormName(read)) << "nothing is shown after the last";
    // And back to the first, as Previous walks it, each record left as it was.
    for (std::size_t i = kept.size() - 1; i-- > 0;) {
        SCOPED_TRACE("back to " + kept[i]);
        ASSERT_TRUE(review.GetPrevProb());
        ASSERT_TRUE(review.ReadProblemFileFormName(read));
        FakeTemplate problem;
        problem.code = code;
        RecordingAnswerMarkers window;
        std::int16_t number = 0;
        EXPECT_TRUE(review.FileInProblemBinary(&window, problem, true, number));
        EXPECT_EQ(problem.text, kept[i]);
        review.AdjustOpenFilePtr();
        review.PassOverRecord();
    }
    EXPECT_FALSE(review.GetPrevProb());
    review.CloseFile();
}

// No opening cuts a whole record, whatever lies between: a review shows every whole record, in
// file order, and changes no byte but the answers given, each in its own record; an append's
// opening links every whole record in, in file order, passes over damaged bytes without linking
// them in, and cuts only what follows the last whole record. Every byte before that stays, but
// the links of the records it kept.
TEST_P(DamageBetweenRecords, ReviewShowsAppendKeepsNothingWholeIsCut) {
    const Damage& d = GetParam();
    const std::string path = folder / "damaged.zav";
    ASSERT_TRUE(test::WriteSaveFile(path, d.written, d.code));
    const std::string whole = ReadBytes(path);
    const std::vector<std::int32_t> starts = RecordStarts(whole);
    ASSERT_EQ(starts.size(), d.written.size());
    const std::string disk = d.disk(whole, starts);
    // The records kept are some of those written, in the order written (file order).
    auto written = d.written.begin();
    for (const std::string& text : d.kept) {
        written = std::find(written, d.written.end(), text);
        ASSERT_NE(written, d.written.end()) << text << " out of the order written";
        ++written;
    }
    // Where each kept record ends on the disk, and which bytes the opening may change: the
    // kept records' links and the first letter.
    std::size_t keptEnd = 0;
    std::vector<bool> link(disk.size(), false);
    link[0] = true;
    for (const std::string& text : d.kept) {
        const auto k = static_cast<std::size_t>(
            std::find(d.written.begin(), d.written.end(), text) - d.written.begin());
        const auto start = static_cast<std::size_t>(starts[k] - 1);
        keptEnd =
            k + 1 < starts.size() ? static_cast<std::size_t>(starts[k + 1] - 1) : whole.size();
        std::fill(link.begin() + static_cast<long>(start) + 4,
                  link.begin() + static_cast<long>(start) + 12, true);
    }
    for (const bool classes : {true, false}) {
        if (!classes && d.byTheClassOnly) {
            continue;
        }
        SCOPED_TRACE(classes ? "with the records' classes" : "by the bytes alone");
        std::optional<test::FakeRecordClasses> known;
        if (classes) {
            known.emplace(d.code);
        }
        WriteBytes(path, disk);
        ASSERT_NO_FATAL_FAILURE(ReviewEveryRecord(path, d.kept, d.code, false));
        EXPECT_EQ(test::ShownTexts(path), d.kept);
        EXPECT_EQ(ReadBytes(path), disk) << "a review changes no byte";

        // Answered, each record takes its answer in its own bytes: two bytes each, no link, no
        // first letter, and the length stays.
        const std::string answered = folder / "answered.zav";
        WriteBytes(answered, disk);
        ASSERT_NO_FATAL_FAILURE(ReviewEveryRecord(answered, d.kept, d.code, true));
        const std::string afterAnswers = ReadBytes(answered);
        ASSERT_EQ(afterAnswers.size(), disk.size());
        std::size_t changed = 0;
        for (std::size_t b = 0; b < disk.size(); ++b) {
            changed += afterAnswers[b] != disk[b] ? 1u : 0u;
        }
        EXPECT_EQ(changed, 2 * d.kept.size());
        ASSERT_NO_FATAL_FAILURE(ReviewEveryRecord(answered, d.kept, d.code, false));

        CFile save;
        save.setName(path);
        ASSERT_TRUE(save.OpenFileSave());
        EXPECT_EQ(save.count(), static_cast<std::int16_t>(d.kept.size()));
        RecordingAnswerMarkers window;
        FakeTemplate problem(1500, "nine");
        problem.code = d.code;
        save.FileOutProblemBinary(&window, problem, 1);
        save.CloseFile();
        EXPECT_EQ(test::ShownTexts(path), Plus(d.kept, {"nine"}));
        const std::string after = ReadBytes(path);
        ASSERT_GE(after.size(), keptEnd);
        for (std::size_t b = 0; b < keptEnd; ++b) {
            if (!link[b] && after[b] != disk[b]) {
                ADD_FAILURE() << "byte " << b << " changed";
                break;
            }
        }
        EXPECT_TRUE(dialogs.Shown().empty()) << testing::PrintToString(dialogs.Texts());
    }
}

INSTANTIATE_TEST_SUITE_P(Files, DamageBetweenRecords, testing::ValuesIn(Damages()),
                         [](const auto& tp) { return std::string(tp.param.name); });

// Without the records' classes, a first record whose letter its two letters do not tell cannot
// begin a chain: the append is turned down, and not a byte is cut.
TEST_F(DamageBetweenRecords, AFirstLetterNothingTellsLeavesTheFileAsItIs) {
    const std::string path = folder / "uncommitted.zav";
    ASSERT_TRUE(test::WriteSaveFile(path, {"one", "two"}, "PV1"));
    const std::string disk = Uncommitted(ReadBytes(path), {});
    WriteBytes(path, disk);
    CFile save;
    save.setName(path);
    save.settitle("uncommitted.zav");
    EXPECT_FALSE(save.OpenFileSave());
    EXPECT_EQ(dialogs.Texts().size(), 1u);
    EXPECT_EQ(ReadBytes(path), disk);
}

// The chain's last record has lost its end mark: it reads as damaged wherever it stands, the
// whole records after it are shown after it and linked in behind it; what follows it is cut only
// after a whole record, so the file still opens, before and after an append.
TEST_F(DamageBetweenRecords, ALastRecordWithoutItsEndMarkKeepsWhatFollowsIt) {
    const std::string path = folder / "damaged.zav";
    const std::vector<std::string> five(kEight.begin(), kEight.begin() + 5);
    for (const bool tornAfter : {false, true}) {
        SCOPED_TRACE(tornAfter ? "a record cut short after it" : "whole records after it");
        std::filesystem::remove(path);
        ASSERT_TRUE(test::WriteSaveFile(path, five));
        std::string disk = ReadBytes(path);
        const std::vector<std::int32_t> s = RecordStarts(disk);
        SetNext(disk, s[2], -1);
        disk[static_cast<std::size_t>(s[3] - 2)] = '!';
        if (tornAfter) {
            disk.resize(static_cast<std::size_t>(s[3] - 1 + 20));
        }
        WriteBytes(path, disk);
        const std::vector<std::string> reviewed =
            tornAfter ? std::vector<std::string>{"one", "two", "damaged"}
                      : std::vector<std::string>{"one", "two", "damaged", "four", "five"};
        EXPECT_EQ(test::ShownTexts(path), reviewed);
        EXPECT_EQ(ReadBytes(path), disk) << "a review changes no byte";
        for (const char* appended : {"nine", "ten"}) {
            ASSERT_NO_FATAL_FAILURE(AppendTo(path, appended));
        }
        EXPECT_EQ(test::ShownTexts(path), Plus(reviewed, {"nine", "ten"}));
        EXPECT_EQ(ReadBytes(path).substr(0, static_cast<std::size_t>(s[2] + 8 - 1)),
                  disk.substr(0, static_cast<std::size_t>(s[2] + 8 - 1)));
    }
}

// Where nothing locks, a first record whose letter is not in yet may be another copy's first
// save on its way, and no record can go before it: the file is not written, and says why.
TEST_F(DamageBetweenRecords, WithoutLocksAFirstRecordNotYetInIsNotWrittenAfter) {
    const std::string path = folder / "uncommitted.zav";
    ASSERT_TRUE(test::WriteSaveFile(path, {"one", "two"}));
    const std::string disk = Uncommitted(ReadBytes(path), {});
    WriteBytes(path, disk);
    BinaryFile::SetLockFailure(ENOLCK);
    CFile save;
    save.setName(path);
    EXPECT_EQ(test::SaveRefusal(save, "written after a first record not yet in"),
              FirstRecordUnfinished())
        << "no copy of Marovin holds it";
    BinaryFile::SetLockFailure(std::nullopt);
    EXPECT_FALSE(save.IsFileOpen());
    EXPECT_EQ(ReadBytes(path), disk);
}

// --- Every whole record found by its own bytes -------------------------------------------------

// Texts long enough that the first four kilobytes of the file reach into the fifth record.
std::vector<std::string> Padded(std::vector<std::string> texts) {
    for (std::string& text : texts) {
        text += std::string(900, '.');
    }
    return texts;
}

void Zero(std::string& bytes, std::size_t from, std::size_t to) {
    std::fill(bytes.begin() + static_cast<long>(from),
              bytes.begin() + static_cast<long>(std::min(to, bytes.size())), '\0');
}

// A file of records that damage, a stop or a link written across them left, and every whole
// record in it.
struct Hidden {
    const char* name;
    std::vector<std::string> written;
    // The bytes made of the whole file and its records' starts.
    Disk disk;
    // Then an append made where nothing locks, which links the chain's last record to its own
    // record ("nine") across whatever follows it.
    bool unlockedAppend;
    // What a review shows, in file order: every whole record, and the chain's damaged records
    // as "damaged".
    std::vector<std::string> shown;
};

void PrintTo(const Hidden& h, std::ostream* os) {
    *os << h.name;
}

// Eight records, the last four of which an append stopped before its link left unlinked.
Disk Unlinked(std::function<void(std::string&, const std::vector<std::int32_t>&)> fault) {
    return [fault](std::string b, const std::vector<std::int32_t>& s) {
        SetNext(b, s[3], -1);
        fault(b, s);
        return b;
    };
}

// Eight linked records and bytes after the last that begin no record.
Disk Tail(std::string tail) {
    return [tail](std::string b, const std::vector<std::int32_t>&) { return b + tail; };
}

std::vector<Hidden> HiddenRecords() {
    const auto at = [](std::int32_t pos) { return static_cast<std::size_t>(pos - 1); };
    const std::vector<std::string> withNine = Plus(kEight, {"nine"});
    std::vector<std::string> atSign = kEight;
    atSign[6] = "sev@en";
    const std::vector<std::string> padded = Padded(kEight);
    return {
        // The first record's head.
        {"TheFirstCodesFirstLetterFlipped", kEight,
         [](std::string b, const auto&) {
             b[0] ^= 0x20;
             return b;
         },
         false, Without(kEight, "one")},
        {"TheFirstCodesLastLetterFlipped", kEight,
         [](std::string b, const auto&) {
             b[2] ^= 0x20;
             return b;
         },
         false, Without(kEight, "one")},
        {"TheFirstHashDamaged", kEight,
         [](std::string b, const auto&) {
             b[3] = '!';
             return b;
         },
         false, Without(kEight, "one")},
        {"TheFirstHeaderZeroed", kEight,
         [](std::string b, const auto&) {
             Zero(b, 0, 16);
             return b;
         },
         false, Without(kEight, "one")},
        {"TheFirstFourKilobytesZeroed", padded,
         [](std::string b, const auto&) {
             Zero(b, 0, 4096);
             return b;
         },
         false, std::vector<std::string>(padded.begin() + 5, padded.end())},
        {"OnlyTheFirstBackLinkDamaged", kEight,
         [](std::string b, const auto& s) {
             SetPrev(b, s[0], 0x5A5A5A5A);
             return b;
         },
         false, kEight},
        // An append made without the lock links across records an append stopped before its
        // link left, with damage among them or before them.
        {"PassedOverBehindADamagedBackLink", kEight,
         Unlinked([](std::string& b, const auto& s) { SetPrev(b, s[3], 0x5A5A5A5A); }), true,
         withNine},
        {"PassedOverWithAZeroedHeader", kEight,
         Unlinked([at](std::string& b, const auto& s) { Zero(b, at(s[5]), at(s[5]) + 16); }), true,
         Without(withNine, "six")},
        {"PassedOverWithZerosOverTwoHeads", kEight,
         Unlinked([at](std::string& b, const auto& s) { Zero(b, at(s[4]), at(s[5]) + 16); }), true,
         Without(Without(withNine, "five"), "six")},
        {"PassedOverWithAFlippedCodeLetter", kEight,
         Unlinked([at](std::string& b, const auto& s) { b[at(s[5])] ^= 1; }), true,
         Without(withNine, "six")},
        // An append made without the lock links the last record across bytes after it.
        {"ALineEndPassedOver", kEight, Tail("\n"), true, withNine},
        {"ACarriageReturnAndLineEndPassedOver", kEight, Tail("\r\n"), true, withNine},
        {"RandomBytesPassedOver", kEight, Tail(RandomBytes(100)), true, withNine},
        {"AnEndMarkAndZerosPassedOver", kEight, Tail(std::string("@\0\0\0\0", 5)), true, withNine},
        {"OneZeroBytePassedOver", kEight, Tail(std::string(1, '\0')), true, withNine},
        // The third record's end mark is damaged and its link leads into the seventh's body,
        // just after an "@" of its text.
        {"ALinkIntoABodyAfterAnEndMark", atSign,
         [](std::string b, const auto& s) {
             b[static_cast<std::size_t>(s[3] - 2)] = '!';
             const auto sign = b.find("sev@en");
             SetNext(b, s[2], static_cast<std::int32_t>(sign + 3 + 1));
             return b;
         },
         false,
         Plus({"one", "two", "damaged"},
              std::vector<std::string>(atSign.begin() + 3, atSign.end()))},
        // Forward links that skip whole records.
        {"ALinkFromTheThirdToTheSixth", kEight,
         [](std::string b, const auto& s) {
             SetNext(b, s[2], s[5]);
             return b;
         },
         false, kEight},
        {"ALinkFromTheSixthToTheEighth", kEight,
         [](std::string b, const auto& s) {
             SetNext(b, s[5], s[7]);
             return b;
         },
         false, kEight},
    };
}

class HiddenRecord : public test::MarovinTest, public testing::WithParamInterface<Hidden> {
protected:
    void TearDown() override { BinaryFile::SetLockFailure(std::nullopt); }

    TempFolder folder;
};

// Where each whole record stands in `bytes`, by its text: records of one file hold texts none of
// which holds another's with its terminator.
std::vector<std::size_t> WhereTheyStand(const std::string& bytes,
                                        const std::vector<std::string>& texts) {
    std::vector<std::size_t> at;
    for (const std::string& text : texts) {
        const std::size_t found = bytes.find(text + "#");
        at.push_back(found == std::string::npos ? found : found - 16);
    }
    return at;
}

// Whatever hides them, every whole record the file holds is shown in file order by a review,
// which changes no byte; an append's opening keeps them all, with every byte of theirs but their
// links, and a review after it shows them with the appended record after them.
TEST_P(HiddenRecord, IsShownKeptAndShownAfterAnAppend) {
    const Hidden& h = GetParam();
    const test::FakeRecordClasses classes;
    const std::string path = folder / "hidden.zav";
    ASSERT_TRUE(test::WriteSaveFile(path, h.written));
    const std::string whole = ReadBytes(path);
    const std::vector<std::int32_t> starts = RecordStarts(whole);
    ASSERT_EQ(starts.size(), h.written.size());
    WriteBytes(path, h.disk(whole, starts));
    if (h.unlockedAppend) {
        BinaryFile::SetLockFailure(ENOLCK);
        ASSERT_NO_FATAL_FAILURE(AppendTo(path, "nine"));
        BinaryFile::SetLockFailure(std::nullopt);
    }
    const std::string disk = ReadBytes(path);
    std::vector<std::string> wholeRecords;
    std::copy_if(h.shown.begin(), h.shown.end(), std::back_inserter(wholeRecords),
                 [](const std::string& text) { return text != "damaged"; });
    const std::vector<std::size_t> at = WhereTheyStand(disk, wholeRecords);

    // A review.
    EXPECT_EQ(test::ShownTexts(path), h.shown);
    if (wholeRecords == h.shown) {
        ASSERT_NO_FATAL_FAILURE(ReviewEveryRecord(path, h.shown, "DCF", false));
    }
    EXPECT_EQ(ReadBytes(path), disk) << "a review changes no byte";

    // An append.
    CFile save;
    save.setName(path);
    ASSERT_TRUE(save.OpenFileSave());
    EXPECT_EQ(save.count(), static_cast<std::int16_t>(h.shown.size()));
    Append(save, "ten");
    save.CloseFile();
    EXPECT_TRUE(dialogs.Shown().empty()) << testing::PrintToString(dialogs.Texts());
    const std::string appended = ReadBytes(path);
    EXPECT_EQ(WhereTheyStand(appended, wholeRecords), at) << "no whole record moves";
    for (std::size_t k = 0; k < wholeRecords.size(); ++k) {
        SCOPED_TRACE(wholeRecords[k]);
        ASSERT_NE(at[k], std::string::npos);
        // Its bytes but its links, up to its text's terminator and its answer block's end mark.
        const std::size_t end = disk.find('@', at[k] + 16 + wholeRecords[k].size());
        ASSERT_NE(end, std::string::npos);
        std::string before = disk.substr(at[k], end + 1 - at[k]);
        std::string after = appended.substr(at[k], end + 1 - at[k]);
        before.replace(4, 8, 8, '\0');
        after.replace(4, 8, 8, '\0');
        EXPECT_EQ(after, before);
    }

    // A review after it.
    const std::vector<std::string> withTen = Plus(h.shown, {"ten"});
    EXPECT_EQ(test::ShownTexts(path), withTen);
    if (wholeRecords == h.shown) {
        ASSERT_NO_FATAL_FAILURE(ReviewEveryRecord(path, withTen, "DCF", false));
    }
    EXPECT_EQ(ReadBytes(path), appended) << "a review changes no byte";
}

INSTANTIATE_TEST_SUITE_P(Files, HiddenRecord, testing::ValuesIn(HiddenRecords()),
                         [](const auto& tp) { return std::string(tp.param.name); });

// Records whose ids no class serves, each with a back link of -1 as the first record of a file of
// its own has, after the chain: each is measured by its bytes alike by the opening that links it
// in and by every opening after, so each opening counts what the one before it left.
TEST_F(HiddenRecord, RecordsNoClassServesAreCountedAlikeByEveryOpening) {
    const std::string path = folder / "unserved.zav";
    const std::string single = folder / "single.zav";
    ASSERT_TRUE(test::WriteSaveFile(path, {"one", "two"}));
    std::string disk = ReadBytes(path);
    for (const char* text : {"three", "four"}) {
        std::filesystem::remove(single);
        ASSERT_TRUE(test::WriteSaveFile(single, {text}));
        disk += ReadBytes(single);
    }
    WriteBytes(path, disk);
    const std::vector<std::string> four(kEight.begin(), kEight.begin() + 4);
    EXPECT_EQ(test::ShownTexts(path), four);
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening);
        CFile save;
        save.setName(path);
        ASSERT_TRUE(save.OpenFileSave());
        EXPECT_EQ(save.count(), 4);
        save.CloseFile();
    }
    AppendTo(path, "five");
    CFile save;
    save.setName(path);
    ASSERT_TRUE(save.OpenFileSave());
    EXPECT_EQ(save.count(), 5);
    save.CloseFile();
    EXPECT_EQ(test::ShownTexts(path), Plus(four, {"five"}));
}

// --- Without locks ------------------------------------------------------------------------------

// After the chain's last record, what stopped appends left: whole records no link reaches, a
// record cut short, or both.
struct Leftover {
    const char* name;
    int wholeRecords;
    bool torn;
};

void PrintTo(const Leftover& l, std::ostream* os) {
    *os << l.name;
}

class WithoutLocks : public test::MarovinTest, public testing::WithParamInterface<Leftover> {
protected:
    void TearDown() override { BinaryFile::SetLockFailure(std::nullopt); }

    TempFolder folder;
};

// Appends made where nothing locks go after whatever lies after the chain and link across it:
// every record still reads and is shown, the file is never refused. The first opening that holds
// the lock links in the records they passed over; stopped at any moment, it leaves a file that
// shows them all the same, and the next such opening finishes its work.
TEST_P(WithoutLocks, EveryRecordReadsAndThePassedOverComeBackUnderALock) {
    const Leftover& l = GetParam();
    const std::string path = folder / "work.zav";
    const auto written = static_cast<std::size_t>(4 + l.wholeRecords + (l.torn ? 1 : 0));
    ASSERT_TRUE(test::WriteSaveFile(
        path,
        std::vector<std::string>(kEight.begin(), kEight.begin() + static_cast<long>(written))));
    std::string disk = ReadBytes(path);
    const std::vector<std::int32_t> starts = RecordStarts(disk);
    SetNext(disk, starts[3], -1);
    if (l.torn) {
        const auto torn = static_cast<std::size_t>(starts.back() - 1);
        disk.resize(torn + (disk.size() - torn) / 2);
    }
    WriteBytes(path, disk);
    const std::vector<std::string> four(kEight.begin(), kEight.begin() + 4);
    const std::vector<std::string> passedOver(
        kEight.begin() + 4, kEight.begin() + 4 + static_cast<long>(l.wholeRecords));

    // A review shows the records passed over where they stand, before the lock links them in.
    BinaryFile::SetLockFailure(ENOLCK);
    AppendTo(path, "nine");
    EXPECT_EQ(test::ShownTexts(path), Plus(Plus(four, passedOver), {"nine"}));
    AppendTo(path, "ten");
    EXPECT_EQ(test::ShownTexts(path), Plus(Plus(four, passedOver), {"nine", "ten"}));
    const std::string unlocked = ReadBytes(path);
    // Nothing cut and nothing written over, but the link to the appended records.
    std::string expected = unlocked.substr(0, disk.size());
    SetNext(expected, starts[3], -1);
    EXPECT_EQ(expected, disk);

    BinaryFile::SetLockFailure(std::nullopt);
    test::WriteRecorder recorder(path);
    CFile locked;
    locked.setName(path);
    ASSERT_TRUE(locked.OpenFileSave());
    locked.CloseFile();
    const std::vector<BinaryFile::WriteEvent> writes = recorder.Stop();
    const std::vector<std::string> all = Plus(Plus(four, passedOver), {"nine", "ten"});
    EXPECT_EQ(test::ShownTexts(path), all);
    EXPECT_EQ(ReadBytes(path).size(), unlocked.size()) << "nothing whole is cut";

    const std::string stopped = folder / "stopped.zav";
    test::ForEachStop(unlocked, writes, false,
                      [&](std::size_t k, std::size_t cut, std::size_t, const std::string& at) {
                          SCOPED_TRACE("stopped in write " + std::to_string(k) + " after " +
                                       std::to_string(cut) + " bytes");
                          WriteBytes(stopped, at);
                          EXPECT_EQ(test::ShownTexts(stopped), all);
                          AppendTo(stopped, "eleven");
                          EXPECT_EQ(test::ShownTexts(stopped), Plus(all, {"eleven"}));
                      });
    AppendTo(path, "eleven");
    EXPECT_EQ(test::ShownTexts(path), Plus(all, {"eleven"}));
}

INSTANTIATE_TEST_SUITE_P(Files, WithoutLocks,
                         testing::Values(Leftover{"ATornTail", 0, true},
                                         Leftover{"WholeUnlinkedRecords", 2, false},
                                         Leftover{"WholeRecordsAndATornTail", 2, true}),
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
        EXPECT_EQ(test::SaveRefusal(save, "appended to a file in use").message(),
                  "In use by a copy of Marovin");
        CFile review;
        review.setName(path);
        CTemplate ids;
        ASSERT_TRUE(review.OpenFileReview(ids));
        EXPECT_EQ(review.NotWritable(), FileInUse());
        review.CloseFile();
    }
    EXPECT_EQ(ReadBytes(path), before);

    BinaryFile::SetLockFailure(ENOLCK);
    ASSERT_NO_FATAL_FAILURE(AppendTo(path, "three"));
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

// A New stopped before its file took the name left a hidden file behind whose first record lacks
// its first letter (a New puts it in just before the rename): the next New or Append on that name
// removes it, unless a running copy holds it (its own New on its way). A file of that name that
// cannot be shown to be of New's making is the student's, and stays: a whole problem file, one
// cut short with its first letter in, an empty one.
TEST_F(NewFile, OnlyLeftoversOfItsOwnMakingAreRemovedByTheNextNewOrAppend) {
    const std::string path = folder / "work.zav";
    ASSERT_TRUE(test::WriteSaveFile(path, {"old"}));
    const std::string problemFile = ReadBytes(path);
    std::string uncommitted = problemFile;
    uncommitted[0] = '\0';
    struct Left {
        const char* name;
        std::string bytes;
        bool removed;
    };
    const Left left[] = {
        {".work.zav.1", problemFile, false},
        {".work.zav.2", "", false},
        {".work.zav.3", uncommitted, true},
        {".work.zav.5", uncommitted.substr(0, 6), true},
        {".work.zav.6", "", false}, // held by a running copy
        {".work.zav.7", "my own notes", false},
        {".work.zav.8", problemFile.substr(0, 6), false},
        // Not of New's naming.
        {".work.zav.12345678", "", false},
        {".work.zav.tmp", "", false},
        {".other.zav.1", "", false},
    };
    for (const bool append : {false, true}) {
        SCOPED_TRACE(append ? "Append" : "New");
        for (const Left& l : left) {
            WriteBytes(folder / l.name, l.bytes);
        }
        // A symbolic link of New's naming leads elsewhere: it is not followed.
        WriteBytes(folder / "elsewhere.zav", "");
        fs::create_symlink("elsewhere.zav", folder / ".work.zav.4");
        BinaryFile running;
        ASSERT_TRUE(running.OpenForReading(folder / ".work.zav.6"));
        ASSERT_EQ(running.TryLock(), BinaryFile::Lock::Taken);

        if (append) {
            ASSERT_NO_FATAL_FAILURE(AppendTo(path, "new"));
        } else {
            New(path, {"new"});
        }
        for (const Left& l : left) {
            SCOPED_TRACE(l.name);
            EXPECT_EQ(fs::exists(folder / l.name), !l.removed);
            if (!l.removed) {
                EXPECT_EQ(ReadBytes(folder / l.name), l.bytes);
            }
        }
        EXPECT_TRUE(fs::is_symlink(folder / ".work.zav.4"));
        EXPECT_TRUE(fs::exists(folder / "elsewhere.zav"));
        running.Close();
        fs::remove(folder / ".work.zav.4");
        WriteBytes(path, problemFile);
    }
}

} // namespace
} // namespace marovin::fileopenings_test
