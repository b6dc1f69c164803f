/*
 * Keeps a single offset that a finger, a glide or inertia moves, and applies it to the content at
 * layout. Drags change the offset at once and add up their movement, from which the update derives
 * a speed; after release that speed coasts and the ends pull back. A press or a new scroll target
 * kills the glide, and while a glide lives the update leaves the offset to it.
 */
#include "engine/widgets/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/Application.h"
#include "engine/input/InputEvent.h"

namespace Tovrenix {
namespace {

// Rates are per second.
constexpr float Friction = 2.8f;
constexpr float EdgeFriction = 30;
constexpr float SpringBack = 14;
constexpr float RestingSpeed = 12;
/// The share of a finger's movement that counts beyond an end.
constexpr float EdgeResistance = 0.4f;
constexpr float WheelStep = 220;

}  // namespace

ScrollView::ScrollView(std::string controlName, Axis axis) : axis(axis), content(Add(Place::Fill())) {
    name = std::move(controlName);
    touchable = clipsChildren = true;
}

float ScrollView::ContentLength() const {
    float length = 0;
    for (const auto& child : content.Children())
        if (child->IsActiveSelf()) length = std::max(length, Along(axis, child->place.Resolve(Size()).End()));
    return length;
}

float ScrollView::MaxOffset() const {
    // Content of 1000 with a padding of 50 in a view of 600 scrolls up to 450; content that fits
    // gives 0.
    return std::max(0.f, ContentLength() + endPadding - Along(axis, Size()));
}

void ScrollView::ScrollTo(float target, float seconds) {
    glide.Kill();
    velocity = 0;
    glideTarget = std::clamp(target, 0.f, MaxOffset());
    if (seconds <= 0)
        offset = glideTarget;
    else
        glide = Animate(seconds, [this, from = offset](float t) {
                    offset = Lerp(from, glideTarget, t);
                }).InRealTime();
}

bool ScrollView::WantsDrag(Vec2 travel) const {
    // Accepts travel within about 45 degrees of the axis, leaving steeper drags unclaimed.
    return std::abs(Along(axis, travel)) >= travel.Length() * 0.7f;
}

void ScrollView::OnPress(const Touch& touch) {
    finger = touch.fingerId;
    velocity = 0;
    glide.Kill();
}

void ScrollView::OnDrag(const Touch& touch) {
    if (touch.fingerId != finger) return;
    const bool beyondEnd = offset < 0 || offset > MaxOffset();
    const float moved = -Along(axis, touch.delta) * (beyondEnd ? EdgeResistance : 1);
    offset += moved;
    draggedThisFrame += moved;
}

void ScrollView::OnRelease(const Touch& touch, bool) {
    if (touch.fingerId == finger) finger = -1;
}

bool ScrollView::OnWheel(float steps) {
    if (MaxOffset() <= 0) return false;
    // Adds to the target of a running glide, so quick steps add up: two steps from 0 aim at 440,
    // however far the first has got.
    ScrollTo((glide.IsAlive() ? glideTarget : offset) + steps * WheelStep, 0.18f);
    return true;
}

void ScrollView::OnUpdate() {
    const float seconds = App().clock.UnscaledDeltaTime();
    // Emptied before the early return, so that old movement cannot count towards a later frame's
    // speed.
    const float dragged = std::exchange(draggedThisFrame, 0);
    if (seconds <= 0 || glide.IsAlive()) return;
    if (finger >= 0)
        velocity = Lerp(velocity, dragged / seconds, 1 - std::exp(-30 * seconds));
    else
        Coast(seconds);
}

// Moves first, then measures how far the offset lies beyond an end: there the speed dies faster
// and the excess shrinks exponentially, snapping to the end within half a unit.
void ScrollView::Coast(float seconds) {
    offset += velocity * seconds;
    const float within = std::clamp(offset, 0.f, MaxOffset());
    const float beyond = offset - within;
    velocity *= std::exp(-(beyond == 0 ? Friction : EdgeFriction) * seconds);
    if (std::abs(velocity) < RestingSpeed) velocity = 0;
    offset = std::abs(beyond) < 0.5f ? within : within + beyond * std::exp(-SpringBack * seconds);
}

void ScrollView::OnLayout() {
    Along(axis, content.shift) = -offset;
    if (std::exchange(shownOffset, offset) != offset) onScroll.Emit();
}

}  // namespace Tovrenix
