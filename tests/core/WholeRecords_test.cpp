// Every whole record a file holds is found by its own bytes, wherever damage left it: a review
// shows each in file order and changes no byte, an append's opening keeps each where it stands
// (only links change), and a review after the append shows them all before the appended record.
// Judged against the records the fixture wrote, found in the damaged bytes by their own bytes.

#include "core/CFile.h"
#include "core/TemplateClass.h"
#include "platform/BinaryFile.h"

#include "platform/Random.h"
#include "support/DrawnDamage.h"
#include "support/FakeTemplate.h"
#include "support/Fakes.h"
#include "support/MarovinTest.h"
#include "support/Openings.h"
#include "support/SaveFiles.h"
#include "support/TempFolder.h"
#include "support/WriteStops.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace marovin::wholerecords_test {
namespace {

using test::Damaged;
using test::PutLong;
using test::ReadBytes;
using test::TempFolder;
using test::WholeRecordsIn;
using test::WriteBytes;
using test::Written;
using test::Zero;

const std::vector<std::string> kSix = {"one", "two", "three", "four", "five", "six"};

// What a review shows that reads whole, in order.
std::vector<std::string> ShownWhole(const std::string& path) {
    std::vector<std::string> shown = test::ShownTexts(path);
    std::erase(shown, std::string("damaged"));
    return shown;
}

bool IsSubsequence(const std::vector<std::string>& part, const std::vector<std::string>& whole) {
    auto at = whole.begin();
    for (const std::string& text : part) {
        at = std::find(at, whole.end(), text);
        if (at == whole.end()) {
            return false;
        }
        ++at;
    }
    return true;
}

// Whether a review shows one of the records standing whole twice: no damage the tests make
// repeats a whole record (damaged records may read alike, each by its own bytes).
bool ShowsOneTwice(const std::vector<std::string>& shown, const std::vector<std::string>& whole) {
    return std::any_of(whole.begin(), whole.end(), [&shown](const std::string& text) {
        return std::count(shown.begin(), shown.end(), text) > 1;
    });
}

class WholeRecords : public test::MarovinTest {
protected:
    void SetUp() override {
        path = folder / "records.zav";
        ASSERT_TRUE(test::WriteSaveFile(path, kSix));
        written.bytes = ReadBytes(path);
        for (const std::int32_t start : test::RecordStarts(written.bytes)) {
            written.from.push_back(static_cast<std::size_t>(start - 1));
        }
        ASSERT_EQ(written.from.size(), kSix.size());
        written.to.assign(written.from.begin() + 1, written.from.end());
        written.to.push_back(written.bytes.size());
    }

    // What went wrong with `disk` when reviewed, appended to and reviewed again; empty when
    // every whole record is shown and kept. `exact`: the review shows nothing else that reads
    // whole.
    std::string Judge(const std::string& disk, bool exact) {
        std::ostringstream faults;
        const auto whole = WholeRecordsIn(written, disk);
        std::vector<std::string> expected;
        for (const auto& [at, k] : whole) {
            expected.push_back(kSix[k]);
        }
        const auto shows = [&](const std::vector<std::string>& shown,
                               const std::vector<std::string>& wanted) {
            return exact ? shown == wanted : IsSubsequence(wanted, shown);
        };
        WriteBytes(path, disk);
        if (const auto shown = ShownWhole(path);
            !shows(shown, expected) || ShowsOneTwice(shown, expected)) {
            faults << "the review shows " << testing::PrintToString(shown) << "; ";
        }
        if (ReadBytes(path) != disk) {
            faults << "the review changed bytes; ";
        }
        if (!expected.empty()) {
            CFile save;
            save.setName(path);
            save.setWarning(false);
            if (!save.OpenFileSave()) {
                return faults.str() + "the append is refused";
            }
            test::Append(save, "seven");
            save.CloseFile();
        }
        const std::string appended = ReadBytes(path);
        for (const auto& [at, k] : whole) {
            if (!StandsAt(written, k, appended, at)) {
                faults << "the append cut or moved " << kSix[k] << "; ";
            }
        }
        if (!expected.empty()) {
            expected.push_back("seven");
            const auto shown = ShownWhole(path);
            if (!shows(shown, expected) || shown.back() != "seven") {
                faults << "after the append the review shows " << testing::PrintToString(shown);
            }
        }
        return faults.str();
    }

