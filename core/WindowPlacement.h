#pragma once

// Where the main window opens: 800 x 600 pixels (640 x 480 on a screen below 800 x 600, never
// more than the screen), at the place stored when it last closed, or centred when nothing usable
// is stored. A stored edge is kept unless it lies off the screen (negative, or past the screen's
// width or height), even where the window then runs over the screen's edge. All lengths are
// twips.

#include <cstdint>
#include <optional>

namespace marovin {

struct WindowPlacement {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
};

// The smallest main window in which every working window still shows whole, in pixels.
inline constexpr std::int32_t kMinimumWindowWidth = 560;
inline constexpr std::int32_t kMinimumWindowHeight = 400;

// The screen in pixels; the stored edges in twips where the settings hold them.
WindowPlacement InitialPlacement(std::int32_t screenWidthPixels, std::int32_t screenHeightPixels,
                                 std::optional<double> storedLeft, std::optional<double> storedTop);

// A rectangle of the screen in pixels.
struct ScreenRect {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;

    bool operator==(const ScreenRect&) const = default;
};

// Where a window whose frame is `width` x `height` pixels opens: centred on `anchor` (the main
// window's frame, or the available area itself), then moved no further than needed to lie
// inside the available area of the screen. A window larger than the area keeps its top left
// corner in it, so that its caption can always be reached.
ScreenRect CentredInside(const ScreenRect& available, std::int32_t width, std::int32_t height,
                         const ScreenRect& anchor);

// 1 when the screen is at least 800 x 600 pixels, else 0.
std::int16_t HighResolutionFlag(std::int32_t screenWidthPixels, std::int32_t screenHeightPixels);

} // namespace marovin
