// Judging a file before it is opened, and taking back what a stop or damage left where no link
// reaches. The check walks the chain by its links and ends it where a link leads nowhere sound; a
// writing opening that holds the lock then finds every whole record no link reaches and links it
// in, in file order, and cuts only what follows the last whole record. A review finds the same
// records after the chain and shows them where they stand, writing nothing.

#include "core/CFile.h"

#include "core/ProblemRecord.h"
#include "core/TemplateClass.h"
#include "platform/MarovinError.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

namespace marovin {

namespace c_file_recovery {
namespace {

using namespace record;

std::int16_t IntegerAt(std::string_view bytes) {
    std::int16_t value = 0;
    std::memcpy(&value, bytes.data(), 2);
    return value;
}

// Whether the record at `prev`, between the chain's record `last` and the record at `p`, links to
// `p`: the state of a chain whose opening was stopped while it linked in records a link passed
// over, the later record's back link changed and the earlier one's link not yet (TakeBackRecords).
// The record before `p` is then `prev`, and a rewrite finds `p`'s start through it.
bool LinkedInBetween(FileWindow& window, std::int32_t last, std::int32_t prev, std::int64_t p) {
    if (prev < 1 || prev <= last || prev >= p) {
        return false;
    }
    const std::string_view header = window.Bytes(prev, 12);
    return header.size() == 12 && IsClassCode(header.substr(0, 3)) && header[3] == '#' &&
           LongAt(header.substr(8)) == p;
}

// Whether a class code and its "#" stand among the links, problem number and template id a
// record's `header` holds: a piece of the head of the record written there, repeated before it.
// No sound head holds one (a link would have to be a position past hundreds of megabytes, the
// template id one no class serves), and a link written there would cut that record.
bool HeadInsideHead(std::string_view header) {
    for (std::size_t hash = header.find('#', 4);
         hash != std::string_view::npos && hash < static_cast<std::size_t>(kHeaderAndId);
         hash = header.find('#', hash + 1)) {
        if (IsClassCode(header.substr(hash - 3, 3))) {
            return true;
        }
    }
    return false;
}

// Where whole records a link passes over may begin inside the extent of the chain's record `at`,
// up to the next record `next`: wherever a class code and its "#" stand after its head (behind an
// end mark, bytes that begin no record, or inside the record itself where it is damaged), or
// sooner where a header pointing back at `at` begins with its own end mark lost (looked for only
// where the bytes before `next` are no end mark, or a record begins inside). 0 when nothing tells
// of one, as in every sound file: one pass over its strings' ends.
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

// Just after the last end mark in [from, to); 0 when none stands there.
std::int64_t AfterLastEndMark(FileWindow& window, std::int64_t from, std::int64_t to) {
    std::int64_t last = 0;
    for (std::int64_t mark = window.Find(kEndMark, from, to); mark != 0;
         mark = window.Find(kEndMark, mark + 1, to)) {
        last = mark;
    }
    return last == 0 ? 0 : last + 1;
}

// Where the chain's last record at `start` ends, its link saying nothing sound (-1, or `link`,
// where no record of the chain begins): at `link` when an end mark stands before it; else at the
// first end mark that ends the file or is followed by a record's header (whichever record it
// begins: its back link may be the damaged one), or sooner where a header pointing back at it
// begins with its own end mark lost (RecordEnd); else just after the last end mark, the bytes
// after it beginning no record (a tail of zeros a power cut left, a stray line end, damaged
// bytes). 0 when it has no end mark.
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

// Records to be linked in between the chain's record `after` (-1: none, they begin the file) and
// the record `before` (-1: none, they end the chain).
struct Group {
    std::int32_t after;
    std::int32_t before;
    std::vector<Found> records;
};

// Finds the whole records among bytes no link reaches, in file order, passing over damaged bytes
// between them.
class RecordFinder {
public:
    // Where a record ends when its class reads it whole, before a limit; 0 when it does not.
    using Reader =
        std::function<std::int64_t(TemplateClass& reader, std::int16_t templateId,
                                   std::int32_t start, std::int64_t to, bool fieldsOnly)>;

