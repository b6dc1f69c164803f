#pragma once

#include "engine/scene/Node.h"

namespace Tovrenix::Melodrift {

class TextArea;

/// A picked diamond flies to this corner of the screen, which says how many it was worth.
class DiamondEffectController : public Node {
public:
    static constexpr Vec2 DefaultSize{210, 96};

    DiamondEffectController();

    /// `from` is in canvas units.
    void PlayEffect(Vec2 from, int diamonds);

private:
    Node& target;
    TextArea& txtDiamond;
};

}  // namespace Tovrenix::Melodrift
