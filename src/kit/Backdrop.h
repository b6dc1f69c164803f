#pragma once

#include <array>

#include "engine/base/Color.h"
#include "engine/scene/Node.h"

namespace Tovrenix::Melodrift {

/// A slanted three-colour gradient.
class Sky : public Node {
public:
    using Colors = std::array<Color, 3>;

    explicit Sky(const Colors& colors) : colors(colors) {}
    void Draw(DrawList& list, Vec2 size) const override;

    Colors colors;
};

/// The dusk with drifting lights that menus sit on.
class Backdrop : public Sky {
public:
    Backdrop();
};

}  // namespace Tovrenix::Melodrift
