#pragma once

#include <map>

#include "core/Helpers.h"
#include "core/SingletonMono.h"
#include "services/ads/AdsProvider.h"

namespace Tovrenix::Melodrift {

/// What a video is for. The service itself pays only for `Ruby`; for the rest the caller does.
enum class RewardType { Ruby = 0, Life = 1, Continue = 2, MultiplyRewards = 3, Custom = 4 };

/// Shows one rewarded video at a time, trying the configured networks in turn under the loading overlay.
class AdHelper : public SingletonMono<AdHelper> {
public:
    /// Once the configuration has arrived. Later calls do nothing.
    void Initialize();

    /// Ignored while a request is open. `onFailed` runs when the player confirms that no network had a
    /// video; neither action runs on an early close, a time-out, or without any network. Guard both with
    /// their owner.
    void ShowRewardVideo(RewardType type, NoParamCallback onWatched = {}, NoParamCallback onFailed = {});
    /// No network serves interstitials, so this calls `OnFail` at once.
    void ShowInterstitial(const NoParamCallback& /*OnClosed*/, const NoParamCallback& OnFail) {
        Helpers::Callback(OnFail);
    }

    bool RewardVideoAvailable() const;
    /// Whether a request is open.
    bool LoadingRewardVideo() const { return request.has_value(); }
    int RewardVideoProviderCount() const { return static_cast<int>(rewardVideoProviders.size()); }

protected:
    void OnPause(bool paused) override;

private:
    struct Request {
        RewardType type;
        NoParamCallback onWatched;
        NoParamCallback onFailed;
        /// Which of `rewardVideoProviders` is trying.
        std::size_t provider = 0;
    };

    void OnAdsProviderInitialized();
    void OnRewardVideoFailed();
    void OnRewardVideoWatched();
    void OnRewardVideoClosed();
    void OnTimeOut();
    /// Hides the overlay, and hands over the request that was open.
    Request EndRequest();

    std::map<std::string, std::unique_ptr<AdsProvider>> adsProviders;
    std::size_t nInitializedAdsProviders = 0;
    /// In order of preference.
    std::vector<AdsProvider*> rewardVideoProviders;
    std::optional<Request> request;
    RoutineHandle timeOut;
    bool initialized = false;
};

}  // namespace Tovrenix::Melodrift
