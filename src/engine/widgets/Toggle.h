#pragma once

#include "engine/widgets/Button.h"

namespace Tovrenix {

/// A button that flips between on and off. A subclass draws the two states.
class Toggle : public Button {
public:
    using Button::Button;

    bool IsOn() const { return on; }
    /// Does not raise `onChange`.
    void SetOn(bool value) {
        on = value;
        ShowState();
    }

    /// Raised when the player flips it.
    Signal<bool> onChange;

protected:
    virtual void ShowState() {}

    void Click() override {
        SetOn(!on);
        onChange.Emit(on);
        Button::Click();
    }

private:
    bool on = false;
};

}  // namespace Tovrenix
