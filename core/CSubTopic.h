#pragma once

// The sub-topic catalogue: what a student can choose and in which order. InitFromTopic rebuilds
// it from the chosen topics (a CTopic), appending each topic's fixed list: a header entry
// (template id -1, level 0, the topic title), then its sub-topics with their template ids and
// difficulty levels. The sub-topic window lists the entries, colours them by LevelColor and
// builds the problem set from the ids; the test summary names problems by GetTemplateName.
// Between rebuilds the catalogue does not change.

#include "core/CTopic.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace marovin {

// One sub-topic of a fixed list.
struct CatalogueEntry {
    std::int16_t id;
    std::int16_t level;
    std::string_view title;
};

// A fixed list: its header title, then its sub-topics in catalogue order.
struct CatalogueList {
    std::string_view header;
    std::span<const CatalogueEntry> subTopics;
};

class CSubTopic {
public:
    static constexpr std::int16_t kMaxEntries = 200;

    // Entries in use, headers included.
    std::int16_t count() const { return m_count; }
    // Starts empty, then appends the list of each topic number 1 to 10 in the order given;
    // other numbers append nothing. Entries beyond kMaxEntries are dropped without a word.
    void InitFromTopic(const CTopic& topicClass);

    // By entry, headers counted; outside 0 .. count - 1 they give "", -1, -1 and 0.
    std::string Name(std::int16_t element) const;
    std::int16_t ID(std::int16_t element) const;
    std::int16_t level(std::int16_t element) const;
    // Green for levels 0, 1, 4 and 5 (headers too), yellow for 2, red for 3; 0x00BBGGRR.
    std::int32_t LevelColor(std::int16_t element) const;
    // By sub-topic, headers skipped: the position of its check box in the sub-topic window.
    // -1 outside the sub-topics in use.
    std::int16_t LevelAdjusted(std::int16_t element) const;

    // The title of the first entry with this id; "" when there is none.
    std::string GetSubTopicStr(std::int16_t templateId) const;
    // The title of the first entry with this id and of the header above it. An id not in the
    // catalogue leaves both strings as the caller gave them.
    void GetTemplateName(std::int16_t templateId, std::string& topicStr,
                         std::string& subTopicStr) const;

    // Topic n's list at n - 1.
    static std::span<const CatalogueList> TopicLists();
    // Lists in the same form that no topic number selects: the only catalogue titles of the
    // term-structure, mortgage and embedded-option templates, for problems met in a reviewed
    // problem file.
    static std::span<const CatalogueList> FurtherLists();

private:
    void PushSubTopic(std::int16_t level, std::int16_t templateId, std::string_view title);
    void AppendTopic(std::int16_t topic);
    void RebuildAdjustedLevels();
    bool InUse(std::int16_t element) const { return element >= 0 && element < m_count; }

    std::array<std::string, kMaxEntries> m_titles;
    std::array<std::int16_t, kMaxEntries> m_ids{};
    std::array<std::int16_t, kMaxEntries> m_levels{};
    std::array<std::int16_t, kMaxEntries> m_adjustedLevels{};
    std::int16_t m_count = 0;
    std::int16_t m_adjustedCount = 0;
};

} // namespace marovin
