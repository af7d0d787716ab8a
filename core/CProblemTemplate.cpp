/*
 * Makes the wrong options of a multiple-choice problem. The correct slot's text is read back as a
 * number, and each other slot gets a PerturbValue draw written by the slot writer. A slot is drawn
 * again while it breaks the arrangement rule or equals an earlier slot. CalcPeriodIndex is a
 * separate random-index helper.
 */
#include "core/CProblemTemplate.h"

#include "platform/MarovinError.h"
#include "platform/Numbers.h"
#include "platform/Random.h"

namespace marovin {

// The move scales with v, so for v = 50 and a = 2 the change c is 10, giving 40 or 60. For a
// negative v, c is negative too, so s == 1 moves the value toward zero and gives the larger
// result.
double CProblemTemplate::PerturbValue(double v) {
    const float a = Int(3.0f * Rnd() + 1.0f); // 1, 2 or 3 tenths
    const float s = Int(2.0f * Rnd() + 1.0f); // 1 down, 2 up
    const double c = a * v / 10.0;
    return s == 1.0f ? v - c : v + c;
}

void CProblemTemplate::AssignIncorrectSolutions(AnswerSlots& values, std::int16_t numAns,
                                                std::int16_t correctAns,
                                                const SlotWriter& write) const {
    if (numAns < 1 || numAns > 4 || correctAns < 0 || correctAns >= numAns) {
        throw MarovinError("CProblemTemplate:AssignIncorrectSolutions: numAns " +
                           std::to_string(numAns) + ", correctAns " + std::to_string(correctAns));
    }
    // One draw per call serves every slot, so all wrong values of one problem obey the same rule.
    const int arrangement = static_cast<int>(Int(8.0f * Rnd() + 1.0f));
    const bool correctLargest = arrangement <= 2;
    const bool correctSmallest = arrangement == 3 || arrangement == 4;
    const auto at = [&values](int i) -> std::string& {
        return values[static_cast<std::size_t>(i)];
    };
    const auto written = [&write](double value) {
        return write ? write(value) : GeneralText(static_cast<float>(value));
    };

    for (int i = 0; i < numAns; ++i) {
        if (i == correctAns) {
            continue;
        }
        // Comparisons are made on the numbers the texts hold, as the student reads them.
        const double correct = Val(at(correctAns));
        for (int attempt = 1;; ++attempt) {
            at(i) = written(PerturbValue(correct));
            const double wrong = Val(at(i));
            bool redraw =
                (correctLargest && correct < wrong) || (correctSmallest && correct > wrong);
            // Only lower slots are compared; they already hold their final texts.
            for (int j = 0; j < i && !redraw; ++j) {
                redraw = Val(at(j)) == wrong;
            }
            if (!redraw || attempt >= kMaxAttemptsPerSlot) {
                break;
            }
        }
    }
}

std::int16_t CProblemTemplate::CalcPeriodIndex(std::int16_t PeriodCount) const {
    const float draw = static_cast<float>(PeriodCount - 1) * Rnd();
    return static_cast<std::int16_t>(Int(draw) + 1.0f);
}

} // namespace marovin
