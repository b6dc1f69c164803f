// The session's life: preparing, starting, pausing, ending and continuing.

#include "gameplay/session/Gameplay.h"

#include <algorithm>

#include "analytics/ABTestManager.h"
#include "analytics/FirebaseHelper.h"
#include "core/session/Counter.h"
#include "engine/base/Log.h"
#include "gameplay/field/InGameUIController.h"
#include "gameplay/session/BattleLink.h"
#include "gameplay/session/PlayMode.h"
#include "gameplay/view/PlayHud.h"
#include "gameplay/view/PlaySky.h"
#include "profile/ProfileHelper.h"

namespace Tovrenix::Melodrift {
namespace {

using PlayMode::IsOnline;
using PlayMode::Session;

// Seconds
constexpr float RampTime = 3;
// Seconds the climb lasts after a continue, longer than the three of the other ramps.
constexpr float ContinueRampTime = 5;
// One step of a ramp, in seconds of play: a three second ramp climbs in 30 steps and one after a
// continue in 50.
constexpr float RampStep = 0.1f;
constexpr float ContinueDelay = 0.5f;

constexpr int PriceBeyondList = 15;

Handle<Gameplay>& ShownSession() {
    return App().services.Get<Handle<Gameplay>>();
}

}  // namespace

// Members are built in declaration order, so `field` receives this session before `hud` and the
// run's state exist. Its constructor may keep the reference or connect to the signals, but must
// not read those.
Gameplay::Gameplay()
    : sky(Add<PlaySky>(Place::Fill())),
      field(Add<InGameUIController>(Place::Fill(), *this)),
      hud(Add<PlayHud>(Place::Fill())) {
    // Stopping the listening ends the run like any other game over. The state check keeps a second
    // tap from raising `OnGameOver` again.
    hud.btnStopAutoPlay.onClick.Connect(*this, [this] {
        if (currentState != GameState::GameOver) ProcessGameOverEvent();
    });
}

Gameplay* Gameplay::Instance() {
    return ShownSession().Get();
}

void Gameplay::OnEnable() {
    Counter::Instance().startTime = App().clock.UtcNow().Seconds();
    FirebaseHelper::MarkGameplayStart();
    ShownSession() = this;
}

// If another session was enabled before this one is disabled, the handle already names that one,
// and clearing it here would lose it.
void Gameplay::OnDisable() {
    if (Instance() != this) return;
    FirebaseHelper::MarkGameplayEnd();
    ShownSession() = {};
}

// Input goes first because it may change the state, which is read afresh for the scrolling and
// again for the ramp. The ramp advances only in `Playing`, so it stands still in a pause, while
// waiting for a tap and in listen mode.
void Gameplay::OnUpdate() {
    field.OnProcessInputControl();
    if (IsScrolling(currentState)) field.ProcessUpdate(speed.currentRunSpeed);
    if (currentState == GameState::Playing) speed.Advance(App().clock.DeltaTime());
}

void Gameplay::SetState(GameState state) {
    currentState = state;
    hud.ShowWaiting(state == GameState::Continue);
}

// The spawner is built over a span of `listTilesData`. Replacing the list therefore calls for a
// new spawner before the next tile, which the reset below provides.
void Gameplay::PrepareNewGame(LevelDataModel levelData, std::vector<TileData> tileList) {
    currentLevelData = std::move(levelData);
    listTilesData = std::move(tileList);
    PrepareNewGame();
}

// Needs a level in `currentLevelData`, which the reset reads without a check. An empty tile list
// lays out nothing.
void Gameplay::PrepareNewGame() {
    ResetGame();
    for (int i = 0; i < NoteTrack::LiveNotes; ++i) GenerateNextTile();
}

// The order matters. The endless flag is settled before the stars, milestones and speed that
// depend on it, and `ResetSpeed` runs before the spawner takes its local speed from `songSpeed`.
void Gameplay::ResetGame() {
    const SongDataModel& song = currentLevelData->songData;
    endlessUnlocked = ProfileHelper::Instance().GetStars(song.storeID) >= Milestones::Stars;
    if (!endlessUnlocked || IsOnline()) Session().endless = false;
    // Each reset turns listening off, so it has to be asked for between preparing a run and
    // `StartGame`.
    Session().listen = false;
    Counter::Clear();
    continueWait.Stop();
    numTileConsumed = numContinue = diamondDropped = 0;
    currentNumStar = Session().endless ? Milestones::Stars : 0;
    milestones = Milestones(GetTotalTitles(), Session().endless);
    ResetSpeed();
    spawner = TileSpawner(*currentLevelData, listTilesData, songSpeed.baseLocalRunSpeed);

    SetState(GameState::Initialized);
    sky.Reset();
    field.ResetForNewGame();
    hud.Reset(currentNumStar, !IsOnline() && ABTestManager::Instance().InGameAchievementOption > 0);
    if (Session().endless) BeginEndless();
    hud.ShowScore(Counter::GetQuantity(Counter::KeyScore));
}

// Starts the run at the base speed times the table's first entry. Building a new `RunSpeed` also
// drops a ramp left over from the previous run. A battle's room counts only when the mode is
// online and a link has been set.
void Gameplay::ResetSpeed() {
    const GameConfigModel& config = GameConfigs();
    const SongDataModel& song = currentLevelData->songData;
    speedTableNotes = ChooseSpeedTable(song, config, Session().endless);
    songSpeed = SpeedOfSong(*currentLevelData, config,
                            IsOnline() && battle ? battle->RoomSpeedLevel() : std::nullopt);
    const float start = songSpeed.baseRunSpeed * speedTableNotes[0];
    speed = RunSpeed(songSpeed.baseRunSpeed, start, songSpeed.maxRunSpeed, song.speedModifier);
    // A fast song eases in.
    speed.IncreaseGameSpeed(config.firstNoteSpeed_dcrease, start, RampTime, RampStep);
}

// Relies on cleared counters and on the speed that `ResetSpeed` has set. The run opens with a
// share of the song's full score: tiles worth 600 points and a ratio of 0.5 give 300.
void Gameplay::BeginEndless() {
    // Keeps the conversion to `int` in range and leaves more than a billion points of room for the
    // run itself.
    constexpr double MostPoints = 1e9;
    double songScore = 0;
    for (const TileData& tile : listTilesData) songScore += tile.score;
    const float startScore = static_cast<float>(songScore) * GameConfigs().endlessInitScoreRatio;
    Counter::Count(Counter::KeyScore, static_cast<int>(std::clamp<double>(startScore, 0, MostPoints)));
    // `AwardMilestone` takes the star count from this counter's total. Without these three, the
    // first crown would set the run back to one milestone.
    Counter::Count(Counter::KeyStar, Milestones::Stars);
    RampTo(speed.baseRunSpeed * speedTableNotes[Milestones::Stars]);
    sky.ShowMilestone(1);
    hud.ShowEndlessLabel(false);
}

// Climbs from the present speed, so the scrolling doesn't jump. A target that isn't above it
// leaves the speed as it is.
void Gameplay::RampTo(float target) {
    speed.IncreaseGameSpeed(speed.currentRunSpeed, target, RampTime, RampStep);
}

void Gameplay::PressStartTile() {
    field.PressStartTile();
}

// Listening goes straight to the target speed, since no ramp advances in `AutoPlay`. The state
// changes before the signal, so listeners already see a running game.
void Gameplay::StartGame() {
    if (Session().listen) {
        sky.ShowListening();
        hud.ShowListening(!IsOnline());
        speed.currentRunSpeed = speed.targetSpeed;
        // This skips an endless run's opening ramp, which would have drawn a tile's sounds closer too.
        if (Session().endless) speed.speedRatio = speed.currentRunSpeed / speed.baseRunSpeed;
    }
    if (Session().endless) hud.HideEndlessLabel();
    SetState(Session().listen ? GameState::AutoPlay : GameState::Playing);
    OnGameStarted.Emit();
}

// Only a scrolling run or one waiting for its tap can be paused. In `Initialized` or `GameOver` a
// pause changes nothing, and the return from it is then ignored by `ContinueGame`.
void Gameplay::OnPause(bool paused) {
    if (!paused) return ContinueGame(true);
    if (!IsScrolling(currentState) && currentState != GameState::Continue) return;
    continueWait.Stop();
    PauseGame();
}

// The progress towards the next milestone is stored before the signal, so that listeners can read
// it.
void Gameplay::ProcessGameOverEvent() {
    CalcTilesToNextStarOrCrown();
    ChangeStatusToGameOver();
    OnGameOver.Emit();
}

// The price list also sets the number of continues: three prices allow three.
bool Gameplay::CanContinue() const {
    return currentState != GameState::AutoPlay && numContinue < std::ssize(GameConfigs().continuePrices);
}

// Prices the next continue, so ask before `ContinueGame` raises the count. With prices 5 and 10,
// the first costs 5 and the second 10.
int Gameplay::GetPriceForContinuePlaying() const {
    const std::vector<int>& prices = GameConfigs().continuePrices;
    return numContinue < std::ssize(prices) ? prices[numContinue] : PriceBeyondList;
}

// After a pause the speed and its ramp are kept. A continue after game over is counted, and a run
// faster than the first note speed drops to it and climbs back: from 1.5 to a target of 2.5 it
// gains 0.02 in each of 50 steps. That climb waits until the state is `Playing` again.
void Gameplay::ContinueGame(bool afterPausing) {
    if (afterPausing && currentState != GameState::Paused) return;
    if (!afterPausing) {
        ++numContinue;
        const float speedAfterContinue = GameConfigs().firstNoteSpeed_dcrease;
        if (speed.currentRunSpeed > speedAfterContinue)
            speed.IncreaseGameSpeed(speedAfterContinue, speed.targetSpeed, ContinueRampTime, RampStep);
    }
    // Calling again restarts the half second, and one change to `Continue` stays pending.
    continueWait.Stop();
    continueWait =
        App().timing.After(*this, Seconds(ContinueDelay), [this] { SetState(GameState::Continue); });
}

// Changes the current speed alone. The target and the ratio stay, and a running ramp goes on from
// the new value.
void Gameplay::GMSetGameSpeed(float newSpeed) {
    if (Gameplay* session = Instance()) session->speed.currentRunSpeed = newSpeed;
    Log::Info("Current game speed changed into: {}", newSpeed);
}

// This sets the session record and not the state, so an autoplayed run stays in `Playing`: it
// scores and speeds up, unlike listening.
void Gameplay::GMSetAutoPlay(bool shouldAutoPlay) {
    Session().autoplay = shouldAutoPlay;
    Log::Info("Game auto play changed into {}", shouldAutoPlay ? "True" : "False");
}

void Gameplay::GMPauseGame() {
    if (Gameplay* session = Instance()) session->PauseGame();
}

// Waits for the tap at once, without the half second, the count or the slowdown of `ContinueGame`.
void Gameplay::GMContinueGame() {
    if (Gameplay* session = Instance()) session->SetState(GameState::Continue);
}

}  // namespace Tovrenix::Melodrift
