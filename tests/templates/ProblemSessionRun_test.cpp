// A practice run over every id the factory serves, played through one run's sessions with no
// window: each problem drawn from the seed, answered (right at once, or wrong first and right
// after), written to the run's file; then the file is reviewed. Every record ends in the marker
// block built here from the answers given, each problem comes back with the question and
// options the student saw, and the tally counts the problems answered right at once.

#include "core/CFile.h"
#include "core/CNameList.h"
#include "core/CTemplate.h"
#include "core/RunState.h"
#include "support/MarovinTest.h"
#include "support/RecordBytes.h"
#include "support/TempFolder.h"
#include "templates/GetClassFromTemplate.h"

#include <string>
#include <vector>

namespace marovin::problemsessionrun_test {
namespace {

struct Seen {
    std::int16_t id;
    std::string question;
    std::vector<std::string> options;
    std::int16_t right;
    bool rightAtOnce;
};

class ProblemSessionRun : public test::MarovinTest {
protected:
    void Begin(ProblemSession& session, std::int16_t id) {
        session.Start(GetClassFromTemplate(id), &names, id);
        ASSERT_NE(session.Template(), nullptr) << id;
    }

    static void Click(ProblemSession& session, std::int16_t index) {
        session.Select(index);
        session.Check(index);
    }

    // The marker block of a problem answered as `seen` was: the right option chosen last and
    // bold, and the wrong one tried first (if any) marked and grey.
    static std::string ExpectedMarkers(const Seen& seen, std::int16_t wrong) {
        std::vector<test::MarkedOption> options(seen.options.size());
        options[static_cast<std::size_t>(seen.right)] = {true, false, true, true, 0.0};
        if (!seen.rightAtOnce) {
            options[static_cast<std::size_t>(wrong)] = {false, true, false, false,
                                                        test::kGreyValue};
        }
        return test::MarkerBlock(options, seen.rightAtOnce, !seen.rightAtOnce);
    }

    static std::int16_t FirstWrong(std::int16_t right) { return right == 0 ? 1 : 0; }

    test::TempFolder folder;
    CNameList names;
};

TEST_F(ProblemSessionRun, EveryServedIdIsAnsweredSavedAndReviewedThroughItsSession) {
    const std::vector<std::int16_t> ids = ServedTemplateIds();
    ASSERT_FALSE(ids.empty());
    RunState run;
    ProblemSession& session = run.Current();
    CFile temp;
    temp.OpenFileTempSave();
    std::vector<Seen> seen;
    std::int16_t rightAtOnce = 0;
    for (std::size_t k = 0; k < ids.size(); ++k) {
        SCOPED_TRACE(ids[k]);
        Begin(session, ids[k]);
        session.New();
        const std::int16_t right = session.CorrectIdx();
        ASSERT_EQ(session.Options().size(), static_cast<std::size_t>(session.AnswerCount()));
        const bool atOnce = k % 2 == 0;
        if (!atOnce) {
            Click(session, FirstWrong(right));
        }
        Click(session, right);
        rightAtOnce = static_cast<std::int16_t>(rightAtOnce + (atOnce ? 1 : 0));
        seen.push_back({ids[k], session.Question(), session.Options(), right, atOnce});
        session.Save(temp, static_cast<std::int16_t>(k + 1));
    }
    EXPECT_EQ(run.Tally().numberCorrect, rightAtOnce);
    const std::string path = temp.Name();
    temp.CloseFile();

    const std::string bytes = test::ReadBytes(path);
    CFile file;
    file.setName(path);
    CTemplate reviewed;
    ASSERT_TRUE(file.OpenFileReview(reviewed));
    ASSERT_EQ(static_cast<std::size_t>(reviewed.count()), seen.size());
    RunState review;
    ProblemSession& again = review.Current();
    for (std::size_t k = 0; k < seen.size(); ++k) {
        const Seen& was = seen[k];
        SCOPED_TRACE(was.id);
        std::string code;
        ASSERT_TRUE(file.ReadProblemFileFormName(code));
        Begin(again, was.id);
        std::int16_t number = 0;
        ASSERT_TRUE(again.Load(file, number));
        EXPECT_EQ(number, static_cast<std::int16_t>(k + 1));
        EXPECT_EQ(again.Question(), was.question);
        EXPECT_EQ(again.Options(), was.options);
        EXPECT_EQ(again.CorrectIdx(), was.right);
        EXPECT_TRUE(again.Scored());
        // The record ends with the marker block and its end mark, where the next one begins.
        const std::size_t end = static_cast<std::size_t>(file.Position()) - 1;
        const std::string markers = ExpectedMarkers(was, FirstWrong(was.right));
        ASSERT_GE(end, markers.size() + 1);
        EXPECT_EQ(bytes.substr(end - 1 - markers.size(), markers.size() + 1), markers + "@");
        // Clicking again in the review scores nothing.
        Click(again, was.right);
        file.GetNextProb();
    }
    file.CloseFile();
    EXPECT_EQ(review.Tally().numberCorrect, 0);
}

} // namespace
} // namespace marovin::problemsessionrun_test
