/*
 * Checks the problem files CFile keeps as linked records against bytes built separately by Bytes,
 * Record and Chain, and walks them through the ways of opening them. OpenFileSave appends,
 * OpenFileReview reads a file and fills a CTemplate with its ids, and OpenFileTempSave holds a
 * run. OpenNewFileSave replaces a file at CommitNewFile or drops the new one at Abandon. A record
 * is rewritten by AdjustFilePtr or AdjustOpenFilePtr followed by FileOutProblemBinary, and after
 * OpenFileReview each ReadProblemFileFormName comes before FileInProblemBinary. The ProblemFile
 * fixture gives each test a temporary folder and a RecordingAnswerMarkers window whose state fills
 * each record's markers.
 */
#include "core/CFile.h"

#include "core/CFileList.h"
#include "platform/MarovinError.h"
#include "support/FakeTemplate.h"
#include "support/Fakes.h"
#include "support/MarovinTest.h"
#include "support/TempFolder.h"

#include <cstring>
#include <limits>

namespace marovin::cfile_test {
namespace {

using test::FakeTemplate;
using test::MarkerState;
using test::RecordingAnswerMarkers;
using test::TempFolder;

// The record layout written out independently of the store: little-endian numbers, strings
// ended by "#".
class Bytes {
public:
    // A string is its characters followed by "#". Nothing is escaped, so a "#" inside the text
    // ends it early when it is read back.
    Bytes& str(const std::string& s) { return raw(s + "#"); }
    Bytes& i16(std::int16_t v) { return put(v); }
    Bytes& i32(std::int32_t v) { return put(v); }
    Bytes& f64(double v) { return put(v); }
    Bytes& raw(const std::string& s) {
        m_bytes += s;
        return *this;
    }
    const std::string& bytes() const { return m_bytes; }

private:
    // Appends the value's bytes as they lie in memory, so i16 adds 2 bytes, i32 adds 4 and f64
    // adds 8.
    template <typename T> Bytes& put(T v) {
        char b[sizeof(T)];
        std::memcpy(b, &v, sizeof(T)); // the test machine is little-endian, like the format
        m_bytes.append(b, sizeof(T));
        return *this;
    }
    std::string m_bytes;
};

// Each option is four 16-bit flags and a double colour, 16 bytes, and three 16-bit results follow.
// Four options give 4 x 16 + 3 x 2 = 70 bytes, the size the first test checks.
std::string Markers(const MarkerState& m) {
    Bytes b;
    for (const auto& o : m.options) {
        b.i16(o.correct).i16(o.incorrect).i16(o.selected).i16(o.bold).f64(o.colour);
    }
    return b.i16(m.results[0]).i16(m.results[1]).i16(m.results[2]).bytes();
}

// Gives a MarkerState of default-constructed options. The default of four matches the fake
// template's four-option record.
MarkerState Unanswered(std::size_t options = 4) {
    MarkerState m;
    m.options.resize(options);
    return m;
}

// A record is the code, the 1-based file offsets of the previous and next records (-1 at either
// end of the chain), the record's number, the template id and text, the markers and a closing "@".
// The code "DCF#" takes 4 bytes, so prev sits at byte 4, next at byte 8 and number at byte 12 of a
// record.
std::string Record(std::int32_t prev, std::int32_t next, std::int16_t number, std::int16_t id,
                   const std::string& text, const MarkerState& markers = Unanswered(),
                   const std::string& code = "DCF") {
    return Bytes()
        .str(code)
        .i32(prev)
        .i32(next)
        .i16(number)
        .i16(id)
        .str(text)
        .raw(Markers(markers))
        .raw("@")
        .bytes();
}

// Length of a four-option record of the fake template holding `text`.
std::int32_t RecordLength(const std::string& text) {
    // Every field but the text and the markers has a fixed width, so the offsets and numbers
    // passed here do not change the length.
    return static_cast<std::int32_t>(Record(0, 0, 0, 0, text).size());
}

class ProblemFile : public test::MarovinTest {
protected:
    // Writes a save file of the given texts, as File > New and three problems would.
    void WriteSaveFile(const std::string& path, const std::vector<std::string>& texts) {
        // Every record is written with number 0, yet the expected bytes number them 1, 2, 3: a
        // record appended at the end takes the number that follows the records already in the
        // file.
        CFile save;
        save.setName(path);
        ASSERT_TRUE(save.OpenFileSave());
        for (const std::string& text : texts) {
            FakeTemplate problem(1500, text);
            save.FileOutProblemBinary(&window, problem, 0);
        }
        save.CloseFile();
    }

