#pragma once

#include "engine/base/Signal.h"
#include "engine/draw/Panel.h"

namespace Tovrenix {

/// What every button shares.
struct ButtonSounds {
    /// After the click handlers of a button whose `autoPlayNextNote` is on.
    Signal<> onPlayNextNote;
};

/// A box that dips under a finger and clicks when that finger lifts inside it. It is clear until it
/// is given a fill or children.
class Button : public Panel {
public:
    explicit Button(std::string controlName, Fill fill = Color{}.WithAlpha(0), float radius = 0);

    /// A disabled button is dimmed; it still keeps touches from what lies behind it.
    void SetEnabled(bool on);
    bool IsEnabled() const { return interactable; }
    bool IsPressed() const { return finger >= 0; }

    void OnPress(const Touch& touch) override;
    void OnRelease(const Touch& touch, bool inside) override;

    Signal<> onClick;
    /// True when a finger comes down, false when it leaves, before any click.
    Signal<bool> onPress;
    bool autoPlayNextNote = true;
    /// 1 for no dip.
    float pressedScale = 0.94f;

protected:
    virtual void Click() { onClick.Emit(); }

private:
    bool interactable = true;
    int finger = -1;
};

}  // namespace Tovrenix
