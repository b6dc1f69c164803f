/*
 * Keeps the tree of nodes, their active and destroyed states, and the geometry that places one box
 * in another. A node is active when it and its ancestors up to the stage's root are switched on;
 * RefreshActivity marks a changed subtree first and then runs the hooks. Destroying only marks
 * nodes and asks the stage for a sweep, which sends OnDestroy and frees the memory later. Routines
 * and tweens are handed to the application's runners with this node or its active period as the
 * owner.
 */
#include "engine/scene/Node.h"

#include <algorithm>

#include "engine/Application.h"
#include "engine/draw/Display.h"
#include "engine/scene/Stage.h"

namespace Tovrenix {

Node::~Node() = default;

Node& Node::Adopt(std::unique_ptr<Node> child) {
    Node& adopted = *child;
    adopted.parent = this;
    children.push_back(std::move(child));
    // A child added to a destroyed parent shares its fate and is not activated.
    if (destroyed) adopted.MarkDestroyed();
    adopted.RefreshActivity();
    return adopted;
}

std::unique_ptr<Node> Node::Detach() {
    auto& siblings = parent->children;
    const auto slot =
        std::find_if(siblings.begin(), siblings.end(), [&](auto& node) { return node.get() == this; });
    // Ownership leaves the slot before the slot is erased, or the erase would free this node. The
    // caller must make sure that there is a parent.
    std::unique_ptr<Node> self = std::move(*slot);
    siblings.erase(slot);
    parent = nullptr;
    return self;
}

void Node::SetParent(Node& newParent) {
    if (!destroyed) newParent.Adopt(Detach());
}

void Node::Destroy() {
    if (destroyed) return;
    // Deactivating first lets OnDisable run before this node's lifetime ends.
    SetActive(false);
    // A deactivation hook may have destroyed the node already.
    if (destroyed) return;
    MarkDestroyed();
    App().stage.needsSweep = true;
}

void Node::DestroyChildren() {
    for (std::size_t i = 0; i < children.size(); ++i) children[i]->Destroy();
}

void Node::MarkDestroyed() {
    destroyed = true;
    Expire();
    activePeriod.Expire();
    for (const auto& child : children) child->MarkDestroyed();
}

Node* Node::FindIf(const std::function<bool(Node&)>& matches) {
    if (destroyed) return nullptr;
    if (matches(*this)) return this;
    for (const auto& child : children)
        if (Node* found = child->FindIf(matches)) return found;
    return nullptr;
}

void Node::SetActive(bool active) {
    if (activeSelf == active) return;
    activeSelf = active;
    RefreshActivity();
}

void Node::RefreshActivity() {
    // The root has no parent, so this never switches it on; the stage sets its flags itself.
    const bool shouldBeActive = activeSelf && !destroyed && parent && parent->activeInScene;
    if (shouldBeActive == activeInScene) return;
    // The whole subtree changes state before the first hook runs, so that a hook sees a settled tree.
    const auto mark = [shouldBeActive](const auto& self, Node& node) -> void {
        node.activeInScene = shouldBeActive;
        node.activePeriod.Renew();
        for (const auto& child : node.children)
            if (child->activeSelf && !child->destroyed) self(self, *child);
    };
    mark(mark, *this);
    shouldBeActive ? Activate() : Deactivate();
}

// Hooks may add, move or switch nodes, so both walks go by index and look at the state again.
void Node::Activate() {
    // The flag is set before the hook runs, so a hook that switches the node again cannot cause a
    // second OnCreate, and the state is tested again before OnEnable.
    if (activeInScene && !std::exchange(created, true)) OnCreate();
    if (activeInScene && !std::exchange(enabled, true)) {
        if (!started) App().stage.unstarted.emplace_back(this);
        OnEnable();
    }
    for (std::size_t i = 0; activeInScene && i < children.size(); ++i) children[i]->Activate();
}

void Node::Deactivate() {
    if (!activeInScene && std::exchange(enabled, false)) OnDisable();
    for (std::size_t i = 0; !activeInScene && i < children.size(); ++i)
        if (children[i]->enabled) children[i]->Deactivate();
}

Vec2 Node::Size() const {
    // Without stretch the parent's size adds nothing, so the climb through the ancestors is saved.
    if (place.stretch == Vec2{}) return place.size;
    return place.Resolve(parent && !isCamera ? parent->Size() : App().display.CanvasSize()).size;
}

Transform Node::ToParent(Vec2 parentSize) const {
    const Rect box = place.Resolve(parentSize);
    const Vec2 right = rotation == 0 ? Vec2{1, 0} : Vec2::FromAngle(rotation);
    Transform transform{right * scale.x, Vec2{-right.y, right.x} * scale.y, {}};
    const Vec2 centre = box.size * origin;
    // Keeps the origin point in place. A 100 by 100 box at zero with scale 2 maps its centre from
    // (50, 50) to (100, 100), so the translation becomes (-50, -50). Apply must run while the
    // translation is still zero.
    transform.translation = box.origin + shift + centre - transform.Apply(centre);
    return transform;
}

Transform Node::ToCanvas() const {
    if (!parent || isCamera) return ToParent(App().display.CanvasSize());
    return parent->ToCanvas() * ToParent(parent->Size());
}

RoutineHandle Node::StartRoutine(Routine routine) {
    return activeInScene ? App().routines.Run(activePeriod, std::move(routine)) : RoutineHandle();
}

RoutineHandle Node::RunTiming(Routine routine) {
    return App().timing.Run(*this, std::move(routine));
}

RoutineHandle Node::After(Wait wait, std::function<void()> action) {
    return activeInScene ? App().routines.After(activePeriod, wait, std::move(action)) : RoutineHandle();
}

Tween Node::Animate(float seconds, std::function<void(float)> apply) {
    return App().tweens.Start(*this, seconds, std::move(apply));
}

Tween Node::FadeTo(float target, float seconds) {
    // Two fades at once would both write alpha.
    fadeTween.Kill();
    return fadeTween =
               Animate(seconds, [this, from = alpha, target](float t) { alpha = Lerp(from, target, t); });
}

Tween Node::ScaleTo(float target, float seconds) {
    scaleTween.Kill();
    return scaleTween = Animate(seconds, [this, from = scale, target](float t) {
               scale = Lerp(from, {target, target}, t);
           });
}

Tween Node::ShiftTo(Vec2 target, float seconds) {
    shiftTween.Kill();
    return shiftTween =
               Animate(seconds, [this, from = shift, target](float t) { shift = Lerp(from, target, t); });
}

void Node::StopTweens() {
    for (const Tween& tween : {fadeTween, scaleTween, shiftTween}) tween.Kill();
}

}  // namespace Tovrenix
