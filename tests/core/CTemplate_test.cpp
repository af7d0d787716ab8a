/*
 * Tests CTemplate, an ordered list of 16-bit ids with a cursor that starts unplaced. Each test
 * fills a set with AddTemplate, moves the cursor with NextTemplate and PrevTemplate, and reads ids
 * back. The fixture's dialogs record every message box a call raises, so tests can check whether a
 * call reported anything.
 */
#include "core/CTemplate.h"

#include "support/MarovinTest.h"

namespace marovin::ctemplate_test {
namespace {

using ProblemSet = test::MarovinTest;

// Adds the ids in the order given and leaves the cursor unplaced, so ID() is -1 until the first
// NextTemplate.
CTemplate setOf(std::initializer_list<std::int16_t> ids) {
    CTemplate set;
    for (std::int16_t id : ids) {
        set.AddTemplate(id);
    }
    return set;
}

TEST_F(ProblemSet, AnEmptySetHasNoCurrentIdAndNoMessage) {
    CTemplate set;
    EXPECT_EQ(set.count(), 0);
    EXPECT_EQ(set.ID(), -1);
    EXPECT_FALSE(set.IsLastTemplate());
    // On an empty set, a step in either direction leaves the cursor at -1.
    set.NextTemplate();
    EXPECT_EQ(set.cursor(), -1);
    set.PrevTemplate();
    EXPECT_EQ(set.cursor(), -1);
    EXPECT_TRUE(dialogs.Shown().empty());
}

TEST_F(ProblemSet, TheCursorWrapsAtBothEnds) {
    CTemplate set = setOf({1500, 1600, 2000});
    EXPECT_EQ(set.ID(), -1) << "no NextTemplate yet";
    set.NextTemplate();
    EXPECT_EQ(set.ID(), 1500);
    EXPECT_FALSE(set.IsLastTemplate());
    set.NextTemplate();
    set.NextTemplate();
    EXPECT_EQ(set.ID(), 2000);
    EXPECT_TRUE(set.IsLastTemplate());
    // From the last of three ids (cursor 2), NextTemplate wraps round to 1500, and PrevTemplate
    // from there wraps back to 2000.
    set.NextTemplate();
    EXPECT_EQ(set.ID(), 1500);
    set.PrevTemplate();
    EXPECT_EQ(set.ID(), 2000);
}

TEST_F(ProblemSet, PrevTemplateBeforeAnyNextGoesToTheLastId) {
    CTemplate set = setOf({1500, 1600, 2000});
    // From an unplaced cursor (-1), PrevTemplate lands on the last id, index 2.
    set.PrevTemplate();
    EXPECT_EQ(set.ID(), 2000);
    EXPECT_TRUE(set.IsLastTemplate());
}

TEST_F(ProblemSet, CapacityGrowsByTenAndKeepsTheIds) {
    CTemplate set;
    for (std::int16_t i = 0; i < 10; ++i) {
        set.AddTemplate(static_cast<std::int16_t>(1600 + i));
    }
    EXPECT_EQ(set.capacity(), 10);
    // The eleventh id overflows the first 10 slots: capacity becomes 20 and ids 1600..1609 keep
    // their positions.
    set.AddTemplate(17202);
    EXPECT_EQ(set.capacity(), 20);
    ASSERT_EQ(set.count(), 11);
    for (std::int16_t i = 0; i < 10; ++i) {
        EXPECT_EQ(set.GetTemplateID(i), 1600 + i);
    }
    EXPECT_EQ(set.GetTemplateID(10), 17202);
    EXPECT_TRUE(dialogs.Shown().empty());
}

TEST_F(ProblemSet, GetTemplateIdOutsideTheSetShowsTheErrorBox) {
    CTemplate set = setOf({1500, 1501});
    // One past the end (2 in a two-id set) and -1 each return -1 and raise exactly one critical
    // error box.
    for (std::int16_t idx : {std::int16_t{2}, std::int16_t{-1}}) {
        dialogs.Clear();
        EXPECT_EQ(set.GetTemplateID(idx), -1);
        ASSERT_EQ(dialogs.Shown().size(), 1u);
        EXPECT_EQ(dialogs.Shown()[0],
                  (Message{"Marovin Error!", "Marovin", MsgButtons::Ok, MsgIcon::Critical}));
    }
}

TEST_F(ProblemSet, CopyKeepsIdsAndCursor) {
    CTemplate source = setOf({1500, 1600, 2000});
    source.NextTemplate();
    source.NextTemplate(); // cursor 1
    CTemplate copy;
    source.Copy(copy);
    EXPECT_EQ(copy.count(), 3);
    EXPECT_EQ(copy.cursor(), 1);
    copy.NextTemplate();
    EXPECT_EQ(copy.ID(), 2000);
    copy.NextTemplate();
    EXPECT_EQ(copy.ID(), 1500);

    CTemplate unplaced = setOf({1500, 1600});
    CTemplate copy2;
    unplaced.Copy(copy2);
    EXPECT_EQ(copy2.count(), 2);
    EXPECT_EQ(copy2.cursor(), -1);
}

TEST_F(ProblemSet, CopyOntoItselfDoublesTheIds) {
    CTemplate set = setOf({1500, 1600});
    // Copying onto itself appends the ids to its own end, so {1500, 1600} becomes four ids with
    // 1600 last.
    set.Copy(set);
    ASSERT_EQ(set.count(), 4);
    EXPECT_EQ(set.GetTemplateID(3), 1600);
}

TEST_F(ProblemSet, DuplicatesStayInOrder) {
    CTemplate set = setOf({1600, 1600, 1600, 2000});
    EXPECT_EQ(set.count(), 4);
    for (std::int16_t i = 0; i < 3; ++i) {
        EXPECT_EQ(set.GetTemplateID(i), 1600);
    }
}

TEST_F(ProblemSet, AFullSetRefusesMoreIds) {
    CTemplate set;
    for (int i = 0; i < CTemplate::kMaxIds; ++i) {
        set.AddTemplate(1500);
    }
    EXPECT_TRUE(dialogs.Shown().empty());
    // A full set drops any further id and reports it in a message box whose text is checked below;
    // the last slot keeps 1500.
    set.AddTemplate(1600);
    EXPECT_EQ(set.count(), CTemplate::kMaxIds);
    EXPECT_EQ(set.GetTemplateID(CTemplate::kMaxIds - 1), 1500);
    EXPECT_EQ(dialogs.Texts(),
              std::vector<std::string>{"CTemplate:AddTemplate:  problem set is full"});
}

} // namespace
} // namespace marovin::ctemplate_test
