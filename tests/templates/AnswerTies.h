#pragma once

// The scan for answers that sit on a tie between two options: an answer as the printed figures
// give it that lies exactly halfway between the two options nearest it (-0.0095 between -0.009
// and -0.010) is marked by a rounding rule, and a student who rounds a half the other way picks
// the other option. A family's sweep knows how to work its answers from the printed figures; the
// scan takes that worked answer and the ids to draw, so that any family can be scanned.

#include "core/CNameList.h"
#include "core/ProblemRunner.h"
#include "platform/Random.h"
#include "support/Sweeps.h"
#include "templates/PrintedFigure.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace marovin::test {

// The two options, by index, between which `worked` lies halfway, nearer to neither and nearer
// to them than to any other; none where one option is the nearest. The options are read as the
// student reads them ("$-5.07", "0.0545", "12.6%").
inline std::optional<std::pair<std::size_t, std::size_t>>
TiedOptions(const std::vector<std::string>& options, double worked) {
    std::vector<std::pair<double, std::size_t>> byDistance;
    for (std::size_t i = 0; i < options.size(); ++i) {
        byDistance.emplace_back(std::abs(PrintedFigure(options[i]) - worked), i);
    }
    if (byDistance.size() < 2) {
        return std::nullopt;
    }
    std::sort(byDistance.begin(), byDistance.end());
    // Worked in double, a half is a hair either side of itself.
    const double hair = 1e-9 * std::max(1.0, std::abs(worked));
    if (byDistance[1].first - byDistance[0].first > hair) {
        return std::nullopt;
    }
    return std::make_pair(std::min(byDistance[0].second, byDistance[1].second),
                          std::max(byDistance[0].second, byDistance[1].second));
}

// The answer a drawn problem's printed figures give, unrounded, worked as the family's sweep
// works it from the problem (a Testable of the family, its fields' texts open) and its question;
// nothing where the answer is no figure (a decision).
template <typename Testable>
using WorkedAnswer = std::function<std::optional<double>(
    Testable& t, std::int16_t id, std::int16_t wording, const std::string& question)>;

// New problems of every wording of each of `ids`, `seeds` of each, drawn as a problem window
// draws them: no answer may lie halfway between two options. Returns how many problems had a
// figure for an answer, so that a scan can show it looked.
template <typename Testable>
int ExpectNoAnswerOnATie(CNameList& names, const std::vector<std::int16_t>& ids,
                         std::uint32_t seeds, const WorkedAnswer<Testable>& worked) {
    int scanned = 0;
    for (const std::int16_t id : ids) {
        Testable probe;
        probe.setTemplateId(id);
        for (std::int16_t wording = 1; wording <= probe.NumProbs(); ++wording) {
            if (!SweepVisits(id, wording, probe.NumProbs())) {
                continue;
            }
            for (std::uint32_t seed = 1; seed <= SweptDraws(seeds, 20); ++seed) {
                SeedRandom(seed * 7877u + static_cast<std::uint32_t>(id) * 13u +
                           static_cast<std::uint32_t>(wording));
                Testable t;
                t.SetListObject(&names);
                t.setTemplateId(id);
                const ProblemText shown = RunNewProblem(t, wording);
                const std::optional<double> answer = worked(t, id, wording, shown.question);
                if (!answer) {
                    continue;
                }
                ++scanned;
                if (const auto tie = TiedOptions(shown.options, *answer)) {
                    ADD_FAILURE() << "id " << id << ", wording " << wording << ", seed " << seed
                                  << ": " << testing::PrintToString(*answer) << " lies halfway "
                                  << "between " << shown.options[tie->first] << " and "
                                  << shown.options[tie->second] << "\n"
                                  << shown.question;
                }
            }
        }
    }
    return scanned;
}

} // namespace marovin::test
