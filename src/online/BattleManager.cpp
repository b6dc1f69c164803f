/*
 * Leads the player into battles and back out to the battle tab, mostly by opening scenes and
 * message boxes. `JoinBattle`, `BattleWithFriends` and `Replay` check the stake; the two friends'
 * lobby methods do not, since `BattleWithFriends` has checked it before it offers them.
 * `playingWithFriends` and `friendRoomCode` carry the kind of battle over to `Replay`.
 * `ShowFailure` ends a battle with a box that disconnects and then opens the tab. The reward is
 * worked out from the room's players without paying it.
 */
#include "online/BattleManager.h"

#include <algorithm>
#include <cmath>

#include "analytics/AnalyticsHelper.h"
#include "core/data/GameManager.h"
#include "core/scenes/SceneManager.h"
#include "engine/base/Log.h"
#include "kit/dialogs/DialogInputDataModel.h"
#include "kit/dialogs/MessageBoxDataModel.h"
#include "online/connection/ProtobufServerManager.h"
#include "online/connection/RkClient.h"
#include "online/connection/RkNetworkManager.h"
#include "platform/AppInfo.h"
#include "platform/PlayerPrefs.h"
#include "platform/SystemHelper.h"
#include "platform/UrlOpener.h"
#include "profile/ProfileHelper.h"
#include "services/ads/AdHelper.h"
#include "services/facebook/FacebookManager.h"

