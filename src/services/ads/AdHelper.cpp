/*
 * Carries one rewarded video request from ShowRewardVideo() to a single ending: watched, closed
 * early, failed everywhere or timed out. The providers answer through signals, which Initialize()
 * connects, and the list of usable providers is built once they have all reported in. Each ending
 * goes through EndRequest(), which empties `request`; the handlers check it first, so a late
 * signal or timer finds nothing to do.
 */
#include "services/ads/AdHelper.h"

#include <algorithm>

#include "analytics/AnalyticsHelper.h"
#include "analytics/Attribution.h"
#include "analytics/FirebaseHelper.h"
#include "core/data/GameManager.h"
#include "core/logging/Development.h"
#include "core/scenes/SceneManager.h"
#include "kit/dialogs/MessageBoxDataModel.h"
#include "profile/ProfileHelper.h"
#include "profile/achievements/AchievementHelper.h"
#include "services/ads/AdsIronSource.h"

namespace Tovrenix::Melodrift {
namespace {

/// Game time
constexpr float TimeOutSeconds = 25;
// Indexed by the value of RewardType, so the order must follow the enum: Continue is 2 and picks
// the third name.
constexpr const char* RewardTypeNames[] = {"Ruby", "Life", "Continue", "MultiplyRewards", "Custom"};

void ReportFailure(const std::string& reason, NoParamCallback onConfirmed) {
    AnalyticsHelper::Instance().LogRewardVideoFailed(reason);
    SceneManager::Instance().OpenPopup(
        Scenes::MessageBoxPopup,
        MessageBoxDataModel(Text::Key("pu_rewardloadfailed_title"), Text::Key("pu_rewardloadfailed_btn_ok"),
                            std::move(onConfirmed)));
}

void ReportWatched(const std::string& provider) {
    AnalyticsHelper::Instance().LogRewardVideoWatched(provider);
    FirebaseHelper::IncreaseRewardedVideos();
    Development::Log("Ads - Rewarded video from {} watched", provider);
    Attribution::TrackEvent("af_rewarded_video", {{"from", provider}});
    Attribution::TrackToken("tokenRewardedVideo");
    AchievementHelper::Instance().LogAchievement("watchVideoAds");
}

}  // namespace

void AdHelper::Initialize() {
    if (std::exchange(initialized, true)) return;
    // Without a network, or when the configuration doesn't name it, the map stays empty. No
    // provider then reports in, and ShowRewardVideo() ends at its "No provider" branch.
    AdNetwork* network = App().services.Find<AdNetwork>();
    if (network && std::ranges::count(GameConfigs().adsProviders, AdsIronSource::NAME))
        adsProviders[AdsIronSource::NAME] = std::make_unique<AdsIronSource>(*network);

    // The signals are connected before Initialize(), because AdsIronSource raises OnInitialized
    // inside that call and the count would miss it.
    for (const auto& [name, provider] : adsProviders) {
        provider->OnInitialized.Connect(this, &AdHelper::OnAdsProviderInitialized);
        provider->OnRewardVideoFailed.Connect(this, &AdHelper::OnRewardVideoFailed);
        provider->OnRewardVideoWatched.Connect(this, &AdHelper::OnRewardVideoWatched);
        provider->OnRewardVideoClosed.Connect(this, &AdHelper::OnRewardVideoClosed);
        provider->Initialize();
    }
}

void AdHelper::OnAdsProviderInitialized() {
    Development::Log("Ads - {}/{} provider(s) Initialized", ++nInitializedAdsProviders, adsProviders.size());
    if (nInitializedAdsProviders < adsProviders.size()) return;
    // Walks the configured names rather than the map, which is sorted by name, so that the list
    // keeps the configured preference and front() is the first choice.
    for (const std::string& name : GameConfigs().adsProviders) {
        const auto provider = adsProviders.find(name);
        if (provider == adsProviders.end()) {
            Development::Log("Ads - Ads provider {} won't be used", name);
        } else if (provider->second->IsRewardVideoReady()) {
            rewardVideoProviders.push_back(provider->second.get());
            Development::Log("Ads - Listed {} as a rewarded video provider", name);
        }
    }
}

bool AdHelper::RewardVideoAvailable() const {
    return std::ranges::any_of(rewardVideoProviders, &AdsProvider::IsRewardVideoAvailable);
}

void AdHelper::ShowRewardVideo(RewardType type, NoParamCallback onWatched, NoParamCallback onFailed) {
    const char* typeName = RewardTypeNames[static_cast<int>(type)];
    Log::Warning("ShowRewardVideo !!! {}", typeName);
    if (request) return;
    Development::Log("Ads - Trigger rewarded video for: {}", typeName);
    if (rewardVideoProviders.empty()) {
        Development::Log("Ads - There is no rewarded video provider");
        AnalyticsHelper::Instance().LogRewardVideoFailed("No provider");
        return;
    }

    Log::Warning("openingRewardVideo !!! False");
    // Must be set before the provider is called. A provider may fail within ShowRewardVideo(), and
    // OnRewardVideoFailed() ignores a failure without a request.
    request = Request{type, std::move(onWatched), std::move(onFailed)};
    SceneManager::Instance().SetLoadingVisible(true);
    // EndRequest() leaves the timer running, so an old one has to be stopped here. Otherwise a
    // request opened at second 15, after one from second 0 had ended, would be cut off at second
    // 25, after only 10 seconds.
    timeOut.Stop();
    timeOut = After(Seconds(TimeOutSeconds), [this] { OnTimeOut(); });
    Development::Log("Ads - Opening rewarded video from {}", rewardVideoProviders.front()->Name());
    rewardVideoProviders.front()->ShowRewardVideo();
}

void AdHelper::OnRewardVideoFailed() {
    if (!request) return;
    Development::Log("Ads - Cannot open rewarded video from {}",
                     rewardVideoProviders[request->provider]->Name());
    // The index moves on before the next attempt, since that may fail at once and enter this
    // method again. With two providers it goes from 0 to 1 and tries the second; another failure
    // makes it 2, which ends the request.
    if (++request->provider < rewardVideoProviders.size()) {
        AdsProvider& next = *rewardVideoProviders[request->provider];
        Development::Log("Ads - Try to open rewarded video from {}", next.Name());
        next.ShowRewardVideo();
        return;
    }
    Development::Log("Ads - Opening rewarded video completely failed ");
    ReportFailure("Cannot load", EndRequest().onFailed);
}

void AdHelper::OnRewardVideoWatched() {
    Log::Warning("OnRewardVideoWatched !!!");
    if (!request) {
        Log::Warning("OnRewardVideoWatched return !!!");
        return;
    }
    // Ended before the reward is paid, so the close signal that follows a watched video finds no
    // request. The copy keeps the provider's index and the callback.
    const Request watched = EndRequest();
    ReportWatched(rewardVideoProviders[watched.provider]->Name());
    if (watched.type == RewardType::Ruby) ProfileHelper::Instance().AddDiamonds(GameConfigs().videoAdsReward);
    Helpers::Callback(watched.onWatched);
}

void AdHelper::OnRewardVideoClosed() {
    // A request that is still open here was not watched to the end, so both of its callbacks are
    // dropped.
    if (request) EndRequest();
}

void AdHelper::OnTimeOut() {
    Development::Log("Ads - Loading rewarded video time out {}", request ? "True" : "False");
    if (!request) return;
    EndRequest();
    ReportFailure("Time-out", {});
}

// Requires an open request, as it dereferences the optional unchecked; callers test `request`
// first.
AdHelper::Request AdHelper::EndRequest() {
    SceneManager::Instance().SetLoadingVisible(false);
    return *std::exchange(request, std::nullopt);
}

void AdHelper::OnPause(bool paused) {
    for (const auto& [name, provider] : adsProviders) provider->OnApplicationPaused(paused);
}

}  // namespace Tovrenix::Melodrift
