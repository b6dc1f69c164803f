/*
 * Runs the battle tab, refreshing its parts from the profile, battle, config and leaderboard
 * managers. The constructor wires the buttons once; each enable subscribes again to panel changes,
 * finished logins and loaded leaderboards, then fills in the whole tab. A finished login leads
 * through OnLoginFinished() to a leaderboard request if Facebook is linked, and
 * LeaderboardLoaded() then ends the waiting state. UpdateDisplay() is where the choice between
 * login box and friends' ranking is made, so paths that change the link state have to end there.
 */
#include "online/tab/BattleHomeController.h"

#include <algorithm>

#include "analytics/AnalyticsHelper.h"
#include "core/bus/MessageBus.h"
#include "core/data/GameManager.h"
#include "core/scenes/SceneManager.h"
#include "kit/GroupHomeSceneManager.h"
#include "kit/Motion.h"
#include "online/BattleManager.h"
#include "online/Ranking.h"
#include "online/widgets/PlayerPortrait.h"
#include "profile/ProfileHelper.h"
#include "services/ads/AdHelper.h"
#include "services/cloud/CloudSync.h"
#include "services/facebook/FacebookManager.h"
#include "services/leaderboards/LeaderboardManager.h"

namespace Tovrenix::Melodrift {
namespace {

// Serves both as the place reported when the battle lobby opens and as the place noted for a
// Facebook login.
constexpr const char* BATTLE_TAB = "BattleTab";

// Puts the colour tag before the translated words, so that every form of the rank line (loading, a
// rank, no data) gets the same dark grey.
Text RankLine(const Text& words) {
    return Text("[494949FF]{0}").With(words);
}

}  // namespace

BattleHomeController::BattleHomeController() : GroupPanel(GroupHomeSceneType::BattleHome) {
    ui.battleButton.onClick.Connect(this, &BattleHomeController::GotoBattle);
    ui.friendBattleButton.onClick.Connect(this, &BattleHomeController::GotoFriendsBattle);
    ui.claimButton.onClick.Connect(this, &BattleHomeController::ClaimDailyBattleReward);
    ui.facebookLoginBox.onClick.Connect(this, &BattleHomeController::LoginFacebook);
    ui.leaderboardButton.onClick.Connect(this, &BattleHomeController::OpenLeaderboard);
    ui.friendsRankingBox.onClick.Connect(this, &BattleHomeController::OpenLeaderboard);
    ui.achievementsButton.onClick.Connect(this, &BattleHomeController::OpenAchievements);
    ui.settingButton.onClick.Connect(this, &BattleHomeController::GotoSetting);
    ui.testVideoButton.onClick.Connect(this, &BattleHomeController::TestRewardedVideo);
    Motion::Pulse(ui.emblem, 1.05f, 1.1f);
}

// The subscriptions come before OnLoginFinished(), because that call may start a leaderboard
// request whose answer arrives through OnLoaded. They are tied to WhileActive() since this method
// connects them anew on each enable.
void BattleHomeController::OnEnable() {
    GroupHomeSceneManager& home = GroupHomeSceneManager::Instance();
    // Coming back from the settings uses the side opposite to the one OnSceneChange() uses when
    // leaving for them, so the two moves mirror each other.
    ShowTo(home.lastPanel == GroupHomeSceneType::SettingUI ? Side::Right : Side::Left);
    home.onPanelChange.Connect(WhileActive(), [this](GroupHomeSceneType panel) { OnSceneChange(panel); });
    MessageBus::Instance().Subscribe(MessageBusType::LoginFinished, WhileActive(),
                                     [this] { OnLoginFinished(); });
    LeaderboardManager::Instance().FriendLeaderboard.OnLoaded.Connect(
        WhileActive(), [this](const auto&) { LeaderboardLoaded(); });

    const GameConfigModel& config = GameConfigs();
    for (Label* bet : ui.betTexts) bet->SetText(Text::Key("297").With(config.rubyForOnline));
    ui.dailyRewardText.SetText(
        Text::Key("300").With(config.dailyBattlesForReward).With(config.dailyBattleRewardAmount));
    const Handle<Node>& developerButton = SceneManager::Instance().gmCommand;
    // The test button follows the developer button: it shows only if that node still exists and is
    // active. The handle has to be tested first, before it is followed.
    ui.testVideoButton.SetActive(developerButton && developerButton->IsActive());

    OnLoginFinished();
    CheckDailyBattleReward();
    UpdateDisplay(ProfileHelper::Instance().IsFacebookLinked());
}

void BattleHomeController::OnSceneChange(GroupHomeSceneType panel) {
    HideTo(panel == GroupHomeSceneType::SettingUI ? Side::Left : Side::Right);
}

void BattleHomeController::ShowStanding() {
    const ProfileHelper& profile = ProfileHelper::Instance();
    // Without a linked account the id is empty, which asks the portrait for its default picture.
    // The same goes for a linked account whose id is not known.
    ui.avatar.Show(profile.IsFacebookLinked() ? profile.FacebookUserId().value_or("") : "", true);
    // A rating of exactly 0 shows the losing medal.
    ui.avatar.ShowMedal(profile.BattleRating() > 0);
    ui.playerName.SetText(BattleManager::GetUserInfo().userName);
    ui.winsText.SetText(makeWinsText(profile.Wins(), profile.Loses()));
}

// Also called on enable, with no login before it, to bring the tab in line with the present link
// state. After a login that linked no account, it takes away the spinner and brings back the login
// button that LoginFacebook() hid.
void BattleHomeController::OnLoginFinished() {
    ShowStanding();
    if (ProfileHelper::Instance().IsFacebookLinked()) return RequestFriendLeaderboard();
    ui.waitingAnimation.SetActive(false);
    UpdateDisplay(false);
}

void BattleHomeController::RequestFriendLeaderboard() {
    ui.waitingAnimation.SetActive(true);
    ui.globalRankText.SetText(RankLine(Text::Key("314").With(Text::Key("loading_online"))));
    // When the request answers true, the result is handled at once; otherwise the spinner stays
    // until OnLoaded calls LeaderboardLoaded().
    if (LeaderboardManager::Instance().FriendLeaderboard.RequestData()) LeaderboardLoaded();
}

void BattleHomeController::LeaderboardLoaded() {
    ui.waitingAnimation.SetActive(false);
    ShowStanding();
    UpdateDisplay(ProfileHelper::Instance().IsFacebookLinked());
}

// Shows either the ranking or the login box, never both, as they share one place. The rank text is
// left alone when unlinked, because its box is hidden then.
void BattleHomeController::UpdateDisplay(bool fbLinked) {
    ui.friendsRankingBox.SetActive(fbLinked);
    ui.facebookBox.SetActive(!fbLinked);
    ui.facebookLoginBox.SetActive(!fbLinked);
    if (!fbLinked) return;
    // The model is null as long as no leaderboard is held, and text "310" then stands in for the
    // rank.
    const LeaderboardModel* model = LeaderboardManager::Instance().FriendLeaderboard.Leaderboard();
    ui.globalRankText.SetText(RankLine(model ? Text::Key("314").With(model->myRank) : Text::Key("310")));
}

// Swaps the button for the spinner, so that it cannot be pressed again during the login.
// OnLoginFinished() undoes this. The place and text choice are set before the login starts, so
// that they are there for it to read.
void BattleHomeController::LoginFacebook() {
    ui.facebookLoginBox.SetActive(false);
    ui.waitingAnimation.SetActive(true);
    FacebookManager::Instance().loginPlace = BATTLE_TAB;
    FacebookManager::Instance().incentiveTextChoice = "login_4_leaderboard";
    CloudSync::Instance().LoginFacebook();
}

void BattleHomeController::CheckDailyBattleReward() {
    const BattleManager& battles = BattleManager::Instance();
    const int needed = GameConfigs().dailyBattlesForReward;
    // Battles beyond the goal are not counted: with 5 needed, 7 battles show "5/5" and hide the
    // bar, while 3 show "3/5" with the bar at 0.6. A goal of 0 gives "0/0", no bar and no division
    // by zero.
    const int done = std::min(battles.TodayBattles(), needed);
    ui.dailyProgressText.SetText(std::to_string(done) + "/" + std::to_string(needed));
    ui.progress.SetActive(done < needed);
    ui.progress.value = needed > 0 ? static_cast<float>(done) / static_cast<float>(needed) : 0;
    ui.claimButton.SetActive(battles.DailyRewardClaimable());
    ui.claimButton.SetEnabled(!battles.DailyRewardClaimed());
    ui.claimButton.SetCaption(Text::Key(battles.DailyRewardClaimed() ? "299" : "pu_daily_claim"));
}

void BattleHomeController::ClaimDailyBattleReward() {
    constexpr int FlyingDiamonds = 10;
    BattleManager& battles = BattleManager::Instance();
    battles.ClaimDailyReward();
    // The button is disabled whatever came of the claim. The caption and the flying diamonds ask
    // DailyRewardClaimed() afresh, so diamonds fly only if the claim has already been registered
    // and there is a menu bar to fly to.
    ui.claimButton.SetEnabled(false);
    ui.claimButton.SetCaption(Text::Key(battles.DailyRewardClaimed() ? "299" : "pu_daily_claim"));
    if (const MenuBar* menu = SceneManager::Instance().MainMenu(); menu && battles.DailyRewardClaimed())
        Motion::FlyRewards("diamond", FlyingDiamonds, ui.claimButton.CanvasBounds().Centre(),
                           menu->DiamondsPosition());
}

void BattleHomeController::GotoBattle() {
    AnalyticsHelper::Instance().LogBattleLobbyOpen(BATTLE_TAB);
    BattleManager::Instance().JoinBattle();
    GameManager::Instance().StopMusicBackground();
}

void BattleHomeController::GotoFriendsBattle() {
    BattleManager::Instance().BattleWithFriends();
}

void BattleHomeController::OpenLeaderboard() {
    SceneManager::Instance().OpenPopup(Scenes::Leaderboard);
}

void BattleHomeController::OpenAchievements() {
    SceneManager::Instance().OpenPopup(Scenes::AchievementListUI);
}

void BattleHomeController::GotoSetting() {
    GroupHomeSceneManager::Instance().OpenPanelAnim(GroupHomeSceneType::SettingUI);
}

void BattleHomeController::TestRewardedVideo() {
    AdHelper::Instance().ShowRewardVideo(RewardType::Custom);
}

}  // namespace Tovrenix::Melodrift
