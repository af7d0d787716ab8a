/*
 * Tests for the fixed name and item lists that generated problems draw from. The parameterised
 * NameListTable suite runs every list in kTables through the same checks, using its
 * pointer-to-member getter and drawer: range errors, how draws map random values to indices, and
 * which texts a problem file can hold. The NameListTest cases then pin the layout of single lists,
 * such as where surnames stop and which item wording each index holds, because stored problems
 * refer to entries by index.
 */
#include "core/CNameList.h"

#include "support/MarovinTest.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace marovin::cnamelist_test {
namespace {

using Getter = const std::string& (CNameList::*)(std::int16_t) const;
using Drawer = std::int16_t (CNameList::*)() const;

// The getter text names the test instance and appears in the expected error message, so it must
// match the name CNameList reports.
struct Table {
    const char* getter;
    Getter get;
    Drawer draw;
    std::int16_t size;
};

// Google Test calls this to print a parameter, so a failure shows the list name rather than raw
// bytes.
void PrintTo(const Table& table, std::ostream* os) {
    *os << table.getter;
}

// Stored problems hold indices, so these sizes are part of the problem-file format.
constexpr Table kTables[] = {
    {"Name", &CNameList::Name, &CNameList::NewNameIdx, 146},
    {"Corp", &CNameList::Corp, &CNameList::NewCorpIdx, 141},
    {"Bank", &CNameList::Bank, &CNameList::NewBankIdx, 93},
    {"Muni", &CNameList::Muni, &CNameList::NewMuniIdx, 140},
    {"Male", &CNameList::Male, &CNameList::NewMaleIdx, 87},
    {"Female", &CNameList::Female, &CNameList::NewFemaleIdx, 104},
    {"Item", &CNameList::Item, &CNameList::NewItemIdx, 13},
    {"ItemLarge", &CNameList::ItemLarge, &CNameList::NewItemLargeIdx, 6},
    {"ItemMedium", &CNameList::ItemMedium, &CNameList::NewItemMediumIdx, 8},
    {"ItemSmall", &CNameList::ItemSmall, &CNameList::NewItemSmallIdx, 16},
};

// Narrows a loop counter to the int16 index type; every value passed here lies within int16, so
// the value is kept exactly.
std::int16_t Index(int i) {
    return static_cast<std::int16_t>(i);
}

class NameListTable : public test::MarovinTest, public ::testing::WithParamInterface<Table> {
protected:
    // Reads entry index of whichever list the current parameter selects.
    const std::string& Get(int index) const { return (names.*GetParam().get)(Index(index)); }

