/*
 * Carries one online battle from loading the song to the result, driven by signals, bus messages
 * and timed routines. The local level and the server's ready push may arrive in either order; each
 * sets its flag and calls StartWhenReady, which goes on once both are set. The countdown then
 * takes the stake and starts play, and behaviour pushes update the room's scores until the finish
 * push sorts the room and picks an ending. The four flags only ever turn from false to true, so an
 * instance serves one battle. The reactions that LeaveRoom ends are those tied to the listening
 * owner.
 */
#include "online/match/OnlMainGameController.h"

#include <numbers>

#include "analytics/AnalyticsHelper.h"
#include "core/audio/AudioEffect.h"
#include "core/data/GameManager.h"
#include "core/scenes/SceneManager.h"
#include "core/session/Counter.h"
#include "engine/base/Log.h"
#include "gameplay/scene/LevelLoader.h"
#include "gameplay/session/Gameplay.h"
#include "kit/Motion.h"
#include "kit/Theme.h"
#include "online/BattleManager.h"
#include "online/Ranking.h"
#include "online/connection/RkNetworkManager.h"
#include "online/match/CountDownController.h"
#include "online/match/PlayerInGameController.h"
#include "online/match/Stake.h"
#include "online/match/WaittingPanelControll.h"
#include "online/messages/SubscribeToPush.h"
#include "online/result/ResultOnlineController.h"
#include "platform/JsonFields.h"
#include "profile/ProfileHelper.h"