    test::FakeRecordClasses classes;
    TempFolder folder;
    std::string path;
    Written written;
};

// --- The shapes that hid or cut a whole record --------------------------------------------------

using Damage = std::function<void(std::string&, const Written&)>;

struct Shape {
    const char* name;
    Damage damage;
};

void PrintTo(const Shape& s, std::ostream* os) {
    *os << s.name;
}

// Records 1-5 linked and the sixth after `junk`, unlinked: a lock-less append over a tail,
// stopped after its sync and before its link.
Damage BehindJunk(std::string junk) {
    return [junk](std::string& b, const Written& w) {
        PutLong(b, w.from[4] + 8, -1);
        b.insert(w.from[5], junk);
    };
}

std::string DrawnBytes(std::size_t n) {
    SeedRandom(91);
    std::string bytes(n, '\0');
    for (char& c : bytes) {
        c = static_cast<char>(DrawDouble(256));
    }
    return bytes;
}

std::vector<Shape> Shapes() {
    // The third record's answer-marker block, ten bytes before its end mark.
    const auto inThird = [](const Written& w) { return w.to[2] - 10; };
    return {
        {"AMiddleHashDamaged", [](std::string& b, const Written& w) { b[w.from[2] + 3] = '!'; }},
        {"AMiddleCodeLetterAndBackLinkDamaged",
         [](std::string& b, const Written& w) {
             b[w.from[2] + 1] = 'X';
             PutLong(b, w.from[2] + 4, 0x5A5A5A5A);
         }},
        {"ZerosOverAMiddleCodeAndHash",
         [](std::string& b, const Written& w) { Zero(b, w.from[2], w.from[2] + 4); }},
        {"AWholeRecordBehindALineEnd", BehindJunk("\n")},
        {"AWholeRecordBehindDrawnBytes", BehindJunk(DrawnBytes(37))},
        {"AWholeRecordBehindZeros", BehindJunk(std::string(64, '\0'))},
        {"AByteDroppedAndALaterEndMarkDamaged",
         [inThird](std::string& b, const Written& w) {
             b[w.to[3] - 1] = '!';
             b.erase(inThird(w), 1);
         }},
        {"AByteAddedAndALaterEndMarkDamaged",
         [inThird](std::string& b, const Written& w) {
             b[w.to[4] - 1] = '!';
             b.insert(inThird(w), 1, '\x7F');
         }},
        {"AHeaderRepeated",
         [](std::string& b, const Written& w) { b.insert(w.from[2], b.substr(w.from[2], 16)); }},
        {"TheFirstBytesRepeatedAtAnOddOffset",
         [](std::string& b, const Written& w) { b.insert(w.from[3], b.substr(w.from[3], 7)); }},
        {"TheFirstFourBytesRepeatedAtTheStart",
         [](std::string& b, const Written&) { b.insert(0, b.substr(0, 4)); }},
        {"TheFirstNineBytesRepeatedAtTheStart",
         [](std::string& b, const Written&) { b.insert(0, b.substr(0, 9)); }},
        // The repeated piece's problem number and template id are the record's code and "#".
        {"TwelveBytesOfAMiddleHeadRepeated",
         [](std::string& b, const Written& w) { b.insert(w.from[2], b.substr(w.from[2], 12)); }},
        // The record begins in the repeated piece's problem number or template id, its "#" just
        // past the piece's head.
        {"ThirteenBytesOfAMiddleHeadRepeated",
         [](std::string& b, const Written& w) { b.insert(w.from[2], b.substr(w.from[2], 13)); }},
        {"FourteenBytesOfAMiddleHeadRepeated",
         [](std::string& b, const Written& w) { b.insert(w.from[2], b.substr(w.from[2], 14)); }},
        {"FifteenBytesOfAMiddleHeadRepeated",
         [](std::string& b, const Written& w) { b.insert(w.from[2], b.substr(w.from[2], 15)); }},
        {"FifteenBytesOfTheLastHeadRepeated",
         [](std::string& b, const Written& w) { b.insert(w.from[5], b.substr(w.from[5], 15)); }},
        {"NineBytesOfAMiddleHeadRepeated",
         [](std::string& b, const Written& w) { b.insert(w.from[2], b.substr(w.from[2], 9)); }},
        {"NineBytesOfTheLastHeadRepeated",
         [](std::string& b, const Written& w) { b.insert(w.from[5], b.substr(w.from[5], 9)); }},
        {"TheFirstRecordZeroed",
         [](std::string& b, const Written& w) { Zero(b, w.from[0], w.to[0]); }},
        {"ZerosEndingAtARecordsStart",
         [](std::string& b, const Written& w) { Zero(b, w.from[0], w.to[1]); }},
        // A link passes over the fifth record to the sixth, whose back link names the fifth and
        // whose end mark is damaged: the chain ends at the fourth, and the fifth is shown once.
        {"ALinkOverARecordToALastRecordWithoutItsEndMark",
         [](std::string& b, const Written& w) {
             PutLong(b, w.from[3] + 8, static_cast<std::int32_t>(w.from[5] + 1));
             b[w.to[5] - 1] = '!';
         }},
        // The chain's last record cannot be measured (its end mark damaged) and its link passes
        // over a whole record to just after an end-mark byte inside the record after that (its
        // back link): that one reads whole only past where the link says the last one ends.
        {"TheLastLinkJustAfterAnEndMarkByteInsideARecordItPassesOver",
         [](std::string& b, const Written& w) {
             b[w.to[1] - 1] = '!';
             PutLong(b, w.from[3] + 4, '@');
             PutLong(b, w.from[1] + 8, static_cast<std::int32_t>(w.from[3] + 6));
         }},
    };
}

class DamageShape : public WholeRecords, public testing::WithParamInterface<Shape> {};

TEST_P(DamageShape, EveryWholeRecordIsShownAndKept) {
    std::string disk = written.bytes;
    GetParam().damage(disk, written);
    EXPECT_EQ(Judge(disk, true), "");
}

INSTANTIATE_TEST_SUITE_P(Files, DamageShape, testing::ValuesIn(Shapes()),
                         [](const auto& tp) { return std::string(tp.param.name); });

// --- Drawn damage -------------------------------------------------------------------------------

TEST_F(WholeRecords, DrawnDamageHidesNoneAndCutsNone) {
    std::vector<std::string> failures;
    for (std::uint32_t seed = 1; seed <= 300; ++seed) {
        std::string ops;
        const std::string disk = Damaged(written, seed, ops);
        if (std::string fault = Judge(disk, false); !fault.empty()) {
            failures.push_back("seed " + std::to_string(seed) + " (" + ops + "): " + fault);
        }
    }
    EXPECT_TRUE(failures.empty()) << failures.size() << " files lost a whole record:\n"
                                  << testing::PrintToString(failures);
}

// --- Every opening finds what the one before found -----------------------------------------------

// A record's head: its class code and "#", its links, its problem number and template id.
std::string Head(const char* code, std::int32_t prev, std::int32_t next, std::int16_t number = 1,
                 std::int16_t id = 1500) {
    std::string head = std::string(code) + "#" + std::string(12, '\0');
    const std::int32_t links[] = {prev, next};
    const std::int16_t fields[] = {number, id};
    std::memcpy(head.data() + 4, links, sizeof links);
    std::memcpy(head.data() + 12, fields, sizeof fields);
    return head;
}

struct Bytes {
    const char* name;
    std::string bytes;
};

void PrintTo(const Bytes& b, std::ostream* os) {
    *os << b.name;
}

std::vector<Bytes> JudgedByTheirBytes() {
    std::string noEndMark = Head("DCF", -1, 35);
    noEndMark.resize(36, '\0');
    const std::string body = "text#" + std::string(20, '\0');
    // A head whose template id ends in an end-mark byte, and after it the head of a record cut
    // short that points back at it.
    std::string endMarkInItsHead = Head("DCF", -1, 0);
    endMarkInItsHead[15] = '@';
    endMarkInItsHead += Head("DCF", 1, -1) + body;
    // A first record without its first letter, whose two letters end more than one code and
    // whose links are damaged: no class tells what it is.
    std::string noLetter = Head("BV1", 0x40000000, 0) + body + "@";
    noLetter[0] = '\0';
    // Behind a damaged first head, a record whose link names the next record, which points back
    // at it, with bytes that begin no record between its end mark and that record.
    std::string bytesBeforeNext = Head("DCF", -1, -1) + body + "@";
    bytesBeforeNext[3] = '[';
    const auto second = static_cast<std::int32_t>(bytesBeforeNext.size() + 1);
    const auto third =
        second + static_cast<std::int32_t>(Head("DCF", -1, 0).size() + body.size() + 4);
    bytesBeforeNext +=
        Head("DCF", -1, third) + body + "@FSA" + Head("DCF", second, -1) + body + "@";
    // A record whose template id holds an end-mark byte; a stray byte; a record pointing back at
    // it with no block, whose end mark a stray byte follows; and a third record's links cut short
    // at the file's end. An append's bytes after them read whole with that third record's.
    const std::string strayBytes = Head("DCF", -1, -1, 0, 0x5340) + "1" +
                                   Head("DCF", 1, 0x282828, 0x3D00, 0x3D00) + "@S" +
                                   Head("DCF", 0x28000001, 0x3D002828).substr(0, 12);
    // After a record whose link leads nowhere, a record no link reaches whose bytes hold (after a
    // byte of its own) a piece of a head, with an end-mark byte and a class code and its "#" among
    // its links and figures, and that piece's own end mark just before the record the first
    // links to.
    std::string pieceInside = Head("DCF", -1, 0x7FFFFFF0) + "@";
    const auto withPiece = static_cast<std::int32_t>(pieceInside.size() + 1);
    std::string piece = Head("DCF", 0, 0x40000000);
    piece.replace(12, 4, "DCF#");
    const auto afterPiece = withPiece + static_cast<std::int32_t>(2 * piece.size() + 2);
    pieceInside +=
        Head("DCF", 1, afterPiece) + "x" + piece + "@" + Head("DCF", withPiece, -1) + "@";
    // Two pieces of heads, the first beginning among the figures of a record whose link leads
    // nowhere, the second among the links of the first; then two letters of a code after the
    // second's end mark, and a whole record.
    std::string nested = Head("DCF", -1, 0x7FFFFFF0);
    nested.replace(12, 4, "DCF#");
    nested += "\x01lctroni" + Head("DCF", 0x6310, 0x40000000, 0x40, 0x40) + "@DC" +
              Head("DCF", 0x4849, 0x4000, 0, 0x4000) + "@";
    // After a record whose link leads nowhere, a record no link reaches whose end mark a code's
    // first letter follows, and the file's last record, pointing back at the first, with a zero
    // after its end mark.
    const std::string zeroAfterTheLast = Head("DCF", -1, 0x7FFFFFF0) + "F" + Head("DCF", -1, -1) +
                                         "@D" + Head("DCF", 1, -1) + "@" + std::string(1, '\0');
    // After a record whose link leads nowhere, a record no link reaches holding among its
    // figures a piece of a head that points back at the first (so the first seems to end there),
    // its end mark inside that piece's links, and the record after it.
    std::string pieceBack = Head("DCF", -1, -1);
    pieceBack.replace(12, 4, "DCF#");
    const std::int32_t first = 1;
    pieceBack = Head("DCF", -1, 0) + "x" + pieceBack +
                std::string(reinterpret_cast<const char*>(&first), 4) + "@D" + Head("DCF", 1, -1) +
                "@";
    // After a record whose link leads nowhere, a record no link reaches whose end mark a code's
    // letters follow, then a record across the first's end (it holds a piece of a head pointing
    // back at the first among its figures) whose end mark ends the file.
    std::string across = Head("DCF", 0x312333D0, 2);
    across.replace(12, 4, "DCF#");
    const std::string recordsAcross = Head("CC1", 0x00FFFFFF, 0x09106300, -30522, 0x4140) +
                                      std::string(1, '\0') + Head("DCF", -1, -1, -1, -1) + "@CAP" +
                                      across +
                                      std::string(reinterpret_cast<const char*>(&first), 4) + "@";
    // A first record without its first letter whose own code begins again in its problem number
    // (13 bytes of a head repeated before the record written there), and that record cut short in
    // its head, its last byte an end mark: no letter put in makes a piece of it a record.
    std::string pieceNoLetter =
        Head("CAP", -1, -1, 2).substr(0, 13) + Head("CAP", -1, -1, 2, 0x4000).substr(0, 16);
    pieceNoLetter[0] = '\0';
    return {
        {"AFirstRecordWithoutALetterThatNoCodeTells", noLetter},
        {"AFirstRecordWithoutALetterAPieceOfItsOwnHead", pieceNoLetter},
        {"ARecordBeforeOneAcrossTheLastRecordsEnd", recordsAcross},
        {"APieceInsideARecordPointingBackAtTheOneBefore", pieceBack},
        {"AZeroAfterTheLastRecordsEndMark", zeroAfterTheLast},
        {"PiecesOfHeadsEachInsideTheOneBefore", nested},
        {"APieceOfAHeadInsideARecordNoLinkReaches", pieceInside},
        {"AStrayByteAfterAnEndMarkBeforeARecordCutShort", strayBytes},
        {"BytesBetweenARecordsEndMarkAndTheRecordItsLinkNames", bytesBeforeNext},
        // Its link leads into its own last bytes, and no end mark follows it.
        {"ARecordWithoutEndMarkLinkedIntoItsOwnBytes", noEndMark},
        // A record no link reaches, whose damaged links and a class code after its end mark make
        // it reach over the whole record after it, up to the file's end.
        {"ARecordThatReachesOverTheNextByItsBytes", Head("DCF", -1, -1) + body + "@" +
                                                        Head("DCF", 7, 0x7FFFFFFF) + body + "@CAP" +
                                                        Head("DCF", 7, 0x7FFFFFFF) + body + "@"},
        {"AnEndMarkByteInAHeadBeforeARecordCutShort", endMarkInItsHead},
    };
}

class OpeningsAgree : public testing::TestWithParam<Bytes> {
protected:
    int Opened() const { return test::OpenedRecords(path); }

