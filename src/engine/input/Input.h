#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/base/Signal.h"
#include "engine/input/InputEvent.h"
#include "engine/scene/Node.h"

namespace Tovrenix {

/// What takes typed text while it has the focus.
class TextTarget {
public:
    virtual ~TextTarget() = default;
    virtual void OnText(const std::string& text) = 0;
    virtual void OnKey(Key key) = 0;
};

/// The one door for all input: a finger, the mouse, a lane key and a test all `Post` here. Touches go
/// to the widget under them, and are also listed for code that reads fingers itself.
class Input {
public:
    /// The mouse is finger 0, real fingers follow, and the lane keys start here.
    static constexpr int FirstLaneFinger = 100;

    Input();

    void Post(InputEvent event) { queue.push_back(std::move(event)); }
    void BeginFrame();
    /// Cancels every finger and forgets what is queued.
    void ReleaseAll();

    const std::vector<Touch>& Touches() const { return touches; }

    /// Says where on the canvas a lane key touches; without an answer the key is ignored.
    using LaneLocator = std::function<std::optional<Vec2>(int lane)>;
    void SetLaneLocator(const Owner& owner, LaneLocator locator);

    /// Takes the back key from `onBack` until the owner ends. The latest taker gets it.
    void GrabBack(const Owner& owner, std::function<void()> handler);

    /// Text goes to `target` until a touch lands outside `node`, the back key is pressed, or the
    /// node becomes inactive.
    void Focus(Node& node, TextTarget& target);
    void ClearFocus() { focusLifetime = {}; }
    bool HasFocus(const Node& node) const { return IsTyping() && focusNode == &node; }
    bool IsTyping() const { return focusLifetime.IsAlive(); }

    Signal<> onBack;

private:
    /// What the widgets know of one finger.
    struct Grip {
        Handle<Node> target;
        bool dragging = false;
    };
    struct BackGrab {
        Lifetime owner;
        std::function<void()> handler;
    };

    /// False when the event has to wait for the next frame.
    bool Take(const TouchEvent& event);
    bool Take(const LaneKeyEvent& event);
    bool Take(const WheelEvent& event);
    bool Take(const TextEvent& event);
    bool Take(const KeyEvent& event);
    void Press(const TouchEvent& event);
    static void Drag(const Touch& touch, Grip& grip);
    static void Release(const Touch& touch, const Grip& grip);
    Touch* FindTouch(int fingerId);

    std::vector<InputEvent> queue;
    std::vector<Touch> touches;
    /// In the order of `touches`.
    std::vector<Grip> grips;
    /// Fingers with an event that waits, whose later events must wait behind it.
    std::vector<int> delayedFingers;
    std::vector<BackGrab> backGrabs;
    Lifetime locatorLifetime;
    LaneLocator laneLocator;
    Lifetime focusLifetime;
    Node* focusNode = nullptr;
    TextTarget* focusTarget = nullptr;
};

}  // namespace Tovrenix
