#pragma once

#include "engine/base/Signal.h"
#include "engine/widgets/Table.h"

namespace Tovrenix {

/// A window onto longer content, moved by a finger or the wheel, with inertia and springy ends.
class ScrollView : public Node {
public:
    ScrollView(std::string controlName, Axis axis);

    /// Add the things to scroll here, placed from its top left.
    Node& Content() { return content; }

    /// Units from the start of the content to the start of the view.
    float Offset() const { return offset; }
    float MaxOffset() const;
    /// Stops any movement and goes there, within the ends.
    void ScrollTo(float target, float seconds = 0);
    bool IsMoving() const { return finger >= 0 || velocity != 0 || glide.IsAlive(); }

    void OnPress(const Touch& touch) override;
    void OnDrag(const Touch& touch) override;
    void OnRelease(const Touch& touch, bool inside) override;
    bool WantsDrag(Vec2 travel) const override;
    bool OnWheel(float steps) override;

    /// Room left after the content's end.
    float endPadding = 0;
    /// Raised in each frame in which the offset has changed.
    Signal<> onScroll;

protected:
    /// By default as far as the content's children reach.
    virtual float ContentLength() const;
    void OnUpdate() override;
    void OnLayout() override;

private:
    void Coast(float seconds);

    Axis axis;
    Node& content;
    float offset = 0;
    float shownOffset = 0;
    /// Units a second.
    float velocity = 0;
    float draggedThisFrame = 0;
    int finger = -1;
    Tween glide;
    float glideTarget = 0;
};

}  // namespace Tovrenix
