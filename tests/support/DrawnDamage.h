#pragma once

// Damage drawn from a seed over a problem file the test wrote, and where the records it wrote
// still stand whole in what is left: the measure of "no whole record hidden, none cut" that the
// fake-template tests and the tests of the program's own records share.

#include "platform/Random.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace marovin::test {

// A file as written: its bytes, and where each record starts (0-based) and ends.
struct Written {
    std::string bytes;
    std::vector<std::size_t> from;
    std::vector<std::size_t> to;
};

inline void PutLong(std::string& bytes, std::size_t at, std::int32_t value) {
    if (at + 4 <= bytes.size()) {
        std::memcpy(bytes.data() + at, &value, 4);
    }
}

inline void Zero(std::string& b, std::size_t from, std::size_t to) {
    std::fill(b.begin() + static_cast<long>(from), b.begin() + static_cast<long>(to), '\0');
}

// Whether the written record k stands whole in `disk` at `at`: its bytes, its links aside.
inline bool StandsAt(const Written& w, std::size_t k, const std::string& disk, std::size_t at) {
    const std::size_t n = w.to[k] - w.from[k];
    if (at + n > disk.size()) {
        return false;
    }
    const std::string_view mine(w.bytes.data() + w.from[k], n);
    const std::string_view there(disk.data() + at, n);
    return mine.substr(0, 4) == there.substr(0, 4) && mine.substr(12) == there.substr(12);
}

// Every place a written record stands whole in `disk`, in file order: (position, record).
inline std::vector<std::pair<std::size_t, std::size_t>> WholeRecordsIn(const Written& w,
                                                                       const std::string& disk) {
    std::vector<std::pair<std::size_t, std::size_t>> found;
    for (std::size_t k = 0; k < w.from.size(); ++k) {
        const std::string_view body(w.bytes.data() + w.from[k] + 12, w.to[k] - w.from[k] - 12);
        for (std::size_t at = disk.find(body, 12); at != std::string::npos;
             at = disk.find(body, at + 1)) {
            if (StandsAt(w, k, disk, at - 12)) {
                found.emplace_back(at - 12, k);
            }
        }
    }
    std::sort(found.begin(), found.end());
    return found;
}

inline std::size_t Draw(std::size_t n) {
    return n == 0 ? 0 : static_cast<std::size_t>(DrawDouble(static_cast<double>(n)));
}

// One to three damage operations drawn from the seed, and what they were.
inline std::string Damaged(const Written& w, std::uint32_t seed, std::string& ops) {
    SeedRandom(seed);
    std::string b = w.bytes;
    const std::size_t count = 1 + Draw(3);
    for (std::size_t i = 0; i < count && !b.empty(); ++i) {
        const std::size_t kind = Draw(11);
        const std::size_t at = Draw(b.size());
        const std::size_t k = Draw(w.from.size());
        const std::size_t n = 1 + Draw(24);
        ops += std::to_string(kind) + "@" + std::to_string(at) + " ";
        switch (kind) {
        case 0: // a bit flipped
            b[at] = static_cast<char>(b[at] ^ (1 << Draw(8)));
            break;
        case 1: // a span zeroed
            Zero(b, at, std::min(b.size(), at + n));
            break;
        case 2: // a link
            PutLong(b, w.from[k] + 8, static_cast<std::int32_t>(Draw(b.size() + 20)) - 1);
            break;
        case 3: // a back link
            PutLong(b, w.from[k] + 4, static_cast<std::int32_t>(Draw(b.size() + 20)) - 1);
            break;
        case 4: // cut short
            b.resize(at);
            break;
        case 5: // a tail of drawn bytes
            for (std::size_t j = 0; j < n; ++j) {
                b += static_cast<char>(Draw(256));
            }
            break;
        case 6: // a span repeated
            b.insert(at, b.substr(at, n));
            break;
        case 7: // a span dropped
            b.erase(at, std::min<std::size_t>(n % 4 + 1, b.size() - at));
            break;
        case 8: // a link just after an end mark
            if (const std::size_t mark = b.find('@', at); mark != std::string::npos) {
                PutLong(b, w.from[k] + 8, static_cast<std::int32_t>(mark + 2));
            }
            break;
        case 9: // an end mark
            if (w.to[k] <= b.size()) {
                b[w.to[k] - 1] = '!';
            }
            break;
        default: // a header byte
            if (w.from[k] + 16 <= b.size()) {
                b[w.from[k] + Draw(16)] = static_cast<char>(Draw(256));
            }
            break;
        }
    }
    return b;
}

} // namespace marovin::test
