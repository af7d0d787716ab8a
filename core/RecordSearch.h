#pragma once

// The search by bytes: every whole record of a problem file that no link of its chain reaches,
// found by its own bytes (a sound head, fields its class reads, its end mark) wherever it stands:
// inside the extent of a chain record whose link passes over it, after the chain's last record,
// or from the file's start where no chain begins. One search serves every opening that needs it:
// a review shows the records it finds, a writing opening that holds the lock links them in, and
// one without the lock of a file whose first head is damaged appends after them. Shared by the
// pieces of CFile (core/CFile_*.cpp).

#include "core/CTemplate.h"
#include "core/ProblemRecord.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace marovin {

class TemplateClass;

namespace record {

// What the check of a file's chain found (CFile::Scan), which the search starts from.
struct ChainScan {
    bool valid = true;
    std::int16_t count = 0;
    std::int32_t lastPos = -1;
    // Where the chain's records start, in chain order (when its ids are collected).
    std::vector<std::int32_t> starts;
    // Where the chain's bytes end (0-based): bytes after it no link reaches.
    std::int64_t end = 0;
    CTemplate ids;
    // Where whole records a link passes over may begin inside the extent of the chain's record
    // `after`, up to the record `before` (when asked for): bytes the links never reach, such as
    // an append made without the lock left, or the record's own end where bytes that are no
    // record follow it.
    struct PassedOver {
        std::int32_t after;
        std::int32_t before;
        std::int64_t from;
    };
    std::vector<PassedOver> passedOver;
    // The file holds a first record whose first letter is not in yet (FinishAppend).
    bool uncommitted = false;
    // The last record's link leads nowhere sound (or to a record cut short): the chain ends
    // there all the same, and a writing opening that holds the lock mends the link.
    bool brokenLink = false;
    // The first record's back link names a record: only an opening that holds the lock mends
    // it.
    bool firstBackLink = false;
    // The file's first bytes begin no record (the first record's head is damaged): no chain
    // starts at them, and the whole records are found by their bytes alone, from the start.
    bool headless = false;
};

// A whole record found where no link reaches: where it starts and ends (the position after its
// end mark), its links as they stand, and its class code (for a first record whose letter is not
// in yet, the code its class or its two letters tell).
struct Found {
    std::int32_t pos = 0;
    std::int64_t end = 0;
    std::int32_t prev = -1;
    std::int32_t next = -1;
    std::int16_t id = 0;
    std::string code;
    // Its own class read it whole: its bytes are that class's fields, whatever they spell.
    bool byItsClass = false;
};

// The whole records a link passes over inside the extent of the chain's record `after` (from
// `from`, up to the record `before`), and where that record itself ends (0: where the next
// record begins, as far as anything tells).
struct Gap {
    std::int32_t after;
    std::int32_t before;
    std::int64_t afterEnd = 0;
    std::vector<Found> records;
};

// The whole records a writing opening links in after the chain's last record: from where that
// record ends (as its class reads it, else as its check measured it, or sooner where its class
// or its bytes say the next record begins) to the file's end. Or, in a file whose first letter an
// append into an empty file had not put in yet, or whose first record's head is damaged, from its
// start.
struct AfterTheChain {
    // Where the chain's last record ends, as far as anything tells.
    std::int64_t from = 0;
    std::vector<Found> records;
    // The bytes up to the last whole record's end mark, which no opening cuts.
    std::int64_t keep = 0;
    // False when no chain can begin with them: none at all, or a first record whose letter is not
    // in yet that is no whole record.
    bool chainable = true;
    // The chain's last record ends where its class says.
    bool byItsClass = false;
};

// Every whole record no link reaches, in file order: those a link passes over between two of the
// chain's records (gap by gap), and those after the chain's last (or, in a file whose first record
// begins no chain, every one). The one search a review shows and a writing opening links in.
struct Unreached {
    std::vector<Gap> gaps;
    AfterTheChain after;
};

// Where the record at `start` ends when its class `reader` reads it whole, its end mark before
// `to` at the latest; 0 when it does not. `fieldsOnly`: where its end mark should stand, + 1,
// whatever byte stands there.
using WholeReader =
    std::function<std::int64_t(TemplateClass& reader, std::int16_t templateId, std::int32_t start,
                               std::int64_t to, bool fieldsOnly)>;

// Every whole record the chain `scan` describes does not reach, in file order: those its links
// pass over (gap by gap) and those after its last record (or, in a file whose first record begins
// no chain, every one). Each position where a class code and its "#" stand is tried once, and a
// class reads no byte past where the record must end (`read`).
Unreached UnreachedRecords(FileWindow& window, const ChainScan& scan, const WholeReader& read);

} // namespace record
} // namespace marovin
