#include "core/ProblemRecord.h"

#include "core/TemplateClass.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <sstream>

namespace marovin::record {
namespace problem_record {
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

// Which bytes begin a class code: most "#" bytes of a file end a text, and the search for records
// by their bytes tells each from a record's code at its first letter.
const std::array<bool, 256>& FirstLetters() {
    static const std::array<bool, 256> first = [] {
        std::array<bool, 256> letters{};
        for (const std::string& code : ClassCodes()) {
            letters[static_cast<unsigned char>(code.front())] = true;
        }
        return letters;
    }();
    return first;
}

constexpr std::int64_t kPiece = 65536;
// What a header far from the bytes held is read with.
constexpr std::int64_t kHeadPiece = 4096;

// A class code, or one with a single letter changed.
bool NearlyAClassCode(std::string_view letters) {
    return std::any_of(ClassCodes().begin(), ClassCodes().end(), [&](const std::string& code) {
        int differ = 0;
        for (std::size_t i = 0; i < 3; ++i) {
            differ += letters[i] != code[i] ? 1 : 0;
        }
        return differ <= 1;
    });
}

} // namespace
} // namespace problem_record

bool IsClassCode(std::string_view code) {
    const std::vector<std::string>& codes = problem_record::ClassCodes();
    return code.size() == 3 &&
           problem_record::FirstLetters()[static_cast<unsigned char>(code[0])] &&
           std::find(codes.begin(), codes.end(), code) != codes.end();
}

bool FitsSomeCode(std::string_view letters, std::size_t from) {
    return std::any_of(problem_record::ClassCodes().begin(), problem_record::ClassCodes().end(),
                       [&](const std::string& code) {
                           return code.size() >= from + letters.size() &&
                                  code.compare(from, letters.size(), letters) == 0;
                       });
}

std::string CodeEndingIn(std::string_view letters) {
    std::string found;
    for (const std::string& code : problem_record::ClassCodes()) {
        if (code.size() == 3 && code.compare(1, 2, letters) == 0) {
            if (!found.empty()) {
                return {};
            }
            found = code;
        }
    }
    return found;
}

std::int32_t LongAt(std::string_view bytes) {
    std::int32_t value = 0;
    std::memcpy(&value, bytes.data(), 4); // little-endian, as the format
    return value;
}

std::int16_t IntegerAt(std::string_view bytes) {
    std::int16_t value = 0;
    std::memcpy(&value, bytes.data(), 2);
    return value;
}

bool BeginsRecordAfter(std::string_view bytes, std::int32_t last) {
    const std::size_t n = std::min<std::size_t>(bytes.size(), 8);
    if (n == 0) {
        return false;
    }
    bytes = bytes.substr(0, n);
    char pointer[4];
    std::memcpy(pointer, &last, 4);
    const bool codeFits =
        FitsSomeCode(bytes.substr(0, std::min<std::size_t>(n, 3)), 0) && (n < 4 || bytes[3] == '#');
    const bool pointsBack = n <= 4 || bytes.substr(4) == std::string_view(pointer, n - 4);
    if (codeFits && pointsBack) {
        return true;
    }
    // One damaged field of a whole header: the others still tell. (A back link alone would not:
    // a small position reads as the Integers 1 and 0 of many a template block.)
    if (n < 8 || bytes[3] != '#') {
        return false;
    }
    return (pointsBack && problem_record::NearlyAClassCode(bytes.substr(0, 3))) ||
           (IsClassCode(bytes.substr(0, 3)) && LongAt(bytes.substr(4)) != -1);
}

FileWindow::FileWindow(BinaryFile& file) : m_File(file), m_Size(file.Size()) {}

