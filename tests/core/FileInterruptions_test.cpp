// A save file must come through a program stopped at any moment (a kill, a power cut) and a disk
// that fills up during a write: afterwards it opens with every record it held before, byte for
// byte, and with a new record only when that record is whole. A review shows every record the
// stop left whole and changes nothing; the next opening for appending links in every new record
// that stands whole on the disk, so that the problems saved before the stop come back, and cuts
// away only a record cut short.

#include "core/CFile.h"

#include "core/CFileList.h"
#include "platform/BinaryFile.h"
#include "platform/MarovinError.h"
#include "support/FakeTemplate.h"
#include "support/Fakes.h"
#include "support/MarovinTest.h"
#include "support/SaveFiles.h"
#include "support/TempFolder.h"
#include "support/WriteStops.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <system_error>
#include <vector>

namespace marovin::fileinterruptions_test {
namespace {

using test::Append;
using test::AppendTo;
using test::RecordTexts;
using test::TempFolder;

const std::vector<std::string> kOld = {"first", "second", "third", "fourth"};

// A write under test, on a save file at `path` that holds kOld; it leaves `save` open.
struct Interruption {
    const char* name;
    std::function<void(CFile& save, CFile& temp, const std::string& path)> write;
    // The records the write adds, in order; a stop may leave any whole number of them.
    std::vector<std::string> added;
    // Whether the records go in all at once (a transfer) or one after another.
    bool allOrNone;
};

void PrintTo(const Interruption& c, std::ostream* os) {
    *os << c.name;
}

std::vector<Interruption> Interruptions() {
    return {
        {"AppendOneProblem",
         [](CFile& save, CFile&, const std::string& path) {
             save.setName(path);
             ASSERT_TRUE(save.OpenFileSave());
             Append(save, "appended");
         },
         {"appended"},
         false},
        {"TransferARun",
         [](CFile& save, CFile& temp, const std::string& path) {
             save.setName(path);
             ASSERT_TRUE(save.OpenFileSave());
             save.TransferProblems(temp);
         },
         {"run 1", "run 2", "run 3"},
         true},
        // The save path of a run: each problem reaches the save file as the student leaves it.
        {"SaveARunsProblems",
         [](CFile& save, CFile&, const std::string& path) {
             save.setName(path);
             ASSERT_TRUE(save.OpenFileSave());
             Append(save, "next 1");
             Append(save, "next 2");
         },
         {"next 1", "next 2"},
         false},
    };
}

// How many of the records a write added (after the `old` records of the file the whole write
// left, `after`) stand whole on `disk`, in order: every byte as the write left it but the next
// pointer, which the write changes last, and the file's first byte, the first letter of a first
// record, which goes in last of all. Worked from the bytes alone, each next pointer standing 8
// bytes after its record's start.
std::size_t WholeAdded(const std::string& after, const std::string& disk, std::size_t old) {
    const std::vector<std::int32_t> starts = test::RecordStarts(after);
    std::size_t whole = 0;
    for (std::size_t r = old; r < starts.size(); ++r) {
        // 0-based [start, end)
        const auto start = static_cast<std::size_t>(starts[r] - 1);
        const std::size_t end =
            r + 1 < starts.size() ? static_cast<std::size_t>(starts[r + 1] - 1) : after.size();
        if (disk.size() < end) {
            break;
        }
        bool same = true;
        for (std::size_t b = start; b < end && same; ++b) {
            same = (b >= start + 8 && b < start + 12) || b == 0 || disk[b] == after[b];
        }
        if (!same) {
            break;
        }
        ++whole;
    }
    return whole;
}

// What the disk holds when the program stops during a write, and where it stopped.
struct Stop {
    std::string where;
    std::string disk;
};

std::vector<Stop> Stops(const std::string& before,
                        const std::vector<BinaryFile::WriteEvent>& events) {
    std::vector<Stop> stops;
    test::ForEachStop(
        before, events, true,
        [&stops](std::size_t k, std::size_t cut, std::size_t length, const std::string& disk) {
            stops.push_back({"stopped in write " + std::to_string(k) + " after " +
                                 std::to_string(cut) + " of " + std::to_string(length) + " bytes",
                             disk});
        });
    return stops;
}

// A save file of kOld and a run of three problems in the temporary file.
class SavedWork : public test::MarovinTest {
protected:
    void SetUp() override {
        path = folder / "work.zav";
        ASSERT_TRUE(test::WriteSaveFile(path, kOld));
        before = test::ReadBytes(path);

        temp.SetFileList(&list);
        temp.OpenFileTempSave();
        for (const char* text : {"run 1", "run 2", "run 3"}) {
            Append(temp, text);
        }
    }
    void TearDown() override {
        BinaryFile::SetLockFailure(std::nullopt);
        BinaryFile::SetWriteObserver(nullptr);
        BinaryFile::SetSyncObserver(nullptr);
        BinaryFile::SetWriteBudget(std::nullopt);
        if (temp.IsFileOpen()) {
            temp.CloseFile();
        }
        list.DeleteFilesFromList();
    }

