#pragma once

#include <span>

#include "engine/base/Random.h"
#include "engine/scene/Node.h"

namespace Tovrenix::Melodrift {

/// A little ghost that hovers, and every few seconds floats over to another of its spots.
class GhostMoveControll : public Node {
public:
    static constexpr Vec2 DefaultSize{160, 176};

    /// The spots are shares of the parent's size, and must outlive the ghost. It begins on the first.
    explicit GhostMoveControll(std::span<const Vec2> dotMoves);

protected:
    void OnEnable() override;
    void OnUpdate() override;

private:
    void SetOff(double now);
    void ScheduleMove(double now);

    std::span<const Vec2> dotMoves;
    /// Drawn facing right.
    Node& picture;
    /// Its own, so that decoration never disturbs the game's chance.
    Random random;
    Vec2 from;
    Vec2 to;
    // Game time
    double leftAt = 0;
    double nextMoveAt = 0;
};

}  // namespace Tovrenix::Melodrift
