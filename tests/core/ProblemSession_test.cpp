// A practice run played through sessions alone, with no window: problems drawn, answered wrong and
// right, written to the run's file, read back, and reviewed in place. The records are checked
// byte for byte against records built here from the file format, and the run's tally against
// the answers given.

#include "core/ProblemSession.h"

#include "core/CFile.h"
#include "core/CTemplate.h"
#include "core/RunState.h"
#include "support/FakeTemplate.h"
#include "support/MarovinTest.h"
#include "support/RecordBytes.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace marovin::problemsession_test {
namespace {

using test::DoubleBytes;
using test::FlagBytes;
using test::Int16Bytes;
using test::Int32Bytes;
using test::kGreyValue;
using test::MarkerBlock;
using Option = test::MarkedOption;

// A record of the fake template: its id and text are its block.
struct Record {
    std::int16_t id;
    std::string text;
    std::int16_t number;
    std::string markers;
};

std::string FileOf(const std::vector<Record>& records) {
    std::vector<std::string> bodies;
    for (const Record& r : records) {
        bodies.push_back(Int16Bytes(r.number) + Int16Bytes(r.id) + r.text + "#" + r.markers + "@");
    }
    // Positions are 1-based; each header is "DCF#", prev and next.
    std::vector<std::int32_t> starts;
    std::int32_t at = 1;
    for (const std::string& body : bodies) {
        starts.push_back(at);
        at += static_cast<std::int32_t>(4 + 8 + body.size());
    }
    std::string file;
    for (std::size_t k = 0; k < bodies.size(); ++k) {
        const std::int32_t prev = k == 0 ? -1 : starts[k - 1];
        const std::int32_t next = k + 1 == bodies.size() ? -1 : starts[k + 1];
        file += "DCF#" + Int32Bytes(prev) + Int32Bytes(next) + bodies[k];
    }
    return file;
}

class ProblemSessionRun : public test::MarovinTest {
protected:
    static std::unique_ptr<TemplateClass> Problem(std::int16_t id, const std::string& text,
                                                  std::int16_t answers = 4) {
        return std::make_unique<test::FakeTemplate>(id, text, answers);
    }

    // The student's click: the selection moves, then the answer is checked.
    static AnswerCheck Click(ProblemSession& session, std::int16_t index) {
        session.Select(index);
        return session.Check(index);
    }