    CNameList names;
};

TEST_P(NameListTable, OutOfRangeIndexIsReportedAndReadsEntryZero) {
    const Table& table = GetParam();
    // The last valid index must still read a real entry and raise no dialog, so the error starts
    // exactly at size.
    EXPECT_FALSE(Get(table.size - 1).empty());
    EXPECT_TRUE(dialogs.Shown().empty());

    const Message expected{"CNameList:" + std::string(table.getter) + ":  index out of bounds",
                           kProgramTitle, MsgButtons::Ok, MsgIcon::Critical};
    // The values just past each end and both int16 extremes, to catch checks that fail only near
    // overflow.
    for (int bad : {int{table.size}, -1, int{std::numeric_limits<std::int16_t>::max()},
                    int{std::numeric_limits<std::int16_t>::min()}}) {
        SCOPED_TRACE(bad);
        // Cleared before each bad read so exactly one dialog is expected per read; the in-range
        // read of entry 0 must add none.
        dialogs.Clear();
        EXPECT_EQ(Get(bad), Get(0));
        EXPECT_EQ(dialogs.Shown(), std::vector<Message>{expected});
    }
}

TEST_P(NameListTable, DrawTakesOneValueAndSpansTheTable) {
    const Table& table = GetParam();
    // 0x1.fffffep-1f is the largest float below 1.0, so the first two draws hit both ends of the
    // index range; the third value is never used.
    ScriptedRandom draws{0.0f, 0x1.fffffep-1f, 0.5f};
    ScopedRandomSource guard(draws);
    EXPECT_EQ((names.*table.draw)(), 0);
    EXPECT_EQ((names.*table.draw)(), table.size - 1);
    // One value left proves each draw took exactly one random number.
    EXPECT_EQ(draws.Remaining(), 1u);
}

TEST_P(NameListTable, EntriesFitProblemTextsAndFiles) {
    std::set<std::string> seen;
    for (int i = 0; i < GetParam().size; ++i) {
        const std::string& entry = Get(i);
        SCOPED_TRACE(testing::Message() << i << ": \"" << entry << '"');
        // ASSERT stops this entry here, because front() and back() below would be undefined on an
        // empty string.
        ASSERT_FALSE(entry.empty());
        EXPECT_EQ(entry.find('#'), std::string::npos) << "'#' ends a string in a problem file";
        EXPECT_TRUE(
            std::all_of(entry.begin(), entry.end(), [](char c) { return c >= ' ' && c <= '~'; }));
        EXPECT_NE(entry.front(), ' ');
        EXPECT_NE(entry.back(), ' ');
        // insert returns false in second when the text is already in the set.
        EXPECT_TRUE(seen.insert(entry).second) << "duplicate";
    }
    EXPECT_TRUE(dialogs.Shown().empty());
}

// The generator names each instance after its list, e.g.
// AllTables/NameListTable.DrawTakesOneValueAndSpansTheTable/Corp.
INSTANTIATE_TEST_SUITE_P(AllTables, NameListTable, ::testing::ValuesIn(kTables),
                         [](const auto& param) { return std::string(param.param.getter); });

class NameListTest : public test::MarovinTest {
protected:
    CNameList names;
};

// A blank is read as the break between a given name and a surname.
bool HasBlank(const std::string& text) {
    return text.find(' ') != std::string::npos;
}

// Where full names end and given names alone begin is fixed like the rest of the order: stored
// problems hold indices into either part.
TEST_F(NameListTest, MenAndWomenHaveSurnamesExactlyWhereExpected) {
    struct Range {
        Getter get;
        int first;
        int last;
        bool withSurname;
    };
    // The ranges cover Male 0..86 and Female 0..103 with no gap, which is every index of both
    // lists.
    const Range ranges[] = {
        {&CNameList::Male, 0, 0, false},      {&CNameList::Male, 1, 19, true},
        {&CNameList::Male, 20, 86, false},    {&CNameList::Female, 0, 31, true},
        {&CNameList::Female, 32, 103, false},
    };
    for (const Range& range : ranges) {
        for (int i = range.first; i <= range.last; ++i) {
            const std::string& entry = (names.*range.get)(Index(i));
            SCOPED_TRACE(testing::Message() << i << ": \"" << entry << '"');
            EXPECT_EQ(HasBlank(entry), range.withSurname);
        }
    }
}

TEST_F(NameListTest, AllPersonsButOneHaveMoreThanOneName) {
    int singleWord = 0;
    // 146 is the size of the Name list in kTables.
    for (int i = 0; i < 146; ++i) {
        singleWord += HasBlank(names.Name(Index(i))) ? 0 : 1;
    }
    EXPECT_EQ(singleWord, 1);
}

// "*" stands for an invented make or destination: "* sports car" matches any text ending in
// " sports car", "cruise tickets to *" any text starting so.
bool Matches(const std::string& text, const std::string& pattern) {
    // The invented part must be nonempty: "* sports car" rejects " sports car" itself because of
    // the strict size check. The pattern must not be empty, since front() and back() are read.
    if (pattern == "*") {
        return !text.empty();
    }
    if (pattern.front() == '*') {
        const std::string tail = pattern.substr(1);
        return text.size() > tail.size() && text.ends_with(tail);
    }
    if (pattern.back() == '*') {
        const std::string head = pattern.substr(0, pattern.size() - 1);
        return text.size() > head.size() && text.starts_with(head);
    }
    return text == pattern;
}

// Each vector lists the expected texts in index order and is as long as its list in kTables, so
// every entry is checked.
TEST_F(NameListTest, ItemTextsReadAsProblemsWordThem) {
    struct Expected {
        Getter get;
        std::vector<std::string> texts;
    };
    const Expected tables[] = {
        {&CNameList::Item,
         {"mountain bike", "television set", "C.D.player", "exercise bike", "sofa set",
          "antique lamp set", "chandelier", "painting", "personal computer", "cruise ticket",
          "moped", "lawn tractor", "snow blower"}},
        {&CNameList::ItemLarge, {"*", "yacht", "RV", "* sports car", "*", "house"}},
        {&CNameList::ItemMedium,
         {"personal computer", "piano", "camping trailer", "cruise tickets to *", "motorcycle",
          "lawn tractor", "big screen TV", "surround sound stereo"}},
        {&CNameList::ItemSmall,
         {"camping equipment", "guitar", "video camera", "camera", "mountain bike",
          "television set", "CD player", "exercise equipment", "sofa set", "antique lamp set",
          "chandelier", "cruise ticket to *", "laser printer", "color scanner", "fax machine",
          "snow tractor"}},
    };
    for (const Expected& table : tables) {
        for (std::size_t i = 0; i < table.texts.size(); ++i) {
            const std::string& entry = (names.*table.get)(Index(static_cast<int>(i)));
            SCOPED_TRACE(testing::Message() << i << ": \"" << entry << '"');
            EXPECT_TRUE(Matches(entry, table.texts[i])) << "expected " << table.texts[i];
        }
    }
    EXPECT_TRUE(dialogs.Shown().empty());
}

// Two separately built lists must give the same text at every index, so a stored index reads the
// same whatever instance loads it.
TEST_F(NameListTest, EveryListReadsStoredIndicesTheSame) {
    const CNameList other;
    for (const Table& table : kTables) {
        for (int i = 0; i < table.size; ++i) {
            SCOPED_TRACE(testing::Message() << table.getter << ' ' << i);
            EXPECT_EQ((names.*table.get)(Index(i)), (other.*table.get)(Index(i)));
        }
    }
}

} // namespace
} // namespace marovin::cnamelist_test