    TempFolder folder;
    std::string path = folder / "bytes.zav";
};

// Judged by their bytes alone (no class is told): what an opening takes back and mends, the next
// opening finds as it left it.
TEST_P(OpeningsAgree, TheNextOpeningFindsTheRecordsTheFirstFound) {
    WriteBytes(path, GetParam().bytes);
    const int first = Opened();
    EXPECT_EQ(Opened(), first);
}

// An append stopped at any moment leaves the records the opening before it found, and at most
// its own one more.
TEST_P(OpeningsAgree, AnAppendStoppedAnywhereAddsNoRecordButItsOwn) {
    WriteBytes(path, GetParam().bytes);
    const int records = Opened();
    if (records < 0) {
        return;
    }
    const std::string before = ReadBytes(path);
    test::WriteRecorder recorder(path);
    test::AppendTo(path, "appended");
    const std::vector<BinaryFile::WriteEvent> writes = recorder.Stop();
    EXPECT_EQ(Opened(), records + 1);
    test::ForEachStop(before, writes, false,
                      [&](std::size_t k, std::size_t cut, std::size_t, const std::string& at) {
                          WriteBytes(path, at);
                          const int found = Opened();
                          EXPECT_TRUE(found == records || found == records + 1)
                              << found << " records, stopped in write " << k << " after " << cut
                              << " bytes";
                      });
}

INSTANTIATE_TEST_SUITE_P(Files, OpeningsAgree, testing::ValuesIn(JudgedByTheirBytes()),
                         [](const auto& tp) { return std::string(tp.param.name); });

// --- An answer given in a review keeps the records an opening finds --------------------------

// After a file's one chain record, a record no link reaches (the review finds it by its bytes)
// whose answer-marker block holds a piece of a head among its figures: its class code in a
// colour's bytes, its template id on the last option's bold marker. While the marker is set the
// piece's id is one a class serves; cleared, it is one no class reads, which by its bytes alone
// would end at the record's end mark. The record is its class's whole record either way: the
// answer is written into it, and the piece never becomes a record.
class AnsweredInReview : public test::MarovinTest {
protected:
    void SetUp() override {
        SetRecordClasses([](std::int16_t id) -> std::unique_ptr<TemplateClass> {
            return id == 0 ? nullptr : std::make_unique<test::FakeTemplate>(id);
        });
    }
    void TearDown() override { SetRecordClasses(nullptr); }

