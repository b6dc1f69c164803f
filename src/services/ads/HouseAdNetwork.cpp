/*
 * Answers a request for a rewarded video with a HouseVideo and raises the network signals around
 * it, reporting itself unavailable while it plays.
 */
#include "services/ads/HouseAdNetwork.h"

#include "engine/Application.h"
#include "engine/scene/Stage.h"
#include "services/ads/HouseVideo.h"

namespace Tovrenix::Melodrift {

void HouseAdNetwork::Init(const std::string& /*appKey*/, const std::string& /*userId*/) {
    // Put off by a frame so that AdsIronSource, which connects its handlers after Init(), still
    // hears it.
    App().timing.After(*this, NextFrame(), [this] { SetAvailable(true); });
}

void HouseAdNetwork::ShowRewardedVideo() {
    SetAvailable(false);
    App().stage.Root().Add<HouseVideo>(Place::Fill()).onEnded.Connect(this, &HouseAdNetwork::OnVideoEnded);
    onOpened.Emit();
    onStarted.Emit();
}

void HouseAdNetwork::OnVideoEnded(bool watched) {
    SetAvailable(true);
    // The reward must precede onClosed, which makes AdHelper drop an open request.
    if (watched) {
        onEnded.Emit();
        onRewarded.Emit(1, "House video");
    }
    onClosed.Emit();
}

void HouseAdNetwork::SetAvailable(bool value) {
    available = value;
    onAvailabilityChanged.Emit(value);
}

}  // namespace Tovrenix::Melodrift
