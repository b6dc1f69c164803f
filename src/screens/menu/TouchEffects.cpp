/*
 * Leaves a trail of ripples and stars under a touching finger. Each frame looks at the first
 * touch, and when the short pause since the last burst is over, it emits one particle of both
 * kinds there.
 */
#include "screens/menu/TouchEffects.h"

#include "engine/Application.h"
#include "engine/input/Input.h"
#include "kit/Theme.h"

namespace Tovrenix::Melodrift {
namespace {

/// Seconds
constexpr double Time_Per_PlayEffect = 0.02;

constexpr ParticleStyle Ripple2{.art = "menu/ripple",
                                .life = {0.4f, 0.4f},
                                .size = {50, 50},
                                .growth = 3.6f,
                                .fadeOut = 0.9f,
                                .colorA = Theme::White.WithAlpha(0.22f),
                                .colorB = Theme::Aqua.WithAlpha(0.22f)};
// One star per 0.02 seconds, living 0.7 at the longest, makes about 35 at a time.
constexpr ParticleStyle StarFly2{.art = "spark",
                                 .capacity = 48,
                                 .life = {0.4f, 0.7f},
                                 .size = {16, 38},
                                 .speed = {120, 320},
                                 .spin = {-1, 1},
                                 .drag = 3,
                                 .colorB = Theme::Amber};

}  // namespace

TouchEffects::TouchEffects()
    : ripples(Add<Particles>(Place::Fill(), Ripple2)), stars(Add<Particles>(Place::Fill(), StarFly2)) {}

void TouchEffects::OnUpdate() {
    const std::vector<Touch>& touches = App().input.Touches();
    // At 60 frames a second the next frame comes after 0.017 seconds, too early, so about every
    // second frame emits.
    if (touches.empty() || App().clock.Time() < readyAt) return;
    readyAt = App().clock.Time() + Time_Per_PlayEffect;
    const Vec2 point = CanvasToLocal(touches.front().position);
    ripples.Burst(1, point);
    stars.Burst(1, point);
}

// Removes what is still in flight, so that old particles do not show up when the node is enabled
// again.
void TouchEffects::OnDisable() {
    ripples.Clear();
    stars.Clear();
}

}  // namespace Tovrenix::Melodrift
