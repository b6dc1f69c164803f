#include "engine/widgets/ProgressBar.h"

#include <algorithm>

#include "engine/draw/DrawList.h"

namespace Tovrenix {

void ProgressBar::Draw(DrawList& list, Vec2 size) const {
    Panel::Draw(list, size);
    // Never narrower than tall, so that a small share is a dot and not a sliver.
    if (value > 0) list.RoundedBox({{}, {std::max(size.x * Clamp01(value), size.y), size.y}}, radius, bar);
}

void ProgressRing::Draw(DrawList& list, Vec2 size) const {
    const float radius = std::min(size.x, size.y) / 2;
    list.Arc(size / 2, radius, thickness, 0, 1, track);
    if (!(value > 0)) return;
    list.Arc(size / 2, radius, thickness, 0, Clamp01(value), bar);
    for (const float turns : {0.f, Clamp01(value)}) {
        const Vec2 end = size / 2 + Vec2::FromAngle((turns - 0.25f) * 2 * Pi) * (radius - thickness / 2);
        list.RoundedBox(Rect::Around(end, {thickness, thickness}), thickness, bar);
    }
}

}  // namespace Tovrenix
