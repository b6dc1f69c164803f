/*
 * Sums up a rate for each frame in `OnUpdate`, while the `Measure` routine periodically turns the
 * sum into the text and colour that `OnGUI` draws.
 */
#include "devtools/fps/HUDFPS.h"

#include <algorithm>

#include <fmt/core.h>

#include "devtools/DevToolsDepth.h"
#include "devtools/gui/Gui.h"
#include "engine/Application.h"

namespace Tovrenix::Melodrift {

HUDFPS::HUDFPS() : GuiSurface(DevToolsDepth::FrameRate) {}

Color HUDFPS::ColorOf(float framesPerSecond) {
    return Color::Hex(framesPerSecond >= 30 ? 0x00FF00 : framesPerSecond > 10 ? 0xFF0000 : 0xFFFF00);
}

void HUDFPS::OnUpdate() {
    if (const Clock& clock = App().clock; clock.DeltaTime() > 0) {
        // Dividing the time scale by the scaled time gives the real rate: at half speed, 0.5 /
        // (1/120) is still 60. Frames with no scaled time, as in a pause, are left out.
        accum += clock.timeScale / clock.DeltaTime();
        ++frames;
    }
    GuiSurface::OnUpdate();
}

Routine HUDFPS::Measure() {
    for (;;) {
        // The first round runs before any frame may have been counted.
        const float rate = frames > 0 ? accum / frames : 0;
        sFPS = fmt::format("{:.{}f}", rate, std::clamp(nbDecimal, 0, 10));
        color = ColorOf(rate);
        accum = 0;
        frames = 0;
        co_await Seconds(frequency);
    }
}

void HUDFPS::OnGUI() {
    // The duration is 0 in the frame of the press, whose movement would run from the previous
    // touch and make the window jump.
    if (const ImGuiIO& io = ImGui::GetIO(); allowDrag && io.MouseDownDuration[0] > 0)
        startRect.origin += Vec2{io.MouseDelta.x, io.MouseDelta.y};
    if (allowDrag) SetTouchArea(startRect);

    Gui::BeginWindow("HUDFPS", startRect);
    const std::string text = sFPS + " FPS";
    const ImVec2 size = ImGui::CalcTextSize(text.c_str());
    ImGui::SetCursorPos({(startRect.size.x - size.x) / 2, (startRect.size.y - size.y) / 2});
    ImGui::TextColored(Gui::ToImGui(updateColor ? color : Color()), "%s", text.c_str());
    ImGui::End();
}

}  // namespace Tovrenix::Melodrift
