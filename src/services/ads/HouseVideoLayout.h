#pragma once

#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ProgressBar.h"

namespace Tovrenix::Melodrift {

struct HouseVideoLayout {
    /// How far `tiles` can move down before their column runs out.
    static constexpr float TileTravel = 3600;

    Node& screen;
    Node& tiles;
    Node& pitch;
    ProgressRing& ring;
    Label& secondsLeft;
    Button& close;

    static HouseVideoLayout Build(Node& root);
};

}  // namespace Tovrenix::Melodrift
