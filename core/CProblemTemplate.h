#pragma once

// The wrong-answer maker every template class owns. The correct option's slot is filled first;
// each other slot gets the correct value moved 10, 20 or 30 percent up or down, no two options
// equal. One arrangement draw per problem decides whether the correct value must be the largest
// option (a quarter of the problems), the smallest (a quarter) or may fall anywhere (half), so
// a student cannot learn that the answer is "the one in the middle".

#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace marovin {

// The answer slots of a template: numbers written as text, four at most (a stored problem's as
// the general text of a single, a new problem's as its options show them).
using AnswerSlots = std::array<std::string, 4>;

// How a value goes into an answer slot: by default its general text as a single; a template
// writes it as its options show it, rounded once.
using SlotWriter = std::function<std::string(double)>;

class CProblemTemplate {
public:
    // Fills every slot of 0 .. numAns - 1 but `correctAns` with a wrong value, worked in double
    // precision from the number the correct slot holds and written by `write`.
    void AssignIncorrectSolutions(AnswerSlots& values, std::int16_t numAns, std::int16_t correctAns,
                                  const SlotWriter& write = {}) const;

    // A random index from 1 to PeriodCount - 1 (1 when PeriodCount is 1).
    std::int16_t CalcPeriodIndex(std::int16_t PeriodCount) const;

    // A slot is drawn again at most this often. Every perturbation of 0 is 0, so for a correct
    // value of 0 no distinct wrong values exist; the maker then keeps its last draw rather than
    // hang the program.
    static constexpr int kMaxAttemptsPerSlot = 1000;

private:
    static double PerturbValue(double v);
};

} // namespace marovin
