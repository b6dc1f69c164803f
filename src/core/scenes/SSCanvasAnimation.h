#pragma once

#include "core/scenes/SSMotion.h"

namespace Tovrenix::Melodrift {

/// The base of the ready-made slide and scale motions.
class SSCanvasBaseAnimation : public SSAnimation {
public:
    static constexpr float COMMON_TIME = 0.25f;

    float Time(AnimType) const override { return COMMON_TIME; }

protected:
    /// `from` and `to` are in screens.
    void SetSlide(AnimType animType, Vec2 from, Vec2 to);
};

class SSCanvasHorizontalSlideAnimation : public SSCanvasBaseAnimation {
public:
    SSCanvasHorizontalSlideAnimation();
};

enum class SSDirection { FROM_BOTTOM = 0, FROM_TOP = 1 };

class SSCanvasVerticalSlideAnimation : public SSCanvasBaseAnimation {
public:
    explicit SSCanvasVerticalSlideAnimation(SSDirection direction);
};

class SSCanvasScaleAnimation : public SSCanvasBaseAnimation {
public:
    SSCanvasScaleAnimation();
};

}  // namespace Tovrenix::Melodrift