    test::TempFolder folder;
};

TEST_F(ProblemSessionRun, APracticeRunWritesItsRecordsReadsThemBackAndIsReviewedInPlace) {
    RunState run;
    ProblemSession& session = run.Current();
    CFile temp;
    temp.OpenFileTempSave();
    ASSERT_TRUE(temp.IsFileOpen());

    // 1: wrong first, then right: scored wrong.
    session.Start(Problem(1500, "first"), nullptr, 1500);
    session.New();
    EXPECT_EQ(session.Question(), "first");
    EXPECT_EQ(session.Options().size(), 4u);
    EXPECT_EQ(Click(session, 2), AnswerCheck::Wrong);
    EXPECT_EQ(Click(session, 0), AnswerCheck::Right);
    EXPECT_EQ(run.Tally().numberCorrect, 0);
    session.Save(temp, 1);

    // 2: right at once, then the same answer again: scored right, once.
    session.Start(Problem(1501, "second"), nullptr, 1501);
    session.New();
    EXPECT_EQ(Click(session, 0), AnswerCheck::Right);
    EXPECT_EQ(Click(session, 0), AnswerCheck::MarkedBefore);
    EXPECT_EQ(run.Tally().numberCorrect, 1);
    session.Save(temp, 2);

    // 3: two options, the wrong one twice.
    session.Start(Problem(1502, "third", 2), nullptr, 1502);
    session.New();
    EXPECT_EQ(Click(session, 1), AnswerCheck::Wrong);
    EXPECT_EQ(Click(session, 1), AnswerCheck::MarkedBefore);
    session.Save(temp, 3);

    // 4: not answered.
    session.Start(Problem(1503, "fourth"), nullptr, 1503);
    session.New();
    EXPECT_FALSE(session.Changed());
    session.Save(temp, 4);
    const std::string path = temp.Name();
    temp.CloseFile();

    const Option none;
    const Option foundRight{true, false, true, true, 0.0};
    const Option triedWrong{false, true, false, false, kGreyValue};
    const Option chosenWrong{false, true, true, false, kGreyValue};
    std::vector<Record> records = {
        {1500, "first", 1, MarkerBlock({foundRight, none, triedWrong, none}, false, true)},
        {1501, "second", 2, MarkerBlock({foundRight, none, none, none}, true, false)},
        {1502, "third", 3, MarkerBlock({none, chosenWrong}, false, true)},
        {1503, "fourth", 4, MarkerBlock({none, none, none, none}, false, false)},
    };
    ASSERT_EQ(test::ReadBytes(path), FileOf(records));
    EXPECT_EQ(run.Tally().numberCorrect, 1);

    // The review: each record comes back with its answers; the unanswered one is answered
    // right (scored), an answered one is clicked again (not scored again), and only the
    // records the student changed are written back, in place.
    RunState review;
    ProblemSession& again = review.Current();
    CFile file;
    file.setName(path);
    CTemplate ids;
    ASSERT_TRUE(file.OpenFileReview(ids));
    ASSERT_EQ(ids.count(), 4);
    for (std::int16_t k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        std::string code;
        ASSERT_TRUE(file.ReadProblemFileFormName(code));
        EXPECT_EQ(code, "DCF");
        const std::int16_t id = ids.GetTemplateID(k);
        again.Start(Problem(id, "", id == 1502 ? 2 : 4), nullptr, id);
        std::int16_t number = 0;
        ASSERT_TRUE(again.Load(file, number));
        EXPECT_EQ(number, k + 1);
        EXPECT_EQ(again.Question(), records[static_cast<std::size_t>(k)].text);
        if (k == 0) {
            EXPECT_EQ(again.Mark(0), (AnswerMark{true, false, true, true, 0}));
            EXPECT_EQ(again.Mark(2),
                      (AnswerMark{false, true, false, false, ProblemSession::kGrey}));
            EXPECT_TRUE(again.Scored());
            EXPECT_TRUE(again.Result(1));
            EXPECT_EQ(Click(again, 3), AnswerCheck::Wrong);
        } else if (k == 3) {
            EXPECT_FALSE(again.Scored());
            EXPECT_EQ(Click(again, 0), AnswerCheck::Right);
        }
        file.AdjustOpenFilePtr();
        if (again.Changed()) {
            again.Save(file, number);
        } else {
            file.PassOverRecord();
        }
        file.GetNextProb();
    }
    file.CloseFile();
    EXPECT_EQ(review.Tally().numberCorrect, 1) << "only the first answer of a problem scores";

    const Option otherWrong{false, true, true, false, kGreyValue};
    const Option rightOnly{true, false, false, true, 0.0};
    records[0].markers = MarkerBlock({rightOnly, none, triedWrong, otherWrong}, false, true);
    records[3].markers = MarkerBlock({foundRight, none, none, none}, true, false);
    EXPECT_EQ(test::ReadBytes(path), FileOf(records));
}

// The marker block read back from bytes other than the program writes: flags other than -1 are
// set, an odd colour comes back black, and of several selected options the last one is.
TEST_F(ProblemSessionRun, AnOddBlockIsReadAsTheAnswerAreaCanShowIt) {
    RunState run;
    ProblemSession& session = run.Current();
    session.Start(Problem(1500, "odd"), nullptr, 1500);
    session.New();
    const std::string block = Int16Bytes(1) + Int16Bytes(0) + Int16Bytes(1) + Int16Bytes(0) +
                              DoubleBytes(0.5e30) + Int16Bytes(0) + Int16Bytes(0) + Int16Bytes(0) +
                              Int16Bytes(0) + DoubleBytes(kGreyValue) + Int16Bytes(0) +
                              Int16Bytes(2) + Int16Bytes(7) + Int16Bytes(0) + DoubleBytes(12.6) +
                              Int16Bytes(0) + Int16Bytes(0) + Int16Bytes(0) + Int16Bytes(0) +
                              DoubleBytes(0.0) + Int16Bytes(0) + Int16Bytes(0) + Int16Bytes(5);
    const std::string path = folder / "odd.bin";
    test::WriteBytes(path, block + "@");
    CFile file;
    file.setName(path);
    file.OpenFile();
    session.FileInFormState(file, true);
    EXPECT_EQ(file.Position(), 71) << "the whole block is read";
    EXPECT_EQ(session.Mark(0), (AnswerMark{true, false, false, false, 0}));
    EXPECT_EQ(session.Mark(1), (AnswerMark{false, false, false, false, ProblemSession::kGrey}));
    EXPECT_EQ(session.Mark(2), (AnswerMark{false, true, true, false, 13}));
    EXPECT_TRUE(session.Result(2));
    EXPECT_FALSE(session.Scored());
    file.CloseFile();

    // Written back as the answer area holds it.
    test::WriteBytes(path, "");
    file.OpenFile();
    session.FileOutFormState(file);
    file.CloseFile();
    EXPECT_EQ(test::ReadBytes(path), MarkerBlock({{true, false, false, false, 0.0},
                                                  {false, false, false, false, kGreyValue},
                                                  {false, true, true, false, 13.0},
                                                  {}},
                                                 false, false)
                                             .substr(0, 64) +
                                         FlagBytes(false) + FlagBytes(false) + FlagBytes(true));
}

// A block read without its state (a record passed over) is read to its end and changes nothing
// of the answer area on display.
TEST_F(ProblemSessionRun, ABlockReadWithoutItsStateLeavesTheAnswerAreaAlone) {
    RunState run;
    ProblemSession& session = run.Current();
    session.Start(Problem(1500, "shown"), nullptr, 1500);
    session.New();
    const std::string path = folder / "passed.bin";
    test::WriteBytes(path, std::string(64, '\1') + FlagBytes(true) + FlagBytes(true) +
                               FlagBytes(true) + "@");
    CFile file;
    file.setName(path);
    file.OpenFile();
    session.FileInFormState(file, false);
    EXPECT_EQ(file.Position(), 71) << "the whole block is read";
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(session.Mark(k), AnswerMark{}) << k;
    }
    for (int r = 0; r < 3; ++r) {
        EXPECT_FALSE(session.Result(r)) << r;
    }
    EXPECT_FALSE(session.Changed());
    file.CloseFile();
}

TEST_F(ProblemSessionRun, WithoutAProblemAClickOnlyCountsAsAChange) {
    RunState run;
    ProblemSession& session = run.Current();
    EXPECT_EQ(session.AnswerCount(), 0);
    EXPECT_EQ(Click(session, 0), AnswerCheck::Ignored);
    EXPECT_TRUE(session.Changed());
    EXPECT_EQ(run.Tally().numberCorrect, 0);
    session.Start(Problem(1500, "two", 2), nullptr, 1500);
    session.New();
    EXPECT_EQ(Click(session, 3), AnswerCheck::Ignored) << "a two-option problem has no option 3";
    EXPECT_FALSE(session.Mark(3).selected);
}

} // namespace
} // namespace marovin::problemsession_test
