#pragma once

// What the record tests of the templates share: their fixture, a template's block written to a new
// temporary problem file and read back as bytes, a whole record written and read back as the
// problem window does, the stored numbers at their offsets, the id the window set kept over the
// block's own, the answer each id gives and the options a problem shows. Each test file keeps its
// own problem, its own table of offsets and its own expected block. The temporary files land where
// TMPDIR points: a test using these keeps a TempFolder alive (RecordTest does).

#include "core/CFile.h"
#include "core/CNameList.h"
#include "core/CProblemTemplate.h"
#include "core/TemplateClass.h"
#include "platform/Random.h"
#include "support/Fakes.h"
#include "support/MarovinTest.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace marovin::test {

// The fixture of a family's record tests: the run's temporary files land in a folder of its own,
// and its problems take their names from `names`.
class RecordTest : public MarovinTest {
protected:
    TempFolder folder;
    CNameList names;
};

// The number of type T at `offset` in a block, as the file holds it.
template <typename T> T At(const std::string& bytes, int offset) {
    T value{};
    std::memcpy(&value, bytes.data() + offset, sizeof value);
    return value;
}

// Where a stored number of a Testable stands in its block, counted from the block's first byte.
template <typename Testable, typename T> struct Stored {
    int offset;
    T Testable::*field;
};

// Every stored number of `t` at its offset in `bytes`.
template <typename Testable, typename T>
void ExpectStoredAtTheirOffsets(const std::string& bytes, const Testable& t,
                                const std::vector<Stored<Testable, T>>& stored) {
    for (const Stored<Testable, T>& s : stored) {
        SCOPED_TRACE(s.offset);
        EXPECT_EQ(At<T>(bytes, s.offset), t.*s.field) << "a record keeps every bit";
    }
}

// Every stored number of `back`, read from the record of `t`, as `t` holds it.
template <typename Testable, typename T>
void ExpectStoredAlike(const Testable& back, const Testable& t,
                       const std::vector<Stored<Testable, T>>& stored) {
    for (const Stored<Testable, T>& s : stored) {
        EXPECT_EQ(back.*s.field, t.*s.field) << "offset " << s.offset;
    }
}

// The block FileOutProblemBinary writes for a problem, and how far writing it moved the file's
// position.
struct WrittenBlock {
    std::string bytes;
    std::int32_t advanced = 0;
};

inline WrittenBlock WriteBlock(TemplateClass& t) {
    CFile file;
    file.OpenFileTempSave();
    const std::int32_t start = file.Position();
    t.FileOutProblemBinary(file);
    WrittenBlock block;
    block.advanced = file.Position() - start;
    const std::string name = file.Name();
    file.CloseFile();
    block.bytes = ReadBytes(name);
    return block;
}

// Writes t as a record of a new temporary problem file and reads it back into `back`, as the
// problem window does: the id set first, no draw taken. The record must open with the class code
// `code`. False when the read did not end where the record does.
inline bool RoundTrip(TemplateClass& t, TemplateClass& back, const std::string& code) {
    CFile file;
    file.OpenFileTempSave();
    RecordingAnswerMarkers window(t.numAns());
    file.FileOutProblemBinary(&window, t, 1);
    file.AdjustOpenFilePtr(); // back to the start of the record just written
    std::string read;
    EXPECT_TRUE(file.ReadProblemFileFormName(read));
    EXPECT_EQ(read, code);
    ScriptedRandom noDraws;
    ScopedRandomSource guard(noDraws);
    std::int16_t number = 0;
    const bool whole = file.FileInProblemBinary(nullptr, back, false, number);
    file.CloseFile();
    return whole;
}

// The window sets the id before the read, and the block's own copy of the id must not undo it:
// `t` (its id and options set; its wording is set to 1, which every id has) written and read back
// into `back`, whose id the window set to `windowId`, keeps that id and shows `firstOption` as its
// first option.
inline void ExpectTheWindowsIdKept(TemplateClass& t, TemplateClass& back, std::int16_t windowId,
                                   const std::string& code, const std::string& firstOption) {
    t.setProblemChoice(1);
    back.setTemplateId(windowId);
    EXPECT_TRUE(RoundTrip(t, back, code));
    EXPECT_EQ(back.templateId(), windowId);
    EXPECT_EQ(back.FormatAnswer(0), firstOption);
}

// A correct value worked by hand from the figures a problem's question prints.
struct HandAnswer {
    std::int16_t id;
    std::int16_t wording;
    double worked;
};

// Each case's id and wording, for a problem `set` fills in, answers with the figure worked by
// hand: a double, to `relative` of it (the answer is settled to twelve digits).
template <typename Testable, typename Set>
void ExpectEachIdAnswersWithTheHandFigure(std::span<const HandAnswer> cases, Set set,
                                          double relative) {
    for (const HandAnswer& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " wording " << c.wording);
        Testable t;
        set(t);
        t.setTemplateId(c.id);
        t.setProblemChoice(c.wording);
        const Variant correct = t.CorrectSolution();
        ASSERT_TRUE(std::holds_alternative<double>(correct));
        EXPECT_NEAR(std::get<double>(correct), c.worked,
                    relative * std::max(1.0, std::abs(c.worked)));
    }
}

// The option texts as the problem window shows them.
inline std::vector<std::string> Options(TemplateClass& t) {
    std::vector<std::string> options;
    for (std::int16_t a = 0; a < t.numAns(); ++a) {
        options.push_back(t.FormatAnswer(a));
    }
    return options;
}

// A number in an option slot and the option the problem window shows for it under an id.
struct ShownOption {
    std::int16_t id;
    const char* slot;
    const char* shown;
};

// Each case's number put in slot `at` of `slots`, the other slots kept, and shown under its id.
template <typename Testable>
void ExpectOptionsShown(std::span<const ShownOption> cases, AnswerSlots slots, std::int16_t at) {
    for (const ShownOption& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " " << c.slot);
        Testable t;
        t.setTemplateId(c.id);
        slots[static_cast<std::size_t>(at)] = c.slot;
        t.m_Answers = slots;
        EXPECT_EQ(t.FormatAnswer(at), c.shown);
    }
}

} // namespace marovin::test
