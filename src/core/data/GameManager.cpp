/*
 * Holds the game's shared data for the run and does the first, local part of filling it. The
 * constructor puts in the built-in configuration and level table, so readers of `GameConfigs()`
 * have values before any loading. Songs and the launch counter arrive later through the load
 * methods, and `GameDataLoader` writes its results straight into the public fields.
 */
#include "core/data/GameManager.h"

#include "core/GameConsts.h"
#include "core/GraphicsQuality.h"
#include "core/UltilityExtensions.h"
#include "core/data/SavedCopies.h"
#include "core/data/StoreTable.h"
#include "engine/draw/Display.h"
#include "platform/PlayerPrefs.h"
#include "platform/SystemHelper.h"

namespace Tovrenix::Melodrift {

void GameDataModel::MapFields(JsonFields& map) {
    map("numStart", numStart);
}

GameManager::GameManager() : configs(GameConfigModel::BuiltIn()) {
    // Stamped so that `RefreshGameConfigData` finds it equal to a wanted version of
    // `BUILTIN_CONFIG`.
    configs.configVersion = BUILTIN_CONFIG;
    configUserLevel.AppendConfigFromData(App().LoadResource("LevelConfig").value_or(""));
}

void GameManager::OnStart() {
    App().display.keepAwake = true;
    if (GraphicsQuality::IsChosen()) GraphicsQuality::SettingEffect();
}

const std::string& GameManager::DeviceID() {
    if (deviceID.empty()) deviceID = SystemHelper::AndroidId();
    return deviceID;
}

bool GameManager::IsOnBoardingDone() {
    return PlayerPrefs::Instance().GetInt(GameConsts::OnBoarding, -1) != -1;
}

void GameManager::LoadLocalGameData() {
    const auto saved = SavedCopies::Load<GameDataModel>(SavedCopies::GAME_STATE_DATA_FILE);
    if (!saved) UltilityExtensions::Print("No local game data found, creating new one...");
    gameData = saved.value_or(GameDataModel());
    // The new count exists only in memory until `SaveGameData` runs.
    ++gameData.numStart;
}

void GameManager::SaveGameData() const {
    SavedCopies::Save(gameData, SavedCopies::GAME_STATE_DATA_FILE);
}

bool GameManager::LoadBuiltinStoreData(std::string_view builtinStoreDataName) {
    // A missing resource is read as empty text, which yields no songs, so the old catalogue is
    // replaced by an empty one and the result is false.
    storeData =
        ParseStoreData(App().LoadResource(builtinStoreDataName).value_or("")).value_or(StoreDataModel());
    return !storeData.listAllSongs.empty();
}

void GameManager::PlayMusicBackground() {
    if (canPlayMusicBackground && IsOnBoardingDone()) MusicBackgoundSource.Play(Clips::Menu, true);
}

const GameConfigModel& GameConfigs() {
    return GameManager::Instance().GameConfigs();
}

}  // namespace Tovrenix::Melodrift