std::string_view FileWindow::Bytes(std::int64_t pos, std::size_t n) {
    if (pos < 1 || pos > m_Size || n == 0) {
        return {};
    }
    n = static_cast<std::size_t>(
        std::min<std::int64_t>({static_cast<std::int64_t>(n), m_Size - pos + 1,
                                static_cast<std::int64_t>(problem_record::kPiece)}));
    const auto held = static_cast<std::int64_t>(m_Piece.size());
    if (pos < m_From || pos + static_cast<std::int64_t>(n) > m_From + held) {
        if (!m_Buffer) {
            m_Buffer = std::make_unique_for_overwrite<char[]>(
                static_cast<std::size_t>(problem_record::kPiece));
        }
        // A walk by the links reads a header far past what it holds with the bytes just around
        // it: the long record it passed over is not read. Near headers (short records) come
        // with a whole piece, which costs the system fewer reads.
        const bool farHeader = n < static_cast<std::size_t>(problem_record::kHeadPiece) &&
                               (pos < m_From || pos > m_From + held + problem_record::kHeadPiece);
        const std::int64_t want = std::min(
            farHeader ? problem_record::kHeadPiece : problem_record::kPiece, m_Size - pos + 1);
        m_File.Seek(pos - 1);
        m_Piece = std::string_view(m_Buffer.get(),
                                   m_File.ReadInto(m_Buffer.get(), static_cast<std::size_t>(want)));
        m_From = pos;
    }
    const auto offset = static_cast<std::size_t>(pos - m_From);
    return m_Piece.substr(std::min(offset, m_Piece.size()), n);
}

char FileWindow::Byte(std::int64_t pos) {
    const std::string_view b = Bytes(pos, 1);
    return b.empty() ? '\0' : b.front();
}

std::string_view FileWindow::Head(std::int64_t pos, std::int64_t to) {
    return Bytes(pos, static_cast<std::size_t>(std::min<std::int64_t>(8, to - pos)));
}

std::int64_t FileWindow::Find(char c, std::int64_t from, std::int64_t to) {
    while (from < to && from <= m_Size) {
        const auto held = static_cast<std::int64_t>(m_Piece.size());
        if (from < m_From || from >= m_From + held) {
            Bytes(from, static_cast<std::size_t>(problem_record::kPiece));
        }
        // What the piece holds from `from` on, up to `to`.
        const auto offset = static_cast<std::size_t>(from - m_From);
        const std::string_view piece = m_Piece.substr(
            std::min(offset, m_Piece.size()),
            static_cast<std::size_t>(std::min<std::int64_t>(to - from, problem_record::kPiece)));
        if (piece.empty()) {
            break;
        }
        if (const void* at = std::memchr(piece.data(), c, piece.size())) {
            return from + (static_cast<const char*>(at) - piece.data());
        }
        from += static_cast<std::int64_t>(piece.size());
    }
    return 0;
}

std::int64_t FileWindow::Find(std::string_view bytes, std::int64_t from, std::int64_t to) {
    const auto n = static_cast<std::int64_t>(bytes.size());
    while (n > 0 && from + n <= to && from + n - 1 <= m_Size) {
        if (from < m_From || from + n > m_From + static_cast<std::int64_t>(m_Piece.size())) {
            Bytes(from, static_cast<std::size_t>(problem_record::kPiece));
        }
        const std::int64_t offset = from - m_From;
        const std::int64_t held =
            std::min(static_cast<std::int64_t>(m_Piece.size()) - offset, to - from);
        if (held < n) {
            break;
        }
        const std::string_view piece =
            m_Piece.substr(static_cast<std::size_t>(offset), static_cast<std::size_t>(held));
        if (const std::size_t at = piece.find(bytes); at != std::string_view::npos) {
            return from + static_cast<std::int64_t>(at);
        }
        // The next piece begins where a match could still begin.
        from += held - n + 1;
    }
    return 0;
}

