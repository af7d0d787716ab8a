/*
 * Tests how CSubTopic builds its catalogue from a CTopic choice of topic numbers, entry by entry,
 * against golden tab-separated tables. ReadGolden parses a table, and RowsOf picks out the rows of
 * the chosen topics in the order asked. The Catalogue fixture's Build fills the catalogue, and
 * ExpectCatalogue then checks each entry's name, id, level and colour, plus the sub-topic-only
 * level sequence. Other tests cover getters past the end, lookups by template id, repeated topics,
 * the entry limit, the static FurtherLists table, and CTopic's own store of chosen numbers.
 */
#include "core/CSubTopic.h"
#include "core/CTopic.h"

#include "support/MarovinTest.h"

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <limits>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace marovin::catalogue_test {
namespace {

// A row of the golden tables: topic number (topics.tsv) or list header (further.tsv), then the
// entry. In topics.tsv each topic's rows begin with its header entry.
struct Row {
    std::string group;
    // A header row has id -1; the tests use this to tell headers from sub-topics.
    int id = 0;
    int level = 0;
    std::string title;
};

using Rows = std::vector<Row>;

// Skips the line of column names, then splits each line on tabs into group, id and level. The
// title takes the rest of the line, so trailing blanks survive, as in "Cost of Equity I   ". A
// missing file only fails the EXPECT and yields no rows; a non-numeric id or level makes std::stoi
// throw.
Rows ReadGolden(const std::string& file) {
    std::ifstream in(test::DataPath("catalogue/" + file));
    EXPECT_TRUE(in) << file;
    Rows rows;
    std::string line;
    std::getline(in, line); // column names
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        Row row;
        std::string id;
        std::string level;
        std::getline(fields, row.group, '\t');
        std::getline(fields, id, '\t');
        std::getline(fields, level, '\t');
        std::getline(fields, row.title); // the rest of the line, trailing blanks and all
        row.id = std::stoi(id);
        row.level = std::stoi(level);
        rows.push_back(row);
    }
    return rows;
}

const Rows& TopicRows() {
    static const Rows rows = ReadGolden("topics.tsv");
    return rows;
}

// Collects rows topic by topic in the order asked, so {7, 1} gives topic 7's rows before topic
// 1's. A topic asked for twice contributes its rows twice.
Rows RowsOf(const std::vector<int>& topics) {
    Rows rows;
    for (int topic : topics) {
        for (const Row& row : TopicRows()) {
            if (row.group == std::to_string(topic)) {
                rows.push_back(row);
            }
        }
    }
    return rows;
}

constexpr std::int32_t kGreen = 65280;
constexpr std::int32_t kYellow = 65535;
constexpr std::int32_t kRed = 255;
// Indexed by a level from 0 to 5: levels 0, 1, 4 and 5 map to kGreen, level 2 to kYellow and level
// 3 to kRed.
constexpr std::int32_t kColorByLevel[] = {kGreen, kGreen, kYellow, kRed, kGreen, kGreen};

const std::vector<int> kTen = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
// Sub-topics of topics 1 to 10, not counting headers. They sum to 135, and with ten headers that
// makes the 145 rows of topics.tsv.
constexpr int kSubTopicsPerTopic[] = {7, 16, 7, 30, 12, 13, 9, 14, 15, 12};

// A truncating cast, so tests can pass ints such as 32767 or the int16 limits to the 16-bit
// getters.
std::int16_t I16(long long value) {
    return static_cast<std::int16_t>(value);
}

CTopic Topics(const std::vector<int>& numbers) {
    CTopic topics;
    for (int n : numbers) {
        topics.Add(I16(n));
    }
    return topics;
}

// Sub-topics in use, found the way the sub-topic window would: LevelAdjusted ends at -1.
int AdjustedCount(const CSubTopic& catalogue) {
    int n = 0;
    // Also stops at kMaxEntries, so a full table cannot run past its end.
    while (n < CSubTopic::kMaxEntries && catalogue.LevelAdjusted(I16(n)) != -1) {
        ++n;
    }
    return n;
}

class Catalogue : public test::MarovinTest {
protected:
    void Build(const std::vector<int>& topics) { catalogue.InitFromTopic(Topics(topics)); }

    // Every entry, by both counts, against the golden rows.
    void ExpectCatalogue(const Rows& rows) const {
        ASSERT_EQ(catalogue.count(), static_cast<int>(rows.size()));
        // Counts only rows whose id is not -1, because LevelAdjusted indexes sub-topics alone and
        // skips header entries.
        int subTopic = 0;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const Row& row = rows[i];
            SCOPED_TRACE("entry " + std::to_string(i) + ", id " + std::to_string(row.id));
            const std::int16_t e = I16(static_cast<long long>(i));
            EXPECT_EQ(catalogue.Name(e), row.title);
            EXPECT_EQ(catalogue.ID(e), row.id);
            EXPECT_EQ(catalogue.level(e), row.level);
            ASSERT_GE(row.level, 0);
            ASSERT_LE(row.level, 5);
            EXPECT_EQ(catalogue.LevelColor(e), kColorByLevel[row.level]);
            if (row.id != -1) {
                EXPECT_EQ(catalogue.LevelAdjusted(I16(subTopic)), row.level);
                ++subTopic;
            }
        }
        EXPECT_EQ(AdjustedCount(catalogue), subTopic);
    }

    // Returns the first entry with this id, or -1 if there is none; when a topic is listed twice,
    // this is its first copy.
    int IndexOf(int id) const {
        for (int i = 0; i < catalogue.count(); ++i) {
            if (catalogue.ID(I16(i)) == id) {
                return i;
            }
        }
        return -1;
    }

    CSubTopic catalogue;
};

