#pragma once

#include <array>

#include "engine/draw/Panel.h"

namespace Tovrenix::Melodrift {

/// A small field that plays itself: tiles come down, and a finger taps each in turn.
class TileDemo : public Panel {
public:
    static constexpr Vec2 DefaultSize{600, 720};

    TileDemo();

protected:
    void OnUpdate() override;

private:
    std::array<Panel*, 5> tiles{};
    Node* finger = nullptr;
    /// How many tiles have passed.
    float rows = 0;
};

}  // namespace Tovrenix::Melodrift