    // Reviews the file at `path`, writing each record back with the answer `answer` gives it;
    // the answer-marker blocks the review read.
    std::vector<test::MarkerState>
    Review(const std::string& path,
           const std::function<void(int, test::MarkerState&)>& answer = nullptr) {
        CFile review;
        review.setName(path);
        review.settitle("answered.zav");
        CTemplate ids;
        EXPECT_TRUE(review.OpenFileReview(ids));
        std::vector<test::MarkerState> read;
        std::string code;
        std::int16_t number = 0;
        for (int k = 0; k < review.count() && review.ReadProblemFileFormName(code); ++k) {
            test::RecordingAnswerMarkers window;
            test::FakeTemplate problem;
            EXPECT_TRUE(review.FileInProblemBinary(&window, problem, true, number));
            read.push_back(window.lastRead);
            window.state = window.lastRead;
            if (answer) {
                answer(k, window.state);
            }
            review.AdjustOpenFilePtr();
            review.FileOutProblemBinary(&window, problem, number);
            review.GetNextProb();
        }
        review.CloseFile();
        return read;
    }

    TempFolder folder;
};

TEST_F(AnsweredInReview, AnAnswerIsWrittenAndMakesNoRecordOfAPieceInsideTheRecord) {
    const std::string path = folder / "answered.zav";
    test::RecordingAnswerMarkers marked;
    std::memcpy(&marked.state.options[2].colour, "DCF#\x01\x02\x03\x04", 8);
    marked.state.options[3].bold = -1;
    {
        CFile save;
        save.setName(path);
        ASSERT_TRUE(save.OpenFileSave());
        test::RecordingAnswerMarkers unanswered;
        test::FakeTemplate one(1500, "one");
        test::FakeTemplate two(1500, "two");
        save.FileOutProblemBinary(&unanswered, one, 1);
        save.FileOutProblemBinary(&marked, two, 2);
        save.CloseFile();
    }
    // The first record's link no longer reaches the second.
    std::string bytes = ReadBytes(path);
    PutLong(bytes, 8, -1);
    WriteBytes(path, bytes);
    ASSERT_EQ(test::ShownTexts(path), (std::vector<std::string>{"one", "two"}));

    test::MarkerState answered = marked.state;
    answered.options[3].bold = 0;
    answered.results[0] = -1;
    Review(path, [&answered](int k, test::MarkerState& state) {
        if (k == 1) {
            state = answered;
        }
    });
    EXPECT_TRUE(dialogs.Shown().empty()) << testing::PrintToString(dialogs.Texts());
    EXPECT_EQ(test::ShownTexts(path), (std::vector<std::string>{"one", "two"}));
    const std::vector<test::MarkerState> read = Review(path);
    ASSERT_EQ(read.size(), 2u);
    EXPECT_TRUE(read[1] == answered);
    // Only the answer-marker block changed: the first record, the second's head, text and end
    // mark are as they were.
    const std::string after = ReadBytes(path);
    ASSERT_EQ(after.size(), bytes.size());
    const std::size_t block =
        after.size() - 1 - static_cast<std::size_t>(CFile::AnswerMarkerBytes(4));
    EXPECT_EQ(after.substr(0, block), bytes.substr(0, block));
    EXPECT_EQ(after.back(), '@');
}

// --- The work a hostile file costs ------------------------------------------------------------

// A class whose block holds as many figures as a count before them says, as a table's years do.
class CountedFigures final : public test::FakeTemplate {
public:
    using FakeTemplate::FakeTemplate;
    void FileInProblemBinary(CFile& file) override {
        id = file.GetInteger();
        const std::int16_t count = file.GetInteger();
        for (std::int16_t i = 0; i < count; ++i) {
            (void)file.GetSingle();
        }
    }
};

constexpr std::int16_t kClaimed = 32767;

class HostileBytes : public test::MarovinTest {
protected:
    void SetUp() override {
        SetRecordClasses([](std::int16_t id) -> std::unique_ptr<TemplateClass> {
            return std::make_unique<CountedFigures>(id);
        });
        BinaryFile::SetReadObserver([this](const std::filesystem::path&) { ++reads; });
    }
    void TearDown() override {
        BinaryFile::SetReadObserver(nullptr);
        SetRecordClasses(nullptr);
    }

    std::int64_t reads = 0;
    TempFolder folder;
};

// Every twenty bytes a class code and its "#", each place claiming more figures than the whole
// file holds: every place is judged by the bytes it has, so that the review's opening and the
// append's together ask the file for fewer reads than one place claims.
TEST_F(HostileBytes, EveryPlaceCostsNoMoreThanTheBytesItHas) {
    std::string bytes;
    for (int place = 0; place < 50; ++place) {
        std::string head = "DCF#" + std::string(8, '\xFF') + std::string(6, '\0');
        const std::int16_t fields[] = {1, 1500, kClaimed};
        std::memcpy(head.data() + 12, fields, sizeof fields);
        bytes += head;
    }
    const std::string path = folder / "hostile.zav";
    WriteBytes(path, bytes);
    CFile review;
    review.setName(path);
    review.setWarning(false);
    CTemplate ids;
    EXPECT_FALSE(review.OpenFileReview(ids));
    CFile save;
    save.setName(path);
    save.setWarning(false);
    EXPECT_FALSE(save.OpenFileSave());
    EXPECT_LT(reads, kClaimed);
}

} // namespace
} // namespace marovin::wholerecords_test