    TempFolder folder;
    // Its state is the marker state FileOutProblemBinary writes into each record, so tests set it
    // before writing.
    RecordingAnswerMarkers window;
};

TEST_F(ProblemFile, ASaveFileOfTwoRecordsHasTheExactBytes) {
    // A few answers are set so that the marker bytes are not all zero; both records are expected
    // to carry the same state.
    window.state.options[0] = {-1, 0, -1, -1, 0.0};
    window.state.options[2] = {0, -1, 0, 0, 8421504.0};
    window.state.results[1] = -1;
    WriteSaveFile(folder / "two.zav", {"first", "second"});

    // Offsets are 1-based: the first record starts at 1, so the second starts at 1 plus the first
    // record's length, and the two records point at each other by these values.
    const std::int32_t second = 1 + RecordLength("first");
    const std::string expected = Record(-1, second, 1, 1500, "first", window.state) +
                                 Record(1, -1, 2, 1500, "second", window.state);
    EXPECT_EQ(test::ReadBytes(folder / "two.zav"), expected);
    EXPECT_EQ(Markers(window.state).size(), 70u);
}

TEST_F(ProblemFile, AppendingPatchesTheTailAndContinuesTheNumbers) {
    const std::string path = folder / "append.zav";
    WriteSaveFile(path, {"a", "bb"});
    const std::string before = test::ReadBytes(path);

    CFile save;
    save.setName(path);
    ASSERT_TRUE(save.OpenFileSave());
    // Opening for append walks the chain that is already there and counts its 2 records before
    // anything is written.
    EXPECT_EQ(save.count(), 2);
    FakeTemplate problem(1601, "ccc");
    save.FileOutProblemBinary(&window, problem, 0);
    save.CloseFile();

    const std::int32_t second = 1 + RecordLength("a");
    const std::int32_t third = second + RecordLength("bb");
    // Of the old bytes, only the old last record's next field changes, to the new record's offset.
    // The new record points back at that record, takes number 3, and the file grows by exactly its
    // length.
    EXPECT_EQ(test::ReadBytes(path), Record(-1, second, 1, 1500, "a") +
                                         Record(1, third, 2, 1500, "bb") +
                                         Record(second, -1, 3, 1601, "ccc"));
    EXPECT_EQ(before.size() + static_cast<std::size_t>(RecordLength("ccc")),
              test::ReadBytes(path).size());
}

TEST_F(ProblemFile, RewritingKeepsTheNumberOfARecordWithASuccessorAndNumbersTheLast) {
    const std::string path = folder / "rewrite.zav";
    WriteSaveFile(path, {"one", "two", "six"});
    const std::int32_t second = 1 + RecordLength("one");
    const std::int32_t third = second + RecordLength("two");
    // Stored numbers that differ from the ordinals show which rule wrote them.
    std::string bytes = test::ReadBytes(path);
    // 77 and 99 match no ordinal. They are written over the number field at byte 12 of the second
    // and third records; offset - 1 turns the 1-based offset into a string index.
    std::int16_t n77 = 77;
    std::int16_t n99 = 99;
    std::memcpy(&bytes[static_cast<std::size_t>(second - 1 + 12)], &n77, 2);
    std::memcpy(&bytes[static_cast<std::size_t>(third - 1 + 12)], &n99, 2);
    test::WriteBytes(path, bytes);

    CFile save;
    save.setName(path);
    ASSERT_TRUE(save.OpenFileSave());
    std::int16_t number = 0;
    // Back onto the last record, then rewrite it: it gets the record count.
    ASSERT_TRUE(save.GetPrevProb());
    FakeTemplate last;
    save.FileInProblemBinary(&window, last, true, number);
    // The read returns the stored 99, yet writing the last record back stores 3, the record count,
    // whatever number is passed.
    EXPECT_EQ(number, 99);
    last.text = "SIX";
    save.AdjustFilePtr();
    save.FileOutProblemBinary(&window, last, number);
    // Back onto the middle one: it keeps its stored number.
    ASSERT_TRUE(save.GetPrevProb());
    FakeTemplate middle;
    save.FileInProblemBinary(&window, middle, true, number);
    EXPECT_EQ(middle.text, "two");
    middle.text = "TWO";
    save.AdjustFilePtr();
    // 1234 is passed and ignored: a record with a successor keeps its stored 77.
    save.FileOutProblemBinary(&window, middle, 1234);
    save.CloseFile();

    EXPECT_EQ(test::ReadBytes(path), Record(-1, second, 1, 1500, "one") +
                                         Record(1, third, 77, 1500, "TWO") +
                                         Record(second, -1, 3, 1500, "SIX"));
}

// A temp file holding one record has nothing before it, so GetPrevProb returns false and Position
// stays at 1.
TEST_F(ProblemFile, GoingBackFromTheFirstRecordStaysAtPositionOne) {
    CFile temp;
    temp.OpenFileTempSave();
    FakeTemplate problem(1500, "x");
    temp.FileOutProblemBinary(&window, problem, 1);
    EXPECT_FALSE(temp.GetPrevProb());
    EXPECT_EQ(temp.Position(), 1);
    temp.CloseFile();
}

TEST_F(ProblemFile, AReviewShowsTheStoredMarkersEveryTimeItShowsARecord) {
    const std::string path = folder / "review.zav";
    window.state.options[1] = {0, -1, -1, 0, 8421504.0};
    window.state.results[1] = -1;
    // A copy of the answers as written, for comparing with what each read later applies to the
    // screen.
    const MarkerState stored = window.state;
    WriteSaveFile(path, {"p1", "p2"});

    CFile review;
    review.setName(path);
    CTemplate ids;
    ASSERT_TRUE(review.OpenFileReview(ids));
    EXPECT_EQ(ids.count(), 2);
    // Printing walks the records by this count.
    EXPECT_EQ(review.count(), 2);
    RecordingAnswerMarkers screen;
    std::string code;
    std::int16_t number = 0;
    ASSERT_TRUE(review.ReadProblemFileFormName(code));
    EXPECT_EQ(code, "DCF");
    FakeTemplate p1;
    review.FileInProblemBinary(&screen, p1, true, number);
    // The first showing already brings the student's answers back.
    ASSERT_TRUE(screen.applied.has_value());
    EXPECT_EQ(*screen.applied, stored);
    // The screen now shows what was stored, so writing p1 back puts the same markers into the
    // file.
    screen.state = *screen.applied;
    // Forward to p2 (first showing), then back to p1 (coming back).
    review.AdjustOpenFilePtr();
    review.FileOutProblemBinary(&screen, p1, number);
    review.GetNextProb();
    ASSERT_TRUE(review.ReadProblemFileFormName(code));
    FakeTemplate p2;
    screen.applied.reset();
    review.FileInProblemBinary(&screen, p2, true, number);
    EXPECT_EQ(number, 2);
    // p2 has no successor, so LastProblem reports it as the last.
    EXPECT_TRUE(review.LastProblem());
    ASSERT_TRUE(screen.applied.has_value());
    EXPECT_EQ(*screen.applied, stored);
    review.AdjustOpenFilePtr();
    review.FileOutProblemBinary(&screen, p2, number);
    ASSERT_TRUE(review.GetPrevProb());
    ASSERT_TRUE(review.ReadProblemFileFormName(code));
    review.FileInProblemBinary(&screen, p1, true, number);
    review.CloseFile();

    // Each of the three reads passed true on to the screen, so the stored markers were applied on
    // the first showing of each record and again on coming back to p1.
    EXPECT_EQ(screen.readWithState, (std::vector<bool>{true, true, true}));
    EXPECT_EQ(*screen.applied, stored);
    EXPECT_EQ(test::RecordTexts(path), (std::vector<std::string>{"p1", "p2"}));
}

TEST_F(ProblemFile, TheSaveFilesMarkersAreReadButNeverShown) {
    const std::string path = folder / "save.zav";
    window.state.results[0] = -1;
    WriteSaveFile(path, {"only"});
    CFile save;
    save.setName(path);
    ASSERT_TRUE(save.OpenFileSave());
    ASSERT_TRUE(save.GetPrevProb());
    RecordingAnswerMarkers screen;
    FakeTemplate problem;
    std::int16_t number = 0;
    EXPECT_TRUE(save.FileInProblemBinary(&screen, problem, true, number));
    save.CloseFile();
    // In a file opened with OpenFileSave, the read passes false to the window although true was
    // given, so nothing is applied; lastRead still shows that the stored markers were read.
    EXPECT_EQ(screen.readWithState, std::vector<bool>{false});
    EXPECT_FALSE(screen.applied.has_value());
    EXPECT_EQ(screen.lastRead, window.state);
}

TEST_F(ProblemFile, RecordsReadWithoutTheWindowFollowOneAnother) {
    const std::string path = folder / "print.zav";
    WriteSaveFile(path, {"alpha", "beta", "gamma"});
    // Reading by the chain without a window must give back the texts in the order they were
    // written.
    EXPECT_EQ(test::RecordTexts(path), (std::vector<std::string>{"alpha", "beta", "gamma"}));
}

TEST_F(ProblemFile, AHashInsideAStringEndsItEarly) {
    const std::string path = folder / "hash.zav";
    WriteSaveFile(path, {"ab#cd"});
    CFile review;
    review.setName(path);
    review.setWarning(false);
    CTemplate ids;
    ASSERT_TRUE(review.OpenFileReview(ids));
    std::string code;
    review.ReadProblemFileFormName(code);
    FakeTemplate problem;
    std::int16_t number = 0;
    // The rest of the record is misread, so the record is known to be damaged...
    EXPECT_FALSE(review.FileInProblemBinary(nullptr, problem, false, number));
    // Reading stops at the first "#", so the text is "ab" and the "cd#" that follows is misread as
    // the fields after it.
    EXPECT_EQ(problem.text, "ab");
    // ...and is never written back over its neighbour.
    const std::string before = test::ReadBytes(path);
    review.AdjustOpenFilePtr();
    review.FileOutProblemBinary(&window, problem, number);
    review.CloseFile();
    EXPECT_EQ(test::ReadBytes(path), before);
}

// --- Refusals -----------------------------------------------------------------------------

struct DamagedFile {
    const char* name;
    std::string bytes;
};

// Each of these is refused outright: an empty file, the unknown code "XYZ", a record coded "CC",
// the first 9 bytes of a record (4 of code, 4 of prev, one byte of next), a record whose closing
// "@" is replaced by "X", and plain text.
std::vector<DamagedFile> DamagedFiles() {
    const std::string good = Record(-1, -1, 1, 1500, "ok");
    return {
        {"Empty", ""},
        {"UnknownCode", Record(-1, -1, 1, 1500, "ok", Unanswered(), "XYZ")},
        {"PartOfTheCodeList", Bytes()
                                  .str("CC")
                                  .i32(-1)
                                  .i32(-1)
                                  .i16(1)
                                  .i16(2300)
                                  .str("x")
                                  .raw(Markers(Unanswered()))
                                  .raw("@")
                                  .bytes()},
        {"TruncatedHeader", good.substr(0, 9)},
        {"NoEndMark", good.substr(0, good.size() - 1) + "X"},
        {"PlainText", "Dear student,\r\nthis is not a problem file.\r\n"},
    };
}

// Gives each parameter its name in failure output instead of a dump of its bytes.
void PrintTo(const DamagedFile& f, std::ostream* os) {
    *os << f.name;
}

class RefusedFile : public ProblemFile, public testing::WithParamInterface<DamagedFile> {};

TEST_P(RefusedFile, IsNotReviewedAndLeavesEverythingAsItWas) {
    const std::string path = folder / "damaged.zav";
    test::WriteBytes(path, GetParam().bytes);
    // The caller's set holds id 1600 before the attempt, so the checks below can show that a
    // refused open leaves it untouched.
    CTemplate problems;
    problems.AddTemplate(1600);
    problems.NextTemplate();

    CFile review;
    review.setName(path);
    review.settitle("damaged.zav");
    EXPECT_FALSE(review.OpenFileReview(problems));
    EXPECT_FALSE(review.IsFileOpen());
    EXPECT_EQ(dialogs.Shown(),
              (std::vector<Message>{{"The file 'damaged.zav' is either empty or contains invalid "
                                     "data.  This file will not be opened.  Please 'OK' to "
                                     "continue normal operation.",
                                     "Marovin", MsgButtons::Ok, MsgIcon::Exclamation}}));
    EXPECT_EQ(problems.count(), 1);
    EXPECT_EQ(problems.ID(), 1600);
    EXPECT_EQ(test::ReadBytes(path), GetParam().bytes);
}

TEST_P(RefusedFile, IsNotAppendedTo) {
    if (GetParam().bytes.empty()) {
        GTEST_SKIP() << "an empty file is a sound file to append to";
    }
    const std::string path = folder / "damaged.zav";
    test::WriteBytes(path, GetParam().bytes);
    CFile save;
    save.setName(path);
    EXPECT_FALSE(save.OpenFileSave());
    EXPECT_FALSE(save.IsFileOpen());
    EXPECT_EQ(dialogs.Shown().size(), 1u);
    FakeTemplate problem(1500, "x");
    // With warnings off, a write to the file that never opened shows no dialog and must leave its
    // bytes as they were.
    save.setWarning(false);
    save.FileOutProblemBinary(&window, problem, 1);
    EXPECT_EQ(test::ReadBytes(path), GetParam().bytes);
}

// Each instance is named after its case name, so every name must be a valid gtest name.
INSTANTIATE_TEST_SUITE_P(Damaged, RefusedFile, testing::ValuesIn(DamagedFiles()),
                         [](const auto& tp) { return std::string(tp.param.name); });

// A file whose chain breaks after a whole record is no refused file: a review shows every whole
// record (those behind the break where they stand), and an append keeps every one (linked in
// behind the break) and cuts only what follows the last.
struct BrokenChain {
    const char* name;
    std::string bytes;
    int kept;
};

void PrintTo(const BrokenChain& f, std::ostream* os) {
    *os << f.name;
}

// Here len is the length of an "ok" record. A next of 0 or 5000 leads nowhere. A next of 1 + len
// reaches a record whose own next loops back to 1. A next of 3 lands inside the record's own code.
// A prev of 40 disagrees with the record before it. Cutting 10 bytes off a second record leaves
// one whole record. Where a whole record still follows the break it is counted, so kept is 2.
std::vector<BrokenChain> BrokenChains() {
    const std::string good = Record(-1, -1, 1, 1500, "ok");
    const std::int32_t len = RecordLength("ok");
    return {
        {"NextPointsToZero", Record(-1, 0, 1, 1500, "ok") + good, 2},
        {"NextPointsPastTheEnd", Record(-1, 5000, 1, 1500, "ok") + good, 2},
        {"NextPointsBackIntoTheChain",
         Record(-1, 1 + len, 1, 1500, "ok") + Record(1, 1, 2, 1500, "ok"), 2},
        {"NextPointsIntoItsOwnRecord", Record(-1, 3, 1, 1500, "ok"), 1},
        {"PrevPointsElsewhere", Record(-1, 1 + len, 1, 1500, "ok") + Record(40, -1, 2, 1500, "ok"),
         2},
        {"TruncatedRecord", good + good.substr(0, good.size() - 10), 1},
    };
}

class BrokenChainFile : public ProblemFile, public testing::WithParamInterface<BrokenChain> {};

TEST_P(BrokenChainFile, IsReviewedAndAppendedToWithEveryWholeRecord) {
    const std::string path = folder / "damaged.zav";
    test::WriteBytes(path, GetParam().bytes);
    CFile review;
    review.setName(path);
    CTemplate problems;
    ASSERT_TRUE(review.OpenFileReview(problems));
    // The record count and the ids placed in problems both stop at the last whole record.
    EXPECT_EQ(review.count(), GetParam().kept);
    EXPECT_EQ(problems.count(), GetParam().kept);
    review.CloseFile();
    // The bytes are compared both after the open and after the texts are listed, showing that
    // neither step rewrites the file.
    EXPECT_EQ(test::ReadBytes(path), GetParam().bytes);
    EXPECT_EQ(test::ShownTexts(path),
              std::vector<std::string>(static_cast<std::size_t>(GetParam().kept), "ok"));
    EXPECT_EQ(test::ReadBytes(path), GetParam().bytes);

    CFile save;
    save.setName(path);
    ASSERT_TRUE(save.OpenFileSave());
    EXPECT_EQ(save.count(), GetParam().kept);
    FakeTemplate problem(1500, "x");
    save.FileOutProblemBinary(&window, problem, 1);
    save.CloseFile();
    std::vector<std::string> texts(static_cast<std::size_t>(GetParam().kept), "ok");
    texts.push_back("x");
    EXPECT_EQ(test::ShownTexts(path), texts);
    // A broken chain after whole records is read and appended to without any dialog; on failure,
    // the texts of any dialogs that were shown are printed.
    EXPECT_TRUE(dialogs.Shown().empty()) << testing::PrintToString(dialogs.Texts());
}

INSTANTIATE_TEST_SUITE_P(Damaged, BrokenChainFile, testing::ValuesIn(BrokenChains()),
                         [](const auto& tp) { return std::string(tp.param.name); });

TEST_F(ProblemFile, ClosedFilesReportMisuseWhileWarningIsOn) {
    CFile file;
    FakeTemplate problem;
    std::int16_t number = 0;
    file.CloseFile();
    EXPECT_FALSE(file.FileInProblemBinary(&window, problem, true, number));
    file.FileOutProblemBinary(&window, problem, 1);
    file.OpenFileTempSave();
    file.ResetFile();
    // Each misuse is expected to show one dialog, in this order: closing a file that was never
    // opened, reading while closed, writing while closed, and ResetFile on an open temp file.
    EXPECT_EQ(dialogs.Texts(),
              (std::vector<std::string>{
                  "CFile:CloseFile:  File is not open", "CFile:FileInProblemBinary: File is closed",
                  "CFile:FileOutProblemBinary: Error!!!",
                  "CFile:ResetVars:  Close file before resetting variables"}));
    // window.written staying at 0 shows that the write on the closed file never took the window's
    // markers.
    EXPECT_EQ(window.written, 0);
    file.CloseFile();
    dialogs.Clear();
    // With warnings off, closing an already closed file is silent.
    file.setWarning(false);
    file.CloseFile();
    EXPECT_TRUE(dialogs.Shown().empty());
}

// --- Rewriting in place never changes a record's length ---------------------------------

struct RewriteCase {
    const char* name;
    int record;          // 0-based, in a file of the records "p1", "p2", "p3"
    const char* written; // the text the rewrite writes in place of the stored one
};

void PrintTo(const RewriteCase& c, std::ostream* os) {
    *os << c.name;
}

class RewriteInPlace : public ProblemFile, public testing::WithParamInterface<RewriteCase> {
protected:
    static constexpr const char* kRefusal =
        "The answers to this problem cannot be written back into the file 'r.zav' without "
        "damaging it.  The file is left as it was.";
};

TEST_P(RewriteInPlace, HappensOnlyWithTheOldLength) {
    const RewriteCase& c = GetParam();
    const std::string path = folder / "r.zav";
    const std::vector<std::string> texts = {"p1", "p2", "p3"};
    WriteSaveFile(path, texts);
    const std::string before = test::ReadBytes(path);

    CFile review;
    review.setName(path);
    review.settitle("r.zav");
    CTemplate ids;
    ASSERT_TRUE(review.OpenFileReview(ids));
    std::string code;
    std::int16_t number = 0;
    FakeTemplate problem;
    // Walks to the chosen record as a reader would, writing each earlier record back unchanged, so
    // the file position is where a real walk would leave it.
    for (int k = 0; k <= c.record; ++k) {
        if (k > 0) {
            review.GetNextProb();
        }
        ASSERT_TRUE(review.ReadProblemFileFormName(code));
        ASSERT_TRUE(review.FileInProblemBinary(&window, problem, true, number));
        if (k < c.record) {
            review.AdjustOpenFilePtr();
            review.FileOutProblemBinary(&window, problem, number);
        }
    }
    // A text of another length would shift every later record away from the offsets that point at
    // it. So for such a text the file is expected untouched with one refusal dialog, and a
    // same-length text is written over the old one.
    problem.text = c.written;
    review.AdjustOpenFilePtr();
    review.FileOutProblemBinary(&window, problem, number);
    // Either way the position is where the next record begins, as the walk expects it.
    std::string next;
    const bool more = review.ReadProblemFileFormName(next);
    review.CloseFile();

    const auto at = static_cast<std::size_t>(c.record);
    const bool sameLength = std::string(c.written).size() == texts[at].size();
    std::vector<std::string> expected = texts;
    if (sameLength) {
        expected[at] = c.written;
        EXPECT_TRUE(dialogs.Shown().empty());
    } else {
        EXPECT_EQ(test::ReadBytes(path), before);
        EXPECT_EQ(dialogs.Shown(), (std::vector<Message>{{kRefusal, "Marovin", MsgButtons::Ok,
                                                          MsgIcon::Exclamation}}));
    }
    // A next record exists, with code "DCF", unless the rewritten record was the last of the
    // three.
    EXPECT_EQ(more, c.record < 2);
    if (more) {
        EXPECT_EQ(next, "DCF");
    }
    // The size is expected unchanged on both branches.
    EXPECT_EQ(test::ReadBytes(path).size(), before.size());
    EXPECT_EQ(test::RecordTexts(path), expected)
        << "the file still passes its check and reads whole";
}

INSTANTIATE_TEST_SUITE_P(
    Records, RewriteInPlace,
    testing::Values(RewriteCase{"LongerFirst", 0, "p1 and more"},
                    RewriteCase{"ShorterFirst", 0, "p"}, RewriteCase{"LongerMiddle", 1, "p2+"},
                    RewriteCase{"EmptyMiddle", 1, ""}, RewriteCase{"LongerLast", 2, "p3 again"},
                    RewriteCase{"ShorterLast", 2, "3"}, RewriteCase{"SameLengthMiddle", 1, "P2"},
                    RewriteCase{"SameLengthLast", 2, "P3"}),
    [](const auto& tp) { return std::string(tp.param.name); });

TEST_F(ProblemFile, ASaveFileRecordKeepsItsLengthToo) {
    const std::string path = folder / "s.zav";
    WriteSaveFile(path, {"one", "two"});
    const std::string before = test::ReadBytes(path);
    CFile save;
    save.setName(path);
    save.settitle("s.zav");
    ASSERT_TRUE(save.OpenFileSave());
    ASSERT_TRUE(save.GetPrevProb());
    FakeTemplate last;
    std::int16_t number = 0;
    ASSERT_TRUE(save.FileInProblemBinary(&window, last, true, number));
    // A longer text in a file opened with OpenFileSave is refused as well, with one dialog and no
    // change to the bytes.
    last.text = "two and three";
    save.AdjustFilePtr();
    save.FileOutProblemBinary(&window, last, number);
    save.CloseFile();
    EXPECT_EQ(test::ReadBytes(path), before);
    EXPECT_EQ(dialogs.Shown().size(), 1u);
}

// --- Numbers no drawn problem holds --------------------------------------------------------

// A block of one stored figure (a Single) after the template id.
class FigureTemplate final : public FakeTemplate {
public:
    explicit FigureTemplate(float figure = 0.0f) : value(figure) {}
    // The block is the id followed by one single in place of the fake template's text, read back
    // in the same order it is written.
    void FileOutProblemBinary(CFile& file) override {
        file.PutInteger(id);
        file.PutSingle(value);
    }
    void FileInProblemBinary(CFile& file) override {
        id = file.GetInteger();
        value = file.GetSingle();
    }
    float value;
};

struct FigureCase {
    const char* name;
    float figure;
    // Whether the record is expected to read back as sound.
    bool sound;
};

void PrintTo(const FigureCase& c, std::ostream* os) {
    *os << c.name;
}

class StoredFigure : public ProblemFile, public testing::WithParamInterface<FigureCase> {};

TEST_P(StoredFigure, ThatNoDrawGivesMakesTheRecordDamaged) {
    const std::string path = folder / "figures.zav";
    {
        CFile save;
        save.setName(path);
        ASSERT_TRUE(save.OpenFileSave());
        FigureTemplate odd(GetParam().figure);
        save.FileOutProblemBinary(&window, odd, 0);
        FakeTemplate good(1500, "after");
        save.FileOutProblemBinary(&window, good, 0);
        save.CloseFile();
    }
    const std::string before = test::ReadBytes(path);
    CFile review;
    review.setName(path);
    CTemplate ids;
    ASSERT_TRUE(review.OpenFileReview(ids)) << "the chain itself is sound";
    std::string code;
    std::int16_t number = 0;
    ASSERT_TRUE(review.ReadProblemFileFormName(code));
    FigureTemplate read;
    // NaN, both infinities, 3e38 and -2e12 make the record read as damaged, while 1e9, 1234.56, -0
    // and the smallest denormal read as sound. The file still opens because only the block is at
    // fault.
    EXPECT_EQ(review.FileInProblemBinary(&window, read, true, number), GetParam().sound);
    // A damaged record is never written back...
    if (!GetParam().sound) {
        review.AdjustOpenFilePtr();
        review.FileOutProblemBinary(&window, read, number);
        EXPECT_EQ(test::ReadBytes(path), before);
    }
    // ...and the next one reads as ever.
    review.GetNextProb();
    ASSERT_TRUE(review.ReadProblemFileFormName(code));
    FakeTemplate after;
    EXPECT_TRUE(review.FileInProblemBinary(&window, after, true, number));
    EXPECT_EQ(after.text, "after");
    review.CloseFile();
}

INSTANTIATE_TEST_SUITE_P(
    Figures, StoredFigure,
    testing::Values(FigureCase{"NotANumber", std::numeric_limits<float>::quiet_NaN(), false},
                    FigureCase{"Infinity", std::numeric_limits<float>::infinity(), false},
                    FigureCase{"MinusInfinity", -std::numeric_limits<float>::infinity(), false},
                    FigureCase{"NearTheLargestSingle", 3e38f, false},
                    FigureCase{"MinusTwoTrillion", -2e12f, false},
                    FigureCase{"ABillionDollars", 1e9f, true}, FigureCase{"Cents", 1234.56f, true},
                    FigureCase{"MinusZero", -0.0f, true},
                    FigureCase{"Tiny", std::numeric_limits<float>::denorm_min(), true}),
    [](const auto& tp) { return std::string(tp.param.name); });

TEST_F(ProblemFile, ARecordUnderAnotherClassesCodeIsDamaged) {
    // Every code passes the file's check; read by a class of another code the block is not
    // that class's, and written back the record would change its code.
    const std::string path = folder / "codes.zav";
    const std::int32_t len = RecordLength("x");
    test::WriteBytes(path, Record(-1, 1 + len, 1, 1500, "x", Unanswered(), "CAP") +
                               Record(1, -1, 2, 1500, "y"));
    const std::string before = test::ReadBytes(path);
    CFile review;
    review.setName(path);
    CTemplate ids;
    ASSERT_TRUE(review.OpenFileReview(ids));
    std::string code;
    std::int16_t number = 0;
    FakeTemplate problem; // a "DCF" class
    ASSERT_TRUE(review.ReadProblemFileFormName(code));
    EXPECT_EQ(code, "CAP");
    // The FakeTemplate is read from a record coded "CAP", so the read fails, and the write-back
    // below must leave every byte as it was.
    EXPECT_FALSE(review.FileInProblemBinary(&window, problem, true, number));
    review.AdjustOpenFilePtr();
    review.FileOutProblemBinary(&window, problem, number);
    review.GetNextProb();
    ASSERT_TRUE(review.ReadProblemFileFormName(code));
    EXPECT_TRUE(review.FileInProblemBinary(&window, problem, true, number));
    EXPECT_EQ(problem.text, "y");
    review.CloseFile();
    EXPECT_EQ(test::ReadBytes(path), before);
}

TEST_F(ProblemFile, ABlockWrittenBackAsReadKeepsItsBytes) {
    // Values the window never writes: any non-zero flag, a system colour, a colour that is no
    // number at all.
    MarkerState odd = Unanswered(2);
    // A flag of 7, a bold of -32768, a NaN colour and a result of 5 must all survive a read and a
    // write-back byte for byte.
    odd.options[0] = {1, 7, -1, 0, -2147483630.0};
    odd.options[1] = {0, 0, 0, -32768, std::numeric_limits<double>::quiet_NaN()};
    odd.results[2] = 5;
    const std::string path = folder / "copy.zav";
    test::WriteBytes(path, Record(-1, -1, 1, 1500, "two", odd));
    const std::string before = test::ReadBytes(path);
    CFile review;
    review.setName(path);
    CTemplate ids;
    ASSERT_TRUE(review.OpenFileReview(ids));
    std::string code;
    ASSERT_TRUE(review.ReadProblemFileFormName(code));
    FakeTemplate problem(1500, "", 2);
    // The template and the window both take two options, matching the record's two-option marker
    // block.
    RecordingAnswerMarkers copy(problem.numAns());
    std::int16_t number = 0;
    ASSERT_TRUE(review.FileInProblemBinary(&copy, problem, true, number));
    EXPECT_EQ(copy.lastRead.results[2], 5);
    // Writing back exactly what was read must reproduce the original bytes, NaN included.
    copy.state = copy.lastRead;
    review.AdjustOpenFilePtr();
    review.FileOutProblemBinary(&copy, problem, number);
    review.CloseFile();
    EXPECT_EQ(test::ReadBytes(path), before);
}

// --- How many records a file and a review hold ---------------------------------------------

// A sound chain of n records of the fake template, written out independently of the store.
std::string Chain(int n, const std::string& text = "") {
    const std::int32_t len = RecordLength(text);
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(n) * static_cast<std::size_t>(len));
    for (int k = 0; k < n; ++k) {
        // Record k starts at 1 + k x len; its prev is at - len and its next is at + len, with -1
        // at either end. For example, with len 100, record 1 starts at 101, points back to 1 and
        // on to 201.
        const std::int32_t at = 1 + k * len;
        bytes += Record(k == 0 ? -1 : at - len, k == n - 1 ? -1 : at + len,
                        static_cast<std::int16_t>(k + 1), 1500, text);
    }
    return bytes;
}

const std::string kFullMessage =
    "The file 'full.zav' already holds 32,760 problems, as many as a problem file can hold and a "
    "review can open.  No more problems can be saved in it.";

TEST_F(ProblemFile, AFullFileIsNotOpenedForAppending) {
    const std::string path = folder / "full.zav";
    // A file already holding kMaxRecords records is refused for appending, with one dialog, and is
    // left as it was.
    const std::string full = Chain(CFile::kMaxRecords);
    test::WriteBytes(path, full);
    CFile save;
    save.setName(path);
    save.settitle("full.zav");
    EXPECT_FALSE(save.OpenFileSave());
    EXPECT_FALSE(save.IsFileOpen());
    EXPECT_EQ(dialogs.Shown(), (std::vector<Message>{{kFullMessage, "Marovin", MsgButtons::Ok,
                                                      MsgIcon::Exclamation}}));
    EXPECT_EQ(test::ReadBytes(path), full);
}

TEST_F(ProblemFile, AFileThatFillsUpTakesNoMoreAndSaysSoOnce) {
    const std::string path = folder / "full.zav";
    const std::string almost = Chain(CFile::kMaxRecords - 1);
    test::WriteBytes(path, almost);
    CFile save;
    save.setName(path);
    save.settitle("full.zav");
    ASSERT_TRUE(save.OpenFileSave());
    // The file holds kMaxRecords - 1 records, so "last" fits and the next two writes are refused;
    // the full message is expected once, not once for each refused write.
    for (const char* text : {"last", "refused", "refused too"}) {
        FakeTemplate problem(1500, text);
        save.FileOutProblemBinary(&window, problem, 1);
    }
    EXPECT_EQ(save.count(), CFile::kMaxRecords);
    save.CloseFile();
    EXPECT_EQ(dialogs.Texts(), std::vector<std::string>{kFullMessage});
    // Only the last record that fits was added, linked after the old last one.
    const std::int32_t len = RecordLength("");
    // The old last record is the (kMaxRecords - 1)th, starting at 1 + (kMaxRecords - 2) x len. Its
    // next field at byte 8 is patched to the added record's offset, one past the old file's end.
    const std::int32_t oldLast = 1 + (CFile::kMaxRecords - 2) * len;
    std::string expected = almost;
    const std::int32_t added = static_cast<std::int32_t>(expected.size()) + 1;
    std::memcpy(&expected[static_cast<std::size_t>(oldLast - 1 + 8)], &added, 4);
    expected += Record(oldLast, -1, CFile::kMaxRecords, 1500, "last");
    EXPECT_EQ(test::ReadBytes(path), expected);
}

TEST_F(ProblemFile, TransferringIntoAFileThatFillsUpStopsAndSaysSo) {
    const std::string path = folder / "full.zav";
    test::WriteBytes(path, Chain(CFile::kMaxRecords - 1));
    CFileList list;
    CFile temp;
    temp.SetFileList(&list);
    temp.OpenFileTempSave();
    for (const char* text : {"a", "b", "c"}) {
        FakeTemplate problem(1500, text);
        temp.FileOutProblemBinary(&window, problem, 1);
    }
    CFile save;
    save.setName(path);
    save.settitle("full.zav");
    ASSERT_TRUE(save.OpenFileSave());
    save.TransferProblems(temp);
    EXPECT_EQ(save.count(), CFile::kMaxRecords);
    save.CloseFile();
    temp.CloseFile();
    EXPECT_EQ(dialogs.Texts(), std::vector<std::string>{kFullMessage});
    // The expected size is kMaxRecords - 1 empty records plus the "a" record: the transfer stops
    // there, and "b" and "c" never reach the file.
    EXPECT_EQ(test::ReadBytes(path).size(), static_cast<std::size_t>(CFile::kMaxRecords) *
                                                    static_cast<std::size_t>(RecordLength("")) -
                                                static_cast<std::size_t>(RecordLength("")) +
                                                static_cast<std::size_t>(RecordLength("a")));
    list.DeleteFilesFromList();
}

struct ReviewSize {
    int records;
    bool opens;
};

TEST_F(ProblemFile, AReviewOpensOnlyAsManyRecordsAsTheProblemSetHolds) {
    for (const ReviewSize c :
         {ReviewSize{CTemplate::kMaxIds, true}, ReviewSize{CTemplate::kMaxIds + 1, false},
          // As many as the 16-bit count numbers, which earlier versions wrote.
          ReviewSize{std::numeric_limits<std::int16_t>::max(), false}}) {
        SCOPED_TRACE(c.records);
        dialogs.Clear();
        const std::string path = folder / "big.zav";
        test::WriteBytes(path, Chain(c.records));
        CTemplate problems;
        problems.AddTemplate(1600);
        CFile review;
        review.setName(path);
        review.settitle("big.zav");
        EXPECT_EQ(review.OpenFileReview(problems), c.opens);
        if (c.opens) {
            EXPECT_TRUE(dialogs.Shown().empty());
            EXPECT_EQ(problems.count(), c.records);
            EXPECT_EQ(review.count(), c.records);
            review.CloseFile();
            continue;
        }
        EXPECT_FALSE(review.IsFileOpen());
        // Builds the grouped count for the message. It holds only for counts 32760 to 32769: 32761
        // gives "32,761", and 32767 gives "32,767".
        const std::string grouped = "32,76" + std::to_string(c.records - 32760);
        EXPECT_EQ(dialogs.Shown(),
                  (std::vector<Message>{{"The file 'big.zav' holds " + grouped +
                                             " problems, more than the 32,760 that can be "
                                             "reviewed at one time.  This file will not be opened.",
                                         "Marovin", MsgButtons::Ok, MsgIcon::Exclamation}}));
        EXPECT_EQ(problems.count(), 1) << "the caller's problem set stays as it was";
    }
}

// Every way a file grows stops where a review still opens it, so the program never writes a
// file it will not open again. The limit is the review's: the ids a problem set holds.
constexpr int kReviewed = 32760;

enum class Growth { Append, Records, Transfer };

struct LimitCase {
    const char* name;
    int before; // records the file holds
    Growth growth;
    int offered; // records then offered to it
    int after;   // records it holds afterwards
    std::string message;
    bool reviewed; // a review opens it afterwards
};

void PrintTo(const LimitCase& c, std::ostream* os) {
    *os << c.name;
}

const std::string kFullAtTheLimit =
    "The file 'grow.zav' already holds 32,760 problems, as many as a problem file can hold and a "
    "review can open.  No more problems can be saved in it.";

class FileLimit : public ProblemFile, public testing::WithParamInterface<LimitCase> {};

TEST_P(FileLimit, AFileIsNeverWrittenPastWhatAReviewOpens) {
    const LimitCase& c = GetParam();
    // Guards that the test's constant still equals the limit CTemplate declares.
    ASSERT_EQ(CTemplate::kMaxIds, kReviewed);
    const std::string path = folder / "grow.zav";
    const std::string before = Chain(c.before);
    test::WriteBytes(path, before);
    CFileList list;
    CFile temp;
    // For Transfer, the offered records go into a temp file first, to be copied by
    // TransferProblems; the other ways write them straight into the file.
    if (c.growth == Growth::Transfer) {
        temp.SetFileList(&list);
        temp.OpenFileTempSave();
        for (int k = 0; k < c.offered; ++k) {
            FakeTemplate problem(1500, "run " + std::to_string(k));
            temp.FileOutProblemBinary(&window, problem, 1);
        }
    }

    CFile save;
    save.setName(path);
    save.settitle("grow.zav");
    const bool opened = save.OpenFileSave();
    // Only the Append cases are refused at open, since they start with a file already at or past
    // the limit; the others open and stop taking records once the count reaches kReviewed.
    EXPECT_EQ(opened, c.growth != Growth::Append);
    if (opened) {
        if (c.growth == Growth::Transfer) {
            save.TransferProblems(temp);
        } else {
            for (int k = 0; k < c.offered; ++k) {
                FakeTemplate problem(1500, "new " + std::to_string(k));
                save.FileOutProblemBinary(&window, problem, 1);
            }
        }
        // In every case that opens, the count stops at kReviewed, whatever was offered.
        EXPECT_EQ(save.count(), c.after);
        save.CloseFile();
    } else {
        EXPECT_EQ(test::ReadBytes(path), before);
    }
    if (temp.IsFileOpen()) {
        temp.CloseFile();
    }
    list.DeleteFilesFromList();
    // An empty message means no dialog at all, as when the offered records fill the file exactly.
    EXPECT_EQ(dialogs.Texts(),
              c.message.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.message});

