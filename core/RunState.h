#pragma once

// What a run of problems keeps while the student works through it: the tally over the whole run
// and the session of the problem on display (the problems before it are records of the run's
// problem files). The run owns it; the problem window draws its session and forwards clicks to
// it, and the test summary reads the tally.

#include "core/ProblemSession.h"

#include <algorithm>

namespace marovin {

class RunState {
public:
    RunState() = default;
    RunState(const RunState&) = delete;
    RunState& operator=(const RunState&) = delete;

    ProblemSession& Current() { return m_current; }
    const ProblemSession& Current() const { return m_current; }
    const RunTally& Tally() const { return m_tally; }

    // A problem numbered `number` is on display, new or stored.
    void Shown(std::int16_t number) {
        m_tally.highestProblem = std::max(m_tally.highestProblem, number);
    }

private:
    RunTally m_tally;
    ProblemSession m_current{m_tally};
};

} // namespace marovin
