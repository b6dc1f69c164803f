#pragma once

#include "engine/scene/Node.h"

namespace Tovrenix {

/// A layer: only what lies under a camera is drawn and touched. Cameras are drawn by rising `depth`,
/// wherever they stand in the tree, and each is placed on the canvas rather than in its parent.
class Camera : public Node {
public:
    explicit Camera(int depth = 0) : depth(depth) {
        isCamera = true;
        place = Place::Fill();
    }

    int depth;
};

}  // namespace Tovrenix
