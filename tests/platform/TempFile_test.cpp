#include "platform/TempFile.h"

#include "support/MarovinTest.h"

#include <set>

namespace marovin {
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

} // namespace
} // namespace marovin