TEST_F(Catalogue, EachTopicAppendsItsHeaderAndSubTopics) {
    // Ten headers plus 135 sub-topics; the counts per topic below rely on this total.
    ASSERT_EQ(TopicRows().size(), 145u);
    for (std::size_t t = 0; t < kTen.size(); ++t) {
        const int topic = kTen[t];
        SCOPED_TRACE("topic " + std::to_string(topic));
        const Rows rows = RowsOf({topic});
        EXPECT_EQ(rows.size(), static_cast<std::size_t>(kSubTopicsPerTopic[t]) + 1);
        Build({topic});
        ExpectCatalogue(rows);
    }
    EXPECT_TRUE(dialogs.Shown().empty());
}

TEST_F(Catalogue, AllTenTopicsInNumberOrder) {
    Build(kTen);
    ExpectCatalogue(TopicRows());
    EXPECT_EQ(catalogue.count(), 145);
    EXPECT_EQ(AdjustedCount(catalogue), 135);
    EXPECT_EQ(catalogue.Name(0), "Single Cash Flows");
    EXPECT_EQ(catalogue.ID(0), -1);
    EXPECT_EQ(catalogue.ID(1), 1500);
}

TEST_F(Catalogue, TopicsOneAndTwo) {
    Build({1, 2});
    ExpectCatalogue(RowsOf({1, 2}));
    EXPECT_EQ(catalogue.Name(8), "Finite Cash Flows");
    EXPECT_EQ(catalogue.ID(8), -1);
    EXPECT_EQ(catalogue.LevelColor(8), kGreen);
    EXPECT_EQ(catalogue.Name(9), "Future Value of an Annuity I");
    // Adjusted index 7 skips the headers at entries 0 and 8, so it is entry 9, the first sub-topic
    // of topic 2.
    EXPECT_EQ(catalogue.LevelAdjusted(7), 1);
}

TEST_F(Catalogue, TopicsKeepTheOrderChosen) {
    Build({7, 1});
    ExpectCatalogue(RowsOf({7, 1}));
    EXPECT_EQ(catalogue.Name(0), "CAPM");
    EXPECT_EQ(catalogue.Name(10), "Single Cash Flows");
}

