/*
 * Translates between AdHelper's provider interface and the network's kit. Initialize() starts the
 * kit and hooks up its signals, after which the kit's reward, close and failure signals are passed
 * on as the provider's own. Direct calls that start, show or pause go through Attempt(), which
 * turns an exception into a plain false.
 */
#include "services/ads/AdsIronSource.h"

#include "core/bus/MessageBus.h"
#include "core/data/GameManager.h"
#include "core/logging/Development.h"
#include "platform/DeploymentSettings.h"

namespace Tovrenix::Melodrift {
namespace {

/// A fault in the network's kit must never take the game down. False when it threw.
bool Attempt(const std::function<void()>& call) {
    try {
        call();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace

void AdsIronSource::Initialize() {
    Development::Log("Ads - Initializing IronSource");
    initialized = Attempt([this] {
        Development::Log("Ads - IronSource Advertiser Id : {}", network.AdvertiserId());
        Development::Log("Ads - IronSource validateIntegration");
        Development::Log("Ads - IronSource Init");
        network.Init(DeploymentSettings::Instance().Get("adNetworkAppKey"),
                     GameManager::Instance().DeviceID());
        // Runs after Init(), so the handlers miss whatever the network raises during that call.
        // HouseAdNetwork waits a frame before it announces its video.
        OnEnabled();
    });
    // Raised after a failed start as well, because AdHelper builds its list only when every
    // provider has reported. `initialized` then keeps this one off the list.
    OnInitialized.Emit();
}

void AdsIronSource::OnEnabled() {
    network.onAvailabilityChanged.Connect(*this, [this](bool canShow) {
        Development::Log("Ads - IronSource rewarded video ready = {}", canShow ? "True" : "False");
        // Asks the network again instead of using canShow, so a network must update its state
        // before it signals, as HouseAdNetwork::SetAvailable() does.
        if (IsRewardVideoAvailable()) MessageBus::Annouce({MessageBusType::RewardedVideoAvailable});
    });
    network.onOpened.Connect(*this, [] { Development::Log("Ads - IronSource rewarded video opened"); });
    network.onStarted.Connect(*this, [] { Development::Log("Ads - IronSource rewarded video started"); });
    network.onEnded.Connect(*this, [] { Development::Log("Ads - IronSource rewarded video ended"); });
    network.onRewarded.Connect(*this, [this](int amount, const std::string& name) {
        Development::Log("Ads - IronSource rewarded video rewarded: amount = {} name = {}", amount, name);
        // Amount and name are only logged; what the player gets is decided by AdHelper.
        OnRewardVideoWatched.Emit();
    });
    network.onClosed.Connect(*this, [this] {
        Development::Log("Ads - IronSource rewarded video closed");
        OnRewardVideoClosed.Emit();
    });
    network.onShowFailed.Connect(*this, [this](int code, const std::string& description) {
        Development::Log("Ads - IronSource rewarded video failed, code :  {}, description : {}", code,
                         description);
        OnRewardVideoFailed.Emit();
    });
}

void AdsIronSource::ShowRewardVideo() {
    // An unavailable video skips the network call. In both cases the failure is raised before this
    // method returns, whereas onShowFailed reports one through the network's signal.
    if (!IsRewardVideoAvailable() || !Attempt([this] { network.ShowRewardedVideo(); }))
        OnRewardVideoFailed.Emit();
}

void AdsIronSource::OnApplicationPaused(bool isPaused) {
    Attempt([&] { network.OnApplicationPause(isPaused); });
}

}  // namespace Tovrenix::Melodrift
