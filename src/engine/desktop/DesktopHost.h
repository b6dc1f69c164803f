#pragma once

#include <optional>
#include <string>

#include "engine/Host.h"
#include "engine/desktop/Window.h"
#include "engine/draw/Display.h"

namespace Tovrenix {

class Application;

/// Runs an application in a desktop window that stands in for the phone.
class DesktopHost : public Host {
public:
    /// Without a size the window takes most of the monitor's height. Throws `std::runtime_error` when
    /// no window can be had.
    DesktopHost(const std::string& title, std::optional<PixelSize> size);

    Window& GetWindow() { return window; }
    /// Returns after the application's shutdown: the window was closed, the game quit, or SIGINT or
    /// SIGTERM came.
    void Run(Application& app);

    double RealTime() const override;
    DateTime UtcNow() const override;
    int UtcOffset(DateTime utc) const override;
    std::uint64_t RandomSeed() override;
    std::string ClipboardText() const override;
    void SetClipboardText(const std::string& text) override;
    std::shared_ptr<Image> Rasterize(const DrawList& frame) override { return window.Capture(frame); }

private:
    void FitToMonitor();
    void FollowGame(Application& app);
    /// Turns the window on its side and keeps it on its monitor.
    void Turn();
    void WaitForNextFrame(int targetFrameRate);

    Window window;
    Orientation orientation = Orientation::Portrait;
    double nextFrameAt = 0;
};

}  // namespace Tovrenix
