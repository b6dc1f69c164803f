/*
 * Draws a knob on a track and maps a finger's position to the value, using the same inset rail for
 * both. A press counts as a drag, so a touch moves the knob at once.
 */
#include "engine/widgets/Slider.h"

#include "engine/draw/DrawList.h"
#include "engine/input/InputEvent.h"

namespace Tovrenix {
namespace {

constexpr float KnobSize = 60;
constexpr float TrackHeight = 16;

}  // namespace

Slider::Slider(std::string controlName, Color track, Color bar, Color knob)
    : track(track), bar(bar), knob(knob) {
    name = std::move(controlName);
    touchable = true;
}

void Slider::Draw(DrawList& list, Vec2 size) const {
    // Shortened by half a knob at each side, so that the knob stays inside the box at 0 and 1.
    const Rect rail = Rect::Around(size / 2, {size.x - KnobSize, TrackHeight});
    const float filled = rail.size.x * Clamp01(value);
    list.RoundedBox(rail, TrackHeight, track);
    list.RoundedBox({rail.origin, {filled, TrackHeight}}, TrackHeight, bar);
    list.RoundedBox(Rect::Around({rail.origin.x + filled, size.y / 2}, {KnobSize, KnobSize}), KnobSize, knob);
}

void Slider::OnDrag(const Touch& touch) {
    // In a box 360 wide the rail runs from 30 to 330, so a touch at 180 gives 0.5.
    const float moved = Clamp01((CanvasToLocal(touch.position).x - KnobSize / 2) / (Size().x - KnobSize));
    if (moved == value) return;
    value = moved;
    onChange.Emit(value);
}

}  // namespace Tovrenix
