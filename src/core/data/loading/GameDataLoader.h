#pragma once

#include "core/Helpers.h"
#include "core/Singleton.h"

namespace Tovrenix::Melodrift {

class GameManager;

/// Fills `GameManager` during start-up. Each data file has up to three copies: built in, saved on the device
/// and on the content server; docs/formats/game-data.md says which one is taken when. Every refresh ends in
/// exactly one of its callbacks, at once or in a later frame.
class GameDataLoader : public Singleton<GameDataLoader> {
public:
    using OnError = std::function<void(const std::string& error)>;
    using OnText = std::function<void(const std::string& text)>;
    using OnAchievementTables =
        std::function<void(const std::string& propertyData, const std::string& achievementData)>;

    GameDataLoader();

    void LoadLocalGameVersions();
    /// Fails on the first run only.
    void RefreshGameVersionsData(NoParamCallback onComplete, OnError onError);

    void LoadGameConfigDataFromLocal();
    /// Never fails.
    void RefreshGameConfigData(NoParamCallback onComplete);

    void RefreshStoreData(std::string builtinStoreDataName, NoParamCallback onComplete, OnError onError);
    void RefreshAchievementData(OnAchievementTables onComplete, OnError onError);
    void RefreshLocalizationData(OnText onComplete, OnError onError);
    /// After an error the built-in table stays in use.
    void RefreshLevelConfig(NoParamCallback onComplete, OnError onError);

private:
    void TakeDownloadedConfig(const std::string& json);
    bool TakeDownloadedStoreData(const std::string& csv);

    GameManager& game;
};

}  // namespace Tovrenix::Melodrift
