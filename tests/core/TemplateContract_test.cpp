/*
 * Tests for the template class-code list and for RandomChoiceNoRepeat. The wording tests check
 * that RandomChoiceNoRepeat returns a choice from 1 to the count, replaces a first draw that
 * repeats the last choice for the same template id, and records the result through its lastChoice
 * and lastId references.
 */
#include "core/TemplateClass.h"

#include "support/MarovinTest.h"

#include <set>
#include <sstream>

namespace marovin::templatecontract_test {
namespace {

using WordingChoice = test::MarovinTest;

TEST(TemplateNameList, HoldsTheElevenClassCodesOnceEachInOrder) {
    EXPECT_EQ(TemplateNameList(), "CAP CC1 DCF BV1 SV1 PD1 IR1 AL3 AL4 PV1 FSA");
    std::istringstream words(TemplateNameList());
    std::set<std::string> codes;
    for (std::string code; words >> code;) {
        EXPECT_EQ(code.size(), 3u) << code;
        EXPECT_TRUE(codes.insert(code).second) << code;
    }
    EXPECT_EQ(codes.size(), 11u);
}

// Both values are reset on each pass, so the first draw of 3 always repeats the last choice for id
// 1501 and has to be replaced.
TEST_F(WordingChoice, RandomChoiceNeverRepeatsTheLastWordingOfTheSameTemplate) {
    for (int i = 0; i < 200; ++i) {
        std::int16_t lastChoice = 3;
        std::int16_t lastId = 1501;
        const std::int16_t choice = RandomChoiceNoRepeat(5, 3, lastChoice, 1501, lastId);
        EXPECT_NE(choice, 3);
        EXPECT_GE(choice, 1);
        EXPECT_LE(choice, 5);
        EXPECT_EQ(lastChoice, choice);
        EXPECT_EQ(lastId, 1501);
    }
}

TEST_F(WordingChoice, RandomChoiceKeepsTheDrawWhenTheTemplateChanges) {
    std::int16_t lastChoice = 3;
    std::int16_t lastId = 1501;
    ScriptedRandom noDraws; // any draw would throw
    ScopedRandomSource guard(noDraws);
    // Id 1502 differs from lastId 1501, so the first draw of 3 is returned with no random draw,
    // and only lastId moves.
    EXPECT_EQ(RandomChoiceNoRepeat(5, 3, lastChoice, 1502, lastId), 3);
    EXPECT_EQ(lastChoice, 3);
    EXPECT_EQ(lastId, 1502);
}

TEST_F(WordingChoice, TwoWordingsAlternate) {
    std::int16_t lastChoice = 0;
    std::int16_t lastId = 0;
    std::int16_t previous = RandomChoiceNoRepeat(2, 1, lastChoice, 1600, lastId);
    for (int i = 0; i < 50; ++i) {
        // When this draw equals the previous choice, the call must return the other wording.
        const auto firstDraw = static_cast<std::int16_t>(Rnd() * 2.0f + 1.0f);
        const std::int16_t choice = RandomChoiceNoRepeat(2, firstDraw, lastChoice, 1600, lastId);
        EXPECT_NE(choice, previous);
        previous = choice;
    }
}

TEST_F(WordingChoice, RandomChoiceWithOneWordingEndsAndKeepsIt) {
    std::int16_t lastChoice = 1;
    std::int16_t lastId = 1600;
    // Here the only wording equals the last choice for the same id, yet it is still returned.
    EXPECT_EQ(RandomChoiceNoRepeat(1, 1, lastChoice, 1600, lastId), 1);
}

} // namespace
} // namespace marovin::templatecontract_test
