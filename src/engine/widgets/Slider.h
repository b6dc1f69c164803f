#pragma once

#include "engine/base/Color.h"
#include "engine/base/Signal.h"
#include "engine/scene/Node.h"

namespace Tovrenix {

/// A knob on a horizontal track. The whole box takes touches.
class Slider : public Node {
public:
    Slider(std::string controlName, Color track, Color bar, Color knob);

    void Draw(DrawList& list, Vec2 size) const override;
    void OnPress(const Touch& touch) override { OnDrag(touch); }
    void OnDrag(const Touch& touch) override;
    bool WantsDrag(Vec2) const override { return true; }

    /// From 0 to 1. Setting it does not raise `onChange`.
    float value = 0;
    Signal<float> onChange;

private:
    Color track, bar, knob;
};

}  // namespace Tovrenix
