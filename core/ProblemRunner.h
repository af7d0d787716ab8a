#pragma once

// The one place that runs a problem's members in their order. Every caller that shows, prints,
// exports, measures or tests a problem goes through here, so no caller can draw the wording
// before the inputs where the problem window draws it after them, or forget a member.
//
// The orders, side by side (ProblemRunner.cpp holds them as lists of steps):
//   a new problem in the problem window:  InitForm, InitForVars, the wording, word, answers
//   a new problem of a generated test:    the wording, InitForm, InitForVars, word, answers
//   a stored problem in the problem window: InitForm, the record, word
//   a stored problem printed:              the record, word
// "The wording" is NumProbs, a draw of Int(NumProbs x Rnd) + 1 and RandomChoiceNoRepeat against
// the wording of the problem before; "word" is FormatForVars and GenerateQuestion; "answers" is
// BuildAnswers. Every order ends with FormatAnswer for each option and CorrectIdx. A template's
// InitForVars never reads the wording, so both new-problem orders draw alike.
//
// The caller makes the template (GetClassFromTemplate) and hands it the name tables and the id
// (SetListObject, setTemplateId) first: the id may fix the number of options.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace marovin {

class TemplateClass;

// The wording the problem before was given, and its template id.
struct LastWording {
    std::int16_t choice = 0;
    std::int16_t templateId = 0;
};

// What the student is shown of a problem.
struct ProblemText {
    std::string question;
    std::vector<std::string> options; // numAns of them
    std::int16_t correctIdx = 0;
};

enum class NewProblemOrder {
    ProblemWindow, // the inputs are drawn before the wording
    GeneratedTest, // the wording is chosen before the template is set up
};

enum class StoredProblemOrder {
    ProblemWindow, // the template is set up (InitForm) before its record is read
    Printed,       // the record is read straight away
};

// A new problem of `t`, its wording kept in `last` for the next one.
ProblemText RunNewProblem(TemplateClass& t, LastWording& last,
                          NewProblemOrder order = NewProblemOrder::ProblemWindow);

// A new problem of `t` in a wording of the caller's choosing, in the problem window's order: what
// a test or a measurement that walks every wording asks for.
ProblemText RunNewProblem(TemplateClass& t, std::int16_t wording);

// A stored problem of `t`: `readRecord` reads its record into `t` and says whether the record was
// whole. A damaged record gives nothing, and nothing more is asked of the template.
std::optional<ProblemText>
RunStoredProblem(TemplateClass& t, const std::function<bool()>& readRecord,
                 StoredProblemOrder order = StoredProblemOrder::ProblemWindow);

} // namespace marovin
