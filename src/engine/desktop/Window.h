#pragma once

#include <memory>
#include <string>

#include "engine/base/Geometry.h"
#include "engine/desktop/GraphicsDevice.h"

struct SDL_Window;

namespace Tovrenix {

class DrawList;
class Image;

/// A desktop window and the rasteriser that draws frames into it.
class Window {
public:
    struct Options {
        std::string title;
        PixelSize size;
        /// Never shown, and drawn without an X server: for pictures and measurements.
        bool offscreen = false;
    };

    /// Throws `std::runtime_error` when no window can be had.
    explicit Window(const Options& options);
    ~Window();

    /// Shows a frame, stretched over `viewport` (window pixels).
    void Present(const DrawList& frame, const Rect& viewport);
    /// Draws a frame into a picture of the frame's resolution; null on failure.
    std::shared_ptr<Image> Capture(const DrawList& frame);
    /// Draws a frame out of sight and waits until it is done: for measuring.
    void DrawAndFinish(const DrawList& frame);

    void SetIcon(const Image& icon);
    /// In pixels, which on a HiDPI monitor are smaller than the desktop's units.
    PixelSize DrawableSize() const;
    int MaxTextureSize() const;
    GraphicsDevice Graphics() const;
    SDL_Window* Native() const;

private:
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace Tovrenix
