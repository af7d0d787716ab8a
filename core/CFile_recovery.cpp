// Judging a file before it is opened, and what the openings make of the records no link reaches.
// The check walks the chain by its links and ends it where a link leads nowhere sound. The search
// by bytes (core/RecordSearch.h) then finds every whole record no link reaches, behind a link that
// passes over it and after the chain: a review shows them among the chain's records, in file
// order, where they stand, writing nothing; a writing opening that holds the lock links them in
// and cuts only what follows the last whole record.

#include "core/CFile.h"

#include "core/ProblemRecord.h"
#include "core/RecordSearch.h"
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

// Records to be linked in between the chain's record `after` (-1: none, they begin the file) and
// the record `before` (-1: none, they end the chain).
struct Group {
    std::int32_t after;
    std::int32_t before;
    std::vector<Found> records;
};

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

// Ends the chain at its last record, whose link leads to `at`, where no record of the chain
// begins.
void EndChainBefore(FileWindow& window, ChainScan& result, std::int64_t at) {
    result.brokenLink = true;
    // Records its link passed over are found again after it.
    if (!result.passedOver.empty() && result.passedOver.back().after == result.lastPos) {
        result.passedOver.pop_back();
    }
    const std::int64_t end = LastRecordEnd(window, result.lastPos, at);
    if (end != 0) {
        result.end = end - 1;
    }
}

// Whether the chain goes on at `p`, whose first bytes are `header`: a record's head stands there
// (not a piece of one repeated) whose back link names the chain's last record; else the chain
// ends before it (or the file has no chain).
bool ChainGoesOnAt(FileWindow& window, ChainScan& result, std::int64_t p, std::string_view header) {
    const bool isRecord =
        header.size() >= kHeaderAndId && header[3] == '#' && IsClassCode(header.substr(0, 3));
    // A head with a record's head beginning among its links, number or id is a piece of that record
    // repeated: the record found there by its bytes is the one written, and no opening writes a
    // link into its bytes.
    if (!isRecord || HeadInsideHead(header)) {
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
        } else if (!LinkedInBetween(window, result.lastPos, prev, p)) {
            EndChainBefore(window, result, p);
            return false;
        }
    }
    return true;
}

// Takes the record at `p` into the chain where it ends (its end mark before the next record, or
// before bytes its link passes over); where the next record begins, -1 where the chain ends with
// it or before it (a last record cut short).
std::int64_t TakeIntoTheChain(FileWindow& window, ChainScan& result, std::int64_t p,
                              bool collectIds, bool findPassedOver) {
    // Read again: judging the back link may have read another record's head in its place.
    const std::string_view header = window.Bytes(p, kHeaderAndId);
    const std::int32_t next = LongAt(header.substr(8));
    const std::int16_t templateId = IntegerAt(header.substr(kHeaderBytes));
    const std::int64_t afterHeader = p + kHeaderAndId;
    const bool leadsOn = next > afterHeader && next <= window.Size();
    // Read in file order, each piece once: the record's own bytes, then its end.
    std::int64_t passedOver = 0;
    if (findPassedOver && leadsOn) {
        passedOver = GapStart(window, static_cast<std::int32_t>(p), next);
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
        recordEnd = LastRecordEnd(window, static_cast<std::int32_t>(p), -1);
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
record::ChainScan CFile::Scan(BinaryFile& file, bool collectIds, bool findPassedOver) {
    using namespace record;
    using namespace c_file_recovery;
    ChainScan result;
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
        const std::string_view header = window.Bytes(p, kHeadAndThreeAfter);
        if (!ChainGoesOnAt(window, result, p, header)) {
            break;
        }
        p = TakeIntoTheChain(window, result, p, collectIds, findPassedOver);
    }
    return result;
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

bool CFile::ListReviewedRecords(record::ChainScan& scan) {
    using namespace record;
    FileWindow window(m_File);
    const Unreached unreached =
        UnreachedRecords(window, scan, std::bind_front(&CFile::ReadsWhole, this));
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

bool CFile::TakeBackRecords(record::ChainScan& scan) {
    using namespace record;
    FileWindow window(m_File);
    const std::int64_t size = window.Size();
    std::vector<c_file_recovery::Group> groups;
    std::int64_t keep = size; // the bytes up to the last whole record's end mark
    if (scan.uncommitted || scan.headless || scan.count > 0) {
        Unreached unreached =
            UnreachedRecords(window, scan, std::bind_front(&CFile::ReadsWhole, this));
        if (!unreached.after.chainable) {
            // Nothing is cut; the file is turned down as it is.
            return false;
        }
        keep = unreached.after.keep;
        const Found last =
            unreached.after.records.empty() ? Found{} : unreached.after.records.back();
        groups = c_file_recovery::GroupsToLinkIn(
            unreached, scan.uncommitted || scan.headless, scan.lastPos,
            static_cast<std::size_t>(kMaxRecords - scan.count));
        // Linked in last, the last record found ends the chain where the next opening measures
        // it, as the search measured it: bytes after it that the old last record's check took
        // for its own hold no record (the search found none) and go.
        const bool linkedInLast = !groups.empty() && groups.back().before == -1;
        if (linkedInLast && groups.back().records.back().pos == last.pos) {
            keep = last.end - 1;
        } else if (!linkedInLast && scan.brokenLink && scan.count > 0 &&
                   !unreached.after.byItsClass) {
            // The chain's last record, whose link leads nowhere sound, ends the chain once the
            // link is mended: it then ends where its own bytes say, as the next opening measures
            // it, not where the link said.
            if (const std::int64_t end = LastRecordEnd(window, scan.lastPos, -1); end != 0) {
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
            // The first record of a file whose first letter is not in yet (its links damaged
            // too, where the file reads as one whose first head is damaged); behind a damaged
            // head, the first whole record begins the chain with its back link alone.
            if (scan.uncommitted ||
                (group.records.front().pos == 1 && window.Byte(1) == kUncommitted)) {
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

void CFile::CutAfterLastWholeRecord(record::ChainScan& scan, std::int64_t keep, std::int64_t size) {
    if (size > keep && !m_File.CutBack(keep)) {
        throw MarovinError("cannot write '" + m_Name + "'",
                           std::error_code(errno, std::generic_category()));
    }
    if (keep == 0) {
        scan.uncommitted = false;
    }
}

void CFile::MendTheChainsEnds(record::ChainScan& scan, bool linkedInAfterTheLast) {
    using namespace record;
    // A last link that leads nowhere sound ends the chain once nothing is linked in after it,
    // where the record ends by an end mark of its own: one that has none is the chain's only
    // through that link, which then stays until a new record is linked in there.
    if (scan.brokenLink && !linkedInAfterTheLast) {
        FileWindow window(m_File);
        if (LastRecordEnd(window, scan.lastPos, -1) != 0) {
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

bool CFile::FindHeadlessRecords(record::ChainScan& scan) {
    using namespace record;
    FileWindow window(m_File);
    const Unreached unreached =
        UnreachedRecords(window, scan, std::bind_front(&CFile::ReadsWhole, this));
    m_File.ClearPastEnd();
    const std::vector<Found>& records = unreached.after.records;
    if (records.empty()) {
        return false;
    }
    scan.count = static_cast<std::int16_t>(
        std::min<std::size_t>(records.size(), static_cast<std::size_t>(kLongestChain)));
    scan.lastPos = records.back().pos;
    scan.end = records.back().end - 1;
    scan.brokenLink = records.back().next != -1;
    return true;
}

} // namespace marovin
