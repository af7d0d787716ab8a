/*
 * Tests for how CProblemTemplate fills the wrong options of a multiple-choice answer and picks a
 * period index. A random source is installed around each call: FirstDraws fixes the first draw,
 * which selects the arrangement of wrong answers, and leaves later draws to a seeded generator.
 * The checks cover the exact wrong values each arrangement gives, that all options differ, the
 * ratio of each wrong value to the correct one, how often the correct value ends up largest or
 * smallest, a correct value of zero, and out-of-range slot arguments.
 */
#include "core/CProblemTemplate.h"

#include "platform/MarovinError.h"
#include "platform/Numbers.h"
#include "support/MarovinTest.h"

#include <algorithm>
#include <set>

namespace marovin::cproblemtemplate_test {
namespace {

using WrongAnswerMaker = test::MarovinTest;

// Scripted first draws, then the seeded generator: fixes the arrangement draw and lets the
// perturbations (and their redraws) run freely.
class FirstDraws final : public RandomSource {
public:
    // Values given here are returned in order before any value from the seeded generator.
    explicit FirstDraws(std::initializer_list<float> first) : m_first(first) {}
    float Next() override {
        if (!m_first.empty()) {
            const float u = m_first.front();
            m_first.pop_front();
            return u;
        }
        return m_rest.Next();
    }

private:
    std::deque<float> m_first;
    // A fixed seed makes the draws after the scripted ones repeat from run to run.
    SeededRandom m_rest{99};
};

// The draw that makes Int(8 * u + 1) equal the arrangement code b.
float arrangementDraw(int b) {
    // For b = 1, u is 0.0625, so 8 * u + 1 = 1.5, which Int truncates to 1. Aiming at the middle
    // of each eighth keeps float rounding from tipping the result into the next code.
    return (static_cast<float>(b) - 0.5f) / 8.0f;
}

// A multiset keeps repeated wrong values, so a duplicate still shows up in the comparison and in
// the count check.
std::multiset<float> wrongValues(const AnswerSlots& slots, int numAns, int correctAns) {
    std::multiset<float> out;
    for (int i = 0; i < numAns; ++i) {
        if (i != correctAns) {
            out.insert(ValSingle(slots[static_cast<std::size_t>(i)]));
        }
    }
    return out;
}

struct ArrangementCase {
    const char* name;
    const char* correct;
    std::int16_t numAns;
    std::int16_t correctAns;
    int b;
    // Cases with an empty set check only that options differ and that the ratios are right.
    std::multiset<float> expected; // empty: any distinct perturbations
};

void PrintTo(const ArrangementCase& c, std::ostream* os) {
    *os << c.name;
}

class WrongAnswers : public test::MarovinTest,
                     public testing::WithParamInterface<ArrangementCase> {};

TEST_P(WrongAnswers, FollowTheArrangementAndKeepTheCorrectSlot) {
    const ArrangementCase& c = GetParam();
    for (int run = 0; run < 20; ++run) {
        FirstDraws source{arrangementDraw(c.b)};
        ScopedRandomSource guard(source);
        AnswerSlots slots{};
        // Only the correct slot is filled; the others start as empty strings so later checks can
        // see what was written.
        slots[static_cast<std::size_t>(c.correctAns)] = c.correct;
        CProblemTemplate().AssignIncorrectSolutions(slots, c.numAns, c.correctAns);

        EXPECT_EQ(slots[static_cast<std::size_t>(c.correctAns)], c.correct);
        const auto wrong = wrongValues(slots, c.numAns, c.correctAns);
        if (!c.expected.empty()) {
            EXPECT_EQ(wrong, c.expected);
        }
        // Every option differs from every other, and each wrong one is 0.7 .. 1.3 times correct.
        std::set<float> all(wrong.begin(), wrong.end());
        all.insert(ValSingle(c.correct));
        // The set drops duplicates, so a size equal to numAns means no two options are equal.
        EXPECT_EQ(all.size(), static_cast<std::size_t>(c.numAns));
        const float v = ValSingle(c.correct);
        for (float w : wrong) {
            const float ratio = w / v;
            EXPECT_TRUE(
                std::ranges::any_of(std::array{0.7f, 0.8f, 0.9f, 1.1f, 1.2f, 1.3f},
                                    [ratio](float r) { return std::abs(ratio - r) < 1e-6f; }))
                << w;
        }
        // Slots beyond the answer count are left alone.
        for (int i = c.numAns; i < 4; ++i) {
            EXPECT_EQ(slots[static_cast<std::size_t>(i)], "");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Arrangements, WrongAnswers,
    testing::Values(ArrangementCase{"LargestPositive", "100", 4, 0, 1, {70.0f, 80.0f, 90.0f}},
                    ArrangementCase{"SmallestPositive", "100", 4, 3, 4, {110.0f, 120.0f, 130.0f}},
                    ArrangementCase{"LargestNegative", "-50", 4, 2, 2, {-55.0f, -60.0f, -65.0f}},
                    ArrangementCase{"SmallestNegative", "-50", 4, 1, 3, {-35.0f, -40.0f, -45.0f}},
                    ArrangementCase{"FreeFourOptions", "1199.1", 4, 1, 7, {}},
                    ArrangementCase{"TwoOptionsFree", "100", 2, 1, 6, {}},
                    ArrangementCase{"TwoOptionsLargest", "0.0725", 2, 0, 1, {}}),
    [](const auto& tp) { return tp.param.name; });

TEST_F(WrongAnswerMaker, CorrectValueIsLargestOrSmallestInAboutAQuarterOfProblemsEach) {
    // b of 1 or 2 (a quarter), plus the free half where all three wrong values fall low (1 in
    // 20): 0.275. The same for the smallest.
    constexpr int kCalls = 8000;
    int largest = 0;
    int smallest = 0;
    CProblemTemplate maker;
    for (int i = 0; i < kCalls; ++i) {
        AnswerSlots slots{};
        slots[2] = "100";
        maker.AssignIncorrectSolutions(slots, 4, 2);
        const auto wrong = wrongValues(slots, 4, 2);
        // Counts the call when even the highest wrong value is below 100, so the correct value is
        // the largest option.
        largest += *wrong.rbegin() < 100.0f;
        smallest += *wrong.begin() > 100.0f;
    }
    EXPECT_NEAR(largest / double{kCalls}, 0.275, 0.02);
    EXPECT_NEAR(smallest / double{kCalls}, 0.275, 0.02);
}

TEST_F(WrongAnswerMaker, ACorrectValueOfZeroEndsInsteadOfHanging) {
    AnswerSlots slots{"0", "", "", ""};
    CProblemTemplate().AssignIncorrectSolutions(slots, 4, 0);
    // Every ratio of zero is zero, so the options cannot all differ; the call must still return,
    // with every slot at "0".
    EXPECT_EQ(slots, (AnswerSlots{"0", "0", "0", "0"}));
}

TEST_F(WrongAnswerMaker, SlotsOutsideTheAnswerCountAreAProgrammingError) {
    AnswerSlots slots{"100", "", "", ""};
    // correctAns 4 names a fifth slot, and numAns 5 asks for more answers than the four slots.
    EXPECT_THROW(CProblemTemplate().AssignIncorrectSolutions(slots, 4, 4), MarovinError);
    EXPECT_THROW(CProblemTemplate().AssignIncorrectSolutions(slots, 5, 0), MarovinError);
}

TEST_F(WrongAnswerMaker, CalcPeriodIndexStaysBetweenOneAndCountMinusOne) {
    struct Case {
        std::int16_t count;
        std::set<std::int16_t> seen;
    };
    for (const Case& c :
         {Case{3, {1, 2}}, Case{2, {1}}, Case{1, {1}}, Case{10, {1, 2, 3, 4, 5, 6, 7, 8, 9}}}) {
        SCOPED_TRACE(c.count);
        std::set<std::int16_t> seen;
        for (int i = 0; i < 500; ++i) {
            seen.insert(CProblemTemplate().CalcPeriodIndex(c.count));
        }
        EXPECT_EQ(seen, c.seen);
    }
}

} // namespace
} // namespace marovin::cproblemtemplate_test