    RecordFinder(FileWindow& window, Reader read) : m_Window(window), m_Read(std::move(read)) {}

    // The whole records from `from` up to `to` (the next record of the chain, or the file's end
    // + 1).
    std::vector<Found> WholeRecords(std::int64_t from, std::int64_t to) {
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
            } else {
                q = NextStart(q, to);
            }
        }
        return records;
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
        const std::string_view header = m_Window.Bytes(q, kHeaderAndId);
        // A head that holds a record's head among its links, number or id is a piece of that record
        // repeated, which linked in would have its links written over the record's first bytes.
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
    Reader m_Read;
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
        after.records = finder.WholeRecords(searchFrom, after.from);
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

// Every whole record no link reaches, in file order: those a link passes over between two of the
// chain's records (gap by gap), and those after the chain's last (or, in a file whose first record
// begins no chain, every one). The one search a review shows and a writing opening links in.
struct Unreached {
    std::vector<Gap> gaps;
    AfterTheChain after;
};

Unreached UnreachedRecords(RecordFinder& finder, FileWindow& window, const auto& scan) {
    Unreached unreached;
    for (const auto& passed : scan.passedOver) {
        unreached.gaps.push_back(
            SearchGap(finder, window, passed.after, passed.before, passed.from));
    }
    unreached.after = RecordsAfterTheChain(finder, window, scan.uncommitted, scan.headless,
                                           scan.lastPos, scan.end, window.Size());
    return unreached;
}

// A record a review shows, and its template id.
struct Listed {
    std::int32_t pos;
    std::int64_t end;
    std::int16_t id;
};

// What a review shows: the chain's records (their ids, where each ends when anything tells apart
// from where the next begins) and the unreached whole records merged in file order, as many as a
// review holds.
std::vector<Listed> InFileOrder(const std::vector<std::int32_t>& starts, const CTemplate& ids,
                                bool wholeChain, const Unreached& unreached) {
    std::vector<Listed> listed;
    for (std::size_t i = 0; i < starts.size(); ++i) {
        listed.push_back({starts[i], 0, ids.GetTemplateID(static_cast<std::int16_t>(i))});
    }
    if (!listed.empty() && wholeChain) {
        // The chain's last record ends where the records after it are looked for: its class
        // measures it when it can, and bytes after it are no part of it.
        listed.back().end = unreached.after.from;
    }
    const auto add = [&listed](const std::vector<Found>& records) {
        for (const Found& record : records) {
            listed.push_back({record.pos, record.end, record.id});
        }
    };
    for (const Gap& gap : unreached.gaps) {
        const auto at = std::lower_bound(
            listed.begin(), listed.begin() + static_cast<std::ptrdiff_t>(starts.size()), gap.after,
            [](const Listed& record, std::int32_t pos) { return record.pos < pos; });
        if (at != listed.end() && at->pos == gap.after) {
            at->end = gap.afterEnd;
        }
        add(gap.records);
    }
    add(unreached.after.records);
    std::stable_sort(listed.begin(), listed.end(),
                     [](const Listed& a, const Listed& b) { return a.pos < b.pos; });
    if (listed.size() > static_cast<std::size_t>(CTemplate::kMaxIds)) {
        listed.resize(static_cast<std::size_t>(CTemplate::kMaxIds));
    }
    return listed;
}

// The unreached records a writing opening links in, group by group, as many as the file can take
// (`room`) in file order; the others stay where they are.
std::vector<Group> GroupsToLinkIn(Unreached& unreached, bool fromTheStart, std::int32_t lastPos,
                                  std::size_t room) {
    std::vector<Group> groups;
    for (Gap& gap : unreached.gaps) {
        groups.push_back({gap.after, gap.before, std::move(gap.records)});
    }
    groups.push_back({fromTheStart ? -1 : lastPos, -1, std::move(unreached.after.records)});
    for (Group& group : groups) {
        // A record that begins among the links of the record before it (a piece of a head
        // repeated) would lose its first bytes to the link that reached it, and one that begins
        // in the rest of its head is where no link of the chain leads on (Scan): it stays
        // unlinked.
        std::erase_if(group.records, [after = group.after](const Found& record) {
            return after != -1 && record.pos <= std::int64_t{after} + kHeaderAndId;
        });
        group.records.resize(std::min(group.records.size(), room));
        room -= group.records.size();
    }
    std::erase_if(groups, [](const Group& group) { return group.records.empty(); });
    return groups;
}

// The records' own links first, each to its neighbours, while no link of the chain reaches them;
// then, once they are on the disk, the back link of the chain's record after them (a chain in that
// state still reads: Scan). The links that reach them come last (LinkTheGroupsIn).
void LinkTheRecordsToEachOther(BinaryFile& file, const std::vector<Group>& groups) {
    for (const Group& group : groups) {
        for (std::size_t i = 0; i < group.records.size(); ++i) {
            const Found& record = group.records[i];
            const std::int32_t prev = i == 0 ? group.after : group.records[i - 1].pos;
            const std::int32_t next =
                i + 1 < group.records.size() ? group.records[i + 1].pos : group.before;
            if (record.prev != prev) {
                file.Seek(std::int64_t{record.pos} - 1 + 4);
                file.PutLong(prev);
            }
            if (record.next != next) {
                file.Seek(std::int64_t{record.pos} - 1 + 8);
                file.PutLong(next);
            }
        }
    }
    file.Sync();
    bool backLinks = false;
    for (const Group& group : groups) {
        if (group.before != -1) {
            file.Seek(std::int64_t{group.before} - 1 + 4);
            file.PutLong(group.records.back().pos);
            backLinks = true;
        }
    }
    if (backLinks) {
        file.Sync();
    }
}

// Reads of a file end at `end` (0-based) while it lives.
class ReadsEndAt {
public:
    ReadsEndAt(BinaryFile& file, std::int64_t end) : m_File(file) { m_File.LimitReads(end); }
    ~ReadsEndAt() { m_File.LimitReads(-1); }
    ReadsEndAt(const ReadsEndAt&) = delete;
    ReadsEndAt& operator=(const ReadsEndAt&) = delete;

private:
    BinaryFile& m_File;
};

} // namespace
} // namespace c_file_recovery

// Walks the chain from position 1 and judges it. Every step must move forward to a position
// inside the file, each record's prev must name the record before it and every record must begin
// with a class code. So a damaged or hostile file is read in one pass over its headers instead of
// being walked in circles or written at a place its pointers make up. Where a link leads nowhere
// sound (backwards, past the end, into bytes that begin no record of the chain), the chain ends at
// the record that holds it: the whole records before the damage are the file's, and what lies after
// is for a writing opening to take back. Whether each record ends where it should, its reader
// judges. A file whose first record's head is damaged has no chain: its whole records are found
// by the search alone (headless), and only a file of more records than a chain can number is
// invalid here.
CFile::ScanResult CFile::Scan(BinaryFile& file, bool collectIds, bool findPassedOver) {
    using namespace record;
    ScanResult result;
    const std::int64_t size = file.Size();
    // An empty file holds no records and is sound; so is one whose only bytes are a first
    // record an append stopped before putting in its first letter (FinishAppend).
    if (size == 0) {
        return result;
    }
    if (UncommittedFirstRecord(file, size)) {
        result.uncommitted = true;
        return result;
    }
    FileWindow window(file);
    for (std::int64_t p = 1; p != -1;) {
        if (result.count == kLongestChain) {
            result.valid = false;
            break;
        }
        const std::string_view header = window.Bytes(p, kHeaderAndId);
        if (!ChainGoesOnAt(window, result, p, header)) {
            break;
        }
        p = TakeIntoTheChain(window, result, p, collectIds, findPassedOver);
    }
    return result;
}

bool CFile::ChainGoesOnAt(record::FileWindow& window, ScanResult& result, std::int64_t p,
                          std::string_view header) {
    using namespace record;
    const bool isRecord =
        header.size() == kHeaderAndId && header[3] == '#' && IsClassCode(header.substr(0, 3));
    // A head with a record's head among its links, number or id is a piece of that record repeated:
    // the record found there by its bytes is the one written, and no opening writes a link into its
    // bytes.
    if (!isRecord || c_file_recovery::HeadInsideHead(header)) {
        if (result.count == 0) {
            // The first record's head is damaged: the search finds the whole records.
            result.headless = true;
        } else {
            EndChainBefore(window, result, p);
        }
        return false;
    }
    // prev must name the record before (the rewrite of a reviewed record finds its start
    // through it).
    const std::int32_t prev = LongAt(header.substr(4));
    if (prev != result.lastPos) {
        if (result.count == 0) {
            // Only the first record's back link is damaged: the record is whole all the same.
            result.firstBackLink = true;
        } else if (!c_file_recovery::LinkedInBetween(window, result.lastPos, prev, p)) {
            EndChainBefore(window, result, p);
            return false;
        }
    }
    return true;
}

std::int64_t CFile::TakeIntoTheChain(record::FileWindow& window, ScanResult& result, std::int64_t p,
                                     bool collectIds, bool findPassedOver) {
    using namespace record;
    // Read again: judging the back link may have read another record's head in its place.
    const std::string_view header = window.Bytes(p, kHeaderAndId);
    const std::int32_t next = LongAt(header.substr(8));
    const std::int16_t templateId = c_file_recovery::IntegerAt(header.substr(kHeaderBytes));
    const std::int64_t afterHeader = p + kHeaderAndId;
    const bool leadsOn = next > afterHeader && next <= window.Size();
    // Read in file order, each piece once: the record's own bytes, then its end.
    std::int64_t passedOver = 0;
    if (findPassedOver && leadsOn) {
        passedOver = c_file_recovery::GapStart(window, static_cast<std::int32_t>(p), next);
        // Bytes that are no end mark before the next record (a tail a link was written across,
        // or the record's own end mark damaged): where the record itself ends is measured all the
        // same.
        if (passedOver == 0 && window.Byte(next - 1) != kEndMark) {
            passedOver = afterHeader;
        }
    }
    // Its end mark stands before the next record, or before bytes its link passes over; a record
    // whose end mark is lost reads as damaged, and the chain still reads.
    std::int64_t recordEnd = leadsOn ? next : 0;
    if (!leadsOn) {
        recordEnd = c_file_recovery::LastRecordEnd(window, static_cast<std::int32_t>(p), -1);
        if (recordEnd == 0) {
            // A last record cut short before its end mark: the chain ends before it, as where a
            // link leads nowhere sound (what the link before passed over is found after it).
            if (result.count == 0) {
                result.headless = true;
                result.firstBackLink = false;
            } else {
                EndChainBefore(window, result, p);
            }
            return -1;
        }
    }
    // A set holds fewer ids than a file holds records; a file with more is refused whole.
    if (collectIds && result.count < CTemplate::kMaxIds) {
        result.ids.AddTemplate(templateId);
        result.starts.push_back(static_cast<std::int32_t>(p));
    }
    if (passedOver != 0) {
        result.passedOver.push_back({static_cast<std::int32_t>(p), next, passedOver});
    }
    ++result.count;
    result.lastPos = static_cast<std::int32_t>(p);
    result.end = recordEnd - 1;
    if (!leadsOn) {
        result.brokenLink = next != -1;
        return -1;
    }
    return next;
}

void CFile::EndChainBefore(record::FileWindow& window, ScanResult& result, std::int64_t at) {
    result.brokenLink = true;
    // Records its link passed over are found again after it.
    if (!result.passedOver.empty() && result.passedOver.back().after == result.lastPos) {
        result.passedOver.pop_back();
    }
    const std::int64_t end = c_file_recovery::LastRecordEnd(window, result.lastPos, at);
    if (end != 0) {
        result.end = end - 1;
    }
}

std::int64_t CFile::ReadsWhole(TemplateClass& reader, std::int16_t templateId, std::int32_t start,
                               std::int64_t to, bool fieldsOnly) {
    using namespace record;
    reader.setTemplateId(templateId);
    m_File.ClearPastEnd();
    SeekPosition(std::int64_t{start} + kHeaderBytes);
    // A record whole by `to` holds no byte from `to` on: its class reads none of them, however
    // long a damaged length or count says its fields are (every place a class code and its "#"
    // stand is judged so, and each costs no more than its bytes).
    bool endMark = false;
    bool fieldsSound = false;
    {
        const c_file_recovery::ReadsEndAt limit(m_File, to - 1);
        fieldsSound = ReadCheckedBlock(reader);
        Skip(AnswerMarkerBytes(reader.numAns()));
        endMark = m_File.GetByte() == static_cast<std::uint8_t>(kEndMark);
    }
    const std::int64_t end = Position();
    return !m_File.PastEnd() && fieldsSound && (endMark || fieldsOnly) && end <= to ? end : 0;
}

bool CFile::ListReviewedRecords(ScanResult& scan) {
    using namespace record;
    FileWindow window(m_File);
    c_file_recovery::RecordFinder finder(window, std::bind_front(&CFile::ReadsWhole, this));
    const c_file_recovery::Unreached unreached =
        c_file_recovery::UnreachedRecords(finder, window, scan);
    m_File.ClearPastEnd();
    m_File.Seek(0);
    if (!unreached.after.chainable) {
        return false;
    }
    const bool wholeChain = scan.starts.size() == static_cast<std::size_t>(scan.count);
    m_Shown.clear();
    if (unreached.gaps.empty() && unreached.after.records.empty()) {
        // The chain's records alone, as a sound file holds them: shown as they are listed.
        m_Shown.reserve(scan.starts.size());
        for (const std::int32_t start : scan.starts) {
            m_Shown.push_back({start, 0});
        }
        if (!m_Shown.empty() && wholeChain) {
            m_Shown.back().end = unreached.after.from;
        }
    } else {
        // Records the chain's links do not reach are among them: the ids follow the shown order.
        CTemplate ids;
        for (const c_file_recovery::Listed& record :
             c_file_recovery::InFileOrder(scan.starts, scan.ids, wholeChain, unreached)) {
            m_Shown.push_back({record.pos, record.end});
            ids.AddTemplate(record.id);
        }
        scan.ids = std::move(ids);
    }
    if (m_Shown.empty()) {
        return false;
    }
    scan.count = static_cast<std::int16_t>(m_Shown.size());
    if (scan.uncommitted && !unreached.after.records.empty()) {
        m_FirstCode = unreached.after.records.front().code;
    }
    m_DataEnd = m_Shown.back().end != 0 ? m_Shown.back().end - 1 : -1;
    // The review begins at the first record it shows: behind a damaged head, not the file's start.
    SeekPosition(m_Shown.front().pos);
    return true;
}

bool CFile::TakeBackRecords(ScanResult& scan) {
    using namespace record;
    FileWindow window(m_File);
    const std::int64_t size = window.Size();
    std::vector<c_file_recovery::Group> groups;
    std::int64_t keep = size; // the bytes up to the last whole record's end mark
    if (scan.uncommitted || scan.headless || scan.count > 0) {
        c_file_recovery::RecordFinder finder(window, std::bind_front(&CFile::ReadsWhole, this));
        c_file_recovery::Unreached unreached =
            c_file_recovery::UnreachedRecords(finder, window, scan);
        if (!unreached.after.chainable) {
            // Nothing is cut; the file is turned down as it is.
            return false;
        }
        keep = unreached.after.keep;
        const c_file_recovery::Found last = unreached.after.records.empty()
                                                ? c_file_recovery::Found{}
                                                : unreached.after.records.back();
        groups = c_file_recovery::GroupsToLinkIn(
            unreached, scan.uncommitted || scan.headless, scan.lastPos,
            static_cast<std::size_t>(kMaxRecords - scan.count));
        // Linked in last, a record its class reads whole ends the chain where the next opening
        // measures it, by its class: bytes after it that the old last record's check took for
        // its own hold no record (the search found none) and go.
        const bool linkedInLast = !groups.empty() && groups.back().before == -1;
        if (last.byItsClass && linkedInLast && groups.back().records.back().pos == last.pos) {
            keep = last.end - 1;
        } else if (!linkedInLast && scan.brokenLink && scan.count > 0 &&
                   !unreached.after.byItsClass) {
            // The chain's last record, whose link leads nowhere sound, ends the chain once the
            // link is mended: it then ends where its own bytes say, as the next opening measures
            // it, not where the link said.
            if (const std::int64_t end = c_file_recovery::LastRecordEnd(window, scan.lastPos, -1);
                end != 0) {
                keep = std::max(end, last.end) - 1;
            }
        }
    }
    // Nor is a record left without its end mark: a chain's last record whose end mark is lost
    // keeps what follows it.
    if (keep > 0 && keep < size && window.Byte(keep) != kEndMark) {
        keep = size;
    }
    CutAfterLastWholeRecord(scan, keep, size);
    MendTheChainsEnds(scan, !groups.empty() && groups.back().before == -1);
    if (groups.empty()) {
        return true;
    }
    c_file_recovery::LinkTheRecordsToEachOther(m_File, groups);
    // Last the links that reach them.
    for (const c_file_recovery::Group& group : groups) {
        if (group.after == -1) {
            // The first record of a file whose first letter is not in yet; behind a damaged
            // head, the first whole record begins the chain with its back link alone.
            if (scan.uncommitted) {
                SeekPosition(1);
                m_File.Write(std::string_view(group.records.front().code.data(), 1));
            }
        } else {
            SeekPosition(std::int64_t{group.after} + 8);
            m_File.PutLong(group.records.front().pos);
        }
        scan.count =
            static_cast<std::int16_t>(static_cast<std::size_t>(scan.count) + group.records.size());
        if (group.before == -1) {
            scan.lastPos = group.records.back().pos;
            scan.end = group.records.back().end - 1;
        }
    }
    scan.uncommitted = false;
    m_File.Flush();
    return true;
}

void CFile::CutAfterLastWholeRecord(ScanResult& scan, std::int64_t keep, std::int64_t size) {
    if (size > keep && !m_File.CutBack(keep)) {
        throw MarovinError("cannot write '" + m_Name + "'",
                           std::error_code(errno, std::generic_category()));
    }
    if (keep == 0) {
        scan.uncommitted = false;
    }
}

void CFile::MendTheChainsEnds(ScanResult& scan, bool linkedInAfterTheLast) {
    using namespace record;
    // A last link that leads nowhere sound ends the chain once nothing is linked in after it,
    // where the record ends by an end mark of its own: one that has none is the chain's only
    // through that link, which then stays until a new record is linked in there.
    if (scan.brokenLink && !linkedInAfterTheLast) {
        FileWindow window(m_File);
        if (c_file_recovery::LastRecordEnd(window, scan.lastPos, -1) != 0) {
            SeekPosition(std::int64_t{scan.lastPos} + 8);
            m_File.PutLong(-1);
            m_File.Flush();
        }
    }
    scan.brokenLink = false;
    if (scan.firstBackLink) {
        SeekPosition(1 + 4);
        m_File.PutLong(-1);
        m_File.Flush();
        scan.firstBackLink = false;
    }
}

bool CFile::FindHeadlessRecords(ScanResult& scan) {
    using namespace record;
    FileWindow window(m_File);
    c_file_recovery::RecordFinder finder(window, std::bind_front(&CFile::ReadsWhole, this));
    const c_file_recovery::AfterTheChain after =
        c_file_recovery::RecordsAfterTheChain(finder, window, false, true, -1, 0, window.Size());
    m_File.ClearPastEnd();
    if (after.records.empty()) {
        return false;
    }
    scan.count = static_cast<std::int16_t>(
        std::min<std::size_t>(after.records.size(), static_cast<std::size_t>(kLongestChain)));
    scan.lastPos = after.records.back().pos;
    scan.end = after.records.back().end - 1;
    scan.brokenLink = after.records.back().next != -1;
    return true;
}

} // namespace marovin
