/*
 * Sets up a Dear ImGui context with its font, colours and key numbering, and tears it down again.
 * Dear ImGui works on one current context at a time, so `MakeCurrent` has to come before any call
 * meant for this one. The font atlas refers to its picture by a bare pointer, and the `font`
 * member keeps that picture alive.
 */
#include "devtools/gui/GuiContext.h"

#include <cstring>

#include "devtools/gui/Gui.h"
#include "devtools/gui/GuiSurface.h"
#include "engine/draw/Image.h"
#include "kit/Theme.h"

namespace Tovrenix::Melodrift {
namespace {

/// The size that the built-in pixel font is drawn for.
constexpr float FontPixels = 13;

std::shared_ptr<Image> BuildFont(ImGuiIO& io) {
    // Twice as large and drawn at half size, it stays sharp on a large window.
    ImFontConfig config;
    config.SizePixels = FontPixels * GuiSurface::UnitsPerPixel;
    // `AddFontDefault` chooses these values by itself only when it gets no config, so they have to
    // be given here.
    config.OversampleH = config.OversampleV = 1;
    config.PixelSnapH = true;
    io.Fonts->AddFontDefault(&config);
    io.FontGlobalScale = 1 / GuiSurface::UnitsPerPixel;

    unsigned char* pixels = nullptr;
    PixelSize size;
    io.Fonts->GetTexDataAsRGBA32(&pixels, &size.width, &size.height);
    auto image = std::make_shared<Image>(size);
    // The atlas owns the buffer behind `pixels`, so the image takes its own copy.
    std::memcpy(static_cast<void*>(&image->At(0, 0)), pixels, sizeof(Pixel) * size.width * size.height);
    io.Fonts->SetTexID(image.get());
    return image;
}

void ApplySkin(ImGuiStyle& style) {
    style.WindowPadding = {6, 3};
    style.WindowMinSize = {1, 1};
    style.WindowBorderSize = 0;
    style.FramePadding = {8, 5.5f};
    style.ItemSpacing = {5, 3};
    style.FrameRounding = style.GrabRounding = style.ChildRounding = 6;
    style.ScrollbarSize = 18;
    // Lines are then drawn as plain geometry instead of being sampled from the font's texture.
    style.AntiAliasedLinesUseTex = false;

    const std::pair<ImGuiCol, Color> colors[] = {{ImGuiCol_WindowBg, Theme::Ink},
                                                 {ImGuiCol_TitleBg, Theme::Deep},
                                                 {ImGuiCol_TitleBgActive, Theme::Deep},
                                                 {ImGuiCol_FrameBg, Theme::Glass},
                                                 {ImGuiCol_FrameBgHovered, Theme::BrightGlass},
                                                 {ImGuiCol_FrameBgActive, Theme::BrightGlass},
                                                 {ImGuiCol_Button, Theme::Violet},
                                                 {ImGuiCol_ButtonHovered, Theme::Violet},
                                                 {ImGuiCol_ButtonActive, Theme::Rose},
                                                 {ImGuiCol_CheckMark, Theme::Aqua},
                                                 {ImGuiCol_SliderGrab, Theme::Aqua},
                                                 {ImGuiCol_ScrollbarBg, Theme::Clear},
                                                 {ImGuiCol_ScrollbarGrab, Theme::BrightGlass}};
    for (const auto& [part, color] : colors) style.Colors[part] = Gui::ToImGui(color);
}

}  // namespace

GuiContext::GuiContext() : context(ImGui::CreateContext()) {
    // `CreateContext` may leave an earlier context current, and the settings below would then go
    // to that one.
    MakeCurrent();
    ImGuiIO& io = ImGui::GetIO();
    // Null names turn off the settings file and the log file.
    io.IniFilename = io.LogFilename = nullptr;
    // Promises that the renderer honours vertex offsets, which lets one draw list exceed the
    // 65,536 vertices that 16-bit indices can reach.
    io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
    // Maps each key to itself, so `KeysDown` can be indexed by `ImGuiKey`, as `GuiInput` does.
    for (int key = 0; key < ImGuiKey_COUNT; ++key) io.KeyMap[key] = key;
    font = BuildFont(io);
    ApplySkin(ImGui::GetStyle());
}

GuiContext::~GuiContext() {
    // The context is destroyed here, before the `font` member is released. No context is current
    // afterwards.
    MakeCurrent();
    ImGui::DestroyContext(context);
}

void GuiContext::MakeCurrent() const {
    ImGui::SetCurrentContext(context);
}

}  // namespace Tovrenix::Melodrift
