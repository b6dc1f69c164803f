#pragma once

#include <vector>

#include "engine/scene/Camera.h"

namespace Tovrenix {

/// The tree of all scene objects, and the walks that the frame makes over it.
class Stage {
public:
    Stage();

    /// Its children live for the whole run unless they are destroyed.
    Node& Root() { return root; }

    /// Runs `OnStart` of every active node that has not had it.
    void StartNewNodes();
    void FixedUpdate();
    void Update();
    void Layout();
    void Pause(bool paused);
    void Quit();
    /// Frees the destroyed nodes.
    void Sweep();
    /// Frees every node without running a hook.
    void Clear();

    void Draw(DrawList& list);
    /// The front-most touchable node at a point of the canvas.
    Node* HitTest(Vec2 point);

private:
    friend class Node;

    template <class Visit>
    void ForEachActive(Visit visit);
    void CollectActive(Node& node);
    void CollectCameras(Node& node);
    static void LayoutSubtree(Node& node);
    static void NotifyDestroyed(Node& node);
    static void FreeDestroyed(Node& node);
    static void DrawSubtree(const Node& node, DrawList& list, Vec2 parentSize);
    static Node* HitSubtree(Node& node, Vec2 point, Vec2 parentSize);

    Node root;
    std::vector<Handle<Node>> unstarted;
    bool needsSweep = false;
    // Kept between frames for their memory only.
    std::vector<Node*> walk;
    std::vector<Camera*> cameras;
};

}  // namespace Tovrenix
