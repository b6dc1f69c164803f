#pragma once

#include <string_view>

#include <imgui.h>

#include "engine/base/Color.h"

namespace Tovrenix::Melodrift::Gui {

inline ImVec4 ToImGui(Color color) {
    return {color.r, color.g, color.b, color.a};
}

/// Begins a window that the program places. Always end it with `ImGui::End`.
void BeginWindow(const char* title, const Rect& rect, ImGuiWindowFlags flags = ImGuiWindowFlags_NoTitleBar);

/// Text of any length, wrapped at the window's edge.
void WrappedText(std::string_view text, Color color = {});

}  // namespace Tovrenix::Melodrift::Gui
