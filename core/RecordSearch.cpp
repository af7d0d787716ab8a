// The search by bytes for the whole records no link of a file's chain reaches (see
// core/RecordSearch.h): each position where a class code and its "#" stand is judged as a record
// in file order, damaged bytes between them passed over.

#include "core/RecordSearch.h"

#include "core/TemplateClass.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace marovin::record {
namespace record_search {
namespace {

// Finds the whole records among bytes no link reaches, in file order, passing over damaged bytes
// between them.
class RecordFinder {
public:
    RecordFinder(FileWindow& window, const WholeReader& read) : m_Window(window), m_Read(read) {}

    // The whole records from `from` up to `to` (the next record of the chain, or the file's end
    // + 1).
    // With `across`: a record its own class reads whole that begins on the way but ends only
    // past `to` (by `reach`) ends the walk, and `across` takes it (its pos stays 0 where none
    // does): what its figures spell is never tried as a record.
    std::vector<Found> WholeRecords(std::int64_t from, std::int64_t to, std::int64_t reach = 0,
                                    Found* across = nullptr) {
        std::vector<Found> records;
        std::int64_t q = from;
        while (q > 0 && q < to && q <= std::numeric_limits<std::int32_t>::max() &&
               records.size() < static_cast<std::size_t>(kLongestChain)) {
            Found found;
            bool whole = false;
            if (const std::int64_t on = MeasureAt(q, to, found, whole); on != 0) {
                if (whole) {
                    records.push_back(found);
                }
                q = on;
            } else if (across != nullptr && WholeByItsClassPast(q, to, reach, *across)) {
                break;
            } else {
                q = NextStart(q, to);
            }
        }
        return records;
    }

    // Whether the record at `q` is one its own class reads whole, ending past `to` by `reach`;
    // `found` takes it.
    bool WholeByItsClassPast(std::int64_t q, std::int64_t to, std::int64_t reach, Found& found) {
        return q <= std::numeric_limits<std::int32_t>::max() &&
               EndByItsClass(static_cast<std::int32_t>(q), reach) > to && Judge(q, reach, found) &&
               found.byItsClass;
    }

    // Judges the bytes at `q` as the search does: where it goes on after them (0: no record
    // reads whole there), and whether they are a whole record (`found` takes it).
    std::int64_t MeasureAt(std::int64_t q, std::int64_t to, Found& found, bool& whole) {
        whole = false;
        if (!Judge(q, to, found)) {
            return 0;
        }
        // A piece of a record repeated before it reads as a record that swallows it: the record
        // inside, whole by its own bytes, is the one written. Judged up to it, as an opening
        // judges it once the record inside is linked in, a record of its own before it is kept
        // too, unless it still holds a whole record: then that one is. A record its own class
        // reads whole is no such piece: a class code and "#" among its figures are figures (a
        // mortgage's table spells one now and then), never a record of their own, and so no
        // answer written into it can make one of them.
        std::int64_t on = found.end;
        while (!found.byItsClass) {
            const std::int64_t inner = WholeRecordInside(q, found.end);
            if (inner == 0) {
                break;
            }
            on = inner;
            if (!Judge(q, inner, found)) {
                return on;
            }
        }
        whole = true;
        return on;
    }

    // Where the record at `start` ends when its class reads it whole; 0 when no class is known
    // for it or it does not read whole. `fieldsOnly`: where its class puts its end mark, + 1,
    // whatever stands there (its end mark damaged, the next record begins there all the same).
    std::int64_t EndByItsClass(std::int32_t start, std::int64_t to, bool fieldsOnly = false) {
        const std::string_view header = m_Window.Bytes(start, kHeaderAndId);
        const RecordClassMaker& classes = RecordClasses();
        if (header.size() < kHeaderAndId || !classes) {
            return 0;
        }
        const std::int16_t id = IntegerAt(header.substr(kHeaderBytes));
        std::unique_ptr<TemplateClass> reader = classes(id);
        if (!reader || reader->Name() != header.substr(0, 3)) {
            return 0;
        }
        return m_Read(*reader, id, start, to, fieldsOnly);
    }

