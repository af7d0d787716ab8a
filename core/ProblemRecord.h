#pragma once

// The bytes of a problem-file record as the store judges them by themselves, without the template
// that wrote them: the class code and the header before the template block, the end mark, and the
// records an append stopped before its link leaves after a file's chain. Shared by the pieces of
// CFile (core/CFile_*.cpp); nothing else reads a record's bytes this way.

#include "platform/BinaryFile.h"

#include <cstdint>
#include <limits>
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
// Stands for the first letter of the first record of a file while that record is written: no
// file of records begins with it, so until the letter is put in the file reads as empty.
inline constexpr char kUncommitted = '\0';

// Exactly a class code: a code of another length would shift every fixed offset that the store
// relies on (prev and next stand 4 and 8 bytes after a record's start).
bool IsClassCode(const std::string& code);
// Whether `letters` could be the part of a class code from `from` on, cut short where it ends.
bool FitsSomeCode(std::string_view letters, std::size_t from);
// Whether `bytes` could begin a record whose prev points at `last`: its class code, "#" and the
// pointer, as far as the bytes go (a stop can cut the record anywhere, its header too).
bool BeginsRecordAfter(std::string_view bytes, std::int32_t last);
// Where bytes that no link reaches begin after the chain's last record (1-based), or size + 1
// when there are none. They are what an append stopped before it linked its records in leaves
// behind: records put at the end, the first of them pointing back at the last record, written
// whole or in part. The last record's own bytes end with their end mark just before them.
std::int64_t UnlinkedStart(BinaryFile& file, std::int32_t last, std::int64_t size);

// A whole record found after the chain's last: where it starts, the next pointer it holds, and
// where it ends (1-based, the position after its end mark).
struct TailRecord {
    std::int32_t pos;
    std::int32_t next;
    std::int64_t end;
};

// The whole records that follow one another from `from` on, the first pointing back at the
// chain's last record `last`: each with a class code, its prev naming the record before it and
// its end mark where the next one begins (or where bytes no link reaches begin, or the file
// ends). The walk stops at the first that is not whole, a record cut short by a stop.
std::vector<TailRecord> WholeRecordsAfter(BinaryFile& file, std::int32_t last, std::int64_t from,
                                          std::int64_t size);

// Whether the file's bytes are a first record (and those after it) still being written: the
// header of a record that begins the chain (prev -1), its first letter not yet in, as far as the
// bytes go.
bool UncommittedFirstRecord(BinaryFile& file, std::int64_t size);

} // namespace marovin::record
