/*
 * Climbs in fixed time steps, so the ramp's pace doesn't depend on the frame rate.
 */
#include "gameplay/session/RunSpeed.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace Tovrenix::Melodrift {

void RunSpeed::IncreaseGameSpeed(float startSpeed, float target, float duration, float timeStep) {
    if (duration < timeStep || timeStep <= 0) {
        Log::Warning("Invalid arguments when trying to increase game speed. Duration: {}, TimeStep: {}",
                     duration, timeStep);
        return;
    }
    // Kept before the cap applies, while the ramp itself ends at the capped value.
    targetSpeed = target;
    target = std::min(target, maxRunSpeed);
    ramp.reset();
    // The earlier ramp is gone by now, but the speed stays untouched.
    if (startSpeed >= target) return;
    currentRunSpeed = startSpeed;
    ramp = Ramp{target, (target - startSpeed) / duration * timeStep, timeStep};
}

void RunSpeed::Advance(float seconds) {
    constexpr double Tolerance = 0.00001;
    if (ramp) ramp->waited += seconds;
    // A frame of 0.25 seconds takes two steps of 0.1 and carries 0.05 over. The tolerance keeps
    // rounding from delaying a step.
    while (ramp && ramp->waited + Tolerance >= ramp->timeStep) {
        ramp->waited -= ramp->timeStep;
        const float before = currentRunSpeed;
        currentRunSpeed += ramp->step;
        speedRatio = currentRunSpeed / baseRunSpeed;
        // A step too small for a float to add would hold off every later milestone.
        if (currentRunSpeed + Tolerance >= ramp->target || currentRunSpeed == before) ramp.reset();
    }
}

}  // namespace Tovrenix::Melodrift
