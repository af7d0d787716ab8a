/*
 * Tests path joining, run-mode colours and centring and tiling arithmetic from FormServices.
 */
#include "core/FormServices.h"

#include <gtest/gtest.h>

namespace marovin::formservices_test {
namespace {

TEST(FormServices, JoinPathPutsOneSeparatorBetween) {
    struct Case {
        const char* folder;
        const char* name;
        const char* joined;
    };
    // The cases show one separator at the seam, so "/prog" and "/zavhelp/" join to
    // "/prog/zavhelp/". A second leading slash on the name is kept, and an empty folder still
    // yields a leading slash.
    for (const Case c : {Case{"/prog", "/zavhelp/", "/prog/zavhelp/"},
                         {"/prog/", "zavhelp/", "/prog/zavhelp/"},
                         {"/prog/", "//x", "/prog//x"},
                         {"", "zavtext/", "/zavtext/"},
                         {"/prog", "", "/prog/"}}) {
        SCOPED_TRACE(c.joined);
        EXPECT_EQ(JoinPath(c.folder, c.name), c.joined);
    }
}

TEST(FormServices, RunModeColours) {
    // Each colour is packed as red + green*256 + blue*65536.
    EXPECT_EQ(PracticeColor(), 73 + 73 * 256 + 148 * 65536);
    EXPECT_EQ(PractitionerColor(), 95 + 138 * 256 + 95 * 65536);
    EXPECT_EQ(TestColor(), 135 + 56 * 256 + 56 * 65536);
    EXPECT_EQ(RunModeColor(RunMode::Test), TestColor());
    // A mode value outside the enumeration falls back to the practice colour.
    EXPECT_EQ(RunModeColor(static_cast<RunMode>(7)), PracticeColor());
}

TEST(FormServices, WindowArithmetic) {
    // (15360 - 7155) / 2 = 4102.5, so the result is 4102.
    EXPECT_EQ(CenteredOffset(15360, 7155), 4102);
    EXPECT_EQ(CenteredOffset(800, 801), 0) << "halved towards zero";
    const TileGrid grid = TileGridFor(11520, 15360, 780, 1350);
    EXPECT_EQ(grid.columns, 11);
    EXPECT_EQ(grid.rows, 14);
    EXPECT_EQ(grid.Count(), 180);
    // A zero tile size still yields a count of one.
    EXPECT_EQ(TileGridFor(100, 100, 0, 10).Count(), 1);
}

} // namespace
} // namespace marovin::formservices_test
