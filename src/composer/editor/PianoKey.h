#pragma once

#include "composer/editor/UIPressAndHold.h"

namespace Tovrenix::Melodrift {

/// A key that sinks under a finger, fills while it is held, and lights up when its note sounds.
class PianoKey : public UIPressAndHold {
public:
    PianoKey(std::string controlName, bool black) : UIPressAndHold(std::move(controlName)), black(black) {}

    void Flash();
    void Draw(DrawList& list, Vec2 size) const override;

private:
    bool black;
    /// 0 to 1
    float light = 0;
    Tween fading;
};

}  // namespace Tovrenix::Melodrift
