/*
 * Gathers touches, wheel steps and typing between frames, and hands them to the current Dear ImGui
 * context in `Feed`. Typing waits in a queue, so that text and keys arrive in the order they were
 * entered.
 */
#include "devtools/gui/GuiInput.h"

#include <algorithm>

#include <imgui.h>
#include <imgui_internal.h>

#include "devtools/gui/GuiSurface.h"
#include "engine/Application.h"

namespace Tovrenix::Melodrift {
namespace {

std::optional<ImGuiKey> EditingKey(Key key) {
    switch (key) {
        case Key::Backspace: return ImGuiKey_Backspace;
        case Key::Delete: return ImGuiKey_Delete;
        case Key::Left: return ImGuiKey_LeftArrow;
        case Key::Right: return ImGuiKey_RightArrow;
        case Key::Home: return ImGuiKey_Home;
        case Key::End: return ImGuiKey_End;
        default: return std::nullopt;
    }
}

}  // namespace

void GuiInput::TakeKeyboard() {
    App().input.Focus(*this, *this);
}

void GuiInput::OnPress(const Touch& touch) {
    pointer = touch.position;
    down = true;
    TakeKeyboard();
}

bool GuiInput::OnWheel(float steps) {
    // The engine does not say where the wheel turned; the middle of each tool is its page of text.
    if (!down) pointer = CanvasBounds().Centre();
    // Adds up with the sign turned round until `Feed` takes the sum and resets it.
    wheel -= steps;
    return true;
}

void GuiInput::OnDisable() {
    // Typing still queued must not turn up when the tool is enabled again.
    pointer.reset();
    down = false;
    typed.clear();
}

std::optional<Key> GuiInput::Feed() {
    ImGuiIO& io = ImGui::GetIO();
    // Dear ImGui reads `-FLT_MAX` as having no mouse, so nothing counts as hovered.
    const Vec2 pixel = pointer ? *pointer / GuiSurface::UnitsPerPixel : Vec2{-FLT_MAX, -FLT_MAX};
    io.MousePos = {pixel.x, pixel.y};
    io.MouseDown[0] = down;
    io.MouseWheel = std::exchange(wheel, 0);
    // Ends the editing of a text field once something else has taken the keyboard.
    if (io.WantTextInput && !App().input.HasFocus(*this)) ImGui::ClearActiveID();
    return FeedTyping();
}

std::optional<Key> GuiInput::FeedTyping() {
    ImGuiIO& io = ImGui::GetIO();
    std::ranges::fill(io.KeysDown, false);
    const std::optional<Key> released = std::exchange(held, std::nullopt);

    bool tookText = false;
    // Takes all text up to the next key, which then waits for a later frame: "ab" and Backspace
    // need two.
    for (; !typed.empty() && std::holds_alternative<std::string>(typed.front()); typed.pop_front()) {
        io.AddInputCharactersUTF8(std::get<std::string>(typed.front()).c_str());
        tookText = true;
    }
    // Dear ImGui notices a press only after a release, so a repeated key waits one frame: two
    // Backspaces go down, up, down.
    if (tookText || typed.empty() || released == std::get<Key>(typed.front())) return std::nullopt;

    const Key key = std::get<Key>(typed.front());
    typed.pop_front();
    const std::optional<ImGuiKey> editing = EditingKey(key);
    // Keys that do not edit text go to the caller instead.
    if (!editing) return key;
    io.KeysDown[*editing] = true;
    held = key;
    return std::nullopt;
}

}  // namespace Tovrenix::Melodrift
