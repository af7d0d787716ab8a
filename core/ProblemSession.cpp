/*
 * Keeps one problem on show: its template, the text shown, a mark per option, two result flags,
 * and a tally shared with other sessions. Start installs a template after clearing everything left
 * from the one before. New and Load then fill the text through ProblemRunner, and Check marks
 * chosen options, scoring only the first answer into the tally. FileOutFormState and
 * FileInFormState write and read the marks as one block per option followed by the result flags,
 * so both must agree with numAns of the same template.
 */
#include "core/ProblemSession.h"

#include "core/CFile.h"
#include "core/TemplateClass.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace marovin {
namespace problem_session {
namespace {

// Flags are written as -1 for true and 0 for false; reading takes any nonzero value as true.
constexpr std::int16_t kYes = -1;
constexpr std::int16_t kNo = 0;

std::int16_t Flag(bool value) {
    return value ? kYes : kNo;
}

// A stored colour is a whole colour value; anything else (a damaged block) is taken as black
// rather than turned into a colour that never was.
std::int32_t ColourFromStored(double stored) {
    const double rounded = std::round(stored);
    // Written negated so a NaN fails both comparisons and becomes black. For example, 255.4 rounds
    // to 255 and is kept, while -3 or anything above the largest 24-bit value gives 0.
    if (!(rounded >= 0.0 && rounded <= 16777215.0)) {
        return 0;
    }
    return static_cast<std::int32_t>(rounded);
}

} // namespace
} // namespace problem_session

ProblemSession::ProblemSession(RunTally& tally) : m_tally(&tally) {}

ProblemSession::~ProblemSession() = default;

void ProblemSession::Start(std::unique_ptr<TemplateClass> problem, CNameList* names,
                           std::int16_t templateId) {
    // Clearing first means a null `problem` still drops the previous problem's text and marks; New
    // and Load then do nothing.
    Clear();
    m_template = std::move(problem);
    if (m_template) {
        m_template->SetListObject(names);
        m_template->setTemplateId(templateId);
    }
}

void ProblemSession::Clear() {
    m_template.reset();
    m_shown = ProblemText{};
    ResetAnswers();
}

void ProblemSession::ResetAnswers() {
    m_marks.fill(AnswerMark{});
    m_results.fill(false);
    m_changed = false;
}

void ProblemSession::New(NewProblemOrder order) {
    if (!m_template) {
        return;
    }
    // The last wording is kept in the shared tally, so the no-repeat draw carries across sessions.
    m_shown = RunNewProblem(*m_template, m_tally->lastWording, order);
}

bool ProblemSession::Load(const std::function<bool()>& readRecord, StoredProblemOrder order) {
    if (!m_template) {
        return false;
    }
    std::optional<ProblemText> shown = RunStoredProblem(*m_template, readRecord, order);
    if (!shown) {
        // The stale question is cleared so a damaged record shows nothing.
        m_shown = ProblemText{};
        return false;
    }
    m_shown = std::move(*shown);
    return true;
}

bool ProblemSession::Load(CFile& file, std::int16_t& probNum) {
    if (!m_template) {
        return false;
    }
    // The CFile read runs as the ReadRecord step, so in the default window order it comes after
    // InitForm.
    return Load([this, &file, &probNum] {
        return file.FileInProblemBinary(this, *m_template, true, probNum);
    });
}

void ProblemSession::Save(CFile& file, std::int16_t probNum) {
    if (m_template) {
        file.FileOutProblemBinary(this, *m_template, probNum);
    }
}

std::int16_t ProblemSession::CorrectIdx() const {
    return m_template ? m_template->CorrectIdx() : std::int16_t{0};
}

std::int16_t ProblemSession::AnswerCount() const {
    if (!m_template) {
        return 0;
    }
    // Limited to 0 to kMaxAnswers, so any index below the count falls within the marks.
    return std::clamp<std::int16_t>(m_template->numAns(), 0, kMaxAnswers);
}

