#pragma once

#include "platform/ads/AdNetwork.h"

namespace Tovrenix::Melodrift {

/// Stands in for the ad network: it always has the `HouseVideo`, and needs no connection.
class HouseAdNetwork : public AdNetwork, public Owner {
public:
    void Init(const std::string& appKey, const std::string& userId) override;
    /// All zeros, as for a player who has opted out of tracking.
    std::string AdvertiserId() const override { return "00000000-0000-0000-0000-000000000000"; }
    bool IsRewardedVideoAvailable() const override { return available; }
    void ShowRewardedVideo() override;
    /// The video runs in game time, so it stops by itself.
    void OnApplicationPause(bool) override {}

private:
    void SetAvailable(bool value);
    void OnVideoEnded(bool watched);

    bool available = false;
};

}  // namespace Tovrenix::Melodrift
