#pragma once

#include "core/scenes/SSController.h"

namespace Tovrenix::Melodrift {

/// The base of a popup that closes itself, and never another popup by mistake.
class PopupController : public SSController {
public:
    void OnKeyBack() override { Dismiss(); }

protected:
    /// Closes this popup, as soon as it is the front one. Later calls do nothing.
    void Dismiss();
    /// True from `Dismiss` on: a second tap must not act again.
    bool IsDismissed() const { return dismissed; }

private:
    Routine CloseWhenInFront();

    bool dismissed = false;
};

}  // namespace Tovrenix::Melodrift
