/*
 * Tests the order in which RunNewProblem and RunStoredProblem call a problem template's members,
 * using a fake template that logs each call with its argument. RunNewProblem draws a wording from
 * the scripted random source unless one is given. When given a LastWording, it avoids repeating
 * the wording of the problem before. RunStoredProblem restores a problem through a read callback
 * and stops when that read fails.
 */
#include "core/ProblemRunner.h"

#include "support/FakeTemplate.h"
#include "support/MarovinTest.h"

#include <string>
#include <vector>

namespace marovin::problemrunner_test {
namespace {

using Calls = std::vector<std::string>;

// Logs the members a problem's order calls; three wordings, the options "A" and "B".
class LoggingTemplate final : public test::FakeTemplate {
public:
    // Id 1500, the question text and two answers; the id matches the LastWording of the repeat
    // test below.
    LoggingTemplate() : FakeTemplate(1500, "The question?", 2) {}

    std::int16_t NumProbs() const override {
        calls.push_back("NumProbs");
        return 3;
    }
    std::int16_t ProblemChoice() const override { return choice; }
    void setProblemChoice(std::int16_t c) override {
        choice = c;
        calls.push_back("ProblemChoice " + std::to_string(c));
    }
    std::int16_t CorrectIdx() const override { return 1; }
    void InitForm() override { calls.push_back("InitForm"); }
    void InitForVars() override { calls.push_back("InitForVars"); }
    void FormatForVars() override { calls.push_back("FormatForVars"); }
    std::string GenerateQuestion() override {
        calls.push_back("GenerateQuestion");
        return text;
    }
    void BuildAnswers() override { calls.push_back("BuildAnswers"); }
    std::string FormatAnswer(std::int16_t i) override {
        calls.push_back("FormatAnswer " + std::to_string(i));
        return i == 0 ? "A" : "B";
    }

    // Mutable because NumProbs is const yet logs its call.
    mutable Calls calls;
    std::int16_t choice = 0;
};

using ProblemRunner = test::MarovinTest;

TEST_F(ProblemRunner, EachOrderCallsTheMembersInItsOwnSequence) {
    const Calls answers{"FormatAnswer 0", "FormatAnswer 1"};
    // Both options are formatted after every order, so each expected sequence ends with
    // FormatAnswer 0 and 1.
    const auto with = [&answers](Calls calls) {
        calls.insert(calls.end(), answers.begin(), answers.end());
        return calls;
    };
    // The stored record reads cleanly here; the failing read is tested on its own below.
    const auto read = [] { return true; };
    struct Case {
        const char* name;
        std::function<void(LoggingTemplate&)> run;
        Calls expected;
    };
    // In the window the form is set up before the wording is drawn, while a generated test draws
    // first. A chosen wording skips NumProbs. A stored problem skips the draw, InitForVars and
    // BuildAnswers, and a printed one skips InitForm too.
    const std::vector<Case> cases = {
        {"new in the window",
         [](LoggingTemplate& t) {
             LastWording last;
             RunNewProblem(t, last);
         },
         with({"InitForm", "InitForVars", "NumProbs", "ProblemChoice 3", "FormatForVars",
               "GenerateQuestion", "BuildAnswers"})},
        {"new in a generated test",
         [](LoggingTemplate& t) {
             LastWording last;
             RunNewProblem(t, last, NewProblemOrder::GeneratedTest);
         },
         with({"NumProbs", "ProblemChoice 3", "InitForm", "InitForVars", "FormatForVars",
               "GenerateQuestion", "BuildAnswers"})},
        {"new in a chosen wording", [](LoggingTemplate& t) { RunNewProblem(t, 2); },
         with({"InitForm", "InitForVars", "ProblemChoice 2", "FormatForVars", "GenerateQuestion",
               "BuildAnswers"})},
        {"stored in the window", [&read](LoggingTemplate& t) { RunStoredProblem(t, read); },
         with({"InitForm", "FormatForVars", "GenerateQuestion"})},
        {"stored and printed",
         [&read](LoggingTemplate& t) { RunStoredProblem(t, read, StoredProblemOrder::Printed); },
         with({"FormatForVars", "GenerateQuestion"})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedRandom draws{0.9f}; // Int(3 x 0.9) + 1: the third wording
        ScopedRandomSource guard(draws);
        LoggingTemplate t;
        c.run(t);
        EXPECT_EQ(t.calls, c.expected);
    }
}

TEST_F(ProblemRunner, TheProblemIsWhatTheTemplateShows) {
    LoggingTemplate t;
    LastWording last;
    const ProblemText shown = RunNewProblem(t, last);
    EXPECT_EQ(shown.question, "The question?");
    EXPECT_EQ(shown.options, (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(shown.correctIdx, 1);
}

TEST_F(ProblemRunner, TheWordingOfTheProblemBeforeIsNotRepeated) {
    // The first draw lands on the wording of the problem before and is drawn again.
    ScriptedRandom draws{0.9f, 0.9f, 0.1f};
    ScopedRandomSource guard(draws);
    LoggingTemplate t;
    // The problem before had wording 3 of this same template. Both 0.9 draws give 3, so drawing
    // goes on until 0.1 gives Int(3 x 0.1) + 1 = 1, which becomes both the template's choice and
    // the new last wording.
    LastWording last{3, 1500};
    RunNewProblem(t, last);
    EXPECT_EQ(t.choice, 1);
    EXPECT_EQ(last.choice, 1);
    EXPECT_EQ(last.templateId, 1500);
}

TEST_F(ProblemRunner, ADamagedRecordEndsTheStoredProblem) {
    LoggingTemplate t;
    EXPECT_FALSE(RunStoredProblem(t, [] { return false; }));
    // The read fails right after InitForm, and nothing else is called.
    EXPECT_EQ(t.calls, Calls{"InitForm"});
}

} // namespace
} // namespace marovin::problemrunner_test
