/*
 * Runs the result panel of an online battle and decides when the battle is settled. Setup counts
 * the battle and shows the panel, and RefreshUI ranks the live room. Once KeepFinalRoom has stored
 * a room, Room and IsMe read that copy, RefreshUI does nothing more, and OnFinish or Conclude
 * settles by it. These paths may overlap, because nPlayers, finished and the flags of
 * BattleSettlement keep an entry from being booked twice.
 */
#include "online/result/ResultOnlineController.h"

#include <algorithm>

#include "analytics/AbusedAnalyticsHelper.h"
#include "analytics/AnalyticsHelper.h"
#include "core/data/GameManager.h"
#include "core/scenes/SceneManager.h"
#include "core/session/Counter.h"
#include "kit/Motion.h"
#include "online/BattleManager.h"
#include "online/Ranking.h"
#include "online/connection/ProtobufServerManager.h"
#include "online/connection/RkNetworkManager.h"
#include "online/result/ResultOnlineItemView.h"
#include "profile/LevelUpProgress.h"

namespace Tovrenix::Melodrift {

ResultOnlineController::ResultOnlineController() {
    name = "result";
    ui.home.onClick.Connect(this, &ResultOnlineController::CloseResult);
    ui.playAgain.onClick.Connect(this, &ResultOnlineController::ContinueOnline);
}

// Returns the room itself and no copy, so the scores and the order that RefreshUI writes change
// the network manager's room.
RoomServerData& ResultOnlineController::Room() {
    return finalRoom ? finalRoom->room : RkNetworkManager::Instance().Room;
}

bool ResultOnlineController::IsMe(const ServerPlayerView& player) const {
    return player.sid == (finalRoom ? finalRoom->ownSid : RkNetworkManager::Instance().SID);
}

// An index into the list, and thus a rank only while the list is sorted.
int ResultOnlineController::OwnPlace() {
    for (int place = 0; place < Room().PlayerCount(); ++place)
        if (IsMe(Room().list_player_view[place])) return place;
    return -1;
}

// The list must arrive ranked: OnFinish shows and settles it without sorting.
void ResultOnlineController::KeepFinalRoom(RoomServerData room, std::string ownSid) {
    finalRoom = {std::move(room), std::move(ownSid)};
}

void ResultOnlineController::CountBattle() {
    // Tests whether a number is stored, not whether it is above 0, so an empty room is also
    // counted just once. The number stays the same even if players leave later.
    if (nPlayers) return;
    nPlayers = Room().PlayerCount();
    LevelUpProgress& progress = LevelUpProgress::Instance();
    BattleManager::Instance().PlayingWithFriends() ? progress.OnFriendBattlePlayed()
                                                   : progress.OnNormalBattlePlayed();
    BattleManager::Instance().sceneName = "Result";
    if (!Room().Exists()) return;
    for (const ServerPlayerView& player : Room().list_player_view) animationsDue.insert(player.sid);
    AnalyticsHelper::Instance().LogOnline("MP Player Finish");
    AbusedAnalyticsHelper::Instance().OnBattlePlayed();
}

void ResultOnlineController::Setup() {
    // Comes before the check, so the battle counts even if the room is empty and no panel is
    // shown.
    CountBattle();
    if (!Room().Exists()) return;
    Show(Text::Key("191"));
    RefreshUI();
}

void ResultOnlineController::Show(const Text& status) {
    // Asked before SetActive, so the panel does not slide in again when OnFinish merely changes
    // the text.
    if (!IsActiveSelf()) Motion::SlideIn(*this);
    SetActive(true);
    ui.lbStatusGame.SetText(status);
    if (const SongPtr& song = GameManager::Instance().SessionData().song) ui.songTitle.SetText(song->name);
    if (MenuBar* menu = SceneManager::Instance().MainMenu()) menu->SetMenuState(MainMenuState::ShowBGAndTop);
}

void ResultOnlineController::RefreshUI() {
    RoomServerData& room = Room();
    if (!room.Exists() || finalRoom) return;
    std::vector<ServerPlayerView>& players = room.list_player_view;
    // The own score is taken from the local counter before sorting, so the rank does not wait for
    // the server to report it.
    if (const int own = OwnPlace(); own >= 0) players[own].score = Counter::GetQuantity(Counter::KeyScore);
    ComparePlayerWithScore::Sort(room);

    // The own run is over, so whoever is ahead stays ahead.
    if (const int myIndex = OwnPlace(); myIndex > 0) {
        players[myIndex].game_status = PLAYER_VIEW_STATUS::DIE;
        settlement.OnMeLost();
        // The place is final once everyone else who started is ahead. Of four players, index 3
        // gets its experience now; at index 2 the last one may still pass, so it waits.
        if (nPlayers == myIndex + 1) settlement.AddExp(myIndex);
    }

    const auto outs =
        std::count_if(players.begin() + 1, players.end(), [](const auto& p) { return p.IsOut(); });
    for (int place = 0; place < ResultOnlineLayout::Rows; ++place) {
        ResultOnlineItemView& row = *ui.listItem[place];
        row.SetActive(place < room.PlayerCount());
        if (!row.IsActiveSelf()) continue;
        const ServerPlayerView& player = players[place];
        // With four players and two of them out, only places 2 and 3 can be lost; a player who is
        // out at place 1 is not marked yet.
        const bool lost = place >= room.PlayerCount() - outs && player.IsOut();
        const bool hasChanged = row.RefreshItem(player, IsMe(player), lost);
        // A redrawn row has its change text hidden. If its effect is still due, it waits for a
        // refresh that finds the row unchanged; if the effect has played, the text comes back at
        // once.
        if (lost && (!hasChanged || !animationsDue.contains(player.sid))) ShowChanges(place);
    }
}

void ResultOnlineController::OnFinish() {
    // Comes first because, if Setup never ran, this is what fills animationsDue, which ShowChanges
    // uses up below.
    Settle();
    Show(Text::Key("192"));
    const RoomServerData& room = Room();
    for (int place = 0; place < ResultOnlineLayout::Rows; ++place) {
        ResultOnlineItemView& row = *ui.listItem[place];
        row.SetActive(place < room.PlayerCount());
        if (!row.IsActiveSelf()) continue;
        const ServerPlayerView& player = room.list_player_view[place];
        row.RefreshItem(player, IsMe(player), place > 0);
        if (room.list_player_view.front().score > 0 && !player.IsWaiting()) ShowChanges(place);
    }
    // An empty room gives -1 here and returns before front() is reached.
    if (OwnPlace() != 0 || room.list_player_view.front().score <= 0) return;

    constexpr int MostFlyingDiamonds = 12;
    ui.emblem.SetArt("battle/trophy");
    Motion::PopIn(ui.emblem);
    if (const MenuBar* menu = SceneManager::Instance().MainMenu())
        Motion::FlyRewards("diamond",
                           std::min(BattleManager::CalculateVictoryReward(room), MostFlyingDiamonds),
                           ui.emblem.CanvasBounds().Centre(), menu->DiamondsPosition());
}

// The row must have been refreshed before, since ShowWin and ShowLoss read the player it holds.
void ResultOnlineController::ShowChanges(int place) {
    ResultOnlineItemView& row = *ui.listItem[place];
    if (place == 0)
        row.ShowWin(BattleManager::CalculateVictoryReward(Room()));
    else
        row.ShowLoss(GameConfigs().rubyForOnline);
    // erase returns 1 while the sid is in the set and 0 afterwards, so the effect plays once
    // although the text may be shown again.
    if (animationsDue.erase(Room().list_player_view[place].sid)) row.playRubyFX();
}

void ResultOnlineController::Settle() {
    if (std::exchange(finished, true)) return;
    CountBattle();
    AnalyticsHelper::Instance().LogBattlePointRange(RkNetworkManager::Instance().syncMeData.score);
    if (!Room().Exists()) return;
    AnalyticsHelper::Instance().LogOnline("MP Battle Finish");
    const int myIndex = OwnPlace();
    // A first place with 0 points is booked as a loss.
    if (myIndex == 0 && Room().list_player_view.front().score > 0)
        settlement.OnMeWon(BattleManager::CalculateVictoryReward(Room()));
    else
        settlement.OnMeLost();
    settlement.AddExp(myIndex);
}

void ResultOnlineController::Conclude() {
    if (finalRoom) {
        Settle();
    } else if (IsActiveSelf()) {
        settlement.OnMeLost();
        // Leaving early earns the last place's experience whatever the live rank, so place 3 of
        // four players. nPlayers is set by then, because CountBattle runs before Show in both
        // Setup and OnFinish.
        settlement.AddExp(*nPlayers - 1);
    }
}

void ResultOnlineController::CloseResult() {
    AnalyticsHelper::Instance().LogOnline("MP Result Exit");
    CloseSocket();
    BattleManager::OpenBattleTab();
}

void ResultOnlineController::ContinueOnline() {
    // A reward that is due may be what pays the next stake.
    if (finalRoom) Settle();
    CloseSocket();
    BattleManager::Instance().Replay();
}

void ResultOnlineController::CloseSocket() {
    if (!RkNetworkManager::IsEnableProtobug()) return;
    // Emitted while the connection is still open, so that listeners can tell this closing from a
    // lost connection.
    onClosingSocket.Emit();
    ProtobufServerManager::Instance().DisconnectToServer();
}

}  // namespace Tovrenix::Melodrift
