/*
 * Translates signals of the profile and the catalogue into scenes and popups opened on the router.
 * In the other direction, the profile gets a function that reads the current scene, and the router
 * gets an adapter over the profile's double-experience times. The handlers and the adapter hold
 * plain references to the two singletons, which must outlive them.
 */
#include "app/wiring/RouterWiring.h"

#include "core/data/GameManager.h"
#include "core/scenes/SceneManager.h"
#include "profile/ProfileHelper.h"
#include "profile/ProfileSignals.h"
#include "songs/catalogue/CatalogueSignals.h"

namespace Tovrenix::Melodrift {
namespace {

/// Seconds: time to look at the result first.
constexpr float LevelUpPopupDelay = 4;

/// The router's view of the double-experience offer.
class ProfileDoubleXP : public DoubleXPRecord {
public:
    explicit ProfileDoubleXP(ProfileHelper& profile) : profile(profile) {}

    DateTime LastTimeShowDoubleXP() const override { return profile.LastTimeShowDoubleXP(); }
    void SetLastTimeShowDoubleXP(DateTime time) override { profile.SetLastTimeShowDoubleXP(time); }
    DateTime LastTimeUseDoubleXP() const override { return profile.LastTimeUseDoubleXP(); }
    // The length comes from the game configuration, not from the profile, and is looked up on each
    // call.
    double DoubleXPMinutes() const override { return GameConfigs().timeInMinDoubleXPPopup; }

private:
    ProfileHelper& profile;
};

// Reduces the router's scenes to the three cases handed to the profile. A scene without a case of
// its own counts as Other, so a new gameplay scene must be added here to count as Game.
ProfileHelper::Showing ShowingOf(Scenes scene) {
    switch (scene) {
        case Scenes::MainGame:
        case Scenes::OnlineMainGame: return ProfileHelper::Showing::Game;
        case Scenes::SplashScreen: return ProfileHelper::Showing::StartUp;
        default: return ProfileHelper::Showing::Other;
    }
}

void WireProfile(SceneManager& router, ProfileHelper& profile) {
    ProfileSignals& signals = App().services.Get<ProfileSignals>();
    signals.onRechargeSuggested.Connect(router, [&router] { router.OpenPopup(Scenes::LivesPopup); });
    signals.onLevelsGained.Connect(router, [&router](const std::vector<int>& levels) {
        // The whole list goes to one popup, so gaining levels 4 and 5 together opens it once, not
        // twice.
        router.OpenPopupDelay(LevelUpPopupDelay, Scenes::LevelUpPopUp, levels);
    });
    signals.onDailyRewardWaiting.Connect(router, [&router] { router.OpenPopup(Scenes::DailyRewardPopUp); });
    profile.showing = [&router] { return ShowingOf(router.CurrentScene); };
    // The router owns the adapter; the profile behind it stays a borrowed reference.
    router.doubleXP = std::make_unique<ProfileDoubleXP>(profile);
}

void WireCatalogue(SceneManager& router) {
    CatalogueSignals& signals = App().services.Get<CatalogueSignals>();
    signals.onPlay.Connect(router, [&router](const std::string& command) {
        // An empty command opens the game with an empty std::any, so the scene sees no parameter
        // instead of an empty string. Otherwise the std::any holds its own copy of the command.
        router.OpenScene(Scenes::MainGame, command.empty() ? std::any() : std::any(command));
    });
    signals.onTrialOffered.Connect(router, [&router](const NoParamCallback& onUnlocked) {
        router.OpenPopup(Scenes::PlayFreeSongPopup, onUnlocked);
    });
    signals.onDiamondsShort.Connect(router, [&router] { router.OpenPopup(Scenes::IAP); });
    signals.onRatingDue.Connect(router, [&router] { router.OpenPopup(Scenes::RatePopupNew); });
}

}  // namespace

void WireRouter() {
    SceneManager& router = SceneManager::Instance();
    WireProfile(router, ProfileHelper::Instance());
    WireCatalogue(router);
}

}  // namespace Tovrenix::Melodrift
