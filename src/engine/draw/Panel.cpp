/*
 * Draws a box of the node's size, then its outline on top when it has width.
 */
#include "engine/draw/Panel.h"

#include "engine/draw/DrawList.h"

namespace Tovrenix {

void Panel::Draw(DrawList& list, Vec2 size) const {
    list.RoundedBox({{}, size}, radius, fill);
    if (outlineWidth > 0) list.Outline({{}, size}, radius, outlineWidth, outline);
}

}  // namespace Tovrenix
