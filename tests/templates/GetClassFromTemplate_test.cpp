/*
 * Checks the template factory: for each id it must either return a new object whose Name() is the
 * id's family class code, or return null and show exactly one dialog with the no-class message.
 * CodeFor maps ids to family codes through inclusive ranges, and kBuilt lists the families
 * expected to be served. The catalogue tests walk both CSubTopic list sets and check that
 * IsTemplateServed and ServedTemplateIds agree with the factory without showing any dialog. Each
 * case clears the recorded dialogs first, so counts refer to one call.
 */
#include "templates/GetClassFromTemplate.h"

#include "core/CSubTopic.h"
#include "support/MarovinTest.h"

#include <algorithm>
#include <map>
#include <set>

namespace marovin::getclassfromtemplate_test {
namespace {

using TemplateFactory = test::MarovinTest;

// Compared character for character with the dialog text, double space included.
constexpr const char* kNoClass = "GetClassFromTemplate:  No class exists for this template";

// Which class code serves which ids, as the template families divide them.
std::string CodeFor(int id) {
    struct Range {
        int first;
        int last;
        const char* code;
    };
    // Ranges are inclusive and tried in order, first match winning: 1705 misses DCF's 1703–1704
    // and lands in 1705–1706, giving "SV1"; 17202 is a one-id range.
    constexpr Range kRanges[] = {{1000, 1007, "BV1"},   {1100, 1107, "BV1"}, {1200, 1213, "BV1"},
                                 {1300, 1315, "IR1"},   {1400, 1406, "AL3"}, {1410, 1414, "AL3"},
                                 {1420, 1424, "AL3"},   {1430, 1436, "AL3"}, {1500, 1506, "DCF"},
                                 {1600, 1613, "DCF"},   {1700, 1701, "DCF"}, {1703, 1704, "DCF"},
                                 {17202, 17202, "DCF"}, {1705, 1706, "SV1"}, {2100, 2113, "SV1"},
                                 {1800, 1813, "AL4"},   {2000, 2008, "CAP"}, {2200, 2212, "PD1"},
                                 {2300, 2313, "CC1"},   {2400, 2414, "PV1"}, {2500, 2511, "FSA"}};
    for (const Range& r : kRanges) {
        if (id >= r.first && id <= r.last) {
            return r.code;
        }
    }
    // The empty string means no family; the catalogue test asserts that no catalogue id reaches
    // it.
    return "";
}

// The families whose classes are part of the program so far.
const std::set<std::string> kBuilt = {"AL3", "AL4", "BV1", "CAP", "CC1", "DCF",
                                      "FSA", "IR1", "PD1", "PV1", "SV1"};

TEST_F(TemplateFactory, IdsThatNoClassServesGiveNoObjectAndTheMessage) {
    // Each id sits just outside a range edge, such as 1008 after 1000–1007 or 1702 in the gap
    // between 1701 and 1703, plus 0 and negative input.
    for (int id :
         {999, 1008, 1099, 1108, 1199, 1214, 1702, 1707, 1899, 2009, 2512, 17201, 17203, 0, -1}) {
        SCOPED_TRACE(id);
        // Clearing here makes the size check count only the dialog from this one call.
        dialogs.Clear();
        EXPECT_EQ(GetClassFromTemplate(static_cast<std::int16_t>(id)), nullptr);
        ASSERT_EQ(dialogs.Shown().size(), 1u);
        EXPECT_EQ(dialogs.Shown()[0],
                  (Message{kNoClass, "Marovin", MsgButtons::Ok, MsgIcon::None}));
    }
}

TEST_F(TemplateFactory, EveryCatalogueIdGetsTheClassOfItsFamily) {
    std::set<int> ids;
    // Collecting into a set checks an id once even when several lists hold it.
    for (const auto& lists : {CSubTopic::TopicLists(), CSubTopic::FurtherLists()}) {
        for (const CatalogueList& list : lists) {
            for (const CatalogueEntry& entry : list.subTopics) {
                ids.insert(entry.id);
            }
        }
    }
    for (int id : ids) {
        SCOPED_TRACE(id);
        dialogs.Clear();
        const std::string code = CodeFor(id);
        ASSERT_NE(code, "") << "a catalogue id outside every family";
        const auto object = GetClassFromTemplate(static_cast<std::int16_t>(id));
        if (kBuilt.count(code)) {
            ASSERT_NE(object, nullptr);
            EXPECT_EQ(object->Name(), code);
            EXPECT_NE(TemplateNameList().find(object->Name()), std::string::npos);
            EXPECT_TRUE(dialogs.Shown().empty());
        } else {
            EXPECT_EQ(object, nullptr);
            EXPECT_EQ(dialogs.Texts(), std::vector<std::string>{kNoClass});
        }
        // The quiet question agrees, and says nothing.
        dialogs.Clear();
        // IsTemplateServed must give the same verdict as the factory while showing no dialog.
        EXPECT_EQ(IsTemplateServed(static_cast<std::int16_t>(id)), kBuilt.count(code) > 0);
        EXPECT_TRUE(dialogs.Shown().empty());
    }
}

TEST_F(TemplateFactory, TheServedIdsAreTheIdsWithAClassInAscendingOrder) {
    const std::vector<std::int16_t> served = ServedTemplateIds();
    // Each term is one family's id count from kRanges, for example BV1 8+8+14=30 and DCF
    // 7+14+2+2+1=26, for 189 in all.
    EXPECT_EQ(served.size(), 30u + 16u + 26u + 16u + 9u + 15u + 14u + 13u + 14u + 12u + 24u);
    EXPECT_TRUE(std::ranges::is_sorted(served));
    EXPECT_EQ(std::set<std::int16_t>(served.begin(), served.end()).size(), served.size());
    for (const std::int16_t id : served) {
        SCOPED_TRACE(id);
        const auto object = GetClassFromTemplate(id);
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(object->Name(), CodeFor(id));
    }
    // Beside each served id: another served id, or no class at all.
    for (const std::int16_t id : served) {
        // This checks that the served list has no gaps: a neighbour yields an object exactly when
        // it is itself in the served list.
        for (const int beside : {id - 1, id + 1}) {
            const auto near = static_cast<std::int16_t>(beside);
            const bool made = GetClassFromTemplate(near) != nullptr;
            EXPECT_EQ(made, std::ranges::find(served, near) != served.end()) << beside;
        }
    }
}

// Every id of the catalogue, the topic lists and the further lists alike, yields its problems.
TEST_F(TemplateFactory, EveryIdOfTheCatalogueHasAClass) {
    const std::vector<std::int16_t> served = ServedTemplateIds();
    int count = 0;
    for (const auto& lists : {CSubTopic::TopicLists(), CSubTopic::FurtherLists()}) {
        for (const CatalogueList& list : lists) {
            for (const CatalogueEntry& entry : list.subTopics) {
                SCOPED_TRACE(entry.id);
                EXPECT_TRUE(IsTemplateServed(entry.id)) << "a catalogue id without a class";
                EXPECT_NE(std::ranges::find(served, entry.id), served.end());
                ++count;
            }
        }
    }
    // The lower bound keeps the loop from passing vacuously on empty catalogue lists.
    EXPECT_GT(count, 100);
    EXPECT_TRUE(dialogs.Shown().empty());
}

// Two calls for one id must give distinct objects. The factory leaves the template id at 0, which
// is why callers call setTemplateId themselves.
TEST_F(TemplateFactory, EachCallMakesANewObjectWithNothingAssigned) {
    const auto a = GetClassFromTemplate(17202);
    const auto b = GetClassFromTemplate(17202);
    ASSERT_NE(a, nullptr);
    EXPECT_NE(a.get(), b.get());
    EXPECT_EQ(a->templateId(), 0);
    EXPECT_EQ(a->numAns(), 4);
}

} // namespace
} // namespace marovin::getclassfromtemplate_test
