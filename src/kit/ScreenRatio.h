#pragma once

#include "engine/scene/Node.h"

namespace Tovrenix::Melodrift {

/// 1 on a screen of 9:16, less on a wider one, more on a taller one.
float ScreenRatioScale();

/// On a screen wider than 9:16, pulls the node towards the height of its anchor.
void AutoPosYByScreenRatio(Node& node);
/// On a screen wider than 9:16, shrinks the node's height, and with `forceX` its width too.
void AutoScaleYByScreen(Node& node, bool forceX);

/// Scales its children by how the screen's shape differs from the shape that they were drawn for.
class SpriteStretch : public Node {
public:
    enum class Stretch { Horizontal = 0, Vertical = 1, Both = 2 };

    explicit SpriteStretch(Stretch stretchDirection, Vec2 designSize = {2560, 1440})
        : stretchDirection(stretchDirection), designSize(designSize) {}

protected:
    void OnLayout() override;

private:
    Stretch stretchDirection;
    Vec2 designSize;
};

}  // namespace Tovrenix::Melodrift
