/*
 * Keeps the catalogue in four parallel fixed arrays indexed by entry. InitFromTopic resets the
 * count, appends each chosen topic's header and sub-topics through AppendTopic and PushSubTopic,
 * then has RebuildAdjustedLevels copy the sub-topic levels into a header-free array. The lookups
 * read only slots below the count, so titles left past it by an earlier, longer build are never
 * returned.
 */
#include "core/CSubTopic.h"

#include <cstddef>

namespace marovin {
namespace c_sub_topic {
namespace {

// Template id that marks a header; GetTemplateName walks back to the nearest one to find a
// sub-topic's topic.
constexpr std::int16_t kHeaderId = -1;

// In 0x00BBGGRR order 0x0000FF is red, and 0x00FFFF, red plus green, is yellow.
constexpr std::int32_t kGreen = 0x00FF00;
constexpr std::int32_t kYellow = 0x00FFFF;
constexpr std::int32_t kRed = 0x0000FF;

std::size_t Slot(std::int16_t element) {
    return static_cast<std::size_t>(element);
}

} // namespace
} // namespace c_sub_topic

void CSubTopic::InitFromTopic(const CTopic& topicClass) {
    m_count = 0;
    for (std::int16_t p = 0; p < topicClass.count(); ++p) {
        AppendTopic(topicClass.GetElement(p));
    }
    // Must run after all appends, because the header-free levels are derived from the finished
    // entries; stale levels past the new adjusted count are ignored.
    RebuildAdjustedLevels();
}

void CSubTopic::PushSubTopic(std::int16_t level, std::int16_t templateId, std::string_view title) {
    if (m_count >= kMaxEntries) {
        return;
    }
    m_titles[c_sub_topic::Slot(m_count)] = title;
    m_ids[c_sub_topic::Slot(m_count)] = templateId;
    m_levels[c_sub_topic::Slot(m_count)] = level;
    ++m_count;
}

void CSubTopic::AppendTopic(std::int16_t topic) {
    const std::span<const CatalogueList> lists = TopicLists();
    // Topic numbers are 1-based, so topic 4 reads lists[3] and anything above the list count
    // appends nothing.
    if (topic < 1 || static_cast<std::size_t>(topic) > lists.size()) {
        return;
    }
    const CatalogueList& list = lists[static_cast<std::size_t>(topic - 1)];
    PushSubTopic(0, c_sub_topic::kHeaderId, list.header);
    for (const CatalogueEntry& entry : list.subTopics) {
        PushSubTopic(entry.level, entry.id, entry.title);
    }
}

void CSubTopic::RebuildAdjustedLevels() {
    m_adjustedCount = 0;
    for (std::int16_t i = 0; i < m_count; ++i) {
        // With all ten topics chosen once, 145 entries become 135 sub-topics here.
        if (m_ids[c_sub_topic::Slot(i)] != c_sub_topic::kHeaderId) {
            m_adjustedLevels[c_sub_topic::Slot(m_adjustedCount)] = m_levels[c_sub_topic::Slot(i)];
            ++m_adjustedCount;
        }
    }
}

std::string CSubTopic::Name(std::int16_t element) const {
    return InUse(element) ? m_titles[c_sub_topic::Slot(element)] : std::string();
}

std::int16_t CSubTopic::ID(std::int16_t element) const {
    return InUse(element) ? m_ids[c_sub_topic::Slot(element)] : std::int16_t{-1};
}

std::int16_t CSubTopic::level(std::int16_t element) const {
    return InUse(element) ? m_levels[c_sub_topic::Slot(element)] : std::int16_t{-1};
}

std::int32_t CSubTopic::LevelColor(std::int16_t element) const {
    if (!InUse(element)) {
        return 0;
    }
    switch (m_levels[c_sub_topic::Slot(element)]) {
    case 2:
        return c_sub_topic::kYellow;
    case 3:
        return c_sub_topic::kRed;
    default:
        return c_sub_topic::kGreen;
    }
}

std::int16_t CSubTopic::LevelAdjusted(std::int16_t element) const {
    if (element < 0 || element >= m_adjustedCount) {
        return -1;
    }
    return m_adjustedLevels[c_sub_topic::Slot(element)];
}

std::string CSubTopic::GetSubTopicStr(std::int16_t templateId) const {
    for (std::int16_t i = 0; i < m_count; ++i) {
        if (m_ids[c_sub_topic::Slot(i)] == templateId) {
            return m_titles[c_sub_topic::Slot(i)];
        }
    }
    return {};
}

void CSubTopic::GetTemplateName(std::int16_t templateId, std::string& topicStr,
                                std::string& subTopicStr) const {
    // Linear search for the first entry with this id; found ends equal to m_count when there is
    // none.
    std::int16_t found = 0;
    while (found < m_count && m_ids[c_sub_topic::Slot(found)] != templateId) {
        ++found;
    }
    if (found >= m_count) {
        return;
    }
    subTopicStr = m_titles[c_sub_topic::Slot(found)];
    // Every list starts with its header, so the walk always ends on one; should it not, the
    // caller's topic title is left as it was.
    for (std::int16_t i = found; i >= 0; --i) {
        if (m_ids[c_sub_topic::Slot(i)] == c_sub_topic::kHeaderId) {
            topicStr = m_titles[c_sub_topic::Slot(i)];
            return;
        }
    }
}

} // namespace marovin