namespace Tovrenix::Melodrift {
namespace {

constexpr std::string_view GuestNumberKey = "name_online";
constexpr int RoomFull = -110;
constexpr int UpdateNeeded = -130;

// The box has to travel as a `MessageBoxDataModel` itself: `TakePayload` casts the `std::any` to
// exactly that type and refuses others.
void ShowBox(MessageBoxDataModel box) {
    SceneManager::Instance().OpenPopup(Scenes::MessageInviteFriends, std::move(box));
}

void CloseBox() {
    SceneManager::Instance().CloseScene();
}

void OpenLobby(Scenes lobby, std::any data = {}) {
    SceneManager::Instance().OpenScene(lobby, std::move(data), true);
}

}  // namespace

BattleManager::BattleManager() {
    Reload();
}

bool BattleManager::CheckSufficientDiamonds() {
    const int stake = GameConfigs().rubyForOnline;
    // A balance equal to the stake is enough: with a stake of 10, 10 diamonds pass and 9 bring up
    // the offer.
    if (ProfileHelper::Instance().CurrentDiamond() >= stake) return true;

    AnalyticsHelper::Instance().LogRewardVideoButtonShown(AnalyticsHelper::LACK_DIAMONDS_FOR_BATTLE, "183");
    const auto watchVideo = [] {
        CloseBox();
        AnalyticsHelper::Instance().LogRewardVideoButtonClicked(AnalyticsHelper::LACK_DIAMONDS_FOR_BATTLE,
                                                                "183");
        AdHelper::Instance().ShowRewardVideo(RewardType::Ruby);
    };
    // Five arguments make a YES_NO box, which stays open after a click, so both actions call
    // `CloseBox` themselves. Here "yes" leaves and "no" plays the video. The method has returned
    // false by then, and nothing in it resumes the battle after the video.
    ShowBox({Text::Key("183").With(stake), Text::Key("exit_online"), CloseBox, Text::Key("227"), watchVideo});
    return false;
}

void BattleManager::JoinBattle(std::any data) {
    // Reset before the stake check, so `Replay` follows this kind even after a refusal.
    playingWithFriends = false;
    friendRoomCode.clear();
    if (CheckSufficientDiamonds()) OpenLobby(Scenes::JoinRoom, std::move(data));
}

void BattleManager::BattleWithFriends() {
    if (!CheckSufficientDiamonds()) return;
    // Makes an action that closes the choice box and then calls the given method. The order
    // matters: `CloseScene` is not told which scene to close, and `JoinFriendLobby` opens another
    // popup.
    const auto closeAnd = [this](void (BattleManager::*next)()) {
        return [this, next] {
            CloseBox();
            (this->*next)();
        };
    };
    ShowBox({Text::Key("316"), Text::Key("317"), closeAnd(&BattleManager::CreateFriendsLobby),
             Text::Key("318"), closeAnd(&BattleManager::JoinFriendLobby)});
}

void BattleManager::CreateFriendsLobby() {
    playingWithFriends = true;
    AnalyticsHelper::Instance().LogBattleLobbyOpen("create_room");
    OpenLobby(Scenes::BattleLobbyFriends);
}

void BattleManager::JoinFriendLobby() {
    const auto join = [this](const std::string& code) {
        // An empty code is ignored before `CloseBox`, and the battle's kind stays as it was. It
        // changes only once a code is entered, not when the dialog is cancelled.
        if (code.empty()) return;
        CloseBox();
        playingWithFriends = true;
        AnalyticsHelper::Instance().LogBattleLobbyOpen("join_room");
        OpenLobby(Scenes::BattleLobbyFriends, code);
    };
    const DialogInputDataModel dialog{Text::Key("316"), Text::Key("pu_rewardloadfailed_btn_ok"), join,
                                      Text::Key("320"), CloseBox};
    SceneManager::Instance().OpenPopup(Scenes::DialogInput, dialog);
}

void BattleManager::Replay() {
    if (!CheckSufficientDiamonds()) return;
    AnalyticsHelper::Instance().LogBattleLobbyOpen("Replay");
    playingWithFriends ? OpenLobby(Scenes::BattleLobbyFriends, friendRoomCode) : OpenLobby(Scenes::JoinRoom);
}

BattleManager::UserInfo BattleManager::GetUserInfo() {
    // Built before the token is looked at, so the first call draws and saves a guest number even
    // for a player who is logged in to Facebook.
    const UserInfo guest{"UserId_" + SystemHelper::deviceUniqueID(), "Player_" + GenerateUserName()};
    const FacebookManager& facebook = FacebookManager::Instance();
    const std::optional<AccessToken>& token = facebook.CurrentAccessToken();
    return token ? UserInfo{token->userId, facebook.UserDisplayName} : guest;
}

std::string BattleManager::GenerateUserName() {
    PlayerPrefs& prefs = PlayerPrefs::Instance();
    // Drawn once and saved at once, so the guest keeps the same name in later sessions.
    if (prefs.GetString(GuestNumberKey).empty()) {
        prefs.SetString(GuestNumberKey, std::to_string(App().random.Range(100000, 999999)));
        prefs.Save();
    }
    return prefs.GetString(GuestNumberKey);
}

void BattleManager::HandleError(int resultCode) {
    AnalyticsHelper::Instance().LogOnline("MP OnConnectionError");
    Log::Info("result_code {}", resultCode);
    if (resultCode == UpdateNeeded) {
        Log::Info("need update");
        ShowBox({Text::Key("233"), [] {
                     OpenBattleTab();
                     UrlOpener::Instance().Open(StorePageAddress(AppInfo::PackageName));
                 }});
    } else if (resultCode == RoomFull || resultCode == ResultCode::NOT_FOUND) {
        Log::Info("{}", resultCode == RoomFull ? "room full" : "not_found");
        ShowFailure("232");
    } else {
        ShowFailure("187");
    }
}

void BattleManager::OnDisconnected() {
    AnalyticsHelper::Instance().LogBattleDisconnected();
    ShowFailure("188");
}

void BattleManager::ShowFailure(const std::string& messageKey) {
    // The two-argument box also sets `backActsAsOk`, so the back key leaves and opens the tab just
    // as OK does.
    ShowBox({Text::Key(messageKey), [] {
                 Leave();
                 OpenBattleTab();
             }});
}

void BattleManager::Leave() {
    const RkNetworkManager& network = RkNetworkManager::Instance();
    if (!network.IsConnecting()) return;
    if (RkNetworkManager::IsEnableProtobug())
        ProtobufServerManager::Instance().DisconnectToServer();
    else
        network.Client()->MakeDisconnect();
}

void BattleManager::OpenBattleTab() {
    SceneManager::Instance().OpenScene(Scenes::HomeUI, GroupHomeSceneType::BattleHome);
    GameManager& game = GameManager::Instance();
    // Music that is still playing goes on; it is started only when silent.
    if (!game.MusicBackgoundSource.IsPlaying()) game.PlayMusicBackground();
}

int BattleManager::CalculateVictoryReward() {
    return CalculateVictoryReward(RkNetworkManager::Instance().Room);
}

int BattleManager::CalculateVictoryReward(const RoomServerData& room) {
    // Well below the largest 32-bit int, 2,147,483,647, so the cast at the end cannot overflow,
    // not even from an infinite reward, which the clamp brings down to this.
    constexpr float Limit = 1e9f;
    const auto staked =
        room.PlayerCount() - std::ranges::count_if(room.list_player_view, &ServerPlayerView::IsWaiting);
    // In single precision, as the reward has always been worked out, so that a half rounds the same way.
    const float share = GameConfigs().pecentRewardOnline * static_cast<float>(GameConfigs().rubyForOnline);
    // The percentage is a plain factor that nothing divides by 100. With a factor of 0.5 and a
    // stake of 5 the share is 2.5: three staked players give 7.5, which becomes 8, while one gives
    // 2.5, which becomes 2.
    const float reward = static_cast<float>(staked) * share;
    // A configured share so large that it overflows, times nobody staked, is no number. A win never costs
    // diamonds.
    if (std::isnan(reward)) return 0;
    // Halves go to the even neighbour.
    return static_cast<int>(std::nearbyint(std::clamp(reward, 0.0f, Limit)));
}

}  // namespace Tovrenix::Melodrift