    // The first whole record that begins in [from, at) and ends after `at`, by `to`, as the
    // search measures it (`found` takes it); where the search goes on after it, 0 when none
    // does.
    std::int64_t RecordAcross(std::int64_t from, std::int64_t at, std::int64_t to, Found& found) {
        const std::int64_t heads = std::min(at + 3, to);
        for (std::int64_t q = m_Window.FindHeader(from, heads); q != 0 && q < at;
             q = m_Window.FindHeader(q + 1, heads)) {
            bool whole = false;
            if (const std::int64_t on = MeasureAt(q, to, found, whole);
                on != 0 && whole && found.end > at) {
                return on;
            }
        }
        return 0;
    }

    // Where a whole record begins after `q` that ends by `end` (a record found at `q` holds it)
    // and holds no whole record itself; 0 when none does. A piece before the record written may
    // read as whole only by reaching over it, as the piece at `q` does: the innermost is the one
    // written, and what comes before it is judged up to it.
    std::int64_t WholeRecordInside(std::int64_t q, std::int64_t end) {
        std::int64_t innermost = 0;
        for (std::int64_t r = m_Window.FindHeader(q + 1, end); r != 0;
             r = m_Window.FindHeader(r + 1, end)) {
            Found inner;
            if (Judge(r, end, inner)) {
                innermost = r;
                end = inner.end;
                if (inner.byItsClass) {
                    // Nothing inside a record its class reads whole is a record.
                    break;
                }
            }
        }
        return innermost;
    }

private:
    // Whether a whole record starts at `q` and ends by `to`; `found` takes what its header says.
    bool Judge(std::int64_t q, std::int64_t to, Found& found) {
        const std::string_view header = m_Window.Bytes(q, kHeadAndThreeAfter);
        // A head with a record's head beginning among its links, number or id is a piece of that
        // record repeated, which linked in would have its links written over the record's first
        // bytes. Judged by the same bytes as the chain's heads, whatever record follows: a record
        // found here is one the check takes into the chain once it is linked in.
        if (header.size() < kHeaderAndId || q + kHeaderAndId >= to || HeadInsideHead(header)) {
            return false;
        }
        found.prev = LongAt(header.substr(4));
        found.next = LongAt(header.substr(8));
        const std::string_view letters = header.substr(1, 2);
        const bool uncommitted = q == 1 && header[0] == kUncommitted;
        if (header[3] != '#' ||
            !(uncommitted ? FitsSomeCode(letters, 1) : IsClassCode(header.substr(0, 3)))) {
            return false;
        }
        std::string code(header.substr(0, 3));
        const std::int16_t id = IntegerAt(header.substr(kHeaderBytes));
        const RecordClassMaker& classes = RecordClasses();
        std::unique_ptr<TemplateClass> reader = classes ? classes(id) : nullptr;
        std::int64_t end = 0;
        if (reader) {
            // Its class reads it, or it is no whole record: a record cut short may end in an
            // end mark that is one of its figures' bytes. A record under another class's code
            // is damaged.
            const std::string name = reader->Name();
            if (uncommitted ? name.size() != 3 || name.compare(1, 2, letters) != 0 : name != code) {
                return false;
            }
            code = name;
            end = m_Read(*reader, id, static_cast<std::int32_t>(q), to, false);
        } else {
            if (uncommitted) {
                // A first letter no class tells is no record's: nothing can read it, nor could a
                // later opening put its letter in.
                code = CodeEndingIn(letters);
                if (code.empty()) {
                    return false;
                }
            }
            end = EndByItsBytes(q, to, found.next);
        }
        if (end == 0) {
            return false;
        }
        found.pos = static_cast<std::int32_t>(q);
        found.end = end;
        found.id = id;
        found.code = code;
        found.byItsClass = reader != nullptr;
        return true;
    }

