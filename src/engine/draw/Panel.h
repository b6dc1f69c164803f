#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Node.h"

namespace Tovrenix {

/// A filled box, with round corners and an outline when asked.
class Panel : public Node {
public:
    /// A radius that makes a pill or a disc of any box.
    static constexpr float Round = 1e4f;

    explicit Panel(Fill fill = {}, float radius = 0) : fill(fill), radius(radius) {}

    void Draw(DrawList& list, Vec2 size) const override;

    Fill fill;
    float radius;
    Fill outline;
    float outlineWidth = 0;
};

}  // namespace Tovrenix
