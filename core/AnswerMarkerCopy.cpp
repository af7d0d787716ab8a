/*
 * Holds a stored record's answer-marker block as plain values and writes it back in the order it
 * was read: for each answer, four flags and then its colour, followed by the three result flags.
 */
#include "AnswerMarkerCopy.h"

#include "core/CFile.h"

namespace marovin {
namespace {

constexpr std::size_t kFlagsPerAnswer = 4;
constexpr std::size_t kResults = 3;

} // namespace

// A negative count is taken as zero, which leaves only the three result flags.
AnswerMarkerCopy::AnswerMarkerCopy(std::int16_t answers)
    : m_answers(answers < 0 ? std::int16_t{0} : answers),
      m_flags(kFlagsPerAnswer * static_cast<std::size_t>(m_answers) + kResults, 0),
      m_colours(static_cast<std::size_t>(m_answers), 0.0) {}

void AnswerMarkerCopy::FileOutFormState(CFile& file) {
    std::size_t flag = 0;
    for (const double colour : m_colours) {
        for (std::size_t k = 0; k < kFlagsPerAnswer; ++k) {
            file.PutInteger(m_flags[flag++]);
        }
        file.PutDouble(colour);
    }
    for (std::size_t k = 0; k < kResults; ++k) {
        file.PutInteger(m_flags[flag++]);
    }
}

void AnswerMarkerCopy::FileInFormState(CFile& file, bool) {
    std::size_t flag = 0;
    for (double& colour : m_colours) {
        for (std::size_t k = 0; k < kFlagsPerAnswer; ++k) {
            m_flags[flag++] = file.GetInteger();
        }
        colour = file.GetDouble();
    }
    for (std::size_t k = 0; k < kResults; ++k) {
        m_flags[flag++] = file.GetInteger();
    }
}

std::int16_t& AnswerMarkerCopy::Result(int k) {
    // The results sit last: with 2 answers the vector holds 11 flags, so k = 2 gives index 10.
    return m_flags[m_flags.size() - kResults + static_cast<std::size_t>(k)];
}

} // namespace marovin
