/*
 * Scales the drawing resolution down to a greatest width while keeping the screen's proportions.
 * CheckScreenReference applies the limits at the end of the frame and again at each screen change,
 * reading the screen size anew each time.
 */
#include "core/CheckScreenAPI.h"

#include <cmath>

#include "engine/draw/Display.h"

namespace Tovrenix::Melodrift {

PixelSize CheckScreenAPI::LimitResolution(PixelSize screen, int maxWidth, int defautHeight) {
    constexpr int SnapDistance = 3;
    if (screen.width > screen.height) {
        // A 2400 x 1080 screen is worked out as 1080 x 2400, limited to 720 x 1600, and turned
        // back to 1600 x 720.
        const PixelSize upright = LimitResolution({screen.height, screen.width}, maxWidth, defautHeight);
        return {upright.height, upright.width};
    }
    if (screen.width <= maxWidth) return screen;
    const auto height =
        static_cast<int>(std::lrint(static_cast<float>(maxWidth) * screen.height / screen.width));
    // Near misses take the default height: 1082 x 1920 at width 720 gives 1278, which becomes
    // 1280.
    return {maxWidth, std::abs(height - defautHeight) <= SnapDistance ? defautHeight : height};
}

void CheckScreenAPI::CheckScreenReference(int maxWidth, int defautHeight) {
    const auto apply = [maxWidth, defautHeight] {
        App().display.SetResolution(LimitResolution(App().display.ScreenSize(), maxWidth, defautHeight));
    };
    presentLimits.Renew();
    App().routines.After(presentLimits, EndOfFrame(), apply);
    App().display.onScreenChanged.Connect(presentLimits, apply);
}

}  // namespace Tovrenix::Melodrift