std::int64_t FileWindow::FindHeaderAfterEndMark(std::int64_t from, std::int64_t to) {
    // Every record's figures hold end-mark and "#" bytes by chance, so each is not judged alone:
    // sixteen places at a time are asked at once whether an end mark stands there and a "#" four
    // bytes on, and only those are judged.
    using Lanes = char __attribute__((vector_size(16)));
    Lanes endMarks;
    Lanes hashes;
    for (int k = 0; k < 16; ++k) {
        endMarks[k] = kEndMark;
        hashes[k] = '#';
    }
    const auto judged = [](const char* mark) {
        return mark[0] == kEndMark && mark[4] == '#' && IsClassCode(std::string_view(mark + 1, 3));
    };
    // The end mark stands at m, in [from - 1, to - 4): the header after it ends before `to`.
    for (std::int64_t m = std::max<std::int64_t>(from - 1, 1); m < to - 4;) {
        // What the piece holds from m on: a new piece is read only once the bytes held run out,
        // so that each byte is read once.
        if (Bytes(m, 5).size() < 5) {
            break;
        }
        const std::string_view piece = m_Piece.substr(static_cast<std::size_t>(m - m_From));
        const std::int64_t marks =
            std::min<std::int64_t>(static_cast<std::int64_t>(piece.size()) - 4, to - 4 - m);
        const char* d = piece.data();
        std::int64_t i = 0;
        for (; i + 16 <= marks; i += 16) {
            Lanes here;
            Lanes on;
            std::memcpy(&here, d + i, 16);
            std::memcpy(&on, d + i + 4, 16);
            const auto both = (here == endMarks) & (on == hashes);
            std::uint64_t halves[2];
            std::memcpy(halves, &both, 16);
            if ((halves[0] | halves[1]) == 0) {
                continue;
            }
            for (std::int64_t k = i; k < i + 16; ++k) {
                if (judged(d + k)) {
                    return m + k + 1;
                }
            }
        }
        for (; i < marks; ++i) {
            if (judged(d + i)) {
                return m + i + 1;
            }
        }
        m += marks;
    }
    return 0;
}

std::int64_t FileWindow::FindHeader(std::int64_t from, std::int64_t to) {
    // The "#" stands at h, in [from + 3, to - 1 + 1): its code's three letters before it.
    for (std::int64_t h = Find('#', std::max<std::int64_t>(from, 1) + 3, to); h != 0;
         h = Find('#', h + 1, to)) {
        // The piece Find read holds the "#" and, unless the "#" begins it, the code before it.
        const std::string_view code =
            h - 3 >= m_From ? m_Piece.substr(static_cast<std::size_t>(h - 3 - m_From), 3)
                            : Bytes(h - 3, 3);
        if (code.size() == 3 && IsClassCode(code)) {
            return h - 3;
        }
    }
    return 0;
}

std::int64_t RecordEnd(FileWindow& window, std::int32_t start, std::int64_t from, std::int64_t to) {
    std::int64_t end = 0;
    for (std::int64_t mark = window.Find(kEndMark, from, to); mark != 0;
         mark = window.Find(kEndMark, mark + 1, to)) {
        if (mark + 1 == to) {
            end = to;
            break;
        }
        if (BeginsRecordAfter(window.Head(mark + 1, to), start)) {
            end = mark + 1;
            break;
        }
    }
    // A whole header pointing back at the record, before any end mark: the record ends there,
    // its end mark lost (which stood after its head: the header begins after `from`).
    const std::int64_t limit = std::min(end != 0 ? end + 3 : to, to - 4);
    for (std::int64_t hash = window.Find('#', from + 4, limit); hash != 0;
         hash = window.Find('#', hash + 1, limit)) {
        const std::string_view header = window.Bytes(hash - 3, 8);
        if (header.size() == 8 && IsClassCode(header.substr(0, 3)) &&
            LongAt(header.substr(4)) == start) {
            return hash - 3;
        }
    }
    return end;
}

