#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Owner.h"
#include "engine/scene/Place.h"
#include "engine/time/Routine.h"
#include "engine/time/Tween.h"

namespace Tovrenix {

class DrawList;
struct Touch;

/// A scene object: a box in its parent's box, with children that it owns and draws above itself.
///
/// A constructor builds children. Once the node is active in the scene its hooks run in this order:
/// `OnCreate` (once), `OnEnable`, `OnStart` (once, before its first frame), then each frame
/// `OnFixedUpdate`, `OnUpdate` and `OnLayout`, and in the end `OnDisable` and `OnDestroy`.
class Node : public Owner {
public:
    Node() = default;
    virtual ~Node();

    // The tree

    /// Builds a child in front of the others. The reference is good for as long as this node lives,
    /// unless the child is destroyed by itself.
    template <class T = Node, class... Arguments>
    T& Add(const Place& where, Arguments&&... arguments) {
        auto child = std::make_unique<T>(std::forward<Arguments>(arguments)...);
        child->place = where;
        return static_cast<T&>(Adopt(std::move(child)));
    }
    /// Like `Add`, for a child that starts inactive.
    template <class T = Node, class... Arguments>
    T& AddInactive(const Place& where, Arguments&&... arguments) {
        auto child = std::make_unique<T>(std::forward<Arguments>(arguments)...);
        child->place = where;
        child->SetActive(false);
        return static_cast<T&>(Adopt(std::move(child)));
    }
    Node& Adopt(std::unique_ptr<Node> child);
    /// Moves this node in front of the new parent's other children.
    void SetParent(Node& newParent);
    /// Deactivates this node and ends all that it and its children own, at once. The memory stays
    /// until the end of the frame, so the caller may be one of them.
    void Destroy();
    void DestroyChildren();

    Node* Parent() const { return parent; }
    /// Back to front. Children destroyed in this frame are still listed.
    const std::vector<std::unique_ptr<Node>>& Children() const { return children; }
    /// The first node, this one included, for which `matches` answers true; parents come first.
    Node* FindIf(const std::function<bool(Node&)>& matches);
    template <class T>
    T* Find() {
        return static_cast<T*>(FindIf([](Node& node) { return dynamic_cast<T*>(&node) != nullptr; }));
    }

    /// An inactive node and its children are not updated, drawn or touched.
    void SetActive(bool active);
    bool IsActiveSelf() const { return activeSelf; }
    bool IsActive() const { return activeInScene; }
    bool IsDestroyed() const { return destroyed; }

    // Geometry

    Vec2 Size() const;
    Transform ToParent(Vec2 parentSize) const;
    Transform ToCanvas() const;
    Rect CanvasBounds() const { return ToCanvas().Bounds({{}, Size()}); }
    Vec2 CanvasToLocal(Vec2 point) const { return ToCanvas().ApplyInverse(point); }

    // Time

    /// The owner that ends each time this node becomes inactive. Subscribe with it in `OnEnable`.
    const Owner& WhileActive() const { return activePeriod; }
    /// Runs a routine on the engine's runner. It stops when this node becomes inactive, and does not
    /// start on an inactive one.
    RoutineHandle StartRoutine(Routine routine);
    /// Runs a routine on the timing scheduler, which goes on until this node is destroyed.
    RoutineHandle RunTiming(Routine routine);
    /// Calls `action` after the wait, on the engine's runner.
    RoutineHandle After(Wait wait, std::function<void()> action);

    /// A tween that ends with this node.
    Tween Animate(float seconds, std::function<void(float)> apply);
    /// Each of these starts from the present value and replaces the running tween of its kind.
    Tween FadeTo(float target, float seconds);
    Tween ScaleTo(float target, float seconds);
    Tween ShiftTo(Vec2 target, float seconds);
    void StopTweens();

    // Drawing and touch. Sizes and points are in the node's own units.

    virtual void Draw(DrawList& /*list*/, Vec2 /*size*/) const {}
    /// A finger came down on this node, which is `touchable`. It gets that finger's moves and release.
    virtual void OnPress(const Touch&) {}
    virtual void OnDrag(const Touch&) {}
    /// `inside`: the finger was lifted, not cancelled or taken away, while still on this node.
    virtual void OnRelease(const Touch&, bool /*inside*/) {}
    /// Whether this node takes over a finger that has travelled so far on itself or a descendant.
    virtual bool WantsDrag(Vec2 /*travel*/) const { return false; }
    /// Answers true to keep the wheel from the ancestors. Positive steps scroll towards the end.
    virtual bool OnWheel(float /*steps*/) { return false; }

    /// How tests and tools find the node.
    std::string name;
    Place place;
    /// Moves the node without disturbing its layout: the field for animations.
    Vec2 shift;
    /// Scale and rotation (radians, clockwise) turn about `origin`, in fractions of the size.
    Vec2 scale{1, 1};
    float rotation = 0;
    Vec2 origin{0.5f, 0.5f};
    /// Multiplies into the children's.
    float alpha = 1;
    /// Takes the touches inside its box, hiding them from whatever lies behind.
    bool touchable = false;
    bool clipsChildren = false;

protected:
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnFixedUpdate() {}
    virtual void OnUpdate() {}
    /// After all updates, children first: the place to size and arrange.
    virtual void OnLayout() {}
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnQuit() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class Stage;
    friend class Camera;

    void RefreshActivity();
    void Activate();
    void Deactivate();
    void MarkDestroyed();
    std::unique_ptr<Node> Detach();

    Node* parent = nullptr;
    std::vector<std::unique_ptr<Node>> children;
    Owner activePeriod;
    Tween fadeTween, scaleTween, shiftTween;
    bool isCamera = false;
    bool activeSelf = true;
    bool activeInScene = false;
    bool created = false;
    bool enabled = false;
    bool started = false;
    bool destroyed = false;
};

}  // namespace Tovrenix
