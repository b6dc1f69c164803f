#include "composer/editor/PianoKey.h"

#include "engine/draw/DrawList.h"
#include "kit/Theme.h"

namespace Tovrenix::Melodrift {
namespace {

struct Finish {
    Color front, faceTop, faceBottom;
    /// The room left to the neighbours, the bevel at the sides, and the height of the key's front.
    float gap, bevel, frontHeight;
};

constexpr Finish Ivory{Color::Hex(0xB7B1D6), Color::Hex(0xD9D5EE), Color::Hex(0xFFFFFF), 2, 0, 16};
constexpr Finish Ebony{Color::Hex(0x07060F), Color::Hex(0x14122B), Color::Hex(0x3B3666), 3, 6, 20};
constexpr float Radius = 12;
/// The share of the front that still shows on a pressed key.
constexpr float PressedFront = 0.3f;

}  // namespace

void PianoKey::Flash() {
    fading.Kill();
    fading = Animate(Theme::Smooth, [this](float t) { light = 1 - t; }).WithEase(Ease::InQuad);
}

void PianoKey::Draw(DrawList& list, Vec2 size) const {
    const Finish& finish = black ? Ebony : Ivory;
    // The top corners reach under the felt, whose edge clips them.
    const Rect body{{finish.gap, -Radius}, {size.x - 2 * finish.gap, size.y + Radius}};
    const float front = finish.frontHeight * (IsPressing() ? PressedFront : 1);
    const Rect face{body.origin + Vec2{finish.bevel, 0}, body.size - Vec2{2 * finish.bevel, front}};
    const float glow = IsPressing() ? 0.45f : 0.8f * light;

    if (black) list.RoundedBox({body.origin + Vec2{5, 8}, body.size}, Radius, Theme::Ink.WithAlpha(0.25f));
    list.RoundedBox(body, Radius, finish.front);
    list.RoundedBox(face, Radius - finish.bevel,
                    {Lerp(finish.faceTop, Theme::Violet, glow), Lerp(finish.faceBottom, Theme::Aqua, glow)});
    if (IsPressing())
        list.RoundedBox({face.origin, {face.size.x, face.size.y * HoldProgress()}}, Radius - finish.bevel,
                        Theme::Violet.WithAlpha(0.6f));
}

}  // namespace Tovrenix::Melodrift
