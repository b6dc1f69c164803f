/*
 * Turns queued events into touches and calls on widgets once a frame. BeginFrame first retires the
 * fingers lifted in the last frame, then offers the queued events to the Take overloads and keeps
 * the refused ones for the next frame, then reports movement. A lane key is turned into a touch
 * event, so it follows the same path as a finger. The touches and grips lists run in parallel and
 * must grow and shrink together.
 */
#include "engine/input/Input.h"

#include <algorithm>

#include "engine/Application.h"
#include "engine/scene/Stage.h"

namespace Tovrenix {
namespace {

/// Canvas units that a finger may wander and still be tapping.
constexpr float DragThreshold = 24;
constexpr std::size_t MaxFingers = 16;

}  // namespace

Input::Input() {
    touches.reserve(MaxFingers);
    grips.reserve(MaxFingers);
    queue.reserve(4 * MaxFingers);
    delayedFingers.reserve(4 * MaxFingers);
}

void Input::BeginFrame() {
    // Going backwards, an erase does not shift the entries still to be visited.
    for (std::size_t i = touches.size(); i-- > 0;) {
        if (touches[i].IsLifted()) {
            touches.erase(touches.begin() + i);
            grips.erase(grips.begin() + i);
        } else {
            touches[i].phase = TouchPhase::Stationary;
            touches[i].delta = {};
        }
    }
    delayedFingers.clear();
    for (std::size_t i = 0; i < queue.size();) {
        // A copy, since a handler may post and make the queue reallocate. Events posted that way
        // are taken in this same pass.
        const InputEvent event = queue[i];
        if (std::visit([this](const auto& kind) { return Take(kind); }, event))
            queue.erase(queue.begin() + i);
        else
            ++i;
    }
    // Movement is reported once a frame: two moves of 5 and 7 units along one line arrive as one
    // OnDrag with a delta of 12.
    for (std::size_t i = 0; i < touches.size(); ++i)
        if (touches[i].phase == TouchPhase::Moved) Drag(touches[i], grips[i]);
}

void Input::ReleaseAll() {
    queue.clear();
    for (const Touch& touch : touches) Post(TouchEvent{touch.fingerId, TouchPhase::Canceled, touch.position});
}

Touch* Input::FindTouch(int fingerId) {
    const auto found = std::ranges::find(touches, fingerId, &Touch::fingerId);
    return found == touches.end() ? nullptr : &*found;
}

bool Input::Take(const TouchEvent& event) {
    Touch* touch = FindTouch(event.fingerId);
    // A tap shorter than a frame still shows as one frame down and one frame up.
    if (std::ranges::count(delayedFingers, event.fingerId) > 0 ||
        (touch && (touch->phase == TouchPhase::Began || touch->IsLifted()))) {
        // Down, move and up posted together show the press in this frame and the move and lift in
        // the next. A new press with the same finger id waits until the lifted entry is gone.
        delayedFingers.push_back(event.fingerId);
        return false;
    }
    if (event.phase == TouchPhase::Began) {
        if (!touch) Press(event);
        return true;
    }
    if (!touch) return true;

    touch->delta += event.position - touch->position;
    touch->position = event.position;
    touch->phase = event.phase;
    if (touch->IsLifted()) {
        Grip& grip = grips[touch - touches.data()];
        // The phase is no longer Moved, so the loop in BeginFrame would miss this last movement.
        if (touch->delta != Vec2{}) Drag(*touch, grip);
        Release(*touch, grip);
    }
    return true;
}

void Input::Press(const TouchEvent& event) {
    Node* hit = App().stage.HitTest(event.position);
    // The stored focus node may be gone by now, so it is compared and not followed.
    if (hit != focusNode) ClearFocus();
    touches.push_back(
        {event.fingerId, TouchPhase::Began, event.position, event.position, {}, hit != nullptr});
    // A key is kept from the playing field by a popup like any finger, but it presses no widget.
    if (event.fingerId >= FirstLaneFinger) hit = nullptr;
    grips.push_back({hit});
    if (hit) hit->OnPress(touches.back());
}

void Input::Drag(const Touch& touch, Grip& grip) {
    Node* target = grip.target.Get();
    if (!target || !target->IsActive()) return;
    const Vec2 travel = touch.position - touch.startPosition;
    if (!grip.dragging && travel.Length() > DragThreshold) {
        Node* taker = target;
        while (taker && !taker->WantsDrag(travel)) taker = taker->Parent();
        grip.dragging = taker != nullptr;
        if (taker && taker != target) {
            // The old target is released as not inside before the ancestor gets its press, so only
            // one node holds the finger.
            target->OnRelease(touch, false);
            grip.target = target = taker;
            target->OnPress(touch);
        }
    }
    target->OnDrag(touch);
}

void Input::Release(const Touch& touch, const Grip& grip) {
    Node* target = grip.target.Get();
    if (!target) return;
    // Asking again keeps a second finger from clicking through a shield that the first one raised.
    target->OnRelease(touch,
                      touch.phase == TouchPhase::Ended && App().stage.HitTest(touch.position) == target);
}

void Input::SetLaneLocator(const Owner& owner, LaneLocator locator) {
    locatorLifetime = owner.GetLifetime();
    laneLocator = std::move(locator);
}

bool Input::Take(const LaneKeyEvent& event) {
    const int fingerId = FirstLaneFinger + event.lane;
    if (!event.down) {
        // A key has no position of its own, so it lifts where its touch is.
        const Touch* touch = FindTouch(fingerId);
        return Take(TouchEvent{fingerId, TouchPhase::Ended, touch ? touch->position : Vec2{}});
    }
    // Only presses are blocked, so a key held since before typing began can still be lifted.
    if (IsTyping() || !locatorLifetime.IsAlive()) return true;
    const std::optional<Vec2> position = laneLocator(event.lane);
    return !position || Take(TouchEvent{fingerId, TouchPhase::Began, *position});
}

bool Input::Take(const WheelEvent& event) {
    Node* node = App().stage.HitTest(event.position);
    while (node && !node->OnWheel(event.steps)) node = node->Parent();
    return true;
}

void Input::Focus(Node& node, TextTarget& target) {
    focusLifetime = node.WhileActive().GetLifetime();
    focusNode = &node;
    focusTarget = &target;
}

bool Input::Take(const TextEvent& event) {
    if (IsTyping()) focusTarget->OnText(event.text);
    return true;
}

void Input::GrabBack(const Owner& owner, std::function<void()> handler) {
    std::erase_if(backGrabs, [](const BackGrab& grab) { return !grab.owner.IsAlive(); });
    backGrabs.push_back({owner.GetLifetime(), std::move(handler)});
}

bool Input::Take(const KeyEvent& event) {
    if (event.key != Key::Back) {
        if (IsTyping()) focusTarget->OnKey(event.key);
        return true;
    }
    ClearFocus();
    while (!backGrabs.empty() && !backGrabs.back().owner.IsAlive()) backGrabs.pop_back();
    if (backGrabs.empty()) {
        onBack.Emit();
    } else {
        // A copy, because the handler may call GrabBack, which can move or erase the entry it is
        // running from.
        const std::function<void()> handler = backGrabs.back().handler;
        handler();
    }
    return true;
}

}  // namespace Tovrenix
