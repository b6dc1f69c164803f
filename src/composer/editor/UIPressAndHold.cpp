/*
 * Turns one finger's press into a short press or a run of hold events. OnPress starts the clock,
 * OnUpdate emits a hold and restarts it whenever the interval has passed, and OnRelease emits a
 * short press if no hold came and the finger is still inside.
 */
#include "composer/editor/UIPressAndHold.h"

#include "engine/Application.h"
#include "engine/input/InputEvent.h"

namespace Tovrenix::Melodrift {

UIPressAndHold::UIPressAndHold(std::string controlName) {
    name = std::move(controlName);
    touchable = true;
}

float UIPressAndHold::HoldProgress() const {
    return IsPressing() ? Clamp01(float((App().clock.FrameRealTime() - firstTapTime) / intervalAction)) : 0;
}

void UIPressAndHold::OnPress(const Touch& touch) {
    // A second finger is ignored until the first is gone.
    if (IsPressing()) return;
    finger = touch.fingerId;
    firstTapTime = App().clock.FrameRealTime();
    haveLongPress = false;
}

void UIPressAndHold::OnRelease(const Touch& touch, bool inside) {
    if (touch.fingerId != finger) return;
    finger = -1;
    if (inside && !haveLongPress) onShortPress.Emit();
}

void UIPressAndHold::OnUpdate() {
    if (!IsPressing() || App().clock.FrameRealTime() <= firstTapTime + intervalAction) return;
    // Restarts from this frame: a press at 10.0 that fires at 11.02 can fire again after 12.02.
    firstTapTime = App().clock.FrameRealTime();
    haveLongPress = true;
    onPressAndHold.Emit();
}

}  // namespace Tovrenix::Melodrift
