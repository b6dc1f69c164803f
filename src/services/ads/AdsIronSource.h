/*
 * Fits an AdNetwork to the AdsProvider interface: readiness is remembered from Initialize(), while
 * availability is asked of the network each time.
 */
#pragma once

#include "platform/ads/AdNetwork.h"
#include "services/ads/AdsProvider.h"

namespace Tovrenix::Melodrift {

/// The adapter of the mediation network. It also announces `RewardedVideoAvailable`.
class AdsIronSource : public AdsProvider {
public:
    // Must match the spelling in the configuration's `adsProviders`, by which AdHelper finds it.
    static constexpr const char* NAME = "IronSource";

    explicit AdsIronSource(AdNetwork& network) : network(network) {}

    std::string Name() const override { return NAME; }
    void Initialize() override;
    void OnApplicationPaused(bool isPaused) override;
    void ShowRewardVideo() override;
    bool IsRewardVideoReady() const override { return initialized; }
    bool IsRewardVideoAvailable() const override { return network.IsRewardedVideoAvailable(); }

private:
    void OnEnabled();

    // Not owned, so it must outlive this adapter.
    AdNetwork& network;
    bool initialized = false;
};

}  // namespace Tovrenix::Melodrift