    TempFolder folder;
    std::string path;
    std::string before;
    CFileList list;
    CFile temp;
};

class FileInterruption : public SavedWork, public testing::WithParamInterface<Interruption> {
protected:
    // The records a file may hold after the write: the old ones and then the first k added.
    std::set<std::vector<std::string>> Allowed() const {
        std::set<std::vector<std::string>> allowed;
        const std::vector<std::string>& added = GetParam().added;
        for (std::size_t k = 0; k <= added.size(); ++k) {
            if (GetParam().allOrNone && k != 0 && k != added.size()) {
                continue;
            }
            std::vector<std::string> texts = kOld;
            texts.insert(texts.end(), added.begin(), added.begin() + static_cast<long>(k));
            allowed.insert(texts);
        }
        return allowed;
    }

    // Makes the write whole on the save file and gives the writes it handed to the file, in
    // order.
    std::vector<BinaryFile::WriteEvent> RecordedWrite() {
        test::WriteRecorder recorder(path);
        CFile save;
        GetParam().write(save, temp, path);
        save.CloseFile();
        return recorder.Stop();
    }

    // The file opens for appending, and the record appended follows the ones it held.
    void ExpectAppendable(const std::string& file, std::vector<std::string> texts) {
        ASSERT_NO_FATAL_FAILURE(AppendTo(file, "afterwards"));
        texts.push_back("afterwards");
        EXPECT_EQ(RecordTexts(file), texts);
    }
};

TEST_P(FileInterruption, AStopAtAnyMomentLeavesTheOldRecordsWhole) {
    const std::vector<BinaryFile::WriteEvent> events = RecordedWrite();
    ASSERT_FALSE(events.empty());
    const std::string after = test::ReadBytes(path);
    const std::vector<std::string>& added = GetParam().added;

    std::set<std::vector<std::string>> seen;
    std::set<std::size_t> taken;
    const std::string stopped = folder / "stopped.zav";
    for (const Stop& stop : Stops(before, events)) {
        SCOPED_TRACE(stop.where);
        test::WriteBytes(stopped, stop.disk);
        // A review shows every whole record the write added; opened for appending, the file
        // takes each back.
        const std::size_t whole = WholeAdded(after, stop.disk, kOld.size());
        taken.insert(whole);
        std::vector<std::string> expected = kOld;
        expected.insert(expected.end(), added.begin(), added.begin() + static_cast<long>(whole));
        const std::vector<std::string> texts = RecordTexts(stopped);
        EXPECT_EQ(texts, expected);
        EXPECT_EQ(test::ReadBytes(stopped), stop.disk) << "a review changes nothing";
        seen.insert(texts);

        CFile reopened;
        reopened.setName(stopped);
        ASSERT_TRUE(reopened.OpenFileSave());
        EXPECT_EQ(reopened.count(), static_cast<std::int16_t>(expected.size()));
        reopened.CloseFile();
        EXPECT_EQ(RecordTexts(stopped), expected);
        if (whole == 0) {
            // Nothing whole was added: the file is the old one to the byte.
            EXPECT_EQ(test::ReadBytes(stopped), before);
        }
        if (whole == added.size()) {
            EXPECT_EQ(test::ReadBytes(stopped), after) << "the whole write, as if never stopped";
        }
        ExpectAppendable(stopped, expected);
    }
    // The old file and the whole write are both among the states, and so is every number of
    // whole records in between.
    EXPECT_EQ(seen.count(kOld), 1u);
    EXPECT_EQ(taken.size(), added.size() + 1);
}

// Where nothing locks, a write stopped at any moment and then an append made without the lock:
// the file is never refused and every record reads, none of them damaged; the whole records the
// stop left after the chain, which the append's link passes over, are still shown in their place,
// and the first opening that holds the lock links them in.
TEST_P(FileInterruption, WithoutLocksAStopNeverMakesTheFileUnreadable) {
    const std::vector<BinaryFile::WriteEvent> events = RecordedWrite();
    const std::string after = test::ReadBytes(path);
    const std::vector<std::string>& added = GetParam().added;

    const std::string stopped = folder / "stopped.zav";
    for (const Stop& stop : Stops(before, events)) {
        SCOPED_TRACE(stop.where);
        test::WriteBytes(stopped, stop.disk);
        const std::size_t whole = WholeAdded(after, stop.disk, kOld.size());
        std::vector<std::string> expected = kOld;
        expected.insert(expected.end(), added.begin(), added.begin() + static_cast<long>(whole));
        std::vector<std::string> shown = test::ShownTexts(stopped);
        ASSERT_EQ(shown, expected);

        BinaryFile::SetLockFailure(ENOLCK);
        // The records the chain's links reach: an append made without the lock links across
        // the whole records after them, which a review shows all the same, and an opening that
        // holds the lock links in (below).
        CFile unlocked;
        unlocked.setName(stopped);
        ASSERT_TRUE(unlocked.OpenFileSave());
        ASSERT_LE(static_cast<std::size_t>(unlocked.count()), shown.size());
        shown.resize(static_cast<std::size_t>(unlocked.count()));
        unlocked.CloseFile();
        ASSERT_EQ(test::ReadBytes(stopped), stop.disk);
        ASSERT_NO_FATAL_FAILURE(AppendTo(stopped, "afterwards"));
        BinaryFile::SetLockFailure(std::nullopt);
        expected.push_back("afterwards");
        EXPECT_EQ(test::ShownTexts(stopped), expected);

        CFile locked;
        locked.setName(stopped);
        ASSERT_TRUE(locked.OpenFileSave());
        locked.CloseFile();
        EXPECT_EQ(test::ShownTexts(stopped), expected);
    }
}

// A full disk at any byte of the write: the write fails, and the file is exactly as it was
// before it (or before the record that did not fit, when records go in one by one).
TEST_P(FileInterruption, AFullDiskLeavesTheFileAsItWas) {
    CFile whole;
    GetParam().write(whole, temp, path);
    whole.CloseFile();
    const std::string after = test::ReadBytes(path);
    const auto growth = static_cast<std::int64_t>(after.size() - before.size());
    ASSERT_GT(growth, 0);

    for (std::int64_t room :
         {std::int64_t{0}, std::int64_t{1}, std::int64_t{9}, growth / 3, growth / 2, growth - 1}) {
        SCOPED_TRACE("room for " + std::to_string(room) + " of " + std::to_string(growth) +
                     " bytes");
        test::WriteBytes(path, before);
        CFile save;
        BinaryFile::SetWriteBudget(room);
        bool failed = false;
        try {
            GetParam().write(save, temp, path);
        } catch (const MarovinError& failure) {
            failed = true;
            EXPECT_EQ(failure.reason(), std::make_error_code(std::errc::no_space_on_device));
        }
        BinaryFile::SetWriteBudget(std::nullopt);
        EXPECT_TRUE(failed);
        save.Abandon();
        const std::vector<std::string> texts = RecordTexts(path);
        EXPECT_TRUE(Allowed().count(texts) == 1) << "read " << texts.size() << " records";
        if (texts == kOld) {
            EXPECT_EQ(test::ReadBytes(path), before);
        }
        EXPECT_LT(texts.size(), kOld.size() + GetParam().added.size());
        ExpectAppendable(path, texts);
    }
}

// The order that makes a stop harmless on a real disk, which may put a file's writes there in
// any order until the file is synchronised: each append writes its records after the end of what
// is on the disk, waits until they are there too, and only then writes the link that makes them
// part of the chain (a write into what is on the disk already). One wait an append, however many
// records it brings.
TEST_P(FileInterruption, EachLinkWaitsUntilTheRecordsItReachesAreOnTheDisk) {
    std::vector<std::string> steps;
    const auto step = [&steps](const char* what) {
        if (steps.empty() || steps.back() != what) {
            steps.emplace_back(what);
        }
    };
    // How far the file is on the disk for certain (its bytes at the last wait), and its end.
    auto onDisk = static_cast<std::int64_t>(before.size());
    std::int64_t end = onDisk;
    BinaryFile::SetWriteObserver([&](const BinaryFile::WriteEvent& e) {
        if (e.path != path) {
            return;
        }
        step(e.cut ? "cut" : e.offset < onDisk ? "link" : "records");
        end =
            e.cut ? e.offset : std::max(end, e.offset + static_cast<std::int64_t>(e.bytes.size()));
    });
    int syncs = 0;
    BinaryFile::SetSyncObserver([&](const std::filesystem::path& synced) {
        if (synced == path) {
            ++syncs;
            onDisk = end;
            step("sync");
        }
    });
    CFile save;
    GetParam().write(save, temp, path);
    save.CloseFile();
    BinaryFile::SetWriteObserver(nullptr);
    BinaryFile::SetSyncObserver(nullptr);

    const std::size_t appends = GetParam().allOrNone ? 1 : GetParam().added.size();
    std::vector<std::string> expected;
    for (std::size_t k = 0; k < appends; ++k) {
        expected.insert(expected.end(), {"records", "sync", "link"});
    }
    EXPECT_EQ(steps, expected);
    EXPECT_EQ(syncs, static_cast<int>(appends));
}

INSTANTIATE_TEST_SUITE_P(Writes, FileInterruption, testing::ValuesIn(Interruptions()),
                         [](const auto& tp) { return std::string(tp.param.name); });

// The run's own file is gone after a stop anyway: its records are linked without a wait for the
// disk, yet each reaches the system whole, for a handle of its own (a review's check, a printed
// copy) to read.
TEST_F(SavedWork, TheRunsOwnFileWaitsForNoSync) {
    int syncs = 0;
    BinaryFile::SetSyncObserver([&syncs](const std::filesystem::path&) { ++syncs; });
    CFile run;
    run.SetFileList(&list);
    run.OpenFileTempSave();
    ASSERT_TRUE(run.IsFileOpen());
    for (const char* text : {"one", "two", "three"}) {
        Append(run, text);
        EXPECT_EQ(RecordTexts(run.Name()).back(), text);
    }
    run.CloseFile();
    BinaryFile::SetSyncObserver(nullptr);
    EXPECT_EQ(syncs, 0);
    EXPECT_EQ(RecordTexts(run.Name()), (std::vector<std::string>{"one", "two", "three"}));
}

// File > New in the middle of a run: the old file of that name stays, whole, until the new one
// holds every problem; a disk that fills up on the way leaves it and nothing else.
TEST_F(SavedWork, NewFileOnAFullDiskLeavesTheOldFileAndNoOther) {
    for (std::int64_t room : {std::int64_t{0}, std::int64_t{10}, std::int64_t{100}}) {
        SCOPED_TRACE(room);
        CFile save;
        save.setName(path);
        bool failed = false;
        BinaryFile::SetWriteBudget(room);
        try {
            save.OpenNewFileSave();
            save.TransferProblems(temp);
            save.CommitNewFile();
        } catch (const MarovinError& failure) {
            failed = true;
            EXPECT_EQ(failure.reason(), std::make_error_code(std::errc::no_space_on_device));
        }
        BinaryFile::SetWriteBudget(std::nullopt);
        EXPECT_TRUE(failed);
        save.Abandon();
        EXPECT_EQ(test::ReadBytes(path), before);
        for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
            EXPECT_NE(entry.path().filename().string().rfind(".work.zav", 0), 0u)
                << "left behind: " << entry.path();
        }
    }
}

// The first problems into an empty file, which has no record whose link could make them part of
// the chain: stopped at any moment, before its first letter is in, the file is a chain for no
// opening, but a review shows every record the stop left whole, and the next opening for writing
// keeps them, and only those.
TEST_F(SavedWork, AStopDuringTheFirstRecordsKeepsEachWholeOne) {
    const std::string empty = folder / "empty.zav";
    for (const bool transfer : {false, true}) {
        SCOPED_TRACE(transfer ? "a run transferred" : "one problem appended");
        test::WriteBytes(empty, "");
        test::WriteRecorder recorder(empty);
        CFile save;
        save.setName(empty);
        ASSERT_TRUE(save.OpenFileSave());
        if (transfer) {
            save.TransferProblems(temp);
        } else {
            Append(save, "only");
        }
        save.CloseFile();
        const std::vector<BinaryFile::WriteEvent> events = recorder.Stop();
        const std::string after = test::ReadBytes(empty);
        const std::vector<std::string> whole = RecordTexts(empty);
        ASSERT_FALSE(whole.empty());

        const std::string stopped = folder / "stopped.zav";
        std::set<std::size_t> kept;
        for (const Stop& stop : Stops("", events)) {
            SCOPED_TRACE(stop.where);
            test::WriteBytes(stopped, stop.disk);
            const std::size_t standing = WholeAdded(after, stop.disk, 0);
            EXPECT_EQ(RecordTexts(stopped),
                      std::vector<std::string>(whole.begin(),
                                               whole.begin() + static_cast<long>(standing)));
            EXPECT_EQ(test::ReadBytes(stopped), stop.disk) << "a review changes nothing";
            CFile again;
            again.setName(stopped);
            ASSERT_TRUE(again.OpenFileSave());
            EXPECT_EQ(again.count(), static_cast<std::int16_t>(standing));
            again.CloseFile();
            EXPECT_EQ(RecordTexts(stopped),
                      std::vector<std::string>(whole.begin(),
                                               whole.begin() + static_cast<long>(standing)));
            if (standing == 0) {
                EXPECT_EQ(test::ReadBytes(stopped), "");
            }
            kept.insert(standing);
        }
        EXPECT_EQ(kept.size(), whole.size() + 1) << "every number of whole records is tried";
    }
}

// Two copies of the program and one file: while one holds it open for saving or review, the
// other may not write it (each would link its records after the same last record), but can
// still read it.
TEST_F(SavedWork, AFileOpenInOneCopyIsNotWrittenByAnother) {
    for (const bool holderReviews : {false, true}) {
        SCOPED_TRACE(holderReviews ? "held by a review" : "held by a save");
        CFile holder;
        holder.setName(path);
        CTemplate ids;
        ASSERT_TRUE(holderReviews ? holder.OpenFileReview(ids) : holder.OpenFileSave());

        CFile other;
        other.setName(path);
        const std::error_code refused = test::SaveRefusal(other, "appended to a file in use");
        EXPECT_EQ(refused, FileInUse());
        EXPECT_EQ(refused.message(), "In use by a copy of Marovin");
        EXPECT_FALSE(other.IsFileOpen());
        other.setName(path);
        EXPECT_THROW(other.OpenNewFileSave(), MarovinError);

        CTemplate otherIds;
        other.setName(path);
        ASSERT_TRUE(other.OpenFileReview(otherIds));
        EXPECT_EQ(other.NotWritable(), FileInUse());
        EXPECT_EQ(other.count(), static_cast<std::int16_t>(kOld.size()));
        other.CloseFile();
        EXPECT_EQ(test::ReadBytes(path), before);

        // Closed, the file is free for the next one.
        holder.CloseFile();
        other.setName(path);
        ASSERT_TRUE(other.OpenFileSave());
        other.CloseFile();
    }
}

} // namespace
} // namespace marovin::fileinterruptions_test
