#pragma once

// The answer-marker block of a stored record kept as the record holds it, for a problem moved or
// written back without the problem window: the values read are written again unchanged, so the
// block keeps its bytes. Until a block is read it holds an unanswered problem's.

#include "core/AnswerMarkers.h"

#include <cstdint>
#include <vector>

namespace marovin {

class AnswerMarkerCopy final : public AnswerMarkers {
public:
    explicit AnswerMarkerCopy(std::int16_t answers);

    void FileOutFormState(CFile& file) override;
    void FileInFormState(CFile& file, bool setState) override;

    // The flag of result label k (0 "Correct", 1 "Incorrect", 2 "Time's Up"): 0 hidden, any
    // other value shown.
    std::int16_t& Result(int k);

private:
    std::int16_t m_answers;
    // Per answer the two markers, the selection and the boldness; then the three results.
    std::vector<std::int16_t> m_flags;
    std::vector<double> m_colours;
};

} // namespace marovin
