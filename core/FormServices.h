#pragma once

// Small services the windows share that need no window: joining a folder and a name, the colours
// of the run modes, and the arithmetic of centring a window and tiling a background. Lengths are
// in twips (1/1440 inch, 15 to a pixel at 96 dpi), the unit the window layouts are given in.

#include <cstdint>
#include <string>

namespace marovin {

inline constexpr int kTwipsPerPixel = 15;

// folder + "/" + name with exactly one separator between them, though only one leading "/" is
// taken off the name ("/prog/" and "//x" give "/prog//x").
std::string JoinPath(std::string folder, std::string name);

// A colour as the window system's 32-bit value 0x00BBGGRR.
constexpr std::int32_t RGB(int red, int green, int blue) {
    return red | (green << 8) | (blue << 16);
}

enum class RunMode : std::int16_t { Practice = 0, Practitioner = 1, Test = 2 };

constexpr std::int32_t PracticeColor() {
    return RGB(73, 73, 148);
}
constexpr std::int32_t PractitionerColor() {
    return RGB(95, 138, 95);
}
constexpr std::int32_t TestColor() {
    return RGB(135, 56, 56);
}
std::int32_t RunModeColor(RunMode mode);

// Where a window of the given size goes to stand in the middle of the screen: the difference
// rounded to whole twips, then halved with the remainder dropped.
std::int32_t CenteredOffset(double screen, double window);

// The grid of tiles that covers an area: columns + 1 by rows + 1 copies of the tile.
struct TileGrid {
    std::int32_t columns = 0; // width / tile width, whole tiles
    std::int32_t rows = 0;
    std::int32_t Count() const { return (columns + 1) * (rows + 1); }
};
TileGrid TileGridFor(std::int32_t height, std::int32_t width, std::int32_t tileHeight,
                     std::int32_t tileWidth);

} // namespace marovin
