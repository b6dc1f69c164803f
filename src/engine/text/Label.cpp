#include "engine/text/Label.h"

#include <cmath>

#include "engine/draw/DrawList.h"
#include "engine/text/Localization.h"
#include "engine/text/TextBlock.h"

namespace Tovrenix {
namespace {

float Fraction(Align align) {
    return align == Align::Start ? 0 : align == Align::Middle ? 0.5f : 1;
}

}  // namespace

void Label::SetText(Text newText) {
    if (newText == text) return;
    text = std::move(newText);
    block.reset();
}

void Label::SetStyle(const TextStyle& newStyle) {
    if (newStyle == style) return;
    style = newStyle;
    block.reset();
}

Vec2 Label::Room() const {
    Vec2 room = style.overflow == Overflow::Extend ? Vec2{} : Size();
    if (hugLimit > 0) room.x = hugLimit;
    return room;
}

TextBlock& Label::Block() const {
    const Vec2 box = Room();
    const int revision = text.FollowsLanguage() ? Localization::Instance().Revision() : 0;
    if (!block || box != blockBox || revision != blockRevision) {
        block = TextBlock::Get(text.Resolve(), style, box);
        blockBox = box;
        blockRevision = revision;
    }
    return *block;
}

Vec2 Label::BlockOrigin() const {
    return (Size() - Block().Size()) * Vec2{Fraction(style.horizontal), Fraction(style.vertical)};
}

void Label::OnLayout() {
    if (hugLimit > 0) place.size.x = Block().Size().x;
}

void Label::Draw(DrawList& list, Vec2) const {
    if (text.IsEmpty()) return;
    const TextBlock::Rendering& rendering = Block().Render(list.CanvasScale());
    if (!rendering.image) return;

    const Vec2 pixels = rendering.image->Size().ToVec2();
    Rect rect{BlockOrigin() + rendering.offset / rendering.scale, pixels / rendering.scale};
    // Words at their own size are sharpest on whole pixels.
    const Transform& transform = list.state.transform;
    if (transform.xAxis == Vec2{rendering.scale, 0}) {
        const Vec2 corner = transform.Apply(rect.origin);
        rect.origin = transform.ApplyInverse({std::round(corner.x), std::round(corner.y)});
    }
    list.Picture(*rendering.image, {{}, pixels}, rect, tint);
}

}  // namespace Tovrenix
