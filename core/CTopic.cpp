/*
 * Keeps ticked topic numbers in a fixed array filled from the front; m_count marks the next free
 * slot.
 */
#include "core/CTopic.h"

#include "platform/Dialogs.h"

#include <cstddef>

namespace marovin {

void CTopic::Add(std::int16_t topic) {
    if (m_count >= MAX_TOPICS) {
        MsgBox("CTopic:  need to increase size of array (MAX_TOPICS)");
        return;
    }
    // The slot is written before counting, so GetElement never reads an unfilled slot.
    m_topics[static_cast<std::size_t>(m_count)] = topic;
    ++m_count;
}

std::int16_t CTopic::GetElement(std::int16_t element) const {
    if (element < 0 || element >= m_count) {
        return -1;
    }
    return m_topics[static_cast<std::size_t>(element)];
}

} // namespace marovin
