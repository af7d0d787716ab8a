// A record the program writes may hold, among its figures, four bytes that spell a class code and
// "#": a mortgage's tables of single-precision figures do now and then. Such a record is the
// record written there, wherever it stands: a review shows it as itself, an append keeps its bytes
// (no link is written into its figures) and an answer given to it is written back. Judged with the
// program's own classes, on records its own generator wrote.

#include "core/CFile.h"
#include "core/CNameList.h"
#include "core/ProblemRecord.h"
#include "core/ProblemRunner.h"
#include "core/TemplateClass.h"
#include "platform/Random.h"
#include "support/DrawnDamage.h"
#include "support/Fakes.h"
#include "support/MarovinTest.h"
#include "support/Openings.h"
#include "support/Sweeps.h"
#include "support/TempFolder.h"
#include "templates/GetClassFromTemplate.h"
#include "templates/ProgramRecordClasses.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace marovin::headsinfigures_test {
namespace {

using test::PutLong;
using test::ReadBytes;
using test::WriteBytes;
using test::Written;

// Problems whose record spells a class code and "#" among its figures, found with the program's
// generator over every mortgage id and wording, drawn as the sweeps draw them (the seed
// seed * 104729 + id * 7 + wording).
struct Spelling {
    std::int16_t id;
    std::int16_t wording;
    std::uint32_t seed;
};

constexpr Spelling kSpellings[] = {
    {1402, 4, 804}, {1402, 5, 674}, {1404, 1, 1088}, {1406, 3, 1782}, {1414, 1, 224},
    {1414, 3, 274}, {1420, 5, 917}, {1430, 3, 942},  {1430, 4, 1965}, {1430, 5, 1195},
};

// One-record files of such records, written by the program.
constexpr const char* kSpellingFiles[] = {
    "records/sound-1432-with-CAP-piece.zav",
    "records/sound-1410-with-DCF-piece.zav",
};

std::uint32_t SweepSeed(std::uint32_t seed, std::int16_t id, std::int16_t wording) {
    return seed * 104729u + static_cast<std::uint32_t>(id * 7 + wording);
}

// Where the first class code and its "#" after a record's own head stand among its `bytes`;
// npos where none does.
std::size_t SpeltHead(std::string_view bytes) {
    const std::string& codes = TemplateNameList();
    for (std::size_t hash = bytes.find('#', 4); hash != std::string_view::npos;
         hash = bytes.find('#', hash + 1)) {
        if (const std::string_view code = bytes.substr(hash - 3, 3);
            code.find(' ') == std::string_view::npos && codes.find(code) != std::string::npos) {
            return hash - 3;
        }
    }
    return std::string_view::npos;
}

bool SpellsAHead(std::string_view record) {
    return SpeltHead(record) != std::string_view::npos;
}

std::int32_t LongAt(const std::string& bytes, std::size_t at) {
    std::int32_t value = 0;
    std::memcpy(&value, bytes.data() + at, 4);
    return value;
}

std::int16_t IdOf(std::string_view record) {
    std::int16_t id = 0;
    std::memcpy(&id, record.data() + 14, 2);
    return id;
}

// A record a review shows: where it starts, its template id and whether its class read it whole.
struct Shown {
    std::int64_t pos;
    std::int16_t id;
    bool whole;
    bool operator==(const Shown&) const = default;
};

void PrintTo(const Shown& s, std::ostream* os) {
    *os << "{" << s.pos << ", " << s.id << (s.whole ? "" : ", damaged") << "}";
}

// The records of `w` in file order, linked into one chain: each one's links name its neighbours.
Written Chained(const std::vector<std::string>& records) {
    Written w;
    for (const std::string& record : records) {
        w.from.push_back(w.bytes.size());
        w.bytes += record;
        w.to.push_back(w.bytes.size());
    }
    for (std::size_t k = 0; k < records.size(); ++k) {
        PutLong(w.bytes, w.from[k] + 4, k == 0 ? -1 : static_cast<std::int32_t>(w.from[k - 1] + 1));
        PutLong(w.bytes, w.from[k] + 8,
                k + 1 == records.size() ? -1 : static_cast<std::int32_t>(w.from[k + 1] + 1));
    }
    return w;
}

class HeadsInFigures : public test::MarovinTest {
protected:
    std::unique_ptr<TemplateClass> Draw(std::int16_t id, std::int16_t wording, std::uint32_t seed) {
        SeedRandom(SweepSeed(seed, id, wording));
        std::unique_ptr<TemplateClass> t = GetClassFromTemplate(id);
        t->SetListObject(&names);
        t->setTemplateId(id);
        RunNewProblem(*t, wording);
        return t;
    }

