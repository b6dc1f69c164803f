// The versions file and the configuration, which say where all other data comes from.

#include "core/data/loading/GameDataLoader.h"

#include <algorithm>

#include "core/UltilityExtensions.h"
#include "core/data/GameManager.h"
#include "core/data/SavedCopies.h"
#include "core/downloads/AssetDownloader.h"
#include "platform/DeploymentSettings.h"
#include "platform/http/Network.h"

namespace Tovrenix::Melodrift {
namespace {

using UltilityExtensions::Print;

// Shared by a failed download and by a downloaded text that cannot be parsed.
constexpr std::string_view ConfigFailed =
    "Failed to download game data from the Internet, using local game config";

// Downloading and dropping the cached asset both go through this, so they refer to the same
// address.
const std::string& ConfigUrl() {
    return DeploymentSettings::Instance().Get("configURL");
}

GameConfigModel BuiltinConfig() {
    GameConfigModel config = GameConfigModel::BuiltIn();
    config.configVersion = BUILTIN_CONFIG;
    return config;
}

}  // namespace

GameDataLoader::GameDataLoader() : game(GameManager::Instance()) {}

void GameDataLoader::LoadLocalGameVersions() {
    // Each version is raised separately to at least its built-in value, so a copy saved before a
    // game update cannot ask for older data. Saved versions of 480 for the configuration and 400
    // for the store become 480 and 422.
    const auto saved =
        SavedCopies::Load<GameVersionModel>(SavedCopies::GAME_VERSION_DATA_FILE).value_or(BuiltinVersions);
    game.versionsData = {std::max(saved.config, BUILTIN_CONFIG), std::max(saved.store, BUILTIN_STORE),
                         std::max(saved.achievement, BUILTIN_ACHIEVEMENT),
                         std::max(saved.localization, BUILTIN_LOCALIZATION),
                         std::max(saved.configLevel, BUILTIN_LEVEL_CONFIG)};
}

void GameDataLoader::RefreshGameVersionsData(NoParamCallback onComplete, OnError onError) {
    const std::string& url = DeploymentSettings::Instance().Get("gameVersionURL");
    // Being offline completes normally even on the first run; only a failed download or an
    // unreadable file can reach `onError`.
    if (!Network::IsReachable(url)) {
        Print("Can not connect to the Internet, using local game version data");
        return onComplete();
    }
    const auto giveUp = [this, onComplete, onError](const std::string& error) {
        // Later runs carry on with the versions already in `game.versionsData`, while a run that
        // began before onboarding was finished reports the error.
        game.isFirstTime ? onError(error) : onComplete();
    };
    const auto failed = [giveUp](const std::string& error) {
        Print("Failed to download game versions data from the Internet, using local one");
        giveUp(error);
    };
    const auto finished = [this, giveUp, onComplete](const std::string& json) {
        Print("Successfully download game versions from the internet");
        const auto versions = FromJsonText<GameVersionModel>(json);
        if (!versions) {
            Print("Failed to download game version data from the Internet, using local game version");
            return giveUp("The versions file cannot be read");
        }
        // Taken as they are, without the built-in minimum, so the server can also ask for a lower
        // version during this run.
        game.versionsData = *versions;
        SavedCopies::Save(*versions, SavedCopies::GAME_VERSION_DATA_FILE);
        onComplete();
    };
    AssetDownloader::Instance().DownloadAsset(url, {Guard(finished), Guard(failed)});
}

// Belongs before `RefreshGameConfigData`, which compares the version loaded here; otherwise a
// saved copy would go unused and its version be fetched again.
void GameDataLoader::LoadGameConfigDataFromLocal() {
    const auto saved = SavedCopies::Load(SavedCopies::GAME_CONFIG_FILE, GameConfigModel::BuiltIn());
    // A saved copy of the built-in version would pin the deployment settings of an earlier run.
    game.configs = saved && saved->configVersion != BUILTIN_CONFIG ? *saved : BuiltinConfig();
    game.configsLoaded = true;
}

void GameDataLoader::RefreshGameConfigData(NoParamCallback onComplete) {
    // The wanted version must be settled first, by `LoadLocalGameVersions` and then
    // `RefreshGameVersionsData`.
    const int wanted = game.versionsData.config;
    if (game.configs.configVersion == wanted) {
        Print("No changed in game config version, skipping updates...");
        return onComplete();
    }
    // An outdated configuration is dropped before the download. With 480 loaded and 482 wanted, a
    // failed download leaves this run on the built-in values, while the saved copy of 480 stays on
    // disk for the next start.
    game.configs = BuiltinConfig();
    if (wanted == BUILTIN_CONFIG) {
        // Overwrites a saved copy of another version, which the next start would otherwise load
        // again.
        SavedCopies::Save(game.configs, SavedCopies::GAME_CONFIG_FILE);
        return onComplete();
    }
    if (!Network::IsReachable(ConfigUrl())) {
        Print("Can not connect to the Internet, using local game config");
        return onComplete();
    }
    // Completes even when the text cannot be parsed, so start-up goes on with the built-in values
    // set above.
    const auto finished = [this, onComplete](const std::string& json) {
        TakeDownloadedConfig(json);
        onComplete();
    };
    const auto failed = [onComplete](const std::string&) {
        Print(ConfigFailed);
        onComplete();
    };
    AssetDownloader::Instance().DownloadAndCacheAsset(ConfigUrl(), wanted, {Guard(finished), Guard(failed)});
}

void GameDataLoader::TakeDownloadedConfig(const std::string& json) {
    Print("Successfully download game config");
    // Parsing starts from the built-in values, deployment settings included, rather than from an
    // empty model.
    if (auto config = FromJsonText(json, GameConfigModel::BuiltIn())) {
        game.configs = std::move(*config);
        // Uses the version that was asked for, whatever the file itself says. A different number
        // would fail the comparison in `RefreshGameConfigData` and cause a new download at each
        // start.
        game.configs.configVersion = game.versionsData.config;
        SavedCopies::Save(game.configs, SavedCopies::GAME_CONFIG_FILE);
        Print(fmt::format("New game config data loaded, version: {}", game.configs.configVersion));
    } else {
        Print(ConfigFailed);
    }
    // It holds keys in the clear, and the enciphered copy serves from now on.
    AssetDownloader::Instance().DropCachedAsset(ConfigUrl());
}

}  // namespace Tovrenix::Melodrift