TEST_F(Catalogue, CapmAndCostOfCapitalAreAllLevelZeroAndGreen) {
    Build({7, 8});
    // Topic 7 has 9 sub-topics and topic 8 has 14; with two headers that makes 25 entries.
    ASSERT_EQ(catalogue.count(), 25);
    for (int i = 0; i < catalogue.count(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(catalogue.level(I16(i)), 0);
        EXPECT_EQ(catalogue.LevelColor(I16(i)), kGreen);
    }
}

TEST_F(Catalogue, LevelColorOfNamedSubTopics) {
    struct Case {
        int id;
        int level;
        std::int32_t color;
    };
    constexpr Case kCases[] = {
        {1506, 4, kGreen}, {1611, 5, kGreen}, {1003, 2, kYellow}, {1005, 3, kRed}};
    Build(kTen);
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.id);
        const int i = IndexOf(c.id);
        ASSERT_NE(i, -1);
        EXPECT_EQ(catalogue.level(I16(i)), c.level);
        EXPECT_EQ(catalogue.LevelColor(I16(i)), c.color);
    }
}

TEST_F(Catalogue, GettersOutsideTheEntriesInUseGiveTheirEmptyValues) {
    struct Case {
        std::vector<int> topics;
        int count;
        int adjusted;
    };
    // The cases are an empty build, topic 5 alone (12 sub-topics plus its header makes 13), and
    // all ten topics. The bad indexes are one and two past the end, the table's last slot, and
    // negative or extreme int16 values.
    const Case kCases[] = {{{}, 0, 0}, {{5}, 13, 12}, {kTen, 145, 135}};
    constexpr int kMin = std::numeric_limits<std::int16_t>::min();
    constexpr int kMax = std::numeric_limits<std::int16_t>::max();
    for (const Case& c : kCases) {
        SCOPED_TRACE("count " + std::to_string(c.count));
        Build(c.topics);
        ASSERT_EQ(catalogue.count(), c.count);
        // Each getter returns its empty value without a dialog: "" from Name, -1 from ID and
        // level, 0 from LevelColor.
        for (int bad : {c.count, c.count + 1, CSubTopic::kMaxEntries - 1, -1, kMin, kMax}) {
            SCOPED_TRACE(bad);
            EXPECT_EQ(catalogue.Name(I16(bad)), "");
            EXPECT_EQ(catalogue.ID(I16(bad)), -1);
            EXPECT_EQ(catalogue.level(I16(bad)), -1);
            EXPECT_EQ(catalogue.LevelColor(I16(bad)), 0);
        }
        for (int bad : {c.adjusted, -1, kMin, kMax}) {
            SCOPED_TRACE(bad);
            EXPECT_EQ(catalogue.LevelAdjusted(I16(bad)), -1);
        }
    }
    EXPECT_TRUE(dialogs.Shown().empty());
}

TEST_F(Catalogue, NamesEverySubTopicByItsTitleAndTopic) {
    Build(kTen);
    const Rows& rows = TopicRows();
    std::string header;
    for (const Row& row : rows) {
        if (row.id == -1) {
            header = row.title;
            continue;
        }
        SCOPED_TRACE(row.id);
        // The strings start as sentinels, so a found id must overwrite both: topicStr with its
        // topic's header title, subTopicStr with its own title.
        std::string topicStr = "caller's topic";
        std::string subTopicStr = "caller's sub-topic";
        catalogue.GetTemplateName(I16(row.id), topicStr, subTopicStr);
        EXPECT_EQ(topicStr, header);
        EXPECT_EQ(subTopicStr, row.title);
        EXPECT_EQ(catalogue.GetSubTopicStr(I16(row.id)), row.title);
    }

    std::string topicStr;
    std::string subTopicStr;
    catalogue.GetTemplateName(2005, topicStr, subTopicStr);
    EXPECT_EQ(subTopicStr, "CAPM: Marking a Buy/Sell Decision");
    EXPECT_EQ(topicStr, "CAPM");
    EXPECT_EQ(catalogue.GetSubTopicStr(2300), "Cost of Equity I   ");
}