bool HeadInsideHead(std::string_view head) {
    // The code before each "#" begins inside the head.
    for (std::size_t hash = head.find('#', 4);
         hash != std::string_view::npos && hash - 3 < static_cast<std::size_t>(kHeaderAndId);
         hash = head.find('#', hash + 1)) {
        const std::string_view code = head.substr(hash - 3, 3);
        // Past the head, a class code's first letters are the id's bytes, and a served id's last
        // byte may be the first letter of another class's code (17202 ends in "C"): only the
        // head's own code tells a piece there. A first record whose first letter is not in yet
        // has its last two: the letter put in makes no piece of it, nor a record of one.
        const bool own = head[0] == kUncommitted ? code.substr(1) == head.substr(1, 2)
                                                 : code == head.substr(0, 3);
        if (IsClassCode(code) && (hash < static_cast<std::size_t>(kHeaderAndId) || own)) {
            return true;
        }
    }
    return false;
}

std::int64_t GapStart(FileWindow& window, std::int32_t at, std::int64_t next) {
    const std::int64_t from = std::int64_t{at} + kHeaderAndId;
    if (next <= from + 1) {
        return 0;
    }
    std::int64_t found = window.FindHeader(std::int64_t{at} + 1, next);
    if (found == 0 && window.Byte(next - 1) == kEndMark) {
        return 0;
    }
    const std::int64_t limit = found != 0 ? found : next;
    if (const std::int64_t lost = RecordEnd(window, at, from, limit); lost != 0 && lost < limit) {
        found = lost;
    }
    return found;
}

std::int64_t AfterLastEndMark(FileWindow& window, std::int64_t from, std::int64_t to) {
    std::int64_t last = 0;
    for (std::int64_t mark = window.Find(kEndMark, from, to); mark != 0;
         mark = window.Find(kEndMark, mark + 1, to)) {
        last = mark;
    }
    return last == 0 ? 0 : last + 1;
}

std::int64_t LastRecordEnd(FileWindow& window, std::int32_t start, std::int64_t link) {
    const std::int64_t from = std::int64_t{start} + kHeaderAndId;
    const std::int64_t size = window.Size();
    if (link > from && link <= size + 1 && window.Byte(link - 1) == kEndMark) {
        return link;
    }
    std::int64_t end = 0;
    std::int64_t last = 0;
    for (std::int64_t mark = window.Find(kEndMark, from, size + 1); mark != 0;
         mark = window.Find(kEndMark, mark + 1, size + 1)) {
        last = mark;
        const std::string_view head = window.Head(mark + 1, size + 1);
        if (mark == size ||
            (head.size() >= 4 && IsClassCode(head.substr(0, 3)) && head[3] == '#')) {
            end = mark + 1;
            break;
        }
    }
    if (const std::int64_t lost = RecordEnd(window, start, from, size + 1);
        lost != 0 && (end == 0 || lost < end)) {
        return lost;
    }
    if (end != 0) {
        return end;
    }
    return last == 0 ? 0 : last + 1;
}

bool BeginsAFile(std::string_view head) {
    head = head.substr(0, std::min<std::size_t>(head.size(), 8));
    if (head.empty()) {
        return false;
    }
    const bool code = head[0] == kUncommitted ? FitsSomeCode(head.substr(1, 2), 1)
                                              : FitsSomeCode(head.substr(0, 3), 0);
    if (!code || (head.size() > 3 && head[3] != '#')) {
        return false;
    }
    return std::all_of(head.begin() + std::min<std::ptrdiff_t>(4, std::ssize(head)), head.end(),
                       [](char c) { return static_cast<unsigned char>(c) == 0xFF; });
}

bool UncommittedFirstRecord(BinaryFile& file, std::int64_t size) {
    file.Seek(0);
    const std::string head = file.Read(static_cast<std::size_t>(std::min<std::int64_t>(size, 8)));
    return !head.empty() && head[0] == kUncommitted && BeginsAFile(head);
}

} // namespace marovin::record
