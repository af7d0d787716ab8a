#include "core/WindowPlacement.h"

#include <gtest/gtest.h>

#include <cmath>

namespace marovin {
namespace {

struct Case {
    const char* name;
    int screenWidth;
    int screenHeight;
    std::optional<double> left;
    std::optional<double> top;
    WindowPlacement expected; // twips
};

TEST(WindowPlacement, SizeAndPlaceFromTheScreenAndTheStoredPlace) {
    const Case cases[] = {
        {"1024x768, nothing stored: 800 x 600 centred", 1024, 768, {}, {},
         {(15360 / 2) - (12000 / 2), (11520 / 2) - (9000 / 2), 12000, 9000}},
        {"800x600: the top left corner", 800, 600, {}, {}, {0, 0, 12000, 9000}},
        {"640x480: 640 x 480 at the corner", 640, 480, {}, {}, {0, 0, 9600, 7200}},
        {"stored place used", 1024, 768, 300.0, 450.0, {300, 450, 12000, 9000}},
        {"a maximised window's -60 gives the centre", 1024, 768, -60.0, -60.0,
         {1680, 1260, 12000, 9000}},
        {"stored on a larger screen: off this one, so centred", 1024, 768, 15360.0, 11000.0,
         {1680, 1260, 12000, 9000}},
        {"the last place that keeps the window whole", 1024, 768, 3360.0, 2520.0,
         {3360, 2520, 12000, 9000}},
        {"one twip further is off the screen", 1024, 768, 3361.0, 2521.0,
         {1680, 1260, 12000, 9000}},
        {"not a number", 1024, 768, std::nan(""), {}, {1680, 1260, 12000, 9000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const WindowPlacement p = InitialPlacement(c.screenWidth, c.screenHeight, c.left, c.top);
        EXPECT_EQ(p.left, c.expected.left);
        EXPECT_EQ(p.top, c.expected.top);
        EXPECT_EQ(p.width, c.expected.width);
        EXPECT_EQ(p.height, c.expected.height);
    }
}

TEST(WindowPlacement, HighResolutionFrom800x600Up) {
    EXPECT_EQ(HighResolutionFlag(800, 600), 1);
    EXPECT_EQ(HighResolutionFlag(1024, 768), 1);
    EXPECT_EQ(HighResolutionFlag(799, 600), 0);
    EXPECT_EQ(HighResolutionFlag(800, 599), 0);
}

} // namespace
} // namespace marovin