TEST_F(Catalogue, AnIdNotInTheCatalogueLeavesTheCallersStrings) {
    for (const std::vector<int>& topics : {std::vector<int>{}, kTen}) {
        Build(topics);
        for (int id : {1300, 1400, 1800, 0, 32767}) {
            SCOPED_TRACE("count " + std::to_string(catalogue.count()) + ", id " +
                         std::to_string(id));
            // For an id that is not in the catalogue (any id at all on an empty build),
            // GetTemplateName leaves both strings as they were, and GetSubTopicStr returns "".
            std::string topicStr = "caller's topic";
            std::string subTopicStr = "caller's sub-topic";
            catalogue.GetTemplateName(I16(id), topicStr, subTopicStr);
            EXPECT_EQ(topicStr, "caller's topic");
            EXPECT_EQ(subTopicStr, "caller's sub-topic");
            EXPECT_EQ(catalogue.GetSubTopicStr(I16(id)), "");
        }
    }
}

TEST_F(Catalogue, NoTemplateIdStandsInTwoTopicLists) {
    Build(kTen);
    std::set<int> ids;
    for (int i = 0; i < catalogue.count(); ++i) {
        if (catalogue.ID(I16(i)) != -1) {
            EXPECT_TRUE(ids.insert(catalogue.ID(I16(i))).second) << catalogue.ID(I16(i));
        }
    }
    EXPECT_EQ(ids.size(), 135u);
}

TEST_F(Catalogue, ATopicChosenTwiceIsListedTwice) {
    Build({3, 3});
    ExpectCatalogue(RowsOf({3, 3}));
    std::string topicStr;
    std::string subTopicStr;
    catalogue.GetTemplateName(1704, topicStr, subTopicStr);
    EXPECT_EQ(topicStr, "Infinite Cash Flows");
    EXPECT_EQ(subTopicStr, "Perpetuities: Solving for Discount Rate");
    // Topic 3 has 7 sub-topics, so its first copy fills entries 0 to 7. IndexOf finds 1704 there,
    // at entry 7, not in the second copy.
    EXPECT_EQ(IndexOf(1704), 7);
}

TEST_F(Catalogue, EntriesBeyondTwoHundredAreDroppedSilently) {
    // Eleven times the longest list (31 entries) would make 341.
    const std::vector<int> bonds(CTopic::MAX_TOPICS, 4);
    catalogue.InitFromTopic(Topics(bonds));
    Rows rows = RowsOf(bonds);
    ASSERT_EQ(rows.size(), 341u);
    // 200 = 6 × 31 + 14, so the sixth copy of topic 4 keeps only its header and 13 sub-topics
    // before the cut.
    rows.resize(static_cast<std::size_t>(CSubTopic::kMaxEntries));
    ExpectCatalogue(rows);
    EXPECT_EQ(catalogue.count(), 200);
    EXPECT_TRUE(dialogs.Shown().empty());
}

TEST_F(Catalogue, EachBuildStartsAfresh) {
    Build(kTen);
    // Each build replaces the last one rather than appending to it, and an empty choice leaves no
    // entries.
    Build({5});
    ExpectCatalogue(RowsOf({5}));
    Build({});
    EXPECT_EQ(catalogue.count(), 0);
    EXPECT_EQ(AdjustedCount(catalogue), 0);
}

TEST_F(Catalogue, TopicNumbersOutsideOneToTenAppendNothing) {
    // Numbers outside 1 to 10, the int16 extremes among them, add nothing and raise no dialog;
    // only topic 4 adds rows.
    Build({0, 11, -1, 4, 32767, -32768});
    ExpectCatalogue(RowsOf({4}));
    EXPECT_TRUE(dialogs.Shown().empty());
}