    dialogs.Clear();
    CFile review;
    review.setName(path);
    review.setWarning(false);
    CTemplate ids;
    // The 32,767-record file was refused and kept as it was, so it still does not open; every
    // other case must reopen with exactly after records.
    EXPECT_EQ(review.OpenFileReview(ids), c.reviewed);
    if (review.IsFileOpen()) {
        EXPECT_EQ(review.count(), c.after);
        EXPECT_EQ(ids.count(), c.after);
        review.CloseFile();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Ways, FileLimit,
    testing::Values(
        LimitCase{"AppendingToAFullFile", kReviewed, Growth::Append, 0, kReviewed, kFullAtTheLimit,
                  true},
        // Earlier versions took a file up to the largest 16-bit count.
        LimitCase{"AppendingToALongerFileOfAnEarlierVersion", 32767, Growth::Append, 0, 32767,
                  "The file 'grow.zav' already holds 32,767 problems, more than the 32,760 that "
                  "a problem file can hold and a review can open.  No more problems can be saved "
                  "in it.",
                  false},
        LimitCase{"RecordsFillingTheFile", kReviewed - 3, Growth::Records, 3, kReviewed, "", true},
        LimitCase{"RecordsPastTheLimit", kReviewed - 2, Growth::Records, 3, kReviewed,
                  kFullAtTheLimit, true},
        LimitCase{"TransferFillingTheFile", kReviewed - 3, Growth::Transfer, 3, kReviewed, "",
                  true},
        LimitCase{"TransferPastTheLimit", kReviewed - 2, Growth::Transfer, 3, kReviewed,
                  kFullAtTheLimit, true}),
    [](const auto& tp) { return std::string(tp.param.name); });

// --- Saving never loses the student's work -------------------------------------------------

TEST_F(ProblemFile, NewReplacesAnOldFileOnlyOnceTheNewOneHoldsTheProblems) {
    const std::string path = folder / "old.zav";
    WriteSaveFile(path, {"old work"});
    const std::string old = test::ReadBytes(path);
    CFile save;
    save.setName(path);
    save.settitle("old.zav");
    // The new file keeps the old title and starts at count 0, while the old file's bytes stay at
    // path through the first write.
    save.OpenNewFileSave();
    EXPECT_EQ(save.title(), "old.zav");
    EXPECT_EQ(save.count(), 0);
    FakeTemplate problem(1500, "new work");
    save.FileOutProblemBinary(&window, problem, 1);
    // Until the new file is committed the old one is there, whole.
    EXPECT_EQ(test::ReadBytes(path), old);
    save.CommitNewFile();
    // After the commit the file answers to the original path.
    EXPECT_EQ(save.Name(), path);
    save.CloseFile();
    EXPECT_EQ(test::RecordTexts(path), std::vector<std::string>{"new work"});
    // Nothing but the file itself is left in the folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()),
                            std::filesystem::directory_iterator()),
              1);

    // Given up before it is committed, the new file goes and the old one stays.
    CFile abandoned;
    abandoned.setName(path);
    abandoned.OpenNewFileSave();
    abandoned.FileOutProblemBinary(&window, problem, 1);
    abandoned.Abandon();
    EXPECT_EQ(test::RecordTexts(path), std::vector<std::string>{"new work"});
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()),
                            std::filesystem::directory_iterator()),
              1);

    const std::string missingFolder = folder / "no-such-folder/new.zav";
    CFile elsewhere;
    elsewhere.setName(missingFolder);
    // When the folder does not exist, OpenNewFileSave throws MarovinError instead of returning.
    EXPECT_THROW(elsewhere.OpenNewFileSave(), MarovinError);
}

