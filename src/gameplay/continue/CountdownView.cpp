/*
 * Drives a ring and a number from one linear tween: the ring moves smoothly, the number in steps.
 * `Restart` kills the tween before it, so an earlier completion cannot fire into the new
 * countdown.
 */
#include "gameplay/continue/CountdownView.h"

#include <cmath>

#include <fmt/core.h>

#include "kit/Motion.h"
#include "kit/Theme.h"

namespace Tovrenix::Melodrift {

CountdownView::CountdownView()
    : spriteCountdown(Add<Panel>(Place::Fill(), Theme::Well, Panel::Round)
                          .Add<ProgressRing>(Place::Fill(), Theme::Glass, Theme::Rose, 24)),
      lbCountdown(Add<Label>(Place::Fill(40), "", Theme::Display.With(&TextStyle::size, 150.f))) {}

void CountdownView::Restart(float duration, float timePerStep, std::function<void()> onComplete) {
    Stop();
    SetActive(true);
    ShowRemaining(duration);
    spriteCountdown.value = 0;
    const float steps = std::ceil(duration / timePerStep);
    const auto show = [=, this](float t) {
        // With 5 s in steps of 1, halfway through gives a ring of 0.5 and a number of 5 -
        // floor(2.5) = 3. A duration of 0 shows a full ring instead of dividing by it.
        spriteCountdown.value = duration > 0 ? Clamp01(t * steps * timePerStep / duration) : 1;
        ShowRemaining(duration - std::floor(t * steps) * timePerStep);
    };
    tween = Animate(steps * timePerStep, show).WithEase(Ease::Linear).OnComplete(std::move(onComplete));
}

void CountdownView::ShowRemaining(float seconds) {
    const Text text = fmt::format("{:g}", seconds);
    // The tween comes here on every update, so an unchanged number must leave early or the label
    // would punch without pause.
    if (text == lbCountdown.GetText()) return;
    lbCountdown.SetText(text);
    Motion::Punch(lbCountdown);
}

}  // namespace Tovrenix::Melodrift
