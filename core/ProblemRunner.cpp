/*
 * Runs a template's members in one of four fixed orders, each held as a list of steps that
 * RunSteps walks in turn. RunNewProblem and RunStoredProblem pick the list from the order asked
 * for, then supply either a wording source or the caller's record reader. Whatever the list,
 * RunSteps ends by collecting every option's text and the correct index into one ProblemText. A
 * list with ReadRecord stops early when the record is damaged, and the stored-problem entry point
 * then returns nothing.
 */
#include "core/ProblemRunner.h"

#include "core/TemplateClass.h"
#include "platform/Numbers.h"
#include "platform/Random.h"

#include <span>

namespace marovin {
namespace problem_runner {
namespace {

enum class Step { SetUp, DrawInputs, ChooseWording, ReadRecord, Word, BuildAnswers };

constexpr Step kNewInWindow[] = {Step::SetUp, Step::DrawInputs, Step::ChooseWording, Step::Word,
                                 Step::BuildAnswers};
// Here the wording is fixed before InitForm runs, unlike the window's order, where it is drawn
// after InitForVars.
constexpr Step kNewInGeneratedTest[] = {Step::ChooseWording, Step::SetUp, Step::DrawInputs,
                                        Step::Word, Step::BuildAnswers};
constexpr Step kStoredInWindow[] = {Step::SetUp, Step::ReadRecord, Step::Word};
constexpr Step kStoredPrinted[] = {Step::ReadRecord, Step::Word};

std::int16_t ChooseWording(TemplateClass& t, LastWording& last) {
    const std::int16_t numProbs = t.NumProbs();
    // The first pick is worked out in float from NumProbs and a random draw, plus one. For
    // example, 4 wordings and a draw of 0.5 give Int(2.0) + 1. RandomChoiceNoRepeat then weighs it
    // against the previous choice and template id to give the wording used.
    const auto first = static_cast<std::int16_t>(Int(static_cast<float>(numProbs) * Rnd()) + 1.0f);
    return RandomChoiceNoRepeat(numProbs, first, last.choice, t.templateId(), last.templateId);
}

// Runs `steps` on `t`, taking the wording from `wording` and the record from `readRecord`;
// false when the record read was damaged.
bool RunSteps(TemplateClass& t, std::span<const Step> steps,
              const std::function<std::int16_t()>& wording, const std::function<bool()>& readRecord,
              ProblemText& shown) {
    // Steps run strictly in list order. Only the new-problem lists hold ChooseWording, and only
    // the stored lists hold ReadRecord, so the empty function passed for the other source is never
    // called.
    for (const Step step : steps) {
        switch (step) {
        case Step::SetUp:
            t.InitForm();
            break;
        case Step::DrawInputs:
            t.InitForVars();
            break;
        case Step::ChooseWording:
            t.setProblemChoice(wording());
            break;
        case Step::ReadRecord:
            // Stops before any option is collected, so `shown` is left partial; RunStoredProblem
            // discards it.
            if (!readRecord()) {
                return false;
            }
            break;
        case Step::Word:
            t.FormatForVars();
            shown.question = t.GenerateQuestion();
            break;
        case Step::BuildAnswers:
            t.BuildAnswers();
            break;
        }
    }
    // Options are read only after every step, once BuildAnswers or the record read has settled
    // numAns.
    for (std::int16_t a = 0; a < t.numAns(); ++a) {
        shown.options.push_back(t.FormatAnswer(a));
    }
    shown.correctIdx = t.CorrectIdx();
    return true;
}

} // namespace
} // namespace problem_runner

ProblemText RunNewProblem(TemplateClass& t, LastWording& last, NewProblemOrder order) {
    const std::span<const problem_runner::Step> steps =
        order == NewProblemOrder::ProblemWindow
            ? std::span<const problem_runner::Step>(problem_runner::kNewInWindow)
            : std::span<const problem_runner::Step>(problem_runner::kNewInGeneratedTest);
    const auto wording = [&t, &last] { return problem_runner::ChooseWording(t, last); };
    ProblemText shown;
    // The result is ignored: neither new-problem list has a ReadRecord step, so RunSteps cannot
    // return false here.
    problem_runner::RunSteps(t, steps, wording, {}, shown);
    return shown;
}

ProblemText RunNewProblem(TemplateClass& t, std::int16_t wording) {
    const auto chosen = [wording] { return wording; };
    ProblemText shown;
    problem_runner::RunSteps(t, problem_runner::kNewInWindow, chosen, {}, shown);
    return shown;
}

std::optional<ProblemText> RunStoredProblem(TemplateClass& t,
                                            const std::function<bool()>& readRecord,
                                            StoredProblemOrder order) {
    const std::span<const problem_runner::Step> steps =
        order == StoredProblemOrder::ProblemWindow
            ? std::span<const problem_runner::Step>(problem_runner::kStoredInWindow)
            : std::span<const problem_runner::Step>(problem_runner::kStoredPrinted);
    ProblemText shown;
    if (!problem_runner::RunSteps(t, steps, {}, readRecord, shown)) {
        return std::nullopt;
    }
    return shown;
}

} // namespace marovin