    // Where the record at `q` ends, judged by its bytes: where its own link says, when the
    // record that link names points back at it and an end mark stands before it; else the first
    // end mark after which a record after it begins, or which ends the bytes at hand (before the
    // record its link names: bytes that begin no record may stand between, as after a chain's
    // record). 0 when it has no end mark there.
    std::int64_t EndByItsBytes(std::int64_t q, std::int64_t to, std::int32_t next) {
        const std::int64_t from = q + kHeaderAndId;
        const bool linked =
            next > from && next < to &&
            BeginsRecordAfter(m_Window.Head(next, to), static_cast<std::int32_t>(q));
        std::int64_t end = linked ? next : 0;
        if (end == 0 || m_Window.Byte(end - 1) != kEndMark) {
            end = RecordEnd(m_Window, static_cast<std::int32_t>(q), from, linked ? next : to);
        }
        // A record's header after an end mark ends it too, whatever that record's back link
        // says: so the check measures a chain's last record, and a record found here is
        // measured alike once it is linked in.
        if (const std::int64_t header = m_Window.FindHeaderAfterEndMark(from + 1, to);
            header != 0 && (end == 0 || header < end)) {
            end = header;
        }
        // The file's last record, with bytes after its end mark that begin no record (a tail of
        // zeros a power cut left, a stray line end): it ends at its last end mark, as the chain's
        // last record does once it is linked in.
        if (end == 0 && to == m_Window.Size() + 1) {
            end = AfterLastEndMark(m_Window, from, to);
        }
        return end != 0 && m_Window.Byte(end - 1) == kEndMark ? end : 0;
    }

    // Where a record could begin after the bytes at `q`, which are none: the next place a class
    // code and its "#" stand, whatever stands before them (an end mark, zeros, a stray line end,
    // a repeated piece of a record, a record's damaged bytes); 0 when none does.
    std::int64_t NextStart(std::int64_t q, std::int64_t to) {
        return m_Window.FindHeader(q + 1, to);
    }

