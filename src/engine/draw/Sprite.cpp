/*
 * Draws one picture into a box, taking the loose image if one is set and the atlas art otherwise.
 * SetArt looks the art up once and keeps a pointer to it, so drawing needs no lookup by name. Draw
 * handles the simple modes itself and leaves nine-slice to a helper.
 */
#include "engine/draw/Sprite.h"

#include <algorithm>

#include "engine/draw/Atlas.h"
#include "engine/draw/DrawList.h"

namespace Tovrenix {

Sprite::Sprite(std::string_view artName, Fill tint) : tint(tint) {
    SetArt(artName);
}

void Sprite::SetArt(std::string_view newName) {
    artName = newName;
    art = newName.empty() ? nullptr : &Atlas::Instance().Get(newName);
}

void Sprite::Draw(DrawList& list, Vec2 size) const {
    const Image* pixels = image ? image.get() : art ? art->image : nullptr;
    if (!pixels) return;
    list.state.additive = additive;
    if (mode == Mode::NineSlice && !image) {
        DrawNineSlice(list, size);
    } else {
        const Vec2 natural = image ? image->Size().ToVec2() : art->Size();
        // A 200 by 100 picture fitted into a 100 by 100 box is scaled by 0.5 and shown as 100 by
        // 50.
        const Vec2 shown =
            mode == Mode::Fit ? natural * std::min(size.x / natural.x, size.y / natural.y) : size;
        const Rect source = image ? Rect{{}, natural} : art->RegionFor(shown.x * list.PixelsPerUnit());
        list.Picture(*pixels, source, Rect::Around(size / 2, shown), tint, radius);
    }
    list.state.additive = false;
}

void Sprite::DrawNineSlice(DrawList& list, Vec2 size) const {
    const auto cell = [](Vec2 extent, float edge, int column, int row) {
        const float xs[] = {0, edge, extent.x - edge, extent.x};
        const float ys[] = {0, edge, extent.y - edge, extent.y};
        return Rect{{xs[column], ys[row]}, {xs[column + 1] - xs[column], ys[row + 1] - ys[row]}};
    };
    // Opposite edges must not overlap: a border of 30 in a box 40 wide is shown as 20.
    const float shownBorder = std::min({border, size.x / 2, size.y / 2});
    for (int i = 0; i < 9; ++i) {
        Rect source = cell(art->Size(), border, i % 3, i / 3);
        source.origin += art->regions[0].origin;
        list.Picture(*art->image, source, cell(size, shownBorder, i % 3, i / 3), tint);
    }
}

}  // namespace Tovrenix
