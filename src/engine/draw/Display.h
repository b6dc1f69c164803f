#pragma once

#include <optional>

#include "engine/base/Geometry.h"
#include "engine/base/Signal.h"

namespace Tovrenix {

enum class Orientation { Portrait, Landscape };

/// The phone's screen inside the window, and the canvas that layouts are measured on.
class Display {
public:
    /// The canvas is at least this large, and grows along one side on other shapes of screen.
    static constexpr Vec2 ReferenceCanvas{1080, 1920};

    Display() { Fit(); }

    /// The screen in window pixels: as much of the window as a shape from 9:21 to 3:4 can cover.
    PixelSize ScreenSize() const { return screen; }
    Rect Viewport() const { return Rect::Around(window.ToVec2() / 2, screen.ToVec2()); }
    Vec2 CanvasSize() const { return canvas; }
    Vec2 WindowToCanvas(Vec2 pixel) const { return (pixel - Viewport().origin) * (canvas.x / screen.width); }

    /// The size at which frames are drawn before they are stretched over the screen.
    PixelSize Resolution() const { return resolution.value_or(screen); }
    /// Holds until the screen changes its size.
    void SetResolution(PixelSize size) { resolution = size; }

    PixelSize WindowSize() const { return window; }
    void SetWindowSize(PixelSize size);
    Orientation GetOrientation() const { return orientation; }
    /// Swaps the window's sides; the host follows with the real window.
    void SetOrientation(Orientation turned);

    /// Below 60 it holds the frame rate down; from 60 up the game follows the monitor.
    int targetFrameRate = 60;
    bool keepAwake = false;
    Signal<> onScreenChanged;

private:
    void Fit();

    PixelSize window{540, 960};
    PixelSize screen;
    Vec2 canvas;
    std::optional<PixelSize> resolution;
    Orientation orientation = Orientation::Portrait;
};

}  // namespace Tovrenix
