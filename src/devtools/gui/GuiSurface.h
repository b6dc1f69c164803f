#pragma once

#include <map>

#include "engine/input/Input.h"
#include "engine/scene/Camera.h"

struct ImDrawData;

namespace Tovrenix::Melodrift {

class GuiContext;
class GuiInput;

/// A layer of Dear ImGui windows, fed from the engine's input and drawn through its draw list. While it is
/// not open it starts no frame, and until it first is, it has no context.
class GuiSurface : public Camera {
public:
    /// The windows are measured in pixels of a screen half as large as the canvas.
    static constexpr float UnitsPerPixel = 2;

    explicit GuiSurface(int depth);
    ~GuiSurface() override;

    /// Where a named control was last drawn, on the canvas: how tests find it.
    std::optional<Vec2> Locate(const std::string& control) const;
    int FramesRun() const { return framesRun; }

    void Draw(DrawList& list, Vec2 size) const override;

protected:
    virtual bool IsOpen() const { return true; }
    /// Describes the windows, once a frame.
    virtual void OnGUI() = 0;
    /// Enter, Up and Down, which never reach a text field.
    virtual void OnCommandKey(Key) {}

    void OnUpdate() override;

    /// In pixels.
    Vec2 Screen() const { return Size() / UnitsPerPixel; }
    /// Touches elsewhere go to the game. In pixels.
    void SetTouchArea(const Rect& area);
    /// Takes the keyboard, as a touch on the surface does.
    void TakeKeyboard();
    /// Names the control that was described last.
    void Name(const std::string& control);
    /// A button named by its label.
    bool Button(const char* label, Vec2 size = {});

private:
    std::unique_ptr<GuiContext> context;
    GuiInput& input;
    /// The context's; null while closed.
    const ImDrawData* frame = nullptr;
    std::map<std::string, Vec2> controls;
    int framesRun = 0;
};

}  // namespace Tovrenix::Melodrift
