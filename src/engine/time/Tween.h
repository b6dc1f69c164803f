#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Owner.h"
#include "engine/time/Ease.h"

namespace Tovrenix {

class Clock;
struct TweenState;

/// Tunes, pauses or kills a started tween. Every call is harmless once the tween has ended, and
/// dropping the handle leaves the tween running.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::weak_ptr<TweenState> state) : state(std::move(state)) {}

    /// `Ease::OutQuad` unless set.
    Tween WithEase(Ease ease) const;
    Tween Delay(float seconds) const;
    /// Ignores the clock's time scale.
    Tween InRealTime() const;
    /// Repeats without end; with `pingPong` every second round runs backwards.
    Tween Loop(bool pingPong = false) const;
    Tween OnComplete(std::function<void()> action) const;

    void SetPaused(bool paused) const;
    /// Ends it where it is, without its completion.
    void Kill() const;
    /// Started and not ended; a paused tween counts.
    bool IsAlive() const;

private:
    std::weak_ptr<TweenState> state;
};

/// Advances every tween once a frame.
class TweenRunner {
public:
    /// Calls `apply` each frame with the eased progress, ending on 1. It ends early with its owner.
    Tween Start(const Owner& owner, float seconds, std::function<void(float)> apply);

    void Update(const Clock& clock);
    void Clear() { tweens.clear(); }

private:
    std::vector<std::shared_ptr<TweenState>> tweens;
};

}  // namespace Tovrenix
