#pragma once

#include "engine/draw/Panel.h"

namespace Tovrenix {

/// A pill that fills from the left.
class ProgressBar : public Panel {
public:
    ProgressBar(Fill track, Fill bar) : Panel(track, Round), bar(bar) {}

    void Draw(DrawList& list, Vec2 size) const override;

    Fill bar;
    /// From 0 to 1.
    float value = 0;
};

/// A ring that fills clockwise from the top.
class ProgressRing : public Node {
public:
    ProgressRing(Color track, Color bar, float thickness) : track(track), bar(bar), thickness(thickness) {}

    void Draw(DrawList& list, Vec2 size) const override;

    Color track;
    Color bar;
    float thickness;
    /// From 0 to 1.
    float value = 0;
};

}  // namespace Tovrenix
