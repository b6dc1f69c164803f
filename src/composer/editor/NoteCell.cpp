#include "composer/editor/NoteCell.h"

#include "engine/draw/DrawList.h"
#include "kit/Theme.h"

namespace Tovrenix::Melodrift {
namespace {

constexpr float Inset = 6, Radius = 16;

}  // namespace

void NoteCell::Draw(DrawList& list, Vec2 size) const {
    const Rect tile = Rect{{}, size}.Grown(-Inset);
    if (!content.enableStatus) {
        if (!IsPressing()) return;
        list.RoundedBox(tile, Radius, Theme::BrightGlass);
        list.RoundedBox({tile.origin, {tile.size.x, tile.size.y * HoldProgress()}}, Radius,
                        Theme::BrightGlass);
        return;
    }

    const Color head = sharp ? Theme::Rose : Theme::Aqua, tail = Lerp(head, Theme::Violet, 0.55f);
    // A piece reaches up into the one before it, far enough to cover the round corners of both.
    const float reach = content.starts ? 0 : 2 * (Inset + Radius);
    list.RoundedBox({tile.origin - Vec2{0, reach}, tile.size + Vec2{0, reach}}, Radius, tail);
    if (!content.starts) return;
    // The head has faded where the next piece begins, whichever of the two is drawn first.
    list.RoundedBox({tile.origin, tile.size - Vec2{0, content.continues ? 2 * Radius : 0}}, Radius,
                    {head, head.WithAlpha(0)});
    list.RoundedBox(Rect::Around({size.x / 2, 24}, {tile.size.x / 2, 8}), 4, Theme::White.WithAlpha(0.8f));
}

}  // namespace Tovrenix::Melodrift
