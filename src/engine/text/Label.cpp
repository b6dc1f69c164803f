/*
 * Fits a label's words when they are first needed and draws them as a picture. The setters drop
 * the block, and Block() fetches another when the room or the language table has changed too.
 * Layout, placing and drawing all go through Block(), so they agree on one set of measures.
 */
#include "engine/text/Label.h"

#include <algorithm>
#include <array>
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
    // A zero room keeps the same block when an extending label is resized, since its words ignore
    // the box.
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
    // A block 60 wide in a middle-aligned label of 100 starts at 20. One of 140 starts at -20 and
    // runs over both sides alike.
    return (Size() - Block().Size()) * Vec2{Fraction(style.horizontal), Fraction(style.vertical)};
}

void Label::OnLayout() {
    // Room() gives the limit here and not the size, so narrowing the box does not fit the words
    // again into the narrower one.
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
    // This holds only without rotation, and when one picture pixel covers one canvas pixel.
    if (transform.xAxis == Vec2{rendering.scale, 0}) {
        const Vec2 corner = transform.Apply(rect.origin);
        rect.origin = transform.ApplyInverse({std::round(corner.x), std::round(corner.y)});
    }
    if (fadeEdges > 0) return DrawFaded(list, *rendering.image, rect);
    list.Picture(*rendering.image, {{}, pixels}, rect, tint);
}

// The picture is cut where each fade begins and ends, so that the opacity runs straight between the cuts.
// Each fade grows with the part that is hidden beyond its edge, and is none where nothing is.
void Label::DrawFaded(DrawList& list, const Image& image, const Rect& rect) const {
    const float left = list.state.transform.ApplyInverse(list.state.clip.origin).x;
    const float right = list.state.transform.ApplyInverse(list.state.clip.End()).x;
    if (right <= left) return;
    // Half the window at most, so that the two fades never overlap: a window of 100 with
    // `fadeEdges` 60 fades over 50 on each side.
    const float most = std::min(fadeEdges, (right - left) / 2);
    const float leftFade = std::clamp(left - rect.origin.x, 0.f, most);
    const float rightFade = std::clamp(rect.End().x - right, 0.f, most);
    const auto opacity = [&](float x) {
        return std::min(leftFade > 0 ? Clamp01((x - left) / leftFade) : 1.f,
                        rightFade > 0 ? Clamp01((right - x) / rightFade) : 1.f);
    };
    // The end of the words comes along as a cut so that the last strip reaches it. Cuts outside
    // the words are clamped and give empty strips, which are skipped.
    std::array cuts{left, left + leftFade, right - rightFade, right, rect.End().x};
    std::ranges::sort(cuts);
    const Vec2 pixels = image.Size().ToVec2();
    const Color color = tint.from;
    float from = rect.origin.x;
    for (const float cut : cuts) {
        const float to = std::clamp(cut, from, rect.End().x);
        if (to <= from) continue;
        const float start = (from - rect.origin.x) / rect.size.x, end = (to - rect.origin.x) / rect.size.x;
        list.Picture(
            image, {{start * pixels.x, 0}, {(end - start) * pixels.x, pixels.y}},
            {{from, rect.origin.y}, {to - from, rect.size.y}},
            {color.WithAlpha(color.a * opacity(from)), color.WithAlpha(color.a * opacity(to)), {1, 0}});
        from = to;
    }
}

}  // namespace Tovrenix