// --- A run of problems and File > New in the middle of it ----------------------------------

// Drives the problem files as the problem window does: every problem is written into the
// temporary file when the student leaves it, and into the save file while one is open.
class ProblemRun {
public:
    // The temp file starts empty, so the first problem shown is new and named P1.
    explicit ProblemRun(CFileList& list) {
        temp.SetFileList(&list);
        temp.OpenFileTempSave();
        Show();
    }

    // Writes the problem on screen, then moves both files forward together so they stay on the
    // same record.
    void Next() {
        Leave();
        temp.GetNextProb();
        if (save.IsFileOpen()) {
            save.GetNextProb();
        }
        ++number;
        Show();
    }
    void Prev() {
        Leave();
        // The save file moves back only when the temp file did, so the two stay in step at the
        // first problem.
        if (temp.GetPrevProb() && save.IsFileOpen()) {
            save.GetPrevProb();
        }
        Show();
    }
    // Copies the stored problems from the temp file into a new save file and commits it; the
    // problem on screen reaches the save file only when it is left or when CloseSaveFile runs.
    void OpenNewSaveFile(const std::string& path) {
        save.setName(path);
        save.OpenNewFileSave();
        save.TransferProblems(temp);
        save.CommitNewFile();
    }
    void CloseSaveFile() {
        // Without this write, the problem still on screen would be lost when the file closes.
        save.AdjustFilePtr();
        save.FileOutProblemBinary(&window, current, number);
        save.CloseFile();
    }

