/*
 * Runs the menu layer: its two bars, the counters in the upper one, the tabs in the lower one and
 * the background. Other code asks for a state through SetMenuState, and TransitionBetween turns
 * the old and new state into moves of the bars. The counters follow the profile through bus
 * messages, which are subscribed to anew on each enable, together with a full refresh. Taps lead
 * to popups or, for the tabs, to a panel of the home scene.
 */
#include "screens/menu/MainMenuController.h"

#include <fmt/core.h>

#include "analytics/AnalyticsHelper.h"
#include "analytics/CRControl.h"
#include "core/bus/MessageBus.h"
#include "core/data/EventManager.h"
#include "core/data/GameManager.h"
#include "core/scenes/SceneManager.h"
#include "kit/GroupHomeSceneManager.h"
#include "profile/LivesManager.h"
#include "profile/ProfileHelper.h"
#include "screens/menu/MenuTransition.h"

namespace Tovrenix::Melodrift {
namespace {

/// Seconds from `HideAll` until the whole menu is switched off.
constexpr float DeactivationDelay = 1;

// Stay matches none of the tests and leaves the bar as it is, even in the middle of a slide.
void Move(SlidingBar& bar, BarMove move) {
    if (move == BarMove::Show) bar.Show();
    if (move == BarMove::Hide) bar.Hide();
    if (move == BarMove::Vanish) bar.ResetToStart();
}

void CallCrossPromotionOnce() {
    GameManager& game = GameManager::Instance();
    // The status is set before the ads are asked for, so a later call returns here while it stays
    // other than 0.
    if (game.isCPStatus != 0) return;
    game.isCPStatus = 1;
    CRControl::Instance().ShowAds();
}

}  // namespace

MainMenuController::MainMenuController() {
    ui.profile.onClick.Connect(this, &MainMenuController::OpenUserInfoPopup);
    ui.lives.onClick.Connect(this, &MainMenuController::OpenLivesPopup);
    ui.diamonds.onClick.Connect(this, &MainMenuController::OpenIAP);
    ui.crowns.onClick.Connect(this, &MainMenuController::OpenLeaderboard);
    ui.btns[0]->onClick.Connect(this, &MainMenuController::OpenSongListUI);
    ui.btns[1]->onClick.Connect(this, &MainMenuController::OpenBattleHome);
    ui.btns[2]->onClick.Connect(this, &MainMenuController::OpenSettingtUI);
}

void MainMenuController::OnStart() {
    GameManager::Instance().canPlayMusicBackground = true;
    GameManager::Instance().PlayMusicBackground();
    SSController::OnStart();
    RefreshGlows();

    if (!GameManager::IsOnBoardingDone()) {
        // The lights that are there drift away, and leave the stage to the welcome.
        ui.bgAnim.After(NextFrame(), [this] { ui.bgAnim.style.rate = 0; });
        // Inactive bars do not slide. They wait here until SetMenuState switches them on.
        ui.topBar.SetActive(false);
        ui.bottomBar.SetActive(false);
    }
    // Show just sets the direction, so bars that were switched off above keep this wish and slide
    // in once they are active.
    ui.topBar.Show();
    ui.bottomBar.Show();
    // A later request for ShowAll then counts as no change, and SetMenuState merely switches the
    // bars on.
    currentState = MainMenuState::ShowAll;
    SceneManager::Instance().RegisterMenu(*this, *this);
}

void MainMenuController::OnEnable() {
    SSController::OnEnable();
    const auto listen = [this](MessageBusType topic, auto handler) {
        MessageBus::Instance().Subscribe(topic, WhileActive(), std::bind_front(handler, this));
    };
    listen(MessageBusType::TimeLifeCountDown, &MainMenuController::OnLifeGenerateTimeCountdown);
    listen(MessageBusType::LifeChanged, &MainMenuController::OnUserLifeChanged);
    listen(MessageBusType::DiamondChanged, &MainMenuController::OnDiamondChanged);
    listen(MessageBusType::SongRecordChanged, &MainMenuController::OnUserPlayRecordChanged);
    listen(MessageBusType::PlaySongAction, &MainMenuController::PlayAnmMinusLifeWhenPlaySong);
    listen(MessageBusType::UserDataChanged, &MainMenuController::RefreshUserView);
    // Changes sent while the menu was inactive went unheard, so the counters are read afresh.
    RefreshUserView();
    // The countdown may have ended unheard; while it runs, its next tick brings it back.
    if (LivesManager::Instance().SecondsRemaining() <= 0) ui.goLifeCountdown.SetActive(false);
    ui.bgAnim.style.rate = lightsPerSecond;
}

void MainMenuController::OnPause(bool paused) {
    GameManager& game = GameManager::Instance();
    paused ? game.PauseMusicBackground() : game.ResumeMusicBackground();
}

void MainMenuController::SetMenuState(MainMenuState next) {
    // Must come before the comparison below: after the welcome the state is already ShowAll, yet
    // the bars are still inactive.
    ui.topBar.SetActive(true);
    ui.bottomBar.SetActive(true);
    CallCrossPromotionOnce();
    if (next == currentState) return;

    // The exchange stores the new state and hands over the old one, which the transition depends
    // on.
    const MenuTransition transition = TransitionBetween(std::exchange(currentState, next), next);
    ui.liveBG.SetActive(transition.background);
    if (transition.activate) SetActive(true);
    Move(ui.topBar, transition.top);
    Move(ui.bottomBar, transition.bottom);

    // Without this, a HideAll followed by ShowAll 0.4 seconds later would still switch the menu
    // off when the first second is over.
    deactivation.Stop();
    if (next == MainMenuState::HideAll)
        deactivation = App().timing.After(*this, Seconds(DeactivationDelay), [this] { SetActive(false); });
}

void MainMenuController::ResetToggleMainMenu(Scenes scene) {
    const auto current = static_cast<std::size_t>(SceneManager::Instance().currentGroupHomeUI);
    // A current panel that has no tab leaves the lit tab unchanged.
    if (scene != Scenes::HomeUI || current >= ui.btns.size()) return;
    for (std::size_t i = 0; i < ui.btns.size(); ++i) ui.btns[i]->SetOn(i == current);
}

// The bottom bar can still be touched while it slides out over the next screen.
void MainMenuController::SwitchHomeTo(GroupHomeSceneType panel) {
    if (GroupHomeSceneManager::IsInstanceValid()) GroupHomeSceneManager::Instance().OpenPanelAnim(panel);
}

void MainMenuController::OpenBattleHome() {
    AnalyticsHelper::Instance().LogOnline("MP Player Battle Icon");
    // Opening the battle panel uses up the social notice. The glows are then worked out again,
    // since the one at the diamonds may now take its turn.
    if (EventManager::Instance().SocialNotifiable()) {
        EventManager::Instance().SetSocialNotifiable(false);
        RefreshGlows();
    }
    SwitchHomeTo(GroupHomeSceneType::BattleHome);
}

void MainMenuController::OpenIAP() {
    AnalyticsHelper::Instance().LogIapOpen(AnalyticsHelper::IAP_MORE_DIAMONDS);
    SceneManager::Instance().OpenPopup(Scenes::IAP);
}

void MainMenuController::OpenLivesPopup() {
    SceneManager::Instance().OpenPopup(Scenes::LivesPopup);
}

void MainMenuController::OpenUserInfoPopup() {
    SceneManager::Instance().OpenPopup(Scenes::UserInfoPopup);
}

void MainMenuController::OpenLeaderboard() {
    SceneManager::Instance().OpenPopup(Scenes::Leaderboard);
}

// At most one of the two glows is lit here, and the social one goes first.
void MainMenuController::RefreshGlows() {
    const EventManager& events = EventManager::Instance();
    ui.glowEffectMP.SetActive(events.SocialNotifiable());
    ui.glowEffectIAP.SetActive(events.IapNotifiable() && !events.SocialNotifiable());
}

void MainMenuController::RefreshUserView() {
    // Set puts the counts in place without the sparkle of ChangeTo. The warnings belong in the
    // same callback, as they read the counters.
    After(NextFrame(), [this] {
        const ProfileHelper& profile = ProfileHelper::Instance();
        ui.crowns.Set(profile.TotalCrowns());
        ui.lives.Set(profile.CurrentLife());
        ui.diamonds.Set(profile.CurrentDiamond());
        RefreshWarnings();
    });
}

// Reads the counters and not the profile, so it has to follow their update. A count of 3 warns, 4
// does not.
void MainMenuController::RefreshWarnings() {
    ui.lives.SetWarning(ui.lives.Value() <= minMetricLife);
    ui.diamonds.SetWarning(ui.diamonds.Value() <= minMetricDiamonds);
}

void MainMenuController::OnLifeGenerateTimeCountdown(const Message& message) {
    const int* seconds = message.DataAs<int>();
    if (!seconds) return;
    ui.goLifeCountdown.SetActive(*seconds > 0);
    // 125 seconds show as 02:05. Minutes are not carried into hours, so 3600 shows as 60:00.
    if (*seconds > 0) ui.lbLifeCountdown.SetText(fmt::format("{:02}:{:02}", *seconds / 60, *seconds % 60));
}

void MainMenuController::OnUserLifeChanged() {
    ui.lives.ChangeTo(ProfileHelper::Instance().CurrentLife());
    RefreshWarnings();
}

void MainMenuController::OnDiamondChanged() {
    ui.diamonds.ChangeTo(ProfileHelper::Instance().CurrentDiamond());
    RefreshWarnings();
}

void MainMenuController::OnUserPlayRecordChanged() {
    After(NextFrame(), [this] { ui.crowns.ChangeTo(ProfileHelper::Instance().TotalCrowns()); });
}

void MainMenuController::PlayAnmMinusLifeWhenPlaySong() {
    // Plays the falling "-1" alone; the number itself changes with LifeChanged. A free play costs
    // nothing and shows nothing.
    if (!LivesManager::Instance().IsNextPlayFree()) ui.lives.PlaySpend();
}

}  // namespace Tovrenix::Melodrift
