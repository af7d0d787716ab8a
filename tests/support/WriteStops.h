// What the disk holds when the program stops during one of a run of writes to a file: the writes
// before it, and that one cut short. Shared by the interruption tests and the fuzz target, so
// that both judge a file by the same model of a stop.
#pragma once

#include "platform/BinaryFile.h"

#include <algorithm>
#include <cstddef>
#include <set>
#include <string>
#include <vector>

namespace marovin::test {

// Calls `visit(k, cut, length, disk)` for write k stopped after `cut` of its `length` bytes, over
// a disk that held `before`. A pointer or letter changed in place (eight bytes or fewer within
// the file, in one sector of the disk and one page of the system's cache) is written whole or not
// at all; a cut back happens or not. Other writes stop before their first byte, in their middle
// and after their last, and with `everyEdge` also after their first and before their last.
template <class Visit>
void ForEachStop(const std::string& before, const std::vector<BinaryFile::WriteEvent>& writes,
                 bool everyEdge, Visit visit) {
    std::string prior = before; // the disk once the writes before the one at hand are done
    for (std::size_t k = 0; k < writes.size(); ++k) {
        const BinaryFile::WriteEvent& e = writes[k];
        const auto at = static_cast<std::size_t>(e.offset);
        const std::size_t length = e.bytes.size();
        const bool inPlace = !e.cut && at + length <= prior.size() && length <= 8;
        std::set<std::size_t> cuts = {0, length};
        if (!e.cut && !inPlace) {
            cuts.insert(length / 2);
            if (everyEdge) {
                cuts.insert({1, length - 1});
            }
        }
        for (const std::size_t cut : cuts) {
            std::string disk = prior;
            if (e.cut) {
                disk.resize(std::min(disk.size(), at));
            } else {
                if (disk.size() < at + cut) {
                    disk.resize(at + cut, '\0');
                }
                disk.replace(at, cut, e.bytes, 0, cut);
            }
            if (cut == length) {
                prior = disk;
            }
            visit(k, cut, length, disk);
        }
    }
}

} // namespace marovin::test
