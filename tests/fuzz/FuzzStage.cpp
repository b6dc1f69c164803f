/*
 * Sets up a small running game for one fuzz input. The constructor provides the atlas, the message
 * bus and the router; then come AddScreens where screens are needed, StartManagers, and after it
 * UseProfile or Play. Most state lives in the game's singletons, so tables and files from the
 * input must be in place before StartManagers, which adds a profile or a song only where there is
 * none.
 */
#include "fuzz/FuzzStage.h"

#include "app/SceneTable.h"
#include "app/wiring/RouterWiring.h"
#include "core/bus/MessageBus.h"
#include "core/data/GameManager.h"
#include "core/scenes/SSSceneManager.h"
#include "core/scenes/SceneManager.h"
#include "engine/draw/Atlas.h"
#include "engine/scene/Stage.h"
#include "gameplay/session/Gameplay.h"
#include "profile/DailyRewardManager.h"
#include "profile/LevelUpProgress.h"
#include "profile/LivesManager.h"
#include "profile/ProfileHelper.h"
#include "profile/achievements/AchievementHelper.h"
#include "profile/model/CloudDataModel.h"
#include "songs/catalogue/SongManager.h"

namespace Tovrenix::Melodrift::Fuzz {

void Require(bool holds, const char* promise) {
    if (!holds) throw std::logic_error(std::string("it does not hold that ") + promise);
}

Stage::Stage() {
    // Long frames let a stretch of game time pass in few steps.
    frameTime = Clock::MaxDeltaTime;
    // Decoding it takes a hundred times as long as most inputs.
    static const auto atlas = std::make_shared<Atlas>();
    App().services.Provide(atlas);
    MessageBus::Instance().Initialize();
    WireRouter();
}

void Stage::AddScreens() {
    RegisterScenes();
    App().stage.Root().Add<SSSceneManager>(Place::Fill(), SSSceneManager::Settings{});
    SceneManager::Instance().Initialize();
}

void Stage::StartManagers() {
    ProfileHelper& profile = ProfileHelper::Instance();
    if (!profile.UserData()) profile.InitializeUserData();
    // UseProfile takes the front of this list, so an input that brought no songs gets one.
    if (GameManager::Instance().StoreData().listAllSongs.empty())
        GameManager::Instance().StoreData().Add({.ID = 1, .storeID = "twinkle_pt", .LvToUnlock = 1});
    // Defines one counter, songFinish, starting at 0, and one daily achievement, "first", that
    // asks for songFinish = 1 and rewards 10 diamonds. UseProfile logs songFinish and then claims
    // what is unlocked, so the two must keep the same name.
    AchievementHelper::Instance().InitializeWithCSV(
        "ID,initial value,tag\nsongFinish,0,daily\n",
        "header\nfirst,,,,\"[[\"\"songFinish\"\",\"\"=\"\",1]]\",\"[[10,\"\"diamond\"\"]]\",x,,daily\n");
    profile.Initialize();
    // Comes after the achievement tables and the profile, because it needs both the counters and
    // their saved values.
    profile.RestoreAchievements();
    LivesManager::Instance().Initialize();
    DailyRewardManager::Instance().Init();
    profile.UpgradeUserData();
    SongManager::Instance().Init();
    SongManager::Instance().LoadFirstSong();
}

void Stage::UseProfile() {
    ProfileHelper& profile = ProfileHelper::Instance();
    SongManager& songs = SongManager::Instance();
    const SongPtr song = GameManager::Instance().StoreData().listAllSongs.front();
    songs.UnlockSong(song);
    songs.OnPremiumSongPlayed(song, 1);
    songs.RefreshMySongs();
    profile.SortSongs();
    LevelUpProgress::Instance().AddExp(*song, 0.5f, 50);

    LivesManager::Instance().ReduceLife();
    // This result and those of similar calls are dropped; the calls are there to work through the
    // dates and counts that a strange profile may hold.
    LivesManager::Instance().SecondsUntilFull();
    profile.LastTimeVideoExchangeLife().ToText();
    SceneManager::Instance().InitShowDoubleXP();
    DailyRewardManager::Instance().ClaimToday();
    DailyRewardManager::Instance().FreeSongSecondsRemaining();

    AchievementHelper& achievements = AchievementHelper::Instance();
    achievements.LogAchievement("songFinish");
    for (const AchievementType type : {AchievementType::RepeatDaily, AchievementType::Once})
        for (const AchievementModel& achievement : achievements.GetListAchievements(type))
            achievements.GetAchievementProgress(achievement.ID);
    for (const std::string& id : achievements.GetUnlockedAchievements())
        achievements.ClaimAchievement(id, [](const AchievementHelper::Rewards&) {});
    Step(2);

    profile.SaveAchievementValue();
    CloudDataModel(*profile.UserData(), "1", "Ada").ToJson();
    // Whatever the input did to the profile, the game must not write one that its own reader
    // refuses.
    Require(UserDataModel::FromJson(profile.UserData()->ToJson()).has_value(), "a saved profile can be read");
}

// Autoplay is switched on before the game is prepared, so the song needs no touches after the
// start tile.
void Stage::Play(LevelDataModel level, std::vector<TileData> tiles) {
    auto& session = Canvas().Add<Gameplay>(Place::Fill());
    GameManager::Instance().SessionData().autoplay = true;
    session.PrepareNewGame(std::move(level), std::move(tiles));
    session.GameplayReady();
    // The start tile does not accept a press at once, so each check presses it again until the
    // session is playing.
    const auto start = [&session] {
        session.PressStartTile();
        return session.CurrentGameStage() == GameState::Playing;
    };
    Require(WaitUntil(start), "the song starts");
    Wait(2);
}

}  // namespace Tovrenix::Melodrift::Fuzz
