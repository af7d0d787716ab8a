// Openings agree, with the program's own classes: a second writing opening finds the records the
// first found and changes no byte, and a review after a writing opening shows the records the
// review before it showed. Each fixture is a small damaged file on which two openings once
// disagreed.

#include "support/MarovinTest.h"
#include "support/Openings.h"
#include "support/TempFolder.h"
#include "templates/ProgramRecordClasses.h"

#include <gtest/gtest.h>

#include <string>

namespace marovin::openingsagree_test {
namespace {

class OpeningsAgree : public test::MarovinTest, public testing::WithParamInterface<const char*> {
protected:
    test::ProgramRecordClasses classes;
    test::TempFolder folder;
};

TEST_P(OpeningsAgree, TheSecondOpeningFindsWhatTheFirstLeft) {
    const std::string path = folder / "opened.zav";
    test::WriteBytes(path, test::ReadBytes(test::DataPath(std::string("openings/") + GetParam())));
    const auto reviewed = test::ShownRecords(path);
    ASSERT_FALSE(reviewed.empty());
    const int records = test::OpenedRecords(path);
    ASSERT_EQ(records, static_cast<int>(reviewed.size()));
    const std::string opened = test::ReadBytes(path);
    EXPECT_EQ(test::OpenedRecords(path), records);
    EXPECT_EQ(test::ReadBytes(path), opened) << "the second opening changed bytes";
    EXPECT_EQ(test::ShownRecords(path), reviewed);
}

INSTANTIATE_TEST_SUITE_P(
    Files, OpeningsAgree,
    testing::Values(
        // A record no class reads, its link leading nowhere, holds a record its class reads
        // whole, and two bytes after that one's end mark end the file.
        "class-read-record-then-two-stray-bytes.zav",
        // A record no class reads whose link leads just past an end mark, with an earlier end
        // mark before a head inside it.
        "last-link-beyond-an-earlier-end-mark.zav",
        // A record whose link leads nowhere and whose end mark ends its head: the bytes after it
        // are cut away, and the record is read again just after.
        "tail-cut-then-the-last-record-read.zav",
        // A record no class reads, found inside the extent of the chain's last record, whose
        // link leads nowhere: linked in last, it ends where its own bytes say.
        "record-no-class-reads-found-inside-the-last.zav",
        // The file's first record without its first letter, its links damaged: the first
        // opening puts the letter in as it mends them.
        "first-record-without-its-letter-links-damaged.zav",
        // A record no class reads that begins inside the head of the file's first record, whose
        // links are damaged: no opening can link it in, so no review shows it.
        "record-inside-the-head-of-the-first.zav"),
    [](const auto& tp) {
        std::string name = tp.param;
        std::erase(name, '-');
        return name.substr(0, name.find('.'));
    });

} // namespace
} // namespace marovin::openingsagree_test
