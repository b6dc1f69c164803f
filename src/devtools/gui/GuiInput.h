#pragma once

#include <deque>

#include "engine/input/Input.h"

namespace Tovrenix::Melodrift {

/// Takes the touches and the typing of a `GuiSurface`, and turns them into the mouse and key states that
/// Dear ImGui reads once a frame.
class GuiInput : public Node, private TextTarget {
public:
    GuiInput() { touchable = true; }

    void TakeKeyboard();
    /// Fills in the current context. Answers with Enter, Up or Down when it is the turn of one of them.
    std::optional<Key> Feed();

    void OnPress(const Touch& touch) override;
    void OnDrag(const Touch& touch) override { pointer = touch.position; }
    void OnRelease(const Touch&, bool) override { down = false; }
    bool OnWheel(float steps) override;

protected:
    void OnDisable() override;

private:
    void OnText(const std::string& text) override { typed.emplace_back(text); }
    void OnKey(Key key) override { typed.emplace_back(key); }
    std::optional<Key> FeedTyping();

    /// On the canvas.
    std::optional<Vec2> pointer;
    bool down = false;
    float wheel = 0;
    /// A state cannot hold two presses of a key, nor their order, so they take turns.
    std::deque<std::variant<std::string, Key>> typed;
    std::optional<Key> held;
};

}  // namespace Tovrenix::Melodrift
