#pragma once

#include "engine/scene/Camera.h"

namespace Tovrenix::Melodrift {

/// What the hidden sequence reveals at the screen's edge: the only way to the GM panel and the console.
class DeveloperButton : public Camera {
public:
    DeveloperButton();

protected:
    /// Takes the console with it, which has no other way to close.
    void OnDisable() override;
};

}  // namespace Tovrenix::Melodrift