    // The record the store writes for `t`, unanswered.
    std::string RecordOf(TemplateClass& t) {
        const std::string path = folder / "one.zav";
        WriteBytes(path, "");
        {
            CFile save;
            save.setName(path);
            EXPECT_TRUE(save.OpenFileSave());
            test::RecordingAnswerMarkers unanswered(t.numAns());
            save.FileOutProblemBinary(&unanswered, t, 1);
            save.CloseFile();
        }
        return ReadBytes(path);
    }

    // Every record the tests build their files around: the files' and the drawn ones.
    std::vector<std::string> SpellingRecords() {
        std::vector<std::string> records;
        for (const char* file : kSpellingFiles) {
            records.push_back(ReadBytes(test::DataPath(file)));
        }
        for (const Spelling& s : kSpellings) {
            records.push_back(RecordOf(*Draw(s.id, s.wording, s.seed)));
        }
        for (const std::string& record : records) {
            EXPECT_TRUE(SpellsAHead(record))
                << "the record of id " << IdOf(record)
                << " spells no head: draw another with the program's generator";
        }
        return records;
    }

    // A small record of another family, drawn from `seed`.
    std::string Small(std::uint32_t seed) { return RecordOf(*Draw(1500, 1, seed)); }

    // What a review of `path` shows, as the problem window walks it: a record whose id no class
    // serves is passed over, as the window passes it over.
    std::vector<Shown> Reviewed(const std::string& path) {
        std::vector<Shown> shown;
        test::WalkReview(path, [&](CFile& review, std::int32_t start, std::int16_t id,
                                   const std::string&) {
            std::unique_ptr<TemplateClass> t = GetClassFromTemplate(id);
            std::int16_t number = 0;
            if (!t) {
                review.PassOverUnreadRecord(number);
                shown.push_back({start, id, false});
                return;
            }
            t->SetListObject(&names);
            t->setTemplateId(id);
            test::RecordingAnswerMarkers markers(t->numAns());
            const bool whole = RunStoredProblem(*t, [&] {
                                   return review.FileInProblemBinary(&markers, *t, true, number);
                               }).has_value();
            shown.push_back({start, id, whole});
            review.GetNextProb();
        });
        return shown;
    }

    // What went wrong with `disk`, holding the records `w` wrote, when reviewed, appended to and
    // reviewed again; empty when every record standing whole in it is shown as itself and kept
    // byte for byte (its links aside). `exact`: the review shows nothing else whole, and nothing
    // inside a whole record.
    std::string Judge(const Written& w, const std::string& disk, bool exact) {
        std::ostringstream faults;
        const std::string path = folder / "damaged.zav";
        const auto standing = test::WholeRecordsIn(w, disk);
        std::vector<Shown> expected;
        for (const auto& [at, k] : standing) {
            expected.push_back({static_cast<std::int64_t>(at) + 1,
                                IdOf(std::string_view(w.bytes).substr(w.from[k])), true});
        }
        const auto judge = [&](const std::vector<Shown>& shown, const char* when) {
            std::vector<Shown> whole;
            std::copy_if(shown.begin(), shown.end(), std::back_inserter(whole),
                         [](const Shown& s) { return s.whole; });
            const bool allShown =
                std::all_of(expected.begin(), expected.end(), [&](const Shown& e) {
                    return std::find(whole.begin(), whole.end(), e) != whole.end();
                });
            bool inside = false;
            for (const auto& [at, k] : standing) {
                const auto from = static_cast<std::int64_t>(at) + 1;
                const auto to = from + static_cast<std::int64_t>(w.to[k] - w.from[k]);
                inside |= std::any_of(shown.begin(), shown.end(),
                                      [&](const Shown& s) { return s.pos > from && s.pos < to; });
            }
            if (!allShown || (exact && (whole != expected || inside))) {
                faults << when << " the review shows " << testing::PrintToString(shown) << " for "
                       << testing::PrintToString(expected) << "; ";
            }
        };
        WriteBytes(path, disk);
        judge(Reviewed(path), "before the append");
        if (ReadBytes(path) != disk) {
            faults << "the review changed bytes; ";
        }
        if (expected.empty()) {
            return faults.str();
        }
        {
            CFile save;
            save.setName(path);
            save.setWarning(false);
            if (!save.OpenFileSave()) {
                return faults.str() + "the append is refused";
            }
            const std::unique_ptr<TemplateClass> appended = Draw(1500, 2, 77);
            test::RecordingAnswerMarkers unanswered(appended->numAns());
            save.FileOutProblemBinary(&unanswered, *appended, 1);
            save.CloseFile();
        }
        const std::string after = ReadBytes(path);
        for (const auto& [at, k] : standing) {
            if (!test::StandsAt(w, k, after, at)) {
                faults << "the append cut or wrote into the record at " << at + 1 << "; ";
            }
        }
        const std::vector<Shown> shown = Reviewed(path);
        judge(std::vector<Shown>(shown.begin(), shown.end() - (shown.empty() ? 0 : 1)),
              "after the append");
        if (shown.empty() || shown.back().id != 1500 || !shown.back().whole ||
            shown.back().pos <= expected.back().pos) {
            faults << "the appended record is not shown last; ";
        }
        return faults.str();
    }

