#pragma once

#include "engine/base/Signal.h"
#include "engine/scene/Camera.h"
#include "engine/text/Text.h"

namespace Tovrenix::Melodrift {

/// The dialog of a stand-in for a vendor's kit: a title, a notice that says what it is, and the button
/// "cancel". It rises above the loading overlay, takes all touches and the back key, and removes itself.
class StandInSheet : public Camera {
public:
    Signal<> onCancelled;

protected:
    StandInSheet(const char* icon, Text title, Text notice, float bodyHeight);

    void OnEnable() override;
    /// The room between the notice and the button.
    Node& Body() { return body; }

private:
    void Cancel();

    Node& scrim;
    Node& sheet;
    Node& body;
};

}  // namespace Tovrenix::Melodrift
