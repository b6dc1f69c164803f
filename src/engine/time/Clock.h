#pragma once

#include <cstdint>

#include "engine/base/DateTime.h"

namespace Tovrenix {

class Host;

/// Game time, real time and the calendar. All spans are in seconds.
class Clock {
public:
    static constexpr double FixedDeltaTime = 0.02;
    /// A longer frame counts as this long in game time, so a hitch never skips far ahead.
    static constexpr double MaxDeltaTime = 0.1;

    explicit Clock(const Host& host);

    /// Game time at the start of this frame. It follows `timeScale` and stands still during a pause.
    double Time() const { return time; }
    float DeltaTime() const { return deltaTime; }
    /// `DeltaTime` averaged over the last few frames, for steady scrolling.
    float SmoothDeltaTime() const { return smoothDeltaTime * timeScale; }
    /// The length of the last frame, whatever `timeScale` is.
    float UnscaledDeltaTime() const { return unscaledDeltaTime; }
    std::int64_t FrameCount() const { return frameCount; }

    /// Real time since start-up, read now.
    double RealTime() const;
    /// Real time at the start of this frame.
    double FrameRealTime() const { return frameRealTime; }

    DateTime UtcNow() const;
    DateTime LocalNow() const { return ToLocal(UtcNow()); }
    DateTime ToLocal(DateTime utc) const;
    DateTime ToUtc(DateTime local) const;

    void BeginFrame();
    /// Leaves the time since the last frame out of game time.
    void SkipGap() { frameRealTime = RealTime(); }
    /// True once for each fixed step that is due.
    bool TakeFixedStep();

    float timeScale = 1;

private:
    const Host& host;
    double startedAt;
    double time = 0;
    double fixedTime = 0;
    double frameRealTime = 0;
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    float smoothDeltaTime = 0;
    std::int64_t frameCount = 0;
};

}  // namespace Tovrenix
