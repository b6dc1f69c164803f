/*
 * Follows one finger from press to release, scaling the box in real time and raising its signals.
 * Release reports the lift first, then clicks if the finger is inside and the button is still
 * enabled.
 */
#include "engine/widgets/Button.h"

#include "engine/Application.h"
#include "engine/input/InputEvent.h"

namespace Tovrenix {

Button::Button(std::string controlName, Fill fill, float radius) : Panel(fill, radius) {
    name = std::move(controlName);
    touchable = true;
}

void Button::SetEnabled(bool on) {
    if (interactable == on) return;
    interactable = on;
    alpha = on ? 1 : 0.45f;
}

void Button::OnPress(const Touch& touch) {
    // The first finger keeps the button; others are ignored until it lifts.
    if (!interactable || IsPressed()) return;
    finger = touch.fingerId;
    if (pressedScale != 1) ScaleTo(pressedScale, 0.07f).InRealTime();
    onPress.Emit(true);
}

void Button::OnRelease(const Touch& touch, bool inside) {
    if (touch.fingerId != finger) return;
    finger = -1;
    if (pressedScale != 1) ScaleTo(1, 0.22f).WithEase(Ease::OutBack).InRealTime();
    onPress.Emit(false);
    if (!inside || !interactable) return;
    Click();
    if (autoPlayNextNote) App().services.Get<ButtonSounds>().onPlayNextNote.Emit();
}

}  // namespace Tovrenix
