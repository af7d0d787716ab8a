/*
 * Checks CreateTempFile. Each call makes a new, empty .tmp file in the temp folder, with a name
 * starting "zav", and no name is handed out twice. Making a name does not shift the seeded draws.
 * The only free name among the four-hex-digit ones is still found, and a full or missing folder is
 * reported through the error's reason.
 */
#include "platform/TempFile.h"

#include "platform/MarovinError.h"
#include "support/MarovinTest.h"
#include "support/TempFolder.h"

#include <cstdio>
#include <cstdlib>

#include <set>

namespace marovin::tempfile_test {
namespace {

using TempFile = test::MarovinTest;

TEST_F(TempFile, TempFilesAreNewEmptyAndUnique) {
    std::set<std::filesystem::path> made;
    for (int i = 0; i < 50; ++i) {
        const auto path = CreateTempFile("zavc");
        EXPECT_TRUE(std::filesystem::exists(path));
        EXPECT_EQ(std::filesystem::file_size(path), 0u);
        EXPECT_EQ(path.parent_path(), std::filesystem::temp_directory_path());
        const std::string name = path.filename().string();
        // Only three letters of the prefix "zavc" reach the name, as the zav%04X.tmp pattern below
        // also shows.
        EXPECT_EQ(name.substr(0, 3), "zav");
        EXPECT_EQ(path.extension(), ".tmp");
        EXPECT_TRUE(made.insert(path).second) << "handed out twice: " << path;
    }
    for (const auto& path : made) {
        std::filesystem::remove(path);
    }
}

TEST_F(TempFile, TempFileNamesDoNotShiftTheProgramsDraws) {
    SeedRandom(11);
    const float expected = Rnd();
    SeedRandom(11);
    std::filesystem::remove(CreateTempFile("zavc"));
    EXPECT_EQ(Rnd(), expected);
}

// A folder where the names are nearly all taken (by runs that were never cleaned up) still gives
// the ones left, and one where all are taken says so by its reason.
TEST_F(TempFile, TheLastFreeNameIsFoundAndNoneLeftIsSaid) {
    test::TempFolder folder;
    // Creates every name from zav0000.tmp to zavFFFF.tmp except zavBEEF.tmp, leaving exactly one
    // free.
    for (unsigned n = 0; n <= 0xFFFFu; ++n) {
        char name[16];
        std::snprintf(name, sizeof name, "zav%04X.tmp", n);
        if (n != 0xBEEF) {
            std::FILE* f = std::fopen((folder / name).c_str(), "wb");
            ASSERT_NE(f, nullptr);
            std::fclose(f);
        }
    }
    EXPECT_EQ(CreateTempFile("zavc").filename(), "zavBEEF.tmp");
    try {
        // With that last name now taken, the call must throw with file_exists as its reason.
        CreateTempFile("zavc");
        ADD_FAILURE() << "a name was handed out twice";
    } catch (const MarovinError& failure) {
        EXPECT_EQ(failure.reason(), std::make_error_code(std::errc::file_exists));
    }
}

TEST_F(TempFile, AMissingFolderIsSaidAsMissing) {
    test::TempFolder folder;
    ::setenv("TMPDIR", (folder / "gone").c_str(), 1);
    // TMPDIR now names a folder that was never made, so creation fails with
    // no_such_file_or_directory.
    try {
        CreateTempFile("zavc");
        ADD_FAILURE() << "made a file in a folder that does not exist";
    } catch (const MarovinError& failure) {
        EXPECT_EQ(failure.reason(), std::make_error_code(std::errc::no_such_file_or_directory));
    }
    // TempFolderPath still gives the TMPDIR folder even though it does not exist.
    EXPECT_EQ(TempFolderPath(), folder.path() / "gone");
}

} // namespace
} // namespace marovin::tempfile_test
