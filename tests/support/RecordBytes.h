#pragma once

// Problem-file bytes built from the format itself, for tests that check what was written: the
// little-endian numbers, and the answer-marker block (per option the right and wrong markers,
// the selection and the boldness as Integers -1 or 0 and the text colour as a Double; then the
// three result labels).

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace marovin::test {

inline std::string Int16Bytes(std::int16_t v) {
    const auto u = static_cast<std::uint16_t>(v);
    return {static_cast<char>(u & 0xFF), static_cast<char>(u >> 8)};
}

inline std::string Int32Bytes(std::int32_t v) {
    const auto u = static_cast<std::uint32_t>(v);
    std::string s;
    for (int k = 0; k < 4; ++k) {
        s += static_cast<char>((u >> (8 * k)) & 0xFF);
    }
    return s;
}

inline std::string DoubleBytes(double v) {
    std::uint64_t u = 0;
    std::memcpy(&u, &v, sizeof u);
    std::string s;
    for (int k = 0; k < 8; ++k) {
        s += static_cast<char>((u >> (8 * k)) & 0xFF);
    }
    return s;
}

inline std::string FlagBytes(bool on) {
    return Int16Bytes(on ? std::int16_t{-1} : std::int16_t{0});
}

// An option of the answer area as the block stores it.
struct MarkedOption {
    bool right = false;
    bool wrong = false;
    bool selected = false;
    bool bold = false;
    double colour = 0.0;
};

// The grey of an answer found wrong, 0x00BBGGRR.
inline constexpr double kGreyValue = 128 + 128 * 256 + 128 * 65536;

inline std::string MarkerBlock(const std::vector<MarkedOption>& options, bool correct,
                               bool incorrect, bool timesUp = false) {
    std::string block;
    for (const MarkedOption& o : options) {
        block += FlagBytes(o.right) + FlagBytes(o.wrong) + FlagBytes(o.selected) +
                 FlagBytes(o.bold) + DoubleBytes(o.colour);
    }
    return block + FlagBytes(correct) + FlagBytes(incorrect) + FlagBytes(timesUp);
}

} // namespace marovin::test
