/*
 * Computes the turned window's place from two rectangles alone and leaves moving it to the caller.
 */
#include "engine/desktop/TurnedWindow.h"

#include <algorithm>
#include <cmath>

namespace Tovrenix {

Rect TurnedWindow(const Rect& window, const Rect& usable) {
    const Vec2 swapped{window.size.y, window.size.x};
    // One factor for both sides keeps the shape: 900 by 1600 turns to 1600 by 900, and in an area
    // of 1200 by 1000 shrinks by 0.75 to 1200 by 675.
    const float shrink = std::min({1.f, usable.size.x / swapped.x, usable.size.y / swapped.y});
    const Vec2 size{std::floor(swapped.x * shrink), std::floor(swapped.y * shrink)};
    const Vec2 corner = Rect::Around(window.Centre(), size).origin;
    // The farthest corner that still fits. The shrinking above keeps it from lying before the
    // area's origin, as `clamp` requires.
    const Vec2 last = usable.End() - size;
    return {{std::round(std::clamp(corner.x, usable.origin.x, last.x)),
             std::round(std::clamp(corner.y, usable.origin.y, last.y))},
            size};
}

}  // namespace Tovrenix
