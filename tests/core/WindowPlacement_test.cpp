/*
 * Checks the window-placement helpers against tables of named cases, each traced on failure.
 * InitialPlacement turns a screen size in pixels and an optional stored left and top in twips into
 * a first placement in twips, at 15 twips a pixel. CentredInside centres a window on an anchor
 * rectangle and then moves it inside the available area. HighResolutionFlag tells whether a screen
 * reaches 800 x 600.
 */
#include "core/WindowPlacement.h"

#include <gtest/gtest.h>

#include <cmath>

namespace marovin::windowplacement_test {
namespace {

// One row of the InitialPlacement table: the screen in pixels, the stored corner in twips (absent
// when nothing was stored) and the placement the call must give.
struct Case {
    const char* name;
    int screenWidth;
    int screenHeight;
    std::optional<double> left;
    std::optional<double> top;
    WindowPlacement expected; // twips
};

TEST(WindowPlacement, SizeAndPlaceFromTheScreenAndTheStoredPlace) {
    // Worked numbers: 1024 x 768 pixels is 15360 x 11520 twips and 800 x 600 is 12000 x 9000, so a
    // centred window sits at (15360 - 12000) / 2 = 1680 and (11520 - 9000) / 2 = 1260. A stored
    // place is kept up to the screen's far edges, even with the window hanging off them. One
    // beyond those edges, the -60 of a maximised window, or NaN falls back to the centre.
    const Case cases[] = {
        {"1024x768, nothing stored: 800 x 600 centred",
         1024,
         768,
         {},
         {},
         {(15360 / 2) - (12000 / 2), (11520 / 2) - (9000 / 2), 12000, 9000}},
        {"800x600: the top left corner", 800, 600, {}, {}, {0, 0, 12000, 9000}},
        {"640x480: 640 x 480 at the corner", 640, 480, {}, {}, {0, 0, 9600, 7200}},
        {"stored place used", 1024, 768, 300.0, 450.0, {300, 450, 12000, 9000}},
        {"a maximised window's -60 gives the centre",
         1024,
         768,
         -60.0,
         -60.0,
         {1680, 1260, 12000, 9000}},
        {"stored on a larger screen: off this one, so centred",
         1024,
         768,
         15361.0,
         11521.0,
         {1680, 1260, 12000, 9000}},
        {"at the screen's right and bottom edges: kept",
         1024,
         768,
         15360.0,
         11520.0,
         {15360, 11520, 12000, 9000}},
        {"a left of 900 pixels on a 1280-pixel screen: kept, the window over the right edge",
         1280,
         1024,
         900.0 * 15,
         450.0,
         {13500, 450, 12000, 9000}},
        {"not a number", 1024, 768, std::nan(""), {}, {1680, 1260, 12000, 9000}},
        {"a screen smaller than 640 x 480: the screen", 600, 400, 0.0, 0.0, {0, 0, 9000, 6000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each field is compared on its own, so a failure names the one that differs.
        const WindowPlacement p = InitialPlacement(c.screenWidth, c.screenHeight, c.left, c.top);
        EXPECT_EQ(p.left, c.expected.left);
        EXPECT_EQ(p.top, c.expected.top);
        EXPECT_EQ(p.width, c.expected.width);
        EXPECT_EQ(p.height, c.expected.height);
    }
}

// A 1280 x 1024 screen whose panel takes the bottom 30 pixels, unless a case says otherwise.
TEST(WindowPlacement, AWindowOpensCentredOnTheMainWindowAndInsideTheAvailableArea) {
    // One CentredInside row: the area windows may use, the window's size, the rectangle to centre
    // on and the rectangle expected, each given as left, top, width and height.
    struct Placed {
        const char* name;
        ScreenRect available;
        std::int32_t width;
        std::int32_t height;
        ScreenRect anchor;
        ScreenRect expected;
    };
    const ScreenRect area{0, 0, 1280, 994};
    // Worked number for the low main window: centring gives a top of 479 + (600 - 590) / 2 = 484,
    // whose bottom at 1074 passes 994, so the top becomes 994 - 590 = 404. With the panel at the
    // left and top, centring 780 x 580 on (0, 0, 800, 600) gives (10, 10), which is pushed to the
    // area's corner (64, 24).
    const Placed cases[] = {
        {"on the main window: 240 + (800 - 722) / 2, 200 + (600 - 590) / 2",
         area,
         722,
         590,
         {240, 200, 800, 600},
         {279, 205, 722, 590}},
        {"main window low on the screen: the bottom edge comes up to 994",
         area,
         722,
         590,
         {2, 479, 800, 600},
         {41, 404, 722, 590}},
        {"main window off to the right: the right edge comes back to 1280",
         area,
         722,
         590,
         {1000, 100, 800, 600},
         {558, 105, 722, 590}},
        {"no main window: the middle of the area", area, 722, 590, area, {279, 202, 722, 590}},
        {"larger than the area: its top left corner in it",
         area,
         1400,
         1100,
         area,
         {0, 0, 1400, 1100}},
        {"a panel at the left and the top: inside it",
         {64, 24, 1216, 1000},
         400,
         300,
         {0, 0, 800, 600},
         {200, 150, 400, 300}},
        {"a panel at the left and the top: pushed out from under it",
         {64, 24, 1216, 1000},
         780,
         580,
         {0, 0, 800, 600},
         {64, 24, 780, 580}},
    };
    for (const Placed& c : cases) {
        SCOPED_TRACE(c.name);
        const ScreenRect r = CentredInside(c.available, c.width, c.height, c.anchor);
        EXPECT_EQ(r, c.expected) << r.left << ", " << r.top << ", " << r.width << " x " << r.height;
    }
}

// The flag is 1 only when the width reaches 800 and the height reaches 600; one pixel short on
// either side gives 0.
TEST(WindowPlacement, HighResolutionFrom800x600Up) {
    EXPECT_EQ(HighResolutionFlag(800, 600), 1);
    EXPECT_EQ(HighResolutionFlag(1024, 768), 1);
    EXPECT_EQ(HighResolutionFlag(799, 600), 0);
    EXPECT_EQ(HighResolutionFlag(800, 599), 0);
}

} // namespace
} // namespace marovin::windowplacement_test
