#pragma once

#include "engine/scene/Node.h"

namespace Tovrenix::Melodrift {

/// A bar that slides in from an edge and out again. It starts outside, and waits while inactive.
class SlidingBar : public Node {
public:
    /// `outside` is its shift when it is hidden.
    explicit SlidingBar(Vec2 outside) : outside(outside) { Pose(); }

    void Show() { shown = true; }
    void Hide() { shown = false; }
    /// Hides it without sliding.
    void ResetToStart();

protected:
    void OnUpdate() override;

private:
    void Pose();

    Vec2 outside;
    bool shown = false;
    /// 0 outside, 1 in place.
    float progress = 0;
};

}  // namespace Tovrenix::Melodrift