    CFile temp;
    CFile save;

private:
    // The same problem and number go to both files, with AdjustFilePtr first so that a stored
    // problem is rewritten where it lies.
    void Leave() {
        temp.AdjustFilePtr();
        temp.FileOutProblemBinary(&window, current, number);
        if (save.IsFileOpen()) {
            save.AdjustFilePtr();
            save.FileOutProblemBinary(&window, current, number);
        }
    }
    // When the temp file is past its last record the problem is new and named after number.
    // Otherwise the stored problem is read from the save file, if it is open and on a stored
    // record, and then from the temp file, whose read lands in current last.
    void Show() {
        current = FakeTemplate();
        if (temp.NewProb()) {
            current.text = "P" + std::to_string(number);
            return;
        }
        if (save.IsFileOpen() && !save.NewProb()) {
            save.FileInProblemBinary(&window, current, true, number);
        }
        temp.FileInProblemBinary(&window, current, true, number);
    }

    RecordingAnswerMarkers window;
    FakeTemplate current;
    // Ordinal of the problem on screen, starting at 1. Next raises it, Prev leaves it, and
    // FileInProblemBinary may replace it with a stored number.
    std::int16_t number = 1;
};

struct RunCase {
    const char* name;
    std::vector<char> before; // moves before File > New: 'n' next, 'p' previous
    std::vector<char> after;  // moves after it, before the save file is closed
    std::vector<std::string> saved;
};

