#pragma once

#include "core/SingletonMono.h"

namespace Tovrenix::Melodrift {

/// Limits the resolution at which the game is drawn, and does so again whenever the window changes.
class CheckScreenAPI : public SingletonMono<CheckScreenAPI> {
public:
    static constexpr int HD_WIDTH = 720;
    static constexpr int HD_HEIGHT = 1280;
    static constexpr int SD_WIDTH = 720;
    static constexpr int SD_HEIGHT = 1280;
    /// Processor count times MHz.
    static constexpr int TOTAL_PROCESSOR_REQUIRE = 5000;
    static constexpr int MAX_TEXTURE_REQUIRE = 2048;

    /// The limits speak of an upright screen; a turned one gets them turned.
    static PixelSize LimitResolution(PixelSize screen, int maxWidth, int defautHeight);

    void ResolutionHD() { CheckScreenReference(HD_WIDTH, HD_HEIGHT); }
    void ResolutionSD() { CheckScreenReference(SD_WIDTH, SD_HEIGHT); }
    void CheckScreenReference(int maxWidth, int defautHeight);

private:
    Owner presentLimits;
};

}  // namespace Tovrenix::Melodrift
