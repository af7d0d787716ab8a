#pragma once

// The problem set: the template ids of the problems a student works through, in order, with a
// cursor that wraps at both ends. Built from the chosen sub-topics (each id as often as its
// count) or from the records of a reviewed problem file. It holds ids only.

#include <cstdint>
#include <vector>

namespace marovin {

class CTemplate {
public:
    // Counts are 16-bit, and the capacity grows in steps of ten.
    static constexpr std::int16_t kMaxIds = 32760;

    // Appends an id; the cursor stays. A full set refuses the id with a message.
    void AddTemplate(std::int16_t templateId);
    // Forward and back, wrapping; on an empty set the cursor stays at -1.
    void NextTemplate();
    void PrevTemplate();
    // The id at the cursor; -1 while the set is empty or no NextTemplate has placed the cursor.
    std::int16_t ID() const;
    std::int16_t count() const { return static_cast<std::int16_t>(m_ids.size()); }
    bool IsLastTemplate() const;
    // The id at a 0-based position; a position outside the set shows an error box and gives -1.
    std::int16_t GetTemplateID(std::int16_t idx) const;
    // Appends this set's ids to `objToModify` and moves its cursor as far as this one.
    void Copy(CTemplate& objToModify) const;

    std::int16_t cursor() const { return m_cursor; }
    std::int16_t capacity() const { return m_capacity; }

private:
    std::vector<std::int16_t> m_ids;
    std::int16_t m_cursor = -1;
    std::int16_t m_capacity = 10;
};

} // namespace marovin
