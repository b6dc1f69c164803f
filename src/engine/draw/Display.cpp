/*
 * Fits the screen into the window whenever the window's size or orientation changes, and tells
 * listeners only when the fitted size differs.
 */
#include "engine/draw/Display.h"

#include <algorithm>

namespace Tovrenix {

void Display::SetWindowSize(PixelSize size) {
    if (size == window || size.width <= 0 || size.height <= 0) return;
    window = size;
    Fit();
}

void Display::SetOrientation(Orientation turned) {
    if (turned == orientation) return;
    orientation = turned;
    std::swap(window.width, window.height);
    Fit();
}

// A portrait window of 1000 by 1000 gives a screen of 750 by 1000; the larger ratio, 1920 / 1000,
// then makes the canvas 1440 by 1920.
void Display::Fit() {
    const bool portrait = orientation == Orientation::Portrait;
    int across = portrait ? window.width : window.height;
    int along = portrait ? window.height : window.width;
    across = std::max(1, std::min(across, along * 3 / 4));
    along = std::min(along, across * 21 / 9);
    const PixelSize fitted = portrait ? PixelSize{across, along} : PixelSize{along, across};
    if (fitted == screen) return;

    screen = fitted;
    canvas = screen.ToVec2() * std::max(ReferenceCanvas.x / across, ReferenceCanvas.y / along);
    resolution.reset();
    onScreenChanged.Emit();
}

}  // namespace Tovrenix
