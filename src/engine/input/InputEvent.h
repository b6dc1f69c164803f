#pragma once

#include <string>
#include <variant>

#include "engine/base/Geometry.h"

namespace Tovrenix {

enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

enum class Key { Back, Enter, Backspace, Delete, Left, Right, Up, Down, Home, End };

// Positions are in canvas units.

struct TouchEvent {
    int fingerId;
    TouchPhase phase;
    Vec2 position;
};

/// One of the four keys that stand in for fingers, numbered from the left.
struct LaneKeyEvent {
    int lane;
    bool down;
};

struct WheelEvent {
    Vec2 position;
    /// Positive towards the end of a list.
    float steps;
};

/// Typed or pasted.
struct TextEvent {
    std::string text;
};

struct KeyEvent {
    Key key;
};

using InputEvent = std::variant<TouchEvent, LaneKeyEvent, WheelEvent, TextEvent, KeyEvent>;

/// A finger during one frame. It is `Began` in its first frame and `Ended` or `Canceled` in its last,
/// and those are never the same frame.
struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;
    Vec2 startPosition;
    /// The movement since the last frame.
    Vec2 delta;
    /// It came down on a touchable node, such as a button or a popup's shield.
    bool overWidget = false;

    bool IsLifted() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

}  // namespace Tovrenix
