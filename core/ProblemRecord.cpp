#include "core/ProblemRecord.h"

#include "core/TemplateClass.h"

#include <algorithm>
#include <cstring>
#include <sstream>

namespace marovin::record {
namespace {

// The class codes a record may begin with. Split once: the check of a file asks for every record.
const std::vector<std::string>& ClassCodes() {
    static const std::vector<std::string> codes = [] {
        std::vector<std::string> words;
        std::istringstream list(TemplateNameList());
        for (std::string word; list >> word;) {
            words.push_back(word);
        }
        return words;
    }();
    return codes;
}

} // namespace

bool IsClassCode(const std::string& code) {
    const std::vector<std::string>& codes = ClassCodes();
    return code.size() == 3 && std::find(codes.begin(), codes.end(), code) != codes.end();
}

bool FitsSomeCode(std::string_view letters, std::size_t from) {
    return std::any_of(ClassCodes().begin(), ClassCodes().end(), [&](const std::string& code) {
        return code.size() >= from + letters.size() &&
               code.compare(from, letters.size(), letters) == 0;
    });
}

bool BeginsRecordAfter(std::string_view bytes, std::int32_t last) {
    char pointer[4];
    std::memcpy(pointer, &last, 4); // little-endian, as the format
    const std::size_t n = std::min<std::size_t>(bytes.size(), 8);
    if (n == 0) {
        return false;
    }
    if (!FitsSomeCode(bytes.substr(0, std::min<std::size_t>(n, 3)), 0)) {
        return false;
    }
    if (n >= 4 && bytes[3] != '#') {
        return false;
    }
    for (std::size_t i = 4; i < n; ++i) {
        if (bytes[i] != pointer[i - 4]) {
            return false;
        }
    }
    return true;
}

std::int64_t UnlinkedStart(BinaryFile& file, std::int32_t last, std::int64_t size) {
    // Read in pieces that overlap by a header, so that a hostile file of any size costs memory
    // of one piece.
    constexpr std::int64_t kPiece = 65536;
    constexpr std::int64_t kOverlap = 9;
    std::int64_t from = std::int64_t{last} + kHeaderBytes; // 1-based, after the record's header
    while (from <= size) {
        file.Seek(from - 1);
        const std::string piece = file.Read(
            static_cast<std::size_t>(std::min<std::int64_t>(kPiece + kOverlap, size - from + 1)));
        if (piece.empty()) {
            break;
        }
        const std::string_view bytes(piece);
        const std::size_t stop = std::min<std::size_t>(piece.size(), kPiece);
        for (std::size_t i = 1; i <= stop && i < piece.size(); ++i) {
            // Bytes that reach the end of the file may be cut short; others must hold a header.
            const std::string_view rest = bytes.substr(i);
            const bool atEnd = from + static_cast<std::int64_t>(piece.size()) > size;
            if (bytes[i - 1] == kEndMark && (atEnd || rest.size() >= 8) &&
                BeginsRecordAfter(rest, last)) {
                return from + static_cast<std::int64_t>(i);
            }
        }
        from += static_cast<std::int64_t>(stop);
    }
    return size + 1;
}

std::vector<TailRecord> WholeRecordsAfter(BinaryFile& file, std::int32_t last, std::int64_t from,
                                          std::int64_t size) {
    std::vector<TailRecord> records;
    std::int64_t q = from;
    std::int32_t prevExpected = last;
    while (q <= size && q <= std::numeric_limits<std::int32_t>::max() &&
           records.size() < static_cast<std::size_t>(kLongestChain)) {
        file.Seek(q - 1);
        const std::string code = file.Read(4);
        if (code.size() < 4 || code[3] != '#' || !IsClassCode(code.substr(0, 3))) {
            break;
        }
        const std::int32_t prev = file.GetLong();
        const std::int32_t next = file.GetLong();
        file.GetInteger(); // problem number
        file.GetInteger(); // template id
        const std::int64_t headerEnd = file.Tell();
        if (file.PastEnd() || prev != prevExpected) {
            break;
        }
        // A next pointer past the file's end is a link made to a record whose bytes the stop
        // kept from the disk: the record itself ends where the file does.
        const std::int64_t end = next == -1 || next > size
                                     ? UnlinkedStart(file, static_cast<std::int32_t>(q), size)
                                     : next;
        if (end <= headerEnd + 1 || end > size + 1) {
            break;
        }
        file.Seek(end - 2);
        if (file.GetByte() != kEndMark) {
            break;
        }
        records.push_back({static_cast<std::int32_t>(q), next, end});
        prevExpected = static_cast<std::int32_t>(q);
        q = end;
    }
    return records;
}

bool UncommittedFirstRecord(BinaryFile& file, std::int64_t size) {
    file.Seek(0);
    const std::string head = file.Read(static_cast<std::size_t>(std::min<std::int64_t>(size, 8)));
    if (head.empty() || head[0] != kUncommitted) {
        return false;
    }
    if (!FitsSomeCode(std::string_view(head).substr(1, 2), 1) ||
        (head.size() > 3 && head[3] != '#')) {
        return false;
    }
    for (std::size_t i = 4; i < std::min<std::size_t>(head.size(), 8); ++i) {
        if (static_cast<unsigned char>(head[i]) != 0xFF) {
            return false;
        }
    }
    return true;
}

} // namespace marovin::record
