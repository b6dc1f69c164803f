#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/base/Geometry.h"

union SDL_Event;

namespace Tovrenix {

class Application;
class Window;

/// Turns the desktop's events into the phone's: touches, text, the back key, pause and quit.
class EventPump {
public:
    struct WindowState {
        /// A desktop without a window manager never gives the focus, so it counts as held until lost.
        bool focused = true;
        bool minimised = false;
        bool needsRedraw = false;
    };

    EventPump(Window& window, Application& app) : window(window), app(app) {}

    WindowState Pump();

private:
    void OnWindow(const SDL_Event& event);
    void OnMouse(const SDL_Event& event);
    void OnFinger(const SDL_Event& event);
    void OnKey(const SDL_Event& event);
    Vec2 ToCanvas(int x, int y) const;

    Window& window;
    Application& app;
    WindowState state;
    /// The desktop's id of each finger that is down, by our own number less one.
    std::vector<std::optional<std::int64_t>> fingers;
};

}  // namespace Tovrenix
