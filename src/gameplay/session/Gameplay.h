#pragma once

#include <optional>
#include <vector>

#include "engine/base/Signal.h"
#include "engine/scene/Node.h"
#include "gameplay/session/GameState.h"
#include "gameplay/session/Milestones.h"
#include "gameplay/session/RunSpeed.h"
#include "gameplay/session/SongSpeed.h"
#include "gameplay/session/TileSpawner.h"
#include "songs/LevelDataModel.h"

namespace Tovrenix::Melodrift {

class BattleLink;
class InGameUIController;
class NoteBonus;
class PlayHud;
class PlaySky;

/// One play of one song: its state, speed, score and milestones. It holds the sky, the note field and
/// the displays, so a screen adds it with `Place::Fill()` and hides it as one. Hiding keeps the play.
class Gameplay : public Node {
public:
    Gameplay();
    /// The session that is showing, or null.
    static Gameplay* Instance();

    // The screen's side

    /// For a battle, before the level is prepared. The link must outlive this node's last frame.
    void SetBattle(BattleLink& link) { battle = &link; }
    /// Resets the run and lays out its first tiles.
    void PrepareNewGame(LevelDataModel levelData, std::vector<TileData> tileList);
    /// The same for the level in memory.
    void PrepareNewGame();
    /// Shows the title and lets the field take touches.
    void GameplayReady() { OnGameReady.Emit(); }
    /// As if the player had tapped it: this is how a battle begins.
    void PressStartTile();
    void PauseGame() { SetState(GameState::Paused); }
    bool CanContinue() const;
    /// Diamonds
    int GetPriceForContinuePlaying() const;
    int GetNumTileTillNextStar(int currentStar) const;
    /// Half a second later, a tap plays on.
    void ContinueGame(bool afterPausing);

    /// Null before the first level.
    const LevelDataModel* CachedLevelData() const { return currentLevelData ? &*currentLevelData : nullptr; }
    GameState CurrentGameStage() const { return currentState; }
    int GetTotalTitles() const { return static_cast<int>(listTilesData.size()); }
    bool SpeedUp() const { return songSpeed.speedUp; }
    bool SpeedDown() const { return songSpeed.speedDown; }
    float GetCurrentSpeed() const { return speed.currentRunSpeed; }
    float GetSpeedRatio() const { return speed.speedRatio; }

    // The note field's side

    void StartGame();
    void GenerateNextTile();
    void IncreaseAndShowScore(int score);
    void TileFinished() { ++numTileConsumed; }
    void ProcessBonusTile(const NoteBonus& tile);
    void ChangeStatusToGameOver() { SetState(GameState::GameOver); }
    /// Once the field has shown how the run ended.
    void ProcessGameOverEvent();
    /// How many times as fast as written a tile's sounds follow each other.
    float SoundTimeRatio() const { return speed.speedRatio * songSpeed.coffSpeedPt; }
    /// What a tile sounds. Asking moves a duet on to its other voice, so ask once for each placement.
    const std::vector<NoteData>& ChooseSounds(const TileData& tile);
    /// Null outside a battle.
    BattleLink* Battle() const { return battle; }

    // Developer commands

    static void GMSetGameSpeed(float newSpeed);
    static void GMSetAutoPlay(bool shouldAutoPlay);
    static void GMPauseGame();
    static void GMContinueGame();

    Signal<> OnGameReady;
    Signal<> OnGameStarted;
    /// Not raised in a battle, where the bus carries `OnMeDieOnline`.
    Signal<> OnGameOver;

    PlaySky& sky;
    InGameUIController& field;
    PlayHud& hud;

protected:
    void OnEnable() override;
    void OnUpdate() override;
    void OnPause(bool paused) override;
    void OnDisable() override;

private:
    void ResetGame();
    void ResetSpeed();
    void BeginEndless();
    void SetState(GameState state);
    void RampTo(float target);
    void TryIncreaseSpeed();
    void AwardMilestone();
    bool DropsDiamond(const TilePlacement& tile) const;
    void CalcTilesToNextStarOrCrown() const;

    std::optional<LevelDataModel> currentLevelData;
    std::vector<TileData> listTilesData;
    BattleLink* battle = nullptr;
    GameState currentState = GameState::Invalid;
    SongSpeed songSpeed;
    std::vector<float> speedTableNotes;
    RunSpeed speed;
    Milestones milestones;
    TileSpawner spawner;
    RoutineHandle continueWait;
    int numTileConsumed = 0;
    /// Milestones reached.
    int currentNumStar = 0;
    int numContinue = 0;
    int diamondDropped = 0;
    /// The player had three stars on this song before this play.
    bool endlessUnlocked = false;
};

}  // namespace Tovrenix::Melodrift
