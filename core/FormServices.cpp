/*
 * Window-free helpers: path joining, run-mode colours, centring and tile counts, each a pure
 * function of its arguments.
 */
#include "core/FormServices.h"

#include <cmath>

namespace marovin {

std::string JoinPath(std::string folder, std::string name) {
    if (!name.empty() && name.front() == '/') {
        name.erase(0, 1);
    }
    // An empty folder gets the separator too: ("", "a") gives "/a".
    if (folder.empty() || folder.back() != '/') {
        folder += '/';
    }
    return folder + name;
}

std::int32_t RunModeColor(RunMode mode) {
    switch (mode) {
    case RunMode::Practitioner:
        return PractitionerColor();
    case RunMode::Test:
        return TestColor();
    case RunMode::Practice:
        // Practice shares the default, which also serves a mode value outside the enum.
        break;
    }
    return PracticeColor();
}

std::int32_t CenteredOffset(double screen, double window) {
    // Division truncates toward zero: a window 3 twips wider than the screen gives -1.
    return static_cast<std::int32_t>(std::nearbyint(screen - window)) / 2;
}

TileGrid TileGridFor(std::int32_t height, std::int32_t width, std::int32_t tileHeight,
                     std::int32_t tileWidth) {
    // A tile without size would ask for endless copies; the area then gets the single tile.
    if (tileHeight <= 0 || tileWidth <= 0) {
        return {};
    }
    return {width / tileWidth, height / tileHeight};
}

} // namespace marovin
