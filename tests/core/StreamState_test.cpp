// The state a problem file's stream keeps between reads and writes: where it stands, which way
// it went last, what it still holds in its buffer. Each case mixes reads and writes the way the
// program does and checks the bytes against ones written out by hand.

#include "core/CFile.h"
#include "platform/BinaryFile.h"
#include "support/FakeTemplate.h"
#include "support/Fakes.h"
#include "support/MarovinTest.h"
#include "support/TempFolder.h"

#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace marovin::streamstate_test {
namespace {

using test::FakeTemplate;
using test::RecordingAnswerMarkers;
using test::TempFolder;

std::string I32(std::int32_t v) {
    std::string b(4, '\0');
    std::memcpy(b.data(), &v, 4); // the test machine is little-endian, like the format
    return b;
}

std::string I16(std::int16_t v) {
    std::string b(2, '\0');
    std::memcpy(b.data(), &v, 2);
    return b;
}

// A record of the fake template with four unanswered options but for the "Correct" label.
std::string Record(std::int32_t prev, std::int32_t next, std::int16_t number,
                   const std::string& text, std::int16_t correct = 0) {
    std::string markers;
    for (int o = 0; o < 4; ++o) {
        markers += I16(0) + I16(0) + I16(0) + I16(0) + std::string(8, '\0');
    }
    markers += I16(correct) + I16(0) + I16(0);
    return "DCF#" + I32(prev) + I32(next) + I16(number) + I16(1500) + text + "#" + markers + "@";
}

std::int32_t Length(const std::string& text) {
    return static_cast<std::int32_t>(Record(0, 0, 0, text).size());
}

void ReadRightAfterAWrite(const TempFolder& folder) {
    const std::string path = folder / "f.bin";
    test::WriteBytes(path, "0123456789");
    BinaryFile f;
    f.Open(path);
    f.Seek(2);
    f.Write("ab");
    EXPECT_EQ(f.Read(3), "456") << "the read goes on where the write ended";
    f.Seek(6);
    f.Write("xy");
    f.Seek(6);
    EXPECT_EQ(f.Read(2), "xy") << "the bytes just written, though not flushed yet";
    EXPECT_EQ(f.GetByte(), '8');
    // And a write right after a read lands where the read ended.
    f.Seek(0);
    EXPECT_EQ(f.Read(1), "0");
    f.Write("Z");
    f.Close();
    EXPECT_EQ(test::ReadBytes(path), "0Zab45xy89");
}

void ReadPastTheEndAppendReadAgain(const TempFolder& folder) {
    const std::string path = folder / "f.bin";
    test::WriteBytes(path, "abc");
    BinaryFile f;
    f.Open(path);
    EXPECT_EQ(f.Read(5), "abc");
    EXPECT_TRUE(f.PastEnd());
    EXPECT_EQ(f.GetInteger(), 0) << "what is missing reads as 0";
    f.ClearPastEnd();
    f.Seek(3);
    f.Write("de");
    f.Seek(3);
    EXPECT_EQ(f.Read(2), "de") << "appended through the same handle";
    EXPECT_FALSE(f.PastEnd());

    // A reader that met the end sees what another handle appends there later.
    BinaryFile reader;
    ASSERT_TRUE(reader.OpenForReading(path));
    reader.Seek(5);
    EXPECT_EQ(reader.Read(4), "");
    EXPECT_TRUE(reader.PastEnd());
    f.Seek(5);
    f.Write("fg");
    f.Flush();
    reader.ClearPastEnd();
    reader.Seek(5);
    EXPECT_EQ(reader.Read(2), "fg");
    EXPECT_FALSE(reader.PastEnd());
}

void SizeCountsWritesNotFlushed(const TempFolder& folder) {
    const std::string path = folder / "f.bin";
    BinaryFile f;
    f.Open(path);
    EXPECT_EQ(f.Size(), 0);
    f.Write("0123456789");
    EXPECT_EQ(f.Size(), 10);
    f.Seek(4);
    f.Write("ab");
    EXPECT_EQ(f.Size(), 10) << "a write inside the file does not grow it";
    EXPECT_EQ(f.Tell(), 6) << "the size is found without moving";
    EXPECT_EQ(f.Read(2), "67");
    f.Seek(10);
    f.PutLong(7);
    EXPECT_EQ(f.Size(), 14);
    f.Seek(0);
    EXPECT_EQ(f.Read(4), "0123");
    EXPECT_EQ(f.Size(), 14);
    f.Close();
    EXPECT_EQ(test::ReadBytes(path), "0123ab6789" + I32(7));
}

// A writing opening reads a file through its buffer to near its end, cuts away the bytes after
// the last whole record, then reads the record before the cut again: the file's bytes, none of
// those cut away.
void ReadAfterACut(const TempFolder& folder) {
    const std::string path = folder / "f.bin";
    std::string bytes(278, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        bytes[i] = static_cast<char>(i);
    }
    test::WriteBytes(path, bytes);
    BinaryFile f;
    f.Open(path);
    EXPECT_EQ(f.Read(278), bytes);
    f.Seek(276);
    EXPECT_EQ(f.Read(1), bytes.substr(276, 1));
    ASSERT_TRUE(f.CutBack(17));
    f.Seek(16);
    EXPECT_EQ(f.Read(100), bytes.substr(16, 1));
    EXPECT_TRUE(f.PastEnd());
    f.Close();
    EXPECT_EQ(test::ReadBytes(path), bytes.substr(0, 17));
}

// A review rewrites the record the student answered, then reads the next one.
void RewriteInPlaceThenReadTheNext(const TempFolder& folder) {
    const std::string path = folder / "review.zav";
    const std::int32_t second = 1 + Length("one");
    const std::int32_t third = second + Length("two");
    test::WriteBytes(path, Record(-1, second, 1, "one") + Record(1, third, 2, "two") +
                               Record(second, -1, 3, "three"));
    CFile review;
    review.setName(path);
    CTemplate ids;
    ASSERT_TRUE(review.OpenFileReview(ids));
    std::string code;
    RecordingAnswerMarkers window;
    for (const char* expected : {"one", "two", "three"}) {
        ASSERT_TRUE(review.ReadProblemFileFormName(code));
        FakeTemplate problem;
        std::int16_t number = 0;
        EXPECT_TRUE(review.FileInProblemBinary(&window, problem, true, number));
        EXPECT_EQ(problem.text, expected);
        // The student answers the first two: their "Correct" labels show.
        window.state.results[0] = problem.text == "three" ? 0 : -1;
        review.AdjustOpenFilePtr();
        review.FileOutProblemBinary(&window, problem, number);
        review.GetNextProb();
    }
    EXPECT_FALSE(review.ReadProblemFileFormName(code));
    review.CloseFile();
    EXPECT_EQ(test::ReadBytes(path), Record(-1, second, 1, "one", -1) +
                                         Record(1, third, 2, "two", -1) +
                                         Record(second, -1, 3, "three"));
}

// A run's temporary file and its save file are written in turn as the student leaves each
// problem, read back when the student goes back to one, and the save file is read through a
// third handle (a review's check of it, a printed copy) while both stay open.
void TheRunsTwoFiles(const TempFolder& folder) {
    RecordingAnswerMarkers window;
    CFile temp;
    temp.OpenFileTempSave();
    ASSERT_TRUE(temp.IsFileOpen());
    FakeTemplate a(1500, "a");
    FakeTemplate b(1500, "bb");
    temp.FileOutProblemBinary(&window, a, 1);
    temp.FileOutProblemBinary(&window, b, 2);

    const std::string savePath = folder / "save.zav";
    CFile save;
    save.setName(savePath);
    ASSERT_TRUE(save.OpenFileSave());
    save.TransferProblems(temp);
    EXPECT_EQ(test::RecordTexts(savePath), (std::vector<std::string>{"a", "bb"}));

    // The student leaves the third problem going back: it is written to both, and both stand
    // on the second.
    FakeTemplate c(1500, "ccc");
    for (CFile* file : {&temp, &save}) {
        file->AdjustFilePtr();
        file->FileOutProblemBinary(&window, c, 3);
        ASSERT_TRUE(file->GetPrevProb());
    }
    EXPECT_EQ(test::RecordTexts(savePath), (std::vector<std::string>{"a", "bb", "ccc"}));

    // The second is read back, answered and rewritten in place, and the third read after it.
    window.state.results[0] = -1;
    for (CFile* file : {&temp, &save}) {
        SCOPED_TRACE(file == &temp ? "temporary file" : "save file");
        FakeTemplate back;
        std::int16_t number = 0;
        EXPECT_TRUE(file->FileInProblemBinary(&window, back, true, number));
        EXPECT_EQ(back.text, "bb");
        back.text = "BB";
        file->AdjustFilePtr();
        file->FileOutProblemBinary(&window, back, number);
        if (file == &save) {
            EXPECT_EQ(test::RecordTexts(savePath), (std::vector<std::string>{"a", "BB", "ccc"}))
                << "a rewritten record is seen before the file moves on";
        }
        file->GetNextProb();
        FakeTemplate next;
        EXPECT_TRUE(file->FileInProblemBinary(&window, next, true, number));
        EXPECT_EQ(next.text, "ccc");
    }
    EXPECT_EQ(test::RecordTexts(savePath), (std::vector<std::string>{"a", "BB", "ccc"}));

    const std::int32_t second = 1 + Length("a");
    const std::int32_t third = second + Length("bb");
    const std::string records =
        Record(-1, second, 1, "a") + Record(1, third, 2, "BB", -1) + Record(second, -1, 3, "ccc");
    EXPECT_EQ(test::ReadBytes(savePath), records) << "read while the file is open";
    EXPECT_EQ(test::ReadBytes(temp.Name()), records);
    save.CloseFile();
    temp.CloseFile();
    EXPECT_EQ(test::ReadBytes(savePath), records);
}

struct StreamCase {
    const char* name;
    std::function<void(const TempFolder&)> run;
};

class StreamState : public test::MarovinTest {};

TEST_F(StreamState, ReadsAndWritesMixedAsTheProgramMixesThem) {
    const std::vector<StreamCase> cases = {
        {"a read right after a write", ReadRightAfterAWrite},
        {"reading past the end, appending, reading again", ReadPastTheEndAppendReadAgain},
        {"the size counts writes not flushed", SizeCountsWritesNotFlushed},
        {"a read after a cut", ReadAfterACut},
        {"a record rewritten in place, then the next read", RewriteInPlaceThenReadTheNext},
        {"the run's temporary file and save file", TheRunsTwoFiles},
    };
    for (const StreamCase& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        c.run(folder);
    }
}

} // namespace
} // namespace marovin::streamstate_test
