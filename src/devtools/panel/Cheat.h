#pragma once

#include "engine/scene/Camera.h"

namespace Tovrenix::Melodrift {

/// Four unseen buttons along the lower edge of the settings. Pressed from the left once, twice, three and
/// four times, they reveal the developer button if the configuration allows it; any other press hides it.
class Cheat : public Camera {
public:
    Cheat();

protected:
    void OnUpdate() override;

private:
    void OnCheatButtonPressed(int button);

    Node& buttons;
    std::size_t step = 0;
};

}  // namespace Tovrenix::Melodrift
