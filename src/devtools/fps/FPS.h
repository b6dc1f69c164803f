#pragma once

#include "devtools/gui/GuiSurface.h"

namespace Tovrenix::Melodrift {

/// A red line at the top of the screen with the smoothed frame time. It starts hidden.
class FPS : public GuiSurface {
public:
    FPS();

    /// Does nothing when the scene holds none.
    static void SetVisible(bool visible);
    /// "16.7 ms (60 fps)"
    std::string Readout() const;

protected:
    bool IsOpen() const override { return shown; }
    void OnGUI() override;

private:
    /// Seconds
    float deltaTime = 0;
    bool shown = false;
};

}  // namespace Tovrenix::Melodrift
