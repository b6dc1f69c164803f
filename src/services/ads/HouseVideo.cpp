/*
 * Plays a short timed scene that ends as watched when its animation completes, or as unwatched
 * through the close button or the back key. Each way leads to End().
 */
#include "services/ads/HouseVideo.h"

#include <cmath>

#include "core/scenes/SSSceneLayers.h"
#include "engine/Application.h"
#include "engine/input/Input.h"
#include "kit/Motion.h"
#include "kit/Theme.h"

namespace Tovrenix::Melodrift {

HouseVideo::HouseVideo() : Camera(SSSceneLayers::AboveLoadingDepth) {
    name = "HouseVideo";
    ui.close.onClick.Connect(*this, [this] { End(false); });
}

void HouseVideo::OnEnable() {
    App().input.GrabBack(*this, [this] { End(false); });
    ui.screen.alpha = 0;
    ui.screen.FadeTo(1, Theme::Quick);
    Motion::PopIn(ui.pitch, Theme::Smooth);
    ShowProgress(0);
    Animate(Length, [this](float share) { ShowProgress(share); }).WithEase(Ease::Linear).OnComplete([this] {
        End(true);
    });
}

void HouseVideo::ShowProgress(float share) {
    ui.ring.value = share;
    // Rounds up, so 0 appears only at the very end: at share 0.5, 2.5 seconds are left and the
    // label reads 3.
    ui.secondsLeft.SetText(Text::Number(std::lround(std::ceil(Length * (1 - share)))));
    ui.tiles.shift.y = share * HouseVideoLayout::TileTravel;
}

void HouseVideo::End(bool watched) {
    Destroy();
    onEnded.Emit(watched);
}

}  // namespace Tovrenix::Melodrift