void PrintTo(const RunCase& c, std::ostream* os) {
    *os << c.name;
}

class RunWithNew : public ProblemFile, public testing::WithParamInterface<RunCase> {};

TEST_P(RunWithNew, EveryProblemReachesTheSaveFileOnceAndInOrder) {
    CFileList list;
    ProblemRun run(list);
    // 'n' calls Next; any other character calls Prev.
    auto move = [&run](char m) { m == 'n' ? run.Next() : run.Prev(); };
    for (char m : GetParam().before) {
        move(m);
    }
    run.OpenNewSaveFile(folder / "run.zav");
    for (char m : GetParam().after) {
        move(m);
    }
    run.CloseSaveFile();
    EXPECT_EQ(test::RecordTexts(folder / "run.zav"), GetParam().saved);
    run.temp.CloseFile();
    list.DeleteFilesFromList();
}

INSTANTIATE_TEST_SUITE_P(
    Runs, RunWithNew,
    testing::Values(
        // On a new problem at the end: every stored problem is copied, the one on screen
        // follows when the student leaves it.
        RunCase{"AtTheEnd", {'n', 'n'}, {'n'}, {"P1", "P2", "P3", "P4"}},
        // On a stored problem with a successor: only the problems before it are copied.
        RunCase{"BackOnAStoredProblem", {'n', 'n', 'p'}, {'n', 'n'}, {"P1", "P2", "P3", "P4"}},
        // Back, then forward again onto the last stored problem: it must not be copied as
        // well as written when the student leaves it.
        RunCase{
            "ForwardAgainOntoTheLastStored", {'n', 'n', 'p', 'n'}, {'n'}, {"P1", "P2", "P3", "P4"}},
        RunCase{
            "OnTheFirstStoredProblem", {'n', 'p'}, {'n', 'n', 'p', 'p', 'n'}, {"P1", "P2", "P3"}},
        RunCase{"BackAndForthAfterwards",
                {'n', 'n'},
                {'p', 'p', 'n', 'n', 'n'},
                {"P1", "P2", "P3", "P4"}}),
    [](const auto& tp) { return std::string(tp.param.name); });

TEST_F(ProblemFile, AppendInTheMiddleOfARunRenumbersAfterTheFilesOwnRecords) {
    const std::string path = folder / "earlier.zav";
    WriteSaveFile(path, {"E1", "E2"});
    CFileList list;
    ProblemRun run(list);
    run.Next();
    run.save.setName(path);
    ASSERT_TRUE(run.save.OpenFileSave());
    // The temp file's P1 is copied after E1 and E2, P2 is still on screen and is written by
    // CloseSaveFile, and a fresh open then counts all four records.
    run.save.TransferProblems(run.temp);
    run.CloseSaveFile();
    EXPECT_EQ(test::RecordTexts(path), (std::vector<std::string>{"E1", "E2", "P1", "P2"}));
    CFile check;
    check.setName(path);
    ASSERT_TRUE(check.OpenFileSave());
    EXPECT_EQ(check.count(), 4);
    check.CloseFile();
    run.temp.CloseFile();
    list.DeleteFilesFromList();
}

} // namespace
} // namespace marovin::cfile_test
