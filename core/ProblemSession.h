#pragma once

// One problem as the student works it, and the tally of the run it belongs to. The session holds
// the problem's template object, the question and options it was shown with, and the answer area
// as data: per option the two markers (right, wrong), the selection, the boldness and the text
// colour, and the three result labels ("Correct", "Incorrect", "Time's Up"). It makes a new
// problem or loads a stored one (through core/ProblemRunner), checks the student's answers, and
// writes and reads the answer-marker block of the problem's record from that state.
//
// The problem window draws a session and forwards the student's clicks to it; the run, the text
// export and the tests drive sessions without any window.
//
// The answer-marker block, after the template's block in every record: per option (numAns of
// them) four Integers -1 or 0 (right marker, wrong marker, selected, bold) and the text colour
// as a Double (0x00BBGGRR), then the three result labels as Integers: 16 bytes per option + 6.

#include "core/AnswerMarkers.h"
#include "core/FormServices.h"
#include "core/ProblemRunner.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace marovin {

class CFile;
class CNameList;
class TemplateClass;

// What a run counts over all its problems.
struct RunTally {
    // Problems answered right at the first click.
    std::int16_t numberCorrect = 0;
    // Problems answered at all: scored by a first click, right or wrong.
    std::int16_t numberAnswered = 0;
    // The highest problem number shown.
    std::int16_t highestProblem = 0;
    // The wording and template id of the last new problem, so the next one of the same
    // sub-topic gets another wording.
    LastWording lastWording;
};

// One option's part of the answer area.
struct AnswerMark {
    bool right = false;      // the right-answer marker shows
    bool wrong = false;      // the wrong-answer marker shows
    bool selected = false;   // the option button is the chosen one
    bool bold = false;       // the text is bold: found to be the right answer
    std::int32_t colour = 0; // the text colour, 0x00BBGGRR: grey once found wrong
    bool operator==(const AnswerMark&) const = default;
};

// What a click on an option did.
enum class AnswerCheck {
    Ignored,      // no problem, or no such option
    MarkedBefore, // the option was marked already: its marker is shown again, nothing else
    Right,        // marked right (and, as the first answer, scored right)
    Wrong,        // marked wrong (and, as the first answer, scored wrong)
};

class ProblemSession final : public AnswerMarkers {
public:
    // Options the answer area has room for; a template never offers more.
    static constexpr int kMaxAnswers = 4;
    static constexpr int kResults = 3;
    static constexpr std::int32_t kGrey = RGB(128, 128, 128);

    explicit ProblemSession(RunTally& tally);
    ~ProblemSession() override;
    ProblemSession(const ProblemSession&) = delete;
    ProblemSession& operator=(const ProblemSession&) = delete;

    // Takes `problem` for `templateId`: the name tables first, then the id (which may fix the
    // option count), before anything else is asked of it. The answer area starts empty.
    void Start(std::unique_ptr<TemplateClass> problem, CNameList* names, std::int16_t templateId);
    // No problem: the template, the texts and the answer area are dropped.
    void Clear();
    // The answer area as for a problem not answered yet (the template stays).
    void ResetAnswers();

    // A new problem; its wording is kept in the run's tally. The problem window draws the inputs
    // before the wording, a generated test the other way round.
    void New(NewProblemOrder order = NewProblemOrder::ProblemWindow);
    // A stored problem: `readRecord` reads the record into Template() (and its answer-marker
    // block into this session, through CFile::FileInProblemBinary) and says whether the record
    // was whole. False for a damaged record: nothing more is asked of the template then. A
    // printed problem's record is read before the template is set up.
    bool Load(const std::function<bool()>& readRecord,
              StoredProblemOrder order = StoredProblemOrder::ProblemWindow);
    // The record at the file's current position (its class code read, or stepped over by the
    // file's moves); the file gives the problem number.
    bool Load(CFile& file, std::int16_t& probNum);
    // Writes the problem's record at the file's position: a new record or one rewritten in place.
    void Save(CFile& file, std::int16_t probNum);

    // The student chose option `index`: the selection moves at once, even when the check of the
    // answer has to wait.
    void Select(std::int16_t index);
    // Marks option `index`; only the first answer of a problem decides its result and the tally.
    AnswerCheck Check(std::int16_t index);

    TemplateClass* Template() const { return m_template.get(); }
    // The question and options exactly as the template wrote them; empty without a problem.
    const std::string& Question() const { return m_shown.question; }
    const std::vector<std::string>& Options() const { return m_shown.options; }
    const ProblemText& Shown() const { return m_shown; }
    std::int16_t CorrectIdx() const;
    // The options shown, 0 without a problem.
    std::int16_t AnswerCount() const;
    // Option i's marks; an option not shown has none.
    const AnswerMark& Mark(int i) const { return m_marks.at(static_cast<std::size_t>(i)); }
    // Result label k: 0 "Correct", 1 "Incorrect", 2 "Time's Up".
    bool Result(int k) const { return m_results.at(static_cast<std::size_t>(k)); }
    // Whether the problem has its result: its first answer has been given.
    bool Scored() const { return m_results[0] || m_results[1]; }
    // Whether the student has chosen an answer since the problem was shown. A stored problem's
    // record is only written over with a state the student made.
    bool Changed() const { return m_changed; }
    // The problem's number in the run, as shown beside it.
    std::int16_t Number() const { return m_number; }
    void setNumber(std::int16_t number) { m_number = number; }

    // AnswerMarkers: the block written from the answer area, and read into it (only with
    // setState; the whole block is read either way, so the file stands on the record's end).
    void FileOutFormState(CFile& file) override;
    void FileInFormState(CFile& file, bool setState) override;

private:
    RunTally* m_tally;
    std::unique_ptr<TemplateClass> m_template;
    ProblemText m_shown;
    std::array<AnswerMark, kMaxAnswers> m_marks{};
    std::array<bool, kResults> m_results{};
    bool m_changed = false;
    std::int16_t m_number = 0;
};

} // namespace marovin
