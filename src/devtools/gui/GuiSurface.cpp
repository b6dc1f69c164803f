/*
 * Runs one Dear ImGui frame per update and replays its draw data into the engine's draw list.
 * While open, OnUpdate feeds the input, lets OnGUI describe the windows and keeps the resulting
 * draw data for Draw to read. ImGui works in pixels and the engine in canvas units, so positions
 * are multiplied by UnitsPerPixel on the way out.
 */
#include "devtools/gui/GuiSurface.h"

#include <imgui.h>

#include "devtools/gui/GuiContext.h"
#include "devtools/gui/GuiInput.h"
#include "engine/Application.h"
#include "engine/draw/DrawList.h"

namespace Tovrenix::Melodrift {
namespace {

Vec2 ToUnits(ImVec2 pixels) {
    return Vec2{pixels.x, pixels.y} * GuiSurface::UnitsPerPixel;
}

// Writes one vertex per index instead of sharing them, so triangles are plain runs of three: six
// indices with `next` at 10 give (10, 11, 12) and (13, 14, 15).
void AddTriangles(DrawList& list, const ImDrawList& source, const ImDrawCmd& command) {
    int next = list.BeginShape(static_cast<const Image*>(command.TextureId));
    for (unsigned i = 0; i < command.ElemCount; ++i) {
        const ImDrawVert& vertex =
            source.VtxBuffer[command.VtxOffset + source.IdxBuffer[command.IdxOffset + i]];
        const ImVec4 color = ImGui::ColorConvertU32ToFloat4(vertex.col);
        list.AddVertex(ToUnits(vertex.pos), {color.x, color.y, color.z, color.w}, {vertex.uv.x, vertex.uv.y});
    }
    for (unsigned i = 0; i < command.ElemCount; i += 3, next += 3) list.AddTriangle(next, next + 1, next + 2);
}

}  // namespace

GuiSurface::GuiSurface(int depth) : Camera(depth), input(AddInactive<GuiInput>({})) {}

GuiSurface::~GuiSurface() = default;

void GuiSurface::OnUpdate() {
    // Dropped before the open check, so that a closed surface draws nothing and Locate finds no
    // control of an earlier frame.
    frame = nullptr;
    controls.clear();
    input.SetActive(IsOpen());
    if (!IsOpen()) return;

    if (!context) context = std::make_unique<GuiContext>();
    context->MakeCurrent();
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = {Screen().x, Screen().y};
    // ImGui requires a time step above zero, so a frame in which no time passed counts as 0.0001
    // s.
    io.DeltaTime = std::max(App().clock.UnscaledDeltaTime(), 1e-4f);
    // The input has to be in place before NewFrame reads it. OnCommandKey therefore runs outside
    // the frame and cannot describe controls.
    if (const std::optional<Key> key = input.Feed()) OnCommandKey(*key);

    ImGui::NewFrame();
    OnGUI();
    ImGui::Render();
    frame = ImGui::GetDrawData();
    ++framesRun;
}

void GuiSurface::Draw(DrawList& list, Vec2) const {
    if (!frame) return;
    const Rect wholeClip = list.state.clip;
    for (const ImDrawList* source : std::span(frame->CmdLists, frame->CmdListsCount)) {
        for (const ImDrawCmd& command : source->CmdBuffer) {
            const Vec2 corner = ToUnits({command.ClipRect.x, command.ClipRect.y});
            // ClipRect holds two opposite corners, while Rect takes an origin and a size.
            list.Clip({corner, ToUnits({command.ClipRect.z, command.ClipRect.w}) - corner});
            if (command.ElemCount > 0 && !list.state.clip.IsEmpty()) AddTriangles(list, *source, command);
            list.state.clip = wholeClip;
        }
    }
}

void GuiSurface::SetTouchArea(const Rect& area) {
    input.place = Place::TopLeft(area.size * UnitsPerPixel, area.origin * UnitsPerPixel);
}

void GuiSurface::TakeKeyboard() {
    input.TakeKeyboard();
}

void GuiSurface::Name(const std::string& control) {
    // Reads ImGui's last item, so it has to follow its control directly. Corners (10, 20) and (30,
    // 40) in pixels give the centre (40, 60) on the canvas.
    controls[control] = (ToUnits(ImGui::GetItemRectMin()) + ToUnits(ImGui::GetItemRectMax())) / 2;
}

bool GuiSurface::Button(const char* label, Vec2 size) {
    const bool clicked = ImGui::Button(label, {size.x, size.y});
    Name(label);
    return clicked;
}

std::optional<Vec2> GuiSurface::Locate(const std::string& control) const {
    const auto found = controls.find(control);
    return found == controls.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace Tovrenix::Melodrift
