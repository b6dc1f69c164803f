/*
 * Leads the player from an empty lobby into a match: a short delay, then connection, login and a
 * request for a seat, after which each room state from the server redraws slots and buttons. The
 * steps are chained through callbacks, each starting the next one. `listening` owns the
 * subscriptions, the delayed start and the login callbacks, so renewing it detaches the lobby in
 * one stroke when the player leaves, the connection ends or the match begins.
 */
#include "online/lobby/BattleLobby.h"

#include <algorithm>

#include "analytics/AnalyticsHelper.h"
#include "core/data/GameManager.h"
#include "core/scenes/SceneManager.h"
#include "engine/base/Log.h"
#include "kit/Motion.h"
#include "online/BattleManager.h"
#include "online/Ranking.h"
#include "online/connection/RkNetworkManager.h"
#include "online/lobby/LobbySlot.h"
#include "online/messages/SubscribeToPush.h"
#include "profile/ProfileHelper.h"

namespace Tovrenix::Melodrift {
namespace {

constexpr double JoinDelaySeconds = 0.2;

/// The own player, before the server has said anything.
ServerPlayerView Placeholder() {
    // Fields not named here keep their defaults, among them `sid`, which is known only after the
    // login.
    const ProfileHelper& profile = ProfileHelper::Instance();
    const BattleManager::UserInfo user = BattleManager::GetUserInfo();
    return {.user_id = user.userId,
            .user_name = user.userName,
            .numberDiamond = profile.CurrentDiamond(),
            .wins = profile.Wins(),
            .loses = profile.Loses()};
}

SongPtr SongOf(const RoomServerData& room) {
    const StoreDataModel& store = GameManager::Instance().StoreData();
    const SongPtr song = room.Exists() ? store.GetSongDataModelById(room.song_id) : nullptr;
    // Reads as (song or empty store) ? song : first song. A known song is returned as it is, an
    // unknown one gives way to the store's first, and an empty store gives null.
    return song || store.listAllSongs.empty() ? song : store.listAllSongs.front();
}

}  // namespace

BattleLobby::BattleLobby(const Text& title, std::string_view artName, std::string stakeKey)
    : ui(LobbyLayout::Build(*this, title, artName)), stakeKey(std::move(stakeKey)) {
    ui.playBtn.onClick.Connect(this, &BattleLobby::GoPlayBtnTap);
    ui.exit.onClick.Connect(this, &BattleLobby::GoExitBtnTap);
    // Both exits share one handler, as `MasterUI` shows just one of them at a time.
    ui.exitMiddle.onClick.Connect(this, &BattleLobby::GoExitBtnTap);
}

void BattleLobby::OnEnable() {
    SSController::OnEnable();
    // The first slot belongs to the own player and is filled at once, without waiting for the
    // server.
    slots.front()->OnPlayerJoined(Placeholder(), false);
    for (std::size_t i = 0; i < slots.size(); ++i) Motion::SlideIn(*slots[i], 0.06f * i);

    using enum MessageBusType;
    MessageBus& bus = MessageBus::Instance();
    // A status without an existing room is ignored, so the state on display stays.
    bus.Subscribe(Evt_Room_Join_Status, listening, [this](const Message& message) {
        const auto* push = message.DataAs<M_S_Join_Room_Status>();
        if (push && push->room.Exists()) ProcessUpdateRoomStatus(push->room);
    });
    SubscribeToPush(Evt_Room_MoveTo_Gameplay, listening, this, &BattleLobby::OnMoveToGameplay);
    SubscribeToPush(Evt_Room_Chat, listening, this, &BattleLobby::OnChat);
    bus.Subscribe(Evt_Online_Disconnect, listening, [this] { OnServerDisconnect(); });
}

void BattleLobby::StartNewRoom() {
    room = {};
    const int stake = GameConfigs().rubyForOnline;
    ui.lbShowRubyForOnline.SetText(Text::Key(stakeKey).With(stake));
    ui.lbRubyNumberForOnline.SetText("x" + std::to_string(stake));
    // Tied to `listening`, so a player who leaves within the 0.2 seconds never starts a
    // connection.
    App().routines.After(listening, Seconds(JoinDelaySeconds), [this] { RequestJoinBattle(); });
}

void BattleLobby::RequestJoinBattle() {
    RkNetworkManager& network = RkNetworkManager::Instance();
    // A last sample with the status `DIE` would make `CheckNewSync` refuse every sample of the
    // coming match.
    network.ResetSyncData();
    // The guard drops the callback once `listening` has been renewed, so a connection that opens
    // late does not log in for a lobby already left.
    network.Connect(listening.Guard([this](const MC_S_Connected&) { RequestLoginBattle(); }));
}

void BattleLobby::RequestLoginBattle() {
    const BattleManager::UserInfo user = BattleManager::GetUserInfo();
    AnalyticsHelper::Instance().LogOnline("MP Login");
    Log::Info("Login Battle");
    RkNetworkManager::SendRequestToServer<ResponseLogin>(
        RequestLogin(user.userId, user.userName),
        listening.Guard([this](const ResponseLogin& answer) { OnLoginAnswer(answer); }));
}

void BattleLobby::OnLoginAnswer(const ResponseLogin& answer) {
    // Tested before the general case, which would otherwise catch this code as well and show the
    // ordinary error.
    if (answer.result_code == ResultCode::SERVER_MAINTAIN) {
        Log::Info("Server MainTain:{}", answer.result_code);
        BattleManager::ShowFailure("193");
        return LeaveRoom();
    }
    if (answer.result_code != ResultCode::OK) {
        Log::Info("Login Have Error, with error code:{}", answer.result_code);
        BattleManager::HandleError(answer.result_code);
        return LeaveRoom();
    }
    RkNetworkManager& network = RkNetworkManager::Instance();
    // Must be stored before the seat is requested: `ProcessUpdateRoomStatus` uses it to seat the
    // players and to tell whether the own player is the room's owner.
    network.SID = answer.sid;
    network.PlayerId = answer.user_id;
    network.PlayerName = answer.user_name;
    AnalyticsHelper::Instance().LogOnline("MP Player Join Room");
    Log::Info("Login OK");
    RequestSeat();
}

// An OK code alone is not enough, the room must exist too. On refusal the error has been handled
// and the room left, so the caller only has to stop.
bool BattleLobby::IsSeatGranted(int resultCode, const RoomServerData& granted) {
    if (resultCode == ResultCode::OK && granted.Exists()) return true;
    BattleManager::HandleError(resultCode);
    LeaveRoom();
    return false;
}

void BattleLobby::OnRoomJoined(const RoomServerData& joined) {
    RkNetworkManager& network = RkNetworkManager::Instance();
    network.Room = joined;
    network.RoomId = joined.room_id;
    // A count of 1 means the player is alone in the room, so those who join later do not log it
    // again.
    if (joined.PlayerCount() == 1) AnalyticsHelper::Instance().LogOnline("MP Room");
    ProcessUpdateRoomStatus(joined);
    ui.chat.SetActive(true);
    Motion::SlideIn(ui.chat);
}

void BattleLobby::ProcessUpdateRoomStatus(const RoomServerData& state) {
    // Copied first, because `seated` holds pointers to the players of this member and not of the
    // argument.
    room = state;
    const std::string& sid = RkNetworkManager::Instance().SID;
    const std::vector<const ServerPlayerView*> seated = SeatPlayers(room, sid, slots.size());
    for (std::size_t i = 0; i < slots.size(); ++i)
        if (seated[i]) slots[i]->OnPlayerJoined(*seated[i], seated[i]->sid == room.owner_room_id);
    // The search starts at 1, since slot 0 is the own player's, and needs at least one slot. Seats
    // of own, A, null, null give 2, and four taken seats give 4, the number of slots.
    const auto firstFree = std::find(seated.begin() + 1, seated.end(), nullptr) - seated.begin();
    const bool mayStart = ShowRoomState(static_cast<int>(firstFree));
    // The play button needs all three: a state that allows the start, the own player as owner, and
    // at least one other player.
    MasterUI(mayStart && room.owner_room_id == sid && room.PlayerCount() > 1);
}

void BattleLobby::MasterUI(bool isMaster) {
    // Checked before the button is activated, so the animation plays when it appears and not again
    // at each room update.
    if (isMaster && !ui.playBtn.IsActiveSelf()) Motion::PopIn(ui.playBtn);
    ui.playBtn.SetActive(isMaster);
    ui.exit.SetActive(isMaster);
    ui.exitMiddle.SetActive(!isMaster);
}

void BattleLobby::OnChat(const M_S_Chat_Room& push) {
    // Matched by the id the slot holds, so a message from a sender without a slot shows nothing.
    for (LobbySlot* slot : slots)
        if (slot->M_idPlayer() == push.user_chat_sid) slot->ShowChat(push.content);
}

void BattleLobby::GoPlayBtnTap() {
    AnalyticsHelper::Instance().LogOnline("MP Play Click");
    // The answer serves only the statistics, as the scene changes on the push handled by
    // `OnMoveToGameplay`. That push renews `listening`, so the callback is guarded by the lobby
    // itself and still counts if it comes second.
    RkNetworkManager::SendRequestToServer<ResponseMoveToGamePlay>(
        RequestMoveToGamePlay(), Guard([this](const ResponseMoveToGamePlay&) {
            if (room.Exists())
                AnalyticsHelper::Instance().LogOnline("MP start " + std::to_string(room.PlayerCount()));
        }));
}

void BattleLobby::OnMoveToGameplay(const M_S_Move_To_Game_Play& push) {
    // From here on the connection is the match's business.
    listening.Renew();
    // An exit tapped while the match scene opens would run `LeaveRoom` and give up the room that
    // the match is about to use.
    ui.exit.SetEnabled(false);
    ui.exitMiddle.SetEnabled(false);

    AnalyticsHelper& analytics = AnalyticsHelper::Instance();
    analytics.LogOnline("MP MoveTo Gameplay");
    RkNetworkManager::Instance().AdoptRoom(push.room);
    GameManager::Instance().SessionData().song = SongOf(push.room);
    analytics.LogOnlineSongStart("player");
    ReportBots();
    SceneManager::Instance().OpenScene(Scenes::OnlineMainGame);
    analytics.LogTimeBeginToMovetoGP();
}

/// Left to the room's first human, so that each bot is reported once.
void BattleLobby::ReportBots() const {
    if (!room.Exists()) return;
    const std::vector<ServerPlayerView>& players = room.list_player_view;
    // Finds the first player who is not a bot, or takes the first of the list if all are. With
    // bot, A, B only A's game reports the bot, and B's returns at the next line.
    const auto human = std::ranges::find(players, false, &ServerPlayerView::auto_bot);
    if (!RkNetworkManager::Instance().IsMe(human != players.end() ? *human : players.front())) return;
    for (const ServerPlayerView& player : players)
        if (player.auto_bot) AnalyticsHelper::Instance().LogOnlineSongStart("Bot");
}

void BattleLobby::GoExitBtnTap() {
    AnalyticsHelper::Instance().LogOnline("MP Player Leave Room");
    LeaveRoom();
    BattleManager::OpenBattleTab();
}

void BattleLobby::OnServerDisconnect() {
    // Answers to the login that are still on their way are thereby ignored.
    listening.Renew();
    BattleManager::OnDisconnected();
}

void BattleLobby::LeaveRoom() {
    // Renewed before leaving, so that a disconnect announced in the course of it does not reach
    // `OnServerDisconnect` and get handled as a lost connection.
    listening.Renew();
    BattleManager::Leave();
}

}  // namespace Tovrenix::Melodrift
