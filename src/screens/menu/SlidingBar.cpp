/*
 * Moves a bar by a single progress value, from which Pose derives shift and opacity.
 */
#include "screens/menu/SlidingBar.h"

#include "engine/Application.h"
#include "kit/Theme.h"

namespace Tovrenix::Melodrift {

void SlidingBar::ResetToStart() {
    // Without this the next update could slide the bar in again.
    Hide();
    progress = 0;
    Pose();
}

void SlidingBar::OnUpdate() {
    const float step = App().clock.UnscaledDeltaTime() / Theme::Smooth;
    progress = Clamp01(progress + (shown ? step : -step));
    Pose();
}

void SlidingBar::Pose() {
    shift = outside * (1 - Eased(Ease::OutCubic, progress));
    // Opaque from half way on: progress 0.25 gives 0.5.
    alpha = Clamp01(progress * 2);
}

}  // namespace Tovrenix::Melodrift
