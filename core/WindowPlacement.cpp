#include "core/WindowPlacement.h"

#include "core/FormServices.h"

#include <algorithm>
#include <cmath>

namespace marovin {

std::int16_t HighResolutionFlag(std::int32_t screenWidthPixels, std::int32_t screenHeightPixels) {
    return screenWidthPixels >= 800 && screenHeightPixels >= 600 ? 1 : 0;
}

ScreenRect CentredInside(const ScreenRect& available, std::int32_t width, std::int32_t height,
                         const ScreenRect& anchor) {
    ScreenRect r{anchor.left + (anchor.width - width) / 2,
                 anchor.top + (anchor.height - height) / 2, width, height};
    // The right and bottom edges first, so that the left and top edges win when both cannot.
    r.left = std::min(r.left, available.left + available.width - width);
    r.top = std::min(r.top, available.top + available.height - height);
    r.left = std::max(r.left, available.left);
    r.top = std::max(r.top, available.top);
    return r;
}

WindowPlacement InitialPlacement(std::int32_t screenWidthPixels, std::int32_t screenHeightPixels,
                                 std::optional<double> storedLeft,
                                 std::optional<double> storedTop) {
    const bool small = screenHeightPixels < 600 || screenWidthPixels < 800;
    const std::int32_t screenWidth = screenWidthPixels * kTwipsPerPixel;
    const std::int32_t screenHeight = screenHeightPixels * kTwipsPerPixel;
    WindowPlacement p;
    p.width = std::min((small ? 640 : 800) * kTwipsPerPixel, screenWidth);
    p.height = std::min((small ? 480 : 600) * kTwipsPerPixel, screenHeight);
    const std::int32_t defaultLeft = std::max(screenWidth / 2 - p.width / 2, 0);
    const std::int32_t defaultTop = std::max(screenHeight / 2 - p.height / 2, 0);
    // The student's place is kept wherever its corner lies on the screen, though the window may
    // then run over the right or bottom edge; a corner off the screen (stored on a larger screen,
    // or a maximised window's negative edge) gives the centred place.
    const auto place = [](std::optional<double> stored, std::int32_t screen,
                          std::int32_t fallback) {
        if (!stored || !std::isfinite(*stored) || *stored < 0 || *stored > screen) {
            return fallback;
        }
        return static_cast<std::int32_t>(std::lround(*stored));
    };
    p.left = place(storedLeft, screenWidth, defaultLeft);
    p.top = place(storedTop, screenHeight, defaultTop);
    return p;
}

} // namespace marovin
