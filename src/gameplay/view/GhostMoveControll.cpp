/*
 * Glides a picture between given spots and bobs it on a sine wave. OnUpdate works the position out
 * from the clock, while SetOff picks the next spot and books the following move.
 */
#include "gameplay/view/GhostMoveControll.h"

#include <cmath>

#include "engine/Application.h"
#include "engine/Host.h"
#include "engine/draw/Sprite.h"

namespace Tovrenix::Melodrift {
namespace {

// Seconds
constexpr float ShortestWait = 5;
constexpr float LongestWait = 10;
// Shorter than the shortest wait: SetOff starts from the old target, so a ghost still on its way
// would jump there.
constexpr float MoveTime = 3;
constexpr double HoverPeriod = 2.6;

constexpr float HoverHeight = 12;

}  // namespace

GhostMoveControll::GhostMoveControll(std::span<const Vec2> dotMoves)
    : dotMoves(dotMoves),
      picture(Add<Sprite>(Place::Fill(), "play/ghost")),
      random(App().host.RandomSeed()),
      from(dotMoves.front()),
      to(from) {}

void GhostMoveControll::OnEnable() {
    // Puts a glide that was cut short at its target, since leftAt is out of date by now.
    place.anchor = from = to;
    ScheduleMove(App().clock.Time());
}

void GhostMoveControll::OnUpdate() {
    const double now = App().clock.Time();
    if (now >= nextMoveAt) SetOff(now);
    place.anchor = from + (to - from) * Eased(Ease::InOutQuad, static_cast<float>(now - leftAt) / MoveTime);
    picture.shift.y = HoverHeight * static_cast<float>(std::sin(now / HoverPeriod * 2 * Pi));
}

void GhostMoveControll::SetOff(double now) {
    from = std::exchange(to, dotMoves[random.Range(0, static_cast<int>(dotMoves.size()))]);
    if (to.x != from.x) picture.scale.x = to.x > from.x ? 1 : -1;
    leftAt = now;
    ScheduleMove(now);
}

void GhostMoveControll::ScheduleMove(double now) {
    nextMoveAt = now + random.Between(ShortestWait, LongestWait);
}

}  // namespace Tovrenix::Melodrift
