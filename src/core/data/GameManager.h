#pragma once

#include "core/SingletonMono.h"
#include "core/audio/AudioSource.h"
#include "core/data/ConfigUserLevel.h"
#include "core/data/GameConfigModel.h"
#include "core/data/GameVersionModel.h"
#include "core/data/SessionDataModel.h"
#include "core/data/StoreDataModel.h"

namespace Tovrenix::Melodrift {

struct GameDataModel {
    /// The number of launches.
    int numStart = 0;

    void MapFields(JsonFields& map);
};

/// Owns the game's data for the whole run. It starts with the built-in configuration, versions and level
/// table and no songs; `GameDataLoader` brings in the saved and downloaded copies during start-up.
class GameManager : public SingletonMono<GameManager> {
public:
    GameManager();

    const GameConfigModel& GameConfigs() const { return configs; }
    StoreDataModel& StoreData() { return storeData; }
    SessionDataModel& SessionData() { return sessionData; }
    const GameVersionModel& VersionsData() const { return versionsData; }
    const GameDataModel& GameData() const { return gameData; }
    const std::string& DeviceID();

    /// Whether onboarding has ever been finished, read now.
    static bool IsOnBoardingDone();

    /// Reads the launch counter and counts this launch.
    void LoadLocalGameData();
    void SaveGameData() const;
    /// False when there is no such resource, or it holds no songs.
    bool LoadBuiltinStoreData(std::string_view builtinStoreDataName = "SongData");

    /// Loops the menu's music, once onboarding is done and while `canPlayMusicBackground` is set.
    void PlayMusicBackground();
    void PauseMusicBackground() { MusicBackgoundSource.Pause(); }
    void ResumeMusicBackground() { MusicBackgoundSource.Resume(); }
    void StopMusicBackground() { MusicBackgoundSource.Stop(); }

    AudioSource MusicBackgoundSource;
    bool canPlayMusicBackground = true;

    GameConfigModel configs;
    /// False until start-up has chosen the configuration.
    bool configsLoaded = false;
    ConfigUserLevel configUserLevel;
    StoreDataModel storeData;
    SessionDataModel sessionData;
    /// The versions that are wanted.
    GameVersionModel versionsData = BuiltinVersions;
    GameDataModel gameData;

    /// Onboarding had never been finished when this run began.
    const bool isFirstTime = !IsOnBoardingDone();
    /// Set when a song is started, cleared when its experience has been added.
    bool sessionLevel = false;
    /// The cross-promotion: -1 on the first run, 1 once it has been shown.
    int isCPStatus = 0;
    /// Gates `UltilityExtensions::Print`.
    bool printDebug = true;

private:
    void OnStart() override;

    std::string deviceID;
};

/// Short for `GameManager::Instance().GameConfigs()`.
const GameConfigModel& GameConfigs();

}  // namespace Tovrenix::Melodrift
