#pragma once

#include <stdexcept>
#include <string>

#include "platform/ads/AdNetwork.h"

namespace Tovrenix::Melodrift {

/// An ad network that accepts a request to show and then says only what the test makes it say.
struct ScriptedAdNetwork : AdNetwork {
    void Init(const std::string&, const std::string&) override {
        if (broken) throw std::runtime_error("no kit");
    }
    std::string AdvertiserId() const override { return ""; }
    bool IsRewardedVideoAvailable() const override { return loaded; }
    void ShowRewardedVideo() override {}
    void OnApplicationPause(bool) override {}

    /// Has a video or none, and says so as a real network does.
    void SetLoaded(bool value) {
        loaded = value;
        onAvailabilityChanged.Emit(value);
    }

    bool broken = false;
    bool loaded = true;
};

}  // namespace Tovrenix::Melodrift