    test::ProgramRecordClasses classes;
    CNameList names;
    test::TempFolder folder;
};

// --- The shapes that make the search look inside such a record --------------------------------

// Damage done to a file of two small records, the record that spells a head, and a small record
// after it.
struct Shape {
    const char* name;
    std::function<void(std::string&, const Written&)> damage;
};

void PrintTo(const Shape& s, std::ostream* os) {
    *os << s.name;
}

constexpr std::size_t kBefore = 1;
constexpr std::size_t kSpelt = 2;

std::vector<Shape> Shapes() {
    return {
        {"TheLinkBeforeItDamaged",
         [](std::string& b, const Written& w) { PutLong(b, w.from[kBefore] + 8, 0x5A5A5A5A); }},
        {"ItsBackLinkDamaged",
         [](std::string& b, const Written& w) { PutLong(b, w.from[kSpelt] + 4, 0x5A5A5A5A); }},
        {"TheHashBeforeItDamaged",
         [](std::string& b, const Written& w) { b[w.from[kBefore] + 3] = '!'; }},
        {"TheHeadBeforeItZeroed",
         [](std::string& b, const Written& w) {
             test::Zero(b, w.from[kBefore], w.from[kBefore] + 16);
         }},
        {"AByteDroppedBeforeIt",
         [](std::string& b, const Written& w) { b.erase(w.from[0] + 20, 1); }},
        // The record before it cut short before its end mark, its link leading just past an
        // end-mark byte among the figures after the head they spell.
        {"TheRecordBeforeItsEndLinkedIntoItsFigures",
         [](std::string& b, const Written& w) {
             b[w.to[kBefore] - 1] = '!';
             const std::size_t piece =
                 w.from[kSpelt] + SpeltHead(std::string_view(b).substr(
                                      w.from[kSpelt], w.to[kSpelt] - w.from[kSpelt]));
             PutLong(b, w.from[kBefore] + 8,
                     static_cast<std::int32_t>(b.find('@', piece + 16) + 2));
         }},
        // A lock-less append of it stopped after its sync, before its link.
        {"NoLinkReachesIt",
         [](std::string& b, const Written& w) { PutLong(b, w.from[kBefore] + 8, -1); }},
        {"NoLinkReachesItBehindALineEnd",
         [](std::string& b, const Written& w) {
             PutLong(b, w.from[kBefore] + 8, -1);
             b.insert(w.from[kSpelt], "\n");
         }},
    };
}

class SpeltHeadShape : public HeadsInFigures, public testing::WithParamInterface<Shape> {};

TEST_P(SpeltHeadShape, TheRecordIsShownAsItselfAndKept) {
    for (const std::string& spelt : SpellingRecords()) {
        SCOPED_TRACE("the record of id " + std::to_string(IdOf(spelt)));
        const Written w = Chained({Small(1), Small(2), spelt, Small(3)});
        std::string disk = w.bytes;
        GetParam().damage(disk, w);
        EXPECT_EQ(Judge(w, disk, true), "");
    }
    EXPECT_TRUE(dialogs.Shown().empty()) << testing::PrintToString(dialogs.Texts());
}

INSTANTIATE_TEST_SUITE_P(Files, SpeltHeadShape, testing::ValuesIn(Shapes()),
                         [](const auto& tp) { return std::string(tp.param.name); });

// Eight records, the eighth's link damaged, then the record of id 1432 that spells "CAP#": the
// eight follow their links, the ninth stands where its own bytes do.
TEST_F(HeadsInFigures, BehindADamagedLinkTheRecordIsShownAndKept) {
    Written w;
    w.bytes = ReadBytes(test::DataPath("records/rec8-link-damaged-then-1432-with-CAP-piece.zav"));
    const std::string spelt = ReadBytes(test::DataPath(kSpellingFiles[0]));
    for (std::int32_t p = 1; w.from.size() < 8;
         p = LongAt(w.bytes, static_cast<std::size_t>(p - 1 + 8))) {
        w.from.push_back(static_cast<std::size_t>(p - 1));
    }
    w.from.push_back(w.bytes.size() - spelt.size());
    ASSERT_EQ(w.bytes.substr(w.from.back() + 14), spelt.substr(14));
    w.to.assign(w.from.begin() + 1, w.from.end());
    w.to.push_back(w.bytes.size());
    EXPECT_EQ(Judge(w, w.bytes, true), "");
}

// --- A record behind a repeated piece of its own head
// ---------------------------------------------

// Two records (ids 1204 and 2000), the second's first 13 bytes standing again just before it,
// where the first record's link leads: the second record begins 13 bytes into the copy's head.
constexpr const char* kRepeatedHeadFile = "records/record-2-head-13-bytes-repeated-before-it.zav";

// The records of `w`, chained, with the first `k` bytes of record `r` (not the first) standing
// again just before it, where the link of the record before it leads: each other link names its
// neighbour where it now stands.
std::string WithHeadRepeated(const Written& w, std::size_t r, std::size_t k) {
    std::string disk = w.bytes;
    disk.insert(w.from[r], k, '\0');
    const auto start = [&](std::size_t j) {
        return static_cast<std::int32_t>(w.from[j] + (j >= r ? k : 0) + 1);
    };
    for (std::size_t j = 0; j < w.from.size(); ++j) {
        const auto at = static_cast<std::size_t>(start(j) - 1);
        PutLong(disk, at + 4, j == 0 ? -1 : start(j - 1));
        PutLong(disk, at + 8,
                j + 1 == w.from.size() ? -1
                : j + 1 == r           ? static_cast<std::int32_t>(w.from[r] + 1)
                                       : start(j + 1));
    }
    disk.replace(w.from[r], k, disk, w.from[r] + k, k);
    return disk;
}

TEST_F(HeadsInFigures, ARecordBehindARepeatedPieceOfItsHeadIsShownAndKept) {
    const std::string file = ReadBytes(test::DataPath(kRepeatedHeadFile));
    const auto copy = static_cast<std::size_t>(LongAt(file, 8) - 1);
    ASSERT_EQ(file.substr(copy, 13), file.substr(copy + 13, 13));
    // The file as written before the piece was repeated.
    Written w;
    w.bytes = file.substr(0, copy) + file.substr(copy + 13);
    w.from = {0, copy};
    w.to = {copy, w.bytes.size()};
    ASSERT_EQ(WithHeadRepeated(w, 1, 13), file);
    const std::string path = folder / "repeated.zav";
    for (const std::size_t k : {13u, 14u, 15u}) {
        SCOPED_TRACE(std::to_string(k) + " bytes repeated");
        const std::string disk = WithHeadRepeated(w, 1, k);
        WriteBytes(path, disk);
        EXPECT_EQ(Reviewed(path),
                  (std::vector<Shown>{{1, 1204, true},
                                      {static_cast<std::int64_t>(copy + k + 1), 2000, true}}));
        EXPECT_EQ(Judge(w, disk, true), "");
    }
}

// The first bytes of a head the program writes, repeated just before it, read as a piece of a
// head, whatever their length up to the whole head; and no head the program writes reads as one,
// whatever problem number it carries and whatever its block begins with (there the rest of any
// class code and its "#", which could begin in the number or the id). Every served id, under its
// own class's code.
TEST_F(HeadsInFigures, APieceOfAHeadTellsFromAHead) {
    const std::string& codes = TemplateNameList();
    for (const std::int16_t id : ServedTemplateIds()) {
        std::string head = GetClassFromTemplate(id)->Name() + "#" + std::string(12, '\xFF');
        head.resize(record::kHeadAndThreeAfter, '\0');
        std::memcpy(head.data() + 14, &id, 2);
        for (std::size_t k = 1; k < static_cast<std::size_t>(record::kHeaderAndId); ++k) {
            EXPECT_TRUE(record::HeadInsideHead(head.substr(0, k) + head))
                << "id " << id << ", " << k << " bytes repeated";
        }
        for (int high = 0; high < 128; ++high) {
            head[13] = static_cast<char>(high);
            for (std::size_t c = 0; c + 3 <= codes.size(); c += 4) {
                for (std::size_t at = 13; at < 16; ++at) {
                    const std::string rest = codes.substr(c + 16 - at, at - 13) + "#";
                    head.replace(16, rest.size(), rest);
                    EXPECT_FALSE(record::HeadInsideHead(head))
                        << "id " << id << ", number " << high * 256 << ", " << codes.substr(c, 3)
                        << " from byte " << at + 1;
                }
            }
        }
    }
}

// Every record but the first of files the program wrote, behind a repeated piece of its own head
// of 1 to 20 bytes that the link before it reaches: none is hidden or cut, however long the piece.
TEST_F(HeadsInFigures, NoRecordIsLostBehindARepeatedPieceOfItsHead) {
    std::vector<Written> files;
    const std::vector<std::string> spelt = SpellingRecords();
    files.push_back(Chained({Small(1), Small(2), spelt[0], Small(3)}));
    files.push_back(Chained({Small(4), spelt[1], Small(5)}));
    // A record of every family.
    std::vector<std::string> families;
    std::vector<std::string> codes;
    for (const std::int16_t id : ServedTemplateIds()) {
        const std::string record = RecordOf(*Draw(id, 1, 6));
        if (std::find(codes.begin(), codes.end(), record.substr(0, 3)) == codes.end()) {
            codes.push_back(record.substr(0, 3));
            families.push_back(record);
        }
    }
    ASSERT_EQ(families.size(), 11u);
    files.push_back(Chained(families));
    std::size_t tried = 0;
    std::vector<std::string> failures;
    for (std::size_t f = 0; f < files.size(); ++f) {
        for (std::size_t r = 1; r < files[f].from.size(); ++r) {
            for (std::size_t k = 1; k <= 20; ++k) {
                ++tried;
                if (std::string fault = Judge(files[f], WithHeadRepeated(files[f], r, k), false);
                    !fault.empty()) {
                    failures.push_back("file " + std::to_string(f + 1) + ", record " +
                                       std::to_string(r + 1) + ", " + std::to_string(k) +
                                       " bytes: " + fault);
                }
            }
        }
    }
    std::ostringstream listed;
    for (const std::string& failure : failures) {
        listed << failure << "\n";
    }
    EXPECT_TRUE(failures.empty()) << failures.size() << " of " << tried
                                  << " files lost a whole record:\n"
                                  << listed.str();
}

// --- Drawn damage -------------------------------------------------------------------------------

TEST_F(HeadsInFigures, DrawnDamageHidesNoneAndCutsNone) {
    const std::vector<std::string> spelt = SpellingRecords();
    std::vector<std::string> failures;
    for (const std::size_t base : {std::size_t{0}, std::size_t{1}}) {
        const Written w = Chained({Small(1), Small(2), spelt[base], Small(3)});
        for (std::uint32_t seed = 1; seed <= test::SweptDraws(300, 30); ++seed) {
            std::string ops;
            const std::string disk = test::Damaged(w, seed, ops);
            if (std::string fault = Judge(w, disk, false); !fault.empty()) {
                failures.push_back("id " + std::to_string(IdOf(spelt[base])) + ", seed " +
                                   std::to_string(seed) + " (" + ops + "): " + fault);
            }
        }
    }
    EXPECT_TRUE(failures.empty()) << failures.size() << " files lost a whole record:\n"
                                  << testing::PrintToString(failures);
}

// --- Answers given in a review ------------------------------------------------------------------

// Reviews `path`, giving every record the answer `answer` makes for it; what the review read of
// each record's answers.
std::vector<test::MarkerState>
AnswerEvery(const std::string& path, CNameList& names,
            const std::function<void(std::size_t, test::MarkerState&)>& answer) {
    std::vector<test::MarkerState> read;
    CFile review;
    review.setName(path);
    review.settitle("answered.zav");
    CTemplate ids;
    EXPECT_TRUE(review.OpenFileReview(ids));
    std::string code;
    for (std::int16_t i = 0; i < ids.count() && review.ReadProblemFileFormName(code); ++i) {
        std::unique_ptr<TemplateClass> t = GetClassFromTemplate(ids.GetTemplateID(i));
        t->SetListObject(&names);
        t->setTemplateId(ids.GetTemplateID(i));
        test::RecordingAnswerMarkers window(t->numAns());
        std::int16_t number = 0;
        EXPECT_TRUE(RunStoredProblem(*t, [&] {
                        return review.FileInProblemBinary(&window, *t, true, number);
                    }).has_value());
        read.push_back(window.lastRead);
        window.state = window.lastRead;
        answer(read.size() - 1, window.state);
        review.AdjustOpenFilePtr();
        review.FileOutProblemBinary(&window, *t, number);
        review.GetNextProb();
    }
    review.CloseFile();
    return read;
}

// The answer a student gives the k-th record: an option chosen and marked, the result shown.
void Answer(std::size_t k, test::MarkerState& state) {
    test::MarkerState::Option& chosen = state.options[k % state.options.size()];
    chosen.selected = -1;
    chosen.correct = k % 2 == 0 ? std::int16_t{-1} : std::int16_t{0};
    chosen.incorrect = k % 2 == 0 ? std::int16_t{0} : std::int16_t{-1};
    chosen.bold = -1;
    state.results[k % 3] = -1;
}

// Every record of a file of each served id, in every wording from five seeds, and every record
// that spells a head: each answer given in a review is written back, and the next review reads it.
TEST_F(HeadsInFigures, EveryAnswerToARecordTheProgramWroteIsWrittenBack) {
    std::vector<std::vector<std::string>> files;
    for (const std::int16_t id : ServedTemplateIds()) {
        const std::unique_ptr<TemplateClass> probe = GetClassFromTemplate(id);
        probe->setTemplateId(id);
        const std::int16_t wordings = probe->NumProbs();
        std::vector<std::string> records;
        for (std::int16_t wording = 1; wording <= wordings; ++wording) {
            if (!test::SweepVisits(id, wording, wordings)) {
                continue;
            }
            for (std::uint32_t seed = 1; seed <= test::SweptDraws(5); ++seed) {
                records.push_back(RecordOf(*Draw(id, wording, seed)));
            }
        }
        ASSERT_FALSE(records.empty()) << "id " << id;
        files.push_back(std::move(records));
    }
    files.push_back(SpellingRecords());
    const std::string path = folder / "answered.zav";
    std::size_t answered = 0;
    for (const std::vector<std::string>& records : files) {
        SCOPED_TRACE("the file of id " + std::to_string(IdOf(records.front())));
        const Written w = Chained(records);
        WriteBytes(path, w.bytes);
        std::vector<test::MarkerState> given;
        AnswerEvery(path, names, [&given](std::size_t k, test::MarkerState& state) {
            Answer(k, state);
            given.push_back(state);
        });
        ASSERT_EQ(given.size(), records.size());
        const std::vector<test::MarkerState> read =
            AnswerEvery(path, names, [](std::size_t, test::MarkerState&) {});
        ASSERT_EQ(read.size(), records.size());
        for (std::size_t k = 0; k < read.size(); ++k) {
            EXPECT_TRUE(read[k] == given[k]) << "record " << k + 1 << ", id " << IdOf(records[k]);
        }
        answered += read.size();
    }
    EXPECT_TRUE(dialogs.Shown().empty()) << testing::PrintToString(dialogs.Texts());
    EXPECT_GT(answered, ServedTemplateIds().size());
}

} // namespace
} // namespace marovin::headsinfigures_test
