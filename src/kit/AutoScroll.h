#pragma once

#include "engine/widgets/ScrollView.h"

namespace Tovrenix::Melodrift {

/// A scroll view that creeps towards its end whenever the player leaves it alone.
class AutoScroll : public ScrollView {
public:
    using ScrollView::ScrollView;

    /// Units a frame.
    float scrollSpeed = 0.05f;

protected:
    void OnUpdate() override {
        ScrollView::OnUpdate();
        if (!IsMoving()) ScrollTo(Offset() + scrollSpeed);
    }
};

}  // namespace Tovrenix::Melodrift
