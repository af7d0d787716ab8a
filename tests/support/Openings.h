#pragma once

// What two openings of a problem file are compared by: the records a writing opening finds, and
// where each record a review shows starts, with its template id; and the review's walk itself.

#include "core/CFile.h"
#include "core/CTemplate.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace marovin::test {

// The records a writing opening of `path` finds; -1 when it turns the file down.
inline int OpenedRecords(const std::string& path) {
    CFile save;
    save.setName(path);
    save.setWarning(false);
    if (!save.OpenFileSave()) {
        return -1;
    }
    const int count = save.count();
    save.CloseFile();
    return count;
}

// Walks a review of `path` as the problem window walks it, through the template list the review
// fills: `each(review, start, id, code)` is called where every record it shows starts, after its
// class code, and reads the record or passes over it. False when the review refuses the file.
template <typename Each> bool WalkReview(const std::string& path, Each each) {
    CFile review;
    review.setName(path);
    review.setWarning(false);
    CTemplate ids;
    if (!review.OpenFileReview(ids)) {
        return false;
    }
    std::string code;
    for (std::int16_t i = 0; i < ids.count(); ++i) {
        const std::int32_t start = review.Position();
        if (!review.ReadProblemFileFormName(code)) {
            break;
        }
        each(review, start, ids.GetTemplateID(i), code);
    }
    review.CloseFile();
    return true;
}

// Where each record a review of `path` shows starts, and its template id; none for a file the
// review refuses.
inline std::vector<std::pair<std::int32_t, std::int16_t>> ShownRecords(const std::string& path) {
    std::vector<std::pair<std::int32_t, std::int16_t>> shown;
    WalkReview(path, [&](CFile& review, std::int32_t start, std::int16_t id, const std::string&) {
        std::int16_t number = 0;
        review.PassOverUnreadRecord(number);
        shown.emplace_back(start, id);
    });
    return shown;
}

} // namespace marovin::test
