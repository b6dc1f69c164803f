/*
 * Joins the session and the loader into one scene and decides what follows each of their signals.
 * Enabling the scene loads the session's song; once loaded, the session is made ready and the
 * loader fades away. When a run ends, the player is offered a continue or sent to the results.
 */
#include "gameplay/scene/MainGameSceneController.h"

#include "core/scenes/SceneManager.h"
#include "gameplay/field/InGameUIController.h"
#include "gameplay/scene/LevelLoader.h"
#include "gameplay/session/Gameplay.h"
#include "gameplay/session/PlayMode.h"
#include "kit/Theme.h"
#include "profile/achievements/AchievementHelper.h"

namespace Tovrenix::Melodrift {

MainGameSceneController::MainGameSceneController()
    : gameplay(Add<Gameplay>(Place::Fill())), levelLoader(Add<LevelLoader>(Place::Fill(), gameplay)) {
    // The loader is given the session by reference, so gameplay has to be initialised before
    // levelLoader.
    gameplay.OnGameOver.Connect(this, &MainGameSceneController::OnGameOver);
    levelLoader.OnLevelLoaded.Connect(this, &MainGameSceneController::OnLevelLoaded);
    levelLoader.ui.retryButton.onClick.Connect(this, &MainGameSceneController::LoadSessionSong);
    levelLoader.ui.backButton.onClick.Connect(this, &MainGameSceneController::OnHomeButtonClicked);
}

void MainGameSceneController::OnEnable() {
    SSController::OnEnable();
    GameManager::Instance().StopMusicBackground();
    PlayMode::Session().playMode = GAME_PLAY_MODE::NORMAL;
    LoadSessionSong();
}

void MainGameSceneController::OnSet(const std::any& data) {
    // The pointer form of any_cast gives null for empty data or another type instead of throwing,
    // so such data is ignored.
    const auto* command = std::any_cast<std::string>(&data);
    if (!command) return;
    // Tested first, so a command that holds both words counts as a replay.
    if (command->find("replay") != std::string::npos) {
        AchievementHelper::Instance().LogAchievement("numTimeReplay");
    } else if (command->find("continue") != std::string::npos) {
        AchievementHelper::Instance().LogAchievement("numTimeContinue");
        ContinueGame(true);
    }
}

void MainGameSceneController::LoadSessionSong() {
    const SongPtr song = PlayMode::Session().song;
    // Without a song the loader gets a default model, and no null pointer is followed.
    levelLoader.LoadLevel(song ? *song : SongDataModel{});
}

void MainGameSceneController::OnHomeButtonClicked() {
    SceneManager& router = SceneManager::Instance();
    if (router.CurrentScene != Scenes::HomeUI)
        router.OnProgressChangeScene(Scenes::HomeUI, GroupHomeSceneType::SongList);
}

void MainGameSceneController::OnLevelLoaded() {
    levelLoader.OnReady();
    // The loader is switched off only after the fade, or it would vanish at once.
    levelLoader.FadeTo(0, Theme::Quick).OnComplete([this] { levelLoader.SetActive(false); });
}

void MainGameSceneController::OnGameOver() {
    // A session in listen mode goes straight to its end, whatever CanContinue would say.
    if (!PlayMode::Session().listen && gameplay.CanContinue())
        SceneManager::Instance().OpenPopup(Scenes::ContinuePopup, Handle(this));
    else
        EndGame();
}

void MainGameSceneController::ContinueGame(bool afterPause) {
    gameplay.ContinueGame(afterPause);
}

void MainGameSceneController::EndGame() {
    // The field is marked finished before the result scene is asked for.
    gameplay.field.gameplayState = GameplayState::FINISHED;
    SceneManager::Instance().OpenScene(Scenes::ResultUI);
}

}  // namespace Tovrenix::Melodrift