namespace Tovrenix::Melodrift {
namespace {

constexpr float WinnerPauseSeconds = 5;
constexpr float LoserPauseSeconds = 2;

RkNetworkManager& FrontEnd() {
    return RkNetworkManager::Instance();
}

// Does nothing while there is no main menu.
void SetMenuState(MainMenuState state) {
    if (MenuBar* menu = SceneManager::Instance().MainMenu()) menu->SetMenuState(state);
}

}  // namespace

// These connections are tied to the controller itself and not to listening, so the buttons and the
// waiting room's time-out still work after LeaveRoom.
OnlMainGameController::OnlMainGameController() {
    ui.gameplay.SetBattle(link);
    ui.levelLoader.ui.retryButton.onClick.Connect(this, &OnlMainGameController::LoadSessionSong);
    ui.levelLoader.ui.backButton.onClick.Connect(this, &OnlMainGameController::OnHomeButtonClicked);
    ui.waitingRoom.onTimeOut.Connect(this, &OnlMainGameController::OnTimeOut);
    ui.result.onClosingSocket.Connect(this, &OnlMainGameController::LeaveRoom);
}

void OnlMainGameController::OnEnable() {
    SSController::OnEnable();
    GameManager::Instance().StopMusicBackground();
    GameManager::Instance().SessionData().playMode = GAME_PLAY_MODE::ONLINE;
    BattleManager::Instance().sceneName = "Loading";

    using enum MessageBusType;
    MessageBus& bus = MessageBus::Instance();
    ui.levelLoader.OnLevelLoaded.Connect(listening, [this] { OnLevelLoaded(); });
    ui.countdown.countDownCompleted.Connect(listening, [this] { CountDownCompleted(); });
    SubscribeToPush(Evt_Room_Sync_Status, listening, this, &OnlMainGameController::OnRoomSyncStatus);
    SubscribeToPush(Evt_Room_Ready_To_Play, listening, this, &OnlMainGameController::OnRoomReadyToPlay);
    SubscribeToPush(Evt_Room_Finish, listening, this, &OnlMainGameController::OnRoomFinish);
    SubscribeToPush(Evt_SyncBehaviorToRoom, listening, this, &OnlMainGameController::OnRoomSyncBehavior);
    bus.Subscribe(Evt_Kick_out, listening, [this] { Fail("190"); });
    bus.Subscribe(Evt_Room_Error_To_Play, listening, [this] {
        AnalyticsHelper::Instance().LogOnline("MP Battle Fail");
        Fail("189");
    });
    bus.Subscribe(OnMeDieOnline, listening, [this] { OnMeDie(); });
    bus.Subscribe(Evt_Online_Disconnect, listening, [this] { OnServerDisconnect(); });
    // Loading comes last, so that OnLevelLoaded is already connected however soon the loader
    // reports.
    LoadSessionSong();
}

/// The router resets the menu bar whenever this screen comes to the front, as after a level-up popup.
void OnlMainGameController::OnFocus(bool isFocus) {
    if (!isFocus) return;
    // Waiting a frame lets the router's reset go first; otherwise it would overwrite the state
    // chosen here. The game is tested last, so HideAll wins if both are active.
    After(NextFrame(), [this] {
        if (ui.result.IsActive()) SetMenuState(MainMenuState::ShowBGAndTop);
        if (ui.game.IsActive()) SetMenuState(MainMenuState::HideAll);
    });
}

void OnlMainGameController::OnQuit() {
    ui.result.Conclude();
}

void OnlMainGameController::OnDisable() {
    // Dropping the subscriptions here means that the next OnEnable does not add a second set
    // beside them.
    LeaveRoom();
    ui.result.Conclude();
}

void OnlMainGameController::LoadSessionSong() {
    const SongPtr song = GameManager::Instance().SessionData().song;
    // Without a song in the session the loader gets a default-made model, so a null pointer is
    // never followed.
    ui.levelLoader.LoadLevel(song ? *song : SongDataModel{});
}

void OnlMainGameController::OnLevelLoaded() {
    AnalyticsHelper::Instance().LogOnline("MP Player Ready Play");
    // The answer is only logged. What releases the battle is the later ready push, not this
    // response.
    RkNetworkManager::SendRequestToServer<ResponseSyncReady>(
        RequestSyncReady(ui.gameplay.GetTotalTitles()),
        [](const ResponseSyncReady& answer) { Log::Warning("ResponseSyncReady:{}", ToJson(answer).Dump()); });
    AnalyticsHelper::Instance().LogTimeMoveToGPToReadySong();
    ui.levelLoader.SetActive(false);
    ui.waitingRoom.SetActive(true);
    isLevelLoaded = true;
    // If the room was ready first, this call hides the waiting room again at once and the
    // countdown begins.
    StartWhenReady();
}

void OnlMainGameController::OnRoomSyncStatus(const M_S_Sync_Room_Status& push) {
    FrontEnd().AdoptRoom(push.room);
    ui.waitingRoom.RefreshSyncUI();
}

void OnlMainGameController::OnRoomReadyToPlay(const M_S_Ready_Play_Room& push) {
    // The exchange runs before the error test, so the flag is set even after a failure, and a
    // repeated push cannot start the countdown again.
    if (std::exchange(isRoomReady, true) || hasError) return;
    FrontEnd().AdoptRoom(push.room);
    StartWhenReady();
}

void OnlMainGameController::StartWhenReady() {
    // The first of the two events to arrive stops here and the second passes. A failure or a
    // finished room keeps the battle from starting at all, even if the level loads afterwards.
    if (!isLevelLoaded || !isRoomReady || hasError || onFinishRom) return;
    ui.waitingRoom.SetActive(false);
    SetMenuState(MainMenuState::HideAll);
    // The countdown and the speed notice are children of this node, so they cannot be seen until
    // it is active.
    ui.game.SetActive(true);
    ui.levelLoader.OnReady();

    ui.countdown.SetActive(true);
    ui.countdown.StartCountDown();
    ui.speedInfo.SetActive(ui.gameplay.SpeedUp() || ui.gameplay.SpeedDown());
    // At normal speed this picks the slower text, which does no harm because the notice was just
    // left hidden.
    ui.speedText.SetText(Text::Key(ui.gameplay.SpeedUp() ? "battle_faster" : "battle_slower"));
    // Setup decides which badges are shown and clears the local tallies; Refresh then fills in the
    // scores, so the order matters.
    ui.inGamePlayerControll.Setup();
    ui.inGamePlayerControll.Refresh();

    const RoomServerData& room = FrontEnd().Room;
    // A missing room skips only the analytics below; the countdown is already running.
    if (!room.Exists()) return;
    AnalyticsHelper::Instance().LogBattleStart(room.owner_room_id == FrontEnd().SID);
    AnalyticsHelper::Instance().LogBattlePlayerInfo(ProfileHelper::Instance().Level(), room.song_id);
}

void OnlMainGameController::CountDownCompleted() {
    // The stake is taken when the countdown ends, not when loading starts. A battle that fails
    // earlier has cost nothing, since Fail hides the countdown and hiding stops it.
    Stake::Take();
    BattleManager::Instance().OnBattlePlayed();
    ui.countdown.SetActive(false);
    ui.gameplay.PressStartTile();
    ui.speedInfo.SetActive(false);
}

void OnlMainGameController::OnRoomSyncBehavior(const M_S_SyncUserBehavior& push) {
    // The own score comes from the local counter and the server's record of the player is skipped
    // below. If the counter holds 150 and the push says 120, the room keeps 150. Other players'
    // records are replaced whole, and a pushed sid that is not in the room is dropped.
    if (ServerPlayerView* own = FrontEnd().OwnRecord()) own->score = Counter::GetQuantity(Counter::KeyScore);
    for (const ServerPlayerView& pushed : push.new_sync_data)
        for (ServerPlayerView& player : FrontEnd().Room.list_player_view)
            if (player.sid == pushed.sid && !FrontEnd().IsMe(pushed)) player = pushed;
    ui.result.IsActive() ? ui.result.RefreshUI() : ui.inGamePlayerControll.Refresh();
}

void OnlMainGameController::OnMeDie() {
    HideGame();
    // A player who dies early sees the result screen with the standings so far. Once the room has
    // finished, the ending routine already under way shows it instead.
    if (!onFinishRom) ui.result.Setup();
    AnalyticsHelper::Instance().LogOnline("MP die");
}

void OnlMainGameController::OnRoomFinish(const M_S_Finish& push) {
    // Only the first finish push counts; a second would start another ending routine over the
    // first.
    if (std::exchange(onFinishRom, true)) return;
    BattleManager::Instance().stepName = "Finished";
    RkNetworkManager& network = FrontEnd();
    // Stake reads this flag: a disconnect from here on is judged as finished and gives no refund.
    network.IsFinishRoom = true;
    if (push.room.Exists()) Log::Info("{}", ToJson(push).Dump());
    network.AdoptRoom(push.room);
    ui.inGamePlayerControll.Refresh();

    // Sorting has to come before the front record is read as the winner and before the final room
    // is handed to the result.
    ComparePlayerWithScore::Sort(network.Room);
    ui.result.KeepFinalRoom(network.Room, network.SID);
    const ServerPlayerView* first = network.Room.Exists() ? &network.Room.list_player_view.front() : nullptr;
    // The win needs a first place that is the player's own and a score of at least 0. A leading
    // score of 0 still wins, while -1 gets the loser's ending.
    StartRoutine(first && first->score >= 0 && network.IsMe(*first) ? IEFinishGame() : waitShowResult());
}

Routine OnlMainGameController::IEFinishGame() {
    const auto turnRays = [this](float progress) {
        // Progress 1 gives half of pi, a quarter turn. Over the five seconds of the pause, with
        // linear easing, that is a steady 18 degrees a second.
        ui.rays.rotation = progress * std::numbers::pi_v<float> / 2;
    };
    AudioEffect::Instance().PlaySound(Clips::Win);
    ui.winnerPanel.SetActive(true);
    Motion::SlideIn(ui.winnerPanel, 0, {});
    Motion::PopIn(ui.trophy, Theme::Quick);
    Motion::Celebrate(ui.trophy);
    Animate(WinnerPauseSeconds, turnRays).WithEase(Ease::Linear);
    co_await Seconds(WinnerPauseSeconds);
    ui.winnerPanel.SetActive(false);
    ShowFinalResult();
}

Routine OnlMainGameController::waitShowResult() {
    AudioEffect::Instance().PlaySound(Clips::Lose);
    co_await Seconds(LoserPauseSeconds);
    ShowFinalResult();
}

void OnlMainGameController::HideGame() {
    ui.game.SetActive(false);
    // After an early death the result is already up, and the menu bar keeps the state it has.
    if (!ui.result.IsActive()) SetMenuState(MainMenuState::ShowBGOnly);
}

// Both endings meet here. The loader and waiting room are hidden too, because a room can finish
// before this player has started. Setup may run for the second time after an early death, now with
// the final standings. Leaving comes last and ends the reactions to further pushes.
void OnlMainGameController::ShowFinalResult() {
    HideGame();
    ui.levelLoader.SetActive(false);
    ui.waitingRoom.SetActive(false);
    ui.result.Setup();
    ui.result.OnFinish();
    LeaveRoom();
}

void OnlMainGameController::Fail(const std::string& messageKey) {
    // One box leads home; a second would stay behind on the battle tab.
    if (std::exchange(hasError, true)) return;
    // Hiding stops the countdown, so CountDownCompleted cannot take the stake after a failure.
    ui.countdown.SetActive(false);
    BattleManager::ShowFailure(messageKey);
}

void OnlMainGameController::OnServerDisconnect() {
    // This test comes before the refund, which changes the balance. A disconnect that follows a
    // kick-out or another failure therefore neither refunds nor shows a box.
    if (hasError) return;
    AnalyticsHelper::Instance().LogBattleDisconnected();
    Fail(Stake::RefundAfterDisconnect() ? "195" : "188");
    ui.gameplay.PauseGame();
}

void OnlMainGameController::OnTimeOut() {
    // A connection that ended before this screen listened will not be announced again.
    if (ui.levelLoader.MovingToGameplay() || !FrontEnd().IsConnecting()) OnServerDisconnect();
    // Leaving happens in either case; a time-out on a live connection, with the loader not moving
    // to gameplay, does only this.
    BattleManager::Leave();
}

void OnlMainGameController::OnHomeButtonClicked() {
    // Listening ends first, so bus messages set off by leaving cannot bring up a failure box.
    LeaveRoom();
    BattleManager::Leave();
    BattleManager::OpenBattleTab();
}

}  // namespace Tovrenix::Melodrift
