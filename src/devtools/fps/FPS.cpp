/*
 * Smooths the frame time while shown and draws it on the foreground list, above the windows.
 */
#include "devtools/fps/FPS.h"

#include <cmath>

#include <fmt/core.h>
#include <imgui.h>

#include "devtools/DevToolsDepth.h"
#include "engine/Application.h"
#include "engine/scene/Stage.h"

namespace Tovrenix::Melodrift {
namespace {

constexpr float Smoothing = 0.1f;
constexpr ImU32 Red = IM_COL32(255, 0, 0, 255);

}  // namespace

FPS::FPS() : GuiSurface(DevToolsDepth::FrameRate) {}

void FPS::SetVisible(bool visible) {
    if (FPS* display = App().stage.Root().Find<FPS>()) display->shown = visible;
}

std::string FPS::Readout() const {
    return fmt::format("{:.1f} ms ({:.0f} fps)", deltaTime * 1000, deltaTime > 0 ? 1 / deltaTime : 0);
}

void FPS::OnGUI() {
    // Moves a tenth of the way to the newest time: from 16 ms, a frame of 36 ms gives 18 ms.
    // Unscaled time keeps slow motion out.
    deltaTime = Lerp(deltaTime, App().clock.UnscaledDeltaTime(), Smoothing);
    const float fontSize = std::floor(Screen().y * 2 / 100);
    ImGui::GetForegroundDrawList()->AddText(ImGui::GetFont(), fontSize, {0, 0}, Red, Readout().c_str());
}

}  // namespace Tovrenix::Melodrift
