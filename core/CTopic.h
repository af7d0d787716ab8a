#pragma once

// The topic numbers (1 to 10) that the student ticked in the topic window, in box order. The
// topic window makes a new one each time it collects its boxes; the sub-topic catalogue reads
// it through count and GetElement when it is rebuilt. Nothing removes a number once added.

#include <array>
#include <cstdint>

namespace marovin {

class CTopic {
public:
    // One more than the topic window offers, so the limit is never met in use.
    static constexpr std::int16_t MAX_TOPICS = 11;

    // A full object refuses the number with a message.
    void Add(std::int16_t topic);
    std::int16_t count() const { return m_count; }
    // The number at a 0-based position; -1 outside 0 .. count - 1.
    std::int16_t GetElement(std::int16_t element) const;

private:
    std::array<std::int16_t, MAX_TOPICS> m_topics{};
    std::int16_t m_count = 0;
};

} // namespace marovin
