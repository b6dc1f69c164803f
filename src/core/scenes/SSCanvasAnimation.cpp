/*
 * Fills the clip table of SSAnimation with slide and scale poses. Each pose is set outright from
 * t, not added to the last one, so Reset can put the node at a clip's start at any moment.
 */
#include "core/scenes/SSCanvasAnimation.h"

#include "engine/Application.h"
#include "engine/draw/Display.h"

namespace Tovrenix::Melodrift {
namespace {

/// Grows past its size for most of the time, then settles.
void PoseScale(Node& node, float t) {
    constexpr float BeforeEnd = 1.15f;
    constexpr float Turn = 0.7f;
    // Both branches meet at 1.15 when t is 0.7. The second then shrinks to 1, passing 1.075 at t =
    // 0.85.
    const float size = t <= Turn ? Lerp(0, BeforeEnd, t / Turn) : Lerp(BeforeEnd, 1, (t - Turn) / (1 - Turn));
    node.scale = {size, size};
}

}  // namespace

void SSCanvasBaseAnimation::SetSlide(AnimType animType, Vec2 from, Vec2 to) {
    SetClip(animType, {COMMON_TIME, [from, to](Node& node, float t) {
                           // The canvas size is read at each sample, so a shift of 1 stays one
                           // full canvas even if the size changes.
                           node.shift = Lerp(from, to, t) * App().display.CanvasSize();
                       }});
}

SSCanvasHorizontalSlideAnimation::SSCanvasHorizontalSlideAnimation() {
    SetSlide(AnimType::SHOW, {1, 0}, {});
    SetSlide(AnimType::HIDE, {}, {1, 0});
    SetSlide(AnimType::SHOW_BACK, {-0.5f, 0}, {});
    SetSlide(AnimType::HIDE_BACK, {}, {-0.5f, 0});
}

SSCanvasVerticalSlideAnimation::SSCanvasVerticalSlideAnimation(SSDirection direction) {
    const Vec2 away{0, direction == SSDirection::FROM_TOP ? -1.f : 1.f};
    SetSlide(AnimType::SHOW, away, {});
    SetSlide(AnimType::HIDE, {}, away);
}

SSCanvasScaleAnimation::SSCanvasScaleAnimation() {
    SetClip(AnimType::SHOW, {COMMON_TIME, PoseScale});
    SetClip(AnimType::HIDE, {COMMON_TIME, [](Node& node, float t) { PoseScale(node, 1 - t); }});
}

}  // namespace Tovrenix::Melodrift
