#pragma once

#include <vector>

#include "engine/scene/Camera.h"

namespace Tovrenix::Melodrift {

/// The root of a scene, named as the scene, and its first camera.
class SSRoot : public Camera {
public:
    /// The cameras that the screen manager orders into the scene's layer. One that is left out keeps
    /// its own depth, as a background below all screens must.
    std::vector<Camera*> cameras{this};
    /// When set, the loader does not report this root as loaded.
    bool PreventLoadCallBack = false;

    /// Called after the root has been reported.
    virtual void OnReported() {}
};

/// The root of "SSEmpty", which reports and leaves nothing behind, so it can be loaded again.
class SSRootAutoDestroy : public SSRoot {
public:
    void OnReported() override;
};

}  // namespace Tovrenix::Melodrift
