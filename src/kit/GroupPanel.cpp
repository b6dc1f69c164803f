/*
 * Slides panels in and out sideways, with the sign of Side giving the direction.
 */
#include "kit/GroupPanel.h"

#include "kit/GroupHomeSceneManager.h"
#include "kit/Motion.h"

namespace Tovrenix::Melodrift {
namespace {

constexpr float Travel = 220;

}  // namespace

void GroupPanel::ShowTo(Side side) {
    Motion::SlideIn(*this, 0, {-Travel * static_cast<float>(side), 0});
}

void GroupPanel::HideTo(Side side) {
    // Both animations last exactly the switch delay, after which OpenPanel deactivates the panel.
    ShiftTo({Travel * static_cast<float>(side), 0}, GroupHomeSceneManager::SwitchDelay)
        .WithEase(Ease::InQuad);
    FadeTo(0, GroupHomeSceneManager::SwitchDelay);
}

}  // namespace Tovrenix::Melodrift
