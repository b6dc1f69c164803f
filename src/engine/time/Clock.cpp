/*
 * Turns the host's real time into game time, once a frame in BeginFrame. TakeFixedStep then lets
 * fixed steps catch up with it.
 */
#include "engine/time/Clock.h"

#include <algorithm>

#include "engine/Host.h"
#include "engine/base/Geometry.h"

namespace Tovrenix {

Clock::Clock(const Host& host) : host(host), startedAt(host.RealTime()) {}

double Clock::RealTime() const {
    return host.RealTime() - startedAt;
}

DateTime Clock::UtcNow() const {
    return host.UtcNow();
}

DateTime Clock::ToLocal(DateTime utc) const {
    return utc.AddSeconds(host.UtcOffset(utc));
}

DateTime Clock::ToUtc(DateTime local) const {
    // The host gives offsets for UTC moments, so the first lookup only comes close; the second
    // uses that result, which matters near a clock change.
    const DateTime guess = local.AddSeconds(-host.UtcOffset(local));
    return local.AddSeconds(-host.UtcOffset(guess));
}

void Clock::BeginFrame() {
    constexpr float Smoothing = 0.2f;
    const double now = RealTime();
    // A frame of 0.5 seconds counts as 0.1, and the rest is dropped, since `frameRealTime` still
    // moves to now.
    const double elapsed = std::min(now - frameRealTime, MaxDeltaTime);
    frameRealTime = now;
    time += elapsed * timeScale;
    unscaledDeltaTime = static_cast<float>(elapsed);
    deltaTime = unscaledDeltaTime * timeScale;
    smoothDeltaTime =
        frameCount == 0 ? unscaledDeltaTime : Lerp(smoothDeltaTime, unscaledDeltaTime, Smoothing);
    ++frameCount;
}

bool Clock::TakeFixedStep() {
    // What is left over waits for later frames: 0.05 due gives two steps and keeps 0.01.
    if (time - fixedTime < FixedDeltaTime) return false;
    fixedTime += FixedDeltaTime;
    return true;
}

}  // namespace Tovrenix
