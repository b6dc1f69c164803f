#pragma once

#include <optional>

namespace Tovrenix::Melodrift {

/// The scroll speed of a run, in world units a second, and its smooth climb from one value to another.
class RunSpeed {
public:
    RunSpeed() = default;
    RunSpeed(float base, float start, float max, float ratio)
        : baseRunSpeed(base),
          currentRunSpeed(start),
          maxRunSpeed(max),
          targetSpeed(start),
          speedRatio(ratio) {}

    /// Jumps to `startSpeed` and climbs in steps of `timeStep` seconds; the last may overshoot. Does
    /// nothing when the target, or the cap, is not above the start.
    void IncreaseGameSpeed(float startSpeed, float target, float duration, float timeStep);
    /// Lets seconds of play pass.
    void Advance(float seconds);
    bool IsIncreasingSpeed() const { return ramp.has_value(); }
    bool IsAtCap() const { return currentRunSpeed >= maxRunSpeed; }

    float baseRunSpeed = 0.75f;
    float currentRunSpeed = 0.75f;
    float maxRunSpeed = 3;
    /// What the last ramp was asked to reach: a continue climbs back to it.
    float targetSpeed = 0.75f;
    /// The speed over the base speed. Hit areas grow with it, and a tile's sounds draw closer together.
    float speedRatio = 1;

private:
    struct Ramp {
        float target;
        float step;
        float timeStep;
        float waited = 0;
    };
    std::optional<Ramp> ramp;
};

}  // namespace Tovrenix::Melodrift
