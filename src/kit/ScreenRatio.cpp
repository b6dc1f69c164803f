/*
 * Divides a design's width-to-height ratio by the screen's and applies the result to nodes.
 */
#include "kit/ScreenRatio.h"

#include "engine/Application.h"
#include "engine/draw/Display.h"

namespace Tovrenix::Melodrift {
namespace {

/// Leaves alone a screen that only rounding makes wider than 9:16.
constexpr float WideBelow = 0.99f;

float RatioAgainst(Vec2 design) {
    const Vec2 screen = App().display.ScreenSize().ToVec2();
    // A 3:4 screen against a 9:16 design gives 0.5625 / 0.75 = 0.75.
    return design.x / design.y / (screen.x / screen.y);
}

}  // namespace

float ScreenRatioScale() {
    return RatioAgainst(Display::ReferenceCanvas);
}

void AutoPosYByScreenRatio(Node& node) {
    // Multiplies the stored position, so a second call on the same node would pull it in again.
    if (const float ratio = ScreenRatioScale(); ratio < WideBelow) node.place.position.y *= ratio;
}

void AutoScaleYByScreen(Node& node, bool forceX) {
    // Sets the scale instead of multiplying it, so repeated calls do not add up.
    if (const float ratio = ScreenRatioScale(); ratio < WideBelow)
        node.scale = {forceX ? ratio : node.scale.x, ratio};
}

void SpriteStretch::OnLayout() {
    const float ratio = RatioAgainst(designSize);
    if (stretchDirection != Stretch::Vertical) scale.x = ratio;
    if (stretchDirection != Stretch::Horizontal) scale.y = ratio;
}

}  // namespace Tovrenix::Melodrift
