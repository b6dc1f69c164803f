#pragma once

#include "engine/text/Label.h"
#include "engine/widgets/ProgressBar.h"

namespace Tovrenix::Melodrift {

/// A ring that fills while the seconds inside it run out.
class CountdownView : public Node {
public:
    CountdownView();

    /// Times are in seconds. The number drops by `timePerStep` at a time.
    void Restart(float duration, float timePerStep, std::function<void()> onComplete);
    /// Ends it without its completion, paused or not.
    void Stop() { tween.Kill(); }
    void Pause() { tween.SetPaused(true); }
    void Resume() { tween.SetPaused(false); }

private:
    void ShowRemaining(float seconds);

    ProgressRing& spriteCountdown;
    Label& lbCountdown;
    Tween tween;
};

}  // namespace Tovrenix::Melodrift
