/*
 * Drives timed callbacks: the runner owns the states, and the handles reach them through weak
 * pointers, so their setters do nothing once a state is gone. Each update adds the frame's time to
 * a tween's elapsed time, turns that into rounds of its duration and passes the eased result to
 * its callback. Clearing the owner ends a tween, and the runner erases it at the end of the
 * update.
 */
#include "engine/time/Tween.h"

#include <cmath>

#include "engine/time/Clock.h"

namespace Tovrenix {

struct TweenState {
    Lifetime owner;
    float duration = 0;
    std::function<void(float)> apply;
    std::function<void()> onComplete;
    /// Negative while the delay lasts.
    double elapsed = 0;
    Ease ease = Ease::OutQuad;
    bool realTime = false;
    bool loop = false;
    bool pingPong = false;
    bool paused = false;

    void Advance(float seconds) {
        elapsed += seconds;
        if (elapsed < 0) return;
        // A duration of zero counts as one full round, which avoids the division and finishes a
        // tween that does not loop in its first step.
        const double rounds = duration > 0 ? elapsed / duration : 1;
        if (loop) {
            // With ping-pong the phase runs from 0 to 2 and its second half is mirrored: 3 seconds
            // into a 2-second tween is 1.5 rounds, applied as 0.5.
            const auto phase = static_cast<float>(std::fmod(rounds, pingPong ? 2 : 1));
            apply(Eased(ease, phase > 1 ? 2 - phase : phase));
            return;
        }
        // The margin absorbs rounding in the summed frame times, which could otherwise cost an
        // extra frame.
        const bool finished = rounds >= 1 - 1e-5;
        apply(finished ? 1 : Eased(ease, static_cast<float>(rounds)));
        // The callback may have killed the tween or ended its owner, and then the completion must
        // not run.
        if (!finished || !owner.IsAlive()) return;
        // Cleared before the completion runs, so that the handle already reports the tween as
        // ended inside it.
        owner = {};
        if (onComplete) onComplete();
    }
};

Tween Tween::WithEase(Ease ease) const {
    if (const auto held = state.lock()) held->ease = ease;
    return *this;
}

Tween Tween::Delay(float seconds) const {
    // Overwrites the elapsed time, so calling this on a tween under way starts it over after the
    // delay.
    if (const auto held = state.lock()) held->elapsed = -seconds;
    return *this;
}

Tween Tween::InRealTime() const {
    if (const auto held = state.lock()) held->realTime = true;
    return *this;
}

Tween Tween::Loop(bool pingPong) const {
    if (const auto held = state.lock()) {
        held->loop = true;
        held->pingPong = pingPong;
    }
    return *this;
}

Tween Tween::OnComplete(std::function<void()> action) const {
    if (const auto held = state.lock()) held->onComplete = std::move(action);
    return *this;
}

void Tween::SetPaused(bool paused) const {
    if (const auto held = state.lock()) held->paused = paused;
}

void Tween::Kill() const {
    if (const auto held = state.lock()) held->owner = {};
}

bool Tween::IsAlive() const {
    const auto held = state.lock();
    return held && held->owner.IsAlive();
}

Tween TweenRunner::Start(const Owner& owner, float seconds, std::function<void(float)> apply) {
    const auto tween = std::make_shared<TweenState>();
    tween->owner = owner.GetLifetime();
    tween->duration = seconds;
    tween->apply = std::move(apply);
    tweens.push_back(tween);
    return Tween(tween);
}

void TweenRunner::Update(const Clock& clock) {
    // Tweens that a completion starts take their first step in the next frame.
    for (std::size_t i = 0, count = tweens.size(); i < count; ++i) {
        // This reference stays valid when a callback starts another tween: the vector may move its
        // pointers, but not the states they point to.
        TweenState& tween = *tweens[i];
        if (tween.owner.IsAlive() && !tween.paused)
            tween.Advance(tween.realTime ? clock.UnscaledDeltaTime() : clock.DeltaTime());
    }
    std::erase_if(tweens, [](const auto& tween) { return !tween->owner.IsAlive(); });
}

}  // namespace Tovrenix
