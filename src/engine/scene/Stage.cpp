/*
 * Drives the node tree through a frame: starting new nodes, running update hooks, layout, drawing,
 * hit tests and the freeing of destroyed nodes. The update passes start waiting nodes, list the
 * active ones in walk and then visit that list. Draw and HitTest gather the active cameras afresh
 * and descend from them with matching transforms but in opposite orders, so the frontmost node is
 * hit first. Sweep frees memory, so it must not run while a pass still holds node pointers.
 */
#include "engine/scene/Stage.h"

#include <algorithm>

#include "engine/Application.h"
#include "engine/draw/Display.h"
#include "engine/draw/DrawList.h"

namespace Tovrenix {

Stage::Stage() {
    root.place = Place::Fill();
    // Set by hand, because RefreshActivity needs an active parent to switch a node on.
    root.activeInScene = root.enabled = true;
}

void Stage::StartNewNodes() {
    // OnStart may add nodes, which join the end of this list and start in the same pass. One that
    // is inactive now is dropped, and listed again when it is next enabled.
    for (std::size_t i = 0; i < unstarted.size(); ++i) {
        Node* node = unstarted[i].Get();
        if (node && node->activeInScene && !std::exchange(node->started, true)) node->OnStart();
    }
    unstarted.clear();
}

void Stage::CollectActive(Node& node) {
    walk.push_back(&node);
    for (const auto& child : node.children)
        if (child->activeInScene) CollectActive(*child);
}

// Hooks may rearrange the tree, so they run over a list; nothing is freed before the sweep.
template <class Visit>
void Stage::ForEachActive(Visit visit) {
    StartNewNodes();
    walk.clear();
    CollectActive(root);
    for (Node* node : walk)
        if (node->activeInScene) visit(*node);
}

void Stage::FixedUpdate() {
    ForEachActive([](Node& node) { node.OnFixedUpdate(); });
}

void Stage::Update() {
    ForEachActive([](Node& node) { node.OnUpdate(); });
}

void Stage::Pause(bool paused) {
    ForEachActive([paused](Node& node) { node.OnPause(paused); });
}

void Stage::Quit() {
    ForEachActive([](Node& node) { node.OnQuit(); });
}

void Stage::Layout() {
    StartNewNodes();
    LayoutSubtree(root);
}

void Stage::LayoutSubtree(Node& node) {
    for (std::size_t i = 0; i < node.children.size(); ++i)
        if (node.children[i]->activeInScene) LayoutSubtree(*node.children[i]);
    node.OnLayout();
}

void Stage::Sweep() {
    // An OnDestroy hook may destroy further nodes and raise the flag again, so notifying repeats
    // until it stays down, and only then is memory freed.
    if (!needsSweep) return;
    while (std::exchange(needsSweep, false)) NotifyDestroyed(root);
    FreeDestroyed(root);
}

void Stage::NotifyDestroyed(Node& node) {
    // Clearing the flag makes OnDestroy run once, and not at all for a node that never had
    // OnCreate.
    if (node.destroyed && std::exchange(node.created, false)) node.OnDestroy();
    for (std::size_t i = 0; i < node.children.size(); ++i) NotifyDestroyed(*node.children[i]);
}

void Stage::FreeDestroyed(Node& node) {
    std::erase_if(node.children, [](const auto& child) { return child->destroyed; });
    for (const auto& child : node.children) FreeDestroyed(*child);
}

void Stage::Clear() {
    // No OnDisable or OnDestroy is sent here. The root stays marked, so a node added later is
    // destroyed on arrival.
    root.MarkDestroyed();
    while (!root.children.empty()) root.children.back()->Detach();
}

// Keeps `cameras` sorted by depth, and in tree order within one depth.
void Stage::CollectCameras(Node& node) {
    if (node.isCamera) {
        auto* camera = static_cast<Camera*>(&node);
        const auto byDepth = [](const Camera* a, const Camera* b) { return a->depth < b->depth; };
        // With depths 0, 5, 0 the second 0 goes after the first and before the 5.
        cameras.insert(std::upper_bound(cameras.begin(), cameras.end(), camera, byDepth), camera);
    }
    for (const auto& child : node.children)
        if (child->activeInScene) CollectCameras(*child);
}

void Stage::Draw(DrawList& list) {
    cameras.clear();
    CollectCameras(root);
    for (const Camera* camera : cameras) DrawSubtree(*camera, list, App().display.CanvasSize());
}

void Stage::DrawSubtree(const Node& node, DrawList& list, Vec2 parentSize) {
    if (node.alpha <= 0) return;
    const DrawList::State outer = list.state;
    const Vec2 size = node.place.Resolve(parentSize).size;
    list.state.transform = outer.transform * node.ToParent(parentSize);
    list.state.alpha *= std::min(node.alpha, 1.f);
    node.Draw(list, size);
    // Set after Draw, so the node's own picture is not clipped by this.
    if (node.clipsChildren) list.Clip({{}, size});
    for (const auto& child : node.children)
        if (child->activeInScene && !child->isCamera) DrawSubtree(*child, list, size);
    list.state = outer;
}

Node* Stage::HitTest(Vec2 point) {
    cameras.clear();
    CollectCameras(root);
    for (auto camera = cameras.rbegin(); camera != cameras.rend(); ++camera)
        if (Node* hit = HitSubtree(**camera, point, App().display.CanvasSize())) return hit;
    return nullptr;
}

Node* Stage::HitSubtree(Node& node, Vec2 point, Vec2 parentSize) {
    if (node.alpha <= 0) return nullptr;
    const Vec2 size = node.place.Resolve(parentSize).size;
    const Vec2 local = node.ToParent(parentSize).ApplyInverse(point);
    const bool inside = Rect{{}, size}.Contains(local);
    // Without clipping the search goes on, since children may reach outside the box.
    if (node.clipsChildren && !inside) return nullptr;
    for (auto child = node.children.rbegin(); child != node.children.rend(); ++child) {
        if (!(*child)->activeInScene || (*child)->isCamera) continue;
        if (Node* hit = HitSubtree(**child, local, size)) return hit;
    }
    return inside && node.touchable ? &node : nullptr;
}

}  // namespace Tovrenix
