#pragma once

#include "engine/base/Signal.h"
#include "engine/scene/Camera.h"
#include "services/ads/HouseVideoLayout.h"

namespace Tovrenix::Melodrift {

/// Five seconds about the game itself, in the place of an advertisement. It lies above the loading overlay,
/// takes all touches and the back key, and removes itself.
class HouseVideo : public Camera {
public:
    /// Game time
    static constexpr float Length = 5;

    HouseVideo();

    /// True when it was watched to its end.
    Signal<bool> onEnded;

protected:
    void OnEnable() override;

private:
    void ShowProgress(float share);
    void End(bool watched);

    HouseVideoLayout ui = HouseVideoLayout::Build(*this);
};

}  // namespace Tovrenix::Melodrift