TEST_F(Catalogue, FurtherListsMatchTheirTable) {
    const Rows golden = ReadGolden("further.tsv");
    ASSERT_EQ(golden.size(), 108u);
    Rows listed;
    // Flattens the ten static lists in order, using each list's header as the row's group so the
    // rows compare with further.tsv.
    for (const CatalogueList& list : CSubTopic::FurtherLists()) {
        for (const CatalogueEntry& entry : list.subTopics) {
            listed.push_back(
                {std::string(list.header), entry.id, entry.level, std::string(entry.title)});
        }
    }
    EXPECT_EQ(CSubTopic::FurtherLists().size(), 10u);
    ASSERT_EQ(listed.size(), golden.size());
    for (std::size_t i = 0; i < golden.size(); ++i) {
        SCOPED_TRACE("row " + std::to_string(i) + ", id " + std::to_string(golden[i].id));
        EXPECT_EQ(listed[i].group, golden[i].group);
        EXPECT_EQ(listed[i].id, golden[i].id);
        EXPECT_EQ(listed[i].level, golden[i].level);
        EXPECT_EQ(listed[i].title, golden[i].title);
    }
}

TEST_F(Catalogue, NoTopicNumberSelectsTheFurtherLists) {
    std::set<int> topicIds;
    for (const Row& row : TopicRows()) {
        topicIds.insert(row.id);
    }
    Build(kTen);
    int onlyFurther = 0;
    for (const Row& row : ReadGolden("further.tsv")) {
        if (!topicIds.contains(row.id)) {
            SCOPED_TRACE(row.id);
            EXPECT_EQ(catalogue.GetSubTopicStr(I16(row.id)), "");
            ++onlyFurther;
        }
    }
    // Every id found only in further.tsv must be absent from the catalogue built from all ten
    // topics; there are 54 such ids.
    EXPECT_EQ(onlyFurther, 16 + 5 + 7 + 5 + 14 + 7);
}

class TopicChoice : public test::MarovinTest {};

TEST_F(TopicChoice, KeepsNumbersInOrderUpToMaxTopics) {
    CTopic topics;
    EXPECT_EQ(topics.count(), 0);
    // Eleven numbers, including a repeat and values outside 1 to 10, are each kept in the order
    // added.
    constexpr int kChosen[] = {7, 1, 10, 3, 3, 0, -5, 12, 2, 9, 4};
    static_assert(std::size(kChosen) == CTopic::MAX_TOPICS);
    for (int n : kChosen) {
        topics.Add(I16(n));
    }
    EXPECT_TRUE(dialogs.Shown().empty());
    ASSERT_EQ(topics.count(), CTopic::MAX_TOPICS);
    for (int i = 0; i < topics.count(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(topics.GetElement(I16(i)), kChosen[i]);
    }
}

TEST_F(TopicChoice, AFullChoiceRefusesANumberWithAMessage) {
    CTopic topics = Topics({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
    // A twelfth number is refused with one message box, and the numbers held stay as they were;
    // position 11 reads -1.
    topics.Add(6);
    const Message expected{"CTopic:  need to increase size of array (MAX_TOPICS)", kProgramTitle,
                           MsgButtons::Ok, MsgIcon::None};
    EXPECT_EQ(dialogs.Shown(), std::vector<Message>{expected});
    EXPECT_EQ(topics.count(), 11);
    EXPECT_EQ(topics.GetElement(10), 11);
    EXPECT_EQ(topics.GetElement(11), -1);
}

TEST_F(TopicChoice, PositionsOutsideTheNumbersHeldGiveMinusOne) {
    constexpr int kMin = std::numeric_limits<std::int16_t>::min();
    constexpr int kMax = std::numeric_limits<std::int16_t>::max();
    for (const CTopic& topics : {Topics({}), Topics({4, 2})}) {
        // Positions at or past count, and negative or extreme ones, read -1 both for an empty
        // choice and for {4, 2}.
        for (int bad : {int{topics.count()}, topics.count() + 1, -1, kMin, kMax}) {
            SCOPED_TRACE("count " + std::to_string(topics.count()) + ", position " +
                         std::to_string(bad));
            EXPECT_EQ(topics.GetElement(I16(bad)), -1);
        }
    }
    EXPECT_TRUE(dialogs.Shown().empty());
}

} // namespace
} // namespace marovin::catalogue_test