    FileWindow& m_Window;
    const WholeReader& m_Read;
};

Gap SearchGap(RecordFinder& finder, FileWindow& window, std::int32_t after, std::int32_t before,
              std::int64_t from) {
    Gap gap{after, before, 0, {}};
    // A record its class reads whole ends where its class says, and any record passed over
    // begins after that; one it does not (its end mark damaged) ends where its end mark should
    // stand, where the next record would begin.
    Found self;
    bool whole = false;
    if (const std::int64_t end = finder.EndByItsClass(after, before); end != 0) {
        gap.afterEnd = end;
        from = end;
    } else if (const std::int64_t fields = finder.EndByItsClass(after, before, true);
               fields != 0 && fields < from) {
        from = fields;
    } else if (const std::int64_t on = finder.MeasureAt(after, before, self, whole); on != 0) {
        // No class measures it: it is measured as the search measured it before it was linked
        // in, and what that search passed over as part of it holds no record now either.
        gap.afterEnd = whole ? self.end : 0;
        from = on;
    }
    gap.records = finder.WholeRecords(from, before);
    if (gap.afterEnd == 0) {
        // By its bytes: the end mark before the first record found, or the last before the next.
        gap.afterEnd = AfterLastEndMark(window, std::int64_t{after} + kHeaderAndId,
                                        gap.records.empty() ? before : gap.records.front().pos);
    }
    return gap;
}

AfterTheChain RecordsAfterTheChain(RecordFinder& finder, FileWindow& window, bool uncommitted,
                                   bool headless, std::int32_t lastPos, std::int64_t chainEnd,
                                   std::int64_t size) {
    AfterTheChain after;
    if (uncommitted || headless) {
        after.from = 1;
        after.records = finder.WholeRecords(1, size + 1);
        if (after.records.empty()) {
            after.keep = 0;
            after.chainable = !headless;
        } else if (uncommitted && after.records.front().pos != 1) {
            after.chainable = false;
            after.keep = size;
        } else {
            after.keep = after.records.back().end - 1;
        }
        return after;
    }
    // An end mark and a header can stand inside a record by chance: the last record's class
    // measures it when it can. The bytes its check gave it stay whatever its class says: a
    // record that reads short may be damaged, not followed by others. What its class reads whole
    // is the record; bytes after it are no part of it, even where an end mark among them made
    // its check take them for its own.
    after.from = chainEnd + 1;
    std::int64_t searchFrom = after.from;
    if (const std::int64_t end = finder.EndByItsClass(lastPos, size + 1); end != 0) {
        after.from = end;
        searchFrom = end;
        after.byItsClass = true;
    } else {
        // A damaged last record may reach over whole records its link passes over (its end
        // mark lost, its link into a later record's body): they begin where its class puts its
        // end, or where its bytes say.
        if (const std::int64_t fields = finder.EndByItsClass(lastPos, size + 1, true);
            fields != 0 && fields < searchFrom) {
            searchFrom = fields;
        }
        if (const std::int64_t gap = GapStart(window, lastPos, chainEnd + 1);
            gap != 0 && gap < searchFrom) {
            searchFrom = gap;
        }
    }
    // Within the last record's extent, the records there are judged up to where it ends, as
    // they are once the bytes after it are cut away: no later opening finds one this one did not.
    // A record there that reads whole only past that end (the last record's link or end mark
    // falling inside it) is one too: once linked in, it ends where its own bytes say.
    if (searchFrom < after.from) {
        // A record its class reads whole across that end is the record written there (the last
        // record's damaged link or end mark falling among its figures): nothing inside it is.
        Found across;
        after.records = finder.WholeRecords(searchFrom, after.from, size + 1, &across);
        if (across.pos != 0) {
            after.records.push_back(across);
            searchFrom = across.end;
        }
    }
    if (searchFrom < after.from) {
        const std::int64_t tail = after.records.empty() ? searchFrom : after.records.back().end;
        searchFrom = std::max(after.from, tail);
        Found across;
        if (const std::int64_t on = finder.RecordAcross(tail, after.from, size + 1, across);
            on != 0) {
            // The records before it are judged up to it, as the next opening judges them once
            // it is linked in.
            std::vector<Found> before = finder.WholeRecords(tail, across.pos);
            after.records.insert(after.records.end(), before.begin(), before.end());
            after.records.push_back(across);
            searchFrom = on;
        }
    }
    std::vector<Found> rest = finder.WholeRecords(searchFrom, size + 1);
    after.records.insert(after.records.end(), rest.begin(), rest.end());
    after.keep =
        after.records.empty() ? after.from - 1 : std::max(after.records.back().end, after.from) - 1;
    return after;
}

} // namespace
} // namespace record_search

Unreached UnreachedRecords(FileWindow& window, const ChainScan& scan, const WholeReader& read) {
    record_search::RecordFinder finder(window, read);
    Unreached unreached;
    for (const ChainScan::PassedOver& passed : scan.passedOver) {
        unreached.gaps.push_back(
            record_search::SearchGap(finder, window, passed.after, passed.before, passed.from));
    }
    unreached.after = record_search::RecordsAfterTheChain(
        finder, window, scan.uncommitted, scan.headless, scan.lastPos, scan.end, window.Size());
    // A record that begins inside the head of the chain's record before it (another class's code
    // beginning in its problem number or id, the "#" past its head: any other would make that head
    // a piece, no record of the chain) shares bytes with that record: no opening links it in, so
    // none shows it either.
    const auto insideTheHeadOf = [](std::int64_t before) {
        return [before](const Found& record) { return record.pos < before + kHeaderAndId; };
    };
    for (Gap& gap : unreached.gaps) {
        std::erase_if(gap.records, insideTheHeadOf(gap.after));
    }
    if (!scan.uncommitted && !scan.headless && scan.count > 0) {
        std::erase_if(unreached.after.records, insideTheHeadOf(scan.lastPos));
    }
    return unreached;
}

} // namespace marovin::record
