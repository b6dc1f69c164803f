#pragma once

#include "core/scenes/MenuBar.h"
#include "engine/scene/Node.h"

namespace Tovrenix::Melodrift {

/// One of the home screen's panels, which is active while it is the current one.
class GroupPanel : public Node {
public:
    enum class Side { Left = -1, Right = 1 };

    explicit GroupPanel(GroupHomeSceneType type) : type(type) {}

    const GroupHomeSceneType type;

protected:
    /// The show and hide animations, named by the way in which the panel travels.
    void ShowTo(Side side);
    void HideTo(Side side);
};

}  // namespace Tovrenix::Melodrift
