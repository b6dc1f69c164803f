#pragma once

#include "engine/scene/Node.h"

namespace Tovrenix::Melodrift {

/// The sign of waiting: four tiles that rise and fall in turn.
class Spinner : public Node {
public:
    static constexpr Vec2 DefaultSize{168, 112};

    void Draw(DrawList& list, Vec2 size) const override;
};

}  // namespace Tovrenix::Melodrift
