#pragma once

// The bytes of a problem-file record as the store judges them by themselves, without the template
// that wrote them: the class code and the header before the template block, the end mark, and
// where a record ends when no link says so (bytes no link reaches follow it: records an append
// stopped before its link left there, a record cut short, damaged bytes passed over). Shared by
// the pieces of CFile (core/CFile_*.cpp) and the search by bytes (core/RecordSearch); nothing
// else reads a record's bytes this way.
//
// Positions are 1-based, as the format counts.

#include "platform/BinaryFile.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace marovin::record {

inline constexpr char kEndMark = '@';
// The longest chain a file's 16-bit count can number. Files of earlier versions, which took
// records up to it, are still judged (and refused by number, not as invalid data).
inline constexpr int kLongestChain = std::numeric_limits<std::int16_t>::max();
// The bytes before a record's template block: class code and "#", prev, next, problem number.
inline constexpr std::int64_t kHeaderBytes = 4 + 4 + 4 + 2;
// The header and the template id, the first Integer of the template block.
inline constexpr std::int64_t kHeaderAndId = kHeaderBytes + 2;
// What HeadInsideHead judges: the header, the template id and the three bytes after them, where
// the "#" of a class code that begins in the problem number or the id stands.
inline constexpr std::int64_t kHeadAndThreeAfter = kHeaderAndId + 3;
// Stands for the first letter of the first record of a file while that record is written: no
// file of records begins with it, so until the letter is put in no chain begins there (a review
// shows the records all the same, their first letter told by their class).
inline constexpr char kUncommitted = '\0';

// Exactly a class code: a code of another length would shift every fixed offset that the store
// relies on (prev and next stand 4 and 8 bytes after a record's start).
bool IsClassCode(std::string_view code);
// Whether `letters` could be the part of a class code from `from` on, cut short where it ends.
bool FitsSomeCode(std::string_view letters, std::size_t from);
// The class code whose last two letters are `letters`, when only one has them; empty otherwise
// (BV1, SV1 and PV1 share theirs).
std::string CodeEndingIn(std::string_view letters);

// A Long of the format at the start of `bytes` (which hold at least four).
std::int32_t LongAt(std::string_view bytes);
// An Integer of the format at the start of `bytes` (which hold at least two).
std::int16_t IntegerAt(std::string_view bytes);

// Whether `bytes`, the first (up to eight) bytes after a record's end mark, are where a record
// after the one at `last` begins: as far as the bytes go (a stop can cut a record anywhere, its
// header too), its class code, "#" and a prev pointing at `last`. A whole header with one letter
// of its code damaged still points back, and one whose back link is damaged still has its code;
// a chain's first record (prev -1) is none after another.
bool BeginsRecordAfter(std::string_view bytes, std::int32_t last);

// Reads a file's bytes for the judging below in pieces, so that a hostile file of any size costs
// the memory of one piece, and a walk to and fro among nearby records reads each piece once.
class FileWindow {
public:
    explicit FileWindow(BinaryFile& file);
    std::int64_t Size() const { return m_Size; }
    // Up to n bytes from `pos`, fewer at the end of the file.
    std::string_view Bytes(std::int64_t pos, std::size_t n);
    char Byte(std::int64_t pos);
    // The first (up to eight) bytes at `pos` that stand before `to`: what BeginsRecordAfter judges
    // of a record that may begin there.
    std::string_view Head(std::int64_t pos, std::int64_t to);
    // The first position in [from, to) that holds `c`; 0 when none does.
    std::int64_t Find(char c, std::int64_t from, std::int64_t to);
    // The first position in [from, to) where `bytes` stand whole; 0 when none does.
    std::int64_t Find(std::string_view bytes, std::int64_t from, std::int64_t to);
    // The first position in [from, to) just after an end mark where a class code and its "#"
    // stand whole before `to`; 0 when none does. One pass over the bytes: every record's figures
    // hold end-mark bytes by chance, and each is judged where it stands.
    std::int64_t FindHeaderAfterEndMark(std::int64_t from, std::int64_t to);
    // The first position in [from, to) where a class code and its "#" stand whole before `to`,
    // whatever stands before them; 0 when none does. Every string's "#" is looked at once, and
    // only those after three letters of a code are judged.
    std::int64_t FindHeader(std::int64_t from, std::int64_t to);

private:
    BinaryFile& m_File;
    std::int64_t m_Size;
    std::int64_t m_From = 0;
    // One buffer for every piece, filled by the reads alone.
    std::unique_ptr<char[]> m_Buffer;
    std::string_view m_Piece;
};

// Where the record at `start` ends when no link can say: the first position after `from`, up to
// `to` (the next record, or the file's end + 1), whose byte before is an end mark and at which a
// record after it begins (BeginsRecordAfter, with the bytes up to `to`) or which is `to` itself;
// or, sooner, where a whole header pointing back at it begins with no end mark before (the
// record's own is lost: the byte before the end says which). 0 when it has no end before `to`.
std::int64_t RecordEnd(FileWindow& window, std::int32_t start, std::int64_t from, std::int64_t to);

// Whether a record's `head` (its first kHeadAndThreeAfter bytes) is a piece of the head of the
// record written there, repeated before it, that record beginning inside it: a class code and its
// "#" stand among its links, problem number and template id, or its own class code (for a first
// record whose first letter is not in yet, one ending in its two letters) begins in its problem
// number or id with its "#" just past the head (13 to 15 bytes of the head repeated). No head a
// class writes holds one: a link would have to be a position past hundreds of megabytes, or the
// template id one no class serves (its last byte a "#" or a letter of its own class code: 17202,
// the one served id ending in a letter, ends in none of its class's); and a link written there
// would cut that record.
bool HeadInsideHead(std::string_view head);

// Where whole records a link passes over may begin inside the extent of the chain's record `at`,
// up to the next record `next`: wherever a class code and its "#" stand after its head (behind an
// end mark, bytes that begin no record, or inside the record itself where it is damaged), or
// sooner where a header pointing back at `at` begins with its own end mark lost (looked for only
// where the bytes before `next` are no end mark, or a record begins inside). 0 when nothing tells
// of one, as in every sound file: one pass over its strings' ends.
std::int64_t GapStart(FileWindow& window, std::int32_t at, std::int64_t next);

// Just after the last end mark in [from, to); 0 when none stands there.
std::int64_t AfterLastEndMark(FileWindow& window, std::int64_t from, std::int64_t to);

// Where the chain's last record at `start` ends, its link saying nothing sound (-1, or `link`,
// where no record of the chain begins): at `link` when an end mark stands before it; else at the
// first end mark that ends the file or is followed by a record's header (whichever record it
// begins: its back link may be the damaged one), or sooner where a header pointing back at it
// begins with its own end mark lost (RecordEnd); else just after the last end mark, the bytes
// after it beginning no record (a tail of zeros a power cut left, a stray line end, damaged
// bytes). 0 when it has no end mark.
std::int64_t LastRecordEnd(FileWindow& window, std::int32_t start, std::int64_t link);

// Whether `head`, a file's first (up to eight) bytes, begin as a problem file's first record does:
// a class code (or its last two letters, the first not yet in), "#" and a prev of -1, as far as
// the bytes go.
bool BeginsAFile(std::string_view head);

// Whether the file's bytes are a first record (and those after it) still being written: the
// header of a record that begins the chain (prev -1), its first letter not yet in, as far as the
// bytes go.
bool UncommittedFirstRecord(BinaryFile& file, std::int64_t size);

} // namespace marovin::record
