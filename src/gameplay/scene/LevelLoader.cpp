/*
 * Brings a song into the session and shows how that goes. LoadLevel either reuses the level in
 * memory or hands SongLoader a set of callbacks that drive the progress bar and the state. Both
 * ways end in OnLevelLoaded, after which OnReady spends a life and starts the session. ChangeState
 * sets both the state and the widgets that go with it.
 */
#include "gameplay/scene/LevelLoader.h"

#include "analytics/AnalyticsHelper.h"
#include "core/data/GameManager.h"
#include "gameplay/session/Gameplay.h"
#include "profile/LivesManager.h"
#include "profile/achievements/AchievementHelper.h"
#include "songs/SongLoader.h"

namespace Tovrenix::Melodrift {

LevelLoader::LevelLoader(Gameplay& gameplay) : gameplay(gameplay) {
    touchable = true;
    ChangeState(State::Initialized);
}

void LevelLoader::LoadLevel(const SongDataModel& song) {
    if (isLoading) return;
    ui.songTitle.SetText(song.name);
    // Leaving the transition state here is what lets OnReady count again for the next level.
    ChangeState(State::Initialized);
    if (const LevelDataModel* inMemory = gameplay.CachedLevelData();
        inMemory && inMemory->songData.name == song.name) {
        gameplay.PrepareNewGame();
        return OnLevelLoaded.Emit();
    }

    isLoading = true;
    const auto failWith = [this](State error) {
        return [this, error](const std::string&) {
            // Cleared on failure too, or a retry would be turned away at the top of LoadLevel.
            isLoading = false;
            ChangeState(error);
        };
    };
    const auto showProgress = [this](float progress) { ShowProgress(progress); };
    const auto prepare = [this](LevelDataModel level, std::vector<TileData> tiles) {
        isLoading = false;
        ShowProgress(1);
        // The session has to be prepared before the signal, because OnReady, which a listener may
        // call at once, gives up when no level is cached.
        gameplay.PrepareNewGame(std::move(level), std::move(tiles));
        OnLevelLoaded.Emit();
    };
    SongLoader::Instance().Load(song, *this,
                                {.onDownloadError = failWith(State::DownloadError),
                                 .onDownloadProgress = showProgress,
                                 .onDownloadComplete = [this] { ChangeState(State::ParsingLevelData); },
                                 .onParseError = failWith(State::ParseError),
                                 .onParseProgress = showProgress,
                                 .onParseComplete = prepare});
}

void LevelLoader::OnReady() {
    const LevelDataModel* level = gameplay.CachedLevelData();
    // The state change below makes a second call stop here, so one load cannot cost two lives.
    if (!level || MovingToGameplay()) return;
    LivesManager::Instance().ReduceLife();
    AnalyticsHelper::Instance().LogLevelStarted(level->songData.name);
    AchievementHelper::Instance().LogAchievement("numTurnPlayed");
    GameManager::Instance().sessionLevel = true;
    ChangeState(State::TransitioningToGamePlay);
    gameplay.GameplayReady();
}

void LevelLoader::ShowProgress(float progress) {
    ui.progressBar.SetActive(true);
    ui.progressBar.value = Clamp01(progress);
    // The cast cuts off the fraction: 0.999 shows as 99%, and 100% appears only at the full value.
    ui.progressText.SetText(std::to_string(static_cast<int>(ui.progressBar.value * 100)) + "%");
}

void LevelLoader::ChangeState(State next) {
    state = next;
    // The view keeps its last look during the transition.
    if (MovingToGameplay()) return;
    const bool failed = state == State::DownloadError || state == State::ParseError;
    const bool parsing = state == State::ParsingLevelData;
    ui.messageText.SetText(Text::Key(failed    ? "er_parse_song_failed"
                                     : parsing ? "maingame_preparing"
                                               : "maingame_downloading"));
    ui.busyPicture.SetActive(!failed);
    ui.errorPicture.SetActive(failed);
    ui.retryButton.SetActive(failed);
    ui.backButton.SetActive(failed);
    // Hidden here, the bar comes back with the next ShowProgress; parsing leaves it as the
    // download left it.
    if (!parsing) ui.progressBar.SetActive(false);
}

}  // namespace Tovrenix::Melodrift