void ProblemSession::Select(std::int16_t index) {
    // Set even for an out-of-range index, which changes no mark.
    m_changed = true;
    if (index < 0 || index >= AnswerCount()) {
        return;
    }
    // Exactly one option ends up selected; any earlier selection is cleared.
    for (std::size_t i = 0; i < m_marks.size(); ++i) {
        m_marks[i].selected = i == static_cast<std::size_t>(index);
    }
}

AnswerCheck ProblemSession::Check(std::int16_t index) {
    if (!m_template || index < 0 || index >= AnswerCount()) {
        return AnswerCheck::Ignored;
    }
    AnswerMark& mark = m_marks[static_cast<std::size_t>(index)];
    const bool right = index == m_template->CorrectIdx();
    if (mark.right || mark.wrong) {
        // Marked before: the marker comes back as the answer deserves, nothing else changes.
        mark.right = right;
        mark.wrong = !right;
        return AnswerCheck::MarkedBefore;
    }
    // Only the first answer to a problem counts; numberAnswered stops at the largest 16-bit value.
    const bool firstAnswer = !Scored();
    if (firstAnswer) {
        if (m_tally->numberAnswered < std::numeric_limits<std::int16_t>::max()) {
            ++m_tally->numberAnswered;
        }
    }
    if (right) {
        mark.right = true;
        mark.bold = true;
        if (firstAnswer) {
            // The first result flag stands for a first answer that was right, and the second for
            // one that was wrong.
            m_results[0] = true;
            ++m_tally->numberCorrect;
        }
        return AnswerCheck::Right;
    }
    mark.wrong = true;
    mark.colour = kGrey;
    if (firstAnswer) {
        m_results[1] = true;
    }
    return AnswerCheck::Wrong;
}

void ProblemSession::FileOutFormState(CFile& file) {
    const std::int16_t n = m_template ? m_template->numAns() : std::int16_t{0};
    // One block per numAns option: four flags, then the colour as a double. Options past the
    // answer area's room are written with empty marks, so the block count still matches numAns.
    for (std::int16_t a = 0; a < n; ++a) {
        // An option beyond the answer area's room was never shown: it has no marks.
        const AnswerMark none;
        const AnswerMark& mark = a < kMaxAnswers ? m_marks[static_cast<std::size_t>(a)] : none;
        file.PutInteger(problem_session::Flag(mark.right));
        file.PutInteger(problem_session::Flag(mark.wrong));
        file.PutInteger(problem_session::Flag(mark.selected));
        file.PutInteger(problem_session::Flag(mark.bold));
        file.PutDouble(static_cast<double>(mark.colour));
    }
    for (const bool shown : m_results) {
        file.PutInteger(problem_session::Flag(shown));
    }
}

void ProblemSession::FileInFormState(CFile& file, bool setState) {
    const std::int16_t n = m_template ? m_template->numAns() : std::int16_t{0};
    for (std::int16_t a = 0; a < n; ++a) {
        // Every block is read even when `setState` is false, so the file moves past the form state
        // either way.
        AnswerMark read;
        read.right = file.GetInteger() != 0;
        read.wrong = file.GetInteger() != 0;
        read.selected = file.GetInteger() != 0;
        read.bold = file.GetInteger() != 0;
        read.colour = problem_session::ColourFromStored(file.GetDouble());
        if (!setState || a >= kMaxAnswers) {
            continue;
        }
        // One option is chosen at a time: of a block that marks several as selected, the last
        // one is.
        if (read.selected) {
            for (AnswerMark& other : m_marks) {
                other.selected = false;
            }
        }
        m_marks[static_cast<std::size_t>(a)] = read;
    }
    for (bool& shown : m_results) {
        // The result flags are always read for the same reason, and are applied only when
        // `setState` is true.
        const bool stored = file.GetInteger() != 0;
        if (setState) {
            shown = stored;
        }
    }
}

} // namespace marovin
